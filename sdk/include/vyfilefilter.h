#ifndef VYFILEFILTER_H
#define VYFILEFILTER_H

#include "vycore_global.h"
#include <QList>
#include <QString>
#include <QStringList>

// A list of named file filters for the host's file dialogs. newFilter begins
// a filter; addExtension adds an extension (without dot, "*" for any file)
// to the filter begun last. One filter is the default, preselected in the
// dialog (the first unless setDefaultFilter chose another).
//
// Choices: an extension given with a leading "." or "*." is stored without
// it; an extension added before any filter was begun begins an unnamed
// filter, so it is not lost. A filter without extensions matches every file.
class VYCORE_EXPORT VyFileFilter
{
public:
    VyFileFilter();

    void newFilter(const QString& name);
    void addExtension(const QString& extension);
    int getNumFilters() const;
    QString getFilterName(int index) const;
    QStringList getExtensions(int index) const;
    // An index out of range is ignored.
    void setDefaultFilter(int index);
    int getDefaultFilter() const;

    // Qt's filter texts, one per filter: "Images (*.png *.jpg)", "All Files (*)".
    QStringList toQtFilters() const;
    QString toQtFilterString() const;   // joined with ";;"

private:
    struct Filter
    {
        QString name;
        QStringList extensions;
    };
    QList<Filter> m_filters;
    int m_default = 0;
};

#endif
