#include "vycustomview.h"

#include "vycustomactionitem.h"
#include "vycustomactivityitem.h"
#include "vycustomdrag.h"
#include "vycustomitem.h"
#include "vywarn.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyapp.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QHash>
#include <QKeySequence>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>

namespace {

// Missing drag data counts as not having the format, so callers need no null test.
bool provides(const QMimeData* mime, const char* format)
{
    return mime && mime->hasFormat(QString::fromLatin1(format));
}

// The walk starts at the item itself, so a row counts as its own ancestor. The drop handlers rely
// on this to turn a row dropped on itself into no move at all.
bool rowIsAncestorOf(const Q3ListViewItem* ancestor, const Q3ListViewItem* item)
{
    for (const Q3ListViewItem* i = item; i; i = i->parent()) {
        if (i == ancestor)
            return true;
    }
    return false;
}

// A tool pane's row holds only its tools' menus: an entry made there would
// stand in no menu, fail on Apply and take the tools' menus down with it.
bool isToolPaneRow(Q3ListViewItem* row)
{
    // Only a top-level row without a menu matches; a tool's own row below it has a parent and
    // still takes drops.
    auto* tools = dynamic_cast<VyUIViewToolMenuItem*>(row);
    return tools && !tools->parent() && !tools->menu();
}

// One tool's row below a tool pane's row: it stands for the tool's menu, and
// its siblings are other tools, so an entry placed beside it would stand in
// no menu.
// How many menu levels a row brings with it: a submenu row one for itself
// and those of its deepest branch, an entry none.
int submenuHeight(const Q3ListViewItem* row)
{
    if (!row || row->rtti() != VyUICustomItem::MenuSubmenu)
        return 0;
    int deepest = 0;
    for (const Q3ListViewItem* c = row->firstChild(); c; c = c->nextSibling())
        deepest = qMax(deepest, submenuHeight(c));
    return 1 + deepest;
}

bool isToolRow(Q3ListViewItem* row)
{
    auto* tool = dynamic_cast<VyUIViewToolMenuItem*>(row);
    return tool && tool->parent() && tool->menu();
}

// A null row gives 0, which lets callers compare types before they test the pointer.
int typeId(const Q3ListViewItem* row)
{
    return row ? row->rtti() : 0;
}

// This and the next three functions share one signature, so droppedRow() can serve menus and
// toolbars alike. Each makes its row directly under the given parent; moving it elsewhere is left
// to the drop handler.
VyUIDraggableItem* newMenuAction(const QString& name, Q3ListViewItem* parent)
{
    return new VyUIMenuActionItem(name, parent, false);
}

VyUIDraggableItem* newMenuCustomAction(const QString& name, Q3ListViewItem* parent)
{
    return new VyUIMenuCustomActionItem(name, parent);
}

VyUIDraggableItem* newToolbarAction(const QString& name, Q3ListViewItem* parent)
{
    return new VyUIToolbarActionItem(name, parent);
}

VyUIDraggableItem* newToolbarCustomAction(const QString& name, Q3ListViewItem* parent)
{
    return new VyUIToolbarCustomActionItem(name, parent);
}

// The row kinds whose name identifies their host object among the rows of
// the same kind beside them. The host finds submenus by label without the
// mnemonic marks; it keeps empty submenu and activity names, but no toolbar
// of an empty name.
struct NameRule
{
    int typeId;
    bool ignoreMnemonics;
    bool refuseEmpty;
    const char* takenText;
};

const NameRule kNameRules[] = {
    {VyUICustomItem::Toolbar, false, true, QT_TRANSLATE_NOOP("VyCustomizeUIView", "A toolbar named \"%1\" already exists.")},
    {VyUICustomItem::Activity, false, false,
     QT_TRANSLATE_NOOP("VyCustomizeUIView", "An activity named \"%1\" already exists.")},
    {VyUICustomItem::MenuSubmenu, true, false,
     QT_TRANSLATE_NOOP("VyCustomizeUIView", "This menu already holds a submenu named \"%1\".")},
};

const NameRule* nameRuleOf(const Q3ListViewItem* row)
{
    for (const NameRule& rule : kNameRules) {
        if (row && row->rtti() == rule.typeId)
            return &rule;
    }
    return nullptr;
}

QString comparedName(const NameRule& rule, QString name)
{
    if (rule.ignoreMnemonics)
        name.remove(QLatin1Char('&'));
    return name;
}

// Whether a row of row's kind beside it, other than row, is called name.
bool nameTakenBeside(const Q3ListViewItem* row, const NameRule& rule, const QString& name)
{
    const Q3ListViewItem* parent = row->parent();
    Q3ListView* view = row->listView();
    const Q3ListViewItem* other = parent ? parent->firstChild() : (view ? view->firstChild() : nullptr);
    const QString wanted = comparedName(rule, name);
    for (; other; other = other->nextSibling()) {
        if (other != row && other->rtti() == rule.typeId && comparedName(rule, other->text(0)) == wanted)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// VyCustomizeUIView

struct VyCustomizeUIView::Private
{
    int dropPosition = NoDrop;
    bool dragging = false;
    // The row being renamed (compared, never dereferenced) and its name
    // before.
    const Q3ListViewItem* renaming = nullptr;
    QString nameBefore;
};

VyCustomizeUIView::VyCustomizeUIView(QWidget* parent) : Q3ListView(parent), d(new Private)
{
    connect(this, qOverload<Q3ListViewItem*, int, const QString&>(&Q3ListView::itemRenamed), this,
            &VyCustomizeUIView::checkRename);
}

QString VyCustomizeUIView::firstFreeName(const QString& base, const std::function<bool(const QString&)>& taken)
{
    QString name = base;
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

QString VyCustomizeUIView::freeName(const Q3ListViewItem* row, const QString& base)
{
    const NameRule* rule = nameRuleOf(row);
    if (!rule)
        return base;
    return firstFreeName(base, [row, rule](const QString& name) { return nameTakenBeside(row, *rule, name); });
}

QString VyCustomizeUIView::nameRefusal(const Q3ListViewItem* row, const QString& text)
{
    const NameRule* rule = nameRuleOf(row);
    if (!rule)
        return QString();
    if (rule->refuseEmpty && text.isEmpty())
        return QCoreApplication::translate("VyCustomizeUIView", "The name may not be empty.");
    if (nameTakenBeside(row, *rule, text))
        return QCoreApplication::translate("VyCustomizeUIView", rule->takenText).arg(text);
    return QString();
}

bool VyCustomizeUIView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool editing = Q3ListView::edit(index, trigger, event);
    if (editing && state() == EditingState) {
        const Q3ListViewItem* row = Q3ListViewItem::fromItem(itemFromIndex(index));
        d->renaming = index.column() == 0 ? row : nullptr;
        d->nameBefore = row ? row->text(0) : QString();
    }
    return editing;
}

void VyCustomizeUIView::checkRename(Q3ListViewItem* row, int column, const QString& text)
{
    if (!row || column != 0 || row != d->renaming)
        return;
    d->renaming = nullptr;
    const QString refusal = nameRefusal(row, text);
    if (refusal.isEmpty())
        return;
    row->setText(0, d->nameBefore);
    VyApp::warnUser(this, QCoreApplication::translate("VyCustomizeUIView", "Rename Refused"), refusal);
}

VyCustomizeUIView::~VyCustomizeUIView() = default;

int VyCustomizeUIView::dropPosition() const
{
    return d->dropPosition;
}

bool VyCustomizeUIView::isDragging() const
{
    return d->dragging;
}

void VyCustomizeUIView::setDropPosition(int position)
{
    d->dropPosition = position;
}

void VyCustomizeUIView::setDragging(bool dragging)
{
    d->dragging = dragging;
}

// Drag events end here with true and do not reach Q3ListView::event(), so a derived view handles
// them only through handleDragMove() and dropEvent().
bool VyCustomizeUIView::event(QEvent* e)
{
    // The scroll view's drag handling (eventFilter) sees the enter, leave
    // and drop too: it keeps the drag-over state that paints the current
    // row's focus, hence the drop line, and stops auto-scrolling.
    switch (e->type()) {
    case QEvent::DragEnter:
        if (acceptsDragEnter()) {
            eventFilter(viewport(), e);
            static_cast<QDragEnterEvent*>(e)->accept();
        }
        // The flag goes on even when the view does not accept the drag, and the leave or drop
        // event takes it off again.
        setDragging(true);
        return true;
    case QEvent::DragMove:
        handleDragMove(static_cast<QDragMoveEvent*>(e));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        // The scroll view's handling may change the accepted state, so it is kept and put back
        // before dropEvent() sees the event.
        const bool accepted = drop->isAccepted();
        eventFilter(viewport(), e);
        drop->setAccepted(accepted);   // the drop handlers decide
        // The guard turns null if the view is deleted while the drop is handled; setDragging()
        // would then write through a dead pointer.
        QPointer<VyCustomizeUIView> self(this);
        dropEvent(drop);
        if (self)
            setDragging(false);
        return true;
    }
    case QEvent::DragLeave:
        eventFilter(viewport(), e);
        setDragging(false);
        return true;
    default:
        // Q3ListView, not QFrame: the item view and scroll area below it
        // need their own events (layout, scroll bars, focus).
        return Q3ListView::event(e);
    }
}

void VyCustomizeUIView::startDrag()
{
    // When the drag loop returns the drag is over, wherever it ended; a drag
    // cancelled or dropped elsewhere sends this view no drop or leave, and
    // would otherwise leave its mouse moves blocked.
    QPointer<VyCustomizeUIView> self(this);
    // The base calls dragObject() and runs the drag; a null result means that no drag begins.
    Q3ListView::startDrag();
    if (self)
        setDragging(false);
}

// A plain view offers nothing to drag; each derived view packs its own kind of row.
Q3DragObject* VyCustomizeUIView::dragObject()
{
    return nullptr;
}

// Moves are swallowed while a drag is on, so that the list view does not act on them and start
// another drag.
void VyCustomizeUIView::contentsMouseMoveEvent(QMouseEvent* e)
{
    if (!d->dragging)
        Q3ListView::contentsMouseMoveEvent(e);
}

// Drag positions count from the view's corner, but itemAt() counts from the viewport's, which lies
// below the header. If the viewport starts 20 pixels down, y 50 becomes 30; without the mapping a
// drop would hit a lower row. Null means no row is there.
Q3ListViewItem* VyCustomizeUIView::rowAt(const QPoint& viewPos) const
{
    return itemAt(viewport()->mapFromParent(viewPos));
}

// For a row from y 40 to 59 the middle is 99 / 2 = 49: y 48 is in the upper half, y 49 in the
// lower. The row must not be null.
bool VyCustomizeUIView::inUpperHalf(const Q3ListViewItem* row, const QPoint& viewPos) const
{
    const QRect rect = itemRect(row);
    return viewport()->mapFromParent(viewPos).y() < (rect.top() + rect.bottom()) / 2;
}

// Walks the whole tree, nested rows included, and returns the view's own pointer. Callers may call
// into that one, but not into the address that came with the drag.
Q3ListViewItem* VyCustomizeUIView::ownRow(const Q3ListViewItem* candidate) const
{
    if (!candidate)
        return nullptr;
    // Compares addresses only: candidate may be gone.
    for (Q3ListViewItemIterator it(const_cast<VyCustomizeUIView*>(this)); *it; ++it) {
        if (*it == candidate)
            return *it;
    }
    return nullptr;
}

// Covers rows dragged within menus or toolbars and actions dragged from the action list; activity
// drags have another format and are refused.
bool VyCustomizeUIView::providesEntryDrop(const QMimeData* mime)
{
    return provides(mime, VyUIMenuItemDrag::mimeType()) || provides(mime, VyUIActionItemDrag::mimeType());
}

void VyCustomizeUIView::handleEntryDragMove(QDragMoveEvent* e)
{
    eventFilter(viewport(), e);   // the scroll view's own handling: auto-scroll
    if (!providesEntryDrop(e->mimeData())) {
        e->ignore();
        return;
    }
    Q3ListViewItem* row = rowAt(e->pos());
    if (!row) {
        e->ignore();
        return;
    }
    // Dropping the selection loses nothing, since the drag data already identifies the dragged
    // row.
    clearSelection();
    // Set before the repaint, because the painting reads it to choose the side for the line.
    setDropPosition(inUpperHalf(row, e->pos()) ? DropAbove : DropBelow);
    setCurrentItem(row);
    repaintItem(row);   // its paintFocus() draws the drop line
    e->accept();
}

VyCustomizeUIView::DroppedRow VyCustomizeUIView::droppedRow(QDropEvent* e, Q3ListViewItem* target,
                                                            EntryFactory makeAction, EntryFactory makeCustom,
                                                            const char* where) const
{
    DroppedRow dropped;
    const QMimeData* mime = e->mimeData();
    if (provides(mime, VyUIMenuItemDrag::mimeType())) {
        // Only a draggable row of this view: the address may be stale or
        // belong to another view.
        Q3ListViewItem* row = ownRow(VyUIMenuItemDrag::decodeMenuItemPtr(mime));
        dropped.row = dynamic_cast<VyUIDraggableItem*>(VyUICustomItem::customItem(row));
    } else {
        const QString encoding = VyUIActionItemDrag::decodeMenuItemPtr(mime);
        const int code = encoding.left(1).toInt();   // not a digit: 0, a host action
        const QString name = encoding.right(encoding.length() - 1);
        if (code != 0 && code != 1) {
            VY_WARN(QStringLiteral("Invalid action encoding in %1").arg(QLatin1String(where)));
            return dropped;
        }
        dropped.row = (code == 0 ? makeAction : makeCustom)(name, target);
        dropped.isNew = true;
    }
    if (!dropped.row)
        VY_WARN(QStringLiteral("Null pointer in %1").arg(QLatin1String(where)));
    return dropped;
}

void VyCustomizeUIView::moveInAsFirst(Q3ListViewItem* row, Q3ListViewItem* container)
{
    if (Q3ListViewItem* parent = row->parent())
        parent->takeItem(row);
    container->insertItem(row);
    container->setOpen(true);
}

void VyCustomizeUIView::placeBeside(VyUIDraggableItem* row, Q3ListViewItem* target, const QPoint& pos) const
{
    if (inUpperHalf(target, pos))
        row->moveBefore(target);
    else
        row->moveAfter(target);
}

// ---------------------------------------------------------------------------
// VyActivitiesUIView

VyActivitiesUIView::VyActivitiesUIView(QWidget* parent) : VyCustomizeUIView(parent)
{
    addColumn(tr("Item"), -1);
    addColumn(tr("Enabled"), -1);
    // Sorting is off, so rows keep the order that moves give them; a sort column would undo each
    // drop.
    setSortColumn(-1);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setAcceptDrops(true);
}

Q3DragObject* VyActivitiesUIView::dragObject()
{
    setDragging(true);
    auto* row = dynamic_cast<VyUIActivityItem*>(VyUICustomItem::customItem(selectedItem()));
    // The exact type is asked for as well as the class, so a row of a derived class with another
    // type is not dragged.
    if (!row || row->rtti() != VyUICustomItem::Activity) {
        setDragging(false);
        return nullptr;
    }
    return new VyUIActivityItemDrag(row, this);
}

void VyActivitiesUIView::handleDragMove(QDragMoveEvent* e)
{
    eventFilter(viewport(), e);
    Q3ListViewItem* row = rowAt(e->pos());
    if (row && provides(e->mimeData(), VyUIActivityItemDrag::mimeType())
            && row->rtti() == VyUICustomItem::Activity) {
        // Making the row current is the only mark here. No drop side is set, as an activity lands
        // after its target in either half.
        setCurrentItem(row);
        repaintItem(row);
        e->accept();
    } else {
        e->ignore();
    }
}

void VyActivitiesUIView::dropEvent(QDropEvent* e)
{
    setDropPosition(NoDrop);
    Q3ListViewItem* target = rowAt(e->pos());
    if (target && provides(e->mimeData(), VyUIActivityItemDrag::mimeType())) {
        // Only an activity row of this view moves: the address may be stale.
        Q3ListViewItem* row = ownRow(VyUIActivityItemDrag::decodeMenuItemPtr(e->mimeData()));
        // typeId() gives 0 for a null row, so a stale address and a row of the wrong type both end
        // in the warning.
        if (typeId(row) != VyUICustomItem::Activity)
            VY_WARN(QStringLiteral("Null pointer in VyActivitiesUIView::dropEvent()"));
        else if (target->rtti() == VyUICustomItem::Activity && target != row)
            row->moveItem(target);   // directly after the target, whichever half
    }
    // Reached after a successful move too: the row has been moved in place by then, and the event
    // is still marked as ignored.
    e->ignore();
}

// ---------------------------------------------------------------------------
// VyMenusUIView

VyMenusUIView::VyMenusUIView(QWidget* parent) : VyCustomizeUIView(parent)
{
    addColumn(tr("Item"), -1);
    setSortColumn(-1);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setAcceptDrops(true);
}

Q3DragObject* VyMenusUIView::dragObject()
{
    // Menu entries and submenus.
    VyUICustomItem* row = VyUICustomItem::customItem(selectedItem());
    auto* entry = dynamic_cast<VyUIDraggableItem*>(row);
    // All bits of MenuEntry must be set, and further bits do no harm. With a mask of 6, type 14
    // would pass and type 4 would not.
    if (!entry || (entry->rtti() & VyUICustomItem::MenuEntry) != VyUICustomItem::MenuEntry)
        return nullptr;
    setDragging(true);
    return new VyUIMenuItemDrag(entry, this);
}

void VyMenusUIView::handleDragMove(QDragMoveEvent* e)
{
    handleEntryDragMove(e);
}

void VyMenusUIView::dropEvent(QDropEvent* e)
{
    setDropPosition(NoDrop);
    if (!providesEntryDrop(e->mimeData())) {
        e->ignore();
        return;
    }
    Q3ListViewItem* target = rowAt(e->pos());
    // A tool pane's row takes no drop at all: whatever lands there, new or
    // moved, would stand in no menu.
    if (!target || target->rtti() == VyUICustomItem::MainMenuBar || isToolPaneRow(target)) {
        e->ignore();
        return;
    }
    VyUIDraggableItem* row =
        droppedRow(e, target, newMenuAction, newMenuCustomAction, "VyMenusUIView::dropEvent()").row;
    if (!row)
        return;
    const int type = target->rtti();
    if ((type == VyUICustomItem::MenuSubmenu || type == VyUICustomItem::TopLevelMenu)
            && provides(e->mimeData(), VyUIActionItemDrag::mimeType())) {
        target->setOpen(true);   // the new entry stays the container's first
        return;
    }
    if (rowIsAncestorOf(row, target))
        return;
    // The host nests no deeper than its files hold: a submenu moved where
    // its branch would go deeper stays where it was, and the user is told.
    const bool into = isToolRow(target) || (!inUpperHalf(target, e->pos()) && VyUIDraggableItem::movesInto(target));
    Q3ListViewItem* newParent = into ? target : target->parent();
    if (submenuLevels(newParent) + submenuHeight(row) > VyActionMenu::kMaxDepth) {
        VyApp::warnUser(this, tr("Move Submenu"),
                        tr("Menus nest at most %1 levels deep: the submenu cannot be placed here.")
                            .arg(VyActionMenu::kMaxDepth));
        return;
    }
    if (isToolRow(target)) {
        // Beside a tool's row is no menu: an existing entry goes where a new
        // one goes, first in the tool's menu, whichever half.
        moveInAsFirst(row, target);
        return;
    }
    placeBeside(row, target, e->pos());
}

int VyMenusUIView::submenuLevels(const Q3ListViewItem* row)
{
    int levels = 0;
    for (; row; row = row->parent())
        levels += row->rtti() == VyUICustomItem::MenuSubmenu ? 1 : 0;
    return levels;
}

// ---------------------------------------------------------------------------
// VyToolbarsUIView

VyToolbarsUIView::VyToolbarsUIView(QWidget* parent) : VyCustomizeUIView(parent)
{
    addColumn(tr("Item"), -1);
    setSortColumn(-1);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setAcceptDrops(true);
}

Q3DragObject* VyToolbarsUIView::dragObject()
{
    // Toolbar entries and whole toolbars.
    auto* row = dynamic_cast<VyUIDraggableItem*>(VyUICustomItem::customItem(selectedItem()));
    const int type = typeId(row);
    // Entries pass by their bits, whatever else their type holds, while a toolbar must match
    // exactly.
    if (!row || ((type & VyUICustomItem::MenuEntry) != VyUICustomItem::MenuEntry && type != VyUICustomItem::Toolbar))
        return nullptr;
    setDragging(true);
    return new VyUIMenuItemDrag(row, this);
}

void VyToolbarsUIView::handleDragMove(QDragMoveEvent* e)
{
    handleEntryDragMove(e);
}

void VyToolbarsUIView::dropEvent(QDropEvent* e)
{
    setDropPosition(NoDrop);
    if (!providesEntryDrop(e->mimeData())) {
        e->ignore();
        return;
    }
    Q3ListViewItem* target = rowAt(e->pos());
    if (!target) {
        e->ignore();
        return;
    }
    const DroppedRow dropped =
        droppedRow(e, target, newToolbarAction, newToolbarCustomAction, "VyToolbarsUIView::dropEvent()");
    VyUIDraggableItem* row = dropped.row;
    if (!row)
        return;
    repaintItem(target);
    if (rowIsAncestorOf(row, target))
        return;
    if (target->rtti() == VyUICustomItem::Toolbar && row->rtti() != VyUICustomItem::Toolbar) {
        // A new entry was made as the toolbar's first; an existing entry
        // dropped on a toolbar row goes to the same place.
        if (dropped.isNew)
            target->setOpen(true);
        else
            moveInAsFirst(row, target);
        return;
    }
    // Toolbars use their own moves (they stay top-level rows), entries the
    // generic ones.
    placeBeside(row, target, e->pos());
}

// ---------------------------------------------------------------------------
// VyActionsUIView

struct VyActionsUIView::Private
{
    QHash<QKeySequence, QVector<VyUIActionBaseItem*>> accels;
};

// Row numbers from the top level down: their order is the pre-order.
static QVector<int> rowPath(Q3ListViewItem* row)
{
    QVector<int> path;
    for (Q3ListViewItem* i = row; i; i = i->parent()) {
        Q3ListViewItem* parent = i->parent();
        // firstChild() sorts a level that still waits for its sort.
        if (parent ? !parent->firstChild() : !i->listView()->firstChild())
            break;
        path.prepend(parent ? parent->indexOfChild(i) : i->listView()->indexOfTopLevelItem(i));
    }
    return path;
}

VyActionsUIView::~VyActionsUIView()
{
    // The rows go with the base class; they must not report to this part then.
    for (const QVector<VyUIActionBaseItem*>& rows : qAsConst(d->accels))
        for (VyUIActionBaseItem* row : rows)
            row->leaveAccelIndex();
}

QList<VyUIActionBaseItem*> VyActionsUIView::rowsWithAccel(const QKeySequence& sequence) const
{
    const QVector<VyUIActionBaseItem*> rows = d->accels.value(sequence);
    QList<VyUIActionBaseItem*> out(rows.begin(), rows.end());
    if (out.size() > 1) {
        QHash<VyUIActionBaseItem*, QVector<int>> paths;
        for (VyUIActionBaseItem* row : out)
            paths.insert(row, rowPath(row));
        std::sort(out.begin(), out.end(), [&paths](VyUIActionBaseItem* a, VyUIActionBaseItem* b) {
            return paths.value(a) < paths.value(b);
        });
    }
    return out;
}

void VyActionsUIView::noteAccel(VyUIActionBaseItem* row, const QKeySequence& from, const QKeySequence& to)
{
    if (!from.isEmpty()) {
        auto it = d->accels.find(from);
        if (it != d->accels.end()) {
            it->removeOne(row);
            if (it->isEmpty())
                d->accels.erase(it);
        }
    }
    if (!to.isEmpty())
        d->accels[to].append(row);
}

VyActionsUIView::VyActionsUIView(QWidget* parent) : VyCustomizeUIView(parent), d(new Private)
{
    setObjectName(QStringLiteral("ActionListView"));
    addColumn(tr("Action"), 60);
    addColumn(tr("Shortcut"), 40);
    setSortColumn(-1);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setAcceptDrops(false);
}

void VyActionsUIView::contentsMouseMoveEvent(QMouseEvent* e)
{
    // Calls Q3ListView directly and so passes over the base's check: moves reach the list even
    // while the dragging flag is on.
    Q3ListView::contentsMouseMoveEvent(e);
}

// Splits the width 60 to 40 after the base has settled the new size. The second column takes the
// remainder, so rounding leaves no gap: 333 gives 199 and 134.
void VyActionsUIView::resizeEvent(QResizeEvent* e)
{
    Q3ListView::resizeEvent(e);
    const int width = visibleWidth();
    const int first = width * 6 / 10;
    setColumnWidth(0, first);
    setColumnWidth(1, width - first);
}

Q3DragObject* VyActionsUIView::dragObject()
{
    Q3ListViewItem* selected = selectedItem();
    const int type = typeId(VyUICustomItem::customItem(selected));
    // This test comes first, so a type holding all the Action bits never reaches the custom test
    // below.
    if ((type & VyUICustomItem::Action) == VyUICustomItem::Action) {
        auto* row = dynamic_cast<VyUIActionItem*>(selected);
        VyAction* action = row ? row->action() : nullptr;
        if (!action)
            return nullptr;   // the host action is gone: nothing to drag
        setDragging(true);
        // The class name travels instead of a pointer, and the drop makes a new row from it. The
        // last argument tells a host action, false, from a custom one, true.
        return new VyUIActionItemDrag(QString::fromLatin1(action->metaObject()->className()), this, false);
    }
    if ((type & VyUICustomItem::CustomAction) == VyUICustomItem::CustomAction) {
        auto* row = dynamic_cast<VyUICustomActionItem*>(selected);
        if (!row)
            return nullptr;
        setDragging(true);
        return new VyUIActionItemDrag(row->name(), this, true);
    }
    // Any other row, or no selection, starts no drag.
    return nullptr;
}

void VyActionsUIView::handleDragMove(QDragMoveEvent* e)
{
    eventFilter(viewport(), e);
    e->accept();
}

void VyActionsUIView::dropEvent(QDropEvent*)
{
}
