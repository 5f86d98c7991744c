/*
 * Builds menus whose entries carry an integer id in their action's data, and reads text and ids
 * back by position.
 */
#include "vymenu.h"

#include <QAction>

VyMenu::VyMenu(QWidget* parent) : QMenu(parent)
{
    // Static locals make the registration run once, with the first menu built.
    static const int actionType = qRegisterMetaType<QAction*>("QAction*");
    static const int menuType = qRegisterMetaType<VyMenu*>("VyMenu*");
    Q_UNUSED(actionType);
    Q_UNUSED(menuType);
}

VyMenu::~VyMenu() = default;

QAction* VyMenu::addItem(const QString& text, int id)
{
    QAction* action = QMenu::addAction(text);
    action->setData(id);
    return action;
}

QAction* VyMenu::addItem(const QString& text, const QObject* receiver, const char* member, int id)
{
    QAction* action = addItem(text, id);
    // Without both a receiver and a member the entry is still added, just unconnected.
    if (receiver && member)
        connect(action, SIGNAL(triggered()), receiver, member);
    return action;
}

QAction* VyMenu::addSeparator(int id)
{
    QAction* action = QMenu::addSeparator();
    action->setData(id);
    return action;
}

int VyMenu::count() const
{
    return actions().size();
}

QString VyMenu::itemText(int index) const
{
    const QList<QAction*> items = actions();
    // Separators count as positions, but their text reads as empty.
    if (index < 0 || index >= items.size() || items.at(index)->isSeparator())
        return QString();
    return items.at(index)->text();
}

int VyMenu::itemId(int index) const
{
    const QList<QAction*> items = actions();
    if (index < 0 || index >= items.size())
        return -1;
    // An action added without an id has no data, which toInt() turns into 0, not -1.
    return items.at(index)->data().toInt();
}
