/*
 * Carries interface data that has already been read into the action and pane managers. apply()
 * works in a fixed order: the default interface, action settings, custom actions, menus, toolbars,
 * then activities. Custom actions, toolbars and activities are replaced as a whole, and only if
 * their section flag is set; menus are replaced one by one as the data lists them. Unknown actions
 * and menus are skipped and gathered for a single warning.
 */
#include "vyinterfaceapply_p.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QKeySequence>
#include <QStringList>

namespace VyInterfacePrivate {

namespace {

// Rebuilds the entries in their order, calling itself for nested menus.
void fillMenu(VyActionMenu* menu, const QVector<MenuEntry>& entries)
{
    for (const MenuEntry& e : entries) {
        VyActionMenuItem* item = nullptr;
        switch (e.type) {
        case VyActionMenuItem::SubMenu: {
            auto* sub = new VyActionMenu(e.menuType);
            // The submenu receives its children before it is inserted into its parent.
            fillMenu(sub, e.children);
            item = menu->insertMenu(e.label, sub, -1);
            // A refusal yields no item, so the setDefault() below must not be reached.
            if (!item)
                continue;   // refused with a warning; the reader keeps to the same limit
            break;
        }
        case VyActionMenuItem::Separator:
            item = menu->insertSeparator(-1);
            break;
        case VyActionMenuItem::Action:
            item = menu->insertAction(e.name, -1);
            break;
        default:
            item = menu->insertCustomAction(e.name, -1);
            break;
        }
        item->setDefault(e.isDefault);
    }
}

// Finds the live menu a record stands for. Null means that its owner does not exist here, and
// apply() then notes the key as skipped.
VyActionMenu* menuOf(const MenuRec& m, VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    switch (m.owner) {
    case MainMenuOwner:
        return mgr->getMenu();
    case PaneMenuOwner: {
        // The pane manager may be null; pane menus then count as unknown.
        VyPane* pane = paneMgr ? paneMgr->findPane(m.key) : nullptr;
        return pane ? pane->getOptionsMenu() : nullptr;
    }
    case PersistentMenuOwner: {
        VyPersistentMenu* pm = mgr->findPersistentMenu(m.key);
        return pm ? pm->getActionMenu() : nullptr;
    }
    case ToolMenuOwner: {
        VyViewTool* tool = mgr->getViewportMgr() ? mgr->getViewportMgr()->findTool(m.key) : nullptr;
        return tool ? tool->getOptionsMenu() : nullptr;
    }
    }
    return nullptr;
}

// What a file names that this host does not have, told in one warning per
// file: a file saved by a host with other plug-ins can name thousands.
struct Skipped
{
    QStringList actions;
    QStringList menus;

    static QString describe(const QStringList& names, const char* one, const char* many)
    {
        const int shown = 5;
        QStringList quoted;
        for (const QString& name : names.mid(0, shown))
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        // Both remaining places are filled by one arg() call, so a "%1" inside a name is not taken
        // for a placeholder. Seven menus read: 7 unknown menus, five quoted names, "and 2 more".
        QString text = QStringLiteral("%1 %2: %3").arg(names.size()).arg(QLatin1String(names.size() == 1 ? one : many),
                                                               quoted.join(QStringLiteral(", ")));
        if (names.size() > shown)
            text += QStringLiteral(" and %1 more").arg(names.size() - shown);
        return text;
    }

