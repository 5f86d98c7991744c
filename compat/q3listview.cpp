/*
 * Puts Qt 3's list-view behaviour on top of QTreeWidget. Insertions only mark their level as
 * waiting for a sort; the sort runs from a queued call, before a layout, or when a caller asks for
 * something that depends on row order. Qt's mouse handlers pass on to the contents handlers, which
 * call the base class and then emit, checking that the view and the item are still there. Drag
 * events reach the contents handlers in viewport coordinates through handleViewportDrag(). A
 * rename is written in closeEditor(), not when the editor first asks for it, and the column modes
 * are pushed to the header after each change.
 */
#include "q3listview.h"
#include "q3listview_p.h"

#include "q3dragobject.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

bool isDragEvent(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Moves a drag event's position for the lifetime of this object. Qt keeps
// the position in a protected member and offers no setter; the drag events
// of the viewport are handed on in the view's coordinates and back.
class DragPosShift
{
public:
    // A leave event carries no position and is not a QDropEvent, so it is stored as null and both
    // shifts are skipped.
    DragPosShift(QEvent *e, const QPoint &by)
        : m_event(e->type() == QEvent::DragLeave ? nullptr : static_cast<QDropEvent *>(e)), m_by(by)
    {
        if (m_event)
            m_event->*position() += m_by;
    }
    ~DragPosShift()
    {
        // Undoing the shift makes nested shifts cancel out. With the viewport at (2, 24), a
        // position of (10, 10) becomes (12, 34) in viewportEvent(), returns to (10, 10) in
        // handleViewportDrag(), and is restored in reverse order on the way out.
        if (m_event)
            m_event->*position() -= m_by;
    }
    // A copy would take the shift back a second time when destroyed.
    DragPosShift(const DragPosShift &) = delete;
    DragPosShift &operator=(const DragPosShift &) = delete;

private:
    struct Access : QDropEvent {
        // Naming the protected member through a derived class is allowed, and the resulting
        // pointer has the type of a QDropEvent member, so it works on real drag events that are
        // not Access objects.
        static QPointF QDropEvent::*position() { return &Access::p; }
    };
    static QPointF QDropEvent::*position() { return Access::position(); }

    QDropEvent *m_event;
    QPointF m_by;
};

} // namespace

// Paints rows without Qt 5's per-cell focus frame (the view draws the item's
// own paintFocus() instead), opens editors only for rename-enabled columns
// and applies explicit item heights.
class Q3ListViewDelegate : public QStyledItemDelegate
{
public:
    explicit Q3ListViewDelegate(Q3ListView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        o.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, o, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        Q3ListViewItem *item = Q3ListViewItem::fromItem(m_view->itemFromIndex(index));
        // Returning null means no editor opens. Plain QTreeWidgetItems are refused too, since they
        // have no rename setting.
        if (!item || !item->renameEnabled(index.column()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        Q3ListViewItem *item = Q3ListViewItem::fromItem(m_view->itemFromIndex(index));
        // A height of 0 or less means none was set, and the style's own hint stands. The width is
        // left alone either way.
        if (item && item->m_height > 0)
            s.setHeight(item->m_height);
        return s;
    }

private:
    Q3ListView *m_view;
};

Q3ListView::Q3ListView(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QTreeWidget(parent), d(new Q3ListViewPrivate)
{
    qRegisterMetaType<Q3ListViewItem *>("Q3ListViewItem*");
    if (f)
        setWindowFlags(f);
    if (name)
        setObjectName(QString::fromLatin1(name));
    d->header = new Q3Header(this);
    setHeader(d->header);
    // QTreeWidget starts with one column; dropping it makes the first addColumn() return 0.
    setColumnCount(0);
    QTreeView::setRootIsDecorated(false);
    setIndentation(20);
    setSelectionBehavior(SelectRows);
    QAbstractItemView::setSelectionMode(SingleSelection);
    setEditTriggers(SelectedClicked);
    setDragEnabled(false);
    setItemDelegate(new Q3ListViewDelegate(this));
    d->autoScroll.setInterval(50);
    connect(&d->autoScroll, &QTimer::timeout, this, [this] { autoScrollStep(); });

    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *cur) {
        emit currentChanged(Q3ListViewItem::fromItem(cur));
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        QPointer<Q3ListView> self(this);
        emit selectionChanged();
        if (self && d->selectionMode == Single)
            if (Q3ListViewItem *s = selectedItem())
                emit selectionChanged(s);
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *i) {
        if (Q3ListViewItem *item = Q3ListViewItem::fromItem(i)) {
            // The item's flag follows the view even while d->restoring is set; only the signal is
            // held back then.
            item->m_open = true;
            if (!d->restoring)
                emit expanded(item);
        }
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *i) {
        if (Q3ListViewItem *item = Q3ListViewItem::fromItem(i)) {
            item->m_open = false;
            if (!d->restoring)
                emit collapsed(item);
        }
    });
    // A click on a section header sorts by that section (Qt 5's header
    // moves its indicator by itself).
    connect(d->header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        const bool ascending = order == Qt::AscendingOrder;
        // Code that moves the indicator stores column and order in d first, so this test finds no
        // difference and the rows are not sorted a second time. With sorting off (-1), a header
        // click is ignored.
        if (d->sortColumn >= 0 && (column != d->sortColumn || ascending != d->ascending)) {
            d->sortColumn = column;
            d->ascending = ascending;
            sortAll();
        }
    });
    // Sorting by column 0 is chosen before any column exists. Until one is added, sortsBy() is
    // false and sortAll() does no full sort.
    setSorting(0, true);
}

