// The customize dialog's tree rows: type ids, the pre-order walk, the block
// stack, and the write-back of whole pages to the host model.

#include "vytestsupport.h"
#include "vyblockstack.h"
#include "vycustomactionitem.h"
#include "vycustomactivityitem.h"
#include "vycustomitem.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vymemory.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include "vyhostilefiles.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <iterator>

namespace {

// Views as the pages set them up: no sorting, so rows keep the host's order.
struct PageView : Q3ListView
{
    PageView(QWidget* parent = nullptr) : Q3ListView(parent)
    {
        addColumn(QStringLiteral("Item"));
        addColumn(QStringLiteral("Value"));
        // A column of -1 turns sorting off. A new row then goes in front of its siblings, so
        // adding C, B, A shows A, B, C. That is why most fill loops below run from the last entry
        // to the first.
        setSorting(-1);
    }
};

// --- Filling the four list pages from the host, as the pages do. ---------

Q3ListViewItem* group(Q3ListView& view, const QString& name)
{
    // Only top-level rows are compared, and the text must match exactly.
    for (Q3ListViewItem* i = view.firstChild(); i; i = i->nextSibling()) {
        if (i->text(0) == name)
            return i;
    }
    // The new group becomes the first row of the view, which owns it.
    return new VyUIActionGroupItem(&view, name);
}

// Host actions come first, then the custom ones. Both loops count down, so within a group the rows
// end up in the host's order.
void fillActions(Q3ListView& view, VyActionMgr* am)
{
    view.clear();
    for (int i = am->getNumActions() - 1; i >= 0; --i) {
        VyAction* action = am->getAction(i);
        // An action without text gets no row, and Apply works from the rows, so such an action is
        // left alone.
        if (action->text().isEmpty())
            continue;
        const QString name = action->getGroupName();
        if (name.isEmpty())
            new VyUIActionItem(action, &view);
        else
            new VyUIActionItem(action, group(view, name));
    }
    // This row exists even when the host has no custom actions. It is made after all the others
    // and so heads the page, unless an action's group of the same name was there already.
    Q3ListViewItem* custom = group(view, QStringLiteral("Custom"));
    for (int i = am->getNumCustomActions() - 1; i >= 0; --i)
        new VyUICustomActionItem(am->getCustomActionName(i), custom);
}

// Copies one host menu into rows under parent and calls itself for each submenu. Entries are read
// from the back because each new row goes first.
void addMenuItems(VyActionMenu* menu, Q3ListViewItem* parent)
{
    // These lists belong to one menu level: the same action may stand in a menu and again in its
    // submenu. Within a level the last occurrence wins, since the walk starts at the back: X, Y, X
    // gives the rows Y, X.
    QStringList actions, customs;
    QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
    it.toBack();
    while (it.hasPrevious()) {
        const VyActionMenuItem* entry = it.previous();
        switch (entry->type()) {
        // Separators may repeat, so they skip the duplicate check.
        case VyActionMenuItem::Separator:
            new VyUIMenuSeparatorItem(parent, entry->getDefault());
            break;
        case VyActionMenuItem::Action:
            if (!actions.contains(entry->getAction())) {
                actions.append(entry->getAction());
                new VyUIMenuActionItem(entry->getAction(), parent, entry->getDefault());
            }
            break;
        case VyActionMenuItem::CustomAction:
            if (!customs.contains(entry->getAction())) {
                customs.append(entry->getAction());
                new VyUIMenuCustomActionItem(entry->getAction(), parent);
            }
            break;
        case VyActionMenuItem::SubMenu: {
            auto* sub = new VyUIMenuSubmenuItem(entry->getLabel(), parent, entry->getDefault());
            // An entry without a host menu keeps its row, just without children.
            if (VyActionMenu* subMenu = entry->getSubMenu()) {
                addMenuItems(subMenu, sub);
                sub->setMenuType(subMenu->menuType());
                // A nonzero type marks a special menu. Its row is hidden but not removed, so Apply
                // still finds it in the tree and can write the menu back.
                if (subMenu->menuType() != 0)
                    sub->setVisible(false);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Works in two steps: first it makes a row for each container and notes which host menu belongs to
// it, then it fills the noted rows. The main menu bar comes last and is therefore the top row.
void fillMenus(Q3ListView& view, const VyInterfaceManagers& m)
{
    view.clear();
    QList<QPair<VyActionMenu*, Q3ListViewItem*>> pairs;
    QListIterator<VyPane*> panes = m.paneMgr->paneListIterator();
    panes.toBack();
    while (panes.hasPrevious()) {
        VyPane* pane = panes.previous();
        // The class is tested by name through the meta-object. A tool pane becomes a parent row
        // with one child for each tool that has a menu; a pane of another kind gets a single row
        // for its own options menu, or none if it has no such menu.
        if (pane->inherits("VyToolPane")) {
            auto* paneRow = new VyUIViewToolMenuItem(&view, pane);
            // This loop counts up, so the tool rows stand in reverse: with menus on tools 0, 1 and
            // 2 the order shown is 2, 1, 0.
            for (int t = 0; t < m.viewportMgr->getNumTools(); ++t) {
                VyViewTool* tool = m.viewportMgr->getTool(t);
                if (VyActionMenu* menu = tool->getOptionsMenu())
                    pairs.append({menu, new VyUIViewToolMenuItem(paneRow, pane, tool->getName(), menu)});
            }
        } else if (VyActionMenu* menu = pane->getOptionsMenu()) {
            pairs.append({menu, new VyUIPaneOptionsMenuItem(&view, pane)});
        }
    }
    // Counting up here too puts the persistent menus in reverse order, above the pane rows made
    // earlier.
    for (int i = 0; i < m.actionMgr->getNumPersistentMenus(); ++i) {
        VyPersistentMenu* menu = m.actionMgr->getPersistentMenu(i);
        pairs.append({menu->getActionMenu(), new VyUIPersistentMenuItem(&view, menu)});
    }
    for (const auto& pair : pairs)
        addMenuItems(pair.first, pair.second);
    addMenuItems(m.actionMgr->getMenu(), new VyUIMainMenuBarItem(&view));
}

// Rebuilds the page with one row for each toolbar and its entries below it, both read from the
// back to keep the host's order.
void fillToolbars(Q3ListView& view, VyPaneMgr* pm)
{
    view.clear();
    for (int i = pm->getNumToolBars() - 1; i >= 0; --i) {
        VyToolBar* bar = pm->getToolBar(i);
        auto* row = new VyUIToolbarItem(&view, bar->windowTitle());
        // One list of names already used for each of the three kinds that may not repeat: action,
        // custom action and custom widget. The lists start empty for each toolbar.
        QStringList seen[3];
        QListIterator<VyToolBarItem*> it = bar->itemListIterator();
        it.toBack();
        while (it.hasPrevious()) {
            const VyToolBarItem* entry = it.previous();
            const int type = entry->type();
            // A custom widget is known by its script, the other named entries by their action.
            const QString name = type == VyToolBarItem::CustomWidget ? entry->getUIScript() : entry->getAction();
            // The range check guards the index: type - 1 must land in 0 to 2, which needs Action
            // to be at least 1 and CustomWidget at most 3. Separators and spacers pass by
            // unchecked and may repeat.
            if (type >= VyToolBarItem::Action && type <= VyToolBarItem::CustomWidget) {
                // The row from further back is already there, so of two equal entries the later
                // one is kept.
                if (seen[type - 1].contains(name))
                    continue;
                seen[type - 1].append(name);
            }
            switch (type) {
            case VyToolBarItem::Separator: new VyUIToolbarSeparatorItem(row); break;
            case VyToolBarItem::Action: new VyUIToolbarActionItem(name, row); break;
            case VyToolBarItem::CustomAction: new VyUIToolbarCustomActionItem(name, row); break;
            case VyToolBarItem::CustomWidget: new VyUIToolbarCustomWidgetItem(name, row); break;
            case VyToolBarItem::ViewportAlignmentSpacer: new VyUIToolbarViewportAlignmentSpacerItem(row); break;
            case VyToolBarItem::ViewportCenterAlignSpacer: new VyUIToolbarViewportCenterAlignSpacerItem(row); break;
            default: break;
            }
        }
    }
}

void fillActivities(Q3ListView& view, VyPaneMgr* pm)
{
    view.clear();
    // Each row keeps a counted reference to its layout, on which Pages::apply() relies when it
    // empties the pane manager.
    for (int i = pm->getNumActivityLayouts() - 1; i >= 0; --i)
        new VyUIActivityItem(pm->getActivityLayout(i), &view);
}

// The four list pages of one dialog, filled from the host and applied in the
// dialog's order.
struct Pages
{
    // The views have no parent widget. They are destroyed with this object and take their rows
    // with them.
    PageView actions, menus, toolbars, activities;
    // Not a row but a plain setting, read from the host by fill() and written back at the end of
    // apply().
    bool activityBar = false;

    // Each of the four helpers clears its view first, so a second fill replaces the rows and does
    // not add to them.
    void fill(const VyInterfaceManagers& m)
    {
        fillActions(actions, m.actionMgr);
        fillMenus(menus, m);
        fillToolbars(toolbars, m.paneMgr);
        fillActivities(activities, m.paneMgr);
        activityBar = m.paneMgr->isActivityBarEnabled();
    }

    // The order matters: the host's toolbars and layouts must be gone before their rows are
    // applied, and the actions go before the menus and toolbars that name them.
    void apply(const VyInterfaceManagers& m)
    {
        // A custom action's row creates its action again when the host has lost it. Doing that
        // first means later pages find it.
        VyUICustomItem::applyTree(&actions);
        VyUICustomItem::applyTree(&menus);
        // A toolbar row writes to the toolbar of its name and makes it if needed. Without this
        // removal a toolbar whose row was deleted or renamed would stay in the host.
        m.paneMgr->removeAllToolBars();
        VyUICustomItem::applyTree(&toolbars);
        // The manager lets go of its layouts here. They survive because the activity rows still
        // hold references, and each row then adds its layout again.
        m.paneMgr->removeAllActivityLayouts();
        VyUICustomItem::applyTree(&activities);
        m.paneMgr->enableActivityBar(activityBar);
    }
};

// --- Finding rows. -------------------------------------------------------

Q3ListViewItem* findRow(Q3ListView& view, const std::function<bool(Q3ListViewItem*)>& match)
{
    // The iterator goes through the whole tree, children included, and each row before its
    // children. With several matches the topmost one is returned.
    for (Q3ListViewItemIterator it(&view); *it; ++it) {
        if (match(*it))
            return *it;
    }
    return nullptr;
}

// Gives null when no row has this text. The tests use the result unchecked, so the texts they pass
// must exist in the view.
Q3ListViewItem* rowByText(Q3ListView& view, const QString& text)
{
    return findRow(view, [&](Q3ListViewItem* i) { return i->text(0) == text; });
}

// The rows of a view as "a(b,c),d" by column-0 text.
QString shape(Q3ListViewItem* first)
{
    QStringList parts;
    // Takes the given row and its later siblings, and calls itself for children. A childless row
    // gets no brackets, so an empty submenu B reads "B" and not "B()". A null first row gives an
    // empty string.
    for (Q3ListViewItem* i = first; i; i = i->nextSibling())
        parts << (i->firstChild() ? i->text(0) + "(" + shape(i->firstChild()) + ")" : i->text(0));
    return parts.join(',');
}

// A dump with every line trimmed, so expectations need no indentation.
QString trimmedDump(const VyInterfaceManagers& m)
{
    // Only the ends of lines are trimmed. The line breaks stay, so an expected text may span
    // several lines joined by "\n".
    QStringList lines = VyInterfaceFixture::dump(m, false).split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

// The text is escaped because the messages contain brackets, which a pattern would read as groups.
// Only the end is anchored, so the message may carry a prefix.
QRegularExpression warning(const QString& text)
{
    return QRegularExpression(QRegularExpression::escape(text) + "$");
}

// A row that records its visit, to watch the walk.
struct ProbeItem : VyUICustomItem
{
    ProbeItem(Q3ListView* view, const QString& name, QStringList* log) : VyUICustomItem(view), log(log)
    {
        setText(0, name);
    }
    ProbeItem(Q3ListViewItem* parent, const QString& name, QStringList* log) : VyUICustomItem(parent), log(log)
    {
        setText(0, name);
    }
    // Logging before going on makes the log show pre-order. A row's own apply() has to hand the
    // walk on: first to its children, then to its next sibling.
    void apply() override
    {
        // The log is optional; a null pointer gives a row that walks on silently.
        if (log)
            log->append(text(0));
        applyChildren();
        applyNext();
    }
    // Not owned. The list must live as long as a walk may still reach the row.
    QStringList* log;
};

// The top-level window as the customize dialog shows it to the rows.
class FakeDialog : public QWidget, public VyCustomActionGroupSource
{
    Q_OBJECT
    Q_INTERFACES(VyCustomActionGroupSource)
public:
    // Both views are children of this widget, which makes it the top-level window their rows find.
    // They are also members, destroyed before the QWidget base, so the base does not delete them
    // again.
    PageView actions{this};
    PageView menus{this};
    // The first call creates the group, later ones return the same row.
    Q3ListViewItem* customActionGroup() override { return group(actions, QStringLiteral("Custom")); }
};

} // namespace

// Each test runs on a host of its own: init() starts it and cleanup() takes it down, also between
// the rows of a data table. A test then usually builds managers with useFixture(), makes rows and
// applies them.
class TestCustomItems : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typeIds_data();
    void typeIds();
    void walkIsPreOrder();
    void longListsDoNotNest();
    void blockStack();
    void blockStackOutOfMemory();

    void applyWithoutEditsKeepsModel_data();
    void applyWithoutEditsKeepsModel();
    void applyWritesExactlyTheEdits_data();
    void applyWritesExactlyTheEdits();
    void emptyAndDuplicateContainers();
    void failuresAreReportedAndTheWalkGoesOn_data();
    void failuresAreReportedAndTheWalkGoesOn();
    void nestedMenuOutOfMemory();

    void rowsReadTheHost();
    void rowIcons_data();
    void rowIcons();
    void customActionRows();
    void activityRows();
    void moves_data();
    void moves();
    void toolbarMoves_data();
    void toolbarMoves();
    void dropLine_data();
    void dropLine();

private:
    // Builds a synthetic interface of the given shape, sets it on the main window and returns its
    // managers.
    VyInterfaceManagers useFixture(const VyInterfaceFixtureShape& shape = VyInterfaceFixtureShape());
    void install(const VyInterfaceManagers& m);

    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    // Handed to the builders of the interfaces as their owner; a new one is made for each run.
    QObject* m_owner = nullptr;
};

// Qt Test calls this before each test function and again before each row of its data.
void TestCustomItems::init()
{
    const vytest::Host host = vytest::startHost(nullptr);
    m_app = host.app;
    m_window = host.window;
    m_owner = new QObject;
}

void TestCustomItems::cleanup()
{
    // Cancels allocation failures still planned by a test that stopped early; otherwise they would
    // hit the next one.
    vyFailAllocations(0, 0);
    // The two stacks and the current layout are global and hold what is being rebuilt during a
    // walk. Whatever happened in the test, including a failed walk, they must be empty afterwards.
    QCOMPARE(VyActionMenuStack.count(), 0);
    QCOMPARE(VyActionBarStack.count(), 0);
    QVERIFY(!currentActivityLayout);
    // The window, which was given the managers, goes before their owner, and the app goes last.
    delete m_window;
    m_window = nullptr;
    delete m_owner;
    m_owner = nullptr;
    delete m_app;
    m_app = nullptr;
}

void TestCustomItems::install(const VyInterfaceManagers& m)
{
    m.setOn(m_window);
}

VyInterfaceManagers TestCustomItems::useFixture(const VyInterfaceFixtureShape& shape)
{
    const VyInterfaceManagers m = VyInterfaceFixture::build(m_owner, shape);
    install(m);
    return m;
}

// ---------------------------------------------------------------------------

void TestCustomItems::typeIds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rtti");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("text");
    // What an entry shows when the host does not know its name; the rows marked with it are built
    // with the name "Nope".
    const QString unknown = QStringLiteral("?? Nope ??");
    // The counter ties each row here to the factory at the same place in make[] of typeIds().
    // Submenu, for instance, is 9 in both. A new kind must be inserted at the same position in
    // both lists.
    int k = 0;
    QTest::newRow("action group") << k++ << 0x1000 << false << false << false << "File";
    QTest::newRow("action") << k++ << 0x1201 << true << false << false << "&Action 0";
    QTest::newRow("custom action") << k++ << 0x1202 << true << false << false << "Custom &Action 0";
    QTest::newRow("main menu bar") << k++ << 0x1001 << false << true << false << "Main Menu Bar";
    QTest::newRow("toolbar") << k++ << 0x1002 << true << true << true << "Bar";
    // Pane options, persistent menu, tool pane and tool share the id 0x1003, so the id alone does
    // not tell these classes apart.
    QTest::newRow("pane options") << k++ << 0x1003 << false << true << false << "Pane A Pane Options";
    QTest::newRow("persistent menu") << k++ << 0x1003 << false << true << false << "Context 0";
    QTest::newRow("tool pane") << k++ << 0x1003 << false << true << false << "Tools Pane Options";
    QTest::newRow("tool") << k++ << 0x1003 << false << true << false << "Tool 0 Tool";
    QTest::newRow("submenu") << k++ << 0x1101 << true << true << true << "Sub";
    QTest::newRow("menu separator") << k++ << 0x1102 << true << false << false << "----------";
    QTest::newRow("menu action") << k++ << 0x1103 << true << false << false << unknown;
    QTest::newRow("menu custom action") << k++ << 0x1104 << true << false << false << unknown;
    QTest::newRow("toolbar separator") << k++ << 0x1105 << true << false << false << "----------";
    QTest::newRow("left spacer") << k++ << 0x1106 << true << false << false << "|<<<<<<<<<";
    QTest::newRow("centre spacer") << k++ << 0x1107 << true << false << false << ">>>>>|<<<<<";
    QTest::newRow("toolbar action") << k++ << 0x1108 << true << false << false << unknown;
    QTest::newRow("toolbar custom action") << k++ << 0x1109 << true << false << false << unknown;
    QTest::newRow("custom widget") << k++ << 0x110A << true << false << false << "/w.vja";
    QTest::newRow("activity") << k++ << 0x1300 << true << false << true << "Activity 0";
    QTest::newRow("activity toolbars") << k++ << 0x1301 << false << false << false << "Toolbars";
    QTest::newRow("activity toolbar") << k++ << 0x1310 << false << false << false << "Bar 0";
}

// Every row class: its type id, its flags and its first text.
void TestCustomItems::typeIds()
{
    QFETCH(int, kind);
    QFETCH(int, rtti);
    QFETCH(bool, drag);
    QFETCH(bool, drop);
    QFETCH(bool, rename);
    QFETCH(QString, text);
    const VyInterfaceManagers m = useFixture();
    PageView view;
    // Serves as parent for all kinds of child rows, toolbar entries included. Nothing is applied
    // in this test, so the mismatch has no effect.
    auto* holder = new VyUIMainMenuBarItem(&view);
    VyPane* tools = m.paneMgr->findPane(QStringLiteral("FixtureTools"));
    VyViewTool* tool = m.viewportMgr->getTool(0);
    // Factories rather than finished rows: only the row of the tested kind is created, so the
    // others cannot disturb the view.
    const std::function<Q3ListViewItem*()> make[] = {
        [&] { return new VyUIActionGroupItem(&view, QStringLiteral("File")); },
        [&] { return new VyUIActionItem(m.actionMgr->getAction(0), &view); },
        [&] { return new VyUICustomActionItem(m.actionMgr->getCustomActionName(0), holder); },
        [&] { return new VyUIMainMenuBarItem(&view); },
        [&] { return new VyUIToolbarItem(&view, QStringLiteral("Bar")); },
        [&] { return new VyUIPaneOptionsMenuItem(&view, m.paneMgr->findPane(QStringLiteral("FixturePaneA"))); },
        [&] { return new VyUIPersistentMenuItem(&view, m.actionMgr->getPersistentMenu(0)); },
        [&] { return new VyUIViewToolMenuItem(&view, tools); },
        [&] { return new VyUIViewToolMenuItem(holder, tools, tool->getName(), tool->getOptionsMenu()); },
        [&] { return new VyUIMenuSubmenuItem(QStringLiteral("Sub"), holder, false); },
        [&] { return new VyUIMenuSeparatorItem(holder, true); },
        [&] { return new VyUIMenuActionItem(QStringLiteral("Nope"), holder, false); },
        [&] { return new VyUIMenuCustomActionItem(QStringLiteral("Nope"), holder); },
        [&] { return new VyUIToolbarSeparatorItem(holder); },
        [&] { return new VyUIToolbarViewportAlignmentSpacerItem(holder); },
        [&] { return new VyUIToolbarViewportCenterAlignSpacerItem(holder); },
        [&] { return new VyUIToolbarActionItem(QStringLiteral("Nope"), holder); },
        [&] { return new VyUIToolbarCustomActionItem(QStringLiteral("Nope"), holder); },
        [&] { return new VyUIToolbarCustomWidgetItem(QStringLiteral("/w.vja"), holder); },
        [&] { return new VyUIActivityItem(m.paneMgr->getActivityLayout(0), &view); },
        [&] { return new VyUIActivityToolbarListItem(nullptr, holder); },
        [&] { return new VyUIActivityToolbarItem(QStringLiteral("Bar 0"), true, holder); },
    };
    // Stops a data row that has no factory before it reads past the end of the array.
    QVERIFY(kind < int(std::size(make)));
    Q3ListViewItem* item = make[kind]();
    QCOMPARE(item->rtti(), rtti);
    QVERIFY(VyUICustomItem::isCustomItem(item));
    QCOMPARE(item->dragEnabled(), drag);
    QCOMPARE(item->dropEnabled(), drop);
    QCOMPARE(item->renameEnabled(0), rename);
    QCOMPARE(item->text(0), text);

    // The containers take dragged menu rows, nothing else.
    QMimeData menuRow, other;
    // The two drags carry the same bytes and differ only in their type name, so the answers below
    // can only come from the type.
    menuRow.setData(QStringLiteral("Lumora/menuitem-ptr"), QByteArray(8, '\0'));
    other.setData(QStringLiteral("Lumora/activityitem-ptr"), QByteArray(8, '\0'));
    QCOMPARE(item->acceptDrop(&menuRow), drop);
    QVERIFY(!item->acceptDrop(&other));

    // A plain row is not a customization row.
    Q3ListViewItem plain(&view);
    QVERIFY(!VyUICustomItem::isCustomItem(&plain));
}

// One apply() on the first row visits every row in pre-order; a row that is
// not a customization row ends its own list with a warning, nothing more.
void TestCustomItems::walkIsPreOrder()
{
    QStringList log;
    PageView view;
    // Built backwards: each new row goes first.
    new ProbeItem(&view, "D", &log);
    auto* b = new ProbeItem(&view, "B", &log);
    auto* a = new ProbeItem(&view, "A", &log);
    new ProbeItem(b, "B3", &log);
    new Q3ListViewItem(b);   // not a customization row: stops B's list
    auto* b1 = new ProbeItem(b, "B1", &log);
    new ProbeItem(b1, "B1b", &log);
    new ProbeItem(b1, "B1a", &log);
    new ProbeItem(a, "A1", &log);

    // Must be announced before the walk. Qt Test also fails the test if an announced message does
    // not come, so this line checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, warning("Wrong sibling type in VyUICustomItem::applyNext()"));
    VyUICustomItem::applyTree(&view);
    // B's list is B1, the plain row, B3. The plain row ends it, so B3 is missing, while D one
    // level up is still visited.
    QCOMPARE(log, QStringList({"A", "A1", "B", "B1", "B1a", "B1b", "D"}));

    // A first child of the wrong type: the children are skipped.
    log.clear();
    PageView other;
    auto* top = new ProbeItem(&other, "T", &log);
    new Q3ListViewItem(top);
    // The plain row is T's only child, so the walk warns there and only T itself is logged.
    QTest::ignoreMessage(QtWarningMsg, warning("Wrong child type in VyUICustomItem::applyChildren()"));
    VyUICustomItem::applyTree(&other);
    QCOMPARE(log, QStringList({"T"}));

    // A list whose first row is no customization row applies nothing.
    log.clear();
    PageView plain;
    new ProbeItem(&plain, "X", &log);
    new Q3ListViewItem(&plain);
    // The plain row was added last and so stands before X. The walk ends on it at once.
    VyUICustomItem::applyTree(&plain);
    QVERIFY(log.isEmpty());
}

// A long list is walked in a loop: one nested call per sibling would run out
// of stack long before this.
void TestCustomItems::longListsDoNotNest()
{
    // Large enough that one stack frame per sibling would overflow a usual thread stack.
    const int count = 200000;
    PageView view;
    int visited = 0;
    struct Counter : VyUICustomItem
    {
        Counter(Q3ListViewItem* parent, int* n) : VyUICustomItem(parent), n(n) {}
        // Leaves out applyChildren() because these rows have no children; only the step to the
        // next sibling is under test.
        void apply() override
        {
            ++*n;
            applyNext();
        }
        int* n;
    };
    // Applying the group hands the walk to the 200000 rows below it.
    auto* root = new VyUIActionGroupItem(&view, QStringLiteral("All"));
    for (int i = 0; i < count; ++i)
        new Counter(root, &visited);
    VyUICustomItem::applyTree(&view);
    QCOMPARE(visited, count);
}

void TestCustomItems::blockStack()
{
    // A new stack has one block of 32 slots and a table with room for 16 block pointers.
    VyTStack<int*> stack;
    QCOMPARE(stack.blockSize(), 32);
    QCOMPARE(stack.numBlocks(), 1);
    QCOMPARE(stack.tableCapacity(), 16);
    QVERIFY(stack.isEmpty());

    int values[40];
    for (int i = 0; i < 32; ++i)
        stack.push(&values[i]);
    QCOMPARE(stack.numBlocks(), 1);
    stack.push(&values[32]);   // the 33rd opens a second block
    QCOMPARE(stack.numBlocks(), 2);
    // currentBlock() is the block's index and top() the slot within it: the 33rd value has index
    // 32, which is block 1, slot 0.
    QCOMPARE(stack.currentBlock(), 1);
    QCOMPARE(stack.top(), 0);
    QCOMPARE(stack.current(), &values[32]);
    QCOMPARE(stack.pop(), &values[32]);
    // Taking the only value of block 1 steps back to the last slot of block 0. Block 1 is kept for
    // later.
    QCOMPARE(stack.currentBlock(), 0);
    QCOMPARE(stack.top(), 31);
    QCOMPARE(stack.current(), &values[31]);
    stack.push(&values[33]);   // the second block is reused
    QCOMPARE(stack.numBlocks(), 2);
    QCOMPARE(stack.count(), 33);
    // Drops values until the given count is left, here none. An empty stack has top() at -1.
    stack.unwindTo(0);
    QVERIFY(stack.isEmpty());
    QCOMPARE(stack.top(), -1);

    // Empty: a warning and a null slot, whatever was stored before.
    QTest::ignoreMessage(QtWarningMsg, warning("Empty stack in VyTStack::pop()"));
    QCOMPARE(stack.pop(), nullptr);
    QTest::ignoreMessage(QtWarningMsg, warning("Empty stack in VyTStack::current()"));
    QCOMPARE(stack.current(), nullptr);
    // The failed pop() did not count below zero, so the next push starts at the first slot again.
    QCOMPARE(stack.count(), 0);

    // Growing past the table's 16 slots copies only the block pointers.
    for (int i = 0; i < 32 * 20; ++i)
        stack.push(&values[i % 40]);
    // 640 values in blocks of 32 need 20 blocks. The 17th no longer fits the table of 16, which
    // grew to 32.
    QCOMPARE(stack.numBlocks(), 20);
    QCOMPARE(stack.tableCapacity(), 32);
    // The last index pushed is 639, and 639 % 40 is 39, so the top is the address of values[39].
    // Only addresses are stored, which is why the array needs no contents.
    QCOMPARE(stack.current(), &values[(32 * 20 - 1) % 40]);
    stack.unwindTo(0);

    // Many blocks at once grow the table by as many slots.
    VyTStack<int> wide;
    QVERIFY(wide.addBlocks(40));
    QCOMPARE(wide.numBlocks(), 41);
    // The first block plus 40 new ones makes 41. The table grew by the number asked for, 16 + 40 =
    // 56.
    QCOMPARE(wide.tableCapacity(), 56);
}

// A failed allocation throws the host's text and leaves the stack as it was.
void TestCustomItems::blockStackOutOfMemory()
{
    VyTStack<int*> stack;
    int values[33];
    for (int i = 0; i < 32; ++i)
        stack.push(&values[i]);
    // The first number is how many allocations still succeed, the second how many fail after that.
    // Here the very next one fails, once.
    vyFailAllocations(0, 1);
    const char* thrown = nullptr;
    try {
        // All 32 slots of the only block are taken, so this push has to allocate.
        stack.push(&values[32]);
    } catch (const char* text) {
        thrown = text;
    }
    QCOMPARE(QString::fromLatin1(thrown), QStringLiteral("Out of memory in VyTStack::addBlocks"));
    // The push that threw has changed nothing: same count, same blocks, same top value.
    QCOMPARE(stack.count(), 32);
    QCOMPARE(stack.numBlocks(), 1);
    QCOMPARE(stack.current(), &values[31]);
    stack.push(&values[32]);   // memory is back
    QCOMPARE(stack.count(), 33);

    // A stack built without memory starts empty and takes its block later.
    vyFailAllocations(0, 1);
    // Unlike push(), the constructor does not throw. It turns the same text into a warning and
    // leaves a stack with no block.
    QTest::ignoreMessage(QtWarningMsg, warning("Out of memory in VyTStack::addBlocks"));
    VyTStack<int*> late;
    QCOMPARE(late.numBlocks(), 0);
    QTest::ignoreMessage(QtWarningMsg, warning("Empty stack in VyTStack::current()"));
    QCOMPARE(late.current(), nullptr);
    // With no block to write to, the first push allocates one.
    late.push(&values[0]);
    QCOMPARE(late.numBlocks(), 1);
    QCOMPARE(late.current(), &values[0]);

    // The second of three blocks fails: the first is given back.
    vyFailAllocations(1, 1);
    bool threw = false;
    try {
        stack.addBlocks(3);
    } catch (const char*) {
        threw = true;
    }
    QVERIFY(threw);
    // The stack had two blocks before the call, one from its construction and one for the 33rd
    // value. None of the three requested was kept.
    QCOMPARE(stack.numBlocks(), 2);
    // The planned failure has been used up, so the exception did come from the second allocation.
    QCOMPARE(vyPendingAllocationFailures(), 0);
}

// ---------------------------------------------------------------------------

void TestCustomItems::applyWithoutEditsKeepsModel_data()
{
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("default interface") << false;
    QTest::newRow("synthetic interface") << true;
}

// Filling every page and applying it unchanged gives back the same model.
void TestCustomItems::applyWithoutEditsKeepsModel()
{
    QFETCH(bool, synthetic);
    VyInterfaceFixtureShape shape;
    shape.actions = 60;
    const VyInterfaceManagers m = synthetic ? useFixture(shape) : vyCreateDefaultInterface(m_owner);
    install(m);
    if (!synthetic) {
        // Gives the default interface a custom action with a shortcut and a script, so that losing
        // either on the way through the rows would show in the dump.
        const int c = m.actionMgr->getCustomAction(QStringLiteral("Mine"));
        m.actionMgr->setCustomActionAccel(c, QKeySequence(QStringLiteral("Ctrl+Shift+F7")));
        m.actionMgr->setCustomActionScript(c, QStringLiteral("run();"), false);
    }
    // The write-back forgets what the user changed on screen in an activity.
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        m.paneMgr->getActivityLayout(i)->clearMemorizedState();
    m.paneMgr->setCurrentActivityLayout(m.paneMgr->getNumActivityLayouts() - 1);
    // Taken before the pages are filled, so a change made by filling would show up as well.
    const QString before = VyInterfaceFixture::dump(m, true);

    Pages pages;
    pages.fill(m);
    // Created after fill(), so it counts only what apply() sets off. One apply() must make the
    // active tool rebuild its menu exactly once.
    QSignalSpy rebuilt(m.viewportMgr->getActiveTool(), &VyViewTool::rebuildMenu);
    pages.apply(m);
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
    QCOMPARE(rebuilt.count(), 1);

    // Twice in a row, from the same rows, changes nothing either.
    pages.apply(m);
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
}

using Edit = std::function<void(Pages&)>;
// QFETCH takes its values out of a QVariant, which needs the function type to be known to the
// meta-type system.
Q_DECLARE_METATYPE(Edit)

void TestCustomItems::applyWritesExactlyTheEdits_data()
{
    QTest::addColumn<Edit>("edit");
    // Pairs of (text in the dump before, text after); each must occur once.
    QTest::addColumn<QStringList>("changes");
    // A shorthand for the edits below. They capture it by value because they run long after this
    // function has returned.
    auto row = [](Q3ListView& view, const QString& text) { return rowByText(view, text); };

    // The cast is unchecked: the text must belong to a row of just this class. The same holds for
    // the casts in the other edits.
    QTest::newRow("action shortcut") << Edit([=](Pages& p) {
        static_cast<VyUIActionItem*>(row(p.actions, "&Action 1"))->setAccel(QKeySequence("Ctrl+Shift+K"));
    }) << QStringList{"class=\"VyFixtureAction00001\" shortcut=\"\"",
                      "class=\"VyFixtureAction00001\" shortcut=\"Ctrl+Shift+K\""};
    QTest::newRow("action icon and text flag") << Edit([=](Pages& p) {
        auto* item = static_cast<VyUIActionItem*>(row(p.actions, "&Action 2"));
        item->setIconFile("icons/new.png");
        item->setShowTextWithIcon(true);
    }) << QStringList{"class=\"VyFixtureAction00002\" shortcut=\"\" icon=\"\" showText=\"0\"",
                      "class=\"VyFixtureAction00002\" shortcut=\"\" icon=\"icons/new.png\" showText=\"1\""};
    QTest::newRow("custom action") << Edit([=](Pages& p) {
        auto* item = static_cast<VyUICustomActionItem*>(row(p.actions, "Custom &Action 0"));
        item->setAccel(QKeySequence("Ctrl+F5"));
        item->setScriptFile(true);
    }) << QStringList{"shortcut=\"Meta+A\" icon=\"\" showText=\"0\" scriptFile=\"0\"",
                      "shortcut=\"Ctrl+F5\" icon=\"\" showText=\"0\" scriptFile=\"1\""};
    // Column 0 is what Apply writes as the label. The dump escapes the ampersand, hence "&amp;" in
    // the expected text.
    QTest::newRow("submenu renamed") << Edit([=](Pages& p) { row(p.menus, "Menu &2")->setText(0, "Renamed"); })
                                     << QStringList{"<Menu label=\"Menu &amp;2\"", "<Menu label=\"Renamed\""};
    // Moves the second entry before the first. The default flag belongs to the row and travels
    // with it, so the entry marked "1" is now second.
    QTest::newRow("menu entries swapped") << Edit([=](Pages& p) {
        Q3ListViewItem* pane = row(p.menus, "Pane A Pane Options");
        static_cast<VyUIDraggableItem*>(pane->firstChild()->nextSibling())->moveBefore(pane->firstChild());
    }) << QStringList{"<PaneMenu pane=\"FixturePaneA\">\n<Action class=\"VyFixtureAction00001\" default=\"1\"/>\n"
                      "<Action class=\"VyFixtureAction00002\" default=\"0\"/>",
                      "<PaneMenu pane=\"FixturePaneA\">\n<Action class=\"VyFixtureAction00002\" default=\"0\"/>\n"
                      "<Action class=\"VyFixtureAction00001\" default=\"1\"/>"};
    // A new row goes first in its parent, so the separator is expected directly after the opening
    // tag.
    QTest::newRow("separator added") << Edit([=](Pages& p) {
        new VyUIMenuSeparatorItem(row(p.menus, "Context 1"), false);
    }) << QStringList{"<PersistentMenu name=\"FixtureMenu1\" label=\"Context 1\">",
                      "<PersistentMenu name=\"FixtureMenu1\" label=\"Context 1\">\n<Separator default=\"0\"/>"};
    // Deleting a row takes it out of the tree. Apply rebuilds the menu from the rows left, so the
    // entry disappears from the host.
    QTest::newRow("tool menu entry removed") << Edit([=](Pages& p) {
        delete row(p.menus, "Tool 1 Tool")->firstChild();
    }) << QStringList{"<ToolMenu tool=\"Tool 1\">\n<Action class=\"VyFixtureAction00006\" default=\"1\"/>",
                      "<ToolMenu tool=\"Tool 1\">"};
    QTest::newRow("toolbar entry removed") << Edit([=](Pages& p) {
        delete row(p.toolbars, "widgets/bar0.vja");
    }) << QStringList{"<ViewportCenterSpacer/>\n<CustomWidget script=\"widgets/bar0.vja\"/>", "<ViewportCenterSpacer/>"};
    QTest::newRow("toolbar action dropped") << Edit([=](Pages& p) {
        new VyUIToolbarActionItem("VyFixtureAction00011", row(p.toolbars, "Bar 1"));
    }) << QStringList{"<ToolBar name=\"Bar 1\">", "<ToolBar name=\"Bar 1\">\n<Action class=\"VyFixtureAction00011\"/>"};
    // The closing ">" is part of the pattern on purpose: activities list toolbars too, as
    // "<ToolBar name=\"Bar 0\" enabled=...", and those lines must not match. They keep the old
    // name.
    QTest::newRow("toolbar renamed") << Edit([=](Pages& p) { row(p.toolbars, "Bar 0")->setText(0, "Mine"); })
                                     << QStringList{"<ToolBar name=\"Bar 0\">", "<ToolBar name=\"Mine\">"};
    QTest::newRow("activity toolbar switched on") << Edit([=](Pages& p) {
        Q3ListViewItem* activity = row(p.activities, "Activity 0");
        // The first child of an activity row is its "Toolbars" row, and the toolbars hang below
        // that.
        for (Q3ListViewItem* i = activity->firstChild()->firstChild(); i; i = i->nextSibling()) {
            if (i->text(0) == "Bar 1")
                static_cast<VyUIActivityToolbarItem*>(i)->setToolbarEnabled(true);
        }
    }) << QStringList{"<ToolBar name=\"Bar 0\" enabled=\"1\"/>\n</Activity>\n<Activity label=\"Activity 1\"",
                      "<ToolBar name=\"Bar 0\" enabled=\"1\"/>\n<ToolBar name=\"Bar 1\" enabled=\"1\"/>\n</Activity>\n"
                      "<Activity label=\"Activity 1\""};
    QTest::newRow("activity renamed") << Edit([=](Pages& p) { row(p.activities, "Activity 1")->setText(0, "Work"); })
                                      << QStringList{"<Activity label=\"Activity 1\"", "<Activity label=\"Work\""};
}

// An edit in the rows changes, after Apply, exactly its part of the model.
void TestCustomItems::applyWritesExactlyTheEdits()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, changes);
    // The edits name rows and classes of exactly this shape. With 12 actions the classes end at
    // VyFixtureAction00011, which one of them uses.
    VyInterfaceFixtureShape shape;
    shape.actions = 12;
    shape.menus = 3;
    shape.toolBars = 2;
    shape.activityLayouts = 2;
    const VyInterfaceManagers m = useFixture(shape);
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        m.paneMgr->getActivityLayout(i)->clearMemorizedState();
    // The expected dump is the host's own dump with the listed texts replaced, so a change
    // anywhere else makes the final comparison fail.
    QString expected = trimmedDump(m);
    for (int i = 0; i + 1 < changes.size(); i += 2) {
        // With no match the replacement would silently do nothing, and with two it would also
        // change a part the edit does not touch.
        QCOMPARE(expected.count(changes[i]), 1);
        expected.replace(changes[i], changes[i + 1]);
    }

    Pages pages;
    pages.fill(m);
    edit(pages);
    pages.apply(m);
    QCOMPARE(trimmedDump(m), expected);
}

// A container without entries leaves its host menu empty; a second toolbar
// row of the same name refills the toolbar the first one made.
void TestCustomItems::emptyAndDuplicateContainers()
{
    const VyInterfaceManagers m = useFixture();
    PageView menus;
    new VyUIMainMenuBarItem(&menus);
    VyUICustomItem::applyTree(&menus);
    // The fixture's main menu had entries. Applying a bar row without children must still clear
    // it.
    QCOMPARE(m.actionMgr->getMenu()->getNumItems(), 0);

    PageView bars;
    new VyUIToolbarSeparatorItem(new VyUIToolbarItem(&bars, "Same"));
    new VyUIToolbarCustomWidgetItem("/first.vja", new VyUIToolbarItem(&bars, "Same"));
    m.paneMgr->removeAllToolBars();
    VyUICustomItem::applyTree(&bars);
    // The row made last stands first, so "Same" is created with the widget and then refilled by
    // the other row. One toolbar with only the separator is left.
    QCOMPARE(m.paneMgr->getNumToolBars(), 1);
    VyToolBar* bar = m.paneMgr->findToolBar("Same");
    QCOMPARE(bar->getNumItems(), 1);
    QCOMPARE(bar->getItem(0)->type(), int(VyToolBarItem::Separator));
    // Apply does not show the toolbar it makes.
    QVERIFY(!bar->isVisible());
}

void TestCustomItems::failuresAreReportedAndTheWalkGoesOn_data()
{
    // Selects the case in the switch of the test below; the message is the warning that case must
    // give.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("main menu") << 0 << "Unknown error occurred while building main menu in VyUIMainMenuBarItem::apply()";
    QTest::newRow("pane options")
        << 1 << "Unknown error occurred while building option menu in VyUIPaneOptionsMenuItem::apply()";
    QTest::newRow("persistent menu")
        << 2 << "Unknown error occurred while building menu in VyUIPersistentMenuItem::apply()";
    QTest::newRow("tool menu") << 3 << "Unknown error occurred while building menu in VyUIViewToolMenuItem::apply()";
    QTest::newRow("toolbar") << 4 << "Unknown error occurred while building toolbar in VyToolBarItem::apply()";
    QTest::newRow("entry outside a container")
        << 5 << "Unknown error occurred while building list in VyUICustomItem::applyTree()";
}

// A container that fails warns with its own text, writes nothing more of its
// subtree, and the next top-level row is applied.
void TestCustomItems::failuresAreReportedAndTheWalkGoesOn()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    const VyInterfaceManagers m = useFixture();
    VyActionMenu* probeMenu = m.actionMgr->getPersistentMenu(1)->getActionMenu();
    PageView view;
    // Made before the failing row and therefore placed after it. Whether its menu gets rewritten
    // shows if the walk went on.
    auto* probe = new VyUIPersistentMenuItem(&view, m.actionMgr->getPersistentMenu(1));
    new VyUIMenuSeparatorItem(probe, true);

    Q3ListViewItem* failing = nullptr;
    switch (kind) {
    case 0: {   // the entry's action manager is gone by Apply
        failing = new VyUIMainMenuBarItem(&view);
        break;
    }
    case 1: {   // the pane went away while the dialog ran
        // The row is built from a living pane that is then deleted. apply() must notice that the
        // pane is gone and warn instead of using it.
        auto* pane = new VyPane(QStringLiteral("Gone"), QStringLiteral("Gone"));
        failing = new VyUIPaneOptionsMenuItem(&view, pane);
        delete pane;
        break;
    }
    case 2: {
        // The same for a persistent menu deleted after its row was made.
        auto* menu = new VyPersistentMenu(QStringLiteral("Gone"), QStringLiteral("Gone"));
        failing = new VyUIPersistentMenuItem(&view, menu);
        delete menu;
        break;
    }
    case 3: {   // a tool's menu whose first entry fails deeper down
        // Pane row, tool row and a toolbar separator below them. The separator asks the toolbar
        // stack for its toolbar, finds it empty and fails, and this has to be reported by the menu
        // rows above.
        auto* paneRow = new VyUIViewToolMenuItem(&view, m.paneMgr->findPane(QStringLiteral("FixtureTools")));
        VyViewTool* tool = m.viewportMgr->getTool(0);
        auto* toolRow = new VyUIViewToolMenuItem(paneRow, nullptr, tool->getName(), tool->getOptionsMenu());
        new VyUIToolbarSeparatorItem(toolRow);   // no toolbar on its stack
        failing = paneRow;
        QTest::ignoreMessage(QtWarningMsg, warning("Empty stack in VyTStack::current()"));
        break;
    }
    case 4: {   // no pane manager
        failing = new VyUIToolbarItem(&view, QStringLiteral("Bar 0"));
        new VyUIToolbarSeparatorItem(failing);
        // The row can be built without a pane manager; only applying it needs one.
        m_window->setPaneMgr(nullptr);
        break;
    }
    case 5: {
        // A group row does not catch failures of its children. The error reaches applyTree()
        // itself, which warns and ends the whole list.
        auto* group = new VyUIActionGroupItem(&view, QStringLiteral("Odd"));
        new VyUIMenuSeparatorItem(group, false);
        failing = group;
        QTest::ignoreMessage(QtWarningMsg, warning("Empty stack in VyTStack::current()"));
        break;
    }
    }
    // Makes sure that the failing row really comes before the probe; otherwise the checks below
    // would prove nothing.
    QCOMPARE(view.firstChild(), failing);
    QTest::ignoreMessage(QtWarningMsg, warning(message));
    // Removed only now, so the rows were built with a working manager and miss it first in
    // apply(). It is put back right after the walk.
    if (kind == 0)
        m_window->setActionMgr(nullptr);
    VyUICustomItem::applyTree(&view);
    m_window->setActionMgr(m.actionMgr);

    // The next row was applied, unless the failure stopped the list itself.
    if (kind == 5) {
        // The fixture's menu has more than one entry and an applied probe would leave exactly one,
        // so this means the probe was not reached.
        QVERIFY(probeMenu->getNumItems() > 1);
    } else {
        QCOMPARE(probeMenu->getNumItems(), 1);
        QCOMPARE(probeMenu->getItem(0)->type(), int(VyActionMenuItem::Separator));
    }
    if (kind == 3) {
        // The tool's menu was cleared, and nothing of it is written.
        QCOMPARE(m.viewportMgr->getTool(0)->getOptionsMenu()->getNumItems(), 0);
    }
}

// An allocation that fails 33 submenus deep: the main menu keeps what was
// inserted so far, the stack is clean again, and the walk goes on.
void TestCustomItems::nestedMenuOutOfMemory()
{
    const VyInterfaceManagers m = useFixture();
    PageView view;
    auto* probe = new VyUIPersistentMenuItem(&view, m.actionMgr->getPersistentMenu(0));
    new VyUIMenuSeparatorItem(probe, false);
    auto* main = new VyUIMainMenuBarItem(&view);
    // Builds a chain in which each submenu is the only child of the one before, 40 deep.
    Q3ListViewItem* parent = main;
    for (int depth = 0; depth < 40; ++depth)
        parent = new VyUIMenuSubmenuItem(QString::number(depth), parent, false);

    // The next tracked allocation is the second block of the menu stack. The first holds 32 menus,
    // the main menu and 31 submenus, so the 32nd submenu is the one that finds no room. Blocks are
    // kept once opened, so no earlier test in the same run may nest that deep.
    vyFailAllocations(0, 1);
    QTest::ignoreMessage(QtWarningMsg,
                         warning("Unknown error occurred while building main menu in VyUIMainMenuBarItem::apply()"));
    VyUICustomItem::applyTree(&view);
    // The error unwound all 32 open levels. A menu left on the global stack would be taken as the
    // parent by later rows.
    QCOMPARE(VyActionMenuStack.count(), 0);

    int depth = 0;
    // Follows the first entry down and counts the menus that have one; it stops at the first empty
    // menu.
    for (VyActionMenu* menu = m.actionMgr->getMenu(); menu && menu->getNumItems(); ++depth)
        menu = menu->getItem(0)->getSubMenu();
    QCOMPARE(depth, 32);   // 32 submenus inserted, the 32nd still empty
    QCOMPARE(m.actionMgr->getPersistentMenu(0)->getActionMenu()->getNumItems(), 1);

    // With memory back the same rows build all 40.
    VyUICustomItem::applyTree(&view);
    depth = 0;
    for (VyActionMenu* menu = m.actionMgr->getMenu(); menu && menu->getNumItems(); ++depth)
        menu = menu->getItem(0)->getSubMenu();
    // The main menu and 39 submenus each hold one entry, which makes 40. The innermost submenu is
    // empty.
    QCOMPARE(depth, 40);
}

// ---------------------------------------------------------------------------

// Entries read their texts from the host; unknown names keep "?? name ??".
void TestCustomItems::rowsReadTheHost()
{
    const VyInterfaceManagers m = useFixture();
    PageView view;
    auto* bar = new VyUIToolbarItem(&view, QStringLiteral("Bar"));
    // Entries store the class name, here that of action 3, and show the text the host has for it.
    const QString cls = VyInterfaceFixture::actionClassName(3);
    QCOMPARE((new VyUIToolbarActionItem(cls, bar))->text(0), QStringLiteral("&Action 3"));
    QCOMPARE((new VyUIToolbarCustomActionItem("Custom 0", bar))->text(0), QStringLiteral("Custom &Action 0"));
    QCOMPARE((new VyUIToolbarActionItem("Missing", bar))->text(0), QStringLiteral("?? Missing ??"));
    auto* main = new VyUIMainMenuBarItem(&view);
    QCOMPARE((new VyUIMenuActionItem(cls, main, true))->text(0), QStringLiteral("&Action 3"));
    // Without a dialog the custom action entry keeps its first text.
    QCOMPARE((new VyUIMenuCustomActionItem("Custom 0", main))->text(0), QStringLiteral("?? Custom 0 ??"));

    // In the dialog it takes the text the actions page holds.
    FakeDialog dialog;
    auto* custom = new VyUICustomActionItem("Custom 0", dialog.customActionGroup());
    custom->setActionText("Edited");
    // setActionText() has already written "Edited" to the host, so the host text is changed
    // afterwards. Only now does the entry's text tell whether it came from the page or from the
    // host.
    m.actionMgr->setCustomActionText(0, "Host text");
    auto* menuRoot = new VyUIMainMenuBarItem(&dialog.menus);
    QCOMPARE((new VyUIMenuCustomActionItem("Custom 0", menuRoot))->text(0), QStringLiteral("Edited"));
    // A name found neither on the page nor in the host keeps the marked text.
    QCOMPARE((new VyUIMenuCustomActionItem("Nope", menuRoot))->text(0), QStringLiteral("?? Nope ??"));

    // A submenu of a special type shows disabled.
    auto* sub = new VyUIMenuSubmenuItem("Recent", main, true);
    // A special type means the host fills the menu itself. Type 0 is an ordinary menu, and setting
    // it enables the row again.
    sub->setMenuType(VyActionMenu::RecentFiles);
    QVERIFY(!sub->isEnabled());
    sub->setMenuType(0);
    QVERIFY(sub->isEnabled());

    // Rebuilt as a new host menu of its type, with its label and flag.
    PageView one;
    auto* single = new VyUIMainMenuBarItem(&one);
    auto* recent = new VyUIMenuSubmenuItem("Recent &Files", single, true);
    recent->setMenuType(VyActionMenu::WindowList);
    VyUICustomItem::applyTree(&one);
    VyActionMenu* host = m.actionMgr->getMenu();
    // The main menu is rebuilt from the rows alone, so the fixture's own entries are gone.
    QCOMPARE(host->getNumItems(), 1);
    QCOMPARE(host->getItem(0)->getLabel(), QStringLiteral("Recent &Files"));
    QVERIFY(host->getItem(0)->getDefault());
    QCOMPARE(host->getItem(0)->getSubMenu()->menuType(), int(VyActionMenu::WindowList));

    // An action row whose action is gone writes nothing and the walk goes on.
    PageView actions;
    auto* group = new VyUIActionGroupItem(&actions, "G");
    auto* later = new VyUIActionItem(m.actionMgr->getAction(1), group);
    auto* doomed = new VyAction("Doomed");
    // Made after the other row, so it stands first and the walk meets the row without an action
    // before it gets to the good one.
    auto* gone = new VyUIActionItem(doomed, group);
    delete doomed;
    // The row does not keep a dangling pointer: its action reads as null once the object is
    // deleted.
    QVERIFY(!gone->action());
    later->setShowTextWithIcon(true);
    VyUICustomItem::applyTree(&actions);
    QVERIFY(m.actionMgr->getAction(1)->getShowTextWithIcon());
}

// An action row shows its icon file's picture; a file that cannot be one
// (a named pipe, a device, a picture too large to decode) shows none, at
// once, with a warning naming it.
void TestCustomItems::rowIcons_data()
{
    QTest::addColumn<QString>("icon");     // in the test's folder unless absolute
    QTest::addColumn<QSize>("shown");      // the row's pixmap
    QTest::addColumn<QString>("warning");  // after the path; empty: none
    QTest::newRow("small picture") << "dot.png" << QSize(3, 2) << "";
    // An invalid QSize stands for no pixmap. It is what the test's value(0) returns for an empty
    // list of sizes.
    QTest::newRow("named pipe") << "pipe" << QSize() << " not loaded: not a regular file";
    QTest::newRow("device") << "/dev/zero" << QSize() << " not loaded: not a regular file";
    // 9000 x 8000 is 72 million pixels, or 288 million bytes at four bytes each, which the row
    // must refuse to decode.
    QTest::newRow("huge picture") << "huge.png" << QSize() << " not loaded: a picture of 9000 x 8000 pixels";
}

void TestCustomItems::rowIcons()
{
    QFETCH(QString, icon);
    QFETCH(QSize, shown);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    // The pipe and both pictures are made for each data row; the icon column only picks one of
    // them.
    QVERIFY(vyMakePipe(dir.filePath(QStringLiteral("pipe"))));
    vytest::writeFile(dir.filePath(QStringLiteral("huge.png")), vyHugePng(9000, 8000));
    QImage dot(3, 2, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    QVERIFY(dot.save(dir.filePath(QStringLiteral("dot.png"))));
    // "/dev/zero" is absolute and taken as it is; the other names are placed in the temporary
    // folder.
    const QString path = QDir::isAbsolutePath(icon) ? icon : dir.filePath(icon);

    const VyInterfaceManagers m = useFixture();
    PageView view;
    auto* row = new VyUIActionItem(m.actionMgr->getAction(1), &view);
    // Anchored at the start, so the warning must begin with the full path. The end is open and the
    // message may go on.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(path + warning)));
    // Opening a pipe for reading blocks until someone opens it for writing. This object has to
    // exist before setIconFile(), so that a row that opens the pipe makes the test fail instead of
    // hang.
    PipeUnblocker unblocker(dir.filePath(QStringLiteral("pipe")));
    row->setIconFile(path);
    QVERIFY2(!unblocker.blocked(), "the row opened the pipe and waited for a writer");
    // The path is kept even when its picture is refused, so Apply would still write what the user
    // entered.
    QCOMPARE(row->iconFile(), path);
    const QList<QSize> sizes = row->icon(0).availableSizes();
    QCOMPARE(sizes.value(0), shown);
}

void TestCustomItems::customActionRows()
{
    const VyInterfaceManagers m = useFixture();
    VyActionMgr* am = m.actionMgr;
    PageView view;
    auto* group = new VyUIActionGroupItem(&view, "Custom");

    // A known name reads everything from the host.
    auto* known = new VyUICustomActionItem("Custom 0", group);
    QCOMPARE(known->actionText(), am->getCustomActionText(0));
    QCOMPARE(known->description(), am->getCustomActionDescription(0));
    // The host's shortcut is compared in the portable form, while column 1 shows the native one.
    // The two differ on some platforms.
    QCOMPARE(known->accel(), QKeySequence::fromString("Meta+A", QKeySequence::PortableText));
    QCOMPARE(known->text(1), known->accel().toString(QKeySequence::NativeText));
    QString script;
    // Both variables are filled by reference. The flag starts as true only to have a defined
    // value.
    bool isFile = true;
    am->getCustomActionScript(0, script, isFile);
    QCOMPARE(known->script(), script);
    QCOMPARE(known->isScriptFile(), isFile);

    // Text and description reach the host at once; the rest waits for Apply.
    known->setActionText("Now");
    known->setDescription("Described");
    known->setScript("later();");
    QCOMPARE(am->getCustomActionText(0), QStringLiteral("Now"));
    QCOMPARE(am->getCustomActionDescription(0), QStringLiteral("Described"));
    am->getCustomActionScript(0, script, isFile);
    // The new script is still only in the row; the host keeps its old one until the rows are
    // applied.
    QVERIFY(script != QStringLiteral("later();"));

    // An unknown name creates the custom action in the host.
    const int before = am->getNumCustomActions();
    auto* created = new VyUICustomActionItem("Brand New", group);
    QCOMPARE(am->getNumCustomActions(), before + 1);
    // The name given to the row is the key in the host. The text shown is separate and starts as
    // "New Custom Action".
    const int index = am->findCustomAction(created->name());
    QVERIFY(index >= 0);
    QCOMPARE(created->text(0), QStringLiteral("New Custom Action"));
    QCOMPARE(am->getCustomActionText(index), QStringLiteral("New Custom Action"));
    QCOMPARE(am->getCustomActionDescription(index), QStringLiteral("New Custom Action"));
    QVERIFY(!created->showTextWithIcon());

    // A row whose custom action was removed meanwhile creates it again on
    // Apply and writes all six values.
    created->setAccel(QKeySequence("Ctrl+Alt+N"));
    created->setScript("go();");
    created->setScriptFile(false);
    created->setShowTextWithIcon(true);
    // Only the host forgets the action; the row keeps its name and all the values just set.
    am->removeCustomAction(index);
    QCOMPARE(am->findCustomAction("Brand New"), -1);
    VyUICustomItem::applyTree(&view);
    // The action was created anew, so its old index no longer counts and it has to be looked up by
    // name.
    const int again = am->findCustomAction("Brand New");
    QVERIFY(again >= 0);
    QCOMPARE(am->getCustomActionText(again), QStringLiteral("New Custom Action"));
    QCOMPARE(am->getCustomActionShortcut(again), QStringLiteral("Ctrl+Alt+N"));
    QVERIFY(am->getCustomActionShowTextWithIcon(again));
    am->getCustomActionScript(again, script, isFile);
    QCOMPARE(script, QStringLiteral("go();"));
    QVERIFY(!isFile);

    // Without a main window the setters change only the row.
    m_app->setInterface(nullptr);
    known->setActionText("Offline");
    // "Now" is the text set while the host was reachable, so the offline change did not get
    // through.
    QCOMPARE(am->getCustomActionText(0), QStringLiteral("Now"));
    // With a main window an unknown name would create an action in the host. Without one the row
    // is still made and keeps its name.
    auto* orphan = new VyUICustomActionItem("Nowhere", group);
    QCOMPARE(orphan->name(), QStringLiteral("Nowhere"));
    QCOMPARE(am->findCustomAction("Nowhere"), -1);
}

void TestCustomItems::activityRows()
{
    const VyInterfaceManagers m = useFixture();
    auto* layout = new VyActivityLayout("Solo", QString());
    // Gives the layout something to read and something to lose: an enabled toolbar for the rows,
    // and on the next line a remembered pane state that Apply has to clear.
    layout->setToolbarEnabled("Bar 1", true);
    layout->memorizePaneVisible("FixturePaneA", false);
    {
        // The inner block ends the view's life, and with it the row's, before the last check of
        // the reference count.
        PageView view;
        auto* row = new VyUIActivityItem(layout, &view);
        QCOMPARE(layout->refCount(), 1);
        QCOMPARE(row->text(0), QStringLiteral("Solo"));
        Q3ListViewItem* list = row->firstChild();
        QCOMPARE(list->rtti(), 0x1301);
        QCOMPARE(list->text(0), QStringLiteral("Toolbars"));
        QStringList names, states;
        for (Q3ListViewItem* i = list->firstChild(); i; i = i->nextSibling()) {
            names << i->text(0);
            states << i->text(1);
        }
        QStringList expected;
        // The toolbar rows must follow the pane manager's own order.
        for (int i = 0; i < m.paneMgr->getNumToolBars(); ++i)
            expected << m.paneMgr->getToolBar(i)->windowTitle();
        QCOMPARE(names, expected);
        // "Bar 1" was enabled in the layout by name and "Bar 0" was not.
        QCOMPARE(states.mid(0, 2), QStringList({"Off", "On"}));

        auto* bar0 = static_cast<VyUIActivityToolbarItem*>(list->firstChild());
        // A marker text: if setting the same state again rewrote the column, the marker would be
        // gone.
        bar0->setText(1, "untouched");
        bar0->setToolbarEnabled(false);   // unchanged: column 1 stays
        QCOMPARE(bar0->text(1), QStringLiteral("untouched"));
        bar0->setToolbarEnabled(true);
        QCOMPARE(bar0->text(1), QStringLiteral("On"));

        row->setText(0, "Renamed");
        // Empties the manager as Pages::apply() does. The test's layout was not in it yet, so the
        // one layout found afterwards was added by the row.
        m.paneMgr->removeAllActivityLayouts();
        VyUICustomItem::applyTree(&view);
        QCOMPARE(m.paneMgr->getNumActivityLayouts(), 1);
        QCOMPARE(m.paneMgr->getActivityLayout(0), layout);
        QCOMPARE(layout->label(), QStringLiteral("Renamed"));
        QVERIFY(layout->isToolBarEnabled("Bar 0"));
        QVERIFY(layout->memorizedPanes().isEmpty());
        // The row took the first reference, and adding the layout to the pane manager took the
        // second.
        QCOMPARE(layout->refCount(), 2);   // the row and the pane manager

        // A toolbar row outside an activity writes nothing.
        PageView loose;
        auto* holder = new VyUIActivityToolbarListItem(nullptr, new VyUIActionGroupItem(&loose, "x"));
        auto* stray = new VyUIActivityToolbarItem("Bar 2", true, holder);
        Q_UNUSED(stray);
        VyUICustomItem::applyTree(&loose);
        // The stray row has no activity above it, so no current layout is set and its "on" state
        // must not end up in the layout applied before.
        QVERIFY(!layout->isToolBarEnabled("Bar 2"));
    }
    // What remains is the reference of the pane manager.
    QCOMPARE(layout->refCount(), 1);   // the row's reference is gone with it
}

// ---------------------------------------------------------------------------

void TestCustomItems::moves_data()
{
    QTest::addColumn<QString>("moving");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");
    // The tree all moves start from: main menu M with submenu A, empty submenu B and entry x;
    // persistent menu P with entry p1 and empty submenu E. A result equal to this string means the
    // move was refused or changes nothing.
    const QString start = "M(A(a1,a2),B,x),P(p1,E)";
    // Dropping after an open submenu puts the row inside it as first child, not behind it.
    QTest::newRow("into an open submenu") << "a2" << false << "A" << "M(A(a2,a1),B,x),P(p1,E)";
    // B is empty but not the last row of its list, so the drop goes into it.
    QTest::newRow("into an empty submenu") << "x" << false << "B" << "M(A(a1,a2),B(x)),P(p1,E)";
    // E is empty too, but it is the last row of its list. The drop goes behind it, which leaves a
    // way to reach the end of the list.
    QTest::newRow("after an empty last submenu") << "p1" << false << "E" << "M(A(a1,a2),B,x),P(E,p1)";
    QTest::newRow("into the main menu") << "x" << false << "M" << "M(x,A(a1,a2),B),P(p1,E)";
    // Nothing moves after or before P, whereas a drop after M puts the row first in the main menu.
    QTest::newRow("after a top-level menu") << "x" << false << "P" << start;
    QTest::newRow("before a top-level menu") << "x" << true << "P" << start;
    QTest::newRow("before the entry below") << "a1" << true << "a2" << start;
    QTest::newRow("before itself") << "a1" << true << "a1" << start;
    QTest::newRow("after itself") << "x" << false << "x" << start;
    QTest::newRow("before a first child") << "x" << true << "a1" << "M(A(x,a1,a2),B),P(p1,E)";
    // The row changes its parent: a1 leaves A and becomes a sibling of x, directly before it.
    QTest::newRow("before another level") << "a1" << true << "x" << "M(A(a2),B,a1,x),P(p1,E)";
    QTest::newRow("after another level") << "p1" << false << "a1" << "M(A(a1,p1,a2),B,x),P(E)";
    // A submenu moved below its own child would be cut off from the tree, so both directions leave
    // everything in place.
    QTest::newRow("before its own child") << "A" << true << "a2" << start;
    QTest::newRow("after its own child") << "A" << false << "a1" << start;
}

// Drops in the menus view: the rows' own moves.
void TestCustomItems::moves()
{
    QFETCH(QString, moving);
    QFETCH(bool, before);
    QFETCH(QString, target);
    QFETCH(QString, result);
    PageView view;
    // No host menu is needed, since these rows are only moved and never applied.
    auto* p = new VyUIPersistentMenuItem(&view, nullptr);
    p->setText(0, "P");
    new VyUIMenuSubmenuItem("E", p, false);
    new VyUIMenuSeparatorItem(p, false);
    // The first texts of separators are all alike. Giving each row its own name lets rowByText()
    // find it and shape() show it.
    p->firstChild()->setText(0, "p1");
    auto* m = new VyUIMainMenuBarItem(&view);
    m->setText(0, "M");
    new VyUIMenuSeparatorItem(m, false);
    m->firstChild()->setText(0, "x");
    new VyUIMenuSubmenuItem("B", m, false);
    auto* a = new VyUIMenuSubmenuItem("A", m, false);
    new VyUIMenuSeparatorItem(a, false);
    a->firstChild()->setText(0, "a2");
    new VyUIMenuSeparatorItem(a, false);
    a->firstChild()->setText(0, "a1");
    // Whether a menu is open decides where a drop after it goes. B and E are left closed.
    m->setOpen(true);
    a->setOpen(true);
    p->setOpen(true);
    QCOMPARE(shape(view.firstChild()), QStringLiteral("M(A(a1,a2),B,x),P(p1,E)"));

    // The cast is unchecked, so the moving column may only name entries and submenus, not M or P.
    auto* item = static_cast<VyUIDraggableItem*>(rowByText(view, moving));
    Q3ListViewItem* onto = rowByText(view, target);
    if (before)
        item->moveBefore(onto);
    else
        item->moveAfter(onto);
    QCOMPARE(shape(view.firstChild()), result);
    // A closed submenu opens when it takes in a row, so the moved row stays visible.
    if (QTest::currentDataTag() == QLatin1String("into an empty submenu"))
        QVERIFY(onto->isOpen());
}

void TestCustomItems::toolbarMoves_data()
{
    QTest::addColumn<QString>("moving");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");
    const QString start = "T1(s1,p1),T2(s2),T3";
    QTest::newRow("before the first toolbar") << "T3" << true << "T1" << "T3,T1(s1,p1),T2(s2)";
    QTest::newRow("before a toolbar") << "T3" << true << "T2" << "T1(s1,p1),T3,T2(s2)";
    // T3 is dropped before p1, an entry inside T1. It must stay top-level, so it lands behind T1
    // and not among its entries.
    QTest::newRow("before a spacer") << "T3" << true << "p1" << "T1(s1,p1),T3,T2(s2)";
    QTest::newRow("before a separator") << "T1" << true << "s2" << start;
    // An entry as target stands for its whole toolbar: after s2 means behind T2.
    QTest::newRow("after an entry") << "T1" << false << "s2" << "T2(s2),T1(s1,p1),T3";
    QTest::newRow("after a toolbar") << "T1" << false << "T3" << "T2(s2),T3,T1(s1,p1)";
    // p1 belongs to T1 itself, so there is nowhere to go and the order stays.
    QTest::newRow("after itself") << "T1" << false << "p1" << start;
    // Entries may change toolbars. s2 lands directly behind s1, and T2 is left empty.
    QTest::newRow("entry after an entry") << "s2" << false << "s1" << "T1(s1,s2,p1),T2,T3";
    // The reverse of the toolbar rule: an entry cannot become a top-level row.
    QTest::newRow("entry before a toolbar") << "s2" << true << "T1" << start;
}

// Toolbars stay top-level rows and move among each other.
void TestCustomItems::toolbarMoves()
{
    QFETCH(QString, moving);
    QFETCH(bool, before);
    QFETCH(QString, target);
    QFETCH(QString, result);
    PageView view;
    new VyUIToolbarItem(&view, "T3");
    auto* t2 = new VyUIToolbarItem(&view, "T2");
    auto* t1 = new VyUIToolbarItem(&view, "T1");
    new VyUIToolbarViewportAlignmentSpacerItem(t1);
    new VyUIToolbarSeparatorItem(t1);
    new VyUIToolbarSeparatorItem(t2);
    // The separator was added after the spacer and so comes first: s1 is the separator and p1 the
    // spacer.
    t1->firstChild()->setText(0, "s1");
    t1->firstChild()->nextSibling()->setText(0, "p1");
    t2->firstChild()->setText(0, "s2");
    t1->setOpen(true);
    t2->setOpen(true);
    QCOMPARE(shape(view.firstChild()), QStringLiteral("T1(s1,p1),T2(s2),T3"));

    auto* item = static_cast<VyUIDraggableItem*>(rowByText(view, moving));
    if (before)
        item->moveBefore(rowByText(view, target));
    else
        item->moveAfter(rowByText(view, target));
    QCOMPARE(shape(view.firstChild()), result);
}

void TestCustomItems::dropLine_data()
{
    // The value of the view's drop position: 1 draws the line at the top edge of the row, 2 at the
    // bottom edge, and another value such as 7 draws none.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("above") << 1 << true << false;
    QTest::newRow("below") << 2 << false << true;
    QTest::newRow("unknown") << 7 << false << false;
}

// The drop line follows the view's drop position.
void TestCustomItems::dropLine()
{
    QFETCH(int, position);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    PageView view;
    // The row reads the position from this property of its view, so the test can set it without a
    // real drag.
    view.setProperty("dropPosition", position);
    auto* bar = new VyUIToolbarItem(&view, "T");
    // A white image of the row's size stands in for the screen. paintFocus() is called directly,
    // so the view need not be shown.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    bar->paintFocus(&painter, view.palette(), QRect(0, 0, 20, 10));
    // The painter has to be finished before the pixels are read.
    painter.end();
    // Samples column 10, half way across, in the top row 0, the bottom row 9 and the middle row 5.
    // The middle must stay white in each case, so a filled row would fail.
    QCOMPARE(image.pixelColor(10, 0) == Qt::black, top);
    QCOMPARE(image.pixelColor(10, 9) == Qt::black, bottom);
    QCOMPARE(image.pixelColor(10, 5) == Qt::black, false);
}

// The moc output included after this holds the meta-object code for the Q_OBJECT classes defined
// in a .cpp, here FakeDialog and TestCustomItems. Without it the program would not link.
QTEST_MAIN(TestCustomItems)
#include "tst_customitems.moc"
