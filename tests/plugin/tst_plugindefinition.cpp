// The plug-in's definition as the host reads it: texts, versions, the order
// of its factories and the library's exported symbols.

#include "vyscripttest.h"

#include "vyclassfactory.h"
#include "vyplugin.h"

#include <QProcess>
#include <QScriptValueIterator>

// Every script class, in the order the definition lists its factory: its
// name, class identifier (as written where the class is specified), factory
// kind and second global name. Kinds, as scripts and the host see them:
//   class   plain constructor, the class's own creation (any arguments or its own rule)
//   custom  plain constructor that never makes an object
//   layout  plain constructor taking one widget or layout parent
//   widget  constructor taking one widget parent; a refusal is a script error
//   alias   constructor that ignores its arguments
//   none    no constructor and no global: scripts only receive such objects
struct ClassRow
{
    // The class name as className() and the factory's meta-object both give it. It is also the
    // global name that observedKind() and secondNames() look up, so the spelling must match
    // exactly.
    const char* name;
    // Compared as a parsed VyGuid and not as text, so the mixed case of some rows ("4dbd" in
    // VyGridLayout) does no harm here.
    const char* guid;
    // Must be one of the words observedKind() returns. Its "?" answer stands for a contradictory
    // factory and is used by no row, so such a factory fails the comparison.
    const char* kind;
    // An empty string, not a null pointer, means that there is no second name: classTable() reads
    // the first character without a null check.
    const char* secondName;
};

