/*
 * Carries one interface file between disk and the host's managers, in the direction and of the
 * kind the caller names. A table indexed by kind supplies the chooser texts and the start folders,
 * and the file path picked in the host dialog is then handed to run(). That fetches both managers
 * from the main window, passes the file to save() or load(), and turns a false result into a
 * warning. No state is kept between the calls, so the caller must pass the same direction and kind
 * to each step.
 */
#include "vycustomizetransfer.h"

#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyfilefilter.h"
#include "vyinterfacefile.h"
#include "vymainwindow.h"
#include "vypanemgr.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The dialog's texts keep the dialog's translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("VyCustomizeDlg", text);
}

struct KindInfo
{
    // Both texts are only marked for translation here; tr() looks them up at each use, so the
    // static table holds no translated string.
    const char* exportText;
    const char* importText;
    const char* exportFolder;   // under the application-data folder
    const char* importFolder;   // "%1": the resources folder
};
// Rows are found by Kind value, so their order must match the enum: Menus is 2 and takes the third
// row.
const KindInfo kKinds[] = {
    {QT_TRANSLATE_NOOP("VyCustomizeDlg", "Layout"), QT_TRANSLATE_NOOP("VyCustomizeDlg", "Layouts"), "/user layouts",
     "%1/layouts"},
    {QT_TRANSLATE_NOOP("VyCustomizeDlg", "Actions"), QT_TRANSLATE_NOOP("VyCustomizeDlg", "Actions"),
     "/user layouts/actions", "%1/actions"},
    {QT_TRANSLATE_NOOP("VyCustomizeDlg", "Menus"), QT_TRANSLATE_NOOP("VyCustomizeDlg", "Menus"),
     "/user layouts/menus", "%1/menus"},
    {QT_TRANSLATE_NOOP("VyCustomizeDlg", "Tool Bars"), QT_TRANSLATE_NOOP("VyCustomizeDlg", "Tool Bars"),
     "/user layouts/toolbars", "%1/toolbars"},
};

// Only a layout goes through the pane manager. Neither pointer is checked here, because run() has
// already refused null managers.
bool save(VyCustomizeTransfer::Kind kind, const QString& file, VyActionMgr* actions, VyPaneMgr* panes)
{
    switch (kind) {
    case VyCustomizeTransfer::Layout: return panes->saveLayout(file, QString());
    case VyCustomizeTransfer::Actions: return actions->saveActionsFile(file);
    case VyCustomizeTransfer::Menus: return actions->saveMenusFile(file);
    case VyCustomizeTransfer::ToolBars: return actions->saveToolBarsFile(file);
    }
    return false;
}

// The host reads whatever the file holds; the kind only chose the folder.
bool load(VyCustomizeTransfer::Kind kind, const QString& file, VyActionMgr* actions, VyPaneMgr* panes)
{
    if (kind == VyCustomizeTransfer::Layout)
        return panes->restoreLayout(file, false);
    return actions->loadInterfaceFile(file, false);
}

} // namespace

QStringList VyCustomizeTransfer::kindTexts(Direction direction)
{
    QStringList texts;
    for (const KindInfo& k : kKinds)
        texts << tr(direction == Export ? k.exportText : k.importText);
    return texts;
}

// The kind indexes the table unchecked and window is dereferenced at once, so both must be valid,
// whereas run() accepts a null window.
bool VyCustomizeTransfer::askFile(VyMainWindow* window, Direction direction, Kind kind, QString& file)
{
    VyFileFilter filter;
    if (direction == Export) {
        filter.newFilter(VyApp::getAppName() + tr(" UI Config"));
        filter.addExtension(QStringLiteral("vjx"));
        const QString folder = vyApp->getAppDataPath() + QLatin1String(kKinds[kind].exportFolder);
        return window->doFileDialog(false, tr("Select a Configuration File to Export"), folder, filter, file,
                                    nullptr, nullptr);
    }
    filter.newFilter(tr("%1 UI Config").arg(VyApp::getAppName()));
    filter.addExtension(QStringLiteral("vjx"));
    // For Menus and a resources folder of /opt/app this gives /opt/app/menus.
    const QString folder = QString(QLatin1String(kKinds[kind].importFolder)).arg(vyApp->getResourcesPath());
    return window->doFileDialog(true, tr("Select a Configuration File to Import"), folder, filter, file, nullptr,
                                nullptr);
}

bool VyCustomizeTransfer::run(VyMainWindow* window, Direction direction, Kind kind, const QString& file,
                              QWidget* parent)
{
    VyActionMgr* actions = window ? window->getActionMgr() : nullptr;
    VyPaneMgr* panes = window ? window->getPaneMgr() : nullptr;
    if (!actions || !panes)
        return false;
    const bool done = direction == Export ? save(kind, file, actions, panes) : load(kind, file, actions, panes);
    if (!done) {
        const QString text = direction == Export
            ? tr("The interface file \"%1\" could not be exported.\n\n%2")
            : tr("The interface file \"%1\" could not be imported; nothing was changed.\n\n%2");
        // The two-argument arg() fills both places in one pass, so a file name that itself
        // contains %2 is shown unchanged.
        VyApp::warnUser(parent, direction == Export ? tr("Export") : tr("Import"),
                        text.arg(QDir::toNativeSeparators(file), VyInterfaceFile::lastError()));
    }
    return done;
}
