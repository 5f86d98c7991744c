/*
 * Holds a version in four 16-bit fields and reduces every comparison to one of the packed 64-bit
 * numbers from toNumber(), so ordering and equality cannot disagree.
 */
#ifndef VYVERSION_H
#define VYVERSION_H

#include "vycore_global.h"
#include <QString>

// A four-part version number (major.minor.revision.build), each part an
// unsigned 16-bit number. Compared part by part, major first.
class VYCORE_EXPORT VyVersion
{
public:
    VyVersion() = default;
    VyVersion(unsigned short major, unsigned short minor, unsigned short revision, unsigned short build)
        : m_major(major), m_minor(minor), m_revision(revision), m_build(build) {}

    unsigned short major() const { return m_major; }
    unsigned short minor() const { return m_minor; }
    unsigned short revision() const { return m_revision; }
    unsigned short build() const { return m_build; }

    void set(unsigned short major, unsigned short minor, unsigned short revision, unsigned short build)
    { m_major = major; m_minor = minor; m_revision = revision; m_build = build; }

    // "4.22.0.7"
    QString toString() const;
    quint64 toNumber() const
    { return (quint64(m_major) << 48) | (quint64(m_minor) << 32) | (quint64(m_revision) << 16) | m_build; }

    friend bool operator==(const VyVersion& a, const VyVersion& b) { return a.toNumber() == b.toNumber(); }
    friend bool operator!=(const VyVersion& a, const VyVersion& b) { return !(a == b); }
    friend bool operator<(const VyVersion& a, const VyVersion& b) { return a.toNumber() < b.toNumber(); }

private:
    unsigned short m_major = 0;
    unsigned short m_minor = 0;
    unsigned short m_revision = 0;
    unsigned short m_build = 0;
};

#endif
