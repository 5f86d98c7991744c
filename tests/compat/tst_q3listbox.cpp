// Qt3 semantics of the list box: indexes, find, selection modes, layout
// modes and the item signals (null on empty space, safe against deletion).

#include "q3listbox.h"

#include <QSignalSpy>
#include <QtTest>

// Drives the list box through its own calls and through synthetic mouse events, and checks
// indexes, selection, layout and signal arguments. Each test builds its own box, so no state
// passes between them. The tests that depend on geometry show the box and wait for exposure first,
// as rows have no dependable positions before that.
class TestQ3ListBox : public QObject
{
    Q_OBJECT
private slots:
    void itemsAndFind();
    void selection();
    void layoutModes();
    void signals_();
    void misuse();
};

void TestQ3ListBox::itemsAndFind()
{
    Q3ListBox box;
    box.insertItem("beta");
    box.insertItem("alpha", 0);
    box.insertItem("Gamma", 99);   // out of range appends
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.text(0), QString("alpha"));
    QCOMPARE(box.index(box.item(2)), 2);
    // Inserting rows makes none of them current, and currentText() is then empty.
    QCOMPARE(box.currentItem(), -1);
    QCOMPARE(box.currentText(), QString());

    QCOMPARE(box.findItem("gam", Q3::BeginsWith), box.item(2));       // case ignored
    QCOMPARE(box.findItem("gam", Q3::BeginsWith | Q3::CaseSensitive), nullptr);
    // CaseSensitive without a match mode compares the whole text, and so do flags of 0 below,
    // where "alp" misses "alpha".
    QCOMPARE(box.findItem("alpha", Q3::CaseSensitive), box.item(0));  // means exact
    QCOMPARE(box.findItem("alp", 0), nullptr);
    QCOMPARE(box.findItem(""), nullptr);
    // The search starts at the current item and wraps.
    box.insertItem("alpine");
    // The rows are alpha, beta, Gamma, alpine. Starting at row 2 the search meets alpine at 3
    // before it could wrap to alpha at 0, which also begins with "alp".
    box.setCurrentItem(2);
    QCOMPARE(box.findItem("alp"), box.item(3));

    box.sort();
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.text(i);
    // Capital G is 71 and small a is 97, so Gamma sorts first.
    QCOMPARE(texts.join(QLatin1Char(' ')), QString("Gamma alpha alpine beta"));   // Qt 5 compares code points
    box.removeItem(1);
    QCOMPARE(box.count(), 3);
}

void TestQ3ListBox::selection()
{
    Q3ListBox box;
    for (const char *t : { "a", "b", "c" })
        box.insertItem(t);
    QCOMPARE(box.selectionMode(), Q3ListBox::Single);
    box.setSelected(0, true);
    box.setSelected(1, true);   // Single: the earlier one goes
    QVERIFY(!box.isSelected(0));
    QCOMPARE(box.selectedItem(), box.item(1));

    box.setSelectionMode(Q3ListBox::Multi);
    QCOMPARE(box.selectedItem(), nullptr);   // only in Single mode, as in Qt3
    box.setSelected(0, true);
    // The switch to Multi kept row 1 selected, so adding row 0 gives {0, 1}, and inverting leaves
    // {2}.
    box.invertSelection();
    QVERIFY(!box.isSelected(0) && !box.isSelected(1) && box.isSelected(2));
    box.selectAll(true);
    QVERIFY(box.isSelected(0) && box.isSelected(1));
    box.selectAll(false);
    QVERIFY(!box.isSelected(2));

    box.setSelectionMode(Q3ListBox::NoSelection);
    box.setSelected(0, true);
    QVERIFY(!box.isSelected(0));
    // A value outside the enum is ignored and the mode stays as it was.
    box.setSelectionMode(Q3ListBox::SelectionMode(7));
    QCOMPARE(box.selectionMode(), Q3ListBox::NoSelection);
}

void TestQ3ListBox::layoutModes()
{
    Q3ListBox box;
    QCOMPARE(box.columnMode(), Q3ListBox::FixedNumber);
    QCOMPARE(box.rowMode(), Q3ListBox::Variable);
    for (int i = 0; i < 30; ++i)
        box.insertItem(QString::number(i));
    box.resize(200, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.numColumns(), 1);
    QCOMPARE(box.numRows(), 30);
    QVERIFY(box.numItemsVisible() > 0 && box.numItemsVisible() < 30);

    // The two modes are coupled: fitting rows to the height turns the column mode to Variable, and
    // FixedNumber columns later turn the row mode back.
    box.setRowMode(Q3ListBox::FitToHeight);     // columns top to bottom, wrapped
    QCOMPARE(box.columnMode(), Q3ListBox::Variable);
    QCOMPARE(box.rowMode(), Q3ListBox::FitToHeight);
    // The new layout may come with a later event, so the column counts are polled.
    QTRY_VERIFY(box.numColumns() > 1);
    box.setColumnMode(Q3ListBox::Variable);
    QCOMPARE(box.columnMode(), Q3ListBox::Variable);
    box.setColumnMode(Q3ListBox::FixedNumber);
    QCOMPARE(box.rowMode(), Q3ListBox::Variable);
    QTRY_COMPARE(box.numColumns(), 1);

    box.setTopItem(10);
    QCOMPARE(box.topItem(), 10);
    QVERIFY(box.variableHeight());
    QVERIFY(!box.variableWidth());
}

