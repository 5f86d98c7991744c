// The customize dialog's activities page: filling from the host, Apply
// writing back exactly the rows, the context menu's edits, the activity bar
// switch, and hosts without a pane manager.

#include "vytestsupport.h"
#include "vyactivitiesframe.h"
#include "vyblockstack.h"
#include "vycustomactivityitem.h"
#include "vycustomview.h"

#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vydefaultinterface.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vytoolbar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QString kNew = QStringLiteral("New Activity Layout");

// The top-level rows' labels, in list order.
QStringList activityLabels(Q3ListView* view)
{
    QStringList labels;
    for (Q3ListViewItem* i = view->firstChild(); i; i = i->nextSibling())
        labels << i->text(0);
    return labels;
}

Q3ListViewItem* activityRow(Q3ListView* view, const QString& label)
{
    for (Q3ListViewItem* i = view->firstChild(); i; i = i->nextSibling()) {
        if (i->text(0) == label)
            return i;
    }
    return nullptr;
}

// The toolbar row of an activity row (below its "Toolbars" row).
VyUIActivityToolbarItem* toolbarRow(Q3ListViewItem* activity, const QString& bar)
{
    for (Q3ListViewItem* i = activity->firstChild()->firstChild(); i; i = i->nextSibling()) {
        if (i->text(0) == bar)
            return static_cast<VyUIActivityToolbarItem*>(i);
    }
    return nullptr;
}

// A dump with every line trimmed, so expectations need no indentation.
QString trimmedDump(const VyInterfaceManagers& m)
{
    QStringList lines = VyInterfaceFixture::dump(m, false).split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

// The activities section of a dump, for readable failures; the full dump is
// compared after it.
QString activitiesPart(const QString& dump)
{
    const int start = dump.indexOf(QStringLiteral("<Activities"));
    const int end = dump.indexOf(QStringLiteral("</Activities>"));
    return start < 0 ? QString() : dump.mid(start, end - start);
}

#define COMPARE_DUMPS(actual, expected)                                  \
    do {                                                                 \
        QCOMPARE(activitiesPart(actual), activitiesPart(expected));      \
        QCOMPARE(actual, expected);                                      \
    } while (false)

// Types text into the running in-place rename and accepts it.
void typeIntoRename(VyActivitiesFrame& page, const QString& text)
{
    auto* edit = page.view()->viewport()->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!page.view()->isRenaming());
}

// What a context menu offered: whether one showed, and its entries
// ("-" for a separator).
struct MenuSeen
{
    bool shown = false;
    QStringList entries;
};

// Opens the context menu of row through the view's signal and chooses the
// entry with the text choose (none: the menu is closed unchosen). whileOpen
// runs while the menu shows, before the choice.
MenuSeen runContextMenu(VyActivitiesFrame& page, Q3ListViewItem* row, const QString& choose = QString(),
                        const std::function<void()>& whileOpen = {})
{
    MenuSeen seen;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen.shown = true;
        if (whileOpen)
            whileOpen();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            seen.entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (!a->isSeparator() && a->text() == choose)
                chosen = a;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    emit page.view()->contextMenuRequested(row, QPoint(10, 10), 0);
    QCoreApplication::processEvents();
    return seen;
}

} // namespace

class TestActivitiesPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageSetUp();
    void fillFollowsHost_data();
    void fillFollowsHost();
    void applyWithoutEditsKeepsModel_data();
    void applyWithoutEditsKeepsModel();
    void applyWritesExactlyTheEdits_data();
    void applyWritesExactlyTheEdits();
    void emptyListLeavesNoLayouts_data();
    void emptyListLeavesNoLayouts();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void newActivity();
    void newActivitiesGetTheirOwnNames();
    void rowGoneWhileMenuOpen_data();
    void rowGoneWhileMenuOpen();
    void rowDeletedWhileMenuOpen();
    void noPaneManager();

private:
    VyInterfaceManagers useFixture(const VyInterfaceFixtureShape& shape = VyInterfaceFixtureShape());
    VyInterfaceManagers useDefault();
    void install(const VyInterfaceManagers& m);
    // Layouts as Apply leaves them: what the user changed on screen is forgotten.
    static void clearMemorized(const VyInterfaceManagers& m);

    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    QObject* m_owner = nullptr;
};

