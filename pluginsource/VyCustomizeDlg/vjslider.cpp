/*
 * Turns property reads, property writes and item calls on three script sliders into calls on the
 * host slider each one wraps. The constructors create the host slider, hand it to the VyWidget
 * base and connect its signals to the wrapper's own. After that, accessors fetch widget() anew and
 * cast it to the class they need, mostly through get() and set(), so no slider pointer is kept
 * between calls. Two macros stamp out the accessors that the wrappers have in common.
 */
#include "vjslider.h"

#include "vyslider.h"

namespace {

// One call on the wrapped host slider, or the type's default once the slider
// is gone (or is not of the class the member belongs to).
template <class S, class R>
R get(QWidget* w, R (S::*getter)() const)
{
    // S is deduced from the getter, so a member declared in a base such as VySlider is cast to
    // that base and serves each slider kind. A null w casts to null.
    S* s = qobject_cast<S*>(w);
    // R() is value-initialised: 0 for numbers, false for bool, an empty QString for text. A caller
    // cannot tell these from a real value of the same kind.
    return s ? (s->*getter)() : R();
}

// A and V are deduced apart so that the setter's parameter type and the argument's type may
// differ, as with a const QString& parameter or an int lvalue passed for an int. Only setters with
// one parameter fit.
template <class S, class A, class V>
void set(QWidget* w, void (S::*setter)(A), V&& value)
{
    if (S* s = qobject_cast<S*>(w))
        (s->*setter)(std::forward<V>(value));
}

// The host widget is made under the parent wrapper's widget, unnamed.
template <class S>
S* makeSlider(VyWidget* parent)
{
    // The VyWidget base is still being constructed when this runs, so it works from the parent
    // wrapper alone and touches nothing of the new one.
    return new S(VyWidget::widgetOf(parent), QString());
}

// A template because the wrappers share no base that declares these signals. It leaves out
// editCancelled, which VjEnumSlider lacks; the int and float constructors connect that one
// themselves.
template <class Wrapper, class S>
void forwardEdits(Wrapper* wrapper, S* slider)
{
    // Qt drops these connections when either the slider or the wrapper is destroyed, so nothing
    // has to disconnect them.
    QObject::connect(slider, &S::editStart, wrapper, &Wrapper::editStart);
    QObject::connect(slider, &S::editEnd, wrapper, &Wrapper::editEnd);
}

} // namespace

// The properties every slider wrapper takes from the host slider base, one
// call each.
#define VY_SLIDER_BASE_ACCESSORS(Class) \
    bool Class::restorable() const { return get(widget(), &VySlider::isRestorable); } \
    void Class::setRestorable(bool on) { set(widget(), &VySlider::setRestorable, on); } \
    QString Class::text() const { return get(widget(), &VySlider::getText); } \
    QString Class::label() const { return get(widget(), &VySlider::getLabel); } \
    void Class::setLabel(const QString& label) { set(widget(), &VySlider::setLabel, label); } \
    bool Class::labelVisible() const { return get(widget(), &VySlider::showingLabel); } \
    void Class::setLabelVisible(bool on) { set(widget(), &VySlider::setShowLabel, on); }

// ... and those of the sliders with an editable value text.
#define VY_SLIDER_TEXT_ACCESSORS(Class) \
    bool Class::textEditable() const { return get(widget(), &VySlider::isTextEditable); } \
    void Class::setTextEditable(bool on) { set(widget(), &VySlider::setTextEditable, on); } \
    bool Class::clamped() const { return get(widget(), &VySlider::isClamped); } \
    void Class::setClamped(bool on) { set(widget(), &VySlider::setClamped, on); } \
    bool Class::textVisible() const { return get(widget(), &VySlider::isTextVisible); } \
    void Class::setTextVisible(bool on) { set(widget(), &VySlider::setTextVisible, on); } \
    bool Class::isEditing() const { return get(widget(), &VySlider::isEditing); } \
    bool Class::fullLengthEdit() const { return get(widget(), &VySlider::getFullLengthTextEdit); } \
    void Class::setFullLengthEdit(bool on) { set(widget(), &VySlider::setFullLengthTextEdit, on); }