// A row's place is part of the test: classTable() compares row i with factory i, so a class added
// in the middle of the definition needs its row at the same place here, and classCount raised by
// one.
static const ClassRow classRows[] = {
    {"VyCustomizeAction", "646BE142-AA06-4290-82EB-CD37711D1F65", "class", ""},
    {"VyLayout", "4324A580-7121-492C-B3EC-AA6D2FAB5D65", "custom", ""},
    {"VyBoxLayout", "B4A24A7C-886D-4E36-803F-995A20A26454", "layout", ""},
    {"VyGridLayout", "8C2A5F2D-E9F4-4dbd-82A2-4200EFD68A6C", "layout", ""},
    {"VyHBoxLayout", "52F460DA-D798-40ee-957A-52C5F8B95F35", "layout", ""},
    {"VyVBoxLayout", "9022FDD5-8BD0-433c-977D-5D4D1FD427F7", "layout", ""},
    {"VyButton", "35D8B7DD-800F-48D7-BF76-F5D33FBC0A8A", "custom", ""},
    {"VyButtonGroup", "4270E2D3-23B1-4004-9D4B-A0C10D6A7754", "widget", ""},
    {"VyCheckBox", "D75F62FB-7631-426c-A537-2F43B593FD9F", "widget", ""},
    {"VyComboBox", "2E2DAA34-C218-40d9-B35E-CC30C9B5563C", "widget", ""},
    {"VyDateEdit", "20C271B9-DF38-43d2-A544-B58E9C0C42D2", "widget", ""},
    {"VyDateTimeEdit", "36008324-24AF-45d4-A482-A3EB0B562A00", "widget", ""},
    {"VyDial", "4211D5D4-2CC4-4f43-A629-AB68752CC661", "widget", ""},
    {"VyGroupBox", "787A05BD-8A14-4752-8CE8-C13A4B921613", "widget", ""},
    {"VyHGroupBox", "06960C38-AEC9-4fb8-995D-02F9879E9A4A", "widget", ""},
    {"VyHeader", "0919A3E8-85F8-44a9-A5C2-1AB774F94065", "widget", ""},
    {"VyLCDNumber", "69AF0919-1BC0-4c45-8167-1D59FCBB98DE", "widget", ""},
    {"VyLabel", "9CAA09F1-3652-45a7-9E21-65482D888FB8", "widget", ""},
    {"VyLineEdit", "8F006F5A-2508-4387-9E6B-8DB8BD1C5E0B", "widget", ""},
    {"VyListBox", "8EB3BCDD-2CCA-4499-B7CE-2B8B9871F856", "widget", ""},
    {"VyListView", "8A0C0718-52DF-4daf-8801-8937693EE693", "widget", ""},
    {"VyPopupMenu", "7DA12DE5-7646-422e-A4CB-531A5C217B59", "widget", ""},
    {"VyPushButton", "49E8C4BF-A86D-4e33-B143-2ACC717BFB69", "widget", ""},
    {"VyRadioButton", "7436E8F2-D89D-4fe5-A65D-F7533DB70123", "widget", ""},
    {"VyScrollArea", "8DBBFD88-274B-49CF-B035-DB76CAFB94F1", "widget", ""},
    {"VyScrollView", "659E98D0-9142-4e2c-B979-F6C58E7C4762", "widget", ""},
    {"VySplitter", "A05F6A86-67B4-43ab-BC37-376AE6D0C8D9", "widget", ""},
    {"VyTabWidget", "4D3BF763-12AD-4e82-BFC4-288984957B23", "widget", ""},
    {"VyTextBrowser", "994CEBFC-C619-4a50-A872-9C164E8FA4A7", "widget", ""},
    {"VyTextEdit", "B2EB292B-386B-46d2-9C8A-A263097763A2", "widget", ""},
    {"VyTimeEdit", "63CFC33C-CB00-42d7-9ED2-E8ABC68BFD02", "widget", ""},
    {"VyVGroupBox", "BCE4B996-FC42-456d-A8A0-B2FCCA3543DD", "widget", ""},
    {"VyVideoPlayer", "C26F95B3-0089-4A92-B6CE-56CA03A2D47E", "widget", ""},
    {"VyWidget", "E5CCC58F-7432-467b-AB0F-E9D4B9F86FE5", "widget", ""},
    {"VyCheckListItem", "6D3418A7-93F8-4261-85D5-F3E22CDD1FA2", "class", ""},
    {"VyListViewItem", "D46E14FF-2ADC-4140-9BF7-516D8077FADB", "class", ""},
    {"VyNodeSelectionComboBox", "2FA4A6E3-49CB-4980-B5BB-4DDDF8558978", "widget", ""},
    {"VyPropertySelectionComboBox", "DB562581-ADD5-4169-811E-2CE44CE214F8", "widget", ""},
    {"VyMorphSelectionComboBox", "C753F292-EDA1-4921-B205-43ED7FBDCA62", "widget", ""},
    {"VySettingsWidget", "4761BF1E-4CCD-4192-AE4D-56B943CFEB67", "widget", ""},
    {"VyAssetContainerListView", "A18CA2FA-8C0B-4693-87A0-EBEBC4ED8905", "widget", ""},
    {"VyAssetListView", "2C0E8FE3-246E-48F4-AE05-53EEF813A9B8", "widget", ""},
    {"VyHButtonGroup", "F48F1221-9208-4bae-8F4A-753B6AC85C9A", "widget", "VJHButtonGroup"},
    {"VyVButtonGroup", "295A11E0-C3B4-4a5b-A86F-CFC72BE3A863", "widget", "VJVButtonGroup"},
    {"VjColorWgt", "506E0D15-4E51-4fd1-8F26-E39FEF83564C", "widget", "VyColorWgt"},
    {"VjEnumSlider", "E0A091AF-75CF-49e6-85D1-B7AC1DFE5F0F", "widget", "VyEnumSlider"},
    {"VjFloatSlider", "ECF28BC1-D712-4899-9CE2-5607BD27EDF3", "widget", "VyFloatSlider"},
    {"VjIntSlider", "E8E605D6-3E56-49f5-9E39-54F0107B0FEF", "widget", "VyIntSlider"},
    {"VjDynamicDividerWgt", "F93D42DF-15EE-45EF-A03B-B6D4E3071A18", "widget", "VyDynamicDividerWgt"},
    {"VjComboEdit", "ADD81B61-0ADC-446F-AA3F-CDFC006F1305", "widget", "VyComboEdit"},
    {"VjPathComboBox", "33B07B7F-BA74-4BD0-B34E-F4E094CBD120", "widget", "VyPathComboBox"},
    {"VjBasicDialog", "2F6B391E-D19A-4f2f-BBF0-768E194C31BA", "alias", "VyBasicDialog"},
    {"VyDesktopWidget", "C7DD89D4-DE87-47EA-8F44-0814189DE3BE", "class", ""},
    {"VyDialog", "87431BD3-F966-4715-AC64-82858537A482", "class", ""},
    {"VyUiLoader", "83206CF9-7853-4a48-AC4C-B668BF4420CF", "class", ""},
    {"VyClipboard", "34BEC6A4-97B3-4B26-A082-716A71BC207E", "class", ""},
    {"VyProcess", "A6C6EE92-0ECB-464d-9349-6306549B5A25", "class", ""},
    {"VJMessageBox", "078447D4-61D9-4772-9E43-C1C919785A71", "none", ""},
    {"VJFileDialog", "C5EF63C9-F352-46B0-B258-C4C0EAAACEBB", "none", ""},
    {"VJColorDialog", "31CC2E61-3E8C-4396-833F-562C6831533F", "none", ""},
};

