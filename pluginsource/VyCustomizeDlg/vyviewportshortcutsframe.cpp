/*
 * Captures new mouse shortcuts for the viewport's operations and for the view tools that have
 * mouse modifiers, on one tab for the operations and one per tool. A double-click in a read-only
 * field arms a capture; the next button press or wheel turn there becomes a value through the
 * viewport manager, is checked for conflicts and is kept at the combo's current entry. Kept values
 * reach the host only through applyChanges(), which also calls applyModifiers() on the tool tabs.
 * Values are matched by position alone, so combos, kept lists and host modifiers must be walked in
 * the same order.
 */
#include "vyviewportshortcutsframe.h"

#include "vyblockstack.h"
#include "vypagehelpers.h"

#include "vyapp.h"
#include "vyextendedtabwidget.h"
#include "vymousemodifier.h"
#include "vystyleinterface.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Ties a combo text to the host operation it stands for. The entry's position serves as the combo
// index and as the index into Private::accelerators, so reordering the table moves all three
// together.
struct ViewOperationEntry
{
    const char* text;
    VyViewportMgr::ViewOperation operation;
};

// The operation combo's entries, in combo order. Plain texts: the names are
// the host's own and are shown as they stand.
const ViewOperationEntry kViewOperations[] = {
    {"Orbit", VyViewportMgr::Orbit},
    {"Rotate", VyViewportMgr::Rotate},
    {"Pan", VyViewportMgr::Pan},
    {"Dolly", VyViewportMgr::Dolly},
    {"Bank", VyViewportMgr::Bank},
    {"Zoom (Dolly)", VyViewportMgr::ZoomDolly},
    {"Zoom (Focal Length)", VyViewportMgr::ZoomFocalLength},
};
// Taken from the table, so a new entry also widens the accelerator array and the loops: seven
// entries give 7, with valid indexes 0 to 6.
const int kNumViewOperations = int(sizeof(kViewOperations) / sizeof(kViewOperations[0]));

// Start of the object names given to the labels on all tabs and to the combos and fields of the
// tool tabs. The names repeat from tab to tab, so a lookup by name has to start from one tab.
const char kToolWidgetName[] = "ViewToolCustomizeWgt";

// Fixes the height only for a positive metric; with zero or less the widget keeps the height its
// layout gives it.
void setControlHeight(QWidget* widget, int height)
{
    if (height > 0)
        widget->setFixedHeight(height);
}

// Margins and gaps share one host metric, so the tabs line up with each other. The grid becomes
// the layout of owner, which must not have one yet.
QGridLayout* makeGrid(QWidget* owner)
{
    const int m = vyHostStyleMetric(VyStyleInterface::PM_LayoutSpacing);
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(m, m, m, m);
    grid->setSpacing(m);
    return grid;
}

QLabel* makeRowLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    setControlHeight(label, vyHostStyleMetric(VyStyleInterface::PM_ControlHeight));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* makeCombo(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    setControlHeight(combo, vyHostStyleMetric(VyStyleInterface::PM_ControlHeight));
    return combo;
}

// Read-only keeps typed text out, so the field changes only through setText(). The filter has to
// be the widget whose eventFilter() compares against this field, otherwise a double-click never
// arms a capture.
QLineEdit* makeShortcutField(const QString& name, QObject* filter, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->installEventFilter(filter);
    return field;
}

// Moves and releases count too: the filters swallow the whole click sequence, so the line edit
// does not start selecting text while a shortcut is being entered.
bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// A conflict warning with Continue (button 0, the default) and Cancel; only
// Continue counts as going on.
bool continueDespiteConflict(QWidget* parent, const QString& title, const QString& text,
                             const QString& continueText, const QString& cancelText)
{
    // The empty third text leaves out a third button. This overload returns the index of the
    // pressed button, 0 for Continue and 1 for Cancel.
    return QMessageBox::warning(parent, title, text, continueText, cancelText, QString(), 0, -1) == 0;
}

} // namespace

