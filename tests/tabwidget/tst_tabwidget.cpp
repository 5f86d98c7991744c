// The tab widget as scripts see it: the page and corner wrappers it gives
// back, the order of its current-page signals, the list of pages kept by
// index, the page-based Qt3 forms, and wrappers the script has collected.
// Also the host tab widget's wheel switch.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyextendedtabwidget.h"

#include <QLabel>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>

// What scripts cannot do themselves: change the host tab widget directly.
class HostSide : public QObject
{
    Q_OBJECT
public slots:
    // Adds the page behind the script wrapper's back, so that the tests can see what the wrapper
    // answers for a page it was not told about.
    void addTab(QObject* tabs, QObject* page)
    {
        if (auto* t = qobject_cast<QTabWidget*>(tabs))
            t->addTab(qobject_cast<QWidget*>(page), QStringLiteral("C"));
    }
    // The new label is a child of the tab widget, which therefore deletes it. Qt hides the earlier
    // corner widget rather than deleting it.
    void replaceCorner(QObject* tabs)
    {
        if (auto* t = qobject_cast<QTabWidget*>(tabs))
            t->setCornerWidget(new QLabel(QStringLiteral("other"), t));
    }
};

// Checks the scripted tab widget against the host widget it wraps. Most tests run a script in a
// new Fixture, where `t` shows page a as current, b is the second tab, and c is a child of `t` but
// no tab; results come back joined into one string. HostSide and direct C++ calls change the host
// widget without the wrapper, and the signal tests read the `log` that the fixture's connections
// fill. The wheel test uses the host class alone, without a script engine.
class TestTabWidget : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // `t` holds the pages a and b; `log` records both currentChanged forms.
    struct Fixture : VyScriptFixture
    {
        QWidget top;
        HostSide host;
        Fixture()
        {
            // newQObject leaves ownership with C++ by default, which these two need: they are
            // members of the fixture and the engine must not delete them. As members they also go
            // before the engine, which belongs to the base class.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
            engine->globalObject().setProperty(QStringLiteral("host"), engine->newQObject(&host));
            // Both tabs are added before the signals are connected, so `log` starts empty although
            // the first tab became current. The brackets pick one form of the overloaded
            // currentChanged by its signature.
            eval(QStringLiteral("var w = new VyWidget(q), t = new VyTabWidget(w), log = [];"
                                "var a = new VyWidget(t), b = new VyWidget(t), c = new VyWidget(t);"
                                "a.name = 'a'; b.name = 'b'; c.name = 'c';"
                                "t.addTab(a, 'A'); t.addTab(b, 'B');"
                                "t['currentChanged(int)'].connect(function(i) { log.push(i); });"
                                "t['currentChanged(VyWidget*)'].connect(function(p) { log.push(p.name); });"));
            // A broken setup stops the program here; otherwise each row would fail with a result
            // that hides the cause.
            if (!lastError.isEmpty())
                qFatal("fixture script: %s", qPrintable(lastError));
        }
        // Gives the error text in place of the value when the script failed, so a row that throws
        // shows the reason in its comparison.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        QTabWidget* tabs() { return qobject_cast<QTabWidget*>(eval(QStringLiteral("t.getWidget()")).toQObject()); }
    };

