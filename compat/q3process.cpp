#include "q3process.h"

#include <QProcess>

class Q3ProcessPrivate
{
public:
    QProcess process;
    QStringList arguments;
    QDir workingDirectory;
    int communication = Q3Process::Stdin | Q3Process::Stdout | Q3Process::Stderr;
    bool launching = false;
    bool closeAfterWrite = false;
    qint64 maxUnread = 0;
    bool warnedUnread = false;
};

Q3Process::Q3Process(QObject *parent, const char *name)
    : QObject(parent), d(new Q3ProcessPrivate)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    init();
}

Q3Process::Q3Process(const QStringList &arguments, QObject *parent, const char *name)
    : Q3Process(parent, name)
{
    d->arguments = arguments;
}

Q3Process::~Q3Process()
{
    // Killing cannot be ignored by the child as terminate() can; the wait, at most one second,
    // lets it end before the QProcess is destroyed.
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(1000);
    }
    delete d;
}

void Q3Process::init()
{
    QProcess *p = &d->process;
    connect(p, &QProcess::readyReadStandardOutput, this, &Q3Process::readyReadStdout);
    connect(p, &QProcess::readyReadStandardError, this, &Q3Process::readyReadStderr);
    // After the forwarding above: a reader connected there takes its output first.
    connect(p, &QProcess::readyReadStandardOutput, this, [this] { dropUnreadExcess(QProcess::StandardOutput); });
    connect(p, &QProcess::readyReadStandardError, this, [this] { dropUnreadExcess(QProcess::StandardError); });
    connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &Q3Process::processExited);
    connect(p, &QProcess::bytesWritten, this, [this] {
        if (d->process.bytesToWrite() > 0)
            return;
        if (d->closeAfterWrite) {
            d->closeAfterWrite = false;
            d->process.closeWriteChannel();
        }
        emit wroteToStdin();
        if (d->launching) {
            d->launching = false;
            emit launchFinished();
        }
    });
}

QStringList Q3Process::arguments() const
{
    return d->arguments;
}

void Q3Process::setArguments(const QStringList &arguments)
{
    d->arguments = arguments;
}

QDir Q3Process::workingDirectory() const
{
    return d->workingDirectory;
}

void Q3Process::setWorkingDirectory(const QDir &dir)
{
    d->workingDirectory = dir;
}

int Q3Process::communication() const
{
    return d->communication;
}

void Q3Process::setCommunication(int flags)
{
    d->communication = flags;
}

bool Q3Process::startProgram(QStringList *env)
{
    // The first list entry is the program, so an empty list has nothing to start; a running
    // program is left untouched.
    if (d->arguments.isEmpty() || isRunning())
        return false;
    QProcess &p = d->process;
    const int c = d->communication;
    p.setInputChannelMode((c & Stdin) ? QProcess::ManagedInputChannel : QProcess::ForwardedInputChannel);
    // DupStderr is tested first and overrides Stderr. Stdout | DupStderr (0x0A) gives
    // MergedChannels, while the default 0x07 falls through to SeparateChannels.
    if (c & DupStderr)
        p.setProcessChannelMode((c & Stdout) ? QProcess::MergedChannels : QProcess::ForwardedChannels);
    else if ((c & Stdout) && (c & Stderr))
        p.setProcessChannelMode(QProcess::SeparateChannels);
    else if (c & Stdout)
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else if (c & Stderr)
        p.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    else
        p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (env)
        p.setEnvironment(*env);
    else
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.setWorkingDirectory(d->workingDirectory.absolutePath());
    p.start(d->arguments.first(), d->arguments.mid(1));
    // Blocks the caller until the program has started or failed to.
    return p.waitForStarted();
}

bool Q3Process::start(QStringList *env)
{
    return startProgram(env);
}

bool Q3Process::launch(const QString &buf, QStringList *env)
{
    return launch(buf.toLocal8Bit(), env);
}

