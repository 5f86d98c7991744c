// The host interface model: actions by class name, custom actions, menus,
// toolbars, activity layouts, the interface files and their round trip.

#include "vytestsupport.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vydefaultinterface.h"
#include "vyinterfacefile.h"
#include "vyinterfacefixture.h"
#include "vymemory.h"
#include "vymousemodifier.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyrefcounteditem.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"
#include "vytmpfs.h"

#include <QFile>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The five files of one moment, saved as the customize dialog saves them.
struct Snapshot
{
    // Paths only, no contents. A second save to the same Snapshot overwrites the first, so one
    // object stands for one moment at a time.
    QString actions, menus, toolBars, customActions, layout;

    // No file is touched here. The directory has to exist before save runs, since nothing in this
    // struct creates it; the tests pass the path of a QTemporaryDir. With dir "/t" the first path
    // is "/t/tempactions.vjx".
    Snapshot(const QString& dir)
        : actions(dir + "/tempactions.vjx"), menus(dir + "/tempmenus.vjx"), toolBars(dir + "/temptoolbars.vjx"),
          customActions(dir + "/tempcustomactions.vjx"), layout(dir + "/templayout.vjx")
    {
    }

    // The managers are written one kind after the other and the && chain stops at the first
    // failure, so after a false result the later files may be absent or still hold an earlier
    // moment. Callers therefore wrap the call in QVERIFY before they change the model.
    bool save(const VyInterfaceManagers& m) const
    {
        // Actions, menus, toolbars and custom actions go through the action manager, while the
        // layout file belongs to the pane manager. rollBack has to split its loads the same way.
        return m.actionMgr->saveActionsFile(actions) && m.actionMgr->saveMenusFile(menus)
            && m.actionMgr->saveToolBarsFile(toolBars) && m.actionMgr->saveCustomActionsFile(customActions)
            && m.paneMgr->saveLayout(layout, QString());
    }

    // The customize dialog's Cancel.
    bool rollBack(const VyInterfaceManagers& m) const
    {
        // Dropping the custom actions first keeps one made after the snapshot, such as "Brand New"
        // from mutateEverything, from standing beside those that are read back.
        m.actionMgr->removeAllCustomActions();
        // Menus and toolbars are loaded while the custom actions they name are still absent. That
        // works because such entries are kept by name, which entriesOutliveTheirCustomAction
        // checks, and the fourth load brings the custom actions back. As in save, a failure ends
        // the chain and leaves the model between two states.
        return m.actionMgr->loadInterfaceFile(actions, false) && m.actionMgr->loadInterfaceFile(menus, false)
            && m.actionMgr->loadInterfaceFile(toolBars, false) && m.actionMgr->loadInterfaceFile(customActions, false)
            && m.paneMgr->restoreLayout(layout, false);
    }
};

// The tests compare models by comparing these texts. The false argument is what sets this dump
// apart from the one roundTrip takes with true and calls withViewport.
QString dumpOf(const VyInterfaceManagers& m) { return VyInterfaceFixture::dump(m, false); }

using vytest::readFile;

using vytest::writeFile;

// The five savers of the managers, each writing one kind to a path.
QVector<std::function<bool(const QString&)>> saversOf(const VyInterfaceManagers& m)
{
    // Each function captures m by value. That copies the manager pointers, so the functions may
    // outlive the reference passed in, but not the managers themselves.
    return {
        [m](const QString& p) { return m.actionMgr->saveActionsFile(p); },
        [m](const QString& p) { return m.actionMgr->saveMenusFile(p); },
        [m](const QString& p) { return m.actionMgr->saveToolBarsFile(p); },
        [m](const QString& p) { return m.actionMgr->saveCustomActionsFile(p); },
        [m](const QString& p) { return m.paneMgr->saveLayout(p, QStringLiteral("x")); },
    };
}

// Changes the model through every manager, as the customize dialog's Apply
// would, and more.
void mutateEverything(const VyInterfaceManagers& m)
{
    // The edits index straight into the model without checks. A caller's interface needs at least
    // six actions, one item in the main menu, one toolbar and one activity layout. Tests that
    // restore a file and then call this again rely on the restored model meeting that too.
    VyActionMgr* am = m.actionMgr;
    VyPaneMgr* pm = m.paneMgr;
    // Accelerators, icons, text-with-icon.
    am->setAccel(QString::fromLatin1(am->getAction(0)->metaObject()->className()), QKeySequence("Ctrl+Alt+F12"));
    // The path need not name an existing image: the action keeps the string it was given, and the
    // string is what reaches the file.
    am->getAction(1)->setIcon(QStringLiteral("/tmp/other icon.png"));
    // Flipping the flag instead of setting a fixed value makes the edit a real change whatever the
    // action held before. The two activity settings at the end are flipped for the same reason.
    am->getAction(2)->setShowTextWithIcon(!am->getAction(2)->getShowTextWithIcon());
    // An empty key sequence takes the shortcut away, so the snapshot also has to bring back a
    // shortcut that is missing now.
    am->setAccel(QString::fromLatin1(am->getAction(3)->metaObject()->className()), QKeySequence());
    // Custom actions added and deleted.
    if (am->getNumCustomActions() > 0)
        am->removeCustomAction(0);
    // The string overload makes the custom action when the name is new and returns its index. The
    // index is good until a custom action before it is removed, which is why the removal comes
    // first.
    const int c = am->getCustomAction(QStringLiteral("Brand New"));
    am->setCustomActionText(c, QStringLiteral("Brand &New"));
    am->setCustomActionScript(c, QStringLiteral("print(1);"), false);
    // Menus reordered and nested three deep.
    VyActionMenu* main = am->getMenu();
    // The label is copied before the item is removed, because it becomes part of the new submenu's
    // label further down.
    const QString first = main->getItem(0)->getLabel();
    main->removeItem(0);
    // The nest is filled from the inside out: l3 gets its entries and goes into l2, l2 into l1,
    // and l1 last into the main menu. A menu becomes the parent of the submenu inserted into it,
    // so none of the three has to be deleted here.
    auto* l1 = new VyActionMenu;
    auto* l2 = new VyActionMenu;
    auto* l3 = new VyActionMenu(VyActionMenu::WindowList);
    l3->insertAction(QString::fromLatin1(am->getAction(4)->metaObject()->className()));
    l3->insertCustomAction(QStringLiteral("Brand New"));
    l2->insertMenu(QStringLiteral("Level 3"), l3);
    // Index 0 puts the separator ahead of the "Level 3" entry inserted just before, so the result
    // depends on the position argument and not just on the order of calls.
    l2->insertSeparator(0);
    l1->insertMenu(QStringLiteral("Level 2"), l2);
    // Index 1 makes this the second entry of the main menu. For a removed first entry labelled
    // "&File" the new label reads "Level 1 &File".
    main->insertMenu(QStringLiteral("Level 1 ") + first, l1, 1);
    // The persistent menus themselves stay and lose just their entries, so a load has to refill
    // menus that exist, not make new ones.
    for (int p = 0; p < am->getNumPersistentMenus(); ++p)
        am->getPersistentMenu(p)->getActionMenu()->clear();
    // Toolbars added and removed.
    pm->removeToolBar(pm->getToolBar(0)->getName());
    // The new bar is made after the first one was removed, so the number of toolbars is the same
    // as before while names and contents differ.
    VyToolBar* bar = pm->createToolBar(QStringLiteral("Added Bar"));
    bar->insertAction(QString::fromLatin1(am->getAction(5)->metaObject()->className()));
    bar->insertCustomWidget(QStringLiteral("/x/widget.vja"));
    // Activity layouts renamed, re-made and switched.
    pm->getActivityLayout(0)->setLabel(QStringLiteral("Renamed"));
    // A layout keeps toolbar states under the toolbar's name, and this name matches the bar
    // created above.
    pm->getActivityLayout(0)->setToolbarEnabled(QStringLiteral("Added Bar"), true);
    // This adds a remembered pane state to a layout that may have had none, so a rollback has to
    // remove entries as well as change values.
    pm->getActivityLayout(0)->memorizePaneVisible(QStringLiteral("Scene"), false);
    pm->addActivityLayout(new VyActivityLayout(QStringLiteral("Extra"), QString()));
    // The layout added on the line before is the last one, hence the count minus one. The current
    // index now points at an entry the snapshot does not contain.
    pm->setCurrentActivityLayout(pm->getNumActivityLayouts() - 1);
    pm->enableActivityBar(!pm->isActivityBarEnabled());
    pm->setUseWorkflowAssistance(!pm->getUseWorkflowAssistance());
}


// The customize dialog's pages hold the host's menus, toolbars and
// activities as trees and write them back through these very calls. A page
// keeps an action (or custom action) once per menu level or toolbar, at its
// last place, and gives a custom action entry no default flag.
struct Row
{
    // Holds a VyActionMenuItem type in rows made by readMenu and a VyToolBarItem type in rows made
    // by readToolBar. Both are stored as plain numbers, so rows from one reader must not be given
    // to the other's writer.
    int type = 0;
    QString name;       // action, custom action, submenu label or widget script
    // Used by the menu functions alone; rows of a toolbar leave it false.
    bool isDefault = false;
    // Carries the kind of a submenu, such as its window list or recent files type, so that
    // writeMenu can build the same kind again. Other rows leave it 0.
    int menuType = 0;
    // Filled for submenu rows alone. The rows are held by value, so a tree stays whole after the
    // menu it was read from has been cleared.
    QList<Row> children;
};

// Reading from the end makes the first meeting with a name its last place in the menu, so earlier
// repeats can be skipped at once. Entries A, B, A give B, A: the last A is taken, then B, and the
// first A is dropped.
QList<Row> readMenu(const VyActionMenu* menu)
{
    QList<Row> rows;
    // Actions and custom actions have separate lists, so an action and a custom action that share
    // a name are both kept. The lists are local to one call, so the same action may appear again
    // in a submenu.
    QStringList actions, customs;
    QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
    // previous() starts from the back; without this the iterator would stand before the first item
    // and the loop would read nothing.
    it.toBack();
    while (it.hasPrevious()) {
        const VyActionMenuItem* item = it.previous();
        Row row;
        row.type = item->type();
        row.isDefault = item->getDefault();
        // Submenus and separators are never dropped as repeats: two separators in one menu are
        // both wanted, and two submenus may share a label.
        if (item->type() == VyActionMenuItem::SubMenu) {
            row.name = item->getLabel();
            row.menuType = item->getSubMenu()->menuType();
            // The recursion copies the whole subtree now, because the caller clears the menu
            // before it writes the rows back and the submenus are deleted with it.
            row.children = readMenu(item->getSubMenu());
        } else if (item->type() != VyActionMenuItem::Separator) {
            QStringList& seen = item->type() == VyActionMenuItem::Action ? actions : customs;
            if (seen.contains(item->getAction()))
                continue;
            seen.append(item->getAction());
            row.name = item->getAction();
            // The default flag survives for actions and is cleared for custom actions. writeMenu
            // has no place to put it back for those, so a row that kept it would promise something
            // the rebuilt menu lacks.
            row.isDefault = row.isDefault && item->type() == VyActionMenuItem::Action;
        }
        // Prepending undoes the backward walk, so the rows come out in menu order.
        rows.prepend(row);
    }
    return rows;
}

// Appends to whatever the menu holds and does not clear it first, so the caller has to. The
// recursive calls write into submenus made a moment before, which are empty.
void writeMenu(VyActionMenu* menu, const QList<Row>& rows)
{
    for (const Row& row : rows) {
        switch (row.type) {
        case VyActionMenuItem::SubMenu: {
            // The submenu is inserted while still empty and filled afterwards. From the insertion
            // on, menu is its parent and owns it.
            auto* sub = new VyActionMenu(row.menuType);
            menu->insertMenu(row.name, sub, -1);
            // An index of -1 appends, so the item just made is the last one. That is why the flag
            // can be set through the count minus one here and in the two cases below.
            menu->getItem(menu->getNumItems() - 1)->setDefault(row.isDefault);
            writeMenu(sub, row.children);
            break;
        }
        case VyActionMenuItem::Separator:
            menu->insertSeparator(-1);
            menu->getItem(menu->getNumItems() - 1)->setDefault(row.isDefault);
            break;
        case VyActionMenuItem::Action:
            menu->insertAction(row.name, -1);
            menu->getItem(menu->getNumItems() - 1)->setDefault(row.isDefault);
            break;
        // Custom action rows end here. No default flag is set, in step with readMenu, which has
        // cleared it in such rows.
        default:
            menu->insertCustomAction(row.name, -1);
            break;
        }
    }
}

// Every menu the menus page shows: the pane, tool and persistent menus and
// the main menu.
QList<VyActionMenu*> pageMenus(const VyInterfaceManagers& m)
{
    // The order is panes from last to first, then persistent menus, then the main menu. The caller
    // handles each menu on its own, so the order does not affect the result, but a menu listed
    // twice would be rebuilt twice.
    QList<VyActionMenu*> menus;
    QListIterator<VyPane*> panes = m.paneMgr->paneListIterator();
    panes.toBack();
    while (panes.hasPrevious()) {
        VyPane* pane = panes.previous();
        // The tool pane stands for the view tools: their options menus are collected in its place,
        // and its own is not looked at. With more than one such pane the tools' menus would be
        // listed again for each; defaultInterface checks that the default interface has exactly
        // one.
        if (pane->inherits("VyToolPane")) {
            for (int t = 0; t < m.viewportMgr->getNumTools(); ++t) {
                // A tool may have no options menu, as the "Bare" tool in viewToolModifiers shows,
                // so the pointer is tested before use.
                if (VyActionMenu* menu = m.viewportMgr->getTool(t)->getOptionsMenu())
                    menus.append(menu);
            }
        } else if (pane->getOptionsMenu()) {
            menus.append(pane->getOptionsMenu());
        }
    }
    for (int i = 0; i < m.actionMgr->getNumPersistentMenus(); ++i)
        menus.append(m.actionMgr->getPersistentMenu(i)->getActionMenu());
    menus.append(m.actionMgr->getMenu());
    return menus;
}

