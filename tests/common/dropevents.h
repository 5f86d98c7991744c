#ifndef DROPEVENTS_H
#define DROPEVENTS_H

// A drag that enters a widget, moves and drops at one point (in the
// widget's coordinates), as the window system delivers it; the offscreen
// platform runs no real drag.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

inline void sendDragAndDrop(QWidget* widget, const QPoint& at, const QMimeData* data)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

#endif
