// Scroll area, scroll view, date and time edits, dial, LCD number and
// splitter as scripts see them: construction, the separators of the date and
// time formats, the fixed stubs, ignored writes, signal forwarding, the old
// display slot's warnings, scroll-bar switches and splitter panes.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QDial>
#include <QLCDNumber>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QWidget>

// Feeds short scripts to a fresh set of wrapped widgets and compares the text they return with the
// expected text, looking at the underlying Qt widgets where text is not enough. Many tests are a
// pair: a `_data` slot fills rows of script and result through `table()`, and the slot of the same
// name hands each row to `run()`. Each test call builds its own `Fixture`, so no widget state or
// `log` entry passes from one row to the next. The application object is made once, before the
// first fixture. Inside a fixture the script variables are shared, so later `eval()` calls build
// on earlier ones.
class TestSimpleWidgets : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // `w` wraps a child of the top widget; each class is made under it.
    struct Fixture : VyParentFixture
    {
        // The names declared here are script globals that every row relies on. `log` starts empty
        // and collects what the signal tests push.
        Fixture()
        {
            // VyWidget(q) wraps the top widget itself; w is a new child of it.
            eval(QStringLiteral("var w = new VyWidget(new VyWidget(q)), log = [];"
                                "var sa = new VyScrollArea(w), sv = new VyScrollView(w), dte = new VyDateTimeEdit(w),"
                                "    de = new VyDateEdit(w), te = new VyTimeEdit(w), dial = new VyDial(w),"
                                "    lcd = new VyLCDNumber(w), sp = new VySplitter(w);"));
            // Without these variables each later script would fail with an unrelated error, so a
            // broken setup ends the whole run at once and shows the script's own message.
            if (!lastError.isEmpty())
                qFatal("fixture script: %s", qPrintable(lastError));
        }
        // Evaluates `name.getWidget()` and casts the result, so `widget<QDial>("dial")` gives the
        // QDial behind the script's `dial`. The name is pasted in as script text and must be known
        // to the fixture's engine. The result is null when the script returns no object or one of
        // another class, so check it before use where that can happen.
        template <class W> W* widget(const QString& name)
        {
            return qobject_cast<W*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
    };

    // The column names and types must match the QFETCH lines in `run()`; QFETCH looks columns up
    // by name and aborts on a mismatch.
    static void table()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
    }
    // The expected text is compared with the value of the script's last expression, which is why
    // rows end in a plain expression or a `join()`. A failed comparison returns from `run()` only,
    // not from the slot that called it, so callers do nothing after it.
    void run()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