// Written out by hand, not computed from the table, so a class lost from both the table and the
// definition still fails classCountIsTheTable().
static const int classCount = 60;

// The kind a factory shows: whether its registration goes through the
// host's (plain constructors do), and what its constructor makes of no
// arguments and of one list-view argument (a widget, the parent every
// parent-taking class accepts).
static QString observedKind(VyClassFactory* factory, VyScriptFixture& fixture)
{
    const QString name = QString::fromLatin1(factory->className());
    // Without a global no constructor can be called, so the factory's own answer decides: not
    // registered is "none", while claiming a registration that left no global is a contradiction.
    if (!fixture.engine->globalObject().property(name).isValid())
        return factory->isRegisteredOn(fixture.engine.get()) ? QStringLiteral("?") : QStringLiteral("none");
    // Called without `new`, since `new` cannot yield null and a refusal could then not be told
    // from an object.
    const QScriptValue bare = fixture.eval(name + QStringLiteral("()"));
    // Copied now because the eval with `lv` below comes before this error is tested, and that test
    // is about the call without arguments.
    const QString bareError = fixture.lastError;
    // Factories outside the host's registration are settled by the bare call alone: the exact
    // refusal message with the class's name means "widget", while a QObject made without an error
    // means "alias".
    if (!factory->isRegisteredOn(fixture.engine.get())) {
        if (bareError == QStringLiteral("Error: Invalid argument(s) when constructing ") + name)
            return QStringLiteral("widget");
        return bareError.isEmpty() && bare.toQObject() ? QStringLiteral("alias") : QStringLiteral("?");
    }
    // The caller must have put a list view in the global `lv`. Without it this eval makes no
    // object, and a layout class, whose bare call gives null, would be taken for "custom".
    QObject* made = fixture.eval(name + QStringLiteral("(lv)")).toQObject();
    // Plain constructors refuse with null and not with a script error, so an error from the bare
    // call fits none of the kinds left.
    if (!bareError.isEmpty())
        return QStringLiteral("?");
    // Nothing came of either call. This must be settled before inherits() below, which needs an
    // object. VyLayout ends here: null from both calls is "custom".
    if (!made)
        return bare.isNull() ? QStringLiteral("custom") : QStringLiteral("?");
    if (made->inherits("VyLayout"))
        return bare.isNull() ? QStringLiteral("layout") : QStringLiteral("?");
    // The bare call's result is not looked at here, only that it raised no error: a "class" row
    // may or may not make an object without arguments.
    return QStringLiteral("class");
}

// The other global names that hold the class's constructor.
static QStringList secondNames(VyScriptFixture& fixture, const QString& name)
{
    // Finds aliases by identity: a name counts when its value is the very same function object as
    // the class's constructor. For VjColorWgt the expected result is the single name VyColorWgt; a
    // separate constructor that merely behaves alike would not be listed.
    QStringList names;
    const QScriptValue global = fixture.engine->globalObject();
    const QScriptValue cls = global.property(name);
    // Classes of kind "none" leave here with an empty list, which is what their rows expect.
    if (!cls.isValid())
        return names;
    QScriptValueIterator it(global);
    while (it.hasNext()) {
        // The iterator starts before the first property, so it has to be advanced before name()
        // and value() are read.
        it.next();
        if (it.name() != name && it.value().strictlyEquals(cls))
            names << it.name();
    }
    return names;
}

