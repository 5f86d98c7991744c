#ifndef VYHOSTSTORE_H
#define VYHOSTSTORE_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "vymainwindow.h"

class QLockFile;
class QTimer;

// Keeps the user's interface across runs: the actions, menus, toolbars,
// custom actions and the layout, as the host's interface files in one
// folder (the application-data folder's "interface" subfolder):
// actions.vjx, menus.vjx, toolbars.vjx, customactions.vjx and layout.vjx.
//
// - One host at a time: load() takes a lock (QLockFile "interface.lock"
//   beside the folder, so the folder itself is made only by a save). A host
//   that finds the lock held by another living vyhost runs with the
//   interface it loaded but never writes into the folder: it says so once
//   at start (a warning through VyApp::warnUser, and the host log), sets
//   nothing aside, and at quit tells once more that this run's changes were
//   not saved. A lock that cannot be made at all (a read-only disk) is no
//   sign of another host; saving then goes on and reports what fails.
// - load() reads the files in place of the defaults: the layout first, then
//   the four kinds, each replacing its part. A missing file leaves its part
//   as it is. Only regular files are read, without following a symbolic
//   link and without waiting on a pipe or device. A file that cannot be used
//   (damaged, of another version, a valid file of another kind, a symbolic
//   link, a pipe, device or folder) is renamed aside to NAME.unusable
//   (NAME.unusable-2, ... when that exists), the user is told through
//   VyApp::warnUser (one warning per file, naming both; logged when prompts
//   are off) and the other files still load; the folder is then written
//   again at once from what the interface holds.
// - After load(), changes (through the managers, and to an action's own
//   shortcut, icon and flag) are saved once they have settled: a second
//   (saveDelay()) after the last change, and never more than a few seconds
//   after the first unsaved one, however often the interface keeps changing. Closing the window (quit), saveNow() and the
//   destructor save what is left, while the window is still there. Only the
//   files whose content differs from what was loaded or last saved are
//   written, each through the managers' saver (an atomic write). A symbolic
//   link found in a slot at save time is set aside first, so a save never
//   writes through it.
// - A save that fails is shown to the user through VyApp::warnUser: one
//   warning naming the files and the reasons, for each file only once until
//   a save of that file succeeds again (the change stays in the run and is
//   tried again at the next save). A file that first fails at quit is
//   warned about while the window is still up; when that box closes the
//   store tries once more, so a user who made room meanwhile keeps the
//   changes. A file already warned about is not warned about again at quit.
class VyHostInterfaceStore : public QObject
{
    Q_OBJECT
public:
    VyHostInterfaceStore(VyMainWindow* window, const QString& folder);
    ~VyHostInterfaceStore() override;

    // The folder of the files (created on the first save).
    QString folder() const { return m_folder; }
    static QString defaultFolder();   // vyApp's application data + "/interface"

    // Takes the folder's lock and loads the saved files; returns the warnings
    // given (one per file set aside, and one when another host has the folder).
    QStringList load();
    // Writes the files that changed; false when one could not be written or
    // this host does not save (another host has the folder).
    bool saveNow();

    // Whether this host writes into the folder (false when another has it).
    bool isSaving() const { return !m_lockedOut; }
    // How long changes must have settled before they are saved (ms, default
    // 1000); 0 saves at the next turn of the event loop.
    void setSaveDelay(int milliseconds) { m_saveDelay = qMax(0, milliseconds); }
    int saveDelay() const { return m_saveDelay; }
    // Files written since the store was made.
    int filesWritten() const { return m_filesWritten; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Part { Layout, Actions, Menus, ToolBars, CustomActions, NumParts };
    QString filePath(int part) const;
    QByteArray content(int part) const;
    bool takeLock();
    QString loadPart(int part);
    void watchManagers();
    void watchActions();
    void scheduleSave();
    bool save(bool atQuit);
    bool writeChanged(QStringList* newFailures);
    QString writePart(int part);
    QString setAside(const QString& path, const QString& reason);
    void tell(const QString& text);

    QPointer<VyMainWindow> m_window;
    QString m_folder;
    QByteArray m_saved[NumParts];
    bool m_failing[NumParts] = {};
    std::unique_ptr<QLockFile> m_lock;
    bool m_lockedOut = false;
    bool m_toldNotSaved = false;
    QTimer* m_saveTimer = nullptr;
    QElapsedTimer m_unsavedSince;
    int m_saveDelay = 1000;
    int m_filesWritten = 0;
    bool m_saving = false;
    bool m_saveAgain = false;
};

#endif
