#include "vyactionsframe.h"

#include "q3listview.h"
#include "vycustomactiondlg.h"
#include "vycustomactionitem.h"
#include "vyblockstack.h"
#include "vycustomview.h"
#include "vykeygrabber.h"
#include "vypagehelpers.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vyfilefilter.h"
#include "vyfileio.h"
#include "vymainwindow.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Used as it stands (not translated), as the host and the menu entries of
// custom actions know it.
const char kCustomGroup[] = "Custom";
// Serves both as the name looked up in the host and as the name given to the new row, so
// createCustom() can tell whether the action was there before.
const char kNewCustomAction[] = "New Custom Action";
// Group and key under which the last icon folder is stored; changing either one loses the folder
// users already have saved.
const char kSettingsGroup[] = "VyCustomActionDlg";
const char kIconDirectoryKey[] = "LastActionIconDirectory";

QWidget* dialogParent()
{
    return vyApp ? vyApp->getDialogParent() : nullptr;
}

// The row as an action row (host or custom action), else null.
VyUIActionBaseItem* actionRow(Q3ListViewItem* item)
{
    VyUICustomItem* row = VyUICustomItem::customItem(item);
    // ActionRow is used as a mask: all of its bits must be set in the row's kind. That accepts
    // both host and custom actions, while the two helpers below compare for one exact kind.
    if (!row || (row->rtti() & VyUICustomItem::ActionRow) != VyUICustomItem::ActionRow)
        return nullptr;
    return static_cast<VyUIActionBaseItem*>(row);
}

VyUIActionItem* hostActionRow(Q3ListViewItem* item)
{
    VyUICustomItem* row = VyUICustomItem::customItem(item);
    return row && row->rtti() == VyUICustomItem::Action ? static_cast<VyUIActionItem*>(row) : nullptr;
}

VyUICustomActionItem* customActionRow(Q3ListViewItem* item)
{
    VyUICustomItem* row = VyUICustomItem::customItem(item);
    return row && row->rtti() == VyUICustomItem::CustomAction ? static_cast<VyUICustomActionItem*>(row) : nullptr;
}

// The custom action a menu or toolbar entry stands for, empty for others.
QString entryCustomActionName(Q3ListViewItem* item)
{
    VyUICustomItem* row = VyUICustomItem::customItem(item);
    if (!row)
        return QString();
    // The menu and toolbar entries are separate classes, each with its own customActionName(), so
    // the kind has to be known before the cast.
    if (row->rtti() == VyUICustomItem::MenuCustomAction)
        return static_cast<VyUIMenuCustomActionItem*>(row)->customActionName();
    if (row->rtti() == VyUICustomItem::ToolbarCustomAction)
        return static_cast<VyUIToolbarCustomActionItem*>(row)->customActionName();
    return QString();
}

// The host finds relative icon names under its images folder, so a chosen
// file is shortened only when it lies there; any other file keeps its
// absolute path, which the host takes as it stands.
QString iconFileForHost(const QString& chosen, const QString& imagesFolder)
{
    // The closing slash keeps sibling folders from matching. With the folder "/r/images",
    // "/r/images/a/b.png" becomes "a/b.png", but "/r/images2/b.png" stays whole. The size test
    // keeps a path equal to the folder from turning into an empty name.
    QString folder = imagesFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (chosen.startsWith(folder) && chosen.size() > folder.size())
        return chosen.mid(folder.size());
    return chosen;
}

// A name for a new custom action that neither the host nor a row of the
// dialog uses: the row would otherwise bind to the host's action of that
// name, or bring the menu and toolbar entries of a deleted one back to life.
QString freeCustomActionName(VyActionMgr* mgr, const QList<Q3ListView*>& lists)
{
    QSet<QString> used;
    for (Q3ListView* list : lists) {
        for (Q3ListViewItemIterator it(list); *it; ++it) {
            if (VyUICustomActionItem* row = customActionRow(*it))
                used.insert(row->name());
            else
                used.insert(entryCustomActionName(*it));
        }
    }
    return VyCustomizeUIView::firstFreeName(QLatin1String(kNewCustomAction), [&used, mgr](const QString& name) {
        return used.contains(name) || (mgr && mgr->findCustomAction(name) >= 0);
    });
}

} // namespace

