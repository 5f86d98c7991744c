#include "vymenusframe.h"

#include "vyblockstack.h"
#include "vycustomitem.h"
#include "vycustomview.h"
#include "vypagehelpers.h"

#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vypane.h"
#include "vyapp.h"
#include "vypanemgr.h"
#include "vystyleinterface.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QList>
#include <QMenu>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVBoxLayout>

namespace {

bool isContainer(int type)
{
    return type == VyUICustomItem::MenuSubmenu || type == VyUICustomItem::MainMenuBar
        || type == VyUICustomItem::TopLevelMenu;
}

// A tool pane's row stands for no menu of its own: its children are its
// tools' menus. A separator or submenu made there would stand in no menu,
// fail on Apply and take the tools' menus down with it.
bool isToolPaneRow(Q3ListViewItem* row)
{
    auto* tools = row && row->rtti() == VyUICustomItem::TopLevelMenu ? dynamic_cast<VyUIViewToolMenuItem*>(row)
                                                                     : nullptr;
    return tools && !tools->menu();
}

// Makes a new row with make(parent) and places it: as the first child of
// container when container is given (and opens it when asked), otherwise
// below entry's parent directly after entry. Null when there is no place.
template<typename Make>
Q3ListViewItem* placeNewRow(Q3ListViewItem* container, bool open, Q3ListViewItem* entry, Make make)
{
    if (container) {
        // New children go first in an unsorted list.
        Q3ListViewItem* row = make(container);
        if (open)
            container->setOpen(true);
        return row;
    }
    Q3ListViewItem* parent = entry ? entry->parent() : nullptr;
    if (!parent)
        return nullptr;
    Q3ListViewItem* row = make(parent);
    row->moveItem(entry);
    return row;
}

} // namespace

class VyMenusFrame::Private
{
public:
    VyMenusUIView* view = nullptr;
};

VyMenusFrame::VyMenusFrame(QWidget* parent, const QString& name)
    : VyOptionsFrame(tr("Menus"), parent, name), d(new Private)
{
    QVBoxLayout* layout = vyPageLayout();

    d->view = new VyMenusUIView(this);
    vySetUpPageList(d->view, Q3ListView::AllColumns);
    d->view->setDragAutoScroll(true);
    connect(d->view, &Q3ListView::contextMenuRequested, this, &VyMenusFrame::contextMenu);
    layout->addWidget(d->view, 1);

    setLayout(layout);
    fillList();
}

VyMenusFrame::~VyMenusFrame()
{
    delete d;
}

Q3ListView* VyMenusFrame::getListView() const
{
    return d->view;
}

void VyMenusFrame::fillList()
{
    VyActionMgr* actionMgr = vyCustomizeActionMgr();
    if (!actionMgr)
        return;
    d->view->clear();
    QList<QPair<VyActionMenu*, Q3ListViewItem*>> pairs;
    d->view->setSorting(0, true);

    // A host without a pane or viewport manager has no pane or tool menus.
    VyPaneMgr* paneMgr = vyCustomizePaneMgr();
    VyViewportMgr* viewportMgr = vyCustomizeViewportMgr();
    const int numTools = viewportMgr ? viewportMgr->getNumTools() : 0;
    if (paneMgr) {
        QListIterator<VyPane*> panes = paneMgr->paneListIterator();
        panes.toBack();
        while (panes.hasPrevious()) {
            VyPane* pane = panes.previous();
            if (!pane)
                continue;
            if (pane->inherits("VyToolPane")) {
                auto* paneRow = new VyUIViewToolMenuItem(d->view, pane);
                for (int t = 0; t < numTools; ++t) {
                    VyViewTool* tool = viewportMgr->getTool(t);
                    VyActionMenu* menu = tool ? tool->getOptionsMenu() : nullptr;
                    if (!menu)
                        continue;
                    pairs.append({menu, new VyUIViewToolMenuItem(paneRow, pane, tool->getName(), menu)});
                }
            } else if (VyActionMenu* menu = pane->getOptionsMenu()) {
                pairs.append({menu, new VyUIPaneOptionsMenuItem(d->view, pane)});
            }
        }
    }

    for (int i = 0; i < actionMgr->getNumPersistentMenus(); ++i) {
        VyPersistentMenu* persistent = actionMgr->getPersistentMenu(i);
        VyActionMenu* menu = persistent ? persistent->getActionMenu() : nullptr;
        // A persistent menu without an action menu has no row, so it has
        // nothing to fill either.
        if (!menu)
            continue;
        pairs.append({menu, new VyUIPersistentMenuItem(d->view, persistent)});
    }

    // Only the menus made so far are sorted; entries keep the host's order,
    // and the main menu bar, made last, stands first.
    d->view->sort();
    d->view->setSorting(-1, true);

    for (const auto& pair : qAsConst(pairs))
        addMenuItems(pair.first, pair.second);

    if (VyActionMenu* mainMenu = actionMgr->getMenu())
        addMenuItems(mainMenu, new VyUIMainMenuBarItem(d->view));
}

