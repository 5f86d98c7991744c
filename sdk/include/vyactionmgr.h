#ifndef VYACTIONMGR_H
#define VYACTIONMGR_H

#include "vycore_global.h"
#include <QKeySequence>
#include <QObject>
#include <QStringList>

class VyAction;
class VyActionMenu;
class VyCustomAction;
class VyPaneMgr;
class VyPersistentMenu;
class VyViewportMgr;

// The host's actions, custom actions, main menu and persistent menus, and
// the interface files (format: vyinterfacefile.h).
//
// - Actions are identified by their class name (metaObject()->className());
//   the manager owns them and never removes one. addAction refuses a second
//   action of a class name already present.
// - Custom actions are identified by name, in creation order. They are
//   VyCustomAction objects owned by the manager; running one emits
//   customActionRun with its script.
// - Menus and toolbars refer to actions by class name and to custom actions
//   by name, so removing a custom action leaves such entries in place.
// - Index arguments out of range make getters answer the type's default and
//   setters do nothing.
//
// Files. saveActionsFile, saveMenusFile, saveToolBarsFile and
// saveCustomActionsFile each write one kind; loadInterfaceFile reads any kind
// (a layout file too) and replaces, whole, every section the file holds. The
// file is read completely and validated first: a missing, truncated,
// malformed or foreign file gives false with a warning naming the file and
// the reason, and changes nothing. Saves go through QSaveFile, so a failed
// save returns false and leaves the old file as it was. With notifyUser a
// failed load is also shown to the user (logged while prompts are off).
//
// Default interface. buildDefaultInterface() puts back the default interface
// (setDefaultInterface gives it, as a layout file's content): every action
// gets its default shortcut, its default icon and no text beside it; the main
// menu, pane, persistent and tool menus, toolbars and activity layouts become
// the default ones; then every plug-in action is placed again. Custom actions
// stay as they are.
class VYCORE_EXPORT VyActionMgr : public QObject
{
    Q_OBJECT
public:
    explicit VyActionMgr(QObject* parent = nullptr);
    ~VyActionMgr() override;

    void setPaneMgr(VyPaneMgr* paneMgr);
    VyPaneMgr* getPaneMgr() const;
    void setViewportMgr(VyViewportMgr* viewportMgr);
    VyViewportMgr* getViewportMgr() const;

    // Actions. addAction takes ownership and runs the action's init().
    bool addAction(VyAction* action);
    // Adds an action a plug-in made and places it: its shortcut becomes its
    // default shortcut unless another action holds that one; it is appended
    // to the main menu at its default menu path (or, without one, at the
    // menu of its group, see setGroupMenuPath), creating submenus that are
    // missing; and it is appended to its default toolbar, which is created
    // when missing and then switched on in every activity layout. The
    // placement is repeated by buildDefaultInterface. False (and the action
    // is deleted) when an action of its class is already there or it is null.
    bool addPluginAction(VyAction* action);
    int getNumActions() const;
    VyAction* getAction(int index) const;
    VyAction* findAction(const QString& className) const;
    // Sets the shortcut of the action of that class; false when there is none.
    // A shortcut the interface files cannot hold (VyAction::isStorableShortcut)
    // is refused with a warning: false, and the action keeps its shortcut.
    bool setAccel(const QString& className, const QKeySequence& accel);

    // The menu a group's actions go to when they have no menu path.
    void setGroupMenuPath(const QString& group, const QString& menuPath);
    QString getGroupMenuPath(const QString& group) const;

    // Custom actions.
    int getNumCustomActions() const;
    // (Also non-const, so a literal 0 is an index rather than a name.)
    VyAction* getCustomAction(int index) const;
    VyAction* getCustomAction(int index);
    // The index of the custom action of that name; created (text = name,
    // nothing else set) when missing. An empty name gives -1 and a warning.
    int getCustomAction(const QString& name);
    // The index, or -1 when there is none of that name. Never creates.
    int findCustomAction(const QString& name) const;
    QString getCustomActionName(int index) const;
    QString getCustomActionText(int index) const;
    QString getCustomActionDescription(int index) const;
    // The shortcut as portable text (QKeySequence::PortableText).
    QString getCustomActionShortcut(int index) const;
    QString getCustomActionIcon(int index) const;
    bool getCustomActionShowTextWithIcon(int index) const;
    // script and isFile are left alone for an index out of range.
    bool getCustomActionScript(int index, QString& script, bool& isFile) const;
    // False when another custom action has the name, or it is empty.
    bool setCustomActionName(int index, const QString& name);
    void setCustomActionText(int index, const QString& text);
    void setCustomActionDescription(int index, const QString& description);
    // As setAccel: false (the shortcut unchanged) for an index out of range
    // or a shortcut the files cannot hold.
    bool setCustomActionAccel(int index, const QKeySequence& accel);
    void setCustomActionIcon(int index, const QString& iconFile);
    void setCustomActionShowTextWithIcon(int index, bool show);
    void setCustomActionScript(int index, const QString& script, bool isFile);
    void removeCustomAction(int index);
    void removeAllCustomActions();

    // Menus.
    VyActionMenu* getMenu() const;
    // Takes ownership.
    void addPersistentMenu(VyPersistentMenu* menu);
    int getNumPersistentMenus() const;
    VyPersistentMenu* getPersistentMenu(int index) const;
    VyPersistentMenu* findPersistentMenu(const QString& name) const;

    // Interface files.
    bool saveActionsFile(const QString& path);
    bool saveMenusFile(const QString& path);
    bool saveToolBarsFile(const QString& path);
    bool saveCustomActionsFile(const QString& path);
    bool loadInterfaceFile(const QString& path, bool notifyUser = true);

    void setDefaultInterface(const QByteArray& layoutXml);
    QByteArray getDefaultInterface() const;
    void buildDefaultInterface();
    // Places one action as addPluginAction does (without adding it).
    void placeAction(VyAction* action);

signals:
    void actionsChanged();
    void customActionsChanged();
    void menusChanged();
    // A custom action ran: the host runs its script (a file when isFile).
    void customActionRun(const QString& name, const QString& script, bool isFile);

private:
    VyCustomAction* custom(int index) const;
    class Private;
    Private* d;
};

#endif
