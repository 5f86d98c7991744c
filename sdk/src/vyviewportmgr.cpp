/*
 * Manages the viewport tools and the mouse bindings for view operations. Tools are owned by the
 * manager and kept in a list with the index of the active one, which is -1 when there is none. A
 * mouse binding packs a button and its modifiers into one integer; the setters mask it, store it
 * and emit changed() when it differs. Checking for clashes is a separate step, so callers run the
 * validate functions before setting a binding.
 */
#include "vyviewportmgr.h"
#include "vyviewtool.h"
#include "vyforgetdeleted_p.h"

#include <QKeySequence>
#include <QStringList>

namespace {

// Qt's modifier bits lie above the low 16 bits kept for buttons, so the two share an integer
// without overlap. Alt with the left button is 0x08000001. Other modifiers, such as the keypad
// flag, are masked off.
const int kModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
const int kButtonMask = 0xFFFF;

struct ButtonName
{
    Qt::MouseButton button;
    const char* name;
};

const ButtonName kButtonNames[] = {
    {Qt::LeftButton, "Left Button"},
    {Qt::RightButton, "Right Button"},
    {Qt::MiddleButton, "Middle Button"},
    {Qt::BackButton, "Back Button"},
    {Qt::ForwardButton, "Forward Button"},
};

} // namespace

class VyViewportMgr::Private
{
public:
    QList<VyViewTool*> tools;
    int activeTool = -1;
    // Indexed by operation number minus one, in the same order as the names in viewOperationName.
    // The two lists must be changed together.
    int accelerators[NumViewOperations] = {
        int(Qt::AltModifier) | int(Qt::LeftButton),                        // Orbit
        int(Qt::ControlModifier | Qt::AltModifier) | int(Qt::LeftButton),  // Rotate
        int(Qt::AltModifier) | int(Qt::MiddleButton),                      // Pan
        int(Qt::AltModifier) | int(Qt::RightButton),                       // Dolly
        int(Qt::ShiftModifier | Qt::AltModifier) | int(Qt::LeftButton),    // Bank
        int(Qt::ControlModifier | Qt::AltModifier) | int(Qt::RightButton), // Zoom (Dolly)
        int(Qt::ShiftModifier | Qt::AltModifier) | int(Qt::RightButton),   // Zoom (Focal Length)
    };
    // The first wheel operation uses no modifier and the second uses Control.
    int wheel[NumWheelOperations] = {Qt::NoModifier, Qt::ControlModifier};
    bool invertWheel = false;
};

VyViewportMgr::VyViewportMgr(QObject* parent) : QObject(parent), d(new Private) {}

VyViewportMgr::~VyViewportMgr()
{
    // The list is copied and emptied first, so nothing can reach a half-deleted tool through the
    // manager.
    const QList<VyViewTool*> tools = d->tools;
    d->tools.clear();
    for (VyViewTool* tool : tools) {
        // Without this, deleting the tool would run the destroyed handler from addTool and emit
        // signals while the manager is being torn down.
        disconnect(tool, nullptr, this, nullptr);
        delete tool;
    }
    delete d;
}

void VyViewportMgr::addTool(VyViewTool* tool)
{
    // Adding a tool twice would connect its signals twice and delete it twice at the end.
    if (!tool || d->tools.contains(tool))
        return;
    // The manager deletes its tools itself, so a parent must not do so as well.
    tool->setParent(nullptr);
    d->tools.append(tool);
    connect(tool, &VyViewTool::modifiersChanged, this, &VyViewportMgr::changed);
        connect(tool, &QObject::destroyed, this, [this, tool] {
        bool activeChanged = false;
        // When destroyed is emitted the VyViewTool part is already gone, so the pointer may serve
        // to find the entry but not to call the tool. The active index is passed along because
        // removing an entry can affect it.
        if (!vyForgetDeleted(d->tools, tool, d->activeTool, &activeChanged))
            return;
        emit changed();
        if (activeChanged)
            emit activeToolChanged(d->activeTool);
    });
    // The first tool added becomes active, and changed() is the signal that announces it.
    if (d->activeTool < 0)
        d->activeTool = 0;
    emit changed();
}

int VyViewportMgr::getNumTools() const { return d->tools.size(); }
VyViewTool* VyViewportMgr::getTool(int index) const { return d->tools.value(index, nullptr); }

VyViewTool* VyViewportMgr::findTool(const QString& name) const
{
    for (VyViewTool* tool : d->tools) {
        // With equal names, the tool added first wins.
        if (tool->getName() == name)
            return tool;
    }
    return nullptr;
}

// An index of -1 falls outside the list, so this gives null when no tool is active.
VyViewTool* VyViewportMgr::getActiveTool() const { return getTool(d->activeTool); }
int VyViewportMgr::getActiveToolIndex() const { return d->activeTool; }

void VyViewportMgr::setActiveTool(int index)
{
    // Choosing the tool that is already active is ignored, so activeToolChanged is not sent for
    // it.
    if (index < 0 || index >= d->tools.size() || index == d->activeTool)
        return;
    d->activeTool = index;
    emit activeToolChanged(index);
}

