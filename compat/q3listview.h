#ifndef Q3LISTVIEW_H
#define Q3LISTVIEW_H

#include "q3global.h"
#include "q3header.h"
#include "q3scrollview.h"

#include <QMetaType>
#include <QTreeWidget>

class QMimeData;
class Q3DragObject;
class Q3ListView;
class Q3ListViewPrivate;
class Q3ListViewItemIterator;

// The lazy sort's state of one level of a list view's tree: the rows of the
// view's top level, or an item's children. The view keeps one for its top
// level and every item one for its children, inline: items are many, so no
// second allocation per row. A level is named by its owner, the item whose
// children it holds (the view's invisible root item for the top level).
class Q3ListViewLevel
{
private:
    friend class Q3ListViewItem;
    friend class Q3ListView;

    bool waits() const { return m_unsorted || m_below; }
    void reset() { *this = Q3ListViewLevel(); }
    // An insertion into this level; below: the new row brings rows of its own.
    void markInsert(bool below);
    void markSubtree(QTreeWidgetItem *owner);
    void sortOnEntry(QTreeWidgetItem *owner, const Q3ListView *view);
    void settle(QTreeWidgetItem *owner, const Q3ListView *view);
    void sortSubtree(QTreeWidgetItem *owner, int column, bool ascending, bool settles);
    // The level of owner's children; null for items of other types.
    static Q3ListViewLevel *of(QTreeWidgetItem *owner);

    // Rows appended at the end since the level was last sorted; they count
    // as standing first, newest first.
    int m_appended = 0;
    bool m_unsorted = false;   // this level's rows wait for a sort
    bool m_below = false;      // some level below this one waits
};

// Qt3-style list-view item on QTreeWidgetItem.
//
// What differs from a plain QTreeWidgetItem, and why:
//  - A new item becomes its parent's FIRST child (Qt 5 appends); made with
//    (parent, after) it goes right after `after` (first when `after` is null
//    or not a child of that parent).
//  - The open and visible states are kept in the item, not only in the view,
//    so they survive takeItem()/insertItem()/moveItem() and insertion into a
//    view later (Qt 5 forgets them when an item leaves its view).
//  - Drag and drop are off by default; the check-box flag is off.
//  - A removal or deletion moves every Q3ListViewItemIterator that stands on
//    the item or inside its subtree to the next item after that subtree.
//  - Deleting an item first takes it out of its tree while it is still whole,
//    so the view's signals during the removal never see a half-destroyed item.
//
// Bad input does nothing: null items, items that are not direct children
// (takeItem), items already in a tree (insertItem), and moves under the item
// itself, under one of its descendants or into another view (with a warning).
//
// All items of this layer carry the QTreeWidgetItem type ItemType; tree
// navigation skips QTreeWidgetItems of other types. Sibling navigation keeps
// a row hint, so walking a sibling list is linear, not quadratic.
//
// Sorting is lazy and per level, as in Qt3: in a sorting view an insertion
// marks only its parent's children as unsorted, and every level that waits
// is sorted (once) when the layer's navigation next enters any level with
// rows, when the view lays itself out, or in the next event-loop pass,
// whichever comes first. A change of an item's sort-column data in a sorted
// level moves that item at once to its place. The order is that of a stable
// sort of the level by compare(); the same rows in the same order as sorting
// the whole tree at those moments would give, ties in a new sort column
// included. As in Qt3, a new row anywhere sorts the whole view again, undoing
// orders that sortChildItems() gave to single levels.
class Q3ListViewItem : public QTreeWidgetItem
{
public:
    enum { ItemType = QTreeWidgetItem::UserType + 0x3300 };

    explicit Q3ListViewItem(Q3ListView *parent);
    explicit Q3ListViewItem(Q3ListViewItem *parent);
    Q3ListViewItem(Q3ListView *parent, Q3ListViewItem *after);
    Q3ListViewItem(Q3ListViewItem *parent, Q3ListViewItem *after);
    ~Q3ListViewItem() override;

    // 0 for this class, 1 for Q3CheckListItem; subclasses return their own.
    virtual int rtti() const;

    Q3ListViewItem *firstChild() const;
    Q3ListViewItem *nextSibling() const;
    Q3ListViewItem *parent() const;   // null at the top level
    Q3ListView *listView() const;
    // The rows drawn directly above and below, over open and visible items.
    Q3ListViewItem *itemAbove() const;
    Q3ListViewItem *itemBelow() const;
    int depth() const;
    using QTreeWidgetItem::childCount;

