// vyhost's interface store where things go wrong: saves into a read-only or
// full folder, slots that hold something else than the store's own file
// (pipes, devices, folders, links, files of another kind), two hosts on one
// folder, files naming actions this run does not have, and saves that wait
// for changes to settle. Read-only and full folders are small tmpfs mounts
// (root only; those rows skip elsewhere).

#include "vyhoststore.h"

#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyfileio.h"
#include "vyinterfacefile.h"
#include "vymainwindow.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"
#include "vytmpfs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/sysmacros.h>

namespace {

const QString kTitle = QStringLiteral("Saved Interface");

QByteArray readAll(const QString& path)
{
    QByteArray bytes;
    VyFileIO::readRegularFile(path, bytes);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A valid file of one kind, from the default interface.
QByteArray defaultFile(VyInterfaceFile::Kind kind)
{
    QObject owner;
    const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    return VyInterfaceFile::write(kind, m.actionMgr, m.paneMgr);
}

// The host services over a data folder of the test's own, prompts logged.
struct Services
{
    QTemporaryDir data;
    VyApp app;

    Services()
    {
        app.setDataRoot(data.path());
        app.setShowPrompts(false);
    }
};

// A host set up as vyhost sets itself up, in this process (after Services).
struct Host
{
    VyMainWindow window;
    std::unique_ptr<VyHostInterfaceStore> store;

    Host()
    {
        vyInstallHostInterface(&window);
        store.reset(new VyHostInterfaceStore(&window, VyHostInterfaceStore::defaultFolder()));
    }
    // A change to the custom actions file only.
    void change(const QString& text)
    {
        VyActionMgr* actions = window.getActionMgr();
        actions->setCustomActionText(actions->getCustomAction(QStringLiteral("Greeter")), text);
    }
};

// The kinds of change the host keeps (everyKindOfChangeIsSavedOnceSettled).
enum ChangeKind { Shortcut, CustomAction, MainMenu, PaneMenu, ToolMenu, Toolbar, ActivityBar, CurrentActivity };

// The store's warnings that were logged in place of a box.
QStringList storeWarnings()
{
    QStringList texts;
    for (const VyMessageBoxLogEntry& e : vyApp->loggedMessageBoxes()) {
        if (e.title == kTitle)
            texts << e.text;
    }
    return texts;
}

} // namespace

class TestHostStore : public QObject
{
    Q_OBJECT

    struct Run
    {
        int code = -1;   // -1: crashed, or killed at the timeout
        QString err;
    };

    static Run vyhost(const QString& data, int quitAfter = 500)
    {
        QProcess p;
        p.setProgram(QStringLiteral(VYHOST));
        p.setArguments({QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), data, QStringLiteral("--quit-after"),
                        QString::number(quitAfter)});
        p.start();
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
        Run r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

private slots:
    void init()
    {
        if (vyApp)
            vyApp->clearLoggedMessageBoxes();
    }

