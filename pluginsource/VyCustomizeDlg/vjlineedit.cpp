/*
 * Lets scripts drive a QLineEdit through properties and slots, and relays the widget's signals
 * under the wrapper's own names. Nearly every method follows one pattern: fetch the line edit,
 * return a neutral value if there is none, otherwise forward the call. The exceptions add limits:
 * step counts and selection lengths are bounded by the text's length, and echo modes are checked
 * against the known range. Validators are either built from plain arguments and installed at once,
 * or passed as a settings record to the keeper member, which also answers when the record is asked
 * for again.
 */
#include "vjlineedit.h"

#include "vysettings.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

VyLineEdit::VyLineEdit(VyWidget* parent) : VyWidget(new QLineEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("LineEdit"));
    QLineEdit* e = lineEdit();
    // Qt calls the receivers of a signal in the order they were connected. Both lostFocus()
    // connections must therefore stay above the editingFinished and returnPressed relays, or
    // scripts would get lostFocus() after the signal it has to precede. Pressing Enter on
    // acceptable input makes Qt send both signals, so lostFocus() then arrives twice.
    connect(e, &QLineEdit::editingFinished, this, &VyLineEdit::lostFocus);
    connect(e, &QLineEdit::returnPressed, this, &VyLineEdit::lostFocus);
    connect(e, &QLineEdit::cursorPositionChanged, this, &VyLineEdit::cursorPositionChanged);
    connect(e, &QLineEdit::editingFinished, this, &VyLineEdit::editingFinished);
    connect(e, &QLineEdit::returnPressed, this, &VyLineEdit::returnPressed);
    connect(e, &QLineEdit::selectionChanged, this, &VyLineEdit::selectionChanged);
    connect(e, &QLineEdit::textChanged, this, &VyLineEdit::textChanged);
    connect(e, &QLineEdit::textEdited, this, &VyLineEdit::textEdited);
}

// Looks the widget up on each call instead of keeping a pointer, and gives null when the base
// holds no QLineEdit. Callers have to test the result.
QLineEdit* VyLineEdit::lineEdit() const { return qobject_cast<QLineEdit*>(widget()); }

// The number is a combination of Qt::Alignment flags, so a horizontal and a vertical flag may be
// joined in it; the setter casts it back without filtering.
int VyLineEdit::alignment() const { VY_GUARD_OR(lineEditWidget, lineEdit(), 0); return int(lineEditWidget->alignment()); }
void VyLineEdit::setAlignment(int alignment) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setAlignment(Qt::Alignment(alignment)); }
int VyLineEdit::cursorPosition() const { VY_GUARD_OR(lineEditWidget, lineEdit(), 0); return lineEditWidget->cursorPosition(); }
void VyLineEdit::setCursorPosition(int position) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setCursorPosition(position); }
int VyLineEdit::echoMode() const { VY_GUARD_OR(lineEditWidget, lineEdit(), Normal); return int(lineEditWidget->echoMode()); }

void VyLineEdit::setEchoMode(int mode)
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    // The cast is valid only because the wrapper's EchoMode numbers equal those of QLineEdit.
    // Numbers outside 0 to 3 are dropped and the present mode stays.
    if (mode >= Normal && mode <= PasswordEchoOnEdit)
        lineEditWidget->setEchoMode(QLineEdit::EchoMode(mode));
}

bool VyLineEdit::hasFrame() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->hasFrame(); }
void VyLineEdit::setFrame(bool on) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setFrame(on); }
QString VyLineEdit::inputMask() const { VY_GUARD_OR(lineEditWidget, lineEdit(), QString()); return lineEditWidget->inputMask(); }
void VyLineEdit::setInputMask(const QString& mask) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setInputMask(mask); }
int VyLineEdit::maxLength() const { VY_GUARD_OR(lineEditWidget, lineEdit(), 0); return lineEditWidget->maxLength(); }
void VyLineEdit::setMaxLength(int length) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setMaxLength(length); }
bool VyLineEdit::isModified() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->isModified(); }
void VyLineEdit::setModified(bool on) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setModified(on); }
QString VyLineEdit::placeholderText() const { VY_GUARD_OR(lineEditWidget, lineEdit(), QString()); return lineEditWidget->placeholderText(); }
void VyLineEdit::setPlaceholderText(const QString& text) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setPlaceholderText(text); }
bool VyLineEdit::isReadOnly() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->isReadOnly(); }
void VyLineEdit::setReadOnly(bool on) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setReadOnly(on); }
bool VyLineEdit::isRedoAvailable() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->isRedoAvailable(); }
bool VyLineEdit::isUndoAvailable() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->isUndoAvailable(); }
QString VyLineEdit::text() const { VY_GUARD_OR(lineEditWidget, lineEdit(), QString()); return lineEditWidget->text(); }
// Goes through QLineEdit::setText(), which emits textChanged but not textEdited, so a script that
// reacts to textEdited is not called for its own changes. It also clears the undo history and the
// modified flag.
void VyLineEdit::setText(const QString& text) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setText(text); }

