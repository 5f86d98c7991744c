#include "vyhostdescribe.h"

#include "vyclassfactory.h"
#include "vyhostplugin.h"
#include "vyhostscript.h"
#include "vyhostservices.h"

#include <QHash>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QScriptEngine>
#include <QScriptValueIterator>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kMaxProbeArguments = 4;

using Asked = QList<QPair<int, QByteArray>>;   // argument place, class asked for

// A constructor argument that records which classes the factory tries it as
// (every class test of an object ends in qt_metacast) and is none of them.
class ArgProbe : public QObject
{
public:
    explicit ArgProbe(int place) : m_place(place) {}
    void record(Asked* asked) { m_asked = asked; }
    void* qt_metacast(const char* name) override
    {
        if (m_asked && name)
            m_asked->append({m_place, QByteArray(name)});
        return QObject::qt_metacast(name);
    }

private:
    int m_place;
    Asked* m_asked = nullptr;
};

struct ProbeResult
{
    enum Outcome { Made, NoObject, Thrown } outcome = NoObject;
    QString error;
    QList<QStringList> classes;   // per place: the classes asked for, in order

    bool askedAny() const
    {
        for (const QStringList& c : classes) {
            if (!c.isEmpty())
                return true;
        }
        return false;
    }
};

ProbeResult probe(QScriptEngine* engine, QScriptValue constructor, int count)
{
    Asked asked;
    std::vector<std::unique_ptr<ArgProbe>> probes;
    QScriptValueList args;
    for (int i = 0; i < count; ++i) {
        probes.emplace_back(new ArgProbe(i));
        args << engine->newQObject(probes.back().get());
    }
    // Only what the constructor asks counts, not the wrapping above.
    for (const auto& p : probes)
        p->record(&asked);
    const QScriptValue made = constructor.construct(args);
    ProbeResult r;
    if (engine->hasUncaughtException()) {
        r.outcome = ProbeResult::Thrown;
        r.error = made.toString();
        engine->clearExceptions();
    } else if (QObject* object = made.toQObject()) {
        r.outcome = ProbeResult::Made;
        // Made only to be looked at (the probes gave it no parent).
        if (!object->parent())
            delete object;
    }
    for (int i = 0; i < count; ++i)
        r.classes << QStringList();
    for (const auto& a : asked) {
        const QString name = QString::fromLatin1(a.second);
        if (a.first < count && name != QLatin1String("QObject") && !r.classes[a.first].contains(name))
            r.classes[a.first] << name;
    }
    return r;
}

QString form(const QString& className, const ProbeResult& r)
{
    QStringList args;
    for (const QStringList& classes : r.classes)
        args << (classes.isEmpty() ? QStringLiteral("value") : classes.join(QStringLiteral(" or ")));
    return QStringLiteral("new %1(%2)").arg(className, args.join(QStringLiteral(", ")));
}

QStringList constructorLines(QScriptEngine* engine, const QString& className, const QScriptValue& classValue,
                             const QStringList& instances)
{
    QStringList lines;
    if (!classValue.isFunction()) {
        lines << QStringLiteral("none: scripts cannot create %1 objects; they get them from the host or from other members")
                     .arg(className);
        for (const QString& name : instances)
            lines << QStringLiteral("the host's instance: the global %1").arg(name);
        return lines;
    }
    QList<ProbeResult> results;
    for (int n = 0; n <= kMaxProbeArguments; ++n)
        results << probe(engine, classValue, n);
    bool ignoresArguments = true;
    for (const ProbeResult& r : results)
        ignoresArguments = ignoresArguments && !r.askedAny() && r.outcome == ProbeResult::Made;
    if (ignoresArguments)
        return {QStringLiteral("new %1() (any arguments are ignored)").arg(className)};
    QString refusal;
    for (const ProbeResult& r : results) {
        if (r.outcome == ProbeResult::Made || r.askedAny())
            lines << form(className, r);
        else if (r.outcome == ProbeResult::Thrown && refusal.isEmpty())
            refusal = QStringLiteral("other arguments throw \"%1\"").arg(r.error);
    }
    if (lines.isEmpty())
        return {QStringLiteral("new %1(...) gives no object: scripts get %1 objects from other members").arg(className)};
    lines << (refusal.isEmpty() ? QStringLiteral("other arguments give no object") : refusal);
    return lines;
}

// What a script sees of one meta-object: the names that several visible
// methods share and the names of properties (which hide methods of the
// same name).
struct Visible
{
    QHash<QByteArray, QSet<QByteArray>> signaturesByName;
    // obj.name.connect(f) takes the one signal of a name whose other forms
    // are only its default arguments (moc's clones); between several it
    // refuses as ambiguous.
    QHash<QByteArray, QList<QByteArray>> fullSignals;
    QSet<QByteArray> properties;

