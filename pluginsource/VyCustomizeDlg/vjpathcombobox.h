#ifndef VJPATHCOMBOBOX_H
#define VJPATHCOMBOBOX_H

#include "vjflagwidgetfactory.h"
#include "vjwidget.h"

#include <QStringList>
#include <QVariantList>

class VyPathComboBox;
class VyTypeAssetContainer;

// Script wrapper of the host path combo box, which selects a container in a
// tree of typed asset containers. Scripts fill the tree through getRoot(),
// choose the offered types and the top level, and select by id path (a list
// of child indices or names from the root down).
class VjPathComboBox : public VyWidget
{
    Q_OBJECT
public:
    // The bool goes to the host path combo box (it lists the top-level
    // container itself).
    explicit VjPathComboBox(VyWidget* parent, bool listTopLevel = false);

public slots:
    void setTypes(QStringList list);
    VyTypeAssetContainer* getRoot();
    void setEmptyText(const QString& text);
    QVariantList getSelectionPath();
    void setSelection(const QVariantList& idPath);
    void setTopLevelType(const QVariantList& idPath);
    void clearSelection();
    QString currentType();
    VyTypeAssetContainer* currentTypeContainer();

signals:
    void pathSelectionChanged(const QString& path);
    void viewAboutToShow();

private:
    VyPathComboBox* pathComboBox() const;
};

// Creates from a parent wrapper and an optional bool for the host path
// combo box (false when left out).
class VjPathComboBoxFactory : public VjFlagWidgetFactory<VjPathComboBox, false>
{
public:
    using VjFlagWidgetFactory<VjPathComboBox, false>::VjFlagWidgetFactory;
};

#endif
