#ifndef VJLISTVIEWITEM_H
#define VJLISTVIEWITEM_H

#include "vyfactory.h"

#include "q3listview.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

class VyListView;
class VyListViewItem;
class VyCheckListItem;

// A script item and its Qt list-view item are a pair. The script item is a
// QObject under the list-view wrapper or under its parent script item; the Qt
// item belongs to its list view. Either may go first, and neither deletes
// the other:
//  - the Qt item holds its script item through a guard, so a script item
//    that is gone reads as no script item;
//  - the Qt item tells its script item when it is deleted (by the view's
//    clear(), deleteItem(), an ancestor's deletion or the view's), and the
//    script item then answers every member with the type's default.
//
// The data both Qt item classes carry besides the Qt item itself: the link
// back to the script item, and a map of named values for scripts.
class VyListViewItemPairing
{
public:
    VyListViewItemPairing() = default;
    virtual ~VyListViewItemPairing();

    VyListViewItem* scriptItem() const { return m_link.data(); }
    void setScriptItem(VyListViewItem* item) { m_link = item; }
    QMap<QString, QVariant>& dataMap() { return m_data; }

    // The pairing of one of the plug-in's Qt items; null for Qt items of
    // other classes.
    static VyListViewItemPairing* of(Q3ListViewItem* item);

protected:
    // Tells the script item that its Qt item is going.
    void unlink();

private:
    Q_DISABLE_COPY(VyListViewItemPairing)
    QPointer<VyListViewItem> m_link;
    QMap<QString, QVariant> m_data;
};

// The Qt item of a VyListViewItem. Its destructor takes the item out of its
// tree while the item is still whole (so the view's signals during the
// removal see a complete item), then unlinks it.
class VyListViewItemWrapper : public Q3ListViewItem, public VyListViewItemPairing
{
public:
    explicit VyListViewItemWrapper(Q3ListView* parent) : Q3ListViewItem(parent) {}
    explicit VyListViewItemWrapper(Q3ListViewItem* parent) : Q3ListViewItem(parent) {}
    ~VyListViewItemWrapper() override;

    void setHeight(int height) override { Q3ListViewItem::setHeight(height); }
};

// The Qt item of a VyCheckListItem; made with empty text.
class VyCheckListItemWrapper : public Q3CheckListItem, public VyListViewItemPairing
{
public:
    VyCheckListItemWrapper(Q3ListView* parent, Type type) : Q3CheckListItem(parent, QString(), type) {}
    VyCheckListItemWrapper(Q3CheckListItem* parent, Type type) : Q3CheckListItem(parent, QString(), type) {}
    VyCheckListItemWrapper(Q3ListViewItem* parent, Type type) : Q3CheckListItem(parent, QString(), type) {}
    ~VyCheckListItemWrapper() override;

    void setHeight(int height) override { Q3ListViewItem::setHeight(height); }
};

// Script item of a list view: a row of a VyListView, or a child row of
// another script item. The view hands its rows to scripts as these objects
// (signals, getters, navigation); rows without a live script item come out
// as null.
//
// Once its Qt item has been deleted, every member does nothing and returns
// the type's default; `id` stays readable.
class VyListViewItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled)
    Q_PROPERTY(bool dropEnabled READ dropEnabled WRITE setDropEnabled)
    Q_PROPERTY(bool expandable READ isExpandable WRITE setExpandable)
    Q_PROPERTY(bool open READ isOpen WRITE setOpen)
    Q_PROPERTY(bool selectable READ isSelectable WRITE setSelectable)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool multiLinesEnabled READ multiLinesEnabled WRITE setMultiLinesEnabled)
    Q_PROPERTY(int id READ id)
    Q_PROPERTY(int height READ height WRITE setHeight)

public:
    // A top-level row of the parent's list view; with no live view, an item
    // without a row.
    explicit VyListViewItem(VyListView* parent = nullptr, int id = -1);
    // A child row of the parent's row (it becomes the first child).
    VyListViewItem(VyListViewItem* parent, int id);
    ~VyListViewItem() override;

    // The item rule: the script item of a Qt item, or null for no item, an
    // item of a foreign class, or one whose script item is gone.
    static VyListViewItem* fromQtItem(Q3ListViewItem* item);
    // The Qt item of a script item; null for a null script item or a
    // deleted Qt item.
    static Q3ListViewItem* qtItemOf(const VyListViewItem* item) { return item ? item->m_item : nullptr; }

    int id() const { return m_id; }
    bool dragEnabled() const;
    void setDragEnabled(bool on);
    bool dropEnabled() const;
    void setDropEnabled(bool on);
    bool isExpandable() const;
    void setExpandable(bool on);
    bool isOpen() const;
    void setOpen(bool on);
    bool isSelectable() const;
    void setSelectable(bool on);
    bool isSelected() const;
    void setSelected(bool on);
    bool isVisible() const;
    void setVisible(bool on);
    bool isEnabled() const;
    void setEnabled(bool on);
    bool multiLinesEnabled() const;
    void setMultiLinesEnabled(bool on);
    int height() const;
    void setHeight(int height);