Q3ListView::~Q3ListView()
{
    // Delete the items while this is still a whole Q3ListView, without
    // telling receivers about a view that is going away.
    blockSignals(true);
    QTreeWidget::clear();
    delete d;
    d = nullptr;
}

bool Q3ListView::owns(const Q3ListViewItem *item) const
{
    // Gate for the public calls that take an item: null and items of other views fail it and the
    // calls do nothing.
    return item && item->treeWidget() == this;
}

// --- columns

int Q3ListView::addColumn(const QString &label, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, label);
    d->widthModes.resize(column + 1);
    // A negative width asks for automatic sizing. On an empty view, addColumn("A", -1) returns 0
    // in Maximum mode, and addColumn("B", 80) then returns 1, Manual and 80 pixels wide.
    d->widthModes[column] = width < 0 ? Maximum : Manual;
    if (width >= 0)
        setColumnWidth(column, width);
    keepSortColumn();
    pushHeaderHints();
    return column;
}

void Q3ListView::removeColumn(int column)
{
    const int n = columnCount();
    if (column < 0 || column >= n)
        return;
    // Qt 5 cannot drop one column of a QTreeWidget: shift the later columns'
    // texts and icons down in every item and in the header, then drop the last.
    static const int roles[] = { Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole };
    auto shift = [&](QTreeWidgetItem *item) {
        // The order must be ascending, so that each column is read before it is overwritten.
        // Removing column 1 of 4 copies 2 to 1 and 3 to 2, then clears 3, which setColumnCount()
        // drops.
        for (int c = column; c < n - 1; ++c)
            for (int role : roles)
                item->setData(c, role, item->data(c + 1, role));
        for (int role : roles)
            item->setData(n - 1, role, QVariant());
    };
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        shift(*it);
    shift(headerItem());
    if (column < d->widthModes.size())
        d->widthModes.remove(column);
    // This vector grows only as far as the highest column that was given an alignment, so it can
    // be shorter than the column count.
    if (column < d->alignments.size())
        d->alignments.remove(column);
    setColumnCount(n - 1);
    keepSortColumn();
    pushHeaderHints();
}

void Q3ListView::setColumnText(int column, const QString &label)
{
    if (column >= 0 && column < columnCount())
        headerItem()->setText(column, label);
}

QString Q3ListView::columnText(int column) const
{
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

void Q3ListView::setColumnAlignment(int column, int alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    // Columns skipped by the growth hold 0, which columnAlignment() reads as not set and reports
    // as AlignLeft.
    if (d->alignments.size() <= column)
        d->alignments.resize(column + 1);
    d->alignments[column] = alignment;
    headerItem()->setTextAlignment(column, alignment);
    viewport()->update();
}

int Q3ListView::columnAlignment(int column) const
{
    if (column >= 0 && column < d->alignments.size() && d->alignments.at(column))
        return d->alignments.at(column);
    return Qt::AlignLeft;
}

void Q3ListView::setColumnWidthMode(int column, WidthMode mode)
{
    if (column < 0 || column >= columnCount())
        return;
    if (d->widthModes.size() <= column)
        d->widthModes.resize(column + 1);
    d->widthModes[column] = mode;
    pushHeaderHints();
}

void Q3ListView::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount() || width < 0)
        return;
    // An explicit width ends automatic sizing; otherwise the header would still be told that the
    // column is Maximum.
    if (columnWidthMode(column) == Maximum)
        setColumnWidthMode(column, Manual);
    QTreeWidget::setColumnWidth(column, width);
}

Q3ListView::WidthMode Q3ListView::columnWidthMode(int column) const
{
    return column >= 0 && column < d->widthModes.size() ? WidthMode(d->widthModes.at(column)) : Manual;
}

int Q3ListView::columns() const
{
    return columnCount();
}

Q3Header *Q3ListView::header() const
{
    return d->header;
}

