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
    bool unread = false;   // the file could not be read: nothing ran
    QString error;   // "FILE:LINE: message", or "cannot read script FILE: reason"
};

// Checks and runs one script text as fileName. A syntax error or an uncaught
// exception fails with "FILE:LINE: message".
VyScriptResult vyRunScript(QScriptEngine* engine, const QString& program, const QString& fileName);

// Reads the script file at path and runs it as path: the one road for every
// script file the host runs (scripts named on the command line, custom
// actions' script files, custom widgets). A failure is written to the host
// log, after "context: " when a context is given, and returned; a file that
// cannot be read fails as "cannot read script FILE: reason", without a line,
// since nothing of it ran.
VyScriptResult vyRunScriptFile(QScriptEngine* engine, const QString& path, const QString& context = QString());

// Writes a failed result to the host log as vyRunScriptFile does; gives it back.
VyScriptResult vyLogScriptResult(const VyScriptResult& result, const QString& context);

// Runs the script file of a custom toolbar widget to fill widget. While it
// runs (and in the functions it defines) getScriptFileName() gives the
// script's own path and getWidget() a VyWidget over widget; its variables
// stay its own. The engine must have the plug-in's classes. A script that
// cannot be read or fails is reported in the host log (as vyRunScriptFile
// says, after "custom widget") and leaves widget empty (what it built is
// taken out). A script that runs but builds nothing is logged too, naming
// the form beside it when that is missing (the loader script a .ui file
// gets loads the .ui of its own base name).
VyScriptResult vyRunCustomWidgetScript(QScriptEngine* engine, const QString& scriptPath, QWidget* widget);

#endif
