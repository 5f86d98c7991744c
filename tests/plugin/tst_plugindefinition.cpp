// The plug-in's definition as the host reads it: texts, versions, the order
// of its factories and the library's exported symbols.

#include "vyscripttest.h"

#include "vyclassfactory.h"
#include "vyplugin.h"

#include <QProcess>

// Every script class, in the order the definition lists its factory.
static const char* const registrationOrder[] = {
    "VyCustomizeAction", "VyLayout", "VyBoxLayout", "VyGridLayout", "VyHBoxLayout", "VyVBoxLayout",
    "VyButton", "VyButtonGroup", "VyCheckBox", "VyComboBox", "VyDateEdit", "VyDateTimeEdit", "VyDial",
    "VyGroupBox", "VyHGroupBox", "VyHeader", "VyLCDNumber", "VyLabel", "VyLineEdit", "VyListBox",
    "VyListView", "VyPopupMenu", "VyPushButton", "VyRadioButton", "VyScrollArea", "VyScrollView",
    "VySplitter", "VyTabWidget", "VyTextBrowser", "VyTextEdit", "VyTimeEdit", "VyVGroupBox",
    "VyVideoPlayer", "VyWidget", "VyCheckListItem", "VyListViewItem", "VyNodeSelectionComboBox",
    "VyPropertySelectionComboBox", "VyMorphSelectionComboBox", "VySettingsWidget",
    "VyAssetContainerListView", "VyAssetListView", "VyHButtonGroup", "VyVButtonGroup", "VjColorWgt",
    "VjEnumSlider", "VjFloatSlider", "VjIntSlider", "VjDynamicDividerWgt", "VjComboEdit",
    "VjPathComboBox", "VjBasicDialog", "VyDesktopWidget", "VyDialog", "VyUiLoader", "VyClipboard",
    "VyProcess", "VJMessageBox", "VJFileDialog", "VJColorDialog"};

// Two routes lead to the plug-in here: the fixture's host object gives the definition and the
// factories, while the export tests go to the library file named by VY_PLUGIN, through QLibrary or
// nm.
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
        QCOMPARE(def->getVersion(), VyVersion(1, 15, 0, 15));
        QCOMPARE(def->getDescription(),
                 QStringLiteral("The Tailorex utility provides a dialog for customizing actions, activities, "
                                "menus and toolbars within Lumora."));
        QCOMPARE(host.sdkVersion(), VyVersion(4, 22, 0, 7));
    }

    // Loading the file again through QLibrary yields the copy already in the process, so its
    // pointers can be compared with the fixture's. This holds only while VY_PLUGIN names the file
    // the fixture's plug-in came from. The library stays loaded afterwards, because QLibrary's
    // destructor does not unload it.
    void exportedFunctionsAreStable()
    {
        QLibrary lib(qEnvironmentVariable("VY_PLUGIN"));
        QVERIFY(lib.load());
        auto getVersion = reinterpret_cast<VyGetSDKVersionFunc>(lib.resolve("getSDKVersion"));
        auto getDefinition = reinterpret_cast<VyGetPluginDefinitionFunc>(lib.resolve("getPluginDefinition"));
        // A failed resolve gives null, and QVERIFY then leaves the slot before the null is called.
        QVERIFY(getVersion && getDefinition);
        // These are pointer comparisons: a definition built afresh on each call would fail even
        // with equal contents.
        QCOMPARE(getDefinition(), getDefinition());
        QCOMPARE(getDefinition(), VyScriptFixture::plugin().definition());
        QCOMPARE(getVersion(), getVersion());
    }

    // Factories follow the registration order, each class once, each
    // factory describing its own class.
    void factoriesInRegistrationOrder()
    {
        QStringList expected;
        for (const char* name : registrationOrder)
            expected << QString::fromLatin1(name);
        const QList<VyClassFactory*> factories = VyScriptFixture::plugin().factories();
        QVERIFY(!factories.isEmpty());
        // Starting at -1 lets the first factory sit at index 0. The strict comparison covers three
        // cases: an unknown name gives -1, a repeated class gives an index equal to last, and a
        // misplaced one gives a smaller index. Gaps pass, so VyLayout (1) may be followed by
        // VyGridLayout (3).
        int last = -1;
        QSet<VyGuid> ids;
        for (VyClassFactory* f : factories) {
            const QString name = QString::fromLatin1(f->className());
            const int at = expected.indexOf(name);
            QVERIFY2(at > last, qPrintable(name + QStringLiteral(" is out of order or unknown")));
            last = at;
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), name);
            QVERIFY2(!f->getClassID().isNull(), qPrintable(name));
            // The lookup has to come before the insert, or each identifier would find itself.
            QVERIFY2(!ids.contains(f->getClassID()), qPrintable(name));
            ids.insert(f->getClassID());
        }
        // Identifiers print in upper case; classIdentifiers() relies on this, as its text
        // comparison is case-sensitive.
        QCOMPARE(factories.first()->getClassID().toString(),
                 factories.first()->getClassID().toString().toUpper());
    }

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
        for (VyClassFactory* f : VyScriptFixture::plugin().factories())
            if (QString::fromLatin1(f->className()) == className) {
                // QCOMPARE leaves the slot on a mismatch and the return below on a match, so QFAIL
                // is reached only when no factory bears the name.
                QCOMPARE(f->getClassID().toString(), guid);
                return;
            }
        QFAIL("class not found");
    }

    // Hidden visibility: the dynamic symbol table defines exactly the two
    // entry points.
    void exportsExactlyTwoFunctions()
    {
        const QString nm = qEnvironmentVariable("VY_NM");
        if (nm.isEmpty())
            QSKIP("nm not available");
        QProcess p;
        // -D reads the dynamic symbol table and --defined-only leaves out symbols the library
        // merely imports.
        p.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), qEnvironmentVariable("VY_PLUGIN")});
        QVERIFY(p.waitForFinished());
        QStringList functions;
        const QStringList lines = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A defined symbol prints as address, type and name, for example "0000000000001139 T
            // getSDKVersion", so the name is column 2 and shorter lines are passed over.
            if (cols.size() < 3)
                continue;
            functions << cols.at(2);
        }
        // The linker's own section markers are not exports of the code.
        for (const char* marker : {"_init", "_fini", "__bss_start", "_edata", "_end"})
            functions.removeAll(QString::fromLatin1(marker));
        // Sorting makes the result independent of nm's order and puts getPluginDefinition before
        // getSDKVersion, as in the expected list.
        functions.sort();
        QCOMPARE(functions, QStringList({QStringLiteral("getPluginDefinition"), QStringLiteral("getSDKVersion")}));
    }
};

QTEST_MAIN(TestPluginDefinition)
#include "tst_plugindefinition.moc"
