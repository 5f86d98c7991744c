#include "vycustomitem.h"

#include "vyblockstack.h"
#include "vycustomactionitem.h"
#include "vywarn.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QLine>
#include <QMimeData>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QVariant>

namespace {

// One loop of the walk: the row it is applying, and whether that row asked
// for its next sibling (applyNext()). Loops nest with the tree's depth.
struct WalkFrame
{
    // Compared by address in applyNext() to tell whether the calling row is the one this loop is
    // applying.
    const VyUICustomItem* current = nullptr;
    bool next = false;
    WalkFrame* outer = nullptr;
};
// The innermost running loop, null outside a walk. It is one plain global, so two walks must not
// run on different threads at once.
WalkFrame* s_walk = nullptr;

// Links a frame into s_walk for the life of one loop. The destructor also runs when an entry
// throws, so s_walk never keeps the address of a stack frame that is gone.
struct WalkScope
{
    explicit WalkScope(WalkFrame& frame) : m_frame(frame)
    {
        frame.outer = s_walk;
        s_walk = &frame;
    }
    // Restoring the outer frame makes the container the current row again, so its own applyNext()
    // after applyChildren() is recognized by the loop that applies it.
    ~WalkScope() { s_walk = m_frame.outer; }
    WalkFrame& m_frame;
};

// Applies first and then, for as long as each applied row ends with
// applyNext(), the sibling after it. The first row that is not a
// customization row stops the list with a warning. With guardEach, each row
// is applied under a guard of its own (warning guardEach), and a row that
// fails does not stop the rows after it.
void applyList(Q3ListViewItem* first, const char* firstWarning, const char* guardEach = nullptr)
{
    WalkFrame frame;
    WalkScope scope(frame);
    const char* warning = firstWarning;
    for (Q3ListViewItem* row = first; row;) {
        VyUICustomItem* item = VyUICustomItem::customItem(row);
        if (!item) {
            VY_WARN(QString::fromLatin1(warning));
            return;
        }
        frame.current = item;
        frame.next = false;
        if (guardEach) {
            VyUICustomItem::applyGuarded(guardEach, [item] { item->apply(); });
            frame.next = true;
        } else {
            item->apply();
        }
        if (!frame.next)
            return;
        row = item->nextSibling();
        warning = "Wrong sibling type in VyUICustomItem::applyNext()";
    }
}

QString unknownText(const QString& name)
{
    return QStringLiteral("?? ") + name + QStringLiteral(" ??");
}

const QString& separatorText()
{
    static const QString text = QStringLiteral("----------");
    return text;
}

// Clears a host menu and lets the container's entries append themselves to it.
void rebuildMenu(VyUICustomItem* container, VyActionMenu* menu)
{
    // The throw comes before anything is cleared or pushed, and the container's applyGuarded()
    // turns it into a warning.
    if (!menu)
        throw QStringLiteral("No menu in VyActionMenuStack");
    // Clearing first makes the rows the whole content of the menu. If a child throws later, the
    // entries appended up to then stay in it.
    menu->clear();
    VyActionMenuStack.push(menu);
    container->applyChildren();
    // Skipped when a child throws; applyGuarded() then removes the menu from the stack.
    VyActionMenuStack.pop();
}

// Throws instead of returning null, so call it only inside work passed to applyGuarded().
VyActionMgr* requireActionMgr()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    if (!mgr)
        throw QStringLiteral("No action manager");
    return mgr;
}

// Column 0 and the pixmap of an entry whose action the host has.
void showAction(Q3ListViewItem* row, const QString& actionClassName)
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    VyAction* action = mgr ? mgr->findAction(actionClassName) : nullptr;
    // With no manager or no such action, the row keeps the placeholder text its constructor gave
    // it and gets no pixmap.
    if (!action)
        return;
    row->setText(0, action->text());
    row->setPixmap(0, Q3::iconPixmap(action->icon(), Q3::Automatic, QIcon::Normal, QIcon::Off));
}

