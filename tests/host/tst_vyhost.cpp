// vyhost as a user runs it: options, script errors and refused libraries,
// the service globals, custom toolbar widgets, the interface kept across
// runs, runs without a display or with a dead one, action icons that
// cannot load, and the class reference.

#include "vyhostilefiles.h"
#include "vytestsupport.h"
#include "vyhostinterface.h"
#include "vyhostplugin.h"
#include "vyhostscript.h"
#include "vyhoststore.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfacefile.h"
#include "vyinterfaceview.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vytoolbar.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A form of one label filled with colour, so a screenshot shows whether it loaded.
QByteArray colouredForm(const QString& colour)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\"><class>Form</class>"
               "<widget class=\"QLabel\" name=\"Swatch\"><property name=\"minimumSize\"><size><width>24</width>"
               "<height>24</height></size></property><property name=\"styleSheet\"><string>background: %1;</string>"
               "</property></widget></ui>\n").arg(colour).toUtf8();
}

using vytest::writeFile;

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

} // namespace

class TestVyHost : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    struct Run
    {
        // Stays -1 for a run that crashed or was killed after the timeout, which can't be mistaken
        // for the codes 0, 1 and 2 that the cases expect.
        int code = -1;
        QString out;
        QString err;
    };

    // A run with --offscreen and the suite's data folder.
    Run vyhost(const QStringList& args, int timeoutMs = 60000)
    {
        return run(QStringList{QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), m_dir.path()} + args,
                   QProcessEnvironment::systemEnvironment(), timeoutMs);
    }

    static Run run(const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 60000)
    {
        QProcess p;
        p.setProgram(QStringLiteral(VYHOST));
        p.setArguments(args);
        p.setProcessEnvironment(env);
        p.start();
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
        }
        Run r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // vyhost's set-up in this process: the plug-in from VY_PLUGIN, the host
    // on data's folders, its main window and engine joined as vyhost joins them.
    struct InProcessHost
    {
        VyHostPlugin plugin;
        bool loaded = plugin.load(qEnvironmentVariable("VY_PLUGIN"));
        VyApp app;
        VyMainWindow window;
        QScriptEngine engine;

        explicit InProcessHost(const QString& data)
        {
            app.setDataRoot(data);
            app.setInterface(&window);
            vyInstallHostInterface(&window);
            vyInstallHostGlobals(&engine);
            plugin.registerClasses(&engine);
            vyConnectHostInterface(plugin, &engine, &window);
        }
    };

    // Returns the full path, ready to be passed as an argument. Writing the same name again
    // replaces the earlier script.
    QString script(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
        return path;
    }

