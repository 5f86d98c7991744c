/*
 * Implements the rows that edit which toolbars an activity shows. Building an activity row also
 * builds its "Toolbars" row and, below that, one row per host toolbar with its state read from the
 * layout. On Apply the activity row publishes its layout in currentActivityLayout, the toolbar
 * rows write their states into it, and the finished layout goes to the pane manager. Toolbar rows
 * therefore depend on being applied from within their activity row.
 */
#include "vycustomactivityitem.h"

#include "vyblockstack.h"

#include "vyactivitylayout.h"
#include "vypanemgr.h"
#include "vytoolbar.h"

#include <QObject>

namespace {

QString stateText(bool enabled)
{
    return enabled ? QObject::tr("On") : QObject::tr("Off");
}

// Clears currentActivityLayout however the activity's apply ends.
struct CurrentLayoutScope
{
    // Setting the shared pointer in a constructor ties the release to the end of the scope, so an
    // exception from a child row does not leave the layout current.
    explicit CurrentLayoutScope(VyActivityLayout* layout) { currentActivityLayout.reset(layout); }
    ~CurrentLayoutScope() { currentActivityLayout.reset(); }
};

} // namespace

// ---------------------------------------------------------------------------
// VyUIActivityItem

struct VyUIActivityItem::Private
{
    VyTSharedPointer<VyActivityLayout> layout;
};

VyUIActivityItem::VyUIActivityItem(VyActivityLayout* layout, Q3ListView* parent)
    : VyUICustomItem(parent), d(new Private{VyTSharedPointer<VyActivityLayout>(layout)})
{
    // A row without a layout gets an empty label, and its apply() only moves on to the next row.
    setText(0, layout ? layout->label() : QString());
    setRenameEnabled(0, true);
    setDragEnabled(true);
    // The parent row owns the new child, so no pointer is kept.
    new VyUIActivityToolbarListItem(layout, this);
}

VyUIActivityItem::~VyUIActivityItem() = default;

int VyUIActivityItem::rtti() const
{
    return RTTI;
}

VyActivityLayout* VyUIActivityItem::layout() const
{
    return d->layout.data();
}

void VyUIActivityItem::apply()
{
    if (VyActivityLayout* layout = d->layout.data()) {
        VyPaneMgr* paneMgr = vyCustomizePaneMgr();
        layout->setLabel(text(0));
        {
            CurrentLayoutScope current(layout);
            applyChildren();
            // Comes after the toolbar rows have written their states and before the layout is
            // handed to the pane manager, which thus receives it complete.
            layout->clearMemorizedState();
            if (paneMgr)
                paneMgr->addActivityLayout(layout);
        }
    }
    // Called after the scope has closed, so the rows that follow do not run with this activity's
    // layout still current.
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUIActivityToolbarListItem

VyUIActivityToolbarListItem::VyUIActivityToolbarListItem(VyActivityLayout* layout, Q3ListViewItem* parent)
    : VyUICustomItem(parent)
{
    setText(0, QObject::tr("Toolbars"));
    VyPaneMgr* paneMgr = vyCustomizePaneMgr();
    if (!paneMgr)
        return;
    // Each new row goes first, so walking backwards keeps the host's order.
    for (int i = paneMgr->getNumToolBars() - 1; i >= 0; --i) {
        VyToolBar* bar = paneMgr->getToolBar(i);
        if (!bar)
            continue;
        // The window title is the key to the state, here and again when the row is applied, so two
        // toolbars with the same title share one state. With toolbars A, B and C the rows are made
        // as C, B, A and listed as A, B, C.
        const QString title = bar->windowTitle();
        new VyUIActivityToolbarItem(title, layout && layout->isToolBarEnabled(title), this);
    }
}

int VyUIActivityToolbarListItem::rtti() const
{
    return RTTI;
}

void VyUIActivityToolbarListItem::apply()
{
    applyChildren();
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUIActivityToolbarItem

struct VyUIActivityToolbarItem::Private
{
    QString name;
    bool enabled;
};

VyUIActivityToolbarItem::VyUIActivityToolbarItem(const QString& toolbarName, bool enabled, Q3ListViewItem* parent)
    : VyUICustomItem(parent), d(new Private{toolbarName, enabled})
{
    setText(0, toolbarName);
    setText(1, stateText(enabled));
}

VyUIActivityToolbarItem::~VyUIActivityToolbarItem() = default;

int VyUIActivityToolbarItem::rtti() const
{
    return RTTI;
}

QString VyUIActivityToolbarItem::toolbarName() const
{
    return d->name;
}

bool VyUIActivityToolbarItem::isToolbarEnabled() const
{
    return d->enabled;
}

void VyUIActivityToolbarItem::setToolbarEnabled(bool enabled)
{
    if (enabled == d->enabled)
        return;
    // Changes only the row; the layout learns of it when the activity is applied.
    d->enabled = enabled;
    setText(1, stateText(enabled));
}

void VyUIActivityToolbarItem::apply()
{
    if (VyActivityLayout* layout = currentActivityLayout.data())
        layout->setToolbarEnabled(d->name, d->enabled);
    applyNext();
}
