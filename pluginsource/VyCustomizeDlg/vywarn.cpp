#include "vywarn.h"

#include <QtGlobal>

void warnAtSource(const char* file, unsigned int line, const QString& message)
{
    QString path = QString::fromLatin1(file);
    static const QString marker = QString::fromLatin1("\\src\\");
    const int at = path.lastIndexOf(marker, -1, Qt::CaseInsensitive);
    if (at > 0)
        path = path.mid(at);
    // The multi-argument arg() substitutes all three at once, so a "%1" inside
    // the path or the message is kept as it stands.
    const QString text = QStringLiteral("%1(%2): %3").arg(path, QString::number(line), message);
    qWarning("%s", text.toUtf8().constData());
}
