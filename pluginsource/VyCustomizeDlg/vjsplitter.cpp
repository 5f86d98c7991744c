/*
 * Lets scripts create a QSplitter, fill it with panes and read or change its layout. Every member
 * first fetches the live splitter through splitter() and falls back to a default once it is gone.
 * Panes arrive as wrappers and are unwrapped and checked with vyCanAdopt before the splitter takes
 * them. Handle widths are bounded on both ways in, the setter and a restored state.
 */
#include "vjsplitter.h"
#include "vjadopt.h"
#include "vjlayout.h"

#include <QSplitter>

VySplitter::VySplitter(VyWidget* parent) : VyWidget(new QSplitter(widgetOf(parent)))
{
    setObjectName(QStringLiteral("Splitter"));
}

// The base must be named here: this class's own widget(int) hides VyWidget::widget().
QSplitter* VySplitter::splitter() const { return qobject_cast<QSplitter*>(VyWidget::widget()); }

int VySplitter::orientation() const { VY_GUARD_OR(splitterWidget, splitter(), 0); return int(splitterWidget->orientation()); }

void VySplitter::setOrientation(int orientation)
{
    VY_GUARD_OR(splitterWidget, splitter(), );
    if (orientation == Qt::Horizontal || orientation == Qt::Vertical)
        splitterWidget->setOrientation(Qt::Orientation(orientation));
}

int VySplitter::handleWidth() const { VY_GUARD_OR(splitterWidget, splitter(), 0); return splitterWidget->handleWidth(); }
// The style paints a handle through a pixmap of its full size, and a
// handle runs the splitter's whole length.
static int boundedHandle(int width) { return qMin(VyLayout::boundedAmount(width), int(VyBounds::kMaxStripThickness)); }

void VySplitter::setHandleWidth(int width) { VY_GUARD_OR(splitterWidget, splitter(), ); splitterWidget->setHandleWidth(boundedHandle(width)); }
bool VySplitter::childrenCollapsible() const { VY_GUARD_OR(splitterWidget, splitter(), false); return splitterWidget->childrenCollapsible(); }
void VySplitter::setChildrenCollapsible(bool on) { VY_GUARD_OR(splitterWidget, splitter(), ); splitterWidget->setChildrenCollapsible(on); }
bool VySplitter::opaqueResize() const { VY_GUARD_OR(splitterWidget, splitter(), false); return splitterWidget->opaqueResize(); }
void VySplitter::setOpaqueResize(bool on) { VY_GUARD_OR(splitterWidget, splitter(), ); splitterWidget->setOpaqueResize(on); }

void VySplitter::addWidget(VyWidget* widget)
{
    VY_GUARD_OR(splitterWidget, splitter(), );
    QWidget* w = widgetOf(widget);
    // A widget that may not be adopted is skipped silently, so a script can tell only from count()
    // or indexOf().
    if (vyCanAdopt(splitterWidget, w))
        splitterWidget->addWidget(w);
}

void VySplitter::insertWidget(int index, VyWidget* widget)
{
    VY_GUARD_OR(splitterWidget, splitter(), );
    QWidget* w = widgetOf(widget);
    if (vyCanAdopt(splitterWidget, w))
        splitterWidget->insertWidget(index, w);
}

int VySplitter::indexOf(VyWidget* widget) const
{
    VY_GUARD_OR(splitterWidget, splitter(), -1);
    QWidget* w = widgetOf(widget);
    // The answer -1 covers a wrapper without a widget as well as one that is no pane here.
    return w ? splitterWidget->indexOf(w) : -1;
}

void VySplitter::setCollapsible(int index, bool collapse) { VY_GUARD_OR(splitterWidget, splitter(), ); splitterWidget->setCollapsible(index, collapse); }
bool VySplitter::isCollapsible(int index) const { VY_GUARD_OR(splitterWidget, splitter(), false); return splitterWidget->isCollapsible(index); }
void VySplitter::setStretchFactor(int index, int stretch) { VY_GUARD_OR(splitterWidget, splitter(), ); splitterWidget->setStretchFactor(index, stretch); }
int VySplitter::count() const { VY_GUARD_OR(splitterWidget, splitter(), 0); return splitterWidget->count(); }
QByteArray VySplitter::saveState() const { VY_GUARD_OR(splitterWidget, splitter(), QByteArray()); return splitterWidget->saveState(); }
// A state a script made may carry any handle width: bounded as if set.
bool VySplitter::restoreState(const QByteArray& state)
{
    VY_GUARD_OR(splitterWidget, splitter(), false);
    const bool restored = splitterWidget->restoreState(state);
    // restoreState sets the handle width inside Qt, past setHandleWidth above, so it is checked
    // afterwards. The result returned is still that of the restore, whether or not the width was
    // cut.
    if (splitterWidget->handleWidth() != boundedHandle(splitterWidget->handleWidth()))
        splitterWidget->setHandleWidth(boundedHandle(splitterWidget->handleWidth()));
    return restored;
}

// A wrapper over no widget when the index has none, as scripts have always
// received.
VyWidget* VySplitter::widget(int index) const
{
    VY_GUARD_OR(splitterWidget, splitter(), nullptr);
    // Two calls for one index give different wrapper objects over the same pane, so compare panes
    // with indexOf(). A null result means the splitter itself is gone.
    return new VyWidget(splitterWidget->widget(index));
}
