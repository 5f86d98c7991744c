/*
 * Exposes a host VyComboEdit to scripts by plain delegation. The constructor creates the widget
 * and connects its signals to the wrapper's own; after that, members fetch the widget through
 * comboEdit() and either forward the call or return a neutral value when there is none. Text,
 * cursor, items and menu options stay in the widget. The one piece of state held here is
 * m_validatorSettings, shared by setValidator and getValidatorSettings. Since items can be checked
 * against the validator as they are added, install the validator before filling the list.
 */
#include "vjcomboedit.h"

#include "vycomboedit.h"
#include "vysettings.h"

#include <QDoubleValidator>
#include <QIntValidator>

// The parent is a script wrapper, so widgetOf turns it into the QWidget the host constructor
// needs. The widget is handed to the base class before the body runs, so comboEdit() already works
// there.
VjComboEdit::VjComboEdit(VyWidget* parent, bool showButton)
    : VyWidget(new VyComboEdit(widgetOf(parent), showButton, QString()))
{
    setObjectName(QStringLiteral("ComboEdit"));
    VyComboEdit* c = comboEdit();
    // Signal-to-signal connections: no wrapper code runs in between, and the compiler checks that
    // the argument lists fit. A changed host signal must be matched in this class.
    connect(c, &VyComboEdit::itemChanged, this, &VjComboEdit::itemChanged);
    connect(c, &VyComboEdit::textChanged, this, &VjComboEdit::textChanged);
    connect(c, &VyComboEdit::textEdited, this, &VjComboEdit::textEdited);
    connect(c, &VyComboEdit::cursorPositionChanged, this, &VjComboEdit::cursorPositionChanged);
    connect(c, &VyComboEdit::returnPressed, this, &VjComboEdit::returnPressed);
    connect(c, &VyComboEdit::editingFinished, this, &VjComboEdit::editingFinished);
    connect(c, &VyComboEdit::selectionChanged, this, &VjComboEdit::selectionChanged);
}

// Gives null when widget() is null or holds some other type, and the guards turn that into an
// early return. The cast needs VyComboEdit to keep its Q_OBJECT macro.
VyComboEdit* VjComboEdit::comboEdit() const { return qobject_cast<VyComboEdit*>(widget()); }

// Alignment crosses as a plain int in both directions and is not range-checked here, unlike the
// policies of VyComboBox.
int VjComboEdit::alignment() const { VY_GUARD_OR(comboEditWidget, comboEdit(), 0); return comboEditWidget->getAlignment(); }
void VjComboEdit::setAlignment(int alignment) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setAlignment(alignment); }
// The fallback 0 is also a real position, so a script cannot tell a missing widget from a cursor
// at the start.
int VjComboEdit::cursorPosition() const { VY_GUARD_OR(comboEditWidget, comboEdit(), 0); return comboEditWidget->getCursorPosition(); }
void VjComboEdit::setCursorPosition(int position) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setCursorPosition(position); }
QString VjComboEdit::inputMask() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->getInputMask(); }
void VjComboEdit::setInputMask(const QString& mask) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setInputMask(mask); }
int VjComboEdit::maxLength() const { VY_GUARD_OR(comboEditWidget, comboEdit(), 0); return comboEditWidget->getMaxLength(); }
void VjComboEdit::setMaxLength(int length) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setMaxLength(length); }
bool VjComboEdit::modified() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->getModified(); }
void VjComboEdit::setModified(bool on) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setModified(on); }
QString VjComboEdit::placeholderText() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->getPlaceholderText(); }
void VjComboEdit::setPlaceholderText(const QString& text) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setPlaceholderText(text); }
bool VjComboEdit::readOnly() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->getReadOnly(); }
void VjComboEdit::setReadOnly(bool on) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setReadOnly(on); }
bool VjComboEdit::isRedoAvailable() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->isRedoAvailable(); }
bool VjComboEdit::isUndoAvailable() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->isUndoAvailable(); }
// Read from the widget on each call, so a script gets the text as the host holds it, not the
// string last passed to setText.
QString VjComboEdit::text() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->getText(); }
void VjComboEdit::setText(const QString& text) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setText(text); }
// The menu options from here to usePathPopUp are not cached or combined in the wrapper; each
// setter hands its one value to the host.
QString VjComboEdit::submenuDelimiter() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->getSubmenuDelimiter(); }
void VjComboEdit::setSubmenuDelimiter(const QString& delimiter) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setSubmenuDelimiter(delimiter); }
bool VjComboEdit::menuSelectionIncludesPath() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->getMenuSelectionIncludesPath(); }
void VjComboEdit::setMenuSelectionIncludesPath(bool on) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setMenuSelectionIncludesPath(on); }
bool VjComboEdit::holdModifierAppend() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->getHoldModifierAppend(); }
void VjComboEdit::setHoldModifierAppend(bool on) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setHoldModifierAppend(on); }
QString VjComboEdit::appendDelimiter() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->getAppendDelimiter(); }
void VjComboEdit::setAppendDelimiter(const QString& delimiter) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setAppendDelimiter(delimiter); }
bool VjComboEdit::usePathPopUp() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->getUsePathPopUp(); }
void VjComboEdit::setUsePathPopUp(bool on) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setUsePathPopUp(on); }

