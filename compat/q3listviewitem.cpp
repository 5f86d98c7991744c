/*
 * Implements a tree row on top of QTreeWidgetItem that remembers its open and hidden state while
 * it is in no view, and puts off sorting a level until its order is read or a queued pass runs.
 * insertItem(), moveItem() and the constructors that take a sibling go through placeAt(), which
 * marks the level unsorted; indexInParent() and firstChild() settle it before they answer.
 * sortLevel() turns keys into ranks, and Qt then moves the rows by asking operator<, which reads
 * the sort state kept in the variables below. Code that changes this state has to put the old
 * values back.
 */
#include "q3listview.h"
#include "q3listview_p.h"

#include <QApplication>
#include <QStyleOption>

#include <algorithm>

namespace {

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
    // ranks[i] is the new place of the row that began at i: {2, 0, 1} sends the first row to the
    // end. It stays empty while keys are compared, which is what sortKey() and operator< test for.
    QVector<int> ranks;
    int column = 0;
    bool ascending = true;

    // Returns hint if this very item stood there when the pass began, else -1. The pointer test
    // matters because the hint of an item from another level can be in range as well.
    int slot(const QTreeWidgetItem *item, int hint) const
    {
        return hint >= 0 && hint < items.size() && items.at(hint) == item ? hint : -1;
    }
};
// Points at a local variable of sortLevel(), so it has to be put back before that method returns.
// Null when no level is being sorted.
SortPass *currentPass = nullptr;

} // namespace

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
    // A sibling that is null, not in this view or not at the top level puts the new item first.
    // Otherwise indexInParent() settles the level, so the count starts from a sorted row: a
    // sibling in row 2 gives 3.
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

// Leaves the tree while the item's own members still exist, since indexInParent() needs them. The
// base class destructor, which deletes the children, runs only afterwards.
Q3ListViewItem::~Q3ListViewItem()
{
    // The order of the rows below does not matter any more.
    m_children.reset();
    leaveTree();
}

void Q3ListViewItem::init()
{
    // Narrower than Qt's default flags: dragging, dropping and editing are off until
    // setDragEnabled(), setDropEnabled() or setRenameEnabled() turns them on.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void Q3ListViewItem::leaveTree()
{
    // Rows that wait for their view's sort get their places before they go.
    if (m_children.waits())
        m_children.settle(this, listView());
    // Iterators are told while the item still has its neighbours, so this comes before the take.
    // indexInParent() may sort the level, and nothing moves rows between that and the take.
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
        // Counts the rows at the end that stand for first ones. Inserting A, B and C at index 0 of
        // an empty level leaves them in rows 0, 1 and 2 with a count of 3; sortLevel() then starts
        // from C, B, A, so with equal keys the newest is on top.
        ++lv->levelOf(parent).m_appended;
    }
    if (parent)
        parent->insertChild(index, this);
    else
        view->insertTopLevelItem(index, this);
    m_rowHint = index;
    if (lv && lv->d->sortColumn >= 0) {
        // An item can arrive with a branch that was built while it was detached. This view has not
        // ordered those levels, so they are marked along with the one the item enters.
        const bool branch = QTreeWidgetItem::childCount() > 0;
        if (branch)
            m_children.markSubtree(this);
        lv->markUnsorted(parent, branch);
    }
    // A new row starts out shown and closed in the view, so the walk is needed only for an item
    // that differs or has children that might. The old value of restoring is put back, not false,
    // so that an outer restore stays in force.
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

// A null parent stands for the top level, where no loop can arise. The descendant test is needed
// even for a child in no tree: it may be the root of the detached branch that parent hangs in.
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

// Gives -1 for an item with neither parent nor view. The level is sorted first, as that changes
// rows; then the remembered row is tried, and Qt searches the level only if another item stands
// there.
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

// Reads the level as it stands, without sorting it, so callers go through indexInParent() first.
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
    // With the right row left in the child, a walk by nextSibling() goes from hint to hint: each
    // step checks one row instead of searching the level.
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

// With A open over a hidden a1 and a shown a2, and B next to A, the item below A is a2 and the
// item below a2 is B. The second loop climbs until some ancestor has a visible later sibling; at
// the end of the tree the result is null.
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

// Takes the nearest visible sibling above, then goes down to the last row shown in it: if A is
// open and ends in a2, which is open and ends in y, the item above A's next sibling is y. Without
// such a sibling the parent is the row above.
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
                // The children are read from the end, and which one is last is known only once the
                // branch is in order.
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

// Takes direct children only. The caller owns the item and its branch afterwards.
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
    // A target with no parent and no view offers nothing to insert into.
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
    // The target's row is read only now, because the take may have shifted it: moving row 0 behind
    // row 2 finds the target in row 1 and inserts at 2. In a sorting view this place then decides
    // only among rows with equal keys.
    placeAt(newParent, view, after->indexInParent() + 1);
}