    explicit Visible(const QMetaObject* mo)
    {
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.access() != QMetaMethod::Private && m.methodType() != QMetaMethod::Constructor)
                signaturesByName[m.name()].insert(m.methodSignature());
            if (m.methodType() == QMetaMethod::Signal && !(m.attributes() & QMetaMethod::Cloned)
                && !fullSignals[m.name()].contains(m.methodSignature()))
                fullSignals[m.name()] << m.methodSignature();
        }
        for (int i = 0; i < mo->propertyCount(); ++i) {
            if (mo->property(i).isScriptable())
                properties.insert(mo->property(i).name());
        }
    }
};

QString plainConnect(const QMetaMethod& m, const Visible& visible)
{
    const QList<QByteArray> full = visible.fullSignals.value(m.name());
    const QString plain = QStringLiteral("obj.%1.connect(f)").arg(QString::fromLatin1(m.name()));
    if (full.size() > 1)
        return QStringLiteral("; %1 is refused as ambiguous").arg(plain);
    return full.value(0) == m.methodSignature() ? QStringLiteral("; %1 takes this one").arg(plain) : QString();
}

QString methodLine(const QMetaMethod& m, const Visible& visible)
{
    QStringList params;
    const QList<QByteArray> types = m.parameterTypes();
    const QList<QByteArray> names = m.parameterNames();
    for (int p = 0; p < types.size(); ++p)
        params << (QString::fromLatin1(types.at(p)) + (names.value(p).isEmpty() ? QString() : QLatin1Char(' ') + QString::fromLatin1(names.at(p))));
    QString line = QStringLiteral("%1 %2(%3)").arg(QString::fromLatin1(m.typeName()), QString::fromLatin1(m.name()),
                                                   params.join(QStringLiteral(", ")));
    const QString bracket = QStringLiteral("obj[\"%1\"]").arg(QString::fromLatin1(m.methodSignature()));
    const bool isSignal = m.methodType() == QMetaMethod::Signal;
    if (visible.properties.contains(m.name()))
        line += isSignal ? QStringLiteral("  [hidden by the property %1: connect with %2.connect(f)]").arg(QString::fromLatin1(m.name()), bracket)
                         : QStringLiteral("  [hidden by the property %1: call %2(...)]").arg(QString::fromLatin1(m.name()), bracket);
    else if (visible.signaturesByName.value(m.name()).size() > 1)
        line += isSignal ? QStringLiteral("  [overloaded: connect with %1.connect(f)%2]").arg(bracket, plainConnect(m, visible))
                         : QStringLiteral("  [overloaded: %1(...) calls this one]").arg(bracket);
    return line;
}

// The nearest base that is itself a registered class (or QObject).
const QMetaObject* describedBase(const QMetaObject* mo, const QSet<const QMetaObject*>& registered)
{
    const QMetaObject* base = mo->superClass();
    while (base && base != &QObject::staticMetaObject && !registered.contains(base))
        base = base->superClass();
    return base ? base : &QObject::staticMetaObject;
}

void describeMembers(const QMetaObject* mo, const QMetaObject* base, QStringList& out)
{
    const Visible visible(mo);
    QStringList props, slotLines, signalLines, enums;
    for (int i = base->propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isScriptable())
            props << QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(p.typeName()), QString::fromLatin1(p.name()),
                                                      p.isWritable() ? QStringLiteral("read/write") : QStringLiteral("read-only"));
    }
    QSet<QByteArray> seen;
    for (int i = mo->methodCount() - 1; i >= base->methodCount(); --i) {
        const QMetaMethod m = mo->method(i);
        if (m.access() == QMetaMethod::Private || m.methodType() == QMetaMethod::Constructor
            || seen.contains(m.methodSignature()))
            continue;
        seen.insert(m.methodSignature());   // a redeclaration in a subclass is one member
        (m.methodType() == QMetaMethod::Signal ? signalLines : slotLines).prepend(methodLine(m, visible));
    }
    for (int i = base->enumeratorCount(); i < mo->enumeratorCount(); ++i) {
        const QMetaEnum e = mo->enumerator(i);
        QStringList keys;
        for (int k = 0; k < e.keyCount(); ++k)
            keys << QStringLiteral("%1=%2").arg(QString::fromLatin1(e.key(k))).arg(e.value(k));
        enums << QStringLiteral("%1%2: %3").arg(QString::fromLatin1(e.name()), e.isFlag() ? QStringLiteral(" (flags)") : QString(),
                                                keys.join(QStringLiteral(", ")));
    }
    const struct { const char* title; const QStringList& lines; } sections[] = {
        {"properties", props}, {"slots", slotLines}, {"signals", signalLines}, {"enumerations", enums}};
    for (const auto& s : sections) {
        if (s.lines.isEmpty())
            continue;
        out << QStringLiteral("  %1:").arg(QLatin1String(s.title));
        for (const QString& line : s.lines)
            out << QStringLiteral("    ") + line;
    }
}

