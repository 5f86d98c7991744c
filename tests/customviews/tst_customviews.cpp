// The customize views: which rows start a drag and what the drag carries,
// where drops land in each view, the drop line of a drag over the menus and
// toolbars views, and drops whose payload names no row of the view.
// Drags are synthetic QDragEnter/Move/Drop events sent to the viewport.

#include "vytestsupport.h"
#include "vyblockstack.h"
#include "vycustomactionitem.h"
#include "vycustomactivityitem.h"
#include "vycustomdrag.h"
#include "vycustomitem.h"
#include "vycustomview.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypanemgr.h"

#include <QRegularExpression>
#include <QtTest>
#include <QtWidgets>

#include <cstring>
#include <functional>

namespace {

// The views with their drag hooks reachable, counting the drags they make.
struct DragProbe
{
    virtual ~DragProbe() = default;
    virtual Q3DragObject* makeDrag() = 0;
};

// Puts a counter in front of a view's own dragObject(). The override is virtual, so a drag the
// view starts from mouse moves passes through the counter as well as one asked for by makeDrag().
template <typename View>
struct Open : View, DragProbe
{
    // The view gets no parent, so whoever creates it has to destroy it: the tests keep it on the
    // stack or in a QScopedPointer.
    Open() : View(nullptr) {}
    int drags = 0;
    using View::isDragging;
    Q3DragObject* dragObject() override
    {
        // The count rises before the view decides, so a refused drag, where the view hands back
        // null, is counted too.
        ++drags;
        return View::dragObject();
    }
    Q3DragObject* makeDrag() override { return dragObject(); }
};

enum Kind { Activities, Menus, Toolbars, Actions };

// The caller owns the view. The Open type is lost in the returned pointer, and dragFrom() gets
// back to it by a cast.
VyCustomizeUIView* makeView(Kind kind)
{
    switch (kind) {
    case Activities: return new Open<VyActivitiesUIView>;
    case Menus: return new Open<VyMenusUIView>;
    case Toolbars: return new Open<VyToolbarsUIView>;
    case Actions: return new Open<VyActionsUIView>;
    }
    // Reached for a value outside the enum; the four named kinds have returned by then.
    return nullptr;
}

Q3DragObject* dragFrom(VyCustomizeUIView* view)
{
    // VyCustomizeUIView and DragProbe are unrelated bases, so this is a cast across the complete
    // object, which dynamic_cast can do and static_cast cannot. A view not made through Open gives
    // null here, which a caller can't tell from a refused drag.
    auto* probe = dynamic_cast<DragProbe*>(view);
    return probe ? probe->makeDrag() : nullptr;
}

Q3ListViewItem* rowByText(Q3ListView& view, const QString& text)
{
    // The iterator walks the whole tree, children included, so "a1" is found below M and A without
    // naming its parents. The first match wins, which is why the fixtures give their rows unique
    // texts.
    for (Q3ListViewItemIterator it(&view); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

// A row's name in a shape: its text; a dropped action entry shows as "+" and
// its action class, a custom action entry as "*" and its name.
QString rowName(Q3ListViewItem* row)
{
    // The entry types are told apart by cast, and shown by what they refer to and not by their
    // column text. A host entry for class Act is "+Act" and a custom entry for Mine is "*Mine", so
    // a drop that makes the wrong kind of entry changes the shape.
    if (auto* a = dynamic_cast<VyUIMenuActionItem*>(row))
        return "+" + a->actionClassName();
    if (auto* a = dynamic_cast<VyUIToolbarActionItem*>(row))
        return "+" + a->actionClassName();
    if (auto* c = dynamic_cast<VyUIMenuCustomActionItem*>(row))
        return "*" + c->customActionName();
    if (auto* c = dynamic_cast<VyUIToolbarCustomActionItem*>(row))
        return "*" + c->customActionName();
    return row->text(0);
}

// The rows as "a(b,c),d"; a row opened shows as "a[...]" when open is asked.
QString shape(Q3ListViewItem* first)
{
    QStringList parts;
    // Recurses through the children, so M holding A (with a1 and a2) and a childless B gives
    // "M(A(a1,a2),B)". Parentheses depend on having children and not on being open: a closed row
    // with entries prints them too, and a null first row gives an empty string.
    for (Q3ListViewItem* i = first; i; i = i->nextSibling())
        parts << (i->firstChild() ? rowName(i) + "(" + shape(i->firstChild()) + ")" : rowName(i));
    return parts.join(',');
}

QString shape(Q3ListView& view)
{
    return shape(view.firstChild());
}

QRegularExpression warning(const QString& text)
{
    // The texts hold parentheses and dots, which would act as pattern characters if not escaped.
    // The pattern is tied to the end of the message but not to its start, so a prefix before the
    // text still matches.
    return QRegularExpression(QRegularExpression::escape(text) + "$");
}

QByteArray addressBytes(const void* p)
{
    // Widening to 64 bits makes the payload eight bytes long whatever the pointer size. The bytes
    // stand in the machine's own order.
    const quint64 address = quint64(quintptr(p));
    // The length is given explicitly because an address usually holds zero bytes, and a QByteArray
    // built from a bare char pointer would end at the first of them.
    return QByteArray(reinterpret_cast<const char*>(&address), int(sizeof address));
}

QMimeData* mimeOf(const char* format, const QByteArray& data)
{
    // The caller owns the result. The drag events only borrow it, so it has to outlive every
    // send() that uses it.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(format), data);
    return mime;
}

// A point in the upper or lower half of row, in viewport coordinates.
QPoint pointOn(Q3ListView& view, Q3ListViewItem* row, bool upper)
{
    // The rectangle exists once the row is laid out, so the tests open the parents of a target and
    // show the view before they ask for a point.
    const QRect r = view.itemRect(row);
    // One pixel inside the edge keeps the point on this row and clearly in one half. A row with
    // top 20 and height 20 has bottom 39, giving y 21 for the upper half and y 38 for the lower.
    return QPoint(r.center().x(), upper ? r.top() + 1 : r.bottom() - 1);
}

template <typename Event>
bool send(Q3ListView& view, const QPoint& pos, const QMimeData* mime)
{
    // Enter, move and drop events share this argument list, which lets one template serve the
    // three. Both copy and move are offered, so the view is free to pick either.
    Event e(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once and returns after the handler, so an event on the stack is
    // enough and its accepted flag can be read straight away.
    QApplication::sendEvent(view.viewport(), &e);
    return e.isAccepted();
}

bool sendLeave(Q3ListView& view)
{
    QDragLeaveEvent e;
    QApplication::sendEvent(view.viewport(), &e);
    return e.isAccepted();
}

// Enter, move and drop at one point, as a short drag does. Returns whether
// the move was accepted.
bool dragAndDrop(Q3ListView& view, const QPoint& pos, const QMimeData* mime)
{
    // The enter has to come first: Qt passes moves and drops on to the widget that accepted the
    // enter, so without it the view would see neither.
    send<QDragEnterEvent>(view, pos, mime);
    const bool accepted = send<QDragMoveEvent>(view, pos, mime);
    send<QDropEvent>(view, pos, mime);
    return accepted;
}

void showView(Q3ListView& view)
{
    // The size is fixed so that the rows fit and blank space is left under the last one, which the
    // drop line test uses for a point that lies on no row.
    view.resize(300, 400);
    view.show();
    // Waiting for exposure makes sure the rows have their geometry before a test turns them into
    // viewport points.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// Names two rows by their (unique) texts with a plain separator row each.
Q3ListViewItem* named(Q3ListViewItem* row, const QString& text)
{
    // Separators have no distinguishing text of their own, so one is set for rowByText() and
    // shape() to use. Handing the row back lets creation and naming stand in one expression.
    row->setText(0, text);
    return row;
}

// M(A(a1,a2),B,x),P(p1,E): the main menu bar with submenus A (open) and B,
// a persistent menu P (open).
void fillMenus(Q3ListView& view)
{
    // A new row goes in front of its siblings, so the tree is built backwards. P comes before M, E
    // before p1, and x, B, A are made in that order to read A, B, x.
    auto* p = named(new VyUIPersistentMenuItem(&view, nullptr), "P");
    new VyUIMenuSubmenuItem("E", p, false);
    named(new VyUIMenuSeparatorItem(p, false), "p1");
    auto* m = named(new VyUIMainMenuBarItem(&view), "M");
    named(new VyUIMenuSeparatorItem(m, false), "x");
    new VyUIMenuSubmenuItem("B", m, false);
    auto* a = new VyUIMenuSubmenuItem("A", m, false);
    named(new VyUIMenuSeparatorItem(a, false), "a2");
    named(new VyUIMenuSeparatorItem(a, false), "a1");
    // The cast gives the list one element type, since a still has its derived type. B and E stay
    // closed; the drop of an action onto B relies on that to see the drop open it.
    for (Q3ListViewItem* open : { static_cast<Q3ListViewItem*>(m), static_cast<Q3ListViewItem*>(a), p })
        open->setOpen(true);
}

// T1(s1,p1),T2(s2),T3, the first two open.
void fillToolbars(Q3ListView& view)
{
    // Made from last to first for the same reason as the menus. T3 stays childless and closed, so
    // that the table rows dropping onto it can check that it opens.
    new VyUIToolbarItem(&view, "T3");
    auto* t2 = new VyUIToolbarItem(&view, "T2");
    auto* t1 = new VyUIToolbarItem(&view, "T1");
    named(new VyUIToolbarViewportAlignmentSpacerItem(t1), "p1");
    named(new VyUIToolbarSeparatorItem(t1), "s1");
    named(new VyUIToolbarSeparatorItem(t2), "s2");
    t1->setOpen(true);
    t2->setOpen(true);
}

} // namespace

// Qt Test runs the private slots as tests, feeding a slot from the _data slot of the same name
// where there is one. init() and cleanup() surround every table row, so a test may delete an
// action or change the application's settings without touching the next.
class TestCustomViews : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction_data();
    void construction();
    void payloads();
    void decodersWantTheirFormat();
    void dragStarts_data();
    void dragStarts();
    void aFinishedDragUnblocksTheView();

    void menuDrops_data();
    void menuDrops();
    void actionOnAToolPaneRowMakesNoEntry();
    void toolbarDrops_data();
    void toolbarDrops();
    void customActionNamesArriveWhole_data();
    void customActionNamesArriveWhole();
    void activityDrops_data();
    void activityDrops();
    void payloadNamingNoRowOfTheView_data();
    void payloadNamingNoRowOfTheView();
    void actionsViewTakesNoDrops();

    void dragMoveSetsTheDropLine();
    void dropLineIsPainted();

    void namesStayApart_data();
    void namesStayApart();

private:
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    // The object handed to the fixture as owner of the managers. cleanup() deletes this one and
    // does not delete the managers singly, so the pointers in m_managers are stale until the next
    // init() fills them again.
    QObject* m_owner = nullptr;
    VyInterfaceManagers m_managers;
};

void TestCustomViews::init()
{
    // The host comes first, as the managers built below are then set on its window. Tests and
    // window share the same managers, so a row made from an action or layout refers to the one the
    // window knows.
    const vytest::Host host = vytest::startHost(nullptr);
    m_app = host.app;
    m_window = host.window;
    m_owner = new QObject;
    m_managers = VyInterfaceFixture::build(m_owner);
    m_window->setActionMgr(m_managers.actionMgr);
    m_window->setPaneMgr(m_managers.paneMgr);
    m_window->setViewportMgr(m_managers.viewportMgr);
}

void TestCustomViews::cleanup()
{
    // Both stacks have to be empty once a test's views are gone. Checking here pins an entry left
    // behind on the test that left it, not on a later one.
    QCOMPARE(VyActionMenuStack.count(), 0);
    QCOMPARE(VyActionBarStack.count(), 0);
    // The window goes before the application, since a widget must not outlive it, and the owner of
    // the managers goes in between.
    delete m_window;
    m_window = nullptr;
    delete m_owner;
    m_owner = nullptr;
    delete m_app;
    m_app = nullptr;
}

// ---------------------------------------------------------------------------

void TestCustomViews::construction_data()
{
    // The kind travels as int, a type Qt Test can store without registration, and is cast back to
    // Kind by the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("acceptsDrops");
    QTest::addColumn<QString>("name");
    QTest::newRow("activities") << int(Activities) << QStringList{"Item", "Enabled"} << true << QString();
    QTest::newRow("menus") << int(Menus) << QStringList{"Item"} << true << QString();
    QTest::newRow("toolbars") << int(Toolbars) << QStringList{"Item"} << true << QString();
    QTest::newRow("actions") << int(Actions) << QStringList{"Action", "Shortcut"} << false
                             << QStringLiteral("ActionListView");
}

void TestCustomViews::construction()
{
    QFETCH(int, kind);
    QFETCH(QStringList, columns);
    QFETCH(bool, acceptsDrops);
    QFETCH(QString, name);
    QScopedPointer<VyCustomizeUIView> view(makeView(Kind(kind)));
    QStringList texts;
    for (int c = 0; c < view->columns(); ++c)
        texts << view->columnText(c);
    QCOMPARE(texts, columns);
    QCOMPARE(view->acceptDrops(), acceptsDrops);
    QCOMPARE(view->objectName(), name);
    // A sort column of -1 means the list does not sort. The shape comparisons depend on it: with
    // sorting on, rows would be ordered by text and a drop position would not show.
    QCOMPARE(view->sortColumn(), -1);
    QVERIFY(view->rootIsDecorated());
    QVERIFY(view->allColumnsShowFocus());
    QCOMPARE(view->property("dropPosition").toInt(), 0);
    QVERIFY(!view->isDragging());

    // Rows keep the order they were made in.
    new Q3ListViewItem(view.data());
    // A new row becomes the first child, so firstChild() is the one just made. Naming b and then c
    // therefore reads back as "c,b".
    view->firstChild()->setText(0, "b");
    new Q3ListViewItem(view.data());
    view->firstChild()->setText(0, "c");
    QCOMPARE(shape(*view), QStringLiteral("c,b"));
}

void TestCustomViews::payloads()
{
    QWidget source;
    VyMenusUIView menus(nullptr);
    auto* bar = new VyUIMainMenuBarItem(&menus);
    auto* entry = new VyUIMenuSeparatorItem(bar, false);
    VyActivitiesUIView activities(nullptr);
    auto* activity = new VyUIActivityItem(m_managers.paneMgr->getActivityLayout(0), &activities);

    VyUIMenuItemDrag menuDrag(entry, &source);
    QCOMPARE(menuDrag.formats(), QStringList{"Lumora/menuitem-ptr"});
    // The cast to the base comes before the conversion to void*, because the payload holds the
    // address of the Q3ListViewItem part. A derived pointer converted directly need not give the
    // same number.
    QCOMPARE(menuDrag.data("Lumora/menuitem-ptr"), addressBytes(static_cast<Q3ListViewItem*>(entry)));
    QCOMPARE(VyUIMenuItemDrag::decodeMenuItemPtr(&menuDrag), static_cast<Q3ListViewItem*>(entry));
    QCOMPARE(menuDrag.source(), &source);

    VyUIActivityItemDrag activityDrag(activity, &source);
    QCOMPARE(activityDrag.formats(), QStringList{"Lumora/activityitem-ptr"});
    QCOMPARE(VyUIActivityItemDrag::decodeMenuItemPtr(&activityDrag), static_cast<Q3ListViewItem*>(activity));

    VyUIActionItemDrag host("VyFixtureAction00003", &source, false);
    QCOMPARE(host.formats(), QStringList{"Lumora/encodedAction-className"});
    // The leading digit tells the kind of action, 0 for a host action by class name and 1 for a
    // custom action by name. The rest is the bare name, with no separator or length.
    QCOMPARE(host.data("Lumora/encodedAction-className"), QByteArray("0VyFixtureAction00003"));
    // The accented letter takes two bytes in UTF-8, so this payload is six bytes long: the digit,
    // three plain letters, then C3 and A9. Decoding keeps the digit, and it is left to the
    // receiver to split it off.
    VyUIActionItemDrag custom(QString::fromUtf8("Caf\xc3\xa9"), &source, true);
    QCOMPARE(custom.data("Lumora/encodedAction-className"), QByteArray("1Caf\xc3\xa9"));   // UTF-8
    QCOMPARE(VyUIActionItemDrag::decodeMenuItemPtr(&custom), QString::fromUtf8("1Caf\xc3\xa9"));

    // Null input is warned about; the drag is still made.
    QTest::ignoreMessage(QtWarningMsg,
                         warning("NULL menu item pointer passed to VyUIMenuItemDrag::VyUIMenuItemDrag()"));
    VyUIMenuItemDrag nullMenu(nullptr, &source);
    // A null row is written as eight zero bytes, the same as the address 0, so it decodes to null
    // again and not to an empty payload.
    QCOMPARE(nullMenu.data("Lumora/menuitem-ptr"), QByteArray(8, '\0'));
    QTest::ignoreMessage(QtWarningMsg,
                         warning("NULL menu item pointer passed to VyUIActivityItemDrag::VyUIActivityItemDrag()"));
    VyUIActivityItemDrag nullActivity(nullptr, &source);
    QCOMPARE(nullActivity.data("Lumora/activityitem-ptr"), QByteArray(8, '\0'));
    QTest::ignoreMessage(QtWarningMsg, warning("NULL string passed to VyUIActionItemDrag::VyUIActionItemDrag()"));
    VyUIActionItemDrag nullName(QString(), &source, true);
    QCOMPARE(nullName.data("Lumora/encodedAction-className"), QByteArray("1"));
    VyUIActionItemDrag emptyName(QLatin1String(""), &source, false);   // empty is not null: no warning
    QCOMPARE(emptyName.data("Lumora/encodedAction-className"), QByteArray("0"));
}

void TestCustomViews::decodersWantTheirFormat()
{
    QScopedPointer<QMimeData> text(mimeOf("text/plain", "x"));
    // The expected message has to be announced before the call that logs it. Qt Test also fails
    // the test if an announced message does not arrive, so this checks the warning as well as
    // hiding it.
    QTest::ignoreMessage(QtWarningMsg, warning("MIME source passed to VyUIMenuItemDrag::decodeMenuItemPtr() "
                                               "does not provide Lumora/menuitem-ptr."));
    QCOMPARE(VyUIMenuItemDrag::decodeMenuItemPtr(text.data()), nullptr);
    QTest::ignoreMessage(QtWarningMsg, warning("MIME source passed to VyUIActivityItemDrag::decodeMenuItemPtr() "
                                               "does not provide Lumora/activityitem-ptr."));
    QCOMPARE(VyUIActivityItemDrag::decodeMenuItemPtr(text.data()), nullptr);
    QTest::ignoreMessage(QtWarningMsg, warning("MIME source passed to VyUIActionItemDrag::decodeMenuItemPtr() "
                                               "does not provide Lumora/encodedAction-className."));
    QVERIFY(VyUIActionItemDrag::decodeMenuItemPtr(text.data()).isNull());

    // Bytes the payload lacks count as 0; bytes beyond eight are not read.
    QScopedPointer<QMimeData> shortData(mimeOf("Lumora/menuitem-ptr", QByteArray::fromHex("3412")));
    // Two bytes, 34 then 12, read with the low byte first give 0x12 * 256 + 0x34 = 0x1234, the six
    // bytes not there counting as 0. The result is compared as a number and not followed, as no
    // row lives there.
    QCOMPARE(quintptr(VyUIMenuItemDrag::decodeMenuItemPtr(shortData.data())), quintptr(0x1234));
    // Twelve bytes, eight zeros and then "tail". A decoder that took in the extra bytes would not
    // come out at null.
    QScopedPointer<QMimeData> longData(mimeOf("Lumora/menuitem-ptr", addressBytes(nullptr) + "tail"));
    QCOMPARE(VyUIMenuItemDrag::decodeMenuItemPtr(longData.data()), nullptr);
}

void TestCustomViews::dragStarts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("format");   // empty: no drag
    QTest::newRow("activity") << int(Activities) << "Act 0" << "Lumora/activityitem-ptr";
    QTest::newRow("activity's toolbar list") << int(Activities) << "Toolbars" << "";
    QTest::newRow("menu entry") << int(Menus) << "a1" << "Lumora/menuitem-ptr";
    QTest::newRow("submenu") << int(Menus) << "A" << "Lumora/menuitem-ptr";
    QTest::newRow("main menu bar") << int(Menus) << "M" << "";
    QTest::newRow("persistent menu") << int(Menus) << "P" << "";
    QTest::newRow("toolbar") << int(Toolbars) << "T2" << "Lumora/menuitem-ptr";
    QTest::newRow("toolbar entry") << int(Toolbars) << "p1" << "Lumora/menuitem-ptr";
    QTest::newRow("host action") << int(Actions) << "host" << "Lumora/encodedAction-className";
    QTest::newRow("custom action") << int(Actions) << "custom" << "Lumora/encodedAction-className";
    QTest::newRow("action group") << int(Actions) << "Group" << "";
    QTest::newRow("host action gone") << int(Actions) << "gone" << "";
    // With no row named, the test selects nothing. The view then has to refuse a drag and not fall
    // back to some row.
    QTest::newRow("nothing selected") << int(Menus) << "" << "";
}

// A drag starts from the selected row only where the view allows it; the
// drag carries that row (or its action).
void TestCustomViews::dragStarts()
{
    QFETCH(int, kind);
    QFETCH(QString, row);
    QFETCH(QString, format);
    QScopedPointer<VyCustomizeUIView> view(makeView(Kind(kind)));
    VyAction* action = m_managers.actionMgr->getAction(0);
    const QString customName = m_managers.actionMgr->getCustomActionName(0);
    switch (Kind(kind)) {
    case Activities: {
        auto* activity = new VyUIActivityItem(m_managers.paneMgr->getActivityLayout(0), view.data());
        activity->setText(0, "Act 0");
        // Opened so that the toolbar list below the activity is a visible row that can be
        // selected.
        activity->setOpen(true);
        break;
    }
    case Menus: fillMenus(*view); break;
    case Toolbars: fillToolbars(*view); break;
    case Actions: {
        auto* group = new VyUIActionGroupItem(view.data(), "Group");
        // The custom row is made first, so the host row made after it lands in front. The lines
        // below rely on that order when they name the first child and its next sibling.
        new VyUICustomActionItem(customName, group);
        new VyUIActionItem(action, group);
        group->firstChild()->setText(0, row == "gone" ? "gone" : "host");
        group->firstChild()->nextSibling()->setText(0, "custom");
        if (row == "gone")
            delete action;   // the row outlives its host action
        break;
    }
    }
    Q3ListViewItem* selected = row.isEmpty() ? nullptr : rowByText(*view, row);
    QVERIFY(row.isEmpty() || selected);
    if (selected)
        view->setSelected(selected, true);

    // Asks for the drag object directly, with no mouse events and no drag loop. The test owns the
    // object, where in use the drag machinery would take it over.
    QScopedPointer<Q3DragObject> drag(dragFrom(view.data()));
    QCOMPARE(drag.isNull(), format.isEmpty());
    // Making the drag object is already enough to put the view in its dragging state, and a
    // refusal must leave that state off.
    QCOMPARE(view->isDragging(), !format.isEmpty());
    if (!drag)
        return;
    QCOMPARE(drag->formats(), QStringList{format});
    QCOMPARE(drag->source(), view.data());
    // Action rows carry a name and not an address. The row text was set to "host" above, so a
    // payload built from the visible text would fail here.
    if (row == "host")
        QCOMPARE(drag->data(format), "0" + VyInterfaceFixture::actionClassName(0).toLatin1());
    else if (row == "custom")
        QCOMPARE(drag->data(format), "1" + customName.toLatin1());
    else
        QCOMPARE(drag->data(format), addressBytes(selected));
}

// Mouse moves do not start a drag while one runs; once the drag loop is
// over (here offscreen it ends at once, as a cancelled drag does) the next
// press and pull starts a new one.
void TestCustomViews::aFinishedDragUnblocksTheView()
{
    Open<VyMenusUIView> view;
    fillMenus(view);
    showView(view);
    // Press, two moves and a release, like a hand pulling the row sideways. The first move of 5
    // pixels is below the usual start distance of 10 and the second, at 30, is past it. The moves
    // are built by hand so that they report the left button as held.
    auto pull = [&view](Q3ListViewItem* row) {
        const QPoint pos = view.itemRect(row).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pos);
        for (int dx : { 5, 30 }) {
            QMouseEvent move(QEvent::MouseMove, pos + QPoint(dx, 0), view.viewport()->mapToGlobal(pos + QPoint(dx, 0)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &move);
        }
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pos + QPoint(30, 0));
    };
    pull(rowByText(view, "a1"));
    QCOMPARE(view.drags, 1);
    // The first drag has to be over, state included. If the view still counted itself as dragging,
    // the second pull below would be ignored and the count would stay at 1.
    QVERIFY(!view.isDragging());
    pull(rowByText(view, "x"));
    QCOMPARE(view.drags, 2);

    // While a drag is over the view, its own mouse moves start nothing.
    QScopedPointer<QMimeData> mime(mimeOf("text/plain", "x"));
    // The format is one the view can't use, yet the enter alone sets the dragging state. The count
    // staying at 2 shows that the state blocks the pull, and the leave afterwards takes it back.
    send<QDragEnterEvent>(view, QPoint(5, 5), mime.data());
    QVERIFY(view.isDragging());
    pull(rowByText(view, "a2"));
    QCOMPARE(view.drags, 2);
    sendLeave(view);
    QVERIFY(!view.isDragging());
}

// ---------------------------------------------------------------------------

namespace {

// What a drop table row drags: an existing row by its text ("row:a1") or an
// action encoding ("action:0Name").
QMimeData* payload(Q3ListView& view, const QString& what, const char* rowFormat)
{
    // The prefixes are cut by length, 4 for "row:" and 7 for "action:", so "action:0Act" sends
    // "0Act". A row text that matches nothing yields a null address.
    if (what.startsWith("row:")) {
        Q3ListViewItem* row = rowByText(view, what.mid(4));
        return mimeOf(rowFormat, addressBytes(row));
    }
    return mimeOf("Lumora/encodedAction-className", what.mid(7).toLatin1());
}

void addDropColumns()
{
    // runDrop() fetches these six columns by name, so a table that feeds it has to use this
    // function and fill them in this order.
    QTest::addColumn<QString>("drag");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("warn");
    QTest::addColumn<QString>("opened");   // the row the drop opens
}

// Runs one table row on a filled view: a drag that enters, moves and drops
// on target.
void runDrop(Q3ListView& view, const char* rowFormat)
{
    // QFETCH reads the current table row, whichever function it stands in, so the helper can fetch
    // for the test that called it.
    QFETCH(QString, drag);
    QFETCH(QString, target);
    QFETCH(bool, upper);
    QFETCH(QString, result);
    QFETCH(QString, warn);
    QFETCH(QString, opened);
    showView(view);
    // The row must be closed beforehand, otherwise finding it open after the drop would prove
    // nothing.
    if (!opened.isEmpty())
        QVERIFY(!rowByText(view, opened)->isOpen());
    QScopedPointer<QMimeData> mime(payload(view, drag, rowFormat));
    Q3ListViewItem* onto = rowByText(view, target);
    QVERIFY(onto);
    if (!warn.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning(warn));
    dragAndDrop(view, pointOn(view, onto, upper), mime.data());
    QCOMPARE(shape(view), result);
    // Holds for a refused drop as for one that moved something: the drop line is gone and the
    // dragging state has ended. The cast below relies on the callers passing customize views only.
    QCOMPARE(view.property("dropPosition").toInt(), 0);
    QVERIFY(!static_cast<VyCustomizeUIView&>(view).isDragging());
    if (!opened.isEmpty())
        QVERIFY(rowByText(view, opened)->isOpen());
}

} // namespace

void TestCustomViews::menuDrops_data()
{
    addDropColumns();
    const QString start = "M(A(a1,a2),B,x),P(p1,E)";
    // The half decides between before and after: a1 over the lower half of a2 goes behind it,
    // giving a2,a1. The next row uses the upper half, and x lands in front of a1.
    QTest::newRow("entry below an entry") << "row:a1" << "a2" << false << "M(A(a2,a1),B,x),P(p1,E)" << "" << "";
    QTest::newRow("entry above a first entry") << "row:x" << "a1" << true << "M(A(x,a1,a2),B),P(p1,E)" << "" << "";
    QTest::newRow("into another menu") << "row:p1" << "a1" << false << "M(A(a1,p1,a2),B,x),P(E)" << "" << "";
    QTest::newRow("lower half of an open submenu") << "row:a2" << "A" << false << "M(A(a2,a1),B,x),P(p1,E)" << ""
                                                  << "";
    // Moving A below its own entry would make it its own ancestor and cut the branch off from the
    // view, so the tree has to stay as it was. No warning is expected either.
    QTest::newRow("submenu onto its own entry") << "row:A" << "a2" << true << start << "" << "";
    QTest::newRow("submenu onto itself") << "row:A" << "A" << false << start << "" << "";
    QTest::newRow("row onto the main menu bar") << "row:x" << "M" << false << start << "" << "";
    QTest::newRow("action onto the main menu bar") << "action:0Act" << "M" << true << start << "" << "";
    // The upper half of B does not mean "above B" for an action: it goes inside the submenu. B was
    // closed, and the drop opens it so that the new entry shows.
    QTest::newRow("action onto a submenu") << "action:0Act" << "B" << true << "M(A(a1,a2),B(+Act),x),P(p1,E)" << ""
                                           << "B";
    // Inside a menu that already has entries the new one goes to the front, here before p1,
    // although the lower half was hit.
    QTest::newRow("action onto a top-level menu") << "action:0Act" << "P" << false
                                                  << "M(A(a1,a2),B,x),P(+Act,p1,E)" << "" << "";
    QTest::newRow("action above an entry") << "action:0Act" << "a1" << true << "M(A(+Act,a1,a2),B,x),P(p1,E)"
                                           << "" << "";
    QTest::newRow("action below an entry") << "action:0Act" << "a1" << false << "M(A(a1,+Act,a2),B,x),P(p1,E)"
                                           << "" << "";
    QTest::newRow("custom action") << "action:1Mine" << "x" << false << "M(A(a1,a2),B,x,*Mine),P(p1,E)" << ""
                                   << "";
    // The first character is taken off whatever it is, so "XAct" makes an entry for Act. A digit
    // other than 0 or 1, as in the row below, is refused with a warning instead.
    QTest::newRow("no digit counts as a host action") << "action:XAct" << "x" << true
                                                      << "M(A(a1,a2),B,+Act,x),P(p1,E)" << "" << "";
    QTest::newRow("other digit") << "action:2Act" << "x" << true << start
                                 << "Invalid action encoding in VyMenusUIView::dropEvent()" << "";
}

void TestCustomViews::menuDrops()
{
    VyMenusUIView view(nullptr);
    fillMenus(view);
    runDrop(view, "Lumora/menuitem-ptr");
}

// A tool pane's row holds its tools' rows only; an action entry there would
// belong to no menu.
void TestCustomViews::actionOnAToolPaneRowMakesNoEntry()
{
    VyMenusUIView view(nullptr);
    auto* tools = named(new VyUIViewToolMenuItem(&view, nullptr), "Tools");
    named(new VyUIViewToolMenuItem(tools, nullptr, "Move", nullptr), "Move");
    tools->setOpen(true);
    showView(view);
    // Tries a host and a custom action in turn on the same view. The shape has to be unchanged
    // after each, so an entry made by the first would fail before the second runs.
    for (const char* encoding : { "0Act", "1Mine" }) {
        QScopedPointer<QMimeData> mime(mimeOf("Lumora/encodedAction-className", encoding));
        dragAndDrop(view, pointOn(view, tools, false), mime.data());
        QCOMPARE(shape(view), QStringLiteral("Tools(Move)"));
    }
    // A tool's own menu takes it.
    QScopedPointer<QMimeData> mime(mimeOf("Lumora/encodedAction-className", "0Act"));
    // The tool's row starts without children, so the added parentheses around +Act show that the
    // entry went inside it and not beside it.
    dragAndDrop(view, pointOn(view, rowByText(view, "Move"), false), mime.data());
    QCOMPARE(shape(view), QStringLiteral("Tools(Move(+Act))"));
}

void TestCustomViews::toolbarDrops_data()
{
    addDropColumns();
    const QString start = "T1(s1,p1),T2(s2),T3";
    // Dropping on a toolbar means into it, at the front, whichever half is hit: *Mine comes before
    // s2 although the lower half was used.
    QTest::newRow("custom action onto a toolbar") << "action:1Mine" << "T2" << false << "T1(s1,p1),T2(*Mine,s2),T3"
                                                  << "" << "";
    QTest::newRow("action onto a closed toolbar") << "action:0Act" << "T3" << true << "T1(s1,p1),T2(s2),T3(+Act)"
                                                  << "" << "T3";
    QTest::newRow("action above an entry") << "action:0Act" << "s2" << true << "T1(s1,p1),T2(+Act,s2),T3" << ""
                                           << "";
    QTest::newRow("action below an entry") << "action:0Act" << "s1" << false << "T1(s1,+Act,p1),T2(s2),T3" << ""
                                           << "";
    QTest::newRow("entry below an entry") << "row:s2" << "s1" << false << "T1(s1,s2,p1),T2,T3" << "" << "";
    QTest::newRow("entry onto a toolbar") << "row:s1" << "T3" << false << "T1(p1),T2(s2),T3(s1)" << "" << "T3";
    QTest::newRow("toolbar above a toolbar") << "row:T3" << "T1" << true << "T3,T1(s1,p1),T2(s2)" << "" << "";
    // A toolbar can't lie inside another. Dropped on the entry s2 it takes its place next to the
    // toolbar holding that entry, so T1 ends up after T2 with its own entries still in it.
    QTest::newRow("toolbar below an entry") << "row:T1" << "s2" << false << "T2(s2),T1(s1,p1),T3" << "" << "";
    // The entry under the pointer belongs to the dragged toolbar itself, so there is no other
    // toolbar to go next to and the order stays.
    QTest::newRow("toolbar onto its own entry") << "row:T1" << "p1" << false << start << "" << "";
    QTest::newRow("other digit") << "action:9Act" << "s1" << true << start
                                 << "Invalid action encoding in VyToolbarsUIView::dropEvent()" << "";
}

void TestCustomViews::toolbarDrops()
{
    VyToolbarsUIView view(nullptr);
    fillToolbars(view);
    runDrop(view, "Lumora/menuitem-ptr");
}

// A custom action dragged from the actions view reaches the menus and
// toolbars views under its own name, whatever its letters; the 8-bit form of
// earlier drags still reads.
void TestCustomViews::customActionNamesArriveWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("payload");   // empty: the actions view's drag
    QTest::addColumn<QString>("name");
    const QString snow = QStringLiteral("Render \u2603 snow");
    const QString cafe = QStringLiteral("Caf\u00e9");
    QTest::newRow("menus, dragged") << int(Menus) << QByteArray() << snow;
    QTest::newRow("toolbars, dragged") << int(Toolbars) << QByteArray() << snow;
    // Names an interface file can hold that UTF-8 cannot: lone surrogates,
    // beside a whole pair.
    const QString lone = QStringLiteral("Odd ") + QChar(0xD800) + QStringLiteral(" and ") + QChar(0xDC01);
    // D83D followed by DE00 is one whole pair, for U+1F600, while the final DBFF is a high half
    // with nothing after it. The pair has to survive as a pair while the odd half next to it is
    // kept too.
    const QString astral = QStringLiteral("Face ") + QChar(0xD83D) + QChar(0xDE00) + QChar(0xDBFF);
    QTest::newRow("menus, dragged, lone surrogates") << int(Menus) << QByteArray() << lone;
    QTest::newRow("toolbars, dragged, lone surrogates") << int(Toolbars) << QByteArray() << lone;
    QTest::newRow("menus, dragged, a pair and a lone one") << int(Menus) << QByteArray() << astral;
    // E9 at the end of the data is not valid UTF-8, as it would need two more bytes behind it. The
    // receiver has to notice this and read the byte as Latin-1, where it is the accented e.
    QTest::newRow("menus, 8-bit form") << int(Menus) << QByteArray("1Caf\xe9") << cafe;
    QTest::newRow("toolbars, 8-bit form") << int(Toolbars) << QByteArray("1Caf\xe9") << cafe;
}

