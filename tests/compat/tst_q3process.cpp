// The process layer: start with arguments, output and line reading, launch
// with standard input, exit state, environment and working directory.

#include "q3process.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs Q3Process against small shell programs and checks what it reports afterwards. Where a
// program is expected to run, the test connects a spy to processExited, starts it and waits up to
// five seconds, so exit state and output are read after the program has ended. Output stays
// buffered in the process object until it is read, which lets the checks come late and in any
// order. The last test covers starts that fail.
class TestQ3Process : public QObject
{
    Q_OBJECT
private slots:
    void startAndRead();
    void launchWritesStdin();
    void environmentAndDirectory();
    void failures();
};

void TestQ3Process::startAndRead()
{
    Q3Process p(QStringList{ "/bin/sh", "-c", "echo one; echo two; echo err >&2; exit 3" });
    QSignalSpy exited(&p, &Q3Process::processExited);
    QCOMPARE(p.communication(), int(Q3Process::Stdin | Q3Process::Stdout | Q3Process::Stderr));
    QVERIFY(p.start());
    QVERIFY(exited.wait(5000));
    QVERIFY(!p.isRunning());
    QVERIFY(p.normalExit());
    QCOMPARE(p.exitStatus(), 3);
    QVERIFY(p.canReadLineStdout());
    QCOMPARE(p.readLineStdout(), QString("one"));
    QCOMPARE(p.readLineStderr(), QString("err"));
    // readLineStdout() has already taken "one" with its line end, so "two\n" is left. Reading raw
    // bytes keeps the line end, and a line read on the emptied buffer then gives an empty string.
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
    QStringList env{ "VY_PROBE=set" };
    QSignalSpy exited(&p, &Q3Process::processExited);
    QVERIFY(p.start(&env));
    QVERIFY(exited.wait(5000));
    // pwd is compared with the canonical path, because the temporary directory may be reached
    // through a symbolic link.
    QCOMPARE(p.readLineStdout(), QDir(dir.path()).canonicalPath());
    QCOMPARE(p.readLineStdout(), QString("set"));
    QCOMPARE(p.workingDirectory().absolutePath(), QDir(dir.path()).absolutePath());
}

void TestQ3Process::failures()
{
    Q3Process none;
    // Without arguments there is no program to run, so start() returns false.
    QVERIFY(!none.start());
    Q3Process missing(QStringList{ "/nonexistent/program" });
    QSignalSpy launched(&missing, &Q3Process::launchFinished);
    QVERIFY(!missing.launch(QString("x")));
    QCOMPARE(launched.count(), 1);   // at once when the start failed
    QVERIFY(!missing.normalExit());
    // After a failed launch these three calls must do nothing harmful; reaching the end of the
    // test is the check.
    missing.writeToStdin(QString("ignored"));
    missing.closeStdin();
    missing.kill();
}

QTEST_MAIN(TestQ3Process)
#include "tst_q3process.moc"
