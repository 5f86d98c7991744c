// The video player as scripts use it: construction, its controls, playback
// of a short clip made at test time, a missing file, and the player going
// away while it plays.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyslider.h"

#include <QLabel>
#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QUrl>
#include <QWidget>

#ifdef VY_HAVE_PHONON
#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/VideoPlayer>
#include <phonon/VideoWidget>
#endif

// Qt Test calls initTestCase once, then init before each test function and each data row. The
// VyApp, the temporary directory and the clip path are shared by all tests, so a test that changes
// an app setting has to put it back. Everything on the script side lives in a Fixture that each
// test builds for itself.
class TestVideoPlayer : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;
    // Serves as the app's data root, holds the generated clip, and supplies the path of none.mp4,
    // which no test creates.
    QTemporaryDir m_dir;
    QString m_clip;     // a two-second clip, or empty without ffmpeg

    // A script engine with a bare parent widget, and a player built the way a script would build
    // it. The script globals are the probes: states lists the new state of each change in order,
    // finished counts the ends of playback. They start empty after construction, so whatever the
    // constructor emitted is not in them.
    struct Fixture : VyScriptFixture
    {
        // A QPointer because destroyedWhilePlaying deletes this widget itself; the pointer then
        // turns null and the destructor's delete does nothing.
        QPointer<QWidget> top = new QWidget;
        Fixture()
        {
            // newQObject with default ownership leaves the widget to C++, so garbage collection
            // never deletes it. The property has to be set before the next eval, which uses q.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(top));
            eval(QStringLiteral("var w = new VyWidget(q); var v = new VyVideoPlayer(w);"
                                "var states = []; v.stateChanged.connect(function(n, o) { states.push(n); });"
                                "var finished = 0; v.finished.connect(function() { ++finished; });"));
        }
        // Runs before the base fixture is torn down, so the widgets go first.
        ~Fixture() { delete top; }

        // Searches the whole tree below top, since the player widget is not inside the script's
        // container. Call it only while top is alive; with several players it returns just one of
        // them.
        QWidget* playerWgt() const { return top->findChild<QWidget*>(QStringLiteral("VideoPlayerWgt")); }
        // Finds a control by object name and type. Null means that the player is gone, or that no
        // child has both that name and that type, so callers check it before use.
        template <class T> T* part(const char* name) const
        {
            QWidget* p = playerWgt();
            return p ? p->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        }
        // Waits until the script expression is true.
        bool waitFor(const QString& condition, int ms = 5000)
        {
            QElapsedTimer t;
            t.start();
            // The condition is tested before the clock, so one that already holds returns without
            // running the event loop, and one that comes true during the last pause still counts.
            while (!eval(condition).toBool()) {
                if (t.elapsed() > ms)
                    return false;
                // qWait processes events while it pauses; a plain sleep would keep the media
                // signals from arriving and the condition could never change.
                QTest::qWait(20);
            }
            return true;
        }
    };

    void needClip()
    {
#ifndef VY_HAVE_PHONON
        QSKIP("built without Phonon");
#endif
        if (m_clip.isEmpty())
            QSKIP("ffmpeg is not installed: no clip to play");
    }