    virtual void insertItem(Q3ListViewItem *newChild);   // as first child
    virtual void takeItem(Q3ListViewItem *item);         // direct children only
    void removeItem(Q3ListViewItem *item) { takeItem(item); }
    // Places this item directly after `after`, under after's parent.
    void moveItem(Q3ListViewItem *after);

    virtual void setOpen(bool open);
    bool isOpen() const;
    virtual void setVisible(bool visible);
    bool isVisible() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    virtual void setSelectable(bool selectable);
    bool isSelectable() const;   // selectable and enabled
    virtual void setSelected(bool selected);
    bool isSelected() const;
    virtual void setExpandable(bool expandable);
    bool isExpandable() const;
    virtual void setDragEnabled(bool enabled);
    bool dragEnabled() const;
    virtual void setDropEnabled(bool enabled);
    bool dropEnabled() const;
    virtual void setMultiLinesEnabled(bool enabled);   // kept; Qt 5 always shows line breaks
    bool multiLinesEnabled() const;
    int height() const;

    virtual void setPixmap(int column, const QPixmap &pixmap);
    virtual QString key(int column, bool ascending) const;
    virtual int compare(Q3ListViewItem *other, int column, bool ascending) const;
    virtual void sortChildItems(int column, bool ascending);
    virtual void sort();

    // Renaming per column (columns 0 to 63).
    virtual void setRenameEnabled(int column, bool enabled);
    bool renameEnabled(int column) const;
    virtual void startRename(int column);

    void repaint() const;

    // Hooks for subclasses. acceptDrop() decides whether a drag over this row
    // may drop here (the default list-view drag handling asks it; false by
    // default). paintFocus() draws the focus frame of the current row (the
    // rectangle is in viewport coordinates; it is called while the view has
    // the focus and while a drag is over the view).
    virtual bool acceptDrop(const QMimeData *mime) const;
    virtual void paintFocus(QPainter *painter, const QPalette &palette, const QRect &rect);

    bool operator<(const QTreeWidgetItem &other) const override;
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

    // The Q3ListViewItem behind a QTreeWidgetItem, or null for other items.
    static Q3ListViewItem *fromItem(QTreeWidgetItem *item)
    {
        return item && item->type() == ItemType ? static_cast<Q3ListViewItem *>(item) : nullptr;
    }

protected:
    virtual void setHeight(int height);
    // Takes this item out of its parent or view (iterators move off first).
    void leaveTree();

private:
    friend class Q3ListView;
    friend class Q3ListViewItemIterator;
    friend class Q3CheckListItem;
    friend class Q3ListViewDelegate;
    friend class Q3ListViewLevel;

    void init();
    int indexInParent() const;
    Q3ListViewItem *siblingAt(int index) const;
    bool isDescendantOf(const Q3ListViewItem *ancestor) const;
    void placeAt(Q3ListViewItem *parent, Q3ListView *view, int index);
    void applyViewState();
    static bool canAdopt(const Q3ListViewItem *parent, const Q3ListViewItem *child, const char *where);
    QString sortKey(int column, bool ascending) const;
    static void sortLevel(QTreeWidgetItem *owner, int column, bool ascending, int appended,
                          const QVector<int> *ranks = nullptr);
    void sortChildrenIfNeeded() const;
    void sortLevelIfNeeded() const;
    void keepInOrder();

    // Items are many, so their state is kept inline: no second allocation per row.
    quint64 m_renameColumns = 0;
    int m_height = -1;
    mutable int m_rowHint = 0;
    bool m_open = false;
    bool m_visible = true;
    bool m_multiLines = false;
    mutable Q3ListViewLevel m_children;   // the lazy sort of this item's children
};

