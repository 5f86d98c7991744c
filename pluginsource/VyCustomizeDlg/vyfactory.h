#ifndef VYFACTORY_H
#define VYFACTORY_H

// Class factories, script constructor functions and converters of the
// plug-in's script classes.
//
// Every script class T has exactly one factory, a static object built at load
// (see vypluginentry.cpp). The factory kinds are class templates over T:
//
//   VyTCustomClassFactory<T>          ownership from the constructor; plain
//                                     constructor, Qt-ownership converters
//   VyTClassFactory<T>                + creates `new T()` for any arguments
//   VyTCustomScriptPluginFactory<T>   abstract base of the script kinds
//   VyTScriptLayoutFactory<T>         one VyWidget or VyLayout argument
//   VyTScriptWidgetFactory<T>         one VyWidget argument; second global name
//   VyTAliasFactory<T>                `new T()` for any arguments; second name
//   VyNoScriptCreationScriptPluginFactory<T>
//                                     converters only, no constructor
//
// One wrapper has one script object: every wrap passes
// PreferExistingWrapperObject, and a class's converter uses the same
// ownership as its constructor function, so the script object that a
// constructor made is found again when the same wrapper is handed back.

#include "vyclassfactory.h"
#include "vyplugin.h"
#include "vyvaluetypes.h"

#include <QByteArray>
#include <QMetaType>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValue>

class VyWidget;
class VyLayout;

// Marks the object behind a wrapper that a script constructor made as the
// script's own (see VyWidget::guardParts); an existing widget that the
// constructor wraps as it is stays unmarked.
void vyMarkScriptMade(QObject* made, QScriptContext* context);

// The plug-in's definition (built at load, before the first factory).
VyPlugin* vyPluginDefinition();

// What a constructor function gives when its factory makes no object: null
// for a plain call. A `new` expression cannot yield null in QtScript (the
// engine crashes on a constructor without an object), so there the script
// gets the expression's own empty default object.
inline QScriptValue vyNoObject(QScriptContext* context, QScriptEngine* engine)
{
    if (context && context->isCalledAsConstructor())
        return context->thisObject();
    return engine->nullValue();
}

// The engine looks for a wrapped object's prototype from its class up, by
// type name, and each class on the way that has none costs a failed name
// look-up on every wrap. Registering each class with the prototype that
// search ends on (the engine's own one for plain QObjects) ends it at the
// first step, and scripts see the same chain. It is read from a class
// registered before on the same engine, or else from a probe object; typeId
// is the class about to be registered with it.
inline QScriptValue vyPlainObjectPrototype(QScriptEngine* engine, int typeId)
{
    static int registeredBefore = 0;
    const int before = registeredBefore;
    registeredBefore = typeId;
    if (before) {
        const QScriptValue known = engine->defaultPrototype(before);
        if (known.isValid())
            return known;
    }
    QObject probe;
    return engine->newQObject(&probe).prototype();
}

// Per-class statics: the class's factory and its pointer meta-type id.
template <class T>
struct VyScriptClass
{
    static VyClassFactory* factory;
    static QScriptEngine::ValueOwnership ownership;
    static int typeId;

    // Registers "T*" with Qt once per process and returns its id.
    static int metaTypeId()
    {
        if (typeId == 0)
            typeId = qRegisterMetaType<T*>((QByteArray(T::staticMetaObject.className()) + '*').constData());
        return typeId;
    }

    static QScriptValue wrap(QScriptEngine* engine, T* object, QScriptEngine::ValueOwnership ownership)
    {
        if (!object)
            return engine->nullValue();
        QScriptValue value = engine->newQObject(object, ownership, QScriptEngine::PreferExistingWrapperObject);
        VyClassFactory::registerEnumsOnClass(engine, &T::staticMetaObject, value);
        return value;
    }

    // The constructor functions of every kind: the factory's object for the
    // script call, wrapped with the class's ownership; a refusal is either
    // the construction error or no object.
    enum Refusal { GiveNoObject, ThrowConstructionError };
    static QScriptValue construct(QScriptContext* context, QScriptEngine* engine, Refusal refusal)
    {
        if (!factory)
            return QScriptValue();
        if (T* object = static_cast<T*>(T::staticMetaObject.cast(factory->createInstance(context)))) {
            vyMarkScriptMade(object, context);
            return wrap(engine, object, ownership);
        }
        if (refusal == ThrowConstructionError)
            return context->throwError(QStringLiteral("Invalid argument(s) when constructing ")
                                       + QString::fromLatin1(factory->className()));
        return vyNoObject(context, engine);
    }

