// The actions page on a synthetic host interface: how it groups the actions,
// the shortcut conflict question answered both ways (the key grab and the
// message box driven from timers), the icon choice through the main window's
// answer queue, custom actions created, edited and deleted in the host at
// once, an Apply without edits that leaves the host as it was, and when the
// page counts as modified.

#include "vytestsupport.h"
#include "keyscript.h"
#include "vyactionsframe.h"
#include "vycustomactiondlg.h"
#include "vycustomactionitem.h"
#include "vycustomview.h"
#include "vykeygrabber.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

using vytest::whenModal;

QList<Q3ListViewItem*> rowsOf(Q3ListView* view, int rtti)
{
    // The iterator walks the whole tree, so rows below the group rows are found as well, in list
    // order.
    QList<Q3ListViewItem*> rows;
    for (Q3ListViewItemIterator it(view); *it; ++it) {
        if ((*it)->rtti() == rtti)
            rows.append(*it);
    }
    return rows;
}

VyUIActionBaseItem* asRow(Q3ListViewItem* item)
{
    // The cast checks nothing: pass rows that rowsOf picked as Action or CustomAction, not group
    // rows.
    return static_cast<VyUIActionBaseItem*>(item);
}

} // namespace

class tst_ActionsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    VyInterfaceManagers m_managers;
    QScopedPointer<QWidget> m_dialog;     // stands in for the customize dialog
    // Owned by the dialog as its child widget, so this pointer is stale from cleanup() until the
    // next init().
    VyActionsFrame* m_page = nullptr;

    VyActionMgr* mgr() const { return m_managers.actionMgr; }
    Q3ListView* view() const { return m_page->listView(); }
    // Collected anew on each call, so the result follows the rows the page has at that moment.
    QList<Q3ListViewItem*> hostRows() const { return rowsOf(view(), VyUICustomItem::Action); }
    QList<Q3ListViewItem*> customRows() const { return rowsOf(view(), VyUICustomItem::CustomAction); }
    QString imagesFolder() const { return m_app->getResourcesPath() + QLatin1String("/images/"); }

    // Shows the stand-in dialog, so keys typed into its window reach the
    // keyboard grabber as the window system's keys would.
    bool showDialog()
    {
        m_dialog->show();
        m_dialog->activateWindow();
        return QTest::qWaitForWindowActive(m_dialog.data());
    }
    void typeKeys(const QString& keys) { typeKeyScript(m_dialog->windowHandle(), keys); }
    // Ends every grab still running after a few seconds, so a grab that
    // would never end fails the test instead of hanging it.
    void endStuckGrabs()
    {
        auto* timer = new QTimer(m_page);
        connect(timer, &QTimer::timeout, m_page, [this] {
            for (VyKeyGrabber* g : m_page->findChildren<VyKeyGrabber*>())
                QMetaObject::invokeMethod(g, "handleTimeout");
        });
        timer->start(2000);
    }

