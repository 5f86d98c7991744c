// Text edits and text browsers as scripts see them: font flags, cursor moves
// and edits with and without mark, the selection as paragraph and column,
// paging, find flags, forwarded signals, the browser's history lookups,
// URL signals and navigation, and what rich text may load (in editors,
// browsers and labels): no pipe, device or huge picture.

#include "vyscripttest.h"

#include "vyhostilefiles.h"
#include "vytestsupport.h"

#include "vyapp.h"
#include "vyresource.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWidget>

// Most tests are table-driven: a row holds script code and the string it must give, and the test
// method runs it in a new Fixture. Where a script can't set up or observe something, the test
// takes the Qt widget from Fixture::widget() and acts on it directly. The files in m_dir are
// shared by the whole suite.
class TestTextEdit : public QObject
{
    Q_OBJECT

    // An engine with a live parent: `e` a text edit, `b` a text browser.
    struct Fixture : VyParentFixture
    {
        // These script globals are what the rows refer to. log starts empty for every fixture, and
        // the signal tests push into it.
        Fixture()
        {
            eval(QStringLiteral("var w = new VyWidget(q), e = new VyTextEdit(w), b = new VyTextBrowser(w), log = [];"));
        }
        // Evaluates name as a script expression and casts its host widget. The result is null when
        // the widget isn't a T; a base class works, so a browser can be fetched as a QTextEdit.
        template <class T> T* widget(const QString& name)
        {
            return qobject_cast<T*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
    };

    // Holds the pipe, the pictures and the history pages; the folder is removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // The huge picture as a data: url, built once in initTestCase, which runs before the data
    // functions that read it.
    QString m_hugeData;

    // Static because a Qt message handler is a plain function with no object to carry state. It
    // points at a local list of hostileResources while that test collects, and is null otherwise.
    static QStringList* s_warnings;
    // While installed, this handler replaces the previous one: warnings go to the list and all
    // other messages are dropped.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (s_warnings && type == QtWarningMsg)
            s_warnings->append(message);
    }