void Q3ListView::pushHeaderHints()
{
    // Must run after a change to widthModes or resizeMode, because the header learns of them
    // through this call. The second argument is 1 for AllColumns, 2 for LastColumn and 0
    // otherwise.
    QVector<bool> autoWidth(d->widthModes.size());
    for (int c = 0; c < d->widthModes.size(); ++c)
        autoWidth[c] = d->widthModes.at(c) == Maximum;
    d->header->setListViewHints(autoWidth, d->resizeMode == AllColumns ? 1 : d->resizeMode == LastColumn ? 2 : 0);
}

// QHeaderView moves its sort indicator when sections come or go; the Qt3
// sort column stays where it was.
void Q3ListView::keepSortColumn()
{
    if (d->sortColumn >= 0 && d->header->sortIndicatorSection() != d->sortColumn) {
        // The handler of sortIndicatorChanged sees the values already stored and does nothing, so
        // the sort has to be called here.
        d->header->setSortIndicator(d->sortColumn, sortOrder());
        sortAll();
    }
}

// QTreeView::setSortingEnabled() switches the header's indicator and
// clickability; put the Qt3 settings back.
void Q3ListView::restoreHeaderLook()
{
    d->header->setSortIndicatorShown(d->showSortIndicator);
    d->header->setClickableFor(-1);
}

// --- items

int Q3ListView::childCount() const
{
    return topLevelItemCount();
}

Q3ListViewItem *Q3ListView::firstChild() const
{
    // Which item comes first is known only after the waiting sort has run.
    sortTopIfNeeded();
    Q3ListViewItem *first = Q3ListViewItem::fromItem(topLevelItem(0));
    if (first)
        first->m_rowHint = 0;
    return first;
}

Q3ListViewItem *Q3ListView::lastItem() const
{
    sortTopIfNeeded();
    Q3ListViewItem *last = Q3ListViewItem::fromItem(topLevelItem(topLevelItemCount() - 1));
    // Goes down through the last child of each open item and stops at a closed or childless one.
    // Each level is sorted before its last row is taken. If A and B are top items, B is open and
    // holds C and D, and D is closed, the result is D even if D has children.
    while (last && last->m_open && last->QTreeWidgetItem::childCount() > 0) {
        last->sortChildrenIfNeeded();
        Q3ListViewItem *c = Q3ListViewItem::fromItem(last->child(last->QTreeWidgetItem::childCount() - 1));
        if (!c)
            break;
        last = c;
    }
    return last;
}

void Q3ListView::insertItem(Q3ListViewItem *item)
{
    if (!Q3ListViewItem::canAdopt(nullptr, item, "Q3ListView::insertItem"))
        return;
    item->placeAt(nullptr, this, 0);
}

void Q3ListView::takeItem(Q3ListViewItem *item)
{
    // Only top-level items can be taken here; one with a parent is refused.
    if (!owns(item) || item->QTreeWidgetItem::parent())
        return;
    item->leaveTree();
}

void Q3ListView::clear()
{
    d->top.reset();
    QTreeWidget::clear();
}

bool Q3ListView::sortsBy(int column) const
{
    // The last test matters because the sort column can be set before that column exists, or
    // outlive its removal.
    return d->sortColumn >= 0 && column == d->sortColumn && column < columnCount();
}

// The lazy sort's state of the level under parent (the top level when null).
Q3ListViewLevel &Q3ListView::levelOf(const Q3ListViewItem *parent) const
{
    return parent ? parent->m_children : d->top;
}

// An insertion under parent (at the top level when null) in a sorting view;
// below: the new row brings rows of its own.
void Q3ListView::markUnsorted(Q3ListViewItem *parent, bool below)
{
    if (d->customOrder) {
        // As in Qt3, a new row anywhere sorts the whole view again, undoing
        // orders that sortChildItems() gave to single levels.
        d->customOrder = false;
        // Forgetting the custom orders is not enough: each level has to be marked, or the ones
        // sorted by hand would not be sorted again.
        d->top.markSubtree(invisibleRootItem());
    }
    levelOf(parent).markInsert(below);
    // Every level above learns that one below it waits.
    for (const Q3ListViewItem *i = parent; i; i = i->parent()) {
        // Inserting under C in A > B > C marks the level holding C, then the one holding B, then
        // the top. A level already marked has marked levels above it, so the walk can stop there,
        // which keeps a long series of insertions cheap.
        Q3ListViewLevel &up = levelOf(i->parent());
        if (up.m_below)
            break;
        up.m_below = true;
    }
    // One queued call serves all insertions made before the event loop runs again. With this view
    // as its context, Qt drops the call if the view is destroyed first.
    if (!d->sortQueued) {
        d->sortQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before sorting, so an insertion made during the sort can queue another call.
            d->sortQueued = false;
            sortPending();
        }, Qt::QueuedConnection);
    }
}

