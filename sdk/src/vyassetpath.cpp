/*
 * Turns a local path or file: URL into a cleaned path with forward slashes, leaving empty input
 * empty.
 */
#include "vyassetpath.h"

#include <QDir>
#include <QUrl>

VyAssetPath::VyAssetPath(const QString& localFile)
{
    QString path = localFile;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_path = path.isEmpty() ? QString() : QDir::cleanPath(path);
}
