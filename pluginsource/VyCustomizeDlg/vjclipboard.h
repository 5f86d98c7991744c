#ifndef VJCLIPBOARD_H
#define VJCLIPBOARD_H

#include "vyfactory.h"
#include "vyscriptwrappedobject.h"

#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QString>

// Script object for the application clipboard. Every instance wraps the one
// QClipboard and only observes it: destroying a wrapper changes nothing.
//
// Modes are QClipboard's numbers (0 clipboard, 1 selection, 2 find buffer)
// and travel unchanged, so `changed` reports a selection change as 1 though
// Mode names no such value. The mode arguments are plain ints: a number
// outside QClipboard's modes makes the member do nothing and return the
// type's default.
class VyClipboard : public VyScriptWrappedObject
{
    Q_OBJECT
public:
    enum Mode { Clipboard = 0, FindBuffer = 2, LastMode = 2 };
    Q_ENUM(Mode)

    VyClipboard();

    // Makes Mode convert on the engine as a number (for the `changed` signal).
    static void registerModeType(QScriptEngine* engine);

public slots:
    void clear(int mode = Clipboard);
    bool supportsFindBuffer();
    QString text(int mode = Clipboard);
    // The text of the given subtype ("plain", "html", ...).
    QString text(const QString& subType, int mode = Clipboard);
    void setText(const QString& text, int mode = Clipboard);
    QImage image();
    QPixmap pixmap();
    void setImage(const QImage& image);
    void setPixmap(const QPixmap& pixmap);

signals:
    void changed(VyClipboard::Mode mode);
    void findBufferChanged();
    void dataChanged();

private slots:
    void emitChanged(QClipboard::Mode mode);

private:
    QClipboard* clipboard() const;
};

// Clipboard objects go to scripts with script ownership; the factory also
// teaches each engine the Mode type of the `changed` signal.
class VyClipboardFactory : public VyTClassFactory<VyClipboard>
{
public:
    explicit VyClipboardFactory(const VyGuid& classID)
        : VyTClassFactory<VyClipboard>(classID, QScriptEngine::ScriptOwnership) {}

    void registerClass(QScriptEngine* engine) const override
    {
        VyTClassFactory<VyClipboard>::registerClass(engine);
        VyClipboard::registerModeType(engine);
    }
};

#endif
