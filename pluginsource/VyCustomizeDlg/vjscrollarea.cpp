#include "vjscrollarea.h"
#include "vjadopt.h"

#include <QScrollArea>

#define VY_AREA_OR(fallback) \
    QScrollArea* const a = area(); \
    if (!a) \
        return fallback

VyScrollArea::VyScrollArea(VyWidget* parent) : VyWidget(new QScrollArea(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ScrollArea"));
}

QScrollArea* VyScrollArea::area() const { return qobject_cast<QScrollArea*>(widget()); }

QSize VyScrollArea::maximumViewportSize() const { VY_AREA_OR(QSize()); return a->maximumViewportSize(); }
int VyScrollArea::alignment() const { VY_AREA_OR(0); return int(a->alignment()); }
void VyScrollArea::setAlignment(int alignment) { VY_AREA_OR(); a->setAlignment(Qt::Alignment(alignment)); }
bool VyScrollArea::widgetResizable() const { VY_AREA_OR(false); return a->widgetResizable(); }
void VyScrollArea::setWidgetResizable(bool resizable) { VY_AREA_OR(); a->setWidgetResizable(resizable); }

void VyScrollArea::ensureVisible(int x, int y, int xmargin, int ymargin)
{
    VY_AREA_OR();
    a->ensureVisible(x, y, xmargin, ymargin);
}

// QScrollArea reads its own widget without a test: with none set there is
// nothing to scroll to.
void VyScrollArea::ensureWidgetVisible(VyWidget* childWidget, int xmargin, int ymargin)
{
    VY_AREA_OR();
    QWidget* child = widgetOf(childWidget);
    if (!child || !a->widget())
        return;
    a->ensureWidgetVisible(child, xmargin, ymargin);
}

// The scroll area takes the widget over and deletes the one it had before.
void VyScrollArea::setWidget(VyWidget* widget)
{
    VY_AREA_OR();
    QWidget* w = widgetOf(widget);
    // QScrollArea deletes the widget it holds before it takes the new one: a
    // widget inside the old one would go with it.
    QWidget* old = a->widget();
    if (!vyCanAdopt(a, w) || (old && !vyCanAdopt(w, old)))
        return;
    a->setWidget(w);
}

void VyScrollArea::hideFrame() { VY_AREA_OR(); a->setFrameShape(QFrame::NoFrame); }

void VyScrollArea::setHorizontalScrollbarDisplay(bool onOff)
{
    VY_AREA_OR();
    a->setHorizontalScrollBarPolicy(onOff ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void VyScrollArea::setVerticalScrollbarDisplay(bool onOff)
{
    VY_AREA_OR();
    a->setVerticalScrollBarPolicy(onOff ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