// ---------------------------------------------------------------------------
// VyViewportShortcutsFrame

class VyViewportShortcutsFrame::Private
{
public:
    // Set by a double-click in the field; cleared when a press has been handled, when another
    // operation is chosen or on a reset.
    bool capturing = false;
    QLineEdit* field = nullptr;
    QComboBox* operations = nullptr;
    QCheckBox* invert = nullptr;
    VyExtendedTabWidget* tabs = nullptr;
    // Operation n at position n - 1.
    VyViewportMgr::ViewMouseBtnAccelerator accelerators[kNumViewOperations] = {};
};

VyViewportShortcutsFrame::VyViewportShortcutsFrame(QWidget* parent, const QString& name)
    : VyOptionsFrame(tr("ViewShortcuts"), parent, name), d(new Private)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->tabs = new VyExtendedTabWidget(this, true);
    d->tabs->setObjectName(QStringLiteral("ViewShortCutsTabWgt"));
    layout->addWidget(d->tabs);

    auto* controls = new QWidget(d->tabs);
    QGridLayout* grid = makeGrid(controls);
    const QString prefix = QLatin1String(kToolWidgetName);
    grid->addWidget(makeRowLabel(tr("Mouse Button Modifiers :"), prefix + QStringLiteral("MouseBtnModifiersLbl"),
                                 controls), 0, 0);
    d->operations = makeCombo(QString(), controls);
    // Filled straight from the table, which makes the combo index usable as a table index:
    // choosing "Pan" gives 2, and kViewOperations[2] is the Pan operation.
    for (const ViewOperationEntry& entry : kViewOperations)
        d->operations->addItem(QString::fromLatin1(entry.text));
    grid->addWidget(d->operations, 0, 1);
    d->field = makeShortcutField(QString(), this, controls);
    grid->addWidget(d->field, 0, 2);
    grid->addWidget(makeRowLabel(tr("Mouse Wheel Modifiers :"), prefix + QStringLiteral("MouseWheelModifiersLbl"),
                                 controls), 1, 0);
    d->invert = new QCheckBox(tr("Invert Mouse Wheel"), controls);
    grid->addWidget(d->invert, 1, 1, 1, 2);
    // activated() is sent for a choice by the user, not for an index set by code, so
    // resetOptions() has to call updateAccel() itself.
    connect(d->operations, QOverload<int>::of(&QComboBox::activated), this, &VyViewportShortcutsFrame::updateAccel);
    d->tabs->addTab(controls, tr("View Controls"));

    // Without a viewport manager the page has just the View Controls tab. A tool without mouse
    // modifiers gets no tab, as there would be nothing to choose in its combos.
    if (VyViewportMgr* mgr = vyCustomizeViewportMgr()) {
        for (int i = 0; i < mgr->getNumTools(); ++i) {
            VyViewTool* tool = mgr->getTool(i);
            if (!tool || tool->getNumMouseModifiers() < 1)
                continue;
            d->tabs->addTab(new VyViewToolCustomizeWidget(this, tool), tool->objectName());
        }
    }
    // Comes last because it reads the combo and writes to the field and the check box, which must
    // exist by then.
    resetOptions();
}

VyViewportShortcutsFrame::~VyViewportShortcutsFrame()
{
    // Frees the state only; the widgets it points to are owned by their Qt parents.
    delete d;
}

// Drops pending edits on the View Controls tab by reading the host's values again. Without a
// manager the kept accelerators stay as they were, and the field is emptied.
void VyViewportShortcutsFrame::resetOptions()
{
    if (VyViewportMgr* mgr = vyCustomizeViewportMgr()) {
        for (int i = 0; i < kNumViewOperations; ++i)
            d->accelerators[i] = mgr->getMouseBtnAccelerator(kViewOperations[i].operation);
    }
    updateAccel(d->operations->currentIndex());
    if (VyViewportMgr* mgr = vyCustomizeViewportMgr())
        d->invert->setChecked(mgr->getInvertMouseWheel());
}

