// The message-box, file-dialog and color-dialog services as scripts see
// them: made by their factories (scripts cannot construct them), handed to
// the engine through their converters, their dialogs answered by the test.

#include "vyscripttest.h"
#include "modaldriver.h"

#include "vyapp.h"
#include "vyclassfactory.h"
#include "vymainwindow.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

// Lets the enum be a column type in hostDialogs_data() and be fetched back from it.
Q_DECLARE_METATYPE(VyDialogRequest::Kind)

namespace {

// Looks a factory up by the exact class name among those the plugin lists, and returns null when
// there is none.
VyClassFactory* factoryOf(const char* className)
{
    for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
        if (qstrcmp(factory->className(), className) == 0)
            return factory;
    return nullptr;
}

// Makes a service the way the host does and gives it to the script as
// `name`, converted as a "Class*" value.
QObject* giveService(VyScriptFixture& f, const char* className, const char* name)
{
    VyClassFactory* factory = factoryOf(className);
    if (!factory)
        return nullptr;
    // The caller owns the result: Fixture keeps it in a QScopedPointer, and the converter test
    // deletes it by hand.
    QObject* service = factory->createDefaultInstance();
    // The variant is built from the address of the pointer, because its content is the pointer
    // itself. For VJMessageBox the type looked up is VJMessageBox*, which must be registered by
    // then, and that type decides which converter toScriptValue() uses.
    const QVariant pointer(QMetaType::type(QByteArray(className) + '*'), &service);
    f.engine->globalObject().setProperty(QString::fromLatin1(name), f.engine->toScriptValue(pointer));
    return service;
}

// The text must match exactly. Null tells the caller that the dialog has no such button.
QAbstractButton* buttonWithText(QDialog* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestServices : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;
    // Not a child of the test object, since a widget can only have a widget as parent;
    // cleanupTestCase() deletes it.
    VyMainWindow* m_window = nullptr;
    QTemporaryDir m_data;

    // A fresh engine for each test row, with the three services as mb, fd and cd and a plain
    // widget as q. The application and the main window are shared by all rows.
    struct Fixture : VyScriptFixture
    {
        // Members of a derived struct are destroyed before its base, so the services go while the
        // VyScriptFixture part still exists.
        QScopedPointer<QObject> mb, fd, cd;
        Fixture()
        {
            mb.reset(giveService(*this, "VJMessageBox", "mb"));
            fd.reset(giveService(*this, "VJFileDialog", "fd"));
            cd.reset(giveService(*this, "VJColorDialog", "cd"));
            // newQObject() leaves ownership with Qt by default. That matters here, as the widget
            // is a member and must not be deleted by the script's garbage collector.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&parent));
        }
        QWidget parent;
    };

private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setDataRoot(m_data.path());
        m_window = new VyMainWindow;
        // The window has to be registered before a script opens a dialog: the tests expect it to
        // receive the dialog requests and to be the parent of the message boxes.
        m_app->setInterface(m_window);
        // The host dialogs then do not open; the window records each request and returns the
        // answer a test has queued.
        m_window->setShowDialogs(false);
    }

    void cleanupTestCase() { delete m_window; }