    // The sizes of the pictures that the documents under top hold (each
    // image a text names, as the document serves it), and their pages'
    // backgrounds.
    static QVector<QSize> pictureSizes(QWidget* top)
    {
        QVector<QSize> sizes;
        // findChildren searches the whole tree below top, so documents inside nested widgets are
        // found too.
        for (QTextDocument* doc : top->findChildren<QTextDocument*>()) {
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (format.isImageFormat()) {
                        // Asking the document may itself trigger a load. A picture that can't be
                        // had counts as QSize(), which is -1 by -1: it passes the area limit but
                        // can't be mistaken for the 3 x 2 dot.
                        const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                        sizes << (v.canConvert<QImage>() ? qvariant_cast<QImage>(v).size() : QSize());
                    }
                    // A background picture is held in the format as a texture brush, not as an
                    // image fragment, so it needs its own check.
                    if (format.background().style() == Qt::TexturePattern)
                        sizes << format.background().texture().size();
                }
            }
        }
        return sizes;
    }

    // Returns the path of the written page, or an empty string if the file can't be opened. The
    // title is what documentTitle and historyTitle report later.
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
        // Opening a named pipe for reading waits until a writer appears, so a loader that opens
        // this one would hang the host.
        QVERIFY(vyMakePipe(m_dir.filePath(QStringLiteral("pipe"))));
        // Just beyond the bound: 72 million pixels (288 MB once shown).
        const QByteArray huge = vyHugePng(9000, 8000);
        vytest::writeFile(m_dir.filePath(QStringLiteral("huge.png")), huge);
        // The same picture carried inside the url itself, so that no file check can catch it and
        // the size has to be noticed on decoding.
        m_hugeData = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(huge.toBase64());
        // Unequal sides make the size 3 x 2 distinctive when the test looks for the one picture
        // that must load.
        QImage dot(3, 2, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(m_dir.filePath(QStringLiteral("dot.png"))));
    }

    // Rich text that names a named pipe, a device or a picture too large to
    // decode, wherever Qt shows rich text (editors, browsers, labels, host
    // widgets' labels, tool tips): the text shows (a broken-picture sign in place of what it could
    // not have) and the host goes on; each refusal is a warning naming what
    // was refused. `pipe`, `huge`, `hugeData` (a data: url) and `dot` (a
    // small picture that loads) are paths in the suite's folder.
    void hostileResources_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refused");  // the warning's start; empty: none
        // The warning begins with the path as it was resolved, so a row also proves which file was
        // refused.
        const QString pipeWarning = m_dir.filePath(QStringLiteral("pipe")) + QStringLiteral(" not loaded: not a regular file");
        const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
        const QString hugeWarning = QStringLiteral(" not loaded: a picture of 9000 x 8000 pixels is larger than");
        QTest::newRow("pipe in an editor's rich text") << "e.text = '<p>a<img src=\"' + pipe + '\"></p>'" << pipeWarning;
        QTest::newRow("pipe in an editor's html") << "e.html = '<img src=\"' + pipe + '\">'" << pipeWarning;
        QTest::newRow("pipe as an editor's background")
            << "e.html = '<table background=\"' + pipe + '\"><tr><td>a</td></tr></table>'" << pipeWarning;
        QTest::newRow("pipe as a style sheet in html")
            << "e.html = '<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"' + pipe + '\"></head><body>a</body></html>'"
            << pipeWarning;
        QTest::newRow("pipe in a browser's html") << "b.html = '<img src=\"' + pipe + '\">'" << pipeWarning;
        // The html names just "pipe"; the first search folder doesn't exist, so the name has to be
        // resolved through the second one before it can be refused.
        QTest::newRow("pipe found in a browser's search path")
            << "b.searchPaths = ['/nonexistent', folder]; b.html = '<img src=\"pipe\">'" << pipeWarning;
        QTest::newRow("pipe as a browser's source") << "b.source = pipe" << pipeWarning;
        QTest::newRow("device as a browser's source") << "b.source = '/dev/zero'" << "/dev/zero not loaded: not a regular file";
        QTest::newRow("pipe in a label's rich text") << "var l = new VyLabel(w); l.text = '<img src=\"' + pipe + '\">'"
                                                     << pipeWarning;
        // The slashes are written as entities, so the path never stands literally in the label's
        // text. A check on the raw text would miss it; the warning must name the decoded path.
        QTest::newRow("pipe in a label's text, written as entities")
            << "var l = new VyLabel(w); l.text = '<img src=\"' + pipe.replace(/\\//g, '&#47;') + '\">'" << pipeWarning;
        QTest::newRow("pipe as a label's background")
            << "var l = new VyLabel(w); l.text = '<p style=\"background-image: url(' + pipe + ')\">a</p>'" << pipeWarning;
        // As plain text the markup is not parsed and nothing loads. The switch to RichText gives
        // the old text a new meaning, so the protection must also hold when the format is set
        // after the text.
        QTest::newRow("label made rich after its text")
            << "var l = new VyLabel(w); l.textFormat = VyLabel.PlainText; l.text = '<img src=\"' + pipe + '\">';"
               "l.textFormat = VyLabel.RichText"
            << pipeWarning;
        QTest::newRow("pipe in a markdown label")
            << "var l = new VyLabel(w); l.textFormat = 3; l.text = '![x](' + pipe + ')'" << pipeWarning;
        // The slider's label is the host's own widget, not one the script created, and it is made
        // visible so that it gets laid out.
        QTest::newRow("pipe in a host slider's label")
            << "var s = new VjIntSlider(w); s.label = '<img src=\"' + pipe + '\">'; s.labelVisible = true" << pipeWarning;
        // Setting the property shows nothing yet; hostileResources pops the tip up itself for rows
        // that leave one on w.
        QTest::newRow("pipe in a tool tip") << "w.toolTip = '<img src=\"' + pipe + '\">'" << pipeWarning;
        QTest::newRow("huge picture in an editor") << "e.html = '<img src=\"' + huge + '\">'" << huge + hugeWarning;
        QTest::newRow("huge picture in a browser") << "b.html = '<img src=\"' + huge + '\">'" << huge + hugeWarning;
        QTest::newRow("huge picture in a label") << "var l = new VyLabel(w); l.text = '<img src=\"' + huge + '\">'"
                                                 << huge + hugeWarning;
        // A data url has no path to name, so the first 30 characters of the url are compared: the
        // 22 of its header and the start of the payload.
        QTest::newRow("huge picture as a data url") << "e.html = '<img src=\"' + hugeData + '\">'" << m_hugeData.left(30);
        // An empty second column reverses the checks: no refusal may be logged, and the picture
        // must really be there.
        QTest::newRow("small picture loads") << "e.html = '<img src=\"' + dot + '\">'" << "";
    }

    void hostileResources()
    {
        QFETCH(QString, code);
        QFETCH(QString, refused);
        const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
        // Set up before a script can touch the pipe, and outside the inner block, so it outlives
        // the fixture. blocked() is asked after the widgets are gone and covers loads during their
        // destruction too.
        PipeUnblocker unblocker(pipe);
        QStringList warnings;
        {
            Fixture f;
            QScriptValue global = f.engine->globalObject();
            // Handing the paths over as script globals lets the rows use them by name without
            // quoting temporary paths.
            global.setProperty(QStringLiteral("pipe"), pipe);
            global.setProperty(QStringLiteral("folder"), m_dir.path());
            global.setProperty(QStringLiteral("huge"), m_dir.filePath(QStringLiteral("huge.png")));
            global.setProperty(QStringLiteral("hugeData"), m_hugeData);
            global.setProperty(QStringLiteral("dot"), m_dir.filePath(QStringLiteral("dot.png")));
            // Installed before the row's code runs, as some loads happen during the assignment
            // itself. collect ignores messages until s_warnings is set on the next line.
            QtMessageHandler previous = qInstallMessageHandler(collect);
            s_warnings = &warnings;
            f.eval(code);
            // Shown and painted: pictures load when the text is laid out.
            f.top.resize(400, 300);
            f.top.show();
            f.top.grab();
            // A tip normally waits for the mouse; showing it directly makes Qt lay out its rich
            // text now.
            if (!f.top.toolTip().isEmpty())
                QToolTip::showText(f.top.mapToGlobal(QPoint(5, 5)), f.top.toolTip(), &f.top);
            // Taken while the handler is still installed, because reading a document's pictures
            // can load them and log a refusal.
            const QVector<QSize> sizes = pictureSizes(&f.top);
            // The handler and the pointer are put back before the first check: a failing QVERIFY2
            // returns at once, which would otherwise leave s_warnings pointing at a destroyed
            // local list.
            qInstallMessageHandler(previous);
            s_warnings = nullptr;
            QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
            // The warning alone doesn't prove that nothing was decoded, so the pictures the
            // documents hold are measured as well. The area is computed in 64 bits because large
            // sides overflow int.
            for (const QSize& size : sizes)
                QVERIFY2(qint64(size.width()) * size.height() <= VyResource::kMaxImageArea,
                         qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
            // Exact equality: one picture, of the dot's size, and no other.
            if (refused.isEmpty())
                QCOMPARE(sizes, QVector<QSize>{QSize(3, 2)});
        }
        QVERIFY2(!unblocker.blocked(), "a loader opened the pipe and waited for a writer");
        // Qt may log unrelated warnings, so just the refusals count. The first of them must match
        // the row; later ones are allowed, since one text can be laid out several times.
        const QStringList matching = warnings.filter(QStringLiteral(" not loaded: "));
        if (refused.isEmpty())
            QVERIFY2(matching.isEmpty(), qPrintable(matching.join(QLatin1Char('\n'))));
        else
            QVERIFY2(!matching.isEmpty() && matching.first().startsWith(refused), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void construction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("edit tag") << "e.getWidget().toString().indexOf('QTextEdit') >= 0 && e.toString().indexOf('TextEdit') >= 0" << "true";
        QTest::newRow("browser is a browser") << "b.getWidget().toString().indexOf('QTextBrowser') >= 0 && b.toString().indexOf('TextBrowser') >= 0" << "true";
        QTest::newRow("no parent") << "new VyTextEdit()" << "Error: Invalid argument(s) when constructing VyTextEdit";
        QTest::newRow("number parent") << "new VyTextBrowser(1)" << "Error: Invalid argument(s) when constructing VyTextBrowser";
        // The constants can be read from the constructor and from instances, the browser included.
        // AutoAll has all bits set, which reads as -1 in a signed int.
        QTest::newRow("enumerations") << "[VyTextEdit.NoWrap, e.WrapAtWordBoundaryOrAnywhere, e.FixedColumnWidth, e.AutoBulletList, e.AutoAll, b.WidgetWidth].join()"
                                      << "0,4,3,1,-1,1";
        QTest::newRow("linkUnderline is always false") << "e.html = '<a href=\"x\"><u>x</u></a>'; e.linkUnderline" << "false";
        QTest::newRow("documentTitle") << "e.documentTitle = 'Report'; e.documentTitle" << "Report";
        // 9 is no wrap mode, so the property keeps FixedPixelWidth, which reads 2.
        QTest::newRow("lineWrapMode out of range ignored") << "e.lineWrapMode = e.FixedPixelWidth; e.lineWrapMode = 9; e.lineWrapMode" << "2";
        QTest::newRow("wordWrapMode out of range ignored") << "e.wordWrapMode = e.WrapAnywhere; e.wordWrapMode = -3; e.wordWrapMode" << "3";
        // Both character counts give 6 for five typed characters: two letters, the break and two
        // letters, plus the paragraph end that a QTextDocument counts after its last block.
        QTest::newRow("counts") << "e.plainText = 'ab\\ncd'; [e.paragraphs, e.blockCount, e.lines, e.length, e.characterCount].join()"
                                << "2,2,2,6,6";
        // The text property reads back in the form last set: plain here, and a full html document
        // in the next row, where plainText gives the bare words.
        QTest::newRow("text reads plain after plain text") << "e.text = 'a < b'; e.text" << "a < b";
        QTest::newRow("text reads html after rich text") << "e.text = '<b>bold</b>'; e.text.indexOf('<html>') >= 0 && e.plainText == 'bold'" << "true";
        QTest::newRow("modified") << "e.plainText = 'x'; e.modified = true; var m = e.modified; e.modified = false; [m, e.modified].join()" << "true,false";
        // selectedText and text are properties, which hide the slots of the same name; a slot is
        // then reached by its full signature in brackets.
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
        // Pins the threshold on Qt 5's scale, where normal is 50 and bold is 75: 74 isn't bold
        // yet, 75 is.
        QTest::newRow("weight 74 is not bold") << "e.weight = 74; [e.bold, e.weight].join()" << "false,74";
        QTest::newRow("weight 75 is bold") << "e.weight = 75; e.bold" << "true";
        QTest::newRow("weight 99 is bold") << "e.weight = 99; e.bold" << "true";
        // Clearing bold writes the normal weight instead of restoring an earlier one, so 63
        // becomes 50.
        QTest::newRow("bold false on 63 gives 50") << "e.weight = 63; e.bold = false; e.weight" << "50";
        QTest::newRow("bold true gives 75") << "e.bold = true; e.weight" << "75";
        // Values outside the scale leave the weight untouched instead of being cut to its nearest
        // end.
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
        // The fraction is set through Qt itself to get a size that isn't whole. The script must
        // read 10, where rounding would give 11.
        f.widget<QTextEdit>(QStringLiteral("e"))->setFontPointSize(10.5);
        QCOMPARE(f.str(QStringLiteral("e.pointSize")), QStringLiteral("10"));
    }

    // Each case starts on "alpha beta gamma / second line / third" with the
    // cursor at `start`, runs `code` and reads selection start, end and
    // the selected text or the document.
    void cursorOperations_data()
    {
        // Positions count characters over the whole document: "second line" runs from 17 to 28 and
        // "third" from 29 to 34, with each line break taking one position.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The code returns nothing, so the test reads start, end and selected text: three steps
        // with mark from 0 give 0, 3 and "alp".
        QTest::newRow("forward with mark selects") << 0 << "e.cursorForward(true, 3)" << "0,3,alp";
        QTest::newRow("forward default one") << 0 << "e.cursorForward()" << "1,1,";
        QTest::newRow("forward without mark") << 0 << "e.cursorForward(false, 2)" << "2,2,";
        QTest::newRow("backward with mark") << 5 << "e.cursorBackward(true)" << "4,5,a";
        QTest::newRow("zero steps moves nothing") << 8 << "e.cursorWordBackward(false, 0)" << "8,8,";
        // A negative count isn't taken as a move the other way; even with mark set, nothing is
        // selected.
        QTest::newRow("negative steps moves nothing") << 8 << "e.cursorForward(true, -2)" << "8,8,";
        // A word move lands on the start of the next word: from 0 to 6, then to 11.
        QTest::newRow("word forward twice") << 0 << "e.cursorWordForward(false, 2)" << "11,11,";
        QTest::newRow("word backward with mark") << 10 << "e.cursorWordBackward(true)" << "6,10,beta";
        // Line moves are checked by paragraph, since the exact column reached depends on the
        // font's widths.
        QTest::newRow("down with mark") << 2 << "e.down(true); [e.selectionStart(), e.selectionParaEnd(), e.hasSelectedText()].join()" << "2,1,true";
        QTest::newRow("up") << 19 << "e.up(); [e.selectionParaStart(), e.hasSelectedText()].join()" << "0,false";
        QTest::newRow("lineEnd with mark") << 17 << "e.lineEnd(true)" << "17,28,second line";
        QTest::newRow("lineStart") << 22 << "e.lineStart()" << "17,17,";
        QTest::newRow("home with mark") << 6 << "e.home(true)" << "0,6,alpha ";
        QTest::newRow("end") << 0 << "e.end()" << "34,34,";
        QTest::newRow("backspace") << 5 << "e.backspace(); e.plainText.split('\\n')[0]" << "alph beta gamma";
        QTest::newRow("del") << 0 << "e.del(); e.plainText.split('\\n')[0]" << "lpha beta gamma";
        // With a selection, del removes just that, the six characters of "alpha ", and not the
        // character after it too.
        QTest::newRow("del removes the selection") << 0 << "e.cursorForward(true, 6); e.del(); e.plainText.split('\\n')[0]" << "beta gamma";
        QTest::newRow("backspaceWord") << 10 << "e.backspaceWord(); e.plainText.split('\\n')[0]" << "alpha  gamma";
        // Deletes to the end of the word and leaves the space behind it, so two spaces remain.
        // cursorWordForward, by contrast, would go on to the next word's start.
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
        // Wide enough to keep each paragraph on a single line; up, down, lineStart and lineEnd go
        // by lines as laid out, so wrapping would change their results.
        edit->resize(400, 300);
        edit->setPlainText(QStringLiteral("alpha beta gamma\nsecond line\nthird"));
        QTextCursor c = edit->textCursor();
        c.setPosition(start);
        edit->setTextCursor(c);
        const QScriptValue v = f.eval(code);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // Rows whose code returns nothing are judged by the resulting selection; rows that return
        // a value are judged by that value. A script error has already failed the test above, so
        // it can't pass for an empty result.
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
        // Position 20 lies in the second paragraph, which starts at 17, so it is paragraph 1,
        // column 3.
        QTest::newRow("no selection") << 20 << 20 << "1,3,1,3,false";
        QTest::newRow("within a paragraph") << 2 << 5 << "0,2,0,5,true";
        // Start and end follow document order, not the direction of selecting: anchor 31 is
        // paragraph 2, column 2, and position 8 is paragraph 0, column 8.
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
        // The first call places both ends of the selection, the second moves just the cursor.
        // Equal numbers leave no selection.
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
        // The brackets make an empty result visible and tell it from undefined, which would be
        // spelled out between them.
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

    // A word too long for any line is laid out whole (WordWrap) while the
    // mode set may break inside words: Qt breaks it one character at a time
    // in time that grows with its length squared (a 100,000-character word
    // in a browser 30 pixels wide took half a minute). The text, and the
    // mode scripts set, read back as they were; other modes are kept.
    void longWordKeptWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("laidOut");   // the mode the editor's document lays out with
        // Joining an array of n empty places gives n - 1 copies, so long has 4097 characters and
        // atBound has 4096, the longest word still broken as the mode asks.
        const QString word = QStringLiteral("var long = Array(4098).join('y'), atBound = Array(4097).join('y');");
        // The grab forces a layout at 30 pixels, so a slow layout would show here as a test that
        // takes far too long. Each row also sets x to the widget whose document is examined
        // afterwards.
        QTest::newRow("browser, 100,000 characters in 30 pixels")
            << "var x = b, big = Array(100001).join('x'); b.width = 30; b.append(big); b['grab()']();"
               "[b.wordWrapMode, b.plainText == big].join()"
            << "4,true" << int(QTextOption::WordWrap);
        // The short words on both sides take the whole text past 4096 characters, which shows that
        // the longest single word counts and not the length of the text.
        QTest::newRow("at the bound") << word + "var x = e; e.plainText = 'a ' + atBound + ' b'; e.wordWrapMode" << "4"
                                      << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::newRow("past the bound") << word + "var x = e; e.plainText = 'a ' + long + ' b'; e.plainText == 'a ' + long + ' b'"
                                        << "true" << int(QTextOption::WordWrap);
        // One inserted character takes the word over the bound, so edits must be watched as well
        // as whole replacements. The length 4098 includes the final paragraph end.
        QTest::newRow("typed past the bound")
            << word + "var x = e; e.plainText = atBound; e.insertPlainText('y'); [e.wordWrapMode, e.length].join()"
            << "4,4098" << int(QTextOption::WordWrap);
        // Once the long word is gone, the mode the script had set applies to the layout again.
        QTest::newRow("replaced by short words") << word + "var x = e; e.plainText = long; e.plainText = 'short words'; e.wordWrapMode"
                                                 << "4" << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Setting a mode while the long word is present must update what scripts read without
        // letting the slow mode through to the layout.
        QTest::newRow("mode set while held")
            << word + "var x = e; e.plainText = long; e.wordWrapMode = e.NoWrap; e.wordWrapMode = e.WrapAtWordBoundaryOrAnywhere;"
                      "e.wordWrapMode"
            << "4" << int(QTextOption::WordWrap);
        // WrapAnywhere is left alone even for the long word; the row expects the document to be
        // laid out with it unchanged.
        QTest::newRow("breaking anywhere kept") << word + "var x = e; e.wordWrapMode = e.WrapAnywhere; e.plainText = long; e.wordWrapMode"
                                                << "3" << int(QTextOption::WrapAnywhere);
    }

    void longWordKeptWhole()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(int, laidOut);
        Fixture f;
        QCOMPARE(f.str(code), expected);
        auto* edit = f.widget<QTextEdit>(QStringLiteral("x"));
        QVERIFY(edit);
        // The document's own option shows the mode really used for layout, which may differ from
        // the wordWrapMode that scripts read.
        QCOMPARE(int(edit->document()->defaultTextOption().wrapMode()), laidOut);
    }

    // find's flags: a missing argument is false; the match becomes the selection.
    void find_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Without flags the case is ignored, and the selection shows the document's spelling, not
        // the one searched for.
        QTest::newRow("any case") << "[e.find('BETA'), e.selectedText].join()" << "true,beta";
        QTest::newRow("case-sensitive") << "e.find('BETA', true)" << "false";
        QTest::newRow("whole words") << "e.find('bet', false, true)" << "false";
        QTest::newRow("part of a word") << "e.find('bet', false, false)" << "true";
        // The search runs from the cursor and doesn't wrap round, so from the end nothing lies
        // ahead; the backward flag in the next row finds the word at 0.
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
        // Taken out of its parent, the editor becomes a window that can be shown and sized by
        // itself. The test then owns it and deletes it at the end.
        edit->setParent(nullptr);
        edit->resize(200, 120);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("line %1").arg(i);
        edit->setPlainText(lines.join(QLatin1Char('\n')));
        // Lets the pending layout finish, so the scroll bar has its full range before paging is
        // measured.
        QCoreApplication::processEvents();
        QScrollBar* bar = edit->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        f.eval(QStringLiteral("e.pageDown()"));
        const int para = f.eval(QStringLiteral("e.selectionParaStart()")).toInt32();
        const int lineHeight = edit->fontMetrics().lineSpacing();
        const int perPage = edit->viewport()->height() / lineHeight;
        // The expected paragraph is estimated from the viewport and the line height; one line
        // either way is allowed for margins and partly visible lines.
        QVERIFY2(para >= perPage - 1 && para <= perPage + 1, qPrintable(QString::number(para)));
        QVERIFY(bar->value() > 0);
        QCOMPARE(f.str(QStringLiteral("e.hasSelectedText()")), QStringLiteral("false"));

        // Paging back with mark selects everything between the two places, from the first
        // paragraph to the one pageDown had reached.
        f.eval(QStringLiteral("e.pageUp(true)"));
        QCOMPARE(f.str(QStringLiteral("[e.selectionParaStart(), e.selectionParaEnd()].join()")),
                 QStringLiteral("0,%1").arg(para));

        // The view must be scrolled to the end before the bar is read; otherwise the next pageDown
        // could scroll merely to bring the cursor into view.
        f.eval(QStringLiteral("e.end(); e.ensureCursorVisible()"));
        const int scrolled = bar->value();
        f.eval(QStringLiteral("e.pageDown()"));
        // Lines count from 0, so the last of the 60 is paragraph 59.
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
        // The check asks which signals arrived, not how often or in what order, since one
        // insertion may send several.
        QVERIFY2(afterInsert.contains(QLatin1String("text")) && afterInsert.contains(QLatin1String("cursor"))
                     && afterInsert.contains(QLatin1String("undo=true")),
                 qPrintable(afterInsert));
        // The handlers look log up when they run, so assigning a new array starts a clean record
        // without connecting again.
        f.eval(QStringLiteral("log = []; e.selectAll()"));
        QCOMPARE(f.str(QStringLiteral("log.indexOf('copy=true') >= 0 && log.indexOf('selection') >= 0")),
                 QStringLiteral("true"));
        // The plain names give the properties, holding the state that the signals of the same name
        // announced.
        QCOMPARE(f.str(QStringLiteral("[e.undoAvailable, e.redoAvailable].join()")), QStringLiteral("true,false"));
    }

    // History lookups accept 0 up to the forward count only.
    void browserHistory_data()
    {
        QTest::addColumn<bool>("stepBack");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The test has opened a.html and then b.html, so the newest page has one page behind it
        // and none ahead.
        QTest::newRow("counts at the newest page") << false << "[b.backwardCount, b.forwardCount, b.isBackwardAvailable, b.isForwardAvailable].join()" << "1,0,true,false";
        // The upper bound is exclusive: with a forward count of 0 even index 0 is refused,
        // although Qt would take it as the current page.
        QTest::newRow("no forward history: title 0") << false << "'[' + b.historyTitle(0) + ']'" << "[]";
        QTest::newRow("no forward history: url 0") << false << "'[' + b.historyUrl(0) + ']'" << "[]";
        QTest::newRow("counts after backward") << true << "[b.backwardCount, b.forwardCount, b.isForwardAvailable].join()" << "0,1,true";
        QTest::newRow("negative index") << true << "'[' + b.historyTitle(-1) + b.historyUrl(-1) + ']'" << "[]";
        // After one step back the forward count is 1, so index 1 is already out of bounds and
        // index 0 is the single one accepted.
        QTest::newRow("index at forward count") << true << "'[' + b.historyTitle(1) + b.historyUrl(1) + ']'" << "[]";
        QTest::newRow("index 0 goes to the browser") << true << "b.historyTitle(0)" << "First";
        // The folder's path differs from run to run, so just the file name at the end is compared.
        QTest::newRow("source after backward") << true << "b.source.slice(-6)" << "a.html";
        QTest::newRow("forward again") << true << "b.forward(); b.documentTitle" << "Second";
        QTest::newRow("home is the browser's") << false << "b.home(); b.documentTitle" << "First";
        // home without an argument navigates, while home(true) moves the text cursor with mark:
        // text gets selected and the second page stays open.
        QTest::newRow("home with mark is the cursor move") << false << "b.end(); b.home(true); b.hasSelectedText() && b.documentTitle == 'Second'" << "true";
        QTest::newRow("text reads the loaded page's html") << false << "[b.text == b.html, b.text.indexOf('<html>') >= 0].join()"
                                                           << "true,true";
        // Plain text set on the first page is read back plain; going forward replaces the
        // document, and text must then give the html of the new page instead of remembering the
        // earlier form.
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
        // Connected before the first page is opened, so the log must hold two entries, the second
        // being the path of b.html as a string.
        f.eval(QStringLiteral("b.sourceChanged.connect(function(s) { log.push(s); });"
                              "b.source = pageA; b.source = pageB;"));
        // Confirms the common starting point, so that a failure in a row's own code isn't really a
        // page that never loaded.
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
        // The two colons in a row enclose the empty name. The joined log also fixes the order,
        // with link ahead of anchor.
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
        // With openLinks off the browser doesn't follow the url, so the example address is never
        // fetched and the page stays as it is.
        f.eval(QStringLiteral("b.openLinks = false;"
                              "b.linkClicked.connect(function(l) { log.push('link:' + l); });"
                              "b.anchorClicked.connect(function(n, l) { log.push('anchor:' + n + ':' + l); });"
                              "b.highlighted.connect(function(l) { log.push('over:' + l); });"));
        QTextBrowser* browser = f.widget<QTextBrowser>(QStringLiteral("b"));
        // Sending the browser's own signal stands in for a click, so no link has to be laid out
        // and hit with the mouse.
        emit browser->anchorClicked(QUrl(url));
        QCOMPARE(f.str(QStringLiteral("log.join('|')")), expected);
        f.eval(QStringLiteral("log = []"));
        emit browser->highlighted(QUrl(url));
        QCOMPARE(f.str(QStringLiteral("log.join('|')")), QStringLiteral("over:") + url);
    }
};

QStringList* TestTextEdit::s_warnings = nullptr;

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
