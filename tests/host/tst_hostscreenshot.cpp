// The --screenshot picture: every visible window where it stands, modal
// dialogs painted over the windows they block.

#include "vyhostsession.h"

#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestHostScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void modalOnTopAtItsPlace()
    {
        // Away from the screen's corner, so the picture's origin is not (0, 0).
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::red));
        window.setGeometry(300, 200, 120, 120);
        QDialog dialog;
        dialog.setAutoFillBackground(true);
        dialog.setPalette(QPalette(Qt::blue));
        dialog.setModal(true);
        dialog.setGeometry(330, 230, 40, 40);
        dialog.show();   // shown first: the order of showing must not matter
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shot.png"));
        QVERIFY(VyHostSession::saveScreenshot(path));
        const QImage shot(path);
        const QPoint origin = window.geometry().topLeft();
        QCOMPARE(shot.size(), window.geometry().united(dialog.geometry()).size());
        QCOMPARE(QColor(shot.pixel(dialog.geometry().center() - origin)), QColor(Qt::blue));
        QCOMPARE(QColor(shot.pixel(QPoint(5, 5))), QColor(Qt::red));
    }
};

QTEST_MAIN(TestHostScreenshot)
#include "tst_hostscreenshot.moc"
