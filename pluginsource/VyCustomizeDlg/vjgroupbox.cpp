/*
 * Arranges the widget children of a group box in a growing grid and offers that box to scripts. A
 * new child makes childEvent() post an event; when it arrives, event() checks the child,
 * placeChild() puts it in the current cell and advance() picks the next one. The cell position and
 * the counts live in Private, and buildColumnLayout() resets them and places the children again.
 * Pending events must be delivered before a space is added or the grid is rebuilt, or the order of
 * the cells would change. The VyGroupBox wrappers forward properties to the box and relay its
 * signals.
 */
#include "vjgroupbox.h"
#include "vjlayout.h"

#include "vyapp.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The child-inserted event: posted by the box to itself when a widget child
// arrives; the child is guarded, it may go before the event is delivered.
class ChildInsertedEvent : public QEvent
{
public:
    explicit ChildInsertedEvent(QObject* child) : QEvent(VyGroupBoxBC::childInsertedEventType()), child(child) {}
    QPointer<QObject> child;
};

// Margin and spacing of a new box: the host's layout metric, asked without
// option or widget as the host's own boxes do.
int hostLayoutMetric()
{
    QStyle* style = vyApp ? vyApp->getStyle() : nullptr;
    // Without an application or style the metric is 0. Negative answers are raised to 0, because
    // Qt reads a negative layout spacing as a request for the style's own default.
    return style ? qMax(0, style->pixelMetric(QStyle::PM_CustomBase)) : 0;
}

} // namespace

struct VyGroupBoxBC::Private
{
    QPointer<QVBoxLayout> columnBox;
    QPointer<QGridLayout> grid;
    // The next cell to fill, counted from 0. Below, rows and columns are the kept counts: one
    // equals the strips count, the other grows with the children.
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    int spacing = 0;
    int margin = 0;
    // Kept as the number that was written, so orientation() returns it unchanged even when it is
    // neither Qt::Horizontal nor Qt::Vertical.
    int orientation = Qt::Horizontal;
};

VyGroupBoxBC::VyGroupBoxBC(QWidget* parent) : QGroupBox(parent), d(new Private)
{
    init(Qt::Horizontal);
}

VyGroupBoxBC::VyGroupBoxBC(QWidget* parent, int orientation) : QGroupBox(parent), d(new Private)
{
    init(orientation);
}

VyGroupBoxBC::~VyGroupBoxBC()
{
    // The layout and the children are left to the base class destructors. By then the overrides of
    // this class no longer run, so nothing reaches the freed data.
    delete d;
    d = nullptr;
}

void VyGroupBoxBC::init(int orientation)
{
    d->orientation = orientation;
    setObjectName(QStringLiteral("GroupBoxBC"));
    // Must come before the build, which reads both amounts.
    d->margin = d->spacing = hostLayoutMetric();
    buildColumnLayout(1, orientation);
}