void TestActivitiesPage::init()
{
    const vytest::Host host = vytest::startHost(nullptr);
    m_app = host.app;
    m_window = host.window;
    m_owner = new QObject;
}

void TestActivitiesPage::cleanup()
{
    QVERIFY(!currentActivityLayout);
    delete m_window;
    m_window = nullptr;
    delete m_owner;
    m_owner = nullptr;
    delete m_app;
    m_app = nullptr;
}

void TestActivitiesPage::install(const VyInterfaceManagers& m)
{
    m.setOn(m_window);
}

VyInterfaceManagers TestActivitiesPage::useFixture(const VyInterfaceFixtureShape& shape)
{
    const VyInterfaceManagers m = VyInterfaceFixture::build(m_owner, shape);
    install(m);
    return m;
}

VyInterfaceManagers TestActivitiesPage::useDefault()
{
    const VyInterfaceManagers m = vyCreateDefaultInterface(m_owner);
    install(m);
    return m;
}

void TestActivitiesPage::clearMemorized(const VyInterfaceManagers& m)
{
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        m.paneMgr->getActivityLayout(i)->clearMemorizedState();
}

// ---------------------------------------------------------------------------

void TestActivitiesPage::pageSetUp()
{
    useFixture();
    VyActivitiesFrame page(nullptr, QStringLiteral("ActivitiesPage"));
    QCOMPARE(page.getLabel(), QStringLiteral("Activities"));
    QCOMPARE(page.objectName(), QStringLiteral("ActivitiesPage"));
    QVERIFY(!page.isModified());
    QCheckBox* box = page.findChild<QCheckBox*>(QStringLiteral("ActivityBarEnabledCbx"));
    QVERIFY(box);
    QCOMPARE(box, page.activityBarCheckBox());
    QCOMPARE(box->text(), QStringLiteral("Enable Activity Bar"));
    QCOMPARE(page.view()->parentWidget(), &page);
    QCOMPARE(page.view()->resizeMode(), Q3ListView::AllColumns);
    QVERIFY(page.view()->allColumnsShowFocus());
    QVERIFY(page.view()->dragAutoScroll());
    // The list stands above the check box and takes the page's height.
    auto* layout = qobject_cast<QBoxLayout*>(page.layout());
    QVERIFY(layout);
    QCOMPARE(layout->indexOf(page.view()), 0);
    QCOMPARE(layout->indexOf(box), 1);
    QCOMPARE(layout->stretch(0), 1);
    QCOMPARE(layout->stretch(1), 0);
}

void TestActivitiesPage::fillFollowsHost_data()
{
    QTest::addColumn<bool>("synthetic");
    QTest::addColumn<bool>("barEnabled");
    QTest::newRow("default interface, bar on") << false << true;
    QTest::newRow("default interface, bar off") << false << false;
    QTest::newRow("synthetic interface, bar on") << true << true;
    QTest::newRow("synthetic interface, bar off") << true << false;
}

// One row per layout in the host's order, one toolbar row per host toolbar
// with the layout's state, and the check box as the host's bar.
void TestActivitiesPage::fillFollowsHost()
{
    QFETCH(bool, synthetic);
    QFETCH(bool, barEnabled);
    const VyInterfaceManagers m = synthetic ? useFixture() : useDefault();
    m.paneMgr->enableActivityBar(barEnabled);
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));

    VyPaneMgr* pm = m.paneMgr;
    QVERIFY(pm->getNumActivityLayouts() > 0);
    QStringList labels;
    for (int i = 0; i < pm->getNumActivityLayouts(); ++i)
        labels << pm->getActivityLayout(i)->label();
    QCOMPARE(activityLabels(page.view()), labels);

    int i = 0;
    for (Q3ListViewItem* row = page.view()->firstChild(); row; row = row->nextSibling(), ++i) {
        VyActivityLayout* layout = pm->getActivityLayout(i);
        QCOMPARE(row->rtti(), int(VyUICustomItem::Activity));
        QCOMPARE(static_cast<VyUIActivityItem*>(row)->layout(), layout);
        Q3ListViewItem* bars = row->firstChild();
        QCOMPARE(bars->rtti(), int(VyUICustomItem::ActivityToolbarList));
        QCOMPARE(bars->childCount(), pm->getNumToolBars());
        int b = 0;
        for (Q3ListViewItem* bar = bars->firstChild(); bar; bar = bar->nextSibling(), ++b) {
            const QString title = pm->getToolBar(b)->windowTitle();
            QCOMPARE(bar->text(0), title);
            QCOMPARE(static_cast<VyUIActivityToolbarItem*>(bar)->isToolbarEnabled(),
                     layout->isToolBarEnabled(title));
        }
    }
    QCOMPARE(page.activityBarCheckBox()->isChecked(), barEnabled);

    // resetOptions and fillList rebuild rather than add.
    page.resetOptions();
    page.fillList();
    QCOMPARE(activityLabels(page.view()), labels);
}

