// The customize dialog's toolbars page: filling from the host, the context
// menu's edits, the custom widget file chooser with its loader script, and
// the write-back on Apply.

#include "vytestsupport.h"
#include "vycustomitem.h"
#include "vytoolbarsframe.h"

#include "vyapp.h"
#include "vyappsettings.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vytoolbar.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives a toolbars page against a small fixture interface and compares two text forms: the page's
// list, rendered by listShape, and the host's toolbars, rendered by hostShape. Edits go through
// the real context menu, so a test first queues what the menu should receive and then emits
// contextMenuRequested, which blocks until the menu closes. The host has to stay unchanged until
// applyChanges, after which both texts must agree. A fresh window and set of managers is built for
// each test, while the application object and its data root last for the whole run.
const QString kAction = QStringLiteral("VyFixtureAction0000");

// One row as "kind:name": T toolbar, S separator, L left-aligning spacer,
// C centring spacer, A action, CA custom action, W custom widget.
QString describe(Q3ListViewItem* item)
{
    // The row's rtti decides which class the static_cast may use, so a case must stay paired with
    // its own item class. An unexpected rtti is printed in hex after a question mark, which makes
    // the comparison fail with a readable value.
    QString s;
    switch (item->rtti()) {
    case VyUICustomItem::Toolbar: s = item->text(0); break;
    case VyUICustomItem::ToolbarSeparator: s = "S"; break;
    case VyUICustomItem::ToolbarAlignmentSpacer: s = "L"; break;
    case VyUICustomItem::ToolbarCenterAlignSpacer: s = "C"; break;
    case VyUICustomItem::ToolbarAction:
        s = "A:" + static_cast<VyUIToolbarActionItem*>(item)->actionClassName();
        break;
    case VyUICustomItem::ToolbarCustomAction:
        s = "CA:" + static_cast<VyUIToolbarCustomActionItem*>(item)->customActionName();
        break;
    case VyUICustomItem::ToolbarCustomWidget:
        s = "W:" + QFileInfo(static_cast<VyUIToolbarCustomWidgetItem*>(item)->widgetScript()).fileName();
        break;
    default: s = QString("?%1").arg(item->rtti(), 0, 16); break;
    }
    // Shortens the fixture's long action names after the switch, so it applies to whichever kind
    // was described: "A:VyFixtureAction00002" becomes "A:a2".
    return s.replace(kAction, "a");
}

// The list as "Bar 0(a,b),Bar 1()".
QString listShape(Q3ListView* view)
{
    // Walks two levels, toolbars and their direct entries, in sibling order. Order is therefore
    // part of each comparison, and a toolbar without entries still shows up as "New Toolbar()".
    QStringList bars;
    for (Q3ListViewItem* bar = view->firstChild(); bar; bar = bar->nextSibling()) {
        QStringList entries;
        for (Q3ListViewItem* e = bar->firstChild(); e; e = e->nextSibling())
            entries << describe(e);
        bars << describe(bar) + "(" + entries.join(',') + ")";
    }
    return bars.join(',');
}

// The host's toolbars in the same form.
QString hostShape(VyPaneMgr* pm)
{
    // Indexed by the item's type value, so the strings must stand in the same order as the
    // VyToolBarItem types, and a further type needs a further string here. The prefixes must also
    // match those describe produces, since tests compare both forms with the same expected text.
    const char* kinds[] = {"S", "A:", "CA:", "W:", "L", "C"};
    QStringList bars;
    for (int i = 0; i < pm->getNumToolBars(); ++i) {
        VyToolBar* bar = pm->getToolBar(i);
        QStringList entries;
        for (int j = 0; j < bar->getNumItems(); ++j) {
            const VyToolBarItem* e = bar->getItem(j);
            QString name = e->type() == VyToolBarItem::CustomWidget ? QFileInfo(e->getUIScript()).fileName()
                                                                     : e->getAction();
            // Separators and spacers are written as a bare letter. The comparison with >= relies
            // on the spacer types having the highest type values, after the kinds that carry a
            // name.
            if (e->type() == VyToolBarItem::Separator || e->type() >= VyToolBarItem::ViewportAlignmentSpacer)
                name.clear();
            entries << QString(QString(kinds[e->type()]) + name).replace(kAction, "a");
        }
        bars << bar->windowTitle() + "(" + entries.join(',') + ")";
    }
    return bars.join(',');
}

