// Group boxes and button groups as scripts see them: construction and names,
// the column layout's placement of children and spaces, layout rebuilds,
// button ids, exclusive checking, id signals, and inputs that must not hurt.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// Runs short scripts against the group box and button group classes and compares the outcome,
// mostly joined into one string, with an expected text. The `_data` slots pair script text with
// that expected text, and the slot of the same name runs once for each row. Every run builds its
// own Fixture, so script variables, widgets and the log start afresh, while the VyApp made in
// initTestCase stays for the whole run. Where a script value can't show the result, the tests
// reach through Fixture to the real Qt widgets and layouts. Child insertion is a posted event, so
// it matters whether a test calls sendPostedEvents before it looks.
class TestGroupBoxes : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // An engine with a live parent `w`, and a log that signal handlers fill.
    struct Fixture : VyParentFixture
    {
        Fixture()
        {
            // Both helpers construct the child in its parent first and name it afterwards, so the
            // box sees a child that has no name or text yet. `btn` takes the class itself as its
            // first argument and uses one string as both text and name. The global `q` must
            // already exist when this runs.
            eval(QStringLiteral("var w = new VyWidget(q), log = [];"
                                // A named child widget, or a named button of the given class.
                                "function kid(box, name) { var k = new VyWidget(box); k.name = name; return k; }"
                                "function btn(cls, parent, text) { var b = new cls(parent); b.text = text; b.name = text; return b; }"));
        }
        // The argument is pasted into script source in front of `.getWidget()`, so it is normally
        // the name of a script variable. The result is null if the expression gives no widget;
        // apart from cells, callers use it unchecked, so a misspelt name ends in a null pointer.
        QWidget* widget(const QString& wrapper)
        {
            return qobject_cast<QWidget*>(eval(wrapper + QStringLiteral(".getWidget()")).toQObject());
        }
        // The box's layout as "name@row,col" cells in grid order, spaces as
        // "WxH"; "no layout" or "no grid" when there is none.
        QString cells(const QString& wrapper)
        {
            QWidget* box = widget(wrapper);
            if (!box || !box->layout())
                return QStringLiteral("no layout");
            // The grid is not the box's own layout but nested in it. Qt parents a nested layout to
            // the layout that holds it, which is why findChild on the outer layout reaches it.
            QGridLayout* grid = box->layout()->findChild<QGridLayout*>();
            if (!grid)
                return QStringLiteral("no grid");
            // Row and column come first in the pair, so sorting compares position before text.
            QList<QPair<QPair<int, int>, QString>> found;
            for (int i = 0; i < grid->count(); ++i) {
                int r, c, rs, cs;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                // Index order is the order of adding, not of position, so the cell has to be asked
                // for separately. A space that isn't Fixed both ways gets a trailing "?", so an
                // expected "0x10" also asserts the size policy. An item that is neither widget nor
                // space shows with an empty name.
                QLayoutItem* item = grid->itemAt(i);
                QString what;
                if (QWidget* w = item->widget())
                    what = w->objectName();
                else if (QSpacerItem* s = item->spacerItem())
                    what = QStringLiteral("%1x%2%3").arg(s->sizeHint().width()).arg(s->sizeHint().height())
                               .arg(s->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed
                                            && s->sizePolicy().verticalPolicy() == QSizePolicy::Fixed
                                        ? QString() : QStringLiteral("?"));
                found.append({{r, c}, QStringLiteral("%1@%2,%3").arg(what).arg(r).arg(c)});
            }
            // Needed for a stable reading order: with two strips and orientation 1, a, a space and
            // b are added in that order but read "a@0,0 b@0,1 0x10@1,0".
            std::sort(found.begin(), found.end());
            QStringList out;
            for (const auto& f : found)
                out << f.second;
            return out.join(QLatin1Char(' '));
        }
    };

