#ifndef VYBLOCKSTACK_H
#define VYBLOCKSTACK_H

#include "vyrefcounteditem.h"
#include "vytstack.h"

class VyActionMenu;
class VyActionMgr;
class VyActivityLayout;
class VyMainWindow;
class VyPaneMgr;
class VyToolBar;
class VyViewportMgr;

// What the customization rows share while they write a page back to the
// host (VyUICustomItem::apply()):
// - VyActionMenuStack: the host menus being rebuilt, innermost on top. A
//   menu container pushes its menu, its entries append themselves to the
//   menu on top, then the container pops it.
// - VyActionBarStack: the same for the toolbar being rebuilt.
// - currentActivityLayout: the layout of the activity row being applied, so
//   its toolbar rows can write into it; null outside that row. It holds one
//   reference while set.
// All three are built at load in the customize step of the plug-in's static
// order (vyinitorder.h) and released at unload.
extern VyTStack<VyActionMenu*> VyActionMenuStack;
extern VyTStack<VyToolBar*> VyActionBarStack;
extern VyTSharedPointer<VyActivityLayout> currentActivityLayout;

// The host's main window and its managers through vyApp; null when there is
// no application object, no main window or no such manager.
VyMainWindow* vyCustomizeMainWindow();
VyActionMgr* vyCustomizeActionMgr();
VyPaneMgr* vyCustomizePaneMgr();
VyViewportMgr* vyCustomizeViewportMgr();

// The menu / toolbar on top of its stack. Throws the QString "No menu in
// VyActionMenuStack" / "No menu in VyActionBarStack" when it is null (the
// enclosing container catches it).
VyActionMenu* vyMenuOnTop();
VyToolBar* vyBarOnTop();

#endif
