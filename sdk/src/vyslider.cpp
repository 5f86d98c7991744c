/*
 * Joins a label, a slider and a text field into one control for an int, a list choice or a float.
 * The base class handles the widgets and the edit session, and asks the derived class to turn its
 * value into text or a slider position and back. User input opens a session with beginEdit(),
 * changes the value through setValueFromSlider() or setValueFromText(), and closes it with
 * finishEdit() or cancelEdit(). refresh() carries the value back to the widgets, and derived
 * constructors must call it, since virtual calls made in the base constructor would not reach
 * their overrides.
 */
#include "vyslider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>
#include <limits>

class VySlider::Private
{
public:
    // Guarded: they are children that others may delete; a missing part is
    // passed over.
    QPointer<QLabel> label;
    QPointer<QSlider> slider;
    QPointer<QLineEdit> text;
    // Wanted states are kept here apart from the widgets, so they can still be answered when a
    // widget is gone or hidden for a while.
    bool textVisible = true;
    bool showLabel = false;
    bool clamped = true;
    bool restorable = true;
    // True from beginEdit() until finishEdit() or cancelEdit(). It keeps the start and end signals
    // paired and protects text being typed from refresh().
    bool editing = false;
    bool fullLength = false;
    bool indeterminate = false;
    QString indeterminateText;

    // The label and the slider as they show outside a full-length edit.
    void showBesideText(bool show)
    {
        if (label)
            label->setVisible(show && showLabel);
        if (slider)
            slider->setVisible(show);
    }
};

VySlider::VySlider(QWidget* parent, const QString& name) : QWidget(parent), d(new Private)
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    d->label = new QLabel(this);
    d->slider = new QSlider(Qt::Horizontal, this);
    d->text = new QLineEdit(this);
    d->text->setMaximumWidth(80);
    row->addWidget(d->label);
    row->addWidget(d->slider, 1);
    row->addWidget(d->text);
    d->label->hide();
    d->slider->installEventFilter(this);
    d->label->installEventFilter(this);
    d->text->installEventFilter(this);

    connect(d->slider, &QSlider::sliderPressed, this, &VySlider::beginEdit);
    connect(d->slider, &QSlider::sliderReleased, this, &VySlider::finishEdit);
    // A position that already stands for the current value is not written back. Several values can
    // share one position, and writing it back would round the value to that position's own.
    connect(d->slider, &QSlider::valueChanged, this, [this](int position) {
        if (position != sliderPosition())
            setValueFromSlider(position);
    });
    connect(d->text, &QLineEdit::textEdited, this, &VySlider::beginEdit);
    connect(d->text, &QLineEdit::returnPressed, this, &VySlider::commitText);
}

VySlider::~VySlider()
{
    // Frees only the state; the three widgets are children and are deleted by the QWidget base.
    delete d;
}

void VySlider::setTextVisible(bool visible)
{
    d->textVisible = visible;
    if (d->text)
        d->text->setVisible(visible);
}
bool VySlider::isTextVisible() const { return d->textVisible; }
void VySlider::setTextEditable(bool editable) { if (d->text) d->text->setReadOnly(!editable); }
bool VySlider::isTextEditable() const { return d->text && !d->text->isReadOnly(); }
void VySlider::setClamped(bool clamped) { d->clamped = clamped; }
bool VySlider::isClamped() const { return d->clamped; }
void VySlider::setShowLabel(bool show)
{
    d->showLabel = show;
    if (d->label)
        d->label->setVisible(show);
}
bool VySlider::showingLabel() const { return d->showLabel; }
void VySlider::setLabel(const QString& label) { if (d->label) d->label->setText(label); }
QString VySlider::getLabel() const { return d->label ? d->label->text() : QString(); }
QString VySlider::getText() const { return d->indeterminate ? d->indeterminateText : valueText(); }
void VySlider::setRestorable(bool restorable) { d->restorable = restorable; }
bool VySlider::isRestorable() const { return d->restorable; }
bool VySlider::isEditing() const { return d->editing; }
void VySlider::setFullLengthTextEdit(bool on) { d->fullLength = on; }
bool VySlider::getFullLengthTextEdit() const { return d->fullLength; }