void TestActivitiesPage::applyWithoutEditsKeepsModel_data()
{
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("default interface") << false;
    QTest::newRow("synthetic interface") << true;
}

void TestActivitiesPage::applyWithoutEditsKeepsModel()
{
    QFETCH(bool, synthetic);
    const VyInterfaceManagers m = synthetic ? useFixture() : useDefault();
    clearMemorized(m);
    m.paneMgr->setCurrentActivityLayout(m.paneMgr->getNumActivityLayouts() - 1);
    const QString before = VyInterfaceFixture::dump(m, true);

    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
    // Twice from the same rows changes nothing either.
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
    QVERIFY(!page.isModified());
}

using Edit = std::function<void(VyActivitiesFrame&)>;
Q_DECLARE_METATYPE(Edit)

void TestActivitiesPage::applyWritesExactlyTheEdits_data()
{
    QTest::addColumn<Edit>("edit");
    // Pairs of (text in the dump before, text after); each must occur once.
    QTest::addColumn<QStringList>("changes");
    auto row = [](VyActivitiesFrame& p, const char* label) { return activityRow(p.view(), label); };

    QTest::newRow("renamed") << Edit([=](VyActivitiesFrame& p) { row(p, "Activity 1")->setText(0, "Work"); })
                             << QStringList{"<Activity label=\"Activity 1\"", "<Activity label=\"Work\""};
    QTest::newRow("toolbar enabled from the menu") << Edit([=](VyActivitiesFrame& p) {
        QCOMPARE(runContextMenu(p, toolbarRow(row(p, "Activity 0"), "Bar 1"), "Enable Toolbar").shown, true);
    }) << QStringList{"<ToolBar name=\"Bar 0\" enabled=\"1\"/>\n</Activity>\n<Activity label=\"Activity 1\"",
                      "<ToolBar name=\"Bar 0\" enabled=\"1\"/>\n<ToolBar name=\"Bar 1\" enabled=\"1\"/>\n</Activity>\n"
                      "<Activity label=\"Activity 1\""};
    QTest::newRow("toolbar disabled from the menu") << Edit([=](VyActivitiesFrame& p) {
        QCOMPARE(runContextMenu(p, toolbarRow(row(p, "Activity 0"), "Bar 0"), "Disable Toolbar").shown, true);
    }) << QStringList{"description=\"Synthetic activity 0\">\n<ToolBar name=\"Bar 0\" enabled=\"1\"/>\n</Activity>",
                      "description=\"Synthetic activity 0\"/>"};
    QTest::newRow("removed from the menu") << Edit([=](VyActivitiesFrame& p) {
        runContextMenu(p, row(p, "Activity 1"), "Remove Item");
    }) << QStringList{};
    QTest::newRow("reordered") << Edit([=](VyActivitiesFrame& p) {
        row(p, "Activity 0")->moveItem(row(p, "Activity 1"));
    }) << QStringList{};
    QTest::newRow("activity bar switched") << Edit([=](VyActivitiesFrame& p) {
        p.activityBarCheckBox()->setChecked(!p.activityBarCheckBox()->isChecked());
    }) << QStringList{};
    QTest::newRow("added from the menu") << Edit([=](VyActivitiesFrame& p) {
        runContextMenu(p, row(p, "Activity 1"), "Add Activity...");
    }) << QStringList{};
}

