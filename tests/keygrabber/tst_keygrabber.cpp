// The key grabber offscreen: what a grab records, when it ends, that the
// application's shortcuts stay quiet while it runs, and that destroying the
// grabber or its window during the grab ends the nested loop cleanly.

#include "keyscript.h"
#include "vykeygrabber.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

class tst_KeyGrabber : public QObject
{
    Q_OBJECT

    QScopedPointer<QWidget> m_window;
    QPointer<VyKeyGrabber> m_grabber;

    // Runs one grab; during() acts inside the grab's loop. A grab that does
    // not end is ended after a few seconds so a failing case cannot hang.
    QKeySequence grab(const std::function<void()>& during)
    {
        QTimer::singleShot(0, this, during);
        QTimer::singleShot(5000, m_grabber.data(), [g = m_grabber] {
            QWARN("grab did not end");
            QMetaObject::invokeMethod(g, "handleTimeout");
        });
        return m_grabber->grabKeySequence();
    }
    QTimer* pauseTimer() const { return m_grabber->findChild<QTimer*>(); }

private slots:
    void init()
    {
        m_window.reset(new QWidget);
        m_window->resize(200, 100);
        m_grabber = new VyKeyGrabber(m_window.data());
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    }
    void cleanup() { m_window.reset(); }

    void constructedIdle()
    {
        QVERIFY(!m_grabber->isVisible());
        QCOMPARE(pauseTimer()->interval(), 250);
        QVERIFY(!pauseTimer()->isSingleShot());
        QVERIFY(!pauseTimer()->isActive());
    }

