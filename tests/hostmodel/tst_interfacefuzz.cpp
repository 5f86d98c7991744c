// Seeded mutations of valid interface files of every kind the fixture
// writes: byte flips, truncation, duplicated and deleted elements and
// attributes, huge numbers, deep nesting, invalid UTF-8, entity tricks, bad
// escapes and very long strings. No load may crash or take longer than the
// per-file limit; a refused file leaves the model dump byte-identical and
// says why; an accepted file saves and loads back to the same dump.
//
// VY_FUZZ_SEED sets the seed, VY_FUZZ_FILES the number of files. A failure
// names the seed and the file's number and keeps the file in the temporary
// folder.

#include "vyactionmgr.h"
#include "vyinterfacefile.h"
#include "vyinterfacefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

const int kLimitMs = 5000; // per load; hundreds of times the slowest load of these files

// Ends the process when one load runs past the limit: a hang cannot be
// interrupted from the thread that hangs.
class Watchdog
{
public:
    Watchdog() : m_thread([this] { run(); }) {}
    // The flag is set under the mutex, so run() either sees it at its next loop test or is already
    // waiting and gets woken. The join must finish before the mutex, condition variable and m_what
    // are destroyed, because the thread uses them.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // Starts the clock for one load. The thread isn't notified; it finds the new deadline at its
    // next poll. The steady clock keeps a change of the system time from shortening or stretching
    // the limit.
    void arm(const QByteArray& what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
        m_armed = true;
    }
    // Taking the mutex means run() can't be halfway through its check: once this returns, the
    // finished load can no longer trip the limit, though its old deadline stays stored.
    void disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            // Waiting releases the mutex, which lets arm() and disarm() in. The wait has no
            // predicate because an early or spurious wake-up does no harm: both m_stop and the
            // deadline are tested again. A hang is noticed about 50 ms after the limit at the
            // latest, apart from scheduling delays.
            m_wake.wait_for(lock, std::chrono::milliseconds(50));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stderr, "interface fuzz: %s took longer than %d ms\n", m_what.constData(), kLimitMs);
                std::fflush(stderr);
                // Raises SIGABRT on this thread. Once the test has installed crashHandler for it,
                // the handler also prints g_current before the process ends.
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false, m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    QByteArray m_what;
    // Declared last on purpose: members are built in declaration order, so the mutex, flags and
    // deadline exist before the thread starts running run().
    std::thread m_thread;
};

// The file being loaded, for a crash to name it.
char g_current[512];

// Runs inside signal handlers, so it uses write() and a bounded strnlen() rather than stdio, which
// could deadlock on a lock the interrupted code holds. The subtraction leaves out the prefix's
// terminating null. The condition consumes the results of write(); a failed write can't be
// reported from here.
void printCurrent()
{
    const char prefix[] = "interface fuzz: crashed in ";
    if (write(2, prefix, sizeof prefix - 1) < 0 || write(2, g_current, strnlen(g_current, sizeof g_current)) < 0
        || write(2, "\n", 1) < 0)
        errno = 0;
}

void crashHandler(int sig)
{
    printCurrent();
    // With the default action back in place, raising the signal again ends the process with the
    // original signal, so the caller sees the real cause of death and the handler isn't entered
    // twice.
    signal(sig, SIG_DFL);
    raise(sig);
}

// Warnings are counted, not printed: thousands of refusals would bury the
// test's own output.
std::atomic<int> g_warnings{0};
// Filled in when the counting handler is installed. Everything except warnings is forwarded to it,
// and it is put back at the end of the test.
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg) {
        ++g_warnings;
        return;
    }
    g_previousHandler(type, context, message);
}

// Damages one file at a time. All randomness comes from the one generator held by reference, so
// the seed and the order of the draws determine each file. Adding, removing or reordering a draw
// changes the files that follow under the same seed.
struct Mutator
{
    QRandomGenerator& rng;

