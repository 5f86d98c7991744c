#include "vycolorwgt.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include <cmath>

QColor VyFloatColor::toColor() const
{
    // Channels are limited to the ordinary QColor range: 1.5 becomes 1.0, -0.2 becomes 0, and NaN
    // or infinity becomes 0.
    auto unit = [](float v) { return std::isfinite(v) ? qBound(0.0, double(v), 1.0) : 0.0; };
    return QColor::fromRgbF(unit(m_r), unit(m_g), unit(m_b), unit(m_a));
}

class VyColorWgt::Private
{
public:
    QPointer<QPushButton> swatch;   // a child others may delete
    VyFloatColor value;
    VyFloatColor defaultValue;
    bool restorable = true;
    // Affects the display only: value keeps its last colour while the button shows dashes.
    bool indeterminate = false;
    bool displayAsInt = true;
    float min = 0.0f;
    float max = 1.0f;
    bool clamped = true;
    bool editing = false;
};

VyColorWgt::VyColorWgt(const QColor& color, QWidget* parent, const QString& name)
    : QWidget(parent), d(new Private)
{
    static const int registered = qRegisterMetaType<VyFloatColor>("VyFloatColor");
    Q_UNUSED(registered);
    setObjectName(name);
    d->value = d->defaultValue = VyFloatColor(color);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    d->swatch = new QPushButton(this);
    d->swatch->installEventFilter(this);
    row->addWidget(d->swatch);
    connect(d->swatch, &QPushButton::clicked, this, &VyColorWgt::pick);
    refresh();
}

VyColorWgt::~VyColorWgt()
{
    delete d;
}

QColor VyColorWgt::getValue() const { return d->value.toColor(); }
void VyColorWgt::setValue(const QColor& color) { if (color.isValid()) setFloatColorValue(VyFloatColor(color)); }
VyFloatColor VyColorWgt::getFloatColorValue() const { return d->value; }

VyFloatColor VyColorWgt::bounded(const VyFloatColor& c) const
{
    if (!d->clamped)
        return c;
    // Colour channels follow the configurable range, while alpha has its own range of 0 to 1. With
    // limits 0 and 2, a red of 3 becomes 2 and a non-finite red becomes the minimum.
    auto bound = [this](float v) { return std::isfinite(v) ? qBound(d->min, v, qMax(d->min, d->max)) : d->min; };
    return VyFloatColor(bound(c.red()), bound(c.green()), bound(c.blue()), qBound(0.0f, c.alpha(), 1.0f));
}

void VyColorWgt::setFloatColorValue(const VyFloatColor& color)
{
    const VyFloatColor next = bounded(color);
    // An indeterminate chooser goes on even for an equal colour, because setting a colour must end
    // that state.
    if (next == d->value && !d->indeterminate)
        return;
    d->value = next;
    d->indeterminate = false;
    refresh();
    // State and button are updated first, so a slot that reads the value back gets the new one.
    emit colorChanged(d->value.toColor());
    emit floatColorChanged(d->value);
}

QColor VyColorWgt::getDefaultValue() const { return d->defaultValue.toColor(); }
void VyColorWgt::setDefaultValue(const QColor& color) { if (color.isValid()) d->defaultValue = VyFloatColor(color); }
VyFloatColor VyColorWgt::getDefaultFloatColorValue() const { return d->defaultValue; }
// Stored unbounded; the limits are applied when a double click restores it.
void VyColorWgt::setDefaultFloatColorValue(const VyFloatColor& color) { d->defaultValue = color; }
bool VyColorWgt::isRestorable() const { return d->restorable; }
void VyColorWgt::setRestorable(bool restorable) { d->restorable = restorable; }
bool VyColorWgt::isIndeterminate() const { return d->indeterminate; }
void VyColorWgt::setIndeterminate(bool on) { d->indeterminate = on; refresh(); }
bool VyColorWgt::getDisplayAsInt() const { return d->displayAsInt; }
void VyColorWgt::setDisplayAsInt(bool on) { d->displayAsInt = on; refresh(); }
float VyColorWgt::getMin() const { return d->min; }
// Keeps the minimum at or below the maximum by pushing the other limit along: with range 0 to 1, a
// minimum of 2 gives 2 to 2. Non-finite limits are ignored.
void VyColorWgt::setFloatMin(float min) { if (std::isfinite(min)) { d->min = min; d->max = qMax(d->max, min); } }
float VyColorWgt::getMax() const { return d->max; }
void VyColorWgt::setFloatMax(float max) { if (std::isfinite(max)) { d->max = max; d->min = qMin(d->min, max); } }
bool VyColorWgt::getFloatClamped() const { return d->clamped; }
void VyColorWgt::setFloatClamped(bool clamped) { d->clamped = clamped; }
bool VyColorWgt::isEditing() const { return d->editing; }

void VyColorWgt::refresh()
{
    const QColor c = d->value.toColor();
    QString text;
    if (d->indeterminate)
        text = QStringLiteral("--");
    else if (d->displayAsInt)
        text = QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
    else
        text = QStringLiteral("%1, %2, %3").arg(double(d->value.red()), 0, 'f', 2)
                   .arg(double(d->value.green()), 0, 'f', 2).arg(double(d->value.blue()), 0, 'f', 2);
    if (!d->swatch)
        return;
    d->swatch->setText(text);
    d->swatch->setStyleSheet(d->indeterminate ? QString()
                                              : QStringLiteral("background-color: %1; color: %2;")
                                                    .arg(c.name(), c.lightnessF() > 0.5 ? QStringLiteral("black") : QStringLiteral("white")));
}

// The dialog lives on the heap: if something deletes the chooser while the
// dialog waits, the dialog goes with it and nothing here is touched again.
void VyColorWgt::pick()
{
    // exec() runs a nested event loop, so another click or call can arrive while the dialog is
    // open.
    if (d->editing)
        return;
    d->editing = true;
    emit editStart();
    QPointer<VyColorWgt> self(this);
    QPointer<QColorDialog> dialog = new QColorDialog(getValue(), this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!self)
        return;
    // The dialog can vanish while the chooser survives; an invalid colour then stands for no
    // choice, just as on cancel.
    const QColor chosen = (accepted && dialog) ? dialog->selectedColor() : QColor();
    delete dialog.data();
    d->editing = false;
    // Set before editEnd is emitted, so both change signals fall within the edit.
    if (chosen.isValid())
        setValue(chosen);
    emit editEnd();
}

// A double click restores the default colour of a restorable chooser.
bool VyColorWgt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && d->restorable && watched == d->swatch) {
        emit editStart();
        setFloatColorValue(d->defaultValue);
        emit editEnd();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
