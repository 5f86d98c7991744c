// Deterministic script-level fuzzing of every registered class: instances
// are made the ways scripts make them, then every public slot is called and
// every writable property written many times with arguments drawn from a
// fixed-seed generator (odd numbers, huge and odd strings, plain objects,
// arrays, wrappers of other classes, wrappers whose objects are gone, the
// object itself, its parent and an ancestor), interleaved with deleting
// wrapped widgets, deleting what getChildrenOfWidget() lists and collecting
// garbage. Then every member is called with
// the extremes of each int argument (0, -1, 1, INT_MIN, INT_MAX), and every
// min/max property pair is set to a range of one value before the members
// are called again. Nothing may crash, hang or trip the sanitizers. Text
// arguments include a named pipe and device paths, as files to load.
//
// VY_FUZZ_SEED sets the seed, VY_FUZZ_ROUNDS the passes per instance and
// VY_FUZZ_TRACE=1 prints every call before it is made; VY_FUZZ_SHARD=i/n
// runs every n-th class from the i-th on. A row that crashes,
// fails or makes no progress for VY_FUZZ_HANG seconds (default 30) writes
// its seed and last calls to stderr (from a signal handler, the sanitizer's
// death callback or a watchdog thread, which adds the main thread's stack).

#include "vyhostilefiles.h"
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <execinfo.h>
#include <pthread.h>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// Scripts may size widgets up to Qt's QWIDGETSIZE_MAX, and the style paints
// some (spin boxes, push buttons, combo boxes) through a pixmap of their full
// size: an allocation the platform's allocator refuses and Qt survives (it
// paints nothing). The sanitizer's allocator would abort on it instead; here
// it returns null as the platform does.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {

// Ring buffer of the last calls, written before each call so a crash can
// name the call that caused it.
constexpr int TraceSlots = 32;
constexpr int TraceLength = 240;
char traceRing[TraceSlots][TraceLength];
int traceNext = 0;
quint32 traceSeed = 0;
char traceRow[64];
bool traceLive = false;
// Calls begun so far: the watchdog's measure of progress.
std::atomic<quint64> traceCalls{0};

void dumpTrace()
{
    char head[256];
    const int n = snprintf(head, sizeof head,
                           "\n*** tst_scriptfuzz: row %s, seed %u (again: VY_FUZZ_SEED=%u tst_scriptfuzz '%s');"
                           " last calls, oldest first:\n",
                           traceRow, traceSeed, traceSeed, traceRow);
    (void)!write(2, head, size_t(qBound(0, n, int(sizeof head) - 1)));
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
    char head[64];
    const int n = snprintf(head, sizeof head, "\n*** tst_scriptfuzz: signal %d\n", sig);
    (void)!write(2, head, size_t(n));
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

void setTraceRow(const QByteArray& row)
{
    const int n = qMin(row.size(), int(sizeof traceRow) - 1);
    memcpy(traceRow, row.constData(), size_t(n));
    traceRow[n] = 0;
}

void trace(const QString& call)
{
    ++traceCalls;
    const QByteArray text = call.toUtf8().left(TraceLength - 1);
    memcpy(traceRing[traceNext], text.constData(), size_t(text.size()));
    traceRing[traceNext][text.size()] = 0;
    traceNext = (traceNext + 1) % TraceSlots;
    if (traceLive)
        qDebug().noquote() << "fuzz:" << call;
}

// Writes where the thread it runs on is, for the watchdog below.
void stackHandler(int)
{
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, 2);
}

// A call that never returns leaves no signal to catch: a watchdog thread
// sees the count of calls stand still, writes the trace and the main
// thread's stack, and aborts.
class HangWatch
{
public:
    explicit HangWatch(int seconds) : m_main(pthread_self()), m_thread([this, seconds] { watch(seconds); })
    {
        signal(SIGUSR2, stackHandler);
    }
    ~HangWatch()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void watch(int seconds)
    {
        quint64 seen = traceCalls;
        auto since = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const quint64 now = traceCalls;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                char head[96];
                const int n = snprintf(head, sizeof head, "\n*** tst_scriptfuzz: no call returned for %d s\n", seconds);
                (void)!write(2, head, size_t(n));
                dumpTrace();
                pthread_kill(m_main, SIGUSR2);
                std::this_thread::sleep_for(std::chrono::seconds(1));
                signal(SIGABRT, SIG_DFL);
                abort();
            }
        }
    }

    std::atomic<bool> m_stop{false};
    pthread_t m_main;
    std::thread m_thread;
};

