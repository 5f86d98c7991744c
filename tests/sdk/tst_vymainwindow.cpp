/*
 * Drives the main window's file, folder and media dialogs without a user. A test queues the answer
 * a dialog should give, calls one of the do methods, and then reads the result string and the
 * recorded request. A queued answer is used even while dialogs are switched off; with nothing
 * queued, a dialog is rejected when they are off and really opens when they are on. All tests
 * share one window, which init resets, and only the last test lets a Qt dialog appear.
 */
#include "vyapp.h"
#include "vyfilefilter.h"
#include "vymainwindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestVyMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The window has no parent, so it is deleted here, while the application object it was
    // registered with still exists.
    void cleanupTestCase() { delete m_window; }
    void init();
    void queuedAnswerAcceptsWithoutShowing();
    void rejectionLeavesResult();
    void selectedFilterInAndOut();
    void dialogsOffRejectEverything();
    void mediaDialogsRecordTheirKind_data();
    void mediaDialogsRecordTheirKind();
    void realSaveDialogAddsSuffix();

private:
    QTemporaryDir m_root;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
};

void TestVyMainWindow::initTestCase()
{
    m_app = new VyApp(this);
    m_app->setDataRoot(m_root.path());
    m_window = new VyMainWindow;
    m_app->setInterface(m_window);
}

// Qt Test calls this before every test function and every data row, so request 0 is always the
// first dialog of the running case. Dialogs are switched off again after a test that turned them
// on.
void TestVyMainWindow::init()
{
    m_window->clearDialogRequests();
    m_window->setShowDialogs(false);
}

// Images has index 0 and Text has index 1; the tests on filter selection depend on that order.
static VyFileFilter imagesAndText()
{
    VyFileFilter filter;
    filter.newFilter("Images");
    filter.addExtension("png");
    filter.newFilter("Text");
    filter.addExtension("txt");
    return filter;
}

void TestVyMainWindow::queuedAnswerAcceptsWithoutShowing()
{
    m_window->queueDialogAnswer(true, "/tmp/chosen.png");
    QString result;
    QVERIFY(m_window->doFileDialog(true, "Pick", "/start", imagesAndText(), result));
    QCOMPARE(result, QString("/tmp/chosen.png"));
    // Each answer serves one dialog and is then gone, so a test queues one per call.
    QCOMPARE(m_window->pendingDialogAnswers(), 0);

    const QList<VyDialogRequest> asked = m_window->dialogRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, VyDialogRequest::File);
    QVERIFY(asked[0].open);
    QVERIFY(!asked[0].shown);
    QCOMPARE(asked[0].title, QString("Pick"));
    QCOMPARE(asked[0].startWith, QString("/start"));
    // The request keeps the filters in Qt's text form even though no dialog was shown.
    QCOMPARE(asked[0].filters, QStringList({"Images (*.png)", "Text (*.txt)"}));
}

void TestVyMainWindow::rejectionLeavesResult()
{
    m_window->queueDialogAnswer(false);
    // The string is both input and output: it supplies the start folder and must survive a
    // rejection unchanged.
    QString dir = "/where/it/starts";
    QVERIFY(!m_window->doDirectoryDialog("Folder", dir));
    QCOMPARE(dir, QString("/where/it/starts"));
    // The result's value is the start when no start is given.
    QCOMPARE(m_window->dialogRequests().value(0).startWith, QString("/where/it/starts"));
    QCOMPARE(m_window->dialogRequests().value(0).kind, VyDialogRequest::Directory);
}

void TestVyMainWindow::selectedFilterInAndOut()
{
    VyFileFilter filter = imagesAndText();
    // Differs from index 0, so a result of 1 shows that the default was really used.
    filter.setDefaultFilter(1);
    QString result;
    int selected = -1;                          // out of range in: the filter's default
    m_window->queueDialogAnswer(true, "/a.txt");
    QVERIFY(m_window->doFileDialog(false, "Save", "", filter, result, &selected));
    // The value -1 went in, the answer named no filter, and the default 1 came out.
    QCOMPARE(selected, 1);
    QCOMPARE(m_window->dialogRequests().value(0).defaultFilter, 1);

    // A valid index takes precedence over the filter's default of 1 and comes back as it went in.
    selected = 0;
    m_window->queueDialogAnswer(true, "/b.png");
    QVERIFY(m_window->doFileDialog(false, "Save", "", filter, result, &selected));
    QCOMPARE(selected, 0);

    // The index in the answer wins over the 0 still held in selected, as if the user had changed
    // the filter.
    m_window->queueDialogAnswer(true, "/c.txt", 1);   // the answer names its filter
    QVERIFY(m_window->doFileDialog(false, "Save", "", filter, result, &selected));
    QCOMPARE(selected, 1);
}