// Works like readMenu, with the last place of a repeated name winning, but a toolbar has no
// levels, so there is no recursion. Separators and spacers are kept however often they occur.
QList<Row> readToolBar(const VyToolBar* bar)
{
    QList<Row> rows;
    // One list for each kind that has a name. By the type numbers toolBarsAndMenus expects, Action
    // is 1, CustomAction 2 and CustomWidget 3, so subtracting Action gives the indices 0, 1 and 2.
    QStringList seen[3];
    QListIterator<VyToolBarItem*> it = bar->itemListIterator();
    it.toBack();
    while (it.hasPrevious()) {
        const VyToolBarItem* item = it.previous();
        Row row;
        row.type = item->type();
        // A widget is known by its script and the other named kinds by their action. For
        // separators and spacers the value read here is not used by writeToolBar.
        row.name = item->type() == VyToolBarItem::CustomWidget ? item->getUIScript() : item->getAction();
        // This range test guards the array index: a separator would give -1 and the spacers 3 or
        // 4, both outside seen.
        if (row.type >= VyToolBarItem::Action && row.type <= VyToolBarItem::CustomWidget) {
            QStringList& names = seen[row.type - VyToolBarItem::Action];
            if (names.contains(row.name))
                continue;
            names.append(row.name);
        }
        rows.prepend(row);
    }
    return rows;
}

// Clears the bar itself, unlike writeMenu, so it can be given a new bar or one that already has
// items.
void writeToolBar(VyToolBar* bar, const QList<Row>& rows)
{
    bar->clear();
    for (const Row& row : rows) {
        switch (row.type) {
        case VyToolBarItem::Separator: bar->insertSeparator(-1); break;
        case VyToolBarItem::Action: bar->insertAction(row.name, -1); break;
        case VyToolBarItem::CustomAction: bar->insertCustomAction(row.name, -1); break;
        case VyToolBarItem::CustomWidget: bar->insertCustomWidget(row.name, -1); break;
        // A row does not hold an alignment. The type alone decides: left alignment goes back here
        // and the centred spacer through the default case. toolBarsAndMenus shows that an
        // alignment spacer made with AlignHCenter has the same type as the centred one.
        case VyToolBarItem::ViewportAlignmentSpacer: bar->insertViewportAlignmentSpacer(Qt::AlignLeft, -1); break;
        default: bar->insertViewportCenterAlignSpacer(-1); break;
        }
    }
    // Leaves the rebuilt bar closed. The object stays in the pane manager and can still be read
    // and enabled by name.
    bar->close();
}

// Fills every page from the host and applies it unchanged, as Apply in the
// customize dialog does without edits.
void applyPagesUnchanged(const VyInterfaceManagers& m)
{
    // Each section reads a part of the model through its getters and writes the same values
    // through the setters. The sections run in a fixed order: toolbars have to be rebuilt before
    // the activities, whose loop goes over the toolbars present at that time.
    VyActionMgr* am = m.actionMgr;
    VyPaneMgr* pm = m.paneMgr;
    VyViewportMgr* vp = m.viewportMgr;

    // Actions page.
    for (int i = 0; i < am->getNumActions(); ++i) {
        VyAction* action = am->getAction(i);
        // An action without text is passed over, so its shortcut, icon and flag are neither read
        // nor written.
        if (action->text().isEmpty())
            continue;
        // The shortcut is read from the action but set by class name through the manager, so this
        // also exercises the name lookup and the manager's check of the keys.
        am->setAccel(action->metaObject()->className(), action->shortcut());
        action->setIcon(action->getIconFile());
        action->setShowTextWithIcon(action->getShowTextWithIcon());
    }
    for (int i = 0; i < am->getNumCustomActions(); ++i) {
        // The values are read into locals before the first setter runs, so no setter can influence
        // what a later one writes.
        const QString name = am->getCustomActionName(i);
        QString script;
        bool isFile = true;
        // The script comes back through the two reference arguments. The index is looked up from
        // the name again instead of using i, which also checks that name and index agree.
        am->getCustomActionScript(am->findCustomAction(name), script, isFile);
        const QString text = am->getCustomActionText(i);
        const QString description = am->getCustomActionDescription(i);
        const QKeySequence accel(am->getCustomActionShortcut(i));
        const QString icon = am->getCustomActionIcon(i);
        const bool showText = am->getCustomAction(i)->getShowTextWithIcon();
        // The name exists, so this finds the custom action and makes none. If it did create one,
        // the count in the loop condition would grow while the loop runs.
        const int index = am->getCustomAction(name);
        am->setCustomActionText(index, text);
        am->setCustomActionDescription(index, description);
        am->setCustomActionScript(index, script, isFile);
        am->setCustomActionAccel(index, accel);
        am->setCustomActionIcon(index, icon);
        am->setCustomActionShowTextWithIcon(index, showText);
    }

    // Viewport page: everything is written back.
    for (int op = 1; op <= 7; ++op)
        vp->setMouseBtnAccelerator(op, vp->getMouseBtnAccelerator(op));
    // The viewport values go back one at a time through setters that may compare or signal a
    // change. A value that comes back altered shows up in the dump that includes the viewport.
    vp->setInvertMouseWheel(vp->getInvertMouseWheel());
    // Writing back a modifier's own key has to be accepted although that key is taken, namely by
    // the modifier itself.
    for (int t = 0; t < vp->getNumTools(); ++t) {
        VyViewTool* tool = vp->getTool(t);
        for (int i = 0; i < tool->getNumMouseModifiers(); ++i)
            tool->getMouseModifier(i)->setModifier(tool->getMouseModifier(i)->getModifierKey());
    }

    // Menus page.
    for (VyActionMenu* menu : pageMenus(m)) {
        // The rows are a deep copy, so clearing the menu on the next line, which deletes its
        // submenus, does not affect them.
        const QList<Row> rows = readMenu(menu);
        menu->clear();
        writeMenu(menu, rows);
    }
    // The signal goes out after the loop has finished, so a listener that rebuilds its menu sees
    // the new entries and not a half-filled menu. There may be no active tool.
    if (VyViewTool* active = vp->getActiveTool())
        active->emitRebuildMenu();

    // Toolbars page.
    QList<QPair<QString, QList<Row>>> bars;
    // Every bar is read before any is removed, because the removal deletes the toolbar objects and
    // their items with them.
    for (int i = 0; i < pm->getNumToolBars(); ++i)
        bars.append({pm->getToolBar(i)->windowTitle(), readToolBar(pm->getToolBar(i))});
    pm->removeAllToolBars();
    for (const auto& bar : bars) {
        // After removeAllToolBars this can find just a bar made earlier in this loop. With two
        // rows of the same title the second is written over the first, and writeToolBar's clear
        // makes the later contents win.
        VyToolBar* target = pm->findToolBar(bar.first);
        writeToolBar(target ? target : pm->createToolBar(bar.first), bar.second);
    }

    // Activities page: the rows hold their layouts while the list is rebuilt.
    QList<VyTSharedPointer<VyActivityLayout>> rows;
    // Each shared pointer adds a reference. Without it the manager's reference would be the last
    // one, and removeAllActivityLayouts would delete the layouts that are to be added back.
    for (int i = 0; i < pm->getNumActivityLayouts(); ++i)
        rows.append(VyTSharedPointer<VyActivityLayout>(pm->getActivityLayout(i)));
    // Read before the list is emptied and set again at the end, so whatever happens to the flag
    // while there are no activities does not show in the result.
    const bool barEnabled = pm->isActivityBarEnabled();
    pm->removeAllActivityLayouts();
    for (const VyTSharedPointer<VyActivityLayout>& layout : qAsConst(rows)) {
        layout->setLabel(layout->label());
        // A layout answers false for a toolbar it has no entry for, so this writes a definite
        // state for each bar now present. States stored under names of bars that are gone are left
        // alone.
        for (int b = pm->getNumToolBars() - 1; b >= 0; --b) {
            const QString bar = pm->getToolBar(b)->windowTitle();
            layout->setToolbarEnabled(bar, layout->isToolBarEnabled(bar));
        }
        // Remembered pane states are forgotten here. A caller that compares dumps has to clear
        // them before it takes the first one, as applyWithoutEditsKeepsModel does.
        layout->clearMemorizedState();
        // The current activity is not set again here. The manager finds it by label as the layouts
        // come back, which refCountingKeepsLayoutAlive checks.
        pm->addActivityLayout(layout.data());
    }
    pm->enableActivityBar(barEnabled);
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row. The class has no
// members: tests build their own managers, usually under a local QObject that deletes them at the
// end, so no test depends on another having run.
class TestHostModel : public QObject
{
    Q_OBJECT
private slots:
    void namedActionClasses();
    void actionVirtualsAndTrigger();
    void roundTrip_data();
    void roundTrip();
    void applyWithoutEditsKeepsModel_data();
    void applyWithoutEditsKeepsModel();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void shortcutsOnLoad_data();
    void shortcutsOnLoad();
    void setShortcutsAlwaysReadBack_data();
    void setShortcutsAlwaysReadBack();
    void menusNestNoDeeperThanFilesHold();
    void unwritableSaveKeepsOldFile();
    void fullDiskSaveKeepsOldFile();
    void scratchWrites();
    void savedBytes_data();
    void savedBytes();
    void unknownActionsAreSkipped();
    void skippedNamesOneWarning();
    void customActionLookup();
    void emptyNamesAreRefused();
    void lookupsFollowRenamesAndRemovals();
    void entriesOutliveTheirCustomAction();
    void refCountingKeepsLayoutAlive();
    void deletedObjectsLeaveTheManagers_data();
    void deletedObjectsLeaveTheManagers();
    void toolBarsAndMenus();
    void defaultInterface();
    void shippedLayouts();
    void pluginActionPlacement();
    void viewportSettings_data();
    void viewportSettings();
    void viewToolModifiers();
    void allocatorHook();
};

// Checks that each action carries its own class name although all are made from one C++ class at
// run time. Files and menus refer to actions by that name, so it has to be unique, stable and
// usable with Qt's casts and lookups.
void TestHostModel::namedActionClasses()
{
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 20;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
    // A set drops repeats, so its final size of 20 proves that the 20 names are different.
    QSet<QString> names;
    for (int i = 0; i < m.actionMgr->getNumActions(); ++i) {
        VyAction* a = m.actionMgr->getAction(i);
        const QString name = QString::fromLatin1(a->metaObject()->className());
        QCOMPARE(name, VyInterfaceFixture::actionClassName(i));
        QCOMPARE(m.actionMgr->findAction(name), a);
        names.insert(name);
        // The cast starts from a QObject pointer so that it has to go through the run-time class,
        // not through a conversion the compiler already knows.
        QObject* o = a;
        QCOMPARE(qobject_cast<VyAction*>(o), a);
        QVERIFY(qobject_cast<QAction*>(o));
        QVERIFY(o->inherits("VyAction") && o->inherits("QAction") && o->inherits(qPrintable(name)));
        // The named class sits directly on VyAction, so what VyAction declares (properties,
        // signals, slots) is one step away. The comparison is by address.
        QCOMPARE(a->metaObject()->superClass(), &VyAction::staticMetaObject);
    }
    QCOMPARE(names.size(), 20);
    // The shared base name is no key in the manager. If it were, the lookup could return just one
    // of many actions.
    QVERIFY(!m.actionMgr->findAction("VyAction"));

    // Properties, signals and slots keep working through the run-time class.
    VyAction* a = m.actionMgr->getAction(0);
    // setProperty returns true for a declared property and false when it makes a dynamic one. The
    // check therefore tells whether the named class still knows the properties of VyAction.
    QVERIFY(a->setProperty("iconFile", QStringLiteral("x.png")));
    QCOMPARE(a->property("iconFile").toString(), QStringLiteral("x.png"));
    QCOMPARE(a->property("text").toString(), QStringLiteral("&Action 0"));
    // The string form looks the signal up by name in the meta object. A connection by member
    // pointer would not test the run-time class in the same way.
    QSignalSpy viaString(a, SIGNAL(actionRun()));
    // The slot is called by name too, and trigger is one that QAction declares, two classes up
    // from the named one.
    QVERIFY(QMetaObject::invokeMethod(a, "trigger"));
    QCOMPARE(viaString.count(), 1);
    // One class per name.
    QCOMPARE(VyNamedAction::derivedMetaObject(&VyAction::staticMetaObject, "VyFixtureAction00000"), a->metaObject());
}

void TestHostModel::actionVirtualsAndTrigger()
{
    // A plain subclass that counts its calls shows which virtual a trigger reaches.
    struct Counting : VyAction
    {
        Counting() : VyAction(QStringLiteral("&Count"), QStringLiteral("Counts")) {}
        void runAction() override { ++runs; }
        void toggleAction(bool on) override { toggles.append(on); }
        int runs = 0;
        QList<bool> toggles;
    };
    Counting action;
    // The action is not checkable yet, so this trigger runs runAction alone. The later comparison
    // of toggles with a single true confirms that nothing was recorded here.
    action.trigger();
    QCOMPARE(action.runs, 1);
    // Once checkable, one trigger does both: the state goes from off to on, which reports true,
    // and runAction is called a second time.
    action.setCheckable(true);
    action.trigger();
    QCOMPARE(action.runs, 2);
    QCOMPARE(action.toggles, QList<bool>{true});
    // The second constructor argument feeds both the status tip and the description.
    QCOMPARE(action.statusTip(), QStringLiteral("Counts"));
    QCOMPARE(action.getDescription(), QStringLiteral("Counts"));

    VyAction plain(QStringLiteral("Plain"));
    QCOMPARE(plain.getIconFile(), QString());
    // The path is remembered even though there is no such image. The files store the path, so an
    // icon missing on this machine is not lost when the interface is saved again.
    plain.setIcon(QStringLiteral(":/no/such.png"));
    QCOMPARE(plain.getIconFile(), QStringLiteral(":/no/such.png"));
    plain.setIcon(QString());
    QVERIFY(plain.icon().isNull());
}

void TestHostModel::roundTrip_data()
{
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("default interface") << false;
    QTest::newRow("synthetic interface") << true;
}

// Saves the model, changes it through every manager, loads the files back and compares the dumps.
// The same steps run on the default interface and on a larger built one.
void TestHostModel::roundTrip()
{
    QFETCH(bool, synthetic);
    QTemporaryDir dir;
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 120;
    shape.menus = 16;
    shape.toolBars = 6;
    shape.activityLayouts = 4;
    const VyInterfaceManagers m = synthetic ? VyInterfaceFixture::build(&owner, shape) : vyCreateDefaultInterface(&owner);
    // Adds a custom action to the default interface so that mutateEverything has one to delete and
    // the custom actions file has one to bring back.
    if (!synthetic)
        m.actionMgr->getCustomAction(QStringLiteral("Existing Custom"));

    const Snapshot snap(dir.path());
    QVERIFY(snap.save(m));
    const QString before = dumpOf(m);
    // The second dump includes the viewport. The five files are loaded later, and this comparison
    // shows that doing so leaves the viewport as it was.
    const QString withViewport = VyInterfaceFixture::dump(m, true);

    mutateEverything(m);
    // Without this check a mutation that did nothing would let the comparison below pass without
    // proving anything.
    QVERIFY(dumpOf(m) != before);
    QVERIFY(snap.rollBack(m));
    QCOMPARE(dumpOf(m), before);
    QCOMPARE(VyInterfaceFixture::dump(m, true), withViewport);

    // Twice in a row changes nothing more.
    QVERIFY(snap.rollBack(m));
    QCOMPARE(dumpOf(m), before);
}

void TestHostModel::applyWithoutEditsKeepsModel_data()
{
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("default interface") << false;
    QTest::newRow("synthetic interface") << true;
}

// The pages read the host through its getters and rebuild it through its
// inserts with index -1; without edits, and once the memorized pane states
// the write-back forgets are gone, that must give back the same model.
void TestHostModel::applyWithoutEditsKeepsModel()
{
    // Takes the dump, runs applyPagesUnchanged and expects the same text. A getter that returns
    // something its setter does not accept unchanged shows up as a difference.
    QFETCH(bool, synthetic);
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 60;
    const VyInterfaceManagers m = synthetic ? VyInterfaceFixture::build(&owner, shape) : vyCreateDefaultInterface(&owner);
    if (!synthetic) {
        // The default interface gets a custom action with a shortcut, because that shortcut is
        // read back as text and parsed again, a longer way than the one host actions take.
        const int c = m.actionMgr->getCustomAction(QStringLiteral("Mine"));
        m.actionMgr->setCustomActionAccel(c, QKeySequence(QStringLiteral("Ctrl+Shift+F7")));
    }
    // applyPagesUnchanged clears these states, so they are cleared before the first dump as well.
    // Otherwise the two dumps would differ for a reason the test does not ask about.
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        m.paneMgr->getActivityLayout(i)->clearMemorizedState();
    // Making the last activity current lets the test notice a rebuild that falls back to the first
    // one.
    m.paneMgr->setCurrentActivityLayout(m.paneMgr->getNumActivityLayouts() - 1);
    const QString before = VyInterfaceFixture::dump(m, true);

    applyPagesUnchanged(m);
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
}

void TestHostModel::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // The text holds markup characters, both kinds of quotes and "]]>", which XML does not allow
    // unescaped in text.
    QTest::newRow("xml specials") << QStringLiteral("<a href=\"x\">&amp; 'q'</a> ]]> &");
    QTest::newRow("mnemonics") << QStringLiteral("&File && &&Co");
    // An XML reader turns raw line ends into "\n" and raw white space in attributes into spaces,
    // so these characters come back unchanged only when the writer escapes them. The trailing
    // spaces check that nothing is trimmed.
    QTest::newRow("newlines and tabs") << QStringLiteral("line 1\nline 2\r\nline 3\rend\t tab  ");
    // The explicit length is needed because the text contains U+0000, where a call without a
    // length would stop. The literal has eight code units, and 9 also takes its closing null, so
    // the string has one null inside and one at the end.
    QTest::newRow("control characters") << QString::fromUtf16(u"a\u0001b\u001fc\u0000d\u007f", 9);
    // The text already contains what looks like an escape: a backslash, u and four digits. It has
    // to come back as those six characters and not as the letter A.
    QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\me\\u0041\\\\x");
    QTest::newRow("non-ascii") << QStringLiteral("\u00e9t\u00e9 \u65e5\u672c\u8a9e \U0001F600 \u0416");
    // The halves of a surrogate pair without their partners, and U+FFFE, are not legal XML
    // characters. They are put together from QChar values since they do not form valid text a
    // literal could hold.
    QTest::newRow("lone surrogates") << (QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDFFF) + QChar(0xFFFE));
    QTest::newRow("spaces only") << QStringLiteral("   ");
}

