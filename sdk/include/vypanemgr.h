#ifndef VYPANEMGR_H
#define VYPANEMGR_H

#include "vycore_global.h"
#include <QListIterator>
#include <QObject>
#include <QStringList>

class VyActionMgr;
class VyActivityLayout;
class VyPane;
class VyToolBar;

// The host's panes, toolbars and activity layouts, and the layout files.
//
// - Panes are fixed: added once by whoever builds the interface, owned by the
//   manager (deleted with it unless already gone), never removed by a load.
// - Toolbars are owned by the manager; names are unique (createToolBar with
//   a name in use returns that toolbar; an empty name gives null and a
//   warning). removeAllToolBars deletes them.
// - Activity layouts: the list holds one reference to each layout
//   (VyRefCountedItem); removeAllActivityLayouts drops those references, so
//   a layout that someone else still holds stays alive. One layout is
//   current (-1 only while the list is empty); the main window shows the
//   current layout's toolbars. After removeAllActivityLayouts, the first
//   layout added that has the old current layout's label becomes current
//   again, or else the first layout added.
// - Layout files: saveLayout writes a complete layout (actions, menus,
//   toolbars and activities: see vyinterfacefile.h); restoreLayout reads any
//   interface file. They need the action manager (setActionMgr).
// - The shipped default layouts live in the resources folder's "layouts"
//   subfolder (vyApp->getResourcesPath() + "/layouts", or the folder given to
//   setLayoutsPath): default.vjx, simple.vjx, basic.vjx, standard.vjx,
//   advanced.vjx and pro.vjx. installDefaultLayoutFiles copies them there.
class VYCORE_EXPORT VyPaneMgr : public QObject
{
    Q_OBJECT
public:
    explicit VyPaneMgr(QObject* parent = nullptr);
    ~VyPaneMgr() override;

    void setActionMgr(VyActionMgr* actionMgr);
    VyActionMgr* getActionMgr() const;

    // Panes.
    void addPane(VyPane* pane);
    int getNumPanes() const;
    VyPane* getPane(int index) const;
    VyPane* findPane(const QString& name) const;
    QListIterator<VyPane*> paneListIterator() const;

    // Toolbars.
    int getNumToolBars() const;
    VyToolBar* getToolBar(int index) const;
    VyToolBar* findToolBar(const QString& name) const;
    VyToolBar* createToolBar(const QString& name);
    bool removeToolBar(const QString& name);
    void removeAllToolBars();

    // Activity layouts.
    int getNumActivityLayouts() const;
    VyActivityLayout* getActivityLayout(int index) const;
    // Appends the layout and takes a reference to it. A null layout or one
    // already in the list is ignored.
    void addActivityLayout(VyActivityLayout* layout);
    void removeAllActivityLayouts();
    int getCurrentActivityLayout() const;
    void setCurrentActivityLayout(int index);
    bool isActivityBarEnabled() const;
    void enableActivityBar(bool enable);

    // Layout files. layoutName is written into the file (may be empty).
    // restoreLayout: false, with a warning, when the file cannot be read or
    // is not a valid interface file; nothing changes then. With notifyUser
    // the failure is also shown to the user (or logged when prompts are off).
    bool saveLayout(const QString& path, const QString& layoutName = QString());
    bool restoreLayout(const QString& path, bool notifyUser = true);

    // "Simple", "Basic", "Standard", "Advanced", "Pro": the names of the
    // shipped layouts, in the order the customize dialog's defaults follow.
    QStringList getDefaultLayoutNames() const;
    QString getLayoutsPath() const;
    void setLayoutsPath(const QString& path); // empty: the resources folder's
    QString getDefaultLayout() const;
    QString getSimpleLayout() const;
    QString getBasicLayout() const;
    QString getStandardLayout() const;
    QString getAdvancedLayout() const;
    QString getProLayout() const;
    // The layout file that puts back the defaults of the layout named
    // layoutName (one of getDefaultLayoutNames(), or a user layout saved as
    // userLayoutsFolder/NAME.vjx), or empty when none of the candidates
    // exists and only the built-in default interface is left:
    // - the name's own shipped layout ("Advanced": the default layout
    //   first), or the user layout for any other name, when it exists;
    // - else the first that exists of the default layout, the simple one
    //   (only with workflow assistance), basic, standard, advanced and pro.
    QString defaultLayoutFor(const QString& layoutName, const QString& userLayoutsFolder) const;
    // Copies the shipped layout files into folder (default: getLayoutsPath())
    // where they are missing. Returns false when one could not be written.
    bool installDefaultLayoutFiles(const QString& folder = QString()) const;

    // Workflow assistance: the host guides new users; their default layout
    // is the simple one.
    bool getUseWorkflowAssistance() const;
    void setUseWorkflowAssistance(bool use);

signals:
    void panesChanged();
    void toolBarsChanged();
    void activityLayoutsChanged();
    void currentActivityChanged(int index);
    void activityBarChanged(bool enabled);

private:
    class Private;
    Private* d;
};

#endif
