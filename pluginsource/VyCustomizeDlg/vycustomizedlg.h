#ifndef VYCUSTOMIZEDLG_H
#define VYCUSTOMIZEDLG_H

#include "vybasicdialog.h"
#include "vycustomitem.h"

class Q3ListViewItem;
class VyActionsFrame;

// The modal dialog that edits the host's actions, activities, menus, toolbars
// and viewport shortcuts through its five pages. The dialog edits nothing
// itself: it decides when the pages' edits reach the host and when the host
// is put back.
//
// - Opening saves a snapshot of the current interface (vycustomizesnapshot.h)
//   in a folder of its own under the host's temporary folder, before any page
//   is built; the folder goes with the dialog.
// - Apply (and OK, through the base's accept) writes the pages in a fixed
//   order: actions (only while that page holds edits), viewport shortcuts,
//   menus, toolbars, activities.
// - Cancel puts the whole snapshot back when Apply, Import or Restore
//   Defaults ran, or when the activities page is marked modified. Otherwise
//   it puts back only the custom actions, when the actions page changed them
//   in the host (their edits reach the host at once). A part it cannot put
//   back is named to the user.
// - Export and Import hand one interface file to the host
//   (vycustomizetransfer.h); a failure is told, and a failed Import changes
//   nothing. Restore Defaults loads the default layout that belongs to the
//   last layout applied.
//
// Without a host main window the dialog has no pages and does nothing but
// close.
class VyCustomizeDlg : public VyBasicDialog, public VyCustomActionGroupSource
{
    Q_OBJECT
    Q_INTERFACES(VyCustomActionGroupSource)
public:
    explicit VyCustomizeDlg(QWidget* parent);
    ~VyCustomizeDlg() override;

    // The actions page, or null without a host main window.
    VyActionsFrame* getActionsFrame() const;

    // The folder of this dialog's snapshot files; empty when it could not
    // be made (or without a host main window).
    QString snapshotFolder() const;

    // The actions page's "Custom" group row (made when missing), or null
    // without an actions page.
    Q3ListViewItem* customActionGroup() override;

public slots:
    void accept() override;
    void reject() override;

protected slots:
    void apply() override;

private slots:
    void showOptionsMenu();
    void doImport();
    void doExport();
    void doRestoreDefaults();

private:
    void endShortcutGrab();
    void buildPages();
    void takeSnapshot();
    QWidget* buildPageTabs(int spacing);
    QWidget* buildViewportBox();
    void addExtraButtons();
    void refillListPages();
    void rollBack();
    // Says, through the host, which parts of the interface the snapshot
    // could not save (unrestorable false) or put back (true).
    void reportParts(unsigned parts, bool unrestorable);
    // The kind of interface file asked for, or -1 when the user declined.
    int askFileKind(const QString& title, const QStringList& kinds);
    void transfer(int direction);

    class Private;
    Private* d;
};

#endif
