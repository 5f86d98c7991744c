/*
 * Builds the window's docks, menu bar, toolbars, activity tabs and central label from the
 * managers' models, and rebuilds them when the managers or their menus signal a change. Signals
 * lead to scheduleRefresh(), which folds a burst into one refresh() on the next event loop turn.
 * Docks are built first because window list menus read them; docks, tabs and label are kept
 * between refreshes, while menus and toolbars are replaced. User choices on tabs, tool buttons and
 * toolbar toggles go back to the managers. vyInstallHostInterface() creates the managers, connects
 * the host's actions and makes the view last.
 */
#include "vyinterfaceview.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vydefaultinterface.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Managers and widgets are held by QPointer because they are owned elsewhere: one destroyed before
// the view reads as null.
class VyInterfaceView::Private
{
public:
    QPointer<VyMainWindow> window;
    QPointer<VyActionMgr> actionMgr;
    QPointer<VyPaneMgr> paneMgr;
    QPointer<VyViewportMgr> viewportMgr;
    bool pending = false;
    // True while buildActivityBar() changes the tabs, so that those changes are not taken for a
    // user's click.
    bool switching = false;
    QList<QPointer<QMenu>> menus;         // built for the menu bar, replaced on rebuild
    QList<QPointer<QToolBar>> toolBars;
    QPointer<QTabBar> activityBar;
    // Keyed by pane name, as is optionButtons. Entries stay across refreshes, so a dock keeps its
    // place and size.
    QHash<QString, QPointer<QDockWidget>> docks;
    QHash<QString, QPointer<QToolButton>> optionButtons;
    QPointer<QLabel> viewport;
    std::function<QWidget*(const QString&, QWidget*)> customWidgets;
};

