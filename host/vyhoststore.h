#ifndef VYHOSTSTORE_H
#define VYHOSTSTORE_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "vymainwindow.h"

class QTimer;

// Keeps the user's interface across runs: the actions, menus, toolbars,
// custom actions and the layout, as the host's interface files in one
// folder (the application-data folder's "interface" subfolder):
// actions.vjx, menus.vjx, toolbars.vjx, customactions.vjx and layout.vjx.
//
// - load() reads them in place of the defaults: the layout first, then the
//   four kinds, each replacing its part. A missing file leaves its part as it
//   is. A file that cannot be used (corrupt, of another version) is renamed
//   aside to NAME.unusable (NAME.unusable-2, ... when that exists), a warning
//   naming both goes to the host log, and the other files still load; the
//   folder is then written again at once from what the interface holds.
// - After load(), every change through the managers saves at the next turn
//   of the event loop, and saveNow() or the destructor (on quit) saves what
//   is left, while the window is still there.
//   Only the files whose content differs from what was loaded or last saved
//   are written, through the managers' savers (atomic writes).
class VyHostInterfaceStore : public QObject
{
    Q_OBJECT
public:
    VyHostInterfaceStore(VyMainWindow* window, const QString& folder);
    ~VyHostInterfaceStore() override;

    // The folder of the files (created on the first save).
    QString folder() const { return m_folder; }
    static QString defaultFolder();   // vyApp's application data + "/interface"

    // Loads the saved files; returns the warnings given (one per file set aside).
    QStringList load();
    // Writes the files that changed; false when one could not be written.
    bool saveNow();

private:
    enum Part { Layout, Actions, Menus, ToolBars, CustomActions, NumParts };
    QString filePath(int part) const;
    QByteArray content(int part) const;
    void watchManagers();
    void scheduleSave();
    QString setAside(const QString& path, const QString& reason);

    QPointer<VyMainWindow> m_window;
    QString m_folder;
    QByteArray m_saved[NumParts];
    QTimer* m_saveTimer = nullptr;
};

#endif
