#include "q3listview.h"

#include "q3dragobject.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// Every live iterator; items tell them when they leave their tree. GUI thread only.
QVector<Q3ListViewItemIterator *> &liveIterators()
{
    static QVector<Q3ListViewItemIterator *> iterators;
    return iterators;
}

// Set while an item sorts its children by an explicit column, so that
// operator< compares by that column and not by the view's.
int explicitSortColumn = -1;
bool explicitSortAscending = true;

// The level being sorted. Each row's key is computed once, not in every
// comparison, and found again through the row the item stood in when the
// sort began (its row hint, which the sort itself leaves alone). With ranks,
// the rows go to given places instead.
struct SortPass
{
    QVector<const QTreeWidgetItem *> items;
    QVector<QString> keys;
    QVector<int> ranks;
    int column = 0;
    bool ascending = true;

    int slot(const QTreeWidgetItem *item, int hint) const
    {
        return hint >= 0 && hint < items.size() && items.at(hint) == item ? hint : -1;
    }
};
SortPass *currentPass = nullptr;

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
    DragPosShift(QEvent *e, const QPoint &by)
        : m_event(e->type() == QEvent::DragLeave ? nullptr : static_cast<QDropEvent *>(e)), m_by(by)
    {
        if (m_event)
            m_event->*position() += m_by;
    }
    ~DragPosShift()
    {
        if (m_event)
            m_event->*position() -= m_by;
    }
    DragPosShift(const DragPosShift &) = delete;
    DragPosShift &operator=(const DragPosShift &) = delete;

private:
    struct Access : QDropEvent {
        static QPointF QDropEvent::*position() { return &Access::p; }
    };
    static QPointF QDropEvent::*position() { return Access::position(); }

    QDropEvent *m_event;
    QPointF m_by;
};

} // namespace

// ---------------------------------------------------------------------------
// The view's private record and delegate

class Q3ListViewPrivate
{
public:
    Q3Header *header = nullptr;
    QVector<int> widthModes;      // per column, Q3ListView::WidthMode
    QVector<int> alignments;      // per column, 0 when never set
    int sortColumn = 0;
    bool ascending = true;
    Q3ListView::SelectionMode selectionMode = Q3ListView::Single;
    Q3ListView::ResizeMode resizeMode = Q3ListView::NoColumn;
    Q3ListView::RenameAction renameAction = Q3ListView::Reject;
    int itemMargin = 1;
    bool showSortIndicator = false;
    bool showToolTips = true;
    bool allColumnsShowFocus = false;
    bool dragAutoScroll = true;
    bool filling = false;
    bool restoring = false;
    // Lazy sorting: the top level waits for a sort; some level below it
    // does; a pass that sorts what waits is queued.
    bool topUnsorted = false;
    int topAppended = 0;   // as Q3ListViewItem::m_appended, for the top level
    bool unsortedBelowTop = false;
    bool sortQueued = false;
    bool settling = false;   // sortPending() is at work
    // Some level was sorted by sortChildItems() since the view last sorted
    // every level; the next insertion sorts them all again.
    bool customOrder = false;

    // Mouse press tracking, for clicks and drag starts.
    QPersistentModelIndex pressedIndex;
    QPoint pressPos;
    bool dragStarted = false;

    // Drag over the viewport, for the drop line and auto-scroll.
    bool dragOver = false;
    QPoint dragPos;
    QTimer autoScroll;

    // Rename in progress: the editor whose commit is pending.
    QPointer<QWidget> pendingEditor;
    QPersistentModelIndex renameIndex;
};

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
        if (!item || !item->renameEnabled(index.column()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        Q3ListViewItem *item = Q3ListViewItem::fromItem(m_view->itemFromIndex(index));
        if (item && item->m_height > 0)
            s.setHeight(item->m_height);
        return s;
    }

private:
    Q3ListView *m_view;
};

// ---------------------------------------------------------------------------
// Q3ListViewItem

Q3ListViewItem::Q3ListViewItem(Q3ListView *parent)
    : QTreeWidgetItem(ItemType)
{
    init();
    if (parent)
        parent->insertItem(this);
}

Q3ListViewItem::Q3ListViewItem(Q3ListViewItem *parent)
    : QTreeWidgetItem(ItemType)
{
    init();
    if (parent)
        parent->insertItem(this);
}

Q3ListViewItem::Q3ListViewItem(Q3ListView *parent, Q3ListViewItem *after)
    : QTreeWidgetItem(ItemType)
{
    init();
    if (!parent)
        return;
    const int at = (after && parent->owns(after) && !after->QTreeWidgetItem::parent())
            ? after->indexInParent() + 1 : 0;
    placeAt(nullptr, parent, at);
}

Q3ListViewItem::Q3ListViewItem(Q3ListViewItem *parent, Q3ListViewItem *after)
    : QTreeWidgetItem(ItemType)
{
    init();
    if (!parent)
        return;
    const int at = (after && after->QTreeWidgetItem::parent() == parent) ? after->indexInParent() + 1 : 0;
    placeAt(parent, nullptr, at);
}

Q3ListViewItem::~Q3ListViewItem()
{
    // The order of the rows below does not matter any more.
    m_childrenUnsorted = m_unsortedBelow = false;
    m_appended = 0;
    leaveTree();
}

void Q3ListViewItem::init()
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void Q3ListViewItem::leaveTree()
{
    // Rows that wait for their view's sort get their places before they go.
    if (m_childrenUnsorted || m_unsortedBelow)
        sortPendingHere();
    Q3ListViewItemIterator::itemLeaving(this);
    const int row = indexInParent();
    if (row < 0)
        return;
    if (QTreeWidgetItem *p = QTreeWidgetItem::parent())
        p->takeChild(row);
    else if (QTreeWidget *tw = treeWidget())
        tw->takeTopLevelItem(row);
}