private slots:
    // QTest calls this once before the first test function, so the object exists before any
    // `Fixture`. The test object is its parent and deletes it.
    void initTestCase() { m_app = new VyApp(this); }

    // Each class makes its own Qt widget under the parent and carries its tag.
    void construction_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("widgetClass");
        QTest::newRow("scroll area") << "sa" << "ScrollArea" << "QScrollArea";
        QTest::newRow("scroll view") << "sv" << "ScrollView" << "QAbstractScrollArea";
        QTest::newRow("date-time edit") << "dte" << "DateTimeEdit" << "QDateTimeEdit";
        QTest::newRow("date edit") << "de" << "DateEdit" << "QDateEdit";
        QTest::newRow("time edit") << "te" << "TimeEdit" << "QTimeEdit";
        QTest::newRow("dial") << "dial" << "Dial" << "QDial";
        QTest::newRow("lcd number") << "lcd" << "LCDNumber" << "QLCDNumber";
        QTest::newRow("splitter") << "sp" << "Splitter" << "QSplitter";
    }

    void construction()
    {
        QFETCH(QString, var);
        QFETCH(QString, tag);
        QFETCH(QString, widgetClass);
        Fixture f;
        QObject* wrapper = f.eval(var).toQObject();
        QVERIFY(wrapper);
        // The qualified call reads the name held by the wrapper object itself, even if its class
        // declares an `objectName` of its own.
        QCOMPARE(wrapper->QObject::objectName(), tag);
        QWidget* w = f.widget<QWidget>(var);
        QVERIFY(w);
        // The class name is compared exactly because a cast would be too lenient: a QDateEdit is
        // also a QDateTimeEdit, yet the `de` row must report QDateEdit.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), widgetClass);
        QCOMPARE(w->parentWidget(), f.widget<QWidget>(QStringLiteral("w")));
        QCOMPARE(f.widget<QWidget>(QStringLiteral("w"))->parentWidget(), &f.top);
        // The wrapper's C++ class name doubles as its script constructor, so the same string
        // builds the call without arguments and ends the expected error text.
        const QString className = QString::fromLatin1(wrapper->metaObject()->className());
        QCOMPARE(f.str(QStringLiteral("new %1()").arg(className)),
                 QStringLiteral("Error: Invalid argument(s) when constructing ") + className);
    }

    // The separator of three-field formats, read and rewritten; other
    // shapes read null and ignore writes.
    void separators_data()
    {
        table();
        QTest::newRow("date read") << "de.displayFormat = 'yyyy-MM-dd'; de.separator" << "-";
        QTest::newRow("date full stop") << "de.displayFormat = 'yyyy-MM-dd'; de.separator = '.'; de.displayFormat"
                                        << "yyyy.MM.dd";
        QTest::newRow("date slash") << "de.displayFormat = 'dd.MM.yyyy'; de.separator = '/'; de.displayFormat"
                                    << "dd/MM/yyyy";
        // Once the fields are joined there is no separator left to find, so the read may give
        // either null or an empty text; the row accepts both.
        QTest::newRow("date empty joins, then null")
            << "de.displayFormat = 'yyyy-MM-dd'; de.separator = ''; [de.displayFormat, de.separator === null || de.separator === ''].join()"
            << "yyyyMMdd,true";
        QTest::newRow("date longer separator") << "de.displayFormat = 'd/M/yy'; de.separator = ' - '; de.displayFormat"
                                               << "d - M - yy";
        // If the new format were put together with chained `QString::arg()` calls, a separator of
        // `%3` would itself be taken as a place to fill. The row requires it to come out as plain
        // text.
        QTest::newRow("separator with a place marker is kept")
            << "de.displayFormat = 'yyyy-MM-dd'; de.separator = '%3'; de.displayFormat" << "yyyy%3MM%3dd";
        // With `-` and `/` in one format there is no single separator: the write changes nothing.
        // Nothing follows the bar because the read arrives as an empty text; JavaScript would have
        // appended a null as the word "null".
        QTest::newRow("date two separators differ") << "de.displayFormat = 'yyyy-MM/dd'; de.separator = '.'; de.displayFormat + '|' + de.separator"
                                                    << "yyyy-MM/dd|";
        // The space before `ap` does not count as a differing separator; only the two marks
        // between hours, minutes and seconds are compared.
        QTest::newRow("time with am/pm") << "te.displayFormat = 'hh:mm:ss ap'; te.separator" << ":";
        QTest::newRow("time write keeps am/pm") << "te.displayFormat = 'hh:mm:ss AP'; te.separator = '.'; te.displayFormat"
                                                << "hh.mm.ss AP";
        QTest::newRow("time without am/pm") << "te.displayFormat = 'h:m:s'; te.separator = '-'; te.displayFormat" << "h-m-s";
        QTest::newRow("time two fields") << "te.displayFormat = 'hh:mm'; te.separator = '.'; te.displayFormat + '|' + te.separator"
                                         << "hh:mm|";
        // The writes of `.` must leave no trace, so all four reads are tested for null or empty,
        // including those on the plain date and time edits.
        QTest::newRow("date-time stubs") << "dte.dateSeparator = '.'; dte.timeSeparator = '.';"
                                            "[dte.dateSeparator, dte.timeSeparator, de.dateSeparator, te.timeSeparator]"
                                            ".every(function(s) { return s === null || s === ''; })"
                                         << "true";
    }
    void separators() { run(); }

    // Date, time and limits convert both ways; a time may be written from a
    // text, a Date or a value read before.
    void valuesAndLimits_data()
    {
        table();
        // JavaScript counts months from 0, so month 1 is February and the script adds 1 back
        // before printing. 29 February exists in 2004, a leap year.
        QTest::newRow("date") << "de.date = new Date(2004, 1, 29); de.date.getFullYear() + '-' + (de.date.getMonth() + 1) + '-' + de.date.getDate()"
                              << "2004-2-29";
        // A date past the maximum is moved to the maximum rather than stored: 2010 becomes 2000.
        // The limit written as `max` is read back as `dateMax`.
        QTest::newRow("date limits") << "de.min = new Date(2000, 0, 1); de.max = new Date(2000, 11, 31); de.date = new Date(2010, 5, 5);"
                                        "[de.dateMax.getFullYear(), de.date.getFullYear()].join()"
                                     << "2000,2000";
        // Both limits are inclusive: 31 December gives 11,31 and 1 January gives 0,1, with months
        // counted from 0.
        QTest::newRow("date at both limits") << "de.min = new Date(2000, 0, 1); de.max = new Date(2000, 11, 31);"
                                                " de.date = new Date(2000, 11, 31); var a = [de.date.getMonth(), de.date.getDate()];"
                                                " de.date = new Date(2000, 0, 1); a.push(de.date.getMonth(), de.date.getDate()); a.join()"
                                             << "11,31,0,1";
        QTest::newRow("date below the lower limit") << "de.min = new Date(2000, 0, 1); de.date = new Date(1999, 11, 31);"
                                                       "[de.date.getFullYear(), de.date.getMonth(), de.date.getDate()].join()"
                                                    << "2000,0,1";
        QTest::newRow("time from text") << "te.time = '10:11:12'; te.time.toString()" << "10:11:12.000";
        QTest::newRow("time from text without seconds") << "te.time = '10:11'; te.time.toString()" << "10:11:00.000";
        QTest::newRow("time from text with milliseconds") << "te.time = '10:11:12.345'; te.time.toString()" << "10:11:12.345";
        QTest::newRow("time at the last millisecond") << "te.time = '23:59:59.999'; te.time.toString()" << "23:59:59.999";
        // A time edit starts at midnight, so it is first moved to 10:00; otherwise an ignored
        // write of 00:00 would pass unnoticed.
        QTest::newRow("time at midnight") << "te.time = '10:00'; te.time = '00:00'; te.time.toString()" << "00:00:00.000";
        QTest::newRow("time from Date") << "te.time = new Date(2001, 1, 3, 4, 5, 6); te.time.toString()" << "04:05:06.000";
        // `te.min` is given the value just read from `te.time`, which shows that a read time can
        // be written back. 08:00 then lies below the minimum and is raised to 12:00.
        QTest::newRow("time round trip, limits") << "te.time = '12:00'; te.min = te.time; te.time = '08:00'; [te.timeMin, te.time].join()"
                                                 << "12:00:00.000,12:00:00.000";
        QTest::newRow("time limits, maximum") << "te.max = '10:00'; te.time = '12:00'; [te.timeMax, te.timeMin, te.time].join()"
                                              << "10:00:00.000,00:00:00.000,10:00:00.000";
        QTest::newRow("date-time") << "dte.dateTime = new Date(1999, 11, 31, 23, 59, 0); dte.dateTime.getMinutes() + '/' + dte.time"
                                   << "59/23:59:00.000";
    }
    void valuesAndLimits() { run(); }

    // Date-time changes reach all four signals, in the edit's order
    // (date-time first); date and time edits add their own valueChanged.
    void editSignals_data()
    {
        table();
        // The bracket form with the full signature picks one overload of `valueChanged`. Each
        // handler pushes the edit's name and the signal, so the log shows the order in which the
        // signals were emitted.
        const QString hook = QStringLiteral(
            "function hook(n, e) {"
            "  e['valueChanged(QDateTime)'].connect(function() { log.push(n + '.valueChanged(QDateTime)'); });"
            "  ['dateChanged', 'timeChanged', 'dateTimeChanged'].forEach(function(s) { e[s].connect(function() { log.push(n + '.' + s); }); });"
            "}");
        // Only the date part changes, so `timeChanged` must be missing from the log. The date has
        // to differ from the edit's starting one, as an unchanged value emits nothing.
        QTest::newRow("date-time, date part") << hook + "hook('dte', dte); dte.date = new Date(2001, 0, 2); log.join()"
                                              << "dte.dateTimeChanged,dte.valueChanged(QDateTime),dte.dateChanged";
        // The handler for the typed signal logs the day it receives, so the 2 at the end proves
        // that the argument arrives as a usable Date as well as that this signal comes last.
        QTest::newRow("date edit") << hook + "hook('de', de); de['valueChanged(QDate)'].connect(function(d) { log.push('de.valueChanged(' + d.getDate() + ')'); });"
                                             "de.date = new Date(2001, 0, 2); log.join()"
                                   << "de.dateTimeChanged,de.valueChanged(QDateTime),de.dateChanged,de.valueChanged(2)";
        QTest::newRow("time edit") << hook + "hook('te', te); te['valueChanged(QTime)'].connect(function(t) { log.push('te.valueChanged(' + t + ')'); });"
                                             "te.time = '01:02:03'; log.join()"
                                   << "te.dateTimeChanged,te.valueChanged(QDateTime),te.timeChanged,te.valueChanged(01:02:03.000)";
    }
    void editSignals() { run(); }

    void dialSteps_data()
    {
        table();
        QTest::newRow("positive steps") << "dial.lineStep = 3; dial.pageStep = 7; [dial.lineStep, dial.pageStep].join()" << "3,7";
        QTest::newRow("zero ignored") << "dial.lineStep = 3; dial.pageStep = 7; dial.lineStep = 0; dial.pageStep = 0; [dial.lineStep, dial.pageStep].join()"
                                      << "3,7";
        // Nothing was set before, so the result also pins the starting steps, 1 and 10.
        QTest::newRow("negative ignored") << "dial.lineStep = -2; dial.pageStep = -5; [dial.lineStep, dial.pageStep].join()" << "1,10";
        QTest::newRow("range and value") << "dial.min = 10; dial.max = 20; dial.value = 99; [dial.min, dial.max, dial.value].join()" << "10,20,20";
        // A wrapping dial over a single value keeps every value at that one.
        QTest::newRow("wrapping over one value")
            << "dial.wrapping = true; dial.min = 0; dial.max = 0; dial.value = 1; [dial.wrapping, dial.value].join()" << "true,0";
        // Narrowing the range must pull the current value along: 7 becomes 5 when the maximum
        // drops to 5.
        QTest::newRow("range narrowed to one value under a wrapping dial")
            << "dial.wrapping = true; dial.min = 5; dial.max = 9; dial.value = 7; dial.max = 5; [dial.wrapping, dial.value].join()"
            << "true,5";
        // The value is the smallest int. Its distance from 3 is 2147483651, which no longer fits
        // an int, so it must not be computed in one.
        QTest::newRow("wrapping one value first") << "dial.min = 3; dial.max = 3; dial.wrapping = true; dial.value = -2147483648; dial.value"
                                                  << "3";
        // The value wraps by maximum minus minimum, here 10, so 12 becomes 2. The one-value range
        // in between must not leave wrapping switched off.
        QTest::newRow("wrapping again once the range widens")
            << "dial.wrapping = true; dial.max = 0; dial.max = 10; dial.value = 12; [dial.wrapping, dial.value].join()" << "true,2";
        // The maximum is raised before the minimum so that the range never turns inside out.
        // `grab()` paints the dial at once, which makes the notches get drawn for a range of width
        // 0 at the top of int.
        QTest::newRow("notches of a one-value range at INT_MAX")
            << "dial.notchesVisible = true; dial.max = 2147483647; dial.min = 2147483647; dial.grab(0, 0, 20, 20);"
               "[dial.notchSize > 0, dial.pageStep, dial.value].join()"
            << "true,10,2147483647";
        // The range is 7 wide and the step 50, so minimum plus step would pass INT_MAX. The step
        // is read during the narrow range, after widening it, and from the Qt widget, and must be
        // 50 each time.
        QTest::newRow("page step kept through a range near INT_MAX")
            << "dial.pageStep = 50; dial.max = 2147483647; dial.min = 2147483640; var p = dial.pageStep; dial.min = 0;"
               "[p, dial.pageStep, dial.getWidget().pageStep].join()"
            << "50,50,50";
    }
    void dialSteps() { run(); }

    // The user's steps on a wrapping dial over one value stay there too.
    void dialStepsOverOneValue()
    {
        // With equal limits the width to wrap by is 0, so a plain remainder would divide by zero.
        // The dial's own actions reach the value without going through the script's `value`
        // property.
        Fixture f;
        f.eval(QStringLiteral("dial.wrapping = true; dial.min = 4; dial.max = 4;"));
        QDial* d = f.widget<QDial>(QStringLiteral("dial"));
        d->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        d->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(d->value(), 4);
    }

    // The dial's presses, moves and releases arrive under the dial names.
    void dialSignals()
    {
        Fixture f;
        f.eval(QStringLiteral("['dialPressed', 'dialReleased'].forEach(function(s) { dial[s].connect(function() { log.push(s); }); });"
                              "dial.dialMoved.connect(function(v) { log.push('dialMoved=' + v); });"
                              "dial.valueChanged.connect(function(v) { log.push('valueChanged=' + v); });"));
        QDial* d = f.widget<QDial>(QStringLiteral("dial"));
        // The slider must be down for a position change to count as a move. With tracking on, the
        // value follows the move at once, so releasing adds only `dialReleased` and no second
        // `valueChanged`.
        d->setSliderDown(true);
        d->setSliderPosition(42);
        d->setSliderDown(false);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("dialPressed,dialMoved=42,valueChanged=42,dialReleased"));
    }

    void lcdModes_data()
    {
        table();
        QTest::newRow("initial") << "[lcd.mode, lcd.segmentStyle].join()" << "1,1";
        // The constants are reachable both from the constructor and from an instance.
        QTest::newRow("hex, flat") << "lcd.mode = VyLCDNumber.HEX; lcd.segmentStyle = lcd.Flat; [lcd.mode, lcd.segmentStyle].join()" << "0,2";
        // 4 and 3 lie one past the last mode (Bin, 3) and the last style (Flat, 2), and -1 lies
        // below the first; each of these writes leaves the earlier 3 and 0 in place.
        QTest::newRow("out of range ignored") << "lcd.mode = lcd.Bin; lcd.segmentStyle = lcd.Outline; lcd.mode = 4; lcd.segmentStyle = 3;"
                                                 "lcd.mode = -1; lcd.segmentStyle = -1; [lcd.mode, lcd.segmentStyle].join()"
                                              << "3,0";
        QTest::newRow("enumerations") << "[lcd.Hex, lcd.Dec, lcd.Oct, lcd.Bin, lcd.HEX, lcd.DEC, lcd.OCT, lcd.BIN, lcd.Outline, lcd.Filled, lcd.Flat].join()"
                                      << "0,1,2,3,0,1,2,3,0,1,2";
        QTest::newRow("typed display") << "lcd.displayInt(7); var a = lcd.intValue; lcd.displayFloat(2.5); var b = lcd.value;"
                                          "lcd.intValue = 9; [a, b, lcd.value].join()"
                                       << "7,2.5,9";
    }
    void lcdModes() { run(); }

    // The old slot warns once, naming the typed slot, and displays what the
    // value's type says; a value that is no number leaves the display.
    void lcdDisplay_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<double>("shown");
        QTest::newRow("text") << "'12'" << "displayString" << 12.0;
        QTest::newRow("integer") << "13" << "displayInt" << 13.0;
        QTest::newRow("fraction") << "2.25" << "displayFloat" << 2.25;
        QTest::newRow("boolean") << "true" << "displayFloat" << 1.0;
        // The 5 is what `lcdDisplay()` puts on the display beforehand; it stays because an object
        // gives no number.
        QTest::newRow("no number") << "({})" << "displayFloat" << 5.0;
    }

    void lcdDisplay()
    {
        QFETCH(QString, arg);
        QFETCH(QString, slot);
        QFETCH(double, shown);
        Fixture f;
        f.eval(QStringLiteral("lcd.displayInt(5)"));
        // The expected message has to be registered before the call, and the test fails if it
        // never arrives. The pattern accepts any line number but fixes the file name and the slot
        // that is recommended.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
            QStringLiteral("vjlcdnumber\\.cpp\\(\\d+\\): VyLCDNumber::display\\(\\) is deprecated - use %1\\(\\) instead\\.$").arg(slot)));
        f.eval(QStringLiteral("lcd.display(%1)").arg(arg));
        QCOMPARE(f.widget<QLCDNumber>(QStringLiteral("lcd"))->value(), shown);
    }

    // Forced scroll bars stay as set whatever the content's size.
    void scrollBarSwitches()
    {
        Fixture f;
        f.eval(QStringLiteral("var big = new VyWidget(w); big.setFixedSize(900, 900); sa.setWidget(big);"
                              "sa.setHorizontalScrollbarDisplay(false); sa.setVerticalScrollbarDisplay(true);"
                              "sa.setFixedSize(100, 100); sa.hideFrame();"));
        QScrollArea* a = f.widget<QScrollArea>(QStringLiteral("sa"));
        // `isVisible()` is true only once the window itself is shown, so the bars can be judged
        // only after this wait.
        f.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        QCOMPARE(a->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The 900-pixel content is far wider than the 100-pixel area, so a bar shown as needed
        // would appear here.
        QVERIFY(!a->horizontalScrollBar()->isVisible());
        QVERIFY(a->verticalScrollBar()->isVisible());
        QCOMPARE(a->frameShape(), QFrame::NoFrame);
        QCOMPARE(a->widget(), f.widget<QWidget>(QStringLiteral("big")));
        f.eval(QStringLiteral("sa.setHorizontalScrollbarDisplay(true)"));
        QCOMPARE(a->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The child lies at 800 in an area 100 high, so it can come into view only if the vertical
        // bar moves away from 0.
        f.eval(QStringLiteral("var child = new VyWidget(big); child.setGeometry(800, 800, 10, 10); sa.ensureWidgetVisible(child, 0, 0);"));
        QVERIFY(a->verticalScrollBar()->value() > 0);
    }

    // Refused without a crash: a scrolled widget or pane that would contain
    // its container, arguments that are no widget wrappers, and a child to
    // show while nothing is scrolled.
    void refusedArguments()
    {
        Fixture f;
        // `w` is the parent of both `sa` and `sp`; taking it in would make a widget its own
        // ancestor. The first two calls run while the area still holds nothing, and the layout
        // wrapper stands for an object that is no widget.
        QCOMPARE(f.str(QStringLiteral("sa.ensureWidgetVisible(new VyWidget(w)); sa.ensureVisible(10, 10, 1);"
                                      "sa.setWidget(w); sa.setWidget(sa); sa.setWidget(null);"
                                      "sp.addWidget(sp); sp.insertWidget(0, w); sp.addWidget(null); sp.addWidget(new VyVBoxLayout(w));"
                                      "[sp.count(), sp.indexOf(null), sp.indexOf(w)].join()")),
                 QStringLiteral("0,-1,-1"));
        QVERIFY(!f.widget<QScrollArea>(QStringLiteral("sa"))->widget());
        // A refusal must also leave the parents alone, since a reparented widget could still
        // report the right counts.
        QCOMPARE(f.widget<QWidget>(QStringLiteral("w"))->parentWidget(), &f.top);
        QCOMPARE(f.widget<QWidget>(QStringLiteral("sa"))->parentWidget(), f.widget<QWidget>(QStringLiteral("w")));
    }

    // The scroll area deletes the widget it holds when it takes another: a
    // widget inside the held one is refused, and both stay.
    void scrollAreaKeepsAWidgetInsideItsOwn()
    {
        Fixture f;
        // Accepting `y` would delete `x`, and with it its child `y`, leaving the area with a
        // deleted widget.
        f.eval(QStringLiteral("var x = new VyWidget(w), y = new VyWidget(x), z = new VyWidget(w); sa.setWidget(x); sa.setWidget(y);"));
        auto* area = f.widget<QScrollArea>(QStringLiteral("sa"));
        // QPointer turns null when its widget is deleted, so the last check can ask about both
        // widgets without touching freed memory.
        QPointer<QWidget> x = f.widget<QWidget>(QStringLiteral("x"));
        QPointer<QWidget> y = f.widget<QWidget>(QStringLiteral("y"));
        QVERIFY(x && y);
        QCOMPARE(area->widget(), x.data());
        QCOMPARE(y->parentWidget(), x.data());
        // `z` lies outside the held widget and is accepted: the area deletes `x`, which takes `y`
        // along.
        f.eval(QStringLiteral("sa.setWidget(z);"));
        QCOMPARE(area->widget(), f.widget<QWidget>(QStringLiteral("z")));
        QVERIFY(!x && !y);
    }

    void splitter_data()
    {
        table();
        // `b` is inserted at 0 and pushes `a` to 1, so pane 1 is `a` in the rows below.
        const QString panes = QStringLiteral("var a = new VyWidget(w), b = new VyWidget(w); sp.addWidget(a); sp.insertWidget(0, b);");
        QTest::newRow("panes") << panes + "[sp.count(), sp.indexOf(a), sp.indexOf(b)].join()" << "2,1,0";
        // The two wrappers are different objects, yet both read the name set through `a`, so the
        // name belongs to the pane and not to one wrapper.
        QTest::newRow("widget(i) makes a new wrapper each call")
            << panes + "a.name = 'a'; var x = sp.widget(1), y = sp.widget(1); [x === y, x.name, y.name].join()" << "false,a,a";
        QTest::newRow("widget beyond the panes wraps nothing") << panes + "sp.widget(5).getWidget() === null" << "true";
        QTest::newRow("orientation") << "sp.orientation = VyWidget.Vertical; var o = sp.orientation; sp.orientation = 3; sp.orientation = 0; [o, sp.orientation].join()"
                                     << "2,2";
        // Index 9 is past the two panes: the write has no effect and the read gives false. Pane 1
        // keeps its default, true.
        QTest::newRow("collapsible") << panes + "sp.setCollapsible(0, false); sp.setCollapsible(9, false); [sp.isCollapsible(0), sp.isCollapsible(1), sp.isCollapsible(9)].join()"
                                     << "false,true,false";
        QTest::newRow("state round trip") << panes + "sp.handleWidth = 7; var s = sp.saveState(); [sp.restoreState(s), sp.handleWidth].join()"
                                          << "true,7";
        QTest::newRow("flags") << "sp.childrenCollapsible = false; sp.opaqueResize = false; [sp.childrenCollapsible, sp.opaqueResize].join()"
                               << "false,false";
        // Wider handles overflowed Qt's sums of the panes, whose layout then ran for minutes:
        // bounded by the largest window side, and then by the thickness a strip
        // along a whole window side may have (the style paints a handle through
        // a pixmap of its size).
        QTest::newRow("handle width bounded by a strip along the largest window side")
            << panes + "sp.handleWidth = 2147483647; sp.setFixedSize(1, 2147483647); sp['grab(QRect)']({x: 1, y: 2, width: 3, height: 4});"
                       "var h = sp.handleWidth; sp.handleWidth = -5; [h, sp.handleWidth >= 0].join()"
            << "2048,true";
    }
    // A saved state carries the handle width: one a script restores is
    // bounded as if it were set.
    void splitterStateWithAHugeHandle()
    {
        Fixture f;
        // A plain QSplitter takes INT_MAX without the wrapper's bound, which is how the saved
        // state gets a width that the script's own setter would not let through.
        QSplitter source;
        source.setHandleWidth(INT_MAX);
        f.engine->globalObject().setProperty(QStringLiteral("state"), f.engine->toScriptValue(source.saveState()));
        QCOMPARE(f.str(QStringLiteral("var a = new VyWidget(w); sp.addWidget(a); [sp.restoreState(state), sp.handleWidth].join()")),
                 QStringLiteral("true,2048"));
    }

    void splitter()
    {
        // Only this row uses an index past the panes, for which Qt prints one warning per call.
        // Registering the messages for other rows would fail them, because an expected message
        // that never comes is an error.
        if (QTest::currentDataTag() == QLatin1String("collapsible")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QSplitter::setCollapsible")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QSplitter::isCollapsible")));
        }
        run();
    }

    // Once the widgets are gone, reads give defaults and nothing crashes.
    void widgetsGone()
    {
        Fixture f;
        // All the fixture's widgets are children of `w` and are deleted with it, while the script
        // wrappers live on without a widget.
        delete f.widget<QWidget>(QStringLiteral("w"));
        // The writes come first and must be harmless; then each read gives its type's default.
        // `join()` writes null and empty texts as nothing, so the doubled bar is the missing pane
        // and the outer bars enclose empty texts.
        QCOMPARE(f.str(QStringLiteral("de.separator = '.'; te.time = '01:00'; dial.lineStep = 4; lcd.display('1'); sp.addWidget(w);"
                                      "[de.separator, dial.lineStep, lcd.mode, sp.count(), sp.widget(0), sa.widgetResizable, te.displayFormat].join('|')")),
                 QStringLiteral("|0|0|0||false|"));
    }
};

// The generated `main()` creates the QApplication that widgets need before it runs the tests. The
// moc include after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestSimpleWidgets)
#include "tst_simplewidgets.moc"
