// The desktop, label, line edit and combo box wrappers as scripts see them:
// the desktop's screen answers, the label's styling writes and their
// signals, its buddy, the line edit's signal order, cursor moves and plain
// validators, the combo box's user data, signals and Qt3-style members.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyelidedlabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <climits>
#include <cmath>

// Runs short scripts against freshly made wrappers and compares what they return, and which
// signals they set off, with expected text. Table rows go through checkTable(), which builds a
// Fixture, wraps the row's code in a function and appends the shared script array "log" to the
// result. The Fixture's setup script connects the label, line edit and combo box signals to that
// array, so one string covers both value and signal order. Tests that must see the Qt side, such
// as validators, buddies and real key presses, fetch the wrapped widget with widget<W>() and
// inspect or drive it directly.
class TestFormWidgets : public QObject
{
    Q_OBJECT

    struct Fixture : VyParentFixture
    {
        Fixture()
        {
            // Each handler appends the signal's name, cut at the first bracket, and "=value" if
            // the signal carries an argument: activated(int) with 1 logs "activated=1", lostFocus
            // logs just its name. The full signatures pick one overload each, so both forms of a
            // signal are seen. Handlers look up the global "log" when they run, which is why a
            // test may assign log = [] and keep its connections.
            eval(QStringLiteral(
                "var w = new VyWidget(q), l = new VyLabel(w), e = new VyLineEdit(w), c = new VyComboBox(w);"
                "var d = new VyDesktopWidget(), log = [];"
                "function logAll(obj, names) { names.forEach(function(s) {"
                "  obj[s].connect(function(v) { log.push(s.replace(/\\(.*/, '') + (arguments.length ? '=' + v : '')); }); }); }"
                "logAll(l, ['textFormatChanged', 'textInteractionFlagsChanged', 'primitiveChanged', 'textStyleChanged',"
                "           'elideModeChanged']);"
                "logAll(e, ['lostFocus', 'editingFinished', 'returnPressed']);"
                "logAll(c, ['activated(int)', 'activated(QString)', 'currentIndexChanged(int)',"
                "           'currentIndexChanged(QString)', 'highlighted(int)', 'highlighted(QString)', 'textChanged']);"));
        }
        // Evaluates name + ".getWidget()", so "l" yields the Qt widget behind the script's label.
        // The result is null if that object is not a W, and callers use it unchecked: name and W
        // must belong together.
        template <class W>
        W* widget(const char* name)
        {
            return qobject_cast<W*>(eval(QString::fromLatin1(name) + QStringLiteral(".getWidget()")).toQObject());
        }
    };

    // Runs code and compares its value, then what it logged.
    static void checkTable()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        // The function wrapper lets a row use return and its own variables. r is assigned before
        // log is joined, so signals raised by the row's code are included. The text before ';' is
        // the value and the rest is the log: "3;" means 3 and no logged signal,
        // "0;elideModeChanged=0" means 0 after one change.
        QCOMPARE(f.str(QStringLiteral("var r = (function() { %1 })(); r + ';' + log.join()").arg(code)), expected);
    }

    // QFETCH finds columns by these names, so they must match the ones read in checkTable() and
    // plainValidators(). A data function has to call this before its first newRow().
    static void addColumns()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
    }

