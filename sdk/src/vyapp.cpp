#include "vyapp.h"
#include "vyresource.h"
#include "vymainwindow.h"
#include "vystyle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QUrl>

// Set by the constructor and cleared by the destructor, so it is null outside that span and users
// must test it.
VyApp* vyApp = nullptr;

namespace {

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

QString userName()
{
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QStringLiteral("user") : name;
}

// Callers write into the folder at once, so it must exist.
QString ensured(const QString& path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

// The style the host style builds on: the one the application runs with,
// seen through an earlier host style.
QString platformStyleName()
{
    // Taking the base of a proxy style keeps a second VyApp from stacking one host style on
    // another. The style's objectName is the key that QStyleFactory::create expects.
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style ? style->objectName() : QString();
}

} // namespace

class VyApp::Private
{
public:
    QPointer<VyMainWindow> mainWindow;
    // Weak because the application owns the style and deletes it when another is set. getStyle
    // then falls back to the application's current one.
    QPointer<VyStyle> style;
    bool showPrompts = true;
    bool openURLs = true;
    QString tempPath;
    QString appDataPath;
    QString resourcesPath;
    QString scriptsPath;
    QString settingsFile;   // empty: settings.ini in the application-data folder
    QList<VyMessageBoxLogEntry> messageBoxes;
    QStringList urls;
};

VyApp::VyApp(QObject* parent) : QObject(parent), d(new Private)
{
    const QString app = getAppName();
    d->tempPath = QDir::tempPath() + QLatin1Char('/') + app + QLatin1Char('-') + userName();
    d->appDataPath = standardFolder(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + app;
    d->resourcesPath = d->appDataPath + QStringLiteral("/resources");
    d->scriptsPath = standardFolder(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + app
                     + QStringLiteral("/Scripts");
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        d->style = new VyStyle(QStyleFactory::create(platformStyleName()));
        QApplication::setStyle(d->style);   // the application owns it from here
        VyResource::guardRichText();
    }
    vyApp = this;
}

VyApp::~VyApp()
{
    // Tested because a later instance may have taken the global over, and destroying the older one
    // must not clear it.
    if (vyApp == this)
        vyApp = nullptr;
    delete d;
}

VyMainWindow* VyApp::getInterface() const { return d->mainWindow; }
void VyApp::setInterface(VyMainWindow* mainWindow) { d->mainWindow = mainWindow; }
QWidget* VyApp::getDialogParent() const { return d->mainWindow; }

QString VyApp::getTempPath() const { return ensured(d->tempPath); }
QString VyApp::getAppDataPath() const { return ensured(d->appDataPath); }
// Unlike the temp and data getters, this one and getScriptsPath do not create the folder.
QString VyApp::getResourcesPath() const { return d->resourcesPath; }
QString VyApp::getScriptsPath() const { return d->scriptsPath; }

QString VyApp::getSettingsFilePath() const
{
    // An explicit file wins. Otherwise the settings file follows the data folder, so
    // setAppDataPath moves it too.
    if (!d->settingsFile.isEmpty())
        return d->settingsFile;
    return getAppDataPath() + QStringLiteral("/settings.ini");
}

QString VyApp::getLogFilePath() const { return getAppDataPath() + QStringLiteral("/host.log"); }

void VyApp::setDataRoot(const QString& dir)
{
    // The path is made absolute here, so a later change of working directory does not move the
    // folders. "/srv/a/../run" becomes /srv/run, with settings in /srv/run/data/settings.ini.
    const QString root = QDir::cleanPath(QDir(dir).absolutePath());
    d->tempPath = root + QStringLiteral("/temp");
    d->appDataPath = root + QStringLiteral("/data");
    d->resourcesPath = root + QStringLiteral("/resources");
    d->scriptsPath = root + QStringLiteral("/scripts");
    // Drops an earlier settings override, so setSettingsFilePath has to be called after
    // setDataRoot to last.
    d->settingsFile.clear();
    for (const QString& path : {d->tempPath, d->appDataPath, d->resourcesPath, d->scriptsPath})
        QDir().mkpath(path);
}

void VyApp::setTempPath(const QString& path) { d->tempPath = path; }
void VyApp::setAppDataPath(const QString& path) { d->appDataPath = path; }
void VyApp::setResourcesPath(const QString& path) { d->resourcesPath = path; }
void VyApp::setScriptsPath(const QString& path) { d->scriptsPath = path; }
void VyApp::setSettingsFilePath(const QString& path) { d->settingsFile = path; }

QString VyApp::getAppName() { return QStringLiteral("Lumora"); }
// Cursors need a GUI application; without one these do nothing.
void VyApp::setBusyCursor()
{
    // Override cursors form a stack in Qt, so each call needs its own clearBusyCursor. Two sets
    // and one clear leave the wait cursor showing.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void VyApp::clearBusyCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

bool VyApp::showPrompts() const { return d->showPrompts; }
void VyApp::setShowPrompts(bool show) { d->showPrompts = show; }

void VyApp::logMessageBox(const QString& kind, const QString& title, const QString& text,
                          const QStringList& buttons, bool flag)
{
    d->messageBoxes.append({kind, title, text, buttons, flag});
    // The four-argument arg fills the places in one pass, so a "%1" inside the text is not
    // replaced. The flag is kept only in memory.
    log(QStringLiteral("%1: [%2] %3 {%4}").arg(kind, title, text, buttons.join(QStringLiteral(" | "))));
}

QList<VyMessageBoxLogEntry> VyApp::loggedMessageBoxes() const { return d->messageBoxes; }
void VyApp::clearLoggedMessageBoxes() { d->messageBoxes.clear(); }

void VyApp::warnUser(QWidget* parent, const QString& title, const QString& text, const QString& button)
{
    if (!vyApp)
        return;
    const QString okText = button.isEmpty() ? QMessageBox::tr("OK") : button;
    if (!vyApp->showPrompts()) {
        vyApp->logMessageBox(QStringLiteral("MessageBox::Warning"), title, text, {okText}, false);
        return;
    }
    // On the heap: the parent may go while the box's loop runs, and takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton,
                                                parent ? parent : vyApp->getDialogParent());
    box->addButton(okText, QMessageBox::AcceptRole);
    box->exec();
    delete box.data();
}

void VyApp::log(const QString& line)
{
    // If the file cannot be opened the line is missing from it, but logged is still emitted.
    QFile file(getLogFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
    emit logged(line);
}

void VyApp::showURL(const QString& url)
{
    // Recorded before the switch is tested, so shownURLs also lists addresses that were not
    // opened.
    d->urls.append(url);
    if (d->openURLs)
        QDesktopServices::openUrl(QUrl(url));
}

QStringList VyApp::shownURLs() const { return d->urls; }
void VyApp::clearShownURLs() { d->urls.clear(); }
bool VyApp::openURLs() const { return d->openURLs; }
void VyApp::setOpenURLs(bool open) { d->openURLs = open; }

QStyle* VyApp::getStyle() const
{
    if (d->style)
        return d->style;
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}
