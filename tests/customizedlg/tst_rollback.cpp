// Randomized runs of the customize dialog over a fixture model: each run
// opens the dialog, makes a random sequence of edits through the pages' own
// members (and the dialog's Apply, Export, Import and Restore Defaults), and
// then either cancels or applies, closes, reopens and applies again. The
// model dump must come out as the dialog promises:
// - Cancel after Apply, Import or Restore Defaults, or with the activities
//   page modified, gives back the model the dialog opened on.
// - Any other Cancel leaves the model as it was but for the activities an
//   exported layout writes: custom actions created, deleted or given a new
//   text or description reach the host at once, and Cancel puts them back.
// - With the transfer edits on, a run also exports files to import later in
//   the same dialog, and other writers put snapshot-named files into the
//   temporary folder and open a dialog of their own meanwhile; Cancel still
//   gives back the opening model and says nothing about snapshots.
// - A second Apply of a reopened dialog changes nothing (an entry that one
//   menu or toolbar lists twice the reopened pages show, and write, once).
// Every run builds its own fixture from its seed, so a failing seed repeats
// alone; a failure names the seed, the edits and the first differing lines.

#include "keyscript.h"
#include "vytestsupport.h"
#include "dropevents.h"
#include "vyactionsframe.h"
#include "vyactivitiesframe.h"
#include "vycustomactiondlg.h"
#include "vycustomactionitem.h"
#include "vycustomactivityitem.h"
#include "vycustomdrag.h"
#include "vycustomizedlg.h"
#include "vycustomview.h"
#include "vymenusframe.h"
#include "vytoolbarsframe.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyappsettings.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

namespace {

// Runs per mode: enough variety to meet the rare orders, few enough to stay
// well within a minute in the sanitizer build.
const int kRuns = 120;

enum Mode { CancelMode, ReapplyMode, ToolPaneDropMode };

// The model without the viewport settings, which no snapshot holds.
QString dumpOf(const VyInterfaceManagers& m)
{
    return VyInterfaceFixture::dump(m, false);
}

// The dump without the given sections ("CustomActions", "Activities").
QString withoutSections(QString dump, const QStringList& sections)
{
    for (const QString& s : sections) {
        const QRegularExpression re(QStringLiteral("<%1\\b[^>]*?(/>|>.*?</%1>)").arg(s),
                                    QRegularExpression::DotMatchesEverythingOption);
        dump.remove(re);
    }
    return dump;
}

// The dump as the pages show it: an action or custom action that one menu
// or toolbar lists twice is kept once, at its last place. (The dump puts one
// element on a line, indented by depth.)
QString withRepeatsOnce(const QString& dump)
{
    static const QRegularExpression entry(QStringLiteral("^\\s*<(Action|CustomAction) (?:class|name)=\"([^\"]*)\""));
    const QStringList lines = dump.split(QLatin1Char('\n'));
    QVector<bool> keep(lines.size(), true);
    QVector<QPair<int, int>> open;   // (indent, line) of the elements above
    QHash<QString, int> seen;        // parent line and entry -> its line
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        int indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
            ++indent;
        while (!open.isEmpty() && open.last().first >= indent)
            open.removeLast();
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch()) {
            const QString key = QStringLiteral("%1 %2 %3").arg(open.isEmpty() ? -1 : open.last().second)
                                    .arg(m.captured(1), m.captured(2));
            if (seen.contains(key))
                keep[seen.value(key)] = false;
            seen.insert(key, i);
        }
        open.append(qMakePair(indent, i));
    }
    QStringList kept;
    for (int i = 0; i < lines.size(); ++i) {
        if (keep.at(i))
            kept << lines.at(i);
    }
    return kept.join(QLatin1Char('\n'));
}

// "line N: expected / actual" for the first lines that differ, a few after.
QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    QStringList out;
    for (int k = i; k < i + 4 && (k < a.size() || k < b.size()); ++k) {
        out << QStringLiteral("line %1 expected: %2").arg(k + 1).arg(a.value(k).trimmed());
        out << QStringLiteral("line %1 actual:   %2").arg(k + 1).arg(b.value(k).trimmed());
    }
    return out.join(QLatin1Char('\n'));
}