// Puts one awkward text into every place that stores free text, takes the model through save,
// change and load, and then reads some places back directly. The direct reads matter because a
// dump that garbled the text the same way twice would still compare equal.
void TestHostModel::textsRoundTrip()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    VyActionMgr* am = m.actionMgr;

    // The suffix keeps the name distinct from the text itself, so a mix-up of name and text would
    // show. The same name is used again for the menu and toolbar entries below.
    const int c = am->getCustomAction(text + QStringLiteral(" name"));
    am->setCustomActionText(c, text);
    am->setCustomActionDescription(c, text);
    am->setCustomActionIcon(c, text + QStringLiteral(".png"));
    am->setCustomActionScript(c, text, false);
    // A second custom action holds its script as a file path, so both values of the isFile flag
    // pass through the file.
    const int f = am->getCustomAction(QStringLiteral("file ") + text);
    am->setCustomActionScript(f, QStringLiteral("/scripts/") + text + QStringLiteral(".vja"), true);
    am->getAction(0)->setIcon(text);
    // insertMenu returns the new item, so the entry can be added to its submenu in the same
    // statement.
    am->getMenu()->insertMenu(text, new VyActionMenu)->getSubMenu()->insertCustomAction(text + QStringLiteral(" name"));
    VyToolBar* bar = m.paneMgr->createToolBar(text);
    bar->insertCustomWidget(text);
    bar->insertCustomAction(text + QStringLiteral(" name"));
    auto* layout = new VyActivityLayout(text, text);
    // The state is stored under the toolbar's name, which is the awkward text as well, so the text
    // is also tried as a key.
    layout->setToolbarEnabled(text, true);
    layout->memorizePaneVisible(text, true);
    m.paneMgr->addActivityLayout(layout);

    const Snapshot snap(dir.path());
    QVERIFY(snap.save(m));
    const QString before = dumpOf(m);
    // The awkward entries may be removed or moved by this, so the checks below look them up by
    // name and do not reuse c.
    mutateEverything(m);
    QVERIFY(snap.rollBack(m));
    QCOMPARE(dumpOf(m), before);

    const int back = am->findCustomAction(text + QStringLiteral(" name"));
    QVERIFY(back >= 0);
    QCOMPARE(am->getCustomActionText(back), text);
    QString script;
    // Starts as true, so that the false expected below must have come from the call.
    bool isFile = true;
    QVERIFY(am->getCustomActionScript(back, script, isFile));
    QCOMPARE(script, text);
    QVERIFY(!isFile);
    QVERIFY(m.paneMgr->findToolBar(text));
    // The widget was inserted before the custom action, so it has to be item 0 again after the
    // load.
    QCOMPARE(m.paneMgr->findToolBar(text)->getItem(0)->getUIScript(), text);
    QCOMPARE(am->getAction(0)->getIconFile(), text);
}

namespace {

// A value that parses but cannot describe the model: the first match of
// pattern in a saved file of kind (and in a layout file when inLayout) is
// replaced by replacement, in which "%count" stands for the number of
// activities the file holds.
struct Inconsistency
{
    // Used both in the name of the test row and as its damage value. badFilesChangeNothing finds
    // the entry again by this text, so it must differ from the other names and from the plain
    // damages.
    const char* name;
    // The same numbers as the kind column in badFilesChangeNothing_data, where 0 stands for
    // actions and 4 for the layout.
    int kind;
    // Set where the pattern also finds its target in a layout file. Such an entry is tried twice,
    // once in its own kind of file and once in a layout.
    bool inLayout;
    // A regular expression. Some patterns go on to a following attribute, such as "default" or
    // "text", to hit one use of an element name that occurs in several places.
    const char* pattern;
    // Not a regular expression: it is inserted as it stands once "%count" has been filled in.
    const char* replacement;
};

// Every result is still well-formed XML with known elements, so a reader that checks just the
// syntax would accept it. Each entry breaks one rule: a name that must not be empty, or a number
// just outside its range. With 2 activities the valid current indices are 0 and 1, and "%count"
// writes 2, the first one past the end.
const Inconsistency kInconsistencies[] = {
    {"action class empty", 0, true, "<Action class=\"[^\"]+\"", "<Action class=\"\""},
    {"menu type one past the last", 1, true, " type=\"0\"", " type=\"3\""},
    {"menu type below the first", 1, true, " type=\"0\"", " type=\"-1\""},
    {"menu entry class empty", 1, false, "<Action class=\"[^\"]+\" default", "<Action class=\"\" default"},
    {"menu entry custom action name empty", 1, false, "<CustomAction name=\"[^\"]+\" default",
     "<CustomAction name=\"\" default"},
    {"pane menu pane empty", 1, true, "<PaneMenu pane=\"[^\"]+\"", "<PaneMenu pane=\"\""},
    {"persistent menu name empty", 1, true, "<PersistentMenu name=\"[^\"]+\"", "<PersistentMenu name=\"\""},
    {"tool menu tool empty", 1, true, "<ToolMenu tool=\"[^\"]+\"", "<ToolMenu tool=\"\""},
    {"toolbar name empty", 2, true, "<ToolBar name=\"[^\"]+\">", "<ToolBar name=\"\">"},
    {"toolbar action class empty", 2, false, "<Action class=\"[^\"]+\"/>", "<Action class=\"\"/>"},
    {"toolbar custom action name empty", 2, false, "<CustomAction name=\"[^\"]+\"/>", "<CustomAction name=\"\"/>"},
    {"toolbar custom widget script empty", 2, true, "<CustomWidget script=\"[^\"]+\"", "<CustomWidget script=\"\""},
    {"custom action name empty", 3, false, "<CustomAction name=\"[^\"]+\" text", "<CustomAction name=\"\" text"},
    {"current activity one past the end", 4, false, " current=\"[0-9-]+\"", " current=\"%count\""},
    {"current activity below none", 4, false, " current=\"[0-9-]+\"", " current=\"-2\""},
    {"activity toolbar name empty", 4, false, "<ToolBar name=\"[^\"]+\" enabled", "<ToolBar name=\"\" enabled"},
    {"activity pane name empty", 4, false, "<Pane name=\"[^\"]+\"", "<Pane name=\"\""},
};

} // namespace

void TestHostModel::badFilesChangeNothing_data()
{
    QTest::addColumn<int>("kind"); // 0 actions, 1 menus, 2 toolbars, 3 custom actions, 4 layout
    QTest::addColumn<QString>("damage");
    const char* const kinds[] = {"actions", "menus", "toolbars", "custom actions", "layout"};
    const char* const damages[] = {"missing", "empty", "truncated", "garbage", "foreign root", "bad version",
                                   "bad number", "unknown element", "unknown attribute", "bad value", "bad escape",
                                   "trailing element", "entity declaration", "attribute list declaration",
                                   "version with space", "version with sign", "escape with 0x", "escape with sign",
                                   "escape with space"};
    // Each kind of file is combined with each damage, so a check present in one reader and absent
    // from another is noticed. The row names, such as "menus, truncated", say which pair failed.
    for (int k = 0; k < 5; ++k) {
        for (const char* dmg : damages) {
            if (k == 2 && QByteArray(dmg) == "bad value") // toolbar files hold no flags
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kinds[k]), QLatin1String(dmg))))
                << k << QString::fromLatin1(dmg);
        }
        // Well-formed files whose values contradict the model they describe.
        for (const Inconsistency& i : kInconsistencies) {
            // An entry belongs to its own kind. The layout, which is kind 4, also gets those
            // marked inLayout, because a layout file contains the sections of the other kinds.
            if (i.kind == k || (i.inLayout && k == 4))
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kinds[k]), QLatin1String(i.name))))
                    << k << QString::fromLatin1(i.name);
        }
    }
}

