/*
 * Passes name reads and writes through to the wrapped QObject; once that object is gone, or was
 * never set, reading gives an empty string and writing does nothing.
 */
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
