// The shared pieces of the Qt3-style layer: icons asked for by size class.

#include "q3global.h"

#include <QtTest>
#include <QtWidgets>

// Asks for an icon by size class and compares the pixmap's size with the metric of the running
// style, so the expected numbers follow the platform.
class TestQ3Global : public QObject
{
    Q_OBJECT
private slots:
    void iconPixmap_data();
    void iconPixmap();
};

void TestQ3Global::iconPixmap_data()
{
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<int>("metric");
    QTest::newRow("automatic is small") << int(Q3::Automatic) << int(QStyle::PM_SmallIconSize);
    QTest::newRow("small") << int(Q3::Small) << int(QStyle::PM_SmallIconSize);
    QTest::newRow("large") << int(Q3::Large) << int(QStyle::PM_LargeIconSize);
}

void TestQ3Global::iconPixmap()
{
    QFETCH(int, sizeClass);
    QFETCH(int, metric);
    // The source is larger than the usual icon metrics because QIcon scales down but not up.
    QPixmap big(128, 128);
    big.fill(Qt::red);
    const QIcon icon(big);
    const int extent = QApplication::style()->pixelMetric(QStyle::PixelMetric(metric));
    QCOMPARE(Q3::iconPixmap(icon, Q3::IconSizeClass(sizeClass)).size(), QSize(extent, extent));
    // An icon without an image gives a null pixmap, not a blank one of the right size.
    QVERIFY(Q3::iconPixmap(QIcon(), Q3::IconSizeClass(sizeClass)).isNull());
}

QTEST_MAIN(TestQ3Global)
#include "tst_q3global.moc"
