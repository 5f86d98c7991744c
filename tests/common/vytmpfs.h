#ifndef VYTMPFS_H
#define VYTMPFS_H

// A 64 KiB tmpfs mounted on a folder for the length of a test, which can be
// made read-only or full. Root only: mounted() is false elsewhere, and the
// test skips. A read-only folder must be a read-only mount, as root ignores
// permissions.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

class VyTmpfs
{
public:
    enum Fault { ReadOnly, Full };

    explicit VyTmpfs(const QString& dir) : m_dir(dir)
    {
        m_mounted = geteuid() == 0 && QDir().mkpath(dir)
            && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir}) == 0;
    }
    ~VyTmpfs()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir});
    }
    VyTmpfs(const VyTmpfs&) = delete;
    VyTmpfs& operator=(const VyTmpfs&) = delete;

    bool mounted() const { return m_mounted; }

    // Turns a fault on or off: a read-only remount, or a file filling every block.
    bool set(Fault fault, bool on)
    {
        if (fault == ReadOnly)
            return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), on ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"), m_dir}) == 0;
        const QString filler = m_dir + QStringLiteral("/filler");
        if (!on)
            return QFile::remove(filler);
        QFile f(filler);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'x');
        while (f.write(block) == block.size()) {
        }
        return true;
    }

private:
    QString m_dir;
    bool m_mounted = false;
};

#endif
