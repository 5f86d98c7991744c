/*
 * Buttons that open a menu of scene objects and remember the one picked. The base class keeps the
 * nodes to pick from, shows the popup and the button text, and watches the selected object; a
 * subclass fills the menu, decides what is on offer and holds the selection. Menu entries and
 * callers go through the same setter, which refuses what is not offered, updates the text and then
 * emits the change signal. Changing nodes or filters calls revalidateSelection, which clears a
 * selection no longer offered.
 */
#include "vyselectiondropdown.h"

#include <QAction>
#include <QMenu>

namespace {

// The live entries of a guarded list, in order.
template <class T>
QList<T*> live(const QList<QPointer<T>>& guarded)
{
    QList<T*> list;
    for (const QPointer<T>& p : guarded)
        if (p)
            list.append(p.data());
    return list;
}

// A guarded copy of list without nulls and repeats.
template <class T>
QList<QPointer<T>> guardedUnique(const QList<T*>& list)
{
    QList<QPointer<T>> guarded;
    QList<T*> seen;
    for (T* t : list) {
        if (!t || seen.contains(t))
            continue;
        seen.append(t);
        guarded.append(t);
    }
    return guarded;
}

// An entry that selects object through select while the object lives.
template <class T, class Owner>
void addEntry(QMenu* menu, T* object, Owner* owner, void (Owner::*select)(T*))
{
    QAction* action = menu->addAction(object->getName());
    // popup() does not block, so the object can be deleted while the menu is open; the guard turns
    // such an entry into a no-op.
    QPointer<T> guard(object);
    QObject::connect(action, &QAction::triggered, owner, [owner, select, guard] {
        if (guard)
            (owner->*select)(guard.data());
    });
}

} // namespace

VySceneSelectionDropDown::VySceneSelectionDropDown(QWidget* parent) : VyStyledButton(parent)
{
    setDisplayDownArrow(true);
    connect(this, &QPushButton::clicked, this, &VySceneSelectionDropDown::showPopup);
}

VySceneSelectionDropDown::~VySceneSelectionDropDown() = default;

VyNodeList VySceneSelectionDropDown::getNodes() const { return live(m_nodes); }

void VySceneSelectionDropDown::setNodes(const VyNodeList& nodes)
{
    // The nodes must be replaced before the check, which reads them back through getNodes.
    m_nodes = guardedUnique(nodes);
    revalidateSelection();
}

void VySceneSelectionDropDown::setNode(VyNode* node)
{
    setNodes(node ? VyNodeList{node} : VyNodeList());
}

void VySceneSelectionDropDown::setPopUpMinWidth(int width) { m_popUpMinWidth = qMax(0, width); }
int VySceneSelectionDropDown::getPopUpMinWidth() const { return m_popUpMinWidth; }
void VySceneSelectionDropDown::setPopUpHeight(int height) { m_popUpHeight = qMax(0, height); }
int VySceneSelectionDropDown::getPopUpHeight() const { return m_popUpHeight; }

QMenu* VySceneSelectionDropDown::getPopup() const
{
    return m_popup && m_popup->isVisible() ? m_popup.data() : nullptr;
}

void VySceneSelectionDropDown::showPopup()
{
    if (!m_popup)
        m_popup = new QMenu(this);
    // The one menu is refilled at each opening, so its entries match the scene as it is now.
    // clear() also deletes the menu's old actions, and their connections with them.
    m_popup->clear();
    fillPopup(m_popup);
    // The menu is at least as wide as the button: a minimum of 100 on a button 160 wide gives 160.
    // A popup height of zero means no limit.
    m_popup->setMinimumWidth(qMax(m_popUpMinWidth, width()));
    m_popup->setMaximumHeight(m_popUpHeight > 0 ? m_popUpHeight : QWIDGETSIZE_MAX);
    m_popup->popup(mapToGlobal(rect().bottomLeft()));
}

void VySceneSelectionDropDown::hidePopup()
{
    if (m_popup)
        m_popup->hide();
}

void VySceneSelectionDropDown::showSelection(QObject* selected)
{
    const QVariant name = selected ? selected->property("name") : QVariant();
    setText(name.isValid() ? name.toString() : tr("None"));
    // The old watch must go first, or the end of a previously selected object would reset the text
    // of the current one.
    disconnect(m_watch);
    if (selected)
        m_watch = connect(selected, &QObject::destroyed, this, [this] {
            // QPointers to the object are already null when destroyed is emitted, so the selection
            // reads as empty once selectionGone sends the signal. The text is reset first, so
            // listeners find the button in agreement.
            showSelection(nullptr);
            selectionGone();
        });
}

// ---------------------------------------------------------------------------

VyNodeSelectionDropDown::VyNodeSelectionDropDown(const QString& nodeType, bool allowNone, QWidget* parent)
    : VySceneSelectionDropDown(parent), m_nodeType(nodeType), m_allowNone(allowNone)
{
    showSelection(nullptr);
}

VyNodeList VyNodeSelectionDropDown::getOfferedNodes() const
{
    VyNodeList from = getNodes();
    // The whole scene is offered when the list has no live nodes, whether it was never set or its
    // nodes have since been deleted.
    if (from.isEmpty())
        from = VyScene::instance()->nodes();
    VyNodeList offered;
    for (VyNode* node : from)
        if (node->isA(m_nodeType))
            offered.append(node);
    return offered;
}

void VyNodeSelectionDropDown::setSelectedNode(VyNode* node)
{
    // Null passes because it clears the selection, even with m_allowNone off: that flag only adds
    // the menu entry.
    if (node && !getOfferedNodes().contains(node))
        return;
    if (node == m_selected)
        return;
    // The selection is stored and shown before the signal, so a slot that reads it back gets the
    // new one.
    m_selected = node;
    showSelection(node);
    emit nodeSelectionChanged();
}

