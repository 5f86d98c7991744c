// The customize dialog's "Menus" page: filling the tree from the host, the
// round trip through Apply, the edits of its context menu and its drops.

#include "vytestsupport.h"
#include "vyblockstack.h"
#include "dropevents.h"
#include "vycustomdrag.h"
#include "vycustomitem.h"
#include "vycustomview.h"
#include "vymenusframe.h"

#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// What a row shows of its host entry: type, name, and what is not on screen.
QString rowKey(Q3ListViewItem* row)
{
    // The key opens with the row's type in hexadecimal, which the expected strings below spell
    // out: 1101 for a submenu, 1102 for a separator, 1103 for an action and 1104 for a custom
    // action. A normal submenu labelled Inner thus becomes "1101 Inner type=0".
    QString key = QString::number(row->rtti(), 16) + QLatin1Char(' ');
    if (row->rtti() == VyUICustomItem::MenuSeparator)
        key += QStringLiteral("separator");
    else if (auto* a = dynamic_cast<VyUIMenuActionItem*>(row))
        key += a->actionClassName();
    else if (auto* c = dynamic_cast<VyUIMenuCustomActionItem*>(row))
        key += c->customActionName();
    else
        key += row->text(0);
    // Stands apart from the chain above because a submenu has already added its label there; the
    // type tells a normal menu (0) from a recent files menu (1).
    if (auto* s = dynamic_cast<VyUIMenuSubmenuItem*>(row))
        key += QStringLiteral(" type=%1").arg(s->menuType());
    if (auto* dflt = dynamic_cast<VyUIMenuDefaultItem*>(row))
        key += dflt->isDefault() ? QStringLiteral(" default") : QString();
    // Hidden rows are marked instead of skipped, so a host-filled menu that got lost or became
    // visible changes the dump.
    if (!row->isVisible())
        key += QStringLiteral(" hidden");
    return key;
}

// Walks in pre-order: a row, then everything below it, then its next sibling. Two spaces of indent
// per level make a row that moved to another parent show up as a difference even when the order of
// lines is the same. A null first row ends the recursion.
void dumpRows(Q3ListViewItem* first, int depth, QStringList& out)
{
    for (Q3ListViewItem* row = first; row; row = row->nextSibling()) {
        out << QString(depth * 2, QLatin1Char(' ')) + rowKey(row);
        dumpRows(row->firstChild(), depth + 1, out);
    }
}

// The yardstick for "nothing changed": equal dumps mean the same rows in the same order and depth.
// Whether a row is open or current is not part of it, so tests may open rows and move the current
// one freely. The size of the list is the number of rows in the tree.
QStringList treeDump(Q3ListView* view)
{
    QStringList out;
    dumpRows(view->firstChild(), 0, out);
    return out;
}

// Direct children only; what stands deeper is checked by calling this on the child.
QStringList childKeys(Q3ListViewItem* row)
{
    QStringList out;
    for (Q3ListViewItem* c = row->firstChild(); c; c = c->nextSibling())
        out << rowKey(c);
    return out;
}

QList<Q3ListViewItem*> topLevel(Q3ListView* view)
{
    QList<Q3ListViewItem*> out;
    for (Q3ListViewItem* row = view->firstChild(); row; row = row->nextSibling())
        out << row;
    return out;
}

// The first row (pre-order) for which pred holds.
Q3ListViewItem* findRow(Q3ListView* view, const std::function<bool(Q3ListViewItem*)>& pred)
{
    // Gives null when nothing matches, so callers check the result before they use it.
    for (Q3ListViewItemIterator it(view); *it; ++it) {
        if (pred(*it))
            return *it;
    }
    return nullptr;
}

Q3ListViewItem* mainMenuBar(Q3ListView* view)
{
    return findRow(view, [](Q3ListViewItem* r) { return r->rtti() == VyUICustomItem::MainMenuBar; });
}

// A tool pane's row and the rows of the tools below it share one class, and a missing menu is what
// tells the pane's row apart. Any other kind of row, and a null pointer, gives false.
bool isToolPaneRow(Q3ListViewItem* r)
{
    auto* t = dynamic_cast<VyUIViewToolMenuItem*>(r);
    return t && !t->menu();
}

// The context menu's entries, or a choice in it, driven from inside its
// event loop.
struct MenuDriver
{
    // Filled while the menu is open, with "-" for a separator; it stays empty when no menu came
    // up.
    QStringList seen;
    QStringList disabled;   // the entries of seen shown disabled
    QString choose;   // empty: dismiss
    // Runs after the entries are read and before the choice is made. It must leave the menu open,
    // since the menu and the picked action are used again afterwards.
    std::function<void()> whileOpen;
    // Call this before the menu is opened: the menu blocks its caller in a nested event loop, and
    // the zero timer fires inside that loop. The callback holds `this`, so the driver has to live
    // until it has run.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            // Without an open popup there is nothing to drive, and `seen` stays empty, which is
            // how a test can tell that no menu appeared.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* pick = nullptr;
            for (QAction* a : menu->actions()) {
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (!a->isSeparator() && !a->isEnabled())
                    disabled << a->text();
                if (!a->isSeparator() && a->text() == choose)
                    pick = a;
            }
            if (whileOpen)
                whileOpen();
            if (pick) {
                // The entry is picked the way a user would, with the highlight and Return, so the
                // menu's own loop ends with that action as its result.
                menu->setActiveAction(pick);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // Also the way out when `choose` names an entry the menu does not have; without it
                // the nested loop would never return.
                menu->close();
            }
        });
    }
};

} // namespace

