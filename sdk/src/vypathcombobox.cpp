/*
 * Shows a tree of asset containers as an indented drop-down list and keeps track of one selected
 * container. The tree is flattened depth first into entries, whose positions match the combo box
 * rows, so refreshList() rebuilds both together. When a followed container changes, treeChanged()
 * refreshes the list and drops a selection that is no longer offered. Changes of selection go
 * through select(), which emits pathSelectionChanged(). Containers are addressed by paths from the
 * root, made of child indices or names on the way in and of indices on the way out.
 */
#include "vypathcombobox.h"

#include "vyassetcontainer.h"

#include <QPointer>
#include <QVector>

#include <functional>

namespace {

// One offered container and its depth below the top level.
struct Entry
{
    // Guarded, since a container can be deleted while its row is still listed.
    QPointer<VyAbstractAssetContainer> container;
    int depth;
};

// The child of parent that one id path element names, or null.
VyAbstractAssetContainer* childByElement(const VyAbstractAssetContainer* parent, const QVariant& element)
{
    const int count = parent->getNumChildContainers();
    // Text is matched by name only, so the string "2" means a child named 2, not the third one.
    // The first match wins.
    if (element.userType() == QMetaType::QString) {
        const QString name = element.toString();
        for (int i = 0; i < count; ++i)
            if (VyAbstractAssetContainer* child = parent->getChildContainer(i).data())
                if (child->getName() == name)
                    return child;
        return nullptr;
    }
    bool ok = false;
    const double number = element.toDouble(&ok);
    // Only whole numbers within range pass: with three children, 2.0 gives the last one, while 3,
    // -1 and 1.5 give null.
    if (!ok || number < 0 || number >= count || number != int(number))
        return nullptr;
    return parent->getChildContainer(int(number)).data();
}

// The indices from root down to target, depth first; false when target is
// not in the tree.
bool indexPath(const VyAbstractAssetContainer* from, const VyAbstractAssetContainer* target, QVariantList& path)
{
    // The starting container itself is found with nothing added, so the root's path is empty.
    if (from == target)
        return true;
    for (int i = 0; i < from->getNumChildContainers(); ++i) {
        const VyAbstractAssetContainer* child = from->getChildContainer(i).data();
        if (!child)
            continue;
        // The index is tried and taken back if the branch fails. If C is the first child of B, the
        // root's second child, 0 is added and removed, then 1 and 0 stay: [1, 0].
        path.append(i);
        if (indexPath(child, target, path))
            return true;
        path.removeLast();
    }
    return false;
}

} // namespace

class VyPathComboBox::Private
{
public:
    VyTSharedPointer<VyTypeAssetContainer> root;
    // Null means the list starts at the root, which is also what happens once the chosen container
    // is deleted.
    QPointer<VyAbstractAssetContainer> topLevel;
    QPointer<VyAbstractAssetContainer> selected;
    QStringList types;
    QString emptyText;
    bool listTopLevel = false;
    bool dying = false;
    QVector<Entry> entries;
    // Called back when a container in the tree changes what it lists.
    std::function<void(VyAbstractAssetContainer*)> follow;

    bool offersType(const VyAbstractAssetContainer* c) const
    {
        // With no types set, everything is offered; otherwise a container without an asset type is
        // left out.
        if (types.isEmpty())
            return true;
        const auto* typed = qobject_cast<const VyTypeAssetContainer*>(c);
        return typed && types.contains(typed->getAssetType());
    }

    VyAbstractAssetContainer* top() const { return topLevel ? topLevel.data() : root.data(); }

    void collect(VyAbstractAssetContainer* c, int depth)
    {
        // Followed even when its type isn't offered, because its children may be.
        follow(c);
        if (offersType(c))
            entries.append({c, depth});
        // Depth grows below a hidden container too, so a child keeps its indentation when its
        // parent isn't listed.
        for (int i = 0; i < c->getNumChildContainers(); ++i)
            if (VyAbstractAssetContainer* child = c->getChildContainer(i).data())
                collect(child, depth + 1);
    }

    // The offered containers, the top level first when it is listed.
    void rebuildEntries()
    {
        entries.clear();
        // The root and the top level may not be listed themselves, yet a child added directly
        // under them has to refresh the list.
        follow(root.data());
        VyAbstractAssetContainer* t = top();
        follow(t);
        if (listTopLevel) {
            collect(t, 0);
            return;
        }
        for (int i = 0; i < t->getNumChildContainers(); ++i)
            if (VyAbstractAssetContainer* child = t->getChildContainer(i).data())
                collect(child, 0);
    }

    // Looks at entries as last built, so callers run rebuildEntries() first.
    bool offers(const VyAbstractAssetContainer* c) const
    {
        if (!c)
            return false;
        for (const Entry& e : entries)
            if (e.container == c)
                return true;
        return false;
    }

    // An empty path gives the root; one element that can't be matched makes the whole result null.
    VyAbstractAssetContainer* resolve(const QVariantList& idPath) const
    {
        VyAbstractAssetContainer* c = root.data();
        for (const QVariant& element : idPath) {
            c = childByElement(c, element);
            if (!c)
                return nullptr;
        }
        return c;
    }