// Inserts this (detached) item at index under parent, or at the top level of
// view, and gives the view back the states that Qt 5 keeps only in the view.
void Q3ListViewItem::placeAt(Q3ListViewItem *parent, Q3ListView *view, int index)
{
    Q3ListView *lv = parent ? parent->listView() : view;
    if (lv)
        lv->noteInsert();
    // In a sorting view a new first row is appended instead: the level's
    // sort takes it as standing first. Qt finds an appended row at once,
    // where it looks for a row near the front through the whole level.
    if (index == 0 && lv && lv->sortsBy(lv->d->sortColumn)) {
        index = parent ? parent->QTreeWidgetItem::childCount() : view->topLevelItemCount();
        ++(parent ? parent->m_appended : lv->d->topAppended);
    }
    if (parent)
        parent->insertChild(index, this);
    else
        view->insertTopLevelItem(index, this);
    m_rowHint = index;
    if (lv && lv->d->sortColumn >= 0) {
        const bool branch = QTreeWidgetItem::childCount() > 0;
        if (branch)
            markSubtreeUnsorted();
        lv->markUnsorted(parent, branch);
    }
    if (lv && (m_open || !m_visible || childCount())) {
        const bool wasRestoring = lv->d->restoring;
        lv->d->restoring = true;
        applyViewState();
        lv->d->restoring = wasRestoring;
    }
}

void Q3ListViewItem::applyViewState()
{
    if (!m_visible)
        QTreeWidgetItem::setHidden(true);
    if (m_open)
        QTreeWidgetItem::setExpanded(true);
    for (int i = 0; i < QTreeWidgetItem::childCount(); ++i) {
        if (Q3ListViewItem *c = fromItem(child(i)))
            c->applyViewState();
    }
}

bool Q3ListViewItem::canAdopt(const Q3ListViewItem *parent, const Q3ListViewItem *child, const char *where)
{
    if (!child)
        return false;
    if (child->QTreeWidgetItem::parent() || child->treeWidget()) {
        qWarning("%s: the item is already in a tree; take it out first", where);
        return false;
    }
    if (parent && (parent == child || parent->isDescendantOf(child))) {
        qWarning("%s: cannot insert an item below itself", where);
        return false;
    }
    return true;
}

int Q3ListViewItem::rtti() const
{
    return 0;
}

int Q3ListViewItem::indexInParent() const
{
    QTreeWidgetItem *p = QTreeWidgetItem::parent();
    QTreeWidget *tw = treeWidget();
    if (!p && !tw)
        return -1;
    sortLevelIfNeeded();
    auto self = const_cast<Q3ListViewItem *>(this);
    QTreeWidgetItem *at = p ? p->child(m_rowHint) : tw->topLevelItem(m_rowHint);
    if (at != this)
        m_rowHint = p ? p->indexOfChild(self) : tw->indexOfTopLevelItem(self);
    return m_rowHint;
}

Q3ListViewItem *Q3ListViewItem::siblingAt(int index) const
{
    if (QTreeWidgetItem *p = QTreeWidgetItem::parent())
        return fromItem(p->child(index));
    if (QTreeWidget *tw = treeWidget())
        return fromItem(tw->topLevelItem(index));
    return nullptr;
}

