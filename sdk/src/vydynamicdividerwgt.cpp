/*
 * Lays out two widgets with a bar between them that can be dragged to share the room or
 * double-clicked to collapse one side. The private state holds both what was asked for (a percent,
 * or one widget's extent in pixels) and what the last layout gave (room and laidFirst). Changes to
 * the geometry end in relayout(), which gets the first widget's part from firstPart() and places
 * the three children. The bar turns mouse moves into moveDivider() calls; keep() stores the result
 * in the form the resize type asks for, and later resizes work from that.
 */
#include "vydynamicdividerwgt.h"

#include <QMouseEvent>
#include <QPainter>

// The bar between the two widgets: drags move it, a double-click toggles.
class VyDividerBar : public QWidget
{
public:
    explicit VyDividerBar(VyDynamicDividerWgt* divider) : QWidget(divider), m_divider(divider) {}

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override
    {
        // Global coordinates, because the bar moves under the pointer during a drag and positions
        // relative to it would shift with each step.
        if (event->button() == Qt::LeftButton)
            m_dragFrom = along(event->globalPos());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_divider->getMoveDisabled())
            return;
        const int to = along(event->globalPos());
        // Passes on the step since the last event, not the distance from the press: 100, 104, 109
        // gives 4 and then 5, since moveDivider() starts from the part last laid out.
        m_divider->moveDivider(to - m_dragFrom);
        m_dragFrom = to;
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_divider->toggleWidget(); }

private:
    // Qt::Horizontal means that the widgets stand side by side, so the upright bar moves along x.
    int along(const QPoint& p) const
    {
        return m_divider->getDividerOrientation() == Qt::Horizontal ? p.x() : p.y();
    }

    VyDynamicDividerWgt* m_divider;
    int m_dragFrom = 0;
};

void VyDividerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool horizontal = m_divider->getDividerOrientation() == Qt::Horizontal;
    if (m_divider->getBarStyle() == VyDynamicDividerWgt::ThinBar) {
        painter.fillRect(rect(), palette().dark());
        return;
    }
    painter.fillRect(rect(), palette().button());
    // The grip: the bar's whole length in the full style, its middle half in
    // the semi style.
    const int length = horizontal ? height() : width();
    const int grip = m_divider->getBarStyle() == VyDynamicDividerWgt::FullBar ? length : length / 2;
    // Centres the grip: on a bar 100 long it runs from 25 to 75 in the semi style and from 0 to
    // 100 in the full style.
    const int from = (length - grip) / 2;
    const QRect gripRect = horizontal ? QRect(width() / 2 - 1, from, 2, grip) : QRect(from, height() / 2 - 1, grip, 2);
    painter.fillRect(gripRect, palette().mid());
}

// ---------------------------------------------------------------------------

class VyDynamicDividerWgt::Private
{
public:
    // The caller may delete either widget at any time; its pointer then reads null and the layout
    // leaves its part blank.
    QPointer<QWidget> first;
    QPointer<QWidget> second;
    QPointer<VyDividerBar> bar;   // a child others may delete
    int margin = 0;
    int spacing = 2;
    // The first widget's share of the room, 0 to 100; it decides the layout while preferred is
    // Both.
    double percent = 50.0;
    // Tells which form is in force: LeftOrTop or RightOrBottom holds that widget at extent pixels,
    // Both shares by percent.
    WidgetType preferred = Both;
    int extent = 0;
    BarStyle style = FullBar;
    ResizeType resize = StretchBoth;
    Qt::Orientation orientation = Qt::Horizontal;
    WidgetType toggleDirection = LeftOrTop;
    bool toggleEnabled = true;
    bool moveDisabled = false;
    bool minimized = false;
    // The hidden side while minimized, NoWidget otherwise.
    WidgetType collapsed = NoWidget;
    // The last layout: the room shared by the widgets and the first's part.
    int room = 0;
    int laidFirst = 0;

    int along(const QSize& s) const { return orientation == Qt::Horizontal ? s.width() : s.height(); }
    int across(const QSize& s) const { return orientation == Qt::Horizontal ? s.height() : s.width(); }
    int barThickness() const { return style == FullBar ? 8 : style == SemiBar ? 6 : 2; }
    // Counts the minimum set on the widget, not its minimumSizeHint(). A missing widget needs
    // nothing.
    int minimumOf(const QWidget* w) const { return w ? qMax(0, along(w->minimumSize())) : 0; }

