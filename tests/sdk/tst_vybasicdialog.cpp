/*
 * Checks the basic dialog's buttons, content layout and closing sequence, then the styled button's
 * properties, size hints and painting. RecordingDialog overrides the two virtual methods a button
 * press ends in and notes them as strings, so one list comparison proves both which ran and in
 * what order. Mouse clicks are simulated; for a modal dialog the click is queued before exec,
 * since exec does not return until the dialog closes. Layout tests read the items back from the
 * dialog's own layouts.
 */
#include "vyapp.h"
#include "vybasicdialog.h"
#include "vystyledbutton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Records when apply runs and whether the dialog was still open then.
class RecordingDialog : public VyBasicDialog
{
public:
    RecordingDialog() : VyBasicDialog(nullptr, "RecordingDlg") {}
    QStringList events;

protected:
    // Visibility is sampled at the moment of the call, which is how a test can tell applying
    // before closing from applying after it.
    void apply() override { events << (isVisible() ? "apply while open" : "apply while closed"); }
    // Notes the result code and then hands over to the base class; without that call the dialog
    // would not close and exec would not return. Accepted shows up as "done 1", Rejected as "done
    // 0".
    void done(int r) override
    {
        events << QString("done %1").arg(r);
        VyBasicDialog::done(r);
    }
};

// Lists the button row from left to right by object name. An item without a widget, such as the
// stretch between the two parts, becomes "|", so the result also shows on which side a button
// landed.
QStringList buttonRow(VyBasicDialog& dialog)
{
    QStringList names;
    QBoxLayout* row = dialog.buttonLayout();
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        names << (item->widget() ? item->widget()->objectName() : QString("|"));
    }
    return names;
}

} // namespace

class TestVyBasicDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_app = new VyApp(this); }
    void acceptRunsApplyThenCloses();
    void applyButtonAppliesAndStaysOpen();
    void cancelDoesNotApply();
    void initialButtonsAndOperations();
    void addButtonIndexPlacesInLeftPart();
    void contentAddAndInsert();
    void styledButtonDefaultsAndSetters();
    void styledButtonSizing();
    void styledButtonPaintsEveryStyle_data();
    void styledButtonPaintsEveryStyle();

private:
    VyApp* m_app = nullptr;
};

void TestVyBasicDialog::acceptRunsApplyThenCloses()
{
    RecordingDialog dialog;
    // The zero timer fires only once exec runs its event loop, when the dialog is open. Passing
    // the dialog as context drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Apply has to come first, while the input widgets are still on screen; the result code
    // follows.
    QCOMPARE(dialog.events, QStringList({"apply while open", "done 1"}));
}

void TestVyBasicDialog::applyButtonAppliesAndStaysOpen()
{
    RecordingDialog dialog;
    dialog.showApplyButton(true);
    dialog.show();
    QSignalSpy applied(&dialog, &VyBasicDialog::applyClicked);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    QCOMPARE(applied.count(), 1);
    // There is no "done" entry after the apply, so the button did not start to close the dialog.
    QCOMPARE(dialog.events, QStringList("apply while open"));
    QVERIFY(dialog.isVisible());
}

void TestVyBasicDialog::cancelDoesNotApply()
{
    RecordingDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The list holds the closing step alone: cancelling must never reach apply.
    QCOMPARE(dialog.events, QStringList("done 0"));
}

void TestVyBasicDialog::initialButtonsAndOperations()
{
    VyBasicDialog dialog(nullptr, "Dlg");
    QCOMPARE(dialog.objectName(), QString("Dlg"));
    // isVisible is true only once the parent is shown too, so the dialog must be open before the
    // buttons are checked.
    dialog.show();
    QVERIFY(dialog.acceptButton()->isVisible());
    QVERIFY(dialog.cancelButton()->isVisible());
    QVERIFY(!dialog.applyButton()->isVisible());
    QVERIFY(!dialog.helpButton()->isVisible());
    QVERIFY(dialog.acceptButton()->isDefault());

    QSignalSpy help(&dialog, &VyBasicDialog::helpClicked);
    dialog.showHelpButton(true);
    // Shown and enabled are separate states: the button stays visible while it is disabled.
    dialog.setHelpButtonEnabled(false);
    QVERIFY(dialog.helpButton()->isVisible());
    QVERIFY(!dialog.helpButton()->isEnabled());
    dialog.setHelpButtonEnabled(true);
    QTest::mouseClick(dialog.helpButton(), Qt::LeftButton);
    // The only click comes after the button is enabled again, so exactly one signal is expected.
    QCOMPARE(help.count(), 1);

    dialog.setAcceptButtonText("OK");
    dialog.setApplyButtonText("Try");
    dialog.setCancelButtonText("Close");
    QCOMPARE(dialog.acceptButton()->text(), QString("OK"));
    QCOMPARE(dialog.applyButton()->text(), QString("Try"));
    QCOMPARE(dialog.cancelButton()->text(), QString("Close"));
    dialog.showAcceptButton(false);
    dialog.setCancelButtonEnabled(false);
    QVERIFY(!dialog.acceptButton()->isVisible());
    QVERIFY(!dialog.cancelButton()->isEnabled());

    // Exactly one default button at a time.
    dialog.setCancelButtonAsDefault();
    QVERIFY(dialog.cancelButton()->isDefault());
    QVERIFY(!dialog.acceptButton()->isDefault());
    auto* own = new QPushButton("Own");
    // Added to the dialog before it is made the default, so it already belongs to this dialog's
    // set of buttons.
    dialog.addButton(own);
    dialog.setDefaultButton(own);
    QVERIFY(own->isDefault());
    QVERIFY(!dialog.cancelButton()->isDefault());
    // Null takes the default mark away from the current button.
    dialog.setDefaultButton(nullptr);
    QVERIFY(!own->isDefault());
}

