/*
 * Shows a line edit with an optional button that pops up a menu made from a list of strings. Most
 * text calls go straight to the inner QLineEdit through line(), and that edit's signals are passed
 * on as this widget's own. Strings enter the list by way of accepts(); showPopup() builds a fresh
 * menu from the list, and a triggered entry reaches chooseItem(), which writes the edit and emits
 * itemChanged. The list and the text are otherwise independent: changing the one leaves the other
 * as it is.
 */
#include "vycomboedit.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QValidator>

#include <memory>

class VyComboEdit::Private
{
public:
    // Guarded: children that others may delete. Once the edit is gone the
    // members work on a detached edit that is never shown, so each answers
    // as an empty edit would.
    QPointer<QLineEdit> edit;
    QPointer<QToolButton> button;
    // Never null, so callers need no test. The result changes once the real edit is deleted, so
    // callers fetch it for each use instead of storing it.
    QLineEdit* line()
    {
        if (edit)
            return edit;
        // Made on first need and then kept, so a text set after the real edit is gone can still be
        // read back.
        if (!standIn)
            standIn.reset(new QLineEdit);
        return standIn.get();
    }
    // Has no parent widget, so this pointer owns it and frees it together with d.
    std::unique_ptr<QLineEdit> standIn;
    QStringList items;
    // Cuts an item into submenu names. An empty delimiter turns the cutting off even with
    // usePathPopUp set.
    QString submenuDelimiter = QStringLiteral("/");
    QString appendDelimiter = QStringLiteral(" ");
    // Matters only with usePathPopUp on: when false, choosing "a/b/c" yields "c".
    bool menuSelectionIncludesPath = true;
    // When set, Shift or Ctrl held during the choice adds to the text instead of replacing it.
    bool holdModifierAppend = false;
    bool usePathPopUp = false;
};

VyComboEdit::VyComboEdit(QWidget* parent, bool showButton, const QString& name) : QWidget(parent), d(new Private)
{
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->edit = new QLineEdit(this);
    layout->addWidget(d->edit);
    // Focus given to the outer widget lands in the edit, so setFocus() on the whole lets the user
    // type.
    setFocusProxy(d->edit);
    if (showButton) {
        d->button = new QToolButton(this);
        d->button->setArrowType(Qt::DownArrow);
        // A click on the button must not take the focus, or the edit would lose it and emit
        // editingFinished before the popup opens.
        d->button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(d->button);
        connect(d->button, &QToolButton::clicked, this, &VyComboEdit::showPopup);
    }
    connect(d->edit, &QLineEdit::textChanged, this, &VyComboEdit::textChanged);
    connect(d->edit, &QLineEdit::textEdited, this, &VyComboEdit::textEdited);
    connect(d->edit, &QLineEdit::cursorPositionChanged, this, &VyComboEdit::cursorPositionChanged);
    connect(d->edit, &QLineEdit::returnPressed, this, &VyComboEdit::returnPressed);
    connect(d->edit, &QLineEdit::editingFinished, this, &VyComboEdit::editingFinished);
    connect(d->edit, &QLineEdit::selectionChanged, this, &VyComboEdit::selectionChanged);
}

VyComboEdit::~VyComboEdit()
{
    // The edit and the button are child widgets, which QWidget's destructor deletes after this, so
    // they outlive d.
    delete d;
}

QLineEdit* VyComboEdit::lineEdit() const { return d->edit; }
QToolButton* VyComboEdit::dropDownButton() const { return d->button; }

