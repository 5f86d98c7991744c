// Qt3 semantics of the list view layer: insertion order, moves and state
// survival, traversal, sorting, check-list rules, renaming, signals, header
// switches, and robustness against deletion and misuse.

#include "q3listview.h"

#include <QHash>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <QtWidgets>

namespace {

// Builds and edits a tree from a short script and dumps it, so that order
// cases read as one line each. Tokens:
//   A        new top-level item A         A<B       new A as first child of B
//   A>B      new A right after B          take:A    A's parent (or the view) takes A
//   ins:A    the view inserts A           ins:A<B   B inserts A
//   move:A>B A->moveItem(B)               open:A / hide:A
//   text:A=t A's text becomes t           asc / desc / off  setSorting(0, true / false), (-1)
//   look     walk the whole tree (which sorts what waits for a sort)
//   peek:A   A->firstChild(): navigation into A's level only
//   by:N / byd:N  setSorting(N, true / false); column N is added empty if
//            missing, so every row ties in it
//   kids:A   A->sortChildItems(0, false): a custom order for A's subtree
// A name "a#2" is shown (and sorted) as "a" and dumped as "a#2", so rows
// with equal texts stay apart in the dump.
// Dump: pre-order, children in parentheses, '+' expanded and '-' hidden as
// Qt 5's view reports them.
struct Tree
{
    // Declared before items, so the view is destroyed last and deletes the rows still in it; a row
    // taken out and not put back must be deleted by the test.
    Q3ListView view;
    // Plain pointers by dump name, owning nothing. An entry stays when its row is deleted, so a
    // test must not look such a name up again for use.
    QHash<QString, Q3ListViewItem *> items;

    // Column 0 holds the text that is shown and sorted, column 1 the unique name that dump()
    // prints. A sorted tree keeps the view's default, column 0 ascending; otherwise sorting is off
    // and new rows stay where they are put.
    explicit Tree(bool sorted = false)
    {
        view.addColumn("Name");
        view.addColumn("Id");
        if (!sorted)
            view.setSorting(-1);
    }

    // Runs the tokens from left to right. A name has to be created by an earlier token before
    // another one uses it, as the lookup gives null for an unknown name. The bare words look, asc,
    // desc and off are tested before the creation branch, so they cannot serve as item names.
    void run(const QString &script)
    {
        for (const QString &tok : script.split(' ', Qt::SkipEmptyParts)) {
            const QString op = tok.section(':', 0, 0);
            // Without a colon the whole token is the argument. With one, everything after the
            // first colon is kept, so "move:C>A" gives the operation "move" and the argument
            // "C>A".
            const QString arg = tok.contains(':') ? tok.section(':', 1) : tok;
            // Splits at either relation sign: "C>A" gives a = "C" and b = "A", while a plain "A"
            // leaves b empty. Which sign it was is looked up again in arg when a row is created.
            const QString a = arg.section(QRegularExpression("[<>]"), 0, 0);
            const QString b = arg.section(QRegularExpression("[<>]"), 1, 1);
            // In a creation token x is null, as the name is new, and y is the row it is placed by.
            // For "text:A=t" neither is of use, since a is then "A=t"; that branch takes its
            // argument apart itself.
            Q3ListViewItem *x = items.value(a), *y = items.value(b);
            if (tok == "look") {
                // The text is thrown away; the call is made for the walk, which settles any sort
                // still waiting at this point of the script.
                dump();
            } else if (tok == "asc" || tok == "desc" || tok == "off") {
                view.setSorting(tok == "off" ? -1 : 0, tok == "asc");
            } else if (op == "by" || op == "byd") {
                const int column = arg.toInt();
                // The tree starts with two columns, so "by:2" adds one. No token writes to it,
                // which leaves every row with an empty text there and makes the sort a pure test
                // of how ties are ordered.
                while (view.columns() <= column)
                    view.addColumn(QString());
                view.setSorting(column, op == "by");
            } else if (op == "peek") {
                // The result is not needed: asking for the first child is what sets off a waiting
                // sort.
                x->firstChild();
            } else if (op == "kids") {
                x->sortChildItems(0, false);
            } else if (op == "text") {
                items.value(arg.section('=', 0, 0))->setText(0, arg.section('=', 1));
            } else if (!tok.contains(':')) {
                // The constructor decides the place. An empty b is handled first because y is null
                // then. For "after y", a row inside a branch needs y's parent as the owner, while
                // a top-level y has no parent and needs the view.
                Q3ListViewItem *item = nullptr;
                if (b.isEmpty())
                    item = new Q3ListViewItem(&view);
                else if (arg.contains('<'))
                    item = new Q3ListViewItem(y);
                else if (y->parent())
                    item = new Q3ListViewItem(y->parent(), y);
                else
                    item = new Q3ListViewItem(&view, y);
                // The row enters the tree with empty texts and gets them only now, so a sort done
                // at the moment of insertion would compare an empty string. "a#2" is stored as "a"
                // in column 0 and "a#2" in column 1.
                item->setText(0, a.section('#', 0, 0));
                item->setText(1, a);
                items.insert(a, item);
            } else if (op == "take") {
                // parent() is null for a top-level row, and such a row can be taken out only
                // through the view.
                if (x->parent())
                    x->parent()->takeItem(x);
                else
                    view.takeItem(x);
            } else if (op == "ins") {
                if (y)
                    y->insertItem(x);
                else
                    view.insertItem(x);
            } else if (op == "move") {
                x->moveItem(y);
            } else if (op == "open") {
                x->setOpen(true);
            } else if (op == "hide") {
                x->setVisible(false);
            }
        }
    }

