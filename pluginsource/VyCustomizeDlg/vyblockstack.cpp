#include "vyblockstack.h"

#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyinitorder.h"
#include "vymainwindow.h"
#include "vytoolbar.h"

#include <QString>

VyTStack<VyActionMenu*> VyActionMenuStack VY_INIT(VY_INIT_CUSTOMIZE);
VyTStack<VyToolBar*> VyActionBarStack VY_INIT(VY_INIT_CUSTOMIZE);
VyTSharedPointer<VyActivityLayout> currentActivityLayout VY_INIT(VY_INIT_CUSTOMIZE);

VyMainWindow* vyCustomizeMainWindow()
{
    return vyApp ? vyApp->getInterface() : nullptr;
}

VyActionMgr* vyCustomizeActionMgr()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    return window ? window->getActionMgr() : nullptr;
}

VyPaneMgr* vyCustomizePaneMgr()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    return window ? window->getPaneMgr() : nullptr;
}

VyViewportMgr* vyCustomizeViewportMgr()
{
    VyMainWindow* window = vyCustomizeMainWindow();
    return window ? window->getViewportMgr() : nullptr;
}

VyActionMenu* vyMenuOnTop()
{
    VyActionMenu* menu = VyActionMenuStack.current();
    // The exception is a plain QString, so a handler has to catch QString; one for std::exception
    // would let it pass.
    if (!menu)
        throw QStringLiteral("No menu in VyActionMenuStack");
    return menu;
}

VyToolBar* vyBarOnTop()
{
    VyToolBar* bar = VyActionBarStack.current();
    if (!bar)
        throw QStringLiteral("No menu in VyActionBarStack");
    return bar;
}
