#include "vjpathcombobox.h"

#include "vyassetcontainer.h"
#include "vypathcombobox.h"

VjPathComboBox::VjPathComboBox(VyWidget* parent, bool listTopLevel)
    : VyWidget(new VyPathComboBox(widgetOf(parent), listTopLevel))
{
    // The container type of getRoot() and currentTypeContainer() must be
    // known to Qt before a script can call them.
    vyRegisterAssetMetaTypes();
    setObjectName(QStringLiteral("PathComboBox"));
    VyPathComboBox* p = pathComboBox();
    connect(p, &VyPathComboBox::pathSelectionChanged, this, &VjPathComboBox::pathSelectionChanged);
    connect(p, &VyPathComboBox::viewAboutToShow, this, &VjPathComboBox::viewAboutToShow);
}

// Looked up on each call and not stored, so no stale pointer is kept here; the cast gives null for
// a null widget.
VyPathComboBox* VjPathComboBox::pathComboBox() const { return qobject_cast<VyPathComboBox*>(widget()); }

void VjPathComboBox::setTypes(QStringList list) { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), ); pathComboBoxWidget->setTypes(list); }
VyTypeAssetContainer* VjPathComboBox::getRoot() { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), nullptr); return pathComboBoxWidget->getRoot(); }
void VjPathComboBox::setEmptyText(const QString& text) { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), ); pathComboBoxWidget->setEmptyText(text); }
QVariantList VjPathComboBox::getSelectionPath() { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), QVariantList()); return pathComboBoxWidget->getSelectionPath(); }
void VjPathComboBox::setSelection(const QVariantList& idPath) { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), ); pathComboBoxWidget->setSelection(idPath); }
void VjPathComboBox::setTopLevelType(const QVariantList& idPath) { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), ); pathComboBoxWidget->setTopLevelType(idPath); }
void VjPathComboBox::clearSelection() { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), ); pathComboBoxWidget->clearSelection(); }
QString VjPathComboBox::currentType() { VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), QString()); return pathComboBoxWidget->currentType(); }

VyTypeAssetContainer* VjPathComboBox::currentTypeContainer()
{
    VY_GUARD_OR(pathComboBoxWidget, pathComboBox(), nullptr);
    return pathComboBoxWidget->currentTypeContainer();
}
