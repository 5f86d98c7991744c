/*
 * Keeps the lists of panes, toolbars and activity layouts, tracks the current activity, and
 * locates, installs, saves and restores layout files. Each object added is watched through its
 * destroyed signal, so one deleted elsewhere drops out of its list. Code here that removes objects
 * itself first empties the list or disconnects, then deletes or unrefs, and then emits a single
 * change signal. Toolbars are deleted outright, while layouts are reference counted. Saving and
 * loading are passed on to VyInterfaceFile together with the action manager, so setActionMgr comes
 * before them.
 */
#include "vypanemgr.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyforgetdeleted_p.h"
#include "vyinterfacefile.h"
#include "vypane.h"
#include "vytoolbar.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace {
// The position matters: layoutPath takes it as an index, and entries 1 to 5 follow the order of
// getDefaultLayoutNames(). "Standard" is at 2 there and its file at 3 here.
const char* const kLayoutFiles[] = {"default", "simple", "basic", "standard", "advanced", "pro"};
}

class VyPaneMgr::Private
{
public:
    // Becomes null by itself when the action manager is destroyed.
    QPointer<VyActionMgr> actionMgr;
    QList<VyPane*> panes;
    QList<VyToolBar*> toolBars;
    // Name to the first toolbar with that name, so that a load making
    // thousands of toolbars does not search the list for each one. Appends
    // keep it; a rename (the window title) or a removal marks it stale and the
    // next lookup rebuilds it.
    QHash<QString, VyToolBar*> barIndex;
    bool barIndexStale = false;
    QList<VyActivityLayout*> layouts;
    QSet<VyActivityLayout*> layoutSet; // the same, to tell a layout already in the list at once
    // Index into layouts, or -1 when no activity is current.
    int current = -1;
    // Label of the activity that was current when the list was last cleared. It counts only while
    // restoringCurrent is set.
    QString lastCurrentLabel;
    bool restoringCurrent = false;
    bool barEnabled = true;
    bool workflow = false;
    QString layoutsPath;

    void indexToolBars()
    {
        if (!barIndexStale)
            return;
        barIndex.clear();
        // Runs backwards so that the first toolbar of a name wins. With names A, B, A the third is
        // inserted under A, then replaced by the first.
        for (int i = toolBars.size() - 1; i >= 0; --i)
            barIndex.insert(toolBars.at(i)->getName(), toolBars.at(i));
        barIndexStale = false;
    }
};

VyPaneMgr::VyPaneMgr(QObject* parent) : QObject(parent), d(new Private) {}

VyPaneMgr::~VyPaneMgr()
{
    // The lists are emptied first, so the destroyed hooks below find nothing
    // to edit while their objects go.
    const QList<VyActivityLayout*> layouts = d->layouts;
    const QList<VyToolBar*> toolBars = d->toolBars;
    d->layouts.clear();
    d->toolBars.clear();
    for (VyActivityLayout* layout : layouts) {
        // A layout may outlive this reference, so its signals must no longer reach this object.
        disconnect(layout, nullptr, this, nullptr);
        layout->unref();
    }
    qDeleteAll(toolBars);
    // Panes the main window has not destroyed yet.
    const QList<VyPane*> panes = d->panes;
    d->panes.clear();
    for (VyPane* pane : panes) {
        disconnect(pane, nullptr, this, nullptr);
        delete pane;
    }
    // Goes last, because the toolbars' destroyed hooks still read it while they are being deleted.
    delete d;
}

void VyPaneMgr::setActionMgr(VyActionMgr* actionMgr) { d->actionMgr = actionMgr; }
VyActionMgr* VyPaneMgr::getActionMgr() const { return d->actionMgr; }

// --- panes -----------------------------------------------------------------

