#ifndef VJLINEEDIT_H
#define VJLINEEDIT_H

#include "vjvalidator.h"
#include "vjwidget.h"

class QLineEdit;
class VySettings;

// Script wrapper of a one-line text field. Besides the line edit's own
// signals it sends the Qt3-style lostFocus() before each editing-finished
// and return-pressed signal. Validators come plain (double, integer,
// regular expression) or described by a settings record, which the wrapper
// keeps a copy of.
//
// The properties hasSelectedText and selectedText hide the slots of the
// same names from scripts' dotted access; the slots stay reachable by their
// signatures (edit["hasSelectedText()"]()).
class VyLineEdit : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    // An int, not the enumeration: only the numbers of EchoMode are taken.
    Q_PROPERTY(int echoMode READ echoMode WRITE setEchoMode)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString inputMask READ inputMask WRITE setInputMask)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)

public:
    enum EchoMode { Normal = 0, NoEcho = 1, Password = 2, PasswordEchoOnEdit = 3 };
    Q_ENUM(EchoMode)

    explicit VyLineEdit(VyWidget* parent);

    int alignment() const;
    void setAlignment(int alignment);
    int cursorPosition() const;
    void setCursorPosition(int position);
    int echoMode() const;
    void setEchoMode(int mode);
    bool hasFrame() const;
    void setFrame(bool on);
    QString inputMask() const;
    void setInputMask(const QString& mask);
    int maxLength() const;
    void setMaxLength(int length);
    bool isModified() const;
    void setModified(bool on);
    QString placeholderText() const;
    void setPlaceholderText(const QString& text);
    bool isReadOnly() const;
    void setReadOnly(bool on);
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;
    QString text() const;
    void setText(const QString& text);

public slots:
    bool hasAcceptableInput() const;
    bool hasSelectedText() const;
    QString selectedText() const;
    void backspace();
    void clearModified();
    void cursorBackward(bool mark, int steps);
    void cursorBackward(bool mark) { cursorBackward(mark, 1); }
    void cursorBackward() { cursorBackward(false, 1); }
    void cursorForward(bool mark, int steps);
    void cursorForward(bool mark) { cursorForward(mark, 1); }
    void cursorForward() { cursorForward(false, 1); }
    void cursorWordBackward(bool mark, int steps);
    void cursorWordBackward(bool mark) { cursorWordBackward(mark, 1); }
    void cursorWordBackward() { cursorWordBackward(false, 1); }
    void cursorWordForward(bool mark, int steps);
    void cursorWordForward(bool mark) { cursorWordForward(mark, 1); }
    void cursorWordForward() { cursorWordForward(false, 1); }
    void del();
    void deselect();
    void end(bool mark);
    void end() { end(false); }
    void home(bool mark);
    void home() { home(false); }
    int selectionStart() const;
    void setSelection(int start, int length);
    void clear();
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

signals:
    void lostFocus();
    void cursorPositionChanged(int oldPos, int newPos);
    void editingFinished();
    void returnPressed();
    void selectionChanged();
    void textChanged(const QString& text);
    void textEdited(const QString& text);

private:
    QLineEdit* lineEdit() const;
    // A move of steps, bounded by the text's length: a longer move cannot
    // go further and would only spin.
    int boundedSteps(int steps) const;
    void moveByWords(bool mark, int steps, void (QLineEdit::*move)(bool));

    VyValidatorSettingsKeeper m_validatorSettings;
};

#endif
