/*
 * Builds the stock user interface out of constant tables: actions, panes, viewport tools and mouse
 * modifiers become objects that are handed to three managers. One factory makes and links empty
 * managers; the other starts from these, fills them, loads an arrangement resource and has the
 * action manager build from it. Registration comes before that build, so what is added here is in
 * place when it runs. A window then receives the same managers through setOn().
 */
#include "vydefaultinterface.h"
#include "vymainwindow.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vymousemodifier.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QFile>
#include <QStyle>

namespace {

// A plain aggregate of literals; addActions() turns the texts into QString later. The order of the
// fields is the order of the initializers in kActions, so a field inserted or moved here means
// editing every row.
struct ActionRow
{
    // Passed on as it stands, while the texts below go through QString::fromLatin1.
    const char* className;
    // An ampersand marks the mnemonic: in "Save &As..." it is the A. Latin-1 is the limit for
    // these literals, because of the conversion in addActions().
    const char* text;
    const char* description;
    // Has to equal a first entry of kGroupMenus letter for letter, or the group gets no menu path
    // here.
    const char* group;
    const char* shortcut; // portable text
    int icon;             // QStyle::StandardPixmap or -1
    bool checkable;
};

// The host's own actions. Their places in menus and toolbars are in the
// default arrangement resource; a group's menu is where plug-in actions of
// that group go.
const ActionRow kActions[] = {
    {"VyNewSceneAction", "&New", "Start a new scene", "File", "Ctrl+N", QStyle::SP_FileIcon, false},
    {"VyOpenSceneAction", "&Open...", "Open a scene file", "File", "Ctrl+O", QStyle::SP_DialogOpenButton, false},
    {"VySaveSceneAction", "&Save", "Save the scene", "File", "Ctrl+S", QStyle::SP_DialogSaveButton, false},
    {"VySaveSceneAsAction", "Save &As...", "Save the scene under a new name", "File", "Ctrl+Shift+S", -1, false},
    {"VyImportAction", "&Import...", "Add the content of a file to the scene", "File", "Ctrl+I", -1, false},
    {"VyExportAction", "&Export...", "Write the scene to another format", "File", "Ctrl+E", -1, false},
    {"VyExitAction", "E&xit", "Quit the application", "File", "Ctrl+Q", -1, false},
    {"VyUndoAction", "&Undo", "Undo the last change", "Edit", "Ctrl+Z", QStyle::SP_ArrowBack, false},
    {"VyRedoAction", "&Redo", "Redo the change undone last", "Edit", "Ctrl+Y", QStyle::SP_ArrowForward, false},
    {"VyCutAction", "Cu&t", "Move the selection to the clipboard", "Edit", "Ctrl+X", -1, false},
    {"VyCopyAction", "&Copy", "Copy the selection to the clipboard", "Edit", "Ctrl+C", -1, false},
    {"VyPasteAction", "&Paste", "Insert the clipboard's content", "Edit", "Ctrl+V", -1, false},
    {"VyDeleteAction", "&Delete", "Delete the selection", "Edit", "Del", QStyle::SP_TrashIcon, false},
    {"VySelectAllAction", "Select &All", "Select every object", "Edit", "Ctrl+A", -1, false},
    {"VyPreferencesAction", "Pr&eferences...", "Change the application's settings", "Edit", "Ctrl+K", -1, false},
    {"VyCreateCubeAction", "&Cube", "Add a cube", "Create", "", -1, false},
    {"VyCreateSphereAction", "&Sphere", "Add a sphere", "Create", "", -1, false},
    {"VyCreatePlaneAction", "&Plane", "Add a plane", "Create", "", -1, false},
    {"VyCreateCameraAction", "C&amera", "Add a camera", "Create", "Ctrl+Shift+C", -1, false},
    {"VyCreateLightAction", "&Light", "Add a light", "Create", "Ctrl+Shift+L", -1, false},
    {"VyFrameSelectionAction", "&Frame Selection", "Fit the selection into the view", "View", "F", -1, false},
    {"VyFrameAllAction", "Frame &All", "Fit the whole scene into the view", "View", "Shift+F", -1, false},
    {"VyWireframeAction", "&Wireframe", "Draw the scene as wires", "View", "4", -1, true},
    {"VySmoothShadedAction", "&Smooth Shaded", "Draw the scene shaded", "View", "5", -1, true},
    {"VyToggleGridAction", "Show &Grid", "Show or hide the floor grid", "View", "G", -1, true},
    {"VyPerspectiveViewAction", "&Perspective View", "Look through the perspective camera", "View", "Ctrl+1", -1, false},
    {"VyFrontViewAction", "&Front View", "Look at the scene from the front", "View", "Ctrl+2", -1, false},
    {"VyTopViewAction", "&Top View", "Look at the scene from above", "View", "Ctrl+3", -1, false},
    {"VySelectToolAction", "&Select Tool", "Pick objects in the viewport", "View", "Q", -1, false},
    {"VyMoveToolAction", "&Move Tool", "Move objects in the viewport", "View", "W", -1, false},
    {"VyRotateToolAction", "&Rotate Tool", "Rotate objects in the viewport", "View", "E", -1, false},
    {"VyScaleToolAction", "S&cale Tool", "Scale objects in the viewport", "View", "R", -1, false},
    {"VyRenderAction", "&Render", "Render the current view", "Render", "Ctrl+R", QStyle::SP_MediaPlay, false},
    {"VyStopRenderAction", "S&top Render", "Stop the render in progress", "Render", "", QStyle::SP_MediaStop, false},
    {"VyRenderSettingsAction", "Render &Settings...", "Change how the scene renders", "Render", "Ctrl+Shift+R", -1, false},
    {"VyHelpContentsAction", "&Help Contents", "Open the user guide", "Help", "F1", QStyle::SP_DialogHelpButton, false},
    {"VyAboutAction", "&About...", "Show the application's version", "Help", "", -1, false},
    {"VyNextActivityAction", "&Next Activity", "Switch to the next activity", "Workspace", "Ctrl+PgDown", -1, false},
    {"VyPreviousActivityAction", "&Previous Activity", "Switch to the previous activity", "Workspace", "Ctrl+PgUp", -1, false},
    {"VyLockInterfaceAction", "&Lock Interface", "Keep panes and toolbars where they are", "Workspace", "", -1, true},
};

// Pairs of a group and the path given to setGroupMenuPath(). The group is the bare name used in
// kActions, while the path carries the mnemonics. Workspace is the one group whose path has two
// parts.
const char* const kGroupMenus[][2] = {
    {"File", "&File"}, {"Edit", "&Edit"}, {"Create", "&Create"}, {"View", "&View"},
    {"Render", "&Render"}, {"Help", "&Help"}, {"Workspace", "&Window/&Workspace"},
};

// One mouse gesture of a tool. Rows find their tool by name in addTools(), so a row that names no
// tool listed there is left out without a message.
struct ModifierRow
{
    const char* tool;
    // A VyMouseModifier type held as an int, here for a button or for the wheel.
    int type;
    const char* label;
    // A Qt::KeyboardModifier value held as an int; Qt::NoModifier stands for the gesture with no
    // key held.
    int key;
};

// Within a tool, each pair of type and key occurs once, so one gesture has one meaning: Move uses
// the button alone, the button with Shift, and the wheel with Ctrl. Scale has no rows and so gets
// no modifiers.
const ModifierRow kModifiers[] = {
    {"Select", VyMouseModifier::ButtonModifier, "Select", Qt::NoModifier},
    {"Select", VyMouseModifier::ButtonModifier, "Add to Selection", Qt::ShiftModifier},
    {"Select", VyMouseModifier::ButtonModifier, "Remove from Selection", Qt::ControlModifier},
    {"Move", VyMouseModifier::ButtonModifier, "Move", Qt::NoModifier},
    {"Move", VyMouseModifier::ButtonModifier, "Move Along Axis", Qt::ShiftModifier},
    {"Move", VyMouseModifier::WheelModifier, "Change Step", Qt::ControlModifier},
    {"Rotate", VyMouseModifier::ButtonModifier, "Rotate", Qt::NoModifier},
    {"Rotate", VyMouseModifier::ButtonModifier, "Snap Rotation", Qt::ShiftModifier},
    {"Rotate", VyMouseModifier::WheelModifier, "Rotate by Step", Qt::AltModifier},
    {"Orbit Camera", VyMouseModifier::WheelModifier, "Zoom", Qt::NoModifier},
    {"Orbit Camera", VyMouseModifier::WheelModifier, "Fine Zoom", Qt::ShiftModifier},
};

void addActions(VyActionMgr* mgr)
{
    for (const ActionRow& row : kActions) {
        // A fresh info for each row, so nothing carries over from the row before.
        VyActionInfo info;
        info.className = row.className;
        info.text = QString::fromLatin1(row.text);
        info.description = QString::fromLatin1(row.description);
        info.group = QString::fromLatin1(row.group);
        // Portable text does not depend on the user's language, so "Ctrl+PgDown" parses the same
        // everywhere. Qt maps Ctrl to the Command key on macOS.
        info.shortcut = QKeySequence::fromString(QString::fromLatin1(row.shortcut), QKeySequence::PortableText);
        info.standardIcon = row.icon;
        info.checkable = row.checkable;
        mgr->addAction(new VyNamedAction(info));
    }
    for (const auto& gm : kGroupMenus)
        mgr->setGroupMenuPath(QString::fromLatin1(gm[0]), QString::fromLatin1(gm[1]));
}

// The first string of a pane has no spaces and the second is its readable form, as in
// ContentLibrary and Content Library.
void addPanes(VyPaneMgr* mgr)
{
    mgr->addPane(new VyPane(QStringLiteral("Scene"), QStringLiteral("Scene")));
    mgr->addPane(new VyPane(QStringLiteral("Parameters"), QStringLiteral("Parameters")));
    mgr->addPane(new VyPane(QStringLiteral("ContentLibrary"), QStringLiteral("Content Library")));
    mgr->addPane(new VyToolPane(QStringLiteral("ToolSettings"), QStringLiteral("Tool Settings")));
    // The plain panes above leave the third argument at its default; this one passes false.
    mgr->addPane(new VyPane(QStringLiteral("RenderSettings"), QStringLiteral("Render Settings"), false));
}

// Completes each tool, modifiers included, before the manager receives it. For Rotate, the inner
// loop goes through the 11 rows of kModifiers and adds three: Rotate, Snap Rotation and Rotate by
// Step.
void addTools(VyViewportMgr* mgr)
{
    // ModifierRow::tool is compared with these names, so renaming a tool means renaming its rows
    // and checking the menu test below.
    const char* const tools[] = {"Select", "Move", "Rotate", "Scale", "Orbit Camera"};
    for (const char* name : tools) {
        const QString toolName = QString::fromLatin1(name);
        // Scale and the camera tool have no options of their own.
        const bool menu = toolName != QLatin1String("Scale") && toolName != QLatin1String("Orbit Camera");
        auto* tool = new VyViewTool(toolName, menu);
        for (const ModifierRow& row : kModifiers) {
            if (toolName == QLatin1String(row.tool))
                tool->addMouseModifier(new VyMouseModifier(row.type, QString::fromLatin1(row.label), row.key));
        }
        mgr->addTool(tool);
    }
}

} // namespace

