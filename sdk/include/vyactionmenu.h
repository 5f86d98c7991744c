#ifndef VYACTIONMENU_H
#define VYACTIONMENU_H

#include "vycore_global.h"
#include <QList>
#include <QListIterator>
#include <QObject>
#include <QString>

class VyActionMenu;

// One entry of a host menu. Entries name what they show: an action by its
// class name, a custom action by its custom action name. An entry stays when
// its action or custom action is missing (the main window then leaves it
// out), so a menu keeps its shape while a custom action is being rebuilt.
//
// The default flag marks an entry that belongs to the host's default
// interface (the default interface sets it; entries the user adds have it
// clear). The host keeps and saves it; it changes nothing on screen.
class VYCORE_EXPORT VyActionMenuItem
{
public:
    enum Type { Separator = 0, Action = 1, CustomAction = 2, SubMenu = 3 };

    int type() const { return m_type; }
    // The action class name (Action) or custom action name (CustomAction);
    // empty for the other kinds.
    QString getAction() const { return m_action; }
    // The submenu's label (SubMenu); empty for the other kinds.
    QString getLabel() const { return m_label; }
    bool getDefault() const { return m_default; }
    void setDefault(bool isDefault) { m_default = isDefault; }
    // The submenu (SubMenu), owned by the menu that holds this entry; else null.
    VyActionMenu* getSubMenu() const { return m_subMenu; }

private:
    friend class VyActionMenu;
    VyActionMenuItem(int type, const QString& action, const QString& label, VyActionMenu* subMenu)
        : m_type(type), m_action(action), m_label(label), m_subMenu(subMenu) {}
    int m_type;
    QString m_action;
    QString m_label;
    VyActionMenu* m_subMenu;
    bool m_default = false;
};

// A host menu: an ordered list of entries. Menu type 0 is an ordinary menu
// whose entries the user edits; other types are filled by the host at run
// time and shown as they are (1: recently used files, 2: the open windows).
//
// Inserts take an index: -1 (or any index outside 0..getNumItems()) appends.
// insertMenu takes ownership of the submenu (it becomes a Qt child of this
// menu); clear() deletes every entry and submenu. Submenus nest at most
// kMaxDepth levels below a menu that is no submenu: insertMenu refuses a
// deeper nest with a warning (null, and the submenu deleted), because the
// interface files hold no deeper menus and a file the reader refuses costs
// every menu. changed() is emitted after
// every change of this menu or of any submenu below it.
class VYCORE_EXPORT VyActionMenu : public QObject
{
    Q_OBJECT
public:
    enum MenuType { Normal = 0, RecentFiles = 1, WindowList = 2 };
    // How many submenus may nest one in another below a top menu: the one
    // limit of the host, its menus page and its interface files.
    static constexpr int kMaxDepth = 64;

    explicit VyActionMenu(int menuType = Normal, QObject* parent = nullptr);
    ~VyActionMenu() override;

    int menuType() const;
    void setMenuType(int menuType);

    void clear();
    VyActionMenuItem* insertMenu(const QString& label, VyActionMenu* subMenu, int index = -1);
    VyActionMenuItem* insertSeparator(int index = -1);
    VyActionMenuItem* insertAction(const QString& actionClassName, int index = -1);
    VyActionMenuItem* insertCustomAction(const QString& customActionName, int index = -1);
    // Deletes one entry (and its submenu). False when the index is out of range.
    bool removeItem(int index);

    int getNumItems() const;
    // Null when the index is out of range.
    VyActionMenuItem* getItem(int index) const;
    QListIterator<VyActionMenuItem*> itemListIterator() const;

    // The submenu entry labelled label (compared without "&"), or null.
    VyActionMenu* findSubMenu(const QString& label) const;
    // The level of this menu: 0 for a top menu, 1 for its submenus, ...
    int depth() const;
    // How many levels of submenus this menu holds below itself (0: none).
    int nestedLevels() const;

signals:
    void changed();

private:
    VyActionMenuItem* insertItem(VyActionMenuItem* item, int index);
    class Private;
    Private* d;
};

// A menu the host shows in a fixed place (a context menu of the viewport or
// of the scene view). The object and its action menu live as long as the
// action manager; only the action menu's entries change.
class VYCORE_EXPORT VyPersistentMenu : public QObject
{
    Q_OBJECT
public:
    // name: the key in interface files; label: the text shown.
    VyPersistentMenu(const QString& name, const QString& label, QObject* parent = nullptr);
    ~VyPersistentMenu() override;

    QString getName() const;
    QString getLabel() const;
    VyActionMenu* getActionMenu() const;

private:
    QString m_label;
    VyActionMenu* m_menu;
};

#endif