    QString pathText(const VyAbstractAssetContainer* c) const
    {
        // Names run from the root, not from the top level, and leave out the root's own name. The
        // root therefore yields an empty text, just like null.
        QVariantList path;
        if (!c || !indexPath(root.data(), c, path))
            return QString();
        QStringList names;
        const VyAbstractAssetContainer* at = root.data();
        for (const QVariant& index : path) {
            at = at->getChildContainer(index.toInt()).data();
            names.append(at->getName());
        }
        return names.join(QLatin1Char('/'));
    }
};

VyPathComboBox::VyPathComboBox(QWidget* parent, bool listTopLevel) : QComboBox(parent), d(new Private)
{
    vyRegisterAssetMetaTypes();
    d->root = new VyTypeAssetContainer(QStringLiteral("Root"));
    d->listTopLevel = listTopLevel;
    // Each rebuild follows the same containers again, and the unique connection keeps
    // treeChanged() from running several times per change. Qt supports that flag for member
    // functions but not for lambdas.
    d->follow = [this](VyAbstractAssetContainer* c) {
        connect(c, &VyAbstractAssetContainer::contentsChanged, this, &VyPathComboBox::treeChanged,
                Qt::UniqueConnection);
    };
    // activated comes from user choices only, so setCurrentIndex() in refreshList() doesn't lead
    // back into pick().
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VyPathComboBox::pick);
    refreshList();
}

VyPathComboBox::~VyPathComboBox()
{
    // Releasing the tree must not call back into a half-destroyed box.
    d->dying = true;
    d->root.reset();
    // Kept until the tree is released, since treeChanged() reads the dying flag from it.
    delete d;
}

void VyPathComboBox::treeChanged()
{
    if (!d->dying)
        dropSelectionIfHidden();
}

bool VyPathComboBox::listsTopLevel() const { return d->listTopLevel; }

void VyPathComboBox::setTypes(const QStringList& types)
{
    d->types = types;
    dropSelectionIfHidden();
}

QStringList VyPathComboBox::getTypes() const { return d->types; }
VyTypeAssetContainer* VyPathComboBox::getRoot() const { return d->root.data(); }

void VyPathComboBox::setEmptyText(const QString& text)
{
    d->emptyText = text;
    setPlaceholderText(text);
}

QString VyPathComboBox::getEmptyText() const { return d->emptyText; }

QVariantList VyPathComboBox::getSelectionPath() const
{
    QVariantList path;
    // The selected container may still exist but have left the tree. The empty list then returned
    // is also what a selected root gives.
    if (!d->selected || !indexPath(d->root.data(), d->selected, path))
        return QVariantList();
    return path;
}

void VyPathComboBox::setSelection(const QVariantList& idPath)
{
    VyAbstractAssetContainer* c = d->resolve(idPath);
    // A path that leads nowhere, or to a container not offered, leaves the selection as it was.
    d->rebuildEntries();
    if (d->offers(c))
        select(c);
}

void VyPathComboBox::setTopLevelType(const QVariantList& idPath)
{
    // A path that can't be resolved keeps the current top level, and an empty one sets it back to
    // the root.
    if (VyAbstractAssetContainer* c = d->resolve(idPath)) {
        d->topLevel = c;
        dropSelectionIfHidden();
    }
}

void VyPathComboBox::clearSelection() { select(nullptr); }

QString VyPathComboBox::currentType() const
{
    const VyTypeAssetContainer* c = currentTypeContainer();
    return c ? c->getAssetType() : QString();
}

VyTypeAssetContainer* VyPathComboBox::currentTypeContainer() const
{
    QVariantList path;
    if (!d->selected || !indexPath(d->root.data(), d->selected, path))
        return nullptr;
    return qobject_cast<VyTypeAssetContainer*>(d->selected.data());
}

void VyPathComboBox::refreshList()
{
    d->rebuildEntries();
    // Clearing and refilling would otherwise emit index changes for rows that are only being
    // rebuilt.
    const QSignalBlocker block(this);
    QComboBox::clear();
    int current = -1;
    for (int i = 0; i < d->entries.size(); ++i) {
        const Entry& e = d->entries.at(i);
        // Two spaces per level, so depth 2 is indented by four.
        addItem(QString(e.depth * 2, QLatin1Char(' ')) + e.container->getName());
        if (e.container == d->selected)
            current = i;
    }
    // Stays -1 when the selection has no row, which lets the placeholder text show.
    setCurrentIndex(current);
    setPlaceholderText(d->emptyText);
}

void VyPathComboBox::showPopup()
{
    // A slot connected to the signal may delete this box, so it is checked before any member is
    // touched again.
    const QPointer<VyPathComboBox> self = this;
    emit viewAboutToShow();
    if (!self)
        return;
    // Comes after the signal so that changes its slots make to the tree are in the list that
    // opens.
    dropSelectionIfHidden();
    QComboBox::showPopup();
}

void VyPathComboBox::select(VyAbstractAssetContainer* container)
{
    // Compared before the assignment overwrites the old value. The signal goes out last, when the
    // rows already match the new selection.
    const bool changed = container != d->selected;
    d->selected = container;
    refreshList();
    if (changed)
        emit pathSelectionChanged(d->pathText(container));
}

void VyPathComboBox::dropSelectionIfHidden()
{
    d->rebuildEntries();
    if (d->selected && !d->offers(d->selected))
        select(nullptr);
    else
        refreshList();
}

void VyPathComboBox::pick(int index)
{
    // Row and entry share an index. If the container has been deleted meanwhile, its pointer is
    // null and the pick clears the selection.
    if (index >= 0 && index < d->entries.size())
        select(d->entries.at(index).container);
}
