/*
 * Lets scripts build and fill Qt layouts through thin wrappers. A constructor given a widget puts
 * the new layout on it, or nests it in the layout already there; one given a layout nests at once,
 * and without a parent the layout stays loose. A script's add calls pass through mayHoldWidget or
 * mayHoldLayout, which refuse a widget that would become its own ancestor. Margins and stretch
 * factors are bounded and grid cells range-checked before Qt sees them. Auto-add lives in a child
 * object of the layout, not in the wrapper, so several wrappers of one layout agree on it.
 */
#include "vjlayout.h"
#include "vjwidget.h"
#include "vjadopt.h"

#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QWidget>

namespace {

// Qt3's auto-add: widgets created later as children of the layout's widget
// join the layout. Qt 5 announces a child before it is fully built, so the
// widget is added from the event loop, once it exists as a widget.
class AutoAddFilter : public QObject
{
public:
    // Being the layout's QObject child gives the filter its lifetime and is also how
    // autoAddFilterOf finds it again.
    explicit AutoAddFilter(QLayout* layout) : QObject(layout), m_layout(layout)
    {
        setObjectName(QStringLiteral("vy_autoadd"));
        if (QWidget* w = layout->parentWidget())
            w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The layout's widget is asked for again at each event, so a filter still installed on a
        // widget the layout has left adds nothing.
        if (event->type() == QEvent::ChildAdded && m_layout && watched == m_layout->parentWidget()) {
            // Child and layout can both be deleted before the queued call runs; the QPointers then
            // read null and the call does nothing.
            QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            QPointer<QLayout> layout = m_layout;
            // The filter is the context object, so deleting it, as setAutoAdd(false) does, also
            // drops the calls still queued. The watched pointer is just compared, never followed.
            QMetaObject::invokeMethod(this, [child, layout, watched]() {
                auto* w = qobject_cast<QWidget*>(child.data());
                // Things may have changed since the event: dialogs and other windows stay out, as
                // does a child that has moved to another parent. The indexOf test covers a script
                // that creates a button and adds it by hand at once; the late call finds it there
                // and does not add it twice.
                if (w && layout && !w->isWindow() && w->parent() == watched && layout->indexOf(w) < 0)
                    layout->addWidget(w);
            }, Qt::QueuedConnection);
        }
        // The event is observed, not consumed, so the widget still handles it.
        return false;
    }

private:
    QPointer<QLayout> m_layout;
};

AutoAddFilter* autoAddFilterOf(const QLayout* layout)
{
    // AutoAddFilter has no Q_OBJECT macro, so qobject_cast cannot single it out and dynamic_cast
    // is used.
    for (QObject* child : layout->children())
        if (auto* f = dynamic_cast<AutoAddFilter*>(child))
            return f;
    return nullptr;
}

QWidget* widgetOf(VyWidget* wrapper) { return VyWidget::widgetOf(wrapper); }

// Across windows too: a widget above a dialog that holds the layout would
// make a parent cycle just as well.
bool isSelfOrAncestor(const QWidget* w, const QWidget* of)
{
    // Null on either side counts as unrelated, so callers can pass an item's widget or a layout's
    // parentWidget() untested.
    return w && of && !vyCanAdopt(of, w);
}

// The first widget that layout holds, at any depth, which is host itself or
// one of its ancestors.
const QWidget* ancestorHeldBy(const QLayout* layout, const QWidget* host)
{
    // A null layout ends the loop before its first step. The recursion below relies on this, since
    // item->layout() is null for widget and spacer items.
    for (int i = 0; layout && host && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (isSelfOrAncestor(item->widget(), host))
            return item->widget();
        if (const QWidget* w = ancestorHeldBy(item->layout(), host))
            return w;
    }
    return nullptr;
}

// Worded as Qt's own refusal of a layout's parent widget, so that every form
// of the mistake reads the same.
void warnParentWidget(const QWidget* w, const QLayout* layout)
{
    qWarning("QLayout: Cannot add parent widget %s/%ls to its child layout %s/%ls", w->metaObject()->className(),
             qUtf16Printable(w->objectName()), layout->metaObject()->className(), qUtf16Printable(layout->objectName()));
}

void nest(QLayout* parent, QLayout* child)
{
    if (parent && child) {
        // addItem alone makes the child an item but not a QObject child. The parent set here gives
        // it an owner, and is what the addLayout methods test to refuse a layout that already has
        // a place.
        child->setParent(parent);
        parent->addItem(child);
    }
}

// The layout a widget-parent constructor makes: on the widget when it has no
// layout yet, nested into its layout otherwise, parentless without a widget.
template <class L>
L* layoutOnWidget(QWidget* widget, int existingSpacing)
{
    if (!widget)
        return new L();
    if (!widget->layout())
        return new L(widget);
    // Still parentless when returned: boxOnWidget does the nesting.
    L* layout = new L();
    layout->setSpacing(existingSpacing);
    return layout;
}

} // namespace