void TestCustomViews::customActionNamesArriveWhole()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, payload);
    QFETCH(QString, name);
    const char* format = VyUIActionItemDrag::mimeType();
    // An empty payload is replaced by what a real drag from the actions view carries, so these
    // rows check encoder and decoder against each other and not against a fixed byte form.
    if (payload.isEmpty()) {
        QScopedPointer<VyCustomizeUIView> actions(makeView(Actions));
        auto* row = new VyUICustomActionItem(name, new VyUIActionGroupItem(actions.data(), "Custom"));
        actions->setSelected(row, true);
        QScopedPointer<Q3DragObject> drag(dragFrom(actions.data()));
        QVERIFY(drag);
        // The bytes are kept in a variable of the outer scope, because the actions view and its
        // drag object are destroyed at the end of this block, before the drop.
        payload = drag->data(format);
    }
    QScopedPointer<QMimeData> mime(mimeOf(format, payload));
    QScopedPointer<VyCustomizeUIView> view(makeView(Kind(kind)));
    QString expected;
    // The same drop point means different places. The lower half of x puts the entry behind x in
    // the menu bar, and T2 takes it inside as its first entry.
    if (kind == Menus) {
        fillMenus(*view);
        expected = "M(A(a1,a2),B,x,*" + name + "),P(p1,E)";
    } else {
        fillToolbars(*view);
        expected = "T1(s1,p1),T2(*" + name + ",s2),T3";
    }
    showView(*view);
    dragAndDrop(*view, pointOn(*view, rowByText(*view, kind == Menus ? "x" : "T2"), false), mime.data());
    QCOMPARE(shape(*view), expected);
}

