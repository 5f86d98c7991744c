/*
 * Puts Qt 3's list-box calls and signals on top of QListWidget, with rows addressed by index. The
 * private object holds the selection mode, two layout modes with a flag for which one leads, and
 * the pressed row. The mouse button handlers take what they need from the event, let QListWidget
 * act, then emit through emitItemRun(), which checks that the box and the item still exist. The
 * layout queries read the rectangles Qt has laid out, so their answers follow applyLayout() and
 * the scroll position.
 */
#include "q3listbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>

class Q3ListBoxPrivate
{
public:
    Q3ListBox::SelectionMode selectionMode = Q3ListBox::Single;
    Q3ListBox::LayoutMode columnMode = Q3ListBox::FixedNumber;
    Q3ListBox::LayoutMode rowMode = Q3ListBox::FitToHeight;
    // Picks the stored mode that applyLayout() obeys: columnMode when false, rowMode when true.
    // The mode that does not lead keeps its value and comes back unchanged when it gets the lead
    // again.
    bool rowModeWins = false;
    // Set on press, cleared on release. Being persistent, it follows its row when others are
    // inserted above and turns invalid when the row is removed, so a release cannot match another
    // item that moved into the same place.
    QPersistentModelIndex pressedIndex;
};

// --- Q3ListBoxItem

Q3ListBoxItem::Q3ListBoxItem(Q3ListBox *listbox)
    : QListWidgetItem(listbox, ItemType)
{
}

Q3ListBoxItem::Q3ListBoxItem(Q3ListBox *listbox, const QString &text)
    : QListWidgetItem(text, listbox, ItemType)
{
}

Q3ListBoxItem::~Q3ListBoxItem() = default;

int Q3ListBoxItem::rtti() const
{
    return 0;
}

Q3ListBox *Q3ListBoxItem::listBox() const
{
    // Null for an item in no list, and also for one that sits in a plain QListWidget.
    return qobject_cast<Q3ListBox *>(listWidget());
}

// --- Q3ListBox

Q3ListBox::Q3ListBox(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QListWidget(parent), d(new Q3ListBoxPrivate)
{
    // Queued connections need the pointer type registered under the name used in the signal
    // signatures.
    qRegisterMetaType<Q3ListBoxItem *>("Q3ListBoxItem*");
    if (f)
        setWindowFlags(f);
    if (name)
        setObjectName(QString::fromLatin1(name));
    // The qualified call bypasses this class's own setSelectionMode(); the value matches the
    // Single that the private object starts with.
    QAbstractItemView::setSelectionMode(SingleSelection);
    // Without tracking, Qt reports moves only while a button is down, and itemEntered and
    // viewportEntered would stay silent on a plain hover.
    setMouseTracking(true);
    applyLayout();

    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        Q3ListBoxItem *cur = item(row);
        // The text is copied before the run, so a receiver of highlighted(int) that edits the item
        // does not change what highlighted(QString) reports. With no current item, only
        // currentChanged(nullptr) goes out.
        const QString t = cur ? cur->text() : QString();
        emitItemRun(cur, {
            [&] { if (cur) emit highlighted(row); },
            [&] { if (cur) emit highlighted(t); },
            [&] { emit currentChanged(cur); },
        });
    });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // A receiver of selectionChanged() may delete the list box, and d must not be read after
        // that.
        QPointer<Q3ListBox> self(this);
        emit selectionChanged();
        if (self && d->selectionMode == Single)
            if (Q3ListBoxItem *s = selectedItem())
                emit selectionChanged(s);
    });
    connect(this, &QListWidget::itemEntered, this, [this](QListWidgetItem *i) {
        emit onItem(Q3ListBoxItem::fromItem(i));
    });
    connect(this, &QAbstractItemView::viewportEntered, this, &Q3ListBox::onViewport);
}

Q3ListBox::~Q3ListBox()
{
    delete d;
}

void Q3ListBox::insertItem(const QString &text, int index)
{
    insertItem(new Q3ListBoxItem(nullptr, text), index);
}

void Q3ListBox::insertItem(Q3ListBoxItem *item, int index)
{
    // An item that already sits in a list stays where it is, since an item belongs to one list at
    // a time.
    if (!item || item->listWidget())
        return;
    // An index outside 0..count() appends: with 3 items, both -1 and 7 become 3.
    QListWidget::insertItem(index < 0 || index > count() ? count() : index, item);
}

void Q3ListBox::removeItem(int index)
{
    // QListWidgetItem's destructor takes the item out of its list, so deleting it is enough. A bad
    // index gives null, and deleting null does nothing.
    delete item(index);
}

QString Q3ListBox::text(int index) const
{
    Q3ListBoxItem *i = item(index);
    return i ? i->text() : QString();
}

