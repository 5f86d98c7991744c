#ifndef VYMENUSFRAME_H
#define VYMENUSFRAME_H

#include "vyoptionsframe.h"

class QPoint;
class Q3ListView;
class Q3ListViewItem;
class VyActionMenu;

// The customize dialog's "Menus" page: every host menu the user may
// rearrange, as one tree. Top-level rows are the main menu bar, then the
// pane option menus, the tool panes with their view tools' option menus
// below them, and the persistent menus, sorted by their text. Below each menu
// stand its submenus, actions, custom actions and separators.
//
// The user adds submenus and separators, renames submenus, removes entries
// and drags rows about (the view, which also takes actions dropped from the
// actions page). Edits stay in the rows: the host menus change only in
// applyChanges(), where each top-level row rebuilds its host menu from its
// children. The page never sets the modified flag.
class VyMenusFrame : public VyOptionsFrame
{
    Q_OBJECT
public:
    VyMenusFrame(QWidget* parent, const QString& name);
    ~VyMenusFrame() override;

    // Clears the list and builds it again from the host. Without a main
    // window or an action manager the list stays as it is.
    void fillList();

    // Adds the entries of menu below parent, in the menu's order. An action
    // or custom action listed more than once in one menu is shown once, at
    // its last place.
    void addMenuItems(VyActionMenu* menu, Q3ListViewItem* parent);

    // The page's list (the actions page drops a deleted custom action's
    // entries from it).
    Q3ListView* getListView() const;

public slots:
    // Writes every menu of the list to the host.
    void applyChanges() override;
    // Clears the list and fills it again.
    void resetOptions() override;

protected:
    // Brought to the front (its tab chosen): the custom action entries show
    // their actions' texts as they are now.
    void showEvent(QShowEvent* event) override;

private slots:
    void contextMenu(Q3ListViewItem* item, const QPoint& pnt, int col);
    void createSeparator();
    void createSubmenu();

private:
    class Private;
    Private* d;
};

#endif
