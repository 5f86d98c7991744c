#include "vjlineedit.h"

#include "vysettings.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#define VY_EDIT_OR(fallback) \
    QLineEdit* const e = lineEdit(); \
    if (!e) \
        return fallback

VyLineEdit::VyLineEdit(VyWidget* parent) : VyWidget(new QLineEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("LineEdit"));
    QLineEdit* e = lineEdit();
    connect(e, &QLineEdit::editingFinished, this, &VyLineEdit::lostFocus);
    connect(e, &QLineEdit::returnPressed, this, &VyLineEdit::lostFocus);
    connect(e, &QLineEdit::cursorPositionChanged, this, &VyLineEdit::cursorPositionChanged);
    connect(e, &QLineEdit::editingFinished, this, &VyLineEdit::editingFinished);
    connect(e, &QLineEdit::returnPressed, this, &VyLineEdit::returnPressed);
    connect(e, &QLineEdit::selectionChanged, this, &VyLineEdit::selectionChanged);
    connect(e, &QLineEdit::textChanged, this, &VyLineEdit::textChanged);
    connect(e, &QLineEdit::textEdited, this, &VyLineEdit::textEdited);
}

QLineEdit* VyLineEdit::lineEdit() const { return qobject_cast<QLineEdit*>(widget()); }

int VyLineEdit::alignment() const { VY_EDIT_OR(0); return int(e->alignment()); }
void VyLineEdit::setAlignment(int alignment) { VY_EDIT_OR(); e->setAlignment(Qt::Alignment(alignment)); }
int VyLineEdit::cursorPosition() const { VY_EDIT_OR(0); return e->cursorPosition(); }
void VyLineEdit::setCursorPosition(int position) { VY_EDIT_OR(); e->setCursorPosition(position); }
int VyLineEdit::echoMode() const { VY_EDIT_OR(Normal); return int(e->echoMode()); }

void VyLineEdit::setEchoMode(int mode)
{
    VY_EDIT_OR();
    if (mode >= Normal && mode <= PasswordEchoOnEdit)
        e->setEchoMode(QLineEdit::EchoMode(mode));
}

bool VyLineEdit::hasFrame() const { VY_EDIT_OR(false); return e->hasFrame(); }
void VyLineEdit::setFrame(bool on) { VY_EDIT_OR(); e->setFrame(on); }
QString VyLineEdit::inputMask() const { VY_EDIT_OR(QString()); return e->inputMask(); }
void VyLineEdit::setInputMask(const QString& mask) { VY_EDIT_OR(); e->setInputMask(mask); }
int VyLineEdit::maxLength() const { VY_EDIT_OR(0); return e->maxLength(); }
void VyLineEdit::setMaxLength(int length) { VY_EDIT_OR(); e->setMaxLength(length); }
bool VyLineEdit::isModified() const { VY_EDIT_OR(false); return e->isModified(); }
void VyLineEdit::setModified(bool on) { VY_EDIT_OR(); e->setModified(on); }
QString VyLineEdit::placeholderText() const { VY_EDIT_OR(QString()); return e->placeholderText(); }
void VyLineEdit::setPlaceholderText(const QString& text) { VY_EDIT_OR(); e->setPlaceholderText(text); }
bool VyLineEdit::isReadOnly() const { VY_EDIT_OR(false); return e->isReadOnly(); }
void VyLineEdit::setReadOnly(bool on) { VY_EDIT_OR(); e->setReadOnly(on); }
bool VyLineEdit::isRedoAvailable() const { VY_EDIT_OR(false); return e->isRedoAvailable(); }
bool VyLineEdit::isUndoAvailable() const { VY_EDIT_OR(false); return e->isUndoAvailable(); }
QString VyLineEdit::text() const { VY_EDIT_OR(QString()); return e->text(); }
void VyLineEdit::setText(const QString& text) { VY_EDIT_OR(); e->setText(text); }

