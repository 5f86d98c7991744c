/*
 * Saves the host's actions, menus, toolbars and activities as XML and loads them back. On the way
 * out writeKind drives a Writer, which chooses plain or escaped text and hands it to XmlBytes;
 * save then puts the finished bytes on disk. On the way in Parser fills a FileData completely
 * before apply touches a manager, so a refused file changes nothing. Writer and Parser have to
 * agree on element names, attribute names, item order and menu depth. Failures go through
 * failWith, which keeps the text that lastError and notifyUser use.
 */
#include "vyinterfacefile.h"
#include "vyaction.h"
#include "vyapp.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vymousemodifier.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QBuffer>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <cstring>

namespace {

// Writer::begin writes this number to the root and Parser::checkVersion takes 1 up to it, so
// raising it makes new files unreadable to a host built with the lower number.
const int kVersion = 1;
// loadDefault passes this as the source name, and loadFrom compares with it to decide whether a
// base is allowed.
const char kDefaultSource[] = "<default interface>";

// Set by failWith and not cleared on success, so it tells of the latest failure and not of the
// latest call.
QString g_lastError;

// ---------------------------------------------------------------------------
// What a file holds, read completely before anything is applied.

struct ActionRec
{
    // className is the key that apply looks up with findAction. shortcut is portable text that
    // Parser::shortcut has already accepted.
    QString className, shortcut, icon;
    bool showText = false;
};

// After parsing, name is not empty; the other texts may be. script is already unescaped, and
// isFile is handed on beside it to setCustomActionScript.
struct CustomRec
{
    QString name, text, description, shortcut, icon, script;
    bool showText = false, isFile = false;
};

// type is one of VyActionMenuItem's types and decides which fields count: label, menuType and
// children for a submenu, name for an action or custom action, and just isDefault for a separator.
struct MenuEntry
{
    int type = 0;
    QString name, label;
    int menuType = 0;
    bool isDefault = false;
    // QVector keeps its elements on the heap, which lets an entry hold entries of its own type.
    QVector<MenuEntry> children;
};

enum MenuOwner { MainMenuOwner, PaneMenuOwner, PersistentMenuOwner, ToolMenuOwner };

// key names the pane, persistent menu or tool that owns the menu; it stays empty for the main
// menu.
struct MenuRec
{
    MenuOwner owner = MainMenuOwner;
    QString key;
    QVector<MenuEntry> entries;
};

struct ToolBarRec
{
    QString name;
    // The item's type and its one argument: the class of an action, the name of a custom action,
    // the script of a custom widget, and nothing for separators and spacers. The type is an index
    // into the kinds tables of Writer and Parser.
    QVector<QPair<int, QString>> items;
};

struct ActivityRec
{
    QString label, description;
    // Keyed by name, so a name listed twice in one activity keeps its last value.
    QMap<QString, bool> toolBars, panes;
};

// Powers of two, so that FileData::sections can hold several as bits: actions and menus together
// give 1 | 4 = 5.
enum Section { SecActions = 1, SecCustom = 2, SecMenus = 4, SecToolBars = 8, SecActivities = 16 };

struct FileData
{
    // Tells an empty section from a missing one. An empty ToolBars section removes all toolbars,
    // while a file without the section leaves them as they are.
    unsigned sections = 0;
    bool baseDefault = false;
    QVector<ActionRec> actions;
    QVector<CustomRec> customs;
    QVector<MenuRec> menus;
    QVector<ToolBarRec> toolBars;
    QVector<ActivityRec> activities;
    // These start values stand for attributes the file leaves out, since Parser::flag and
    // Parser::number then do not touch them. The -1 of current passes the range check even with no
    // activities.
    bool barEnabled = true;
    int current = -1;
    bool workflow = false;
};

// ---------------------------------------------------------------------------
// Text encoding (see the header).

inline bool isSafeUnit(const QChar* s, int i, int n, bool text)
{
    // The whole string comes along with the index because a surrogate is judged by its neighbour.
    // Of D83D DE00 the first unit passes by looking ahead and the second by looking back; a high
    // one at the end or a low one at the start fails.
    const ushort u = s[i].unicode();
    // Tab and newline pass in element text. A carriage return fails even there, since an XML
    // reader would turn it into a newline.
    if (u < 0x20)
        return text && (u == '\n' || u == '\t');
    if (u < 0xD800)
        return true;
    if (u <= 0xDBFF)
        return i + 1 < n && s[i + 1].isLowSurrogate();
    if (u <= 0xDFFF)
        return i > 0 && s[i - 1].isHighSurrogate();
    // These two code points are not characters in XML 1.0.
    return u != 0xFFFE && u != 0xFFFF;
}

// Decides between the plain and the escaped form. A backslash counts as safe, because a plain
// value is read back as it stands: C:\icons is written unchanged, and its backslash is doubled
// when something else in the value forces the escaped form.
bool isSafe(const QString& value, bool text)
{
    const QChar* s = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        // Units in this range need neither the flag nor a neighbour, so the full test is kept for
        // the few others.
        if (s[i].unicode() >= 0x20 && s[i].unicode() < 0xD800)
            continue;
        if (!isSafeUnit(s, i, n, text))
            return false;
    }
    return true;
}

// The overload for Latin-1 text such as class names. It can hold no surrogates, so control
// characters are what is left to refuse; tab and newline are among them, whatever the unused flag
// says.
bool isSafe(QLatin1String value, bool)
{
    for (const char c : value) {
        if (uchar(c) < 0x20)
            return false;
    }
    return true;
}

