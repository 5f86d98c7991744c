#ifndef VYDEFAULTINTERFACE_H
#define VYDEFAULTINTERFACE_H

#include "vycore_global.h"

class QObject;
class VyActionMgr;
class VyMainWindow;
class VyPaneMgr;
class VyViewportMgr;

// The three interface managers, linked to each other.
struct VYCORE_EXPORT VyInterfaceManagers
{
    VyActionMgr* actionMgr = nullptr;
    VyPaneMgr* paneMgr = nullptr;
    VyViewportMgr* viewportMgr = nullptr;

    // Makes these the window's managers (the window does not own them).
    void setOn(VyMainWindow* window) const;
};

// Creates the three managers, empty, as Qt children of owner, and links them.
VYCORE_EXPORT VyInterfaceManagers vyCreateInterfaceManagers(QObject* owner);

// Creates the host's managers as Qt children of owner, with the host's own
// actions (file, edit, create, view, render, help and workspace groups),
// panes (among them the "Tool Settings" tool pane), persistent menus and view
// tools, and builds the default interface (menus, toolbars, activity
// layouts; the arrangement lives in the resource
// ":/vycore/interface/default.vjx").
VYCORE_EXPORT VyInterfaceManagers vyCreateDefaultInterface(QObject* owner);

// Builds the default interface for the main window: creates the managers (Qt
// children of the window), sets them on it, installs the shipped layout files
// into the resources folder's "layouts" subfolder where they are missing
// (when vyApp exists), and shows the model live in the window: its menu bar,
// toolbars, activity bar, panes and viewport area follow every change made
// through the managers. Plug-in actions go in afterwards through
// VyActionMgr::addPluginAction.
VYCORE_EXPORT void vyInstallHostInterface(VyMainWindow* window);

#endif
