// The .ui loader as scripts use it: forms loaded from files, widgets and
// layouts built by class name, the lifetime of what it builds, and what a
// form can reach (no designer plug-ins, no folder change, no form or picture
// that hangs, overflows or exhausts the host).

#include "vyhostilefiles.h"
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

// Points at the lines of the WarningLog that is alive, or is null when there is none. A Qt message
// handler is a plain function without a context argument, so its target has to be a global.
QStringList* g_warnings = nullptr;
// The handler that was active before the log took over. collectWarning passes each message on to
// it, so collecting a warning does not take it out of the test output.
QtMessageHandler g_previous = nullptr;

// Copies warnings into the current log and forwards messages of every type. Debug or critical
// messages are passed on without being stored, so a case that expects no warning is not upset by
// them.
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
    // The target is set before the handler goes in, so collectWarning finds it from its first
    // message. One log may live at a time: a second would store collectWarning as its own
    // predecessor, and the handler would then call itself without end.
    WarningLog()
    {
        g_warnings = &lines;
        g_previous = qInstallMessageHandler(collectWarning);
    }
    // Runs in the reverse order of the constructor: the handler is taken out first, and only then
    // is the pointer to lines dropped, because lines is about to be destroyed with this object.
    ~WarningLog()
    {
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
    }
    // Searches the message text, not the message context, for the file name. Warnings from Qt
    // itself stay in lines but are left out here, so cases judge the loader by its own words
    // alone.
    QStringList ours() const { return lines.filter(QStringLiteral("vjuiloader.cpp(")); }
};

const QString fixtures = QStringLiteral(VY_UI_FIXTURES);
// Hostile forms, made by the suite: see makeHostileForms().
QString g_hostile;

// Pastes the markup in as it is, with no escaping, so callers hand over finished XML. The element
// for custom widgets is left out altogether when there are none, rather than written empty.
QByteArray form(const QByteArray& widgets, const QByteArray& customWidgets = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n<class>Form</class>\n" + widgets
           + (customWidgets.isEmpty() ? QByteArray() : "<customwidgets>" + customWidgets + "</customwidgets>")
           + "\n</ui>\n";
}

// The base may be the name of another custom widget or even the class itself. That is how the
// loops and the chain below are written: A extends B, B extends C, and C extends QLabel.
QByteArray customWidget(const char* name, const char* base)
{
    return QByteArray("<customwidget><class>") + name + "</class><extends>" + base + "</extends></customwidget>";
}

// The property is inserted raw. Text that the label should see as rich text must therefore arrive
// with its angle brackets already escaped for XML, as the richpipe.ui entry does.
QByteArray labelWith(const QByteArray& property)
{
    return "<widget class=\"QLabel\" name=\"Form\">" + property + "</widget>";
}

// A grid with one label, at the item's attributes.
QByteArray gridItem(const QByteArray& item, const QByteArray& layout = QByteArray())
{
    // Row, column and span travel as attribute text, so a number such as 2147483647 reaches the
    // loader exactly as written. The second argument adds attributes to the layout itself, which
    // the rowstretch form uses.
    return "<widget class=\"QWidget\" name=\"Form\"><layout class=\"QGridLayout\" name=\"grid\" " + layout + "><item "
           + item + "><widget class=\"QLabel\" name=\"cell\"/></item></layout></widget>";
}