// These lines define the accessors that the header declares for each class. VjEnumSlider takes the
// base set only: it declares none of the text members, so expanding the second macro for it would
// not compile.
VY_SLIDER_BASE_ACCESSORS(VjIntSlider)
VY_SLIDER_TEXT_ACCESSORS(VjIntSlider)
VY_SLIDER_BASE_ACCESSORS(VjEnumSlider)
VY_SLIDER_BASE_ACCESSORS(VjFloatSlider)
VY_SLIDER_TEXT_ACCESSORS(VjFloatSlider)


// ---------------------------------------------------------------------------

VjIntSlider::VjIntSlider(VyWidget* parent) : VyWidget(makeSlider<VyIntSlider>(parent))
{
    setObjectName(QStringLiteral("IntSlider"));
    // The unchecked cast holds because the base was given a VyIntSlider just before this body
    // runs. Later calls use qobject_cast instead, since the slider may be gone by then.
    auto* s = static_cast<VyIntSlider*>(widget());
    connect(s, &VyIntSlider::valueChanged, this, &VjIntSlider::valueChanged);
    forwardEdits(this, s);
    connect(s, &VySlider::editCancelled, this, &VjIntSlider::editCancelled);
}

int VjIntSlider::value() const { return get(widget(), &VyIntSlider::getValue); }
void VjIntSlider::setValue(int v) { set(widget(), &VyIntSlider::setValue, v); }
int VjIntSlider::defaultValue() const { return get(widget(), &VyIntSlider::getDefaultValue); }
void VjIntSlider::setDefaultValue(int v) { set(widget(), &VyIntSlider::setDefaultValue, v); }
int VjIntSlider::sensitivity() const { return get(widget(), &VyIntSlider::getSensitivity); }
void VjIntSlider::setSensitivity(int v) { set(widget(), &VyIntSlider::setSensitivity, v); }
int VjIntSlider::min() const { return get(widget(), &VyIntSlider::getMin); }
void VjIntSlider::setMin(int v) { set(widget(), &VyIntSlider::setMin, v); }
int VjIntSlider::max() const { return get(widget(), &VyIntSlider::getMax); }
void VjIntSlider::setMax(int v) { set(widget(), &VyIntSlider::setMax, v); }
bool VjIntSlider::indeterminate() const { return get(widget(), &VyIntSlider::getIndeterminate); }
void VjIntSlider::setIndeterminate(bool on)
{
    // Written out because the host setter takes a second, text argument, which set() cannot pass.
    // The text handed over is empty.
    if (auto* s = qobject_cast<VyIntSlider*>(widget()))
        s->setIndeterminate(on, QString());
}
bool VjIntSlider::displayAsPercent() const { return get(widget(), &VyIntSlider::getDisplayAsPercent); }
void VjIntSlider::setDisplayAsPercent(bool on) { set(widget(), &VyIntSlider::setDisplayAsPercent, on); }

// ---------------------------------------------------------------------------

VjEnumSlider::VjEnumSlider(VyWidget* parent) : VyWidget(makeSlider<VyEnumSlider>(parent))
{
    setObjectName(QStringLiteral("EnumSlider"));
    auto* s = static_cast<VyEnumSlider*>(widget());
    // The signal and the value accessors below are named through VyIntSlider, from which the enum
    // slider inherits them.
    connect(s, &VyIntSlider::valueChanged, this, &VjEnumSlider::valueChanged);
    forwardEdits(this, s);
}