void TestCustomViews::activityDrops_data()
{
    addDropColumns();
    const QString start = "X(Toolbars),Y,Z";
    // The half makes no difference to the place here: X goes below the target from the upper half
    // of Z as it does from the lower half of Y in the next row.
    QTest::newRow("upper half") << "row:X" << "Z" << true << "Y,Z,X(Toolbars)" << "" << "";
    QTest::newRow("lower half") << "row:X" << "Y" << false << "Y,X(Toolbars),Z" << "" << "";
    QTest::newRow("onto itself") << "row:Y" << "Y" << false << start << "" << "";
    // A toolbar list is a child of an activity and no activity itself, so it is no place for Z.
    // This and the action payload below leave the order alone without a warning.
    QTest::newRow("onto a toolbar list") << "row:Z" << "Toolbars" << true << start << "" << "";
    QTest::newRow("an action payload") << "action:0Act" << "Y" << true << start << "" << "";
}

void TestCustomViews::activityDrops()
{
    VyActivitiesUIView view(nullptr);
    for (const char* name : { "Z", "Y", "X" })
        new VyUIActivityItem(new VyActivityLayout(name, QString()), &view);
    // Only X keeps its (emptied) toolbar list, so shapes stay short.
    for (Q3ListViewItem* row = view.firstChild(); row; row = row->nextSibling()) {
        // Takes the toolbar list to be the activity's first child. Only rows below the current one
        // are deleted, so the step to the next sibling stays valid.
        Q3ListViewItem* list = row->firstChild();
        if (row->text(0) != "X")
            delete list;
        else
            while (Q3ListViewItem* bar = list->firstChild())
                delete bar;
    }
    // The table drops onto "Toolbars", which has a place on screen only while its parent X is
    // open.
    rowByText(view, "X")->setOpen(true);
    runDrop(view, "Lumora/activityitem-ptr");
}