    // Recurses over siblings and children through firstChild() and nextSibling(), so it sees the
    // order a caller of the layer sees. It starts from an item and not from a view, which lets
    // tests dump one branch or a detached tree. P with the children B and A gives "P(B A)".
    static QString dump(Q3ListViewItem *first)
    {
        QStringList parts;
        for (Q3ListViewItem *i = first; i; i = i->nextSibling()) {
            // Falls back to the shown text where column 1 is empty, so views with a single column
            // can be dumped as well.
            QString s = i->text(1).isEmpty() ? i->text(0) : i->text(1);
            if (i->isExpanded())
                s += '+';
            if (i->isHidden())
                s += '-';
            // The layer's own flags must agree with what the view shows.
            if (i->isOpen() != i->isExpanded() || i->isVisible() == i->isHidden())
                s += '!';
            if (i->firstChild())
                s += '(' + dump(i->firstChild()) + ')';
            parts << s;
        }
        return parts.join(' ');
    }
    QString dump() { return dump(view.firstChild()); }
};

// Takes the iterator by value, so the caller's own copy does not move. A filter given to the
// iterator limits the names to the rows it lets through.
QString walk(Q3ListViewItemIterator it)
{
    QStringList names;
    for (; it.current(); ++it)
        names << it.current()->text(0);
    return names.join(' ');
}

// An item with state of its own, read by a receiver through rtti() as the
// script and customize layers do with their items: a receiver that is handed
// a half-destroyed item reads freed or foreign state (the sanitizers see it).
struct DataItem : Q3ListViewItem
{
    // Must differ from the values the other items report, 0 for a plain row and 1 for a check-list
    // item, because tagOf() casts on the strength of this number alone.
    enum { Rtti = 0x1000 };
    QMap<QString, QVariant> data;
    int tag = 42;
    using Q3ListViewItem::Q3ListViewItem;
    ~DataItem() override { data.clear(); tag = -1; }
    int rtti() const override { return Rtti; }
    // Gives 0 for null and for items of another kind. For a DataItem it reads a member of the
    // derived class, which is the access that shows up when a signal carries an item already
    // destroyed.
    static int tagOf(Q3ListViewItem *i) { return i && i->rtti() == Rtti ? static_cast<DataItem *>(i)->tag : 0; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the slot named before the suffix. The class has no members, so each test builds its
// own view and none depends on an earlier one.
class TestQ3ListView : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void navigation();
    void traversal_data();
    void traversal();
    void sorting();
    void sortedOrder_data();
    void sortedOrder();
    void collation_data();
    void collation();
    void sortOverrides();
    void sortedOnScreen();
    void checkList();
    void checkListByUser();
    void rename_data();
    void rename();
    void mouseSignals();
    void selectedItemAndRowRects();
    void header();
    void iteratorSurvivesDeletion();
    void deletionInsideSignals();
    void receiverDeletesItem_data();
    void receiverDeletesItem();
    void misuse();
    void fillBatchesUpdates();
};

// All these scripts run with sorting off, so the expected text shows placement alone: a new or
// re-inserted row goes to the front of its level unless the token names a row to follow.
void TestQ3ListView::order_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new items go first") << "A B C" << "C B A";
    QTest::newRow("children go first") << "A B<A C<A" << "A(C B)";
    QTest::newRow("after") << "A B C>A" << "B A C";
    QTest::newRow("after in a branch") << "P A<P B<P C>B" << "P(B C A)";
    QTest::newRow("take top level") << "A B C take:B" << "C A";
    QTest::newRow("take child") << "P A<P B<P take:A" << "P(B)";
    // P(A(Y X)) is built, A is opened and Y hidden. Taking A out and inserting it again puts it in
    // front of P, and the marks on A and Y have to come back with it.
    QTest::newRow("re-insert keeps open and hidden")
            << "P A<P X<A Y<A open:A hide:Y take:A ins:A" << "A+(Y- X) P";
    QTest::newRow("re-insert into a branch keeps state")
            << "P Q A<P X<A open:A take:A ins:A<Q open:Q" << "Q+(A+(X)) P";
    QTest::newRow("move within parent") << "P A<P B<P C<P move:C>A" << "P(B A C)";
    QTest::newRow("move across parents keeps state")
            << "P Q A<P X<A open:A hide:X move:A>Q" << "Q A+(X-) P";
    QTest::newRow("move into a branch") << "P A Z<P move:A>Z" << "P(Z A)";
    // B stands before A here, so the target is the row right after the moved one. Taking B out
    // shifts A up by one place; a position worked out before that would be wrong.
    QTest::newRow("move after own next sibling") << "A B move:B>A" << "A B";
    // While A is out there is no view to hold the open and hidden states, so the layer has to
    // remember them and apply them when A is inserted.
    QTest::newRow("state set while out of the view")
            << "A X<A take:A open:A hide:X ins:A" << "A+(X-)";
}

void TestQ3ListView::order()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    Tree t;
    t.run(script);
    QCOMPARE(t.dump(), expected);
    for (Q3ListViewItem *i : qAsConst(t.items)) {
        // Rows still in the view are deleted with it at the end of the test. The base class is
        // asked for the parent so that Qt's own tree decides whether the row hangs on another one.
        if (!i->listView() && !i->QTreeWidgetItem::parent())
            delete i;   // taken out and not put back
    }
}

void TestQ3ListView::navigation()
{
    Tree t;
    t.run("A B C X<B Y<B Z<Y");   // top: C B A; B(Y(Z) X)
    Q3ListViewItem *b = t.items["B"], *y = t.items["Y"], *z = t.items["Z"];
    QCOMPARE(b->rtti(), 0);
    QCOMPARE(t.view.firstChild(), t.items["C"]);
    QCOMPARE(t.items["C"]->nextSibling(), b);
    QCOMPARE(t.items["A"]->nextSibling(), nullptr);
    QCOMPARE(b->parent(), nullptr);
    QCOMPARE(z->parent(), y);
    QCOMPARE(z->listView(), &t.view);
    QCOMPARE(b->depth(), 0);
    QCOMPARE(z->depth(), 2);
    QCOMPARE(b->childCount(), 2);
    QCOMPARE(t.view.childCount(), 3);
    QCOMPARE(b->firstChild(), y);
    // A detached item belongs to no view and has no neighbours.
    b->takeItem(y);
    // Taking Y out detaches its whole branch: Z loses the view too, but keeps Y as its parent.
    QCOMPARE(y->listView(), nullptr);
    QCOMPARE(y->nextSibling(), nullptr);
    QCOMPARE(z->listView(), nullptr);
    QCOMPARE(z->parent(), y);
    // The view gave up ownership when Y was taken out, so the test deletes it; Z goes with its
    // parent.
    delete y;
}

void TestQ3ListView::traversal_data()
{
    QTest::addColumn<QString>("setup");
    // Rows on the way down are those a user could see: a closed row hides its children, and a
    // hidden row takes its branch along even when it is open.
    QTest::addColumn<QString>("below");   // itemBelow() from the first row
    QTest::newRow("all closed") << "" << "A B C";
    QTest::newRow("open branches") << "open:A open:A1 open:B" << "A A1 A11 A2 B B1 C";
    QTest::newRow("closed inner branch") << "open:A open:B" << "A A1 A2 B B1 C";
    // B is open but hidden, so B1 is missing as well, and the step down from A2 has to pass over
    // both to reach C.
    QTest::newRow("hidden rows") << "open:A open:A1 open:B hide:A11 hide:B" << "A A1 A2 C";
    // A1 is the last visible child although A2 follows it, so itemBelow() has to skip A2 and climb
    // to B, the sibling of A.
    QTest::newRow("hidden last child") << "open:A hide:A2" << "A A1 B C";
}

void TestQ3ListView::traversal()
{
    QFETCH(QString, setup);
    QFETCH(QString, below);
    Tree t;
    // Rows end up as: A(A1(A11) A2) B(B1) C
    t.run("C B A A2<A A1<A A11<A1 B1<B");
    // An empty setup yields no tokens and leaves every branch closed.
    t.run(setup);

    // The iterator ignores open and closed, so this list is the same for every data row, also for
    // those that hide items.
    QCOMPARE(walk(Q3ListViewItemIterator(&t.view)), QString("A A1 A11 A2 B B1 C"));
    // Started on an item, the iterator runs on to the end of the view and does not stop at the end
    // of that item's level.
    QCOMPARE(walk(Q3ListViewItemIterator(t.items["A2"])), QString("A2 B B1 C"));

    QStringList down;
    Q3ListViewItem *last = nullptr;
    // Remembers the last row reached; the walk up starts there and must give the same rows, so
    // itemAbove() is checked as the exact inverse of itemBelow().
    for (Q3ListViewItem *i = t.view.firstChild(); i; i = i->itemBelow())
        down << (last = i)->text(0);
    QCOMPARE(down.join(' '), below);
    QStringList up;
    for (Q3ListViewItem *i = last; i; i = i->itemAbove())
        up.prepend(i->text(0));
    QCOMPARE(up.join(' '), below);
}