// Checks the definition both through the host's loaded plug-in, which the tests share, and through
// the library file named by VY_PLUGIN. Qt Test runs each private slot as a test of its own, and a
// slot ending in _data supplies the rows for its namesake. The tests keep no state in the class,
// so they can be run singly.
class TestPluginDefinition : public QObject
{
    Q_OBJECT
private slots:
    void definitionTexts()
    {
        VyHostPlugin& host = VyScriptFixture::plugin();
        const VyPlugin* def = host.definition();
        QCOMPARE(def->getName(), QStringLiteral("Tailorex"));
        QCOMPARE(def->getAuthor(), QStringLiteral("Korvel"));
        // The plug-in's own version, which is separate from the SDK version checked at the end of
        // this test. Each is pinned in full, so a change to any of the four parts has to be
        // repeated here.
        QCOMPARE(def->getVersion(), VyVersion(1, 15, 0, 15));
        QCOMPARE(def->getDescription(),
                 QStringLiteral("The Tailorex utility provides a dialog for customizing actions, activities, "
                                "menus and toolbars within Lumora."));
        QCOMPARE(host.sdkVersion(), VyVersion(4, 22, 0, 7));
    }

    // Loads the library a second time by its path and resolves the entry points by their plain
    // names, so they must keep C linkage. The pointers are compared, not the contents: repeated
    // calls must hand out one definition object, and the same one the host holds.
    void exportedFunctionsAreStable()
    {
        QLibrary lib(qEnvironmentVariable("VY_PLUGIN"));
        // Stops the test when VY_PLUGIN is unset or names no loadable library, before any symbol
        // is resolved.
        QVERIFY(lib.load());
        auto getVersion = reinterpret_cast<VyGetSDKVersionFunc>(lib.resolve("getSDKVersion"));
        auto getDefinition = reinterpret_cast<VyGetPluginDefinitionFunc>(lib.resolve("getPluginDefinition"));
        QVERIFY(getVersion && getDefinition);
        QCOMPARE(getDefinition(), getDefinition());
        QCOMPARE(getDefinition(), VyScriptFixture::plugin().definition());
        QCOMPARE(getVersion(), getVersion());
    }

