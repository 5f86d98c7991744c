// List views, their headers and items as scripts see them: construction
// rules, item order and navigation, check items, getItems modes, data maps,
// signals with and without an item, and the pairing of script items with
// their rows when either side goes first.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

// Scripts do most of the work here: a test builds its own Fixture, evaluates script text in it and
// compares the text of the last expression with an expected string, often taken from a data
// function. Where real events or C++ deletions matter, the test goes through view() or object() to
// reach the Qt widget or the QObject behind a script value. Variables declared in one eval stay
// visible to later ones of the same Fixture, so the order of calls within a test counts.
class TestListView : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // `lv` is a list view with one column under `w`, a child of the top
    // widget; texts(list) joins the texts of a list of items ("-" for null).
    struct Fixture : VyParentFixture
    {
        // Declares the script globals lv, texts and item that the test scripts build on. Called
        // without an id, item() still hands the constructor two arguments, the second being
        // undefined, so it does not exercise the one-argument form.
        Fixture()
        {
            eval(QStringLiteral("var lv = new VyListView(w); lv.addColumn('Name');"
                                "function texts(l) { return l.map(function(i) { return i ? i.text(0) : '-'; }).join(); }"
                                "function item(p, t, id) { var i = new VyListViewItem(p, id); i.setText(0, t); return i; }"));
        }
        // Evaluates lv.getWidget() anew on each call, so it depends on the script's lv still
        // having its wrapper. A test that deletes the wrapper has to fetch the tree first. The
        // cast gives null if the result is not a QTreeWidget.
        QTreeWidget* view() { return qobject_cast<QTreeWidget*>(eval(QStringLiteral("lv.getWidget()")).toQObject()); }
        // Gives a bare pointer to the QObject behind a script value. Tests that want to see
        // whether it outlives a collection or a deletion put it in a QPointer, which turns null
        // when the object is destroyed.
        QObject* object(const QString& code) { return eval(code).toQObject(); }
    };