struct VyActionsFrame::Private
{
    VyActionsUIView* view = nullptr;
    // The running shortcut grab and the open custom action editor. They run
    // nested loops from the page's members; held by guards rather than on
    // the stack, so destroying the page (or the editor's parent) meanwhile
    // frees them once.
    QPointer<VyKeyGrabber> grabber;
    QPointer<VyCustomActionDlg> editor;
};

VyActionsFrame::VyActionsFrame(QWidget* parent, const QString& name)
    : VyOptionsFrame(tr("Actions"), parent, name), d(new Private)
{
    setObjectName(name.isEmpty() ? QStringLiteral("ActionsFrame") : name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    d->view = new VyActionsUIView(this);
    d->view->setObjectName(QStringLiteral("ActionsFrameActionListView"));
    vySetUpPageList(d->view, Q3ListView::LastColumn);
    connect(d->view, &Q3ListView::contextMenuRequested, this, &VyActionsFrame::contextMenu);
    layout->addWidget(d->view, 0);

    fillList();
}

VyActionsFrame::~VyActionsFrame()
{
    endShortcutGrab();
    // An editor on the dialog parent would otherwise outlive its row.
    delete d->editor.data();
}

void VyActionsFrame::endShortcutGrab()
{
    // Its loop ends with it; changeShortcut then drops what it recorded.
    delete d->grabber.data();
}

VyActionsUIView* VyActionsFrame::listView() const
{
    return d->view;
}

void VyActionsFrame::applyChanges()
{
    VyUICustomItem::applyTree(d->view);
}

// fillList() returns before its own clear when there is no action manager, so clearing here drops
// the pending edits in that case too and leaves the list empty.
void VyActionsFrame::resetOptions()
{
    d->view->clear();
    fillList();
}

Q3ListViewItem* VyActionsFrame::getGroup(QString groupName)
{
    // Only top-level rows are compared, so an action inside a group can't be taken for a group of
    // the same name.
    for (Q3ListViewItem* item = d->view->firstChild(); item; item = item->nextSibling()) {
        if (item->text(0) == groupName)
            return item;
    }
    return new VyUIActionGroupItem(d->view, groupName);
}

void VyActionsFrame::fillList()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    if (!mgr)
        return;

    d->view->clear();
    d->view->setSorting(0, true);
    // An action without a group name goes under the group of the action
    // handled before it (at the top level when it comes first).
    // Each group is looked up once: groups[name] is what getGroup(name)
    // gives, until a top-level row of that text comes in.
    QHash<QString, Q3ListViewItem*> groups;
    Q3ListViewItem* group = nullptr;
    for (int i = mgr->getNumActions() - 1; i >= 0; --i) {
        VyAction* action = mgr->getAction(i);
        if (!action || action->text().isEmpty())
            continue;
        const QString groupName = action->getGroupName();
        if (!groupName.isEmpty()) {
            Q3ListViewItem*& known = groups[groupName];
            group = known ? known : (known = getGroup(groupName));
        }
        if (group)
            new VyUIActionItem(action, group);
        else
            groups.remove((new VyUIActionItem(action, d->view))->text(0));
    }
    d->view->setSorting(-1, true);

    Q3ListViewItem* custom = getGroup(QLatin1String(kCustomGroup));
    for (int i = mgr->getNumCustomActions() - 1; i >= 0; --i)
        new VyUICustomActionItem(mgr->getCustomActionName(i), custom);
}