void Q3ListView::sortTopIfNeeded() const
{
    d->top.sortOnEntry(invisibleRootItem(), this);
}

// Sorts every level that waits for a sort, and only those. Navigation into
// any level that has rows settles them all: a level sorted alone would keep
// rows that tie in a later sort column in their insertion order, where
// sorting the whole tree gives them the order of the column sorted before.
void Q3ListView::sortPending() const
{
    // The old value is put back rather than false, so a call nested inside another settling pass
    // does not end the outer one early.
    const bool outer = d->settling;
    d->settling = true;
    d->top.settle(invisibleRootItem(), this);
    d->settling = outer;
}

void Q3ListView::sortAll()
{
    if (!sortsBy(d->sortColumn)) {
        sortPending();   // rows appended to be sorted still take their places
        return;
    }
    // A full sort replaces the orders given to single levels, so there is no custom order left to
    // undo.
    d->customOrder = false;
    d->top.sortSubtree(invisibleRootItem(), d->sortColumn, d->ascending, true);
}

void Q3ListView::doItemsLayout()
{
    // The base class builds its list of visible rows here, so the rows must be in their final
    // order first.
    sortPending();
    QTreeWidget::doItemsLayout();
}

// The first insertion of an event-loop pass switches updates off; one queued
// call switches them on again after the fill.
void Q3ListView::noteInsert()
{
    // If updates are already off, the caller has switched them off, and the queued call must not
    // switch them on behind its back.
    if (d->filling || !updatesEnabled())
        return;
    d->filling = true;
    setUpdatesEnabled(false);
    QMetaObject::invokeMethod(this, [this] {
        d->filling = false;
        setUpdatesEnabled(true);
    }, Qt::QueuedConnection);
}

Q3ListViewItem *Q3ListView::currentItem() const
{
    return Q3ListViewItem::fromItem(QTreeWidget::currentItem());
}

// The calls below that hand Qt an item sort what waits first: Qt takes the
// item's row before it lays the rows out (which sorts them), and a row
// taken before that sort would be stale.
void Q3ListView::setCurrentItem(Q3ListViewItem *item)
{
    // Null fails this test too, so this call cannot clear the current item.
    if (!owns(item))
        return;
    sortPending();
    QTreeWidget::setCurrentItem(item);
}

Q3ListViewItem *Q3ListView::selectedItem() const
{
    if (d->selectionMode != Single)
        return nullptr;
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : Q3ListViewItem::fromItem(items.first());
}

bool Q3ListView::isSelected(const Q3ListViewItem *item) const
{
    return owns(item) && item->QTreeWidgetItem::isSelected();
}

void Q3ListView::setSelected(Q3ListViewItem *item, bool selected)
{
    // An item that is not selectable can still be deselected.
    if (!owns(item) || d->selectionMode == NoSelection || (selected && !item->isSelectable()))
        return;
    sortPending();
    const QModelIndex index = indexFromItem(item);
    // Rows extends the change to all columns of the item. In Single mode the old selection is
    // cleared in the same step; in the other modes it is added to.
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Rows;
    if (!selected)
        how |= QItemSelectionModel::Deselect;
    else if (d->selectionMode == Single)
        how |= QItemSelectionModel::ClearAndSelect;
    else
        how |= QItemSelectionModel::Select;
    selectionModel()->select(index, how);
}

void Q3ListView::setSelectionAnchor(Q3ListViewItem *)
{
    // Qt 5 keeps the anchor of a Shift selection inside the item view;
    // there is no way to set it from outside.
}

bool Q3ListView::isOpen(const Q3ListViewItem *item) const
{
    return owns(item) && item->isOpen();
}

void Q3ListView::setOpen(Q3ListViewItem *item, bool open)
{
    if (owns(item))
        item->setOpen(open);
}

void Q3ListView::ensureItemVisible(const Q3ListViewItem *item)
{
    if (!owns(item))
        return;
    sortPending();
    scrollToItem(item);
}

Q3ListViewItem *Q3ListView::findItem(const QString &text, int column, ComparisonFlags compare) const
{
    if (column < 0)
        return nullptr;
    // firstChild() sorts what waits before the search, so the rows are walked in the order in
    // which they are shown.
    return Q3::findBest(currentItem(), firstChild(), &Q3ListViewItemIterator::nextPreOrder,
                        [column](Q3ListViewItem *i) { return i->text(column); }, text, compare);
}

Q3ListViewItem *Q3ListView::itemAt(const QPoint &viewportPos) const
{
    QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() && columnCount() > 0) {
        // Qt3 finds the row whatever the x; Qt 5 finds nothing right of the last column.
        const int x = columnViewportPosition(d->header->logicalIndex(0));
        index = indexAt(QPoint(x + 1, viewportPos.y()));
    }
    return Q3ListViewItem::fromItem(itemFromIndex(index));
}

