#include "vytoolbarsframe.h"

#include "vycustomitem.h"
#include "vyblockstack.h"
#include "vycustomview.h"
#include "vypagehelpers.h"
#include "vywarn.h"

#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vyfilefilter.h"
#include "vyfileio.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vyscript.h"
#include "vystyleinterface.h"
#include "vytoolbar.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QVBoxLayout>


namespace {

const char kUIDefinitionDirKey[] = "UIDefinitionDir";

// The script written beside a chosen .ui file. It reads the .ui path at run
// time from its own file name (same folder, same base name), so the script
// holds no path and any folder or file name is safe. The path is joined, not
// built with arg(): chained arg() calls took a "%2" in the folder's name for
// the second marker, so "with%2x/form.vja" loaded "withformx/form.ui".
const char* const kUiLoaderScriptLines[] = {
    "var oFile = new VyFile( getScriptFileName() );",
    "var sFile = oFile.path() + \"/\" + oFile.baseName() + \".ui\";",
    "var oUiFile = new VyFileInfo( sFile );",
    "if( oUiFile.exists() )",
    "{",
    "\tvar wParentWgt = getWidget();",
    "\t",
    "\tvar oUiLoader = new VyUiLoader();",
    "\toUiLoader.setWorkingDirectory( oFile.path() );",
    "\tvar wUiLoaderWgt = oUiLoader.load( sFile, wParentWgt );",
    "\t",
    "\tvar lytMain = new VyVBoxLayout( wParentWgt );",
    "\tlytMain.addWidget( wUiLoaderWgt );",
    "}",
};

// The path line of the loader scripts written before, which is the only
// line they differ in. Such a script is ours: it is brought up to date when
// its .ui file is chosen again, and runs as it did until then.
const int kUiLoaderPathLine = 1;
const char kEarlierUiLoaderPathLine[] = "var sFile = String( \"%1/%2.ui\" ).arg( oFile.path() ).arg( oFile.baseName() );";

QByteArray uiLoaderScriptText(const char* pathLine = nullptr)
{
    VyScript script{QString()};
    for (int i = 0; i < int(sizeof kUiLoaderScriptLines / sizeof *kUiLoaderScriptLines); ++i)
        script.addLine(QString::fromLatin1(i == kUiLoaderPathLine && pathLine ? pathLine : kUiLoaderScriptLines[i]), 0);
    return (script.getText() + QLatin1Char('\n')).toUtf8();
}

// Why the .ui file at uiPath cannot get a loader script, or an empty
// string. The script finds its .ui file by its own base name, so the name
// before ".ui" must not be empty; a name with bytes the host could not decode
// (shown as U+FFFD) would name another file.
QString uiPathProblem(const QString& uiPath)
{
    if (VyFileIO::getShortFileName(uiPath) == QLatin1String(".ui"))
        return QStringLiteral("the file name has nothing before \".ui\"");
    if (QFile::decodeName(QFile::encodeName(uiPath)) != uiPath
        || (uiPath.contains(QChar(QChar::ReplacementCharacter)) && !QFileInfo::exists(uiPath)))
        return QStringLiteral("the file name cannot be represented");
    if (QFileInfo(uiPath).isDir())
        return QStringLiteral("it is a folder");
    return QString();
}

// Writes the loader script for the .ui file at uiPath and returns the
// script's path: the .ui path with the script suffix. A regular file already
// standing at that path is kept as it is, never overwritten: it may be the
// user's own script, and the widget then runs it; so is a symbolic link to
// a regular file. Anything else there (a dangling link, a folder, a pipe) is
// never followed or replaced, and the script is only ever created new, so a
// link put there meanwhile is not written through. When no script can stand at the path
// the result is empty, with a warning, so no row names a missing script.
QString writeUiLoaderScript(const QString& uiPath)
{
    if (uiPath.isEmpty())
        return QString();
    const QString scriptPath = VyFileIO::changeFileExtension(uiPath, QStringLiteral("vja"));
    auto refuse = [&](const QString& why) {
        VY_WARN(QStringLiteral("no loader script for %1: %2; no custom widget added").arg(uiPath, why));
        return QString();
    };
    const QString problem = uiPathProblem(uiPath);
    if (!problem.isEmpty())
        return refuse(problem);

    const QByteArray text = uiLoaderScriptText();

    const QFileInfo existing(scriptPath);
    if (existing.exists() || existing.isSymLink()) {
        // A link to a regular file is read where it leads and used as it
        // stands: nothing is written through it.
        const bool link = existing.isSymLink();
        QByteArray old;
        if (!existing.isFile() || !VyFileIO::readRegularFile(link ? existing.canonicalFilePath() : scriptPath, old))
            return refuse((link ? QStringLiteral("%1 is a symbolic link") : QStringLiteral("%1 is not a regular file")).arg(scriptPath));
        if (!link && old == uiLoaderScriptText(kEarlierUiLoaderPathLine)) {
            QSaveFile update(scriptPath);
            if (!update.open(QIODevice::WriteOnly) || update.write(text) != text.size() || !update.commit())
                return refuse(QStringLiteral("cannot write %1: %2").arg(scriptPath, update.errorString()));
        } else if (old != text) {
            VY_WARN(QStringLiteral("kept the existing script %1; no loader script written").arg(scriptPath));
        }
        return scriptPath;
    }
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return refuse(QStringLiteral("cannot create %1: %2").arg(scriptPath, file.errorString()));
    if (file.write(text) != text.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        file.remove();
        return refuse(QStringLiteral("cannot write %1: %2").arg(scriptPath, error));
    }
    return scriptPath;
}

// Asks for a custom widget's script or .ui file; empty when cancelled. The
// chosen folder is remembered for the next time. A .ui file (lower-case
// suffix) is replaced by the loader script written beside it.
QString chooseCustomWidgetFile()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    if (!window)
        return QString();

