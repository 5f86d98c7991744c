// Qt3-style drag and drop on the list view, offscreen: drags start from a
// move over a drag-enabled row and run the view's drag object; drag events
// on the viewport reach event() in the view's coordinates and the contents
// hooks in viewport coordinates; a drag from one view drops into another
// through synthetic events.

#include "q3dragobject.h"
#include "q3listview.h"

#include <QtTest>
#include <QtWidgets>

namespace {

const char *const Format = "application/x-vy-row";

// A row that takes drops of our format.
class DropRow : public Q3ListViewItem
{
public:
    using Q3ListViewItem::Q3ListViewItem;
    bool acceptDrop(const QMimeData *mime) const override { return mime && mime->hasFormat(Format); }
};

// Offers the pressed row's text as a stored drag; can keep the object
// instead of running it, to hand it to another view by hand.
class SourceView : public Q3ListView
{
public:
    int made = 0;
    bool keep = false;
    QPointer<Q3DragObject> last;
    Q3ListViewItem *selectedAtDrag = nullptr;   // views drag their selected row

protected:
    Q3DragObject *dragObject() override
    {
        ++made;
        selectedAtDrag = selectedItem();
        auto *drag = new Q3StoredDrag(Format, viewport());
        if (Q3ListViewItem *item = currentItem())
            drag->setEncodedData(item->text(0).toUtf8());
        last = drag;
        return drag;
    }
    void startDrag() override
    {
        if (keep)
            dragObject();
        else
            Q3ListView::startDrag();
    }
};

// Takes the drag events in event(), maps them to the viewport as a view
// that takes its drags itself must, runs the default handling for moves and
// adds the dropped text as a row.
class TargetView : public Q3ListView
{
public:
    QStringList log;
    QPoint lastPos;

protected:
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
            log << "enter";
            static_cast<QDragEnterEvent *>(e)->acceptProposedAction();
            return true;
        case QEvent::DragMove:
            log << "move";
            eventFilter(viewport(), e);   // the default: accept over a drop row
            lastPos = static_cast<QDragMoveEvent *>(e)->pos();
            return true;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(e);
            log << "drop";
            lastPos = drop->pos();
            if (Q3ListViewItem *row = itemAt(viewport()->mapFromParent(drop->pos()))) {
                auto *added = new Q3ListViewItem(row);
                added->setText(0, QString::fromUtf8(drop->mimeData()->data(Format)));
                row->setOpen(true);
                drop->acceptProposedAction();
            }
            return true;
        }
        case QEvent::DragLeave:
            log << "leave";
            return true;
        default:
            return Q3ListView::event(e);
        }
    }
};

// Records what reaches the contents hooks through the default routing.
class HookView : public Q3ListView
{
public:
    QStringList log;
    QPoint dropPos;
    // Qt drops a synthetic drag leave that no real drag goes with; hand it
    // to the view's event(), where the viewport's drag events arrive.
    void sendLeave()
    {
        QDragLeaveEvent leave;
        event(&leave);
    }

protected:
    void contentsDragEnterEvent(QDragEnterEvent *e) override { log << "enter"; Q3ListView::contentsDragEnterEvent(e); }
    void contentsDragMoveEvent(QDragMoveEvent *e) override { log << "move"; Q3ListView::contentsDragMoveEvent(e); }
    void contentsDragLeaveEvent(QDragLeaveEvent *e) override { log << "leave"; Q3ListView::contentsDragLeaveEvent(e); }
    void contentsDropEvent(QDropEvent *e) override { log << "drop"; dropPos = e->pos(); e->acceptProposedAction(); }
};

void fill(Q3ListView &view, const QStringList &rows, bool dropRows = false)
{
    view.addColumn("Item");
    view.setSorting(-1);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        Q3ListViewItem *item = dropRows ? new DropRow(&view) : new Q3ListViewItem(&view);
        item->setText(0, *it);
        item->setDragEnabled(true);
        item->setDropEnabled(true);
    }
    view.resize(200, 200);
    view.show();
}