void VyNodeSelectionDropDown::clearSelection() { setSelectedNode(nullptr); }

void VyNodeSelectionDropDown::fillPopup(QMenu* menu)
{
    if (m_allowNone)
        connect(menu->addAction(tr("None")), &QAction::triggered, this, &VyNodeSelectionDropDown::clearSelection);
    for (VyNode* node : getOfferedNodes())
        addEntry(menu, node, this, &VyNodeSelectionDropDown::setSelectedNode);
}

void VyNodeSelectionDropDown::selectionGone() { emit nodeSelectionChanged(); }

void VyNodeSelectionDropDown::revalidateSelection()
{
    if (m_selected && !getOfferedNodes().contains(m_selected.data()))
        clearSelection();
}

// ---------------------------------------------------------------------------

VyPropertySelectionDropDown::VyPropertySelectionDropDown(QWidget* parent) : VySceneSelectionDropDown(parent)
{
    showSelection(nullptr);
}

// filter refers to one of the member flags, so the setters below share one path: store the flag,
// then recheck the selection. Changing a flag can thus clear the selection and emit
// propertySelectionChanged.
void VyPropertySelectionDropDown::setFilter(bool& filter, bool onOff)
{
    filter = onOff;
    revalidateSelection();
}

void VyPropertySelectionDropDown::setEditMode(bool onOff) { setFilter(m_editMode, onOff); }
void VyPropertySelectionDropDown::setShowHidden(bool onOff) { setFilter(m_showHidden, onOff); }
void VyPropertySelectionDropDown::setNumericOnly(bool onOff) { setFilter(m_numericOnly, onOff); }
void VyPropertySelectionDropDown::setTransformOnly(bool onOff) { setFilter(m_transformOnly, onOff); }
void VyPropertySelectionDropDown::setMorphOnly(bool onOff) { setFilter(m_morphOnly, onOff); }
void VyPropertySelectionDropDown::setPublicOnly(bool onOff) { setFilter(m_publicOnly, onOff); }
void VyPropertySelectionDropDown::setPrivateOnly(bool onOff) { setFilter(m_privateOnly, onOff); }

VyPropertyList VyPropertySelectionDropDown::getExcludeList() const { return live(m_excluded); }

void VyPropertySelectionDropDown::setExcludeList(const VyPropertyList& properties)
{
    m_excluded = guardedUnique(properties);
    revalidateSelection();
}

// The one test behind the menu, the offered list and the setter; its conditions must all hold.
// With no nodes set nothing is offered, as there is no fallback to the scene here. Flags narrow
// the offer, except m_showHidden, which widens it; public and private only together leave nothing.
// With edit mode and numeric only on, a visible numeric property that is locked is refused for the
// lock.
bool VyPropertySelectionDropDown::offers(const VyProperty* p) const
{
    if (!p || !getNodes().contains(p->getNode()) || getExcludeList().contains(const_cast<VyProperty*>(p)))
        return false;
    const bool isMorph = qobject_cast<const VyMorph*>(p) != nullptr;
    return (m_showHidden || !p->isHidden()) && (!m_editMode || !p->isLocked())
           && (!m_numericOnly || p->isNumeric()) && (!m_transformOnly || p->isTransform())
           && (!m_morphOnly || isMorph) && (!m_publicOnly || !p->isPrivate()) && (!m_privateOnly || p->isPrivate());
}

VyPropertyList VyPropertySelectionDropDown::getOfferedProperties() const
{
    VyPropertyList offered;
    for (VyNode* node : getNodes())
        for (VyProperty* p : node->properties())
            if (offers(p))
                offered.append(p);
    return offered;
}

void VyPropertySelectionDropDown::setSelectedProperty(VyProperty* property)
{
    if (property && !offers(property))
        return;
    if (property == m_selected)
        return;
    m_selected = property;
    showSelection(property);
    emit propertySelectionChanged();
}

void VyPropertySelectionDropDown::clearPropertySelection() { setSelectedProperty(nullptr); }

void VyPropertySelectionDropDown::fillPopup(QMenu* menu)
{
    const VyNodeList nodes = getNodes();
    for (VyNode* node : nodes) {
        // Node names are needed as headings only if entries can come from more than one node.
        if (nodes.size() > 1)
            menu->addSection(node->getName());
        for (VyProperty* p : node->properties())
            if (offers(p))
                addEntry(menu, p, this, &VyPropertySelectionDropDown::setSelectedProperty);
    }
}

void VyPropertySelectionDropDown::selectionGone() { emit propertySelectionChanged(); }

void VyPropertySelectionDropDown::revalidateSelection()
{
    if (m_selected && !offers(m_selected.data()))
        clearPropertySelection();
}

// ---------------------------------------------------------------------------

VyMorphSelectionDropDown::VyMorphSelectionDropDown(QWidget* parent) : VyPropertySelectionDropDown(parent)
{
    setMorphOnly(true);
}

VyMorph* VyMorphSelectionDropDown::getSelectedMorph() const { return qobject_cast<VyMorph*>(getSelectedProperty()); }
void VyMorphSelectionDropDown::setSelectedMorph(VyMorph* morph) { setSelectedProperty(morph); }

// Tests the class itself, so setMorphOnly(false) on this drop-down still lets no other property
// in.
bool VyMorphSelectionDropDown::offers(const VyProperty* property) const
{
    return qobject_cast<const VyMorph*>(property) && VyPropertySelectionDropDown::offers(property);
}
