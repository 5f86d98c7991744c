#include "vjregexpcost.h"

#include <algorithm>

namespace {

// Limits: states, states plus transitions, steps of one match, and nested
// groups (QRegExp parses groups recursively; it exhausts an 8 MB stack
// somewhere below 50,000 of them).
const double kMaxStates = 1 << 16;
const double kMaxCompileWork = 1 << 19;
const double kMaxMatchSteps = 1 << 24;
const int kMaxDepth = 256;

// Counts far past every limit are held at this value, so that products stay
// finite.
const double kSaturated = 1e30;

double capped(double value) { return std::min(value, kSaturated); }

// The automaton of a part of the pattern: its states, the work of testing
// a character at every state (a character class tests each of its members),
// its transitions, how many states it can start and end with, and whether it
// can match nothing.
//
// Lookaheads: QRegExp runs a lookahead's own automaton from each position
// where the pattern reaches it, over the rest of the text. `longest` is the
// most characters the part can match (kSaturated: no end); `ahead` sums the
// work per character of the lookaheads the part reaches within `aheadReach`
// characters of its start, and `aheadEverywhere` of those it may reach at
// every position of the text (inside or after a repetition without an end).
struct Part
{
    double states = 0;
    double tests = 0;
    double transitions = 0;
    double first = 0;
    double last = 0;
    bool empty = true;
    double longest = 0;
    double ahead = 0;
    double aheadReach = 0;
    double aheadEverywhere = 0;
};

Part position(double tests = 1)
{
    Part p;
    p.states = p.first = p.last = 1;
    p.tests = tests;
    p.empty = false;
    p.longest = 1;
    return p;
}

Part sequence(const Part& a, const Part& b)
{
    Part r;
    r.states = capped(a.states + b.states);
    r.tests = capped(a.tests + b.tests);
    r.transitions = capped(a.transitions + b.transitions + a.last * b.first);
    r.first = capped(a.first + (a.empty ? b.first : 0));
    r.last = capped(b.last + (b.empty ? a.last : 0));
    r.empty = a.empty && b.empty;
    r.longest = capped(a.longest + b.longest);
    // b's lookaheads start up to a.longest characters later.
    r.ahead = a.ahead;
    r.aheadReach = a.aheadReach;
    r.aheadEverywhere = capped(a.aheadEverywhere + b.aheadEverywhere);
    if (b.ahead > 0) {
        if (a.longest >= kSaturated) {
            r.aheadEverywhere = capped(r.aheadEverywhere + b.ahead);
        } else {
            r.ahead = capped(r.ahead + b.ahead);
            r.aheadReach = std::max(r.aheadReach, capped(a.longest + b.aheadReach));
        }
    }
    return r;
}

Part either(const Part& a, const Part& b)
{
    Part r;
    r.states = capped(a.states + b.states);
    r.tests = capped(a.tests + b.tests);
    r.transitions = capped(a.transitions + b.transitions);
    r.first = capped(a.first + b.first);
    r.last = capped(a.last + b.last);
    r.empty = a.empty || b.empty;
    r.longest = std::max(a.longest, b.longest);
    r.ahead = capped(a.ahead + b.ahead);
    r.aheadReach = std::max(a.aheadReach, b.aheadReach);
    r.aheadEverywhere = capped(a.aheadEverywhere + b.aheadEverywhere);
    return r;
}

Part optional(Part a)
{
    a.empty = true;
    return a;
}

// a+ (or a* when it may also match nothing): its ends join its starts.
Part loop(Part a, bool mayBeEmpty)
{
    a.transitions = capped(a.transitions + a.last * a.first);
    a.empty = a.empty || mayBeEmpty;
    a.longest = kSaturated;
    a.aheadEverywhere = capped(a.aheadEverywhere + a.ahead);
    a.ahead = a.aheadReach = 0;
    return a;
}

// a{min,max} (max -1: no upper end), copied out as QRegExp does: min copies,
// then either a loop or max - min optional copies, each nested in the one
// before.
Part repeat(const Part& a, int min, int max)
{
    Part r;
    for (int i = 0; i < min; ++i)
        r = sequence(r, a);
    if (max < 0)
        return sequence(r, loop(a, true));
    Part tail;
    for (int i = min; i < max; ++i)
        tail = optional(sequence(a, tail));
    return sequence(r, tail);
}

// Reads the pattern in QRegExp's syntax. Anything it does not know counts as
// one position: QRegExp either reads it so or refuses the pattern.
class Reader
{
public:
    explicit Reader(const QString& pattern) : m_text(pattern) {}

    Part pattern()
    {
        Part r = alternatives();
        while (m_at < m_text.size()) {   // a stray ')'
            ++m_at;
            r = sequence(r, alternatives());
        }
        return r;
    }

    int captures = 0;
    int deepest = 0;
    bool quadratic = false;

private:
    bool at(char c) const { return m_at < m_text.size() && m_text.at(m_at) == QLatin1Char(c); }

    Part alternatives()
    {
        Part r = items();
        while (at('|')) {
            ++m_at;
            r = either(r, items());
        }
        return r;
    }