void VyPaneMgr::addPane(VyPane* pane)
{
    // A second add of the same pane would also connect the hook below twice.
    if (!pane || d->panes.contains(pane))
        return;
    d->panes.append(pane);
    // The pointer serves only as a value to search for. When destroyed is emitted the VyPane part
    // is already gone, so nothing may be called on it.
    connect(pane, &QObject::destroyed, this, [this, pane] {
        d->panes.removeAll(pane);
        emit panesChanged();
    });
    emit panesChanged();
}

int VyPaneMgr::getNumPanes() const { return d->panes.size(); }
// value() gives null for an index out of range, negative ones included.
VyPane* VyPaneMgr::getPane(int index) const { return d->panes.value(index, nullptr); }

VyPane* VyPaneMgr::findPane(const QString& name) const
{
    for (VyPane* pane : d->panes) {
        if (pane->getName() == name)
            return pane;
    }
    return nullptr;
}

QListIterator<VyPane*> VyPaneMgr::paneListIterator() const { return QListIterator<VyPane*>(d->panes); }

// --- toolbars --------------------------------------------------------------

int VyPaneMgr::getNumToolBars() const { return d->toolBars.size(); }
VyToolBar* VyPaneMgr::getToolBar(int index) const { return d->toolBars.value(index, nullptr); }

VyToolBar* VyPaneMgr::findToolBar(const QString& name) const
{
    d->indexToolBars();
    return d->barIndex.value(name, nullptr);
}

// Returns the toolbar already known by this name, so repeated calls give one toolbar. Null comes
// back only for an empty name.
VyToolBar* VyPaneMgr::createToolBar(const QString& name)
{
    // Toolbars are found by name; an empty one names none.
    if (name.isEmpty()) {
        qWarning("VyPaneMgr::createToolBar: a toolbar needs a name");
        return nullptr;
    }
    if (VyToolBar* known = findToolBar(name))
        return known;
    auto* bar = new VyToolBar(name);
    d->toolBars.append(bar);
    // The lookup above has just brought the index up to date and found no such name, so a plain
    // insert keeps it right without a rebuild.
    d->barIndex.insert(bar->getName(), bar);
    connect(bar, &QWidget::windowTitleChanged, this, [this] { d->barIndexStale = true; });
    connect(bar, &VyToolBar::changed, this, &VyPaneMgr::toolBarsChanged);
    // Toolbars and layouts are QObjects a script can delete; the lists drop
    // them then instead of keeping a dangling pointer.
    connect(bar, &QObject::destroyed, this, [this, bar] {
        // Removes nothing when the code here took the toolbar out before deleting it. That keeps
        // the change signal to one per removal.
        if (d->toolBars.removeAll(bar)) {
            d->barIndexStale = true;
            emit toolBarsChanged();
        }
    });
    emit toolBarsChanged();
    return bar;
}

bool VyPaneMgr::removeToolBar(const QString& name)
{
    VyToolBar* bar = findToolBar(name);
    if (!bar)
        return false;
    // Out of the list before the delete, so the destroyed hook finds nothing and does not emit as
    // well.
    d->toolBars.removeOne(bar);
    // Rebuilt rather than just erased: renaming can give two toolbars one name, and the other one
    // must then be found.
    d->barIndexStale = true;
    delete bar;
    emit toolBarsChanged();
    return true;
}

void VyPaneMgr::removeAllToolBars()
{
    if (d->toolBars.isEmpty())
        return;
    const QList<VyToolBar*> bars = d->toolBars;
    d->toolBars.clear();
    d->barIndex.clear();
    qDeleteAll(bars);
    emit toolBarsChanged();
}

// --- activity layouts ------------------------------------------------------

int VyPaneMgr::getNumActivityLayouts() const { return d->layouts.size(); }
VyActivityLayout* VyPaneMgr::getActivityLayout(int index) const { return d->layouts.value(index, nullptr); }