bool Q3ListViewItem::isDescendantOf(const Q3ListViewItem *ancestor) const
{
    for (const QTreeWidgetItem *p = QTreeWidgetItem::parent(); p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

Q3ListViewItem *Q3ListViewItem::firstChild() const
{
    sortChildrenIfNeeded();
    Q3ListViewItem *c = fromItem(child(0));
    if (c)
        c->m_rowHint = 0;
    return c;
}

Q3ListViewItem *Q3ListViewItem::nextSibling() const
{
    const int row = indexInParent();
    if (row < 0)
        return nullptr;
    Q3ListViewItem *next = siblingAt(row + 1);
    if (next)
        next->m_rowHint = row + 1;
    return next;
}

Q3ListViewItem *Q3ListViewItem::parent() const
{
    return fromItem(QTreeWidgetItem::parent());
}

Q3ListView *Q3ListViewItem::listView() const
{
    return qobject_cast<Q3ListView *>(treeWidget());
}

Q3ListViewItem *Q3ListViewItem::itemBelow() const
{
    if (m_open) {
        for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
            if (c->m_visible)
                return c;
        }
    }
    for (const Q3ListViewItem *i = this; i; i = i->parent()) {
        for (Q3ListViewItem *s = i->nextSibling(); s; s = s->nextSibling()) {
            if (s->m_visible)
                return s;
        }
    }
    return nullptr;
}

Q3ListViewItem *Q3ListViewItem::itemAbove() const
{
    for (int row = indexInParent() - 1; row >= 0; --row) {
        Q3ListViewItem *s = siblingAt(row);
        if (!s || !s->m_visible)
            continue;
        // The last row shown inside that sibling's open branches.
        for (;;) {
            Q3ListViewItem *last = nullptr;
            if (s->m_open) {
                s->sortChildrenIfNeeded();
                for (int i = s->QTreeWidgetItem::childCount() - 1; i >= 0 && !last; --i) {
                    Q3ListViewItem *c = fromItem(s->child(i));
                    if (c && c->m_visible)
                        last = c;
                }
            }
            if (!last)
                return s;
            s = last;
        }
    }
    return parent();
}

int Q3ListViewItem::depth() const
{
    int n = 0;
    for (const QTreeWidgetItem *p = QTreeWidgetItem::parent(); p; p = p->parent())
        ++n;
    return n;
}

void Q3ListViewItem::insertItem(Q3ListViewItem *newChild)
{
    if (!canAdopt(this, newChild, "Q3ListViewItem::insertItem"))
        return;
    newChild->placeAt(this, nullptr, 0);
}

void Q3ListViewItem::takeItem(Q3ListViewItem *item)
{
    if (!item || item->QTreeWidgetItem::parent() != this)
        return;
    item->leaveTree();
}

void Q3ListViewItem::moveItem(Q3ListViewItem *after)
{
    if (!after || after == this)
        return;
    if (after->isDescendantOf(this)) {
        qWarning("Q3ListViewItem::moveItem: cannot move an item below itself");
        return;
    }
    Q3ListView *view = after->listView();
    if (listView() != view) {
        qWarning("Q3ListViewItem::moveItem: the items are in different list views");
        return;
    }
    Q3ListViewItem *newParent = after->parent();
    if (!newParent && !view) {
        qWarning("Q3ListViewItem::moveItem: the target item is in no tree");
        return;
    }
    // A move is not a removal: iterators on this item stay on it.
    const int row = indexInParent();
    if (row >= 0) {
        if (QTreeWidgetItem *p = QTreeWidgetItem::parent())
            p->takeChild(row);
        else
            treeWidget()->takeTopLevelItem(row);
    }
    placeAt(newParent, view, after->indexInParent() + 1);
}

void Q3ListViewItem::setOpen(bool open)
{
    if (open)
        sortChildrenIfNeeded();   // the rows it shows now
    m_open = open;
    if (treeWidget())
        QTreeWidgetItem::setExpanded(open);
}

bool Q3ListViewItem::isOpen() const
{
    return m_open;
}

void Q3ListViewItem::setVisible(bool visible)
{
    m_visible = visible;
    if (treeWidget())
        QTreeWidgetItem::setHidden(!visible);
}

bool Q3ListViewItem::isVisible() const
{
    return m_visible;
}

void Q3ListViewItem::setEnabled(bool enabled)
{
    setFlags(enabled ? flags() | Qt::ItemIsEnabled : flags() & ~Qt::ItemIsEnabled);
}

bool Q3ListViewItem::isEnabled() const
{
    return flags() & Qt::ItemIsEnabled;
}

void Q3ListViewItem::setSelectable(bool selectable)
{
    setFlags(selectable ? flags() | Qt::ItemIsSelectable : flags() & ~Qt::ItemIsSelectable);
}

bool Q3ListViewItem::isSelectable() const
{
    return (flags() & Qt::ItemIsSelectable) && (flags() & Qt::ItemIsEnabled);
}

void Q3ListViewItem::setSelected(bool selected)
{
    if (Q3ListView *lv = listView())
        lv->setSelected(this, selected);
}

bool Q3ListViewItem::isSelected() const
{
    return treeWidget() && QTreeWidgetItem::isSelected();
}

void Q3ListViewItem::setExpandable(bool expandable)
{
    setChildIndicatorPolicy(expandable ? ShowIndicator : DontShowIndicatorWhenChildless);
}

bool Q3ListViewItem::isExpandable() const
{
    return childIndicatorPolicy() == ShowIndicator;
}

void Q3ListViewItem::setDragEnabled(bool enabled)
{
    setFlags(enabled ? flags() | Qt::ItemIsDragEnabled : flags() & ~Qt::ItemIsDragEnabled);
}

bool Q3ListViewItem::dragEnabled() const
{
    return flags() & Qt::ItemIsDragEnabled;
}

void Q3ListViewItem::setDropEnabled(bool enabled)
{
    setFlags(enabled ? flags() | Qt::ItemIsDropEnabled : flags() & ~Qt::ItemIsDropEnabled);
}

bool Q3ListViewItem::dropEnabled() const
{
    return flags() & Qt::ItemIsDropEnabled;
}

void Q3ListViewItem::setMultiLinesEnabled(bool enabled)
{
    m_multiLines = enabled;
}

bool Q3ListViewItem::multiLinesEnabled() const
{
    return m_multiLines;
}

int Q3ListViewItem::height() const
{
    if (m_height > 0)
        return m_height;
    Q3ListView *lv = listView();
    if (lv) {
        lv->sortPending();   // before Qt takes the row of this item
        const int h = lv->visualItemRect(this).height();
        if (h > 0)
            return h;
    }
    const QFontMetrics fm(lv ? lv->font() : QApplication::font());
    return fm.height() + 2 * (lv ? lv->itemMargin() : 1);
}

void Q3ListViewItem::setHeight(int height)
{
    m_height = height;
    if (Q3ListView *lv = listView())
        lv->scheduleDelayedItemsLayout();
}

void Q3ListViewItem::setPixmap(int column, const QPixmap &pixmap)
{
    // No picture on a row that has none: nothing to store (rows are many).
    if (pixmap.isNull() && QTreeWidgetItem::data(column, Qt::DecorationRole).isNull())
        return;
    setIcon(column, pixmap.isNull() ? QIcon() : QIcon(pixmap));
}

QString Q3ListViewItem::key(int column, bool) const
{
    return text(column);
}

int Q3ListViewItem::compare(Q3ListViewItem *other, int column, bool ascending) const
{
    if (!other)
        return 1;
    return sortKey(column, ascending).localeAwareCompare(other->sortKey(column, ascending));
}

QString Q3ListViewItem::sortKey(int column, bool ascending) const
{
    const SortPass *pass = currentPass;
    if (pass && pass->ranks.isEmpty() && pass->column == column && pass->ascending == ascending) {
        const int slot = pass->slot(this, m_rowHint);
        if (slot >= 0)
            return pass->keys.at(slot);
    }
    return key(column, ascending);
}

// Stable-sorts owner's children (a view's invisible root for the top level)
// by column (not when column is below 0), as the layer shows them: the last
// `appended` rows first, newest first, then the others. With ranks the rows
// go to the given places instead. The rows move through Qt's own sort, so
// that selection, current item and open editors follow them. A level that
// is in order already is left alone.
void Q3ListViewItem::sortLevel(QTreeWidgetItem *owner, int column, bool ascending, int appended,
                               const QVector<int> *ranks)
{
    const int n = owner->childCount();
    if (n < 2)
        return;
    appended = qBound(0, appended, n);
    SortPass pass;
    pass.column = column;
    pass.ascending = ascending;
    pass.items.resize(n);
    bool foreign = false;
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem *c = owner->child(i);
        pass.items[i] = c;
        if (Q3ListViewItem *item = fromItem(c))
            item->m_rowHint = i;
        else
            foreign = true;
    }
    SortPass *const outerPass = currentPass;
    const int outerColumn = explicitSortColumn;
    const bool outerAscending = explicitSortAscending;
    currentPass = &pass;
    explicitSortColumn = column;
    explicitSortAscending = ascending;
    if (ranks) {
        pass.ranks = *ranks;
    } else if (foreign) {
        // Rows of other types compare by themselves: Qt sorts them as they stand.
        if (column >= 0)
            owner->sortChildren(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else {
        QVector<int> order;
        order.reserve(n);
        for (int i = n - 1; i >= n - appended; --i)
            order.append(i);
        for (int i = 0; i < n - appended; ++i)
            order.append(i);
        if (column >= 0) {
            pass.keys.resize(n);
            for (int i = 0; i < n; ++i)
                pass.keys[i] = static_cast<const Q3ListViewItem *>(pass.items.at(i))->key(column, ascending);
            std::stable_sort(order.begin(), order.end(), [&pass, ascending](int a, int b) {
                const QTreeWidgetItem &x = *pass.items.at(a), &y = *pass.items.at(b);
                return ascending ? x < y : y < x;
            });
        }
        pass.ranks.resize(n);
        for (int j = 0; j < n; ++j)
            pass.ranks[order.at(j)] = j;
    }
    bool inOrder = true;
    for (int i = 0; i < pass.ranks.size() && inOrder; ++i)
        inOrder = pass.ranks.at(i) == i;
    if (!inOrder)
        owner->sortChildren(qMax(column, 0), Qt::AscendingOrder);
    currentPass = outerPass;
    explicitSortColumn = outerColumn;
    explicitSortAscending = outerAscending;
}

// Sorts every level from this item's children down. A sort that settles
// the levels (the view's own sort) also clears what waited for one.
void Q3ListViewItem::sortSubtree(int column, bool ascending, bool settles)
{
    if (settles)
        m_childrenUnsorted = m_unsortedBelow = false;
    const int appended = m_appended;
    m_appended = 0;
    sortLevel(this, column, ascending, appended);
    for (int i = 0; i < QTreeWidgetItem::childCount(); ++i) {
        if (Q3ListViewItem *c = fromItem(child(i)))
            c->sortSubtree(column, ascending, settles);
    }
}

void Q3ListViewItem::sortChildItems(int column, bool ascending)
{
    if (column < 0 || QTreeWidgetItem::childCount() < 2)
        return;
    if (treeWidget()) {
        if (Q3ListView *lv = listView())
            lv->d->customOrder = true;
        sortSubtree(column, ascending, false);
        return;
    }
    // Detached: Qt 5 sorts only inside a view, so sort the children here.
    const int oldColumn = explicitSortColumn;
    const bool oldAscending = explicitSortAscending;
    explicitSortColumn = column;
    explicitSortAscending = ascending;
    QList<QTreeWidgetItem *> kids = takeChildren();
    std::stable_sort(kids.begin(), kids.end(), [ascending](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return ascending ? *a < *b : *b < *a;
    });
    addChildren(kids);
    for (int i = 0; i < QTreeWidgetItem::childCount(); ++i) {
        if (Q3ListViewItem *c = fromItem(child(i)))
            c->sortChildItems(column, ascending);
    }
    explicitSortColumn = oldColumn;
    explicitSortAscending = oldAscending;
}

void Q3ListViewItem::sortChildrenIfNeeded() const
{
    Q3ListView *view = listView();
    if (view && !view->d->settling) {
        if (QTreeWidgetItem::childCount() > 0)
            view->sortPending();   // every waiting level, this one among them
        return;
    }
    if (!m_childrenUnsorted)
        return;
    m_childrenUnsorted = false;
    const int appended = m_appended;
    m_appended = 0;
    Q3ListView *lv = listView();
    const bool sorts = lv && lv->sortsBy(lv->d->sortColumn);
    if (lv && (sorts || appended))
        sortLevel(const_cast<Q3ListViewItem *>(this), sorts ? lv->d->sortColumn : -1, lv->d->ascending, appended);
}

// The level this item stands in.
void Q3ListViewItem::sortLevelIfNeeded() const
{
    if (QTreeWidgetItem *p = QTreeWidgetItem::parent()) {
        if (Q3ListViewItem *parent = fromItem(p))
            parent->sortChildrenIfNeeded();
    } else if (Q3ListView *lv = listView()) {
        lv->sortTopIfNeeded();
    }
}

void Q3ListViewItem::sortPendingHere() const
{
    sortChildrenIfNeeded();
    if (!m_unsortedBelow)
        return;
    m_unsortedBelow = false;
    for (int i = 0; i < QTreeWidgetItem::childCount(); ++i) {
        Q3ListViewItem *c = fromItem(child(i));
        if (c && (c->m_childrenUnsorted || c->m_unsortedBelow))
            c->sortPendingHere();
    }
}

// A branch that comes into a sorting view: each of its levels waits.
void Q3ListViewItem::markSubtreeUnsorted()
{
    const int n = QTreeWidgetItem::childCount();
    if (n == 0)
        return;
    m_childrenUnsorted = true;
    m_unsortedBelow = true;
    for (int i = 0; i < n; ++i) {
        if (Q3ListViewItem *c = fromItem(child(i)))
            c->markSubtreeUnsorted();
    }
}

// The sort-column data of this item changed in a sorted level: it moves to
// the first place among its siblings where it is in order, or stays when
// it would only move up past rows that compare equal.
void Q3ListViewItem::keepInOrder()
{
    Q3ListView *lv = listView();
    QTreeWidgetItem *p = QTreeWidgetItem::parent();
    Q3ListViewItem *parent = fromItem(p);
    if (!lv || (p && !parent) || (parent ? parent->m_childrenUnsorted : lv->d->topUnsorted))
        return;   // a level that waits for its sort anyway
    QTreeWidgetItem *owner = p ? p : lv->invisibleRootItem();
    const int n = owner->childCount();
    const int oldRow = owner->indexOfChild(this);
    if (n < 2 || oldRow < 0)
        return;
    const int oldColumn = explicitSortColumn;
    const bool oldAscending = explicitSortAscending;
    explicitSortColumn = lv->d->sortColumn;
    explicitSortAscending = lv->d->ascending;
    QVector<QTreeWidgetItem *> rest;
    rest.reserve(n - 1);
    for (int i = 0; i < n; ++i) {
        if (i != oldRow)
            rest.append(owner->child(i));
    }
    const bool ascending = lv->d->ascending;
    int newRow = int(std::lower_bound(rest.begin(), rest.end(), this, [ascending](QTreeWidgetItem *a, QTreeWidgetItem *b) {
                         return ascending ? *a < *b : *b < *a;
                     }) - rest.begin());
    if (newRow < oldRow && !(*this < *rest.at(oldRow - 1)) && !(*rest.at(oldRow - 1) < *this))
        newRow = oldRow;
    explicitSortColumn = oldColumn;
    explicitSortAscending = oldAscending;
    if (newRow == oldRow)
        return;
    // Every row's place once this one has moved from oldRow to newRow.
    QVector<int> ranks(n);
    for (int i = 0; i < n; ++i) {
        const int others = i < oldRow ? i : i - 1;
        ranks[i] = i == oldRow ? newRow : others >= newRow ? others + 1 : others;
    }
    sortLevel(owner, lv->d->sortColumn, lv->d->ascending, 0, &ranks);
}

void Q3ListViewItem::sort()
{
    if (Q3ListView *lv = listView())
        sortChildItems(lv->sortColumn(), lv->sortOrder() == Qt::AscendingOrder);
}

void Q3ListViewItem::setRenameEnabled(int column, bool enabled)
{
    if (column < 0 || column > 63)
        return;
    const quint64 bit = quint64(1) << column;
    m_renameColumns = enabled ? (m_renameColumns | bit) : (m_renameColumns & ~bit);
    const Qt::ItemFlags f = flags();
    const Qt::ItemFlags want = m_renameColumns ? (f | Qt::ItemIsEditable) : (f & ~Qt::ItemIsEditable);
    if (want != f)
        setFlags(want);
}

bool Q3ListViewItem::renameEnabled(int column) const
{
    return column >= 0 && column <= 63 && (m_renameColumns & (quint64(1) << column));
}

void Q3ListViewItem::startRename(int column)
{
    Q3ListView *lv = listView();
    if (!lv || !renameEnabled(column) || column >= lv->columnCount())
        return;
    lv->sortPending();
    lv->editItem(this, column);
}

void Q3ListViewItem::repaint() const
{
    if (Q3ListView *lv = listView())
        lv->repaintItem(this);
}

bool Q3ListViewItem::acceptDrop(const QMimeData *) const
{
    return false;
}

void Q3ListViewItem::paintFocus(QPainter *painter, const QPalette &palette, const QRect &rect)
{
    if (!painter)
        return;
    QWidget *w = treeWidget();
    QStyleOptionFocusRect o;
    o.rect = rect;
    o.palette = palette;
    o.state = QStyle::State_KeyboardFocusChange;
    o.backgroundColor = palette.color(isSelected() ? QPalette::Highlight : QPalette::Base);
    (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &o, painter, w);
}

bool Q3ListViewItem::operator<(const QTreeWidgetItem &other) const
{
    const Q3ListViewItem *o = fromItem(const_cast<QTreeWidgetItem *>(&other));
    if (!o)
        return QTreeWidgetItem::operator<(other);
    if (currentPass && !currentPass->ranks.isEmpty()) {
        const int a = currentPass->slot(this, m_rowHint), b = currentPass->slot(o, o->m_rowHint);
        if (a >= 0 && b >= 0)
            return currentPass->ranks.at(a) < currentPass->ranks.at(b);
    }
    int column = explicitSortColumn;
    bool ascending = explicitSortAscending;
    if (column < 0) {
        QTreeWidget *tw = treeWidget();
        column = tw ? tw->sortColumn() : 0;
        ascending = !tw || tw->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    }
    return compare(const_cast<Q3ListViewItem *>(o), column, ascending) < 0;
}

QVariant Q3ListViewItem::data(int column, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        Q3ListView *lv = listView();
        if (lv && column >= 0 && column < lv->d->alignments.size() && lv->d->alignments.at(column))
            return lv->d->alignments.at(column) | Qt::AlignVCenter;
    }
    return QTreeWidgetItem::data(column, role);
}

void Q3ListViewItem::setData(int column, int role, const QVariant &value)
{
    Q3ListView *lv = listView();
    Q3ListViewItem *parent = this->parent();
    if (!lv || !lv->sortsBy(column) || (parent ? parent->m_childrenUnsorted : lv->d->topUnsorted)) {
        QTreeWidgetItem::setData(column, role, value);   // a level that waits for its sort anyway
        return;
    }
    const QVariant before = QTreeWidgetItem::data(column, role);
    QTreeWidgetItem::setData(column, role, value);
    if (QTreeWidgetItem::data(column, role) != before)
        keepInOrder();
}

// ---------------------------------------------------------------------------
// Q3CheckListItem

Q3CheckListItem::Q3CheckListItem(Q3CheckListItem *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::Q3CheckListItem(Q3ListViewItem *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::Q3CheckListItem(Q3ListView *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::~Q3CheckListItem()
{
    Q3CheckListItem *ctl = controller();
    leaveTree();
    if (ctl)
        ctl->updateControllers();
}

void Q3CheckListItem::init(const QString &text, Type type)
{
    m_type = type;
    m_tristate = (type == CheckBoxController);
    setText(0, text);
    if (type != RadioButtonController) {
        setFlags(flags() | Qt::ItemIsUserCheckable);
        assign(Off);
    }
}

int Q3CheckListItem::rtti() const
{
    return 1;
}

Q3CheckListItem::Type Q3CheckListItem::type() const
{
    return m_type;
}

bool Q3CheckListItem::isOn() const
{
    return m_state == On;
}

bool Q3CheckListItem::isTristate() const
{
    return m_tristate;
}

void Q3CheckListItem::setTristate(bool tristate)
{
    if (!isCheckable())
        return;
    m_tristate = tristate;
    setFlags(tristate ? flags() | Qt::ItemIsUserTristate : flags() & ~Qt::ItemIsUserTristate);
    if (!tristate && m_state == NoChange && m_type == CheckBox)
        setState(On);
}

Q3CheckListItem::ToggleState Q3CheckListItem::state() const
{
    return m_state;
}

Q3CheckListItem *Q3CheckListItem::checkItem(Q3ListViewItem *item)
{
    return item && item->rtti() == 1 ? static_cast<Q3CheckListItem *>(item) : nullptr;
}

Q3CheckListItem *Q3CheckListItem::controller() const
{
    Q3CheckListItem *p = checkItem(parent());
    return p && p->m_type == CheckBoxController ? p : nullptr;
}

// Stores the state and shows it in the indicator; no rules.
void Q3CheckListItem::assign(ToggleState state)
{
    m_state = state;
    if (m_type == RadioButtonController)
        return;
    static const Qt::CheckState shown[] = { Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked };
    QTreeWidgetItem::setData(0, Qt::CheckStateRole, shown[state]);
}

void Q3CheckListItem::setOn(bool on)
{
    switch (m_type) {
    case RadioButtonController:
        return;
    case RadioButton:
        if (on) {
            Q3ListView *lv = listView();
            Q3ListViewItem *first = parent() ? parent()->firstChild() : lv ? lv->firstChild() : nullptr;
            for (Q3ListViewItem *s = first; s; s = s->nextSibling()) {
                Q3CheckListItem *c = checkItem(s);
                if (c && c != this && c->m_type == RadioButton && c->m_state != Off)
                    c->assign(Off);
            }
        }
        assign(on ? On : Off);
        return;
    default:
        setState(on ? On : Off);
    }
}

void Q3CheckListItem::setState(ToggleState state)
{
    if (state == m_state || m_type == RadioButtonController)
        return;
    if (m_type == RadioButton) {
        if (state != NoChange)
            setOn(state == On);
        return;
    }
    if (state == NoChange && !m_tristate)
        return;
    if (m_type == CheckBoxController) {
        if (state == NoChange) {
            restoreDescendants();
        } else {
            if (m_state == NoChange) {
                for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
                    if (Q3CheckListItem *k = checkItem(c))
                        k->m_stored = k->m_state;
                }
            }
            setDescendants(state);
        }
    }
    assign(state);
    if (Q3CheckListItem *ctl = controller())
        ctl->updateControllers();
}

void Q3CheckListItem::setDescendants(ToggleState state)
{
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable())
            continue;
        k->setDescendants(state);
        k->assign(state);
    }
}

void Q3CheckListItem::restoreDescendants()
{
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable())
            continue;
        const ToggleState s = k->m_stored >= 0 ? ToggleState(k->m_stored) : On;
        if (k->m_type == CheckBoxController && s == NoChange)
            k->restoreDescendants();
        else if (k->m_type == CheckBoxController)
            k->setDescendants(s);
        k->assign(s);
    }
}