void TestVyBasicDialog::addButtonIndexPlacesInLeftPart()
{
    VyBasicDialog dialog;
    // Makes a button without a parent; it gets its owner when it is added to the dialog.
    const auto make = [](const char* name) {
        auto* b = new QPushButton;
        b->setObjectName(name);
        return b;
    };
    dialog.addButton(make("RestoreBtn"), 1);
    dialog.addButton(make("ImportBtn"), 2);
    dialog.addButton(make("ExportBtn"), 3);
    // Index 0 goes in front of the help button, which until now was first; the buttons added
    // earlier move one place to the right.
    dialog.addButton(make("First"), 0);
    // An index past the end, like the -1 below, means the end of the left part, so neither button
    // crosses the stretch.
    dialog.addButton(make("Last"), 99);
    dialog.addButton(make("AlsoLast"), -1);
    dialog.addButton(nullptr, 1);
    // Hidden buttons keep their place: the help and apply buttons are listed although neither was
    // shown. The null button added nothing.
    QCOMPARE(buttonRow(dialog), QStringList({"First", "HelpBtn", "RestoreBtn", "ImportBtn", "ExportBtn", "Last",
                                             "AlsoLast", "|", "AcceptBtn", "ApplyBtn", "CancelBtn"}));
    // Adding a button makes the dialog its parent, and so its owner.
    QCOMPARE(dialog.findChild<QPushButton*>("ImportBtn")->parentWidget(), &dialog);
}

void TestVyBasicDialog::contentAddAndInsert()
{
    VyBasicDialog dialog;
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    auto* inner = new QHBoxLayout;
    dialog.addWidget(a);
    dialog.addStretch(2);
    dialog.addSpacing(7);
    // The row is now a, stretch, spacing. Inserting b at 0 and then the inner layout at 1 gives b,
    // inner, a, stretch, spacing.
    dialog.insertWidget(0, b, 1);
    dialog.insertLayout(1, inner);
    dialog.addLayout(nullptr);
    dialog.addWidget(nullptr);
    QBoxLayout* content = dialog.contentLayout();
    // Five items: the null layout and the null widget were ignored.
    QCOMPARE(content->count(), 5);
    QCOMPARE(content->itemAt(0)->widget(), b);
    QCOMPARE(content->stretch(0), 1);
    QCOMPARE(content->itemAt(1)->layout(), inner);
    QCOMPARE(content->itemAt(2)->widget(), a);
    QCOMPARE(content->stretch(3), 2);
    // The spacing is read as a height because the content runs from top to bottom.
    QCOMPARE(content->itemAt(4)->spacerItem()->sizeHint().height(), 7);
    QCOMPARE(a->parentWidget(), &dialog);
}