private slots:
    void initTestCase() { m_app = new VyApp(this); }

    void hostWidget()
    {
        Fixture f;
        auto* host = qobject_cast<VyExtendedTabWidget*>(f.tabs());
        QVERIFY(host);
        QVERIFY(host->wheelSwitchesTabs());
        // The parent is the host widget behind `w`, not the script wrapper itself.
        QCOMPARE(host->parentWidget(), qobject_cast<QWidget*>(f.eval(QStringLiteral("w.getWidget()")).toQObject()));
        QCOMPARE(f.eval(QStringLiteral("t")).toQObject()->QObject::objectName(), QStringLiteral("TabWidget"));
    }

    void scriptInterface_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Index 2 is past the last tab. join writes null and undefined as nothing, hence the
        // expected text ending in a comma; the same holds for the other joined rows.
        QTest::newRow("same page wrappers back") << "[t.widget(0) === a, t.page(1) === b, t.widget(1) === t.widget(1), t.widget(2)].join()"
                                                 << "true,true,true,";
        // The count and indexOf see the new tab, but widget(2) has no page to give, because the
        // tab did not come through the wrapper.
        QTest::newRow("page added by other means") << "host.addTab(t.getWidget(), c.getWidget()); [t.count, t.widget(2), t.indexOf(c)].join()"
                                                  << "3,,2";
        QTest::newRow("current page") << "[t.currentWidget() === a, t.currentPageWidget() === a, t.currentIndex, t.currentPage].join()"
                                      << "true,true,0,0";
        QTest::newRow("empty tab widget has no current page") << "t.clear(); [t.count, t.currentWidget(), t.widget(0)].join()" << "0,,";
        // With two tabs present the index 99 becomes 2, and that real index is returned.
        QTest::newRow("insert beyond the end appends")
            << "[t.insertTab(99, c, 'C'), t.widget(2) === c, t.tabText(2)].join()" << "2,true,C";
        QTest::newRow("insert in front") << "[t.insertTab(0, c, 'C'), t.widget(0) === c, t.widget(1) === a, t.label(0)].join()"
                                        << "0,true,true,C";
        // Here the page comes first and the index last, or not at all. The tabs go from a, b to a,
        // c, b and then to a, c, b, x, so x is at 3.
        QTest::newRow("Qt3 insert forms") << "t.insertTab(c, 'C', 1); var x = new VyWidget(t); t.insertTab(x, 'X');"
                                             "[t.widget(1) === c, t.widget(3) === x, t.tabLabel(x)].join()"
                                          << "true,true,X";
        // If the wrapper dropped an entry from its page list for a refused index, widget(1) would
        // no longer be b.
        QTest::newRow("remove out of range leaves the list") << "t.removeTab(-1); t.removeTab(5); [t.count, t.widget(1) === b].join()"
                                                             << "2,true";
        QTest::newRow("remove page") << "t.removePage(a); [t.count, t.widget(0) === b, t.indexOf(a)].join()" << "1,true,-1";
        // setTabLabel and changeTab both set the text of the page's tab. The tool tip is read into
        // `tip` before it is removed, so the row shows it both set and empty.
        QTest::newRow("page-based forms") << "t.setTabLabel(a, 'First'); t.changeTab(b, 'Second'); t.setTabEnabled(b, false);"
                                             "t.setTabToolTip(a, 'tip'); var tip = t.tabToolTip(a); t.removeTabToolTip(a);"
                                             "[t.tabLabel(a), t.tabText(1), t.isTabEnabled(b), t.isTabEnabled(a), tip, t.tabToolTip(0)].join()"
                                          << "First,Second,false,true,tip,";
        // indexOf(c) is -1, and the page forms must not turn that into a real tab: reads give an
        // empty text and false, and tab 0 keeps its label and stays enabled.
        QTest::newRow("a page that is no tab") << "t.setTabLabel(c, 'C'); t.setTabEnabled(c, false);"
                                                  "[t.tabLabel(c), t.isTabEnabled(c), t.tabText(0), t.isTabEnabled(0)].join()"
                                               << ",false,A,true";
        QTest::newRow("what's this") << "t.setTabWhatsThis(1, 'help'); t.tabWhatsThis(1)" << "help";
        // West is 2. The positions run from 0 to 3, so 4 and -1 leave it unchanged. The names can
        // be read from the instance as well as from the constructor.
        QTest::newRow("tab position") << "t.tabPosition = VyTabWidget.West; var p = t.tabPosition; t.tabPosition = 4; t.tabPosition = -1;"
                                         "[p, t.tabPosition, t.North, t.South, t.East].join()"
                                      << "2,2,0,1,3";
        QTest::newRow("flags") << "t.documentMode = t.movable = t.tabsClosable = true; t.usesScrollButtons = false;"
                                  "[t.documentMode, t.movable, t.tabsClosable, t.usesScrollButtons].join()"
                               << "true,true,true,false";
        QTest::newRow("corner widget") << "t.setCornerWidget(c); [t.cornerWidget() === c, t.cornerWidget() === t.cornerWidget()].join()"
                                       << "true,true";
        // The wrapper of c must not be returned once another widget sits in the corner. A lone
        // null reads "null" here, as no join blanks it.
        QTest::newRow("corner replaced by other means") << "t.setCornerWidget(c); host.replaceCorner(t.getWidget()); t.cornerWidget()"
                                                        << "null";
        QTest::newRow("no corner") << "t.cornerWidget()" << "null";
        // null and a layout are no pages. `w` contains the tab widget and `t` is the tab widget,
        // so adding either would put a widget inside itself. The count of 2 shows that nothing was
        // added.
        QTest::newRow("refused pages") << "[t.addTab(null, 'x'), t.addTab(w, 'x'), t.insertTab(0, t, 'x'), t.addTab(new VyVBoxLayout(a), 'x'), t.count].join()"
                                       << "-1,-1,-1,-1,2";
    }

    void scriptInterface()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // A change of page signals the index, then the page; setCurrentWidget
    // and showPage send the page once more, also when it is current already.
    void currentSignals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The fixture starts on page a, so one change to index 1 logs 1 from the int form and then
        // b from the page form.
        QTest::newRow("index") << "t.currentIndex = 1" << "1,b";
        QTest::newRow("setCurrentPage") << "t.setCurrentPage(1)" << "1,b";
        QTest::newRow("showPage") << "t.showPage(b)" << "1,b,b";
        QTest::newRow("setCurrentWidget") << "t.setCurrentWidget(b)" << "1,b,b";
        QTest::newRow("showPage on the current page") << "t.showPage(a)" << "a";
        QTest::newRow("showPage on a page that is no tab") << "t.showPage(c)" << "";
        // The index is signalled, but no page follows it, since the wrapper does not know the page
        // at 2.
        QTest::newRow("page added by other means") << "host.addTab(t.getWidget(), c.getWidget()); t.currentIndex = 2" << "2";
        // b moves from index 1 to 0 and becomes current, so the log names its new index.
        QTest::newRow("removing the current tab") << "t.removeTab(0)" << "0,b";
    }

    void currentSignals()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        // The value of a script is that of its last statement, so the log is what counts, whatever
        // the row's own code returns.
        QCOMPARE(f.str(code + QStringLiteral("; log.join()")), expected);
    }

    // Tab close requests reach the script with the index.
    void closeRequest()
    {
        Fixture f;
        f.eval(QStringLiteral("t.tabsClosable = true; t.tabCloseRequested.connect(function(i) { log.push('close ' + i); });"));
        QTabBar* bar = f.tabs()->tabBar();
        auto* button = bar->tabButton(1, QTabBar::RightSide);
        // The style decides on which side of the tab the close button sits, so both are tried.
        if (!button)
            button = bar->tabButton(1, QTabBar::LeftSide);
        QVERIFY(button);
        f.top.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("close 1"));
    }

    // When the script has collected a page's or the corner's wrapper, the
    // tab widget answers a new wrapper of the same widget, and signals with it.
    void collectedWrappers()
    {
        Fixture f;
        // `p` is local to the function, so no script variable holds either wrapper after it
        // returns. The host widgets stay alive in the tab widget.
        f.eval(QStringLiteral("(function() { var p = new VyWidget(t);"
                              "  p.name = 'p'; t.addTab(p, 'P'); t.setCornerWidget(new VyWidget(t)); })();"));
        f.collect();
        QTabWidget* tabs = f.tabs();
        // The new wrapper still answers the name given through the old one, and while `p` holds it
        // the same object comes back each time.
        QCOMPARE(f.str(QStringLiteral("var p = t.widget(2); [p.name, p === t.widget(2), t.cornerWidget() !== null].join()")),
                 QStringLiteral("p,true,true"));
        QCOMPARE(f.eval(QStringLiteral("p.getWidget()")).toQObject(), tabs->widget(2));
        QCOMPARE(f.eval(QStringLiteral("t.cornerWidget().getWidget()")).toQObject(), tabs->cornerWidget());
        // With `p` cleared the page has no wrapper in use again, so the signal below has to find
        // or make one before it can pass the page on.
        f.eval(QStringLiteral("p = null;"));
        f.collect();
        QCOMPARE(f.str(QStringLiteral("log = []; t.currentIndex = 2; log.join()")), QStringLiteral("2,p"));
    }

    // Once the host widget is gone nothing answers and nothing crashes.
    void hostGone()
    {
        Fixture f;
        delete f.tabs();
        // The calls in the first line must return without an error, or str would give its message.
        // Joined with bars, the six reads are 0, three empty objects, an empty text and -1.
        QCOMPARE(f.str(QStringLiteral("t.addTab(c, 'C'); t.showPage(a); t.setCornerWidget(c); t.removeTab(0); t.clear();"
                                      "[t.count, t.widget(0), t.currentWidget(), t.cornerWidget(), t.tabText(0), t.indexOf(a)].join('|')")),
                 QStringLiteral("0|||||-1"));
        QCOMPARE(f.str(QStringLiteral("t.indexOf(a)")), QStringLiteral("-1"));
    }

    // The host tab widget lets its tab bar switch pages by wheel, or not.
    void hostWheelSwitch_data()
    {
        QTest::addColumn<bool>("switches");
        QTest::newRow("switches") << true;
        QTest::newRow("passes the wheel on") << false;
    }

    void hostWheelSwitch()
    {
        QFETCH(bool, switches);
        QWidget parent;
        auto* tabs = new VyExtendedTabWidget(&parent, switches);
        tabs->addTab(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
        tabs->addTab(new QLabel(QStringLiteral("two")), QStringLiteral("Two"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTabBar* bar = tabs->tabBar();
        const QPoint at = bar->tabRect(0).center();
        // An angle of -120 is one notch downwards, which moves a tab bar to the next tab when it
        // takes the event.
        QWheelEvent wheel(QPointF(at), QPointF(bar->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent returns after the event is handled, so the index can be read at once: 1 if the
        // bar took the wheel, still 0 if not.
        QApplication::sendEvent(bar, &wheel);
        QCOMPARE(tabs->currentIndex(), switches ? 1 : 0);
        QCOMPARE(tabs->wheelSwitchesTabs(), switches);
    }
};

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
