// The customize dialog's viewport page and its view-tool tabs: filling from
// the host, edits kept in the page until apply, mouse capture with the
// host's conflict checks, and hosts without tools or interface.

#include "vyviewportshortcutsframe.h"

#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyextendedtabwidget.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vymousemodifier.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// The tests compare box texts verbatim, so the uneven punctuation matters: this one runs on
// without a full stop, while the tool button texts start a second sentence. The page's own field
// and a tool tab's wheel field both show this text for a viewport conflict.
const QString kViewportText = QStringLiteral("The new modifier conflicts with a viewport action do you wish to continue?");
const QString kToolBtnViewportText =
    QStringLiteral("The new modifier conflicts with a viewport action. Do you wish to continue?");
const QString kToolBtnToolText =
    QStringLiteral("The new modifier conflicts with another action of this tool. Do you wish to continue?");
const QString kToolWheelToolText =
    QStringLiteral("The new modifier conflicts with another action of this tool do you wish to continue?");
const QString kLeftOnlyText = QStringLiteral("Only the left mouse button is allowed for view tool actions.");
// Shown in a field from the double-click that starts a capture. It also stays there after a
// refused or cancelled capture, so seeing it does not prove that a capture is still running.
const QString kEnter = QStringLiteral("Enter new shortcut");

// The host's managers on a main window that vyApp serves while it lives.
struct Host
{
    // Declared before m because the managers are created with this window as their owner.
    std::unique_ptr<VyMainWindow> window{new VyMainWindow};
    VyInterfaceManagers m;

    // A page reads the host while it is being built, so a Host has to exist before the PageView in
    // a test. With withTools false the managers exist but the viewport manager has no tools.
    explicit Host(bool withTools = true)
    {
        m = withTools ? vyCreateDefaultInterface(window.get()) : vyCreateInterfaceManagers(window.get());
        m.setOn(window.get());
        vyApp->setInterface(window.get());
    }
    // A destructor body runs before the members are destroyed, so vyApp lets go of the window
    // while it still exists.
    ~Host() { vyApp->setInterface(nullptr); }
    QString dump() const { return VyInterfaceFixture::dump(m, true); }
};

// The default interface built apart, for the state a host should reach.
struct Expected
{
    // Must stay above m, since members are initialized in declaration order and m's initializer
    // takes its address. This interface is never given to vyApp, so a page's apply goes to the
    // Host and leaves this one for the test to change by hand.
    QObject owner;
    VyInterfaceManagers m = vyCreateDefaultInterface(&owner);
    QString dump() const { return VyInterfaceFixture::dump(m, true); }
};

// The index-th modifier of one type of a tool.
VyMouseModifier* modifierOfType(VyViewTool* tool, bool wheel, int index)
{
    // The index counts modifiers of the wanted type, because && evaluates index-- after a type
    // match and not otherwise. It therefore matches the entry number in the tab's combo of that
    // type: for Select's buttons None, Shift, Ctrl, index 1 passes over None and returns the Shift
    // modifier. Every type other than ButtonModifier counts as a wheel one.
    for (int i = 0; i < tool->getNumMouseModifiers(); ++i) {
        VyMouseModifier* mod = tool->getMouseModifier(i);
        if ((mod->getType() != VyMouseModifier::ButtonModifier) == wheel && index-- == 0)
            return mod;
    }
    // Reached when the tool has too few modifiers of the type. The callers use the result
    // unchecked, so they have to ask for an index that exists.
    return nullptr;
}

// Answers every message box that comes up with the button of the given
// text, recording what it showed.
struct BoxAnswerer : QObject
{
    // Text of the button to press. Create the answerer before sending the event that may raise a
    // box: sendEvent returns only after the box is closed, so the test itself cannot answer it.
    QString answer;
    QStringList texts;
    QStringList faults;
    QList<QWidget*> parents;
    QTimer timer;

    explicit BoxAnswerer(const QString& a) : answer(a)
    {
        // The timer fires from the event loop the modal box runs, while the test is still inside
        // sendEvent. The pointer-to-member form of connect lets poll be a plain method, without
        // Q_OBJECT on this struct.
        connect(&timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer.start(5);
    }
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        parents << box->parentWidget();
        // Mismatches are collected rather than compared here, because a failing QCOMPARE would
        // return from poll with the box still open and the test blocked. The test compares the
        // list once the box is gone.
        if (box->windowTitle() != QLatin1String("Modifier Conflict"))
            faults << QStringLiteral("title ") + box->windowTitle();
        QStringList buttons;
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
            if (b->text() == answer)
                chosen = b;
        }
        // Sorting makes the check independent of the order in which the box lists its buttons.
        buttons.sort();
        // The left-button notice offers nothing to cancel, so Continue is its single button. The
        // conflict questions have both.
        const QStringList wanted = box->text() == kLeftOnlyText
            ? QStringList{QStringLiteral("Continue")}
            : QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue")};
        if (buttons != wanted)
            faults << QStringLiteral("buttons ") + buttons.join(QLatin1Char(','));
        // When the wanted button is missing, the first one is pressed, so that the box closes and
        // the test fails on its comparisons instead of hanging.
        if (!chosen)
            chosen = box->buttons().value(0);
        chosen->click();
    }
};

