#include "vycustomizedlg.h"

#include "vyactionsframe.h"
#include "vyactivitiesframe.h"
#include "vyblockstack.h"
#include "vycustomizesnapshot.h"
#include "vycustomizetransfer.h"
#include "vymenusframe.h"
#include "vypagehelpers.h"
#include "vytoolbarsframe.h"
#include "vyviewportshortcutsframe.h"

#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vydynamicdividerwgt.h"
#include "vyextendedtabwidget.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vystyleinterface.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Names the dialog to its base class and begins the object name of each widget made here: with
// "TabWgt" it gives "CustomizeDlgTabWgt".
const QString kName = QStringLiteral("CustomizeDlg");

// Gives an empty string when the setting was never stored.
QString lastLayout()
{
    return VyAppSettings().getStringValue(QStringLiteral("LastLayout"), QString(), nullptr);
}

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
    // the snapshot, so Cancel must put all of it back.
    bool applied = false;
    // Set when the actions page edited custom actions: it sends those edits
    // to the host at once, so Cancel must put them back even when nothing
    // was applied.
    bool customActionsTouched = false;
    // The temporary folder the snapshot is made under, for the messages.
    QString tempRoot;
    VyCustomizeSnapshot snapshot;
};

VyCustomizeDlg::VyCustomizeDlg(QWidget* parent)
    : VyBasicDialog(parent, kName), d(new Private)
{
    if (vyCustomizeMainWindow())
        buildPages();
}

VyCustomizeDlg::~VyCustomizeDlg()
{
    // The pages are child widgets and are destroyed later, in the base destructor. A page must not
    // call back into the dialog from its own destructor, since d is gone by then.
    delete d;
}

void VyCustomizeDlg::buildPages()
{
    const int m = vyHostStyleMetric(VyStyleInterface::PM_LayoutSpacing, this);
    d->tempRoot = vyApp->getTempPath();
    const VyBusyCursor busy;
    // The opening state, for Cancel; written before any page is built.
    takeSnapshot();

    setWindowTitle(tr("Customize %1").arg(VyApp::getAppName()));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(m);
    auto* baseLabel = new QLabel(tr("Base Layout : %1").arg(lastLayout()));
    baseLabel->setObjectName(kName + "BaseLayoutLbl");
    layout->addWidget(baseLabel);
    layout->addWidget(buildPageTabs(m), 1);
    layout->addWidget(buildViewportBox(), 0);
    addLayout(layout, 0);

    resize(QSize(600, 600).expandedTo(minimumSizeHint()));
    setMinimumSize(600, 600);
    addExtraButtons();

    d->applied = false;
    showApplyButton(true);
}

void VyCustomizeDlg::takeSnapshot()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    const VyCustomizeSnapshot::Parts unsaved =
        d->snapshot.take(d->tempRoot, window->getActionMgr(), window->getPaneMgr());
    if (unsaved)
        reportParts(unsaved, false);
}

// The actions page in one tab widget and the activities, menus and toolbars
// pages in another, joined by a divider.
QWidget* VyCustomizeDlg::buildPageTabs(int spacing)
{
    auto* actionTabs = new VyExtendedTabWidget(this, true);
    actionTabs->setObjectName(kName + "ActionTabWgt");
    d->actionsPage = new VyActionsFrame(actionTabs, QStringLiteral("ActionsTab"));
    d->actionsPage->setObjectName(kName + "ActionsFrame");
    connect(d->actionsPage, &VyActionsFrame::customActionsEdited, this, [this] { d->customActionsTouched = true; });
    actionTabs->addTab(d->actionsPage, d->actionsPage->getLabel());

    d->tabWidget = new VyExtendedTabWidget(this, true);
    d->tabWidget->setObjectName(kName + "TabWgt");
    const auto addPage = [this](VyOptionsFrame* page, const char* part) {
        page->setObjectName(kName + QLatin1String(part));
        d->tabWidget->addTab(page, page->getLabel());
    };
    d->activitiesPage = new VyActivitiesFrame(d->tabWidget, QStringLiteral("ActivitiesTab"));
    addPage(d->activitiesPage, "ActivitiesFrame");
    d->menusPage = new VyMenusFrame(d->tabWidget, QStringLiteral("MenusTab"));
    addPage(d->menusPage, "MenusFrame");
    d->toolbarsPage = new VyToolbarsFrame(d->tabWidget, QStringLiteral("ToolBarsTab"));
    addPage(d->toolbarsPage, "ToolBarsFrame");

    auto* divider = new VyDynamicDividerWgt(this, actionTabs, d->tabWidget, QString());
    divider->setDividerBar(Qt::Vertical, VyDynamicDividerWgt::ThinBar);
    divider->setObjectName(kName + "DividerWgt");
    divider->setSpacing(spacing);
    divider->setToggleDirection(VyDynamicDividerWgt::NoWidget);
    return divider;
}

QWidget* VyCustomizeDlg::buildViewportBox()
{
    auto* shortcutsBox = new QGroupBox(tr("Viewport Shortcuts :"), this);
    shortcutsBox->setObjectName(kName + "ShortcutsGrpBox");
    auto* boxLayout = new QVBoxLayout(shortcutsBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(0);
    d->viewportPage = new VyViewportShortcutsFrame(shortcutsBox, QStringLiteral("ViewToolShortcutsFrm"));
    d->viewportPage->setObjectName(kName + "ViewToolShortcutsFrm");
    boxLayout->addWidget(d->viewportPage);
    return shortcutsBox;
}

void VyCustomizeDlg::addExtraButtons()
{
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
}

VyActionsFrame* VyCustomizeDlg::getActionsFrame() const
{
    return d->actionsPage;
}

QString VyCustomizeDlg::snapshotFolder() const
{
    return d->snapshot.folder();
}

// Reached through the VyCustomActionGroupSource interface, so a caller needs neither this class
// nor the actions page.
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
        const VyBusyCursor busy;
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
    rollBack();
    VyBasicDialog::reject();
}

