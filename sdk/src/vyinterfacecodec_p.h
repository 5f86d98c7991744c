#ifndef VYINTERFACECODEC_P_H
#define VYINTERFACECODEC_P_H

#include <QByteArray>
#include <QLatin1String>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include <cstring>

class QKeySequence;
class QStringRef;

// What the interface-file units share (vyinterfacefile.h tells the format):
// the records a file is read into, the text encoding, and the byte writer.
namespace VyInterfacePrivate {

const int kVersion = 1;
// The source name of the default interface, which cannot be based on itself.
const char kDefaultSource[] = "<default interface>";

// The element of each toolbar item, in the order of VyToolBarItem's types.
const char* const kToolBarItemElements[] = {"Separator", "Action", "CustomAction", "CustomWidget", "ViewportSpacer",
                                            "ViewportCenterSpacer"};
const int kToolBarItemTypes = int(sizeof(kToolBarItemElements) / sizeof(kToolBarItemElements[0]));

// ---------------------------------------------------------------------------
// What a file holds, read completely before anything is applied.

struct ActionRec
{
    QString className, shortcut, icon;
    bool showText = false;
};

struct CustomRec
{
    QString name, text, description, shortcut, icon, script;
    bool showText = false, isFile = false;
};

struct MenuEntry
{
    int type = 0;
    QString name, label;
    int menuType = 0;
    bool isDefault = false;
    QVector<MenuEntry> children;
};

enum MenuOwner { MainMenuOwner, PaneMenuOwner, PersistentMenuOwner, ToolMenuOwner };

struct MenuRec
{
    MenuOwner owner = MainMenuOwner;
    QString key;
    QVector<MenuEntry> entries;
};

struct ToolBarRec
{
    QString name;
    QVector<QPair<int, QString>> items;
};

struct ActivityRec
{
    QString label, description;
    QMap<QString, bool> toolBars, panes;
};

enum Section { SecActions = 1, SecCustom = 2, SecMenus = 4, SecToolBars = 8, SecActivities = 16 };

struct FileData
{
    unsigned sections = 0;
    bool baseDefault = false;
    QVector<ActionRec> actions;
    QVector<CustomRec> customs;
    QVector<MenuRec> menus;
    QVector<ToolBarRec> toolBars;
    QVector<ActivityRec> activities;
    bool barEnabled = true;
    int current = -1;
    bool workflow = false;
};

// ---------------------------------------------------------------------------
// Text encoding (see vyinterfacefile.h).

inline bool isSafeUnit(const QChar* s, int i, int n, bool text)
{
    const ushort u = s[i].unicode();
    if (u < 0x20)
        return text && (u == '\n' || u == '\t');
    if (u < 0xD800)
        return true;
    if (u <= 0xDBFF)
        return i + 1 < n && s[i + 1].isLowSurrogate();
    if (u <= 0xDFFF)
        return i > 0 && s[i - 1].isHighSurrogate();
    return u != 0xFFFE && u != 0xFFFF;
}

inline bool isSafe(const QString& value, bool text)
{
    const QChar* s = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        if (s[i].unicode() >= 0x20 && s[i].unicode() < 0xD800)
            continue;
        if (!isSafeUnit(s, i, n, text))
            return false;
    }
    return true;
}

inline bool isSafe(QLatin1String value, bool)
{
    for (const char c : value) {
        if (uchar(c) < 0x20)
            return false;
    }
    return true;
}

// The value with backslashes doubled and every unit isSafe refuses as
// "\uXXXX".
QString escape(const QString& value, bool text);
// The reverse of escape; false on a backslash not followed by a backslash or
// "u" and exactly four hex digits.
bool unescape(const QStringRef& value, QString& out);


// The shortcut text the files hold: the action's shortcut when the host's
// rule takes it, else none. An action's shortcut can be set around the
// manager (QAction::setShortcut); written as it stands it would be a text
// the reader refuses, and the whole file would be set aside at the next
// start.
QString storedShortcut(const QKeySequence& shortcut, const QString& owner);

// The XML that the files hold, made straight in UTF-8: the bytes that
// QXmlStreamWriter makes with auto-formatting and a one-space indent (files
// written before compare equal), at a fraction of its cost per call. It
// writes what the interface files hold: elements, attributes and text, without
// namespaces. As in that writer, an element that gets nothing is closed
// as "<name .../>", one that gets text is closed on the same line, and
// every other start and end tag goes on its own line, indented by depth.
class XmlBytes
{
public:
    XmlBytes() { m_out.resize(1 << 16); }

