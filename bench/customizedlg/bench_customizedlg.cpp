// The customize dialog on a large host interface, phase by phase, with the
// peer's dialog timed in the same run when it is available.
//
// Per size, each run: open (construct with the snapshots and every page
// filled, show, settle the event loop), Apply with no edits, 100 shortcut
// edits, Apply after them, the actions page's refill (as Import and Restore
// Defaults do it), Cancel after Apply, close. Medians of the runs, the peer's
// runs taking turns with ours. Every run checks that the edits reached the
// host and that Cancel brought back the opening model; a failed check ends
// the benchmark with exit code 1. Peak memory is measured in a child process
// per size, against the memory of the host model itself; that run keeps no
// dump of the model to check Cancel against, which would count as either.

#include "vyactionsframe.h"
#include "vycustomactionitem.h"
#include "vycustomizedlg.h"
#include "vycustomview.h"

#include "q3listview.h"
#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyapp.h"
#include "vyinterfacefixture.h"
#include "vymainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

enum Phase { Open, ApplyNoEdits, Edits, ApplyAfter, Refill, CancelAfterApply, Close, PhaseCount };

struct PhaseInfo
{
    const char* name;
    const char* peerKey;   // the peer's figure for the same work, if it has one
    double target5000;     // ms at 5,000 actions, 0 for none
};

const PhaseInfo kPhases[PhaseCount] = {
    {"open", "open_ms", 100},
    {"Apply, no edits", "save_ms", 10},
    {"100 shortcut edits", nullptr, 20},
    {"Apply after edits", nullptr, 0},
    {"actions page refill", nullptr, 50},
    {"Cancel after Apply", nullptr, 60},
    {"close", "close_ms", 0},
};

const int kEdits = 100;

using Times = std::vector<double>[PhaseCount];

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Sequences no fixture action holds: Meta with two or three other modifiers.
QKeySequence editSequence(int i)
{
    static const int mods[] = {Qt::META | Qt::CTRL | Qt::ALT | Qt::SHIFT, Qt::META | Qt::ALT | Qt::SHIFT,
                               Qt::META | Qt::CTRL | Qt::SHIFT};
    const int key = i % 36 < 26 ? Qt::Key_A + i % 36 : Qt::Key_0 + i % 36 - 26;
    return QKeySequence(mods[i / 36] | key);
}

VyInterfaceFixtureShape shapeFor(int actions)
{
    VyInterfaceFixtureShape shape;
    shape.actions = actions;
    shape.menus = 200;
    shape.toolBars = 50;
    shape.activityLayouts = 6;
    shape.customActions = 50;
    return shape;
}

qint64 statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The host of one size: the fixture's managers set on the main window.
class Host
{
public:
    // Without the opening dump (the memory runs: the dump is neither the
    // model nor the dialog), Cancel's result is not checked.
    Host(VyMainWindow* window, int actions, bool checked = true) : m_window(window)
    {
        m_owner = new QObject;
        m_managers = VyInterfaceFixture::build(m_owner, shapeFor(actions));
        m_managers.setOn(window);
        if (checked)
            m_opening = VyInterfaceFixture::dump(m_managers, false);
    }
    ~Host()
    {
        VyInterfaceManagers none;
        none.setOn(m_window);
        delete m_owner;
    }
    VyActionMgr* actions() const { return m_managers.actionMgr; }
    bool atOpening() const { return m_opening.isNull() || VyInterfaceFixture::dump(m_managers, false) == m_opening; }

private:
    VyMainWindow* m_window;
    QObject* m_owner = nullptr;
    VyInterfaceManagers m_managers;
    QString m_opening;
};

qint64 rssAfterOpen = 0;   // kB, of the last run