    // A converted service keeps Qt ownership: collecting its script value
    // leaves it alive, and the script can use it.
    void converterGivesUsableQtOwnedObjects_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("member");
        QTest::newRow("message box") << QByteArray("VJMessageBox") << "MessageBox" << "information";
        QTest::newRow("file dialog") << QByteArray("VJFileDialog") << "FileDialog" << "doFileDialog";
        QTest::newRow("color dialog") << QByteArray("VJColorDialog") << "ColorDialog" << "getColor";
    }
    void converterGivesUsableQtOwnedObjects()
    {
        QFETCH(QByteArray, className);
        QFETCH(QString, objectName);
        QFETCH(QString, member);
        VyScriptFixture f;
        // The guarded pointer turns null if collecting the script value deletes the service, which
        // is what the check after collect() looks for.
        QPointer<QObject> service = giveService(f, className.constData(), "s");
        QVERIFY(service);
        QCOMPARE(f.eval(QStringLiteral("typeof s.") + member).toString(), QStringLiteral("function"));
        // The script value has to lead back to the very object that was handed in, not to a copy
        // or another wrapper's target.
        QCOMPARE(f.engine->globalObject().property(QStringLiteral("s")).toQObject(), service.data());
        // Drops the script's only reference, so that the collection that follows can really remove
        // the wrapper.
        f.eval(QStringLiteral("s = null"));
        f.collect();
        QVERIFY(service);
        QCOMPARE(service->objectName(), objectName);
        // The class name is no global property of the engine, so a script has nothing to call with
        // new.
        QVERIFY(!f.engine->globalObject().property(QString::fromLatin1(className)).isValid());
        delete service;
    }

    void messageBoxes_data()
    {
        QTest::addColumn<bool>("prompts");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("logKind");       // empty: nothing logged
        QTest::addColumn<QStringList>("logButtons");
        QTest::addColumn<QString>("click");         // empty: no box may show
        QTest::addColumn<int>("expected");
        // With prompts off a box is logged, its labels filled up to three with empty strings. One
        // button leaves nothing to choose, so no box opens and the answer is 0.
        QTest::newRow("off, information, one button")
            << false << "mb.information('Saved', 'Export', 'OK')" << "MessageBox::Information"
            << QStringList{"OK", "", ""} << "" << 0;
        // An empty label does not count as a second choice, so this behaves like the call with one
        // button.
        QTest::newRow("off, critical, empty second button")
            << false << "mb.critical('Failed', 'Export', 'OK', '')" << "MessageBox::Critical"
            << QStringList{"OK", "", ""} << "" << 0;
        // Two real buttons need an answer, so even with prompts off the box opens, and it is
        // logged as well.
        QTest::newRow("off, question, a real choice is shown")
            << false << "mb.question('Replace?', 'Export', 'Yes', 'No')" << "MessageBox::Question"
            << QStringList{"Yes", "No", ""} << "No" << 1;
        QTest::newRow("off, warning, three buttons")
            << false << "mb.warning('Disk', 'Export', 'A', 'B', 'C')" << "MessageBox::Warning"
            << QStringList{"A", "B", "C"} << "C" << 2;
        // With prompts on the box opens even for a single button, and nothing goes into the log.
        QTest::newRow("on, information") << true << "mb.information('Saved', 'Export', 'OK')" << ""
                                         << QStringList() << "OK" << 0;
        QTest::newRow("on, question") << true << "mb.question('Replace?', 'Export', 'Yes', 'No', 'Later')" << ""
                                      << QStringList() << "Later" << 2;
    }
    void messageBoxes()
    {
        QFETCH(bool, prompts);
        QFETCH(QString, script);
        QFETCH(QString, logKind);
        QFETCH(QStringList, logButtons);
        QFETCH(QString, click);
        QFETCH(int, expected);
        Fixture f;
        // The setting lives in the shared application, so each row sets it anew instead of relying
        // on the row before.
        m_app->setShowPrompts(prompts);
        m_app->clearLoggedMessageBoxes();
        QString title, text;
        QWidget* parent = nullptr;
        // Must exist before the script runs: a modal box blocks eval() in its own event loop, and
        // the driver's timer presses the button from inside that loop.
        ModalDriver driver([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            parent = box->parentWidget();
            // A label that is not found leaves the box open; the driver then rejects it after its
            // time limit and the result check fails.
            if (QAbstractButton* b = buttonWithText(box, click))
                b->click();
        });
        const QScriptValue result = f.eval(script);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // The result is the position of the pressed button: No in Yes, No gives 1, and C in A, B,
        // C gives 2.
        QCOMPARE(result.toInt32(), expected);
        // Also proves the negative: rows without a button to click must not have opened any
        // dialog.
        QCOMPARE(driver.shown, click.isEmpty() ? 0 : 1);
        if (!click.isEmpty()) {
            QCOMPARE(title, QStringLiteral("Export"));
            QVERIFY(!text.isEmpty());
            QCOMPARE(parent, static_cast<QWidget*>(m_window));
        }
        const QList<VyMessageBoxLogEntry> log = m_app->loggedMessageBoxes();
        QCOMPARE(log.size(), logKind.isEmpty() ? 0 : 1);
        if (!logKind.isEmpty()) {
            QCOMPARE(log.at(0).kind, logKind);
            QCOMPARE(log.at(0).title, QStringLiteral("Export"));
            QCOMPARE(log.at(0).buttons, logButtons);
            QVERIFY(log.at(0).flag);
        }
    }

    // The Qt-style filter text becomes the host's filter list.
    void fileDialogFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("hostFilters");
        QTest::addColumn<int>("defaultFilter");
        const QStringList two{"Images (*.png *.jpg)", "Text (*.txt)"};
        // Opening adds an entry for all files at the end of the list, while saving leaves the list
        // as given.
        const QStringList three = two + QStringList{"All Files (*)"};
        QTest::newRow("two parts, open") << "Images (*.png *.jpg);;Text (*.txt)" << true << 0 << three << 0;
        QTest::newRow("two parts, save") << "Images (*.png *.jpg);;Text (*.txt)" << false << 0 << two << 0;
        // One semicolon separates filters just as two do. The chosen index 1 is kept, as it lies
        // within the list.
        QTest::newRow("single semicolon, second chosen") << "Images (*.png *.jpg);Text (*.txt)" << true << 1 << three << 1;
        // Three filters allow the indexes 0 to 2, so 5 falls back to the first one.
        QTest::newRow("choice out of range") << "Images (*.png *.jpg);;Text (*.txt)" << true << 5 << three << 0;
        QTest::newRow("name with blanks") << "My Images (*.png)" << false << 0 << QStringList{"My Images (*.png)"} << 0;
        // Text without a pattern in brackets becomes a name that matches everything.
        QTest::newRow("no pattern list") << "Plain" << false << 0 << QStringList{"Plain (*)"} << 0;
        QTest::newRow("lone star kept, *.* becomes star") << "Any (* *.*)" << false << 0 << QStringList{"Any (* *)"} << 0;
        QTest::newRow("no filter, open") << "" << true << 0 << QStringList{"All Files (*)"} << 0;
    }
    void fileDialogFilter()
    {
        QFETCH(QString, filter);
        QFETCH(bool, open);
        QFETCH(int, selected);
        QFETCH(QStringList, hostFilters);
        QFETCH(int, defaultFilter);
        Fixture f;
        m_window->clearDialogRequests();
        // The answer has to be queued before the script asks, because the window replies at once
        // instead of opening a dialog.
        m_window->queueDialogAnswer(true, QStringLiteral("/data/picked.png"));
        // Passed as a variable and not pasted into the script text, so the filter needs no
        // quoting.
        f.engine->globalObject().setProperty(QStringLiteral("filter"), filter);
        const QString script = QStringLiteral("fd.doFileDialog(%1, 'Choose', '/data', filter, %2)")
                                   .arg(open ? "true" : "false").arg(selected);
        QCOMPARE(f.eval(script).toString(), QStringLiteral("/data/picked.png"));
        QCOMPARE(m_window->dialogRequests().size(), 1);
        const VyDialogRequest r = m_window->dialogRequests().at(0);
        QCOMPARE(r.kind, VyDialogRequest::File);
        QCOMPARE(r.open, open);
        QCOMPARE(r.title, QStringLiteral("Choose"));
        QCOMPARE(r.startWith, QStringLiteral("/data"));
        QCOMPARE(r.filters, hostFilters);
        QCOMPARE(r.defaultFilter, defaultFilter);
    }

    // The other host dialogs: what reaches the host and what comes back.
    void hostDialogs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<VyDialogRequest::Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("startWith");
        QTest::addColumn<QString>("expected");
        const QString chosen = QStringLiteral("/data/chosen");
        // A cancelled dialog gives the script an empty string, whichever kind it is.
        QTest::newRow("file, cancelled") << "fd.doFileDialog(true, 'Open', '/start')" << false
                                         << VyDialogRequest::File << "Open" << "/start" << "";
        QTest::newRow("file, shortest form") << "fd.doFileDialog(false)" << true << VyDialogRequest::File << ""
                                             << "" << chosen;
        // The second argument is accepted but reaches no field of the request; the start folder
        // comes only from the third.
        QTest::newRow("directory, desc ignored") << "fd.doDirectoryDialog('Pick', 'a description')" << true
                                                 << VyDialogRequest::Directory << "Pick" << "" << chosen;
        QTest::newRow("directory, start given") << "fd.doDirectoryDialog('Pick', 'desc', '/data')" << true
                                                << VyDialogRequest::Directory << "Pick" << "/data" << chosen;
        QTest::newRow("directory, cancelled") << "fd.doDirectoryDialog()" << false << VyDialogRequest::Directory
                                              << "" << "" << "";
        QTest::newRow("image open") << "fd.doImageDialog(true, '/pics')" << true << VyDialogRequest::Image << ""
                                    << "/pics" << chosen;
        QTest::newRow("image save, cancelled") << "fd.doImageDialog(false)" << false << VyDialogRequest::Image
                                               << "" << "" << "";
        QTest::newRow("audio clip") << "fd.doAudioClipOpenDialog('/snd')" << true << VyDialogRequest::AudioClipOpen
                                    << "" << "/snd" << chosen;
        QTest::newRow("video clip, cancelled") << "fd.doVideoClipSaveDialog()" << false
                                               << VyDialogRequest::VideoClipSave << "" << "" << "";
    }
    void hostDialogs()
    {
        QFETCH(QString, script);
        QFETCH(bool, accepted);
        QFETCH(VyDialogRequest::Kind, kind);
        QFETCH(QString, title);
        QFETCH(QString, startWith);
        QFETCH(QString, expected);
        Fixture f;
        m_window->clearDialogRequests();
        // The path is queued for cancelled rows too, which shows that it is dropped when the
        // answer is no.
        m_window->queueDialogAnswer(accepted, QStringLiteral("/data/chosen"));
        QCOMPARE(f.eval(script).toString(), expected);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(m_window->dialogRequests().size(), 1);
        const VyDialogRequest r = m_window->dialogRequests().at(0);
        QCOMPARE(r.kind, kind);
        if (kind == VyDialogRequest::File || kind == VyDialogRequest::Directory)
            QCOMPARE(r.title, title);   // the media dialogs have the host's own titles
        QCOMPARE(r.startWith, startWith);
        // None of these scripts names a parent, so the main window has to take that place.
        QCOMPARE(r.parent.data(), static_cast<QWidget*>(m_window));
    }

    // A widget wrapper parents the dialog; anything else leaves it to the
    // main window.
    void dialogParent()
    {
        Fixture f;
        m_window->clearDialogRequests();
        // One answer for each of the two calls. Both are refusals, as only the recorded parents
        // matter here.
        m_window->queueDialogAnswer(false);
        m_window->queueDialogAnswer(false);
        // The third argument may be a widget as well as a start folder: the string '/data' in
        // hostDialogs_data() stands in the same place.
        f.eval(QStringLiteral("fd.doDirectoryDialog('a', 'b', new VyWidget(q))"));
        // A layout wrapper is an object but not a widget. The call must neither fail nor take the
        // widget the layout sits on.
        f.eval(QStringLiteral("fd.doDirectoryDialog('a', 'b', new VyVBoxLayout(new VyWidget(q)))"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        const QList<VyDialogRequest> r = m_window->dialogRequests();
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).parent.data(), &f.parent);
        QCOMPARE(r.at(1).parent.data(), static_cast<QWidget*>(m_window));
    }

    void getOpenFileNames()
    {
        QTemporaryDir dir;
        // The file is created for real, because a dialog that opens files refuses names that do
        // not exist.
        QFile file(dir.filePath(QStringLiteral("a.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Fixture f;
        QStringList nameFilters;
        QString caption;
        bool choose = true;
        // This call opens a real QFileDialog instead of asking the main window, so the driver has
        // to answer it. The captured variables carry what it saw out to the checks.
        ModalDriver driver([&](QDialog* dialog) {
            auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
            if (!fileDialog)
                return;
            nameFilters = fileDialog->nameFilters();
            caption = fileDialog->windowTitle();
            if (!choose) {
                fileDialog->reject();
                return;
            }
            // Typed into the name field as a full path: selectFile() leaves the
            // field alone once it has focus, which depends on when the window
            // became active, and the folder is listed in a background thread.
            auto* nameEdit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // On failure the macro leaves only this function; the dialog stays open until the
            // driver rejects it.
            QVERIFY(nameEdit);
            nameEdit->setText(dir.filePath(QStringLiteral("a.txt")));
            // The call is virtual, so QFileDialog's own accept() still runs and checks the typed
            // name.
            static_cast<QDialog*>(fileDialog)->accept();   // protected in QFileDialog
        });
        f.engine->globalObject().setProperty(QStringLiteral("dir"), dir.path());
        const QString script = QStringLiteral("fd.getOpenFileNames(dir, 'Text (*.txt);Images (*.png)', 'Pick files')");
        QCOMPARE(f.eval(script).toVariant().toStringList(), QStringList{dir.filePath(QStringLiteral("a.txt"))});
        // Checked before the second call, whose dialog overwrites both captured values. The single
        // semicolon has been split into two filters.
        QCOMPARE(nameFilters, (QStringList{"Text (*.txt)", "Images (*.png)"}));
        QCOMPARE(caption, QStringLiteral("Pick files"));
        choose = false;
        // Reading length shows that cancelling returns an empty array and not null, on which the
        // script would fail.
        QCOMPARE(f.eval(QStringLiteral("fd.getOpenFileNames().length")).toInt32(), 0);
        // The same driver serves both calls, so the count covers the accepted and the cancelled
        // dialog.
        QCOMPARE(driver.shown, 2);
    }

    void getColor_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QColor>("initial");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        // Without an argument the dialog starts from white; the expected red is the color the
        // driver picks.
        QTest::newRow("starts from white") << "cd.getColor()" << QColor(Qt::white) << true << "#ff0000";
        QTest::newRow("given start, cancelled") << "cd.getColor('blue')" << QColor(Qt::blue) << false << "";
    }
    void getColor()
    {
        QFETCH(QString, script);
        QFETCH(QColor, initial);
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        Fixture f;
        QColor start;
        QString title;
        ModalDriver driver([&](QDialog* dialog) {
            auto* colorDialog = qobject_cast<QColorDialog*>(dialog);
            if (!colorDialog)
                return;
            // Read before the driver changes the color, or each row would see red as its start.
            start = colorDialog->currentColor();
            title = colorDialog->windowTitle();
            colorDialog->setCurrentColor(Qt::red);
            // Red is already selected when the dialog is rejected, so the empty result of the
            // cancelled row shows that the selection is discarded.
            accept ? colorDialog->accept() : colorDialog->reject();
        });
        QCOMPARE(f.eval(script).toString(), expected);
        QCOMPARE(driver.shown, 1);
        QCOMPARE(start, initial);
        QCOMPARE(title, QStringLiteral("Select Color"));
    }

    // Custom and standard colors are stored opaque.
    void customColors()
    {
        Fixture f;
        QCOMPARE(f.eval(QStringLiteral("cd.customCount()")).toInt32(), QColorDialog::customCount());
        // The first color is written with alpha in front: 64 is the alpha, c80a14 the color that
        // must remain. In the object form the alpha is the a member, 4.
        f.eval(QStringLiteral("cd.setCustomColor(0, '#64c80a14'); cd.setStandardColor(1, {r: 1, g: 2, b: 3, a: 4})"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.eval(QStringLiteral("cd.customColor(0)")).toString(), QStringLiteral("#c80a14"));
        // QColor(1, 2, 3) has full alpha, so the comparison fails if the 4 is kept. Qt holds these
        // colors for the whole process, and the slots changed here stay changed for later tests.
        QCOMPARE(QColorDialog::standardColor(1), QColor(1, 2, 3));
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