// Takes a reference, which removeAllActivityLayouts or the destructor gives back. A null or
// already listed layout is ignored, so each is referenced once.
void VyPaneMgr::addActivityLayout(VyActivityLayout* layout)
{
    if (!layout || d->layoutSet.contains(layout))
        return;
    layout->ref();
    d->layouts.append(layout);
    d->layoutSet.insert(layout);
    connect(layout, &VyActivityLayout::changed, this, &VyPaneMgr::activityLayoutsChanged);
    // Deleted outright rather than through unref.
    connect(layout, &QObject::destroyed, this, [this, layout] {
        bool currentChanged = false;
        d->layoutSet.remove(layout);
        if (!vyForgetDeleted(d->layouts, layout, d->current, &currentChanged))
            return;
        emit activityLayoutsChanged();
        if (currentChanged)
            emit currentActivityChanged(d->current);
    });
    emit activityLayoutsChanged();
    // Rebuilding the list keeps the activity the user was in.
    if (d->current < 0 || (d->restoringCurrent && layout->label() == d->lastCurrentLabel)) {
        // Say "Edit" was current and the list is refilled with "View", then "Edit". "View" becomes
        // current at index 0 because current is -1, and the flag stays set. "Edit" then matches,
        // clears the flag and takes over at index 1. A later layout with the same label no longer
        // does.
        d->restoringCurrent = d->restoringCurrent && layout->label() != d->lastCurrentLabel;
        setCurrentActivityLayout(d->layouts.size() - 1);
    }
}

// Remembers the current label for a refill through addActivityLayout. On an empty list it returns
// at once, so a second call in a row does not lose that label.
void VyPaneMgr::removeAllActivityLayouts()
{
    if (d->layouts.isEmpty())
        return;
    if (VyActivityLayout* current = getActivityLayout(d->current)) {
        d->lastCurrentLabel = current->label();
        d->restoringCurrent = true;
    }
    const QList<VyActivityLayout*> layouts = d->layouts;
    d->layouts.clear();
    d->layoutSet.clear();
    d->current = -1;
    for (VyActivityLayout* layout : layouts) {
        // Disconnected first, so a layout that dies in unref does not run the destroyed hook.
        disconnect(layout, nullptr, this, nullptr);
        layout->unref();
    }
    emit activityLayoutsChanged();
    emit currentActivityChanged(-1);
}

int VyPaneMgr::getCurrentActivityLayout() const { return d->current; }

void VyPaneMgr::setCurrentActivityLayout(int index)
{
    // An index out of range is ignored, so -1 cannot be used to clear the current activity.
    if (index < 0 || index >= d->layouts.size() || index == d->current)
        return;
    d->current = index;
    emit currentActivityChanged(index);
}

bool VyPaneMgr::isActivityBarEnabled() const { return d->barEnabled; }

void VyPaneMgr::enableActivityBar(bool enable)
{
    if (d->barEnabled == enable)
        return;
    d->barEnabled = enable;
    emit activityBarChanged(enable);
}

// --- layout files ----------------------------------------------------------

bool VyPaneMgr::saveLayout(const QString& path, const QString& layoutName)
{
    return VyInterfaceFile::save(path, VyInterfaceFile::Layout, d->actionMgr, this, layoutName);
}

// Returns whether the load succeeded; the user is told only of a failure, and only when the caller
// asks for it.
bool VyPaneMgr::restoreLayout(const QString& path, bool notifyUser)
{
    const bool ok = VyInterfaceFile::load(path, d->actionMgr, this);
    if (!ok && notifyUser)
        VyInterfaceFile::notifyUser();
    return ok;
}

QStringList VyPaneMgr::getDefaultLayoutNames() const
{
    return {QStringLiteral("Simple"), QStringLiteral("Basic"), QStringLiteral("Standard"), QStringLiteral("Advanced"),
            QStringLiteral("Pro")};
}

// A path set by setLayoutsPath wins over the application's resources. The result is empty when
// there is neither a set path nor an application.
QString VyPaneMgr::getLayoutsPath() const
{
    if (!d->layoutsPath.isEmpty())
        return d->layoutsPath;
    return vyApp ? vyApp->getResourcesPath() + QStringLiteral("/layouts") : QString();
}

