#include "vjwidget.h"
#include "vjlayout.h"

#include "vyapp.h"
#include "vycloudlineedit.h"
#include "vywarn.h"

#include <QHelpEvent>
#include <QLayout>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>
#include <QWidget>

#include <limits>

VyWidget::VyWidget(QWidget* widget)
{
    init(widget);
}

VyWidget::VyWidget(VyWidget* parent)
{
    init(new QWidget(widgetOf(parent)));
}

void VyWidget::init(QWidget* widget)
{
    setWrappedObject(widget);
    m_widget = widget;
    if (widget)
        m_whatsThis = VyWidgetWhatsThis::attach(widget);
    setObjectName(QStringLiteral("Widget"));
}

VyWidget::~VyWidget() = default;

int VyWidget::colorCount() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->colorCount(); }
int VyWidget::depth() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->depth(); }
int VyWidget::heightMM() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->heightMM(); }
int VyWidget::widthMM() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->widthMM(); }
int VyWidget::logicalDpiX() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->logicalDpiX(); }
int VyWidget::logicalDpiY() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->logicalDpiY(); }
int VyWidget::physicalDpiX() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->physicalDpiX(); }
int VyWidget::physicalDpiY() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->physicalDpiY(); }

int VyWidget::x() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->x(); }
// Positions past QWIDGETSIZE_MAX overflow the geometry's far edge: bounded.
static int boundedPos(int v) { return qBound(-QWIDGETSIZE_MAX, v, QWIDGETSIZE_MAX); }

void VyWidget::setX(int x) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->move(boundedPos(x), wrappedWidget->y()); }
int VyWidget::y() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->y(); }
void VyWidget::setY(int y) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->move(wrappedWidget->x(), boundedPos(y)); }

// The parent-relative position is mapped as a point inside the widget: this
// is the value scripts have always read, not the global origin.
int VyWidget::globalX() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->mapToGlobal(wrappedWidget->pos()).x(); }
int VyWidget::globalY() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->mapToGlobal(wrappedWidget->pos()).y(); }

// A geometry that reaches INT_MAX (Qt keeps the corners, not the size) would
// overflow QRect::width() and height(): the size is taken from the corners
// in 64 bits.
namespace {
int extent(int first, int last)
{
    return int(qBound<qint64>(0, qint64(last) - first + 1, std::numeric_limits<int>::max()));
}
int widthOf(const QRect& r) { return extent(r.left(), r.right()); }
int heightOf(const QRect& r) { return extent(r.top(), r.bottom()); }
} // namespace

// The style paints many widgets (buttons, frames, spin boxes) through a
// pixmap of their whole size, whatever part of them shows: no widget is
// given more than a window may have. The height gives way when the area
// is too large.
QSize VyWidget::boundedSize(qint64 width, qint64 height)
{
    width = qBound<qint64>(0, width, kMaxWindowSide);
    height = qBound<qint64>(0, height, kMaxWindowSide);
    if (width * height > kMaxWindowArea)
        height = kMaxWindowArea / width;
    return QSize(int(width), int(height));
}

int VyWidget::height() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return heightOf(wrappedWidget->geometry()); }
void VyWidget::setHeight(int h) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->resize(boundedSize(widthOf(wrappedWidget->geometry()), h)); }
int VyWidget::width() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return widthOf(wrappedWidget->geometry()); }
void VyWidget::setWidth(int width) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->resize(boundedSize(width, heightOf(wrappedWidget->geometry()))); }
int VyWidget::minHeight() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->minimumSize().height(); }
void VyWidget::setMinHeight(int h) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setMinimumSize(boundedSize(wrappedWidget->minimumWidth(), h)); }
int VyWidget::minWidth() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->minimumSize().width(); }
void VyWidget::setMinWidth(int width) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setMinimumSize(boundedSize(width, wrappedWidget->minimumHeight())); }
int VyWidget::maxHeight() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->maximumSize().height(); }
void VyWidget::setMaxHeight(int h) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setMaximumHeight(h); }
int VyWidget::maxWidth() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), 0); return wrappedWidget->maximumSize().width(); }
void VyWidget::setMaxWidth(int width) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setMaximumWidth(width); }

QPalette VyWidget::palette() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QPalette()); return wrappedWidget->palette(); }
void VyWidget::setPalette(const QPalette& palette) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setPalette(palette); }

