#ifndef VJDESKTOPWIDGET_H
#define VJDESKTOPWIDGET_H

#include "vjwidget.h"

#include <QPoint>
#include <QRect>
#include <QVariantMap>

class QScreen;

// Script view of the desktop: the number of screens, their geometry and a
// description map per screen. It wraps the application's desktop widget and
// answers from the application's screens (QScreen), with the values the
// desktop widget has always given: screen -1 and any number outside the
// range mean the primary screen where a screen is described, and an invalid
// rectangle where a geometry is asked for a number out of range.
//
// A script object converts to a point and a number alike, so scripts call
// the point and widget forms by signature where a plain call would be
// ambiguous: desktop["screenGeometry(QPoint)"](p),
// desktop["availableGeometry(const QWidget*)"](w).
class VyDesktopWidget : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int primaryScreen READ primaryScreen)
    Q_PROPERTY(int screenCount READ screenCount)
    Q_PROPERTY(bool virtualDesktop READ isVirtualDesktop)

public:
    VyDesktopWidget();

    int primaryScreen() const;
    int screenCount() const;
    bool isVirtualDesktop() const;

public slots:
    QRect availableGeometry(int screen) const;
    QRect availableGeometry() const { return availableGeometry(-1); }
    QRect availableGeometry(const QWidget* widget) const;
    QRect availableGeometry(const QPoint& point) const;
    QRect screenGeometry(int screen) const;
    QRect screenGeometry() const { return screenGeometry(-1); }
    QRect screenGeometry(const QWidget* widget) const;
    QRect screenGeometry(const QPoint& point) const;
    int screenNumber(const QWidget* widget) const;
    int screenNumber() const { return screenNumber(static_cast<const QWidget*>(nullptr)); }
    int screenNumber(const QPoint& point) const;
    QVariantMap screen(int index) const;
    QVariantMap screen() const { return screen(-1); }

signals:
    void resized(int screen);
    void screenCountChanged(int newCount);
    void workAreaResized(int screen);

private:
    void watchScreen(QScreen* screen);
    void screenRemoved(QScreen* screen);
};

// Script-owned desktop wrappers, made for any arguments.
class VyDesktopWidgetFactory : public VyTClassFactory<VyDesktopWidget>
{
public:
    explicit VyDesktopWidgetFactory(const VyGuid& classID)
        : VyTClassFactory<VyDesktopWidget>(classID, QScriptEngine::ScriptOwnership) {}
};

#endif
