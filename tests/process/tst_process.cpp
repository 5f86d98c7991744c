// The process object as scripts see it: small programs (echo, cat, sh -c as
// the program under test) started from scripts, their output read back.

#include "vyscripttest.h"

#include "vyclassfactory.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

// Scripts construct a process object named `p`, start a small program with it and read back what
// the program wrote. Since programs end in their own time, tests wait by polling a script
// condition while the event loop runs, and compare output after that. Other tests call the class
// factory directly, or let the wrapper go while its program is still running.
class TestProcess : public QObject
{
    Q_OBJECT

    struct Fixture : VyScriptFixture
    {
        // A script error comes back as text in place of the value, so it appears in the failed
        // comparison.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        // Waits until the script's process p has ended.
        bool finished() { return waitFor(QStringLiteral("!p.running")); }
        // The condition is tried before the first wait, so a process that never started counts as
        // finished at once. After about five seconds the answer is false, which the caller has to
        // check.
        bool waitFor(const QString& condition)
        {
            QElapsedTimer t;
            t.start();
            while (!eval(condition).toBool()) {
                if (t.elapsed() > 5000)
                    return false;
                // Runs the event loop between two polls, so that news of the program can arrive.
                QTest::qWait(5);
            }
            return true;
        }
    };

    // Null when no factory has the name. qstrcmp compares the characters; comparing the pointers
    // would not do.
    static VyClassFactory* processFactory()
    {
        for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
            if (qstrcmp(factory->className(), "VyProcess") == 0)
                return factory;
        return nullptr;
    }

private slots:
    // What the constructor makes of its argument, and what runs on start().
    // A single string is the program itself: it is never split into words
    // nor given to a shell.
    void construction_data()
    {
        // The arguments are joined with '|', which shows where one ends: "/bin/echo hi" is one
        // argument, "/bin/echo|hi" would be two.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("output");
        QTest::newRow("array: program and option") << "new VyProcess(['/bin/echo', '-n', 'hi'])" << "/bin/echo|-n|hi"
                                                   << true << "hi";
        QTest::newRow("string: program alone") << "new VyProcess('/bin/echo')" << "/bin/echo" << true << "\n";
        // The whole string is looked for as a program. None has that name, so start answers false
        // and the output is empty.
        QTest::newRow("string is not split") << "new VyProcess('/bin/echo hi')" << "/bin/echo hi" << false << "";
        // A shell would have replaced $(id) and run a second command; here echo prints the text
        // unchanged.
        QTest::newRow("shell text stays an argument") << "new VyProcess(['/bin/echo', '$(id); rm x'])"
                                                       << "/bin/echo|$(id); rm x" << true << "$(id); rm x\n";
    }
    void construction()
    {
        QFETCH(QString, script);
        QFETCH(QString, arguments);
        QFETCH(bool, started);
        QFETCH(QString, output);
        Fixture f;
        QCOMPARE(f.str(QStringLiteral("var p = ") + script + QStringLiteral("; p.arguments.join('|')")), arguments);
        QCOMPARE(f.eval(QStringLiteral("p.start()")).toBool(), started);
        QVERIFY(f.finished());
        QCOMPARE(f.str(QStringLiteral("p.readStdout()")), output);
    }

    // A script call without arguments makes no process: null without
    // `new`; with `new` the script keeps the empty object it constructed.
    void callWithoutArgumentsMakesNoProcess()
    {
        Fixture f;
        QCOMPARE(f.str(QStringLiteral("String(VyProcess())")), QStringLiteral("null"));
        QCOMPARE(f.str(QStringLiteral("var p = new VyProcess(); [typeof p, typeof p.start, typeof p.arguments].join()")),
                 QStringLiteral("object,undefined,undefined"));
        QVERIFY(!f.eval(QStringLiteral("p")).toQObject());
    }