bool VyLineEdit::hasAcceptableInput() const { VY_EDIT_OR(false); return e->hasAcceptableInput(); }
bool VyLineEdit::hasSelectedText() const { VY_EDIT_OR(false); return e->hasSelectedText(); }
QString VyLineEdit::selectedText() const { VY_EDIT_OR(QString()); return e->selectedText(); }
void VyLineEdit::backspace() { VY_EDIT_OR(); e->backspace(); }
void VyLineEdit::clearModified() { VY_EDIT_OR(); e->setModified(false); }

int VyLineEdit::boundedSteps(int steps) const
{
    const int length = lineEdit() ? lineEdit()->text().size() : 0;
    return qBound(-length, steps, length);
}

void VyLineEdit::cursorBackward(bool mark, int steps) { VY_EDIT_OR(); e->cursorBackward(mark, boundedSteps(steps)); }
void VyLineEdit::cursorForward(bool mark, int steps) { VY_EDIT_OR(); e->cursorForward(mark, boundedSteps(steps)); }

// Each word step searches the text for a boundary: once the cursor stops
// moving, further steps would only search a long text again and again.
void VyLineEdit::moveByWords(bool mark, int steps, void (QLineEdit::*move)(bool))
{
    VY_EDIT_OR();
    for (int i = boundedSteps(steps); i > 0; --i) {
        const int before = e->cursorPosition();
        (e->*move)(mark);
        if (e->cursorPosition() == before)
            break;
    }
}

void VyLineEdit::cursorWordBackward(bool mark, int steps) { moveByWords(mark, steps, &QLineEdit::cursorWordBackward); }
void VyLineEdit::cursorWordForward(bool mark, int steps) { moveByWords(mark, steps, &QLineEdit::cursorWordForward); }

void VyLineEdit::del() { VY_EDIT_OR(); e->del(); }
void VyLineEdit::deselect() { VY_EDIT_OR(); e->deselect(); }
void VyLineEdit::end(bool mark) { VY_EDIT_OR(); e->end(mark); }
void VyLineEdit::home(bool mark) { VY_EDIT_OR(); e->home(mark); }
int VyLineEdit::selectionStart() const { VY_EDIT_OR(-1); return e->selectionStart(); }
// Qt adds the length to the start without a test: a length past the text
// overflows and leaves the cursor far outside it, where a paste crashes.
void VyLineEdit::setSelection(int start, int length) { VY_EDIT_OR(); e->setSelection(start, boundedSteps(length)); }
void VyLineEdit::clear() { VY_EDIT_OR(); e->clear(); }
void VyLineEdit::copy() { VY_EDIT_OR(); e->copy(); }
void VyLineEdit::cut() { VY_EDIT_OR(); e->cut(); }
void VyLineEdit::paste() { VY_EDIT_OR(); e->paste(); }
void VyLineEdit::redo() { VY_EDIT_OR(); e->redo(); }
void VyLineEdit::selectAll() { VY_EDIT_OR(); e->selectAll(); }
void VyLineEdit::undo() { VY_EDIT_OR(); e->undo(); }

void VyLineEdit::setDoubleValidator(double bottom, double top, int decimals, bool scientific)
{
    VY_EDIT_OR();
    vyInstallValidator(e, vyMakeDoubleValidator(bottom, top, decimals, scientific));
}

void VyLineEdit::setIntValidator(int bottom, int top)
{
    VY_EDIT_OR();
    vyInstallValidator(e, vyMakeIntValidator(bottom, top));
}

void VyLineEdit::setRegExValidator(const QString& rx, bool caseSensitive)
{
    VY_EDIT_OR();
    vyInstallValidator(e, vyMakeRegExValidator(rx, caseSensitive));
}

void VyLineEdit::setValidator(VySettings* settings)
{
    VY_EDIT_OR();
    m_validatorSettings.setValidator(this, e, settings);
}

VySettings* VyLineEdit::getValidatorSettings()
{
    VY_EDIT_OR(nullptr);
    return m_validatorSettings.getValidatorSettings(e);
}