private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        // With prompts off, the tests read message boxes from the app's log instead of having to
        // close them on screen.
        m_app->setShowPrompts(false);
        m_app->setDataRoot(m_dir.path());
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        // Leaves m_clip empty, which is how the later tests know there is nothing to play.
        if (ffmpeg.isEmpty())
            return;
        const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QProcess p;
        // Two seconds at 10 frames a second: 20 small frames of a synthetic picture, without a
        // sound track.
        p.start(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                         QStringLiteral("-i"), QStringLiteral("testsrc=duration=2:size=160x120:rate=10"), clip});
        // All three checks must hold before the path is published. A process that fails to start
        // makes waitForFinished return false, so that case also leaves m_clip empty.
        if (p.waitForFinished(20000) && p.exitCode() == 0 && QFile::exists(clip))
            m_clip = clip;
    }

    // Starts each test with an empty log, so box counts such as the 1 in missingFile are that
    // test's own.
    void init() { m_app->clearLoggedMessageBoxes(); }

    // Each row is one script and the text it must give, either its result as a string or the error
    // it raises. Rows join several values into one string so that one comparison covers them all.
    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const QString error = QStringLiteral("Error: Invalid argument(s) when constructing VyVideoPlayer");
        QTest::newRow("no argument") << "new VyVideoPlayer()" << error;
        QTest::newRow("not a widget") << "new VyVideoPlayer(new VyVBoxLayout(w))" << error;
        QTest::newRow("two arguments") << "new VyVideoPlayer(w, w)" << error;
        // Reads the constants both from the constructor and from an instance, since scripts may
        // use either.
        QTest::newRow("enumerations")
            << "[VyVideoPlayer.FatalError, v.ErrorState, v.BufferingState, VyVideoPlayer.AspectRatio16_9,"
               " v.ScaleAndCrop].join()"
            << "2,5,3,3,1";
        QTest::newRow("no media yet")
            << "[v.isPlaying(), v.isPaused(), v.totalTime(), v.currentTime(), v.hasVideo(), v.errorType(),"
               " v.metaData('TITLE').length].join()"
#ifdef VY_HAVE_PHONON
            << "false,false,-1,0,false,0,0";    // Phonon's total time of no media
#else
            << "false,false,0,0,false,0,0";
#endif
        // With Phonon, mode 1 is stored, 7 matches no mode and leaves the 1, and ratio -1 leaves
        // the initial 0, giving "1,0". Without it the getters keep answering 0.
        QTest::newRow("a known scale mode is taken, any other number ignored")
            << "v.setScaleMode(1); v.setScaleMode(7); v.setAspectRatio(-1); [v.scaleMode(), v.aspectRatio()].join()"
#ifdef VY_HAVE_PHONON
            << "1,0";
#else
            << "0,0";
#endif
#ifdef VY_HAVE_PHONON
        QTest::newRow("media ticks every second") << "v.tickInterval()" << "1000";
        // 1 is StoppedState; a new player is therefore already stopped, which the waits in
        // playback and missingFile have to allow for.
        QTest::newRow("state before loading") << "v.state()" << "1";
        // 0.25 is exact in binary, so it prints unchanged even after a trip through a float.
        QTest::newRow("volume as a number")
            << "v.setVolume(0.25); v.volume()" << "0.25";
        // The joined list is a single "true" only if the signal fires exactly once and carries the
        // new value.
        QTest::newRow("muting signals")
            << "var m = []; v.mutedChanged.connect(function(b) { m.push(b); }); v.setMuted(true);"
               "[v.isMuted(), m.join()].join(':')" << "true:true";
        QTest::newRow("wrapper keeps the widget tag") << "v.objectName + ',' + v.getWidget().objectName"
                                                      << "VideoPlayerContainerWgt,VideoPlayerContainerWgt";
#endif
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        const QScriptValue v = f.eval(script);
        // An error takes precedence over the result, so a row that expects a plain value fails
        // with the error text as soon as its script raises one.
        QCOMPARE(f.lastError.isEmpty() ? v.toString() : f.lastError, expected);
    }

