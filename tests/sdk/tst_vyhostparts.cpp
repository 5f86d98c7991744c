// Host widgets whose parts (layouts, buttons, label, slider, text, swatch,
// edit, bar) are deleted from outside, as a script that lists a widget's
// children may do: every member still works on what is left, with no use
// of a deleted part.

#include "vyapp.h"
#include "vybasicdialog.h"
#include "vycolorwgt.h"
#include "vycomboedit.h"
#include "vydynamicdividerwgt.h"
#include "vyslider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Deletes every object the widget has below it, from the leaves up (as a
// script deleting each listed object in turn would), then runs the members.
void deleteParts(QWidget* w)
{
    // Deleting an object also deletes its children, which may still be in the list. QPointer turns
    // null for those, and deleting null does nothing. Prepending reverses the parent-first order
    // of findChildren().
    QList<QPointer<QObject>> parts;
    for (QObject* o : w->findChildren<QObject*>())
        parts.prepend(o);
    for (const QPointer<QObject>& o : parts)
        delete o.data();
    // On failure this macro returns from the helper only; the caller goes on, with the test
    // already marked as failed.
    QCOMPARE(w->findChildren<QObject*>().size(), 0);
}

// One row of the table. make and use belong together: use casts the widget with static_cast to the
// class that make created, and nothing checks this at run time.
struct Case
{
    const char* name;
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> use;
};

const QList<Case>& cases()
{
    // Built on first use and kept until the program ends, so the references partsDeleted() takes
    // into it stay valid.
    static const QList<Case> table{
        {"basic dialog", [] { return new VyBasicDialog; },
         [](QWidget* w) {
             auto* d = static_cast<VyBasicDialog*>(w);
             d->addWidget(new QLabel(QStringLiteral("x")));
             d->addLayout(new QHBoxLayout);
             d->addStretch(1);
             d->addSpacing(3);
             d->addButton(new QPushButton(QStringLiteral("b")), 0);
             d->insertWidget(0, new QLabel);
             d->insertLayout(0, new QVBoxLayout);
             d->setAcceptButtonText(QStringLiteral("a"));
             d->setApplyButtonText(QStringLiteral("a"));
             d->setCancelButtonText(QStringLiteral("c"));
             d->setHelpButtonText(QStringLiteral("h"));
             // Runs each setter in both directions, since showing and hiding, or enabling and
             // disabling, may take different paths.
             for (bool on : {true, false}) {
                 d->showAcceptButton(on); d->showApplyButton(on); d->showCancelButton(on); d->showHelpButton(on);
                 d->setAcceptButtonEnabled(on); d->setApplyButtonEnabled(on); d->setCancelButtonEnabled(on);
                 d->setHelpButtonEnabled(on);
             }
             d->setAcceptButtonAsDefault(); d->setApplyButtonAsDefault(); d->setCancelButtonAsDefault();
             d->setHelpButtonAsDefault();
             // The accessors must report a deleted part as null instead of handing out its old
             // address.
             QVERIFY(!d->contentLayout() && !d->buttonLayout() && !d->acceptButton() && !d->applyButton()
                     && !d->cancelButton() && !d->helpButton());
             d->show();
             d->accept();
         }},
        {"int slider", [] { return new VyIntSlider; },
         [](QWidget* w) {
             auto* s = static_cast<VyIntSlider*>(w);
             s->setFullLengthTextEdit(true);
             s->setTextVisible(false); s->setTextEditable(false); s->setShowLabel(true);
             s->setLabel(QStringLiteral("l"));
             // With the label gone, the text just set has nowhere to live, so an empty string
             // comes back instead of l.
             QCOMPARE(s->getLabel(), QString());
             QVERIFY(!s->isTextEditable());
             s->setMin(-5); s->setMax(5); s->setValue(3); s->setIndeterminate(true, QStringLiteral("--"));
             // The value belongs to the slider object and not to its parts: 3 lies within -5 to 5
             // and survives both the missing parts and the indeterminate state.
             QCOMPARE(s->getValue(), 3);
             s->show();
         }},
        {"colour widget", [] { return new VyColorWgt(Qt::red); },
         [](QWidget* w) {
             auto* c = static_cast<VyColorWgt*>(w);
             c->setValue(Qt::blue); c->setDisplayAsInt(true); c->setIndeterminate(true); c->setIndeterminate(false);
             c->show();
         }},
        {"combo edit", [] { return new VyComboEdit(nullptr, true); },
         [](QWidget* w) {
             auto* e = static_cast<VyComboEdit*>(w);
             e->setText(QStringLiteral("text"));
             e->selectAll(); e->cut(); e->paste(); e->undo(); e->backspace(); e->home(true); e->end(false);
             e->setSelection(0, 2); e->cursorForward(true, 3); e->clearText();
             QVERIFY(!e->lineEdit() && !e->dropDownButton());
             e->show();
         }},
        {"divider", [] { return new VyDynamicDividerWgt(nullptr, new QLabel, new QLabel); },
         [](QWidget* w) {
             auto* d = static_cast<VyDynamicDividerWgt*>(w);
             d->setDividerOrientation(Qt::Vertical); d->setMargin(3); d->setSpacing(2); d->moveDivider(5);
             d->toggleWidget(); d->swapFirstAndSecondWidgets(); d->setToggleState(false);
             QVERIFY(!d->getDividerBar());
             // Resizing and showing make the divider lay itself out again, now without its bar.
             d->resize(200, 100);
             d->show();
         }},
    };
    return table;
}

} // namespace

class TestVyHostParts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setShowPrompts(false);
    }

    void partsDeleted_data()
    {
        QTest::addColumn<int>("row");
        // Only the index goes into the data table; the functions stay in cases(), so Case needs no
        // registration as a metatype.
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }

    void partsDeleted()
    {
        QFETCH(int, row);
        const Case& c = cases().at(row);
        // The widgets are made without a parent, so the test owns them. Their destructors also run
        // with the parts already gone.
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        // The widget is really shown once before its parts are deleted, so that work done only on
        // first show has already happened.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->hide();
        deleteParts(w.get());
        c.use(w.get());
        // Delivers events that use() left in the queue, such as repaints and layout requests,
        // while the widget still exists; a late access to a deleted part would happen here.
        QCoreApplication::processEvents();
        // A failed check in deleteParts() or in a use function ends only that function, so the
        // result is looked at once more here.
        QVERIFY(!QTest::currentTestFailed());
    }

private:
    VyApp* m_app = nullptr;
};

QTEST_MAIN(TestVyHostParts)
#include "tst_vyhostparts.moc"