void VyMenusFrame::addMenuItems(VyActionMenu* menu, Q3ListViewItem* parent)
{
    if (!menu || !parent)
        return;
    QSet<QString> actionsSeen;
    QSet<QString> customActionsSeen;
    // Each new row goes first below its parent, so walking backwards keeps
    // the menu's order, and a repeated action keeps its last place.
    QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
    it.toBack();
    while (it.hasPrevious()) {
        const VyActionMenuItem* entry = it.previous();
        if (!entry)
            continue;
        switch (entry->type()) {
        case VyActionMenuItem::Separator:
            new VyUIMenuSeparatorItem(parent, entry->getDefault());
            break;
        case VyActionMenuItem::Action: {
            const QString name = entry->getAction();
            if (actionsSeen.contains(name))
                break;
            actionsSeen.insert(name);
            new VyUIMenuActionItem(name, parent, entry->getDefault());
            break;
        }
        case VyActionMenuItem::CustomAction: {
            const QString name = entry->getAction();
            if (customActionsSeen.contains(name))
                break;
            customActionsSeen.insert(name);
            new VyUIMenuCustomActionItem(name, parent);
            break;
        }
        case VyActionMenuItem::SubMenu: {
            auto* row = new VyUIMenuSubmenuItem(entry->getLabel(), parent, entry->getDefault());
            if (VyActionMenu* subMenu = entry->getSubMenu()) {
                addMenuItems(subMenu, row);
                row->setMenuType(subMenu->menuType());
                // Menus the host fills at run time are kept but not shown.
                if (subMenu->menuType() != 0)
                    row->setVisible(false);
            }
            break;
        }
        default:
            break;
        }
    }
}

void VyMenusFrame::applyChanges()
{
    VyUICustomItem::applyTree(d->view);
}

void VyMenusFrame::showEvent(QShowEvent* event)
{
    VyUICustomItem::showCurrentCustomActionTexts(d->view);
    VyOptionsFrame::showEvent(event);
}

void VyMenusFrame::resetOptions()
{
    // fillList() clears the list itself, and only when it can fill it again.
    fillList();
}

void VyMenusFrame::createSeparator()
{
    VyUICustomItem* current = VyUICustomItem::customItem(d->view->currentItem());
    if (!current || isToolPaneRow(current))
        return;
    const int type = current->rtti();
    if (type == VyUICustomItem::MainMenuBar)
        return;
    const auto make = [](Q3ListViewItem* parent) { return new VyUIMenuSeparatorItem(parent, false); };
    if (type == VyUICustomItem::TopLevelMenu || (type == VyUICustomItem::MenuSubmenu && current->isOpen())) {
        placeNewRow(current, !current->isOpen(), nullptr, make);
        return;
    }
    // A closed submenu gets the separator after it, unless that would put a
    // separator into the menu bar.
    if (type == VyUICustomItem::MenuSubmenu && current->parent()
            && current->parent()->rtti() == VyUICustomItem::MainMenuBar)
        return;
    placeNewRow(nullptr, false, current, make);
}

void VyMenusFrame::createSubmenu()
{
    VyUICustomItem* current = VyUICustomItem::customItem(d->view->currentItem());
    if (!current || isToolPaneRow(current))
        return;
    const int type = current->rtti();
    const QString label = tr("New Menu");
    const auto make = [&label](Q3ListViewItem* parent) { return new VyUIMenuSubmenuItem(label, parent, false); };
    const bool inside = isContainer(type) && (current->isOpen() || type != VyUICustomItem::MenuSubmenu);
    // The host nests no deeper, nor do its files: refused here, the user
    // knows why rather than losing the submenu at Apply.
    if (VyMenusUIView::submenuLevels(inside ? current : current->parent()) >= VyActionMenu::kMaxDepth) {
        VyApp::warnUser(this, tr("Add Submenu"),
                        tr("Menus nest at most %1 levels deep: no submenu can be added here.")
                            .arg(VyActionMenu::kMaxDepth));
        return;
    }
    Q3ListViewItem* row = nullptr;
    if (inside)
        row = placeNewRow(current, !current->isOpen(), nullptr, make);
    else
        row = placeNewRow(nullptr, false, current, make);   // an entry, or a closed submenu
    if (row) {
        // The host finds submenus of one menu by their labels.
        row->setText(0, VyCustomizeUIView::freeName(row, label));
        row->startRename(0);
    }
}

void VyMenusFrame::contextMenu(Q3ListViewItem* item, const QPoint& pnt, int /*col*/)
{
    if (!item)
        return;
    const int type = item->rtti();
    QMenu menu;
    QAction* rename = nullptr;
    QAction* remove = nullptr;
    QAction* addSeparator = nullptr;
    if (type == VyUICustomItem::MenuSubmenu) {
        rename = menu.addAction(tr("Rename Item..."));
        menu.addSeparator();
    }
    if (type != VyUICustomItem::MainMenuBar && type != VyUICustomItem::TopLevelMenu) {
        remove = menu.addAction(tr("Remove Item"));
        menu.addSeparator();
    }
    QAction* addSubmenu = menu.addAction(tr("Add Submenu..."));
    if (type != VyUICustomItem::MainMenuBar) {
        menu.addSeparator();
        addSeparator = menu.addAction(tr("Add Separator"));
    }
    // Shown but disabled where they would do nothing.
    if (isToolPaneRow(item)) {
        addSubmenu->setEnabled(false);
        addSeparator->setEnabled(false);
    }

    const VyRowGuard row(d->view, item);
    QAction* chosen = menu.exec(pnt);
    if (!chosen)
        return;
    if (chosen == addSubmenu) {
        createSubmenu();
        return;
    }
    if (chosen == addSeparator) {
        createSeparator();
        return;
    }
    if (!row.rowIsThere())
        return;
    if (chosen == rename)
        item->startRename(0);
    else if (chosen == remove)
        delete item;
}