// The Qt3 palette accessors: the colour of the widget's foreground and
// background roles.
QColor VyWidget::paletteForegroundColor() const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QColor());
    return wrappedWidget->palette().color(wrappedWidget->foregroundRole());
}

void VyWidget::setPaletteForegroundColor(const QColor& color)
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    QPalette pal = wrappedWidget->palette();
    pal.setColor(wrappedWidget->foregroundRole(), color);
    wrappedWidget->setPalette(pal);
}

QColor VyWidget::paletteBackgroundColor() const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QColor());
    return wrappedWidget->palette().color(wrappedWidget->backgroundRole());
}

void VyWidget::setPaletteBackgroundColor(const QColor& color)
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    QPalette pal = wrappedWidget->palette();
    pal.setColor(wrappedWidget->backgroundRole(), color);
    wrappedWidget->setPalette(pal);
    wrappedWidget->setAutoFillBackground(true);
}

// Scripts have always read a null pixmap back; only the write has an effect.
QPixmap VyWidget::paletteBackgroundPixmap() const { return QPixmap(); }

void VyWidget::setPaletteBackgroundPixmap(const QPixmap& pixmap)
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    QPalette pal = wrappedWidget->palette();
    pal.setBrush(wrappedWidget->backgroundRole(), QBrush(pixmap));
    wrappedWidget->setPalette(pal);
    wrappedWidget->setAutoFillBackground(true);
}

QFont VyWidget::font() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QFont()); return wrappedWidget->font(); }
void VyWidget::setFont(const QFont& font) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setFont(font); }
bool VyWidget::isEnabled() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), false); return wrappedWidget->isEnabled(); }
void VyWidget::setEnabled(bool enabled) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setEnabled(enabled); }
QString VyWidget::statusTip() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QString()); return wrappedWidget->statusTip(); }
void VyWidget::setStatusTip(const QString& tip) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setStatusTip(tip); }
QString VyWidget::toolTip() const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QString()); return wrappedWidget->toolTip(); }
void VyWidget::setToolTip(const QString& tip) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setToolTip(tip); }

// Another wrapper, or a help event, may have made the widget's filter since
// this wrapper was made.
VyWidgetWhatsThis* VyWidget::whatsThisFilter(bool make) const
{
    QWidget* const w = m_widget.data();
    if (!m_whatsThis && w)
        m_whatsThis = make ? VyWidgetWhatsThis::of(w) : VyWidgetWhatsThis::existing(w);
    return m_whatsThis;
}

QString VyWidget::whatsThis() const
{
    // No filter yet reads as a filter with empty text.
    VyWidgetWhatsThis* filter = whatsThisFilter(false);
    return filter ? filter->textAt(QPoint(0, 0)) : QString();
}

void VyWidget::setWhatsThis(const QString& text)
{
    if (VyWidgetWhatsThis* filter = whatsThisFilter(true))
        filter->setText(text);
}

VyLayout* VyWidget::getLayout() const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), nullptr);
    return wrappedWidget->layout() ? new VyLayout(wrappedWidget->layout()) : nullptr;
}

// A window the size of many screens would have the platform allocate a
// backing store of gigabytes when shown (scripts can set sizes up to Qt's
// QWIDGETSIZE_MAX): such a window is not shown. What counts is the size it
// gets on screen: its layout's minimum and, while nothing has resized it,
// its size hint, which the layout may make far larger than its geometry.
bool VyWidget::fitsAsWindow(const QWidget* w)
{
    qint64 width = widthOf(w->geometry());
    qint64 height = heightOf(w->geometry());
    const auto grow = [&](const QSize& s) {
        width = qMax<qint64>(width, s.width());
        height = qMax<qint64>(height, s.height());
    };
    grow(w->minimumSize());
    if (const QLayout* l = w->layout())
        grow(l->totalMinimumSize());
    if (!w->testAttribute(Qt::WA_Resized))
        grow(w->sizeHint().boundedTo(w->maximumSize()));
    return width <= kMaxWindowSide && height <= kMaxWindowSide && width * height <= kMaxWindowArea;
}

namespace {

// A shown window that its layout grows past the bound (a margin set later)
// is hidden before it paints at that size. One watch serves every window.
class VyWindowSizeWatch : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isVisible() && !VyWidget::fitsAsWindow(w))
                w->hide();
        }
        return false;
    }
};

} // namespace