// Saves good files, damages one, changes the model and tries to load the damaged file. The load
// has to fail with an error that names the path, and the model has to be exactly what it was just
// before.
void TestHostModel::badFilesChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, damage);
    QTemporaryDir dir;
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 40;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
    // A memorized pane, so that the layout holds every element kind.
    m.paneMgr->getActivityLayout(0)->memorizePaneVisible(QStringLiteral("FixturePaneA"), true);
    const Snapshot snap(dir.path());
    QVERIFY(snap.save(m));
    // The order has to match the kind numbers, since the next line picks the path by index.
    const QString paths[] = {snap.actions, snap.menus, snap.toolBars, snap.customActions, snap.layout};
    const QString path = paths[kind];
    QByteArray bytes = readFile(path);
    // Finds the version attribute of the root element. The XML declaration does not match, because
    // in version="1.0" a dot and not a quote follows the 1.
    const int body = bytes.indexOf("version=\"1\"");
    QVERIFY(body > 0);

    // The first attribute after the root element whose value is one of the
    // given ones, or one of the given names.
    auto firstAfterRoot = [&](const QList<QByteArray>& needles) {
        // Returns the smallest offset at which one of the needles occurs, or -1 when none does.
        // The searched text has 11 characters, so starting at body + 12 passes over the root's own
        // version value.
        int best = -1;
        for (const QByteArray& n : needles) {
            const int at = bytes.indexOf(n, body + 12);
            if (at > 0 && (best < 0 || at < best))
                best = at;
        }
        return best;
    };

    if (damage == "missing")
        QVERIFY(QFile::remove(path));
    else if (damage == "empty")
        bytes.clear();
    else if (damage == "truncated")
        bytes.truncate(bytes.size() * 2 / 3);
    else if (damage == "garbage")
        bytes = "<<<not xml at all>>> \x01\x02";
    else if (damage == "foreign root")
        bytes = "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget/></ui>";
    else if (damage == "bad version")
        bytes.replace("version=\"1\"", "version=\"2\"");
    else if (damage == "bad number")
        bytes.replace("version=\"1\"", "version=\"one\"");
    else if (damage == "unknown element")
        bytes.replace("</Vy", "<Bogus/></Vy");
    else if (damage == "unknown attribute")
        bytes.replace("version=\"1\"", "version=\"1\" colour=\"red\"");
    else if (damage == "bad value") {
        // The needle ="0" is four characters long, and those four are replaced. For example,
        // showText="0" becomes showText="maybe", a flag that is neither 0 nor 1.
        const int at = firstAfterRoot({"=\"0\"", "=\"1\""});
        QVERIFY(at > 0);
        bytes.replace(at, 4, "=\"maybe\"");
    } else if (damage == "bad escape") {
        // The damage has to hit an attribute that holds text, so one of three text attributes is
        // looked for.
        const int at = firstAfterRoot({" class=\"", " label=\"", " name=\""});
        QVERIFY(at > 0);
        const int eq = bytes.indexOf('=', at);
        // Replaces the two characters =" and keeps the rest of the value, so class="Foo" becomes
        // class.x="\qFoo". The suffix and the backslash go in together, which makes the value an
        // escaped one with an escape that does not exist.
        bytes.replace(eq, 2, ".x=\"\\q");
    } else if (damage.startsWith("escape with ")) {
        // Each would read as the hex number 0x41 through a number parser.
        const QByteArray digits = damage == "escape with 0x" ? "0x41" : damage == "escape with sign" ? "+041" : " 041";
        const int at = firstAfterRoot({" class=\"", " label=\"", " name=\""});
        QVERIFY(at > 0);
        const int eq = bytes.indexOf('=', at);
        bytes.replace(eq, 2, ".x=\"\\u" + digits);
    } else if (damage == "trailing element")
        bytes.append("<VyActions version=\"1\"/>");
    else if (damage == "entity declaration") {
        // The version now comes from an entity declared as 1. A reader that expanded entities
        // would see a correct version, so the refusal has to come from the declaration or the
        // reference.
        bytes.replace("version=\"1\"", "version=\"&v;\"");
        bytes.insert(bytes.indexOf("?>") + 2, "<!DOCTYPE x [<!ENTITY v \"1\">]>");
    } else if (damage == "attribute list declaration") {
        // Here the version attribute is taken out of the root and a declared default would supply
        // it. Replacing it with nothing leaves a space behind the root's name, which the next line
        // needs to cut the name out.
        bytes.replace("version=\"1\"", "");
        // The name of the root is what stands between the first "<" after the XML declaration and
        // the next space. For "<VyActions >" that gives VyActions, and the declared default then
        // applies to exactly that element.
        bytes.insert(bytes.indexOf("?>") + 2, "<!DOCTYPE x [<!ATTLIST " + bytes.mid(bytes.indexOf('<', bytes.indexOf("?>")) + 1).split(' ').first() + " version CDATA \"1\">]>");
    } else if (damage == "version with space")
        bytes.replace("version=\"1\"", "version=\" 1\"");
    else if (damage == "version with sign")
        bytes.replace("version=\"1\"", "version=\"+1\"");
    // None of the branches above matches the name of an Inconsistency, so bytes is still the saved
    // file when an entry applies. For the plain damages this loop finds nothing.
    for (const Inconsistency& i : kInconsistencies) {
        if (damage != QLatin1String(i.name))
            continue;
        // The match reports its position in characters of a QString, so the replacement is done on
        // the text and not on the UTF-8 bytes, where the offsets could differ.
        QString text = QString::fromUtf8(bytes);
        // If the pattern finds nothing the row fails at once, so a change of the file format
        // cannot turn the row into a load of an undamaged file.
        const QRegularExpressionMatch match = QRegularExpression(QString::fromLatin1(i.pattern)).match(text);
        QVERIFY2(match.hasMatch(), i.pattern);
        QString replacement = QString::fromLatin1(i.replacement);
        // The space after "<Activity" keeps other elements whose names begin the same way out of
        // the count.
        replacement.replace(QLatin1String("%count"), QString::number(text.count(QLatin1String("<Activity "))));
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        bytes = text.toUtf8();
    }
    // For "missing" the file was removed above, and writing it here would bring it back.
    if (damage != "missing")
        writeFile(path, bytes);

    // The model is moved away from the saved state before the load. If it still matched the file,
    // a load that applied a part and then failed would leave no trace in the dump.
    mutateEverything(m);
    const QString before = dumpOf(m);
    // The expected warning is part of the test: Qt Test fails the row when no matching message
    // arrives. The path is escaped because its dots would otherwise match any character.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
    QString error;
    // Layout files are loaded by the pane manager and the other kinds by the action manager.
    const bool ok = kind == 4 ? m.paneMgr->restoreLayout(path, false, &error)
                              : m.actionMgr->loadInterfaceFile(path, false, &error);
    QVERIFY(!ok);
    QVERIFY(error.contains(path));
    QCOMPARE(dumpOf(m), before);
}

// Scratch writes go into the file itself (its inode stays), complete, and
// still report a write that fails; outside the scope saves are atomic again.
void TestHostModel::scratchWrites()
{
    // Compares inode numbers to tell the two ways of saving apart: the same number means the file
    // was written in place, a new one that another file took its name.
    QObject owner;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner);
    QTemporaryDir dir;
    const QString path = dir.path() + "/snapshot.vjx";
    // Returns 0 when the file cannot be examined.
    auto inode = [&path] {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // The bytes a save should produce, made in memory from the same model, which does not change
    // during the test.
    const QByteArray expected = VyInterfaceFile::write(VyInterfaceFile::Menus, m.actionMgr, m.paneMgr);
    QVERIFY(m.actionMgr->saveMenusFile(path));
    ino_t first = inode();
    {
        // The scratch mode lasts as long as this object, so the closing brace ends it, also when a
        // check leaves the function early.
        const VyInterfaceFile::ScratchWrites scratch;
        // Gives the file other content first, so the comparison below shows that the save replaced
        // it completely and left none of it behind.
        writeFile(path, "an older and longer content than nothing at all");
        QVERIFY(m.actionMgr->saveMenusFile(path));
        QCOMPARE(inode(), first);
        QCOMPARE(readFile(path), expected);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot save"));
        QString error;
        // On Linux /dev/full accepts being opened and fails each write with "No space left on
        // device". It shows that a scratch save checks its writes and not just the opening.
        QVERIFY(!m.actionMgr->saveMenusFile("/dev/full", &error));
        QVERIFY(error.contains("/dev/full"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot save"));
        QVERIFY(!m.actionMgr->saveMenusFile(dir.path() + "/missing/folder/a.vjx"));
    }
    QVERIFY(m.actionMgr->saveMenusFile(path));
    // The old file still exists while the new one is written, so the two cannot have the same
    // inode number and the comparison is reliable.
    QVERIFY(inode() != first);   // replaced by a renamed new file
    QCOMPARE(readFile(path), expected);
}

// Files written by earlier versions are read back and compared by users and
// tools: every kind keeps its bytes (header, indentation, escapes, element
// order), whichever way it is saved.
void TestHostModel::savedBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("golden");
    QTest::newRow("actions") << int(VyInterfaceFile::Actions) << QStringLiteral("data/actions.vjx");
    QTest::newRow("custom actions") << int(VyInterfaceFile::CustomActions) << QStringLiteral("data/customactions.vjx");
    QTest::newRow("menus") << int(VyInterfaceFile::Menus) << QStringLiteral("data/menus.vjx");
    QTest::newRow("toolbars") << int(VyInterfaceFile::ToolBars) << QStringLiteral("data/toolbars.vjx");
    QTest::newRow("layout") << int(VyInterfaceFile::Layout) << QStringLiteral("data/layout.vjx");
}

// Builds a model that does not change from run to run, writes it in three ways and compares each
// result byte for byte with a stored file.
void TestHostModel::savedBytes()
{
    QFETCH(int, kind);
    QFETCH(QString, golden);
    QObject owner;
    // 12 actions, 4 menus, 2 toolbars, 2 activity layouts, 2 custom actions.
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, VyInterfaceFixtureShape{12, 4, 2, 2, 2});
    VyActionMgr* am = m.actionMgr;
    // XML specials, a pair and lone surrogates, controls, backslashes.
    const QString text = QStringLiteral("<a href=\"x\">&amp; 'q' ]]> \u00e9 \U0001F600 C:\\u0041 a\tb\nc\rd")
        + QChar(0x0001) + QChar(0xD800) + QStringLiteral("x") + QChar(0xFFFE);
    const int c = am->getCustomAction(text);
    am->setCustomActionText(c, text);
    am->setCustomActionDescription(c, QStringLiteral("plain"));
    am->setCustomActionScript(c, text, false);
    // A shortcut of two key strokes, which the file has to hold in one attribute.
    am->setCustomActionAccel(c, QKeySequence(QStringLiteral("Ctrl+K, Ctrl+Shift+F7")));
    // The awkward text is also stored as an icon path here, and the next action gets a path with
    // an ordinary space, so both an escaped and a plain value appear in the actions file.
    am->getAction(0)->setIcon(text);
    am->getAction(1)->setIcon(QStringLiteral("/icons/with space.png"));
    am->getAction(1)->setShowTextWithIcon(true);
    am->getMenu()->insertMenu(text, new VyActionMenu)->getSubMenu()->insertCustomAction(text);
    m.paneMgr->createToolBar(text)->insertCustomWidget(text);
    auto* layout = new VyActivityLayout(text, text);
    layout->setToolbarEnabled(text, false);
    layout->memorizePaneVisible(text, true);
    m.paneMgr->addActivityLayout(layout);
    // Elements that could hold children but hold none.
    am->getCustomAction(QStringLiteral("Empty Script"));
    // An empty submenu, an empty toolbar and a layout without states pin down how an element
    // without children is written.
    am->getMenu()->insertMenu(QStringLiteral("Empty"), new VyActionMenu);
    m.paneMgr->createToolBar(QStringLiteral("Empty Bar"));
    m.paneMgr->addActivityLayout(new VyActivityLayout(QStringLiteral("Bare"), QString()));

    // QFINDTESTDATA gives an empty string when the file is not found. The check on the next line
    // then reports the name and keeps a missing file from looking like a difference in content.
    const QString path = QFINDTESTDATA(golden);
    QVERIFY2(!path.isEmpty(), qPrintable(golden));
    const QByteArray expected = readFile(path);
    const auto k = VyInterfaceFile::Kind(kind);
    // "Pinned" is passed for every kind so that the three calls are the same; it has to be the
    // name the stored layout file was made with.
    QCOMPARE(VyInterfaceFile::write(k, am, m.paneMgr, QStringLiteral("Pinned")), expected);
    QTemporaryDir dir;
    const QString saved = dir.path() + "/saved.vjx";
    QVERIFY(VyInterfaceFile::save(saved, k, am, m.paneMgr, QStringLiteral("Pinned")));
    QCOMPARE(readFile(saved), expected);
    {
        // The third way writes over the file the atomic save has just made, and has to give the
        // same bytes.
        const VyInterfaceFile::ScratchWrites scratch;
        QVERIFY(VyInterfaceFile::save(saved, k, am, m.paneMgr, QStringLiteral("Pinned")));
        QCOMPARE(readFile(saved), expected);
    }
}

void TestHostModel::shortcutsOnLoad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held"); // what the model holds after the load; null: refused
    QTest::newRow("misspelt modifier") << "Ctr,+D" << QString();
    QTest::newRow("unknown second key") << "Ctrl+A, Foo" << QString();
    QTest::newRow("modifier without a key") << "Ctrl+" << QString();
    QTest::newRow("leading space") << " Ctrl+A" << QString();
    QTest::newRow("no such function key") << "F36" << QString();
    QTest::newRow("plain") << "Ctrl+Shift+F7" << "Ctrl+Shift+F7";
    QTest::newRow("lower case") << "ctrl+a" << "Ctrl+A";
    // The separator between two key strokes is a comma and a space. The text therefore reads as
    // Ctrl with the plus key, followed by the comma key alone, and a simple split at commas or
    // plus signs would get it wrong.
    QTest::newRow("plus and comma keys") << "Ctrl++, ," << "Ctrl++, ,";
    QTest::newRow("none") << "" << "";
}

