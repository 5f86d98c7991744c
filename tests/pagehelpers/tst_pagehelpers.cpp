// The customize pages' shared helpers: the row guard that tells whether a
// row kept across a nested event loop is still in its view, and the host
// style metric.

#include "vypagehelpers.h"

#include "q3listview.h"
#include "vyapp.h"
#include "vystyleinterface.h"

#include <QProxyStyle>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A view of two groups with three rows each, as the pages build them.
struct TwoGroups
{
    std::unique_ptr<Q3ListView> view{new Q3ListView};
    std::unique_ptr<Q3ListView> other{new Q3ListView};
    Q3ListViewItem* groups[2] = {};
    Q3ListViewItem* rows[2][3] = {};

    explicit TwoGroups(int sortColumn = -1)
    {
        view->addColumn(QStringLiteral("Item"));
        view->setSorting(sortColumn);
        for (int g = 0; g < 2; ++g) {
            groups[g] = new Q3ListViewItem(view.get());
            groups[g]->setText(0, QStringLiteral("group %1").arg(g));
            for (int r = 0; r < 3; ++r) {
                rows[g][r] = new Q3ListViewItem(groups[g]);
                rows[g][r]->setText(0, QStringLiteral("row %1").arg(r));
            }
        }
    }
};

// Answers one metric with a fixed value, the others as its base does.
class MetricStyle : public QProxyStyle
{
public:
    MetricStyle(int metric, int value) : m_metric(metric), m_value(value) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return int(metric) == m_metric ? m_value : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_metric;
    int m_value;
};

using Change = std::function<void(TwoGroups&, Q3ListViewItem*)>;

} // namespace
Q_DECLARE_METATYPE(Change)

class TestPageHelpers : public QObject
{
    Q_OBJECT

private slots:
    void rowGuard_data();
    void rowGuard();
    void rowGuardOfNoRow();
    void hostStyleMetric_data();
    void hostStyleMetric();
};

// What happens to the kept row (the second row of the second group) while
// the nested loop runs, and whether the guard then finds it in its view.
void TestPageHelpers::rowGuard_data()
{
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("there");

    QTest::newRow("nothing happens") << -1 << Change([](TwoGroups&, Q3ListViewItem*) {}) << true;
    QTest::newRow("rows above it go") << -1 << Change([](TwoGroups& t, Q3ListViewItem*) {
        delete t.groups[0];
        delete t.rows[1][0];
    }) << true;
    QTest::newRow("rows come in above it") << -1 << Change([](TwoGroups& t, Q3ListViewItem*) {
        new Q3ListViewItem(t.groups[1]);
        new Q3ListViewItem(t.view.get());
    }) << true;
    QTest::newRow("its level is sorted") << 0 << Change([](TwoGroups& t, Q3ListViewItem* row) {
        row->setText(0, QStringLiteral("a first"));
        t.groups[1]->sortChildItems(0, true);
        QCOMPARE(t.groups[1]->firstChild(), row);
    }) << true;
    QTest::newRow("it is deleted") << -1 << Change([](TwoGroups&, Q3ListViewItem* row) { delete row; }) << false;
    QTest::newRow("its group is deleted") << -1 << Change([](TwoGroups& t, Q3ListViewItem*) {
        delete t.groups[1];
    }) << false;
    QTest::newRow("the view is cleared") << -1 << Change([](TwoGroups& t, Q3ListViewItem*) { t.view->clear(); }) << false;
    // The same address in the view again, as a new row at a reused address
    // would be: it is not the row the guard was made for.
    QTest::newRow("taken out and put back") << -1 << Change([](TwoGroups& t, Q3ListViewItem* row) {
        t.groups[1]->takeItem(row);
        t.groups[1]->insertItem(row);
    }) << false;
    QTest::newRow("moved to another view") << -1 << Change([](TwoGroups& t, Q3ListViewItem* row) {
        t.groups[1]->takeItem(row);
        t.other->insertItem(row);
    }) << false;
}

void TestPageHelpers::rowGuard()
{
    QFETCH(int, sortColumn);
    QFETCH(Change, change);
    QFETCH(bool, there);

    TwoGroups t(sortColumn);
    Q3ListViewItem* row = t.rows[1][1];
    const VyRowGuard guard(t.view.get(), row);
    QVERIFY(guard.rowIsThere());
    change(t, row);
    QCOMPARE(guard.rowIsThere(), there);
}

void TestPageHelpers::rowGuardOfNoRow()
{
    TwoGroups t;
    QVERIFY(!VyRowGuard(t.view.get(), nullptr).rowIsThere());
    QVERIFY(!VyRowGuard(nullptr, t.rows[0][0]).rowIsThere());
    QVERIFY(!VyRowGuard(t.other.get(), t.rows[0][0]).rowIsThere());   // a row of another view
    Q3ListViewItem loose(static_cast<Q3ListView*>(nullptr));
    QVERIFY(!VyRowGuard(t.view.get(), &loose).rowIsThere());
}

// Which style answers: the widget's own when a widget is given, the host's
// otherwise; never a negative value.
void TestPageHelpers::hostStyleMetric_data()
{
    QTest::addColumn<bool>("withWidget");
    QTest::addColumn<int>("hostValue");
    QTest::addColumn<int>("widgetValue");
    QTest::addColumn<int>("expected");

    QTest::newRow("host style") << false << 7 << 3 << 7;
    QTest::newRow("widget's style") << true << 7 << 3 << 3;
    QTest::newRow("negative from the host") << false << -4 << 3 << 0;
    QTest::newRow("negative from the widget") << true << 7 << -4 << 0;
}

void TestPageHelpers::hostStyleMetric()
{
    QFETCH(bool, withWidget);
    QFETCH(int, hostValue);
    QFETCH(int, widgetValue);
    QFETCH(int, expected);

    const int metric = VyStyleInterface::PM_LayoutSpacing;
    auto* host = new MetricStyle(metric, hostValue);   // the application owns it once set
    QApplication::setStyle(host);
    QCOMPARE(vyApp->getStyle(), static_cast<QStyle*>(host));
    MetricStyle own(metric, widgetValue);
    QWidget widget;
    widget.setStyle(&own);

    QCOMPARE(vyHostStyleMetric(metric, withWidget ? &widget : nullptr), expected);
    widget.setStyle(nullptr);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VyApp vy;
    TestPageHelpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagehelpers.moc"
