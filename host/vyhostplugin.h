#ifndef VYHOSTPLUGIN_H
#define VYHOSTPLUGIN_H

#include "vyversion.h"

#include <QLibrary>
#include <QList>
#include <QString>

class QScriptEngine;
class VyClassFactory;
class VyPlugin;

// A plug-in library loaded at run time. load() resolves the two exported
// functions and checks the SDK version the plug-in was built against: a
// library without them, or built against another major.minor, is refused
// with a message in errorString().
class VyHostPlugin
{
public:
    VyHostPlugin() = default;
    ~VyHostPlugin();

    bool load(const QString& path);
    QString errorString() const { return m_error; }

    VyVersion sdkVersion() const { return m_sdkVersion; }
    VyPlugin* definition() const { return m_definition; }
    QList<VyClassFactory*> factories() const;

    // Calls registerClass of every factory, in the definition's order.
    void registerClasses(QScriptEngine* engine) const;

private:
    Q_DISABLE_COPY(VyHostPlugin)
    QLibrary m_library;
    QString m_error;
    VyVersion m_sdkVersion;
    VyPlugin* m_definition = nullptr;
};

#endif