void TestCustomViews::payloadNamingNoRowOfTheView_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("warn");
    for (const char* address : { "deleted", "foreign", "forged" }) {
        // Three kinds of address for three views make nine table rows. The kind of address does
        // not matter to the message, only the view does.
        QTest::addRow("menus, %s", address) << int(Menus) << address << "Null pointer in VyMenusUIView::dropEvent()";
        QTest::addRow("toolbars, %s", address)
            << int(Toolbars) << address << "Null pointer in VyToolbarsUIView::dropEvent()";
        QTest::addRow("activities, %s", address)
            << int(Activities) << address << "Null pointer in VyActivitiesUIView::dropEvent()";
    }
}

// A row address that names no row of the view (a row deleted since the drag
// began, a row of another view, any number) moves nothing and is never
// followed.
void TestCustomViews::payloadNamingNoRowOfTheView()
{
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(QString, warn);
    QScopedPointer<VyCustomizeUIView> view(makeView(Kind(kind)));
    // A second view of the same kind supplies a row that is alive and of the right type but
    // belongs elsewhere. That separates "is this a row" from "is this a row of mine".
    QScopedPointer<VyCustomizeUIView> other(makeView(Kind(kind)));
    const char* format = kind == Activities ? "Lumora/activityitem-ptr" : "Lumora/menuitem-ptr";
    std::function<Q3ListViewItem*(Q3ListView&)> makeRow;
    switch (Kind(kind)) {
    case Menus:
        fillMenus(*view);
        fillMenus(*other);
        makeRow = [](Q3ListView& v) { return new VyUIMenuSeparatorItem(rowByText(v, "A"), false); };
        break;
    case Toolbars:
        fillToolbars(*view);
        fillToolbars(*other);
        makeRow = [](Q3ListView& v) { return new VyUIToolbarItem(&v, "T0"); };
        break;
    default:
        for (Q3ListView* v : { view.data(), other.data() }) {
            for (int i = 0; i < 2; ++i)
                new VyUIActivityItem(m_managers.paneMgr->getActivityLayout(i), v);
        }
        // The views already show layouts 0 and 1, so the extra row takes layout 2 and does not
        // double one of them.
        makeRow = [this](Q3ListView& v) { return new VyUIActivityItem(m_managers.paneMgr->getActivityLayout(2), &v); };
        break;
    }
    QByteArray bytes;
    if (address == "deleted") {
        Q3ListViewItem* row = makeRow(*view);
        // The address is copied while the row exists and the row is deleted after. What is sent
        // then points to freed memory, so the view has to look it up among its rows and not read
        // through it.
        bytes = addressBytes(row);
        delete row;
    } else if (address == "foreign") {
        bytes = addressBytes(makeRow(*other));
    } else {
        // Any eight bytes will do here; read low byte first they are 0xdeadbeef, an address no row
        // was given by the test.
        bytes = QByteArray::fromHex("efbeadde00000000");
    }
    showView(*view);
    // Both shapes are taken after the extra row has been made or deleted. Taken earlier, the
    // foreign case would show a difference that the drop did not cause.
    const QString before = shape(*view);
    const QString otherBefore = shape(*other);
    QScopedPointer<QMimeData> mime(mimeOf(format, bytes));
    // The target is a real row of the view that would take a proper drop, so the payload is left
    // as the reason for the refusal.
    Q3ListViewItem* target = kind == Menus ? rowByText(*view, "a1")
                           : kind == Toolbars ? rowByText(*view, "s1") : view->firstChild();
    QTest::ignoreMessage(QtWarningMsg, warning(warn));
    dragAndDrop(*view, pointOn(*view, target, false), mime.data());
    QCOMPARE(shape(*view), before);
    QCOMPARE(shape(*other), otherBefore);
}