// An edit in the rows changes, after Apply, exactly its part of the model;
// before Apply the host is untouched.
void TestActivitiesPage::applyWritesExactlyTheEdits()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, changes);
    VyInterfaceFixtureShape shape;
    shape.toolBars = 2;
    shape.activityLayouts = 3;
    const VyInterfaceManagers m = useFixture(shape);
    clearMemorized(m);
    const QString before = trimmedDump(m);
    QString expected = before;
    for (int i = 0; i + 1 < changes.size(); i += 2) {
        QCOMPARE(expected.count(changes[i]), 1);
        expected.replace(changes[i], changes[i + 1]);
    }

    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    const bool barBefore = page.activityBarCheckBox()->isChecked();
    edit(page);
    QCOMPARE(trimmedDump(m), before);
    page.applyChanges();
    const QString after = trimmedDump(m);

    const QString tag = QTest::currentDataTag();
    if (tag == "removed from the menu") {
        // The removed activity's block is gone whole; the rest stays.
        const int start = before.indexOf("<Activity label=\"Activity 1\"");
        const int end = before.indexOf("</Activity>\n", start) + int(strlen("</Activity>\n"));
        QString without = before;
        without.remove(start, end - start);
        COMPARE_DUMPS(after, without);
        QCOMPARE(activityLabels(page.view()), (QStringList{"Activity 0", "Activity 2"}));
    } else if (tag == "reordered") {
        QCOMPARE(activityLabels(page.view()), (QStringList{"Activity 1", "Activity 0", "Activity 2"}));
        QStringList order;
        for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
            order << m.paneMgr->getActivityLayout(i)->label();
        QCOMPARE(order, activityLabels(page.view()));
        QCOMPARE(after.length(), before.length());
    } else if (tag == "activity bar switched") {
        QCOMPARE(m.paneMgr->isActivityBarEnabled(), !barBefore);
        QCOMPARE(after.count("barEnabled="), 1);
        QString flipped = before;
        flipped.replace(QString("barEnabled=\"%1\"").arg(int(barBefore)),
                        QString("barEnabled=\"%1\"").arg(int(!barBefore)));
        COMPARE_DUMPS(after, flipped);
    } else if (tag == "added from the menu") {
        // A new layout, first in the list, with its name as label and
        // description and no toolbars; the others as they were, the current
        // one still current.
        QCOMPARE(m.paneMgr->getNumActivityLayouts(), 4);
        VyActivityLayout* added = m.paneMgr->getActivityLayout(0);
        QCOMPARE(added->label(), kNew);
        QCOMPARE(added->description(), kNew);
        QVERIFY(added->toolBarStates().isEmpty());
        QString expectedAdded = before;
        const QString firstOld = "<Activity label=\"Activity 0\"";
        expectedAdded.insert(expectedAdded.indexOf(firstOld),
                             "<Activity label=\"" + kNew + "\" description=\"" + kNew + "\"/>\n");
        QCOMPARE(expectedAdded.count(" current=\"0\""), 1);
        expectedAdded.replace(" current=\"0\"", " current=\"1\"");
        COMPARE_DUMPS(after, expectedAdded);
    } else {
        COMPARE_DUMPS(after, expected);
    }
}

void TestActivitiesPage::emptyListLeavesNoLayouts_data()
{
    QTest::addColumn<bool>("barEnabled");
    QTest::newRow("bar on") << true;
    QTest::newRow("bar off") << false;
}