QString escape(const QString& value, bool text)
{
    QString out;
    out.reserve(value.size() + 8);
    const QChar* s = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        // Has to come before isSafeUnit, which lets a backslash through; a single one would break
        // unescape.
        if (s[i] == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (isSafeUnit(s, i, n, text))
            out += s[i];
        else
            out += QStringLiteral("\\u%1").arg(s[i].unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Returns the value 0 to 15, or -1 for anything else. Upper case is taken too, although escape
// writes lower case. Comparing code values refuses the digits of other scripts.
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

// Stops at the first bad escape, with out holding what was decoded so far. The callers in Parser
// then refuse the whole file, so that part is not used.
bool unescape(const QStringRef& value, QString& out)
{
    out.clear();
    out.reserve(value.size());
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Taking both backslashes at once keeps the second from starting an escape of its own: two
        // backslashes and u0041 give one backslash and the text u0041, not the letter A.
        if (i + 1 < n && value.at(i + 1) == QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        // "\uXXXX": exactly four hex digits follow the "u" (no sign, space
        // or "0x", which a number parser would let through).
        if (i + 5 >= n || value.at(i + 1) != QLatin1Char('u'))
            return false;
        // Four hex digits fit 16 bits exactly. For "00e9" the value runs 0, 0, 14 and 14 * 16 + 9
        // = 233.
        ushort u = 0;
        for (int k = i + 2; k < i + 6; ++k) {
            const int digit = hexDigit(value.at(k));
            if (digit < 0)
                return false;
            u = ushort(u * 16 + digit);
        }
        // One unit at a time, so the halves of a surrogate pair, or a lone one, come back just as
        // escape found them.
        out += QChar(u);
        // With the loop's own step this moves on by six, the length of one escape.
        i += 5;
    }
    return true;
}

// The shortcut text the files hold: the action's shortcut when the host's
// rule takes it, else none. An action's shortcut can be set around the
// manager (QAction::setShortcut); written as it stands it would be a text
// the reader refuses, and the whole file would be set aside at the next
// start.
QString storedShortcut(const QKeySequence& shortcut, const QString& owner)
{
    if (VyAction::isStorableShortcut(shortcut))
        return shortcut.toString(QKeySequence::PortableText);
    qWarning("VyInterfaceFile: the shortcut of \"%s\" has a key without a portable name and is not saved",
             qUtf8Printable(owner));
    // The attribute is then written empty, so one unusable shortcut costs itself and not the save.
    return QString();
}

// ---------------------------------------------------------------------------
// Writing.

// The XML that the files hold, made straight in UTF-8: the bytes that
// QXmlStreamWriter makes with auto-formatting and a one-space indent (files
// written before compare equal), at a fraction of its cost per call. It
// writes what this file writes: elements, attributes and text, without
// namespaces. As in that writer, an element that gets nothing is closed
// as "<name .../>", one that gets text is closed on the same line, and
// every other start and end tag goes on its own line, indented by depth.
class XmlBytes
{
public:
    // Starts with 65,536 bytes of room. The size of m_out is capacity; m_size tells how much of it
    // counts.
    XmlBytes() { m_out.resize(1 << 16); }

    void writeStartDocument() { put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); }
    // The depth is taken before the name is added, so the root is indented by 0 and its children
    // by 1. After text no line break is put in, since it would become part of that text.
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
        // Has to come while the start tag is open. Once a child or text has closed it, these bytes
        // would land in the element's content.
        put(" ");
        put(name);
        // Lets Writer::attr turn "name" into "name.x" without building a new string.
        put(suffix);
        put("=\"");
        escaped(value.data(), value.size(), true);
        put("\"");
    }
    // Empty text counts as text too: the start tag is closed, so an empty script gets separate
    // start and end tags and not the short form.
    void writeCharacters(const QString& text)
    {
        closeStartTag();
        m_afterText = true;
        escaped(text.constData(), text.size(), false);
    }
    // The name is taken off first, so m_open.size() is again the depth of the start tag and the
    // end tag lines up with it. With nothing open the call does nothing.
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
        // Cleared so that what follows a text element starts on a line of its own.
        m_afterText = false;
        put("</");
        put(name);
        put(">");
    }
    // Closes whatever is still open. When the caller has ended its own elements, just the final
    // newline is added.
    void writeEndDocument()
    {
        while (!m_open.isEmpty())
            writeEndElement();
        put("\n");
    }
    // A character that XML cannot carry was dropped.
    bool hasError() const { return m_error; }
    // Cuts off the spare room behind the written part.
    QByteArray bytes() const { return m_out.left(m_size); }

private:
    void closeStartTag()
    {
        // The ">" is held back until a child or text arrives, because an element that gets neither
        // ends in "/>".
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
        // Grows to double the size, or to what is needed if that is more: with 65,000 of 65,536
        // bytes used and 1,000 wanted, the new size is 131,072. Growing can move the data, so the
        // pointer holds until the next call. The caller adds what it wrote to m_size.
        if (m_size + n > m_out.size())
            m_out.resize(qMax(m_out.size() * 2, m_size + n));
        return m_out.data() + m_size;
    }

    static ushort unit(QChar c) { return c.unicode(); }
    // Goes through uchar because char may be signed: the Latin-1 byte E9 has to give 0x00E9, which
    // is also its Unicode code point, and not 0xFFE9.
    static ushort unit(char c) { return uchar(c); }

    // Text in UTF-8 with XML's five escapes (the apostrophe excepted) and,
    // in attribute values, tab, newline and carriage return as references.
    template <class Char>
    void escaped(const Char* s, int n, bool attribute)
    {
        // Reserving the worst case once lets the loop write without further checks. UTF-8 needs
        // less: up to three bytes for one unit and four for a pair of units.
        char* out = room(6 * n);   // the longest form of one unit: "&quot;"
        char* const begin = out;
        for (int i = 0; i < n; ++i) {
            const ushort u = unit(s[i]);
            if (u >= 0x80) {
                // Two bytes from here up to U+07FF: U+00E9 is written as C3 A9.
                if (u < 0x800) {
                    *out++ = char(0xC0 | u >> 6);
                    *out++ = char(0x80 | (u & 0x3F));
                } else if (u >= 0xD800 && u <= 0xDFFF) {
                    // Refuses a low half that comes first, a high half at the very end and a high
                    // half with no low one behind it. The end is tested before s[i + 1] is read.
                    if (u > 0xDBFF || i + 1 == n || unit(s[i + 1]) < 0xDC00 || unit(s[i + 1]) > 0xDFFF) {
                        m_error = true;   // a lone surrogate: not written
                        continue;
                    }
                    // The ++i takes the low half as well, so the loop does not meet it alone. D83D
                    // DE00 makes U+1F600 and is written as F0 9F 98 80.
                    const uint c = QChar::surrogateToUcs4(u, unit(s[++i]));
                    *out++ = char(0xF0 | c >> 18);
                    *out++ = char(0x80 | (c >> 12 & 0x3F));
                    *out++ = char(0x80 | (c >> 6 & 0x3F));
                    *out++ = char(0x80 | (c & 0x3F));
                } else if (u >= 0xFFFE) {
                    // U+FFFE and U+FFFF are left out of the output, as lone surrogates are.
                    m_error = true;
                } else {
                    *out++ = char(0xE0 | u >> 12);
                    *out++ = char(0x80 | (u >> 6 & 0x3F));
                    *out++ = char(0x80 | (u & 0x3F));
                }
                continue;
            }
            // Stays null for a character that is written as it is.
            const char* reference = nullptr;
            switch (u) {
            case '<': reference = "&lt;"; break;
            case '>': reference = "&gt;"; break;
            case '&': reference = "&amp;"; break;
            case '"': reference = "&quot;"; break;
            // An XML reader turns a raw tab or newline in an attribute value into a space, so
            // there they go out as references. In element text they survive as they are.
            case '\t': reference = attribute ? "&#9;" : nullptr; break;
            case '\n': reference = attribute ? "&#10;" : nullptr; break;
            case '\r': reference = attribute ? "&#13;" : nullptr; break;
            default:
                // XML 1.0 has no form for the other control characters, not even a reference.
                // Writer::attr and the script branch of customActions escape them before they get
                // here.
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
        // Counts what was really written. The rest of the reservation is free for the next call.
        m_size += int(out - begin);
    }

    QByteArray m_out;   // m_size bytes written, the rest room to grow
    int m_size = 0;
    // A QLatin1String does not own its characters, so a name has to outlive its element. The
    // literals and static tables used here do.
    QVector<QLatin1String> m_open;   // the names of the open elements
    bool m_inStartTag = false;       // the last start tag still takes attributes
    bool m_afterText = false;        // text was the last thing written
    // Once set it stays set, so one check after the last write is enough.
    bool m_error = false;
};

// Knows the element and attribute names of the files and leaves the syntax to XmlBytes. A caller
// begins with begin(), writes the sections and calls end() before it takes bytes(). attr, flag and
// number belong to the element started last, before it gets children or text.
class Writer
{
public:
    // full adds attributes for dump, some of which Parser refuses, such as an action's text. Files
    // meant for loading are written without it.
    explicit Writer(bool full) : m_full(full) {}

    QByteArray bytes() const { return w.bytes(); }

    // Leaves the root's start tag open, which lets writeKind add the name of a layout.
    void begin(QLatin1String root)
    {
        w.writeStartDocument();
        w.writeStartElement(root);
        number(QLatin1String("version"), kVersion);
    }
    void end()
    {
        w.writeEndElement();
        w.writeEndDocument();
    }

    template <class Text>
    void attr(QLatin1String name, const Text& value)
    {
        if (isSafe(value, false))
            w.writeAttribute(name, value);
        else
            w.writeAttribute(name, escape(value, false), QLatin1String(".x"));
    }
    void flag(QLatin1String name, bool value) { w.writeAttribute(name, QLatin1String(value ? "1" : "0")); }
    // Digits and a minus sign need no escaping, so the check in attr is passed over.
    void number(QLatin1String name, int value) { w.writeAttribute(name, QByteArray::number(value)); }

    // Actions are told apart by class name: apply finds each one again through findAction, and the
    // text shown to the user plays no part.
    void actions(VyActionMgr* mgr)
    {
        const int n = mgr->getNumActions();
        for (int i = 0; i < n; ++i) {
            VyAction* a = mgr->getAction(i);
            w.writeStartElement(QLatin1String("Action"));
            attr(QLatin1String("class"), QLatin1String(a->metaObject()->className()));
            // The class name goes along as the owner that the warning names when the shortcut
            // cannot be stored.
            attr(QLatin1String("shortcut"), storedShortcut(a->shortcut(), QLatin1String(a->metaObject()->className())));
            attr(QLatin1String("icon"), a->getIconFile());
            flag(QLatin1String("showText"), a->getShowTextWithIcon());
            // Just for dump; Parser::actions refuses these attributes.
            if (m_full) {
                attr(QLatin1String("text"), a->text());
                attr(QLatin1String("description"), a->getDescription());
                attr(QLatin1String("group"), a->getGroupName());
                flag(QLatin1String("checkable"), a->isCheckable());
            }
            w.writeEndElement();
        }
    }

    void customActions(VyActionMgr* mgr)
    {
        const int n = mgr->getNumCustomActions();
        for (int i = 0; i < n; ++i) {
            w.writeStartElement(QLatin1String("CustomAction"));
            attr(QLatin1String("name"), mgr->getCustomActionName(i));
            attr(QLatin1String("text"), mgr->getCustomActionText(i));
            attr(QLatin1String("description"), mgr->getCustomActionDescription(i));
            // Can be null, in which case an empty key sequence is used.
            const VyAction* custom = mgr->getCustomAction(i);
            attr(QLatin1String("shortcut"), storedShortcut(custom ? custom->shortcut() : QKeySequence(),
                                                           mgr->getCustomActionName(i)));
            attr(QLatin1String("icon"), mgr->getCustomActionIcon(i));
            flag(QLatin1String("showText"), mgr->getCustomActionShowTextWithIcon(i));
            QString script;
            bool isFile = false;
            mgr->getCustomActionScript(i, script, isFile);
            flag(QLatin1String("scriptFile"), isFile);
            // All attributes of the custom action are written by now, as this child closes its
            // start tag.
            w.writeStartElement(QLatin1String("Script"));
            if (isSafe(script, true)) {
                w.writeCharacters(script);
            } else {
                // The mark has to be written before the text, which closes the start tag.
                w.writeAttribute(QLatin1String("x"), QLatin1String("1"));
                w.writeCharacters(escape(script, true));
            }
            w.writeEndElement();
            w.writeEndElement();
        }
    }

    // Calls itself for submenus, with depth 0 for the entries of the owner's own menu. The deepest
    // entries written are at kMaxDepth, which is also the deepest level that Parser::entries
    // takes.
    void menuEntries(const VyActionMenu* menu, int depth = 0)
    {
        QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
        while (it.hasNext()) {
            const VyActionMenuItem* item = it.next();
            // A submenu writes its default flag ahead of its children and then goes on with the
            // next item. The other types break out of the switch to share the flag and the end tag
            // below.
            switch (item->type()) {
            case VyActionMenuItem::SubMenu:
                // The host nests no deeper (VyActionMenu::insertMenu); a
                // deeper nest written out would make the reader refuse the
                // whole file.
                if (depth >= VyActionMenu::kMaxDepth)
                    continue;
                w.writeStartElement(QLatin1String("Menu"));
                attr(QLatin1String("label"), item->getLabel());
                // An item without a menu is written as type 0 with no entries.
                number(QLatin1String("type"), item->getSubMenu() ? item->getSubMenu()->menuType() : 0);
                flag(QLatin1String("default"), item->getDefault());
                if (item->getSubMenu())
                    menuEntries(item->getSubMenu(), depth + 1);
                w.writeEndElement();
                continue;
            case VyActionMenuItem::Separator:
                w.writeStartElement(QLatin1String("Separator"));
                break;
            case VyActionMenuItem::Action:
                w.writeStartElement(QLatin1String("Action"));
                attr(QLatin1String("class"), item->getAction());
                break;
            default:
                w.writeStartElement(QLatin1String("CustomAction"));
                attr(QLatin1String("name"), item->getAction());
                break;
            }
            flag(QLatin1String("default"), item->getDefault());
            w.writeEndElement();
        }
    }

    // Writes one menu with the attribute that says whose it is. The main menu passes an empty
    // keyAttr, since the host has one and it needs no key.
    void menuOwner(QLatin1String element, QLatin1String keyAttr, const QString& key, const VyActionMenu* menu,
                   const QString& label = QString())
    {
        w.writeStartElement(element);
        if (keyAttr.size())
            attr(keyAttr, key);
        // A null label means the caller gave none; an empty one is still written.
        if (m_full && !label.isNull())
            attr(QLatin1String("label"), label);
        menuEntries(menu);
        w.writeEndElement();
    }

    // Pane menus need paneMgr and tool menus need the action manager's viewport manager; without
    // them those menus are left out. Loading then leaves them alone, since apply changes just the
    // menus that a file lists.
    void menus(VyActionMgr* mgr, VyPaneMgr* paneMgr)
    {
        if (mgr->getMenu())
            menuOwner(QLatin1String("MainMenu"), QLatin1String(), QString(), mgr->getMenu());
        if (paneMgr) {
            for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
                VyPane* pane = paneMgr->getPane(i);
                if (pane->getOptionsMenu())
                    menuOwner(QLatin1String("PaneMenu"), QLatin1String("pane"), pane->getName(), pane->getOptionsMenu());
            }
        }
        for (int i = 0; i < mgr->getNumPersistentMenus(); ++i) {
            VyPersistentMenu* pm = mgr->getPersistentMenu(i);
            menuOwner(QLatin1String("PersistentMenu"), QLatin1String("name"), pm->getName(), pm->getActionMenu(),
                      pm->getLabel());
        }
        if (VyViewportMgr* vp = mgr->getViewportMgr()) {
            for (int i = 0; i < vp->getNumTools(); ++i) {
                VyViewTool* tool = vp->getTool(i);
                if (tool->getOptionsMenu())
                    menuOwner(QLatin1String("ToolMenu"), QLatin1String("tool"), tool->getName(), tool->getOptionsMenu());
            }
        }
    }

    void toolBars(VyPaneMgr* paneMgr)
    {
        if (!paneMgr)
            return;
        // Indexed by the item's type. Parser::toolBars holds the same list in the same order, so a
        // new type has to go into both, and the limit of 5 below and the search limit there have
        // to follow.
        static const char* const kinds[] = {"Separator", "Action", "CustomAction", "CustomWidget", "ViewportSpacer",
                                            "ViewportCenterSpacer"};
        for (int i = 0; i < paneMgr->getNumToolBars(); ++i) {
            VyToolBar* bar = paneMgr->getToolBar(i);
            w.writeStartElement(QLatin1String("ToolBar"));
            attr(QLatin1String("name"), bar->getName());
            QListIterator<VyToolBarItem*> it = bar->itemListIterator();
            while (it.hasNext()) {
                const VyToolBarItem* item = it.next();
                const int type = item->type();
                // Tested before kinds is indexed; an item with no element name is left out.
                if (type < 0 || type > 5)
                    continue;
                w.writeStartElement(QLatin1String(kinds[type]));
                if (type == VyToolBarItem::Action)
                    attr(QLatin1String("class"), item->getAction());
                else if (type == VyToolBarItem::CustomAction)
                    attr(QLatin1String("name"), item->getAction());
                else if (type == VyToolBarItem::CustomWidget)
                    attr(QLatin1String("script"), item->getUIScript());
                w.writeEndElement();
            }
            w.writeEndElement();
        }
    }

    void activities(VyPaneMgr* paneMgr)
    {
        if (!paneMgr)
            return;
        // The three values are attributes of the element the caller has open, so they come before
        // the first Activity closes its start tag.
        flag(QLatin1String("barEnabled"), paneMgr->isActivityBarEnabled());
        number(QLatin1String("current"), paneMgr->getCurrentActivityLayout());
        flag(QLatin1String("workflowAssistance"), paneMgr->getUseWorkflowAssistance());
        for (int i = 0; i < paneMgr->getNumActivityLayouts(); ++i) {
            VyActivityLayout* layout = paneMgr->getActivityLayout(i);
            w.writeStartElement(QLatin1String("Activity"));
            attr(QLatin1String("label"), layout->label());
            attr(QLatin1String("description"), layout->description());
            const QMap<QString, bool> bars = layout->toolBarStates();
            // QMap runs in key order, so the output does not depend on the order in which the
            // states were set.
            for (auto it = bars.cbegin(); it != bars.cend(); ++it) {
                w.writeStartElement(QLatin1String("ToolBar"));
                attr(QLatin1String("name"), it.key());
                flag(QLatin1String("enabled"), it.value());
                w.writeEndElement();
            }
            const QMap<QString, bool> panes = layout->memorizedPanes();
            for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
                w.writeStartElement(QLatin1String("Pane"));
                attr(QLatin1String("name"), it.key());
                flag(QLatin1String("visible"), it.value());
                w.writeEndElement();
            }
            w.writeEndElement();
        }
    }

    void section(QLatin1String name)
    {
        w.writeStartElement(name);
    }
    void endSection() { w.writeEndElement(); }
    // One element named name around what body writes.
    template <class Body>
    void inSection(QLatin1String name, Body body)
    {
        // body runs between the start and the end tag, so it must close the elements it opens
        // itself.
        section(name);
        body();
        endSection();
    }

    // For the elements that dump writes on its own and for the error check in serialize. It is the
    // same output the other methods write to, so the calls can be mixed.
    XmlBytes& raw() { return w; }

private:
    bool m_full;
    XmlBytes w;
};

