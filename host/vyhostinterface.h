#ifndef VYHOSTINTERFACE_H
#define VYHOSTINTERFACE_H

class QScriptEngine;
class VyHostPlugin;
class VyMainWindow;

// Joins the plug-in and the host's engine to a main window whose interface
// is installed (vyInstallHostInterface):
// - every factory whose class is a host action makes one, which the action
//   manager places by its group, menu path, toolbar and shortcut;
// - a custom action runs its script (a text, or a file) on the engine; an
//   error is printed on standard error and the host goes on;
// - a custom toolbar widget is an empty widget that its script fills on the
//   engine (vyRunCustomWidgetScript), at the next turn of the event loop
//   after the toolbars are built, so what the script does (a dialog, a
//   nested event loop) cannot meet a rebuild half done; a widget gone by
//   then runs nothing.
void vyConnectHostInterface(const VyHostPlugin& plugin, QScriptEngine* engine, VyMainWindow* window);

#endif
