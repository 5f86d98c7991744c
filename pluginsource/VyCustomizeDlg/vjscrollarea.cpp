#include "vjscrollarea.h"
#include "vjadopt.h"

#include <QScrollArea>

VyScrollArea::VyScrollArea(VyWidget* parent) : VyWidget(new QScrollArea(widgetOf(parent)))
{
    setObjectName(QStringLiteral("ScrollArea"));
}

QScrollArea* VyScrollArea::area() const { return qobject_cast<QScrollArea*>(widget()); }

QSize VyScrollArea::maximumViewportSize() const { VY_GUARD_OR(scrollArea, area(), QSize()); return scrollArea->maximumViewportSize(); }
int VyScrollArea::alignment() const { VY_GUARD_OR(scrollArea, area(), 0); return int(scrollArea->alignment()); }
void VyScrollArea::setAlignment(int alignment) { VY_GUARD_OR(scrollArea, area(), ); scrollArea->setAlignment(Qt::Alignment(alignment)); }
bool VyScrollArea::widgetResizable() const { VY_GUARD_OR(scrollArea, area(), false); return scrollArea->widgetResizable(); }
void VyScrollArea::setWidgetResizable(bool resizable) { VY_GUARD_OR(scrollArea, area(), ); scrollArea->setWidgetResizable(resizable); }

void VyScrollArea::ensureVisible(int x, int y, int xmargin, int ymargin)
{
    VY_GUARD_OR(scrollArea, area(), );
    scrollArea->ensureVisible(x, y, xmargin, ymargin);
}

// QScrollArea reads its own widget without a test: with none set there is
// nothing to scroll to.
void VyScrollArea::ensureWidgetVisible(VyWidget* childWidget, int xmargin, int ymargin)
{
    VY_GUARD_OR(scrollArea, area(), );
    QWidget* child = widgetOf(childWidget);
    if (!child || !scrollArea->widget())
        return;
    scrollArea->ensureWidgetVisible(child, xmargin, ymargin);
}

// The scroll area takes the widget over and deletes the one it had before.
void VyScrollArea::setWidget(VyWidget* widget)
{
    VY_GUARD_OR(scrollArea, area(), );
    QWidget* w = widgetOf(widget);
    // QScrollArea deletes the widget it holds before it takes the new one: a
    // widget inside the old one would go with it.
    QWidget* old = scrollArea->widget();
    if (!vyCanAdopt(scrollArea, w) || (old && !vyCanAdopt(w, old)))
        return;
    scrollArea->setWidget(w);
}

void VyScrollArea::hideFrame() { VY_GUARD_OR(scrollArea, area(), ); scrollArea->setFrameShape(QFrame::NoFrame); }

void VyScrollArea::setHorizontalScrollbarDisplay(bool onOff)
{
    VY_GUARD_OR(scrollArea, area(), );
    scrollArea->setHorizontalScrollBarPolicy(onOff ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void VyScrollArea::setVerticalScrollbarDisplay(bool onOff)
{
    VY_GUARD_OR(scrollArea, area(), );
    scrollArea->setVerticalScrollBarPolicy(onOff ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