bool Q3CheckListItem::storedMix() const
{
    int seen = -1;
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable() || k->m_stored < 0)
            continue;
        if (k->m_stored == NoChange || (seen >= 0 && seen != k->m_stored))
            return true;
        seen = k->m_stored;
    }
    return false;
}

// Recomputes this controller's state from its checkable children, then the
// controllers above it.
void Q3CheckListItem::updateControllers()
{
    for (Q3CheckListItem *ctl = this; ctl; ctl = ctl->controller()) {
        int on = 0, off = 0, total = 0;
        for (Q3ListViewItem *c = ctl->firstChild(); c; c = c->nextSibling()) {
            Q3CheckListItem *k = checkItem(c);
            if (!k || !k->isCheckable())
                continue;
            ++total;
            on += k->m_state == On;
            off += k->m_state == Off;
        }
        if (total)
            ctl->assign(on == total ? On : off == total ? Off : NoChange);
    }
}

void Q3CheckListItem::activate()
{
    switch (m_type) {
    case RadioButton:
        setOn(true);
        break;
    case CheckBox:
        setState(m_state == Off ? (m_tristate ? NoChange : On) : m_state == NoChange ? On : Off);
        break;
    case CheckBoxController:
        if (m_state == On)
            setState(Off);
        else if (m_state == Off && m_tristate && storedMix())
            setState(NoChange);
        else
            setState(On);
        break;
    case RadioButtonController:
        break;
    }
}