// sendEvent delivers at once and passes through the event filters installed on the widget, which
// is where the page and the tabs catch mouse input. As in real events, a release reports no button
// held, while its button argument still names the one that came up.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF pos(3, 3);
    QMouseEvent e(type, pos, w->mapToGlobal(pos.toPoint()), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), mods);
    QApplication::sendEvent(w, &e);
}

// The last release arrives after the double-click has already started the capture. The page must
// not take that plain left release as the new shortcut; capture() checks this by expecting the
// prompt to be still in the field afterwards.
void doubleClick(QWidget* w)
{
    sendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
}

// Press and release carry the same button and modifiers, so a test does not depend on which of the
// two is captured. A conflict must still be asked about once for the pair, which the box lists in
// capture() check.
void click(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    sendMouse(w, QEvent::MouseButtonPress, button, mods);
    sendMouse(w, QEvent::MouseButtonRelease, button, mods);
}

// The angle delta of 120 is one notch of an ordinary wheel, since Qt counts in eighths of a degree
// and a notch is 15 degrees.
void turnWheel(QWidget* w, Qt::KeyboardModifiers mods)
{
    QWheelEvent e(QPointF(3, 3), w->mapToGlobal(QPoint(3, 3)), QPoint(), QPoint(0, 120), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The page's controls, found through its tab widget.
struct PageView
{
    // Built without a parent and reading the host's current values as it is built. The tabs
    // pointer below is looked up in it, so the order of these two members matters.
    VyViewportShortcutsFrame page{nullptr, QStringLiteral("ViewportPage")};
    VyExtendedTabWidget* tabs = page.findChild<VyExtendedTabWidget*>(QStringLiteral("ViewShortCutsTabWgt"));

    // The search starts at tab 0, View Controls. Starting from the page could find a combo, field
    // or check box of a tool tab instead.
    QComboBox* operations() const { return tabs->widget(0)->findChild<QComboBox*>(); }
    QLineEdit* field() const { return tabs->widget(0)->findChild<QLineEdit*>(); }
    QCheckBox* invert() const { return tabs->widget(0)->findChild<QCheckBox*>(); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    // Returns null when no tab carries the name, which is the case for a tool without mouse
    // modifiers, and also when the tab is not a tool tab.
    VyViewToolCustomizeWidget* tab(const QString& tool) const
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == tool)
                return qobject_cast<VyViewToolCustomizeWidget*>(tabs->widget(i));
        }
        return nullptr;
    }
    static QComboBox* combo(VyViewToolCustomizeWidget* t, bool wheel)
    {
        return t->findChild<QComboBox*>(wheel ? QStringLiteral("ViewToolCustomizeWgtMouseWheelCmb")
                                              : QStringLiteral("ViewToolCustomizeWgtMouseBtnCmb"));
    }
    static QLineEdit* field(VyViewToolCustomizeWidget* t, bool wheel)
    {
        return t->findChild<QLineEdit*>(wheel ? QStringLiteral("ViewToolCustomizeWgtMouseWheelLEdit")
                                              : QStringLiteral("ViewToolCustomizeWgtMouseBtnLEdit"));
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
    // Emitting it by hand makes the pick look like one, so that the page refreshes the field and
    // ends a running capture.
    static void pick(QComboBox* combo, int entry)
    {
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
};

enum Edit { NoEdit, AcceleratorEdit, InvertEdit, ToolButtonEdit, ToolWheelEdit };

// Makes one edit through the widgets. Each case must stay matched with the same case in
// expectEdit, which writes the result straight to the managers. The values are chosen to be free
// of conflicts, because a question box would block a test that has no BoxAnswerer.
void performEdit(PageView& v, int edit)
{
    switch (edit) {
    case AcceleratorEdit:
        // Combo entries count from 0 and operations from 1, so entry 4 is operation 5.
        PageView::pick(v.operations(), 4); // Bank
        doubleClick(v.field());
        click(v.field(), Qt::MiddleButton, Qt::ShiftModifier);
        break;
    case InvertEdit:
        v.invert()->click();
        break;
    case ToolButtonEdit: {
        VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Rotate"));
        PageView::pick(PageView::combo(t, false), 1);
        doubleClick(PageView::field(t, false));
        click(PageView::field(t, false), Qt::LeftButton, Qt::MetaModifier);
        break;
    }
    case ToolWheelEdit: {
        VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Rotate"));
        // The wheel combo is left on its first entry, so the edit lands on the tool's wheel
        // modifier 0, the one expectEdit changes.
        doubleClick(PageView::field(t, true));
        turnWheel(PageView::field(t, true), Qt::MetaModifier);
        break;
    }
    default:
        break;
    }
}

void expectEdit(const VyInterfaceManagers& m, int edit)
{
    VyViewTool* rotate = m.viewportMgr->findTool(QStringLiteral("Rotate"));
    switch (edit) {
    case AcceleratorEdit:
        // An accelerator is one int with the modifier and button bits combined: Shift 0x02000000
        // and middle 0x4 give 0x02000004. A tool's modifier, set below, holds the keyboard part
        // alone.
        m.viewportMgr->setMouseBtnAccelerator(VyViewportMgr::Bank, int(Qt::ShiftModifier) | int(Qt::MiddleButton));
        break;
    case InvertEdit:
        m.viewportMgr->setInvertMouseWheel(true);
        break;
    case ToolButtonEdit:
        modifierOfType(rotate, false, 1)->setModifier(Qt::MetaModifier);
        break;
    case ToolWheelEdit:
        modifierOfType(rotate, true, 0)->setModifier(Qt::MetaModifier);
        break;
    default:
        break;
    }
}

} // namespace

class TestViewportPage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    VyApp* m_app = nullptr;

private slots:
    // Runs once before the tests, so the VyApp is shared by all of them while each test brings its
    // own Host. The data root is a temporary directory, removed together with the test object.
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setDataRoot(m_root.path());
        m_app->setOpenURLs(false);
    }

    void fillsFromHost();
    void editsStayUntilApply_data();
    void editsStayUntilApply();
    void applyWritesEverythingOverHostChanges();
    void resetOptions();
    void capture_data();
    void capture();
    void captureEnds_data();
    void captureEnds();
    void oneFlagForBothFields();
    void fieldsTakeTheirEventsOnly_data();
    void fieldsTakeTheirEventsOnly();
    void emptyButtonCombo();
    void hostWithoutTools_data();
    void hostWithoutTools();
    void toolsChangedUnderTabs();
};