// The tests share one pattern: install an interface on the window, build a page that fills its
// tree from it, change the tree, apply, and compare dumps of the tree and of the host. The app,
// window and owner are made anew for each test function and data row, so edits written to one host
// cannot leak into the next.
class TestMenusPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void applyWithoutEditsKeepsTheModel_data();
    void applyWithoutEditsKeepsTheModel();
    void repeatedEntriesAndHostFilledMenus();
    void toolPanes();
    void edits_data();
    void edits();
    void newSubmenusGetTheirOwnLabels();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void removeItem();
    void viewToolMenusRebuild();
    void dropFromActionsList();
    void toolPaneDrops_data();
    void toolPaneDrops();
    void oneFailingRowKeepsTheOtherTools();
    void badInput();

private:
    VyInterfaceManagers install(const VyInterfaceManagers& m);
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    // Handed to the functions that build the managers; it is deleted after the window those
    // managers were set on.
    QObject* m_owner = nullptr;
};

// Qt Test calls this before every test function and again for every data row.
void TestMenusPage::init()
{
    const vytest::Host host = vytest::startHost(nullptr);
    m_app = host.app;
    m_window = host.window;
    m_owner = new QObject;
}

void TestMenusPage::cleanup()
{
    // Checked before anything is deleted, so an entry left behind is reported against the test
    // that left it.
    QCOMPARE(VyActionMenuStack.count(), 0);
    // The window goes first because it has been given managers that were built with m_owner; the
    // app goes last, since the window was its interface.
    delete m_window;
    m_window = nullptr;
    delete m_owner;
    m_owner = nullptr;
    delete m_app;
    m_app = nullptr;
}

// Returns its argument so that building and installing fit in one expression. A second call
// replaces the interface on the same window, as toolPanes() does.
VyInterfaceManagers TestMenusPage::install(const VyInterfaceManagers& m)
{
    m.setOn(m_window);
    return m;
}

void TestMenusPage::applyWithoutEditsKeepsTheModel_data()
{
    QTest::addColumn<bool>("useDefault");
    QTest::newRow("default interface") << true;
    QTest::newRow("synthetic interface") << false;
}

// Every menu the user may edit has its row, the main menu bar first and the
// others sorted; applying the untouched tree leaves the whole model as it was.
void TestMenusPage::applyWithoutEditsKeepsTheModel()
{
    QFETCH(bool, useDefault);
    const VyInterfaceManagers m =
        install(useDefault ? vyCreateDefaultInterface(m_owner) : VyInterfaceFixture::build(m_owner));
    // Taken before the page exists, so a change made by merely filling the tree would be caught as
    // well as one made by Apply.
    const QString before = VyInterfaceFixture::dump(m);

    VyMenusFrame page(nullptr, QStringLiteral("MenusTab"));
    QCOMPARE(page.getLabel(), QStringLiteral("Menus"));
    QCOMPARE(page.objectName(), QStringLiteral("MenusTab"));
    Q3ListView* view = page.getListView();

    int expected = 1;   // the main menu bar
    for (QListIterator<VyPane*> it = m.paneMgr->paneListIterator(); it.hasNext();) {
        VyPane* pane = it.next();
        // A tool pane counts even without an options menu of its own, because its row is there to
        // hold the view tools.
        expected += pane->inherits("VyToolPane") || pane->getOptionsMenu() ? 1 : 0;
    }
    expected += m.actionMgr->getNumPersistentMenus();
    const QList<Q3ListViewItem*> rows = topLevel(view);
    QCOMPARE(rows.size(), expected);
    QCOMPARE(rows.first()->rtti(), int(VyUICustomItem::MainMenuBar));
    // Starts at 1 to leave the menu bar out of the ordering; equal labels may follow one another
    // in either order.
    for (int i = 1; i + 1 < rows.size(); ++i)
        QVERIFY2(rows[i]->text(0).localeAwareCompare(rows[i + 1]->text(0)) <= 0, qPrintable(rows[i]->text(0)));
    QCOMPARE(rows.first()->childCount(), m.actionMgr->getMenu()->getNumItems());
    QVERIFY(!page.isModified());

    const QStringList tree = treeDump(view);
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m), before);
    // Reading the host back after Apply has to give the same rows, which also shows that Apply
    // left nothing behind that fills differently.
    page.resetOptions();
    QCOMPARE(treeDump(view), tree);
    QVERIFY(!page.isModified());
}

