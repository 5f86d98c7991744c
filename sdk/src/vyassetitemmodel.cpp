/*
 * Presents one page of an asset container's entries as a flat Qt list. The base model does the
 * paging arithmetic and maps a row to a container index, while the two derived models supply the
 * entry count and turn that index into an asset or a child container. Rows are read from the
 * shared container on request, and its change signal leads to a full model reset. Page and page
 * size sit in one private record, and a change to either happens inside such a reset.
 */
#include "vyassetitemmodel.h"

#include "vyfileio.h"

class VyAssetPagedModel::Private
{
public:
    VyAbstractAssetContainerPtr container;
    // Zero means no paging: all entries are shown on one page.
    int perPage = 0;
    int page = 0;
};

VyAssetPagedModel::VyAssetPagedModel(QObject* parent) : QAbstractListModel(parent), d(new Private)
{
    vyRegisterAssetMetaTypes();
}

VyAssetPagedModel::~VyAssetPagedModel()
{
    if (d->container)
        disconnect(d->container.data(), nullptr, this, nullptr);
    delete d;
}

// Swaps the source and returns to the first page, as the old page number has no meaning for other
// contents. The old container is disconnected so that it can no longer reset this model.
void VyAssetPagedModel::setContainer(const VyAbstractAssetContainerPtr& container)
{
    if (container == d->container)
        return;
    beginResetModel();
    if (d->container)
        disconnect(d->container.data(), nullptr, this, nullptr);
    d->container = container;
    d->page = 0;
    if (d->container)
        connect(d->container.data(), &VyAbstractAssetContainer::contentsChanged, this,
                &VyAssetPagedModel::containerChanged);
    endResetModel();
}

VyAbstractAssetContainerPtr VyAssetPagedModel::getContainer() const { return d->container; }
int VyAssetPagedModel::getItemsPerPage() const { return d->perPage; }
int VyAssetPagedModel::getCurrentPage() const { return d->page; }

void VyAssetPagedModel::setItemsPerPage(int count)
{
    count = qMax(0, count);
    if (count == d->perPage)
        return;
    beginResetModel();
    d->perPage = count;
    // Runs after perPage is stored because getNumPages() reads it. With 10 entries, going from
    // page 4 at 2 per page to 5 per page leaves 2 pages, so the page drops to 1.
    d->page = qBound(0, d->page, qMax(0, getNumPages() - 1));
    endResetModel();
    emit itemsPerPageChanged();
}

int VyAssetPagedModel::getNumPages() const
{
    if (!d->container)
        return 0;
    const int entries = entryCount(*d->container);
    // An empty container still counts as one page; only a missing container gives 0.
    if (d->perPage <= 0 || entries == 0)
        return 1;
    // Rounds up so that a partial last page counts: 11 entries at 5 per page give (11 + 4) / 5 =
    // 3.
    return (entries + d->perPage - 1) / d->perPage;
}

void VyAssetPagedModel::setPage(int page)
{
    page = qBound(0, page, qMax(0, getNumPages() - 1));
    if (page == d->page)
        return;
    beginResetModel();
    d->page = page;
    endResetModel();
    emit pageChanged();
}

void VyAssetPagedModel::update()
{
    beginResetModel();
    // The container may have shrunk below the current page, so the page is clamped before views
    // read the rows again.
    d->page = qBound(0, d->page, qMax(0, getNumPages() - 1));
    endResetModel();
}

void VyAssetPagedModel::containerChanged()
{
    update();
}

int VyAssetPagedModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !d->container)
        return 0;
    const int entries = entryCount(*d->container);
    if (d->perPage <= 0)
        return entries;
    // The last page may be short: 11 entries at 5 per page leave 11 - 10 = 1 row on page 2. The
    // lower bound covers a container that shrank before the page was clamped.
    return qBound(0, entries - d->page * d->perPage, d->perPage);
}

int VyAssetPagedModel::entryOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // Without paging the product is 0, so the row is the entry index itself.
    return d->page * d->perPage + row;
}

int VyAssetPagedModel::entryOf(const QModelIndex& index) const
{
    // Indexes of other models are refused, because their rows would point at unrelated entries
    // here.
    if (!index.isValid() || index.model() != this || index.column() != 0)
        return -1;
    return entryOfRow(index.row());
}

// ---------------------------------------------------------------------------

VyAssetItemModel::VyAssetItemModel(QObject* parent) : VyAssetPagedModel(parent) {}
VyAssetItemModel::~VyAssetItemModel() = default;

int VyAssetItemModel::entryCount(const VyAbstractAssetContainer& container) const
{
    return container.getNumAssets();
}

VyAssetPtr VyAssetItemModel::getAsset(const QModelIndex& index) const
{
    const int entry = entryOf(index);
    const VyAbstractAssetContainerPtr container = getContainer();
    if (entry < 0 || !container)
        return VyAssetPtr();
    return container->getAsset(entry);
}

void VyAssetItemModel::showExtensions(bool onOff)
{
    if (onOff == m_showExtensions)
        return;
    m_showExtensions = onOff;
    // Only the display text depends on the flag, so a full reset is not needed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

QVariant VyAssetItemModel::data(const QModelIndex& index, int role) const
{
    const VyAssetPtr asset = getAsset(index);
    if (!asset)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const QString extension = VyFileIO::getFileExtension(asset->getAsLocalFile());
        if (m_showExtensions && !extension.isEmpty())
            return asset->getName() + QLatin1Char('.') + extension;
        return asset->getName();
    }
    case Qt::ToolTipRole:
        return asset->getAsLocalFile();
    default:
        return QVariant();
    }
}

// ---------------------------------------------------------------------------

VyAssetContainerItemModel::VyAssetContainerItemModel(QObject* parent) : VyAssetPagedModel(parent) {}
VyAssetContainerItemModel::~VyAssetContainerItemModel() = default;

int VyAssetContainerItemModel::entryCount(const VyAbstractAssetContainer& container) const
{
    return container.getNumChildContainers();
}

VyAbstractAssetContainerPtr VyAssetContainerItemModel::getChildContainer(const QModelIndex& index) const
{
    const int entry = entryOf(index);
    const VyAbstractAssetContainerPtr container = getContainer();
    if (entry < 0 || !container)
        return VyAbstractAssetContainerPtr();
    return container->getChildContainer(entry);
}

QVariant VyAssetContainerItemModel::data(const QModelIndex& index, int role) const
{
    const VyAbstractAssetContainerPtr child = getChildContainer(index);
    if (!child || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return child->getName();
}
