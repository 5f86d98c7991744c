// The key grabber against a real X server (run under Xvfb): while a grab
// runs the keyboard is grabbed at the server, so another client cannot take
// it; when the grab ends, or the grabber is destroyed during it, the server
// grab is released. A second X connection made through Xlib (loaded at run
// time, so the build needs no X development files) asks the server.

#include "keyscript.h"
#include "vykeygrabber.h"

#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

// The other client: an Xlib connection of its own.
class OtherClient
{
    using OpenDisplay = void* (*)(const char*);
    using RootWindow = unsigned long (*)(void*);
    using GrabKeyboard = int (*)(void*, unsigned long, int, int, int, unsigned long);
    using UngrabKeyboard = int (*)(void*, unsigned long);
    using Sync = int (*)(void*, int);
    using CloseDisplay = int (*)(void*);

public:
    OtherClient() : m_lib(QStringLiteral("X11"), 6)
    {
        if (!m_lib.load())
            return;
        m_grab = reinterpret_cast<GrabKeyboard>(m_lib.resolve("XGrabKeyboard"));
        m_ungrab = reinterpret_cast<UngrabKeyboard>(m_lib.resolve("XUngrabKeyboard"));
        m_sync = reinterpret_cast<Sync>(m_lib.resolve("XSync"));
        m_close = reinterpret_cast<CloseDisplay>(m_lib.resolve("XCloseDisplay"));
        auto open = reinterpret_cast<OpenDisplay>(m_lib.resolve("XOpenDisplay"));
        auto root = reinterpret_cast<RootWindow>(m_lib.resolve("XDefaultRootWindow"));
        if (open && root && m_grab && m_ungrab && m_sync && m_close) {
            m_display = open(nullptr);
            if (m_display)
                m_root = root(m_display);
        }
    }
    ~OtherClient()
    {
        if (m_display)
            m_close(m_display);
    }
    bool isValid() const { return m_display; }

    // True when this client could take the keyboard (it gives it back at once).
    bool canGrabKeyboard()
    {
        const int grabModeAsync = 1, grabSuccess = 0;
        const bool ok = m_grab(m_display, m_root, 0, grabModeAsync, grabModeAsync, 0) == grabSuccess;
        if (ok)
            m_ungrab(m_display, 0);
        m_sync(m_display, 0);
        return ok;
    }

private:
    QLibrary m_lib;
    void* m_display = nullptr;
    unsigned long m_root = 0;
    GrabKeyboard m_grab = nullptr;
    UngrabKeyboard m_ungrab = nullptr;
    Sync m_sync = nullptr;
    CloseDisplay m_close = nullptr;
};

class tst_KeyGrabberX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (xcb platform)");
    }

    // end: how the grab is ended from inside its loop.
    void serverGrabFollowsTheGrab_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pause after a key") << "keys" << "Ctrl+J";
        QTest::newRow("grabber destroyed") << "grabber" << "";
        QTest::newRow("window destroyed") << "window" << "";
    }
    void serverGrabFollowsTheGrab()
    {
        QFETCH(QString, end);
        QFETCH(QString, expected);
        OtherClient other;
        QVERIFY2(other.isValid(), "no second X connection");

        QScopedPointer<QWidget> window(new QWidget);
        window->resize(200, 100);
        QPointer<VyKeyGrabber> grabber = new VyKeyGrabber(window.data());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        QVERIFY(other.canGrabKeyboard());

        bool grabbedDuring = false;
        QTimer::singleShot(50, this, [&] {
            grabbedDuring = !other.canGrabKeyboard();
            typeKeyScript(window->windowHandle(), QStringLiteral("+Control +J -J -Control"));
            if (end == QLatin1String("grabber"))
                delete grabber.data();
            else if (end == QLatin1String("window"))
                window.reset();
        });
        QTimer::singleShot(5000, grabber.data(), [grabber] { QMetaObject::invokeMethod(grabber, "handleTimeout"); });
        const QKeySequence result = grabber->grabKeySequence();

        QVERIFY(grabbedDuring);
        QCOMPARE(result.toString(QKeySequence::PortableText), expected);
        QTRY_VERIFY(other.canGrabKeyboard());
    }
};

QTEST_MAIN(tst_KeyGrabberX11)
#include "tst_keygrabber_x11.moc"
