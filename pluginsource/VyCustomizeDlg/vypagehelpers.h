#ifndef VYPAGEHELPERS_H
#define VYPAGEHELPERS_H

#include "q3listview.h"

#include <QPersistentModelIndex>

class QVBoxLayout;
class QWidget;

// What the customize dialog's pages share, whatever base class they have.

// One of the host style's custom pixel metrics (VyStyleInterface::PM_*),
// never negative. Asked of widget's own style when one is given, otherwise
// of the host style (the application's when the host has none); 0 when no
// style answers.
int vyHostStyleMetric(int metric, const QWidget* widget = nullptr);

// A page's own vertical layout, not yet set on it: the host's layout
// spacing as its margins and its spacing.
QVBoxLayout* vyPageLayout();

// The list set-up every page uses: the focus frame across all columns, the
// columns following the view's width as resizeMode says, and a header that
// does not sort on a click (the pages keep the host's order).
void vySetUpPageList(Q3ListView* view, Q3ListView::ResizeMode resizeMode);

// A row kept across a nested event loop (a context menu, a dialog, a key
// grab): whether it is still a row of its view afterwards. It follows the
// row while the row stays in the view, sorted or not, and says no once the
// row was taken out or deleted, or the view cleared or refilled. Unlike the
// row's address it is not fooled by a new row that took the same memory.
class VyRowGuard
{
public:
    VyRowGuard(Q3ListView* view, Q3ListViewItem* row);

    bool rowIsThere() const { return m_index.isValid(); }

private:
    QPersistentModelIndex m_index;
};

#endif
