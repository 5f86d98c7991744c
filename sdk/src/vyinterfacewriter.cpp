/*
 * Walks the live actions, menus, toolbars and activities and writes them as XML elements through
 * the Writer's XmlBytes. writeKind is the entry point for a whole file: it opens the root, runs
 * the walker or walkers for the kind asked for and closes the document. The walkers only read from
 * the managers and append to that one output stream, so calls have to follow document order. An
 * element's attributes are written before its first child, and each start has its matching end.
 */
#include "vyinterfacewriter_p.h"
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

namespace VyInterfacePrivate {

// One Action element per registered action, keyed by its class name. The shortcut goes through
// storedShortcut with that same class name rather than being written as it stands. Texts, group
// and checkable appear only from a full writer.
void Writer::actions(VyActionMgr* mgr)
{
    const int n = mgr->getNumActions();
    for (int i = 0; i < n; ++i) {
        VyAction* a = mgr->getAction(i);
        w.writeStartElement(QLatin1String("Action"));
        attr(QLatin1String("class"), QLatin1String(a->metaObject()->className()));
        attr(QLatin1String("shortcut"), storedShortcut(a->shortcut(), QLatin1String(a->metaObject()->className())));
        attr(QLatin1String("icon"), a->getIconFile());
        flag(QLatin1String("showText"), a->getShowTextWithIcon());
        if (m_full) {
            attr(QLatin1String("text"), a->text());
            attr(QLatin1String("description"), a->getDescription());
            attr(QLatin1String("group"), a->getGroupName());
            flag(QLatin1String("checkable"), a->isCheckable());
        }
        w.writeEndElement();
    }
}

void Writer::customActions(VyActionMgr* mgr)
{
    const int n = mgr->getNumCustomActions();
    for (int i = 0; i < n; ++i) {
        w.writeStartElement(QLatin1String("CustomAction"));
        attr(QLatin1String("name"), mgr->getCustomActionName(i));
        attr(QLatin1String("text"), mgr->getCustomActionText(i));
        attr(QLatin1String("description"), mgr->getCustomActionDescription(i));
        // The manager may have no action object for this index. An empty key sequence then goes to
        // storedShortcut, so the shortcut attribute is written either way.
        const VyAction* custom = mgr->getCustomAction(i);
        attr(QLatin1String("shortcut"), storedShortcut(custom ? custom->shortcut() : QKeySequence(),
                                                       mgr->getCustomActionName(i)));
        attr(QLatin1String("icon"), mgr->getCustomActionIcon(i));
        flag(QLatin1String("showText"), mgr->getCustomActionShowTextWithIcon(i));
        // The script is element text, not an attribute. scriptFile still belongs to CustomAction,
        // so it has to be written before Script is started.
        QString script;
        bool isFile = false;
        mgr->getCustomActionScript(i, script, isFile);
        flag(QLatin1String("scriptFile"), isFile);
        w.writeStartElement(QLatin1String("Script"));
        if (isSafe(script, true)) {
            w.writeCharacters(script);
        } else {
            // x="1" marks text that went through escape, which tells it apart from a script that
            // was written unchanged. It is an attribute, so it comes before the characters.
            w.writeAttribute(QLatin1String("x"), QLatin1String("1"));
            w.writeCharacters(escape(script, true));
        }
        w.writeEndElement();
        w.writeEndElement();
    }
}

// Writes a menu's items in order and calls itself for submenus. menuOwner starts at depth 0, so
// Menu elements are written for depths 0 to kMaxDepth - 1. A submenu found at kMaxDepth is left
// out with everything in it, while its sibling items are still written.
void Writer::menuEntries(const VyActionMenu* menu, int depth)
{
    QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
    while (it.hasNext()) {
        const VyActionMenuItem* item = it.next();
        switch (item->type()) {
        case VyActionMenuItem::SubMenu:
            // The host nests no deeper (VyActionMenu::insertMenu); a
            // deeper nest written out would make the reader refuse the
            // whole file.
            if (depth >= VyActionMenu::kMaxDepth)
                continue;
            w.writeStartElement(QLatin1String("Menu"));
            attr(QLatin1String("label"), item->getLabel());
            // A submenu item without a menu behind it still gives a Menu element, with type 0 and
            // no children.
            number(QLatin1String("type"), item->getSubMenu() ? item->getSubMenu()->menuType() : 0);
            flag(QLatin1String("default"), item->getDefault());
            if (item->getSubMenu())
                menuEntries(item->getSubMenu(), depth + 1);
            w.writeEndElement();
            // Menu has already written its default flag, ahead of its children, and closed itself.
            // Breaking out to the shared tail below would write both a second time.
            continue;
        case VyActionMenuItem::Separator:
            w.writeStartElement(QLatin1String("Separator"));
            break;
        case VyActionMenuItem::Action:
            w.writeStartElement(QLatin1String("Action"));
            attr(QLatin1String("class"), item->getAction());
            break;
        default:
            // Every type not named above ends here and is stored by name, where a plain action is
            // stored by class.
            w.writeStartElement(QLatin1String("CustomAction"));
            attr(QLatin1String("name"), item->getAction());
            break;
        }
        // Shared tail for the three childless elements: each is still open here, so the flag lands
        // on it.
        flag(QLatin1String("default"), item->getDefault());
        w.writeEndElement();
    }
}

// Wraps one menu in an element that says whom it belongs to. An empty keyAttr leaves the key out,
// as for the main menu, of which there is one. The label needs a full writer and a non-null
// string; an empty but non-null label is still written.
void Writer::menuOwner(QLatin1String element, QLatin1String keyAttr, const QString& key, const VyActionMenu* menu,
               const QString& label)
{
    w.writeStartElement(element);
    if (keyAttr.size())
        attr(keyAttr, key);
    if (m_full && !label.isNull())
        attr(QLatin1String("label"), label);
    menuEntries(menu);
    w.writeEndElement();
}

// Writes the main menu, then pane, persistent and tool menus. Owners without an options menu leave
// no element. Without a pane manager only the pane menus are missing.
void Writer::menus(VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    if (mgr->getMenu())
        menuOwner(QLatin1String("MainMenu"), QLatin1String(), QString(), mgr->getMenu());
    if (paneMgr) {
        for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
            VyPane* pane = paneMgr->getPane(i);
            if (pane->getOptionsMenu())
                menuOwner(QLatin1String("PaneMenu"), QLatin1String("pane"), pane->getName(), pane->getOptionsMenu());
        }
    }
    for (int i = 0; i < mgr->getNumPersistentMenus(); ++i) {
        VyPersistentMenu* pm = mgr->getPersistentMenu(i);
        menuOwner(QLatin1String("PersistentMenu"), QLatin1String("name"), pm->getName(), pm->getActionMenu(),
                  pm->getLabel());
    }
    if (VyViewportMgr* vp = mgr->getViewportMgr()) {
        for (int i = 0; i < vp->getNumTools(); ++i) {
            VyViewTool* tool = vp->getTool(i);
            if (tool->getOptionsMenu())
                menuOwner(QLatin1String("ToolMenu"), QLatin1String("tool"), tool->getName(), tool->getOptionsMenu());
        }
    }
}