void Q3CheckListItem::setData(int column, int role, const QVariant &value)
{
    if (role == Qt::CheckStateRole && column == 0) {
        activate();
        return;
    }
    Q3ListViewItem::setData(column, role, value);
}

// ---------------------------------------------------------------------------
// Q3ListViewItemIterator

Q3ListViewItemIterator::Q3ListViewItemIterator()
{
    attach();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(Q3ListViewItem *item, int flags)
    : m_current(item), m_flags(flags)
{
    attach();
    skipToMatch();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(Q3ListView *view, int flags)
    : m_current(view ? view->firstChild() : nullptr), m_flags(flags)
{
    attach();
    skipToMatch();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(const Q3ListViewItemIterator &other)
    : m_current(other.m_current), m_flags(other.m_flags)
{
    attach();
}

Q3ListViewItemIterator &Q3ListViewItemIterator::operator=(const Q3ListViewItemIterator &other)
{
    m_current = other.m_current;
    m_flags = other.m_flags;
    return *this;
}

Q3ListViewItemIterator::~Q3ListViewItemIterator()
{
    liveIterators().removeOne(this);
}

void Q3ListViewItemIterator::attach()
{
    liveIterators().append(this);
}

Q3ListViewItemIterator &Q3ListViewItemIterator::operator++()
{
    if (m_current) {
        m_current = nextPreOrder(m_current);
        skipToMatch();
    }
    return *this;
}

const Q3ListViewItemIterator Q3ListViewItemIterator::operator++(int)
{
    Q3ListViewItemIterator old(*this);
    ++(*this);
    return old;
}

Q3ListViewItem *Q3ListViewItemIterator::nextPreOrder(Q3ListViewItem *item)
{
    if (Q3ListViewItem *c = item->firstChild())
        return c;
    return nextAfterSubtree(item);
}

Q3ListViewItem *Q3ListViewItemIterator::nextAfterSubtree(Q3ListViewItem *item)
{
    for (; item; item = item->parent()) {
        if (Q3ListViewItem *s = item->nextSibling())
            return s;
    }
    return nullptr;
}

void Q3ListViewItemIterator::itemLeaving(Q3ListViewItem *item)
{
    for (Q3ListViewItemIterator *it : liveIterators()) {
        if (it->m_current && (it->m_current == item || it->m_current->isDescendantOf(item))) {
            it->m_current = nextAfterSubtree(item);
            it->skipToMatch();
        }
    }
}

bool Q3ListViewItemIterator::matches(Q3ListViewItem *item) const
{
    const int f = m_flags;
    if (!f)
        return true;
    auto pair = [f](int yes, int no, bool value) {
        return !((f & yes) && !value) && !((f & no) && value);
    };
    if (!pair(Visible, Invisible, item->isVisible()) || !pair(Selected, Unselected, item->isSelected())
            || !pair(Selectable, NotSelectable, item->isSelectable())
            || !pair(DragEnabled, DragDisabled, item->dragEnabled())
            || !pair(DropEnabled, DropDisabled, item->dropEnabled())
            || !pair(Expandable, NotExpandable, item->isExpandable()))
        return false;
    if (f & (Checked | NotChecked)) {
        Q3CheckListItem *c = item->rtti() == 1 ? static_cast<Q3CheckListItem *>(item) : nullptr;
        if (!c || ((f & Checked) && !c->isOn()) || ((f & NotChecked) && c->isOn()))
            return false;
    }
    return true;
}

void Q3ListViewItemIterator::skipToMatch()
{
    while (m_current && !matches(m_current))
        m_current = nextPreOrder(m_current);
}

// ---------------------------------------------------------------------------
// Q3ListView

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
        if (d->sortColumn >= 0 && (column != d->sortColumn || ascending != d->ascending)) {
            d->sortColumn = column;
            d->ascending = ascending;
            sortAll();
        }
    });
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
    return item && item->treeWidget() == this;
}

