#ifndef VYINTERFACEFILE_H
#define VYINTERFACEFILE_H

#include "vycore_global.h"
#include <QByteArray>
#include <QString>

class VyActionMgr;
class VyPaneMgr;
class VyViewportMgr;

// Interface files (".vjx"): the host's actions, custom actions, menus,
// toolbars and activity layouts as XML 1.0 in UTF-8.
//
// One root element names the kind, with version="1" (a higher version is
// refused):
//   <VyActions>        every action: <Action .../>
//   <VyCustomActions>  every custom action: <CustomAction ...>
//   <VyMenus>          the menus: <MainMenu>, <PaneMenu>, <PersistentMenu>, <ToolMenu>
//   <VyToolBars>       every toolbar: <ToolBar ...>
//   <VyLayout>         a whole layout: attributes name="..." and optionally
//                      base="default"; children <Actions>, <CustomActions>,
//                      <Menus>, <ToolBars>, <Activities>, each optional, each
//                      holding what the root of that kind holds.
//
//   <Action class="VyFileNewAction" shortcut="Ctrl+N" icon="new.png" showText="0"/>
//       class: the action class name; shortcut: QKeySequence portable text;
//       icon: the icon file ("" = default icon); showText: 0 or 1.
//   <CustomAction name="..." text="..." description="..." shortcut="..."
//                 icon="..." showText="0" scriptFile="0"><Script>...</Script></CustomAction>
//       scriptFile 1: the script is a file path; else the script text.
//   Menu owners: <MainMenu>, <PaneMenu pane="name">, <PersistentMenu name="name">,
//   <ToolMenu tool="name">, each holding menu entries in order:
//       <Menu label="&amp;File" type="0" default="1"> entries </Menu>
//       <Separator default="1"/>
//       <Action class="..." default="1"/>
//       <CustomAction name="..." default="0"/>
//   <ToolBar name="File"> holding, in order:
//       <Separator/> <Action class="..."/> <CustomAction name="..."/>
//       <CustomWidget script="path"/> <ViewportSpacer/> <ViewportCenterSpacer/>
//   <Activities barEnabled="1" current="0" workflowAssistance="0">
//       <Activity label="..." description="...">
//           <ToolBar name="..." enabled="1"/>   (toolbar states)
//           <Pane name="..." visible="1"/>      (memorized pane visibility)
//       </Activity>
//   </Activities>
//
// Text encoding. A value that XML carries unchanged is written as it is.
// Otherwise (control characters, tab, newline and carriage return in
// attributes, carriage return in the script, lone surrogates, U+FFFE/U+FFFF)
// the attribute is written as NAME.x="..." (the script as <Script x="1">) in
// which a backslash is "\\" and each such UTF-16 unit "\uXXXX" (four hex
// digits). Every string therefore reads back exactly as it was saved.
//
// Loading. The whole file is read and checked first (well-formed XML
// without document type declarations, a known root and a version of digits
// only, only the elements and attributes above, numbers and flags that
// parse, escapes of exactly four hex digits, shortcuts whose every key is a
// known one); only then does anything change.
// Each section present replaces its part whole:
// - Actions: each listed action gets its shortcut, icon and flag; a class
//   name the host does not have is skipped. The names skipped (classes and
//   menu owners) are told in one warning per file, with their count and
//   the first five.
// - CustomActions: all custom actions are removed and the listed ones made.
// - Menus: each listed menu object is cleared and refilled; the objects
//   themselves (main menu, pane, persistent and tool menus) stay. An owner
//   the host does not have is skipped. Entries that name a
//   missing action or custom action are kept.
// - ToolBars: all toolbars are removed and the listed ones made.
// - Activities: all activity layouts are removed and the listed ones added.
// A layout with base="default" first puts back the default interface
// (VyActionMgr::buildDefaultInterface) and then applies its sections. Loads
// never delete actions, panes, persistent, main, pane or tool menus or view
// tools. Viewport settings have no file.
class VYCORE_EXPORT VyInterfaceFile
{
public:
    enum Kind { Actions, CustomActions, Menus, ToolBars, Layout };

    // Writes one kind to a file atomically. False (with a warning and
    // lastError()) when it cannot be written; an old file then stays.
    static bool save(const QString& path, Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                     const QString& layoutName = QString());
    static QByteArray write(Kind kind, VyActionMgr* actionMgr, VyPaneMgr* paneMgr,
                            const QString& layoutName = QString());

    // While one lives, save() writes scratch files: straight into the file,
    // without a temporary copy to rename and without a sync to disk. The
    // file is complete when save() returns true, and a failed write still
    // returns false, but a crash in between can leave a partial file. For
    // files that only this run reads back (snapshots). GUI thread only.
    class VYCORE_EXPORT ScratchWrites
    {
    public:
        ScratchWrites();
        ~ScratchWrites();
        ScratchWrites(const ScratchWrites&) = delete;
        ScratchWrites& operator=(const ScratchWrites&) = delete;
    };

    // Reads and applies an interface file of any kind. False (with a warning
    // naming the file and the reason, and lastError()) when it cannot be
    // read or is invalid; nothing changes then.
    static bool load(const QString& path, VyActionMgr* actionMgr, VyPaneMgr* paneMgr);
    static bool loadData(const QByteArray& xml, const QString& sourceName, VyActionMgr* actionMgr,
                         VyPaneMgr* paneMgr);

    // Applies the default interface (layout content without a base); used by
    // VyActionMgr::buildDefaultInterface.
    static bool loadDefault(const QByteArray& xml, VyActionMgr* actionMgr, VyPaneMgr* paneMgr);

    // The reason of the last failed save or load in this process.
    static QString lastError();
    // The root element a file of this kind has ("VyMenus" for Menus).
    static QString rootName(Kind kind);
    // Tells the user that the last load failed: a warning box on the dialog
    // parent, or a logged message box while the host shows no prompts.
    static void notifyUser();

    // A complete, deterministic text of the whole interface model: every
    // action (class, text, group, shortcut, icon, flag, checkable), custom
    // action, menu, toolbar, pane, activity layout (with memorized state),
    // the current activity and activity bar, and with includeViewport the
    // view tools, accelerators, wheel modifiers and inversion. Two equal
    // models give equal dumps.
    static QString dump(VyActionMgr* actionMgr, VyPaneMgr* paneMgr, VyViewportMgr* viewportMgr,
                        bool includeViewport = true);
};

#endif