void TestCustomViews::actionsViewTakesNoDrops()
{
    Open<VyActionsUIView> view;
    auto* group = new VyUIActionGroupItem(&view, "Group");
    new VyUIActionItem(m_managers.actionMgr->getAction(0), group);
    group->setOpen(true);
    showView(view);
    // Qt hands the drag on to no one: the view never becomes a target.
    QScopedPointer<QMimeData> mime(mimeOf("Lumora/encodedAction-className", "0Act"));
    const QPoint pos = pointOn(view, group->firstChild(), false);
    // Refusing the enter is what keeps the rest away: the move and drop sent after it find no
    // target, and the group still has its one child at the end.
    QVERIFY(!send<QDragEnterEvent>(view, pos, mime.data()));
    QVERIFY(!send<QDragMoveEvent>(view, pos, mime.data()));
    send<QDropEvent>(view, pos, mime.data());
    QVERIFY(!view.isDragging());
    QCOMPARE(view.childCount(), 1);
    QCOMPARE(group->childCount(), 1);

    // The columns share the visible width 6 : 4.
    view.resize(view.width() + 301 - view.visibleWidth(), 200);
    QTRY_COMPARE(view.visibleWidth(), 301);
    // An odd width shows where the rounding goes: 301 * 6 / 10 is 180.6, cut to 180, and the
    // second column takes the remaining 121 so that no pixel is left over.
    QCOMPARE(view.columnWidth(0), 180);
    QCOMPARE(view.columnWidth(1), 121);
}