// A row by address: "1" the second toolbar, "0/2" its third entry.
Q3ListViewItem* rowAt(Q3ListView* view, const QString& address)
{
    // Each part of the address goes one level down and then steps along the siblings. For "0/2"
    // the first part stops at the view's first row, and the second takes that row's first child
    // and moves on twice, to the third entry.
    Q3ListViewItem* row = nullptr;
    for (const QString& part : address.split('/')) {
        row = row ? row->firstChild() : view->firstChild();
        for (int i = part.toInt(); row && i > 0; --i)
            row = row->nextSibling();
    }
    return row;
}

// Two toolbars: "Bar 0(a0,a1,CA:Custom 0,C,W:bar0.vja),Bar 1(L,a2,a3,CA:Custom 0)".
VyInterfaceFixtureShape smallShape()
{
    // These counts are tied to kSmallShape and to the literals in the data tables: four actions
    // give a0 to a3, and the single custom action appears in both toolbars. Changing a count means
    // changing those texts too.
    VyInterfaceFixtureShape shape;
    shape.actions = 4;
    shape.menus = 0;
    shape.toolBars = 2;
    shape.activityLayouts = 1;
    shape.customActions = 1;
    return shape;
}

// Serves both as the starting list and as the expected host state before Apply, so it is written
// in the prefixed form that describe and hostShape share.
const QString kSmallShape =
    QStringLiteral("Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0)");

// Chooses entry `text` of the context menu that opens next; an empty text
// dismisses the menu.
void chooseFromNextMenu(const QString& text)
{
    // Must be called before the signal that opens the menu. The menu runs its own event loop
    // inside the emit, and the zero timer fires there, when the popup is already active. The text
    // is captured by value because this function has returned by then.
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (text.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // Entries are matched by their full text, including the dots of "Add Toolbar...". This
        // only highlights the entry; the Return key below triggers it, as a user would.
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                menu->setActiveAction(action);
        }
        QVERIFY(menu->activeAction());
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

QStringList menuTexts(Q3ListView* view, Q3ListViewItem* row)
{
    // The lambda can hold a reference to this local because the emit below does not return until
    // the menu has closed, and the timer fires during that time. Escape ends the menu without
    // choosing an entry; without it the emit would keep waiting.
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    emit view->contextMenuRequested(row, QPoint(10, 10), 0);
    return texts;
}

// The exact bytes a generated loader script must have. The script looks for a .ui file with its
// own base name in its own folder, loads it into the widget it was given and puts the result in a
// vertical layout. Comparison is byte for byte, so the tabs, the lines holding just a tab and the
// final newline all count.
const char* const kLoaderScript =
    "var oFile = new VyFile( getScriptFileName() );\n"
    "var sFile = oFile.path() + \"/\" + oFile.baseName() + \".ui\";\n"
    "var oUiFile = new VyFileInfo( sFile );\n"
    "if( oUiFile.exists() )\n"
    "{\n"
    "\tvar wParentWgt = getWidget();\n"
    "\t\n"
    "\tvar oUiLoader = new VyUiLoader();\n"
    "\toUiLoader.setWorkingDirectory( oFile.path() );\n"
    "\tvar wUiLoaderWgt = oUiLoader.load( sFile, wParentWgt );\n"
    "\t\n"
    "\tvar lytMain = new VyVBoxLayout( wParentWgt );\n"
    "\tlytMain.addWidget( wUiLoaderWgt );\n"
    "}\n";

using vytest::readFile;

using vytest::writeFile;

} // namespace

// Holds the state the tests share. QtTest calls initTestCase once, and init and cleanup around
// every test and every data row, so edits made in one row cannot leak into the next through the
// managers or the window.
class TestToolbarsPage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    // Created once with this object as parent and kept for all tests; init and cleanup just swap
    // the interface it points to.
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    // Owner object handed to the interface builders. It is renewed for each test and deleted after
    // the window.
    QObject* m_owner = nullptr;
    // The managers installed last; tests read and change the host's toolbars through its paneMgr.
    VyInterfaceManagers m_managers;

    void install(const VyInterfaceManagers& m)
    {
        // Keeps the stored copy and the window in step. Setting one without the other would let a
        // test check managers that the page does not use.
        m_managers = m;
        m.setOn(m_window);
    }