QEvent::Type VyGroupBoxBC::childInsertedEventType()
{
    // Registered once, on first use, and shared by the boxes; a second registration would give a
    // different number and the comparisons would fail.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

int VyGroupBoxBC::columns() const { return d->orientation == Qt::Vertical ? d->columns : d->rows; }
void VyGroupBoxBC::setColumns(int strips) { buildColumnLayout(strips, d->orientation); }
int VyGroupBoxBC::orientation() const { return d->orientation; }
// The strips count is read under the old orientation before the rebuild, so it carries over: a box
// with 3 rows becomes one with 3 columns.
void VyGroupBoxBC::setOrientation(int orientation) { buildColumnLayout(columns(), orientation); }
int VyGroupBoxBC::insideMargin() const { return d->margin; }
int VyGroupBoxBC::insideSpacing() const { return d->spacing; }

void VyGroupBoxBC::setInsideMargin(int margin)
{
    margin = VyLayout::boundedAmount(margin);
    d->margin = margin;
    // With a column box the margins change in place and the children keep their cells. Without one
    // a rebuild is tried, which uses the margin stored just above.
    if (d->columnBox)
        d->columnBox->setContentsMargins(margin, margin, margin, margin);
    else
        buildColumnLayout(columns(), d->orientation);
}

void VyGroupBoxBC::setInsideSpacing(int spacing)
{
    spacing = VyLayout::boundedAmount(spacing);
    d->spacing = spacing;
    if (!d->columnBox) {
        buildColumnLayout(columns(), d->orientation);
        return;
    }
    // The grid was given its own spacing when it was built, so changing the column box alone would
    // not reach the cells.
    d->columnBox->setSpacing(spacing);
    if (d->grid)
        d->grid->setSpacing(spacing);
}

void VyGroupBoxBC::buildColumnLayout(int strips, int orientation)
{
    // Deleting the layout deletes the nested grid and the items, never the
    // child widgets.
    delete layout();
    d->columnBox = nullptr;
    d->grid = nullptr;
    // Leaves before the counts and the orientation are touched. After setColumns(-1), columns()
    // still gives the old count, and a later margin or spacing write rebuilds the layout with it.
    if (strips < 0)
        return;

    auto* columnBox = new QVBoxLayout;
    columnBox->setContentsMargins(d->margin, d->margin, d->margin, d->margin);
    columnBox->setSpacing(d->spacing);
    // A widget accepts a new layout only when it has none, which is why the old one is deleted
    // first.
    setLayout(columnBox);
    d->columnBox = columnBox;
    d->rows = d->columns = 0;
    d->orientation = orientation;

    // Children still announced go through their event now; without a grid
    // they are not placed (the loop below places them).
    QCoreApplication::sendPostedEvents(this, childInsertedEventType());
    // The column box is checked again because delivering events can run other code, such as an
    // event filter, that deletes the layout.
    if (strips == 0 || !d->columnBox)
        return;

    // With 3 strips, Vertical starts as 1 row of 3 columns and gains rows; any other number starts
    // as 3 rows of 1 column and gains columns.
    if (orientation == Qt::Vertical) {
        d->columns = strips;
        d->rows = 1;
    } else {
        d->rows = strips;
        d->columns = 1;
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(d->spacing);
    grid->setAlignment(Qt::AlignTop);
    d->columnBox->addLayout(grid, 0);
    d->grid = grid;
    d->row = d->column = 0;

    // Placement follows the order of the child list. Spaces from addSpace() are not restored,
    // since their items went with the old layout.
    for (QObject* child : children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            placeChild(static_cast<QWidget*>(child));
}

// Qt3's expand(): the kept counts grow to include the current cell.
void VyGroupBoxBC::growToCurrentCell()
{
    // With one horizontal strip, the second child has column 1 while columns is 1, so columns
    // becomes 2.
    if (d->row >= d->rows || d->column >= d->columns) {
        d->rows = qMax(d->rows, d->row + 1);
        d->columns = qMax(d->columns, d->column + 1);
    }
}

void VyGroupBoxBC::advance()
{
    // With 2 strips, Vertical visits (row, column) as (0,0), (0,1), (1,0); otherwise the order is
    // (0,0), (1,0), (0,1).
    if (d->orientation == Qt::Vertical) {
        if (d->column + 1 < d->columns) {
            ++d->column;
        } else {
            d->column = 0;
            ++d->row;
        }
    } else if (d->row + 1 < d->rows) {
        ++d->row;
    } else {
        d->row = 0;
        ++d->column;
    }
}

void VyGroupBoxBC::placeChild(QWidget* widget)
{
    if (!widget || !d->grid)
        return;
    growToCurrentCell();
    d->grid->addWidget(widget, d->row, d->column);
    advance();
}

void VyGroupBoxBC::addSpace(int space)
{
    // A child made just before this call may have nothing but a waiting event; without the flush
    // the space would take its cell.
    QCoreApplication::sendPostedEvents(this, childInsertedEventType());
    if (!d->grid || d->rows <= 0 || d->columns <= 0)
        return;
    growToCurrentCell();
    if (space > 0) {
        // The size runs in the direction in which a strip is filled: addSpace(10) makes an item 0
        // wide and 10 high for Horizontal, 10 wide and 0 high for Vertical. The grid then owns the
        // item.
        const int width = d->orientation == Qt::Horizontal ? 0 : space;
        const int height = d->orientation == Qt::Vertical ? 0 : space;
        d->grid->addItem(new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Fixed), d->row, d->column);
    }
    advance();
}

bool VyGroupBoxBC::layoutContains(const QLayout* layout, const QWidget* widget)
{
    if (!layout || !widget)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // For a widget or spacer item layout() is null, and the recursive call then ends at the
        // test above.
        if (item->widget() == widget || layoutContains(item->layout(), widget))
            return true;
    }
    return false;
}

QWidget* VyGroupBoxBC::insertedChild(QEvent* event) const
{
    if (!event || event->type() != childInsertedEventType())
        return nullptr;
    // The cast relies on the type test above: the box posts this type with a ChildInsertedEvent.
    QObject* child = static_cast<ChildInsertedEvent*>(event)->child.data();
    if (!child || child->parent() != this || !child->isWidgetType())
        return nullptr;
    return static_cast<QWidget*>(child);
}

bool VyGroupBoxBC::event(QEvent* event)
{
    if (event->type() != childInsertedEventType())
        return QGroupBox::event(event);
    QWidget* child = insertedChild(event);
    // A child that leaves the box and returns before delivery has two events waiting. The first
    // places it, and the search of the layout keeps the second from giving it another cell.
    if (child && !child->isWindow() && d->grid && !layoutContains(layout(), child))
        placeChild(child);
    return true;
}

void VyGroupBoxBC::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    // The child may still be under construction, so it is asked for nothing but its widget flag;
    // whether it is a window is tested on delivery. postEvent() takes ownership of the event,
    // which must therefore be on the heap.
    if (event->type() == QEvent::ChildAdded && event->child()->isWidgetType())
        QCoreApplication::postEvent(this, new ChildInsertedEvent(event->child()));
}