QRect Q3ListView::itemRect(const Q3ListViewItem *item) const
{
    if (!owns(item))
        return QRect();
    sortPending();
    const QRect r = visualItemRect(item);
    // Empty for an item inside a closed parent or scrolled out of view. A partly visible item
    // gives its full rectangle, not clipped to the viewport.
    return r.isValid() && r.intersects(viewport()->rect()) ? r : QRect();
}

void Q3ListView::repaintItem(const Q3ListViewItem *item) const
{
    const QRect r = itemRect(item);
    // The update covers the full width of the viewport, beyond the item's own rectangle.
    if (r.isValid())
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

int Q3ListView::columnAt(int x) const
{
    // Gives -1 right of the last section. As itemAt() still finds the row there, mouse signals can
    // carry an item together with column -1.
    return d->header->logicalIndexAt(x);
}

// --- modes

void Q3ListView::setSorting(int column, bool ascending)
{
    if (column < 0) {
        // Keep the order reached so far: sort what waits, then stop sorting.
        sortPending();
        d->sortColumn = -1;
    } else {
        // Both values must be stored before the indicator moves, because the handler of its signal
        // compares against them.
        d->sortColumn = column;
        d->ascending = ascending;
        d->header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        sortAll();
    }
    restoreHeaderLook();
}

int Q3ListView::sortColumn() const
{
    return d->sortColumn;
}

void Q3ListView::setSortColumn(int column)
{
    setSorting(column, d->ascending);
}

Qt::SortOrder Q3ListView::sortOrder() const
{
    return d->ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void Q3ListView::setSortOrder(Qt::SortOrder order)
{
    // With sorting off the order is only remembered; setSortColumn() uses it when sorting is
    // turned on again.
    d->ascending = order == Qt::AscendingOrder;
    if (d->sortColumn >= 0)
        setSorting(d->sortColumn, d->ascending);
}

void Q3ListView::sort()
{
    if (d->sortColumn >= 0 && columnCount() > 0)
        sortAll();
    restoreHeaderLook();
}

Q3ListView::SelectionMode Q3ListView::selectionMode() const
{
    return d->selectionMode;
}

void Q3ListView::setSelectionMode(SelectionMode mode)
{
    // On a refusal the old mode stays stored, which keeps selectedItem() and setSelected() in step
    // with the view.
    if (Q3::setSelectionMode(this, mode))
        d->selectionMode = mode;
}

Q3ListView::ResizeMode Q3ListView::resizeMode() const
{
    return d->resizeMode;
}

void Q3ListView::setResizeMode(ResizeMode mode)
{
    if (mode < NoColumn || mode > LastColumn)
        return;
    d->resizeMode = mode;
    pushHeaderHints();
}

Q3ListView::RenameAction Q3ListView::defaultRenameAction() const
{
    return d->renameAction;
}

void Q3ListView::setDefaultRenameAction(RenameAction action)
{
    if (action == Accept || action == Reject)
        d->renameAction = action;
}

bool Q3ListView::isRenaming() const
{
    return state() == EditingState;
}

int Q3ListView::treeStepSize() const
{
    return indentation();
}

void Q3ListView::setTreeStepSize(int size)
{
    setIndentation(size);
}

int Q3ListView::itemMargin() const
{
    return d->itemMargin;
}

void Q3ListView::setItemMargin(int margin)
{
    d->itemMargin = margin;
}

bool Q3ListView::showSortIndicator() const
{
    return d->showSortIndicator;
}

void Q3ListView::setShowSortIndicator(bool show)
{
    // Remembered here so that restoreHeaderLook() can apply it again after sorting calls.
    d->showSortIndicator = show;
    d->header->setSortIndicatorShown(show);
}

bool Q3ListView::showToolTips() const
{
    return d->showToolTips;
}

void Q3ListView::setShowToolTips(bool show)
{
    d->showToolTips = show;
}

bool Q3ListView::allColumnsShowFocus() const
{
    return d->allColumnsShowFocus;
}

void Q3ListView::setAllColumnsShowFocus(bool enabled)
{
    d->allColumnsShowFocus = enabled;
    viewport()->update();
}

int Q3ListView::visibleWidth() const
{
    return viewport()->width();
}

int Q3ListView::visibleHeight() const
{
    return viewport()->height();
}

bool Q3ListView::dragAutoScroll() const
{
    return d->dragAutoScroll;
}

void Q3ListView::setDragAutoScroll(bool enabled)
{
    // Turning the option off also stops scrolling that is already under way.
    d->dragAutoScroll = enabled;
    if (!enabled)
        d->autoScroll.stop();
}

// --- drags

Q3DragObject *Q3ListView::dragObject()
{
    // With this null result startDrag() does nothing; a drag needs an override that returns an
    // object.
    return nullptr;
}

void Q3ListView::startDrag()
{
    if (Q3DragObject *drag = dragObject())
        drag->drag();
}

// --- mouse

void Q3ListView::emitItemRun(Q3ListViewItem *item, std::initializer_list<std::function<void()>> steps)
{
    QPointer<Q3ListView> self(this);
    // Like the list box's run: validity is read from the persistent index, so a pointer to a
    // deleted item is not touched. A run for empty space depends only on the view being alive.
    const QPersistentModelIndex index = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    Q3::emitWhile([&] { return self && (!item || index.isValid()); }, steps);
}

void Q3ListView::mousePressEvent(QMouseEvent *e)
{
    // Qt's own press handling runs inside the contents handler, so replacing that handler without
    // calling it also replaces the selection behaviour. The three handlers below work the same
    // way.
    contentsMousePressEvent(e);
}

void Q3ListView::mouseReleaseEvent(QMouseEvent *e)
{
    contentsMouseReleaseEvent(e);
}

void Q3ListView::mouseMoveEvent(QMouseEvent *e)
{
    contentsMouseMoveEvent(e);
}

void Q3ListView::mouseDoubleClickEvent(QMouseEvent *e)
{
    contentsMouseDoubleClickEvent(e);
}

void Q3ListView::contentsMousePressEvent(QMouseEvent *e)
{
    if (!e)
        return;
    QPointer<Q3ListView> self(this);
    Q3ListViewItem *item = itemAt(e->pos());
    d->pressedIndex = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    d->pressPos = e->pos();
    d->dragStarted = false;
    // A local copy, since d->pressedIndex can be cleared by a release that arrives while a
    // receiver runs its own event loop, such as a popup menu.
    const QPersistentModelIndex index = d->pressedIndex;
    const QPoint global = e->globalPos();
    // On empty space the column is -1 along with the null item.
    const int column = item ? columnAt(e->pos().x()) : -1;
    const int button = e->button();
    QTreeWidget::mousePressEvent(e);
    if (!self || (item && !index.isValid()))
        return;
    emitItemRun(item, {
        [&] { emit pressed(item); },
        [&] { emit pressed(item, global, column); },
        [&] { emit mouseButtonPressed(button, item, global, column); },
        [&] { if (button == Qt::RightButton) emit rightButtonPressed(item, global, column); },
    });
}

void Q3ListView::contentsMouseReleaseEvent(QMouseEvent *e)
{
    if (!e)
        return;
    QPointer<Q3ListView> self(this);
    Q3ListViewItem *item = itemAt(e->pos());
    // The comparison uses the persistent index, so rows inserted between press and release do not
    // turn a proper click into a miss, while a removed pressed row gives a null item.
    if (item && QModelIndex(d->pressedIndex) != indexFromItem(item))
        item = nullptr;   // released away from the pressed row
    d->pressedIndex = QPersistentModelIndex();
    const QPersistentModelIndex index = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    const QPoint global = e->globalPos();
    const int column = item ? columnAt(e->pos().x()) : -1;
    const int button = e->button();
    QTreeWidget::mouseReleaseEvent(e);
    if (!self || (item && !index.isValid()))
        return;
    emitItemRun(item, {
        [&] { emit clicked(item); },
        [&] { emit clicked(item, global, column); },
        [&] { emit mouseButtonClicked(button, item, global, column); },
        [&] { if (button == Qt::RightButton) emit rightButtonClicked(item, global, column); },
    });
}

void Q3ListView::contentsMouseDoubleClickEvent(QMouseEvent *e)
{
    if (!e)
        return;
    QPointer<Q3ListView> self(this);
    Q3ListViewItem *item = itemAt(e->pos());
    const QPersistentModelIndex index = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    const QPoint global = e->globalPos();
    const int column = item ? columnAt(e->pos().x()) : -1;
    QTreeWidget::mouseDoubleClickEvent(e);
    if (!self || (item && !index.isValid()))
        return;
    // A single signal needs no run: the check above is enough, as nothing is touched after it.
    emit doubleClicked(item, global, column);
}

void Q3ListView::contentsMouseMoveEvent(QMouseEvent *e)
{
    if (!e)
        return;
    // A drag starts once per press, from a pressed row, after enough movement. With a start
    // distance of 10, a move by (6, 5) counts as 11 and qualifies. If the item does not allow
    // drags, the move goes on to Qt as ordinary selecting.
    if ((e->buttons() & Qt::LeftButton) && d->pressedIndex.isValid() && !d->dragStarted
            && (e->pos() - d->pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(d->pressedIndex));
        if (item && item->dragEnabled()) {
            // Set before startDrag(), which can run an event loop of its own and deliver more
            // moves. It stays set until the next press, so later moves of this gesture are not
            // passed to Qt.
            d->dragStarted = true;
            QPointer<Q3ListView> self(this);
            startDrag();
            if (!self)
                return;
            // The drag ate the release: the view must not go on selecting.
            setState(NoState);
            d->pressedIndex = QPersistentModelIndex();
            return;
        }
    }
    if (!d->dragStarted)
        QTreeWidget::mouseMoveEvent(e);
}

void Q3ListView::contextMenuEvent(QContextMenuEvent *e)
{
    Q3ListViewItem *item = nullptr;
    QPoint global = e->globalPos();
    int column = -1;
    if (e->reason() == QContextMenuEvent::Keyboard) {
        item = currentItem();
        // The rectangle is empty when there is no current item or it is scrolled out of view; the
        // event's own position is used then.
        const QRect r = itemRect(item);
        if (r.isValid())
            global = viewport()->mapToGlobal(r.center());
        column = item ? 0 : -1;
    } else {
        item = itemAt(e->pos());
        column = item ? columnAt(e->pos().x()) : -1;
    }
    e->accept();
    emit contextMenuRequested(item, global, column);
}

void Q3ListView::keyPressEvent(QKeyEvent *e)
{
    QPointer<Q3ListView> self(this);
    Q3ListViewItem *item = currentItem();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Emitted before Qt sees the key, with null when there is no current item.
        emit returnPressed(item);
        if (self)
            QTreeWidget::keyPressEvent(e);
        return;
    case Qt::Key_Space:
        QTreeWidget::keyPressEvent(e);
        // Here Qt goes first, so receivers see the selection after the key took effect. The
        // current item is read again because the base call or its receivers may have changed it.
        if (self)
            emit spacePressed(currentItem());
        return;
    default:
        QTreeWidget::keyPressEvent(e);
    }
}

// --- drag and drop on the viewport

bool Q3ListView::viewportEvent(QEvent *e)
{
    if (isDragEvent(e)) {
        // Drag handlers take the event as the view's own, in view
        // coordinates, and map it with viewport()->mapFromParent().
        const DragPosShift toView(e, viewport()->pos());
        return event(e);
    }
    if (e->type() == QEvent::ToolTip && d->showToolTips) {
        auto *he = static_cast<QHelpEvent *>(e);
        const QModelIndex index = indexAt(he->pos());
        // A cell with a tooltip of its own is left to the base class.
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            // Qt3 showed the full text of a cell that is too narrow for it.
            const QString text = index.data().toString();
            const QRect r = visualRect(index);
            // The margin counts on both sides: a text 79 pixels wide with margin 1 needs 81 and
            // gets a tooltip in an 80-pixel cell, while one of 78 pixels just fits.
            if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) + 2 * d->itemMargin > r.width()) {
                QToolTip::showText(he->globalPos(), text, viewport(), r);
                return true;
            }
        }
    }
    return QTreeWidget::viewportEvent(e);
}