    // Factories follow the registration order, each class once, each
    // factory describing its own class.
    void factoriesInRegistrationOrder()
    {
        // Checks relative order only: a factory may be absent without failing here, because
        // classTable() and classCountIsTheTable() insist on the full list.
        QStringList expected;
        for (const ClassRow& row : classRows)
            expected << QString::fromLatin1(row.name);
        const QList<VyClassFactory*> factories = VyScriptFixture::plugin().factories();
        // An empty list would pass the loop without checking anything, and first() below needs an
        // element.
        QVERIFY(!factories.isEmpty());
        // One comparison against this covers three faults. With last at 2, an index of 1 is out of
        // order, 2 is a repeated class, and -1 is a name the table lacks. Starting at -1 lets
        // index 0 pass and still refuses an unknown first name.
        int last = -1;
        QSet<VyGuid> ids;
        for (VyClassFactory* f : factories) {
            const QString name = QString::fromLatin1(f->className());
            const int at = expected.indexOf(name);
            QVERIFY2(at > last, qPrintable(name + QStringLiteral(" is out of order or unknown")));
            last = at;
            // A factory class without its own Q_OBJECT or class information would report its
            // base's name here.
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), name);
            QVERIFY2(!f->getClassID().isNull(), qPrintable(name));
            QVERIFY2(!ids.contains(f->getClassID()), qPrintable(name));
            ids.insert(f->getClassID());
        }
        // The identifier's text form must already be in upper case; converting it again may change
        // nothing.
        QCOMPARE(factories.first()->getClassID().toString(),
                 factories.first()->getClassID().toString().toUpper());
    }

    // These rows compare text, where classTable() compares values. VyGridLayout shows the
    // difference: its table row has "4dbd", but toString() has to give "4DBD".
    void classIdentifiers_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("guid");
        QTest::newRow("VyLayout") << "VyLayout" << "4324A580-7121-492C-B3EC-AA6D2FAB5D65";
        QTest::newRow("VyGridLayout") << "VyGridLayout" << "8C2A5F2D-E9F4-4DBD-82A2-4200EFD68A6C";
        QTest::newRow("VyWidget") << "VyWidget" << "E5CCC58F-7432-467B-AB0F-E9D4B9F86FE5";
    }

    void classIdentifiers()
    {
        QFETCH(QString, className);
        QFETCH(QString, guid);
        // Searches by name, so this test does not depend on the factory's place in the list. The
        // return after the match keeps QFAIL for the case where no factory has the name.
        for (VyClassFactory* f : VyScriptFixture::plugin().factories())
            if (QString::fromLatin1(f->className()) == className) {
                QCOMPARE(f->getClassID().toString(), guid);
                return;
            }
        QFAIL("class not found");
    }

    // The whole class table, row by row: the factory at the row's place
    // describes that class, with its identifier, kind and second name.
    void classTable_data()
    {
        QTest::addColumn<int>("index");
        // The label counts from 1 with two digits while the index passed on counts from 0: index 0
        // is "01 VyCustomizeAction" and index 59 is "60 VJColorDialog".
        for (int i = 0; i < int(sizeof classRows / sizeof classRows[0]); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(classRows[i].name))))
                << i;
    }

    void classTable()
    {
        QFETCH(int, index);
        const ClassRow& row = classRows[index];
        const QList<VyClassFactory*> factories = VyScriptFixture::plugin().factories();
        // QVERIFY2 leaves the function on failure, so at() below is never called with an index
        // past the end.
        QVERIFY2(index < factories.size(), "the definition lists fewer factories");
        VyClassFactory* factory = factories.at(index);
        QCOMPARE(QString::fromLatin1(factory->className()), QString::fromLatin1(row.name));
        QCOMPARE(QString::fromLatin1(factory->metaObject()->className()), QString::fromLatin1(row.name));
        // Catches a mistyped identifier in the table itself, which as a null value would otherwise
        // match a factory that has a null identifier.
        QVERIFY(!VyGuid::fromCString(row.guid).isNull());
        QCOMPARE(factory->getClassID(), VyGuid::fromCString(row.guid));
        // A new fixture for each row, so globals and objects made while probing one class cannot
        // affect the next.
        VyParentFixture fixture;
        // Provides the `lv` that observedKind() passes as the parent. The error check that follows
        // keeps a failure here from showing up as a wrong kind.
        fixture.eval(QStringLiteral("var lv = new VyListView(w);"));
        QVERIFY2(fixture.lastError.isEmpty(), qPrintable(fixture.lastError));
        QCOMPARE(observedKind(factory, fixture), QString::fromLatin1(row.kind));
        QStringList second;
        if (*row.secondName)
            second << QString::fromLatin1(row.secondName);
        // Whole lists are compared, so an unexpected extra alias fails just as a missing one does.
        QCOMPARE(secondNames(fixture, QString::fromLatin1(row.name)), second);
    }

    // Needed beside classTable(), which stops at the table's last row: a 61st factory would go
    // unnoticed there and fails only here.
    void classCountIsTheTable()
    {
        QCOMPARE(int(sizeof classRows / sizeof classRows[0]), classCount);
        QCOMPARE(VyScriptFixture::plugin().factories().size(), classCount);
    }

    // Hidden visibility: the dynamic symbol table defines exactly the two
    // entry points.
    void exportsExactlyTwoFunctions()
    {
        // Without the path of an nm program the test is skipped, not failed.
        const QString nm = qEnvironmentVariable("VY_NM");
        if (nm.isEmpty())
            QSKIP("nm not available");
        QProcess p;
        p.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), qEnvironmentVariable("VY_PLUGIN")});
        // Also false when the program could not be started, so a wrong path in VY_NM fails the
        // test here.
        QVERIFY(p.waitForFinished());
        QStringList functions;
        const QStringList lines = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A defined symbol prints as address, type and name, such as "0000000000001139 T
            // getSDKVersion", so the name is the third column. Shorter lines carry no such entry.
            if (cols.size() < 3)
                continue;
            // The type letter is not looked at: an exported variable or virtual table counts as
            // much as a function and fails the comparison.
            functions << cols.at(2);
        }
        // The linker's own section markers are not exports of the code.
        for (const char* marker : {"_init", "_fini", "__bss_start", "_edata", "_end"})
            functions.removeAll(QString::fromLatin1(marker));
        // Makes the result independent of the order nm prints in; the expected list below is
        // therefore written in sorted order.
        functions.sort();
        QCOMPARE(functions, QStringList({QStringLiteral("getPluginDefinition"), QStringLiteral("getSDKVersion")}));
    }
};

// Supplies main() and creates the application object before the tests run, which the widgets in
// the fixtures need.
QTEST_MAIN(TestPluginDefinition)
#include "tst_plugindefinition.moc"