// A shortcut the model could not write back as it read it is refused, so
// that every accepted file saves and loads back to the same model.
void TestHostModel::shortcutsOnLoad()
{
    // Loads each text as the shortcut of a host action and of a custom action. A refused text
    // leaves the model alone; an accepted one is held in its normal spelling, so "ctrl+a" becomes
    // "Ctrl+A", and survives another write and load.
    QFETCH(QString, text);
    QFETCH(QString, held);
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    m.actionMgr->getCustomAction(QStringLiteral("Mine"));
    // The text is placed inside an attribute value, so characters with a meaning in XML are
    // escaped first.
    const QString attr = text.toHtmlEscaped();
    const QByteArray files[] = {
        "<VyActions version=\"1\"><Action class=\"VyUndoAction\" shortcut=\"" + attr.toUtf8() + "\"/></VyActions>",
        "<VyCustomActions version=\"1\"><CustomAction name=\"Mine\" shortcut=\"" + attr.toUtf8()
            + "\"/></VyCustomActions>",
    };
    for (const QByteArray& file : files) {
        // Taken anew for each file, because the first one may have changed the model when the text
        // is accepted.
        const QString before = VyInterfaceFixture::dump(m);
        if (held.isNull())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("in.vjx.*unknown key in shortcut"));
        QCOMPARE(VyInterfaceFile::loadData(file, QStringLiteral("in.vjx"), m.actionMgr, m.paneMgr), !held.isNull());
        if (held.isNull()) {
            QCOMPARE(VyInterfaceFixture::dump(m), before);
            continue;
        }
        const bool custom = file.startsWith("<VyCustomActions");
        // "Mine" is the single custom action here, so it has index 0. The action's own shortcut is
        // turned into the portable form to be compared with the same text.
        QCOMPARE(custom ? m.actionMgr->getCustomActionShortcut(0)
                        : m.actionMgr->findAction(QStringLiteral("VyUndoAction"))->shortcut().toString(QKeySequence::PortableText),
                 held);
        const QString loaded = VyInterfaceFixture::dump(m);
        const auto kind = custom ? VyInterfaceFile::CustomActions : VyInterfaceFile::Actions;
        // Loads what the writer makes of the current model into that same model. A shortcut that
        // was read but could not be written back would change the dump.
        QVERIFY(VyInterfaceFile::loadData(VyInterfaceFile::write(kind, m.actionMgr, m.paneMgr), QStringLiteral("again.vjx"),
                                          m.actionMgr, m.paneMgr));
        QCOMPARE(VyInterfaceFixture::dump(m), loaded);
    }
}

// Every key code Qt names, set on a host action and a custom action through
// the manager's setters and around them (QAction::setShortcut, as a script
// or a plug-in can): the files written then always load whole into a fresh
// host, and the keys without a portable name never reach the model through
// the setters.
void TestHostModel::setShortcutsAlwaysReadBack_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("named"); // false: no portable name, refused
    // The rows come from Qt's own list of keys, so keys a Qt version adds are tested without a
    // change here.
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    const QRegularExpression unnamed(QStringLiteral(
        "^Key_(Dead_.*|AltGr|Super_[LR]|Hyper_[LR]|Direction_[LR]|Mode_switch|Multi_key|SingleCandidate|"
        "Shift|Control|Meta|Alt|MediaLast|unknown|"
        // Lower-case Latin-1 letters whose portable text is their capital
        // in another script: they read back as another key.
        "mu|ydiaeresis)$"));
    // Counts the rows marked as refused. The comparison at the end fails when the list of keys or
    // the pattern changes, so a key cannot slip silently from one group to the other.
    int refused = 0;
    for (int i = 0; i < keys.keyCount(); ++i) {
        const bool named = !unnamed.match(QLatin1String(keys.key(i))).hasMatch();
        refused += named ? 0 : 1;
        QTest::newRow(keys.key(i)) << keys.value(i) << named;
    }
    QCOMPARE(refused, 67); // the 66 codes without a name, and Key_unknown
}

// Each key is tried through the managers' setters and, on the redo action, directly through
// QAction. The files written after that are loaded into a second interface, which must then have
// the same dump.
void TestHostModel::setShortcutsAlwaysReadBack()
{
    QFETCH(int, key);
    QFETCH(bool, named);
    // A known starting shortcut. After a refusal the action must still have this one and not an
    // empty or partly set sequence.
    const QKeySequence earlier(QStringLiteral("Ctrl+F7"));
    // The key alone, with Meta, and as the second stroke after Ctrl+A. The last form shows that
    // the check looks beyond the first stroke.
    const QList<QKeySequence> forms{QKeySequence(key), QKeySequence(int(Qt::META) | key),
                                    QKeySequence(int(Qt::CTRL) | Qt::Key_A, key)};
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    const int custom = m.actionMgr->getCustomAction(QStringLiteral("Mine"));
    VyAction* undo = m.actionMgr->findAction(QStringLiteral("VyUndoAction"));
    VyAction* redo = m.actionMgr->findAction(QStringLiteral("VyRedoAction"));
    // The second interface is made once and reused for the three forms, so each load also has to
    // replace what the load before it left.
    QObject freshOwner;
    const VyInterfaceManagers fresh = vyCreateDefaultInterface(&freshOwner);
    for (const QKeySequence& form : forms) {
        QVERIFY(m.actionMgr->setAccel(QStringLiteral("VyUndoAction"), earlier));
        QVERIFY(m.actionMgr->setCustomActionAccel(custom, earlier));
        // One warning is expected from each of the two setters, and ignoreMessage has to be called
        // before the message comes.
        if (!named) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VyUndoAction.*left as it was"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Mine.*left as it was"));
        }
        // The setters report refusal through their result, so the expected result is exactly the
        // row's named flag.
        QCOMPARE(m.actionMgr->setAccel(QStringLiteral("VyUndoAction"), form), named);
        QCOMPARE(m.actionMgr->setCustomActionAccel(custom, form), named);
        QCOMPARE(undo->shortcut(), named ? form : earlier);
        QCOMPARE(m.actionMgr->getCustomAction(custom)->shortcut(), named ? form : earlier);

        // Around the setters: the writer leaves such a shortcut out.
        redo->setShortcut(form);
        if (!named)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VyRedoAction.*not saved"));
        // The warning about the redo action comes from this write and not from setShortcut, since
        // QAction knows nothing of the rule.
        const QByteArray actions = VyInterfaceFile::write(VyInterfaceFile::Actions, m.actionMgr, m.paneMgr);
        const QByteArray customs = VyInterfaceFile::write(VyInterfaceFile::CustomActions, m.actionMgr, m.paneMgr);
        // The writer has left the shortcut out, and an entry without one loads as no shortcut, not
        // as the default. Clearing it here brings the first model to the state the file describes
        // before the dump is taken.
        if (!named)
            redo->setShortcut(QKeySequence());
        // Taken after the write and the clearing, so it is the state the files should reproduce.
        const QString written = VyInterfaceFixture::dump(m);

        QVERIFY2(VyInterfaceFile::loadData(actions, QStringLiteral("actions.vjx"), fresh.actionMgr, fresh.paneMgr),
                 actions.constData());
        QVERIFY2(VyInterfaceFile::loadData(customs, QStringLiteral("customactions.vjx"), fresh.actionMgr,
                                           fresh.paneMgr),
                 customs.constData());
        QCOMPARE(VyInterfaceFixture::dump(fresh), written);
    }
}

// One limit for the model and its files: 64 submenus nest below a top menu,
// a 65th is refused however it is put together, and whatever the model holds
// is written and read back whole.
void TestHostModel::menusNestNoDeeperThanFilesHold()
{
    // Builds a chain of submenus up to the limit, tries to exceed it in two ways, and then checks
    // that the deepest allowed nest passes through both the menus file and the layout file.
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    VyActionMenu* menu = m.actionMgr->getMenu();
    for (int level = 1; level <= VyActionMenu::kMaxDepth; ++level) {
        // With a null submenu insertMenu makes an empty one itself, which is then fetched from the
        // item. The loop goes down into it, so after n rounds menu is n levels below the top.
        VyActionMenuItem* item = menu->insertMenu(QStringLiteral("Level %1").arg(level), nullptr);
        QVERIFY(item);
        menu = item->getSubMenu();
        QCOMPARE(menu->depth(), level);
    }
    // The warnings matched below contain the number itself, so the constant is pinned next to
    // them.
    QCOMPARE(VyActionMenu::kMaxDepth, 64);
    // One entry in the deepest menu shows that contents at the limit are kept, and gives the count
    // that has to stay 1 after the refusal.
    menu->insertAction(QStringLiteral("VyUndoAction"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"Level 65\" is not added.*64 levels"));
    QVERIFY(!menu->insertMenu(QStringLiteral("Level 65"), nullptr));
    QCOMPARE(menu->getNumItems(), 1);

    // A nest built apart is refused where it would end too deep.
    auto* apart = new VyActionMenu;
    // The separate menu has one level inside it. Inserted into the menu at depth 63 it would
    // itself be at 64, which is allowed, but "Inner" would be at 65.
    apart->insertMenu(QStringLiteral("Inner"), nullptr);
    // A QPointer becomes null when its object is deleted, so it can show what became of the
    // refused menu.
    QPointer<VyActionMenu> watch(apart);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"Outer\" is not added"));
    // The parent of the deepest menu is the one that contains it, so above has depth 63.
    auto* above = qobject_cast<VyActionMenu*>(menu->parent());
    QVERIFY(above);
    QVERIFY(!above->insertMenu(QStringLiteral("Outer"), apart));
    QVERIFY(!watch); // taken, so deleted
    // Neither refusal left anything behind: the nest is still as deep as the limit and no deeper.
    QCOMPARE(m.actionMgr->getMenu()->nestedLevels(), VyActionMenu::kMaxDepth);

    const QByteArray menus = VyInterfaceFile::write(VyInterfaceFile::Menus, m.actionMgr, m.paneMgr);
    const QByteArray layout = VyInterfaceFile::write(VyInterfaceFile::Layout, m.actionMgr, m.paneMgr);
    const QString written = VyInterfaceFixture::dump(m);
    // Both kinds of file hold menus. Each is loaded into an interface of its own, so the second
    // cannot pass because of what the first has loaded.
    for (const QByteArray& file : {menus, layout}) {
        QObject freshOwner;
        const VyInterfaceManagers fresh = vyCreateDefaultInterface(&freshOwner);
        QVERIFY(VyInterfaceFile::loadData(file, QStringLiteral("in.vjx"), fresh.actionMgr, fresh.paneMgr));
        QCOMPARE(VyInterfaceFixture::dump(fresh), written);
    }
}

void TestHostModel::unwritableSaveKeepsOldFile()
{
    // Runs each saver against a target it cannot write and checks that it reports failure and that
    // the earlier content is still there.
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    QTemporaryDir dir;

    // A folder that does not exist.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot save"));
    QVERIFY(!m.actionMgr->saveActionsFile(dir.path() + "/missing/folder/a.vjx"));

    // An old file in a folder nobody may write to. The superuser writes
    // anywhere permissions would stop others, so it uses a kernel folder.
    QString path = dir.path() + "/locked/old.vjx";
    QByteArray old = "old content";
    // Permission bits do not stop the superuser, so the test takes a file that the kernel itself
    // protects and compares with whatever it contains now.
    if (geteuid() == 0) {
        path = QStringLiteral("/proc/version");
        old = readFile(path);
    } else {
        QVERIFY(QDir().mkpath(dir.path() + "/locked"));
        writeFile(path, old);
        // The folder and not the file loses its write permission. An atomic save has to create a
        // new file in the folder and rename it, and both need that permission; reading the old
        // file still works.
        QVERIFY(QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    for (const auto& save : saversOf(m)) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
        QVERIFY(!save(path));
        QCOMPARE(readFile(path), old);
    }
    // The write permission is given back so that QTemporaryDir can delete the folder's contents.
    // As superuser the folder was not made, and the call then fails without effect.
    QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// On a full disk every saver fails with the reason, and an old file stays
// whole: the last bytes a save buffers fail only when they are flushed.
void TestHostModel::fullDiskSaveKeepsOldFile()
{
    // Declared before the disk, so it is destroyed after it: the disk goes first and the directory
    // that contains it last.
    QTemporaryDir dir;
    VyTmpfs disk(dir.path() + "/disk");
    // Mounting needs rights a normal user lacks, so the test is skipped there and not failed.
    if (!disk.mounted())
        QSKIP("needs root to mount a tmpfs");
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    const QString path = dir.path() + "/disk/old.vjx";
    const QByteArray old = "old content";
    // The old file is written while there is still room; the disk is filled afterwards.
    writeFile(path, old);
    QVERIFY(disk.set(VyTmpfs::Full, true));
    // The "$" at the end requires the message to finish with the system's reason, so a warning
    // that names the file but not the cause is not enough.
    const QRegularExpression warning(QRegularExpression::escape(path) + "\": No space left on device$");
    for (const auto& save : saversOf(m)) {
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!save(path));
        QCOMPARE(readFile(path), old);
        // The exact list of files shows that the failed save removed the temporary file it had
        // begun. The filler is there because the disk was filled.
        QCOMPARE(QDir(dir.path() + "/disk").entryList(QDir::Files), QStringList({"filler", "old.vjx"}));   // no stray temporary
    }
    // A scratch write, straight into a new file, fails as well.
    const QString scratchPath = dir.path() + "/disk/scratch.vjx";
    // Created after the loop on purpose: it stays in force until the function ends, and the savers
    // above have to be tested in their atomic mode.
    VyInterfaceFile::ScratchWrites scratch;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(scratchPath) + "\": No space left on device$"));
    QVERIFY(!m.actionMgr->saveActionsFile(scratchPath));
}

void TestHostModel::unknownActionsAreSkipped()
{
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    const int before = m.actionMgr->getNumActions();
    // The unknown action comes first, so the check on the undo action shows that reading goes on
    // after a skipped entry.
    const QByteArray file = "<VyActions version=\"1\">"
                            "<Action class=\"VyNoSuchAction\" shortcut=\"Ctrl+F9\"/>"
                            "<Action class=\"VyUndoAction\" shortcut=\"Ctrl+F8\" icon=\"u.png\" showText=\"1\"/>"
                            "</VyActions>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("test.vjx: skipped 1 unknown action class: \"VyNoSuchAction\"$"));
    QVERIFY(VyInterfaceFile::loadData(file, QStringLiteral("test.vjx"), m.actionMgr, m.paneMgr));
    // Skipping must not create the action: the count stays the same and the lookup on the next
    // line finds nothing.
    QCOMPARE(m.actionMgr->getNumActions(), before);
    QVERIFY(!m.actionMgr->findAction(QStringLiteral("VyNoSuchAction")));
    VyAction* undo = m.actionMgr->findAction(QStringLiteral("VyUndoAction"));
    QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+F8"));
    QCOMPARE(undo->getIconFile(), QStringLiteral("u.png"));
    QVERIFY(undo->getShowTextWithIcon());
    // Actions the file does not list keep what they have.
    QCOMPARE(m.actionMgr->findAction(QStringLiteral("VyRedoAction"))->shortcut(), QKeySequence("Ctrl+Y"));
}

