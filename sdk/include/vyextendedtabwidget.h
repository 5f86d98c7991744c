#ifndef VYEXTENDEDTABWIDGET_H
#define VYEXTENDEDTABWIDGET_H

#include "vycore_global.h"
#include <QTabWidget>

// The host's tab widget: a QTabWidget whose tab bar can be kept from
// switching pages with the mouse wheel.
//
// Host panels lay several tab widgets side by side inside scrolled areas,
// where a wheel turn over a tab bar should scroll the area rather than change
// the page. With wheelSwitchesTabs true (the plain QTabWidget behaviour) the
// tab bar takes wheel events as Qt's does; with it false they pass on to the
// tab widget's parent and the current page stays. The choice is fixed at
// construction.
//
// Qt keeps a corner widget by a bare pointer and lays it out again at every
// resize: a corner widget set through setCornerWidget() here is let go of
// as soon as it is destroyed or moved under another parent. Everything else
// is QTabWidget's.
class VYCORE_EXPORT VyExtendedTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit VyExtendedTabWidget(QWidget* parent = nullptr, bool wheelSwitchesTabs = true);
    ~VyExtendedTabWidget() override;

    bool wheelSwitchesTabs() const { return m_wheelSwitchesTabs; }

    // QTabWidget::setCornerWidget, watching the widget so that it is let go of.
    void setCornerWidget(QWidget* widget, Qt::Corner corner = Qt::TopRightCorner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const bool m_wheelSwitchesTabs;
};

#endif