Q3ListBoxItem *Q3ListBox::item(int index) const
{
    return Q3ListBoxItem::fromItem(QListWidget::item(index));
}

int Q3ListBox::index(const Q3ListBoxItem *item) const
{
    return item && item->listWidget() == this ? row(item) : -1;
}

int Q3ListBox::currentItem() const
{
    return currentRow();
}

void Q3ListBox::setCurrentItem(int index)
{
    // Because of this check, -1 does not clear the current item. The overload taking an item
    // relies on it, as a null or foreign item arrives here as -1.
    if (index >= 0 && index < count())
        setCurrentRow(index);
}

void Q3ListBox::setCurrentItem(Q3ListBoxItem *item)
{
    setCurrentItem(index(item));
}

QString Q3ListBox::currentText() const
{
    return text(currentRow());
}

Q3ListBoxItem *Q3ListBox::findItem(const QString &text, ComparisonFlags compare) const
{
    // Steps by index; for the last item it asks for item(count()), which is null.
    auto next = [this](Q3ListBoxItem *i) { return item(index(i) + 1); };
    return Q3::findBest(item(currentRow()), item(0), next,
                        [](Q3ListBoxItem *i) { return i->text(); }, text, compare);
}

Q3ListBoxItem *Q3ListBox::selectedItem() const
{
    if (d->selectionMode != Single)
        return nullptr;
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : Q3ListBoxItem::fromItem(items.first());
}

bool Q3ListBox::isSelected(int index) const
{
    Q3ListBoxItem *i = item(index);
    return i && i->isSelected();
}

bool Q3ListBox::isSelected(const Q3ListBoxItem *item) const
{
    return isSelected(index(item));
}

void Q3ListBox::setSelected(int index, bool select)
{
    if (index < 0 || index >= count() || d->selectionMode == NoSelection)
        return;
    // In Single mode ClearAndSelect drops the previous selection in the same step; the other modes
    // add to it. Going through the selection model leaves the current item where it is.
    QItemSelectionModel::SelectionFlags how = !select ? QItemSelectionModel::Deselect
            : d->selectionMode == Single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
    selectionModel()->select(model()->index(index, 0), how);
}

void Q3ListBox::setSelected(Q3ListBoxItem *item, bool select)
{
    setSelected(index(item), select);
}

Q3ListBox::SelectionMode Q3ListBox::selectionMode() const
{
    return d->selectionMode;
}

void Q3ListBox::setSelectionMode(SelectionMode mode)
{
    // The stored mode changes only when the helper reports success, so after a refusal
    // selectionMode() still gives the old one.
    if (Q3::setSelectionMode(this, mode))
        d->selectionMode = mode;
}

Q3ListBox::LayoutMode Q3ListBox::columnMode() const
{
    return d->rowModeWins ? Variable : d->columnMode;
}

void Q3ListBox::setColumnMode(LayoutMode mode)
{
    // Variable hands the lead to the rows without touching columnMode. A value outside the enum
    // changes neither field, and the same layout is applied again.
    if (mode == Variable) {
        d->rowModeWins = true;
    } else if (mode == FixedNumber || mode == FitToWidth) {
        d->columnMode = mode;
        d->rowModeWins = false;
    }
    applyLayout();
}

Q3ListBox::LayoutMode Q3ListBox::rowMode() const
{
    return d->rowModeWins ? d->rowMode : Variable;
}

void Q3ListBox::setRowMode(LayoutMode mode)
{
    if (mode == Variable) {
        d->rowModeWins = false;
    } else if (mode == FixedNumber || mode == FitToHeight) {
        d->rowMode = mode;
        d->rowModeWins = true;
    }
    applyLayout();
}

void Q3ListBox::applyLayout()
{
    const LayoutMode mode = d->rowModeWins ? d->rowMode : d->columnMode;
    const bool fits = mode == FitToWidth;   // FitToHeight has the same value
    // Columns lead: one column, or rows filled left to right that wrap.
    // Rows lead: one row, or columns filled top to bottom that wrap.
    const bool leftToRight = d->rowModeWins ? !fits : fits;
    setFlow(leftToRight ? LeftToRight : TopToBottom);
    setWrapping(fits);
    // Adjust lays a wrapped box out again when it is resized, so the number of items per line
    // follows the new size.
    setResizeMode(fits ? Adjust : Fixed);
}

