/*
 * Gives a script engine the host's globals and runs script texts on it. Syntax is checked before
 * anything is evaluated, so a text with a syntax error has no side effects. Both kinds of failure
 * come back in the result, and the engine stays usable for the next text.
 */
#include "vyhostscript.h"

#include "vyscene.h"
#include "vysettings.h"

#include <QScriptEngine>
#include <QStringList>

#include <cstdio>

namespace {

QScriptValue print(QScriptContext* context, QScriptEngine*)
{
    QStringList parts;
    for (int i = 0; i < context->argumentCount(); ++i)
        parts << context->argument(i).toString();
    // Without arguments this is an empty line. The explicit length also writes embedded null
    // characters.
    const QByteArray line = parts.join(QLatin1Char(' ')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    return QScriptValue();
}

} // namespace

void vyInstallHostGlobals(QScriptEngine* engine)
{
    engine->globalObject().setProperty(QStringLiteral("print"), engine->newFunction(print));
    // Settings records, which scripts hand to the validating widgets.
    vyInstallSettingsClass(engine);
    // The scene that the selection drop-downs pick from, as "Scene".
    vyInstallScene(engine);
}

VyScriptResult vyRunScript(QScriptEngine* engine, const QString& program, const QString& fileName)
{
    VyScriptResult result;
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(program);
    // An incomplete program is not Valid either and fails here.
    if (syntax.state() != QScriptSyntaxCheckResult::Valid) {
        result.ok = false;
        result.error = QStringLiteral("%1:%2: SyntaxError: %3")
                           .arg(fileName, QString::number(syntax.errorLineNumber()), syntax.errorMessage());
        return result;
    }
    const QScriptValue value = engine->evaluate(program, fileName);
    if (engine->hasUncaughtException()) {
        result.ok = false;
        // After an uncaught exception, evaluate() returns the thrown value, which supplies the
        // message.
        result.error = QStringLiteral("%1:%2: %3")
                           .arg(fileName, QString::number(engine->uncaughtExceptionLineNumber()), value.toString());
        // Cleared so that the next script on this engine does not appear to have failed.
        engine->clearExceptions();
    }
    return result;
}
