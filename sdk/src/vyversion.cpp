/*
 * Converts versions and GUIDs to text, and text to GUIDs.
 */
#include "vyversion.h"
#include "vyguid.h"

QString VyVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_revision).arg(m_build);
}

VyGuid VyGuid::fromString(const QString& text)
{
    const QString t = text.trimmed();
    // QUuid accepts the braced form only reliably; add braces when missing.
    const QString braced = t.startsWith(QLatin1Char('{')) ? t : QLatin1Char('{') + t + QLatin1Char('}');
    // Text that QUuid cannot parse gives a null GUID, not an error.
    return VyGuid(QUuid(braced));
}

VyGuid VyGuid::fromCString(const char* text)
{
    return text ? fromString(QString::fromLatin1(text)) : VyGuid();
}

QString VyGuid::toString() const
{
    // A null GUID prints as an empty string, not as zeros; others print in upper case without
    // braces.
    if (m_uuid.isNull())
        return QString();
    return m_uuid.toString(QUuid::WithoutBraces).toUpper();
}