    // A save that fails says so once, naming the file and the reason, and
    // again only after a save of that file succeeded. At quit the warning
    // comes while the window is up, and a user who makes room before closing
    // it keeps the change.
    void failedSavesAreShown_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << int(VyTmpfs::ReadOnly) << "Read-only file system";
        QTest::newRow("full folder") << int(VyTmpfs::Full) << "No space left on device";
    }
    void failedSavesAreShown()
    {
        QFETCH(int, fault);
        QFETCH(QString, reason);
        Services services;
        QTemporaryDir& data = services.data;
        VyTmpfs disk(VyHostInterfaceStore::defaultFolder());
        if (!disk.mounted())
            QSKIP("needs root to mount a tmpfs");
        const auto breakDisk = [&](bool on) { return disk.set(VyTmpfs::Fault(fault), on); };
        Host host;
        // A failure below must not leave a box for the store's last save.
        const std::shared_ptr<void> promptsOff(nullptr, [](void*) { vyApp->setShowPrompts(false); });
        QVERIFY(host.store->load().isEmpty());
        const QString file = host.store->folder() + QStringLiteral("/customactions.vjx");

        QVERIFY(breakDisk(true));
        host.change(QStringLiteral("First"));
        QVERIFY(!host.store->saveNow());
        QCOMPARE(storeWarnings().size(), 1);
        QVERIFY2(storeWarnings().last().contains(file) && storeWarnings().last().contains(reason), qPrintable(storeWarnings().last()));
        QVERIFY(!storeWarnings().last().contains(host.store->folder() + QStringLiteral("/actions.vjx")));   // only what changed
        host.change(QStringLiteral("Second"));
        QVERIFY(!host.store->saveNow());
        QCOMPARE(storeWarnings().size(), 1);   // still the same failure

        QVERIFY(breakDisk(false));
        QVERIFY(host.store->saveNow());
        QVERIFY(readAll(file).contains("Second"));
        QVERIFY(breakDisk(true));
        host.change(QStringLiteral("Third"));
        QVERIFY(!host.store->saveNow());
        QCOMPARE(storeWarnings().size(), 2);   // a new failure after a success
        QVERIFY(readAll(file).contains("Second"));   // the old file stays whole

        // A change made while the warning box is open is saved once the box
        // has closed, with no change after it.
        QVERIFY(breakDisk(false));
        QVERIFY(host.store->saveNow());
        QVERIFY(breakDisk(true));
        host.store->setSaveDelay(50);
        services.app.setShowPrompts(true);
        QTimer whileOpen;
        connect(&whileOpen, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            whileOpen.stop();
            host.change(QStringLiteral("While open"));
            QTest::qWait(200);   // the settle timer fires inside the box's loop
            breakDisk(false);
            box->buttons().first()->click();
        });
        whileOpen.start(20);
        host.change(QStringLiteral("Before the box"));
        QVERIFY(!host.store->saveNow());
        services.app.setShowPrompts(false);
        QTRY_VERIFY_WITH_TIMEOUT(readAll(file).contains("While open"), 5000);
        QVERIFY(breakDisk(true));

