// Fills a four-level tree the way the customize pages do (every new row is
// its parent's first child, built last to first) into a Q3ListView and walks
// it with Q3ListViewItemIterator; does the same rows with a plain QTreeWidget
// (appended, first to last) and QTreeWidgetItemIterator. Both views are
// shown and laid out. Prints the ratio at 5,000 rows (target: at most 1.5)
// and the growth from 5,000 to 20,000 rows (target: at most 4.4).
//
// Second, the actions page's road: a sorting view filled row by row, each
// row's group looked up first by a walk of the top level (which sorts what
// waits), then sorting switched off; against a QTreeWidget that looks up
// the same way without sorting and sorts once at the end. Prints the ratio
// and the growth from 5,000 to 20,000 rows (target: at most 4.4), so that a
// sort of everything after each insertion shows as a growth far above 4.

#include "q3listview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

const int FanOut = 5;                                  // rows per branch below the top
const int RowsPerTop = 1 + FanOut + FanOut * FanOut + FanOut * FanOut * FanOut;

void fillQ3(Q3ListViewItem *parent, int depth)
{
    for (int i = FanOut - 1; i >= 0; --i) {
        auto *item = new Q3ListViewItem(parent);
        item->setText(0, QStringLiteral("Row %1.%2").arg(depth).arg(i));
        if (depth < 3)
            fillQ3(item, depth + 1);
    }
}

void fillQt(QTreeWidgetItem *parent, int depth)
{
    for (int i = 0; i < FanOut; ++i) {
        auto *item = new QTreeWidgetItem(parent);
        item->setText(0, QStringLiteral("Row %1.%2").arg(depth).arg(i));
        if (depth < 3)
            fillQt(item, depth + 1);
    }
}

int countRows(Q3ListView &view)
{
    int n = 0;
    for (Q3ListViewItemIterator it(&view); it.current(); ++it)
        n += !it.current()->text(0).isEmpty();
    return n;
}

int countRows(QTreeWidget &view)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(&view); *it; ++it)
        n += !(*it)->text(0).isEmpty();
    return n;
}

// Shows the view, then times fill() and a walk that counts the rows.
template <class View, class Fill>
qint64 timed(View &view, int *rows, Fill fill)
{
    view.resize(400, 600);
    view.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    fill();
    QCoreApplication::processEvents();
    *rows = countRows(view);
    return t.nsecsElapsed();
}

qint64 runQ3(int tops, int *rows)
{
    Q3ListView view;
    view.addColumn(QStringLiteral("Item"));
    view.setSorting(-1);
    view.setRootIsDecorated(true);
    return timed(view, rows, [&] {
        for (int i = tops - 1; i >= 0; --i) {
            auto *top = new Q3ListViewItem(&view);
            top->setText(0, QStringLiteral("Top %1").arg(i));
            fillQ3(top, 1);
        }
    });
}

qint64 runQt(int tops, int *rows)
{
    QTreeWidget view;
    view.setColumnCount(1);
    view.setHeaderLabel(QStringLiteral("Item"));
    return timed(view, rows, [&] {
        for (int i = 0; i < tops; ++i) {
            auto *top = new QTreeWidgetItem(&view);
            top->setText(0, QStringLiteral("Top %1").arg(i));
            fillQt(top, 1);
        }
    });
}

const int Groups = 7;

QString rowText(int i)
{
    return QStringLiteral("Action %1").arg((i * 7919) % 100003);
}

QString groupText(int i)
{
    return QStringLiteral("Group %1").arg(i % Groups);
}

qint64 sortedFillQ3(int rows, int *count)
{
    Q3ListView view;
    view.addColumn(QStringLiteral("Item"));
    view.setSorting(0, true);
    return timed(view, count, [&] {
        for (int i = rows - 1; i >= 0; --i) {
            Q3ListViewItem *g = view.firstChild();
            while (g && g->text(0) != groupText(i))
                g = g->nextSibling();
            if (!g)
                (g = new Q3ListViewItem(&view))->setText(0, groupText(i));
            (new Q3ListViewItem(g))->setText(0, rowText(i));
        }
        view.setSorting(-1);
    });
}

