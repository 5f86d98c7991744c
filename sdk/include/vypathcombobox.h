#ifndef VYPATHCOMBOBOX_H
#define VYPATHCOMBOBOX_H

#include "vycore_global.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QVariantList>

class VyAbstractAssetContainer;
class VyTypeAssetContainer;

// A host combo box that selects a path in a tree of typed asset containers.
// The combo box holds the tree's root container (getRoot()); hosts and
// scripts fill it with addContainer(). Its list shows the containers below a
// top-level container, depth first and indented by depth, and the user picks
// one of them.
//
// Paths:
// - An id path is a list that leads from the root to a container, one
//   element per level: a number is the index among the child containers, a
//   text the name of a child container (the first of that name).
//   getSelectionPath() gives the numbers.
// - The path text of pathSelectionChanged(path) is the names from below the
//   root down to the selected container, joined with "/"; "" when the
//   selection is cleared.
//
// Choices of this host:
// - The constructor's bool lists the top-level container itself as the
//   first entry; without it only the containers below it are offered.
// - setTypes() restricts the offered containers to those whose asset type is
//   in the list (an empty list offers every container); containers of other
//   types are left out but their children are still offered.
// - Only an offered container can be selected: setSelection() with a path
//   that leads nowhere, or to a container that is not offered, changes
//   nothing. A selection that stops being offered (setTypes(),
//   setTopLevelType(), or its container left the tree) is cleared.
// - The list follows the tree: it is rebuilt whenever a listed container
//   changes what it holds, and again each time it pops up, right after
//   viewAboutToShow(), so a handler of that signal may still fill the tree.
// - Without a selection the combo box shows the empty text.
class VYCORE_EXPORT VyPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VyPathComboBox(QWidget* parent = nullptr, bool listTopLevel = false);
    ~VyPathComboBox() override;

    bool listsTopLevel() const;

    // The asset types offered (see above).
    void setTypes(const QStringList& types);
    QStringList getTypes() const;
    // The root of the tree; it lives as long as the combo box.
    VyTypeAssetContainer* getRoot() const;
    void setEmptyText(const QString& text);
    QString getEmptyText() const;

    QVariantList getSelectionPath() const;
    void setSelection(const QVariantList& idPath);
    // The container whose descendants are offered; an empty path is the
    // root, a path that leads nowhere changes nothing.
    void setTopLevelType(const QVariantList& idPath);
    void clearSelection();
    // The asset type of the selected container ("" without a selection).
    QString currentType() const;
    VyTypeAssetContainer* currentTypeContainer() const;

    // Rebuilds the list from the tree.
    void refreshList();
    void showPopup() override;

signals:
    void pathSelectionChanged(const QString& path);
    void viewAboutToShow();

private:
    void select(VyAbstractAssetContainer* container);
    void dropSelectionIfHidden();
    void pick(int index);
    void treeChanged();

    class Private;
    Private* d;
};

#endif
