#ifndef VJASSETVIEW_H
#define VJASSETVIEW_H

#include "vjwidget.h"

#include "vyassetcontainer.h"

#include <QModelIndex>
#include <QStringList>
#include <QVariantList>

class QAbstractItemModel;
class VyAssetContainerView;
class VyAssetView;
class VyMenu;

// Script wrappers of the host's asset library views. Beyond the views' own
// operations they
// - turn the views' model-index signals into signals that carry the
//   container or asset of the row (rows without one emit nothing);
// - select rows by name and hand the selection out as a list of variants
//   holding shared pointers (meta-types "VyTSharedPointer<VyAsset>" and
//   "VyTSharedPointer<VyAbstractAssetContainer>"), last selected first;
// - show a context menu that script handlers of contextMenuAboutToShow
//   fill, ending in a separator and "Refresh" (which refreshes the view's
//   container and reloads its assets' images). The menu passed to the
//   handlers lives only while the signal and the menu run.
//
// On an engine where the view classes are registered, both shared-pointer
// types reach scripts as the container or asset object (null for a null
// pointer) and are taken back from such objects, so scripts can read names
// and pass containers on.

// Shared-pointer meta-type ids, registered once per process on first use.
int vyAssetPtrMetaTypeId();
int vyAssetContainerPtrMetaTypeId();

// The first row directly under parent whose display text equals name,
// ignoring case; an invalid index when none does.
QModelIndex findModelIndex(QAbstractItemModel* model, const QModelIndex& parent, const QString& name);
// The same; with matchByFileName over the host's asset model, a row with an
// asset is compared by the short file name of the asset's path instead.
QModelIndex findAssetModelIndex(QAbstractItemModel* model, const QModelIndex& parent, const QString& name,
                                bool matchByFileName);

// The child containers of a root container.
class VyAssetContainerListView : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectionMode READ selectionMode WRITE setSelectionMode)

public:
    enum SelectionMode {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2,
        ExtendedSelection = 3,
        ContiguousSelection = 4
    };
    Q_ENUM(SelectionMode)

    explicit VyAssetContainerListView(VyWidget* parent);

    // Written with a number outside SelectionMode, it keeps its value.
    int selectionMode() const;
    void setSelectionMode(int mode);

public slots:
    void clearSelection();
    void reset();
    void scrollToBottom();
    void scrollToTop();
    void selectAll();
    void setRootContainer(VyAbstractAssetContainer* container);
    VyAbstractAssetContainerPtr getRootContainer() const;
    int getNumPages() const;
    void setPage(int page);
    int getPage() const;
    void updateContainers();
    void setViewListMode();
    void setViewIconMode();
    bool selectContainers(const QStringList& names);
    QVariantList getSelectedContainers() const;

signals:
    void itemsPerPageChanged();
    void mouseLeave();
    void scrolling();
    void emptyClick();
    void contextMenuAboutToShow(VyMenu* menu, QVariantList containers);
    void containerActivated(VyAbstractAssetContainerPtr container);
    void containerClicked(VyAbstractAssetContainerPtr container);
    void containerDoubleClicked(VyAbstractAssetContainerPtr container);
    void containerEntered(VyAbstractAssetContainerPtr container);
    void containerPressed(VyAbstractAssetContainerPtr container);

private slots:
    void refreshContainer();
    void handleContainerViewContext(QPoint pos);
    void handleActivated(QModelIndex index);
    void handleClicked(QModelIndex index);
    void handleDoubleClicked(QModelIndex index);
    void handleEntered(QModelIndex index);
    void handlePressed(QModelIndex index);

private:
    VyAssetContainerView* view() const;
    void relay(void (VyAssetContainerListView::*signal)(VyAbstractAssetContainerPtr), const QModelIndex& index);
};

// The assets of one container.
class VyAssetListView : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectionMode READ selectionMode WRITE setSelectionMode)

public:
    enum SelectionMode {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2,
        ExtendedSelection = 3,
        ContiguousSelection = 4
    };
    Q_ENUM(SelectionMode)

    explicit VyAssetListView(VyWidget* parent);

    int selectionMode() const;
    void setSelectionMode(int mode);

public slots:
    void clearSelection();
    void reset();
    void scrollToBottom();
    void scrollToTop();
    void selectAll();
    void setContainer(VyAbstractAssetContainer* container);
    VyAbstractAssetContainerPtr getContainer() const;
    int getNumPages() const;
    void setPage(int page);
    int getPage() const;
    void updateAssets();
    void showExtensions(bool onOff);
    bool isExtensionsShown() const;
    void setViewListMode();
    void setViewIconMode();
    bool selectAssets(const QStringList& names);
    QVariantList getSelectedAssets() const;

signals:
    void itemsPerPageChanged();
    void mouseLeave();
    void scrolling();
    void emptyClick();
    void assetHoverChanged(VyAssetPtr asset);
    void contextMenuAboutToShow(VyMenu* menu, QVariantList assets);
    void assetActivated(VyAssetPtr asset);
    void assetClicked(VyAssetPtr asset);
    void assetDoubleClicked(VyAssetPtr asset);
    void assetEntered(VyAssetPtr asset);
    void assetPressed(VyAssetPtr asset);

private slots:
    void refreshContainer();
    void handleAssetViewContext(QPoint pos);
    void handleActivated(QModelIndex index);
    void handleClicked(QModelIndex index);
    void handleDoubleClicked(QModelIndex index);
    void handleEntered(QModelIndex index);
    void handlePressed(QModelIndex index);

private:
    VyAssetView* view() const;
    void relay(void (VyAssetListView::*signal)(VyAssetPtr), const QModelIndex& index);
};

// Factory of both view classes: the widget kind, whose registration also
// makes the library's shared pointers and the context menu convert on the
// engine.
template <class T>
class VyAssetViewFactory : public VyTScriptWidgetFactory<T>
{
public:
    using VyTScriptWidgetFactory<T>::VyTScriptWidgetFactory;
    void registerClass(QScriptEngine* engine) const override;
};

void vyRegisterAssetScriptTypes(QScriptEngine* engine);

template <class T>
void VyAssetViewFactory<T>::registerClass(QScriptEngine* engine) const
{
    VyTScriptWidgetFactory<T>::registerClass(engine);
    if (engine)
        vyRegisterAssetScriptTypes(engine);
}

#endif