void TestViewportPage::fillsFromHost()
{
    Host host;
    VyViewportMgr* mgr = host.m.viewportMgr;
    // The host is changed before the page is built, so the values found in the controls must have
    // been read from this host and cannot be built-in defaults.
    mgr->setMouseBtnAccelerator(VyViewportMgr::Pan, int(Qt::ControlModifier) | int(Qt::MiddleButton));
    mgr->setInvertMouseWheel(true);
    VyViewTool* select = mgr->findTool(QStringLiteral("Select"));
    modifierOfType(select, false, 1)->setModifier(Qt::AltModifier);
    // One modifier is enough for a tab.
    auto* single = new VyViewTool(QStringLiteral("Single"));
    single->addMouseModifier(new VyMouseModifier(VyMouseModifier::WheelModifier, QStringLiteral("Zoom"), Qt::NoModifier));
    mgr->addTool(single);

    PageView v;
    QCOMPARE(v.page.getLabel(), QStringLiteral("ViewShortcuts"));
    QCOMPARE(v.page.objectName(), QStringLiteral("ViewportPage"));
    QVERIFY(!v.page.isModified());
    // Scale has no mouse modifiers and gets no tab.
    QCOMPARE(v.tabTexts(), (QStringList{QStringLiteral("View Controls"), QStringLiteral("Select"),
                                        QStringLiteral("Move"), QStringLiteral("Rotate"),
                                        QStringLiteral("Orbit Camera"), QStringLiteral("Single")}));
    QVERIFY(v.invert()->isChecked());
    QVERIFY(v.field()->isReadOnly());

    // In the order of the operation numbers, so entry i stands for operation i + 1: Pan is entry 2
    // and operation 3, which the loop reads back with the Ctrl+Middle set above.
    const QStringList names{"Orbit", "Rotate", "Pan", "Dolly", "Bank", "Zoom (Dolly)", "Zoom (Focal Length)"};
    QCOMPARE(v.operations()->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(v.operations()->itemText(i), names.at(i));
        PageView::pick(v.operations(), i);
        QCOMPARE(v.field()->text(), mgr->getMouseBtnAcceleratorString(mgr->getMouseBtnAccelerator(i + 1)));
    }

    VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Select"));
    QCOMPARE(t->objectName(), QStringLiteral("ViewToolCustomizeWgt"));
    QCOMPARE(t->getTool(), select);
    QComboBox* buttons = PageView::combo(t, false);
    QCOMPARE(buttons->count(), 3);
    QCOMPARE(buttons->itemText(1), QStringLiteral("Add to Selection"));
    // Checked before any pick: a new tab shows the modifier of its first entry.
    QCOMPARE(PageView::field(t, false)->text(), mgr->getMouseModifierString(Qt::NoModifier));
    PageView::pick(buttons, 1);
    QCOMPARE(PageView::field(t, false)->text(), mgr->getMouseModifierString(Qt::AltModifier));
    // Select has button modifiers alone, so its wheel half stays empty. Orbit Camera below is the
    // opposite case.
    QCOMPARE(PageView::combo(t, true)->count(), 0);
    QVERIFY(PageView::field(t, true)->text().isEmpty());

    VyViewToolCustomizeWidget* camera = v.tab(QStringLiteral("Orbit Camera"));
    QCOMPARE(PageView::combo(camera, false)->count(), 0);
    QCOMPARE(PageView::combo(camera, true)->count(), 2);
    QCOMPARE(PageView::field(camera, true)->text(), mgr->getMouseModifierString(Qt::NoModifier));
}

