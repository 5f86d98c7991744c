// The host's sliders and colour chooser as scripts use them.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vycolorwgt.h"
#include "vyslider.h"

#include <QLineEdit>
#include <QSlider>
#include <QWidget>

// The table rows each run one script and compare its result as a string, while the two later tests
// go through getWidget() to the Qt widgets behind the script objects and work those directly.
class TestSliders : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    using Fixture = VyParentFixture;

private slots:
    // One VyApp serves all the tests; as a child of the test object it is destroyed together with
    // it.
    void initTestCase() { m_app = new VyApp(this); }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Shared start of the constructor errors; the rows append the class name they expect.
        const QString error = QStringLiteral("Error: Invalid argument(s) when constructing ");

        QTest::newRow("second names are the same class")
            << "[VyIntSlider === VjIntSlider, VyFloatSlider === VjFloatSlider,"
               " VyEnumSlider === VjEnumSlider, VyColorWgt === VjColorWgt].join()"
            << "true,true,true,true";
        QTest::newRow("no argument") << "new VjIntSlider()" << error + "VjIntSlider";
        QTest::newRow("two arguments") << "new VjFloatSlider(w, w)" << error + "VjFloatSlider";
        // A layout is a valid script object but no widget, so the constructor has to refuse it by
        // kind and not just by argument count.
        QTest::newRow("not a widget") << "new VyColorWgt(new VyVBoxLayout(w))" << error + "VjColorWgt";
        // Both names lead to one class, so an error raised through the Vy name still carries the
        // Vj name.
        QTest::newRow("alias error names the class") << "new VyEnumSlider(3)" << error + "VjEnumSlider";

        // With clamping on, 20 is cut to the maximum 10; after clamped = false the same assignment
        // stays 20, and the text follows the value.
        QTest::newRow("int clamps to its range")
            << "var s = new VjIntSlider(w); s.min = 0; s.max = 10; s.value = 20; var a = s.value;"
               "s.clamped = false; s.value = 20; [a, s.value, s.text].join()"
            << "10,20,20";
        // The ends themselves are accepted and one step beyond falls back to the end: -6 reads -5
        // and 11 reads 10.
        QTest::newRow("int at both ends of its range")
            << "var s = new VjIntSlider(w); s.min = -5; s.max = 10; s.value = 10; var a = [s.value]; s.value = -5; a.push(s.value);"
               "s.value = -6; a.push(s.value); s.value = 11; a.push(s.value); a.join()"
            << "10,-5,-5,10";
        // The numbers used here are exact in single precision, so the string comparison sees no
        // rounding digits.
        QTest::newRow("float at both ends of its range")
            << "var f = new VjFloatSlider(w); f.min = -0.5; f.max = 2; f.value = 2; var a = [f.value]; f.value = -0.5; a.push(f.value);"
               "f.value = -1; a.push(f.value); f.value = 3; a.push(f.value); a.join()"
            << "2,-0.5,-0.5,2";
        QTest::newRow("enum at its first and last item")
            << "var e = new VjEnumSlider(w); ['Low', 'Mid', 'High'].forEach(function(t) { e.addItem(t); });"
               "e.value = 2; var a = [e.value, e.getItem(2)]; e.value = 0; a.push(e.value, e.getItem(0)); a.join()"
            << "2,High,0,Low";
        // Assigning 5 a second time changes nothing and must not signal, so three assignments log
        // two values.
        QTest::newRow("int signal once per change")
            << "var s = new VjIntSlider(w); var got = []; s.valueChanged.connect(function(v) { got.push(v); });"
               "s.value = 5; s.value = 5; s.value = 7; got.join()"
            << "5,7";
        QTest::newRow("percent text") << "var s = new VjIntSlider(w); s.displayAsPercent = true; s.value = 40; s.text" << "40%";
        // JSON.stringify makes an empty text visible as a pair of quotes; a bare join would show
        // nothing for undefined or null as well.
        QTest::newRow("indeterminate shows an empty text")
            << "var s = new VjIntSlider(w); s.value = 3; s.indeterminate = true; var t = s.text;"
               "var f = new VjFloatSlider(w); f.indeterminate = true;"
               "[JSON.stringify(t), s.indeterminate, JSON.stringify(f.text), f.indeterminate].join()"
            << "\"\",true,\"\",true";
        // 0.1 has no exact binary form: stored as a float and widened to the script's double it
        // reads 0.10000000149011612.
        QTest::newRow("float narrows to single precision") << "var f = new VjFloatSlider(w); f.min = 0.1; f.min" << "0.10000000149011612";
        QTest::newRow("float signal carries the value")
            << "var f = new VjFloatSlider(w); var got; f.valueChanged.connect(function(v) { got = v; }); f.value = 0.5; got"
            << "0.5";
        // After the rename and the move of item 2 to place 0 the order is High, Low, Medium.
        // String() around getItem(9) would spell out undefined or null, so the gap in the result
        // proves an empty string. The value stays 2 although the item it stood for has moved.
        QTest::newRow("enum items")
            << "var e = new VjEnumSlider(w); var i = [e.addItem('Low'), e.addItem('Mid'), e.addItem('High')];"
               "e.value = 2; e.renameItem(1, 'Medium'); e.moveItem(2, 0);"
               "[i.join('/'), e.count, e.getItem(0), e.getItem(2), String(e.getItem(9)), e.value].join()"
            << "0/1/2,3,High,Medium,,2";
        // typeof reads a missing member as "undefined" without throwing, so absence can be
        // compared like a value.
        QTest::newRow("enum has no cancel signal") << "typeof new VjEnumSlider(w).editCancelled" << "undefined";
        QTest::newRow("enum publishes no range") << "typeof new VjEnumSlider(w).min" << "undefined";
        QTest::newRow("label") << "var s = new VjIntSlider(w); s.label = 'Size'; s.labelVisible = true; [s.label, s.labelVisible].join()" << "Size,true";

        QTest::newRow("colour starts opaque white") << "new VjColorWgt(w).value" << "#ffffff";
        // The name is turned into hex form before the signal, and setting the same colour again
        // adds no second entry.
        QTest::newRow("colour by name signals")
            << "var c = new VjColorWgt(w); var got = []; c.colorChanged.connect(function(v) { got.push(v); });"
               "c.value = 'red'; c.value = 'red'; got.join()"
            << "#ff0000";
        // Red stays 2 in the float colour, but the hex value has eight bits a channel: 2 is cut to
        // ff, and 0.5 * 255 = 127.5 rounds up to 80 hex.
        QTest::newRow("float colour beyond one when unclamped")
            << "var c = new VjColorWgt(w); c.floatClamped = false; c.floatColorValue = {r: 2, g: 0.5, b: 0, a: 1};"
               "var f = c.floatColorValue; [f.r, f.g, f.b, c.value].join()"
            << "2,0.5,0,#ff8000";
        // Red 3 is cut to floatMax, green -1 is raised to 0, and the alpha left out of the object
        // reads back as 1.
        QTest::newRow("float colour clamped to the range")
            << "var c = new VjColorWgt(w); c.floatMax = 1; c.floatColorValue = {r: 3, g: -1, b: 0.25};"
               "var f = c.floatColorValue; [f.r, f.g, f.b, f.a].join()"
            << "1,0,0.25,1";
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        // A new fixture for every row keeps script variables such as s and got from leaking into
        // the next one.
        Fixture f;
        QCOMPARE(f.str(script), expected);
    }

    // Wrapper tags, the host widgets under the parent, and the user's edits
    // reaching the script as edit signals.
    void hostWidgetsAndEdits()
    {
        Fixture f;
        // Built through the Vy name on purpose: the meta object must still report the Vj class.
        QObject* s = f.eval(QStringLiteral("var s = new VyIntSlider(w); s")).toQObject();
        QCOMPARE(s->metaObject()->className(), "VjIntSlider");
        QCOMPARE(s->objectName(), QStringLiteral("IntSlider"));
        // getWidget() gives the host widget, an object apart from the wrapper; the tag name
        // belongs to the wrapper, and the widget's own object name stays empty.
        auto* slider = qobject_cast<VyIntSlider*>(f.eval(QStringLiteral("s.getWidget()")).toQObject());
        QVERIFY(slider);
        QCOMPARE(slider->parentWidget(), &f.top);
        QVERIFY(slider->objectName().isEmpty());
        f.eval(QStringLiteral("var log = []; s.editStart.connect(function() { log.push('start'); });"
                              "s.editEnd.connect(function() { log.push('end'); });"
                              "s.editCancelled.connect(function() { log.push('cancel'); });"));
        auto* text = slider->findChild<QLineEdit*>();
        QVERIFY(text);
        // Typing starts an edit and Escape cancels it; the second edit ends with Return. The log
        // therefore reads start, cancel, start, end.
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("9"));
        QTest::keyClick(text, Qt::Key_Escape);
        // Selecting everything first makes 42 replace the old text instead of being typed into it.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("42"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(f.eval(QStringLiteral("log.join() + ':' + s.value")).toString(), QStringLiteral("start,cancel,start,end:42"));

        QObject* c = f.eval(QStringLiteral("new VjColorWgt(w)")).toQObject();
        QCOMPARE(c->objectName(), QStringLiteral("ColorWgt"));
        // cls + 2 skips the two-letter prefix, so VjEnumSlider must be tagged EnumSlider.
        for (const char* cls : {"VjEnumSlider", "VjFloatSlider"})
            QCOMPARE(f.eval(QStringLiteral("new %1(w)").arg(QLatin1String(cls))).toQObject()->objectName(),
                     QString::fromLatin1(cls + 2));
    }

    // An int slider's range may span all of int: the script reads back what
    // it set, and the slider walks such a range two values a position, from
    // the minimum at one end to the maximum at the other. A range that fits
    // the slider's positions keeps one value a position.
    void intSliderOverTheWholeIntRange()
    {
        Fixture f;
        f.eval(QStringLiteral("var s = new VjIntSlider(w); s.min = -2147483648; s.max = 2147483647; s.value = 5;"));
        QCOMPARE(f.str(QStringLiteral("[s.min, s.max, s.value, s.text].join()")), QStringLiteral("-2147483648,2147483647,5,5"));
        auto* host = qobject_cast<QWidget*>(f.eval(QStringLiteral("s.getWidget()")).toQObject());
        QVERIFY(host);
        auto* slider = host->findChild<QSlider*>();
        QVERIFY(slider);
        // The range holds 2^32 values but the slider has 2^31 positions from 0 to INT_MAX, hence
        // two values a position.
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), INT_MAX);
        // The subtraction needs 64 bits, since 5 - INT_MIN overflows int: 2147483653 / 2 gives
        // position 1073741826.
        QCOMPARE(slider->value(), int((5 - qint64(INT_MIN)) / 2));
        // A position p stands for minimum + 2p, so 1 gives -2147483646. The last position is the
        // exception: the formula would end at 2147483646, yet it must give the maximum itself.
        const struct { int position; const char* value; } moves[] = {
            {INT_MAX, "2147483647"}, {0, "-2147483648"}, {1, "-2147483646"}, {INT_MAX - 1, "2147483644"},
        };
        for (const auto& m : moves) {
            slider->setValue(m.position);
            QCOMPARE(f.str(QStringLiteral("s.value")), QString::fromLatin1(m.value));
        }
        // Here maximum - minimum is exactly INT_MAX, the widest range that still has one value a
        // position, so value 7 sits at 7 - (-5) = 12.
        f.eval(QStringLiteral("s.min = -5; s.max = 2147483642; s.value = 7;"));
        QCOMPARE(slider->maximum(), INT_MAX);
        QCOMPARE(slider->value(), 12);
        // Unclamped, the value may lie outside the range: the slider rests at its lowest position
        // while the script reads back the number it set.
        f.eval(QStringLiteral("s.clamped = false; s.min = 0; s.value = -2147483648;"));
        QCOMPARE(slider->value(), 0);
        QCOMPARE(f.str(QStringLiteral("s.value")), QStringLiteral("-2147483648"));
    }
};

QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