void VyWidget::watchWindowSize(QWidget* window)
{
    static VyWindowSizeWatch watch;
    window->installEventFilter(&watch);
}

void VyWidget::show()
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    if (wrappedWidget->isWindow()) {
        if (!fitsAsWindow(wrappedWidget))
            return;
        watchWindowSize(wrappedWidget);
    }
    wrappedWidget->show();
}
void VyWidget::hide() { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->hide(); }
void VyWidget::setFixedSize(int width, int height) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setFixedSize(boundedSize(width, height)); }
void VyWidget::setFixedWidth(int width)
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    const QSize s = boundedSize(width, wrappedWidget->height());
    wrappedWidget->setFixedWidth(s.width());
    if (s.height() < wrappedWidget->height())
        wrappedWidget->setMaximumHeight(s.height());
}
void VyWidget::setFixedHeight(int height) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setFixedHeight(boundedSize(wrappedWidget->width(), height).height()); }
namespace {

// QRect(x, y, width, height) overflows int when x + width does; Qt bounds a
// widget's size by QWIDGETSIZE_MAX anyway, so position and size are bounded
// first.
QRect boundedGeometry(int x, int y, int width, int height)
{
    const auto pos = [](int v) { return qBound(-QWIDGETSIZE_MAX, v, QWIDGETSIZE_MAX); };
    return QRect(QPoint(pos(x), pos(y)), VyWidget::boundedSize(width, height));
}

} // namespace

void VyWidget::setGeometry(int x, int y, int width, int height) { VY_GUARD_OR(wrappedWidget, m_widget.data(), ); wrappedWidget->setGeometry(boundedGeometry(x, y, width, height)); }

QObjectList VyWidget::getChildrenOfWidget(const QString& name) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QObjectList());
    return guardParts(wrappedWidget->findChildren<QObject*>(name));
}

QObjectList VyWidget::getChildrenOfWidget() const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QObjectList());
    return guardParts(wrappedWidget->findChildren<QObject*>(QString()));
}

QObject* VyWidget::findChildOfWidget(const QString& name) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), nullptr);
    QObject* child = wrappedWidget->findChild<QObject*>(name);
    if (child)
        guardParts({child});
    return child;
}

// Qt3's reparent: keep the widget's window flags (minus the window type),
// move it to pnt under the new parent, optionally show it. A parent that is
// the widget itself or one of its descendants would make a cycle: refused.
// The desktop widget is the application's: moved under a widget it would be
// deleted with it, so it stays where it is.
void VyWidget::reparent(VyWidget* parent, const QPoint& pnt, bool showIt)
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), );
    QWidget* p = widgetOf(parent);
    if (!p || p == wrappedWidget || wrappedWidget->isAncestorOf(p) || wrappedWidget->windowType() == Qt::Desktop)
        return;
    wrappedWidget->setParent(p, wrappedWidget->windowFlags() & ~Qt::WindowType_Mask);
    wrappedWidget->setGeometry(boundedGeometry(pnt.x(), pnt.y(), widthOf(wrappedWidget->geometry()), heightOf(wrappedWidget->geometry())));
    if (showIt)
        wrappedWidget->show();
}

void VyWidget::reparent(VyWidget* parent, const QPoint& pnt) { reparent(parent, pnt, false); }

// QWidget::mapFrom/mapTo walk up to the given ancestor and crash when it is
// not one; only real ancestors are mapped.
QPoint VyWidget::mapFrom(VyWidget* parent, const QPoint& pos) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint());
    QWidget* p = widgetOf(parent);
    if (!p || !(p == wrappedWidget || p->isAncestorOf(wrappedWidget)))
        return QPoint();
    return wrappedWidget->mapFrom(p, pos);
}

QPoint VyWidget::mapTo(VyWidget* parent, const QPoint& pos) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint());
    QWidget* p = widgetOf(parent);
    if (!p || !(p == wrappedWidget || p->isAncestorOf(wrappedWidget)))
        return QPoint();
    return wrappedWidget->mapTo(p, pos);
}

