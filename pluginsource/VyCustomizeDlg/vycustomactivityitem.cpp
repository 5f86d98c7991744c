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

VyUIActivityItem::VyUIActivityItem(VyActivityLayout* layout, Q3ListView* parent)
    : VyUICustomItem(parent), m_layout(layout)
{
    setText(0, layout ? layout->label() : QString());
    setRenameEnabled(0, true);
    setDragEnabled(true);
    new VyUIActivityToolbarListItem(layout, this);
}

// Out of line: releasing the layout needs its whole type.
VyUIActivityItem::~VyUIActivityItem() = default;

int VyUIActivityItem::rtti() const
{
    return RTTI;
}

VyActivityLayout* VyUIActivityItem::layout() const
{
    return m_layout.data();
}

void VyUIActivityItem::apply()
{
    if (VyActivityLayout* layout = m_layout.data()) {
        VyPaneMgr* paneMgr = vyCustomizePaneMgr();
        layout->setLabel(text(0));
        {
            CurrentLayoutScope current(layout);
            applyChildren();
            layout->clearMemorizedState();
            if (paneMgr)
                paneMgr->addActivityLayout(layout);
        }
    }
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

VyUIActivityToolbarItem::VyUIActivityToolbarItem(const QString& toolbarName, bool enabled, Q3ListViewItem* parent)
    : VyUICustomItem(parent), m_name(toolbarName), m_enabled(enabled)
{
    setText(0, toolbarName);
    setText(1, stateText(enabled));
}

int VyUIActivityToolbarItem::rtti() const
{
    return RTTI;
}

QString VyUIActivityToolbarItem::toolbarName() const
{
    return m_name;
}

bool VyUIActivityToolbarItem::isToolbarEnabled() const
{
    return m_enabled;
}

void VyUIActivityToolbarItem::setToolbarEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    setText(1, stateText(enabled));
}

void VyUIActivityToolbarItem::apply()
{
    if (VyActivityLayout* layout = currentActivityLayout.data())
        layout->setToolbarEnabled(m_name, m_enabled);
    applyNext();
}
