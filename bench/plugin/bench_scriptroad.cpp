// Costs of the script road, each printed as a ratio against the same work
// done with bare QtScript in the same run:
//  (a) registering every factory on a fresh engine, against installing a
//      constructor and meta-object value for the same classes by hand;
//  (b) `new VyWidget(p)` plus a property write and a slot call, against
//      `new RawWidget(p)` doing the same: a constructor function that makes
//      a QWidget child of its argument's widget, handed to the engine with Qt
//      ownership, so both sides leave their widgets to the parent;
//  (c) a getter called in a loop (`g.checkedButton()`) on a button with help
//      text, then plain events sent to that button, against the same events
//      on a button with the same text that no getter was called on: repeated
//      getters must leave nothing behind that every later event pays for;
//  (d) clicks on that button with a script handler on its `clicked` and on
//      the group's `clicked(int)`, against a plain QCheckBox in a plain
//      QButtonGroup with the same two handlers connected from QtScript.
// Rounds of the two sides alternate, and medians are printed.
// Usage: bench_scriptroad [iterations]

#include "vyhostplugin.h"

#include "vyclassfactory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScriptEngine>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 15;

qint64 elapsed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Pair
{
    qint64 ours;
    qint64 raw;
    double ratio() const { return double(ours) / double(raw); }
};

// Runs the two sides in alternating rounds (which goes first alternates too,
// so neither always meets a warm or a cold cache) and gives their medians.
Pair alternate(const std::function<void()>& ours, const std::function<void()>& raw)
{
    std::vector<qint64> a, b;
    for (int r = 0; r < Rounds; ++r) {
        if (r % 2 == 0) {
            a.push_back(elapsed(ours));
            b.push_back(elapsed(raw));
        } else {
            b.push_back(elapsed(raw));
            a.push_back(elapsed(ours));
        }
    }
    return {median(a), median(b)};
}

QScriptValue noConstruct(QScriptContext*, QScriptEngine* e) { return e->nullValue(); }

// The plain-QtScript counterpart of the widget wrapper's constructor: a new
// child of the argument's widget, given to the engine with Qt ownership.
QScriptValue rawWidget(QScriptContext* context, QScriptEngine* engine)
{
    auto* parent = qobject_cast<QWidget*>(context->argument(0).toQObject());
    if (!parent)
        return context->throwError(QStringLiteral("RawWidget needs a widget"));
    return engine->newQObject(new QWidget(parent), QScriptEngine::QtOwnership,
                              QScriptEngine::PreferExistingWrapperObject);
}

void evaluate(QScriptEngine& engine, const QString& code)
{
    engine.evaluate(code);
    if (engine.hasUncaughtException())
        qFatal("%s", qPrintable(engine.uncaughtException().toString()));
}