// What one global holds: a class value or an instance of a class.
using Globals = QList<QPair<QString, QScriptValue>>;

// One class: a registered one (with its factory), or a base class that the
// registered ones name in their inherits: line (without).
void describeClass(QScriptEngine* engine, const Globals& globals, const QSet<const QMetaObject*>& registered,
                   const QMetaObject* mo, const VyClassFactory* factory, QStringList& out)
{
    const QString className = QString::fromLatin1(mo->className());
    const QScriptValue classValue = factory ? engine->globalObject().property(className) : QScriptValue();
    QStringList bases, aliases, instances;
    for (const QMetaObject* b = mo->superClass(); b; b = b->superClass())
        bases << QString::fromLatin1(b->className());
    for (const auto& g : globals) {
        if (classValue.isFunction() && g.first != className && g.second.strictlyEquals(classValue))
            aliases << g.first;
        QObject* object = g.second.toQObject();
        if (object && object->metaObject() == mo)
            instances << g.first;
    }
    out << className;
    if (factory)
        out << QStringLiteral("  identifier: %1").arg(factory->getClassID().toString());
    if (!bases.isEmpty())
        out << QStringLiteral("  inherits: %1").arg(bases.join(QStringLiteral(" > ")));
    if (!aliases.isEmpty())
        out << QStringLiteral("  also named: %1").arg(aliases.join(QStringLiteral(", ")));
    out << QStringLiteral("  constructor:");
    if (factory) {
        for (const QString& line : constructorLines(engine, className, classValue, instances))
            out << QStringLiteral("    ") + line;
    } else {
        out << QStringLiteral("    none: a base class; scripts reach its members through the classes that inherit it");
    }
    const QLatin1String qobjectMembers(
        "objectName (read/write), deleteLater(), destroyed(), destroyed(QObject*), objectNameChanged(QString)");
    if (mo == &QObject::staticMetaObject) {
        out << QStringLiteral("  members: %1").arg(qobjectMembers) << QString();
        return;
    }
    const QMetaObject* base = describedBase(mo, registered);
    describeMembers(mo, base, out);
    out << (base == &QObject::staticMetaObject
                ? QStringLiteral("  and QObject's: %1").arg(qobjectMembers)
                : QStringLiteral("  and the members of %1 (vyhost --describe %1)").arg(QString::fromLatin1(base->className())));
    out << QString();
}

} // namespace

QString vyDescribeClasses(const VyHostPlugin& plugin, const VyHostServices& services, const QStringList& names,
                          QStringList* unknown)
{
    QScriptEngine engine;
    vyInstallHostGlobals(&engine);
    plugin.registerClasses(&engine);
    services.publish(&engine);
    const QScriptValue global = engine.globalObject();

    const QList<VyClassFactory*> factories = plugin.factories();
    QSet<const QMetaObject*> registered;
    for (VyClassFactory* f : factories)
        registered.insert(f->metaObject());
    // The classes that inherits: lines name and no factory registers, in the
    // order first met.
    QList<const QMetaObject*> bases;
    for (VyClassFactory* f : factories) {
        for (const QMetaObject* b = f->metaObject()->superClass(); b; b = b->superClass()) {
            if (!registered.contains(b) && !bases.contains(b))
                bases << b;
        }
    }

    Globals globals;
    for (QScriptValueIterator it(global); it.hasNext();) {
        it.next();
        globals << qMakePair(it.name(), it.value());
    }

    QList<QPair<const QMetaObject*, VyClassFactory*>> chosen;
    for (const QString& name : names) {
        const QScriptValue value = global.property(name);
        const auto named = [&](VyClassFactory* f) {
            const QString className = QString::fromLatin1(f->className());
            return className == name || (value.isFunction() && value.strictlyEquals(global.property(className)));
        };
        const auto factory = std::find_if(factories.begin(), factories.end(), named);
        const auto base = std::find_if(bases.begin(), bases.end(),
                                       [&name](const QMetaObject* b) { return QLatin1String(b->className()) == name; });
        if (factory != factories.end())
            chosen << qMakePair((*factory)->metaObject(), *factory);
        else if (base != bases.end())
            chosen << qMakePair(*base, static_cast<VyClassFactory*>(nullptr));
        else if (unknown)
            *unknown << name;
    }
    if (names.isEmpty()) {
        for (VyClassFactory* f : factories)
            chosen << qMakePair(f->metaObject(), f);
        for (const QMetaObject* b : bases)
            chosen << qMakePair(b, static_cast<VyClassFactory*>(nullptr));
    }

    QStringList out;
    for (const auto& c : chosen)
        describeClass(&engine, globals, registered, c.first, c.second, out);
    return out.join(QLatin1Char('\n'));
}
