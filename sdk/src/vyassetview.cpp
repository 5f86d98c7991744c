/*
 * Shows the paged asset models in list views and turns mouse and scroll activity into signals. The
 * base view takes over the model passed in by a derived view and forwards paging calls to it; the
 * derived views add typed access to assets or child containers. The asset view also tracks the
 * asset under the mouse and reports it when it changes.
 */
#include "vyassetview.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

VyAssetBrowserView::VyAssetBrowserView(VyAssetPagedModel* model, QWidget* parent)
    : QListView(parent), m_model(model)
{
    vyRegisterAssetMetaTypes();
    // Parenting hands the model to the view, so derived constructors pass a fresh model and do not
    // delete it.
    m_model->setParent(this);
    setModel(m_model);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without mouse tracking, entered and viewportEntered would not follow a pointer that moves
    // with no button held, and hovering depends on them.
    setMouseTracking(true);
    connect(m_model, &VyAssetPagedModel::itemsPerPageChanged, this, &VyAssetBrowserView::itemsPerPageChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &VyAssetBrowserView::scrolling);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &VyAssetBrowserView::scrolling);
}

VyAssetBrowserView::~VyAssetBrowserView() = default;

void VyAssetBrowserView::setContainer(const VyAbstractAssetContainerPtr& container) { m_model->setContainer(container); }
VyAbstractAssetContainerPtr VyAssetBrowserView::getContainer() const { return m_model->getContainer(); }
int VyAssetBrowserView::getItemsPerPage() const { return m_model->getItemsPerPage(); }
void VyAssetBrowserView::setItemsPerPage(int count) { m_model->setItemsPerPage(count); }
int VyAssetBrowserView::getNumPages() const { return m_model->getNumPages(); }
int VyAssetBrowserView::getCurrentPage() const { return m_model->getCurrentPage(); }
void VyAssetBrowserView::setPage(int page) { m_model->setPage(page); }

void VyAssetBrowserView::setViewListMode()
{
    setViewMode(QListView::ListMode);
}

void VyAssetBrowserView::setViewIconMode()
{
    setViewMode(QListView::IconMode);
    // Icon mode makes items movable; the library's order is not the user's.
    setMovement(QListView::Static);
}

void VyAssetBrowserView::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    emit mouseLeave();
}

void VyAssetBrowserView::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base class handles the press, since that handling can run slots that change
    // the rows under the pointer.
    const bool empty = !indexAt(event->pos()).isValid();
    QListView::mousePressEvent(event);
    if (empty)
        emit emptyClick();
}

// ---------------------------------------------------------------------------

VyAssetContainerView::VyAssetContainerView(QWidget* parent)
    : VyAssetBrowserView(new VyAssetContainerItemModel, parent)
{
}

VyAssetContainerView::~VyAssetContainerView() = default;

VyAssetContainerItemModel* VyAssetContainerView::containerModel() const
{
    // The cast holds because this class's constructor passes a VyAssetContainerItemModel to the
    // base.
    return static_cast<VyAssetContainerItemModel*>(pagedModel());
}

VyAbstractAssetContainerPtr VyAssetContainerView::getChildContainer(const QModelIndex& index) const
{
    return containerModel()->getChildContainer(index);
}

void VyAssetContainerView::updateContainers()
{
    containerModel()->update();
}

// ---------------------------------------------------------------------------

class VyAssetView::Private
{
public:
    // The asset last reported by assetHoverChanged; not kept alive by it.
    QPointer<VyAsset> hovered;
};

VyAssetView::VyAssetView(bool iconMode, QWidget* parent)
    : VyAssetBrowserView(new VyAssetItemModel, parent), d(new Private)
{
    if (iconMode)
        setViewIconMode();
    connect(this, &QAbstractItemView::entered, this, &VyAssetView::hover);
    // Here the pointer is over blank space instead of an item, so an invalid index clears the
    // hover.
    connect(this, &QAbstractItemView::viewportEntered, this, [this] { hover(QModelIndex()); });
}

VyAssetView::~VyAssetView()
{
    delete d;
}

VyAssetItemModel* VyAssetView::assetModel() const
{
    return static_cast<VyAssetItemModel*>(pagedModel());
}

VyAssetPtr VyAssetView::getAsset(const QModelIndex& index) const
{
    return assetModel()->getAsset(index);
}

void VyAssetView::updateAssets()
{
    assetModel()->update();
}

void VyAssetView::showExtensions(bool onOff)
{
    assetModel()->showExtensions(onOff);
}

bool VyAssetView::isExtensionsShown() const
{
    return assetModel()->isExtensionsShown();
}

void VyAssetView::hover(const QModelIndex& index)
{
    const VyAssetPtr asset = getAsset(index);
    // Moving within one item, or across blank space, yields the same pointer and no signal. The
    // weak pointer turns null when its asset dies, so a new asset at the same address is not taken
    // for the old one.
    if (asset.data() == d->hovered.data())
        return;
    d->hovered = asset.data();
    emit assetHoverChanged(asset);
}

void VyAssetView::leaveEvent(QEvent* event)
{
    // Clears the hover first, so a change of hovered asset is reported before mouseLeave.
    hover(QModelIndex());
    VyAssetBrowserView::leaveEvent(event);
}
