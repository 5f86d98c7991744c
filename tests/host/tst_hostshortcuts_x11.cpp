// The host's main window under a real X server (Xvfb, keys from xdotool):
// every action answers its shortcut wherever it is placed, on no menu or
// toolbar too, also after a restart from the saved interface; two actions
// with one shortcut stay ambiguous. And the toolbars' visibility, changed
// from the window's toolbar menu, is saved with the layout.

#include "vyhoststore.h"
#include "xdotoolkeys.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfaceview.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Takes the entries of one action class out of a menu and its submenus.
void removeFromMenu(VyActionMenu* menu, const QString& className)
{
    for (int i = menu ? menu->getNumItems() - 1 : -1; i >= 0; --i) {
        VyActionMenuItem* item = menu->getItem(i);
        if (item->type() == VyActionMenuItem::SubMenu)
            removeFromMenu(item->getSubMenu(), className);
        else if (item->type() == VyActionMenuItem::Action && item->getAction() == className)
            menu->removeItem(i);
    }
}

// ... and out of every menu and toolbar of the host.
void placeNowhere(VyMainWindow* window, const QString& className)
{
    VyActionMgr* actions = window->getActionMgr();
    removeFromMenu(actions->getMenu(), className);
    for (int p = 0; p < actions->getNumPersistentMenus(); ++p)
        removeFromMenu(actions->getPersistentMenu(p)->getActionMenu(), className);
    VyPaneMgr* panes = window->getPaneMgr();
    for (int b = 0; b < panes->getNumToolBars(); ++b) {
        VyToolBar* bar = panes->getToolBar(b);
        for (int i = bar->getNumItems() - 1; i >= 0; --i) {
            if (bar->getItem(i)->type() == VyToolBarItem::Action && bar->getItem(i)->getAction() == className)
                bar->removeItem(i);
        }
    }
}

bool onScreenAnywhere(VyMainWindow* window, QAction* action)
{
    for (QWidget* w : action->associatedWidgets()) {
        if (w != window && w->isVisible())
            return true;
    }
    return false;
}

} // namespace

class TestHostShortcuts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;

    // One run of the host: its window with the host's interface, and the
    // store that loads and saves the user's interface.
    struct Host
    {
        std::unique_ptr<VyMainWindow> window;
        std::unique_ptr<VyHostInterfaceStore> store;
    };
    Host start()
    {
        Host host;
        host.window.reset(new VyMainWindow);
        host.window->resize(800, 600);
        m_app->setInterface(host.window.get());
        vyInstallHostInterface(host.window.get());
        host.store.reset(new VyHostInterfaceStore(host.window.get(), VyHostInterfaceStore::defaultFolder()));
        host.store->load();
        host.window->show();
        host.window->activateWindow();
        return host;
    }
    void stop(Host& host)
    {
        host.store.reset();   // saves, before the window goes
        m_app->setInterface(nullptr);
        host.window.reset();
    }

