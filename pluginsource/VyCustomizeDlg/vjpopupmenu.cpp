#include "vjpopupmenu.h"

#include "vyscriptengine.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScriptEngine>

namespace {

const char* const kIdProperty = "_vy_id";
const char* const kCheckableProperty = "checkable";
const char* const kTriggeredSignal = "2triggered()";

int idOf(const QAction* action)
{
    return action ? action->property(kIdProperty).toInt() : -1;
}

QByteArray parameterName(int id)
{
    return QStringLiteral("param_%1").arg(id).toLatin1();
}

// A pixmap from a script value: a pixmap that a widget's grab() or a slot
// handed out reaches scripts as a variant; objects convert through the
// engine's own QPixmap conversion when it has one.
QPixmap pixmapOf(const QScriptValue& value)
{
    if (!value.isValid() || !value.engine() || !(value.isQObject() || value.isVariant()))
        return QPixmap();
    return qscriptvalue_cast<QPixmap>(value);
}

// Whether showing `menu` would reach `target` through submenus: inserting
// such a menu into target as a submenu would make a cycle that Qt follows
// without end.
bool reaches(QMenu* menu, const QMenu* target, int depth = 0)
{
    if (menu == target)
        return true;
    if (depth > 64)
        return true;
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu())
            if (reaches(sub, target, depth + 1))
                return true;
    return false;
}

} // namespace

VyPopupMenu::VyPopupMenu(VyWidget* parent) : VyWidget(new QMenu(widgetOf(parent)))
{
    static const bool types = [] {
        qRegisterMetaType<QMenu*>("QMenu*");
        qRegisterMetaType<QAction*>("QAction*");
        return true;
    }();
    Q_UNUSED(types);
    setObjectName(QStringLiteral("PopupMenu"));
    QMenu* m = menu();
    connect(m, SIGNAL(triggered(QAction*)), this, SLOT(emitActivated(QAction*)));
    connect(m, SIGNAL(hovered(QAction*)), this, SLOT(emitHighlighted(QAction*)));
    connect(m, &QMenu::aboutToShow, this, &VyPopupMenu::aboutToShow);
    connect(m, &QMenu::aboutToHide, this, &VyPopupMenu::aboutToHide);
}

QMenu* VyPopupMenu::menu() const { return qobject_cast<QMenu*>(widget()); }

bool VyPopupMenu::isCheckable() const { VY_GUARD_OR(popupMenu, menu(), false); return popupMenu->property(kCheckableProperty).toBool(); }
void VyPopupMenu::setCheckable(bool on) { VY_GUARD_OR(popupMenu, menu(), ); popupMenu->setProperty(kCheckableProperty, on); }
bool VyPopupMenu::isTearOffEnabled() const { VY_GUARD_OR(popupMenu, menu(), false); return popupMenu->isTearOffEnabled(); }
void VyPopupMenu::setTearOffEnabled(bool on) { VY_GUARD_OR(popupMenu, menu(), ); popupMenu->setTearOffEnabled(on); }

QAction* VyPopupMenu::findItem(int id) const
{
    VY_GUARD_OR(popupMenu, menu(), nullptr);
    if (id == -1)
        return nullptr;
    for (QAction* a : popupMenu->actions())
        if (idOf(a) == id)
            return a;
    return nullptr;
}

