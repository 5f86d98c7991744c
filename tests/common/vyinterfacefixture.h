#ifndef VYINTERFACEFIXTURE_H
#define VYINTERFACEFIXTURE_H

#include "vydefaultinterface.h"
#include <QString>

class QObject;

// Synthetic interfaces for tests and benchmarks (test support, not part of
// vycore).
struct VyInterfaceFixtureShape
{
    int actions = 50;        // distinct action classes "VyFixtureAction00000", ...
    int menus = 10;          // submenus, spread over the main menu (nested up to three deep)
    int toolBars = 5;
    int activityLayouts = 3;
    int customActions = -1;  // -1: one per ten actions
};

class VyInterfaceFixture
{
public:
    // Builds the managers (Qt children of owner) with the given numbers of
    // objects, plus three panes (one a tool pane), two persistent menus and
    // three view tools with modifiers and options menus. Every name, label
    // and shortcut is made from the indices, so two builds with one shape are
    // equal. Menus and toolbars hold action, custom action, separator and
    // spacer entries; custom action scripts hold newlines, XML specials and
    // non-ASCII text. The built state is also the managers' default interface.
    static VyInterfaceManagers build(QObject* owner, const VyInterfaceFixtureShape& shape = VyInterfaceFixtureShape());

    // The class name of synthetic action i.
    static QString actionClassName(int index);

    // VyInterfaceFile::dump of the three managers.
    static QString dump(const VyInterfaceManagers& managers, bool includeViewport = true);
};

#endif
