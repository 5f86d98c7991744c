// A "Change Keyboard Shortcut" grab that meets the customize dialog's other
// gestures, with real key events from the X server (xdotool, under Xvfb):
// Import, Export and Restore Defaults, or any other dialog opened over the
// customize dialog, end the grab at once with no keys recorded, so the
// keys typed go to that dialog; and a grab that outlives a refill of the
// actions list writes into no row, whatever addresses the new rows took.

#include "vyactionsframe.h"
#include "vycustomactionitem.h"
#include "vycustomizedlg.h"
#include "vycustomview.h"
#include "vykeygrabber.h"
#include "xdotoolkeys.h"

#include "vyapp.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs step after ms from inside whatever loop is running then.
void after(int ms, QObject* context, const std::function<void()>& step)
{
    QTimer::singleShot(ms, context, step);
}

} // namespace

class TestGrabMeetsDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;

private slots:
    void initTestCase()
    {
        const QString missing = xdotoolMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_app = new VyApp(this);
        m_app->setDataRoot(m_data.path());
        m_app->setTempPath(m_data.path() + QStringLiteral("/temp"));
        m_window = new VyMainWindow;
        m_app->setInterface(m_window);
        m_window->setShowDialogs(false);
    }
    void cleanupTestCase() { delete m_window; }

    // meet: what happens while the grab waits for keys. keys: what the user
    // types then; none of it may become a shortcut.
    void grabEndsOrWritesNowhere_data()
    {
        QTest::addColumn<QString>("meet");
        QTest::addColumn<QStringList>("keys");
        // Whether the grabber is gone by the time the keys are typed: the
        // dialog's own gestures end the grab before they open anything; a
        // dialog opened otherwise ends it from its loop, and the grabber
        // goes when that loop returns.
        QTest::addColumn<bool>("endsAtOnce");
        QTest::newRow("Import: the kind chooser") << "import" << QStringList{"Down", "Escape"} << true;
        QTest::newRow("Export: the kind chooser") << "export" << QStringList{"Down", "Escape"} << true;
        QTest::newRow("Restore Defaults: its question") << "defaults" << QStringList{"Tab", "Escape"} << true;
        QTest::newRow("another dialog over the customize dialog") << "box" << QStringList{"Escape"} << false;
        QTest::newRow("the list refilled under the grab")
            << "refill" << QStringList{"ctrl+alt+k"} << false;
    }
    void grabEndsOrWritesNowhere()
    {
        QFETCH(QString, meet);
        QFETCH(QStringList, keys);
        QFETCH(bool, endsAtOnce);
        QObject owner;
        VyInterfaceFixtureShape shape;
        shape.actions = 16;
        shape.customActions = 2;
        const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
        m.setOn(m_window);

        VyCustomizeDlg dlg(m_window);
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        VyActionsFrame* page = dlg.getActionsFrame();
        Q3ListView* list = page->listView();
        Q3ListViewItem* row = nullptr;
        for (Q3ListViewItemIterator it(list); *it && !row; ++it) {
            if ((*it)->rtti() == VyUICustomItem::Action && (*it)->text(0) == QLatin1String("&Action 6"))
                row = *it;
        }
        QVERIFY(row);

        bool grabberGoneDuring = false;
        bool met = false;
        bool closedByKeys = true;
        const auto grabberGone = [page] { return !page->findChild<VyKeyGrabber*>(); };
        // The dialog the step opens: typed to, and closed by force when the
        // keys did not reach it.
        const auto typeIntoModal = [&] {
            after(300, this, [&] {
                grabberGoneDuring = grabberGone();
                typeXKeys(keys);
                after(600, this, [&] {
                    if (QWidget* modal = QApplication::activeModalWidget()) {
                        if (modal != &dlg) {
                            closedByKeys = false;
                            if (auto* d = qobject_cast<QDialog*>(modal))
                                d->reject();
                        }
                    }
                });
            });
        };
        after(0, this, [&] {
            QMetaObject::invokeMethod(page, "changeShortcut", Q_ARG(Q3ListViewItem*, row));
        });
        after(300, this, [&] {
            met = true;
            if (meet == QLatin1String("refill")) {
                page->fillList();
                grabberGoneDuring = grabberGone();
                typeXKeys(keys);
                return;
            }
            typeIntoModal();
            if (meet == QLatin1String("import"))
                QMetaObject::invokeMethod(&dlg, "doImport");
            else if (meet == QLatin1String("export"))
                QMetaObject::invokeMethod(&dlg, "doExport");
            else if (meet == QLatin1String("defaults"))
                QMetaObject::invokeMethod(&dlg, "doRestoreDefaults");
            else
                QMessageBox::information(&dlg, QStringLiteral("Other"), QStringLiteral("A dialog of the customize dialog"));
        });
        // The grab of a fault would wait for keys for good.
        after(8000, this, [page] { delete page->findChild<VyKeyGrabber*>(); });
        QTRY_VERIFY_WITH_TIMEOUT(met && grabberGone() && !QApplication::activeModalWidget(), 10000);
        QTest::qWait(500);

        QVERIFY2(closedByKeys, "the keys did not reach the dialog opened during the grab");
        QCOMPARE(grabberGoneDuring, endsAtOnce);
        // No row took what was typed, one key or all.
        const QStringList typed{"Down", "Esc", "Down, Esc", "Tab", "Tab, Esc", "Ctrl+Alt+K"};
        QStringList taken;
        for (Q3ListViewItemIterator it(list); *it; ++it) {
            auto* r = dynamic_cast<VyUIActionBaseItem*>(*it);
            const QString text = r ? r->accel().toString(QKeySequence::PortableText) : QString();
            if (typed.contains(text))
                taken << (*it)->text(0) + QLatin1String(": ") + text;
        }
        QVERIFY2(taken.isEmpty(), qPrintable(taken.join(QLatin1String(", "))));
        dlg.reject();
        m_window->setActionMgr(nullptr);
        m_window->setPaneMgr(nullptr);
        m_window->setViewportMgr(nullptr);
    }
};

QTEST_MAIN(TestGrabMeetsDialogs)
#include "tst_grabmeetsdialogs_x11.moc"
