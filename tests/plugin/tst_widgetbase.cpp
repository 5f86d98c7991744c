// The widget wrapper base, its what's-this filter, the warning helper and the
// layout wrappers, driven from scripts.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vywarn.h"
#include "vyclassfactory.h"

#include <QApplication>

#include <QBoxLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWhatsThisClickedEvent>
#include <QWidget>

namespace {
// A Qt message handler is a plain function without user data, so the captured texts have to live
// in a global.
QStringList g_warnings;
// While this handler is installed, messages of other types are dropped rather than printed.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
}
} // namespace

// Notes the type of each event that reaches it and returns false, so that the event still goes on
// to the watched object.
struct Recorder : QObject
{
    QList<QEvent::Type> types;
    bool eventFilter(QObject*, QEvent* e) override { types << e->type(); return false; }
};

class TestWidgetBase : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // Each test builds its own fixture, so script globals such as w do not carry over from one
    // test to the next.
    struct Fixture : VyParentFixture
    {
        Fixture() { top.resize(300, 200); }
        QWidget* widget(const QString& expr)
        {
            // The cast gives null when the expression yields no QObject or one that is not a
            // QWidget. Callers therefore ask for w.getWidget() rather than the wrapper w.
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
        QTest::newRow("no marker") << QByteArray("/home/u/source/a.cpp") << "/home/u/source/a.cpp(42): hello %1";
        QTest::newRow("mixed case") << QByteArray("d:\\x\\Src\\b.cpp") << "\\Src\\b.cpp(42): hello %1";
        // Trees built on Unix give slashes: cut at the same component.
        QTest::newRow("slashes") << QByteArray("/home/u/src/a.cpp") << "/src/a.cpp(42): hello %1";
        QTest::newRow("slashes, last of two, any case") << QByteArray("/home/src/x/SrC/y/b.cpp") << "/SrC/y/b.cpp(42): hello %1";
        QTest::newRow("slash marker at start kept") << QByteArray("/src/a.cpp") << "/src/a.cpp(42): hello %1";
        QTest::newRow("mixed separators") << QByteArray("C:/work\\src/vy\\a.cpp") << "\\src/vy\\a.cpp(42): hello %1";
        QTest::newRow("later slash marker wins over backslash") << QByteArray("c:\\src\\w/src/a.cpp") << "/src/a.cpp(42): hello %1";
        QTest::newRow("not a whole component") << QByteArray("/home/u/mysrc/srcs/a.cpp") << "/home/u/mysrc/srcs/a.cpp(42): hello %1";
        // Inside this source tree (its root read from this file's path): from
        // the root, unless the tree's own path has a marker, which cuts.
        const QByteArray self(__FILE__);
        const QByteArray root = self.left(self.size() - int(qstrlen("tests/plugin/tst_widgetbase.cpp")));
        const bool marked = root.toLower().replace('\\', '/').contains("/src/");
        QTest::newRow("in the tree")
            << root + "pluginsource/VyCustomizeDlg/vjuiloader.cpp"
            << (marked ? QString() : QStringLiteral("pluginsource/VyCustomizeDlg/vjuiloader.cpp(42): hello %1"));
        QTest::newRow("in the tree, marker below the root") << root + "host/src/a.cpp" << "/src/a.cpp(42): hello %1";
        QTest::newRow("beside the tree") << root.left(root.size() - 1) + "x/a.cpp"
                                         << (marked ? QString() : QString::fromLatin1(root.left(root.size() - 1) + "x/a.cpp(42): hello %1"));
    }

    void warnAtSource()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        if (expected.isEmpty())
            QSKIP("the source tree's own path has a marker");
        g_warnings.clear();
        QtMessageHandler old = qInstallMessageHandler(captureWarnings);
        ::warnAtSource(file.constData(), 42, QStringLiteral("hello %1"));
        qInstallMessageHandler(old);
        QCOMPARE(g_warnings, QStringList{expected});
    }

    void geometryWritesKeepTheOtherCoordinate()
    {
        Fixture f;
        // The inner wrapper stands for q and the outer one makes a child of it, so the numbers are
        // relative to a parent. From (10, 20, 100, 50), the width write changes only 100 to 120
        // and the x write only 10 to 30.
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

    // The value objects scripts pass may leave fields out: a colour without
    // a is opaque, a point's or a size's missing field is 0.
    void valueTypesWithFieldsLeftOut_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString colour = QStringLiteral("w.paletteForegroundColor = %1; w.paletteForegroundColor");
        QTest::newRow("colour without a") << colour.arg("{r: 1, g: 2, b: 3}") << "#010203";
        QTest::newRow("colour with a at 0") << colour.arg("{r: 1, g: 2, b: 3, a: 0}") << "#00010203";
        QTest::newRow("colour with a at 255") << colour.arg("{r: 1, g: 2, b: 3, a: 255}") << "#010203";
        QTest::newRow("colour of channels only r") << colour.arg("{r: 255}") << "#ff0000";
        const QString point = QStringLiteral("w.x = 5; w.y = 9; var p = w.mapToParent(%1); [p.x, p.y].join()");
        QTest::newRow("point without y") << point.arg("{x: 3}") << "8,9";
        QTest::newRow("point without x") << point.arg("{y: 3}") << "5,12";
        QTest::newRow("point without fields") << point.arg("{}") << "5,9";
        const QString size = QStringLiteral("var b = new VyPushButton(w); b.iconSize = %1; [b.iconSize.width, b.iconSize.height].join()");
        QTest::newRow("size without height") << size.arg("{width: 20}") << "20,0";
        QTest::newRow("size without width") << size.arg("{height: 7}") << "0,7";
        QTest::newRow("size with both") << size.arg("{width: 20, height: 7}") << "20,7";
    }
    void valueTypesWithFieldsLeftOut()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q);"));
        QCOMPARE(f.str(code), expected);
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
        // Qt calls the most recently installed filter first, so the wrapper has to be constructed
        // after the recorder is installed.
        f.eval(QStringLiteral("var w = new VyWidget(child);"));
        QWidget* w = child;
        // A query that the filter leaves to the widget ends ignored.
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(w, &query);
        QVERIFY(!query.isAccepted());                                // empty text: no help
        QHelpEvent ask(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
        // sendEvent() returns true here because the filter stops the event.
        QVERIFY(QCoreApplication::sendEvent(w, &ask));                // consumed even when empty

        f.eval(QStringLiteral("w.whatsThis = 'Help <a href=\"http://x/\">x</a>'"));
        QCOMPARE(f.eval(QStringLiteral("w.whatsThis")).toString(), QStringLiteral("Help <a href=\"http://x/\">x</a>"));
        QVERIFY(w->whatsThis().isEmpty());                           // the widget's own text is untouched
        QHelpEvent query2(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(QCoreApplication::sendEvent(w, &query2));
        // The widget's own text is still empty, so the acceptance can only come from the filter.
        QVERIFY(query2.isAccepted());

        // Starting from an empty list lets the check below count just the links sent here. The
        // empty link is consumed like the other but adds no entry.
        m_app->clearShownURLs();
        QWhatsThisClickedEvent link(QStringLiteral("http://x/"));
        QVERIFY(QCoreApplication::sendEvent(w, &link));
        QWhatsThisClickedEvent empty{QString()};
        QVERIFY(QCoreApplication::sendEvent(w, &empty));
        QCOMPARE(m_app->shownURLs(), QStringList{QStringLiteral("http://x/")});

        // The recorder may already hold events from the steps above; after clearing, exactly one
        // entry shows that the filter passed the unrelated event on once.
        recorder.types.clear();
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(w, &other);
        QCOMPARE(recorder.types, QList<QEvent::Type>{QEvent::User});
    }

    // Every wrapper of one widget shares its filter: getters that make a new
    // wrapper per call leave nothing on the widget, and the text shown is the
    // one set last, through whichever wrapper.
    void whatsThisSharedByWrappers()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyButtonGroup(w); var k = new VyCheckBox(g); k.checked = true;"
                              "var d = new VyDialog(); d.setExtension(new VyWidget(w));"
                              "k.whatsThis = 'first';"
                              "for (var i = 0; i < 200; ++i) { g.checkedButton(); g.button(g.id(k)); g.buttons();"
                              "  new VyWidget(k.getWidget()); d.extension(); w.getLayout(); }"));
        f.collect();
        f.eval(QStringLiteral("for (var i = 0; i < 200; ++i) d.extension();"));
        f.collect();
        QWidget* box = f.widget(QStringLiteral("k.getWidget()"));
        QWidget* extension = f.widget(QStringLiteral("d.extension().getWidget()"));
        const auto filters = [](QWidget* widget) {
            return widget->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size();
        };
        QCOMPARE(filters(box), 1);
        QCOMPARE(filters(extension), 0);      // made only when needed
        f.eval(QStringLiteral("for (var i = 0; i < 20; ++i) d.extension().whatsThis = 'x' + i;"));
        f.collect();
        QCOMPARE(filters(extension), 1);
        QCOMPARE(f.str(QStringLiteral("d.extension().whatsThis")), QStringLiteral("x19"));

        // The first wrapper's text still answers, through the newest wrapper too.
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(QCoreApplication::sendEvent(box, &query));
        QCOMPARE(f.str(QStringLiteral("g.checkedButton().whatsThis")), QStringLiteral("first"));
        // Set through a later wrapper, it is what every wrapper reads.
        f.eval(QStringLiteral("g.checkedButton().whatsThis = 'latest';"));
        QCOMPARE(f.str(QStringLiteral("[k.whatsThis, g.button(g.id(k)).whatsThis].join()")), QStringLiteral("latest,latest"));
        f.eval(QStringLiteral("k.whatsThis = '';"));
        QHelpEvent none(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(box, &none);
        QVERIFY(!none.isAccepted());
        f.eval(QStringLiteral("d = null;"));
    }

    // A wrapped widget gets its filter when it first needs one, and until
    // then answers as one with empty text: a help request on it ends there,
    // even when a parent has help.
    void whatsThisFilterMadeWhenNeeded()
    {
        Fixture f;
        f.eval(QStringLiteral("w.whatsThis = 'parent help'; var c = new VyWidget(w);"));
        QWidget* child = f.widget(QStringLiteral("c.getWidget()"));
        QVERIFY(child->children().isEmpty());
        QCOMPARE(f.str(QStringLiteral("c.whatsThis")), QString());
        QVERIFY(child->children().isEmpty());
        Recorder parent;
        f.top.installEventFilter(&parent);
        for (int i = 0; i < 2; ++i) {
            QHelpEvent ask(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
            QVERIFY(QCoreApplication::sendEvent(child, &ask));
            QCOMPARE(child->children().size(), 1);
        }
        QVERIFY(!parent.types.contains(QEvent::WhatsThis));
        // A query with no text goes on to the parent, which has help.
        QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(1, 1));
        QCoreApplication::sendEvent(child, &query);
        QVERIFY(query.isAccepted());
        QVERIFY(parent.types.contains(QEvent::QueryWhatsThis));

        // A link clicked in help shown before any text is set opens it.
        m_app->clearShownURLs();
        f.eval(QStringLiteral("var e = new VyWidget(w);"));
        QWidget* other = f.widget(QStringLiteral("e.getWidget()"));
        QWhatsThisClickedEvent link(QStringLiteral("http://y/"));
        QVERIFY(QCoreApplication::sendEvent(other, &link));
        QCOMPARE(m_app->shownURLs(), QStringList{QStringLiteral("http://y/")});
        QCOMPARE(other->children().size(), 1);
    }

    // A later wrapper's filter goes ahead of filters installed after the
    // first wrapper, as a filter of its own would: the filter itself once
    // made, its stand-in before.
    void whatsThisFilterFirstAgainForANewWrapper_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("filter made") << "a.whatsThis = 'help'; a.whatsThis = '';";
        QTest::newRow("stand-in") << "";
    }

    void whatsThisFilterFirstAgainForANewWrapper()
    {
        QFETCH(QString, first);
        Fixture f;
        auto* child = new QWidget(&f.top);
        f.engine->globalObject().setProperty(QStringLiteral("child"), f.engine->newQObject(child));
        f.eval(QStringLiteral("var a = new VyWidget(child);") + first);
        Recorder recorder;
        child->installEventFilter(&recorder);
        f.eval(QStringLiteral("var b = new VyWidget(child);"));
        QHelpEvent ask(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
        QVERIFY(QCoreApplication::sendEvent(child, &ask));
        QVERIFY(!recorder.types.contains(QEvent::WhatsThis));
    }

    // No widget wrapper is made on a parent wrapper whose widget is gone, nor
    // on the desktop's: each class refuses as for any other bad argument, and
    // no window appears.
    void constructionOnGoneOrDesktopParentRefused()
    {
        Fixture f;
        f.eval(QStringLiteral("var gone = new VyWidget(w); var desk = new VyDesktopWidget();"));
        delete f.widget(QStringLiteral("gone.getWidget()"));
        QStringList widgetClasses;
        for (VyClassFactory* factory : VyScriptFixture::plugin().factories()) {
            const QString name = QString::fromLatin1(factory->className());
            // A widget class: its wrapper made on w holds a new child of w's widget.
            const QScriptValue made = f.eval(QStringLiteral("new %1(w)").arg(name));
            QObject* wrapper = made.toQObject();
            QWidget* widget = nullptr;
            if (!wrapper || !QMetaObject::invokeMethod(wrapper, "getWidget", Q_RETURN_ARG(QWidget*, widget))
                || !widget || widget->parentWidget() != &f.top)
                continue;
            widgetClasses << name;
            const int windows = QApplication::topLevelWidgets().size();
            for (const char* parent : {"gone", "desk"})
                QCOMPARE(f.str(QStringLiteral("new %1(%2)").arg(name, QLatin1String(parent))),
                         QStringLiteral("Error: Invalid argument(s) when constructing ") + name);
            QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        }
        QVERIFY2(widgetClasses.size() >= 40, qPrintable(widgetClasses.join(QLatin1Char(' '))));
    }

    void layoutsOnWidgets()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q); var h = new VyHBoxLayout(w);"));
        // Since w wraps q, a layout made on w is installed on top.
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
        // A QGridLayout without items already reports one row and one column.
        QCOMPARE(f.eval(QStringLiteral("g.rowCount() + ',' + g.colCount()")).toString(), QStringLiteral("1,1"));
        // The direction starts at LeftToRight (0) and changes to TopToBottom (2). The value 99 is
        // no direction and leaves the 2 in place.
        f.eval(QStringLiteral("var b = new VyBoxLayout(w); var d0 = b.direction; b.direction = VyBoxLayout.TopToBottom;"
                              "var d1 = b.direction; b.direction = 99;"));
        QCOMPARE(f.eval(QStringLiteral("d0 + ',' + d1 + ',' + b.direction")).toString(), QStringLiteral("0,2,2"));
        // The two items are v and b; inner and g sit inside v and do not count here.
        QCOMPARE(first->count(), 2);
    }

    void marginsAndGrid()
    {
        Fixture f;
        // Writing margin sets the four sides to 9, then leftMargin changes one to 5. With unequal
        // sides there is no common value, so margin reads -1 until the next write makes them equal
        // again.
        f.eval(QStringLiteral("var w = new VyWidget(q); var g = new VyGridLayout(w); g.margin = 9; g.leftMargin = 5;"));
        QCOMPARE(f.eval(QStringLiteral("g.margin + ',' + g.topMargin + ',' + g.leftMargin")).toString(), QStringLiteral("-1,9,5"));
        f.eval(QStringLiteral("g.margin = 7;"));
        QCOMPARE(f.top.layout()->contentsMargins(), QMargins(7, 7, 7, 7));

        // addMultiCellWidget() takes first and last row, then first and last column, both ends
        // included. Rows 1 to 2 and columns 0 to 3 thus become position (1, 0) with a span of 2 by
        // 4. Cell (2, 3) is shared with a, which the grid allows.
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

    // Row and column stretches are shares of 0 to 32768: factors of both
    // signs near the ends of int kept Qt's grid sizing from settling, so
    // showing the widget did not return.
    void gridStretchesBounded()
    {
        Fixture f;
        f.eval(QStringLiteral("var g = new VyGridLayout(new VyWidget(q));"
                              "var st = [2147483647, -2147483647, 32768, -32767, 1, -1, 5, -5, 2147483647, -2147483648, 3, 0];"
                              "for (var i = 0; i < st.length; ++i) { g.addWidget(new VyLabel(new VyWidget(q)), i, i);"
                              " g.setRowStretch(i, st[i]); g.setColStretch(i, st[st.length - 1 - i]); }"));
        f.top.resize(100, 3000);
        f.top.show();
        QVERIFY(f.top.isVisible());
        QCOMPARE(f.eval(QStringLiteral("var r = []; for (var i = 0; i < st.length; ++i) r.push(g.rowStretch(i)); r.join()")).toString(),
                 QStringLiteral("32768,0,32768,0,1,0,5,0,32768,0,3,0"));
        QCOMPARE(f.eval(QStringLiteral("var c = []; for (var i = 0; i < st.length; ++i) c.push(g.colStretch(i)); c.join()")).toString(),
                 QStringLiteral("0,3,0,32768,0,5,0,1,0,32768,0,32768"));
        f.top.hide();
    }

    void boxSlotsAndAutoAdd()
    {
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q); var v = new VyVBoxLayout(w); v.addStretch(); v.addSpacing(3);"
                              "var x = new VyWidget(w); v.addWidget(x, 2);"));
        auto* box = qobject_cast<QBoxLayout*>(f.top.layout());
        // The stretch, the spacing and x take indexes 0, 1 and 2. The stretch added without an
        // argument has factor 0, and the 2 given with x is found at index 2.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->stretch(0), 0);
        QCOMPARE(box->stretch(2), 2);
        // A layout cannot take itself or a layout placed elsewhere.
        f.eval(QStringLiteral("v.addLayout(v); var other = new VyHBoxLayout(new VyWidget(w)); v.addLayout(other);"));
        QCOMPARE(box->count(), 3);

        f.eval(QStringLiteral("v.autoAdd = true; var late = new VyWidget(w);"));
        QCOMPARE(f.eval(QStringLiteral("v.autoAdd")).toBool(), true);
        // The new child may be added only once the event loop runs, so pending events are
        // delivered before the layout is searched.
        QCoreApplication::processEvents();
        QVERIFY(box->indexOf(f.widget(QStringLiteral("late.getWidget()"))) >= 0);
        f.eval(QStringLiteral("v.autoAdd = false;"));
        QCOMPARE(f.eval(QStringLiteral("v.autoAdd")).toBool(), false);
    }

    // No layout takes its own widget or a widget above it, in any form: the
    // widget would become its own ancestor, and Qt would walk the parent
    // chain forever. `a` holds `w`, the layout's widget; `loose` and `deep`
    // are layouts without a widget that hold `a` (deep one level down) and
    // would move it under `w` once placed.
    void layoutsRefuseTheirWidgetAndAncestors_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("call");
        QTest::newRow("grid short form, own widget") << "VyGridLayout" << "l.addWidget(w)";
        QTest::newRow("grid short form, ancestor") << "VyGridLayout" << "l.addWidget(a)";
        QTest::newRow("grid cell, own widget") << "VyGridLayout" << "l.addWidget(w, 0, 0)";
        QTest::newRow("grid cell, ancestor") << "VyGridLayout" << "l.addWidget(a, 0, 0)";
        QTest::newRow("grid span, top ancestor") << "VyGridLayout" << "l.addWidget(top, 1, 1, 2, 2)";
        QTest::newRow("grid multi-cell, ancestor") << "VyGridLayout" << "l.addMultiCellWidget(a, 0, 0, 0, 0)";
        QTest::newRow("grid, layout holding an ancestor") << "VyGridLayout" << "l.addLayout(loose, 0, 0)";
        QTest::newRow("grid multi-cell, deep layout") << "VyGridLayout" << "l.addMultiCellLayout(deep, 0, 1, 0, 1)";
        QTest::newRow("vbox, ancestor") << "VyVBoxLayout" << "l.addWidget(a)";
        QTest::newRow("vbox stretch, own widget") << "VyVBoxLayout" << "l.addWidget(w, 1)";
        QTest::newRow("vbox, deep layout") << "VyVBoxLayout" << "l.addLayout(deep)";
        QTest::newRow("hbox, own widget") << "VyHBoxLayout" << "l.addWidget(w)";
        QTest::newRow("hbox stretch, ancestor") << "VyHBoxLayout" << "l.addWidget(a, 1)";
        QTest::newRow("hbox, layout holding an ancestor") << "VyHBoxLayout" << "l.addLayout(loose, 3)";
        QTest::newRow("box, top ancestor") << "VyBoxLayout" << "l.addWidget(top, 2)";
        QTest::newRow("nested box, ancestor") << "VyVBoxLayout" << "l = new VyHBoxLayout(l); l.addWidget(a)";
    }

    void layoutsRefuseTheirWidgetAndAncestors()
    {
        QFETCH(QString, layout);
        QFETCH(QString, call);
        Fixture f;
        f.eval(QStringLiteral("var top = new VyWidget(q), a = new VyWidget(top), w = new VyWidget(a), gone = new VyWidget(top);"));
        delete f.widget(QStringLiteral("gone.getWidget()"));
        f.eval(QStringLiteral("var loose = new VyHBoxLayout(gone); loose.addWidget(a);"
                              "var deep = new VyVBoxLayout(gone); new VyGridLayout(deep).addWidget(a, 0, 0);"
                              "var l = new %1(w);").arg(layout));
        QWidget* a = f.widget(QStringLiteral("a.getWidget()"));
        QWidget* w = f.widget(QStringLiteral("w.getWidget()"));
        QVERIFY(a && w && w->layout());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QLayout: Cannot add parent widget ")));
        f.eval(call);
        QCOMPARE(f.lastError, QString());
        QCOMPARE(w->parentWidget(), a);
        QCOMPARE(a->parentWidget(), &f.top);
        QLayout* l = qobject_cast<QLayout*>(f.eval(QStringLiteral("l.getLayout()")).toQObject());
        QVERIFY(l);
        QCOMPARE(l->count(), 0);
        QVERIFY(!f.eval(QStringLiteral("loose.getLayout()")).toQObject()->parent());
        QVERIFY(!f.eval(QStringLiteral("deep.getLayout()")).toQObject()->parent());
    }

    // A window between the layout's widget and the one offered (as a dialog
    // stands between its contents and the window it belongs to) hides no
    // ancestor: Qt's own ancestor test stops at the window.
    void layoutRefusesAnAncestorAcrossAWindow()
    {
        Fixture f;
        f.eval(QStringLiteral("var a = new VyWidget(q), win = new VyWidget(a), w = new VyWidget(win);"
                              "var l = new VyVBoxLayout(w);"));
        QWidget* a = f.widget(QStringLiteral("a.getWidget()"));
        QWidget* win = f.widget(QStringLiteral("win.getWidget()"));
        QVERIFY(a && win);
        win->setWindowFlags(Qt::Window);
        QWidget* aParent = a->parentWidget();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QLayout: Cannot add parent widget ")));
        f.eval(QStringLiteral("l.addWidget(a)"));
        QCOMPARE(f.lastError, QString());
        QCOMPARE(a->parentWidget(), aParent);
        QCOMPARE(win->parentWidget(), a);
    }

    // The same loose layout, holding a widget from elsewhere, is taken: its
    // widget moves under the layout's widget.
    void looseLayoutPlacedUnderAWidget()
    {
        Fixture f;
        f.eval(QStringLiteral("var gone = new VyWidget(w), other = new VyWidget(w), host = new VyWidget(w);"));
        delete f.widget(QStringLiteral("gone.getWidget()"));
        f.eval(QStringLiteral("var loose = new VyHBoxLayout(gone); loose.addWidget(other);"
                              "var l = new VyGridLayout(host); l.addLayout(loose, 1, 1);"));
        QCOMPARE(f.widget(QStringLiteral("other.getWidget()"))->parentWidget(), f.widget(QStringLiteral("host.getWidget()")));
        QCOMPARE(f.eval(QStringLiteral("l.rowCount()")).toInt32(), 2);
    }
};

QTEST_MAIN(TestWidgetBase)
#include "tst_widgetbase.moc"