    // Returns 0 to n - 1. For n of 0 or less it returns 0 without drawing, so callers indexing a
    // list must rule out an empty one first.
    int pick(int n) { return n > 0 ? int(rng.bounded(quint32(n))) : 0; }
    template <typename T, int N>
    const T& pickOf(const T (&list)[N]) { return list[pick(N)]; }

    // Extents [begin, end) of every element, in characters of text. Nothing
    // past a document type: its entities could take seconds to expand.
    static QVector<QPair<int, int>> elements(const QString& text)
    {
        QVector<QPair<int, int>> out;
        QVector<int> open;
        QXmlStreamReader r(text);
        while (!r.atEnd()) {
            const auto t = r.readNext();
            // The offset lies just past the token read. For a start tag, searching backwards from
            // there finds its own opening bracket, since a raw one can't stand inside an attribute
            // value. In <a><b/></a> this gives [3, 7) for b and then [0, 11) for a: elements are
            // listed in the order they close.
            const int at = int(r.characterOffset());
            if (t == QXmlStreamReader::DTD)
                break;
            if (t == QXmlStreamReader::StartElement)
                open.append(text.lastIndexOf(QLatin1Char('<'), at - 1));
            else if (t == QXmlStreamReader::EndElement && !open.isEmpty())
                out.append(qMakePair(open.takeLast(), at));
        }
        // The reader stops at the first error, so text broken by an earlier mutation yields just
        // the elements closed before that point, possibly none.
        return out;
    }

    // Every attribute: its whole text, name and value.
    static QVector<QRegularExpressionMatch> attributes(const QString& text)
    {
        // Works on the raw text without parsing, so it still finds attributes in a file that is no
        // longer well-formed. The match includes the whitespace character before the name, which
        // lets a match be cut out or pasted in whole. Names made of letters and dots with
        // double-quoted values match, including version in an XML declaration.
        static const QRegularExpression attr(QStringLiteral("\\s([A-Za-z.]+)=\"([^\"]*)\""));
        QVector<QRegularExpressionMatch> out;
        auto it = attr.globalMatch(text);
        while (it.hasNext())
            out.append(it.next());
        return out;
    }

    // False means there is nothing to work on; the mutation then leaves the text as it is but is
    // still listed by name.
    bool randomElement(const QString& text, QPair<int, int>& out)
    {
        const auto all = elements(text);
        if (all.isEmpty())
            return false;
        out = all[pick(all.size())];
        return out.first >= 0 && out.second > out.first;
    }

    bool randomAttribute(const QString& text, QRegularExpressionMatch& out)
    {
        const auto all = attributes(text);
        if (all.isEmpty())
            return false;
        out = all[pick(all.size())];
        return true;
    }

    // Replaces the text between the quotes of one random attribute. The value goes in unescaped,
    // which is what lets entity references and malformed text reach the reader.
    void setValue(QString& text, const QString& value)
    {
        QRegularExpressionMatch a;
        if (randomAttribute(text, a))
            text.replace(a.capturedStart(2), a.capturedLength(2), value);
    }

    void addDocType(QString& text, const QString& internalSubset)
    {
        // Goes right after the XML declaration, as a document type before it would be ill-formed.
        // For <?xml version="1.0"?> the end mark is at 19, so the insertion is at 21; with no
        // declaration it goes to the start. Callers set the value afterwards, and setValue()
        // searches again, so the shifted offsets don't matter.
        const int after = text.indexOf(QLatin1String("?>"));
        text.insert(after < 0 ? 0 : after + 2, QStringLiteral("<!DOCTYPE x [%1]>").arg(internalSubset));
    }