    Part items()
    {
        Part r;
        while (m_at < m_text.size() && !at('|') && !at(')'))
            r = sequence(r, quantified());
        return r;
    }

    Part quantified()
    {
        Part a = atom();
        for (;;) {
            int min = 0, max = 0;
            if (at('*')) {
                ++m_at;
                a = loop(a, true);
            } else if (at('+')) {
                ++m_at;
                a = loop(a, false);
            } else if (at('?')) {
                ++m_at;
                a = optional(a);
            } else if (at('{') && bounds(min, max)) {
                a = repeat(a, min, max);
            } else {
                return a;
            }
        }
    }

    // A decimal count, or -1 when there are no digits. QRegExp refuses
    // counts above 1024; larger ones are held just above that.
    int count()
    {
        int value = -1;
        while (m_at < m_text.size() && m_text.at(m_at).isDigit()) {
            value = std::min(std::max(value, 0) * 10 + m_text.at(m_at).digitValue(), 1025);
            ++m_at;
        }
        return value;
    }

    // {n}, {n,}, {,m} or {n,m}; anything else leaves the '{' to be read as
    // a position.
    bool bounds(int& min, int& max)
    {
        const int start = m_at++;
        min = count();
        max = min;
        if (at(',')) {
            ++m_at;
            max = count();
        } else if (min < 0) {
            m_at = start;
            return false;
        }
        if (!at('}')) {
            m_at = start;
            return false;
        }
        ++m_at;
        min = std::max(min, 0);
        return true;
    }

    Part atom()
    {
        const QChar c = m_text.at(m_at++);
        if (c == QLatin1Char('('))
            return group();
        if (c == QLatin1Char('[')) {
            const int start = m_at;
            skipClass();
            return position(std::max(m_at - start, 1));
        }
        if (c == QLatin1Char('\\') && m_at < m_text.size()) {
            const QChar e = m_text.at(m_at++);
            if (e >= QLatin1Char('1') && e <= QLatin1Char('9'))
                quadratic = true;   // a back reference
            if (e == QLatin1Char('b') || e == QLatin1Char('B'))
                return Part();      // a word boundary: no position
            return position();
        }
        if (c == QLatin1Char('^') || c == QLatin1Char('$'))
            return Part();
        return position();
    }

    // ( ... ) captures; (?: ... ) does not; (?= ... ) and (?! ... ) look
    // ahead: their automaton exists but takes no position in the text.
    Part group()
    {
        bool lookahead = false;
        if (at('?')) {
            ++m_at;
            lookahead = !at(':');
            if (m_at < m_text.size())
                ++m_at;
        } else {
            ++captures;
        }
        if (m_depth == kMaxDepth) {   // too deep for QRegExp: read no further
            deepest = kMaxDepth + 1;
            m_at = m_text.size();
            return Part();
        }
        ++m_depth;
        deepest = std::max(deepest, m_depth);
        Part inner = alternatives();
        --m_depth;
        if (at(')'))
            ++m_at;
        if (!lookahead)
            return inner;
        // Each run costs at most the body's work per character over the
        // rest of the text; a lookahead inside one is not bounded so.
        if (inner.ahead > 0 || inner.aheadEverywhere > 0)
            quadratic = true;
        Part r;
        r.states = inner.states;
        r.tests = inner.tests;
        r.transitions = inner.transitions;
        r.ahead = capped(inner.tests + inner.transitions + 1);
        return r;
    }

    // A character class, up to its closing ']' (a ']' right after '[' or
    // "[^" is a member).
    void skipClass()
    {
        if (at('^'))
            ++m_at;
        if (at(']'))
            ++m_at;
        while (m_at < m_text.size() && !at(']'))
            m_at += at('\\') ? 2 : 1;
        ++m_at;
    }

    const QString& m_text;
    int m_at = 0;
    int m_depth = 0;
};

} // namespace

VyRegExpCost::VyRegExpCost(const QString& pattern)
{
    Reader reader(pattern);
    const Part p = reader.pattern();
    m_states = p.states;
    m_tests = p.tests;
    m_transitions = p.transitions;
    m_captures = reader.captures;
    m_depth = reader.deepest;
    m_quadratic = reader.quadratic;
    m_ahead = p.ahead;
    m_aheadReach = p.aheadReach;
    m_aheadEverywhere = p.aheadEverywhere;
}

bool VyRegExpCost::compilable() const
{
    return m_depth <= kMaxDepth && m_states <= kMaxStates && m_states + m_transitions <= kMaxCompileWork;
}

bool VyRegExpCost::affordable(int length) const
{
    if (!compilable())
        return false;
    const double n = double(std::max(length, 0)) + 1;
    double steps = n * (m_tests + m_transitions) * (1.0 + m_captures);
    if (m_quadratic)
        steps *= n;
    // Lookahead runs: from at most aheadReach + 1 positions, or from every one.
    const double runs = std::min(m_aheadReach + 1, n);
    steps += n * (1.0 + m_captures) * (m_ahead * runs + m_aheadEverywhere * n);
    return steps <= kMaxMatchSteps;
}