void TestViewportPage::editsStayUntilApply_data()
{
    QTest::addColumn<int>("edit");
    QTest::newRow("nothing edited") << int(NoEdit);
    QTest::newRow("accelerator") << int(AcceleratorEdit);
    QTest::newRow("wheel inversion") << int(InvertEdit);
    QTest::newRow("tool button modifier") << int(ToolButtonEdit);
    QTest::newRow("tool wheel modifier") << int(ToolWheelEdit);
}

void TestViewportPage::editsStayUntilApply()
{
    QFETCH(int, edit);
    Host host;
    Expected expected;
    const QString before = host.dump();
    // Both interfaces have to start out equal, or the comparison after the apply would say nothing
    // about the edit.
    QCOMPARE(before, expected.dump());

    PageView v;
    // No box is expected. If one came up, Cancel would close it and the recorded text would fail
    // the next comparison.
    BoxAnswerer boxes(QStringLiteral("Cancel"));
    performEdit(v, edit);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(host.dump(), before);

    // Up to here the host has not changed. After the apply it must equal the expected interface in
    // the whole dump, so a stray write to any other dumped value fails too. With nothing edited,
    // the apply must leave the host as it was.
    v.page.applyChanges();
    expectEdit(expected.m, edit);
    QCOMPARE(host.dump(), expected.dump());
    QVERIFY(!v.page.isModified());
}

// Apply writes every kept value, edited or not: host changes made after the
// page read its values are overwritten, and the page is never refilled.
void TestViewportPage::applyWritesEverythingOverHostChanges()
{
    Host host;
    Expected expected;
    // Built before the host changes below, so it keeps the default values. Applying them must
    // bring the host back to the defaults.
    PageView v;
    VyViewportMgr* mgr = host.m.viewportMgr;
    for (int op = 1; op <= 7; ++op)
        mgr->setMouseBtnAccelerator(op, int(Qt::MetaModifier) | int(Qt::MiddleButton));
    mgr->setInvertMouseWheel(true);
    for (int t = 0; t < mgr->getNumTools(); ++t) {
        for (int i = 0; i < mgr->getTool(t)->getNumMouseModifiers(); ++i)
            mgr->getTool(t)->getMouseModifier(i)->setModifier(Qt::MetaModifier);
    }
    // Wheel-operation modifiers are not the page's: they stay.
    mgr->setMouseWheelModifier(VyViewportMgr::WheelZoomFocalLength, Qt::AltModifier);
    // The page does not write this value, so the expected interface needs the same change for the
    // dumps to agree.
    expected.m.viewportMgr->setMouseWheelModifier(VyViewportMgr::WheelZoomFocalLength, Qt::AltModifier);

    v.page.applyChanges();
    QCOMPARE(host.dump(), expected.dump());
}

void TestViewportPage::resetOptions()
{
    Host host;
    Expected expected;
    PageView v;
    performEdit(v, AcceleratorEdit);
    performEdit(v, InvertEdit);
    performEdit(v, ToolButtonEdit);
    QCOMPARE(v.field()->text(), host.m.viewportMgr->getMouseBtnAcceleratorString(
                                    int(Qt::ShiftModifier) | int(Qt::MiddleButton)));

    v.page.resetOptions();
    // The accelerator edit left the combo on entry 4, so the value to come back is that of
    // operation 5. It is read from the host, which the edits have not reached.
    QCOMPARE(v.field()->text(),
             host.m.viewportMgr->getMouseBtnAcceleratorString(host.m.viewportMgr->getMouseBtnAccelerator(5)));
    QVERIFY(!v.invert()->isChecked());

    // The tool tabs keep their edits through the page's reset.
    v.page.applyChanges();
    // The accelerator and inversion edits are gone after the reset, so the Rotate button modifier
    // is the one difference left to apply.
    expectEdit(expected.m, ToolButtonEdit);
    QCOMPARE(host.dump(), expected.dump());
}