    // The first widget's part of room in the kept form, within the widgets'
    // minimum sizes where they fit.
    int firstPart(int r) const
    {
        // A collapsed side gets nothing, so this returns before the minimum sizes are looked at.
        if (minimized)
            return collapsed == LeftOrTop ? 0 : r;
        // In a room of 300, an extent of 100 gives the first widget 100 when it belongs to the
        // first and 200 when it belongs to the second; 25 percent gives 75.
        int f = preferred == LeftOrTop       ? extent
                : preferred == RightOrBottom ? r - extent
                                             : qRound(r * percent / 100.0);
        // In a room of 300, minimums of 50 and 100 allow 50 to 200. If the two do not fit
        // together, low exceeds high and the wanted part stands, as qBound needs an ordered range.
        const int low = minimumOf(first);
        const int high = r - minimumOf(second);
        if (low <= high)
            f = qBound(low, f, high);
        // Catches an extent larger than the room: 500 in 300 gives the first widget 300, or, for
        // the second widget's extent, -200 raised to 0.
        return qBound(0, f, r);
    }

    // Keeps first part f of the room in the form the resize type asks for.
    void keep(int f)
    {
        // With room 400 and f 100, StretchFirst stores 300 for the second widget, StretchSecond
        // stores 100 for the first, and the default stores 25 percent. The widget with a stored
        // extent keeps its size on a resize while the other takes up the difference.
        switch (resize) {
        case StretchFirst: preferred = RightOrBottom; extent = room - f; break;
        case StretchSecond: preferred = LeftOrTop; extent = f; break;
        default: preferred = Both; percent = room > 0 ? f * 100.0 / room : percent; break;
        }
    }
};

VyDynamicDividerWgt::VyDynamicDividerWgt(QWidget* parent, const QString& name)
    : VyDynamicDividerWgt(parent, nullptr, nullptr, name)
{
}

VyDynamicDividerWgt::VyDynamicDividerWgt(QWidget* parent, QWidget* first, QWidget* second, const QString& name)
    : QWidget(parent), d(new Private)
{
    setObjectName(name);
    d->bar = new VyDividerBar(this);
    d->bar->setCursor(Qt::SplitHCursor);
    setFirstWidget(first);
    setSecondWidget(second);
}

VyDynamicDividerWgt::~VyDynamicDividerWgt()
{
    delete d;
}

int VyDynamicDividerWgt::getMargin() const { return d->margin; }
void VyDynamicDividerWgt::setMargin(int margin) { d->margin = qMax(0, margin); relayout(); }
int VyDynamicDividerWgt::getSpacing() const { return d->spacing; }
void VyDynamicDividerWgt::setSpacing(int spacing) { d->spacing = qMax(0, spacing); relayout(); }

double VyDynamicDividerWgt::getActualDividerPercent() const
{
    // With no room there is nothing to measure, so the state answers: 0 or 100 for a collapsed
    // side, else the wanted percent.
    if (d->room <= 0)
        return d->minimized ? (d->collapsed == LeftOrTop ? 0.0 : 100.0) : d->percent;
    return d->laidFirst * 100.0 / d->room;
}

// Keeps the last percent even while a fixed extent decides the layout.
double VyDynamicDividerWgt::getPreferredDividerPercent() const { return d->percent; }

void VyDynamicDividerWgt::setPreferredDividerPercent(double percent)
{
    // Comparisons with NaN are false, so qBound could not be relied on to contain it; it becomes
    // an even split.
    d->percent = qIsNaN(percent) ? 50.0 : qBound(0.0, percent, 100.0);
    d->preferred = Both;
    relayout();
}

VyDynamicDividerWgt::WidgetType VyDynamicDividerWgt::getPreferredWidget() const { return d->preferred; }
int VyDynamicDividerWgt::getPreferredWidgetExtent() const { return d->preferred == Both ? 0 : d->extent; }

void VyDynamicDividerWgt::setPreferredWidgetExtent(WidgetType which, int extent)
{
    // Both and NoWidget name no single widget that could hold an extent, so the call changes
    // nothing.
    if (which != LeftOrTop && which != RightOrBottom)
        return;
    d->preferred = which;
    d->extent = qMax(0, extent);
    relayout();
}

VyDynamicDividerWgt::BarStyle VyDynamicDividerWgt::getBarStyle() const { return d->style; }