void TestQ3ListView::sorting()
{
    Q3ListView view;
    view.addColumn("Name");
    // Sorting is on from the start in a new view. Tests that check placement therefore have to
    // switch it off first.
    QCOMPARE(view.sortColumn(), 0);
    QCOMPARE(view.sortOrder(), Qt::AscendingOrder);
    for (const char *name : { "b", "c", "a" })
        (new Q3ListViewItem(&view))->setText(0, name);
    QCOMPARE(Tree::dump(view.firstChild()), QString("a b c"));

    view.setSorting(0, false);
    QCOMPARE(Tree::dump(view.firstChild()), QString("c b a"));

    // Off: the order reached so far stays and new items go first.
    view.setSorting(-1);
    QCOMPARE(view.sortColumn(), -1);
    (new Q3ListViewItem(&view))->setText(0, "m");
    QCOMPARE(Tree::dump(view.firstChild()), QString("m c b a"));

    // A sort on demand while sorting is off does nothing; sortChildItems
    // sorts by the column it is given.
    view.sort();
    QCOMPARE(Tree::dump(view.firstChild()), QString("m c b a"));
    Q3ListViewItem *p = view.firstChild();
    for (const char *name : { "y", "x", "z" })
        (new Q3ListViewItem(p))->setText(0, name);
    // Works although the view's sorting is off, and leaves the top level alone.
    p->sortChildItems(0, true);
    QCOMPARE(Tree::dump(p->firstChild()), QString("x y z"));
    // Two children sort as three do, in a view and detached from one.
    Q3ListViewItem *two = p->nextSibling();
    for (const char *name : { "q", "p" })
        (new Q3ListViewItem(two))->setText(0, name);
    // q and p went in newest first and already stand as "p q", so the descending sort comes first:
    // each of the two calls then has to change the order. The detached pair below is arranged in
    // the same way.
    two->sortChildItems(0, false);
    QCOMPARE(Tree::dump(two->firstChild()), QString("q p"));
    two->sortChildItems(0, true);
    QCOMPARE(Tree::dump(two->firstChild()), QString("p q"));
    // The cast picks the constructor that takes a parent item, as a bare nullptr would fit
    // several. The item lives on the stack and deletes its children when it goes out of scope.
    Q3ListViewItem detached(static_cast<Q3ListViewItem *>(nullptr));
    for (const char *name : { "s", "r" })
        (new Q3ListViewItem(&detached))->setText(0, name);
    detached.sortChildItems(0, false);
    QCOMPARE(Tree::dump(detached.firstChild()), QString("s r"));
    detached.sortChildItems(0, true);
    QCOMPARE(Tree::dump(detached.firstChild()), QString("r s"));
}

// Orders of sorted views as the layer has always given them: ties keep the
// newest row first, rows placed after another land where that row stood once
// sorted, every level sorts, and switching sorting off keeps the order reached.
void TestQ3ListView::sortedOrder_data()
{
    // The expected names come from column 1, so rows with equal texts can be told apart and a
    // renamed row is still listed under its first name.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("top level") << "b c a" << "a b c";
    QTest::newRow("two at the top level") << "a b" << "a b";
    QTest::newRow("two children") << "P a<P b<P" << "P(a b)";
    QTest::newRow("two, descending") << "desc b a" << "b a";
    QTest::newRow("every level") << "P b<P c<P a<P Q z<Q y<Q" << "P(a b c) Q(y z)";
    QTest::newRow("ties: newest first") << "a#1 b a#2 a#3" << "a#3 a#2 a#1 b";
    // Each "after" is applied to the sorted level. Before a#3 comes in, the level reads a#1 a#2 b;
    // a#3 is put after b, and the sort then moves it up behind the other two. Placing it in the
    // unsorted level b a#1 a#2 would have put it ahead of them.
    QTest::newRow("ties after a row") << "P a#1<P a#2>a#1 b<P a#3>b" << "P(a#1 a#2 a#3 b)";
    QTest::newRow("descending, nested") << "desc P b<P a<P c<P A" << "P(c b a) A";
    // Descending is not ascending read backwards: equal rows keep the newest first in both
    // directions, so a#2 still comes before a#1.
    QTest::newRow("descending ties") << "desc a#1 b a#2" << "b a#2 a#1";
    // The text wins over the requested place. x goes after b, giving a b x c, and the sort then
    // moves it behind c.
    QTest::newRow("after a row") << "b a c x>b" << "a b c x";
    QTest::newRow("move across levels") << "P a<P c<P Q move:c>Q" << "P(a) Q c";
    QTest::newRow("subtree filled outside the view") << "P take:P c<P a<P b<P ins:P" << "P(a b c)";
    QTest::newRow("taken while waiting") << "P b#1<P a<P b#2<P take:P ins:P Q" << "P(a b#2 b#1) Q";
    // P is outside the view when sorting goes off, so its children can come back in order only if
    // the sort they were waiting for is not lost when P is taken out.
    QTest::newRow("taken while waiting, back unsorted") << "P b#1<P a<P b#2<P take:P off ins:P" << "P(a b#2 b#1)";
    QTest::newRow("child taken while waiting") << "P b#1<P a<P b#2<P take:a b#3<P" << "P(b#3 b#2 b#1)";
    // Switching off has to finish the waiting sort first, giving a b c. After that d goes to the
    // front and x right after b, and both stay there.
    QTest::newRow("off keeps the order reached") << "b c a off d x>b" << "d a b x c";
    QTest::newRow("on again sorts everything") << "off b p a<p c<p d desc" << "p(c a) d b";
    // Inserting b again puts it at the front of P, ahead of a, so the re-insertion itself has to
    // ask for a new sort.
    QTest::newRow("re-inserted row") << "P b<P a<P look take:b ins:b<P" << "P(a b)";
    // a now has the text "d" and moves to the end, but is still printed as "a".
    QTest::newRow("renamed row moves") << "a b c look text:a=d" << "b c a";
    QTest::newRow("renamed branch row moves") << "P a<P b<P c<P look text:c=0" << "P(c a b)";
    // c moves up past b and lands ahead of the row it now ties with, as a new row would.
    QTest::newRow("renamed to a tie goes first") << "a b c look text:c=a" << "c a b";
    // Here the row directly above c is the one it ties with, so c is already in a valid place and
    // does not move. In the case before this one that neighbour was b, which did not tie.
    QTest::newRow("renamed up to a tie stays") << "a b#1 c look text:c=b" << "a b#1 c";
    QTest::newRow("renamed down to a tie") << "a b#1 c look text:a=b" << "a b#1 c";
    QTest::newRow("renamed, descending") << "desc a b c look text:a=z" << "a c b";
    // No sort has run when the texts change. The rows stand as b#2 c b a with the texts b, a, b
    // and z, and one stable sort at the end gives c b#2 b a.
    QTest::newRow("renamed while unsorted") << "a b c text:c=a b#2 text:a=z" << "c b#2 b a";
    // The new row d has left a sort waiting, so the rename is settled by a stable sort of the
    // whole level, d a b c. There c stands behind a and stays behind it, unlike in the case where
    // nothing but the rename happened.
    QTest::newRow("renamed after an insert") << "a b c look d text:c=a" << "a c b d";
    // Digits compare as characters and not as numbers, so a100 comes before a9.
    QTest::newRow("digits") << "a10 a9 a100 a1" << "a1 a10 a100 a9";
    // Navigation into one level sorts every waiting level, so ties in a new
    // sort column keep the order of the column sorted before, as when every
    // change sorted the whole tree.
    QTest::newRow("new column after a visit elsewhere") << "P Q z<Q alpha<P zeta<P peek:Q by:2" << "P(alpha zeta) Q(z)";
    // The visit below p also sorts the top level by name, giving alpha p zeta. All rows tie in
    // column 2, so that order stays; without the visit p, the newest, would come first.
    QTest::newRow("new column, top level after a visit below") << "zeta alpha p z<p peek:p by:2" << "alpha p(z) zeta";
    QTest::newRow("new column, descending, after a visit") << "b a c p x<p peek:p byd:2" << "a b c p(x)";
    QTest::newRow("new column without a visit: newest first") << "P zeta<P alpha<P by:2" << "P(alpha zeta)";
    // A new row anywhere sorts the whole view again, undoing sortChildItems.
    QTest::newRow("custom order undone by a row elsewhere") << "P c<P a<P b<P look kids:P Q" << "P(a b c) Q";
    // kids:P turns P into c b a. The new row z is in another branch, yet it makes the view sort
    // every level again, so P returns to a b c.
    QTest::newRow("custom order undone by a row below") << "P c<P a<P b<P Q y<Q look kids:P z<Q" << "P(a b c) Q(y z)";
    QTest::newRow("custom order of a subtree undone") << "P B<P c<B a<B look kids:P x<P" << "P(B(a c) x)";
}

