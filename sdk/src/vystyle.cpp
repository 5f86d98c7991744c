/*
 * Extends a wrapped QStyle with the host's own metrics, primitives and text styles, and translates
 * their numbers to names and back. Values handled here are answered or remapped, and the rest pass
 * on to QProxyStyle. Widgets get their fonts through the static fontForTextStyle, which reaches
 * textStyleFont when the style in use implements VyStyleInterface. The name functions search Qt's
 * meta-enums, so they need no hand-kept table.
 */
#include "vystyle.h"

#include <QMetaEnum>
#include <QStyleFactory>
#include <initializer_list>

VyStyleInterface::~VyStyleInterface() = default;

namespace {

// Every name table is a list of meta-enums searched in order, so the host's
// custom names win over QStyle's names for the same value.
using EnumList = std::initializer_list<QMetaEnum>;

QString valueToName(int value, EnumList enums)
{
    for (const QMetaEnum& e : enums) {
        if (const char* key = e.valueToKey(value))
            return QString::fromLatin1(key);
    }
    return QString();
}

int nameToValue(const QString& name, EnumList enums)
{
    // An empty or unknown name gives -1, which callers must treat as "not found".
    if (name.isEmpty())
        return -1;
    const QByteArray key = name.toLatin1();
    for (const QMetaEnum& e : enums) {
        bool ok = false;
        // The match is decided by ok, because keyToValue also returns -1 when it fails.
        const int value = e.keyToValue(key.constData(), &ok);
        if (ok)
            return value;
    }
    return -1;
}

QMetaEnum qtPrimitives() { return QMetaEnum::fromType<QStyle::PrimitiveElement>(); }
QMetaEnum qtMetrics() { return QMetaEnum::fromType<QStyle::PixelMetric>(); }
QMetaEnum hostPrimitives() { return QMetaEnum::fromType<VyStyleInterface::CustomPrimitiveElement>(); }
QMetaEnum hostMetrics() { return QMetaEnum::fromType<VyStyleInterface::CustomPixelMetric>(); }
QMetaEnum hostTextStyles() { return QMetaEnum::fromType<VyStyleInterface::TextStyle>(); }

} // namespace

VyStyle::VyStyle(QStyle* base) : QProxyStyle(base) {}
VyStyle::~VyStyle() = default;

int VyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The switch runs on a plain integer because labels such as PM_DownArrowSize belong to
    // VyStyleInterface, not to QStyle::PixelMetric.
    switch (uint(metric)) {
    case PM_LayoutSpacing: return LayoutSpacing;
    case PM_ControlHeight: return ControlHeight;
    case PM_BrowseButtonWidth: return BrowseButtonWidth;
    case PM_DownArrowSize: return DownArrowSize;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void VyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // The host's arrow is handed to the base style as the standard down arrow, with option and
    // painter unchanged.
    if (int(element) == PE_DownArrow)
        element = PE_IndicatorArrowDown;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QFont VyStyle::textStyleFont(TextStyle style, const QFont& base) const
{
    QFont font = base;
    // A font sized in pixels reports a point size of -1 and keeps its size. Otherwise the result
    // stays at 1 point or more: 9 with +2 gives 11, and 2 with -2 gives 1.
    const auto addPoints = [&font](qreal delta) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(qMax(qreal(1), font.pointSizeF() + delta));
    };
    switch (style) {
    case TS_Heading:
        font.setBold(true);
        addPoints(2);
        break;
    case TS_Small:
        addPoints(-2);
        break;
    case TS_Bold:
        font.setBold(true);
        break;
    default:
        break;
    }
    return font;
}

QString VyStyle::primitiveElementToName(int element) { return valueToName(element, {hostPrimitives(), qtPrimitives()}); }
int VyStyle::nameToPrimitiveElement(const QString& name) { return nameToValue(name, {hostPrimitives(), qtPrimitives()}); }
QString VyStyle::pixelMetricToName(int metric) { return valueToName(metric, {hostMetrics(), qtMetrics()}); }
int VyStyle::nameToPixelMetric(const QString& name) { return nameToValue(name, {hostMetrics(), qtMetrics()}); }
QString VyStyle::textStyleToName(int style) { return valueToName(style, {hostTextStyles()}); }
int VyStyle::nameToTextStyle(const QString& name) { return nameToValue(name, {hostTextStyles()}); }

QFont VyStyle::fontForTextStyle(const QStyle* style, int textStyle, const QFont& base)
{
    // A null style, or one without the host interface, makes the cast yield null, so base comes
    // back unchanged.
    if (const auto* host = dynamic_cast<const VyStyleInterface*>(style))
        return host->textStyleFont(TextStyle(textStyle), base);
    return base;
}
