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
    if (!b || toName(int((b->*get)())) == name)
        return false;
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
    if (!b || (b->*get)() == value)
        return false;
    (b->*set)(value);
    return true;
}

} // namespace

#define VY_BUTTON_OR(fallback) \
    QAbstractButton* const b = button(); \
    if (!b) \
        return fallback

#define VY_BUTTON_FORWARDS \
    vyForward<&QAbstractButton::pressed, &VyButton::pressed>(), \
    vyForward<&QAbstractButton::released, &VyButton::released>(), \
    vyForward<&QAbstractButton::clicked, &VyButton::clicked>(), \
    vyForward<&QAbstractButton::toggled, &VyButton::toggled>()

namespace {
const VyScriptWrappedObject::Forwards buttonForwards = {VY_BUTTON_FORWARDS};
// Only check boxes emit stateChanged.
const VyScriptWrappedObject::Forwards checkBoxForwards = {
    VY_BUTTON_FORWARDS, vyForward<&QCheckBox::stateChanged, &VyButton::stateChanged>()};
} // namespace

VyButton::VyButton(QAbstractButton* button) : VyWidget(button)
{
    setObjectName(QStringLiteral("Button"));
    connectForwards(buttonForwards);
}

VyButton::~VyButton() = default;

QAbstractButton* VyButton::button() const { return qobject_cast<QAbstractButton*>(widget()); }

QAbstractButton* VyButton::buttonOf(const VyButton* wrapper)
{
    return wrapper ? wrapper->button() : nullptr;
}

bool VyButton::autoExclusive() const { VY_BUTTON_OR(false); return b->autoExclusive(); }
void VyButton::setAutoExclusive(bool on) { VY_BUTTON_OR(); b->setAutoExclusive(on); }
bool VyButton::autoRepeat() const { VY_BUTTON_OR(false); return b->autoRepeat(); }
void VyButton::setAutoRepeat(bool on) { VY_BUTTON_OR(); b->setAutoRepeat(on); }
bool VyButton::isCheckable() const { VY_BUTTON_OR(false); return b->isCheckable(); }
void VyButton::setCheckable(bool on) { VY_BUTTON_OR(); b->setCheckable(on); }
bool VyButton::isChecked() const { VY_BUTTON_OR(false); return b->isChecked(); }
void VyButton::setChecked(bool on) { VY_BUTTON_OR(); b->setChecked(on); }
bool VyButton::isDown() const { VY_BUTTON_OR(false); return b->isDown(); }
void VyButton::setDown(bool on) { VY_BUTTON_OR(); b->setDown(on); }
int VyButton::autoRepeatDelay() const { VY_BUTTON_OR(0); return b->autoRepeatDelay(); }
void VyButton::setAutoRepeatDelay(int ms) { VY_BUTTON_OR(); b->setAutoRepeatDelay(ms); }
int VyButton::autoRepeatInterval() const { VY_BUTTON_OR(0); return b->autoRepeatInterval(); }
void VyButton::setAutoRepeatInterval(int ms) { VY_BUTTON_OR(); b->setAutoRepeatInterval(ms); }
QIcon VyButton::icon() const { VY_BUTTON_OR(QIcon()); return b->icon(); }
void VyButton::setIcon(const QIcon& icon) { VY_BUTTON_OR(); b->setIcon(icon); }
QSize VyButton::iconSize() const { VY_BUTTON_OR(QSize()); return b->iconSize(); }
void VyButton::setIconSize(const QSize& size) { VY_BUTTON_OR(); b->setIconSize(size); }
QKeySequence VyButton::shortcut() const { VY_BUTTON_OR(QKeySequence()); return b->shortcut(); }
void VyButton::setShortcut(const QKeySequence& key) { VY_BUTTON_OR(); b->setShortcut(key); }
QString VyButton::text() const { VY_BUTTON_OR(QString()); return b->text(); }
void VyButton::setText(const QString& text) { VY_BUTTON_OR(); b->setText(text); }