void TestViewportPage::capture_data()
{
    QTest::addColumn<QString>("tool");   // empty: the View Controls tab
    QTest::addColumn<bool>("wheel");
    // Entry of the combo belonging to the field, counted from 0. On the View Controls tab it
    // stands for operation entry + 1.
    QTest::addColumn<int>("entry");
    // Wheel rows pass 0, as a wheel turn has no button.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    // Chosen so that an unexpected question cannot pass unnoticed: rows that should store without
    // asking answer Cancel, and rows refused because of their button answer Continue.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("boxes");
    // Whether the new value is kept in the page and reaches the host on apply.
    QTest::addColumn<bool>("stored");

    const QString none;
    const QString cont = QStringLiteral("Continue");
    const QString cancel = QStringLiteral("Cancel");
    const int L = Qt::LeftButton, M = Qt::MiddleButton, R = Qt::RightButton;
    const int noMods = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
              alt = Qt::AltModifier, meta = Qt::MetaModifier;

    // View Controls. Defaults: Orbit Alt+Left, Pan Alt+Middle.
    QTest::newRow("page: free") << none << false << 2 << M << ctrl << cancel << QStringList() << true;
    // Entry 0 is Orbit, which is offered Pan's Alt+Middle.
    QTest::newRow("page: another operation's, cancel") << none << false << 0 << M << alt << cancel
                                                       << QStringList{kViewportText} << false;
    QTest::newRow("page: another operation's, continue") << none << false << 0 << M << alt << cont
                                                         << QStringList{kViewportText} << true;
    QTest::newRow("page: plain left") << none << false << 3 << L << noMods << cancel << QStringList{kViewportText}
                                      << false;
    // Orbit is given the Alt+Left it already has. An operation does not conflict with itself, so
    // there is no question.
    QTest::newRow("page: its own value") << none << false << 0 << L << alt << cancel << QStringList() << true;
    // Buttons the accelerator cannot hold are refused without a question.
    QTest::newRow("page: button beyond those Qt names") << none << false << 2 << int(Qt::MaxMouseButton) * 2 << shift
                                                        << cont << QStringList() << false;
    // ExtraButton14 is 0x10000, a button Qt does name, yet it is refused too. The button in the
    // row above is 0x08000000, the same bit as AltModifier, so in a combined value it could not be
    // told from the Alt key.
    QTest::newRow("page: button beyond those the host keeps") << none << false << 2 << int(Qt::ExtraButton14)
                                                              << shift << cont << QStringList() << false;

    // Select tool buttons: None, Shift, Ctrl.
    const QString select = QStringLiteral("Select");
    QTest::newRow("tool: free") << select << false << 0 << L << meta << cancel << QStringList() << true;
    QTest::newRow("tool: another action's, cancel") << select << false << 0 << L << shift << cancel
                                                    << QStringList{kToolBtnToolText} << false;
    QTest::newRow("tool: another action's, continue") << select << false << 0 << L << shift << cont
                                                      << QStringList{kToolBtnToolText} << true;
    // Entry 1, Shift by default, is offered no modifier, which both the viewport and Select's
    // entry 0 use. The viewport text is the one expected, so that check comes first.
    QTest::newRow("tool: viewport's and another action's, cancel")
        << select << false << 1 << L << noMods << cancel << QStringList{kToolBtnViewportText} << false;
    // Continue settles the whole conflict: the tool's own clash is not asked about in a second
    // box.
    QTest::newRow("tool: viewport's and another action's, continue asks once")
        << select << false << 1 << L << noMods << cont << QStringList{kToolBtnViewportText} << true;
    QTest::newRow("tool: its own value") << select << false << 1 << L << shift << cancel << QStringList() << true;
    QTest::newRow("tool: right button") << select << false << 0 << R << meta << cont << QStringList{kLeftOnlyText}
                                        << false;
    // No modifier would also clash with the viewport and with entry 0. The left-button notice
    // alone is expected, so the button is judged before any conflict.
    QTest::newRow("tool: middle button") << select << false << 2 << M << noMods << cont
                                         << QStringList{kLeftOnlyText} << false;

    // Wheels: viewport None and Ctrl; Move's Ctrl; Orbit Camera's None, Shift.
    const QString move = QStringLiteral("Move");
    const QString camera = QStringLiteral("Orbit Camera");
    QTest::newRow("wheel: free") << move << true << 0 << 0 << alt << cancel << QStringList() << true;
    // Move's wheel already uses Ctrl, but so does the viewport. Keeping the own value avoids a
    // question about the tool's actions, not one about the viewport's; compare the last row, where
    // Orbit Camera's Shift is not a viewport modifier and nothing is asked.
    QTest::newRow("wheel: viewport's, own value still asks") << move << true << 0 << 0 << ctrl << cancel
                                                             << QStringList{kViewportText} << false;
    QTest::newRow("wheel: another action's, cancel") << camera << true << 0 << 0 << shift << cancel
                                                     << QStringList{kToolWheelToolText} << false;
    QTest::newRow("wheel: another action's, continue") << camera << true << 0 << 0 << shift << cont
                                                       << QStringList{kToolWheelToolText} << true;
    QTest::newRow("wheel: its own value") << camera << true << 1 << 0 << shift << cancel << QStringList() << true;
}

