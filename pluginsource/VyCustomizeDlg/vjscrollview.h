#ifndef VJSCROLLVIEW_H
#define VJSCROLLVIEW_H

#include "vjwidget.h"

#include "q3scrollview.h"

// Script wrapper of a Qt3-style scroll view. Scripts make a plain one under
// a parent wrapper; the list box and list view wrappers wrap their own views
// through the second constructor. It has no members of its own.
class VyScrollView : public VyWidget
{
    Q_OBJECT
public:
    explicit VyScrollView(VyWidget* parent);
    explicit VyScrollView(Q3ScrollView* view);
};

#endif
