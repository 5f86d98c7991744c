/*
 * Builds a tree of assets and child containers and reports changes through contentsChanged. The
 * abstract class offers list getters built on the count and index calls that the concrete
 * container supplies. Entries are held through shared pointers, so removing one drops a reference
 * and does not necessarily delete it. A change in a listed asset is relayed by its container, but
 * one inside a child container is not passed up.
 */
#include "vyassetcontainer.h"

VyAbstractAssetContainer::VyAbstractAssetContainer()
{
    // Done in the constructor so that the meta types are known before a container can be used.
    vyRegisterAssetMetaTypes();
}

VyAbstractAssetContainer::~VyAbstractAssetContainer() = default;

// Appends direct children to the caller's list without clearing it first; the caller descends
// further if needed.
void VyAbstractAssetContainer::getChildContainers(QList<VyAbstractAssetContainerPtr>& containers) const
{
    for (int i = 0; i < getNumChildContainers(); ++i)
        containers.append(getChildContainer(i));
}

void VyAbstractAssetContainer::getAssets(QList<VyAssetPtr>& assets) const
{
    for (int i = 0; i < getNumAssets(); ++i)
        assets.append(getAsset(i));
}

// ---------------------------------------------------------------------------

class VyTypeAssetContainer::Private
{
public:
    QString name;
    QString assetType;
    // These are strong references, which is why appendContainer has to refuse cycles.
    QList<VyAbstractAssetContainerPtr> containers;
    QList<VyAssetPtr> assets;
    int refreshes = 0;
};

VyTypeAssetContainer::VyTypeAssetContainer(const QString& name, const QString& assetType) : d(new Private)
{
    d->name = name;
    d->assetType = assetType;
}

VyTypeAssetContainer::~VyTypeAssetContainer()
{
    // Entries go with their last reference; none of them calls back here.
    for (const VyAssetPtr& asset : qAsConst(d->assets))
        disconnect(asset.data(), nullptr, this, nullptr);
    delete d;
}

QString VyTypeAssetContainer::getName() const { return d->name; }
QString VyTypeAssetContainer::getAssetType() const { return d->assetType; }
int VyTypeAssetContainer::getNumChildContainers() const { return d->containers.size(); }
int VyTypeAssetContainer::getNumAssets() const { return d->assets.size(); }
int VyTypeAssetContainer::getRefreshCount() const { return d->refreshes; }

void VyTypeAssetContainer::setName(const QString& name)
{
    if (name == d->name)
        return;
    d->name = name;
    emit contentsChanged();
}

VyAbstractAssetContainerPtr VyTypeAssetContainer::getChildContainer(int index) const
{
    // An index out of range gives a null pointer, as it does in getAsset.
    return d->containers.value(index);
}

VyAssetPtr VyTypeAssetContainer::getAsset(int index) const
{
    return d->assets.value(index);
}

void VyTypeAssetContainer::refresh()
{
    // Loads nothing itself. refreshed goes out first, so directly connected handlers can update
    // the entries before contentsChanged is emitted.
    ++d->refreshes;
    emit refreshed();
    emit contentsChanged();
}

// Searches depth first and counts the container itself as held. Only VyTypeAssetContainer children
// are searched further; others are just compared. The recursion ends because appendContainer lets
// no cycle form among them.
bool VyTypeAssetContainer::holds(const VyAbstractAssetContainer* container) const
{
    if (container == this)
        return true;
    for (const VyAbstractAssetContainerPtr& child : qAsConst(d->containers)) {
        if (child.data() == container)
            return true;
        auto* typed = qobject_cast<VyTypeAssetContainer*>(child.data());
        if (typed && typed->holds(container))
            return true;
    }
    return false;
}

bool VyTypeAssetContainer::appendContainer(VyAbstractAssetContainer* container)
{
    if (!container)
        return false;
    // A container that holds this one would make a cycle of references
    // that nothing ever releases.
    auto* typed = qobject_cast<VyTypeAssetContainer*>(container);
    // If A holds B, then B.appendContainer(A) finds A.holds(B) true and is refused. No shared
    // pointer has been made by then, so a refused container gains no reference here.
    if (container == this || (typed && typed->holds(this)))
        return false;
    d->containers.append(VyAbstractAssetContainerPtr(container));
    emit contentsChanged();
    return true;
}

