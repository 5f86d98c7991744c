#ifndef VYCOLORWGT_H
#define VYCOLORWGT_H

#include "vycore_global.h"
#include "vyfloatcolor.h"

#include <QColor>
#include <QWidget>

class QPushButton;

// The host's colour chooser: a swatch button showing the colour (and its
// values as text). Clicking it opens a colour dialog; editStart() comes when
// the dialog opens and editEnd() when it closes, with colorChanged() and
// floatColorChanged() in between when the user picked another colour.
//
// The colour is kept as a VyFloatColor; value() is its clamped QColor. The
// float range [floatMin, floatMax] bounds the float value when floatClamped
// is on. displayAsInt shows channels as 0-255 instead of 0-1 floats. An
// indeterminate chooser (several differing colours) shows "--".
class VYCORE_EXPORT VyColorWgt : public QWidget
{
    Q_OBJECT
public:
    VyColorWgt(const QColor& color, QWidget* parent = nullptr, const QString& name = QString());
    ~VyColorWgt() override;

    QColor getValue() const;
    void setValue(const QColor& color);
    VyFloatColor getFloatColorValue() const;
    void setFloatColorValue(const VyFloatColor& color);
    QColor getDefaultValue() const;
    void setDefaultValue(const QColor& color);
    VyFloatColor getDefaultFloatColorValue() const;
    void setDefaultFloatColorValue(const VyFloatColor& color);
    bool isRestorable() const;
    void setRestorable(bool restorable);
    bool isIndeterminate() const;
    void setIndeterminate(bool on);
    bool getDisplayAsInt() const;
    void setDisplayAsInt(bool on);
    float getMin() const;
    void setFloatMin(float min);
    float getMax() const;
    void setFloatMax(float max);
    bool getFloatClamped() const;
    void setFloatClamped(bool clamped);
    bool isEditing() const;

signals:
    void colorChanged(const QColor& color);
    void floatColorChanged(const VyFloatColor& color);
    void editStart();
    void editEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick();
    void refresh();
    VyFloatColor bounded(const VyFloatColor& c) const;

    class Private;
    Private* d;
};

#endif
