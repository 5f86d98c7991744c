#include "vyhostinterface.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyclassfactory.h"
#include "vyhostplugin.h"
#include "vyhostscript.h"
#include "vyinterfaceview.h"
#include "vymainwindow.h"

#include <QRegularExpression>
#include <QScriptEngine>
#include <QTimer>
#include <QWidget>

namespace {

// Actions are the host's to place: every factory whose class is a host
// action makes one, which goes where its group, menu path, toolbar and
// shortcut say.
void placePluginActions(const VyHostPlugin& plugin, VyActionMgr* actions)
{
    if (!actions)
        return;
    for (VyClassFactory* f : plugin.factories()) {
        if (!f->metaObject()->inherits(&VyAction::staticMetaObject))
            continue;
        QObject* made = f->createDefaultInstance();
        if (auto* action = qobject_cast<VyAction*>(made))
            actions->addPluginAction(action);   // takes the action, or deletes a duplicate
        else
            delete made;
    }
}

// A custom action runs its script (a text, or a file) on the host's engine;
// an error goes to the host log under the action's menu text and its name,
// and the host goes on.
void runCustomActionsOn(QScriptEngine* engine, VyActionMgr* actions)
{
    if (!actions)
        return;
    QObject::connect(actions, &VyActionMgr::customActionRun, engine,
                     [engine, actions](const QString& name, const QString& script, bool isFile) {
        QString menuText = actions->getCustomActionText(actions->findCustomAction(name));
        menuText.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));   // mnemonics as shown
        const QString context = QStringLiteral("custom action \"%1\" (%2)").arg(menuText, name);
        if (isFile)
            vyRunScriptFile(engine, script, context);
        else
            vyLogScriptResult(vyRunScript(engine, script, QStringLiteral("custom action %1").arg(name)), context);
    });
}

// A custom toolbar widget is an empty widget that its script fills. The
// script runs at the next turn of the event loop, after the toolbars are
// built, so what it does (a dialog, a nested event loop) cannot meet a
// rebuild half done; a widget gone by then runs nothing.
void runCustomWidgetsOn(QScriptEngine* engine, VyMainWindow* window)
{
    VyInterfaceView* view = VyInterfaceView::of(window);
    if (!view)
        return;
    view->setCustomWidgetFactory([engine](const QString& script, QWidget* parent) {
        auto* widget = new QWidget(parent);
        QTimer::singleShot(0, widget, [engine, script, widget] { vyRunCustomWidgetScript(engine, script, widget); });
        return widget;
    });
}

} // namespace

void vyConnectHostInterface(const VyHostPlugin& plugin, QScriptEngine* engine, VyMainWindow* window)
{
    if (!window)
        return;
    placePluginActions(plugin, window->getActionMgr());
    runCustomActionsOn(engine, window->getActionMgr());
    runCustomWidgetsOn(engine, window);
}