void TestVyBasicDialog::styledButtonDefaultsAndSetters()
{
    VyStyledButton button;
    QCOMPARE(button.getButtonStyle(), VyStyledButton::BCommand);
    QCOMPARE(button.getTextStyle(), VyStyleInterface::TS_Button);
    QCOMPARE(button.getElideMode(), Qt::ElideNone);
    QVERIFY(!button.getDisplayDownArrow());

    // The plug-in's initial styling, by value.
    button.setButtonStyle(VyStyledButton::BCommand);
    button.setButtonTextFormat(132);
    button.setCustomPrimitive(QStyle::PE_PanelButtonCommand);
    // A host number outside Qt's own list is passed through a cast and must come back unchanged.
    button.setCustomDownArrowPrimitive(QStyle::PrimitiveElement(0x0F000008));
    button.setIconMetric(QStyle::PM_ButtonIconSize);
    button.setDownArrowMetric(QStyle::PixelMetric(0xF0000004));
    button.setCustomTextStyle(VyStyleInterface::TextStyle(1));
    // The number 3 is Qt::ElideNone, as the comparison further down confirms.
    button.setElideMode(Qt::TextElideMode(3));
    button.setDisplayDownArrow(false);
    QCOMPARE(button.getButtonStyle(), VyStyledButton::BCommand);   // a custom primitive keeps the style
    QCOMPARE(button.getButtonTextFormat(), 132);
    QCOMPARE(button.getPrimitive(), QStyle::PE_PanelButtonCommand);
    QCOMPARE(int(button.getDownArrowPrimitive()), 0x0F000008);
    QCOMPARE(button.getIconMetric(), QStyle::PM_ButtonIconSize);
    // Compared as unsigned, since 0xF0000004 does not fit in a positive int.
    QCOMPARE(uint(button.getDownArrowMetric()), 0xF0000004u);
    QCOMPARE(int(button.getTextStyle()), 1);
    QCOMPARE(button.getElideMode(), Qt::ElideNone);

    button.setButtonStyle(VyStyledButton::BTool);
    button.setSizedFromIcon(true);
    button.setCollapseEmptySpace(true);
    button.setMinimumWidthText("Wide");
    button.setDisplayDownArrow(true);
    QCOMPARE(button.getButtonStyle(), VyStyledButton::BTool);
    QVERIFY(button.getSizedFromIcon());
    QVERIFY(button.getCollapseEmptySpace());
    QCOMPARE(button.getMinimumWidthText(), QString("Wide"));
    QVERIFY(button.getDisplayDownArrow());
}

void TestVyBasicDialog::styledButtonSizing()
{
    VyStyledButton button("Go");
    const int plain = button.sizeHint().width();
    button.setMinimumWidthText("A much longer caption than Go");
    QVERIFY(button.sizeHint().width() > plain);
    // The minimum text is cleared first; otherwise the long caption alone would make the width
    // check for the arrow pass.
    button.setMinimumWidthText(QString());
    button.setDisplayDownArrow(true);
    QVERIFY(button.sizeHint().width() > plain);

    VyStyledButton iconButton;
    // Far larger than a usual button icon, so a hint taken from the picture and not from the
    // style's metric would stand out.
    QPixmap pix(64, 64);
    pix.fill(Qt::red);
    iconButton.setIcon(QIcon(pix));
    iconButton.setSizedFromIcon(true);
    const int side = iconButton.style()->pixelMetric(QStyle::PM_ButtonIconSize);
    QVERIFY(iconButton.sizeHint().width() >= side);
    // With an icon metric of 16, for example, the width must lie from 16 to 47, which a 64-pixel
    // icon would exceed.
    QVERIFY(iconButton.sizeHint().width() < side + 32);
}

void TestVyBasicDialog::styledButtonPaintsEveryStyle_data()
{
    QTest::addColumn<int>("style");
    // Relies on the style values running without gaps from BCommand to BCustom; a style added
    // after BCustom would not be covered.
    for (int s = VyStyledButton::BCommand; s <= VyStyledButton::BCustom; ++s)
        QTest::newRow(VyStyledButton::staticMetaObject.enumerator(0).valueToKey(s)) << s;
}

// Every style draws; an unknown custom primitive or metric draws nothing
// harmful.
void TestVyBasicDialog::styledButtonPaintsEveryStyle()
{
    QFETCH(int, style);
    VyStyledButton button("Styled text that is long");
    button.setButtonStyle(VyStyledButton::ButtonStyle(style));
    button.setDisplayDownArrow(true);
    button.setElideMode(Qt::ElideRight);
    // Set after the button style, and with numbers outside Qt's own list, so each style is painted
    // with a primitive and a metric that Qt does not know.
    button.setCustomPrimitive(QStyle::PrimitiveElement(0x0F000077));
    button.setIconMetric(QStyle::PixelMetric(0xF0000077));
    QPixmap pix(16, 16);
    pix.fill(Qt::blue);
    button.setIcon(QIcon(pix));
    // Too narrow for the text, icon and arrow together, so the eliding path is used as well.
    button.resize(60, 24);
    // grab runs the paint code without showing the button. The test asks that painting finishes
    // and yields an image, not how it looks.
    const QImage image = button.grab().toImage();
    QVERIFY(!image.isNull());
}

QTEST_MAIN(TestVyBasicDialog)
#include "tst_vybasicdialog.moc"
