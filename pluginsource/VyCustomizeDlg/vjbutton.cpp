#include "vjbutton.h"

#include "vystyle.h"
#include "vystyledbutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

namespace {

// A named styling write: nothing when the button already reads that name or
// when the host style has no such name; otherwise the value is set and the
// caller sends its change signal.
template <class V>
bool changeNamed(VyStyledButton* b, V (VyStyledButton::*get)() const, void (VyStyledButton::*set)(V),
                 QString (*toName)(int), int (*toValue)(const QString&), const QString& name)
{
    // The current value is compared by name, so rewriting the same name stops here without a
    // lookup. A missing button, an equal name and an unknown name all return false, and callers
    // cannot tell them apart.
    if (!b || toName(int((b->*get)())) == name)
        return false;
    // -1 is the lookup's "no such name" result. Other negative numbers are valid: a host value of
    // 0xF0000001 arrives as the int -268435455, and going through uint restores 4026531841 before
    // the cast to the enumeration.
    const int value = toValue(name);
    if (value == -1)
        return false;
    // Host values sit in QStyle's custom ranges, above INT_MAX for metrics:
    // the bits are kept through an unsigned conversion.
    (b->*set)(V(uint(value)));
    return true;
}

// A plain styling write: set and signal only when the value changes.
template <class V>
bool changeValue(VyStyledButton* b, V (VyStyledButton::*get)() const, void (VyStyledButton::*set)(V), V value)
{
    // Callers emit exactly when this returns true, so a script handler that writes the same value
    // back does not set off another signal.
    if (!b || (b->*get)() == value)
        return false;
    (b->*set)(value);
    return true;
}

} // namespace

#define VY_BUTTON_FORWARDS \
    vyForward<&QAbstractButton::pressed, &VyButton::pressed>(), \
    vyForward<&QAbstractButton::released, &VyButton::released>(), \
    vyForward<&QAbstractButton::clicked, &VyButton::clicked>(), \
    vyForward<&QAbstractButton::toggled, &VyButton::toggled>()

namespace {
const VyScriptWrappedObject::Forwards kButtonForwards = {VY_BUTTON_FORWARDS};
// Only check boxes emit stateChanged.
const VyScriptWrappedObject::Forwards kCheckBoxForwards = {
    VY_BUTTON_FORWARDS, vyForward<&QCheckBox::stateChanged, &VyButton::stateChanged>()};
} // namespace

VyButton::VyButton(QAbstractButton* button) : VyWidget(button)
{
    setObjectName(QStringLiteral("Button"));
    connectForwards(kButtonForwards);
}

VyButton::~VyButton() = default;

// Looked up on each call rather than cached. The cast gives null for no widget or one of another
// kind, and the fallbacks rest on that null.
QAbstractButton* VyButton::button() const { return qobject_cast<QAbstractButton*>(widget()); }

// button() is protected, so other wrappers reach the button through this; VjBasicDialog uses it
// for the button argument of setDefaultButton, where null may arrive.
QAbstractButton* VyButton::buttonOf(const VyButton* wrapper)
{
    return wrapper ? wrapper->button() : nullptr;
}

bool VyButton::autoExclusive() const { VY_GUARD_OR(abstractButton, button(), false); return abstractButton->autoExclusive(); }
void VyButton::setAutoExclusive(bool on) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setAutoExclusive(on); }
bool VyButton::autoRepeat() const { VY_GUARD_OR(abstractButton, button(), false); return abstractButton->autoRepeat(); }
void VyButton::setAutoRepeat(bool on) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setAutoRepeat(on); }
bool VyButton::isCheckable() const { VY_GUARD_OR(abstractButton, button(), false); return abstractButton->isCheckable(); }
void VyButton::setCheckable(bool on) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setCheckable(on); }
bool VyButton::isChecked() const { VY_GUARD_OR(abstractButton, button(), false); return abstractButton->isChecked(); }
void VyButton::setChecked(bool on) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setChecked(on); }
bool VyButton::isDown() const { VY_GUARD_OR(abstractButton, button(), false); return abstractButton->isDown(); }
void VyButton::setDown(bool on) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setDown(on); }
int VyButton::autoRepeatDelay() const { VY_GUARD_OR(abstractButton, button(), 0); return abstractButton->autoRepeatDelay(); }
void VyButton::setAutoRepeatDelay(int ms) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setAutoRepeatDelay(ms); }
int VyButton::autoRepeatInterval() const { VY_GUARD_OR(abstractButton, button(), 0); return abstractButton->autoRepeatInterval(); }
void VyButton::setAutoRepeatInterval(int ms) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setAutoRepeatInterval(ms); }
QIcon VyButton::icon() const { VY_GUARD_OR(abstractButton, button(), QIcon()); return abstractButton->icon(); }
void VyButton::setIcon(const QIcon& icon) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setIcon(icon); }
QSize VyButton::iconSize() const { VY_GUARD_OR(abstractButton, button(), QSize()); return abstractButton->iconSize(); }
void VyButton::setIconSize(const QSize& size) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setIconSize(size); }
QKeySequence VyButton::shortcut() const { VY_GUARD_OR(abstractButton, button(), QKeySequence()); return abstractButton->shortcut(); }
void VyButton::setShortcut(const QKeySequence& key) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setShortcut(key); }
QString VyButton::text() const { VY_GUARD_OR(abstractButton, button(), QString()); return abstractButton->text(); }
void VyButton::setText(const QString& text) { VY_GUARD_OR(abstractButton, button(), ); abstractButton->setText(text); }

