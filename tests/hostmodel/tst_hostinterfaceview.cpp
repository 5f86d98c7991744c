// vyhost's main window shows the interface model and follows its changes.

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfaceview.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// Titles come in screen order and keep their mnemonic ampersands, so expected values must be
// written as "&File", not "File".
QStringList menuBarTitles(VyMainWindow& window)
{
    QStringList titles;
    for (QAction* a : window.menuBar()->actions())
        titles.append(a->text());
    return titles;
}

// Works for menus and toolbars alike, since both list their entries as widget actions. A separator
// becomes "--", so one list comparison checks texts, order and gaps.
QStringList actionTexts(const QWidget* w)
{
    QStringList texts;
    for (QAction* a : w->actions())
        texts.append(a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts;
}

// The title must match with its ampersand. The result is null when no such menu is on the bar, so
// callers that use it directly rely on the menu being there.
QMenu* topMenu(VyMainWindow& window, const QString& title)
{
    for (QAction* a : window.menuBar()->actions()) {
        if (a->text() == title)
            return a->menu();
    }
    return nullptr;
}

} // namespace

// Each test builds its own window, installs the host interface in it, changes the model through
// the managers and then looks at the widgets of the view. The view may follow the model with a
// delay: checks on rebuilt widgets use the QTRY_ macros, which keep the event loop running until
// the condition holds or the time is up.
class TestHostInterfaceView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheDefaultInterface();
    void followsMenuChanges();
    void followsToolBarAndActivityChanges();
    void panesAndOptionsMenus();

private:
    QTemporaryDir m_dir;
    // Made once in initTestCase and shared by the tests; the test object is its parent and deletes
    // it.
    VyApp* m_app = nullptr;
};

// Qt Test calls this slot once before the others, so the data root already points to the temporary
// folder when the first window is built.
void TestHostInterfaceView::initTestCase()
{
    m_app = new VyApp(this);
    m_app->setDataRoot(m_dir.path());
    m_app->setShowPrompts(false);
}

void TestHostInterfaceView::showsTheDefaultInterface()
{
    VyMainWindow window;
    vyInstallHostInterface(&window);
    QVERIFY(window.getActionMgr() && window.getPaneMgr() && window.getViewportMgr());
    QCOMPARE(window.getActionMgr()->getPaneMgr(), window.getPaneMgr());
    QVERIFY(VyInterfaceView::of(&window));
    QCOMPARE(menuBarTitles(window),
             (QStringList{"&File", "&Edit", "&Create", "&View", "&Render", "&Window", "&Help"}));
    QMenu* file = topMenu(window, QStringLiteral("&File"));
    QVERIFY(file);
    QCOMPARE(actionTexts(file).first(), QStringLiteral("&New"));
    QVERIFY(actionTexts(file).contains(QStringLiteral("--")));
    QVERIFY(actionTexts(file).contains(QStringLiteral("Open &Recent")));

    // The shipped layouts are in the resources folder.
    VyPaneMgr* panes = window.getPaneMgr();
    QCOMPARE(panes->getLayoutsPath(), m_app->getResourcesPath() + "/layouts");
    for (const QString& f : {panes->getDefaultLayout(), panes->getSimpleLayout(), panes->getBasicLayout(),
                             panes->getStandardLayout(), panes->getAdvancedLayout(), panes->getProLayout()})
        QVERIFY2(QFile::exists(f), qPrintable(f));

    // The current activity's toolbars show; the activity bar lists the activities.
    VyInterfaceView* view = VyInterfaceView::of(&window);
    QCOMPARE(view->toolBars().size(), panes->getNumToolBars());
    VyActivityLayout* current = panes->getActivityLayout(panes->getCurrentActivityLayout());
    // An activity layout stores toolbar states under the bar's window title. isHidden() tells the
    // bar's own state even while the window is not shown; isVisible() would then be false for each
    // bar.
    for (QToolBar* bar : view->toolBars())
        QCOMPARE(!bar->isHidden(), current->isToolBarEnabled(bar->windowTitle()));
    QCOMPARE(view->activityBar()->count(), panes->getNumActivityLayouts());
    QVERIFY(qobject_cast<QLabel*>(view->viewportArea())->text().contains("Orbit: Alt+Left Button"));

    // Host actions: the tool actions switch the active view tool.
    window.getActionMgr()->findAction(QStringLiteral("VyMoveToolAction"))->trigger();
    // The active tool must change within trigger() itself, while the hint text in the viewport
    // area may follow later.
    QCOMPARE(window.getViewportMgr()->getActiveTool()->getName(), QStringLiteral("Move"));
    QTRY_VERIFY(qobject_cast<QLabel*>(view->viewportArea())->text().contains("Tool: Move"));
}