// One menu level lists an action and a custom action twice: each shows once,
// at its last place; the same action in a submenu shows there too. A menu
// the host fills itself is in the tree, hidden, and survives Apply.
void TestMenusPage::repeatedEntriesAndHostFilledMenus()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    const QString a = VyInterfaceFixture::actionClassName(1);
    const QString b = VyInterfaceFixture::actionClassName(2);
    const QString c = m.actionMgr->getCustomActionName(0);
    // Seven entries go in: a, separator, a, c, c, b and the submenu. Since a repeat keeps its last
    // place, the first a and the first c drop out and five rows remain: separator, a, c, b, Inner.
    auto* dups = new VyActionMenu;
    dups->insertAction(a);
    dups->insertSeparator();
    dups->insertAction(a);
    dups->insertCustomAction(c);
    dups->insertCustomAction(c);
    dups->insertAction(b);
    auto* inner = new VyActionMenu;
    // The same action one level down is no repeat, because each menu level is looked at by itself.
    inner->insertAction(a);
    dups->insertMenu(QStringLiteral("Inner"), inner);
    m.actionMgr->getMenu()->insertMenu(QStringLiteral("Dups"), dups);
    auto* recent = new VyActionMenu(VyActionMenu::RecentFiles);
    m.actionMgr->getMenu()->insertMenu(QStringLiteral("Recent"), recent);
    // A label with a null menu must still give a row, with no children.
    m.actionMgr->getMenu()->insertMenu(QStringLiteral("Empty"), nullptr);

    VyMenusFrame page(nullptr, QString());
    Q3ListView* view = page.getListView();
    Q3ListViewItem* row = findRow(view, [](Q3ListViewItem* r) { return r->text(0) == QLatin1String("Dups"); });
    QVERIFY(row);
    QCOMPARE(childKeys(row), QStringList({QStringLiteral("1102 separator"), QStringLiteral("1103 ") + a,
                                          QStringLiteral("1104 ") + c, QStringLiteral("1103 ") + b,
                                          QStringLiteral("1101 Inner type=0")}));
    // Inner is the fifth child, hence the four steps to the next sibling.
    QCOMPARE(childKeys(row->firstChild()->nextSibling()->nextSibling()->nextSibling()->nextSibling()),
             QStringList(QStringLiteral("1103 ") + a));
    Q3ListViewItem* hidden = findRow(view, [](Q3ListViewItem* r) { return r->text(0) == QLatin1String("Recent"); });
    QVERIFY(hidden);
    QCOMPARE(rowKey(hidden), QStringLiteral("1101 Recent type=1 hidden"));
    Q3ListViewItem* empty = findRow(view, [](Q3ListViewItem* r) { return r->text(0) == QLatin1String("Empty"); });
    QVERIFY(empty);
    QCOMPARE(empty->childCount(), 0);

    // Apply writes the shown tree: the repeats are gone, the host-filled menu stays.
    page.applyChanges();
    VyActionMenu* written = m.actionMgr->getMenu()->findSubMenu(QStringLiteral("Dups"));
    QVERIFY(written);
    // Seven entries less the two repeats.
    QCOMPARE(written->getNumItems(), 5);
    VyActionMenu* recentAfter = m.actionMgr->getMenu()->findSubMenu(QStringLiteral("Recent"));
    QVERIFY(recentAfter);
    // The type has to survive the round trip, or the menu would come back as an ordinary one.
    QCOMPARE(recentAfter->menuType(), int(VyActionMenu::RecentFiles));
    const QStringList tree = treeDump(view);
    // Filling again from what Apply wrote gives the same rows: with the repeats gone there is
    // nothing left to fold.
    page.fillList();
    QCOMPARE(treeDump(view), tree);
}

// Every tool pane has its row; below each stands a row for every view tool
// with an options menu. A tool pane without such tools has an empty row.
void TestMenusPage::toolPanes()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    m.paneMgr->addPane(new VyToolPane(QStringLiteral("MoreTools"), QStringLiteral("More Tools")));
    m.viewportMgr->addTool(new VyViewTool(QStringLiteral("NoMenuTool"), false));
    int withMenu = 0;
    for (int t = 0; t < m.viewportMgr->getNumTools(); ++t)
        withMenu += m.viewportMgr->getTool(t)->getOptionsMenu() ? 1 : 0;
    // Both kinds of tool have to be present, or the child counts below would not show that tools
    // without a menu are left out.
    QVERIFY(withMenu > 0 && withMenu < m.viewportMgr->getNumTools());

    VyMenusFrame page(nullptr, QString());
    int toolPanes = 0;
    for (Q3ListViewItem* row : topLevel(page.getListView())) {
        if (!isToolPaneRow(row))
            continue;
        ++toolPanes;
        // Each tool pane lists the same tools, since they come from the viewport manager and not
        // from the pane.
        QCOMPARE(row->childCount(), withMenu);
        // The cast relies on a tool pane's children all being view tool rows; their non-null menu
        // is what keeps isToolPaneRow() from matching them.
        for (Q3ListViewItem* c = row->firstChild(); c; c = c->nextSibling())
            QVERIFY(static_cast<VyUIViewToolMenuItem*>(c)->menu());
    }
    // The fixture's own tool pane and the one added above.
    QCOMPARE(toolPanes, 2);

    // Only tools without options menus: the tool pane row stands alone.
    const VyInterfaceManagers bare = install(vyCreateInterfaceManagers(m_owner));
    bare.paneMgr->addPane(new VyToolPane(QStringLiteral("Tools"), QStringLiteral("Tools")));
    bare.viewportMgr->addTool(new VyViewTool(QStringLiteral("Plain"), false));
    // The page was built for the previous interface; refilling makes it read the managers that are
    // installed now.
    page.fillList();
    Q3ListViewItem* row = findRow(page.getListView(), isToolPaneRow);
    QVERIFY(row);
    QCOMPARE(row->childCount(), 0);
}

// The kind of row an edit or a context menu starts from, shared by edits() and
// contextMenuEntries(). The tables carry it as int.
enum Target {
    MainBar, PaneMenu, ToolPane, ToolMenu, OpenSubmenu, BarSubmenu, NestedSubmenu, ActionEntry
};
// Where the new row is expected relative to the starting row: none made, ahead of its children, or
// right behind it as a sibling.
enum Place { Nowhere, FirstChild, After };

