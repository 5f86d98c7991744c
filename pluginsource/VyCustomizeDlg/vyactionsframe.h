#ifndef VYACTIONSFRAME_H
#define VYACTIONSFRAME_H

#include "vyoptionsframe.h"

#include <QKeySequence>

#include <memory>

class Q3ListView;
class Q3ListViewItem;
class QPoint;
class VyActionsUIView;
class VyUICustomActionItem;

// The actions page of the customize dialog: every host action grouped under
// its group's row, and the custom actions under "Custom". Shortcut, icon and
// show-text-with-icon edits stay in the rows until applyChanges(); creating,
// editing and deleting a custom action reach the host's action manager at
// once. The page sets its modified flag whenever it holds edits and never
// clears it; the dialog applies the page only while the flag is set.
class VyActionsFrame : public VyOptionsFrame
{
    Q_OBJECT
public:
    VyActionsFrame(QWidget* parent, const QString& name);
    ~VyActionsFrame() override;

    // Clears the list and rebuilds it from the host. Without a main window or
    // an action manager the list stays as it is.
    void fillList();

    // "Group > Action" of the first action row holding sequence, empty when
    // none does or the sequence is empty.
    QString findShortcutOwner(const QKeySequence& sequence);
    // Clears sequence from every action row of the list (not the host).
    void releaseShortcut(const QKeySequence& sequence);
    // Gives item the sequence, asking first when another row holds it; false
    // when nothing changed.
    bool assignShortcut(Q3ListViewItem* item, const QKeySequence& sequence);

    VyActionsUIView* listView() const;

    // Ends a running "Change Keyboard Shortcut" grab; its keys are dropped
    // and the row shows its own shortcut again. The dialog calls it before
    // it closes, so no grab outlives it.
    void endShortcutGrab();

public slots:
    void applyChanges() override;
    void resetOptions() override;
    // The top-level group row named groupName (exact text), made when missing.
    Q3ListViewItem* getGroup(QString groupName);

signals:
    // A custom action is about to be created, edited or deleted here. Those
    // edits reach the host at once, so the dialog must put them back on
    // Cancel even when nothing was applied.
    void customActionsEdited();

private slots:
    void createCustom();
    void contextMenu(Q3ListViewItem* item, const QPoint& pnt, int col);
    void edit(Q3ListViewItem* item);
    void removeCustomItem(Q3ListViewItem* item);
    void removeCustomItem(Q3ListView* list, Q3ListViewItem* item);
    void changeShortcut(Q3ListViewItem* item);
    void changeIcon(Q3ListViewItem* item);

private:
    int runEditor(QWidget* parent, VyUICustomActionItem* row);
    struct Private;
    const std::unique_ptr<Private> d;
};

#endif
