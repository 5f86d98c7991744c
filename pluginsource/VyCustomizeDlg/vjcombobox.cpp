/*
 * Lets scripts drive a QComboBox through a wrapper that holds no list state of its own. The
 * constructor creates the combo box and relays its signals. After that, a call fetches the widget
 * again through comboBox(), passes the request on and returns what Qt reports. If the lookup
 * yields nothing, setters do nothing and getters return a neutral value such as 0, -1 or a null
 * string. User data goes in as a string and comes back as one.
 */
#include "vjcombobox.h"

#include <QComboBox>
#include <QIcon>

// This expands to several statements and declares c in the caller's scope, so it fits once per
// function and cannot be the body of an if without braces. Void methods leave the argument empty,
// which gives a bare return.
#define VY_COMBO_OR(fallback) \
    QComboBox* const c = comboBox(); \
    if (!c) \
        return fallback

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
    // Runs after the index form because Qt calls slots in the order they were connected. When the
    // box loses its current item the index is -1, and itemText(-1) makes the text empty.
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int index) { emit currentIndexChanged(c->itemText(index)); });
    connect(c, QOverload<int>::of(&QComboBox::highlighted), this, QOverload<int>::of(&VyComboBox::highlighted));
    connect(c, &QComboBox::textHighlighted, this, QOverload<const QString&>::of(&VyComboBox::highlighted));
    // Tied to the index alone, so text typed into an editable box, or a rename of the current item
    // by setCurrentText(), does not send textChanged.
    connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int index) { emit textChanged(c->itemText(index)); });
}

QComboBox* VyComboBox::comboBox() const { return qobject_cast<QComboBox*>(widget()); }

int VyComboBox::count() const { VY_COMBO_OR(0); return c->count(); }
int VyComboBox::currentItem() const { VY_COMBO_OR(-1); return c->currentIndex(); }
void VyComboBox::setCurrentItem(int index) { VY_COMBO_OR(); c->setCurrentIndex(index); }
QString VyComboBox::currentText() const { VY_COMBO_OR(QString()); return c->currentText(); }

void VyComboBox::setCurrentText(const QString& text)
{
    VY_COMBO_OR();
    // The first match wins: with items "a", "b", "a" and item 2 current, writing "a" moves to item
    // 0. An empty box that is not editable has no current item to rename, so the text is dropped.
    const int index = c->findText(text);
    if (index != -1)
        c->setCurrentIndex(index);
    else if (c->isEditable())
        c->setEditText(text);
    else if (c->currentIndex() != -1)
        c->setItemText(c->currentIndex(), text);
}

int VyComboBox::maxVisibleItems() const { VY_COMBO_OR(0); return c->maxVisibleItems(); }

// Qt warns about a negative count and keeps its value.
void VyComboBox::setMaxVisibleItems(int count)
{
    VY_COMBO_OR();
    if (count >= 0)
        c->setMaxVisibleItems(count);
}

int VyComboBox::minimumContentsLength() const { VY_COMBO_OR(0); return c->minimumContentsLength(); }
void VyComboBox::setMinimumContentsLength(int characters) { VY_COMBO_OR(); c->setMinimumContentsLength(characters); }
int VyComboBox::insertPolicy() const { VY_COMBO_OR(NoInsert); return int(c->insertPolicy()); }

void VyComboBox::setInsertPolicy(int policy)
{
    VY_COMBO_OR();
    // The cast relies on the wrapper's enumerators having the same numbers as Qt's. Values outside
    // 0 to 6, such as -1 or 7, leave the policy unchanged.
    if (policy >= NoInsert && policy <= InsertAlphabetically)
        c->setInsertPolicy(QComboBox::InsertPolicy(policy));
}

int VyComboBox::sizeAdjustPolicy() const { VY_COMBO_OR(AdjustToContents); return int(c->sizeAdjustPolicy()); }

void VyComboBox::setSizeAdjustPolicy(int policy)
{
    VY_COMBO_OR();
    if (policy >= AdjustToContents && policy <= AdjustToMinimumContentsLengthWithIcon)
        c->setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy(policy));
}

void VyComboBox::addItem(const QString& text, const QString& userData)
{
    VY_COMBO_OR();
    // Without user data from the script this stores a null string, which is still a valid
    // QVariant, while insertItem(text) stores an invalid one. itemData() reads both back as empty.
    c->insertItem(c->count(), QIcon(), text, QVariant(userData));
}

void VyComboBox::addItems(const QStringList& texts) { VY_COMBO_OR(); c->insertItems(c->count(), texts); }

int VyComboBox::findData(const QString& data) const
{
    VY_COMBO_OR(-1);
    return c->findData(QVariant(data), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int VyComboBox::findText(const QString& text) const
{
    VY_COMBO_OR(-1);
    return c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void VyComboBox::insertItem(int index, const QString& text, const QString& userData)
{
    VY_COMBO_OR();
    // Qt bounds the index: zero or less puts the item first, and 5 in a box of two items appends
    // it.
    c->insertItem(index, QIcon(), text, QVariant(userData));
}

void VyComboBox::insertItems(int index, const QStringList& list) { VY_COMBO_OR(); c->insertItems(index, list); }
void VyComboBox::insertSeparator(int index) { VY_COMBO_OR(); c->insertSeparator(index); }
void VyComboBox::removeItem(int index) { VY_COMBO_OR(); c->removeItem(index); }
void VyComboBox::setItemText(int index, const QString& text) { VY_COMBO_OR(); c->setItemText(index, text); }
void VyComboBox::clear() { VY_COMBO_OR(); c->clear(); }
QString VyComboBox::itemData(int index) const { VY_COMBO_OR(QString()); return c->itemData(index, Qt::UserRole).toString(); }
QString VyComboBox::itemText(int index) const { VY_COMBO_OR(QString()); return c->itemText(index); }
void VyComboBox::setItemData(int index, const QString& value) { VY_COMBO_OR(); c->setItemData(index, QVariant(value), Qt::UserRole); }

void VyComboBox::insertItem(const QString& text)
{
    VY_COMBO_OR();
    c->insertItem(c->count(), QIcon(), text, QVariant());
}
