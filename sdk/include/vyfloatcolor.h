#ifndef VYFLOATCOLOR_H
#define VYFLOATCOLOR_H

#include "vycore_global.h"

#include <QColor>
#include <QMetaType>

// A colour with float channels, for values beyond the 0-255 range (light
// intensities above 1, for example). Channels are not clamped.
class VYCORE_EXPORT VyFloatColor
{
public:
    VyFloatColor() = default;
    VyFloatColor(float r, float g, float b, float a = 1.0f) : m_r(r), m_g(g), m_b(b), m_a(a) {}
    explicit VyFloatColor(const QColor& c) : m_r(float(c.redF())), m_g(float(c.greenF())), m_b(float(c.blueF())), m_a(float(c.alphaF())) {}

    float red() const { return m_r; }
    float green() const { return m_g; }
    float blue() const { return m_b; }
    float alpha() const { return m_a; }
    void setRgb(float r, float g, float b, float a = 1.0f) { m_r = r; m_g = g; m_b = b; m_a = a; }

    // The nearest QColor, each channel clamped to [0, 1].
    QColor toColor() const;

    friend bool operator==(const VyFloatColor& x, const VyFloatColor& y)
    { return x.m_r == y.m_r && x.m_g == y.m_g && x.m_b == y.m_b && x.m_a == y.m_a; }
    friend bool operator!=(const VyFloatColor& x, const VyFloatColor& y) { return !(x == y); }

private:
    float m_r = 0.0f;
    float m_g = 0.0f;
    float m_b = 0.0f;
    float m_a = 1.0f;
};

Q_DECLARE_METATYPE(VyFloatColor)

#endif
