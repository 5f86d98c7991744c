#ifndef VYTOOLBARSFRAME_H
#define VYTOOLBARSFRAME_H

#include "vyoptionsframe.h"

class QPoint;
class Q3ListView;
class Q3ListViewItem;

// The customize dialog's "Tool Bars" page: the host's toolbars as a tree, one
// top-level row per toolbar with its entries (separators, actions, custom
// actions, custom widgets and the two viewport spacers) below it.
//
// The user adds, renames and removes toolbars, adds separators, spacers and
// custom widgets, removes entries, and drags rows about (the view). Edits stay
// in the rows: the host's toolbars change only in applyChanges(), which
// removes them all and rebuilds them from the list.
//
// A custom widget is a script that the host runs to fill a widget on the
// toolbar. The user picks a script file, or a Designer .ui file: for the
// latter a loader script of the same base name is written beside it (at the
// moment of choosing) and the row names that script. The loader finds its
// .ui file from its own location when it runs, so no chosen path is pasted
// into script text. The script is only ever created new: a regular file
// already there is kept, and anything else there (a symbolic link, a folder)
// or a name that cannot get a script warns and adds no row.
class VyToolbarsFrame : public VyOptionsFrame
{
    Q_OBJECT
public:
    VyToolbarsFrame(QWidget* parent, const QString& name);
    ~VyToolbarsFrame() override;

    // Clears the list and rebuilds it from the host's toolbars; without a
    // main window or a pane manager the list stays as it is.
    void fillList();

    // The page's list (the actions page drops a deleted custom action's
    // entries from it).
    Q3ListView* getListView() const;

public slots:
    // Replaces the host's toolbars by the list; an empty list leaves the host
    // without toolbars. Does nothing without a main window or pane manager.
    void applyChanges() override;
    // Clears the list and fills it again.
    void resetOptions() override;

protected:
    // Brought to the front (its tab chosen): the custom action entries show
    // their actions' texts as they are now.
    void showEvent(QShowEvent* event) override;

private slots:
    void contextMenu(Q3ListViewItem* item, const QPoint& pnt, int col);
    void createSeparator();
    void createLeftAligningSpacer();
    void createCenteringSpacer();
    void createToolbar();
    void createCustomWidget();

private:
    class Private;
    Private* d;
};

#endif
