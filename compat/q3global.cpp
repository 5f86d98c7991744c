/*
 * Ranks a text against a pattern for item searches, and translates selection modes and icon size
 * classes into their Qt 5 counterparts. The functions keep no state of their own.
 */
#include "q3global.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

int Q3::matchRank(const QString &text, const QString &pattern, ComparisonFlags flags)
{
    // The tests run from best rank to worst, so the first hit decides: "toolbar" against "bar"
    // with EndsWith and Contains gives 2, not 3.
    const Qt::CaseSensitivity cs = (flags & CaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if ((flags & ExactMatch) && text.compare(pattern, cs) == 0)
        return 0;
    if ((flags & BeginsWith) && text.startsWith(pattern, cs))
        return 1;
    if ((flags & EndsWith) && text.endsWith(pattern, cs))
        return 2;
    if ((flags & Contains) && text.contains(pattern, cs))
        return 3;
    return -1;
}

bool Q3::setSelectionMode(QAbstractItemView *view, int mode)
{
    // Indexed by the Qt3 mode number, so the order of the entries matters.
    static const QAbstractItemView::SelectionMode qt5[] = {
        QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
        QAbstractItemView::ExtendedSelection, QAbstractItemView::NoSelection
    };
    if (!view || mode < 0 || mode >= int(sizeof qt5 / sizeof qt5[0]))
        return false;
    view->setSelectionMode(qt5[mode]);
    return true;
}

QPixmap Q3::iconPixmap(const QIcon &icon, IconSizeClass size, QIcon::Mode mode, QIcon::State state)
{
    const QStyle::PixelMetric metric = size == Large ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize;
    const int extent = QApplication::style()->pixelMetric(metric);
    return icon.pixmap(QSize(extent, extent), mode, state);
}