// Qt3-style check-list item.
//
// Types: RadioButton (exclusive among its RadioButton siblings), CheckBox,
// RadioButtonController (a plain row that groups radio buttons, no
// indicator), CheckBoxController (a check box whose state follows its
// check-box children). Tristate applies to CheckBox and CheckBoxController
// only; controllers are tristate from the start.
//
// State rules:
//  - setState(On/Off) on a controller sets every check box below it; when it
//    leaves the mixed state it first stores each child's state.
//    setState(NoChange) restores the stored states (On where none is stored).
//  - After any change, each controller above recomputes its state from its
//    checkable children: all On, all Off, or NoChange when mixed.
//  - A check box takes NoChange only when it is tristate.
//  - The user's toggle (click on the indicator, Space): a radio button turns
//    on; a check box goes Off -> NoChange (tristate only) -> On -> Off; a
//    controller goes On -> Off -> NoChange (tristate, with a stored mix) -> On.
// A check-state write through QTreeWidgetItem::setData (which is what the
// view's delegate does on a click) counts as the user's toggle; set states
// in code with setOn() or setState().
class Q3CheckListItem : public Q3ListViewItem
{
public:
    enum Type { RadioButton, CheckBox, RadioButtonController, CheckBoxController,
                Controller = RadioButtonController };
    enum ToggleState { Off, NoChange, On };

    Q3CheckListItem(Q3CheckListItem *parent, const QString &text, Type type = RadioButtonController);
    Q3CheckListItem(Q3ListViewItem *parent, const QString &text, Type type = RadioButtonController);
    Q3CheckListItem(Q3ListView *parent, const QString &text, Type type = RadioButtonController);
    ~Q3CheckListItem() override;

    int rtti() const override;   // 1
    Type type() const;
    bool isOn() const;
    virtual void setOn(bool on);
    bool isTristate() const;
    void setTristate(bool tristate);
    ToggleState state() const;
    void setState(ToggleState state);

    void setData(int column, int role, const QVariant &value) override;

protected:
    // The user's toggle; see the class comment.
    virtual void activate();

private:
    void init(const QString &text, Type type);
    void assign(ToggleState state);
    void setDescendants(ToggleState state);
    void restoreDescendants();
    bool storedMix() const;
    void updateControllers();
    Q3CheckListItem *controller() const;
    bool isCheckable() const { return m_type == CheckBox || m_type == CheckBoxController; }
    static Q3CheckListItem *checkItem(Q3ListViewItem *item);

    Type m_type = RadioButtonController;
    ToggleState m_state = Off;
    int m_stored = -1;
    bool m_tristate = false;
};

// Qt3-style pre-order iterator over a list view or from an item on.
//
// Safe against changes: deleting or taking out the current item (or an
// ancestor of it), or clearing the view, moves the iterator to the next item
// after the removed subtree (or ends it), never to freed memory. The walk
// covers every item, open or not, unless flags narrow it.
class Q3ListViewItemIterator
{
public:
    enum IteratorFlag {
        Visible = 0x00000001, Invisible = 0x00000002,
        Selected = 0x00000004, Unselected = 0x00000008,
        Selectable = 0x00000010, NotSelectable = 0x00000020,
        DragEnabled = 0x00000040, DragDisabled = 0x00000080,
        DropEnabled = 0x00000100, DropDisabled = 0x00000200,
        Expandable = 0x00000400, NotExpandable = 0x00000800,
        Checked = 0x00001000, NotChecked = 0x00002000
    };

    Q3ListViewItemIterator();
    explicit Q3ListViewItemIterator(Q3ListViewItem *item, int flags = 0);
    explicit Q3ListViewItemIterator(Q3ListView *view, int flags = 0);
    Q3ListViewItemIterator(const Q3ListViewItemIterator &other);
    Q3ListViewItemIterator &operator=(const Q3ListViewItemIterator &other);
    ~Q3ListViewItemIterator();

    Q3ListViewItemIterator &operator++();
    const Q3ListViewItemIterator operator++(int);
    Q3ListViewItem *operator*() const { return m_current; }
    Q3ListViewItem *current() const { return m_current; }

private:
    friend class Q3ListViewItem;
    friend class Q3ListView;
    static Q3ListViewItem *nextPreOrder(Q3ListViewItem *item);
    static Q3ListViewItem *nextAfterSubtree(Q3ListViewItem *item);
    static void itemLeaving(Q3ListViewItem *item);
    bool matches(Q3ListViewItem *item) const;
    void skipToMatch();
    void attach();

    Q3ListViewItem *m_current = nullptr;
    int m_flags = 0;
};

