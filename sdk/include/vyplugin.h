#ifndef VYPLUGIN_H
#define VYPLUGIN_H

#include "vycore_global.h"
#include "vyversion.h"
#include <QList>
#include <QString>

class VyClassFactory;

// The definition a plug-in library hands the host: its name, author,
// description, version and the class factories it provides, in the order they
// were added. The definition does not own its factories: they are statics of
// the plug-in that live until it is unloaded.
class VYCORE_EXPORT VyPlugin
{
public:
    VyPlugin(const QString& name, const QString& author, const QString& description,
             unsigned short major, unsigned short minor, unsigned short revision, unsigned short build);
    virtual ~VyPlugin();

    QString getName() const { return m_name; }
    QString getAuthor() const { return m_author; }
    QString getDescription() const { return m_description; }
    VyVersion getVersion() const { return m_version; }

    void setAuthor(const QString& author) { m_author = author; }
    void setDescription(const QString& description) { m_description = description; }
    void setVersion(unsigned short major, unsigned short minor, unsigned short revision, unsigned short build)
    { m_version.set(major, minor, revision, build); }

    // Factories are kept in the order they were added; a null or repeated
    // factory is ignored.
    void addClassFactory(VyClassFactory* factory);
    int getNumClassFactories() const { return m_factories.size(); }
    VyClassFactory* getClassFactory(int index) const { return m_factories.value(index); }
    QList<VyClassFactory*> getClassFactories() const { return m_factories; }

private:
    Q_DISABLE_COPY(VyPlugin)
    QString m_name;
    QString m_author;
    QString m_description;
    VyVersion m_version;
    QList<VyClassFactory*> m_factories;
};

// The two functions every plug-in library exports with C linkage.
extern "C" {
typedef VyVersion (*VyGetSDKVersionFunc)();
typedef VyPlugin* (*VyGetPluginDefinitionFunc)();
}

// The version of the host interface this vycore provides. A plug-in built
// against another major.minor is refused by the host.
VYCORE_EXPORT VyVersion vySDKVersion();

#endif
