/*
 * Wraps two host item views, one of containers and one of assets, as widgets for scripts, and
 * teaches a script engine to convert the library's shared pointers, menus and actions. Each
 * constructor registers the meta-types, gives the host view its parent and connects its signals.
 * Index signals reach private handlers, which look up the item and emit it again as a shared
 * pointer. Selecting by name, listing the selection, refreshing and the context menu run through
 * common helpers, to which each class passes its own lookup.
 */
#include "vjassetview.h"

#include "vyapp.h"
#include "vyassetitemmodel.h"
#include "vyassetpath.h"
#include "vyassetview.h"
#include "vyfileio.h"
#include "vymenu.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QScriptEngine>

#include <functional>

namespace {

// Registers a shared pointer of T with Qt under its class-template name and
// its typedef name (the spelling of the wrappers' signatures); the first
// call's id is kept.
template <class T>
int sharedPointerMetaTypeId(const char* name, const char* typedefName)
{
    // Each T gets its own static id. Zero can stand for "not registered yet" because Qt gives
    // registered user types ids well above it.
    static int id = 0;
    if (id == 0) {
        vyRegisterAssetMetaTypes();
        id = qRegisterMetaType<VyTSharedPointer<T>>(name);
        qRegisterMetaType<VyTSharedPointer<T>>(typedefName);
    }
    return id;
}

// Called by both constructors and by the engine registration, so the order in which widgets and
// engines are made does not matter; later calls find the types already registered.
void registerWrapperTypes()
{
    vyAssetPtrMetaTypeId();
    vyAssetContainerPtrMetaTypeId();
    qRegisterMetaType<VyMenu*>("VyMenu*");
}

// Host view signals forwarded as they are, then the relays to the
// wrapper's private slots; contextSlot differs by class.
void connectView(QObject* view, QObject* wrapper, const char* contextSlot)
{
    // One string names both the source and the target signal, so each wrapper class must declare
    // these signals with exactly the same signatures. String connections are checked only at run
    // time: a mismatch gives a warning and no connection, not a compile error.
    static const char* const forwarded[] = {
        SIGNAL(itemsPerPageChanged()), SIGNAL(mouseLeave()), SIGNAL(scrolling()), SIGNAL(emptyClick()),
    };
    for (const char* signal : forwarded)
        QObject::connect(view, signal, wrapper, signal);
    // The slots are found by name through the meta-object, which is how one function can reach the
    // private slots of two unrelated classes. Renaming a handler in either class means changing
    // this table too.
    static const char* const relays[][2] = {
        {SIGNAL(activated(QModelIndex)), SLOT(handleActivated(QModelIndex))},
        {SIGNAL(clicked(QModelIndex)), SLOT(handleClicked(QModelIndex))},
        {SIGNAL(doubleClicked(QModelIndex)), SLOT(handleDoubleClicked(QModelIndex))},
        {SIGNAL(entered(QModelIndex)), SLOT(handleEntered(QModelIndex))},
        {SIGNAL(pressed(QModelIndex)), SLOT(handlePressed(QModelIndex))},
    };
    for (const auto& relay : relays)
        QObject::connect(view, relay[0], wrapper, relay[1]);
    QObject::connect(view, SIGNAL(customContextMenuRequested(QPoint)), wrapper, contextSlot);
}

// Accepts Qt's modes 0 (NoSelection) to 4 (ContiguousSelection). The setters ignore anything else,
// so a script passing 5 or -1 leaves the current mode as it was, and no value outside the enum is
// ever cast to it.
bool validSelectionMode(int mode)
{
    return mode >= QAbstractItemView::NoSelection && mode <= QAbstractItemView::ContiguousSelection;
}

using Finder = std::function<QModelIndex(QAbstractItemModel*, const QString&)>;

// Steps 3 and 4 of a selection by names: the view's selection becomes the
// top-level rows that match, each scrolled to. True when any name matched.
bool selectByNames(QAbstractItemView* view, const QStringList& names, const Finder& find)
{
    // A view has no selection model until it has a model.
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection)
        return false;
    // The old selection goes before the search, so when no name matches the view ends with nothing
    // selected.
    selection->clearSelection();
    bool found = false;
    for (const QString& name : names) {
        // An empty name would otherwise match a row whose text is empty.
        if (name.isEmpty())
            continue;
        const QModelIndex index = find(view->model(), name);
        if (index.row() < 0 || index.column() < 0 || !index.model())
            continue;
        // Each match scrolls in turn, so the last one found decides the final position.
        view->scrollTo(index, QAbstractItemView::PositionAtCenter);
        // Select adds to what is selected, so the matches accumulate. With rows "A" and "B", the
        // names "a", "" and "zz" select row 0 and return true; a name given twice changes nothing
        // more.
        selection->select(index, QItemSelectionModel::Select);
        found = true;
    }
    return found;
}