VyLayout::VyLayout(QLayout* layout) : VyScriptWrappedObject(layout) {}
VyLayout::~VyLayout() = default;

// Looked up on each call, because the layout belongs to its widget or parent layout and may go
// before the wrapper does.
QLayout* VyLayout::layout() const { return qobject_cast<QLayout*>(wrappedObject()); }

void VyLayout::nestLayout(QLayout* parent, QLayout* child)
{
    nest(parent, child);
}

bool VyLayout::mayHoldWidget(const QLayout* layout, const QWidget* w)
{
    // For a nested layout parentWidget() climbs to the widget at the top. In a layout on a panel
    // inside a dialog, both the panel and the dialog are refused, while a button in the panel
    // passes.
    if (!layout || !isSelfOrAncestor(w, layout->parentWidget()))
        return true;
    warnParentWidget(w, layout);
    return false;
}

// A layout without a widget yet takes anything: the test is made again when
// it is placed under a widget.
bool VyLayout::mayHoldLayout(const QLayout* layout, const QLayout* child)
{
    // The whole tree under child is searched, because placing it reparents the widgets at every
    // depth.
    const QWidget* w = layout ? ancestorHeldBy(child, layout->parentWidget()) : nullptr;
    if (!w)
        return true;
    warnParentWidget(w, layout);
    return false;
}

int VyLayout::margin() const
{
    VY_GUARD_OR(qtLayout, layout(), 0);
    const QMargins m = qtLayout->contentsMargins();
    // One number can stand for four equal sides only: 4, 4, 4, 4 reads as 4, but 4, 4, 4, 6 reads
    // as -1.
    return (m.left() == m.top() && m.top() == m.right() && m.right() == m.bottom()) ? m.left() : -1;
}

void VyLayout::changeMargins(int left, int top, int right, int bottom)
{
    VY_GUARD_OR(qtLayout, layout(), );
    const QMargins wanted(boundedAmount(left), boundedAmount(top), boundedAmount(right), boundedAmount(bottom));
    // Until margins are set, Qt reports those of the style. Skipping an equal write therefore
    // leaves such a layout following its style.
    if (qtLayout->contentsMargins() != wanted)
        qtLayout->setContentsMargins(wanted);
}

void VyLayout::setMargin(int margin) { changeMargins(margin, margin, margin, margin); }

int VyLayout::leftMargin() const { VY_GUARD_OR(qtLayout, layout(), 0); return qtLayout->contentsMargins().left(); }
int VyLayout::topMargin() const { VY_GUARD_OR(qtLayout, layout(), 0); return qtLayout->contentsMargins().top(); }
int VyLayout::rightMargin() const { VY_GUARD_OR(qtLayout, layout(), 0); return qtLayout->contentsMargins().right(); }
int VyLayout::bottomMargin() const { VY_GUARD_OR(qtLayout, layout(), 0); return qtLayout->contentsMargins().bottom(); }

void VyLayout::setLeftMargin(int v)
{
    VY_GUARD_OR(qtLayout, layout(), );
    // Qt sets the four sides together, so the other three are read and written back: from 4, 5, 6,
    // 7 a left margin of 9 gives 9, 5, 6, 7.
    const QMargins m = qtLayout->contentsMargins();
    changeMargins(v, m.top(), m.right(), m.bottom());
}

void VyLayout::setTopMargin(int v)
{
    VY_GUARD_OR(qtLayout, layout(), );
    const QMargins m = qtLayout->contentsMargins();
    changeMargins(m.left(), v, m.right(), m.bottom());
}