void VySlider::setIndeterminateText(bool on, const QString& text)
{
    d->indeterminate = on;
    d->indeterminateText = text;
    refresh();
}

bool VySlider::isIndeterminateShown() const { return d->indeterminate; }

void VySlider::refresh()
{
    if (QSlider* slider = d->slider) {
        // Without the blocker, a new range that pushes the old position inwards would emit
        // valueChanged, which would be taken for a move by the user and overwrite the value.
        const QSignalBlocker block(slider);
        // The range comes before the position because QSlider bounds a position to the range it
        // has at that moment.
        slider->setRange(0, sliderSteps());
        slider->setSingleStep(qMax(1, pageStep()));
        slider->setValue(sliderPosition());
    }
    // The text is left alone only while it has the focus and an edit is open, so that a refresh
    // does not wipe out half-typed input.
    if (d->text && (!d->text->hasFocus() || !d->editing))
        d->text->setText(getText());
}

void VySlider::beginEdit()
{
    // Each further keystroke calls this again; only the first one opens the session and emits
    // editStart.
    if (d->editing)
        return;
    d->editing = true;
    // Only an edit begun in the text field hides the other parts. A drag must not hide the slider
    // being dragged.
    if (d->fullLength && d->text && sender() == d->text)
        d->showBesideText(false);
    emit editStart();
}

void VySlider::finishEdit()
{
    if (!d->editing)
        return;
    // Cleared before refresh(), which would otherwise skip a text field that still has the focus.
    // Listeners to editEnd also find the edit closed.
    d->editing = false;
    d->showBesideText(true);
    refresh();
    emit editEnd();
}

void VySlider::cancelEdit()
{
    if (!d->editing)
        return;
    // The value itself is not rolled back here. Typed text is not applied before commitText(), so
    // refresh() is enough to discard it.
    d->editing = false;
    d->showBesideText(true);
    refresh();
    emit editCancelled();
}

void VySlider::commitText()
{
    // Does nothing when typing has already opened the edit. If Return is pressed without typing,
    // it opens one, so editEnd still follows an editStart.
    beginEdit();
    // Text that cannot be read leaves the value alone, and the field goes back to showing the
    // current one.
    if (d->text && !setValueFromText(d->text->text()))
        d->text->setText(getText());
    finishEdit();
}

bool VySlider::eventFilter(QObject* watched, QEvent* event)
{
    // Only these events are looked at: the parts are compared with watched
    // through their guards, which must not meet a part half destroyed.
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::FocusOut:
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonDblClick && d->restorable && (watched == d->label || watched == d->slider)) {
        // Wrapping the reset in a session lets listeners see it as one finished edit. Returning
        // true then keeps the double click from the slider's own handling.
        beginEdit();
        restoreDefault();
        finishEdit();
        return true;
    }
    // Escape is swallowed only during an edit; at other times it passes on, for example to a
    // dialog that closes on it.
    if (watched == d->text && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && d->editing) {
        cancelEdit();
        return true;
    }
    // Leaving the field counts as accepting the text. The event still goes on to the line edit,
    // and after Return the edit is already closed, so nothing is committed twice.
    if (watched == d->text && event->type() == QEvent::FocusOut && d->editing)
        commitText();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

VyIntSlider::VyIntSlider(QWidget* parent, const QString& name) : VySlider(parent, name) { refresh(); }
VyIntSlider::~VyIntSlider() = default;

int VyIntSlider::getValue() const { return m_value; }

void VyIntSlider::setValue(int value)
{
    if (storeValue(m_value, value, m_min, m_max))
        emit valueChanged(m_value);
}