// One run of every phase; false (with a message) when a check fails.
bool runOnce(VyMainWindow* window, Host& host, double* ms)
{
    QElapsedTimer t;
    auto lap = [&](Phase p) {
        ms[p] = t.nsecsElapsed() / 1e6;
        if (p == Open)
            rssAfterOpen = statusKb("VmRSS:");
    };

    t.start();
    auto* dlg = new VyCustomizeDlg(window);
    dlg->show();
    settle();
    lap(Open);

    t.start();
    QMetaObject::invokeMethod(dlg, "apply");   // what the Apply button runs
    settle();
    lap(ApplyNoEdits);

    VyActionsFrame* page = dlg->getActionsFrame();
    std::vector<VyUIActionItem*> rows;
    for (Q3ListViewItemIterator it(page->listView()); *it && int(rows.size()) < kEdits; ++it) {
        if ((*it)->rtti() == VyUICustomItem::Action)
            rows.push_back(static_cast<VyUIActionItem*>(*it));
    }
    if (int(rows.size()) < kEdits) {
        std::printf("check failed: only %d action rows\n", int(rows.size()));
        return false;
    }
    t.start();
    for (int i = 0; i < kEdits; ++i)
        page->assignShortcut(rows[i], editSequence(i));
    lap(Edits);

    std::vector<QString> classes;
    for (VyUIActionItem* row : rows)
        classes.push_back(QString::fromLatin1(row->action()->metaObject()->className()));
    t.start();
    QMetaObject::invokeMethod(dlg, "apply");   // what the Apply button runs
    settle();
    lap(ApplyAfter);
    for (int i = 0; i < kEdits; ++i) {
        VyAction* action = host.actions()->findAction(classes[i]);
        if (!action || action->shortcut() != editSequence(i)) {
            std::printf("check failed: edit %d did not reach the host\n", i);
            return false;
        }
    }

    t.start();
    page->fillList();
    settle();
    lap(Refill);

    t.start();
    dlg->reject();
    settle();
    lap(CancelAfterApply);
    if (!host.atOpening()) {
        std::printf("check failed: Cancel did not restore the opening model\n");
        return false;
    }

    t.start();
    delete dlg;
    settle();
    lap(Close);
    return true;
}

// The peer benchmark, built out of this tree in a temporary folder.
class Peer
{
public:
    explicit Peer(const QString& dirOption)
    {
        QStringList candidates{dirOption, qEnvironmentVariable("VY_PEER_BENCH"),
                               QStringLiteral(VY_SOURCE_DIR "/../shared/peers/kshortcuts-bench"),
                               QStringLiteral(VY_SOURCE_DIR "/../../shared/peers/kshortcuts-bench")};
        if (dirOption == QLatin1String("-")) {
            m_why = QStringLiteral("not run (--no-peer)");
            return;
        }
        for (const QString& dir : candidates) {
            if (!dir.isEmpty() && QFile::exists(dir + QStringLiteral("/CMakeLists.txt"))) {
                m_source = QFileInfo(dir).absoluteFilePath();
                break;
            }
        }
        if (m_source.isEmpty()) {
            m_why = QStringLiteral("peer benchmark sources not found (--peer DIR)");
            return;
        }
        const QString build = m_build.path();
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral("cmake"), {QStringLiteral("-S"), m_source, QStringLiteral("-B"), build,
                                              QStringLiteral("-G"), QStringLiteral("Ninja"),
                                              QStringLiteral("-DCMAKE_BUILD_TYPE=Release")});
        if (!cmake.waitForFinished(300000) || cmake.exitCode() != 0) {
            m_why = QStringLiteral("the peer does not configure here (it needs libkf5xmlgui-dev)");
            return;
        }
        cmake.start(QStringLiteral("cmake"), {QStringLiteral("--build"), build});
        if (!cmake.waitForFinished(600000) || cmake.exitCode() != 0) {
            m_why = QStringLiteral("the peer does not build here");
            return;
        }
        m_program = build + QStringLiteral("/kshortcuts-bench");
    }

    bool available() const { return !m_program.isEmpty(); }
    QString why() const { return m_why; }

    // One repetition at n actions: the peer's figures by key.
    std::map<QString, double> run(int n) const
    {
        std::map<QString, double> out;
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(m_program, {QString::number(n), QStringLiteral("1")});
        if (!p.waitForFinished(600000))
            return out;
        const QString line = QString::fromLocal8Bit(p.readAllStandardOutput());
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(\\w+_ms)=([0-9.]+)")).globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out[m.captured(1)] = m.captured(2).toDouble();
        }
        return out;
    }