void VyActionsFrame::contextMenu(Q3ListViewItem* item, const QPoint& pnt, int /*col*/)
{
    if (!item)
        return;
    // The menu and the dialogs it leads to take the keys a grab would record.
    endShortcutGrab();
    const bool isCustomGroup = item == getGroup(QLatin1String(kCustomGroup));
    VyUIActionBaseItem* row = actionRow(item);
    if (!isCustomGroup && !row)
        return;

    QMenu menu;
    QAction* create = nullptr;
    QAction* editAction = nullptr;
    QAction* remove = nullptr;
    QAction* shortcut = nullptr;
    QAction* clearShortcut = nullptr;
    QAction* defaultShortcut = nullptr;
    QAction* icon = nullptr;
    QAction* clearIcon = nullptr;
    QAction* defaultIcon = nullptr;
    QAction* textAndIcon = nullptr;

    if (isCustomGroup) {
        create = menu.addAction(tr("Create New Custom Action..."));
    } else {
        const bool isCustom = customActionRow(item) != nullptr;
        const bool isHost = hostActionRow(item) != nullptr;
        if (isCustom) {
            editAction = menu.addAction(tr("Edit Custom Action..."));
            menu.addSeparator();
            remove = menu.addAction(tr("Delete Custom Action"));
            menu.addSeparator();
        }
        shortcut = menu.addAction(tr("Change Keyboard Shortcut"));
        if (!row->accel().isEmpty())
            clearShortcut = menu.addAction(tr("Clear Keyboard Shortcut"));
        if (isHost)
            defaultShortcut = menu.addAction(tr("Default Keyboard Shortcut"));
        menu.addSeparator();
        icon = menu.addAction(tr("Change Icon..."));
        if (!row->iconFile().isEmpty())
            clearIcon = menu.addAction(tr("Clear Icon"));
        if (isHost)
            defaultIcon = menu.addAction(tr("Default Icon"));
        menu.addSeparator();
        textAndIcon = menu.addAction(tr("Show Text and Icon"));
        textAndIcon->setCheckable(true);
        textAndIcon->setChecked(row->showTextWithIcon());
    }

    QPointer<VyActionsFrame> self(this);
    const VyRowGuard kept(d->view, item);
    QAction* chosen = menu.exec(pnt);
    // The menu's loop may have cleared the list or closed the page.
    if (!chosen || !self || !kept.rowIsThere())
        return;

    if (chosen == create) {
        createCustom();
    } else if (chosen == editAction) {
        edit(item);
    } else if (chosen == remove) {
        removeCustomItem(item);
    } else if (chosen == shortcut) {
        changeShortcut(item);
    } else if (chosen == clearShortcut) {
        row->setAccel(QKeySequence());
        setModified(true);
    } else if (chosen == defaultShortcut) {
        VyAction* action = hostActionRow(item)->action();
        if (action)
            assignShortcut(item, action->getDefaultShortcut());
    } else if (chosen == icon) {
        changeIcon(item);
    } else if (chosen == clearIcon || chosen == defaultIcon) {
        row->setIconFile(QString());
        setModified(true);
    } else if (chosen == textAndIcon) {
        row->setShowTextWithIcon(!row->showTextWithIcon());
        setModified(true);
    }
}

void VyActionsFrame::changeShortcut(Q3ListViewItem* item)
{
    VyUIActionBaseItem* row = actionRow(item);
    // One grab at a time: a second would take the keyboard from the first,
    // which would then wait for keys for good.
    if (!row || d->grabber)
        return;
    QPointer<VyKeyGrabber> grabber = new VyKeyGrabber(this);
    d->grabber = grabber;
    row->setText(1, tr("Press a key sequence"));
    QPointer<VyActionsFrame> self(this);
    const VyRowGuard kept(d->view, item);
    const QKeySequence sequence = grabber->grabKeySequence();
    // The grab runs an event loop: the page or its row may be gone now. A
    // grab ended from outside (its grabber deleted) returned no keys.
    if (!self)
        return;
    delete grabber.data();
    if (!kept.rowIsThere())
        return;
    if (!assignShortcut(item, sequence))
        row->setAccel(row->accel());
}

bool VyActionsFrame::assignShortcut(Q3ListViewItem* item, const QKeySequence& sequence)
{
    VyUIActionBaseItem* row = actionRow(item);
    if (!row)
        return false;
    const QString owner = findShortcutOwner(sequence);
    if (row->accel() == sequence)
        return false;
    if (!owner.isEmpty()) {
        QPointer<VyActionsFrame> self(this);
        const VyRowGuard kept(d->view, item);
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            dialogParent(), tr("Shortcut Conflict"),
            tr("\"%1\" is already being used by the \"%2\" action. Would you like to assign it to this action instead?")
                .arg(sequence.toString(QKeySequence::NativeText), owner),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel || !self || !kept.rowIsThere())
            return false;
    }
    if (sequence.isEmpty())
        return false;
    releaseShortcut(sequence);
    row->setAccel(sequence);
    setModified(true);
    return true;
}

QString VyActionsFrame::findShortcutOwner(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return QString();
    const QList<VyUIActionBaseItem*> rows = d->view->rowsWithAccel(sequence);
    if (rows.isEmpty())
        return QString();
    VyUIActionBaseItem* row = rows.first();
    if (Q3ListViewItem* parent = row->parent())
        return parent->text(0) + QLatin1String(" > ") + row->text(0);
    return row->text(0);
}

void VyActionsFrame::releaseShortcut(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return;
    for (VyUIActionBaseItem* row : d->view->rowsWithAccel(sequence))
        row->setAccel(QKeySequence());
}