// Writes all operations, changed or not, and then lets each tool tab write its own values. The
// tool tabs work on their tools directly, so they are applied even when there is no viewport
// manager.
void VyViewportShortcutsFrame::applyChanges()
{
    if (VyViewportMgr* mgr = vyCustomizeViewportMgr()) {
        for (int i = 0; i < kNumViewOperations; ++i)
            mgr->setMouseBtnAccelerator(kViewOperations[i].operation, d->accelerators[i]);
        mgr->setInvertMouseWheel(d->invert->isChecked());
    }
    for (int i = 0; i < d->tabs->count(); ++i) {
        // The cast gives null for the View Controls tab, a plain QWidget, which is how the loop
        // passes it over.
        if (auto* toolTab = qobject_cast<VyViewToolCustomizeWidget*>(d->tabs->widget(i)))
            toolTab->applyModifiers();
    }
}

// Serves both as the combo's slot and as the refresh after a capture or reset. It shows the
// pending value, not the host's. An index outside the table, such as -1 for no current entry,
// leaves the text alone, but the capture ends in either case.
void VyViewportShortcutsFrame::updateAccel(int which)
{
    VyViewportMgr* mgr = vyCustomizeViewportMgr();
    if (which >= 0 && which < kNumViewOperations)
        d->field->setText(mgr ? mgr->getMouseBtnAcceleratorString(d->accelerators[which]) : QString());
    d->capturing = false;
}

bool VyViewportShortcutsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Events that are not mouse button events, such as painting and focus, must pass through or
    // the field would stop working as a widget.
    if (watched != d->field || !isMouseButtonEvent(event->type()))
        return false;
    // A double-click arrives as press, release, double-click, release. The first press is
    // swallowed unarmed, the double-click arms the capture and the last release is ignored, so the
    // shortcut is taken from the following press and not from the arming click.
    if (!d->capturing) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            d->field->setText(QStringLiteral("Enter new shortcut"));
            d->capturing = true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        capture(static_cast<QMouseEvent*>(event));
    }
    // Swallowed even when nothing was captured, so the line edit never handles clicks itself.
    return true;
}

// Turns the press into an accelerator for the current operation. The value is only kept in the
// page; each way out of this method ends the capture, the last one through updateAccel().
void VyViewportShortcutsFrame::capture(QMouseEvent* event)
{
    VyViewportMgr* mgr = vyCustomizeViewportMgr();
    const int which = d->operations->currentIndex();
    if (!mgr || which < 0 || which >= kNumViewOperations) {
        d->capturing = false;
        return;
    }
    // Button and keyboard modifiers are packed into one number by the manager; acceleratorButton()
    // reads the button part back, which the next test relies on.
    const int accelerator = mgr->getMouseBtnAccelerator(event->button(), event->modifiers());
    // A button the accelerator cannot hold (none, or beyond the buttons it
    // keeps) would leave the modifiers alone, which no click can match.
    if (event->button() == Qt::NoButton || VyViewportMgr::acceleratorButton(accelerator) != event->button()) {
        d->capturing = false;
        return;
    }
    // Compared with the host's value, not the pending one. If an operation was changed on the page
    // and the user then enters its present host shortcut again, it is taken back without a
    // conflict question.
    const bool ownValue = accelerator == mgr->getMouseBtnAccelerator(kViewOperations[which].operation);
    if (!ownValue && !mgr->validateMouseBtnAccelerator(accelerator)
        && !continueDespiteConflict(this, tr("Modifier Conflict"),
                                    tr("The new modifier conflicts with a viewport action do you wish to continue?"),
                                    tr("Continue"), tr("Cancel"))) {
        d->capturing = false;
        return;
    }
    d->accelerators[which] = accelerator;
    updateAccel(which);
}

// ---------------------------------------------------------------------------
// VyViewToolCustomizeWidget

