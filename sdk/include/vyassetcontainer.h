#ifndef VYASSETCONTAINER_H
#define VYASSETCONTAINER_H

#include "vyasset.h"

#include <QList>

class VyAbstractAssetContainer;
typedef VyTSharedPointer<VyAbstractAssetContainer> VyAbstractAssetContainerPtr;

// A container of the host's asset library: a named node that lists child
// containers and assets. Containers are reference counted like assets
// (VyRefCountedItem): a parent holds its children through shared pointers,
// views hold the container they show, and the last release deletes it.
//
// Every change of what a container lists is announced with
// contentsChanged(), which the asset views' models follow.
class VYCORE_EXPORT VyAbstractAssetContainer : public QObject, public VyRefCountedItem
{
    Q_OBJECT
public:
    ~VyAbstractAssetContainer() override;

    virtual VyAbstractAssetContainerPtr getChildContainer(int index) const = 0;
    virtual VyAssetPtr getAsset(int index) const = 0;
    // Fill the list with every child container or every asset, in order.
    // A library that loads lazily reads its entries here; callers that only
    // need the container loaded may drop the list.
    virtual void getChildContainers(QList<VyAbstractAssetContainerPtr>& containers) const;
    virtual void getAssets(QList<VyAssetPtr>& assets) const;

public slots:
    virtual QString getName() const = 0;
    virtual int getNumChildContainers() const = 0;
    virtual int getNumAssets() const = 0;
    // Reads the container's entries again from where they come from.
    virtual void refresh() = 0;

signals:
    void contentsChanged();
    void refreshed();

protected:
    VyAbstractAssetContainer();
};

// The host's plain in-memory container: scripts and tests build a library
// tree with addContainer() and addAsset(). The asset type is a free label
// of what the container holds ("Poses", "Materials").
//
// Choices of this host: there is no library on disk behind it, so
// refresh() re-reads nothing; it counts the refreshes (getRefreshCount())
// and signals refreshed() and contentsChanged(), so views show the
// container again. Names need not be unique.
class VYCORE_EXPORT VyTypeAssetContainer : public VyAbstractAssetContainer
{
    Q_OBJECT
public:
    explicit VyTypeAssetContainer(const QString& name = QString(), const QString& assetType = QString());
    ~VyTypeAssetContainer() override;

    VyAbstractAssetContainerPtr getChildContainer(int index) const override;
    VyAssetPtr getAsset(int index) const override;

    // Takes a reference on an existing asset or container; a null one, or
    // a container that is this one or holds it, is refused.
    bool appendAsset(VyAsset* asset);
    bool appendContainer(VyAbstractAssetContainer* container);

public slots:
    QString getName() const override;
    void setName(const QString& name);
    QString getAssetType() const;
    int getNumChildContainers() const override;
    int getNumAssets() const override;
    void refresh() override;
    int getRefreshCount() const;

    // New entries, appended at the end. The container keeps them alive.
    VyTypeAssetContainer* addContainer(const QString& name, const QString& assetType = QString());
    VyAsset* addAsset(const QString& name, const QString& localFile = QString());
    // Releases the entry (which deletes it unless someone else holds it).
    bool removeAsset(VyAsset* asset);
    bool removeContainer(VyAbstractAssetContainer* container);
    void clear();

private:
    bool holds(const VyAbstractAssetContainer* container) const;

    class Private;
    Private* d;
};

Q_DECLARE_METATYPE(VyTSharedPointer<VyAbstractAssetContainer>)

// Registers the library's pointer and shared-pointer types with Qt under
// their class names and their typedef names (VyAssetPtr,
// VyAbstractAssetContainerPtr), once per process.
VYCORE_EXPORT void vyRegisterAssetMetaTypes();

#endif
