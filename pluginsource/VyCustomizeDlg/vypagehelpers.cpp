/*
 * Reads spacing from the style, sets up page layouts and lists, and ties a tree row to a
 * persistent model index that shows later whether the row still exists.
 */
#include "vypagehelpers.h"

#include "q3header.h"
#include "vyapp.h"
#include "vystyleinterface.h"

#include <QApplication>
#include <QList>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

int vyHostStyleMetric(int metric, const QWidget* widget)
{
    QStyle* style = widget ? widget->style() : (vyApp ? vyApp->getStyle() : nullptr);
    if (!style)
        style = QApplication::style();
    // A negative answer becomes 0: passed on to QLayout::setSpacing(), -1 would mean the style's
    // default spacing.
    return style ? qMax(0, style->pixelMetric(QStyle::PixelMetric(metric), nullptr, widget)) : 0;
}

void vySetUpPageList(Q3ListView* view, Q3ListView::ResizeMode resizeMode)
{
    view->setAllColumnsShowFocus(true);
    view->setResizeMode(resizeMode);
    view->header()->setClickEnabled(false, -1);
}

VyRowGuard::VyRowGuard(Q3ListView* view, Q3ListViewItem* row)
{
    if (!view || !row || row->treeWidget() != view)
        return;
    // The row's path from the top level, as the view's model numbers it.
    QList<int> path;
    for (QTreeWidgetItem* i = row; i; i = i->parent())
        path.prepend(i->parent() ? i->parent()->indexOfChild(i) : view->indexOfTopLevelItem(i));
    // Walks down from the invalid root index: path {1, 2} gives index(1, 0), then index(2, 0)
    // below it.
    QModelIndex index;
    for (int at : path)
        index = view->model()->index(at, 0, index);
    m_index = QPersistentModelIndex(index);
}

QVBoxLayout* vyPageLayout()
{
    const int s = vyHostStyleMetric(VyStyleInterface::PM_LayoutSpacing);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(s, s, s, s);
    layout->setSpacing(s);
    return layout;
}
