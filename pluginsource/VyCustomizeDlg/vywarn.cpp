#include "vywarn.h"

#include <QtGlobal>

namespace {

// The last "<sep>src<sep>" in path, with either separator on either side and
// in any letter case; -1 when there is none. Build trees on Unix hand
// __FILE__ over with slashes, so a backslash-only marker would never cut.
int lastSourceMarker(const QString& path)
{
    static const QString marker = QString::fromLatin1("\\src\\");
    const auto isSeparator = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); };
    for (int at = path.size() - marker.size(); at >= 0; --at) {
        if (isSeparator(path.at(at)) && isSeparator(path.at(at + marker.size() - 1))
            && path.midRef(at + 1, marker.size() - 2).compare(marker.midRef(1, marker.size() - 2), Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

} // namespace

void warnAtSource(const char* file, unsigned int line, const QString& message)
{
    QString path = QString::fromLatin1(file);
    const int at = lastSourceMarker(path);
    if (at > 0)
        path = path.mid(at);
    // The multi-argument arg() substitutes all three at once, so a "%1" inside
    // the path or the message is kept as it stands.
    const QString text = QStringLiteral("%1(%2): %3").arg(path, QString::number(line), message);
    qWarning("%s", text.toUtf8().constData());
}