// Qt3's setPixmap: the pixmap becomes the icon, shown at the pixmap's size.
void VyButton::setPixmap(const QPixmap& pixmap)
{
    VY_BUTTON_OR();
    b->setIcon(QIcon(pixmap));
    if (!pixmap.isNull())
        b->setIconSize(pixmap.size());
}

void VyButton::toggle() { VY_BUTTON_OR(); b->toggle(); }

// ---------------------------------------------------------------------------

VyPushButton::VyPushButton(VyWidget* parent) : VyButton(new VyStyledButton(widgetOf(parent)))
{
    setObjectName(QStringLiteral("PushButton"));
    VyStyledButton* b = styledButton();
    // The host's command-button look, set in this order: later settings
    // depend on the style chosen first.
    b->setButtonStyle(VyStyledButton::BCommand);
    b->setButtonTextFormat(Qt::AlignHCenter | Qt::AlignVCenter);
    b->setCustomPrimitive(QStyle::PE_PanelButtonCommand);
    b->setCustomDownArrowPrimitive(QStyle::PrimitiveElement(VyStyleInterface::PE_DownArrow));
    b->setIconMetric(QStyle::PM_ButtonIconSize);
    b->setDownArrowMetric(QStyle::PixelMetric(uint(VyStyleInterface::PM_DownArrowSize)));
    b->setCustomTextStyle(VyStyleInterface::TS_Button);
    b->setElideMode(Qt::ElideNone);
    b->setDisplayDownArrow(false);
}

VyStyledButton* VyPushButton::styledButton() const { return qobject_cast<VyStyledButton*>(widget()); }

#define VY_STYLED_OR(fallback) \
    VyStyledButton* const b = styledButton(); \
    if (!b) \
        return fallback

bool VyPushButton::autoDefault() const { VY_STYLED_OR(false); return b->autoDefault(); }
void VyPushButton::setAutoDefault(bool on) { VY_STYLED_OR(); b->setAutoDefault(on); }
bool VyPushButton::isDefault() const { VY_STYLED_OR(false); return b->isDefault(); }
void VyPushButton::setDefault(bool on) { VY_STYLED_OR(); b->setDefault(on); }
bool VyPushButton::isFlat() const { VY_STYLED_OR(false); return b->isFlat(); }
void VyPushButton::setFlat(bool on) { VY_STYLED_OR(); b->setFlat(on); }

int VyPushButton::buttonStyle() const { VY_STYLED_OR(BCommand); return b->getButtonStyle(); }

// A number that names no button style is ignored, like an unknown name.
void VyPushButton::setButtonStyle(int style)
{
    if (style < BCommand || style > BCustom)
        return;
    if (changeValue(styledButton(), &VyStyledButton::getButtonStyle, &VyStyledButton::setButtonStyle,
                    VyStyledButton::ButtonStyle(style)))
        emit buttonStyleChanged(style);
}

int VyPushButton::buttonTextFormat() const { VY_STYLED_OR(0); return b->getButtonTextFormat(); }

void VyPushButton::setButtonTextFormat(int align)
{
    if (changeValue(styledButton(), &VyStyledButton::getButtonTextFormat, &VyStyledButton::setButtonTextFormat, align))
        emit buttonTextFormatChanged(align);
}

QString VyPushButton::primitive() const
{
    VY_STYLED_OR(QString());
    return VyStyle::primitiveElementToName(b->getPrimitive());
}

void VyPushButton::setPrimitive(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getPrimitive, &VyStyledButton::setCustomPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit primitiveChanged(name);
}

QString VyPushButton::downArrowPrimitive() const
{
    VY_STYLED_OR(QString());
    return VyStyle::primitiveElementToName(b->getDownArrowPrimitive());
}

