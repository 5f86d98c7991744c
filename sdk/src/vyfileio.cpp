/*
 * Splits and changes paths purely as text, without touching the disk, and takes both slashes as
 * separators.
 */
#include "vyfileio.h"

namespace {

int lastSeparator(const QString& path)
{
    // A missing separator gives -1, so the later one wins, or -1 if there is none.
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// Position of the extension's dot in path, or -1.
int extensionDot(const QString& path)
{
    const int nameStart = lastSeparator(path) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must follow the name's first character: ".profile" and "a.b/c" have no extension.
    return dot > nameStart ? dot : -1;
}

} // namespace

QString VyFileIO::getFilePath(const QString& path)
{
    const int sep = lastSeparator(path);
    if (sep < 0)
        return QString();
    // Keeps the root: "/file" gives "/".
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
    // "png" and ".png" give the same result.
    const QString ext = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    return ext.isEmpty() ? stem : stem + QLatin1Char('.') + ext;
}

QString VyFileIO::getShortFileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }
