// Validators described by settings records, as scripts see them through a
// line edit: building from a record, describing the installed validator,
// merging a new record of the same kind with the old validator, the kept
// record's life, and what the host's path and name validators accept.

#include "vyscripttest.h"

#include "vyapp.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QValidator>
#include <QWidget>

namespace {

// Scripts build records with rec({...}) (bools as bools, texts as texts,
// bounds as floats, other numbers as integers) and read them with desc(r):
// "key=value" in key order, integers marked i and floats f.
const char* const helpers =
    "function rec(o) { var s = new VySettings();"
    "  for (var k in o) { var v = o[k];"
    "    if (typeof v == 'boolean') s.setBoolValue(k, v);"
    "    else if (typeof v == 'string') s.setStringValue(k, v);"
    "    else if (k == 'bottom' || k == 'top') s.setFloatValue(k, v);"
    "    else s.setIntValue(k, v); }"
    "  return s; }"
    "function desc(s) { if (!s) return 'null'; var out = [];"
    "  for (var i = 0; i < s.getNumValues(); ++i) { var k = s.getKey(i), t = s.getValueType(k);"
    "    out.push(k + '=' + (t == VySettings.IntValue ? s.getIntValue(k) + 'i'"
    "                      : t == VySettings.FloatValue ? s.getFloatValue(k) + 'f'"
    "                      : t == VySettings.BoolValue ? s.getBoolValue(k) : s.getStringValue(k))); }"
    "  return out.join(' '); }";

// A validator of a class no record kind describes.
class UpperCaseValidator : public QValidator
{
public:
    // Answers Invalid for any lower-case letter and Acceptable otherwise, the empty text included.
    // The class has no Q_OBJECT, so its meta-object still reports QValidator and gives no hint of
    // a special kind.
    State validate(QString& input, int&) const override
    {
        return input == input.toUpper() ? Acceptable : Invalid;
    }
};

} // namespace

// The tests drive the line edit through its script wrapper e and then look at the native QLineEdit
// behind it, so both the record that scripts read and the validator that Qt uses are checked. Each
// case starts from a new fixture, because a record kept from an earlier case could be merged into
// the next one.
class TestValidators : public QObject
{
    Q_OBJECT

    struct Fixture : VyParentFixture
    {
        Fixture()
        {
            // The helpers go first in the same script, so that rec() and desc() exist before any
            // row calls them. The line edit e sits on w, which in turn sits on the fixture's
            // widget q.
            eval(QString::fromLatin1(helpers) + QStringLiteral("var w = new VyWidget(q), e = new VyLineEdit(w);"));
        }
        // Asks the wrapper for its native line edit each time and stores nothing, so a caller does
        // not keep a stale pointer between steps.
        QLineEdit* lineEdit() { return qobject_cast<QLineEdit*>(eval(QStringLiteral("e.getWidget()")).toQObject()); }
        // Gives the meta-object's class name, or none when the line edit has no validator, so a
        // missing validator can be compared like any other result.
        QString validatorClass()
        {
            const QValidator* v = lineEdit()->validator();
            return v ? QString::fromLatin1(v->metaObject()->className()) : QStringLiteral("none");
        }
        // Works on a copy, since validate() may change the text and the position it is given. With
        // no validator the result is -1, which equals none of Qt's three states and so cannot pass
        // for an answer.
        int state(const QString& input)
        {
            QString text = input;
            int pos = 0;
            const QValidator* v = lineEdit()->validator();
            return v ? int(v->validate(text, pos)) : -1;
        }
    };

private slots:
    void initTestCase() { new VyApp(this); }

