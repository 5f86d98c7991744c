#include "vjprocess.h"

#include "q3process.h"
#include "vybounds.h"

#include <QDir>

namespace {

// An empty list means "no environment of its own": the program inherits
// the host's.
QStringList* ownEnvironment(QStringList& env) { return env.isEmpty() ? nullptr : &env; }

// Output may hold NUL bytes (find -print0, printf '\0'); the whole buffer
// is kept rather than stopping at the first one, as QString's QByteArray
// constructor and overloads would.
QString fromOutput(const QByteArray& bytes) { return QString::fromUtf8(bytes.constData(), bytes.size()); }

} // namespace

VyProcess::VyProcess() : VyProcess(QStringList()) {}

VyProcess::VyProcess(const QString& command) : VyProcess(QStringList{command}) {}

VyProcess::VyProcess(const QStringList& arguments)
{
    auto* p = new Q3Process(arguments, nullptr, nullptr);
    p->setMaxUnread(VyBounds::kMaxUnreadOutput);
    setWrappedObject(p);
    connect(p, &Q3Process::readyReadStdout, this, &VyProcess::readyReadStdout);
    connect(p, &Q3Process::readyReadStderr, this, &VyProcess::readyReadStderr);
    connect(p, &Q3Process::processExited, this, &VyProcess::processExited);
    connect(p, &Q3Process::wroteToStdin, this, &VyProcess::wroteToStdin);
    connect(p, &Q3Process::launchFinished, this, &VyProcess::launchFinished);
}

// Deleting a process object kills its program, so a running one is left to
// finish and released afterwards; an idle one goes now.
VyProcess::~VyProcess()
{
    Q3Process* p = process();
    if (!p)
        return;
    if (p->isRunning())
        connect(p, &Q3Process::processExited, p, &QObject::deleteLater);
    else
        p->deleteLater();
}

Q3Process* VyProcess::process() const { return qobject_cast<Q3Process*>(wrappedObject()); }

int VyProcess::communication() const { VY_GUARD_OR(childProcess, process(), 0); return childProcess->communication(); }
void VyProcess::setCommunication(int flags) { VY_GUARD_OR(childProcess, process(), ); childProcess->setCommunication(flags); }
QStringList VyProcess::arguments() const { VY_GUARD_OR(childProcess, process(), QStringList()); return childProcess->arguments(); }
void VyProcess::setArguments(const QStringList& arguments) { VY_GUARD_OR(childProcess, process(), ); childProcess->setArguments(arguments); }
QString VyProcess::workingDirectory() const { VY_GUARD_OR(childProcess, process(), QString()); return childProcess->workingDirectory().canonicalPath(); }
void VyProcess::setWorkingDirectory(const QString& dir) { VY_GUARD_OR(childProcess, process(), ); childProcess->setWorkingDirectory(QDir(dir)); }
bool VyProcess::isRunning() const { VY_GUARD_OR(childProcess, process(), false); return childProcess->isRunning(); }
bool VyProcess::normalExit() const { VY_GUARD_OR(childProcess, process(), false); return childProcess->normalExit(); }
int VyProcess::exitStatus() const { VY_GUARD_OR(childProcess, process(), 0); return childProcess->exitStatus(); }

bool VyProcess::start(const QStringList& env)
{
    VY_GUARD_OR(childProcess, process(), false);
    QStringList own = env;
    return childProcess->start(ownEnvironment(own));
}

bool VyProcess::launch(const QString& buffer, const QStringList& env)
{
    VY_GUARD_OR(childProcess, process(), false);
    QStringList own = env;
    return childProcess->launch(buffer, ownEnvironment(own));
}

QString VyProcess::readStdout() { VY_GUARD_OR(childProcess, process(), QString()); return fromOutput(childProcess->readStdout()); }
QString VyProcess::readStderr() { VY_GUARD_OR(childProcess, process(), QString()); return fromOutput(childProcess->readStderr()); }
bool VyProcess::canReadLineStdout() { VY_GUARD_OR(childProcess, process(), false); return childProcess->canReadLineStdout(); }
bool VyProcess::canReadLineStderr() { VY_GUARD_OR(childProcess, process(), false); return childProcess->canReadLineStderr(); }
QString VyProcess::readLineStdout() { VY_GUARD_OR(childProcess, process(), QString()); return childProcess->readLineStdout(); }
QString VyProcess::readLineStderr() { VY_GUARD_OR(childProcess, process(), QString()); return childProcess->readLineStderr(); }
void VyProcess::writeToStdin(const QString& buffer) { VY_GUARD_OR(childProcess, process(), ); childProcess->writeToStdin(buffer); }
void VyProcess::closeStdin() { VY_GUARD_OR(childProcess, process(), ); childProcess->closeStdin(); }
void VyProcess::tryTerminate() { VY_GUARD_OR(childProcess, process(), ); childProcess->tryTerminate(); }
void VyProcess::kill() { VY_GUARD_OR(childProcess, process(), ); childProcess->kill(); }

// Exactly one argument. An array (or a string list) gives the argument
// list, each element by its text; any other value names the program.
QObject* VyProcessFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.size() != 1)
        return nullptr;
    const QVariant& arg = args.at(0);
    if (arg.userType() == QMetaType::QVariantList || arg.userType() == QMetaType::QStringList) {
        QStringList arguments;
        for (const QVariant& element : arg.toList())
            arguments.append(element.toString());
        return new VyProcess(arguments);
    }
    return new VyProcess(arg.toString());
}
