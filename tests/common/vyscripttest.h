#ifndef VYSCRIPTTEST_H
#define VYSCRIPTTEST_H

// Shared fixture of the script-level suites: loads the plug-in the way vyhost
// does (the library named by $VY_PLUGIN), registers its factories on an
// engine and evaluates scripts there.

#include "vyhostplugin.h"
#include "vyhostscript.h"

#include <QMetaMethod>
#include <QScriptEngine>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <memory>

class VyScriptFixture
{
public:
    // The process keeps one loaded plug-in; every engine registers from it.
    static VyHostPlugin& plugin()
    {
        static VyHostPlugin* p = [] {
            auto* loaded = new VyHostPlugin;
            const QString path = qEnvironmentVariable("VY_PLUGIN");
            if (!loaded->load(path))
                qFatal("cannot load the plug-in from $VY_PLUGIN (%s): %s", qPrintable(path),
                       qPrintable(loaded->errorString()));
            return loaded;
        }();
        return *p;
    }

    VyScriptFixture() { reset(); }

    void reset()
    {
        engine.reset(new QScriptEngine);
        vyInstallHostGlobals(engine.get());
        plugin().registerClasses(engine.get());
    }

    // Evaluates code; an uncaught exception gives "Error: message" in
    // lastError and an invalid value.
    QScriptValue eval(const QString& code)
    {
        lastError.clear();
        QScriptValue v = engine->evaluate(code);
        if (engine->hasUncaughtException()) {
            lastError = v.toString();
            engine->clearExceptions();
            return QScriptValue();
        }
        return v;
    }

    // Collects garbage until nothing more goes (QtScript needs a few passes).
    void collect()
    {
        for (int i = 0; i < 3; ++i) {
            engine->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The value's text, or the error's ("Error: message"): what a table row
    // of (script, expected) compares.
    QString str(const QString& code)
    {
        const QScriptValue v = eval(code);
        return lastError.isEmpty() ? v.toString() : lastError;
    }

    std::unique_ptr<QScriptEngine> engine;
    QString lastError;
};

// A fixture with a parent for widget wrappers: the top-level widget `top`,
// seen by scripts as `q`, and `w`, a VyWidget wrapping it.
struct VyParentFixture : VyScriptFixture
{
    QWidget top;
    VyParentFixture()
    {
        top.setObjectName(QStringLiteral("q"));
        engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
        eval(QStringLiteral("var w = new VyWidget(q);"));
    }
};

// Calls every public slot and writes/reads every property of object, with
// default-constructed arguments (null pointers, zero, empty). Used on
// wrappers whose wrapped object is gone and on live ones with null
// arguments: nothing may crash. Members named in skip are left out.
inline int vySweepObject(QObject* object, const QStringList& skip = QStringList())
{
    int calls = 0;
    const QMetaObject* mo = object->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.access() != QMetaMethod::Public || m.methodType() != QMetaMethod::Slot)
            continue;
        if (skip.contains(QString::fromLatin1(m.name())))
            continue;
        QVariant args[10];
        QGenericArgument gargs[10];
        bool ok = true;
        for (int p = 0; p < m.parameterCount() && p < 10; ++p) {
            const int type = m.parameterType(p);
            if (type == QMetaType::UnknownType) { ok = false; break; }
            args[p] = QVariant(type, nullptr);
            gargs[p] = QGenericArgument(QMetaType::typeName(type), args[p].data());
        }
        if (!ok)
            continue;
        QVariant ret;
        QGenericReturnArgument gret;
        if (m.returnType() != QMetaType::Void && m.returnType() != QMetaType::UnknownType) {
            ret = QVariant(m.returnType(), nullptr);
            gret = QGenericReturnArgument(QMetaType::typeName(m.returnType()), ret.data());
        }
        m.invoke(object, Qt::DirectConnection, gret, gargs[0], gargs[1], gargs[2], gargs[3], gargs[4],
                 gargs[5], gargs[6], gargs[7], gargs[8], gargs[9]);
        ++calls;
    }
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        QMetaProperty p = mo->property(i);
        if (skip.contains(QString::fromLatin1(p.name())))
            continue;
        const QVariant v = p.read(object);
        if (p.isWritable())
            p.write(object, v.isValid() ? v : QVariant(p.userType(), nullptr));
        ++calls;
    }
    return calls;
}

#endif