    // One mutation, chosen by number; returns its name.
    const char* apply(QByteArray& bytes, int which)
    {
        // Undecodable bytes become U+FFFD here. Mutations working on bytes therefore return
        // directly and skip the re-encoding at the end, which would replace their damage with
        // valid UTF-8. A text mutation applied later to the same file does exactly that to earlier
        // bad bytes.
        QString text = QString::fromUtf8(bytes);
        const char* name = "";
        switch (which) {
        case 0: {
            name = "byte flip";
            for (int k = 1 + pick(4); k > 0 && !bytes.isEmpty(); --k) {
                const int at = pick(bytes.size());
                // Flips one bit: 0x41 with bit 1 flipped becomes 0x43, so A turns into C. One to
                // four flips are made, and two may hit the same byte.
                bytes[at] = char(bytes[at] ^ (1 << pick(8)));
            }
            return name;
        }
        case 1:
            // The new length is below the old one, so a file that isn't empty loses at least its
            // last byte.
            bytes.truncate(pick(bytes.size()));
            return "truncation";
        case 2: {
            QPair<int, int> e;
            if (randomElement(text, e))
                text.insert(e.second, text.mid(e.first, e.second - e.first));
            name = "duplicated element";
            break;
        }
        case 3: {
            QPair<int, int> e;
            if (randomElement(text, e))
                text.remove(e.first, e.second - e.first);
            name = "deleted element";
            break;
        }
        case 4: {
            // An exact copy (not well-formed) or the escaped form beside the plain one.
            QRegularExpressionMatch a;
            if (randomAttribute(text, a)) {
                const QString copy = pick(2) ? a.captured(0)
                                             : QStringLiteral(" %1.x=\"%2\"").arg(a.captured(1), a.captured(2));
                text.insert(a.capturedEnd(0), copy);
            }
            name = "duplicated attribute";
            break;
        }
        case 5: {
            QRegularExpressionMatch a;
            if (randomAttribute(text, a))
                text.remove(a.capturedStart(0), a.capturedLength(0));
            name = "deleted attribute";
            break;
        }
        case 6: {
            static const char* const numbers[] = {"99999999999999999999", "2147483648", "-2147483649", "2147483647",
                                                  "-2147483648", "-1", "0x10", "1e3", " 1", "+1", "01", "2"};
            setValue(text, QLatin1String(pickOf(numbers)));
            name = "huge number";
            break;
        }
        case 7: {
            static const char* const tags[] = {"Menu", "ToolBar", "Activity", "Action", "VyLayout"};
            static const int depths[] = {2, 63, 64, 65, 300, 5000};
            QPair<int, int> e;
            if (randomElement(text, e)) {
                const QString tag = QLatin1String(pickOf(tags));
                const int depth = pickOf(depths);
                // The closing tags go in first: inserting at the end of the element leaves e.first
                // valid, while the other order would shift e.second. Depth 2 with Menu puts two
                // opening tags before the element and two closing tags after it, so the nesting
                // itself stays balanced.
                text.insert(e.second, QStringLiteral("</%1>").arg(tag).repeated(depth));
                text.insert(e.first, QStringLiteral("<%1>").arg(tag).repeated(depth));
            }
            name = "deep nesting";
            break;
        }
        case 8: {
            // Overlong, surrogate, beyond U+10FFFF, lone continuation and
            // cut sequences, put inside a value or anywhere.
            static const char* const bad[] = {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xff\xfe",
                                              "\xe6\x97", "\xc3\x28", "\x00"};
            const char* seq = pickOf(bad);
            // The null byte can't be told from an empty C string, so an entry whose first
            // character is null is built as a one-byte array.
            const QByteArray insert = seq[0] ? QByteArray(seq) : QByteArray(1, '\0');
            int at = bytes.indexOf("=\"", pick(bytes.size()));
            // Normally the bytes land just after an opening quote, two characters past the match.
            // One time in four, or when no quote follows the random starting point, they land
            // anywhere, the very end included.
            at = at < 0 || pick(4) == 0 ? pick(bytes.size() + 1) : at + 2;
            bytes.insert(at, insert);
            return "invalid UTF-8";
        }
        case 9: {
            name = "entity trick";
            switch (pick(7)) {
            case 0:
                addDocType(text, QStringLiteral("<!ENTITY e \"Ctrl+A\">"));
                setValue(text, QStringLiteral("&e;"));
                break;
            case 1: { // billion laughs
                QString subset = QStringLiteral("<!ENTITY l0 \"lol\">");
                // Each level refers ten times to the one below, so l9 stands for 10^9 copies of a
                // three-letter word: three billion characters from a very short file.
                for (int i = 1; i < 10; ++i)
                    subset += QStringLiteral("<!ENTITY l%1 \"%2\">").arg(i).arg(QStringLiteral("&l%1;").arg(i - 1).repeated(10));
                addDocType(text, subset);
                setValue(text, QStringLiteral("&l9;"));
                break;
            }
            case 2: // one big entity many times: gigabytes once expanded
                addDocType(text, QStringLiteral("<!ENTITY e \"%1\">").arg(QString(4000, QLatin1Char('x'))));
                setValue(text, QStringLiteral("&e;").repeated(150000));
                break;
            case 3:
                addDocType(text, QStringLiteral("<!ENTITY e SYSTEM \"/etc/passwd\">"));
                setValue(text, QStringLiteral("&e;"));
                break;
            case 4:
                setValue(text, QStringLiteral("&undeclared;"));
                break;
            case 5: {
                // Character references, some to code points XML forbids, such as null, a surrogate
                // or a value beyond U+10FFFF, and some that are legal, such as a tab or the
                // predefined entities.
                static const char* const refs[] = {"&#65;", "&#0;", "&#xD800;", "&#x110000;", "&#xFFFE;", "&#x9;",
                                                   "&#13;", "&lt;&amp;&gt;&quot;&apos;"};
                setValue(text, QLatin1String(pickOf(refs)));
                break;
            }
            default:
                text.insert(qMax(0, text.indexOf(QLatin1String("?>")) + 2), QStringLiteral("<!DOCTYPE x>"));
                break;
            }
            break;
        }
        case 10: {
            static const int lengths[] = {300, 5000, 70000, 300000};
            setValue(text, QString(pickOf(lengths), QChar(0x61 + pick(3))));
            name = "very long string";
            break;
        }
        case 11: {
            static const char* const escapes[] = {"\\u0x41", "\\u+123", "\\u 041", "\\u004", "\\", "\\q", "\\\\",
                                                  "\\u0041", "\\uD800", "\\uDFFF\\uD800", "\\uFFFF", "\\u000D\\u000a"};
            QRegularExpressionMatch a;
            if (randomAttribute(text, a)) {
                // The whole attribute is rewritten so that its name ends in .x exactly once:
                // text="Open" may become text.x="\q". The lists hold C++ literals, so each doubled
                // backslash is a single one in the file.
                const QString attrName = a.captured(1).endsWith(QLatin1String(".x")) ? a.captured(1)
                                                                                     : a.captured(1) + QLatin1String(".x");
                text.replace(a.capturedStart(0), a.capturedLength(0),
                             QStringLiteral(" %1=\"%2\"").arg(attrName, QLatin1String(pickOf(escapes))));
            }
            name = "escape";
            break;
        }
        case 12: {
            // Key names, misspelt ones and separators, joined at random.
            static const char* const parts[] = {"Ctrl", "Ctr", "Shift", "Alt", "Meta", "A", "z", "F7", "F36", "Foo",
                                                "Del", "\u00dc", "+", "+", ",", ", ", " ", ""};
            QString value;
            // Joins one to five pieces. The plus sign is listed twice to come up twice as often,
            // and the empty piece can leave the whole value empty.
            for (int i = 1 + pick(5); i > 0; --i)
                value += QString::fromUtf8(pickOf(parts));
            QVector<QRegularExpressionMatch> shortcuts;
            for (const QRegularExpressionMatch& a : attributes(text)) {
                if (a.captured(1) == QLatin1String("shortcut"))
                    shortcuts.append(a);
            }
            // Without a shortcut attribute, the text goes into any attribute at all.
            if (shortcuts.isEmpty()) {
                setValue(text, value.toHtmlEscaped());
            } else {
                const QRegularExpressionMatch& a = shortcuts[pick(shortcuts.size())];
                text.replace(a.capturedStart(2), a.capturedLength(2), value.toHtmlEscaped());
            }
            name = "shortcut text";
            break;
        }
        default: {
            static const char* const roots[] = {"VyActions", "VyCustomActions", "VyMenus", "VyToolBars", "VyLayout",
                                                "VyDump", "Actions"};
            static const QRegularExpression root(QStringLiteral("<(/?)(Vy[A-Za-z]+)"));
            const QString to = QLatin1String(pickOf(roots));
            // Renames every tag whose name starts with Vy, opening and closing alike, so the pairs
            // still match and the file stays well-formed if it was before. The captured slash is
            // carried over by the back-reference.
            text.replace(root, QStringLiteral("<\\1") + to);
            name = "other root";
            break;
        }
        }
        bytes = text.toUtf8();
        return name;
    }
};
// Must equal the number of cases in apply(), the default included, which handles 13. A new case
// needs this raised, or it is not drawn.
const int kMutations = 14;

