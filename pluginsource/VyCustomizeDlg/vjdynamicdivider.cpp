/*
 * Passes script calls on a divider wrapper to the host's divider widget and translates the
 * enumeration numbers in both directions. A member first gets the host object through
 * divider(widget()) and leaves with its default when there is none. Setters fold an enumeration
 * number into the host's range before casting it, and getters fold the host's answer back by the
 * same rules. No divider state is kept here, so a read reflects what the host holds at that
 * moment. The factory checks a script's argument list before it builds a wrapper.
 */
#include "vjdynamicdivider.h"

#include "vydynamicdividerwgt.h"

namespace {

using Host = VyDynamicDividerWgt;

// Bar styles and resize types: 0 and 1 stay, anything else is the third
// value. The same rule maps both ways.
int threeWay(int v)
{
    // For example 1 stays 1, while 2, 7 and -1 become 2. The setters cast this result to a host
    // enumeration, so a number outside 0 to 2 does not get through.
    return v == 0 || v == 1 ? v : 2;
}

// Widget types: 0, 1 and 2 stay, anything else is "none" (3).
int fourWay(int v)
{
    // Negative numbers are out of range too: 2 stays 2, while -1, 3 and 9 give 3.
    return v >= 0 && v <= 2 ? v : 3;
}

// The two enumerations use different numbers, so a plain cast would not do: DOHorizontal is 0, but
// Qt::Horizontal is 1 and Qt::Vertical is 2. A script that writes 1 therefore gets Qt::Vertical,
// and so does one that writes 5 or -1.
Qt::Orientation toHostOrientation(int v)
{
    return v == VjDynamicDividerWgt::DOHorizontal ? Qt::Horizontal : Qt::Vertical;
}

// The cast gives null for a null widget and for a widget of another class, so one test in the
// callers covers both cases.
Host* divider(QWidget* w)
{
    return qobject_cast<Host*>(w);
}

} // namespace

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

int VjDynamicDividerWgt::margin() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return dividerWidget->getMargin(); }
void VjDynamicDividerWgt::setMargin(int margin) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setMargin(margin); }
int VjDynamicDividerWgt::spacing() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return dividerWidget->getSpacing(); }
void VjDynamicDividerWgt::setSpacing(int spacing) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setSpacing(spacing); }
double VjDynamicDividerWgt::actualDividerPercent() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0.0); return dividerWidget->getActualDividerPercent(); }

double VjDynamicDividerWgt::preferredDividerPercent() const
{
    VY_GUARD_OR(dividerWidget, divider(widget()), 0.0);
    return dividerWidget->getPreferredDividerPercent();
}

void VjDynamicDividerWgt::setPreferredDividerPercent(double percent)
{
    VY_GUARD_OR(dividerWidget, divider(widget()), );
    dividerWidget->setPreferredDividerPercent(percent);
}

bool VjDynamicDividerWgt::minimized() const { VY_GUARD_OR(dividerWidget, divider(widget()), false); return dividerWidget->isMinimized(); }
// The host's number is folded on reading as well, so a script sees 0, 1 or 2. Without a divider it
// reads 0, the same number as BSFull.
int VjDynamicDividerWgt::dividerType() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return threeWay(dividerWidget->getBarStyle()); }
void VjDynamicDividerWgt::setDividerType(int style) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setBarStyle(Host::BarStyle(threeWay(style))); }
int VjDynamicDividerWgt::resizeType() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return threeWay(dividerWidget->getResizeType()); }
void VjDynamicDividerWgt::setResizeType(int type) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setResizeType(Host::ResizeType(threeWay(type))); }

int VjDynamicDividerWgt::dividerOrientation() const
{
    VY_GUARD_OR(dividerWidget, divider(widget()), 0);
    return dividerWidget->getDividerOrientation() == Qt::Horizontal ? DOHorizontal : DOVertical;
}

void VjDynamicDividerWgt::setDividerOrientation(int orientation)
{
    VY_GUARD_OR(dividerWidget, divider(widget()), );
    dividerWidget->setDividerOrientation(toHostOrientation(orientation));
}

