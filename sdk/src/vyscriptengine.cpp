/*
 * Keeps one process-wide record of script connections so that they can be undone later, for one
 * engine or for all. registerConnect only notes a connection and does not make it, and
 * clearRegisteredConnections forgets the notes without disconnecting.
 */
#include "vyscriptengine.h"

#include <QScriptEngine>

namespace {

QList<VyScriptConnection>& book()
{
    static QList<VyScriptConnection> connections;
    return connections;
}

void dropDead()
{
    QList<VyScriptConnection>& list = book();
    // Walks backwards, so a removal shifts only entries already visited.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!list.at(i).sender)
            list.removeAt(i);
    }
}

} // namespace

void VyScriptEngine::registerConnect(QObject* sender, const QString& signal, const QScriptValue& receiver,
                                     const QScriptValue& function)
{
    if (!sender || signal.isEmpty())
        return;
    dropDead();
    book().append({sender, signal, receiver, function});
}

QList<VyScriptConnection> VyScriptEngine::registeredConnections()
{
    dropDead();
    return book();
}

void VyScriptEngine::clearRegisteredConnections() { book().clear(); }

void VyScriptEngine::disconnectAll(QScriptEngine* engine)
{
    dropDead();
    QList<VyScriptConnection>& list = book();
    for (int i = list.size() - 1; i >= 0; --i) {
        const VyScriptConnection c = list.at(i);
        // A null engine means the connections of all engines.
        if (engine && c.function.engine() != engine)
            continue;
        // An entry whose function is not callable is just forgotten.
        if (c.function.isFunction())
            qScriptDisconnect(c.sender, c.signal.toLatin1().constData(), c.receiver, c.function);
        list.removeAt(i);
    }
}
