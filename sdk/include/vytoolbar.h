#ifndef VYTOOLBAR_H
#define VYTOOLBAR_H

#include "vycore_global.h"
#include <QListIterator>
#include <QWidget>

// One entry of a host toolbar. Action entries name their action by class
// name, custom action entries by custom action name; both stay while the
// action is missing (the main window leaves them out). A custom widget entry
// names the script that builds the widget.
class VYCORE_EXPORT VyToolBarItem
{
public:
    enum Type {
        Separator = 0,
        Action = 1,
        CustomAction = 2,
        CustomWidget = 3,
        ViewportAlignmentSpacer = 4,   // aligns what follows with the viewport's left edge
        ViewportCenterAlignSpacer = 5  // centres what follows on the viewport
    };

    int type() const { return m_type; }
    // The action class name (Action) or custom action name (CustomAction).
    QString getAction() const { return m_name; }
    // The widget script's path (CustomWidget).
    QString getUIScript() const { return m_type == CustomWidget ? m_name : QString(); }

private:
    friend class VyToolBar;
    VyToolBarItem(int type, const QString& name) : m_type(type), m_name(name) {}
    int m_type;
    QString m_name;
};

// A host toolbar: a QWidget whose window title is the toolbar's name (the
// name the pane manager and interface files know it by), holding an ordered
// list of entries. The pane manager owns its toolbars; the main window shows
// them. Which toolbars show is the current activity layout's choice, so
// close() on a toolbar only hides this widget.
//
// Inserts take an index: -1 (or any index outside 0..getNumItems()) appends.
// changed() follows every change of the entries.
class VYCORE_EXPORT VyToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit VyToolBar(const QString& name, QWidget* parent = nullptr);
    ~VyToolBar() override;

    // Runs before a refill: removes every entry, so the entries inserted
    // next make up the whole toolbar. The first virtual operation the
    // toolbar adds.
    virtual void clear();

    QString getName() const; // the window title

    void insertSeparator(int index = -1);
    // Qt::AlignHCenter (or AlignCenter) makes a centring spacer, any other
    // alignment a left-aligning one.
    void insertViewportAlignmentSpacer(Qt::Alignment alignment, int index = -1);
    void insertViewportCenterAlignSpacer(int index = -1);
    void insertAction(const QString& actionClassName, int index = -1);
    void insertCustomAction(const QString& customActionName, int index = -1);
    void insertCustomWidget(const QString& widgetScript, int index = -1);
    bool removeItem(int index);

    int getNumItems() const;
    VyToolBarItem* getItem(int index) const;
    QListIterator<VyToolBarItem*> itemListIterator() const;

signals:
    void changed();

private:
    void insertItem(int type, const QString& name, int index);
    class Private;
    Private* d;
};

#endif