private slots:
    void initTestCase()
    {
        // The data root is pointed at a temporary folder before any window exists, so the run
        // works on its own data folder.
        m_app = new VyApp(this);
        m_app->setDataRoot(m_root.path());
    }

    void init()
    {
        // The window has to exist before install, which sets the managers on it. With dialogs
        // switched off, file choosers are answered from queueDialogAnswer and recorded in
        // dialogRequests, so no test waits for a user.
        m_window = new VyMainWindow;
        m_window->setShowDialogs(false);
        m_app->setInterface(m_window);
        m_owner = new QObject;
        install(VyInterfaceFixture::build(m_owner, smallShape()));
    }

    void cleanup()
    {
        // Detaches the window from the application before deleting it, so the application is not
        // left pointing at a deleted window. The window then goes before m_owner, because it was
        // set up with managers that were built for that owner.
        m_app->setInterface(nullptr);
        delete m_window;
        delete m_owner;
    }

    void fillShowsEachEntryOnceAtItsLastOccurrence();
    void applyWithoutEditsKeepsModel_data();
    void applyWithoutEditsKeepsModel();
    void menuEntries();
    void contextMenuEdits_data();
    void contextMenuEdits();
    void newToolbarsKeepTheirEntries();
    void customWidget_data();
    void customWidget();
    void loaderScriptRefused_data();
    void loaderScriptRefused();
    void rowGoneWhileMenuOpen();
    void emptyListLeavesNoToolbars();
    void withoutMainWindow();
};

void TestToolbarsPage::fillShowsEachEntryOnceAtItsLastOccurrence()
{
    // Builds a toolbar with repeats of every kind. Actions, custom actions and custom widgets must
    // collapse to their last occurrence, while separators and both kinds of spacer may repeat.
    VyToolBar* bar = m_managers.paneMgr->getToolBar(0);
    bar->clear();
    bar->insertAction(kAction + "0");
    bar->insertSeparator();
    bar->insertSeparator();
    bar->insertAction(kAction + "1");
    bar->insertAction(kAction + "0");
    bar->insertCustomAction("Custom 0");
    bar->insertCustomWidget("/w/x.vja");
    bar->insertCustomAction("Custom 0");
    bar->insertCustomWidget("/w/x.vja");
    bar->insertCustomAction("custom 0");   // names compare case-sensitively
    bar->insertViewportAlignmentSpacer(Qt::AlignLeft);
    bar->insertViewportAlignmentSpacer(Qt::AlignLeft);
    bar->insertViewportCenterAlignSpacer();
    bar->insertViewportCenterAlignSpacer();

    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    QCOMPARE(page.getLabel(), QStringLiteral("Tool Bars"));
    QCOMPARE(page.objectName(), QStringLiteral("ToolBarsTab"));
    // Action a0 stood first and fifth and is left in the fifth place, so a1 now comes before it.
    // "Custom 0" and the widget likewise keep their second place. Repeats are judged within one
    // toolbar: "Custom 0" is still listed in Bar 1 as well.
    QCOMPARE(listShape(page.getListView()),
             QStringLiteral("Bar 0(S,S,A:a1,A:a0,CA:Custom 0,W:x.vja,CA:custom 0,L,L,C,C),"
                            "Bar 1(L,A:a2,A:a3,CA:Custom 0)"));

    // resetOptions reads the host again.
    m_managers.paneMgr->removeToolBar("Bar 0");
    page.resetOptions();
    QCOMPARE(listShape(page.getListView()), QStringLiteral("Bar 1(L,A:a2,A:a3,CA:Custom 0)"));
}

void TestToolbarsPage::applyWithoutEditsKeepsModel_data()
{
    QTest::addColumn<bool>("defaultInterface");
    QTest::newRow("fixture") << false;
    QTest::newRow("default interface") << true;
}

