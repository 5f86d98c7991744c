// Costs of the script road, each printed as a ratio against the same work
// done with bare QtScript in the same run:
//  (a) registering every factory on a fresh engine, against installing a
//      constructor and meta-object value for the same classes by hand;
//  (b) `new VyWidget(w)` plus a property write and a slot call, against a
//      plain QWidget wrapped with newQObject and used the same way.
// Usage: bench_scriptroad [iterations]

#include "vyhostplugin.h"

#include "vyclassfactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScriptEngine>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Best of five rounds, in nanoseconds.
qint64 best(const std::function<void()>& round)
{
    qint64 t = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        round();
        t = std::min(t, timer.nsecsElapsed());
    }
    return t;
}

QScriptValue noConstruct(QScriptContext*, QScriptEngine* e) { return e->nullValue(); }

QWidget* g_parent = nullptr;
QScriptValue rawWidget(QScriptContext*, QScriptEngine* e)
{
    return e->newQObject(new QWidget(g_parent), QScriptEngine::ScriptOwnership);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;

    VyHostPlugin plugin;
    const QString path = qEnvironmentVariable("VY_PLUGIN", QStringLiteral(VY_PLUGIN_PATH));
    if (!plugin.load(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(plugin.errorString()));
        return 2;
    }

    // (a) Registration on fresh engines.
    const int engines = std::max(1, iterations / 50);
    const qint64 regPlugin = best([&] {
        for (int i = 0; i < engines; ++i) {
            QScriptEngine e;
            plugin.registerClasses(&e);
        }
    });
    const qint64 regRaw = best([&] {
        for (int i = 0; i < engines; ++i) {
            QScriptEngine e;
            for (VyClassFactory* f : plugin.factories()) {
                QScriptValue ctor = e.newFunction(noConstruct, 0);
                e.globalObject().setProperty(QString::fromLatin1(f->className()), e.newQMetaObject(f->metaObject(), ctor));
            }
        }
    });

    // (b) Construction, one property write and one slot call from a script.
    QWidget parent;
    g_parent = &parent;
    QScriptEngine engine;
    plugin.registerClasses(&engine);
    engine.globalObject().setProperty(QStringLiteral("top"), engine.newQObject(&parent));
    engine.globalObject().setProperty(QStringLiteral("rawWidget"), engine.newFunction(rawWidget));
    const QString n = QString::number(iterations);
    const QString wrapped = QStringLiteral("var p = new VyWidget(top); for (var i = 0; i < %1; ++i) {"
                                           " var w = new VyWidget(p); w.toolTip = 'x'; w.hide(); }").arg(n);
    const QString raw = QStringLiteral("for (var i = 0; i < %1; ++i) {"
                                       " var w = rawWidget(); w.toolTip = 'x'; w.hide(); }").arg(n);
    auto run = [&](const QString& code) {
        return best([&] {
            engine.evaluate(code);
            if (engine.hasUncaughtException())
                qFatal("%s", qPrintable(engine.uncaughtException().toString()));
            engine.collectGarbage();
            // Deliver what the new widgets posted (polish requests), as the
            // event loop of a real run would, before they go.
            QCoreApplication::sendPostedEvents();
            qDeleteAll(parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    };
    const qint64 roadPlugin = run(wrapped);
    const qint64 roadRaw = run(raw);

    std::printf("registration of %d factories: %.3f ms per engine, raw %.3f ms, ratio %.2f\n",
                plugin.factories().size(), regPlugin / 1e6 / engines, regRaw / 1e6 / engines, double(regPlugin) / regRaw);
    std::printf("new VyWidget + property + slot: %.2f us, raw QtScript %.2f us, ratio %.2f (target <= 1.5)\n",
                roadPlugin / 1e3 / iterations, roadRaw / 1e3 / iterations, double(roadPlugin) / roadRaw);
    return 0;
}