void VyDynamicDividerWgt::setBarStyle(BarStyle style)
{
    d->style = style;
    if (d->bar)
        d->bar->update();
    relayout();
}

VyDynamicDividerWgt::ResizeType VyDynamicDividerWgt::getResizeType() const { return d->resize; }
// Moves nothing by itself: the type is consulted in keep(), at the next moveDivider(). Until then
// the stored form stays in force.
void VyDynamicDividerWgt::setResizeType(ResizeType type) { d->resize = type; }
Qt::Orientation VyDynamicDividerWgt::getDividerOrientation() const { return d->orientation; }

void VyDynamicDividerWgt::setDividerOrientation(Qt::Orientation orientation)
{
    d->orientation = orientation;
    if (d->bar) {
        d->bar->setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
        d->bar->update();
    }
    // sizeHint() and minimumSizeHint() swap their axes with the orientation, so a parent layout
    // has to ask again.
    updateGeometry();
    relayout();
}

void VyDynamicDividerWgt::setDividerBar(Qt::Orientation orientation, BarStyle style)
{
    setBarStyle(style);
    setDividerOrientation(orientation);
}

VyDynamicDividerWgt::WidgetType VyDynamicDividerWgt::getToggleDirection() const { return d->toggleDirection; }
void VyDynamicDividerWgt::setToggleDirection(WidgetType direction) { d->toggleDirection = direction; }
bool VyDynamicDividerWgt::getToggleEnabled() const { return d->toggleEnabled; }
void VyDynamicDividerWgt::setToggleEnabled(bool enabled) { d->toggleEnabled = enabled; }
bool VyDynamicDividerWgt::getMoveDisabled() const { return d->moveDisabled; }
void VyDynamicDividerWgt::setMoveDisabled(bool disabled) { d->moveDisabled = disabled; }
bool VyDynamicDividerWgt::isMinimized() const { return d->minimized; }

QWidget* VyDynamicDividerWgt::getFirstWidget() const { return d->first; }
QWidget* VyDynamicDividerWgt::getSecondWidget() const { return d->second; }
QWidget* VyDynamicDividerWgt::getDividerBar() const { return d->bar; }

namespace {

// Puts widget into slot (the other side's slot is other): see the header.
bool adopt(QWidget* divider, QPointer<QWidget>& slot, QPointer<QWidget>& other, QWidget* widget)
{
    // Refuses the divider itself and its ancestors, since making one of them a child would close a
    // loop in the widget tree.
    if (widget && (widget == divider || widget->isAncestorOf(divider)))
        return false;
    // A widget taken from the other side leaves that slot empty; otherwise one widget would be
    // placed twice.
    if (widget && widget == other)
        other = nullptr;
    // The replaced widget is hidden but not deleted, and it stays a child of the divider.
    if (slot && slot != widget)
        slot->hide();
    slot = widget;
    if (widget) {
        if (widget->parentWidget() != divider)
            widget->setParent(divider);
        // setParent() hides a widget, so it must be shown again. The caller's relayout() hides it
        // once more if its side is collapsed.
        widget->show();
    }
    return true;
}

} // namespace

void VyDynamicDividerWgt::setFirstWidget(QWidget* widget)
{
    if (adopt(this, d->first, d->second, widget))
        relayout();
}

void VyDynamicDividerWgt::setSecondWidget(QWidget* widget)
{
    if (adopt(this, d->second, d->first, widget))
        relayout();
}

// Margin and spacing may be anything up to INT_MAX: sums of them are taken
// in 64 bits and bounded to Qt's largest widget size.
namespace {
int boundedSize(qint64 v) { return int(qBound<qint64>(0, v, QWIDGETSIZE_MAX)); }
int boundedPos(qint64 v) { return int(qBound<qint64>(-QWIDGETSIZE_MAX, v, QWIDGETSIZE_MAX)); }
} // namespace

QSize VyDynamicDividerWgt::sizeHint() const
{
    qint64 along = 2 * qint64(d->margin) + d->barThickness() + 2 * qint64(d->spacing);
    qint64 across = 0;
    for (const QWidget* w : {d->first.data(), d->second.data()})
        if (w) {
            // A widget without a size hint reports -1, which must count as 0 rather than shorten
            // the sum.
            along += qMax(0, d->along(w->sizeHint()));
            across = qMax<qint64>(across, d->across(w->sizeHint()));
        }
    across += 2 * qint64(d->margin);
    return d->orientation == Qt::Horizontal ? QSize(boundedSize(along), boundedSize(across))
                                            : QSize(boundedSize(across), boundedSize(along));
}