QAction* VyPopupMenu::itemAt(int index) const
{
    VY_GUARD_OR(popupMenu, menu(), nullptr);
    const QList<QAction*> actions = popupMenu->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

// Appends unless index names an existing item, before which it inserts.
void VyPopupMenu::place(QAction* action, int index)
{
    VY_GUARD_OR(popupMenu, menu(), );
    if (QAction* before = itemAt(index))
        popupMenu->insertAction(before, action);
    else
        popupMenu->addAction(action);
}

// ---------------------------------------------------------------------------

// Runs the menu's nested loop and answers the chosen item's id, or -1. A
// script run from the menu (an aboutToHide or item handler) may remove,
// clear or destroy items, or the menu itself, so the chosen action is held
// through guards set while the loop runs: the item triggered, and the item
// last made current (a removed item is no longer reported as triggered).
// The pointer exec returns is only compared with them, never followed.
template <class Run>
static int chosenId(QMenu* m, Run run)
{
    // A menu reparented under a widget of a hidden window never shows: its
    // loop would block the host with nothing to close. Refused.
    if (!m->isWindow() && !m->window()->isVisible())
        return -1;
    QPointer<QMenu> guard(m);
    QPointer<QAction> chosen, current;
    const QMetaObject::Connection triggered =
        QObject::connect(m, &QMenu::triggered, m, [&chosen](QAction* a) { chosen = a; });
    const QMetaObject::Connection hovered =
        QObject::connect(m, &QMenu::hovered, m, [&current](QAction* a) { current = a; });
    QAction* const result = run();
    if (guard) {
        QObject::disconnect(triggered);
        QObject::disconnect(hovered);
    }
    if (!result)
        return -1;
    for (QAction* known : {chosen.data(), current.data()})
        if (known == result)
            return idOf(known);
    return -1;
}

int VyPopupMenu::exec()
{
    VY_GUARD_OR(popupMenu, menu(), -1);
    return chosenId(popupMenu, [popupMenu] { return popupMenu->exec(); });
}

int VyPopupMenu::exec(const QPoint& pos, int indexAtPoint)
{
    VY_GUARD_OR(popupMenu, menu(), -1);
    QAction* const at = itemAt(indexAtPoint);
    return chosenId(popupMenu, [popupMenu, pos, at] { return popupMenu->exec(pos, at); });
}

void VyPopupMenu::popup(const QPoint& pos, int indexAtPoint)
{
    VY_GUARD_OR(popupMenu, menu(), );
    popupMenu->popup(pos, itemAt(indexAtPoint));
}

int VyPopupMenu::numItems() const { VY_GUARD_OR(popupMenu, menu(), 0); return popupMenu->actions().size(); }

void VyPopupMenu::setActiveItem(int id)
{
    VY_GUARD_OR(popupMenu, menu(), );
    popupMenu->setActiveAction(findItem(id));
}

int VyPopupMenu::idAt(int index) const
{
    QAction* a = itemAt(index);
    return a ? idOf(a) : -1;
}

// The id of the item under pos, when a lookup by that id finds this very
// item; -1 when an earlier item shares its id.
int VyPopupMenu::idAt(const QPoint& pos) const
{
    VY_GUARD_OR(popupMenu, menu(), -1);
    QAction* under = popupMenu->actionAt(pos);
    if (!under)
        return -1;
    const int count = numItems();
    for (int i = 0; i < count; ++i) {
        const int id = idAt(i);
        if (findItem(id) == under)
            return id;
    }
    return -1;
}

int VyPopupMenu::insertTearOffHandle(int a, int b)
{
    Q_UNUSED(a);
    Q_UNUSED(b);
    setTearOffEnabled(true);
    return -1;
}

// ---------------------------------------------------------------------------

// One insertion for every item kind. A submenu item is the submenu's own
// menu action; without a submenu the item is a plain one. A submenu that
// would reach this menu again is refused.
int VyPopupMenu::insert(const QPixmap& pixmap, const QString& text, QMenu* popup, int id, int index)
{
    VY_GUARD_OR(popupMenu, menu(), -1);
    if (popup && reaches(popup, popupMenu))
        return -1;
    QAction* a = popup ? popup->menuAction() : new QAction(this);
    if (id != -1)
        a->setProperty(kIdProperty, id);
    if (!pixmap.isNull())
        a->setIcon(QIcon(pixmap));
    if (!text.isEmpty())
        a->setText(text);
    place(a, index);
    return idOf(a);
}

int VyPopupMenu::insertValue(const QScriptValue& value, QMenu* popup, int id, int index)
{
    if (value.isString()) {
        const QString text = value.toString();
        return text.isEmpty() ? -1 : insert(QPixmap(), text, popup, id, index);
    }
    const QPixmap pixmap = pixmapOf(value);
    return pixmap.isNull() ? -1 : insert(pixmap, QString(), popup, id, index);
}

int VyPopupMenu::insertItem(QWidget* widget, int id, int index)
{
    Q_UNUSED(widget);
    Q_UNUSED(id);
    Q_UNUSED(index);
    return -1;
}

int VyPopupMenu::insertItem(const QScriptValue& value, int id, int index)
{
    return insertValue(value, nullptr, id, index);
}

int VyPopupMenu::insertItem(const QScriptValue& value, QMenu* popup, int id, int index)
{
    return insertValue(value, popup, id, index);
}

int VyPopupMenu::insertItem(const QPixmap& pixmap, const QString& text, int id, int index)
{
    return insert(pixmap, text, nullptr, id, index);
}

int VyPopupMenu::insertTextItem(const QString& text, int id, int index)
{
    return insert(QPixmap(), text, nullptr, id, index);
}

int VyPopupMenu::insertPixmapItem(const QPixmap& pixmap, int id, int index)
{
    return insert(pixmap, QString(), nullptr, id, index);
}

int VyPopupMenu::insertSubmenuItem(const QPixmap& pixmap, const QString& text, QMenu* popup, int id, int index)
{
    return insert(pixmap, text, popup, id, index);
}

int VyPopupMenu::insertTextSubmenuItem(const QString& text, QMenu* popup, int id, int index)
{
    return insert(QPixmap(), text, popup, id, index);
}

int VyPopupMenu::insertPixmapSubmenuItem(const QPixmap& pixmap, QMenu* popup, int id, int index)
{
    return insert(pixmap, QString(), popup, id, index);
}

int VyPopupMenu::insertSeparator(int index)
{
    VY_GUARD_OR(popupMenu, menu(), -1);
    auto* separator = new QAction(popupMenu);
    separator->setSeparator(true);
    place(separator, index);
    return idOf(separator);
}

void VyPopupMenu::removeItem(int id)
{
    VY_GUARD_OR(itemAction, findItem(id), );
    menu()->removeAction(itemAction);
}

void VyPopupMenu::removeItemAt(int index)
{
    if (QAction* a = itemAt(index))
        menu()->removeAction(a);
}

void VyPopupMenu::clear() { VY_GUARD_OR(popupMenu, menu(), ); popupMenu->clear(); }

// ---------------------------------------------------------------------------

QString VyPopupMenu::text(int id) const { VY_GUARD_OR(itemAction, findItem(id), QString()); return itemAction->text(); }
void VyPopupMenu::setText(int id, const QString& text) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setText(text); }

