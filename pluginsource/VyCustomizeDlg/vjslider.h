/*
 * Declares the integer, enum and float sliders that scripts see as properties, slots and signals.
 * The property accessors are plain methods, not slots, so Qt's meta-object lists them as
 * properties and not as callable methods. The classes add no data members: a write goes to the
 * host slider, and changes come back through the forwarded signals. No property names a NOTIFY
 * signal, so code that follows the value has to connect to valueChanged.
 */
#ifndef VJSLIDER_H
#define VJSLIDER_H

#include "vjwidget.h"

class VyIntSlider;
class VyEnumSlider;
class VyFloatSlider;

// Script wrappers of the host's value sliders. Each property is one call on
// the wrapped slider; the host slider's signals are forwarded as the
// wrapper's own. Once the slider is gone, members do nothing and return
// defaults.
class VjIntSlider : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(bool restorable READ restorable WRITE setRestorable)
    Q_PROPERTY(int sensitivity READ sensitivity WRITE setSensitivity)
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate)
    Q_PROPERTY(bool displayAsPercent READ displayAsPercent WRITE setDisplayAsPercent)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool textEditable READ textEditable WRITE setTextEditable)
    Q_PROPERTY(bool clamped READ clamped WRITE setClamped)
    Q_PROPERTY(bool textVisible READ textVisible WRITE setTextVisible)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setLabelVisible)
    Q_PROPERTY(bool isEditing READ isEditing)
    Q_PROPERTY(bool fullLengthEdit READ fullLengthEdit WRITE setFullLengthEdit)
public:
    // Creates the host slider under the parent's widget and connects its signals before returning,
    // so a script can attach handlers straight away.
    explicit VjIntSlider(VyWidget* parent);

    int value() const;
    // Emits nothing itself; valueChanged fires only when the host slider emits its own.
    void setValue(int v);
    int defaultValue() const;
    void setDefaultValue(int v);
    bool restorable() const;
    void setRestorable(bool on);
    int sensitivity() const;
    void setSensitivity(int v);
    // Reads 0 once the slider is gone, and so does max, so an empty range can also mean that there
    // is no slider.
    int min() const;
    void setMin(int v);
    int max() const;
    void setMax(int v);
    bool indeterminate() const;
    // Passes only the flag from the script; the text that the host accepts along with it is left
    // empty.
    void setIndeterminate(bool on);
    bool displayAsPercent() const;
    void setDisplayAsPercent(bool on);
    // Read-only for scripts: the text comes from the host slider and has no setter here.
    QString text() const;
    bool textEditable() const;
    void setTextEditable(bool on);
    bool clamped() const;
    void setClamped(bool on);
    bool textVisible() const;
    void setTextVisible(bool on);
    QString label() const;
    void setLabel(const QString& label);
    bool labelVisible() const;
    void setLabelVisible(bool on);
    // Read-only state; to react to an edit as it happens, connect to editStart and editEnd.
    bool isEditing() const;
    bool fullLengthEdit() const;
    void setFullLengthEdit(bool on);

signals:
    void valueChanged(int value);
    void editStart();
    void editEnd();
    // Connected separately from the start and end signals, because the enum slider has no
    // counterpart.
    void editCancelled();
};

// An integer slider over named items. It publishes only some of the integer
// slider's properties, and no editCancelled signal, so it is no subclass of
// VjIntSlider for scripts.
class VjEnumSlider : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(bool restorable READ restorable WRITE setRestorable)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setLabelVisible)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(int count READ count)
public:
    // Starts without adding items; a script fills the slider through addItem.
    explicit VjEnumSlider(VyWidget* parent);

    // Read through the integer slider's getter, so it is a plain int and not an item label;
    // getItem gives labels.
    int value() const;
    void setValue(int v);
    int defaultValue() const;
    void setDefaultValue(int v);
    bool restorable() const;
    void setRestorable(bool on);
    QString text() const;
    bool labelVisible() const;
    void setLabelVisible(bool on);
    QString label() const;
    void setLabel(const QString& label);
    // Has no setter: the number of items is the host's and is changed through the slots below.
    int count() const;

public slots:
    // These are slots so that scripts can call them by name, which the property accessors above do
    // not offer.
    void clear();
    int addItem(const QString& label);
    // The index goes to the host unchecked, as it does in the other item slots.
    void removeItem(int which);
    // The host takes the label by reference; scripts cannot pass a reference,
    // so the slot takes it by value.
    void renameItem(int which, const QString& label);
    void moveItem(int which, int idx);
    // Gives an empty string once the slider is gone, the same as for an item whose label is empty.
    QString getItem(int which) const;

signals:
    void valueChanged(int value);
    void editStart();
    void editEnd();
};

// The float slider: values are doubles for scripts and floats in the host
// widget, so a write narrows to single precision.
class VjFloatSlider : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(bool restorable READ restorable WRITE setRestorable)
    Q_PROPERTY(double sensitivity READ sensitivity WRITE setSensitivity)
    Q_PROPERTY(double min READ min WRITE setMin)
    Q_PROPERTY(double max READ max WRITE setMax)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate)
    Q_PROPERTY(bool displayAsPercent READ displayAsPercent WRITE setDisplayAsPercent)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool textEditable READ textEditable WRITE setTextEditable)
    Q_PROPERTY(bool clamped READ clamped WRITE setClamped)
    Q_PROPERTY(bool textVisible READ textVisible WRITE setTextVisible)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setLabelVisible)
    Q_PROPERTY(bool isEditing READ isEditing)
    Q_PROPERTY(bool fullLengthEdit READ fullLengthEdit WRITE setFullLengthEdit)
public:
    explicit VjFloatSlider(VyWidget* parent);

    double value() const;
    // Narrowing also affects large whole numbers: 16777217 is stored as 16777216, because a float
    // has 24 significant bits.
    void setValue(double v);
    double defaultValue() const;
    void setDefaultValue(double v);
    bool restorable() const;
    void setRestorable(bool on);
    // Widened from the host's float, as are value, defaultValue, min and max; widening loses
    // nothing.
    double sensitivity() const;
    void setSensitivity(double v);
    double min() const;
    void setMin(double v);
    double max() const;
    void setMax(double v);
    bool indeterminate() const;
    void setIndeterminate(bool on);
    bool displayAsPercent() const;
    void setDisplayAsPercent(bool on);
    QString text() const;
    bool textEditable() const;
    void setTextEditable(bool on);
    bool clamped() const;
    void setClamped(bool on);
    bool textVisible() const;
    void setTextVisible(bool on);
    QString label() const;
    void setLabel(const QString& label);
    bool labelVisible() const;
    void setLabelVisible(bool on);
    bool isEditing() const;
    bool fullLengthEdit() const;
    void setFullLengthEdit(bool on);

signals:
    // Carries the host's float, not a double. A handler that compares it with a double such as 0.1
    // finds them unequal, though 0.5 matches exactly.
    void valueChanged(float value);
    void editStart();
    void editEnd();
    void editCancelled();
};

#endif