// Qt3's setPixmap: the pixmap becomes the icon, shown at the pixmap's size.
void VyButton::setPixmap(const QPixmap& pixmap)
{
    VY_GUARD_OR(abstractButton, button(), );
    abstractButton->setIcon(QIcon(pixmap));
    if (!pixmap.isNull())
        abstractButton->setIconSize(pixmap.size());
}

void VyButton::toggle() { VY_GUARD_OR(abstractButton, button(), ); abstractButton->toggle(); }

// ---------------------------------------------------------------------------

VyPushButton::VyPushButton(VyWidget* parent) : VyButton(new VyStyledButton(widgetOf(parent)))
{
    // Runs after the base constructor and so replaces the name "Button" given there.
    setObjectName(QStringLiteral("PushButton"));
    VyStyledButton* b = styledButton();
    // The host's command-button look, set in this order: later settings
    // depend on the style chosen first.
    b->setButtonStyle(VyStyledButton::BCommand);
    b->setButtonTextFormat(Qt::AlignHCenter | Qt::AlignVCenter);
    b->setCustomPrimitive(QStyle::PE_PanelButtonCommand);
    b->setCustomDownArrowPrimitive(QStyle::PrimitiveElement(VyStyleInterface::PE_DownArrow));
    b->setIconMetric(QStyle::PM_ButtonIconSize);
    // The uint step keeps the bits of a metric above INT_MAX, as in changeNamed.
    b->setDownArrowMetric(QStyle::PixelMetric(uint(VyStyleInterface::PM_DownArrowSize)));
    b->setCustomTextStyle(VyStyleInterface::TS_Button);
    b->setElideMode(Qt::ElideNone);
    // The arrow's primitive and metric are already set above, so a script only has to turn
    // displayDownArrow on.
    b->setDisplayDownArrow(false);
}

VyStyledButton* VyPushButton::styledButton() const { return qobject_cast<VyStyledButton*>(widget()); }

bool VyPushButton::autoDefault() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->autoDefault(); }
void VyPushButton::setAutoDefault(bool on) { VY_GUARD_OR(styledButtonWidget, styledButton(), ); styledButtonWidget->setAutoDefault(on); }
bool VyPushButton::isDefault() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->isDefault(); }
void VyPushButton::setDefault(bool on) { VY_GUARD_OR(styledButtonWidget, styledButton(), ); styledButtonWidget->setDefault(on); }
bool VyPushButton::isFlat() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->isFlat(); }
void VyPushButton::setFlat(bool on) { VY_GUARD_OR(styledButtonWidget, styledButton(), ); styledButtonWidget->setFlat(on); }

int VyPushButton::buttonStyle() const { VY_GUARD_OR(styledButtonWidget, styledButton(), BCommand); return styledButtonWidget->getButtonStyle(); }

// A number that names no button style is ignored, like an unknown name.
void VyPushButton::setButtonStyle(int style)
{
    // Checked before the cast, so 6 or -1 never becomes a ButtonStyle. The number is passed on
    // unchanged, which requires the wrapper's and the host's enumerations to use the same
    // numbering.
    if (style < BCommand || style > BCustom)
        return;
    if (changeValue(styledButton(), &VyStyledButton::getButtonStyle, &VyStyledButton::setButtonStyle,
                    VyStyledButton::ButtonStyle(style)))
        emit buttonStyleChanged(style);
}

int VyPushButton::buttonTextFormat() const { VY_GUARD_OR(styledButtonWidget, styledButton(), 0); return styledButtonWidget->getButtonTextFormat(); }

void VyPushButton::setButtonTextFormat(int align)
{
    // Alignment is a combination of flags, so no range is checked here; the constructor's centred
    // setting reads as 132 (4 for horizontal plus 128 for vertical).
    if (changeValue(styledButton(), &VyStyledButton::getButtonTextFormat, &VyStyledButton::setButtonTextFormat, align))
        emit buttonTextFormatChanged(align);
}

QString VyPushButton::primitive() const
{
    VY_GUARD_OR(styledButtonWidget, styledButton(), QString());
    return VyStyle::primitiveElementToName(styledButtonWidget->getPrimitive());
}

