#include "vjlistviewitem.h"

#include "vjlistview.h"

// --- pairing

VyListViewItemPairing::~VyListViewItemPairing() = default;

// The rtti test rejects other kinds of row before the cast. The cast is still needed, since a
// foreign class may also report 0 or 1; it goes sideways, from the Q3ListViewItem base to the
// pairing base of the same object.
VyListViewItemPairing* VyListViewItemPairing::of(Q3ListViewItem* item)
{
    if (!item)
        return nullptr;
    const int rtti = item->rtti();
    if (rtti != 0 && rtti != 1)
        return nullptr;
    return dynamic_cast<VyListViewItemPairing*>(item);
}

void VyListViewItemPairing::unlink()
{
    // If the script item went first, the guard reads null and nothing is written. Otherwise m_item
    // must be cleared here, as it is a plain pointer that would go on pointing at the deleted row.
    if (VyListViewItem* script = m_link.data())
        script->m_item = nullptr;
    m_link = nullptr;
}

// Leaving the tree here, not in the base destructor, keeps the item whole
// (and its script item reachable) for the signals the removal sends.
VyListViewItemWrapper::~VyListViewItemWrapper()
{
    leaveTree();
    unlink();
}

VyCheckListItemWrapper::~VyCheckListItemWrapper()
{
    leaveTree();
    unlink();
}

// --- VyListViewItem

VyListViewItem::VyListViewItem(VyListView* parent, int id) : QObject(parent), m_id(id)
{
    setObjectName(QStringLiteral("ListViewItem"));
    if (Q3ListView* view = VyListView::listViewOf(parent))
        pair(new VyListViewItemWrapper(view));
}

VyListViewItem::VyListViewItem(VyListViewItem* parent, int id) : QObject(parent), m_id(id)
{
    setObjectName(QStringLiteral("ListViewItem"));
    if (Q3ListViewItem* above = qtItemOf(parent))
        pair(new VyListViewItemWrapper(above));
}

VyListViewItem::VyListViewItem(QObject* parent, Q3ListViewItem* item) : QObject(parent)
{
    setObjectName(QStringLiteral("ListViewItem"));
    pair(item);
}

// The Qt item stays with its view. One that is in no tree (taken out by
// removeItem and never put back) is reachable only from here: it goes too.
VyListViewItem::~VyListViewItem()
{
    Q3ListViewItem* const i = m_item;
    if (!i)
        return;
    // The link is cut before anything else, so nobody can get this half-destroyed object from the
    // row, and the wrapper's destructor, if it runs below, finds no script item to write to.
    if (VyListViewItemPairing* p = VyListViewItemPairing::of(i))
        p->setScriptItem(nullptr);
    m_item = nullptr;
    // Both tests are needed. A top-level row has no parent() but has a listView(), and a child of
    // a removed row has a parent() but no view; each still has an owner. Only a row with neither
    // is deleted.
    if (!i->parent() && !i->listView())
        delete i;
}

// Sets both directions or neither: for a null or foreign item m_item stays null, so a set m_item
// always means a Qt item that will clear it on deletion.
void VyListViewItem::pair(Q3ListViewItem* item)
{
    VyListViewItemPairing* p = VyListViewItemPairing::of(item);
    if (!p)
        return;
    m_item = item;
    p->setScriptItem(this);
}

VyListViewItem* VyListViewItem::fromQtItem(Q3ListViewItem* item)
{
    VyListViewItemPairing* p = VyListViewItemPairing::of(item);
    return p ? p->scriptItem() : nullptr;
}

