#include "vjcomboedit.h"

#include "vycomboedit.h"
#include "vysettings.h"

#include <QDoubleValidator>
#include <QIntValidator>

#define VY_COMBO_OR(fallback) \
    VyComboEdit* const c = comboEdit(); \
    if (!c) \
        return fallback

VjComboEdit::VjComboEdit(VyWidget* parent, bool showButton)
    : VyWidget(new VyComboEdit(widgetOf(parent), showButton, QString()))
{
    setObjectName(QStringLiteral("ComboEdit"));
    VyComboEdit* c = comboEdit();
    connect(c, &VyComboEdit::itemChanged, this, &VjComboEdit::itemChanged);
    connect(c, &VyComboEdit::textChanged, this, &VjComboEdit::textChanged);
    connect(c, &VyComboEdit::textEdited, this, &VjComboEdit::textEdited);
    connect(c, &VyComboEdit::cursorPositionChanged, this, &VjComboEdit::cursorPositionChanged);
    connect(c, &VyComboEdit::returnPressed, this, &VjComboEdit::returnPressed);
    connect(c, &VyComboEdit::editingFinished, this, &VjComboEdit::editingFinished);
    connect(c, &VyComboEdit::selectionChanged, this, &VjComboEdit::selectionChanged);
}

VyComboEdit* VjComboEdit::comboEdit() const { return qobject_cast<VyComboEdit*>(widget()); }

int VjComboEdit::alignment() const { VY_COMBO_OR(0); return c->getAlignment(); }
void VjComboEdit::setAlignment(int alignment) { VY_COMBO_OR(); c->setAlignment(alignment); }
int VjComboEdit::cursorPosition() const { VY_COMBO_OR(0); return c->getCursorPosition(); }
void VjComboEdit::setCursorPosition(int position) { VY_COMBO_OR(); c->setCursorPosition(position); }
QString VjComboEdit::inputMask() const { VY_COMBO_OR(QString()); return c->getInputMask(); }
void VjComboEdit::setInputMask(const QString& mask) { VY_COMBO_OR(); c->setInputMask(mask); }
int VjComboEdit::maxLength() const { VY_COMBO_OR(0); return c->getMaxLength(); }
void VjComboEdit::setMaxLength(int length) { VY_COMBO_OR(); c->setMaxLength(length); }
bool VjComboEdit::modified() const { VY_COMBO_OR(false); return c->getModified(); }
void VjComboEdit::setModified(bool on) { VY_COMBO_OR(); c->setModified(on); }
QString VjComboEdit::placeholderText() const { VY_COMBO_OR(QString()); return c->getPlaceholderText(); }
void VjComboEdit::setPlaceholderText(const QString& text) { VY_COMBO_OR(); c->setPlaceholderText(text); }
bool VjComboEdit::readOnly() const { VY_COMBO_OR(false); return c->getReadOnly(); }
void VjComboEdit::setReadOnly(bool on) { VY_COMBO_OR(); c->setReadOnly(on); }
bool VjComboEdit::isRedoAvailable() const { VY_COMBO_OR(false); return c->isRedoAvailable(); }
bool VjComboEdit::isUndoAvailable() const { VY_COMBO_OR(false); return c->isUndoAvailable(); }
QString VjComboEdit::text() const { VY_COMBO_OR(QString()); return c->getText(); }
void VjComboEdit::setText(const QString& text) { VY_COMBO_OR(); c->setText(text); }
QString VjComboEdit::submenuDelimiter() const { VY_COMBO_OR(QString()); return c->getSubmenuDelimiter(); }
void VjComboEdit::setSubmenuDelimiter(const QString& delimiter) { VY_COMBO_OR(); c->setSubmenuDelimiter(delimiter); }
bool VjComboEdit::menuSelectionIncludesPath() const { VY_COMBO_OR(false); return c->getMenuSelectionIncludesPath(); }
void VjComboEdit::setMenuSelectionIncludesPath(bool on) { VY_COMBO_OR(); c->setMenuSelectionIncludesPath(on); }
bool VjComboEdit::holdModifierAppend() const { VY_COMBO_OR(false); return c->getHoldModifierAppend(); }
void VjComboEdit::setHoldModifierAppend(bool on) { VY_COMBO_OR(); c->setHoldModifierAppend(on); }
QString VjComboEdit::appendDelimiter() const { VY_COMBO_OR(QString()); return c->getAppendDelimiter(); }
void VjComboEdit::setAppendDelimiter(const QString& delimiter) { VY_COMBO_OR(); c->setAppendDelimiter(delimiter); }
bool VjComboEdit::usePathPopUp() const { VY_COMBO_OR(false); return c->getUsePathPopUp(); }
void VjComboEdit::setUsePathPopUp(bool on) { VY_COMBO_OR(); c->setUsePathPopUp(on); }