        // Quit: the box shows over the window, the user makes room and closes it.
        QVERIFY(breakDisk(false));
        QVERIFY(host.store->saveNow());
        QVERIFY(breakDisk(true));
        host.change(QStringLiteral("Fourth"));
        services.app.setShowPrompts(true);
        QString shown;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            breakDisk(false);
            box->buttons().first()->click();
        });
        answer.start(20);
        host.window.show();
        host.window.close();
        answer.stop();
        QVERIFY2(shown.contains(file) && shown.contains(QStringLiteral("as it ends")), qPrintable(shown));
        QVERIFY(readAll(file).contains("Fourth"));
    }

    // A slot that holds anything but a regular file of its own kind is set
    // aside with a warning naming it, the start goes on (never waiting on a
    // pipe), the slot is written again as a regular file, and nothing
    // outside the folder is read through a link or written.
    void unusableSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("root");   // of the file written again
        QTest::newRow("damaged") << "menus.vjx" << "damaged" << "cannot load" << "VyMenus";
        QTest::newRow("toolbars in menus.vjx") << "menus.vjx" << "toolbars" << "it holds <VyToolBars>, not <VyMenus>" << "VyMenus";
        QTest::newRow("layout in actions.vjx") << "actions.vjx" << "layout" << "it holds <VyLayout>, not <VyActions>" << "VyActions";
        QTest::newRow("named pipe") << "actions.vjx" << "pipe" << "not a regular file" << "VyActions";
        QTest::newRow("device") << "customactions.vjx" << "device" << "not a regular file" << "VyCustomActions";
        QTest::newRow("folder") << "toolbars.vjx" << "folder" << "not a regular file" << "VyToolBars";
        QTest::newRow("link to an outside file") << "layout.vjx" << "link" << "a symbolic link" << "VyLayout";
        QTest::newRow("dangling link") << "toolbars.vjx" << "dangling" << "a symbolic link" << "VyToolBars";
    }
    void unusableSlots()
    {
        QFETCH(QString, slot);
        QFETCH(QString, make);
        QFETCH(QString, reason);
        QFETCH(QString, root);
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("data/interface"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + slot;
        const QString outside = data.filePath(QStringLiteral("outside.vjx"));
        const QByteArray outsideBytes = defaultFile(VyInterfaceFile::Layout);
        const QByteArray path8 = QFile::encodeName(path);
        if (make == QLatin1String("damaged"))
            QVERIFY(writeFile(path, "<VyMenus version=\"1\"><MainMenu>"));
        else if (make == QLatin1String("toolbars"))
            QVERIFY(writeFile(path, defaultFile(VyInterfaceFile::ToolBars)));
        else if (make == QLatin1String("layout"))
            QVERIFY(writeFile(path, defaultFile(VyInterfaceFile::Layout)));
        else if (make == QLatin1String("pipe"))
            QCOMPARE(mkfifo(path8.constData(), 0600), 0);
        else if (make == QLatin1String("device") && mknod(path8.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("needs root to make a device file");
        else if (make == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (make == QLatin1String("link"))
            QVERIFY(writeFile(outside, outsideBytes) && QFile::link(outside, path));
        else if (make == QLatin1String("dangling"))
            QVERIFY(QFile::link(outside, path));

        const Run r = vyhost(data.path());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString warning = QStringLiteral("MessageBox::Warning: [%1] vyhost: the saved interface file %2 cannot be used (")
                                    .arg(kTitle, path);
        QCOMPARE(r.err.count(warning), 1);
        const QString line = r.err.mid(r.err.indexOf(warning)).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(line.contains(reason) && line.contains(QStringLiteral("renamed it to %1.unusable").arg(path)), qPrintable(line));
        QVERIFY(QFileInfo(path + QStringLiteral(".unusable")).exists() || QFileInfo(path + QStringLiteral(".unusable")).isSymLink());
        // Written again, as the store's own regular file of its kind.
        QByteArray again;
        QVERIFY(VyFileIO::readRegularFile(path, again));
        QVERIFY(again.contains("<" + root.toUtf8() + " version=\"1\""));
        // The file a link named is as it was (or still missing).
        if (make == QLatin1String("link"))
            QCOMPARE(readAll(outside), outsideBytes);
        if (make == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(outside));
    }

    // A link that appears in a slot while the host runs is not written through.
    void linkMadeDuringTheRun()
    {
        Services services;
        QTemporaryDir& data = services.data;
        Host host;
        QVERIFY(host.store->load().isEmpty());
        QVERIFY(QDir().mkpath(host.store->folder()));
        const QString outside = data.filePath(QStringLiteral("outside.txt"));
        QVERIFY(writeFile(outside, "not the store's"));
        const QString file = host.store->folder() + QStringLiteral("/customactions.vjx");
        QVERIFY(QFile::link(outside, file));
        host.change(QStringLiteral("Linked"));
        QVERIFY(host.store->saveNow());
        QCOMPARE(readAll(outside), QByteArray("not the store's"));
        QVERIFY(!QFileInfo(file).isSymLink());
        QVERIFY(readAll(file).contains("Linked"));
        QVERIFY(QFileInfo(file + QStringLiteral(".unusable")).isSymLink());
    }

    // Two hosts on one folder: the second says so once, saves nothing and
    // moves nothing, and at quit says that its changes were not saved. A
    // lock left by a host that is gone does not keep the next one out.
    void oneHostPerFolder()
    {
        Services services;
        QTemporaryDir& data = services.data;
        auto first = std::make_unique<Host>();
        QVERIFY(first->store->load().isEmpty());
        QVERIFY(first->store->isSaving());
        first->change(QStringLiteral("From the first"));
        QVERIFY(first->store->saveNow());
        const QString folder = first->store->folder();
        const QString file = folder + QStringLiteral("/customactions.vjx");
        const QString damaged = folder + QStringLiteral("/menus.vjx");
        QVERIFY(writeFile(damaged, "<VyMenus version=\"1\">"));

        // Another vyhost, as a user starts one, long after the first took
        // the folder: a lock is held for the whole run.
        const QByteArray lock8 = QFile::encodeName(folder + QStringLiteral(".lock"));
        const struct timeval hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        QCOMPARE(utimes(lock8.constData(), hourAgo), 0);
        const Run r = vyhost(data.path());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString inUse = QStringLiteral("vyhost: the interface folder %1 is in use by another vyhost (process %2")
                                  .arg(folder).arg(QCoreApplication::applicationPid());
        QVERIFY2(r.err.count(inUse) == 1, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("%1 cannot be used (").arg(damaged)) && r.err.contains(QStringLiteral("it is left as it is")),
                 qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(damaged + QStringLiteral(".unusable")));
        QVERIFY(readAll(file).contains("From the first"));

        // A second host in this process: its changes never reach the folder.
        {
            Host second;
            const QStringList warnings = second.store->load();
            QCOMPARE(warnings.size(), 2);   // the folder in use, the damaged file
            QVERIFY(warnings.first().contains(inUse));
            QVERIFY(!second.store->isSaving());
            second.change(QStringLiteral("From the second"));
            QVERIFY(!second.store->saveNow());
            QVERIFY(readAll(file).contains("From the first"));
            vyApp->clearLoggedMessageBoxes();
        }
        QCOMPARE(storeWarnings().size(), 1);
        QVERIFY2(storeWarnings().first().contains(QStringLiteral("the interface changes of this run are not saved")), qPrintable(storeWarnings().first()));
        QVERIFY(readAll(file).contains("From the first"));
        QVERIFY(QFileInfo::exists(damaged));

        // Once the first is gone the folder is free.
        first.reset();
        Run next = vyhost(data.path());
        QVERIFY2(!next.err.contains(QStringLiteral("in use by another vyhost")), qPrintable(next.err));
        QVERIFY(QFileInfo::exists(damaged + QStringLiteral(".unusable")));
        // A lock whose process is gone is stale.
        QVERIFY(writeFile(folder + QStringLiteral(".lock"), "2147483646\nvyhost\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
        next = vyhost(data.path());
        QVERIFY2(next.code == 0 && !next.err.contains(QStringLiteral("in use by another vyhost")), qPrintable(next.err));
    }

    // A file naming 200 actions this run does not have gives one warning.
    void unknownNamesOneWarning()
    {
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("data/interface"));
        QVERIFY(QDir().mkpath(folder));
        QByteArray file = "<VyActions version=\"1\">";
        for (int i = 0; i < 200; ++i)
            file += "<Action class=\"VyGone" + QByteArray::number(i) + "Action\"/>";
        QVERIFY(writeFile(folder + QStringLiteral("/actions.vjx"), file + "</VyActions>"));
        const Run r = vyhost(data.path());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.err.count(QStringLiteral("VyGone")), 5);
        QVERIFY2(r.err.count(QStringLiteral("unknown action class")) == 1, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("/actions.vjx: skipped 200 unknown action classes: \"VyGone0Action\", "
                                               "\"VyGone1Action\", \"VyGone2Action\", \"VyGone3Action\", \"VyGone4Action\" and 195 more")),
                 qPrintable(r.err));
    }

    // Changes are compared and written once they have settled, not at every
    // turn of the event loop: many changes, one write of each file they
    // touch (a custom action's text; an action's shortcut, which changes on
    // the action itself: its file and the layout).
    void savesWaitForChangesToSettle()
    {
        Services services;
        QTemporaryDir& data = services.data;
        Host host;
        QVERIFY(host.store->load().isEmpty());
        host.store->setSaveDelay(60000);   // still saved: changes never wait for ever
        VyAction* undo = host.window.getActionMgr()->findAction(QStringLiteral("VyUndoAction"));
        QVERIFY(undo);
        for (int i = 0; i < 20; ++i) {
            undo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_F1 + i)));
            QCoreApplication::processEvents();
        }
        QCOMPARE(host.store->filesWritten(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(host.store->filesWritten(), 2, 20000);
        const QString folder = host.store->folder();
        QVERIFY(readAll(folder + QStringLiteral("/actions.vjx")).contains("Ctrl+Shift+F20"));
        QVERIFY(readAll(folder + QStringLiteral("/layout.vjx")).contains("Ctrl+Shift+F20"));
        for (int i = 0; i < 20; ++i) {
            host.change(QStringLiteral("Edit %1").arg(i));
            QCoreApplication::processEvents();
        }
        QCOMPARE(host.store->filesWritten(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(host.store->filesWritten(), 3, 20000);
        QVERIFY(readAll(folder + QStringLiteral("/customactions.vjx")).contains("Edit 19"));
    }

    // Every kind of change the host keeps reaches its file once changes
    // settle, not only at quit (a run that ends unexpectedly keeps it).
    void everyKindOfChangeIsSavedOnceSettled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("an action's shortcut") << int(Shortcut) << "actions.vjx";
        QTest::newRow("a custom action") << int(CustomAction) << "customactions.vjx";
        QTest::newRow("the main menu") << int(MainMenu) << "menus.vjx";
        QTest::newRow("a pane's options menu") << int(PaneMenu) << "menus.vjx";
        QTest::newRow("a tool's options menu") << int(ToolMenu) << "menus.vjx";
        QTest::newRow("a toolbar") << int(Toolbar) << "toolbars.vjx";
        QTest::newRow("the activity bar") << int(ActivityBar) << "layout.vjx";
        QTest::newRow("the current activity") << int(CurrentActivity) << "layout.vjx";
    }
    void everyKindOfChangeIsSavedOnceSettled()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        Services services;
        Host host;
        QVERIFY(host.store->load().isEmpty());
        QVERIFY(host.store->saveNow());
        host.store->setSaveDelay(50);
        const QString path = host.store->folder() + QLatin1Char('/') + file;
        const QByteArray before = readAll(path);
        VyActionMgr* actions = host.window.getActionMgr();
        VyPaneMgr* panes = host.window.getPaneMgr();
        switch (ChangeKind(kind)) {
        case Shortcut:
            actions->findAction(QStringLiteral("VyUndoAction"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
            break;
        case CustomAction:
            host.change(QStringLiteral("Changed"));
            break;
        case MainMenu:
            actions->getMenu()->insertSeparator();
            break;
        case PaneMenu:
            QVERIFY(panes->getNumPanes() > 0 && panes->getPane(0)->getOptionsMenu());
            panes->getPane(0)->getOptionsMenu()->insertSeparator();
            break;
        case ToolMenu: {
            VyViewportMgr* viewport = host.window.getViewportMgr();
            QVERIFY(viewport && viewport->getNumTools() > 0 && viewport->getTool(0)->getOptionsMenu());
            viewport->getTool(0)->getOptionsMenu()->insertSeparator();
            break;
        }
        case Toolbar:
            panes->createToolBar(QStringLiteral("Made Now"));
            break;
        case ActivityBar:
            panes->enableActivityBar(!panes->isActivityBarEnabled());
            break;
        case CurrentActivity:
            QVERIFY(panes->getNumActivityLayouts() > 1);
            panes->setCurrentActivityLayout(panes->getCurrentActivityLayout() == 0 ? 1 : 0);
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(readAll(path) != before, 10000);
    }
};

QTEST_MAIN(TestHostStore)
#include "tst_hoststore.moc"