public slots:
    QString text(int column) const;
    void setText(int column, const QString& text);
    void setPixmap(int column, const QPixmap& pixmap);
    QString key(int column, bool ascending) const;
    void sortChildItems(int column, bool ascending);
    void sort();
    int depth() const;
    int childCount() const;
    void startRename(int column);
    void setRenameEnabled(int column, bool yesNo);
    bool renameEnabled(int column) const;

    VyListViewItem* firstChild() const;
    VyListViewItem* nextSibling() const;
    VyListViewItem* parent() const;
    VyListViewItem* itemAbove() const;
    VyListViewItem* itemBelow() const;
    void insertItem(VyListViewItem* newChild);
    void removeItem(VyListViewItem* item);
    void moveItem(VyListViewItem* after);
    int compare(VyListViewItem* item, int column, bool ascending) const;
    void deleteItem(VyListViewItem* item);
    VyListView* listView() const;

    void addDataItem(const QString& key, const QVariant& val);
    int getNumDataItems() const;
    QVariant getDataItem(const QString& key);

protected:
    // Pairs this script item with a Qt item made by a subclass (null for
    // none); the subclass stores the id afterwards.
    VyListViewItem(QObject* parent, Q3ListViewItem* item);
    void setId(int id) { m_id = id; }
    Q3ListViewItem* item() const { return m_item; }

private:
    friend class VyListViewItemPairing;
    void pair(Q3ListViewItem* item);

    Q3ListViewItem* m_item = nullptr;   // cleared by the Qt item's destructor
    int m_id = -1;
};

// Script item with a check box, a radio button or a controller of either.
// Its Qt item is always a VyCheckListItemWrapper.
class VyCheckListItem : public VyListViewItem
{
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn)
    Q_PROPERTY(int type READ type)
    Q_PROPERTY(bool tristate READ isTristate WRITE setTristate)
    Q_PROPERTY(int state READ state WRITE setState)

public:
    enum VJType { RadioButton = 0, CheckBox = 1, RadioButtonController = 2, CheckBoxController = 3 };
    Q_ENUM(VJType)
    enum VJToggleState { Off = 0, NoChange = 1, On = 2 };
    Q_ENUM(VJToggleState)

    // A type outside VJType makes a radio-button controller.
    explicit VyCheckListItem(VyListView* parent = nullptr, int type = RadioButtonController, int id = -1);
    VyCheckListItem(VyCheckListItem* parent, int type, int id);
    VyCheckListItem(VyListViewItem* parent, int type, int id);
    ~VyCheckListItem() override;

    bool isOn() const;
    void setOn(bool on);
    int type() const;
    bool isTristate() const;
    void setTristate(bool on);
    int state() const;
    void setState(int state);

private:
    Q3CheckListItem* checkItem() const;
    static Q3CheckListItem::Type toType(int type);
};

// Script constructor of VyListViewItem: (VyListView or VyListViewItem parent
// [, id]). The id converts with the host's integer conversion, -1 otherwise.
// No object for other arguments, or for a parent whose row or view is gone.
class VyListViewItemFactory : public VyTClassFactory<VyListViewItem>
{
public:
    explicit VyListViewItemFactory(const VyGuid& classID)
        : VyTClassFactory<VyListViewItem>(classID, QScriptEngine::AutoOwnership) {}
    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

// Script constructor of VyCheckListItem: (VyListView, VyCheckListItem or
// VyListViewItem parent [, type [, id]]); type 2 (RadioButtonController) and
// id -1 when missing or not convertible.
class VyCheckListItemFactory : public VyTClassFactory<VyCheckListItem>
{
public:
    explicit VyCheckListItemFactory(const VyGuid& classID)
        : VyTClassFactory<VyCheckListItem>(classID, QScriptEngine::AutoOwnership) {}
    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

#endif
