// The customize dialog: the snapshots it writes when it opens, Apply and OK,
// Cancel's rollback, Export, Import and Restore Defaults; and the customize
// action that opens it from the event loop.

#include "vytestsupport.h"
#include "keyscript.h"
#include "vyactionsframe.h"
#include "vyactivitiesframe.h"
#include "vymenusframe.h"
#include "vytoolbarsframe.h"
#include "vycustomactiondlg.h"
#include "vycustomactionitem.h"
#include "vycustomizeaction.h"
#include "vycustomizedlg.h"
#include "vycustomdrag.h"
#include "vycustomview.h"
#include "vykeygrabber.h"
#include "vytmpfs.h"
#include "dropevents.h"

#include "vyactionmenu.h"
#include "vyactionmgr.h"
#include "vyactivitylayout.h"
#include "vyapp.h"
#include "vyactivitylayout.h"
#include "vyappsettings.h"
#include "vydefaultinterface.h"
#include "vyinterfacefile.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using vytest::whenModal;

// Answers the file kind chooser with the kind's text.
void chooseKind(QObject* context, const QString& kind)
{
    whenModal<QInputDialog>(context, [kind](QInputDialog* d) {
        d->setTextValue(kind);
        d->accept();
    });
}

const char* const kSnapshots[] = {"tempactions.vjx", "tempmenus.vjx", "temptoolbars.vjx", "tempcustomactions.vjx",
                                  "templayout.vjx"};

// The pages the host sees written, in order: each host signal a page's
// write raises is recorded under that page's name, repeats folded.
class PageWrites : public QObject
{
public:
    explicit PageWrites(const VyInterfaceManagers& m)
    {
        for (int i = 0; i < m.actionMgr->getNumActions(); ++i)
            connect(m.actionMgr->getAction(i), &QAction::changed, this, [this] { seen("actions"); });
        connect(m.actionMgr, &VyActionMgr::customActionsChanged, this, [this] { seen("actions"); });
        connect(m.viewportMgr, &VyViewportMgr::changed, this, [this] { seen("viewport"); });
        connect(m.actionMgr, &VyActionMgr::menusChanged, this, [this] { seen("menus"); });
        connect(m.actionMgr->getMenu(), &VyActionMenu::changed, this, [this] { seen("menus"); });
        connect(m.paneMgr, &VyPaneMgr::toolBarsChanged, this, [this] { seen("toolbars"); });
        for (int i = 0; i < m.paneMgr->getNumToolBars(); ++i)
            connect(m.paneMgr->getToolBar(i), &VyToolBar::changed, this, [this] { seen("toolbars"); });
        connect(m.paneMgr, &VyPaneMgr::activityLayoutsChanged, this, [this] { seen("activities"); });
        connect(m.paneMgr, &VyPaneMgr::currentActivityChanged, this, [this] { seen("activities"); });
        connect(m.paneMgr, &VyPaneMgr::activityBarChanged, this, [this] { seen("activities"); });
    }
    QStringList order;

private:
    void seen(const char* page)
    {
        if (order.isEmpty() || order.last() != QLatin1String(page))
            order << QLatin1String(page);
    }
};

// The model without the viewport settings, which no file holds.
QString model(const VyInterfaceManagers& m)
{
    return VyInterfaceFixture::dump(m, false);
}

// The dump without the given sections, and one section of it.
QRegularExpression sectionPattern(const QString& name)
{
    return QRegularExpression(QStringLiteral("<%1\\b[^>]*?(/>|>.*?</%1>)").arg(name),
                              QRegularExpression::DotMatchesEverythingOption);
}
QString withoutSections(QString dump, const QStringList& sections)
{
    for (const QString& s : sections)
        dump.remove(sectionPattern(s));
    return dump;
}
QString section(const QString& dump, const QString& name)
{
    return sectionPattern(name).match(dump).captured(0);
}

