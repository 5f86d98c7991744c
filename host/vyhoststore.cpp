#include "vyhoststore.h"

#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyinterfacefile.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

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

void logWarning(const QString& text)
{
    if (vyApp)
        vyApp->log(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

} // namespace

// Not a child of the window: the store is gone or saves before the window
// goes, never while it is half destroyed.
VyHostInterfaceStore::VyHostInterfaceStore(VyMainWindow* window, const QString& folder)
    : m_window(window), m_folder(folder)
{
}

VyHostInterfaceStore::~VyHostInterfaceStore()
{
    saveNow();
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

QStringList VyHostInterfaceStore::load()
{
    QStringList warnings;
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    VyPaneMgr* panes = m_window ? m_window->getPaneMgr() : nullptr;
    if (!actions || !panes || m_folder.isEmpty())
        return warnings;
    for (int part = 0; part < NumParts; ++part) {
        const QString path = filePath(part);
        if (!QFileInfo::exists(path))
            continue;
        const bool ok = kParts[part].kind == VyInterfaceFile::Layout ? panes->restoreLayout(path, false)
                                                                     : actions->loadInterfaceFile(path, false);
        if (!ok)
            warnings << setAside(path, VyInterfaceFile::lastError());
    }
    for (int part = 0; part < NumParts; ++part)
        m_saved[part] = content(part);
    watchManagers();
    // The folder holds what the interface is now, so the next start does
    // not meet the set-aside files' gaps.
    if (!warnings.isEmpty()) {
        for (QByteArray& saved : m_saved)
            saved.clear();
        saveNow();
    }
    return warnings;
}

QString VyHostInterfaceStore::setAside(const QString& path, const QString& reason)
{
    QString aside = path + QStringLiteral(".unusable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unusable-%1").arg(n);
    const bool moved = QFile::rename(path, aside);
    const QString warning = moved
        ? QStringLiteral("vyhost: the saved interface file %1 cannot be used (%2); renamed it to %3, its part of the interface starts from the other files and the defaults")
              .arg(path, reason, aside)
        : QStringLiteral("vyhost: the saved interface file %1 cannot be used (%2) and cannot be renamed aside; it is left as it is")
              .arg(path, reason);
    logWarning(warning);
    return warning;
}

void VyHostInterfaceStore::watchManagers()
{
    VyActionMgr* actions = m_window->getActionMgr();
    VyPaneMgr* panes = m_window->getPaneMgr();
    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(0);
    connect(m_saveTimer, &QTimer::timeout, this, &VyHostInterfaceStore::saveNow);
    connect(actions, &VyActionMgr::actionsChanged, this, &VyHostInterfaceStore::scheduleSave);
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
}

void VyHostInterfaceStore::scheduleSave()
{
    if (m_saveTimer)
        m_saveTimer->start();
}

bool VyHostInterfaceStore::saveNow()
{
    if (m_saveTimer)
        m_saveTimer->stop();
    VyActionMgr* actions = m_window ? m_window->getActionMgr() : nullptr;
    VyPaneMgr* panes = m_window ? m_window->getPaneMgr() : nullptr;
    // Nothing is saved before the saved files were loaded (the watch starts then).
    if (!m_saveTimer || !actions || !panes)
        return false;
    bool ok = true;
    for (int part = 0; part < NumParts; ++part) {
        const QByteArray now = content(part);
        if (now == m_saved[part])
            continue;
        if (!QDir().mkpath(m_folder)) {
            logWarning(QStringLiteral("vyhost: cannot create the folder %1 for the interface files").arg(m_folder));
            return false;
        }
        const QString path = filePath(part);
        const bool saved = VyInterfaceFile::save(path, kParts[part].kind, actions, panes);
        if (saved)
            m_saved[part] = now;
        else
            logWarning(QStringLiteral("vyhost: cannot save the interface file %1: %2").arg(path, VyInterfaceFile::lastError()));
        ok = ok && saved;
    }
    return ok;
}