private:
    QTemporaryDir m_build;
    QString m_source;
    QString m_program;
    QString m_why;
};

struct SizeResult
{
    int actions = 0;
    double ours[PhaseCount] = {};
    std::map<QString, double> peer;   // medians by key
    double modelMb = 0;
    double openMb = 0;                // the model plus the dialog, open
    double peakMb = 0;                // the model plus the dialog at its peak
};

// In a child process: the host model's memory, then the peak with the dialog.
// A dialog on a small host first loads what Qt loads once per process (fonts,
// styles, plug-ins), which belongs to neither.
int memoryChild(VyMainWindow* window, int actions)
{
    {
        Host small(window, kEdits);
        double ms[PhaseCount];
        if (!runOnce(window, small, ms))
            return 1;
    }
    const qint64 before = statusKb("VmRSS:");
    Host host(window, actions, false);
    const qint64 model = statusKb("VmRSS:") - before;
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");   // resets the peak to the current size
    clear.close();
    double ms[PhaseCount];
    if (!runOnce(window, host, ms))
        return 1;
    std::printf("memory model_kb=%lld open_kb=%lld peak_kb=%lld\n", model, rssAfterOpen - before,
                statusKb("VmHWM:") - before);
    return 0;
}

void measureMemory(const QString& self, SizeResult& r)
{
    QProcess p;
    p.start(self, {QStringLiteral("--memory-child"), QString::number(r.actions)});
    p.waitForFinished(600000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("model_kb=(\\d+) open_kb=(\\d+) peak_kb=(\\d+)"))
            .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    if (m.hasMatch()) {
        r.modelMb = m.captured(1).toDouble() / 1024;
        r.openMb = m.captured(2).toDouble() / 1024;
        r.peakMb = m.captured(3).toDouble() / 1024;
    }
}