bool VyListViewItem::dragEnabled() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->dragEnabled(); }
void VyListViewItem::setDragEnabled(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setDragEnabled(on); }
bool VyListViewItem::dropEnabled() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->dropEnabled(); }
void VyListViewItem::setDropEnabled(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setDropEnabled(on); }
bool VyListViewItem::isExpandable() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isExpandable(); }
void VyListViewItem::setExpandable(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setExpandable(on); }
bool VyListViewItem::isOpen() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isOpen(); }
void VyListViewItem::setOpen(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setOpen(on); }
bool VyListViewItem::isSelectable() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isSelectable(); }
void VyListViewItem::setSelectable(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setSelectable(on); }
bool VyListViewItem::isSelected() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isSelected(); }
void VyListViewItem::setSelected(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setSelected(on); }
bool VyListViewItem::isVisible() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isVisible(); }
void VyListViewItem::setVisible(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setVisible(on); }
bool VyListViewItem::isEnabled() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->isEnabled(); }
void VyListViewItem::setEnabled(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setEnabled(on); }
bool VyListViewItem::multiLinesEnabled() const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->multiLinesEnabled(); }
void VyListViewItem::setMultiLinesEnabled(bool on) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setMultiLinesEnabled(on); }
int VyListViewItem::height() const { VY_GUARD_OR(qtItem, m_item, 0); return qtItem->height(); }

// Q3ListViewItem's height setter is protected; both Qt item classes of the
// plug-in make it public.
void VyListViewItem::setHeight(int height)
{
    VY_GUARD_OR(qtItem, m_item, );
    if (qtItem->rtti() == 0) {
        if (auto* w = dynamic_cast<VyListViewItemWrapper*>(qtItem))
            w->setHeight(height);
    } else if (qtItem->rtti() == 1) {
        if (auto* w = dynamic_cast<VyCheckListItemWrapper*>(qtItem))
            w->setHeight(height);
    }
}

QString VyListViewItem::text(int column) const { VY_GUARD_OR(qtItem, m_item, QString()); return qtItem->text(column); }
void VyListViewItem::setText(int column, const QString& text) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setText(column, text); }
void VyListViewItem::setPixmap(int column, const QPixmap& pixmap) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setPixmap(column, pixmap); }
QString VyListViewItem::key(int column, bool ascending) const { VY_GUARD_OR(qtItem, m_item, QString()); return qtItem->key(column, ascending); }
void VyListViewItem::sortChildItems(int column, bool ascending) { VY_GUARD_OR(qtItem, m_item, ); qtItem->sortChildItems(column, ascending); }
void VyListViewItem::sort() { VY_GUARD_OR(qtItem, m_item, ); qtItem->sort(); }
int VyListViewItem::depth() const { VY_GUARD_OR(qtItem, m_item, 0); return qtItem->depth(); }
int VyListViewItem::childCount() const { VY_GUARD_OR(qtItem, m_item, 0); return qtItem->childCount(); }
void VyListViewItem::startRename(int column) { VY_GUARD_OR(qtItem, m_item, ); qtItem->startRename(column); }
void VyListViewItem::setRenameEnabled(int column, bool yesNo) { VY_GUARD_OR(qtItem, m_item, ); qtItem->setRenameEnabled(column, yesNo); }
bool VyListViewItem::renameEnabled(int column) const { VY_GUARD_OR(qtItem, m_item, false); return qtItem->renameEnabled(column); }

VyListViewItem* VyListViewItem::firstChild() const { VY_GUARD_OR(qtItem, m_item, nullptr); return fromQtItem(qtItem->firstChild()); }
VyListViewItem* VyListViewItem::nextSibling() const { VY_GUARD_OR(qtItem, m_item, nullptr); return fromQtItem(qtItem->nextSibling()); }
VyListViewItem* VyListViewItem::parent() const { VY_GUARD_OR(qtItem, m_item, nullptr); return fromQtItem(qtItem->parent()); }
VyListViewItem* VyListViewItem::itemAbove() const { VY_GUARD_OR(qtItem, m_item, nullptr); return fromQtItem(qtItem->itemAbove()); }
VyListViewItem* VyListViewItem::itemBelow() const { VY_GUARD_OR(qtItem, m_item, nullptr); return fromQtItem(qtItem->itemBelow()); }

void VyListViewItem::insertItem(VyListViewItem* newChild)
{
    VY_GUARD_OR(qtItem, m_item, );
    if (Q3ListViewItem* child = qtItemOf(newChild))
        qtItem->insertItem(child);
}

