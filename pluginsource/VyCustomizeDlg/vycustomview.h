#ifndef VYCUSTOMVIEW_H
#define VYCUSTOMVIEW_H

#include "q3listview.h"
#include "vycustomactionitem.h"

#include <functional>
#include <memory>

class VyUIDraggableItem;

// The list views of the customize pages: Q3ListView with drag and drop of
// customization rows.
//
// The view takes the four drag-and-drop events in event() (they arrive in
// the view's coordinates) and hands moves to handleDragMove() and drops to
// dropEvent(). Where a drag over the menus or toolbars view would land is
// published as the int property "dropPosition": 0 none, 1 above the current
// row, 2 below it; the rows' paintFocus() draws the drop line from it. Only
// a drop resets it.
//
// While a drag runs in or over the view ("dragging"), the view's own mouse
// moves do not start another drag.
//
// A dropped row address is a number from outside: a drop uses it only when
// it names a row of this view at the time of the drop.
class VyCustomizeUIView : public Q3ListView
{
    Q_OBJECT
    Q_PROPERTY(int dropPosition READ dropPosition)
public:
    enum DropPosition { NoDrop = 0, DropAbove = 1, DropBelow = 2 };

    explicit VyCustomizeUIView(QWidget* parent);
    ~VyCustomizeUIView() override;

    int dropPosition() const;
    bool isDragging() const;

    // Toolbars, activities and submenus (within their menu) are found in the
    // host by name, so two rows of one kind may not share one: base, else
    // "base 2", "base 3", ..., the first that no other row of row's kind
    // beside it has. Rows of other kinds keep base.
    static QString freeName(const Q3ListViewItem* row, const QString& base);
    // base, else "base 2", "base 3", ...: the first name that taken refuses.
    static QString firstFreeName(const QString& base, const std::function<bool(const QString&)>& taken);
    // Why row may not be called text (a message for the user), or empty when
    // it may. A rename to such a name is undone with that message.
    static QString nameRefusal(const Q3ListViewItem* row, const QString& text);

protected:
    // Notes the row and text a rename starts from, so a refused name can be
    // put back.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    bool event(QEvent* e) override;
    void startDrag() override;
    Q3DragObject* dragObject() override;

    virtual void handleDragMove(QDragMoveEvent* e) = 0;
    void dropEvent(QDropEvent* e) override = 0;

    // Whether the drag enter is accepted (the actions view leaves it alone).
    virtual bool acceptsDragEnter() const { return true; }

    void setDropPosition(int position);
    void setDragging(bool dragging);
    // Mouse moves reach Q3ListView only while no drag runs, so a drag in
    // progress does not start another.
    void contentsMouseMoveEvent(QMouseEvent* e) override;

    // The row under a drag or drop position (view coordinates) and whether
    // that position is in the row's upper half.
    Q3ListViewItem* rowAt(const QPoint& viewPos) const;
    bool inUpperHalf(const Q3ListViewItem* row, const QPoint& viewPos) const;
    // candidate when it is a row of this view, else null. Never touches
    // candidate itself, so a stale or foreign address is safe to pass.
    Q3ListViewItem* ownRow(const Q3ListViewItem* candidate) const;

    // What the menus and toolbars views share.
    static bool providesEntryDrop(const QMimeData* mime);
    void handleEntryDragMove(QDragMoveEvent* e);
    struct DroppedRow
    {
        VyUIDraggableItem* row = nullptr;
        bool isNew = false;
    };
    using EntryFactory = VyUIDraggableItem* (*)(const QString& name, Q3ListViewItem* parent);
    // The dragged row of a drop onto target: the row the payload names, when
    // it is a draggable row of this view, or a new entry under target made
    // by makeAction (code 0) or makeCustom (code 1). A payload that names no
    // row is warned about as a fault of `where` (the view's drop handler),
    // and the result's row is null.
    DroppedRow droppedRow(QDropEvent* e, Q3ListViewItem* target, EntryFactory makeAction,
                          EntryFactory makeCustom, const char* where) const;
    // row moved in as the first child of container, which opens.
    static void moveInAsFirst(Q3ListViewItem* row, Q3ListViewItem* container);
    // row moved before target, or after it when pos is in target's lower half.
    void placeBeside(VyUIDraggableItem* row, Q3ListViewItem* target, const QPoint& pos) const;

private:
    void checkRename(Q3ListViewItem* row, int column, const QString& text);

    struct Private;
    const std::unique_ptr<Private> d;
};

class VyActivitiesUIView : public VyCustomizeUIView
{
    Q_OBJECT
public:
    explicit VyActivitiesUIView(QWidget* parent);

protected:
    Q3DragObject* dragObject() override;
    void handleDragMove(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class VyMenusUIView : public VyCustomizeUIView
{
    Q_OBJECT
public:
    explicit VyMenusUIView(QWidget* parent);

    // The level of the menu a row stands for: its own and its ancestors'
    // submenu rows (a top menu's row is level 0, as in the host).
    static int submenuLevels(const Q3ListViewItem* row);

protected:
    Q3DragObject* dragObject() override;
    void handleDragMove(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class VyToolbarsUIView : public VyCustomizeUIView
{
    Q_OBJECT
public:
    explicit VyToolbarsUIView(QWidget* parent);

protected:
    Q3DragObject* dragObject() override;
    void handleDragMove(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// Actions are dragged from here into the menus and toolbars views; nothing
// drops here.
//
// The view keeps its action rows by shortcut (the rows tell it when their
// shortcut changes and when they go), so that a shortcut edit finds the
// rows holding a sequence without walking the list.
class VyActionsUIView : public VyCustomizeUIView, public VyAccelIndex
{
    Q_OBJECT
public:
    explicit VyActionsUIView(QWidget* parent);
    ~VyActionsUIView() override;

    // The action rows of this view whose shortcut is sequence, in pre-order.
    QList<VyUIActionBaseItem*> rowsWithAccel(const QKeySequence& sequence) const;
    void noteAccel(VyUIActionBaseItem* row, const QKeySequence& from, const QKeySequence& to) override;

protected:
    void contentsMouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    Q3DragObject* dragObject() override;
    void handleDragMove(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool acceptsDragEnter() const override { return false; }

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

#endif
