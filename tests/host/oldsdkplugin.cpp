// A plug-in that claims to be built against SDK 4.21: the host refuses it.
#include "vyplugin.h"

extern "C" Q_DECL_EXPORT VyVersion getSDKVersion() { return VyVersion(4, 21, 0, 1); }

extern "C" Q_DECL_EXPORT VyPlugin* getPluginDefinition()
{
    static VyPlugin plugin(QStringLiteral("Old"), QString(), QString(), 1, 0, 0, 0);
    return &plugin;
}