    static QScriptValue toScriptValue(QScriptEngine* engine, T* const& object)
    {
        return wrap(engine, object, ownership);
    }

    static void fromScriptValue(const QScriptValue& value, T*& object)
    {
        object = static_cast<T*>(T::staticMetaObject.cast(value.toQObject()));
    }

    // Steps shared by every registration: the pointer type and its converters.
    static void registerType(QScriptEngine* engine)
    {
        metaTypeId();
        qScriptRegisterMetaType<T*>(engine, &toScriptValue, &fromScriptValue,
                                    vyPlainObjectPrototype(engine, metaTypeId()));
        vyRegisterValueTypes(engine);
    }

    // The class value (constructor + meta-object) under name on the global object.
    static QScriptValue installConstructor(QScriptEngine* engine, QScriptEngine::FunctionSignature ctor,
                                           const QMetaObject* metaObject, const QString& name)
    {
        QScriptValue function = engine->newFunction(ctor, 0);
        QScriptValue classValue = engine->newQMetaObject(metaObject, function);
        engine->globalObject().setProperty(name, classValue, QScriptValue::KeepExistingFlags);
        return classValue;
    }
};

template <class T> VyClassFactory* VyScriptClass<T>::factory = nullptr;
template <class T> QScriptEngine::ValueOwnership VyScriptClass<T>::ownership = QScriptEngine::QtOwnership;
template <class T> int VyScriptClass<T>::typeId = 0;

// Registers T's pointer type at load; for the classes whose factory is made
// with the pointer type already known to Qt.
template <class T>
struct VyMetaTypeAtLoad
{
    int id = VyScriptClass<T>::metaTypeId();
};

// ---------------------------------------------------------------------------

template <class T>
class VyTCustomClassFactory : public VyClassFactory
{
public:
    explicit VyTCustomClassFactory(const VyGuid& classID,
                                   QScriptEngine::ValueOwnership ownership = QScriptEngine::QtOwnership)
        : VyClassFactory(&T::staticMetaObject, classID)
    {
        VyScriptClass<T>::factory = this;
        VyScriptClass<T>::ownership = ownership;
        vyPluginDefinition()->addClassFactory(this);
    }

    void registerClass(QScriptEngine* engine) const override
    {
        if (!engine)
            return;
        VyClassFactory::registerClass(engine);
        VyScriptClass<T>::registerType(engine);
        VyScriptClass<T>::installConstructor(engine, &scriptConstructor, metaObject(),
                                             QString::fromLatin1(className()));
    }

    // Plain constructor function: the factory's object with its ownership,
    // or null without an error when it makes none.
    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        return VyScriptClass<T>::construct(context, engine, VyScriptClass<T>::GiveNoObject);
    }

protected:
    // Kinds whose script objects always go to the engine with script ownership.
    void setScriptOwnedWrappers()
    {
        VyScriptClass<T>::ownership = QScriptEngine::ScriptOwnership;
    }
};

template <class T>
class VyTClassFactory : public VyTCustomClassFactory<T>
{
public:
    explicit VyTClassFactory(const VyGuid& classID,
                             QScriptEngine::ValueOwnership ownership = QScriptEngine::QtOwnership)
        : VyTCustomClassFactory<T>(classID, ownership) {}

    QObject* createDefaultInstance() const override { return new T(); }
    QObject* createInstanceFromArgs(const QVariantList&) const override { return createDefaultInstance(); }
};

template <class T>
class VyTCustomScriptPluginFactory : public VyTCustomClassFactory<T>
{
public:
    explicit VyTCustomScriptPluginFactory(const VyGuid& classID,
                                          QScriptEngine::ValueOwnership ownership = QScriptEngine::QtOwnership)
        : VyTCustomClassFactory<T>(classID, ownership) {}
};

// Accepts an argument as one of the plug-in's wrapper classes.
template <class A>
A* vyArgAs(const QVariant& arg, const char* className)
{
    QObject* object = nullptr;
    if (!VyClassFactory::argToObject(arg, &object, className))
        return nullptr;
    return static_cast<A*>(object);
}

