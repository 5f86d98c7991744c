// Popup menus as scripts see them: items by id and by position, insertion
// rules, submenus, pixmaps, checking, item parameters, the activated and
// highlighted signals, script functions connected to items, and the nested
// loop of exec driven from a timer.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyscriptengine.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Tests build a fresh Fixture, run script text against its menu `m` and compare the text that
// comes back with an expected string. The data functions supply that script text row by row; most
// rows join several answers with commas, so that one comparison checks them all. Signals and
// connected calls push words onto the script's global `log`, which the signal tests read
// afterwards to check what happened and in which order. Where exec would block, the user's action
// is scheduled first and takes place inside the nested loop.
class TestPopupMenu : public QObject
{
    Q_OBJECT

    // An engine with a live parent: `m` and `sub` are popup menus, `pix` a
    // 16x16 pixmap, `log` collects signals and connected calls.
    struct Fixture : VyScriptFixture
    {
        // As a member of the derived struct, the widget is destroyed before the base fixture's own
        // members.
        QWidget top;
        Fixture()
        {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::red);
            // newQObject leaves ownership with C++ by default, so collecting `q` does not delete
            // the member widget.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
            engine->globalObject().setProperty(QStringLiteral("pix"), engine->toScriptValue(pixmap));
            // These logging handlers are connected before those a row adds, so for the same signal
            // the log shows them first. They look up the global `log` when called, so a test can
            // empty it with `log = []` and stay connected.
            eval(QStringLiteral("var w = new VyWidget(q), m = new VyPopupMenu(w), sub = new VyPopupMenu(w), log = [];"
                                "m.activated.connect(function(id) { log.push('activated=' + id); });"
                                "m.highlighted.connect(function(id) { log.push('highlighted=' + id); });"
                                "m.aboutToShow.connect(function() { log.push('show'); });"
                                "m.aboutToHide.connect(function() { log.push('hide'); });"));
        }
        // An error replaces the value, so a row can expect the message of an exception, and an
        // unexpected one shows up in the failed comparison.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        // The name is resolved in the script at call time. A test that later sets the variable to
        // null has to fetch the menu first, as itemOwnership does.
        QMenu* menu(const QString& name = QStringLiteral("m"))
        {
            return qobject_cast<QMenu*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
        // A value that does not convert gives a default pixmap, so a null result covers both "no
        // pixmap" and "not a pixmap".
        QPixmap pixmap(const QString& code) { return qscriptvalue_cast<QPixmap>(eval(code)); }
    };

    // Acts on the open popup once the nested loop runs: chooses the item at
    // index, or closes the popup for a negative index.
    static void chooseLater(int index)
    {
        // The timer must be started before the blocking call; it fires once that call runs an
        // event loop. The lambda copies index because chooseLater has long returned by then.
        QTimer::singleShot(50, [index] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(popup);
            if (index < 0) {
                popup->close();
                return;
            }
            // index is a position among the actions, not an id. Making the action active first
            // highlights it, and Return then activates whatever is highlighted.
            popup->setActiveAction(popup->actions().at(index));
            QTest::keyClick(popup, Qt::Key_Return);
        });
    }

