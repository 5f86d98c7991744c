#ifndef VYCLASSFACTORY_H
#define VYCLASSFACTORY_H

#include "vycore_global.h"
#include "vyguid.h"
#include <QScriptValue>
#include <QVariantList>

class QMetaObject;
class QObject;
class QScriptContext;
class QScriptEngine;

// Base of every class factory a plug-in publishes. A factory names one
// script class by its meta-object and its class identifier, creates
// instances of it and registers it with script engines.
//
// Virtual operations, in this order: the destructor, createInstance (from a
// script call), createDefaultInstance, createInstanceFromArgs, registerClass.
class VYCORE_EXPORT VyClassFactory
{
public:
    VyClassFactory(const QMetaObject* metaObject, const VyGuid& classID);
    virtual ~VyClassFactory();

    // Creates an object for a script call. The call's arguments become the
    // list given to createInstanceFromArgs: a script value that holds a
    // QObject arrives as a QVariant holding that QObject pointer, any other
    // value as its QVariant form; a call without arguments gives the empty
    // list. Without a context, createDefaultInstance answers. The result is
    // returned unchanged.
    virtual QObject* createInstance(QScriptContext* context) const;
    virtual QObject* createDefaultInstance() const = 0;
    virtual QObject* createInstanceFromArgs(const QVariantList& args) const = 0;

    // The host's part of registering a class with an engine. It records the
    // engine's registration of this class (see isRegisteredOn) and nothing
    // else: the plug-in installs the constructor and converters itself.
    virtual void registerClass(QScriptEngine* engine) const;

    const QMetaObject* metaObject() const { return m_metaObject; }
    const char* className() const;
    const VyGuid& getClassID() const { return m_classID; }

    // True when the engine has seen this factory's base registration.
    bool isRegisteredOn(QScriptEngine* engine) const;

    // True when arg holds a non-null QObject whose class is className or
    // derives from it (decided by the meta-object and its superclasses);
    // *object is then set to it. Otherwise false and *object is left alone.
    static bool argToObject(const QVariant& arg, QObject** object, const char* className);

    // True when arg holds a number (or, with allowConversion, a text that
    // reads as an integer); value is then set to it. Otherwise false and
    // value is left alone.
    static bool argToInt(const QVariant& arg, int& value, bool allowConversion);

    // Makes every enumerator key of the meta-object and of its superclasses
    // readable on value. Keys are not copied onto each object: value gets a
    // prototype that holds them, one per engine and meta-object, so this is
    // cheap to call on every wrapper and harmless to call twice.
    static void registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& value);

private:
    Q_DISABLE_COPY(VyClassFactory)
    const QMetaObject* m_metaObject;
    VyGuid m_classID;
};

#endif
