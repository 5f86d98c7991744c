#include "q3listview.h"
#include "q3listview_p.h"

#include <utility>

Q3ListViewLevel *Q3ListViewLevel::of(QTreeWidgetItem *owner)
{
    Q3ListViewItem *item = Q3ListViewItem::fromItem(owner);
    return item ? &item->m_children : nullptr;
}

void Q3ListViewLevel::markInsert(bool below)
{
    m_unsorted = true;
    m_below = m_below || below;
}

// A branch that comes into a sorting view: each of its levels waits.
void Q3ListViewLevel::markSubtree(QTreeWidgetItem *owner)
{
    const int n = owner->childCount();
    if (n == 0)
        return;
    m_unsorted = m_below = true;
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem *c = owner->child(i);
        if (Q3ListViewLevel *level = of(c))
            level->markSubtree(c);
    }
}

// Navigation enters this level. Outside the view's own settling pass that
// settles every waiting level, this one among them.
void Q3ListViewLevel::sortOnEntry(QTreeWidgetItem *owner, const Q3ListView *view)
{
    if (view && !view->d->settling) {
        if (owner->childCount() > 0)
            view->sortPending();
        return;
    }
    if (!m_unsorted)
        return;
    m_unsorted = false;
    const int appended = std::exchange(m_appended, 0);
    const bool sorts = view && view->sortsBy(view->d->sortColumn);
    if (view && (sorts || appended))
        Q3ListViewItem::sortLevel(owner, sorts ? view->d->sortColumn : -1, view->d->ascending, appended);
}

// Sorts this level and every waiting level below it, and only those.
void Q3ListViewLevel::settle(QTreeWidgetItem *owner, const Q3ListView *view)
{
    sortOnEntry(owner, view);
    if (!m_below)
        return;
    m_below = false;
    for (int i = 0; i < owner->childCount(); ++i) {
        QTreeWidgetItem *c = owner->child(i);
        Q3ListViewLevel *level = of(c);
        if (level && level->waits())
            level->settle(c, view);
    }
}

// Sorts every level from this one down. A sort that settles the levels (the
// view's own sort) also clears what waited for one.
void Q3ListViewLevel::sortSubtree(QTreeWidgetItem *owner, int column, bool ascending, bool settles)
{
    if (settles)
        m_unsorted = m_below = false;
    Q3ListViewItem::sortLevel(owner, column, ascending, std::exchange(m_appended, 0));
    for (int i = 0; i < owner->childCount(); ++i) {
        QTreeWidgetItem *c = owner->child(i);
        if (Q3ListViewLevel *level = of(c))
            level->sortSubtree(c, column, ascending, settles);
    }
}