void TestViewportPage::capture()
{
    QFETCH(QString, tool);
    QFETCH(bool, wheel);
    QFETCH(int, entry);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, stored);

    Host host;
    VyViewportMgr* mgr = host.m.viewportMgr;
    PageView v;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The widget expected as parent of the boxes: the page for its own field, the tool tab for the
    // fields of that tab.
    QWidget* capturer = &v.page;
    QLineEdit* field = v.field();
    int oldValue = 0, newValue = 0;
    VyMouseModifier* target = nullptr;
    if (tool.isEmpty()) {
        PageView::pick(v.operations(), entry);
        oldValue = mgr->getMouseBtnAccelerator(entry + 1);
        // Button and modifiers combined as the manager stores them: Alt 0x08000000 with middle 0x4
        // gives 0x08000004.
        newValue = button | modifiers;
    } else {
        VyViewToolCustomizeWidget* t = v.tab(tool);
        QVERIFY(t);
        capturer = t;
        field = PageView::field(t, wheel);
        PageView::pick(PageView::combo(t, wheel), entry);
        // Taken from the host's tool, so that after the apply the stored value can be read from it
        // directly.
        target = modifierOfType(t->getTool(), wheel, entry);
        oldValue = target->getModifierKey();
        newValue = modifiers;
    }
    const QString before = host.dump();

    BoxAnswerer answerer(answer);
    doubleClick(field);
    QCOMPARE(field->text(), kEnter);
    if (wheel)
        turnWheel(field, mods);
    else
        click(field, Qt::MouseButton(button), mods);
    QCOMPARE(answerer.texts, boxes);
    QCOMPARE(answerer.faults, QStringList());
    for (QWidget* parent : answerer.parents)
        QCOMPARE(parent, capturer);
    // A refused or cancelled capture does not put the old text back; the field goes on showing the
    // prompt although the capture has ended.
    QCOMPARE(field->text(), stored ? (tool.isEmpty() ? mgr->getMouseBtnAcceleratorString(newValue)
                                                     : mgr->getMouseModifierString(newValue))
                                   : kEnter);
    QCOMPARE(host.dump(), before);

    // The capture is over: a further event stores nothing and asks nothing.
    if (wheel)
        turnWheel(field, Qt::MetaModifier);
    else
        click(field, Qt::LeftButton, Qt::MetaModifier);
    QCOMPARE(answerer.texts, boxes);

    v.page.applyChanges();
    // A row that stores nothing must find the old value here, because apply writes the kept values
    // back. This also catches a value slipped in by the extra event above, which could have been
    // stored without any question.
    const int now = tool.isEmpty() ? mgr->getMouseBtnAccelerator(entry + 1) : target->getModifierKey();
    QCOMPARE(now, stored ? newValue : oldValue);
}

void TestViewportPage::captureEnds_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("how"); // 0 another combo entry, 1 reset
    QTest::newRow("page: another operation") << QString() << 0;
    QTest::newRow("page: resetOptions") << QString() << 1;
    QTest::newRow("tool: another entry") << QStringLiteral("Select") << 0;
    QTest::newRow("tool: resetModifiers") << QStringLiteral("Select") << 1;
}

void TestViewportPage::captureEnds()
{
    QFETCH(QString, tool);
    QFETCH(int, how);
    Host host;
    VyViewportMgr* mgr = host.m.viewportMgr;
    const QString before = host.dump();
    PageView v;
    VyViewToolCustomizeWidget* t = tool.isEmpty() ? nullptr : v.tab(tool);
    QComboBox* combo = t ? PageView::combo(t, false) : v.operations();
    QLineEdit* field = t ? PageView::field(t, false) : v.field();

    doubleClick(field);
    QCOMPARE(field->text(), kEnter);
    if (how == 0)
        PageView::pick(combo, 2);
    else if (t)
        t->resetModifiers();
    else
        v.page.resetOptions();
    // Another entry was picked in the first case. A reset leaves the combo on entry 0, where it
    // has been since the page was built.
    const int shown = how == 0 ? 2 : 0;
    QCOMPARE(field->text(), t ? mgr->getMouseModifierString(modifierOfType(t->getTool(), false, shown)->getModifierKey())
                              : mgr->getMouseBtnAcceleratorString(mgr->getMouseBtnAccelerator(shown + 1)));

    // Continue, so that a question raised by a capture that had not ended would let the value
    // through and show up in the host's dump as well.
    BoxAnswerer boxes(QStringLiteral("Continue"));
    click(field, Qt::LeftButton, Qt::MetaModifier);
    QCOMPARE(boxes.texts, QStringList());
    v.page.applyChanges();
    QCOMPARE(host.dump(), before);
}

