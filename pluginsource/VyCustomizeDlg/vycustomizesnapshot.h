#ifndef VYCUSTOMIZESNAPSHOT_H
#define VYCUSTOMIZESNAPSHOT_H

#include <QByteArray>
#include <QStringList>

#include <memory>

class QTemporaryDir;
class VyActionMgr;
class VyPaneMgr;

// The interface as the customize dialog found it when it opened, kept for
// Cancel: five files (actions, menus, toolbars, custom actions, layout) in
// a folder of its own under the host's temporary folder.
//
// - The folder is made fresh for each dialog (readable by this user only)
//   and removed with the snapshot, so no other dialog or process writes
//   into it and nothing of it outlives the dialog.
// - Each file is written straight from memory, without a temporary copy:
//   opening a dialog on a large interface must stay cheap. A digest of the
//   bytes written stays in memory, and a file is read back only when its
//   bytes are still exactly those: a truncated, replaced or foreign file
//   is refused, never half applied.
// - restore() applies a file only after its digest and then its whole
//   content checked out, so a part whose file is bad stays as it is
//   (custom actions included: none is removed for a file it cannot read).
class VyCustomizeSnapshot
{
public:
    // In the order restore() reads them back.
    enum Part { Actions, Menus, ToolBars, CustomActions, Layout, PartCount };
    using Parts = unsigned;
    static constexpr Parts allParts() { return (1u << PartCount) - 1; }
    static constexpr Parts only(Part part) { return 1u << part; }

    VyCustomizeSnapshot();
    ~VyCustomizeSnapshot();
    VyCustomizeSnapshot(const VyCustomizeSnapshot&) = delete;
    VyCustomizeSnapshot& operator=(const VyCustomizeSnapshot&) = delete;

    // Makes the folder under tempRoot and writes the parts the managers
    // hold (a null manager's parts stay unsaved). Answers the parts that
    // could not be written.
    Parts take(const QString& tempRoot, VyActionMgr* actions, VyPaneMgr* panes);

    // The snapshot's own folder; empty when it could not be made.
    QString folder() const;
    // The file a part was written to, empty when it was not.
    QString file(Part part) const;

    // Whether the part as the managers hold it now differs from what was
    // written (true also for a part that was not written).
    bool differs(Part part, VyActionMgr* actions, VyPaneMgr* panes) const;

    // Puts the given parts back; answers those that could not be (not
    // written, or their file no longer what was written, or refused).
    Parts restore(Parts parts, VyActionMgr* actions, VyPaneMgr* panes) const;

    // The user's names of the parts, joined with ", ".
    static QString partNames(Parts parts);

private:
    QByteArray bytesOf(Part part, VyActionMgr* actions, VyPaneMgr* panes) const;
    bool restorePart(Part part, VyActionMgr* actions, VyPaneMgr* panes) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArray m_digest[PartCount];   // empty: not written
};

#endif
