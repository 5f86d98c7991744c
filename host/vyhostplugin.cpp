/*
 * Loads the plug-in library and gives the host access to its definition and factories. load() must
 * succeed first; it goes from file to library, exported functions, SDK version and definition, and
 * stops at the first failure with a message. Until then the factory list is empty and registering
 * classes does nothing.
 */
#include "vyhostplugin.h"

#include "vyclassfactory.h"
#include "vyplugin.h"

#include <QFileInfo>

VyHostPlugin::~VyHostPlugin()
{
    // The plug-in's factories and wrappers may still be referenced by live
    // script engines and widgets until the process ends: never unload it.
}

bool VyHostPlugin::load(const QString& path)
{
    // Cleared first, so that a failed reload does not leave the earlier definition in use.
    m_definition = nullptr;
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("plug-in %1 does not exist").arg(path);
        return false;
    }
    m_library.setFileName(path);
    // Resolves every symbol at load time, so a missing one fails here with a message and not later
    // in a call.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load()) {
        m_error = QStringLiteral("cannot load plug-in %1: %2").arg(path, m_library.errorString());
        return false;
    }
    auto getVersion = reinterpret_cast<VyGetSDKVersionFunc>(m_library.resolve("getSDKVersion"));
    auto getDefinition = reinterpret_cast<VyGetPluginDefinitionFunc>(m_library.resolve("getPluginDefinition"));
    if (!getVersion || !getDefinition) {
        m_error = QStringLiteral("%1 is not a plug-in: it does not export getSDKVersion and getPluginDefinition")
                      .arg(path);
        return false;
    }
    m_sdkVersion = getVersion();
    const VyVersion host = vySDKVersion();
    // Only major and minor count, and both must be equal: a 2.1 plug-in is refused by a 2.2 host
    // and the other way round.
    if (m_sdkVersion.major() != host.major() || m_sdkVersion.minor() != host.minor()) {
        m_error = QStringLiteral("plug-in %1 was built against SDK %2, this host provides SDK %3")
                      .arg(path, m_sdkVersion.toString(), host.toString());
        return false;
    }
    m_definition = getDefinition();
    if (!m_definition) {
        m_error = QStringLiteral("plug-in %1 returned no definition").arg(path);
        return false;
    }
    return true;
}

QList<VyClassFactory*> VyHostPlugin::factories() const
{
    return m_definition ? m_definition->getClassFactories() : QList<VyClassFactory*>();
}

void VyHostPlugin::registerClasses(QScriptEngine* engine) const
{
    for (VyClassFactory* factory : factories())
        factory->registerClass(engine);
}
