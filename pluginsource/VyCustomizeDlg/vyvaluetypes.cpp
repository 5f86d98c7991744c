#include "vyvaluetypes.h"

#include "vyfloatcolor.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <climits>
#include <QScriptEngine>
#include <QSize>
#include <QTime>
#include <QColor>
#include <QLayout>
#include <QWidget>

namespace {

QScriptValue pointTo(QScriptEngine* e, const QPoint& p)
{
    QScriptValue v = e->newObject();
    v.setProperty(QStringLiteral("x"), p.x());
    v.setProperty(QStringLiteral("y"), p.y());
    return v;
}
void pointFrom(const QScriptValue& v, QPoint& p)
{
    p = QPoint(v.property(QStringLiteral("x")).toInt32(), v.property(QStringLiteral("y")).toInt32());
}

QScriptValue pointFTo(QScriptEngine* e, const QPointF& p)
{
    QScriptValue v = e->newObject();
    v.setProperty(QStringLiteral("x"), p.x());
    v.setProperty(QStringLiteral("y"), p.y());
    return v;
}
void pointFFrom(const QScriptValue& v, QPointF& p)
{
    p = QPointF(v.property(QStringLiteral("x")).toNumber(), v.property(QStringLiteral("y")).toNumber());
}

QScriptValue sizeTo(QScriptEngine* e, const QSize& s)
{
    QScriptValue v = e->newObject();
    v.setProperty(QStringLiteral("width"), s.width());
    v.setProperty(QStringLiteral("height"), s.height());
    return v;
}
void sizeFrom(const QScriptValue& v, QSize& s)
{
    s = QSize(v.property(QStringLiteral("width")).toInt32(), v.property(QStringLiteral("height")).toInt32());
}

QScriptValue rectTo(QScriptEngine* e, const QRect& r)
{
    QScriptValue v = e->newObject();
    v.setProperty(QStringLiteral("x"), r.x());
    v.setProperty(QStringLiteral("y"), r.y());
    v.setProperty(QStringLiteral("width"), r.width());
    v.setProperty(QStringLiteral("height"), r.height());
    return v;
}
void rectFrom(const QScriptValue& v, QRect& r)
{
    // The far corner is computed in 64 bits and bounded: QRect(x, y, w, h)
    // overflows int on script values such as {x: -2147483648, width: -1}.
    const int x = v.property(QStringLiteral("x")).toInt32();
    const int y = v.property(QStringLiteral("y")).toInt32();
    const auto edge = [](int from, int extent) {
        return int(qBound<qint64>(INT_MIN, qint64(from) + extent - 1, INT_MAX));
    };
    r = QRect(QPoint(x, y), QPoint(edge(x, v.property(QStringLiteral("width")).toInt32()),
                                   edge(y, v.property(QStringLiteral("height")).toInt32())));
}

// Colours reach scripts as their name, "#rrggbb" (or "#aarrggbb" when not
// opaque); scripts may pass a name ("red", "#ff0000", "#80ff0000") or an
// object {r, g, b, a} with 0-255 channels (a defaults to 255).
QScriptValue colorTo(QScriptEngine* e, const QColor& c)
{
    if (!c.isValid())
        return QScriptValue(e, QString());
    return QScriptValue(e, c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}
void colorFrom(const QScriptValue& v, QColor& c)
{
    if (v.isString()) {
        c = QColor(v.toString());
    } else if (v.isVariant()) {
        c = v.toVariant().value<QColor>();
    } else if (v.isObject()) {
        const QScriptValue a = v.property(QStringLiteral("a"));
        c = QColor(v.property(QStringLiteral("r")).toInt32(), v.property(QStringLiteral("g")).toInt32(),
                   v.property(QStringLiteral("b")).toInt32(), a.isNumber() ? a.toInt32() : 255);
    } else {
        c = QColor();
    }
}

// QtScript hands a QTime to scripts as a variant object but cannot take one
// back: reads stay that object, writes accept it, a Date (its local time)
// or a text "hh:mm[:ss[.zzz]]".
QScriptValue timeTo(QScriptEngine* e, const QTime& t)
{
    return e->newVariant(QVariant(t));
}
void timeFrom(const QScriptValue& v, QTime& t)
{
    if (v.isDate())
        t = v.toDateTime().time();
    else if (v.isString())
        t = QTime::fromString(v.toString(), Qt::ISODateWithMs);
    else if (v.isVariant())
        t = v.toVariant().toTime();
    else
        t = QTime();
}

// The host's float colours as {r, g, b, a} with float channels.
QScriptValue floatColorTo(QScriptEngine* e, const VyFloatColor& c)
{
    QScriptValue v = e->newObject();
    v.setProperty(QStringLiteral("r"), double(c.red()));
    v.setProperty(QStringLiteral("g"), double(c.green()));
    v.setProperty(QStringLiteral("b"), double(c.blue()));
    v.setProperty(QStringLiteral("a"), double(c.alpha()));
    return v;
}
void floatColorFrom(const QScriptValue& v, VyFloatColor& c)
{
    const QScriptValue a = v.property(QStringLiteral("a"));
    c = VyFloatColor(float(v.property(QStringLiteral("r")).toNumber()), float(v.property(QStringLiteral("g")).toNumber()),
                     float(v.property(QStringLiteral("b")).toNumber()), a.isNumber() ? float(a.toNumber()) : 1.0f);
}

const char* const kInstalledFlag = "vyValueTypesInstalled";

} // namespace

void vyRegisterValueTypes(QScriptEngine* engine)
{
    // Pointer types of Qt classes in the wrappers' signatures, once per process.
    static const bool pointerTypes = [] {
        qRegisterMetaType<QLayout*>("QLayout*");
        qRegisterMetaType<QWidget*>("QWidget*");
        qRegisterMetaType<VyFloatColor>("VyFloatColor");
        return true;
    }();
    Q_UNUSED(pointerTypes);
    if (!engine || engine->property(kInstalledFlag).toBool())
        return;
    engine->setProperty(kInstalledFlag, true);
    qScriptRegisterMetaType<QPoint>(engine, pointTo, pointFrom);
    qScriptRegisterMetaType<QPointF>(engine, pointFTo, pointFFrom);
    qScriptRegisterMetaType<QSize>(engine, sizeTo, sizeFrom);
    qScriptRegisterMetaType<QRect>(engine, rectTo, rectFrom);
    qScriptRegisterMetaType<QTime>(engine, timeTo, timeFrom);
    qScriptRegisterMetaType<QColor>(engine, colorTo, colorFrom);
    qScriptRegisterMetaType<VyFloatColor>(engine, floatColorTo, floatColorFrom);
}
