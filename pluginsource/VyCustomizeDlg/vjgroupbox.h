#ifndef VJGROUPBOX_H
#define VJGROUPBOX_H

#include "vjwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>

class QLayout;
class QVBoxLayout;

// A QGroupBox that lays its child widgets out by itself, one widget per cell
// of a grid with a given number of strips, the way Qt3 group boxes did.
//
// Orientation 1 (Horizontal) fills columns of `strips` cells from top to
// bottom and grows to the right; orientation 2 (Vertical) fills rows of
// `strips` cells from left to right and grows downwards. So one strip gives
// a single row (1) or a single column (2). The box's layout is a vertical
// box (the "column box") holding the grid; a strips count of 0 keeps the
// column box without a grid, a negative one removes the layout altogether.
//
// Qt 5 choices:
// - Qt 5 has no posted child-insertion event. A child is announced
//   (ChildAdded) while its constructor still runs, before it can be placed or
//   told apart by class. The box therefore posts its own child-inserted event
//   (childInsertedEventType()) for each new widget child and places the child
//   when that event is delivered: on the next pass of the event loop, or
//   earlier when addSpace() or a rebuild flushes the posted events. A child
//   that is gone or has moved to another parent by then is skipped.
// - Qt 5's QGridLayout has no fixed size and no expand(). The box keeps the
//   grid's row and column counts itself; they decide the placement, and the
//   Qt grid grows as cells are filled.
// - Window children (dialogs parented to the box) are not placed: a layout
//   would turn them into embedded widgets.
// - The layouts are guarded: a layout that a script deletes through a layout
//   wrapper is treated as absent.
class VyGroupBoxBC : public QGroupBox
{
    Q_OBJECT
public:
    explicit VyGroupBoxBC(QWidget* parent = nullptr);
    VyGroupBoxBC(QWidget* parent, int orientation);
    ~VyGroupBoxBC() override;

    // The event type the box posts to itself for each new widget child.
    static QEvent::Type childInsertedEventType();

    // The strips count: the grid's column count for orientation 2, its row
    // count otherwise. Writing rebuilds the layout.
    int columns() const;
    void setColumns(int strips);
    int orientation() const;
    void setOrientation(int orientation);
    int insideMargin() const;
    void setInsideMargin(int margin);
    int insideSpacing() const;
    void setInsideSpacing(int spacing);

    // Deletes the current layout and builds a new one (see the class comment),
    // then places every widget child again from the first cell.
    void buildColumnLayout(int strips, int orientation);
    // Puts widget in the current cell and advances to the next one.
    void placeChild(QWidget* widget);

    // Whether layout, or a layout nested in it at any depth, holds widget.
    static bool layoutContains(const QLayout* layout, const QWidget* widget);

public slots:
    // A fixed space of `space` pixels along the strip in the next cell; 0 or
    // less only skips the cell. Children made before are placed first.
    void addSpace(int space);

protected:
    bool event(QEvent* event) override;
    void childEvent(QChildEvent* event) override;

    // The posted child-inserted event's child, or null when it is gone or no
    // longer a direct child of this box.
    QWidget* insertedChild(QEvent* event) const;

private:
    void init(int orientation);
    void growToCurrentCell();
    void advance();

    struct Private;
    Private* d;
};

// Script wrapper of a VyGroupBoxBC; base of the horizontal and vertical group
// boxes and of the button groups.
class VyGroupBox : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    // An int: any number may be written; 2 is vertical, anything else
    // lays out as horizontal (VyWidget.Horizontal, VyWidget.Vertical).
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int insideMargin READ insideMargin WRITE setInsideMargin)
    Q_PROPERTY(int insideSpacing READ insideSpacing WRITE setInsideSpacing)

public:
    explicit VyGroupBox(VyWidget* parent);

    int alignment() const;
    void setAlignment(int alignment);
    bool isCheckable() const;
    void setCheckable(bool on);
    bool isChecked() const;
    void setChecked(bool on);
    bool isFlat() const;
    void setFlat(bool on);
    QString title() const;
    void setTitle(const QString& title);
    int columns() const;
    void setColumns(int strips);
    int orientation() const;
    void setOrientation(int orientation);
    int insideMargin() const;
    void setInsideMargin(int margin);
    int insideSpacing() const;
    void setInsideSpacing(int spacing);

public slots:
    void addSpace(int space);

signals:
    void clicked(bool checked = false);
    void toggled(bool on);

protected:
    // Wraps a box made by a subclass and forwards its signals.
    explicit VyGroupBox(VyGroupBoxBC* box);
    VyGroupBoxBC* box() const;
};

class VyHGroupBox : public VyGroupBox
{
    Q_OBJECT
public:
    explicit VyHGroupBox(VyWidget* parent);
};

class VyVGroupBox : public VyGroupBox
{
    Q_OBJECT
public:
    explicit VyVGroupBox(VyWidget* parent);
};

#endif