// Qt3-style list view on QTreeWidget.
//
// Qt3 behaviour kept: zero columns until addColumn(); sorting on by default
// (column 0 ascending, setSorting(-1) turns it off and keeps the order);
// Single selection of whole rows; root not decorated; renaming per column on
// a click on the selected row or by startRename(), ended by Enter (accept),
// Escape (cancel) or focus loss (defaultRenameAction(), Reject by default);
// signals with a null item (and column -1) on empty space.
//
// Coordinates. Qt3 had contents coordinates (viewport plus scroll offset).
// Here the contents mouse and drag hooks, itemAt() and itemRect() all use
// VIEWPORT coordinates, the coordinates of the Qt 5 viewport events as they
// arrive. Signal positions are global, as Qt3's were. The one exception is
// the drag events that reach event(): see below.
//
// Event routing. In Qt 5 the viewport receives the mouse and drag events.
// Mouse events go to contentsMouse*Event() (whose defaults do the Qt 5 item
// view handling, start Qt3-style drags and emit the Qt3 signals). The four
// drag-and-drop events are handed to the view's virtual event(), so a
// subclass can take them there, in the VIEW's coordinates, as if they had
// reached the view itself: map them with viewport()->mapFromParent(pos)
// before itemAt(). Q3ListView::event() (and eventFilter(viewport(), e), as
// Qt3's scroll view offered it; give it the event as event() got it) runs
// the default drag handling: drag auto-scroll, then contentsDrag*Event() /
// contentsDropEvent() in viewport coordinates. The default drag handling
// accepts a drag over a row whose item is drop-enabled and whose
// acceptDrop() agrees; the default drop does nothing.
//
// Qt hands a drag enter that the viewport leaves ignored on to the view
// itself: an event() override then sees that enter twice, the second time
// straight from Qt (also in view coordinates). Accept the enter to avoid it.
//
// Drags. A left-button move beyond the drag distance on a drag-enabled item
// calls startDrag(), which runs the object from dragObject() (null by
// default). The view never starts QAbstractItemView's own drags.
//
// Filling. The first insertion of an event-loop pass switches updates off
// and queues one call that switches them on again, so a fill of thousands of
// rows costs one relayout and one repaint, not one per row.
class Q3ListView : public QTreeWidget
{
    Q_OBJECT
public:
    enum SelectionMode { Single, Multi, Extended, NoSelection };
    enum ResizeMode { NoColumn, AllColumns, LastColumn };
    enum RenameAction { Accept, Reject };
    enum WidthMode { Manual, Maximum };
    typedef Q3::ComparisonFlags ComparisonFlags;

    explicit Q3ListView(QWidget *parent = nullptr, const char *name = nullptr,
                        Qt::WindowFlags f = Qt::WindowFlags());
    ~Q3ListView() override;

    // Columns. A width below 0 puts the column in Maximum mode (it follows
    // its content); a width of 0 or more makes it Manual.
    virtual int addColumn(const QString &label, int width = -1);
    virtual void removeColumn(int column);
    virtual void setColumnText(int column, const QString &label);
    QString columnText(int column) const;
    virtual void setColumnAlignment(int column, int alignment);
    int columnAlignment(int column) const;
    virtual void setColumnWidthMode(int column, WidthMode mode);
    // An explicit width also makes a Maximum column Manual: Qt 5 cannot
    // size a column to its content from a given width on, and would
    // otherwise ignore the width.
    virtual void setColumnWidth(int column, int width);
    WidthMode columnWidthMode(int column) const;
    int columns() const;
    Q3Header *header() const;

    // Items.
    int childCount() const;
    Q3ListViewItem *firstChild() const;
    Q3ListViewItem *lastItem() const;
    virtual void insertItem(Q3ListViewItem *item);   // as first top-level item
    virtual void takeItem(Q3ListViewItem *item);     // top-level items only
    Q3ListViewItem *currentItem() const;
    virtual void setCurrentItem(Q3ListViewItem *item);
    Q3ListViewItem *selectedItem() const;            // Single mode only, as in Qt3
    bool isSelected(const Q3ListViewItem *item) const;
    virtual void setSelected(Q3ListViewItem *item, bool selected);
    virtual void setSelectionAnchor(Q3ListViewItem *item);
    bool isOpen(const Q3ListViewItem *item) const;
    virtual void setOpen(Q3ListViewItem *item, bool open);
    virtual void ensureItemVisible(const Q3ListViewItem *item);
    Q3ListViewItem *findItem(const QString &text, int column,
                             ComparisonFlags compare = Q3::ExactMatch | Q3::CaseSensitive) const;
    Q3ListViewItem *itemAt(const QPoint &viewportPos) const;
    QRect itemRect(const Q3ListViewItem *item) const;   // invalid when not on screen
    void repaintItem(const Q3ListViewItem *item) const;

