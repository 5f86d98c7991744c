/*
 * Presents a Q3ListBox to scripts, which name items by index instead of by pointer. Signals that
 * carry an item pass through small relay methods that look up the item's index and emit the
 * wrapper's signal with it, while signals carrying a number, a text or nothing are forwarded more
 * directly. Properties and slots fetch the list box on each call and fall back to a neutral value
 * without one. Selection and layout modes travel as ints and are checked before they reach the
 * widget. An index is only a position, so inserting, removing or sorting can make one that a
 * script has stored point to another item.
 */
#include "vjlistbox.h"

#include "q3listbox.h"

VyListBox::VyListBox(VyWidget* parent) : VyScrollView(new Q3ListBox(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ListBox"));
    // The base class already holds the new list box at this point, so listBox() can find it.
    // Signals are connected before the constructor ends, and no item can be added unnoticed.
    connectListBox(listBox());
}

VyListBox::~VyListBox() = default;

// Connects each signal of the given box once. A second call with the same box would connect
// everything again and deliver each signal twice to scripts.
void VyListBox::connectListBox(Q3ListBox* box)
{
    if (!box)
        return;
    // Several signals share a name and differ only in their parameters, so the overload has to be
    // named on both sides; a bare member pointer would be ambiguous and would not compile.
    connect(box, qOverload<int>(&Q3ListBox::highlighted), this, qOverload<int>(&VyListBox::highlighted));
    // One signal of the box becomes two of the wrapper: the overloaded selected() and then
    // itemSelected(), whose name alone tells which form is meant. Passing this as the context ends
    // the connection when the wrapper is destroyed.
    connect(box, qOverload<int>(&Q3ListBox::selected), this, [this](int index) {
        emit selected(index);
        emit itemSelected(index);
    });
    // The text forms work the same way: scripts get the overloaded signal first and the one with
    // the distinct name directly after it, both with the same text.
    connect(box, qOverload<const QString&>(&Q3ListBox::highlighted), this, [this](const QString& text) {
        emit highlighted(text);
        emit textHighlighted(text);
    });
    connect(box, qOverload<const QString&>(&Q3ListBox::selected), this, [this](const QString& text) {
        emit selected(text);
        emit textSelected(text);
    });
    // This form has no argument and is connected signal to signal. The form carrying an item needs
    // an index and goes through updateSelection() instead.
    connect(box, qOverload<>(&Q3ListBox::selectionChanged), this, qOverload<>(&VyListBox::selectionChanged));
    connect(box, &Q3ListBox::onViewport, this, &VyListBox::onViewport);

    using Item = Q3ListBoxItem*;
    using ItemAt = void (Q3ListBox::*)(Q3ListBoxItem*, const QPoint&);
    using ButtonItemAt = void (Q3ListBox::*)(int, Q3ListBoxItem*, const QPoint&);
    // From here on the signals carry an item pointer and cannot be joined straight to the
    // wrapper's signals, which carry an index. The ItemAt and ButtonItemAt casts do the work of
    // qOverload, selecting the form with a position or with a button and a position.
    connect(box, qOverload<Item>(&Q3ListBox::selectionChanged), this, &VyListBox::updateSelection);
    connect(box, &Q3ListBox::currentChanged, this, &VyListBox::updateCurrent);
    connect(box, qOverload<Item>(&Q3ListBox::clicked), this, qOverload<Item>(&VyListBox::emitClicked));
    connect(box, ItemAt(&Q3ListBox::clicked), this, qOverload<Item, const QPoint&>(&VyListBox::emitClicked));
    connect(box, qOverload<Item>(&Q3ListBox::pressed), this, qOverload<Item>(&VyListBox::emitPressed));
    connect(box, ItemAt(&Q3ListBox::pressed), this, qOverload<Item, const QPoint&>(&VyListBox::emitPressed));
    connect(box, &Q3ListBox::doubleClicked, this, &VyListBox::emitDoubleClicked);
    connect(box, &Q3ListBox::returnPressed, this, &VyListBox::emitReturnPressed);
    connect(box, ItemAt(&Q3ListBox::rightButtonClicked), this, &VyListBox::emitRightButtonClicked);
    connect(box, ItemAt(&Q3ListBox::rightButtonPressed), this, &VyListBox::emitRightButtonPressed);
    connect(box, ButtonItemAt(&Q3ListBox::mouseButtonPressed), this, &VyListBox::emitMouseButtonPressed);
    connect(box, ButtonItemAt(&Q3ListBox::mouseButtonClicked), this, &VyListBox::emitMouseButtonClicked);
    connect(box, ItemAt(&Q3ListBox::contextMenuRequested), this, &VyListBox::emitContextMenuRequested);
    connect(box, &Q3ListBox::onItem, this, &VyListBox::emitOnItem);
}

// Null when the base holds no widget or one that is not a Q3ListBox; the guards in the other
// methods rely on that.
Q3ListBox* VyListBox::listBox() const { return qobject_cast<Q3ListBox*>(widget()); }

// Shared by the relays below. The index is looked up at the moment of the signal, so it is the
// item's position at that time, and it is -1 when there is no list box.
int VyListBox::indexOf(Q3ListBoxItem* item) const
{
    VY_GUARD_OR(listBoxWidget, listBox(), -1);
    return listBoxWidget->index(item);
}

// --- relays: the item becomes its index

void VyListBox::updateSelection(Q3ListBoxItem* item) { emit selectionChanged(indexOf(item)); }
void VyListBox::updateCurrent(Q3ListBoxItem* item) { emit currentChanged(indexOf(item)); }
void VyListBox::emitClicked(Q3ListBoxItem* item) { emit clicked(indexOf(item)); }
// Only the item is translated; the point is handed on exactly as the list box reported it.
void VyListBox::emitClicked(Q3ListBoxItem* item, const QPoint& pnt) { emit clicked(indexOf(item), pnt); }
void VyListBox::emitPressed(Q3ListBoxItem* item) { emit pressed(indexOf(item)); }
void VyListBox::emitPressed(Q3ListBoxItem* item, const QPoint& pnt) { emit pressed(indexOf(item), pnt); }
void VyListBox::emitDoubleClicked(Q3ListBoxItem* item) { emit doubleClicked(indexOf(item)); }
void VyListBox::emitReturnPressed(Q3ListBoxItem* item) { emit returnPressed(indexOf(item)); }
void VyListBox::emitRightButtonClicked(Q3ListBoxItem* item, const QPoint& point)
{
    emit rightButtonClicked(indexOf(item), point);
}
void VyListBox::emitRightButtonPressed(Q3ListBoxItem* item, const QPoint& point)
{
    emit rightButtonPressed(indexOf(item), point);
}
void VyListBox::emitMouseButtonPressed(int button, Q3ListBoxItem* item, const QPoint& pos)
{
    // The argument order follows the list box's signal: button first, then the index in place of
    // the item, then the position.
    emit mouseButtonPressed(button, indexOf(item), pos);
}
void VyListBox::emitMouseButtonClicked(int button, Q3ListBoxItem* item, const QPoint& pos)
{
    emit mouseButtonClicked(button, indexOf(item), pos);
}
void VyListBox::emitContextMenuRequested(Q3ListBoxItem* item, const QPoint& pos)
{
    emit contextMenuRequested(indexOf(item), pos);
}
void VyListBox::emitOnItem(Q3ListBoxItem* item) { emit onItem(indexOf(item)); }

// --- properties

int VyListBox::count() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return listBoxWidget->count(); }
// Without a list box the methods that answer an index give -1, since 0 would name the first item;
// the counts give 0 instead.
int VyListBox::currentItem() const { VY_GUARD_OR(listBoxWidget, listBox(), -1); return listBoxWidget->currentItem(); }
void VyListBox::setCurrentItem(int index) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->setCurrentItem(index); }
QString VyListBox::currentText() const { VY_GUARD_OR(listBoxWidget, listBox(), QString()); return listBoxWidget->currentText(); }

