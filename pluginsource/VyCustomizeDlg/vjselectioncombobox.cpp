/*
 * Builds the host's node, property and morph drop-downs under a parent wrapper's widget and lets
 * scripts drive them. Each constructor hands the new drop-down to the VyWidget base and chains its
 * selection signal to the wrapper's own. After that a member fetches the drop-down through
 * widget(), checks its class and forwards the call, so these wrappers store no typed pointer.
 * Lists are converted at this border in both directions, between script objects and typed
 * pointers.
 */
#include "vjselectioncombobox.h"

#include "vyselectiondropdown.h"

namespace {

// The wrapped drop-down as class D, or null once it is gone.
template <class D>
D* dropDown(QWidget* w)
{
    // The class is checked at run time, so a null widget and one of another class both come out as
    // null, which the members' guards then handle.
    return qobject_cast<D*>(w);
}

// The elements of objects that are of class T, in order.
template <class T>
QList<T*> fromObjects(const QObjectList& objects)
{
    QList<T*> list;
    // A script array can mix classes, so each element is tested against T's meta-object before the
    // static_cast. Nulls and other classes are dropped and duplicates stay: for VyNode, the array
    // node A, null, a property, A gives A, A.
    for (QObject* o : objects)
        if (T* t = static_cast<T*>(T::staticMetaObject.cast(o)))
            list.append(t);
    return list;
}

} // namespace

VyNodeSelectionComboBox::VyNodeSelectionComboBox(VyWidget* parent, const QString& nodeType, bool allowNone)
    : VyWidget(new VyNodeSelectionDropDown(nodeType, allowNone, widgetOf(parent)))
{
    setObjectName(QStringLiteral("NodeSelectionComboBox"));
    connect(static_cast<VyNodeSelectionDropDown*>(widget()), &VyNodeSelectionDropDown::nodeSelectionChanged, this,
            &VyNodeSelectionComboBox::nodeSelectionChanged);
}

// The last macro argument is what a member returns once the drop-down is gone; void members leave
// it empty.
void VyNodeSelectionComboBox::showPopup() { VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), ); nodeDropDown->showPopup(); }
void VyNodeSelectionComboBox::hidePopup() { VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), ); nodeDropDown->hidePopup(); }

QObjectList VyNodeSelectionComboBox::getNodes() const
{
    VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), QObjectList());
    return vyToObjectList(nodeDropDown->getNodes());
}

void VyNodeSelectionComboBox::setNodes(const QObjectList& nodes)
{
    VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), );
    nodeDropDown->setNodes(fromObjects<VyNode>(nodes));
}

void VyNodeSelectionComboBox::setNode(VyNode* node) { VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), ); nodeDropDown->setNode(node); }

VyNode* VyNodeSelectionComboBox::getSelectedNode() const
{
    VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), nullptr);
    return nodeDropDown->getSelectedNode();
}

void VyNodeSelectionComboBox::setSelectedNode(VyNode* node)
{
    VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), );
    nodeDropDown->setSelectedNode(node);
}

void VyNodeSelectionComboBox::clearNodeSelection() { VY_GUARD_OR(nodeDropDown, dropDown<VyNodeSelectionDropDown>(widget()), ); nodeDropDown->clearSelection(); }

// Accepts one to three arguments. The parent alone gives type VyNode and no none entry; four
// arguments, or a first one that yields no parent wrapper, give null and create nothing.
QObject* VyNodeSelectionComboBoxFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.isEmpty() || args.size() > 3)
        return nullptr;
    VyWidget* parent = vyParentArg(args.at(0));
    if (!parent)
        return nullptr;
    // The default applies only when the argument is absent: one that has no text form becomes an
    // empty string and is passed on as the type.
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

// The property and morph constructors both delegate here, so one connection to the base
// drop-down's signal serves both. In this body dropDown is the parameter and hides the helper
// template of that name.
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
        VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), ); \
        propertyDropDown->member(value); \
    }

// The macro uses each name for the wrapper's member and for the host's, so a line here needs the
// same spelling on both sides and a declaration in the header. The list setters are written out
// below because their elements are filtered first.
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

void VyPropertySelectionComboBox::showPopup() { VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), ); propertyDropDown->showPopup(); }
void VyPropertySelectionComboBox::hidePopup() { VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), ); propertyDropDown->hidePopup(); }

QObjectList VyPropertySelectionComboBox::getNodes() const
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), QObjectList());
    return vyToObjectList(propertyDropDown->getNodes());
}

void VyPropertySelectionComboBox::setNodes(const QObjectList& nodes)
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), );
    propertyDropDown->setNodes(fromObjects<VyNode>(nodes));
}

VyProperty* VyPropertySelectionComboBox::getSelectedProperty() const
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), nullptr);
    return propertyDropDown->getSelectedProperty();
}

void VyPropertySelectionComboBox::clearPropertySelection()
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), );
    propertyDropDown->clearPropertySelection();
}

QObjectList VyPropertySelectionComboBox::getExcludeList() const
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), QObjectList());
    return vyToObjectList(propertyDropDown->getExcludeList());
}

void VyPropertySelectionComboBox::setExcludeList(const QObjectList& properties)
{
    VY_GUARD_OR(propertyDropDown, dropDown<VyPropertySelectionDropDown>(widget()), );
    // An array without any VyProperty still reaches the host, as an empty list.
    propertyDropDown->setExcludeList(fromObjects<VyProperty>(properties));
}

// ---------------------------------------------------------------------------

VyMorphSelectionComboBox::VyMorphSelectionComboBox(VyWidget* parent)
    : VyPropertySelectionComboBox(new VyMorphSelectionDropDown(widgetOf(parent)),
                                  QStringLiteral("MorphSelectionComboBox"))
{
}

VyMorph* VyMorphSelectionComboBox::getSelectedMorph() const
{
    // Inherited members see this same widget as a VyPropertySelectionDropDown; the two morph
    // members ask for the subclass that the constructor above created.
    VY_GUARD_OR(morphDropDown, dropDown<VyMorphSelectionDropDown>(widget()), nullptr);
    return morphDropDown->getSelectedMorph();
}

void VyMorphSelectionComboBox::setSelectedMorph(VyMorph* morph)
{
    VY_GUARD_OR(morphDropDown, dropDown<VyMorphSelectionDropDown>(widget()), );
    morphDropDown->setSelectedMorph(morph);
}