// Ends a round as the event loop of a real run would: what the new widgets
// posted (polish requests) is delivered, the engine collects, the children
// go with the parent's qDeleteAll.
void settle(QScriptEngine& engine, QWidget& parent)
{
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents();
    qDeleteAll(parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 sendPlainEvents(QWidget* w, int count)
{
    return elapsed([&] {
        for (int i = 0; i < count; ++i) {
            QEvent e(QEvent::User);
            QCoreApplication::sendEvent(w, &e);
        }
    });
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
    const Pair reg = alternate(
        [&] {
            for (int i = 0; i < engines; ++i) {
                QScriptEngine e;
                plugin.registerClasses(&e);
            }
        },
        [&] {
            for (int i = 0; i < engines; ++i) {
                QScriptEngine e;
                for (VyClassFactory* f : plugin.factories()) {
                    QScriptValue ctor = e.newFunction(noConstruct, 0);
                    e.globalObject().setProperty(QString::fromLatin1(f->className()),
                                                 e.newQMetaObject(f->metaObject(), ctor));
                }
            }
        });

    // (b) Construction on a parent, one property write and one slot call.
    QWidget parent;
    QScriptEngine engine;
    plugin.registerClasses(&engine);
    engine.globalObject().setProperty(QStringLiteral("top"), engine.newQObject(&parent));
    engine.globalObject().setProperty(QStringLiteral("RawWidget"),
                                      engine.newQMetaObject(&QWidget::staticMetaObject, engine.newFunction(rawWidget)));
    evaluate(engine, QStringLiteral("var ours = new VyWidget(top); var raw = top;"));
    const QString loop = QStringLiteral("for (var i = 0; i < %1; ++i) { var w = new %2(%3); w.toolTip = 'x'; w.hide(); }");
    const QString n = QString::number(iterations);
    const QString wrapped = loop.arg(n, QStringLiteral("VyWidget"), QStringLiteral("ours"));
    const QString raw = loop.arg(n, QStringLiteral("RawWidget"), QStringLiteral("raw"));
    const Pair road = alternate(
        [&] { evaluate(engine, wrapped); settle(engine, parent); },
        [&] { evaluate(engine, raw); settle(engine, parent); });

    // (c) A getter in a loop, then plain events on what it returned.
    const int getterCalls = std::max(1, iterations * 5 / 2);
    const int events = iterations * 10;
    evaluate(engine, QStringLiteral("var g = new VyButtonGroup(ours); var k = new VyCheckBox(g); k.checked = true;"
                                    "var fresh = new VyCheckBox(ours); k.whatsThis = fresh.whatsThis = 'help';"));
    auto* looked = qobject_cast<QWidget*>(engine.evaluate(QStringLiteral("k.getWidget()")).toQObject());
    auto* untouched = qobject_cast<QWidget*>(engine.evaluate(QStringLiteral("fresh.getWidget()")).toQObject());
    const qint64 getters = elapsed([&] {
        evaluate(engine, QStringLiteral("for (var i = 0; i < %1; ++i) g.checkedButton();").arg(getterCalls));
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    std::vector<qint64> onLooked, onUntouched;
    for (int r = 0; r < Rounds; ++r) {
        onLooked.push_back(sendPlainEvents(looked, events));
        onUntouched.push_back(sendPlainEvents(untouched, events));
    }
    const Pair after{median(onLooked), median(onUntouched)};
    const int childrenLeft = looked->children().size();

    // (d) Clicks with handlers, after the getters above.
    QWidget rawParent;
    auto* rawBox = new QCheckBox(&rawParent);
    auto* rawGroup = new QButtonGroup(&rawParent);
    rawGroup->addButton(rawBox, 0);
    engine.globalObject().setProperty(QStringLiteral("rawBox"), engine.newQObject(rawBox));
    engine.globalObject().setProperty(QStringLiteral("rawGroup"), engine.newQObject(rawGroup));
    evaluate(engine, QStringLiteral("var hits = 0; function hit() { ++hits; }"
                                    "k.clicked.connect(hit); g['clicked(int)'].connect(hit);"
                                    "rawBox.clicked.connect(hit); rawGroup['buttonClicked(int)'].connect(hit);"));
    auto* box = qobject_cast<QAbstractButton*>(looked);
    const int clicks = iterations;
    const Pair clicked = alternate(
        [&] { for (int i = 0; i < clicks; ++i) box->click(); },
        [&] { for (int i = 0; i < clicks; ++i) rawBox->click(); });

    std::printf("registration of %d factories: %.3f ms per engine, raw %.3f ms, ratio %.2f\n",
                plugin.factories().size(), reg.ours / 1e6 / engines, reg.raw / 1e6 / engines, reg.ratio());
    std::printf("new VyWidget + property + slot: %.2f us, raw QtScript %.2f us, ratio %.2f (target <= 1.25)\n",
                road.ours / 1e3 / iterations, road.raw / 1e3 / iterations, road.ratio());
    std::printf("%d checkedButton() calls: %.2f us each; then %d plain events on the button: %.3f ms,"
                " on a button no getter saw %.3f ms, ratio %.2f (1 when the getters leave nothing behind); children left on it: %d\n",
                getterCalls, getters / 1e3 / getterCalls, events, after.ours / 1e6, after.raw / 1e6, after.ratio(),
                childrenLeft);
    std::printf("click with a button and a group handler: %.2f us, plain QCheckBox in a QButtonGroup %.2f us, ratio %.2f\n",
                clicked.ours / 1e3 / clicks, clicked.raw / 1e3 / clicks, clicked.ratio());
    return 0;
}
