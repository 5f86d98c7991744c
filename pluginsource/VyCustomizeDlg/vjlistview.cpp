#include "vjlistview.h"

#include "vjheader.h"
#include "vjlistviewitem.h"

#include "q3listview.h"

#include <QPointer>

namespace {
// The list view's dynamic properties: the way back to its wrapper, and the
// depth of current-row notifications under way.
const char* const kWrapperProperty = "vyListViewWrapper";
const char* const kChangingCurrentProperty = "vyChangingCurrent";
} // namespace

// Members with an item argument do nothing when the list view is gone, for a
// null item, or for one whose row is gone.
#define VY_LISTVIEW_ITEM_OR(view, row, item, fallback) \
    VY_GUARD_OR(view, listView(), fallback); \
    VY_GUARD_OR(row, VyListViewItem::qtItemOf(item), fallback)

VyListView::VyListView(VyWidget* parent) : VyScrollView(new Q3ListView(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ListView"));
    Q3ListView* view = listView();
    if (!view)
        return;
    // Items keep no link to this wrapper; they find it through their view.
    view->setProperty(kWrapperProperty, QVariant::fromValue(QPointer<VyListView>(this)));
    connectListView(view);
}

VyListView::~VyListView() = default;

VyListView* VyListView::wrapperOf(Q3ListView* view)
{
    return view ? view->property(kWrapperProperty).value<QPointer<VyListView>>().data() : nullptr;
}

bool VyListView::isChangingCurrent(Q3ListView* view)
{
    return view && view->property(kChangingCurrentProperty).toInt() > 0;
}

Q3ListView* VyListView::listView() const { return qobject_cast<Q3ListView*>(widget()); }

// Called once, from the constructor; a second run would duplicate the connections. Signals with an
// item go to a relay, and the aliases choose among overloads by signature, as names such as
// clicked exist both with and without a position.
void VyListView::connectListView(Q3ListView* view)
{
    using Item = Q3ListViewItem*;
    using ItemAt = void (Q3ListView::*)(Item, const QPoint&, int);
    using ButtonItemAt = void (Q3ListView::*)(int, Item, const QPoint&, int);
    using RelayAt = void (VyListView::*)(Item, const QPoint&, int);
    connect(view, qOverload<>(&Q3ListView::selectionChanged), this, qOverload<>(&VyListView::selectionChanged));
    connect(view, qOverload<Item>(&Q3ListView::selectionChanged), this, &VyListView::emitSelectionChanged);
    // The relay must run inside Qt's own emission, which the default connection type does within
    // one thread. If queued, it would raise the count only after Qt had finished with the rows,
    // and protect nothing.
    connect(view, &Q3ListView::currentChanged, this, &VyListView::emitCurrentChanged);
    connect(view, qOverload<Item>(&Q3ListView::clicked), this, qOverload<Item>(&VyListView::emitClicked));
    connect(view, ItemAt(&Q3ListView::clicked), this, RelayAt(&VyListView::emitClicked));
    connect(view, qOverload<Item>(&Q3ListView::pressed), this, qOverload<Item>(&VyListView::emitPressed));
    connect(view, ItemAt(&Q3ListView::pressed), this, RelayAt(&VyListView::emitPressed));
    connect(view, ItemAt(&Q3ListView::doubleClicked), this, &VyListView::emitDoubleClicked);
    connect(view, &Q3ListView::returnPressed, this, &VyListView::emitReturnPressed);
    connect(view, &Q3ListView::spacePressed, this, &VyListView::emitSpacePressed);
    connect(view, ItemAt(&Q3ListView::rightButtonClicked), this, &VyListView::emitRightButtonClicked);
    connect(view, ItemAt(&Q3ListView::rightButtonPressed), this, &VyListView::emitRightButtonPressed);
    connect(view, ButtonItemAt(&Q3ListView::mouseButtonPressed), this, &VyListView::emitMouseButtonPressed);
    connect(view, ButtonItemAt(&Q3ListView::mouseButtonClicked), this, &VyListView::emitMouseButtonClicked);
    connect(view, ItemAt(&Q3ListView::contextMenuRequested), this, &VyListView::emitContextMenuRequested);
    connect(view, &Q3ListView::expanded, this, &VyListView::emitExpanded);
    connect(view, &Q3ListView::collapsed, this, &VyListView::emitCollapsed);
    connect(view, qOverload<Item, int, const QString&>(&Q3ListView::itemRenamed), this,
            qOverload<Item, int, const QString&>(&VyListView::emitItemRenamed));
    connect(view, qOverload<Item, int>(&Q3ListView::itemRenamed), this,
            qOverload<Item, int>(&VyListView::emitItemRenamed));
}

// --- relays: the Qt item becomes its script item

namespace {
// Also takes the null item that mouse signals send for the empty area, and gives null for it.
inline VyListViewItem* script(Q3ListViewItem* item) { return VyListViewItem::fromQtItem(item); }
} // namespace

void VyListView::emitSelectionChanged(Q3ListViewItem* item) { emit selectionChanged(script(item)); }
// Qt's views read the old and new current rows after this notification;
// see isChangingCurrent().
void VyListView::emitCurrentChanged(Q3ListViewItem* item)
{
    QPointer<Q3ListView> view = listView();
    if (view)
        view->setProperty(kChangingCurrentProperty, view->property(kChangingCurrentProperty).toInt() + 1);
    emit currentChanged(script(item));
    if (view)
        view->setProperty(kChangingCurrentProperty, view->property(kChangingCurrentProperty).toInt() - 1);
}
void VyListView::emitClicked(Q3ListViewItem* item) { emit clicked(script(item)); }
void VyListView::emitClicked(Q3ListViewItem* item, const QPoint& pos, int column) { emit clicked(script(item), pos, column); }
void VyListView::emitPressed(Q3ListViewItem* item) { emit pressed(script(item)); }
void VyListView::emitPressed(Q3ListViewItem* item, const QPoint& pos, int column) { emit pressed(script(item), pos, column); }
void VyListView::emitDoubleClicked(Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit doubleClicked(script(item), pos, column);
}
void VyListView::emitReturnPressed(Q3ListViewItem* item) { emit returnPressed(script(item)); }
void VyListView::emitSpacePressed(Q3ListViewItem* item) { emit spacePressed(script(item)); }
void VyListView::emitRightButtonClicked(Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit rightButtonClicked(script(item), pos, column);
}
void VyListView::emitRightButtonPressed(Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit rightButtonPressed(script(item), pos, column);
}
void VyListView::emitMouseButtonPressed(int button, Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit mouseButtonPressed(button, script(item), pos, column);
}
void VyListView::emitMouseButtonClicked(int button, Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit mouseButtonClicked(button, script(item), pos, column);
}
void VyListView::emitContextMenuRequested(Q3ListViewItem* item, const QPoint& pos, int column)
{
    emit contextMenuRequested(script(item), pos, column);
}
void VyListView::emitExpanded(Q3ListViewItem* item) { emit expanded(script(item)); }
void VyListView::emitCollapsed(Q3ListViewItem* item) { emit collapsed(script(item)); }
void VyListView::emitItemRenamed(Q3ListViewItem* item, int column, const QString& text)
{
    emit itemRenamed(script(item), column, text);
}
void VyListView::emitItemRenamed(Q3ListViewItem* item, int column) { emit itemRenamed(script(item), column); }

// --- properties

int VyListView::columns() const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->columns(); }
int VyListView::childCount() const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->childCount(); }
int VyListView::treeStepSize() const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->treeStepSize(); }
void VyListView::setTreeStepSize(int size) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setTreeStepSize(size); }
int VyListView::itemMargin() const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->itemMargin(); }
void VyListView::setItemMargin(int margin) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setItemMargin(margin); }
int VyListView::sortColumn() const { VY_GUARD_OR(listViewWidget, listView(), -1); return listViewWidget->sortColumn(); }
void VyListView::setSortColumn(int column) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setSortColumn(column); }
bool VyListView::rootIsDecorated() const { VY_GUARD_OR(listViewWidget, listView(), false); return listViewWidget->rootIsDecorated(); }
void VyListView::setRootIsDecorated(bool on) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setRootIsDecorated(on); }
bool VyListView::showSortIndicator() const { VY_GUARD_OR(listViewWidget, listView(), false); return listViewWidget->showSortIndicator(); }
void VyListView::setShowSortIndicator(bool on) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setShowSortIndicator(on); }
bool VyListView::showToolTips() const { VY_GUARD_OR(listViewWidget, listView(), false); return listViewWidget->showToolTips(); }
void VyListView::setShowToolTips(bool on) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setShowToolTips(on); }
bool VyListView::allColumnsShowFocus() const { VY_GUARD_OR(listViewWidget, listView(), false); return listViewWidget->allColumnsShowFocus(); }
void VyListView::setAllColumnsShowFocus(bool on) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setAllColumnsShowFocus(on); }
int VyListView::sortOrder() const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->sortOrder() == Qt::DescendingOrder ? 1 : 0; }

