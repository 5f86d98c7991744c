/*
 * Takes path strings apart and reads regular files within a size bound. The path helpers work on
 * the text alone, with '/' and '\' both as separators. readRegularFile() opens first and then
 * examines the descriptor, so its checks and the read concern the same file.
 */
#include "vyfileio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int lastSeparator(const QString& path)
{
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// Position of the extension's dot in path, or -1.
int extensionDot(const QString& path)
{
    const int nameStart = lastSeparator(path) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot that begins the name marks no extension: ".profile" gives -1, and so does "a.d/file",
    // whose dot lies before the name.
    return dot > nameStart ? dot : -1;
}

} // namespace

QString VyFileIO::getFilePath(const QString& path)
{
    const int sep = lastSeparator(path);
    if (sep < 0)
        return QString();
    // Keeps the root: "/a" gives "/", not an empty path.
    return sep == 0 ? path.left(1) : path.left(sep);
}

QString VyFileIO::getFileExtension(const QString& path)
{
    const int dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString VyFileIO::changeFileExtension(const QString& path, const QString& extension)
{
    const int dot = extensionDot(path);
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString ext = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    return ext.isEmpty() ? stem : stem + QLatin1Char('.') + ext;
}

QString VyFileIO::getShortFileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

bool VyFileIO::readRegularFile(const QString& path, QByteArray& out, qint64 maxBytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // O_NOFOLLOW refuses a symbolic link as the last component; O_NONBLOCK keeps the open from
    // waiting on a FIFO without a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        ::close(fd);
        return fail(QStringLiteral("larger than %1 bytes").arg(maxBytes));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    // The size may grow after the check: never read more than the bound.
    out = maxBytes >= 0 ? file.read(maxBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // One byte more than the bound was requested: with a bound of 10, receiving 11 shows that the
    // file is too long.
    if (maxBytes >= 0 && out.size() > maxBytes) {
        out.clear();
        return fail(QStringLiteral("larger than %1 bytes").arg(maxBytes));
    }
    return true;
}
