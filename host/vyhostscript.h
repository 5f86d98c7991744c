#ifndef VYHOSTSCRIPT_H
#define VYHOSTSCRIPT_H

#include <QString>

class QScriptEngine;

// Installs the host's own globals on an engine: print(...) writes its
// arguments, separated by blanks, as one line on standard output.
void vyInstallHostGlobals(QScriptEngine* engine);

struct VyScriptResult
{
    bool ok = true;
    QString error;   // "FILE:LINE: message" when not ok
};

// Checks and runs one script text as fileName. A syntax error or an uncaught
// exception fails with "FILE:LINE: message".
VyScriptResult vyRunScript(QScriptEngine* engine, const QString& program, const QString& fileName);

#endif