qint64 sortedFillQt(int rows, int *count)
{
    QTreeWidget view;
    view.setColumnCount(1);
    return timed(view, count, [&] {
        for (int i = rows - 1; i >= 0; --i) {
            QTreeWidgetItem *g = nullptr;
            for (int k = 0; k < view.topLevelItemCount() && !g; ++k)
                g = view.topLevelItem(k)->text(0) == groupText(i) ? view.topLevelItem(k) : nullptr;
            if (!g)
                (g = new QTreeWidgetItem(&view))->setText(0, groupText(i));
            (new QTreeWidgetItem(g))->setText(0, rowText(i));
        }
        view.sortItems(0, Qt::AscendingOrder);
    });
}

// Best of several runs, the two kinds taking turns, so that load from other
// processes on the machine hits both alike.
template <class Q3Run, class QtRun>
void measure(int size, qint64 *q3, qint64 *qt, int *rowsQ3, int *rowsQt, Q3Run runQ3, QtRun runQt)
{
    *q3 = *qt = std::numeric_limits<qint64>::max();
    runQ3(size, rowsQ3);   // warm-up
    runQt(size, rowsQt);
    for (int i = 0; i < 9; ++i) {
        *q3 = std::min(*q3, runQ3(size, rowsQ3));
        *qt = std::min(*qt, runQt(size, rowsQt));
    }
}

// Prints one benchmark's two lines; false when the row counts differ.
bool report(const char *what, int rowsQ3, int rowsQt, int rowsLarge, int rowsQtLarge, qint64 q3, qint64 qt,
            qint64 q3Large, qint64 qtLarge, double ratioTarget)
{
    if (rowsQ3 != rowsQt || rowsLarge != rowsQtLarge) {
        std::printf("%s: row counts differ: %d/%d, %d/%d\n", what, rowsQ3, rowsQt, rowsLarge, rowsQtLarge);
        return false;
    }
    const double ratio = double(q3) / double(qt);
    const double growth = double(q3Large) / double(q3);
    std::printf("%s %d rows: Q3ListView %.2f ms, QTreeWidget %.2f ms, ratio %.2f", what, rowsQ3, q3 / 1e6,
                qt / 1e6, ratio);
    if (ratioTarget > 0)
        std::printf(" (target <= %.1f) %s", ratioTarget, ratio <= ratioTarget ? "ok" : "MISSED");
    std::printf("\n%s %d rows: Q3ListView %.2f ms, QTreeWidget %.2f ms; growth x%.2f (QTreeWidget x%.2f) for "
                "x%.2f rows (target <= 4.4) %s\n",
                what, rowsLarge, q3Large / 1e6, qtLarge / 1e6, growth, double(qtLarge) / double(qt),
                double(rowsLarge) / rowsQ3, growth <= 4.4 ? "ok" : "MISSED");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int small = 5000 / RowsPerTop + 1;
    const int large = small * 4;
    int rowsQ3 = 0, rowsQt = 0, rowsLarge = 0, rowsQtLarge = 0;
    qint64 q3, qt, q3Large, qtLarge;
    measure(small, &q3, &qt, &rowsQ3, &rowsQt, runQ3, runQt);
    measure(large, &q3Large, &qtLarge, &rowsLarge, &rowsQtLarge, runQ3, runQt);
    bool ok = report("fill+walk", rowsQ3, rowsQt, rowsLarge, rowsQtLarge, q3, qt, q3Large, qtLarge, 1.5);
    measure(5000, &q3, &qt, &rowsQ3, &rowsQt, sortedFillQ3, sortedFillQt);
    measure(20000, &q3Large, &qtLarge, &rowsLarge, &rowsQtLarge, sortedFillQ3, sortedFillQt);
    ok = report("sorted fill with lookups", rowsQ3, rowsQt, rowsLarge, rowsQtLarge, q3, qt, q3Large, qtLarge, 0)
        && ok;
    return ok ? 0 : 1;
}
