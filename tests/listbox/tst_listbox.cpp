// List boxes as scripts see them: rows by index, mode properties that ignore
// values outside their enumerations, signals with indexes (-1 for empty
// space) and a box whose widget is gone.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QListWidget>
#include <QPointer>
#include <QWidget>

// Evaluates short scripts against a new three-row list box and compares what they return, as text,
// with an expected string. The table-driven cases build a Fixture of their own and run one snippet
// through `str()`, so a sort or removal in one case does not reach the next box. The other two
// cases reach behind the script to the real QListWidget, sending it mouse clicks or deleting it
// while its wrapper is still in use. The VyApp made in initTestCase() has to exist before the
// first Fixture and serves all the cases.
class TestListBox : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // `lb` holds the rows "beta", "Alpha", "gamma", in that order.
    struct Fixture : VyParentFixture
    {
        // The snippets depend on the script globals `lb` and `rows()` made here; `w` is expected
        // to exist already, so the base fixture has to be constructed first, as C++ guarantees.
        Fixture()
        {
            eval(QStringLiteral("var lb = new VyListBox(w);"
                                "['beta', 'Alpha', 'gamma'].forEach(function(t) { lb.insertItem(t); });"
                                "function rows() { var r = []; for (var i = 0; i < lb.count; ++i) r.push(lb.text(i)); return r.join(); }"));
        }
        // Asks the wrapper anew at each call, so no stale pointer is kept in the fixture; a result
        // that is not a QListWidget gives null.
        QListWidget* box() { return qobject_cast<QListWidget*>(eval(QStringLiteral("lb.getWidget()")).toQObject()); }
    };

