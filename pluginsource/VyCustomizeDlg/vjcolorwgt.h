/*
 * Declares a property interface that stores nothing itself: what a script writes goes to the
 * wrapped chooser, and what it reads is asked from there each time.
 */
#ifndef VJCOLORWGT_H
#define VJCOLORWGT_H

#include "vjwidget.h"

#include "vyfloatcolor.h"

#include <QColor>

// Script wrapper of the host's colour chooser. A new chooser shows opaque
// white. Every property is one call on the wrapped chooser; its signals are
// forwarded as the wrapper's own.
class VjColorWgt : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor value READ value WRITE setValue)
    Q_PROPERTY(VyFloatColor floatColorValue READ floatColorValue WRITE setFloatColorValue)
    Q_PROPERTY(QColor defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(VyFloatColor defaultFloatColorValue READ defaultFloatColorValue WRITE setDefaultFloatColorValue)
    Q_PROPERTY(bool restorable READ restorable WRITE setRestorable)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate)
    Q_PROPERTY(bool displayAsInt READ displayAsInt WRITE setDisplayAsInt)
    Q_PROPERTY(float floatMin READ floatMin WRITE setFloatMin)
    Q_PROPERTY(float floatMax READ floatMax WRITE setFloatMax)
    Q_PROPERTY(bool floatClamped READ floatClamped WRITE setFloatClamped)
    Q_PROPERTY(bool isEditing READ isEditing)
public:
    explicit VjColorWgt(VyWidget* parent);

    // An invalid color, not the initial white, when there is no chooser to ask.
    QColor value() const;
    void setValue(const QColor& color);
    // The same fallback rule gives a default-constructed VyFloatColor here.
    VyFloatColor floatColorValue() const;
    void setFloatColorValue(const VyFloatColor& color);
    QColor defaultValue() const;
    void setDefaultValue(const QColor& color);
    VyFloatColor defaultFloatColorValue() const;
    void setDefaultFloatColorValue(const VyFloatColor& color);
    bool restorable() const;
    void setRestorable(bool on);
    bool indeterminate() const;
    void setIndeterminate(bool on);
    bool displayAsInt() const;
    void setDisplayAsInt(bool on);
    float floatMin() const;
    // The limits are handed on one at a time and are not compared with each other here.
    void setFloatMin(float v);
    float floatMax() const;
    void setFloatMax(float v);
    bool floatClamped() const;
    void setFloatClamped(bool on);
    // Has no setter, so scripts can read the editing state but not change it.
    bool isEditing() const;

signals:
    // The four signals are chained to the chooser's signals of the same names, with their
    // arguments passed along.
    void colorChanged(const QColor& color);
    void floatColorChanged(const VyFloatColor& color);
    void editStart();
    void editEnd();
};

#endif
