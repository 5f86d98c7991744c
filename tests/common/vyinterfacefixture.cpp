/*
 * Derives a whole interface from index arithmetic, with moduli choosing which entries get a
 * shortcut, icon, separator or nested menu. build() first fills the managers with actions, custom
 * actions, panes, tools and persistent menus, then adds menus, toolbars and activity layouts that
 * refer to them, and finally stores the result as the default interface. The stages are tied
 * together by generated names such as "Custom 3" or "Bar 1", so a name format changed in one stage
 * has to change in the others.
 */
#include "vyinterfacefixture.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyinterfacefile.h"
#include "vymousemodifier.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

namespace {

// Indexed with i % 7 in build(), so the length and that modulus must change together.
const char* const kGroups[] = {"File", "Edit", "Create", "View", "Render", "Help", "Workspace"};

QKeySequence shortcutFor(int i)
{
    // A third of the actions get a shortcut; the keys cycle so sequences repeat
    // only across modifier sets.
    if (i % 3)
        return QKeySequence();
    static const int mods[] = {Qt::CTRL, Qt::CTRL | Qt::SHIFT, Qt::ALT, Qt::CTRL | Qt::ALT, Qt::SHIFT | Qt::ALT};
    // k counts only the actions that get a shortcut: action 78 has k = 26 and so moves on to
    // Ctrl+Shift+A. After 26 x 5 = 130 shortcuts the cycle restarts, and action 390 gets Ctrl+A
    // like action 0.
    const int k = i / 3;
    return QKeySequence(mods[(k / 26) % 5] | (Qt::Key_A + k % 26));
}

// Adds count consecutive actions starting at first and wrapping at actions, which must be above
// zero. Entries at even positions are marked default, the others not, and a separator follows
// every seventh. The test on customs also keeps first % customs from dividing by zero.
void fillMenu(VyActionMenu* menu, int first, int count, int actions, int customs)
{
    for (int j = 0; j < count; ++j) {
        const int a = (first + j) % actions;
        menu->insertAction(VyInterfaceFixture::actionClassName(a), -1)->setDefault(j % 2 == 0);
        if (j % 7 == 6)
            menu->insertSeparator(-1)->setDefault(true);
    }
    if (customs > 0)
        menu->insertCustomAction(QStringLiteral("Custom %1").arg(first % customs), -1);
}

} // namespace

QString VyInterfaceFixture::actionClassName(int index)
{
    // Pads the index to five digits: 7 gives VyFixtureAction00007.
    return QStringLiteral("VyFixtureAction%1").arg(index, 5, 10, QLatin1Char('0'));
}

