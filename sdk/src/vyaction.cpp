#include "vyaction.h"
#include "vyapp.h"
#include "vyresource.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QStyle>

#include <cstdlib>
#include <cstring>

class VyAction::Private
{
public:
    QString description;
    QString iconFile;
    QIcon defaultIcon;
    bool showTextWithIcon = false;
};

VyAction::VyAction(const QString& text, const QString& description, QObject* parent)
    : QAction(text, parent), d(new Private)
{
    setDescription(description);
    // The lambda makes a virtual call when the signal fires, so a subclass override runs even
    // though the connection is made in this base constructor.
    connect(this, &QAction::triggered, this, [this] { runAction(); });
    // A click on a checkable action changes its state first, so toggleAction() runs before
    // runAction(); setChecked() from code reaches toggleAction() alone.
    connect(this, &QAction::toggled, this, [this](bool checked) { toggleAction(checked); });
}

VyAction::~VyAction() { delete d; }

QString VyAction::getGroupName() const { return QString(); }
QString VyAction::getDefaultMenuPath() const { return QString(); }
QString VyAction::getDefaultToolBar() const { return QString(); }
QKeySequence VyAction::getDefaultShortcut() const { return QKeySequence(); }
void VyAction::init() {}
// Resolves the icon file again, so a relative name is looked up under the resources path as it is
// now.
void VyAction::styleChange() { applyIcon(); }

void VyAction::updateInlineHelp()
{
    setWhatsThis(d->description);
    QString tip = text();
    tip.remove(QLatin1Char('&'));
    // A description equal to the text adds no second line: "&Open" with "Open" gives "Open", while
    // with "Load a scene" it gives "Open", a line break and "Load a scene".
    if (!d->description.isEmpty() && d->description != tip)
        tip += QLatin1Char('\n') + d->description;
    setToolTip(tip);
}

void VyAction::runAction() { emit actionRun(); }
void VyAction::toggleAction(bool) {}

QString VyAction::getIconFile() const { return d->iconFile; }

void VyAction::setIcon(const QString& iconFile)
{
    if (iconFile == d->iconFile)
        return;
    d->iconFile = iconFile;
    applyIcon();
}

bool VyAction::getShowTextWithIcon() const { return d->showTextWithIcon; }

void VyAction::setShowTextWithIcon(bool show)
{
    if (d->showTextWithIcon == show)
        return;
    d->showTextWithIcon = show;
    // QAction knows nothing of this flag, so the signal is sent by hand to let widgets showing the
    // action update.
    emit changed();
}

QString VyAction::getDescription() const { return d->description; }

void VyAction::setDescription(const QString& description)
{
    d->description = description;
    setStatusTip(description);
    updateInlineHelp();
}

QIcon VyAction::getDefaultIcon() const { return d->defaultIcon; }

void VyAction::setDefaultIcon(const QIcon& icon)
{
    d->defaultIcon = icon;
    // An icon file that is set still wins; the default shows only while the file name is empty.
    applyIcon();
}

QString VyAction::resolveIconFile(const QString& iconFile)
{
    if (iconFile.isEmpty())
        return QString();
    // Resource paths, absolute paths and names asked for before the application object exists come
    // back unchanged. Otherwise "save.png" becomes the resources path followed by
    // "/images/save.png".
    if (iconFile.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(iconFile) || !vyApp)
        return iconFile;
    return vyApp->getResourcesPath() + QStringLiteral("/images/") + iconFile;
}