#ifdef VY_HAVE_PHONON
    // The parts, their names and starting state, and where they live: the
    // script's widget is an empty container, the player its sibling.
    void construction()
    {
        Fixture f;
        auto* container = qobject_cast<QWidget*>(f.eval(QStringLiteral("v.getWidget()")).toQObject());
        QVERIFY(container);
        QCOMPARE(container->objectName(), QStringLiteral("VideoPlayerContainerWgt"));
        QVERIFY(!container->findChild<QWidget*>(QStringLiteral("VideoPlayerWgt")));
        QWidget* wgt = f.playerWgt();
        QVERIFY(wgt);
        QCOMPARE(wgt->parentWidget(), f.top.data());
        QCOMPARE(container->parentWidget(), f.top.data());
        auto* player = f.part<Phonon::VideoPlayer>("PhononVideoPlayer");
        QVERIFY(player);
        QCOMPARE(player->videoWidget()->objectName(), QStringLiteral("PhononVideoWidget"));

        auto* rewind = f.part<QPushButton>("VideoPlayerRewindBtn");
        auto* playPause = f.part<QPushButton>("VideoPlayerPlayPauseBtn");
        auto* playTime = f.part<QTimeEdit>("VideoPlayerPlayTimeEdit");
        auto* endTime = f.part<QTimeEdit>("VideoPlayerStopTimeEdit");
        auto* seek = f.part<VyIntSlider>("VideoPlayerSeekSlider");
        auto* volume = f.part<VyFloatSlider>("VideoPlayerVolumeSlider");
        QVERIFY(rewind && playPause && playTime && endTime && seek && volume);
        QVERIFY(f.part<QLabel>("VideoPlayerProgressLbl"));
        QVERIFY(!rewind->isEnabled());
        QVERIFY(!playPause->isEnabled());
        QVERIFY(playTime->isEnabled());
        QVERIFY(!endTime->isEnabled());
        QCOMPARE(endTime->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(playTime->displayFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(playPause->height(), 22);   // the host style's control height
        QCOMPARE(playTime->maximumHeight(), 22);
        QCOMPARE(seek->getMax(), 1);
        QVERIFY(!seek->isTextVisible());
        QVERIFY(volume->getDisplayAsPercent());
        QCOMPARE(volume->width(), 200);
        // The slider holds a float and Phonon a qreal, so the volume is narrowed before the exact
        // comparison.
        QCOMPARE(volume->getValue(), float(player->audioOutput()->volume()));

        // Laying out the wrapper's widget moves the container only.
        const QPoint at = wgt->pos();
        // The player's position is taken just before this call, so the last check shows that it
        // did not follow the container.
        f.eval(QStringLiteral("v.setGeometry(40, 50, 30, 20);"));
        QCOMPARE(container->geometry(), QRect(40, 50, 30, 20));
        QCOMPARE(wgt->pos(), at);
    }

    // The controls' own reactions, driven through their slots and signals
    // with no media loaded.
    void bufferLabel_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0 << QString();
        QTest::newRow("partly filled") << 37 << QStringLiteral("(37%)");
        QTest::newRow("full") << 100 << QString();
    }

    void bufferLabel()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        Fixture f;
        auto* label = f.part<QLabel>("VideoPlayerProgressLbl");
        // Puts "(50%)" in the label first. Otherwise the rows for 0 and 100 would pass on a label
        // that had simply never been written.
        QMetaObject::invokeMethod(f.playerWgt(), "bufferStatus", Q_ARG(int, 50));
        QMetaObject::invokeMethod(f.playerWgt(), "bufferStatus", Q_ARG(int, percent));
        QCOMPARE(label->text(), text);
    }

    void timesAndSeekSlider()
    {
        Fixture f;
        QWidget* wgt = f.playerWgt();
        auto* playTime = f.part<QTimeEdit>("VideoPlayerPlayTimeEdit");
        auto* endTime = f.part<QTimeEdit>("VideoPlayerStopTimeEdit");
        auto* seek = f.part<VyIntSlider>("VideoPlayerSeekSlider");

        // 7384250 ms is 2 h (7200000) + 3 min (180000) + 4 s + 250 ms. The time edit keeps the
        // milliseconds, while the slider counts whole seconds: 7384.
        QMetaObject::invokeMethod(wgt, "updateEndTime", Q_ARG(qint64, 7384250));
        QCOMPARE(endTime->time(), QTime(2, 3, 4, 250));
        QCOMPARE(seek->getMax(), 7384);
        // Past a day the clock wraps instead of becoming an invalid time.
        QMetaObject::invokeMethod(wgt, "updateEndTime", Q_ARG(qint64, qint64(25) * 3600000 + 1000));
        // 90001000 ms less one day of 86400000 leaves 3601000, which is 1 h and 1 s.
        QCOMPARE(endTime->time(), QTime(1, 0, 1));
        QMetaObject::invokeMethod(wgt, "updateEndTime", Q_ARG(qint64, 7384250));

        // A tick beyond the total time (no media: -1) still shows in full.
        QMetaObject::invokeMethod(wgt, "updateTime", Q_ARG(qint64, 3000));
        QMetaObject::invokeMethod(wgt, "updateTime", Q_ARG(qint64, 65000));
        QCOMPARE(playTime->time(), QTime(0, 1, 5));
        QCOMPARE(seek->getValue(), 65);

        // A drag previews the time, except at 0; a cancel leaves the time shown.
        QMetaObject::invokeMethod(seek, "editStart");
        seek->setValue(50);
        QCOMPARE(playTime->time(), QTime(0, 0, 50));
        seek->setValue(0);
        QCOMPARE(playTime->time(), QTime(0, 0, 50));
        QMetaObject::invokeMethod(seek, "editCancelled");
        // After the drag, slider moves no longer touch the time.
        seek->setValue(30);
        QCOMPARE(playTime->time(), QTime(0, 0, 50));
    }

    void volumeSlider()
    {
        Fixture f;
        auto* volume = f.part<VyFloatSlider>("VideoPlayerVolumeSlider");
        // 0.5 is exact as float and as double, so the script's number can be compared without a
        // tolerance.
        volume->setValue(0.5f);
        QCOMPARE(f.eval(QStringLiteral("v.volume()")).toNumber(), 0.5);
        volume->setValue(0.0f);     // 0 leaves the volume where it was
        QCOMPARE(f.eval(QStringLiteral("v.volume()")).toNumber(), 0.5);
    }

    // Button states by media state, before any media: nothing to enable.
    void buttonsByState()
    {
        Fixture f;
        QWidget* wgt = f.playerWgt();
        auto* rewind = f.part<QPushButton>("VideoPlayerRewindBtn");
        auto* playPause = f.part<QPushButton>("VideoPlayerPlayPauseBtn");
        // QIcon has no comparison, so both icons are rendered at 16 pixels and compared as images.
        // The expected one comes from the player's own style, which keeps the test independent of
        // the platform theme.
        const auto iconOf = [&](QStyle::StandardPixmap sp) {
            return wgt->style()->standardIcon(sp, nullptr, playPause).pixmap(16).toImage();
        };
        QCOMPARE(playPause->icon().pixmap(16).toImage(), iconOf(QStyle::SP_MediaPlay));
        // Calls the slot by name with a made-up new state; the old state passed is StoppedState
        // throughout. No media object changes, so only the controls' reaction is tested.
        const auto state = [&](Phonon::State s) {
            QMetaObject::invokeMethod(wgt, "stateChanged", Q_ARG(Phonon::State, s), Q_ARG(Phonon::State, Phonon::StoppedState));
        };
        state(Phonon::PlayingState);
        QVERIFY(rewind->isEnabled() && playPause->isEnabled());
        QCOMPARE(playPause->icon().pixmap(16).toImage(), iconOf(QStyle::SP_MediaPause));
        // Loading switches off rewind alone; the buffering step that follows must switch it on
        // again.
        state(Phonon::LoadingState);
        QVERIFY(!rewind->isEnabled() && playPause->isEnabled());
        state(Phonon::BufferingState);
        QVERIFY(rewind->isEnabled());
        state(Phonon::PausedState);   // no source: both off
        QVERIFY(!rewind->isEnabled() && !playPause->isEnabled());
        QCOMPARE(playPause->icon().pixmap(16).toImage(), iconOf(QStyle::SP_MediaPlay));
        QVERIFY(m_app->loggedMessageBoxes().isEmpty());
    }

    // Load, play, pause, seek by script and by the seek slider, the end of
    // the media, and play/pause there starting over.
    void playback()
    {
        needClip();
        Fixture f;
        // Passing the path as a property avoids quoting it inside script source, where backslashes
        // or quotes would need escaping.
        f.engine->globalObject().setProperty(QStringLiteral("clip"), m_clip);
        // Connected before the load, so that the first report of the total time is not missed.
        f.eval(QStringLiteral("var ticks = 0; v.tick.connect(function(t) { ++ticks; });"
                              "var total = 0; v.totalTimeChanged.connect(function(t) { total = t; });"));
        auto* playPause = f.part<QPushButton>("VideoPlayerPlayPauseBtn");
        auto* rewind = f.part<QPushButton>("VideoPlayerRewindBtn");
        auto* seek = f.part<VyIntSlider>("VideoPlayerSeekSlider");
        auto* endTime = f.part<QTimeEdit>("VideoPlayerStopTimeEdit");

        f.eval(QStringLiteral("v.load(clip)"));
        // The player starts out stopped, so the state alone would be true at once. Requiring
        // LoadingState in the history makes the wait last until loading has begun and ended.
        QVERIFY(f.waitFor(QStringLiteral("states.indexOf(v.LoadingState) >= 0 && v.state() == v.StoppedState")));
        QVERIFY(playPause->isEnabled() && rewind->isEnabled());

        f.eval(QStringLiteral("v.play()"));
        QVERIFY(f.waitFor(QStringLiteral("v.state() == v.PlayingState && v.isPlaying() && ticks > 0")));
        QVERIFY(f.eval(QStringLiteral("states[states.length - 1] == VyVideoPlayer.PlayingState")).toBool());
        const qint64 total = qint64(f.eval(QStringLiteral("v.totalTime()")).toNumber());
        // Half a second of leeway either way, as the reported length need not be exactly 2000 ms.
        QVERIFY2(total >= 1500 && total <= 2500, qPrintable(QString::number(total)));
        QCOMPARE(qint64(f.eval(QStringLiteral("total")).toNumber()), total);
        QCOMPARE(endTime->time(), QTime(0, 0, 0).addMSecs(int(total)));
        // Integer division drops the part second: a total of 2040 ms gives a maximum of 2.
        QCOMPARE(seek->getMax(), int(total / 1000));
        QVERIFY(f.eval(QStringLiteral("v.hasVideo()")).toBool());

        QTest::mouseClick(playPause, Qt::LeftButton);   // playing: pauses
        QVERIFY(f.waitFor(QStringLiteral("v.state() == v.PausedState && v.isPaused()")));

        // A slider drag moves the player when it ends.
        QMetaObject::invokeMethod(seek, "editStart");
        seek->setValue(1);
        QMetaObject::invokeMethod(seek, "editEnd");
        // Slider value 1 means 1000 ms. The player is paused, so the position does not run on
        // while it is polled; anything from 801 to 1199 passes.
        QVERIFY(f.waitFor(QStringLiteral("Math.abs(v.currentTime() - 1000) < 200")));

        QTest::mouseClick(playPause, Qt::LeftButton);   // paused: plays on to the end
        // Needs exactly one finished signal: a second one arriving before the stop would make the
        // wait time out.
        QVERIFY(f.waitFor(QStringLiteral("finished == 1 && v.state() == v.StoppedState")));
        QVERIFY(playPause->isEnabled());

        // At the end, play/pause starts over from the beginning.
        QTest::mouseClick(playPause, Qt::LeftButton);
        QVERIFY(f.waitFor(QStringLiteral("v.state() == v.PlayingState")));
        // The clip lasts about 2000 ms, so a position below 1000 tells a restart from a player
        // still standing at the end.
        QVERIFY(f.eval(QStringLiteral("v.currentTime() < 1000")).toBool());
        f.eval(QStringLiteral("v.stop()"));
        QVERIFY(f.waitFor(QStringLiteral("v.state() == v.StoppedState")));
        QVERIFY(m_app->loggedMessageBoxes().isEmpty());
    }

    // A file that is not there: no crash, the error state, one warning box,
    // then stopped and finished.
    void missingFile()
    {
#ifndef VY_HAVE_PHONON
        QSKIP("built without Phonon");
#endif
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("gone"), m_dir.filePath(QStringLiteral("none.mp4")));
        f.eval(QStringLiteral("v.play(gone)"));
        // The error may pass between two polls, so it is looked up in the history while the stop
        // is read live. On a timeout the message gives the states seen, the current state, the
        // finished count and the number of boxes.
        QVERIFY2(f.waitFor(QStringLiteral("states.indexOf(v.ErrorState) >= 0 && v.state() == v.StoppedState"
                                          " && finished == 1")),
                 qPrintable(f.eval(QStringLiteral("states.join() + ' state ' + v.state() + ' finished ' + finished")).toString()
                            + QString::number(m_app->loggedMessageBoxes().size())));
        // ... and stays there: the failed media is not loaded again.
        const int seen = f.eval(QStringLiteral("states.length")).toInt32();
        // Keeps the event loop running, so a repeated load would have time to add entries to
        // states.
        QTest::qWait(300);
        QCOMPARE(f.eval(QStringLiteral("states.length")).toInt32(), seen);
        QVERIFY(!f.eval(QStringLiteral("v.isPlaying()")).toBool());
        const QList<VyMessageBoxLogEntry> boxes = m_app->loggedMessageBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, QStringLiteral("MessageBox::Warning"));
        QCOMPARE(boxes.first().title, QStringLiteral("Phonon Video Player"));
        QCOMPARE(boxes.first().buttons, QStringList{QStringLiteral("Close")});
        QVERIFY2(boxes.first().text.contains(QStringLiteral("none.mp4")), qPrintable(boxes.first().text));
    }

    // A script that plays a missing file again and again while the warning
    // is open: the one box stays the only one.
    void missingFileOneBoxAtATime()
    {
#ifndef VY_HAVE_PHONON
        QSKIP("built without Phonon");
#endif
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("gone"), m_dir.filePath(QStringLiteral("none.mp4")));
        // most is the largest number of boxes seen open at once, replays counts the extra plays,
        // and ticks counts the timer rounds after the last of them.
        int most = 0, ticks = 0, replays = 0;
        // Declared after the fixture and the counters that its handler captures by reference, so
        // it is destroyed before them.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            int open = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                open += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
            most = qMax(most, open);
            // One replay per 30 ms round, ten in all. The box is then left open until the 21st
            // further round, about 630 ms, so that a late second box would be counted before
            // anything is closed.
            if (open && replays < 10) {
                ++replays;
                f.eval(QStringLiteral("v.play(gone)"));
            } else if (open && ++ticks > 20) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(w))
                        box->reject();
            }
        });
        watch.start(30);
        // This test needs real boxes on screen. The app is shared, so prompts go off again before
        // the first QVERIFY, which leaves the function when it fails.
        m_app->setShowPrompts(true);
        f.eval(QStringLiteral("v.play(gone)"));
        const bool ended = f.waitFor(QStringLiteral("finished >= 1"), 10000);
        // The watch is still running here, so a box that opens only after the end of playback also
        // counts towards most.
        QTest::qWait(500);
        m_app->setShowPrompts(false);
        watch.stop();
        QVERIFY(ended);
        QVERIFY(replays > 0);
        QCOMPARE(most, 1);
    }

    // The player's widgets deleted while it plays (given a file URL), and
    // the wrapper dropped by the script while another plays: no crash, and
    // the wrapper then answers defaults.
    void destroyedWhilePlaying()
    {
        needClip();
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("clip"), QUrl::fromLocalFile(m_clip).toString());
        f.eval(QStringLiteral("var other = new VyVideoPlayer(w); other.play(clip); v.play(clip);"));
        QVERIFY(f.waitFor(QStringLiteral("v.isPlaying() && other.isPlaying()")));
        // Drops the only script reference, so the collection that follows may take the wrapper
        // while its media is playing.
        f.eval(QStringLiteral("other = null;"));
        f.collect();
        QPointer<QWidget> wgt = f.playerWgt();
        // Fetched while the script global v still refers to the wrapper; that reference also keeps
        // it from being collected once the widgets are gone.
        QObject* wrapper = f.eval(QStringLiteral("v")).toQObject();
        // Takes the whole widget tree with it, player included. The QPointer becomes null, so the
        // fixture's destructor has nothing left to delete.
        delete f.top;
        QVERIFY(!wgt);
        // Lets events still queued from the deleted player be delivered before the wrapper is
        // questioned.
        QTest::qWait(100);
        // 1 is StoppedState, and the trailing comma comes from an empty error string.
        QCOMPARE(f.eval(QStringLiteral("[v.state(), v.isPlaying(), v.currentTime(), v.errorString()].join()")).toString(),
                 QStringLiteral("1,false,0,"));
        QVERIFY(vySweepObject(wrapper) > 40);
        f.collect();
    }
#endif
};

// Supplies a main with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