QList<Q3ListViewItem*> rowsOf(Q3ListView* view, const std::function<bool(Q3ListViewItem*)>& wanted)
{
    QList<Q3ListViewItem*> rows;
    for (Q3ListViewItemIterator it(view); *it; ++it) {
        if (wanted(*it))
            rows << *it;
    }
    return rows;
}

bool isType(Q3ListViewItem* row, int type)
{
    return row && row->rtti() == type;
}

// The open in-place editor of a view, or null.
QLineEdit* renameEditor(Q3ListView* view)
{
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            editor = e;
    }
    return editor;
}

// What a menus row stands for in the host: its kind and the name the host
// keeps (class, custom action name or label), not the text shown.
QString menuRowKey(Q3ListViewItem* row)
{
    QString key = QString::number(row->rtti(), 16) + QLatin1Char(' ');
    if (auto* a = dynamic_cast<VyUIMenuActionItem*>(row))
        return key + a->actionClassName();
    if (auto* c = dynamic_cast<VyUIMenuCustomActionItem*>(row))
        return key + c->customActionName();
    return row->rtti() == VyUICustomItem::MenuSeparator ? key : key + row->text(0);
}

// The rows below first, one a line, indented by depth; an action or custom
// action that one menu lists twice counts once, at its last place, as the
// host's menus show it. The tools of a tool pane stand in the host's order
// of tools, which the page does not write: they are compared in name order.
void menuRows(Q3ListViewItem* first, int depth, QStringList& out)
{
    auto* pane = first ? dynamic_cast<VyUIViewToolMenuItem*>(first->parent()) : nullptr;
    if (pane && !pane->menu()) {
        QStringList tools;
        for (Q3ListViewItem* tool = first; tool; tool = tool->nextSibling()) {
            QStringList block{QString(depth * 2, QLatin1Char(' ')) + menuRowKey(tool)};
            menuRows(tool->firstChild(), depth + 1, block);
            tools << block.join(QLatin1Char('\n'));
        }
        tools.sort();
        out << tools;
        return;
    }
    QStringList keys;
    QList<Q3ListViewItem*> rows;
    for (Q3ListViewItem* row = first; row; row = row->nextSibling()) {
        const QString key = menuRowKey(row);
        const int type = row->rtti();
        if (type == VyUICustomItem::MenuAction || type == VyUICustomItem::MenuCustomAction) {
            const int earlier = keys.indexOf(key);
            if (earlier >= 0) {
                keys.removeAt(earlier);
                rows.removeAt(earlier);
            }
        }
        keys << key;
        rows << row;
    }
    for (int i = 0; i < rows.size(); ++i) {
        out << QString(depth * 2, QLatin1Char(' ')) + keys.at(i);
        menuRows(rows.at(i)->firstChild(), depth + 1, out);
    }
}

QString menusOf(Q3ListView* view)
{
    QStringList out;
    menuRows(view->firstChild(), 0, out);
    return out.join(QLatin1Char('\n'));
}

// One run: its random source, the dialog under test and what happened.
class Run
{
public:
    Run(quint32 seed, VyMainWindow* window, const QString& folder)
        : m_rng(seed), m_window(window), m_folder(folder)
    {
    }

    QStringList log;
    bool rollbackPromised = false;   // Apply, Import or Restore Defaults ran
    bool dropsOnToolPane = false;    // edits include drops on a tool pane's rows
    bool layoutExported = false;
    bool transferEdits = false;      // the edits of transferEdit() join in

    int below(int n) { return n > 0 ? int(m_rng() % quint32(n)) : 0; }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    T pick(const QList<T>& list) { return list.isEmpty() ? T() : list.at(below(list.size())); }

    // Runs the edits of one dialog.
    void edit(VyCustomizeDlg& dlg, int count)
    {
        m_dlg = &dlg;
        for (int i = 0; i < count; ++i)
            oneEdit();
        m_dlg = nullptr;
    }

    // Answers every modal dialog and popup menu that shows while step runs.
    void answering(const std::function<void()>& step)
    {
        QTimer answerer;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [this] { answerWhatShows(); });
        answerer.start();
        step();
        answerer.stop();
    }

