#ifndef VJDYNAMICDIVIDER_H
#define VJDYNAMICDIVIDER_H

#include "vjwidget.h"

// Script wrapper of the host's divider: two widgets on either side of a
// movable, collapsible bar. The wrapper publishes its own enumerations and
// maps them to the host's values; the enumeration-valued properties and
// slot arguments are plain integers, so that a script may write any number
// (the mapping gives every number a meaning). Once the divider is gone,
// members do nothing and return defaults.
class VjDynamicDividerWgt : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(double actualDividerPercent READ actualDividerPercent)
    Q_PROPERTY(double preferredDividerPercent READ preferredDividerPercent WRITE setPreferredDividerPercent)
    Q_PROPERTY(bool minimized READ minimized)
    Q_PROPERTY(int dividerType READ dividerType WRITE setDividerType)
    Q_PROPERTY(int resizeType READ resizeType WRITE setResizeType)
    Q_PROPERTY(int dividerOrientation READ dividerOrientation WRITE setDividerOrientation)
    Q_PROPERTY(int toggleDirection READ toggleDirection WRITE setToggleDirection)
    Q_PROPERTY(bool toggleEnabled READ toggleEnabled WRITE setToggleEnabled)
    Q_PROPERTY(bool moveDisabled READ moveDisabled WRITE setMoveDisabled)
    Q_PROPERTY(int preferredWidget READ preferredWidget)
    Q_PROPERTY(int preferredWidgetExtent READ preferredWidgetExtent)
public:
    enum DividerOrientation { DOHorizontal = 0, DOVertical = 1 };
    Q_ENUM(DividerOrientation)
    enum BarStyle { BSFull = 0, BSSemi = 1, BSThin = 2 };
    Q_ENUM(BarStyle)
    enum WidgetType { WTLeftOrTop = 0, WTRightOrBottom = 1, WTBoth = 2, WTNone = 3 };
    Q_ENUM(WidgetType)
    enum ResizeType { RTStretchFirst = 0, RTStretchSecond = 1, RTStretchBoth = 2 };
    Q_ENUM(ResizeType)

    explicit VjDynamicDividerWgt(VyWidget* parent);
    VjDynamicDividerWgt(VyWidget* parent, VyWidget* first, VyWidget* second);

    int margin() const;
    void setMargin(int margin);
    int spacing() const;
    void setSpacing(int spacing);
    double actualDividerPercent() const;
    double preferredDividerPercent() const;
    void setPreferredDividerPercent(double percent);
    bool minimized() const;
    int dividerType() const;
    void setDividerType(int style);
    int resizeType() const;
    void setResizeType(int type);
    int dividerOrientation() const;
    void setDividerOrientation(int orientation);
    int toggleDirection() const;
    void setToggleDirection(int direction);
    bool toggleEnabled() const;
    void setToggleEnabled(bool enabled);
    bool moveDisabled() const;
    void setMoveDisabled(bool disabled);
    int preferredWidget() const;
    int preferredWidgetExtent() const;

public slots:
    void toggleWidget();
    void setToggleState(bool minimized);
    void moveDivider(int distance);
    void swapFirstAndSecondWidgets();
    // orientation: DividerOrientation, barStyle: BarStyle.
    void setDividerBar(int orientation, int barStyle);
    void setFirstWidget(VyWidget* first);
    void setSecondWidget(VyWidget* second);
    // which: WidgetType; only WTLeftOrTop and WTRightOrBottom have an effect.
    void setPreferredWidgetExtent(int which, int extent);
};

// Factory of VjDynamicDividerWgt: a VyWidget parent alone, or a parent and
// the two VyWidgets to place.
class VjDynamicDividerWgtFactory : public VyTScriptWidgetFactory<VjDynamicDividerWgt>
{
public:
    using VyTScriptWidgetFactory<VjDynamicDividerWgt>::VyTScriptWidgetFactory;
    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

#endif
