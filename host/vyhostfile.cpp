#include "vyhostfile.h"

#include <QFileInfo>
#include <QScriptContext>
#include <QScriptEngine>

QString VyHostFile::path() const { return QFileInfo(m_path).path(); }
QString VyHostFile::baseName() const { return QFileInfo(m_path).completeBaseName(); }

bool VyHostFileInfo::exists() const { return !m_path.isEmpty() && QFileInfo::exists(m_path); }

namespace {

// The path argument; a missing or undefined one is empty rather than "undefined".
QString pathArgument(QScriptContext* context)
{
    const QScriptValue arg = context->argument(0);
    return arg.isUndefined() || arg.isNull() ? QString() : arg.toString();
}

template <class T>
QScriptValue construct(QScriptContext* context, QScriptEngine* engine)
{
    return engine->newQObject(new T(pathArgument(context)), QScriptEngine::ScriptOwnership);
}

} // namespace

void vyInstallHostFileClasses(QScriptEngine* engine)
{
    QScriptValue global = engine->globalObject();
    global.setProperty(QStringLiteral("VyFile"), engine->newFunction(construct<VyHostFile>, 1));
    global.setProperty(QStringLiteral("VyFileInfo"), engine->newFunction(construct<VyHostFileInfo>, 1));
}
