// The custom action editor on a custom action row bound to a host action
// manager: what it shows, what Accept writes to the row and the host, that
// Cancel writes nothing, the two script boxes, and the script file chooser
// with its remembered folder (answered through the main window's queue).

#include "q3listview.h"
#include "vycustomactiondlg.h"
#include "vycustomactionitem.h"

#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vydefaultinterface.h"
#include "vymainwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

// Opens the custom action editor on one row and compares the widgets, the row and the host before
// and after it closes. The application, window and managers are built once, while init() gives
// each test a newly filled host action, a new row and no remembered folder. The tests reach the
// widgets by object name through child(). The file chooser is answered from the main window's
// queue, so an answer has to be queued before browsing starts.
class tst_CustomActionDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    // Owns the row tree. init() replaces it for each test, and cleanupTestCase() empties it while
    // the window still exists.
    QScopedPointer<Q3ListView> m_view;
    // Belongs to m_view through its group row, so it is valid until the next init() replaces the
    // view.
    VyUICustomActionItem* m_item = nullptr;

    VyActionMgr* mgr() const { return m_window->getActionMgr(); }
    // Looks the index up by name at each call, because init() removes and recreates the custom
    // actions and a stored index could go stale.
    int hostIndex() const { return mgr()->findCustomAction(m_item->name()); }
    // Reads the script as the host holds it, to tell a value written to the row from one already
    // applied. The file flag is fetched because the call needs it, and then dropped.
    QString hostScript() const
    {
        QString script;
        bool isFile = false;
        mgr()->getCustomActionScript(hostIndex(), script, isFile);
        return script;
    }

    template <class W>
    static W* child(const QDialog& dlg, const char* suffix)
    {
        // The dialog's widgets are named "CustomActionDlg" plus a suffix, such as
        // "CustomActionDlgFileGB". A wrong suffix or widget class gives null, which most callers
        // dereference directly.
        return dlg.findChild<W*>(QLatin1String("CustomActionDlg") + QLatin1String(suffix));
    }
    static QGroupBox* fileBox(const QDialog& dlg) { return child<QGroupBox>(dlg, "FileGB"); }
    static QGroupBox* scriptBox(const QDialog& dlg) { return child<QGroupBox>(dlg, "ScriptGB"); }
    static QPushButton* browseButton(const QDialog& dlg) { return child<QPushButton>(dlg, "FileBrowseBtn"); }

    QString lastDirectory() const
    {
        // Reads through a new settings object, so the value comes from what the dialog stored and
        // not from one of its members.
        return VyAppSettings(QStringLiteral("VyCustomActionDlg")).getStringValue(QStringLiteral("LastScriptDirectory"));
    }

