/*
 * Lets scripts drive a host path combo box. The constructor makes the host widget under the
 * parent's widget and hands it to the VyWidget base; the slots then fetch it through
 * pathComboBox() and forward to it. Two signals of the host widget are passed on as signals of the
 * wrapper.
 */
#include "vjpathcombobox.h"

#include "vyassetcontainer.h"
#include "vypathcombobox.h"

// Declares p for the rest of the function, or returns the fallback when there is no host widget,
// so a slot called then has no effect.
#define VY_PATHCOMBO_OR(fallback) \
    VyPathComboBox* const p = pathComboBox(); \
    if (!p) \
        return fallback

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

void VjPathComboBox::setTypes(QStringList list) { VY_PATHCOMBO_OR(); p->setTypes(list); }
VyTypeAssetContainer* VjPathComboBox::getRoot() { VY_PATHCOMBO_OR(nullptr); return p->getRoot(); }
void VjPathComboBox::setEmptyText(const QString& text) { VY_PATHCOMBO_OR(); p->setEmptyText(text); }
QVariantList VjPathComboBox::getSelectionPath() { VY_PATHCOMBO_OR(QVariantList()); return p->getSelectionPath(); }
void VjPathComboBox::setSelection(const QVariantList& idPath) { VY_PATHCOMBO_OR(); p->setSelection(idPath); }
void VjPathComboBox::setTopLevelType(const QVariantList& idPath) { VY_PATHCOMBO_OR(); p->setTopLevelType(idPath); }
void VjPathComboBox::clearSelection() { VY_PATHCOMBO_OR(); p->clearSelection(); }
QString VjPathComboBox::currentType() { VY_PATHCOMBO_OR(QString()); return p->currentType(); }

VyTypeAssetContainer* VjPathComboBox::currentTypeContainer()
{
    VY_PATHCOMBO_OR(nullptr);
    return p->currentTypeContainer();
}