void VyLayout::setRightMargin(int v)
{
    VY_GUARD_OR(qtLayout, layout(), );
    const QMargins m = qtLayout->contentsMargins();
    changeMargins(m.left(), m.top(), v, m.bottom());
}

void VyLayout::setBottomMargin(int v)
{
    VY_GUARD_OR(qtLayout, layout(), );
    const QMargins m = qtLayout->contentsMargins();
    changeMargins(m.left(), m.top(), m.right(), v);
}

int VyLayout::spacing() const { VY_GUARD_OR(qtLayout, layout(), 0); return qtLayout->spacing(); }
// The bound lets negative values through; Qt takes a negative spacing as a request for the
// inherited or style spacing.
void VyLayout::setSpacing(int spacing) { VY_GUARD_OR(qtLayout, layout(), ); qtLayout->setSpacing(boundedAmount(spacing)); }

bool VyLayout::autoAdd() const
{
    VY_GUARD_OR(qtLayout, layout(), false);
    // The filter's presence is the state itself; there is no separate flag to keep in step.
    return autoAddFilterOf(qtLayout) != nullptr;
}

void VyLayout::setAutoAdd(bool on)
{
    VY_GUARD_OR(qtLayout, layout(), );
    AutoAddFilter* filter = autoAddFilterOf(qtLayout);
    // The layout owns the new filter, so the pointer need not be kept. Switching on twice leaves
    // the first filter in place.
    if (on && !filter)
        new AutoAddFilter(qtLayout);
    else if (!on && filter)
        delete filter;
}

void VyLayout::addWidget(VyWidget* item)
{
    VY_GUARD_OR(qtLayout, layout(), );
    QWidget* w = widgetOf(item);
    // The test must come first, because addWidget reparents w to the layout's widget.
    if (w && mayHoldWidget(qtLayout, w))
        qtLayout->addWidget(w);
}

// ---------------------------------------------------------------------------

VyBoxLayout::VyBoxLayout(QBoxLayout* layout) : VyLayout(layout) {}

VyBoxLayout::VyBoxLayout(VyLayout* parent, Direction direction)
    : VyLayout(new QBoxLayout(QBoxLayout::Direction(direction)))
{
    // Without this the nested box would take over its parent's spacing.
    boxLayout()->setSpacing(0);
    nestLayout(layoutOf(parent), boxLayout());
}

// A box layout for a widget that has one already is added to that layout as
// an item. It also becomes the layout's QObject child: a parentless item
// could be added to a second layout and then be deleted twice.
VyBoxLayout::VyBoxLayout(VyWidget* parent, Direction direction)
    : VyLayout([parent]() -> QLayout* {
          // The base class needs the finished layout, and boxLayout() works only after the base is
          // built, so the choice is made in a lambda within the initializer.
          QWidget* w = widgetOf(parent);
          if (w && !w->layout())
              return new QBoxLayout(QBoxLayout::LeftToRight, w);
          auto* box = new QBoxLayout(QBoxLayout::LeftToRight);
          nestLayout(w ? w->layout() : nullptr, box);
          return box;
      }())
{
    // Using the setter applies its range test here too: an invalid direction leaves the box
    // LeftToRight, as it was made.
    setDirection(direction);
}

QBoxLayout* VyBoxLayout::boxLayout() const { return qobject_cast<QBoxLayout*>(layout()); }

int VyBoxLayout::direction() const
{
    VY_GUARD_OR(qtBoxLayout, boxLayout(), LeftToRight);
    return qtBoxLayout->direction();
}

void VyBoxLayout::setDirection(int direction)
{
    VY_GUARD_OR(qtBoxLayout, boxLayout(), );
    // Values outside the four directions are dropped and the current one stays.
    if (direction >= LeftToRight && direction <= BottomToTop)
        qtBoxLayout->setDirection(QBoxLayout::Direction(direction));
}

void VyBoxLayout::addSpacing(int size) { VY_GUARD_OR(qtBoxLayout, boxLayout(), ); qtBoxLayout->addSpacing(boundedAmount(size)); }
// A negative factor becomes 0, so addStretch(-5) acts as addStretch(0).
void VyBoxLayout::addStretch(int stretch) { VY_GUARD_OR(qtBoxLayout, boxLayout(), ); qtBoxLayout->addStretch(boundedStretch(stretch)); }
void VyBoxLayout::addStrut(int size) { VY_GUARD_OR(qtBoxLayout, boxLayout(), ); qtBoxLayout->addStrut(boundedAmount(size)); }