// Presses on pos and moves far enough with the left button held.
void pressAndPull(QWidget *viewport, const QPoint &pos)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    for (int dx : { 5, 30 }) {
        QMouseEvent move(QEvent::MouseMove, pos + QPoint(dx, 0), viewport->mapToGlobal(pos + QPoint(dx, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos + QPoint(30, 0));
}

template <typename Event>
bool sendDrag(QWidget *to, const QPoint &pos, const QMimeData *mime)
{
    Event e(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
    return e.isAccepted();
}

} // namespace

class TestQ3DragDrop : public QObject
{
    Q_OBJECT
private slots:
    void storedDrag();
    void dragStartsOnDragEnabledRows();
    void viewportDragReachesHooks();
    void dragFromOneViewIntoAnother();
};

void TestQ3DragDrop::storedDrag()
{
    QWidget source;
    QPointer<Q3StoredDrag> drag = new Q3StoredDrag(Format, &source);
    QCOMPARE(drag->parent(), &source);
    QCOMPARE(drag->source(), &source);
    QCOMPARE(QByteArray(drag->format()), QByteArray(Format));
    QCOMPARE(drag->format(1), nullptr);
    drag->setEncodedData("payload");
    QCOMPARE(drag->encodedData(Format), QByteArray("payload"));
    QCOMPARE(drag->encodedData("text/plain"), QByteArray());
    QVERIFY(drag->hasFormat(Format));   // read by drop targets as QMimeData

    // Without a source nothing runs, and the object goes away.
    QPointer<Q3StoredDrag> orphan = new Q3StoredDrag(Format);
    QVERIFY(!orphan->drag());
    QTRY_VERIFY(!orphan);
    delete drag.data();
}

void TestQ3DragDrop::dragStartsOnDragEnabledRows()
{
    SourceView view;
    fill(view, { "first", "second" });
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Q3ListViewItem *second = view.firstChild()->nextSibling();
    second->setDragEnabled(false);

    pressAndPull(view.viewport(), view.itemRect(second).center());
    QCOMPARE(view.made, 0);

    pressAndPull(view.viewport(), view.itemRect(view.firstChild()).center());
    QCOMPARE(view.made, 1);
    QCOMPARE(view.selectedAtDrag, view.firstChild());   // the press selected it
    QVERIFY(view.last);             // handed to a QDrag, which deletes it after the drag
    QTRY_VERIFY(!view.last);
}

void TestQ3DragDrop::viewportDragReachesHooks()
{
    HookView view;
    fill(view, { "a", "b" }, true);
    view.setAcceptDrops(true);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Q3StoredDrag mime(Format);
    mime.setEncodedData("x");
    QMimeData foreign;
    foreign.setText("other");

    const QPoint onRow = view.itemRect(view.firstChild()).center();
    const QPoint empty(onRow.x(), 180);
    QVERIFY(sendDrag<QDragEnterEvent>(view.viewport(), onRow, &mime));
    QVERIFY(sendDrag<QDragMoveEvent>(view.viewport(), onRow, &mime));      // a drop row takes it
    QVERIFY(!sendDrag<QDragMoveEvent>(view.viewport(), onRow, &foreign));  // acceptDrop() says no
    QVERIFY(!sendDrag<QDragMoveEvent>(view.viewport(), empty, &mime));     // no row
    view.firstChild()->setDropEnabled(false);
    QVERIFY(!sendDrag<QDragMoveEvent>(view.viewport(), onRow, &mime));
    QVERIFY(sendDrag<QDropEvent>(view.viewport(), onRow, &mime));
    QCOMPARE(view.dropPos, onRow);   // viewport coordinates, unchanged
    view.sendLeave();
    QCOMPARE(view.log.join(' '), QString("enter move move move move drop leave"));
}

void TestQ3DragDrop::dragFromOneViewIntoAnother()
{
    SourceView source;
    source.keep = true;
    TargetView target;
    fill(source, { "action" });
    fill(target, { "menu", "other" }, true);
    target.setAcceptDrops(true);
    QVERIFY(QTest::qWaitForWindowExposed(&target));

    source.setCurrentItem(source.firstChild());
    pressAndPull(source.viewport(), source.itemRect(source.firstChild()).center());
    QVERIFY(source.last);
    QScopedPointer<Q3DragObject> payload(source.last.data());

    Q3ListViewItem *menu = target.firstChild();
    const QPoint onMenu = target.itemRect(menu).center();
    QVERIFY(sendDrag<QDragEnterEvent>(target.viewport(), onMenu, payload.data()));
    QVERIFY(sendDrag<QDragMoveEvent>(target.viewport(), onMenu, payload.data()));
    QCOMPARE(target.lastPos, target.viewport()->mapToParent(onMenu));   // view coordinates
    QVERIFY(sendDrag<QDropEvent>(target.viewport(), onMenu, payload.data()));
    QCOMPARE(target.log.join(' '), QString("enter move drop"));
    QVERIFY(menu->firstChild());
    QCOMPARE(menu->firstChild()->text(0), QString("action"));
    QVERIFY(menu->isOpen());
}

QTEST_MAIN(TestQ3DragDrop)
#include "tst_q3dragdrop.moc"
