#include "vyscriptwrappedobject.h"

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

void VyScriptWrappedObject::connectNotify(const QMetaMethod& signal)
{
    if (!m_forwards || !m_wrapped)
        return;
    int i = 0;
    for (const Forward& f : *m_forwards) {
        const quint64 bit = quint64(1) << i++;
        if (!(m_forwarded & bit) && f.own() == signal && f.connect(m_wrapped, this))
            m_forwarded |= bit;
    }
}
