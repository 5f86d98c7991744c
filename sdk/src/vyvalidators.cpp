/*
 * Validates paths, relative paths, file names and node names as they are typed. The work is done
 * in check: each stricter class rejects its own cases and then calls the check of the class it
 * derives from, ending in the general path rules. Invalid refuses the text, while Intermediate
 * lets the user go on typing. The setters emit changed() so that whoever uses the validator can
 * test its text again.
 */
#include "vyvalidators.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The narrower of two results.
QValidator::State narrower(QValidator::State a, QValidator::State b) { return a < b ? a : b; }

bool isSlash(QChar c) { return c == QLatin1Char('/'); }

// True when a character satisfying `first` stands right before or after a slash.
template <class Pred>
bool nextToSlash(const QString& s, Pred pred)
{
    // Looking at neighbouring pairs with i + 1 as the bound makes empty and one-character strings
    // return false. For spaces, "a /b" matches at the pair of space and slash, and "a/ b" at the
    // pair of slash and space.
    for (int i = 0; i + 1 < s.size(); ++i) {
        if ((pred(s.at(i)) && isSlash(s.at(i + 1))) || (isSlash(s.at(i)) && pred(s.at(i + 1))))
            return true;
    }
    return false;
}

// Both characters must satisfy the predicate but need not be equal, so a space followed by a tab
// counts as two spaces in a row.
template <class Pred>
bool twoInARow(const QString& s, Pred pred)
{
    for (int i = 0; i + 1 < s.size(); ++i)
        if (pred(s.at(i)) && pred(s.at(i + 1)))
            return true;
    return false;
}

// Covers tabs and other Unicode white space as well as the plain space.
bool isSpace(QChar c) { return c.isSpace(); }
bool isDot(QChar c) { return c == QLatin1Char('.'); }

} // namespace

class VyPathValidator::Private
{
public:
    bool noSpaces = false;
    bool noMultiSpaces = false;
    // Takes effect only while noMultiSpaces is on; it softens that rule from Invalid to
    // Intermediate.
    bool multiSpaceIsIntermediate = false;
    bool noSpaceSlash = false;
    bool noDotSlash = false;
    // Stands alone, unlike the white space pair: repeated slashes are either accepted or
    // Intermediate, and this rule never makes them Invalid.
    bool multiSlashIsIntermediate = false;
    QString illegalText;
    QRegularExpression illegal;
};

VyPathValidator::VyPathValidator(QObject* parent) : QValidator(parent), d(new Private) {}
VyPathValidator::~VyPathValidator() { delete d; }

bool VyPathValidator::getDisallowWhitespace() const { return d->noSpaces; }
void VyPathValidator::setDisallowWhitespace(bool on) { d->noSpaces = on; emit changed(); }
bool VyPathValidator::getDisallowConsecutiveWhitespace() const { return d->noMultiSpaces; }
void VyPathValidator::setDisallowConsecutiveWhitespace(bool on) { d->noMultiSpaces = on; emit changed(); }
bool VyPathValidator::getConsecutiveWhitespaceIsIntermediate() const { return d->multiSpaceIsIntermediate; }
void VyPathValidator::setConsecutiveWhitespaceIsIntermediate(bool on) { d->multiSpaceIsIntermediate = on; emit changed(); }
bool VyPathValidator::getDisallowSpacesAndSlashes() const { return d->noSpaceSlash; }
void VyPathValidator::setDisallowSpacesAndSlashes(bool on) { d->noSpaceSlash = on; emit changed(); }
bool VyPathValidator::getDisallowDotsAndSlashes() const { return d->noDotSlash; }
void VyPathValidator::setDisallowDotsAndSlashes(bool on) { d->noDotSlash = on; emit changed(); }
bool VyPathValidator::getConsecutiveSlashIsIntermediate() const { return d->multiSlashIsIntermediate; }
void VyPathValidator::setConsecutiveSlashIsIntermediate(bool on) { d->multiSlashIsIntermediate = on; emit changed(); }
QString VyPathValidator::getIllegalCharactersExpression() const { return d->illegalText; }

void VyPathValidator::setIllegalCharactersExpression(const QString& expression)
{
    d->illegalText = expression;
    // Compiled once here so that check need not build the expression for every keystroke.
    d->illegal = QRegularExpression(expression);
    emit changed();
}

QValidator::State VyPathValidator::validate(QString& input, int& pos) const
{
    // Neither the text nor the cursor position is altered; the validator judges the input but does
    // not correct it.
    Q_UNUSED(pos);
    return check(input);
}