// What a file names that this host does not have is told in one warning
// per file, with the count and the first names, however many there are.
void TestHostModel::skippedNamesOneWarning()
{
    // Loads a layout that names 200 unknown actions and two unknown menus, and collects the
    // warnings itself to be able to count them.
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    // A layout file has sections for several kinds, so one load can skip names of two different
    // kinds and still has to report them together.
    QByteArray file = "<VyLayout version=\"1\" name=\"x\"><Actions>";
    for (int i = 0; i < 200; ++i)
        file += "<Action class=\"VyGone" + QByteArray::number(i) + "\"/>";
    // One known action after the unknown ones shows that the rest of the file is applied.
    file += "<Action class=\"VyUndoAction\" shortcut=\"Ctrl+F8\"/></Actions><Menus>";
    for (const char* pane : {"Gone A", "Gone B"})
        file += QByteArray("<PaneMenu pane=\"") + pane + "\"/>";
    file += "</Menus></VyLayout>";
    // A message handler is a plain function, so the lambda may not capture anything. It can still
    // reach a static variable, which is cleared first because it outlives the call.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    // The result is kept and not checked yet. A failing check returns from the function at once,
    // and the handler installed above would then stay in place.
    const bool loaded = VyInterfaceFile::loadData(file, QStringLiteral("many.vjx"), m.actionMgr, m.paneMgr);
    qInstallMessageHandler(previous);
    QVERIFY(loaded);
    // Five names of the first kind are listed and the others counted: 200 minus 5 gives "195
    // more". Two names of the second kind fit without a remainder.
    QCOMPARE(warnings, QStringList(QStringLiteral("many.vjx: skipped 200 unknown action classes: \"VyGone0\", \"VyGone1\", "
                                                  "\"VyGone2\", \"VyGone3\", \"VyGone4\" and 195 more; 2 unknown menus: \"Gone A\", \"Gone B\"")));
    QCOMPARE(m.actionMgr->findAction(QStringLiteral("VyUndoAction"))->shortcut(), QKeySequence("Ctrl+F8"));
}

// Goes through the life of custom actions in a manager with no default interface: made on demand,
// found by name, run, renamed and removed, with indices outside the list in between.
void TestHostModel::customActionLookup()
{
    VyActionMgr mgr;
    // findCustomAction just looks and answers -1, while getCustomAction with a string makes what
    // it does not find. The count of 0 on the next line confirms the difference.
    QCOMPARE(mgr.findCustomAction(QStringLiteral("A")), -1);
    QCOMPARE(mgr.getNumCustomActions(), 0);
    QSignalSpy runs(&mgr, &VyActionMgr::customActionRun);
    const int a = mgr.getCustomAction(QStringLiteral("A"));
    QCOMPARE(a, 0);
    QCOMPARE(mgr.getNumCustomActions(), 1);
    QCOMPARE(mgr.getCustomAction(QStringLiteral("A")), 0); // found, not made again
    QCOMPARE(mgr.findCustomAction(QStringLiteral("A")), 0);
    QCOMPARE(mgr.findCustomAction(QStringLiteral("B")), -1);
    QCOMPARE(mgr.getNumCustomActions(), 1);
    QCOMPARE(mgr.getCustomActionName(0), QStringLiteral("A"));
    // The text of a new custom action starts out as its name.
    QCOMPARE(mgr.getCustomActionText(0), QStringLiteral("A"));

    mgr.setCustomActionAccel(0, QKeySequence("Ctrl+Shift+K"));
    QCOMPARE(mgr.getCustomActionShortcut(0), QStringLiteral("Ctrl+Shift+K"));
    mgr.setCustomActionScript(0, QStringLiteral("x = 1;"), false);
    // The overload that takes an index returns the object and makes nothing. Triggering it emits
    // customActionRun with the name and the script as its first two arguments.
    mgr.getCustomAction(0)->trigger();
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.at(0).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(runs.at(0).at(1).toString(), QStringLiteral("x = 1;"));

    QVERIFY(!mgr.setCustomActionName(0, QString()));
    mgr.getCustomAction(QStringLiteral("B"));
    // A rename to a name already taken is refused, as is an empty one, since the name is the key
    // by which entries and files refer to the custom action.
    QVERIFY(!mgr.setCustomActionName(0, QStringLiteral("B")));
    QVERIFY(mgr.setCustomActionName(0, QStringLiteral("C")));
    QCOMPARE(mgr.findCustomAction(QStringLiteral("C")), 0);

    // Out of range: defaults, no crash.
    QString script = QStringLiteral("kept");
    bool isFile = true;
    // When the call fails the reference arguments keep their values, so a caller can set defaults
    // beforehand.
    QVERIFY(!mgr.getCustomActionScript(7, script, isFile));
    QCOMPARE(script, QStringLiteral("kept"));
    QVERIFY(!mgr.getCustomAction(7));
    mgr.setCustomActionText(-1, QStringLiteral("x"));
    mgr.removeCustomAction(9);
    // Index 9 above was outside the list and changed nothing; this call removes "C", and "B" moves
    // from 1 to 0.
    mgr.removeCustomAction(0);
    QCOMPARE(mgr.getCustomActionName(0), QStringLiteral("B"));
    mgr.removeAllCustomActions();
    QCOMPARE(mgr.getNumCustomActions(), 0);
}

// Custom actions and toolbars are found by name: an empty one would make an
// object nothing can name again. The managers refuse it with a warning, and
// a stored file that holds a nameless toolbar is refused whole.
void TestHostModel::emptyNamesAreRefused()
{
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    const int customs = m.actionMgr->getNumCustomActions();
    const int bars = m.paneMgr->getNumToolBars();
    // The spies show that a refusal emits no change signal, which would make listeners refresh for
    // nothing.
    QSignalSpy customsChanged(m.actionMgr, &VyActionMgr::customActionsChanged);
    QSignalSpy barsChanged(m.paneMgr, &VyPaneMgr::toolBarsChanged);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getCustomAction: a custom action needs a name"));
    QCOMPARE(m.actionMgr->getCustomAction(QString()), -1);
    QCOMPARE(m.actionMgr->getNumCustomActions(), customs);
    QCOMPARE(m.actionMgr->findCustomAction(QString()), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("createToolBar: a toolbar needs a name"));
    QVERIFY(!m.paneMgr->createToolBar(QString()));
    QCOMPARE(m.paneMgr->getNumToolBars(), bars);
    QVERIFY(!m.paneMgr->findToolBar(QString()));
    QCOMPARE(customsChanged.count(), 0);
    QCOMPARE(barsChanged.count(), 0);

    // The second toolbar is correct and stands after the nameless one. It must not appear, which
    // shows that the file is checked as a whole before anything is applied.
    const QByteArray file = "<VyToolBars version=\"1\">"
                            "<ToolBar name=\"\"><Separator/></ToolBar>"
                            "<ToolBar name=\"Kept\"><Action class=\"VyUndoAction\"/></ToolBar>"
                            "</VyToolBars>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("test.vjx.*<ToolBar> needs \"name\""));
    QVERIFY(!VyInterfaceFile::loadData(file, QStringLiteral("test.vjx"), m.actionMgr, m.paneMgr));
    QCOMPARE(m.paneMgr->getNumToolBars(), bars);
    QVERIFY(!m.paneMgr->findToolBar(QStringLiteral("Kept")));
    QCOMPARE(barsChanged.count(), 0);
}

// Toolbars and custom actions are found by name without a search of the
// list; the answer must still follow every way a name changes or an object
// goes, and with two of one name the first in the list is the one found.
void TestHostModel::lookupsFollowRenamesAndRemovals()
{
    // Follows three toolbars, a few activity layouts and four custom actions through renames and
    // deletions, including those made without the manager's knowledge. A lookup that kept an old
    // name or pointer would give a wrong answer at one of the steps.
    VyPaneMgr panes;
    VyToolBar* a = panes.createToolBar(QStringLiteral("A"));
    VyToolBar* b = panes.createToolBar(QStringLiteral("B"));
    VyToolBar* c = panes.createToolBar(QStringLiteral("C"));
    b->setWindowTitle(QStringLiteral("B2")); // a script can set the title
    QVERIFY(!panes.findToolBar(QStringLiteral("B")));
    QCOMPARE(panes.findToolBar(QStringLiteral("B2")), b);
    // createToolBar goes by the current title as well and returns the existing bar for a name in
    // use.
    QCOMPARE(panes.createToolBar(QStringLiteral("B2")), b);
    // Two bars now have the title "A": a at the front of the list and c at its end. The lookup has
    // to choose a.
    c->setWindowTitle(QStringLiteral("A"));
    QCOMPARE(panes.findToolBar(QStringLiteral("A")), a);
    // Listeners (the interface store, the main window) hear of the removal.
    QSignalSpy barsChanged(&panes, &VyPaneMgr::toolBarsChanged);
    // Removes one bar, the first with that title. Afterwards the same name finds c, which was
    // hidden behind it.
    QVERIFY(panes.removeToolBar(QStringLiteral("A")));
    QCOMPARE(barsChanged.count(), 1);
    QCOMPARE(panes.findToolBar(QStringLiteral("A")), c);
    // Deleted directly and not through the manager, which has to notice by itself. Of the three
    // bars just b remains.
    delete c;
    QVERIFY(!panes.findToolBar(QStringLiteral("A")));
    QCOMPARE(panes.getNumToolBars(), 1);
    panes.removeAllToolBars();
    QVERIFY(!panes.findToolBar(QStringLiteral("B2")));
    // After the removal this makes a new bar; finding a leftover entry for the deleted one would
    // return a dead pointer.
    QVERIFY(panes.createToolBar(QStringLiteral("B2")));
    QCOMPARE(panes.getNumToolBars(), 1);

    // A layout already in the list is ignored, and may come back once gone.
    VyTSharedPointer<VyActivityLayout> kept(new VyActivityLayout(QStringLiteral("L"), QString()));
    panes.addActivityLayout(kept.data());
    panes.addActivityLayout(kept.data());
    QCOMPARE(panes.getNumActivityLayouts(), 1);
    panes.removeAllActivityLayouts();
    panes.addActivityLayout(kept.data());
    QCOMPARE(panes.getNumActivityLayouts(), 1);
    auto* gone = new VyActivityLayout(QStringLiteral("M"), QString());
    panes.addActivityLayout(gone);
    // The manager holds a reference, yet a direct delete ignores the count. The list still has to
    // shrink back to one.
    delete gone;
    QCOMPARE(panes.getNumActivityLayouts(), 1);

    VyActionMgr mgr;
    for (const char* name : {"P", "Q", "R", "S"})
        mgr.getCustomAction(QLatin1String(name));
    // Removing "P" shifts the rest: "Q" goes to 0, "R" to 1 and "S" to 2. A lookup that stored
    // indices would now be off by one.
    mgr.removeCustomAction(0); // the others move up one place
    QCOMPARE(mgr.findCustomAction(QStringLiteral("P")), -1);
    QCOMPARE(mgr.findCustomAction(QStringLiteral("R")), 1);
    QVERIFY(mgr.setCustomActionName(0, QStringLiteral("Q2")));
    QCOMPARE(mgr.findCustomAction(QStringLiteral("Q")), -1);
    QCOMPARE(mgr.getCustomAction(QStringLiteral("Q2")), 0);
    // The former "S" at index 2 takes the name "R" without asking the manager, which would have
    // refused it. The first of the two, at index 1, is the one found, and "S" no longer exists.
    mgr.getCustomAction(2)->setObjectName(QStringLiteral("R")); // as a script may
    QCOMPARE(mgr.findCustomAction(QStringLiteral("R")), 1);
    QCOMPARE(mgr.findCustomAction(QStringLiteral("S")), -1);
    // Deletes the original "R". The renamed object moves from 2 to 1, so the lookup gives the same
    // index for a different object.
    delete mgr.getCustomAction(1);
    QCOMPARE(mgr.findCustomAction(QStringLiteral("R")), 1);
    QCOMPARE(mgr.findCustomAction(QStringLiteral("Q2")), 0);
    mgr.removeAllCustomActions();
    QCOMPARE(mgr.findCustomAction(QStringLiteral("Q2")), -1);
    QCOMPARE(mgr.getCustomAction(QStringLiteral("Q2")), 0);
}

// Menu and toolbar entries refer to a custom action by name and not by pointer. They can therefore
// exist before it does, which is what allows Snapshot::rollBack to load the files in its order.
void TestHostModel::entriesOutliveTheirCustomAction()
{
    QTemporaryDir dir;
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    m.actionMgr->getCustomAction(QStringLiteral("Mine"));
    m.actionMgr->getMenu()->insertCustomAction(QStringLiteral("Mine"));
    m.paneMgr->createToolBar(QStringLiteral("T"))->insertCustomAction(QStringLiteral("Mine"));
    const Snapshot snap(dir.path());
    QVERIFY(snap.save(m));
    const QString before = dumpOf(m);

    // Loading menus and toolbars while the custom action is missing keeps
    // their entries; the custom actions file brings it back.
    m.actionMgr->removeAllCustomActions();
    QVERIFY(m.actionMgr->loadInterfaceFile(snap.menus, false));
    QVERIFY(m.actionMgr->loadInterfaceFile(snap.toolBars, false));
    // Fetched after the load, so the check does not rest on a pointer taken before the menu was
    // read again.
    VyActionMenu* main = m.actionMgr->getMenu();
    // The entry was appended last, so it has to be the last one again, with its type and name
    // intact although the action it names is missing.
    QCOMPARE(main->getItem(main->getNumItems() - 1)->type(), int(VyActionMenuItem::CustomAction));
    QCOMPARE(main->getItem(main->getNumItems() - 1)->getAction(), QStringLiteral("Mine"));
    QCOMPARE(m.paneMgr->findToolBar(QStringLiteral("T"))->getItem(0)->getAction(), QStringLiteral("Mine"));
    QVERIFY(m.actionMgr->loadInterfaceFile(snap.customActions, false));
    QCOMPARE(dumpOf(m), before);
}