// The selected rows' items as variants of the shared-pointer meta-type, in
// the reverse of selectedIndexes() order; rows without an item are left out.
template <class T>
QVariantList selectedItems(const QAbstractItemView* view, int typeId,
                           const std::function<VyTSharedPointer<T>(const QModelIndex&)>& itemOf)
{
    QVariantList result;
    if (!view || !view->selectionModel())
        return result;
    QList<VyTSharedPointer<T>> items;
    // itemOf gives an empty pointer for an index without an item, and such indexes are dropped
    // here, so the result can be shorter than the selection.
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
        VyTSharedPointer<T> item = itemOf(index);
        if (item)
            items.append(item);
    }
    // Indexes in the order 2, 0, 1 come out as 1, 0, 2. QVariant copies the value through an
    // untyped pointer, so typeId must be the id registered for this very VyTSharedPointer<T>;
    // another id would make it read the memory as the wrong type.
    for (int i = items.size() - 1; i >= 0; --i)
        result.append(QVariant(typeId, &items.at(i)));
    return result;
}

// The context menu: handlers fill it through announce, then the separator
// and the refresh entry close it. The view may be gone once the handlers
// have run, so only the position is taken from it.
void runContextMenu(QAbstractItemView* view, QObject* wrapper, const QString& refreshText, const QPoint& pos,
                    const std::function<void(VyMenu*)>& announce)
{
    const QPoint global = view->viewport()->mapToGlobal(pos);
    VyMenu menu;
    // The handlers run before anything else is added, so their entries stand above the separator
    // and the refresh entry.
    announce(&menu);
    menu.addSeparator(0);
    // The slot is given by name, so every wrapper passed in needs a refreshContainer() slot.
    menu.addItem(refreshText, wrapper, SLOT(refreshContainer()), 0);
    // exec() returns once the menu closes, and the menu is destroyed with this function: a handler
    // must not keep the pointer.
    menu.exec(global);
}

// Does nothing for an empty container except hold the busy cursor object for the length of the
// call.
void refresh(const VyAbstractAssetContainerPtr& container)
{
    const VyBusyCursor busy;
    if (container) {
        // The container is refreshed first, so the loop goes through the assets it has afterwards.
        // The count is read again on each pass, and positions without an asset are skipped.
        container->refresh();
        for (int i = 0; i < container->getNumAssets(); ++i) {
            if (const VyAssetPtr asset = container->getAsset(i))
                asset->forceImageReload();
        }
    }
}

// --- script conversions of the library's shared pointers -------------------

template <class T>
QScriptValue sharedPointerToScript(QScriptEngine* engine, const VyTSharedPointer<T>& pointer)
{
    // The script object does not keep the item alive: once the library
    // releases it, the object answers calls with an error, never a crash.
    if (!pointer)
        return engine->nullValue();
    // An existing wrapper is reused, so a script that receives the same item twice gets the same
    // object, with any properties it set on it.
    return engine->newQObject(pointer.data(), QScriptEngine::QtOwnership,
                              QScriptEngine::PreferExistingWrapperObject);
}