private slots:
    void initTestCase()
    {
        const QString missing = xdotoolMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_app = new VyApp(this);
        m_app->setDataRoot(m_data.path());
        m_app->setShowPrompts(false);
    }

    void actionsPlacedNowhereAnswerTheirKeys()
    {
        const QString custom = QStringLiteral("Nowhere Action");
        {
            Host host = start();
            QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
            VyActionMgr* actions = host.window->getActionMgr();
            // A custom action with a shortcut, on no menu or toolbar.
            const int index = actions->getCustomAction(custom);
            actions->setCustomActionText(index, QStringLiteral("Nowhere"));
            actions->setCustomActionAccel(index, QKeySequence(QStringLiteral("Ctrl+Alt+J")));
            // A host action taken off its menu and toolbar.
            placeNowhere(host.window.get(), QStringLiteral("VyMoveToolAction"));
            QTest::qWait(100);   // the window rebuilds at the next turn
            QVERIFY(!onScreenAnywhere(host.window.get(), actions->findAction(QStringLiteral("VyMoveToolAction"))));
            QVERIFY(!onScreenAnywhere(host.window.get(), actions->getCustomAction(index)));

            QSignalSpy ran(actions, &VyActionMgr::customActionRun);
            typeXKeys({QStringLiteral("ctrl+alt+j")});
            QTRY_COMPARE(ran.count(), 1);
            QCOMPARE(ran.at(0).at(0).toString(), custom);

            VyViewportMgr* viewport = host.window->getViewportMgr();
            viewport->setActiveTool(0);
            QVERIFY(viewport->getActiveTool()->getName() != QLatin1String("Move"));
            typeXKeys({QStringLiteral("w")});
            QTRY_COMPARE(viewport->getActiveTool()->getName(), QStringLiteral("Move"));

            // Two actions on one shortcut: neither runs, as on menus.
            const int twin = actions->getCustomAction(QStringLiteral("Twin Action"));
            actions->setCustomActionAccel(twin, QKeySequence(QStringLiteral("Ctrl+Alt+J")));
            QTest::qWait(100);
            typeXKeys({QStringLiteral("ctrl+alt+j")});
            QTest::qWait(300);
            QCOMPARE(ran.count(), 1);
            actions->removeCustomAction(actions->findCustomAction(QStringLiteral("Twin Action")));
            QVERIFY(host.store->saveNow());
            stop(host);
        }
        {
            // The next start, from the saved interface.
            Host host = start();
            QVERIFY(QTest::qWaitForWindowActive(host.window.get()));
            VyActionMgr* actions = host.window->getActionMgr();
            QVERIFY(actions->findCustomAction(custom) >= 0);
            QTest::qWait(100);
            QVERIFY(!onScreenAnywhere(host.window.get(), actions->findAction(QStringLiteral("VyMoveToolAction"))));
            QSignalSpy ran(actions, &VyActionMgr::customActionRun);
            typeXKeys({QStringLiteral("ctrl+alt+j")});
            QTRY_COMPARE(ran.count(), 1);
            VyViewportMgr* viewport = host.window->getViewportMgr();
            viewport->setActiveTool(0);
            typeXKeys({QStringLiteral("w")});
            QTRY_COMPARE(viewport->getActiveTool()->getName(), QStringLiteral("Move"));
            stop(host);
        }
    }

    // A toolbar hidden, and another shown, from the window's toolbar menu:
    // the current activity keeps both choices across a restart.
    void toolbarMenuChoicesLast()
    {
        QString hidden;
        QString shown;
        {
            Host host = start();
            QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
            VyInterfaceView* view = VyInterfaceView::of(host.window.get());
            QTRY_VERIFY(!view->toolBars().isEmpty());
            for (QToolBar* bar : view->toolBars()) {
                if (bar->isVisible() && hidden.isEmpty())
                    hidden = bar->windowTitle();
                else if (!bar->isVisible() && shown.isEmpty())
                    shown = bar->windowTitle();
            }
            QVERIFY2(!hidden.isEmpty() && !shown.isEmpty(), "the default layout shows some toolbars, not all");
            {
                std::unique_ptr<QMenu> menu(host.window->createPopupMenu());
                QVERIFY(menu);
                for (QAction* a : menu->actions()) {
                    if (a->text() == hidden || a->text() == shown)
                        a->trigger();
                }
            }
            VyPaneMgr* panes = host.window->getPaneMgr();
            VyActivityLayout* current = panes->getActivityLayout(panes->getCurrentActivityLayout());
            QVERIFY(!current->isToolBarEnabled(hidden));
            QVERIFY(current->isToolBarEnabled(shown));
            QVERIFY(host.store->saveNow());
            stop(host);
        }
        Host host = start();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        VyInterfaceView* view = VyInterfaceView::of(host.window.get());
        QTRY_VERIFY(view->toolBar(hidden) && view->toolBar(shown));
        QTRY_VERIFY(!view->toolBar(hidden)->isVisible());
        QVERIFY(view->toolBar(shown)->isVisible());
        stop(host);
    }
};

QTEST_MAIN(TestHostShortcuts)
#include "tst_hostshortcuts_x11.moc"