int Q3ListBox::numColumns() const
{
    const int n = count();
    if (!n)
        return 0;
    if (!isWrapping())
        return flow() == TopToBottom ? 1 : n;
    // Count the items of the first row or column of the wrapped layout.
    const QRect first = visualItemRect(QListWidget::item(0));
    // Counts the items that share the first item's line, itself included, so it is at least 1 and
    // can be divided by. When filled top to bottom it is the number of rows, and the columns are n
    // / lead rounded up: 10 items at 4 per column give (10 + 3) / 4 = 3.
    int lead = 1;
    while (lead < n) {
        const QRect r = visualItemRect(QListWidget::item(lead));
        if (flow() == LeftToRight ? r.top() != first.top() : r.left() != first.left())
            break;
        ++lead;
    }
    return flow() == LeftToRight ? lead : (n + lead - 1) / lead;
}

int Q3ListBox::numRows() const
{
    const int n = count();
    const int cols = numColumns();
    return cols ? (n + cols - 1) / cols : 0;
}

// Items follow one another along the lines of the layout (one line, or
// rows or columns that wrap), so the items in the viewport are one run of
// indices: found by halving rather than by walking every item, and without
// QListView::indexAt, which reads past its tables when the viewport is far
// larger than Qt's sizes allow.
bool Q3ListBox::linesRunDown() const
{
    // True when a higher index lies further down: a single column, or wrapped rows stacked
    // downwards. False for a single row and for wrapped columns, where it lies further right.
    return (flow() == LeftToRight) == isWrapping();
}