void TestQ3ListView::sortedOrder()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    // Keeps the view's default sorting, so "asc" is needed in a script only to go back to it.
    Tree t(true);
    t.run(script);
    QCOMPARE(t.dump(), expected);
    // The iterator and itemBelow() agree with the sibling walk.
    QStringList flat, below;
    for (Q3ListViewItemIterator it(&t.view); *it; ++it) {
        // Opens each row as the iterator passes, since itemBelow() skips the children of closed
        // rows and could not match the full walk otherwise.
        flat << (*it)->text(1);
        (*it)->setOpen(true);
    }
    for (Q3ListViewItem *i = t.view.firstChild(); i; i = i->itemBelow())
        below << i->text(1);
    QCOMPARE(below, flat);
    // Turns "P(a b) Q" into "P a b Q". The text is changed in place, so this has to come after the
    // comparison with the dump. It works because these scripts open and hide nothing and the
    // expected text has no marks in it.
    QCOMPARE(flat.join(' '), expected.replace('(', ' ').remove(')'));
}

// Sorting follows the locale's collation exactly as QString::localeAwareCompare
// orders the texts, empty texts and ties included.
void TestQ3ListView::collation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("ascending");
    for (const char *locale : { "C", "de_DE", "sv_SE", "ja_JP" }) {
        QTest::addRow("%s ascending", locale) << locale << true;
        QTest::addRow("%s descending", locale) << locale << false;
    }
}

void TestQ3ListView::collation()
{
    QFETCH(QString, locale);
    QFETCH(bool, ascending);
    const QLocale before;
    // The default locale belongs to the whole process. The guard on the next line restores it also
    // when a failed QCOMPARE returns early, so that later tests do not sort by the wrong rules.
    QLocale::setDefault(QLocale(locale));
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // Some texts occur twice, among them the empty one, so that ties arise. Others differ only in
    // case, accents, punctuation or composed against combining characters, where a shortcut for
    // plain ASCII would go wrong.
    const QStringList texts = { "", "b", " x", "x", "X", "\u00e9", "e", "E", "\u00df", "ss", "Action 10",
                                "Action 9", "&Action", "_a", "-b", "a-b", "ab", "\u00c6", "z", "Z", "1", "01",
                                "", "x", "a\u0301", "\u00e1", "Action\t9", "\u65e5\u672c", "\u0001", "e" };
    Q3ListView view;
    view.addColumn("Name");
    view.addColumn("Id");
    view.setSorting(0, ascending);
    QVector<int> reference;
    for (int i = 0; i < texts.size(); ++i) {
        auto *item = new Q3ListViewItem(&view);
        item->setText(0, texts.at(i));
        item->setText(1, QString::number(i));
        // The reference starts in the order the view has before sorting, which decides how ties
        // come out of the stable sort.
        reference.prepend(i);   // each new row comes first
    }
    // The descending order swaps the two operands and does not reverse the result, so that equal
    // texts stay newest first in both directions.
    std::stable_sort(reference.begin(), reference.end(), [&](int a, int b) {
        return ascending ? texts.at(a).localeAwareCompare(texts.at(b)) < 0
                         : texts.at(b).localeAwareCompare(texts.at(a)) < 0;
    });
    QStringList want, got;
    for (int i : reference)
        want << QString::number(i);
    for (Q3ListViewItem *i = view.firstChild(); i; i = i->nextSibling())
        got << i->text(1);
    // Compares the row numbers from column 1. Comparing the texts would miss two equal rows that
    // changed places.
    QCOMPARE(got.join(' '), want.join(' '));
}

// Items that bring their own key() or compare() are sorted by them.
void TestQ3ListView::sortOverrides()
{
    // Pads the number so that text order becomes number order: "9" gives "00000009", which sorts
    // before "00000010".
    struct NumberItem : Q3ListViewItem {
        using Q3ListViewItem::Q3ListViewItem;
        QString key(int column, bool) const override { return text(column).rightJustified(8, '0'); }
    };
    struct ReverseItem : Q3ListViewItem {
        using Q3ListViewItem::Q3ListViewItem;
        // Compares the other way round and leaves the direction argument unused, so the direction
        // has to be applied by the caller, as the descending check below shows.
        int compare(Q3ListViewItem *other, int column, bool) const override
        {
            return other->text(column).compare(text(column));
        }
    };
    Q3ListView view;
    view.addColumn("Name");
    auto *numbers = new Q3ListViewItem(&view);
    numbers->setText(0, "n");
    auto *reversed = new Q3ListViewItem(&view);
    reversed->setText(0, "r");
    for (const char *n : { "10", "9", "100", "1" }) {
        (new NumberItem(numbers))->setText(0, n);
        (new ReverseItem(reversed))->setText(0, n);
    }
    // Both branches hold the same four texts, so the difference comes from the overrides alone: by
    // number on the left, backwards by text on the right.
    QCOMPARE(Tree::dump(view.firstChild()), QString("n(1 9 10 100) r(9 100 10 1)"));
    view.setSorting(0, false);
    QCOMPARE(Tree::dump(view.firstChild()), QString("r(1 10 100 9) n(100 10 9 1)"));
}

