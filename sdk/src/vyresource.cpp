#include "vyresource.h"
#include "vyfileio.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtDebug>

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

void warnRefused(const QString& name, const QString& why)
{
    qWarning().noquote() << QStringLiteral("%1 not loaded: %2").arg(name, why);
}

// Why the picture reader's header is refused, or an empty string. A file
// that is no picture at all is no refusal: it simply gives none.
QString sizeProblem(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return reader.canRead() ? QStringLiteral("its size cannot be read before decoding") : QString();
    const qint64 w = size.width();
    const qint64 h = size.height();
    if (w > VyResource::kMaxImageSide || h > VyResource::kMaxImageSide || w * h > VyResource::kMaxImageArea)
        return QStringLiteral("a picture of %1 x %2 pixels is larger than %3 pixels a side or %4 in all")
            .arg(w).arg(h).arg(VyResource::kMaxImageSide).arg(VyResource::kMaxImageArea);
    return QString();
}

// The file a document's url names, relative names looked up in the search
// folders first (as Qt's text browser does); empty for urls that name no
// file (other schemes).
QString fileOfUrl(const QUrl& url, const QStringList& searchPaths)
{
    QString name;
    if (url.scheme() == QLatin1String("qrc"))
        name = QLatin1Char(':') + (url.path().startsWith(QLatin1Char('/')) ? url.path() : QLatin1Char('/') + url.path());
    else if (url.scheme().isEmpty())
        name = url.path();
    else if (url.isLocalFile())
        name = url.toLocalFile();
    if (name.isEmpty() || name.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(name))
        return name;
    for (const QString& folder : searchPaths) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return name;
}

// The payload of a data: url ("data:image/png;base64,...").
QByteArray dataUrlPayload(const QUrl& url)
{
    const QByteArray text = url.path(QUrl::FullyEncoded).toLatin1();
    const int comma = text.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// What a document shows for a picture it cannot have; Qt's own sign, drawn
// from Qt's resources.
QImage brokenPicture()
{
    static const QImage sign = [] {
        QImage image(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        return image;
    }();
    return sign;
}

// Takes a rich-text document as its child and answers its resource
// requests: a document asks its parent's loadResource(int,QUrl) first, and
// falls back to reading the file itself only when that gives nothing.
class DocumentLoader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name) { return VyResource::documentResource(type, name); }
};

// A label (and so a tool tip or a message box) keeps its rich text in a
// document owned by a private text control, whose loader gives nothing, so
// the document opens the file. The document gets a DocumentLoader between it
// and the control when its layout is made, which is before it ever holds
// text. The text edits load through their own loadResource and are left
// alone.
class RichTextGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* doc = qobject_cast<QTextDocument*>(watched))
                guard(doc);
        }
        return false;
    }

private:
    static void guard(QTextDocument* doc)
    {
        QObject* control = doc->parent();
        if (!control || !control->inherits("QWidgetTextControl") || !qobject_cast<QLabel*>(control->parent()))
            return;
        doc->setParent(new DocumentLoader(control));
    }
};

} // namespace

bool VyResource::readFile(const QString& path, QByteArray& out, QString* error)
{
    out.clear();
    if (error)
        error->clear();
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (!file.exists())
            return false;
        if (file.size() > kMaxFileBytes)
            return fail(error, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes));
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, file.errorString());
        out = file.readAll();
        return true;
    }
    // A link is followed to the file it names, which must then be regular.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return false;
    return VyFileIO::readRegularFile(real, out, kMaxFileBytes, error);
}

QImage VyResource::decodeImage(const QByteArray& data, QString* error)
{
    if (error)
        error->clear();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QString problem = sizeProblem(reader);
    if (!problem.isEmpty()) {
        fail(error, problem);
        return QImage();
    }
    return reader.read();
}

bool VyResource::checkImageFile(const QString& path, QString* error)
{
    QByteArray data;
    QString why;
    if (readFile(path, data, &why)) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        why = sizeProblem(reader);
    }
    return why.isEmpty() || fail(error, why);
}

QImage VyResource::image(const QString& path)
{
    QByteArray data;
    QString why;
    QImage result;
    if (readFile(path, data, &why))
        result = decodeImage(data, &why);
    if (!why.isEmpty())
        warnRefused(path, why);
    return result;
}

QPixmap VyResource::pixmap(const QString& path)
{
    const QImage picture = image(path);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QIcon VyResource::icon(const QString& path)
{
    const QPixmap picture = pixmap(path);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QVariant VyResource::documentResource(int type, const QUrl& url, const QStringList& searchPaths)
{
    QByteArray data;
    QString why;
    // Warnings name the file, or the start of a data: url (which may be long).
    QString name;
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        data = dataUrlPayload(url);
        name = url.toString().left(40) + QStringLiteral("...");
    } else {
        name = fileOfUrl(url, searchPaths);
        readFile(name, data, &why);
    }
    QVariant value = data.isNull() ? QByteArray("", 0) : data;
    if (type == QTextDocument::ImageResource) {
        QImage picture;
        if (why.isEmpty() && !data.isEmpty())
            picture = decodeImage(data, &why);
        value = picture.isNull() ? brokenPicture() : picture;
    }
    if (!why.isEmpty())
        warnRefused(name, why);
    // Never null: a null value sends Qt to the file itself.
    return value;
}

void VyResource::guardRichText()
{
    static QPointer<QObject> guard;
    if (!guard && QCoreApplication::instance()) {
        guard = new RichTextGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
}

QStringList VyResource::styleSheetUrls(const QString& sheet)
{
    static const QRegularExpression reference(
        QStringLiteral("url\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^)]*?))\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList paths;
    for (auto it = reference.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int group = 1; group <= 3; ++group) {
            if (m.capturedStart(group) >= 0) {
                paths.append(m.captured(group));
                break;
            }
        }
    }
    return paths;
}

#include "vyresource.moc"