bool Q3ListView::event(QEvent *e)
{
    if (isDragEvent(e)) {
        // Handled in full here, so QTreeWidget's own drag and drop does not run for these events.
        handleViewportDrag(e);
        return true;
    }
    return QTreeWidget::event(e);
}

bool Q3ListView::eventFilter(QObject *o, QEvent *e)
{
    if (o == viewport() && e && isDragEvent(e)) {
        handleViewportDrag(e);
        return true;
    }
    return QTreeWidget::eventFilter(o, e);
}

void Q3ListView::handleViewportDrag(QEvent *e)
{
    // Arrives in view coordinates; the contents hooks work in the viewport's.
    const DragPosShift toViewport(e, -viewport()->pos());
    switch (e->type()) {
    case QEvent::DragEnter:
        d->dragOver = true;
        // Kept for autoScrollStep(), which runs from a timer and has no event to ask.
        d->dragPos = static_cast<QDragEnterEvent *>(e)->pos();
        // drawRow() shows the focus frame while dragOver is set, so entering and leaving both need
        // a repaint.
        viewport()->update();
        contentsDragEnterEvent(static_cast<QDragEnterEvent *>(e));
        break;
    case QEvent::DragMove:
        d->dragPos = static_cast<QDragMoveEvent *>(e)->pos();
        // The timer starts on the first move and keeps scrolling while the mouse rests, when no
        // further moves may come. A leave, a drop or a failed check in autoScrollStep() stops it.
        if (d->dragAutoScroll && !d->autoScroll.isActive())
            d->autoScroll.start();
        contentsDragMoveEvent(static_cast<QDragMoveEvent *>(e));
        break;
    case QEvent::DragLeave:
        d->dragOver = false;
        d->autoScroll.stop();
        viewport()->update();
        contentsDragLeaveEvent(static_cast<QDragLeaveEvent *>(e));
        break;
    case QEvent::Drop:
        d->dragOver = false;
        d->autoScroll.stop();
        viewport()->update();
        contentsDropEvent(static_cast<QDropEvent *>(e));
        break;
    default:
        break;
    }
}