void VyPushButton::setDownArrowPrimitive(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getDownArrowPrimitive, &VyStyledButton::setCustomDownArrowPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit downArrowPrimitiveChanged(name);
}

QString VyPushButton::textStyle() const
{
    VY_STYLED_OR(QString());
    return VyStyle::textStyleToName(b->getTextStyle());
}

void VyPushButton::setTextStyle(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getTextStyle, &VyStyledButton::setCustomTextStyle,
                    &VyStyle::textStyleToName, &VyStyle::nameToTextStyle, name))
        emit textStyleChanged(name);
}

int VyPushButton::elideMode() const { VY_STYLED_OR(Qt::ElideNone); return b->getElideMode(); }

// A number that is no elide mode is ignored.
void VyPushButton::setElideMode(int mode)
{
    if (mode < Qt::ElideLeft || mode > Qt::ElideNone)
        return;
    if (changeValue(styledButton(), &VyStyledButton::getElideMode, &VyStyledButton::setElideMode, Qt::TextElideMode(mode)))
        emit elideModeChanged(mode);
}

bool VyPushButton::displayDownArrow() const { VY_STYLED_OR(false); return b->getDisplayDownArrow(); }

void VyPushButton::setDisplayDownArrow(bool displayArrow)
{
    if (changeValue(styledButton(), &VyStyledButton::getDisplayDownArrow, &VyStyledButton::setDisplayDownArrow, displayArrow))
        emit displayDownArrowChanged(displayArrow);
}

QString VyPushButton::iconMetric() const
{
    VY_STYLED_OR(QString());
    return VyStyle::pixelMetricToName(b->getIconMetric());
}

void VyPushButton::setIconMetric(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getIconMetric, &VyStyledButton::setIconMetric,
                    &VyStyle::pixelMetricToName, &VyStyle::nameToPixelMetric, name))
        emit iconMetricChanged(name);
}

QString VyPushButton::downArrowMetric() const
{
    VY_STYLED_OR(QString());
    return VyStyle::pixelMetricToName(b->getDownArrowMetric());
}

void VyPushButton::setDownArrowMetric(const QString& name)
{
    if (changeNamed(styledButton(), &VyStyledButton::getDownArrowMetric, &VyStyledButton::setDownArrowMetric,
                    &VyStyle::pixelMetricToName, &VyStyle::nameToPixelMetric, name))
        emit downArrowMetricChanged(name);
}

bool VyPushButton::sizedFromIcon() const { VY_STYLED_OR(false); return b->getSizedFromIcon(); }

void VyPushButton::setSizedFromIcon(bool onOff)
{
    if (changeValue(styledButton(), &VyStyledButton::getSizedFromIcon, &VyStyledButton::setSizedFromIcon, onOff))
        emit sizedFromIconChanged(onOff);
}

bool VyPushButton::collapseEmptySpace() const { VY_STYLED_OR(false); return b->getCollapseEmptySpace(); }

void VyPushButton::setCollapseEmptySpace(bool onOff)
{
    if (changeValue(styledButton(), &VyStyledButton::getCollapseEmptySpace, &VyStyledButton::setCollapseEmptySpace, onOff))
        emit collapseEmptySpaceChanged(onOff);
}

QString VyPushButton::minimumWidthText() const { VY_STYLED_OR(QString()); return b->getMinimumWidthText(); }
void VyPushButton::setMinimumWidthText(const QString& text) { VY_STYLED_OR(); b->setMinimumWidthText(text); }

// ---------------------------------------------------------------------------

VyCheckBox::VyCheckBox(VyWidget* parent) : VyButton(new QCheckBox(widgetOf(parent)))
{
    setObjectName(QStringLiteral("CheckBox"));
    connectForwards(checkBoxForwards);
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

VyRadioButton::VyRadioButton(VyWidget* parent) : VyButton(new QRadioButton(widgetOf(parent)))
{
    setObjectName(QStringLiteral("RadioButton"));
}
