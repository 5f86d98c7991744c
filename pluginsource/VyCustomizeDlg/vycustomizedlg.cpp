#include "vycustomizedlg.h"

#include "vyactionsframe.h"
#include "vyactivitiesframe.h"
#include "vymenusframe.h"
#include "vytoolbarsframe.h"
#include "vyviewportshortcutsframe.h"

#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vydynamicdividerwgt.h"
#include "vyextendedtabwidget.h"
#include "vyfilefilter.h"
#include "vyinterfacefile.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vystyleinterface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("CustomizeDlg");

// The snapshot files, in the order Cancel reads the action manager's back,
// with the part of the interface each one holds.
enum Snapshot { ActionsSnapshot, MenusSnapshot, ToolbarsSnapshot, CustomActionsSnapshot, LayoutSnapshot, SnapshotCount };
struct SnapshotFile
{
    const char* name;
    const char* part;
};
const SnapshotFile kSnapshots[SnapshotCount] = {
    {"tempactions.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Actions")},
    {"tempmenus.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Menus")},
    {"temptoolbars.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Tool Bars")},
    {"tempcustomactions.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Custom Actions")},
    {"templayout.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Layout")},
};

// One arg() for both: a folder holding "%1" or "%2" stays as it is.
QString inFolder(const QString& folder, const char* name)
{
    return QStringLiteral("%1/%2").arg(folder, QLatin1String(name));
}

// The kinds of interface file that Export and Import handle, by index.
enum FileKind { LayoutKind = 0, ActionsKind = 1, MenusKind = 2, ToolbarsKind = 3 };

// Where the host file dialog starts for each kind.
const char* const kExportFolders[] = {"/user layouts", "/user layouts/actions", "/user layouts/menus",
                                      "/user layouts/toolbars"};
const char* const kImportFolders[] = {"%1/layouts", "%1/actions", "%1/menus", "%1/toolbars"};

QString lastLayout()
{
    return VyAppSettings().getStringValue(QStringLiteral("LastLayout"), QString(), nullptr);
}

bool exists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}

// The busy cursor for one scope; every set has its clear.
struct BusyCursor
{
    BusyCursor() { VyApp::setBusyCursor(); }
    ~BusyCursor() { VyApp::clearBusyCursor(); }
};

} // namespace

class VyCustomizeDlg::Private
{
public:
    VyExtendedTabWidget* tabWidget = nullptr;   // holds the activities, menus and toolbars pages
    VyActionsFrame* actionsPage = nullptr;
    VyActivitiesFrame* activitiesPage = nullptr;
    VyMenusFrame* menusPage = nullptr;
    VyToolbarsFrame* toolbarsPage = nullptr;
    VyViewportShortcutsFrame* viewportPage = nullptr;
    // Set by Apply, Import and Restore Defaults: the host no longer matches
    // the snapshots, so Cancel must put them back.
    bool applied = false;
    // The path of each snapshot written whole when the dialog opened; empty
    // for one that could not be written.
    QString snapshots[SnapshotCount];

    // Whether Cancel can read the snapshot back. Without it Cancel leaves
    // that part as it is rather than clear it.
    bool hasSnapshot(int which) const
    {
        return !snapshots[which].isEmpty() && QFileInfo::exists(snapshots[which]);
    }
};

VyCustomizeDlg::VyCustomizeDlg(QWidget* parent)
    : VyBasicDialog(parent, kName), d(new Private)
{
    if (vyApp && vyApp->getInterface())
        buildPages();
}

VyCustomizeDlg::~VyCustomizeDlg()
{
    delete d;
}