// The search starts at item itself, so a row counts as its own ancestor. refusesMoveNextTo()
// relies on this to reject a drop of a row on itself.
bool isAncestorOf(const Q3ListViewItem* ancestor, const Q3ListViewItem* item)
{
    for (const Q3ListViewItem* p = item; p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// Rows link only forward, so this scans from the first sibling; the cost grows with the position
// in the list. Null means that item is the first one, or is in neither a parent nor a view.
Q3ListViewItem* previousSibling(const Q3ListViewItem* item)
{
    Q3ListViewItem* first = item->parent() ? item->parent()->firstChild()
                                           : (item->listView() ? item->listView()->firstChild() : nullptr);
    Q3ListViewItem* previous = nullptr;
    for (Q3ListViewItem* c = first; c && c != item; c = c->nextSibling())
        previous = c;
    return previous;
}

// The toolbar row a row belongs to: the row itself or its nearest ancestor
// with the toolbar type id.
Q3ListViewItem* toolbarOf(Q3ListViewItem* row)
{
    // The id is compared exactly here, unlike the mask test in VyUIToolbarItem::moveBefore(), so a
    // spacer or custom widget climbs on to its bar. The result is null when the climb passes the
    // top level.
    while (row && row->rtti() != VyUICustomItem::Toolbar)
        row = row->parent();
    return row;
}

} // namespace

// ---------------------------------------------------------------------------
// VyUICustomItem

VyUICustomItem::VyUICustomItem(Q3ListView* parent) : Q3ListViewItem(parent) {}
VyUICustomItem::VyUICustomItem(Q3ListViewItem* parent) : Q3ListViewItem(parent) {}
VyUICustomItem::~VyUICustomItem() = default;

int VyUICustomItem::rtti() const
{
    // Just the marker bit. Subclasses return ids that include it, which is what customItem()
    // tests.
    return CustomItem;
}

// Runs a nested loop with its own frame. An exception from a child is not caught here but passes
// on to the container's guard.
void VyUICustomItem::applyChildren()
{
    applyList(firstChild(), "Wrong child type in VyUICustomItem::applyChildren()");
}

// With top-level rows A, B and C, applyTree() calls A.apply() outside any loop, so A's applyNext()
// runs the loop over B and C. B's call finds itself current and only sets the flag; after C there
// is no sibling and the loop ends.
void VyUICustomItem::applyNext()
{
    // Inside a loop that applies this row, the loop goes on with the
    // sibling; otherwise (the first row of a walk) this call runs the loop.
    if (s_walk && s_walk->current == this) {
        // Nothing is applied yet: the loop moves on only when this row's apply() has returned.
        // Code placed after applyNext() would thus run before the sibling here, but after all
        // siblings when this call runs the loop.
        s_walk->next = true;
        return;
    }
    applyList(nextSibling(), "Wrong sibling type in VyUICustomItem::applyNext()");
}

VyUICustomItem* VyUICustomItem::customItem(Q3ListViewItem* item)
{
    // dynamic_cast gives null for a null item, so callers may pass firstChild() of an empty list
    // directly.
    auto* custom = dynamic_cast<VyUICustomItem*>(item);
    return custom && (custom->rtti() & CustomItem) ? custom : nullptr;
}

void VyUICustomItem::applyTree(Q3ListView* view)
{
    // An empty view, or one that starts with another kind of row, is left alone without a warning.
    VyUICustomItem* first = view ? customItem(view->firstChild()) : nullptr;
    if (!first)
        return;
    // Entries only throw below their containers, which catch; this is the
    // last guard for a list whose shape the pages never make.
    applyGuarded("Unknown error occurred while building list in VyUICustomItem::applyTree()", [first] {
        first->apply();
    });
}

void VyUICustomItem::showCurrentCustomActionTexts(Q3ListView* view)
{
    for (Q3ListViewItemIterator it(view); *it; ++it) {
        if (auto* menuEntry = dynamic_cast<VyUIMenuCustomActionItem*>(*it))
            menuEntry->showCurrentText();
        else if (auto* barEntry = dynamic_cast<VyUIToolbarCustomActionItem*>(*it))
            barEntry->showCurrentText();
    }
}

const char* VyUICustomItem::menuItemMimeType()
{
    return "Lumora/menuitem-ptr";
}

bool VyUICustomItem::providesMenuItem(const QMimeData* mime)
{
    return mime && mime->hasFormat(QString::fromLatin1(menuItemMimeType()));
}

void VyUICustomItem::applyGuarded(const char* warning, const std::function<void()>& work)
{
    // The depths are taken before work runs, so guards can nest. If a guard starts at depth 1 and
    // work fails with two more menus pushed, the stack goes from 3 back to 1 and the outer
    // container's menu stays on top.
    const int menus = VyActionMenuStack.count();
    const int bars = VyActionBarStack.count();
    try {
        // Anything thrown is caught, including the QString values thrown in this code; the thrown
        // text itself is dropped and only the given warning is reported.
        work();
    } catch (...) {
        VY_WARN(QString::fromLatin1(warning));
        // What the failed container and its open submenus pushed is stale.
        VyActionMenuStack.unwindTo(menus);
        VyActionBarStack.unwindTo(bars);
    }
}

// ---------------------------------------------------------------------------
// VyUIDraggableItem

VyUIDraggableItem::VyUIDraggableItem(Q3ListView* parent, const QString& text) : VyUICustomItem(parent)
{
    setDragEnabled(true);
    setText(0, text);
}

VyUIDraggableItem::VyUIDraggableItem(Q3ListViewItem* parent, const QString& text) : VyUICustomItem(parent)
{
    setDragEnabled(true);
    setText(0, text);
}

VyUIDraggableItem::~VyUIDraggableItem() = default;

// Taking a row out does not delete it, and afterwards no parent or view holds it. A caller must
// insert it again at once, and must fetch the destination beforehand.
bool VyUIDraggableItem::detach()
{
    if (Q3ListViewItem* p = parent()) {
        p->takeItem(this);
        return true;
    }
    if (Q3ListView* view = listView()) {
        view->takeItem(this);
        return true;
    }
    return false;
}

bool VyUIDraggableItem::refusesMoveNextTo(const Q3ListViewItem* target) const
{
    // The null test has to come first, since the last test reads target. The ancestor test covers
    // target being this row or anything below it, which would cut the branch off from the tree.
    return !target || isAncestorOf(this, target) || target->listView() != listView();
}

void VyUIDraggableItem::moveBefore(Q3ListViewItem* target)
{
    // Top-level targets are refused, so an entry cannot become a sibling of the menus or toolbars
    // that contain entries.
    if (!target || !target->parent() || refusesMoveNextTo(target))
        return;
    if (target->parent() == parent() && nextSibling() == target)
        return;
    Q3ListViewItem* previous = previousSibling(target);
    if (previous == this)
        return;
    // moveItem() places a row after another, so "before target" becomes "after the row preceding
    // target". With A, B, C and C dropped before B, previous is A and the order becomes A, C, B.
    if (previous) {
        moveItem(previous);
        return;
    }
    // Target is the first child, so there is no row to go after; insertItem() puts a row at the
    // front of its new parent's children.
    Q3ListViewItem* newParent = target->parent();
    if (detach())
        newParent->insertItem(this);
}

bool VyUIDraggableItem::movesInto(const Q3ListViewItem* target)
{
    const int type = target ? target->rtti() : 0;
    if (type != MainMenuBar && type != MenuSubmenu)
        return false;
    const Q3ListViewItem* below = target->itemBelow();
    return below && (below->parent() == target || target->childCount() == 0);
}

void VyUIDraggableItem::moveAfter(Q3ListViewItem* target)
{
    if (!target || refusesMoveNextTo(target))
        return;
    if (movesInto(target)) {
        if (detach())
            target->insertItem(this);
        target->setOpen(true);
        return;
    }
    if (!target->parent())
        return;
    moveItem(target);
}

void VyUIDraggableItem::paintFocus(QPainter* painter, const QPalette& palette, const QRect& rect)
{
    Q3ListView* view = listView();
    // A view without the property yields an invalid QVariant, which converts to 0 and gives the
    // ordinary focus frame. Values other than 0, 1 and 2 paint nothing.
    const int position = view ? view->property("dropPosition").toInt() : 0;
    switch (position) {
    case 0:
        Q3ListViewItem::paintFocus(painter, palette, rect);
        break;
    case 1:
        if (painter)
            painter->drawLines(QVector<QLine>{QLine(rect.topLeft(), rect.topRight())});
        break;
    case 2:
        if (painter)
            painter->drawLines(QVector<QLine>{QLine(rect.bottomLeft(), rect.bottomRight())});
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// VyUIMenuDefaultItem

VyUIMenuDefaultItem::VyUIMenuDefaultItem(Q3ListViewItem* parent, const QString& text, bool isDefault)
    : VyUIDraggableItem(parent, text), m_isDefault(isDefault)
{
}

bool VyUIMenuDefaultItem::isDefault() const
{
    return m_isDefault;
}

void VyUIMenuDefaultItem::setDefault(bool isDefault)
{
    m_isDefault = isDefault;
}

void VyUIMenuDefaultItem::markLastEntry(VyActionMenu* menu) const
{
    if (VyActionMenuItem* entry = menu->getItem(menu->getNumItems() - 1))
        entry->setDefault(m_isDefault);
}

// ---------------------------------------------------------------------------
// Top-level menus

VyUIMainMenuBarItem::VyUIMainMenuBarItem(Q3ListView* parent) : VyUICustomItem(parent)
{
    setText(0, QObject::tr("Main Menu Bar"));
    setDragEnabled(false);
    setDropEnabled(true);
}

VyUIMainMenuBarItem::~VyUIMainMenuBarItem() = default;

int VyUIMainMenuBarItem::rtti() const
{
    return RTTI;
}

bool VyUIMainMenuBarItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

void VyUIMainMenuBarItem::apply()
{
    // The manager is fetched inside the guarded work because requireActionMgr() throws; a missing
    // manager then costs this menu only.
    applyGuarded("Unknown error occurred while building main menu in VyUIMainMenuBarItem::apply()",
                 [this] { rebuildMenu(this, requireActionMgr()->getMenu()); });
    // Kept outside the guard, so the walk goes on after a failed menu, and a sibling's failure is
    // not reported with this menu's warning. The other guarded containers do the same.
    applyNext();
}

VyUIPaneOptionsMenuItem::VyUIPaneOptionsMenuItem(Q3ListView* parent, VyPane* pane)
    : VyUICustomItem(parent), m_pane(pane)
{
    setText(0, (pane ? pane->getLabel() : QString()) + QLatin1Char(' ') + QObject::tr("Pane Options"));
    setDragEnabled(false);
    setDropEnabled(true);
}

int VyUIPaneOptionsMenuItem::rtti() const
{
    return RTTI;
}

bool VyUIPaneOptionsMenuItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

VyPane* VyUIPaneOptionsMenuItem::pane() const
{
    return m_pane;
}

void VyUIPaneOptionsMenuItem::apply()
{
    applyGuarded("Unknown error occurred while building option menu in VyUIPaneOptionsMenuItem::apply()", [this] {
        rebuildMenu(this, m_pane ? m_pane->getOptionsMenu() : nullptr);
    });
    applyNext();
}

VyUIPersistentMenuItem::VyUIPersistentMenuItem(Q3ListView* parent, VyPersistentMenu* menu)
    : VyUICustomItem(parent), m_menu(menu)
{
    setText(0, menu ? menu->getLabel() : QString());
    setDragEnabled(false);
    setDropEnabled(true);
}

int VyUIPersistentMenuItem::rtti() const
{
    return RTTI;
}

bool VyUIPersistentMenuItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

VyPersistentMenu* VyUIPersistentMenuItem::persistentMenu() const
{
    return m_menu;
}

void VyUIPersistentMenuItem::apply()
{
    applyGuarded("Unknown error occurred while building menu in VyUIPersistentMenuItem::apply()", [this] {
        rebuildMenu(this, m_menu ? m_menu->getActionMenu() : nullptr);
    });
    applyNext();
}

VyUIViewToolMenuItem::VyUIViewToolMenuItem(Q3ListView* parent, VyPane* pane)
    : VyUICustomItem(parent), m_pane(pane), m_isPaneRow(true)
{
    setText(0, (pane ? pane->getLabel() : QString()) + QLatin1Char(' ') + QObject::tr("Pane Options"));
    setDragEnabled(false);
    setDropEnabled(true);
}

VyUIViewToolMenuItem::VyUIViewToolMenuItem(Q3ListViewItem* parent, VyPane* pane, const QString& toolName,
                                           VyActionMenu* menu)
    : VyUICustomItem(parent), m_pane(pane), m_menu(menu), m_isPaneRow(false)
{
    setText(0, toolName + QLatin1Char(' ') + QObject::tr("Tool"));
    setDragEnabled(false);
    setDropEnabled(true);
}

int VyUIViewToolMenuItem::rtti() const
{
    return RTTI;
}

bool VyUIViewToolMenuItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

VyPane* VyUIViewToolMenuItem::pane() const
{
    return m_pane;
}

VyActionMenu* VyUIViewToolMenuItem::menu() const
{
    return m_menu;
}

void VyUIViewToolMenuItem::apply()
{
    applyGuarded("Unknown error occurred while building menu in VyUIViewToolMenuItem::apply()", [this] {
        if (!m_isPaneRow) {
            // A tool whose menu went away fails like a null menu on the stack.
            rebuildMenu(this, m_menu);
            return;
        }
        // A tool pane's row: its tool rows, each under a guard of its own so
        // that one failing row never keeps the tools after it from being
        // written, then the active tool's menu views rebuild once.
        applyList(firstChild(), "Wrong child type in VyUICustomItem::applyChildren()",
                  "Unknown error occurred while building menu in VyUIViewToolMenuItem::apply()");
        VyViewportMgr* viewport = vyCustomizeViewportMgr();
        if (VyViewTool* tool = viewport ? viewport->getActiveTool() : nullptr)
            tool->emitRebuildMenu();
    });
    applyNext();
}

// ---------------------------------------------------------------------------
// Menu entries

VyUIMenuSubmenuItem::VyUIMenuSubmenuItem(const QString& text, Q3ListViewItem* parent, bool isDefault)
    : VyUIMenuDefaultItem(parent, text, isDefault)
{
    setDropEnabled(true);
    setRenameEnabled(0, true);
}

int VyUIMenuSubmenuItem::rtti() const
{
    return RTTI;
}

bool VyUIMenuSubmenuItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

int VyUIMenuSubmenuItem::menuType() const
{
    return m_menuType;
}

void VyUIMenuSubmenuItem::setMenuType(int menuType)
{
    m_menuType = menuType;
    setEnabled(menuType == 0);
}

void VyUIMenuSubmenuItem::apply()
{
    VyActionMenu* parentMenu = vyMenuOnTop();
    // A nest deeper than the host takes is refused there (with a warning) and
    // its rows are not applied; the menus page makes none.
    if (VyActionMenuItem* entry = parentMenu->insertMenu(text(0), new VyActionMenu(m_menuType), -1)) {
        markLastEntry(parentMenu);
        VyActionMenuStack.push(entry->getSubMenu());
        applyChildren();
        VyActionMenuStack.pop();
    }
    applyNext();
}

VyUIMenuSeparatorItem::VyUIMenuSeparatorItem(Q3ListViewItem* parent, bool isDefault)
    : VyUIMenuDefaultItem(parent, separatorText(), isDefault)
{
}

int VyUIMenuSeparatorItem::rtti() const
{
    return RTTI;
}

void VyUIMenuSeparatorItem::apply()
{
    VyActionMenu* menu = vyMenuOnTop();
    menu->insertSeparator(-1);
    markLastEntry(menu);
    applyNext();
}

VyUIMenuActionItem::VyUIMenuActionItem(const QString& actionClassName, Q3ListViewItem* parent, bool isDefault)
    : VyUIMenuDefaultItem(parent, unknownText(actionClassName), isDefault), m_actionClassName(actionClassName)
{
    setDropEnabled(false);
    showAction(this, actionClassName);
}

int VyUIMenuActionItem::rtti() const
{
    return RTTI;
}

QString VyUIMenuActionItem::actionClassName() const
{
    return m_actionClassName;
}

void VyUIMenuActionItem::apply()
{
    VyActionMenu* menu = vyMenuOnTop();
    menu->insertAction(m_actionClassName, -1);
    markLastEntry(menu);
    applyNext();
}

VyUIMenuCustomActionItem::VyUIMenuCustomActionItem(const QString& customActionName, Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, unknownText(customActionName)), m_name(customActionName)
{
    setDropEnabled(false);
    showCurrentText();
}

void VyUIMenuCustomActionItem::showCurrentText()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    if (!mgr || mgr->findCustomAction(m_name) < 0)
        return;
    // The text comes from the actions page, which holds the user's edits.
    QWidget* window = listView() ? listView()->window() : nullptr;
    auto* source = qobject_cast<VyCustomActionGroupSource*>(window);
    Q3ListViewItem* group = source ? source->customActionGroup() : nullptr;
    for (Q3ListViewItem* c = group ? group->firstChild() : nullptr; c; c = c->nextSibling()) {
        auto* action = c->rtti() == CustomAction ? dynamic_cast<VyUICustomActionItem*>(c) : nullptr;
        if (action && action->name() == m_name) {
            setText(0, action->actionText());
            return;
        }
    }
}

int VyUIMenuCustomActionItem::rtti() const
{
    return RTTI;
}

QString VyUIMenuCustomActionItem::customActionName() const
{
    return m_name;
}

void VyUIMenuCustomActionItem::apply()
{
    vyMenuOnTop()->insertCustomAction(m_name, -1);
    applyNext();
}

// ---------------------------------------------------------------------------
// Toolbars

VyUIToolbarItem::VyUIToolbarItem(Q3ListView* parent, const QString& toolbarName)
    : VyUIDraggableItem(parent, toolbarName), m_name(toolbarName)
{
    setDropEnabled(true);
    setRenameEnabled(0, true);
}

int VyUIToolbarItem::rtti() const
{
    return RTTI;
}

bool VyUIToolbarItem::acceptDrop(const QMimeData* mime) const
{
    return providesMenuItem(mime);
}

QString VyUIToolbarItem::toolbarName() const
{
    return m_name;
}

void VyUIToolbarItem::apply()
{
    applyGuarded("Unknown error occurred while building toolbar in VyToolBarItem::apply()", [this] {
        VyPaneMgr* paneMgr = vyCustomizePaneMgr();
        if (!paneMgr)
            throw QStringLiteral("No pane manager");
        // The shown text decides which bar is written. After renaming "A" to "B", bar "B" is
        // looked up and created if missing, and bar "A" is not touched here. Two rows with the
        // same text write the same bar, and the later one clears what the earlier one put in.
        const QString name = text(0);
        VyToolBar* bar = paneMgr->findToolBar(name);
        if (!bar)
            bar = paneMgr->createToolBar(name);
        if (!bar)
            throw QStringLiteral("No menu in VyActionBarStack");
        bar->clear();
        VyActionBarStack.push(bar);
        applyChildren();
        VyActionBarStack.pop();
        // Which toolbars show is the activity layouts' choice.
        bar->close();
    });
    applyNext();
}

// Accepts any row, null included: a row in no toolbar gives a null bar and nothing moves.
// Excluding this bar makes a drop within its own entries a no-op, and the parent test keeps
// toolbars at the top level.
void VyUIToolbarItem::placeAfterToolbarOf(Q3ListViewItem* row)
{
    Q3ListViewItem* bar = toolbarOf(row);
    if (bar && bar != this && bar->listView() == listView() && !bar->parent())
        moveItem(bar);
}

// The mask is 0x1002. A spacer (0x1106) and a custom widget (0x110A) contain both bits and pass; a
// toolbar action (0x1108) lacks bit 0x2 and is refused.
void VyUIToolbarItem::moveBefore(Q3ListViewItem* target)
{
    // Toolbars, and the entries whose type id passes the toolbar mask
    // (spacers and custom widgets), move this toolbar; other entries do not.
    if (!target || (target->rtti() & Toolbar) != Toolbar || target->listView() != listView())
        return;
    // Fetched before detach(), after which this row no longer belongs to a view.
    Q3ListView* view = listView();
    // No toolbar precedes the first row, so the bar is taken out and inserted at the front of the
    // view.
    if (view->firstChild() == target) {
        if (target == this)
            return;
        if (detach())
            view->insertItem(this);
        return;
    }
    // The visible row above may be an entry of the preceding open bar. With bar A open and its
    // last entry directly above target B, the climb from that entry reaches A, and this bar lands
    // between A and B.
    placeAfterToolbarOf(target->itemAbove());
}

void VyUIToolbarItem::moveAfter(Q3ListViewItem* target)
{
    if (!target || target->listView() != listView())
        return;
    // A drop on an entry counts as a drop on its bar: this bar goes after the whole bar, not into
    // it.
    placeAfterToolbarOf(target);
}

VyUIToolbarSeparatorItem::VyUIToolbarSeparatorItem(Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, separatorText())
{
    setDropEnabled(false);
}

int VyUIToolbarSeparatorItem::rtti() const
{
    return RTTI;
}

void VyUIToolbarSeparatorItem::apply()
{
    vyBarOnTop()->insertSeparator(-1);
    applyNext();
}

VyUIToolbarViewportAlignmentSpacerItem::VyUIToolbarViewportAlignmentSpacerItem(Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, QStringLiteral("|<<<<<<<<<"))
{
    setDropEnabled(false);
}

int VyUIToolbarViewportAlignmentSpacerItem::rtti() const
{
    return RTTI;
}

void VyUIToolbarViewportAlignmentSpacerItem::apply()
{
    // The row stores no alignment; the left one is fixed here.
    vyBarOnTop()->insertViewportAlignmentSpacer(Qt::AlignLeft, -1);
    applyNext();
}

VyUIToolbarViewportCenterAlignSpacerItem::VyUIToolbarViewportCenterAlignSpacerItem(Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, QStringLiteral(">>>>>|<<<<<"))
{
    setDropEnabled(false);
}

int VyUIToolbarViewportCenterAlignSpacerItem::rtti() const
{
    return RTTI;
}

void VyUIToolbarViewportCenterAlignSpacerItem::apply()
{
    vyBarOnTop()->insertViewportCenterAlignSpacer(-1);
    applyNext();
}

VyUIToolbarActionItem::VyUIToolbarActionItem(const QString& actionClassName, Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, unknownText(actionClassName)), m_actionClassName(actionClassName)
{
    setDropEnabled(false);
    showAction(this, actionClassName);
}

int VyUIToolbarActionItem::rtti() const
{
    return RTTI;
}

QString VyUIToolbarActionItem::actionClassName() const
{
    return m_actionClassName;
}

void VyUIToolbarActionItem::apply()
{
    vyBarOnTop()->insertAction(m_actionClassName, -1);
    applyNext();
}

VyUIToolbarCustomActionItem::VyUIToolbarCustomActionItem(const QString& customActionName, Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, unknownText(customActionName)), m_name(customActionName)
{
    setDropEnabled(false);
    showCurrentText();
}

void VyUIToolbarCustomActionItem::showCurrentText()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    const int index = mgr ? mgr->findCustomAction(m_name) : -1;
    if (index >= 0)
        setText(0, mgr->getCustomActionText(index));
}

int VyUIToolbarCustomActionItem::rtti() const
{
    return RTTI;
}

QString VyUIToolbarCustomActionItem::customActionName() const
{
    return m_name;
}

void VyUIToolbarCustomActionItem::apply()
{
    vyBarOnTop()->insertCustomAction(m_name, -1);
    applyNext();
}

VyUIToolbarCustomWidgetItem::VyUIToolbarCustomWidgetItem(const QString& widgetScript, Q3ListViewItem* parent)
    : VyUIDraggableItem(parent, widgetScript), m_script(widgetScript)
{
    setDropEnabled(false);
}

int VyUIToolbarCustomWidgetItem::rtti() const
{
    return RTTI;
}

QString VyUIToolbarCustomWidgetItem::widgetScript() const
{
    return m_script;
}

void VyUIToolbarCustomWidgetItem::apply()
{
    vyBarOnTop()->insertCustomWidget(m_script, -1);
    applyNext();
}
