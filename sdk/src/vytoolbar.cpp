/*
 * Keeps an ordered list of toolbar item descriptions, each a type and a name, and announces edits
 * through changed(). The insert functions differ in the type and text they pass and all end in
 * insertItem, which settles the position. The toolbar owns the items, so pointers from getItem or
 * the iterator die when the item is removed, the list is cleared or the toolbar is destroyed.
 */
#include "vytoolbar.h"

#include <QList>

class VyToolBar::Private
{
public:
    QList<VyToolBarItem*> items;
};

VyToolBar::VyToolBar(const QString& name, QWidget* parent) : QWidget(parent), d(new Private)
{
    setWindowTitle(name);
    setObjectName(name);
}

VyToolBar::~VyToolBar()
{
    qDeleteAll(d->items);
    delete d;
}

void VyToolBar::clear()
{
    // Clearing an empty toolbar sends no signal.
    if (d->items.isEmpty())
        return;
    qDeleteAll(d->items);
    d->items.clear();
    emit changed();
}

// The name lives in the window title, so changing the title renames the toolbar while the object
// name stays as constructed.
QString VyToolBar::getName() const { return windowTitle(); }

void VyToolBar::insertItem(int type, const QString& name, int index)
{
    // A negative or too large index appends. With three items, -1 and 9 both become 3.
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    d->items.insert(index, new VyToolBarItem(type, name));
    emit changed();
}

void VyToolBar::insertSeparator(int index) { insertItem(VyToolBarItem::Separator, QString(), index); }

void VyToolBar::insertViewportAlignmentSpacer(Qt::Alignment alignment, int index)
{
    // Masking drops the vertical flags, so Qt::AlignCenter still counts as centred. Left, right
    // and no horizontal flag share the other spacer type.
    const bool centre = (alignment & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
    insertItem(centre ? VyToolBarItem::ViewportCenterAlignSpacer : VyToolBarItem::ViewportAlignmentSpacer, QString(), index);
}

void VyToolBar::insertViewportCenterAlignSpacer(int index) { insertItem(VyToolBarItem::ViewportCenterAlignSpacer, QString(), index); }
void VyToolBar::insertAction(const QString& actionClassName, int index) { insertItem(VyToolBarItem::Action, actionClassName, index); }
void VyToolBar::insertCustomAction(const QString& customActionName, int index) { insertItem(VyToolBarItem::CustomAction, customActionName, index); }
void VyToolBar::insertCustomWidget(const QString& widgetScript, int index) { insertItem(VyToolBarItem::CustomWidget, widgetScript, index); }

bool VyToolBar::removeItem(int index)
{
    // Unlike insertion, removal refuses an index outside the list, and nothing is emitted then.
    if (index < 0 || index >= d->items.size())
        return false;
    delete d->items.takeAt(index);
    emit changed();
    return true;
}

int VyToolBar::getNumItems() const { return d->items.size(); }
// An index outside the list gives null.
VyToolBarItem* VyToolBar::getItem(int index) const { return d->items.value(index, nullptr); }
// The iterator holds its own copy of the list, so later insertions do not disturb it, but the
// items it points to still belong to the toolbar.
QListIterator<VyToolBarItem*> VyToolBar::itemListIterator() const { return QListIterator<VyToolBarItem*>(d->items); }
