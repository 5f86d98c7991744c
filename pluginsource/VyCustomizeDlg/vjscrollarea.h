#ifndef VJSCROLLAREA_H
#define VJSCROLLAREA_H

#include "vjwidget.h"

#include <QSize>

class QScrollArea;

// Script wrapper of a new QScrollArea under the parent wrapper's widget,
// with the Qt3-style switches that force a scroll bar on or off.
class VyScrollArea : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize maximumViewportSize READ maximumViewportSize)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool widgetResizable READ widgetResizable WRITE setWidgetResizable)
public:
    explicit VyScrollArea(VyWidget* parent);

    QSize maximumViewportSize() const;
    int alignment() const;
    void setAlignment(int alignment);
    bool widgetResizable() const;
    void setWidgetResizable(bool resizable);

public slots:
    void ensureVisible(int x, int y, int xmargin, int ymargin);
    void ensureVisible(int x, int y, int xmargin) { ensureVisible(x, y, xmargin, DefaultMargin); }
    void ensureVisible(int x, int y) { ensureVisible(x, y, DefaultMargin, DefaultMargin); }
    void ensureWidgetVisible(VyWidget* childWidget, int xmargin, int ymargin);
    void ensureWidgetVisible(VyWidget* childWidget, int xmargin) { ensureWidgetVisible(childWidget, xmargin, DefaultMargin); }
    void ensureWidgetVisible(VyWidget* childWidget) { ensureWidgetVisible(childWidget, DefaultMargin, DefaultMargin); }
    void setWidget(VyWidget* widget);
    void hideFrame();
    // true: always shown; false: never shown. The as-needed policy cannot
    // be brought back from a script.
    void setHorizontalScrollbarDisplay(bool onOff);
    void setVerticalScrollbarDisplay(bool onOff);

private:
    enum { DefaultMargin = 50 };
    QScrollArea* area() const;
};

#endif
