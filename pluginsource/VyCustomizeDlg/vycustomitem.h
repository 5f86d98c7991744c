#ifndef VYCUSTOMITEM_H
#define VYCUSTOMITEM_H

#include "q3listview.h"

#include <QtPlugin>

#include <QPointer>
#include <QString>

#include <functional>

class QMimeData;
class VyActionMenu;
class VyPane;
class VyPersistentMenu;

// Rows of the customize dialog's lists. Every row is a VyUICustomItem: it
// knows what host object it stands for, keeps the user's edits until Apply,
// and writes itself back in apply().
//
// Type ids (rtti()): bit 0x1000 marks every customization row; menu and
// toolbar rows have 0x1100, action rows 0x1200, activity rows 0x1300. The
// constants are in VyUICustomItem::TypeId; each concrete class also names
// its own id as RTTI.
//
// The walk. A page applies its list with VyUICustomItem::applyTree(view).
// Each apply() writes its row, applies its children when it is a container
// (applyChildren()) and ends with applyNext(); one call on the first
// top-level row therefore visits the whole list in pre-order. applyNext()
// hands the next sibling back to the loop that applied this row rather than
// nesting one call per sibling, so the depth of the walk follows the depth
// of the tree, not the length of a list.
//
// Texts shown by the rows go through QObject::tr (the rows are not QObjects).
class VyUICustomItem : public Q3ListViewItem
{
public:
    enum TypeId {
        CustomItem = 0x1000,
        MainMenuBar = 0x1001,
        Toolbar = 0x1002,
        TopLevelMenu = 0x1003,        // pane options, persistent and view-tool menus
        MenuEntry = 0x1100,           // bit of every menu and toolbar entry
        MenuSubmenu = 0x1101,
        MenuSeparator = 0x1102,
        MenuAction = 0x1103,
        MenuCustomAction = 0x1104,
        ToolbarSeparator = 0x1105,
        ToolbarAlignmentSpacer = 0x1106,
        ToolbarCenterAlignSpacer = 0x1107,
        ToolbarAction = 0x1108,
        ToolbarCustomAction = 0x1109,
        ToolbarCustomWidget = 0x110A,
        ActionRow = 0x1200,           // bit of the action list's rows
        Action = 0x1201,
        CustomAction = 0x1202,
        Activity = 0x1300,
        ActivityToolbarList = 0x1301,
        ActivityToolbar = 0x1310
    };

    explicit VyUICustomItem(Q3ListView* parent);
    explicit VyUICustomItem(Q3ListViewItem* parent);
    ~VyUICustomItem() override;

    int rtti() const override;

    // Writes this row to the host, then applyNext(). Containers apply their
    // children in between.
    virtual void apply() = 0;

    void applyChildren();
    void applyNext();

    // The row as a customization item: a VyUICustomItem whose type id has
    // bit 0x1000; null for anything else.
    static VyUICustomItem* customItem(Q3ListViewItem* item);
    static bool isCustomItem(Q3ListViewItem* item) { return customItem(item) != nullptr; }

    // What the pages run on Apply: apply() on the view's first top-level row
    // when it is a customization item. A failure that no container caught
    // is warned here, so nothing is thrown out of the dialog.
    static void applyTree(Q3ListView* view);

    // The menu and toolbar entries of custom actions in view show their
    // actions' texts as they are now: a custom action renamed meanwhile
    // shows its new text.
    static void showCurrentCustomActionTexts(Q3ListView* view);

    // The MIME format of a dragged menu or toolbar row; the containers
    // accept drops that provide it.
    static const char* menuItemMimeType();
    static bool providesMenuItem(const QMimeData* mime);

    // Runs work; an exception thrown from it is caught and warned with the
    // given text, and the block stacks are unwound to where they stood, so
    // the walk goes on with the next row.
    static void applyGuarded(const char* warning, const std::function<void()>& work);
};

// A row that can be dragged about in the menus and toolbars views. Its drop
// line shows where a dragged row will land: the view publishes it as the
// int property "dropPosition" (0 none, 1 above the current row, 2 below).
class VyUIDraggableItem : public VyUICustomItem
{
public:
    VyUIDraggableItem(Q3ListView* parent, const QString& text);
    VyUIDraggableItem(Q3ListViewItem* parent, const QString& text);
    ~VyUIDraggableItem() override;

    // Places this row directly before / after target (a drop on the upper /
    // lower half of target). A drop after an open branch (the main menu bar
    // or a submenu) makes this row the branch's first entry. Moves that
    // would put a row under itself, or into another view, do nothing.
    virtual void moveBefore(Q3ListViewItem* target);
    virtual void moveAfter(Q3ListViewItem* target);
    // Whether moveAfter(target) makes the row target's first entry.
    static bool movesInto(const Q3ListViewItem* target);

    void paintFocus(QPainter* painter, const QPalette& palette, const QRect& rect) override;

protected:
    // Takes this row out of its parent (or its view); false when it is in none.
    bool detach();
    // Whether moving this row next to target would put it under itself or
    // into another view.
    bool refusesMoveNextTo(const Q3ListViewItem* target) const;
};

// A menu entry whose host entry carries a default flag (see VyActionMenuItem).
class VyUIMenuDefaultItem : public VyUIDraggableItem
{
public:
    VyUIMenuDefaultItem(Q3ListViewItem* parent, const QString& text, bool isDefault);

    bool isDefault() const;
    void setDefault(bool isDefault);

protected:
    // Sets the default flag on the entry just appended to menu.
    void markLastEntry(VyActionMenu* menu) const;

private:
    bool m_isDefault;
};

// ---------------------------------------------------------------------------
// Top-level menus of the menus page.

