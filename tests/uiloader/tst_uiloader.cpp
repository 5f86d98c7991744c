// The .ui loader as scripts use it: forms loaded from files, widgets and
// layouts built by class name, the lifetime of what it builds, and what a
// form can reach (no designer plug-ins, no folder change).

#include "vytestsupport.h"
#include "vyscripttest.h"

#include "vyapp.h"

#include <QBoxLayout>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QStringList* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warnings && type == QtWarningMsg)
        g_warnings->append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// The warnings written while it lives; `ours` are the loader's own, which
// name its source file.
struct WarningLog
{
    QStringList lines;
    WarningLog()
    {
        g_warnings = &lines;
        g_previous = qInstallMessageHandler(collectWarning);
    }
    ~WarningLog()
    {
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
    }
    QStringList ours() const { return lines.filter(QStringLiteral("vjuiloader.cpp(")); }
};

const QString fixtures = QStringLiteral(VY_UI_FIXTURES);

// The lines a script prints.
QStringList g_printed;
QScriptValue collectPrint(QScriptContext* context, QScriptEngine*)
{
    g_printed.append(context->argument(0).toString());
    return QScriptValue();
}

} // namespace

class TestUiLoader : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // An engine with a loader, a host widget wrapper `host` on a top-level
    // widget, a wrapper `dead` whose widget is gone, and the fixture folder
    // `dir`.
    struct Fixture : VyParentFixture
    {
        Fixture()
        {
            engine->globalObject().setProperty(QStringLiteral("dir"), fixtures);
            auto* gone = new QWidget;
            engine->globalObject().setProperty(QStringLiteral("g"), engine->newQObject(gone));
            eval(QStringLiteral("var loader = new VyUiLoader(); var host = new VyWidget(q); var dead = new VyWidget(g);"));
            delete gone;
        }
    };

    // Runs setup, then check; compares the check's value and the loader's
    // warning (none when expectedWarning is empty).
    void runCase(const QString& setup, const QString& check, const QString& expected, const QString& expectedWarning)
    {
        Fixture f;
        WarningLog log;
        f.eval(setup);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.str(check), expected);
        const QStringList ours = log.ours();
        if (expectedWarning.isEmpty()) {
            QVERIFY2(ours.isEmpty(), qPrintable(ours.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(ours.size(), 1);
            QVERIFY2(ours.first().endsWith(QStringLiteral("): ") + expectedWarning), qPrintable(ours.first()));
        }
    }

private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setShowPrompts(false);
    }

    void load_data()
    {
        QTest::addColumn<QString>("setup");      // sets r
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
        const QString isNull = QStringLiteral("r === null");
        QTest::newRow("missing file") << "var r = loader.load(dir + '/missing.ui');" << isNull << "true"
                                      << "File: " + fixtures + "/missing.ui does not exist";
        QTest::newRow("not a form") << "var r = loader.load(dir + '/notaform.ui');" << isNull << "true" << "";
        QTest::newRow("a folder") << "var r = loader.load(dir);" << isNull << "true" << "";
        QTest::newRow("parentless") << "var r = loader.load(dir + '/form.ui');"
                                    << "r.name + '/' + r.findChildOfWidget('nameEdit').text + '/' + "
                                       "r.findChildOfWidget('subscribe').checked + '/' + (host.findChildOfWidget('Form') === null)"
                                    << "Form/Ada/true/true" << "";
        QTest::newRow("under a parent") << "var r = loader.load(dir + '/form.ui', host);"
                                        << "host.findChildOfWidget('nameEdit').text" << "Ada" << "";
        QTest::newRow("parent gone") << "var r = loader.load(dir + '/form.ui', dead);" << isNull << "true" << "";
        // Without the script adding a plug-in folder, a form gets Qt's own
        // widgets only: the QML view is not built, a declared custom widget
        // becomes its Qt base class.
        QTest::newRow("designer plug-in widgets") << "var r = loader.load(dir + '/designerplugin.ui');"
                                                  << "(r.findChildOfWidget('quick') === null) + '/' + "
                                                     "r.findChildOfWidget('fancy').text"
                                                  << "true/fancy" << "";
    }

    void load()
    {
        QFETCH(QString, setup);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        runCase(setup, check, expected, warning);
    }

    void create_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
        const QString isNull = QStringLiteral("r === null");
        const QString widgetWarning = QStringLiteral("Invalid parent handed to VyUiLoader::createWidget()");
        const QString layoutWarning = QStringLiteral("Invalid parent handed to VyUiLoader::createLayout()");
        QTest::newRow("widget, null parent") << "var r = loader.createWidget('QLineEdit', null);" << isNull << "true" << widgetWarning;
        QTest::newRow("widget, parent gone") << "var r = loader.createWidget('QLineEdit', dead, 'e');" << isNull << "true" << widgetWarning;
        QTest::newRow("widget") << "var r = loader.createWidget('QLineEdit', host, 'edit'); r.getWidget().text = 'x';"
                                << "r.name + '/' + host.findChildOfWidget('edit').text" << "edit/x" << "";
        QTest::newRow("widget, unknown class") << "var r = loader.createWidget('NoSuchWidget', host);" << isNull << "true" << "";
        QTest::newRow("layout, no parent") << "var r = loader.createLayout('QVBoxLayout');" << isNull << "true" << layoutWarning;
        QTest::newRow("layout, null parent") << "var r = loader.createLayout('QVBoxLayout', null, 'v');" << isNull << "true"
                                             << layoutWarning;
        // The layout becomes the widget's and takes widgets.
        QTest::newRow("layout on a widget") << "var w = new VyWidget(host); var r = loader.createLayout('QHBoxLayout', w.getWidget(), 'row');"
                                               "r.addWidget(new VyPushButton(w)); r.addWidget(new VyCheckBox(w));"
                                            << "w.getLayout().name" << "row" << "";
        QTest::newRow("layout in a layout") << "var w = new VyWidget(host); var outer = new VyVBoxLayout(w);"
                                               "var r = loader.createLayout('QGridLayout', outer.getLayout(), 'grid');"
                                               "r.addWidget(new VyCheckBox(w));"
                                            << "r.name" << "grid" << "";
        QTest::newRow("layout, other parent") << "var r = loader.createLayout('QVBoxLayout', loader, 'v');" << "r.name" << "v" << "";
        QTest::newRow("layout, unknown class") << "var r = loader.createLayout('NoSuchLayout', host.getWidget());" << isNull
                                               << "true" << "";
    }

    void create()
    {
        QFETCH(QString, setup);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        runCase(setup, check, expected, warning);
    }

    // Who keeps a layout made by class name: the widget it was set on, the
    // layout it became an item of, or else its wrapper. Only the last goes
    // with the wrapper.
    void layoutOwner_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("owner");
        QTest::newRow("widget") << "w" << "w";
        // The widget refuses a second layout: the new one has no place yet.
        QTest::newRow("widget with a layout") << "wl" << "wrapper";
        QTest::newRow("layout") << "wl.layout" << "wl.layout";
        QTest::newRow("other object") << "loader" << "wrapper";
    }

    void layoutOwner()
    {
        QFETCH(QString, parent);
        QFETCH(QString, owner);
        Fixture f;
        auto* w = new QWidget(&f.top);
        auto* wl = new QWidget(&f.top);
        auto* inner = new QHBoxLayout(wl);
        QScriptValue global = f.engine->globalObject();
        global.setProperty(QStringLiteral("w"), f.engine->newQObject(w));
        global.setProperty(QStringLiteral("wl"), f.engine->newQObject(wl));
        f.eval(QStringLiteral("wl.layout = wl.findChildren()[0];"));
        QPointer<QObject> wrapper = f.eval(QStringLiteral("var r = loader.createLayout('QVBoxLayout', %1); r").arg(parent)).toQObject();
        QVERIFY2(wrapper, qPrintable(f.lastError));
        QPointer<QLayout> made = qobject_cast<QLayout*>(f.eval(QStringLiteral("r.getLayout()")).toQObject());
        QVERIFY(made);
        const QMap<QString, QObject*> owners{{"w", w}, {"wl", wl}, {"wl.layout", inner}, {"wrapper", wrapper.data()}};
        QCOMPARE(made->parent(), owners.value(owner));
        if (owner == QLatin1String("w"))
            QCOMPARE(w->layout(), made.data());
        if (owner == QLatin1String("wl.layout"))
            QVERIFY(inner->indexOf(made) >= 0);
        delete wrapper;
        QCOMPARE(made.isNull(), owner == QLatin1String("wrapper"));
    }

    // The wrapper of a built widget deletes it when it goes, unless the
    // widget has been given a parent by then.
    void widgetLifetime_data()
    {
        QTest::addColumn<QString>("setup");   // sets u
        QTest::addColumn<bool>("survives");
        QTest::newRow("parentless form") << "u = loader.load(dir + '/form.ui');" << false;
        QTest::newRow("form reparented") << "u = loader.load(dir + '/form.ui'); u.reparent(host, {x: 0, y: 0});" << true;
        QTest::newRow("form in a layout") << "u = loader.load(dir + '/form.ui'); new VyVBoxLayout(host).addWidget(u);" << true;
        QTest::newRow("form under a parent") << "u = loader.load(dir + '/form.ui', host);" << true;
        QTest::newRow("widget under a parent") << "u = loader.createWidget('QLabel', host);" << true;
    }

    void widgetLifetime()
    {
        QFETCH(QString, setup);
        QFETCH(bool, survives);
        Fixture f;
        f.eval(QStringLiteral("var u;") + setup);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QPointer<QObject> wrapper = f.eval(QStringLiteral("u")).toQObject();
        QPointer<QWidget> widget = qobject_cast<QWidget*>(f.eval(QStringLiteral("u.getWidget()")).toQObject());
        QVERIFY(wrapper && widget);
        QCOMPARE(wrapper->QObject::objectName(), QStringLiteral("UIWidget"));
        f.eval(QStringLiteral("u = null;"));
        f.collect();
        QVERIFY(wrapper.isNull());
        QCOMPARE(!widget.isNull(), survives);
    }

    // A form's relative resource paths resolve against the loader's working
    // directory, which reads back absolute; the process's folder stays.
    void workingDirectory()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(tmp.filePath(QStringLiteral("dot.png"))));
        QDir(tmp.path()).mkdir(QStringLiteral("sub"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));

        Fixture f;
        QCOMPARE(f.str(QStringLiteral("loader.workingDirectory()")), QDir(tmp.path()).absolutePath());
        QCOMPARE(f.str(QStringLiteral("loader.setWorkingDirectory('sub'); loader.workingDirectory()")),
                 QDir(tmp.filePath(QStringLiteral("sub"))).absolutePath());
        // No dot.png in sub: the label has no picture.
        auto pixmapOf = [&f] {
            auto* label = qobject_cast<QLabel*>(f.eval(QStringLiteral("loader.load(dir + '/pixmap.ui').getWidget()")).toQObject());
            return label && !label->pixmap(Qt::ReturnByValue).isNull();
        };
        QVERIFY(!pixmapOf());
        f.eval(QStringLiteral("loader.setWorkingDirectory('%1')").arg(tmp.path()));
        QVERIFY(pixmapOf());
        QCOMPARE(QDir::currentPath(), QDir(tmp.path()).absolutePath());
        QVERIFY(QDir::setCurrent(before));
    }

    // The loader starts without designer plug-in folders; scripts set them.
    void pluginPaths()
    {
        Fixture f;
        QCOMPARE(f.str(QStringLiteral("loader.pluginPaths().length")), QStringLiteral("0"));
        QCOMPARE(f.str(QStringLiteral("var a = loader.availableWidgets();"
                                      "a.indexOf('QLineEdit') >= 0 && a.indexOf('QQuickWidget') < 0")),
                 QStringLiteral("true"));
        QCOMPARE(f.str(QStringLiteral("loader.availableLayouts().indexOf('QGridLayout') >= 0")), QStringLiteral("true"));
        QCOMPARE(f.str(QStringLiteral("loader.addPluginPath(dir); loader.pluginPaths().join('|')")), fixtures);
        QCOMPARE(f.str(QStringLiteral("loader.clearPluginPaths(); loader.pluginPaths().length")), QStringLiteral("0"));
    }

    // The constructor ignores its arguments; the loader is the script's.
    void loaderOwnership()
    {
        Fixture f;
        QPointer<QObject> loader = f.eval(QStringLiteral("var l = new VyUiLoader(1, 'two', {}); l")).toQObject();
        QVERIFY(loader);
        QCOMPARE(loader->metaObject()->className(), "VyUiLoader");
        QCOMPARE(f.str(QStringLiteral("VyUiLoader() === null")), QStringLiteral("false"));
        f.eval(QStringLiteral("l = null;"));
        f.collect();
        QVERIFY(loader.isNull());
    }

    // The example script: its form in the dialog, OK enabled by a name, and
    // the entries printed when the dialog is accepted.
    void example()
    {
        QFile file(QStringLiteral(VY_EXAMPLES "/uiloader.vja"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Fixture f;
        g_printed.clear();
        f.engine->globalObject().setProperty(QStringLiteral("print"), f.engine->newFunction(collectPrint));
        bool okWasDisabled = false;
        vytest::inModalLoop([&okWasDisabled](QDialog* dialog) {
            QPushButton* ok = nullptr;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("OK"))
                    ok = b;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
            if (!ok || !name)
                return;
            okWasDisabled = !ok->isEnabled();
            name->setText(QStringLiteral("Ada Lovelace"));
            ok->click();
        });
        f.engine->evaluate(QString::fromUtf8(file.readAll()), file.fileName());
        QVERIFY2(!f.engine->hasUncaughtException(), qPrintable(f.engine->uncaughtException().toString()));
        QVERIFY(okWasDisabled);
        QCOMPARE(g_printed.mid(0, 3), (QStringList{"accepted: true", "name: Ada Lovelace", "e-mail: "}));
        QCOMPARE(g_printed.size(), 7);
    }
};

QTEST_MAIN(TestUiLoader)
#include "tst_uiloader.moc"