VyViewportMgr::ViewMouseBtnAccelerator VyViewportMgr::getMouseBtnAccelerator(ViewOperation operation) const
{
    // Operations are numbered from 1, and a number out of range reads as 0, meaning no binding.
    if (operation < 1 || operation > NumViewOperations)
        return 0;
    return d->accelerators[operation - 1];
}

void VyViewportMgr::setMouseBtnAccelerator(ViewOperation operation, ViewMouseBtnAccelerator accelerator)
{
    if (operation < 1 || operation > NumViewOperations)
        return;
    // Masking before the comparison keeps stray bits from counting as a change.
    accelerator &= kModifierMask | kButtonMask;
    if (d->accelerators[operation - 1] == accelerator)
        return;
    d->accelerators[operation - 1] = accelerator;
    emit changed();
}

VyViewportMgr::ViewMouseBtnAccelerator VyViewportMgr::getMouseBtnAccelerator(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    return (int(button) & kButtonMask) | (int(modifiers) & kModifierMask);
}

bool VyViewportMgr::validateMouseBtnAccelerator(ViewMouseBtnAccelerator accelerator) const
{
    // The plain left and right buttons are kept free; they can be bound only together with a
    // modifier.
    if (accelerator == Qt::LeftButton || accelerator == Qt::RightButton)
        return false;
    // A binding in use is refused whichever operation holds it, including the one being edited.
    // With the defaults, Alt with the left button fails because Orbit has it.
    for (int a : d->accelerators) {
        if (a == accelerator)
            return false;
    }
    return true;
}

QString VyViewportMgr::getMouseBtnAcceleratorString(ViewMouseBtnAccelerator accelerator) const
{
    const int mods = accelerator & kModifierMask;
    QString text = mods ? getMouseModifierString(mods) + QLatin1Char('+') : QString();
    const int buttons = accelerator & kButtonMask;
    for (const ButtonName& b : kButtonNames) {
        // The comparison is exact, so two buttons held together match no entry and fall through to
        // the hexadecimal form.
        if (buttons == int(b.button))
            return text + QLatin1String(b.name);
    }
    if (buttons == 0)
        return mods ? getMouseModifierString(mods) : QStringLiteral("None");
    // A button value of 0x20 with no modifiers reads "Button 0x20".
    return text + QStringLiteral("Button 0x%1").arg(buttons, 0, 16);
}

VyViewportMgr::ViewMouseModifier VyViewportMgr::getMouseModifier(Qt::KeyboardModifiers modifiers) const
{
    return int(modifiers) & kModifierMask;
}

QString VyViewportMgr::getMouseModifierString(ViewMouseModifier modifier) const
{
    modifier &= kModifierMask;
    if (!modifier)
        return QStringLiteral("None");
    // QKeySequence names the modifiers in the platform's order and words.
    QString text = QKeySequence(modifier | Qt::Key_A).toString(QKeySequence::NativeText);
    text.chop(2); // "+A"
    return text;
}

VyViewportMgr::ViewMouseModifier VyViewportMgr::getMouseWheelModifier(int wheelOperation) const
{
    if (wheelOperation < 1 || wheelOperation > NumWheelOperations)
        return 0;
    return d->wheel[wheelOperation - 1];
}

void VyViewportMgr::setMouseWheelModifier(int wheelOperation, ViewMouseModifier modifier)
{
    if (wheelOperation < 1 || wheelOperation > NumWheelOperations)
        return;
    modifier &= kModifierMask;
    if (d->wheel[wheelOperation - 1] == modifier)
        return;
    d->wheel[wheelOperation - 1] = modifier;
    emit changed();
}

bool VyViewportMgr::validateMouseWheelAccelerator(ViewMouseModifier modifier) const
{
    // With the defaults, no modifier and Control are taken, while Shift is free.
    for (int w : d->wheel) {
        if (w == (modifier & kModifierMask))
            return false;
    }
    return true;
}

bool VyViewportMgr::getInvertMouseWheel() const { return d->invertWheel; }

void VyViewportMgr::setInvertMouseWheel(bool invert)
{
    if (d->invertWheel == invert)
        return;
    d->invertWheel = invert;
    emit changed();
}

QString VyViewportMgr::viewOperationName(ViewOperation operation)
{
    static const char* const names[] = {"Orbit", "Rotate", "Pan", "Dolly", "Bank", "Zoom (Dolly)", "Zoom (Focal Length)"};
    // A number outside the range gives an empty string; 1 gives "Orbit" and 7 gives "Zoom (Focal
    // Length)".
    if (operation < 1 || operation > NumViewOperations)
        return QString();
    return QLatin1String(names[operation - 1]);
}

Qt::MouseButton VyViewportMgr::acceleratorButton(ViewMouseBtnAccelerator accelerator)
{
    // Together with acceleratorModifiers this undoes the packing: 0x08000001 splits into the left
    // button and Alt.
    return Qt::MouseButton(accelerator & kButtonMask);
}

Qt::KeyboardModifiers VyViewportMgr::acceleratorModifiers(ViewMouseBtnAccelerator accelerator)
{
    return Qt::KeyboardModifiers(accelerator & kModifierMask);
}
