// Real key grabs under a real X server: the keys are typed at the server
// (xdotool, through XTEST) into "Change Keyboard Shortcut" on the actions
// page, the dialog is closed with OK, the host's interface store saves, and
// a fresh vyhost on the same data folder must load every saved file whole.
// Super+S and AltGr+E are the presses whose first key Qt has no portable
// name for; the X server's keymap gets an AltGr level for them.

#include "vyactionsframe.h"
#include "vycustomactionitem.h"
#include "vycustomizedlg.h"
#include "vycustomview.h"

#include "vyhoststore.h"
#include "xdotoolkeys.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfacefile.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

bool runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestRealGrab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = xdotoolMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        // A layout whose AltGr level gives E another character.
        QVERIFY(runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us"),
                                                      QStringLiteral("-variant"), QStringLiteral("altgr-intl")}));
    }

    // keys: what the X server types during the grab, in xdotool's names;
    // recorded: the row's shortcut.
    void grabsSaveWhatTheHostReads_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("Super+S") << QStringList{"super+s"} << "Meta+S";
        QTest::newRow("AltGr+E") << QStringList{"ISO_Level3_Shift+e"} << QString::fromUtf8("\xc3\x89");
        QTest::newRow("Hyper, then S") << QStringList{"Hyper_L", "s"} << "S";
        QTest::newRow("Super alone, then Ctrl+Alt+K") << QStringList{"Super_L", "ctrl+alt+k"} << "Ctrl+Alt+K";
    }
    void grabsSaveWhatTheHostReads()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, recorded);
        QTemporaryDir data;
        QString className;
        {
            VyApp app;
            app.setDataRoot(data.path());
            app.setShowPrompts(false);
            VyMainWindow window;
            vyInstallHostInterface(&window);
            app.setInterface(&window);
            window.setShowDialogs(false);
            VyHostInterfaceStore store(&window, VyHostInterfaceStore::defaultFolder());
            QVERIFY(store.load().isEmpty());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));

            VyCustomizeDlg dlg(&window);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            Q3ListView* view = dlg.getActionsFrame()->listView();
            VyUIActionItem* row = nullptr;
            for (Q3ListViewItemIterator it(view); *it && !row; ++it) {
                if ((*it)->rtti() == VyUICustomItem::Action)
                    row = static_cast<VyUIActionItem*>(*it);
            }
            QVERIFY(row);
            className = QString::fromLatin1(row->action()->metaObject()->className());

            // The context menu's entry, then the keys once the keyboard is
            // grabbed; the grab ends at the pause after the last release.
            bool typed = false;
            QTimer answerer;
            answerer.setInterval(20);
            connect(&answerer, &QTimer::timeout, this, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (QAction* a : menu->actions()) {
                        if (a->text() == QLatin1String("Change Keyboard Shortcut"))
                            menu->setActiveAction(a);
                    }
                    QTest::keyClick(menu, Qt::Key_Return);
                } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->reject();   // a conflict the row did not expect: the comparison below fails
                } else if (QWidget::keyboardGrabber() && !typed) {
                    typed = true;
                    typeXKeys(keys);
                }
            });
            answerer.start();
            view->setCurrentItem(row);
            emit view->contextMenuRequested(row, view->viewport()->mapToGlobal(QPoint(10, 10)), 0);
            answerer.stop();
            QVERIFY(typed);
            QCOMPARE(row->accel().toString(QKeySequence::PortableText), recorded);

            dlg.acceptButton()->click();
            QCOMPARE(window.getActionMgr()->findAction(className)->shortcut().toString(QKeySequence::PortableText),
                     recorded);
            QVERIFY(store.saveNow());
        }

        // A fresh host sets nothing aside and holds the grabbed shortcut.
        QProcess fresh;
        fresh.start(QStringLiteral(VYHOST), {QStringLiteral("--offscreen"), QStringLiteral("--data-dir"), data.path(),
                                             QStringLiteral("--quit-after"), QStringLiteral("500")});
        QVERIFY(fresh.waitForFinished(60000));
        const QString err = QString::fromUtf8(fresh.readAllStandardError());
        QCOMPARE(fresh.exitCode(), 0);
        QVERIFY2(!err.contains(QLatin1String("cannot be used")), qPrintable(err));
        const QString folder = data.filePath(QStringLiteral("data/interface"));
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.unusable")}, QDir::Files).isEmpty());
        QObject owner;
        const VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.vjx")}, QDir::Files))
            QVERIFY2(VyInterfaceFile::load(folder + QLatin1Char('/') + name, m.actionMgr, m.paneMgr), qPrintable(name));
        QCOMPARE(m.actionMgr->findAction(className)->shortcut().toString(QKeySequence::PortableText), recorded);
    }
};

QTEST_MAIN(TestRealGrab)
#include "tst_realgrab_xvfb.moc"
