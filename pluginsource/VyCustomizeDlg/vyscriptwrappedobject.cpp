/*
 * Re-emits a wrapped object's signals on its script wrappers through one shared receiver per
 * source object, found in a map. connectForwards() joins that receiver and reserves a place, but a
 * wrapper enters the listener list only once something connects to one of its own signals. When
 * the source emits, targets() picks the listeners whose table holds that signal's entry.
 */
#include "vyscriptwrappedobject.h"

#include <QHash>
#include <QMetaMethod>

#include <algorithm>

VyScriptWrappedObject::VyScriptWrappedObject() : VyScriptWrappedObject(nullptr) {}

VyScriptWrappedObject::VyScriptWrappedObject(QObject* wrapped) : QObject(nullptr), m_wrapped(wrapped)
{
    setObjectName(QStringLiteral("ObjectScriptWrapper"));
}

VyScriptWrappedObject::~VyScriptWrappedObject()
{
    if (m_forwarder && m_listening)
        m_forwarder->remove(this);
}

QString VyScriptWrappedObject::wrappedName() const
{
    return m_wrapped ? m_wrapped->objectName() : QString();
}

void VyScriptWrappedObject::setWrappedName(const QString& name)
{
    if (m_wrapped)
        m_wrapped->setObjectName(name);
}

void VyScriptWrappedObject::connectForwards(const Forwards& forwards)
{
    if (!m_wrapped)
        return;
    m_forwards = &forwards;
    if (!m_forwarder) {
        m_forwarder = VyForwarder::of(m_wrapped);
        // Taken now, not on listening: if wrappers at places 1 and 2 are connected to in the order
        // 2, 1, place 1 still comes first.
        m_place = m_forwarder->join(&forwards);
    } else {
        m_forwarder->join(&forwards);   // a subclass's longer table, same place
    }
    if (m_listening)
        m_forwarder->listen(this, m_forwards, m_place);
}

// QObject's own signals (the engine watches `destroyed`) forward nothing.
void VyScriptWrappedObject::connectNotify(const QMetaMethod& signal)
{
    if (m_listening || !m_forwarder || signal.enclosingMetaObject() == &QObject::staticMetaObject)
        return;
    m_listening = true;
    m_forwarder->listen(this, m_forwards, m_place);
}

// ---------------------------------------------------------------------------

namespace {
QHash<const QObject*, VyForwarder*>& forwarders()
{
    static QHash<const QObject*, VyForwarder*> all;
    return all;
}
} // namespace

VyForwarder::VyForwarder(QObject* source) : m_source(source)
{
    forwarders().insert(source, this);
    // Not a child of the source: its children are the source's own business.
    connect(source, &QObject::destroyed, this, [this] {
        // Removed at once, as deleteLater() acts only later: a new object at the same address
        // would otherwise find this forwarder.
        forwarders().remove(m_source);
        deleteLater();
    });
}

VyForwarder* VyForwarder::of(QObject* source)
{
    VyForwarder* forwarder = forwarders().value(source);
    return forwarder ? forwarder : new VyForwarder(source);
}

quint64 VyForwarder::join(const VyScriptWrappedObject::Forwards* table)
{
    for (const VyScriptWrappedObject::Forward& f : *table) {
        // Noted whatever f.join returns, so an entry is tried once per source, even when the
        // source is not of the signal's class.
        if (!m_joined.contains(f.join)) {
            m_joined.append(f.join);
            f.join(m_source, this);
        }
    }
    return ++m_places;
}

void VyForwarder::listen(QObject* wrapper, const VyScriptWrappedObject::Forwards* table, quint64 place)
{
    const auto before = [](const Target& t, quint64 p) { return t.place < p; };
    // With places 1 and 3 listed, place 2 goes in before 3, while place 3 again only swaps its
    // table.
    const auto at = std::lower_bound(m_listeners.begin(), m_listeners.end(), place, before);
    if (at != m_listeners.end() && at->place == place)
        at->table = table;
    else
        m_listeners.insert(at, {wrapper, table, place});
}

void VyForwarder::remove(QObject* wrapper)
{
    // Called from the wrapper's destructor, before its QObject part goes, so its pointer still
    // matches; entries already null are swept out too.
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [wrapper](const Target& t) { return !t.wrapper || t.wrapper == wrapper; }),
                      m_listeners.end());
}

// A copy: handlers may make, connect or delete wrappers of the same object.
QVarLengthArray<QPointer<QObject>, 4> VyForwarder::targets(Join join) const
{
    QVarLengthArray<QPointer<QObject>, 4> out;
    for (const Target& t : m_listeners) {
        const auto names = [join](const VyScriptWrappedObject::Forward& f) { return f.join == join; };
        if (std::any_of(t.table->begin(), t.table->end(), names))
            out.append(t.wrapper);
    }
    return out;
}