void TestMenusPage::edits_data()
{
    QTest::addColumn<bool>("submenu");   // else separator
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("place");
    // True where a closed row must be open afterwards so that its new child shows; false makes no
    // claim about the row.
    QTest::addColumn<bool>("opens");

    QTest::newRow("separator, main menu bar") << false << int(MainBar) << int(Nowhere) << false;
    // A top-level menu has no menu around it, so even a closed one takes the new row inside and
    // opens.
    QTest::newRow("separator, closed top-level menu") << false << int(PaneMenu) << int(FirstChild) << true;
    QTest::newRow("separator, tool pane") << false << int(ToolPane) << int(Nowhere) << false;
    QTest::newRow("separator, view tool menu") << false << int(ToolMenu) << int(FirstChild) << true;
    QTest::newRow("separator, open submenu") << false << int(OpenSubmenu) << int(FirstChild) << false;
    // A closed submenu gets the new row behind itself. Here that would be in the main menu bar,
    // which takes no separators, so nothing is made; a new submenu from the same row does land
    // there.
    QTest::newRow("separator, closed submenu in the bar") << false << int(BarSubmenu) << int(Nowhere) << false;
    // The same position rule as for a submenu in the bar, but the surrounding menu is a submenu
    // and accepts the separator.
    QTest::newRow("separator, closed nested submenu") << false << int(NestedSubmenu) << int(After) << false;
    QTest::newRow("separator, action entry") << false << int(ActionEntry) << int(After) << false;
    QTest::newRow("submenu, main menu bar") << true << int(MainBar) << int(FirstChild) << true;
    QTest::newRow("submenu, closed top-level menu") << true << int(PaneMenu) << int(FirstChild) << true;
    QTest::newRow("submenu, tool pane") << true << int(ToolPane) << int(Nowhere) << false;
    QTest::newRow("submenu, open submenu") << true << int(OpenSubmenu) << int(FirstChild) << false;
    QTest::newRow("submenu, closed submenu in the bar") << true << int(BarSubmenu) << int(After) << false;
    QTest::newRow("submenu, closed nested submenu") << true << int(NestedSubmenu) << int(After) << false;
    QTest::newRow("submenu, action entry") << true << int(ActionEntry) << int(After) << false;
}

// Each edit puts exactly one new row where it belongs (or none), and Apply
// writes exactly that: the host read back gives the edited tree.
void TestMenusPage::edits()
{
    QFETCH(bool, submenu);
    QFETCH(int, target);
    QFETCH(int, place);
    QFETCH(bool, opens);
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    // Needed by both outcomes: a refused edit must leave the host equal to this, an accepted one
    // must make it differ.
    const QString hostBefore = VyInterfaceFixture::dump(m);
    VyMenusFrame page(nullptr, QString());
    page.resize(400, 600);
    page.show();
    Q3ListView* view = page.getListView();
    Q3ListViewItem* bar = mainMenuBar(view);
    auto isSubmenu = [](Q3ListViewItem* r) { return r->rtti() == VyUICustomItem::MenuSubmenu; };

    Q3ListViewItem* row = nullptr;
    switch (target) {
    case MainBar: row = bar; break;
    case PaneMenu: row = findRow(view, [](Q3ListViewItem* r) { return dynamic_cast<VyUIPaneOptionsMenuItem*>(r); }); break;
    case ToolPane: row = findRow(view, isToolPaneRow); break;
    case ToolMenu:
        row = findRow(view, [](Q3ListViewItem* r) { return r->parent() && isToolPaneRow(r->parent()); });
        break;
    case OpenSubmenu:
        // Asks for a submenu that has children, so that the check for the new row standing ahead
        // of the old first child means something.
        row = findRow(view, [&](Q3ListViewItem* r) { return isSubmenu(r) && r->firstChild(); });
        break;
    case BarSubmenu:
        row = findRow(view, [&](Q3ListViewItem* r) { return isSubmenu(r) && r->parent() == bar; });
        break;
    case NestedSubmenu:
        row = findRow(view, [&](Q3ListViewItem* r) { return isSubmenu(r) && r->parent() && isSubmenu(r->parent()); });
        break;
    case ActionEntry:
        // The action must stand in a submenu: directly in the menu bar a separator beside it would
        // be refused.
        row = findRow(view, [](Q3ListViewItem* r) { return r->rtti() == VyUICustomItem::MenuAction && r->parent()
                                                           && r->parent()->rtti() == VyUICustomItem::MenuSubmenu; });
        break;
    }
    QVERIFY(row);
    // Opens the ancestors only; whether the row itself is open is set next, because that decides
    // between a place inside a submenu and a place behind it.
    for (Q3ListViewItem* p = row->parent(); p; p = p->parent())
        p->setOpen(true);
    row->setOpen(target == OpenSubmenu);
    // The slots called below take no arguments, so the current row is what tells them where to
    // work.
    view->setCurrentItem(row);
    const QStringList treeBefore = treeDump(view);
    const int childrenBefore = row->childCount();
    // Remembered before the edit to show afterwards that the new row went ahead of it; null for a
    // row without children.
    Q3ListViewItem* const oldFirst = row->firstChild();

    // The slot is called by name through the meta-object; the result is false if no such slot
    // exists, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(&page, submenu ? "createSubmenu" : "createSeparator"));

    const QString newKey = submenu ? QStringLiteral("1101 New Menu type=0") : QStringLiteral("1102 separator");
    const QStringList treeAfter = treeDump(view);
    if (place == Nowhere) {
        QCOMPARE(treeAfter, treeBefore);
        // Apply still runs after a refused edit, to show that nothing was queued up for the host
        // unseen.
        page.applyChanges();
        QCOMPARE(VyInterfaceFixture::dump(m), hostBefore);
        return;
    }
    // One line more in the whole dump: the new row was not added a second time elsewhere in the
    // tree.
    QCOMPARE(treeAfter.size(), treeBefore.size() + 1);
    Q3ListViewItem* made = place == FirstChild ? row->firstChild() : row->nextSibling();
    QVERIFY(made);
    QCOMPARE(rowKey(made), newKey);
    if (place == FirstChild) {
        QCOMPARE(row->childCount(), childrenBefore + 1);
        // In a row that was empty both sides are null.
        QCOMPARE(made->nextSibling(), oldFirst);
    } else {
        QCOMPARE(made->parent(), row->parent());
    }
    if (opens)
        QVERIFY(row->isOpen());

    page.applyChanges();
    QVERIFY(VyInterfaceFixture::dump(m) != hostBefore);
    // Refilling replaces the rows, so `row`, `made` and `bar` must not be used past this point.
    page.fillList();
    QCOMPARE(treeDump(view), treeAfter);
}

