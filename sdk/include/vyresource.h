#ifndef VYRESOURCE_H
#define VYRESOURCE_H

#include "vybounds.h"
#include "vycore_global.h"
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// The one road by which the host and the plug-in load a resource that a
// script, a form or an interface file names by path: pictures, icons,
// documents and their parts. Qt would open such a path itself and read it
// whole: a named pipe then blocks the host for ever, a device never ends
// (/dev/zero), and a small compressed picture can ask for gigabytes once
// decoded. Here a resource comes only from a regular file (a symbolic link
// is followed to one) or a Qt resource, at most kMaxFileBytes long, and a
// picture is decoded only after its size, read from its header, is within
// kMaxImageSide and kMaxImageArea.
//
// Refusals are logged as warnings naming the file. A file that does not exist
// is no refusal: it loads nothing and says nothing, as Qt's own loaders do.
class VYCORE_EXPORT VyResource
{
public:
    // Bytes read for one resource.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 25;
    // A decoded picture: each side, and its pixel count (256 MB at four
    // bytes a pixel), no more than one window may show.
    static constexpr qint64 kMaxImageSide = VyBounds::kMaxWindowSide;
    static constexpr qint64 kMaxImageArea = VyBounds::kMaxWindowArea;

    // The bytes of the resource at path (a file or ":/..."). False when it is
    // missing (*error empty) or refused (*error says why).
    static bool readFile(const QString& path, QByteArray& out, QString* error = nullptr);
    // A picture from bytes; null, with the reason, when it is none or too big.
    static QImage decodeImage(const QByteArray& data, QString* error = nullptr);
    // Whether the picture file at path could be loaded without harm: true
    // for a missing file, false (with the reason) for a refusal. For loaders
    // that open the file themselves a moment later (forms).
    static bool checkImageFile(const QString& path, QString* error = nullptr);

    // The picture at path, null when missing or refused (with a warning).
    static QImage image(const QString& path);
    static QPixmap pixmap(const QString& path);
    static QIcon icon(const QString& path);

    // A rich-text document's resource url of the given QTextDocument type,
    // relative names looked up in searchPaths first. Never a null value:
    // Qt's document and image loaders open the file themselves when given
    // nothing. A picture that is missing or refused comes back as Qt's
    // broken-picture sign.
    static QVariant documentResource(int type, const QUrl& url, const QStringList& searchPaths = QStringList());

    // Sends the resources of every label's rich text in the application
    // (tool tips and message boxes are labels too) through
    // documentResource; Qt would open what the text names and read it
    // whole. (Text edits load through their own loadResource: see the
    // script editors.) Installed once, on the QApplication; VyApp calls it.
    static void guardRichText();

    // The paths a style sheet's url(...) references name.
    static QStringList styleSheetUrls(const QString& sheet);

private:
    VyResource() = delete;
};

#endif
