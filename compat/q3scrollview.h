#ifndef Q3SCROLLVIEW_H
#define Q3SCROLLVIEW_H

#include <QAbstractScrollArea>

// The common base of the Qt3-style scrolled widgets.
//
// Qt3's list view and list box derived from its scroll view. On Qt 5 the list
// view stands on QTreeWidget and the list box on QListWidget, and both of those
// already derive from QAbstractScrollArea. A scroll-view class of our own could
// not be a base of both, so Q3ScrollView *is* QAbstractScrollArea:
//  - a Q3ListView* and a Q3ListBox* convert to Q3ScrollView* implicitly, so one
//    scroll-view wrapper can wrap all three;
//  - `new Q3ScrollView(parent)` makes a plain scroll area with an empty viewport.
// Include this header; do not forward-declare "class Q3ScrollView".
//
// The Qt3 scroll-view members that callers use on a list view
// (visibleWidth(), setDragAutoScroll(), the viewport's drag handling behind
// eventFilter(viewport(), event), the contents mouse and drag hooks) are
// members of Q3ListView itself.
using Q3ScrollView = QAbstractScrollArea;

#endif
