/*
 * Holds an asset's name and local file path and emits changed only when a setter brings a
 * different value.
 */
#include "vyasset.h"

class VyAsset::Private
{
public:
    QString name;
    QString localFile;
    int imageReloads = 0;
};

VyAsset::VyAsset(const QString& name, const QString& localFile) : d(new Private)
{
    d->name = name;
    d->localFile = localFile;
}

VyAsset::~VyAsset()
{
    delete d;
}

QString VyAsset::getName() const { return d->name; }
QString VyAsset::getAsLocalFile() const { return d->localFile; }
int VyAsset::getImageReloadCount() const { return d->imageReloads; }

void VyAsset::setName(const QString& name)
{
    if (name == d->name)
        return;
    d->name = name;
    emit changed();
}

void VyAsset::setLocalFile(const QString& path)
{
    if (path == d->localFile)
        return;
    d->localFile = path;
    emit changed();
}

void VyAsset::forceImageReload()
{
    // Reloads are counted and signalled apart from changed, so containers, which relay only
    // changed, do not report them.
    ++d->imageReloads;
    emit imageReloaded();
}
