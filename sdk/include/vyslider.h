#ifndef VYSLIDER_H
#define VYSLIDER_H

#include "vycore_global.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;

// The host's value sliders: a label, a slider and the value as text in one
// row. The user drags the slider, or types a value into the text and
// presses Return (Escape cancels). editStart() comes when the user begins to
// change the value, editEnd() when that change is done, editCancelled() when
// a typed value is abandoned; while editing, isEditing() is true.
//
// Choices: the slider has 1000 steps over the range for float sliders and one
// step per value for integer sliders; "sensitivity" is the step of one arrow
// key or wheel notch. A clamped slider keeps values inside [min, max];
// an unclamped one accepts typed values outside (the slider then stays at
// its end). A restorable slider goes back to its default value on a double
// click on its label or slider. An indeterminate slider (several differing
// values) shows the given text instead of its value until a value is set.
class VYCORE_EXPORT VySlider : public QWidget
{
    Q_OBJECT
public:
    VySlider(QWidget* parent, const QString& name);
    ~VySlider() override;

    void setTextVisible(bool visible);
    bool isTextVisible() const;
    void setTextEditable(bool editable);
    bool isTextEditable() const;
    void setClamped(bool clamped);
    bool isClamped() const;
    void setShowLabel(bool show);
    bool showingLabel() const;
    void setLabel(const QString& label);
    QString getLabel() const;
    // The value as the slider shows it.
    QString getText() const;
    void setRestorable(bool restorable);
    bool isRestorable() const;
    bool isEditing() const;
    // When on, typing uses the whole row (the label and slider hide meanwhile).
    void setFullLengthTextEdit(bool on);
    bool getFullLengthTextEdit() const;

signals:
    void editStart();
    void editEnd();
    void editCancelled();

protected:
    // Subclasses map their value to slider steps and text.
    virtual QString valueText() const = 0;
    virtual bool setValueFromText(const QString& text) = 0;
    virtual int sliderSteps() const = 0;           // the slider runs 0..sliderSteps()
    virtual int sliderPosition() const = 0;
    virtual void setValueFromSlider(int position) = 0;
    virtual int pageStep() const { return 1; }
    virtual void restoreDefault() = 0;

    // Subclasses call this whenever their value or range changed.
    void refresh();
    void setIndeterminateText(bool on, const QString& text);
    bool isIndeterminateShown() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The value setters' one step: value kept within min..max while clamped,
    // stored, the indeterminate text dropped and the look refreshed; false
    // when nothing changed (the same value, shown as it is).
    template <class T>
    bool storeValue(T& stored, T value, T min, T max)
    {
        if (isClamped())
            value = qBound(min, value, qMax(min, max));
        const bool wasIndeterminate = isIndeterminateShown();
        if (value == stored && !wasIndeterminate)
            return false;
        stored = value;
        if (wasIndeterminate)
            setIndeterminateText(false, QString());
        refresh();
        return true;
    }

private:
    void beginEdit();
    void finishEdit();
    void cancelEdit();
    void commitText();

    class Private;
    Private* d;
};

class VYCORE_EXPORT VyIntSlider : public VySlider
{
    Q_OBJECT
public:
    VyIntSlider(QWidget* parent = nullptr, const QString& name = QString());
    ~VyIntSlider() override;

    int getValue() const;
    void setValue(int value);
    int getDefaultValue() const;
    void setDefaultValue(int value);
    int getSensitivity() const;
    void setSensitivity(int step);
    int getMin() const;
    void setMin(int min);
    int getMax() const;
    void setMax(int max);
    bool getIndeterminate() const;
    void setIndeterminate(bool on, const QString& text);
    bool getDisplayAsPercent() const;
    void setDisplayAsPercent(bool on);

signals:
    void valueChanged(int value);

protected:
    QString valueText() const override;
    bool setValueFromText(const QString& text) override;
    int sliderSteps() const override;
    int sliderPosition() const override;
    void setValueFromSlider(int position) override;
    int pageStep() const override;
    void restoreDefault() override;

private:
    int m_value = 0;
    int m_default = 0;
    int m_min = 0;
    int m_max = 100;
    int m_sensitivity = 1;
    bool m_percent = false;
};

// An integer slider over a list of named values: the value is an index into
// the list and the text is that value's name.
class VYCORE_EXPORT VyEnumSlider : public VyIntSlider
{
    Q_OBJECT
public:
    VyEnumSlider(QWidget* parent = nullptr, const QString& name = QString());
    ~VyEnumSlider() override;

    int getNumValues() const;
    void clear();
    // Appends an item; returns its index.
    int addItem(const QString& label);
    void removeItem(int which);
    void renameItem(int which, const QString& label);
    // Moves item which to position idx (clamped to the list).
    void moveItem(int which, int idx);
    QString getItem(int which) const;

protected:
    QString valueText() const override;
    bool setValueFromText(const QString& text) override;

private:
    void itemsChanged();
    QStringList m_items;
};

class VYCORE_EXPORT VyFloatSlider : public VySlider
{
    Q_OBJECT
public:
    VyFloatSlider(QWidget* parent = nullptr, const QString& name = QString());
    ~VyFloatSlider() override;

    float getValue() const;
    void setValue(float value);
    float getDefaultValue() const;
    void setDefaultValue(float value);
    float getSensitivity() const;
    void setSensitivity(float step);
    float getMin() const;
    void setMin(float min);
    float getMax() const;
    void setMax(float max);
    bool getIndeterminate() const;
    void setIndeterminate(bool on, const QString& text);
    bool getDisplayAsPercent() const;
    void setDisplayAsPercent(bool on);

signals:
    void valueChanged(float value);

protected:
    QString valueText() const override;
    bool setValueFromText(const QString& text) override;
    int sliderSteps() const override { return 1000; }
    int sliderPosition() const override;
    void setValueFromSlider(int position) override;
    int pageStep() const override;
    void restoreDefault() override;

private:
    float m_value = 0.0f;
    float m_default = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_sensitivity = 0.01f;
    bool m_percent = false;
};

#endif