// The parent argument of a widget constructor: a VyWidget whose widget still
// exists and can hold children. A wrapper whose widget is gone, or the
// desktop's, gives null, so the construction is refused rather than making a
// parentless window that nothing frees.
VyWidget* vyParentArg(const QVariant& arg);

template <class T>
class VyTScriptLayoutFactory : public VyTCustomScriptPluginFactory<T>
{
public:
    explicit VyTScriptLayoutFactory(const VyGuid& classID)
        : VyTCustomScriptPluginFactory<T>(classID, QScriptEngine::ScriptOwnership) {}

    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList& args) const override
    {
        if (args.size() != 1)
            return nullptr;
        if (VyWidget* w = vyArgAs<VyWidget>(args.at(0), "VyWidget"))
            return new T(w);
        if (VyLayout* l = vyArgAs<VyLayout>(args.at(0), "VyLayout"))
            return new T(l);
        return nullptr;
    }
};

// Shared by the two kinds with a second global name: the registration that
// installs the constructor under the class name and the alias.
template <class T>
class VyTAliasedScriptFactory : public VyTCustomScriptPluginFactory<T>
{
public:
    VyTAliasedScriptFactory(const VyGuid& classID, const char* alias)
        : VyTCustomScriptPluginFactory<T>(classID, QScriptEngine::QtOwnership),
          m_alias(QString::fromLatin1(alias ? alias : ""))
    {
        this->setScriptOwnedWrappers();
    }

    QString alias() const { return m_alias; }

protected:
    void registerAliased(QScriptEngine* engine, QScriptEngine::FunctionSignature ctor) const
    {
        if (!engine)
            return;
        VyScriptClass<T>::registerType(engine);
        QScriptValue classValue = VyScriptClass<T>::installConstructor(
            engine, ctor, this->metaObject(), QString::fromLatin1(this->className()));
        if (!m_alias.isEmpty())
            engine->globalObject().setProperty(m_alias, classValue, QScriptValue::KeepExistingFlags);
    }


private:
    QString m_alias;
};

template <class T>
class VyTScriptWidgetFactory : public VyTAliasedScriptFactory<T>
{
public:
    explicit VyTScriptWidgetFactory(const VyGuid& classID, const char* alias = nullptr)
        : VyTAliasedScriptFactory<T>(classID, alias) {}

    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList& args) const override
    {
        if (args.size() != 1)
            return nullptr;
        if (VyWidget* w = vyParentArg(args.at(0)))
            return new T(w);
        return nullptr;
    }

    void registerClass(QScriptEngine* engine) const override { this->registerAliased(engine, &scriptConstructor); }

    // Widget constructor function: a refused creation is a script error.
    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        return VyScriptClass<T>::construct(context, engine, VyScriptClass<T>::ThrowConstructionError);
    }
};

template <class T>
class VyTAliasFactory : public VyTAliasedScriptFactory<T>
{
public:
    explicit VyTAliasFactory(const VyGuid& classID, const char* alias = nullptr)
        : VyTAliasedScriptFactory<T>(classID, alias) {}

    QObject* createDefaultInstance() const override { return new T(); }
    QObject* createInstanceFromArgs(const QVariantList&) const override { return createDefaultInstance(); }

    void registerClass(QScriptEngine* engine) const override { this->registerAliased(engine, &scriptConstructor); }

    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        return VyScriptClass<T>::construct(context, engine, VyScriptClass<T>::GiveNoObject);
    }
};

template <class T>
class VyNoScriptCreationScriptPluginFactory : public VyTCustomScriptPluginFactory<T>
{
public:
    explicit VyNoScriptCreationScriptPluginFactory(const VyGuid& classID)
        : VyTCustomScriptPluginFactory<T>(classID, QScriptEngine::QtOwnership) {}

    QObject* createDefaultInstance() const override { return new T(); }
    QObject* createInstanceFromArgs(const QVariantList&) const override { return createDefaultInstance(); }

    // Type and converters only: scripts can receive and pass these objects
    // but cannot construct them or name the class.
    void registerClass(QScriptEngine* engine) const override
    {
        if (engine)
            VyScriptClass<T>::registerType(engine);
    }
};

#endif