bool VjComboEdit::hasAcceptableInput() const { VY_COMBO_OR(false); return c->hasAcceptableInput(); }
bool VjComboEdit::hasSelectedText() const { VY_COMBO_OR(false); return c->hasSelectedText(); }
QString VjComboEdit::selectedText() const { VY_COMBO_OR(QString()); return c->selectedText(); }
void VjComboEdit::backspace() { VY_COMBO_OR(); c->backspace(); }
void VjComboEdit::cursorBackward(bool mark, int steps) { VY_COMBO_OR(); c->cursorBackward(mark, steps); }
void VjComboEdit::cursorForward(bool mark, int steps) { VY_COMBO_OR(); c->cursorForward(mark, steps); }
void VjComboEdit::cursorWordBackward(bool mark) { VY_COMBO_OR(); c->cursorWordBackward(mark); }
void VjComboEdit::cursorWordForward(bool mark) { VY_COMBO_OR(); c->cursorWordForward(mark); }
void VjComboEdit::del() { VY_COMBO_OR(); c->del(); }
void VjComboEdit::deselect() { VY_COMBO_OR(); c->deselect(); }
void VjComboEdit::end(bool mark) { VY_COMBO_OR(); c->end(mark); }
void VjComboEdit::home(bool mark) { VY_COMBO_OR(); c->home(mark); }
int VjComboEdit::selectionStart() const { VY_COMBO_OR(-1); return c->selectionStart(); }
void VjComboEdit::setSelection(int start, int length) { VY_COMBO_OR(); c->setSelection(start, length); }
void VjComboEdit::clearText() { VY_COMBO_OR(); c->clearText(); }
void VjComboEdit::copy() { VY_COMBO_OR(); c->copy(); }
void VjComboEdit::cut() { VY_COMBO_OR(); c->cut(); }
void VjComboEdit::paste() { VY_COMBO_OR(); c->paste(); }
void VjComboEdit::redo() { VY_COMBO_OR(); c->redo(); }
void VjComboEdit::selectAll() { VY_COMBO_OR(); c->selectAll(); }
void VjComboEdit::undo() { VY_COMBO_OR(); c->undo(); }

void VjComboEdit::setDoubleValidator(double bottom, double top, int decimals, bool scientific)
{
    VY_COMBO_OR();
    vyInstallValidator(c, vyMakeDoubleValidator(bottom, top, decimals, scientific));
}

void VjComboEdit::setIntValidator(int bottom, int top)
{
    VY_COMBO_OR();
    vyInstallValidator(c, vyMakeIntValidator(bottom, top));
}

void VjComboEdit::setRegExValidator(const QString& rx, bool caseSensitive)
{
    VY_COMBO_OR();
    vyInstallValidator(c, vyMakeRegExValidator(rx, caseSensitive));
}

void VjComboEdit::setValidator(VySettings* settings)
{
    VY_COMBO_OR();
    m_validatorSettings.setValidator(this, c, settings);
}

VySettings* VjComboEdit::getValidatorSettings()
{
    VY_COMBO_OR(nullptr);
    return m_validatorSettings.getValidatorSettings(c);
}

void VjComboEdit::addItem(const QString& item, bool validate) { VY_COMBO_OR(); c->addItem(item, validate); }
void VjComboEdit::addItems(const QStringList& items, bool validate) { VY_COMBO_OR(); c->addItems(items, validate); }

void VjComboEdit::insertItem(int index, const QString& item, bool validate)
{
    VY_COMBO_OR();
    c->insertItem(index, item, validate);
}

void VjComboEdit::insertItems(int index, const QStringList& items, bool validate)
{
    VY_COMBO_OR();
    c->insertItems(index, items, validate);
}

int VjComboEdit::findItem(const QString& text) const { VY_COMBO_OR(-1); return c->findItem(text); }
QStringList VjComboEdit::items() const { VY_COMBO_OR(QStringList()); return c->items(); }
void VjComboEdit::removeItem(const QString& item) { VY_COMBO_OR(); c->removeItem(item); }
void VjComboEdit::clear() { VY_COMBO_OR(); c->clear(); }