    // Modes.
    virtual void setSorting(int column, bool ascending = true);
    int sortColumn() const;   // -1 when unsorted
    virtual void setSortColumn(int column);
    Qt::SortOrder sortOrder() const;
    virtual void setSortOrder(Qt::SortOrder order);
    SelectionMode selectionMode() const;
    virtual void setSelectionMode(SelectionMode mode);
    ResizeMode resizeMode() const;
    virtual void setResizeMode(ResizeMode mode);
    RenameAction defaultRenameAction() const;
    virtual void setDefaultRenameAction(RenameAction action);
    bool isRenaming() const;
    int treeStepSize() const;
    virtual void setTreeStepSize(int size);
    int itemMargin() const;
    virtual void setItemMargin(int margin);
    bool showSortIndicator() const;
    virtual void setShowSortIndicator(bool show);
    bool showToolTips() const;
    virtual void setShowToolTips(bool show);
    bool allColumnsShowFocus() const;
    virtual void setAllColumnsShowFocus(bool enabled);
    int visibleWidth() const;
    int visibleHeight() const;
    bool dragAutoScroll() const;
    virtual void setDragAutoScroll(bool enabled);

public Q_SLOTS:
    virtual void clear();
    virtual void sort();

Q_SIGNALS:
    void selectionChanged();
    void selectionChanged(Q3ListViewItem *item);   // Single mode, a newly selected item
    void currentChanged(Q3ListViewItem *item);
    void clicked(Q3ListViewItem *item);
    void clicked(Q3ListViewItem *item, const QPoint &pos, int column);
    void pressed(Q3ListViewItem *item);
    void pressed(Q3ListViewItem *item, const QPoint &pos, int column);
    void doubleClicked(Q3ListViewItem *item, const QPoint &pos, int column);
    void returnPressed(Q3ListViewItem *item);
    void spacePressed(Q3ListViewItem *item);
    void rightButtonClicked(Q3ListViewItem *item, const QPoint &pos, int column);
    void rightButtonPressed(Q3ListViewItem *item, const QPoint &pos, int column);
    void mouseButtonPressed(int button, Q3ListViewItem *item, const QPoint &pos, int column);
    void mouseButtonClicked(int button, Q3ListViewItem *item, const QPoint &pos, int column);
    void contextMenuRequested(Q3ListViewItem *item, const QPoint &pos, int column);
    void expanded(Q3ListViewItem *item);
    void collapsed(Q3ListViewItem *item);
    void itemRenamed(Q3ListViewItem *item, int column, const QString &text);
    void itemRenamed(Q3ListViewItem *item, int column);

protected:
    virtual Q3DragObject *dragObject();
    virtual void startDrag();
    virtual void contentsMousePressEvent(QMouseEvent *e);
    virtual void contentsMouseReleaseEvent(QMouseEvent *e);
    virtual void contentsMouseMoveEvent(QMouseEvent *e);
    virtual void contentsMouseDoubleClickEvent(QMouseEvent *e);
    virtual void contentsDragEnterEvent(QDragEnterEvent *e);
    virtual void contentsDragMoveEvent(QDragMoveEvent *e);
    virtual void contentsDragLeaveEvent(QDragLeaveEvent *e);
    virtual void contentsDropEvent(QDropEvent *e);

    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Sorts the levels still waiting for a sort before the rows are laid out.
    void doItemsLayout() override;

private:
    friend class Q3ListViewItem;
    friend class Q3CheckListItem;
    friend class Q3ListViewDelegate;
    friend class Q3ListViewLevel;

    bool owns(const Q3ListViewItem *item) const;
    int columnAt(int x) const;
    void noteInsert();
    void handleViewportDrag(QEvent *e);
    void autoScrollStep();
    void pushHeaderHints();
    void keepSortColumn();
    void restoreHeaderLook();
    void emitItemRun(Q3ListViewItem *item, std::initializer_list<std::function<void()>> steps);
    bool sortsBy(int column) const;
    Q3ListViewLevel &levelOf(const Q3ListViewItem *parent) const;
    void markUnsorted(Q3ListViewItem *parent, bool below);
    void sortTopIfNeeded() const;
    void sortPending() const;
    void sortAll();
    bool renameAccepted(QAbstractItemDelegate::EndEditHint hint) const;

    Q3ListViewPrivate *d;
};

Q_DECLARE_METATYPE(Q3ListViewItem *)

#endif