// ---------------------------------------------------------------------------
// Reading.

class Parser
{
public:
    // Reads as it goes: the reader then holds one block of the text at a
    // time, where given the whole file it holds all of it twice (the bytes
    // and their UTF-16 text).
    explicit Parser(QIODevice* device) : r(device) {}

    // False leaves the reason in error() and out partly filled, so the caller has to drop it. A
    // method that reads an element begins with the reader on its start tag and, on success, leaves
    // it on its end tag. child() depends on this: an end tag left unread would be taken for the
    // parent's.
    bool parse(FileData& out, bool allowBase)
    {
        // When nextStart has already set a message, fail keeps that one.
        if (!nextStart())
            return fail(QStringLiteral("no root element"));
        const QStringRef root = r.name();
        if (!checkVersion())
            return false;
        if (root != QLatin1String("VyLayout") && !allowed({"version"}))
            return false;
        // In a file with one section the root itself stands for the section element, so body reads
        // its children directly.
        if (root == QLatin1String("VyActions"))
            return body(SecActions, out) && finish();
        if (root == QLatin1String("VyCustomActions"))
            return body(SecCustom, out) && finish();
        if (root == QLatin1String("VyMenus"))
            return body(SecMenus, out) && finish();
        if (root == QLatin1String("VyToolBars"))
            return body(SecToolBars, out) && finish();
        if (root != QLatin1String("VyLayout"))
            return fail(QStringLiteral("not an interface file (root element <%1>)").arg(root.toString()));
        QString base;
        // The layout's name is accepted but not read. The base is, and an empty one counts as
        // none.
        if (!allowed({"version", "name", "base"}) || !text("base", base, false))
            return false;
        if (!base.isEmpty()) {
            // "default" is the one base there is, and the default interface itself may not use it.
            if (base != QLatin1String("default") || !allowBase)
                return fail(QStringLiteral("unknown base layout \"%1\"").arg(base));
            out.baseDefault = true;
        }
        while (child()) {
            const QStringRef name = r.name();
            Section s;
            if (name == QLatin1String("Actions"))
                s = SecActions;
            else if (name == QLatin1String("CustomActions"))
                s = SecCustom;
            else if (name == QLatin1String("Menus"))
                s = SecMenus;
            else if (name == QLatin1String("ToolBars"))
                s = SecToolBars;
            else if (name == QLatin1String("Activities"))
                s = SecActivities;
            else
                return unexpected();
            // Checked before body runs, as the records of a second section would be added to those
            // of the first.
            if (out.sections & s)
                return fail(QStringLiteral("section <%1> given twice").arg(name.toString()));
            // Activities has attributes of its own and checks them in activities(); the others
            // take none. The check comes first because body moves the reader off the start tag.
            if ((s != SecActivities && !allowed({})) || !body(s, out))
                return false;
        }
        return m_error.isEmpty() && finish();
    }