bool VyTypeAssetContainer::appendAsset(VyAsset* asset)
{
    if (!asset)
        return false;
    d->assets.append(VyAssetPtr(asset));
    // UniqueConnection keeps an asset that is listed twice from relaying each change twice.
    connect(asset, &VyAsset::changed, this, &VyAbstractAssetContainer::contentsChanged, Qt::UniqueConnection);
    emit contentsChanged();
    return true;
}

VyTypeAssetContainer* VyTypeAssetContainer::addContainer(const QString& name, const QString& assetType)
{
    // An empty type takes over this container's type. The append result needs no test, since a new
    // container is neither null nor a holder of this one. The list holds a reference to it, so
    // callers must not delete it.
    auto* container = new VyTypeAssetContainer(name, assetType.isEmpty() ? d->assetType : assetType);
    appendContainer(container);
    return container;
}

VyAsset* VyTypeAssetContainer::addAsset(const QString& name, const QString& localFile)
{
    auto* asset = new VyAsset(name, localFile);
    appendAsset(asset);
    return asset;
}

bool VyTypeAssetContainer::removeAsset(VyAsset* asset)
{
    for (int i = 0; i < d->assets.size(); ++i) {
        if (d->assets.at(i).data() != asset)
            continue;
        // Keep the asset alive until the list no longer names it.
        const VyAssetPtr keep = d->assets.takeAt(i);
        // Only the first match is taken out. An asset listed twice stays connected after the first
        // removal and is disconnected by the second.
        if (!d->assets.contains(keep))
            disconnect(asset, nullptr, this, nullptr);
        emit contentsChanged();
        return true;
    }
    return false;
}

bool VyTypeAssetContainer::removeContainer(VyAbstractAssetContainer* container)
{
    for (int i = 0; i < d->containers.size(); ++i) {
        if (d->containers.at(i).data() != container)
            continue;
        // Holds a reference until return, so the child is still alive while contentsChanged
        // handlers run.
        const VyAbstractAssetContainerPtr keep = d->containers.takeAt(i);
        emit contentsChanged();
        return true;
    }
    return false;
}

void VyTypeAssetContainer::clear()
{
    if (d->assets.isEmpty() && d->containers.isEmpty())
        return;
    for (const VyAssetPtr& asset : qAsConst(d->assets))
        disconnect(asset.data(), nullptr, this, nullptr);
    // Swap first: releasing an entry must not find it still listed.
    QList<VyAssetPtr> assets;
    QList<VyAbstractAssetContainerPtr> containers;
    assets.swap(d->assets);
    containers.swap(d->containers);
    // Handlers see an empty container while the local lists still keep the old entries alive;
    // those references go on return.
    emit contentsChanged();
}

void vyRegisterAssetMetaTypes()
{
    // A static local is initialised once, even with several threads, so later calls register
    // nothing again.
    static const bool registered = [] {
        qRegisterMetaType<VyAsset*>("VyAsset*");
        qRegisterMetaType<VyAbstractAssetContainer*>("VyAbstractAssetContainer*");
        qRegisterMetaType<VyTypeAssetContainer*>("VyTypeAssetContainer*");
        // Qt looks meta types up by the name as written, so each pointer type is registered under
        // its template spelling and its alias.
        qRegisterMetaType<VyAssetPtr>("VyTSharedPointer<VyAsset>");
        qRegisterMetaType<VyAssetPtr>("VyAssetPtr");
        qRegisterMetaType<VyAbstractAssetContainerPtr>("VyTSharedPointer<VyAbstractAssetContainer>");
        qRegisterMetaType<VyAbstractAssetContainerPtr>("VyAbstractAssetContainerPtr");
        return true;
    }();
    Q_UNUSED(registered);
}
