#include "vywarn.h"

#include <QtGlobal>

namespace {

// The last "<sep>src<sep>" in path, with either separator on either side and
// in any letter case; -1 when there is none. Build trees on Unix hand
// __FILE__ over with slashes, so a backslash-only marker would never cut.
// Replacing one separator by the other keeps every index.
int lastSourceMarker(const QString& path)
{
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'))
        .lastIndexOf(QLatin1String("\\src\\"), -1, Qt::CaseInsensitive);
}

// The source tree's root as this build names it (with its final separator),
// read from this file's own path, which stands at a known place in the tree;
// empty when it does not.
const QString& sourceRoot()
{
    static const QString root = [] {
        const QString self = QString::fromLatin1(__FILE__);
        const QLatin1String place("pluginsource/VyCustomizeDlg/vywarn.cpp");
        const bool known = QString(self).replace(QLatin1Char('\\'), QLatin1Char('/')).endsWith(place);
        return known ? self.left(self.size() - place.size()) : QString();
    }();
    return root;
}

} // namespace

void warnAtSource(const char* file, unsigned int line, const QString& message)
{
    QString path = QString::fromLatin1(file);
    const int at = lastSourceMarker(path);
    if (at > 0)
        path = path.mid(at);
    else if (!sourceRoot().isEmpty() && path.startsWith(sourceRoot()))
        path = path.mid(sourceRoot().size());
    // The multi-argument arg() substitutes all three at once, so a "%1" inside
    // the path or the message is kept as it stands.
    const QString text = QStringLiteral("%1(%2): %3").arg(path, QString::number(line), message);
    // Through "%s", never as the format (a '%' in the text stays); qWarning reads a %s argument as UTF-8.
    qWarning("%s", text.toUtf8().constData());
}
