#ifndef VJLISTVIEW_H
#define VJLISTVIEW_H

#include "vjscrollview.h"

#include <QObjectList>
#include <QPoint>
#include <QString>

class Q3ListView;
class Q3ListViewItem;
class VyHeader;
class VyListViewItem;

// Script wrapper of a Qt3-style list view: multi-column rows and trees.
// Rows are made by scripts as VyListViewItem / VyCheckListItem objects; the
// view hands its rows to scripts as those objects (null for a row without a
// live script item, and for the empty area in mouse signals).
//
// Mode properties and mode arguments are ints: values outside the published
// enumerations are ignored on writing, never cast into Qt's enums.
class VyListView : public VyScrollView
{
    Q_OBJECT
    Q_PROPERTY(int columns READ columns)
    Q_PROPERTY(int childCount READ childCount)
    Q_PROPERTY(int treeStepSize READ treeStepSize WRITE setTreeStepSize)
    Q_PROPERTY(int itemMargin READ itemMargin WRITE setItemMargin)
    Q_PROPERTY(int sortColumn READ sortColumn WRITE setSortColumn)
    Q_PROPERTY(bool rootIsDecorated READ rootIsDecorated WRITE setRootIsDecorated)
    Q_PROPERTY(bool showSortIndicator READ showSortIndicator WRITE setShowSortIndicator)
    Q_PROPERTY(bool showToolTips READ showToolTips WRITE setShowToolTips)
    Q_PROPERTY(bool allColumnsShowFocus READ allColumnsShowFocus WRITE setAllColumnsShowFocus)
    Q_PROPERTY(int sortOrder READ sortOrder WRITE setSortOrder)
    Q_PROPERTY(int selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(int resizeMode READ resizeMode WRITE setResizeMode)
    Q_PROPERTY(int defaultRenameAction READ defaultRenameAction WRITE setDefaultRenameAction)

public:
    enum VJSelectionMode { Single = 0, Multi = 1, Extended = 2, NoSelection = 3 };
    Q_ENUM(VJSelectionMode)
    enum VJResizeMode { NoColumn = 0, AllColumns = 1, LastColumn = 2 };
    Q_ENUM(VJResizeMode)
    enum VJRenameAction { Accept = 0, Reject = 1 };
    Q_ENUM(VJRenameAction)
    enum VJWidthMode { Manual = 0, Maximum = 1 };
    Q_ENUM(VJWidthMode)
    enum VJItemsMode { Selected = 0, Unselected = 1, Checked = 2, NotChecked = 3, All = 4 };
    Q_ENUM(VJItemsMode)

    explicit VyListView(VyWidget* parent);
    ~VyListView() override;

    // The list view behind a wrapper, or null.
    static Q3ListView* listViewOf(const VyListView* wrapper) { return wrapper ? wrapper->listView() : nullptr; }
    // The wrapper of a list view made by this class, while it exists.
    static VyListView* wrapperOf(Q3ListView* view);
    // True while view tells scripts that its current row changed. Qt's item
    // view is then still in the middle of that change and must not lose
    // rows: deleting or clearing waits until the change is over.
    static bool isChangingCurrent(Q3ListView* view);

    int columns() const;
    int childCount() const;
    int treeStepSize() const;
    void setTreeStepSize(int size);
    int itemMargin() const;
    void setItemMargin(int margin);
    int sortColumn() const;
    void setSortColumn(int column);
    bool rootIsDecorated() const;
    void setRootIsDecorated(bool on);
    bool showSortIndicator() const;
    void setShowSortIndicator(bool on);
    bool showToolTips() const;
    void setShowToolTips(bool on);
    bool allColumnsShowFocus() const;
    void setAllColumnsShowFocus(bool on);
    int sortOrder() const;
    void setSortOrder(int order);
    int selectionMode() const;
    void setSelectionMode(int mode);
    int resizeMode() const;
    void setResizeMode(int mode);
    int defaultRenameAction() const;
    void setDefaultRenameAction(int action);

    // The script items of the rows a pre-order walk visits, narrowed by mode
    // (VJItemsMode); empty for other modes.
    QObjectList items(int mode) const;

public slots:
    int addColumn(const QString& label);
    void removeColumn(int column);
    void setColumnText(int column, const QString& label);
    QString columnText(int column) const;
    void setColumnAlignment(int column, int align);
    int columnAlignment(int column) const;
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    void hideColumn(int column);
    void setColumnWidthMode(int column, int mode);
    int columnWidthMode(int column) const;
    void clearSelection();
    void sort();
    bool isRenaming() const;
    void clear();
    void setSorting(int column, bool ascending = true);

    void ensureItemVisible(VyListViewItem* item);
    void setSelectionAnchor(VyListViewItem* item);
    VyListViewItem* currentItem() const;
    void setCurrentItem(VyListViewItem* item);
    VyListViewItem* selectedItem() const;
    bool isSelected(VyListViewItem* item) const;
    void setSelected(VyListViewItem* item, bool yesNo);
    void setOpen(VyListViewItem* item, bool yesNo);
    bool isOpen(VyListViewItem* item) const;
    VyListViewItem* firstChild() const;
    VyListViewItem* lastItem() const;
    VyListViewItem* findItem(const QString& text, int column, int compare = 17) const;
    QObjectList getItems(int mode) const { return items(mode); }
    void deleteItem(VyListViewItem* item);
    VyHeader* header() const;

signals:
    void selectionChanged();
    void selectionChanged(VyListViewItem* item);
    void currentChanged(VyListViewItem* item);
    void clicked(VyListViewItem* item);
    void clicked(VyListViewItem* item, const QPoint& pos, int column);
    void pressed(VyListViewItem* item);
    void pressed(VyListViewItem* item, const QPoint& pos, int column);
    void doubleClicked(VyListViewItem* item, const QPoint& pos, int column);
    void returnPressed(VyListViewItem* item);
    void spacePressed(VyListViewItem* item);
    void rightButtonClicked(VyListViewItem* item, const QPoint& pos, int column);
    void rightButtonPressed(VyListViewItem* item, const QPoint& pos, int column);
    void mouseButtonPressed(int button, VyListViewItem* item, const QPoint& pos, int column);
    void mouseButtonClicked(int button, VyListViewItem* item, const QPoint& pos, int column);
    void contextMenuRequested(VyListViewItem* item, const QPoint& pos, int column);
    void expanded(VyListViewItem* item);
    void collapsed(VyListViewItem* item);
    void itemRenamed(VyListViewItem* item, int column, const QString& text);
    void itemRenamed(VyListViewItem* item, int column);

private slots:
    void emitSelectionChanged(Q3ListViewItem* item);
    void emitCurrentChanged(Q3ListViewItem* item);
    void emitClicked(Q3ListViewItem* item);
    void emitClicked(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitPressed(Q3ListViewItem* item);
    void emitPressed(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitDoubleClicked(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitReturnPressed(Q3ListViewItem* item);
    void emitSpacePressed(Q3ListViewItem* item);
    void emitRightButtonClicked(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitRightButtonPressed(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitMouseButtonPressed(int button, Q3ListViewItem* item, const QPoint& pos, int column);
    void emitMouseButtonClicked(int button, Q3ListViewItem* item, const QPoint& pos, int column);
    void emitContextMenuRequested(Q3ListViewItem* item, const QPoint& pos, int column);
    void emitExpanded(Q3ListViewItem* item);
    void emitCollapsed(Q3ListViewItem* item);
    void emitItemRenamed(Q3ListViewItem* item, int column, const QString& text);
    void emitItemRenamed(Q3ListViewItem* item, int column);

private:
    Q3ListView* listView() const;
    void connectListView(Q3ListView* view);
};

#endif