// What the view shows and hit-tests is sorted too, before any navigation
// and before the event loop runs; a click on the header sorts by it.
void TestQ3ListView::sortedOnScreen()
{
    Q3ListView view;
    view.addColumn("Name");
    view.setRootIsDecorated(true);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // p is opened while it has no children. The rows added to it afterwards must still show, so
    // the open state cannot depend on children being there.
    auto *p = new Q3ListViewItem(&view);
    p->setText(0, "p");
    p->setOpen(true);
    for (const char *name : { "b", "c", "a" }) {
        (new Q3ListViewItem(&view))->setText(0, name);
        (new Q3ListViewItem(p))->setText(0, QString("p") + name);
    }
    const int h = view.itemRect(p).height();
    QVERIFY(h > 0);
    auto rows = [&] {
        QStringList shown;
        // Probes the middle of eight row heights. Seven rows are on show, so the last probe falls
        // below them, and an extra row would turn up in the list.
        for (int y = h / 2; y < 8 * h; y += h)
            if (Q3ListViewItem *i = view.itemAt(QPoint(20, y)))
                shown << i->text(0);
        return shown.join(' ');
    };
    // No event has been processed since the rows were added, so itemAt() itself has to bring the
    // order up to date.
    QCOMPARE(rows(), QString("a b c p pa pb pc"));
    QCoreApplication::processEvents();
    QCOMPARE(view.topLevelItem(0)->text(0), QString("a"));

    view.header()->setClickEnabled(true);
    QHeaderView *h0 = view.header();
    // The view is already sorted ascending by column 0, so a click on that header section flips it
    // to descending.
    QTest::mouseClick(h0->viewport(), Qt::LeftButton, {}, QPoint(h0->sectionSize(0) / 2, 5));
    QCOMPARE(view.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(Tree::dump(view.firstChild()), QString("p+(pc pb pa) c b a"));
    QCOMPARE(rows(), QString("p pc pb pa c b a"));
}

void TestQ3ListView::checkList()
{
    Q3ListView view;
    view.addColumn("Name");
    view.setSorting(-1);
    // No type is given, which makes the item a controller of radio buttons. It groups its children
    // but is never on itself.
    auto *radios = new Q3CheckListItem(&view, "radios");
    auto *r2 = new Q3CheckListItem(radios, "r2", Q3CheckListItem::RadioButton);
    auto *r1 = new Q3CheckListItem(radios, "r1", Q3CheckListItem::RadioButton);
    QCOMPARE(radios->type(), Q3CheckListItem::RadioButtonController);
    QCOMPARE(radios->rtti(), 1);

    r1->setOn(true);
    QVERIFY(r1->isOn());
    // Radio buttons under one controller exclude each other, so turning r2 on has to turn r1 off.
    r2->setOn(true);
    QVERIFY(r2->isOn());
    QVERIFY(!r1->isOn());
    // Qt's own check state has to follow the layer's state, as that is what the view draws.
    QCOMPARE(r2->checkState(0), Qt::Checked);
    QCOMPARE(r1->checkState(0), Qt::Unchecked);
    radios->setOn(true);            // a controller of radios has no state
    QVERIFY(!radios->isOn());

    auto *box = new Q3CheckListItem(&view, "box", Q3CheckListItem::CheckBox);
    QVERIFY(!box->isTristate());
    box->setState(Q3CheckListItem::NoChange);   // not tristate: refused
    QCOMPARE(box->state(), Q3CheckListItem::Off);
    box->setTristate(true);
    box->setState(Q3CheckListItem::NoChange);
    QCOMPARE(box->state(), Q3CheckListItem::NoChange);
    QCOMPARE(box->checkState(0), Qt::PartiallyChecked);
    radios->setTristate(true);                  // only check boxes take it
    QVERIFY(!radios->isTristate());

    auto *ctl = new Q3CheckListItem(&view, "ctl", Q3CheckListItem::CheckBoxController);
    auto *c2 = new Q3CheckListItem(ctl, "c2", Q3CheckListItem::CheckBox);
    auto *c1 = new Q3CheckListItem(ctl, "c1", Q3CheckListItem::CheckBox);
    QVERIFY(ctl->isTristate());
    ctl->setOn(true);
    QVERIFY(c1->isOn() && c2->isOn());
    // c1 is off and c2 on, so the controller turns to NoChange. This is also the mix that the next
    // steps store and bring back.
    c1->setOn(false);                           // mixed children
    QCOMPARE(ctl->state(), Q3CheckListItem::NoChange);
    ctl->setState(Q3CheckListItem::Off);        // stores the mix, then all off
    QVERIFY(!c1->isOn() && !c2->isOn());
    ctl->setState(Q3CheckListItem::NoChange);   // brings the mix back
    QVERIFY(!c1->isOn() && c2->isOn());
    c1->setOn(true);
    QCOMPARE(ctl->state(), Q3CheckListItem::On);
    // Both children are on at this point. If the deleted c1 still counted, turning c2 off would
    // leave the controller at NoChange and not at Off.
    delete c1;
    c2->setOn(false);
    QCOMPARE(ctl->state(), Q3CheckListItem::Off);

    // The iterator's check filters see only check-list items.
    QCOMPARE(walk(Q3ListViewItemIterator(&view, Q3ListViewItemIterator::Checked)), QString("r2"));
    // The box is at NoChange and is listed here, so this filter means every check-list item that
    // is not fully on, controllers included.
    QCOMPARE(walk(Q3ListViewItemIterator(&view, Q3ListViewItemIterator::NotChecked)),
             QString("ctl c2 box radios r1"));
}

// The user's toggle arrives through the view's delegate as a check-state
// write; it follows the Qt3 toggle rules, not the value Qt 5 proposes.
void TestQ3ListView::checkListByUser()
{
    Q3ListView view;
    view.addColumn("Name");
    view.setSorting(-1);
    auto *radios = new Q3CheckListItem(&view, "radios");
    auto *r1 = new Q3CheckListItem(radios, "r1", Q3CheckListItem::RadioButton);
    auto *tri = new Q3CheckListItem(&view, "tri", Q3CheckListItem::CheckBox);
    tri->setTristate(true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.setCurrentItem(tri);
    QList<int> states;
    // The box starts Off, and each press moves it one step round the cycle Off, NoChange, On, Off.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&view, Qt::Key_Space);
        states << tri->state();
    }
    QCOMPARE(states, QList<int>({ Q3CheckListItem::NoChange, Q3CheckListItem::On, Q3CheckListItem::Off }));

    radios->setOpen(true);
    r1->setOn(true);
    view.setCurrentItem(r1);
    // Created after the presses on the check box, so the count covers the one on the radio button
    // alone.
    QSignalSpy space(&view, SIGNAL(spacePressed(Q3ListViewItem*)));
    QTest::keyClick(&view, Qt::Key_Space);   // a radio button stays on
    QVERIFY(r1->isOn());
    QCOMPARE(space.count(), 1);
    QCOMPARE(space.at(0).at(0).value<Q3ListViewItem *>(), r1);
}

void TestQ3ListView::rename_data()
{
    QTest::addColumn<int>("end");   // 0 Enter, 1 Escape, 2 focus loss
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("accepted");
    // The default action is meant for a loss of focus. Enter is therefore paired with Reject and
    // Escape with Accept, so that neither result could come from the default action by accident.
    QTest::newRow("enter") << 0 << int(Q3ListView::Reject) << true;
    QTest::newRow("escape") << 1 << int(Q3ListView::Accept) << false;
    QTest::newRow("focus loss, reject") << 2 << int(Q3ListView::Reject) << false;
    QTest::newRow("focus loss, accept") << 2 << int(Q3ListView::Accept) << true;
}

void TestQ3ListView::rename()
{
    QFETCH(int, end);
    QFETCH(int, action);
    QFETCH(bool, accepted);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new Q3ListView(&window);
    // A second widget that can take the focus away from the rename editor; without one the focus
    // loss cases could not be played.
    auto *other = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(other);
    view->addColumn("Name");
    view->addColumn("Value");
    QCOMPARE(view->defaultRenameAction(), Q3ListView::Reject);
    view->setDefaultRenameAction(Q3ListView::RenameAction(action));
    auto *item = new Q3ListViewItem(view);
    item->setText(0, "old");
    item->setText(1, "fixed");
    item->setRenameEnabled(0, true);
    window.show();
    window.activateWindow();
    // Focus changes need an active window, so the test waits for it before it opens the editor.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy renamed(view, SIGNAL(itemRenamed(Q3ListViewItem*,int,QString)));
    QSignalSpy renamedShort(view, SIGNAL(itemRenamed(Q3ListViewItem*,int)));

    // Column 1 was never enabled for renaming, so the call must do nothing and open no editor.
    item->startRename(1);   // not enabled for column 1
    QVERIFY(!view->isRenaming());
    item->startRename(0);
    QVERIFY(view->isRenaming());
    // The editor is a child of the viewport, and the test finds it by type, so the view must not
    // keep another line edit there.
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText("new");
    if (end == 0)
        QTest::keyClick(editor, Qt::Key_Return);
    else if (end == 1)
        QTest::keyClick(editor, Qt::Key_Escape);
    else
        other->setFocus();
    QTRY_VERIFY(!view->isRenaming());
    // Gives posted events a chance to run before the counts are read, so that a second signal sent
    // late would be noticed.
    QCoreApplication::processEvents();
    QCOMPARE(item->text(0), QString(accepted ? "new" : "old"));
    QCOMPARE(renamed.count(), accepted ? 1 : 0);
    QCOMPARE(renamedShort.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(renamed.at(0).at(0).value<Q3ListViewItem *>(), item);
        QCOMPARE(renamed.at(0).at(1).toInt(), 0);
        QCOMPARE(renamed.at(0).at(2).toString(), QString("new"));
    }
}

void TestQ3ListView::mouseSignals()
{
    Q3ListView view;
    view.addColumn("Name");
    auto *item = new Q3ListViewItem(&view);
    item->setText(0, "row");
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy clicked(&view, SIGNAL(clicked(Q3ListViewItem*,QPoint,int)));
    QSignalSpy clickedShort(&view, SIGNAL(clicked(Q3ListViewItem*)));
    QSignalSpy pressed(&view, SIGNAL(mouseButtonPressed(int,Q3ListViewItem*,QPoint,int)));
    QSignalSpy right(&view, SIGNAL(rightButtonClicked(Q3ListViewItem*,QPoint,int)));
    QSignalSpy menu(&view, SIGNAL(contextMenuRequested(Q3ListViewItem*,QPoint,int)));
    QSignalSpy selected(&view, SIGNAL(selectionChanged(Q3ListViewItem*)));

    // Taken in viewport coordinates, as the mouse events are; the signals carry the same point in
    // global coordinates.
    const QPoint onRow = view.itemRect(item).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Q3ListViewItem *>(), item);
    QCOMPARE(clicked.at(0).at(1).toPoint(), view.viewport()->mapToGlobal(onRow));
    QCOMPARE(clicked.at(0).at(2).toInt(), 0);
    QCOMPARE(view.currentItem(), item);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(view.selectedItem(), item);

    // Below the only row and still inside the viewport, so a click there hits no item: the signals
    // carry null and column -1.
    const QPoint empty(onRow.x(), 150);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, empty);
    // clicked is sent for the right button too, so the second entry in each spy belongs to this
    // click and rightButtonClicked comes on top of it.
    QCOMPARE(clickedShort.count(), 2);
    QCOMPARE(clickedShort.at(1).at(0).value<Q3ListViewItem *>(), nullptr);
    QCOMPARE(clicked.at(1).at(2).toInt(), -1);
    QCOMPARE(pressed.at(1).at(0).toInt(), int(Qt::RightButton));
    QCOMPARE(pressed.at(1).at(1).value<Q3ListViewItem *>(), nullptr);
    QCOMPARE(right.count(), 1);

    // The request is sent by hand; the count of 1 afterwards shows that the right click above did
    // not raise one itself.
    QContextMenuEvent onEmpty(QContextMenuEvent::Mouse, empty, view.viewport()->mapToGlobal(empty));
    QApplication::sendEvent(view.viewport(), &onEmpty);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.at(0).at(0).value<Q3ListViewItem *>(), nullptr);
    QCOMPARE(menu.at(0).at(1).toPoint(), view.viewport()->mapToGlobal(empty));

    // Right of the last column still hits the row, as in Qt3.
    view.setColumnWidth(0, 40);
    QCOMPARE(view.itemAt(QPoint(150, onRow.y())), item);
}

