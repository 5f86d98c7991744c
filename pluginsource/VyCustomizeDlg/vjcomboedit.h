#ifndef VJCOMBOEDIT_H
#define VJCOMBOEDIT_H

#include "vjflagwidgetfactory.h"
#include "vjvalidator.h"
#include "vjwidget.h"

class VyComboEdit;
class VySettings;

// Script wrapper of the host combo edit: a text field with a drop-down list
// of items. Scripts edit the text as in a line edit, fill the items list
// (optionally checked against the validator), and choose how the items menu
// shows paths and appends picks. Validators come plain (double, integer,
// regular expression) or described by a settings record, which the wrapper
// keeps a copy of.
//
// The properties hasSelectedText and selectedText hide the slots of the
// same names from scripts' dotted access; the slots stay reachable by their
// signatures (edit["hasSelectedText()"]()).
class VjComboEdit : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString inputMask READ inputMask WRITE setInputMask)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool modified READ modified WRITE setModified)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
    Q_PROPERTY(QString submenuDelimiter READ submenuDelimiter WRITE setSubmenuDelimiter)
    Q_PROPERTY(bool menuSelectionIncludesPath READ menuSelectionIncludesPath WRITE setMenuSelectionIncludesPath)
    Q_PROPERTY(bool holdModifierAppend READ holdModifierAppend WRITE setHoldModifierAppend)
    Q_PROPERTY(QString appendDelimiter READ appendDelimiter WRITE setAppendDelimiter)
    Q_PROPERTY(bool usePathPopUp READ usePathPopUp WRITE setUsePathPopUp)

public:
    // The bool goes to the host combo edit (it shows the drop-down button).
    explicit VjComboEdit(VyWidget* parent, bool showButton = true);

    int alignment() const;
    void setAlignment(int alignment);
    int cursorPosition() const;
    void setCursorPosition(int position);
    QString inputMask() const;
    void setInputMask(const QString& mask);
    int maxLength() const;
    void setMaxLength(int length);
    bool modified() const;
    void setModified(bool on);
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    bool readOnly() const;
    void setReadOnly(bool on);
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;
    QString text() const;
    void setText(const QString& text);
    QString submenuDelimiter() const;
    void setSubmenuDelimiter(const QString& delimiter);
    bool menuSelectionIncludesPath() const;
    void setMenuSelectionIncludesPath(bool on);
    bool holdModifierAppend() const;
    void setHoldModifierAppend(bool on);
    QString appendDelimiter() const;
    void setAppendDelimiter(const QString& delimiter);
    bool usePathPopUp() const;
    void setUsePathPopUp(bool on);

public slots:
    bool hasAcceptableInput() const;
    bool hasSelectedText() const;
    QString selectedText() const;
    void backspace();
    void cursorBackward(bool mark, int steps);
    void cursorBackward(bool mark) { cursorBackward(mark, 1); }
    void cursorBackward() { cursorBackward(false, 1); }
    void cursorForward(bool mark, int steps);
    void cursorForward(bool mark) { cursorForward(mark, 1); }
    void cursorForward() { cursorForward(false, 1); }
    void cursorWordBackward(bool mark);
    void cursorWordBackward() { cursorWordBackward(false); }
    void cursorWordForward(bool mark);
    void cursorWordForward() { cursorWordForward(false); }
    void del();
    void deselect();
    void end(bool mark);
    void end() { end(false); }
    void home(bool mark);
    void home() { home(false); }
    int selectionStart() const;
    void setSelection(int start, int length);
    void clearText();
    void copy();
    void cut();
    void paste();
    void redo();
    void selectAll();
    void undo();
    void setDoubleValidator(double bottom, double top, int decimals, bool scientific);
    void setDoubleValidator(double bottom, double top, int decimals) { setDoubleValidator(bottom, top, decimals, false); }
    void setIntValidator(int bottom, int top);
    void setRegExValidator(const QString& rx, bool caseSensitive);
    void setRegExValidator(const QString& rx) { setRegExValidator(rx, true); }
    void setValidator(VySettings* settings);
    VySettings* getValidatorSettings();
    void addItem(const QString& item, bool validate);
    void addItem(const QString& item) { addItem(item, true); }
    void addItems(const QStringList& items, bool validate);
    void addItems(const QStringList& items) { addItems(items, true); }
    void insertItem(int index, const QString& item, bool validate);
    void insertItem(int index, const QString& item) { insertItem(index, item, true); }
    void insertItems(int index, const QStringList& items, bool validate);
    void insertItems(int index, const QStringList& items) { insertItems(index, items, true); }
    int findItem(const QString& text) const;
    QStringList items() const;
    void removeItem(const QString& item);
    void clear();

signals:
    void itemChanged(const QString& item);
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPos, int newPos);
    void returnPressed();
    void editingFinished();
    void selectionChanged();

private:
    VyComboEdit* comboEdit() const;

    VyValidatorSettingsKeeper m_validatorSettings;
};

// Creates from a parent wrapper and an optional bool for the host combo
// edit (true when left out).
class VjComboEditFactory : public VjFlagWidgetFactory<VjComboEdit, true>
{
public:
    using VjFlagWidgetFactory<VjComboEdit, true>::VjFlagWidgetFactory;
};

#endif
