#include "vyhoststore.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyfileio.h"
#include "vyinterfacefile.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QDir>
#include <QFile>
#include <QEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// One row per file, in load order: its name and its kind.
struct PartFile
{
    const char* name;
    VyInterfaceFile::Kind kind;
};
const PartFile kParts[] = {
    {"layout.vjx", VyInterfaceFile::Layout},
    {"actions.vjx", VyInterfaceFile::Actions},
    {"menus.vjx", VyInterfaceFile::Menus},
    {"toolbars.vjx", VyInterfaceFile::ToolBars},
    {"customactions.vjx", VyInterfaceFile::CustomActions},
};

// Changes that never settle (a script editing the interface on a timer)
// are still saved this long after the first unsaved one.
const int kLongestWaitMs = 5000;
// More than a QByteArray can hold cannot be an interface file this host wrote.
const qint64 kMaxFileBytes = qint64(1) << 30;

void logWarning(const QString& text)
{
    if (vyApp)
        vyApp->log(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

// A slot holds something (a file, a link, dangling or not, a pipe...).
bool slotTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The name of the first element, or "" when the bytes do not begin as XML
// (the reader then names the fault).
QString rootOf(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return QString();
}

// Why a slot's file cannot be read as a file of this store: links are never
// followed (the store reads and writes only its own folder), and only
// regular files are opened, without waiting, so no pipe or device hangs a start.
QString readSlot(const QString& path, QByteArray* bytes)
{
    if (QFileInfo(path).isSymLink())
        return QStringLiteral("a symbolic link, not a file of this folder");
    QString error;
    if (!VyFileIO::readRegularFile(path, *bytes, kMaxFileBytes, &error))
        return error;
    return QString();
}

} // namespace

// Not a child of the window: the store is gone or saves before the window
// goes, never while it is half destroyed.
VyHostInterfaceStore::VyHostInterfaceStore(VyMainWindow* window, const QString& folder)
    : m_window(window), m_folder(QDir::cleanPath(folder))
{
}

VyHostInterfaceStore::~VyHostInterfaceStore()
{
    save(true);
    if (m_window)
        m_window->removeEventFilter(this);
}

QString VyHostInterfaceStore::defaultFolder()
{
    return vyApp ? vyApp->getAppDataPath() + QStringLiteral("/interface") : QString();
}

QString VyHostInterfaceStore::filePath(int part) const
{
    return m_folder + QLatin1Char('/') + QLatin1String(kParts[part].name);
}

QByteArray VyHostInterfaceStore::content(int part) const
{
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    VyPaneMgr* panes = m_window ? m_window->getPaneMgr() : nullptr;
    return VyInterfaceFile::write(kParts[part].kind, actions, panes);
}

void VyHostInterfaceStore::tell(const QString& text)
{
    // warnUser logs the warning itself while prompts are off; a box shown
    // leaves no line, and the log must still hold it.
    if (!vyApp || vyApp->showPrompts())
        logWarning(text);
    VyApp::warnUser(m_window, QStringLiteral("Saved Interface"), text);
}

bool VyHostInterfaceStore::takeLock()
{
    const QString lockPath = m_folder + QStringLiteral(".lock");
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    m_lock.reset(new QLockFile(lockPath));
    // Held for the whole run: only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    m_lockedOut = !m_lock->tryLock(0) && m_lock->error() == QLockFile::LockFailedError;
    return !m_lockedOut;
}

QStringList VyHostInterfaceStore::load()
{
    QStringList warnings;
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    VyPaneMgr* panes = m_window ? m_window->getPaneMgr() : nullptr;
    if (!actions || !panes || m_folder.isEmpty())
        return warnings;
    if (!takeLock()) {
        qint64 pid = 0;
        QString hostName, appName;
        m_lock->getLockInfo(&pid, &hostName, &appName);
        warnings << QStringLiteral("vyhost: the interface folder %1 is in use by another vyhost (process %2 on %3); "
                                   "this run starts from its saved interface but saves no interface changes")
                        .arg(m_folder).arg(pid).arg(hostName);
        tell(warnings.last());
    }
    for (int part = 0; part < NumParts; ++part) {
        if (!slotTaken(filePath(part)))
            continue;
        const QString warning = loadPart(part);
        if (!warning.isEmpty()) {
            warnings << warning;
            tell(warning);
        }
    }
    for (int part = 0; part < NumParts; ++part)
        m_saved[part] = content(part);
    watchManagers();
    // The folder holds what the interface is now, so the next start does
    // not meet the set-aside files' gaps.
    if (!warnings.isEmpty() && !m_lockedOut) {
        for (QByteArray& saved : m_saved)
            saved.clear();
        saveNow();
    }
    return warnings;
}

// Loads one slot; the warning given when its file cannot be used, else "".
QString VyHostInterfaceStore::loadPart(int part)
{
    const QString path = filePath(part);
    QByteArray bytes;
    QString reason = readSlot(path, &bytes);
    const QString root = reason.isEmpty() ? rootOf(bytes) : QString();
    const QString expected = VyInterfaceFile::rootName(kParts[part].kind);
    if (reason.isEmpty() && !root.isEmpty() && root != expected)
        reason = QStringLiteral("it holds <%1>, not <%2>").arg(root, expected);
    if (reason.isEmpty() && !VyInterfaceFile::loadData(bytes, path, m_window->getActionMgr(), m_window->getPaneMgr()))
        reason = VyInterfaceFile::lastError();
    return reason.isEmpty() ? QString() : setAside(path, reason);
}

QString VyHostInterfaceStore::setAside(const QString& path, const QString& reason)
{
    // The folder is another host's while it runs: nothing in it is moved.
    if (m_lockedOut)
        return QStringLiteral("vyhost: the saved interface file %1 cannot be used (%2); it is left as it is")
            .arg(path, reason);
    QString aside = path + QStringLiteral(".unusable");
    for (int n = 2; slotTaken(aside); ++n)
        aside = path + QStringLiteral(".unusable-%1").arg(n);
    const bool moved = QFile::rename(path, aside);
    return moved
        ? QStringLiteral("vyhost: the saved interface file %1 cannot be used (%2); renamed it to %3, its part of the interface starts from the other files and the defaults")
              .arg(path, reason, aside)
        : QStringLiteral("vyhost: the saved interface file %1 cannot be used (%2) and cannot be renamed aside; it is left as it is")
              .arg(path, reason);
}

void VyHostInterfaceStore::watchManagers()
{
    VyActionMgr* actions = m_window->getActionMgr();
    VyPaneMgr* panes = m_window->getPaneMgr();
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, &VyHostInterfaceStore::saveNow);
    connect(actions, &VyActionMgr::actionsChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(actions, &VyActionMgr::actionsChanged, this, &VyHostInterfaceStore::watchActions);
    watchActions();
    connect(actions, &VyActionMgr::customActionsChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(actions, &VyActionMgr::menusChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(panes, &VyPaneMgr::toolBarsChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(panes, &VyPaneMgr::activityLayoutsChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(panes, &VyPaneMgr::currentActivityChanged, this, &VyHostInterfaceStore::scheduleSave);
    connect(panes, &VyPaneMgr::activityBarChanged, this, &VyHostInterfaceStore::scheduleSave);
    // Menus that belong to no manager signal: pane and tool options menus.
    for (int i = 0; i < panes->getNumPanes(); ++i) {
        if (VyActionMenu* menu = panes->getPane(i)->getOptionsMenu())
            connect(menu, &VyActionMenu::changed, this, &VyHostInterfaceStore::scheduleSave);
    }
    if (VyViewportMgr* viewport = m_window->getViewportMgr()) {
        for (int i = 0; i < viewport->getNumTools(); ++i) {
            if (VyActionMenu* menu = viewport->getTool(i)->getOptionsMenu())
                connect(menu, &VyActionMenu::changed, this, &VyHostInterfaceStore::scheduleSave);
        }
    }
    // Closing the window ends the run: the last save comes while it is up.
    m_window->installEventFilter(this);
}

// An action's shortcut, icon and flag change on the action itself, which
// the manager does not signal.
void VyHostInterfaceStore::watchActions()
{
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    for (int i = 0; actions && i < actions->getNumActions(); ++i)
        connect(actions->getAction(i), &QAction::changed, this, &VyHostInterfaceStore::scheduleSave, Qt::UniqueConnection);
}

bool VyHostInterfaceStore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        save(true);
    return false;
}

// Comparing means writing every file in memory: a change only starts the
// wait, and the files are compared once the changes have settled.
void VyHostInterfaceStore::scheduleSave()
{
    if (!m_saveTimer || m_lockedOut)
        return;
    if (!m_unsavedSince.isValid())
        m_unsavedSince.start();
    const qint64 left = kLongestWaitMs - m_unsavedSince.elapsed();
    m_saveTimer->start(int(qBound<qint64>(0, left, m_saveDelay)));
}

bool VyHostInterfaceStore::saveNow()
{
    return save(false);
}

bool VyHostInterfaceStore::save(bool atQuit)
{
    if (m_saveTimer)
        m_saveTimer->stop();
    m_unsavedSince.invalidate();
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    VyPaneMgr* panes = m_window ? m_window->getPaneMgr() : nullptr;
    // Nothing is saved before the saved files were loaded (the watch starts then).
    if (!m_saveTimer || !actions || !panes)
        return false;
    // A warning box's own event loop is running: the changes made meanwhile
    // are saved once it has closed.
    if (m_saving) {
        m_saveAgain = true;
        return false;
    }
    m_saving = true;
    bool ok = false;
    if (m_lockedOut) {
        bool changed = false;
        for (int part = 0; part < NumParts; ++part)
            changed = changed || content(part) != m_saved[part];
        if (atQuit && changed && !m_toldNotSaved) {
            m_toldNotSaved = true;
            tell(QStringLiteral("vyhost: the interface changes of this run are not saved: another vyhost uses the interface folder %1")
                     .arg(m_folder));
        }
    } else {
        QStringList failures;
        ok = writeChanged(&failures);
        if (!failures.isEmpty()) {
            const QString text = atQuit
                ? QStringLiteral("vyhost: could not save the interface as it ends: %1. Make room or make the folder "
                                 "writable before closing this message: vyhost tries once more then, or else these changes are lost")
                : QStringLiteral("vyhost: could not save the interface: %1. The changes stay in this run; vyhost tries "
                                 "again after the next change and when it ends");
            tell(text.arg(failures.join(QStringLiteral("; "))));
            if (atQuit)
                ok = writeChanged(&failures);
        }
    }
    m_saving = false;
    if (m_saveAgain) {
        m_saveAgain = false;
        scheduleSave();
    }
    return ok;
}

// Writes every file whose content changed. Each file that fails for the
// first time since it was last written adds its reason to *newFailures.
bool VyHostInterfaceStore::writeChanged(QStringList* newFailures)
{
    bool ok = true;
    for (int part = 0; part < NumParts; ++part) {
        const QByteArray now = content(part);
        if (now == m_saved[part])
            continue;
        const QString failure = writePart(part);
        if (failure.isEmpty()) {
            m_saved[part] = now;
            m_failing[part] = false;
            ++m_filesWritten;
            continue;
        }
        ok = false;
        if (!m_failing[part])
            *newFailures << failure;
        m_failing[part] = true;
    }
    return ok;
}

// Writes one file; "" when written, else why not (naming the file).
QString VyHostInterfaceStore::writePart(int part)
{
    const QString path = filePath(part);
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("cannot create the folder \"%1\" for \"%2\"").arg(m_folder, path);
    // The saver would write through a link to the file it names.
    if (QFileInfo(path).isSymLink())
        logWarning(setAside(path, QStringLiteral("a symbolic link, not a file of this folder")));
    if (VyInterfaceFile::save(path, kParts[part].kind, m_window->getActionMgr(), m_window->getPaneMgr()))
        return QString();
    return VyInterfaceFile::lastError();
}