    QString error() const { return m_error; }

private:
    // Keeps the first message, since later ones come from callers on their way out. An error of
    // the XML reader goes before the given message, so an empty one will do where the reader is
    // known to have failed. The result is false, so a caller can return it directly.
    bool fail(const QString& message)
    {
        if (m_error.isEmpty()) {
            if (r.hasError() && r.error() != QXmlStreamReader::CustomError)
                m_error = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
            else
                m_error = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(message);
        }
        return false;
    }
    bool unexpected() { return fail(QStringLiteral("unexpected element <%1>").arg(r.name().toString())); }

    // Moves to the first start element of the document. A document type
    // with declarations is refused as it comes, before the root element
    // could use them: entities would expand (a small file can grow to
    // gigabytes) and attribute lists would add defaults the file does not show.
    bool nextStart()
    {
        // Leaves the loop without a message when the text ends or is broken before a root element;
        // parse adds one.
        while (!r.atEnd()) {
            switch (r.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::DTD:
                if (!r.entityDeclarations().isEmpty() || !r.notationDeclarations().isEmpty()
                    || r.text().contains(QLatin1Char('[')))
                    return fail(QStringLiteral("document type declarations are not allowed"));
                break;
            default:
                break;
            }
        }
        return false;
    }

    // Moves to the next child element of the current element: true on its
    // start; false at the current element's end or on an error (m_error).
    bool child()
    {
        while (!r.atEnd()) {
            switch (r.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            // This is the end of the current element itself, provided the caller has read each
            // child to its own end.
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                // The line breaks and spaces between elements are let through; other text there is
                // refused.
                if (!r.isWhitespace())
                    return fail(QStringLiteral("unexpected text"));
                break;
            case QXmlStreamReader::Invalid:
                return fail(QString());
            default:
                break;
            }
        }
        return fail(QStringLiteral("premature end of file"));
    }

    // The current element has no children.
    bool leaf()
    {
        // child() also moves the reader to the end tag, so the attributes have to be read before
        // this.
        if (child())
            return unexpected();
        return m_error.isEmpty();
    }