// Each file of the hostile folder with its form.
void makeHostileForms()
{
    // Needs g_hostile to name an existing folder; initTestCase sets it just before the call.
    const QDir dir(g_hostile);
    // Two pipes are made because a pipe can be met in two ways: pipe.ui is handed to load() as the
    // form itself, while pipe is named by other forms as their picture.
    vyMakePipe(dir.filePath(QStringLiteral("pipe")));
    vyMakePipe(dir.filePath(QStringLiteral("pipe.ui")));
    vytest::writeFile(dir.filePath(QStringLiteral("huge.png")), vyHugePng(9000, 8000));
    QByteArray deep;
    // Each widget opens inside the one before it, so the nesting grows to 50,000 levels. The
    // running number keeps the names distinct: w0, w1 and so on.
    for (int i = 0; i < 50000; ++i)
        deep += "<widget class=\"QWidget\" name=\"w" + QByteArray::number(i) + "\">";
    // As many closing tags as opening ones keep the XML well formed, so the depth is the only
    // ground for refusing this form.
    for (int i = 0; i < 50000; ++i)
        deep += "</widget>";
    // The style sheet and the rich text name the pipe by its full path. The pixmap and icon forms
    // say just pipe and so depend on the working directory being the hostile folder.
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    // Each entry pairs a file name with its whole text. In stretches.ui the 70,000 commas separate
    // 70,001 empty entries, which is over the bound of 65,536 although no item lies far out.
    // grid.ui and chain.ui are the two that stay within the bounds and must load.
    const struct { const char* name; QByteArray text; } forms[] = {
        {"deep.ui", form(deep)},
        {"selfextends.ui", form("<widget class=\"Loop\" name=\"Form\"/>", customWidget("Loop", "Loop"))},
        {"cycle.ui", form("<widget class=\"Ping\" name=\"Form\"/>", customWidget("Ping", "Pong") + customWidget("Pong", "Ping"))},
        {"chain.ui", form("<widget class=\"A\" name=\"Form\"/>",
                          customWidget("A", "B") + customWidget("B", "C") + customWidget("C", "QLabel"))},
        {"farrow.ui", form(gridItem("row=\"2147483647\" column=\"0\""))},
        {"farcolumn.ui", form(gridItem("row=\"1\" column=\"65536\""))},
        {"widespan.ui", form(gridItem("row=\"3\" column=\"0\" rowspan=\"2147483647\""))},
        {"stretches.ui", form(gridItem("row=\"0\" column=\"0\"", "rowstretch=\"" + QByteArray(70000, ',') + "\""))},
        {"grid.ui", form(gridItem("row=\"65535\" column=\"2\" colspan=\"-1\""))},
        {"pixmappipe.ui", form(labelWith("<property name=\"pixmap\"><pixmap>pipe</pixmap></property>"))},
        {"iconpipe.ui", form("<widget class=\"QPushButton\" name=\"Form\"><property name=\"icon\"><iconset>"
                             "<normaloff>pipe</normaloff></iconset></property></widget>")},
        {"stylepipe.ui", form(labelWith("<property name=\"styleSheet\"><string>QLabel { background-image: url(\""
                                        + pipe + "\"); }</string></property>"))},
        {"richpipe.ui", form(labelWith("<property name=\"text\"><string>&lt;img src=\"" + pipe + "\"&gt;</string></property>"))},
        {"hugepixmap.ui", form(labelWith("<property name=\"pixmap\"><pixmap>huge.png</pixmap></property>"))},
    };
    for (const auto& f : forms)
        vytest::writeFile(dir.filePath(QLatin1String(f.name)), f.text);
}

// The lines a script prints.
QStringList g_printed;
// Stands in for the script's print function. It stores the first argument alone, turned into text,
// and the invalid value it returns reaches the script as undefined.
QScriptValue collectPrint(QScriptContext* context, QScriptEngine*)
{
    g_printed.append(context->argument(0).toString());
    return QScriptValue();
}

} // namespace