// A capture started in one field of a tool tab is taken by the next
// counting event in the other.
void TestViewportPage::oneFlagForBothFields()
{
    Host host;
    PageView v;
    VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Move"));
    // The tab keeps one capturing state for both fields. Started in the wheel field, it is used up
    // by the click in the button field, so the button modifier becomes Meta while the wheel
    // modifier keeps its Ctrl.
    doubleClick(PageView::field(t, true));
    click(PageView::field(t, false), Qt::LeftButton, Qt::MetaModifier);
    QCOMPARE(PageView::field(t, false)->text(), host.m.viewportMgr->getMouseModifierString(Qt::MetaModifier));
    v.page.applyChanges();
    QCOMPARE(modifierOfType(t->getTool(), false, 0)->getModifierKey(), int(Qt::MetaModifier));
    QCOMPARE(modifierOfType(t->getTool(), true, 0)->getModifierKey(), int(Qt::ControlModifier));
}

// The first four values index the types array in fieldsTakeTheirEventsOnly, so their order must
// match it. Wheel has no entry there and is handled before the lookup.
enum MouseEvent { Press, Release, Move, DoubleClick, Wheel };

// Which events each capture field's filter takes for itself: the wheel
// field takes only wheels and double-clicks, so presses, releases and moves
// reach it (capturing or not) and store nothing; the button fields take
// every mouse button event and no wheel.
void TestViewportPage::fieldsTakeTheirEventsOnly_data()
{
    QTest::addColumn<QString>("field");   // "page", "button" or "wheel" (of the tool tab)
    QTest::addColumn<bool>("capturing");
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("taken");
    QTest::newRow("wheel field: press") << "wheel" << false << int(Press) << false;
    QTest::newRow("wheel field: release") << "wheel" << false << int(Release) << false;
    QTest::newRow("wheel field: move") << "wheel" << false << int(Move) << false;
    QTest::newRow("wheel field: double-click") << "wheel" << false << int(DoubleClick) << true;
    QTest::newRow("wheel field: wheel") << "wheel" << false << int(Wheel) << true;
    QTest::newRow("wheel field capturing: press") << "wheel" << true << int(Press) << false;
    QTest::newRow("wheel field capturing: release") << "wheel" << true << int(Release) << false;
    QTest::newRow("wheel field capturing: move") << "wheel" << true << int(Move) << false;
    QTest::newRow("button field: press") << "button" << false << int(Press) << true;
    QTest::newRow("button field: move") << "button" << false << int(Move) << true;
    QTest::newRow("button field: wheel") << "button" << false << int(Wheel) << false;
    QTest::newRow("page field: press") << "page" << false << int(Press) << true;
    QTest::newRow("page field: wheel") << "page" << false << int(Wheel) << false;
}

void TestViewportPage::fieldsTakeTheirEventsOnly()
{
    QFETCH(QString, field);
    QFETCH(bool, capturing);
    QFETCH(int, event);
    QFETCH(bool, taken);
    Host host;
    const QString before = host.dump();
    PageView v;
    VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Move"));
    // The page filters its own field and a tool tab filters its two. The cast gives both branches
    // of the conditional a common type.
    QObject* filter = field == QLatin1String("page") ? static_cast<QObject*>(&v.page) : t;
    QLineEdit* edit = field == QLatin1String("page") ? v.field() : PageView::field(t, field == QLatin1String("wheel"));
    if (capturing)
        doubleClick(edit);
    const QString text = edit->text();

    const QPointF pos(3, 3);
    const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove,
                                  QEvent::MouseButtonDblClick};
    std::unique_ptr<QEvent> e;
    if (event == Wheel)
        e.reset(new QWheelEvent(pos, edit->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false));
    else
        e.reset(new QMouseEvent(types[event], pos, edit->mapToGlobal(pos.toPoint()), Qt::LeftButton,
                                event == Release ? Qt::NoButton : Qt::LeftButton, Qt::MetaModifier));
    BoxAnswerer boxes(QStringLiteral("Cancel"));
    // The filter is called directly because its return value is what is being tested: true means
    // the event is consumed and does not reach the field.
    QCOMPARE(filter->eventFilter(edit, e.get()), taken);
    if (capturing)
        QCOMPARE(edit->text(), text);   // still capturing, nothing stored
    v.page.applyChanges();
    // Rows where a press, release or move goes to the wheel field must leave the host untouched
    // even after an apply, capturing or not.
    if (event != Wheel && event != DoubleClick && field == QLatin1String("wheel"))
        QCOMPARE(host.dump(), before);
}

// A tool with only wheel modifiers has an empty button combo: a capture in
// its button field stores nothing and ends.
void TestViewportPage::emptyButtonCombo()
{
    Host host;
    const QString before = host.dump();
    PageView v;
    VyViewToolCustomizeWidget* t = v.tab(QStringLiteral("Orbit Camera"));
    QLineEdit* field = PageView::field(t, false);
    BoxAnswerer boxes(QStringLiteral("Continue"));
    doubleClick(field);
    click(field, Qt::LeftButton, Qt::MetaModifier);
    QCOMPARE(boxes.texts, QStringList());
    // With no entry to store to, the click ends the capture without asking and the prompt stays in
    // the field.
    QCOMPARE(field->text(), kEnter);
    // A real combo without entries would not send this. The tab has to cope with an entry that has
    // no modifier behind it, and so do the reset and the two applies that follow.
    emit PageView::combo(t, false)->activated(0);
    t->resetModifiers();
    t->applyModifiers();
    v.page.applyChanges();
    QCOMPARE(host.dump(), before);
}