// 0 ascending, 1 descending; other values are ignored.
void VyListView::setSortOrder(int order)
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (order == 0 || order == 1)
        listViewWidget->setSortOrder(order == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int VyListView::selectionMode() const
{
    VY_GUARD_OR(listViewWidget, listView(), Single);
    const int mode = listViewWidget->selectionMode();
    return mode >= Single && mode <= NoSelection ? mode : Single;
}

void VyListView::setSelectionMode(int mode)
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (mode >= Single && mode <= NoSelection)
        listViewWidget->setSelectionMode(Q3ListView::SelectionMode(mode));
}

int VyListView::resizeMode() const
{
    VY_GUARD_OR(listViewWidget, listView(), NoColumn);
    const int mode = listViewWidget->resizeMode();
    return mode == AllColumns || mode == LastColumn ? mode : NoColumn;
}

void VyListView::setResizeMode(int mode)
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (mode >= NoColumn && mode <= LastColumn)
        listViewWidget->setResizeMode(Q3ListView::ResizeMode(mode));
}

int VyListView::defaultRenameAction() const
{
    VY_GUARD_OR(listViewWidget, listView(), Accept);
    return listViewWidget->defaultRenameAction() == Q3ListView::Accept ? Accept : Reject;
}

void VyListView::setDefaultRenameAction(int action)
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (action == Accept || action == Reject)
        listViewWidget->setDefaultRenameAction(action == Accept ? Q3ListView::Accept : Q3ListView::Reject);
}

