#include "vyextendedtabwidget.h"

#include <QEvent>
#include <QTabBar>

VyExtendedTabWidget::VyExtendedTabWidget(QWidget* parent, bool wheelSwitchesTabs)
    : QTabWidget(parent), m_wheelSwitchesTabs(wheelSwitchesTabs)
{
    if (!m_wheelSwitchesTabs)
        tabBar()->installEventFilter(this);
}

VyExtendedTabWidget::~VyExtendedTabWidget() = default;

void VyExtendedTabWidget::setCornerWidget(QWidget* widget, Qt::Corner corner)
{
    QTabWidget::setCornerWidget(widget, corner);
    if (widget)
        widget->installEventFilter(this);
}

// The ignored wheel event propagates from the tab bar to this widget and on
// to its parent, which may scroll.
bool VyExtendedTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::Wheel) {
        event->ignore();
        return true;
    }
    // Destroy comes while the widget is still a QWidget, which Qt hides as it
    // lets go of it; ParentChange after a move away.
    const bool gone = event->type() == QEvent::Destroy
                      || (event->type() == QEvent::ParentChange && static_cast<QWidget*>(watched)->parentWidget() != this);
    if (gone) {
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
            if (cornerWidget(corner) == watched)
                QTabWidget::setCornerWidget(nullptr, corner);
    }
    return QTabWidget::eventFilter(watched, event);
}
