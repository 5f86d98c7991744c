/*
 * Wraps a new or ready-made view; the two object names differ in case.
 */
#include "vjscrollview.h"

VyScrollView::VyScrollView(VyWidget* parent) : VyWidget(new Q3ScrollView(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ScrollView"));
}

VyScrollView::VyScrollView(Q3ScrollView* view) : VyWidget(view)
{
    setObjectName(QStringLiteral("Scrollview"));
}
