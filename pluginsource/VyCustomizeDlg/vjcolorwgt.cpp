/*
 * Gives scripts access to a VyColorWgt by forwarding each property to it. Getters and setters pass
 * a member function pointer to get() or set(), which look the chooser up on every call, so no
 * value is cached here. Without a chooser, reads return a default value and writes do nothing.
 * Changes made in the chooser come back through the signal connections set up in the constructor.
 */
#include "vjcolorwgt.h"

#include "vycolorwgt.h"

namespace {

VyColorWgt* chooser(QWidget* w) { return qobject_cast<VyColorWgt*>(w); }

// R is deduced from the getter, and R() supplies the fallback: false for a bool, 0 for a float, an
// invalid color for QColor.
template <class R>
R get(QWidget* w, R (VyColorWgt::*getter)() const)
{
    VyColorWgt* c = chooser(w);
    return c ? (c->*getter)() : R();
}

// A and V are deduced separately because a setter may take its argument by const reference while
// the value's own type is plain; a single parameter would then fail to deduce.
template <class A, class V>
void set(QWidget* w, void (VyColorWgt::*setter)(A), const V& value)
{
    if (VyColorWgt* c = chooser(w))
        (c->*setter)(value);
}

} // namespace

VjColorWgt::VjColorWgt(VyWidget* parent)
    : VyWidget(new VyColorWgt(QColor(255, 255, 255, 255), VyWidget::widgetOf(parent), QString()))
{
    setObjectName(QStringLiteral("ColorWgt"));
    // The base was given a VyColorWgt just above, so the cast needs no run-time check.
    auto* c = static_cast<VyColorWgt*>(widget());
    // Connected after the chooser is built, so nothing it emits during its own construction is
    // forwarded.
    connect(c, &VyColorWgt::colorChanged, this, &VjColorWgt::colorChanged);
    connect(c, &VyColorWgt::floatColorChanged, this, &VjColorWgt::floatColorChanged);
    connect(c, &VyColorWgt::editStart, this, &VjColorWgt::editStart);
    connect(c, &VyColorWgt::editEnd, this, &VjColorWgt::editEnd);
}

QColor VjColorWgt::value() const { return get(widget(), &VyColorWgt::getValue); }
void VjColorWgt::setValue(const QColor& color) { set(widget(), &VyColorWgt::setValue, color); }
VyFloatColor VjColorWgt::floatColorValue() const { return get(widget(), &VyColorWgt::getFloatColorValue); }
void VjColorWgt::setFloatColorValue(const VyFloatColor& color) { set(widget(), &VyColorWgt::setFloatColorValue, color); }
QColor VjColorWgt::defaultValue() const { return get(widget(), &VyColorWgt::getDefaultValue); }
void VjColorWgt::setDefaultValue(const QColor& color) { set(widget(), &VyColorWgt::setDefaultValue, color); }
VyFloatColor VjColorWgt::defaultFloatColorValue() const { return get(widget(), &VyColorWgt::getDefaultFloatColorValue); }
void VjColorWgt::setDefaultFloatColorValue(const VyFloatColor& color) { set(widget(), &VyColorWgt::setDefaultFloatColorValue, color); }
bool VjColorWgt::restorable() const { return get(widget(), &VyColorWgt::isRestorable); }
void VjColorWgt::setRestorable(bool on) { set(widget(), &VyColorWgt::setRestorable, on); }
bool VjColorWgt::indeterminate() const { return get(widget(), &VyColorWgt::isIndeterminate); }
void VjColorWgt::setIndeterminate(bool on) { set(widget(), &VyColorWgt::setIndeterminate, on); }
bool VjColorWgt::displayAsInt() const { return get(widget(), &VyColorWgt::getDisplayAsInt); }
void VjColorWgt::setDisplayAsInt(bool on) { set(widget(), &VyColorWgt::setDisplayAsInt, on); }
// Without a chooser both limits read 0.
float VjColorWgt::floatMin() const { return get(widget(), &VyColorWgt::getMin); }
void VjColorWgt::setFloatMin(float v) { set(widget(), &VyColorWgt::setFloatMin, v); }
float VjColorWgt::floatMax() const { return get(widget(), &VyColorWgt::getMax); }
void VjColorWgt::setFloatMax(float v) { set(widget(), &VyColorWgt::setFloatMax, v); }
bool VjColorWgt::floatClamped() const { return get(widget(), &VyColorWgt::getFloatClamped); }
void VjColorWgt::setFloatClamped(bool on) { set(widget(), &VyColorWgt::setFloatClamped, on); }
bool VjColorWgt::isEditing() const { return get(widget(), &VyColorWgt::isEditing); }