void TestToolbarsPage::applyWithoutEditsKeepsModel()
{
    QFETCH(bool, defaultInterface);
    // Replaces the interface from init before the page is built, since the page fills itself on
    // construction. The fixture row uses the builder's default shape instead of smallShape.
    if (defaultInterface)
        install(vyCreateDefaultInterface(m_owner));
    else
        install(VyInterfaceFixture::build(m_owner));
    // The dump is taken from the managers as a whole and not just from the toolbars, so a side
    // effect of Apply elsewhere in the dumped model is noticed too.
    const QString before = VyInterfaceFixture::dump(m_managers);
    // Guards against a vacuous pass: with no toolbars, filling and writing back would trivially
    // change nothing.
    QVERIFY(m_managers.paneMgr->getNumToolBars() > 0);

    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m_managers), before);
    QVERIFY(!page.isModified());
}

void TestToolbarsPage::menuEntries()
{
    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    // These entries are offered for both kinds of row. A toolbar row gets the rename entry and a
    // separator in front of them, and their order is checked along with the texts.
    const QStringList common = {"Remove Item", "-", "Add Toolbar...", "-", "Add Separator", "-",
                                "Add Viewport Left Aligning Spacer", "Add Viewport Centering Spacer", "-",
                                "Add Custom Widget..."};
    QCOMPARE(menuTexts(view, rowAt(view, "0")), QStringList({"Rename Toolbar...", "-"}) + common);
    QCOMPARE(menuTexts(view, rowAt(view, "0/1")), common);
    // No row, no menu (a menu would fail the check in menuTexts' timer).
    emit view->contextMenuRequested(nullptr, QPoint(10, 10), -1);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestToolbarsPage::contextMenuEdits_data()
{
    QTest::addColumn<QString>("row");          // the right-clicked (and current) row
    QTest::addColumn<bool>("closed");          // close the row's toolbar first
    QTest::addColumn<QString>("entry");        // empty: dismiss the menu
    QTest::addColumn<QString>("renameTo");     // typed into a rename that the entry starts
    QTest::addColumn<QString>("expected");

    // The rows share one placement rule. On a toolbar row a new entry becomes the first entry; on
    // an entry row it goes directly after that entry. A new toolbar goes directly after the
    // toolbar that was clicked or that holds the clicked entry.
    QTest::newRow("dismissed") << "0/1" << false << "" << "" << kSmallShape;
    // Bar 1 starts as L,a2,a3,Custom 0. The separator is added on the toolbar row itself, so it
    // lands in front of L, and the closed toolbar must open to show it.
    QTest::newRow("separator on closed toolbar opens it, first entry")
        << "1" << true << "Add Separator" << ""
        << "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1(S,L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("left spacer after an entry")
        << "0/1" << false << "Add Viewport Left Aligning Spacer" << ""
        << "Bar 0(A:a0,A:a1,L,CA:Custom 0,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("centring spacer after the last entry")
        << "1/3" << false << "Add Viewport Centering Spacer" << ""
        << "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0,C)";
    QTest::newRow("centring spacer on a toolbar")
        << "0" << false << "Add Viewport Centering Spacer" << ""
        << "Bar 0(C,A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("remove an entry")
        << "0/2" << false << "Remove Item" << ""
        << "Bar 0(A:a0,A:a1,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("remove a toolbar with its entries")
        << "0" << false << "Remove Item" << "" << "Bar 1(L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("rename a toolbar")
        << "1" << false << "Rename Toolbar..." << "Renamed"
        << "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Renamed(L,A:a2,A:a3,CA:Custom 0)";
    // The click is on the third entry of Bar 0, so the new toolbar is inserted between Bar 0 and
    // Bar 1 and not at the end. It starts without entries, hence "Mine()".
    QTest::newRow("new toolbar after the entry's toolbar, renamed")
        << "0/2" << false << "Add Toolbar..." << "Mine"
        << "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Mine(),Bar 1(L,A:a2,A:a3,CA:Custom 0)";
    QTest::newRow("new toolbar after a toolbar, name kept")
        << "1" << false << "Add Toolbar..." << ""
        << "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1(L,A:a2,A:a3,CA:Custom 0),New Toolbar()";
}

void TestToolbarsPage::contextMenuEdits()
{
    QFETCH(QString, row);
    QFETCH(bool, closed);
    QFETCH(QString, entry);
    QFETCH(QString, renameTo);
    QFETCH(QString, expected);

    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    page.show();
    page.activateWindow();
    // The rename editor is driven by key events and needs keyboard focus, which a widget in an
    // inactive window cannot hold.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    Q3ListView* view = page.getListView();
    Q3ListViewItem* item = rowAt(view, row);
    QVERIFY(item);
    // The clicked row may be an entry, but opening and closing concerns its toolbar, so the parent
    // is taken when there is one.
    Q3ListViewItem* toolbar = item->parent() ? item->parent() : item;
    toolbar->setOpen(!closed);
    view->setCurrentItem(item);

    chooseFromNextMenu(entry);
    emit view->contextMenuRequested(item, QPoint(10, 10), 0);

    // Adding a toolbar also starts a rename, of the new row. Other entries must leave the list out
    // of rename mode.
    const bool renames = entry == "Rename Toolbar..." || entry == "Add Toolbar...";
    QCOMPARE(view->isRenaming(), renames);
    // With an empty renameTo the editor is left open, so the checks below, Apply included, run
    // during a rename and must still see the default name "New Toolbar".
    if (renames && !renameTo.isEmpty()) {
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(renameTo);
        QTest::keyClick(editor, Qt::Key_Return);
        // Waits through the event loop, as the end of the rename need not be complete when the key
        // click returns.
        QTRY_VERIFY(!view->isRenaming());
    }
    // The two prefixes pick out the separator and the two viewport spacers. "Add Toolbar..."
    // matches neither, and rightly so, since it puts nothing into the clicked toolbar.
    if (entry.startsWith("Add S") || entry.startsWith("Add V"))
        QVERIFY(toolbar->isOpen());
    QCOMPARE(listShape(view), expected);

    // Nothing reached the host before Apply; Apply writes the list.
    QCOMPARE(hostShape(m_managers.paneMgr), kSmallShape);
    page.applyChanges();
    QCOMPARE(hostShape(m_managers.paneMgr), expected);
}

// Two toolbars added and left with their first name are two host toolbars
// after Apply, each with its own entries: Apply finds or makes toolbars by
// name.
void TestToolbarsPage::newToolbarsKeepTheirEntries()
{
    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    Q3ListView* view = page.getListView();
    // Both passes add after row 1, so the new toolbar lands at index 2 each time and pushes the
    // one from the first pass to index 3. The separator then goes into row 2, the toolbar just
    // added.
    for (int i = 0; i < 2; ++i) {
        view->setCurrentItem(rowAt(view, "1"));
        chooseFromNextMenu("Add Toolbar...");
        emit view->contextMenuRequested(rowAt(view, "1"), QPoint(10, 10), 0);
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Escape ends the rename and leaves the name the page gave the row.
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!view->isRenaming());
        view->setCurrentItem(rowAt(view, "2"));
        chooseFromNextMenu("Add Separator");
        emit view->contextMenuRequested(rowAt(view, "2"), QPoint(10, 10), 0);
    }
    // The later toolbar comes first because it was inserted in front of the earlier one. It is
    // given the name "New Toolbar 2", as "New Toolbar" was taken; with equal names Apply would put
    // both separators into one host toolbar.
    const QString expected = kSmallShape + ",New Toolbar 2(S),New Toolbar(S)";
    QCOMPARE(listShape(view), expected);
    page.applyChanges();
    QCOMPARE(hostShape(m_managers.paneMgr), expected);
}