// Tells which kind to save after a load, since a mutation may have changed the root and the kind
// picked at first may no longer apply. Other roots, and a file with no readable start element,
// count as Layout.
VyInterfaceFile::Kind kindOfRoot(const QByteArray& bytes)
{
    QXmlStreamReader r(bytes);
    while (!r.atEnd() && r.readNext() != QXmlStreamReader::StartElement) {
    }
    const QStringRef root = r.name();
    if (root == QLatin1String("VyActions"))
        return VyInterfaceFile::Actions;
    if (root == QLatin1String("VyCustomActions"))
        return VyInterfaceFile::CustomActions;
    if (root == QLatin1String("VyMenus"))
        return VyInterfaceFile::Menus;
    if (root == QLatin1String("VyToolBars"))
        return VyInterfaceFile::ToolBars;
    return VyInterfaceFile::Layout;
}

QString firstDifference(const QString& a, const QString& b)
{
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(la.size(), lb.size()); ++i) {
        // value() gives an empty string past the end of the shorter dump, so missing lines compare
        // as empty ones instead of running out of range.
        const QString x = la.value(i), y = lb.value(i);
        if (x != y)
            return QStringLiteral("dump line %1: \"%2\" became \"%3\"").arg(i + 1).arg(x.left(200), y.left(200));
    }
    return QString();
}

} // namespace

