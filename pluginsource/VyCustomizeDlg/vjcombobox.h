#ifndef VJCOMBOBOX_H
#define VJCOMBOBOX_H

#include "vjwidget.h"

#include <QStringList>

class QComboBox;

// Script wrapper of a drop-down list. Each item has a text and user data,
// which scripts write only as strings. It forwards the combo box's signals
// (the text forms fed from the index forms), sends textChanged with the new
// current text whenever the current index changes, and keeps the Qt3-style
// members scripts still use (currentItem, currentText written as Qt3 did,
// insertItem(text)).
class VyComboBox : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    Q_PROPERTY(QString currentText READ currentText WRITE setCurrentText)
    Q_PROPERTY(int maxVisibleItems READ maxVisibleItems WRITE setMaxVisibleItems)
    Q_PROPERTY(int minimumContentsLength READ minimumContentsLength WRITE setMinimumContentsLength)
    // Ints, not the enumerations: only the numbers they name are taken.
    Q_PROPERTY(int insertPolicy READ insertPolicy WRITE setInsertPolicy)
    Q_PROPERTY(int sizeAdjustPolicy READ sizeAdjustPolicy WRITE setSizeAdjustPolicy)

public:
    enum InsertPolicy {
        NoInsert = 0,
        InsertAtTop = 1,
        InsertAtCurrent = 2,
        InsertAtBottom = 3,
        InsertAfterCurrent = 4,
        InsertBeforeCurrent = 5,
        InsertAlphabetically = 6
    };
    Q_ENUM(InsertPolicy)
    enum SizeAdjustPolicy {
        AdjustToContents = 0,
        AdjustToContentsOnFirstShow = 1,
        AdjustToMinimumContentsLength = 2,
        AdjustToMinimumContentsLengthWithIcon = 3
    };
    Q_ENUM(SizeAdjustPolicy)

    explicit VyComboBox(VyWidget* parent);

    int count() const;
    int currentItem() const;
    void setCurrentItem(int index);
    QString currentText() const;
    // Qt3's rule: the item with that text becomes current; without one, an
    // editable box shows the text and a plain one renames its current item.
    void setCurrentText(const QString& text);
    int maxVisibleItems() const;
    void setMaxVisibleItems(int count);
    int minimumContentsLength() const;
    void setMinimumContentsLength(int characters);
    int insertPolicy() const;
    void setInsertPolicy(int policy);
    int sizeAdjustPolicy() const;
    void setSizeAdjustPolicy(int policy);

public slots:
    void addItem(const QString& text, const QString& userData);
    void addItem(const QString& text) { addItem(text, QString()); }
    void addItems(const QStringList& texts);
    int findData(const QString& data) const;
    int findText(const QString& text) const;
    void insertItem(int index, const QString& text, const QString& userData);
    void insertItem(int index, const QString& text) { insertItem(index, text, QString()); }
    void insertItems(int index, const QStringList& list);
    void insertSeparator(int index);
    void removeItem(int index);
    void setItemText(int index, const QString& text);
    void clear();
    QString itemData(int index) const;
    QString itemText(int index) const;
    QString text(int index) const { return itemText(index); }
    void setItemData(int index, const QString& value);
    // Qt3's form: appended, with no user data at all.
    void insertItem(const QString& text);

signals:
    void activated(int index);
    void activated(const QString& text);
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);
    void highlighted(int index);
    void highlighted(const QString& text);
    void textChanged(const QString& string);

private:
    QComboBox* comboBox() const;
};

#endif
