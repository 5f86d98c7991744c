#ifndef VYASSETPATH_H
#define VYASSETPATH_H

#include "vycore_global.h"

#include <QString>

// The library's name for an asset's file: the asset path made from a local
// file. Assets are compared and listed by it, so two spellings of one file
// give the same asset path.
//
// Choices of this host: an asset path is the local file with '\' turned
// into '/', a "file:" URL prefix removed, and "." and ".." segments and
// doubled separators resolved. It is kept as text; the file need not exist.
// An empty local file gives an empty asset path.
class VYCORE_EXPORT VyAssetPath
{
public:
    VyAssetPath() = default;
    explicit VyAssetPath(const QString& localFile);

    QString getAssetPath() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }
    bool operator==(const VyAssetPath& other) const { return m_path == other.m_path; }
    bool operator!=(const VyAssetPath& other) const { return m_path != other.m_path; }

private:
    QString m_path;
};

#endif
