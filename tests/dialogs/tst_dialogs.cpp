// Script dialogs: the modal run, the extension area and its wrapper's
// lifetime, and the host dialog frame's slots, driven from scripts.

#include "vytestsupport.h"
#include "vyscripttest.h"

#include "vyapp.h"
#include "vybasicdialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QSignalSpy>
#include <QTimer>

namespace {

// A widget whose size hint the extension tests choose.
class HintWidget : public QWidget
{
public:
    // Has no parent, so a test can keep it on the stack. The hint is fixed here and sizeHint()
    // answers it unchanged, whatever the widget holds.
    explicit HintWidget(QSize hint) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    QSize m_hint;
};

using vytest::inModalLoop;

// Searches the whole child tree by object name and gives null when nothing matches, so callers
// check the result before using it.
QPushButton* buttonNamed(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    struct Fixture : VyScriptFixture
    {
        // Answers the script error in place of the value, so a failed script shows its message in
        // the QCOMPARE output. The evaluation has to come first, because lastError is read after
        // it.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        // Asks the script wrapper for its widget on each call. The name is pasted into script
        // code, so it must be an expression that has a getWidget() method. A result that is not a
        // QDialog comes back as null.
        QDialog* dialog(const QString& name)
        {
            return qobject_cast<QDialog*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
        QWidget* widget(const QString& expr) { return qobject_cast<QWidget*>(eval(expr).toQObject()); }
    };

private slots:
    // Made once before the first test and owned by the test object, so it outlives every fixture.
    // dialogLifetime() compares a dialog's parent with the one it supplies.
    void initTestCase() { m_app = new VyApp(this); }

    // The accept and reject buttons, the window's close and the host
    // frame's own buttons end the modal run with the right answer.
    void execResult_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("buttonName");   // empty: close the window
        QTest::addColumn<bool>("expected");
        QTest::newRow("accept button") << "VyDialog" << "ok" << true;
        QTest::newRow("reject button") << "VyDialog" << "no" << false;
        QTest::newRow("window closed") << "VyDialog" << "" << false;
        QTest::newRow("frame, script accept button") << "VjBasicDialog" << "ok" << true;
        QTest::newRow("frame, its accept button") << "VjBasicDialog" << "AcceptBtn" << true;
        QTest::newRow("frame, its cancel button") << "VjBasicDialog" << "CancelBtn" << false;
    }

    // Queues the click or close first and then calls the blocking exec(), whose return value is
    // the answer under test. The counter on the dialog's accepted signal separately shows how
    // often it was accepted.
    void execResult()
    {
        QFETCH(QString, className);
        QFETCH(QString, buttonName);
        QFETCH(bool, expected);
        Fixture f;
        // The accept button is set twice on purpose: a second connection to the same button could
        // make one click count as two acceptances.
        f.eval(QStringLiteral("var d = new %1();"
                              "var ok = new VyPushButton(d), no = new VyPushButton(d);"
                              "ok.name = 'ok'; no.name = 'no';"
                              "d.setAcceptButton(ok); d.setAcceptButton(ok); d.setRejectButton(no);"
                              "var accepted = 0; d.getWidget().accepted.connect(function() { ++accepted; });")
                   .arg(className));
        // The lambda keeps a copy of this byte array, so constData() still points at live memory
        // when the timer fires.
        const QByteArray name = buttonName.toLatin1();
        inModalLoop([name](QDialog* dialog) {
            if (name.isEmpty())
                dialog->close();
            else if (QPushButton* b = buttonNamed(dialog, name.constData()))
                b->click();
        });
        QCOMPARE(f.str(QStringLiteral("d.exec()")), QString::fromLatin1(expected ? "true" : "false"));
        // One connection per button: accepting once, however often it was set.
        QCOMPARE(f.str(QStringLiteral("accepted")), QString::fromLatin1(expected ? "1" : "0"));
    }

    // Deletes the dialog underneath its living wrapper. No inModalLoop() is queued here, so exec()
    // has to answer false at once instead of entering a loop.
    void execWithoutDialog()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VyDialog();"));
        delete f.dialog(QStringLiteral("d"));
        QCOMPARE(f.str(QStringLiteral("d.exec()")), QStringLiteral("false"));
    }

