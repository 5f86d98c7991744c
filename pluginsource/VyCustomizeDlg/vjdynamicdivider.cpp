#include "vjdynamicdivider.h"

#include "vydynamicdividerwgt.h"

namespace {

using Host = VyDynamicDividerWgt;

// Bar styles and resize types: 0 and 1 stay, anything else is the third
// value. The same rule maps both ways.
int threeWay(int v)
{
    return v == 0 || v == 1 ? v : 2;
}

// Widget types: 0, 1 and 2 stay, anything else is "none" (3).
int fourWay(int v)
{
    return v >= 0 && v <= 2 ? v : 3;
}

Qt::Orientation toHostOrientation(int v)
{
    return v == VjDynamicDividerWgt::DOHorizontal ? Qt::Horizontal : Qt::Vertical;
}

Host* divider(QWidget* w)
{
    return qobject_cast<Host*>(w);
}

} // namespace

#define VY_DIVIDER_OR(fallback) \
    Host* const dw = divider(widget()); \
    if (!dw) \
        return fallback

VjDynamicDividerWgt::VjDynamicDividerWgt(VyWidget* parent)
    : VyWidget(new Host(widgetOf(parent), QString()))
{
    setObjectName(QStringLiteral("DynamicDividerWgt"));
}

VjDynamicDividerWgt::VjDynamicDividerWgt(VyWidget* parent, VyWidget* first, VyWidget* second)
    : VyWidget(new Host(widgetOf(parent), widgetOf(first), widgetOf(second)))
{
    setObjectName(QStringLiteral("DynamicDividerWgt"));
}

int VjDynamicDividerWgt::margin() const { VY_DIVIDER_OR(0); return dw->getMargin(); }
void VjDynamicDividerWgt::setMargin(int margin) { VY_DIVIDER_OR(); dw->setMargin(margin); }
int VjDynamicDividerWgt::spacing() const { VY_DIVIDER_OR(0); return dw->getSpacing(); }
void VjDynamicDividerWgt::setSpacing(int spacing) { VY_DIVIDER_OR(); dw->setSpacing(spacing); }
double VjDynamicDividerWgt::actualDividerPercent() const { VY_DIVIDER_OR(0.0); return dw->getActualDividerPercent(); }

double VjDynamicDividerWgt::preferredDividerPercent() const
{
    VY_DIVIDER_OR(0.0);
    return dw->getPreferredDividerPercent();
}

void VjDynamicDividerWgt::setPreferredDividerPercent(double percent)
{
    VY_DIVIDER_OR();
    dw->setPreferredDividerPercent(percent);
}

bool VjDynamicDividerWgt::minimized() const { VY_DIVIDER_OR(false); return dw->isMinimized(); }
int VjDynamicDividerWgt::dividerType() const { VY_DIVIDER_OR(0); return threeWay(dw->getBarStyle()); }
void VjDynamicDividerWgt::setDividerType(int style) { VY_DIVIDER_OR(); dw->setBarStyle(Host::BarStyle(threeWay(style))); }
int VjDynamicDividerWgt::resizeType() const { VY_DIVIDER_OR(0); return threeWay(dw->getResizeType()); }
void VjDynamicDividerWgt::setResizeType(int type) { VY_DIVIDER_OR(); dw->setResizeType(Host::ResizeType(threeWay(type))); }

int VjDynamicDividerWgt::dividerOrientation() const
{
    VY_DIVIDER_OR(0);
    return dw->getDividerOrientation() == Qt::Horizontal ? DOHorizontal : DOVertical;
}

void VjDynamicDividerWgt::setDividerOrientation(int orientation)
{
    VY_DIVIDER_OR();
    dw->setDividerOrientation(toHostOrientation(orientation));
}

int VjDynamicDividerWgt::toggleDirection() const { VY_DIVIDER_OR(0); return fourWay(dw->getToggleDirection()); }

void VjDynamicDividerWgt::setToggleDirection(int direction)
{
    VY_DIVIDER_OR();
    dw->setToggleDirection(Host::WidgetType(fourWay(direction)));
}

bool VjDynamicDividerWgt::toggleEnabled() const { VY_DIVIDER_OR(false); return dw->getToggleEnabled(); }
void VjDynamicDividerWgt::setToggleEnabled(bool enabled) { VY_DIVIDER_OR(); dw->setToggleEnabled(enabled); }
bool VjDynamicDividerWgt::moveDisabled() const { VY_DIVIDER_OR(false); return dw->getMoveDisabled(); }
void VjDynamicDividerWgt::setMoveDisabled(bool disabled) { VY_DIVIDER_OR(); dw->setMoveDisabled(disabled); }
int VjDynamicDividerWgt::preferredWidget() const { VY_DIVIDER_OR(0); return fourWay(dw->getPreferredWidget()); }
int VjDynamicDividerWgt::preferredWidgetExtent() const { VY_DIVIDER_OR(0); return dw->getPreferredWidgetExtent(); }

void VjDynamicDividerWgt::toggleWidget() { VY_DIVIDER_OR(); dw->toggleWidget(); }
void VjDynamicDividerWgt::setToggleState(bool minimized) { VY_DIVIDER_OR(); dw->setToggleState(minimized); }
void VjDynamicDividerWgt::moveDivider(int distance) { VY_DIVIDER_OR(); dw->moveDivider(distance); }
void VjDynamicDividerWgt::swapFirstAndSecondWidgets() { VY_DIVIDER_OR(); dw->swapFirstAndSecondWidgets(); }

void VjDynamicDividerWgt::setDividerBar(int orientation, int barStyle)
{
    VY_DIVIDER_OR();
    dw->setDividerBar(toHostOrientation(orientation), Host::BarStyle(threeWay(barStyle)));
}

void VjDynamicDividerWgt::setFirstWidget(VyWidget* first) { VY_DIVIDER_OR(); dw->setFirstWidget(widgetOf(first)); }
void VjDynamicDividerWgt::setSecondWidget(VyWidget* second) { VY_DIVIDER_OR(); dw->setSecondWidget(widgetOf(second)); }

void VjDynamicDividerWgt::setPreferredWidgetExtent(int which, int extent)
{
    VY_DIVIDER_OR();
    if (which == WTLeftOrTop || which == WTRightOrBottom)
        dw->setPreferredWidgetExtent(Host::WidgetType(which), extent);
}

QObject* VjDynamicDividerWgtFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.size() != 1 && args.size() != 3)
        return nullptr;
    VyWidget* parent = vyParentArg(args.at(0));
    if (!parent)
        return nullptr;
    if (args.size() == 1)
        return new VjDynamicDividerWgt(parent);
    VyWidget* first = vyArgAs<VyWidget>(args.at(1), "VyWidget");
    VyWidget* second = vyArgAs<VyWidget>(args.at(2), "VyWidget");
    if (!first || !second)
        return nullptr;
    return new VjDynamicDividerWgt(parent, first, second);
}
