#ifndef VYASSETVIEW_H
#define VYASSETVIEW_H

#include "vyassetitemmodel.h"

#include <QListView>

// The host's list views of the asset library: VyAssetContainerView shows
// the child containers of a root container, VyAssetView the assets of one
// container. Both show their model a page at a time (see
// VyAssetPagedModel) and share what this base gives:
// - itemsPerPageChanged() when the page size changes, mouseLeave() when the
//   pointer leaves the view, scrolling() when either scroll bar moves, and
//   emptyClick() for a mouse press on no row;
// - a custom context menu policy: the view only emits
//   customContextMenuRequested(), whoever shows it builds the menu;
// - list and icon display modes.
//
// Choices of this host: the views start in ExtendedSelection (several
// entries are picked with Ctrl and Shift), and they track the mouse, so
// entered() reports the row under the pointer without a button held.
class VYCORE_EXPORT VyAssetBrowserView : public QListView
{
    Q_OBJECT
public:
    ~VyAssetBrowserView() override;

    // The container the view shows; null at first.
    void setContainer(const VyAbstractAssetContainerPtr& container);
    VyAbstractAssetContainerPtr getContainer() const;

    int getItemsPerPage() const;
    void setItemsPerPage(int count);
    int getNumPages() const;
    int getCurrentPage() const;
    void setPage(int page);

    void setViewListMode();
    void setViewIconMode();

signals:
    void itemsPerPageChanged();
    void mouseLeave();
    void scrolling();
    void emptyClick();

protected:
    VyAssetBrowserView(VyAssetPagedModel* model, QWidget* parent);
    VyAssetPagedModel* pagedModel() const { return m_model; }

    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    VyAssetPagedModel* m_model;
};

// The child containers of a root container.
class VYCORE_EXPORT VyAssetContainerView : public VyAssetBrowserView
{
    Q_OBJECT
public:
    explicit VyAssetContainerView(QWidget* parent = nullptr);
    ~VyAssetContainerView() override;

    VyAssetContainerItemModel* containerModel() const;
    // The child container shown at index; null for no row of this view.
    VyAbstractAssetContainerPtr getChildContainer(const QModelIndex& index) const;
    // Reads the root container's children again.
    void updateContainers();
};

// The assets of one container, in a VyAssetItemModel. assetHoverChanged()
// reports the asset under the pointer when it changes, and null when the
// pointer leaves the assets.
//
// Choice of this host: the constructor's bool starts the view in icon mode
// (true) or list mode (false).
class VYCORE_EXPORT VyAssetView : public VyAssetBrowserView
{
    Q_OBJECT
public:
    explicit VyAssetView(bool iconMode, QWidget* parent = nullptr);
    ~VyAssetView() override;

    VyAssetItemModel* assetModel() const;
    VyAssetPtr getAsset(const QModelIndex& index) const;
    void updateAssets();
    // Whether row texts end in the file extension.
    void showExtensions(bool onOff);
    bool isExtensionsShown() const;

signals:
    void assetHoverChanged(const VyAssetPtr& asset);

protected:
    void leaveEvent(QEvent* event) override;

private:
    void hover(const QModelIndex& index);

    class Private;
    Private* d;
};

#endif