void VyListViewItem::removeItem(VyListViewItem* item)
{
    VY_GUARD_OR(qtItem, m_item, );
    if (Q3ListViewItem* child = qtItemOf(item))
        qtItem->removeItem(child);
}

void VyListViewItem::moveItem(VyListViewItem* after)
{
    VY_GUARD_OR(qtItem, m_item, );
    if (Q3ListViewItem* a = qtItemOf(after))
        qtItem->moveItem(a);
}

int VyListViewItem::compare(VyListViewItem* item, int column, bool ascending) const
{
    VY_GUARD_OR(qtItem, m_item, -1);
    Q3ListViewItem* other = qtItemOf(item);
    return other ? qtItem->compare(other, column, ascending) : -1;
}

// The item is taken out from under this row (when it is a child of it) and
// deleted; its script item stays and answers defaults from then on. During
// a current-row notification of its view this happens right after it.
void VyListViewItem::deleteItem(VyListViewItem* item)
{
    VY_GUARD_OR(qtItem, m_item, );
    Q3ListViewItem* doomed = qtItemOf(item);
    if (!doomed)
        return;
    if (VyListView::isChangingCurrent(doomed->listView())) {
        QPointer<VyListViewItem> later(item);
        QMetaObject::invokeMethod(this, [this, later] { deleteItem(later); }, Qt::QueuedConnection);
        return;
    }
    qtItem->takeItem(doomed);
    delete doomed;
}

VyListView* VyListViewItem::listView() const
{
    VY_GUARD_OR(qtItem, m_item, nullptr);
    return VyListView::wrapperOf(qtItem->listView());
}

void VyListViewItem::addDataItem(const QString& key, const QVariant& val)
{
    if (VyListViewItemPairing* p = VyListViewItemPairing::of(m_item))
        p->dataMap().insert(key, val);
}

int VyListViewItem::getNumDataItems() const
{
    VyListViewItemPairing* p = VyListViewItemPairing::of(m_item);
    return p ? p->dataMap().size() : 0;
}

// A key that is not there is added with an invalid value.
QVariant VyListViewItem::getDataItem(const QString& key)
{
    VyListViewItemPairing* p = VyListViewItemPairing::of(m_item);
    // The lookup uses operator[], which inserts, so reading changes the count: on an empty map,
    // asking for "a" returns an invalid value and getNumDataItems() then gives 1.
    return p ? p->dataMap()[key] : QVariant();
}

// --- VyCheckListItem

namespace {
// The static type of the parent picks the wrapper constructor: view, check item or plain item.
// Passing a check item as a Q3ListViewItem pointer would pick a different one. A null parent gives
// no row.
template <class Parent>
Q3ListViewItem* newCheckItem(Parent* parent, Q3CheckListItem::Type type)
{
    return parent ? new VyCheckListItemWrapper(parent, type) : nullptr;
}

Q3CheckListItem* checkItemOf(VyCheckListItem* item)
{
    return static_cast<Q3CheckListItem*>(dynamic_cast<VyCheckListItemWrapper*>(VyListViewItem::qtItemOf(item)));
}
} // namespace

// Static because it runs before the base class is constructed. The cast relies on VJType having
// the same numbers as the Qt enum: 3 stays CheckBoxController, while -1 or 4 becomes
// RadioButtonController.
Q3CheckListItem::Type VyCheckListItem::toType(int type)
{
    return type >= RadioButton && type <= CheckBoxController ? Q3CheckListItem::Type(type)
                                                             : Q3CheckListItem::RadioButtonController;
}

// Uses the protected base constructor, since the public ones would make a plain row. That base
// sets the name "ListViewItem" and leaves the id at -1, so both are set again in the body.
VyCheckListItem::VyCheckListItem(VyListView* parent, int type, int id)
    : VyListViewItem(parent, newCheckItem(VyListView::listViewOf(parent), toType(type)))
{
    setObjectName(QStringLiteral("CheckListItem"));
    setId(id);
}

VyCheckListItem::VyCheckListItem(VyCheckListItem* parent, int type, int id)
    : VyListViewItem(parent, newCheckItem(checkItemOf(parent), toType(type)))
{
    setObjectName(QStringLiteral("CheckListItem"));
    setId(id);
}