void VyBoxLayout::addWidget(VyWidget* item, int stretch)
{
    VY_GUARD_OR(qtBoxLayout, boxLayout(), );
    QWidget* w = widgetOf(item);
    if (w && mayHoldWidget(qtBoxLayout, w))
        qtBoxLayout->addWidget(w, boundedStretch(stretch));
}

void VyBoxLayout::addLayout(VyLayout* item, int stretch)
{
    VY_GUARD_OR(qtBoxLayout, boxLayout(), );
    QLayout* child = layoutOf(item);
    // A layout cannot hold itself, one of its ancestors or a layout that
    // already has a place elsewhere.
    if (!child || child == qtBoxLayout || child->parent() || !mayHoldLayout(qtBoxLayout, child))
        return;
    // Qt also makes child a QObject child here, so adding the same layout again stops at the
    // parent test above.
    qtBoxLayout->addLayout(child, boundedStretch(stretch));
}

// ---------------------------------------------------------------------------

namespace {
template <class L>
L* nestedBox(QLayout* parent)
{
    auto* box = new L();
    box->setSpacing(0);
    nest(parent, box);
    return box;
}

template <class L>
L* boxOnWidget(QWidget* w)
{
    L* box = layoutOnWidget<L>(w, -1);
    // If the widget had no layout, the box was made on it and is now w->layout(), so nesting would
    // put it into itself. Otherwise the widget's older layout takes the box in.
    if (w && w->layout() != box)
        nest(w->layout(), box);
    return box;
}
} // namespace

// The helpers are free functions because they run before the base class exists. The two parent
// kinds differ in spacing: 0 inside a given layout, -1 (inherited) inside a widget's existing
// layout.
VyHBoxLayout::VyHBoxLayout(VyLayout* parent) : VyBoxLayout(nestedBox<QHBoxLayout>(layoutOf(parent))) {}
VyHBoxLayout::VyHBoxLayout(VyWidget* parent) : VyBoxLayout(boxOnWidget<QHBoxLayout>(widgetOf(parent))) {}
VyVBoxLayout::VyVBoxLayout(VyLayout* parent) : VyBoxLayout(nestedBox<QVBoxLayout>(layoutOf(parent))) {}
VyVBoxLayout::VyVBoxLayout(VyWidget* parent) : VyBoxLayout(boxOnWidget<QVBoxLayout>(widgetOf(parent))) {}

// ---------------------------------------------------------------------------

namespace {
// A grid of one row by one column, as Qt3's grid constructor sized it.
QGridLayout* oneCellGrid(QGridLayout* grid)
{
    grid->setRowStretch(0, 0);
    grid->setColumnStretch(0, 0);
    return grid;
}

QGridLayout* nestedGrid(QLayout* parent)
{
    auto* grid = oneCellGrid(new QGridLayout());
    // Unlike a nested box, the grid asks for the inherited spacing.
    grid->setSpacing(-1);
    nest(parent, grid);
    return grid;
}

QGridLayout* gridOnWidget(QWidget* w)
{
    // Giving a second layout to a widget that has one makes Qt warn and ignore it, so the grid
    // joins the existing layout as an item.
    if (w && w->layout())
        return nestedGrid(w->layout());
    return w ? new QGridLayout(w) : new QGridLayout();
}
} // namespace

VyGridLayout::VyGridLayout(VyLayout* parent) : VyLayout(nestedGrid(layoutOf(parent))) {}
VyGridLayout::VyGridLayout(VyWidget* parent) : VyLayout(gridOnWidget(widgetOf(parent))) {}

QGridLayout* VyGridLayout::gridLayout() const { return qobject_cast<QGridLayout*>(layout()); }

