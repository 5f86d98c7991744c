#ifndef VYSCENE_H
#define VYSCENE_H

#include "vycore_global.h"

#include <QObject>
#include <QObjectList>
#include <QString>

// The scene's lists as scripts see them: plain object lists, in order.
template <class T>
QObjectList vyToObjectList(const QList<T*>& list)
{
    QObjectList objects;
    objects.reserve(list.size());
    for (T* t : list)
        objects.append(t);
    return objects;
}

class QScriptEngine;
class VyMorph;
class VyNode;
class VyProperty;

// The host's scene: a flat, in-memory list of nodes, each with its own list
// of properties, some of which are morphs. The scene selection drop-downs
// pick from it, and scripts and tests fill it.
//
// Choices:
// - There is one scene per process (VyScene::instance()). Nodes are its Qt
//   children and properties their node's, so the lists always hold live
//   objects in the order they were added. Removing a node or a property
//   deletes it; whoever keeps one (the drop-downs) holds it through a guard.
// - Node types are plain names. Every node is a "VyNode"; a node made with
//   another type name is also of that type. There is no deeper hierarchy.
// - A property's attributes (numeric, transform, hidden, private, locked)
//   are flags that the drop-downs' filters read; a morph is a numeric
//   property of its own class.
// - Everything is invokable from scripts: vyInstallScene() puts the scene
//   on an engine as the global "Scene".
class VYCORE_EXPORT VyScene : public QObject
{
    Q_OBJECT
public:
    // The process's scene, made at first use (a child of the application
    // object when there is one).
    static VyScene* instance();

    Q_INVOKABLE VyNode* addNode(const QString& name, const QString& type = QStringLiteral("VyNode"));
    Q_INVOKABLE void removeNode(VyNode* node);
    Q_INVOKABLE void clear();
    // The nodes in the order they were added.
    Q_INVOKABLE QObjectList getNodes() const;
    Q_INVOKABLE int getNumNodes() const;
    // The first node of that name, or null.
    Q_INVOKABLE VyNode* findNode(const QString& name) const;

    QList<VyNode*> nodes() const;

private:
    explicit VyScene(QObject* parent);
};

class VYCORE_EXPORT VyNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString type READ getType)
public:
    explicit VyNode(const QString& name, const QString& type = QStringLiteral("VyNode"), QObject* parent = nullptr);
    ~VyNode() override;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getType() const { return m_type; }

    // True for "VyNode" (every node), for the node's own type, and for an
    // empty name.
    Q_INVOKABLE bool isA(const QString& type) const;

    Q_INVOKABLE VyProperty* addProperty(const QString& name);
    Q_INVOKABLE VyMorph* addMorph(const QString& name);
    Q_INVOKABLE void removeProperty(VyProperty* property);
    // The properties (morphs included) in the order they were added.
    Q_INVOKABLE QObjectList getProperties() const;
    Q_INVOKABLE int getNumProperties() const;
    Q_INVOKABLE VyProperty* findProperty(const QString& name) const;

    QList<VyProperty*> properties() const;

private:
    QString m_name;
    QString m_type;
};

class VYCORE_EXPORT VyProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(bool numeric READ isNumeric WRITE setNumeric)
    Q_PROPERTY(bool transform READ isTransform WRITE setTransform)
    Q_PROPERTY(bool hidden READ isHidden WRITE setHidden)
    Q_PROPERTY(bool isPrivate READ isPrivate WRITE setPrivate)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked)
public:
    // A numeric, public, visible, unlocked property of node (its parent).
    VyProperty(const QString& name, VyNode* node);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }
    bool isNumeric() const { return m_numeric; }
    void setNumeric(bool on) { m_numeric = on; }
    bool isTransform() const { return m_transform; }
    void setTransform(bool on) { m_transform = on; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool on) { m_hidden = on; }
    bool isPrivate() const { return m_private; }
    void setPrivate(bool on) { m_private = on; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }

    Q_INVOKABLE VyNode* getNode() const;

private:
    QString m_name;
    double m_value = 0.0;
    bool m_numeric = true;
    bool m_transform = false;
    bool m_hidden = false;
    bool m_private = false;
    bool m_locked = false;
};

// A morph: a numeric property that blends a shape in.
class VYCORE_EXPORT VyMorph : public VyProperty
{
    Q_OBJECT
public:
    VyMorph(const QString& name, VyNode* node);
};

typedef QList<VyNode*> VyNodeList;
typedef QList<VyProperty*> VyPropertyList;

// Puts the process's scene on engine as the global "Scene".
VYCORE_EXPORT void vyInstallScene(QScriptEngine* engine);

#endif