VyInterfaceView::VyInterfaceView(VyMainWindow* window, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                                 VyViewportMgr* viewportMgr)
    : QObject(window), d(new Private)
{
    // of() searches the window's direct children for this name, so the two must agree, and the
    // view must remain a child of the window.
    setObjectName(QStringLiteral("VyInterfaceView"));
    d->window = window;
    d->actionMgr = actionMgr;
    d->paneMgr = paneMgr;
    d->viewportMgr = viewportMgr;
    if (actionMgr) {
        connect(actionMgr, &VyActionMgr::menusChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(actionMgr, &VyActionMgr::actionsChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(actionMgr, &VyActionMgr::customActionsChanged, this, &VyInterfaceView::scheduleRefresh);
    }
    if (paneMgr) {
        connect(paneMgr, &VyPaneMgr::toolBarsChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(paneMgr, &VyPaneMgr::activityLayoutsChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(paneMgr, &VyPaneMgr::currentActivityChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(paneMgr, &VyPaneMgr::activityBarChanged, this, &VyInterfaceView::scheduleRefresh);
        connect(paneMgr, &VyPaneMgr::panesChanged, this, &VyInterfaceView::scheduleRefresh);
    }
    if (viewportMgr) {
        connect(viewportMgr, &VyViewportMgr::changed, this, &VyInterfaceView::scheduleRefresh);
        connect(viewportMgr, &VyViewportMgr::activeToolChanged, this, &VyInterfaceView::scheduleRefresh);
        // Connected once, here: tools and panes have to exist before the view is created for their
        // own menu signals to be heard.
        for (int i = 0; i < viewportMgr->getNumTools(); ++i) {
            if (VyViewTool* tool = viewportMgr->getTool(i))
                connect(tool, &VyViewTool::rebuildMenu, this, &VyInterfaceView::scheduleRefresh);
        }
    }
    // Menus that belong to no manager signal: pane and tool options menus.
    if (paneMgr) {
        for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
            if (VyActionMenu* menu = paneMgr->getPane(i)->getOptionsMenu())
                connect(menu, &VyActionMenu::changed, this, &VyInterfaceView::scheduleRefresh);
        }
    }
    if (viewportMgr) {
        for (int i = 0; i < viewportMgr->getNumTools(); ++i) {
            if (VyActionMenu* menu = viewportMgr->getTool(i)->getOptionsMenu())
                connect(menu, &VyActionMenu::changed, this, &VyInterfaceView::scheduleRefresh);
        }
    }
    refresh();
}

// The built widgets are not touched: they have parents in the window and go with them. A refresh
// still queued is dropped, as its timer call is bound to this object.
VyInterfaceView::~VyInterfaceView() { delete d; }

VyInterfaceView* VyInterfaceView::of(VyMainWindow* window)
{
    return window ? window->findChild<VyInterfaceView*>(QStringLiteral("VyInterfaceView"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QTabBar* VyInterfaceView::activityBar() const { return d->activityBar; }

QList<QToolBar*> VyInterfaceView::toolBars() const
{
    QList<QToolBar*> bars;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bars.append(bar);
    }
    return bars;
}

// Matches the window title, which buildToolBars() sets to the model's name. The result is good
// only until the next refresh, which replaces the toolbars.
QToolBar* VyInterfaceView::toolBar(const QString& name) const
{
    for (QToolBar* bar : toolBars()) {
        if (bar->windowTitle() == name)
            return bar;
    }
    return nullptr;
}

QDockWidget* VyInterfaceView::paneDock(const QString& paneName) const { return d->docks.value(paneName); }
QWidget* VyInterfaceView::viewportArea() const { return d->viewport; }

QMenu* VyInterfaceView::paneOptionsMenu(const QString& paneName) const
{
    QToolButton* button = d->optionButtons.value(paneName);
    return button ? button->menu() : nullptr;
}

void VyInterfaceView::setCustomWidgetFactory(std::function<QWidget*(const QString&, QWidget*)> factory)
{
    d->customWidgets = std::move(factory);
    scheduleRefresh();
}

void VyInterfaceView::scheduleRefresh()
{
    // Five signals in one burst queue one refresh: the first sets pending, the other four return.
    if (d->pending)
        return;
    d->pending = true;
    // The zero timer lets the code that sent the signal finish its changes to the models first,
    // and a clicked widget return from its handler before it is replaced.
    QTimer::singleShot(0, this, &VyInterfaceView::refresh);
}

void VyInterfaceView::refresh()
{
    // Cleared before building, so that a change signalled during the build queues another refresh
    // instead of being lost.
    d->pending = false;
    if (!d->window)
        return;
    buildPanes();
    buildMenuBar();
    buildToolBars();
    buildActivityBar();
    buildViewport();
    attachActions();
}

void VyInterfaceView::attachActions()
{
    // A window shortcut fires only while a visible widget of the window
    // holds its action: the menus and toolbars hold only what they show, so
    // the window itself holds every action, and each answers its keys
    // wherever it is placed, or when it is placed nowhere. Two actions with
    // one shortcut stay ambiguous, as they are on menus.
    if (!d->actionMgr)
        return;
    // This runs on each refresh, so actions the window already holds are skipped. A destroyed
    // action leaves the window by itself, as QAction does on deletion.
    const QList<QAction*> held = d->window->actions();
    const auto hold = [this, &held](QAction* action) {
        if (action && !held.contains(action))
            d->window->addAction(action);
    };
    for (int i = 0; i < d->actionMgr->getNumActions(); ++i)
        hold(d->actionMgr->getAction(i));
    for (int i = 0; i < d->actionMgr->getNumCustomActions(); ++i)
        hold(d->actionMgr->getCustomAction(i));
}

// Adds the model's items to menu, calling itself for ordinary submenus. model and d->actionMgr
// must not be null; the callers test them. An item whose action is not found is left out without a
// gap.
void VyInterfaceView::fillMenu(QMenu* menu, const VyActionMenu* model)
{
    QListIterator<VyActionMenuItem*> it = model->itemListIterator();
    while (it.hasNext()) {
        const VyActionMenuItem* item = it.next();
        switch (item->type()) {
        case VyActionMenuItem::Separator:
            menu->addSeparator();
            break;
        case VyActionMenuItem::Action:
            if (VyAction* action = d->actionMgr->findAction(item->getAction()))
                menu->addAction(action);
            break;
        case VyActionMenuItem::CustomAction:
            if (VyAction* action = d->actionMgr->getCustomAction(d->actionMgr->findCustomAction(item->getAction())))
                menu->addAction(action);
            break;
        case VyActionMenuItem::SubMenu: {
            // The submenu is a child of menu and is deleted with it, so only top-level menus need
            // tracking in d->menus.
            QMenu* sub = menu->addMenu(item->getLabel());
            const VyActionMenu* subModel = item->getSubMenu();
            if (!subModel)
                break;
            // Two menu types ignore their model's items: recent files gets a disabled line, and
            // the window list gets the docks' own show and hide actions, in the hash's order
            // rather than the pane order.
            if (subModel->menuType() == VyActionMenu::RecentFiles) {
                sub->addAction(tr("(No recent files)"))->setEnabled(false);
            } else if (subModel->menuType() == VyActionMenu::WindowList) {
                for (const QPointer<QDockWidget>& dock : qAsConst(d->docks)) {
                    if (dock)
                        sub->addAction(dock->toggleViewAction());
                }
            } else {
                fillMenu(sub, subModel);
            }
            break;
        }
        default:
            break;
        }
    }
}

void VyInterfaceView::buildMenuBar()
{
    QMenuBar* bar = d->window->menuBar();
    // clear() takes the entries off the bar but does not delete the menus, which are its children
    // and would pile up if the loop below did not free them.
    bar->clear();
    // Old menus may be on screen right now (an action of theirs can start
    // the rebuild), so they go at the next turn of the event loop.
    for (const QPointer<QMenu>& menu : qAsConst(d->menus)) {
        if (menu)
            menu->deleteLater();
    }
    d->menus.clear();
    if (!d->actionMgr || !d->actionMgr->getMenu())
        return;
    const VyActionMenu* main = d->actionMgr->getMenu();
    for (int i = 0; i < main->getNumItems(); ++i) {
        const VyActionMenuItem* item = main->getItem(i);
        if (item->type() == VyActionMenuItem::SubMenu) {
            auto* menu = new QMenu(item->getLabel(), bar);
            if (item->getSubMenu())
                fillMenu(menu, item->getSubMenu());
            bar->addMenu(menu);
            d->menus.append(menu);
        } else if (item->type() == VyActionMenuItem::Separator) {
            bar->addSeparator();
        } else {
            VyAction* action = item->type() == VyActionMenuItem::Action
                ? d->actionMgr->findAction(item->getAction())
                : d->actionMgr->getCustomAction(d->actionMgr->findCustomAction(item->getAction()));
            if (action)
                bar->addAction(action);
        }
    }
}

void VyInterfaceView::buildToolBars()
{
    for (const QPointer<QToolBar>& old : qAsConst(d->toolBars)) {
        if (old) {
            d->window->removeToolBar(old);
            old->deleteLater();
        }
    }
    d->toolBars.clear();
    if (!d->paneMgr || !d->actionMgr)
        return;
    VyActivityLayout* current = d->paneMgr->getActivityLayout(d->paneMgr->getCurrentActivityLayout());
    for (int b = 0; b < d->paneMgr->getNumToolBars(); ++b) {
        const VyToolBar* model = d->paneMgr->getToolBar(b);
        auto* bar = new QToolBar(model->getName(), d->window);
        // QMainWindow's saveState() knows toolbars by object name, so the name is built from the
        // model and is the same after each rebuild.
        bar->setObjectName(QStringLiteral("VyToolBar:") + model->getName());
        for (int i = 0; i < model->getNumItems(); ++i) {
            const VyToolBarItem* item = model->getItem(i);
            switch (item->type()) {
            case VyToolBarItem::Separator:
                bar->addSeparator();
                break;
            case VyToolBarItem::Action:
            case VyToolBarItem::CustomAction: {
                VyAction* action = item->type() == VyToolBarItem::Action
                    ? d->actionMgr->findAction(item->getAction())
                    : d->actionMgr->getCustomAction(d->actionMgr->findCustomAction(item->getAction()));
                if (!action)
                    break;
                bar->addAction(action);
                if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                    button->setToolButtonStyle(action->getShowTextWithIcon() ? Qt::ToolButtonTextBesideIcon
                                                                             : Qt::ToolButtonIconOnly);
                break;
            }
            case VyToolBarItem::CustomWidget: {
                // The factory runs again on each rebuild, as its widget is deleted with the old
                // toolbar. Without a widget, a label shows the script's base name:
                // "tools/grid.snap.js" gives "grid", with the full text in the tooltip.
                QWidget* widget = d->customWidgets ? d->customWidgets(item->getUIScript(), bar) : nullptr;
                if (!widget) {
                    auto* label = new QLabel(QFileInfo(item->getUIScript()).baseName(), bar);
                    label->setToolTip(item->getUIScript());
                    widget = label;
                }
                widget->setObjectName(QStringLiteral("CustomWidget"));
                bar->addWidget(widget);
                break;
            }
            default: {
                auto* spacer = new QWidget(bar);
                spacer->setObjectName(item->type() == VyToolBarItem::ViewportAlignmentSpacer
                                          ? QStringLiteral("ViewportSpacer")
                                          : QStringLiteral("ViewportCenterSpacer"));
                // The remaining item types are spacers. Expanding takes up the free width and
                // pushes the items after it to the far end.
                spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                bar->addWidget(spacer);
                break;
            }
            }
        }
        d->window->addToolBar(bar);
        bar->setVisible(!current || current->isToolBarEnabled(model->getName()));
        // Shown or hidden from the window's toolbar menu: the current
        // activity keeps the choice, so it is saved with the layout.
        const QString name = model->getName();
        // triggered comes from a user's choice and not from the setVisible() above, which would
        // write back what was just read. The activity is looked up at the time of the click,
        // because it may have changed since; name is copied because model may be gone.
        connect(bar->toggleViewAction(), &QAction::triggered, this, [this, name](bool shown) {
            VyPaneMgr* panes = d->paneMgr;
            if (VyActivityLayout* layout = panes ? panes->getActivityLayout(panes->getCurrentActivityLayout()) : nullptr)
                layout->setToolbarEnabled(name, shown);
        });
        d->toolBars.append(bar);
    }
}

void VyInterfaceView::buildActivityBar()
{
    if (!d->activityBar) {
        d->activityBar = new QTabBar(d->window->menuBar());
        d->activityBar->setObjectName(QStringLiteral("ActivityBar"));
        d->activityBar->setDrawBase(false);
        connect(d->activityBar, &QTabBar::currentChanged, this, [this](int index) {
            if (!d->switching && d->paneMgr)
                d->paneMgr->setCurrentActivityLayout(index);
        });
        d->window->menuBar()->setCornerWidget(d->activityBar, Qt::TopRightCorner);
    }
    // QTabBar emits currentChanged as tabs come and go: emptying it gives -1 and the first new tab
    // 0. Unguarded, each refresh would switch to activity 0. No return may be added before the
    // flag is cleared.
    d->switching = true;
    QTabBar* tabs = d->activityBar;
    while (tabs->count())
        tabs->removeTab(0);
    const int n = d->paneMgr ? d->paneMgr->getNumActivityLayouts() : 0;
    for (int i = 0; i < n; ++i) {
        VyActivityLayout* layout = d->paneMgr->getActivityLayout(i);
        tabs->addTab(layout->label());
        // Tabs are added in layout order, so a tab's index is also its activity's index, which the
        // click handler above relies on.
        tabs->setTabToolTip(i, layout->description());
    }
    if (n)
        tabs->setCurrentIndex(d->paneMgr->getCurrentActivityLayout());
    // n is 0 when there is no pane manager, so the second test never runs on a null pointer.
    tabs->setVisible(n > 0 && d->paneMgr->isActivityBarEnabled());
    d->switching = false;
}

void VyInterfaceView::buildPanes()
{
    if (!d->paneMgr)
        return;
    // The last right-hand dock made in this call, onto which the next is tabbed. With right-hand
    // panes A, B and C, B joins A and C joins B, giving one group of three.
    QDockWidget* previous = nullptr;
    for (int i = 0; i < d->paneMgr->getNumPanes(); ++i) {
        VyPane* pane = d->paneMgr->getPane(i);
        QPointer<QDockWidget>& dock = d->docks[pane->getName()];
        if (!dock) {
            dock = new QDockWidget(pane->getLabel(), d->window);
            dock->setObjectName(QStringLiteral("Dock:") + pane->getName());
            if (!pane->layout()) {
                auto* layout = new QVBoxLayout(pane);
                if (pane->inherits("VyToolPane") && d->viewportMgr) {
                    // One button per view tool; the checked one is active.
                    auto* group = new QActionGroup(pane);
                    for (int t = 0; t < d->viewportMgr->getNumTools(); ++t) {
                        VyViewTool* tool = d->viewportMgr->getTool(t);
                        auto* button = new QToolButton(pane);
                        QAction* pick = group->addAction(tool->getName());
                        pick->setCheckable(true);
                        pick->setChecked(t == d->viewportMgr->getActiveToolIndex());
                        QPointer<VyViewportMgr> viewport = d->viewportMgr;
                        // The viewport manager is held weakly because the action can outlive it.
                        // The connection after this one runs the other way and keeps the buttons
                        // right when a tool is chosen elsewhere; setChecked() does not emit
                        // triggered, so the two do not loop.
                        connect(pick, &QAction::triggered, this, [viewport, t] { if (viewport) viewport->setActiveTool(t); });
                        connect(d->viewportMgr, &VyViewportMgr::activeToolChanged, pick, [pick, t](int active) { pick->setChecked(active == t); });
                        button->setDefaultAction(pick);
                        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                        layout->addWidget(button);
                    }
                    layout->addStretch(1);
                } else {
                    auto* placeholder = new QLabel(pane->getLabel(), pane);
                    placeholder->setAlignment(Qt::AlignCenter);
                    layout->addWidget(placeholder);
                }
            }
            // The title bar: the label and the options button.
            auto* title = new QWidget(dock);
            auto* row = new QHBoxLayout(title);
            row->setContentsMargins(4, 2, 2, 2);
            row->addWidget(new QLabel(pane->getLabel(), title), 1);
            auto* options = new QToolButton(title);
            options->setObjectName(QStringLiteral("PaneOptionsButton"));
            options->setText(QStringLiteral("\u2630"));
            options->setToolTip(tr("Pane Options"));
            options->setPopupMode(QToolButton::InstantPopup);
            options->setAutoRaise(true);
            row->addWidget(options);
            // Replaces the standard title bar with its close and float buttons, so a dock is
            // hidden or shown through its toggleViewAction() instead.
            dock->setTitleBarWidget(title);
            dock->setWidget(pane);
            d->optionButtons.insert(pane->getName(), options);
            const Qt::DockWidgetArea area = pane->inherits("VyToolPane") ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
            d->window->addDockWidget(area, dock);
            // Panes start narrow so the viewport has most of the window.
            d->window->resizeDocks({dock}, {area == Qt::LeftDockWidgetArea ? 160 : 260}, Qt::Horizontal);
            if (previous && area == Qt::RightDockWidgetArea)
                d->window->tabifyDockWidget(previous, dock);
            if (area == Qt::RightDockWidgetArea)
                previous = dock;
        }
        // The options menu, rebuilt from the model.
        QToolButton* button = d->optionButtons.value(pane->getName());
        if (!button)
            continue;
        // The open menu may have started this refresh, so it is freed later; by then the button
        // points to the new one.
        if (QMenu* old = button->menu())
            old->deleteLater();
        const VyActionMenu* model = pane->getOptionsMenu();
        // The tool pane shows the options of the active tool in place of its own, which is why
        // activeToolChanged also leads to a refresh.
        if (pane->inherits("VyToolPane") && d->viewportMgr && d->viewportMgr->getActiveTool())
            model = d->viewportMgr->getActiveTool()->getOptionsMenu();
        auto* menu = new QMenu(button);
        if (model && d->actionMgr)
            fillMenu(menu, model);
        button->setMenu(menu);
        button->setEnabled(!menu->isEmpty());
    }
}

void VyInterfaceView::buildViewport()
{
    if (!d->viewport) {
        d->viewport = new QLabel(d->window);
        d->viewport->setObjectName(QStringLiteral("Viewport"));
        d->viewport->setAlignment(Qt::AlignCenter);
        d->viewport->setFrameShape(QFrame::StyledPanel);
        d->viewport->setMinimumSize(320, 240);
        d->window->setCentralWidget(d->viewport);
    }
    QString text = tr("Viewport");
    if (VyViewportMgr* vp = d->viewportMgr) {
        if (VyViewTool* tool = vp->getActiveTool())
            text += QStringLiteral("\n") + tr("Tool: %1").arg(tool->getName());
        for (int op = 1; op <= VyViewportMgr::NumViewOperations; ++op) {
            // Both values go into one arg() call, so a percent sign in the name is not taken for a
            // place to fill.
            text += QStringLiteral("\n%1: %2").arg(VyViewportMgr::viewOperationName(op),
                                                  vp->getMouseBtnAcceleratorString(vp->getMouseBtnAccelerator(op)));
        }
        if (vp->getInvertMouseWheel())
            text += QStringLiteral("\n") + tr("Mouse wheel inverted");
    }
    d->viewport->setText(text);
}

// ---------------------------------------------------------------------------

namespace {

// The host's own behaviour behind a few default actions.
void connectHostActions(const VyInterfaceManagers& m)
{
    // Runs work when the named action runs; an action that does not exist is skipped. The pane
    // manager is the context, so the connections end with it, but the captured viewport pointer is
    // plain and the viewport manager must live as long.
    auto on = [&](const char* className, std::function<void()> work) {
        if (VyAction* action = m.actionMgr->findAction(QLatin1String(className)))
            QObject::connect(action, &VyAction::actionRun, m.paneMgr, work);
    };
    VyPaneMgr* panes = m.paneMgr;
    VyViewportMgr* viewport = m.viewportMgr;
    auto step = [panes](int by) {
        const int n = panes->getNumActivityLayouts();
        // Adding n keeps the left side from going negative when stepping back. With 4 activities,
        // back from 0 is (0 - 1 + 4) % 4 = 3, and forward from 3 is (3 + 1 + 4) % 4 = 0. Without
        // activities the test avoids a division by zero.
        if (n > 0)
            panes->setCurrentActivityLayout((panes->getCurrentActivityLayout() + by + n) % n);
    };
    on("VyNextActivityAction", [step] { step(1); });
    on("VyPreviousActivityAction", [step] { step(-1); });
    const char* const tools[][2] = {{"VySelectToolAction", "Select"}, {"VyMoveToolAction", "Move"},
                                    {"VyRotateToolAction", "Rotate"}, {"VyScaleToolAction", "Scale"}};
    for (const auto& t : tools) {
        const QString name = QLatin1String(t[1]);
        // The tool is looked up by name when the action runs, so the order of the tools does not
        // matter and a name without a tool does nothing.
        on(t[0], [viewport, name] {
            for (int i = 0; i < viewport->getNumTools(); ++i) {
                if (viewport->getTool(i)->getName() == name)
                    viewport->setActiveTool(i);
            }
        });
    }
}

// The window starts with the default layout, so until the user applies
// another that is the last layout applied, which the customize dialog names
// ("Base Layout :", Restore Defaults). The default layout file stands for
// the "Advanced" entry of the default layout names.
void noteDefaultLayoutApplied(const VyPaneMgr* panes)
{
    const QString key = QStringLiteral("LastLayout");
    VyAppSettings settings;
    // A layout already recorded is kept. value(3) takes the fourth name and gives an empty string
    // if the list is shorter, which leaves the key counting as unset.
    if (settings.getStringValue(key).isEmpty())
        settings.setStringValue(key, panes->getDefaultLayoutNames().value(3));
}

} // namespace

void vyInstallHostInterface(VyMainWindow* window)
{
    if (!window)
        return;
    const VyInterfaceManagers m = vyCreateDefaultInterface(window);
    m.setOn(window);
    if (vyApp) {
        m.paneMgr->installDefaultLayoutFiles();
        noteDefaultLayoutApplied(m.paneMgr);
    }
    connectHostActions(m);
    // close() goes through the window's close event, so the window may still refuse to exit.
    if (VyAction* exit = m.actionMgr->findAction(QStringLiteral("VyExitAction")))
        QObject::connect(exit, &VyAction::actionRun, window, &QWidget::close);
    // Not stored: the window owns it and of() finds it. It has to come after the managers are
    // filled, because it connects to the panes and tools that exist now and builds at once.
    new VyInterfaceView(window, m.actionMgr, m.paneMgr, m.viewportMgr);
}