void VyCustomizeDlg::buildPages()
{
    VyMainWindow* window = vyApp->getInterface();
    const int m = style()->pixelMetric(QStyle::PixelMetric(VyStyleInterface::PM_LayoutSpacing), nullptr, this);

    const QString temp = vyApp->getTempPath();
    VyApp::setBusyCursor();

    // The opening state, for Cancel; written before any page is built.
    QStringList unsaved;
    const auto path = [&temp](int which) { return inFolder(temp, kSnapshots[which].name); };
    const auto keep = [this, &path, &unsaved](int which, bool saved) {
        if (saved)
            d->snapshots[which] = path(which);
        else
            unsaved << tr(kSnapshots[which].part);
    };
    const VyInterfaceFile::ScratchWrites scratch;   // only this dialog reads them back
    if (VyActionMgr* actions = window->getActionMgr()) {
        keep(ActionsSnapshot, actions->saveActionsFile(path(ActionsSnapshot)));
        keep(MenusSnapshot, actions->saveMenusFile(path(MenusSnapshot)));
        keep(ToolbarsSnapshot, actions->saveToolBarsFile(path(ToolbarsSnapshot)));
        keep(CustomActionsSnapshot, actions->saveCustomActionsFile(path(CustomActionsSnapshot)));
    }
    if (VyPaneMgr* panes = window->getPaneMgr())
        keep(LayoutSnapshot, panes->saveLayout(path(LayoutSnapshot), QString()));
    if (!unsaved.isEmpty())
        reportUnsavedSnapshots(temp, unsaved);

    setWindowTitle(tr("Customize %1").arg(VyApp::getAppName()));

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(m);

    auto* baseLabel = new QLabel(tr("Base Layout : %1").arg(lastLayout()));
    baseLabel->setObjectName(kName + "BaseLayoutLbl");
    layout->addWidget(baseLabel);

    auto* actionTabs = new VyExtendedTabWidget(this, true);
    actionTabs->setObjectName(kName + "ActionTabWgt");
    d->actionsPage = new VyActionsFrame(actionTabs, QStringLiteral("ActionsTab"));
    d->actionsPage->setObjectName(kName + "ActionsFrame");
    actionTabs->addTab(d->actionsPage, d->actionsPage->getLabel());

    d->tabWidget = new VyExtendedTabWidget(this, true);
    d->tabWidget->setObjectName(kName + "TabWgt");
    d->activitiesPage = new VyActivitiesFrame(d->tabWidget, QStringLiteral("ActivitiesTab"));
    d->activitiesPage->setObjectName(kName + "ActivitiesFrame");
    d->tabWidget->addTab(d->activitiesPage, d->activitiesPage->getLabel());
    d->menusPage = new VyMenusFrame(d->tabWidget, QStringLiteral("MenusTab"));
    d->menusPage->setObjectName(kName + "MenusFrame");
    d->tabWidget->addTab(d->menusPage, d->menusPage->getLabel());
    d->toolbarsPage = new VyToolbarsFrame(d->tabWidget, QStringLiteral("ToolBarsTab"));
    d->toolbarsPage->setObjectName(kName + "ToolBarsFrame");
    d->tabWidget->addTab(d->toolbarsPage, d->toolbarsPage->getLabel());

    auto* divider = new VyDynamicDividerWgt(this, actionTabs, d->tabWidget, QString());
    divider->setDividerBar(Qt::Vertical, VyDynamicDividerWgt::ThinBar);
    divider->setObjectName(kName + "DividerWgt");
    divider->setSpacing(m);
    divider->setToggleDirection(VyDynamicDividerWgt::NoWidget);
    layout->addWidget(divider, 1);

    auto* shortcutsBox = new QGroupBox(tr("Viewport Shortcuts :"), this);
    shortcutsBox->setObjectName(kName + "ShortcutsGrpBox");
    auto* boxLayout = new QVBoxLayout(shortcutsBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    d->viewportPage = new VyViewportShortcutsFrame(shortcutsBox, QStringLiteral("ViewToolShortcutsFrm"));
    d->viewportPage->setObjectName(kName + "ViewToolShortcutsFrm");
    boxLayout->addWidget(d->viewportPage);
    layout->addWidget(shortcutsBox, 0);
    addLayout(layout, 0);

    resize(QSize(600, 600).expandedTo(minimumSizeHint()));
    setMinimumSize(600, 600);

    struct Button { const char* part; QString text; void (VyCustomizeDlg::*run)(); int id; };
    const Button buttons[] = {
        {"RestoreBtn", tr("Defaults..."), &VyCustomizeDlg::doRestoreDefaults, 1},
        {"ImportBtn", tr("Import..."), &VyCustomizeDlg::doImport, 2},
        {"ExportBtn", tr("Export..."), &VyCustomizeDlg::doExport, 3},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.text);
        button->setObjectName(kName + QLatin1String(b.part));
        connect(button, &QPushButton::clicked, this, b.run);
        addButton(button, b.id);
    }

    d->applied = false;
    showApplyButton(true);
    VyApp::clearBusyCursor();
}

VyActionsFrame* VyCustomizeDlg::getActionsFrame() const
{
    return d->actionsPage;
}

Q3ListViewItem* VyCustomizeDlg::customActionGroup()
{
    return d->actionsPage ? d->actionsPage->getGroup(QStringLiteral("Custom")) : nullptr;
}

void VyCustomizeDlg::endShortcutGrab()
{
    // A grab still running would take the keys meant for the dialog that
    // comes next, and write into rows that a refill replaced.
    if (d->actionsPage)
        d->actionsPage->endShortcutGrab();
}

