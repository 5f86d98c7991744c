// The process layer: start with arguments, output and line reading, launch
// with standard input, exit state, environment and working directory.

#include "q3process.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Tests that expect an exit create their QSignalSpy before the process starts and then wait on it.
// The wait runs an event loop, without which the exit could not be delivered. Its 5000 ms only
// limit a hang, because the wait returns as soon as the signal comes.
class TestQ3Process : public QObject
{
    Q_OBJECT
private slots:
    void startAndRead();
    void launchWritesStdin();
    void environmentAndDirectory();
    void lineEnds();
    void channels_data();
    void channels();
    void failures();
};

void TestQ3Process::startAndRead()
{
    Q3Process p(QStringList{ "/bin/sh", "-c", "echo one; echo two; echo err >&2; exit 3" });
    QSignalSpy exited(&p, &Q3Process::processExited);
    // All three channels are on by default, while DupStderr is not part of the default.
    QCOMPARE(p.communication(), int(Q3Process::Stdin | Q3Process::Stdout | Q3Process::Stderr));
    QVERIFY(p.start());
    QVERIFY(exited.wait(5000));
    QVERIFY(!p.isRunning());
    QVERIFY(p.normalExit());
    QCOMPARE(p.exitStatus(), 3);
    // Output stays buffered in the object after the process has ended, so it can still be read
    // here.
    QVERIFY(p.canReadLineStdout());
    QCOMPARE(p.readLineStdout(), QString("one"));
    QCOMPARE(p.readLineStderr(), QString("err"));
    // The line read above consumed "one" and its line end. readStdout() then takes all that is
    // left and keeps the line end.
    QCOMPARE(p.readStdout(), QByteArray("two\n"));
    QCOMPARE(p.readLineStdout(), QString());
}

void TestQ3Process::launchWritesStdin()
{
    Q3Process p(QStringList{ "/bin/cat" });
    QSignalSpy launched(&p, &Q3Process::launchFinished);
    QSignalSpy exited(&p, &Q3Process::processExited);
    QVERIFY(p.launch(QString("hello\n")));
    QVERIFY(exited.wait(5000));   // stdin is closed after the write, so cat ends
    QCOMPARE(launched.count(), 1);
    QCOMPARE(p.readStdout(), QByteArray("hello\n"));

    // DupStderr merges standard error into standard output.
    Q3Process merged(QStringList{ "/bin/sh", "-c", "echo e >&2" });
    // Stderr is not in the mask; the text must arrive through standard output alone.
    merged.setCommunication(Q3Process::Stdout | Q3Process::DupStderr);
    QSignalSpy done(&merged, &Q3Process::processExited);
    QVERIFY(merged.start());
    QVERIFY(done.wait(5000));
    QCOMPARE(merged.readStdout(), QByteArray("e\n"));
}

void TestQ3Process::environmentAndDirectory()
{
    QTemporaryDir dir;
    Q3Process p(QStringList{ "/bin/sh", "-c", "pwd; echo $VY_PROBE" });
    p.setWorkingDirectory(QDir(dir.path()));
    // The list holds nothing but the probe variable. The shell is named by its full path and has
    // pwd and echo built in, so no PATH is needed.
    QStringList env{ "VY_PROBE=set" };
    QSignalSpy exited(&p, &Q3Process::processExited);
    QVERIFY(p.start(&env));
    QVERIFY(exited.wait(5000));
    // pwd reports the resolved directory, which differs from dir.path() where the temporary folder
    // lies behind a symbolic link.
    QCOMPARE(p.readLineStdout(), QDir(dir.path()).canonicalPath());
    QCOMPARE(p.readLineStdout(), QString("set"));
    QCOMPARE(p.workingDirectory().absolutePath(), QDir(dir.path()).absolutePath());
}

// A line read excludes its line end, "\n" or "\r\n", as Qt3 has it.
void TestQ3Process::lineEnds()
{
    // The doubled backslashes reach the shell as single ones, so printf itself makes the line
    // ends. "last" has none.
    Q3Process p(QStringList{ "/bin/sh", "-c", "printf 'dos\\r\\nunix\\nlast'" });
    QSignalSpy exited(&p, &Q3Process::processExited);
    QVERIFY(p.start());
    QVERIFY(exited.wait(5000));
    QCOMPARE(p.readLineStdout(), QString("dos"));
    QCOMPARE(p.readLineStdout(), QString("unix"));
    // Text without a line end does not count as a line yet, but readStdout() still hands it out.
    QVERIFY(!p.canReadLineStdout());
    QCOMPARE(p.readStdout(), QByteArray("last"));
}

// Which channels the process reads for each communication setting; what is
// not read goes to the host's own output.
void TestQ3Process::channels_data()
{
    QTest::addColumn<int>("communication");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("both") << int(Q3Process::Stdout | Q3Process::Stderr) << QByteArray("o\n") << QByteArray("e\n");
    QTest::newRow("standard output only") << int(Q3Process::Stdout) << QByteArray("o\n") << QByteArray();
    QTest::newRow("standard error only") << int(Q3Process::Stderr) << QByteArray() << QByteArray("e\n");
    QTest::newRow("neither") << 0 << QByteArray() << QByteArray();
    QTest::newRow("error into output") << int(Q3Process::Stdout | Q3Process::DupStderr) << QByteArray("o\ne\n")
                                       << QByteArray();
}

void TestQ3Process::channels()
{
    QFETCH(int, communication);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // The pause keeps the two writes apart, with "o" well ahead of "e", so the merged case can
    // expect "o\ne\n".
    Q3Process p(QStringList{ "/bin/sh", "-c", "echo o; sleep 0.1; echo e >&2" });
    p.setCommunication(communication);
    QSignalSpy exited(&p, &Q3Process::processExited);
    QVERIFY(p.start());
    QVERIFY(exited.wait(5000));
    QCOMPARE(p.readStdout(), out);
    QCOMPARE(p.readStderr(), err);
}

void TestQ3Process::failures()
{
    // Without arguments there is no program to run, and start() reports that by returning false.
    Q3Process none;
    QVERIFY(!none.start());
    Q3Process missing(QStringList{ "/nonexistent/program" });
    QSignalSpy launched(&missing, &Q3Process::launchFinished);
    QVERIFY(!missing.launch(QString("x")));
    QCOMPARE(launched.count(), 1);   // at once when the start failed
    QVERIFY(!missing.normalExit());
    // These calls on a process that never ran must do nothing. No check follows: getting to the
    // end of the function is the test.
    missing.writeToStdin(QString("ignored"));
    missing.closeStdin();
    missing.kill();
}

QTEST_MAIN(TestQ3Process)
#include "tst_q3process.moc"