void TestHostModel::refCountingKeepsLayoutAlive()
{
    // Follows the reference counts of two layouts as the manager, a manual reference and a shared
    // pointer come and go. QPointers show the moment each object is deleted.
    VyPaneMgr mgr;
    auto* a = new VyActivityLayout(QStringLiteral("A"), QStringLiteral("first"));
    auto* b = new VyActivityLayout(QStringLiteral("B"), QString());
    QPointer<VyActivityLayout> watchA(a), watchB(b);
    mgr.addActivityLayout(a);
    mgr.addActivityLayout(b);
    // A second reference is not taken for the repeated add either: the count of a is still 1
    // below.
    mgr.addActivityLayout(a); // once only
    QCOMPARE(mgr.getNumActivityLayouts(), 2);
    QCOMPARE(mgr.getCurrentActivityLayout(), 0);
    QCOMPARE(a->refCount(), 1);

    // Raises the count of a to 2, so one reference remains when the manager drops its own.
    a->ref(); // a customize dialog row
    {
        VyTSharedPointer<VyActivityLayout> held(b);
        QCOMPARE(b->refCount(), 2);
        // Takes both layouts from 2 references to 1. They leave the list but live on, and with an
        // empty list the current index is -1.
        mgr.removeAllActivityLayouts();
        QCOMPARE(mgr.getNumActivityLayouts(), 0);
        QCOMPARE(mgr.getCurrentActivityLayout(), -1);
        QVERIFY(watchA && watchB);
        QCOMPARE(held->label(), QStringLiteral("B"));
    }
    QVERIFY(!watchB); // the shared pointer held the last reference
    QCOMPARE(a->label(), QStringLiteral("A"));
    // The manual reference is still there, so adding a again gives 2. The unref that follows
    // leaves the manager as the single owner.
    mgr.addActivityLayout(a);
    QCOMPARE(a->refCount(), 2);
    a->unref();
    QVERIFY(watchA);
    mgr.removeAllActivityLayouts();
    QVERIFY(!watchA);

    // The current activity survives a rebuild of the list by its label.
    auto* x = new VyActivityLayout(QStringLiteral("X"), QString());
    auto* y = new VyActivityLayout(QStringLiteral("Y"), QString());
    mgr.addActivityLayout(x);
    mgr.addActivityLayout(y);
    mgr.setCurrentActivityLayout(1);
    // "Y" was current at index 1. New objects with the same labels follow, and "Y" is current
    // again, so the label is remembered and not the pointer.
    mgr.removeAllActivityLayouts();
    mgr.addActivityLayout(new VyActivityLayout(QStringLiteral("X"), QString()));
    mgr.addActivityLayout(new VyActivityLayout(QStringLiteral("Y"), QString()));
    QCOMPARE(mgr.getCurrentActivityLayout(), 1);

    // Toolbar states: off unless set.
    VyActivityLayout* layout = mgr.getActivityLayout(0);
    QVERIFY(!layout->isToolBarEnabled(QStringLiteral("T")));
    layout->setToolbarEnabled(QStringLiteral("T"), true);
    QVERIFY(layout->isToolBarEnabled(QStringLiteral("T")));
    layout->memorizePaneVisible(QStringLiteral("P"), false);
    // Forgets the panes and leaves the toolbar states alone, as the last two checks show.
    // applyPagesUnchanged depends on this when it sets the toolbar states first and clears
    // afterwards.
    layout->clearMemorizedState();
    QVERIFY(layout->memorizedPanes().isEmpty());
    QVERIFY(layout->isToolBarEnabled(QStringLiteral("T")));
}

void TestHostModel::deletedObjectsLeaveTheManagers_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"action", "custom action", "toolbar", "current activity layout", "first activity layout",
                             "active view tool", "persistent menu"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// Scripts reach these objects and may delete them (deleteLater is a slot):
// the managers must forget them, keep their current indices on live
// objects, and go on saving and loading.
void TestHostModel::deletedObjectsLeaveTheManagers()
{
    // Deletes one object per row behind the managers' backs and then compares counts, lookups and
    // current entries with those recorded before. Each expected value subtracts 1 only in the row
    // that concerns it, so a deletion that disturbs another list is noticed too.
    QFETCH(QString, what);
    QTemporaryDir dir;
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    VyActionMgr* am = m.actionMgr;
    VyPaneMgr* pm = m.paneMgr;
    VyViewportMgr* vp = m.viewportMgr;
    am->getCustomAction(QStringLiteral("Doomed"));
    // The current activity and the active tool are at index 1, so there is a neighbour on either
    // side. The rows can then delete the current one or the one before it.
    pm->setCurrentActivityLayout(1);
    vp->setActiveTool(1);
    const int actions = am->getNumActions(), bars = pm->getNumToolBars(), layouts = pm->getNumActivityLayouts();
    const int tools = vp->getNumTools(), persistent = am->getNumPersistentMenus();
    // The class name is copied now because the action it is read from is deleted in one of the
    // rows.
    const QString className = QString::fromLatin1(am->getAction(2)->metaObject()->className());
    VyActivityLayout* second = pm->getActivityLayout(1);
    VyViewTool* firstTool = vp->getTool(0);
    VyViewTool* activeTool = vp->getTool(1);
    VyViewTool* thirdTool = vp->getTool(2);

    // The objects have different classes, and QObject, which they share, is enough for
    // deleteLater.
    QObject* victim = nullptr;
    if (what == "action")
        victim = am->getAction(2);
    else if (what == "custom action")
        victim = am->getCustomAction(0);
    else if (what == "toolbar")
        victim = pm->getToolBar(0);
    else if (what == "current activity layout")
        victim = pm->getActivityLayout(1);
    else if (what == "first activity layout")
        victim = pm->getActivityLayout(0);
    else if (what == "active view tool")
        victim = vp->getTool(1);
    else
        victim = am->getPersistentMenu(0);
    QPointer<QObject> watch(victim);
    victim->deleteLater();
    // deleteLater takes effect when the event loop runs. QTRY_VERIFY processes events until the
    // pointer is null or the time is up.
    QTRY_VERIFY(!watch);

    QCOMPARE(am->getNumActions(), actions - (what == "action" ? 1 : 0));
    QCOMPARE(am->findAction(className) != nullptr, what != "action");
    QCOMPARE(am->findCustomAction(QStringLiteral("Doomed")), what == "custom action" ? -1 : 0);
    QCOMPARE(pm->getNumToolBars(), bars - (what == "toolbar" ? 1 : 0));
    QCOMPARE(pm->getNumActivityLayouts(), layouts - (what.endsWith("activity layout") ? 1 : 0));
    // Deleting the layout at 0 moves the current one from 1 to 0, and the object must stay the
    // same. In the row that deletes the current layout, the index stays at 1 and the next layout
    // moves into that place.
    if (what == "first activity layout")
        QCOMPARE(pm->getActivityLayout(pm->getCurrentActivityLayout()), second); // still the same one
    else
        QCOMPARE(pm->getCurrentActivityLayout(), 1);
    QCOMPARE(vp->getNumTools(), tools - (what == "active view tool" ? 1 : 0));
    QCOMPARE(vp->getActiveTool(), what == "active view tool" ? thirdTool : activeTool); // the next one takes over
    // The tool before the active one must not have moved or become active.
    QCOMPARE(vp->getTool(0), firstTool);
    QCOMPARE(am->getNumPersistentMenus(), persistent - (what == "persistent menu" ? 1 : 0));

    // Saving and loading walk the complete lists, so an entry left behind for the deleted object
    // would show up here.
    const Snapshot snap(dir.path());
    QVERIFY(snap.save(m));
    const QString before = dumpOf(m);
    QVERIFY(snap.rollBack(m));
    QCOMPARE(dumpOf(m), before);
}

