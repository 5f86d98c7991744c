/*
 * Exercises the application services: folders, settings, message-box log, shown URLs, busy cursor,
 * path helpers, file filters, script saving, recorded script connections and the ordered settings
 * record. One VyApp, made in initTestCase() and rooted in a temporary folder, is shared by the
 * slots that need folders, INI settings or logs. Qt Test runs the slots in declaration order
 * within one process, so a slot that counts entries in a shared list clears that list first, and
 * one that moves a folder puts it back.
 */
#include "vyapp.h"
#include "vyappsettings.h"
#include "vyfilefilter.h"
#include "vyfileio.h"
#include "vyscript.h"
#include "vyscriptengine.h"
#include "vysettings.h"
#include "vytmpfs.h"

#include <QApplication>
#include <QFile>
#include <QScriptEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestVyAppServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dataRootPlacesEveryFolder();
    void folderSettersOverrideOneFolder();
    void settingsPersistInIniFile();
    void settingsGroupsAreSeparate();
    void messageBoxLogRecordsAndWrites();
    void showUrlRecordsWithoutOpening();
    void busyCursorStacks();
    void fileIO_data();
    void fileIO();
    void fileFilterToQt();
    void scriptSavesLinesInOrder();
    void registerConnectRecordsOnly();
    void settingsRecordKeepsOrderThroughChanges();
    void settingsRecordOfManyKeys();

private:
    QTemporaryDir m_root;
    VyApp* m_app = nullptr;
};

// Qt Test calls this before the other slots, and a failure here keeps them from running, so none
// of them works without a valid temporary root.
void TestVyAppServices::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_app = new VyApp(this);
    // The constructor itself must publish the instance through vyApp; nothing in this test sets
    // it.
    QCOMPARE(vyApp, m_app);
    m_app->setOpenURLs(false);
    m_app->setDataRoot(m_root.path());
}

void TestVyAppServices::dataRootPlacesEveryFolder()
{
    // Resolves symbolic links on both sides of the prefix check, as the temporary folder may be
    // reached through one. A folder that does not exist has an empty canonical path and fails the
    // same check.
    const QString root = QDir(m_root.path()).canonicalPath();
    const QStringList folders{m_app->getTempPath(), m_app->getAppDataPath(), m_app->getResourcesPath(),
                              m_app->getScriptsPath()};
    for (const QString& f : folders) {
        // The added slash keeps a sibling from passing: with root /t/ab, the folder /t/abc starts
        // with the root's text but does not lie below it.
        QVERIFY2(QDir(f).canonicalPath().startsWith(root + '/'), qPrintable(f));
        QVERIFY2(QDir(f).exists(), qPrintable(f));
    }
    // A set drops duplicates, so a size of 4 proves that no two services share a folder.
    QCOMPARE(QSet<QString>(folders.begin(), folders.end()).size(), 4);
    QVERIFY(m_app->getSettingsFilePath().startsWith(m_app->getAppDataPath() + '/'));
}

void TestVyAppServices::folderSettersOverrideOneFolder()
{
    const QString scripts = m_app->getScriptsPath();
    const QString temp = m_root.path() + "/other-temp";
    m_app->setTempPath(temp);
    QCOMPARE(m_app->getTempPath(), temp);
    QVERIFY(QDir(temp).exists());   // callers write into it at once
    QCOMPARE(m_app->getScriptsPath(), scripts);
    // Setting the root again drops the override, which also gives the later slots their usual
    // temporary folder back.
    m_app->setDataRoot(m_root.path());
    QVERIFY(m_app->getTempPath() != temp);
}