private slots:
    void initTestCase()
    {
        const vytest::Host host = vytest::startHost(this, m_data.path(), false);
        m_app = host.app;
        m_window = host.window;
        m_app->setResourcesPath(m_data.path() + QLatin1String("/res"));
    }
    void cleanupTestCase()
    {
        m_dialog.reset();
        delete m_window;
    }

    // Qt Test runs init and cleanup around every data row too, so the two rows of
    // shortcutConflict, for example, start from separate interfaces.
    void init()
    {
        // A fresh interface per test; the earlier ones stay with the window
        // until it goes.
        m_managers = VyInterfaceFixture::build(m_window);
        // The managers are set before the page is built, because the tests read its rows without
        // asking for a fill first.
        m_window->setActionMgr(m_managers.actionMgr);
        m_window->setPaneMgr(m_managers.paneMgr);
        m_window->setViewportMgr(m_managers.viewportMgr);
        // Requests left by an earlier test would break the count of exactly one in changeIcon.
        m_window->clearDialogRequests();
        m_dialog.reset(new QWidget);
        auto* layout = new QVBoxLayout(m_dialog.data());
        m_page = new VyActionsFrame(m_dialog.data(), QString());
        layout->addWidget(m_page);
    }
    void cleanup() { m_dialog.reset(); }

    // Every host action under its group's row, every custom action under
    // "Custom", groups sorted; nothing modified by filling.
    void fill()
    {
        QCOMPARE(m_page->objectName(), QStringLiteral("ActionsFrame"));
        QCOMPARE(m_page->getLabel(), QStringLiteral("Actions"));
        QCOMPARE(view()->objectName(), QStringLiteral("ActionsFrameActionListView"));
        QVERIFY(!m_page->isModified());

        QStringList groups;
        for (Q3ListViewItem* g = view()->firstChild(); g; g = g->nextSibling())
            groups << g->text(0);
        // The custom group is made after sorting is turned off.
        QVERIFY(groups.contains(QStringLiteral("Custom")));
        // "Custom" is taken out before the order is checked, since it may stand anywhere among the
        // sorted host groups.
        QStringList hostGroups = groups;
        hostGroups.removeOne(QStringLiteral("Custom"));
        QStringList sorted = hostGroups;
        sorted.sort();
        QCOMPARE(hostGroups, sorted);
        // A set drops duplicates, so equal sizes mean that no group has two rows.
        QCOMPARE(QSet<QString>(groups.begin(), groups.end()).size(), groups.size());

        // The count and the loop belong together: the loop shows that the rows present are in the
        // right group, the count that none is lacking or extra.
        QCOMPARE(hostRows().size(), mgr()->getNumActions());
        for (Q3ListViewItem* row : hostRows()) {
            VyAction* action = static_cast<VyUIActionItem*>(row)->action();
            QVERIFY(action);
            QCOMPARE(row->parent()->text(0), action->getGroupName());
        }
        QCOMPARE(customRows().size(), mgr()->getNumCustomActions());
        for (Q3ListViewItem* row : customRows())
            QCOMPARE(row->parent()->text(0), QStringLiteral("Custom"));

        // Refilling gives the same rows, not more.
        m_page->resetOptions();
        QCOMPARE(hostRows().size(), mgr()->getNumActions());
        QVERIFY(!m_page->isModified());
    }

    void fillWithoutHostKeepsList()
    {
        const int before = view()->childCount();
        // Only the window loses its manager. mgr() reads m_managers and still returns the old one,
        // which is how it can be put back below.
        m_window->setActionMgr(nullptr);
        m_page->fillList();
        // Put back before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        m_window->setActionMgr(mgr());
        QCOMPARE(view()->childCount(), before);
    }

    void getGroup()
    {
        Q3ListViewItem* custom = m_page->getGroup(QStringLiteral("Custom"));
        // The same pointer twice shows that a known name is looked up and not added again.
        QCOMPARE(m_page->getGroup(QStringLiteral("Custom")), custom);
        const int before = view()->childCount();
        QVERIFY(m_page->getGroup(QStringLiteral("custom")) != custom);   // exact text
        Q3ListViewItem* added = m_page->getGroup(QStringLiteral("Brand New"));
        // Two more rows: "custom" in the check above already made one, "Brand New" makes the
        // other.
        QCOMPARE(view()->childCount(), before + 2);
        QCOMPARE(added->childCount(), 0);
        QCOMPARE(added->rtti(), int(VyUICustomItem::CustomItem));
    }

    // Row a takes F9, which row b holds, through the key grabber; the
    // question names b as "Group > Text".
    void shortcutConflict_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("cancel") << false;
    }
    void shortcutConflict()
    {
        QFETCH(bool, yes);
        const QKeySequence f9(Qt::Key_F9);
        // Whichever row holds F9 in the fixture lets go of it, so that b is the one holder the
        // question can name.
        m_page->releaseShortcut(f9);
        VyUIActionBaseItem* a = asRow(hostRows().at(0));
        VyUIActionBaseItem* b = asRow(hostRows().at(3));
        b->setAccel(f9);
        // Kept for the cancelled case, where a must end with exactly this sequence.
        const QKeySequence aBefore = a->accel();
        QVERIFY(aBefore != f9);

        QString question;
        // changeShortcut does not return until the key and the question are answered, so both
        // answers are scheduled before it is called. This one fires first, once the event loop of
        // the grab is running.
        QTimer::singleShot(0, m_page, [this] {
            VyKeyGrabber* grabber = m_page->findChild<VyKeyGrabber*>();
            QVERIFY(grabber);
            QTest::keyClick(grabber, Qt::Key_F9);
        });
        // Capturing question by reference works because the box is answered while the invokeMethod
        // call below is still on the stack.
        whenModal<QMessageBox>(this, [&question, yes](QMessageBox* box) {
            question = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
        });
        // The slot is called by name, and invokeMethod returns false if the name or argument types
        // do not match. In the same thread it runs to its end before the call returns, so the
        // checks can follow directly.
        QVERIFY(QMetaObject::invokeMethod(m_page, "changeShortcut", Q_ARG(Q3ListViewItem*, a)));

        QCOMPARE(question, QStringLiteral("\"F9\" is already being used by the \"%1 > %2\" action. "
                                          "Would you like to assign it to this action instead?")
                               .arg(b->parent()->text(0), b->text(0)));
        // With yes, F9 moves: a has it and b is left empty. With cancel, a keeps aBefore and b
        // keeps F9.
        QCOMPARE(a->accel(), yes ? f9 : aBefore);
        QCOMPARE(b->accel(), yes ? QKeySequence() : f9);
        // Column 1 has to follow the sequence, in the platform's own spelling.
        QCOMPARE(a->text(1), a->accel().toString(QKeySequence::NativeText));
        QCOMPARE(m_page->isModified(), yes);
        QVERIFY(!m_page->findChild<VyKeyGrabber*>());
    }

    // "Change Keyboard Shortcut" on a second row while a grab runs is
    // refused: the running grab keeps the keyboard and ends with the keys
    // typed, on its own row.
    void secondGrabRefused()
    {
        QVERIFY(showDialog());
        endStuckGrabs();
        const QKeySequence f9(Qt::Key_F9);
        m_page->releaseShortcut(f9);
        VyUIActionBaseItem* a = asRow(hostRows().at(0));
        VyUIActionBaseItem* b = asRow(hostRows().at(1));
        const QKeySequence bBefore = b->accel();
        int grabbers = 0;
        QString bText;
        QTimer::singleShot(0, m_page, [&] {
            QVERIFY(QMetaObject::invokeMethod(m_page, "changeShortcut", Q_ARG(Q3ListViewItem*, b)));
            grabbers = m_page->findChildren<VyKeyGrabber*>().size();
            bText = b->text(1);
            typeKeys(QStringLiteral("+F9 -F9"));
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "changeShortcut", Q_ARG(Q3ListViewItem*, a)));
        QCOMPARE(grabbers, 1);
        QCOMPARE(bText, bBefore.toString(QKeySequence::NativeText));
        QCOMPARE(a->accel(), f9);
        QCOMPARE(b->accel(), bBefore);
        QVERIFY(!QWidget::keyboardGrabber());
    }

    // A grab ended from outside (the dialog closing) drops its keys: the
    // row shows its own shortcut again and nothing counts as an edit.
    void endedGrabDropsItsKeys()
    {
        QVERIFY(showDialog());
        endStuckGrabs();
        const QKeySequence f9(Qt::Key_F9);
        m_page->releaseShortcut(f9);
        VyUIActionBaseItem* a = asRow(hostRows().at(0));
        const QKeySequence before = a->accel();
        QTimer::singleShot(0, m_page, [this] {
            typeKeys(QStringLiteral("+F9 -F9"));
            m_page->endShortcutGrab();
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "changeShortcut", Q_ARG(Q3ListViewItem*, a)));
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!m_page->findChild<VyKeyGrabber*>());
        QCOMPARE(a->accel(), before);
        QCOMPARE(a->text(1), before.toString(QKeySequence::NativeText));
        QVERIFY(!m_page->isModified());
        m_page->endShortcutGrab();   // none running: nothing to do
    }

    // The page destroyed while its grab or editor runs: the nested loop
    // ends, the grabber or editor is freed once (with the page), and the
    // keyboard is free.
    void pageDestroyedDuringLoop_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::newRow("key grab") << "changeShortcut";
        QTest::newRow("editing") << "edit";
        QTest::newRow("creating") << "createCustom";
    }
    void pageDestroyedDuringLoop()
    {
        QFETCH(QString, loop);
        QVERIFY(showDialog());
        endStuckGrabs();
        Q3ListViewItem* row = customRows().at(0);
        bool ran = false;
        int editorsLeft = 0;
        auto destroyPage = [&ran, &editorsLeft, this] {
            ran = true;
            m_dialog.reset();
            // Closed so a failing case ends rather than waits.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* editor = qobject_cast<VyCustomActionDlg*>(w)) {
                    ++editorsLeft;
                    editor->reject();
                }
            }
        };
        if (loop == QLatin1String("changeShortcut"))
            QTimer::singleShot(0, this, destroyPage);
        else
            whenModal<VyCustomActionDlg>(this, [destroyPage](VyCustomActionDlg*) { destroyPage(); });
        QPointer<VyActionsFrame> page(m_page);
        const QByteArray slot = loop.toLatin1();
        if (loop == QLatin1String("createCustom"))
            QVERIFY(QMetaObject::invokeMethod(m_page, slot.constData()));
        else
            QVERIFY(QMetaObject::invokeMethod(m_page, slot.constData(), Q_ARG(Q3ListViewItem*, row)));
        QVERIFY(ran);
        QVERIFY(!page);
        QCOMPARE(editorsLeft, 0);
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The row's own sequence and the empty sequence change nothing and ask
    // nothing; an unheld sequence is assigned at once.
    void assignWithoutConflict()
    {
        VyUIActionBaseItem* a = asRow(hostRows().at(1));
        // Setting the sequence on the row itself goes past the page, so the modified flag stays
        // clear, as checked below.
        a->setAccel(QKeySequence(Qt::Key_F10));
        // F11 must be free, or assignShortcut would open a question that no timer here answers.
        m_page->releaseShortcut(QKeySequence(Qt::Key_F11));
        QVERIFY(!m_page->assignShortcut(a, a->accel()));
        QVERIFY(!m_page->assignShortcut(a, QKeySequence()));
        QVERIFY(!m_page->isModified());
        QVERIFY(m_page->assignShortcut(a, QKeySequence(Qt::Key_F11)));
        QCOMPARE(a->accel(), QKeySequence(Qt::Key_F11));
        QVERIFY(m_page->isModified());
        QCOMPARE(m_page->findShortcutOwner(QKeySequence(Qt::Key_F11)), a->parent()->text(0) + " > " + a->text(0));
        // Rows without a shortcut do not count as owners of the empty sequence.
        QCOMPARE(m_page->findShortcutOwner(QKeySequence()), QString());
    }

    // The owner the page reports and the rows a release clears are those a
    // walk of the whole list finds, for every sequence in use, through
    // edits from several sides, a deleted row and a refill.
    void shortcutOwnersFollowTheRows()
    {
        const QKeySequence f8(Qt::Key_F8), f7(Qt::Key_F7);
        auto check = [this](const char* step) {
            QSet<QKeySequence> used;
            for (Q3ListViewItemIterator it(view()); *it; ++it) {
                if ((*it)->rtti() == VyUICustomItem::Action || (*it)->rtti() == VyUICustomItem::CustomAction)
                    used.insert(asRow(*it)->accel());
            }
            for (const QKeySequence& s : used) {
                QString walked;
                for (Q3ListViewItemIterator it(view()); *it && walked.isEmpty() && !s.isEmpty(); ++it) {
                    const int rtti = (*it)->rtti();
                    if ((rtti == VyUICustomItem::Action || rtti == VyUICustomItem::CustomAction) && asRow(*it)->accel() == s)
                        walked = (*it)->parent()->text(0) + " > " + (*it)->text(0);
                }
                if (m_page->findShortcutOwner(s) != walked)
                    QFAIL(qPrintable(QString("%1: owner of %2: %3, walk: %4").arg(step, s.toString(),
                                                                                 m_page->findShortcutOwner(s), walked)));
            }
        };
        check("filled");
        const QList<Q3ListViewItem*> rows = hostRows();
        for (int i : {7, 2, 5})
            asRow(rows.at(i))->setAccel(f8);
        QCOMPARE(m_page->findShortcutOwner(f8), rows.at(2)->parent()->text(0) + " > " + rows.at(2)->text(0));
        check("three rows hold F8");
        whenModal<QMessageBox>(this, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(m_page->assignShortcut(rows.at(9), f8));   // takes it from the three
        for (int i : {7, 2, 5})
            QVERIFY(asRow(rows.at(i))->accel().isEmpty());
        check("assigned");

        Q3ListViewItem* custom = customRows().at(0);
        asRow(custom)->setAccel(f7);
        QCOMPARE(m_page->findShortcutOwner(f7), "Custom > " + custom->text(0));
        QVERIFY(QMetaObject::invokeMethod(m_page, "removeCustomItem", Q_ARG(Q3ListViewItem*, custom)));
        QCOMPARE(m_page->findShortcutOwner(f7), QString());
        check("custom row deleted");

        m_page->releaseShortcut(f8);
        QCOMPARE(m_page->findShortcutOwner(f8), QString());
        asRow(hostRows().at(4))->setAccel(f8);
        m_page->resetOptions();   // rows from the host again: nobody holds F8
        QCOMPARE(m_page->findShortcutOwner(f8), QString());
        check("refilled");
    }

    // The chosen file as the host finds it: relative under its images
    // folder, else absolute; the folder of the file is remembered; a
    // cancelled choice changes no row but counts as an edit.
    void changeIcon_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("chosen");     // relative to the data root
        QTest::addColumn<QString>("iconFile");   // "" for unchanged
        QTest::addColumn<QString>("folder");
        QTest::newRow("images folder") << true << "res/images/sub/a.png" << "sub/a.png" << "res/images/sub";
        // "@/" stands for the data root, whose path is not known in this table; changeIcon
        // replaces it, giving the root followed by "Icons/b.jpg".
        QTest::newRow("elsewhere") << true << "Icons/b.jpg" << "@/Icons/b.jpg" << "Icons";
        // Backslashes in the chosen path must not hide that it lies in the images folder: the
        // result is "c.png" and the remembered folder has forward slashes.
        QTest::newRow("backslashes") << true << "res\\images\\c.png" << "c.png" << "res/images";
        QTest::newRow("cancelled") << false << "" << "" << "";
    }
    void changeIcon()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, chosen);
        QFETCH(QString, iconFile);
        QFETCH(QString, folder);
        VyAppSettings settings(QStringLiteral("VyCustomActionDlg"));
        // A folder remembered from an earlier row would spoil two checks: that the dialog starts
        // in the images folder, and that a cancelled choice leaves the key empty.
        settings.removeKey(QStringLiteral("LastActionIconDirectory"));
        const QString root = m_data.path() + QLatin1Char('/');
        VyUIActionBaseItem* row = asRow(customRows().at(0));
        const QString before = row->iconFile();

        // Queued first, because the slot asks for the file and uses the answer within the one
        // call. The paths are just names; the test creates no such files.
        m_window->queueDialogAnswer(accepted, root + chosen);
        QVERIFY(QMetaObject::invokeMethod(m_page, "changeIcon", Q_ARG(Q3ListViewItem*, row)));

        const QList<VyDialogRequest> requests = m_window->dialogRequests();
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.at(0).open);
        QCOMPARE(requests.at(0).title, QStringLiteral("Select an Image for the Icon"));
        QCOMPARE(requests.at(0).startWith, imagesFolder());
        QCOMPARE(requests.at(0).filters, QStringList(QStringLiteral("Image Files (*.jpg *.png)")));
        iconFile.replace(QLatin1String("@/"), root);
        QCOMPARE(row->iconFile(), accepted ? iconFile : before);
        // Read through a new settings object, so the value must have left the page. For "images
        // folder" it is the root followed by "res/images/sub", without a slash at the end.
        QCOMPARE(VyAppSettings(QStringLiteral("VyCustomActionDlg")).getStringValue(QStringLiteral("LastActionIconDirectory")),
                 accepted ? root + folder : QString());
        QVERIFY(m_page->isModified());
    }

    // Accepted: the new custom action stays in the host and is the current
    // row. Cancelled: it is gone from the host and the list again. A custom
    // action of that name kept from before survives a cancelled creation.
    void createCustom_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("existing");
        QTest::newRow("accepted") << true << false;
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("cancelled, name kept from before") << false << true;
    }
    void createCustom()
    {
        QFETCH(bool, accept);
        QFETCH(bool, existing);
        const QString name = QStringLiteral("New Custom Action");
        if (existing) {
            // Called for its effect: asking for the name makes the custom action in the host. The
            // refill then gives it a row, so both counts below include it.
            mgr()->getCustomAction(name);
            m_page->resetOptions();
        }
        const int before = mgr()->getNumCustomActions();
        const int rowsBefore = customRows().size();
        whenModal<VyCustomActionDlg>(this, [accept](VyCustomActionDlg* dlg) {
            // Only the menu text is changed. The name stays "New Custom Action", which is why the
            // action is still found by name afterwards.
            if (accept)
                dlg->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgMenuTextLEdit"))->setText(QStringLiteral("Mine"));
            (accept ? dlg->acceptButton() : dlg->cancelButton())->click();
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "createCustom"));

        QVERIFY(m_page->isModified());
        if (accept) {
            QCOMPARE(mgr()->getNumCustomActions(), before + 1);
            const int index = mgr()->findCustomAction(name);
            QVERIFY(index >= 0);
            QCOMPARE(mgr()->getCustomActionText(index), QStringLiteral("Mine"));
            VyUICustomActionItem* current = static_cast<VyUICustomActionItem*>(view()->currentItem());
            // Checked before name() is read: the cast above proves nothing, and a mismatch returns
            // here.
            QCOMPARE(current->rtti(), int(VyUICustomItem::CustomAction));
            QCOMPARE(current->name(), name);
            QVERIFY(current->parent()->isOpen());
        } else {
            QCOMPARE(mgr()->getNumCustomActions(), before);
            // The count alone could hide a swap. In the third row the action kept from before must
            // still be there under its name, in the second there must be none.
            QCOMPARE(mgr()->findCustomAction(name) >= 0, existing);
            QCOMPARE(customRows().size(), rowsBefore);
        }
    }

    // Each creation gets a name of its own: neither a custom action of the
    // host, nor a row of the page, nor an entry of the dialog's menus uses it.
    // A custom action already named "New Custom Action" and its menu entry
    // keep theirs; the new ones stay apart when edited and deleted.
    void newCustomActionsGetTheirOwnNames_data()
    {
        QTest::addColumn<QStringList>("inHost");     // custom actions made before the page fills
        QTest::addColumn<QString>("rowOnly");        // a row whose host action went afterwards
        QTest::addColumn<QString>("entryOnly");      // a menu entry of the dialog, no host action
        QTest::addColumn<QStringList>("created");
        const QString first = QStringLiteral("New Custom Action");
        const QString second = QStringLiteral("New Custom Action 2");
        const QString third = QStringLiteral("New Custom Action 3");
        QTest::newRow("none in use") << QStringList() << QString() << QString() << QStringList{first, second};
        QTest::newRow("host holds the name") << QStringList{first} << QString() << QString()
                                             << QStringList{second, third};
        QTest::newRow("host holds a later one") << QStringList{second} << QString() << QString()
                                                << QStringList{first, third};
        QTest::newRow("row of a gone action") << QStringList() << first << QString() << QStringList{second, third};
        QTest::newRow("menu entry of a gone action") << QStringList() << QString() << first
                                                     << QStringList{second, third};
    }
    void newCustomActionsGetTheirOwnNames()
    {
        QFETCH(QStringList, inHost);
        QFETCH(QString, rowOnly);
        QFETCH(QString, entryOnly);
        QFETCH(QStringList, created);
        for (const QString& name : inHost)
            mgr()->setCustomActionText(mgr()->getCustomAction(name), QStringLiteral("Kept"));
        if (!rowOnly.isEmpty())
            mgr()->getCustomAction(rowOnly);
        m_page->resetOptions();
        if (!rowOnly.isEmpty())
            mgr()->removeCustomAction(mgr()->findCustomAction(rowOnly));
        auto* menus = new VyMenusUIView(m_dialog.data());
        auto* entry = entryOnly.isEmpty() ? nullptr : new VyUIMenuCustomActionItem(entryOnly, new VyUIMainMenuBarItem(menus));
        const int before = mgr()->getNumCustomActions();

        QList<VyUICustomActionItem*> rows;
        for (const QString text : {QStringLiteral("First"), QStringLiteral("Second")}) {
            whenModal<VyCustomActionDlg>(this, [text](VyCustomActionDlg* dlg) {
                dlg->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgMenuTextLEdit"))->setText(text);
                dlg->acceptButton()->click();
            });
            QVERIFY(QMetaObject::invokeMethod(m_page, "createCustom"));
            rows << static_cast<VyUICustomActionItem*>(view()->currentItem());
        }
        QCOMPARE(QStringList({rows.at(0)->name(), rows.at(1)->name()}), created);
        QCOMPARE(mgr()->getNumCustomActions(), before + 2);
        QCOMPARE(mgr()->getCustomActionText(mgr()->findCustomAction(created.at(0))), QStringLiteral("First"));
        QCOMPARE(mgr()->getCustomActionText(mgr()->findCustomAction(created.at(1))), QStringLiteral("Second"));
        for (const QString& name : inHost)
            QCOMPARE(mgr()->getCustomActionText(mgr()->findCustomAction(name)), QStringLiteral("Kept"));
        if (entry)
            QCOMPARE(entry->customActionName(), entryOnly);

        QVERIFY(QMetaObject::invokeMethod(m_page, "removeCustomItem", Q_ARG(Q3ListViewItem*, rows.at(0))));
        QCOMPARE(mgr()->findCustomAction(created.at(0)), -1);
        QCOMPARE(mgr()->getCustomActionText(mgr()->findCustomAction(created.at(1))), QStringLiteral("Second"));
        QCOMPARE(mgr()->getNumCustomActions(), before + 1);
    }

    void editCustom_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void editCustom()
    {
        QFETCH(bool, accept);
        auto* row = static_cast<VyUICustomActionItem*>(customRows().at(1));
        // The index stays good after the edit, since editing neither adds nor removes custom
        // actions.
        const int index = mgr()->findCustomAction(row->name());
        const QString before = mgr()->getCustomActionText(index);
        whenModal<VyCustomActionDlg>(this, [accept](VyCustomActionDlg* dlg) {
            // The text is typed in both cases, so cancelling has something to throw away.
            dlg->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgMenuTextLEdit"))->setText(QStringLiteral("Edited"));
            (accept ? dlg->acceptButton() : dlg->cancelButton())->click();
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "edit", Q_ARG(Q3ListViewItem*, row)));
        QCOMPARE(mgr()->getCustomActionText(index), accept ? QStringLiteral("Edited") : before);
        // Unlike a cancelled creation, a cancelled edit leaves the page unmodified.
        QCOMPARE(m_page->isModified(), accept);
    }

    // Deleting removes the host's custom action at once, and its entries in
    // the menus and toolbars lists of the same window at every depth.
    void deleteCustom()
    {
        auto* row = static_cast<VyUICustomActionItem*>(customRows().at(0));
        // Copied now, because the row must not be read once the removal has run.
        const QString name = row->name();
        // Nothing ties these two lists to the page except the dialog they share, so the page has
        // to find them through it.
        auto* menus = new VyMenusUIView(m_dialog.data());
        auto* toolbars = new VyToolbarsUIView(m_dialog.data());
        auto* top = new VyUIMainMenuBarItem(menus);
        auto* sub = new VyUIMenuSubmenuItem(QStringLiteral("Sub"), top, false);
        // One entry sits a level deeper than the next, so a removal that looked just at direct
        // children of the menu bar would leave this one behind.
        new VyUIMenuCustomActionItem(name, sub);
        new VyUIMenuCustomActionItem(name, top);
        // Carries the name of another custom action and must survive, which shows that entries are
        // matched by name.
        auto* keep = new VyUIMenuCustomActionItem(static_cast<VyUICustomActionItem*>(customRows().at(1))->name(), top);
        auto* bar = new VyUIToolbarItem(toolbars, QStringLiteral("Bar"));
        new VyUIToolbarCustomActionItem(name, bar);
        const int before = mgr()->getNumCustomActions();

        QVERIFY(QMetaObject::invokeMethod(m_page, "removeCustomItem", Q_ARG(Q3ListViewItem*, row)));

        QCOMPARE(mgr()->getNumCustomActions(), before - 1);
        QCOMPARE(mgr()->findCustomAction(name), -1);
        // Of the three menu entries made above, one is left, and it is the very same item.
        QCOMPARE(rowsOf(menus, VyUICustomItem::MenuCustomAction), QList<Q3ListViewItem*>() << keep);
        QCOMPARE(bar->childCount(), 0);
        QCOMPARE(sub->childCount(), 0);
        QCOMPARE(customRows().size(), before - 1);
        QVERIFY(m_page->isModified());
    }

    // The entries of the context menu by row; no menu on empty space and on
    // groups other than "Custom". The menu is read, then closed.
    void contextMenuEntries_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty space") << "none" << QStringList();
        QTest::newRow("host group") << "group" << QStringList();
        QTest::newRow("custom group") << "custom group" << QStringList{"Create New Custom Action..."};
        // The empty strings are separators, which have no text. The Clear entries are expected
        // here because the test gives this row a shortcut and an icon.
        QTest::newRow("host action")
            << "host" << QStringList{"Change Keyboard Shortcut", "Clear Keyboard Shortcut", "Default Keyboard Shortcut", "",
                                     "Change Icon...", "Clear Icon", "Default Icon", "", "Show Text and Icon"};
        QTest::newRow("custom action, no shortcut or icon")
            << "custom" << QStringList{"Edit Custom Action...", "", "Delete Custom Action", "", "Change Keyboard Shortcut",
                                       "", "Change Icon...", "", "Show Text and Icon"};
    }
    void contextMenuEntries()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, entries);
        // Stays null for "none", which is how a click on empty space reaches the page.
        Q3ListViewItem* item = nullptr;
        if (row == "group")
            item = hostRows().at(0)->parent();
        else if (row == "custom group")
            item = m_page->getGroup(QStringLiteral("Custom"));
        else if (row == "host") {
            item = hostRows().at(0);
            asRow(item)->setAccel(QKeySequence(Qt::Key_F8));
            asRow(item)->setIconFile(QStringLiteral("x.png"));
        } else if (row == "custom") {
            item = customRows().at(0);
            asRow(item)->setAccel(QKeySequence());
            asRow(item)->setIconFile(QString());
        }

        QStringList shown;
        bool menuShown = false;
        // The menu blocks the contextMenu call, so it is read from a timer that fires while it is
        // open. Closing it lets the call return.
        QTimer::singleShot(50, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuShown = true;
                for (QAction* a : menu->actions())
                    shown << a->text();
                menu->close();
            }
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "contextMenu", Q_ARG(Q3ListViewItem*, item),
                                          Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(int, 0)));
        // Without a menu the call returns before the 50 ms are over. Waiting 100 ms lets the timer
        // look for a popup, and lets it fire while the locals it refers to still exist.
        if (entries.isEmpty())
            QTest::qWait(100);
        QCOMPARE(menuShown, !entries.isEmpty());
        QCOMPARE(shown, entries);
        QVERIFY(!m_page->isModified());
    }

    // The entries that edit a row at once, and set the modified flag.
    void contextMenuEdits_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("clear shortcut") << "Clear Keyboard Shortcut";
        QTest::newRow("clear icon") << "Clear Icon";
        QTest::newRow("default icon") << "Default Icon";
        QTest::newRow("show text and icon") << "Show Text and Icon";
    }
    void contextMenuEdits()
    {
        QFETCH(QString, entry);
        VyUIActionBaseItem* row = asRow(hostRows().at(0));
        // Shortcut and icon are set beforehand so that the Clear entries have something to clear.
        // Neither call marks the page as modified, so the flag checked later comes from the menu.
        row->setAccel(QKeySequence(Qt::Key_F8));
        row->setIconFile(QStringLiteral("x.png"));
        const bool showText = row->showTextWithIcon();
        QTimer::singleShot(50, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) {
                    if (a->text() == entry) {
                        // Return triggers the active entry and closes the menu, as a user's key
                        // press would.
                        menu->setActiveAction(a);
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                }
                // Reached when the entry is not offered: the menu must still close, or the call
                // below would not return.
                menu->close();
            }
        });
        QVERIFY(QMetaObject::invokeMethod(m_page, "contextMenu", Q_ARG(Q3ListViewItem*, row),
                                          Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(int, 0)));
        QVERIFY(m_page->isModified());
        // Every data row checks all three properties, so an entry that changes the wrong one
        // fails. "Clear Keyboard Shortcut", for example, must leave the icon file and the text
        // setting alone.
        QCOMPARE(row->accel().isEmpty(), entry == "Clear Keyboard Shortcut");
        QCOMPARE(row->iconFile().isEmpty(), entry == "Clear Icon" || entry == "Default Icon");
        QCOMPARE(row->showTextWithIcon(), entry == "Show Text and Icon" ? !showText : showText);
    }

    // The list refilled while a nested loop runs (the context menu, the key
    // grab, the conflict question): the rows are new, so the choice made in
    // the loop reaches no row and counts as no edit.
    void refilledDuringLoop_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::newRow("context menu") << "contextMenu";
        QTest::newRow("key grab") << "changeShortcut";
        QTest::newRow("conflict question") << "assignShortcut";
    }
    void refilledDuringLoop()
    {
        QFETCH(QString, loop);
        const QKeySequence f9(Qt::Key_F9);
        VyUIActionBaseItem* row = asRow(hostRows().at(0));
        row->setAccel(QKeySequence(Qt::Key_F8));   // so the menu offers to clear it
        asRow(hostRows().at(3))->setAccel(f9);     // the conflict for the question
        const QString hostBefore = VyInterfaceFixture::dump(m_managers);
        bool refilled = false;
        auto refill = [this, &refilled] {
            m_page->resetOptions();
            refilled = true;
        };
        if (loop == QLatin1String("contextMenu")) {
            QTimer::singleShot(50, this, [this, refill] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                refill();
                for (QAction* a : menu->actions()) {
                    if (a->text() == QLatin1String("Clear Keyboard Shortcut")) {
                        menu->setActiveAction(a);
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                }
                menu->close();   // a failing case ends rather than waits
            });
            QVERIFY(QMetaObject::invokeMethod(m_page, "contextMenu", Q_ARG(Q3ListViewItem*, row),
                                              Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(int, 0)));
        } else if (loop == QLatin1String("changeShortcut")) {
            QTimer::singleShot(0, m_page, [this, refill] {
                refill();
                if (VyKeyGrabber* grabber = m_page->findChild<VyKeyGrabber*>())
                    QTest::keyClick(grabber, Qt::Key_F10);
            });
            QVERIFY(QMetaObject::invokeMethod(m_page, "changeShortcut", Q_ARG(Q3ListViewItem*, row)));
        } else {
            row->setAccel(QKeySequence());
            whenModal<QMessageBox>(this, [refill](QMessageBox* box) {
                refill();
                box->button(QMessageBox::Yes)->click();
            });
            QVERIFY(!m_page->assignShortcut(row, f9));
        }
        QVERIFY(refilled);
        QVERIFY(!m_page->isModified());
        QVERIFY(!m_page->findChild<VyKeyGrabber*>());
        // The new rows show the host as it is; Apply writes nothing new.
        QCOMPARE(m_page->findShortcutOwner(QKeySequence(Qt::Key_F10)), QString());
        m_page->applyChanges();
        QCOMPARE(VyInterfaceFixture::dump(m_managers), hostBefore);
    }

    // Apply without edits writes back what the host had.
    void applyWithoutEdits()
    {
        // The dump turns the whole interface into text, so a change to any part it lists shows up,
        // not just one to the actions.
        const QString before = VyInterfaceFixture::dump(m_managers);
        m_page->applyChanges();
        QCOMPARE(VyInterfaceFixture::dump(m_managers), before);
        QVERIFY(!m_page->isModified());
    }

    // Apply writes the kept edits.
    void applyWritesEdits()
    {
        auto* row = static_cast<VyUIActionItem*>(hostRows().at(2));
        // Freed first, so that the assignment finds no owner and asks nothing.
        m_page->releaseShortcut(QKeySequence(Qt::Key_F12));
        QVERIFY(m_page->assignShortcut(row, QKeySequence(Qt::Key_F12)));
        // The assignment has changed the row and not yet the host's action, so the equal check
        // after applyChanges() can only come from Apply.
        QVERIFY(row->action()->shortcut() != QKeySequence(Qt::Key_F12));
        m_page->applyChanges();
        QCOMPARE(row->action()->shortcut(), QKeySequence(Qt::Key_F12));
    }
};

// Creates the QApplication that widgets and timers need, then runs the private slots as tests.
QTEST_MAIN(tst_ActionsPage)
#include "tst_actionspage.moc"
