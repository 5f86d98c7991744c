// Interface file save and load against bare XML streaming of the same files.

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyhoststore.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"
#include "vypanemgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Times saving and loading five interface files through the host's managers and sets the result
// beside plain Qt XML streaming of the same files. The parts depend on each other through the
// folder and the token lists: loadAll and bareParse read what saveAll wrote, and bareWrite replays
// the tokens bareParse collected. Two more benchmarks follow, loadMany for files with a growing
// number of entries and storeRun for the interface store under a stream of edits. Failed saves and
// loads in the file benchmarks are reported on stderr and the timing goes on.
struct Token
{
    QXmlStreamReader::TokenType type;
    // Filled for start elements only; an end token needs no name, because the stream writer closes
    // whichever element is open.
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

QStringList fileNames(const QString& dir)
{
    // The order is a contract with saveAll and loadAll, which pick files by index: 0 to 3 belong
    // to the action manager, 4 to the pane manager's layout.
    return {dir + "/actions.vjx", dir + "/menus.vjx", dir + "/toolbars.vjx", dir + "/customactions.vjx",
            dir + "/layout.vjx"};
}

qint64 saveAll(const VyInterfaceManagers& m, const QStringList& f)
{
    QElapsedTimer t;
    t.start();
    // The && chain stops at the first save that fails, so the files after it are not written in
    // that call.
    const bool ok = m.actionMgr->saveActionsFile(f[0]) && m.actionMgr->saveMenusFile(f[1])
        && m.actionMgr->saveToolBarsFile(f[2]) && m.actionMgr->saveCustomActionsFile(f[3])
        && m.paneMgr->saveLayout(f[4], QStringLiteral("Bench"));
    if (!ok)
        std::fprintf(stderr, "save failed\n");
    return t.nsecsElapsed();
}

qint64 loadAll(const VyInterfaceManagers& m, const QStringList& f)
{
    QElapsedTimer t;
    t.start();
    // Done inside the timed stretch, so clearing the custom actions counts as part of the load.
    m.actionMgr->removeAllCustomActions();
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = m.actionMgr->loadInterfaceFile(f[i], false) && ok;
    ok = m.paneMgr->restoreLayout(f[4], false) && ok;
    if (!ok)
        std::fprintf(stderr, "load failed\n");
    return t.nsecsElapsed();
}

// The baseline: read every file's tokens with their names, attributes and
// text (parse), then write the same tokens to a file (write).
qint64 bareParse(const QStringList& f, QVector<QVector<Token>>& docs)
{
    QElapsedTimer t;
    t.start();
    // The lists are rebuilt on each call, one per path in the order of f; bareWrite relies on that
    // order to match docs[i] with f[i].
    docs.clear();
    for (const QString& path : f) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QXmlStreamReader r(bytes);
        QVector<Token> tokens;
        while (!r.atEnd()) {
            const auto type = r.readNext();
            // Three kinds of token are kept. Whitespace-only text is dropped because it is mostly
            // indentation, which bareWrite's auto-formatting makes anew; the document start is
            // dropped too, since bareWrite writes its own. Names and text are copied into strings,
            // as the reader's views last only until the next readNext().
            if (type == QXmlStreamReader::StartElement)
                tokens.append({type, r.name().toString(), r.attributes(), QString()});
            else if (type == QXmlStreamReader::EndElement)
                tokens.append({type, QString(), {}, QString()});
            else if (type == QXmlStreamReader::Characters && !r.isWhitespace())
                tokens.append({type, QString(), {}, r.text().toString()});
        }
        docs.append(tokens);
    }
    return t.nsecsElapsed();
}

qint64 bareWrite(const QStringList& f, const QVector<QVector<Token>>& docs)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < f.size(); ++i) {
        // The suffix keeps the saved files as they are. The file object lives for one pass of the
        // loop, so its closing and final flush fall inside the measured time.
        QFile file(f[i] + ".bare");
        file.open(QIODevice::WriteOnly);
        QXmlStreamWriter w(&file);
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(1);
        w.writeStartDocument();
        // Replaying in document order keeps the writer's stack of open elements balanced: start a,
        // start b, end, end closes b first and then a.
        for (const Token& tok : docs[i]) {
            if (tok.type == QXmlStreamReader::StartElement) {
                w.writeStartElement(tok.name);
                for (const QXmlStreamAttribute& a : tok.attributes)
                    w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            } else if (tok.type == QXmlStreamReader::EndElement) {
                w.writeEndElement();
            } else {
                // Only text tokens get here, since bareParse stores no fourth kind.
                w.writeCharacters(tok.text);
            }
        }
        w.writeEndDocument();
    }
    return t.nsecsElapsed();
}

struct Result
{
    double ours = 0, bare = 0; // milliseconds, best of the runs
};

Result measure(int actions, int menus, int toolBars, int runs)
{
    QTemporaryDir dir;
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = actions;
    shape.menus = menus;
    shape.toolBars = toolBars;
    shape.activityLayouts = 10;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
    const QStringList f = fileNames(dir.path());
    // Huge starting values, so the first run replaces both. The two minimums are taken separately
    // and may come from different runs.
    Result best{1e300, 1e300};
    QVector<QVector<Token>> docs;
    for (int r = 0; r < runs; ++r) {
        const qint64 ours = saveAll(m, f) + loadAll(m, f);
        const qint64 bare = bareParse(f, docs) + bareWrite(f, docs);
        best.ours = qMin(best.ours, ours / 1e6);
        best.bare = qMin(best.bare, bare / 1e6);
    }
    return best;
}