    VyAppSettings settings;
    QString path = settings.getStringValue(QLatin1String(kUIDefinitionDirKey), QString());

    // Filter names and title are used as they stand, untranslated.
    VyFileFilter filter;
    filter.newFilter(QStringLiteral("Korvel Script files"));
    VyScript::addScriptOpenExtensionsToFilter(filter);
    filter.newFilter(QStringLiteral("UI Definition files"));
    filter.addExtension(QStringLiteral("ui"));

    // The result string starts out holding the start folder.
    const QString startDir = path;
    if (!window->doFileDialog(true, QStringLiteral("Select a Custom UI Definition"), startDir, filter, path,
                              nullptr, vyApp->getDialogParent()))
        return QString();

    settings.setStringValue(QLatin1String(kUIDefinitionDirKey), VyFileIO::getFilePath(path));
    if (VyFileIO::getFileExtension(path) == QLatin1String("ui") || VyFileIO::getShortFileName(path) == QLatin1String(".ui"))
        path = writeUiLoaderScript(path);
    return path;
}

// The rule for new entries made at the current row: on a toolbar the entry
// becomes its first entry and the toolbar opens; on an entry it goes just
// after that entry in the same toolbar. make builds the entry under the
// parent it is given (as that parent's first child).
template <typename Make>
void addEntryAt(VyUICustomItem* current, Make make)
{
    if (!current)
        return;
    if (current->rtti() == VyUICustomItem::Toolbar) {
        make(current);
        if (!current->isOpen())
            current->setOpen(true);
        return;
    }
    // Entries always stand in a toolbar; a row without a parent has no
    // toolbar to take the new entry.
    Q3ListViewItem* toolbar = current->parent();
    if (!toolbar)
        return;
    Q3ListViewItem* entry = make(toolbar);
    entry->moveItem(current);
}

} // namespace

