// vyhost: loads the plug-in library, registers its script classes on one
// script engine and runs the script files given on the command line; with no
// script it opens the main window.

#include "vyhostdescribe.h"
#include "vyhostinterface.h"
#include "vyhostplugin.h"
#include "vyhostscript.h"
#include "vyhostservices.h"
#include "vyhostsession.h"
#include "vyhoststore.h"

#include "vyapp.h"
#include "vyclassfactory.h"
#include "vydefaultinterface.h"
#include "vymainwindow.h"
#include "vyplugin.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QScriptEngine>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The exit status when no event loop supplies one: 1 for a script with a syntax error or an
// uncaught exception, 2 when the plug-in, the --quit-after value or a script file cannot be used.
enum ExitCode { ExitOk = 0, ExitScriptError = 1, ExitSetupError = 2 };

// Writes in the locale's 8-bit encoding, unlike the scripts' print(), which writes UTF-8.
void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Options that show no window: they need no display.
bool isWindowlessOption(const char* a)
{
    static const char* const options[] = {"--info", "--list-classes", "--describe", "--help", "--help-all", "-h", "-?"};
    for (const char* o : options) {
        if (std::strcmp(a, o) == 0)
            return true;
    }
    return false;
}

// Whether the platform Qt is about to use has a display to connect to: the
// X11 and Wayland platforms need theirs; any other named platform is taken
// as asked for.
bool platformHasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (platform.isEmpty())
        return x11 || wayland;
    if (platform.startsWith("xcb"))
        return x11;
    if (platform.startsWith("wayland"))
        return wayland;
    return true;
}

void printNoDisplay()
{
    printLine(stderr, QStringLiteral("vyhost: no display found; running offscreen (windows are not shown)"));
}

// The platform list Qt tries in turn: the one asked for (or Qt's default for
// the display that is set), then offscreen. A display that is set but dead
// (no server behind DISPLAY, or WAYLAND_DISPLAY without the wayland plug-in)
// made QApplication abort.
QByteArray withOffscreenFallback(const QByteArray& platform)
{
    if (platform.split(';').contains("offscreen"))
        return platform;
    if (!platform.isEmpty())
        return platform + ";offscreen";
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    return (wayland && (!x11 || waylandSession)) ? "wayland;xcb;offscreen" : "xcb;offscreen";
}

// Options QApplication must not see or must be applied before it exists:
// the platform (--offscreen, or no display), and --plugin, which Qt itself
// would take as its own platform-plugin option. Returns the remaining
// arguments.
std::vector<char*> takeEarlyOptions(int argc, char** argv, QString* pluginPath)
{
    std::vector<char*> rest{argv[0]};
    bool positional = false;
    bool offscreen = false;
    bool windowless = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!positional && std::strcmp(a, "--") == 0)
            positional = true;
        if (!positional && std::strcmp(a, "--offscreen") == 0)
            offscreen = true;
        if (!positional && isWindowlessOption(a))
            windowless = true;
        if (!positional && std::strcmp(a, "--plugin") == 0 && i + 1 < argc) {
            *pluginPath = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (!positional && std::strncmp(a, "--plugin=", 9) == 0) {
            *pluginPath = QString::fromLocal8Bit(a + 9);
            continue;
        }
        rest.push_back(argv[i]);
    }
    rest.push_back(nullptr);
    if (!offscreen && !platformHasDisplay()) {
        offscreen = true;
        if (!windowless)
            printNoDisplay();
    }
    if (offscreen || windowless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", withOffscreenFallback(qgetenv("QT_QPA_PLATFORM")));
    return rest;
}

// While QApplication connects to the display, Qt's platform messages are
// held back: when the display is dead and Qt falls back to offscreen, the
// user gets the one line above in place of Qt's reasons; otherwise they are
// passed on as they came.
struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage> g_held;
QtMessageHandler g_passOn = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_held.push_back({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

void holdPlatformMessages() { g_passOn = qInstallMessageHandler(holdMessage); }

void releasePlatformMessages(bool fellBack)
{
    qInstallMessageHandler(g_passOn);
    std::vector<HeldMessage> held;
    held.swap(g_held);
    if (fellBack) {
        printNoDisplay();
        return;
    }
    for (const HeldMessage& m : held) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        if (g_passOn)
            g_passOn(m.type, context, m.text);
        else
            printLine(stderr, m.text);
    }
}

// Needs a live application object, since applicationDirPath() depends on it.
QString defaultPluginPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VY_DEFAULT_PLUGIN_NAME));
}

// Call this only after load() has succeeded: the definition is used without a null check.
void printInfo(const VyHostPlugin& plugin)
{
    const VyPlugin* def = plugin.definition();
    printLine(stdout, QStringLiteral("Name: %1").arg(def->getName()));
    printLine(stdout, QStringLiteral("Author: %1").arg(def->getAuthor()));
    printLine(stdout, QStringLiteral("Version: %1").arg(def->getVersion().toString()));
    printLine(stdout, QStringLiteral("Description: %1").arg(def->getDescription()));
    printLine(stdout, QStringLiteral("SDK version: %1").arg(plugin.sdkVersion().toString()));
    printLine(stdout, QStringLiteral("Factories: %1").arg(def->getNumClassFactories()));
}

void printClasses(const VyHostPlugin& plugin)
{
    for (VyClassFactory* f : plugin.factories())
        printLine(stdout, QStringLiteral("%1 %2").arg(QString::fromLatin1(f->className()), f->getClassID().toString()));
}

} // namespace

