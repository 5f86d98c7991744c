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

// The ignored wheel event propagates from the tab bar to this widget and on
// to its parent, which may scroll.
bool VyExtendedTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::Wheel) {
        event->ignore();
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}
