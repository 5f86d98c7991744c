#ifndef Q3PROCESS_H
#define Q3PROCESS_H

#include <QDir>
#include <QObject>
#include <QStringList>

class Q3ProcessPrivate;

// Qt3-style process on QProcess.
//
// The argument list holds the program first, then its arguments. The
// communication flags choose which channels are connected to this object;
// an unconnected channel is inherited from the host process (as on Qt3);
// DupStderr merges standard error into standard output.
//
// start() and launch() return whether the program started. launch() writes
// its buffer to standard input, closes it once written and then emits
// launchFinished() (at once when the start failed). processExited() comes
// when the program ends, whatever the way. exitStatus() is the exit code,
// meaningful when normalExit() is true.
//
// With setMaxUnread(n), at most the last n bytes of each output channel
// stay unread: older output that nobody read is dropped, with one warning
// per process. 0, the default, keeps everything.
//
// Deliberately different from Qt3: deleting a Q3Process whose program still
// runs kills the program (QProcess cannot let go of a running child).
class Q3Process : public QObject
{
    Q_OBJECT
public:
    enum Communication { Stdin = 0x01, Stdout = 0x02, Stderr = 0x04, DupStderr = 0x08 };

    explicit Q3Process(QObject *parent = nullptr, const char *name = nullptr);
    explicit Q3Process(const QStringList &arguments, QObject *parent = nullptr, const char *name = nullptr);
    ~Q3Process() override;

    QStringList arguments() const;
    void setArguments(const QStringList &arguments);
    QDir workingDirectory() const;
    void setWorkingDirectory(const QDir &dir);
    int communication() const;
    void setCommunication(int flags);
    qint64 maxUnread() const;
    void setMaxUnread(qint64 bytes);

    // env: null inherits the host's environment; a list replaces it.
    virtual bool start(QStringList *env = nullptr);
    virtual bool launch(const QString &buf, QStringList *env = nullptr);
    virtual bool launch(const QByteArray &buf, QStringList *env = nullptr);

    bool isRunning() const;
    bool normalExit() const;
    int exitStatus() const;

    virtual QByteArray readStdout();
    virtual QByteArray readStderr();
    bool canReadLineStdout() const;
    bool canReadLineStderr() const;
    virtual QString readLineStdout();
    virtual QString readLineStderr();

public Q_SLOTS:
    void tryTerminate() const;
    void kill() const;
    virtual void writeToStdin(const QByteArray &buf);
    virtual void writeToStdin(const QString &buf);
    virtual void closeStdin();

Q_SIGNALS:
    void readyReadStdout();
    void readyReadStderr();
    void processExited();
    void wroteToStdin();
    void launchFinished();

private:
    void init();
    bool startProgram(QStringList *env);
    QString readLine(int channel);
    bool canReadLine(int channel) const;
    void dropUnreadExcess(int channel);

    Q3ProcessPrivate *d;
};

#endif
