/*
 * Declares a list-box wrapper that scripts drive through Qt's meta-object system: properties and
 * public slots lead to the wrapped Q3ListBox, and signals bring its events back. Items do not
 * cross that border; private slots take them from Qt and emit the public signals with row numbers.
 * The class declares no data members, since rows, selection and modes live in the widget and are
 * read from it on each call.
 */
#ifndef VJLISTBOX_H
#define VJLISTBOX_H

#include "vjscrollview.h"

#include <QPoint>
#include <QString>

// Forward declarations are enough, as the class handles these types by pointer; code that includes
// this header does not pull in the Qt 3 one.
class Q3ListBox;
class Q3ListBoxItem;

// Script wrapper of a Qt3-style list box: one column of text rows, addressed
// by index (-1 for none). Every list-box signal that carries an item reaches
// the script with the item's index instead.
//
// The `selected` property hides the `selected` signals from scripts (a
// property wins over a signal of the same name); `itemSelected` and
// `textSelected` carry the same emissions under names scripts can reach.
//
// Mode properties are int properties: values outside the published
// enumerations are ignored on writing, never cast into Qt's enums.
class VyListBox : public VyScrollView
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    Q_PROPERTY(QString currentText READ currentText WRITE setCurrentText)
    Q_PROPERTY(int numColumns READ numColumns)
    Q_PROPERTY(int numItemsVisible READ numItemsVisible)
    Q_PROPERTY(int numRows READ numRows)
    Q_PROPERTY(int topItem READ topItem WRITE setTopItem)
    Q_PROPERTY(int selected READ selectedItem WRITE setSelectedItem)
    Q_PROPERTY(int selectedItem READ selectedItem WRITE setSelectedItem)
    Q_PROPERTY(int selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(bool variableHeight READ variableHeight WRITE setVariableHeight)
    Q_PROPERTY(bool variableWidth READ variableWidth WRITE setVariableWidth)
    Q_PROPERTY(int columnMode READ columnMode WRITE setColumnMode)
    Q_PROPERTY(int rowMode READ rowMode WRITE setRowMode)

public:
    // The numbers are what scripts read and write, and they must stay equal to those of
    // Q3ListBox::SelectionMode. They must also stay without gaps, because the range checks test
    // just the two ends, Single and NoSelection.
    enum SelectionMode { Single = 0, Multi = 1, Extended = 2, NoSelection = 3 };
    Q_ENUM(SelectionMode)
    enum LayoutMode { FixedNumber = 0, FitToWidth = 1, FitToHeight = 1, Variable = 2 };
    // Two names share the value 1, so turning 1 back into a name through QMetaEnum gives the
    // first, FitToWidth, for rows as well as columns.
    Q_ENUM(LayoutMode)

    explicit VyListBox(VyWidget* parent);
    ~VyListBox() override;

    int count() const;
    int currentItem() const;
    void setCurrentItem(int index);
    QString currentText() const;
    void setCurrentText(const QString& text);
    int numColumns() const;
    int numItemsVisible() const;
    int numRows() const;
    int topItem() const;
    void setTopItem(int index);
    // Serves both the `selected` and the `selectedItem` property, so a change here shows in the
    // two alike.
    int selectedItem() const;
    void setSelectedItem(int index);
    int selectionMode() const;
    void setSelectionMode(int mode);
    bool variableHeight() const;
    void setVariableHeight(bool) {}
    bool variableWidth() const;
    void setVariableWidth(bool) {}
    int columnMode() const;
    void setColumnMode(int mode);
    int rowMode() const;
    void setRowMode(int mode);

public slots:
    void clear();
    void insertItem(const QString& text);
    void removeItem(int index);
    QString text(int index) const;
    bool isSelected(int index) const;
    void setSelected(int index, bool yesNo);
    void ensureCurrentVisible();
    void clearSelection();
    void selectAll(bool yesNo);
    void invertSelection();
    // The default argument makes moc register a second form without parameters, so scripts can
    // call sort() as well as sort(false).
    void sort(bool ascending = true);

signals:
    void highlighted(int index);
    void selected(int index);
    void itemSelected(int index);
    void highlighted(const QString& text);
    void textHighlighted(const QString& text);
    void selected(const QString& text);
    void textSelected(const QString& text);
    void selectionChanged();
    void onViewport();
    void selectionChanged(int index);
    void currentChanged(int index);
    void clicked(int index);
    void clicked(int index, const QPoint& pnt);
    void pressed(int index);
    void pressed(int index, const QPoint& pnt);
    void doubleClicked(int index);
    void returnPressed(int index);
    void rightButtonClicked(int index, const QPoint& point);
    void rightButtonPressed(int index, const QPoint& point);
    void mouseButtonPressed(int button, int index, const QPoint& pos);
    void mouseButtonClicked(int button, int index, const QPoint& pos);
    void contextMenuRequested(int index, const QPoint& pos);
    void onItem(int index);

private slots:
    // These take Q3ListBoxItem pointers, which mean nothing to a script, and are therefore kept
    // apart from the public slots. Each emits the public signal with the same other arguments.
    void updateSelection(Q3ListBoxItem* item);
    void updateCurrent(Q3ListBoxItem* item);
    void emitClicked(Q3ListBoxItem* item);
    void emitClicked(Q3ListBoxItem* item, const QPoint& pnt);
    void emitPressed(Q3ListBoxItem* item);
    void emitPressed(Q3ListBoxItem* item, const QPoint& pnt);
    void emitDoubleClicked(Q3ListBoxItem* item);
    void emitReturnPressed(Q3ListBoxItem* item);
    void emitRightButtonClicked(Q3ListBoxItem* item, const QPoint& point);
    void emitRightButtonPressed(Q3ListBoxItem* item, const QPoint& point);
    void emitMouseButtonPressed(int button, Q3ListBoxItem* item, const QPoint& pos);
    void emitMouseButtonClicked(int button, Q3ListBoxItem* item, const QPoint& pos);
    void emitContextMenuRequested(Q3ListBoxItem* item, const QPoint& pos);
    void emitOnItem(Q3ListBoxItem* item);

private:
    // Null once the widget is gone, so the result has to be tested before use.
    Q3ListBox* listBox() const;
    int indexOf(Q3ListBoxItem* item) const;
    void connectListBox(Q3ListBox* box);
};

#endif
