#ifndef VYVALUETYPES_H
#define VYVALUETYPES_H

class QScriptEngine;

// Makes the value types of the wrappers' signatures convert on an engine:
// QPoint {x, y}, QPointF {x, y}, QSize {width, height}, QRect
// {x, y, width, height}, QColor as its name ("#rrggbb", "#aarrggbb") and
// from a name or {r, g, b, a}, the host's VyFloatColor as {r, g, b, a}
// with float channels. Scripts pass plain objects
// with these fields and read them back the same way. QTime reads as
// QtScript's variant object and is written from one, a Date or "hh:mm:ss".
// Installed once per engine, by the first class registered there.
void vyRegisterValueTypes(QScriptEngine* engine);

#endif