class TestInterfaceFuzz : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFiles();
};

void TestInterfaceFuzz::mutatedFiles()
{
    bool ok = false;
    quint32 seed = quint32(qEnvironmentVariableIntValue("VY_FUZZ_SEED", &ok));
    // Unset or not a number means the default seed, so a plain run tries the same files each time.
    if (!ok)
        seed = 12;
    int files = qEnvironmentVariableIntValue("VY_FUZZ_FILES", &ok);
    if (!ok || files <= 0)
        files = 3000;

    QObject owner;
    VyInterfaceFixtureShape shape;
    shape.actions = 14;
    shape.menus = 4;
    shape.toolBars = 3;
    shape.activityLayouts = 2;
    shape.customActions = 3;
    const VyInterfaceManagers m = VyInterfaceFixture::build(&owner, shape);
    // The order matters: originals and kindNames are indexed in parallel with this list, and the
    // restoring step below relies on 1 being the custom actions and 4 the layout.
    const VyInterfaceFile::Kind kinds[] = {VyInterfaceFile::Actions, VyInterfaceFile::CustomActions,
                                           VyInterfaceFile::Menus, VyInterfaceFile::ToolBars, VyInterfaceFile::Layout};
    QVector<QByteArray> originals;
    for (VyInterfaceFile::Kind kind : kinds)
        originals.append(VyInterfaceFile::write(kind, m.actionMgr, m.paneMgr, QStringLiteral("Fuzz")));
    auto dump = [&] { return VyInterfaceFixture::dump(m); };
    const QString original = dump();
    auto load = [&](const QByteArray& bytes) {
        return VyInterfaceFile::loadData(bytes, QStringLiteral("fuzz.vjx"), m.actionMgr, m.paneMgr);
    };

    qInfo("interface fuzz seed %u, %d files (VY_FUZZ_SEED, VY_FUZZ_FILES)", seed, files);
    g_previousHandler = qInstallMessageHandler(countingHandler);
    // Puts the previous handler back on every way out of the function, including the early returns
    // for a failure.
    struct Restore { ~Restore() { qInstallMessageHandler(g_previousHandler); } } restoreHandler;
    Watchdog watchdog;
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        signal(sig, crashHandler);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer may end the process after its report without raising any of the signals
    // above, so the file's name is printed from its own callback too.
    __sanitizer_set_death_callback(printCurrent);
#endif
    QRandomGenerator rng(seed);
    Mutator mutator{rng};
    int refused = 0, accepted = 0;
    qint64 slowest = 0;

    // The model is in its original state at the start of each round: a refused file must not
    // change it, and an accepted one is undone. To repeat file 812, use the same seed and at least
    // 813 files, because the earlier files' draws must be made first.
    for (int n = 0; n < files; ++n) {
        const int k = mutator.pick(5);
        QByteArray bytes = originals[k];
        QStringList applied;
        for (int steps = 1 + mutator.pick(3); steps > 0; --steps)
            applied << QLatin1String(mutator.apply(bytes, mutator.pick(kMutations)));
        static const char* const kindNames[] = {"actions", "custom actions", "menus", "toolbars", "layout"};
        const QString where = QStringLiteral("seed %1, file %2 (%3: %4)")
                                  .arg(seed)
                                  .arg(n)
                                  .arg(QLatin1String(kindNames[k]), applied.join(QLatin1String(", ")));
        // Records the failure; the caller returns.
        auto failWith = [&](const QString& what) {
            const QString kept = QDir::temp().filePath(QStringLiteral("interfacefuzz-%1-%2.vjx").arg(seed).arg(n));
            QFile file(kept);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            // QFAIL returns from the lambda alone, so callers must write return failWith(...) to
            // leave the test.
            QFAIL(qPrintable(QStringLiteral("%1: %2; the file is kept in %3").arg(where, what, kept)));
        };

        const QString before = dump();
        const int warnings = g_warnings;
        QElapsedTimer timer;
        timer.start();
        // Set before the watchdog is armed, so a crash or a timeout names this file and not the
        // one before. Longer text is cut to fit and still null-terminated.
        qstrncpy(g_current, where.toUtf8().constData(), sizeof g_current);
        watchdog.arm(where.toUtf8());
        const bool loaded = load(bytes);
        watchdog.disarm();
        slowest = qMax(slowest, timer.elapsed());
        if (!loaded) {
            ++refused;
            // Compared with the count taken just before the load, so this refusal must have added
            // at least one warning of its own.
            if (g_warnings == warnings)
                return failWith(QStringLiteral("refused without a warning"));
            const QString after = dump();
            if (after != before)
                return failWith(QStringLiteral("refused, yet the model changed: ") + firstDifference(before, after));
            continue;
        }
        ++accepted;
        const QString once = dump();
        if (!load(VyInterfaceFile::write(kindOfRoot(bytes), m.actionMgr, m.paneMgr, QStringLiteral("Fuzz"))))
            return failWith(QStringLiteral("accepted, but what it loaded does not load once saved"));
        const QString twice = dump();
        if (twice != once)
            return failWith(QStringLiteral("accepted, but does not save and load back the same: ") + firstDifference(once, twice));
        // Clears the custom actions, then reloads them and after them the layout from the
        // unmutated files. The dump must match the original again; otherwise later files would be
        // judged against a model that has drifted.
        if (twice != original) {
            m.actionMgr->removeAllCustomActions();
            if (!load(originals[1]) || !load(originals[4]) || dump() != original)
                return failWith(QStringLiteral("the original files did not bring the model back"));
        }
    }
    qInfo("interface fuzz seed %u: %d files tried, %d refused, %d accepted; slowest load %lld ms", seed, files,
          refused, accepted, slowest);
    // A failure returns earlier, so getting here means each file was counted as refused or
    // accepted.
    QCOMPARE(refused + accepted, files);
}

QTEST_MAIN(TestInterfaceFuzz)
#include "tst_interfacefuzz.moc"