// Setting a row's stretch grows the grid to hold that row: row 5 in a one-row grid makes six rows.
// The index is therefore checked against the cell bound, not the current count.
void VyGridLayout::setRowStretch(int row, int stretch) { VY_GUARD_OR(qtGridLayout, gridLayout(), ); if (cellInGrid(row)) qtGridLayout->setRowStretch(row, boundedStretch(stretch)); }
// Reading does not grow the grid, so here the index must lie below the current row count; other
// rows answer 0.
int VyGridLayout::rowStretch(int row) const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return row >= 0 && row < qtGridLayout->rowCount() ? qtGridLayout->rowStretch(row) : 0; }
void VyGridLayout::setColStretch(int col, int stretch) { VY_GUARD_OR(qtGridLayout, gridLayout(), ); if (cellInGrid(col)) qtGridLayout->setColumnStretch(col, boundedStretch(stretch)); }
int VyGridLayout::colStretch(int col) const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return col >= 0 && col < qtGridLayout->columnCount() ? qtGridLayout->columnStretch(col) : 0; }
void VyGridLayout::setRowSpacing(int row, int minSize) { VY_GUARD_OR(qtGridLayout, gridLayout(), ); if (cellInGrid(row)) qtGridLayout->setRowMinimumHeight(row, minSize); }
int VyGridLayout::rowSpacing(int row) const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return row >= 0 && row < qtGridLayout->rowCount() ? qtGridLayout->rowMinimumHeight(row) : 0; }
void VyGridLayout::setColSpacing(int col, int minSize) { VY_GUARD_OR(qtGridLayout, gridLayout(), ); if (cellInGrid(col)) qtGridLayout->setColumnMinimumWidth(col, minSize); }
int VyGridLayout::colSpacing(int col) const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return col >= 0 && col < qtGridLayout->columnCount() ? qtGridLayout->columnMinimumWidth(col) : 0; }
int VyGridLayout::rowCount() const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return qtGridLayout->rowCount(); }
int VyGridLayout::colCount() const { VY_GUARD_OR(qtGridLayout, gridLayout(), 0); return qtGridLayout->columnCount(); }

void VyGridLayout::addWidget(VyWidget* item, int row, int col, int rowSpan, int colSpan)
{
    VY_GUARD_OR(qtGridLayout, gridLayout(), );
    QWidget* w = widgetOf(item);
    // Start and span are tested together: row 65535 with span 1 is the last that fits, and with
    // span 2 it is refused. mayHoldWidget comes last because its refusal prints a warning.
    if (w && cellInGrid(row, rowSpan) && cellInGrid(col, colSpan) && mayHoldWidget(qtGridLayout, w))
        qtGridLayout->addWidget(w, row, col, rowSpan, colSpan);
}

void VyGridLayout::addLayout(VyLayout* item, int row, int col, int rowSpan, int colSpan)
{
    VY_GUARD_OR(qtGridLayout, gridLayout(), );
    QLayout* child = layoutOf(item);
    // The quiet refusals come first, so a bad cell or a layout that already has a parent causes no
    // parent-widget warning.
    if (!child || child == qtGridLayout || child->parent() || !cellInGrid(row, rowSpan) || !cellInGrid(col, colSpan)
        || !mayHoldLayout(qtGridLayout, child))
        return;
    qtGridLayout->addLayout(child, row, col, rowSpan, colSpan);
}

void VyGridLayout::addMultiCellWidget(VyWidget* item, int fromRow, int toRow, int fromCol, int toCol)
{
    // Both ends are inclusive, so rows 1 to 3 give a span of 3. The sum is done in 64 bits because
    // rows 0 to INT_MAX would overflow an int; here it gives 2147483648, which cellInGrid refuses.
    // Spans that pass fit the int casts below.
    if (cellInGrid(fromRow, qint64(toRow) - fromRow + 1) && cellInGrid(fromCol, qint64(toCol) - fromCol + 1))
        addWidget(item, fromRow, fromCol, int(qint64(toRow) - fromRow + 1), int(qint64(toCol) - fromCol + 1));
}

void VyGridLayout::addMultiCellLayout(VyLayout* item, int fromRow, int toRow, int fromCol, int toCol)
{
    // The same inclusive ranges and 64-bit test as for widgets; addLayout then applies its own
    // checks on the child.
    if (cellInGrid(fromRow, qint64(toRow) - fromRow + 1) && cellInGrid(fromCol, qint64(toCol) - fromCol + 1))
        addLayout(item, fromRow, fromCol, int(qint64(toRow) - fromRow + 1), int(qint64(toCol) - fromCol + 1));
}
