#ifndef VYVIEWPORTSHORTCUTSFRAME_H
#define VYVIEWPORTSHORTCUTSFRAME_H

#include "vyoptionsframe.h"

#include <QWidget>

class QMouseEvent;
class QWheelEvent;
class VyViewTool;

// The customize dialog's page for the mouse shortcuts of the host's 3D
// viewports. Its first tab, "View Controls", edits the mouse-button
// accelerator of each of the seven view operations and the wheel inversion;
// every host view tool that has mouse modifiers gets a tab of its own
// (VyViewToolCustomizeWidget).
//
// The page keeps its own copy of the values: the constructor reads them from
// the host's viewport manager, edits change only the copy, and the controls
// merely show it. applyChanges writes everything (edited or not) into the
// host; nothing else does. A shortcut is captured from the mouse: double-click
// the read-only field, which then reads "Enter new shortcut", and click with
// the wanted keyboard modifiers held. The host judges conflicts; the user may
// still accept a conflicting shortcut.
//
// A captured value that equals the value the edited entry already has in the
// host is taken without asking the host about it: the host compares with its
// current values, the entry's own included, so it would report the entry as
// conflicting with itself, and keeping a value the host already holds cannot
// add a conflict.
class VyViewportShortcutsFrame : public VyOptionsFrame
{
    Q_OBJECT
public:
    VyViewportShortcutsFrame(QWidget* parent, const QString& name);
    ~VyViewportShortcutsFrame() override;

    // Writes the seven accelerators, the wheel inversion and every tool tab
    // into the host.
    void applyChanges() override;
    // Reads the seven accelerators and the wheel inversion from the host
    // again; the tool tabs keep their values.
    void resetOptions() override;

    // The capture in the shortcut field (installed on that field only).
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Shows kept accelerator `which` (an operation combo entry) and ends a
    // capture.
    void updateAccel(int which);

private:
    void capture(QMouseEvent* event);
    class Private;
    Private* d;
};

// One view tool's tab of the viewport page: the keyboard modifiers of the
// tool's button actions and of its wheel actions. Entry i of a combo, kept
// value i and the tool's i-th modifier of that type belong together. The tab
// keeps the values until applyModifiers; the tool is watched, not owned, and
// once it is gone the tab does nothing.
class VyViewToolCustomizeWidget : public QWidget
{
    Q_OBJECT
public:
    // With a null tool the tab stays empty.
    VyViewToolCustomizeWidget(QWidget* parent, VyViewTool* tool);
    ~VyViewToolCustomizeWidget() override;

    VyViewTool* getTool() const;
    // Reads the kept values from the tool again and ends a capture.
    void resetModifiers();
    // Writes the kept values into the tool's modifiers.
    void applyModifiers();

    // The button capture in the button field, the wheel capture in the
    // wheel field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void updateBtnAccel(int which);
    void updateWheelAccel(int which);

private:
    bool filterButtonField(QEvent* event);
    bool filterWheelField(QEvent* event);
    void captureButton(QMouseEvent* event);
    void captureWheel(QWheelEvent* event);
    class Private;
    Private* d;
};

#endif
