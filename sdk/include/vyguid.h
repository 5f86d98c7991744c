#ifndef VYGUID_H
#define VYGUID_H

#include "vycore_global.h"
#include <QString>
#include <QUuid>

// A 128-bit class identifier. Built from the text form 8-4-4-4-12 hex digits,
// with or without braces, in any letter case. A text that does not parse gives
// the null identifier. The text form (toString) is upper case without braces,
// so identifiers written in mixed case compare and print alike.
class VYCORE_EXPORT VyGuid
{
public:
    VyGuid() = default;
    explicit VyGuid(const QUuid& uuid) : m_uuid(uuid) {}

    static VyGuid fromString(const QString& text);
    static VyGuid fromCString(const char* text);

    bool isNull() const { return m_uuid.isNull(); }
    QString toString() const;
    QUuid toUuid() const { return m_uuid; }

    friend bool operator==(const VyGuid& a, const VyGuid& b) { return a.m_uuid == b.m_uuid; }
    friend bool operator!=(const VyGuid& a, const VyGuid& b) { return !(a == b); }
    friend bool operator<(const VyGuid& a, const VyGuid& b) { return a.m_uuid < b.m_uuid; }

private:
    QUuid m_uuid;
};

inline uint qHash(const VyGuid& guid, uint seed = 0) { return qHash(guid.toUuid(), seed); }

#endif
