#include "vycomboedit.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QValidator>

class VyComboEdit::Private
{
public:
    QLineEdit* edit = nullptr;
    QToolButton* button = nullptr;
    QStringList items;
    QString submenuDelimiter = QStringLiteral("/");
    QString appendDelimiter = QStringLiteral(" ");
    bool menuSelectionIncludesPath = true;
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
    setFocusProxy(d->edit);
    if (showButton) {
        d->button = new QToolButton(this);
        d->button->setArrowType(Qt::DownArrow);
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
    delete d;
}

QLineEdit* VyComboEdit::lineEdit() const { return d->edit; }
QToolButton* VyComboEdit::dropDownButton() const { return d->button; }

QString VyComboEdit::getText() const { return d->edit->text(); }
void VyComboEdit::setText(const QString& text) { d->edit->setText(text); }
int VyComboEdit::getAlignment() const { return int(d->edit->alignment()); }
void VyComboEdit::setAlignment(int alignment) { d->edit->setAlignment(Qt::Alignment(alignment)); }
int VyComboEdit::getCursorPosition() const { return d->edit->cursorPosition(); }
void VyComboEdit::setCursorPosition(int position) { d->edit->setCursorPosition(position); }
QString VyComboEdit::getInputMask() const { return d->edit->inputMask(); }
void VyComboEdit::setInputMask(const QString& mask) { d->edit->setInputMask(mask); }
int VyComboEdit::getMaxLength() const { return d->edit->maxLength(); }
void VyComboEdit::setMaxLength(int length) { d->edit->setMaxLength(length); }
bool VyComboEdit::getModified() const { return d->edit->isModified(); }
void VyComboEdit::setModified(bool modified) { d->edit->setModified(modified); }
QString VyComboEdit::getPlaceholderText() const { return d->edit->placeholderText(); }
void VyComboEdit::setPlaceholderText(const QString& text) { d->edit->setPlaceholderText(text); }
bool VyComboEdit::getReadOnly() const { return d->edit->isReadOnly(); }
void VyComboEdit::setReadOnly(bool readOnly) { d->edit->setReadOnly(readOnly); }
bool VyComboEdit::isRedoAvailable() const { return d->edit->isRedoAvailable(); }
bool VyComboEdit::isUndoAvailable() const { return d->edit->isUndoAvailable(); }
bool VyComboEdit::hasAcceptableInput() const { return d->edit->hasAcceptableInput(); }
bool VyComboEdit::hasSelectedText() const { return d->edit->hasSelectedText(); }
QString VyComboEdit::selectedText() const { return d->edit->selectedText(); }
int VyComboEdit::selectionStart() const { return d->edit->selectionStart(); }

int VyComboEdit::boundedSteps(int steps) const
{
    const int length = d->edit->text().size();
    return qBound(-length, steps, length);
}

void VyComboEdit::backspace() { d->edit->backspace(); }
void VyComboEdit::cursorBackward(bool mark, int steps) { d->edit->cursorBackward(mark, boundedSteps(steps)); }
void VyComboEdit::cursorForward(bool mark, int steps) { d->edit->cursorForward(mark, boundedSteps(steps)); }
void VyComboEdit::cursorWordBackward(bool mark) { d->edit->cursorWordBackward(mark); }
void VyComboEdit::cursorWordForward(bool mark) { d->edit->cursorWordForward(mark); }
void VyComboEdit::del() { d->edit->del(); }
void VyComboEdit::deselect() { d->edit->deselect(); }
void VyComboEdit::end(bool mark) { d->edit->end(mark); }
void VyComboEdit::home(bool mark) { d->edit->home(mark); }
// Qt adds the length to the start without a test: a length past the text
// overflows and leaves the cursor far outside it, where a paste crashes.
void VyComboEdit::setSelection(int start, int length) { d->edit->setSelection(start, boundedSteps(length)); }
void VyComboEdit::clearText() { d->edit->clear(); }
void VyComboEdit::copy() { d->edit->copy(); }
void VyComboEdit::cut() { d->edit->cut(); }
void VyComboEdit::paste() { d->edit->paste(); }
void VyComboEdit::redo() { d->edit->redo(); }
void VyComboEdit::selectAll() { d->edit->selectAll(); }
void VyComboEdit::undo() { d->edit->undo(); }

const QValidator* VyComboEdit::getValidator() const { return d->edit->validator(); }
void VyComboEdit::setValidator(const QValidator* validator) { d->edit->setValidator(validator); }

bool VyComboEdit::accepts(const QString& item, bool validate) const
{
    if (item.isEmpty() || d->items.contains(item))
        return false;
    const QValidator* v = d->edit->validator();
    if (!validate || !v)
        return true;
    QString text = item;
    int pos = 0;
    return v->validate(text, pos) == QValidator::Acceptable;
}

void VyComboEdit::addItem(const QString& item, bool validate) { insertItem(d->items.size(), item, validate); }
void VyComboEdit::addItems(const QStringList& items, bool validate) { insertItems(d->items.size(), items, validate); }

void VyComboEdit::insertItem(int index, const QString& item, bool validate)
{
    if (!accepts(item, validate))
        return;
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    d->items.insert(index, item);
}

void VyComboEdit::insertItems(int index, const QStringList& items, bool validate)
{
    if (index < 0 || index > d->items.size())
        index = d->items.size();
    for (const QString& item : items) {
        const int before = d->items.size();
        insertItem(index, item, validate);
        index += d->items.size() - before;
    }
}

int VyComboEdit::findItem(const QString& text) const { return d->items.indexOf(text); }
QStringList VyComboEdit::items() const { return d->items; }
void VyComboEdit::removeItem(const QString& item) { d->items.removeAll(item); }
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
    const QString current = d->edit->text();
    if (append && !current.isEmpty())
        d->edit->setText(current + d->appendDelimiter + pick);
    else
        d->edit->setText(pick);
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
        const QString leaf = menuText(parts.takeLast());
        for (const QString& part : parts) {
            const QString text = menuText(part);
            QMenu* sub = nullptr;
            for (QAction* a : into->actions())
                if (a->menu() && a->text() == text)
                    sub = a->menu();
            if (!sub)
                sub = into->addMenu(text);
            into = sub;
        }
        QAction* action = into->addAction(leaf);
        connect(action, &QAction::triggered, this,
                [this, item] { chooseItem(item, QApplication::keyboardModifiers()); });
    }
    return menu;
}

void VyComboEdit::showPopup()
{
    if (d->items.isEmpty())
        return;
    QPointer<QMenu> menu = buildMenu();
    menu->exec(mapToGlobal(QPoint(0, height())));
    delete menu.data();
}