// Every row removed: Apply leaves the host without layouts, the rows'
// layouts are released, and the bar still follows the check box.
void TestActivitiesPage::emptyListLeavesNoLayouts()
{
    QFETCH(bool, barEnabled);
    const VyInterfaceManagers m = useFixture();
    m.paneMgr->enableActivityBar(!barEnabled);
    QList<QPointer<VyActivityLayout>> layouts;
    for (int i = 0; i < m.paneMgr->getNumActivityLayouts(); ++i)
        layouts << m.paneMgr->getActivityLayout(i);

    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    while (Q3ListViewItem* row = page.view()->firstChild())
        runContextMenu(page, row, "Remove Item");
    QCOMPARE(m.paneMgr->getNumActivityLayouts(), layouts.size());
    page.activityBarCheckBox()->setChecked(barEnabled);
    page.applyChanges();
    QCOMPARE(m.paneMgr->getNumActivityLayouts(), 0);
    QCOMPARE(m.paneMgr->getCurrentActivityLayout(), -1);
    QCOMPARE(m.paneMgr->isActivityBarEnabled(), barEnabled);
    for (const QPointer<VyActivityLayout>& layout : layouts)
        QVERIFY(!layout);
}

void TestActivitiesPage::contextMenuEntries_data()
{
    QTest::addColumn<int>("which");   // 0 activity, 1 toolbar list, 2 toolbar on, 3 toolbar off, 4 none
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("activity") << 0 << true
                              << QStringList{"Rename Item...", "-", "Remove Item", "-", "Add Activity..."};
    QTest::newRow("toolbar list") << 1 << false << QStringList{};
    QTest::newRow("toolbar on") << 2 << true << QStringList{"-", "Disable Toolbar"};
    QTest::newRow("toolbar off") << 3 << true << QStringList{"-", "Enable Toolbar"};
    QTest::newRow("no row") << 4 << false << QStringList{};
}

// The entries each row offers; closing the menu unchosen changes nothing.
void TestActivitiesPage::contextMenuEntries()
{
    QFETCH(int, which);
    QFETCH(bool, shown);
    QFETCH(QStringList, entries);
    VyInterfaceFixtureShape shape;
    shape.toolBars = 2;
    shape.activityLayouts = 2;
    const VyInterfaceManagers m = useFixture(shape);
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    Q3ListViewItem* activity = activityRow(page.view(), "Activity 0");
    Q3ListViewItem* rows[] = {activity, activity->firstChild(), toolbarRow(activity, "Bar 0"),
                              toolbarRow(activity, "Bar 1"), nullptr};
    QVERIFY(which == 4 || rows[which]);

    const MenuSeen seen = runContextMenu(page, rows[which]);
    QCOMPARE(seen.shown, shown);
    QCOMPARE(seen.entries, entries);
    QCOMPARE(activityLabels(page.view()), (QStringList{"Activity 0", "Activity 1"}));
    QVERIFY(toolbarRow(activity, "Bar 0")->isToolbarEnabled());
    QVERIFY(!toolbarRow(activity, "Bar 1")->isToolbarEnabled());
    QVERIFY(!page.view()->isRenaming());
}

// "Add Activity..." makes a row for a new layout, first in the list, and
// starts its renaming; the layout lives by the row until Apply. "Rename
// Item..." starts the renaming of the row chosen.
void TestActivitiesPage::newActivity()
{
    const VyInterfaceManagers m = useFixture();
    const int count = m.paneMgr->getNumActivityLayouts();
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));

    runContextMenu(page, page.view()->firstChild(), "Add Activity...");
    auto* row = static_cast<VyUIActivityItem*>(page.view()->firstChild());
    QCOMPARE(row->text(0), kNew);
    QCOMPARE(page.view()->childCount(), count + 1);
    QVERIFY(page.view()->isRenaming());
    QCOMPARE(row->firstChild()->childCount(), m.paneMgr->getNumToolBars());
    QPointer<VyActivityLayout> layout = row->layout();
    typeIntoRename(page, "Mine");
    QCOMPARE(row->text(0), QStringLiteral("Mine"));
    QCOMPARE(layout->label(), kNew);   // until Apply
    QCOMPARE(layout->label(), kNew);
    QCOMPARE(layout->description(), kNew);
    QCOMPARE(m.paneMgr->getNumActivityLayouts(), count);

    // Removing the row before Apply releases the layout.
    runContextMenu(page, row, "Remove Item");
    QVERIFY(!layout);
    QCOMPARE(page.view()->childCount(), count);

    Q3ListViewItem* second = page.view()->firstChild()->nextSibling();
    runContextMenu(page, second, "Rename Item...");
    QVERIFY(page.view()->isRenaming());
    typeIntoRename(page, "Work");
    QCOMPARE(second->text(0), QStringLiteral("Work"));
    page.applyChanges();
    QCOMPARE(m.paneMgr->getActivityLayout(1)->label(), QStringLiteral("Work"));
}