void VyCustomizeDlg::rollBack()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    if (!window || !d->activitiesPage)
        return;
    VyActionMgr* actions = window->getActionMgr();
    VyPaneMgr* panes = window->getPaneMgr();
    using Snapshot = VyCustomizeSnapshot;
    Snapshot::Parts parts = 0;
    if (d->applied || d->activitiesPage->isModified())
        parts = Snapshot::allParts();
    else if (d->customActionsTouched && d->snapshot.differs(Snapshot::CustomActions, actions, panes))
        parts = Snapshot::only(Snapshot::CustomActions);
    if (!parts)
        return;
    Snapshot::Parts failed = 0;
    {
        const VyBusyCursor busy;
        failed = d->snapshot.restore(parts, actions, panes);
    }
    if (failed)
        reportParts(failed, true);
}

void VyCustomizeDlg::showOptionsMenu()
{
    // Empty on purpose: the slot belongs to the dialog's published meta-object, but there is no options menu.
}

void VyCustomizeDlg::reportParts(unsigned parts, bool unrestorable)
{
    const QString folder = d->snapshot.folder().isEmpty() ? d->tempRoot : d->snapshot.folder();
    const QString title = tr("Customize %1").arg(VyApp::getAppName());
    const QString names = VyCustomizeSnapshot::partNames(parts);
    if (unrestorable) {
        // Cancel is closing the dialog: said now, over it.
        VyApp::warnUser(this, title,
                        tr("These parts of the interface could not be restored from the temporary folder \"%1\": "
                           "%2. They stay as they are now.")
                            .arg(QDir::toNativeSeparators(folder), names));
        return;
    }
    const QString text = tr("These parts of the interface could not be saved in the temporary folder \"%1\": %2. "
                            "Cancel cannot undo the changes made to them.")
                             .arg(QDir::toNativeSeparators(folder), names);
    // Said once, when the dialog's loop first runs: a box shown from the
    // constructor would run a loop while the dialog is half built.
    QTimer::singleShot(0, this, [title, text] { VyApp::warnUser(nullptr, title, text); });
}

int VyCustomizeDlg::askFileKind(const QString& title, const QStringList& kinds)
{
    // Preselect the kind that the page in front edits.
    QWidget* current = d->tabWidget ? d->tabWidget->currentWidget() : nullptr;
    int preselect = VyCustomizeTransfer::Actions;
    if (current && current == d->activitiesPage)
        preselect = VyCustomizeTransfer::Layout;
    else if (current && current == d->menusPage)
        preselect = VyCustomizeTransfer::Menus;
    else if (current && current == d->toolbarsPage)
        preselect = VyCustomizeTransfer::ToolBars;

    bool ok = false;
    const QString answer =
        QInputDialog::getItem(this, title, tr("Interface File Type :"), kinds, preselect, false, &ok);
    return ok ? kinds.indexOf(answer) : -1;
}

void VyCustomizeDlg::doExport()
{
    transfer(VyCustomizeTransfer::Export);
}

void VyCustomizeDlg::doImport()
{
    transfer(VyCustomizeTransfer::Import);
}

void VyCustomizeDlg::transfer(int how)
{
    endShortcutGrab();
    const auto direction = VyCustomizeTransfer::Direction(how);
    const auto usableWindow = []() -> VyMainWindow* {
        VyMainWindow* window = vyCustomizeMainWindow();
        return window && window->getActionMgr() && window->getPaneMgr() ? window : nullptr;
    };
    VyMainWindow* window = usableWindow();
    if (!window)
        return;
    const bool isExport = direction == VyCustomizeTransfer::Export;
    const int chosen = askFileKind(isExport ? tr("Export") : tr("Import"), VyCustomizeTransfer::kindTexts(direction));
    if (chosen < 0)
        return;
    const auto kind = VyCustomizeTransfer::Kind(chosen);
    QString file;
    if (!VyCustomizeTransfer::askFile(window, direction, kind, file))
        return;
    // The dialog may have lost its managers while the file dialog ran.
    window = usableWindow();
    if (!window)
        return;

    const VyBusyCursor busy;
    // A layout holds the activities, which live in the page until written.
    if (isExport && kind == VyCustomizeTransfer::Layout && d->activitiesPage)
        d->activitiesPage->applyChanges();
    const bool done = VyCustomizeTransfer::run(window, direction, kind, file, this);
    // A failed Import changed nothing: the pages keep their edits.
    if (isExport || !done)
        return;
    refillListPages();
    d->applied = true;
}

void VyCustomizeDlg::doRestoreDefaults()
{
    endShortcutGrab();
    VyMainWindow* window = vyCustomizeMainWindow();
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
    window = vyCustomizeMainWindow();
    if (!window || !window->getActionMgr() || !window->getPaneMgr())
        return;

    const VyBusyCursor busy;
    d->applied = true;
    const QString path = window->getPaneMgr()->defaultLayoutFor(name, vyApp->getAppDataPath() + "/user layouts");
    if (path.isEmpty())
        window->getActionMgr()->buildDefaultInterface();
    else
        window->getPaneMgr()->restoreLayout(QFileInfo(path).absoluteFilePath());
    refillListPages();
}

// The pages can be null even if a main window exists by now, because they are built only at
// construction; hence the test on each.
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