void VyPaneMgr::setLayoutsPath(const QString& path) { d->layoutsPath = path; }

namespace {
// which must be a valid index into kLayoutFiles. An empty folder gives an empty path instead of
// one at the file system root.
QString layoutPath(const VyPaneMgr* mgr, int which)
{
    const QString folder = mgr->getLayoutsPath();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QLatin1String(kLayoutFiles[which]) + QStringLiteral(".vjx");
}
} // namespace

QString VyPaneMgr::getDefaultLayout() const { return layoutPath(this, 0); }
QString VyPaneMgr::getSimpleLayout() const { return layoutPath(this, 1); }
QString VyPaneMgr::getBasicLayout() const { return layoutPath(this, 2); }
QString VyPaneMgr::getStandardLayout() const { return layoutPath(this, 3); }
QString VyPaneMgr::getAdvancedLayout() const { return layoutPath(this, 4); }
QString VyPaneMgr::getProLayout() const { return layoutPath(this, 5); }

namespace {
bool existingFile(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}
} // namespace

// Finds the layout file to use, trying candidates until one exists. A listed name gives its
// shipped file: "Pro" is at 4, so file 5. "Advanced", at 3, gives the default file if present,
// otherwise file 4. Any other name is looked up in the user's folder; the match is case sensitive,
// so "pro" goes there too. After that come the default file, the simple one under workflow
// assistance, then the rest. Empty when none exists.
QString VyPaneMgr::defaultLayoutFor(const QString& layoutName, const QString& userLayoutsFolder) const
{
    const QString defaultLayout = getDefaultLayout();
    const QString simple = getSimpleLayout();
    // The shipped layouts in the order of getDefaultLayoutNames(); for
    // "Advanced" the default layout stands first.
    const int p = layoutName.isEmpty() ? -1 : getDefaultLayoutNames().indexOf(layoutName);
    QString first;
    if (p < 0)
        first = userLayoutsFolder + QLatin1Char('/') + layoutName + QStringLiteral(".vjx");
    else if (p == 3 && existingFile(defaultLayout))
        first = defaultLayout;
    else
        first = layoutPath(this, p + 1);
    if (existingFile(first))
        return first;

    if (existingFile(defaultLayout))
        return defaultLayout;
    if (getUseWorkflowAssistance() && existingFile(simple))
        return simple;
    // Starts at basic: the default was tried above, and simple is a fallback only with workflow
    // assistance.
    for (int which = 2; which < int(sizeof kLayoutFiles / sizeof *kLayoutFiles); ++which) {
        if (existingFile(layoutPath(this, which)))
            return layoutPath(this, which);
    }
    return QString();
}

// Copies the built-in layouts into the folder, or into the layouts path when none is given. One
// failed copy does not stop the others but makes the result false.
bool VyPaneMgr::installDefaultLayoutFiles(const QString& folder) const
{
    const QString target = folder.isEmpty() ? getLayoutsPath() : folder;
    if (target.isEmpty() || !QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const char* name : kLayoutFiles) {
        const QString file = QLatin1String(name) + QStringLiteral(".vjx");
        const QString dest = target + QLatin1Char('/') + file;
        // A file already there is kept, edits included, and does not count as a failure.
        if (QFile::exists(dest))
            continue;
        // Copies of resources are read-only; the user may edit these.
        if (QFile::copy(QStringLiteral(":/vycore/layouts/") + file, dest))
            QFile::setPermissions(dest, QFile::permissions(dest) | QFileDevice::WriteOwner);
        else
            ok = false;
    }
    return ok;
}

bool VyPaneMgr::getUseWorkflowAssistance() const { return d->workflow; }
void VyPaneMgr::setUseWorkflowAssistance(bool use) { d->workflow = use; }
