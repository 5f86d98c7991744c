#include "vyhostscript.h"

#include "vyapp.h"
#include "vyhostfile.h"
#include "vyscene.h"
#include "vysettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QScriptContext>
#include <QScriptEngine>
#include <QStringList>
#include <QWidget>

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

// A marker is '%' and one or two digits, 1 to 99. Returns its number and
// length at i, or 0.
int markerAt(const QString& text, int i, int* length)
{
    if (text.at(i) != QLatin1Char('%') || i + 1 >= text.size() || !text.at(i + 1).isDigit())
        return 0;
    int n = text.at(i + 1).digitValue();
    *length = 2;
    if (i + 2 < text.size() && text.at(i + 2).isDigit()) {
        n = n * 10 + text.at(i + 2).digitValue();
        *length = 3;
    }
    return n;
}

QString replaceLowestMarker(const QString& text, const QString& value)
{
    int lowest = 100;
    int length = 0;
    for (int i = 0; i < text.size(); ++i) {
        const int n = markerAt(text, i, &length);
        if (n > 0 && n < lowest)
            lowest = n;
    }
    if (lowest == 100)
        return text;
    QString out;
    out.reserve(text.size() + value.size());
    for (int i = 0; i < text.size();) {
        if (markerAt(text, i, &length) == lowest) {
            out += value;
            i += length;
        } else {
            out += text.at(i++);
        }
    }
    return out;
}

QScriptValue stringArg(QScriptContext* context, QScriptEngine*)
{
    return replaceLowestMarker(context->thisObject().toString(), context->argument(0).toString());
}

// QtScript gives no message for some syntax errors: then say where it
// stopped and what stands there.
QString syntaxMessage(const QScriptSyntaxCheckResult& syntax, const QString& program)
{
    if (!syntax.errorMessage().isEmpty())
        return syntax.errorMessage();
    if (syntax.state() == QScriptSyntaxCheckResult::Intermediate)
        return QStringLiteral("syntax error: the script ends too early");
    const QStringList lines = program.split(QLatin1Char('\n'));
    const int line = syntax.errorLineNumber() - 1;
    const int column = syntax.errorColumnNumber() - 1;
    if (line < 0 || line >= lines.size() || column < 0 || column >= lines.at(line).size())
        return QStringLiteral("syntax error");
    const QString near = lines.at(line).mid(column).trimmed().section(QLatin1Char(' '), 0, 0).left(20);
    return QStringLiteral("syntax error at column %1, near '%2'").arg(syntax.errorColumnNumber()).arg(near);
}

QScriptValue fromData(QScriptContext* context, QScriptEngine*)
{
    return context->callee().data();
}

} // namespace

void vyInstallHostGlobals(QScriptEngine* engine)
{
    engine->globalObject().setProperty(QStringLiteral("print"), engine->newFunction(print));
    QScriptValue stringPrototype = engine->globalObject().property(QStringLiteral("String")).property(QStringLiteral("prototype"));
    stringPrototype.setProperty(QStringLiteral("arg"), engine->newFunction(stringArg, 1), QScriptValue::SkipInEnumeration);
    vyInstallHostFileClasses(engine);
    // Settings records, which scripts hand to the validating widgets.
    vyInstallSettingsClass(engine);
    // The scene that the selection drop-downs pick from, as "Scene".
    vyInstallScene(engine);
}

VyScriptResult vyRunScript(QScriptEngine* engine, const QString& program, const QString& fileName)
{
    VyScriptResult result;
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(program);
    if (syntax.state() != QScriptSyntaxCheckResult::Valid) {
        result.ok = false;
        result.error = QStringLiteral("%1:%2: SyntaxError: %3")
                           .arg(fileName, QString::number(syntax.errorLineNumber()), syntaxMessage(syntax, program));
        return result;
    }
    const QScriptValue value = engine->evaluate(program, fileName);
    if (engine->hasUncaughtException()) {
        result.ok = false;
        result.error = QStringLiteral("%1:%2: %3")
                           .arg(fileName, QString::number(engine->uncaughtExceptionLineNumber()), value.toString());
        engine->clearExceptions();
    }
    return result;
}

VyScriptResult vyLogScriptResult(const VyScriptResult& result, const QString& context)
{
    if (!result.ok && vyApp)
        vyApp->log(context.isEmpty() ? result.error : QStringLiteral("%1: %2").arg(context, result.error));
    return result;
}

VyScriptResult vyRunScriptFile(QScriptEngine* engine, const QString& path, const QString& context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        VyScriptResult unread;
        unread.ok = false;
        unread.unread = true;
        unread.error = QStringLiteral("cannot read script %1: %2").arg(path, file.errorString());
        return vyLogScriptResult(unread, context);
    }
    return vyLogScriptResult(vyRunScript(engine, QString::fromUtf8(file.readAll()), path), context);
}

VyScriptResult vyRunCustomWidgetScript(QScriptEngine* engine, const QString& scriptPath, QWidget* widget)
{
    // The script runs as the body of a function: what it declares stays in
    // its own activation object, where the two host functions are.
    QScriptContext* context = engine->pushContext();
    QScriptValue scope = context->activationObject();
    QScriptValue wrapper = engine->nullValue();
    QScriptValue widgetClass = engine->globalObject().property(QStringLiteral("VyWidget"));
    if (widget && widgetClass.isFunction())
        wrapper = widgetClass.construct(QScriptValueList{engine->newQObject(widget)});
    if (engine->hasUncaughtException())
        engine->clearExceptions();
    QScriptValue getWidget = engine->newFunction(fromData, 0);
    getWidget.setData(wrapper);
    QScriptValue getScriptFileName = engine->newFunction(fromData, 0);
    getScriptFileName.setData(scriptPath);
    scope.setProperty(QStringLiteral("getWidget"), getWidget);
    scope.setProperty(QStringLiteral("getScriptFileName"), getScriptFileName);
    const QString what = QStringLiteral("custom widget");
    const VyScriptResult result = vyRunScriptFile(engine, scriptPath, what);
    engine->popContext();
    if (!widget)
        return result;
    const bool empty = !widget->layout() && widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
    if (result.ok) {
        if (empty && vyApp) {
            const QFileInfo script(scriptPath);
            const QString form = script.dir().filePath(script.completeBaseName() + QStringLiteral(".ui"));
            vyApp->log(QFileInfo::exists(form) ? QStringLiteral("%1 %2 built nothing").arg(what, scriptPath)
                                               : QStringLiteral("%1 %2 built nothing: its form %3 does not exist").arg(what, scriptPath, form));
        }
        return result;
    }
    // A half-built widget would look like a working one: it stays empty.
    qDeleteAll(widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete widget->layout();
    return result;
}