    void writeStartDocument() { put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); }
    void writeStartElement(QLatin1String name)
    {
        closeStartTag();
        if (!m_afterText)
            indent(m_open.size());
        m_afterText = false;
        put("<");
        put(name);
        m_open.append(name);
        m_inStartTag = true;
    }
    // The value of an attribute of the element just started.
    template <class Text>
    void writeAttribute(QLatin1String name, const Text& value, QLatin1String suffix = QLatin1String())
    {
        put(" ");
        put(name);
        put(suffix);
        put("=\"");
        escaped(value.data(), value.size(), true);
        put("\"");
    }
    void writeCharacters(const QString& text)
    {
        closeStartTag();
        m_afterText = true;
        escaped(text.constData(), text.size(), false);
    }
    void writeEndElement()
    {
        if (m_open.isEmpty())
            return;
        const QLatin1String name = m_open.takeLast();
        if (m_inStartTag) {
            m_inStartTag = false;
            put("/>");
            return;
        }
        if (!m_afterText)
            indent(m_open.size());
        m_afterText = false;
        put("</");
        put(name);
        put(">");
    }
    void writeEndDocument()
    {
        while (!m_open.isEmpty())
            writeEndElement();
        put("\n");
    }
    // A character that XML cannot carry was dropped.
    bool hasError() const { return m_error; }
    QByteArray bytes() const { return m_out.left(m_size); }

private:
    void closeStartTag()
    {
        if (m_inStartTag)
            put(">");
        m_inStartTag = false;
    }
    void indent(int depth)
    {
        char* out = room(depth + 1);
        *out++ = '\n';
        memset(out, ' ', size_t(depth));
        m_size += depth + 1;
    }
    void put(QLatin1String text)
    {
        if (text.isEmpty())
            return;   // a null one has no data to copy from
        memcpy(room(text.size()), text.data(), size_t(text.size()));
        m_size += text.size();
    }
    void put(const char* text) { put(QLatin1String(text)); }

    // Room for n more bytes at the end.
    char* room(int n)
    {
        if (m_size + n > m_out.size())
            m_out.resize(qMax(m_out.size() * 2, m_size + n));
        return m_out.data() + m_size;
    }

    static ushort unit(QChar c) { return c.unicode(); }
    static ushort unit(char c) { return uchar(c); }

    // Text in UTF-8 with XML's five escapes (the apostrophe excepted) and,
    // in attribute values, tab, newline and carriage return as references.
    template <class Char>
    void escaped(const Char* s, int n, bool attribute)
    {
        char* out = room(6 * n);   // the longest form of one unit: "&quot;"
        char* const begin = out;
        for (int i = 0; i < n; ++i) {
            const ushort u = unit(s[i]);
            if (u >= 0x80) {
                if (u < 0x800) {
                    *out++ = char(0xC0 | u >> 6);
                    *out++ = char(0x80 | (u & 0x3F));
                } else if (u >= 0xD800 && u <= 0xDFFF) {
                    if (u > 0xDBFF || i + 1 == n || unit(s[i + 1]) < 0xDC00 || unit(s[i + 1]) > 0xDFFF) {
                        m_error = true;   // a lone surrogate: not written
                        continue;
                    }
                    const uint c = QChar::surrogateToUcs4(u, unit(s[++i]));
                    *out++ = char(0xF0 | c >> 18);
                    *out++ = char(0x80 | (c >> 12 & 0x3F));
                    *out++ = char(0x80 | (c >> 6 & 0x3F));
                    *out++ = char(0x80 | (c & 0x3F));
                } else if (u >= 0xFFFE) {
                    m_error = true;
                } else {
                    *out++ = char(0xE0 | u >> 12);
                    *out++ = char(0x80 | (u >> 6 & 0x3F));
                    *out++ = char(0x80 | (u & 0x3F));
                }
                continue;
            }
            const char* reference = nullptr;
            switch (u) {
            case '<': reference = "&lt;"; break;
            case '>': reference = "&gt;"; break;
            case '&': reference = "&amp;"; break;
            case '"': reference = "&quot;"; break;
            case '\t': reference = attribute ? "&#9;" : nullptr; break;
            case '\n': reference = attribute ? "&#10;" : nullptr; break;
            case '\r': reference = attribute ? "&#13;" : nullptr; break;
            default:
                if (u < 0x20) {
                    m_error = true;
                    continue;
                }
                break;
            }
            if (!reference) {
                *out++ = char(u);
                continue;
            }
            for (; *reference; ++reference)
                *out++ = *reference;
        }
        m_size += int(out - begin);
    }

    QByteArray m_out;   // m_size bytes written, the rest room to grow
    int m_size = 0;
    QVector<QLatin1String> m_open;   // the names of the open elements
    bool m_inStartTag = false;       // the last start tag still takes attributes
    bool m_afterText = false;        // text was the last thing written
    bool m_error = false;
};

} // namespace VyInterfacePrivate

#endif