    // Reads on to the end of the text, so broken XML behind the root refuses the file too.
    // Whitespace and comments may follow the root.
    bool finish()
    {
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !r.isWhitespace()))
                return fail(QStringLiteral("content after the root element"));
        }
        // The root's end tag has been read by now, so a premature end here does not mean that data
        // is missing.
        if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(QString());
        return m_error.isEmpty();
    }

    bool checkVersion()
    {
        // Digits only: a number parser would also take " 1" and "+1".
        const QStringRef text = r.attributes().value(QLatin1String("version"));
        // An empty text would pass the loop below, so it is ruled out first.
        bool ok = !text.isEmpty();
        for (const QChar c : text)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // Digits alone are not enough: toInt clears ok again for a number too large for an int,
        // such as 99999999999.
        const int version = ok ? text.toInt(&ok) : 0;
        if (!ok)
            return fail(QStringLiteral("missing or bad version"));
        if (version < 1 || version > kVersion)
            return fail(QStringLiteral("unsupported version %1").arg(version));
        return true;
    }

    // Every attribute of the current element is one of names (or its ".x" form).
    bool allowed(std::initializer_list<const char*> names)
    {
        const QXmlStreamAttributes attrs = r.attributes();
        for (const QXmlStreamAttribute& a : attrs) {
            QStringRef n = a.name();
            // "label.x" is looked up as "label".
            if (n.endsWith(QLatin1String(".x")))
                n = n.left(n.size() - 2);
            bool known = false;
            for (const char* name : names) {
                if (n == QLatin1String(name)) {
                    known = true;
                    break;
                }
            }
            // An unknown name is an error, so a misspelt attribute is reported and does not
            // quietly leave the default in place.
            if (!known)
                return fail(QStringLiteral("unexpected attribute \"%1\" on <%2>").arg(a.name().toString(), r.name().toString()));
        }
        return true;
    }

    // Looks for the name itself or its ".x" form and takes the first it meets. When neither is
    // there, out becomes empty, which is an error if required is set.
    bool text(const char* name, QString& out, bool required)
    {
        const QXmlStreamAttributes attrs = r.attributes();
        const QLatin1String plain(name);
        for (const QXmlStreamAttribute& a : attrs) {
            const QStringRef n = a.name();
            // A plain value is taken as it stands, backslashes included, since Writer::attr does
            // not double them in this form.
            if (n == plain) {
                out = a.value().toString();
                return filled(plain, out, required);
            }
            // The length test makes the match exact: for "icon" it takes "icon.x" and nothing
            // longer.
            if (n.size() == plain.size() + 2 && n.startsWith(plain) && n.endsWith(QLatin1String(".x"))) {
                if (!unescape(a.value(), out))
                    return fail(QStringLiteral("bad escape in \"%1\"").arg(n.toString()));
                return filled(plain, out, required);
            }
        }
        out.clear();
        return filled(plain, out, required);
    }

    // A required attribute names an object (a class, an action, a toolbar,
    // a pane, a script): an empty name is none, and a file that holds one
    // would load only in part.
    bool filled(QLatin1String name, const QString& value, bool required)
    {
        if (required && value.isEmpty())
            return fail(QStringLiteral("<%1> needs \"%2\"").arg(r.name().toString(), name));
        return true;
    }

    bool shortcut(QString& out)
    {
        if (!text("shortcut", out, false))
            return false;
        // The check on text that matches the one storedShortcut makes before writing. fail returns
        // false, so the expression sets the message and gives the result at once.
        return VyAction::isStorableShortcutText(out) || fail(QStringLiteral("unknown key in shortcut \"%1\"").arg(out));
    }

    // A missing flag leaves out as the caller set it, so the defaults lie with the records: off
    // for showText, on for barEnabled. The words true and false are taken beside the 1 and 0 that
    // Writer writes.
    bool flag(const char* name, bool& out)
    {
        const QStringRef v = r.attributes().value(QLatin1String(name));
        if (v.isNull())
            return true;
        if (v == QLatin1String("1") || v == QLatin1String("true"))
            out = true;
        else if (v == QLatin1String("0") || v == QLatin1String("false"))
            out = false;
        else
            return fail(QStringLiteral("\"%1\" is not a flag").arg(QLatin1String(name)));
        return true;
    }

    bool number(const char* name, int& out)
    {
        const QStringRef v = r.attributes().value(QLatin1String(name));
        if (v.isNull())
            return true;
        bool ok = false;
        // A text that is no int gives 0 here, but the parse then fails and the value is not used.
        out = v.toInt(&ok);
        return ok || fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(name)));
    }

    bool body(Section s, FileData& out)
    {
        // Set even when the section has no children; parse also uses the bit to notice a repeated
        // section.
        out.sections |= s;
        switch (s) {
        case SecActions:
            return actions(out.actions);
        case SecCustom:
            return customs(out.customs);
        case SecMenus:
            return menus(out.menus);
        case SecToolBars:
            return toolBars(out.toolBars);
        case SecActivities:
            return activities(out);
        }
        return false;
    }

    bool actions(QVector<ActionRec>& out)
    {
        while (child()) {
            if (r.name() != QLatin1String("Action"))
                return unexpected();
            ActionRec a;
            // The chain stops at the first failure. leaf comes last because it moves the reader
            // past the attributes.
            if (!allowed({"class", "shortcut", "icon", "showText"}) || !text("class", a.className, true)
                || !shortcut(a.shortcut) || !text("icon", a.icon, false) || !flag("showText", a.showText)
                || !leaf())
                return false;
            out.append(a);
        }
        return m_error.isEmpty();
    }

    bool customs(QVector<CustomRec>& out)
    {
        while (child()) {
            if (r.name() != QLatin1String("CustomAction"))
                return unexpected();
            CustomRec c;
            if (!allowed({"name", "text", "description", "shortcut", "icon", "showText", "scriptFile"})
                || !text("name", c.name, true) || !text("text", c.text, false)
                || !text("description", c.description, false) || !shortcut(c.shortcut)
                || !text("icon", c.icon, false) || !flag("showText", c.showText) || !flag("scriptFile", c.isFile))
                return false;
            // Allows one Script for each custom action. With none at all the script stays empty.
            bool script = false;
            while (child()) {
                if (r.name() != QLatin1String("Script") || script)
                    return unexpected();
                script = true;
                bool escaped = false;
                if (!allowed({"x"}) || !flag("x", escaped))
                    return false;
                // Moves on to Script's end tag, where child() needs the reader to be. An element
                // inside the script is an error.
                const QString body = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (r.hasError())
                    return fail(QString());
                if (escaped) {
                    // The reference points into body, which therefore has to live on while the
                    // text is decoded into another string.
                    if (!unescape(QStringRef(&body), c.script))
                        return fail(QStringLiteral("bad escape in the script"));
                } else {
                    c.script = body;
                }
            }
            // The loop ends at the custom action's end tag or on an error, and just m_error tells
            // which.
            if (!m_error.isEmpty())
                return false;
            out.append(c);
        }
        return m_error.isEmpty();
    }

    bool menus(QVector<MenuRec>& out)
    {
        while (child()) {
            MenuRec m;
            const QStringRef name = r.name();
            bool ok;
            if (name == QLatin1String("MainMenu")) {
                m.owner = MainMenuOwner;
                // A label is allowed on the main menu but not read.
                ok = allowed({"label"});
            } else if (name == QLatin1String("PaneMenu")) {
                m.owner = PaneMenuOwner;
                ok = allowed({"pane"}) && text("pane", m.key, true);
            } else if (name == QLatin1String("PersistentMenu")) {
                m.owner = PersistentMenuOwner;
                // The label is allowed here as well and not read; the menu is found by its name.
                ok = allowed({"name", "label"}) && text("name", m.key, true);
            } else if (name == QLatin1String("ToolMenu")) {
                m.owner = ToolMenuOwner;
                ok = allowed({"tool"}) && text("tool", m.key, true);
            } else {
                return unexpected();
            }
            // Depth 0 is the menu's own level, counted as in Writer::menuEntries.
            if (!ok || !entries(m.entries, 0))
                return false;
            out.append(m);
        }
        return m_error.isEmpty();
    }

    bool entries(QVector<MenuEntry>& out, int depth)
    {
        // Limits the recursion, so a file cannot nest menus until the stack runs out. kMaxDepth
        // itself is still allowed.
        if (depth > VyActionMenu::kMaxDepth)
            return fail(QStringLiteral("menus nested too deep"));
        while (child()) {
            MenuEntry e;
            const QStringRef name = r.name();
            if (name == QLatin1String("Menu")) {
                e.type = VyActionMenuItem::SubMenu;
                if (!allowed({"label", "type", "default"}) || !text("label", e.label, false) || !number("type", e.menuType)
                    || !flag("default", e.isDefault))
                    return false;
                // fillMenu passes the number straight to VyActionMenu, so it is held to the known
                // types here. A missing type leaves the 0 it started with.
                if (e.menuType < VyActionMenu::Normal || e.menuType > VyActionMenu::WindowList)
                    return fail(QStringLiteral("unknown menu type %1").arg(e.menuType));
                if (!entries(e.children, depth + 1))
                    return false;
                // Added after its children, as the vector takes a copy of the entry. entries has
                // already read up to the end tag, so leaf is not called for a submenu.
                out.append(e);
                continue;
            }
            bool ok;
            if (name == QLatin1String("Separator")) {
                e.type = VyActionMenuItem::Separator;
                ok = allowed({"default"});
            } else if (name == QLatin1String("Action")) {
                e.type = VyActionMenuItem::Action;
                ok = allowed({"class", "default"}) && text("class", e.name, true);
            } else if (name == QLatin1String("CustomAction")) {
                e.type = VyActionMenuItem::CustomAction;
                ok = allowed({"name", "default"}) && text("name", e.name, true);
            } else {
                return unexpected();
            }
            if (!ok || !flag("default", e.isDefault) || !leaf())
                return false;
            out.append(e);
        }
        return m_error.isEmpty();
    }

    bool toolBars(QVector<ToolBarRec>& out)
    {
        // The position in kinds is the item's type and has to match the list in Writer::toolBars.
        // At the same position keys has the attribute that the item requires, or null if it takes
        // none.
        static const char* const kinds[] = {"Separator", "Action", "CustomAction", "CustomWidget", "ViewportSpacer",
                                            "ViewportCenterSpacer"};
        static const char* const keys[] = {nullptr, "class", "name", "script", nullptr, nullptr};
        while (child()) {
            ToolBarRec bar;
            if (r.name() != QLatin1String("ToolBar"))
                return unexpected();
            if (!allowed({"name"}) || !text("name", bar.name, true))
                return false;
            while (child()) {
                int type = -1;
                // The element CustomAction gives type 2, whose key is "name".
                for (int k = 0; k < 6; ++k) {
                    if (r.name() == QLatin1String(kinds[k])) {
                        type = k;
                        break;
                    }
                }
                if (type < 0)
                    return unexpected();
                QString value;
                if (keys[type]) {
                    if (!allowed({keys[type]}) || !text(keys[type], value, true))
                        return false;
                } else if (!allowed({})) {
                    return false;
                }
                if (!leaf())
                    return false;
                bar.items.append(qMakePair(type, value));
            }
            if (!m_error.isEmpty())
                return false;
            out.append(bar);
        }
        return m_error.isEmpty();
    }

    bool activities(FileData& out)
    {
        // Unlike the other sections this one has values besides its list, which is why it gets the
        // whole FileData.
        if (!allowed({"barEnabled", "current", "workflowAssistance"}) || !flag("barEnabled", out.barEnabled)
            || !number("current", out.current) || !flag("workflowAssistance", out.workflow))
            return false;
        while (child()) {
            if (r.name() != QLatin1String("Activity"))
                return unexpected();
            ActivityRec a;
            if (!allowed({"label", "description"}) || !text("label", a.label, false)
                || !text("description", a.description, false))
                return false;
            while (child()) {
                // Kept in a variable because leaf moves the reader on before the map is chosen.
                const bool bar = r.name() == QLatin1String("ToolBar");
                if (!bar && r.name() != QLatin1String("Pane"))
                    return unexpected();
                QString name;
                // A toolbar or pane listed without its flag counts as on.
                bool on = true;
                if (!allowed({"name", bar ? "enabled" : "visible"}) || !text("name", name, true)
                    || !flag(bar ? "enabled" : "visible", on) || !leaf())
                    return false;
                (bar ? a.toolBars : a.panes).insert(name, on);
            }
            if (!m_error.isEmpty())
                return false;
            out.activities.append(a);
        }
        if (!m_error.isEmpty())
            return false;
        // Can be checked just here, where the number of activities is known: with two of them -1,
        // 0 and 1 pass.
        if (out.current < -1 || out.current >= out.activities.size())
            return fail(QStringLiteral("current activity %1 out of range").arg(out.current));
        return true;
    }

    QXmlStreamReader r;
    // Empty as long as nothing has failed. The loops over child() rely on it to tell an end tag
    // from an error.
    QString m_error;
};

