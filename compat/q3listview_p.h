#ifndef Q3LISTVIEW_P_H
#define Q3LISTVIEW_P_H

// The list view's private record, shared by the view, its items and the
// lazy sort's levels. Not part of the layer's interface.

#include "q3listview.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>
#include <QVector>

class Q3ListViewPrivate
{
public:
    Q3Header *header = nullptr;
    QVector<int> widthModes;      // per column, Q3ListView::WidthMode
    QVector<int> alignments;      // per column, 0 when never set
    int sortColumn = 0;
    bool ascending = true;
    Q3ListView::SelectionMode selectionMode = Q3ListView::Single;
    Q3ListView::ResizeMode resizeMode = Q3ListView::NoColumn;
    Q3ListView::RenameAction renameAction = Q3ListView::Reject;
    int itemMargin = 1;
    bool showSortIndicator = false;
    bool showToolTips = true;
    bool allColumnsShowFocus = false;
    bool dragAutoScroll = true;
    bool filling = false;
    bool restoring = false;
    // Lazy sorting: the top level's state; a pass that sorts what waits is queued.
    Q3ListViewLevel top;
    bool sortQueued = false;
    bool settling = false;   // sortPending() is at work
    // Some level was sorted by sortChildItems() since the view last sorted
    // every level; the next insertion sorts them all again.
    bool customOrder = false;

    // Mouse press tracking, for clicks and drag starts.
    QPersistentModelIndex pressedIndex;
    QPoint pressPos;
    bool dragStarted = false;

    // Drag over the viewport, for the drop line and auto-scroll.
    bool dragOver = false;
    QPoint dragPos;
    QTimer autoScroll;

    // Rename in progress: the editor whose commit is pending.
    QPointer<QWidget> pendingEditor;
    QPersistentModelIndex renameIndex;
};

#endif
