#include "vykeygrabber.h"
#include "vyaction.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace {

// How long the grab waits after a key release for the next key.
const int kGrabPauseMs = 250;
// QKeySequence holds at most this many keys.
const int kMaxKeys = 4;

} // namespace

class VyKeyGrabber::Private
{
public:
    bool grabbing = false;
    QTimer* timer = nullptr;
    // One portable key text per recorded key, in the order typed.
    QStringList keyTexts;
    // The nested loop of the running grab; null while idle.
    QEventLoop* loop = nullptr;
};

VyKeyGrabber::VyKeyGrabber(QWidget* parent) : QWidget(parent), d(new Private)
{
    // Explicitly hidden, so showing the parent does not show it: a visible
    // grabber would take the mouse over its corner of the parent.
    hide();
    d->timer = new QTimer(this);
    d->timer->setInterval(kGrabPauseMs);
    connect(d->timer, &QTimer::timeout, this, &VyKeyGrabber::handleTimeout);
}

VyKeyGrabber::~VyKeyGrabber()
{
    // A grab still running ends here; its caller sees the grabber gone.
    if (d->grabbing) {
        releaseKeyboard();
        endGrab();
    }
    if (d->timer->isActive())
        d->timer->stop();
    delete d->timer;
    delete d;
}

QKeySequence VyKeyGrabber::grabKeySequence()
{
    // A second grab from inside the first one's loop would steal its loop
    // and its keys.
    if (d->grabbing)
        return QKeySequence();

    d->keyTexts.clear();
    grabKeyboard();
    d->grabbing = true;

    // Waits for events rather than polling, so the grab costs no processor
    // time while the user thinks. Ends when a handler clears the flag, when
    // the grabber is destroyed, or when the application quits its loops.
    QPointer<VyKeyGrabber> self(this);
    QEventLoop loop;
    d->loop = &loop;
    loop.exec();
    if (!self)
        return QKeySequence();

    d->loop = nullptr;
    d->grabbing = false;
    d->timer->stop();
    releaseKeyboard();

    // Each text is decoded on its own: joined with "," a recorded comma key
    // would read as a separator.
    int keys[kMaxKeys] = {0, 0, 0, 0};
    const int count = qMin(d->keyTexts.size(), kMaxKeys);
    for (int i = 0; i < count; ++i)
        keys[i] = QKeySequence::fromString(d->keyTexts.at(i), QKeySequence::PortableText)[0];
    return QKeySequence(keys[0], keys[1], keys[2], keys[3]);
}

void VyKeyGrabber::handleTimeout()
{
    endGrab();
}

void VyKeyGrabber::endGrab()
{
    d->grabbing = false;
    d->timer->stop();
    if (d->loop)
        d->loop->quit();
}

bool VyKeyGrabber::eventFilter(QObject* watched, QEvent* event)
{
    // Watching itself would send each key event back into this filter.
    if (watched == this || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A new event is not spontaneous: the grabber gets the key as sent by
    // the application, not as it came from the window system.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(this, &copy);
    return true;
}

bool VyKeyGrabber::event(QEvent* event)
{
    // Without this the application's shortcuts would fire, and eat the key
    // press, while the keyboard is grabbed.
    if (d->grabbing && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A modal dialog opened over the grabber's window takes the keys from
    // here on: the grab ends with none recorded.
    if (d->grabbing && event->type() == QEvent::WindowBlocked) {
        d->keyTexts.clear();
        releaseKeyboard();   // now: the dialog's loop runs before the grab's returns
        endGrab();
    }
    return QWidget::event(event);
}

void VyKeyGrabber::keyPressEvent(QKeyEvent* event)
{
    if (!d->grabbing) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; the user typed it once.
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    // Some input methods and synthetic events press "no key" (code 0): as a
    // recorded key it would end the sequence there and lose the keys after.
    if (key == 0)
        return;
    const int modifiers = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                    Qt::MetaModifier));
    // A key without a portable name (a modifier pressed alone, Super, AltGr,
    // a dead key, Key_unknown...) is not a key of the sequence: the host
    // could not save it. Where it is a modifier, Qt reports it with the next
    // key's modifiers (Super as Meta).
    const QKeySequence pressed(key | modifiers);
    if (!VyAction::isStorableShortcut(pressed))
        return;
    d->keyTexts.append(pressed.toString(QKeySequence::PortableText));
}

void VyKeyGrabber::keyReleaseEvent(QKeyEvent* event)
{
    if (!d->grabbing) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (event->isAutoRepeat())
        return;
    // Every release counts, a modifier's too: fewer than four keys wait for
    // the pause, four end the grab at once.
    if (d->keyTexts.size() < kMaxKeys)
        d->timer->start();
    else
        endGrab();
}