private slots:
    void initTestCase() { new VyApp(this); }

    // Offscreen there is one 800x600 screen.
    void desktop_data()
    {
        // A join() in a row packs several answers into one string, so a mismatch shows them all
        // together.
        addColumns();
        QTest::newRow("counts") << "return [d.screenCount, d.primaryScreen, d.virtualDesktop].join()" << "1,0,false;";
        QTest::newRow("default screen") << "var g = d.screenGeometry(); return [g.x, g.y, g.width, g.height].join()"
                                        << "0,0,800,600;";
        // -1 stands for the primary screen and gives the same 800 pixels as screen 0.
        QTest::newRow("available") << "return d.availableGeometry(-1).width + ',' + d.availableGeometry(0).height"
                                   << "800,600;";
        // With one screen the valid number is 0, so both 5 and 1 give an empty rectangle of width
        // 0.
        QTest::newRow("screen out of range") << "return d.screenGeometry(5).width + ',' + d.availableGeometry(1).width"
                                             << "0,0;";
        // A point or a widget is a script object, which also converts to a
        // number or a point: those forms are called by their signatures.
        QTest::newRow("point") << "return d.screenNumber({x: 10, y: 10}) + ',' + d['screenGeometry(QPoint)']({x: 5000, y: 0}).width"
                               << "0,800;";
        QTest::newRow("widget") << "var n = d['screenNumber(const QWidget*)'](w.getWidget());"
                                   " return n + ',' + d['availableGeometry(const QWidget*)'](w.getWidget()).width"
                                << "0,800;";
        // A plain object fits more than one overload, so the call must throw. If it went through,
        // the function would return nothing and the row would read "undefined;", so a silent
        // success cannot pass.
        QTest::newRow("plain point is ambiguous") << "try { d.screenGeometry({x: 1, y: 1}); } catch (x) { return x.name; }"
                                                  << "TypeError;";
        QTest::newRow("no widget") << "return d.screenNumber()" << "0;";
        // Sorting the keys keeps the comparison independent of the order in which the map lists
        // them.
        QTest::newRow("map keys") << "return Object.keys(d.screen()).sort().join()"
                                  << "availableGeometry,depth,geometry,logicalDotsPerInchX,logicalDotsPerInchY,name,"
                                     "physicalDotsPerInchX,physicalDotsPerInchY,size;";
        QTest::newRow("map values") << "var s = d.screen(0); return [s.size.width, s.size.height, s.depth,"
                                       " s.logicalDotsPerInchX, s.physicalDotsPerInchY, s.name === ''].join()"
                                    << "800,600,32,100,100,true;";
        // A number out of range describes the primary screen, but its
        // available geometry is the empty one of that number.
        QTest::newRow("map out of range") << "var s = d.screen(7); return s.geometry.width + ',' + s.availableGeometry.width"
                                          << "800,0;";
        // This row checks that the desktop wrapper hands out a widget; the wrappers' names are
        // compared in wrapperTags().
        QTest::newRow("tag") << "return d.getWidget() != null" << "true;";
    }

    void desktop() { checkTable(); }

    void label_data()
    {
        addColumns();
        // 3 is Qt::ElideNone. The rows below rely on it as the starting value: writing 3 again
        // must log nothing, and a refused write must read back as 3.
        QTest::newRow("starts without eliding") << "return l.elideMode" << "3;";
        QTest::newRow("elideMode same") << "l.elideMode = 3; return l.elideMode" << "3;";
        // ElideLeft is 0, so the second assignment repeats the first. One log entry for two writes
        // shows that the signal follows a change of value, not each write.
        QTest::newRow("elideMode change") << "l.elideMode = VyWidget.ElideLeft; l.elideMode = 0; return l.elideMode"
                                          << "0;elideModeChanged=0";
        QTest::newRow("elideMode out of range") << "l.elideMode = 9; return l.elideMode" << "3;";
        QTest::newRow("textFormat same") << "l.textFormat = l.AutoText; return l.textFormat" << "2;";
        // RichText is 1, so again two equal writes give one signal. The label starts at 2,
        // AutoText, which is also what the refused values 42 and -1 leave in place.
        QTest::newRow("textFormat change") << "l.textFormat = VyLabel.RichText; l.textFormat = 1; return l.textFormat"
                                           << "1;textFormatChanged=1";
        QTest::newRow("textFormat out of range") << "l.textFormat = 42; return l.textFormat" << "2;";
        QTest::newRow("interaction flags") << "l.textInteractionFlags = 3; l.textInteractionFlags = 3; return l.textInteractionFlags"
                                           << "3;textInteractionFlagsChanged=3";
        // 0x1000 | 5 is 4096 + 5 = 4101, the same number as 0x1005. The unnamed bit must survive
        // the round trip, or the read would differ and the second write would count as a change.
        QTest::newRow("interaction flags Qt does not name")
            << "l.textInteractionFlags = 0x1000 | 5; l.textInteractionFlags = 0x1005; return l.textInteractionFlags"
            << "4101;textInteractionFlagsChanged=4101";
        // 3 is the highest text format these rows accept; together with the 42 and -1 rows it
        // marks the limits of the range check.
        QTest::newRow("textFormat Markdown") << "l.textFormat = 3; l.textFormat = 3; return l.textFormat"
                                             << "3;textFormatChanged=3";
        QTest::newRow("textFormat below range") << "l.textFormat = -1; return l.textFormat" << "2;";
        QTest::newRow("primitive reads") << "return l.primitive" << "PE_Widget;";
        QTest::newRow("primitive same") << "l.primitive = 'PE_Widget'; return l.primitive" << "PE_Widget;";
        QTest::newRow("primitive unknown") << "l.primitive = 'PE_Nothing'; return l.primitive" << "PE_Widget;";
        QTest::newRow("primitive host name") << "l.primitive = 'PE_DownArrow'; return l.primitive"
                                             << "PE_DownArrow;primitiveChanged=PE_DownArrow";
        // Three writes leave one log entry: TS_Label changes nothing, TS_Heading is taken, and the
        // unknown TS_Huge is dropped without disturbing the current style.
        QTest::newRow("textStyle") << "l.textStyle = 'TS_Label'; l.textStyle = 'TS_Heading'; l.textStyle = 'TS_Huge';"
                                      " return l.textStyle"
                                   << "TS_Heading;textStyleChanged=TS_Heading";
        QTest::newRow("clear") << "l.text = 'x'; l.clear(); return l.text === ''" << "true;";
        // Strict equality needs buddy() to return the same script object that was set. The
        // variable b also keeps that wrapper referenced, since a collected one makes buddy()
        // answer null, as labelBuddyLifetime() shows.
        QTest::newRow("buddy kept") << "var b = new VyLineEdit(w); l.setBuddy(b); return l.buddy() === b" << "true;";
        QTest::newRow("buddy removed") << "l.setBuddy(new VyLineEdit(w)); l.setBuddy(null); return l.buddy()" << "null;";
        QTest::newRow("construction") << "try { new VyLabel(); } catch (x) { return x.message; }"
                                      << "Invalid argument(s) when constructing VyLabel;";
    }

    void label() { checkTable(); }

    // The label's buddy is the wrapper's widget; once the script lets the
    // wrapper go, the label answers null and keeps the widget as its buddy.
    void labelBuddyLifetime()
    {
        Fixture f;
        // The line edit's wrapper is stored in no script variable, so the collect() below is free
        // to take it.
        f.eval(QStringLiteral("l.setBuddy(new VyLineEdit(w));"));
        QLabel* label = f.widget<QLabel>("l");
        QVERIFY(qobject_cast<QLineEdit*>(label->buddy()));
        QVERIFY(qobject_cast<VyElidedLabel*>(label));
        // The label pointer was fetched before this, so the checks after it compare the script's
        // answer with Qt's own buddy on the same label.
        f.collect();
        QCOMPARE(f.str(QStringLiteral("l.buddy()")), QStringLiteral("null"));
        QVERIFY(label->buddy());
    }

    void lineEdit_data()
    {
        addColumns();
        // Each step lands on the start of the next word: 0 to 4 ("two"), then 4 to 8 ("three").
        QTest::newRow("word moves") << "e.text = 'one two three'; e.home(); e.cursorWordForward(false, 2);"
                                       " return e.cursorPosition"
                                    << "8;";
        // From the end at 13 the cursor steps back to 8 and then 4; with marking on, the selection
        // covers 4 to 13.
        QTest::newRow("word moves backward, marking") << "e.text = 'one two three'; e.end(); e.cursorWordBackward(true, 2);"
                                                         " return e.selectedText"
                                                      << "two three;";
        QTest::newRow("no word move for 0 steps") << "e.text = 'one two'; e.end(); e.cursorWordBackward(false, 0);"
                                                     " return e.cursorPosition"
                                                  << "7;";
        QTest::newRow("huge moves stop at the ends") << "e.text = 'abc'; e.home(); e.cursorForward(true, 2000000000);"
                                                        " e.cursorWordForward(false, 2000000000); return e.cursorPosition"
                                                     << "3;";
        QTest::newRow("backward by default one") << "e.text = 'abc'; e.end(); e.cursorBackward(); return e.cursorPosition"
                                                 << "2;";
        // Each step searches the word again: steps stop once the cursor does.
        QTest::newRow("word moves over one long word stop at its start")
            << "e.maxLength = 100000; e.text = Array(100001).join('x'); e.end(); e.cursorWordBackward(true, 2147483647);"
               " var a = [e.selectedText.length, e.cursorPosition]; e.cursorWordForward(false, 2147483647);"
               " a.push(e.selectedText.length, e.cursorPosition); return a.join()"
            << "100000,0,0,100000;";
        // A length of INT_MAX from 1 is cut at the end of the text, giving "bc" with the cursor at
        // 3. A negative length selects backwards, so from 2 it stops at 0 with "ab" selected.
        // Adding start and length unchecked would overflow an int here.
        QTest::newRow("selections reaching past the text stop at its ends")
            << "e.text = 'abc'; e.setSelection(1, 2147483647); var a = [e.selectedText, e.cursorPosition];"
               " e.setSelection(2, -2147483648); a.push(e.selectedText, e.cursorPosition); return a.join()"
            << "bc,3,ab,0;";
        // The mask holds one digit, so position 1 is already its end: nothing is selected, the
        // pasted "1" finds no room, and text and cursor stay as they were.
        QTest::newRow("paste into a mask after a selection past the text")
            << "e.text = '1'; e.inputMask = '9'; e.selectAll(); e.copy(); e.setSelection(1, 2147483647); e.paste();"
               " return [e.text, e.cursorPosition].join()"
            << "1,1;";
        // The plain name hasSelectedText reads the property, so the slot of the same name is
        // reached by its full signature in brackets.
        QTest::newRow("slots hidden by properties") << "e.text = 'abc'; e.selectAll();"
                                                       " return [e['hasSelectedText()'](), e['selectedText()'](), e.hasSelectedText].join()"
                                                    << "true,abc,true;";
        QTest::newRow("echo mode") << "e.echoMode = e.Password; e.echoMode = 17; return e.echoMode" << "2;";
        QTest::newRow("echo mode at its ends") << "e.echoMode = e.PasswordEchoOnEdit; var a = [e.echoMode];"
                                                  " e.echoMode = e.Normal; a.push(e.echoMode); return a.join()"
                                               << "3,0;";
        QTest::newRow("clearModified") << "e.modified = true; e.clearModified(); return e.modified" << "false;";
        QTest::newRow("int validator") << "e.setIntValidator(0, 10); e.text = '11'; return e.acceptableInput" << "false;";
        // Array elements are evaluated left to right: the first reads the verdict on 'ABB', the
        // second assigns 'abb' through the comma expression and then reads again.
        QTest::newRow("regexp validator, case-sensitive by default") << "e.setRegExValidator('ab+'); e.text = 'ABB';"
                                                                       " return [e.acceptableInput, (e.text = 'abb', e.acceptableInput)].join()"
                                                                    << "false,true;";
        QTest::newRow("regexp validator, case-insensitive") << "e.setRegExValidator('ab+', false); e.text = 'ABB';"
                                                              " return e.hasAcceptableInput()"
                                                           << "true;";
        QTest::newRow("enumeration") << "return [VyLineEdit.Normal, e.NoEcho, e.Password, e.PasswordEchoOnEdit].join()"
                                     << "0,1,2,3;";
    }

    void lineEdit() { checkTable(); }

    // The plain validators keep Qt's defaults unless a value asks otherwise:
    // equal bounds keep the range, a negative count the decimals. The
    // installed validator reads as "kind bottom,top[,decimals,notation]".
    void plainValidators_data()
    {
        addColumns();
        // The expected infinities are formatted by QString::arg, as are the values read back in
        // plainValidators(), so both sides spell them alike. 1000 decimals and notation 1
        // (scientific) are QDoubleValidator's defaults.
        const QString dflt = QStringLiteral("%1,%2,1000,1").arg(-HUGE_VAL).arg(HUGE_VAL);
        QTest::newRow("int range") << "e.setIntValidator(2, 9)" << "int 2,9";
        QTest::newRow("int equal bounds: Qt's range") << "e.setIntValidator(5, 5)"
                                                      << QStringLiteral("int %1,%2").arg(INT_MIN).arg(INT_MAX);
        QTest::newRow("double, negative decimals: Qt's count") << "e.setDoubleValidator(0, 1, -1)" << "double 0,1,1000,1";
        // Bounds and decimals are judged separately: the equal bounds 2 and 2 leave the infinite
        // range, while the count 3 is still applied.
        QTest::newRow("double equal bounds: Qt's range") << "e.setDoubleValidator(2, 2, 3)"
                                                         << QStringLiteral("double %1,%2,3,1").arg(-HUGE_VAL).arg(HUGE_VAL);
        // NaN compares unequal to every number, so the test for equal bounds does not catch it and
        // the range is set as given.
        QTest::newRow("double NaN bound counts as different") << "e.setDoubleValidator(NaN, 1, 2, true)" << "double nan,1,2,1";
        QTest::newRow("double: every default kept") << "e.setDoubleValidator(0, 0, -1, false)" << "double " + dflt;
        QTest::newRow("later call replaces") << "e.setIntValidator(0, 3); e.setDoubleValidator(0, 1, 2)" << "double 0,1,2,1";
    }

    void plainValidators()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(code);
        // Checked first so that a script error is reported with its own text rather than as a
        // validator mismatch.
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        const QValidator* v = f.widget<QLineEdit>("e")->validator();
        // Stays empty if no validator, or one of another kind, is installed, and the comparison
        // below then fails.
        QString seen;
        if (auto* i = qobject_cast<const QIntValidator*>(v))
            seen = QStringLiteral("int %1,%2").arg(i->bottom()).arg(i->top());
        else if (auto* d = qobject_cast<const QDoubleValidator*>(v))
            seen = QStringLiteral("double %1,%2,%3,%4").arg(d->bottom()).arg(d->top()).arg(d->decimals()).arg(int(d->notation()));
        QCOMPARE(seen, expected);
    }

    // Each return-pressed and editing-finished emission reaches scripts as
    // lostFocus followed by the signal itself.
    void lineEditLostFocusOrder()
    {
        Fixture f;
        QLineEdit* edit = f.widget<QLineEdit>("e");
        // Emitting Qt's signals by hand tests the wrapper's forwarding alone; the key press
        // further down checks that a real Return yields the same sequence.
        emit edit->returnPressed();
        emit edit->editingFinished();
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("lostFocus,returnPressed,lostFocus,editingFinished"));
        // Clears the entries of the hand-made emissions, so that the second comparison sees just
        // the key press.
        f.eval(QStringLiteral("log = []"));
        f.top.show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("lostFocus,returnPressed,lostFocus,editingFinished"));
    }

    void comboBox_data()
    {
        addColumns();
        // Gives a, b, c at 0, 1, 2, as insertItem without an index appends. The log is emptied
        // last because the first item added to an empty box becomes current and would be logged.
        const QString fill = QStringLiteral("c.addItem('a', 'x'); c.addItem('b'); c.insertItem('c'); log = [];");
        // Items without data and the missing item 9 all join as empty text, so this row cannot
        // tell them apart; comboBoxUserDataKinds() looks at the stored variants instead.
        QTest::newRow("user data as text") << fill + "return [c.itemData(0), c.itemData(1), c.itemData(2), c.itemData(9)].join('|')"
                                           << "x|||;";
        QTest::newRow("find") << fill + "return [c.findData('x'), c.findData('X'), c.findText('c'), c.findText('C')].join()"
                              << "0,-1,2,-1;";
        // One change of index gives three entries in a fixed order: the number, the text, then
        // textChanged.
        QTest::newRow("index change signals") << fill + "c.currentItem = 1; return c.currentText"
                                              << "b;currentIndexChanged=1,currentIndexChanged=b,textChanged=b";
        QTest::newRow("currentText picks a matching item") << fill + "c.currentText = 'c'; return c.currentItem"
                                                           << "2;currentIndexChanged=2,currentIndexChanged=c,textChanged=c";
        // Reading item 2 and the count as well shows that item 0 was selected and that no item was
        // renamed or added.
        QTest::newRow("currentText picks item 0") << fill + "c.currentItem = 2; log = []; c.currentText = 'a';"
                                                   " return [c.currentItem, c.itemText(2), c.count].join()"
                                                << "0,c,3;currentIndexChanged=0,currentIndexChanged=a,textChanged=a";
        QTest::newRow("currentText picks the last item") << fill + "c.currentText = 'c'; return [c.currentItem, c.itemText(0)].join()"
                                                         << "2,a;currentIndexChanged=2,currentIndexChanged=c,textChanged=c";
        // No item is called 'z', so the current one, item 0, takes that text. The count stays 3,
        // and as the index does not move, nothing is logged.
        QTest::newRow("currentText renames the current item") << fill + "c.currentText = 'z'; return c.itemText(0) + c.count"
                                                              << "z3;";
        // The list grows from a,b,c to a,m,b,c and then p,q,a,m,b,c, so m with its data 'u' sits
        // at 3. The current item 'a' is pushed from 0 to 2, which is reported as an index change
        // although its text is the same.
        QTest::newRow("insert at index") << fill + "c.insertItem(1, 'm', 'u'); c.insertItems(0, ['p', 'q']);"
                                                   " return [c.text(0), c.text(3), c.itemData(3), c.count].join()"
                                         << "p,m,u,6;currentIndexChanged=2,currentIndexChanged=a,textChanged=a";
        // Removing item 0 shifts 'c' and its data from 2 to 1. The current item was the one
        // removed, so 'b' takes over index 0 and is announced.
        QTest::newRow("setItemData and remove") << fill + "c.setItemData(2, 'v'); c.removeItem(0); return c.findData('v')"
                                                << "1;currentIndexChanged=0,currentIndexChanged=b,textChanged=b";
        // InsertAtTop is 1 and the highest insert policy is 6, so 7 is refused. Size policies end
        // at 3, so 4 leaves the initial 1.
        QTest::newRow("policies out of range") << "c.insertPolicy = c.InsertAtTop; c.insertPolicy = 7; c.sizeAdjustPolicy = 4;"
                                                  " return c.insertPolicy + ',' + c.sizeAdjustPolicy"
                                               << "1,1;";
        QTest::newRow("enumerations") << "return [VyComboBox.InsertAlphabetically, c.AdjustToMinimumContentsLengthWithIcon].join()"
                                      << "6,3;";
    }

    void comboBox() { checkTable(); }

    // What the user does in the list reaches both forms of each signal,
    // the index form first.
    void comboBoxUserSignals()
    {
        Fixture f;
        f.eval(QStringLiteral("c.addItem('a'); c.addItem('b'); c.addItem('c'); log = [];"));
        QComboBox* box = f.widget<QComboBox>("c");
        box->window()->show();
        // The popup is opened from a window that is really on screen, so the test waits for that
        // before calling showPopup().
        QVERIFY(QTest::qWaitForWindowExposed(box->window()));
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        f.eval(QStringLiteral("log = []"));   // the open list highlights the current item first
        // The keys go to the list view, as a user's would while the popup is open. Down moves the
        // highlight from item 0 to item 1 without changing the current index.
        QTest::keyClick(box->view(), Qt::Key_Down);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("highlighted=1,highlighted=b"));
        f.eval(QStringLiteral("log = []"));
        // Return accepts the highlighted item: the index changes first, and activated follows once
        // the box already holds the new item.
        QTest::keyClick(box->view(), Qt::Key_Return);
        QCOMPARE(f.str(QStringLiteral("log.join()")),
                 QStringLiteral("currentIndexChanged=1,currentIndexChanged=b,textChanged=b,activated=1,activated=b"));
    }

    // addItem stores a null string as user data; the Qt3 insertItem none.
    void comboBoxUserDataKinds()
    {
        Fixture f;
        f.eval(QStringLiteral("c.addItem('b'); c.insertItem('c');"));
        QComboBox* box = f.widget<QComboBox>("c");
        // A null QString inside a QVariant still makes a valid variant of type QString, whereas
        // item 1 must hold an invalid one. Scripts see both as empty text, so the difference has
        // to be read from the widget.
        QCOMPARE(box->itemData(0).userType(), int(QMetaType::QString));
        QVERIFY(box->itemData(0).toString().isNull());
        QVERIFY(!box->itemData(1).isValid());
    }

    void wrapperTags()
    {
        // The names compared are those of the wrapper objects themselves, not of the widgets they
        // wrap, so the script values are used without getWidget().
        Fixture f;
        QStringList tags;
        for (const char* name : {"d", "l", "e", "c"})
            tags << f.eval(QString::fromLatin1(name)).toQObject()->QObject::objectName();
        QCOMPARE(tags, QStringList({"DesktopWidget", "Label", "LineEdit", "ComboBox"}));
    }
};

// Creates the QApplication that widgets need and runs the private slots, feeding each test from
// the function of the same name ending in _data. The .moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFormWidgets)
#include "tst_formwidgets.moc"
