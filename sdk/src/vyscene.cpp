/*
 * Keeps a scene as a tree of QObjects, where parentage is the record of which node, property or
 * morph belongs where. Adding makes a child, the lists are built afresh from the children at each
 * call, and deletion takes an object out of its parent, so there is no second list to keep in
 * step. The single scene is made on first use and offered to script engines as a global object.
 */
#include "vyscene.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QPointer>
#include <QScriptEngine>

namespace {

// Scene objects pass through script-visible signatures of the host's
// drop-downs and the plug-in's wrappers; QtScript needs their types known.
void registerScenePointers()
{
    qRegisterMetaType<VyNode*>("VyNode*");
    qRegisterMetaType<VyProperty*>("VyProperty*");
    qRegisterMetaType<VyMorph*>("VyMorph*");
    qRegisterMetaType<VyScene*>("VyScene*");
}
Q_CONSTRUCTOR_FUNCTION(registerScenePointers)

// The children of parent that are of class T, in the order they were added.
template <class T>
QList<T*> childrenOf(const QObject* parent)
{
    QList<T*> list;
    for (QObject* child : parent->children())
        if (T* t = qobject_cast<T*>(child))
            list.append(t);
    return list;
}

// Names may repeat: the first match in list order wins, and no match gives a null pointer.
template <class T>
T* findByName(const QList<T*>& list, const QString& name)
{
    for (T* t : list)
        if (t->getName() == name)
            return t;
    return nullptr;
}

} // namespace

VyScene::VyScene(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Scene"));
}

VyScene* VyScene::instance()
{
    // Made again if the application object that owned it is gone.
    static QPointer<VyScene> scene;
    if (!scene)
        scene = new VyScene(QCoreApplication::instance());
    return scene;
}

VyNode* VyScene::addNode(const QString& name, const QString& type)
{
    return new VyNode(name, type, this);
}

void VyScene::removeNode(VyNode* node)
{
    // Only a direct child is deleted; null or a node with another parent is left alone.
    if (node && node->parent() == this)
        delete node;
}

void VyScene::clear()
{
    // nodes() hands back a list of its own, so the walk is not disturbed while each deletion
    // shrinks the child list. A node's properties go with it as its children.
    qDeleteAll(nodes());
}

QList<VyNode*> VyScene::nodes() const { return childrenOf<VyNode>(this); }
QObjectList VyScene::getNodes() const { return vyToObjectList(nodes()); }
int VyScene::getNumNodes() const { return nodes().size(); }
VyNode* VyScene::findNode(const QString& name) const { return findByName(nodes(), name); }

// ---------------------------------------------------------------------------

VyNode::VyNode(const QString& name, const QString& type, QObject* parent)
    : QObject(parent), m_name(name), m_type(type.isEmpty() ? QStringLiteral("VyNode") : type)
{
}

VyNode::~VyNode() = default;

// An empty type and "VyNode" match whatever the node is; otherwise the type must be equal letter
// for letter. A node of type "Lamp" is a "Lamp" and a "VyNode", but no "lamp".
bool VyNode::isA(const QString& type) const
{
    return type.isEmpty() || type == QLatin1String("VyNode") || type == m_type;
}

VyProperty* VyNode::addProperty(const QString& name) { return new VyProperty(name, this); }
VyMorph* VyNode::addMorph(const QString& name) { return new VyMorph(name, this); }

void VyNode::removeProperty(VyProperty* property)
{
    if (property && property->parent() == this)
        delete property;
}

// A VyMorph is a VyProperty too, so morphs are listed, counted and found here as well, and
// removeProperty() deletes them.
QList<VyProperty*> VyNode::properties() const { return childrenOf<VyProperty>(this); }
QObjectList VyNode::getProperties() const { return vyToObjectList(properties()); }
int VyNode::getNumProperties() const { return properties().size(); }
VyProperty* VyNode::findProperty(const QString& name) const { return findByName(properties(), name); }

// ---------------------------------------------------------------------------

VyProperty::VyProperty(const QString& name, VyNode* node) : QObject(node), m_name(name) {}

VyNode* VyProperty::getNode() const { return qobject_cast<VyNode*>(parent()); }

VyMorph::VyMorph(const QString& name, VyNode* node) : VyProperty(name, node) {}

void vyInstallScene(QScriptEngine* engine)
{
    if (!engine)
        return;
    // QtOwnership keeps the engine's garbage collector from deleting a scene that C++ code shares.
    engine->globalObject().setProperty(QStringLiteral("Scene"),
                                       engine->newQObject(VyScene::instance(), QScriptEngine::QtOwnership));
}
