// Asset views as scripts see them: selection by name (case, file names,
// top-level rows only, empty and missing input), the selection handed out
// last-first, the index signals turned into containers and assets, the
// context menu that handlers extend and that ends in Refresh, paging, and
// members called on views that are gone.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyassetcontainer.h"
#include "vyassetview.h"
#include "vymenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

// Drives script wrappers for a container view and an asset view, and checks what scripts get back
// from them. Most slots build their own Fixture, run a snippet through it and compare the result
// as one string, so the rows of a data table cannot influence each other. Where script calls are
// not enough, the test fetches the host widget behind a wrapper and emits its signals, sends it
// input or deletes it. Handlers written in script then append to the global `log`, which is read
// back at the end to check both content and order. The application object has to exist before any
// of this, which is why initTestCase creates it.
class TestAssetViews : public QObject
{
    Q_OBJECT

    // A library: root "Library" with the containers Poses (three assets and
    // a child "Deep"), Materials and Figures. `cv` shows the root, `av`
    // the poses; `log` collects what handlers see; `names(list)` reads a
    // selection list.
    struct Fixture : VyScriptFixture
    {
        // As a member it is destroyed before the VyScriptFixture base, and the script side only
        // refers to it through `q`.
        QWidget top;
        VyTSharedPointer<VyTypeAssetContainer> root{new VyTypeAssetContainer(QStringLiteral("Library"))};
        // A plain pointer that does not keep the container alive; it is initialised from `root`,
        // so it has to be declared after it. Once no parent and no view holds the container, it
        // must not be used.
        VyTypeAssetContainer* poses = root->addContainer(QStringLiteral("Poses"));
        Fixture()
        {
            // The three assets carry a plain path, a file URL and a backslash path with a ".."
            // step, so that matching by file name is tried on each form. Display name and file
            // name differ on purpose: "Sit" is found as sit_down.pose, not as sit.pose.
            poses->addAsset(QStringLiteral("Walk"), QStringLiteral("/lib/poses/walk.pose"));
            poses->addAsset(QStringLiteral("Run"), QStringLiteral("file:///lib/poses/Run.pose"));
            poses->addAsset(QStringLiteral("Sit"), QStringLiteral("C:\\lib\\poses\\..\\poses\\sit_down.pose"));
            poses->addContainer(QStringLiteral("Deep"));
            root->addContainer(QStringLiteral("Materials"));
            root->addContainer(QStringLiteral("Figures"));
            top.resize(400, 400);
            // newQObject leaves ownership with C++ by default, so the engine does not delete the
            // stack-held widget or the containers when it collects these script objects.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
            engine->globalObject().setProperty(QStringLiteral("root"), engine->newQObject(root.data()));
            engine->globalObject().setProperty(QStringLiteral("poses"), engine->newQObject(poses));
            // These are globals, so later eval calls on the same fixture can use them. `names`
            // writes 'null' for an empty entry instead of throwing, which makes such an entry
            // visible in a comparison.
            eval(QStringLiteral("var w = new VyWidget(q), cv = new VyAssetContainerListView(w), av = new VyAssetListView(w), log = [];"
                                "cv.setRootContainer(root); av.setContainer(poses);"
                                "function names(list) { return list.map(function(x) { return x ? x.getName() : 'null'; }).join('|'); }"));
        }
        // Gives the value of the snippet's last expression as text, or the error message if it
        // failed. That lets a data row expect an error in the same way as a value, and it is why
        // the snippets end in an expression.
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        // Asks the wrapper for its widget through the script API. The cast gives null if the
        // object is gone or is not a View, so callers can also pass a base class such as
        // QAbstractItemView.
        template <class View>
        View* host(const char* wrapper)
        {
            return qobject_cast<View*>(eval(QString::fromLatin1(wrapper) + QStringLiteral(".getWidget()")).toQObject());
        }
        VyAssetContainerView* containerView() { return host<VyAssetContainerView>("cv"); }
        VyAssetView* assetView() { return host<VyAssetView>("av"); }
    };

private slots:
    // Runs once before all other slots; the test object is the parent and deletes it at the end.
    void initTestCase() { new VyApp(this); }

