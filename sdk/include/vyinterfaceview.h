#ifndef VYINTERFACEVIEW_H
#define VYINTERFACEVIEW_H

#include "vycore_global.h"
#include <QList>
#include <QObject>
#include <functional>

class QDockWidget;
class QMenu;
class QTabBar;
class QToolBar;
class QWidget;
class VyActionMenu;
class VyActionMgr;
class VyMainWindow;
class VyPaneMgr;
class VyViewportMgr;

// Shows the interface model in a main window and keeps it current:
// - the menu bar is the action manager's main menu (menu type 1 shows the
//   recent files, type 2 the panes to show or hide);
// - one QToolBar per host toolbar, shown when the current activity layout
//   switches it on (all of them while there is no activity layout);
//   entries whose action is missing are left out;
// - the activity bar, a tab bar in the menu bar's corner, shows the activity
//   layouts and switches the current one; hidden while disabled;
// - every pane in a dock widget whose title bar has an options button with
//   the pane's options menu (for the tool pane, the active view tool's), and
//   the tool pane lists the view tools;
// - the viewport area (the central widget) shows the active tool and the
//   mouse accelerators.
// Any change through the managers schedules a rebuild for the next turn of
// the event loop, so a burst of changes costs one rebuild; refresh() rebuilds
// at once.
class VYCORE_EXPORT VyInterfaceView : public QObject
{
    Q_OBJECT
public:
    VyInterfaceView(VyMainWindow* window, VyActionMgr* actionMgr, VyPaneMgr* paneMgr, VyViewportMgr* viewportMgr);
    ~VyInterfaceView() override;

    // The view of a window (null when it has none).
    static VyInterfaceView* of(VyMainWindow* window);

    QTabBar* activityBar() const;
    // The toolbars shown for the host toolbars, in the pane manager's order.
    QList<QToolBar*> toolBars() const;
    QToolBar* toolBar(const QString& name) const;
    QDockWidget* paneDock(const QString& paneName) const;
    QWidget* viewportArea() const;
    // The menu behind a pane's options button, as last built.
    QMenu* paneOptionsMenu(const QString& paneName) const;

    // Makes the widget of a custom toolbar widget entry; the host sets it to
    // run the entry's script. Without one, the entry shows as a label.
    void setCustomWidgetFactory(std::function<QWidget*(const QString& script, QWidget* parent)> factory);

public slots:
    void scheduleRefresh();
    void refresh();

private:
    void buildMenuBar();
    void buildToolBars();
    void buildActivityBar();
    void buildPanes();
    void buildViewport();
    void attachActions();
    void fillMenu(QMenu* menu, const VyActionMenu* model);
    class Private;
    Private* d;
};

#endif