void Q3ListViewItem::setOpen(bool open)
{
    if (open)
        sortChildrenIfNeeded();   // the rows it shows now
    // Qt 5 keeps expansion in the view, so the item holds its own copy; set while detached, it
    // reaches the view through placeAt(). setVisible() works the same way.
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
    // A disabled item counts as not selectable although its own flag stays set, so enabling it
    // brings the old answer back.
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
    // Turning this off does not hide the indicator of an item that has children, and
    // isExpandable() tells only what was set here, not whether there are children.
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

// A height above 0 from setHeight() wins; 0 or less means a computed one. A row that is not shown
// has an empty rectangle, so the font decides: a font height of 15 with a margin of 1 gives 17.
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

// By default the shown text is the key, whatever the direction.
QString Q3ListViewItem::key(int column, bool) const
{
    return text(column);
}

// The sign follows the natural order even when ascending is false: the flag is only handed on to
// the key, and the sorts reverse by swapping operands. Reversing here as well would cancel a
// descending sort. A null other sorts before any item.
int Q3ListViewItem::compare(Q3ListViewItem *other, int column, bool ascending) const
{
    if (!other)
        return 1;
    return sortKey(column, ascending).localeAwareCompare(other->sortKey(column, ascending));
}

QString Q3ListViewItem::sortKey(int column, bool ascending) const
{
    const SortPass *pass = currentPass;
    // A stored key answers only for the pass's own column and direction, and for an item of the
    // level being sorted. Any other question, such as one about a second column to break a tie,
    // gets a newly made key.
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
    // Keeps both loops that fill order within the n rows, whatever count comes in.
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
    // Restored at the end, so that a sort started from within another one leaves the outer one its
    // column and keys.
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
        // The starting order before any comparison: 5 rows with 2 appended give 4, 3, 0, 1, 2. The
        // stable sort keeps it among equal keys, and with a column below 0 it is the final order.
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
            // Descending swaps the operands instead of reversing the result, so equal rows keep
            // their order in both directions. pass.ranks must still be empty here, or operator<
            // would compare places instead of keys.
            std::stable_sort(order.begin(), order.end(), [&pass, ascending](int a, int b) {
                const QTreeWidgetItem &x = *pass.items.at(a), &y = *pass.items.at(b);
                return ascending ? x < y : y < x;
            });
        }
        // Inverts the list, from which row comes at each place to which place each row gets: order
        // {4, 3, 0, 1, 2} becomes ranks {2, 3, 4, 1, 0}.
        pass.ranks.resize(n);
        for (int j = 0; j < n; ++j)
            pass.ranks[order.at(j)] = j;
    }
    // Ranks {0, 1, 2} mean that nothing has to move. After the foreign branch ranks is empty, so
    // inOrder stays true and no second sort follows.
    bool inOrder = true;
    for (int i = 0; i < pass.ranks.size() && inOrder; ++i)
        inOrder = pass.ranks.at(i) == i;
    // The ranks already contain the direction, so Qt sorts ascending even for a descending view.
    // The column only has to be a valid one, hence 0 in place of -1.
    if (!inOrder)
        owner->sortChildren(qMax(column, 0), Qt::AscendingOrder);
    currentPass = outerPass;
    explicitSortColumn = outerColumn;
    explicitSortAscending = outerAscending;
}

