/*
 * Reads an interface file as a forward-only stream of XML and fills a FileData, refusing unknown
 * elements and attributes. Parser::parse() settles the root element and version, then body() hands
 * each section to a reader that walks elements with child() and closes simple ones with leaf(). An
 * element's attributes must be read before the next child() or leaf(), which move the reader on.
 * The first failure is kept in m_error; as child() also returns false at a normal end tag, loops
 * check m_error afterwards. Records are added as they complete, so after a failure out may be
 * partly filled.
 */
#include "vyinterfaceparser_p.h"
#include "vyaction.h"
#include "vyactionmenu.h"

#include <QXmlStreamReader>

namespace VyInterfacePrivate {

namespace {

class Parser
{
public:
    // Reads as it goes: the reader then holds one block of the text at a
    // time, where given the whole file it holds all of it twice (the bytes
    // and their UTF-16 text).
    explicit Parser(QIODevice* device) : r(device) {}

    bool parse(FileData& out, bool allowBase)
    {
        // atEnd() is also true once the reader has met an error, so empty or broken input lands
        // here too; fail() then reports the reader's own message instead of this one.
        if (!nextStart())
            return fail(QStringLiteral("no root element"));
        const QStringRef root = r.name();
        if (!checkVersion())
            return false;
        // The four single-section roots carry nothing but the version; VyLayout has a longer list,
        // checked further down. The root name is not judged yet, so an unknown root with an extra
        // attribute is reported for the attribute.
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
            // Each Section value is a bit in out.sections, set by body(). A second Menus element
            // finds its bit already set and is refused, so out must arrive with these bits clear.
            if (out.sections & s)
                return fail(QStringLiteral("section <%1> given twice").arg(name.toString()));
            // Activities is the one section with attributes of its own, and activities() checks
            // those; the others take none.
            if ((s != SecActivities && !allowed({})) || !body(s, out))
                return false;
        }
        return m_error.isEmpty() && finish();
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString& message)
    {
        // nextStart() can refuse a document type, after which parse() calls fail() again with "no
        // root element"; the first message stays.
        if (m_error.isEmpty()) {
            // A parse error from the reader outranks the caller's text, which is why callers that
            // have just seen one pass an empty string.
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
                // The two lists cover entities and notations. Attribute and element declarations
                // show up in neither, so the opening bracket of the internal subset is looked for
                // as well; a plain document type without one passes.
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
        // On success the reader stands on the end tag of the element, ready for the parent's next
        // child() call.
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
        // The root's end tag has been read before finish() is called, so a premature end at this
        // point leaves no element open and is let through.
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
        // Digits alone can still be too large: 99999999999 passes the loop, but toInt() clears ok
        // and the file is refused. A version of 0 converts and is caught by the range test.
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
            // "label.x" loses its last two characters and is looked up as "label", so callers list
            // only the plain names.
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
        // Either form may be present. With both, the one that comes first in the attribute list is
        // used.
        for (const QXmlStreamAttribute& a : attrs) {
            const QStringRef n = a.name();
            if (n == plain) {
                out = a.value().toString();
                return filled(plain, out, required);
            }
            if (n.size() == plain.size() + 2 && n.startsWith(plain) && n.endsWith(QLatin1String(".x"))) {
                if (!unescape(a.value(), out))
                    return fail(QStringLiteral("bad escape in \"%1\"").arg(n.toString()));
                return filled(plain, out, required);
            }
        }
        // An absent attribute empties out instead of leaving it alone, unlike flag() and number().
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
        return VyAction::isStorableShortcutText(out) || fail(QStringLiteral("unknown key in shortcut \"%1\"").arg(out));
    }

    bool flag(const char* name, bool& out)
    {
        const QStringRef v = r.attributes().value(QLatin1String(name));
        // Absent leaves out untouched, so the caller's initial value is the default. A present
        // value must be one of the four spellings; "True" or "yes" fails.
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
        // A minus sign is accepted, which current needs for -1. Ranges are left to the callers, as
        // a menu type and an activity index have different limits.
        out = v.toInt(&ok);
        return ok || fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(name)));
    }

    bool body(Section s, FileData& out)
    {
        // Set before anything is read, so an empty section is still recorded as given and can be
        // told from one that is absent.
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
            // The chain stops at the first failure. leaf() comes last because it moves the reader
            // past the attributes. An Action with only a class gets an empty shortcut and icon,
            // and keeps the showText that ActionRec starts with.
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
            bool script = false;
            while (child()) {
                // One Script at most: the second is treated like any unknown element. With none,
                // c.script stays as CustomRec made it.
                if (r.name() != QLatin1String("Script") || script)
                    return unexpected();
                script = true;
                bool escaped = false;
                // On Script, x is a flag of its own and not a name suffix: it says that the
                // element's text is escaped.
                if (!allowed({"x"}) || !flag("x", escaped))
                    return false;
                // Reads up to the end tag of Script, so the next child() goes on within
                // CustomAction. A nested element counts as a reader error and is caught below.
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
            // owner tells the kind of menu, and key which pane, tool or persistent menu it belongs
            // to; the main menu has no key.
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
        // Bounds the recursion, so a file cannot exhaust the stack. The top list is depth 0 and
        // each Menu adds 1: a list at kMaxDepth is read, one below it is refused even when empty.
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
                // The number comes straight from the file, so it is held to the range of the
                // enumerators from Normal to WindowList.
                if (e.menuType < VyActionMenu::Normal || e.menuType > VyActionMenu::WindowList)
                    return fail(QStringLiteral("unknown menu type %1").arg(e.menuType));
                if (!entries(e.children, depth + 1))
                    return false;
                out.append(e);
                // entries() has already taken the end tag; the leaf() further down would read into
                // the next sibling.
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
        // Indexed by item type, so it must keep the order and length of kToolBarItemElements. Type
        // 1 needs "class", 2 "name", 3 "script"; a null marks a type without attributes, here 0, 4
        // and 5.
        static const char* const keys[] = {nullptr, "class", "name", "script", nullptr, nullptr};
        while (child()) {
            ToolBarRec bar;
            if (r.name() != QLatin1String("ToolBar"))
                return unexpected();
            if (!allowed({"name"}) || !text("name", bar.name, true))
                return false;
            while (child()) {
                int type = -1;
                for (int k = 0; k < kToolBarItemTypes; ++k) {
                    if (r.name() == QLatin1String(kToolBarItemElements[k])) {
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
                // Toolbars and panes differ only in the attribute and the target: enabled for one,
                // visible for the other. Mixing them up is refused, and an absent one means true.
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
        // Checked last because it needs the count. With two activities -1, 0 and 1 pass and 2
        // fails; with none, only -1 passes.
        if (out.current < -1 || out.current >= out.activities.size())
            return fail(QStringLiteral("current activity %1 out of range").arg(out.current));
        return true;
    }

    QXmlStreamReader r;
    QString m_error;
};

} // namespace

bool parse(QIODevice* device, FileData& out, bool allowBase, QString* error)
{
    // The device must already be open for reading, and error must not be null: it is written on
    // failure, and only then.
    Parser parser(device);
    if (parser.parse(out, allowBase))
        return true;
    *error = parser.error();
    return false;
}

} // namespace VyInterfacePrivate