    void warn(const QString& source) const
    {
        QStringList parts;
        if (!actions.isEmpty())
            parts << describe(actions, "unknown action class", "unknown action classes");
        if (!menus.isEmpty())
            parts << describe(menus, "unknown menu", "unknown menus");
        // The names pass through "%s", so a percent sign in them stays plain text. With nothing
        // skipped there is no warning.
        if (!parts.isEmpty())
            qWarning("%s: skipped %s", qUtf8Printable(source), qUtf8Printable(parts.join(QStringLiteral("; "))));
    }
};

} // namespace

void apply(const FileData& data, const QString& source, VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    // Has to come first, because the steps below alter what it builds.
    if (data.baseDefault)
        mgr->buildDefaultInterface();

    Skipped skipped;
    for (const ActionRec& a : data.actions) {
        VyAction* action = mgr->findAction(a.className);
        if (!action) {
            skipped.actions << a.className;
            continue;
        }
        // PortableText reads key names such as "Ctrl+S" the same way whatever the user's language.
        action->setShortcut(QKeySequence::fromString(a.shortcut, QKeySequence::PortableText));
        action->setIcon(a.icon);
        action->setShowTextWithIcon(a.showText);
    }

    // The flag tells a missing section from an empty one: a set flag with no records removes the
    // custom actions, an absent flag leaves them.
    if (data.sections & SecCustom) {
        mgr->removeAllCustomActions();
        for (const CustomRec& c : data.customs) {
            const int i = mgr->getCustomAction(c.name);
            mgr->setCustomActionText(i, c.text);
            mgr->setCustomActionDescription(i, c.description);
            mgr->setCustomActionAccel(i, QKeySequence::fromString(c.shortcut, QKeySequence::PortableText));
            mgr->setCustomActionIcon(i, c.icon);
            mgr->setCustomActionShowTextWithIcon(i, c.showText);
            mgr->setCustomActionScript(i, c.script, c.isFile);
        }
    }

    // Menus follow the custom actions because their entries refer to those by name.
    for (const MenuRec& m : data.menus) {
        VyActionMenu* menu = menuOf(m, mgr, paneMgr);
        if (!menu) {
            skipped.menus << m.key;
            continue;
        }
        // The recorded entries replace the menu's present ones; a menu without a record is not
        // touched here.
        menu->clear();
        fillMenu(menu, m.entries);
    }
    // The sections below add nothing to skipped, so the warning can go out here.
    skipped.warn(source);

    // Toolbars and activities belong to the pane manager, so without one both sections are passed
    // over.
    if ((data.sections & SecToolBars) && paneMgr) {
        paneMgr->removeAllToolBars();
        for (const ToolBarRec& rec : data.toolBars) {
            VyToolBar* bar = paneMgr->createToolBar(rec.name);
            if (!bar)
                continue;   // a nameless toolbar (the manager warns)
            bar->clear();
            // The pair holds the item's type and its name; separators and spacers make no use of
            // the name.
            for (const auto& item : rec.items) {
                switch (item.first) {
                case VyToolBarItem::Separator: bar->insertSeparator(-1); break;
                case VyToolBarItem::Action: bar->insertAction(item.second, -1); break;
                case VyToolBarItem::CustomAction: bar->insertCustomAction(item.second, -1); break;
                case VyToolBarItem::CustomWidget: bar->insertCustomWidget(item.second, -1); break;
                case VyToolBarItem::ViewportAlignmentSpacer: bar->insertViewportAlignmentSpacer(Qt::AlignLeft, -1); break;
                default: bar->insertViewportCenterAlignSpacer(-1); break;
                }
            }
        }
    }

    if ((data.sections & SecActivities) && paneMgr) {
        paneMgr->removeAllActivityLayouts();
        for (const ActivityRec& a : data.activities) {
            // The layout gets its toolbar and pane settings before the manager receives it.
            auto* layout = new VyActivityLayout(a.label, a.description);
            for (auto it = a.toolBars.cbegin(); it != a.toolBars.cend(); ++it)
                layout->setToolbarEnabled(it.key(), it.value());
            for (auto it = a.panes.cbegin(); it != a.panes.cend(); ++it)
                layout->memorizePaneVisible(it.key(), it.value());
            paneMgr->addActivityLayout(layout);
        }
        // Follows the loop, since the layout to be made current must have been added first.
        paneMgr->setCurrentActivityLayout(data.current);
        paneMgr->enableActivityBar(data.barEnabled);
        paneMgr->setUseWorkflowAssistance(data.workflow);
    }
}

} // namespace VyInterfacePrivate