void TestVyMainWindow::dialogsOffRejectEverything()
{
    QString result = "kept";
    QVERIFY(!m_window->doFileDialog(true, "t", "", imagesAndText(), result));
    QVERIFY(!m_window->doImageDialog(true, result));
    QVERIFY(!m_window->doAudioClipOpenDialog(result));
    QVERIFY(!m_window->doVideoClipSaveDialog(result));
    QCOMPARE(result, QString("kept"));
    // Refused dialogs are recorded too, one request for each of the four calls.
    QCOMPARE(m_window->dialogRequests().size(), 4);
    for (const VyDialogRequest& r : m_window->dialogRequests())
        QVERIFY(!r.shown && !r.accepted);
}

void TestVyMainWindow::mediaDialogsRecordTheirKind_data()
{
    QTest::addColumn<int>("which");
    // The enum travels as an int, a type QFETCH can handle without registering the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("extension");
    QTest::newRow("image open") << 0 << int(VyDialogRequest::Image) << true << "*.png";
    QTest::newRow("image save") << 1 << int(VyDialogRequest::Image) << false << "*.png";
    QTest::newRow("audio open") << 2 << int(VyDialogRequest::AudioClipOpen) << true << "*.wav";
    QTest::newRow("video save") << 3 << int(VyDialogRequest::VideoClipSave) << false << "*.mp4";
}

void TestVyMainWindow::mediaDialogsRecordTheirKind()
{
    QFETCH(int, which);
    QFETCH(int, kind);
    QFETCH(bool, open);
    QFETCH(QString, extension);
    m_window->queueDialogAnswer(true, "/media/file");
    QWidget parent;
    QString result;
    bool ok = false;
    // Matches the numbers in the "which" column; a new row needs a case here, or ok stays false
    // and the test fails.
    switch (which) {
    case 0: ok = m_window->doImageDialog(true, result, &parent, "/img"); break;
    case 1: ok = m_window->doImageDialog(false, result, &parent, "/img"); break;
    // The audio and video calls take no open flag, as the direction is part of the method; the
    // request must still record it.
    case 2: ok = m_window->doAudioClipOpenDialog(result, &parent, "/img"); break;
    case 3: ok = m_window->doVideoClipSaveDialog(result, &parent, "/img"); break;
    }
    QVERIFY(ok);
    QCOMPARE(result, QString("/media/file"));
    // value(0) gives a default request if nothing was recorded, so the checks fail in an orderly
    // way where an index would assert.
    const VyDialogRequest r = m_window->dialogRequests().value(0);
    QCOMPARE(int(r.kind), kind);
    QCOMPARE(r.open, open);
    QCOMPARE(r.startWith, QString("/img"));
    QCOMPARE(r.parent.data(), &parent);
    QVERIFY2(r.filters.value(0).contains(extension), qPrintable(r.filters.join(";;")));
}

// With dialogs on and nothing queued a real Qt dialog runs; a user typing a
// bare name in a save dialog gets the chosen filter's extension.
void TestVyMainWindow::realSaveDialogAddsSuffix()
{
    m_window->setShowDialogs(true);
    VyFileFilter filter;
    filter.newFilter("Config");
    filter.addExtension("vjx");
    bool sawDialog = false;
    // Queued beforehand because doFileDialog blocks until the dialog closes; the timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Proves that the result came from a real dialog and not from a recorded answer.
        sawDialog = true;
        dialog->selectFile("exported");
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString result;
    QVERIFY(m_window->doFileDialog(false, "Export", m_root.path(), filter, result));
    QVERIFY(sawDialog);
    // The bare name "exported" is resolved against the start folder and gains ".vjx" from the
    // chosen filter.
    QCOMPARE(result, QDir(m_root.path()).filePath("exported.vjx"));
    QVERIFY(m_window->dialogRequests().value(0).shown);
}

QTEST_MAIN(TestVyMainWindow)
#include "tst_vymainwindow.moc"