// The host finds a menu's submenus by label: two submenus made in one menu
// and left with their first label get labels of their own, and Apply writes
// both.
void TestMenusPage::newSubmenusGetTheirOwnLabels()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyMenusFrame page(nullptr, QString());
    page.resize(400, 600);
    page.show();
    page.activateWindow();
    // The rename editor is found through the focus widget below, which is null unless the page's
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    Q3ListView* view = page.getListView();
    Q3ListViewItem* bar = mainMenuBar(view);
    for (int i = 0; i < 2; ++i) {
        // The bar is made current again on each pass; otherwise the second submenu would be placed
        // relative to whatever row the first pass left current.
        view->setCurrentItem(bar);
        QVERIFY(QMetaObject::invokeMethod(&page, "createSubmenu"));
        // Creating a submenu starts renaming it in place, so the widget with the focus is the line
        // edit of the new row.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // Escape gives up the rename and leaves the label the page chose.
        QTest::keyClick(editor, Qt::Key_Escape);
        // Waits for the editor to be gone, so the next pass does not find a rename still running.
        QTRY_VERIFY(!view->isRenaming());
    }
    // New rows go to the front: the first pass makes "New Menu", and the second puts "New Menu 2"
    // ahead of it.
    QCOMPARE(bar->firstChild()->text(0), QStringLiteral("New Menu 2"));
    QCOMPARE(bar->firstChild()->nextSibling()->text(0), QStringLiteral("New Menu"));
    page.applyChanges();
    QCOMPARE(m.actionMgr->getMenu()->getItem(0)->getLabel(), QStringLiteral("New Menu 2"));
    QCOMPARE(m.actionMgr->getMenu()->getItem(1)->getLabel(), QStringLiteral("New Menu"));
}

void TestMenusPage::contextMenuEntries_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("disabled");
    // `line` is the mark MenuDriver records for a separator between entries.
    const QString ren = QStringLiteral("Rename Item..."), rem = QStringLiteral("Remove Item"),
                  sub = QStringLiteral("Add Submenu..."), sep = QStringLiteral("Add Separator"), line = "-";
    // The bar's menu leaves out "Add Separator" altogether, in line with edits(), where a
    // separator is refused there.
    QTest::newRow("main menu bar") << int(MainBar) << QStringList{sub} << QStringList();
    QTest::newRow("top-level menu") << int(PaneMenu) << QStringList{sub, line, sep} << QStringList();
    QTest::newRow("view tool menu") << int(ToolMenu) << QStringList{sub, line, sep} << QStringList();
    // Of the rows in this table, the submenu alone can be renamed; an action entry can be removed
    // but not renamed.
    QTest::newRow("submenu") << int(BarSubmenu) << QStringList{ren, line, rem, line, sub, line, sep} << QStringList();
    QTest::newRow("action entry") << int(ActionEntry) << QStringList{rem, line, sub, line, sep} << QStringList();
    // A tool pane's row stands for no menu: nothing can be added there.
    QTest::newRow("tool pane") << int(ToolPane) << QStringList{sub, line, sep} << QStringList{sub, sep};
}

// What the context menu offers per row, and that dismissing it changes nothing.
void TestMenusPage::contextMenuEntries()
{
    QFETCH(int, target);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, disabled);
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    const QString hostBefore = VyInterfaceFixture::dump(m);
    VyMenusFrame page(nullptr, QString());
    Q3ListView* view = page.getListView();
    Q3ListViewItem* bar = mainMenuBar(view);
    Q3ListViewItem* row = nullptr;
    switch (target) {
    case MainBar: row = bar; break;
    case ToolPane: row = findRow(view, isToolPaneRow); break;
    case PaneMenu: row = findRow(view, [](Q3ListViewItem* r) { return dynamic_cast<VyUIPaneOptionsMenuItem*>(r); }); break;
    case ToolMenu: row = findRow(view, [](Q3ListViewItem* r) { return r->parent() && isToolPaneRow(r->parent()); }); break;
    // Counts on the fixture's first menu bar entry being a submenu.
    case BarSubmenu: row = bar->firstChild(); break;
    default: row = findRow(view, [](Q3ListViewItem* r) { return r->rtti() == VyUICustomItem::MenuAction; }); break;
    }
    QVERIFY(row);
    view->setCurrentItem(row);
    const QStringList tree = treeDump(view);

    MenuDriver driver;
    // Has to come before the signal, which does not return until the menu has closed; by the next
    // line `seen` is complete.
    driver.arm();
    emit view->contextMenuRequested(row, QPoint(10, 10), 0);
    QCOMPARE(driver.seen, entries);
    QCOMPARE(driver.disabled, disabled);
    QCOMPARE(treeDump(view), tree);

    // Without a row there is no menu at all.
    MenuDriver none;
    none.arm();
    emit view->contextMenuRequested(nullptr, QPoint(10, 10), 0);
    // No menu loop ran this time, so the pending timer still has to fire. Without the wait `seen`
    // would be empty whether or not a menu had opened, and the timer would outlive `none`.
    QTest::qWait(1);
    QVERIFY(none.seen.isEmpty());
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m), hostBefore);
}