// ---------------------------------------------------------------------------
// Applying what was read.

void fillMenu(VyActionMenu* menu, const QVector<MenuEntry>& entries)
{
    // The entries go in by file order, each with -1 as its position. Parser::entries has limited
    // the depth, which also limits the recursion here.
    for (const MenuEntry& e : entries) {
        VyActionMenuItem* item = nullptr;
        switch (e.type) {
        case VyActionMenuItem::SubMenu: {
            auto* sub = new VyActionMenu(e.menuType);
            // The submenu is filled before it is inserted, so insertMenu gets it with everything
            // below it.
            fillMenu(sub, e.children);
            item = menu->insertMenu(e.label, sub, -1);
            if (!item)
                continue;   // refused with a warning; the reader keeps to the same limit
            break;
        }
        case VyActionMenuItem::Separator:
            item = menu->insertSeparator(-1);
            break;
        case VyActionMenuItem::Action:
            item = menu->insertAction(e.name, -1);
            break;
        default:
            item = menu->insertCustomAction(e.name, -1);
            break;
        }
        item->setDefault(e.isDefault);
    }
}

// Null when the host lacks the pane, persistent menu or tool, or the manager that would hold it.
// apply then counts the menu as skipped.
VyActionMenu* menuOf(const MenuRec& m, VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    switch (m.owner) {
    case MainMenuOwner:
        return mgr->getMenu();
    case PaneMenuOwner: {
        VyPane* pane = paneMgr ? paneMgr->findPane(m.key) : nullptr;
        return pane ? pane->getOptionsMenu() : nullptr;
    }
    case PersistentMenuOwner: {
        VyPersistentMenu* pm = mgr->findPersistentMenu(m.key);
        return pm ? pm->getActionMenu() : nullptr;
    }
    case ToolMenuOwner: {
        VyViewTool* tool = mgr->getViewportMgr() ? mgr->getViewportMgr()->findTool(m.key) : nullptr;
        return tool ? tool->getOptionsMenu() : nullptr;
    }
    }
    return nullptr;
}

// What a file names that this host does not have, told in one warning per
// file: a file saved by a host with other plug-ins can name thousands.
struct Skipped
{
    QStringList actions;
    QStringList menus;

    // Names up to five and counts the rest: seven menus a to g give 7 unknown menus: "a", "b",
    // "c", "d", "e" and 2 more.
    static QString describe(const QStringList& names, const char* one, const char* many)
    {
        const int shown = 5;
        QStringList quoted;
        for (const QString& name : names.mid(0, shown))
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        // The kind and the names are filled in by one call, so a name that contains "%2" or "%3"
        // is not filled in again.
        QString text = QStringLiteral("%1 %2: %3").arg(names.size()).arg(QLatin1String(names.size() == 1 ? one : many),
                                                               quoted.join(QStringLiteral(", ")));
        if (names.size() > shown)
            text += QStringLiteral(" and %1 more").arg(names.size() - shown);
        return text;
    }

    // Stays silent when the host had everything the file named.
    void warn(const QString& source) const
    {
        QStringList parts;
        if (!actions.isEmpty())
            parts << describe(actions, "unknown action class", "unknown action classes");
        if (!menus.isEmpty())
            parts << describe(menus, "unknown menu", "unknown menus");
        if (!parts.isEmpty())
            qWarning("%s: skipped %s", qUtf8Printable(source), qUtf8Printable(parts.join(QStringLiteral("; "))));
    }
};

