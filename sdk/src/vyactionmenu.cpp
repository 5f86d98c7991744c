#include "vyactionmenu.h"

class VyActionMenu::Private
{
public:
    int menuType = 0;
    QList<VyActionMenuItem*> items;
};

VyActionMenu::VyActionMenu(int menuType, QObject* parent) : QObject(parent), d(new Private)
{
    d->menuType = menuType;
}

VyActionMenu::~VyActionMenu()
{
    // Submenus are Qt children and go with this object; only the entries
    // themselves are freed here.
    qDeleteAll(d->items);
    delete d;
}

int VyActionMenu::menuType() const { return d->menuType; }

void VyActionMenu::setMenuType(int menuType)
{
    if (d->menuType == menuType)
        return;
    d->menuType = menuType;
    emit changed();
}

void VyActionMenu::clear()
{
    if (d->items.isEmpty())
        return;
    // The list is copied and emptied before the deletes, so code that runs while a submenu is
    // destroyed finds this menu already empty.
    const QList<VyActionMenuItem*> items = d->items;
    d->items.clear();
    for (VyActionMenuItem* item : items) {
        delete item->m_subMenu;
        delete item;
    }
    emit changed();
}

VyActionMenuItem* VyActionMenu::insertItem(VyActionMenuItem* item, int index)
{
    // A negative index or one past the end appends, which is why callers pass -1. With 3 entries,
    // both 3 and 7 put the new one at position 3.
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    d->items.insert(index, item);
    emit changed();
    return item;
}

VyActionMenuItem* VyActionMenu::insertMenu(const QString& label, VyActionMenu* subMenu, int index)
{
    if (!subMenu)
        subMenu = new VyActionMenu(Normal);
    if (depth() + 1 + subMenu->nestedLevels() > kMaxDepth) {
        qWarning("VyActionMenu: the submenu \"%s\" is not added: menus nest at most %d levels deep",
                 qUtf8Printable(label), kMaxDepth);
        delete subMenu;
        return nullptr;
    }
    subMenu->setParent(this);
    connect(subMenu, &VyActionMenu::changed, this, &VyActionMenu::changed);
    return insertItem(new VyActionMenuItem(VyActionMenuItem::SubMenu, QString(), label, subMenu), index);
}

VyActionMenuItem* VyActionMenu::insertSeparator(int index)
{
    return insertItem(new VyActionMenuItem(VyActionMenuItem::Separator, QString(), QString(), nullptr), index);
}

VyActionMenuItem* VyActionMenu::insertAction(const QString& actionClassName, int index)
{
    return insertItem(new VyActionMenuItem(VyActionMenuItem::Action, actionClassName, QString(), nullptr), index);
}

VyActionMenuItem* VyActionMenu::insertCustomAction(const QString& customActionName, int index)
{
    return insertItem(new VyActionMenuItem(VyActionMenuItem::CustomAction, customActionName, QString(), nullptr), index);
}

bool VyActionMenu::removeItem(int index)
{
    if (index < 0 || index >= d->items.size())
        return false;
    // The entry leaves the list before it is deleted, and its submenu goes first because the entry
    // holds the pointer to it.
    VyActionMenuItem* item = d->items.takeAt(index);
    delete item->m_subMenu;
    delete item;
    emit changed();
    return true;
}

int VyActionMenu::getNumItems() const { return d->items.size(); }
VyActionMenuItem* VyActionMenu::getItem(int index) const { return d->items.value(index, nullptr); }
QListIterator<VyActionMenuItem*> VyActionMenu::itemListIterator() const { return QListIterator<VyActionMenuItem*>(d->items); }

int VyActionMenu::depth() const
{
    int levels = 0;
    for (const VyActionMenu* m = qobject_cast<const VyActionMenu*>(parent()); m;
         m = qobject_cast<const VyActionMenu*>(m->parent()))
        ++levels;
    return levels;
}

int VyActionMenu::nestedLevels() const
{
    int levels = 0;
    for (const VyActionMenuItem* item : d->items) {
        if (item->m_subMenu)
            levels = qMax(levels, 1 + item->m_subMenu->nestedLevels());
    }
    return levels;
}

VyActionMenu* VyActionMenu::findSubMenu(const QString& label) const
{
    // Ampersands mark mnemonics in Qt labels, so both sides drop them and "File" finds "&File".
    // Only direct entries are searched, case counts, and the first match wins.
    QString wanted = label;
    wanted.remove(QLatin1Char('&'));
    for (VyActionMenuItem* item : d->items) {
        if (item->type() != VyActionMenuItem::SubMenu)
            continue;
        QString have = item->getLabel();
        have.remove(QLatin1Char('&'));
        if (have == wanted)
            return item->getSubMenu();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------

VyPersistentMenu::VyPersistentMenu(const QString& name, const QString& label, QObject* parent)
    : QObject(parent), m_label(label), m_menu(new VyActionMenu(VyActionMenu::Normal, this))
{
    setObjectName(name);
}

VyPersistentMenu::~VyPersistentMenu() = default;

QString VyPersistentMenu::getName() const { return objectName(); }
QString VyPersistentMenu::getLabel() const { return m_label; }
VyActionMenu* VyPersistentMenu::getActionMenu() const { return m_menu; }
