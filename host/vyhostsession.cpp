/*
 * Runs the timed screenshot and the timed end of a run. An application-wide event filter waits for
 * the first window to show and starts a one-second timer. The pending flag is shared by that timer
 * and finish(), so whichever comes first takes the picture and the other does nothing. The quit
 * timer takes a picture still pending, then rejects windows and exits.
 */
#include "vyhostsession.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

VyHostSession::VyHostSession(QObject* parent) : QObject(parent) {}

void VyHostSession::setScreenshotPath(const QString& path)
{
    m_screenshotPath = path;
    m_screenshotPending = !path.isEmpty();
    if (m_screenshotPending)
        qApp->installEventFilter(this);
}

void VyHostSession::setQuitAfter(int milliseconds)
{
    // Zero quits at the next turn of the event loop; a negative time sets no timer.
    if (milliseconds >= 0)
        QTimer::singleShot(milliseconds, this, &VyHostSession::quitNow);
}

bool VyHostSession::eventFilter(QObject* watched, QEvent* event)
{
    if (m_screenshotPending && event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        // The flag stays set during the wait, so finish() can still take the picture early.
        qApp->removeEventFilter(this);
        QTimer::singleShot(1000, this, &VyHostSession::takeScreenshot);
    }
    return false;
}

void VyHostSession::takeScreenshot()
{
    if (!m_screenshotPending)
        return;
    m_screenshotPending = false;
    if (!saveScreenshot(m_screenshotPath))
        std::fprintf(stderr, "vyhost: could not save a screenshot to %s\n", qPrintable(m_screenshotPath));
}

void VyHostSession::finish()
{
    if (m_screenshotPending)
        takeScreenshot();
}

bool VyHostSession::saveScreenshot(const QString& path)
{
    QList<QWidget*> windows;
    QRect bounds;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip)
            continue;
        windows.append(w);
        // Windows at (100,100) sized 200x100 and (400,50) sized 100x100 give a 400x150 image, with
        // the first drawn at (0,50).
        bounds |= w->geometry();
    }
    if (windows.isEmpty())
        return false;
    // Modal and active windows last, so they are painted on top.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return !a->isModal() && b->isModal();
    });
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(64, 64, 64));
    QPainter painter(&image);
    for (QWidget* w : windows)
        painter.drawPixmap(w->geometry().topLeft() - bounds.topLeft(), w->grab());
    painter.end();
    return image.save(path, "PNG");
}

void VyHostSession::quitNow()
{
    // The picture must come first: rejected windows are hidden, and hidden windows are skipped.
    finish();
    m_quitting = true;
    rejectOpenWindows();
    // Dialogs a script opens after this are rejected as soon as they show.
    m_rejectTimer = new QTimer(this);
    connect(m_rejectTimer, &QTimer::timeout, this, &VyHostSession::rejectOpenWindows);
    m_rejectTimer->start(50);
    QCoreApplication::exit(0);
}

void VyHostSession::rejectOpenWindows()
{
    // The bound keeps a popup that refuses to close from looping here forever.
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    }
}