// The first item whose text begins with text, in any letter case; nothing
// changes when none does.
void VyListBox::setCurrentText(const QString& text)
{
    VY_GUARD_OR(listBoxWidget, listBox(), );
    listBoxWidget->setCurrentItem(listBoxWidget->findItem(text, Q3::BeginsWith));
}

int VyListBox::numColumns() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return listBoxWidget->numColumns(); }
int VyListBox::numItemsVisible() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return listBoxWidget->numItemsVisible(); }
int VyListBox::numRows() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return listBoxWidget->numRows(); }
int VyListBox::topItem() const { VY_GUARD_OR(listBoxWidget, listBox(), -1); return listBoxWidget->topItem(); }
void VyListBox::setTopItem(int index) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->setTopItem(index); }
// The list box answers with an item, which index() turns into its position, so the result can be
// handed back to setSelectedItem() or text().
int VyListBox::selectedItem() const { VY_GUARD_OR(listBoxWidget, listBox(), -1); return listBoxWidget->index(listBoxWidget->selectedItem()); }
// Can only select, as the flag is fixed to true; to deselect an item, scripts use setSelected()
// with false or clearSelection().
void VyListBox::setSelectedItem(int index) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->setSelected(index, true); }

int VyListBox::selectionMode() const
{
    VY_GUARD_OR(listBoxWidget, listBox(), Single);
    const int mode = listBoxWidget->selectionMode();
    // A mode outside the range from Single to NoSelection reads as Single, so scripts get only
    // numbers that setSelectionMode() accepts.
    return mode >= Single && mode <= NoSelection ? mode : Single;
}