void VyPushButton::setPrimitive(const QString& name)
{
    // The two VyStyle functions must be a matching pair, since one names the current value and the
    // other resolves the new name.
    if (changeNamed(styledButton(), &VyStyledButton::getPrimitive, &VyStyledButton::setCustomPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit primitiveChanged(name);
}

QString VyPushButton::downArrowPrimitive() const
{
    VY_GUARD_OR(styledButtonWidget, styledButton(), QString());
    return VyStyle::primitiveElementToName(styledButtonWidget->getDownArrowPrimitive());
}

void VyPushButton::setDownArrowPrimitive(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getDownArrowPrimitive, &VyStyledButton::setCustomDownArrowPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit downArrowPrimitiveChanged(name);
}

QString VyPushButton::textStyle() const
{
    VY_GUARD_OR(styledButtonWidget, styledButton(), QString());
    return VyStyle::textStyleToName(styledButtonWidget->getTextStyle());
}

void VyPushButton::setTextStyle(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getTextStyle, &VyStyledButton::setCustomTextStyle,
                    &VyStyle::textStyleToName, &VyStyle::nameToTextStyle, name))
        emit textStyleChanged(name);
}

int VyPushButton::elideMode() const { VY_GUARD_OR(styledButtonWidget, styledButton(), Qt::ElideNone); return styledButtonWidget->getElideMode(); }

// A number that is no elide mode is ignored.
void VyPushButton::setElideMode(int mode)
{
    // The range test relies on Qt numbering the modes from 0 (ElideLeft) to 3 (ElideNone), so 4 is
    // dropped.
    if (mode < Qt::ElideLeft || mode > Qt::ElideNone)
        return;
    if (changeValue(styledButton(), &VyStyledButton::getElideMode, &VyStyledButton::setElideMode, Qt::TextElideMode(mode)))
        emit elideModeChanged(mode);
}

bool VyPushButton::displayDownArrow() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->getDisplayDownArrow(); }

void VyPushButton::setDisplayDownArrow(bool displayArrow)
{
    if (changeValue(styledButton(), &VyStyledButton::getDisplayDownArrow, &VyStyledButton::setDisplayDownArrow, displayArrow))
        emit displayDownArrowChanged(displayArrow);
}

QString VyPushButton::iconMetric() const
{
    VY_GUARD_OR(styledButtonWidget, styledButton(), QString());
    return VyStyle::pixelMetricToName(styledButtonWidget->getIconMetric());
}

void VyPushButton::setIconMetric(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getIconMetric, &VyStyledButton::setIconMetric,
                    &VyStyle::pixelMetricToName, &VyStyle::nameToPixelMetric, name))
        emit iconMetricChanged(name);
}

QString VyPushButton::downArrowMetric() const
{
    VY_GUARD_OR(styledButtonWidget, styledButton(), QString());
    return VyStyle::pixelMetricToName(styledButtonWidget->getDownArrowMetric());
}

void VyPushButton::setDownArrowMetric(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getDownArrowMetric, &VyStyledButton::setDownArrowMetric,
                    &VyStyle::pixelMetricToName, &VyStyle::nameToPixelMetric, name))
        emit downArrowMetricChanged(name);
}

bool VyPushButton::sizedFromIcon() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->getSizedFromIcon(); }

void VyPushButton::setSizedFromIcon(bool onOff)
{
    if (changeValue(styledButton(), &VyStyledButton::getSizedFromIcon, &VyStyledButton::setSizedFromIcon, onOff))
        emit sizedFromIconChanged(onOff);
}

bool VyPushButton::collapseEmptySpace() const { VY_GUARD_OR(styledButtonWidget, styledButton(), false); return styledButtonWidget->getCollapseEmptySpace(); }

void VyPushButton::setCollapseEmptySpace(bool onOff)
{
    if (changeValue(styledButton(), &VyStyledButton::getCollapseEmptySpace, &VyStyledButton::setCollapseEmptySpace, onOff))
        emit collapseEmptySpaceChanged(onOff);
}

QString VyPushButton::minimumWidthText() const { VY_GUARD_OR(styledButtonWidget, styledButton(), QString()); return styledButtonWidget->getMinimumWidthText(); }
void VyPushButton::setMinimumWidthText(const QString& text) { VY_GUARD_OR(styledButtonWidget, styledButton(), ); styledButtonWidget->setMinimumWidthText(text); }

// ---------------------------------------------------------------------------

VyCheckBox::VyCheckBox(VyWidget* parent) : VyButton(new QCheckBox(widgetOf(parent)))
{
    setObjectName(QStringLiteral("CheckBox"));
    connectForwards(kCheckBoxForwards);
}

bool VyCheckBox::isTristate() const
{
    auto* box = qobject_cast<QCheckBox*>(button());
    return box && box->isTristate();
}

void VyCheckBox::setTristate(bool on)
{
    if (auto* box = qobject_cast<QCheckBox*>(button()))
        box->setTristate(on);
}

// The base connections suffice here. Qt makes radio buttons under the same parent widget exclude
// each other, so the parent passed in decides the grouping.
VyRadioButton::VyRadioButton(VyWidget* parent) : VyButton(new QRadioButton(widgetOf(parent)))
{
    setObjectName(QStringLiteral("RadioButton"));
}