namespace {

// The kept values, combo and field of one modifier type of a tool tab.
struct ModifierRow
{
    // Entry i of this combo belongs to values[i]. Both are filled by walking the tool's modifiers
    // in order and skipping nulls.
    QComboBox* combo = nullptr;
    QLineEdit* field = nullptr;
    QList<VyViewportMgr::ViewMouseModifier> values;
};

// Whatever is not a ButtonModifier counts as a wheel modifier, so each modifier falls into exactly
// one row. The pointer is not checked; callers test it first.
bool isWheelModifier(const VyMouseModifier* modifier)
{
    return modifier->getType() != VyMouseModifier::ButtonModifier;
}

// The tool's index-th modifier of one type, or null.
VyMouseModifier* modifierOfType(const VyViewTool* tool, bool wheel, int index)
{
    if (!tool || index < 0)
        return nullptr;
    for (int i = 0; i < tool->getNumMouseModifiers(); ++i) {
        VyMouseModifier* modifier = tool->getMouseModifier(i);
        // The index is lowered only for modifiers of the wanted type, because && stops earlier for
        // others. With button, wheel, button and a search for button index 1, the first lowers it
        // to 0, the wheel one is passed over and the third is returned.
        if (modifier && isWheelModifier(modifier) == wheel && index-- == 0)
            return modifier;
    }
    return nullptr;
}

void showModifier(ModifierRow& row, int which)
{
    VyViewportMgr* mgr = vyCustomizeViewportMgr();
    // QList::at() needs an index within range, so callers check which before they come here.
    row.field->setText(mgr ? mgr->getMouseModifierString(row.values.at(which)) : QString());
}

} // namespace

class VyViewToolCustomizeWidget::Private
{
public:
    // The tab does not own the tool. The guarded pointer turns null when the tool is destroyed,
    // which is why the methods test it before use.
    QPointer<VyViewTool> tool;
    ModifierRow button;
    ModifierRow wheel;
    // Both fields share one flag: a capture started in one field is taken
    // by the next counting event in either.
    bool capturing = false;

    ModifierRow& row(bool isWheel) { return isWheel ? wheel : button; }

    // Whether value may replace the kept value of the current entry of a
    // row: the host's check against the viewport's actions first, then the
    // tool's against its other actions; Continue on the first skips the
    // second. The tool's check is skipped for the value the entry already
    // holds in the tool, which the tool would find conflicting with itself.
    bool acceptValue(QWidget* parent, bool isWheel, bool viewportValid, int value,
                     const QString& viewportText, const QString& toolText) const
    {
        if (!viewportValid)
            return askContinue(parent, viewportText);
        // The combo index counts modifiers of one type only, so it is translated by
        // modifierOfType(). With no tool or no current entry the result is null and the tool's own
        // check decides.
        const VyMouseModifier* own = modifierOfType(tool, isWheel, (isWheel ? wheel : button).combo->currentIndex());
        if (own && own->getModifierKey() == value)
            return true;
        const bool toolValid = !tool || (isWheel ? tool->validateMouseWheelModifier(value)
                                                 : tool->validateMouseBtnModifier(value));
        return toolValid || askContinue(parent, toolText);
    }

    static bool askContinue(QWidget* parent, const QString& text)
    {
        // Private is no QObject and has no tr() of its own, so the button texts are translated in
        // the widget's context.
        return continueDespiteConflict(parent, VyViewToolCustomizeWidget::tr("Modifier Conflict"), text,
                                       VyViewToolCustomizeWidget::tr("Continue"),
                                       VyViewToolCustomizeWidget::tr("Cancel"));
    }

    // Keeps value at the row's current entry and shows it; with no current
    // entry nothing is kept. Ends the capture either way.
    void store(bool isWheel, int value)
    {
        ModifierRow& r = row(isWheel);
        const int which = r.combo->currentIndex();
        if (which >= 0 && which < r.values.size()) {
            r.values[which] = value;
            showModifier(r, which);
        }
        capturing = false;
    }
};

