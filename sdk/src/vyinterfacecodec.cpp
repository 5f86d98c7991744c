/*
 * Turns strings into the backslash form used in interface files and back, and picks the shortcut
 * text to store. unescape undoes escape unit by unit, lone surrogates and control characters
 * included. No state is kept between calls.
 */
#include "vyinterfacecodec_p.h"
#include "vyaction.h"

#include <QKeySequence>
#include <QStringRef>

namespace VyInterfacePrivate {

QString escape(const QString& value, bool text)
{
    QString out;
    out.reserve(value.size() + 8);
    const QChar* s = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        // The backslash is tested first because isSafeUnit passes it; left single, it would read
        // back as the start of an escape.
        if (s[i] == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (isSafeUnit(s, i, n, text))
            out += s[i];
        else
            out += QStringLiteral("\\u%1").arg(s[i].unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

bool unescape(const QStringRef& value, QString& out)
{
    // When false is returned, out holds the part decoded so far.
    out.clear();
    out.reserve(value.size());
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (i + 1 < n && value.at(i + 1) == QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        // "\uXXXX": exactly four hex digits follow the "u" (no sign, space
        // or "0x", which a number parser would let through).
        if (i + 5 >= n || value.at(i + 1) != QLatin1Char('u'))
            return false;
        // Four digits fill exactly 16 bits, so nothing overflows: "0041" runs 0, 0, 4, 65 and
        // gives "A".
        ushort u = 0;
        for (int k = i + 2; k < i + 6; ++k) {
            const int digit = hexDigit(value.at(k));
            if (digit < 0)
                return false;
            u = ushort(u * 16 + digit);
        }
        out += QChar(u);
        i += 5;
    }
    return true;
}

QString storedShortcut(const QKeySequence& shortcut, const QString& owner)
{
    if (VyAction::isStorableShortcut(shortcut))
        return shortcut.toString(QKeySequence::PortableText);
    qWarning("VyInterfaceFile: the shortcut of \"%s\" has a key without a portable name and is not saved",
             qUtf8Printable(owner));
    // The empty text drops this one shortcut and lets the rest of the save go on.
    return QString();
}

} // namespace VyInterfacePrivate