// "Remove Item" deletes the row with everything below it, and Apply drops
// them from the host.
void TestMenusPage::removeItem()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyMenusFrame page(nullptr, QString());
    Q3ListView* view = page.getListView();
    Q3ListViewItem* bar = mainMenuBar(view);
    // Picks a submenu with children, so the removal has to take more than a single row.
    Q3ListViewItem* sub = findRow(view, [bar](Q3ListViewItem* r) {
        return r->rtti() == VyUICustomItem::MenuSubmenu && r->parent() == bar && r->firstChild();
    });
    QVERIFY(sub);
    // Copied now because the row is deleted before the label is looked up in the host.
    const QString label = sub->text(0);
    const int barRows = bar->childCount();
    const int rows = treeDump(view).size();
    // Counts the submenu itself plus everything deeper. The iterator goes in pre-order, so the
    // first row that is not deeper ends the subtree: a submenu with three plain entries gives 4.
    int below = 0;
    for (Q3ListViewItemIterator it(sub); *it && (*it == sub || (*it)->depth() > sub->depth()); ++it)
        ++below;

    MenuDriver driver;
    driver.choose = QStringLiteral("Remove Item");
    driver.arm();
    emit view->contextMenuRequested(sub, QPoint(10, 10), 0);
    QCOMPARE(bar->childCount(), barRows - 1);
    QCOMPARE(treeDump(view).size(), rows - below);

    page.applyChanges();
    QCOMPARE(m.actionMgr->getMenu()->getNumItems(), barRows - 1);
    // Looked up by label as well as counted, so that removing some other entry would not pass.
    QVERIFY(!m.actionMgr->getMenu()->findSubMenu(label));

    // A refill while the menu runs deletes the row: the choice is dropped.
    Q3ListViewItem* entry = findRow(view, [](Q3ListViewItem* r) { return r->rtti() == VyUICustomItem::MenuAction; });
    QVERIFY(entry);
    const QStringList tree = treeDump(view);
    MenuDriver refill;
    refill.choose = QStringLiteral("Remove Item");
    // After this refill the row the menu was opened for no longer exists, though the menu still
    // offers its entries.
    refill.whileOpen = [&page] { page.fillList(); };
    refill.arm();
    emit view->contextMenuRequested(entry, QPoint(10, 10), 0);
    // Shows that the menu did open and the entry was there to be chosen, so the unchanged tree
    // below comes from dropping the choice.
    QCOMPARE(refill.seen.first(), QStringLiteral("Remove Item"));
    QCOMPARE(treeDump(view), tree);
}

// Apply tells the active view tool's menu views to rebuild, once per tool pane.
void TestMenusPage::viewToolMenusRebuild()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyViewTool* tool = m.viewportMgr->getActiveTool();
    QVERIFY(tool);
    VyMenusFrame page(nullptr, QString());
    // Set up after the page is built, so signals sent while filling would not be counted.
    QSignalSpy rebuilt(tool, &VyViewTool::rebuildMenu);
    page.applyChanges();
    // The fixture has a single tool pane, hence one signal.
    QCOMPARE(rebuilt.count(), 1);
}

// An action dragged from the actions list onto a submenu becomes its first
// entry, and Apply writes it there.
void TestMenusPage::dropFromActionsList()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyMenusFrame page(nullptr, QString());
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Q3ListView* view = page.getListView();
    Q3ListViewItem* bar = mainMenuBar(view);
    // The submenu needs its parent open to have a rectangle on screen that can be dropped on.
    bar->setOpen(true);
    Q3ListViewItem* sub = bar->firstChild();
    QVERIFY(sub && sub->rtti() == VyUICustomItem::MenuSubmenu);
    view->ensureItemVisible(sub);
    const QString name = VyInterfaceFixture::actionClassName(3);

    QMimeData mime;
    // The mime type marks the data as coming from the actions list, so no such list has to be
    // built here; the payload is "0" directly followed by the class name.
    mime.setData(QString::fromLatin1(VyUIActionItemDrag::mimeType()), ("0" + name).toLatin1());
    const QRect r = view->itemRect(sub);
    // The item's rectangle is in viewport coordinates while the events go to the view itself, so
    // the point is mapped to the parent.
    const QPoint pos = view->viewport()->mapToParent(r.center());
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The events follow the order of a real drag: enter, move, drop. The move being accepted is
    // checked on its own, so a refused target can be told from a drop that goes wrong.
    QApplication::sendEvent(view, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    QVERIFY(sub->firstChild());
    QCOMPARE(rowKey(sub->firstChild()), QStringLiteral("1103 ") + name);

    page.applyChanges();
    // The submenu was the bar's first child, so it is item 0 of the host's main menu.
    VyActionMenu* written = m.actionMgr->getMenu()->getItem(0)->getSubMenu();
    QVERIFY(written);
    QCOMPARE(written->getItem(0)->type(), int(VyActionMenuItem::Action));
    QCOMPARE(written->getItem(0)->getAction(), name);
}