// Scrolls one step while a drag rests within 16 pixels of a viewport edge.
void Q3ListView::autoScrollStep()
{
    const int margin = 16;
    const QRect r = viewport()->rect();
    const QPoint p = d->dragPos;
    // Once the position falls outside the viewport the timer stops itself; the next move event
    // starts it again.
    if (!d->dragOver || !d->dragAutoScroll || !r.contains(p)) {
        d->autoScroll.stop();
        return;
    }
    // In a viewport 200 pixels high, y below 16 scrolls up and y above 184 scrolls down; in
    // between the timer runs on without scrolling. Both axes are tested, so a corner scrolls
    // diagonally.
    if (p.y() < margin)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (p.y() > r.height() - margin)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (p.x() < margin)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (p.x() > r.width() - margin)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void Q3ListView::contentsDragEnterEvent(QDragEnterEvent *e)
{
    // No item is asked yet: refusing the enter event would keep Qt from sending the moves in which
    // each row gets its say.
    if (acceptDrops())
        e->acceptProposedAction();
    else
        e->ignore();
}

void Q3ListView::contentsDragMoveEvent(QDragMoveEvent *e)
{
    Q3ListViewItem *item = itemAt(e->pos());
    // The drop must be allowed by the view, by the row's own setting and by the row's judgement of
    // the data. Empty space refuses it.
    if (acceptDrops() && item && item->dropEnabled() && item->acceptDrop(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void Q3ListView::contentsDragLeaveEvent(QDragLeaveEvent *)
{
}

void Q3ListView::contentsDropEvent(QDropEvent *e)
{
    // The default takes no data; an override has to accept the event and do the work.
    e->ignore();
}

// --- painting

void Q3ListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeWidget::drawRow(painter, option, index);
    // Row and parent are compared, not the whole index, because the current cell may be in another
    // column of the same row.
    if (index.row() != currentIndex().row() || index.parent() != currentIndex().parent()
            || !currentIndex().isValid())
        return;
    // A drag over the view counts as focus, so the current item stays framed while another window
    // is active.
    if (!(hasFocus() || viewport()->hasFocus() || d->dragOver))
        return;
    Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(index));
    if (!item)
        return;
    // The frame covers either the whole row or just the cell of column 0, whichever column is
    // current.
    const QRect rect = d->allColumnsShowFocus ? option.rect : visualRect(index.sibling(index.row(), 0));
    item->paintFocus(painter, option.palette, rect);
}

// --- renaming

bool Q3ListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool result = QTreeWidget::edit(index, trigger, event);
    // The state is tested as well because edit() can succeed without an editor being open yet:
    // after a click on a selected row, Qt first waits to see whether a double click follows.
    if (result && state() == EditingState)
        d->renameIndex = index;
    return result;
}

// Nothing is written here. The editor is only remembered, so that text from an edit that is later
// rejected does not reach the item.
void Q3ListView::commitData(QWidget *editor)
{
    // Decide in closeEditor(), which knows why the editing ends.
    d->pendingEditor = editor;
}

// Enter submits and is accepted, Escape reverts and is refused, and losing the focus is accepted
// only when the default action is Accept.
bool Q3ListView::renameAccepted(QAbstractItemDelegate::EndEditHint hint) const
{
    // Focus loss ends an edit with NoHint; Enter and Tab give a submit hint.
    return hint != QAbstractItemDelegate::RevertModelCache
            && (hint != QAbstractItemDelegate::NoHint || d->renameAction == Accept);
}

void Q3ListView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Requires that this very editor asked for a commit. Escape closes without asking, so the
    // pending editor is null and nothing is written.
    const bool commit = editor && editor == d->pendingEditor && renameAccepted(hint);
    d->pendingEditor = nullptr;
    // Moved into a local and cleared first, because the commit and the close below can run
    // receivers that begin another rename. It is persistent, so it still finds the item if the new
    // text moves the row.
    const QPersistentModelIndex index = d->renameIndex;
    d->renameIndex = QPersistentModelIndex();
    // The text must be written before the base class closes the editor and disposes of it.
    if (commit)
        QTreeWidget::commitData(editor);
    QTreeWidget::closeEditor(editor, hint);
    if (!commit || !index.isValid())
        return;
    Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(index));
    if (!item)
        return;
    const int column = index.column();
    // Receivers run last, when the editor is closed and the item holds its new text. If one of
    // them deletes the item, the second signal is dropped.
    emitItemRun(item, {
        [&] { emit itemRenamed(item, column, item->text(column)); },
        [&] { emit itemRenamed(item, column); },
    });
}