    // keys: the script typed during the grab; waits: the grab is still
    // running after the script (waiting for the pause) rather than ended at
    // the last release.
    void records_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("waits");
        QTest::newRow("modifiers only") << "+Shift +Control -Control -Shift +Alt -Alt" << "" << true;
        QTest::newRow("one combination") << "+Control +Shift +K -K -Shift -Control" << "Ctrl+Shift+K" << true;
        QTest::newRow("keypad modifier dropped") << "+5 -5" << "5" << true;
        QTest::newRow("two keys") << "+Control +K -K -Control +A -A" << "Ctrl+K, A" << true;
        QTest::newRow("four keys end at once") << "+A -A +B -B +C -C +D -D" << "A, B, C, D" << false;
        QTest::newRow("five presses keep four") << "+A +B +C +D +E -A" << "A, B, C, D" << false;
        QTest::newRow("comma key") << "+Control +K -K -Control +, -," << "Ctrl+K, ," << true;
        QTest::newRow("control comma then key") << "+Control +, -, -Control +X -X" << "Ctrl+,, X" << true;
        QTest::newRow("held key repeats once") << "+A ~A ~A ~A ~A -A" << "A" << true;
        // Key code 0 records nothing; the keys around it stay.
        QTest::newRow("no key first") << "+NoKey -NoKey +A -A" << "A" << true;
        QTest::newRow("no key between") << "+A -A +NoKey -NoKey +B -B" << "A, B" << true;
        QTest::newRow("no key with control") << "+Control +K -K +NoKey -NoKey -Control +B -B" << "Ctrl+K, B" << true;
        // Keys without a portable name record nothing: the host could not
        // save them. Super and Hyper come with Meta held, as on X11; AltGr
        // gives the next key its other character.
        QTest::newRow("super then S") << "+0x01000053 +Meta +S -S -Meta -0x01000053" << "Meta+S" << true;
        QTest::newRow("hyper then S") << "+0x01000056 +Meta +S -S -Meta -0x01000056" << "Meta+S" << true;
        QTest::newRow("AltGr then euro") << "+0x01001103 +\u20ac -\u20ac -0x01001103" << "\u20ac" << true;
        QTest::newRow("dead acute then E") << "+0x01001251 -0x01001251 +E -E" << "E" << true;
        QTest::newRow("multi key, mode switch") << "+0x01001120 -0x01001120 +0x0100117e -0x0100117e +A -A"
                                                << "A" << true;
        QTest::newRow("unknown key with meta") << "+Meta +0x01ffffff -0x01ffffff +S -S -Meta" << "Meta+S" << true;
        QTest::newRow("media last, direction") << "+0x0100ffff -0x0100ffff +0x01000059 -0x01000059" << "" << true;
        QTest::newRow("four named keys around unnamed ones")
            << "+A -A +0x01001250 -0x01001250 +B -B +0x01000054 -0x01000054 +C -C +D -D" << "A, B, C, D" << false;
    }
    void records()
    {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(bool, waits);
        bool waiting = false;
        const QKeySequence result = grab([&] {
            QCOMPARE(QWidget::keyboardGrabber(), m_grabber.data());
            typeKeyScript(m_window->windowHandle(), keys);
            waiting = pauseTimer()->isActive();
        });
        QCOMPARE(result.toString(QKeySequence::PortableText), expected);
        QCOMPARE(waiting, waits);
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!pauseTimer()->isActive());
    }

    // Only a release starts the pause: a key held down keeps the grab open.
    void pressAloneNeverEnds()
    {
        const QKeySequence result = grab([this] {
            typeKeyScript(m_window->windowHandle(), QStringLiteral("+F5"));
            QTest::qWait(600);
            QVERIFY(!pauseTimer()->isActive());
            QCOMPARE(QWidget::keyboardGrabber(), m_grabber.data());
            typeKeyScript(m_window->windowHandle(), QStringLiteral("-F5"));
        });
        QCOMPARE(result, QKeySequence(Qt::Key_F5));
    }

    // A second grab on the same grabber starts from nothing.
    void secondGrabStartsEmpty()
    {
        grab([this] { typeKeyScript(m_window->windowHandle(), QStringLiteral("+A -A")); });
        const QKeySequence second = grab([this] { typeKeyScript(m_window->windowHandle(), QStringLiteral("+B -B")); });
        QCOMPARE(second, QKeySequence(Qt::Key_B));
    }

    // The window's shortcut does not fire for keys typed into the grab, and
    // fires again once the grab is over.
    void shortcutsQuietWhileGrabbing()
    {
        auto* action = new QAction(m_window.data());
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        m_window->addAction(action);
        QSignalSpy triggered(action, &QAction::triggered);
        const QKeySequence result = grab([this] {
            typeKeyScript(m_window->windowHandle(), QStringLiteral("+Control +S -S -Control"));
        });
        QCOMPARE(result, QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(triggered.count(), 0);
        QTest::keyClick(m_window.data(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
    }

    // Key events of a watched widget go to the grabber and are eaten there.
    void filterForwardsKeys()
    {
        QWidget other(m_window.data());
        other.installEventFilter(m_grabber);
        m_grabber->installEventFilter(m_grabber);   // must not loop
        const QKeySequence result = grab([&] {
            QTest::keyClick(&other, Qt::Key_Q);
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
            QVERIFY(!m_grabber->eventFilter(&other, &click));
        });
        QCOMPARE(result, QKeySequence(Qt::Key_Q));
    }

    // Destroying the grabber, or the window that holds it, during the grab
    // ends the loop; the grab returns empty and the keyboard is free.
    void destroyedDuringGrab_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("grabber") << false;
        QTest::newRow("its window") << true;
    }
    void destroyedDuringGrab()
    {
        QFETCH(bool, window);
        VyKeyGrabber* grabber = m_grabber;
        const QKeySequence result = grab([&] {
            typeKeyScript(m_window->windowHandle(), QStringLiteral("+A -A +B"));
            if (window)
                m_window.reset();
            else
                delete grabber;
        });
        QVERIFY(result.isEmpty());
        QVERIFY(!m_grabber);
        QVERIFY(!QWidget::keyboardGrabber());
    }

    // A grab started from inside a running grab returns at once and leaves
    // the outer grab to finish with its own keys.
    void nestedGrabRefused()
    {
        QKeySequence inner(Qt::Key_X);
        const QKeySequence outer = grab([&] {
            typeKeyScript(m_window->windowHandle(), QStringLiteral("+A"));
            inner = m_grabber->grabKeySequence();
            typeKeyScript(m_window->windowHandle(), QStringLiteral("-A"));
        });
        QVERIFY(inner.isEmpty());
        QCOMPARE(outer, QKeySequence(Qt::Key_A));
    }
};

QTEST_MAIN(tst_KeyGrabber)
#include "tst_keygrabber.moc"