// Reads the pointer back from either form a script may hold: a variant with the shared pointer
// inside, or a wrapped QObject. A variant of an unrelated type gives an empty pointer, and so the
// caller must expect one.
template <class T>
void sharedPointerFromScript(const QScriptValue& value, VyTSharedPointer<T>& pointer)
{
    if (value.isVariant()) {
        pointer = qvariant_cast<VyTSharedPointer<T>>(value.toVariant());
        return;
    }
    // Anything that is not a wrapped T, such as a number or an object of another class, comes
    // through the cast as null.
    pointer.reset(qobject_cast<T*>(value.toQObject()));
}

// The parameter is a reference to a constant pointer because qScriptRegisterMetaType expects a
// const reference to the registered type, here T* itself. Qt ownership is essential for the menu
// of runContextMenu: it lives on the stack, and the engine's garbage collection must never delete
// it.
template <class T>
QScriptValue objectToScript(QScriptEngine* engine, T* const& object)
{
    if (!object)
        return engine->nullValue();
    return engine->newQObject(object, QScriptEngine::QtOwnership, QScriptEngine::PreferExistingWrapperObject);
}

// A value that wraps no T gives null, not a script error.
template <class T>
void objectFromScript(const QScriptValue& value, T*& object)
{
    object = qobject_cast<T*>(value.toQObject());
}

} // namespace

// The id that getSelectedAssets() needs to build its variants; asking for it registers the type if
// that has not happened yet.
int vyAssetPtrMetaTypeId()
{
    return sharedPointerMetaTypeId<VyAsset>("VyTSharedPointer<VyAsset>", "VyAssetPtr");
}

int vyAssetContainerPtrMetaTypeId()
{
    return sharedPointerMetaTypeId<VyAbstractAssetContainer>("VyTSharedPointer<VyAbstractAssetContainer>",
                                                            "VyAbstractAssetContainerPtr");
}

// The conversions belong to one engine, so this must run for each engine that handles these types.
// The Qt meta-types are registered first and are common to the whole process.
void vyRegisterAssetScriptTypes(QScriptEngine* engine)
{
    registerWrapperTypes();
    qScriptRegisterMetaType<VyAssetPtr>(engine, &sharedPointerToScript<VyAsset>, &sharedPointerFromScript<VyAsset>);
    qScriptRegisterMetaType<VyAbstractAssetContainerPtr>(engine, &sharedPointerToScript<VyAbstractAssetContainer>,
                                                         &sharedPointerFromScript<VyAbstractAssetContainer>);
    qScriptRegisterMetaType<VyMenu*>(engine, &objectToScript<VyMenu>, &objectFromScript<VyMenu>);
    qScriptRegisterMetaType<QAction*>(engine, &objectToScript<QAction>, &objectFromScript<QAction>);
}

// Matches by the displayed text alone; the container view selects this way.
QModelIndex findModelIndex(QAbstractItemModel* model, const QModelIndex& parent, const QString& name)
{
    return findAssetModelIndex(model, parent, name, false);
}

// Returns the first direct child of parent whose name matches without regard to case, or an
// invalid index. It does not descend into children, so of two rows with the same name the second
// is never found.
QModelIndex findAssetModelIndex(QAbstractItemModel* model, const QModelIndex& parent, const QString& name,
                                bool matchByFileName)
{
    if (!model)
        return QModelIndex();
    // Stays null when file names are not wanted or the model is of another class; the displayed
    // text is then compared.
    auto* assets = matchByFileName ? qobject_cast<VyAssetItemModel*>(model) : nullptr;
    // The count is read again after every row: a model may grow as it is read.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString text = model->data(index, Qt::DisplayRole).toString();
        if (assets) {
            // The file name replaces the displayed text only when the row has an asset; a row
            // without one is still compared by its text.
            if (const VyAssetPtr asset = assets->getAsset(index))
                text = VyFileIO::getShortFileName(VyAssetPath(asset->getAsLocalFile()).getAssetPath());
        }
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return QModelIndex();
}

// ---------------------------------------------------------------------------