bool VyLineEdit::hasAcceptableInput() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->hasAcceptableInput(); }
bool VyLineEdit::hasSelectedText() const { VY_GUARD_OR(lineEditWidget, lineEdit(), false); return lineEditWidget->hasSelectedText(); }
QString VyLineEdit::selectedText() const { VY_GUARD_OR(lineEditWidget, lineEdit(), QString()); return lineEditWidget->selectedText(); }
void VyLineEdit::backspace() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->backspace(); }
// Has the same effect as setModified(false); the text and the undo history are not touched.
void VyLineEdit::clearModified() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setModified(false); }

// Clamps to the range from -length to length and so keeps the sign. With the text "hello", 100
// becomes 5, -100 becomes -5 and 3 stays 3; an empty text or a missing line edit gives 0.
int VyLineEdit::boundedSteps(int steps) const
{
    const int length = lineEdit() ? lineEdit()->text().size() : 0;
    return qBound(-length, steps, length);
}

// Since the bound keeps the sign, a negative count still reverses the direction:
// cursorBackward(false, -2) moves two characters forward.
void VyLineEdit::cursorBackward(bool mark, int steps) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->cursorBackward(mark, boundedSteps(steps)); }
void VyLineEdit::cursorForward(bool mark, int steps) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->cursorForward(mark, boundedSteps(steps)); }

// Each word step searches the text for a boundary: once the cursor stops
// moving, further steps would only search a long text again and again.
void VyLineEdit::moveByWords(bool mark, int steps, void (QLineEdit::*move)(bool))
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    // A word step covers at least one character unless the cursor is stuck, so the text's length
    // is enough as an upper limit. Zero and negative counts never enter the loop, so unlike the
    // character moves they do not reverse the direction.
    for (int i = boundedSteps(steps); i > 0; --i) {
        const int before = lineEditWidget->cursorPosition();
        (lineEditWidget->*move)(mark);
        // Ends the loop at either end of the text. With "one two", the cursor at 0 and 1000
        // forward steps asked for, the count is cut to 7; two moves reach the end, the third
        // changes nothing and stops it.
        if (lineEditWidget->cursorPosition() == before)
            break;
    }
}

// Direction is chosen solely by the member function passed on, so both word moves share the same
// bound and the same early stop.
void VyLineEdit::cursorWordBackward(bool mark, int steps) { moveByWords(mark, steps, &QLineEdit::cursorWordBackward); }
void VyLineEdit::cursorWordForward(bool mark, int steps) { moveByWords(mark, steps, &QLineEdit::cursorWordForward); }

void VyLineEdit::del() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->del(); }
void VyLineEdit::deselect() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->deselect(); }
void VyLineEdit::end(bool mark) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->end(mark); }
void VyLineEdit::home(bool mark) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->home(mark); }
// The fallback of -1 is also what QLineEdit answers when nothing is selected, so scripts need to
// test for one value only.
int VyLineEdit::selectionStart() const { VY_GUARD_OR(lineEditWidget, lineEdit(), -1); return lineEditWidget->selectionStart(); }
// Qt adds the length to the start without a test: a length past the text
// overflows and leaves the cursor far outside it, where a paste crashes.
void VyLineEdit::setSelection(int start, int length) { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->setSelection(start, boundedSteps(length)); }
void VyLineEdit::clear() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->clear(); }
// QLineEdit copies only in Normal echo mode; after setEchoMode() has hidden the text, this call
// leaves the clipboard as it was.
void VyLineEdit::copy() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->copy(); }
void VyLineEdit::cut() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->cut(); }
void VyLineEdit::paste() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->paste(); }
void VyLineEdit::redo() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->redo(); }
void VyLineEdit::selectAll() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->selectAll(); }
void VyLineEdit::undo() { VY_GUARD_OR(lineEditWidget, lineEdit(), ); lineEditWidget->undo(); }

void VyLineEdit::setDoubleValidator(double bottom, double top, int decimals, bool scientific)
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    // The guard comes first, so no validator is created when there is no line edit to install it
    // on. The integer and regular expression variants keep the same order.
    vyInstallValidator(lineEditWidget, vyMakeDoubleValidator(bottom, top, decimals, scientific));
}

void VyLineEdit::setIntValidator(int bottom, int top)
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    vyInstallValidator(lineEditWidget, vyMakeIntValidator(bottom, top));
}

void VyLineEdit::setRegExValidator(const QString& rx, bool caseSensitive)
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    vyInstallValidator(lineEditWidget, vyMakeRegExValidator(rx, caseSensitive));
}

void VyLineEdit::setValidator(VySettings* settings)
{
    VY_GUARD_OR(lineEditWidget, lineEdit(), );
    // The keeper gets the wrapper as well as the line edit, and it is the same member that
    // getValidatorSettings() asks. Installing a record past the keeper would leave the two out of
    // step.
    m_validatorSettings.setValidator(this, lineEditWidget, settings);
}

VySettings* VyLineEdit::getValidatorSettings()
{
    // A script gets null here when the line edit is gone; otherwise the answer is whatever the
    // keeper returns for this widget.
    VY_GUARD_OR(lineEditWidget, lineEdit(), nullptr);
    return m_validatorSettings.getValidatorSettings(lineEditWidget);
}