// Damages a snapshot as another writer would: "truncated" (cut in half),
// "foreign" (a whole file of its kind, written from another interface) or
// "deleted".
bool damageFile(const QString& path, const QString& damage)
{
    QFile file(path);
    if (damage == QLatin1String("deleted"))
        return file.remove();
    if (damage == QLatin1String("truncated"))
        return file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString content = QString::fromUtf8(file.readAll());
    file.close();
    // Another interface's file of the same kind, no longer than ours (so
    // only its bytes tell it apart): one custom action, or one toolbar, in
    // place of all that ours holds.
    const bool custom = content.contains(QLatin1String("<VyCustomActions"));
    const QRegularExpression entries(custom ? QStringLiteral("<CustomAction\\b.*?</CustomAction>")
                                            : QStringLiteral("<ToolBar\\b[^>]*?/>|<ToolBar\\b[^>]*[^/]>.*?</ToolBar>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QString marker = custom
        ? QStringLiteral("<CustomAction name=\"Foreign\" text=\"Foreign\"><Script>1</Script></CustomAction>")
        : QStringLiteral("<ToolBar name=\"Foreign Bar\"/>");
    const QRegularExpressionMatch first = entries.match(content);
    if (!first.hasMatch())
        return false;
    const int at = first.capturedStart();
    content.remove(entries);
    content.insert(at, marker);
    const QByteArray bytes = content.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCustomizeDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;
    VyInterfaceManagers m_managers;

    VyActionMgr* mgr() const { return m_managers.actionMgr; }
    VyPaneMgr* panes() const { return m_managers.paneMgr; }

    // A host change that no page writes back: only the rollback undoes it.
    void changeHost() { mgr()->getCustomAction(QStringLiteral("Made Behind The Pages")); }
    bool hostChanged() const { return mgr()->findCustomAction(QStringLiteral("Made Behind The Pages")) >= 0; }

    // The first host action row of the actions page.
    static VyUIActionItem* firstActionRow(VyCustomizeDlg& dlg)
    {
        for (Q3ListViewItemIterator it(dlg.getActionsFrame()->listView()); *it; ++it) {
            if ((*it)->rtti() == VyUICustomItem::Action)
                return static_cast<VyUIActionItem*>(*it);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        const vytest::Host host = vytest::startHost(this, m_data.path(), false);
        m_app = host.app;
        m_window = host.window;
    }
    void cleanupTestCase() { delete m_window; }

    void init()
    {
        // A fresh default interface per test; the earlier ones stay with the
        // window until it goes.
        m_managers = vyCreateDefaultInterface(m_window);
        m_managers.setOn(m_window);
        m_window->clearDialogRequests();
        VyAppSettings().setStringValue(QStringLiteral("LastLayout"), QString());
        for (const char* name : kSnapshots)
            QFile::remove(m_app->getTempPath() + '/' + QLatin1String(name));
    }

    // Opening writes the five snapshots of the host as it stands and builds
    // the pages under their names; the rows of custom actions find the
    // actions page's "Custom" group through the dialog.
    void openingSavesSnapshotsAndBuildsPages()
    {
        const QString before = model(m_managers);
        VyCustomizeDlg dlg(m_window);
        for (const char* name : kSnapshots)
            QVERIFY2(QFile::exists(dlg.snapshotFolder() + '/' + QLatin1String(name)), name);
        QCOMPARE(model(m_managers), before);

        QCOMPARE(dlg.objectName(), QStringLiteral("CustomizeDlg"));
        QVERIFY(dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgActionTabWgt")));
        auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("CustomizeDlgActivitiesFrame"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("CustomizeDlgMenusFrame"));
        QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("CustomizeDlgToolBarsFrame"));
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("CustomizeDlgViewToolShortcutsFrm")));
        QCOMPARE(dlg.getActionsFrame()->objectName(), QStringLiteral("CustomizeDlgActionsFrame"));
        QVERIFY(dlg.applyButton()->isVisibleTo(&dlg));
        QVERIFY(dlg.minimumWidth() >= 600 && dlg.minimumHeight() >= 600);

        Q3ListViewItem* group = dlg.customActionGroup();
        QVERIFY(group);
        QCOMPARE(group->text(0), QStringLiteral("Custom"));
        QCOMPARE(dlg.customActionGroup(), group);
        QCOMPARE(qobject_cast<VyCustomActionGroupSource*>(static_cast<QWidget*>(&dlg)),
                 static_cast<VyCustomActionGroupSource*>(&dlg));
    }

    // Without a main window there are no pages; Apply and Cancel still work.
    void withoutMainWindowTheDialogIsEmpty()
    {
        m_app->setInterface(nullptr);
        {
            VyCustomizeDlg dlg(nullptr);
            QVERIFY(!dlg.getActionsFrame());
            QVERIFY(!dlg.customActionGroup());
            QVERIFY(!dlg.findChild<VyOptionsFrame*>());
            QTimer::singleShot(0, &dlg, [&dlg] { dlg.applyButton()->click(); dlg.reject(); });
            QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        }
        m_app->setInterface(m_window);
    }

    // Cancel reloads the snapshots only when the host may differ from them:
    // after Apply or when the activities page says it is modified.
    void cancelRollsBackOnlyAfterChanges_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("activitiesModified");
        QTest::addColumn<bool>("rollsBack");
        QTest::newRow("nothing ran") << false << false << false;
        QTest::newRow("after apply") << true << false << true;
        QTest::newRow("activities modified") << false << true << true;
    }
    void cancelRollsBackOnlyAfterChanges()
    {
        QFETCH(bool, apply);
        QFETCH(bool, activitiesModified);
        QFETCH(bool, rollsBack);
        const QString opening = model(m_managers);
        VyCustomizeDlg dlg(m_window);

        // An edit in the actions page that Apply writes, and a host change
        // that only the rollback undoes.
        VyUIActionItem* row = firstActionRow(dlg);
        QVERIFY(row);
        const QString actionClass = QString::fromLatin1(row->action()->metaObject()->className());
        QVERIFY(dlg.getActionsFrame()->assignShortcut(row, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F12"))));
        changeHost();
        if (activitiesModified)
            dlg.findChild<VyActivitiesFrame*>()->setModified(true);
        if (apply) {
            dlg.applyButton()->click();
            QCOMPARE(mgr()->findAction(actionClass)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F12")));
        }

        dlg.reject();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(hostChanged(), !rollsBack);
        if (rollsBack)
            QCOMPARE(model(m_managers), opening);
        else
            QVERIFY(mgr()->findAction(actionClass)->shortcut() != QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F12")));
    }

    // Cancel rolls back only from the snapshots written when the dialog
    // opened, and never removes the custom actions when theirs is missing.
    // A snapshot that cannot be written is said when the dialog opens, and
    // again at Cancel, which cannot put those parts back. folder: the
    // temporary folder; unsaved: the parts the messages name; prompts: the
    // messages are shown in boxes rather than logged. (A single snapshot
    // that is missing at Cancel: cancelReadsBackOnlyWhatItWrote.)
    void rollbackOnlyFromWhatWasSaved_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("unsaved");
        QTest::addColumn<bool>("prompts");
        const QString all = QStringLiteral("Actions, Menus, Tool Bars, Custom Actions, Layout");
        QTest::newRow("folder named with %1 and %2") << "t%1 %2" << "" << false;
        QTest::newRow("folder cannot be made") << "file/temp" << all << false;
        QTest::newRow("folder cannot be made, prompts shown") << "file/temp" << all << true;
    }
    void rollbackOnlyFromWhatWasSaved()
    {
        QFETCH(QString, folder);
        QFETCH(QString, unsaved);
        QFETCH(bool, prompts);
        const QString root = m_data.path() + QStringLiteral("/snapshots/");
        QVERIFY(QDir().mkpath(root));
        QFile file(root + QStringLiteral("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString temp = root + folder;
        QDir().mkpath(temp);
        const QString oldTemp = m_app->getTempPath();
        m_app->setTempPath(temp);
        m_app->setShowPrompts(prompts);
        m_app->clearLoggedMessageBoxes();
        QStringList said;
        if (prompts) {
            whenModal<QMessageBox>(this, [&said](QMessageBox* box) {
                said << box->text();
                box->accept();
            });
        }
        const auto restore = qScopeGuard([this, oldTemp, root] {
            m_app->setTempPath(oldTemp);
            m_app->setShowPrompts(true);
            QDir(root).removeRecursively();
        });

        // The user's custom actions, which no Cancel may lose.
        const QStringList customActions{QStringLiteral("Render \u2603 snow"), QStringLiteral("Export Scene")};
        for (const QString& name : customActions)
            mgr()->setCustomActionText(mgr()->getCustomAction(name), name + QStringLiteral(" text"));
        const QString opening = model(m_managers);
        VyCustomizeDlg dlg(m_window);
        const bool folderMade = QFileInfo(temp).isDir();
        QCOMPARE(dlg.snapshotFolder().isEmpty(), !folderMade);
        if (folderMade)
            QVERIFY2(dlg.snapshotFolder().startsWith(temp + '/'), qPrintable(dlg.snapshotFolder()));
        for (const char* name : kSnapshots)
            QCOMPARE(QFileInfo(dlg.snapshotFolder() + '/' + QLatin1String(name)).isFile(), folderMade);
        QTest::qWait(20);
        QTest::qWait(20);
        for (const VyMessageBoxLogEntry& box : m_app->loggedMessageBoxes())
            said << box.text;
        if (unsaved.isEmpty()) {
            QCOMPARE(said, QStringList());
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.at(0).contains(": " + unsaved + ". Cancel cannot undo"), qPrintable(said.at(0)));
            QVERIFY2(said.at(0).contains(QDir::toNativeSeparators(temp)), qPrintable(said.at(0)));
        }

        // A shortcut edit that Apply writes (held by the actions and layout
        // snapshots), and a custom action made behind the pages.
        VyUIActionItem* row = firstActionRow(dlg);
        const QString actionClass = QString::fromLatin1(row->action()->metaObject()->className());
        const QKeySequence before = mgr()->findAction(actionClass)->shortcut();
        const QKeySequence edited(QStringLiteral("Ctrl+Alt+Shift+F7"));
        QVERIFY(dlg.getActionsFrame()->assignShortcut(row, edited));
        dlg.applyButton()->click();
        changeHost();
        if (prompts) {
            whenModal<QMessageBox>(this, [&said](QMessageBox* box) {
                said << box->text();
                box->accept();
            });
        }
        m_app->clearLoggedMessageBoxes();
        dlg.reject();

        for (const QString& name : customActions)
            QVERIFY2(mgr()->findCustomAction(name) >= 0, qPrintable(name));
        const bool allSaved = unsaved.isEmpty();
        QCOMPARE(hostChanged(), !allSaved && unsaved.contains(QLatin1String("Custom Actions")));
        // The layout snapshot holds the shortcuts too.
        QCOMPARE(mgr()->findAction(actionClass)->shortcut(), unsaved.contains(QLatin1String("Layout")) ? edited : before);
        if (allSaved)
            QCOMPARE(model(m_managers), opening);
        QTest::qWait(20);
        // The opening message said once only; Cancel's own names the same parts.
        for (const VyMessageBoxLogEntry& box : m_app->loggedMessageBoxes())
            said << box.text;
        QCOMPARE(said.size(), allSaved ? 0 : 2);
        if (!allSaved)
            QVERIFY2(said.at(1).contains(": " + unsaved + ". They stay"), qPrintable(said.at(1)));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Each dialog keeps its snapshot in a folder of its own under the
    // temporary folder, open to this user only, and removes it when it goes:
    // a second dialog opening meanwhile on another interface writes nothing
    // the first one's Cancel reads, and takes nothing of it away.
    void snapshotsAreTheDialogsOwn()
    {
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto prompts = qScopeGuard([this] { m_app->setShowPrompts(true); });
        mgr()->getCustomAction(QStringLiteral("Mine"));
        const QString opening = model(m_managers);
        auto first = std::make_unique<VyCustomizeDlg>(m_window);
        const QString folder = first->snapshotFolder();
        QVERIFY2(folder.startsWith(m_app->getTempPath() + '/'), qPrintable(folder));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(int(QFileInfo(folder).permissions() & others), 0);

        // Another interface, and a second dialog that opens on it and goes.
        changeHost();
        panes()->createToolBar(QStringLiteral("Theirs"));
        mgr()->removeCustomAction(mgr()->findCustomAction(QStringLiteral("Mine")));
        QString secondFolder;
        {
            VyCustomizeDlg second(m_window);
            secondFolder = second.snapshotFolder();
            QVERIFY(!secondFolder.isEmpty());
            QVERIFY(secondFolder != folder);
            second.applyButton()->click();
            second.reject();
        }
        QVERIFY(!QFileInfo::exists(secondFolder));
        QVERIFY(QFileInfo(folder).isDir());

        first->applyButton()->click();
        first->reject();
        QCOMPARE(model(m_managers), opening);
        QCOMPARE(m_app->loggedMessageBoxes().size(), 0);
        first.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A second dialog opening while the temporary folder is full (another
    // instance, say) fails to write its snapshot and says so; the first
    // dialog's snapshot stays whole and its Cancel gives back the opening
    // interface. Needs a small file system of its own (root mounts one).
    void fullDiskForTheOtherWriter()
    {
        const QString disk = m_data.path() + QStringLiteral("/small disk");
        VyTmpfs tmpfs(disk);
        if (!tmpfs.mounted())
            QSKIP("cannot mount a small file system here");
        const QString oldTemp = m_app->getTempPath();
        m_app->setTempPath(disk);
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto restore = qScopeGuard([this, oldTemp] {
            m_app->setTempPath(oldTemp);
            m_app->setShowPrompts(true);
        });

        const QString opening = model(m_managers);
        VyCustomizeDlg first(m_window);
        QVERIFY(!first.snapshotFolder().isEmpty());
        QCOMPARE(m_app->loggedMessageBoxes().size(), 0);
        QVERIFY(tmpfs.set(VyTmpfs::Full, true));

        changeHost();
        panes()->createToolBar(QStringLiteral("Theirs"));
        {
            VyCustomizeDlg second(m_window);
            QTest::qWait(20);
            second.reject();
        }
        const QList<VyMessageBoxLogEntry> opened = m_app->loggedMessageBoxes();
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.at(0).text.contains(QLatin1String("could not be saved")), qPrintable(opened.at(0).text));

        m_app->clearLoggedMessageBoxes();
        first.applyButton()->click();
        first.reject();
        QCOMPARE(model(m_managers), opening);
        QCOMPARE(m_app->loggedMessageBoxes().size(), 0);
    }

    // Cancel reads a snapshot back only when it is exactly what this dialog
    // wrote, and applies nothing before every file it needs has checked out:
    // a truncated, foreign or deleted file leaves its part as it is now
    // (custom actions included: none is removed for a file it cannot read),
    // the other parts come back, and the warning names the part.
    // file: the snapshot damaged ("" every one); sections: the dump sections
    // that then stay as they are; part: the names the warning gives.
    void cancelReadsBackOnlyWhatItWrote_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("parts");
        const QStringList custom{QStringLiteral("CustomActions")};
        const QStringList activities{QStringLiteral("Activities")};
        for (const char* damage : {"truncated", "foreign", "deleted"}) {
            QTest::addRow("custom actions %s", damage) << "tempcustomactions.vjx" << damage << custom << "Custom Actions";
            QTest::addRow("layout %s", damage) << "templayout.vjx" << damage << activities << "Layout";
        }
        QTest::newRow("tool bars foreign") << "temptoolbars.vjx" << "foreign" << QStringList() << "Tool Bars";
        QTest::newRow("all deleted") << "" << "deleted" << QStringList(QStringLiteral("*"))
                                    << "Actions, Menus, Tool Bars, Custom Actions, Layout";
    }
    void cancelReadsBackOnlyWhatItWrote()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QStringList, sections);
        QFETCH(QString, parts);
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto prompts = qScopeGuard([this] { m_app->setShowPrompts(true); });
        for (const QString& name : {QStringLiteral("Render \u2603 snow"), QStringLiteral("Export Scene")}) {
            const int i = mgr()->getCustomAction(name);
            mgr()->setCustomActionScript(i, QStringLiteral("print('%1')").arg(name), false);
            mgr()->setCustomActionAccel(i, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F%1").arg(i + 1)));
        }
        const QString opening = model(m_managers);
        VyCustomizeDlg dlg(m_window);

        // Changes that only a full rollback undoes.
        VyUIActionItem* row = firstActionRow(dlg);
        QVERIFY(dlg.getActionsFrame()->assignShortcut(row, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F5"))));
        dlg.applyButton()->click();
        changeHost();
        panes()->enableActivityBar(!panes()->isActivityBarEnabled());

        const QStringList files = file.isEmpty() ? QStringList(std::begin(kSnapshots), std::end(kSnapshots))
                                                 : QStringList(file);
        for (const QString& name : files)
            QVERIFY(damageFile(dlg.snapshotFolder() + '/' + name, damage));
        const QString beforeCancel = model(m_managers);
        dlg.reject();

        const QString after = model(m_managers);
        if (sections == QStringList(QStringLiteral("*"))) {
            QCOMPARE(after, beforeCancel);
        } else {
            QCOMPARE(withoutSections(after, sections), withoutSections(opening, sections));
            for (const QString& s : sections)
                QCOMPARE(section(after, s), section(beforeCancel, s));
        }
        QVERIFY(mgr()->findCustomAction(QStringLiteral("Foreign")) < 0);
        const QList<VyMessageBoxLogEntry> said = m_app->loggedMessageBoxes();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.at(0).text.contains(": " + parts + ". They stay"), qPrintable(said.at(0).text));
        QVERIFY2(said.at(0).text.contains(QDir::toNativeSeparators(dlg.snapshotFolder())), qPrintable(said.at(0).text));
    }

    // Custom actions that the actions page deletes, edits or creates reach
    // the host at once; Cancel without Apply puts them back as the dialog
    // found them: the action, its text, script and script file, its
    // shortcut, and the menu and toolbar entries that name it.
    void cancelUndoesCustomActionEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete") << "delete";
        QTest::newRow("rename") << "rename";
        QTest::newRow("create with a script file") << "create";
        QTest::newRow("delete, create, rename") << "delete create rename";
    }
    void cancelUndoesCustomActionEdits()
    {
        QFETCH(QString, edit);
        VyInterfaceFixtureShape shape;
        shape.actions = 12;
        shape.customActions = 3;
        m_managers = VyInterfaceFixture::build(m_window, shape);
        m_managers.setOn(m_window);
        const QString opening = model(m_managers);
        QVERIFY2(opening.contains(QLatin1String("<CustomAction name=")), "custom actions in menus or toolbars");
        VyCustomizeDlg dlg(m_window);
        VyActionsFrame* page = dlg.getActionsFrame();
        const auto customRow = [&dlg]() -> Q3ListViewItem* {
            for (Q3ListViewItemIterator it(dlg.getActionsFrame()->listView()); *it; ++it) {
                if ((*it)->rtti() == VyUICustomItem::CustomAction)
                    return *it;
            }
            return nullptr;
        };
        const auto answerEditor = [this](bool withFile) {
            whenModal<VyCustomActionDlg>(this, [withFile](VyCustomActionDlg* editor) {
                editor->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgMenuTextLEdit"))->setText("Renamed");
                if (withFile) {
                    editor->findChild<QGroupBox*>(QStringLiteral("CustomActionDlgFileGB"))->setChecked(true);
                    editor->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgFileLEdit"))
                        ->setText(QStringLiteral("/scripts/chosen.vja"));
                }
                editor->acceptButton()->click();
            });
        };
        for (const QString& step : edit.split(' ')) {
            const int before = mgr()->getNumCustomActions();
            if (step == QLatin1String("delete")) {
                QVERIFY(QMetaObject::invokeMethod(page, "removeCustomItem", Q_ARG(Q3ListViewItem*, customRow())));
                QCOMPARE(mgr()->getNumCustomActions(), before - 1);
            } else if (step == QLatin1String("rename")) {
                answerEditor(false);
                QVERIFY(QMetaObject::invokeMethod(page, "edit", Q_ARG(Q3ListViewItem*, customRow())));
            } else {
                answerEditor(true);
                QVERIFY(QMetaObject::invokeMethod(page, "createCustom"));
                QCOMPARE(mgr()->getNumCustomActions(), before + 1);
            }
        }
        QVERIFY(model(m_managers) != opening);
        dlg.reject();
        QCOMPARE(model(m_managers), opening);
    }

    // A failed Export (a missing folder, a file in the folder's place) or
    // Import (a damaged file, a file of another kind, a missing file) tells
    // the user why; a failed Import changes nothing: the host, the pages
    // and their unapplied edits stay, and the dialog does not count as
    // applied (Cancel then has nothing to roll back).
    void failedTransferSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("file");      // under the data folder
        QTest::addColumn<QByteArray>("bytes");  // the import file's content, if any
        QTest::newRow("export into a missing folder") << "doExport" << "missing/folder/out.vjx" << QByteArray();
        QTest::newRow("export where a file stands") << "doExport" << "plain file/out.vjx" << QByteArray();
        QTest::newRow("import a damaged file") << "doImport" << "damaged.vjx" << QByteArray("cut");
        QTest::newRow("import another kind of file")
            << "doImport" << "other.vjx" << QByteArray("<?xml version=\"1.0\"?>\n<ui version=\"4.0\"/>\n");
        QTest::newRow("import a missing file") << "doImport" << "not there.vjx" << QByteArray();
    }
    void failedTransferSaysWhyAndChangesNothing()
    {
        QFETCH(QString, run);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        const QString path = m_data.path() + '/' + file;
        QFile plain(m_data.path() + QStringLiteral("/plain file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        if (bytes == "cut") {
            QVERIFY(panes()->saveLayout(path, QString()));
            QVERIFY(damageFile(path, QStringLiteral("truncated")));
        } else if (!bytes.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto restore = qScopeGuard([this, path] {
            m_app->setShowPrompts(true);
            QFile::remove(path);
        });
        const QString opening = model(m_managers);
        VyCustomizeDlg dlg(m_window);
        const QKeySequence edit(QStringLiteral("Ctrl+Alt+Shift+F4"));
        QVERIFY(dlg.getActionsFrame()->assignShortcut(firstActionRow(dlg), edit));
        Q3ListView* menus = dlg.findChild<VyMenusFrame*>()->getListView();
        new Q3ListViewItem(menus);   // a row the host does not have: a refill drops it

        chooseKind(this, run == QLatin1String("doExport") ? QStringLiteral("Actions") : QStringLiteral("Layouts"));
        m_window->queueDialogAnswer(true, path);
        QMetaObject::invokeMethod(&dlg, qPrintable(run));

        const QList<VyMessageBoxLogEntry> said = m_app->loggedMessageBoxes();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.at(0).title, run == QLatin1String("doExport") ? QStringLiteral("Export") : QStringLiteral("Import"));
        QVERIFY2(said.at(0).text.contains(QDir::toNativeSeparators(path)), qPrintable(said.at(0).text));
        // The reason the saver or loader gave, not only the file's name.
        const QString reason = run == QLatin1String("doExport") ? QStringLiteral("cannot save \"%1\": ")
                                                                 : QStringLiteral("cannot load \"%1\": ");
        QVERIFY2(said.at(0).text.contains(reason.arg(path)), qPrintable(said.at(0).text));
        QVERIFY(!QFileInfo(path).isFile() || !bytes.isEmpty());
        QCOMPARE(model(m_managers), opening);
        bool strayThere = false;
        for (Q3ListViewItemIterator it(menus); *it; ++it)
            strayThere = strayThere || (*it)->rtti() == 0;
        QVERIFY(strayThere);
        QCOMPARE(firstActionRow(dlg)->accel(), edit);
        changeHost();
        dlg.reject();
        QVERIFY(hostChanged());
    }

    // A load the managers are asked to tell the user about shows the reason
    // the loader gave (the file and what is wrong with it), and gives the
    // same text to a caller that asks for it.
    void failedLoadTellsTheUserWhy_data()
    {
        QTest::addColumn<bool>("layout");   // through restoreLayout, else loadInterfaceFile
        QTest::newRow("interface file") << false;
        QTest::newRow("layout") << true;
    }
    void failedLoadTellsTheUserWhy()
    {
        QFETCH(bool, layout);
        const QString path = m_data.path() + QStringLiteral("/absent.vjx");
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto restore = qScopeGuard([this] { m_app->setShowPrompts(true); });
        QString error;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot load")));
        QVERIFY(!(layout ? panes()->restoreLayout(path, true, &error) : mgr()->loadInterfaceFile(path, true, &error)));
        QVERIFY2(error.startsWith(QStringLiteral("cannot load \"%1\": ").arg(path)), qPrintable(error));
        const QList<VyMessageBoxLogEntry> said = m_app->loggedMessageBoxes();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.at(0).title, QStringLiteral("Interface File"));
        QCOMPARE(said.at(0).text, error);
    }

    // Apply writes the pages in a fixed order: the actions page (only while
    // its flag says it holds edits), the viewport shortcuts, the menus, the
    // toolbars, the activities. Apply leaves the flag as it was.
    void applyWritesThePagesInOrder_data()
    {
        QTest::addColumn<bool>("edited");     // the actions page holds an edit
        QTest::addColumn<bool>("modified");   // its flag, as Apply finds it
        QTest::addColumn<QString>("order");
        QTest::newRow("actions page modified") << true << true << "actions,viewport,menus,toolbars,activities";
        QTest::newRow("actions page not modified") << false << false << "viewport,menus,toolbars,activities";
        QTest::newRow("edit with the flag cleared") << true << false << "viewport,menus,toolbars,activities";
    }
    void applyWritesThePagesInOrder()
    {
        QFETCH(bool, edited);
        QFETCH(bool, modified);
        QFETCH(QString, order);
        VyCustomizeDlg dlg(m_window);
        VyActionsFrame* actions = dlg.getActionsFrame();
        VyUIActionItem* row = firstActionRow(dlg);
        const QKeySequence before = row->action()->shortcut();
        const QKeySequence edit(QStringLiteral("Ctrl+Alt+Shift+F6"));
        if (edited)
            row->setAccel(edit);
        actions->setModified(modified);
        // Host changes behind every page, so each page's write shows.
        m_managers.viewportMgr->setInvertMouseWheel(!m_managers.viewportMgr->getInvertMouseWheel());
        PageWrites writes(m_managers);
        dlg.applyButton()->click();
        QCOMPARE(writes.order.join(','), order);
        QCOMPARE(row->action()->shortcut(), modified ? edit : before);
        QCOMPARE(actions->isModified(), modified);
    }

    // OK writes the pages (the base's accept runs apply) and closes; the
    // actions page is written only while it holds edits.
    void okApplies()
    {
        VyCustomizeDlg dlg(m_window);
        VyUIActionItem* row = firstActionRow(dlg);
        const QString actionClass = QString::fromLatin1(row->action()->metaObject()->className());
        QVERIFY(dlg.getActionsFrame()->assignShortcut(row, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F11"))));
        QTimer::singleShot(0, &dlg, [&dlg] { dlg.acceptButton()->click(); });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(mgr()->findAction(actionClass)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F11")));
    }

    // Menus nest no deeper than the files hold: the menus page makes 64
    // levels and refuses a 65th with a word to the user; Cancel after Apply
    // then restores the menus, as it does for a model that held 64 levels
    // when the dialog opened.
    void menusNestNoDeeperThanTheFilesHold_data()
    {
        QTest::addColumn<bool>("nestAtOpening");
        QTest::newRow("nest made in the page") << false;
        QTest::newRow("nest held at opening") << true;
    }
    void menusNestNoDeeperThanTheFilesHold()
    {
        QFETCH(bool, nestAtOpening);
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto prompts = qScopeGuard([this] { m_app->setShowPrompts(true); });
        if (nestAtOpening) {
            VyActionMenu* menu = mgr()->getMenu();
            for (int level = 1; level <= VyActionMenu::kMaxDepth; ++level)
                menu = menu->insertMenu(QStringLiteral("Held %1").arg(level), nullptr)->getSubMenu();
        }
        const QString opening = model(m_managers);
        VyCustomizeDlg dlg(m_window);
        dlg.show();
        auto* page = dlg.findChild<VyMenusFrame*>();
        dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"))->setCurrentWidget(page);
        Q3ListView* view = page->getListView();
        Q3ListViewItem* row = view->firstChild();
        while (row && row->rtti() != VyUICustomItem::MainMenuBar)
            row = row->nextSibling();
        QVERIFY(row);
        for (int level = 1; level <= VyActionMenu::kMaxDepth + 1 && !nestAtOpening; ++level) {
            row->setOpen(true);
            view->setCurrentItem(row);
            QVERIFY(QMetaObject::invokeMethod(page, "createSubmenu"));
            for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
                if (editor->isVisible())
                    QTest::keyClick(editor, Qt::Key_Escape);
            }
            QTRY_VERIFY(!view->isRenaming());
            if (level <= VyActionMenu::kMaxDepth) {
                QVERIFY(row->firstChild() && row->firstChild()->rtti() == VyUICustomItem::MenuSubmenu);
                row = row->firstChild();
            } else {
                QVERIFY(!row->firstChild());
            }
        }
        if (nestAtOpening) {
            // Removed in the page: only the snapshot holds the nest now.
            Q3ListViewItem* held = row->firstChild();
            while (held && held->text(0) != QLatin1String("Held 1"))
                held = held->nextSibling();
            QVERIFY(held);
            delete held;
        }
        const QList<VyMessageBoxLogEntry> said = m_app->loggedMessageBoxes();
        QCOMPARE(said.size(), nestAtOpening ? 0 : 1);
        if (!nestAtOpening) {
            QCOMPARE(said.first().title, QStringLiteral("Add Submenu"));
            QVERIFY2(said.first().text.contains(QLatin1String("at most 64 levels")), qPrintable(said.first().text));
        }

        dlg.applyButton()->click();
        if (!nestAtOpening)
            QCOMPARE(mgr()->getMenu()->nestedLevels(), VyActionMenu::kMaxDepth);
        dlg.reject();
        QCOMPARE(model(m_managers), opening);
    }

    // A submenu moved by a drag keeps the host's depth: placed where its
    // branch would go past the deepest level the files hold, it stays where
    // it was and the user is told; one level less is fine.
    void menuDropsNestNoDeeperThanTheFilesHold_data()
    {
        QTest::addColumn<int>("onto");    // the level of the submenu row it is dropped on
        QTest::addColumn<bool>("upper");  // on its upper half (beside it), or its lower (into the open row)
        QTest::addColumn<bool>("refused");
        const int deepest = VyActionMenu::kMaxDepth;
        QTest::newRow("beside, one level too deep") << deepest << true << true;
        QTest::newRow("beside, at the deepest level") << deepest - 1 << true << false;
        QTest::newRow("into, one level too deep") << deepest - 1 << false << true;
        QTest::newRow("into, at the deepest level") << deepest - 2 << false << false;
    }
    void menuDropsNestNoDeeperThanTheFilesHold()
    {
        QFETCH(int, onto);
        QFETCH(bool, upper);
        QFETCH(bool, refused);
        m_app->setShowPrompts(false);
        m_app->clearLoggedMessageBoxes();
        const auto prompts = qScopeGuard([this] { m_app->setShowPrompts(true); });
        VyActionMenu* menu = mgr()->getMenu();
        for (int level = 1; level <= VyActionMenu::kMaxDepth; ++level)
            menu = menu->insertMenu(QStringLiteral("Held %1").arg(level), nullptr)->getSubMenu();
        VyActionMenu* loose = mgr()->getMenu()->insertMenu(QStringLiteral("Loose"), nullptr)->getSubMenu();
        loose->insertMenu(QStringLiteral("Inner"), nullptr);   // a branch of two levels
        const QString opening = model(m_managers);

        VyCustomizeDlg dlg(m_window);
        dlg.show();
        auto* page = dlg.findChild<VyMenusFrame*>();
        dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"))->setCurrentWidget(page);
        Q3ListView* view = page->getListView();
        auto findRow = [view](const QString& text) -> Q3ListViewItem* {
            for (Q3ListViewItemIterator it(view); *it; ++it)
                if ((*it)->text(0) == text)
                    return *it;
            return nullptr;
        };
        Q3ListViewItem* target = findRow(QStringLiteral("Held %1").arg(onto));
        auto* moved = dynamic_cast<VyUIDraggableItem*>(findRow(QStringLiteral("Loose")));
        QVERIFY(target && moved);
        for (Q3ListViewItem* p = target; p; p = p->parent())
            p->setOpen(true);
        Q3ListViewItem* before = moved->parent();
        VyUIMenuItemDrag drag(moved, view);
        view->ensureItemVisible(target);
        const QRect r = view->itemRect(target);
        QVERIFY(r.isValid());
        sendDragAndDrop(view, view->viewport()->mapToParent(QPoint(r.center().x(), upper ? r.top() + 1 : r.bottom() - 1)),
                        &drag);

        QCOMPARE(moved->parent() == before, refused);
        const QList<VyMessageBoxLogEntry> said = m_app->loggedMessageBoxes();
        QCOMPARE(said.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(said.first().text.contains(QLatin1String("at most 64 levels")), qPrintable(said.first().text));
        dlg.applyButton()->click();
        QCOMPARE(mgr()->getMenu()->nestedLevels(), VyActionMenu::kMaxDepth);
        dlg.reject();
        QCOMPARE(model(m_managers), opening);
    }

    // The host's window starts with its default layout as the last one
    // applied: the dialog names it as the base layout and in the Restore
    // Defaults question. A layout the user applied before stays named.
    void hostStartsWithItsDefaultLayoutAsTheLastApplied()
    {
        VyMainWindow host;
        vyInstallHostInterface(&host);
        QCOMPARE(VyAppSettings().getStringValue(QStringLiteral("LastLayout")), QStringLiteral("Advanced"));
        m_app->setInterface(&host);
        const auto restoreInterface = qScopeGuard([this] { m_app->setInterface(m_window); });
        {
            VyCustomizeDlg dlg(&host);
            QStringList labels;
            for (QLabel* label : dlg.findChildren<QLabel*>())
                labels << label->text();
            QVERIFY2(labels.contains(QStringLiteral("Base Layout : Advanced")), qPrintable(labels.join(" | ")));
            QString question;
            whenModal<QMessageBox>(this, [&question](QMessageBox* box) {
                question = box->windowTitle();
                box->reject();
            });
            QMetaObject::invokeMethod(&dlg, "doRestoreDefaults");
            QCOMPARE(question, QStringLiteral("Restore \"Advanced\" Defaults"));
            dlg.reject();
        }
        VyAppSettings().setStringValue(QStringLiteral("LastLayout"), QStringLiteral("Basic"));
        VyMainWindow again;
        vyInstallHostInterface(&again);
        QCOMPARE(VyAppSettings().getStringValue(QStringLiteral("LastLayout")), QStringLiteral("Basic"));
    }

    // A custom action renamed on the actions page: its menu and toolbar
    // entries show the new text when their page comes to the front.
    void renamedCustomActionShowsItsTextOnTheOtherPages()
    {
        const QString name = QStringLiteral("Live Name");
        const int index = mgr()->getCustomAction(name);
        mgr()->setCustomActionText(index, QStringLiteral("Before"));
        mgr()->getMenu()->getItem(0)->getSubMenu()->insertCustomAction(name, 0);
        m_managers.paneMgr->getToolBar(0)->insertCustomAction(name, 0);
        VyCustomizeDlg dlg(m_window);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        VyUICustomActionItem* row = nullptr;
        for (Q3ListViewItemIterator it(dlg.getActionsFrame()->listView()); *it && !row; ++it) {
            auto* r = dynamic_cast<VyUICustomActionItem*>(*it);
            if (r && r->name() == name)
                row = r;
        }
        QVERIFY(row);
        row->setActionText(QStringLiteral("After"));
        auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"));
        QVERIFY(tabs);
        const auto entryText = [](Q3ListView* view, int type) {
            for (Q3ListViewItemIterator it(view); *it; ++it) {
                if ((*it)->rtti() == type)
                    return (*it)->text(0);
            }
            return QString();
        };
        auto* menus = dlg.findChild<VyMenusFrame*>();
        tabs->setCurrentWidget(menus);
        QCOMPARE(entryText(menus->getListView(), VyUICustomItem::MenuCustomAction), QStringLiteral("After"));
        auto* toolbars = dlg.findChild<VyToolbarsFrame*>();
        tabs->setCurrentWidget(toolbars);
        QCOMPARE(entryText(toolbars->getListView(), VyUICustomItem::ToolbarCustomAction), QStringLiteral("After"));
        dlg.reject();
    }

    // A toolbar made on the toolbars page shows in the current activity once
    // applied, with the activities page applied after it; the other
    // activities and the toolbars there before keep their states.
    void newToolbarShowsInTheCurrentActivity()
    {
        VyPaneMgr* panes = m_managers.paneMgr;
        QVERIFY(panes->getNumActivityLayouts() > 1 && panes->getNumToolBars() > 0);
        const auto states = [panes] {
            QStringList out;
            for (int a = 0; a < panes->getNumActivityLayouts(); ++a) {
                QStringList on = panes->getActivityLayout(a)->toolBarStates().keys();
                out << panes->getActivityLayout(a)->label() + QLatin1String(": ") + on.join(QLatin1Char(','));
            }
            return out;
        };
        panes->setCurrentActivityLayout(1);
        const QStringList before = states();
        VyCustomizeDlg dlg(m_window);
        auto* bar = new VyUIToolbarItem(dlg.findChild<VyToolbarsFrame*>()->getListView(), QStringLiteral("Fresh Bar"));
        new VyUIToolbarActionItem(QString::fromLatin1(mgr()->getAction(0)->metaObject()->className()), bar);
        dlg.applyButton()->click();
        QVERIFY(panes->findToolBar(QStringLiteral("Fresh Bar")));
        VyActivityLayout* current = panes->getActivityLayout(panes->getCurrentActivityLayout());
        QCOMPARE(current, panes->getActivityLayout(1));
        QVERIFY(current->isToolBarEnabled(QStringLiteral("Fresh Bar")));
        current->setToolbarEnabled(QStringLiteral("Fresh Bar"), false);
        QCOMPARE(states(), before);
        dlg.reject();
    }

    // Closing the dialog while "Press a key sequence" shows ends the grab
    // first: the keyboard is free at once, the keys typed into the grab are
    // dropped, and nothing of it is left when the dialog's loop returns.
    void closingEndsARunningGrab_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("ok") << "ok";
        QTest::newRow("window closed") << "window";
    }
    void closingEndsARunningGrab()
    {
        QFETCH(QString, close);
        VyCustomizeDlg dlg(m_window);
        VyActionsFrame* page = dlg.getActionsFrame();
        VyUIActionItem* row = firstActionRow(dlg);
        const QString actionClass = QString::fromLatin1(row->action()->metaObject()->className());
        const QKeySequence before = mgr()->findAction(actionClass)->shortcut();
        page->releaseShortcut(QKeySequence(Qt::Key_F9));

        bool grabbing = false;
        QWidget* grabberAfterClose = &dlg;
        QTimer::singleShot(0, page, [&] {
            QTimer::singleShot(0, page, [&] {
                grabbing = QWidget::keyboardGrabber() == page->findChild<VyKeyGrabber*>();
                typeKeyScript(dlg.windowHandle(), QStringLiteral("+F9 -F9"));
                if (close == QLatin1String("cancel"))
                    dlg.cancelButton()->click();
                else if (close == QLatin1String("ok"))
                    dlg.acceptButton()->click();
                else
                    dlg.close();
                grabberAfterClose = QWidget::keyboardGrabber();
            });
            QMetaObject::invokeMethod(page, "changeShortcut", Q_ARG(Q3ListViewItem*, row));
        });
        dlg.exec();
        QVERIFY(grabbing);
        QVERIFY(!grabberAfterClose);
        QVERIFY(!page->findChild<VyKeyGrabber*>());
        QTest::qWait(400);   // past the grab's pause
        QCOMPARE(row->accel(), before);
        QCOMPARE(mgr()->findAction(actionClass)->shortcut(), before);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QWidget::keyboardGrabber());
    }

    // Each kind is written where the user chose and read back from there;
    // the file dialogs start in the kind's folder. Import counts as a change
    // that Cancel rolls back.
    void exportThenImport_data()
    {
        QTest::addColumn<QString>("exportKind");
        QTest::addColumn<QString>("importKind");
        QTest::addColumn<QString>("exportFolder");
        QTest::addColumn<QString>("importFolder");
        QTest::newRow("layout") << "Layout" << "Layouts" << "/user layouts" << "/layouts";
        QTest::newRow("actions") << "Actions" << "Actions" << "/user layouts/actions" << "/actions";
        QTest::newRow("menus") << "Menus" << "Menus" << "/user layouts/menus" << "/menus";
        QTest::newRow("toolbars") << "Tool Bars" << "Tool Bars" << "/user layouts/toolbars" << "/toolbars";
    }
    void exportThenImport()
    {
        QFETCH(QString, exportKind);
        QFETCH(QString, importKind);
        QFETCH(QString, exportFolder);
        QFETCH(QString, importFolder);
        const QString opening = model(m_managers);
        const QString file = m_data.path() + QStringLiteral("/exported.vjx");
        QFile::remove(file);
        VyCustomizeDlg dlg(m_window);

        // A declined chooser or file dialog changes nothing.
        whenModal<QInputDialog>(this, [](QInputDialog* d) { d->reject(); });
        QMetaObject::invokeMethod(&dlg, "doExport");
        QCOMPARE(m_window->dialogRequests().size(), 0);
        chooseKind(this, exportKind);
        m_window->queueDialogAnswer(false);
        QMetaObject::invokeMethod(&dlg, "doExport");
        QVERIFY(!QFile::exists(file));

        chooseKind(this, exportKind);
        m_window->queueDialogAnswer(true, file);
        QMetaObject::invokeMethod(&dlg, "doExport");
        QVERIFY(QFile::exists(file));
        const VyDialogRequest save = m_window->dialogRequests().last();
        QVERIFY(!save.open);
        QCOMPARE(save.title, QStringLiteral("Select a Configuration File to Export"));
        QCOMPARE(save.startWith, m_app->getAppDataPath() + exportFolder);
        QCOMPARE(model(m_managers), opening);

        // Export alone is no change: Cancel would not roll back. Import is.
        mgr()->setAccel(QString::fromLatin1(firstActionRow(dlg)->action()->metaObject()->className()),
                        QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F10")));
        panes()->restoreLayout(dlg.snapshotFolder() + QStringLiteral("/templayout.vjx"));
        chooseKind(this, importKind);
        m_window->queueDialogAnswer(true, file);
        QMetaObject::invokeMethod(&dlg, "doImport");
        const VyDialogRequest open = m_window->dialogRequests().last();
        QVERIFY(open.open);
        QCOMPARE(open.title, QStringLiteral("Select a Configuration File to Import"));
        QCOMPARE(open.startWith, m_app->getResourcesPath() + importFolder);
        QCOMPARE(model(m_managers), opening);

        changeHost();
        dlg.reject();
        QVERIFY(!hostChanged());
        QCOMPARE(model(m_managers), opening);
    }

    // Export writes the chosen kind and nothing else: the file has that
    // kind's root and holds what the host holds, with the edits the
    // activities page keeps until Apply. Imported into a host changed since,
    // it brings the exported state back; Cancel then rolls all of it back.
    void exportWritesTheChosenKind_data()
    {
        QTest::addColumn<QString>("exportKind");
        QTest::addColumn<QString>("importKind");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("root");
        QTest::newRow("layout") << "Layout" << "Layouts" << int(VyInterfaceFile::Layout) << "VyLayout";
        QTest::newRow("actions") << "Actions" << "Actions" << int(VyInterfaceFile::Actions) << "VyActions";
        QTest::newRow("menus") << "Menus" << "Menus" << int(VyInterfaceFile::Menus) << "VyMenus";
        QTest::newRow("toolbars") << "Tool Bars" << "Tool Bars" << int(VyInterfaceFile::ToolBars) << "VyToolBars";
    }
    void exportWritesTheChosenKind()
    {
        QFETCH(QString, exportKind);
        QFETCH(QString, importKind);
        QFETCH(int, kind);
        QFETCH(QString, root);
        const auto fileKind = VyInterfaceFile::Kind(kind);
        const QString opening = model(m_managers);
        const QString file = m_data.path() + QStringLiteral("/content.vjx");
        QFile::remove(file);
        VyCustomizeDlg dlg(m_window);
        Q3ListViewItem* activity = dlg.findChild<VyActivitiesFrame*>()->view()->firstChild();
        QVERIFY(activity);
        activity->setText(0, QStringLiteral("Pending Activity"));

        chooseKind(this, exportKind);
        m_window->queueDialogAnswer(true, file);
        QMetaObject::invokeMethod(&dlg, "doExport");
        const QByteArray bytes = vytest::readFile(file);
        QXmlStreamReader xml(bytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), root);
        QCOMPARE(bytes, VyInterfaceFile::write(fileKind, mgr(), panes()));
        QCOMPARE(bytes.contains("Pending Activity"), fileKind == VyInterfaceFile::Layout);

        // Change every part a file can hold, then read the export back.
        mgr()->setAccel(QString::fromLatin1(firstActionRow(dlg)->action()->metaObject()->className()),
                        QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F10")));
        mgr()->getMenu()->clear();
        panes()->removeAllToolBars();
        panes()->addActivityLayout(new VyActivityLayout(QStringLiteral("Changed"), QString()));
        QVERIFY(VyInterfaceFile::write(fileKind, mgr(), panes()) != bytes);
        chooseKind(this, importKind);
        m_window->queueDialogAnswer(true, file);
        QMetaObject::invokeMethod(&dlg, "doImport");
        QCOMPARE(VyInterfaceFile::write(fileKind, mgr(), panes()), bytes);

        dlg.reject();
        QCOMPARE(model(m_managers), opening);
    }

    // Export and Import preselect the kind of file the page in front edits.
    void fileKindFollowsThePageInFront_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("exportKind");
        QTest::addColumn<QString>("importKind");
        QTest::newRow("activities") << 0 << "Layout" << "Layouts";
        QTest::newRow("menus") << 1 << "Menus" << "Menus";
        QTest::newRow("toolbars") << 2 << "Tool Bars" << "Tool Bars";
    }
    void fileKindFollowsThePageInFront()
    {
        QFETCH(int, page);
        QFETCH(QString, exportKind);
        QFETCH(QString, importKind);
        VyCustomizeDlg dlg(m_window);
        dlg.findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"))->setCurrentIndex(page);
        QStringList offered;
        for (const char* run : {"doExport", "doImport"}) {
            whenModal<QInputDialog>(this, [&offered](QInputDialog* d) {
                offered << d->textValue();
                d->reject();
            });
            QMetaObject::invokeMethod(&dlg, run);
        }
        QCOMPARE(offered, QStringList({exportKind, importKind}));
        QCOMPARE(m_window->dialogRequests().size(), 0);
    }

    // Import and Restore Defaults refill the actions, menus, toolbars and
    // activities pages from the host; the viewport page keeps its values,
    // which no file holds.
    void loadsRefillTheListPages_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("import") << true;
        QTest::newRow("restore defaults") << false;
    }
    void loadsRefillTheListPages()
    {
        QFETCH(bool, import);
        const QString file = m_data.path() + QStringLiteral("/refill.vjx");
        QVERIFY(panes()->saveLayout(file, QString()));
        VyCustomizeDlg dlg(m_window);
        const QList<QPair<QString, Q3ListView*>> lists = {
            {"actions", dlg.getActionsFrame()->listView()},
            {"menus", dlg.findChild<VyMenusFrame*>()->getListView()},
            {"toolbars", dlg.findChild<VyToolbarsFrame*>()->getListView()},
            {"activities", dlg.findChild<VyActivitiesUIView*>()},
        };
        // A row the host does not have goes with a refill.
        for (const auto& list : lists)
            new Q3ListViewItem(list.second);
        QCheckBox* invert = nullptr;
        for (QCheckBox* box : dlg.findChildren<QCheckBox*>())
            invert = box->text() == QStringLiteral("Invert Mouse Wheel") ? box : invert;
        QVERIFY(invert);
        const bool shown = invert->isChecked();
        m_managers.viewportMgr->setInvertMouseWheel(!shown);

        if (import) {
            chooseKind(this, QStringLiteral("Layouts"));
            m_window->queueDialogAnswer(true, file);
            QMetaObject::invokeMethod(&dlg, "doImport");
        } else {
            whenModal<QMessageBox>(this, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QMetaObject::invokeMethod(&dlg, "doRestoreDefaults");
        }
        for (const auto& list : lists) {
            bool refilled = true;
            for (Q3ListViewItemIterator it(list.second); *it; ++it)
                refilled = refilled && (*it)->rtti() != 0;
            QVERIFY2(refilled, qPrintable(list.first));
        }
        QCOMPARE(invert->isChecked(), shown);
    }

    // Restore Defaults asks first; Yes loads the default layout of the last
    // layout applied (a user layout of that name first), refills the pages
    // and counts as a change for Cancel.
    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("userLayout");
        QTest::newRow("no") << false << false;
        QTest::newRow("yes, default layout") << true << false;
        QTest::newRow("yes, user layout") << true << true;
    }
    void restoreDefaults()
    {
        QFETCH(bool, yes);
        QFETCH(bool, userLayout);
        const QString actionClass = QString::fromLatin1(mgr()->getAction(0)->metaObject()->className());
        const QString defaults = model(m_managers);
        // The user's layout: the defaults with one shortcut of its own.
        mgr()->setAccel(actionClass, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F9")));
        const QString user = model(m_managers);
        QDir().mkpath(m_app->getAppDataPath() + QStringLiteral("/user layouts"));
        const QString userFile = m_app->getAppDataPath() + QStringLiteral("/user layouts/Mine.vjx");
        QFile::remove(userFile);
        if (userLayout)
            QVERIFY(panes()->saveLayout(userFile, QStringLiteral("Mine")));
        VyAppSettings().setStringValue(QStringLiteral("LastLayout"), QStringLiteral("Mine"));
        mgr()->setAccel(actionClass, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F8")));
        const QString opening = model(m_managers);

        VyCustomizeDlg dlg(m_window);
        QString title;
        whenModal<QMessageBox>(this, [&title, yes](QMessageBox* box) {
            title = box->windowTitle();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(&dlg, "doRestoreDefaults");
        QCOMPARE(title, QStringLiteral("Restore \"Mine\" Defaults"));
        if (!yes) {
            QCOMPARE(model(m_managers), opening);
            changeHost();
            dlg.reject();
            QVERIFY(hostChanged());   // nothing to roll back
            return;
        }
        QCOMPARE(model(m_managers), userLayout ? user : defaults);
        // The actions page shows the restored host.
        VyUIActionItem* row = nullptr;
        for (Q3ListViewItemIterator it(dlg.getActionsFrame()->listView()); *it && !row; ++it) {
            auto* r = (*it)->rtti() == VyUICustomItem::Action ? static_cast<VyUIActionItem*>(*it) : nullptr;
            row = r && r->action() == mgr()->findAction(actionClass) ? r : nullptr;
        }
        QVERIFY(row);
        QCOMPARE(row->accel(), mgr()->findAction(actionClass)->shortcut());

        dlg.reject();
        QCOMPARE(model(m_managers), opening);
    }

    // Which layout Restore Defaults loads for the last layout's name: the
    // name's own default layout (for "Advanced" the default layout first), a
    // user layout for any other name, else the first shipped layout that
    // exists (the simple one only with workflow assistance), else the host's
    // default interface. files: the layouts present, by letter (d default,
    // s simple, b basic, t standard, a advanced, p pro, u the user layout of
    // the name); restored: the letter of the one loaded, or "build".
    void restoreDefaultsChoosesTheLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("files");
        QTest::addColumn<bool>("workflow");
        QTest::addColumn<QString>("restored");
        QTest::newRow("Simple") << "Simple" << "dsbtap" << false << "s";
        QTest::newRow("Basic") << "Basic" << "dsbtap" << false << "b";
        QTest::newRow("Standard") << "Standard" << "dsbtap" << false << "t";
        QTest::newRow("Advanced: the default layout") << "Advanced" << "dsbtap" << false << "d";
        QTest::newRow("Advanced without the default layout") << "Advanced" << "sbtap" << false << "a";
        QTest::newRow("Pro") << "Pro" << "dsbtap" << false << "p";
        QTest::newRow("Simple missing") << "Simple" << "dbtap" << true << "d";
        QTest::newRow("user layout") << "Mine" << "dsbtapu" << false << "u";
        QTest::newRow("names match exactly") << "simple" << "dsbtapu" << false << "u";
        QTest::newRow("user layout missing") << "Mine" << "dsbtap" << false << "d";
        QTest::newRow("no name") << "" << "dsbtap" << false << "d";
        QTest::newRow("fallback, workflow assistance") << "Mine" << "sbtap" << true << "s";
        QTest::newRow("fallback without workflow assistance") << "Mine" << "sbtap" << false << "b";
        QTest::newRow("fallback, workflow assistance, no simple") << "Mine" << "btap" << true << "b";
        QTest::newRow("fallback to standard") << "Mine" << "tap" << true << "t";
        QTest::newRow("fallback to advanced") << "Mine" << "ap" << true << "a";
        QTest::newRow("fallback to pro") << "Pro" << "p" << true << "p";
        QTest::newRow("Pro missing") << "Pro" << "sbta" << true << "s";
        QTest::newRow("none: the default interface") << "Mine" << "" << true << "build";
    }
    void restoreDefaultsChoosesTheLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, files);
        QFETCH(bool, workflow);
        QFETCH(QString, restored);
        // Each file gives the first action a shortcut of its own.
        VyAction* action = mgr()->getAction(0);
        const QString actionClass = QString::fromLatin1(action->metaObject()->className());
        const QKeySequence built = action->shortcut();
        const QString letters = QStringLiteral("dsbtapu");
        const auto marker = [&letters](QChar letter) {
            return QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F%1").arg(letters.indexOf(letter) + 1));
        };
        QTemporaryDir layouts;
        panes()->setLayoutsPath(layouts.path());
        const QString userFolder = m_app->getAppDataPath() + QStringLiteral("/user layouts");
        QDir().mkpath(userFolder);
        const QString userFile = userFolder + '/' + name + QStringLiteral(".vjx");
        const auto restore = qScopeGuard([this, userFile] {
            panes()->setLayoutsPath(QString());
            QFile::remove(userFile);
        });
        const QString paths[] = {panes()->getDefaultLayout(), panes()->getSimpleLayout(), panes()->getBasicLayout(),
                                 panes()->getStandardLayout(), panes()->getAdvancedLayout(), panes()->getProLayout(),
                                 userFile};
        for (int i = 0; i < letters.size(); ++i) {
            QFile::remove(paths[i]);
            if (!files.contains(letters.at(i)))
                continue;
            mgr()->setAccel(actionClass, marker(letters.at(i)));
            QVERIFY(panes()->saveLayout(paths[i], QString()));
        }
        mgr()->setAccel(actionClass, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+F12")));
        panes()->setUseWorkflowAssistance(workflow);
        VyAppSettings().setStringValue(QStringLiteral("LastLayout"), name);

        VyCustomizeDlg dlg(m_window);
        whenModal<QMessageBox>(this, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QMetaObject::invokeMethod(&dlg, "doRestoreDefaults");
        QCOMPARE(mgr()->findAction(actionClass)->shortcut(), restored == "build" ? built : marker(restored.at(0)));
    }

    // The action: its texts, group and shortcut; running posts the private
    // event, whose delivery opens a dialog modally. Two runs open two
    // dialogs, the second inside the first's loop; other events go to
    // QAction as they are.
    void actionOpensTheDialogFromTheEventLoop()
    {
        VyCustomizeAction action;
        QCOMPARE(action.text(), QStringLiteral("&Customize..."));
        QCOMPARE(action.objectName(), QStringLiteral("CustomizeAction"));
        QCOMPARE(action.getGroupName(), QStringLiteral("Workspace"));
        QCOMPARE(action.getDefaultShortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY(VyCustomizeAction::customizeEventType() >= QEvent::User);
        QVERIFY(VyCustomizeAction::customizeEventType() <= QEvent::MaxUser);

        QList<QPointer<VyCustomizeDlg>> opened;
        QList<VyCustomizeDlg*> seen;
        int nested = 0;
        auto* closer = new QTimer(this);
        closer->setInterval(20);
        connect(closer, &QTimer::timeout, this, [&] {
            auto* dlg = qobject_cast<VyCustomizeDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            if (!opened.contains(dlg)) {
                opened << dlg;
                seen << dlg;
                int alive = 0;
                for (QWidget* w : QApplication::topLevelWidgets())
                    alive += qobject_cast<VyCustomizeDlg*>(w) ? 1 : 0;
                nested = qMax(nested, alive);
                QCOMPARE(dlg->parentWidget(), static_cast<QWidget*>(m_window));
                return;   // let a queued run open its own dialog first
            }
            dlg->reject();
        });
        closer->start();

        action.runAction();
        action.runAction();
        QVERIFY(!QApplication::activeModalWidget());   // nothing opens before the loop runs
        QTRY_COMPARE(seen.size(), 2);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        closer->stop();
        delete closer;
        QVERIFY(seen.at(0) != seen.at(1));
        QCOMPARE(nested, 2);
        QVERIFY(opened.at(0).isNull() && opened.at(1).isNull());   // gone when the handler returned

        QEvent other(QEvent::Type(QEvent::registerEventType()));
        QAction plain(nullptr);
        QCOMPARE(QCoreApplication::sendEvent(&action, &other), QCoreApplication::sendEvent(&plain, &other));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A main window that goes while its dialog runs takes the dialog with it;
    // the handler then still returns, without deleting it again.
    void mainWindowGoneWhileTheDialogRuns()
    {
        auto* window = new VyMainWindow;
        const VyInterfaceManagers m = vyCreateDefaultInterface(window);
        m.setOn(window);
        m_app->setInterface(window);
        QPointer<VyCustomizeDlg> shown;
        whenModal<VyCustomizeDlg>(this, [&shown, window](VyCustomizeDlg* dlg) {
            shown = dlg;
            delete window;
        });
        VyCustomizeAction action;
        QEvent run(QEvent::Type(VyCustomizeAction::customizeEventType()));
        const bool handled = QCoreApplication::sendEvent(&action, &run);
        m_app->setInterface(m_window);
        QVERIFY(handled);
        QVERIFY(shown.isNull());
    }
};

QTEST_MAIN(TestCustomizeDlg)
#include "tst_customizedlg.moc"