VyCheckListItem::VyCheckListItem(VyListViewItem* parent, int type, int id)
    : VyListViewItem(parent, newCheckItem(qtItemOf(parent), toType(type)))
{
    setObjectName(QStringLiteral("CheckListItem"));
    setId(id);
}

VyCheckListItem::~VyCheckListItem() = default;

Q3CheckListItem* VyCheckListItem::checkItem() const
{
    return static_cast<Q3CheckListItem*>(dynamic_cast<VyCheckListItemWrapper*>(item()));
}

bool VyCheckListItem::isOn() const { VY_GUARD_OR(checkListItem, checkItem(), false); return checkListItem->isOn(); }
void VyCheckListItem::setOn(bool on) { VY_GUARD_OR(checkListItem, checkItem(), ); if (checkListItem->isOn() != on) checkListItem->setOn(on); }
int VyCheckListItem::type() const { VY_GUARD_OR(checkListItem, checkItem(), -1); return checkListItem->type(); }
bool VyCheckListItem::isTristate() const { VY_GUARD_OR(checkListItem, checkItem(), false); return checkListItem->isTristate(); }
void VyCheckListItem::setTristate(bool on) { VY_GUARD_OR(checkListItem, checkItem(), ); if (checkListItem->isTristate() != on) checkListItem->setTristate(on); }
int VyCheckListItem::state() const { VY_GUARD_OR(checkListItem, checkItem(), Off); return checkListItem->state(); }

// Values outside VJToggleState are ignored.
void VyCheckListItem::setState(int state)
{
    VY_GUARD_OR(checkListItem, checkItem(), );
    if (state < Off || state > On || state == checkListItem->state())
        return;
    checkListItem->setState(Q3CheckListItem::ToggleState(state));
}

// --- factories

namespace {
// The id (or type) argument at index, fallback when absent or not an integer.
int intArg(const QVariantList& args, int index, int fallback)
{
    int value = fallback;
    // The conversion writes into value, so the fallback is put back after a failure. With one
    // argument and index 1 it is not tried at all, and the fallback is returned.
    if (index < args.size() && !VyClassFactory::argToInt(args.at(index), value, true))
        value = fallback;
    return value;
}
} // namespace

QObject* VyListViewItemFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.isEmpty() || args.size() > 2)
        return nullptr;
    const int id = intArg(args, 1, -1);
    // The live view is checked before construction, because the constructor would otherwise yield
    // an item without a row. For (view, 5) the result is a top-level row with id 5.
    if (auto* view = vyArgAs<VyListView>(args.at(0), "VyListView"))
        return VyListView::listViewOf(view) ? new VyListViewItem(view, id) : nullptr;
    if (auto* parent = vyArgAs<VyListViewItem>(args.at(0), "VyListViewItem"))
        return VyListViewItem::qtItemOf(parent) ? new VyListViewItem(parent, id) : nullptr;
    return nullptr;
}

QObject* VyCheckListItemFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.isEmpty() || args.size() > 3)
        return nullptr;
    const int type = intArg(args, 1, VyCheckListItem::RadioButtonController);
    const int id = intArg(args, 2, -1);
    if (auto* view = vyArgAs<VyListView>(args.at(0), "VyListView"))
        return VyListView::listViewOf(view) ? new VyCheckListItem(view, type, id) : nullptr;
    // The narrower class is tested before VyListViewItem, which a check item also is, so that the
    // constructor for a check-item parent is used. An unknown type such as 9 is not refused here;
    // toType() makes it 2.
    if (auto* parent = vyArgAs<VyCheckListItem>(args.at(0), "VyCheckListItem"))
        return VyListViewItem::qtItemOf(parent) ? new VyCheckListItem(parent, type, id) : nullptr;
    if (auto* parent = vyArgAs<VyListViewItem>(args.at(0), "VyListViewItem"))
        return VyListViewItem::qtItemOf(parent) ? new VyCheckListItem(parent, type, id) : nullptr;
    return nullptr;
}