int VjEnumSlider::value() const { return get(widget(), &VyIntSlider::getValue); }
void VjEnumSlider::setValue(int v) { set(widget(), &VyIntSlider::setValue, v); }
int VjEnumSlider::defaultValue() const { return get(widget(), &VyIntSlider::getDefaultValue); }
void VjEnumSlider::setDefaultValue(int v) { set(widget(), &VyIntSlider::setDefaultValue, v); }
int VjEnumSlider::count() const { return get(widget(), &VyEnumSlider::getNumValues); }
void VjEnumSlider::clear() { if (auto* s = qobject_cast<VyEnumSlider*>(widget())) s->clear(); }
int VjEnumSlider::addItem(const QString& label)
{
    // The result is the host's own, or 0 once the slider is gone, so 0 alone does not show that an
    // item was added.
    auto* s = qobject_cast<VyEnumSlider*>(widget());
    return s ? s->addItem(label) : 0;
}
void VjEnumSlider::removeItem(int which) { set(widget(), &VyEnumSlider::removeItem, which); }
void VjEnumSlider::renameItem(int which, const QString& label)
{
    if (auto* s = qobject_cast<VyEnumSlider*>(widget()))
        s->renameItem(which, label);
}
void VjEnumSlider::moveItem(int which, int idx)
{
    // Both numbers reach the host as given; no range check is made here.
    if (auto* s = qobject_cast<VyEnumSlider*>(widget()))
        s->moveItem(which, idx);
}
QString VjEnumSlider::getItem(int which) const
{
    auto* s = qobject_cast<VyEnumSlider*>(widget());
    return s ? s->getItem(which) : QString();
}

// ---------------------------------------------------------------------------

VjFloatSlider::VjFloatSlider(VyWidget* parent) : VyWidget(makeSlider<VyFloatSlider>(parent))
{
    setObjectName(QStringLiteral("FloatSlider"));
    auto* s = static_cast<VyFloatSlider*>(widget());
    // Both signals carry a float, so the value passes through unchanged, unlike the value
    // property, which widens it to double.
    connect(s, &VyFloatSlider::valueChanged, this, &VjFloatSlider::valueChanged);
    forwardEdits(this, s);
    connect(s, &VySlider::editCancelled, this, &VjFloatSlider::editCancelled);
}

// Script numbers are doubles; the host keeps floats.
double VjFloatSlider::value() const { return get(widget(), &VyFloatSlider::getValue); }
// The explicit cast marks the narrowing. For example, 0.1 becomes the nearest float, which widens
// back to about 0.10000000149, so scripts should compare values with a tolerance.
void VjFloatSlider::setValue(double v) { set(widget(), &VyFloatSlider::setValue, float(v)); }
double VjFloatSlider::defaultValue() const { return get(widget(), &VyFloatSlider::getDefaultValue); }
void VjFloatSlider::setDefaultValue(double v) { set(widget(), &VyFloatSlider::setDefaultValue, float(v)); }
double VjFloatSlider::sensitivity() const { return get(widget(), &VyFloatSlider::getSensitivity); }
void VjFloatSlider::setSensitivity(double v) { set(widget(), &VyFloatSlider::setSensitivity, float(v)); }
double VjFloatSlider::min() const { return get(widget(), &VyFloatSlider::getMin); }
// Minimum and maximum are passed on separately and not compared here, so the order in which a
// script sets them is the order the host sees.
void VjFloatSlider::setMin(double v) { set(widget(), &VyFloatSlider::setMin, float(v)); }
double VjFloatSlider::max() const { return get(widget(), &VyFloatSlider::getMax); }
void VjFloatSlider::setMax(double v) { set(widget(), &VyFloatSlider::setMax, float(v)); }
bool VjFloatSlider::indeterminate() const { return get(widget(), &VyFloatSlider::getIndeterminate); }
void VjFloatSlider::setIndeterminate(bool on)
{
    // As in the int slider, the host setter's second argument rules out set().
    if (auto* s = qobject_cast<VyFloatSlider*>(widget()))
        s->setIndeterminate(on, QString());
}
bool VjFloatSlider::displayAsPercent() const { return get(widget(), &VyFloatSlider::getDisplayAsPercent); }
void VjFloatSlider::setDisplayAsPercent(bool on) { set(widget(), &VyFloatSlider::setDisplayAsPercent, on); }