void VyListBox::setSelectionMode(int mode)
{
    VY_GUARD_OR(listBoxWidget, listBox(), );
    // The range test protects the cast, which would turn any int into a mode. It relies on the
    // wrapper's numbers being the same as those of Q3ListBox.
    if (mode >= Single && mode <= NoSelection)
        listBoxWidget->setSelectionMode(Q3ListBox::SelectionMode(mode));
}

bool VyListBox::variableHeight() const { VY_GUARD_OR(listBoxWidget, listBox(), false); return listBoxWidget->variableHeight(); }
bool VyListBox::variableWidth() const { VY_GUARD_OR(listBoxWidget, listBox(), false); return listBoxWidget->variableWidth(); }

namespace {
// Layout modes as scripts number them: FixedNumber 0, FitToWidth or
// FitToHeight 1, anything else Variable 2.
int layoutNumber(Q3ListBox::LayoutMode mode)
{
    return mode == Q3ListBox::FixedNumber ? 0 : mode == Q3ListBox::FitToWidth ? 1 : 2;
}

// The reverse of layoutNumber(): 0, 1 and 2 come back as the same numbers when read again. For -1
// or 3 it returns false and does not write to mode, so a caller may use the variable only after a
// true result.
bool toLayoutMode(int value, Q3ListBox::LayoutMode& mode)
{
    static const Q3ListBox::LayoutMode modes[] = {Q3ListBox::FixedNumber, Q3ListBox::FitToWidth, Q3ListBox::Variable};
    if (value < 0 || value > 2)
        return false;
    mode = modes[value];
    return true;
}
} // namespace

// The fallback 0 is the number of FixedNumber. Rows and columns share the same numbering, so both
// getters use one conversion.
int VyListBox::columnMode() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return layoutNumber(listBoxWidget->columnMode()); }
int VyListBox::rowMode() const { VY_GUARD_OR(listBoxWidget, listBox(), 0); return layoutNumber(listBoxWidget->rowMode()); }

void VyListBox::setColumnMode(int mode)
{
    VY_GUARD_OR(listBoxWidget, listBox(), );
    // Left without a value on purpose of the check below: toLayoutMode() fills it before it
    // returns true, and after false it is not read.
    Q3ListBox::LayoutMode m;
    if (toLayoutMode(mode, m))
        listBoxWidget->setColumnMode(m);
}

void VyListBox::setRowMode(int mode)
{
    VY_GUARD_OR(listBoxWidget, listBox(), );
    Q3ListBox::LayoutMode m;
    // A rejected number leaves the row mode as it was, and the script gets no sign of it.
    if (toLayoutMode(mode, m))
        listBoxWidget->setRowMode(m);
}

// --- slots

void VyListBox::clear() { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->clear(); }
// Position -1 makes Q3ListBox append the text after the last item, so the indexes of the items
// already there do not change.
void VyListBox::insertItem(const QString& text) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->insertItem(text, -1); }
// Items behind the removed one move up by one. To remove several by index, go from the highest
// down: removing 1 and then 3 would take the item that was at 4.
void VyListBox::removeItem(int index) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->removeItem(index); }
QString VyListBox::text(int index) const { VY_GUARD_OR(listBoxWidget, listBox(), QString()); return listBoxWidget->text(index); }
bool VyListBox::isSelected(int index) const { VY_GUARD_OR(listBoxWidget, listBox(), false); return listBoxWidget->isSelected(index); }
// Sets the state of one item in either direction; how this affects other selected items is up to
// the list box and its selection mode.
void VyListBox::setSelected(int index, bool yesNo) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->setSelected(index, yesNo); }
void VyListBox::ensureCurrentVisible() { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->ensureCurrentVisible(); }
void VyListBox::clearSelection() { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->clearSelection(); }
void VyListBox::selectAll(bool yesNo) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->selectAll(yesNo); }
void VyListBox::invertSelection() { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->invertSelection(); }
// Reorders the items themselves, so an index read before the call should be fetched again
// afterwards.
void VyListBox::sort(bool ascending) { VY_GUARD_OR(listBoxWidget, listBox(), ); listBoxWidget->sort(ascending); }
