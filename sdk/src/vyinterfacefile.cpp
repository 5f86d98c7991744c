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
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const int kVersion = 1;
const int kMaxMenuDepth = 64;
const char kDefaultSource[] = "<default interface>";

QString g_lastError;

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
// Text encoding (see the header).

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

bool isSafe(const QString& value, bool text)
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

QString escape(const QString& value, bool text)
{
    QString out;
    out.reserve(value.size() + 8);
    const QChar* s = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        if (s[i] == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (isSafeUnit(s, i, n, text))
            out += s[i];
        else
            out += QStringLiteral("\\u%1").arg(s[i].unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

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
        if (i + 1 < n && value.at(i + 1) == QLatin1Char('\\')) {
            out += c;
            ++i;
            continue;
        }
        // "\uXXXX": exactly four hex digits follow the "u" (no sign, space
        // or "0x", which a number parser would let through).
        if (i + 5 >= n || value.at(i + 1) != QLatin1Char('u'))
            return false;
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

// A shortcut text whose every key is one QKeySequence knows. An unknown key
// ("Ctr,+D") would load as an unknown key, save as ", " and load again as no
// shortcut.
bool isKnownShortcut(const QString& text)
{
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::PortableText);
    for (int i = 0; i < seq.count(); ++i) {
        if ((seq[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Writing.

class Writer
{
public:
    Writer(QIODevice* device, bool full) : m_full(full), w(device)
    {
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(1);
    }

    void begin(const QString& root)
    {
        w.writeStartDocument();
        w.writeStartElement(root);
        w.writeAttribute(QStringLiteral("version"), QString::number(kVersion));
    }
    void end()
    {
        w.writeEndElement();
        w.writeEndDocument();
    }

    void attr(const QString& name, const QString& value)
    {
        if (isSafe(value, false))
            w.writeAttribute(name, value);
        else
            w.writeAttribute(name + QLatin1String(".x"), escape(value, false));
    }
    void flag(const QString& name, bool value) { w.writeAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0")); }
    void number(const QString& name, int value) { w.writeAttribute(name, QString::number(value)); }

    void actions(VyActionMgr* mgr)
    {
        const int n = mgr->getNumActions();
        for (int i = 0; i < n; ++i) {
            VyAction* a = mgr->getAction(i);
            w.writeStartElement(QStringLiteral("Action"));
            attr(QStringLiteral("class"), QString::fromLatin1(a->metaObject()->className()));
            attr(QStringLiteral("shortcut"), a->shortcut().toString(QKeySequence::PortableText));
            attr(QStringLiteral("icon"), a->getIconFile());
            flag(QStringLiteral("showText"), a->getShowTextWithIcon());
            if (m_full) {
                attr(QStringLiteral("text"), a->text());
                attr(QStringLiteral("description"), a->getDescription());
                attr(QStringLiteral("group"), a->getGroupName());
                flag(QStringLiteral("checkable"), a->isCheckable());
            }
            w.writeEndElement();
        }
    }

    void customActions(VyActionMgr* mgr)
    {
        const int n = mgr->getNumCustomActions();
        for (int i = 0; i < n; ++i) {
            w.writeStartElement(QStringLiteral("CustomAction"));
            attr(QStringLiteral("name"), mgr->getCustomActionName(i));
            attr(QStringLiteral("text"), mgr->getCustomActionText(i));
            attr(QStringLiteral("description"), mgr->getCustomActionDescription(i));
            attr(QStringLiteral("shortcut"), mgr->getCustomActionShortcut(i));
            attr(QStringLiteral("icon"), mgr->getCustomActionIcon(i));
            flag(QStringLiteral("showText"), mgr->getCustomActionShowTextWithIcon(i));
            QString script;
            bool isFile = false;
            mgr->getCustomActionScript(i, script, isFile);
            flag(QStringLiteral("scriptFile"), isFile);
            w.writeStartElement(QStringLiteral("Script"));
            if (isSafe(script, true)) {
                w.writeCharacters(script);
            } else {
                w.writeAttribute(QStringLiteral("x"), QStringLiteral("1"));
                w.writeCharacters(escape(script, true));
            }
            w.writeEndElement();
            w.writeEndElement();
        }
    }

    void menuEntries(const VyActionMenu* menu)
    {
        QListIterator<VyActionMenuItem*> it = menu->itemListIterator();
        while (it.hasNext()) {
            const VyActionMenuItem* item = it.next();
            switch (item->type()) {
            case VyActionMenuItem::SubMenu:
                w.writeStartElement(QStringLiteral("Menu"));
                attr(QStringLiteral("label"), item->getLabel());
                number(QStringLiteral("type"), item->getSubMenu() ? item->getSubMenu()->menuType() : 0);
                flag(QStringLiteral("default"), item->getDefault());
                if (item->getSubMenu())
                    menuEntries(item->getSubMenu());
                w.writeEndElement();
                continue;
            case VyActionMenuItem::Separator:
                w.writeStartElement(QStringLiteral("Separator"));
                break;
            case VyActionMenuItem::Action:
                w.writeStartElement(QStringLiteral("Action"));
                attr(QStringLiteral("class"), item->getAction());
                break;
            default:
                w.writeStartElement(QStringLiteral("CustomAction"));
                attr(QStringLiteral("name"), item->getAction());
                break;
            }
            flag(QStringLiteral("default"), item->getDefault());
            w.writeEndElement();
        }
    }

    void menuOwner(const QString& element, const QString& keyAttr, const QString& key, const VyActionMenu* menu,
                   const QString& label = QString())
    {
        w.writeStartElement(element);
        if (!keyAttr.isEmpty())
            attr(keyAttr, key);
        if (m_full && !label.isNull())
            attr(QStringLiteral("label"), label);
        menuEntries(menu);
        w.writeEndElement();
    }

    void menus(VyActionMgr* mgr, VyPaneMgr* paneMgr)
    {
        if (mgr->getMenu())
            menuOwner(QStringLiteral("MainMenu"), QString(), QString(), mgr->getMenu());
        if (paneMgr) {
            for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
                VyPane* pane = paneMgr->getPane(i);
                if (pane->getOptionsMenu())
                    menuOwner(QStringLiteral("PaneMenu"), QStringLiteral("pane"), pane->getName(), pane->getOptionsMenu());
            }
        }
        for (int i = 0; i < mgr->getNumPersistentMenus(); ++i) {
            VyPersistentMenu* pm = mgr->getPersistentMenu(i);
            menuOwner(QStringLiteral("PersistentMenu"), QStringLiteral("name"), pm->getName(), pm->getActionMenu(),
                      pm->getLabel());
        }
        if (VyViewportMgr* vp = mgr->getViewportMgr()) {
            for (int i = 0; i < vp->getNumTools(); ++i) {
                VyViewTool* tool = vp->getTool(i);
                if (tool->getOptionsMenu())
                    menuOwner(QStringLiteral("ToolMenu"), QStringLiteral("tool"), tool->getName(), tool->getOptionsMenu());
            }
        }
    }

    void toolBars(VyPaneMgr* paneMgr)
    {
        if (!paneMgr)
            return;
        static const char* const kinds[] = {"Separator", "Action", "CustomAction", "CustomWidget", "ViewportSpacer",
                                            "ViewportCenterSpacer"};
        for (int i = 0; i < paneMgr->getNumToolBars(); ++i) {
            VyToolBar* bar = paneMgr->getToolBar(i);
            w.writeStartElement(QStringLiteral("ToolBar"));
            attr(QStringLiteral("name"), bar->getName());
            QListIterator<VyToolBarItem*> it = bar->itemListIterator();
            while (it.hasNext()) {
                const VyToolBarItem* item = it.next();
                const int type = item->type();
                if (type < 0 || type > 5)
                    continue;
                w.writeStartElement(QLatin1String(kinds[type]));
                if (type == VyToolBarItem::Action)
                    attr(QStringLiteral("class"), item->getAction());
                else if (type == VyToolBarItem::CustomAction)
                    attr(QStringLiteral("name"), item->getAction());
                else if (type == VyToolBarItem::CustomWidget)
                    attr(QStringLiteral("script"), item->getUIScript());
                w.writeEndElement();
            }
            w.writeEndElement();
        }
    }

    void activities(VyPaneMgr* paneMgr)
    {
        if (!paneMgr)
            return;
        flag(QStringLiteral("barEnabled"), paneMgr->isActivityBarEnabled());
        number(QStringLiteral("current"), paneMgr->getCurrentActivityLayout());
        flag(QStringLiteral("workflowAssistance"), paneMgr->getUseWorkflowAssistance());
        for (int i = 0; i < paneMgr->getNumActivityLayouts(); ++i) {
            VyActivityLayout* layout = paneMgr->getActivityLayout(i);
            w.writeStartElement(QStringLiteral("Activity"));
            attr(QStringLiteral("label"), layout->label());
            attr(QStringLiteral("description"), layout->description());
            const QMap<QString, bool> bars = layout->toolBarStates();
            for (auto it = bars.cbegin(); it != bars.cend(); ++it) {
                w.writeStartElement(QStringLiteral("ToolBar"));
                attr(QStringLiteral("name"), it.key());
                flag(QStringLiteral("enabled"), it.value());
                w.writeEndElement();
            }
            const QMap<QString, bool> panes = layout->memorizedPanes();
            for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
                w.writeStartElement(QStringLiteral("Pane"));
                attr(QStringLiteral("name"), it.key());
                flag(QStringLiteral("visible"), it.value());
                w.writeEndElement();
            }
            w.writeEndElement();
        }
    }

    void section(const QString& name)
    {
        w.writeStartElement(name);
    }
    void endSection() { w.writeEndElement(); }
    // One element named name around what body writes.
    template <class Body>
    void inSection(const QString& name, Body body)
    {
        section(name);
        body();
        endSection();
    }

    QXmlStreamWriter& raw() { return w; }

private:
    bool m_full;
    QXmlStreamWriter w;
};

// ---------------------------------------------------------------------------
// Reading.

class Parser
{
public:
    explicit Parser(const QByteArray& data) : r(data) {}

    bool parse(FileData& out, bool allowBase)
    {
        if (!nextStart())
            return fail(QStringLiteral("no root element"));
        const QStringRef root = r.name();
        if (!checkVersion())
            return false;
        if (root != QLatin1String("VyLayout") && !allowed({"version"}))
            return false;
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
        if (!allowed({"version", "name", "base"}) || !text("base", base, false))
            return false;
        if (!base.isEmpty()) {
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
            if (out.sections & s)
                return fail(QStringLiteral("section <%1> given twice").arg(name.toString()));
            if ((s != SecActivities && !allowed({})) || !body(s, out))
                return false;
        }
        return m_error.isEmpty() && finish();
    }

    QString error() const { return m_error; }

private:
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
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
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
        if (child())
            return unexpected();
        return m_error.isEmpty();
    }

    bool finish()
    {
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !r.isWhitespace()))
                return fail(QStringLiteral("content after the root element"));
        }
        if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(QString());
        return m_error.isEmpty();
    }

    bool checkVersion()
    {
        // Digits only: a number parser would also take " 1" and "+1".
        const QStringRef text = r.attributes().value(QLatin1String("version"));
        bool ok = !text.isEmpty();
        for (const QChar c : text)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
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
            if (n.endsWith(QLatin1String(".x")))
                n = n.left(n.size() - 2);
            bool known = false;
            for (const char* name : names) {
                if (n == QLatin1String(name)) {
                    known = true;
                    break;
                }
            }
            if (!known)
                return fail(QStringLiteral("unexpected attribute \"%1\" on <%2>").arg(a.name().toString(), r.name().toString()));
        }
        return true;
    }

    bool text(const char* name, QString& out, bool required)
    {
        const QXmlStreamAttributes attrs = r.attributes();
        const QLatin1String plain(name);
        for (const QXmlStreamAttribute& a : attrs) {
            const QStringRef n = a.name();
            if (n == plain) {
                out = a.value().toString();
                return true;
            }
            if (n.size() == plain.size() + 2 && n.startsWith(plain) && n.endsWith(QLatin1String(".x"))) {
                if (!unescape(a.value(), out))
                    return fail(QStringLiteral("bad escape in \"%1\"").arg(n.toString()));
                return true;
            }
        }
        out.clear();
        if (required)
            return fail(QStringLiteral("<%1> needs \"%2\"").arg(r.name().toString(), plain));
        return true;
    }

    bool shortcut(QString& out)
    {
        if (!text("shortcut", out, false))
            return false;
        return isKnownShortcut(out) || fail(QStringLiteral("unknown key in shortcut \"%1\"").arg(out));
    }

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
        out = v.toInt(&ok);
        return ok || fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(name)));
    }

    bool body(Section s, FileData& out)
    {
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
            if (c.name.isEmpty())
                return fail(QStringLiteral("a custom action needs a name"));
            bool script = false;
            while (child()) {
                if (r.name() != QLatin1String("Script") || script)
                    return unexpected();
                script = true;
                bool escaped = false;
                if (!allowed({"x"}) || !flag("x", escaped))
                    return false;
                const QString body = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (r.hasError())
                    return fail(QString());
                if (escaped) {
                    if (!unescape(QStringRef(&body), c.script))
                        return fail(QStringLiteral("bad escape in the script"));
                } else {
                    c.script = body;
                }
            }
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
                ok = allowed({"label"});
            } else if (name == QLatin1String("PaneMenu")) {
                m.owner = PaneMenuOwner;
                ok = allowed({"pane"}) && text("pane", m.key, true);
            } else if (name == QLatin1String("PersistentMenu")) {
                m.owner = PersistentMenuOwner;
                ok = allowed({"name", "label"}) && text("name", m.key, true);
            } else if (name == QLatin1String("ToolMenu")) {
                m.owner = ToolMenuOwner;
                ok = allowed({"tool"}) && text("tool", m.key, true);
            } else {
                return unexpected();
            }
            if (!ok || !entries(m.entries, 0))
                return false;
            out.append(m);
        }
        return m_error.isEmpty();
    }

    bool entries(QVector<MenuEntry>& out, int depth)
    {
        if (depth > kMaxMenuDepth)
            return fail(QStringLiteral("menus nested too deep"));
        while (child()) {
            MenuEntry e;
            const QStringRef name = r.name();
            if (name == QLatin1String("Menu")) {
                e.type = VyActionMenuItem::SubMenu;
                if (!allowed({"label", "type", "default"}) || !text("label", e.label, false) || !number("type", e.menuType)
                    || !flag("default", e.isDefault) || !entries(e.children, depth + 1))
                    return false;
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
                const bool bar = r.name() == QLatin1String("ToolBar");
                if (!bar && r.name() != QLatin1String("Pane"))
                    return unexpected();
                QString name;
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
        if (out.current < -1 || out.current >= out.activities.size())
            return fail(QStringLiteral("current activity %1 out of range").arg(out.current));
        return true;
    }

    QXmlStreamReader r;
    QString m_error;
};

// ---------------------------------------------------------------------------
// Applying what was read.

void fillMenu(VyActionMenu* menu, const QVector<MenuEntry>& entries)
{
    for (const MenuEntry& e : entries) {
        VyActionMenuItem* item = nullptr;
        switch (e.type) {
        case VyActionMenuItem::SubMenu: {
            auto* sub = new VyActionMenu(e.menuType);
            fillMenu(sub, e.children);
            item = menu->insertMenu(e.label, sub, -1);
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

void apply(const FileData& data, const QString& source, VyActionMgr* mgr, VyPaneMgr* paneMgr)
{
    if (data.baseDefault)
        mgr->buildDefaultInterface();

    for (const ActionRec& a : data.actions) {
        VyAction* action = mgr->findAction(a.className);
        if (!action) {
            qWarning("%s: unknown action class \"%s\" skipped", qUtf8Printable(source), qUtf8Printable(a.className));
            continue;
        }
        action->setShortcut(QKeySequence::fromString(a.shortcut, QKeySequence::PortableText));
        action->setIcon(a.icon);
        action->setShowTextWithIcon(a.showText);
    }

    if (data.sections & SecCustom) {
        mgr->removeAllCustomActions();
        for (const CustomRec& c : data.customs) {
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
            qWarning("%s: unknown menu \"%s\" skipped", qUtf8Printable(source), qUtf8Printable(m.key));
            continue;
        }
        menu->clear();
        fillMenu(menu, m.entries);
    }

    if ((data.sections & SecToolBars) && paneMgr) {
        paneMgr->removeAllToolBars();
        for (const ToolBarRec& rec : data.toolBars) {
            VyToolBar* bar = paneMgr->createToolBar(rec.name);
            if (!bar)
                continue;   // a nameless toolbar (the manager warns)
            bar->clear();
            for (const auto& item : rec.items) {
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
            auto* layout = new VyActivityLayout(a.label, a.description);
            for (auto it = a.toolBars.cbegin(); it != a.toolBars.cend(); ++it)
                layout->setToolbarEnabled(it.key(), it.value());
            for (auto it = a.panes.cbegin(); it != a.panes.cend(); ++it)
                layout->memorizePaneVisible(it.key(), it.value());
            paneMgr->addActivityLayout(layout);
        }
        paneMgr->setCurrentActivityLayout(data.current);
        paneMgr->enableActivityBar(data.barEnabled);
        paneMgr->setUseWorkflowAssistance(data.workflow);
    }
}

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
        w.attr(QStringLiteral("name"), layoutName);
        w.inSection(QStringLiteral("Actions"), [&] { w.actions(mgr); });
        w.inSection(QStringLiteral("Menus"), [&] { w.menus(mgr, paneMgr); });
        if (paneMgr) {
            w.inSection(QStringLiteral("ToolBars"), [&] { w.toolBars(paneMgr); });
            w.inSection(QStringLiteral("Activities"), [&] { w.activities(paneMgr); });
        }
        break;
    }
    w.end();
}

bool failWith(const QString& source, const QString& what, const QString& reason)
{
    g_lastError = QStringLiteral("%1 \"%2\": %3").arg(what, source, reason);
    qWarning("%s", qUtf8Printable(g_lastError));
    return false;
}

} // namespace

// The file's bytes, made in memory: one write to the file then costs far
// less than the writer's many small ones. False when the writer failed.
static bool serialize(QByteArray* bytes, VyInterfaceFile::Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                      const QString& layoutName)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    Writer w(&buffer, false);
    writeKind(w, kind, actionMgr, paneMgr, layoutName);
    return !w.raw().hasError();
}

QByteArray VyInterfaceFile::write(Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr, const QString& layoutName)
{
    QByteArray bytes;
    if (actionMgr)
        serialize(&bytes, kind, actionMgr, paneMgr, layoutName);
    return bytes;
}

namespace {
int scratchWrites = 0;
} // namespace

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
    QByteArray bytes;
    if (!serialize(&bytes, kind, actionMgr, paneMgr, layoutName))
        return failWith(path, QStringLiteral("cannot save"), QStringLiteral("write error"));
    QSaveFile atomic(path);
    QFile direct(path);
    const bool scratch = scratchWrites > 0;
    QFileDevice& file = scratch ? static_cast<QFileDevice&>(direct) : atomic;
    if (!file.open(QIODevice::WriteOnly))
        return failWith(path, QStringLiteral("cannot save"), file.errorString());
    if (file.write(bytes) != bytes.size()) {
        if (!scratch)
            atomic.cancelWriting();
        return failWith(path, QStringLiteral("cannot save"), file.errorString());
    }
    // A scratch file's last buffered bytes may fail only now.
    const bool written = scratch ? direct.flush() && (direct.close(), direct.error() == QFileDevice::NoError)
                                 : atomic.commit();
    if (!written)
        return failWith(path, QStringLiteral("cannot save"), file.errorString());
    return true;
}

bool VyInterfaceFile::load(const QString& path, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(path, QStringLiteral("cannot load"), file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failWith(path, QStringLiteral("cannot load"), file.errorString());
    return loadData(bytes, path, actionMgr, paneMgr);
}

bool VyInterfaceFile::loadData(const QByteArray& xml, const QString& sourceName, VyActionMgr* actionMgr,
                               VyPaneMgr* paneMgr)
{
    if (!actionMgr)
        return failWith(sourceName, QStringLiteral("cannot load"), QStringLiteral("no action manager"));
    FileData data;
    Parser parser(xml);
    // The default interface itself cannot be based on the default interface.
    if (!parser.parse(data, sourceName != QLatin1String(kDefaultSource)))
        return failWith(sourceName, QStringLiteral("cannot load"), parser.error());
    apply(data, sourceName, actionMgr, paneMgr);
    return true;
}

bool VyInterfaceFile::loadDefault(const QByteArray& xml, VyActionMgr* actionMgr, VyPaneMgr* paneMgr)
{
    return loadData(xml, QLatin1String(kDefaultSource), actionMgr, paneMgr);
}

QString VyInterfaceFile::lastError() { return g_lastError; }

void VyInterfaceFile::notifyUser()
{
    if (!vyApp)
        return;
    const QString title = QObject::tr("Interface File");
    if (vyApp->showPrompts())
        QMessageBox::warning(vyApp->getDialogParent(), title, g_lastError);
    else
        vyApp->logMessageBox(QStringLiteral("MessageBox::Warning"), title, g_lastError, {QObject::tr("OK")}, false);
}

QString VyInterfaceFile::dump(VyActionMgr* actionMgr, VyPaneMgr* paneMgr, VyViewportMgr* viewportMgr,
                              bool includeViewport)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Writer w(&buffer, true);
    w.begin(QStringLiteral("VyDump"));
    if (actionMgr) {
        w.inSection(QStringLiteral("Actions"), [&] { w.actions(actionMgr); });
        w.inSection(QStringLiteral("CustomActions"), [&] { w.customActions(actionMgr); });
        w.inSection(QStringLiteral("Menus"), [&] { w.menus(actionMgr, paneMgr); });
    }
    if (paneMgr) {
        w.section(QStringLiteral("Panes"));
        for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
            VyPane* pane = paneMgr->getPane(i);
            w.raw().writeStartElement(QStringLiteral("Pane"));
            w.attr(QStringLiteral("name"), pane->getName());
            w.attr(QStringLiteral("label"), pane->getLabel());
            w.attr(QStringLiteral("class"), QString::fromLatin1(pane->metaObject()->className()));
            w.flag(QStringLiteral("options"), pane->getOptionsMenu() != nullptr);
            w.raw().writeEndElement();
        }
        w.endSection();
        w.inSection(QStringLiteral("ToolBars"), [&] { w.toolBars(paneMgr); });
        w.inSection(QStringLiteral("Activities"), [&] { w.activities(paneMgr); });
    }
    if (viewportMgr && includeViewport) {
        w.section(QStringLiteral("Viewport"));
        w.flag(QStringLiteral("invertWheel"), viewportMgr->getInvertMouseWheel());
        w.number(QStringLiteral("activeTool"), viewportMgr->getActiveToolIndex());
        for (int op = 1; op <= VyViewportMgr::NumViewOperations; ++op) {
            w.raw().writeStartElement(QStringLiteral("Accelerator"));
            w.attr(QStringLiteral("operation"), VyViewportMgr::viewOperationName(op));
            w.number(QStringLiteral("value"), viewportMgr->getMouseBtnAccelerator(op));
            w.raw().writeEndElement();
        }
        for (int op = 1; op <= VyViewportMgr::NumWheelOperations; ++op) {
            w.raw().writeStartElement(QStringLiteral("Wheel"));
            w.number(QStringLiteral("operation"), op);
            w.number(QStringLiteral("value"), viewportMgr->getMouseWheelModifier(op));
            w.raw().writeEndElement();
        }
        for (int i = 0; i < viewportMgr->getNumTools(); ++i) {
            VyViewTool* tool = viewportMgr->getTool(i);
            w.raw().writeStartElement(QStringLiteral("Tool"));
            w.attr(QStringLiteral("name"), tool->getName());
            for (int m = 0; m < tool->getNumMouseModifiers(); ++m) {
                VyMouseModifier* mod = tool->getMouseModifier(m);
                w.raw().writeStartElement(QStringLiteral("Modifier"));
                w.number(QStringLiteral("type"), mod->getType());
                w.attr(QStringLiteral("label"), mod->getLabel());
                w.number(QStringLiteral("key"), mod->getModifierKey());
                w.raw().writeEndElement();
            }
            w.raw().writeEndElement();
        }
        w.endSection();
    }
    w.end();
    return QString::fromUtf8(bytes);
}
