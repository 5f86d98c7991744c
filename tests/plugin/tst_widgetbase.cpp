// The widget wrapper base, its what's-this filter, the warning helper and the
// layout wrappers, driven from scripts.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vywarn.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QPointer>
#include <QWhatsThisClickedEvent>
#include <QWidget>

namespace {
QStringList g_warnings;
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
}
} // namespace

struct Recorder : QObject
{
    QList<QEvent::Type> types;
    bool eventFilter(QObject*, QEvent* e) override { types << e->type(); return false; }
};

class TestWidgetBase : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    struct Fixture : VyParentFixture
    {
        Fixture() { top.resize(300, 200); }
        QWidget* widget(const QString& expr)
        {
            return qobject_cast<QWidget*>(eval(expr).toQObject());
        }
    };

private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
    }

    void warnAtSource_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cut at last marker") << QByteArray("C:\\work\\src\\old\\SRC\\vyx.cpp") << "\\SRC\\vyx.cpp(42): hello %1";
        QTest::newRow("marker at start kept") << QByteArray("\\src\\a.cpp") << "\\src\\a.cpp(42): hello %1";
        QTest::newRow("no marker") << QByteArray("/home/u/src/a.cpp") << "/home/u/src/a.cpp(42): hello %1";
        QTest::newRow("mixed case") << QByteArray("d:\\x\\Src\\b.cpp") << "\\Src\\b.cpp(42): hello %1";
    }

    void warnAtSource()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        g_warnings.clear();
        QtMessageHandler old = qInstallMessageHandler(captureWarnings);
        ::warnAtSource(file.constData(), 42, QStringLiteral("hello %1"));
        qInstallMessageHandler(old);
        QCOMPARE(g_warnings, QStringList{expected});
    }

    void geometryWritesKeepTheOtherCoordinate()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(new VyWidget(q)); w.setGeometry(10, 20, 100, 50);"
                              "w.width = 120; w.x = 30;"));
        QWidget* w = f.widget(QStringLiteral("w.getWidget()"));
        QCOMPARE(w->geometry(), QRect(30, 20, 120, 50));
        f.eval(QStringLiteral("w.height = 70; w.y = 40;"));
        QCOMPARE(w->geometry(), QRect(30, 40, 120, 70));
        QCOMPARE(f.eval(QStringLiteral("w.globalX")).toInt32(), w->mapToGlobal(QPoint(30, 40)).x());
        f.eval(QStringLiteral("w.minWidth = 5; w.maxHeight = 90;"));
        QCOMPARE(w->minimumWidth(), 5);
        QCOMPARE(w->maximumHeight(), 90);
    }

    void paletteAndChildren()
    {
        Fixture f;
        QObject* w = f.eval(QStringLiteral("var w = new VyWidget(q); w")).toQObject();
        QVERIFY(w->setProperty("paletteBackgroundColor", QColor(Qt::red)));
        QCOMPARE(f.top.palette().color(f.top.backgroundRole()), QColor(Qt::red));
        QCOMPARE(w->property("paletteBackgroundColor").value<QColor>(), QColor(Qt::red));
        // Scripts give colours by name or channels and read them back as names.
        QCOMPARE(f.eval(QStringLiteral("w.paletteForegroundColor = 'blue'; w.paletteForegroundColor")).toString(),
                 QStringLiteral("#0000ff"));
        QCOMPARE(f.eval(QStringLiteral("w.paletteForegroundColor = {r: 1, g: 2, b: 3, a: 128}; w.paletteForegroundColor")).toString(),
                 QStringLiteral("#80010203"));
        // The write paints the background with the pixmap; the read stays null.
        f.eval(QStringLiteral("w.paletteBackgroundPixmap = w.grab(0, 0, 4, 4);"));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.top.palette().brush(f.top.backgroundRole()).texture().size(), QSize(4, 4));
        QVERIFY(f.top.autoFillBackground());
        QVERIFY(f.eval(QStringLiteral("w.paletteBackgroundPixmap")).toVariant().value<QPixmap>().isNull());

        f.eval(QStringLiteral("var a = new VyWidget(w); a.name = 'x'; var b = new VyWidget(a); b.name = 'x';"
                              "new VyVBoxLayout(w);"));
        QCOMPARE(f.eval(QStringLiteral("w.getChildrenOfWidget('x').length")).toInt32(), 2);
        // Every descendant: the two widgets, the layout and each widget's what's-this filter.
        QCOMPARE(f.eval(QStringLiteral("w.getChildrenOfWidget().length")).toInt32(),
                 f.top.findChildren<QObject*>().size());
        // Each result is a new script value: compare the objects behind them.
        auto same = [&f](const char* found, const char* widget) {
            QObject* o = f.eval(QString::fromLatin1(found)).toQObject();
            return o && o == f.eval(QString::fromLatin1(widget)).toQObject();
        };
        QVERIFY(same("w.findChildOfWidget('x')", "a.getWidget()"));
        // Direct children come before deeper ones: c, made after a's child b,
        // is found first once a no longer carries the name.
        f.eval(QStringLiteral("a.name = 'y'; var c = new VyWidget(w); c.name = 'x';"));
        QVERIFY(same("w.findChildOfWidget('x')", "c.getWidget()"));
        QVERIFY(same("a.findChildOfWidget('x')", "b.getWidget()"));
        QCOMPARE(f.eval(QStringLiteral("String(w.findChildOfWidget('nothing'))")).toString(), QStringLiteral("null"));
        QCOMPARE(f.eval(QStringLiteral("w.getLayout() !== w.getLayout() && w.getLayout().getLayout() != null")).toBool(), true);
        QCOMPARE(f.eval(QStringLiteral("String(a.getLayout())")).toString(), QStringLiteral("null"));
    }

    // The four event rules of the what's-this filter.
    void whatsThisFilter()
    {
        Fixture f;
        // A filter installed before the wrapper's sees only what the wrapper's passes on.
        auto* child = new QWidget(&f.top);
        f.engine->globalObject().setProperty(QStringLiteral("child"), f.engine->newQObject(child));
        Recorder recorder;
        child->installEventFilter(&recorder);
        f.eval(QStringLiteral("var w = new VyWidget(child);"));
        QWidget* w = child;
        // A query that the filter leaves to the widget ends ignored.
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(w, &query);
        QVERIFY(!query.isAccepted());                                // empty text: no help
        QHelpEvent ask(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(QCoreApplication::sendEvent(w, &ask));                // consumed even when empty

        f.eval(QStringLiteral("w.whatsThis = 'Help <a href=\"http://x/\">x</a>'"));
        QCOMPARE(f.eval(QStringLiteral("w.whatsThis")).toString(), QStringLiteral("Help <a href=\"http://x/\">x</a>"));
        QVERIFY(w->whatsThis().isEmpty());                           // the widget's own text is untouched
        QHelpEvent query2(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(QCoreApplication::sendEvent(w, &query2));
        QVERIFY(query2.isAccepted());

        m_app->clearShownURLs();
        QWhatsThisClickedEvent link(QStringLiteral("http://x/"));
        QVERIFY(QCoreApplication::sendEvent(w, &link));
        QWhatsThisClickedEvent empty{QString()};
        QVERIFY(QCoreApplication::sendEvent(w, &empty));
        QCOMPARE(m_app->shownURLs(), QStringList{QStringLiteral("http://x/")});

        recorder.types.clear();
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(w, &other);
        QCOMPARE(recorder.types, QList<QEvent::Type>{QEvent::User});
    }

    void layoutsOnWidgets()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q); var h = new VyHBoxLayout(w);"));
        QLayout* first = f.top.layout();
        QVERIFY(qobject_cast<QHBoxLayout*>(first));
        // A second layout on the same widget nests at the end of the first.
        f.eval(QStringLiteral("var v = new VyVBoxLayout(w);"));
        QCOMPARE(f.top.layout(), first);
        QCOMPARE(first->count(), 1);
        auto* nested = qobject_cast<QVBoxLayout*>(first->itemAt(0)->layout());
        QVERIFY(nested);
        QCOMPARE(nested->spacing(), first->spacing());
        // Inside a layout: spacing 0 for boxes, inherited for grids.
        f.eval(QStringLiteral("var inner = new VyVBoxLayout(v); var g = new VyGridLayout(v);"));
        QCOMPARE(nested->count(), 2);
        QCOMPARE(nested->itemAt(0)->layout()->spacing(), 0);
        QCOMPARE(f.eval(QStringLiteral("g.rowCount() + ',' + g.colCount()")).toString(), QStringLiteral("1,1"));
        f.eval(QStringLiteral("var b = new VyBoxLayout(w); var d0 = b.direction; b.direction = VyBoxLayout.TopToBottom;"
                              "var d1 = b.direction; b.direction = 99;"));
        QCOMPARE(f.eval(QStringLiteral("d0 + ',' + d1 + ',' + b.direction")).toString(), QStringLiteral("0,2,2"));
        QCOMPARE(first->count(), 2);
    }

    void marginsAndGrid()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q); var g = new VyGridLayout(w); g.margin = 9; g.leftMargin = 5;"));
        QCOMPARE(f.eval(QStringLiteral("g.margin + ',' + g.topMargin + ',' + g.leftMargin")).toString(), QStringLiteral("-1,9,5"));
        f.eval(QStringLiteral("g.margin = 7;"));
        QCOMPARE(f.top.layout()->contentsMargins(), QMargins(7, 7, 7, 7));

        f.eval(QStringLiteral("var a = new VyWidget(w); var b = new VyWidget(w); g.addWidget(a, 2, 3);"
                              "g.addMultiCellWidget(b, 1, 2, 0, 3); g.setColStretch(1, 4);"));
        auto* grid = qobject_cast<QGridLayout*>(f.top.layout());
        int row, col, rs, cs;
        grid->getItemPosition(grid->indexOf(f.widget(QStringLiteral("a.getWidget()"))), &row, &col, &rs, &cs);
        QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({2, 3, 1, 1}));
        grid->getItemPosition(grid->indexOf(f.widget(QStringLiteral("b.getWidget()"))), &row, &col, &rs, &cs);
        QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({1, 0, 2, 4}));
        QCOMPARE(f.eval(QStringLiteral("g.colStretch(1)")).toInt32(), 4);
    }

    void boxSlotsAndAutoAdd()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q); var v = new VyVBoxLayout(w); v.addStretch(); v.addSpacing(3);"
                              "var x = new VyWidget(w); v.addWidget(x, 2);"));
        auto* box = qobject_cast<QBoxLayout*>(f.top.layout());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->stretch(0), 0);
        QCOMPARE(box->stretch(2), 2);
        // A layout cannot take itself or a layout placed elsewhere.
        f.eval(QStringLiteral("v.addLayout(v); var other = new VyHBoxLayout(new VyWidget(w)); v.addLayout(other);"));
        QCOMPARE(box->count(), 3);

        f.eval(QStringLiteral("v.autoAdd = true; var late = new VyWidget(w);"));
        QCOMPARE(f.eval(QStringLiteral("v.autoAdd")).toBool(), true);
        QCoreApplication::processEvents();
        QVERIFY(box->indexOf(f.widget(QStringLiteral("late.getWidget()"))) >= 0);
        f.eval(QStringLiteral("v.autoAdd = false;"));
        QCOMPARE(f.eval(QStringLiteral("v.autoAdd")).toBool(), false);
    }
};

QTEST_MAIN(TestWidgetBase)
#include "tst_widgetbase.moc"
