#include "q3global.h"

int Q3::matchRank(const QString &text, const QString &pattern, ComparisonFlags flags)
{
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
