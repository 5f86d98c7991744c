#ifndef VYCUSTOMACTIONDLG_H
#define VYCUSTOMACTIONDLG_H

#include "vybasicdialog.h"

class VyUICustomActionItem;

// The modal dialog "Edit Custom Action": edits one custom action row of the
// actions page. It shows the row's name (read-only), menu text, show-with-icon
// flag, description and script, the script given either as a script file or
// as text; exactly one of the two script boxes is checked at any time.
//
// Nothing is written before Accept (or Apply), which writes every field into
// the row; the row passes the text and description on to the host's action
// manager at once, the rest at the actions page's Apply. Cancel writes
// nothing. The row is not owned. Without a row the fields start empty and
// the dialog writes nothing.
class VyCustomActionDlg : public VyBasicDialog
{
    Q_OBJECT
public:
    VyCustomActionDlg(QWidget* parent, VyUICustomActionItem* item);
    ~VyCustomActionDlg() override;

protected slots:
    void apply() override;

private slots:
    void fileToggled(bool onOff);
    void scriptToggled(bool onOff);
    void browse();

private:
    void buildFields(int spacing);
    void buildScriptBoxes(int spacing, int controlHeight, int browseWidth);
    void fillFromItem();

    class Private;
    Private* d;
};

#endif
