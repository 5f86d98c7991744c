#ifndef VYASSET_H
#define VYASSET_H

#include "vycore_global.h"
#include "vyrefcounteditem.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One asset of the host's asset library: a named entry that stands for a
// file on disk (a pose, a material, a figure...).
//
// Assets are reference counted (VyRefCountedItem): the container that lists
// an asset holds a reference through VyAssetPtr, and so does every view row
// or variant that hands it on. The last release deletes the asset, so code
// never deletes one directly.
//
// Choices of this host: the library is kept in memory, so an asset is just
// its name and its local file; forceImageReload() has no thumbnail to drop
// and only counts the reloads (a test can read getImageReloadCount()) and
// signals imageReloaded().
class VYCORE_EXPORT VyAsset : public QObject, public VyRefCountedItem
{
    Q_OBJECT
public:
    explicit VyAsset(const QString& name = QString(), const QString& localFile = QString());
    ~VyAsset() override;

public slots:
    QString getName() const;
    void setName(const QString& name);
    // The file on disk that the asset stands for ("" when it has none).
    QString getAsLocalFile() const;
    void setLocalFile(const QString& path);
    // Asks for the asset's thumbnail to be read again.
    void forceImageReload();
    int getImageReloadCount() const;

signals:
    void changed();
    void imageReloaded();

private:
    class Private;
    Private* d;
};

typedef VyTSharedPointer<VyAsset> VyAssetPtr;
Q_DECLARE_METATYPE(VyTSharedPointer<VyAsset>)

#endif