    // setup runs, then the installed validator's class and the description
    // that getValidatorSettings() gives are compared.
    void describeAfterSetup_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("validatorClass");
        QTest::addColumn<QString>("description");
        // What a QDoubleValidator holds when nothing is set: no bounds, 1000 decimals and
        // scientific notation. Several rows below expect to fall back to exactly this text.
        const QString qtDoubleDefaults = QStringLiteral("validator=float bottom=-Infinityf top=Infinityf decimals=1000i scientific=true");
        QTest::newRow("float without options: Qt's defaults")
            << "e.setValidator(rec({validator: 'float'}))" << "QDoubleValidator" << qtDoubleDefaults;
        // float and Float build the same class but do not match as text, so nothing is carried
        // over from the first record. Bottom 0, decimals 2 and scientific false are lost, and only
        // the new top of 5 departs from the defaults.
        QTest::newRow("kind is lower-cased to build, merge compares it as given")
            << "e.setValidator(rec({validator: 'float', bottom: 0, top: 10, decimals: 2, scientific: false}));"
               "e.setValidator(rec({validator: 'Float', top: 5}))"
            << "QDoubleValidator" << "validator=float bottom=-Infinityf top=5f decimals=1000i scientific=true";
        // The counterpart with matching kinds: bottom 0, decimals 2 and scientific false come from
        // the old validator, while the new top of 5 wins over the old 10.
        QTest::newRow("same kind keeps the old options the record leaves out")
            << "e.setValidator(rec({validator: 'float', bottom: 0, top: 10, decimals: 2, scientific: false}));"
               "e.setValidator(rec({validator: 'float', top: 5}))"
            << "QDoubleValidator" << "validator=float bottom=0f top=5f decimals=2i scientific=false";
        // The int validator's bounds 1 and 9 must not leak into the float one, although both kinds
        // use the keys bottom and top.
        QTest::newRow("a change of kind merges nothing")
            << "e.setValidator(rec({validator: 'int', bottom: 1, top: 9})); e.setValidator(rec({validator: 'float'}))"
            << "QDoubleValidator" << qtDoubleDefaults;
        // rec() stores bottom and top as floats, yet the description marks them with i. It is
        // written from the installed validator and does not echo the record that was given.
        QTest::newRow("int bounds are described as integers")
            << "e.setValidator(rec({validator: 'int', bottom: -5, top: 7}))" << "QIntValidator"
            << "validator=int bottom=-5i top=7i";
        // The text 12 is converted to a number, and INT in capitals still finds its kind. The
        // missing bottom becomes the lowest int, -2147483648.
        QTest::newRow("int bounds given as text")
            << "var r = new VySettings(); r.setStringValue('validator', 'INT'); r.setStringValue('top', '12');"
               "e.setValidator(r)"
            << "QIntValidator" << "validator=int bottom=-2147483648i top=12i";
        QTest::newRow("regexp, case-insensitive")
            << "e.setValidator(rec({validator: 'regexp', expression: '[a-c]+', caseSensitive: false}))"
            << "QRegExpValidator" << "validator=regexp expression=[a-c]+ caseSensitive=false";
        QTest::newRow("regexp without options")
            << "e.setValidator(rec({validator: 'regexp'}))" << "QRegExpValidator"
            << "validator=regexp expression= caseSensitive=true";
        // An empty record prints as an empty string, which is not the same as the word null that
        // desc() gives when there is no record at all.
        QTest::newRow("null removes the validator, the kept record is empty")
            << "e.setValidator(rec({validator: 'int'})); e.setValidator(null)" << "none" << "";
        // With no validator to describe, the kept copy stays as it was handed in: top is still a
        // float, 5f. The earlier int validator is taken off, not left in place, and adds nothing
        // to the record.
        QTest::newRow("unknown kind: no validator, the kept copy unchanged")
            << "e.setIntValidator(1, 2); e.setValidator(rec({validator: 'bogus', top: 5}))" << "none"
            << "validator=bogus top=5f";
        QTest::newRow("empty kind: no validator")
            << "e.setValidator(rec({validator: '', top: 5}))" << "none" << "validator= top=5f";
        // The call with null comes first because it is what creates the kept record. Without it
        // getValidatorSettings() would answer null here, however many plain validators were set.
        QTest::newRow("plain validators are described once a record is kept")
            << "e.setValidator(null); e.setIntValidator(1, 9)" << "QIntValidator" << "validator=int bottom=1i top=9i";
        QTest::newRow("plain regexp validator")
            << "e.setValidator(null); e.setRegExValidator('x|y', false)" << "QRegExpValidator"
            << "validator=regexp expression=x|y caseSensitive=false";
        // The bounds 3 and 3 are taken as no range and -1 as no limit on decimals, so neither
        // reaches the validator. A range of a single value cannot be set by this route.
        QTest::newRow("plain double validator: equal bounds and negative decimals keep Qt's defaults")
            << "e.setValidator(null); e.setDoubleValidator(3, 3, -1)" << "QDoubleValidator" << qtDoubleDefaults;
        QTest::newRow("plain double validator with a range")
            << "e.setValidator(null); e.setDoubleValidator(-1.5, 2.5, 3, true)" << "QDoubleValidator"
            << "validator=float bottom=-1.5f top=2.5f decimals=3i scientific=true";
        // The same rule for integers: 5 and 5 do not restrict the input to 5 but leave the full
        // int range.
        QTest::newRow("plain int validator: equal bounds keep Qt's range")
            << "e.setValidator(null); e.setIntValidator(5, 5)" << "QIntValidator"
            << "validator=int bottom=-2147483648i top=2147483647i";
        // noDots is not an option of the path kind, so it vanishes from the description, while
        // noSpaces and the illegal characters take effect.
        QTest::newRow("path ignores file-name options")
            << "e.setValidator(rec({validator: 'path', noDots: true, noSpaces: true, illegalCharactersExpression: '[#]'}))"
            << "VyPathValidator"
            << "validator=path noSpaces=true noMultiSpaces=false multiSpaceIsIntermediate=false noSpaceSlash=false"
               " noDotSlash=false multiSlashIsIntermediate=false illegalCharactersExpression=[#]";
        QTest::newRow("subpath")
            << "e.setValidator(rec({validator: 'subpath', noDotSlash: true}))" << "VySubPathValidator"
            << "validator=subpath noSpaces=false noMultiSpaces=false multiSpaceIsIntermediate=false noSpaceSlash=false"
               " noDotSlash=true multiSlashIsIntermediate=false illegalCharactersExpression=";
        // noSpaces, noSlashes and emptyIsIntermediate are true without being asked for, since they
        // are defaults of this kind. The record's own noDots and noMultiDots are applied on top
        // and leave those defaults standing.
        QTest::newRow("nodename applies file-name options over its defaults")
            << "e.setValidator(rec({validator: 'nodename', noDots: false, noMultiDots: true}))" << "VyNodeNameValidator"
            << "validator=nodename noSpaces=true noMultiSpaces=false multiSpaceIsIntermediate=false noSpaceSlash=false"
               " noDotSlash=false multiSlashIsIntermediate=false illegalCharactersExpression= noDots=false"
               " noLeadingDot=false noMultiDots=true noSlashes=true emptyIsIntermediate=true";
        QTest::newRow("nodelabel: all twelve options")
            << "e.setValidator(rec({validator: 'nodelabel'}))" << "VyNodeLabelValidator"
            << "validator=nodelabel noSpaces=false noMultiSpaces=false multiSpaceIsIntermediate=false noSpaceSlash=false"
               " noDotSlash=false multiSlashIsIntermediate=false illegalCharactersExpression= noDots=false"
               " noLeadingDot=false noMultiDots=false noSlashes=true emptyIsIntermediate=true";
        // noLeadingDot survives from the first record and noSlashes comes from the second, so the
        // merge works option by option and not record by record.
        QTest::newRow("filename merges with its old self")
            << "e.setValidator(rec({validator: 'filename', noLeadingDot: true}));"
               "e.setValidator(rec({validator: 'filename', noSlashes: false}))"
            << "VyFileNameValidator"
            << "validator=filename noSpaces=false noMultiSpaces=false multiSpaceIsIntermediate=false noSpaceSlash=false"
               " noDotSlash=false multiSlashIsIntermediate=false illegalCharactersExpression= noDots=false"
               " noLeadingDot=true noMultiDots=false noSlashes=false emptyIsIntermediate=false";
    }

    void describeAfterSetup()
    {
        QFETCH(QString, setup);
        QFETCH(QString, validatorClass);
        QFETCH(QString, description);
        Fixture f;
        f.eval(setup);
        // A script error is reported here by its own text, before the comparisons below could fail
        // with a less telling difference.
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.validatorClass(), validatorClass);
        QCOMPARE(f.str(QStringLiteral("desc(e.getValidatorSettings())")), description);
        // A description builds the validator it describes.
        f.eval(QStringLiteral("var d = desc(e.getValidatorSettings()); e.setValidator(new VySettings(e.getValidatorSettings()));"));
        // The second round hands over a new VySettings made from the description. Class and
        // description must both come out unchanged, also for the rows without a validator, where
        // an empty or unknown record has to lead to none again.
        QCOMPARE(f.validatorClass(), validatorClass);
        QCOMPARE(f.str(QStringLiteral("desc(e.getValidatorSettings())")), description);
    }

    // The kept record: null until the first setValidator, then one object
    // owned by the wrapper; the script's own record is never changed.
    void keptRecord()
    {
        Fixture f;
        // A plain validator alone does not create a record, so null is the answer even though a
        // validator is installed.
        QCOMPARE(f.str(QStringLiteral("e.setIntValidator(1, 2); e.getValidatorSettings()")), QStringLiteral("null"));
        // The merge takes bottom 1 from the plain validator, but the script's record r must not
        // show it: it still holds just its kind and top 5, the latter as a float.
        QCOMPARE(f.str(QStringLiteral("var r = rec({validator: 'int', top: 5}); e.setValidator(r); desc(r)")),
                 QStringLiteral("validator=int top=5f"));
        QCOMPARE(f.str(QStringLiteral("var k = e.getValidatorSettings(); k === r")), QStringLiteral("false"));
        QCOMPARE(f.str(QStringLiteral("e.getValidatorSettings() == k")), QStringLiteral("true"));
        QObject* kept = f.eval(QStringLiteral("k")).toQObject();
        // Being a child of the wrapper, the record goes when the wrapper goes; the script variable
        // k does not own it.
        QCOMPARE(kept->parent(), f.eval(QStringLiteral("e")).toQObject());
        // The plain validator's bottom was merged in; handing the kept record
        // back to its own wrapper keeps it whole.
        QCOMPARE(f.str(QStringLiteral("e.setValidator(k); desc(e.getValidatorSettings())")),
                 QStringLiteral("validator=int bottom=1i top=5i"));
        // A validator outside the kinds is described by an empty record.
        UpperCaseValidator upper;
        // Set straight on the native line edit, past the wrapper, because the script functions
        // used here offer no way to install a class of the test's own.
        f.lineEdit()->setValidator(&upper);
        QCOMPARE(f.str(QStringLiteral("desc(e.getValidatorSettings())")), QString());
        // The validator is a local declared after the fixture and so is destroyed before it. The
        // line edit has to let go of it while it still exists.
        f.lineEdit()->setValidator(nullptr);
    }

    // What the host validators accept, built from records.
    void hostValidatorStates_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        const int bad = QValidator::Invalid, maybe = QValidator::Intermediate, ok = QValidator::Acceptable;
        QTest::newRow("path accepts spaces by default") << "{validator: 'path'}" << "a b/c" << ok;
        QTest::newRow("path empty") << "{validator: 'path'}" << "" << ok;
        // A tab counts as a space for this option, not just the blank itself.
        QTest::newRow("noSpaces") << "{validator: 'path', noSpaces: true}" << "a\tb" << bad;
        QTest::newRow("noMultiSpaces") << "{validator: 'path', noMultiSpaces: true}" << "a  b" << bad;
        QTest::newRow("noMultiSpaces single") << "{validator: 'path', noMultiSpaces: true}" << "a b" << ok;
        // The same text as in the noMultiSpaces row, but this option softens the answer from
        // Invalid to Intermediate, so the user may go on typing.
        QTest::newRow("multiSpaceIsIntermediate")
            << "{validator: 'path', noMultiSpaces: true, multiSpaceIsIntermediate: true}" << "a  b" << maybe;
        QTest::newRow("noSpaceSlash") << "{validator: 'path', noSpaceSlash: true}" << "a /b" << bad;
        QTest::newRow("noDotSlash") << "{validator: 'path', noDotSlash: true}" << "a/./b" << bad;
        // Here the option works without a companion: a double slash becomes Intermediate, while
        // the next row shows that it is Acceptable by default.
        QTest::newRow("multiSlashIsIntermediate") << "{validator: 'path', multiSlashIsIntermediate: true}" << "a//b" << maybe;
        QTest::newRow("double slash otherwise fine") << "{validator: 'path'}" << "a//b" << ok;
        QTest::newRow("illegal characters") << "{validator: 'path', illegalCharactersExpression: '[#%]'}" << "a%b" << bad;
        QTest::newRow("illegal characters absent") << "{validator: 'path', illegalCharactersExpression: '[#%]'}" << "ab" << ok;
        // The bracket is never closed, so the expression does not compile. It is then ignored, and
        // a text with the very character it names is accepted.
        QTest::newRow("malformed illegal expression forbids nothing")
            << "{validator: 'path', illegalCharactersExpression: '[#'}" << "a#" << ok;
        QTest::newRow("subpath refuses a leading slash") << "{validator: 'subpath'}" << "/a" << bad;
        // The C++ literal holds a single backslash, so a file name is refused for a backslash as
        // well as for a forward slash.
        QTest::newRow("filename refuses slashes") << "{validator: 'filename'}" << "a\\b" << bad;
        QTest::newRow("filename with slashes allowed") << "{validator: 'filename', noSlashes: false}" << "a/b" << ok;
        QTest::newRow("noDots") << "{validator: 'filename', noDots: true}" << "a.b" << bad;
        QTest::newRow("noLeadingDot") << "{validator: 'filename', noLeadingDot: true}" << ".a" << bad;
        // The dot in a.b is not the first character and passes, which sets this option apart from
        // noDots, where the same text is refused.
        QTest::newRow("noLeadingDot inner dot") << "{validator: 'filename', noLeadingDot: true}" << "a.b" << ok;
        QTest::newRow("noMultiDots") << "{validator: 'filename', noMultiDots: true}" << "a..b" << bad;
        QTest::newRow("emptyIsIntermediate") << "{validator: 'filename', emptyIsIntermediate: true}" << "" << maybe;
        // No option is given: the kind itself treats an empty name as unfinished, whereas the path
        // kind above accepts empty text.
        QTest::newRow("nodename empty") << "{validator: 'nodename'}" << "" << maybe;
        QTest::newRow("nodename space") << "{validator: 'nodename'}" << "a b" << bad;
        QTest::newRow("nodename plain") << "{validator: 'nodename'}" << "node_1" << ok;
        QTest::newRow("nodelabel space") << "{validator: 'nodelabel'}" << "My node" << ok;
        QTest::newRow("regexp whole text") << "{validator: 'regexp', expression: '[a-c]+'}" << "abd" << bad;
        QTest::newRow("regexp case-insensitive") << "{validator: 'regexp', expression: '[a-c]+', caseSensitive: false}"
                                                 << "ABC" << ok;
        // 11 is above the top of 10 but has no more digits than it. QIntValidator calls such a
        // number Intermediate, not Invalid.
        QTest::newRow("int range") << "{validator: 'int', bottom: 0, top: 10}" << "11" << maybe;
        // Two digits follow the point where one is allowed, and more typing cannot repair that, so
        // the answer is Invalid and not Intermediate.
        QTest::newRow("float decimals") << "{validator: 'float', decimals: 1}" << "1.25" << bad;
    }

    void hostValidatorStates()
    {
        QFETCH(QString, record);
        QFETCH(QString, input);
        QFETCH(int, state);
        Fixture f;
        // A single arg() call does not scan the text it inserts, so the percent sign in the
        // illegal-character rows goes into the script untouched.
        f.eval(QStringLiteral("e.setValidator(rec(%1))").arg(record));
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.state(input), state);
    }

    // Patterns that make backtracking engines run without end come back.
    void pathologicalPatternsReturn_data()
    {
        QTest::addColumn<QString>("setup");
        // A run of n letters can be split between the inner and the outer star in a number of ways
        // that doubles with each letter, and an engine that backtracks tries them all before it
        // gives up on the missing b.
        QTest::newRow("record") << "e.setValidator(rec({validator: 'regexp', expression: '(a*)*b'}))";
        QTest::newRow("plain") << "e.setRegExValidator('(a|aa)*b')";
        QTest::newRow("illegal characters") << "e.setValidator(rec({validator: 'path', illegalCharactersExpression: '^(a*)*b'}))";
    }

    void pathologicalPatternsReturn()
    {
        QFETCH(QString, setup);
        Fixture f;
        f.eval(setup);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // 4000 times a and then c: the long run invites the splitting, and the final c makes sure
        // that no attempt ends in a match.
        const int s = f.state(QString(4000, QLatin1Char('a')) + QLatin1Char('c'));
        // Any of the three states will do, as the point is that the call returns. The value -1
        // still fails, so a pattern that left the line edit without a validator is noticed.
        QVERIFY(s == QValidator::Invalid || s == QValidator::Acceptable || s == QValidator::Intermediate);
    }

    // Regular-expression validators, from a record and from the plain slot,
    // answer what a QRegExpValidator over the same QRegExp answers; the
    // expected state is checked against QRegExp first.
    void regExpAnswersAsQRegExp_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        const int ok = QValidator::Acceptable, partial = QValidator::Intermediate, bad = QValidator::Invalid;
        QTest::newRow("\\w takes letters beyond ASCII") << "\\w+" << true << QStringLiteral("caf\u00e9") << ok;
        QTest::newRow("\\d takes digits beyond ASCII") << "\\d+" << true << QStringLiteral("\u0663\u0664\u0665") << ok;
        QTest::newRow("\\s takes a no-break space") << "a\\sb" << true << QStringLiteral("a\u00a0b") << ok;
        // A missing lower bound counts as zero, so the pattern takes nothing up to three letters.
        // Some other engines read these characters literally, which this row and the next would
        // reveal.
        QTest::newRow("{,3}: up to three") << "x{,3}" << true << "xx" << ok;
        QTest::newRow("{,3}: four are too many") << "x{,3}" << true << "xxxx" << bad;
        // One x is not enough, but a second would complete it, hence Intermediate and not Invalid.
        QTest::newRow("{2,}") << "x{2,}" << true << "x" << partial;
        QTest::newRow("prefix is intermediate") << "\\d{3}-\\d{4}" << true << "555-" << partial;
        QTest::newRow("whole text") << "\\d{3}-\\d{4}" << true << "555-1234" << ok;
        QTest::newRow("wrong character") << "[a-c]+" << true << "abd" << bad;
        QTest::newRow("empty text") << "[a-c]+" << true << "" << partial;
        QTest::newRow("case-insensitive") << "ab+" << false << "ABB" << ok;
        QTest::newRow("case-sensitive") << "ab+" << true << "ABB" << bad;
        QTest::newRow("case-insensitive beyond ASCII") << "\u00e9+" << false << QStringLiteral("\u00c9\u00e9") << ok;
        // The shorter alternative matches first, but the whole text has to be covered. An engine
        // that settles for the first alternative would wrongly turn ab down.
        QTest::newRow("alternatives of different length") << "a|ab" << true << "ab" << ok;
        QTest::newRow("back reference") << "(\\w+) \\1" << true << "hey hey" << ok;
        QTest::newRow("back reference, other word") << "(\\w+) \\1" << true << "hey hoy" << bad;
        QTest::newRow("lookahead") << "(?=\\w*\\d)\\w{4,}" << true << "abc1" << ok;
        // A digit typed later could still satisfy the lookahead, yet QRegExp answers Invalid and
        // not Intermediate. The validators have to follow it in this too.
        QTest::newRow("lookahead unmet") << "(?=\\w*\\d)\\w{4,}" << true << "abcd" << bad;
        QTest::newRow("word boundary") << "\\bfoo\\b" << true << "foo" << ok;
        // Four hexadecimal digits are read, giving the letter A with a repetition behind it.
        // Taking only two digits would give a zero character followed by the text 41.
        QTest::newRow("hexadecimal escape") << "\\x0041+" << true << "AA" << ok;
        QTest::newRow("dot takes any character") << "a.c" << true << QStringLiteral("a\u20acc") << ok;
        // QRegExp does not accept this repetition count, and an invalid pattern matches nothing,
        // not even as a beginning: the text a is Invalid and not Intermediate.
        QTest::newRow("invalid pattern") << "a{2000}" << true << "a" << bad;
        QTest::newRow("heavy pattern, long text within the bound")
            << "(\\w+\\s?){1,100}" << true << QString(5000, QLatin1Char('a')) << ok;
        // The same pattern heads the table of refused cases with 30,000 letters. Three letters
        // must still get a true answer, so a pattern may not be refused for its looks alone.
        QTest::newRow("runaway pattern, short text") << "(a*){1000}" << true << "aaa" << ok;
        // Ordinary rules with lookaheads at a line edit's longest text: each
        // lookahead runs once, from the start.
        const int longest = 32767;
        // 32,766 letters and the digit make 32,767 characters. The digit comes last, so the
        // lookahead has to cross the whole text to find it.
        QTest::newRow("8 characters with a digit, longest text")
            << "(?=.*\\d).{8,}" << true << QString(longest - 1, QLatin1Char('a')) + QLatin1Char('1') << ok;
        QTest::newRow("password rule of three lookaheads, longest text")
            << "^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}$" << true
            << QString(longest - 2, QLatin1Char('a')) + QStringLiteral("B1") << ok;
        QTest::newRow("length and special-character lookaheads, longest text")
            << "(?=.{8,})(?=.*[!@#$%^&*]).*" << true << QString(longest - 1, QLatin1Char('a')) + QLatin1Char('!') << ok;
        // The lookahead can start at several places here, but no more than four, after zero to
        // three capitals. That bound keeps the work small, in contrast to the open-ended prefix
        // among the refused patterns.
        QTest::newRow("lookahead after a bounded prefix, longest text")
            << "[A-Z]{0,3}(?=.*\\d)\\w+" << true << QStringLiteral("AB") + QString(longest - 3, QLatin1Char('x')) + QLatin1Char('7') << ok;
        // The ending @example.com has 12 characters, so the run of letters is shortened by 12 to
        // reach the full length exactly.
        QTest::newRow("e-mail, longest text")
            << "[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}" << true
            << QString(longest - 12, QLatin1Char('a')) + QStringLiteral("@example.com") << ok;
        QTest::newRow("date, typed so far") << "(\\d{4})-(\\d{2})-(\\d{2})" << true << "2026-1" << partial;
    }

    void regExpAnswersAsQRegExp()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, input);
        QFETCH(int, state);
        QRegExpValidator reference(QRegExp(pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive, QRegExp::RegExp));
        QString text = input;
        int pos = 0;
        // If QRegExp itself disagrees with the table, the row stops here and the mistake lies in
        // the expectation, not in the validators under test.
        QCOMPARE(int(reference.validate(text, pos)), state);
        // Both ways of setting a pattern go through the same checks. Each gets its own fixture, so
        // the second cannot profit from a validator or record that the first left behind.
        for (const char* setup : {"e.setValidator(rec({validator: 'regexp', expression: pattern, caseSensitive: cs}))",
                                  "e.setRegExValidator(pattern, cs)"}) {
            Fixture f;
            // Handed over as a script variable and not pasted into the script, so backslashes and
            // quotes in a pattern need no second escaping.
            f.engine->globalObject().setProperty(QStringLiteral("pattern"), pattern);
            f.engine->globalObject().setProperty(QStringLiteral("cs"), caseSensitive);
            f.eval(QString::fromLatin1(setup));
            QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
            // Scripts and host code that look at the class must still see a QRegExpValidator,
            // whatever does the matching behind it.
            QCOMPARE(f.validatorClass(), QStringLiteral("QRegExpValidator"));
            QCOMPARE(f.state(input), state);
        }
    }

    // Patterns QRegExp could not compile, or texts it could not match, in
    // reasonable time are refused at once; run by QRegExp these rows take
    // minutes, a billion states or more stack than the host has.
    void runawayRegExpsAreRefused_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("input");
        QTest::newRow("every state active on a long text") << "(a*){1000}" << QString(30000, QLatin1Char('a'));
        // 1000 x 1000 x 1000 makes a billion copies of one letter once the repetitions are written
        // out. The text is a single letter, so the pattern alone must lead to the refusal.
        QTest::newRow("nested repetitions") << "((a{1000}){1000}){1000}" << "a";
        // 60,000 brackets around one letter: harmless in meaning, but a parser that calls itself
        // for each group would need that many stack frames.
        QTest::newRow("deeply nested groups") << QString(60000, QLatin1Char('(')) + QLatin1Char('a') + QString(60000, QLatin1Char(')'))
                                              << "a";
        // The wanted letter stands behind 300,000 others in the class. Comparing each of the
        // 32,767 characters with every member would take nearly ten billion steps.
        QTest::newRow("a character class of many members on a long text")
            << QLatin1Char('[') + QString(300000, QLatin1Char('b')) + QStringLiteral("a]*") << QString(32767, QLatin1Char('a'));
        // A lookahead reached at every position runs over the rest of the
        // text each time: QRegExp takes seconds on these.
        QTest::newRow("lookahead inside a repetition on a long text")
            << "(?:(?=.*b).)*b" << QString(32766, QLatin1Char('a')) + QLatin1Char('b');
        // The lookahead may start after any number of letters and runs to the end each time:
        // 32,766 starts with half the text on average come to some 537 million characters.
        QTest::newRow("lookahead after an open-ended repetition on a long text")
            << "a*(?=.*b).*" << QString(32766, QLatin1Char('a')) + QLatin1Char('b');
        // The text is shorter here, but each position now starts three runs over the rest, about
        // 600 million characters altogether.
        QTest::newRow("three lookaheads inside a repetition")
            << "(?:(?=.*b)(?=.*b)(?=.*b).)*b" << QString(20000, QLatin1Char('a')) + QLatin1Char('b');
        // Nine groups can share the letters in a vast number of ways, and each back reference
        // depends on the share. The text has no b, so no division of it ever succeeds.
        QTest::newRow("back references on a long text") << "(a*)(a*)(a*)(a*)(a*)(a*)(a*)(a*)(a*)\\9\\8\\7\\6\\5\\4\\3\\2\\1b"
                                                        << QString(30000, QLatin1Char('a'));
    }

    void runawayRegExpsAreRefused()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, input);
        for (const char* setup : {"e.setValidator(rec({validator: 'regexp', expression: pattern}))",
                                  "e.setRegExValidator(pattern)"}) {
            Fixture f;
            f.engine->globalObject().setProperty(QStringLiteral("pattern"), pattern);
            f.eval(QString::fromLatin1(setup));
            QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
            // A run of letters does match the first pattern in the table, so Invalid is not its
            // true answer; it shows that the text was refused and not matched.
            QCOMPARE(f.state(input), int(QValidator::Invalid));
        }
    }

    // Replaced validators that the plug-in made are deleted once replaced;
    // the current one goes with its line edit.
    void replacedValidatorsAreFreed()
    {
        Fixture f;
        f.eval(QStringLiteral("e.setIntValidator(1, 2)"));
        // Guarded pointers turn null when the validator is deleted, which is the only way the test
        // can see it happen.
        QPointer<const QValidator> first = f.lineEdit()->validator();
        f.eval(QStringLiteral("e.setValidator(rec({validator: 'int', top: 3}))"));
        QPointer<const QValidator> second = f.lineEdit()->validator();
        // The first validator is still alive at this point, since its deletion is merely posted.
        // Two live objects cannot share an address, so the comparison of pointers is sound.
        QVERIFY(first && second && first != second);
        // Without a parent the validator is not deleted as a child of the line edit, so the last
        // part of the test really checks the plug-in's own clean-up.
        QVERIFY(!second->parent());
        // Deferred deletions wait for an event loop, and none is running here, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        // Deletes the native widget only; the wrapper e lives on in the script, and the final
        // check calls it in that state.
        delete f.lineEdit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        // The wrapper of a deleted line edit keeps its record and answers null.
        QCOMPARE(f.str(QStringLiteral("e.setValidator(rec({validator: 'int'})); e.getValidatorSettings()")),
                 QStringLiteral("null"));
    }
};

QTEST_MAIN(TestValidators)
#include "tst_validators.moc"