VyViewToolCustomizeWidget::VyViewToolCustomizeWidget(QWidget* parent, VyViewTool* tool)
    : QWidget(parent), d(new Private)
{
    const QString prefix = QLatin1String(kToolWidgetName);
    setObjectName(prefix);
    d->tool = tool;
    // With a null tool the tab stays empty and the combo and field pointers stay null;
    // resetModifiers() and eventFilter() test for that.
    if (!tool)
        return;

    QGridLayout* grid = makeGrid(this);
    grid->addWidget(makeRowLabel(QStringLiteral("Mouse Button Modifiers :"),
                                 prefix + QStringLiteral("MouseBtnModifiersLbl"), this), 0, 0);
    d->button.combo = makeCombo(prefix + QStringLiteral("MouseBtnCmb"), this);
    grid->addWidget(d->button.combo, 0, 1);
    d->button.field = makeShortcutField(prefix + QStringLiteral("MouseBtnLEdit"), this, this);
    grid->addWidget(d->button.field, 0, 2);
    grid->addWidget(makeRowLabel(tr("Mouse Wheel Modifiers :"), prefix + QStringLiteral("MouseWheelModifiersLbl"),
                                 this), 1, 0);
    d->wheel.combo = makeCombo(prefix + QStringLiteral("MouseWheelCmb"), this);
    grid->addWidget(d->wheel.combo, 1, 1);
    d->wheel.field = makeShortcutField(prefix + QStringLiteral("MouseWheelLEdit"), this, this);
    grid->addWidget(d->wheel.field, 1, 2);

    connect(d->button.combo, QOverload<int>::of(&QComboBox::activated), this,
            &VyViewToolCustomizeWidget::updateBtnAccel);
    connect(d->wheel.combo, QOverload<int>::of(&QComboBox::activated), this,
            &VyViewToolCustomizeWidget::updateWheelAccel);
    // Sorts the tool's modifiers into the two combos, keeping their relative order, which
    // resetModifiers() and applyModifiers() repeat.
    for (int i = 0; i < tool->getNumMouseModifiers(); ++i) {
        if (const VyMouseModifier* modifier = tool->getMouseModifier(i))
            d->row(isWheelModifier(modifier)).combo->addItem(modifier->getLabel());
    }
    // Must follow the filling: the first item added makes a combo's current index 0, and that
    // entry's value is then shown. A combo left empty stays at -1 and its field stays blank.
    resetModifiers();
}

VyViewToolCustomizeWidget::~VyViewToolCustomizeWidget()
{
    delete d;
}

VyViewTool* VyViewToolCustomizeWidget::getTool() const
{
    return d->tool;
}

// Reads the values again from the tool, dropping pending edits. The combo labels are left as the
// constructor made them.
void VyViewToolCustomizeWidget::resetModifiers()
{
    if (!d->button.combo)
        return;
    d->button.values.clear();
    d->wheel.values.clear();
    if (d->tool) {
        for (int i = 0; i < d->tool->getNumMouseModifiers(); ++i) {
            if (const VyMouseModifier* modifier = d->tool->getMouseModifier(i))
                d->row(isWheelModifier(modifier)).values.append(modifier->getModifierKey());
        }
    }
    // Cleared separately because both update calls return early when their row has no entry to
    // show.
    d->capturing = false;
    updateBtnAccel(d->button.combo->currentIndex());
    updateWheelAccel(d->wheel.combo->currentIndex());
}

void VyViewToolCustomizeWidget::applyModifiers()
{
    if (!d->tool)
        return;
    // One running position per type, indexed by the bool: next[0] for buttons, next[1] for the
    // wheel. For button, wheel, button the positions are 0, 0, 1, so the third modifier gets
    // button.values[1]. Null modifiers use up no position, just as when the values were read.
    int next[2] = {0, 0};
    for (int i = 0; i < d->tool->getNumMouseModifiers(); ++i) {
        VyMouseModifier* modifier = d->tool->getMouseModifier(i);
        if (!modifier)
            continue;
        const bool isWheel = isWheelModifier(modifier);
        const QList<int>& values = d->row(isWheel).values;
        // A modifier the tool gained after the tab read it has no kept value
        // and stays as it is.
        const int at = next[isWheel]++;
        if (at < values.size())
            modifier->setModifier(values.at(at));
    }
}