void TestHostInterfaceView::followsMenuChanges()
{
    VyMainWindow window;
    vyInstallHostInterface(&window);
    VyActionMgr* am = window.getActionMgr();
    VyActionMenu* main = am->getMenu();

    // The submenu is filled first and then put at index 0, in front of "&File", so the view has to
    // show a menu that arrives with its contents.
    auto* sub = new VyActionMenu;
    sub->insertAction(QStringLiteral("VyRenderAction"));
    sub->insertSeparator();
    sub->insertAction(QStringLiteral("VyNoSuchAction")); // kept in the model, not shown
    const int c = am->getCustomAction(QStringLiteral("Hello"));
    am->setCustomActionText(c, QStringLiteral("Say &Hello"));
    sub->insertCustomAction(QStringLiteral("Hello"));
    main->insertMenu(QStringLiteral("&Extra"), sub, 0);
    QTRY_COMPARE(menuBarTitles(window).first(), QStringLiteral("&Extra"));
    // Four entries in the model give three on the screen, because the manager has no action of the
    // class VyNoSuchAction.
    QCOMPARE(actionTexts(topMenu(window, QStringLiteral("&Extra"))), (QStringList{"&Render", "--", "Say &Hello"}));

    // Removing the custom action removes its entry from the screen only.
    am->removeCustomAction(am->findCustomAction(QStringLiteral("Hello")));
    QTRY_COMPARE(actionTexts(topMenu(window, QStringLiteral("&Extra"))), (QStringList{"&Render", "--"}));
    // The render action, the separator, the unknown action and the custom action are still in the
    // model, so an action that comes back later finds its place.
    QCOMPARE(sub->getNumItems(), 4);

    // Shortcut changes show at once: the menus hold the host's own actions.
    am->setAccel(QStringLiteral("VyRenderAction"), QKeySequence("F9"));
    QCOMPARE(topMenu(window, QStringLiteral("&Extra"))->actions().first()->shortcut(), QKeySequence("F9"));

    // The menu was inserted at index 0, so that is where it is removed.
    main->removeItem(0);
    QTRY_VERIFY(!menuBarTitles(window).contains(QStringLiteral("&Extra")));
}

void TestHostInterfaceView::followsToolBarAndActivityChanges()
{
    VyMainWindow window;
    vyInstallHostInterface(&window);
    VyPaneMgr* panes = window.getPaneMgr();
    VyInterfaceView* view = VyInterfaceView::of(&window);

    VyToolBar* bar = panes->createToolBar(QStringLiteral("Mine"));
    bar->insertAction(QStringLiteral("VyUndoAction"));
    bar->insertViewportCenterAlignSpacer();
    bar->insertAction(QStringLiteral("VyRedoAction"));
    // No activity switches it on yet.
    QTRY_VERIFY(view->toolBar(QStringLiteral("Mine")));
    QVERIFY(view->toolBar(QStringLiteral("Mine"))->isHidden());
    panes->getActivityLayout(panes->getCurrentActivityLayout())->setToolbarEnabled(QStringLiteral("Mine"), true);
    QTRY_VERIFY(!view->toolBar(QStringLiteral("Mine"))->isHidden());
    // Undo, the spacer and Redo make three: a widget placed in a toolbar has an action of its own
    // and counts as an entry.
    QCOMPARE(actionTexts(view->toolBar(QStringLiteral("Mine"))).size(), 3);
    QCOMPARE(actionTexts(view->toolBar(QStringLiteral("Mine"))).first(), QStringLiteral("&Undo"));
    QVERIFY(view->toolBar(QStringLiteral("Mine"))->findChild<QWidget*>(QStringLiteral("ViewportCenterSpacer")));

    // Switching activity through the activity bar.
    const int other = (panes->getCurrentActivityLayout() + 1) % panes->getNumActivityLayouts();
    // The modulo wraps from the last activity to the first, so the index is in range: with three
    // activities and the last one current, (2 + 1) % 3 gives 0. "Mine" was switched on only for
    // the activity being left, so it must hide after the switch.
    view->activityBar()->setCurrentIndex(other);
    QCOMPARE(panes->getCurrentActivityLayout(), other);
    QTRY_VERIFY(view->toolBar(QStringLiteral("Mine"))->isHidden());

    panes->getActivityLayout(0)->setLabel(QStringLiteral("Renamed"));
    QTRY_COMPARE(view->activityBar()->tabText(0), QStringLiteral("Renamed"));
    panes->enableActivityBar(false);
    QTRY_VERIFY(view->activityBar()->isHidden());

    panes->removeAllToolBars();
    QTRY_COMPARE(view->toolBars().size(), 0);
}

void TestHostInterfaceView::panesAndOptionsMenus()
{
    VyMainWindow window;
    vyInstallHostInterface(&window);
    VyInterfaceView* view = VyInterfaceView::of(&window);
    VyPaneMgr* panes = window.getPaneMgr();
    for (int i = 0; i < panes->getNumPanes(); ++i)
        QVERIFY(view->paneDock(panes->getPane(i)->getName()));
    QMenu* scene = view->paneOptionsMenu(QStringLiteral("Scene"));
    QVERIFY(scene);
    QCOMPARE(actionTexts(scene).first(), QStringLiteral("Select &All"));
    panes->findPane(QStringLiteral("Scene"))->getOptionsMenu()->clear();
    // The menu is asked for anew on each try, so the check does not depend on the pointer fetched
    // before the change.
    QTRY_VERIFY(view->paneOptionsMenu(QStringLiteral("Scene"))->isEmpty());
    // The tool pane's options are the active tool's.
    QMenu* tools = view->paneOptionsMenu(QStringLiteral("ToolSettings"));
    QVERIFY(tools && !tools->isEmpty());

    // The window list shows the panes.
    QMenu* windowMenu = topMenu(window, QStringLiteral("&Window"));
    QMenu* windows = nullptr;
    // The list is a submenu of "&Window", so it is found by its text among that menu's actions.
    for (QAction* a : windowMenu->actions()) {
        if (a->text() == QStringLiteral("&Windows"))
            windows = a->menu();
    }
    QVERIFY(windows);
    QCOMPARE(windows->actions().size(), panes->getNumPanes());
}

// Widgets are created in this process, so it needs the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(TestHostInterfaceView)
#include "tst_hostinterfaceview.moc"