VyAssetContainerListView::VyAssetContainerListView(VyWidget* parent) : VyWidget(new VyAssetContainerView)
{
    // Registration comes before the connections, whose signals carry these types.
    registerWrapperTypes();
    VyAssetContainerView* v = view();
    // The base class is handed a view made without a parent, so the parent is set here.
    v->setParent(widgetOf(parent));
    setObjectName(QStringLiteral("AssetContainerListView"));
    connectView(v, this, SLOT(handleContainerViewContext(QPoint)));
}

VyAssetContainerView* VyAssetContainerListView::view() const
{
    // The cast is valid because the constructor gives the base class exactly this type of widget.
    // It has to change along with the constructor.
    return static_cast<VyAssetContainerView*>(widget());
}

// The guard introduces containerView from view() and is given the value to fall back on, here
// NoSelection; methods returning void leave that argument empty.
int VyAssetContainerListView::selectionMode() const { VY_GUARD_OR(containerView, view(), NoSelection); return containerView->selectionMode(); }

void VyAssetContainerListView::setSelectionMode(int mode)
{
    VY_GUARD_OR(containerView, view(), );
    if (validSelectionMode(mode))
        containerView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
}

void VyAssetContainerListView::clearSelection() { VY_GUARD_OR(containerView, view(), ); containerView->clearSelection(); }
void VyAssetContainerListView::reset() { VY_GUARD_OR(containerView, view(), ); containerView->reset(); }
void VyAssetContainerListView::scrollToBottom() { VY_GUARD_OR(containerView, view(), ); containerView->scrollToBottom(); }
void VyAssetContainerListView::scrollToTop() { VY_GUARD_OR(containerView, view(), ); containerView->scrollToTop(); }
void VyAssetContainerListView::selectAll() { VY_GUARD_OR(containerView, view(), ); containerView->selectAll(); }

void VyAssetContainerListView::setRootContainer(VyAbstractAssetContainer* container)
{
    VY_GUARD_OR(containerView, view(), );
    containerView->setContainer(VyAbstractAssetContainerPtr(container));
}

VyAbstractAssetContainerPtr VyAssetContainerListView::getRootContainer() const
{
    VY_GUARD_OR(containerView, view(), VyAbstractAssetContainerPtr());
    return containerView->getContainer();
}

int VyAssetContainerListView::getNumPages() const { VY_GUARD_OR(containerView, view(), 0); return containerView->getNumPages(); }
void VyAssetContainerListView::setPage(int page) { VY_GUARD_OR(containerView, view(), ); containerView->setPage(page); }
int VyAssetContainerListView::getPage() const { VY_GUARD_OR(containerView, view(), 0); return containerView->getCurrentPage(); }
void VyAssetContainerListView::updateContainers() { VY_GUARD_OR(containerView, view(), ); containerView->updateContainers(); }
void VyAssetContainerListView::setViewListMode() { VY_GUARD_OR(containerView, view(), ); containerView->setViewListMode(); }
void VyAssetContainerListView::setViewIconMode() { VY_GUARD_OR(containerView, view(), ); containerView->setViewIconMode(); }

bool VyAssetContainerListView::selectContainers(const QStringList& names)
{
    VY_GUARD_OR(containerView, view(), false);
    const VyAbstractAssetContainerPtr root = containerView->getContainer();
    // Leaving here keeps the current selection, unlike a search that finds nothing, which clears
    // it.
    if (names.isEmpty() || !root)
        return false;
    QList<VyAbstractAssetContainerPtr> entries;
    root->getChildContainers(entries);
    return selectByNames(containerView, names, [](QAbstractItemModel* model, const QString& name) {
        return findModelIndex(model, QModelIndex(), name);
    });
}

// The list is in the reverse of the view's selectedIndexes() order, and each entry is a variant
// holding a shared pointer.
QVariantList VyAssetContainerListView::getSelectedContainers() const
{
    VY_GUARD_OR(containerView, view(), QVariantList());
    return selectedItems<VyAbstractAssetContainer>(containerView, vyAssetContainerPtrMetaTypeId(), [containerView](const QModelIndex& index) {
        return containerView->getChildContainer(index);
    });
}