QString VyComboEdit::getText() const { return d->line()->text(); }
void VyComboEdit::setText(const QString& text) { d->line()->setText(text); }
int VyComboEdit::getAlignment() const { return int(d->line()->alignment()); }
void VyComboEdit::setAlignment(int alignment) { d->line()->setAlignment(Qt::Alignment(alignment)); }
int VyComboEdit::getCursorPosition() const { return d->line()->cursorPosition(); }
void VyComboEdit::setCursorPosition(int position) { d->line()->setCursorPosition(position); }
QString VyComboEdit::getInputMask() const { return d->line()->inputMask(); }
void VyComboEdit::setInputMask(const QString& mask) { d->line()->setInputMask(mask); }
int VyComboEdit::getMaxLength() const { return d->line()->maxLength(); }
void VyComboEdit::setMaxLength(int length) { d->line()->setMaxLength(length); }
bool VyComboEdit::getModified() const { return d->line()->isModified(); }
void VyComboEdit::setModified(bool modified) { d->line()->setModified(modified); }
QString VyComboEdit::getPlaceholderText() const { return d->line()->placeholderText(); }
void VyComboEdit::setPlaceholderText(const QString& text) { d->line()->setPlaceholderText(text); }
bool VyComboEdit::getReadOnly() const { return d->line()->isReadOnly(); }
void VyComboEdit::setReadOnly(bool readOnly) { d->line()->setReadOnly(readOnly); }
bool VyComboEdit::isRedoAvailable() const { return d->line()->isRedoAvailable(); }
bool VyComboEdit::isUndoAvailable() const { return d->line()->isUndoAvailable(); }
bool VyComboEdit::hasAcceptableInput() const { return d->line()->hasAcceptableInput(); }
bool VyComboEdit::hasSelectedText() const { return d->line()->hasSelectedText(); }
QString VyComboEdit::selectedText() const { return d->line()->selectedText(); }
int VyComboEdit::selectionStart() const { return d->line()->selectionStart(); }

// Limits a count to the text's length in either direction: with "abc", 1000 becomes 3 and -1000
// becomes -3. A larger count could not move or select more, so the outcome stays the same.
int VyComboEdit::boundedSteps(int steps) const
{
    const int length = d->line()->text().size();
    return qBound(-length, steps, length);
}

void VyComboEdit::backspace() { d->line()->backspace(); }
void VyComboEdit::cursorBackward(bool mark, int steps) { d->line()->cursorBackward(mark, boundedSteps(steps)); }
void VyComboEdit::cursorForward(bool mark, int steps) { d->line()->cursorForward(mark, boundedSteps(steps)); }
void VyComboEdit::cursorWordBackward(bool mark) { d->line()->cursorWordBackward(mark); }
void VyComboEdit::cursorWordForward(bool mark) { d->line()->cursorWordForward(mark); }
void VyComboEdit::del() { d->line()->del(); }
void VyComboEdit::deselect() { d->line()->deselect(); }
void VyComboEdit::end(bool mark) { d->line()->end(mark); }
void VyComboEdit::home(bool mark) { d->line()->home(mark); }
// Qt adds the length to the start without a test: a length past the text
// overflows and leaves the cursor far outside it, where a paste crashes.
void VyComboEdit::setSelection(int start, int length) { d->line()->setSelection(start, boundedSteps(length)); }
void VyComboEdit::clearText() { d->line()->clear(); }
void VyComboEdit::copy() { d->line()->copy(); }
void VyComboEdit::cut() { d->line()->cut(); }
void VyComboEdit::paste() { d->line()->paste(); }
void VyComboEdit::redo() { d->line()->redo(); }
void VyComboEdit::selectAll() { d->line()->selectAll(); }
void VyComboEdit::undo() { d->line()->undo(); }

const QValidator* VyComboEdit::getValidator() const { return d->line()->validator(); }
// Governs typing and also, through accepts(), what may enter the list when validate is set. Items
// already in the list are not checked again.
void VyComboEdit::setValidator(const QValidator* validator) { d->line()->setValidator(validator); }

// Refuses empty strings and exact duplicates (case counts), whether or not validate is set; this
// keeps each text in the list once.
bool VyComboEdit::accepts(const QString& item, bool validate) const
{
    if (item.isEmpty() || d->items.contains(item))
        return false;
    const QValidator* v = d->line()->validator();
    if (!validate || !v)
        return true;
    // validate() takes its arguments by reference and may rewrite them, so it gets a copy; the
    // list receives the item as the caller gave it.
    QString text = item;
    int pos = 0;
    // Intermediate counts as a refusal: a QIntValidator for 10 to 99 turns "5" away, though a user
    // could still type on from there.
    return v->validate(text, pos) == QValidator::Acceptable;
}

void VyComboEdit::addItem(const QString& item, bool validate) { insertItem(d->items.size(), item, validate); }
void VyComboEdit::addItems(const QStringList& items, bool validate) { insertItems(d->items.size(), items, validate); }

void VyComboEdit::insertItem(int index, const QString& item, bool validate)
{
    if (!accepts(item, validate))
        return;
    // An index outside 0 to size means the end: both -1 and 7 append to a list of 3.
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    d->items.insert(index, item);
}