void TestHostModel::toolBarsAndMenus()
{
    // The inserts give B, then A B, then A B and a separator, and last A, the submenu, B and the
    // separator. The checks below read the items in that order.
    VyActionMenu menu;
    QSignalSpy changed(&menu, &VyActionMenu::changed);
    menu.insertAction(QStringLiteral("B"));
    menu.insertAction(QStringLiteral("A"), 0);
    menu.insertSeparator(99); // out of range appends
    VyActionMenuItem* sub = menu.insertMenu(QStringLiteral("&Sub"), new VyActionMenu(VyActionMenu::RecentFiles), 1);
    QCOMPARE(menu.getNumItems(), 4);
    QCOMPARE(menu.getItem(0)->getAction(), QStringLiteral("A"));
    QCOMPARE(menu.getItem(1), sub);
    QCOMPARE(sub->getSubMenu()->menuType(), int(VyActionMenu::RecentFiles));
    QCOMPARE(sub->getSubMenu()->parent(), &menu);
    // The lookup ignores the mnemonic mark: the label is "&Sub" and "Sub" finds it.
    QCOMPARE(menu.findSubMenu(QStringLiteral("Sub")), sub->getSubMenu());
    QCOMPARE(menu.getItem(3)->type(), int(VyActionMenuItem::Separator));
    QVERIFY(!menu.getItem(4));
    const int before = changed.count();
    // A change two levels down reaches the listeners of the top menu as one signal, so they need
    // not connect to the submenus.
    sub->getSubMenu()->insertAction(QStringLiteral("Deep"));
    QCOMPARE(changed.count(), before + 1); // changes below bubble up
    QPointer<VyActionMenu> watch(sub->getSubMenu());
    // The submenu belongs to the menu and is deleted with its item, as the QPointer shows.
    menu.clear();
    QVERIFY(!watch);
    QCOMPARE(menu.getNumItems(), 0);

    VyPaneMgr panes;
    VyToolBar* bar = panes.createToolBar(QStringLiteral("Main"));
    QCOMPARE(panes.createToolBar(QStringLiteral("Main")), bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Main"));
    bar->insertAction(QStringLiteral("A"));
    // Inserted at 0 and thus ahead of the action. The widget added at 1 further down goes between
    // the two.
    bar->insertViewportAlignmentSpacer(Qt::AlignLeft, 0);
    bar->insertViewportAlignmentSpacer(Qt::AlignHCenter);
    bar->insertViewportCenterAlignSpacer();
    bar->insertCustomWidget(QStringLiteral("w.vja"), 1);
    bar->insertCustomAction(QStringLiteral("C"));
    bar->insertSeparator();
    QList<int> types;
    QListIterator<VyToolBarItem*> it = bar->itemListIterator();
    while (it.hasNext())
        types.append(it.next()->type());
    // Reads as left spacer, widget, action, two centred spacers, custom action, separator. The two
    // fives come from different calls, one with AlignHCenter and one without an alignment.
    QCOMPARE(types, (QList<int>{4, 3, 1, 5, 5, 2, 0}));
    QCOMPARE(bar->getItem(1)->getUIScript(), QStringLiteral("w.vja"));
    QCOMPARE(bar->getItem(2)->getUIScript(), QString());
    bar->clear();
    QCOMPARE(bar->getNumItems(), 0);
    QPointer<VyToolBar> watchBar(bar);
    // The manager deletes the bars it removes, and the name is free again.
    panes.removeAllToolBars();
    QVERIFY(!watchBar);
    QVERIFY(!panes.findToolBar(QStringLiteral("Main")));
}

void TestHostModel::defaultInterface()
{
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    VyActionMgr* am = m.actionMgr;
    // The checks on sizes are lower bounds, so the interface can grow without an edit here. The
    // set of groups, the count of persistent menus and the count of tool panes are exact.
    QVERIFY(am->getNumActions() >= 30);
    QSet<QString> groups;
    for (int i = 0; i < am->getNumActions(); ++i)
        groups.insert(am->getAction(i)->getGroupName());
    QCOMPARE(groups, (QSet<QString>{"File", "Edit", "Create", "View", "Render", "Help", "Workspace"}));
    QCOMPARE(am->findAction(QStringLiteral("VySaveSceneAction"))->shortcut(), QKeySequence("Ctrl+S"));
    QVERIFY(am->getMenu()->getNumItems() >= 6);
    QVERIFY(m.paneMgr->getNumToolBars() >= 4);
    QVERIFY(m.paneMgr->getNumActivityLayouts() >= 3);
    QCOMPARE(am->getNumPersistentMenus(), 2);
    QVERIFY(am->getPersistentMenu(0)->getActionMenu()->getNumItems() > 0);
    int toolPanes = 0;
    QListIterator<VyPane*> panes = m.paneMgr->paneListIterator();
    while (panes.hasNext())
        toolPanes += panes.next()->inherits("VyToolPane") ? 1 : 0;
    QCOMPARE(toolPanes, 1);
    QVERIFY(m.viewportMgr->getNumTools() >= 3);
    QVERIFY(m.viewportMgr->getTool(0)->getOptionsMenu()->getNumItems() > 0);

    // Every menu and toolbar entry names an action the host has.
    std::function<void(VyActionMenu*)> check = [&](VyActionMenu* menu) {
        for (int i = 0; i < menu->getNumItems(); ++i) {
            VyActionMenuItem* item = menu->getItem(i);
            // Entries for custom actions are not looked up. A failing check inside this lambda
            // leaves just the lambda; the failure is recorded all the same, and the walk goes on
            // with the next menu.
            if (item->type() == VyActionMenuItem::Action)
                QVERIFY2(am->findAction(item->getAction()), qPrintable(item->getAction()));
            // The function calls itself for submenus, which is why it is held in a std::function
            // that the lambda can name.
            if (item->getSubMenu())
                check(item->getSubMenu());
        }
    };
    check(am->getMenu());
    for (int b = 0; b < m.paneMgr->getNumToolBars(); ++b) {
        VyToolBar* bar = m.paneMgr->getToolBar(b);
        for (int i = 0; i < bar->getNumItems(); ++i) {
            if (bar->getItem(i)->type() == VyToolBarItem::Action)
                QVERIFY2(am->findAction(bar->getItem(i)->getAction()), qPrintable(bar->getItem(i)->getAction()));
        }
    }

    // buildDefaultInterface puts everything but custom actions back.
    am->getCustomAction(QStringLiteral("Keep Me"));
    // The custom action is made before the dump, so it belongs to the expected state.
    const QString initial = dumpOf(m);
    mutateEverything(m);
    am->getCustomAction(QStringLiteral("Keep Me")); // mutateEverything removed the first custom action
    // Together with the line above this brings the custom actions back to "Keep Me" alone, because
    // buildDefaultInterface leaves them as they are.
    am->removeCustomAction(am->findCustomAction(QStringLiteral("Brand New")));
    am->buildDefaultInterface();
    QCOMPARE(dumpOf(m), initial);
}

void TestHostModel::shippedLayouts()
{
    // Installs the shipped layout files in a temporary folder and restores each over a changed
    // model. The folder is set first, so the installation does not touch a user's own files.
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    QTemporaryDir dir;
    m.paneMgr->setLayoutsPath(dir.path());
    QVERIFY(m.paneMgr->installDefaultLayoutFiles());
    const QStringList names = m.paneMgr->getDefaultLayoutNames();
    QCOMPARE(names, (QStringList{"Simple", "Basic", "Standard", "Advanced", "Pro"}));
    // The positions matter below: files[0] is the default layout and files[1] the simple one.
    const QString files[] = {m.paneMgr->getDefaultLayout(), m.paneMgr->getSimpleLayout(), m.paneMgr->getBasicLayout(),
                             m.paneMgr->getStandardLayout(), m.paneMgr->getAdvancedLayout(), m.paneMgr->getProLayout()};
    const QString initial = dumpOf(m);
    // Collects how many activities each layout gives. At least four different counts show that the
    // files are not copies of one another.
    QSet<int> activityCounts;
    for (const QString& file : files) {
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // The model is changed before each restore, so a value the file did not set would stay
        // visibly wrong. The shortcut of action 0 and the icon of action 1, checked below, are
        // among the things mutateEverything changes.
        mutateEverything(m);
        m.actionMgr->removeAllCustomActions();
        QString error;
        QVERIFY2(m.paneMgr->restoreLayout(file, false, &error), qPrintable(error));
        // Shortcuts, icons, menus and toolbars are the defaults again.
        QCOMPARE(m.actionMgr->findAction(m.actionMgr->getAction(0)->metaObject()->className())->shortcut(),
                 m.actionMgr->getAction(0)->getDefaultShortcut());
        QVERIFY(m.actionMgr->getAction(1)->getIconFile().isEmpty());
        activityCounts.insert(m.paneMgr->getNumActivityLayouts());
    }
    QVERIFY(activityCounts.size() >= 4);
    // The default layout is the default interface.
    QVERIFY(m.paneMgr->restoreLayout(files[0], false));
    // The custom actions were removed in the loop, so this also relies on the default interface
    // having none.
    QCOMPARE(dumpOf(m), initial);
    // Installing again leaves the files the user may have edited.
    writeFile(files[1], "edited");
    // The second installation succeeds but writes nothing over a file that exists.
    QVERIFY(m.paneMgr->installDefaultLayoutFiles());
    QCOMPARE(readFile(files[1]), QByteArray("edited"));
}

void TestHostModel::pluginActionPlacement()
{
    // Answers the questions the manager asks of a plug-in's action: group, menu path, toolbar and
    // shortcut. The values come from the constructor, so one class can try different placements.
    struct PluginAction : VyAction
    {
        PluginAction(QString group, QString path, QString bar, QKeySequence key)
            : VyAction(QStringLiteral("&Plugged"), QStringLiteral("From a plug-in")), g(group), p(path), b(bar), k(key) {}
        QString getGroupName() const override { return g; }
        QString getDefaultMenuPath() const override { return p; }
        QString getDefaultToolBar() const override { return b; }
        QKeySequence getDefaultShortcut() const override { return k; }
        // Counts the calls, so the test can check that init runs once and not again for each place
        // the action is put.
        void init() override { ++inits; }
        QString g, p, b;
        QKeySequence k;
        int inits = 0;
    };
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    VyActionMgr* am = m.actionMgr;

    // By group, into an existing submenu; a free shortcut; a new toolbar
    // that every activity shows.
    auto* byGroup = new PluginAction(QStringLiteral("Workspace"), QString(), QStringLiteral("Plug-ins"), QKeySequence(Qt::Key_F3));
    // The menu path is empty, so the group alone has to lead to the right submenu.
    QVERIFY(am->addPluginAction(byGroup));
    QCOMPARE(byGroup->inits, 1);
    QCOMPARE(byGroup->shortcut(), QKeySequence(Qt::Key_F3));
    VyActionMenu* workspace = am->getMenu()->findSubMenu(QStringLiteral("Window"))->findSubMenu(QStringLiteral("Workspace"));
    QVERIFY(workspace);
    // The class name is what menu and toolbar entries store, so the checks below compare with it
    // and not with the action's text.
    const QString className = QString::fromLatin1(byGroup->metaObject()->className());
    // The action is appended behind the entries the submenu already had.
    QCOMPARE(workspace->getItem(workspace->getNumItems() - 1)->getAction(), className);
    VyToolBar* bar = m.paneMgr->findToolBar(QStringLiteral("Plug-ins"));
    QVERIFY(bar);
    QCOMPARE(bar->getItem(0)->getAction(), className);
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        QVERIFY(m.paneMgr->getActivityLayout(i)->isToolBarEnabled(QStringLiteral("Plug-ins")));

    // A second action of the same class is refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already there"));
    // Identity is the class name and not the object, so another instance is refused even though
    // its placement is empty.
    QVERIFY(!am->addPluginAction(new PluginAction(QString(), QString(), QString(), QKeySequence())));

    // Placement is repeated by buildDefaultInterface, exactly once.
    am->buildDefaultInterface();
    // Fetched again because buildDefaultInterface has rebuilt the menus since the first lookup.
    workspace = am->getMenu()->findSubMenu(QStringLiteral("Window"))->findSubMenu(QStringLiteral("Workspace"));
    // Counting the entries catches both mistakes: 0 if the placement was forgotten, 2 if it was
    // repeated on top of the old one.
    int found = 0;
    for (int i = 0; i < workspace->getNumItems(); ++i)
        found += workspace->getItem(i)->getAction() == className ? 1 : 0;
    QCOMPARE(found, 1);
    QVERIFY(m.paneMgr->findToolBar(QStringLiteral("Plug-ins")));
    QCOMPARE(byGroup->shortcut(), QKeySequence(Qt::Key_F3));
}

void TestHostModel::viewportSettings_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain left (selection)") << int(Qt::LeftButton) << 0 << "Left Button" << false;
    QTest::newRow("plain right (context)") << int(Qt::RightButton) << 0 << "Right Button" << false;
    QTest::newRow("orbit's") << int(Qt::LeftButton) << int(Qt::AltModifier) << "Alt+Left Button" << false;
    QTest::newRow("free") << int(Qt::MiddleButton) << int(Qt::ControlModifier | Qt::ShiftModifier)
                          << "Ctrl+Shift+Middle Button" << true;
    // The keypad bit tells where a key is and not which modifier is held, so it is not part of the
    // stored value and does not appear in the text.
    QTest::newRow("keypad bit dropped") << int(Qt::LeftButton) << int(Qt::MetaModifier | Qt::KeypadModifier)
                                        << "Meta+Left Button" << true;
    QTest::newRow("modifiers without a button") << int(Qt::NoButton) << int(Qt::ShiftModifier) << "Shift" << true;
    QTest::newRow("no button, no modifier") << int(Qt::NoButton) << 0 << "None" << true;
}

void TestHostModel::viewportSettings()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    VyViewportMgr mgr;
    // Button and modifiers are packed into one number. acceleratorButton below takes the button
    // out of it again, and the text is made from the same number.
    const int acc = mgr.getMouseBtnAccelerator(Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(mgr.getMouseBtnAcceleratorString(acc), text);
    QCOMPARE(mgr.validateMouseBtnAccelerator(acc), valid);
    QCOMPARE(VyViewportMgr::acceleratorButton(acc), Qt::MouseButton(button));

    QSignalSpy changed(&mgr, &VyViewportMgr::changed);
    // Assigning a combination makes it count as taken, so the check that follows rejects it, also
    // in the rows where it was free a moment ago.
    mgr.setMouseBtnAccelerator(VyViewportMgr::Bank, acc);
    QCOMPARE(mgr.getMouseBtnAccelerator(VyViewportMgr::Bank), acc);
    QVERIFY(!mgr.validateMouseBtnAccelerator(acc)); // now Bank's
    mgr.setMouseBtnAccelerator(0, acc);             // no such operation
    mgr.setMouseBtnAccelerator(8, acc);
    // An operation number outside 1 to 7 is ignored when set and gives 0 when read.
    QCOMPARE(mgr.getMouseBtnAccelerator(8), 0);

    const int mod = mgr.getMouseModifier(Qt::KeyboardModifiers(modifiers));
    QCOMPARE(mod, modifiers & ~int(Qt::KeypadModifier));
    QCOMPARE(mgr.validateMouseWheelAccelerator(Qt::ControlModifier), false); // zoom (focal length)
    // Ctrl with the wheel belonged to this operation. Moving it to Alt frees Ctrl, so the same
    // question gets the opposite answer on the next line.
    mgr.setMouseWheelModifier(VyViewportMgr::WheelZoomFocalLength, Qt::AltModifier);
    QCOMPARE(mgr.validateMouseWheelAccelerator(Qt::ControlModifier), true);
    QCOMPARE(mgr.getMouseModifierString(0), QStringLiteral("None"));
    mgr.setInvertMouseWheel(true);
    QVERIFY(mgr.getInvertMouseWheel());
    // Three setters with accepted values ran since the spy was made: button, wheel modifier and
    // inversion. The bound is a minimum, so further signals do no harm.
    QVERIFY(changed.count() >= 3);
    QCOMPARE(VyViewportMgr::viewOperationName(7), QStringLiteral("Zoom (Focal Length)"));
}

void TestHostModel::viewToolModifiers()
{
    // Checks that a tool keeps button and wheel modifiers apart when it looks for conflicts, and
    // that it passes on changes of its modifiers.
    VyViewTool tool(QStringLiteral("Move"));
    QCOMPARE(tool.getName(), QStringLiteral("Move"));
    QVERIFY(tool.getOptionsMenu());
    tool.addMouseModifier(new VyMouseModifier(VyMouseModifier::ButtonModifier, QStringLiteral("Move"), 0));
    tool.addMouseModifier(new VyMouseModifier(VyMouseModifier::WheelModifier, QStringLiteral("Step"), Qt::ShiftModifier));
    QCOMPARE(tool.getNumMouseModifiers(), 2);
    QVERIFY(!tool.getMouseModifier(2));
    // The "Move" modifier uses no key, which has the value 0, so a second button modifier without
    // a key is refused.
    QVERIFY(!tool.validateMouseBtnModifier(0));
    QVERIFY(tool.validateMouseBtnModifier(Qt::ShiftModifier)); // the wheel's, not a button's
    QVERIFY(!tool.validateMouseWheelModifier(Qt::ShiftModifier));
    QSignalSpy changed(&tool, &VyViewTool::modifiersChanged);
    // The change is made on the modifier, but the tool emits the signal, and once.
    tool.getMouseModifier(0)->setModifier(Qt::ControlModifier);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tool.getMouseModifier(0)->getModifierKey(), int(Qt::ControlModifier));
    QSignalSpy rebuild(&tool, &VyViewTool::rebuildMenu);
    tool.emitRebuildMenu();
    QCOMPARE(rebuild.count(), 1);
    // The second argument switches the options menu off. Code that goes through the tools, such as
    // pageMenus, has to expect the null pointer.
    VyViewTool bare(QStringLiteral("Bare"), false);
    QVERIFY(!bare.getOptionsMenu());
}

void TestHostModel::allocatorHook()
{
    void* a = vyMalloc(16);
    QVERIFY(a);
    vyFree(a);
    // The first number is how many allocations still succeed and the second how many fail after
    // that. With 1 and 2 the first call works, the next two return null and the fourth works
    // again.
    vyFailAllocations(1, 2);
    QCOMPARE(vyPendingAllocationFailures(), 2);
    void* first = vyMalloc(8);
    QVERIFY(first);
    QVERIFY(!vyMalloc(8));
    QVERIFY(!vyMalloc(8));
    void* after = vyMalloc(8);
    QVERIFY(after);
    // Both failures have been used up, so the allocator is back to normal without a reset.
    QCOMPARE(vyPendingAllocationFailures(), 0);
    vyFree(first);
    vyFree(after);
    vyFree(nullptr);
    // Without arguments the very next allocation fails.
    vyFailAllocations();
    QVERIFY(!vyMalloc(1));
    // Zero failures switches the mechanism off. The setting is shared by the whole process, so it
    // must not be left on for code that runs later.
    vyFailAllocations(0, 0);
    void* again = vyMalloc(1);
    QVERIFY(again);
    vyFree(again);
}

// The tests make toolbars, which are widgets, so the generated main has to create a full
// QApplication. The moc file is included below it because the class with Q_OBJECT is declared in
// this source and not in a header.
QTEST_MAIN(TestHostModel)
#include "tst_hostmodel.moc"
