#include "vyscriptwrappedobject.h"

#include <algorithm>

VyScriptWrappedObject::VyScriptWrappedObject() : VyScriptWrappedObject(nullptr) {}

VyScriptWrappedObject::VyScriptWrappedObject(QObject* wrapped) : QObject(nullptr), m_wrapped(wrapped)
{
    setObjectName(QStringLiteral("ObjectScriptWrapper"));
}

VyScriptWrappedObject::~VyScriptWrappedObject() = default;

QString VyScriptWrappedObject::wrappedName() const
{
    return m_wrapped ? m_wrapped->objectName() : QString();
}

void VyScriptWrappedObject::setWrappedName(const QString& name)
{
    if (m_wrapped)
        m_wrapped->setObjectName(name);
}

// The whole table is connected at once, in its order, so handlers of two
// signals forwarded from one source signal run in the same order whichever
// a script connects first.
void VyScriptWrappedObject::connectNotify(const QMetaMethod& signal)
{
    if (!m_forwards || m_forwarded || !m_wrapped)
        return;
    const auto isForwarded = [&signal](const Forward& f) { return f.own() == signal; };
    if (std::none_of(m_forwards->begin(), m_forwards->end(), isForwarded))
        return;
    m_forwarded = true;
    for (const Forward& f : *m_forwards)
        f.connect(m_wrapped, this);
}
