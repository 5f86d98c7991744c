#ifndef VYCUSTOMACTIVITYITEM_H
#define VYCUSTOMACTIVITYITEM_H

#include "vycustomitem.h"

#include "vyrefcounteditem.h"

class VyActivityLayout;

// Rows of the activities page. An activity row holds one reference to its
// layout for as long as it lives, so the layout outlives the pane manager's
// removeAllActivityLayouts() during Apply. Below it stand a "Toolbars" row
// and one row per host toolbar with its state in the layout.

class VyUIActivityItem : public VyUICustomItem
{
public:
    enum { RTTI = Activity };
    VyUIActivityItem(VyActivityLayout* layout, Q3ListView* parent);
    ~VyUIActivityItem() override;
    int rtti() const override;
    // Writes the (editable) column-0 label and the toolbar rows into the
    // layout and adds the layout to the pane manager again.
    void apply() override;
    VyActivityLayout* layout() const;

private:
    VyTSharedPointer<VyActivityLayout> m_layout;
};

class VyUIActivityToolbarListItem : public VyUICustomItem
{
public:
    enum { RTTI = ActivityToolbarList };
    VyUIActivityToolbarListItem(VyActivityLayout* layout, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
};

class VyUIActivityToolbarItem : public VyUICustomItem
{
public:
    enum { RTTI = ActivityToolbar };
    VyUIActivityToolbarItem(const QString& toolbarName, bool enabled, Q3ListViewItem* parent);
    int rtti() const override;
    // Writes the state into the activity being applied (none: nothing).
    void apply() override;

    QString toolbarName() const;
    bool isToolbarEnabled() const;
    // Shows tr("On") / tr("Off") in column 1; an unchanged value does nothing.
    void setToolbarEnabled(bool enabled);

private:
    QString m_name;
    bool m_enabled;
};

#endif
