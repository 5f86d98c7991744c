#ifndef VYACTIVITIESFRAME_H
#define VYACTIVITIESFRAME_H

#include "vyoptionsframe.h"

class Q3ListViewItem;
class QCheckBox;
class QPoint;
class VyActivitiesUIView;

// The customize dialog's page "Activities": the host's activity layouts, one
// row each with a row per host toolbar below it that says whether the
// activity shows that toolbar, and the "Enable Activity Bar" check box.
//
// Edits stay in the rows until applyChanges(), which replaces the pane
// manager's layouts by the rows (in list order) and switches the activity
// bar as the check box says. A new activity's layout exists from the moment
// its row is made, but reaches the pane manager only on Apply. The page
// never sets the modified flag.
class VyActivitiesFrame : public VyOptionsFrame
{
    Q_OBJECT
public:
    VyActivitiesFrame(QWidget* parent, const QString& name);
    ~VyActivitiesFrame() override;

    // Clears the list and builds it again from the pane manager; sets the
    // check box from the host. Without a main window or pane manager the
    // list and the check box stay as they are.
    void fillList();

    // The view and the check box, for the dialog's layout and for tests.
    VyActivitiesUIView* view() const;
    QCheckBox* activityBarCheckBox() const;

public slots:
    // Replaces the host's activity layouts by the list and sets the
    // activity bar. Without a main window or pane manager: nothing.
    void applyChanges() override;
    // Fills the list again.
    void resetOptions() override;

private slots:
    void contextMenu(Q3ListViewItem* item, const QPoint& pnt, int col);
    void createActivity();

private:
    class Private;
    Private* d;
};

#endif