// Also called by name from the context menu's refresh entry, so it must remain a slot with this
// signature.
void VyAssetContainerListView::refreshContainer()
{
    VY_GUARD_OR(containerView, view(), );
    refresh(containerView->getContainer());
}

// The selection is read as the signal is emitted, before the first handler runs, so all handlers
// receive the same list even if one of them changes the selection.
void VyAssetContainerListView::handleContainerViewContext(QPoint pos)
{
    VY_GUARD_OR(containerView, view(), );
    runContextMenu(containerView, this, tr("Refresh"), pos,
                   [this](VyMenu* menu) { emit contextMenuAboutToShow(menu, getSelectedContainers()); });
}

// Turns an index signal of the view into the given container signal. An index without a container
// emits nothing, so receivers always get a usable pointer; the local copy holds it during the
// emission.
void VyAssetContainerListView::relay(void (VyAssetContainerListView::*signal)(VyAbstractAssetContainerPtr),
                                     const QModelIndex& index)
{
    VY_GUARD_OR(containerView, view(), );
    if (const VyAbstractAssetContainerPtr container = containerView->getChildContainer(index))
        emit (this->*signal)(container);
}

// These handlers differ only in the signal they pass on; connectView() finds them by name and
// argument type.
void VyAssetContainerListView::handleActivated(QModelIndex index) { relay(&VyAssetContainerListView::containerActivated, index); }
void VyAssetContainerListView::handleClicked(QModelIndex index) { relay(&VyAssetContainerListView::containerClicked, index); }
void VyAssetContainerListView::handleDoubleClicked(QModelIndex index) { relay(&VyAssetContainerListView::containerDoubleClicked, index); }
void VyAssetContainerListView::handleEntered(QModelIndex index) { relay(&VyAssetContainerListView::containerEntered, index); }
void VyAssetContainerListView::handlePressed(QModelIndex index) { relay(&VyAssetContainerListView::containerPressed, index); }

// ---------------------------------------------------------------------------

VyAssetListView::VyAssetListView(VyWidget* parent) : VyWidget(new VyAssetView(true))
{
    registerWrapperTypes();
    VyAssetView* v = view();
    v->setParent(widgetOf(parent));
    setObjectName(QStringLiteral("AssetListView"));
    // Connected here because connectView() serves both classes. The signal spells its argument as
    // VyAssetPtr, the typedef name that registerWrapperTypes() has just made known to Qt.
    connect(v, SIGNAL(assetHoverChanged(VyAssetPtr)), this, SIGNAL(assetHoverChanged(VyAssetPtr)));
    connectView(v, this, SLOT(handleAssetViewContext(QPoint)));
}

VyAssetView* VyAssetListView::view() const
{
    // Relies on the constructor having given the base class a VyAssetView.
    return static_cast<VyAssetView*>(widget());
}

int VyAssetListView::selectionMode() const { VY_GUARD_OR(assetView, view(), NoSelection); return assetView->selectionMode(); }

void VyAssetListView::setSelectionMode(int mode)
{
    VY_GUARD_OR(assetView, view(), );
    // A mode outside Qt's range is ignored and the present one stays.
    if (validSelectionMode(mode))
        assetView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
}

void VyAssetListView::clearSelection() { VY_GUARD_OR(assetView, view(), ); assetView->clearSelection(); }
void VyAssetListView::reset() { VY_GUARD_OR(assetView, view(), ); assetView->reset(); }
void VyAssetListView::scrollToBottom() { VY_GUARD_OR(assetView, view(), ); assetView->scrollToBottom(); }
void VyAssetListView::scrollToTop() { VY_GUARD_OR(assetView, view(), ); assetView->scrollToTop(); }
void VyAssetListView::selectAll() { VY_GUARD_OR(assetView, view(), ); assetView->selectAll(); }

void VyAssetListView::setContainer(VyAbstractAssetContainer* container)
{
    VY_GUARD_OR(assetView, view(), );
    assetView->setContainer(VyAbstractAssetContainerPtr(container));
}