// --- columns

int Q3ListView::addColumn(const QString &label, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, label);
    d->widthModes.resize(column + 1);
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
    if (!owns(item) || item->QTreeWidgetItem::parent())
        return;
    item->leaveTree();
}

void Q3ListView::clear()
{
    d->topUnsorted = d->unsortedBelowTop = false;
    d->topAppended = 0;
    QTreeWidget::clear();
}

bool Q3ListView::sortsBy(int column) const
{
    return d->sortColumn >= 0 && column == d->sortColumn && column < columnCount();
}

// An insertion under parent (at the top level when null) in a sorting view;
// below: the new row brings rows of its own.
void Q3ListView::markUnsorted(Q3ListViewItem *parent, bool below)
{
    if (d->customOrder) {
        // As in Qt3, a new row anywhere sorts the whole view again, undoing
        // orders that sortChildItems() gave to single levels.
        d->customOrder = false;
        d->topUnsorted = d->unsortedBelowTop = true;
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (Q3ListViewItem *item = Q3ListViewItem::fromItem(topLevelItem(i)))
                item->markSubtreeUnsorted();
        }
    }
    if (!parent) {
        d->topUnsorted = true;
        d->unsortedBelowTop = d->unsortedBelowTop || below;
    } else {
        parent->m_childrenUnsorted = true;
        parent->m_unsortedBelow = parent->m_unsortedBelow || below;
        for (Q3ListViewItem *i = parent;;) {
            Q3ListViewItem *up = i->parent();
            if (!up) {
                d->unsortedBelowTop = true;
                break;
            }
            if (up->m_unsortedBelow)
                break;
            up->m_unsortedBelow = true;
            i = up;
        }
    }
    if (!d->sortQueued) {
        d->sortQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            d->sortQueued = false;
            sortPending();
        }, Qt::QueuedConnection);
    }
}

