#include "vjselectioncombobox.h"

#include "vyselectiondropdown.h"

namespace {

// The wrapped drop-down as class D, or null once it is gone.
template <class D>
D* dropDown(QWidget* w)
{
    return qobject_cast<D*>(w);
}

// The elements of objects that are of class T, in order.
template <class T>
QList<T*> fromObjects(const QObjectList& objects)
{
    QList<T*> list;
    for (QObject* o : objects)
        if (T* t = static_cast<T*>(T::staticMetaObject.cast(o)))
            list.append(t);
    return list;
}

} // namespace

// One call on the wrapped drop-down of class D, or the fallback without one.
#define VY_DROPDOWN_OR(D, fallback) \
    D* const dd = dropDown<D>(widget()); \
    if (!dd) \
        return fallback

VyNodeSelectionComboBox::VyNodeSelectionComboBox(VyWidget* parent, const QString& nodeType, bool allowNone)
    : VyWidget(new VyNodeSelectionDropDown(nodeType, allowNone, widgetOf(parent)))
{
    setObjectName(QStringLiteral("NodeSelectionComboBox"));
    connect(static_cast<VyNodeSelectionDropDown*>(widget()), &VyNodeSelectionDropDown::nodeSelectionChanged, this,
            &VyNodeSelectionComboBox::nodeSelectionChanged);
}

void VyNodeSelectionComboBox::showPopup() { VY_DROPDOWN_OR(VyNodeSelectionDropDown, ); dd->showPopup(); }
void VyNodeSelectionComboBox::hidePopup() { VY_DROPDOWN_OR(VyNodeSelectionDropDown, ); dd->hidePopup(); }

QObjectList VyNodeSelectionComboBox::getNodes() const
{
    VY_DROPDOWN_OR(VyNodeSelectionDropDown, QObjectList());
    return vyToObjectList(dd->getNodes());
}

void VyNodeSelectionComboBox::setNodes(const QObjectList& nodes)
{
    VY_DROPDOWN_OR(VyNodeSelectionDropDown, );
    dd->setNodes(fromObjects<VyNode>(nodes));
}

void VyNodeSelectionComboBox::setNode(VyNode* node) { VY_DROPDOWN_OR(VyNodeSelectionDropDown, ); dd->setNode(node); }

VyNode* VyNodeSelectionComboBox::getSelectedNode() const
{
    VY_DROPDOWN_OR(VyNodeSelectionDropDown, nullptr);
    return dd->getSelectedNode();
}

void VyNodeSelectionComboBox::setSelectedNode(VyNode* node)
{
    VY_DROPDOWN_OR(VyNodeSelectionDropDown, );
    dd->setSelectedNode(node);
}

void VyNodeSelectionComboBox::clearNodeSelection() { VY_DROPDOWN_OR(VyNodeSelectionDropDown, ); dd->clearSelection(); }

QObject* VyNodeSelectionComboBoxFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.isEmpty() || args.size() > 3)
        return nullptr;
    VyWidget* parent = vyParentArg(args.at(0));
    if (!parent)
        return nullptr;
    const QString type = args.size() > 1 ? args.at(1).toString() : QStringLiteral("VyNode");
    const bool allowNone = args.size() > 2 && args.at(2).toBool();
    return new VyNodeSelectionComboBox(parent, type, allowNone);
}

// ---------------------------------------------------------------------------

VyPropertySelectionComboBox::VyPropertySelectionComboBox(VyWidget* parent)
    : VyPropertySelectionComboBox(new VyPropertySelectionDropDown(widgetOf(parent)),
                                  QStringLiteral("PropertySelectionComboBox"))
{
}

VyPropertySelectionComboBox::VyPropertySelectionComboBox(VyPropertySelectionDropDown* dropDown, const QString& name)
    : VyWidget(dropDown)
{
    setObjectName(name);
    connect(dropDown, &VyPropertySelectionDropDown::propertySelectionChanged, this,
            &VyPropertySelectionComboBox::propertySelectionChanged);
}

// The members that are one call with one argument on the property drop-down.
#define VY_PROPERTY_DROPDOWN_SETTER(member, Type) \
    void VyPropertySelectionComboBox::member(Type value) \
    { \
        VY_DROPDOWN_OR(VyPropertySelectionDropDown, ); \
        dd->member(value); \
    }

VY_PROPERTY_DROPDOWN_SETTER(setEditMode, bool)
VY_PROPERTY_DROPDOWN_SETTER(setShowHidden, bool)
VY_PROPERTY_DROPDOWN_SETTER(setNode, VyNode*)
VY_PROPERTY_DROPDOWN_SETTER(setPopUpMinWidth, int)
VY_PROPERTY_DROPDOWN_SETTER(setPopUpHeight, int)
VY_PROPERTY_DROPDOWN_SETTER(setNumericOnly, bool)
VY_PROPERTY_DROPDOWN_SETTER(setTransformOnly, bool)
VY_PROPERTY_DROPDOWN_SETTER(setMorphOnly, bool)
VY_PROPERTY_DROPDOWN_SETTER(setPublicOnly, bool)
VY_PROPERTY_DROPDOWN_SETTER(setPrivateOnly, bool)
VY_PROPERTY_DROPDOWN_SETTER(setSelectedProperty, VyProperty*)

void VyPropertySelectionComboBox::showPopup() { VY_DROPDOWN_OR(VyPropertySelectionDropDown, ); dd->showPopup(); }
void VyPropertySelectionComboBox::hidePopup() { VY_DROPDOWN_OR(VyPropertySelectionDropDown, ); dd->hidePopup(); }

QObjectList VyPropertySelectionComboBox::getNodes() const
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, QObjectList());
    return vyToObjectList(dd->getNodes());
}

void VyPropertySelectionComboBox::setNodes(const QObjectList& nodes)
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, );
    dd->setNodes(fromObjects<VyNode>(nodes));
}

VyProperty* VyPropertySelectionComboBox::getSelectedProperty() const
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, nullptr);
    return dd->getSelectedProperty();
}

void VyPropertySelectionComboBox::clearPropertySelection()
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, );
    dd->clearPropertySelection();
}

QObjectList VyPropertySelectionComboBox::getExcludeList() const
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, QObjectList());
    return vyToObjectList(dd->getExcludeList());
}

void VyPropertySelectionComboBox::setExcludeList(const QObjectList& properties)
{
    VY_DROPDOWN_OR(VyPropertySelectionDropDown, );
    dd->setExcludeList(fromObjects<VyProperty>(properties));
}

// ---------------------------------------------------------------------------

VyMorphSelectionComboBox::VyMorphSelectionComboBox(VyWidget* parent)
    : VyPropertySelectionComboBox(new VyMorphSelectionDropDown(widgetOf(parent)),
                                  QStringLiteral("MorphSelectionComboBox"))
{
}

VyMorph* VyMorphSelectionComboBox::getSelectedMorph() const
{
    VY_DROPDOWN_OR(VyMorphSelectionDropDown, nullptr);
    return dd->getSelectedMorph();
}

void VyMorphSelectionComboBox::setSelectedMorph(VyMorph* morph)
{
    VY_DROPDOWN_OR(VyMorphSelectionDropDown, );
    dd->setSelectedMorph(morph);
}