// As in Qt3: selectedItem() answers only in Single mode, and itemRect() is
// invalid for a row that is not on screen.
void TestQ3ListView::selectedItemAndRowRects()
{
    Q3ListView view;
    view.addColumn("Name");
    view.setSorting(-1);
    // Far more rows than fit into a view 100 pixels high, so the first and the last cannot be on
    // screen together.
    for (int i = 0; i < 200; ++i)
        (new Q3ListViewItem(&view))->setText(0, QString::number(i));
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Q3ListViewItem *first = view.firstChild();
    Q3ListViewItem *last = view.lastItem();
    view.setSelected(first, true);
    QCOMPARE(view.selectedItem(), first);
    view.setSelectionMode(Q3ListView::Multi);
    // Selects the row again, so the check does not depend on whether a selection survives the
    // change of mode.
    view.setSelected(first, true);
    QVERIFY(first->isSelected());
    QCOMPARE(view.selectedItem(), nullptr);

    QVERIFY(view.itemRect(first).isValid());
    QVERIFY(!view.itemRect(last).isValid());   // far below the viewport
    // Scrolls to the end, which swaps the two: the last row gets a valid rectangle and the first
    // loses its own.
    view.ensureItemVisible(last);
    QVERIFY(view.itemRect(last).isValid());
    QVERIFY(!view.itemRect(first).isValid());
}

