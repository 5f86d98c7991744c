// The clipboard object as scripts see it: every instance shares the one
// application clipboard and forwards its change signals.

#include "vyscripttest.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

// Runs short scripts against two wrappers, `a` and `b`, made in one script engine, and compares
// the text they yield with the expected one. The fixture connects its counters to the wrappers'
// signals before a test's own code runs, and later script lines read them from `seen`. The
// application clipboard outlives the fixtures, so init() empties it before each test function and
// data row. Images are checked on both sides, in the script and on QApplication::clipboard().
class TestClipboard : public QObject
{
    Q_OBJECT

    struct Fixture : VyScriptFixture
    {
        Fixture()
        {
            // The modes are stored with their typeof, so a mode that reached the script as an
            // object rather than a number would show in the comparison.
            eval(QStringLiteral("var a = new VyClipboard(), b = new VyClipboard();"
                                "var seen = { a: 0, b: 0, modes: [] };"
                                "a.dataChanged.connect(function() { ++seen.a; });"
                                "b.dataChanged.connect(function() { ++seen.b; });"
                                "a.changed.connect(function(m) { seen.modes.push(typeof m + ' ' + m); });"));
        }
        // A script error takes the place of the result, so a throwing row fails with the message
        // in the comparison.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
    };

private slots:
    void init() { QApplication::clipboard()->clear(); }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mode numbers") << "[a.Clipboard, a.FindBuffer, a.LastMode].join()" << "0,2,2";
        QTest::newRow("text through one, read by the other") << "a.setText('shared'); b.text()" << "shared";
        QTest::newRow("both forward dataChanged") << "a.setText('x'); seen.a + ' ' + seen.b" << "1 1";
        QTest::newRow("changed carries the mode as a number") << "a.setText('x'); seen.modes.join()" << "number 0";
        QTest::newRow("text of a subtype") << "a.setText('plain words'); b.text('plain')" << "plain words";
        QTest::newRow("explicit clipboard mode") << "a.setText('m', 0); b.text(0) + b.text('plain', 0)" << "mm";
        QTest::newRow("clear") << "a.setText('gone'); b.clear(); a.text()" << "";
        // Neither 7 nor 9 is a mode: both writes are dropped and text(7) adds nothing, so the sum
        // is just 'kept'.
        QTest::newRow("unknown mode ignored") << "a.setText('kept'); a.setText('lost', 7); a.clear(9); a.text(7) + a.text()"
                                              << "kept";
    }
    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(script), expected);
    }

    // The wrapper's own name; its objectName property is the clipboard's.
    void ownName()
    {
        Fixture f;
        QObject* wrapper = f.eval(QStringLiteral("a")).toQObject();
        QVERIFY(wrapper);
        QCOMPARE(wrapper->QObject::objectName(), QStringLiteral("Clipboard"));
    }

    // QClipboard's selection mode (1) has no name in Mode and still arrives as 1.
    void selectionChangeArrivesAsOne()
    {
        Fixture f;
        // Emitted by hand, so the test needs no platform with a selection clipboard.
        emit QApplication::clipboard()->changed(QClipboard::Selection);
        QCOMPARE(f.str(QStringLiteral("seen.modes.join()")), QStringLiteral("number 1"));
    }

    void imagesAndPixmaps()
    {
        Fixture f;
        // Unequal sides, so a swapped width and height would not pass.
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::green);
        f.engine->globalObject().setProperty(QStringLiteral("img"), f.engine->toScriptValue(image));
        f.eval(QStringLiteral("a.setImage(img)"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(7, 5));
        QCOMPARE(f.eval(QStringLiteral("b.image()")).toVariant().value<QImage>().size(), QSize(7, 5));
        f.eval(QStringLiteral("b.setPixmap(b.pixmap())"));
        QCOMPARE(f.eval(QStringLiteral("a.pixmap()")).toVariant().value<QPixmap>().size(), QSize(7, 5));
    }

    // Collecting the wrappers leaves the clipboard as it was.
    void wrappersOnlyObserve()
    {
        {
            Fixture f;
            f.eval(QStringLiteral("a.setText('stays'); a = b = null"));
            f.collect();
        }
        // Checked after the inner block, when both the collection and the fixture's teardown are
        // over.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("stays"));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