void VyCustomizeDlg::accept()
{
    // A shortcut grab still running would outlive the dialog and take the
    // next keys typed in the main window.
    endShortcutGrab();
    // The base runs apply() before it closes.
    VyBasicDialog::accept();
}

void VyCustomizeDlg::apply()
{
    if (!d->actionsPage)
        return;   // no pages without a main window
    {
        BusyCursor busy;
        if (d->actionsPage->isModified())
            d->actionsPage->applyChanges();
        d->viewportPage->applyChanges();
        d->menusPage->applyChanges();
        d->toolbarsPage->applyChanges();
        d->activitiesPage->applyChanges();
    }
    d->applied = true;
}

void VyCustomizeDlg::reject()
{
    endShortcutGrab();
    const bool changed = d->applied || (d->activitiesPage && d->activitiesPage->isModified());
    VyMainWindow* window = vyApp ? vyApp->getInterface() : nullptr;
    if (changed && window) {
        VyApp::setBusyCursor();
        // Only from what was saved when the dialog opened: the custom actions
        // go only when their snapshot is there to bring them back.
        if (VyActionMgr* actions = window->getActionMgr()) {
            if (d->hasSnapshot(CustomActionsSnapshot))
                actions->removeAllCustomActions();
            for (int which : {ActionsSnapshot, MenusSnapshot, ToolbarsSnapshot, CustomActionsSnapshot}) {
                if (d->hasSnapshot(which))
                    actions->loadInterfaceFile(d->snapshots[which], false);
            }
        }
        VyPaneMgr* panes = window->getPaneMgr();
        if (panes && d->hasSnapshot(LayoutSnapshot))
            panes->restoreLayout(d->snapshots[LayoutSnapshot]);
        QApplication::restoreOverrideCursor();
    }
    VyBasicDialog::reject();
}

void VyCustomizeDlg::showOptionsMenu()
{
}

void VyCustomizeDlg::reportUnsavedSnapshots(const QString& folder, const QStringList& parts)
{
    const QString title = tr("Customize %1").arg(VyApp::getAppName());
    const QString text = tr("These parts of the interface could not be saved in the temporary folder \"%1\": %2. "
                            "Cancel cannot undo the changes made to them.")
                             .arg(QDir::toNativeSeparators(folder), parts.join(QLatin1String(", ")));
    // Said once, when the dialog's loop first runs: a box shown from the
    // constructor would run a loop while the dialog is half built.
    QTimer::singleShot(0, this, [title, text] { VyApp::warnUser(nullptr, title, text); });
}

int VyCustomizeDlg::askFileKind(const QString& title, const QStringList& kinds)
{
    // Preselect the kind that the page in front edits.
    QWidget* current = d->tabWidget ? d->tabWidget->currentWidget() : nullptr;
    int preselect = ActionsKind;
    if (current && current == d->activitiesPage)
        preselect = LayoutKind;
    else if (current && current == d->menusPage)
        preselect = MenusKind;
    else if (current && current == d->toolbarsPage)
        preselect = ToolbarsKind;

    bool ok = false;
    const QString answer =
        QInputDialog::getItem(this, title, tr("Interface File Type :"), kinds, preselect, false, &ok);
    return ok ? kinds.indexOf(answer) : -1;
}

void VyCustomizeDlg::doExport()
{
    endShortcutGrab();
    VyMainWindow* window = vyApp ? vyApp->getInterface() : nullptr;
    if (!window || !window->getActionMgr() || !window->getPaneMgr())
        return;
    const int kind = askFileKind(tr("Export"), {tr("Layout"), tr("Actions"), tr("Menus"), tr("Tool Bars")});
    if (kind < 0)
        return;

    VyFileFilter filter;
    filter.newFilter(VyApp::getAppName() + tr(" UI Config"));
    filter.addExtension(QStringLiteral("vjx"));
    const QString folder = vyApp->getAppDataPath() + QLatin1String(kExportFolders[kind]);
    QString file;
    if (!window->doFileDialog(false, tr("Select a Configuration File to Export"), folder, filter, file, nullptr,
                              nullptr))
        return;

    // The dialog may have lost its managers while the file dialog ran.
    VyActionMgr* actions = window->getActionMgr();
    VyPaneMgr* panes = window->getPaneMgr();
    if (!actions || !panes)
        return;
    BusyCursor busy;
    switch (kind) {
    case LayoutKind:
        // A layout holds the activities, which live in the page until written.
        if (d->activitiesPage)
            d->activitiesPage->applyChanges();
        panes->saveLayout(file, QString());
        break;
    case ActionsKind: actions->saveActionsFile(file); break;
    case MenusKind: actions->saveMenusFile(file); break;
    case ToolbarsKind: actions->saveToolBarsFile(file); break;
    }
}