QPoint VyWidget::mapFromGlobal(const QPoint& pos) const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint()); return wrappedWidget->mapFromGlobal(pos); }
QPoint VyWidget::mapToGlobal(const QPoint& pos) const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint()); return wrappedWidget->mapToGlobal(pos); }
QPoint VyWidget::mapFromParent(const QPoint& pos) const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint()); return wrappedWidget->mapFromParent(pos); }
QPoint VyWidget::mapToParent(const QPoint& pos) const { VY_GUARD_OR(wrappedWidget, m_widget.data(), QPoint()); return wrappedWidget->mapToParent(pos); }

namespace {

// QWidget::grab makes a pixmap of the size asked for, even far beyond the
// widget, and paints into it; sizes past what a pixmap can hold (or whose
// edges overflow int) end in a crash inside the style. So does an empty
// side: Qt paints the widget into a null pixmap, and styles that save the
// painter's state then crash. Such grabs give a null pixmap.
constexpr qint64 kMaxGrabSide = VyWidget::kMaxWindowSide;
constexpr qint64 kMaxGrabArea = VyWidget::kMaxWindowArea;

bool grabFits(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const auto inRange = [](qint64 v) { return v >= -kMaxGrabSide * 4 && v <= kMaxGrabSide * 4; };
    return inRange(x) && inRange(y) && width > 0 && height > 0 && width <= kMaxGrabSide && height <= kMaxGrabSide
           && width * height <= kMaxGrabArea;
}

} // namespace

QPixmap VyWidget::grab(const QRect& rectangle) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QPixmap());
    // (QRect::width() itself overflows on such rectangles: measured in 64 bits.)
    const qint64 wide = qint64(rectangle.right()) - rectangle.left() + 1;
    const qint64 high = qint64(rectangle.bottom()) - rectangle.top() + 1;
    const qint64 width = wide < 0 ? qint64(widthOf(wrappedWidget->geometry())) - rectangle.left() : wide;
    const qint64 height = high < 0 ? qint64(heightOf(wrappedWidget->geometry())) - rectangle.top() : high;
    if (!grabFits(rectangle.left(), rectangle.top(), width, height))
        return QPixmap();
    return wrappedWidget->grab(rectangle);
}

// A negative width or height reaches to the widget's right or bottom edge.
QPixmap VyWidget::grab(int x, int y, int width, int height) const
{
    VY_GUARD_OR(wrappedWidget, m_widget.data(), QPixmap());
    const qint64 wide = width < 0 ? qMax<qint64>(qint64(widthOf(wrappedWidget->geometry())) - x, 0) : width;
    const qint64 high = height < 0 ? qMax<qint64>(qint64(heightOf(wrappedWidget->geometry())) - y, 0) : height;
    if (!grabFits(x, y, wide, high))
        return QPixmap();
    return wrappedWidget->grab(QRect(x, y, int(wide), int(high)));
}

QPixmap VyWidget::grab(int x, int y, int width) const { return grab(x, y, width, -1); }
QPixmap VyWidget::grab(int x, int y) const { return grab(x, y, -1, -1); }
QPixmap VyWidget::grab(int x) const { return grab(x, 0, -1, -1); }
QPixmap VyWidget::grab() const { return grab(0, 0, -1, -1); }

// ---------------------------------------------------------------------------

VyWidgetWhatsThis::VyWidgetWhatsThis(QWidget* widget) : QObject(widget)
{
    if (widget)
        widget->installEventFilter(this);
}

namespace {

// Stands in for a widget's filter until the widget needs one: most wrapped
// widgets never get help text nor a help event, and a filter object for each
// of them is most of what making a wrapper costs beyond the widget itself.
// On the first help event it makes the widget's filter, which takes its
// place, and hands it the event; from then on that filter, ahead of any
// hook, answers. One hook serves every widget.
class VyWhatsThisHook : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WhatsThis:
        case QEvent::QueryWhatsThis:
        case QEvent::WhatsThisClicked:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        watched->removeEventFilter(this);
        if (VyWidgetWhatsThis::existing(widget))
            return false;                 // it is ahead of this hook and has had the event
        return VyWidgetWhatsThis::of(widget)->eventFilter(watched, event);
    }
};

VyWhatsThisHook* whatsThisHook()
{
    static VyWhatsThisHook hook;
    return &hook;
}

} // namespace

VyWidgetWhatsThis* VyWidgetWhatsThis::existing(QWidget* widget)
{
    return widget->findChild<VyWidgetWhatsThis*>(QString(), Qt::FindDirectChildrenOnly);
}

