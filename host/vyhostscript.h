#ifndef VYHOSTSCRIPT_H
#define VYHOSTSCRIPT_H

#include <QString>

class QScriptEngine;
class QWidget;

// Installs the host's own globals on an engine:
// - print(...) writes its arguments, separated by blanks, as one line on
//   standard output;
// - String.prototype.arg(value), as Qt's QString::arg: the lowest-numbered
//   marker %1..%99 is replaced, every occurrence of it, by value's text;
//   a string without markers comes back unchanged;
// - VyFile and VyFileInfo (vyhostfile.h);
// - the settings records and the scene.
void vyInstallHostGlobals(QScriptEngine* engine);

struct VyScriptResult
{
    bool ok = true;
    QString error;   // "FILE:LINE: message" when not ok
};

// Checks and runs one script text as fileName. A syntax error or an uncaught
// exception fails with "FILE:LINE: message".
VyScriptResult vyRunScript(QScriptEngine* engine, const QString& program, const QString& fileName);

// Runs the script file of a custom toolbar widget to fill widget. While it
// runs (and in the functions it defines) getScriptFileName() gives the
// script's own path and getWidget() a VyWidget over widget; its variables
// stay its own. The engine must have the plug-in's classes. A script that
// cannot be read or fails is reported in the host log as "FILE:LINE:
// message" and leaves widget empty (what it built is taken out).
VyScriptResult vyRunCustomWidgetScript(QScriptEngine* engine, const QString& scriptPath, QWidget* widget);

#endif