// The host tells activities apart by their labels: two activities added
// and left with their first label get labels of their own, and Apply keeps
// both.
void TestActivitiesPage::newActivitiesGetTheirOwnNames()
{
    const VyInterfaceManagers m = useFixture();
    const int count = m.paneMgr->getNumActivityLayouts();
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    for (int i = 0; i < 2; ++i) {
        runContextMenu(page, page.view()->firstChild(), "Add Activity...");
        auto* editor = page.view()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!page.view()->isRenaming());
    }
    QCOMPARE(page.view()->firstChild()->text(0), kNew + QStringLiteral(" 2"));
    QCOMPARE(page.view()->firstChild()->nextSibling()->text(0), kNew);
    page.applyChanges();
    QCOMPARE(m.paneMgr->getNumActivityLayouts(), count + 2);
    QCOMPARE(m.paneMgr->getActivityLayout(0)->label(), kNew + QStringLiteral(" 2"));
    QCOMPARE(m.paneMgr->getActivityLayout(1)->label(), kNew);
}

void TestActivitiesPage::rowGoneWhileMenuOpen_data()
{
    QTest::addColumn<bool>("onToolbar");
    QTest::addColumn<QString>("choose");
    QTest::newRow("rename") << false << "Rename Item...";
    QTest::newRow("remove") << false << "Remove Item";
    QTest::newRow("toolbar") << true << "Disable Toolbar";
}

// A refill while the menu runs deletes the row it was opened on: the choice
// then leaves the new rows alone (and never touches the deleted one).
void TestActivitiesPage::rowGoneWhileMenuOpen()
{
    QFETCH(bool, onToolbar);
    QFETCH(QString, choose);
    useFixture();
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    Q3ListViewItem* activity = page.view()->firstChild();
    Q3ListViewItem* row = onToolbar ? toolbarRow(activity, "Bar 0") : activity;
    const QStringList labels = activityLabels(page.view());

    runContextMenu(page, row, choose, [&] { page.fillList(); });
    QCOMPARE(activityLabels(page.view()), labels);
    QVERIFY(!page.view()->isRenaming());
    QVERIFY(toolbarRow(page.view()->firstChild(), "Bar 0")->isToolbarEnabled());
}

// The row deleted by other code while the menu runs: the same.
void TestActivitiesPage::rowDeletedWhileMenuOpen()
{
    useFixture();
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    Q3ListViewItem* second = page.view()->firstChild()->nextSibling();
    QStringList labels = activityLabels(page.view());
    labels.removeAt(1);
    runContextMenu(page, second, "Remove Item", [&] { delete second; });
    QCOMPARE(activityLabels(page.view()), labels);
}

// Without a pane manager the page neither fills nor applies; the rows and
// the check box it has stay as they are.
void TestActivitiesPage::noPaneManager()
{
    {
        VyActivitiesFrame empty(nullptr, QStringLiteral("Activities"));
        QCOMPARE(empty.view()->childCount(), 0);
        empty.applyChanges();
    }
    const VyInterfaceManagers m = useFixture();
    m.paneMgr->enableActivityBar(true);
    const QString before = VyInterfaceFixture::dump(m, true);
    VyActivitiesFrame page(nullptr, QStringLiteral("Activities"));
    const QStringList labels = activityLabels(page.view());
    m_window->setPaneMgr(nullptr);
    page.activityBarCheckBox()->setChecked(false);
    delete page.view()->firstChild();
    page.fillList();
    QCOMPARE(activityLabels(page.view()), labels.mid(1));
    QVERIFY(!page.activityBarCheckBox()->isChecked());
    page.applyChanges();
    QCOMPARE(VyInterfaceFixture::dump(m, true), before);
}

QTEST_MAIN(TestActivitiesPage)
#include "tst_activitiespage.moc"