int VyIntSlider::getDefaultValue() const { return m_default; }
void VyIntSlider::setDefaultValue(int value) { m_default = value; }
int VyIntSlider::getSensitivity() const { return m_sensitivity; }
void VyIntSlider::setSensitivity(int step) { m_sensitivity = qMax(1, step); refresh(); }
int VyIntSlider::getMin() const { return m_min; }
// The bounds never cross: with a range of 0 to 10, setMin(20) moves the maximum to 20 too. The
// value is then stored again under the new bounds, and refresh() follows because the slider's
// range has changed even if the value has not.
void VyIntSlider::setMin(int min) { m_min = min; if (m_max < min) m_max = min; setValue(m_value); refresh(); }
int VyIntSlider::getMax() const { return m_max; }
void VyIntSlider::setMax(int max) { m_max = max; if (m_min > max) m_min = max; setValue(m_value); refresh(); }
bool VyIntSlider::getIndeterminate() const { return isIndeterminateShown(); }
void VyIntSlider::setIndeterminate(bool on, const QString& text) { setIndeterminateText(on, text); }
bool VyIntSlider::getDisplayAsPercent() const { return m_percent; }
void VyIntSlider::setDisplayAsPercent(bool on) { m_percent = on; refresh(); }

QString VyIntSlider::valueText() const
{
    // The percent sign is only appended, with no scaling: 50 shows as "50%". The float slider
    // multiplies by 100 instead.
    return m_percent ? QStringLiteral("%1%").arg(m_value) : QString::number(m_value);
}

bool VyIntSlider::setValueFromText(const QString& text)
{
    QString t = text.trimmed();
    // The sign is accepted whether or not percent display is on; "50%" and "50" both give 50.
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok)
        setValue(v);
    return ok;
}

namespace {

// A range may span the whole of int, 2^32 - 1 values: more than the slider's
// int positions can count. Such a range is walked two values a position.
// Differences of values are taken in 64 bits.
qint64 rangeWidth(int min, int max) { return qMax<qint64>(0, qint64(max) - min); }
// For the whole of int the width is 4294967295, and halved it is 2147483647, which just fits an
// int position.
int valuesPerPosition(int min, int max) { return rangeWidth(min, max) > std::numeric_limits<int>::max() ? 2 : 1; }

} // namespace

int VyIntSlider::sliderSteps() const { return int(rangeWidth(m_min, m_max) / valuesPerPosition(m_min, m_max)); }

int VyIntSlider::sliderPosition() const
{
    // A value outside the range is shown at the nearer end.
    return int(qBound<qint64>(0, (qint64(m_value) - m_min) / valuesPerPosition(m_min, m_max), sliderSteps()));
}

// The slider's far end is the maximum, also where positions count two values.
void VyIntSlider::setValueFromSlider(int position)
{
    // Over the whole of int, the last position times two would reach only 2147483646, one short of
    // the maximum, hence the separate case.
    const qint64 value = position >= sliderSteps() ? m_max : m_min + qint64(position) * valuesPerPosition(m_min, m_max);
    setValue(int(qBound<qint64>(m_min, value, m_max)));
}

// With two values a position, a sensitivity of 1 gives 0 here; refresh() raises it to 1.
int VyIntSlider::pageStep() const { return m_sensitivity / valuesPerPosition(m_min, m_max); }
void VyIntSlider::restoreDefault() { setValue(m_default); }

// ---------------------------------------------------------------------------

VyEnumSlider::VyEnumSlider(QWidget* parent, const QString& name) : VyIntSlider(parent, name)
{
    setTextEditable(false);
    // The base constructor has already refreshed, but with VyIntSlider's own valueText(). This
    // repeats it now that the overrides here take effect.
    itemsChanged();
}

VyEnumSlider::~VyEnumSlider() = default;

int VyEnumSlider::getNumValues() const { return m_items.size(); }

void VyEnumSlider::itemsChanged()
{
    setMin(0);
    // The value is an index into the items, so three items give the range 0 to 2. An empty list
    // keeps 0 to 0, and valueText() then finds no item and gives an empty string.
    setMax(qMax(0, m_items.size() - 1));
    refresh();
}

void VyEnumSlider::clear()
{
    m_items.clear();
    itemsChanged();
}

int VyEnumSlider::addItem(const QString& label)
{
    m_items.append(label);
    itemsChanged();
    return m_items.size() - 1;
}

void VyEnumSlider::removeItem(int which)
{
    if (which < 0 || which >= m_items.size())
        return;
    m_items.removeAt(which);
    itemsChanged();
}

void VyEnumSlider::renameItem(int which, const QString& label)
{
    if (which < 0 || which >= m_items.size())
        return;
    m_items[which] = label;
    refresh();
}