private slots:
    // Created once, before the first Fixture, and deleted with the test object that is its parent.
    void initTestCase() { new VyApp(this); }

    // Rows start with an empty menu. Text that may be empty is put in square brackets, so "[]" in
    // an expected value is an empty text and not a missing answer.
    void items_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tag") << "m.toString().indexOf('PopupMenu') >= 0 && m.getWidget().toString().indexOf('QMenu') >= 0" << "true";
        QTest::newRow("needs a parent") << "new VyPopupMenu()" << "Error: Invalid argument(s) when constructing VyPopupMenu";
        // Without an id an item gets 0, and ids need not be unique. A lookup takes the first match
        // in menu order, so text(0) answers 'a'.
        QTest::newRow("two items without ids report 0") << "[m.insertTextItem('a'), m.insertTextItem('b'), m.idAt(0), m.idAt(1), m.text(0), m.numItems()].join()"
                                                        << "0,0,0,0,a,2";
        // The separator has id 0 as well and now stands before 'a', so text(0) finds it first and
        // answers its empty text.
        QTest::newRow("separator in front takes id 0") << "m.insertTextItem('a'); [m.insertSeparator(0), m.numItems(), '[' + m.text(0) + ']'].join()"
                                                       << "0,2,[]";
        // Only -1 stands for "no item" here; other negative ids are stored and found like any id.
        QTest::newRow("negative id kept") << "[m.insertTextItem('a', -5), m.idAt(0), m.text(-5)].join()" << "-5,-5,a";
        QTest::newRow("id -1 finds nothing") << "m.insertTextItem('a'); '[' + m.text(-1) + ']'" << "[]";
        QTest::newRow("empty text still appends") << "[m.insertTextItem('', 3), m.numItems(), '[' + m.text(3) + ']'].join()" << "3,1,[]";
        // insertItem refuses an empty string with -1, while insertTextItem in the row above adds
        // an item for one.
        QTest::newRow("empty script string inserts nothing") << "[m.insertItem(''), m.numItems()].join()" << "-1,0";
        QTest::newRow("script string") << "[m.insertItem('Open', 4), m.text(4)].join()" << "4,Open";
        QTest::newRow("number inserts nothing") << "[m.insertItem(5), m.insertItem(5, 2), m.numItems()].join()" << "-1,-1,0";
        QTest::newRow("widget inserts nothing") << "[m.insertItem(w.getWidget(), 3), m.numItems()].join()" << "-1,0";
        // With three items the positions are 0 to 2, so index 99 puts the new one at position 3,
        // where idAt(3) finds id 7.
        QTest::newRow("index past the end appends") << "m.insertTextItem('a'); m.insertTextItem('b'); m.insertTextItem('c');"
                                                       "[m.insertItem(pix, 'p', 7, 99), m.idAt(3), m.text(7)].join()"
                                                    << "7,7,p";
        QTest::newRow("index -5 appends") << "m.insertTextItem('a', 1); m.insertTextItem('b', 2, -5); [m.idAt(0), m.idAt(1)].join()" << "1,2";
        QTest::newRow("index inserts before") << "m.insertTextItem('a', 1); m.insertTextItem('b', 2, 0); [m.idAt(0), m.idAt(1)].join()" << "2,1";
        QTest::newRow("idAt out of range") << "m.insertTextItem('a', 1); [m.idAt(-1), m.idAt(1)].join()" << "-1,-1";
        // Removing id 1 leaves b and c. Id 9 and position 5 match nothing and change nothing.
        // Position 1 is now c, so one item remains, b with id 2.
        QTest::newRow("remove by id and at index") << "m.insertTextItem('a', 1); m.insertTextItem('b', 2); m.insertTextItem('c', 3);"
                                                      "m.removeItem(1); m.removeItem(9); m.removeItemAt(5); m.removeItemAt(1);"
                                                      "[m.numItems(), m.idAt(0)].join()"
                                                   << "1,2";
        QTest::newRow("clear") << "m.insertTextItem('a'); m.insertSeparator(); m.clear(); m.numItems()" << "0";
        // The calls run from left to right. With no item 42 the answer is the id itself, 42; a new
        // item starts with parameter 0; setting 8 succeeds and is read back; setting it for the
        // absent item 43 answers false.
        QTest::newRow("item parameters") << "[m.itemParameter(42), m.insertTextItem('x', 42), m.itemParameter(42), m.setItemParameter(42, 8),"
                                            " m.itemParameter(42), m.setItemParameter(43, 1)].join()"
                                         << "42,42,0,true,8,false";
        // The first check has no effect because neither menu nor item is checkable. Once the menu
        // is, checking works even for an item inserted earlier, and that item then reports itself
        // checkable.
        QTest::newRow("checking needs a checkable menu") << "m.insertTextItem('x', 1); m.setItemChecked(1, true); var a = m.isItemChecked(1);"
                                                            "m.checkable = true; m.setItemChecked(1, true);"
                                                            "[a, m.checkable, m.isItemChecked(1), m.isItemCheckable(1)].join()"
                                                         << "false,true,true,true";
        // The menu's own checkable property stays untouched here: making the single item checkable
        // is enough.
        QTest::newRow("checkable items check anyway") << "m.insertTextItem('x', 1); m.setItemCheckable(1, true); m.setItemChecked(1, true);"
                                                         "var a = m.isItemChecked(1); m.setItemChecked(1, false); [a, m.isItemChecked(1)].join()"
                                                      << "true,false";
        // Qt Script also offers a method under its full signature, which selects one overload. An
        // unknown id, here 2, gives an empty text.
        QTest::newRow("what's this by signature") << "m.insertTextItem('x', 1); m.setWhatsThis(1, 'help');"
                                                     "[m['whatsThis(int)'](1), '[' + m['whatsThis(int)'](2) + ']'].join()"
                                                  << "help,[]";
        // The last answer is for id 2, which does not exist: an absent item counts as disabled.
        QTest::newRow("enabled and visible") << "m.insertTextItem('x', 1); var a = [m.isItemEnabled(1), m.isItemVisible(1)];"
                                                "m.setItemEnabled(1, false); m.setItemVisible(1, false);"
                                                "a.concat([m.isItemEnabled(1), m.isItemVisible(1), m.isItemEnabled(2)]).join()"
                                             << "true,true,false,false,false";
        // An empty string is a valid new text for an existing item, although insertItem would add
        // nothing for it.
        QTest::newRow("setText and changeItem with a string") << "m.insertTextItem('x', 1); m.setText(1, 'y'); var t = m.text(1);"
                                                                 "m.changeItem(1, ''); [t, '[' + m.text(1) + ']'].join()"
                                                              << "y,[]";
        // The handle is no item with an id, so the call answers -1; its effect is seen in tearOff,
        // read before and after.
        QTest::newRow("tear-off handle") << "[m.tearOff, m.insertTearOffHandle(), m.tearOff].join()" << "false,-1,true";
    }

    void items()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // A submenu item is the submenu's own menu action; a missing submenu, the
    // menu itself or a menu that already holds this one inserts nothing.
    void submenus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text submenu") << "[m.insertTextSubmenuItem('More', sub.getWidget(), 9), m.text(9), m.numItems()].join()" << "9,More,1";
        QTest::newRow("script string submenu") << "[m.insertItem('More', sub.getWidget(), 9), m.text(9)].join()" << "9,More";
        QTest::newRow("pixmap and text submenu") << "[m.insertSubmenuItem(pix, 'P', sub.getWidget(), 2), m.text(2)].join()" << "2,P";
        QTest::newRow("pixmap submenu") << "m.insertPixmapSubmenuItem(pix, sub.getWidget(), 3)" << "3";
        // The id stays on the submenu's action, which removeItem takes out of the menu without
        // destroying. Inserting it again without an id therefore answers 9, not the 0 a new item
        // would get.
        QTest::newRow("keeps the submenu's id") << "m.insertTextSubmenuItem('More', sub.getWidget(), 9); m.removeItem(9);"
                                                   "m.insertTextSubmenuItem('Again', sub.getWidget())"
                                                << "9";
        // With null in place of the submenu the call still adds an ordinary item under the given
        // id: it answers 1, the text is x and the count is 1.
        QTest::newRow("no submenu: a plain item") << "[m.insertTextSubmenuItem('x', null, 1), m.text(1), m.numItems()].join()" << "1,x,1";
        QTest::newRow("no submenu, script value: a plain item")
            << "[m.insertItem('y', null, 2), m.insertPixmapSubmenuItem(pix, null, 3), m.text(2), m.numItems()].join()" << "2,3,y,2";
        QTest::newRow("itself") << "[m.insertTextSubmenuItem('me', m.getWidget(), 1), m.numItems()].join()" << "-1,0";
        // `sub` already holds `m`, so putting `sub` into `m` would close a loop. The insertion
        // answers -1 and `m` stays empty.
        QTest::newRow("a cycle") << "sub.insertTextSubmenuItem('m', m.getWidget(), 1); [m.insertTextSubmenuItem('sub', sub.getWidget(), 2), m.numItems()].join()"
                                 << "-1,0";
    }

    void submenus()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // The steps share one menu and build on each other: ids 1, 0, 2 and 3 are filled in turn and
    // then changed, so the order matters.
    void pixmaps()
    {
        Fixture f;
        QVERIFY(f.pixmap(QStringLiteral("m.pixmap(1)")).isNull());
        QCOMPARE(f.str(QStringLiteral("m.insertTextItem('plain', 1)")), QStringLiteral("1"));
        QVERIFY(f.pixmap(QStringLiteral("m.pixmap(1)")).isNull());
        // A pixmap handed out by the engine is a variant, and makes an item.
        // (With an id after it, the call is the pixmap-and-text form.)
        QCOMPARE(f.str(QStringLiteral("[m.insertItem(pix), m.numItems()].join()")), QStringLiteral("0,2"));
        QCOMPARE(f.pixmap(QStringLiteral("m.pixmap(0)")).size(), QSize(16, 16));
        // The 2 is taken as the item's text, so the new item again gets id 0. text(0) still
        // answers the empty text of the first pixmap item, which stands earlier in the menu.
        QCOMPARE(f.str(QStringLiteral("[m.insertItem(pix, 2), m.text(0)].join()")), QStringLiteral("0,"));
        QCOMPARE(f.str(QStringLiteral("m.insertItem(pix, 'two', 2)")), QStringLiteral("2"));
        QCOMPARE(f.pixmap(QStringLiteral("m.pixmap(2)")).size(), QSize(16, 16));
        QCOMPARE(f.str(QStringLiteral("m.insertPixmapItem(pix, 3)")), QStringLiteral("3"));
        QCOMPARE(f.pixmap(QStringLiteral("m.pixmap(3)")).size(), QSize(16, 16));
        // A number is neither text nor pixmap; changing the item to one takes its pixmap away.
        f.eval(QStringLiteral("m.changeItem(3, 7)"));
        QVERIFY(f.pixmap(QStringLiteral("m.pixmap(3)")).isNull());
        f.eval(QStringLiteral("m.setPixmap(1, pix)"));
        QCOMPARE(f.pixmap(QStringLiteral("m.pixmap(1)")).size(), QSize(16, 16));
        f.eval(QStringLiteral("m.changeItem(2, pix)"));
        QCOMPARE(f.pixmap(QStringLiteral("m.pixmap(2)")).size(), QSize(16, 16));
    }

    // activated and highlighted carry the item's id; a negative id emits
    // nothing.
    void itemSignals_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with id") << "m.insertTextItem('a', 5)" << "highlighted=5,activated=5";
        // An item inserted without an id has id 0 and still emits; only a negative id keeps the
        // signals quiet.
        QTest::newRow("without id") << "m.insertTextItem('a')" << "highlighted=0,activated=0";
        QTest::newRow("negative id") << "m.insertTextItem('a', -3)" << "";
    }

    void itemSignals()
    {
        QFETCH(QString, insert);
        QFETCH(QString, expected);
        Fixture f;
        f.eval(insert);
        // value(0) gives null for an empty menu instead of asserting, so a failed insertion is
        // reported by the next line.
        QAction* action = f.menu()->actions().value(0);
        QVERIFY(action);
        // hover and trigger emit the action's signals without opening the menu. Their order here
        // is the order the expected log has.
        action->hover();
        action->trigger();
        QCOMPARE(f.str(QStringLiteral("log.join()")), expected);
    }

    // The script road: a function, or the receiver's member named with or
    // without a parameter list; each successful connection is told to the
    // host.
    void connectItem_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("expected");   // result;calls after one trigger
        QTest::newRow("function") << "m.connectItem(1, null, function() { log.push('f'); })" << "true;f";
        // The handler logs whether `this` is `o`, so "o:true" shows that the member was found and
        // also that it ran on the receiver.
        QTest::newRow("member with parameter list") << "m.connectItem(1, o, 'pick(int)')" << "true;o:true";
        QTest::newRow("bare member name") << "m.connectItem(1, o, 'pick')" << "true;o:true";
        QTest::newRow("function with receiver") << "m.connectItem(1, o, o.pick)" << "true;o:true";
        QTest::newRow("missing member") << "m.connectItem(1, o, 'nothing()')" << "false;";
        QTest::newRow("missing item") << "m.connectItem(2, null, function() { log.push('f'); })" << "false;";
        QTest::newRow("not a function") << "m.connectItem(1, null, 5)" << "false;";
        // `&&` yields the result of the disconnection. The expected "true;" then means that both
        // calls succeeded and that the trigger reached no function.
        QTest::newRow("disconnected") << "var g = function() { log.push('g'); }; m.connectItem(1, null, g) && m.disconnectItem(1, null, g)" << "true;";
        QTest::newRow("disconnect unknown") << "m.disconnectItem(1, o, 'nothing')" << "false;";
    }

    void connectItem()
    {
        QFETCH(QString, connect);
        QFETCH(QString, expected);
        Fixture f;
        // The list is kept for the whole class, not per engine, so connections made by earlier
        // rows would be counted below.
        VyScriptEngine::clearRegisteredConnections();
        f.eval(QStringLiteral("m.insertTextItem('x', 1);"
                              "var o = { pick: function() { log.push('o:' + (this === o)); } }; log = [];"));
        const QString result = f.str(connect);
        f.eval(QStringLiteral("log = []"));
        QMenu* menu = f.menu();
        menu->actions().at(0)->trigger();
        // Splitting an empty log would otherwise give one empty entry, which would be taken for a
        // call.
        const QStringList calls = f.str(QStringLiteral("log.join()")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Only calls made through the connection count, not the menu's signals.
        QStringList own;
        for (const QString& c : calls)
            if (!c.startsWith(QLatin1String("activated")) && !c.startsWith(QLatin1String("highlighted")))
                own << c;
        QCOMPARE(result + QLatin1Char(';') + own.join(QLatin1Char(',')), expected);
        // The host hears of each successful connection, disconnections aside.
        const QList<VyScriptConnection> told = VyScriptEngine::registeredConnections();
        // The disconnected row also expects one entry: its connection was told when it was made,
        // and disconnecting does not take it back.
        QCOMPARE(told.size(), result == QLatin1String("true") ? 1 : 0);
        if (!told.isEmpty()) {
            // The leading 2 is the code that Qt's SIGNAL macro puts before a signature. The sender
            // is the item's action, not the menu.
            QCOMPARE(told.first().signal, QStringLiteral("2triggered()"));
            QCOMPARE(told.first().sender.data(), menu->actions().at(0));
        }
    }

    // exec runs a nested loop and answers the chosen id, -1 when dismissed.
    void exec_data()
    {
        // choose is a position or negative to dismiss: 0 is the item with id 3, 1 the item with id
        // 7, so choosing 1 makes exec answer 7.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("choose");
        QTest::addColumn<QString>("expected");   // result;log
        // The menu hides before the chosen item is triggered, which is why "hide" stands before
        // "activated=7" and "f".
        QTest::newRow("choose") << "" << "m.exec()" << 1 << "7;show,highlighted=7,hide,activated=7,f";
        QTest::newRow("dismissed") << "" << "m.exec()" << -1 << "-1;show,hide";
        QTest::newRow("at a point") << "" << "m.exec({x: 20, y: 20}, 1)" << 0 << "3;show,highlighted=3,hide,activated=3";
        QTest::newRow("at a point, index out of range") << "" << "m.exec({x: 20, y: 20}, 9)" << -1 << "-1;show,hide";
        // The row's handler is connected after the one logging f, so it empties the menu in the
        // middle of the activation. exec still answers 7, and numItems, evaluated after it, gives
        // 0.
        QTest::newRow("handler clears the menu") << "m.connectItem(7, null, function() { m.clear(); log.push('cleared'); });"
                                                 << "[m.exec(), m.numItems()].join()" << 1 << "7,0;show,highlighted=7,hide,activated=7,f,cleared";
        // The chosen item leaves the menu before it is triggered. Its connected function still
        // runs and exec still answers 7, but the menu no longer emits activated. Only the item
        // with id 3 is left.
        QTest::newRow("aboutToHide removes the chosen item") << "m.aboutToHide.connect(function() { m.removeItem(7); });"
                                                             << "[m.exec(), m.numItems()].join()" << 1 << "7,1;show,highlighted=7,hide,f";
        QTest::newRow("aboutToHide clears the menu") << "m.aboutToHide.connect(function() { m.clear(); });"
                                                     << "[m.exec(), m.numItems()].join()" << 1 << "7,0;show,highlighted=7,hide,f";
    }

    void exec()
    {
        QFETCH(QString, setup);
        QFETCH(QString, call);
        QFETCH(int, choose);
        QFETCH(QString, expected);
        Fixture f;
        // The row's setup runs as part of the same script, after f is connected, so its handlers
        // for item 7 come after f.
        f.eval(QStringLiteral("m.insertTextItem('three', 3); m.insertTextItem('seven', 7);"
                              "m.connectItem(7, null, function() { log.push('f'); });")
               + setup);
        chooseLater(choose);
        const QString result = f.str(call);
        // Hovering while the menu opens may add more highlights; keep the first.
        QStringList log = f.str(QStringLiteral("log.join()")).split(QLatin1Char(','));
        // Going backwards keeps the positions still to be visited valid after a removal. An entry
        // goes only if the same text occurs earlier: in show,highlighted=7,highlighted=7,hide the
        // one at position 2 is dropped.
        for (int i = log.size() - 1; i > 0; --i)
            if (log.at(i).startsWith(QLatin1String("highlighted")) && log.indexOf(log.at(i)) < i)
                log.removeAt(i);
        QCOMPARE(result + QLatin1Char(';') + log.join(QLatin1Char(',')), expected);
        // An open popup would be found by the next row's chooseLater in place of its own.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // popup returns at once; idAt(point) answers the item there when a
    // lookup by its id finds that item, else -1.
    void popupAndIdAtPoint()
    {
        Fixture f;
        // The ids are 3, 0 and 3. The log is emptied between setActiveItem and popup, so that only
        // what popup itself causes is compared below.
        f.eval(QStringLiteral("m.insertTextItem('a', 3); m.insertTextItem('b'); m.insertTextItem('c', 3); m.setActiveItem(0);"
                              "log = []; m.popup({x: 30, y: 30}, 0)"));
        QMenu* menu = f.menu();
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("show"));
        const QList<QAction*> actions = menu->actions();
        // The action's geometry is in the menu's own coordinates, the ones idAt(QPoint) expects.
        auto idAtItem = [&](int i) {
            const QPoint c = menu->actionGeometry(actions.at(i)).center();
            return f.str(QStringLiteral("m['idAt(QPoint)']({x: %1, y: %2})").arg(c.x()).arg(c.y()));
        };
        QCOMPARE(idAtItem(0), QStringLiteral("3"));
        QCOMPARE(idAtItem(1), QStringLiteral("0"));
        // The third item also has id 3, but a lookup of 3 ends at the first item, which is a
        // different one, so the answer is -1.
        QCOMPARE(idAtItem(2), QStringLiteral("-1"));
        QCOMPARE(f.str(QStringLiteral("m['idAt(QPoint)']({x: -10, y: -10})")), QStringLiteral("-1"));
        // setActiveItem goes by id: 0 means 'b' at position 1. Taken as a position it would be
        // 'a', and the signal would carry 3.
        f.eval(QStringLiteral("log = []; m.setActiveItem(0)"));
        QCOMPARE(f.str(QStringLiteral("log.join()")), QStringLiteral("highlighted=0"));
        menu->close();

        // Distinct ids: the first and the last item answer their own.
        Fixture g;
        g.eval(QStringLiteral("m.insertTextItem('a', 5); m.insertTextItem('b', 6); m.popup({x: 30, y: 30}, 0)"));
        QMenu* other = g.menu();
        QTRY_COMPARE(QApplication::activePopupWidget(), other);
        for (int i = 0; i < 2; ++i) {
            const QPoint c = other->actionGeometry(other->actions().at(i)).center();
            // Position 0 must answer 5 and position 1 must answer 6.
            QCOMPARE(g.str(QStringLiteral("m['idAt(QPoint)']({x: %1, y: %2})").arg(c.x()).arg(c.y())),
                     QString::number(5 + i));
        }
        other->close();
    }

    // Text and pixmap items belong to the wrapper: they survive clear() and
    // go with the wrapper; separators belong to the menu.
    void itemOwnership()
    {
        Fixture f;
        f.eval(QStringLiteral("m.insertTextItem('a', 1); m.insertSeparator(); m.insertTextSubmenuItem('s', sub.getWidget(), 2)"));
        QMenu* menu = f.menu();
        // A QPointer turns null when its action is deleted, which lets the checks below tell
        // deleted actions from those merely removed.
        QPointer<QAction> item = menu->actions().at(0);
        QPointer<QAction> separator = menu->actions().at(1);
        QPointer<QAction> submenuItem = menu->actions().at(2);
        QObject* wrapper = f.eval(QStringLiteral("m")).toQObject();
        QCOMPARE(item->parent(), wrapper);
        QCOMPARE(separator->parent(), menu);
        f.eval(QStringLiteral("m.clear()"));
        // clear deletes just the actions the menu owns. The separator is its child; the text item
        // is the wrapper's, and the submenu item belongs to the submenu.
        QVERIFY(item && !separator && submenuItem);
        // The new item is in the menu when the script gives up its last reference, while 'a' has
        // already left it; both must go with the wrapper.
        f.eval(QStringLiteral("m.insertTextItem('b', 4); m = null"));
        QPointer<QAction> later = menu->actions().value(0);
        QVERIFY(later);
        f.collect();
        QVERIFY(!later && !item);
        // The QMenu outlives its wrapper, and a deleted action takes itself out of the menu, so
        // none is left.
        QCOMPARE(menu->actions().size(), 0);
    }
};

// Menus need a QApplication, which QTEST_MAIN creates when the widgets module is used.
QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