private slots:
    // QTest calls this once before the first test, so a single application object serves all
    // fixtures.
    void initTestCase() { m_app = new VyApp(this); }

    void construction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Calling a constructor with new and bad arguments yields this error text, with the class
        // name appended. The rows that call the constructor without new expect null for bad
        // arguments instead, wrapped in String() so that it shows as the word null.
        const QString bad = QStringLiteral("Error: Invalid argument(s) when constructing ");
        QTest::newRow("item, view only") << "var i = new VyListViewItem(lv); [i.id, i.depth(), i.objectName, lv.childCount].join()"
                                         << "-1,0,ListViewItem,1";
        QTest::newRow("item, id") << "new VyListViewItem(lv, 5).id" << "5";
        QTest::newRow("item, id as text") << "new VyListViewItem(lv, ' 7').id" << "7";
        QTest::newRow("item, id not a number") << "new VyListViewItem(lv, 'x').id" << "-1";
        // lv.childCount counts top-level rows: two items exist, but the second hangs below a, so
        // both a.childCount() and lv.childCount are 1.
        QTest::newRow("child item") << "var a = new VyListViewItem(lv); var c = new VyListViewItem(a, 2);"
                                       "[c.depth(), c.parent() === a, a.childCount(), lv.childCount].join()"
                                    << "1,true,1,1";
        QTest::newRow("check item, view only") << "var c = new VyCheckListItem(lv); [c.type, c.id, c.objectName, c.on].join()"
                                               << "2,-1,CheckListItem,false";
        QTest::newRow("check item, type and id") << "var c = new VyCheckListItem(lv, 1, 7); [c.type, c.id].join()" << "1,7";
        // Type 9 is no known type and reads back as 2, the value of RadioButtonController, which
        // is also what a check item made from the view alone gets.
        QTest::newRow("check item, type out of range") << "new VyCheckListItem(lv, 9).type" << "2";
        QTest::newRow("check item under check item") << "var p = new VyCheckListItem(lv, 3); var c = new VyCheckListItem(p, 1);"
                                                        "[c.parent() === p, c.depth(), c.type].join()"
                                                     << "true,1,1";
        QTest::newRow("check item under plain item") << "var p = new VyListViewItem(lv); var c = new VyCheckListItem(p, 0, 4);"
                                                        "[c.parent() === p, c.type, c.id].join()"
                                                     << "true,0,4";
        // A plain item has no type property. Array join() writes undefined and null as empty text,
        // hence the expected string that ends in a comma. Many expected strings in these tables
        // have such gaps.
        QTest::newRow("plain item under check item") << "var p = new VyCheckListItem(lv); var c = new VyListViewItem(p);"
                                                        "[c.parent() === p, c.type].join()"
                                                     << "true,";
        QTest::newRow("item, no arguments") << "String(VyListViewItem())" << "null";
        QTest::newRow("item, too many") << "String(VyListViewItem(lv, 1, 2))" << "null";
        QTest::newRow("item, widget parent") << "String(VyListViewItem(w))" << "null";
        QTest::newRow("check item, too many") << "String(VyCheckListItem(lv, 1, 2, 3))" << "null";
        QTest::newRow("check item, number") << "String(VyCheckListItem(3))" << "null";
        QTest::newRow("list view, nothing") << "new VyListView()" << bad + "VyListView";
        QTest::newRow("header, list view's header is a widget")
            << "var h = new VyHeader(w); [h.objectName === '', VyHeader(lv) !== null].join()" << "true,true";
        QTest::newRow("header, nothing") << "new VyHeader()" << bad + "VyHeader";
        QTest::newRow("view tag") << "lv.toString().indexOf('ListView') >= 0" << "true";
    }

    void construction()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // A new fixture for each data row means lv starts empty, which the childCount values in
        // the table count on.
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Rows in the order a pre-order walk visits them; sorting is on by
    // default, and without it a new row becomes its parent's first child.
    void itemOrderAndModes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The rows are made out of alphabetical order, b before a and a2 before a1, so that sorted
        // order, creation order and reversed creation order all give different texts.
        const QString fill = QStringLiteral("var b = item(lv, 'b'), a = item(lv, 'a'), c = item(lv, 'c');"
                                            "var a2 = item(a, 'a2'), a1 = item(a, 'a1');");
        QTest::newRow("sorted by default") << fill + "texts(lv.getItems(VyListView.All))" << "a,a1,a2,b,c";
        QTest::newRow("descending") << fill + "lv.setSorting(0, false); texts(lv.getItems(4))" << "c,b,a,a2,a1";
        // Sorting has to go off before the rows are made. Then b, a, c are each put first, giving
        // c,a,b, and below a the same happens with a2 and a1, giving a1,a2. The walk reads
        // c,a,a1,a2,b.
        QTest::newRow("unsorted: new rows come first") << "lv.setSorting(-1);" + fill + "texts(lv.getItems(4))"
                                                       << "c,a,a1,a2,b";
        // Two rows have to be selected at once, so the selection mode is changed before the first
        // of them is selected. The result follows the order of the walk, not the order of
        // selection.
        QTest::newRow("selected") << fill + "lv.selectionMode = lv.Multi; lv.setSelected(a1, true); c.selected = true;"
                                            "texts(lv.getItems(lv.Selected))"
                                  << "a1,c";
        QTest::newRow("unselected") << fill + "lv.selectionMode = 1; lv.setSelected(a1, true); texts(lv.getItems(1))"
                                    << "a,a2,b,c";
        // The plain row p turns up in neither list: mode 3 returns check items that are off, not
        // every row that lacks a check mark.
        QTest::newRow("checked and not checked")
            << "var x = new VyCheckListItem(lv, 1), y = new VyCheckListItem(lv, 1); x.setText(0, 'x'); y.setText(0, 'y');"
               "item(lv, 'p'); x.on = true; texts(lv.getItems(2)) + ';' + texts(lv.getItems(3))"
            << "x;y";
        // An unknown mode gives an empty array, not null and not all rows, so scripts can read
        // length without a test.
        QTest::newRow("modes out of range") << fill + "[lv.getItems(7).length, lv.getItems(-1).length].join()" << "0,0";
        // Opening a puts a1 and a2 among the displayed rows, which itemBelow() and itemAbove()
        // step through: a2 is followed by b. The two gaps in the expected text are the null parent
        // of a top-level row and the null sibling after the last one.
        QTest::newRow("navigation") << fill + "lv.setOpen(a, true);"
                                              "[lv.firstChild() === a, a.firstChild() === a1, a1.nextSibling() === a2,"
                                              " a1.parent() === a, a.parent(), a2.itemBelow() === b, b.itemAbove() === a2,"
                                              " lv.lastItem() === c, c.nextSibling()].join()"
                                    << "true,true,true,true,,true,true,true,";
        // Without a third argument neither 'alpha' nor 'Al' finds the row 'Alpha'. With 2 as the
        // third argument, 'al' does.
        QTest::newRow("findItem is exact and case-sensitive by default")
            << "var x = item(lv, 'Alpha'); [lv.findItem('Alpha', 0) === x, lv.findItem('alpha', 0), lv.findItem('Al', 0),"
               " lv.findItem('al', 0, 2) === x].join()"
            << "true,,,true";
        QTest::newRow("current and selected items") << fill + "lv.setCurrentItem(b); lv.setSelected(c, true);"
                                                              "[lv.currentItem() === b, lv.selectedItem() === c, lv.isSelected(b)].join()"
                                                   << "true,true,false";
        QTest::newRow("check items come back as check items")
            << "var x = new VyCheckListItem(lv, 1); x.on = true; var y = lv.firstChild(); [y === x, y.on, y.type].join()"
            << "true,true,1";
        // Sorting goes off after the rows are in order, so the later steps decide the places. From
        // a(a1,a2),b,c the removal leaves a(a2), the insertion gives b(a1), and moveItem puts a2
        // right after b as its sibling. The walk reads a,b,a1,a2,c and a2 has no parent left.
        QTest::newRow("insert, remove and move rows")
            << fill + "lv.setSorting(-1); a.removeItem(a1); b.insertItem(a1); a2.moveItem(b);"
                      "[texts(lv.getItems(4)), a1.parent() === b, a2.parent()].join(';')"
            << "a,b,a1,a2,c;true;";
        QTest::newRow("compare") << fill + "[a.compare(b, 0, true) < 0, b.compare(a, 0, true) > 0, a.compare(null, 0, true)].join()"
                                 << "true,true,-1";
        // Array elements are evaluated from left to right, and the comma expression removes a1
        // before asking it again. The same item therefore answers lv first and null once it is out
        // of the tree.
        QTest::newRow("view of an item") << fill + "[a1.listView() === lv, (a.removeItem(a1), a1.listView())].join()"
                                         << "true,";
    }

    void itemOrderAndModes()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    void modeProperties_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("selectionMode") << "selectionMode" << "lv.Extended" << "2";
        // Each enumerated property needs a defined answer for a number outside its range. Here 7
        // reads back as 0, as do the bad values for resizeMode and sortOrder, while
        // defaultRenameAction gives 1, which is Reject.
        QTest::newRow("selectionMode out of range") << "selectionMode" << "7" << "0";
        QTest::newRow("resizeMode") << "resizeMode" << "lv.LastColumn" << "2";
        QTest::newRow("resizeMode out of range") << "resizeMode" << "9" << "0";
        QTest::newRow("defaultRenameAction starts as Reject") << "defaultRenameAction" << "5" << "1";
        QTest::newRow("defaultRenameAction Accept") << "defaultRenameAction" << "lv.Accept" << "0";
        QTest::newRow("sortOrder") << "sortOrder" << "1" << "1";
        QTest::newRow("sortOrder out of range") << "sortOrder" << "5" << "0";
        // For sortColumn, -1 is a legal value that means no sorting and is read back unchanged,
        // unlike the out-of-range numbers above.
        QTest::newRow("sortColumn off") << "sortColumn" << "-1" << "-1";
        QTest::newRow("rootIsDecorated") << "rootIsDecorated" << "true" << "true";
        QTest::newRow("treeStepSize") << "treeStepSize" << "31" << "31";
    }

    void modeProperties()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Fixture f;
        // The value column holds script source, so lv.Extended is resolved by the engine. For
        // treeStepSize the text becomes "lv.treeStepSize = 31; lv.treeStepSize", and the second
        // expression, a fresh read, is what gets compared.
        QCOMPARE(f.str(QStringLiteral("lv.%1 = %2; lv.%1").arg(property, value)), expected);
    }

    void columnWidthModes()
    {
        Fixture f;
        // The five reads are the starting mode 1 (Maximum), 0 after Manual, 0 after the unknown
        // mode 7, 1 after setting 1 again, and 0 for column 42, which does not exist.
        QCOMPARE(f.str(QStringLiteral("var m = [lv.columnWidthMode(0)]; lv.setColumnWidthMode(0, lv.Manual); m.push(lv.columnWidthMode(0));"
                                      "lv.setColumnWidthMode(0, 7); m.push(lv.columnWidthMode(0));"
                                      "lv.setColumnWidthMode(0, 1); m.push(lv.columnWidthMode(0), lv.columnWidthMode(42)); m.join()")),
                 QStringLiteral("1,0,0,1,0"));
    }

    void checkItems_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");   // log of stateChanged-like reads
        QTest::newRow("on") << "var c = new VyCheckListItem(lv, 1); c.on = true; [c.on, c.state].join()" << "true,2";
        QTest::newRow("state") << "var c = new VyCheckListItem(lv, 1); c.state = c.On; c.state = 0; [c.on, c.state].join()"
                               << "false,0";
        QTest::newRow("state out of range") << "var c = new VyCheckListItem(lv, 1); c.state = 2; c.state = 7; c.state" << "2";
        // NoChange (1) is accepted once the item is tristate. Before that, setting it leaves the
        // state at 0, so the first read gives 0 and the second gives 1.
        QTest::newRow("no change needs tristate")
            << "var c = new VyCheckListItem(lv, 1); c.state = 1; var s = [c.state]; c.tristate = true; c.state = 1;"
               "s.push(c.state, c.tristate); s.join()"
            << "0,1,true";
        // Type 3 is the check box controller. Switching it on switches both boxes on; switching x
        // off again leaves a mixture, which the controller reports as state 1, NoChange.
        QTest::newRow("controller sets its check boxes")
            << "var p = new VyCheckListItem(lv, 3), x = new VyCheckListItem(p, 1), y = new VyCheckListItem(p, 1);"
               "p.on = true; var s = [x.on, y.on]; x.on = false; s.push(p.state); s.join()"
            << "true,true,1";
        // A check item made without a type is a radio button controller, and type 0 makes radio
        // buttons. Among those below one controller, switching y on switches x off.
        QTest::newRow("radio buttons are exclusive")
            << "var p = new VyCheckListItem(lv), x = new VyCheckListItem(p, 0), y = new VyCheckListItem(p, 0);"
               "x.on = true; y.on = true; [x.on, y.on].join()"
            << "false,true";
        QTest::newRow("enumerations") << "var c = new VyCheckListItem(lv);"
                                         "[c.RadioButton, c.CheckBox, c.RadioButtonController, VyCheckListItem.CheckBoxController,"
                                         " c.Off, c.NoChange, VyCheckListItem.On].join()"
                                      << "0,1,2,3,0,1,2";
        QTest::newRow("view enumerations") << "[lv.NoColumn, lv.AllColumns, VyListView.Reject, lv.Maximum, lv.NotChecked, lv.All].join()"
                                           << "0,1,1,1,3,4";
    }

    void checkItems()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    void dataMapAndItemProperties()
    {
        Fixture f;
        // Adding 'k' twice replaces the value, so the count is 1 and the value 'v'. Reading the
        // missing key 'none' gives undefined but also leaves an entry behind, which is why the
        // count read after it is 2. The check item c keeps a map of its own.
        QCOMPARE(f.str(QStringLiteral("var a = item(lv, 'a'), c = new VyCheckListItem(lv); a.addDataItem('k', 3); a.addDataItem('k', 'v');"
                                      "c.addDataItem('n', 1); var r = [a.getNumDataItems(), a.getDataItem('k'), typeof a.getDataItem('none'),"
                                      " a.getNumDataItems(), c.getDataItem('n'), c.getNumDataItems()]; r.join()")),
                 QStringLiteral("1,v,undefined,2,1,1"));
        // Uses the variable c from the script before it, so the two have to run in this order.
        // Disabling p also makes it unselectable, and renaming is switched per column: column 0 is
        // on, column 1 stays off.
        QCOMPARE(f.str(QStringLiteral("var p = item(lv, 'p'); p.enabled = false; var r = [p.selectable]; p.enabled = true; r.push(p.selectable);"
                                      "p.height = 40; r.push(p.height); c.height = 33; r.push(c.height); p.setRenameEnabled(0, true);"
                                      "r.push(p.renameEnabled(0), p.renameEnabled(1), p.key(0, true)); r.join()")),
                 QStringLiteral("false,true,40,33,true,false,p"));
    }

    // Mouse signals carry the row's script item, or null on empty space.
    void signalsCarryScriptItems()
    {
        Fixture f;
        // The clicked signal has overloads, so scripts pick one by its full signature in brackets.
        // Each handler adds to one shared list, which lets the final comparison check the order
        // across signals as well as the arguments.
        f.eval(QStringLiteral("var a = item(lv, 'a', 1); var seen = [];"
                              "lv['clicked(VyListViewItem*)'].connect(function(i) { seen.push('clicked:' + (i ? i.id : null)); });"
                              "lv['clicked(VyListViewItem*,QPoint,int)'].connect(function(i, p, c) { seen.push('clickedAt:' + (i ? i.id : null) + '/' + c); });"
                              "lv.currentChanged.connect(function(i) { seen.push('current:' + (i ? i.id : null)); });"
                              "lv.mouseButtonClicked.connect(function(b, i) { seen.push('button' + b + ':' + (i ? i.id : null)); });"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // The size leaves plenty of blank viewport below the single row. The window has to be on
        // screen before the row's rectangle is used to aim the click.
        f.top.resize(300, 300);
        f.view()->resize(300, 300);
        f.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        QTreeWidget* tree = f.view();
        const QPoint onRow = tree->visualItemRect(tree->topLevelItem(0)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, onRow);
        // Five pixels above the bottom edge there is no row. The handlers get null and column -1,
        // and no second current entry appears, because a click on empty space does not change the
        // current row.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(20, tree->viewport()->height() - 5));
        QCOMPARE(f.str(QStringLiteral("seen.join()")),
                 QStringLiteral("current:1,clicked:1,clickedAt:1/0,button1:1,clicked:null,clickedAt:null/-1,button1:null"));
    }

    void headerWrappers()
    {
        Fixture f;
        // Each header() call makes a new script object, so h1 === h2 is false, yet both act on the
        // same header: what is switched off through h1 reads as off through h2, and the other way
        // round. Resizing was disabled for section 1 alone, so section 0 still answers true.
        QCOMPARE(f.str(QStringLiteral("var h1 = lv.header(), h2 = lv.header(); lv.addColumn('Size');"
                                      "h1.clickEnabled = false; h2.setResizeEnabled(false, 1);"
                                      "h1.movingEnabled = false; [h1 === h2, h2.movingEnabled, h2.clickEnabled, h1.isResizeEnabled(1),"
                                      " h1.isResizeEnabled(0), h1.objectName === ''].join()")),
                 QStringLiteral("false,false,false,false,true,true"));
        // The script before this one turned clicking off, so it has to be turned on again or the
        // header would not report the click.
        f.eval(QStringLiteral("var sections = []; var h = lv.header(); h.clickEnabled = true;"
                              "h.clicked.connect(function(s) { sections.push(s); });"));
        f.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        QHeaderView* header = f.view()->header();
        // Aims at the middle of section 1, the column 'Size' added earlier in this test: its left
        // edge in the viewport plus half its width.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
        QCOMPARE(f.str(QStringLiteral("sections.join()")), QStringLiteral("1"));
    }

    // Items handed back by the view stay what the script made: the same
    // objects, not deleted by a collection, with their parents' lifetime.
    void ownershipOfReturnedItems()
    {
        Fixture f;
        QPointer<QObject> a = f.object(QStringLiteral("item(lv, 'a', 1)"));
        QPointer<QObject> child = f.object(QStringLiteral("item(lv.firstChild(), 'c', 2)"));
        // Hands the items back through several calls whose results are dropped. If one of these
        // calls gave ownership to the engine, the collection that follows would delete the items
        // and the QPointers would be null.
        f.eval(QStringLiteral("lv.firstChild(); lv.getItems(4); lv.currentItem(); lv.firstChild().firstChild();"));
        f.collect();
        QVERIFY(a && child);
        QCOMPARE(f.str(QStringLiteral("[lv.firstChild().id, lv.firstChild().firstChild().id, lv.getItems(4).length].join()")),
                 QStringLiteral("1,2,2"));
        // The view wrapper's script items go with it; the rows stay in the
        // view and come back as null.
        QPointer<QObject> wrapper = f.object(QStringLiteral("lv"));
        // Fetched before the wrapper is deleted, because view() needs lv to answer.
        QTreeWidget* tree = f.view();
        delete wrapper.data();
        QVERIFY(!a && !child);
        QCOMPARE(tree->topLevelItemCount(), 1);
        f.eval(QStringLiteral("var again = new VyListView(w);"));
        // These rows have lost their script items, so clearing them exercises the row side of the
        // pairing alone.
        tree->clear();
        f.collect();
    }

    // Whichever side goes first, nothing dangles: a script item without a
    // row answers defaults, a row without a script item comes back as null.
    void pairingLifetime_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString fill = QStringLiteral("var a = item(lv, 'a', 1), b = item(lv, 'b', 2), a1 = item(a, 'a1', 3);");
        // Reads everything from a1 once its row is gone. The expected ",0,,false,3,0,,false,0" has
        // empty text, depth 0, no parent and no view; the id 3 remains because the script item
        // keeps it apart from the row.
        const QString dead = QStringLiteral("[a1.text(0), a1.depth(), a1.parent(), a1.open, a1.id, a1.getNumDataItems(),"
                                            " a1.listView(), lv.isSelected(a1), a.childCount()].join()");
        QTest::newRow("view deletes a child row") << fill + "lv.deleteItem(a1);" + dead << ",0,,false,3,0,,false,0";
        QTest::newRow("item deletes its child") << fill + "a.deleteItem(a1);" + dead << ",0,,false,3,0,,false,0";
        // Deleting a takes a1 with it although a1 was not named, and b is the one top-level row
        // left. The leading plus continues the expression that ends in join().
        QTest::newRow("deleting the parent row") << fill + "lv.deleteItem(a);" + dead + " + ';' + lv.childCount"
                                                 << ",0,,false,3,0,,false,0;1";
        QTest::newRow("clear") << fill + "lv.clear(); [" + dead + ", lv.childCount, lv.firstChild()].join(';')"
                               << ",0,,false,3,0,,false,0;0;";
        // After clear() none of the three items has a row. Writes to them are dropped, so height
        // reads 0 and 'k' is undefined, compare() answers -1, and insertItem() does not bring a
        // row back into the view.
        QTest::newRow("dead items in slots") << fill + "lv.clear(); a.insertItem(b); lv.setCurrentItem(a); lv.ensureItemVisible(a1);"
                                                       "a.moveItem(b); a.deleteItem(a1); lv.deleteItem(a); a.setText(0, 'x');"
                                                       "a.height = 9; a.addDataItem('k', 1); [a.compare(b, 0, true), a.height,"
                                                       " a.getDataItem('k'), lv.childCount].join()"
                                             << "-1,0,,0";
        QTest::newRow("null arguments") << fill + "lv.deleteItem(null); a.deleteItem(null); a.insertItem(null); a.removeItem(null);"
                                                  "a.moveItem(null); lv.setOpen(null, true); [lv.isOpen(null), lv.childCount].join()"
                                        << "false,2";
    }

    void pairingLifetime()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Rows deleted or the view cleared by a script while the view tells it
    // about a new current or selected row: Qt's view still works on those
    // rows, so a deletion during the current-row notification waits until it
    // is over; the script item answers defaults once it has happened.
    void deletedWhileNotifying_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        const QString fill = QStringLiteral("var a = item(lv, 'a', 1), b = item(lv, 'b', 2), a1 = item(a, 'a1', 3);");
        // Run as a second script after the events have been processed, since a row deleted in a
        // handler may still be there when the first script returns. With b deleted, a and a1
        // remain: childCount is 1 and the list of all items has 2.
        const QString result = QStringLiteral(";[b.text(0), lv.childCount, lv.getItems(4).length].join()");
        QTest::newRow("current row deleted") << fill + "lv.currentChanged.connect(function(i) { if (i === b) lv.deleteItem(i); });"
                                                       "lv.setCurrentItem(b)" << result << ",1,2";
        QTest::newRow("current row deleted by its parent")
            << fill + "lv.currentChanged.connect(function(i) { if (i === a1) a.deleteItem(i); }); lv.setOpen(a, true); lv.setCurrentItem(a1)"
            << QStringLiteral(";[a1.text(0), a.childCount(), lv.getItems(4).length].join()") << ",0,2";
        // When the current row goes, the view makes another one current, which calls the handler
        // again. The chain ends when no row is left, hence 0 and 0.
        QTest::newRow("every new current row deleted")
            << fill + "lv.currentChanged.connect(function(i) { if (i) lv.deleteItem(i); }); lv.setCurrentItem(b)" << result
            << ",0,0";
        QTest::newRow("cleared") << fill + "lv.currentChanged.connect(function(i) { if (i === b) lv.clear(); }); lv.setCurrentItem(b)"
                                 << result << ",0,0";
        QTest::newRow("selected row deleted")
            << fill + "lv['selectionChanged(VyListViewItem*)'].connect(function(i) { if (i === b) lv.deleteItem(i); }); lv.setSelected(b, true)"
            << result << ",1,2";
        // This overload carries no item, so the handler asks b itself whether it is selected
        // before deleting it.
        QTest::newRow("deleted on any selection change")
            << fill + "lv['selectionChanged()'].connect(function() { if (b.selected) lv.deleteItem(b); }); lv.setSelected(b, true)"
            << result << ",1,2";
    }

    void deletedWhileNotifying()
    {
        QFETCH(QString, code);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(code);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // Gives postponed deletions several turns of the event loop to happen before the result is
        // read.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(f.str(result), expected);
    }

    void scriptItemDeletedFirst()
    {
        Fixture f;
        f.eval(QStringLiteral("var a = item(lv, 'a', 1), b = item(lv, 'b', 2), b1 = item(b, 'b1', 3);"));
        delete f.object(QStringLiteral("b"));   // and its child script item with it
        // The rows of b and b1 are still in the tree, so three entries come back, two of them
        // null, and childCount is still 2. nextSibling() and findItem() do reach a row but have no
        // script item to return, so they give null.
        QCOMPARE(f.str(QStringLiteral("[texts(lv.getItems(4)), lv.childCount, a.nextSibling(), lv.findItem('b1', 0)].join(';')")),
                 QStringLiteral("a,-,-;2;;"));
        // A row taken out of its tree goes with its script item.
        f.eval(QStringLiteral("var t = item(a, 't', 4); a.removeItem(t);"));
        delete f.object(QStringLiteral("t"));
        QCOMPARE(f.str(QStringLiteral("a.childCount()")), QStringLiteral("0"));
        // Rows without a script item still emit, as null.
        f.eval(QStringLiteral("var got = []; lv.currentChanged.connect(function(i) { got.push(i === null); });"));
        // Sets the current row from the Qt side, since no script item is left to name it. Index 1
        // is b's row, sorted after a.
        QTreeWidget* tree = f.view();
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(f.str(QStringLiteral("got.join()")), QStringLiteral("true"));
    }

    // Every slot and property with null and default arguments, live and
    // after the view's widget is gone.
    void sweep()
    {
        Fixture f;
        // Collects calls with impossible columns, sizes, ids and types in one array, so that each
        // of them runs. The results do not matter; the script must end without an error.
        f.eval(QStringLiteral("var a = item(lv, 'a', 1), c = new VyCheckListItem(a, 1, 2), h = lv.header();"
                              "var bad = [new VyListViewItem(lv, NaN), new VyCheckListItem(lv, Infinity, -Infinity), lv.removeColumn(99), lv.setColumnWidth(-5, -5), lv.columnText(-1), lv.findItem('', -3),"
                              " a.text(-1), a.setText(99, 'x'), a.startRename(99), a.setRenameEnabled(-1, true),"
                              " a.sortChildItems(99, true), lv.sortColumn = 99, lv.treeStepSize = -5, lv.setColumnAlignment(7, 99),"
                              " lv.hideColumn(42), h.setStretchEnabled(true, 77), h.isClickEnabled(-9)];"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // Held as QPointers because deleting the widget may take some of these objects with it.
        // The second loop sweeps those that remain.
        const QList<QPointer<QObject>> objects{f.object(QStringLiteral("lv")), f.object(QStringLiteral("a")),
                                               f.object(QStringLiteral("c")), f.object(QStringLiteral("h"))};
        for (const auto& o : objects)
            vySweepObject(o);
        delete f.view();
        for (const auto& o : objects)
            if (o)
                vySweepObject(o);
        // Without the widget the wrapper still answers: no children, a null header, id 1 kept by
        // a, and -1 as the type of c. Constructing an item with new still gives an object, while
        // the plain call with the rowless a gives null.
        QCOMPARE(f.str(QStringLiteral("[lv.childCount, a.id, c.type, c.state, lv.header(), new VyListViewItem(lv), VyCheckListItem(a)].join()")),
                 QStringLiteral("0,1,-1,0,,[object Object],"));
        f.collect();
    }
};

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
