// Deterministic script-level fuzzing of every registered class: instances
// are made the ways scripts make them, then every public slot is called and
// every writable property written many times with arguments drawn from a
// fixed-seed generator (odd numbers, huge and odd strings, plain objects,
// arrays, wrappers of other classes, wrappers whose objects are gone, the
// object itself), interleaved with deleting wrapped widgets and collecting
// garbage. Nothing may crash, hang or trip the sanitizers.
//
// VY_FUZZ_SEED sets the seed, VY_FUZZ_ROUNDS the passes per instance and
// VY_FUZZ_TRACE=1 prints every call before it is made. On a crash the last
// calls are written to stderr from a signal handler (or the sanitizer's
// death callback).

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyclassfactory.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Ring buffer of the last calls, written before each call so a crash can
// name the call that caused it.
constexpr int TraceSlots = 32;
constexpr int TraceLength = 240;
char traceRing[TraceSlots][TraceLength];
int traceNext = 0;
quint32 traceSeed = 0;
bool traceLive = false;

void dumpTrace()
{
    char head[96];
    const int n = snprintf(head, sizeof head, "\n*** tst_scriptfuzz: seed %u, last calls (oldest first):\n", traceSeed);
    (void)!write(2, head, size_t(n));
    for (int i = 0; i < TraceSlots; ++i) {
        const char* line = traceRing[(traceNext + i) % TraceSlots];
        if (!*line)
            continue;
        (void)!write(2, line, strlen(line));
        (void)!write(2, "\n", 1);
    }
}

void crashHandler(int sig)
{
    dumpTrace();
    signal(sig, SIG_DFL);
    raise(sig);
}

// Qt's own warnings about the odd arguments (and names 100k long) would
// drown the output: they are dropped, everything else is passed on, cut short.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtDebugMsg) && !message.startsWith(QLatin1String("fuzz:")))
        return;
    previousHandler(type, context, message.left(400));
}

void trace(const QString& call)
{
    const QByteArray text = call.toUtf8().left(TraceLength - 1);
    memcpy(traceRing[traceNext], text.constData(), size_t(text.size()));
    traceRing[traceNext][text.size()] = 0;
    traceNext = (traceNext + 1) % TraceSlots;
    if (traceLive)
        qDebug().noquote() << "fuzz:" << call;
}

// What kind of value a parameter or property wants; arguments are drawn
// mostly from the matching kind and sometimes from the whole pool.
enum Kind { Number, Text, Boolean, Object, Wrapper, Any, KindCount };

Kind kindOf(int type, const QByteArray& name)
{
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Long: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
        return Number;
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QStringList: case QMetaType::QUrl:
        return Text;
    case QMetaType::Bool:
        return Boolean;
    case QMetaType::QPoint: case QMetaType::QPointF: case QMetaType::QSize: case QMetaType::QSizeF:
    case QMetaType::QRect: case QMetaType::QRectF: case QMetaType::QColor: case QMetaType::QVariantMap:
        return Object;
    default:
        break;
    }
    if (name.endsWith('*'))
        return Wrapper;
    return Any;
}

struct PoolValue
{
    QString label;
    QScriptValue value;
};

struct Member
{
    QByteArray name;       // the script name: slot signature or property name
    QVector<Kind> params;  // a slot's parameter kinds; one entry for a property
    bool property = false;
};

} // namespace

