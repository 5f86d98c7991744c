/*
 * Checks what the host adds to Qt's styling: its own pixel metrics, the tables between names and
 * values, the fonts of its text styles and a label that shortens its text. Creating the VyApp in
 * initTestCase() comes first, because the tests take the host style from it and expect it to be
 * the application style too. The name look-ups are static and need no widget, while the metric and
 * label tests build real ones.
 */
#include "vyapp.h"
#include "vyelidedlabel.h"
#include "vystyle.h"

#include <QHelpEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

class TestVyStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void customMetricsThroughEveryStyle_data();
    void customMetricsThroughEveryStyle();
    void nameTables_data();
    void nameTables();
    void unknownNamesGiveMinusOne();
    void everyQtNameRoundTrips();
    void textStyleFonts();
    void elidedLabel_data();
    void elidedLabel();

private:
    VyApp* m_app = nullptr;
};

void TestVyStyle::initTestCase() { m_app = new VyApp(this); }

void TestVyStyle::customMetricsThroughEveryStyle_data()
{
    // Unsigned, because values from 0xF0000000 up do not fit a positive int. Qt leaves the range
    // from there on to custom metrics.
    QTest::addColumn<uint>("metric");
    QTest::addColumn<int>("value");
    QTest::newRow("layout spacing") << 0xF0000000u << int(VyStyle::LayoutSpacing);
    QTest::newRow("control height") << 0xF0000001u << int(VyStyle::ControlHeight);
    QTest::newRow("browse width") << 0xF0000002u << int(VyStyle::BrowseButtonWidth);
    QTest::newRow("down arrow") << 0xF0000004u << int(VyStyle::DownArrowSize);
}

// Callers ask the host style, the application style and a widget's style.
void TestVyStyle::customMetricsThroughEveryStyle()
{
    QFETCH(uint, metric);
    QFETCH(int, value);
    const auto pm = QStyle::PixelMetric(metric);
    // A style that does not know a metric commonly answers 0, so an expected value of 0 would let
    // the comparisons pass without proving anything.
    QVERIFY(value > 0);
    QCOMPARE(m_app->getStyle()->pixelMetric(pm), value);
    QCOMPARE(QApplication::style()->pixelMetric(pm), value);
    // The button has no style of its own and falls back to the application's; it is also passed
    // along, as callers do when they ask on behalf of a widget.
    QPushButton button;
    QCOMPARE(button.style()->pixelMetric(pm, nullptr, &button), value);
}

void TestVyStyle::nameTables_data()
{
    // Selects which pair of functions nameTables() calls; a word other than primitive or metric
    // means the text styles.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    // Qt 5's values (Qt 4 numbered these differently).
    QTest::newRow("command panel") << "primitive" << "PE_PanelButtonCommand" << int(QStyle::PE_PanelButtonCommand);
    QTest::newRow("frame") << "primitive" << "PE_Frame" << 0;
    QTest::newRow("host down arrow") << "primitive" << "PE_DownArrow" << 0x0F000008;
    QTest::newRow("button icon size") << "metric" << "PM_ButtonIconSize" << int(QStyle::PM_ButtonIconSize);
    QTest::newRow("button margin") << "metric" << "PM_ButtonMargin" << 0;
    // As an int this is -268435456. Valid results can therefore be negative, and only a comparison
    // with -1 tells an unknown name.
    QTest::newRow("host spacing") << "metric" << "PM_LayoutSpacing" << int(0xF0000000);
    QTest::newRow("host height") << "metric" << "PM_ControlHeight" << int(0xF0000001);
    QTest::newRow("host browse") << "metric" << "PM_BrowseButtonWidth" << int(0xF0000002);
    QTest::newRow("host arrow size") << "metric" << "PM_DownArrowSize" << int(0xF0000004);
    QTest::newRow("default text") << "text" << "TS_Default" << 0;
    QTest::newRow("button text") << "text" << "TS_Button" << 1;
    QTest::newRow("heading text") << "text" << "TS_Heading" << 3;
}

void TestVyStyle::nameTables()
{
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(int, value);
    if (table == "primitive") {
        QCOMPARE(VyStyle::nameToPrimitiveElement(name), value);
        QCOMPARE(VyStyle::primitiveElementToName(value), name);
    } else if (table == "metric") {
        QCOMPARE(VyStyle::nameToPixelMetric(name), value);
        QCOMPARE(VyStyle::pixelMetricToName(value), name);
    } else {
        QCOMPARE(VyStyle::nameToTextStyle(name), value);
        QCOMPARE(VyStyle::textStyleToName(value), name);
    }
}