private:
    std::mt19937 m_rng;
    VyMainWindow* m_window;
    QString m_folder;
    VyCustomizeDlg* m_dlg = nullptr;
    // The entry the next context menu chooses (empty: dismiss it).
    QString menuChoice;
    // The keys the next keyboard grab gets typed (empty: none).
    QString grabKeys;

    // The page, brought to the front of its tab widget as the user would
    // before editing it (renames need a visible list).
    template <class Page>
    Page* page() const
    {
        Page* p = m_dlg->findChild<Page*>();
        if (auto* tabs = m_dlg->findChild<QTabWidget*>(QStringLiteral("CustomizeDlgTabWgt"))) {
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        }
        return p;
    }

    QString someName()
    {
        static const char* const names[] = {"Renamed", "Bar 0", "New Toolbar", "New Menu", "New Activity Layout",
                                            "", "&Work", "Activity 1", "Menu 0", "Snow \u2603"};
        return QString::fromUtf8(names[below(int(sizeof names / sizeof *names))]);
    }

    void answerWhatShows()
    {
        if (QWidget* grabber = grabKeys.isEmpty() ? nullptr : QWidget::keyboardGrabber()) {
            typeKeyScript(grabber->window()->windowHandle(), grabKeys);
            grabKeys.clear();
            return;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (!menuChoice.isEmpty() && a->text() == menuChoice && a->isEnabled())
                    chosen = a;
            }
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_dlg)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            QAbstractButton* button = buttons.value(below(buttons.size()));
            log << QStringLiteral("  box \"%1\": %2").arg(box->windowTitle(), button ? button->text() : QString());
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto* kinds = qobject_cast<QInputDialog*>(modal)) {
            const QStringList items = kinds->comboBoxItems();
            const QString kind = pick(items);
            log << QStringLiteral("  kind %1").arg(kind);
            if (kind == QLatin1String("Layout"))
                layoutExported = true;
            kinds->setTextValue(kind);
            kinds->accept();
        } else if (auto* editor = qobject_cast<VyCustomActionDlg*>(modal)) {
            const bool accept = chance(70);
            log << QStringLiteral("  editor %1").arg(accept ? "accepted" : "cancelled");
            if (auto* text = editor->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgMenuTextLEdit")))
                text->setText(someName());
            if (auto* description = editor->findChild<QLineEdit*>(QStringLiteral("CustomActionDlgDescriptionLEdit")))
                description->setText(someName());
            (accept ? editor->acceptButton() : editor->cancelButton())->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    // Ends the rename a step started: a new name, or Escape.
    void endRename(Q3ListView* view)
    {
        QLineEdit* editor = renameEditor(view);
        if (!editor)
            return;
        if (chance(60)) {
            const QString name = someName();
            log << QStringLiteral("  renamed to \"%1\"").arg(name);
            editor->setText(name);
            // Return commits through a queued call, which an event loop runs
            // before anything else can happen.
            answering([editor] {
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::sendPostedEvents();
            });
        } else {
            log << QStringLiteral("  rename escaped");
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }

    void contextMenu(Q3ListView* view, Q3ListViewItem* row, const QString& entry)
    {
        if (!row)
            return;
        log << QStringLiteral("  menu on \"%1\": %2").arg(row->text(0), entry);
        menuChoice = entry;
        view->setCurrentItem(row);
        answering([view, row] { emit view->contextMenuRequested(row, QPoint(10, 10), 0); });
        menuChoice.clear();
        endRename(view);
    }

    void oneEdit()
    {
        if (dropsOnToolPane && chance(40)) {
            toolPaneDrop();
            afterEdit();
            return;
        }
        if (transferEdits && chance(30)) {
            transferEdit();
            afterEdit();
            return;
        }
        switch (below(21)) {
        case 0: shortcutEdit(); break;
        case 1: grabEdit(); break;
        case 2: actionMenuEdit(); break;
        case 3: iconEdit(); break;
        case 4: createCustom(); break;
        case 5: editCustom(); break;
        case 6: deleteCustom(); break;
        case 7: case 8: menusEdit(); break;
        case 9: moveEntry(page<VyMenusFrame>()->getListView()); break;
        case 10: case 11: toolbarsEdit(); break;
        case 12: moveEntry(page<VyToolbarsFrame>()->getListView()); break;
        case 13: case 14: activitiesEdit(); break;
        case 15: activityBar(); break;
        case 16: dropEdit(); break;
        case 17: apply(); break;
        case 18: exportThenImport(); break;
        case 19: exportOnly(); break;
        case 20: restoreDefaults(); break;
        }
        afterEdit();
    }

    void afterEdit()
    {
        // What the dialog's event loop would do next: posted events, then
        // the editors and menus closed during the edit go.
        answering([] { QCoreApplication::sendPostedEvents(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Q3ListView* actionsList() const { return page<VyActionsFrame>()->listView(); }
    QList<Q3ListViewItem*> actionRows() const
    {
        return rowsOf(actionsList(), [](Q3ListViewItem* r) {
            return isType(r, VyUICustomItem::Action) || isType(r, VyUICustomItem::CustomAction);
        });
    }
    QList<Q3ListViewItem*> customRows() const
    {
        return rowsOf(actionsList(), [](Q3ListViewItem* r) { return isType(r, VyUICustomItem::CustomAction); });
    }

    void shortcutEdit()
    {
        Q3ListViewItem* row = pick(actionRows());
        if (!row)
            return;
        // Free sequences, one another row has, and none.
        QKeySequence sequence(QStringLiteral("Ctrl+Alt+F%1").arg(1 + below(4)));
        if (chance(30)) {
            if (auto* other = static_cast<VyUIActionBaseItem*>(pick(actionRows())))
                sequence = other->accel();
        } else if (chance(10)) {
            sequence = QKeySequence();
        }
        log << QStringLiteral("shortcut \"%1\" on \"%2\"").arg(sequence.toString(), row->text(0));
        VyActionsFrame* actions = page<VyActionsFrame>();
        answering([actions, row, sequence] { actions->assignShortcut(row, sequence); });
    }

    // A real grab from the row's menu, with keys that have no portable name
    // among the keys typed (Super, AltGr, a dead key, Key_unknown, a
    // modifier alone).
    void grabEdit()
    {
        static const char* const scripts[] = {
            "+0x01000053 +Meta +S -S -Meta -0x01000053", "+0x01001103 +E -E -0x01001103",
            "+0x01001251 -0x01001251 +Control +G -G -Control", "+0x01ffffff -0x01ffffff", "+Shift -Shift",
            "+Control +Alt +F5 -F5 -Alt -Control", "+0x01001120 -0x01001120 +Alt +0x0100117e -0x0100117e +Q -Q -Alt"};
        grabKeys = QLatin1String(scripts[below(int(sizeof scripts / sizeof *scripts))]);
        Q3ListViewItem* row = pick(actionRows());
        if (!row)
            return;
        log << QStringLiteral("grab \"%1\"").arg(grabKeys);
        QPointer<Q3ListView> view(actionsList());
        contextMenu(view, row, QStringLiteral("Change Keyboard Shortcut"));
        grabKeys.clear();
        if (view && actionRows().contains(row))
            log << QStringLiteral("  row shows \"%1\"").arg(row->text(1));
    }

    void actionMenuEdit()
    {
        static const char* const entries[] = {"Clear Keyboard Shortcut", "Default Keyboard Shortcut", "Clear Icon",
                                              "Default Icon", "Show Text and Icon"};
        contextMenu(actionsList(), pick(actionRows()), QLatin1String(entries[below(5)]));
    }

    void iconEdit()
    {
        Q3ListViewItem* row = pick(actionRows());
        if (!row)
            return;
        const bool accept = chance(70);
        log << QStringLiteral("icon on \"%1\" %2").arg(row->text(0), accept ? "chosen" : "cancelled");
        m_window->queueDialogAnswer(accept, m_folder + QStringLiteral("/icons/icon%1.png").arg(below(3)));
        VyActionsFrame* actions = page<VyActionsFrame>();
        answering([actions, row] { QMetaObject::invokeMethod(actions, "changeIcon", Q_ARG(Q3ListViewItem*, row)); });
    }

    void createCustom()
    {
        log << QStringLiteral("create custom action");
        VyActionsFrame* actions = page<VyActionsFrame>();
        answering([actions] { QMetaObject::invokeMethod(actions, "createCustom"); });
    }

    void editCustom()
    {
        Q3ListViewItem* row = pick(customRows());
        if (!row)
            return;
        log << QStringLiteral("edit custom action \"%1\"").arg(static_cast<VyUICustomActionItem*>(row)->name());
        VyActionsFrame* actions = page<VyActionsFrame>();
        answering([actions, row] { QMetaObject::invokeMethod(actions, "edit", Q_ARG(Q3ListViewItem*, row)); });
    }

    void deleteCustom()
    {
        Q3ListViewItem* row = pick(customRows());
        if (!row)
            return;
        log << QStringLiteral("delete custom action \"%1\"").arg(static_cast<VyUICustomActionItem*>(row)->name());
        contextMenu(actionsList(), row, QStringLiteral("Delete Custom Action"));
    }

    void menusEdit()
    {
        static const char* const entries[] = {"Add Submenu...", "Add Separator", "Rename Item...", "Remove Item"};
        Q3ListView* view = page<VyMenusFrame>()->getListView();
        const QString entry = QLatin1String(entries[below(4)]);
        log << QStringLiteral("menus:");
        contextMenu(view, pick(rowsOf(view, [](Q3ListViewItem*) { return true; })), entry);
    }

    void toolbarsEdit()
    {
        static const char* const entries[] = {"Add Toolbar...", "Rename Toolbar...", "Remove Item", "Add Separator",
                                              "Add Viewport Left Aligning Spacer", "Add Viewport Centering Spacer"};
        Q3ListView* view = page<VyToolbarsFrame>()->getListView();
        log << QStringLiteral("toolbars:");
        contextMenu(view, pick(rowsOf(view, [](Q3ListViewItem*) { return true; })), QLatin1String(entries[below(6)]));
    }

    void activitiesEdit()
    {
        static const char* const entries[] = {"Add Activity...", "Rename Item...", "Remove Item", "Enable Toolbar",
                                              "Disable Toolbar"};
        Q3ListView* view = page<VyActivitiesFrame>()->view();
        log << QStringLiteral("activities:");
        contextMenu(view, pick(rowsOf(view, [](Q3ListViewItem*) { return true; })), QLatin1String(entries[below(5)]));
    }

    void activityBar()
    {
        QCheckBox* box = page<VyActivitiesFrame>()->activityBarCheckBox();
        log << QStringLiteral("activity bar %1").arg(box->isChecked() ? "off" : "on");
        box->click();
    }

    // A row moved after another row of the same parent, as a drop within a
    // menu or toolbar moves it.
    void moveEntry(Q3ListView* view)
    {
        Q3ListViewItem* row = pick(rowsOf(view, [](Q3ListViewItem* r) { return r->parent() != nullptr; }));
        if (!row)
            return;
        QList<Q3ListViewItem*> siblings;
        for (Q3ListViewItem* s = row->parent()->firstChild(); s; s = s->nextSibling()) {
            if (s != row)
                siblings << s;
        }
        Q3ListViewItem* after = pick(siblings);
        if (!after)
            return;
        log << QStringLiteral("move \"%1\" after \"%2\"").arg(row->text(0), after->text(0));
        row->moveItem(after);
    }

    // A drag dropped onto a row of the menus, toolbars or activities list:
    // an action or custom action from the actions list, or a row of the
    // list itself.
    void dropEdit()
    {
        const int which = below(3);
        Q3ListView* view = which == 0 ? page<VyMenusFrame>()->getListView()
            : which == 1 ? page<VyToolbarsFrame>()->getListView()
                         : static_cast<Q3ListView*>(page<VyActivitiesFrame>()->view());
        Q3ListViewItem* target = pick(rowsOf(view, [](Q3ListViewItem*) { return true; }));
        if (!target)
            return;
        std::unique_ptr<QMimeData> mime;
        QString what;
        if (which == 2) {
            auto* row = dynamic_cast<VyUIActivityItem*>(pick(rowsOf(view, [](Q3ListViewItem* r) { return !r->parent(); })));
            if (!row)
                return;
            what = row->text(0);
            mime.reset(new VyUIActivityItemDrag(row, view));
        } else if (chance(50)) {
            auto* row = dynamic_cast<VyUIDraggableItem*>(
                pick(rowsOf(view, [](Q3ListViewItem* r) { return dynamic_cast<VyUIDraggableItem*>(r) != nullptr; })));
            if (!row)
                return;
            what = row->text(0);
            mime.reset(new VyUIMenuItemDrag(row, view));
        } else {
            Q3ListViewItem* row = pick(actionRows());
            if (!row)
                return;
            what = row->text(0);
            if (auto* custom = dynamic_cast<VyUICustomActionItem*>(row)) {
                mime.reset(new VyUIActionItemDrag(custom->name(), actionsList(), true));
            } else if (VyAction* action = static_cast<VyUIActionItem*>(row)->action()) {
                mime.reset(new VyUIActionItemDrag(QString::fromLatin1(action->metaObject()->className()),
                                                  actionsList(), false));
            } else {
                return;
            }
        }
        dropOn(view, target, what, mime.get());
    }

    // Drops data, dragged from what, on the upper or lower half of target.
    void dropOn(Q3ListView* view, Q3ListViewItem* target, const QString& what, const QMimeData* data)
    {
        for (Q3ListViewItem* p = target->parent(); p; p = p->parent())
            p->setOpen(true);
        view->ensureItemVisible(target);
        const QRect rect = view->itemRect(target);
        if (!rect.isValid())
            return;
        const bool upper = chance(50);
        const QPoint at(rect.center().x(), upper ? rect.top() + 1 : rect.bottom() - 1);
        log << QStringLiteral("drop \"%1\" %2 \"%3\"").arg(what, upper ? "on the top of" : "on the bottom of",
                                                            target->text(0));
        QWidget* viewport = view->viewport();
        answering([viewport, at, data] { sendDragAndDrop(viewport, at, data); });
    }

    // An existing row of the menus list dropped on a row of a tool pane:
    // the pane's row, a tool, or an entry of a tool's menu.
    void toolPaneDrop()
    {
        Q3ListView* view = page<VyMenusFrame>()->getListView();
        const auto inToolPane = [](Q3ListViewItem* r) {
            while (r->parent())
                r = r->parent();
            auto* pane = dynamic_cast<VyUIViewToolMenuItem*>(r);
            return pane && !pane->menu();
        };
        Q3ListViewItem* target = pick(rowsOf(view, inToolPane));
        auto* row = dynamic_cast<VyUIDraggableItem*>(
            pick(rowsOf(view, [](Q3ListViewItem* r) { return dynamic_cast<VyUIDraggableItem*>(r) != nullptr; })));
        if (!target || !row)
            return;
        VyUIMenuItemDrag drag(row, view);
        dropOn(view, target, row->text(0), &drag);
    }

    void apply()
    {
        log << QStringLiteral("Apply");
        answering([this] { m_dlg->applyButton()->click(); });
        rollbackPromised = true;
    }

    void exportFile(const QString& file)
    {
        m_window->queueDialogAnswer(true, file);
        answering([this] { QMetaObject::invokeMethod(m_dlg, "doExport"); });
    }

    void exportThenImport()
    {
        const QString file = m_folder + QStringLiteral("/exported.vjx");
        QFile::remove(file);
        log << QStringLiteral("Export then Import");
        const bool before = layoutExported;
        exportFile(file);
        layoutExported = before;   // the import rolls back in any case
        m_window->queueDialogAnswer(true, file);
        answering([this] { QMetaObject::invokeMethod(m_dlg, "doImport"); });
        rollbackPromised = true;
    }

    void exportOnly()
    {
        log << QStringLiteral("Export");
        exportFile(m_folder + QStringLiteral("/exported only.vjx"));
    }

    // Files exported earlier in this dialog, for a later Import.
    QStringList m_exported;

    void transferEdit()
    {
        switch (below(4)) {
        case 0: exportForLater(); break;
        case 1: importEarlier(); break;
        case 2: otherWriters(); break;
        case 3: deleteCustom(); break;
        }
    }

    void exportForLater()
    {
        const QString file = m_folder + QStringLiteral("/earlier %1.vjx").arg(m_exported.size());
        QFile::remove(file);
        log << QStringLiteral("Export for later: %1").arg(file);
        exportFile(file);
        if (QFile::exists(file))
            m_exported << file;
    }

    void importEarlier()
    {
        const QString file = pick(m_exported);
        if (file.isEmpty())
            return;
        log << QStringLiteral("Import earlier export: %1").arg(file);
        const bool before = layoutExported;
        m_window->queueDialogAnswer(true, file);
        answering([this] { QMetaObject::invokeMethod(m_dlg, "doImport"); });
        layoutExported = before;
        rollbackPromised = true;
    }

    // Another writer of the same user: snapshot-named files in the shared
    // temporary folder, cut short or of another interface, then a second
    // dialog that opens on the host as it is now and goes.
    void otherWriters()
    {
        static const char* const names[] = {"tempactions.vjx", "tempmenus.vjx", "temptoolbars.vjx",
                                            "tempcustomactions.vjx", "templayout.vjx"};
        const QString temp = vyApp->getTempPath();
        QDir().mkpath(temp);
        const bool cut = chance(50);
        log << QStringLiteral("other writers: %1 snapshot files, a second dialog").arg(cut ? "truncated" : "foreign");
        for (const char* name : names) {
            QFile file(temp + QLatin1Char('/') + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly))
                continue;
            file.write(cut ? QByteArray("<?xml version=\"1.0\"?>\n<VyLay")
                           : QByteArray("<?xml version=\"1.0\"?>\n<VyCustomActions version=\"1\"/>\n"));
        }
        answering([this] {
            VyCustomizeDlg second(m_window);
            second.reject();
        });
    }

    void restoreDefaults()
    {
        log << QStringLiteral("Restore Defaults");
        answering([this] { QMetaObject::invokeMethod(m_dlg, "doRestoreDefaults"); });
        // The question's answer is the last line logged; Yes promises a
        // rollback.
        if (log.last().startsWith(QLatin1String("  box")) && log.last().endsWith(QLatin1String("Yes")))
            rollbackPromised = true;
    }
};

// The offscreen platform's notes on popups (no raise, no keyboard grab)
// would fill the log of every run; other messages pass on.
QtMessageHandler previousHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestRollback : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    VyApp* m_app = nullptr;
    VyMainWindow* m_window = nullptr;

    static VyInterfaceFixtureShape shape()
    {
        VyInterfaceFixtureShape s;
        s.actions = 16;
        s.menus = 5;
        s.toolBars = 3;
        s.activityLayouts = 3;
        s.customActions = 3;
        return s;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(dropPlatformNotes);
        const vytest::Host host = vytest::startHost(this, m_data.path(), false);
        m_app = host.app;
        m_window = host.window;
        m_app->setShowPrompts(false);
    }
    void cleanupTestCase() { delete m_window; }

    void randomRuns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("tempFolder");   // under the data folder
        QTest::newRow("cancel") << int(CancelMode) << quint32(1000) << kRuns << "temp";
        QTest::newRow("apply, reopen, apply") << int(ReapplyMode) << quint32(500000) << kRuns << "temp";
        QTest::newRow("drops on the tool pane, apply, reopen, apply")
            << int(ToolPaneDropMode) << quint32(700000) << kRuns << "temp";
        // Snapshot paths are built from the folder's name, which may hold
        // what looks like a placeholder.
        QTest::newRow("cancel, temporary folder named with %1")
            << int(CancelMode) << quint32(900000) << kRuns / 3 << "temp %1 %2";
    }
    void randomRuns()
    {
        QFETCH(int, mode);
        QFETCH(quint32, firstSeed);
        QFETCH(int, runs);
        QFETCH(QString, tempFolder);
        m_app->setTempPath(m_data.path() + QLatin1Char('/') + tempFolder);
        runSeeds(Mode(mode), firstSeed, runs, false);
    }

    // The same runs with the transfer edits joined in: Import of a file
    // exported earlier in the dialog, other writers' snapshot files and
    // dialogs, custom actions deleted.
    void randomRunsWithTransfers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("runs");
        QTest::newRow("cancel") << int(CancelMode) << quint32(2000000) << kRuns;
        QTest::newRow("apply, reopen, apply") << int(ReapplyMode) << quint32(3000000) << kRuns / 2;
    }
    void randomRunsWithTransfers()
    {
        QFETCH(int, mode);
        QFETCH(quint32, firstSeed);
        QFETCH(int, runs);
        m_app->setTempPath(m_data.path() + QStringLiteral("/temp"));
        runSeeds(Mode(mode), firstSeed, runs, true);
    }

private:
    // One seed alone: VY_ROLLBACK_SEED=n runs just that one. A longer hunt:
    // VY_ROLLBACK_RUNS=n runs n seeds per mode.
    void runSeeds(Mode mode, quint32 firstSeed, int runs, bool transferEdits)
    {
        const QByteArray only = qgetenv("VY_ROLLBACK_SEED");
        if (qEnvironmentVariableIsSet("VY_ROLLBACK_RUNS"))
            runs = qEnvironmentVariableIntValue("VY_ROLLBACK_RUNS");
        const quint32 from = only.isEmpty() ? firstSeed : only.toUInt();
        const quint32 to = only.isEmpty() ? firstSeed + quint32(runs) : from + 1;
        for (quint32 seed = from; seed < to; ++seed) {
            const QString failure = runOnce(mode, seed, transferEdits);
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
        }
    }

    // Empty when the run kept the promise, else what went wrong.
    QString runOnce(Mode mode, quint32 seed, bool transferEdits = false)
    {
        QObject owner;
        const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape());
        m.setOn(m_window);
        m_window->clearDialogRequests();
        VyAppSettings().setStringValue(QStringLiteral("LastLayout"), QString());
        VyAppSettings(QStringLiteral("VyCustomActionDlg")).setStringValue(QStringLiteral("LastActionIconDirectory"), QString());
        Run run(seed, m_window, m_data.path());
        run.dropsOnToolPane = mode == ToolPaneDropMode;
        run.transferEdits = transferEdits;
        m_app->clearLoggedMessageBoxes();
        const QString opening = dumpOf(m);
        QString expected;
        QString actual;
        QString pageFailure;   // the host's menus against the page's after Apply
        {
            auto dlg = std::make_unique<VyCustomizeDlg>(m_window);
            dlg->show();
            run.edit(*dlg, 3 + run.below(6));
            if (mode == CancelMode) {
                const bool rollsBack = run.rollbackPromised || dlg->findChild<VyActivitiesFrame*>()->isModified();
                run.log << QStringLiteral("Cancel");
                run.answering([&dlg] { dlg->reject(); });
                actual = dumpOf(m);
                expected = opening;
                if (!rollsBack && run.layoutExported) {
                    const QStringList direct{QStringLiteral("Activities")};
                    expected = withoutSections(opening, direct);
                    actual = withoutSections(actual, direct);
                }
                for (const VyMessageBoxLogEntry& box : m_app->loggedMessageBoxes()) {
                    if (box.text.contains(QLatin1String("could not be restored")))
                        actual += QStringLiteral("\nwarned at Cancel: ") + box.text;
                }
            } else {
                run.log << QStringLiteral("Apply, OK");
                run.answering([&dlg] { dlg->applyButton()->click(); });
                // The host holds the menus as the page shows them: a page
                // filled afresh from the host shows the same rows.
                const QString edited = menusOf(dlg->findChild<VyMenusFrame*>()->getListView());
                const QString written = menusOf(VyMenusFrame(nullptr, QString()).getListView());
                if (written != edited)
                    pageFailure = firstDifference(edited, written);
                // A reopened page shows an entry listed twice once.
                expected = withRepeatsOnce(dumpOf(m));
                run.answering([&dlg] { dlg->acceptButton()->click(); });
            }
        }
        if (mode != CancelMode) {
            VyCustomizeDlg again(m_window);
            again.show();
            const QString reopening = dumpOf(m);
            run.log << QStringLiteral("reopened: Apply");
            run.answering([&again] { again.applyButton()->click(); });
            actual = dumpOf(m);
            // Cancel after that Apply gives back what the reopened dialog
            // opened on, read from the snapshots of what the first one
            // applied (grabbed shortcuts included).
            run.log << QStringLiteral("reopened: Cancel");
            run.answering([&again] { again.reject(); });
            if (actual == expected && dumpOf(m) != reopening) {
                expected = reopening;
                actual = dumpOf(m);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window->setActionMgr(nullptr);
        m_window->setPaneMgr(nullptr);
        m_window->setViewportMgr(nullptr);
        if (!pageFailure.isEmpty())
            return QStringLiteral("seed %1 (VY_ROLLBACK_SEED=%1): the host's menus differ from the page's:\n%2\n%3")
                .arg(seed)
                .arg(run.log.join(QLatin1Char('\n')), pageFailure);
        if (actual == expected)
            return QString();
        return QStringLiteral("seed %1 (VY_ROLLBACK_SEED=%1):\n%2\n%3")
            .arg(seed)
            .arg(run.log.join(QLatin1Char('\n')), firstDifference(expected, actual));
    }
};

QTEST_MAIN(TestRollback)
#include "tst_rollback.moc"