bool Q3Process::launch(const QByteArray &buf, QStringList *env)
{
    if (!startProgram(env)) {
        emit launchFinished();
        return false;
    }
    // An empty buffer would produce no bytesWritten, so the channel is closed and the end reported
    // directly.
    if (buf.isEmpty()) {
        closeStdin();
        emit launchFinished();
        return true;
    }
    // Both flags are set before the write, so the handler finds them whenever it runs.
    d->launching = true;
    d->closeAfterWrite = true;
    d->process.write(buf);
    return true;
}

bool Q3Process::isRunning() const
{
    return d->process.state() != QProcess::NotRunning;
}

bool Q3Process::normalExit() const
{
    // A failed start leaves exitStatus() at NormalExit, hence the extra error check.
    return !isRunning() && d->process.exitStatus() == QProcess::NormalExit
            && d->process.error() != QProcess::FailedToStart;
}

int Q3Process::exitStatus() const
{
    // A crash also yields 0, so check normalExit() before reading 0 as success.
    return normalExit() ? d->process.exitCode() : 0;
}

qint64 Q3Process::maxUnread() const { return d->maxUnread; }
void Q3Process::setMaxUnread(qint64 bytes) { d->maxUnread = qMax<qint64>(0, bytes); }

void Q3Process::dropUnreadExcess(int channel)
{
    QProcess &p = d->process;
    if (d->maxUnread <= 0)
        return;
    const QProcess::ProcessChannel old = p.readChannel();
    p.setReadChannel(QProcess::ProcessChannel(channel));
    const qint64 excess = p.bytesAvailable() - d->maxUnread;
    if (excess > 0) {
        p.skip(excess);
        if (!d->warnedUnread) {
            d->warnedUnread = true;
            qWarning("Q3Process: %s wrote more than %lld bytes that nobody read; older output is dropped",
                     qPrintable(d->arguments.value(0)), static_cast<long long>(d->maxUnread));
        }
    }
    p.setReadChannel(old);
}

QByteArray Q3Process::readStdout()
{
    return d->process.readAllStandardOutput();
}

QByteArray Q3Process::readStderr()
{
    return d->process.readAllStandardError();
}

bool Q3Process::canReadLine(int channel) const
{
    // The read channel is state of the shared QProcess, so it is switched for the query and then
    // put back.
    QProcess &p = d->process;
    const QProcess::ProcessChannel old = p.readChannel();
    p.setReadChannel(QProcess::ProcessChannel(channel));
    const bool can = p.canReadLine();
    p.setReadChannel(old);
    return can;
}

QString Q3Process::readLine(int channel)
{
    // Only complete lines are returned; an unterminated last line stays buffered for readStdout()
    // or readStderr().
    if (!canReadLine(channel))
        return QString();
    QProcess &p = d->process;
    const QProcess::ProcessChannel old = p.readChannel();
    p.setReadChannel(QProcess::ProcessChannel(channel));
    QByteArray line = p.readLine();
    p.setReadChannel(old);
    // Strips every trailing line-end character: "abc\r\n" becomes "abc".
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromLocal8Bit(line);
}

bool Q3Process::canReadLineStdout() const
{
    return canReadLine(QProcess::StandardOutput);
}

bool Q3Process::canReadLineStderr() const
{
    return canReadLine(QProcess::StandardError);
}

QString Q3Process::readLineStdout()
{
    return readLine(QProcess::StandardOutput);
}

QString Q3Process::readLineStderr()
{
    return readLine(QProcess::StandardError);
}

void Q3Process::tryTerminate() const
{
    // Only a request, which the program may ignore; the call does not wait for the end.
    d->process.terminate();
}

void Q3Process::kill() const
{
    d->process.kill();
}

void Q3Process::writeToStdin(const QByteArray &buf)
{
    // Data for a program that is not running is dropped silently.
    if (isRunning() && !buf.isEmpty())
        d->process.write(buf);
}

void Q3Process::writeToStdin(const QString &buf)
{
    writeToStdin(buf.toLocal8Bit());
}

void Q3Process::closeStdin()
{
    // QProcess closes the channel after pending data is written, so the handler need not close it
    // again.
    d->closeAfterWrite = false;
    d->process.closeWriteChannel();
}
