#ifndef Q3LISTBOX_H
#define Q3LISTBOX_H

#include "q3global.h"
#include "q3scrollview.h"

#include <QListWidget>
#include <QMetaType>

class Q3ListBox;
class Q3ListBoxPrivate;

// Qt3-style list-box item on QListWidgetItem: a row of text.
class Q3ListBoxItem : public QListWidgetItem
{
public:
    enum { ItemType = QListWidgetItem::UserType + 0x3301 };

    explicit Q3ListBoxItem(Q3ListBox *listbox = nullptr);   // appended
    Q3ListBoxItem(Q3ListBox *listbox, const QString &text);
    ~Q3ListBoxItem() override;

    virtual int rtti() const;   // 0
    Q3ListBox *listBox() const;

    static Q3ListBoxItem *fromItem(QListWidgetItem *item)
    {
        return item && item->type() == ItemType ? static_cast<Q3ListBoxItem *>(item) : nullptr;
    }
};

// Qt3-style list box on QListWidget.
//
// Items are addressed by index (-1 for none); bad indexes and foreign items
// do nothing. Signals keep Qt3's names, order and meaning:
//  - highlighted(int), highlighted(QString), currentChanged(item) when the
//    current item changes (also in code);
//  - selected(int), selected(QString) on a double click or Enter on an item;
//  - selectionChanged() on any selection change, selectionChanged(item) in
//    Single mode for the newly selected item;
//  - pressed/clicked/mouseButton*/rightButton* with the item under the mouse
//    (null on empty space) and the GLOBAL mouse position; clicked carries the
//    item only when the release is on the pressed item;
//  - onItem(item) when the mouse moves onto an item, onViewport() when it
//    moves onto empty space (mouse tracking is on).
// Receivers may delete items or clear the list box: a run of signals stops
// once its item is gone.
//
// Layout. Qt3 had a column mode and a row mode, one of which governs while
// the other reads Variable. Here: FixedNumber columns is one column,
// FitToWidth fills rows left to right and wraps; FixedNumber rows is one row,
// FitToHeight fills columns top to bottom and wraps. Setting one mode to
// Variable hands the lead to the other (whose stored mode starts as
// FitToHeight for rows). Only one fixed column or row is offered.
class Q3ListBox : public QListWidget
{
    Q_OBJECT
public:
    enum SelectionMode { Single, Multi, Extended, NoSelection };
    enum LayoutMode { FixedNumber, FitToWidth, FitToHeight = FitToWidth, Variable };
    typedef Q3::ComparisonFlags ComparisonFlags;

    explicit Q3ListBox(QWidget *parent = nullptr, const char *name = nullptr,
                       Qt::WindowFlags f = Qt::WindowFlags());
    ~Q3ListBox() override;

    void insertItem(const QString &text, int index = -1);
    void insertItem(Q3ListBoxItem *item, int index = -1);
    void removeItem(int index);
    QString text(int index) const;
    Q3ListBoxItem *item(int index) const;
    int index(const Q3ListBoxItem *item) const;

    int currentItem() const;
    void setCurrentItem(int index);
    void setCurrentItem(Q3ListBoxItem *item);
    QString currentText() const;
    Q3ListBoxItem *findItem(const QString &text, ComparisonFlags compare = Q3::BeginsWith) const;

    Q3ListBoxItem *selectedItem() const;   // Single mode only, as in Qt3
    bool isSelected(int index) const;
    bool isSelected(const Q3ListBoxItem *item) const;
    void setSelected(int index, bool select);
    void setSelected(Q3ListBoxItem *item, bool select);
    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode mode);

    LayoutMode columnMode() const;
    void setColumnMode(LayoutMode mode);
    LayoutMode rowMode() const;
    void setRowMode(LayoutMode mode);
    int numColumns() const;
    int numRows() const;
    int numItemsVisible() const;
    int topItem() const;
    void setTopItem(int index);
    bool variableHeight() const;
    bool variableWidth() const;

public Q_SLOTS:
    void ensureCurrentVisible();
    void selectAll(bool select);
    void invertSelection();
    void sort(bool ascending = true);

Q_SIGNALS:
    void highlighted(int index);
    void highlighted(const QString &text);
    void selected(int index);
    void selected(const QString &text);
    void selectionChanged();
    void selectionChanged(Q3ListBoxItem *item);
    void currentChanged(Q3ListBoxItem *item);
    void clicked(Q3ListBoxItem *item);
    void clicked(Q3ListBoxItem *item, const QPoint &pnt);
    void pressed(Q3ListBoxItem *item);
    void pressed(Q3ListBoxItem *item, const QPoint &pnt);
    void doubleClicked(Q3ListBoxItem *item);
    void returnPressed(Q3ListBoxItem *item);
    void rightButtonClicked(Q3ListBoxItem *item, const QPoint &pnt);
    void rightButtonPressed(Q3ListBoxItem *item, const QPoint &pnt);
    void mouseButtonPressed(int button, Q3ListBoxItem *item, const QPoint &pos);
    void mouseButtonClicked(int button, Q3ListBoxItem *item, const QPoint &pos);
    void contextMenuRequested(Q3ListBoxItem *item, const QPoint &pos);
    void onItem(Q3ListBoxItem *item);
    void onViewport();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    Q3ListBoxItem *itemAtPos(const QPoint &viewportPos) const;
    void emitItemRun(Q3ListBoxItem *item, std::initializer_list<std::function<void()>> steps);
    void emitSelected(Q3ListBoxItem *item);
    void applyLayout();
    bool linesRunDown() const;
    int firstItemPast(int edge, bool farEdge) const;

    Q3ListBoxPrivate *d;
};

Q_DECLARE_METATYPE(Q3ListBoxItem *)

#endif