void Q3ListViewItem::sortChildItems(int column, bool ascending)
{
    if (column < 0 || QTreeWidgetItem::childCount() < 2)
        return;
    if (treeWidget()) {
        if (Q3ListView *lv = listView())
            lv->d->customOrder = true;
        m_children.sortSubtree(this, column, ascending, false);
        return;
    }
    // Detached: Qt 5 sorts only inside a view, so sort the children here.
    const int oldColumn = explicitSortColumn;
    const bool oldAscending = explicitSortAscending;
    // Items in no view would otherwise be compared by column 0, which is what operator< falls back
    // to without a tree.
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
    m_children.sortOnEntry(const_cast<Q3ListViewItem *>(this), listView());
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

// The sort-column data of this item changed in a sorted level: it moves to
// the first place among its siblings where it is in order, or stays when
// it would only move up past rows that compare equal.
void Q3ListViewItem::keepInOrder()
{
    Q3ListView *lv = listView();
    QTreeWidgetItem *p = QTreeWidgetItem::parent();
    Q3ListViewItem *parent = fromItem(p);
    if (!lv || (p && !parent) || lv->levelOf(parent).m_unsorted)
        return;   // a level that waits for its sort anyway
    QTreeWidgetItem *owner = p ? p : lv->invisibleRootItem();
    const int n = owner->childCount();
    const int oldRow = owner->indexOfChild(this);
    if (n < 2 || oldRow < 0)
        return;
    const int oldColumn = explicitSortColumn;
    const bool oldAscending = explicitSortAscending;
    // Makes operator< use the view's column. No keys are stored for this search; they are made as
    // lower_bound asks, for about log n rows rather than all n.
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
    // With keys a, b, b and this item changed to b in row 3, lower_bound gives 1, but the row just
    // above compares equal, so the item stays in row 3. Without this test it would jump over its
    // equals.
    if (newRow < oldRow && !(*this < *rest.at(oldRow - 1)) && !(*rest.at(oldRow - 1) < *this))
        newRow = oldRow;
    explicitSortColumn = oldColumn;
    explicitSortAscending = oldAscending;
    if (newRow == oldRow)
        return;
    // Every row's place once this one has moved from oldRow to newRow.
    QVector<int> ranks(n);
    // Others is a row's index with this item left out. With 5 rows and a move from 1 to 3 the
    // ranks are {0, 3, 1, 2, 4}: the rows passed over go up by one, the rest stay.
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
    // One bit per column, so only columns 0 to 63 can be renamed. Columns 0 and 3 give the mask 9;
    // turning 3 off leaves 1.
    const quint64 bit = quint64(1) << column;
    m_renameColumns = enabled ? (m_renameColumns | bit) : (m_renameColumns & ~bit);
    const Qt::ItemFlags f = flags();
    // Qt's editable flag covers the whole row, so it stays on while any column's bit is set, and
    // renameEnabled() decides for the single column. Setting the flags only when they differ saves
    // a change notice to the view.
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
    // Waiting levels are sorted first, so that the editor opens on the row in its sorted place.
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

// Three ways to compare: by given places while Qt moves the rows, by the explicit column while
// sortLevel(), sortChildItems() or keepInOrder() compares, and by the view's own column otherwise.
// Items of another type are left to Qt's comparison.
bool Q3ListViewItem::operator<(const QTreeWidgetItem &other) const
{
    const Q3ListViewItem *o = fromItem(const_cast<QTreeWidgetItem *>(&other));
    if (!o)
        return QTreeWidgetItem::operator<(other);
    if (currentPass && !currentPass->ranks.isEmpty()) {
        // Both items have to belong to the level being moved; if either does not, its hint means
        // nothing in ranks and the keys decide.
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
    // A column's alignment in the view overrides the item's own. An entry of 0 means none was set,
    // and the item's value is used.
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
    if (!lv || !lv->sortsBy(column) || lv->levelOf(parent).m_unsorted) {
        QTreeWidgetItem::setData(column, role, value);   // a level that waits for its sort anyway
        return;
    }
    // Compares what is stored before and after, not the value passed in, so that setting the same
    // data again moves nothing. The old value has to be read before the base class overwrites it.
    const QVariant before = QTreeWidgetItem::data(column, role);
    QTreeWidgetItem::setData(column, role, value);
    if (QTreeWidgetItem::data(column, role) != before)
        keepInOrder();
}