// --- columns and modes

int VyListView::addColumn(const QString& label) { VY_GUARD_OR(listViewWidget, listView(), -1); return listViewWidget->addColumn(label, -1); }
void VyListView::removeColumn(int column) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->removeColumn(column); }
void VyListView::setColumnText(int column, const QString& label) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setColumnText(column, label); }
QString VyListView::columnText(int column) const { VY_GUARD_OR(listViewWidget, listView(), QString()); return listViewWidget->columnText(column); }
void VyListView::setColumnAlignment(int column, int align) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setColumnAlignment(column, align); }
int VyListView::columnAlignment(int column) const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->columnAlignment(column); }
void VyListView::setColumnWidth(int column, int width) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setColumnWidth(column, width); }
int VyListView::columnWidth(int column) const { VY_GUARD_OR(listViewWidget, listView(), 0); return listViewWidget->columnWidth(column); }
void VyListView::hideColumn(int column) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->hideColumn(column); }

void VyListView::setColumnWidthMode(int column, int mode)
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (mode == Manual || mode == Maximum)
        listViewWidget->setColumnWidthMode(column, mode == Manual ? Q3ListView::Manual : Q3ListView::Maximum);
}

int VyListView::columnWidthMode(int column) const
{
    VY_GUARD_OR(listViewWidget, listView(), Manual);
    return listViewWidget->columnWidthMode(column) == Q3ListView::Maximum ? Maximum : Manual;
}