void Writer::toolBars(VyPaneMgr* paneMgr)
{
    if (!paneMgr)
        return;
    for (int i = 0; i < paneMgr->getNumToolBars(); ++i) {
        VyToolBar* bar = paneMgr->getToolBar(i);
        w.writeStartElement(QLatin1String("ToolBar"));
        attr(QLatin1String("name"), bar->getName());
        QListIterator<VyToolBarItem*> it = bar->itemListIterator();
        while (it.hasNext()) {
            const VyToolBarItem* item = it.next();
            // The type indexes kToolBarItemElements, so it is range checked first. Skipping
            // happens before the element is started, which keeps starts and ends paired.
            const int type = item->type();
            if (type < 0 || type >= kToolBarItemTypes)
                continue;
            w.writeStartElement(QLatin1String(kToolBarItemElements[type]));
            // Each of these types has one identifying attribute. Items of other types are written
            // as a bare element.
            if (type == VyToolBarItem::Action)
                attr(QLatin1String("class"), item->getAction());
            else if (type == VyToolBarItem::CustomAction)
                attr(QLatin1String("name"), item->getAction());
            else if (type == VyToolBarItem::CustomWidget)
                attr(QLatin1String("script"), item->getUIScript());
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

void Writer::activities(VyPaneMgr* paneMgr)
{
    if (!paneMgr)
        return;
    // These three attributes go on the element the caller has open, so they must come before the
    // first Activity child.
    flag(QLatin1String("barEnabled"), paneMgr->isActivityBarEnabled());
    number(QLatin1String("current"), paneMgr->getCurrentActivityLayout());
    flag(QLatin1String("workflowAssistance"), paneMgr->getUseWorkflowAssistance());
    for (int i = 0; i < paneMgr->getNumActivityLayouts(); ++i) {
        VyActivityLayout* layout = paneMgr->getActivityLayout(i);
        w.writeStartElement(QLatin1String("Activity"));
        attr(QLatin1String("label"), layout->label());
        attr(QLatin1String("description"), layout->description());
        // Held in a local so that cbegin and cend belong to the same map. QMap iterates in key
        // order, so the entries come out sorted by name.
        const QMap<QString, bool> bars = layout->toolBarStates();
        for (auto it = bars.cbegin(); it != bars.cend(); ++it) {
            w.writeStartElement(QLatin1String("ToolBar"));
            attr(QLatin1String("name"), it.key());
            flag(QLatin1String("enabled"), it.value());
            w.writeEndElement();
        }
        const QMap<QString, bool> panes = layout->memorizedPanes();
        for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
            w.writeStartElement(QLatin1String("Pane"));
            attr(QLatin1String("name"), it.key());
            flag(QLatin1String("visible"), it.value());
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

const char* rootName(VyInterfaceFile::Kind kind)
{
    switch (kind) {
    case VyInterfaceFile::Actions: return "VyActions";
    case VyInterfaceFile::CustomActions: return "VyCustomActions";
    case VyInterfaceFile::Menus: return "VyMenus";
    case VyInterfaceFile::ToolBars: return "VyToolBars";
    case VyInterfaceFile::Layout: return "VyLayout";
    }
    // Reached only by a value outside the enumerators.
    return "VyLayout";
}

void writeKind(Writer& w, VyInterfaceFile::Kind kind, VyActionMgr* mgr, VyPaneMgr* paneMgr, const QString& layoutName)
{
    w.begin(QLatin1String(rootName(kind)));
    switch (kind) {
    case VyInterfaceFile::Actions:
        w.actions(mgr);
        break;
    case VyInterfaceFile::CustomActions:
        w.customActions(mgr);
        break;
    case VyInterfaceFile::Menus:
        w.menus(mgr, paneMgr);
        break;
    case VyInterfaceFile::ToolBars:
        w.toolBars(paneMgr);
        break;
    case VyInterfaceFile::Layout:
        // Goes on the root, which begin has left open, so it has to precede the first section.
        w.attr(QLatin1String("name"), layoutName);
        w.inSection(QLatin1String("Actions"), [&] { w.actions(mgr); });
        w.inSection(QLatin1String("Menus"), [&] { w.menus(mgr, paneMgr); });
        // Without a pane manager a layout has no ToolBars or Activities element at all, rather
        // than empty ones.
        if (paneMgr) {
            w.inSection(QLatin1String("ToolBars"), [&] { w.toolBars(paneMgr); });
            w.inSection(QLatin1String("Activities"), [&] { w.activities(paneMgr); });
        }
        break;
    }
    w.end();
}

} // namespace VyInterfacePrivate
