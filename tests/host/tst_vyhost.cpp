// vyhost as a user runs it: options, script errors and refused libraries.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each case starts vyhost as a separate process and judges it by its exit code and its two output
// streams. Scripts, the screenshot and the host's data directory share one temporary folder that
// lives as long as the test object, so what one run leaves in the data directory is there for the
// next.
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

    // Blocks until the host has ended and returns what it printed. The caller's arguments come
    // after the fixed options, so a script path can stand last on the command line.
    Run vyhost(const QStringList& args, int timeoutMs = 60000)
    {
        QProcess p;
        p.setProgram(QStringLiteral(VYHOST));
        p.setArguments(QStringList{QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), m_dir.path()} + args);
        p.start();
        // A host that hangs is killed after timeoutMs. The second wait lets the killed process
        // really end, so that its exit status is set before it is read below.
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
        }
        Run r;
        // An exit code has a meaning only after a normal exit.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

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

    // Code 1 stands for a script that was read but failed, code 2 for a script or library that the
    // host could not use at all.
    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString thrown = script(QStringLiteral("thrown.vja"), QStringLiteral("print('before');\n\nnew VyWidget(1);\nprint('after');"));
        const QString syntax = script(QStringLiteral("syntax.vja"), QStringLiteral("var a = 1;\nvar = ;\n"));
        QTest::newRow("uncaught error") << QStringList{thrown} << 1
                                        << thrown + QStringLiteral(":3: Error: Invalid argument(s) when constructing VyWidget");
        QTest::newRow("syntax error") << QStringList{syntax} << 1 << syntax + QStringLiteral(":2: SyntaxError");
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
};

// Windows open only in the child process, so a QCoreApplication is enough here; QImage can load a
// file without a GUI application.
QTEST_GUILESS_MAIN(TestVyHost)
#include "tst_vyhost.moc"