// The icon at the first size it offers; an icon with no sizes (not made
// from a pixmap) gives a null pixmap.
QPixmap VyPopupMenu::pixmap(int id) const
{
    VY_GUARD_OR(itemAction, findItem(id), QPixmap());
    const QIcon icon = itemAction->icon();
    if (icon.isNull())
        return QPixmap();
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.first(), QIcon::Normal, QIcon::Off);
}

void VyPopupMenu::setPixmap(int id, const QPixmap& pixmap) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setIcon(QIcon(pixmap)); }

// A string becomes the text; anything else becomes the icon, which a value
// that is no pixmap clears.
void VyPopupMenu::changeItem(int id, const QScriptValue& value)
{
    VY_GUARD_OR(itemAction, findItem(id), );
    if (value.isString())
        itemAction->setText(value.toString());
    else
        itemAction->setIcon(QIcon(pixmapOf(value)));
}

QString VyPopupMenu::whatsThis(int id) const { VY_GUARD_OR(itemAction, findItem(id), QString()); return itemAction->whatsThis(); }
void VyPopupMenu::setWhatsThis(int id, const QString& text) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setWhatsThis(text); }
bool VyPopupMenu::isItemEnabled(int id) const { VY_GUARD_OR(itemAction, findItem(id), false); return itemAction->isEnabled(); }
void VyPopupMenu::setItemEnabled(int id, bool yesNo) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setEnabled(yesNo); }
bool VyPopupMenu::isItemCheckable(int id) const { VY_GUARD_OR(itemAction, findItem(id), false); return itemAction->isCheckable(); }
void VyPopupMenu::setItemCheckable(int id, bool yesNo) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setCheckable(yesNo); }
bool VyPopupMenu::isItemChecked(int id) const { VY_GUARD_OR(itemAction, findItem(id), false); return itemAction->isChecked(); }

