#include "vyvaluetypes.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QScriptEngine>
#include <QSize>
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
    r = QRect(v.property(QStringLiteral("x")).toInt32(), v.property(QStringLiteral("y")).toInt32(),
              v.property(QStringLiteral("width")).toInt32(), v.property(QStringLiteral("height")).toInt32());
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

const char* const installedFlag = "vyValueTypesInstalled";

} // namespace

void vyRegisterValueTypes(QScriptEngine* engine)
{
    // Pointer types of Qt classes in the wrappers' signatures, once per process.
    static const bool pointerTypes = [] {
        qRegisterMetaType<QLayout*>("QLayout*");
        qRegisterMetaType<QWidget*>("QWidget*");
        return true;
    }();
    Q_UNUSED(pointerTypes);
    if (!engine || engine->property(installedFlag).toBool())
        return;
    engine->setProperty(installedFlag, true);
    qScriptRegisterMetaType<QPoint>(engine, pointTo, pointFrom);
    qScriptRegisterMetaType<QPointF>(engine, pointFTo, pointFFrom);
    qScriptRegisterMetaType<QSize>(engine, sizeTo, sizeFrom);
    qScriptRegisterMetaType<QRect>(engine, rectTo, rectFrom);
    qScriptRegisterMetaType<QColor>(engine, colorTo, colorFrom);
}
