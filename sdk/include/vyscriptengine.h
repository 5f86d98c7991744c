#ifndef VYSCRIPTENGINE_H
#define VYSCRIPTENGINE_H

#include "vycore_global.h"
#include <QList>
#include <QPointer>
#include <QScriptValue>
#include <QString>

class QScriptEngine;

// One script connection a caller told the host about.
struct VYCORE_EXPORT VyScriptConnection
{
    QPointer<QObject> sender;   // null once the sender is gone
    QString signal;             // as given, e.g. "2triggered()"
    QScriptValue receiver;
    QScriptValue function;
};

// The host's book of script connections. Callers make a connection with
// qScriptConnect themselves and then register it here, so registerConnect
// only records (connecting again would run the function twice). The host
// uses the book to undo a script's connections before its engine goes
// (disconnectAll).
class VYCORE_EXPORT VyScriptEngine
{
public:
    static void registerConnect(QObject* sender, const QString& signal, const QScriptValue& receiver,
                                const QScriptValue& function);
    // The recorded connections, in order; those whose sender is gone are dropped.
    static QList<VyScriptConnection> registeredConnections();
    static void clearRegisteredConnections();
    // Disconnects (qScriptDisconnect) and forgets every recorded connection
    // whose function belongs to engine, or all of them when engine is null.
    static void disconnectAll(QScriptEngine* engine = nullptr);

private:
    VyScriptEngine() = delete;
};

#endif
