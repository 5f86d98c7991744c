#ifndef VYVIEWPORTMGR_H
#define VYVIEWPORTMGR_H

#include "vycore_global.h"
#include <QList>
#include <QObject>

class VyViewTool;

// The viewport settings: the view tools, the mouse-button accelerators of
// the seven view operations, the keyboard modifiers of the wheel operations
// and the wheel inversion. These settings have no interface file.
//
// Value encodings (plain ints to callers):
// - ViewOperation: 1 Orbit, 2 Rotate, 3 Pan, 4 Dolly, 5 Bank, 6 Zoom (Dolly),
//   7 Zoom (Focal Length).
// - ViewMouseModifier: Qt keyboard modifier bits, Shift, Control, Alt and
//   Meta only.
// - ViewMouseBtnAccelerator: a ViewMouseModifier or-ed with one Qt mouse
//   button (Qt::LeftButton ... Qt::ExtraButton13, the low 16 bits). 0 is no
//   accelerator.
// Texts are Qt's key names joined with "+", then the button: "Alt+Left
// Button"; a modifier without keys reads "None".
//
// Validation: an accelerator conflicts with the viewport's own actions when
// it is the plain left button (selection), the plain right button (context
// menu) or the accelerator of any view operation; a wheel modifier conflicts
// when it is the modifier of any wheel operation. Setting a conflicting value
// is allowed: validation only answers the question.
class VYCORE_EXPORT VyViewportMgr : public QObject
{
    Q_OBJECT
public:
    typedef int ViewOperation;
    typedef int ViewMouseBtnAccelerator;
    typedef int ViewMouseModifier;

    enum {
        Orbit = 1, Rotate, Pan, Dolly, Bank, ZoomDolly, ZoomFocalLength,
        NumViewOperations = 7
    };
    // Wheel operations, numbered as the view operations they drive.
    enum { WheelZoomDolly = 1, WheelZoomFocalLength = 2, NumWheelOperations = 2 };

    explicit VyViewportMgr(QObject* parent = nullptr);
    ~VyViewportMgr() override;

    // Tools: the manager takes ownership. The first tool added is active.
    void addTool(VyViewTool* tool);
    int getNumTools() const;
    VyViewTool* getTool(int index) const;
    VyViewTool* findTool(const QString& name) const;
    VyViewTool* getActiveTool() const;
    int getActiveToolIndex() const;
    void setActiveTool(int index);

    ViewMouseBtnAccelerator getMouseBtnAccelerator(ViewOperation operation) const;
    void setMouseBtnAccelerator(ViewOperation operation, ViewMouseBtnAccelerator accelerator);
    // The accelerator of a click.
    ViewMouseBtnAccelerator getMouseBtnAccelerator(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const;
    bool validateMouseBtnAccelerator(ViewMouseBtnAccelerator accelerator) const;
    QString getMouseBtnAcceleratorString(ViewMouseBtnAccelerator accelerator) const;

    ViewMouseModifier getMouseModifier(Qt::KeyboardModifiers modifiers) const;
    QString getMouseModifierString(ViewMouseModifier modifier) const;
    ViewMouseModifier getMouseWheelModifier(int wheelOperation) const;
    void setMouseWheelModifier(int wheelOperation, ViewMouseModifier modifier);
    bool validateMouseWheelAccelerator(ViewMouseModifier modifier) const;

    bool getInvertMouseWheel() const;
    void setInvertMouseWheel(bool invert);

    // "Orbit", ... (empty outside 1..7).
    static QString viewOperationName(ViewOperation operation);
    static Qt::MouseButton acceleratorButton(ViewMouseBtnAccelerator accelerator);
    static Qt::KeyboardModifiers acceleratorModifiers(ViewMouseBtnAccelerator accelerator);

signals:
    void changed();
    void activeToolChanged(int index);

private:
    class Private;
    Private* d;
};

#endif
