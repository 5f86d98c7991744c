/*
 * Wraps a QComboBox for scripts: the constructor creates the box and wires its signals, and the
 * other members forward to it after fetching it through comboBox(). Items and the current index
 * live in the Qt widget, with no copy here, so a read reflects what Qt holds at that moment.
 * Changes made by a script and by the user therefore reach scripts along the same signal path.
 */
#include "vjcombobox.h"

#include <QComboBox>
#include <QIcon>

// The base class receives the new box before the body runs, which is why comboBox() can be used
// here without a guard.
VyComboBox::VyComboBox(VyWidget* parent) : VyWidget(new QComboBox(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ComboBox"));
    QComboBox* c = comboBox();
    // The combo box's text signals of the same names are deprecated; the
    // text forms come from their replacements, or from the index in the
    // order Qt sends them (the index form first).
    connect(c, QOverload<int>::of(&QComboBox::activated), this, QOverload<int>::of(&VyComboBox::activated));
    connect(c, &QComboBox::textActivated, this, QOverload<const QString&>::of(&VyComboBox::activated));
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&VyComboBox::currentIndexChanged));
    // An index of -1, as after the last item is removed, has no item, so the text form then
    // carries an empty string.
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int index) { emit currentIndexChanged(c->itemText(index)); });
    connect(c, QOverload<int>::of(&QComboBox::highlighted), this, QOverload<int>::of(&VyComboBox::highlighted));
    connect(c, &QComboBox::textHighlighted, this, QOverload<const QString&>::of(&VyComboBox::highlighted));
    // Connected last of the three index handlers, so a script sees currentIndexChanged(int),
    // currentIndexChanged(text), then textChanged. Renaming the current item or typing in an
    // editable box does not pass through here, because the index stays the same.
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int index) { emit textChanged(c->itemText(index)); });
}

// A null result sends the guarded members to their fallbacks.
QComboBox* VyComboBox::comboBox() const { return qobject_cast<QComboBox*>(widget()); }

int VyComboBox::count() const { VY_GUARD_OR(comboBoxWidget, comboBox(), 0); return comboBoxWidget->count(); }
// The fallback -1 is also Qt's answer when no item is current, so scripts need only one test.
int VyComboBox::currentItem() const { VY_GUARD_OR(comboBoxWidget, comboBox(), -1); return comboBoxWidget->currentIndex(); }
void VyComboBox::setCurrentItem(int index) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->setCurrentIndex(index); }
QString VyComboBox::currentText() const { VY_GUARD_OR(comboBoxWidget, comboBox(), QString()); return comboBoxWidget->currentText(); }

void VyComboBox::setCurrentText(const QString& text)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // The first exact, case-sensitive match wins. With "red" and "blue" and index 1 current, "red"
    // selects index 0, while "green" in a plain box renames "blue" and leaves the index at 1. A
    // plain box with no current item is left unchanged.
    const int index = comboBoxWidget->findText(text);
    if (index != -1)
        comboBoxWidget->setCurrentIndex(index);
    else if (comboBoxWidget->isEditable())
        comboBoxWidget->setEditText(text);
    else if (comboBoxWidget->currentIndex() != -1)
        comboBoxWidget->setItemText(comboBoxWidget->currentIndex(), text);
}

int VyComboBox::maxVisibleItems() const { VY_GUARD_OR(comboBoxWidget, comboBox(), 0); return comboBoxWidget->maxVisibleItems(); }

// Qt warns about a negative count and keeps its value.
void VyComboBox::setMaxVisibleItems(int count)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    if (count >= 0)
        comboBoxWidget->setMaxVisibleItems(count);
}

int VyComboBox::minimumContentsLength() const { VY_GUARD_OR(comboBoxWidget, comboBox(), 0); return comboBoxWidget->minimumContentsLength(); }
void VyComboBox::setMinimumContentsLength(int characters) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->setMinimumContentsLength(characters); }
int VyComboBox::insertPolicy() const { VY_GUARD_OR(comboBoxWidget, comboBox(), NoInsert); return int(comboBoxWidget->insertPolicy()); }

void VyComboBox::setInsertPolicy(int policy)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // The cast relies on this enumeration having the same numbers as QComboBox's. 6 is stored; 7
    // or -1 leaves the policy as it was.
    if (policy >= NoInsert && policy <= InsertAlphabetically)
        comboBoxWidget->setInsertPolicy(QComboBox::InsertPolicy(policy));
}

int VyComboBox::sizeAdjustPolicy() const { VY_GUARD_OR(comboBoxWidget, comboBox(), AdjustToContents); return int(comboBoxWidget->sizeAdjustPolicy()); }

void VyComboBox::setSizeAdjustPolicy(int policy)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // Same rule with the range 0 to 3; keep both enumerations in step with Qt's when adding a
    // value.
    if (policy >= AdjustToContents && policy <= AdjustToMinimumContentsLengthWithIcon)
        comboBoxWidget->setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy(policy));
}

void VyComboBox::addItem(const QString& text, const QString& userData)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // Inserting at count() appends. In an empty box the first item also becomes current, so the
    // index and text signals fire.
    comboBoxWidget->insertItem(comboBoxWidget->count(), QIcon(), text, QVariant(userData));
}

void VyComboBox::addItems(const QStringList& texts) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->insertItems(comboBoxWidget->count(), texts); }

int VyComboBox::findData(const QString& data) const
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), -1);
    // Compares the user data, not the visible text, and returns the first match or -1.
    return comboBoxWidget->findData(QVariant(data), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int VyComboBox::findText(const QString& text) const
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), -1);
    return comboBoxWidget->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void VyComboBox::insertItem(int index, const QString& text, const QString& userData)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // Qt clamps the position: with 3 items, index 10 appends at 3 and -1 inserts at 0.
    comboBoxWidget->insertItem(index, QIcon(), text, QVariant(userData));
}

void VyComboBox::insertItems(int index, const QStringList& list) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->insertItems(index, list); }
// A separator takes up an index and is counted by count(), so later items move up by one.
void VyComboBox::insertSeparator(int index) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->insertSeparator(index); }
void VyComboBox::removeItem(int index) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->removeItem(index); }
void VyComboBox::setItemText(int index, const QString& text) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->setItemText(index, text); }
void VyComboBox::clear() { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->clear(); }
// Missing data, empty data and an index outside the list all come back as an empty string.
QString VyComboBox::itemData(int index) const { VY_GUARD_OR(comboBoxWidget, comboBox(), QString()); return comboBoxWidget->itemData(index, Qt::UserRole).toString(); }
QString VyComboBox::itemText(int index) const { VY_GUARD_OR(comboBoxWidget, comboBox(), QString()); return comboBoxWidget->itemText(index); }
void VyComboBox::setItemData(int index, const QString& value) { VY_GUARD_OR(comboBoxWidget, comboBox(), ); comboBoxWidget->setItemData(index, QVariant(value), Qt::UserRole); }

void VyComboBox::insertItem(const QString& text)
{
    VY_GUARD_OR(comboBoxWidget, comboBox(), );
    // The invalid QVariant stores nothing under the user role, whereas addItem(text) stores an
    // empty string there.
    comboBoxWidget->insertItem(comboBoxWidget->count(), QIcon(), text, QVariant());
}
