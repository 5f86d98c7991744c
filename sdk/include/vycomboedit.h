#ifndef VYCOMBOEDIT_H
#define VYCOMBOEDIT_H

#include "vycore_global.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMenu;
class QToolButton;
class QValidator;

// A host text field with a drop-down list of items: a line edit with a
// button beside it that pops up the items as a menu. Picking an item puts it
// into the text and signals itemChanged(item). The text field's editing
// members (cursor, selection, undo, validator...) are the line edit's own.
//
// The items menu:
// - With usePathPopUp on and a non-empty submenuDelimiter, items are read as
//   paths: "Poses/Standing/Relaxed" shows as the entry "Relaxed" in the
//   submenu "Standing" of the submenu "Poses". Otherwise every item is one
//   flat entry showing the whole item.
// - Picking a path entry gives the whole item when menuSelectionIncludesPath
//   is on, else only its last segment.
// - With holdModifierAppend on, picking while Shift or Control is held
//   appends the pick to the current text, after appendDelimiter when the
//   text is not empty; otherwise the pick replaces the text.
//
// Choices of this host:
// - The constructor's bool shows the drop-down button; without it the items
//   are kept and offered only through showPopup().
// - Items are unique: adding one that is already listed does nothing. An
//   empty item is never added.
// - Adding with validate on drops items that the installed validator does
//   not accept as they stand (an intermediate item is dropped too); without
//   a validator every item passes.
// - Cursor moves are bounded by the text's length, so a huge step count is
//   one move to the end rather than a long spin.
// - The combo edit does not own its validator, as a line edit does not.
class VYCORE_EXPORT VyComboEdit : public QWidget
{
    Q_OBJECT
public:
    explicit VyComboEdit(QWidget* parent = nullptr, bool showButton = true, const QString& name = QString());
    ~VyComboEdit() override;

    // The text field, for hosts and tests that drive it directly.
    QLineEdit* lineEdit() const;
    // The drop-down button; null when the constructor hid it.
    QToolButton* dropDownButton() const;

    // Text field state.
    QString getText() const;
    void setText(const QString& text);
    int getAlignment() const;
    void setAlignment(int alignment);
    int getCursorPosition() const;
    void setCursorPosition(int position);
    QString getInputMask() const;
    void setInputMask(const QString& mask);
    int getMaxLength() const;
    void setMaxLength(int length);
    bool getModified() const;
    void setModified(bool modified);
    QString getPlaceholderText() const;
    void setPlaceholderText(const QString& text);
    bool getReadOnly() const;
    void setReadOnly(bool readOnly);
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;
    bool hasAcceptableInput() const;
    bool hasSelectedText() const;
    QString selectedText() const;
    int selectionStart() const;

    // Text field editing.
    void backspace();
    void cursorBackward(bool mark, int steps = 1);
    void cursorForward(bool mark, int steps = 1);
    void cursorWordBackward(bool mark);
    void cursorWordForward(bool mark);
    void del();
    void deselect();
    void end(bool mark);
    void home(bool mark);
    void setSelection(int start, int length);
    void clearText();
    void copy();
    void cut();
    void paste();
    void redo();
    void selectAll();
    void undo();

    // The validator of the text field (not owned; null removes it).
    const QValidator* getValidator() const;
    void setValidator(const QValidator* validator);

    // Items.
    void addItem(const QString& item, bool validate = true);
    void addItems(const QStringList& items, bool validate = true);
    // Inserts before index; an index outside the list appends.
    void insertItem(int index, const QString& item, bool validate = true);
    void insertItems(int index, const QStringList& items, bool validate = true);
    // The index of the item equal to text, or -1.
    int findItem(const QString& text) const;
    QStringList items() const;
    void removeItem(const QString& item);
    void clear();

    // How the items menu shows and picks (see the class comment).
    QString getSubmenuDelimiter() const;
    void setSubmenuDelimiter(const QString& delimiter);
    bool getMenuSelectionIncludesPath() const;
    void setMenuSelectionIncludesPath(bool on);
    bool getHoldModifierAppend() const;
    void setHoldModifierAppend(bool on);
    QString getAppendDelimiter() const;
    void setAppendDelimiter(const QString& delimiter);
    bool getUsePathPopUp() const;
    void setUsePathPopUp(bool on);

    // What picking item from the menu does: the text becomes the pick (or
    // gets it appended), then itemChanged(pick).
    void chooseItem(const QString& item, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

public slots:
    // Pops the items menu up below the text field (nothing when there are
    // no items).
    void showPopup();

signals:
    void itemChanged(const QString& item);
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPos, int newPos);
    void returnPressed();
    void editingFinished();
    void selectionChanged();

private:
    QMenu* buildMenu();
    bool accepts(const QString& item, bool validate) const;
    int boundedSteps(int steps) const;

    class Private;
    Private* d;
};

#endif