void Q3ListView::sortTopIfNeeded() const
{
    if (!d->settling) {
        if (topLevelItemCount() > 0)
            sortPending();
        return;
    }
    if (!d->topUnsorted)
        return;
    d->topUnsorted = false;
    const int appended = d->topAppended;
    d->topAppended = 0;
    const bool sorts = sortsBy(d->sortColumn);
    if (sorts || appended)
        Q3ListViewItem::sortLevel(invisibleRootItem(), sorts ? d->sortColumn : -1, d->ascending, appended);
}

// Sorts every level that waits for a sort, and only those. Navigation into
// any level that has rows settles them all: a level sorted alone would keep
// rows that tie in a later sort column in their insertion order, where
// sorting the whole tree gives them the order of the column sorted before.
void Q3ListView::sortPending() const
{
    const bool outer = d->settling;
    d->settling = true;
    sortTopIfNeeded();
    if (d->unsortedBelowTop) {
        d->unsortedBelowTop = false;
        for (int i = 0; i < topLevelItemCount(); ++i) {
            Q3ListViewItem *item = Q3ListViewItem::fromItem(topLevelItem(i));
            if (item && (item->m_childrenUnsorted || item->m_unsortedBelow))
                item->sortPendingHere();
        }
    }
    d->settling = outer;
}