int main(int argc, char** argv)
{
    QString pluginPath;
    std::vector<char*> args = takeEarlyOptions(argc, argv, &pluginPath);
    int appArgc = int(args.size()) - 1;
    const bool offscreenAsked = qgetenv("QT_QPA_PLATFORM").split(';').first() == "offscreen";
    holdPlatformMessages();
    QApplication app(appArgc, args.data());
    releasePlatformMessages(!offscreenAsked && QGuiApplication::platformName() == QLatin1String("offscreen"));
    QApplication::setApplicationName(QStringLiteral("vyhost"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs Korvel scripts (.vja) with the Tailorex plug-in."));
    parser.addHelpOption();
    // Taken before QApplication is made; declared here for --help.
    const QCommandLineOption pluginOpt(QStringLiteral("plugin"), QStringLiteral("Load the plug-in library FILE."), QStringLiteral("FILE"));
    const QCommandLineOption infoOpt(QStringLiteral("info"), QStringLiteral("Print the plug-in's definition and exit."));
    const QCommandLineOption listOpt(QStringLiteral("list-classes"), QStringLiteral("Print each factory's class name and identifier and exit."));
    const QCommandLineOption describeOpt(QStringLiteral("describe"), QStringLiteral("Print the script interface of the named classes (all without a name) and exit."));
    const QCommandLineOption offscreenOpt(QStringLiteral("offscreen"), QStringLiteral("Run without a display."));
    const QCommandLineOption shotOpt(QStringLiteral("screenshot"), QStringLiteral("Save a PNG of the visible windows to FILE about a second after the first is shown."), QStringLiteral("FILE"));
    const QCommandLineOption quitOpt(QStringLiteral("quit-after"), QStringLiteral("End the run after MS milliseconds, rejecting open dialogs; prompts are logged, not shown."), QStringLiteral("MS"));
    const QCommandLineOption dataOpt(QStringLiteral("data-dir"), QStringLiteral("Root every host folder and the settings file in DIR."), QStringLiteral("DIR"));
    parser.addOptions({pluginOpt, infoOpt, listOpt, describeOpt, offscreenOpt, shotOpt, quitOpt, dataOpt});
    parser.addPositionalArgument(QStringLiteral("scripts"), QStringLiteral("Script files to run, in order (with --describe: class names)."), QStringLiteral("[script.vja...]"));
    parser.process(app);

    VyApp host;
    if (parser.isSet(dataOpt))
        host.setDataRoot(QDir(parser.value(dataOpt)).absolutePath());
    // The host log also goes to standard error, where a user sees it.
    QObject::connect(&host, &VyApp::logged, [](const QString& line) { printLine(stderr, line); });

    VyHostPlugin plugin;
    if (pluginPath.isEmpty())
        pluginPath = defaultPluginPath();
    if (!plugin.load(pluginPath)) {
        printLine(stderr, QStringLiteral("vyhost: %1").arg(plugin.errorString()));
        return ExitSetupError;
    }
    if (parser.isSet(infoOpt)) {
        printInfo(plugin);
        return ExitOk;
    }
    if (parser.isSet(listOpt)) {
        printClasses(plugin);
        return ExitOk;
    }
    VyHostServices services(plugin);
    if (parser.isSet(describeOpt)) {
        QStringList unknown;
        const QString text = vyDescribeClasses(plugin, services, parser.positionalArguments(), &unknown);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        for (const QString& name : unknown)
            printLine(stderr, QStringLiteral("vyhost: no script class %1 (vyhost --list-classes names them)").arg(name));
        return unknown.isEmpty() ? ExitOk : ExitSetupError;
    }

    VyHostSession session;
    if (parser.isSet(shotOpt))
        session.setScreenshotPath(parser.value(shotOpt));
    if (parser.isSet(quitOpt)) {
        bool ok = false;
        const int ms = parser.value(quitOpt).toInt(&ok);
        if (!ok || ms < 0) {
            printLine(stderr, QStringLiteral("vyhost: --quit-after needs a number of milliseconds"));
            return ExitSetupError;
        }
        session.setQuitAfter(ms);
        // Nobody answers prompts in a timed run.
        host.setShowPrompts(false);
    }

    VyMainWindow mainWindow;
    mainWindow.setWindowTitle(VyApp::getAppName());
    mainWindow.resize(1024, 700);
    host.setInterface(&mainWindow);
    vyInstallHostInterface(&mainWindow);

    QScriptEngine engine;
    vyInstallHostGlobals(&engine);
    plugin.registerClasses(&engine);
    services.publish(&engine);
    vyConnectHostInterface(plugin, &engine, &mainWindow);

    // The user's interface from the last run, in place of the defaults; it
    // is saved again as it changes and on quit (when the store goes, before
    // the window).
    VyHostInterfaceStore store(&mainWindow, VyHostInterfaceStore::defaultFolder());
    store.load();

    const QStringList scripts = parser.positionalArguments();
    if (scripts.isEmpty()) {
        mainWindow.show();
        const int rc = session.isQuitting() ? 0 : app.exec();
        session.finish();
        return rc;
    }

    // A failure is in the host log, which goes to standard error too.
    for (const QString& path : scripts) {
        const VyScriptResult result = vyRunScriptFile(&engine, path);
        if (result.unread)
            return ExitSetupError;
        if (!result.ok) {
            session.finish();
            return ExitScriptError;
        }
        if (session.isQuitting())
            break;
    }

    // Windows a script left open stay until the user closes them.
    bool windowOpen = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        windowOpen = windowOpen || (w->isVisible() && w != &mainWindow);
    int rc = ExitOk;
    if (windowOpen && !session.isQuitting())
        rc = app.exec();
    session.finish();
    return rc;
}