private slots:
    void initTestCase()
    {
        // The application gets the test object as parent, so cleanupTestCase() does not delete it.
        // Its data root is set to the temporary directory before the window and the managers are
        // made.
        m_app = new VyApp(this);
        m_app->setDataRoot(m_data.path());
        m_window = new VyMainWindow;
        const VyInterfaceManagers managers = vyCreateInterfaceManagers(m_window);
        m_window->setActionMgr(managers.actionMgr);
        m_window->setPaneMgr(managers.paneMgr);
        m_window->setViewportMgr(managers.viewportMgr);
        m_app->setInterface(m_window);
        // With dialogs switched off, a file choice takes its answer from queueDialogAnswer() and
        // no chooser waits for a user.
        m_window->setShowDialogs(false);
    }
    void cleanupTestCase()
    {
        m_view.reset();
        delete m_window;
    }

    // A fresh custom action "Run Tool" with a text script, known to the host.
    void init()
    {
        mgr()->removeAllCustomActions();
        // The list was just emptied, so asking for this name creates the action and returns its
        // index for the setters below.
        const int index = mgr()->getCustomAction(QStringLiteral("Run Tool"));
        mgr()->setCustomActionText(index, QStringLiteral("Run the tool"));
        mgr()->setCustomActionDescription(index, QStringLiteral("Runs it"));
        mgr()->setCustomActionScript(index, QStringLiteral("print(1)"), false);
        m_view.reset(new Q3ListView);
        // The row reads text, description and script from the host by name, so it has to be made
        // after the host action is filled.
        m_item = new VyUICustomActionItem(QStringLiteral("Run Tool"), new VyUIActionGroupItem(m_view.data(), "Custom"));
        m_window->clearDialogRequests();
        // Without this, a folder remembered by an earlier test would be the start folder of the
        // first browse.
        VyAppSettings(QStringLiteral("VyCustomActionDlg")).removeKey(QStringLiteral("LastScriptDirectory"));
    }

    void showsTheRow_data()
    {
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<QString>("script");
        // Tags, a line break and a tab must all come back unchanged, which fails if the text box
        // takes the script as rich text.
        QTest::newRow("script text with markup") << false << "<b>not rich</b>\n\tprint(1)";
        QTest::newRow("script file") << true << "/scripts/tool.vja";
    }
    void showsTheRow()
    {
        QFETCH(bool, isFile);
        QFETCH(QString, script);
        m_item->setScriptFile(isFile);
        m_item->setScript(script);
        m_item->setShowTextWithIcon(true);
        // The row is filled before this line because the dialog is expected to show the row's
        // values as soon as it is built.
        VyCustomActionDlg dlg(nullptr, m_item);

        QCOMPARE(dlg.objectName(), QStringLiteral("CustomActionDlg"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Edit Custom Action"));
        QLineEdit* name = child<QLineEdit>(dlg, "CustomActionNameLEdit");
        QCOMPARE(name->text(), QStringLiteral("Run Tool"));
        QVERIFY(name->isReadOnly());
        QCOMPARE(child<QLineEdit>(dlg, "MenuTextLEdit")->text(), QStringLiteral("Run the tool"));
        QCOMPARE(child<QLineEdit>(dlg, "DescriptionLEdit")->text(), QStringLiteral("Runs it"));
        QVERIFY(child<QCheckBox>(dlg, "ShowWithIconCbx")->isChecked());
        QCOMPARE(fileBox(dlg)->isChecked(), isFile);
        QCOMPARE(scriptBox(dlg)->isChecked(), !isFile);
        // One script value feeds two fields. With isFile true the path goes to the file field and
        // the text box stays empty; with false it is the other way round.
        QCOMPARE(child<QLineEdit>(dlg, "FileLEdit")->text(), isFile ? script : QString());
        QCOMPARE(child<QTextEdit>(dlg, "ScriptTEdit")->toPlainText(), isFile ? QString() : script);
        QVERIFY(dlg.width() >= 450);
    }

    // Every label, box title and button of the dialog, by name.
    void texts_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::newRow("identifier") << "IdentifierLbl" << "Identifier :";
        QTest::newRow("menu text") << "MenuTextLbl" << "Menu Text :";
        QTest::newRow("description") << "DescriptionLbl" << "Description :";
        QTest::newRow("file") << "FileLbl" << "File :";
        QTest::newRow("script") << "ScriptLbl" << "Script :";
        QTest::newRow("icon check box") << "ShowWithIconCbx" << "Show With Icon";
        QTest::newRow("browse") << "FileBrowseBtn" << "...";
        QTest::newRow("file box") << "FileGB" << "Korvel Script File :";
        QTest::newRow("script box") << "ScriptGB" << "Korvel Script :";
    }
    void texts()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        VyCustomActionDlg dlg(nullptr, m_item);
        QWidget* w = dlg.findChild<QWidget*>(QStringLiteral("CustomActionDlg") + suffix);
        // Stops here on a wrong name, since the casts below would otherwise leave an empty text
        // and a less clear failure.
        QVERIFY(w);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        QCOMPARE(shown, text);
    }

    // Accept writes the row; text and description reach the host at once,
    // the script only at the page's Apply. chooseFile: "..." answered with
    // a file; checkFile: the file box is checked before Accept.
    void acceptWrites_data()
    {
        QTest::addColumn<QString>("chooseFile");
        QTest::addColumn<bool>("checkFile");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedScript");
        QTest::addColumn<bool>("expectedIsFile");
        QTest::newRow("script text") << "" << false << "<i>x</i>;" << "<i>x</i>;" << false;
        QTest::newRow("file chosen and checked") << "/s/a.vja" << true << "ignored" << "/s/a.vja" << true;
        // Choosing a file fills only the path field. The script box is still the checked one, so
        // Accept takes "kept();" and leaves "/s/a.vja" out.
        QTest::newRow("file chosen, script box kept") << "/s/a.vja" << false << "kept();" << "kept();" << false;
        QTest::newRow("empty text written") << "" << false << "" << "" << false;
    }
    void acceptWrites()
    {
        QFETCH(QString, chooseFile);
        QFETCH(bool, checkFile);
        QFETCH(QString, text);
        QFETCH(QString, expectedScript);
        QFETCH(bool, expectedIsFile);
        VyCustomActionDlg dlg(nullptr, m_item);
        child<QLineEdit>(dlg, "MenuTextLEdit")->setText(QStringLiteral("New text"));
        child<QLineEdit>(dlg, "DescriptionLEdit")->setText(QString());
        child<QCheckBox>(dlg, "ShowWithIconCbx")->setChecked(true);
        child<QTextEdit>(dlg, "ScriptTEdit")->setPlainText(text);
        // The unchecked file box disables its button: the choice while the
        // script box is checked is made through the slot itself.
        if (!chooseFile.isEmpty()) {
            // The answer has to be waiting before browse() runs, because the slot asks for the
            // file straight away.
            m_window->queueDialogAnswer(true, chooseFile);
            QVERIFY(QMetaObject::invokeMethod(&dlg, "browse"));
        }
        if (checkFile)
            fileBox(dlg)->setChecked(true);
        // The dialog was never opened with exec(), so the click itself has to set the result and
        // write the row before it returns.
        dlg.acceptButton()->click();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(m_item->actionText(), QStringLiteral("New text"));
        QCOMPARE(m_item->text(0), QStringLiteral("New text"));
        QCOMPARE(m_item->description(), QString());
        QCOMPARE(m_item->script(), expectedScript);
        QCOMPARE(m_item->isScriptFile(), expectedIsFile);
        QVERIFY(m_item->showTextWithIcon());
        QCOMPARE(mgr()->getCustomActionText(hostIndex()), QStringLiteral("New text"));
        // An emptied description must reach the host as empty and must not be taken for "no
        // change".
        QCOMPARE(mgr()->getCustomActionDescription(hostIndex()), QString());
        // The host still has the script from init(), although the row already holds the new one.
        QCOMPARE(hostScript(), QStringLiteral("print(1)"));
    }

    void cancelWritesNothing()
    {
        VyCustomActionDlg dlg(nullptr, m_item);
        child<QLineEdit>(dlg, "MenuTextLEdit")->setText(QStringLiteral("Other"));
        child<QLineEdit>(dlg, "DescriptionLEdit")->setText(QStringLiteral("Other"));
        child<QTextEdit>(dlg, "ScriptTEdit")->setPlainText(QStringLiteral("other()"));
        child<QCheckBox>(dlg, "ShowWithIconCbx")->setChecked(true);
        // A zero timer fires once exec() runs its event loop. Clicking before exec() would close
        // nothing, and exec() would then wait forever.
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.cancelButton()->click(); });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(m_item->actionText(), QStringLiteral("Run the tool"));
        QCOMPARE(m_item->description(), QStringLiteral("Runs it"));
        QCOMPARE(m_item->script(), QStringLiteral("print(1)"));
        QVERIFY(!m_item->showTextWithIcon());
        QCOMPARE(mgr()->getCustomActionText(hostIndex()), QStringLiteral("Run the tool"));
        QCOMPARE(mgr()->getCustomActionDescription(hostIndex()), QStringLiteral("Runs it"));
    }

    // Exactly one script box is checked: unchecking the checked one is
    // undone, checking the other unchecks it.
    void oneBoxChecked_data()
    {
        QTest::addColumn<bool>("onFileBox");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("fileChecked");
        QTest::newRow("uncheck script box") << false << false << false;
        QTest::newRow("check file box") << true << true << true;
        QTest::newRow("uncheck file box after") << true << false << true;
        QTest::newRow("check script box after") << false << true << false;
    }
    void oneBoxChecked()
    {
        QFETCH(bool, onFileBox);
        QFETCH(bool, checked);
        QFETCH(bool, fileChecked);
        // The row from init() holds script text, so a new dialog starts with the script box
        // checked.
        VyCustomActionDlg dlg(nullptr, m_item);
        // The rows after the first two start from the file box checked.
        if (QByteArray(QTest::currentDataTag()).endsWith("after"))
            fileBox(dlg)->setChecked(true);
        (onFileBox ? fileBox(dlg) : scriptBox(dlg))->setChecked(checked);
        QCOMPARE(fileBox(dlg)->isChecked(), fileChecked);
        QCOMPARE(scriptBox(dlg)->isChecked(), !fileChecked);
    }

    // "..." starts in the scripts folder until a file was chosen, then in
    // that file's folder; a cancelled choice changes nothing. The choice
    // itself does not check a box.
    void browseRemembersFolder()
    {
        VyCustomActionDlg dlg(nullptr, m_item);
        QLineEdit* file = child<QLineEdit>(dlg, "FileLEdit");
        // The browse button is disabled while the file box is unchecked, and click() on a disabled
        // button does nothing.
        fileBox(dlg)->setChecked(true);
        m_window->queueDialogAnswer(true, QStringLiteral("/work/tools/run.vja"));
        browseButton(dlg)->click();
        // The second choice is cancelled. Its request is still recorded, which shows the start
        // folder taken from the first choice.
        m_window->queueDialogAnswer(false);
        browseButton(dlg)->click();

        const QList<VyDialogRequest> requests = m_window->dialogRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].startWith, m_app->getScriptsPath());
        QCOMPARE(requests[1].startWith, QStringLiteral("/work/tools"));
        QVERIFY(requests[0].open);
        QCOMPARE(requests[0].title, QStringLiteral("Select a Korvel Script file"));
        QCOMPARE(requests[0].filters.size(), 1);
        // Compares only the beginning of the filter, so further patterns may follow "*.vja".
        QVERIFY2(requests[0].filters[0].startsWith(QLatin1String("Korvel Script Files (*.vja")),
                 qPrintable(requests[0].filters[0]));
        QCOMPARE(file->text(), QStringLiteral("/work/tools/run.vja"));
        // The folder part of "/work/tools/run.vja" is stored, and the cancelled second choice has
        // not replaced it.
        QCOMPARE(lastDirectory(), QStringLiteral("/work/tools"));
    }

    // Without a row the dialog still opens, shows nothing and writes nothing.
    void withoutRow()
    {
        VyCustomActionDlg dlg(nullptr, nullptr);
        QVERIFY(child<QLineEdit>(dlg, "CustomActionNameLEdit")->text().isEmpty());
        // With no row to read from, the dialog falls back to the script box, so exactly one box is
        // checked here too.
        QVERIFY(scriptBox(dlg)->isChecked());
        dlg.acceptButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_CustomActionDlg)
#include "tst_customactiondlg.moc"
