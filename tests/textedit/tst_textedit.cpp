// Text edits and text browsers as scripts see them: font flags, cursor moves
// and edits with and without mark, the selection as paragraph and column,
// paging, find flags, forwarded signals, and the browser's history lookups,
// URL signals and navigation.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWidget>

class TestTextEdit : public QObject
{
    Q_OBJECT

    // An engine with a live parent: `e` a text edit, `b` a text browser.
    struct Fixture : VyParentFixture
    {
        Fixture()
        {
            eval(QStringLiteral("var w = new VyWidget(q), e = new VyTextEdit(w), b = new VyTextBrowser(w), log = [];"));
        }
        template <class T> T* widget(const QString& name)
        {
            return qobject_cast<T*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
    };

    QTemporaryDir m_dir;

    QString writePage(const QString& name, const QString& title, const QString& body)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        new VyApp(this);
        QVERIFY(m_dir.isValid());
    }

    void construction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("edit tag") << "e.getWidget().toString().indexOf('QTextEdit') >= 0 && e.toString().indexOf('TextEdit') >= 0" << "true";
        QTest::newRow("browser is a browser") << "b.getWidget().toString().indexOf('QTextBrowser') >= 0 && b.toString().indexOf('TextBrowser') >= 0" << "true";
        QTest::newRow("no parent") << "new VyTextEdit()" << "Error: Invalid argument(s) when constructing VyTextEdit";
        QTest::newRow("number parent") << "new VyTextBrowser(1)" << "Error: Invalid argument(s) when constructing VyTextBrowser";
        QTest::newRow("enumerations") << "[VyTextEdit.NoWrap, e.WrapAtWordBoundaryOrAnywhere, e.FixedColumnWidth, e.AutoBulletList, e.AutoAll, b.WidgetWidth].join()"
                                      << "0,4,3,1,-1,1";
        QTest::newRow("linkUnderline is always false") << "e.html = '<a href=\"x\"><u>x</u></a>'; e.linkUnderline" << "false";
        QTest::newRow("documentTitle") << "e.documentTitle = 'Report'; e.documentTitle" << "Report";
        QTest::newRow("lineWrapMode out of range ignored") << "e.lineWrapMode = e.FixedPixelWidth; e.lineWrapMode = 9; e.lineWrapMode" << "2";
        QTest::newRow("wordWrapMode out of range ignored") << "e.wordWrapMode = e.WrapAnywhere; e.wordWrapMode = -3; e.wordWrapMode" << "3";
        QTest::newRow("counts") << "e.plainText = 'ab\\ncd'; [e.paragraphs, e.blockCount, e.lines, e.length, e.characterCount].join()"
                                << "2,2,2,6,6";
        QTest::newRow("text reads plain after plain text") << "e.text = 'a < b'; e.text" << "a < b";
        QTest::newRow("text reads html after rich text") << "e.text = '<b>bold</b>'; e.text.indexOf('<html>') >= 0 && e.plainText == 'bold'" << "true";
        QTest::newRow("modified") << "e.plainText = 'x'; e.modified = true; var m = e.modified; e.modified = false; [m, e.modified].join()" << "true,false";
        QTest::newRow("hidden slots reached by signature")
            << "e.plainText = 'abc'; e.selectAll(); [e.selectedText, e['selectedText()'](), e['text(int)'](0)].join()" << "abc,abc,abc";
    }

    void construction()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Weights and sizes of the current format.
    void fontFlags_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("weight 74 is not bold") << "e.weight = 74; [e.bold, e.weight].join()" << "false,74";
        QTest::newRow("weight 75 is bold") << "e.weight = 75; e.bold" << "true";
        QTest::newRow("weight 99 is bold") << "e.weight = 99; e.bold" << "true";
        QTest::newRow("bold false on 63 gives 50") << "e.weight = 63; e.bold = false; e.weight" << "50";
        QTest::newRow("bold true gives 75") << "e.bold = true; e.weight" << "75";
        QTest::newRow("weight out of range ignored") << "e.weight = 63; e.weight = 500; e.weight" << "63";
        QTest::newRow("pointSize") << "e.pointSize = 14; e.pointSize" << "14";
        QTest::newRow("pointSize 0 ignored") << "e.pointSize = 12; e.pointSize = 0; e.pointSize" << "12";
        QTest::newRow("italic and underline") << "e.italic = true; e.underline = true; [e.italic, e.underline].join()" << "true,true";
        QTest::newRow("family") << "e.family = 'Courier'; e.family" << "Courier";
    }

    void fontFlags()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    void pointSizeIsCutToInteger()
    {
        Fixture f;
        f.widget<QTextEdit>(QStringLiteral("e"))->setFontPointSize(10.5);
        QCOMPARE(f.str(QStringLiteral("e.pointSize")), QStringLiteral("10"));
    }

    // Each case starts on "alpha beta gamma / second line / third" with the
    // cursor at `start`, runs `code` and reads selection start, end and
    // the selected text or the document.
    void cursorOperations_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("forward with mark selects") << 0 << "e.cursorForward(true, 3)" << "0,3,alp";
        QTest::newRow("forward default one") << 0 << "e.cursorForward()" << "1,1,";
        QTest::newRow("forward without mark") << 0 << "e.cursorForward(false, 2)" << "2,2,";
        QTest::newRow("backward with mark") << 5 << "e.cursorBackward(true)" << "4,5,a";
        QTest::newRow("zero steps moves nothing") << 8 << "e.cursorWordBackward(false, 0)" << "8,8,";
        QTest::newRow("negative steps moves nothing") << 8 << "e.cursorForward(true, -2)" << "8,8,";
        QTest::newRow("word forward twice") << 0 << "e.cursorWordForward(false, 2)" << "11,11,";
        QTest::newRow("word backward with mark") << 10 << "e.cursorWordBackward(true)" << "6,10,beta";
        QTest::newRow("down with mark") << 2 << "e.down(true); [e.selectionStart(), e.selectionParaEnd(), e.hasSelectedText()].join()" << "2,1,true";
        QTest::newRow("up") << 19 << "e.up(); [e.selectionParaStart(), e.hasSelectedText()].join()" << "0,false";
        QTest::newRow("lineEnd with mark") << 17 << "e.lineEnd(true)" << "17,28,second line";
        QTest::newRow("lineStart") << 22 << "e.lineStart()" << "17,17,";
        QTest::newRow("home with mark") << 6 << "e.home(true)" << "0,6,alpha ";
        QTest::newRow("end") << 0 << "e.end()" << "34,34,";
        QTest::newRow("backspace") << 5 << "e.backspace(); e.plainText.split('\\n')[0]" << "alph beta gamma";
        QTest::newRow("del") << 0 << "e.del(); e.plainText.split('\\n')[0]" << "lpha beta gamma";
        QTest::newRow("del removes the selection") << 0 << "e.cursorForward(true, 6); e.del(); e.plainText.split('\\n')[0]" << "beta gamma";
        QTest::newRow("backspaceWord") << 10 << "e.backspaceWord(); e.plainText.split('\\n')[0]" << "alpha  gamma";
        QTest::newRow("deleteWord") << 6 << "e.deleteWord(); e.plainText.split('\\n')[0]" << "alpha  gamma";
        QTest::newRow("insertBlock") << 5 << "e.insertBlock(); [e.paragraphs, e['text(int)'](0), e['text(int)'](1)].join('|')"
                                     << "4|alpha| beta gamma";
        QTest::newRow("insertPlainText at cursor") << 5 << "e.insertPlainText('!'); e['text(int)'](0)" << "alpha! beta gamma";
    }

    void cursorOperations()
    {
        QFETCH(int, start);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QTextEdit* edit = f.widget<QTextEdit>(QStringLiteral("e"));
        edit->resize(400, 300);
        edit->setPlainText(QStringLiteral("alpha beta gamma\nsecond line\nthird"));
        QTextCursor c = edit->textCursor();
        c.setPosition(start);
        edit->setTextCursor(c);
        const QScriptValue v = f.eval(code);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        const QString got = v.isUndefined()
            ? f.str(QStringLiteral("[e.selectionStart(), e.selectionEnd(), e.selectedText].join()"))
            : v.toString();
        QCOMPARE(got, expected);
    }

    // The selection as paragraph and column; without a selection all four
    // give the cursor's place.
    void selectionAsParagraphAndColumn_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");   // paraStart,indexStart,paraEnd,indexEnd,hasSelectedText
        QTest::newRow("no selection") << 20 << 20 << "1,3,1,3,false";
        QTest::newRow("within a paragraph") << 2 << 5 << "0,2,0,5,true";
        QTest::newRow("across paragraphs, backward") << 31 << 8 << "0,8,2,2,true";
        QTest::newRow("at a paragraph start") << 17 << 17 << "1,0,1,0,false";
    }

    void selectionAsParagraphAndColumn()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, expected);
        Fixture f;
        QTextEdit* edit = f.widget<QTextEdit>(QStringLiteral("e"));
        edit->setPlainText(QStringLiteral("alpha beta gamma\nsecond line\nthird"));
        QTextCursor c = edit->textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
        QCOMPARE(f.str(QStringLiteral("[e.selectionParaStart(), e.selectionIndexStart(), e.selectionParaEnd(),"
                                      " e.selectionIndexEnd(), e.hasSelectedText()].join()")),
                 expected);
    }

    void blockTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "e['text(int)'](0)" << "one";
        QTest::newRow("last") << "e['text(int)'](2)" << "three";
        QTest::newRow("past the end") << "'[' + e['text(int)'](3) + ']'" << "[]";
        QTest::newRow("negative") << "'[' + e['text(int)'](-1) + ']'" << "[]";
    }

    void blockTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(QStringLiteral("e.plainText = 'one\\ntwo\\nthree'"));
        QCOMPARE(f.str(code), expected);
    }

    // find's flags: a missing argument is false; the match becomes the selection.
    void find_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("any case") << "[e.find('BETA'), e.selectedText].join()" << "true,beta";
        QTest::newRow("case-sensitive") << "e.find('BETA', true)" << "false";
        QTest::newRow("whole words") << "e.find('bet', false, true)" << "false";
        QTest::newRow("part of a word") << "e.find('bet', false, false)" << "true";
        QTest::newRow("forward from the end") << "e.end(); e.find('alpha')" << "false";
        QTest::newRow("backward from the end") << "e.end(); [e.find('alpha', false, false, true), e.selectionStart()].join()" << "true,0";
    }

    void find()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(QStringLiteral("e.plainText = 'alpha beta gamma'"));
        QCOMPARE(f.str(code), expected);
    }

    // Paging moves by about a viewport of lines and scrolls one page; on the
    // last line the cursor stays and nothing scrolls.
    void paging()
    {
        Fixture f;
        QTextEdit* edit = f.widget<QTextEdit>(QStringLiteral("e"));
        edit->setParent(nullptr);
        edit->resize(200, 120);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("line %1").arg(i);
        edit->setPlainText(lines.join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
        QScrollBar* bar = edit->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        f.eval(QStringLiteral("e.pageDown()"));
        const int para = f.eval(QStringLiteral("e.selectionParaStart()")).toInt32();
        const int lineHeight = edit->fontMetrics().lineSpacing();
        const int perPage = edit->viewport()->height() / lineHeight;
        QVERIFY2(para >= perPage - 1 && para <= perPage + 1, qPrintable(QString::number(para)));
        QVERIFY(bar->value() > 0);
        QCOMPARE(f.str(QStringLiteral("e.hasSelectedText()")), QStringLiteral("false"));

        f.eval(QStringLiteral("e.pageUp(true)"));
        QCOMPARE(f.str(QStringLiteral("[e.selectionParaStart(), e.selectionParaEnd()].join()")),
                 QStringLiteral("0,%1").arg(para));

        f.eval(QStringLiteral("e.end(); e.ensureCursorVisible()"));
        const int scrolled = bar->value();
        f.eval(QStringLiteral("e.pageDown()"));
        QCOMPARE(f.str(QStringLiteral("e.selectionParaStart()")), QStringLiteral("59"));
        QCOMPARE(bar->value(), scrolled);
        delete edit;
    }

    // The editor's signals reach scripts; the two that a property hides are
    // reached by signature.
    void signalsForwarded()
    {
        Fixture f;
        f.eval(QStringLiteral(
            "e.textChanged.connect(function() { log.push('text'); });"
            "e.cursorPositionChanged.connect(function() { log.push('cursor'); });"
            "e['undoAvailable(bool)'].connect(function(v) { log.push('undo=' + v); });"
            "e['copyAvailable(bool)'].connect(function(v) { log.push('copy=' + v); });"
            "e.selectionChanged.connect(function() { log.push('selection'); });"));
        f.eval(QStringLiteral("e.insertPlainText('ab')"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        const QString afterInsert = f.str(QStringLiteral("log.join()"));
        QVERIFY2(afterInsert.contains(QLatin1String("text")) && afterInsert.contains(QLatin1String("cursor"))
                     && afterInsert.contains(QLatin1String("undo=true")),
                 qPrintable(afterInsert));
        f.eval(QStringLiteral("log = []; e.selectAll()"));
        QCOMPARE(f.str(QStringLiteral("log.indexOf('copy=true') >= 0 && log.indexOf('selection') >= 0")),
                 QStringLiteral("true"));
        QCOMPARE(f.str(QStringLiteral("[e.undoAvailable, e.redoAvailable].join()")), QStringLiteral("true,false"));
    }

    // History lookups accept 0 up to the forward count only.
    void browserHistory_data()
    {
        QTest::addColumn<bool>("stepBack");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("counts at the newest page") << false << "[b.backwardCount, b.forwardCount, b.isBackwardAvailable, b.isForwardAvailable].join()" << "1,0,true,false";
        QTest::newRow("no forward history: title 0") << false << "'[' + b.historyTitle(0) + ']'" << "[]";
        QTest::newRow("no forward history: url 0") << false << "'[' + b.historyUrl(0) + ']'" << "[]";
        QTest::newRow("counts after backward") << true << "[b.backwardCount, b.forwardCount, b.isForwardAvailable].join()" << "0,1,true";
        QTest::newRow("negative index") << true << "'[' + b.historyTitle(-1) + b.historyUrl(-1) + ']'" << "[]";
        QTest::newRow("index at forward count") << true << "'[' + b.historyTitle(1) + b.historyUrl(1) + ']'" << "[]";
        QTest::newRow("index 0 goes to the browser") << true << "b.historyTitle(0)" << "First";
        QTest::newRow("source after backward") << true << "b.source.slice(-6)" << "a.html";
        QTest::newRow("forward again") << true << "b.forward(); b.documentTitle" << "Second";
        QTest::newRow("home is the browser's") << false << "b.home(); b.documentTitle" << "First";
        QTest::newRow("home with mark is the cursor move") << false << "b.end(); b.home(true); b.hasSelectedText() && b.documentTitle == 'Second'" << "true";
        QTest::newRow("text reads the loaded page's html") << false << "[b.text == b.html, b.text.indexOf('<html>') >= 0].join()"
                                                           << "true,true";
        QTest::newRow("text follows the document after a history move")
            << true << "b.plainText = 'x'; var t = b.text; b.forward(); [t, b.text == b.html].join()" << "x,true";
        QTest::newRow("clearHistory") << true << "b.clearHistory(); [b.backwardCount, b.forwardCount].join()" << "0,0";
    }

    void browserHistory()
    {
        QFETCH(bool, stepBack);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        const QString a = writePage(QStringLiteral("a.html"), QStringLiteral("First"), QStringLiteral("<a href=\"b.html\">next</a>"));
        const QString b = writePage(QStringLiteral("b.html"), QStringLiteral("Second"), QStringLiteral("end"));
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("pageA"), a);
        f.engine->globalObject().setProperty(QStringLiteral("pageB"), b);
        f.eval(QStringLiteral("b.sourceChanged.connect(function(s) { log.push(s); });"
                              "b.source = pageA; b.source = pageB;"));
        QCOMPARE(f.str(QStringLiteral("[b.documentTitle, log.length, log[1] == pageB].join()")),
                 QStringLiteral("Second,2,true"));
        if (stepBack)
            f.eval(QStringLiteral("b.backward()"));
        QCOMPARE(f.str(code), expected);
    }

    // Link signals reach scripts as strings; a link without a fragment
    // gives an anchorClicked with an empty name, after linkClicked.
    void browserLinkSignals_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no fragment") << "http://example.org/page.html"
                                     << "link:http://example.org/page.html|anchor::http://example.org/page.html";
        QTest::newRow("fragment") << "page.html#part2" << "link:page.html#part2|anchor:part2:page.html#part2";
        QTest::newRow("fragment only") << "#top" << "link:#top|anchor:top:#top";
    }

    void browserLinkSignals()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(QStringLiteral("b.openLinks = false;"
                              "b.linkClicked.connect(function(l) { log.push('link:' + l); });"
                              "b.anchorClicked.connect(function(n, l) { log.push('anchor:' + n + ':' + l); });"
                              "b.highlighted.connect(function(l) { log.push('over:' + l); });"));
        QTextBrowser* browser = f.widget<QTextBrowser>(QStringLiteral("b"));
        emit browser->anchorClicked(QUrl(url));
        QCOMPARE(f.str(QStringLiteral("log.join('|')")), expected);
        f.eval(QStringLiteral("log = []"));
        emit browser->highlighted(QUrl(url));
        QCOMPARE(f.str(QStringLiteral("log.join('|')")), QStringLiteral("over:") + url);
    }
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
