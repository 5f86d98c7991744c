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
// - Opening saves five snapshot files of the current interface in the host's
//   temporary folder, before any page is built.
// - Apply (and OK, through the base's accept) writes the pages in a fixed
//   order: actions (only while that page holds edits), viewport shortcuts,
//   menus, toolbars, activities.
// - Cancel reloads the snapshots when Apply, Import or Restore Defaults ran,
//   or when the activities page is marked modified; otherwise it only closes.
// - Export and Import hand one interface file to the host; Restore Defaults
//   loads the default layout that belongs to the last layout applied.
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
    void refillListPages();
    // Says once, through the host, which snapshots could not be written.
    void reportUnsavedSnapshots(const QString& folder, const QStringList& parts);
    // The kind of interface file asked for (0 layout, 1 actions, 2 menus,
    // 3 toolbars), or -1 when the user declined.
    int askFileKind(const QString& title, const QStringList& kinds);
    QString defaultLayoutToRestore(const QString& layoutName) const;

    class Private;
    Private* d;
};

#endif
