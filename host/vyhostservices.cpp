#include "vyhostservices.h"

#include "vyclassfactory.h"
#include "vyhostplugin.h"

#include <QMetaType>
#include <QObject>
#include <QScriptEngine>
#include <QStringList>
#include <QVariant>

namespace {

// The services by class identifier and the global name each gets.
struct Service
{
    const char* classID;
    const char* globalName;
};
const Service kServices[] = {
    {"078447D4-61D9-4772-9E43-C1C919785A71", "MessageBox"},
    {"C5EF63C9-F352-46B0-B258-C4C0EAAACEBB", "FileDialog"},
    {"31CC2E61-3E8C-4396-833F-562C6831533F", "ColorDialog"},
};

} // namespace

VyHostServices::VyHostServices(const VyHostPlugin& plugin)
{
    const QList<VyClassFactory*> factories = plugin.factories();
    for (const Service& service : kServices) {
        const VyGuid id = VyGuid::fromCString(service.classID);
        for (VyClassFactory* factory : factories) {
            if (!(factory->getClassID() == id))
                continue;
            if (QObject* object = factory->createDefaultInstance())
                m_services.append({QString::fromLatin1(service.globalName), object});
            break;
        }
    }
}

VyHostServices::~VyHostServices()
{
    for (const auto& service : qAsConst(m_services))
        delete service.second;
}

void VyHostServices::publish(QScriptEngine* engine) const
{
    if (!engine)
        return;
    for (const auto& service : m_services) {
        QObject* object = service.second;
        // The class's own pointer type, so the plug-in's converter (with its
        // ownership) makes the script value.
        const int type = QMetaType::type(QByteArray(object->metaObject()->className()) + '*');
        const QScriptValue value = type != QMetaType::UnknownType
            ? engine->toScriptValue(QVariant(type, &object))
            : engine->newQObject(object, QScriptEngine::QtOwnership);
        engine->globalObject().setProperty(service.first, value);
    }
}

QStringList VyHostServices::names() const
{
    QStringList names;
    for (const auto& service : m_services)
        names << service.first;
    return names;
}