constexpr int IntExtremes[] = {0, -1, 1, INT_MIN, INT_MAX};

QString intLabel(int v) { return QString::number(v); }

bool isIntType(int type)
{
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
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
    QVector<bool> ints;    // which parameters are integers
    bool property = false;
};

// An instance with the wrappers above it: the parent it was made in (a
// widget, or the layout's widget for a layout parent) and that one's
// parent. Either is the instance itself when it has none.
struct Instance
{
    QScriptValue self;
    QScriptValue parent;
    QScriptValue ancestor;
};

// Property pairs that span a range, such as min and max or minWidth and
// maxWidth: the minimum's name with "min" (or "Min") made "max".
QVector<QPair<QByteArray, QByteArray>> rangePairs(const QVector<Member>& members)
{
    QSet<QByteArray> writable;
    for (const Member& m : members)
        if (m.property && !m.params.isEmpty())
            writable.insert(m.name);
    QVector<QPair<QByteArray, QByteArray>> out;
    for (const QByteArray& name : writable) {
        for (const char* from : {"min", "Min"}) {
            const int at = name.indexOf(from);
            if (at < 0)
                continue;
            QByteArray other = name;
            other.replace(at, 3, from[0] == 'm' ? "max" : "Max");
            if (writable.contains(other))
                out.append({name, other});
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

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
    std::unique_ptr<HangWatch> m_hangWatch;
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
            // Paths that must never be opened as files: a named pipe with
            // no writer, devices without end or without data.
            {Text, "fuzzPipe"}, {Text, "'/dev/zero'"}, {Text, "'/dev/stdin'"},
            {Text, "'<img src=\"' + fuzzPipe + '\"><table background=\"/dev/zero\"><tr><td>x</td></tr></table>'"},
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

    // Wrapper arguments are now and then the instance's parent or ancestor:
    // containers and layouts offered a widget above them.
    QScriptValue draw(Kind kind, const Instance& in, QString* label)
    {
        if (bounded(10) == 0) {
            *label = QStringLiteral("self");
            return in.self;
        }
        if ((kind == Wrapper || kind == Any) && bounded(5) == 0) {
            const bool parent = bounded(2);
            *label = parent ? QStringLiteral("parent") : QStringLiteral("ancestor");
            return parent ? in.parent : in.ancestor;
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
            for (int p = 0; p < m.parameterCount(); ++p) {
                member.params << kindOf(m.parameterType(p), m.parameterTypes().at(p));
                member.ints << isIntType(m.parameterType(p));
            }
            out << member;
        }
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            Member member;
            member.name = p.name();
            member.property = true;
            if (p.isWritable()) {
                member.params << kindOf(p.userType(), p.typeName());
                member.ints << isIntType(p.userType());
            }
            out << member;
        }
        return out;
    }

    // One call or property access with drawn arguments.
    void poke(const Instance& in, const QString& tag, const Member& m)
    {
        QScriptValueList args;
        QStringList labels;
        for (Kind k : m.params) {
            QString label;
            args << draw(k, in, &label);
            labels << label;
        }
        // Sometimes one argument too few or too many.
        if (!m.property && bounded(12) == 0) {
            if (!args.isEmpty() && bounded(2)) {
                args.removeLast();
                labels.removeLast();
            } else {
                QString label;
                args << draw(Any, in, &label);
                labels << label;
            }
        }
        invoke(in.self, tag, m, args, labels);
    }

    // A call whose int arguments are all extremes, parameter `fixed` the one
    // given; the others are drawn.
    void pokeExtremes(const Instance& in, const QString& tag, const Member& m, int fixed, int value)
    {
        QScriptValueList args;
        QStringList labels;
        for (int i = 0; i < m.params.size(); ++i) {
            if (m.ints.at(i)) {
                const int v = i == fixed ? value : IntExtremes[bounded(int(std::size(IntExtremes)))];
                args << QScriptValue(v);
                labels << intLabel(v);
            } else {
                QString label;
                args << draw(m.params.at(i), in, &label);
                labels << label;
            }
        }
        invoke(in.self, tag, m, args, labels);
    }

    void invoke(QScriptValue self, const QString& tag, const Member& m, const QScriptValueList& args,
                const QStringList& labels)
    {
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

    // Every member with int arguments, each argument at each extreme.
    int extremesPass(const Instance& in, const QString& tag, const QVector<Member>& members)
    {
        int calls = 0;
        for (const Member& m : members)
            for (int i = 0; i < m.ints.size(); ++i) {
                if (!m.ints.at(i))
                    continue;
                for (int v : IntExtremes) {
                    pokeExtremes(in, tag, m, i, v);
                    ++calls;
                }
            }
        return calls;
    }

    // Each min/max pair made a range of one value at each int extreme (the
    // maximum written with what the minimum reads back, or the other way
    // round), with every boolean property on and then off; the members are
    // then called again, int arguments at extremes.
    int oneValueRangePass(const Instance& in, const QString& tag, const QVector<Member>& members)
    {
        int calls = 0;
        QVector<const Member*> flags;
        QHash<QByteArray, const Member*> byName;
        for (const Member& m : members) {
            byName.insert(m.name, &m);
            if (m.property && m.params.value(0, Any) == Boolean)
                flags << &m;
        }
        for (const auto& pair : rangePairs(members))
            for (int v : IntExtremes)
                for (bool on : {true, false}) {
                    const bool maxFirst = bounded(2);
                    const QString first = QString::fromLatin1(maxFirst ? pair.second : pair.first);
                    const QString second = QString::fromLatin1(maxFirst ? pair.first : pair.second);
                    const Member* bound = byName.value(maxFirst ? pair.second : pair.first);
                    QString label = intLabel(v);
                    const QScriptValue value = bound->ints.value(0) ? QScriptValue(v) : draw(bound->params.at(0), in, &label);
                    trace(QStringLiteral("%1: one-value range %2 = %3, %4 = %2, flags %5")
                              .arg(tag, first, label, second, on ? QStringLiteral("on") : QStringLiteral("off")));
                    QScriptValue self = in.self;
                    self.setProperty(first, value);
                    self.setProperty(second, self.property(first));
                    for (const Member* flag : flags)
                        invoke(self, tag, *flag, {QScriptValue(on)}, {on ? QStringLiteral("true") : QStringLiteral("false")});
                    for (int n = 0; n < members.size(); ++n) {
                        const Member& m = members.at(bounded(members.size()));
                        const int fixed = m.ints.indexOf(true);
                        if (fixed >= 0)
                            pokeExtremes(in, tag, m, fixed, IntExtremes[bounded(int(std::size(IntExtremes)))]);
                        else
                            poke(in, tag, m);
                        ++calls;
                    }
                }
        return calls;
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

    // Deletes, as a script would, one of the objects the instance's
    // getChildrenOfWidget() lists: the widgets and layouts a script put in
    // it, and the parts its class made for itself (which are refused).
    void deleteSomePart(const Instance& in, const QString& tag)
    {
        QScriptValue list = in.self.property(QStringLiteral("getChildrenOfWidget"));
        if (!list.isFunction())
            return;
        list = list.call(in.self);
        const int n = list.property(QStringLiteral("length")).toInt32();
        if (n <= 0)
            return;
        const QScriptValue part = list.property(quint32(bounded(n)));
        QObject* o = part.toQObject();
        trace(QStringLiteral("%1: deleteLater on part %2 '%3'")
                  .arg(tag, QString::fromLatin1(o ? o->metaObject()->className() : "?"), o ? o->objectName() : QString()));
        part.property(QStringLiteral("deleteLater")).call(part);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each instance is made in a widget p below a child a of q (q > a > p),
    // or in a layout on p, or without a parent; p and a are its parent and
    // ancestor.
    QVector<Instance> makeInstances(const QString& className)
    {
        QVector<Instance> out;
        const QString family = QStringLiteral("var a = new VyWidget(new VyWidget(q)), p = new VyWidget(a);");
        const QStringList forms{family + QStringLiteral("return [new %1(p), p, a];"),
                                family + QStringLiteral("return [new %1(new VyVBoxLayout(p)), p, a];"),
                                QStringLiteral("return [new %1()];")};
        for (const QString& form : forms) {
            trace(QStringLiteral("%1").arg(form.arg(className)));
            const QScriptValue v = m_f->eval(QStringLiteral("(function(){ try { %1 } catch (e) { return []; } })()")
                                                 .arg(form.arg(className)));
            const QScriptValue self = v.property(0);
            if (!self.isQObject() || !self.toQObject())
                continue;
            const auto orSelf = [&self](const QScriptValue& r) { return r.isQObject() ? r : self; };
            out << Instance{self, orSelf(v.property(1)), orSelf(v.property(2))};
        }
        if (out.isEmpty()) {
            // Classes without a script constructor: made through the factory.
            for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
                if (QString::fromLatin1(factory->className()) == className) {
                    trace(QStringLiteral("%1 factory->createDefaultInstance()").arg(className));
                    if (QObject* o = factory->createDefaultInstance()) {
                        const QScriptValue self = m_f->engine->newQObject(o, QScriptEngine::ScriptOwnership);
                        out << Instance{self, self, self};
                    }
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
        m_f->engine->globalObject().setProperty(QStringLiteral("fuzzPipe"), m_dataRoot + QStringLiteral("/pipe"));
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
        const int hang = qEnvironmentVariableIntValue("VY_FUZZ_HANG", &ok);
        qInfo("fuzz seed %u, %d rounds, hang after %d s (VY_FUZZ_SEED, VY_FUZZ_ROUNDS, VY_FUZZ_HANG)", m_seed, m_rounds,
              ok && hang > 0 ? hang : 30);
        m_hangWatch.reset(new HangWatch(ok && hang > 0 ? hang : 30));
        previousHandler = qInstallMessageHandler(quietHandler);
        signal(SIGSEGV, crashHandler);
        signal(SIGABRT, crashHandler);
        signal(SIGBUS, crashHandler);
        signal(SIGFPE, crashHandler);
        signal(SIGTERM, crashHandler);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(dumpTrace);
#endif

        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setShowPrompts(false);
        m_dataRoot = QDir::tempPath() + QStringLiteral("/tst_scriptfuzz-%1").arg(QCoreApplication::applicationPid());
        m_app->setDataRoot(m_dataRoot);
        QVERIFY(QDir().mkpath(m_dataRoot));
        QVERIFY(vyMakePipe(m_dataRoot + QStringLiteral("/pipe")));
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
        // VY_FUZZ_SHARD "i/n" keeps every n-th class from the i-th on, so
        // that n processes share the classes (the suite's longest run).
        const QStringList shard = qEnvironmentVariable("VY_FUZZ_SHARD").split(QLatin1Char('/'));
        const int count = shard.size() == 2 ? qMax(1, shard.at(1).toInt()) : 1;
        const int index = shard.size() == 2 ? shard.at(0).toInt() : 0;
        int row = 0;
        for (VyClassFactory* f : VyScriptFixture::plugin().factories()) {
            if (row++ % count == index)
                QTest::newRow(f->className()) << QString::fromLatin1(f->className());
        }
    }

    void fuzz()
    {
        QFETCH(QString, className);
        // Each class gets its own stream, so one row reproduces alone.
        // (qHash is seeded per process: a checksum of the name is stable.)
        const QByteArray name = className.toLatin1();
        m_rng.seed(m_seed ^ qChecksum(name.constData(), uint(name.size())));
        setTraceRow("fuzz:" + name);
        VyScriptFixture f;
        m_f = &f;
        newTop();

        QVector<Instance> instances = makeInstances(className);
        if (instances.isEmpty())
            QSKIP("no instance can be made without a parent of another kind");
        const QVector<Member> members = membersOf(instances.first().self.toQObject()->metaObject());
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
                    case 3: deleteSomePart(instances.at(n), tag); break;
                    case 1: collect(QStringLiteral("interleaved")); break;
                    case 2:
                        trace(QStringLiteral("%1.deleteLater() + collect").arg(tag));
                        instances[n].self.property(QStringLiteral("deleteLater")).call(instances.at(n).self);
                        m_f->collect();
                        instances.remove(n);
                        for (const Instance& in : makeInstances(className).mid(0, 1))
                            instances.insert(n, in);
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
        // Fresh instances for the systematic families.
        const QVector<Instance> fresh = makeInstances(className);
        for (int n = 0; n < fresh.size(); ++n) {
            calls += extremesPass(fresh.at(n), QStringLiteral("%1#%2(extremes)").arg(className).arg(n), members);
            calls += oneValueRangePass(fresh.at(n), QStringLiteral("%1#%2(one-value)").arg(className).arg(n), members);
        }
        instances += fresh;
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
        QTest::newRow("corner widget destroyed, then laid out")
            << "var d = new VyDialog(), t = new VyTabWidget(d), c = new VyPushButton(d); t.setCornerWidget(c);"
               "c.getWidget().deleteLater(); flush(); d.show(); t.setFixedSize(300, 200); flush(); d.hide(); String(t.cornerWidget())"
            << "null";
        QTest::newRow("corner widget moved away, then laid out")
            << "var d = new VyDialog(), t = new VyTabWidget(d), c = new VyPushButton(d); t.setCornerWidget(c);"
               "c.reparent(new VyWidget(q), {x:0, y:0}); c.getWidget().deleteLater(); flush(); d.show(); t.setFixedSize(300, 200);"
               "flush(); d.hide(); String(t.cornerWidget())"
            << "null";
        // Windows whose layouts make them larger than a window may be: not
        // shown, or hidden as they grow, whatever the widget's own geometry.
        QTest::newRow("window grown by a layout margin before showing")
            << "var d = new VyDialog(), l = new VyVBoxLayout(d); l.addWidget(new VyLineEdit(d)); l.margin = 50000;"
               "d.show(); flush(); [l.margin, d.getWidget().visible].join()"
            << "32768,false";
        QTest::newRow("window grown by a layout margin after showing")
            << "var d = new VyDialog(), l = new VyVBoxLayout(d); l.addWidget(new VyLineEdit(d)); d.show(); flush();"
               "var shown = d.getWidget().visible; l.margin = 50000; flush(); [shown, d.getWidget().visible].join()"
            << "true,false";
        QTest::newRow("group box with a huge inside margin")
            << "var d = new VyDialog(), l = new VyVBoxLayout(d), b = new VyGroupBox(d); l.addWidget(b);"
               "new VyLineEdit(b); b.insideMargin = 50000; d.show(); flush(); [b.insideMargin, d.getWidget().visible].join()"
            << "32768,false";
        QTest::newRow("window grown by a long title")
            << "var d = new VyDialog(), l = new VyVBoxLayout(d), b = new VyGroupBox(d); l.addWidget(b);"
               "b.title = Array(2000001).join('x'); d.show(); flush(); d.getWidget().visible"
            << "false";
        // The style paints these through pixmaps of their whole size.
        QTest::newRow("widget sizes within a window's bounds")
            << "var b = new VyPushButton(new VyWidget(q)); b.setFixedSize(30000, 30000); var s = [b.width * b.height];"
               "b.setGeometry(0, 0, 2147483647, 2147483647); s.push(b.width * b.height);"
               "b.minWidth = 30000; b.minHeight = 30000; s.push(b.minWidth * b.minHeight);"
               "b.setFixedHeight(2147483647); s.push(b.width * b.height);"
               "var sp = new VySplitter(new VyWidget(q)); sp.setFixedSize(100, 30000); sp.handleWidth = 2147483647;"
               "s.push(sp.handleWidth * sp.height);"
               "s.every(function(v) { return v <= 67108864; })"
            << "true";
        // Everything getChildrenOfWidget() lists deleted: the parts Qt's
        // widgets cannot live without stay (and are listed still), what the
        // script put there goes.
        QTest::newRow("parts of Qt's widgets deleted through getChildrenOfWidget()")
            << "var d = new VyDialog(), t = new VyTabWidget(d), page = new VyLineEdit(d); t.addTab(page, 'a');"
               "var s = new VyScrollView(d), e = new VyLineEdit(d), x = new VyTextEdit(d); x.text = 'x';"
               "var all = [t, s, e, x], before = all.map(function(w) { return w.getChildrenOfWidget().length; });"
               "all.forEach(function(w) { w.getChildrenOfWidget().forEach(function(o) { o.deleteLater(); }); });"
               "flush(); d.show(); t.setFixedSize(200, 100); s.setFixedSize(50, 50); x.clear(); e.text = 'e'; flush();"
               "var after = all.map(function(w) { return w.getChildrenOfWidget().length; });"
               "[t.count, page.getWidget() == null, after[0] < before[0], after[1] == before[1], after[2] == before[2]].join()"
            << "0,true,true,true,true";
    }

    void regressions()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        setTraceRow(QByteArray("regressions:") + QTest::currentDataTag());
        trace(script);
        VyScriptFixture f;
        auto* top = new QWidget;
        f.engine->globalObject().setProperty(QStringLiteral("q"), f.engine->newQObject(top));
        // flush(): what deleteLater and the layouts left for the event loop is done now.
        f.engine->globalObject().setProperty(QStringLiteral("flush"), f.engine->newFunction([](QScriptContext*, QScriptEngine* e) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            return e->undefinedValue();
        }));
        QPointer<QWidget> desktop = QApplication::desktop();
        const QScriptValue v = f.eval(script);
        QCOMPARE(f.lastError, QString());
        QCOMPARE(v.toString(), expected);
        delete top;
        f.collect();
        QVERIFY(desktop);  // still the application's after its parent went
    }

    // A row that fails without a crash names its seed and last calls too.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            dumpTrace();
        memset(traceRing, 0, sizeof traceRing);
    }

    void cleanupTestCase()
    {
        m_hangWatch.reset();
        QDir(m_dataRoot).removeRecursively();
    }
};

QTEST_MAIN(TestScriptFuzz)
#include "tst_scriptfuzz.moc"