bool VyAction::isStorableShortcut(const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return true;
    for (int i = 0; i < shortcut.count(); ++i) {
        if ((shortcut[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return false;
    }
    // A key Qt has no portable name for is written as text that reads back
    // as Key_unknown, as nothing, or as another key (Key_mu reads back as
    // the capital Greek letter).
    const QString text = shortcut.toString(QKeySequence::PortableText);
    return QKeySequence::fromString(text, QKeySequence::PortableText) == shortcut;
}

bool VyAction::isStorableShortcutText(const QString& text)
{
    return isStorableShortcut(QKeySequence::fromString(text, QKeySequence::PortableText));
}

void VyAction::applyIcon()
{
    // A name no file system can hold gives no icon (and no warning). The
    // file is read through the resource loader: an interface file or a
    // script may name a pipe, a device or a huge picture.
    if (d->iconFile.isEmpty())
        QAction::setIcon(d->defaultIcon);
    else
        QAction::setIcon(VyResource::icon(resolveIconFile(d->iconFile)));
}

// ---------------------------------------------------------------------------
// Run-time classes. A derived class adds no members of its own: its
// meta-object header has every count at zero and its super class is the
// base's static meta-object, so every lookup walks on to the compiled
// classes. Only the class name string is its own.

namespace {

// The layout moc writes for a revision 8 meta-object: 14 header fields and
// the end-of-data marker.
const uint kEmptyClassData[] = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The meta-object points into strings, so both must live equally long.
struct NamedClass
{
    QMetaObject meta;
    QByteArrayData* strings = nullptr;
};

// Builds header and characters in one block, as Qt's string data expects: the offset is the
// header's size, so the text starts right behind it. The static reference count keeps Qt from ever
// freeing the block, and the extra byte copies the terminating null that className() relies on.
QByteArrayData* makeStringData(const QByteArray& name)
{
    const size_t header = sizeof(QByteArrayData);
    auto* block = static_cast<char*>(std::malloc(header + size_t(name.size()) + 1));
    QByteArrayData initial = {Q_REFCOUNT_INITIALIZE_STATIC, name.size(), 0, 0, qptrdiff(header)};
    std::memcpy(block, &initial, header);
    std::memcpy(block + header, name.constData(), size_t(name.size()) + 1);
    return reinterpret_cast<QByteArrayData*>(block);
}

// Classes live for the whole process, like compiled ones: the registry is
// never destroyed, so objects that outlive static destruction still find
// their meta-object, and it keeps every class reachable.
QHash<QPair<const QMetaObject*, QByteArray>, NamedClass*>& registry()
{
    static auto* classes = new QHash<QPair<const QMetaObject*, QByteArray>, NamedClass*>;
    return *classes;
}

} // namespace

const QMetaObject* VyNamedAction::derivedMetaObject(const QMetaObject* base, const QByteArray& className)
{
    auto& classes = registry();
    const auto key = qMakePair(base, className);
    // The same base and name give the same pointer each time, so meta-objects can be compared by
    // address. The same name under another base is a separate class.
    if (NamedClass* known = classes.value(key))
        return &known->meta;
    auto* c = new NamedClass;
    c->strings = makeStringData(className);
    // The class name index in the data is 0 and picks the sole string. The call handler stays null
    // because the class has no methods or properties of its own to dispatch.
    c->meta = QMetaObject{{QMetaObject::SuperData(base), c->strings, kEmptyClassData, nullptr, nullptr, nullptr}};
    classes.insert(key, c);
    return &c->meta;
}

VyNamedAction::VyNamedAction(const VyActionInfo& info, QObject* parent)
    : VyAction(info.text, info.description, parent), m_info(info),
      m_meta(derivedMetaObject(&VyAction::staticMetaObject, info.className))
{
    setCheckable(info.checkable);
    setShortcut(info.shortcut);
    // A negative number means no standard icon. The style belongs to the application, so without
    // one the default icon stays empty.
    if (info.standardIcon >= 0 && qApp)
        setDefaultIcon(QApplication::style()->standardIcon(QStyle::StandardPixmap(info.standardIcon)));
}

VyNamedAction::~VyNamedAction() = default;

// During VyAction's constructor and destructor this override is not in effect, so the class name
// read there is the base's.
const QMetaObject* VyNamedAction::metaObject() const { return m_meta; }

void* VyNamedAction::qt_metacast(const char* className)
{
    // Compares by content, since callers pass their own string; null is kept away from strcmp and
    // left to the base, as are the names of the base classes.
    if (className && std::strcmp(className, m_meta->className()) == 0)
        return this;
    return VyAction::qt_metacast(className);
}
QString VyNamedAction::getGroupName() const { return m_info.group; }
QString VyNamedAction::getDefaultMenuPath() const { return m_info.menuPath; }
QString VyNamedAction::getDefaultToolBar() const { return m_info.toolBar; }
// Answers from the stored info, so it still gives the original shortcut after setShortcut() has
// changed the current one.
QKeySequence VyNamedAction::getDefaultShortcut() const { return m_info.shortcut; }

// ---------------------------------------------------------------------------

VyCustomAction::VyCustomAction(const QString& name, QObject* parent) : VyAction(name, QString(), parent)
{
    setObjectName(name);
}

VyCustomAction::~VyCustomAction() = default;

QString VyCustomAction::getGroupName() const { return QStringLiteral("Custom"); }
void VyCustomAction::runAction()
{
    // actionRun goes out first; a directly connected slot that calls setScript() there changes
    // what runScript then carries.
    VyAction::runAction();
    emit runScript(m_script, m_isFile);
}

QString VyCustomAction::getName() const { return objectName(); }
// Changes the object name only; the text shown stays the one given at construction until setText()
// is called.
void VyCustomAction::setName(const QString& name) { setObjectName(name); }
QString VyCustomAction::getScript() const { return m_script; }
bool VyCustomAction::isScriptFile() const { return m_isFile; }

// Nothing is read or run here: isFile travels with the script to runScript, whose receiver decides
// how to load it.
void VyCustomAction::setScript(const QString& script, bool isFile)
{
    m_script = script;
    m_isFile = isFile;
}
