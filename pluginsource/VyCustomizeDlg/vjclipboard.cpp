/*
 * Relays script calls to the application's QClipboard and its change signals back to scripts.
 * Calls pass through one macro that checks both the clipboard and the mode before Qt is touched.
 * Mode numbers cross the script boundary through a pair of converters, which registerModeType must
 * install on an engine before its scripts can receive the changed signal's argument.
 */
#include "vjclipboard.h"

#include <QGuiApplication>
#include <QScriptEngine>

namespace {

// Accepts 0 to 2, so the selection mode 1 passes although VyClipboard::Mode does not name it; -1
// and 3 are refused.
bool isClipboardMode(int mode) { return mode >= QClipboard::Clipboard && mode <= QClipboard::LastMode; }

QScriptValue modeToScript(QScriptEngine*, const VyClipboard::Mode& mode) { return QScriptValue(int(mode)); }

// A number outside QClipboard's modes (a script may call the signal itself)
// becomes the clipboard mode rather than an invalid enumeration value.
void modeFromScript(const QScriptValue& value, VyClipboard::Mode& mode)
{
    // Script conversion turns undefined or non-numeric text into 0, the clipboard. A 7 also ends
    // as 0, while 1 is kept.
    const int n = value.toInt32();
    mode = isClipboardMode(n) ? VyClipboard::Mode(n) : VyClipboard::Clipboard;
}

} // namespace

// Members return `fallback` when there is no clipboard (no GUI application)
// or the mode is not one of QClipboard's.
#define VY_CLIPBOARD_OR(name, mode, fallback) \
    VY_GUARD_OR(name, clipboard(), fallback); \
    if (!isClipboardMode(mode)) \
        return fallback

VyClipboard::VyClipboard() : VyScriptWrappedObject(QGuiApplication::clipboard())
{
    setObjectName(QStringLiteral("Clipboard"));
    if (QClipboard* cb = clipboard()) {
        // Goes through emitChanged because the two Mode enumerations are distinct types; the other
        // two signals carry no argument and connect directly.
        connect(cb, &QClipboard::changed, this, &VyClipboard::emitChanged);
        connect(cb, &QClipboard::findBufferChanged, this, &VyClipboard::findBufferChanged);
        connect(cb, &QClipboard::dataChanged, this, &VyClipboard::dataChanged);
    }
}

void VyClipboard::registerModeType(QScriptEngine* engine)
{
    qRegisterMetaType<VyClipboard::Mode>("VyClipboard::Mode");
    if (engine)
        qScriptRegisterMetaType<VyClipboard::Mode>(engine, &modeToScript, &modeFromScript);
}

QClipboard* VyClipboard::clipboard() const { return qobject_cast<QClipboard*>(wrappedObject()); }

void VyClipboard::emitChanged(QClipboard::Mode mode) { emit changed(Mode(mode)); }

// The empty third argument turns the macro's return into a plain one, as a void member needs.
void VyClipboard::clear(int mode) { VY_CLIPBOARD_OR(systemClipboard, mode, ); systemClipboard->clear(QClipboard::Mode(mode)); }

bool VyClipboard::supportsFindBuffer() { VY_CLIPBOARD_OR(systemClipboard, Clipboard, false); return systemClipboard->supportsFindBuffer(); }

QString VyClipboard::text(int mode) { VY_CLIPBOARD_OR(systemClipboard, mode, QString()); return systemClipboard->text(QClipboard::Mode(mode)); }

QString VyClipboard::text(const QString& subType, int mode)
{
    VY_CLIPBOARD_OR(systemClipboard, mode, QString());
    // Qt takes the subtype by non-const reference and may write the chosen one back, so it gets a
    // local copy.
    QString sub = subType;
    return systemClipboard->text(sub, QClipboard::Mode(mode));
}

void VyClipboard::setText(const QString& text, int mode)
{
    VY_CLIPBOARD_OR(systemClipboard, mode, );
    systemClipboard->setText(text, QClipboard::Mode(mode));
}

// The image and pixmap members take no mode and use the clipboard mode, so only a missing
// clipboard yields the fallback.
QImage VyClipboard::image() { VY_CLIPBOARD_OR(systemClipboard, Clipboard, QImage()); return systemClipboard->image(); }
QPixmap VyClipboard::pixmap() { VY_CLIPBOARD_OR(systemClipboard, Clipboard, QPixmap()); return systemClipboard->pixmap(); }
void VyClipboard::setImage(const QImage& image) { VY_CLIPBOARD_OR(systemClipboard, Clipboard, ); systemClipboard->setImage(image); }
void VyClipboard::setPixmap(const QPixmap& pixmap) { VY_CLIPBOARD_OR(systemClipboard, Clipboard, ); systemClipboard->setPixmap(pixmap); }