void Q3ListView::sortAll()
{
    if (!sortsBy(d->sortColumn)) {
        sortPending();   // rows appended to be sorted still take their places
        return;
    }
    d->topUnsorted = d->unsortedBelowTop = d->customOrder = false;
    const int appended = d->topAppended;
    d->topAppended = 0;
    Q3ListViewItem::sortLevel(invisibleRootItem(), d->sortColumn, d->ascending, appended);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (Q3ListViewItem *item = Q3ListViewItem::fromItem(topLevelItem(i)))
            item->sortSubtree(d->sortColumn, d->ascending, true);
    }
}

void Q3ListView::doItemsLayout()
{
    sortPending();
    QTreeWidget::doItemsLayout();
}

// The first insertion of an event-loop pass switches updates off; one queued
// call switches them on again after the fill.
void Q3ListView::noteInsert()
{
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
    if (!owns(item) || d->selectionMode == NoSelection || (selected && !item->isSelectable()))
        return;
    sortPending();
    const QModelIndex index = indexFromItem(item);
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
    return r.isValid() && r.intersects(viewport()->rect()) ? r : QRect();
}

void Q3ListView::repaintItem(const Q3ListViewItem *item) const
{
    const QRect r = itemRect(item);
    if (r.isValid())
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

int Q3ListView::columnAt(int x) const
{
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
    d->dragAutoScroll = enabled;
    if (!enabled)
        d->autoScroll.stop();
}

// --- drags

Q3DragObject *Q3ListView::dragObject()
{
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
    const QPersistentModelIndex index = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    Q3::emitWhile([&] { return self && (!item || index.isValid()); }, steps);
}

void Q3ListView::mousePressEvent(QMouseEvent *e)
{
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
    const QPersistentModelIndex index = d->pressedIndex;
    const QPoint global = e->globalPos();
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
    emit doubleClicked(item, global, column);
}

void Q3ListView::contentsMouseMoveEvent(QMouseEvent *e)
{
    if (!e)
        return;
    if ((e->buttons() & Qt::LeftButton) && d->pressedIndex.isValid() && !d->dragStarted
            && (e->pos() - d->pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(d->pressedIndex));
        if (item && item->dragEnabled()) {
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
        emit returnPressed(item);
        if (self)
            QTreeWidget::keyPressEvent(e);
        return;
    case Qt::Key_Space:
        QTreeWidget::keyPressEvent(e);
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
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            // Qt3 showed the full text of a cell that is too narrow for it.
            const QString text = index.data().toString();
            const QRect r = visualRect(index);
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
        d->dragPos = static_cast<QDragEnterEvent *>(e)->pos();
        viewport()->update();
        contentsDragEnterEvent(static_cast<QDragEnterEvent *>(e));
        break;
    case QEvent::DragMove:
        d->dragPos = static_cast<QDragMoveEvent *>(e)->pos();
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
    if (!d->dragOver || !d->dragAutoScroll || !r.contains(p)) {
        d->autoScroll.stop();
        return;
    }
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
    if (acceptDrops())
        e->acceptProposedAction();
    else
        e->ignore();
}

void Q3ListView::contentsDragMoveEvent(QDragMoveEvent *e)
{
    Q3ListViewItem *item = itemAt(e->pos());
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
    e->ignore();
}

// --- painting

void Q3ListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeWidget::drawRow(painter, option, index);
    if (index.row() != currentIndex().row() || index.parent() != currentIndex().parent()
            || !currentIndex().isValid())
        return;
    if (!(hasFocus() || viewport()->hasFocus() || d->dragOver))
        return;
    Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(index));
    if (!item)
        return;
    const QRect rect = d->allColumnsShowFocus ? option.rect : visualRect(index.sibling(index.row(), 0));
    item->paintFocus(painter, option.palette, rect);
}

// --- renaming

bool Q3ListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool result = QTreeWidget::edit(index, trigger, event);
    if (result && state() == EditingState)
        d->renameIndex = index;
    return result;
}

void Q3ListView::commitData(QWidget *editor)
{
    // Decide in closeEditor(), which knows why the editing ends.
    d->pendingEditor = editor;
}

bool Q3ListView::renameAccepted(QAbstractItemDelegate::EndEditHint hint) const
{
    // Focus loss ends an edit with NoHint; Enter and Tab give a submit hint.
    return hint != QAbstractItemDelegate::RevertModelCache
            && (hint != QAbstractItemDelegate::NoHint || d->renameAction == Accept);
}

void Q3ListView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool commit = editor && editor == d->pendingEditor && renameAccepted(hint);
    d->pendingEditor = nullptr;
    const QPersistentModelIndex index = d->renameIndex;
    d->renameIndex = QPersistentModelIndex();
    if (commit)
        QTreeWidget::commitData(editor);
    QTreeWidget::closeEditor(editor, hint);
    if (!commit || !index.isValid())
        return;
    Q3ListViewItem *item = Q3ListViewItem::fromItem(itemFromIndex(index));
    if (!item)
        return;
    const int column = index.column();
    emitItemRun(item, {
        [&] { emit itemRenamed(item, column, item->text(column)); },
        [&] { emit itemRenamed(item, column); },
    });
}