// Takes the result of a successful parse, since nothing is undone here. mgr must not be null.
// Without paneMgr the toolbars and activities of the file are passed over.
void apply(const FileData& data, const QString& source, VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    // Comes first, so that what the file holds goes on top of the defaults.
    if (data.baseDefault)
        mgr->buildDefaultInterface();

    Skipped skipped;
    for (const ActionRec& a : data.actions) {
        // Actions are changed in place. One that the file does not name keeps its shortcut, icon
        // and text setting.
        VyAction* action = mgr->findAction(a.className);
        if (!action) {
            skipped.actions << a.className;
            continue;
        }
        action->setShortcut(QKeySequence::fromString(a.shortcut, QKeySequence::PortableText));
        action->setIcon(a.icon);
        action->setShowTextWithIcon(a.showText);
    }

    // Goes by the section bit and not by the number of records: an empty section removes all
    // custom actions, while a file without the section, such as a saved layout, leaves them alone.
    if (data.sections & SecCustom) {
        mgr->removeAllCustomActions();
        for (const CustomRec& c : data.customs) {
            // The index for this name; the setters below all go by it.
            const int i = mgr->getCustomAction(c.name);
            mgr->setCustomActionText(i, c.text);
            mgr->setCustomActionDescription(i, c.description);
            mgr->setCustomActionAccel(i, QKeySequence::fromString(c.shortcut, QKeySequence::PortableText));
            mgr->setCustomActionIcon(i, c.icon);
            mgr->setCustomActionShowTextWithIcon(i, c.showText);
            mgr->setCustomActionScript(i, c.script, c.isFile);
        }
    }

    for (const MenuRec& m : data.menus) {
        VyActionMenu* menu = menuOf(m, mgr, paneMgr);
        if (!menu) {
            skipped.menus << m.key;
            continue;
        }
        // Done once the menu has been found, so that the file's entries replace the old ones and
        // are not added to them.
        menu->clear();
        fillMenu(menu, m.entries);
    }
    // Told here, once actions and menus are both through; the steps below collect no names.
    skipped.warn(source);

    if ((data.sections & SecToolBars) && paneMgr) {
        // The old toolbars go first, so those that the file does not list are gone afterwards.
        paneMgr->removeAllToolBars();
        for (const ToolBarRec& rec : data.toolBars) {
            VyToolBar* bar = paneMgr->createToolBar(rec.name);
            if (!bar)
                continue;   // a nameless toolbar (the manager warns)
            bar->clear();
            for (const auto& item : rec.items) {
                // Parser::toolBars gives types from 0 to 5, so default stands for the one that has
                // no case.
                switch (item.first) {
                case VyToolBarItem::Separator: bar->insertSeparator(-1); break;
                case VyToolBarItem::Action: bar->insertAction(item.second, -1); break;
                case VyToolBarItem::CustomAction: bar->insertCustomAction(item.second, -1); break;
                case VyToolBarItem::CustomWidget: bar->insertCustomWidget(item.second, -1); break;
                case VyToolBarItem::ViewportAlignmentSpacer: bar->insertViewportAlignmentSpacer(Qt::AlignLeft, -1); break;
                default: bar->insertViewportCenterAlignSpacer(-1); break;
                }
            }
        }
    }

    if ((data.sections & SecActivities) && paneMgr) {
        paneMgr->removeAllActivityLayouts();
        for (const ActivityRec& a : data.activities) {
            // The layout gets its states before the manager does anything with it.
            auto* layout = new VyActivityLayout(a.label, a.description);
            for (auto it = a.toolBars.cbegin(); it != a.toolBars.cend(); ++it)
                layout->setToolbarEnabled(it.key(), it.value());
            for (auto it = a.panes.cbegin(); it != a.panes.cend(); ++it)
                layout->memorizePaneVisible(it.key(), it.value());
            paneMgr->addActivityLayout(layout);
        }
        // Follows the loop because the number is an index into the layouts just added; the parser
        // has checked its range.
        paneMgr->setCurrentActivityLayout(data.current);
        paneMgr->enableActivityBar(data.barEnabled);
        paneMgr->setUseWorkflowAssistance(data.workflow);
    }
}

// The same names that Parser::parse compares with, so both have to change together. The return at
// the end serves a value outside the enumeration.
const char* rootName(VyInterfaceFile::Kind kind)
{
    switch (kind) {
    case VyInterfaceFile::Actions: return "VyActions";
    case VyInterfaceFile::CustomActions: return "VyCustomActions";
    case VyInterfaceFile::Menus: return "VyMenus";
    case VyInterfaceFile::ToolBars: return "VyToolBars";
    case VyInterfaceFile::Layout: return "VyLayout";
    }
    return "VyLayout";
}

// A layout does not hold the custom actions themselves; its menus and toolbars refer to them by
// name. Loading one therefore leaves the host's custom actions in place.
void writeKind(Writer& w, VyInterfaceFile::Kind kind, VyActionMgr* mgr, VyPaneMgr* paneMgr, const QString& layoutName)
{
    w.begin(QLatin1String(rootName(kind)));
    switch (kind) {
    case VyInterfaceFile::Actions:
        w.actions(mgr);
        break;
    case VyInterfaceFile::CustomActions:
        w.customActions(mgr);
        break;
    case VyInterfaceFile::Menus:
        w.menus(mgr, paneMgr);
        break;
    case VyInterfaceFile::ToolBars:
        w.toolBars(paneMgr);
        break;
    case VyInterfaceFile::Layout:
        // Has to be written before the first section, while the root's start tag is still open.
        w.attr(QLatin1String("name"), layoutName);
        w.inSection(QLatin1String("Actions"), [&] { w.actions(mgr); });
        w.inSection(QLatin1String("Menus"), [&] { w.menus(mgr, paneMgr); });
        // Without a pane manager the two sections are left out and not written empty, since an
        // empty ToolBars section would remove all toolbars on loading.
        if (paneMgr) {
            w.inSection(QLatin1String("ToolBars"), [&] { w.toolBars(paneMgr); });
            w.inSection(QLatin1String("Activities"), [&] { w.activities(paneMgr); });
        }
        break;
    }
    w.end();
}

// Makes one line such as cannot save "a.xml": write error. The result is false, so callers can
// return it directly.
bool failWith(const QString& source, const QString& what, const QString& reason)
{
    g_lastError = QStringLiteral("%1 \"%2\": %3").arg(what, source, reason);
    // Passed through "%s", so a percent sign in a path is not read as a format.
    qWarning("%s", qUtf8Printable(g_lastError));
    return false;
}

} // namespace

// The file's bytes, made in memory: one write to the file then costs far
// less than the writer's many small ones. False when the writer failed.
static bool serialize(QByteArray* bytes, VyInterfaceFile::Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                      const QString& layoutName)
{
    Writer w(false);
    writeKind(w, kind, actionMgr, paneMgr, layoutName);
    *bytes = w.bytes();
    // An error means that a character was dropped, so the bytes do not show all that the managers
    // hold.
    return !w.raw().hasError();
}

// The same bytes that save would put in a file. Without an action manager the array is empty.
QByteArray VyInterfaceFile::write(Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr, const QString& layoutName)
{
    QByteArray bytes;
    if (actionMgr)
        serialize(&bytes, kind, actionMgr, paneMgr, layoutName);
    return bytes;
}

namespace {
// The number of ScratchWrites objects alive. A count lets them nest: when the inner one of two
// ends, 1 is left and the mode stays on.
int scratchWrites = 0;
} // namespace

// While such an object lives, save writes straight into the target file. The old content is then
// gone as soon as the file is opened, not when the save has succeeded.
VyInterfaceFile::ScratchWrites::ScratchWrites()
{
    ++scratchWrites;
}