VyInterfaceManagers VyInterfaceFixture::build(QObject* owner, const VyInterfaceFixtureShape& shape)
{
    const VyInterfaceManagers m = vyCreateInterfaceManagers(owner);

    // Kept at one or more because it serves as a modulus below.
    const int actions = qMax(1, shape.actions);
    // Integer division: 50 actions give 5 custom ones, 9 give none.
    const int customs = shape.customActions < 0 ? actions / 10 : shape.customActions;

    for (int i = 0; i < actions; ++i) {
        VyActionInfo info;
        info.className = actionClassName(i).toLatin1();
        info.text = QStringLiteral("&Action %1").arg(i);
        info.description = QStringLiteral("Synthetic action %1").arg(i);
        info.group = QLatin1String(kGroups[i % 7]);
        info.shortcut = shortcutFor(i);
        info.checkable = i % 11 == 0;
        auto* action = new VyNamedAction(info);
        if (i % 5 == 0)
            action->setIcon(QStringLiteral("icons/action%1.png").arg(i));
        action->setShowTextWithIcon(i % 4 == 0);
        m.actionMgr->addAction(action);
    }
    for (int c = 0; c < customs; ++c) {
        const int i = m.actionMgr->getCustomAction(QStringLiteral("Custom %1").arg(c));
        m.actionMgr->setCustomActionText(i, QStringLiteral("Custom &Action %1").arg(c));
        m.actionMgr->setCustomActionDescription(i, QStringLiteral("Runs script %1 <&> \u00e9").arg(c));
        // Odd custom actions pass a script path and true, even ones the source text itself and
        // false.
        m.actionMgr->setCustomActionScript(i, c % 2 ? QStringLiteral("scripts/custom%1.vja").arg(c)
                                                    : QStringLiteral("print(\"%1 < 2 && 'x'\");\n// \u65e5\u672c\n").arg(c),
                                           c % 2 == 1);
        // shortcutFor() never uses Meta, so these keys cannot collide with the shortcuts of the
        // plain actions.
        if (c % 3 == 0)
            m.actionMgr->setCustomActionAccel(i, QKeySequence(Qt::META | (Qt::Key_A + c % 26)));
    }

    m.paneMgr->addPane(new VyPane(QStringLiteral("FixturePaneA"), QStringLiteral("Pane A")));
    m.paneMgr->addPane(new VyPane(QStringLiteral("FixturePaneB"), QStringLiteral("Pane B")));
    m.paneMgr->addPane(new VyToolPane(QStringLiteral("FixtureTools"), QStringLiteral("Tools")));
    for (int t = 0; t < 3; ++t) {
        auto* tool = new VyViewTool(QStringLiteral("Tool %1").arg(t));
        tool->addMouseModifier(new VyMouseModifier(VyMouseModifier::ButtonModifier, QStringLiteral("Act"), Qt::NoModifier));
        tool->addMouseModifier(new VyMouseModifier(VyMouseModifier::WheelModifier, QStringLiteral("Wheel"), Qt::ShiftModifier));
        m.viewportMgr->addTool(tool);
    }
    for (int p = 0; p < 2; ++p)
        m.actionMgr->addPersistentMenu(new VyPersistentMenu(QStringLiteral("FixtureMenu%1").arg(p), QStringLiteral("Context %1").arg(p)));

    // Menus: every fourth menu nests in the one before it, down to three levels.
    const int menus = qMax(1, shape.menus);
    // With more menus than actions this is 1, and fillMenu() wraps the start index.
    const int perMenu = qMax(1, actions / menus);
    // The current nesting path, outermost menu first. Menu 0 goes into the main menu, 1 into 0 and
    // 2 into 1; the path is then full, so 3 goes into the main menu again, and 4 starts another
    // path.
    QList<VyActionMenu*> chain;
    for (int i = 0; i < menus; ++i) {
        auto* sub = new VyActionMenu(i % 13 == 12 ? VyActionMenu::RecentFiles : VyActionMenu::Normal);
        fillMenu(sub, i * perMenu, perMenu, actions, customs);
        VyActionMenu* parent = m.actionMgr->getMenu();
        if (i % 4 != 0 && !chain.isEmpty() && chain.size() < 3)
            parent = chain.last();
        else
            chain.clear();
        parent->insertMenu(QStringLiteral("Menu &%1").arg(i), sub, -1)->setDefault(true);
        chain.append(sub);
    }
    auto fillOwner = [&](VyActionMenu* menu, int seed) { if (menu) fillMenu(menu, seed, 5, actions, customs); };
    fillOwner(m.paneMgr->findPane(QStringLiteral("FixturePaneA"))->getOptionsMenu(), 1);
    fillOwner(m.paneMgr->findPane(QStringLiteral("FixturePaneB"))->getOptionsMenu(), 2);
    for (int p = 0; p < m.actionMgr->getNumPersistentMenus(); ++p)
        fillOwner(m.actionMgr->getPersistentMenu(p)->getActionMenu(), 3 + p);
    for (int t = 0; t < m.viewportMgr->getNumTools(); ++t)
        fillOwner(m.viewportMgr->getTool(t)->getOptionsMenu(), 5 + t);

    const int bars = qMax(0, shape.toolBars);
    // 50 actions on 5 bars give 10 each, 500 give the cap of 40; with no bars the division is
    // skipped.
    const int perBar = bars ? qMax(1, qMin(40, actions / bars)) : 0;
    for (int b = 0; b < bars; ++b) {
        VyToolBar* bar = m.paneMgr->createToolBar(QStringLiteral("Bar %1").arg(b));
        if (b % 2)
            bar->insertViewportAlignmentSpacer(Qt::AlignLeft, -1);
        for (int j = 0; j < perBar; ++j) {
            bar->insertAction(actionClassName((b * perBar + j) % actions), -1);
            if (j % 10 == 9)
                bar->insertSeparator(-1);
        }
        if (customs > 0)
            bar->insertCustomAction(QStringLiteral("Custom %1").arg(b % customs), -1);
        if (b % 3 == 0)
            bar->insertViewportCenterAlignSpacer(-1);
        if (b % 5 == 0)
            bar->insertCustomWidget(QStringLiteral("widgets/bar%1.vja").arg(b), -1);
    }

    for (int l = 0; l < qMax(0, shape.activityLayouts); ++l) {
        auto* layout = new VyActivityLayout(QStringLiteral("Activity %1").arg(l), QStringLiteral("Synthetic activity %1").arg(l));
        for (int b = 0; b < bars; ++b) {
            // Layout 0 of a five-bar shape enables bars 0, 2 and 4, disables bar 3 explicitly and
            // leaves bar 1 without a setting.
            if ((b + l) % 2 == 0)
                layout->setToolbarEnabled(QStringLiteral("Bar %1").arg(b), true);
            else if (b % 3 == 0)
                layout->setToolbarEnabled(QStringLiteral("Bar %1").arg(b), false);
        }
        m.paneMgr->addActivityLayout(layout);
    }

    // Has to stay after all the stages above, since the layout is written from what the managers
    // hold at this point.
    m.actionMgr->setDefaultInterface(VyInterfaceFile::write(VyInterfaceFile::Layout, m.actionMgr, m.paneMgr,
                                                            QStringLiteral("Fixture")));
    return m;
}

QString VyInterfaceFixture::dump(const VyInterfaceManagers& managers, bool includeViewport)
{
    return VyInterfaceFile::dump(managers.actionMgr, managers.paneMgr, managers.viewportMgr, includeViewport);
}