    // A dialog sized to nothing is never mapped: it gets its size hint so the
    // modal run can be seen and ended.
    void execOfEmptyDialogShows()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VyDialog(); d.setFixedSize(0, 0);"));
        // A false from exec() could also mean that no loop ever ran. The flag tells the two apart,
        // as it is set only when a modal dialog was really active.
        bool seen = false;
        inModalLoop([&seen](QDialog* dialog) {
            seen = true;
            dialog->reject();
        });
        QCOMPARE(f.str(QStringLiteral("d.exec()")), QStringLiteral("false"));
        QVERIFY(seen);
    }

    // Extension geometry on a 200x150 dialog with limits (50, 40)-(800, 600).
    void extensionGeometry_data()
    {
        // With a 100x50 hint, the right side gives 200 + 100 = 300 wide and keeps the height of
        // 150, while below gives 150 + 50 = 200 high and keeps the width. Across the direction of
        // growth the larger value wins: a minimum height of 300 makes both dialog and extension
        // 300 high. The extension's limits apply before adding: minWidth 120 gives 320, and
        // maxHeight 30 gives 180.
        QTest::addColumn<QString>("setup");     // makes the extension wrapper e
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<QSize>("extended");
        QTest::addColumn<QRect>("extensionRect");
        QTest::newRow("right") << "d.orientation = 1; var e = new VyWidget(hint);" << true << QSize(300, 150) << QRect(200, 0, 100, 150);
        QTest::newRow("below") << "d.orientation = 2; var e = new VyWidget(hint);" << true << QSize(200, 200) << QRect(0, 150, 200, 50);
        QTest::newRow("any other value is below") << "d.orientation = 0; var e = new VyWidget(hint);" << true
                                                 << QSize(200, 200) << QRect(0, 150, 200, 50);
        QTest::newRow("right by default") << "var e = new VyWidget(hint);" << true << QSize(300, 150) << QRect(200, 0, 100, 150);
        QTest::newRow("taller extension") << "var e = new VyWidget(hint); hint.minimumHeight = 300;" << true
                                          << QSize(300, 300) << QRect(200, 0, 100, 300);
        QTest::newRow("minimum widens the hint") << "var e = new VyWidget(hint); e.minWidth = 120;" << true
                                                 << QSize(320, 150) << QRect(200, 0, 120, 150);
        QTest::newRow("maximum bounds the hint") << "d.orientation = 2; var e = new VyWidget(hint); e.maxHeight = 30;" << true
                                                 << QSize(200, 180) << QRect(0, 150, 200, 30);
        QTest::newRow("dialog not shown") << "var e = new VyWidget(hint);" << false << QSize(300, 150) << QRect(200, 0, 100, 150);
    }

    // Each row is checked in both directions: the dialog grows and is pinned at the extended size,
    // then returns to its former size and limits.
    void extensionGeometry()
    {
        QFETCH(QString, setup);
        QFETCH(bool, dialogShown);
        QFETCH(QSize, extended);
        QFETCH(QRect, extensionRect);
        Fixture f;
        // Declared after the fixture, so it is destroyed first and takes itself out of the dialog
        // that has become its parent. In the other order the dialog would try to delete an object
        // on the stack.
        HintWidget hint(QSize(100, 50));
        f.engine->globalObject().setProperty(QStringLiteral("hint"), f.engine->newQObject(&hint));
        // The limits differ from the size, so the last checks can tell restored limits from ones
        // left pinned at the extended size.
        f.eval(QStringLiteral("var d = new VyDialog(); d.minWidth = 50; d.minHeight = 40;"
                              "d.maxWidth = 800; d.maxHeight = 600; d.setGeometry(100, 100, 200, 150);"));
        f.eval(setup);
        QDialog* dialog = f.dialog(QStringLiteral("d"));
        if (dialogShown) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        // The second show must change nothing: were the extension added again, the "right" row
        // would end at 400 wide instead of 300.
        f.eval(QStringLiteral("d.setExtension(e); d.showExtension(); d.showExtension(true);"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // A VyWidget made from a plain widget wraps that very widget, so setExtension() has moved
        // hint itself into the dialog.
        QCOMPARE(hint.parentWidget(), dialog);
        QCOMPARE(dialog->size(), extended);
        // Equal minimum and maximum mean that the dialog cannot be resized while the extension is
        // out.
        QCOMPARE(dialog->minimumSize(), extended);
        QCOMPARE(dialog->maximumSize(), extended);
        QCOMPARE(hint.geometry(), extensionRect);
        // isHidden() reports the widget's own state. isVisible() would be false in the row whose
        // dialog is never shown.
        QVERIFY(!hint.isHidden());

        // Hiding twice, once through each call, must take the extension's size off only once.
        f.eval(QStringLiteral("d.hideExtension(); d.showExtension(false);"));
        QVERIFY(hint.isHidden());
        QCOMPARE(dialog->size(), QSize(200, 150));
        QCOMPARE(dialog->minimumSize(), QSize(50, 40));
        QCOMPARE(dialog->maximumSize(), QSize(800, 600));
    }

    // The frame's layout stands still while the extension is out. Shown
    // before the dialog ever was, the extension goes beside the size the
    // dialog's first show would give it.
    void extensionDisablesLayout()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog(); var c = new VyCheckBox(d); c.text = 'An option with a long text';"
                              "d.addWidget(c); var e = new VyWidget(d); e.setFixedSize(80, 60); d.setExtension(e);"));
        QDialog* dialog = f.dialog(QStringLiteral("d"));
        // Read before the extension is shown, as the expected width is this hint plus the
        // extension's fixed 80. The height has only a lower bound, the larger of the hint's height
        // and 60.
        const QSize hint = dialog->sizeHint();
        f.eval(QStringLiteral("d.showExtension();"));
        QCOMPARE(dialog->width(), hint.width() + 80);
        QVERIFY(dialog->height() >= qMax(hint.height(), 60));
        QVERIFY(!dialog->layout()->isEnabled());
        f.eval(QStringLiteral("d.hideExtension();"));
        QVERIFY(dialog->layout()->isEnabled());
    }

    // Follows both halves of an extension, the script wrapper and the widget it wraps, as they
    // have different fates on replacement.
    void extensionReplacement()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VyDialog(); var e1 = new VyWidget(d), e2 = new VyWidget(d);"
                              "e1.setFixedSize(50, 50); d.setGeometry(0, 0, 200, 150);"
                              "d.setExtension(e1); d.setExtension(e1); d.showExtension();"));
        // The wrapper is expected to be deleted, so it is watched through a QPointer that turns
        // null. The widget is expected to survive, so a plain pointer will do.
        QPointer<QObject> first = f.eval(QStringLiteral("e1")).toQObject();
        QWidget* firstWidget = f.widget(QStringLiteral("e1.getWidget()"));
        QDialog* dialog = f.dialog(QStringLiteral("d"));
        // Setting the same wrapper again keeps it.
        QCOMPARE(f.str(QStringLiteral("d.extension() === e1")), QStringLiteral("true"));
        // The dialog's 200 plus the 50 of e1, placed on the right by default.
        QCOMPARE(dialog->width(), 250);
        // Another wrapper: the shown extension folds back, its wrapper goes,
        // its widget stays in the dialog, hidden.
        f.eval(QStringLiteral("d.setExtension(e2);"));
        QVERIFY(first.isNull());
        QCOMPARE(firstWidget->parentWidget(), dialog);
        QVERIFY(firstWidget->isHidden());
        QCOMPARE(dialog->size(), QSize(200, 150));
        QCOMPARE(f.str(QStringLiteral("d.extension() === e2")), QStringLiteral("true"));
        // The script's handle of the deleted wrapper is harmless.
        f.eval(QStringLiteral("e1 = null;"));
        f.collect();
    }

    // The script collects the extension's wrapper: the extension still
    // works, extension() answers a new wrapper of the same widget, and a
    // second setExtension deletes nothing twice.
    void extensionAfterWrapperCollected()
    {
        Fixture f;
        // The wrapper is made inside a function that returns at once, so no script variable refers
        // to it afterwards and collect() can take it. Its name is the only handle left for finding
        // the widget.
        f.eval(QStringLiteral("var d = new VyDialog(); d.setGeometry(0, 0, 200, 150);"
                              "(function() { var e = new VyWidget(d); e.setFixedSize(40, 30); e.name = 'ext';"
                              " d.setExtension(e); })();"));
        f.collect();
        QWidget* ext = f.dialog(QStringLiteral("d"))->findChild<QWidget*>(QStringLiteral("ext"));
        QVERIFY(ext);
        f.eval(QStringLiteral("d.showExtension();"));
        // 200 + 40: the extension's width still counts although its first wrapper is out of the
        // script's reach.
        QCOMPARE(f.dialog(QStringLiteral("d"))->width(), 240);
        QCOMPARE(f.str(QStringLiteral("d.extension().name")), QStringLiteral("ext"));
        f.collect();
        // The extension is hidden first, so the dialog is back at 200 wide. The two replacements
        // then run over a wrapper already given up to the collector and over a fresh one.
        f.eval(QStringLiteral("d.hideExtension(); d.setExtension(new VyWidget(d)); d.setExtension(new VyWidget(d));"));
        f.collect();
        QCOMPARE(f.str(QStringLiteral("d.extension() !== null")), QStringLiteral("true"));
        QCOMPARE(f.dialog(QStringLiteral("d"))->width(), 200);
    }

    // The extension's own signal replaces it: its wrapper is deleted in the
    // middle of its emission.
    void extensionReplacedFromItsSignal()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VyDialog(); var e = new VyPushButton(d); d.setExtension(e);"
                              "e.clicked.connect(function() { d.setExtension(new VyWidget(d)); });"));
        QPointer<QObject> wrapper = f.eval(QStringLiteral("e")).toQObject();
        // click() emits synchronously, so the handler has replaced the extension by the time it
        // returns, and the wrapper can be checked at once.
        qobject_cast<QPushButton*>(f.widget(QStringLiteral("e.getWidget()")))->click();
        QVERIFY(wrapper.isNull());
        f.collect();
    }

    // Each row passes a widget that cannot become the extension. A VyWidget made from the plain
    // widget top wraps top itself, while one made from another wrapper creates a new child. That
    // is why the last row can delete its widget without destroying top.
    void extensionRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("the dialog itself") << "d.setExtension(d)";
        QTest::newRow("a widget above the dialog") << "d.setExtension(new VyWidget(top))";
        QTest::newRow("a wrapper whose widget is gone") << "var g = new VyWidget(new VyWidget(top)); delete_(g); d.setExtension(g)";
    }

    void extensionRefused()
    {
        QFETCH(QString, code);
        Fixture f;
        // Declared after the fixture, so it is destroyed before the script engine and the dialog's
        // wrapper.
        QWidget top;
        f.engine->globalObject().setProperty(QStringLiteral("top"), f.engine->newQObject(&top));
        // Lets a script destroy the widget while its wrapper stays: it calls the argument's
        // getWidget() with the argument as this, and deletes what comes back.
        f.engine->globalObject().setProperty(QStringLiteral("delete_"), f.engine->newFunction([](QScriptContext* c, QScriptEngine*) {
            if (auto* w = qobject_cast<QWidget*>(c->argument(0).property(QStringLiteral("getWidget")).call(c->argument(0)).toQObject()))
                delete w;
            return QScriptValue();
        }));
        // A valid extension is in place beforehand, so a refusal shows as e still being the
        // extension.
        f.eval(QStringLiteral("var d = new VyDialog(); var e = new VyWidget(d); d.setExtension(e);"));
        // Puts the dialog under top, which makes top an ancestor that must not be moved into its
        // own descendant. Qt::Dialog is passed because setParent() with a parent alone would turn
        // the dialog into an embedded child.
        f.dialog(QStringLiteral("d"))->setParent(&top, Qt::Dialog);
        f.eval(code);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.str(QStringLiteral("d.extension() === e")), QStringLiteral("true"));
        QVERIFY(!top.parentWidget());
        // Takes the dialog back out before top goes out of scope, as a widget deletes its children
        // and the dialog belongs to its wrapper.
        f.dialog(QStringLiteral("d"))->setParent(nullptr);
    }

    // The wrapper owns its dialog; once the dialog is gone every member is
    // harmless and answers the default.
    void dialogLifetime()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog(); d.caption = 'Form';"));
        QPointer<QDialog> dialog = f.dialog(QStringLiteral("d"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(dialog->parentWidget(), m_app->getDialogParent());
        // Dropping the only script reference lets the collector delete the wrapper, and the dialog
        // has to go with it.
        f.eval(QStringLiteral("d = null;"));
        f.collect();
        QVERIFY(dialog.isNull());

        f.eval(QStringLiteral("var d2 = new VjBasicDialog(); var e = new VyWidget(d2); d2.setExtension(e);"));
        // The variable d2 keeps this wrapper alive, so only its dialog disappears in the next
        // step.
        QObject* wrapper = f.eval(QStringLiteral("d2")).toQObject();
        delete f.dialog(QStringLiteral("d2"));
        // A count above zero is required, so a sweep that touched nothing would not pass.
        QVERIFY(vySweepObject(wrapper, {QStringLiteral("exec")}) > 0);
        // join() turns the empty caption into nothing before the first comma, so the expected text
        // starts with one. The closing 1 is the default orientation, to the right.
        QCOMPARE(f.str(QStringLiteral("[d2.caption, d2.sizeGripEnabled, d2.close(), d2.orientation].join()")),
                 QStringLiteral(",false,false,1"));
    }

    void basicDialogNames()
    {
        Fixture f;
        QCOMPARE(f.str(QStringLiteral("VyBasicDialog === VjBasicDialog")), QStringLiteral("true"));
        // Covers ignored arguments, the second name, and a call without new, which must still give
        // an object.
        for (const char* code : {"new VjBasicDialog(1, 'two')", "new VyBasicDialog()", "VyBasicDialog()"}) {
            QObject* o = f.eval(QString::fromLatin1(code)).toQObject();
            QVERIFY2(o, code);
            QCOMPARE(QString::fromLatin1(o->metaObject()->className()), QStringLiteral("VjBasicDialog"));
            // The qualified call reads QObject's own name, while property() goes through the
            // meta-object and finds the property as the most derived class declares it. The two
            // give different names here.
            QCOMPARE(o->QObject::objectName(), QStringLiteral("ScriptDialog"));
            QCOMPARE(o->property("objectName").toString(), QStringLiteral("ScriptBasicDialog"));
        }
        // In script, && answers its second operand when the first is true, so "1" confirms both
        // the empty object name and the default orientation. A wrong name would give "false".
        QCOMPARE(f.str(QStringLiteral("new VyDialog(1, 2).getWidget().objectName === '' && new VyDialog().orientation")),
                 QStringLiteral("1"));
    }

    void addButtonIndex_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("index");
        QTest::newRow("default index") << "d.addButton(b)" << 1;
        QTest::newRow("index 0") << "d.addButton(b, 0)" << 0;
    }

    // A plain widget is added first, so b lands behind it at 1 by default and in front of it at 0.
    // indexOf() would give -1 if b were not in the layout.
    void addButtonIndex()
    {
        QFETCH(QString, call);
        QFETCH(int, index);
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog(); var b = new VyPushButton(d); d.addButton(new VyWidget(d));") + call);
        // The cast is unchecked. It holds because a VjBasicDialog wrapper's dialog is a
        // VyBasicDialog, and must not be used on a VyDialog.
        auto* frame = static_cast<VyBasicDialog*>(f.dialog(QStringLiteral("d")));
        QCOMPARE(frame->buttonLayout()->indexOf(f.widget(QStringLiteral("b.getWidget()"))), index);
    }

    void applyClickedForwarded()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog(), n = 0; d.applyClicked.connect(function() { ++n; });"
                              "d.showApplyButton(true);"));
        // The click is made on the frame's own button while the script listens to the wrapper, so
        // a count of 1 shows that the signal was passed on once.
        static_cast<VyBasicDialog*>(f.dialog(QStringLiteral("d")))->applyButton()->click();
        QCOMPARE(f.str(QStringLiteral("n")), QStringLiteral("1"));
    }

    // enableXxxButton shows or hides the button, as the show slots do;
    // setXxxButtonEnabled enables it.
    void buttonShowAndEnable_data()
    {
        // Shown and enabled are separate columns because the two states must not affect each
        // other: a disabled help button that is then shown stays disabled, and new text on a
        // hidden accept button leaves it hidden.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enableHelpButton shows") << "d.enableHelpButton(true)" << "HelpBtn" << true << true;
        QTest::newRow("enableHelpButton(false) on a disabled one") << "d.setHelpButtonEnabled(false); d.enableHelpButton(true)"
                                                                  << "HelpBtn" << true << false;
        QTest::newRow("enableCancelButton hides") << "d.enableCancelButton(false)" << "CancelBtn" << false << true;
        QTest::newRow("enableApplyButton shows") << "d.enableApplyButton(true)" << "ApplyBtn" << true << true;
        QTest::newRow("setApplyButtonEnabled") << "d.showApplyButton(true); d.setApplyButtonEnabled(false)" << "ApplyBtn" << true << false;
        QTest::newRow("showAcceptButton") << "d.showAcceptButton(false); d.setAcceptButtonText('Go')" << "AcceptBtn" << false << true;
    }

    void buttonShowAndEnable()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog();") + code);
        QPushButton* b = buttonNamed(f.dialog(QStringLiteral("d")), button.toLatin1().constData());
        QVERIFY(b);
        // The dialog is never shown, so isVisible() would be false for every button. isHidden()
        // gives the button's own setting.
        QCOMPARE(!b->isHidden(), shown);
        QCOMPARE(b->isEnabled(), enabled);
    }

    // Layouts made elsewhere move into the content area; a widget's own
    // layout, the frame's layout and the dialog itself are refused.
    void contentArguments()
    {
        Fixture f;
        QWidget holder;
        f.engine->globalObject().setProperty(QStringLiteral("holder"), f.engine->newQObject(&holder));
        // inner is added first, then pushed to index 1 when onFrame goes in at 0 with stretch 2.
        // The widget's layout outer, the frame's layout and d are refused. c follows at 2, late at
        // 3 because index 99 is past the end and appends, then the stretch and the spacing, which
        // makes six items.
        f.eval(QStringLiteral("var d = new VjBasicDialog(); var w = new VyWidget(holder);"
                              "var outer = new VyVBoxLayout(w), inner = new VyHBoxLayout(outer);"
                              "var onFrame = new VyHBoxLayout(d); var c = new VyCheckBox(d), late = new VyCheckBox(d);"
                              "d.addLayout(inner); d.addLayout(outer); d.insertLayout(0, onFrame, 2);"
                              "d.addLayout(d.getLayout()); d.addWidget(d); d.addWidget(c, 1, VyWidget.AlignTop);"
                              "d.insertWidget(99, late); d.addStretch(); d.addSpacing(5);"
                              "d.setDefaultButton(c); d.setDefaultButton(null);"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        auto* frame = static_cast<VyBasicDialog*>(f.dialog(QStringLiteral("d")));
        QBoxLayout* content = frame->contentLayout();
        QCOMPARE(content->count(), 6);
        // Both sides are compared as QObject pointers, since the script value yields only that
        // type and QCOMPARE needs matching types.
        QCOMPARE(static_cast<QObject*>(content->itemAt(0)->layout()), f.eval(QStringLiteral("onFrame.getLayout()")).toQObject());
        QCOMPARE(content->stretch(0), 2);
        QCOMPARE(static_cast<QObject*>(content->itemAt(1)->layout()), f.eval(QStringLiteral("inner.getLayout()")).toQObject());
        QCOMPARE(content->itemAt(2)->widget(), f.widget(QStringLiteral("c.getWidget()")));
        QCOMPARE(int(content->itemAt(2)->alignment()), int(Qt::AlignTop));
        QCOMPARE(content->itemAt(3)->widget(), f.widget(QStringLiteral("late.getWidget()")));
        // The refused layout must still belong to its widget, even though inner has been moved out
        // of it.
        QCOMPARE(static_cast<QObject*>(f.widget(QStringLiteral("w.getWidget()"))->layout()), f.eval(QStringLiteral("outer.getLayout()")).toQObject());
        // Neither a check box nor null can be the default button, so both calls leave the frame's
        // accept button in that role.
        QVERIFY(frame->acceptButton()->isDefault());

        // A real push button does take over, and the accept button has to give up the role.
        f.eval(QStringLiteral("var p = new VyPushButton(d); d.setDefaultButton(p);"));
        QVERIFY(qobject_cast<QPushButton*>(f.widget(QStringLiteral("p.getWidget()")))->isDefault());
        QVERIFY(!frame->acceptButton()->isDefault());
    }

    // Spacings and stretches at the ends of int are bounded by the largest
    // window side (32768) before they reach the frame: sums of them
    // overflowed in Qt's layout code, whose geometry pass then ran for
    // minutes. A stretch below none is none.
    void contentAmountsBounded()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjBasicDialog(); d.addStretch(); d.addSpacing(-2147483648); d.addStretch(0);"
                              "d.height = 2147483647; var shot = d['grab(QRect)']({x: 0, y: 0, width: 8, height: 8});"
                              "d.addSpacing(2147483647); d.addStretch(2147483647); d.addWidget(new VyCheckBox(d), -2147483648);"
                              "d.insertWidget(0, new VyCheckBox(d), 2147483647); d.insertLayout(0, new VyHBoxLayout(new VyVBoxLayout(new VyWidget(d))), -2147483648);"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QBoxLayout* content = static_cast<VyBasicDialog*>(f.dialog(QStringLiteral("d")))->contentLayout();
        QCOMPARE(content->count(), 8);
        const int spacer[] = {3, 5};
        const int expectedSpacing[] = {-32768, 32768};
        for (int i = 0; i < 2; ++i) {
            QSpacerItem* item = content->itemAt(spacer[i])->spacerItem();
            QVERIFY(item);
            QCOMPARE(item->sizeHint().height(), expectedSpacing[i]);
        }
        const QList<int> stretches{0, 32768, 0, 0, 0, 0, 32768, 0};
        QList<int> got;
        for (int i = 0; i < content->count(); ++i)
            got << content->stretch(i);
        QCOMPARE(got, stretches);
    }

    // Stretches of both signs that nearly cancel, among spacings below none,
    // in a dialog one pixel high: Qt's box sizing handed single items many
    // times the space and its sums never settled, so showing the dialog did
    // not return. Every stretch reaches the frame as a share of at least 0.
    void mixedStretchesSettle()
    {
        Fixture f;
        // Numbers are stretches, strings spacings: a sequence the fuzzing found.
        f.eval(QStringLiteral("var d = new VjBasicDialog();"
                              "var ops = [0, -1, 1, -32768, 32768, '0', '-1', '1', '-32768', '32768', 0, -1, '32768', 0, 0,"
                              " 0, '0', 0, -1, 0, '-32768', 0, 0, '-1', 1, '-1', 0, '1', '-32768', '-32768', -32768, 1, 0,"
                              " 1, '1', '-32768', '-1', 32768, 0];"
                              "ops.forEach(function(v) { if (typeof v == 'number') d.addStretch(v); else d.addSpacing(Number(v)); });"
                              "d.width = 1; d.height = 1; d['show()']();"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QDialog* dialog = f.dialog(QStringLiteral("d"));
        QVERIFY(dialog->isVisible());
        QBoxLayout* content = static_cast<VyBasicDialog*>(dialog)->contentLayout();
        QCOMPARE(content->count(), 39);
        QList<int> got;
        for (int i = 0; i < content->count(); ++i)
            got << content->stretch(i);
        QCOMPARE(got, (QList<int>{0, 0, 1, 0, 32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 32768, 0}));
        dialog->hide();
    }

    // A dialog moved under a widget is no window of its own: it shows only
    // where every widget above it shows. Where one of them is hidden its
    // modal run would block the host with nothing to see or close, so exec()
    // refuses; under widgets that show, the run is held and can be ended.
    void execUnderWidget_data()
    {
        QTest::addColumn<bool>("showWindow");
        QTest::addColumn<bool>("showParent");
        QTest::addColumn<bool>("runs");
        QTest::newRow("window hidden") << false << true << false;
        QTest::newRow("window shown, parent hidden") << true << false << false;
        QTest::newRow("window and parent shown") << true << true << true;
    }

    void execUnderWidget()
    {
        QFETCH(bool, showWindow);
        QFETCH(bool, showParent);
        QFETCH(bool, runs);
        QWidget window;
        auto* parent = new QWidget(&window);
        parent->setVisible(showParent);
        window.setVisible(showWindow);
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("host"), f.engine->newQObject(parent));
        f.eval(QStringLiteral("var d = new VjBasicDialog(); d.reparent(new VyWidget(host), {x:0, y:0}, false);"));
        QPointer<QDialog> dialog = f.dialog(QStringLiteral("d"));
        QVERIFY(dialog);
        // Ends a run that shows at once, and one that does not after a while,
        // so that a refusal lost fails here instead of hanging.
        bool ran = false;
        QTimer::singleShot(20, dialog, [&ran, dialog] {
            if (dialog->isVisible()) {
                ran = true;
                dialog->reject();
            }
        });
        QTimer::singleShot(3000, dialog, [&ran, dialog] {
            ran = true;
            dialog->reject();
        });
        QCOMPARE(f.str(QStringLiteral("d.exec()")), QStringLiteral("false"));
        QCOMPARE(ran, runs);
    }

    // A widget above a dialog that runs under it, hidden while the loop runs,
    // ends the loop as a rejection: nothing would show or close the dialog
    // again. A dialog that ends by itself gets no late rejection.
    void execEndsWhenHiddenWithParent_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("rejections");
        QTest::newRow("its parent hidden") << "parent" << "false" << 1;
        QTest::newRow("the window hidden") << "window" << "false" << 1;
        QTest::newRow("accepted") << "accept" << "true" << 0;
    }

    void execEndsWhenHiddenWithParent()
    {
        QFETCH(QString, during);
        QFETCH(QString, result);
        QFETCH(int, rejections);
        QWidget window;
        auto* parent = new QWidget(&window);
        window.show();
        Fixture f;
        f.engine->globalObject().setProperty(QStringLiteral("host"), f.engine->newQObject(parent));
        f.eval(QStringLiteral("var d = new VjBasicDialog(); d.reparent(new VyWidget(host), {x:0, y:0}, false);"));
        QPointer<QDialog> dialog = f.dialog(QStringLiteral("d"));
        QVERIFY(dialog);
        QSignalSpy rejected(dialog.data(), &QDialog::rejected);
        QTimer::singleShot(20, parent, [&] {
            if (during == QLatin1String("parent"))
                parent->hide();
            else if (during == QLatin1String("window"))
                window.hide();
            else
                dialog->accept();
        });
        bool backstop = false;
        QTimer::singleShot(3000, dialog, [&backstop, dialog] {
            backstop = true;
            dialog->reject();
        });
        QCOMPARE(f.str(QStringLiteral("d.exec()")), result);
        QVERIFY(!backstop);
        QTest::qWait(50);
        QCOMPARE(rejected.count(), rejections);
    }

    // A layout that holds the dialog, or a widget above it, is refused: the
    // dialog would become its own ancestor.
    void layoutHoldingTheDialogRefused()
    {
        Fixture f;
        QWidget holder;
        f.engine->globalObject().setProperty(QStringLiteral("holder"), f.engine->newQObject(&holder));
        f.eval(QStringLiteral("var gone = new VyWidget(new VyWidget(holder)); var d = new VjBasicDialog();"));
        delete f.widget(QStringLiteral("gone.getWidget()"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QLayout: Cannot add parent widget ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QLayout: Cannot add parent widget ")));
        f.eval(QStringLiteral("var loose = new VyVBoxLayout(gone); loose.addWidget(d); d.addLayout(loose);"
                              "var deep = new VyVBoxLayout(gone); new VyHBoxLayout(deep).addWidget(d); d.insertLayout(0, deep);"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QDialog* dialog = f.dialog(QStringLiteral("d"));
        QCOMPARE(static_cast<VyBasicDialog*>(dialog)->contentLayout()->count(), 0);
        QVERIFY(!dialog->parentWidget() || !dialog->isAncestorOf(dialog->parentWidget()));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
