#include "vjsplitter.h"
#include "vjadopt.h"
#include "vjlayout.h"

#include <QSplitter>

#define VY_SPLITTER_OR(fallback) \
    QSplitter* const s = splitter(); \
    if (!s) \
        return fallback

VySplitter::VySplitter(VyWidget* parent) : VyWidget(new QSplitter(widgetOf(parent)))
{
    setObjectName(QStringLiteral("Splitter"));
}

QSplitter* VySplitter::splitter() const { return qobject_cast<QSplitter*>(VyWidget::widget()); }

int VySplitter::orientation() const { VY_SPLITTER_OR(0); return int(s->orientation()); }

void VySplitter::setOrientation(int orientation)
{
    VY_SPLITTER_OR();
    if (orientation == Qt::Horizontal || orientation == Qt::Vertical)
        s->setOrientation(Qt::Orientation(orientation));
}

int VySplitter::handleWidth() const { VY_SPLITTER_OR(0); return s->handleWidth(); }
// The style paints a handle through a pixmap of its full size, and a
// handle runs the splitter's whole length.
static int boundedHandle(int width) { return qMin(VyLayout::boundedAmount(width), int(VyBounds::MaxStripThickness)); }

void VySplitter::setHandleWidth(int width) { VY_SPLITTER_OR(); s->setHandleWidth(boundedHandle(width)); }
bool VySplitter::childrenCollapsible() const { VY_SPLITTER_OR(false); return s->childrenCollapsible(); }
void VySplitter::setChildrenCollapsible(bool on) { VY_SPLITTER_OR(); s->setChildrenCollapsible(on); }
bool VySplitter::opaqueResize() const { VY_SPLITTER_OR(false); return s->opaqueResize(); }
void VySplitter::setOpaqueResize(bool on) { VY_SPLITTER_OR(); s->setOpaqueResize(on); }

void VySplitter::addWidget(VyWidget* widget)
{
    VY_SPLITTER_OR();
    QWidget* w = widgetOf(widget);
    if (vyCanAdopt(s, w))
        s->addWidget(w);
}

void VySplitter::insertWidget(int index, VyWidget* widget)
{
    VY_SPLITTER_OR();
    QWidget* w = widgetOf(widget);
    if (vyCanAdopt(s, w))
        s->insertWidget(index, w);
}

int VySplitter::indexOf(VyWidget* widget) const
{
    VY_SPLITTER_OR(-1);
    QWidget* w = widgetOf(widget);
    return w ? s->indexOf(w) : -1;
}

void VySplitter::setCollapsible(int index, bool collapse) { VY_SPLITTER_OR(); s->setCollapsible(index, collapse); }
bool VySplitter::isCollapsible(int index) const { VY_SPLITTER_OR(false); return s->isCollapsible(index); }
void VySplitter::setStretchFactor(int index, int stretch) { VY_SPLITTER_OR(); s->setStretchFactor(index, stretch); }
int VySplitter::count() const { VY_SPLITTER_OR(0); return s->count(); }
QByteArray VySplitter::saveState() const { VY_SPLITTER_OR(QByteArray()); return s->saveState(); }
// A state a script made may carry any handle width: bounded as if set.
bool VySplitter::restoreState(const QByteArray& state)
{
    VY_SPLITTER_OR(false);
    const bool restored = s->restoreState(state);
    if (s->handleWidth() != boundedHandle(s->handleWidth()))
        s->setHandleWidth(boundedHandle(s->handleWidth()));
    return restored;
}

// A wrapper over no widget when the index has none, as scripts have always
// received.
VyWidget* VySplitter::widget(int index) const
{
    VY_SPLITTER_OR(nullptr);
    return new VyWidget(s->widget(index));
}