private slots:
    void info()
    {
        const Run r = vyhost({QStringLiteral("--info")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("Name: Tailorex\n")));
        QVERIFY(r.out.contains(QStringLiteral("Author: Korvel\n")));
        QVERIFY(r.out.contains(QStringLiteral("Version: 1.15.0.15\n")));
        QVERIFY(r.out.contains(QStringLiteral("SDK version: 4.22.0.7\n")));
        QVERIFY(r.out.contains(QStringLiteral("Factories: ")));
    }

    void listClasses()
    {
        const Run r = vyhost({QStringLiteral("--list-classes")});
        QCOMPARE(r.code, 0);
        // The output ends with a newline; skipping empty parts drops the empty string that would
        // follow it.
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("VyWidget E5CCC58F-7432-467B-AB0F-E9D4B9F86FE5")));
        QVERIFY(lines.indexOf(QStringLiteral("VyLayout 4324A580-7121-492C-B3EC-AA6D2FAB5D65"))
                < lines.indexOf(QStringLiteral("VyWidget E5CCC58F-7432-467B-AB0F-E9D4B9F86FE5")));
    }

    void scriptsRunInOrder()
    {
        const QString a = script(QStringLiteral("a.vja"), QStringLiteral("var shared = 'a'; print('first', 1 + 1);"));
        const QString b = script(QStringLiteral("b.vja"), QStringLiteral("print('second', shared, typeof VyWidget);"));
        const Run r = vyhost({a, b});
        QCOMPARE(r.code, 0);
        // The scripts share one global scope: b.vja sees the variable that a.vja declared. print
        // puts a space between its arguments and a newline at the end, so 1 + 1 comes out as
        // "first 2".
        QCOMPARE(r.out, QStringLiteral("first 2\nsecond a function\n"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString thrown = script(QStringLiteral("thrown.vja"), QStringLiteral("print('before');\n\nnew VyWidget(1);\nprint('after');"));
        const QString syntax = script(QStringLiteral("syntax.vja"), QStringLiteral("var a = 1;\nvar = ;\n"));
        QTest::newRow("uncaught error") << QStringList{thrown} << 1
                                        << thrown + QStringLiteral(":3: Error: Invalid argument(s) when constructing VyWidget");
        const QString early = script(QStringLiteral("early.vja"), QStringLiteral("var a = 1;\nvar b = (a +\n"));
        const QString noMessage = script(QStringLiteral("nomessage.vja"), QStringLiteral("print('before');\nvar a = ;\n"));
        QTest::newRow("syntax error") << QStringList{syntax} << 1 << syntax + QStringLiteral(":2: SyntaxError: Expected `identifier'\n");
        QTest::newRow("syntax error without a message from QtScript")
            << QStringList{noMessage} << 1 << noMessage + QStringLiteral(":2: SyntaxError: syntax error at column 9, near ';'\n");
        QTest::newRow("script ends early") << QStringList{early} << 1 << early + QStringLiteral(":2: SyntaxError: ");
        QTest::newRow("missing script") << QStringList{m_dir.filePath(QStringLiteral("none.vja"))} << 2
                                        << QStringLiteral("cannot read script");
        QTest::newRow("not a plug-in") << QStringList{QStringLiteral("--plugin"), QStringLiteral(NOT_A_PLUGIN), QStringLiteral("--info")} << 2
                                       << QStringLiteral("is not a plug-in");
        QTest::newRow("other SDK") << QStringList{QStringLiteral("--plugin"), QStringLiteral(OLD_SDK_PLUGIN), QStringLiteral("--info")} << 2
                                   << QStringLiteral("was built against SDK 4.21.0.1");
        QTest::newRow("missing plug-in") << QStringList{QStringLiteral("--plugin"), m_dir.filePath(QStringLiteral("no.so"))} << 2
                                         << QStringLiteral("does not exist");
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = vyhost(args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Only thrown.vja prints this word, behind the statement that throws, so finding it would
        // mean that the script went on after an uncaught error.
        QVERIFY(!r.out.contains(QStringLiteral("after")));
    }

    // The gallery example builds every page, closes when the run ends and
    // prints its summary; a script error would end it with exit code 1.
    void galleryExample()
    {
        const Run r = vyhost({QStringLiteral("--quit-after"), QStringLiteral("3000"),
                              QStringLiteral(EXAMPLES_DIR "/gallery.vja")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Section 0 to 0 is the text before the first newline: the title has to be the very first
        // thing printed.
        QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Widget Gallery summary"));
        QVERIFY2(r.out.contains(QStringLiteral("\ncount: 42, dial 42, LCD 42\n")), qPrintable(r.out));
    }

    // Without a script the main window opens; the screenshot is taken about a
    // second after it shows and the run ends at --quit-after.
    void mainWindowScreenshotAndQuit()
    {
        const QString shot = m_dir.filePath(QStringLiteral("shot.png"));
        const Run r = vyhost({QStringLiteral("--screenshot"), shot, QStringLiteral("--quit-after"), QStringLiteral("1500")});
        QCOMPARE(r.code, 0);
        // QImage is null for a missing file as well as for one it cannot decode, so this checks
        // both.
        QVERIFY(!QImage(shot).isNull());
    }

    // The services are globals on the engine, as the host made them; with
    // prompts off (a timed run) a box with one button is only logged, one
    // with a choice is shown (and cancelled by the end of the run), and so
    // are the file and colour dialogs.
    void servicesExample()
    {
        const QString check = script(QStringLiteral("services.vja"),
            QStringLiteral("print(MessageBox.objectName, FileDialog.objectName, ColorDialog.objectName,"
                           " typeof MessageBox.warning, typeof FileDialog.doDirectoryDialog, typeof ColorDialog.customCount,"
                           " typeof VJMessageBox);"));
        const Run r = vyhost({QStringLiteral("--quit-after"), QStringLiteral("500"), check,
                              QStringLiteral(EXAMPLES_DIR "/services.vja")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("MessageBox FileDialog ColorDialog function function function undefined\n"
                                       "question answered: write\n"
                                       "file: (cancelled)\n"
                                       "colour: (cancelled)\n"
                                       "done\n"));
        QVERIFY2(r.err.contains(QStringLiteral("MessageBox::Question: [Report] Write a report of the scene? {&Write | &Skip | }\n")),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("MessageBox::Information: [Report] The report is done. {OK |  | }\n")),
                 qPrintable(r.err));
    }

    // A host set up as vyhost sets itself up, in this process: the customize
    // dialog's Tool Bars page adds each file as a custom widget of the File
    // toolbar (a .ui file through the loader script the page writes beside
    // it) and OK applies them. Returns the labels named "Swatch" that the
    // forms put on the toolbar, once there are the expected number or time
    // is up; the toolbars are saved in data's folders.
    int addCustomWidgetsOnTheToolbarsPage(const QString& data, const QStringList& files, int expected)
    {
        InProcessHost host(data);
        if (!host.loaded)
            return -1;
        VyMainWindow& window = host.window;
        VyHostInterfaceStore store(&window, VyHostInterfaceStore::defaultFolder());
        store.load();

        bool applied = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            QWidget* dlg = QApplication::activeModalWidget();
            if (!dlg || qstrcmp(dlg->metaObject()->className(), "VyCustomizeDlg") != 0)
                return;
            timer.stop();
            QObject* page = nullptr;
            for (QObject* o : dlg->findChildren<QObject*>())
                page = qstrcmp(o->metaObject()->className(), "VyToolbarsFrame") == 0 ? o : page;
            QTreeWidget* view = page ? page->findChild<QTreeWidget*>() : nullptr;
            const QList<QTreeWidgetItem*> bars = view ? view->findItems(QStringLiteral("File"), Qt::MatchExactly) : QList<QTreeWidgetItem*>();
            for (const QString& file : files) {
                if (bars.isEmpty())
                    break;
                window.queueDialogAnswer(true, file);
                view->setCurrentItem(bars.first());
                QMetaObject::invokeMethod(page, "createCustomWidget");
            }
            QMetaObject::invokeMethod(dlg, "accept");
            applied = true;
        });
        timer.start(20);
        if (VyAction* customize = window.getActionMgr()->findAction(QStringLiteral("VyCustomizeAction")))
            customize->trigger();
        if (!QTest::qWaitFor([&] { return applied; }, 10000))
            return -1;
        // The widgets' scripts run at the next turns of the event loop.
        auto swatches = [&] {
            QToolBar* bar = VyInterfaceView::of(&window)->toolBar(QStringLiteral("File"));
            return bar ? bar->findChildren<QLabel*>(QStringLiteral("Swatch")).size() : -1;
        };
        QTest::qWaitFor([&] { return swatches() >= expected; }, 5000);
        QTest::qWait(50);
        return swatches();
    }

    // Every custom widget on a toolbar runs its script, in the host that
    // applied it and in a restarted vyhost: the loaders of .ui files find
    // their form by their own name, whatever characters it holds, and show
    // it; a failing script is reported as FILE:LINE, its widget stays empty
    // and the rest still run.
    void customToolbarWidgets()
    {
        QTemporaryDir data;
        const QString forms = data.filePath(QStringLiteral("forms"));
        QVERIFY(QDir().mkpath(forms));
        // The names of the forms, and the colour of each.
        const QList<QPair<QString, QRgb>> names = {
            {QStringLiteral("my.form"), qRgb(255, 0, 255)},
            {QStringLiteral("quote\" and 'apostrophe'"), qRgb(0, 255, 255)},
            {QStringLiteral("back\\slash\\n"), qRgb(255, 255, 0)},
            {QStringLiteral("new\nline"), qRgb(255, 0, 0)},
            {QStringLiteral("x');print('pwned');('%1"), qRgb(0, 0, 255)},
        };
        QStringList files;
        for (const auto& n : names) {
            files << forms + QLatin1Char('/') + n.first + QStringLiteral(".ui");
            writeFile(files.last(), colouredForm(QColor(n.second).name()));
        }
        // A decoy beside the dotted name: the loader of my.form must not take it.
        writeFile(forms + QStringLiteral("/my.ui"), colouredForm(QStringLiteral("#00ff00")));
        // A folder whose name holds an arg() marker, and the decoy its path
        // would become if the marker were filled in.
        const QRgb percentColour = qRgb(255, 128, 0);
        QVERIFY(QDir().mkpath(forms + QStringLiteral("/with%2x")));
        QVERIFY(QDir().mkpath(forms + QStringLiteral("/withformx")));
        files << forms + QStringLiteral("/with%2x/form.ui");
        writeFile(files.last(), colouredForm(QColor(percentColour).name()));
        writeFile(forms + QStringLiteral("/withformx/form.ui"), colouredForm(QStringLiteral("#00ff00")));
        // A form the loader refuses: its widget stays empty, the rest show.
        const QString hostile = forms + QStringLiteral("/loop.ui");
        files << hostile;
        writeFile(hostile, "<ui version=\"4.0\"><class>Form</class><widget class=\"Loop\" name=\"Swatch\"/>"
                           "<customwidgets><customwidget><class>Loop</class><extends>Loop</extends></customwidget>"
                           "</customwidgets></ui>\n");
        const QString probe = forms + QStringLiteral("/probe.vja");
        writeFile(probe, "var f = new VyFile(getScriptFileName());\n"
                         "function later() { return getWidget() === getWidget(); }\n"
                         "print('probe', f.baseName(), f.path() == String('%1').arg(new VyFile(f.path() + '/x').path()),"
                         " typeof getWidget().show, later(), new VyFileInfo(getScriptFileName()).exists(),"
                         " new VyFileInfo(f.path() + '/none').exists());\n");
        // It builds the decoy's form first: what a failing script built goes.
        const QString failing = forms + QStringLiteral("/failing.vja");
        writeFile(failing, "var w = new VyUiLoader().load(String('%1/my.ui').arg(new VyFile(getScriptFileName()).path()), getWidget());\n"
                           "new VyVBoxLayout(getWidget()).addWidget(w);\nnoSuchFunction();\n");
        files << failing << probe;
        const int shown = names.size() + 1;
        QCOMPARE(addCustomWidgetsOnTheToolbarsPage(data.path(), files, shown), shown);
        QFile saved(data.filePath(QStringLiteral("data/interface/toolbars.vjx")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("my.form.vja"));

        const QString shot = data.filePath(QStringLiteral("shot.png"));
        const Run r = run({QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), data.path(), QStringLiteral("--screenshot"),
                           shot, QStringLiteral("--quit-after"), QStringLiteral("2000")},
                          QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("probe probe true function true true false\n"));
        QVERIFY2(r.err.contains(failing + QStringLiteral(":3: ReferenceError: Can't find variable: noSuchFunction")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("Form %1 not loaded: custom widget Loop extends itself").arg(hostile)), qPrintable(r.err));
        const QImage image(shot);
        QVERIFY(!image.isNull());
        for (const auto& n : names)
            QVERIFY2(pixelsOf(image, n.second) >= 200, qPrintable(n.first));
        QVERIFY(pixelsOf(image, percentColour) >= 200);
        QCOMPARE(pixelsOf(image, qRgb(0, 255, 0)), 0);
    }

    // Failures of the scripts the host runs for the user's interface reach
    // the host log (not only standard error): a custom action's under its
    // menu text and its name, a custom widget's with the file at fault.
    void scriptErrorsInTheHostLog_data()
    {
        QTest::addColumn<QString>("kind");     // "action file", "action text" or "widget"
        QTest::addColumn<QString>("file");     // a file in the case's folder; empty: none
        QTest::addColumn<QByteArray>("text");  // the file's text, or the action's script
        QTest::addColumn<QString>("line");     // in the log; FILE and DIR stand for the paths
        QTest::newRow("action's script file fails") << "action file" << "fails.vja" << QByteArray("\nnoSuch();\n")
            << "custom action \"Say Hello\" (New Custom Action 2): FILE:2: ReferenceError: Can't find variable: noSuch";
        QTest::newRow("action's script text fails") << "action text" << "" << QByteArray("noSuch();")
            << "custom action \"Say Hello\" (New Custom Action 2): custom action New Custom Action 2:1: ReferenceError: "
               "Can't find variable: noSuch";
        QTest::newRow("action's script file missing") << "action file" << "none.vja" << QByteArray()
            << "custom action \"Say Hello\" (New Custom Action 2): cannot read script FILE: No such file or directory";
        QTest::newRow("widget's form missing") << "widget" << "form.vja"
            << QByteArray("var f = new VyFile(getScriptFileName());\n"
                          "var ui = f.path() + '/' + f.baseName() + '.ui';\n"
                          "if (new VyFileInfo(ui).exists()) new VyVBoxLayout(getWidget()).addWidget(new VyUiLoader().load(ui, getWidget()));\n")
            << "custom widget FILE built nothing: its form DIR/form.ui does not exist";
        QTest::newRow("widget's script unreadable, no line") << "widget" << "gone.vja" << QByteArray()
            << "custom widget: cannot read script FILE: No such file or directory";
        QTest::newRow("widget's script fails") << "widget" << "broken.vja" << QByteArray("new VyLabel(getWidget());\nnoSuch();\n")
            << "custom widget: FILE:2: ReferenceError: Can't find variable: noSuch";
    }

    void scriptErrorsInTheHostLog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, line);
        QTemporaryDir data;
        const QString path = file.isEmpty() ? QString() : data.filePath(file);
        if (!text.isEmpty() && !path.isEmpty())
            writeFile(path, text);
        line.replace(QLatin1String("FILE"), path).replace(QLatin1String("DIR"), data.path());

        InProcessHost host(data.path());
        QVERIFY(host.loaded);
        VyApp& app = host.app;
        VyMainWindow& window = host.window;
        window.show();
        const auto logged = [&app] {
            QFile log(app.getLogFilePath());
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        if (kind == QLatin1String("widget")) {
            window.getPaneMgr()->findToolBar(QStringLiteral("File"))->insertCustomWidget(path);
        } else {
            VyActionMgr* actions = window.getActionMgr();
            actions->getCustomAction(QStringLiteral("New Custom Action 1"));
            const int at = actions->getCustomAction(QStringLiteral("New Custom Action 2"));
            actions->setCustomActionText(at, QStringLiteral("&Say Hello"));
            const bool isFile = kind == QLatin1String("action file");
            actions->setCustomActionScript(at, isFile ? path : QString::fromUtf8(text), isFile);
            actions->getCustomAction(at)->trigger();
        }
        QTRY_VERIFY2(logged().split(QLatin1Char('\n')).contains(line), qPrintable(logged() + QStringLiteral("\nwanted: ") + line));
    }

    // String.prototype.arg as Qt's QString::arg, which the loaders use.
    void stringArg_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chained") << "String('%1/%2.ui').arg('dir').arg('name')" << "dir/name.ui";
        QTest::newRow("lowest first") << "'%2 %1'.arg('a')" << "%2 a";
        QTest::newRow("every occurrence") << "'%1+%1'.arg(3)" << "3+3";
        QTest::newRow("two digits") << "'%10 %9'.arg('x').arg('y')" << "y x";
        QTest::newRow("no marker") << "'plain %'.arg('x')" << "plain %";
        QTest::newRow("inserted text is not code") << "'%1'.arg(\"');print('no\")" << "');print('no";
    }
    void stringArg()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        const Run r = vyhost({script(QStringLiteral("arg.vja"), QStringLiteral("print(") + expression + QLatin1Char(')'))});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, expected + QLatin1Char('\n'));
    }

    // The interface kept across runs: a change through the managers is saved
    // at once, in the interface file formats, and a restarted vyhost starts
    // from it. Unusable files are set aside with a warning naming them, the
    // others still load, and the folder is written again.
    void interfaceLastsAcrossRuns()
    {
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("data/interface"));
        const QString widget = data.filePath(QStringLiteral("kept.vja"));
        writeFile(widget, "print('kept widget runs');\n");
        {
            VyApp app;
            app.setDataRoot(data.path());
            VyMainWindow window;
            vyInstallHostInterface(&window);
            VyHostInterfaceStore store(&window, VyHostInterfaceStore::defaultFolder());
            QCOMPARE(store.folder(), folder);
            QVERIFY(store.load().isEmpty());
            QVERIFY(!QFileInfo::exists(folder));   // nothing changed, nothing written
            VyActionMgr* actions = window.getActionMgr();
            actions->setCustomActionText(actions->getCustomAction(QStringLiteral("Greeter")), QStringLiteral("&Greet"));
            VyActionMenu* fileMenu = actions->getMenu()->getItem(0)->getSubMenu();
            QVERIFY(fileMenu);
            fileMenu->insertCustomAction(QStringLiteral("Greeter"), 0);
            window.getPaneMgr()->findToolBar(QStringLiteral("File"))->insertCustomWidget(widget);
            QTRY_VERIFY(QFileInfo::exists(folder + QStringLiteral("/customactions.vjx")));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/menus.vjx")));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/toolbars.vjx")));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/layout.vjx")));
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/actions.vjx")));   // unchanged
            // Left to the end of the run: saved when the store goes.
            actions->setCustomActionText(actions->findCustomAction(QStringLiteral("Greeter")), QStringLiteral("&Greet Again"));
        }
        QFile customActions(folder + QStringLiteral("/customactions.vjx"));
        QVERIFY(customActions.open(QIODevice::ReadOnly));
        QVERIFY(customActions.readAll().contains("&amp;Greet Again"));
        // Long enough for the custom widget's script to run in a sanitizer
        // build on a busy machine.
        const QStringList base{QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), data.path(),
                               QStringLiteral("--quit-after"), QStringLiteral("3000")};
        Run r = run(base, QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("kept widget runs\n"));
        QVERIFY2(!r.err.contains(QStringLiteral("interface file")), qPrintable(r.err));

        // A broken menus file and a custom actions file of a later version.
        writeFile(folder + QStringLiteral("/menus.vjx"), "<VyMenus version=\"1\"><MainMenu>");
        writeFile(folder + QStringLiteral("/customactions.vjx"), "<VyCustomActions version=\"9\"/>");
        r = run(base, QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("kept widget runs\n"));
        for (const char* name : {"menus.vjx", "customactions.vjx"}) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(name);
            QVERIFY2(r.err.contains(QStringLiteral("the saved interface file %1 cannot be used").arg(path)), qPrintable(r.err));
            QVERIFY2(r.err.contains(QStringLiteral("renamed it to %1.unusable").arg(path)), qPrintable(r.err));
            QVERIFY(QFileInfo::exists(path + QStringLiteral(".unusable")));
            QFile written(path);   // written again from the interface vyhost runs with
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().contains("version=\"1\""));
        }
        r = run(base, QProcessEnvironment::systemEnvironment());
        QVERIFY2(!r.err.contains(QStringLiteral("interface file")), qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("kept widget runs\n"));

        // In place of the defaults: the menus come from the layout file that
        // was saved with them, the custom action was lost with its file.
        VyApp app;
        app.setDataRoot(data.path());
        VyMainWindow window;
        vyInstallHostInterface(&window);
        VyHostInterfaceStore store(&window, VyHostInterfaceStore::defaultFolder());
        QVERIFY(store.load().isEmpty());
        const VyActionMenuItem* first = window.getActionMgr()->getMenu()->getItem(0)->getSubMenu()->getItem(0);
        QCOMPARE(first->type(), int(VyActionMenuItem::CustomAction));
        QCOMPARE(first->getAction(), QStringLiteral("Greeter"));
        QCOMPARE(window.getActionMgr()->findCustomAction(QStringLiteral("Greeter")), -1);
    }

    // Without a display the options that show no window just work, and a
    // run that needs one goes offscreen with one line of notice.
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform");   // QT_QPA_PLATFORM, unset when empty
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QStringList>("display");  // NAME=value entries: a display that is set but dead
        const QStringList window{QStringLiteral("--quit-after"), QStringLiteral("300")};
        const QStringList none;
        QTest::newRow("info") << QStringList{QStringLiteral("--info")} << "" << "Name: Tailorex\n" << false << none;
        QTest::newRow("list classes") << QStringList{QStringLiteral("--list-classes")} << "" << "VyWidget " << false << none;
        QTest::newRow("describe") << QStringList{QStringLiteral("--describe"), QStringLiteral("VyLabel")} << "" << "VyLabel\n" << false << none;
        QTest::newRow("info on X11") << QStringList{QStringLiteral("--info")} << "xcb" << "Name: Tailorex\n" << false << none;
        QTest::newRow("main window") << window << "" << "" << true << none;
        QTest::newRow("main window on X11") << window << "xcb" << "" << true << none;
        // No server answers on display 87 (xvfb-run -a counts down from 99).
        const QStringList deadX{QStringLiteral("DISPLAY=:87")};
        const QStringList deadWayland{QStringLiteral("WAYLAND_DISPLAY=vy-no-such-display-87")};
        QTest::newRow("dead X display") << window << "" << "" << true << deadX;
        QTest::newRow("dead X display, X11 asked for") << window << "xcb" << "" << true << deadX;
        QTest::newRow("Wayland display without its plug-in") << window << "" << "" << true << deadWayland;
        QTest::newRow("dead X display, a script that shows nothing")
            << QStringList{script(QStringLiteral("quiet.vja"), QStringLiteral("print('ran');"))} << "" << "ran\n" << true << deadX;
        QTest::newRow("dead X display, info") << QStringList{QStringLiteral("--info")} << "" << "Name: Tailorex\n" << false << deadX;
    }
    void withoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QString, output);
        QFETCH(bool, notice);
        QFETCH(QStringList, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        for (const QString& entry : display)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        const Run r = run(QStringList{QStringLiteral("--data-dir"), m_dir.path()} + args, env, 20000);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(output), qPrintable(r.out));
        const QString line = QStringLiteral("vyhost: no display found; running offscreen (windows are not shown)\n");
        QCOMPARE(r.err.count(line), notice ? 1 : 0);
        // The one line, in place of Qt's reasons for giving the display up.
        QVERIFY2(!r.err.contains(QStringLiteral("qt.qpa")) && !r.err.contains(QStringLiteral("platform plugin")), qPrintable(r.err));
    }

    // An action icon that cannot load (a named pipe, a device, a picture too
    // large to decode), set as a script sets an action's iconFile and saved
    // in the interface folder, neither hangs the setter nor any later start:
    // the action has no icon and the start warns, naming the file.
    void unloadableActionIcons_data()
    {
        QTest::addColumn<QString>("icon");     // in the data folder unless absolute
        QTest::addColumn<QString>("warning");  // after the icon's path
        QTest::newRow("named pipe") << "pipe" << " not loaded: not a regular file";
        QTest::newRow("device") << "/dev/zero" << " not loaded: not a regular file";
        QTest::newRow("huge picture") << "huge.png" << " not loaded: a picture of 9000 x 8000 pixels is larger than";
    }
    void unloadableActionIcons()
    {
        QFETCH(QString, icon);
        QFETCH(QString, warning);
        QTemporaryDir data;
        QVERIFY(vyMakePipe(data.filePath(QStringLiteral("pipe"))));
        writeFile(data.filePath(QStringLiteral("huge.png")), vyHugePng(9000, 8000));
        const QString path = QDir::isAbsolutePath(icon) ? icon : data.filePath(icon);
        PipeUnblocker unblocker(data.filePath(QStringLiteral("pipe")));
        {
            VyApp app;
            app.setDataRoot(data.path());
            VyMainWindow window;
            vyInstallHostInterface(&window);
            VyHostInterfaceStore store(&window, VyHostInterfaceStore::defaultFolder());
            store.load();
            VyAction* action = window.getActionMgr()->getAction(0);
            QVERIFY(action);
            action->setProperty("iconFile", path);
            QVERIFY(action->icon().isNull());
            QVERIFY(store.saveNow());
        }
        QVERIFY2(!unblocker.blocked(), "setting the icon opened the pipe and waited for a writer");
        QFile saved(data.filePath(QStringLiteral("data/interface/actions.vjx")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains(QFile::encodeName(path)));
        const Run r = run({QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), data.path(), QStringLiteral("--quit-after"),
                           QStringLiteral("500")},
                          QProcessEnvironment::systemEnvironment(), 20000);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(path + warning), qPrintable(r.err));
    }

    // The class reference: constructor forms found from the factories,
    // members with the bracket forms that reach overloads and hidden slots.
    void describe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("widget kind") << "VyPushButton" << QStringList{
            "VyPushButton", "  inherits: VyButton > VyWidget > VyScriptWrappedObject > QObject",
            "  constructor:", "    new VyPushButton(VyWidget)",
            "    other arguments throw \"Error: Invalid argument(s) when constructing VyPushButton\"",
            "    bool flat (read/write)",
            "    ButtonStyle: BCommand=0, BTool=1, BDefault=2, BBasic=3, BNoFrame=4, BCustom=5",
            "  and the members of VyButton (vyhost --describe VyButton)"};
        QTest::newRow("layout kind") << "VyVBoxLayout" << QStringList{"    new VyVBoxLayout(VyWidget or VyLayout)",
                                                                      "    other arguments give no object"};
        QTest::newRow("alias names its class") << "VyColorWgt" << QStringList{"VjColorWgt", "  also named: VyColorWgt",
                                                                              "    new VjColorWgt(VyWidget)"};
        QTest::newRow("arguments ignored") << "VyUiLoader" << QStringList{"    new VyUiLoader() (any arguments are ignored)"};
        QTest::newRow("own rule") << "VyListViewItem" << QStringList{
            "    new VyListViewItem(VyListView or VyListViewItem)", "    new VyListViewItem(VyListView or VyListViewItem, value)"};
        QTest::newRow("base class") << "VyLayout" << QStringList{
            "    new VyLayout(...) gives no object: scripts get VyLayout objects from other members"};
        QTest::newRow("no script creation") << "VJMessageBox" << QStringList{
            "    none: scripts cannot create VJMessageBox objects; they get them from the host or from other members",
            "    the host's instance: the global MessageBox",
            "    int information(QString text, QString title, QString button0)  [overloaded: obj[\"information(QString,QString,QString)\"](...) calls this one]",
            "  and QObject's: objectName (read/write), deleteLater(), destroyed(), destroyed(QObject*), objectNameChanged(QString)"};
        QTest::newRow("overloaded signal") << "VyButtonGroup" << QStringList{
            "    void clicked(int id)  [overloaded: connect with obj[\"clicked(int)\"].connect(f); obj.clicked.connect(f) is refused as ambiguous]",
            "    int count (read-only)"};
        QTest::newRow("signal with a default argument") << "VyGroupBox" << QStringList{
            "    void clicked(bool checked)  [overloaded: connect with obj[\"clicked(bool)\"].connect(f); obj.clicked.connect(f) takes this one]",
            "    void clicked()  [overloaded: connect with obj[\"clicked()\"].connect(f)]"};
        QTest::newRow("base class without a factory") << "VyScriptWrappedObject" << QStringList{
            "VyScriptWrappedObject", "  inherits: QObject", "  constructor:",
            "    none: a base class; scripts reach its members through the classes that inherit it",
            "    QString name (read/write)"};
        QTest::newRow("QObject") << "QObject" << QStringList{
            "QObject", "  members: objectName (read/write), deleteLater(), destroyed(), destroyed(QObject*), objectNameChanged(QString)"};
        QTest::newRow("hidden slot") << "VyLineEdit" << QStringList{
            "    bool hasSelectedText()  [hidden by the property hasSelectedText: call obj[\"hasSelectedText()\"](...)]"};
    }
    void describe()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        const Run r = vyhost({QStringLiteral("--describe"), name});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList out = r.out.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\nin:\n") + r.out));
    }

    // The bracket forms the reference gives do reach what they name.
    void describedFormsWork()
    {
        const QString path = script(QStringLiteral("forms.vja"), QStringLiteral(
            "var d = new VyDialog(), e = new VyLineEdit(d), g = new VyButtonGroup(d), seen = [];\n"
            "e.text = 'abc'; e.selectAll();\n"
            "print(typeof e.hasSelectedText, e['hasSelectedText()']());\n"
            "var b = new VyGroupBox(d);\n"
            "g['clicked(int)'].connect(function(id) { seen.push('by signature ' + id); });\n"
            "try { g.clicked.connect(function(id) {}); } catch (e) { seen.push(String(e).indexOf('ambiguous') > 0); }\n"
            "b.clicked.connect(function(on) { seen.push('by name ' + on); });\n"
            "g['clicked(int)'](7); b['clicked(bool)'](true);\n"
            "print(seen.join(', '));\n"));
        const Run r = vyhost({path});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("boolean true\ntrue, by signature 7, by name true\n"));
    }

    void describeAll()
    {
        const Run all = vyhost({QStringLiteral("--describe")});
        QCOMPARE(all.code, 0);
        const Run list = vyhost({QStringLiteral("--list-classes")});
        for (const QString& line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(all.out.contains(QLatin1Char('\n') + line.section(QLatin1Char(' '), 0, 0) + QStringLiteral("\n  identifier: ")
                                      + line.section(QLatin1Char(' '), 1))
                         || all.out.startsWith(line.section(QLatin1Char(' '), 0, 0) + QLatin1Char('\n')),
                     qPrintable(line));
        const Run unknown = vyhost({QStringLiteral("--describe"), QStringLiteral("VyNoSuchClass")});
        QCOMPARE(unknown.code, 2);
        QVERIFY(unknown.err.contains(QStringLiteral("no script class VyNoSuchClass")));

        // Every class an inherits: line names is described, by name too.
        QStringList named;
        for (const QString& line : all.out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("  inherits: ")))
                named << line.mid(12).split(QStringLiteral(" > "));
        }
        named.removeDuplicates();
        QVERIFY(named.contains(QStringLiteral("VyScriptWrappedObject")));
        const QStringList headings = all.out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\S")));
        for (const QString& name : named)
            QVERIFY2(headings.contains(name), qPrintable(name));
        const Run bases = vyhost(QStringList{QStringLiteral("--describe")} + named);
        QVERIFY2(bases.code == 0, qPrintable(bases.err));
        QCOMPARE(bases.out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\S"))), named);
    }

    // Unknown names are told on stderr and fail the run; the known ones
    // around them are still described, in the order named.
    void describeSomeUnknown()
    {
        const Run r = vyhost({QStringLiteral("--describe"), QStringLiteral("VyLabel"), QStringLiteral("VyNoSuchClass"),
                              QStringLiteral("VyScriptWrappedObject"), QStringLiteral("Nope")});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\S"))),
                 QStringList({QStringLiteral("VyLabel"), QStringLiteral("VyScriptWrappedObject")}));
        QCOMPARE(r.err, QStringLiteral("vyhost: no script class VyNoSuchClass (vyhost --list-classes names them)\n"
                                       "vyhost: no script class Nope (vyhost --list-classes names them)\n"));
    }
};

QTEST_MAIN(TestVyHost)
#include "tst_vyhost.moc"
