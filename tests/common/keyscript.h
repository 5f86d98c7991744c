#ifndef KEYSCRIPT_H
#define KEYSCRIPT_H

// Types a short key script into a window the way the window system would
// (through QWindowSystemInterface, shortcut-override step included), so the
// events reach the keyboard grabber. Steps are separated by spaces:
// "+K" presses K, "-K" releases it, "~K" is an auto-repeated press. Key names
// are QKeySequence's portable names or Shift, Control, Alt, Meta; a pressed
// modifier is held in the modifiers of the following events. "NoKey" is the
// key code 0 that some input methods and synthetic events send; "0x..." is a
// key code given as a number (keys without a portable name).

#include <QKeySequence>
#include <QStringList>
#include <QWindow>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

inline void typeKeyScript(QWindow* window, const QString& script)
{
    static const struct { const char* name; int key; Qt::KeyboardModifier modifier; } modifiers[] = {
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
        {"Control", Qt::Key_Control, Qt::ControlModifier},
        {"Alt", Qt::Key_Alt, Qt::AltModifier},
        {"Meta", Qt::Key_Meta, Qt::MetaModifier},
    };
    Qt::KeyboardModifiers held;
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = step.at(0);
        const QString name = step.mid(1);
        int key = name == QLatin1String("NoKey") ? 0 : QKeySequence::fromString(name, QKeySequence::PortableText)[0];
        if (name.startsWith(QLatin1String("0x")))
            key = name.toInt(nullptr, 16);
        Qt::KeyboardModifier modifier = Qt::NoModifier;
        for (const auto& m : modifiers) {
            if (name == QLatin1String(m.name)) {
                key = m.key;
                modifier = m.modifier;
            }
        }
        const bool press = kind != QLatin1Char('-');
        const QString text =
            (key && key < 0x01000000 && !(held & Qt::ControlModifier)) ? name.toLower() : QString();
        if (press)
            held |= modifier;
        qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, key, held, text,
                          kind == QLatin1Char('~'), 1);
        if (!press)
            held &= ~Qt::KeyboardModifiers(modifier);
    }
}

#endif
