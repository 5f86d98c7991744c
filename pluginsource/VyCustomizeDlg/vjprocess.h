#ifndef VJPROCESS_H
#define VJPROCESS_H

#include "vyfactory.h"
#include "vyscriptwrappedobject.h"

#include <QString>
#include <QStringList>

class Q3Process;

// Script object that runs an external program through a Qt3-style process.
//
// The argument list is the program first, then its arguments, each passed to
// the program as it stands: nothing is run through a shell and no text is
// split into words, so `new VyProcess("ls -l")` names a program called
// "ls -l". An empty environment list lets the program inherit the host's.
//
// The process object belongs to no one, so a started program runs on after
// its wrapper is collected. The process object itself is released once it
// has nothing left to do: at once when no program runs, else when the
// program ends.
class VyProcess : public VyScriptWrappedObject
{
    Q_OBJECT
    Q_PROPERTY(int communication READ communication WRITE setCommunication)
    Q_PROPERTY(QStringList arguments READ arguments WRITE setArguments)
    Q_PROPERTY(QString workingDirectory READ workingDirectory WRITE setWorkingDirectory)
    Q_PROPERTY(bool running READ isRunning)
    Q_PROPERTY(bool normalExit READ normalExit)
    Q_PROPERTY(int exitStatus READ exitStatus)
public:
    enum Communication { Stdin = 0x01, Stdout = 0x02, Stderr = 0x04, DupStderr = 0x08 };
    Q_ENUM(Communication)

    VyProcess();
    explicit VyProcess(const QString& command);
    explicit VyProcess(const QStringList& arguments);
    ~VyProcess() override;

    int communication() const;
    void setCommunication(int flags);
    QStringList arguments() const;
    void setArguments(const QStringList& arguments);
    // The canonical path; empty when the folder does not exist.
    QString workingDirectory() const;
    void setWorkingDirectory(const QString& dir);
    bool isRunning() const;
    bool normalExit() const;
    int exitStatus() const;

public slots:
    bool start(const QStringList& env = QStringList());
    bool launch(const QString& buffer, const QStringList& env = QStringList());
    QString readStdout();
    QString readStderr();
    bool canReadLineStdout();
    bool canReadLineStderr();
    QString readLineStdout();
    QString readLineStderr();
    void writeToStdin(const QString& buffer);
    void closeStdin();
    void tryTerminate();
    void kill();

signals:
    void readyReadStdout();
    void readyReadStderr();
    void processExited();
    void wroteToStdin();
    void launchFinished();

private:
    Q3Process* process() const;
};

// Process objects go to scripts with script ownership. A script call takes
// exactly one argument: an array gives the argument list, anything else the
// program alone. Creating without arguments gives a process without a
// program.
class VyProcessFactory : public VyTClassFactory<VyProcess>
{
public:
    explicit VyProcessFactory(const VyGuid& classID)
        : VyTClassFactory<VyProcess>(classID, QScriptEngine::ScriptOwnership) {}

    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

#endif
