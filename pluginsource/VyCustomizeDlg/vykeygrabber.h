#ifndef VYKEYGRABBER_H
#define VYKEYGRABBER_H

#include <QKeySequence>
#include <QWidget>

// Captures a key sequence of up to four keys from the keyboard. The widget is
// never shown: grabKeySequence() takes the keyboard, records every key press
// with its modifiers until the user has stopped typing for 250 ms after a key
// release, or has released a key once four keys are recorded, and returns the
// keys recorded (at most four, as QKeySequence holds no more).
//
// The grab runs a nested event loop. While it runs the grabber also takes
// the shortcut-override step, so the application's shortcuts do not fire
// for the keys being recorded. When the grabber is destroyed during the grab
// (directly or with its parent), the loop ends and grabKeySequence() returns
// an empty sequence without touching the grabber again; callers that may be
// destroyed themselves meanwhile must check their own state afterwards.
class VyKeyGrabber : public QWidget
{
    Q_OBJECT
public:
    explicit VyKeyGrabber(QWidget* parent);
    ~VyKeyGrabber() override;

    // Runs one grab and returns its keys; empty when none were recorded, when
    // the grabber was destroyed meanwhile, or when a grab is already running.
    QKeySequence grabKeySequence();

    // Forwards key presses and releases of the watched object to the grabber
    // as non-spontaneous events and eats them.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void handleTimeout();

private:
    void endGrab();

    class Private;
    Private* d;
};

#endif