void VyListView::clearSelection() { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->clearSelection(); }
void VyListView::sort() { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->sort(); }
bool VyListView::isRenaming() const { VY_GUARD_OR(listViewWidget, listView(), false); return listViewWidget->isRenaming(); }
void VyListView::clear()
{
    VY_GUARD_OR(listViewWidget, listView(), );
    if (isChangingCurrent(listViewWidget))
        QMetaObject::invokeMethod(this, [this] { clear(); }, Qt::QueuedConnection);
    else
        listViewWidget->clear();
}
void VyListView::setSorting(int column, bool ascending) { VY_GUARD_OR(listViewWidget, listView(), ); listViewWidget->setSorting(column, ascending); }

// --- items

void VyListView::ensureItemVisible(VyListViewItem* item) { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, ); listViewWidget->ensureItemVisible(qtItem); }
void VyListView::setSelectionAnchor(VyListViewItem* item) { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, ); listViewWidget->setSelectionAnchor(qtItem); }
VyListViewItem* VyListView::currentItem() const { VY_GUARD_OR(listViewWidget, listView(), nullptr); return script(listViewWidget->currentItem()); }
void VyListView::setCurrentItem(VyListViewItem* item) { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, ); listViewWidget->setCurrentItem(qtItem); }
VyListViewItem* VyListView::selectedItem() const { VY_GUARD_OR(listViewWidget, listView(), nullptr); return script(listViewWidget->selectedItem()); }
bool VyListView::isSelected(VyListViewItem* item) const { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, false); return listViewWidget->isSelected(qtItem); }
void VyListView::setSelected(VyListViewItem* item, bool yesNo) { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, ); listViewWidget->setSelected(qtItem, yesNo); }
void VyListView::setOpen(VyListViewItem* item, bool yesNo) { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, ); listViewWidget->setOpen(qtItem, yesNo); }
bool VyListView::isOpen(VyListViewItem* item) const { VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, false); return listViewWidget->isOpen(qtItem); }
VyListViewItem* VyListView::firstChild() const { VY_GUARD_OR(listViewWidget, listView(), nullptr); return script(listViewWidget->firstChild()); }
VyListViewItem* VyListView::lastItem() const { VY_GUARD_OR(listViewWidget, listView(), nullptr); return script(listViewWidget->lastItem()); }

// The default 17 is an exact, case-sensitive match.
VyListViewItem* VyListView::findItem(const QString& text, int column, int compare) const
{
    VY_GUARD_OR(listViewWidget, listView(), nullptr);
    return script(listViewWidget->findItem(text, column, Q3ListView::ComparisonFlags(compare)));
}

QObjectList VyListView::items(int mode) const
{
    static const int flags[] = {Q3ListViewItemIterator::Selected, Q3ListViewItemIterator::Unselected,
                                Q3ListViewItemIterator::Checked, Q3ListViewItemIterator::NotChecked, 0};
    VY_GUARD_OR(listViewWidget, listView(), QObjectList());
    QObjectList result;
    if (mode < Selected || mode > All)
        return result;
    for (Q3ListViewItemIterator it(listViewWidget, flags[mode]); it.current(); ++it)
        result.append(script(it.current()));
    return result;
}

// The row is taken out of the view (when it is a top-level row) and
// deleted; its script item stays and answers defaults from then on. During
// a current-row notification this happens right after it.
void VyListView::deleteItem(VyListViewItem* item)
{
    VY_LISTVIEW_ITEM_OR(listViewWidget, qtItem, item, );
    if (isChangingCurrent(qtItem->listView())) {
        QPointer<VyListViewItem> later(item);
        QMetaObject::invokeMethod(this, [this, later] { deleteItem(later); }, Qt::QueuedConnection);
        return;
    }
    listViewWidget->takeItem(qtItem);
    delete qtItem;
}

VyHeader* VyListView::header() const
{
    VY_GUARD_OR(listViewWidget, listView(), nullptr);
    return new VyHeader(listViewWidget->header());
}