// Shows the kept value of the chosen entry and gives up a running capture, in whichever field it
// was started. An index without a kept value changes nothing.
void VyViewToolCustomizeWidget::updateBtnAccel(int which)
{
    if (which < 0 || which >= d->button.values.size())
        return;
    showModifier(d->button, which);
    d->capturing = false;
}

void VyViewToolCustomizeWidget::updateWheelAccel(int which)
{
    if (which < 0 || which >= d->wheel.values.size())
        return;
    showModifier(d->wheel, which);
    d->capturing = false;
}

bool VyViewToolCustomizeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->button.field)
        return false;
    if (watched == d->button.field)
        return filterButtonField(event);
    // Each field has its own filter because they capture different events: a press in the button
    // field, a wheel turn in the wheel field.
    if (watched == d->wheel.field)
        return filterWheelField(event);
    return false;
}

bool VyViewToolCustomizeWidget::filterButtonField(QEvent* event)
{
    if (!isMouseButtonEvent(event->type()))
        return false;
    if (!d->capturing) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            d->button.field->setText(tr("Enter new shortcut"));
            d->capturing = true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        captureButton(static_cast<QMouseEvent*>(event));
    }
    return true;
}

bool VyViewToolCustomizeWidget::filterWheelField(QEvent* event)
{
    // Presses, releases and moves go on to the line edit, unlike in the button field. Wheel events
    // are swallowed even when no capture runs, so turning the wheel over the field does not scroll
    // anything around it.
    if (event->type() != QEvent::Wheel && event->type() != QEvent::MouseButtonDblClick)
        return false;
    if (!d->capturing) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            d->wheel.field->setText(tr("Enter new shortcut"));
            d->capturing = true;
            update();
        }
    } else if (event->type() == QEvent::Wheel) {
        captureWheel(static_cast<QWheelEvent*>(event));
    }
    return true;
}

void VyViewToolCustomizeWidget::captureButton(QMouseEvent* event)
{
    VyViewportMgr* mgr = vyCustomizeViewportMgr();
    // Tested before the manager, so the warning appears even when there is none. The stored value
    // holds no button, so another button could not be told from the left one later.
    if (event->button() != Qt::LeftButton) {
        VyApp::warnUser(this, tr("Modifier Conflict"),
                        tr("Only the left mouse button is allowed for view tool actions."), tr("Continue"));
        d->capturing = false;
        return;
    }
    if (!mgr) {
        d->capturing = false;
        return;
    }
    // Two values are needed: the accelerator, left button plus modifiers, is checked against the
    // viewport's actions, while the modifiers alone are checked against the tool and kept.
    const int accelerator = mgr->getMouseBtnAccelerator(Qt::LeftButton, event->modifiers());
    const int value = mgr->getMouseModifier(event->modifiers());
    if (!d->acceptValue(this, false, mgr->validateMouseBtnAccelerator(accelerator), value,
                        tr("The new modifier conflicts with a viewport action. Do you wish to continue?"),
                        tr("The new modifier conflicts with another action of this tool. Do you wish to continue?"))) {
        d->capturing = false;
        return;
    }
    d->store(false, value);
}

void VyViewToolCustomizeWidget::captureWheel(QWheelEvent* event)
{
    VyViewportMgr* mgr = vyCustomizeViewportMgr();
    if (!mgr) {
        d->capturing = false;
        return;
    }
    // With no button involved, one value serves for the viewport check, the tool check and the
    // store. Only the keys held count; the direction and distance of the turn are not read.
    const int value = mgr->getMouseModifier(event->modifiers());
    if (!d->acceptValue(this, true, mgr->validateMouseWheelAccelerator(value), value,
                        tr("The new modifier conflicts with a viewport action do you wish to continue?"),
                        tr("The new modifier conflicts with another action of this tool do you wish to continue?"))) {
        d->capturing = false;
        return;
    }
    d->store(true, value);
}