void TestToolbarsPage::customWidget_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("chosen");       // file name in the chooser's folder
    QTest::addColumn<QByteArray>("existing");  // a file already at the script path
    QTest::addColumn<QString>("script");       // the new row's script; empty: no row
    QTest::addColumn<QByteArray>("written");   // the script file afterwards; empty: none

    const QByteArray loader(kLoaderScript);
    // Written by earlier versions: the path built with chained arg() calls.
    QByteArray earlier = loader;
    // Changes just the expression that builds the .ui path and leaves the rest of the loader as it
    // is. The page must recognise this form as a generated script and replace it, unlike a script
    // with other content.
    earlier.replace("oFile.path() + \"/\" + oFile.baseName() + \".ui\"",
                    "String( \"%1/%2.ui\" ).arg( oFile.path() ).arg( oFile.baseName() )");
    QTest::newRow("ui file gets a loader script") << true << "form.ui" << QByteArray() << "form.vja" << loader;
    QTest::newRow("loader script rewritten unchanged")
        << true << "form.ui" << loader << "form.vja" << loader;
    QTest::newRow("earlier loader script brought up to date")
        << true << "form.ui" << earlier << "form.vja" << loader;
    QTest::newRow("existing script beside the ui file is kept")
        << true << "form.ui" << QByteArray("// mine\n") << "form.vja" << QByteArray("// mine\n");
    // "link:" stands for a symbolic link to a file elsewhere holding the rest.
    QTest::newRow("link to the loader script is used")
        << true << "form.ui" << QByteArray("link:") + loader << "form.vja" << loader;
    QTest::newRow("link to the user's script is used")
        << true << "form.ui" << QByteArray("link:// mine\n") << "form.vja" << QByteArray("// mine\n");
    // A chosen script is used as it is. The test does not create the file, so an empty result
    // afterwards shows that the page wrote nothing there.
    QTest::newRow("script file used itself") << true << "tool.vja" << QByteArray() << "tool.vja" << QByteArray();
    // The suffix test is case-sensitive: "FORM.UI" does not count as a .ui file, becomes the row's
    // script itself, and no FORM.vja appears beside it.
    QTest::newRow("upper-case UI used as the script itself")
        << true << "FORM.UI" << QByteArray() << "FORM.UI" << QByteArray();
    QTest::newRow("cancelled") << false << "form.ui" << QByteArray() << "" << QByteArray();
}

