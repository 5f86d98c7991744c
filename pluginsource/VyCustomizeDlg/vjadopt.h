#ifndef VJADOPT_H
#define VJADOPT_H

#include <QWidget>

// Whether container may take child into its widget tree (as a page, a
// scrolled widget, a splitter pane or a corner widget). A missing child, the
// container itself and any widget above it, across windows, are refused:
// Qt would make a parent cycle of them.
inline bool vyCanAdopt(const QWidget* container, const QWidget* child)
{
    if (!container || !child)
        return false;
    for (const QWidget* w = container; w; w = w->parentWidget())
        if (w == child)
            return false;
    return true;
}

#endif