void TestVyAppServices::settingsPersistInIniFile()
{
    {
        // The inner scope destroys this object before the value is read back, so the value cannot
        // come from an instance that is still alive.
        VyAppSettings settings;
        settings.setStringValue("LastLayout", "Pro Layout");
    }
    // A fresh object, and the file itself read as INI, both see the value.
    bool ok = false;
    QCOMPARE(VyAppSettings().getStringValue("LastLayout", "x", &ok), QString("Pro Layout"));
    QVERIFY(ok);
    QSettings file(m_app->getSettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(file.value("LastLayout").toString(), QString("Pro Layout"));

    // ok is still true from the earlier look-up, so the call has to write false itself when it
    // falls back.
    QCOMPARE(VyAppSettings().getStringValue("Missing", "fallback", &ok), QString("fallback"));
    QVERIFY(!ok);
    QCOMPARE(VyAppSettings().getStringValue("Missing"), QString());
}

void TestVyAppServices::settingsGroupsAreSeparate()
{
    // The constructor argument becomes the INI group: the value lands under
    // VyCustomActionDlg/LastScriptDirectory, and an object without a group does not find it under
    // the bare key.
    VyAppSettings("VyCustomActionDlg").setStringValue("LastScriptDirectory", "/scripts/a");
    QCOMPARE(VyAppSettings("VyCustomActionDlg").getStringValue("LastScriptDirectory"), QString("/scripts/a"));
    QCOMPARE(VyAppSettings().getStringValue("LastScriptDirectory", "none"), QString("none"));
    QSettings file(m_app->getSettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(file.value("VyCustomActionDlg/LastScriptDirectory").toString(), QString("/scripts/a"));
}

void TestVyAppServices::messageBoxLogRecordsAndWrites()
{
    m_app->clearLoggedMessageBoxes();
    // The spy has to be connected before the call, since it counts only signals emitted after its
    // construction.
    QSignalSpy logged(m_app, &VyApp::logged);
    m_app->logMessageBox("MessageBox::Warning", "Disk", "Almost full", {"OK", "", ""}, true);

    const QList<VyMessageBoxLogEntry> boxes = m_app->loggedMessageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QString("MessageBox::Warning"));
    QCOMPARE(boxes[0].title, QString("Disk"));
    QCOMPARE(boxes[0].text, QString("Almost full"));
    QCOMPARE(boxes[0].buttons, QStringList({"OK", "", ""}));
    QVERIFY(boxes[0].flag);
    QCOMPARE(logged.count(), 1);

    // The file is read through a second handle while the application is still running, so the
    // entry must have reached the disk by the time logMessageBox() returns.
    QFile log(m_app->getLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(log.readAll());
    QVERIFY(content.contains("MessageBox::Warning"));
    QVERIFY(content.contains("Almost full"));
}

void TestVyAppServices::showUrlRecordsWithoutOpening()
{
    m_app->clearShownURLs();
    m_app->showURL("https://example.invalid/help");
    QCOMPARE(m_app->shownURLs(), QStringList("https://example.invalid/help"));
}

void TestVyAppServices::busyCursorStacks()
{
    // Two sets need two clears: after the first clear one override cursor is left, after the
    // second none.
    VyApp::setBusyCursor();
    VyApp::setBusyCursor();
    VyApp::clearBusyCursor();
    QVERIFY(QApplication::overrideCursor());
    VyApp::clearBusyCursor();
    QVERIFY(!QApplication::overrideCursor());
    VyApp::clearBusyCursor();   // one clear too many is harmless
}

void TestVyAppServices::fileIO_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("asScript");
    QTest::newRow("plain") << "/a/b/c.ui" << "/a/b" << "ui" << "c.ui" << "/a/b/c.vja";
    // Only the text after the last dot is the extension, so c.tar.gz gives gz and changing it
    // keeps c.tar.
    QTest::newRow("two dots") << "/a/c.tar.gz" << "/a" << "gz" << "c.tar.gz" << "/a/c.tar.vja";
    QTest::newRow("no extension") << "/a/b/c" << "/a/b" << "" << "c" << "/a/b/c.vja";
    QTest::newRow("dot in folder") << "/a.d/c" << "/a.d" << "" << "c" << "/a.d/c.vja";
    // A leading dot starts the name, not an extension: .profile has none, so the new extension is
    // appended instead of replacing the whole name.
    QTest::newRow("hidden file") << "/h/.profile" << "/h" << "" << ".profile" << "/h/.profile.vja";
    // Directly below the root the folder keeps its slash, while deeper paths lose the trailing
    // one.
    QTest::newRow("root") << "/c.txt" << "/" << "txt" << "c.txt" << "/c.vja";
    QTest::newRow("bare name") << "c.txt" << "" << "txt" << "c.txt" << "c.vja";
    QTest::newRow("backslashes") << "C:\\x\\y.png" << "C:\\x" << "png" << "y.png" << "C:\\x\\y.vja";
}

void TestVyAppServices::fileIO()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, extension);
    QFETCH(QString, shortName);
    QFETCH(QString, asScript);
    QCOMPARE(VyFileIO::getFilePath(path), folder);
    QCOMPARE(VyFileIO::getFileExtension(path), extension);
    QCOMPARE(VyFileIO::getShortFileName(path), shortName);
    QCOMPARE(VyFileIO::changeFileExtension(path, "vja"), asScript);
    // The dot before the new extension is optional; both spellings must give exactly one dot.
    QCOMPARE(VyFileIO::changeFileExtension(path, ".vja"), asScript);
}