VyInterfaceFile::ScratchWrites::~ScratchWrites()
{
    --scratchWrites;
}

bool VyInterfaceFile::save(const QString& path, Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                           const QString& layoutName)
{
    if (!actionMgr)
        return failWith(path, QStringLiteral("cannot save"), QStringLiteral("no action manager"));
    // The bytes are made before a file is opened, so a failure here leaves the old file as it was.
    QByteArray bytes;
    if (!serialize(&bytes, kind, actionMgr, paneMgr, layoutName))
        return failWith(path, QStringLiteral("cannot save"), QStringLiteral("write error"));
    // Neither object opens a file yet, and just one of them is used. QSaveFile writes to a
    // temporary file and puts it in place at commit(), so a save that fails keeps the old file.
    QSaveFile atomic(path);
    QFile direct(path);
    const bool scratch = scratchWrites > 0;
    // The cast gives both branches the common base class, so the code below works with either.
    QFileDevice& file = scratch ? static_cast<QFileDevice&>(direct) : atomic;
    if (!file.open(QIODevice::WriteOnly))
        return failWith(path, QStringLiteral("cannot save"), file.errorString());
    // The last buffered bytes are written by flush(). QSaveFile's commit()
    // flushes too but misses a failure there: on a full disk it would put a
    // short file in place of the old one and report success.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();   // before cancelWriting() replaces it
        // The temporary file is thrown away and the target stays untouched.
        if (!scratch)
            atomic.cancelWriting();
        return failWith(path, QStringLiteral("cannot save"), reason);
    }
    // close() comes before error() is read, because closing can fail too; the comma fixes that
    // order.
    const bool written = scratch ? (direct.close(), direct.error() == QFileDevice::NoError) : atomic.commit();
    if (!written)
        return failWith(path, QStringLiteral("cannot save"), file.errorString());
    return true;
}

// Reads all of an open device, then applies what it holds when it is valid.
static bool loadFrom(QIODevice* device, const QString& sourceName, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    // Local to the call, so what a failed parse has filled in is lost with it.
    FileData data;
    Parser parser(device);
    // The default interface itself cannot be based on the default interface.
    const bool parsed = parser.parse(data, sourceName != QLatin1String(kDefaultSource));
    // Looked at before the parser's result. To the parser a failed read looks like a text that
    // ends early, while the device knows the real reason. A QBuffer is not a QFileDevice, so for
    // loadData the cast gives null.
    auto* file = qobject_cast<QFileDevice*>(device);
    if (file && file->error() != QFileDevice::NoError)
        return failWith(sourceName, QStringLiteral("cannot load"), file->errorString());
    if (!parsed)
        return failWith(sourceName, QStringLiteral("cannot load"), parser.error());
    apply(data, sourceName, actionMgr, paneMgr);
    return true;
}

bool VyInterfaceFile::load(const QString& path, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(path, QStringLiteral("cannot load"), file.errorString());
    if (!actionMgr)
        return failWith(path, QStringLiteral("cannot load"), QStringLiteral("no action manager"));
    return loadFrom(&file, path, actionMgr, paneMgr);
}

bool VyInterfaceFile::loadData(const QByteArray& xml, const QString& sourceName, VyActionMgr* actionMgr,
                               VyPaneMgr* paneMgr)
{
    if (!actionMgr)
        return failWith(sourceName, QStringLiteral("cannot load"), QStringLiteral("no action manager"));
    QBuffer buffer;
    // Has to come before open(), as QBuffer does not take new data while it is open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return loadFrom(&buffer, sourceName, actionMgr, paneMgr);
}

// The source name makes loadFrom refuse a base, so apply does not call buildDefaultInterface for
// this data.
bool VyInterfaceFile::loadDefault(const QByteArray& xml, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    return loadData(xml, QLatin1String(kDefaultSource), actionMgr, paneMgr);
}

QString VyInterfaceFile::lastError() { return g_lastError; }

// The leading :: picks the function above; the plain name would find this member again and call it
// without end.
QString VyInterfaceFile::rootName(Kind kind) { return QLatin1String(::rootName(kind)); }

// To be called after a save or load has returned false, while its message is still the latest.
void VyInterfaceFile::notifyUser()
{
    VyApp::warnUser(nullptr, QObject::tr("Interface File"), g_lastError);
}

// Gives a view of the running host, not a file to load: Parser does not know the VyDump root. Null
// managers leave out their parts.
QString VyInterfaceFile::dump(VyActionMgr* actionMgr, VyPaneMgr* paneMgr, VyViewportMgr* viewportMgr,
                              bool includeViewport)
{
    Writer w(true);
    w.begin(QLatin1String("VyDump"));
    if (actionMgr) {
        w.inSection(QLatin1String("Actions"), [&] { w.actions(actionMgr); });
        w.inSection(QLatin1String("CustomActions"), [&] { w.customActions(actionMgr); });
        w.inSection(QLatin1String("Menus"), [&] { w.menus(actionMgr, paneMgr); });
    }
    if (paneMgr) {
        w.section(QLatin1String("Panes"));
        for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
            VyPane* pane = paneMgr->getPane(i);
            w.raw().writeStartElement(QLatin1String("Pane"));
            w.attr(QLatin1String("name"), pane->getName());
            w.attr(QLatin1String("label"), pane->getLabel());
            // The run-time class of the pane, taken from its meta object.
            w.attr(QLatin1String("class"), QLatin1String(pane->metaObject()->className()));
            w.flag(QLatin1String("options"), pane->getOptionsMenu() != nullptr);
            w.raw().writeEndElement();
        }
        w.endSection();
        w.inSection(QLatin1String("ToolBars"), [&] { w.toolBars(paneMgr); });
        w.inSection(QLatin1String("Activities"), [&] { w.activities(paneMgr); });
    }
    if (viewportMgr && includeViewport) {
        w.section(QLatin1String("Viewport"));
        // Attributes of Viewport, so they precede the first child element.
        w.flag(QLatin1String("invertWheel"), viewportMgr->getInvertMouseWheel());
        w.number(QLatin1String("activeTool"), viewportMgr->getActiveToolIndex());
        // Operations count from 1, so the last number is the count itself.
        for (int op = 1; op <= VyViewportMgr::NumViewOperations; ++op) {
            w.raw().writeStartElement(QLatin1String("Accelerator"));
            w.attr(QLatin1String("operation"), VyViewportMgr::viewOperationName(op));
            w.number(QLatin1String("value"), viewportMgr->getMouseBtnAccelerator(op));
            w.raw().writeEndElement();
        }
        for (int op = 1; op <= VyViewportMgr::NumWheelOperations; ++op) {
            w.raw().writeStartElement(QLatin1String("Wheel"));
            w.number(QLatin1String("operation"), op);
            w.number(QLatin1String("value"), viewportMgr->getMouseWheelModifier(op));
            w.raw().writeEndElement();
        }
        for (int i = 0; i < viewportMgr->getNumTools(); ++i) {
            VyViewTool* tool = viewportMgr->getTool(i);
            w.raw().writeStartElement(QLatin1String("Tool"));
            w.attr(QLatin1String("name"), tool->getName());
            // Runs while the Tool element is open, which puts the modifiers inside it; the tool's
            // name is written before.
            for (int m = 0; m < tool->getNumMouseModifiers(); ++m) {
                VyMouseModifier* mod = tool->getMouseModifier(m);
                w.raw().writeStartElement(QLatin1String("Modifier"));
                w.number(QLatin1String("type"), mod->getType());
                w.attr(QLatin1String("label"), mod->getLabel());
                w.number(QLatin1String("key"), mod->getModifierKey());
                w.raw().writeEndElement();
            }
            w.raw().writeEndElement();
        }
        w.endSection();
    }
    w.end();
    return QString::fromUtf8(w.bytes());
}