// Serves both the acceptableInput property and the slot. Without a widget the answer is false, so
// missing input is not reported as acceptable.
bool VjComboEdit::hasAcceptableInput() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->hasAcceptableInput(); }
bool VjComboEdit::hasSelectedText() const { VY_GUARD_OR(comboEditWidget, comboEdit(), false); return comboEditWidget->hasSelectedText(); }
QString VjComboEdit::selectedText() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QString()); return comboEditWidget->selectedText(); }
void VjComboEdit::backspace() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->backspace(); }
// The shorter overloads end here: cursorBackward() arrives as (false, 1) and cursorBackward(true)
// as (true, 1). A change in this body covers all three forms, and cursorForward follows the same
// pattern.
void VjComboEdit::cursorBackward(bool mark, int steps) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->cursorBackward(mark, steps); }
void VjComboEdit::cursorForward(bool mark, int steps) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->cursorForward(mark, steps); }
void VjComboEdit::cursorWordBackward(bool mark) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->cursorWordBackward(mark); }
void VjComboEdit::cursorWordForward(bool mark) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->cursorWordForward(mark); }
void VjComboEdit::del() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->del(); }
void VjComboEdit::deselect() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->deselect(); }
// end() and home() without an argument arrive with mark false.
void VjComboEdit::end(bool mark) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->end(mark); }
void VjComboEdit::home(bool mark) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->home(mark); }
// Falls back to -1 rather than 0, because 0 is a valid start of a selection.
int VjComboEdit::selectionStart() const { VY_GUARD_OR(comboEditWidget, comboEdit(), -1); return comboEditWidget->selectionStart(); }
// Start and length are forwarded as given; the wrapper neither clamps them nor compares them with
// the text.
void VjComboEdit::setSelection(int start, int length) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->setSelection(start, length); }
// Distinct from clear(), which calls a different host method; the two are not interchangeable.
void VjComboEdit::clearText() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->clearText(); }
void VjComboEdit::copy() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->copy(); }
void VjComboEdit::cut() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->cut(); }
void VjComboEdit::paste() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->paste(); }
void VjComboEdit::redo() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->redo(); }
void VjComboEdit::selectAll() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->selectAll(); }
void VjComboEdit::undo() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->undo(); }

void VjComboEdit::setDoubleValidator(double bottom, double top, int decimals, bool scientific)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    // The guard comes first so that a validator is built only when there is a widget to receive
    // it. Building it earlier would leave it without a taker on the early return. The integer and
    // regular expression setters keep the same order.
    vyInstallValidator(comboEditWidget, vyMakeDoubleValidator(bottom, top, decimals, scientific));
}

void VjComboEdit::setIntValidator(int bottom, int top)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    vyInstallValidator(comboEditWidget, vyMakeIntValidator(bottom, top));
}

void VjComboEdit::setRegExValidator(const QString& rx, bool caseSensitive)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    // Matching is case-sensitive unless the script passes false, since the one-argument overload
    // supplies true.
    vyInstallValidator(comboEditWidget, vyMakeRegExValidator(rx, caseSensitive));
}

void VjComboEdit::setValidator(VySettings* settings)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    // Takes the keeper's route instead of calling vyInstallValidator here, because the settings
    // must be remembered for getValidatorSettings. The three plain setters do not touch
    // m_validatorSettings.
    m_validatorSettings.setValidator(this, comboEditWidget, settings);
}

VySettings* VjComboEdit::getValidatorSettings()
{
    // Callers must be ready for null, which is the result when the widget is gone.
    VY_GUARD_OR(comboEditWidget, comboEdit(), nullptr);
    return m_validatorSettings.getValidatorSettings(comboEditWidget);
}

// Validation is on unless declined: addItem("x") arrives as ("x", true), and a script passes false
// to skip the check. The list and insert forms share this default.
void VjComboEdit::addItem(const QString& item, bool validate) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->addItem(item, validate); }
void VjComboEdit::addItems(const QStringList& items, bool validate) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->addItems(items, validate); }

void VjComboEdit::insertItem(int index, const QString& item, bool validate)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    comboEditWidget->insertItem(index, item, validate);
}

void VjComboEdit::insertItems(int index, const QStringList& items, bool validate)
{
    VY_GUARD_OR(comboEditWidget, comboEdit(), );
    // The whole list goes over in one call, so the host, not a loop here, decides how the entries
    // are placed and checked.
    comboEditWidget->insertItems(index, items, validate);
}

// The -1 fallback cannot be mistaken for a hit on the first item, index 0.
int VjComboEdit::findItem(const QString& text) const { VY_GUARD_OR(comboEditWidget, comboEdit(), -1); return comboEditWidget->findItem(text); }
// Returned by value: editing the list in a script does not alter the widget, which changes only
// through the add, insert, remove and clear members.
QStringList VjComboEdit::items() const { VY_GUARD_OR(comboEditWidget, comboEdit(), QStringList()); return comboEditWidget->items(); }
// Takes the item's text, while VyComboBox::removeItem takes an index.
void VjComboEdit::removeItem(const QString& item) { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->removeItem(item); }
void VjComboEdit::clear() { VY_GUARD_OR(comboEditWidget, comboEdit(), ); comboEditWidget->clear(); }
