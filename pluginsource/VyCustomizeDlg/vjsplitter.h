#ifndef VJSPLITTER_H
#define VJSPLITTER_H

#include "vjwidget.h"

#include <QByteArray>

class QSplitter;

// Script wrapper of a new QSplitter under the parent wrapper's widget. Panes
// are added as wrappers; widget(index) answers a new plain wrapper on every
// call.
class VySplitter : public VyWidget
{
    Q_OBJECT
    // VyWidget's Orientation numbers (Horizontal=1, Vertical=2); other
    // numbers are ignored.
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int handleWidth READ handleWidth WRITE setHandleWidth)
    Q_PROPERTY(bool childrenCollapsible READ childrenCollapsible WRITE setChildrenCollapsible)
    Q_PROPERTY(bool opaqueResize READ opaqueResize WRITE setOpaqueResize)
public:
    explicit VySplitter(VyWidget* parent);

    int orientation() const;
    void setOrientation(int orientation);
    int handleWidth() const;
    void setHandleWidth(int width);
    bool childrenCollapsible() const;
    void setChildrenCollapsible(bool on);
    bool opaqueResize() const;
    void setOpaqueResize(bool on);

public slots:
    void addWidget(VyWidget* widget);
    void insertWidget(int index, VyWidget* widget);
    int indexOf(VyWidget* widget) const;
    void setCollapsible(int index, bool collapse);
    bool isCollapsible(int index) const;
    void setStretchFactor(int index, int stretch);
    int count() const;
    QByteArray saveState() const;
    bool restoreState(const QByteArray& state);
    VyWidget* widget(int index) const;

private:
    QSplitter* splitter() const;
};

#endif