// The tool pane of the fixture with every row kind: Tool 1's menu gets a
// separator and a submenu with one entry besides its actions and its custom
// action. Returns the page's row for each kind, by the names of the table.
static QHash<QString, Q3ListViewItem*> toolPaneRows(Q3ListView* view)
{
    QHash<QString, Q3ListViewItem*> rows;
    Q3ListViewItem* pane = findRow(view, isToolPaneRow);
    rows.insert(QStringLiteral("tool pane"), pane);
    // Without a tool pane the loop is skipped and the hash holds a null row, which the caller's
    // check reports.
    for (Q3ListViewItem* tool = pane ? pane->firstChild() : nullptr; tool; tool = tool->nextSibling()) {
        // Every tool is opened, including those not recorded, so that the rows inside have a
        // position to drop on.
        tool->setOpen(true);
        if (!tool->text(0).startsWith(QLatin1String("Tool 1")))
            continue;
        rows.insert(QStringLiteral("tool"), tool);
        for (Q3ListViewItem* e = tool->firstChild(); e; e = e->nextSibling()) {
            const int type = e->rtti();
            if (type == VyUICustomItem::MenuSubmenu) {
                e->setOpen(true);
                rows.insert(QStringLiteral("submenu"), e);
                rows.insert(QStringLiteral("entry in submenu"), e->firstChild());
            } else if (type == VyUICustomItem::MenuSeparator) {
                rows.insert(QStringLiteral("separator"), e);
            } else if (type == VyUICustomItem::MenuCustomAction) {
                rows.insert(QStringLiteral("custom action"), e);
            } else if (type == VyUICustomItem::MenuAction && !rows.contains(QStringLiteral("action"))) {
                rows.insert(QStringLiteral("action"), e);
            }
        }
    }
    return rows;
}

// An entry dropped on each row kind of a tool pane, moved from a pane's
// options menu or new from the actions list: it lands where the drop rules
// put it inside the tool's menu, or the drop is refused; Apply writes what
// the page shows, for every tool.
void TestMenusPage::toolPaneDrops_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("moved");   // an existing entry, else a new one
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("lands");   // "refused", "first in X", "before", "after"
    // One line per target with the outcome for a moved entry (upper, lower half) and for a new one
    // (upper, lower half). The submenu is where they differ: on its upper half a moved entry goes
    // before it, while a new one goes inside.
    const struct { const char* target; const char* upper; const char* lower; const char* newUpper; const char* newLower; } rows[] = {
        {"tool pane", "refused", "refused", "refused", "refused"},
        {"tool", "first in tool", "first in tool", "first in tool", "first in tool"},
        {"submenu", "before", "first in submenu", "first in submenu", "first in submenu"},
        {"entry in submenu", "before", "after", "before", "after"},
        {"separator", "before", "after", "before", "after"},
        {"action", "before", "after", "before", "after"},
        {"custom action", "before", "after", "before", "after"},
    };
    // Seven targets with four drops each make 28 cases, named like "submenu, moved, upper half".
    for (const auto& r : rows) {
        const QString t = QLatin1String(r.target);
        QTest::newRow(qPrintable(t + ", moved, upper half")) << t << true << true << QString::fromLatin1(r.upper);
        QTest::newRow(qPrintable(t + ", moved, lower half")) << t << true << false << QString::fromLatin1(r.lower);
        QTest::newRow(qPrintable(t + ", new, upper half")) << t << false << true << QString::fromLatin1(r.newUpper);
        QTest::newRow(qPrintable(t + ", new, lower half")) << t << false << false << QString::fromLatin1(r.newLower);
    }
}

