#ifndef VYDYNAMICDIVIDERWGT_H
#define VYDYNAMICDIVIDERWGT_H

#include "vycore_global.h"

#include <QPointer>
#include <QWidget>

class VyDividerBar;

// Two widgets on either side of a bar that the user drags to share the room
// between them, and double-clicks to collapse one side.
//
// Choices:
// - Horizontal places the widgets side by side (first on the left),
//   vertical one above the other (first on top). The margin surrounds the
//   whole, the spacing separates each widget from the bar. The bar is 8
//   pixels thick in the full style, 6 in the semi style (its grip spans half
//   its length) and 2 in the thin style (a plain line).
// - The position is kept in one of two forms, which is what preferredWidget
//   reports: Both (a percentage of the room, 0 to 100, for the first
//   widget), or one widget's extent in pixels (LeftOrTop, RightOrBottom),
//   which that widget keeps while the other takes the rest. Setting the
//   percentage picks the first form, setPreferredWidgetExtent the second.
//   When the user or moveDivider moves the bar, the resize type decides the
//   form kept: StretchBoth the percentage, StretchFirst the second widget's
//   extent, StretchSecond the first widget's. So later resizes of the
//   divider stretch the first, the second or both widgets.
// - A widget is never laid out below its minimum size while there is room.
// - Collapsing (minimized) hides the widget on the toggle direction's side
//   and gives the other all the room; Both collapses the smaller widget,
//   None collapses nothing. toggleEnabled governs toggleWidget and the
//   user's double-click; setToggleState works regardless. moveDisabled
//   stops only the user's drags. While collapsed the bar does not move.
// - setFirstWidget/setSecondWidget adopt the widget as a child; the widget
//   they replace is hidden and left to its owner. Null empties the side. A
//   widget that already stands on the other side moves over; the divider
//   itself or one of its ancestors is refused.
class VYCORE_EXPORT VyDynamicDividerWgt : public QWidget
{
    Q_OBJECT
public:
    enum BarStyle { FullBar = 0, SemiBar = 1, ThinBar = 2 };
    Q_ENUM(BarStyle)
    enum ResizeType { StretchFirst = 0, StretchSecond = 1, StretchBoth = 2 };
    Q_ENUM(ResizeType)
    enum WidgetType { LeftOrTop = 0, RightOrBottom = 1, Both = 2, NoWidget = 3 };
    Q_ENUM(WidgetType)

    explicit VyDynamicDividerWgt(QWidget* parent = nullptr, const QString& name = QString());
    VyDynamicDividerWgt(QWidget* parent, QWidget* first, QWidget* second, const QString& name = QString());
    ~VyDynamicDividerWgt() override;

    int getMargin() const;
    void setMargin(int margin);
    int getSpacing() const;
    void setSpacing(int spacing);

    // The first widget's part of the room as laid out; before there is any
    // room, the preferred percentage (0 or 100 while collapsed).
    double getActualDividerPercent() const;
    double getPreferredDividerPercent() const;
    void setPreferredDividerPercent(double percent);
    WidgetType getPreferredWidget() const;
    // The kept widget's extent; 0 in the percentage form.
    int getPreferredWidgetExtent() const;
    // which is LeftOrTop or RightOrBottom; other values change nothing.
    void setPreferredWidgetExtent(WidgetType which, int extent);

    BarStyle getBarStyle() const;
    void setBarStyle(BarStyle style);
    ResizeType getResizeType() const;
    void setResizeType(ResizeType type);
    Qt::Orientation getDividerOrientation() const;
    void setDividerOrientation(Qt::Orientation orientation);
    void setDividerBar(Qt::Orientation orientation, BarStyle style);

    WidgetType getToggleDirection() const;
    void setToggleDirection(WidgetType direction);
    bool getToggleEnabled() const;
    void setToggleEnabled(bool enabled);
    bool getMoveDisabled() const;
    void setMoveDisabled(bool disabled);
    bool isMinimized() const;

    QWidget* getFirstWidget() const;
    QWidget* getSecondWidget() const;
    void setFirstWidget(QWidget* widget);
    void setSecondWidget(QWidget* widget);
    QWidget* getDividerBar() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void toggleWidget();
    void setToggleState(bool minimized);
    // Moves the bar by distance pixels (towards the second widget when
    // positive); nothing while collapsed or before there is room.
    void moveDivider(int distance);
    void swapFirstAndSecondWidgets();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class VyDividerBar;
    class Private;
    Private* d;
    void relayout();
};

#endif
