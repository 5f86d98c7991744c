#ifndef VJREGEXPCOST_H
#define VJREGEXPCOST_H

#include <QString>

// An upper bound, read from a pattern's text, on the work QRegExp does to
// compile the pattern and to match it once against a text of a given length.
//
// QRegExp (Qt 5) does not backtrack: it compiles a pattern into an automaton
// with one state per character position, repetitions {m,n} copied out, and
// runs every state at once over the text. Its work is polynomial but has no
// limit of its own: (a*){1000} against 30,000 characters runs for minutes,
// ((a{1000}){1000}){1000} asks for a billion states, and tens of thousands
// of nested groups exhaust the stack. Patterns come from scripts and are matched
// on every key press, so the validators ask this bound first.
//
// The bound, per pattern: S states and E transitions of the automaton (a
// transition joins each last position of one part to each first position of
// the next, and of itself where it repeats), T tests of a character against
// all states (a character class tests each of its members, so T >= S), c
// capturing groups, and whether back references are used (each may start
// work over the rest of the text at every position). Matching n characters
// costs at most (n + 1) * (T + E) * (1 + c) steps, times (n + 1) more with
// back references. A lookahead runs its own automaton over the rest of the
// text from each position where the pattern reaches it: (n + 1) * (T + E)
// of its body per run, from as many positions as the text before it can
// end at (one for a rule at the start, like "(?=.*\d).{8,}"; every position
// after an open-ended repetition or inside one). Compiling costs at most a
// fixed amount per state and transition plus one per pair of states. Measured on QRegExp, a step takes
// well under 20 ns and a compiled state or transition under 1 us, so the
// limits below keep a compile or a match under about a quarter of a second.
class VyRegExpCost
{
public:
    explicit VyRegExpCost(const QString& pattern = QString());

    // Whether QRegExp can compile the pattern within the limits.
    bool compilable() const;
    // Whether one match against a text of that length stays within them.
    bool affordable(int length) const;

private:
    double m_states = 0;
    double m_tests = 0;
    double m_transitions = 0;
    int m_captures = 0;
    int m_depth = 0;
    bool m_quadratic = false;
    double m_ahead = 0;
    double m_aheadReach = 0;
    double m_aheadEverywhere = 0;
};

#endif
