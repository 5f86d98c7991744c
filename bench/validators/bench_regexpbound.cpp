// The bound on regular-expression validators, measured: for patterns whose
// work in QRegExp grows fastest with the text, the longest run of 'a' that a
// line edit's validator still matches (past it the text is refused), and one
// validation at that length as a ratio against validating the same text with
// the pattern "a*" in the same run. A refused text costs what the baseline
// costs or less. The ratio times the baseline is the longest a key press can
// wait on the validator.
// Then ordinary rules (lookahead password rules, e-mail, dates) on texts of a
// line edit's 32767 characters that they accept: the validator against a
// plain QRegExpValidator of the same pattern, same answers, as a ratio.
// Usage: bench_regexpbound

#include "vyhostplugin.h"
#include "vyhostscript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegExpValidator>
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

// The fastest of three validations of text.
qint64 bestOn(const QValidator* validator, const QString& text, QValidator::State* state)
{
    qint64 t = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QString copy = text;
        int pos = 0;
        QElapsedTimer timer;
        timer.start();
        *state = validator->validate(copy, pos);
        t = std::min(t, timer.nsecsElapsed());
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

    const int longest = 32767;
    const QString as(longest - 12, QLatin1Char('a'));
    const struct
    {
        const char* pattern;
        QString text;
    } ordinary[] = {
        {"(?=.*\\d).{8,}", as + QStringLiteral("aaaaaaaaaaa1")},
        {"^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}$", as + QStringLiteral("aaaaaaaaaaB1")},
        {"(?=.{8,})(?=.*[!@#$%^&*])(?=.*\\d).*", as + QStringLiteral("aaaaaaaaaa!1")},
        {"[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}", as + QStringLiteral("@example.com")},
        {"(\\d{4}-\\d{2}-\\d{2} ?)+", QStringLiteral("2026-12-31 ").repeated(longest / 11)},
    };
    for (const auto& rule : ordinary) {
        const Edit edit(plugin, QString::fromLatin1(rule.pattern));
        const QRegExpValidator plain(QRegExp(QString::fromLatin1(rule.pattern)));
        QValidator::State ours = QValidator::Invalid, theirs = QValidator::Invalid;
        const qint64 oursNs = bestOn(edit.validator, rule.text, &ours);
        const qint64 plainNs = std::max<qint64>(bestOn(&plain, rule.text, &theirs), 1);
        std::printf("%-48s %5d chars: %s, %s; %.3f ms, plain QRegExpValidator %.3f ms, ratio %.2f\n", rule.pattern,
                    int(rule.text.size()), ours == QValidator::Acceptable ? "accepted" : "NOT accepted",
                    ours == theirs ? "same answer" : "ANOTHER ANSWER", oursNs / 1e6, plainNs / 1e6, double(oursNs) / plainNs);
    }
    return 0;
}