void TestViewportPage::hostWithoutTools_data()
{
    QTest::addColumn<bool>("withInterface");
    QTest::newRow("viewport manager without tools") << true;
    QTest::newRow("no host interface") << false;
}

// No tools means no active tool either; without an interface there is no
// viewport manager at all. The page still builds, captures and applies.
void TestViewportPage::hostWithoutTools()
{
    QFETCH(bool, withInterface);
    Host host(false);
    VyViewportMgr* mgr = host.m.viewportMgr;
    QCOMPARE(mgr->getNumTools(), 0);
    QCOMPARE(mgr->getActiveTool(), static_cast<VyViewTool*>(nullptr));
    // Cleared before the page is built, so the page finds no interface at all. The managers
    // themselves live on with the window, which keeps mgr usable.
    if (!withInterface)
        vyApp->setInterface(nullptr);

    PageView v;
    QCOMPARE(v.tabTexts(), QStringList{QStringLiteral("View Controls")});
    BoxAnswerer boxes(QStringLiteral("Continue"));
    doubleClick(v.field());
    click(v.field(), Qt::MiddleButton, Qt::ControlModifier);
    QCOMPARE(boxes.texts, QStringList());
    // Drops the Ctrl+Middle just captured for Orbit, so the apply writes back the host's own value
    // and the field shows that value again.
    v.page.resetOptions();
    v.page.applyChanges();
    if (withInterface) {
        QCOMPARE(v.field()->text(), mgr->getMouseBtnAcceleratorString(mgr->getMouseBtnAccelerator(1)));
        // Now a capture without a reset: entry 1 is the Rotate operation, number 2, and its new
        // value must reach the manager even though there are no tools to check against.
        PageView::pick(v.operations(), 1);
        doubleClick(v.field());
        click(v.field(), Qt::MiddleButton, Qt::ControlModifier);
        v.page.applyChanges();
        QCOMPARE(mgr->getMouseBtnAccelerator(VyViewportMgr::Rotate), int(Qt::ControlModifier) | int(Qt::MiddleButton));
    } else {
        QVERIFY(v.field()->text().isEmpty());
    }
}

// View tools changed by the host while the page shows them: a deleted
// tool's tab goes quiet while the other tabs still apply, and a tool's new
// modifier is left alone.
void TestViewportPage::toolsChangedUnderTabs()
{
    Host host;
    PageView v;
    VyViewToolCustomizeWidget* selectTab = v.tab(QStringLiteral("Select"));
    // Edited before the other tool is deleted, so that Rotate has a kept value that must still be
    // applied afterwards.
    performEdit(v, ToolButtonEdit);
    delete host.m.viewportMgr->findTool(QStringLiteral("Select"));
    // The tab outlives its tool and reports null instead of the old pointer.
    QCOMPARE(selectTab->getTool(), static_cast<VyViewTool*>(nullptr));

    BoxAnswerer boxes(QStringLiteral("Continue"));
    doubleClick(PageView::field(selectTab, false));
    // Shift belonged to another Select action, so with the tool alive this click would raise a
    // question. Without it, the capture, the reset and the apply must all pass in silence.
    click(PageView::field(selectTab, false), Qt::LeftButton, Qt::ShiftModifier);
    selectTab->resetModifiers();
    v.page.applyChanges();
    QCOMPARE(boxes.texts, QStringList());
    VyViewTool* rotate = host.m.viewportMgr->findTool(QStringLiteral("Rotate"));
    QCOMPARE(modifierOfType(rotate, false, 1)->getModifierKey(), int(Qt::MetaModifier));

    // A modifier the tool gains after the tab read it has no kept value and
    // keeps its own.
    rotate->addMouseModifier(new VyMouseModifier(VyMouseModifier::ButtonModifier, QStringLiteral("Late"),
                                                 Qt::AltModifier));
    // The second apply writes the kept values again. Rotate's button modifier 1 stays at Meta,
    // while the late one, now at index 2, is passed over and keeps Alt.
    v.page.applyChanges();
    QCOMPARE(modifierOfType(rotate, false, 2)->getModifierKey(), int(Qt::AltModifier));
    QCOMPARE(modifierOfType(rotate, false, 1)->getModifierKey(), int(Qt::MetaModifier));
}

// With Qt Widgets in use, the generated main creates the QApplication that the page and the boxes
// need. The moc include below is required because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestViewportPage)
#include "tst_viewportpage.moc"