class VyToolbarsFrame::Private
{
public:
    VyToolbarsUIView* view = nullptr;
};

VyToolbarsFrame::VyToolbarsFrame(QWidget* parent, const QString& name)
    : VyOptionsFrame(tr("Tool Bars"), parent, name), d(new Private)
{
    QVBoxLayout* layout = vyPageLayout();

    d->view = new VyToolbarsUIView(this);
    vySetUpPageList(d->view, Q3ListView::AllColumns);
    d->view->setDragAutoScroll(true);
    connect(d->view, &Q3ListView::contextMenuRequested, this, &VyToolbarsFrame::contextMenu);

    layout->addWidget(d->view, 1);
    setLayout(layout);
    fillList();
}

VyToolbarsFrame::~VyToolbarsFrame()
{
    delete d;
}

Q3ListView* VyToolbarsFrame::getListView() const
{
    return d->view;
}

void VyToolbarsFrame::fillList()
{
    VyPaneMgr* pm = vyCustomizePaneMgr();
    if (!pm)
        return;
    d->view->clear();

    for (int i = pm->getNumToolBars() - 1; i >= 0; --i) {
        VyToolBar* tb = pm->getToolBar(i);
        if (!tb)
            continue;
        auto* row = new VyUIToolbarItem(d->view, tb->windowTitle());

        // Names seen per kind: an action, custom action or custom widget is
        // shown once, at its last occurrence (the walk runs backwards and
        // each new row becomes the first).
        QStringList actions, customActions, widgets;
        auto firstSight = [](QStringList& seen, const QString& name) {
            if (seen.contains(name))
                return false;
            seen.append(name);
            return true;
        };

        QListIterator<VyToolBarItem*> it = tb->itemListIterator();
        it.toBack();
        while (it.hasPrevious()) {
            const VyToolBarItem* entry = it.previous();
            if (!entry)
                continue;
            switch (entry->type()) {
            case VyToolBarItem::Separator:
                new VyUIToolbarSeparatorItem(row);
                break;
            case VyToolBarItem::Action:
                if (firstSight(actions, entry->getAction()))
                    new VyUIToolbarActionItem(entry->getAction(), row);
                break;
            case VyToolBarItem::CustomAction:
                if (firstSight(customActions, entry->getAction()))
                    new VyUIToolbarCustomActionItem(entry->getAction(), row);
                break;
            case VyToolBarItem::CustomWidget:
                if (firstSight(widgets, entry->getUIScript()))
                    new VyUIToolbarCustomWidgetItem(entry->getUIScript(), row);
                break;
            case VyToolBarItem::ViewportAlignmentSpacer:
                new VyUIToolbarViewportAlignmentSpacerItem(row);
                break;
            case VyToolBarItem::ViewportCenterAlignSpacer:
                new VyUIToolbarViewportCenterAlignSpacerItem(row);
                break;
            default:
                break;
            }
        }
    }
}

void VyToolbarsFrame::applyChanges()
{
    VyPaneMgr* pm = vyCustomizePaneMgr();
    if (!pm)
        return;
    Q3ListViewItem* first = d->view->firstChild();
    QSet<QString> before;
    for (int b = 0; b < pm->getNumToolBars(); ++b)
        before.insert(pm->getToolBar(b)->getName());
    pm->removeAllToolBars();
    if (VyUICustomItem::isCustomItem(first))
        VyUICustomItem::applyTree(d->view);
    // A toolbar made here would be off in every activity, where nothing
    // shows it: it appears in the activity the user works in.
    VyActivityLayout* current = pm->getActivityLayout(pm->getCurrentActivityLayout());
    for (int b = 0; current && b < pm->getNumToolBars(); ++b) {
        const QString name = pm->getToolBar(b)->getName();
        if (!before.contains(name))
            current->setToolbarEnabled(name, true);
    }
}