// ---------------------------------------------------------------------------

VyGroupBox::VyGroupBox(VyWidget* parent) : VyGroupBox(new VyGroupBoxBC(widgetOf(parent)))
{
    setObjectName(QStringLiteral("GroupBox"));
}

VyGroupBox::VyGroupBox(VyGroupBoxBC* box) : VyWidget(static_cast<QWidget*>(box))
{
    setObjectName(QStringLiteral("GroupBox"));
    if (!box)
        return;
    // With this wrapper as the receiver, Qt drops the connections when either the box or the
    // wrapper is destroyed.
    connect(box, &QGroupBox::clicked, this, &VyGroupBox::clicked);
    connect(box, &QGroupBox::toggled, this, &VyGroupBox::toggled);
}

VyGroupBoxBC* VyGroupBox::box() const { return qobject_cast<VyGroupBoxBC*>(widget()); }

int VyGroupBox::alignment() const { VY_GUARD_OR(groupBox, box(), 0); return groupBox->alignment(); }
void VyGroupBox::setAlignment(int alignment) { VY_GUARD_OR(groupBox, box(), ); groupBox->setAlignment(alignment); }
bool VyGroupBox::isCheckable() const { VY_GUARD_OR(groupBox, box(), false); return groupBox->isCheckable(); }
void VyGroupBox::setCheckable(bool on) { VY_GUARD_OR(groupBox, box(), ); groupBox->setCheckable(on); }
bool VyGroupBox::isChecked() const { VY_GUARD_OR(groupBox, box(), false); return groupBox->isChecked(); }
void VyGroupBox::setChecked(bool on) { VY_GUARD_OR(groupBox, box(), ); groupBox->setChecked(on); }
bool VyGroupBox::isFlat() const { VY_GUARD_OR(groupBox, box(), false); return groupBox->isFlat(); }
void VyGroupBox::setFlat(bool on) { VY_GUARD_OR(groupBox, box(), ); groupBox->setFlat(on); }
QString VyGroupBox::title() const { VY_GUARD_OR(groupBox, box(), QString()); return groupBox->title(); }
void VyGroupBox::setTitle(const QString& title) { VY_GUARD_OR(groupBox, box(), ); groupBox->setTitle(title); }
int VyGroupBox::columns() const { VY_GUARD_OR(groupBox, box(), 0); return groupBox->columns(); }
void VyGroupBox::setColumns(int strips) { VY_GUARD_OR(groupBox, box(), ); groupBox->setColumns(strips); }
// The fallback 0 is neither Qt::Horizontal (1) nor Qt::Vertical (2).
int VyGroupBox::orientation() const { VY_GUARD_OR(groupBox, box(), 0); return groupBox->orientation(); }
void VyGroupBox::setOrientation(int orientation) { VY_GUARD_OR(groupBox, box(), ); groupBox->setOrientation(orientation); }
int VyGroupBox::insideMargin() const { VY_GUARD_OR(groupBox, box(), 0); return groupBox->insideMargin(); }
void VyGroupBox::setInsideMargin(int margin) { VY_GUARD_OR(groupBox, box(), ); groupBox->setInsideMargin(margin); }
int VyGroupBox::insideSpacing() const { VY_GUARD_OR(groupBox, box(), 0); return groupBox->insideSpacing(); }
void VyGroupBox::setInsideSpacing(int spacing) { VY_GUARD_OR(groupBox, box(), ); groupBox->setInsideSpacing(spacing); }
void VyGroupBox::addSpace(int space) { VY_GUARD_OR(groupBox, box(), ); groupBox->addSpace(space); }

VyHGroupBox::VyHGroupBox(VyWidget* parent) : VyGroupBox(new VyGroupBoxBC(widgetOf(parent), Qt::Horizontal))
{
    // Runs after the base constructor and so replaces the name "GroupBox" set there.
    setObjectName(QStringLiteral("HGroupBox"));
}

VyVGroupBox::VyVGroupBox(VyWidget* parent) : VyGroupBox(new VyGroupBoxBC(widgetOf(parent), Qt::Vertical))
{
    setObjectName(QStringLiteral("VGroupBox"));
}