VyAbstractAssetContainerPtr VyAssetListView::getContainer() const
{
    VY_GUARD_OR(assetView, view(), VyAbstractAssetContainerPtr());
    return assetView->getContainer();
}

int VyAssetListView::getNumPages() const { VY_GUARD_OR(assetView, view(), 0); return assetView->getNumPages(); }
void VyAssetListView::setPage(int page) { VY_GUARD_OR(assetView, view(), ); assetView->setPage(page); }
int VyAssetListView::getPage() const { VY_GUARD_OR(assetView, view(), 0); return assetView->getCurrentPage(); }
void VyAssetListView::updateAssets() { VY_GUARD_OR(assetView, view(), ); assetView->updateAssets(); }
void VyAssetListView::showExtensions(bool onOff) { VY_GUARD_OR(assetView, view(), ); assetView->showExtensions(onOff); }
bool VyAssetListView::isExtensionsShown() const { VY_GUARD_OR(assetView, view(), false); return assetView->isExtensionsShown(); }
void VyAssetListView::setViewListMode() { VY_GUARD_OR(assetView, view(), ); assetView->setViewListMode(); }
void VyAssetListView::setViewIconMode() { VY_GUARD_OR(assetView, view(), ); assetView->setViewIconMode(); }

bool VyAssetListView::selectAssets(const QStringList& names)
{
    VY_GUARD_OR(assetView, view(), false);
    const VyAbstractAssetContainerPtr container = assetView->getContainer();
    // With no names or no container the present selection is left alone.
    if (names.isEmpty() || !container)
        return false;
    QList<VyAssetPtr> entries;
    container->getAssets(entries);
    // Passing true compares names with the assets' file names, whereas the container view compares
    // the displayed text.
    return selectByNames(assetView, names, [](QAbstractItemModel* model, const QString& name) {
        return findAssetModelIndex(model, QModelIndex(), name, true);
    });
}

QVariantList VyAssetListView::getSelectedAssets() const
{
    VY_GUARD_OR(assetView, view(), QVariantList());
    // The type id and the template argument must name the same item class, since the variants are
    // built from untyped memory.
    return selectedItems<VyAsset>(assetView, vyAssetPtrMetaTypeId(), [assetView](const QModelIndex& index) { return assetView->getAsset(index); });
}

void VyAssetListView::refreshContainer()
{
    VY_GUARD_OR(assetView, view(), );
    // Reloads the container and then each asset's image; without a container nothing is reloaded.
    refresh(assetView->getContainer());
}

void VyAssetListView::handleAssetViewContext(QPoint pos)
{
    VY_GUARD_OR(assetView, view(), );
    // Handlers get the menu while it is still empty, along with the assets selected at that
    // moment, and may add entries before it opens.
    runContextMenu(assetView, this, tr("Refresh"), pos,
                   [this](VyMenu* menu) { emit contextMenuAboutToShow(menu, getSelectedAssets()); });
}

void VyAssetListView::relay(void (VyAssetListView::*signal)(VyAssetPtr), const QModelIndex& index)
{
    VY_GUARD_OR(assetView, view(), );
    // An index that has no asset is dropped silently, so no asset signal carries an empty pointer.
    if (const VyAssetPtr asset = assetView->getAsset(index))
        emit (this->*signal)(asset);
}

// A new relayed signal needs a handler here, one in the container view and a row in
// connectView()'s table, since both classes share that table.
void VyAssetListView::handleActivated(QModelIndex index) { relay(&VyAssetListView::assetActivated, index); }
void VyAssetListView::handleClicked(QModelIndex index) { relay(&VyAssetListView::assetClicked, index); }
void VyAssetListView::handleDoubleClicked(QModelIndex index) { relay(&VyAssetListView::assetDoubleClicked, index); }
void VyAssetListView::handleEntered(QModelIndex index) { relay(&VyAssetListView::assetEntered, index); }
void VyAssetListView::handlePressed(QModelIndex index) { relay(&VyAssetListView::assetPressed, index); }