void printSize(const SizeResult& r, const SizeResult* quarter, bool peer)
{
    std::printf("\n%d actions (200 menus, 50 toolbars, 6 activity layouts, 50 custom actions)\n", r.actions);
    std::printf("  %-22s %10s %10s %8s %8s %9s\n", "phase", "ours ms", "peer ms", "ratio", "growth", "target");
    for (int p = 0; p < PhaseCount; ++p) {
        const PhaseInfo& info = kPhases[p];
        const auto found = info.peerKey ? r.peer.find(QLatin1String(info.peerKey)) : r.peer.end();
        const bool hasPeer = peer && found != r.peer.end();
        char peerText[32] = "-", ratioText[32] = "-", growthText[32] = "-", target[48] = "";
        if (hasPeer) {
            std::snprintf(peerText, sizeof peerText, "%.1f", found->second);
            std::snprintf(ratioText, sizeof ratioText, "%.2f", r.ours[p] / found->second);
        }
        if (quarter && quarter->ours[p] > 0)
            std::snprintf(growthText, sizeof growthText, "x%.2f", r.ours[p] / quarter->ours[p]);
        if (r.actions == 5000 && info.target5000 > 0)
            std::snprintf(target, sizeof target, "<= %.0f ms %s", info.target5000,
                          r.ours[p] <= info.target5000 ? "ok" : "MISSED");
        if (r.actions == 5000 && p == Open && hasPeer)
            std::snprintf(target + strlen(target), sizeof target - strlen(target), ", ratio <= 0.7 %s",
                          r.ours[p] <= 0.7 * found->second ? "ok" : "MISSED");
        if (r.actions == 20000 && p == Open && hasPeer)
            std::snprintf(target, sizeof target, "ratio <= 0.9 %s", r.ours[p] <= 0.9 * found->second ? "ok" : "MISSED");
        if (quarter && quarter->actions * 4 == r.actions && r.actions == 20000)
            std::snprintf(target + strlen(target), sizeof target - strlen(target), "%sgrowth <= 4.4 %s",
                          target[0] ? ", " : "", r.ours[p] <= 4.4 * quarter->ours[p] ? "ok" : "MISSED");
        std::printf("  %-22s %10.1f %10s %8s %8s   %s\n", info.name, r.ours[p], peerText, ratioText, growthText, target);
    }
    if (r.modelMb > 0) {
        const double ratio = r.peakMb / r.modelMb;
        std::printf("  memory: host model %.1f MB; with the dialog open %.1f MB (x%.2f); peak over all phases "
                    "%.1f MB, x%.2f of the model%s\n",
                    r.modelMb, r.openMb, r.openMb / r.modelMb, r.peakMb, ratio,
                    r.actions == 20000 ? (ratio <= 1.5 ? " (target <= 1.5) ok" : " (target <= 1.5) MISSED") : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QTemporaryDir data;
    VyApp vy;
    vy.setDataRoot(data.path());
    auto* window = new VyMainWindow;
    vy.setInterface(window);
    window->setShowDialogs(false);

    const int memoryAt = args.indexOf(QStringLiteral("--memory-child"));
    if (memoryAt >= 0)
        return memoryChild(window, args.value(memoryAt + 1).toInt());

    const bool quick = args.contains(QStringLiteral("--quick"));
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt >= 0 ? qMax(1, args.value(runsAt + 1).toInt()) : (quick ? 3 : 5);
    const int peerAt = args.indexOf(QStringLiteral("--peer"));
    std::vector<int> sizes = quick ? std::vector<int>{1000, 4000} : std::vector<int>{1000, 5000, 20000};
    const int sizesAt = args.indexOf(QStringLiteral("--sizes"));
    if (sizesAt >= 0) {
        sizes.clear();
        for (const QString& n : args.value(sizesAt + 1).split(QLatin1Char(',')))
            sizes.push_back(qMax(kEdits, n.toInt()));
    }
    const bool noPeer = args.contains(QStringLiteral("--no-peer"));

    const Peer peer(noPeer ? QStringLiteral("-") : peerAt >= 0 ? args.value(peerAt + 1) : QString());
    std::printf("customize dialog benchmark: %d runs per size, medians\n", runs);
    if (!peer.available())
        std::printf("peer: %s; our figures and growth only\n", qPrintable(peer.why()));

    std::vector<SizeResult> results;
    for (int n : sizes) {
        SizeResult r;
        r.actions = n;
        Times ours;
        std::map<QString, std::vector<double>> peerTimes;
        {
            Host host(window, n);
            double ms[PhaseCount];
            if (!runOnce(window, host, ms))   // warm-up, checked like the others
                return 1;
            for (int i = 0; i < runs; ++i) {
                if (!runOnce(window, host, ms))
                    return 1;
                for (int p = 0; p < PhaseCount; ++p)
                    ours[p].push_back(ms[p]);
                if (peer.available()) {
                    for (const auto& kv : peer.run(n))
                        peerTimes[kv.first].push_back(kv.second);
                }
            }
        }
        for (int p = 0; p < PhaseCount; ++p)
            r.ours[p] = median(ours[p]);
        for (const auto& kv : peerTimes)
            r.peer[kv.first] = median(kv.second);
        if (!args.contains(QStringLiteral("--no-memory")))
            measureMemory(app.applicationFilePath(), r);
        results.push_back(r);
        printSize(r, results.size() > 1 ? &results[results.size() - 2] : nullptr, peer.available());
        std::fflush(stdout);
    }
    std::printf("\nchecks: every run's edits reached the host and Cancel restored the opening model\n");
    delete window;
    return 0;
}