    void interface_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("container view needs a parent") << "new VyAssetContainerListView()"
                                                       << "Error: Invalid argument(s) when constructing VyAssetContainerListView";
        QTest::newRow("asset view needs a widget") << "new VyAssetListView(1)"
                                                   << "Error: Invalid argument(s) when constructing VyAssetListView";
        // The values are those of QAbstractItemView::SelectionMode. They are read from both
        // instances and from a constructor, so the constants have to be reachable in both places.
        QTest::newRow("enumeration") << "[cv.NoSelection, cv.ContiguousSelection, av.MultiSelection, VyAssetListView.ExtendedSelection].join()"
                                     << "0,4,2,3";
        // Starts at 3 (extended) and goes to 2 (multi). Assigning 9 and then -1 leaves it at 2
        // without an error, which gives 3,2,2,2.
        QTest::newRow("selection mode, out of range kept") << "var a = [cv.selectionMode]; cv.selectionMode = av.MultiSelection; a.push(cv.selectionMode);"
                                                              "cv.selectionMode = 9; a.push(cv.selectionMode); cv.selectionMode = -1; a.push(cv.selectionMode); a.join()"
                                                           << "3,2,2,2";
        QTest::newRow("root and container as objects") << "[cv.getRootContainer().getName(), av.getContainer().getName()].join()" << "Library,Poses";
        QTest::newRow("container taken back from its object") << "av.setContainer(cv.getRootContainer()); av.getContainer().getName()" << "Library";
        // String() is needed because join() turns a null element into an empty string, which would
        // hide the difference between null and "". A view without a container reports 0 pages, not
        // 1.
        QTest::newRow("null container") << "av.setContainer(null); cv.setRootContainer(null); [String(av.getContainer()), String(cv.getRootContainer()), av.getNumPages()].join()"
                                        << "null,null,0";
        // The wrong type raises a TypeError before anything changes, so the view still shows Poses
        // afterwards.
        QTest::newRow("a widget is no container") << "try { av.setContainer(w); } catch (e) { [e.name, av.getContainer().getName()].join(); }"
                                                  << "TypeError,Poses";
        QTest::newRow("extensions") << "var a = [av.isExtensionsShown()]; av.showExtensions(true); a.push(av.isExtensionsShown()); a.join()" << "false,true";
        // Pages count from 0, so a view with a single page is on page 0.
        QTest::newRow("one page at first") << "[cv.getNumPages(), cv.getPage(), av.getNumPages()].join()" << "1,0,1";
    }

    void interface()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
        // Read from the wrapper itself, not from its host widget, and after the row's snippet has
        // run, so the name also has to survive failed constructions and null containers.
        QCOMPARE(f.eval("cv").toQObject()->QObject::objectName(), QStringLiteral("AssetContainerListView"));
        QCOMPARE(f.eval("av").toQObject()->QObject::objectName(), QStringLiteral("AssetListView"));
    }

    // Each row: a selection call; its result and the selection's names.
    void selection_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("case ignored") << "[cv.selectContainers(['poses']), names(cv.getSelectedContainers())].join()" << "true,Poses";
        // The names are given as Poses, Figures and come back as Figures|Poses.
        QTest::newRow("several, last selected first") << "[cv.selectContainers(['Poses', 'figures']), names(cv.getSelectedContainers())].join()"
                                                      << "true,Figures|Poses";
        // One hit is enough for true; unknown and empty names are passed over without ending the
        // search.
        QTest::newRow("miss skipped") << "[cv.selectContainers(['Nothing', '', 'Materials']), names(cv.getSelectedContainers())].join()"
                                      << "true,Materials";
        // Names that match nothing still replace the old selection, so the second element is empty
        // and the text ends in a comma. The empty list two rows below differs: it returns false
        // too but leaves Poses selected.
        QTest::newRow("no match clears, false") << "cv.selectContainers(['Poses']); [cv.selectContainers(['zzz']), names(cv.getSelectedContainers())].join()"
                                                << "false,";
        // Deep exists, but as a child of Poses, so it is not a row directly below the root.
        QTest::newRow("only top-level rows") << "[cv.selectContainers(['Deep']), cv.getSelectedContainers().length].join()" << "false,0";
        QTest::newRow("empty list keeps the selection") << "cv.selectContainers(['Poses']); [cv.selectContainers([]), names(cv.getSelectedContainers())].join()"
                                                        << "false,Poses";
        QTest::newRow("no root keeps the selection") << "cv.selectContainers(['Poses']); var r = cv.getRootContainer(); cv.setRootContainer(null);"
                                                        "var a = cv.selectContainers(['Poses']); cv.setRootContainer(r); a"
                                                     << "false";
        // Only the last part of the path counts and case is ignored: 'WALK.pose' finds
        // /lib/poses/walk.pose.
        QTest::newRow("assets by short file name") << "[av.selectAssets(['WALK.pose', 'sit_down.pose']), names(av.getSelectedAssets())].join()"
                                                   << "true,Sit|Walk";
        QTest::newRow("file URL") << "[av.selectAssets(['run.pose']), names(av.getSelectedAssets())].join()" << "true,Run";
        // 'Walk' is what the row shows, but the file is walk.pose, and without its extension the
        // name does not match.
        QTest::newRow("not by display text") << "[av.selectAssets(['Walk']), av.getSelectedAssets().length].join()" << "false,0";
        QTest::newRow("asset empty list keeps") << "av.selectAssets(['walk.pose']); [av.selectAssets([]), names(av.getSelectedAssets())].join()"
                                                << "false,Walk";
        QTest::newRow("asset view without container") << "var v = new VyAssetListView(w); [v.selectAssets(['walk.pose']), v.getSelectedAssets().length].join()"
                                                      << "false,0";
        QTest::newRow("select all, reversed") << "av.selectAll(); names(av.getSelectedAssets())" << "Sit|Run|Walk";
        QTest::newRow("clear selection") << "av.selectAll(); av.clearSelection(); av.getSelectedAssets().length" << "0";
        QTest::newRow("items are the library's objects") << "av.selectAssets(['walk.pose']); av.getSelectedAssets()[0].getAsLocalFile()"
                                                         << "/lib/poses/walk.pose";
        // A number and a null in the list are treated as names that match nothing, not as a script
        // error.
        QTest::newRow("bad names") << "[cv.selectContainers([7, null]), av.selectAssets(['', '']), av.getSelectedAssets().length].join()"
                                   << "false,false,0";
    }

    void selection()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(code), expected);
    }

    // Each host index signal, on a row and on no row (nothing), reaches the
    // wrapper as the row's container or asset.
    void indexSignals_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // Row 1 is the second entry of each view: Materials below the root and Run among the
        // poses. Row -1 gives an invalid index, for which no handler may run, so the log stays
        // empty.
        for (const char* s : {"activated", "clicked", "doubleClicked", "entered", "pressed"}) {
            const QString name = QString::fromLatin1(s);
            QTest::newRow(s) << name << 1 << QStringLiteral("c:%1=Materials;a:%1=Run").arg(name);
            QTest::newRow(qPrintable(name + " on no row")) << name << -1 << "";
        }
    }

    void indexSignals()
    {
        QFETCH(QString, signal);
        QFETCH(int, row);
        QFETCH(QString, expected);
        Fixture f;
        // Builds the script signal name from the host one: "clicked" becomes "Clicked", used as
        // containerClicked and assetClicked.
        const QString upper = signal.left(1).toUpper() + signal.mid(1);
        f.eval(QStringLiteral("cv.container%1.connect(function(c) { log.push('c:%2=' + c.getName()); });"
                              "av.asset%1.connect(function(a) { log.push('a:%2=' + a.getName()); });")
                   .arg(upper, signal));
        // invokeMethod wants the bare method name, so the signature is cut again at the bracket.
        // Signals can be invoked this way like slots, which fires them without any mouse or key
        // input.
        const QByteArray sig = QMetaObject::normalizedSignature(qPrintable(signal + QStringLiteral("(QModelIndex)")));
        // The container view goes first, which fixes the order of the log: the "c:" entry, then
        // the "a:" entry.
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(f.containerView()), static_cast<QAbstractItemView*>(f.assetView())}) {
            const QModelIndex index = view->model()->index(row, 0);
            QVERIFY(QMetaObject::invokeMethod(view, sig.left(sig.indexOf('(')).constData(), Q_ARG(QModelIndex, index)));
        }
        QCOMPARE(f.str("log.join(';')"), expected);
    }

    // The signals the views forward as they are, and the asset under the
    // pointer, from real input.
    void viewSignals()
    {
        Fixture f;
        // The hover handler checks for null because the signal also reports that no asset is under
        // the pointer any more. The pressed handler needs no such check, since the click on empty
        // space comes in as emptyClick.
        f.eval(QStringLiteral("['itemsPerPageChanged', 'mouseLeave', 'scrolling', 'emptyClick'].forEach(function(s) {"
                              "  av[s].connect(function() { log.push(s); }); });"
                              "av.assetHoverChanged.connect(function(a) { log.push('hover=' + (a ? a.getName() : null)); });"
                              "av.assetPressed.connect(function(a) { log.push('pressed=' + a.getName()); });"
                              "av.setViewListMode();"));
        VyAssetView* view = f.assetView();
        view->resize(200, 300);
        // The geometry read by visualRect and the clicks depend on a laid-out window, so the test
        // waits until it is exposed.
        f.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        const QRect first = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        // The bottom pixel row of the 300 pixel high view lies below the three list rows, so this
        // click hits no asset.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(first.center().x(), view->viewport()->height() - 1));
        QMouseEvent move(QEvent::MouseMove, first.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        // The leave event goes to the view itself, while the move before it went to the viewport.
        // It has to follow the move, because only a hover that has begun can end in hover=null.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        // The two calls with different values, 2 and then 0, account for the two
        // itemsPerPageChanged entries expected below.
        view->setItemsPerPage(2);
        f.poses->addAsset(QStringLiteral("Jump"));
        view->setItemsPerPage(0);
        // At 20 pixels the rows no longer fit, so the scroll bar gets a range. Events are
        // processed before maximum() is read; with a maximum of 0, setValue would change nothing
        // and no scrolling would be reported.
        view->resize(200, 20);
        QApplication::processEvents();
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const QStringList log = f.str("log.join()").split(',');
        for (const char* expected : {"pressed=Walk", "emptyClick", "hover=Walk", "mouseLeave", "hover=null", "scrolling"})
            QVERIFY2(log.contains(QLatin1String(expected)), qPrintable(log.join(',') + " lacks " + expected));
        QCOMPARE(log.count(QStringLiteral("itemsPerPageChanged")), 2);
        QVERIFY(log.indexOf(QStringLiteral("hover=Walk")) < log.indexOf(QStringLiteral("hover=null")));
    }

    // The context menu: handlers see the menu and the selection (last
    // first) and add entries; the menu ends in a separator and Refresh.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("wrapper");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("seen");
        // A separator has no text, so it shows up as an empty piece: "|Refresh" is a separator
        // followed by Refresh. In the next row, Open||Close||Refresh is Open, separator, Close,
        // separator, Refresh.
        QTest::newRow("container view, no handler") << "cv" << "cv.selectAll()" << "" << "|Refresh" << "";
        QTest::newRow("container view, handler adds") << "cv" << "cv.selectContainers(['Poses', 'Figures'])"
                                                      << "m.addItem('Open'); m.addSeparator(); m.addItem('Close', 4);" << "Open||Close||Refresh"
                                                      << "Figures|Poses";
        QTest::newRow("asset view, selection reversed") << "av" << "av.selectAll()" << "m.addItem('Apply');" << "Apply||Refresh" << "Sit|Run|Walk";
    }

    void contextMenu()
    {
        QFETCH(QString, wrapper);
        QFETCH(QString, select);
        QFETCH(QString, handler);
        QFETCH(QString, entries);
        QFETCH(QString, seen);
        Fixture f;
        // The selection is made before the menu opens, because the handler is given the items
        // selected at that moment.
        f.eval(select);
        if (!handler.isEmpty())
            f.eval(QStringLiteral("%1.contextMenuAboutToShow.connect(function(m, items) { %2 log.push(names(items)); });").arg(wrapper, handler));
        QString shown;
        // The emit further down returns only after the menu has closed, so the menu has to be
        // inspected by a timer that fires while it is open. A failing QVERIFY in here leaves only
        // the lambda; `shown` then stays empty and the comparison after the emit fails as well.
        QTimer::singleShot(50, [&shown] {
            auto* menu = qobject_cast<VyMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QStringList texts;
            for (int i = 0; i < menu->count(); ++i)
                texts << menu->itemText(i);
            shown = texts.join('|');
            QVERIFY(menu->actions().at(menu->count() - 2)->isSeparator());
            // Ends the menu's event loop; without it the emit would not return.
            menu->close();
        });
        auto* view = f.host<QAbstractItemView>(qPrintable(wrapper));
        emit view->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(shown, entries);
        QCOMPARE(f.str("log.join(';')"), seen);
    }

    // Refresh refreshes the view's container and reloads the images of its
    // assets; a handler's entry runs its script function.
    void refreshEntry()
    {
        Fixture f;
        // addItem returns an object with a `triggered` signal, so a script can attach its function
        // right where it adds the entry.
        f.eval(QStringLiteral("av.contextMenuAboutToShow.connect(function(m) { m.addItem('Mine').triggered.connect(function() { log.push('mine'); }); });"));
        // The menu is opened twice, once per entry, and the handler adds 'Mine' anew each time.
        // The counts below therefore also show that choosing 'Mine' refreshes nothing.
        for (const QString& entry : {QStringLiteral("Refresh"), QStringLiteral("Mine")}) {
            QTimer::singleShot(50, [entry] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                // Making the entry active and pressing Return triggers it as a user would from the
                // keyboard, which also closes the menu.
                for (QAction* action : menu->actions()) {
                    if (action->text() == entry)
                        menu->setActiveAction(action);
                }
                QTest::keyClick(menu, Qt::Key_Return);
            });
            emit f.assetView()->customContextMenuRequested(QPoint(5, 5));
        }
        QCOMPARE(f.poses->getRefreshCount(), 1);
        for (int i = 0; i < f.poses->getNumAssets(); ++i)
            QCOMPARE(f.poses->getAsset(i)->getImageReloadCount(), 1);
        // Refresh stays with the container the view shows and does not move up to its parent.
        QCOMPARE(f.root->getRefreshCount(), 0);
        QCOMPARE(f.str("log.join()"), QStringLiteral("mine"));
    }

    // Pages of the host view, as the wrapper reports them.
    void paging()
    {
        Fixture f;
        // Three assets at two per page make two pages. Page 1 is the last one, so setPage(9)
        // leaves the view there, and selectAll takes only what that page shows, which is Sit.
        f.assetView()->setItemsPerPage(2);
        QCOMPARE(f.str("var a = [av.getNumPages()]; av.setPage(1); a.push(av.getPage()); av.setPage(9); a.push(av.getPage());"
                       "av.selectAll(); a.push(names(av.getSelectedAssets())); a.join()"),
                 QStringLiteral("2,1,1,Sit"));
        // Removing Sit empties page 1. Two assets fit on one page, so the view has to fall back to
        // page 0 by itself.
        f.poses->removeAsset(f.poses->getAsset(2).data());
        QCOMPARE(f.str("[av.getNumPages(), av.getPage()].join()"), QStringLiteral("1,0"));
    }

    // Once the host views are gone every member answers its default.
    void viewsGone()
    {
        Fixture f;
        // Only the host widgets are deleted; `cv` and `av` remain as script objects with nothing
        // behind them.
        delete f.containerView();
        delete f.assetView();
        QCOMPARE(f.str("[cv.selectContainers(['Poses']), String(cv.getRootContainer()), cv.getSelectedContainers().length, cv.getNumPages(),"
                       " cv.selectionMode, av.selectAssets(['walk.pose']), String(av.getContainer()), av.isExtensionsShown(), av.getPage()].join()"),
                 QStringLiteral("false,null,0,0,0,false,null,false,0"));
        // Setters and commands have no result to compare, so it is enough that the whole chain
        // runs without a script error.
        f.eval("cv.setRootContainer(root); av.setContainer(poses); av.selectAll(); cv.reset(); av.updateAssets(); cv.updateContainers();");
        QVERIFY(f.lastError.isEmpty());
    }

    // The views keep the containers they show alive; the script objects of
    // released items only throw.
    void lifetime()
    {
        Fixture f;
        // A QPointer turns null when its object is destroyed, so it shows the moment of release
        // without keeping the container alive.
        QPointer<VyTypeAssetContainer> poses = f.poses;
        f.root->removeContainer(f.poses);
        QVERIFY(poses);
        // `kept` holds script objects for the assets, but these do not keep the assets alive, as
        // the last check shows.
        QCOMPARE(f.str("av.selectAll(); var kept = av.getSelectedAssets(); av.getContainer().getName()"), QStringLiteral("Poses"));
        // The view held the last reference, since the root gave up its own above. From here on
        // f.poses dangles and must not be touched.
        f.eval("av.setContainer(null);");
        QVERIFY(!poses);
        QVERIFY(f.str("kept[0].getName()").startsWith(QLatin1String("Error:")));
    }

    // The in-memory library refuses entries that would make a reference
    // cycle, and views follow its changes.
    void library()
    {
        Fixture f;
        // A container cannot hold itself, nor, as checked below, one of its ancestors: Library
        // holds Poses, which holds Deep, so adding Library to Deep would close a ring of shared
        // references that is never freed.
        QVERIFY(!f.root->appendContainer(f.root.data()));
        auto* deep = qobject_cast<VyTypeAssetContainer*>(f.poses->getChildContainer(0).data());
        QVERIFY(deep);
        QVERIFY(!deep->appendContainer(f.root.data()));
        QVERIFY(!f.root->appendAsset(nullptr));
        // The asset is added from script after the view was set up and is found at once, so the
        // view's rows follow the container without a reset.
        QCOMPARE(f.str("poses.addAsset('Jump', '/lib/jump.pose'); av.selectAssets(['jump.pose'])"), QStringLiteral("true"));
        f.poses->clear();
        QCOMPARE(f.assetView()->model()->rowCount(), 0);
        // An emptied container still counts as one page, unlike a view with no container, which
        // has none.
        QCOMPARE(f.str("[av.selectAssets(['jump.pose']), av.getNumPages()].join()"), QStringLiteral("false,1"));
    }
};

// Creates a QApplication, which the widgets need, and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAssetViews)
#include "tst_assetviews.moc"
