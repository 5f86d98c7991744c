#include "vjprocess.h"

#include "q3process.h"
#include "vybounds.h"

#include <QDir>

// Members return `fallback` once the process object is gone.
#define VY_PROCESS_OR(fallback) \
    Q3Process* const p = process(); \
    if (!p) \
        return fallback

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
    p->setMaxUnread(VyBounds::MaxUnreadOutput);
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

int VyProcess::communication() const { VY_PROCESS_OR(0); return p->communication(); }
void VyProcess::setCommunication(int flags) { VY_PROCESS_OR(); p->setCommunication(flags); }
QStringList VyProcess::arguments() const { VY_PROCESS_OR(QStringList()); return p->arguments(); }
void VyProcess::setArguments(const QStringList& arguments) { VY_PROCESS_OR(); p->setArguments(arguments); }
QString VyProcess::workingDirectory() const { VY_PROCESS_OR(QString()); return p->workingDirectory().canonicalPath(); }
void VyProcess::setWorkingDirectory(const QString& dir) { VY_PROCESS_OR(); p->setWorkingDirectory(QDir(dir)); }
bool VyProcess::isRunning() const { VY_PROCESS_OR(false); return p->isRunning(); }
bool VyProcess::normalExit() const { VY_PROCESS_OR(false); return p->normalExit(); }
int VyProcess::exitStatus() const { VY_PROCESS_OR(0); return p->exitStatus(); }

bool VyProcess::start(const QStringList& env)
{
    VY_PROCESS_OR(false);
    QStringList own = env;
    return p->start(ownEnvironment(own));
}

bool VyProcess::launch(const QString& buffer, const QStringList& env)
{
    VY_PROCESS_OR(false);
    QStringList own = env;
    return p->launch(buffer, ownEnvironment(own));
}

QString VyProcess::readStdout() { VY_PROCESS_OR(QString()); return fromOutput(p->readStdout()); }
QString VyProcess::readStderr() { VY_PROCESS_OR(QString()); return fromOutput(p->readStderr()); }
bool VyProcess::canReadLineStdout() { VY_PROCESS_OR(false); return p->canReadLineStdout(); }
bool VyProcess::canReadLineStderr() { VY_PROCESS_OR(false); return p->canReadLineStderr(); }
QString VyProcess::readLineStdout() { VY_PROCESS_OR(QString()); return p->readLineStdout(); }
QString VyProcess::readLineStderr() { VY_PROCESS_OR(QString()); return p->readLineStderr(); }
void VyProcess::writeToStdin(const QString& buffer) { VY_PROCESS_OR(); p->writeToStdin(buffer); }
void VyProcess::closeStdin() { VY_PROCESS_OR(); p->closeStdin(); }
void VyProcess::tryTerminate() { VY_PROCESS_OR(); p->tryTerminate(); }
void VyProcess::kill() { VY_PROCESS_OR(); p->kill(); }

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