private slots:
    void initTestCase() { m_app = new VyApp(this); }

    void rowsAndProperties_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Index 7 is past the end and joins as an empty string, which is why the expected text
        // ends in a semicolon.
        QTest::newRow("rows in insertion order") << "[rows(), lb.count, lb.text(7)].join(';')" << "beta,Alpha,gamma;3;";
        QTest::newRow("sort is ascending") << "lb.sort(); rows()" << "Alpha,beta,gamma";
        QTest::newRow("sort descending") << "lb.sort(false); rows()" << "gamma,beta,Alpha";
        // Removing row 0 leaves two rows, so index 9 is out of range and has to be ignored.
        QTest::newRow("remove") << "lb.removeItem(0); lb.removeItem(9); rows()" << "Alpha,gamma";
        QTest::newRow("remove the last row") << "lb.removeItem(2); lb.removeItem(3); rows()" << "beta,Alpha";
        QTest::newRow("text at both ends and past them") << "[lb.text(0), lb.text(2), lb.text(3), lb.text(-1)].join('|')"
                                                         << "beta|gamma||";
        QTest::newRow("sort of two rows") << "lb.removeItem(2); lb.sort(); rows()" << "Alpha,beta";
        QTest::newRow("sort of two rows descending") << "lb.removeItem(1); lb.sort(false); rows()" << "gamma,beta";
        // The current row is first moved to 2, so that the 0 read back can only come from the
        // match of 'BE' with "beta".
        QTest::newRow("currentText matching row 0") << "lb.currentItem = 2; lb.currentText = 'BE'; [lb.currentItem, lb.currentText].join()"
                                                    << "0,beta";
        QTest::newRow("currentText matching the last row") << "lb.currentText = 'gam'; lb.currentItem" << "2";
        QTest::newRow("clear") << "lb.clear(); [lb.count, lb.currentItem, lb.selected].join()" << "0,-1,-1";
        QTest::newRow("currentText by prefix, any case") << "lb.currentText = 'ALP'; [lb.currentItem, lb.currentText].join()"
                                                         << "1,Alpha";
        QTest::newRow("currentText without a match") << "lb.currentItem = 2; lb.currentText = 'zz'; lb.currentItem" << "2";
        // Two names for one property: 2 written through `selected` is read through `selectedItem`,
        // then 0 goes the other way and row 2 is no longer selected.
        QTest::newRow("selected and selectedItem") << "lb.selected = 2; var s = [lb.selectedItem, lb.isSelected(2)];"
                                                      "lb.selectedItem = 0; s.push(lb.selected, lb.isSelected(2)); s.join()"
                                                   << "2,true,0,false";
        // With rows 0 and 2 both selected in Multi mode there is no single answer, and `selected`
        // gives -1.
        QTest::newRow("selectionMode") << "lb.selectionMode = lb.Multi; lb.setSelected(0, true); lb.setSelected(2, true);"
                                          "[lb.selectionMode, lb.isSelected(0), lb.isSelected(2), lb.selected].join()"
                                       << "1,true,true,-1";
        QTest::newRow("selectionMode out of range") << "lb.selectionMode = 2; lb.selectionMode = 7; lb.selectionMode" << "2";
        // All three rows are selected, row 1 is cleared, and the inversion then leaves row 1 as
        // the one selected.
        QTest::newRow("select all and invert") << "lb.selectionMode = 1; lb.selectAll(true); lb.setSelected(1, false); lb.invertSelection();"
                                                  "[lb.isSelected(0), lb.isSelected(1), lb.isSelected(2)].join()"
                                               << "false,true,false";
        // Writes the opposite of the value read, so the check holds whichever value the property
        // starts with.
        QTest::newRow("variable size is read only") << "var v = [lb.variableHeight, lb.variableWidth]; lb.variableHeight = !v[0];"
                                                       "lb.variableWidth = !v[1]; [lb.variableHeight === v[0], lb.variableWidth === v[1]].join()"
                                                    << "true,true";
        QTest::newRow("column mode variable") << "lb.columnMode = lb.Variable; [lb.columnMode, lb.rowMode].join()" << "2,1";
        QTest::newRow("column mode out of range") << "lb.columnMode = lb.FitToWidth; lb.columnMode = 3; lb.columnMode" << "1";
        // Fixing the row count turns the column mode to Variable (2); the later -1 is ignored and
        // the row mode stays 0.
        QTest::newRow("row mode") << "lb.rowMode = lb.FixedNumber; var r = [lb.rowMode, lb.columnMode]; lb.rowMode = -1;"
                                     "r.push(lb.rowMode); r.join()"
                                  << "0,2,0";
        QTest::newRow("enumerations") << "[lb.Single, lb.Multi, lb.Extended, VyListBox.NoSelection, lb.FixedNumber,"
                                         " lb.FitToWidth, lb.FitToHeight, lb.Variable].join()"
                                      << "0,1,2,3,0,1,1,2";
        // Index 5 lies past the last row, 2, and the property reads back 0.
        QTest::newRow("top item") << "lb.topItem = 5; lb.topItem" << "0";
        QTest::newRow("tag") << "lb.toString().indexOf('ListBox') >= 0" << "true";
    }

    void rowsAndProperties()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Item signals reach scripts as indexes; the `selected` property hides
    // the `selected` signals, whose emissions also arrive as itemSelected and
    // textSelected.
    void signalsCarryIndexes()
    {
        Fixture f;
        // Names such as `clicked(int)` contain parentheses, so they are looked up in brackets,
        // which also picks the overload by its signature.
        f.eval(QStringLiteral("var seen = [];"
                              "lb['clicked(int)'].connect(function(i) { seen.push('clicked:' + i); });"
                              "lb['currentChanged(int)'].connect(function(i) { seen.push('current:' + i); });"
                              "lb['highlighted(int)'].connect(function(i) { seen.push('highlighted:' + i); });"
                              "lb.textHighlighted.connect(function(t) { seen.push('text:' + t); });"
                              "lb.itemSelected.connect(function(i) { seen.push('selected:' + i); });"
                              "lb.textSelected.connect(function(t) { seen.push('selectedText:' + t); });"
                              "lb.mouseButtonClicked.connect(function(b, i, p) { seen.push('button' + b + ':' + i + ':' + (typeof p.x)); });"));
        // The clicks below need real geometry: 300 pixels of height leave empty space under the
        // three rows.
        f.top.resize(200, 300);
        f.box()->resize(200, 300);
        f.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        QListWidget* box = f.box();
        f.eval(QStringLiteral("seen = [];"));   // showing made the first row current
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(1)).center());
        // Five pixels above the bottom edge there is no row, so the index is -1, and no
        // highlighted or current signal follows because the current row does not change.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, box->viewport()->height() - 5));
        QCOMPARE(f.str(QStringLiteral("seen.join()")),
                 QStringLiteral("highlighted:1,text:Alpha,current:1,clicked:1,button1:1:number,clicked:-1,button1:-1:number"));
        f.eval(QStringLiteral("seen = [];"));
        // The double click also brings signals for its single clicks and the change of row, so the
        // text is searched for the pair rather than compared whole.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(2)).center());
        QVERIFY(f.str(QStringLiteral("seen.join()")).contains(QStringLiteral("selected:2,selectedText:gamma")));
    }

    void widgetGone()
    {
        Fixture f;
        // The QPointer turns null should the wrapper be destroyed, so the second sweep is not
        // handed a dangling pointer.
        QPointer<QObject> wrapper = f.eval(QStringLiteral("lb")).toQObject();
        vySweepObject(wrapper);
        delete f.box();
        vySweepObject(wrapper);
        // The three writes have no effect without a widget: the count is 0, the indexes are -1,
        // the text is empty, and the selection mode reads 0 although 1 was just assigned.
        QCOMPARE(f.str(QStringLiteral("lb.insertItem('x'); lb.currentText = 'x'; lb.selectionMode = 1;"
                                      "[lb.count, lb.currentItem, lb.selected, lb.text(0), lb.selectionMode, lb.columnMode].join()")),
                 QStringLiteral("0,-1,-1,,0,0"));
    }
};

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