// ---------------------------------------------------------------------------

void TestCustomViews::dragMoveSetsTheDropLine()
{
    VyMenusUIView view(nullptr);
    fillMenus(view);
    showView(view);
    Q3ListViewItem* a1 = rowByText(view, "a1");
    Q3ListViewItem* b = rowByText(view, "B");
    // B is selected first so that the move has something to undo: afterwards a1 is the current row
    // and B is no longer selected.
    view.setSelected(b, true);
    QScopedPointer<QMimeData> mime(mimeOf("Lumora/encodedAction-className", "0Act"));
    QScopedPointer<QMimeData> text(mimeOf("text/plain", "x"));

    QVERIFY(send<QDragEnterEvent>(view, pointOn(view, a1, true), mime.data()));
    QVERIFY(send<QDragMoveEvent>(view, pointOn(view, a1, true), mime.data()));
    // The property counts 1 for a line above the current row, 2 for one below it and 0 for none.
    // The row itself is not stored in it, which is why currentItem() is checked alongside.
    QCOMPARE(view.dropPosition(), 1);
    QCOMPARE(view.currentItem(), a1);
    QVERIFY(!b->isSelected());
    QVERIFY(send<QDragMoveEvent>(view, pointOn(view, a1, false), mime.data()));
    QCOMPARE(view.dropPosition(), 2);

    // Below the last row, and with a foreign format: refused, the line stays.
    QVERIFY(!send<QDragMoveEvent>(view, QPoint(5, view.visibleHeight() - 2), mime.data()));
    // B is a valid target, so the format alone causes this refusal. A refused move must not shift
    // the line or the current row to B.
    QVERIFY(!send<QDragMoveEvent>(view, pointOn(view, b, true), text.data()));
    QCOMPARE(view.dropPosition(), 2);
    QCOMPARE(view.currentItem(), a1);

    // A leave keeps the line; only a drop clears it (a drop on no row too).
    sendLeave(view);
    QCOMPARE(view.dropPosition(), 2);
    QVERIFY(!view.isDragging());
    const QPoint empty(5, view.visibleHeight() - 2);
    // The enter is accepted over blank space although a move there was refused above. If it were
    // refused, Qt would not pass on the drop, and the line and the dragging state would stay.
    QVERIFY(send<QDragEnterEvent>(view, empty, mime.data()));
    QVERIFY(view.isDragging());
    send<QDropEvent>(view, empty, mime.data());
    QVERIFY(!view.isDragging());
    QCOMPARE(view.dropPosition(), 0);
    QCOMPARE(shape(view), QStringLiteral("M(A(a1,a2),B,x),P(p1,E)"));
}