void VyToolbarsFrame::showEvent(QShowEvent* event)
{
    VyUICustomItem::showCurrentCustomActionTexts(d->view);
    VyOptionsFrame::showEvent(event);
}

void VyToolbarsFrame::resetOptions()
{
    d->view->clear();
    fillList();
}

void VyToolbarsFrame::contextMenu(Q3ListViewItem* item, const QPoint& pnt, int /*col*/)
{
    if (!item)
        return;

    QMenu menu;
    QAction* rename = nullptr;
    if (item->rtti() == VyUICustomItem::Toolbar) {
        rename = menu.addAction(tr("Rename Toolbar..."));
        menu.addSeparator();
    }
    QAction* remove = menu.addAction(tr("Remove Item"));
    menu.addSeparator();
    QAction* addToolbar = menu.addAction(tr("Add Toolbar..."));
    menu.addSeparator();
    QAction* addSeparator = menu.addAction(tr("Add Separator"));
    menu.addSeparator();
    QAction* addLeftSpacer = menu.addAction(tr("Add Viewport Left Aligning Spacer"));
    QAction* addCenterSpacer = menu.addAction(tr("Add Viewport Centering Spacer"));
    menu.addSeparator();
    QAction* addWidget = menu.addAction(tr("Add Custom Widget..."));

    // The menu runs an event loop in which the row may go (a refill, say):
    // act only on a row that is still in the list.
    const VyRowGuard row(d->view, item);
    QAction* chosen = menu.exec(pnt);
    if (!chosen || !row.rowIsThere())
        return;

    if (chosen == rename)
        item->startRename(0);
    else if (chosen == remove)
        delete item;
    else if (chosen == addToolbar)
        createToolbar();
    else if (chosen == addSeparator)
        createSeparator();
    else if (chosen == addLeftSpacer)
        createLeftAligningSpacer();
    else if (chosen == addCenterSpacer)
        createCenteringSpacer();
    else if (chosen == addWidget)
        createCustomWidget();
}

void VyToolbarsFrame::createSeparator()
{
    addEntryAt(VyUICustomItem::customItem(d->view->currentItem()),
               [](Q3ListViewItem* parent) { return new VyUIToolbarSeparatorItem(parent); });
}

void VyToolbarsFrame::createLeftAligningSpacer()
{
    addEntryAt(VyUICustomItem::customItem(d->view->currentItem()),
               [](Q3ListViewItem* parent) { return new VyUIToolbarViewportAlignmentSpacerItem(parent); });
}

void VyToolbarsFrame::createCenteringSpacer()
{
    addEntryAt(VyUICustomItem::customItem(d->view->currentItem()),
               [](Q3ListViewItem* parent) { return new VyUIToolbarViewportCenterAlignSpacerItem(parent); });
}

void VyToolbarsFrame::createToolbar()
{
    VyUICustomItem* current = VyUICustomItem::customItem(d->view->currentItem());
    if (!current || !current->listView())
        return;
    auto* toolbar = new VyUIToolbarItem(current->listView(), tr("New Toolbar"));
    // Apply finds or makes the host toolbar by this name.
    toolbar->setText(0, VyCustomizeUIView::freeName(toolbar, tr("New Toolbar")));
    Q3ListViewItem* target = current->rtti() == VyUICustomItem::Toolbar ? current : current->parent();
    if (!target)
        return;
    toolbar->moveItem(target);
    toolbar->startRename(0);
}

void VyToolbarsFrame::createCustomWidget()
{
    // The current row is looked up again after the file chooser, whose event
    // loop may have changed the list.
    if (!VyUICustomItem::customItem(d->view->currentItem()))
        return;
    const QString path = chooseCustomWidgetFile();
    if (path.isEmpty())
        return;
    addEntryAt(VyUICustomItem::customItem(d->view->currentItem()),
               [&path](Q3ListViewItem* parent) { return new VyUIToolbarCustomWidgetItem(path, parent); });
}