void VyCustomizeDlg::doImport()
{
    endShortcutGrab();
    VyMainWindow* window = vyApp ? vyApp->getInterface() : nullptr;
    if (!window || !window->getActionMgr() || !window->getPaneMgr())
        return;
    const int kind = askFileKind(tr("Import"), {tr("Layouts"), tr("Actions"), tr("Menus"), tr("Tool Bars")});
    if (kind < 0)
        return;

    VyFileFilter filter;
    filter.newFilter(tr("%1 UI Config").arg(VyApp::getAppName()));
    filter.addExtension(QStringLiteral("vjx"));
    const QString folder = QString(QLatin1String(kImportFolders[kind])).arg(vyApp->getResourcesPath());
    QString file;
    if (!window->doFileDialog(true, tr("Select a Configuration File to Import"), folder, filter, file, nullptr,
                              nullptr))
        return;

    VyActionMgr* actions = window->getActionMgr();
    VyPaneMgr* panes = window->getPaneMgr();
    if (!actions || !panes)
        return;
    BusyCursor busy;
    // The host reads whatever the file holds; the kind only chose the folder.
    if (kind == LayoutKind)
        panes->restoreLayout(file, false);
    else
        actions->loadInterfaceFile(file, false);
    refillListPages();
    d->applied = true;
}

QString VyCustomizeDlg::defaultLayoutToRestore(const QString& layoutName) const
{
    VyPaneMgr* panes = vyApp->getInterface()->getPaneMgr();
    const int p = layoutName.isEmpty() ? -1 : panes->getDefaultLayoutNames().indexOf(layoutName);
    const QString defaultLayout = panes->getDefaultLayout();
    const QString simple = panes->getSimpleLayout();
    const QString basic = panes->getBasicLayout();
    const QString standard = panes->getStandardLayout();
    const QString advanced = panes->getAdvancedLayout();
    const QString pro = panes->getProLayout();

    // The layout that the name stands for.
    QString first;
    switch (p) {
    case -1: first = vyApp->getAppDataPath() + "/user layouts/" + layoutName + ".vjx"; break;
    case 0: first = simple; break;
    case 1: first = basic; break;
    case 2: first = standard; break;
    case 3: first = exists(defaultLayout) ? defaultLayout : advanced; break;
    case 4: first = pro; break;
    default: break;
    }
    if (exists(first))
        return first;

    // Otherwise the first of the shipped layouts that exists.
    if (exists(defaultLayout))
        return defaultLayout;
    if (panes->getUseWorkflowAssistance() && exists(simple))
        return simple;
    for (const QString& path : {basic, standard, advanced, pro}) {
        if (exists(path))
            return path;
    }
    return QString();
}

void VyCustomizeDlg::doRestoreDefaults()
{
    endShortcutGrab();
    VyMainWindow* window = vyApp ? vyApp->getInterface() : nullptr;
    if (!window || !window->getActionMgr() || !window->getPaneMgr())
        return;
    const QString name = lastLayout();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        vyApp->getDialogParent(), tr("Restore \"%1\" Defaults").arg(name),
        tr("This will cause any changes made to Shortcuts, Icons, Activities, Menus or Tool Bars to be reverted "
           "to the defaults defined by the \"%1\" layout - the last layout applied. These changes will be "
           "previewed as though you pressed the Apply button, but you will still need to Accept the dialog to "
           "commit the changes. Would you like to continue?")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The question ran a loop of its own: the host may have changed under it.
    window = vyApp ? vyApp->getInterface() : nullptr;
    if (!window || !window->getActionMgr() || !window->getPaneMgr())
        return;

    BusyCursor busy;
    d->applied = true;
    const QString path = defaultLayoutToRestore(name);
    if (path.isEmpty())
        window->getActionMgr()->buildDefaultInterface();
    else
        window->getPaneMgr()->restoreLayout(QFileInfo(path).absoluteFilePath());
    refillListPages();
}

void VyCustomizeDlg::refillListPages()
{
    // The viewport page keeps its own values: the files hold no mouse settings.
    if (d->actionsPage)
        d->actionsPage->fillList();
    if (d->menusPage)
        d->menusPage->fillList();
    if (d->toolbarsPage)
        d->toolbarsPage->fillList();
    if (d->activitiesPage)
        d->activitiesPage->fillList();
}