void TestMenusPage::toolPaneDrops()
{
    QFETCH(QString, target);
    QFETCH(bool, moved);
    QFETCH(bool, upper);
    QFETCH(QString, lands);
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyActionMenu* toolMenu = m.viewportMgr->getTool(1)->getOptionsMenu();
    // The order of the two inserts matters: index 4 for the submenu is counted with this separator
    // already in place at 2.
    toolMenu->insertSeparator(2);
    auto* sub = new VyActionMenu(VyActionMenu::Normal);
    sub->insertAction(VyInterfaceFixture::actionClassName(12), -1);
    toolMenu->insertMenu(QStringLiteral("Tool Sub"), sub, 4);

    VyMenusFrame page(nullptr, QString());
    page.resize(400, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Q3ListView* view = page.getListView();
    const QHash<QString, Q3ListViewItem*> rows = toolPaneRows(view);
    Q3ListViewItem* onto = rows.value(target);
    QVERIFY2(onto, qPrintable(target));

    // The moved entry: the first action of Pane A's options menu.
    Q3ListViewItem* paneA = findRow(view, [](Q3ListViewItem* r) { return r->text(0).startsWith(QLatin1String("Pane A")); });
    auto* entry = paneA ? dynamic_cast<VyUIDraggableItem*>(paneA->firstChild()) : nullptr;
    QVERIFY(entry);
    // A new entry is found again by this name below, so no row under the tool pane may carry it
    // beforehand.
    const QString newName = VyInterfaceFixture::actionClassName(0);
    // Both payloads live on the stack and are passed by pointer, so they have to stay in scope
    // until the drop has been handled.
    VyUIMenuItemDrag movedDrag(entry, view);
    QMimeData newDrag;
    newDrag.setData(QString::fromLatin1(VyUIActionItemDrag::mimeType()), ("0" + newName).toLatin1());
    const QMimeData* mime = moved ? static_cast<const QMimeData*>(&movedDrag) : &newDrag;

    const QStringList before = treeDump(view);
    // A row scrolled out of view has no valid rectangle, which the check below would report.
    view->ensureItemVisible(onto);
    const QRect r = view->itemRect(onto);
    QVERIFY(r.isValid());
    // One pixel inside the edge puts the point clearly in one half: for a row from 100 to 119 that
    // is 101 or 118.
    sendDragAndDrop(view, view->viewport()->mapToParent(QPoint(r.center().x(), upper ? r.top() + 1 : r.bottom() - 1)),
                    mime);

    // A moved entry keeps its row object, so the pointer taken before the drop still identifies
    // it; a new one has to be searched for.
    Q3ListViewItem* landed = moved ? static_cast<Q3ListViewItem*>(entry)
        : findRow(view, [&newName, &rows](Q3ListViewItem* row) {
              auto* a = dynamic_cast<VyUIMenuActionItem*>(row);
              Q3ListViewItem* top = row;
              // Climbs to the top-level row because the same action may also stand in menus
              // outside the tool pane, and those must not count.
              while (top->parent())
                  top = top->parent();
              return a && a->actionClassName() == newName && top == rows.value(QStringLiteral("tool pane"));
          });
    if (lands == QLatin1String("refused")) {
        // For a moved entry this also means that it still stands in its old place.
        QCOMPARE(treeDump(view), before);
    } else if (lands.startsWith(QLatin1String("first in "))) {
        QVERIFY(landed);
        // "first in " is nine characters long, and the rest is a key of `rows`: "first in submenu"
        // names the row stored under "submenu".
        QCOMPARE(landed->parent(), rows.value(lands.mid(9)));
        QCOMPARE(landed->parent()->firstChild(), landed);
    } else {
        QVERIFY(landed);
        QCOMPARE(landed->parent(), onto->parent());
        if (lands == QLatin1String("before"))
            QCOMPARE(landed->nextSibling(), onto);
        else
            QCOMPARE(onto->nextSibling(), landed);
    }
    // Whatever landed stands in a tool's menu, never beside a tool.
    if (landed && landed->parent())
        QVERIFY(!isToolPaneRow(landed->parent()));

    // Apply writes what the page shows: a page filled afresh from the host
    // shows the same rows, for every menu and every tool.
    page.applyChanges();
    // This page knows nothing of the drop and reads the host alone, so equal dumps mean that Apply
    // wrote all that the first page shows.
    VyMenusFrame reread(nullptr, QString());
    QCOMPARE(treeDump(reread.getListView()), treeDump(view));
}

// A row that stands in no menu below a tool pane's row fails on Apply; the
// tools' menus are written all the same.
void TestMenusPage::oneFailingRowKeepsTheOtherTools()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyMenusFrame page(nullptr, QString());
    Q3ListView* view = page.getListView();
    Q3ListViewItem* pane = findRow(view, isToolPaneRow);
    QVERIFY(pane && pane->childCount() == 3);
    // Each tool loses its first entry; a stray separator stands first.
    for (Q3ListViewItem* tool = pane->firstChild(); tool; tool = tool->nextSibling())
        delete tool->firstChild();
    // The pane's row takes the separator as its first child, so Apply meets the failing row before
    // any tool. If the failure ended the walk, none of the tools would be written.
    new VyUIMenuSeparatorItem(pane, false);
    QCOMPARE(pane->firstChild()->rtti(), int(VyUICustomItem::MenuSeparator));

    // Has to be announced before Apply. Qt Test also fails the test if the warning never comes, so
    // this checks that the failure is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown error occurred while building menu"));
    page.applyChanges();
    for (int t = 0; t < 3; ++t) {
        VyActionMenu* menu = m.viewportMgr->getTool(t)->getOptionsMenu();
        QCOMPARE(menu->getNumItems(), 5);   // five entries, less the one removed
        // With its first entry deleted, each tool now starts with what was its second action:
        // class 6 for tool 0, 7 for tool 1 and 8 for tool 2.
        QCOMPARE(menu->getItem(0)->getAction(), VyInterfaceFixture::actionClassName(5 + t + 1));
    }
}

// Missing managers, null menus and an empty list.
void TestMenusPage::badInput()
{
    const VyInterfaceManagers m = install(VyInterfaceFixture::build(m_owner));
    VyMenusFrame page(nullptr, QString());
    Q3ListView* view = page.getListView();
    const QStringList tree = treeDump(view);

    // No action manager, then no main window: the list stays as it is.
    m_window->setActionMgr(nullptr);
    page.fillList();
    page.resetOptions();
    QCOMPARE(treeDump(view), tree);
    // Each missing piece is put back before the next is taken away, so the cases are tested one at
    // a time.
    m_window->setActionMgr(m.actionMgr);
    m_app->setInterface(nullptr);
    page.fillList();
    QCOMPARE(treeDump(view), tree);
    m_app->setInterface(m_window);

    // Null menus or parents add nothing.
    page.addMenuItems(nullptr, view->firstChild());
    page.addMenuItems(m.actionMgr->getMenu(), nullptr);
    // A menu without a parent row, and a row without a menu, must both leave the tree alone.
    QCOMPARE(treeDump(view), tree);

    // Without pane and viewport managers: the persistent menus and the bar.
    m_window->setPaneMgr(nullptr);
    m_window->setViewportMgr(nullptr);
    page.fillList();
    // The persistent menus plus one for the menu bar; the rows for panes and tools are gone with
    // their managers.
    QCOMPARE(topLevel(view).size(), m.actionMgr->getNumPersistentMenus() + 1);
    // Both managers are back before the last case, so that Apply has somewhere to write and an
    // unchanged host means that it chose not to.
    m_window->setPaneMgr(m.paneMgr);
    m_window->setViewportMgr(m.viewportMgr);

    // An empty list writes nothing.
    const QString host = VyInterfaceFixture::dump(m);
    // No rows must not be taken to mean that every menu is empty, or Apply would wipe the host's
    // menus.
    view->clear();
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m), host);
}

QTEST_MAIN(TestMenusPage)
#include "tst_menuspage.moc"