// The first index from which on every shown item lies past `edge` along the
// lines' axis: its far edge when `farEdge`, else its near edge. A hidden item
// has no place and counts as the next shown one.
int Q3ListBox::firstItemPast(int edge, bool farEdge) const
{
    const bool down = linesRunDown();
    const auto past = [&](int i) {
        // A hidden item borrows the answer of the next shown one, which keeps the answers in the
        // order false...false, true...true that halving needs. The result can therefore be a
        // hidden item just before the first shown one past the edge, and callers must skip it.
        while (i < count() && QListWidget::item(i)->isHidden())
            ++i;
        if (i >= count())
            return true;
        const QRect r = visualItemRect(QListWidget::item(i));
        const int at = farEdge ? (down ? r.bottom() : r.right()) : (down ? r.top() : r.left());
        return at > edge;
    };
    // The answer stays within low..high, and count() means that no item lies past the edge. With
    // tops at 0, 20, 40, 60 and a near edge of 30: mid 2 is past, so high = 2; mid 1 is not, so
    // low = 2, the result.
    int low = 0, high = count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (past(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

int Q3ListBox::numItemsVisible() const
{
    const QRect vp = viewport()->rect();
    const bool down = linesRunDown();
    const int end = firstItemPast(down ? vp.bottom() : vp.right(), false);
    int visible = 0;
    // Starts at the first item whose far edge reaches the viewport. With 20-pixel rows scrolled by
    // 10 in a 100-pixel viewport, row 0 spans -10..9 and starts the run, row 6 begins at 110 and
    // ends it, giving 6 rows. The intersects() test drops items that lie outside across the lines.
    for (int i = firstItemPast((down ? vp.top() : vp.left()) - 1, true); i < end; ++i) {
        QListWidgetItem *it = QListWidget::item(i);
        if (!it->isHidden() && visualItemRect(it).intersects(vp))
            ++visible;
    }
    return visible;
}

// The item under the viewport's point (1, 1), or 0 where there is none.
int Q3ListBox::topItem() const
{
    const QPoint corner(1, 1);
    // Skips the items that end before the corner. Items in a wrapped line share their place along
    // the axis, so the loop tries each one until a line begins beyond the corner.
    const int first = firstItemPast(linesRunDown() ? corner.y() - 1 : corner.x() - 1, true);
    for (int i = first; i < count(); ++i) {
        QListWidgetItem *it = QListWidget::item(i);
        const QRect r = visualItemRect(it);
        if (!it->isHidden() && (linesRunDown() ? r.top() : r.left()) > (linesRunDown() ? corner.y() : corner.x()))
            break;
        if (!it->isHidden() && r.contains(corner))
            return i;
    }
    return 0;
}

void Q3ListBox::setTopItem(int index)
{
    if (QListWidgetItem *i = QListWidget::item(index))
        scrollToItem(i, PositionAtTop);
}

bool Q3ListBox::variableHeight() const
{
    return true;
}

bool Q3ListBox::variableWidth() const
{
    return false;
}

void Q3ListBox::ensureCurrentVisible()
{
    if (QListWidgetItem *i = QListWidget::currentItem())
        scrollToItem(i);
}

void Q3ListBox::selectAll(bool select)
{
    // In Single mode only the current item is affected; with NoSelection, or no current item,
    // setSelected() does nothing.
    if (d->selectionMode == Multi || d->selectionMode == Extended) {
        if (select)
            QListWidget::selectAll();
        else
            clearSelection();
    } else {
        setSelected(currentRow(), select);
    }
}

void Q3ListBox::invertSelection()
{
    // An empty box must stop here, as there would be no first and last index to build the range
    // from.
    if ((d->selectionMode != Multi && d->selectionMode != Extended) || !count())
        return;
    const QItemSelection all(model()->index(0, 0), model()->index(count() - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void Q3ListBox::sort(bool ascending)
{
    sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// --- mouse and keys

Q3ListBoxItem *Q3ListBox::itemAtPos(const QPoint &viewportPos) const
{
    return Q3ListBoxItem::fromItem(itemAt(viewportPos));
}

void Q3ListBox::emitItemRun(Q3ListBoxItem *item, std::initializer_list<std::function<void()>> steps)
{
    QPointer<Q3ListBox> self(this);
    // The persistent index tells whether the item is still in the list without touching the
    // pointer, which may dangle after a receiver ran. A null item has nothing to lose, so its run
    // depends on the box alone.
    const QPersistentModelIndex pidx = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    Q3::emitWhile([&] { return self && (!item || pidx.isValid()); }, steps);
}

void Q3ListBox::emitSelected(Q3ListBoxItem *item)
{
    if (!item)
        return;
    // Row and text are taken before the first signal, so both describe the item as it was when
    // chosen.
    const int row = index(item);
    const QString t = item->text();
    emitItemRun(item, {
        [&] { emit selected(row); },
        [&] { emit selected(t); },
    });
}

void Q3ListBox::mousePressEvent(QMouseEvent *e)
{
    QPointer<Q3ListBox> self(this);
    Q3ListBoxItem *item = itemAtPos(e->pos());
    // Everything needed later is taken before the base call, which changes the current item and
    // selection and so runs receivers that may delete the item or the box.
    const QPersistentModelIndex pidx = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    d->pressedIndex = pidx;
    const QPoint global = e->globalPos();
    const int button = e->button();
    QListWidget::mousePressEvent(e);
    if (!self || (item && !pidx.isValid()))
        return;
    emitItemRun(item, {
        [&] { emit pressed(item); },
        [&] { emit pressed(item, global); },
        [&] { emit mouseButtonPressed(button, item, global); },
        [&] { if (button == Qt::RightButton) emit rightButtonPressed(item, global); },
    });
}

void Q3ListBox::mouseReleaseEvent(QMouseEvent *e)
{
    QPointer<Q3ListBox> self(this);
    Q3ListBoxItem *item = itemAtPos(e->pos());
    // Pressing row 2 and releasing on row 4 still emits the clicked signals, but with a null item.
    // The same happens when the pressed row has been removed meanwhile.
    if (item && QModelIndex(d->pressedIndex) != indexFromItem(item))
        item = nullptr;
    d->pressedIndex = QPersistentModelIndex();
    const QPersistentModelIndex pidx = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    const QPoint global = e->globalPos();
    const int button = e->button();
    QListWidget::mouseReleaseEvent(e);
    if (!self || (item && !pidx.isValid()))
        return;
    emitItemRun(item, {
        [&] { emit clicked(item); },
        [&] { emit clicked(item, global); },
        [&] { emit mouseButtonClicked(button, item, global); },
        [&] { if (button == Qt::RightButton) emit rightButtonClicked(item, global); },
    });
}

void Q3ListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QPointer<Q3ListBox> self(this);
    Q3ListBoxItem *item = itemAtPos(e->pos());
    const QPersistentModelIndex pidx = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    QListWidget::mouseDoubleClickEvent(e);
    if (!self || (item && !pidx.isValid()))
        return;
    // emitSelected() starts a run of its own inside this one. On empty space
    // doubleClicked(nullptr) goes out and emitSelected() ignores the null.
    emitItemRun(item, {
        [&] { emit doubleClicked(item); },
        [&] { emitSelected(item); },
    });
}

void Q3ListBox::contextMenuEvent(QContextMenuEvent *e)
{
    Q3ListBoxItem *item = nullptr;
    QPoint global = e->globalPos();
    // A menu key has no useful mouse position, so the menu is placed at the centre of the current
    // item, if there is one.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        item = this->item(currentRow());
        if (item)
            global = viewport()->mapToGlobal(visualItemRect(item).center());
    } else {
        item = itemAtPos(e->pos());
    }
    e->accept();
    emit contextMenuRequested(item, global);
}

void Q3ListBox::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QPointer<Q3ListBox> self(this);
        Q3ListBoxItem *cur = item(currentRow());
        // With no current item only returnPressed(nullptr) is emitted. If a receiver of selected()
        // deletes the item, returnPressed() is dropped, but the key still reaches QListWidget as
        // long as the box lives.
        emitItemRun(cur, {
            [&] { emitSelected(cur); },
            [&] { emit returnPressed(cur); },
        });
        if (!self)
            return;
    }
    QListWidget::keyPressEvent(e);
}