void VyActionsFrame::changeIcon(Q3ListViewItem* item)
{
    VyUIActionBaseItem* row = actionRow(item);
    if (!row)
        return;
    VyMainWindow* window = vyCustomizeMainWindow();
    const QString imagesFolder = (vyApp ? vyApp->getResourcesPath() : QString()) + QLatin1String("/images/");
    VyAppSettings settings{QLatin1String(kSettingsGroup)};
    const QString startDirectory = settings.getStringValue(QLatin1String(kIconDirectoryKey), imagesFolder);

    VyFileFilter filter;
    filter.newFilter(tr("Image Files"));
    filter.addExtension(QStringLiteral("jpg"));
    filter.addExtension(QStringLiteral("png"));

    QString path;
    QPointer<VyActionsFrame> self(this);
    const VyRowGuard kept(d->view, item);
    const bool accepted = window
        && window->doFileDialog(true, tr("Select an Image for the Icon"), startDirectory, filter, path, nullptr, nullptr);
    if (!self)
        return;
    if (accepted && kept.rowIsThere()) {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        row->setIconFile(iconFileForHost(path, imagesFolder));
        // The folder of the file itself, so the next choice starts there.
        settings.setStringValue(QLatin1String(kIconDirectoryKey), VyFileIO::getFilePath(path));
    }
    setModified(true);
}

void VyActionsFrame::createCustom()
{
    emit customActionsEdited();
    Q3ListViewItem* group = getGroup(QLatin1String(kCustomGroup));
    QList<Q3ListView*> lists{d->view};
    if (QWidget* dialog = window()) {
        lists << dialog->findChild<VyMenusUIView*>() << dialog->findChild<VyToolbarsUIView*>();
        lists.removeAll(nullptr);
    }
    auto* item = new VyUICustomActionItem(freeCustomActionName(vyCustomizeActionMgr(), lists), group);

    QPointer<VyActionsFrame> self(this);
    const VyRowGuard kept(d->view, item);
    const int result = runEditor(dialogParent(), item);
    if (!self)
        return;
    if (kept.rowIsThere()) {
        if (result != 0) {
            group->setOpen(true);
            d->view->setCurrentItem(item);
        } else {
            removeCustomItem(item);
        }
    }
    setModified(true);
}

void VyActionsFrame::edit(Q3ListViewItem* item)
{
    VyUICustomActionItem* row = customActionRow(item);
    if (!row)
        return;
    emit customActionsEdited();
    QPointer<VyActionsFrame> self(this);
    if (runEditor(this, row) == 1 && self)
        setModified(true);
}

int VyActionsFrame::runEditor(QWidget* parent, VyUICustomActionItem* row)
{
    QPointer<VyCustomActionDlg> editor = new VyCustomActionDlg(parent, row);
    d->editor = editor;
    // Nothing of the page is touched after the loop: it may be gone.
    const int result = editor->exec();
    delete editor.data();
    return result;
}

void VyActionsFrame::removeCustomItem(Q3ListViewItem* item)
{
    VyUICustomActionItem* row = customActionRow(item);
    if (!row)
        return;
    emit customActionsEdited();
    VyActionMgr* mgr = vyCustomizeActionMgr();
    const int index = mgr ? mgr->findCustomAction(row->name()) : -1;

    // The menus and toolbars pages of the same dialog drop their entries
    // for this custom action.
    if (QWidget* dialog = window()) {
        if (auto* menus = dialog->findChild<VyMenusUIView*>())
            removeCustomItem(menus, item);
        if (auto* toolbars = dialog->findChild<VyToolbarsUIView*>())
            removeCustomItem(toolbars, item);
    }

    delete item;
    if (mgr && index >= 0)
        mgr->removeCustomAction(index);
    setModified(true);
}

void VyActionsFrame::removeCustomItem(Q3ListView* list, Q3ListViewItem* item)
{
    VyUICustomActionItem* row = customActionRow(item);
    if (!list || !row)
        return;
    const QString name = row->name();
    Q3ListViewItemIterator it(list);
    while (Q3ListViewItem* entry = *it) {
        // Steps on before the delete, so the walk does not have to advance from a row that is
        // gone.
        ++it;
        // Entries that are not custom actions report an empty name, so without the second test an
        // empty name would match and delete all of them.
        if (entryCustomActionName(entry) == name && !name.isEmpty())
            delete entry;
    }
    setModified(true);
}
