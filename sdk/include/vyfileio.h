#ifndef VYFILEIO_H
#define VYFILEIO_H

#include "vycore_global.h"
#include <QByteArray>
#include <QString>

// Path text helpers. They work on the text alone (the file need not exist)
// and accept '/' and '\' as separators.
//
// Choices: the extension is the text after the last '.' of the file name,
// and a name whose only '.' is its first character ("/home/u/.profile") has
// none. getShortFileName is the file name with its extension.
class VYCORE_EXPORT VyFileIO
{
public:
    // The folder part, without the trailing separator: "/a/b/c.txt" -> "/a/b",
    // "/c.txt" -> "/", "c.txt" -> "".
    static QString getFilePath(const QString& path);
    // "/a/b/c.tar.gz" -> "gz"; no extension -> "".
    static QString getFileExtension(const QString& path);
    // Replaces the extension (or adds one): ("/a/b.ui", "vja") -> "/a/b.vja".
    // A leading '.' of extension is ignored; an empty one removes the extension.
    static QString changeFileExtension(const QString& path, const QString& extension);
    // "/a/b/c.txt" -> "c.txt".
    static QString getShortFileName(const QString& path);

    // Reads the regular file at path whole, without following a symbolic
    // link and without waiting on a pipe or device: anything but a regular
    // file is refused at once, so no file a user or script names can hang the
    // host. A file larger than maxBytes (when >= 0) is refused unread. False,
    // with a short reason in *error when given, on any refusal or read error.
    static bool readRegularFile(const QString& path, QByteArray& out, qint64 maxBytes = -1,
                                QString* error = nullptr);

private:
    VyFileIO() = delete;
};

#endif