QValidator::State VyPathValidator::check(const QString& input) const
{
    // The rules that can only reject come first, so a later Intermediate cannot hide an Invalid.
    if (d->noSpaces && std::any_of(input.begin(), input.end(), isSpace))
        return Invalid;
    if (d->noSpaceSlash && nextToSlash(input, isSpace))
        return Invalid;
    // Catches a dot on either side of a slash, so "./a", "a/.b" and "a./b" are all refused.
    if (d->noDotSlash && nextToSlash(input, isDot))
        return Invalid;
    // An empty expression would match every input, so it means no rule. An expression that does
    // not compile is skipped too. One match anywhere in the text is enough to reject it.
    if (!d->illegalText.isEmpty() && d->illegal.isValid() && d->illegal.match(input).hasMatch())
        return Invalid;
    State state = Acceptable;
    // With the rule on, "a  b" is Invalid, or Intermediate when the softer setting is on too.
    if (d->noMultiSpaces && twoInARow(input, isSpace)) {
        if (!d->multiSpaceIsIntermediate)
            return Invalid;
        state = Intermediate;
    }
    if (d->multiSlashIsIntermediate && twoInARow(input, isSlash))
        state = Intermediate;
    return state;
}

// ---------------------------------------------------------------------------

VySubPathValidator::VySubPathValidator(QObject* parent) : VyPathValidator(parent) {}

QValidator::State VySubPathValidator::check(const QString& input) const
{
    // A leading slash would make the path absolute. "/a" is refused at the first character, while
    // "a/b" goes on to the general rules.
    if (input.startsWith(QLatin1Char('/')))
        return Invalid;
    return VyPathValidator::check(input);
}

// ---------------------------------------------------------------------------

VyFileNameValidator::VyFileNameValidator(QObject* parent) : VySubPathValidator(parent) {}
VyFileNameValidator::~VyFileNameValidator() = default;

bool VyFileNameValidator::getDisallowDots() const { return m_noDots; }
void VyFileNameValidator::setDisallowDots(bool on) { m_noDots = on; emit changed(); }
bool VyFileNameValidator::getDisallowLeadingDot() const { return m_noLeadingDot; }
void VyFileNameValidator::setDisallowLeadingDot(bool on) { m_noLeadingDot = on; emit changed(); }
bool VyFileNameValidator::getDisallowConsecutiveDots() const { return m_noMultiDots; }
void VyFileNameValidator::setDisallowConsecutiveDots(bool on) { m_noMultiDots = on; emit changed(); }
bool VyFileNameValidator::getDisallowSlashes() const { return m_noSlashes; }
void VyFileNameValidator::setDisallowSlashes(bool on) { m_noSlashes = on; emit changed(); }
bool VyFileNameValidator::getEmptyIsIntermediate() const { return m_emptyIsIntermediate; }
void VyFileNameValidator::setEmptyIsIntermediate(bool on) { m_emptyIsIntermediate = on; emit changed(); }

QValidator::State VyFileNameValidator::check(const QString& input) const
{
    // Both slash directions are refused here, whereas the path rules above look at the forward
    // slash alone.
    if (m_noSlashes && (input.contains(QLatin1Char('/')) || input.contains(QLatin1Char('\\'))))
        return Invalid;
    // With this rule on, the two dot tests below have nothing left to catch.
    if (m_noDots && input.contains(QLatin1Char('.')))
        return Invalid;
    if (m_noLeadingDot && input.startsWith(QLatin1Char('.')))
        return Invalid;
    if (m_noMultiDots && input.contains(QLatin1String("..")))
        return Invalid;
    const State state = VySubPathValidator::check(input);
    // The base result still counts for empty text: Acceptable is lowered to Intermediate, but
    // Invalid stays Invalid.
    if (input.isEmpty() && m_emptyIsIntermediate)
        return narrower(state, Intermediate);
    return state;
}

// ---------------------------------------------------------------------------

VyNodeNameValidator::VyNodeNameValidator(QObject* parent) : VyFileNameValidator(parent)
{
    // These are starting values that callers can still change through the setters. An empty name
    // is Intermediate, so a user can clear the field before typing a new one.
    setDisallowWhitespace(true);
    setDisallowDots(true);
    setEmptyIsIntermediate(true);
}

VyNodeLabelValidator::VyNodeLabelValidator(QObject* parent) : VyFileNameValidator(parent)
{
    // A label starts with just the empty-text rule added, so white space and dots are not switched
    // off here as they are for node names.
    setEmptyIsIntermediate(true);
}