// Leaves the widgets' own minimums out, so the divider can shrink to its margins, spacing and bar;
// firstPart() copes with minimums that no longer fit.
QSize VyDynamicDividerWgt::minimumSizeHint() const
{
    const int along = boundedSize(2 * qint64(d->margin) + d->barThickness() + 2 * qint64(d->spacing));
    const int across = boundedSize(2 * qint64(d->margin));
    return d->orientation == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

// The double-click's way in. setToggleState() does not look at toggleEnabled, so code can still
// collapse a side when toggling is off.
void VyDynamicDividerWgt::toggleWidget()
{
    if (d->toggleEnabled)
        setToggleState(!d->minimized);
}

void VyDynamicDividerWgt::setToggleState(bool minimized)
{
    // Repeating the present state keeps the side that was collapsed, even if toggleDirection has
    // changed since.
    if (minimized == d->minimized)
        return;
    if (minimized) {
        WidgetType side = d->toggleDirection;
        // Both folds the smaller part: with 100 of 300 the first widget goes, with 200 of 300 the
        // second. Equal parts fold the second.
        if (side == Both)
            side = d->laidFirst < d->room - d->laidFirst ? LeftOrTop : RightOrBottom;
        if (side != LeftOrTop && side != RightOrBottom)
            return;
        d->collapsed = side;
    } else {
        d->collapsed = NoWidget;
    }
    // The percent and extent are left alone, so expanding brings back the former division.
    d->minimized = minimized;
    relayout();
}

void VyDynamicDividerWgt::moveDivider(int distance)
{
    if (d->minimized || d->room <= 0)
        return;
    // Starts from the part actually shown, which minimum sizes may have moved away from the wanted
    // one. The sum is taken in 64 bits because distance can be any int.
    const qint64 to = qint64(d->laidFirst) + distance;
    d->keep(int(qBound<qint64>(0, to, d->room)));
    relayout();
}

void VyDynamicDividerWgt::swapFirstAndSecondWidgets()
{
    std::swap(d->first, d->second);
    // Each widget keeps its part of the room.
    d->percent = 100.0 - d->percent;
    // A first widget with 30 percent becomes the second, so the new first has 70. The extent needs
    // no change: it follows its widget through the mirrored preferred.
    auto mirror = [](WidgetType t) { return t == LeftOrTop ? RightOrBottom : t == RightOrBottom ? LeftOrTop : t; };
    d->preferred = mirror(d->preferred);
    d->collapsed = mirror(d->collapsed);
    relayout();
}

void VyDynamicDividerWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void VyDynamicDividerWgt::relayout()
{
    const qint64 margin = d->margin;
    const qint64 spacing = d->spacing;
    const QSize area(boundedSize(width() - 2 * margin), boundedSize(height() - 2 * margin));
    const int thickness = d->barThickness();
    // Width 320, margin 5, spacing 2 and a full bar leave 320 - 10 - 8 - 4 = 298. At 50 percent
    // the first gets 149, the bar starts at 151 and the second at 161, before the margin is added.
    d->room = boundedSize(d->along(area) - thickness - 2 * spacing);
    d->laidFirst = d->firstPart(d->room);
    // The second widget gets the remainder instead of its own rounded share, so the parts always
    // add up to the room.
    const int secondPart = d->room - d->laidFirst;
    const qint64 barAt = d->laidFirst + spacing;
    const qint64 secondAt = barAt + thickness + spacing;
    const bool horizontal = d->orientation == Qt::Horizontal;
    auto place = [&](QWidget* w, qint64 at, int extent) {
        if (!w)
            return;
        w->setGeometry(horizontal ? QRect(boundedPos(margin + at), boundedPos(margin), extent, area.height())
                                  : QRect(boundedPos(margin), boundedPos(margin + at), area.width(), extent));
    };
    place(d->bar, barAt, thickness);
    place(d->first, 0, d->laidFirst);
    place(d->second, secondAt, secondPart);
    // Visibility is set at each layout, which brings a collapsed widget back on expansion. A
    // hide() from elsewhere therefore lasts until the next layout.
    if (d->first)
        d->first->setVisible(!(d->minimized && d->collapsed == LeftOrTop));
    if (d->second)
        d->second->setVisible(!(d->minimized && d->collapsed == RightOrBottom));
}
