#ifndef Q3GLOBAL_H
#define Q3GLOBAL_H

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractItemView;

// Shared pieces of the Qt3-style layer: the string comparison flags that the
// list view and the list box use in findItem(), and the matcher behind them;
// the selection modes both share; Qt3's icon sizes by class.
namespace Q3 {

enum StringComparisonMode {
    CaseSensitive = 0x00001,
    BeginsWith    = 0x00002,
    EndsWith      = 0x00004,
    Contains      = 0x00008,
    ExactMatch    = 0x00010
};
typedef uint ComparisonFlags;

// How well text matches pattern under flags: 0 exact, 1 begins with,
// 2 ends with, 3 contains, -1 no match. Qt3 preferred an exact match over a
// prefix, a prefix over a suffix and a suffix over a substring; findItem()
// keeps the best rank it sees and stops early on an exact match.
int matchRank(const QString &text, const QString &pattern, ComparisonFlags flags);

// Qt3's findItem(): an empty pattern finds nothing; flags of 0 or only
// CaseSensitive mean an exact match. The walk starts at start, runs to the
// end, then wraps from first up to start. Returns the best match.
template <typename Item, typename Next, typename Text>
Item *findBest(Item *start, Item *first, Next next, Text text, const QString &pattern,
               ComparisonFlags flags)
{
    if (pattern.isEmpty())
        return nullptr;
    if (flags == 0 || flags == CaseSensitive)
        flags |= ExactMatch;
    Item *best = nullptr;
    int bestRank = 4;
    auto visit = [&](Item *from, Item *to) {
        for (Item *i = from; i && i != to; i = next(i)) {
            const int rank = matchRank(text(i), pattern, flags);
            if (rank >= 0 && rank < bestRank) {
                best = i;
                bestRank = rank;
                if (rank == 0)
                    return true;
            }
        }
        return false;
    };
    if (!start)
        start = first;
    if (!visit(start, nullptr) && start != first)
        visit(first, start);
    return best;
}

// Emits a run of Qt3 signals one after the other. A receiver may delete the
// item the signals carry, clear the view or delete it: the run stops as soon
// as alive() turns false, so nothing touches what is gone.
inline void emitWhile(const std::function<bool()> &alive,
                      std::initializer_list<std::function<void()>> steps)
{
    for (const auto &step : steps) {
        if (!alive())
            return;
        step();
    }
}

// Qt3's selection modes (Single, Multi, Extended, NoSelection; the list
// view and the list box number them alike) on a Qt 5 item view. False, and
// nothing changes, for a value outside them.
bool setSelectionMode(QAbstractItemView *view, int mode);

// Qt3 asked an icon for a pixmap by size class, not by pixels. Automatic and
// Small give the style's small icon size (the size of a list row's icon),
// Large the style's large icon size.
enum IconSizeClass { Automatic, Small, Large };
QPixmap iconPixmap(const QIcon &icon, IconSizeClass size = Automatic,
                   QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off);

} // namespace Q3

#endif