// One load of a toolbars or custom actions file holding count entries
// (best of runs, milliseconds). Each new entry must be found and made in
// constant time, so the load grows with the file.
double loadMany(bool toolBars, int count, int runs)
{
    QTemporaryDir dir;
    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 50;
    shape.menus = 5;
    shape.activityLayouts = 1;
    // Only the kind under test grows, the other stays at 5: with toolBars true and count 10000 the
    // fixture gets 10000 toolbars and 5 custom actions.
    shape.toolBars = toolBars ? count : 5;
    shape.customActions = toolBars ? 5 : count;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
    const QString path = dir.path() + (toolBars ? "/toolbars.vjx" : "/customactions.vjx");
    if (!(toolBars ? m.actionMgr->saveToolBarsFile(path) : m.actionMgr->saveCustomActionsFile(path)))
        std::fprintf(stderr, "save failed\n");
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        // The host's event loop runs between two loads: toolbars are widgets,
        // and a widget still holding posted events (its polish request) costs
        // a search of the whole event queue when it is deleted.
        QCoreApplication::sendPostedEvents();
        QElapsedTimer t;
        t.start();
        if (!m.actionMgr->loadInterfaceFile(path, false))
            std::fprintf(stderr, "load failed\n");
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void printLoadGrowth(const char* what, bool toolBars, int count, int runs)
{
    // Both counts that main passes, 4000 and 40000, divide evenly by 4, so the sizes differ by
    // exactly four: 20 ms and then 80 ms would print a growth of 4.00.
    const double quarter = loadMany(toolBars, count / 4, runs);
    const double whole = loadMany(toolBars, count, runs);
    std::printf("  load of %d %s: %.1f ms; of %d: %.1f ms; growth from N to 4N: %.2f (linear: about 4, quadratic 16)\n",
                count / 4, what, quarter, count, whole, whole / quarter);
}

// The interface store under a stream of edits: changes, each followed by
// one turn of the event loop, then the save at quit. Files written and the
// time taken, with saves once changes have settled (the store's idle wait)
// or at the next turn after every change (delay 0).
struct StoreRun
{
    int written = 0;
    double ms = 0;
};

StoreRun storeRun(int actions, int changes, int delay)
{
    QTemporaryDir dir;
    VyMainWindow window;
    VyInterfaceFixtureShape shape;
    shape.actions = actions;
    shape.menus = 200;
    shape.toolBars = 50;
    shape.activityLayouts = 10;
    VyInterfaceFixture::build(&window, shape).setOn(&window);
    // Declared after the folder and the window, so the store is destroyed before either of them.
    VyHostInterfaceStore store(&window, dir.path() + "/interface");
    store.setSaveDelay(delay);
    store.load();
    VyActionMgr* mgr = window.getActionMgr();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < changes; ++i) {
        // The remainder keeps the index in range when there are more changes than actions, and
        // needs at least one action. Neighbouring edits alternate between two sequences: i = 0
        // gives action 0 F12, i = 1 gives action 1 F11.
        mgr->getAction(i % mgr->getNumActions())->setShortcut(QKeySequence(i % 2 ? "Ctrl+Shift+F11" : "Ctrl+Shift+F12"));
        // With delay 0, this turn gives a pending save its chance to run before the next edit.
        QCoreApplication::processEvents();
    }
    // Inside the timed stretch, so changes the delay is still holding back are paid for in both
    // kinds of run.
    store.saveNow();
    return {store.filesWritten(), t.nsecsElapsed() / 1e6};
}

void printStoreRuns(int actions, int changes)
{
    const StoreRun settled = storeRun(actions, changes, 1000);
    const StoreRun everyTurn = storeRun(actions, changes, 0);
    std::printf("  %d actions: once settled %d files written in %.1f ms; at every turn %d files in %.1f ms; "
                "time ratio (every turn / settled) %.1f\n",
                actions, settled.written, settled.ms, everyTurn.written, everyTurn.ms, everyTurn.ms / settled.ms);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plug-in when constructed. A platform
    // already set in the environment is kept; unset or empty becomes offscreen, which needs no
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int n = quick ? 500 : 5000;
    const int menus = quick ? 20 : 200;
    const int bars = quick ? 5 : 50;
    const int runs = quick ? 1 : 5;

    const Result at1 = measure(n, menus, bars, runs);
    // Only the actions are multiplied; menus and toolbars keep their counts. A quick run compares
    // 500 with 2000 actions, both with 20 menus and 5 toolbars.
    const Result at4 = measure(4 * n, menus, bars, runs);
    std::printf("interface files: %d actions, %d menus, %d toolbars (best of %d)\n", n, menus, bars, runs);
    std::printf("  save+load of the five files: %.1f ms; bare write+parse of the same XML: %.1f ms\n", at1.ours, at1.bare);
    std::printf("  ratio against bare streaming: %.2f (target: within 2)\n", at1.ours / at1.bare);
    std::printf("  at %d actions: %.1f ms (bare %.1f ms), ratio %.2f\n", 4 * n, at4.ours, at4.bare, at4.ours / at4.bare);
    std::printf("  growth from N to 4N: %.2f (linear: about 4; bare %.2f)\n", at4.ours / at1.ours, at4.bare / at1.bare);

    const int many = quick ? 4000 : 40000;
    std::printf("files with many entries (best of %d)\n", runs);
    printLoadGrowth("toolbars", true, many, runs);
    printLoadGrowth("custom actions", false, many, runs);

    const int changes = quick ? 100 : 1000;
    std::printf("interface store: %d changes with a turn of the event loop after each, then the save at quit\n", changes);
    printStoreRuns(n, changes);
    printStoreRuns(4 * n, changes);
    // The targets are only printed, so a missed one does not change the exit code.
    return 0;
}