// For a caller that wants to fill the managers itself: they know each other but have no actions,
// panes or tools from here. Copies of the returned struct refer to the same managers.
VyInterfaceManagers vyCreateInterfaceManagers(QObject* owner)
{
    VyInterfaceManagers m;
    m.actionMgr = new VyActionMgr(owner);
    m.paneMgr = new VyPaneMgr(owner);
    m.viewportMgr = new VyViewportMgr(owner);
    // Linking follows construction because the action manager and the pane manager each need a
    // pointer to the other.
    m.actionMgr->setPaneMgr(m.paneMgr);
    m.actionMgr->setViewportMgr(m.viewportMgr);
    m.paneMgr->setActionMgr(m.actionMgr);
    return m;
}

// The managers come back already built; the caller still has to put them on a window with setOn().
VyInterfaceManagers vyCreateDefaultInterface(QObject* owner)
{
    const VyInterfaceManagers m = vyCreateInterfaceManagers(owner);

    addActions(m.actionMgr);
    addPanes(m.paneMgr);
    addTools(m.viewportMgr);
    m.actionMgr->addPersistentMenu(new VyPersistentMenu(QStringLiteral("ViewportContextMenu"), QStringLiteral("Viewport Context Menu")));
    m.actionMgr->addPersistentMenu(new VyPersistentMenu(QStringLiteral("SceneContextMenu"), QStringLiteral("Scene Context Menu")));

    QFile arrangement(QStringLiteral(":/vycore/interface/default.vjx"));
    // If the resource does not open, no arrangement is set, and the build below still runs with
    // the content added above.
    if (arrangement.open(QIODevice::ReadOnly))
        m.actionMgr->setDefaultInterface(arrangement.readAll());
    m.actionMgr->buildDefaultInterface();
    return m;
}

// A null window is ignored, so callers need no check of their own.
void VyInterfaceManagers::setOn(VyMainWindow* window) const
{
    if (!window)
        return;
    window->setActionMgr(actionMgr);
    window->setPaneMgr(paneMgr);
    window->setViewportMgr(viewportMgr);
}