// During a drag the current row draws its drop line, though the view has no
// focus.
void TestCustomViews::dropLineIsPainted()
{
    VyToolbarsUIView view(nullptr);
    fillToolbars(view);
    showView(view);
    view.clearFocus();
    Q3ListViewItem* s1 = rowByText(view, "s1");
    const QRect r = view.itemRect(s1);
    const int x = view.visibleWidth() - 10;   // clear of the row's text
    // grab() renders the viewport anew on each call, so the colour reflects the state at that
    // moment. The lambda captures x by value and the view by reference.
    auto pixel = [&view, x](int y) { return view.viewport()->grab().toImage().pixelColor(x, y); };
    // Taken before the drag starts, these two colours are the measure for the rest. Comparing with
    // them keeps the test free of any fixed colour for the line or the background.
    const QColor top = pixel(r.top());
    const QColor bottom = pixel(r.bottom());
    QScopedPointer<QMimeData> mime(mimeOf("Lumora/encodedAction-className", "0Act"));

    send<QDragEnterEvent>(view, pointOn(view, s1, true), mime.data());
    send<QDragMoveEvent>(view, pointOn(view, s1, true), mime.data());
    QVERIFY(pixel(r.top()) != top);
    QCOMPARE(pixel(r.bottom()), bottom);
    send<QDragMoveEvent>(view, pointOn(view, s1, false), mime.data());
    // Going to the lower half has to remove the upper line as well as draw the lower one, so the
    // top pixel must be back at its first colour.
    QCOMPARE(pixel(r.top()), top);
    QVERIFY(pixel(r.bottom()) != bottom);
    // Ends the drag before the view is destroyed, so no drag is left hanging for the next test.
    sendLeave(view);
}