class VyUIMainMenuBarItem : public VyUICustomItem
{
public:
    enum { RTTI = MainMenuBar };
    explicit VyUIMainMenuBarItem(Q3ListView* parent);
    ~VyUIMainMenuBarItem() override;
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;
};

class VyUIPaneOptionsMenuItem : public VyUICustomItem
{
public:
    enum { RTTI = TopLevelMenu };
    VyUIPaneOptionsMenuItem(Q3ListView* parent, VyPane* pane);
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;
    VyPane* pane() const;

private:
    QPointer<VyPane> m_pane;
};

class VyUIPersistentMenuItem : public VyUICustomItem
{
public:
    enum { RTTI = TopLevelMenu };
    VyUIPersistentMenuItem(Q3ListView* parent, VyPersistentMenu* menu);
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;
    VyPersistentMenu* persistentMenu() const;

private:
    QPointer<VyPersistentMenu> m_menu;
};

// A tool pane's row (no menu: its children are the tools' rows), or one view
// tool's options menu below it.
class VyUIViewToolMenuItem : public VyUICustomItem
{
public:
    enum { RTTI = TopLevelMenu };
    VyUIViewToolMenuItem(Q3ListView* parent, VyPane* pane);
    VyUIViewToolMenuItem(Q3ListViewItem* parent, VyPane* pane, const QString& toolName, VyActionMenu* menu);
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;
    VyPane* pane() const;
    VyActionMenu* menu() const;   // null for a tool pane's row

private:
    QPointer<VyPane> m_pane;
    QPointer<VyActionMenu> m_menu;
    bool m_isPaneRow;
};

// ---------------------------------------------------------------------------
// Menu entries.

class VyUIMenuSubmenuItem : public VyUIMenuDefaultItem
{
public:
    enum { RTTI = MenuSubmenu };
    VyUIMenuSubmenuItem(const QString& text, Q3ListViewItem* parent, bool isDefault);
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;

    // The host menu type (0 ordinary; others are filled by the host and
    // show disabled here).
    int menuType() const;
    void setMenuType(int menuType);

private:
    int m_menuType = 0;
};

class VyUIMenuSeparatorItem : public VyUIMenuDefaultItem
{
public:
    enum { RTTI = MenuSeparator };
    VyUIMenuSeparatorItem(Q3ListViewItem* parent, bool isDefault);
    int rtti() const override;
    void apply() override;
};

class VyUIMenuActionItem : public VyUIMenuDefaultItem
{
public:
    enum { RTTI = MenuAction };
    VyUIMenuActionItem(const QString& actionClassName, Q3ListViewItem* parent, bool isDefault);
    int rtti() const override;
    void apply() override;
    QString actionClassName() const;

private:
    QString m_actionClassName;
};

// The top-level window of the list views (the customize dialog) gives the
// menu entries of custom actions their texts through this interface: the
// actions page's "Custom" group row (made when missing), whose children are
// the custom action rows. Without such a window the entries keep their text.
class VyCustomActionGroupSource
{
public:
    virtual ~VyCustomActionGroupSource() = default;
    virtual Q3ListViewItem* customActionGroup() = 0;
};
#define VyCustomActionGroupSource_iid "vy.customize.VyCustomActionGroupSource/1.0"
Q_DECLARE_INTERFACE(VyCustomActionGroupSource, VyCustomActionGroupSource_iid)

class VyUIMenuCustomActionItem : public VyUIDraggableItem
{
public:
    enum { RTTI = MenuCustomAction };
    VyUIMenuCustomActionItem(const QString& customActionName, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
    QString customActionName() const;
    // Shows the custom action's text as it is now ("?? name ??" while the
    // host has no such custom action).
    void showCurrentText();

private:
    QString m_name;
};

// ---------------------------------------------------------------------------
// Toolbars and their entries.

class VyUIToolbarItem : public VyUIDraggableItem
{
public:
    enum { RTTI = Toolbar };
    VyUIToolbarItem(Q3ListView* parent, const QString& toolbarName);
    int rtti() const override;
    bool acceptDrop(const QMimeData* mime) const override;
    void apply() override;
    // Toolbars stay top-level rows: they move among each other only.
    void moveBefore(Q3ListViewItem* target) override;
    void moveAfter(Q3ListViewItem* target) override;
    // The name given at construction; Apply uses the (editable) column 0.
    QString toolbarName() const;

private:
    void placeAfterToolbarOf(Q3ListViewItem* row);
    QString m_name;
};

class VyUIToolbarSeparatorItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarSeparator };
    explicit VyUIToolbarSeparatorItem(Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
};

class VyUIToolbarViewportAlignmentSpacerItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarAlignmentSpacer };
    explicit VyUIToolbarViewportAlignmentSpacerItem(Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
};

class VyUIToolbarViewportCenterAlignSpacerItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarCenterAlignSpacer };
    explicit VyUIToolbarViewportCenterAlignSpacerItem(Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
};

class VyUIToolbarActionItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarAction };
    VyUIToolbarActionItem(const QString& actionClassName, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
    QString actionClassName() const;

private:
    QString m_actionClassName;
};

class VyUIToolbarCustomActionItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarCustomAction };
    VyUIToolbarCustomActionItem(const QString& customActionName, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
    QString customActionName() const;
    // Shows the custom action's text as it is now ("?? name ??" while the
    // host has no such custom action).
    void showCurrentText();

private:
    QString m_name;
};

class VyUIToolbarCustomWidgetItem : public VyUIDraggableItem
{
public:
    enum { RTTI = ToolbarCustomWidget };
    VyUIToolbarCustomWidgetItem(const QString& widgetScript, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
    // The path of the script that builds the widget.
    QString widgetScript() const;

private:
    QString m_script;
};

#endif