void VyComboEdit::insertItems(int index, const QStringList& items, bool validate)
{
    // Resolved once, before the loop. Left at -1, the index would put the first item at the end,
    // then step to 0 and put the second at the front.
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    for (const QString& item : items) {
        const int before = d->items.size();
        insertItem(index, item, validate);
        // Steps by 1 for an accepted item and by 0 for a refused one, so the accepted ones stay in
        // order: "a", "", "b" at index 1 end up at 1 and 2.
        index += d->items.size() - before;
    }
}

int VyComboEdit::findItem(const QString& text) const { return d->items.indexOf(text); }
QStringList VyComboEdit::items() const { return d->items; }
void VyComboEdit::removeItem(const QString& item) { d->items.removeAll(item); }
// Empties the list and leaves the edit's text; clearText() does the reverse.
void VyComboEdit::clear() { d->items.clear(); }

QString VyComboEdit::getSubmenuDelimiter() const { return d->submenuDelimiter; }
void VyComboEdit::setSubmenuDelimiter(const QString& delimiter) { d->submenuDelimiter = delimiter; }
bool VyComboEdit::getMenuSelectionIncludesPath() const { return d->menuSelectionIncludesPath; }
void VyComboEdit::setMenuSelectionIncludesPath(bool on) { d->menuSelectionIncludesPath = on; }
bool VyComboEdit::getHoldModifierAppend() const { return d->holdModifierAppend; }
void VyComboEdit::setHoldModifierAppend(bool on) { d->holdModifierAppend = on; }
QString VyComboEdit::getAppendDelimiter() const { return d->appendDelimiter; }
void VyComboEdit::setAppendDelimiter(const QString& delimiter) { d->appendDelimiter = delimiter; }
bool VyComboEdit::getUsePathPopUp() const { return d->usePathPopUp; }
void VyComboEdit::setUsePathPopUp(bool on) { d->usePathPopUp = on; }

void VyComboEdit::chooseItem(const QString& item, Qt::KeyboardModifiers modifiers)
{
    QString pick = item;
    if (d->usePathPopUp && !d->submenuDelimiter.isEmpty() && !d->menuSelectionIncludesPath)
        pick = item.section(d->submenuDelimiter, -1);
    const bool append = d->holdModifierAppend && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    const QString current = d->line()->text();
    // An empty edit takes the pick alone, so the text does not begin with the delimiter. Otherwise
    // "x" and the pick "y" become "x y" with the default delimiter.
    if (append && !current.isEmpty())
        d->line()->setText(current + d->appendDelimiter + pick);
    else
        d->line()->setText(pick);
    // Comes after the text is set, so a slot that calls getText() sees the result. It carries the
    // pick, not the joined text.
    emit itemChanged(pick);
}

namespace {

// Menu texts show an item's '&' as itself, not as a shortcut mark.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// One entry per item; with path pop-ups, each path segment but the last
// opens (or reuses) a submenu of that name.
QMenu* VyComboEdit::buildMenu()
{
    auto* menu = new QMenu(this);
    const bool paths = d->usePathPopUp && !d->submenuDelimiter.isEmpty();
    for (const QString& item : d->items) {
        QMenu* into = menu;
        QStringList parts = paths ? item.split(d->submenuDelimiter) : QStringList{item};
        // Taking the leaf off leaves the submenu names: "a/b/c" gives leaf "c" and parts "a" and
        // "b". The list holds at least one string here, even without a delimiter in the item.
        const QString leaf = menuText(parts.takeLast());
        for (const QString& part : parts) {
            const QString text = menuText(part);
            QMenu* sub = nullptr;
            // Searches this level for the submenu, so "a/x" and "a/y" share one "a". Both sides of
            // the comparison have their '&' doubled.
            for (QAction* a : into->actions())
                if (a->menu() && a->text() == text)
                    sub = a->menu();
            if (!sub)
                sub = into->addMenu(text);
            into = sub;
        }
        QAction* action = into->addAction(leaf);
        // The lambda copies the whole item, because the leaf alone does not tell the path and the
        // list may change while the menu is open.
        connect(action, &QAction::triggered, this,
                [this, item] { chooseItem(item, QApplication::keyboardModifiers()); });
    }
    return menu;
}

void VyComboEdit::showPopup()
{
    if (d->items.isEmpty())
        return;
    // exec() runs its own event loop, in which this widget, and the menu as its child, may be
    // deleted. The guarded pointer is then null and the delete does nothing; no member is touched
    // after exec().
    QPointer<QMenu> menu = buildMenu();
    menu->exec(mapToGlobal(QPoint(0, height())));
    delete menu.data();
}