void TestQ3ListView::header()
{
    Q3ListView view;
    view.addColumn("A", 50);
    view.addColumn("B");
    view.addColumn("C", 50);
    Q3Header *h = view.header();
    // A width given to addColumn() makes the column Manual; without one it is Maximum and follows
    // its contents.
    QCOMPARE(view.columnWidthMode(0), Q3ListView::Manual);
    QCOMPARE(view.columnWidthMode(1), Q3ListView::Maximum);
    QCOMPARE(h->sectionResizeMode(1), QHeaderView::ResizeToContents);
    h->setResizeEnabled(false, 0);
    QCOMPARE(h->sectionResizeMode(0), QHeaderView::Fixed);
    // Section 0 has just been fixed, yet the question for -1 still gets true: one fixed section
    // does not switch resizing off for the header.
    QVERIFY(h->isResizeEnabled(-1));
    h->setStretchEnabled(true, 2);
    QCOMPARE(h->sectionResizeMode(2), QHeaderView::Stretch);
    QVERIFY(!h->isStretchEnabled());
    // Replaces what was set for single sections: section 0 was Fixed and now stretches.
    view.setResizeMode(Q3ListView::AllColumns);
    QCOMPARE(h->sectionResizeMode(0), QHeaderView::Stretch);

    view.setResizeMode(Q3ListView::NoColumn);
    view.setSorting(-1);
    h->setClickEnabled(false, 1);
    QVERIFY(h->isClickEnabled(0));
    QVERIFY(!h->isClickEnabled(1));
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStringList log;
    QObject::connect(h, qOverload<int>(&Q3Header::pressed), [&](int s) { log << QString("p%1").arg(s); });
    QObject::connect(h, &Q3Header::released, [&](int s) { log << QString("r%1").arg(s); });
    QObject::connect(h, qOverload<int>(&Q3Header::clicked), [&](int s) { log << QString("c%1").arg(s); });
    // The middle of a section in the header's viewport, away from the edges, where a press would
    // start a resize.
    const auto middle = [h](int s) { return QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, 5); };
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, middle(0));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, middle(1));
    // Section 1 is disabled, so it must stay silent altogether and not even report the press.
    QCOMPARE(log.join(' '), QString("p0 r0 c0"));

    h->setClickEnabled(false);          // all sections, and it survives sorting
    view.setSorting(0);
    QVERIFY(!h->isClickEnabled(0));
    QVERIFY(!h->sectionsClickable());

    view.setColumnWidth(1, 77);         // a Maximum column takes an explicit width
    QCOMPARE(view.columnWidth(1), 77);
    QCOMPARE(view.columnWidthMode(1), Q3ListView::Manual);
}

// The actions page deletes matching entries while it walks the list with an
// iterator; removals of the current item or of its ancestors must move the
// iterator on.
void TestQ3ListView::iteratorSurvivesDeletion()
{
    {
        Tree t;
        t.run("P x<P b<P x2<b Q x3<Q y<Q x4<y");   // Q(y(x4) x3) P(x2? ...)
        QStringList seen;
        // The loop header has no increment. After a delete the iterator already stands on the next
        // row, and another step would skip one.
        for (Q3ListViewItemIterator it(&t.view); it.current();) {
            Q3ListViewItem *i = it.current();
            seen << i->text(0);
            if (i->text(0).startsWith('x'))
                delete i;   // the iterator moves on by itself
            else
                ++it;
        }
        QCOMPARE(seen.join(' '), QString("Q y x4 x3 P b x2 x"));
        QCOMPARE(t.dump(), QString("Q(y) P(b)"));
    }
    {
        Tree t;
        t.run("A B C1<B C2<C1 D");
        Q3ListViewItemIterator it(t.items["C2"]);
        // A copy has to be told about removals just as the first iterator is, so both are checked
        // after each one.
        Q3ListViewItemIterator copy(it);
        // C2 goes with its ancestor B, and so does all that lies below B; the next row that
        // survives is A.
        delete t.items["B"];                  // an ancestor of the current item
        QCOMPARE(it.current(), t.items["A"]);
        QCOMPARE(copy.current(), t.items["A"]);
        t.view.takeItem(t.items["A"]);        // taking out moves it on too
        QCOMPARE(it.current(), nullptr);
        delete t.items["A"];
        Q3ListViewItemIterator held(&t.view);
        QCOMPARE(held.current(), t.items["D"]);
        t.view.clear();
        QCOMPARE(held.current(), nullptr);
    }
    {
        auto *view = new Q3ListView;
        view->addColumn("Name");
        // One row with one child; the step below puts the iterator on the child, so deleting the
        // view removes the current item through its parent.
        new Q3ListViewItem(new Q3ListViewItem(view));
        Q3ListViewItemIterator it(view);
        ++it;
        delete view;
        QCOMPARE(it.current(), nullptr);
        // Stepping an iterator that has run out must do nothing, also when the view it walked is
        // gone.
        ++it;
    }
}

void TestQ3ListView::deletionInsideSignals()
{
    Q3ListView view;
    view.addColumn("Name");
    view.resize(200, 200);
    auto *a = new Q3ListViewItem(&view);
    a->setText(0, "a");
    auto *b = new Q3ListViewItem(a);
    b->setText(0, "b");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    int later = 0;
    // The receiver deletes the item while the view still has the longer form of clicked to send
    // for the same click. Both connections are kept so they can be cut before the second part.
    const auto c1 = connect(&view, qOverload<Q3ListViewItem *>(&Q3ListView::clicked), &view,
                            [&](Q3ListViewItem *i) { delete i; });
    const auto c2 = connect(&view, qOverload<Q3ListViewItem *, const QPoint &, int>(&Q3ListView::clicked),
                            &view, [&](Q3ListViewItem *) { ++later; });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.itemRect(a).center());
    QCOMPARE(view.childCount(), 0);
    QCOMPARE(later, 0);   // the run of signals stopped once the item was gone
    disconnect(c1);
    disconnect(c2);

    for (int i = 0; i < 3; ++i)
        (new Q3ListViewItem(&view))->setText(0, QString::number(i));
    // The null check keeps the receiver from clearing again when the signal reports that no row is
    // current any more.
    connect(&view, &Q3ListView::currentChanged, &view, [&](Q3ListViewItem *i) { if (i) view.clear(); });
    connect(&view, &Q3ListView::expanded, &view, [&](Q3ListViewItem *) { view.clear(); });
    // The press makes the row current, the receiver empties the view, and the rest of the click
    // has to go on without the row it began with.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.itemRect(view.firstChild()).center());
    QCOMPARE(view.childCount(), 0);

    auto *p = new Q3ListViewItem(&view);
    new Q3ListViewItem(p);
    // The view is cleared from inside this very call, so p is deleted before setOpen() returns and
    // must not be used after it.
    p->setOpen(true);
    QCOMPARE(view.childCount(), 0);
}

// A receiver deletes the item its signal carries (a context menu's "remove",
// a rename that drops the row, ...), or the view: the view goes on safely.
void TestQ3ListView::receiverDeletesItem_data()
{
    QTest::addColumn<QString>("how");
    // Each name selects a branch in the test below by its text. A name without a branch would
    // leave the row alive and fail the check at the end.
    for (const char *how : { "context menu", "renamed", "expanded", "collapsed", "return", "double click",
                             "deleted while renaming", "current and selected", "view in clicked" })
        QTest::newRow(how) << QString(how);
}

