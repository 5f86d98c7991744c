#ifndef VYAPP_H
#define VYAPP_H

#include "vycore_global.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QStyle;
class QWidget;
class VyMainWindow;

// One message box that was logged in place of being shown (see logMessageBox).
struct VYCORE_EXPORT VyMessageBoxLogEntry
{
    QString kind;           // e.g. "MessageBox::Information"
    QString title;
    QString text;
    QStringList buttons;    // the button texts as given, empty ones included
    bool flag = false;
};

// The host application object. Exactly one exists while the host runs; the
// global vyApp points at it (null before it is made and after it is gone).
// It must be created after the QApplication.
//
// Services and the choices behind them:
// - Folders. Temporary, application-data, resources and scripts folders;
//   callers append "/" and a name. Defaults lie under the user's standard
//   locations (temporary: <temp>/<app name>-<user>, application data:
//   <generic data>/<app name>, resources: <app data>/resources, scripts:
//   <documents>/<app name>/Scripts). setDataRoot(dir) roots every folder and
//   the settings file in dir (dir/temp, dir/data, dir/resources, dir/scripts,
//   dir/data/settings.ini); the per-folder setters exist for tests. The
//   temporary and application-data folders are created when asked for, since
//   callers write files into them at once.
// - Style. The constructor installs a VyStyle over the platform style as the
//   application style, so the host's custom pixel metrics answer through any
//   widget's style().
// - Prompts. With showPrompts() false the host shows no prompts; callers then
//   log their message box with logMessageBox, which records it (for tests) and
//   writes it to the host log (log file under the application-data folder and
//   the logged() signal).
// - showURL records every link; it opens it only while openURLs() is true, so
//   tests never start a browser.
class VYCORE_EXPORT VyApp : public QObject
{
    Q_OBJECT
public:
    explicit VyApp(QObject* parent = nullptr);
    ~VyApp() override;

    VyMainWindow* getInterface() const;
    void setInterface(VyMainWindow* mainWindow);
    // The main window, or null without one.
    QWidget* getDialogParent() const;

    QString getTempPath() const;
    QString getAppDataPath() const;
    QString getResourcesPath() const;
    QString getScriptsPath() const;
    // The INI file of VyAppSettings.
    QString getSettingsFilePath() const;
    // The host log file (one line per entry, UTF-8).
    QString getLogFilePath() const;

    void setDataRoot(const QString& dir);
    void setTempPath(const QString& path);
    void setAppDataPath(const QString& path);
    void setResourcesPath(const QString& path);
    void setScriptsPath(const QString& path);
    void setSettingsFilePath(const QString& path);

    static QString getAppName();
    // The override-cursor stack: every set needs one clear.
    static void setBusyCursor();
    static void clearBusyCursor();

    bool showPrompts() const;
    void setShowPrompts(bool show);
    // Records a message box that was not shown and writes it to the log.
    void logMessageBox(const QString& kind, const QString& title, const QString& text,
                       const QStringList& buttons, bool flag);
    QList<VyMessageBoxLogEntry> loggedMessageBoxes() const;
    void clearLoggedMessageBoxes();

    // A warning for the user: a warning box over parent (the main window when
    // null) while prompts are shown, else a logged box. One road for every
    // warning the host or the plug-in gives, so none ignores the prompts
    // switch. button is the box's one button text (default "OK").
    static void warnUser(QWidget* parent, const QString& title, const QString& text,
                         const QString& button = QString());

    // Appends a line to the host log and emits logged(line).
    void log(const QString& line);

    void showURL(const QString& url);
    QStringList shownURLs() const;
    void clearShownURLs();
    bool openURLs() const;
    void setOpenURLs(bool open);

    // The host style (a VyStyle); the application style while it is alive.
    QStyle* getStyle() const;

signals:
    void logged(const QString& line);

private:
    class Private;
    Private* d;
};

extern VYCORE_EXPORT VyApp* vyApp;

// The busy cursor for one scope: set when made, cleared when it goes, so
// every way out of the scope clears what it set.
class VyBusyCursor
{
public:
    VyBusyCursor() { VyApp::setBusyCursor(); }
    ~VyBusyCursor() { VyApp::clearBusyCursor(); }
    VyBusyCursor(const VyBusyCursor&) = delete;
    VyBusyCursor& operator=(const VyBusyCursor&) = delete;
};

#endif