// Getters make a new wrapper per call: one filter per widget, shared by all
// its wrappers, keeps them from piling up on it. It goes to the head of the
// widget's filters again, as a filter of its own would.
VyWidgetWhatsThis* VyWidgetWhatsThis::of(QWidget* widget)
{
    VyWidgetWhatsThis* filter = existing(widget);
    if (!filter)
        return new VyWidgetWhatsThis(widget);
    widget->installEventFilter(filter);
    return filter;
}

VyWidgetWhatsThis* VyWidgetWhatsThis::attach(QWidget* widget)
{
    VyWidgetWhatsThis* filter = existing(widget);
    if (filter)
        widget->installEventFilter(filter);
    else
        widget->installEventFilter(whatsThisHook());
    return filter;
}

QString VyWidgetWhatsThis::textAt(const QPoint&) const
{
    return m_text;
}

bool VyWidgetWhatsThis::linkClicked(const QString& href)
{
    if (!href.isEmpty() && vyApp)
        vyApp->showURL(href);
    return true;
}

bool VyWidgetWhatsThis::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent() || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::WhatsThis: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = textAt(help->pos());
        if (!text.isEmpty())
            QWhatsThis::showText(help->globalPos(), text, widget);
        return true;
    }
    case QEvent::QueryWhatsThis:
        return !textAt(static_cast<QHelpEvent*>(event)->pos()).isEmpty();
    case QEvent::WhatsThisClicked:
        if (linkClicked(static_cast<QWhatsThisClickedEvent*>(event)->href()))
            QWhatsThis::hideText();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------

namespace {

constexpr const char* kScriptMadeTag = "vyScriptMade";

// Refuses the deferred deletion of the parts it watches (deleteLater is the
// one way a script deletes an object). Their widget still deletes them.
class VyPartGuard : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        QObject* owner = watched->parent();
        VY_WARN(QStringLiteral("%1 is a part of %2 and is not deleted")
                    .arg(QString::fromLatin1(watched->metaObject()->className()),
                         QString::fromLatin1(owner ? owner->metaObject()->className() : "its widget")));
        return true;
    }
};

bool isScriptMade(const QObject* o) { return o->property(kScriptMadeTag).toBool(); }

// What a script did not make inside a widget it made is that widget's own.
// Elsewhere (forms, host windows) objects a widget made for itself carry no
// name or one of Qt's "qt_" names, while those of a form have the names
// their designer gave.
bool isPart(const QObject* o)
{
    if (isScriptMade(o))
        return false;
    for (const QObject* up = o->parent(); up; up = up->parent())
        if (isScriptMade(up))
            return true;
    const QString name = o->objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_"));
}

} // namespace

void vyMarkScriptMade(QObject* made, QScriptContext* context)
{
    auto* wrapper = qobject_cast<VyScriptWrappedObject*>(made);
    QObject* const o = wrapper ? wrapper->wrappedObject() : nullptr;
    if (!o)
        return;
    for (int i = 0; context && i < context->argumentCount(); ++i)
        if (context->argument(i).toQObject() == o)
            return;
    o->setProperty(kScriptMadeTag, true);
}

// Parts are guarded as they are handed out: many (a text document's frames,
// a tab bar's buttons) are made long after their widget.
const QObjectList& VyWidget::guardParts(const QObjectList& objects)
{
    static VyPartGuard guard;
    for (QObject* o : objects)
        if (isPart(o))
            o->installEventFilter(&guard);
    return objects;
}

VyWidget* vyParentArg(const QVariant& arg)
{
    VyWidget* parent = vyArgAs<VyWidget>(arg, "VyWidget");
    return VyWidget::widgetOf(parent) ? parent : nullptr;
}

QObject* VyWidgetFactory::createInstanceFromArgs(const QVariantList& args) const
{
    if (args.size() != 1)
        return nullptr;
    if (VyWidget* parent = vyParentArg(args.at(0)))
        return new VyWidget(parent);
    QObject* object = nullptr;
    if (VyClassFactory::argToObject(args.at(0), &object, "QWidget") && !object->inherits("VyCloudLineEdit"))
        return new VyWidget(static_cast<QWidget*>(object));
    return nullptr;
}