// Expands to the main() that sets up the application object and runs the class. As that class is
// declared in a .cpp file, its moc output has to be included at the end, after the declaration.
QTEST_MAIN(TestCustomViews)
// ---------------------------------------------------------------------------

// Rows whose name finds their host object (toolbars, activities, submenus of
// one menu) keep apart: a new row takes the first free "base N", and an
// in-place rename to a name another such row beside it has is undone with a
// message (logged, as the host shows no prompts here).
void TestCustomViews::namesStayApart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("renameTo");
    QTest::addColumn<QString>("kept");       // the row's name afterwards
    QTest::addColumn<QString>("message");    // empty: none
    const QString taken = QStringLiteral("A toolbar named \"Bar\" already exists.");
    QTest::newRow("toolbar: another toolbar's name") << int(Toolbars) << "Bar" << "Other" << taken;
    QTest::newRow("toolbar: empty") << int(Toolbars) << "" << "Other" << "The name may not be empty.";
    QTest::newRow("toolbar: its own name") << int(Toolbars) << "Other" << "Other" << "";
    QTest::newRow("toolbar: a free name") << int(Toolbars) << "Free" << "Free" << "";
    // "Entry" belongs to an action entry inside a toolbar. Such a row does not count as a toolbar,
    // so the name is free and the rename holds.
    QTest::newRow("toolbar: the name of a row of another kind") << int(Toolbars) << "Entry" << "Entry" << "";
    QTest::newRow("activity: another activity's name")
        << int(Activities) << "Bar" << "Other" << "An activity named \"Bar\" already exists.";
    // Unlike a toolbar, an activity may be renamed to an empty text: the row keeps it and nothing
    // is logged.
    QTest::newRow("activity: empty") << int(Activities) << "" << "" << "";
    // The sibling is made as "&Bar". The comparison leaves the mnemonic mark out, so a plain "Bar"
    // collides with it.
    QTest::newRow("submenu: a sibling's name without its mnemonic")
        << int(Menus) << "Bar" << "Other" << "This menu already holds a submenu named \"Bar\".";
    QTest::newRow("submenu: a name in another menu") << int(Menus) << "Entry" << "Entry" << "";
}

void TestCustomViews::namesStayApart()
{
    QFETCH(int, kind);
    QFETCH(QString, renameTo);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    m_app->setShowPrompts(false);
    QScopedPointer<VyCustomizeUIView> view(makeView(Kind(kind)));
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.data()));

    // Three rows of the kind ("Bar", "Other", the new-row base) and a row
    // named "Entry" that does not count: an entry, or a submenu elsewhere.
    QString base;
    // Prepending mirrors the view, where later rows stand in front. Index 0 is therefore the Bar
    // row, 1 is Other and 2 holds the base name.
    QList<Q3ListViewItem*> rows;
    std::function<Q3ListViewItem*(const QString&)> make;
    if (kind == Toolbars) {
        base = QStringLiteral("New Toolbar");
        make = [&view](const QString& name) { return new VyUIToolbarItem(view.data(), name); };
        for (const QString& name : {QStringLiteral("New Toolbar"), QStringLiteral("Other"), QStringLiteral("Bar")})
            rows.prepend(make(name));
        new VyUIToolbarActionItem(QStringLiteral("Entry"), rows.first());
    } else if (kind == Activities) {
        base = QStringLiteral("New Activity Layout");
        make = [&view](const QString& name) {
            return new VyUIActivityItem(new VyActivityLayout(name, QString()), view.data());
        };
        for (const QString& name : {QStringLiteral("New Activity Layout"), QStringLiteral("Other"), QStringLiteral("Bar")})
            rows.prepend(make(name));
    } else {
        base = QStringLiteral("New Menu");
        auto* bar = new VyUIMainMenuBarItem(view.data());
        bar->setOpen(true);
        // bar is captured by value because make() is called again after this block has ended. The
        // other two lambdas can refer to view, which lives as long as the function.
        make = [bar](const QString& name) { return new VyUIMenuSubmenuItem(name, bar, false); };
        for (const QString& name : {QStringLiteral("New Menu"), QStringLiteral("Other"), QStringLiteral("&Bar")})
            rows.prepend(make(name));
        new VyUIMenuSubmenuItem(QStringLiteral("Entry"), rows.first(), false);
    }

    // Starts with the same name as the row at index 2, so the plain base is taken and 2 is the
    // first free number. Once this row bears " 2", the next new row gets " 3".
    Q3ListViewItem* added = make(base);
    QCOMPARE(VyCustomizeUIView::freeName(added, base), base + QStringLiteral(" 2"));
    added->setText(0, base + QStringLiteral(" 2"));
    QCOMPARE(VyCustomizeUIView::freeName(make(base), base), base + QStringLiteral(" 3"));
    QCOMPARE(VyCustomizeUIView::freeName(rows.at(0), QStringLiteral("Unused")), QStringLiteral("Unused"));

    Q3ListViewItem* row = rows.at(1);
    QCOMPARE(row->text(0), QStringLiteral("Other"));
    view->setCurrentItem(row);
    row->startRename(0);
    // startRename() puts its line edit into the viewport, which is where to find it. The test then
    // types as a user would, so the check made on committing the edit is the one that runs.
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(renameTo);
    QTest::keyClick(editor, Qt::Key_Return);
    // The rename may finish through the event loop, so the test polls until it is over before it
    // reads the row's name.
    QTRY_VERIFY(!view->isRenaming());
    QCOMPARE(row->text(0), kept);
    const QList<VyMessageBoxLogEntry> logged = m_app->loggedMessageBoxes();
    // The exact count matters: a refused rename gives one message and not a second one from
    // closing the editor, and an allowed one gives none.
    QCOMPARE(logged.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(logged.first().title, QStringLiteral("Rename Refused"));
        QCOMPARE(logged.first().text, message);
    }
}

#include "tst_customviews.moc"