// On a checkable menu, checking an item makes it checkable first; otherwise
// a non-checkable item stays unchecked.
void VyPopupMenu::setItemChecked(int id, bool yesNo)
{
    VY_GUARD_OR(itemAction, findItem(id), );
    if (yesNo && isCheckable() && !itemAction->isCheckable())
        itemAction->setCheckable(true);
    itemAction->setChecked(yesNo);
}

bool VyPopupMenu::isItemVisible(int id) const { VY_GUARD_OR(itemAction, findItem(id), false); return itemAction->isVisible(); }
void VyPopupMenu::setItemVisible(int id, bool yesNo) { VY_GUARD_OR(itemAction, findItem(id), ); itemAction->setVisible(yesNo); }

int VyPopupMenu::itemParameter(int id) const
{
    VY_GUARD_OR(itemAction, findItem(id), id);
    return itemAction->property(parameterName(id).constData()).toInt();
}

bool VyPopupMenu::setItemParameter(int id, int param)
{
    VY_GUARD_OR(itemAction, findItem(id), false);
    itemAction->setProperty(parameterName(id).constData(), param);
    return true;
}

// ---------------------------------------------------------------------------

// The item, the receiver and the function of a script connection. A function
// reference may also be the receiver's member name, with or without a
// parameter list.
bool VyPopupMenu::resolveConnection(int id, const QScriptValue& thisObject, const QScriptValue& functionRef,
                                    QAction** action, QScriptValue* receiver, QScriptValue* function) const
{
    *action = findItem(id);
    if (!*action)
        return false;
    *receiver = thisObject;
    *function = functionRef;
    if (functionRef.isFunction()) {
        if (!functionRef.property(QStringLiteral("arguments")).isValid())
            *receiver = functionRef.engine()->globalObject();
    } else {
        QString name = functionRef.toString();
        const int paren = name.lastIndexOf(QLatin1Char('('));
        if (paren >= 0)
            name.truncate(paren);
        *function = receiver->property(name);
    }
    return function->isFunction();
}

bool VyPopupMenu::connectItem(int id, const QScriptValue& thisObject, const QScriptValue& functionRef)
{
    QAction* a = nullptr;
    QScriptValue receiver, function;
    if (!resolveConnection(id, thisObject, functionRef, &a, &receiver, &function))
        return false;
    if (!qScriptConnect(a, kTriggeredSignal, receiver, function))
        return false;
    VyScriptEngine::registerConnect(a, QString::fromLatin1(kTriggeredSignal), receiver, function);
    return true;
}

bool VyPopupMenu::disconnectItem(int id, const QScriptValue& thisObject, const QScriptValue& functionRef)
{
    QAction* a = nullptr;
    QScriptValue receiver, function;
    if (!resolveConnection(id, thisObject, functionRef, &a, &receiver, &function))
        return false;
    return qScriptDisconnect(a, kTriggeredSignal, receiver, function);
}

// ---------------------------------------------------------------------------

void VyPopupMenu::emitActivated(QAction* action)
{
    const int id = idOf(action);
    if (action && id >= 0)
        emit activated(id);
}

void VyPopupMenu::emitHighlighted(QAction* action)
{
    const int id = idOf(action);
    if (action && id >= 0)
        emit highlighted(id);
}
