#ifndef VYHOSTSERVICES_H
#define VYHOSTSERVICES_H

#include <QList>
#include <QPair>
#include <QString>

class QObject;
class QScriptEngine;
class VyHostPlugin;

// The service objects that scripts cannot construct: the host makes one of
// each through its class's factory and publishes it on every engine as a
// global ("MessageBox", "FileDialog", "ColorDialog"). The services are the
// plug-in's: with prompts off a message box is logged as the plug-in does.
class VyHostServices
{
public:
    // Makes the services the plug-in offers (those it lacks are left out).
    explicit VyHostServices(const VyHostPlugin& plugin);
    ~VyHostServices();

    // Sets each service as a global of its name, converted by its
    // class's converter (the engine must have the plug-in's classes).
    void publish(QScriptEngine* engine) const;

    QStringList names() const;

private:
    Q_DISABLE_COPY(VyHostServices)
    QList<QPair<QString, QObject*>> m_services;   // global name, service
};

#endif