// Most tests here are tables of script text: one script builds r or u, a second expression reads
// the result back as a string, and runCase or the test itself compares it. Every case gets a new
// Fixture, so script variables, parents and wrappers never carry over between rows.
class TestUiLoader : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;
    // Belongs to the test object, so the pipes, forms and pictures last through all test functions
    // and are removed from disk when the object goes.
    QTemporaryDir m_hostileDir;

    // An engine with a loader, a host widget wrapper `host` on a top-level
    // widget, a wrapper `dead` whose widget is gone, and the fixture folder
    // `dir`.
    struct Fixture : VyParentFixture
    {
        // The globals are set before the script runs, because the script reads g. The wrapper dead
        // has to be made while its widget still exists; deleting the widget afterwards leaves a
        // wrapper with nothing behind it, which the rows for a vanished parent rely on.
        Fixture()
        {
            engine->globalObject().setProperty(QStringLiteral("dir"), fixtures);
            engine->globalObject().setProperty(QStringLiteral("hostile"), g_hostile);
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
        // The fixture comes before the log on purpose of order: warnings from setting up the
        // engine are not collected, and since locals go in reverse, the log is gone again before
        // the engine is torn down.
        Fixture f;
        WarningLog log;
        f.eval(setup);
        // A failed check returns from this helper only, not from the test function that called it.
        // load() therefore still reaches its pipe check after a failure here.
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        // The check runs while the log is still collecting, so a loader warning that it causes
        // counts the same as one from the setup.
        QCOMPARE(f.str(check), expected);
        const QStringList ours = log.ours();
        if (expectedWarning.isEmpty()) {
            QVERIFY2(ours.isEmpty(), qPrintable(ours.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(ours.size(), 1);
            // Compares the end of the message, starting at the closing bracket of the file prefix.
            // The number inside the brackets may change with the loader's source without upsetting
            // the tables.
            QVERIFY2(ours.first().endsWith(QStringLiteral("): ") + expectedWarning), qPrintable(ours.first()));
        }
    }

    // The columns of runCase's tables.
    static void caseColumns()
    {
        QTest::addColumn<QString>("setup");  // sets r
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
    }

private slots:
    void initTestCase()
    {
        // The application object is created once, as a child of the test, before any fixture
        // builds an engine.
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setShowPrompts(false);
        QVERIFY(m_hostileDir.isValid());
        // Must be set before makeHostileForms() writes there. The table functions run after
        // initTestCase, so they can put this path into their scripts and expected warnings.
        g_hostile = m_hostileDir.path();
        makeHostileForms();
    }

    void load_data()
    {
        caseColumns();
        const QString isNull = QStringLiteral("r === null");
        QTest::newRow("missing file") << "var r = loader.load(dir + '/missing.ui');" << isNull << "true"
                                      << "File: " + fixtures + "/missing.ui does not exist";
        // A form QUiLoader cannot read is told naming the file.
        QTest::newRow("not a form") << "var r = loader.load(dir + '/notaform.ui');" << isNull << "true"
                                    << "Form " + fixtures + "/notaform.ui not loaded: Invalid UI file: The root element <ui> is missing.";
        // A folder gives null without a word from the loader: the empty warning column makes
        // runCase insist that there is none, unlike the missing file above.
        QTest::newRow("a folder") << "var r = loader.load(dir);" << isNull << "true" << "";
        // The last part of the check shows that the form was not quietly placed under some widget
        // at hand: host does not know a child called Form.
        QTest::newRow("parentless") << "var r = loader.load(dir + '/form.ui');"
                                    << "r.name + '/' + r.findChildOfWidget('nameEdit').text + '/' + "
                                       "r.findChildOfWidget('subscribe').checked + '/' + (host.findChildOfWidget('Form') === null)"
                                    << "Form/Ada/true/true" << "";
        QTest::newRow("under a parent") << "var r = loader.load(dir + '/form.ui', host);"
                                        << "host.findChildOfWidget('nameEdit').text" << "Ada" << "";
        // A wrapper without its widget is not treated as if no parent had been given. The form is
        // not built, and the loader writes no warning, whereas createWidget() and createLayout()
        // do warn about a bad parent.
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
        // Both watchers must exist before the script runs, since an open that waits for a writer
        // would otherwise never come back. Their verdict is asked for after runCase.
        PipeUnblocker unblocker(g_hostile + QStringLiteral("/pipe"));
        PipeUnblocker formUnblocker(g_hostile + QStringLiteral("/pipe.ui"));
        runCase(setup, check, expected, warning);
        QVERIFY2(!unblocker.blocked() && !formUnblocker.blocked(), "the loader opened a pipe and waited for a writer");
    }

    // Forms that QUiLoader would hang, overflow or exhaust the host on are
    // refused whole, with a warning naming the form and why; the script gets
    // null. Pictures resolve against the loader's working directory, set to
    // the hostile folder first.
    void hostileForms_data()
    {
        caseColumns();
        const QString isNull = QStringLiteral("r === null");
        const QString pipe = g_hostile + QStringLiteral("/pipe");
        // Builds one row for a refused form. The three texts go into a single arg() call, which
        // replaces all markers in one pass, so a percent sign in the path or the reason cannot be
        // mistaken for a marker.
        auto row = [&](const char* tag, const QString& file, const QString& why) {
            QTest::newRow(tag) << "loader.setWorkingDirectory(hostile); var r = loader.load(hostile + '/" + file + "');"
                               << isNull << "true"
                               << QStringLiteral("Form %1/%2 not loaded: %3").arg(g_hostile, file, why);
        };
        const QString outside = QStringLiteral(" lies outside the 65536 rows and columns a grid may have");
        row("named pipe", "pipe.ui", "not a regular file");
        row("50,000 nested widgets", "deep.ui", "elements are nested deeper than 256");
        row("custom widget extending itself", "selfextends.ui", "custom widget Loop extends itself (Loop -> Loop)");
        row("custom widgets extending each other", "cycle.ui", "custom widget Ping extends itself (Ping -> Pong -> Ping)");
        row("grid row 2147483647", "farrow.ui", "a layout item at row 2147483647, column 0 (spanning 1 x 1)" + outside);
        // Columns count from zero, so 65,535 is the last one allowed and 65,536 is the first one
        // refused.
        row("grid column beyond the bound", "farcolumn.ui", "a layout item at row 1, column 65536 (spanning 1 x 1)" + outside);
        // Row 3 is within the bound by itself; the span carries the item out of the grid. The sum
        // 3 + 2147483647 no longer fits an int, so this row also covers the overflow.
        row("grid span 2147483647", "widespan.ui", "a layout item at row 3, column 0 (spanning 2147483647 x 1)" + outside);
        row("grid stretches for 70,001 rows", "stretches.ui", "a grid's rowstretch lists more than 65536 rows or columns");
        // The form says only pipe, yet the warning gives the full path: the name was resolved
        // against the working directory that the row's script set first.
        row("pipe as a pixmap", "pixmappipe.ui", "picture " + pipe + ": not a regular file");
        row("pipe as an icon", "iconpipe.ui", "picture " + pipe + ": not a regular file");
        row("pipe as a style-sheet image", "stylepipe.ui", "picture " + pipe + ": not a regular file");
        row("pipe in rich text", "richpipe.ui", "picture " + pipe + ": not a regular file");
        // Neither side exceeds 32,768, but 9000 x 8000 is 72,000,000 pixels, more than the
        // 67,108,864 allowed in all. The row thus tests the total and not the side.
        row("huge pixmap", "hugepixmap.ui", "picture " + g_hostile + "/huge.png: a picture of 9000 x 8000 pixels is larger "
                                            "than 32768 pixels a side or 67108864 in all");
        // Within the bounds: built as QUiLoader builds them.
        QTest::newRow("custom widgets extending a chain")
            << "var r = loader.load(hostile + '/chain.ui');" << "r.name" << "Form" << "";
        // Row 65,535 is the last of 65,536 and still fits. A column span of -1 means up to the
        // last column and must not be refused as a bad number.
        QTest::newRow("grid at its last row, spanning to the end")
            << "var r = loader.load(hostile + '/grid.ui');" << "r.findChildOfWidget('cell') !== null" << "true" << "";
    }

    // QFETCH reads the row of the test function that is running, so load() can serve this table as
    // well and brings its pipe check along.
    void hostileForms() { load(); }

    void create_data()
    {
        caseColumns();
        const QString isNull = QStringLiteral("r === null");
        const QString widgetWarning = QStringLiteral("Invalid parent handed to VyUiLoader::createWidget()");
        const QString layoutWarning = QStringLiteral("Invalid parent handed to VyUiLoader::createLayout()");
        QTest::newRow("widget, null parent") << "var r = loader.createWidget('QLineEdit', null);" << isNull << "true" << widgetWarning;
        QTest::newRow("widget, parent gone") << "var r = loader.createWidget('QLineEdit', dead, 'e');" << isNull << "true" << widgetWarning;
        // The text is written through the native widget and read back through a search under host,
        // which shows that the name, the parent and the wrapper all refer to one widget.
        QTest::newRow("widget") << "var r = loader.createWidget('QLineEdit', host, 'edit'); r.getWidget().text = 'x';"
                                << "r.name + '/' + host.findChildOfWidget('edit').text" << "edit/x" << "";
        // An unknown class yields null with no loader warning. Anything Qt itself says about it is
        // not counted by runCase.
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
        // The loader is a QObject but neither a widget nor a layout. Such a parent is accepted
        // here, and layoutOwner shows that the wrapper then keeps the layout.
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
        // The parent column is a script expression pasted into the createLayout() call; the owner
        // column is a key into the owners map of the test.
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
        // Gives wl its one layout in advance, so that createLayout() on wl meets a widget whose
        // place is taken.
        auto* inner = new QHBoxLayout(wl);
        QScriptValue global = f.engine->globalObject();
        global.setProperty(QStringLiteral("w"), f.engine->newQObject(w));
        global.setProperty(QStringLiteral("wl"), f.engine->newQObject(wl));
        // The layout is the only child of wl, so the first entry is inner. Keeping it as a
        // property lets a row name it with the plain text wl.layout.
        f.eval(QStringLiteral("wl.layout = wl.findChildren()[0];"));
        // Guarded pointers are used for the wrapper and the layout because the test deletes one
        // and then asks whether the other went with it.
        QPointer<QObject> wrapper = f.eval(QStringLiteral("var r = loader.createLayout('QVBoxLayout', %1); r").arg(parent)).toQObject();
        QVERIFY2(wrapper, qPrintable(f.lastError));
        QPointer<QLayout> made = qobject_cast<QLayout*>(f.eval(QStringLiteral("r.getLayout()")).toQObject());
        QVERIFY(made);
        const QMap<QString, QObject*> owners{{"w", w}, {"wl", wl}, {"wl.layout", inner}, {"wrapper", wrapper.data()}};
        QCOMPARE(made->parent(), owners.value(owner));
        // Having w as the parent would not prove that the layout was installed there, so the
        // widget is asked for its layout too.
        if (owner == QLatin1String("w"))
            QCOMPARE(w->layout(), made.data());
        // Likewise, a child of inner need not be one of its items; indexOf() gives -1 for a layout
        // that was never added.
        if (owner == QLatin1String("wl.layout"))
            QVERIFY(inner->indexOf(made) >= 0);
        delete wrapper;
        // The layout must vanish exactly when the wrapper was its owner. In the other rows the
        // widget or the outer layout keeps it, and deleting the wrapper must leave it alone.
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
        // Adding the form to a layout that is set on host makes host its parent, which is enough
        // to take it out of the wrapper's keeping.
        QTest::newRow("form in a layout") << "u = loader.load(dir + '/form.ui'); new VyVBoxLayout(host).addWidget(u);" << true;
        QTest::newRow("form under a parent") << "u = loader.load(dir + '/form.ui', host);" << true;
        QTest::newRow("widget under a parent") << "u = loader.createWidget('QLabel', host);" << true;
    }

    void widgetLifetime()
    {
        QFETCH(QString, setup);
        QFETCH(bool, survives);
        Fixture f;
        // The variable is declared in front of the row's script, so each row can simply assign to
        // u and the test can clear it later.
        f.eval(QStringLiteral("var u;") + setup);
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QPointer<QObject> wrapper = f.eval(QStringLiteral("u")).toQObject();
        QPointer<QWidget> widget = qobject_cast<QWidget*>(f.eval(QStringLiteral("u.getWidget()")).toQObject());
        QVERIFY(wrapper && widget);
        QCOMPARE(wrapper->QObject::objectName(), QStringLiteral("UIWidget"));
        // Drops the script's reference so that the collection can take the wrapper. The guarded
        // pointers in this test do not keep anything alive.
        f.eval(QStringLiteral("u = null;"));
        f.collect();
        // Checked before the widget: as long as the wrapper exists, a surviving widget would say
        // nothing about who owns it.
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
        // Moves the process into the temporary folder, so that the default working directory and
        // the relative name sub have a known base. The old folder is put back at the end.
        QVERIFY(QDir::setCurrent(tmp.path()));

        Fixture f;
        QCOMPARE(f.str(QStringLiteral("loader.workingDirectory()")), QDir(tmp.path()).absolutePath());
        QCOMPARE(f.str(QStringLiteral("loader.setWorkingDirectory('sub'); loader.workingDirectory()")),
                 QDir(tmp.filePath(QStringLiteral("sub"))).absolutePath());
        // No dot.png in sub: the label has no picture.
        auto pixmapOf = [&f] {
            // The label must be read at once: the form has no parent and no script variable holds
            // its wrapper, whose collection would delete the form.
            auto* label = qobject_cast<QLabel*>(f.eval(QStringLiteral("loader.load(dir + '/pixmap.ui').getWidget()")).toQObject());
            return label && !label->pixmap(Qt::ReturnByValue).isNull();
        };
        QVERIFY(!pixmapOf());
        f.eval(QStringLiteral("loader.setWorkingDirectory('%1')").arg(tmp.path()));
        // The same form now finds its picture with nothing changed but the loader's working
        // directory, so the earlier empty label was not due to the form itself.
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
        // Joining the list and comparing it with the bare folder also proves that it holds this
        // one entry and no other.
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
        // Calling the constructor without new must still hand back a loader and not null.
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
        // Replaced before the script is evaluated, so its output lands in g_printed, which was
        // cleared because it is a global.
        f.engine->globalObject().setProperty(QStringLiteral("print"), f.engine->newFunction(collectPrint));
        bool okWasDisabled = false;
        // The handler has to be arranged before evaluate(): the script runs its dialog modally, so
        // evaluate() does not return until something has closed that dialog.
        vytest::inModalLoop([&okWasDisabled](QDialog* dialog) {
            QPushButton* ok = nullptr;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("OK"))
                    ok = b;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
            if (!ok || !name)
                return;
            // Read before the name is typed, since typing is what enables the button. Clicking a
            // button that is still disabled would do nothing.
            okWasDisabled = !ok->isEnabled();
            name->setText(QStringLiteral("Ada Lovelace"));
            ok->click();
        });
        f.engine->evaluate(QString::fromUtf8(file.readAll()), file.fileName());
        QVERIFY2(!f.engine->hasUncaughtException(), qPrintable(f.engine->uncaughtException().toString()));
        QVERIFY(okWasDisabled);
        QCOMPARE(g_printed.mid(0, 3), (QStringList{"accepted: true", "name: Ada Lovelace", "e-mail: "}));
        // Seven entries are expected in all. The first three are compared word for word, the other
        // four only by their number.
        QCOMPARE(g_printed.size(), 7);
    }
};

QTEST_MAIN(TestUiLoader)
#include "tst_uiloader.moc"