class TestScriptFuzz : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;
    QTimer m_closer;
    QRandomGenerator m_rng;
    quint32 m_seed = 20240611;
    int m_rounds = 8;
    QSet<QWidget*> m_keptTopLevels;
    QString m_dataRoot;

    VyScriptFixture* m_f = nullptr;
    QPointer<QWidget> m_top;
    QVector<PoolValue> m_pool[KindCount];
    QVector<PoolValue> m_all;

    int bounded(int n) { return n > 0 ? int(m_rng.bounded(quint32(n))) : 0; }

    // Script-side values of every kind; the wrappers are made on the
    // current engine so they convert there.
    void buildPool()
    {
        for (auto& p : m_pool)
            p.clear();
        m_all.clear();
        const struct { Kind kind; const char* code; } table[] = {
            {Number, "0"}, {Number, "-1"}, {Number, "1"}, {Number, "2147483647"}, {Number, "-2147483648"},
            {Number, "1e300"}, {Number, "NaN"}, {Number, "Infinity"}, {Number, "-Infinity"}, {Number, "0.5"},
            {Number, "4294967296"}, {Number, "3"},
            {Text, "''"}, {Text, "Array(100001).join('x')"}, {Text, "'%1 %2 \\u0000 tail%'"},
            {Text, "'\\u00e9\\u4e2d\\ud83d\\ude00\\u202e'"}, {Text, "'a'"}, {Text, "'1'"}, {Text, "'#ff0000'"},
            {Text, "'/nonexistent/path/x.ui'"}, {Text, "'&Fx'"},
            {Boolean, "true"}, {Boolean, "false"},
            {Any, "null"}, {Any, "undefined"}, {Any, "(function(){})"},
            {Object, "({x:1, y:2, width:3, height:4})"}, {Object, "({x:NaN, y:1e300, width:-1, height:-2147483648})"},
            {Object, "({r:255, g:0, b:0})"}, {Object, "({r:-1, g:1e300, b:NaN, a:7})"}, {Object, "({})"},
            {Object, "[]"}, {Object, "[1, 2, 3]"}, {Object, "['a', null, undefined, {x:1}]"},
            {Wrapper, "new VyVBoxLayout(new VyWidget(q))"}, {Wrapper, "new VyPushButton(new VyWidget(q))"},
            {Wrapper, "new VyWidget(q)"}, {Wrapper, "new VyLabel(new VyWidget(q))"},
            {Wrapper, "new VyListView(new VyWidget(q))"}, {Wrapper, "new VyDialog()"},
            {Wrapper, "new VyGridLayout(new VyWidget(q))"}, {Wrapper, "new VyTabWidget(new VyWidget(q))"},
            {Wrapper, "(function(){ var p = new VyWidget(doomed); return new VyPushButton(p); })()"},
            {Wrapper, "(function(){ var l = new VyHBoxLayout(new VyWidget(doomed)); return l; })()"},
            {Wrapper, "(function(){ var w = new VyWidget(q); w.deleteLater(); return w; })()"},
            {Wrapper, "q"}, {Wrapper, "new VyDesktopWidget()"},
        };
        for (const auto& row : table) {
            const QString code = QString::fromLatin1(row.code);
            const QScriptValue v = m_f->eval(code);
            if (!m_f->lastError.isEmpty())
                continue;   // a class not in this build
            const PoolValue pv{code.left(48), v};
            m_pool[row.kind] << pv;
            m_all << pv;
        }
    }

    QScriptValue draw(Kind kind, const QScriptValue& self, QString* label)
    {
        if (bounded(10) == 0) {
            *label = QStringLiteral("self");
            return self;
        }
        const QVector<PoolValue>& from = (kind != Any && bounded(10) < 7 && !m_pool[kind].isEmpty()) ? m_pool[kind] : m_all;
        const PoolValue& pv = from.at(bounded(from.size()));
        *label = pv.label;
        return pv.value;
    }

    static QVector<Member> membersOf(const QMetaObject* mo)
    {
        QVector<Member> out;
        QSet<QByteArray> seen;
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.access() != QMetaMethod::Public
                || (m.methodType() != QMetaMethod::Slot && m.methodType() != QMetaMethod::Method))
                continue;
            Member member;
            member.name = m.methodSignature();
            if (seen.contains(member.name))
                continue;
            seen.insert(member.name);
            for (int p = 0; p < m.parameterCount(); ++p)
                member.params << kindOf(m.parameterType(p), m.parameterTypes().at(p));
            out << member;
        }
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            Member member;
            member.name = p.name();
            member.property = true;
            if (p.isWritable())
                member.params << kindOf(p.userType(), p.typeName());
            out << member;
        }
        return out;
    }

    // One call or property access with drawn arguments.
    void poke(QScriptValue self, const QString& tag, const Member& m)
    {
        QScriptValueList args;
        QStringList labels;
        for (Kind k : m.params) {
            QString label;
            args << draw(k, self, &label);
            labels << label;
        }
        // Sometimes one argument too few or too many.
        if (!m.property && bounded(12) == 0) {
            if (!args.isEmpty() && bounded(2)) {
                args.removeLast();
                labels.removeLast();
            } else {
                QString label;
                args << draw(Any, self, &label);
                labels << label;
            }
        }
        if (m.property) {
            trace(QStringLiteral("%1.%2 = %3").arg(tag, QString::fromLatin1(m.name), labels.value(0, QStringLiteral("(read)"))));
            const QScriptString name = m_f->engine->toStringHandle(QString::fromLatin1(m.name));
            if (!args.isEmpty())
                self.setProperty(name, args.at(0));
            self.property(name);
        } else {
            trace(QStringLiteral("%1['%2'](%3)").arg(tag, QString::fromLatin1(m.name), labels.join(QStringLiteral(", "))));
            QScriptValue fn = self.property(QString::fromLatin1(m.name));
            if (fn.isFunction())
                fn.call(self, args);
        }
        if (m_f->engine->hasUncaughtException())
            m_f->engine->clearExceptions();
    }

    void collect(const QString& why)
    {
        trace(QStringLiteral("collect (%1)").arg(why));
        m_f->collect();
    }

    // Deletes one widget a script made: a child of the test's parent q
    // ("new VyWidget(q)" wraps q itself, so its children are the widgets
    // made on it) or a window a constructor without parent made. The inner
    // parts of Qt's widgets, such as a view's header or viewport, are left
    // alone: no wrapper hands them out to be deleted.
    void deleteSomeWidget()
    {
        QList<QWidget*> victims;
        if (m_top)
            victims = m_top->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!m_keptTopLevels.contains(w) && w != m_top && w->windowType() != Qt::Desktop
                && !w->parentWidget() && !qobject_cast<QMenu*>(w))
                victims << w;
        if (victims.isEmpty())
            return;
        QWidget* w = victims.at(bounded(victims.size()));
        trace(QStringLiteral("delete widget %1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
        delete w;
    }

    QVector<QScriptValue> makeInstances(const QString& className)
    {
        QVector<QScriptValue> out;
        const QStringList forms{QStringLiteral("new VyWidget(q)"), QStringLiteral("new VyVBoxLayout(new VyWidget(q))"),
                                QString()};
        for (const QString& args : forms) {
            trace(QStringLiteral("new %1(%2)").arg(className, args));
            const QScriptValue v = m_f->eval(QStringLiteral("(function(){ try { return new %1(%2); } catch (e) { return null; } })()")
                                                 .arg(className, args));
            if (v.isQObject() && v.toQObject())
                out << v;
        }
        if (out.isEmpty()) {
            // Classes without a script constructor: made through the factory.
            for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
                if (QString::fromLatin1(factory->className()) == className) {
                    trace(QStringLiteral("%1 factory->createDefaultInstance()").arg(className));
                    if (QObject* o = factory->createDefaultInstance())
                        out << m_f->engine->newQObject(o, QScriptEngine::ScriptOwnership);
                }
        }
        return out;
    }

    void newTop()
    {
        auto* top = new QWidget;
        m_top = top;
        m_f->engine->globalObject().setProperty(QStringLiteral("q"), m_f->engine->newQObject(top));
        auto* doomed = new QWidget;
        m_f->engine->globalObject().setProperty(QStringLiteral("doomed"), m_f->engine->newQObject(doomed));
        buildPool();
        delete doomed;  // the pool's "doomed" wrappers now guard nothing
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        bool ok = false;
        const quint32 seed = qEnvironmentVariableIntValue("VY_FUZZ_SEED", &ok);
        if (ok)
            m_seed = seed;
        const int rounds = qEnvironmentVariableIntValue("VY_FUZZ_ROUNDS", &ok);
        if (ok && rounds > 0)
            m_rounds = rounds;
        traceSeed = m_seed;
        traceLive = qEnvironmentVariableIsSet("VY_FUZZ_TRACE");
        qInfo("fuzz seed %u, %d rounds (VY_FUZZ_SEED, VY_FUZZ_ROUNDS)", m_seed, m_rounds);
        previousHandler = qInstallMessageHandler(quietHandler);
        signal(SIGSEGV, crashHandler);
        signal(SIGABRT, crashHandler);
        signal(SIGBUS, crashHandler);
        signal(SIGFPE, crashHandler);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(dumpTrace);
#endif

        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setShowPrompts(false);
        m_dataRoot = QDir::tempPath() + QStringLiteral("/tst_scriptfuzz-%1").arg(QCoreApplication::applicationPid());
        m_app->setDataRoot(m_dataRoot);
        // Watchdog: modal loops and popups that a call opens are closed
        // every 20 ms, so exec() and friends cannot hang the suite.
        // A dialog moved under a widget runs exec() without being a modal
        // window, and a menu of absurd size never becomes the active popup:
        // every visible dialog and menu is closed too.
        connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
            for (QWidget* w : QApplication::allWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
                else if (auto* menu = qobject_cast<QMenu*>(w))
                    menu->close();
            }
        });
        m_closer.start(20);
        for (QWidget* w : QApplication::topLevelWidgets())
            m_keptTopLevels.insert(w);
    }

    void fuzz_data()
    {
        QTest::addColumn<QString>("className");
        for (VyClassFactory* f : VyScriptFixture::plugin().factories())
            QTest::newRow(f->className()) << QString::fromLatin1(f->className());
    }

    void fuzz()
    {
        QFETCH(QString, className);
        // Each class gets its own stream, so one row reproduces alone.
        // (qHash is seeded per process: a checksum of the name is stable.)
        const QByteArray name = className.toLatin1();
        m_rng.seed(m_seed ^ qChecksum(name.constData(), uint(name.size())));
        VyScriptFixture f;
        m_f = &f;
        newTop();

        QVector<QScriptValue> instances = makeInstances(className);
        if (instances.isEmpty())
            QSKIP("no instance can be made without a parent of another kind");
        const QVector<Member> members = membersOf(instances.first().toQObject()->metaObject());
        int calls = 0;
        for (int round = 0; round < m_rounds; ++round) {
            for (int n = 0; n < instances.size(); ++n) {
                const QString tag = QStringLiteral("%1#%2").arg(className).arg(n);
                for (int c = 0; c < members.size(); ++c) {
                    poke(instances.at(n), tag, members.at(bounded(members.size())));
                    ++calls;
                    // Interleaved lifetime events.
                    switch (bounded(60)) {
                    case 0: deleteSomeWidget(); break;
                    case 1: collect(QStringLiteral("interleaved")); break;
                    case 2:
                        trace(QStringLiteral("%1.deleteLater() + collect").arg(tag));
                        instances[n].property(QStringLiteral("deleteLater")).call(instances.at(n));
                        m_f->collect();
                        instances.remove(n);
                        for (const QScriptValue& v : makeInstances(className).mid(0, 1))
                            instances.insert(n, v);
                        n = qMin(n, instances.size() - 1);
                        break;
                    default: break;
                    }
                    if (instances.isEmpty() || n < 0)
                        break;
                }
                if (instances.isEmpty() || n < 0)
                    break;
            }
            if (instances.isEmpty())
                instances = makeInstances(className);
        }
        // Everything gone: the wrapped widgets, then each member once more.
        trace(QStringLiteral("delete the parent of everything"));
        delete m_top;
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!m_keptTopLevels.contains(w) && w->windowType() != Qt::Desktop && !w->parentWidget())
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        QCoreApplication::processEvents();
        for (int n = 0; n < instances.size(); ++n)
            for (const Member& m : members) {
                poke(instances.at(n), QStringLiteral("%1#%2(dead)").arg(className).arg(n), m);
                ++calls;
            }
        instances.clear();
        for (auto& p : m_pool)
            p.clear();
        m_all.clear();
        collect(QStringLiteral("end of row"));
        m_f = nullptr;
        QVERIFY(calls > 0);
    }

    // Calls the fuzzing once found at fault, each with its expected answer
    // (the type's default where the call is refused). The watchdog above
    // cannot close what never shows, so the two exec rows hang if refused
    // no longer.
    void regressions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grid cells near INT_MAX")
            << "var g = new VyGridLayout(new VyWidget(q)); g.setRowStretch(2147483647, 3); g.setColStretch(2147483647, 1);"
               "g.setRowSpacing(2147483647, 1); g.setColSpacing(2147483647, -1);"
               "g.addWidget(new VyLabel(new VyWidget(q)), 0, 0, 2147483647, 1);"
               "g.addMultiCellWidget(new VyLabel(new VyWidget(q)), -2147483648, 2147483647, 0, 0);"
               "g.addMultiCellLayout(new VyHBoxLayout(), 2, 2147483647, 1, 1);"
               "g.addWidget(new VyLabel(new VyWidget(q)), 1, 2, 1, 1); [g.rowCount(), g.colCount()].join()"
            << "2,3";
        QTest::newRow("grab of odd and huge rectangles")
            << "var b = new VyGroupBox(new VyWidget(q)); b.setFixedSize(16777215, 16777215);"
               "[b.grab(), b.grab(-2147483648, -2147483648), b.grab(2147483647, 0, 2147483647),"
               " b['grab(QRect)']({x:2147483647, y:1, width:2147483647, height:5}), b.grab(0, 0, 4, 3)].length"
            << "5";
        QTest::newRow("desktop widget laid out, reparented, as parent")
            << "var d = new VyDesktopWidget(); new VyVBoxLayout(new VyWidget(q)).addWidget(d);"
               "new VyGridLayout(new VyWidget(q)).addWidget(d, 0, 0); d.reparent(new VyWidget(q), {x:1, y:1});"
               "try { new VyLabel(d); 'made'; } catch (e) { e.message; }"
            << "Invalid argument(s) when constructing VyLabel";   // no child widget can live on the desktop
        QTest::newRow("cursor moves of INT_MAX steps")
            << "var e = new VyTextEdit(new VyWidget(q)); e.text = 'one two three';"
               "e.cursorWordForward(false, 2147483647); e.cursorBackward(true, 2147483647); e.hasSelectedText()"
            << "true";
        QTest::newRow("exec of a dialog under a hidden widget")
            << "var d = new VyDialog(); d.reparent(new VyWidget(q), {x:0, y:0}); d.exec()" << "false";
        QTest::newRow("exec of a menu under a hidden widget")
            << "var m = new VyPopupMenu(new VyWidget(q)); m.insertItem('a'); m.reparent(new VyWidget(q), {x:0, y:0});"
               "m.exec()"
            << "-1";
    }

    void regressions()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        VyScriptFixture f;
        auto* top = new QWidget;
        f.engine->globalObject().setProperty(QStringLiteral("q"), f.engine->newQObject(top));
        QPointer<QWidget> desktop = QApplication::desktop();
        const QScriptValue v = f.eval(script);
        QCOMPARE(f.lastError, QString());
        QCOMPARE(v.toString(), expected);
        delete top;
        f.collect();
        QVERIFY(desktop);  // still the application's after its parent went
    }

    void cleanupTestCase() { QDir(m_dataRoot).removeRecursively(); }
};

QTEST_MAIN(TestScriptFuzz)
#include "tst_scriptfuzz.moc"
