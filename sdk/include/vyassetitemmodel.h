#ifndef VYASSETITEMMODEL_H
#define VYASSETITEMMODEL_H

#include "vyassetcontainer.h"

#include <QAbstractListModel>

// Item models of the asset views: one row per entry of a container, shown a
// page at a time. The model holds a reference on its container and follows
// its contentsChanged() with a reset.
//
// Choices of this host: a page holds getItemsPerPage() rows; 0 (the start)
// puts every entry on one page. getNumPages() is 0 without a container and
// at least 1 with one; setPage() clamps to the pages there are, and the
// current page is clamped again when the container shrinks.
class VYCORE_EXPORT VyAssetPagedModel : public QAbstractListModel
{
    Q_OBJECT
public:
    ~VyAssetPagedModel() override;

    void setContainer(const VyAbstractAssetContainerPtr& container);
    VyAbstractAssetContainerPtr getContainer() const;

    int getItemsPerPage() const;
    void setItemsPerPage(int count);
    int getNumPages() const;
    int getCurrentPage() const;
    void setPage(int page);
    // Reads the container's entries again.
    void update();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The container entry shown at a row of the current page, or -1.
    int entryOfRow(int row) const;

signals:
    void itemsPerPageChanged();
    void pageChanged();

protected:
    explicit VyAssetPagedModel(QObject* parent);
    // How many entries of this model's kind the container lists.
    virtual int entryCount(const VyAbstractAssetContainer& container) const = 0;
    // The index's entry number in the container, or -1 for an index that is
    // not one of this model's rows.
    int entryOf(const QModelIndex& index) const;

private:
    void containerChanged();

    class Private;
    Private* d;
};

// The assets of a container. Display text: the asset's name, followed by
// its file's extension ("Walk.pose") while extensions are shown; tool tip:
// its local file.
class VYCORE_EXPORT VyAssetItemModel : public VyAssetPagedModel
{
    Q_OBJECT
public:
    explicit VyAssetItemModel(QObject* parent = nullptr);
    ~VyAssetItemModel() override;

    // The asset of a row; null for an index of another model or no row.
    VyAssetPtr getAsset(const QModelIndex& index) const;
    bool isExtensionsShown() const { return m_showExtensions; }
    void showExtensions(bool onOff);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int entryCount(const VyAbstractAssetContainer& container) const override;

private:
    bool m_showExtensions = false;
};

// The child containers of a container; display text: the child's name.
class VYCORE_EXPORT VyAssetContainerItemModel : public VyAssetPagedModel
{
    Q_OBJECT
public:
    explicit VyAssetContainerItemModel(QObject* parent = nullptr);
    ~VyAssetContainerItemModel() override;

    VyAbstractAssetContainerPtr getChildContainer(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int entryCount(const VyAbstractAssetContainer& container) const override;
};

#endif
