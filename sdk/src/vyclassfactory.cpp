#include "vyclassfactory.h"

#include <QHash>
#include <QMetaEnum>
#include <QMetaObject>
#include <QPointer>
#include <QScriptContext>
#include <QScriptEngine>
#include <QSet>

namespace {

// Per-engine state kept by vycore: the enumeration prototypes and the
// factories registered there. A child of the engine, so it dies with it and a
// later engine at the same address never sees stale values.
class EngineRecord : public QObject
{
public:
    explicit EngineRecord(QScriptEngine* engine) : QObject(engine) { setObjectName(QStringLiteral("vy_engine_record")); }

    // Keeping both lets a later wrapper be recognised as untouched (still on base) or already
    // treated (on proto).
    struct EnumPrototype {
        QScriptValue base;   // the prototype the wrapper had before
        QScriptValue proto;  // holds the keys, chains to base
    };
    QHash<const QMetaObject*, EnumPrototype> enumPrototypes;
    QSet<const VyClassFactory*> registered;

    static EngineRecord* of(QScriptEngine* engine)
    {
        static const char* const key = "vy_engine_record";
        // The static cast relies on nothing else storing an object under this key.
        if (auto* r = static_cast<EngineRecord*>(engine->property(key).value<QObject*>()))
            return r;
        auto* r = new EngineRecord(engine);
        engine->setProperty(key, QVariant::fromValue<QObject*>(r));
        return r;
    }
};

QScriptValue makeEnumObject(QScriptEngine* engine, const QMetaObject* metaObject, const QScriptValue& base)
{
    QScriptValue proto = engine->newObject();
    // enumeratorCount() includes the superclasses' enumerators.
    for (int e = 0; e < metaObject->enumeratorCount(); ++e) {
        const QMetaEnum en = metaObject->enumerator(e);
        for (int k = 0; k < en.keyCount(); ++k) {
            const QString key = QString::fromLatin1(en.key(k));
            // The first enumerator to define a key keeps it, and superclass enumerators have the
            // lower indexes.
            if (!proto.property(key).isValid())
                proto.setProperty(key, QScriptValue(engine, en.value(k)),
                                  QScriptValue::ReadOnly | QScriptValue::Undeletable);
        }
    }
    // Chained only after the loop: property() also searches prototypes, so keys already present in
    // base would otherwise be skipped.
    proto.setPrototype(base);
    return proto;
}

} // namespace

VyClassFactory::VyClassFactory(const QMetaObject* metaObject, const VyGuid& classID)
    : m_metaObject(metaObject), m_classID(classID)
{
}

VyClassFactory::~VyClassFactory() = default;

const char* VyClassFactory::className() const
{
    return m_metaObject ? m_metaObject->className() : "";
}

QObject* VyClassFactory::createInstance(QScriptContext* context) const
{
    // A script call always goes through the argument list, also when it has
    // no arguments: create-without-arguments serves callers without a
    // script, and a class may refuse an empty argument list there.
    if (!context)
        return createDefaultInstance();
    QVariantList args;
    args.reserve(context->argumentCount());
    for (int i = 0; i < context->argumentCount(); ++i) {
        const QScriptValue a = context->argument(i);
        if (a.isQObject())
            args.append(QVariant::fromValue(a.toQObject()));
        else
            args.append(a.toVariant());
    }
    return createInstanceFromArgs(args);
}

void VyClassFactory::registerClass(QScriptEngine* engine) const
{
    if (engine)
        EngineRecord::of(engine)->registered.insert(this);
}

// Asking creates the engine's record if there is none yet.
bool VyClassFactory::isRegisteredOn(QScriptEngine* engine) const
{
    return engine && EngineRecord::of(engine)->registered.contains(this);
}

// The output is written only on success. inherits() also accepts subclasses of className, and a
// null object is refused even though its variant type fits.
bool VyClassFactory::argToObject(const QVariant& arg, QObject** object, const char* className)
{
    if (!object || !className || !arg.canConvert<QObject*>())
        return false;
    QObject* o = arg.value<QObject*>();
    if (!o || !o->inherits(className))
        return false;
    *object = o;
    return true;
}

// Numeric variants are taken directly; other types, including strings and booleans, need
// allowConversion and must read as a whole integer. With it " 42 " gives 42, while "4.5" and
// "true" fail. On failure value stays untouched.
bool VyClassFactory::argToInt(const QVariant& arg, int& value, bool allowConversion)
{
    switch (arg.userType()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Double: case QMetaType::Float: {
        bool ok = false;
        const int v = arg.toInt(&ok);
        if (!ok && arg.userType() != QMetaType::Double && arg.userType() != QMetaType::Float)
            return false;
        value = ok ? v : int(arg.toDouble());
        return true;
    }
    default:
        break;
    }
    if (!allowConversion)
        return false;
    bool ok = false;
    const int v = arg.toString().trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

// Makes the enum keys of a class readable through a wrapper. The first wrapper seen for a class
// fixes the cached pair: if its prototype is P, it is moved to a new object E that holds the keys
// and chains to P. A later wrapper still on P is switched to the same E, so the keys are not built
// again for it.
void VyClassFactory::registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& value)
{
    if (!engine || !metaObject || !value.isObject() || metaObject->enumeratorCount() == 0)
        return;
    EngineRecord* record = EngineRecord::of(engine);
    const QScriptValue current = value.prototype();
    auto it = record->enumPrototypes.find(metaObject);
    if (it != record->enumPrototypes.end()) {
        if (current.strictlyEquals(it->proto))
            return;                                   // already has them
        if (current.strictlyEquals(it->base)) {
            value.setPrototype(it->proto);
            return;
        }
        // A wrapper with a prototype of its own: give it a private chain.
        value.setPrototype(makeEnumObject(engine, metaObject, current));
        return;
    }
    EngineRecord::EnumPrototype entry{current, makeEnumObject(engine, metaObject, current)};
    record->enumPrototypes.insert(metaObject, entry);
    value.setPrototype(entry.proto);
}
