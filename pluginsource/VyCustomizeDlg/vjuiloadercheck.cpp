#include "vjuiloadercheck.h"
#include "vjlayout.h"

#include "vyresource.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Elements whose text is a picture path (a pixmap, an icon set's files and
// its old one-file form).
const char* const kPictureElements[] = {"pixmap", "iconset", "normaloff", "normalon", "disabledoff",
                                        "disabledon", "activeoff", "activeon", "selectedoff", "selectedon"};
// A grid layout's per-row and per-column lists: one entry is one row or
// column the grid grows to.
const char* const kGridLists[] = {"rowstretch", "columnstretch", "rowminimumheight", "columnminimumwidth"};

bool isPictureElement(const QStringRef& name)
{
    for (const char* e : kPictureElements)
        if (name == QLatin1String(e))
            return true;
    return false;
}

// The file a form's reference names, relative ones against base; empty for
// references that name no local file.
QString localPath(const QString& reference, const QDir& base)
{
    const QString ref = reference.trimmed();
    if (ref.isEmpty() || ref.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(ref))
        return ref;
    const QUrl url(ref);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.scheme().isEmpty() ? base.filePath(ref) : QString();
}

// The pictures a string property names: style-sheet url(...) references,
// and the image sources and backgrounds of rich text.
QStringList picturesInText(const QString& text)
{
    QStringList refs = VyResource::styleSheetUrls(text);
    if (Qt::mightBeRichText(text)) {
        static const QRegularExpression source(
            QStringLiteral("\\b(?:src|background)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = source.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            refs.append(m.captured(1) + m.captured(2) + m.captured(3));
        }
    }
    return refs;
}

class FormScan
{
public:
    explicit FormScan(const QDir& workingDirectory) : m_workingDirectory(workingDirectory) {}

    // Why the form is refused, or an empty string.
    QString run(const QByteArray& form)
    {
        QXmlStreamReader reader(form);
        while (!reader.atEnd()) {
            QString why;
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                why = start(reader);
                break;
            case QXmlStreamReader::Characters:
                if (!m_text.isEmpty())
                    m_text.last() += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                why = end(reader.name());
                break;
            default:
                break;
            }
            if (!why.isEmpty())
                return why;
        }
        // Malformed XML is QUiLoader's to report: it builds nothing from it.
        return extendsProblem();
    }

private:
    QString start(const QXmlStreamReader& reader)
    {
        m_names.append(reader.name().toString());
        m_text.append(QString());
        if (m_names.size() > VyUiFormCheck::kMaxDepth)
            return QStringLiteral("elements are nested deeper than %1").arg(VyUiFormCheck::kMaxDepth);
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("item"))
            return itemProblem(a);
        if (reader.name() == QLatin1String("layout")) {
            for (const char* list : kGridLists) {
                const QStringRef entries = a.value(QLatin1String(list));
                if (entries.count(QLatin1Char(',')) >= VyGridLayout::kMaxGridCells)
                    return QStringLiteral("a grid's %1 lists more than %2 rows or columns")
                        .arg(QLatin1String(list)).arg(VyGridLayout::kMaxGridCells);
            }
        }
        return QString();
    }

    QString end(const QStringRef& name)
    {
        const QString text = m_text.takeLast();
        m_names.removeLast();
        const QString parent = m_names.isEmpty() ? QString() : m_names.last();
        if (isPictureElement(name))
            return pictureProblem(localPath(text, m_workingDirectory));
        if (name == QLatin1String("string")) {
            for (const QString& ref : picturesInText(text)) {
                const QString why = pictureProblem(localPath(ref, QDir::current()));
                if (!why.isEmpty())
                    return why;
            }
        }
        if (parent == QLatin1String("customwidget")) {
            if (name == QLatin1String("class"))
                m_class = text.trimmed();
            else if (name == QLatin1String("extends"))
                m_base = text.trimmed();
        }
        if (name == QLatin1String("customwidget")) {
            if (!m_class.isEmpty())
                m_extends.insert(m_class, m_base);
            m_class.clear();
            m_base.clear();
        }
        return QString();
    }

    static QString itemProblem(const QXmlStreamAttributes& a)
    {
        // As QUiLoader reads them: a value that is no number counts as none.
        auto number = [&a](const char* name, qint64 fallback) {
            bool ok = false;
            const qint64 v = a.value(QLatin1String(name)).toLongLong(&ok);
            return ok ? v : fallback;
        };
        const qint64 row = number("row", 0), column = number("column", 0);
        const qint64 rowSpan = number("rowspan", 1), columnSpan = number("colspan", 1);
        if (VyGridLayout::cellInGrid(row, rowSpan) && VyGridLayout::cellInGrid(column, columnSpan))
            return QString();
        return QStringLiteral("a layout item at row %1, column %2 (spanning %3 x %4) lies outside the %5 rows and "
                              "columns a grid may have")
            .arg(row).arg(column).arg(rowSpan).arg(columnSpan).arg(VyGridLayout::kMaxGridCells);
    }

    static QString pictureProblem(const QString& path)
    {
        QString why;
        if (path.isEmpty() || VyResource::checkImageFile(path, &why))
            return QString();
        return QStringLiteral("picture %1: %2").arg(path, why);
    }

    // A custom widget that extends itself, directly or through others, or
    // through a chain deeper than the bound. Each class is walked once.
    QString extendsProblem() const
    {
        QHash<QString, int> depth;  // classes done: the length of their chain
        for (auto it = m_extends.constBegin(); it != m_extends.constEnd(); ++it) {
            QStringList path;
            QSet<QString> onPath;
            QString c = it.key();
            while (m_extends.contains(c) && !depth.contains(c)) {
                if (onPath.contains(c))
                    return QStringLiteral("custom widget %1 extends itself (%2)")
                        .arg(c, (path.mid(path.indexOf(c)) << c).join(QStringLiteral(" -> ")));
                path.append(c);
                onPath.insert(c);
                c = m_extends.value(c);
            }
            int d = depth.value(c, 0);
            for (int i = path.size() - 1; i >= 0; --i)
                depth.insert(path.at(i), ++d);
            if (d > VyUiFormCheck::kMaxDepth)
                return QStringLiteral("custom widget %1 extends a chain of more than %2 classes")
                    .arg(it.key()).arg(VyUiFormCheck::kMaxDepth);
        }
        return QString();
    }

    const QDir m_workingDirectory;
    QStringList m_names;  // the open elements
    QStringList m_text;   // their text so far
    QString m_class;
    QString m_base;
    QMap<QString, QString> m_extends;  // ordered: the same cycle is named every time
};

} // namespace

bool VyUiFormCheck::read(const QString& path, const QDir& workingDirectory, QByteArray& form, QString* why)
{
    QString problem;
    if (!VyResource::readFile(path, form, &problem) && problem.isEmpty())
        problem = QStringLiteral("it cannot be read");
    if (problem.isEmpty())
        problem = FormScan(workingDirectory).run(form);
    if (problem.isEmpty())
        return true;
    form.clear();
    if (why)
        *why = problem;
    return false;
}
