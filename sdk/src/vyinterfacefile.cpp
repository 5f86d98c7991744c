#include "vyinterfacefile.h"
#include "vyapp.h"
#include "vyinterfaceapply_p.h"
#include "vyinterfaceparser_p.h"
#include "vyinterfacewriter_p.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

using namespace VyInterfacePrivate;

namespace {

// Warns of a failed save or load and hands the text to the caller.
bool failWith(QString* error, const QString& source, const QString& what, const QString& reason)
{
    const QString text = QStringLiteral("%1 \"%2\": %3").arg(what, source, reason);
    qWarning("%s", qUtf8Printable(text));
    if (error)
        *error = text;
    return false;
}

} // namespace

// The file's bytes, made in memory: one write to the file then costs far
// less than the writer's many small ones. False when the writer failed.
static bool serialize(QByteArray* bytes, VyInterfaceFile::Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                      const QString& layoutName)
{
    Writer w(false);
    writeKind(w, kind, actionMgr, paneMgr, layoutName);
    *bytes = w.bytes();
    return !w.raw().hasError();
}

QByteArray VyInterfaceFile::write(Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr, const QString& layoutName)
{
    QByteArray bytes;
    if (actionMgr)
        serialize(&bytes, kind, actionMgr, paneMgr, layoutName);
    return bytes;
}

namespace {
int scratchWrites = 0;
} // namespace

VyInterfaceFile::ScratchWrites::ScratchWrites()
{
    ++scratchWrites;
}

VyInterfaceFile::ScratchWrites::~ScratchWrites()
{
    --scratchWrites;
}

bool VyInterfaceFile::save(const QString& path, Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                           const QString& layoutName, QString* error)
{
    if (!actionMgr)
        return failWith(error, path, QStringLiteral("cannot save"), QStringLiteral("no action manager"));
    QByteArray bytes;
    if (!serialize(&bytes, kind, actionMgr, paneMgr, layoutName))
        return failWith(error, path, QStringLiteral("cannot save"), QStringLiteral("write error"));
    QSaveFile atomic(path);
    QFile direct(path);
    const bool scratch = scratchWrites > 0;
    QFileDevice& file = scratch ? static_cast<QFileDevice&>(direct) : atomic;
    if (!file.open(QIODevice::WriteOnly))
        return failWith(error, path, QStringLiteral("cannot save"), file.errorString());
    // The last buffered bytes are written by flush(). QSaveFile's commit()
    // flushes too but misses a failure there: on a full disk it would put a
    // short file in place of the old one and report success.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();   // before cancelWriting() replaces it
        if (!scratch)
            atomic.cancelWriting();
        return failWith(error, path, QStringLiteral("cannot save"), reason);
    }
    const bool written = scratch ? (direct.close(), direct.error() == QFileDevice::NoError) : atomic.commit();
    if (!written)
        return failWith(error, path, QStringLiteral("cannot save"), file.errorString());
    return true;
}

// Reads all of an open device, then applies what it holds when it is valid.
static bool loadFrom(QIODevice* device, const QString& sourceName, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                     QString* error)
{
    FileData data;
    QString reason;
    // The default interface itself cannot be based on the default interface.
    const bool parsed = parse(device, data, sourceName != QLatin1String(kDefaultSource), &reason);
    auto* file = qobject_cast<QFileDevice*>(device);
    if (file && file->error() != QFileDevice::NoError)
        return failWith(error, sourceName, QStringLiteral("cannot load"), file->errorString());
    if (!parsed)
        return failWith(error, sourceName, QStringLiteral("cannot load"), reason);
    apply(data, sourceName, actionMgr, paneMgr);
    return true;
}

bool VyInterfaceFile::load(const QString& path, VyActionMgr* actionMgr, VyPaneMgr* paneMgr, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(error, path, QStringLiteral("cannot load"), file.errorString());
    if (!actionMgr)
        return failWith(error, path, QStringLiteral("cannot load"), QStringLiteral("no action manager"));
    return loadFrom(&file, path, actionMgr, paneMgr, error);
}

bool VyInterfaceFile::loadData(const QByteArray& xml, const QString& sourceName, VyActionMgr* actionMgr,
                               VyPaneMgr* paneMgr, QString* error)
{
    if (!actionMgr)
        return failWith(error, sourceName, QStringLiteral("cannot load"), QStringLiteral("no action manager"));
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return loadFrom(&buffer, sourceName, actionMgr, paneMgr, error);
}

bool VyInterfaceFile::loadDefault(const QByteArray& xml, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    return loadData(xml, QLatin1String(kDefaultSource), actionMgr, paneMgr);
}

QString VyInterfaceFile::rootName(Kind kind) { return QLatin1String(VyInterfacePrivate::rootName(kind)); }

void VyInterfaceFile::notifyUser(const QString& error)
{
    VyApp::warnUser(nullptr, QObject::tr("Interface File"), error);
}