void TestQ3ListView::receiverDeletesItem()
{
    QFETCH(QString, how);
    // On the heap because one of the cases deletes the view inside its own signal; the QPointer
    // then tells that it happened.
    auto *view = new Q3ListView;
    QPointer<Q3ListView> alive(view);
    view->addColumn("Name");
    view->setSorting(-1);
    view->resize(200, 200);
    // Created first, so b ends up below a and is there to become current once a is gone.
    Q3ListViewItem *b = new DataItem(view);
    Q3ListViewItem *a = new DataItem(view);
    // Gives a a child, so that there is something to expand and collapse.
    new DataItem(a);
    a->setText(0, "a");
    a->setRenameEnabled(0, true);
    int tags = 0;   // receivers read the items they get
    connect(view, &Q3ListView::currentChanged, view, [&](Q3ListViewItem *i) { tags += DataItem::tagOf(i); });
    connect(view, qOverload<Q3ListViewItem *>(&Q3ListView::selectionChanged), view,
            [&](Q3ListViewItem *i) { tags += DataItem::tagOf(i); });
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->activateWindow();
    view->setFocus();

    QObject receiver;
    // Acts on the row under test and clears the pointer, so a signal that arrives twice does not
    // delete it twice, and the final check can tell that the receiver ran.
    auto dropA = [&](Q3ListViewItem *i) { if (i && i == a) { delete a; a = nullptr; } };
    const QPoint onA = view->itemRect(a).center();
    // Opens the editor and types into it, which leaves an edit in progress for the caller to
    // finish or to break off. The editor is expected to hold the focus right away.
    auto startRename = [&] {
        a->startRename(0);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClicks(editor, "zz");
    };
    if (how == "context menu") {
        connect(view, &Q3ListView::contextMenuRequested, &receiver,
                [&](Q3ListViewItem *i, const QPoint &, int) { dropA(i); });
        QContextMenuEvent e(QContextMenuEvent::Mouse, onA, view->viewport()->mapToGlobal(onA));
        QApplication::sendEvent(view->viewport(), &e);
    } else if (how == "renamed") {
        connect(view, qOverload<Q3ListViewItem *, int, const QString &>(&Q3ListView::itemRenamed), &receiver,
                [&](Q3ListViewItem *i, int, const QString &) { dropA(i); });
        startRename();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (how == "expanded") {
        connect(view, &Q3ListView::expanded, &receiver, dropA);
        a->setOpen(true);
    } else if (how == "collapsed") {
        a->setOpen(true);
        connect(view, &Q3ListView::collapsed, &receiver, dropA);
        // Goes through the view, while the expanded case goes through the item, so both ways of
        // changing the state meet a receiver that deletes the row.
        view->setOpen(a, false);
    } else if (how == "return") {
        view->setCurrentItem(a);
        connect(view, &Q3ListView::returnPressed, &receiver, dropA);
        QTest::keyClick(view, Qt::Key_Return);
    } else if (how == "double click") {
        connect(view, &Q3ListView::doubleClicked, &receiver, [&](Q3ListViewItem *i, const QPoint &, int) { dropA(i); });
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onA);
    } else if (how == "deleted while renaming") {
        startRename();
        // The editor may go away together with the row, so it is watched, and the key is sent only
        // if it is still there.
        QPointer<QWidget> editor = QApplication::focusWidget();
        dropA(a);
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return);
    } else if (how == "current and selected") {
        view->setCurrentItem(a);
        view->setSelected(a, true);
        dropA(a);
        // The view changes from a current row that has been deleted to b, and the receivers
        // connected above read whatever items it hands them.
        view->setCurrentItem(b);
        delete b;
    } else if (how == "view in clicked") {
        connect(view, qOverload<Q3ListViewItem *>(&Q3ListView::clicked), &receiver, [&] { delete view; });
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onA);
        QVERIFY(!alive);
        // The view took its rows along, so a dangles here and the checks and the delete at the end
        // must not be reached.
        return;
    }
    // Runs what was posted while the row was being deleted; anything that still refers to the row
    // would show here.
    QCoreApplication::processEvents();
    QCOMPARE(a, nullptr);   // the receiver did run
    delete view;
}

void TestQ3ListView::misuse()
{
    Tree t, other;
    t.run("A B C1<B C2<C1");
    other.run("X");
    Q3ListViewItem *a = t.items["A"], *b = t.items["B"], *c1 = t.items["C1"], *c2 = t.items["C2"];
    Q3ListViewItem *x = other.items["X"];
    // The tree reads B(C1(C2)) A. It is compared again after the silent calls and at the very end,
    // so every change made in between has to be undone.
    const QString before = t.dump();

    // Nothing happens, silently.
    t.view.takeItem(nullptr);
    t.view.takeItem(c1);          // not top level
    t.view.takeItem(x);           // another view's
    b->takeItem(c2);              // not a direct child
    b->takeItem(nullptr);
    b->insertItem(nullptr);
    t.view.insertItem(nullptr);
    a->moveItem(nullptr);
    a->moveItem(a);
    t.view.setCurrentItem(x);
    t.view.setSelected(x, true);
    t.view.setOpen(x, true);
    t.view.ensureItemVisible(x);
    t.view.setCurrentItem(nullptr);
    t.view.setSelected(nullptr, true);
    t.view.setOpen(nullptr, true);
    QVERIFY(!t.view.isOpen(nullptr));
    QVERIFY(!t.view.isSelected(x));
    QVERIFY(!t.view.itemRect(nullptr).isValid());
    QCOMPARE(t.view.findItem("A", -1), nullptr);
    // The view has two columns, so 7 and 9 are out of range: writing there is ignored and reading
    // gives an empty text.
    t.view.removeColumn(7);
    t.view.setColumnText(9, "no");
    QCOMPARE(t.view.columnText(9), QString());
    QCOMPARE(other.view.currentItem(), nullptr);
    QVERIFY(!x->isOpen());
    QCOMPARE(t.dump(), before);

    // Removing twice: the second take finds no child.
    b->takeItem(c1);
    b->takeItem(c1);
    t.view.takeItem(a);
    t.view.takeItem(a);
    QCOMPARE(t.dump(), QString("B"));
    // Puts the tree back for the next part. Inserting a places it in front of b, so a move after b
    // is needed to restore the order.
    b->insertItem(c1);
    t.view.insertItem(a);
    a->moveItem(b);

    // Impossible moves and inserts warn and change nothing.
    QTest::ignoreMessage(QtWarningMsg, "Q3ListViewItem::moveItem: cannot move an item below itself");
    b->moveItem(c2);
    QTest::ignoreMessage(QtWarningMsg, "Q3ListViewItem::moveItem: the items are in different list views");
    a->moveItem(x);
    QTest::ignoreMessage(QtWarningMsg, "Q3ListViewItem::insertItem: the item is already in a tree; take it out first");
    c2->insertItem(b);
    QTest::ignoreMessage(QtWarningMsg, "Q3ListView::insertItem: the item is already in a tree; take it out first");
    other.view.insertItem(a);
    // c1 has to be out of the tree for the next case; otherwise the insert would be refused as
    // already in a tree and never reach the check for an item below itself.
    b->takeItem(c1);
    QTest::ignoreMessage(QtWarningMsg, "Q3ListViewItem::insertItem: cannot insert an item below itself");
    c2->insertItem(c1);
    // The cast picks the view constructor, and null leaves the item in no view. c1 is still taken
    // out, which makes it a target that belongs to no tree.
    auto *loose = new Q3ListViewItem(static_cast<Q3ListView *>(nullptr));
    QTest::ignoreMessage(QtWarningMsg, "Q3ListViewItem::moveItem: the target item is in no tree");
    loose->moveItem(c1);
    delete loose;
    // Puts c1 back, so the final dump can match the one from the start.
    b->insertItem(c1);
    QCOMPARE(t.dump(), before);
    QCOMPARE(other.dump(), QString("X"));
}

// A fill switches updates off at its first row and on again once, after it.
void TestQ3ListView::fillBatchesUpdates()
{
    Q3ListView view;
    view.addColumn("Name");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.updatesEnabled());
    for (int i = 0; i < 2000; ++i)
        new Q3ListViewItem(&view);
    // The loop never returns to the event loop, so updates are still off after the last row;
    // processing the events switches them on again.
    QVERIFY(!view.updatesEnabled());
    QCoreApplication::processEvents();
    QVERIFY(view.updatesEnabled());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestQ3ListView)
#include "tst_q3listview.moc"