void TestVyAppServices::fileFilterToQt()
{
    VyFileFilter filter;
    filter.addExtension("txt");           // before any filter: an unnamed one
    filter.newFilter("Images");
    // The three spellings png, *.jpg and .gif all end up as a star pattern in toQtFilters().
    filter.addExtension("png");
    filter.addExtension("*.jpg");
    filter.addExtension(".gif");
    filter.newFilter("Scripts");
    VyScript::addScriptOpenExtensionsToFilter(filter);
    // A filter without extensions still counts as one of the five and matches everything.
    filter.newFilter("Nothing given");
    filter.newFilter("All Files");
    filter.addExtension("*");
    QCOMPARE(filter.getNumFilters(), 5);
    QCOMPARE(filter.toQtFilters(), QStringList({"*.txt", "Images (*.png *.jpg *.gif)", "Scripts (*.vja)",
                                                "Nothing given (*)", "All Files (*)"}));
    QCOMPARE(filter.getDefaultFilter(), 0);
    filter.setDefaultFilter(2);
    // Five filters have the indexes 0 to 4, so 5 leaves the earlier choice of 2 in place.
    filter.setDefaultFilter(5);           // out of range: ignored
    QCOMPARE(filter.getDefaultFilter(), 2);
}

void TestVyAppServices::scriptSavesLinesInOrder()
{
    VyScript script("");
    script.addLine("if( x )", 0);
    script.addLine("{", 0);
    // The second argument is the indent level, written as that many tabs: level 1 gives a tab
    // before y(); in the saved bytes.
    script.addLine("y();", 1);
    script.addLine("}", 0);
    const QString path = m_app->getScriptsPath() + "/loader.vja";
    QVERIFY(script.saveToFile(path, 0, "Korvel Script"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("if( x )\n{\n\ty();\n}\n"));
    QVERIFY(!script.saveToFile(path, 7, QString()));                          // unknown mode
    QVERIFY(!script.saveToFile(m_root.path() + "/no/such/dir/x.vja", 0, QString()));

    // On a full disk the save fails and the old script stays whole: its
    // last buffered bytes fail only when they are flushed.
    VyTmpfs disk(m_root.path() + "/full");
    // Skipping leaves the function at once, so the checks that need no special rights stand above
    // this point.
    if (!disk.mounted())
        QSKIP("needs root to mount a tmpfs");
    const QString old = m_root.path() + "/full/loader.vja";
    VyScript oldScript("");
    oldScript.addLine("old();", 0);
    // The old script has to be written while the disk still has room; only then is it filled and
    // the overwrite tried.
    QVERIFY(oldScript.saveToFile(old, 0, QString()));
    QVERIFY(disk.set(VyTmpfs::Full, true));
    QVERIFY(!script.saveToFile(old, 0, QString()));
    QFile kept(old);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old();\n"));
}

void TestVyAppServices::registerConnectRecordsOnly()
{
    // The registry is static and outlives a single engine, so it is emptied to make the count
    // below this test's own.
    VyScriptEngine::clearRegisteredConnections();
    QScriptEngine engine;
    QObject sender;
    engine.globalObject().setProperty("sender", engine.newQObject(&sender));
    engine.evaluate("var calls = 0; function f() { ++calls; }");
    const QScriptValue f = engine.globalObject().property("f");
    // This makes the real connection. registerConnect() then gets the same signal in the form the
    // SIGNAL macro produces, where the leading 2 marks a signal.
    QVERIFY(qScriptConnect(&sender, SIGNAL(objectNameChanged(QString)), QScriptValue(), f));
    VyScriptEngine::registerConnect(&sender, "2objectNameChanged(QString)", QScriptValue(), f);

    QCOMPARE(VyScriptEngine::registeredConnections().size(), 1);
    sender.setObjectName("a");
    QCOMPARE(engine.evaluate("calls").toInt32(), 1);      // recording does not connect again

    // Breaks the real connection as well as emptying the list: renaming the sender to b no longer
    // raises calls above 1.
    VyScriptEngine::disconnectAll(&engine);
    QVERIFY(VyScriptEngine::registeredConnections().isEmpty());
    sender.setObjectName("b");
    QCOMPARE(engine.evaluate("calls").toInt32(), 1);

    {
        // A sender that dies while recorded must take its entry with it, or the registry would
        // keep a dangling pointer.
        QObject gone;
        VyScriptEngine::registerConnect(&gone, "2destroyed()", QScriptValue(), f);
    }
    QVERIFY(VyScriptEngine::registeredConnections().isEmpty());
}

// Supplies main() with a QApplication, which the cursor test needs. The two slots defined further
// down run as well, because moc works from the class declaration.
QTEST_MAIN(TestVyAppServices)
#include "tst_vyappservices.moc"

// Keys keep the order they were first set in, through removals, copies and
// a second set of the same key; each key still finds its own value.
void TestVyAppServices::settingsRecordKeepsOrderThroughChanges()
{
    // Traced: a b c d loses b and becomes a c d; setting a again keeps its place; b then returns
    // as a new key at the end, giving a c d b.
    VySettings s;
    for (const char* key : {"a", "b", "c", "d"})
        s.setStringValue(QString::fromLatin1(key), QString::fromLatin1(key).toUpper());
    s.removeKey(QStringLiteral("b"));
    s.setIntValue(QStringLiteral("a"), 7);
    s.setStringValue(QStringLiteral("b"), QStringLiteral("again"));
    VySettings copy(&s);
    copy.removeKey(QStringLiteral("a"));
    // Finds each key by position and its value by key, so a position index and a key index that
    // disagree would show up in the text.
    const auto describe = [](const VySettings& r) {
        QStringList out;
        for (int i = 0; i < r.getNumValues(); ++i)
            out << r.getKey(i) + QLatin1Char('=') + r.getStringValue(r.getKey(i));
        return out.join(QLatin1Char(' '));
    };
    QCOMPARE(describe(s), QStringLiteral("a=7 c=C d=D b=again"));
    QCOMPARE(describe(copy), QStringLiteral("c=C d=D b=again"));
    QCOMPARE(copy.hasKey(QStringLiteral("a")), 0);
    s.replaceWithSettings(&copy);
    // Adding a key after the replacement shows that the record took over the copy's order and can
    // still append to it.
    s.setStringValue(QStringLiteral("e"), QStringLiteral("E"));
    QCOMPARE(describe(s), QStringLiteral("c=C d=D b=again e=E"));
    s.clear();
    QCOMPARE(s.hasKey(QStringLiteral("c")), 0);
}

// Records of hundreds of thousands of keys are set and read back key by key
// (a search through every key per look-up did not end within the suite's time).
void TestVyAppServices::settingsRecordOfManyKeys()
{
    constexpr int Keys = 200000;
    VySettings s;
    for (int i = 0; i < Keys; ++i)
        s.setIntValue(QStringLiteral("k%1").arg(i), i);
    constexpr int Removed = 100;
    for (int i = 0; i < Removed; ++i)
        s.removeKey(QStringLiteral("k%1").arg(i));
    // Removing k0 to k99 shifts the rest down by 100, so position 0 holds k100 with value 100. A
    // failed look-up gives -1, which never equals i + Removed. Mismatches are counted so that one
    // comparison reports them all.
    int wrong = 0;
    for (int i = 0; i < s.getNumValues(); ++i)
        wrong += s.getIntValue(s.getKey(i), -1) != i + Removed ? 1 : 0;
    QCOMPARE(s.getNumValues(), Keys - Removed);
    QCOMPARE(wrong, 0);
}
