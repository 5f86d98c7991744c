/*
 * Collects groups of file extensions and writes them as Qt file dialog filters; addExtension()
 * adds to the group that newFilter() started last.
 */
#include "vyfilefilter.h"

VyFileFilter::VyFileFilter() = default;

void VyFileFilter::newFilter(const QString& name) { m_filters.append({name, {}}); }

void VyFileFilter::addExtension(const QString& extension)
{
    // "*.png", ".png" and "png" are all stored as png.
    QString ext = extension.trimmed();
    if (ext.startsWith(QLatin1String("*.")))
        ext.remove(0, 2);
    else if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext.isEmpty())
        return;
    // An extension that comes before any group starts an unnamed one.
    if (m_filters.isEmpty())
        newFilter(QString());
    m_filters.last().extensions.append(ext);
}

int VyFileFilter::getNumFilters() const { return m_filters.size(); }
// value() returns an empty Filter for an index out of range, so the name is then empty.
QString VyFileFilter::getFilterName(int index) const { return m_filters.value(index).name; }
QStringList VyFileFilter::getExtensions(int index) const { return m_filters.value(index).extensions; }

void VyFileFilter::setDefaultFilter(int index)
{
    if (index >= 0 && index < m_filters.size())
        m_default = index;
}

int VyFileFilter::getDefaultFilter() const { return m_default; }

QStringList VyFileFilter::toQtFilters() const
{
    QStringList result;
    for (const Filter& f : m_filters) {
        QStringList patterns;
        // A lone star stays as it is, since "*.*" would ask for a dot in the name.
        for (const QString& ext : f.extensions)
            patterns.append(ext == QLatin1String("*") ? ext : QStringLiteral("*.") + ext);
        // A group without extensions matches all files.
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        const QString list = patterns.join(QLatin1Char(' '));
        result.append(f.name.isEmpty() ? list : QStringLiteral("%1 (%2)").arg(f.name, list));
    }
    return result;
}

QString VyFileFilter::toQtFilterString() const { return toQtFilters().join(QStringLiteral(";;")); }
