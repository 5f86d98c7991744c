// Push buttons, check boxes and radio buttons as scripts see them: the push
// button's initial styling, styling writes and their signals, the fixed
// Qt3-era values, signal forwarding and construction errors.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

namespace {
// QObject::receivers is protected; read it through a derived class.
struct SignalPeek : QObject
{
    using QObject::receivers;
};
int receiversOf(QObject* object, const char* signal)
{
    return (object->*(&SignalPeek::receivers))(signal);
}
} // namespace

class TestButtons : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // An engine with a live parent: `w` wraps a child of the top widget.
    struct Fixture : VyParentFixture
    {
        // The handlers are connected after the buttons are built, so `log` starts empty and holds
        // only what a test causes. `forEach` gives each handler its own `s`; a plain loop variable
        // would be shared and put the last signal's name in every entry.
        Fixture()
        {
            eval(QStringLiteral("var b = new VyPushButton(w), c = new VyCheckBox(w), r = new VyRadioButton(w);"
                                // Every change signal of b and c's stateChanged, logged as name=value.
                                "var log = [];"
                                "['buttonStyleChanged', 'buttonTextFormatChanged', 'primitiveChanged',"
                                " 'downArrowPrimitiveChanged', 'textStyleChanged', 'elideModeChanged',"
                                " 'displayDownArrowChanged', 'iconMetricChanged', 'downArrowMetricChanged',"
                                " 'sizedFromIconChanged', 'collapseEmptySpaceChanged'].forEach(function(s) {"
                                "  b[s].connect(function(v) { log.push(s + '=' + v); }); });"));
        }
        // `name` is pasted into the script, so it must be an expression for a button wrapper. The
        // cast gives null for anything else, and the callers that use the result directly rely on
        // a live button.
        QAbstractButton* button(const QString& name)
        {
            return qobject_cast<QAbstractButton*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
    };

private slots:
    // Qt Test calls this before the first test function. The test object is the parent, so the
    // application object lives as long as the tests do.
    void initTestCase() { m_app = new VyApp(this); }

    // Results are compared as text, which lets numbers, names and booleans share one column.
    void pushButtonInitialStyling_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("expected");
        QTest::newRow("buttonStyle") << "b.buttonStyle" << "0";
        QTest::newRow("buttonTextFormat") << "b.buttonTextFormat" << "132";
        QTest::newRow("primitive") << "b.primitive" << "PE_PanelButtonCommand";
        QTest::newRow("downArrowPrimitive") << "b.downArrowPrimitive" << "PE_DownArrow";
        QTest::newRow("iconMetric") << "b.iconMetric" << "PM_ButtonIconSize";
        QTest::newRow("downArrowMetric") << "b.downArrowMetric" << "PM_DownArrowSize";
        QTest::newRow("textStyle") << "b.textStyle" << "TS_Button";
        QTest::newRow("elideMode") << "b.elideMode" << "3";
        QTest::newRow("displayDownArrow") << "b.displayDownArrow" << "false";
        // `default` is a reserved word in the script language, hence the bracket form for that
        // property.
        QTest::newRow("flags") << "[b.sizedFromIcon, b.collapseEmptySpace, b.checkable, b['default']].join()"
                               << "false,false,false,false";
        QTest::newRow("style enumeration") << "[VyPushButton.BCommand, b.BTool, b.BDefault, b.BBasic, b.BNoFrame, b.BCustom].join()"
                                           << "0,1,2,3,4,5";
        // Two enumerations in one row, which is why the count starts again at 0 after the third
        // value. The constants are read through the base type and through all three kinds of
        // button, so each of them must expose the inherited names.
        QTest::newRow("toggle enumerations") << "[VyButton.Off, b.NoChange, c.On, r.SingleShot, b.Toggle, b.Tristate].join()"
                                             << "0,1,2,0,1,2";
    }

    void pushButtonInitialStyling()
    {
        QFETCH(QString, expr);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(expr), expected);
    }

    // Each write is made twice: a change signals once, with the new value;
    // the current value, an unknown name or a value out of range never.
    void stylingWritesSignalOnlyOnChange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");   // log;read-back
        // The first write logs `buttonStyleChanged=1` and the second adds nothing, so the result
        // is that one entry, a semicolon and the value read back, 1.
        QTest::newRow("buttonStyle BTool") << "buttonStyle" << "VyPushButton.BTool" << "buttonStyleChanged=1;1";
        QTest::newRow("buttonStyle same") << "buttonStyle" << "0" << ";0";
        // The button styles run from 0 to 5, so 99 is refused and the initial 0 stays.
        QTest::newRow("buttonStyle out of range") << "buttonStyle" << "99" << ";0";
        QTest::newRow("buttonTextFormat") << "buttonTextFormat" << "1" << "buttonTextFormatChanged=1;1";
        QTest::newRow("buttonTextFormat same") << "buttonTextFormat" << "132" << ";132";
        QTest::newRow("primitive") << "primitive" << "'PE_FrameFocusRect'" << "primitiveChanged=PE_FrameFocusRect;PE_FrameFocusRect";
        QTest::newRow("primitive same") << "primitive" << "'PE_PanelButtonCommand'" << ";PE_PanelButtonCommand";
        QTest::newRow("primitive unknown") << "primitive" << "'PE_NoSuchThing'" << ";PE_PanelButtonCommand";
        // An empty name counts as unknown: it does not clear the primitive.
        QTest::newRow("primitive empty") << "primitive" << "''" << ";PE_PanelButtonCommand";
        QTest::newRow("downArrowPrimitive") << "downArrowPrimitive" << "'PE_IndicatorArrowDown'"
                                            << "downArrowPrimitiveChanged=PE_IndicatorArrowDown;PE_IndicatorArrowDown";
        QTest::newRow("downArrowPrimitive unknown") << "downArrowPrimitive" << "'pe_downarrow'" << ";PE_DownArrow";
        QTest::newRow("textStyle") << "textStyle" << "'TS_Heading'" << "textStyleChanged=TS_Heading;TS_Heading";
        QTest::newRow("textStyle same") << "textStyle" << "'TS_Button'" << ";TS_Button";
        QTest::newRow("textStyle unknown") << "textStyle" << "'TS_Huge'" << ";TS_Button";
        QTest::newRow("iconMetric") << "iconMetric" << "'PM_SmallIconSize'" << "iconMetricChanged=PM_SmallIconSize;PM_SmallIconSize";
        QTest::newRow("iconMetric unknown") << "iconMetric" << "'PM_Nothing'" << ";PM_ButtonIconSize";
        QTest::newRow("downArrowMetric host name") << "downArrowMetric" << "'PM_LayoutSpacing'"
                                                   << "downArrowMetricChanged=PM_LayoutSpacing;PM_LayoutSpacing";
        QTest::newRow("downArrowMetric same") << "downArrowMetric" << "'PM_DownArrowSize'" << ";PM_DownArrowSize";
        QTest::newRow("elideMode") << "elideMode" << "VyWidget.ElideMiddle" << "elideModeChanged=2;2";
        QTest::newRow("elideMode same") << "elideMode" << "3" << ";3";
        // Qt's elide modes run from 0 to 3, so 7 is refused and the initial 3 stays.
        QTest::newRow("elideMode out of range") << "elideMode" << "7" << ";3";
        QTest::newRow("displayDownArrow") << "displayDownArrow" << "true" << "displayDownArrowChanged=true;true";
        QTest::newRow("displayDownArrow same") << "displayDownArrow" << "false" << ";false";
        QTest::newRow("sizedFromIcon") << "sizedFromIcon" << "true" << "sizedFromIconChanged=true;true";
        QTest::newRow("collapseEmptySpace") << "collapseEmptySpace" << "true" << "collapseEmptySpaceChanged=true;true";
        // The fixture connects no handler for this property, so the part before the semicolon is
        // empty and the row checks the stored text.
        QTest::newRow("minimumWidthText has no signal") << "minimumWidthText" << "'Quite a wide text'" << ";Quite a wide text";
    }

    void stylingWritesSignalOnlyOnChange()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Fixture f;
        // The two-argument `arg` fills both places in one pass, so a value is not searched for
        // place markers itself. Had the second write signalled too, the log part would hold two
        // entries joined by `|`.
        QCOMPARE(f.str(QStringLiteral("b.%1 = %2; b.%1 = %2; log.join('|') + ';' + b.%1").arg(property, value)), expected);
    }

    // on, toggleState, toggleType and exclusiveToggle read fixed values on
    // every button in every state; toggleButton follows checkable.
    void qt3Stubs_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // Appended to each setup, which must therefore declare `x`. The last two values,
        // `toggleButton` and `checked`, are the ones that vary between rows.
        const QString read = QStringLiteral("; [x.on, x.toggleState, x.toggleType, x.exclusiveToggle, x.toggleButton, x.checked].join()");
        QTest::newRow("plain push button") << "var x = b" + read << "false,1,0,false,false,false";
        // The button must be made checkable first, because Qt ignores `checked = true` on a button
        // that is not checkable.
        QTest::newRow("checked push button") << "var x = b; b.setToggleButton(true); b.checked = true" + read
                                             << "false,1,0,false,true,true";
        QTest::newRow("setCheckable slot") << "var x = b; b.setCheckable(true)" + read << "false,1,0,false,true,false";
        // `toggleType` stays 0 and `toggleState` stays 1 although the box is tristate and checked.
        // No checkable call is needed, since Qt's check boxes are checkable from the start.
        QTest::newRow("tristate check box") << "var x = c; c.tristate = true; c.checked = true" + read
                                            << "false,1,0,false,true,true";
        QTest::newRow("checked radio button") << "var x = r; r.checked = true" + read << "false,1,0,false,true,true";
    }

    void qt3Stubs()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(setup), expected);
    }

    // The pixmap is made in C++, so it goes through the wrapper's Qt property instead of a script.
    // Reading it back gives a null pixmap even after a write; the effect shows on the real button,
    // whose icon is set and whose icon size becomes the pixmap's 24 by 16.
    void pixmapWritesIconAndReadsNull()
    {
        Fixture f;
        QObject* wrapper = f.eval(QStringLiteral("b")).toQObject();
        QPixmap pixmap(24, 16);
        pixmap.fill(Qt::red);
        // `setProperty` returns true only for a property the class declares, so this also fails if
        // `pixmap` is no longer one.
        QVERIFY(wrapper->setProperty("pixmap", pixmap));
        QVERIFY(wrapper->property("pixmap").value<QPixmap>().isNull());
        QVERIFY(!f.button(QStringLiteral("b"))->icon().isNull());
        QCOMPARE(f.button(QStringLiteral("b"))->iconSize(), QSize(24, 16));
    }

    // Clicks and toggles reach the script; stateChanged only from check boxes.
    void signalsForwarded()
    {
        Fixture f;
        // `stateChanged` is connected on all three wrappers, so a push or radio button that
        // emitted it would show up in `seen`. The handlers look `seen` up when they run, which is
        // why the script can later replace the array without connecting again.
        f.eval(QStringLiteral("var seen = [];"
                              "[['b', b], ['c', c], ['r', r]].forEach(function(p) {"
                              "  ['pressed', 'released', 'clicked'].forEach(function(s) {"
                              "    p[1][s].connect(function() { seen.push(p[0] + '.' + s); }); });"
                              "  p[1].toggled.connect(function(on) { seen.push(p[0] + '.toggled=' + on); });"
                              "  p[1].stateChanged.connect(function(st) { seen.push(p[0] + '.stateChanged=' + st); });"
                              "});"
                              "b.checkable = true;"));
        f.top.show();
        QTest::mouseClick(f.button(QStringLiteral("b")), Qt::LeftButton);
        // Qt switches the checked state on mouse release, before it emits `released`, so `toggled`
        // stands between `pressed` and `released`.
        QCOMPARE(f.str(QStringLiteral("seen.join()")),
                 QStringLiteral("b.pressed,b.toggled=true,b.released,b.clicked"));
        // `r` can be toggled off only because it is the sole radio button under its parent; Qt
        // keeps the checked one of several exclusive siblings checked. For `c`, Qt reports the new
        // state, 2 for checked and 0 for unchecked, before `toggled`.
        f.eval(QStringLiteral("seen = []; c.checked = true; r.checked = true; c.toggle(); r.toggle();"));
        QCOMPARE(f.str(QStringLiteral("seen.join()")),
                 QStringLiteral("c.stateChanged=2,c.toggled=true,r.toggled=true,c.stateChanged=0,c.toggled=false,r.toggled=false"));
    }

    // Wrappers that getters hand out forward every signal once a script
    // connects to it, and leave nothing on the button until then.
    void getterWrappersForward_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::newRow("checkedButton") << "g.checkedButton()";
        QTest::newRow("button") << "g.button(g.id(k))";
        QTest::newRow("buttons") << "g.buttons()[0]";
        QTest::newRow("constructed") << "k";
    }

    void getterWrappersForward()
    {
        QFETCH(QString, getter);
        Fixture f;
        f.eval(QStringLiteral("var g = new VyButtonGroup(w); var k = new VyCheckBox(g); k.checked = true; g.count;"));
        QAbstractButton* box = f.button(QStringLiteral("k"));
        const char* const signalNames[] = {SIGNAL(pressed()), SIGNAL(released()), SIGNAL(clicked(bool)),
                                           SIGNAL(toggled(bool)), SIGNAL(stateChanged(int))};
        QList<int> before;
        for (const char* s : signalNames)
            before << receiversOf(box, s);
        f.eval(QStringLiteral("for (var i = 0; i < 50; ++i) { g.checkedButton(); g.button(g.id(k)); g.buttons(); }"));
        f.collect();
        QList<int> after;
        for (const char* s : signalNames)
            after << receiversOf(box, s);
        QCOMPARE(after, before);
        QObject* wrapper = f.eval(getter).toQObject();
        QVERIFY(wrapper);

        // Connected twice (the second handler on another wrapper of the same
        // class where the getter makes one): each handler runs once.
        f.eval(QStringLiteral("var seen = []; var x = %1; var y = %1;"
                              "['pressed', 'released', 'clicked'].forEach(function(s) {"
                              "  x[s].connect(function() { seen.push(s); }); });"
                              "x.toggled.connect(function(on) { seen.push('toggled=' + on); });"
                              "x.stateChanged.connect(function(st) { seen.push('stateChanged=' + st); });"
                              "y.clicked.connect(function() { seen.push('y.clicked'); });").arg(getter));
        box->click();
        // Only a check box's own wrapper class forwards stateChanged.
        const QString state = getter == QLatin1String("k") ? QStringLiteral("stateChanged=0,") : QString();
        QCOMPARE(f.str(QStringLiteral("seen.join()")),
                 QStringLiteral("pressed,%1toggled=false,released,clicked,y.clicked").arg(state));

        // C++ connections to a wrapper's signal go the same road.
        QSignalSpy spy(wrapper, SIGNAL(toggled(bool)));
        box->toggle();
        QCOMPARE(spy.count(), 1);

        // Connecting once the button is gone does nothing.
        delete box;
        QCOMPARE(f.str(QStringLiteral("x.released.connect(function() {}); 'connected'")), QStringLiteral("connected"));
    }

    // Handlers on a button run before those of the group it joined, and
    // handlers on several wrappers of one button in the order the wrappers
    // were made, whatever order the script connected them in.
    void handlerOrder_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("button then group, group connected first")
            << "var k = new VyCheckBox(g); g.addButton(k); g['clicked(int)'].connect(function(id) { seen.push('group ' + id); });"
               "k.clicked.connect(function() { seen.push('button'); });"
            << "button,group 0";
        QTest::newRow("added by addButton")
            << "var k = new VyRadioButton(w); g.addButton(k, 7);"
               "g['clicked(int)'].connect(function(id) { seen.push('group ' + id); });"
               "k.clicked.connect(function() { seen.push('button'); });"
            << "button,group 7";
        QTest::newRow("getter wrappers in the order made")
            << "var k = new VyCheckBox(g); var x = g.button(g.id(k)), y = g.button(g.id(k));"
               "y.clicked.connect(function() { seen.push('y'); }); x.clicked.connect(function() { seen.push('x'); });"
               "k.clicked.connect(function() { seen.push('k'); });"
            << "k,x,y";
        QTest::newRow("two signals of two wrappers")
            << "var k = new VyCheckBox(g); var x = g.buttons()[0];"
               "x.pressed.connect(function() { seen.push('x.pressed'); });"
               "k.released.connect(function() { seen.push('k.released'); });"
               "x.released.connect(function() { seen.push('x.released'); });"
               "k.pressed.connect(function() { seen.push('k.pressed'); });"
            << "k.pressed,x.pressed,k.released,x.released";
    }

    void handlerOrder()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(QStringLiteral("var seen = []; var g = new VyButtonGroup(w);") + script);
        QCOMPARE(f.lastError, QString());
        f.button(QStringLiteral("k"))->click();
        QCOMPARE(f.str(QStringLiteral("seen.join()")), expected);
    }

    void wrapperTags()
    {
        Fixture f;
        QStringList tags;
        for (const char* name : {"b", "c", "r"})
            tags << f.eval(QString::fromLatin1(name)).toQObject()->QObject::objectName();
        QCOMPARE(tags, QStringList({"PushButton", "CheckBox", "RadioButton"}));
        QVERIFY(qobject_cast<QCheckBox*>(f.button(QStringLiteral("c"))));
        QCOMPARE(f.button(QStringLiteral("r"))->parent(), f.eval(QStringLiteral("w.getWidget()")).toQObject());
        // The class name is compared as text because a cast would also accept a derived class.
        QCOMPARE(QString::fromLatin1(f.button(QStringLiteral("b"))->metaObject()->className()), QStringLiteral("VyStyledButton"));
    }

    void construction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString bad = QStringLiteral("Error: Invalid argument(s) when constructing ");
        QTest::newRow("push button, nothing") << "new VyPushButton()" << bad + "VyPushButton";
        QTest::newRow("push button, number") << "new VyPushButton(1)" << bad + "VyPushButton";
        QTest::newRow("check box, two parents") << "new VyCheckBox(w, w)" << bad + "VyCheckBox";
        // A layout is a wrapper too, but not a widget, so it is refused as a parent.
        QTest::newRow("radio button, layout") << "new VyRadioButton(new VyVBoxLayout(w))" << bad + "VyRadioButton";
        QTest::newRow("button is not constructible") << "VyButton(w)" << "null";
        // Finding the button by name from `w` shows that the call without `new` really made a
        // child of that widget.
        QTest::newRow("without new") << "var n = VyCheckBox(w); n.name = 'made'; w.findChildOfWidget('made').objectName"
                                     << "made";
    }

    void construction()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Once the buttons are gone, reads give defaults and writes signal nothing.
    void widgetGone()
    {
        Fixture f;
        // Only direct children are listed, because deleting them also deletes the buttons below. A
        // recursive search would list those as well and delete them a second time.
        qDeleteAll(f.top.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        // Both `text` and `primitive` come back empty, which leaves nothing between the commas
        // after the 0.
        QCOMPARE(f.str(QStringLiteral("b.buttonStyle = 1; b.primitive = 'PE_FrameFocusRect'; b.text = 'x'; c.toggle();"
                                      "[log.length, b.text, b.primitive, b.checked, c.tristate, r.on].join()")),
                 QStringLiteral("0,,,false,false,false"));
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