void VyEnumSlider::moveItem(int which, int idx)
{
    if (which < 0 || which >= m_items.size())
        return;
    // A target outside the list is pulled to its nearer end: in a, b, c, moving item 0 to 9 gives
    // b, c, a. The value stays the same index, so refresh() shows the label now standing there.
    m_items.move(which, qBound(0, idx, m_items.size() - 1));
    refresh();
}

QString VyEnumSlider::getItem(int which) const { return m_items.value(which); }

QString VyEnumSlider::valueText() const { return m_items.value(getValue()); }

bool VyEnumSlider::setValueFromText(const QString& text)
{
    // The match is exact and case-sensitive, and the first of several equal labels wins.
    const int at = m_items.indexOf(text.trimmed());
    if (at < 0)
        return false;
    setValue(at);
    return true;
}

// ---------------------------------------------------------------------------

VyFloatSlider::VyFloatSlider(QWidget* parent, const QString& name) : VySlider(parent, name) { refresh(); }
VyFloatSlider::~VyFloatSlider() = default;

float VyFloatSlider::getValue() const { return m_value; }

void VyFloatSlider::setValue(float value)
{
    // NaN is dropped first, since it compares false with any bound and could not be placed in the
    // range.
    if (!std::isnan(value) && storeValue(m_value, value, m_min, m_max))
        emit valueChanged(m_value);
}

float VyFloatSlider::getDefaultValue() const { return m_default; }
void VyFloatSlider::setDefaultValue(float value) { m_default = value; }
float VyFloatSlider::getSensitivity() const { return m_sensitivity; }
// A step of zero, below zero or NaN fails the comparison and leaves the old one in force.
void VyFloatSlider::setSensitivity(float step) { m_sensitivity = step > 0.0f ? step : m_sensitivity; refresh(); }
float VyFloatSlider::getMin() const { return m_min; }
void VyFloatSlider::setMin(float min) { m_min = min; if (m_max < min) m_max = min; setValue(m_value); refresh(); }
float VyFloatSlider::getMax() const { return m_max; }
void VyFloatSlider::setMax(float max) { m_max = max; if (m_min > max) m_min = max; setValue(m_value); refresh(); }
bool VyFloatSlider::getIndeterminate() const { return isIndeterminateShown(); }
void VyFloatSlider::setIndeterminate(bool on, const QString& text) { setIndeterminateText(on, text); }
bool VyFloatSlider::getDisplayAsPercent() const { return m_percent; }
void VyFloatSlider::setDisplayAsPercent(bool on) { m_percent = on; refresh(); }

QString VyFloatSlider::valueText() const
{
    // 0.5 shows as "50.0%" with percent display and as "0.500" without.
    return m_percent ? QStringLiteral("%1%").arg(double(m_value) * 100.0, 0, 'f', 1)
                     : QString::number(double(m_value), 'f', 3);
}

bool VyFloatSlider::setValueFromText(const QString& text)
{
    QString t = text.trimmed();
    const bool percent = t.endsWith(QLatin1Char('%'));
    if (percent)
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && std::isfinite(v))
        setValue(float(percent ? v / 100.0 : v));
    return ok && std::isfinite(v);
}

int VyFloatSlider::sliderPosition() const
{
    // Taken in double because the difference of two large floats could overflow a float.
    const double span = double(m_max) - double(m_min);
    if (span <= 0.0)
        return 0;
    // If there were 1000 steps, 0.25 in a range of 0 to 1 would land on position 250.
    return qBound(0, int(std::lround((double(m_value) - m_min) / span * sliderSteps())), sliderSteps());
}

void VyFloatSlider::setValueFromSlider(int position)
{
    setValue(float(double(m_min) + (double(m_max) - m_min) * position / sliderSteps()));
}

int VyFloatSlider::pageStep() const
{
    const double span = double(m_max) - double(m_min);
    // Converts the sensitivity from value units to positions: 0.01 in a span of 1 would be 10 of
    // 1000 steps. A step too small for one position still moves by one.
    return span > 0.0 ? qMax(1, int(std::lround(m_sensitivity / span * sliderSteps()))) : 1;
}

void VyFloatSlider::restoreDefault() { setValue(m_default); }