// The fallback 0 equals WTLeftOrTop, not WTNone, so a script cannot tell a missing divider from
// that direction by this value.
int VjDynamicDividerWgt::toggleDirection() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return fourWay(dividerWidget->getToggleDirection()); }

void VjDynamicDividerWgt::setToggleDirection(int direction)
{
    VY_GUARD_OR(dividerWidget, divider(widget()), );
    dividerWidget->setToggleDirection(Host::WidgetType(fourWay(direction)));
}

bool VjDynamicDividerWgt::toggleEnabled() const { VY_GUARD_OR(dividerWidget, divider(widget()), false); return dividerWidget->getToggleEnabled(); }
void VjDynamicDividerWgt::setToggleEnabled(bool enabled) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setToggleEnabled(enabled); }
bool VjDynamicDividerWgt::moveDisabled() const { VY_GUARD_OR(dividerWidget, divider(widget()), false); return dividerWidget->getMoveDisabled(); }
void VjDynamicDividerWgt::setMoveDisabled(bool disabled) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setMoveDisabled(disabled); }
int VjDynamicDividerWgt::preferredWidget() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return fourWay(dividerWidget->getPreferredWidget()); }
int VjDynamicDividerWgt::preferredWidgetExtent() const { VY_GUARD_OR(dividerWidget, divider(widget()), 0); return dividerWidget->getPreferredWidgetExtent(); }

void VjDynamicDividerWgt::toggleWidget() { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->toggleWidget(); }
void VjDynamicDividerWgt::setToggleState(bool minimized) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setToggleState(minimized); }
void VjDynamicDividerWgt::moveDivider(int distance) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->moveDivider(distance); }
void VjDynamicDividerWgt::swapFirstAndSecondWidgets() { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->swapFirstAndSecondWidgets(); }

// Both numbers are converted and go to the host in one call: setDividerBar(0, 5) passes
// Qt::Horizontal and bar style 2.
void VjDynamicDividerWgt::setDividerBar(int orientation, int barStyle)
{
    VY_GUARD_OR(dividerWidget, divider(widget()), );
    dividerWidget->setDividerBar(toHostOrientation(orientation), Host::BarStyle(threeWay(barStyle)));
}

void VjDynamicDividerWgt::setFirstWidget(VyWidget* first) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setFirstWidget(widgetOf(first)); }
void VjDynamicDividerWgt::setSecondWidget(VyWidget* second) { VY_GUARD_OR(dividerWidget, divider(widget()), ); dividerWidget->setSecondWidget(widgetOf(second)); }

void VjDynamicDividerWgt::setPreferredWidgetExtent(int which, int extent)
{
    VY_GUARD_OR(dividerWidget, divider(widget()), );
    // The number is tested here instead of being folded with fourWay(): 2, 3 or 7 leaves the
    // extents as they are. Folding would turn 7 into WTNone, which names no single side to size.
    if (which == WTLeftOrTop || which == WTRightOrBottom)
        dividerWidget->setPreferredWidgetExtent(Host::WidgetType(which), extent);
}

QObject* VjDynamicDividerWgtFactory::createInstanceFromArgs(const QVariantList& args) const
{
    // The size is tested first because at() requires a valid index. Two arguments are refused as
    // well, since a divider takes either no side widgets or both.
    if (args.size() != 1 && args.size() != 3)
        return nullptr;
    VyWidget* parent = vyParentArg(args.at(0));
    if (!parent)
        return nullptr;
    if (args.size() == 1)
        return new VjDynamicDividerWgt(parent);
    // Both sides are resolved before the wrapper is created, so a bad second or third argument
    // gives null and leaves no half-filled divider under the parent.
    VyWidget* first = vyArgAs<VyWidget>(args.at(1), "VyWidget");
    VyWidget* second = vyArgAs<VyWidget>(args.at(2), "VyWidget");
    if (!first || !second)
        return nullptr;
    return new VjDynamicDividerWgt(parent, first, second);
}