private slots:
    void initTestCase()
    {
        // The test object is the parent, so the app object is destroyed together with it.
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
    }

    // Wrapper tag, widget name, orientation, strips, margin and spacing (the
    // host layout metric) of each class, and construction errors.
    void construction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Appended to each construction script, which must therefore leave its object in `x`. In
        // "VGroupBox,GroupBoxBC,2,1,6,6" the first field comes from the native `tag` function, the
        // second from the script property, then orientation 2, one strip, margin 6 and spacing 6.
        const QString read = QStringLiteral("; [tag(x), x.objectName, x.orientation, x.columns, x.insideMargin, x.insideSpacing].join()");
        QTest::newRow("group box") << "var x = new VyGroupBox(w)" + read << "GroupBox,GroupBoxBC,1,1,6,6";
        QTest::newRow("h group box") << "var x = new VyHGroupBox(w)" + read << "HGroupBox,GroupBoxBC,1,1,6,6";
        QTest::newRow("v group box") << "var x = new VyVGroupBox(w)" + read << "VGroupBox,GroupBoxBC,2,1,6,6";
        QTest::newRow("button group") << "var x = new VyButtonGroup(w)" + read << "ButtonGroup,ButtonGroupBC,1,1,6,6";
        QTest::newRow("h button group") << "var x = new VyHButtonGroup(w)" + read << "HButtonGroup,GroupBoxBC,1,1,6,6";
        QTest::newRow("v button group") << "var x = new VyVButtonGroup(w)" + read << "VButtonGroup,GroupBoxBC,2,1,6,6";
        QTest::newRow("second name h") << "var x = new VJHButtonGroup(w)" + read << "HButtonGroup,GroupBoxBC,1,1,6,6";
        // Called without `new` on purpose: the constructor has to give a full object either way.
        QTest::newRow("second name v") << "var x = VJVButtonGroup(w)" + read << "VButtonGroup,GroupBoxBC,2,1,6,6";
        // Array join writes null and undefined as nothing, so the comma at the end of the expected
        // text stands for checkedButton() having no button to give. Other rows rely on the same
        // rule.
        QTest::newRow("button group defaults") << "var x = new VyButtonGroup(w); [x.exclusive, x.radioButtonExclusive, x.count, x.selected, x.checkedButton()].join()"
                                               << "false,true,0,-1,";
        // `typeof` on an undeclared name gives "undefined" instead of throwing, so the check needs
        // no try block.
        QTest::newRow("no second names for the rest") << "[typeof VJGroupBox, typeof VJButtonGroup, typeof VJVGroupBox].join()"
                                                      << "undefined,undefined,undefined";
        // A script that throws yields the error's text from `str`, so failures are compared like
        // ordinary results. The message ends with the class name the script used.
        const QString bad = QStringLiteral("Error: Invalid argument(s) when constructing ");
        QTest::newRow("no parent") << "new VyGroupBox()" << bad + "VyGroupBox";
        QTest::newRow("number") << "new VyVButtonGroup(3)" << bad + "VyVButtonGroup";
        QTest::newRow("layout parent") << "new VyButtonGroup(new VyVBoxLayout(w))" << bad + "VyButtonGroup";
        QTest::newRow("two parents") << "new VyHGroupBox(w, w)" << bad + "VyHGroupBox";
    }

    void construction()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        // Must be registered on this fixture's engine before the row's code runs. The name read
        // here from the QObject differs from what the script's `x.objectName` gives: "GroupBox"
        // against "GroupBoxBC" in the first row. The lambda can't capture anything, because
        // newFunction takes a plain function pointer.
        f.engine->globalObject().setProperty(QStringLiteral("tag"), f.engine->newFunction([](QScriptContext* c, QScriptEngine* e) {
            QObject* o = c->argument(0).toQObject();
            return QScriptValue(e, o ? o->QObject::objectName() : QString());
        }));
        QCOMPARE(f.str(code), expected);
    }

    // `before` runs, then the event loop delivers the posted child events,
    // then `after` runs; the result is after's value (if any) and the cells.
    void columnLayout_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");
        // The leading semicolon closes the statement that these snippets are appended to.
        const QString three = QStringLiteral("; kid(g, 'a'); kid(g, 'b'); kid(g, 'c');");
        const QString seven = QStringLiteral("; 'abcdefg'.split('').forEach(function(n) { kid(g, n); });");
        QTest::newRow("group box: one row") << "var g = new VyGroupBox(w)" + three << "" << "a@0,0 b@0,1 c@0,2";
        QTest::newRow("h group box: one row") << "var g = new VyHGroupBox(w)" + three << "" << "a@0,0 b@0,1 c@0,2";
        QTest::newRow("v group box: one column") << "var g = new VyVGroupBox(w)" + three << "" << "a@0,0 b@1,0 c@2,0";
        // With orientation 1, `columns` counts rows: counting from 0, child n goes to row n % 3
        // and column n / 3. So d, number 3, starts the second column at 0,1, and g, number 6,
        // lands at 0,2.
        QTest::newRow("3 strips, orientation 1: columns top to bottom")
            << "var g = new VyGroupBox(w); g.columns = 3" + seven << ""
            << "a@0,0 d@0,1 g@0,2 b@1,0 e@1,1 c@2,0 f@2,1";
        // Orientation 2 swaps the two: row n / 3, column n % 3, so d is at 1,0 and g at 2,0. The
        // orientation is written before any child exists, unlike in the next row.
        QTest::newRow("3 strips, orientation 2: rows left to right")
            << "var g = new VyGroupBox(w); g.columns = 3; g.orientation = 2" + seven << ""
            << "a@0,0 b@0,1 c@0,2 d@1,0 e@1,1 f@1,2 g@2,0";
        // All seven children already sit in one row when the two writes come. The rebuild has to
        // keep their order and use both new values, whichever was written first.
        QTest::newRow("rebuild places existing children again")
            << "var g = new VyGroupBox(w)" + seven << "g.columns = 3; g.orientation = VyWidget.Vertical; [g.columns, g.orientation].join()"
            << "3,2;a@0,0 b@0,1 c@0,2 d@1,0 e@1,1 f@1,2 g@2,0";
        // `a` must own the first cell by the time addSpace runs, although its insertion event is
        // still waiting. The space then takes the second cell, 1,0, and b starts the next column
        // at 0,1.
        QTest::newRow("orientation 1 space: 0 wide")
            << "var g = new VyGroupBox(w); g.columns = 2; kid(g, 'a'); g.addSpace(10); kid(g, 'b')" << ""
            << "a@0,0 b@0,1 0x10@1,0";
        QTest::newRow("orientation 2 space: 0 high")
            << "var g = new VyVGroupBox(w); g.columns = 2; kid(g, 'a'); g.addSpace(10); kid(g, 'b')" << ""
            << "a@0,0 10x0@0,1 b@1,0";
        // Each of the two calls moves on one cell without adding an item: a has cell 0, cells 1
        // and 2 are skipped, b gets cell 3. A negative size counts like 0.
        QTest::newRow("addSpace(0) only skips a cell")
            << "var g = new VyGroupBox(w); kid(g, 'a'); g.addSpace(0); g.addSpace(-5); kid(g, 'b')" << "" << "a@0,0 b@0,3";
        // Zero is a real value that reads back as 0 and keeps the outer layout without a grid. A
        // negative count, in the next row, removes the layout altogether and leaves the stored
        // number alone.
        QTest::newRow("columns 0: no grid, later children unplaced, addSpace nothing")
            << "var g = new VyGroupBox(w); g.columns = 0; kid(g, 'a'); g.addSpace(10)"
            << "[g.columns, g.orientation].join()" << "0,1;no grid";
        QTest::newRow("columns -1: no layout, previous values read")
            << "var g = new VyVGroupBox(w); g.columns = 3; g.columns = -1" + three
            << "[g.columns, g.orientation].join()" << "3,2;no layout";
        // The children arrive while there is no layout. The margin write brings it back with the
        // last valid count, 2, and places all three: a and b fill row 0, c begins row 1.
        QTest::newRow("insideMargin rebuilds a removed layout")
            << "var g = new VyVGroupBox(w); g.columns = 2; g.columns = -1" + three
            << "g.insideMargin = 3; [g.insideMargin, g.columns].join()" << "3,2;a@0,0 b@0,1 c@1,0";
        QTest::newRow("insideSpacing rebuilds a removed layout")
            << "var g = new VyGroupBox(w); g.columns = -1" + three
            << "g.insideSpacing = 2; g.insideSpacing" << "2;a@0,0 b@0,1 c@0,2";
        QTest::newRow("orientation write rebuilds a removed layout")
            << "var g = new VyGroupBox(w); g.columns = -1" + three
            << "g.orientation = 2; [g.columns, g.orientation].join()" << "1,2;a@0,0 b@1,0 c@2,0";
        // n belongs to the script's own layout, so it must neither appear in the grid nor use up a
        // cell; a still gets 0,0.
        QTest::newRow("a widget in a nested script layout is not placed twice")
            << "var g = new VyGroupBox(w); var l = new VyVBoxLayout(g); var n = kid(g, 'n'); l.addWidget(n); kid(g, 'a')"
            << "" << "a@0,0";
        QTest::newRow("button group lays out too") << "var g = new VyVButtonGroup(w); btn(VyCheckBox, g, 'x'); btn(VyRadioButton, g, 'y')"
                                                   << "" << "x@0,0 y@1,0";
    }

    void columnLayout()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        Fixture f;
        // Only the error state matters here, as the value of `before` is dropped. Checking it at
        // once keeps a broken setup from showing up later as a puzzling layout difference.
        f.str(before);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCoreApplication::sendPostedEvents();
        QString result = after.isEmpty() ? QString() : f.str(after) + QLatin1Char(';');
        QCOMPARE(result + f.cells(QStringLiteral("g")), expected);
    }

    // Margin and spacing writes reach the existing layouts.
    void insideMarginAndSpacing()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyGroupBox(w); g.insideMargin = 11; g.insideSpacing = 4;"));
        QLayout* box = f.widget(QStringLiteral("g"))->layout();
        QVERIFY(box);
        // The margin belongs to the outer layout alone, while the spacing has to reach both the
        // outer layout and the grid inside it.
        QCOMPARE(box->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(box->spacing(), 4);
        QCOMPARE(box->findChild<QGridLayout*>()->spacing(), 4);
        // This write may replace the layouts, so the old `box` pointer must not be used after it;
        // the checks below fetch the layout again. The new layout has to take over the margin of
        // 11.
        f.eval(QStringLiteral("g.columns = 2;"));
        QCOMPARE(f.widget(QStringLiteral("g"))->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(f.widget(QStringLiteral("g"))->layout()->findChild<QGridLayout*>()->alignment(), Qt::AlignTop);
    }

    // Ids, lookups and removal; buttons are made outside the group (in w)
    // unless the row says otherwise.
    void ids_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString abcd = QStringLiteral("var g = new VyButtonGroup(w), a = btn(VyCheckBox, w, 'a'), b = btn(VyCheckBox, w, 'b'),"
                                            " c = btn(VyPushButton, w, 'c'), d = btn(VyRadioButton, w, 'd');");
        QTest::newRow("next free count") << abcd + "[g.insert(a), g.insert(b), g.insert(c), g.count].join()" << "0,1,2,3";
        // b is added without an id while one button is filed, so it gets the count, 1. insert
        // returns the id it used, hence the leading 40 for c.
        QTest::newRow("given ids, addButton forms")
            << abcd + "g.addButton(a, 7); g.addButton(b); [g.insert(c, 40), g.id(a), g.id(b), g.id(c), g.count].join()"
            << "40,7,1,40,3";
        QTest::newRow("buttons in id order") << abcd + "g.insert(a, 7); g.insert(b, 2); g.insert(c, 5);"
                                                       "g.buttons().map(function(x) { return x.text; }).join()" << "b,c,a";
        QTest::newRow("button(id) and misses") << abcd + "g.insert(a, 3); [g.button(3).text, g.button(4), g.id(b)].join()" << "a,,-1";
        // Three buttons are filed, so d would get 3, but c holds that. The search goes on to 4,
        // and c keeps its place instead of being replaced.
        QTest::newRow("the count id skips a taken id")
            << abcd + "g.insert(a, 0); g.insert(b, 1); g.insert(c, 3); [g.insert(d), g.button(3).text, g.id(c), g.count].join()"
            << "4,c,3,4";
        // Both children count as filed when remove runs: k1 had 0 and k2 has 1, and k2 keeps 1
        // after k1 goes. The reads are repeated because later calls also look for new children and
        // must not pick k1 up again, though it is still a child of the group.
        QTest::newRow("a removed child stays removed")
            << "var g = new VyButtonGroup(w), k1 = btn(VyCheckBox, g, 'k1'), k2 = btn(VyCheckBox, g, 'k2'); g.remove(k1);"
               "[g.count, g.id(k1), g.id(k2), g.count, g.id(k1), g.id(k2), g.buttons().length].join()"
            << "1,-1,1,1,-1,1,1";
        // An explicit insert lifts the earlier removal. One button is left, so the count is 1, but
        // k2 holds that id and k1 gets 2 rather than its old 0.
        QTest::newRow("a removed child inserted again")
            << "var g = new VyButtonGroup(w), k1 = btn(VyCheckBox, g, 'k1'), k2 = btn(VyCheckBox, g, 'k2'); g.remove(k1);"
               "g.id(k2); [g.insert(k1), g.id(k1), g.id(k2), g.count].join()"
            << "2,2,1,2";
        QTest::newRow("inserting again moves the button")
            << abcd + "g.insert(a, 5); [g.insert(a, 9), g.id(a), g.button(5), g.count].join()" << "9,9,,1";
        // Removal doesn't renumber: c keeps 2 although only one button is left. The second remove
        // of `a` must change nothing.
        QTest::newRow("removeButton and remove")
            << abcd + "g.insert(a); g.insert(b); g.insert(c); g.removeButton(b); g.remove(a); g.remove(a); [g.count, g.id(b), g.id(c)].join()"
            << "1,-1,2";
        // Ids below -1 ask for an automatic one, so the -2 and -100 passed here are not used as
        // given. The counter is shared by all groups, and earlier inserts in the process may have
        // moved it, so the row compares the ids with each other instead of with fixed numbers. -1
        // stays free to mean "no id".
        QTest::newRow("automatic ids count down across groups")
            << abcd + "var h = new VyHButtonGroup(w); var i = g.insert(a, -7), j = h.insert(b, -2), k = g.insert(c, -100);"
                      "[i <= -2, j == i - 1, k == j - 1, g.id(a) == i, h.id(b) == j].join()"
            << "true,true,true,true,true";
        QTest::newRow("child buttons get ids without a call")
            << "var g = new VyButtonGroup(w), x = btn(VyRadioButton, g, 'x'), y = btn(VyRadioButton, g, 'y'), z = btn(VyCheckBox, g, 'z');"
               "[g.count, g.id(x), g.id(y), g.id(z), g.button(1).text].join()" << "3,0,1,2,y";
        // The automatic id follows the number of filed buttons, not the highest id: with one
        // button under 10, x gets 1 and not 11.
        QTest::newRow("a child after given ids takes the count")
            << "var g = new VyButtonGroup(w); g.insert(btn(VyCheckBox, w, 'a'), 10); var x = btn(VyCheckBox, g, 'x'); g.id(x)" << "1";
        QTest::newRow("selected: one checked button")
            << abcd + "g.insert(a, 4); g.insert(b, 6); b.checked = true; [g.selected, g.checkedButton().text].join()" << "6,b";
        QTest::newRow("selected: two checked give none")
            << abcd + "g.insert(a, 4); g.insert(b, 6); a.checked = b.checked = true; [g.selected, g.checkedButton()].join()" << "-1,";
        // 99 belongs to no button, so that write must leave b checked and `selected` at 3.
        QTest::newRow("selected write checks the button")
            << abcd + "g.insert(a, 2); g.insert(b, 3); g.selected = 3; g.selected = 99; [a.checked, b.checked, g.selected].join()"
            << "false,true,3";
        QTest::newRow("exclusive group unchecks the others")
            << abcd + "g.exclusive = true; g.insert(a); g.insert(b); a.checked = true; b.checked = true; [g.exclusive, a.checked, b.checked, g.selected].join()"
            << "true,false,true,1";
        QTest::newRow("non-exclusive group leaves both")
            << abcd + "g.insert(a); g.insert(b); a.checked = true; b.checked = true; [a.checked, b.checked].join()" << "true,true";
        QTest::newRow("radioButtonExclusive is only kept")
            << "var g = new VyButtonGroup(w); g.radioButtonExclusive = false; g.radioButtonExclusive" << "false";
        QTest::newRow("null and wrong-class arguments")
            << abcd + "[g.insert(null), g.insert(w, 3), g.insert(undefined), g.id(null), g.id(w), g.count].join()" << "-1,-1,-1,-1,-1,0";
        QTest::newRow("removing what is not filed") << abcd + "g.insert(a); g.remove(b); g.remove(null); g.removeButton(w); g.count" << "1";
    }

    void ids()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // No events are sent here, so rows with buttons made inside the group pass only because
        // the group's methods themselves take in children whose insertion is still waiting.
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // A button made in the group after buttons filed under given ids gets,
    // once its insertion is delivered, the next free id: the count (2) is b's.
    void childAfterGivenIdsTakesTheNextFreeId()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyButtonGroup(w), a = btn(VyCheckBox, w, 'a'), b = btn(VyCheckBox, w, 'b');"
                              "g.insert(a, 1); g.insert(b, 2); var x = btn(VyCheckBox, g, 'x');"));
        // Delivering first makes the event itself file x. Without this line the first `g.id(x)`
        // would be a call on a group with a waiting child, which the table above already covers.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.str(QStringLiteral("[g.id(x), g.id(b), g.button(2).text, g.count].join()")), QStringLiteral("3,2,b,3"));
    }

    // A child button's exclusivity is set when its insertion is delivered:
    // radio buttons always, other buttons only in an exclusive group.
    void childButtonsExclusivity_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<QString>("expected");   // push, check, radio
        QTest::newRow("non-exclusive") << false << "false,false,true";
        QTest::newRow("exclusive") << true << "true,true,true";
    }

    void childButtonsExclusivity()
    {
        QFETCH(bool, exclusive);
        QFETCH(QString, expected);
        Fixture f;
        // A radio button starts out auto-exclusive in Qt, so it is switched off here: reading true
        // afterwards proves that delivery set it. The push button and check box start with false,
        // so for them only the exclusive row shows a change.
        f.eval(QStringLiteral("var g = new VyButtonGroup(w); g.exclusive = %1; var p = btn(VyPushButton, g, 'p');"
                              "var c = btn(VyCheckBox, g, 'c'); var r = btn(VyRadioButton, g, 'r'); r.autoExclusive = false;")
                   .arg(exclusive ? "true" : "false"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.str(QStringLiteral("[p.autoExclusive, c.autoExclusive, r.autoExclusive].join()")), expected);
        QCOMPARE(f.str(QStringLiteral("[g.id(p), g.id(c), g.id(r)].join()")), QStringLiteral("0,1,2"));
    }

    // A radio button in a non-exclusive group stays out of the QButtonGroup;
    // a check box joins it; in an exclusive group both join.
    void radioButtonsStayOutOfNonExclusiveGroups()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyButtonGroup(w), h = new VyButtonGroup(w); h.exclusive = true;"
                              "var r = btn(VyRadioButton, w, 'r'), c = btn(VyCheckBox, w, 'c'), s = btn(VyRadioButton, w, 's');"
                              "g.insert(r); g.insert(c); h.insert(s);"));
        // Looks a button up by its script variable; the result is used unchecked, so the name must
        // belong to a button.
        auto button = [&](const char* n) { return qobject_cast<QAbstractButton*>(f.widget(QString::fromLatin1(n))); };
        QVERIFY(!button("r")->group());
        QVERIFY(button("c")->group());
        QVERIFY(button("s")->group());
        // Each script group needs a QButtonGroup of its own, or checking a button in one could
        // uncheck a button in the other.
        QVERIFY(button("c")->group() != button("s")->group());
        f.eval(QStringLiteral("g.remove(c);"));
        QVERIFY(!button("c")->group());
    }

    // Clicks reach the script by id, once per click, only for filed buttons.
    void idSignals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("expected");
        // One click gives press, release and click in that order, each with the button's id, so
        // "p4,r4,c4" also proves that nothing was sent twice.
        QTest::newRow("filed button") << "g.insert(a, 4)" << "a" << "p4,r4,c4";
        QTest::newRow("child button without a call") << "" << "k" << "p0,r0,c0";
        QTest::newRow("unfiled button") << "" << "a" << "";
        QTest::newRow("removed button") << "g.insert(a, 4); g.remove(a)" << "a" << "";
        QTest::newRow("moved button signals once, new id") << "g.insert(a, 1); g.insert(a, 2)" << "a" << "p2,r2,c2";
        // b takes id 0 from a, which leaves a unfiled, and a then returns under 5. A connection
        // left over from its first filing would add a second set of entries to the log.
        QTest::newRow("replaced, then filed again: once") << "g.insert(a, 0); g.insert(b, 0); g.insert(a, 5)" << "a" << "p5,r5,c5";
        QTest::newRow("replaced button is silent") << "g.insert(a, 0); g.insert(b, 0)" << "a" << "";
        // With k removed and a and b under 1 and 2, the count is 2 when the new child is filed. It
        // has to pass over that id, so a click on b still reports 2.
        QTest::newRow("a new child leaves filed ids alone")
            << "g.remove(k); g.insert(a, 1); g.insert(b, 2); btn(VyPushButton, g, 'c')" << "b" << "p2,r2,c2";
    }

    void idSignals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, click);
        QFETCH(QString, expected);
        Fixture f;
        // The handlers are connected before the row's setup runs. Naming the full signature picks
        // the id signal, since the group box has a clicked(bool) of its own.
        f.eval(QStringLiteral("var g = new VyHButtonGroup(w), a = btn(VyPushButton, w, 'a'), b = btn(VyPushButton, w, 'b');"
                              "var k = btn(VyPushButton, g, 'k');"
                              "g['pressed(int)'].connect(function(id) { log.push('p' + id); });"
                              "g['released(int)'].connect(function(id) { log.push('r' + id); });"
                              "g['clicked(int)'].connect(function(id) { log.push('c' + id); });")
               + setup);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        f.top.show();
        // In the row without a setup nothing asks the group about k, so delivering its insertion
        // has to file and connect it before the click.
        QCoreApplication::sendPostedEvents();
        QTest::mouseClick(f.widget(click), Qt::LeftButton);
        QCOMPARE(f.str(QStringLiteral("log.join()")), expected);
    }

    // The group box's own clicked(bool), clicked() and toggled(bool).
    void groupBoxSignals()
    {
        Fixture f;
        // Making the box checkable leaves it checked, so writing false is a real change. A write
        // from the script gives toggled only; the clicked signals are for the user's actions, as
        // the key press below shows.
        f.eval(QStringLiteral("var g = new VyButtonGroup(w); g.checkable = true; g.title = 'T';"
                              "g['clicked(bool)'].connect(function(on) { log.push('clicked=' + on); });"
                              "g['clicked()'].connect(function() { log.push('clicked'); });"
                              "g.toggled.connect(function(on) { log.push('toggled=' + on); });"
                              "g.checked = false;"));
        QCOMPARE(f.str(QStringLiteral("[log.join(), g.checked, g.checkable, g.title].join(';')")),
                 QStringLiteral("toggled=false;false;true;T"));
        f.eval(QStringLiteral("log = [];"));
        f.top.show();
        QWidget* box = f.widget(QStringLiteral("g"));
        // The box has to be visible and focused for Space to toggle it. toggled comes first, then
        // the two forms of clicked.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("toggled=true,clicked=true,clicked"));
    }

    void groupBoxProperties()
    {
        Fixture f;
        QCOMPARE(f.str(QStringLiteral("var g = new VyGroupBox(w); g.flat = true; g.alignment = VyWidget.AlignHCenter; g.title = 'Box';"
                                      "[g.flat, g.alignment, g.title, g.checkable, g.checked].join()")),
                 QStringLiteral("true,4,Box,false,false"));
        QCOMPARE(qobject_cast<QGroupBox*>(f.widget(QStringLiteral("g")))->alignment(), int(Qt::AlignHCenter));
    }

    // Buttons that go: their ids go, also when their destroyed() signal is
    // blocked; the group that goes first leaves its buttons working.
    void destruction()
    {
        Fixture f;
        // a is filed under 8 before the waiting children are taken in, so the count is already 1
        // when k's turn comes: k gets 1, m 2 and n 3.
        f.eval(QStringLiteral("var g = new VyButtonGroup(w), a = btn(VyPushButton, w, 'a'), k = btn(VyCheckBox, g, 'k');"
                              "var m = btn(VyCheckBox, g, 'm'), n = btn(VyCheckBox, g, 'n'); g.insert(a, 8);"));
        QCOMPARE(f.str(QStringLiteral("[g.count, g.id(n)].join()")), QStringLiteral("4,3"));
        delete f.widget(QStringLiteral("k"));
        QWidget* silent = f.widget(QStringLiteral("n"));
        // With its signals blocked, n can't announce its end through destroyed(), so the group
        // must notice it another way. Of four buttons a and m remain, and m keeps id 2.
        silent->blockSignals(true);
        delete silent;
        QCOMPARE(f.str(QStringLiteral("[g.count, g.id(m), g.buttons().length].join()")), QStringLiteral("2,2,2"));
        f.top.show();
        // a is a child of w, not of g, and must outlive the group. The click afterwards checks
        // that no connection to the deleted group is left behind.
        QPointer<QWidget> outside = f.widget(QStringLiteral("a"));
        delete f.widget(QStringLiteral("g"));   // with child button m, filed and connected
        QTest::mouseClick(outside, Qt::LeftButton);
        // The script wrapper outlives its widget. Reads then give neutral values and insert files
        // nothing: 0, -1, -1, an empty button, 0 and an empty title.
        QCOMPARE(f.str(QStringLiteral("[g.count, g.selected, g.insert(a), g.button(0), g.columns, g.title].join()")),
                 QStringLiteral("0,-1,-1,,0,"));
    }

    // The layouts may be deleted behind the box's back (through a layout
    // wrapper or by the host): writes then rebuild instead of crashing.
    void layoutDeletedElsewhere()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyGroupBox(w); kid(g, 'a'); kid(g, 'b');"));
        // Both children must be in the grid before it is deleted, so that the final check shows
        // them being placed anew.
        QCoreApplication::sendPostedEvents();
        QWidget* box = f.widget(QStringLiteral("g"));
        delete box->layout()->findChild<QGridLayout*>();
        f.eval(QStringLiteral("g.insideSpacing = 3; g.addSpace(5);"));
        // Deleting a layout also detaches it from its widget, so the box has none when the margin
        // is written. The expected cells hold a and b but no space: a rebuild places the child
        // widgets only.
        delete box->layout();
        f.eval(QStringLiteral("g.insideMargin = 2;"));
        QCOMPARE(f.cells(QStringLiteral("g")), QStringLiteral("a@0,0 b@0,1"));
    }

    // A grab with an empty side gives a null pixmap: Qt would paint the box
    // into a null pixmap, and the style's painter calls then crash. Others
    // still grab what they ask for.
    void grabsWithAnEmptySide_data()
    {
        QTest::addColumn<QString>("className");
        for (const char* c : {"VyGroupBox", "VyHGroupBox", "VyVGroupBox", "VyButtonGroup", "VyHButtonGroup", "VyVButtonGroup"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void grabsWithAnEmptySide()
    {
        QFETCH(QString, className);
        Fixture f;
        // The fixed size makes the omitted arguments predictable: grab(10, 30) reaches to the
        // edges and gives 60 - 10 by 40 - 30, while grab(0, 40) and grab(60) start right at an
        // edge and have an empty side.
        f.eval(QStringLiteral("var g = new %1(w); g.title = 'Box'; g.setFixedSize(60, 40);").arg(className));
        const struct { const char* call; QSize size; } calls[] = {
            {"g.grab(1, 0, 0)", QSize()},
            {"g.grab(0, 0, 0)", QSize()},
            {"g.grab(0, 1, 5, 0)", QSize()},
            {"g.grab(0, 40)", QSize()},
            {"g.grab(60)", QSize()},
            {"g['grab(QRect)']({x: 3, y: 2, width: 0, height: 9})", QSize()},
            {"g.grab(0, 0, 4, 3)", QSize(4, 3)},
            {"g.grab(10, 30)", QSize(50, 10)},
        };
        for (const auto& c : calls) {
            const QPixmap pixmap = f.eval(QString::fromLatin1(c.call)).toVariant().value<QPixmap>();
            QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
            // A default QSize is invalid and marks the calls that must give a null pixmap, whose
            // size Qt reports as 0 by 0.
            QCOMPARE(pixmap.size(), c.size.isValid() ? c.size : QSize(0, 0));
        }
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after the
// declaration.
QTEST_MAIN(TestGroupBoxes)
#include "tst_groupboxes.moc"
