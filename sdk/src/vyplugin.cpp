/*
 * Keeps a plug-in's identity and its class factories, held in the order added with nulls and
 * repeats ignored, and gives the SDK's own version as a separate VyVersion.
 */
#include "vyplugin.h"
#include "vyclassfactory.h"

VyPlugin::VyPlugin(const QString& name, const QString& author, const QString& description,
                   unsigned short major, unsigned short minor, unsigned short revision, unsigned short build)
    : m_name(name), m_author(author), m_description(description), m_version(major, minor, revision, build)
{
}

VyPlugin::~VyPlugin() = default;

void VyPlugin::addClassFactory(VyClassFactory* factory)
{
    if (factory && !m_factories.contains(factory))
        m_factories.append(factory);
}

VyVersion vySDKVersion()
{
    return VyVersion(4, 22, 0, 7);
}