void TestToolbarsPage::customWidget()
{
    QFETCH(bool, accept);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, existing);
    QFETCH(QString, script);
    QFETCH(QByteArray, written);

    QTemporaryDir start, folder;
    const QString chosenPath = folder.filePath(chosen);
    // The path where a loader would go: "form.ui" gives "form.vja" in the same folder. For
    // "tool.vja" it is the chosen path itself.
    const QString scriptPath = folder.filePath(QFileInfo(chosen).completeBaseName() + ".vja");
    QTemporaryDir elsewhere;
    const bool link = existing.startsWith("link:");
    if (link) {
        // Drops the five characters of "link:"; what remains is the content of the file the link
        // points to, in another folder.
        writeFile(elsewhere.filePath("target.vja"), existing.mid(5));
        QVERIFY(QFile::link(elsewhere.filePath("target.vja"), scriptPath));
    } else if (!existing.isEmpty()) {
        writeFile(scriptPath, existing);
    }
    // Gives the chooser a known starting folder, different from the one holding the chosen file,
    // so that both reading and updating the setting can be checked.
    VyAppSettings().setStringValue("UIDefinitionDir", start.path());

    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    Q3ListViewItem* toolbar = rowAt(view, "1");
    toolbar->setOpen(false);
    view->setCurrentItem(toolbar);
    // Has to be queued before the menu opens, because the chooser is asked while the emit below is
    // still running.
    m_window->queueDialogAnswer(accept, chosenPath);
    // Keeping a script with other content has to be reported. QtTest fails the test if an
    // announced message does not arrive, so this also checks that the warning is given, for a
    // plain file and for a link alike.
    if (existing.endsWith("// mine\n"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the existing script .*form.vja"));
    chooseFromNextMenu("Add Custom Widget...");
    emit view->contextMenuRequested(toolbar, QPoint(10, 10), 0);

    QCOMPARE(m_window->dialogRequests().size(), 1);
    const VyDialogRequest request = m_window->dialogRequests().first();
    QVERIFY(request.open);
    QCOMPARE(request.title, QStringLiteral("Select a Custom UI Definition"));
    QCOMPARE(request.startWith, start.path());
    QCOMPARE(request.filters, QStringList({"Korvel Script files (*.vja)", "UI Definition files (*.ui)"}));
    // The chooser belongs to the main window and not to the page that asked for it.
    QCOMPARE(request.parent.data(), static_cast<QWidget*>(m_window));

    const QString rest = "A:a2,A:a3,CA:Custom 0)";
    // The click was on the toolbar row, so the widget becomes its first entry: with script
    // "form.vja" the list reads "Bar 1(W:form.vja,L,...". After a cancel Bar 1 is unchanged.
    QCOMPARE(listShape(view), "Bar 0(A:a0,A:a1,CA:Custom 0,C,W:bar0.vja),Bar 1("
                                  + (script.isEmpty() ? QString() : "W:" + script + ",") + "L," + rest);
    if (!script.isEmpty()) {
        QVERIFY(toolbar->isOpen());
        auto* row = static_cast<VyUIToolbarCustomWidgetItem*>(toolbar->firstChild());
        // The list text shows just the file name, so the full path is checked here: it must lie in
        // the chosen folder, even when the script is a link to somewhere else.
        QCOMPARE(row->widgetScript(), folder.filePath(script));
    }
    QCOMPARE(readFile(scriptPath), written);
    // A link must still be a link afterwards, and a plain script must not have turned into one.
    QCOMPARE(QFileInfo(scriptPath).isSymLink(), link);
    // An accepted choice stores the folder of the chosen file as the next starting folder; a
    // cancelled one leaves the setting alone.
    QCOMPARE(VyAppSettings().getStringValue("UIDefinitionDir"), accept ? folder.path() : start.path());
}

void TestToolbarsPage::loaderScriptRefused_data()
{
    QTest::addColumn<QByteArray>("chosen"); // the .ui file's name, as bytes on disk
    QTest::addColumn<QString>("standing");  // what stands at the script path (or the .ui path, "ui folder")
    QTest::addColumn<QString>("reason");    // in the warning

    QTest::newRow("dangling link") << QByteArray("form.ui") << "dangling link" << "form.vja is a symbolic link";
    QTest::newRow("link to a folder") << QByteArray("form.ui") << "link to folder" << "form.vja is a symbolic link";
    QTest::newRow("folder at the script path") << QByteArray("form.ui") << "folder" << "form.vja is not a regular file";
    QTest::newRow("pipe at the script path") << QByteArray("form.ui") << "pipe" << "form.vja is not a regular file";
    QTest::newRow("chosen .ui is a folder") << QByteArray("forms.ui") << "ui folder" << "it is a folder";
    QTest::newRow("only the suffix") << QByteArray(".ui") << "" << "nothing before \".ui\"";
    // 252 letters and ".ui" make 255 bytes, the usual limit for one file name. The script's suffix
    // is one byte longer, so its name has 256 and creating it fails.
    QTest::newRow("too long once the suffix changes")
        << (QByteArray(252, 'a') + ".ui") << "" << "cannot create .*File name too long";
    // The bytes ff and fe cannot occur in UTF-8, so the name has no faithful QString form to store
    // as the row's script.
    QTest::newRow("not UTF-8") << QByteArray("f\xff\xfem.ui") << "" << "cannot be represented";
}

// Writing the loader script never follows a link or replaces what is not a
// regular file, and a name that cannot get a script adds no row: each case
// warns, adds nothing and leaves the folder as it was.
void TestToolbarsPage::loaderScriptRefused()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QString, standing);
    QFETCH(QString, reason);

    QTemporaryDir folder, elsewhere;
    // Paths are put together as bytes so that the name that is not UTF-8 reaches the file system
    // unchanged; a detour through QString could alter it.
    const QByteArray dir = QFile::encodeName(folder.path()) + '/';
    const QByteArray ui = dir + chosen;
    const QByteArray stem = ui.left(ui.lastIndexOf('.'));
    const QString scriptPath = QFile::decodeName(stem + ".vja");
    // This file is not created by the test. A link to it dangles, and if it exists afterwards
    // something has written through the link.
    const QString target = elsewhere.filePath("created.vja");
    if (standing == "ui folder") {
        QVERIFY(QDir().mkdir(QFile::decodeName(ui)));
    } else if (standing == "dangling link") {
        QVERIFY(QFile::link(target, scriptPath));
    } else if (standing == "link to folder") {
        QVERIFY(QFile::link(elsewhere.path(), scriptPath));
    } else if (standing == "folder") {
        QVERIFY(QDir().mkdir(scriptPath));
    } else if (standing == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(scriptPath).constData(), 0600), 0);
    }
    // Makes a real .ui file for the rows with nothing in the way, except the one whose name is
    // already 255 bytes long. The plain open call takes the raw bytes of the name.
    if (standing.isEmpty() && chosen.size() < 255) {
        const int fd = ::open(ui.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    // The System flag is needed to list pipes and dangling links, and Hidden to list names that
    // start with a dot, such as ".ui". Without them a change to those would go unseen.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray targetBefore = readFile(target);

    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    const QString shape = listShape(view);
    Q3ListViewItem* toolbar = rowAt(view, "1");
    view->setCurrentItem(toolbar);
    m_window->queueDialogAnswer(true, QFile::decodeName(ui));
    // The reason is inserted as a regular expression, so a table entry may contain ".*". The
    // warning must also say that no widget was added.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no loader script for .*" + reason + ".*no custom widget added"));
    chooseFromNextMenu("Add Custom Widget...");
    emit view->contextMenuRequested(toolbar, QPoint(10, 10), 0);

    QCOMPARE(listShape(view), shape);
    // The same filter as before, so a leftover file or a removed obstacle shows up as a
    // difference.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(readFile(target), targetBefore);
    QCOMPARE(QFileInfo::exists(target), !targetBefore.isEmpty());
    ::unlink(ui.constData()); // a name QDir cannot decode is not removed with the folder
}

// The menu runs an event loop; a row deleted meanwhile (here by a refill) is
// not acted on.
void TestToolbarsPage::rowGoneWhileMenuOpen()
{
    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    Q3ListViewItem* item = rowAt(view, "0/1");
    view->setCurrentItem(item);
    // Queued before the menu choice, so inside the menu's loop the refill comes first and "Remove
    // Item" is chosen when the clicked row no longer exists. The pointer in item is stale from
    // then on and must not be used after the emit.
    QTimer::singleShot(0, [&page] { page.resetOptions(); });
    chooseFromNextMenu("Remove Item");
    emit view->contextMenuRequested(item, QPoint(10, 10), 0);
    // The refill rebuilt the unchanged host state, so a complete list proves that no row, old or
    // new, was removed.
    QCOMPARE(listShape(view), kSmallShape);
}

void TestToolbarsPage::emptyListLeavesNoToolbars()
{
    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    // Each pass removes the first toolbar along with its entries. The loop depends on that to end,
    // as the next toolbar moves up to be the first child.
    while (Q3ListViewItem* bar = view->firstChild()) {
        view->setCurrentItem(bar);
        chooseFromNextMenu("Remove Item");
        emit view->contextMenuRequested(bar, QPoint(10, 10), 0);
    }
    // The host still has both toolbars while the list is empty. Apply must then remove them and
    // not treat an empty list as nothing to do.
    QCOMPARE(m_managers.paneMgr->getNumToolBars(), 2);
    page.applyChanges();
    QCOMPARE(m_managers.paneMgr->getNumToolBars(), 0);
}

void TestToolbarsPage::withoutMainWindow()
{
    VyToolbarsFrame page(nullptr, "ToolBarsTab");
    Q3ListView* view = page.getListView();
    // Makes the list differ from the host on purpose. Otherwise a refill or a write-back that
    // wrongly took place would leave the same texts and go unnoticed.
    delete view->firstChild();
    m_app->setInterface(nullptr);
    // With no interface set there is nothing to read from, so the list must keep its rows and not
    // be cleared or refilled.
    page.fillList();
    QCOMPARE(listShape(view), QStringLiteral("Bar 1(L,A:a2,A:a3,CA:Custom 0)"));
    page.applyChanges();
    // The list has one toolbar, yet the host still has two: Apply did not write.
    QCOMPARE(hostShape(m_managers.paneMgr), kSmallShape);

    // Without a main window there is no chooser to ask: nothing is added.
    view->setCurrentItem(view->firstChild());
    chooseFromNextMenu("Add Custom Widget...");
    emit view->contextMenuRequested(view->firstChild(), QPoint(10, 10), 0);
    QCOMPARE(listShape(view), QStringLiteral("Bar 1(L,A:a2,A:a3,CA:Custom 0)"));
    m_app->setInterface(m_window);
}

// Supplies main with a QApplication, which the widgets and popup menus need. The moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestToolbarsPage)
#include "tst_toolbarspage.moc"