void TestVyStyle::unknownNamesGiveMinusOne()
{
    // Covers a null name, an unknown one, one in the wrong case and a number as text: look-up is
    // case-sensitive and does not read digits as a value.
    for (const QString& name : {QString(), QString("PE_NoSuchThing"), QString("pe_frame"), QString("18")}) {
        QCOMPARE(VyStyle::nameToPrimitiveElement(name), -1);
        QCOMPARE(VyStyle::nameToPixelMetric(name), -1);
        QCOMPARE(VyStyle::nameToTextStyle(name), -1);
    }
    // Names of one table are not names of another.
    QCOMPARE(VyStyle::nameToPixelMetric("PE_Frame"), -1);
    QCOMPARE(VyStyle::nameToTextStyle("PM_ButtonMargin"), -1);
    QCOMPARE(VyStyle::nameToPrimitiveElement("TS_Button"), -1);
    QCOMPARE(VyStyle::textStyleToName(99), QString());
    // Lies right below the host's down arrow at 0x0F000008 but has no name, so a neighbouring
    // value must not be matched by range.
    QCOMPARE(VyStyle::primitiveElementToName(0x0F000007), QString());
}

// Every Qt enumerator reads back by the name it is listed under, so no host
// name shadows a Qt name (aliases with equal values read the first name).
void TestVyStyle::everyQtNameRoundTrips()
{
    const QMetaEnum primitives = QMetaEnum::fromType<QStyle::PrimitiveElement>();
    for (int i = 0; i < primitives.keyCount(); ++i) {
        const QString key = QString::fromLatin1(primitives.key(i));
        QCOMPARE(VyStyle::nameToPrimitiveElement(key), primitives.value(i));
        // Goes from value to name and back instead of comparing names: an alias such as a second
        // name for the same value may read back as the first one, but the value has to survive.
        QCOMPARE(VyStyle::nameToPrimitiveElement(VyStyle::primitiveElementToName(primitives.value(i))),
                 primitives.value(i));
    }
    const QMetaEnum metrics = QMetaEnum::fromType<QStyle::PixelMetric>();
    for (int i = 0; i < metrics.keyCount(); ++i) {
        const QString key = QString::fromLatin1(metrics.key(i));
        QCOMPARE(VyStyle::nameToPixelMetric(key), metrics.value(i));
        QCOMPARE(VyStyle::nameToPixelMetric(VyStyle::pixelMetricToName(metrics.value(i))), metrics.value(i));
    }
}

void TestVyStyle::textStyleFonts()
{
    QFont base;
    // A fixed size makes the results predictable: from 10 points a heading becomes bold 12 and
    // small text 8, while button text stays as it is.
    base.setPointSize(10);
    const QStyle* style = m_app->getStyle();
    QCOMPARE(VyStyle::fontForTextStyle(style, VyStyle::TS_Button, base), base);
    const QFont heading = VyStyle::fontForTextStyle(style, VyStyle::TS_Heading, base);
    QVERIFY(heading.bold());
    QCOMPARE(heading.pointSize(), 12);
    QCOMPARE(VyStyle::fontForTextStyle(style, VyStyle::TS_Small, base).pointSize(), 8);
    // Without a style the base font comes back unchanged, even for a heading.
    QCOMPARE(VyStyle::fontForTextStyle(nullptr, VyStyle::TS_Heading, base), base);
}

QTEST_MAIN(TestVyStyle)
// Only one-line plain text is cut: the label may then shrink to the
// ellipsis, and a cut text shows whole as the tool tip (and only a cut one).
void TestVyStyle::elidedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("tip");
    const QString longText = QStringLiteral("a text far too long for a label forty pixels wide");
    QTest::newRow("one long line") << longText << true << true;
    // A short line may shrink just as a long one, but it fits into forty pixels, so it is not cut
    // and gets no tool tip.
    QTest::newRow("one short line") << QStringLiteral("a") << true << false;
    QTest::newRow("two lines") << longText + QStringLiteral("\n") + longText << false << false;
    QTest::newRow("rich text") << QStringLiteral("<b>") + longText + QStringLiteral("</b>") << false << false;
}

void TestVyStyle::elidedLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, shrinks);
    QFETCH(bool, tip);
    VyElidedLabel label;
    label.setText(text);
    // An ordinary QLabel with the same text is the yardstick: text that must not be cut has to ask
    // for exactly as much room as it would there.
    QLabel plain;
    plain.setText(text);
    // The limit is the width of three dots plus the margin on both sides and two spare pixels.
    // Comparing with the flag also proves the opposite: uncut text must ask for more.
    const int ellipsis = label.fontMetrics().horizontalAdvance(QStringLiteral("..."));
    QCOMPARE(label.minimumSizeHint().width() <= ellipsis + 2 * label.margin() + 2, shrinks);
    if (!shrinks)
        QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint());

    label.resize(40, 20);
    label.show();
    // The tool tip is shared by the whole application, so a tip left from an earlier row would be
    // read as this label's.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    // Sent directly, the event is handled before the call returns, with no need to hover and wait
    // for the tip's delay.
    QApplication::sendEvent(&label, &help);
    QCOMPARE(QToolTip::text(), tip ? text : QString());
    QVERIFY(label.toolTip().isEmpty());   // the label's own stays unset
    QToolTip::hideText();
}

#include "tst_vystyle.moc"
