// One real drag under a window server: a row dragged from one list view is
// dropped on a row of another, through Qt's drag loop and the Qt3-style hooks.

#include "q3dragobject.h"
#include "q3listview.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Drags a row between two list views in one window and checks which text arrived and on which row.
// Timers set beforehand move and release the pointer, because the drag runs its own event loop
// once the mouse move starts it. This format name is the key under which the source stores the
// text and the target reads it, so both sides share it.
const char *const Format = "application/x-vy-row";

class SourceView : public Q3ListView
{
public:
    bool result = true;
protected:
    Q3DragObject *dragObject() override
    {
        auto *drag = new Q3StoredDrag(Format, viewport());
        drag->setEncodedData(currentItem() ? currentItem()->text(0).toUtf8() : QByteArray());
        return drag;
    }
};

class TargetView : public Q3ListView
{
public:
    QString dropped;
    Q3ListViewItem *onRow = nullptr;
protected:
    // Enter and move are both accepted at any position, since Qt delivers a drop only where the
    // drag was accepted.
    void contentsDragEnterEvent(QDragEnterEvent *e) override { e->acceptProposedAction(); }
    void contentsDragMoveEvent(QDragMoveEvent *e) override { e->acceptProposedAction(); }
    void contentsDropEvent(QDropEvent *e) override
    {
        dropped = QString::fromUtf8(e->mimeData()->data(Format));
        // The hook's position is in viewport coordinates, which itemAt() takes, so it needs no
        // mapping.
        onRow = itemAt(e->pos());
        e->acceptProposedAction();
    }
};

} // namespace

class TestQ3DragDropXvfb : public QObject
{
    Q_OBJECT
private slots:
    void realDrag();
};

void TestQ3DragDropXvfb::realDrag()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *source = new SourceView;
    auto *target = new TargetView;
    layout->addWidget(source);
    layout->addWidget(target);
    // The casts give both elements one type, without which the braced list could not be deduced.
    for (Q3ListView *v : { static_cast<Q3ListView *>(source), static_cast<Q3ListView *>(target) }) {
        v->addColumn("Item");
        // With sorting off a new row goes on top, so "first", created last, becomes the target's
        // firstChild().
        v->setSorting(-1);
    }
    auto *row = new Q3ListViewItem(source);
    row->setText(0, "dragged");
    row->setDragEnabled(true);
    (new Q3ListViewItem(target))->setText(0, "second");
    (new Q3ListViewItem(target))->setText(0, "first");
    target->setAcceptDrops(true);
    window.resize(500, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    source->setCurrentItem(row);

    QWindow *handle = window.windowHandle();
    // Both points are in window coordinates, because the timers send their events to the window
    // handle.
    const QPoint from = source->viewport()->mapTo(&window, source->itemRect(row).center());
    const QPoint to = target->viewport()->mapTo(&window, target->itemRect(target->firstChild()).center());
    // Inside the drag loop the pointer is driven on the window handle.
    QTimer::singleShot(200, [&] { QTest::mouseMove(handle, to - QPoint(20, 0)); });
    QTimer::singleShot(400, [&] { QTest::mouseMove(handle, to); });
    QTimer::singleShot(700, [&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, to); });
    // A second release ends a drag that missed the first one. It comes before the 8000 ms limit
    // below, so a failed drop is reported instead of hanging.
    QTimer::singleShot(5000, [&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, to); });

    QTest::mousePress(source->viewport(), Qt::LeftButton, {}, source->viewport()->mapFrom(&window, from));
    // The first step stays under Qt's default start distance of 10 pixels and the second exceeds
    // it.
    for (int dx : { 5, 30 }) {
        const QPoint p = source->viewport()->mapFrom(&window, from) + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, p, source->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source->viewport(), &move);
    }
    QTRY_COMPARE_WITH_TIMEOUT(target->dropped, QString("dragged"), 8000);
    QCOMPARE(target->onRow, target->firstChild());
}

QTEST_MAIN(TestQ3DragDropXvfb)
#include "tst_q3dragdrop_xvfb.moc"