void TestQ3ListBox::signals_()
{
    Q3ListBox box;
    box.insertItem("one");
    box.insertItem("two");
    box.resize(150, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // The signals are overloaded, so the string form picks one signature for each spy.
    QSignalSpy highlighted(&box, SIGNAL(highlighted(int)));
    QSignalSpy highlightedText(&box, SIGNAL(highlighted(QString)));
    box.setCurrentItem(1);
    QCOMPARE(highlighted.last().at(0).toInt(), 1);
    QCOMPARE(highlightedText.last().at(0).toString(), QString("two"));

    QSignalSpy clicked(&box, SIGNAL(clicked(Q3ListBoxItem*,QPoint)));
    QSignalSpy pressed(&box, SIGNAL(mouseButtonPressed(int,Q3ListBoxItem*,QPoint)));
    QSignalSpy selected(&box, SIGNAL(selected(int)));
    QSignalSpy selectedText(&box, SIGNAL(selected(QString)));
    QSignalSpy menu(&box, SIGNAL(contextMenuRequested(Q3ListBoxItem*,QPoint)));
    const QPoint onFirst = box.visualItemRect(box.item(0)).center();
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, onFirst);
    QCOMPARE(clicked.last().at(0).value<Q3ListBoxItem *>(), box.item(0));
    // The item signals carry global positions, while the click was given in viewport coordinates.
    QCOMPARE(clicked.last().at(1).toPoint(), box.viewport()->mapToGlobal(onFirst));
    // Two rows end well above y 180 in a box 200 high, so this point is on empty space.
    const QPoint below(onFirst.x(), 180);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().at(0).value<Q3ListBoxItem *>(), nullptr);
    // index() answers -1 for null, so a receiver can pass on the signal's item without testing it.
    QCOMPARE(box.index(clicked.last().at(0).value<Q3ListBoxItem *>()), -1);
    QCOMPARE(pressed.last().at(1).value<Q3ListBoxItem *>(), nullptr);

    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, onFirst);
    // The spy was already listening during the two single clicks, so a count of 1 shows that they
    // did not emit selected().
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 0);
    QCOMPARE(selectedText.last().at(0).toString(), QString("one"));

    QContextMenuEvent onEmpty(QContextMenuEvent::Mouse, below, box.viewport()->mapToGlobal(below));
    QApplication::sendEvent(box.viewport(), &onEmpty);
    QCOMPARE(menu.last().at(0).value<Q3ListBoxItem *>(), nullptr);

    // A receiver that deletes the item ends the run of signals.
    int later = 0;
    // The deletion happens inside the one-argument clicked(), which comes before the two-argument
    // one. The box has to notice that the item is gone, or the second signal would carry a
    // dangling pointer. Deleting the item also takes it out of the box, hence the count of 1.
    connect(&box, qOverload<Q3ListBoxItem *>(&Q3ListBox::clicked), &box, [](Q3ListBoxItem *i) { delete i; });
    connect(&box, qOverload<Q3ListBoxItem *, const QPoint &>(&Q3ListBox::clicked), &box,
            [&](Q3ListBoxItem *) { ++later; });
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, onFirst);
    QCOMPARE(box.count(), 1);
    QCOMPARE(later, 0);
}

void TestQ3ListBox::misuse()
{
    Q3ListBox box, other;
    box.insertItem("a");
    other.insertItem("x");
    box.removeItem(-1);
    box.removeItem(5);
    box.setCurrentItem(9);
    box.setCurrentItem(other.item(0));
    box.setSelected(other.item(0), true);
    box.setSelected(nullptr, true);
    // An item belongs to one box at a time, so the insertion is refused and the item stays where
    // it was, as both counts confirm below.
    box.insertItem(other.item(0));       // already in a list box
    box.insertItem(static_cast<Q3ListBoxItem *>(nullptr));
    QCOMPARE(box.index(other.item(0)), -1);
    QCOMPARE(box.index(nullptr), -1);
    QCOMPARE(box.text(3), QString());
    QVERIFY(!box.isSelected(7));
    QCOMPARE(box.count(), 1);
    // Neither the index past the end nor the other box's item became current.
    QCOMPARE(box.currentItem(), -1);
    QCOMPARE(other.count(), 1);
}

QTEST_MAIN(TestQ3ListBox)
#include "tst_q3listbox.moc"
