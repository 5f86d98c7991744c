#include "vjdial.h"

#include <QDial>

#include <limits>

namespace {

// QDial's arithmetic is undefined at two edges that scripts reach, so the
// wrapping and the page step asked for are applied in a form it can take,
// checked again on every range change (before QAbstractSlider brings the
// value back into the range); the wrapper reads back what was asked.
// - It wraps a value modulo the range's width, dividing by zero when the
//   range is a single value: wrapping applies only to two values or more (a
//   one-value range keeps every value at that one either way).
// - Its notch size tests minimum + page step, which overflows near INT_MAX
//   and then divides by the range's width: the page step applied reaches no
//   further than INT_MAX (a page from the minimum goes past the maximum
//   either way).
class SafeDial : public QDial
{
public:
    explicit SafeDial(QWidget* parent) : QDial(parent), m_pageStep(pageStep()) {}

    bool wrappingWanted() const { return m_wrapping; }
    void setWrappingWanted(bool on)
    {
        m_wrapping = on;
        apply();
    }
    int pageStepWanted() const { return m_pageStep; }
    void setPageStepWanted(int step)
    {
        m_pageStep = step;
        apply();
    }

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderRangeChange)
            apply();
        QDial::sliderChange(change);
    }

private:
    void apply()
    {
        setWrapping(m_wrapping && minimum() < maximum());
        setPageStep(int(qMin<qint64>(m_pageStep, qint64(std::numeric_limits<int>::max()) - minimum())));
    }

    bool m_wrapping = false;
    int m_pageStep;
};

} // namespace

// The constructor makes the only kind of dial a wrapper holds, a SafeDial.
// Qt 5's dial reports presses, moves and releases under the slider names;
// scripts know them by the dial names.
VyDial::VyDial(VyWidget* parent) : VyWidget(new SafeDial(widgetOf(parent)))
{
    setObjectName(QStringLiteral("Dial"));
    QDial* d = dial();
    connect(d, &QDial::valueChanged, this, &VyDial::valueChanged);
    connect(d, &QDial::sliderPressed, this, &VyDial::dialPressed);
    connect(d, &QDial::sliderMoved, this, &VyDial::dialMoved);
    connect(d, &QDial::sliderReleased, this, &VyDial::dialReleased);
}

QDial* VyDial::dial() const { return qobject_cast<QDial*>(widget()); }

int VyDial::value() const { VY_GUARD_OR(dialWidget, dial(), 0); return dialWidget->value(); }
void VyDial::setValue(int value) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setValue(value); }
int VyDial::min() const { VY_GUARD_OR(dialWidget, dial(), 0); return dialWidget->minimum(); }
void VyDial::setMin(int min) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setMinimum(min); }
int VyDial::max() const { VY_GUARD_OR(dialWidget, dial(), 0); return dialWidget->maximum(); }
void VyDial::setMax(int max) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setMaximum(max); }
bool VyDial::notchesVisible() const { VY_GUARD_OR(dialWidget, dial(), false); return dialWidget->notchesVisible(); }
void VyDial::setNotchesVisible(bool visible) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setNotchesVisible(visible); }
bool VyDial::tracking() const { VY_GUARD_OR(dialWidget, dial(), false); return dialWidget->hasTracking(); }
void VyDial::setTracking(bool on) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setTracking(on); }
bool VyDial::wrapping() const { VY_GUARD_OR(dialWidget, dial(), false); return static_cast<const SafeDial*>(dialWidget)->wrappingWanted(); }
void VyDial::setWrapping(bool on) { VY_GUARD_OR(dialWidget, dial(), ); static_cast<SafeDial*>(dialWidget)->setWrappingWanted(on); }
int VyDial::lineStep() const { VY_GUARD_OR(dialWidget, dial(), 0); return dialWidget->singleStep(); }
int VyDial::pageStep() const { VY_GUARD_OR(dialWidget, dial(), 0); return static_cast<const SafeDial*>(dialWidget)->pageStepWanted(); }
int VyDial::notchSize() const { VY_GUARD_OR(dialWidget, dial(), 0); return dialWidget->notchSize(); }
double VyDial::notchTarget() const { VY_GUARD_OR(dialWidget, dial(), 0.0); return dialWidget->notchTarget(); }
void VyDial::setNotchTarget(double target) { VY_GUARD_OR(dialWidget, dial(), ); dialWidget->setNotchTarget(target); }

void VyDial::setLineStep(int step)
{
    VY_GUARD_OR(dialWidget, dial(), );
    if (step > 0)
        dialWidget->setSingleStep(step);
}

void VyDial::setPageStep(int step)
{
    VY_GUARD_OR(dialWidget, dial(), );
    if (step > 0)
        static_cast<SafeDial*>(dialWidget)->setPageStepWanted(step);
}