    void factoryCreation()
    {
        VyClassFactory* factory = processFactory();
        QVERIFY(factory);
        // Made directly by the factory, a process without arguments does exist, unlike one from a
        // script call. The caller owns it, hence the scoped pointer.
        QScopedPointer<QObject> plain(factory->createDefaultInstance());
        QVERIFY(plain);
        QCOMPARE(plain->property("arguments").toStringList(), QStringList());
        // The process object keeps the base wrapper's name: it sets no tag.
        QCOMPARE(plain->objectName(), QStringLiteral("ObjectScriptWrapper"));
        QVERIFY(!factory->createInstanceFromArgs({}));
        // Program and arguments have to come as one list in a single argument; two separate
        // strings make nothing, from C++ here or from a script at the end of this test.
        QVERIFY(!factory->createInstanceFromArgs({QStringLiteral("/bin/echo"), QStringLiteral("x")}));
        QScopedPointer<QObject> listed(factory->createInstanceFromArgs({QStringList{"/bin/echo", "x"}}));
        QCOMPARE(listed->property("arguments").toStringList(), (QStringList{"/bin/echo", "x"}));
        Fixture f;
        QVERIFY(f.eval(QStringLiteral("VyProcess('/bin/echo', 'x')")).isNull());
    }

    // An empty environment list inherits the host's; a list replaces it.
    void environment_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("output");
        QTest::newRow("start()") << "p.start()" << "inherited\n";
        QTest::newRow("start([])") << "p.start([])" << "inherited\n";
        // The list becomes the program's whole environment. The shell is named by its full path
        // and echo is built into it, so neither needs PATH.
        QTest::newRow("own environment") << "p.start(['VY_PROBE=own'])" << "own\n";
        QTest::newRow("launch with own environment") << "p.launch('', ['VY_PROBE=own'])" << "own\n";
    }
    void environment()
    {
        QFETCH(QString, call);
        QFETCH(QString, output);
        // Set in the test program itself, before the start, so that it can be inherited.
        qputenv("VY_PROBE", "inherited");
        Fixture f;
        f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'echo $VY_PROBE'])"));
        QVERIFY(f.eval(call).toBool());
        QVERIFY(f.finished());
        QCOMPARE(f.str(QStringLiteral("p.readStdout()")), output);
    }

    void standardInput()
    {
        Fixture f;
        // cat ends only when its input is closed. That it finishes after launch alone shows that
        // launch writes the text and then closes the input.
        f.eval(QStringLiteral("var p = new VyProcess('/bin/cat'), launched = 0, wrote = 0;"
                              "p.launchFinished.connect(function() { ++launched; });"
                              "p.wroteToStdin.connect(function() { ++wrote; });"));
        QVERIFY(f.eval(QStringLiteral("p.launch('fed through launch')")).toBool());
        QVERIFY(f.finished());
        // How many writes the text takes is not fixed, so only wrote > 0 is checked, while
        // launchFinished must come exactly once.
        QCOMPARE(f.str(QStringLiteral("[p.readStdout(), launched, wrote > 0].join()")),
                 QStringLiteral("fed through launch,1,true"));

        // start leaves the input open for writeToStdin; without closeStdin cat would wait for more
        // and finished would run out of time.
        f.eval(QStringLiteral("p = new VyProcess('/bin/cat'); p.start(); p.writeToStdin('one\\ntwo'); p.closeStdin()"));
        QVERIFY(f.finished());
        QCOMPARE(f.str(QStringLiteral("p.readStdout()")), QStringLiteral("one\ntwo"));
    }

    void outputChannelsAndExit()
    {
        Fixture f;
        f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'echo out; echo err >&2; exit 3']),"
                              " exited = 0, outs = 0;"
                              "p.processExited.connect(function() { ++exited; });"
                              "p.readyReadStdout.connect(function() { ++outs; });"
                              "p.start()"));
        QVERIFY(f.finished());
        // running can be false before the handler has counted the exit, so the count is waited for
        // separately.
        QVERIFY(f.waitFor(QStringLiteral("exited == 1")));
        // The order of the calls matters: reading the only line, without its newline, makes the
        // next canReadLineStdout false. The error line is kept apart, and the exit status is the
        // script's 3.
        QCOMPARE(f.str(QStringLiteral("[outs > 0, p.canReadLineStdout(), p.readLineStdout(), p.canReadLineStdout(),"
                                      " p.canReadLineStderr(), p.readLineStderr(), p.normalExit, p.exitStatus].join()")),
                 QStringLiteral("true,true,out,false,true,err,true,3"));

        // With DupStderr the error output arrives on standard output, so readStderr has nothing
        // left and the text ends after the last '|'.
        f.eval(QStringLiteral("p = new VyProcess(['/bin/sh', '-c', 'echo merged >&2']);"
                              "p.communication = p.Stdout | p.DupStderr; p.start()"));
        QVERIFY(f.finished());
        QCOMPARE(f.str(QStringLiteral("[p.communication, p.readStdout(), p.readStderr()].join('|')")),
                 QStringLiteral("10|merged\n|"));
    }

    // Output that nobody reads is kept only up to a bound (the latest of it),
    // with one warning: a program such as `yes` would fill the memory.
    void unreadOutputIsBounded()
    {
        // Static because a message handler is a plain function pointer, so its lambda cannot
        // capture a local counter.
        static int warnings = 0;
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg && m.contains(QLatin1String("nobody read")))
                ++warnings;
        });
        Fixture f;
        // The program writes 20971520 zero bytes and then "end", 20971523 in all. 16777216 are
        // kept, so the oldest 4194307 are dropped and "end" survives.
        f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'head -c 20971520 /dev/zero; printf end']);"
                              "p.start()"));
        const bool ended = f.finished();
        // Put back before any check, since a failing QVERIFY leaves the function at once and the
        // handler would stay installed.
        qInstallMessageHandler(previous);
        QVERIFY(ended);
        QCOMPARE(f.str(QStringLiteral("var out = p.readStdout(); [out.length, out.slice(-3)].join()")),
                 QStringLiteral("16777216,end"));
        QCOMPARE(warnings, 1);
    }

    // Output after a NUL byte is kept.
    void outputWithNulBytes()
    {
        Fixture f;
        // The backslashes are halved by C++ and again by the script, so printf receives a\000b and
        // writes a, a NUL byte and b.
        f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'printf \"a\\\\000b\"']); p.start()"));
        QVERIFY(f.finished());
        // The length is given because the literal would otherwise end at its NUL.
        QCOMPARE(f.eval(QStringLiteral("p.readStdout()")).toString(), QString::fromLatin1("a\0b", 3));
    }

    void workingDirectory()
    {
        QTemporaryDir dir;
        // The temporary path may lead through a symbolic link, while the directory read back has
        // its links resolved.
        const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("dir"), dir.path());
        f.eval(QStringLiteral("var p = new VyProcess('/bin/pwd'); p.workingDirectory = dir; p.start()"));
        QVERIFY(f.finished());
        QCOMPARE(f.str(QStringLiteral("p.workingDirectory + '|' + p.readStdout()")), canonical + '|' + canonical + '\n');
        // A missing directory is not ignored in favour of the old one: the property reads empty,
        // and start then refuses to run.
        QCOMPARE(f.str(QStringLiteral("p.workingDirectory = dir + '/missing'; p.workingDirectory")), QString());
        QVERIFY(!f.eval(QStringLiteral("p.start()")).toBool());
    }

    void terminateAndKill_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("tryTerminate") << "p.tryTerminate()";
        QTest::newRow("kill") << "p.kill()";
    }
    void terminateAndKill()
    {
        QFETCH(QString, stop);
        Fixture f;
        // exec replaces the shell with sleep, so the signal reaches sleep itself. Thirty seconds
        // is well beyond the wait in finished, so an end in time must come from the stop call.
        QVERIFY(f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'exec sleep 30']); p.start()")).toBool());
        QVERIFY(f.eval(QStringLiteral("p.running")).toBool());
        f.eval(stop);
        QVERIFY(f.finished());
        QVERIFY(!f.eval(QStringLiteral("p.normalExit")).toBool());
    }

    // A program keeps running when the script lets go of its process object.
    void programOutlivesItsWrapper()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("done"));
        {
            Fixture f;
            f.engine->globalObject().setProperty(QStringLiteral("marker"), marker);
            // The path is handed over as $0 and not pasted into the command, so it needs no
            // quoting of its own. The short sleep lets the wrapper go before the file is written.
            QVERIFY(f.eval(QStringLiteral("var p = new VyProcess(['/bin/sh', '-c', 'sleep 0.3; echo > \"$0\"', marker]);"
                                          "p.start()")).toBool());
            // The idle process was never started, so its release is covered as well.
            f.eval(QStringLiteral("var idle = new VyProcess('/bin/true'); p = idle = null"));
            f.collect();
        }
        // Checked after the fixture and its engine are gone: the file can appear only if the
        // program ran on without them.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 5000);
        QTest::qWait(50);   // the finished process object is released on the event loop
    }
};

QTEST_MAIN(TestProcess)
#include "tst_process.moc"
