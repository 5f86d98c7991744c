// The bound on regular-expression validators, measured: for patterns whose
// work in QRegExp grows fastest with the text, the longest run of 'a' that a
// line edit's validator still matches (past it the text is refused), and one
// validation at that length as a ratio against validating the same text with
// the pattern "a*" in the same run. A refused text costs what the baseline
// costs or less. The ratio times the baseline is the longest a key press can
// wait on the validator.
// Usage: bench_regexpbound

#include "vyhostplugin.h"
#include "vyhostscript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScriptEngine>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

struct Edit
{
    QScriptEngine engine;
    QWidget top;
    const QValidator* validator = nullptr;

    Edit(VyHostPlugin& plugin, const QString& pattern)
    {
        vyInstallHostGlobals(&engine);
        plugin.registerClasses(&engine);
        engine.globalObject().setProperty(QStringLiteral("q"), engine.newQObject(&top));
        engine.globalObject().setProperty(QStringLiteral("pattern"), pattern);
        const QScriptValue e = engine.evaluate(QStringLiteral("var e = new VyLineEdit(new VyWidget(q)); e.setRegExValidator(pattern); e.getWidget()"));
        if (auto* line = qobject_cast<QLineEdit*>(e.toQObject()))
            validator = line->validator();
        if (!validator)
            qFatal("no validator for %s", qPrintable(pattern));
    }

    QValidator::State state(int length, qint64* ns = nullptr) const
    {
        QString text(length, QLatin1Char('a'));
        int pos = 0;
        QElapsedTimer t;
        t.start();
        const QValidator::State s = validator->validate(text, pos);
        if (ns)
            *ns = t.nsecsElapsed();
        return s;
    }
};

// The longest text, up to a line edit's 32767 characters, still answered.
int edge(const Edit& edit)
{
    int low = 0, high = 32767;
    if (edit.state(high) != QValidator::Invalid)
        return high;
    while (low + 1 < high) {
        const int mid = (low + high) / 2;
        (edit.state(mid) != QValidator::Invalid ? low : high) = mid;
    }
    return low;
}

qint64 best(const Edit& edit, int length)
{
    qint64 t = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        qint64 ns = 0;
        edit.state(length, &ns);
        t = std::min(t, ns);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    VyHostPlugin plugin;
    if (!plugin.load(qEnvironmentVariable("VY_PLUGIN", QStringLiteral(VY_PLUGIN_PATH)))) {
        std::fprintf(stderr, "%s\n", qPrintable(plugin.errorString()));
        return 2;
    }
    const Edit baseline(plugin, QStringLiteral("a*"));
    for (const char* p : {"(a*){100}", "(a*a*a*){30}", "(a|aa|aaa|aaaa)*", "(.*.*.*.*.*.*.*.*.*.*)*", "(\\w+\\s?){1,100}",
                          "(a?){1000}", "(a*)(a*)(a*)\\3\\2\\1", "((a*){30})\\1", "((?=a*)a)*", "(a*){1000}"}) {
        const Edit edit(plugin, QString::fromLatin1(p));
        const int n = edge(edit);
        const qint64 at = best(edit, n);
        const qint64 base = std::max<qint64>(best(baseline, n), 1);
        qint64 refused = 0;
        if (n < 32767)
            edit.state(32767, &refused);
        std::printf("%-26s answered up to %5d chars: validation there %9.1f x baseline; refused past it: %.2f x\n", p, n,
                    double(at) / base, double(refused) / std::max<qint64>(best(baseline, 32767), 1));
    }
    return 0;
}
