#include "vyactivitiesframe.h"

#include "vyblockstack.h"
#include "vycustomactivityitem.h"
#include "vycustomview.h"
#include "vypagehelpers.h"

#include "vyactivitylayout.h"
#include "vypanemgr.h"
#include "vystyleinterface.h"

#include <QCheckBox>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// The name and description of an activity made on this page; shown as it
// stands, like the host's own layout names.
const char kNewActivityName[] = "New Activity Layout";

} // namespace

class VyActivitiesFrame::Private
{
public:
    VyActivitiesUIView* view = nullptr;
    QCheckBox* activityBar = nullptr;
};

VyActivitiesFrame::VyActivitiesFrame(QWidget* parent, const QString& name)
    : VyOptionsFrame(tr("Activities"), parent, name), d(new Private)
{
    QVBoxLayout* layout = vyPageLayout();

    d->view = new VyActivitiesUIView(this);
    vySetUpPageList(d->view, Q3ListView::AllColumns);
    d->view->setDragAutoScroll(true);
    connect(d->view, &Q3ListView::contextMenuRequested, this, &VyActivitiesFrame::contextMenu);
    layout->addWidget(d->view, 1);

    d->activityBar = new QCheckBox(tr("Enable Activity Bar"), this);
    d->activityBar->setObjectName(QStringLiteral("ActivityBarEnabledCbx"));
    layout->addWidget(d->activityBar, 0);

    setLayout(layout);
    fillList();
}

VyActivitiesFrame::~VyActivitiesFrame()
{
    delete d;
}

VyActivitiesUIView* VyActivitiesFrame::view() const
{
    return d->view;
}

QCheckBox* VyActivitiesFrame::activityBarCheckBox() const
{
    return d->activityBar;
}

void VyActivitiesFrame::fillList()
{
    VyPaneMgr* paneMgr = vyCustomizePaneMgr();
    if (!paneMgr)
        return;
    d->view->clear();
    // Each new top-level row goes first, so walking backwards keeps the
    // host's order.
    for (int i = paneMgr->getNumActivityLayouts() - 1; i >= 0; --i)
        new VyUIActivityItem(paneMgr->getActivityLayout(i), d->view);
    d->activityBar->setChecked(paneMgr->isActivityBarEnabled());
}

void VyActivitiesFrame::applyChanges()
{
    VyPaneMgr* paneMgr = vyCustomizePaneMgr();
    if (!paneMgr)
        return;
    // The rows hold their own references, so their layouts outlive the
    // removal and are added back in list order by the walk.
    paneMgr->removeAllActivityLayouts();
    VyUICustomItem::applyTree(d->view);
    paneMgr->enableActivityBar(d->activityBar->isChecked());
}

void VyActivitiesFrame::resetOptions()
{
    fillList();
}

void VyActivitiesFrame::createActivity()
{
    auto* layout = new VyActivityLayout(QString::fromLatin1(kNewActivityName), QString::fromLatin1(kNewActivityName));
    // The row takes the only reference: removing the row before Apply
    // releases the layout again.
    auto* row = new VyUIActivityItem(layout, d->view);
    // The host tells activities apart by their labels.
    row->setText(0, VyCustomizeUIView::freeName(row, row->text(0)));
    row->startRename(0);
}

void VyActivitiesFrame::contextMenu(Q3ListViewItem* item, const QPoint& pnt, int /*col*/)
{
    if (!item)
        return;
    auto* activity = item->rtti() == VyUICustomItem::Activity ? dynamic_cast<VyUIActivityItem*>(item) : nullptr;
    auto* toolbar =
        item->rtti() == VyUICustomItem::ActivityToolbar ? dynamic_cast<VyUIActivityToolbarItem*>(item) : nullptr;
    if (!activity && !toolbar)
        return;   // no entries: nothing to show or choose

    QMenu menu;
    QAction* rename = nullptr;
    QAction* remove = nullptr;
    QAction* add = nullptr;
    QAction* toggle = nullptr;
    if (activity) {
        rename = menu.addAction(tr("Rename Item..."));
        menu.addSeparator();
        remove = menu.addAction(tr("Remove Item"));
        menu.addSeparator();
        add = menu.addAction(tr("Add Activity..."));
    } else {
        menu.addSeparator();
        toggle = menu.addAction(toolbar->isToolbarEnabled() ? tr("Disable Toolbar") : tr("Enable Toolbar"));
    }
    // What the menu offered, whatever the row says once it closes.
    const bool enableToolbar = toolbar && !toolbar->isToolbarEnabled();

    const VyRowGuard row(d->view, item);
    QAction* chosen = menu.exec(pnt);
    if (!chosen)
        return;
    if (chosen == add) {
        createActivity();
        return;
    }
    // The menu's event loop may have refilled the list or deleted the row:
    // then the choice has no row left to act on.
    if (!row.rowIsThere())
        return;
    if (chosen == rename)
        item->startRename(0);
    else if (chosen == remove)
        delete item;
    else if (chosen == toggle)
        toolbar->setToolbarEnabled(enableToolbar);
}
