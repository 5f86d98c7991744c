/*
 * Answers script questions about screens by number, point or widget, and reports screen changes as
 * signals. A screen's number is its index in the application's current screen list, which is
 * fetched anew for each call, so a number may mean another screen after one is added or removed.
 * Number and point queries are worked out from QScreen objects, while widget queries go to the
 * wrapped QDesktopWidget. That widget also acts as a switch: without it no signals are connected
 * and the queries return their empty values.
 */
#include "vjdesktopwidget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QScreen>

namespace {

// With no GUI application there are no screens to ask for, and callers get an empty list.
QList<QScreen*> screens() { return qGuiApp ? QGuiApplication::screens() : QList<QScreen*>(); }

// The screen of a number: -1 is the primary screen (always the first);
// other numbers out of range have none.
QScreen* screenAt(int number)
{
    const QList<QScreen*> all = screens();
    if (number == -1)
        number = 0;
    return number >= 0 && number < all.size() ? all.at(number) : nullptr;
}

// The screen that a description stands for: out of range, the primary one.
QScreen* describedScreen(int number)
{
    // screenAt() has already turned -1 into 0, so the fallback serves other numbers: with two
    // screens, 5 gives the first. Null is left only when there are no screens.
    QScreen* s = screenAt(number);
    if (!s && !screens().isEmpty())
        s = screens().first();
    return s;
}

} // namespace

// The desktop widget exists only under a QApplication; with any other application object, or none,
// the wrapper holds null.
VyDesktopWidget::VyDesktopWidget()
    : VyWidget(qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::desktop() : nullptr)
{
    setObjectName(QStringLiteral("DesktopWidget"));
    if (!widget())
        return;
    // The desktop widget's own signals are deprecated: the same events come
    // from the application's screens.
    for (QScreen* s : screens())
        watchScreen(s);
    // The new screen is watched before the count is announced, so its own changes are reported
    // from then on.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        watchScreen(s);
        emit screenCountChanged(screenCount());
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &VyDesktopWidget::screenRemoved);
}

void VyDesktopWidget::watchScreen(QScreen* screen)
{
    // The index is looked up when the signal fires, not when connecting, because it shifts as
    // screens come and go; it is -1 for a screen no longer listed.
    connect(screen, &QScreen::geometryChanged, this,
            [this, screen] { emit resized(screens().indexOf(screen)); });
    connect(screen, &QScreen::availableGeometryChanged, this,
            [this, screen] { emit workAreaResized(screens().indexOf(screen)); });
}

// The removed screen may still be listed while the signal runs.
void VyDesktopWidget::screenRemoved(QScreen* screen)
{
    const QList<QScreen*> all = screens();
    // With two screens listed, one of them the removed one, this reports 1; if it has already left
    // the list, the size is right as it stands.
    emit screenCountChanged(all.size() - (all.contains(screen) ? 1 : 0));
}

int VyDesktopWidget::primaryScreen() const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), 0);
    // indexOf() gives -1 for a primary screen that is null or not listed; qMax turns that into 0.
    return qMax(0, screens().indexOf(QGuiApplication::primaryScreen()));
}

int VyDesktopWidget::screenCount() const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), 0);
    return screens().size();
}

bool VyDesktopWidget::isVirtualDesktop() const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), false);
    QScreen* primary = QGuiApplication::primaryScreen();
    // A screen counts among its own virtual siblings, so one entry means it stands alone.
    return primary && primary->virtualSiblings().size() > 1;
}

QRect VyDesktopWidget::availableGeometry(int screen) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), QRect());
    QScreen* s = screenAt(screen);
    return s ? s->availableGeometry() : QRect();
}

// Null widgets are refused here: the desktop widget only warns on them.
QRect VyDesktopWidget::availableGeometry(const QWidget* target) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), QRect());
    return target ? desktop->availableGeometry(target) : QRect();
}

// A point outside all screens gets the primary screen's area, since screenNumber() falls back to
// that one.
QRect VyDesktopWidget::availableGeometry(const QPoint& point) const { return availableGeometry(screenNumber(point)); }

QRect VyDesktopWidget::screenGeometry(int screen) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), QRect());
    QScreen* s = screenAt(screen);
    return s ? s->geometry() : QRect();
}

QRect VyDesktopWidget::screenGeometry(const QWidget* target) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), QRect());
    return target ? desktop->screenGeometry(target) : QRect();
}

QRect VyDesktopWidget::screenGeometry(const QPoint& point) const { return screenGeometry(screenNumber(point)); }

int VyDesktopWidget::screenNumber(const QWidget* target) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), 0);
    // Null is passed on here, unlike in the geometry methods: the overload without arguments
    // relies on it.
    return desktop->screenNumber(target);
}

// The screen whose geometry holds the point (the primary screen's virtual
// siblings first), else the primary screen.
int VyDesktopWidget::screenNumber(const QPoint& point) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), 0);
    const QList<QScreen*> all = screens();
    if (all.isEmpty())
        return 0;
    // Siblings may be ordered differently from the full list, so the number returned is looked up
    // in the latter. With two 1920 by 1080 screens side by side from x = 0, the point (2000, 100)
    // lies outside the first (0 to 1919) and gives 1.
    for (QScreen* s : all.first()->virtualSiblings())
        if (s->geometry().contains(point))
            return all.indexOf(s);
    // Starts at 1 because screen 0 was tested among its own siblings.
    for (int i = 1; i < all.size(); ++i)
        if (all.at(i)->geometry().contains(point))
            return i;
    return primaryScreen();
}

QVariantMap VyDesktopWidget::screen(int index) const
{
    VY_GUARD_OR(desktop, qobject_cast<QDesktopWidget*>(widget()), QVariantMap());
    QScreen* s = describedScreen(index);
    if (!s)
        return QVariantMap();
    const QRect geometry = s->geometry();
    QVariantMap map;
    // Uses the number as given, not the screen found above: for a number out of range this entry
    // is an invalid rectangle while the others describe the primary screen.
    map.insert(QStringLiteral("availableGeometry"), availableGeometry(index));
    map.insert(QStringLiteral("depth"), s->depth());
    map.insert(QStringLiteral("geometry"), geometry);
    // QScreen gives fractional densities; scripts get whole numbers, 95.8 becoming 96.
    map.insert(QStringLiteral("logicalDotsPerInchX"), qRound(s->logicalDotsPerInchX()));
    map.insert(QStringLiteral("logicalDotsPerInchY"), qRound(s->logicalDotsPerInchY()));
    // The screen widgets of the desktop carry no object name.
    map.insert(QStringLiteral("name"), QString());
    map.insert(QStringLiteral("physicalDotsPerInchX"), qRound(s->physicalDotsPerInchX()));
    map.insert(QStringLiteral("physicalDotsPerInchY"), qRound(s->physicalDotsPerInchY()));
    map.insert(QStringLiteral("size"), geometry.size());
    return map;
}
