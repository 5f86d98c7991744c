// The path combo box as scripts see it: its construction rule and second
// name, selection by id path over a container tree the script builds, type
// and top-level filters, the forwarded signals, the user's pick from the
// list, and calls once the widget is gone.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyassetcontainer.h"
#include "vypathcombobox.h"

#include <QAbstractItemView>
#include <QWidget>

// Runs scripts against the path combo box wrapper and compares flattened strings of what they
// leave behind. The fixture's set-up script binds the globals q, w, p, root, poses, sitting and
// log once, and the tests then act through eval() and read back through state(), listed() and
// combo(). Signals gather in log in the order they arrive, and state() empties it, so each reading
// covers the time since the one before. Those readers go through eval(), which clears lastError,
// so a test has to check for a script error before it calls them.
class TestPathComboBox : public QObject
{
    Q_OBJECT

    // `p` is a path combo box over the tree
    //   Poses (Pose): Standing, Sitting;  Materials (Material): Metal
    // and `log` collects its signals as name(args).
    struct Fixture : VyScriptFixture
    {
        // A member of the derived struct is destroyed before its base, so the widget and its
        // children go while the base's engine still exists.
        QWidget top;
        // The text is pasted after "p = " in a var statement, so it has to be a single expression.
        explicit Fixture(const QString& construct = QStringLiteral("new VjPathComboBox(w)"))
        {
            // newQObject() leaves ownership with Qt by default, so the engine does not try to
            // delete this member.
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
            // The handlers are connected after the tree is built, so signals from building it do
            // not reach log. Paths count children from zero: Poses is [0], Standing [0, 0],
            // Sitting [0, 1], Materials [1] and Metal [1, 0]. The leaves are added without a type,
            // yet the selection rows expect their parent's, such as Pose for Sitting.
            eval(QStringLiteral("var w = new VyWidget(q), p = ") + construct + QStringLiteral(", log = [];"
                 "var root = p.getRoot(), poses = root.addContainer('Poses', 'Pose');"
                 "poses.addContainer('Standing'); var sitting = poses.addContainer('Sitting');"
                 "root.addContainer('Materials', 'Material').addContainer('Metal');"
                 "p.pathSelectionChanged.connect(function(s) { log.push('changed(' + s + ')'); });"
                 "p.viewAboutToShow.connect(function() { log.push('about'); });"));
        }
        QString str(const QString& code)
        {
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
        VyPathComboBox* combo()
        {
            // Fetched anew through the script on each call, so it needs p and its widget alive.
            return qobject_cast<VyPathComboBox*>(eval(QStringLiteral("p.getWidget()")).toQObject());
        }
        QString listed()
        {
            // Trimming leaves the bare names, whatever blanks the rows carry to show their depth.
            QStringList items;
            for (int i = 0; i < combo()->count(); ++i)
                items << combo()->itemText(i).trimmed();
            return items.join(QLatin1Char(','));
        }
        // What a script sees of the selection, and the signals since last.
        QString state()
        {
            // The fields are path, type, name and signals: selecting Sitting gives
            // "0.1|Pose|Sitting|changed(Poses/Sitting)", and no selection gives "||none|". The
            // string is built before log is emptied, and the closing s makes it the value of the
            // script.
            return str(QStringLiteral("var c = p.currentTypeContainer(); var s = [p.getSelectionPath().join('.'),"
                                      " p.currentType(), c ? c.getName() : 'none', log.join(' ')].join('|');"
                                      " log = []; s"));
        }
    };

private slots:
    // Qt Test calls this once before the first test function, so a single VyApp serves them all.
    void initTestCase() { new VyApp(this); }

    // A parent wrapper and an optional bool, which lists the top-level
    // container (false when left out).
    void construction_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // eval() stores a thrown error as "Error: message", so the failing rows can use the same
        // column as "true" and "false".
        const QString error = QStringLiteral("Error: Invalid argument(s) when constructing VjPathComboBox");
        QTest::newRow("parent only: false") << "new VjPathComboBox(w)" << "false";
        QTest::newRow("second name, true") << "new VyPathComboBox(w, true)" << "true";
        // Called without new, the factory still constructs.
        QTest::newRow("text converts") << "VjPathComboBox(w, 'true')" << "true";
        QTest::newRow("object does not convert") << "new VjPathComboBox(w, {})" << "false";
        QTest::newRow("no argument") << "new VjPathComboBox()" << error;
        // A surplus argument is refused, not ignored as script functions usually do.
        QTest::newRow("three arguments") << "new VjPathComboBox(w, false, 0)" << error;
        // Being a wrapper is not enough: a layout's wrapper is refused as parent just like plain
        // text.
        QTest::newRow("parent a layout") << "new VjPathComboBox(new VyVBoxLayout(w))" << error;
        QTest::newRow("parent a text") << "new VjPathComboBox('w')" << error;
    }

    void construction()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        // The plain fixture is used because the row's own script has to construct the combo box.
        VyScriptFixture f;
        QWidget top;
        f.engine->globalObject().setProperty(QStringLiteral("q"), f.engine->newQObject(&top));
        const QScriptValue v = f.eval(QStringLiteral("var w = new VyWidget(q); ") + script);
        // A row that expects a bool but throws fails here on the error text, and a row that
        // expects an error but constructs fails on the bool below.
        if (!f.lastError.isEmpty()) {
            QCOMPARE(f.lastError, expected);
            return;
        }
        // The search is recursive, so the combo box may sit at any depth under top.
        auto* c = top.findChild<VyPathComboBox*>();
        QVERIFY(c);
        QCOMPARE(c->listsTopLevel() ? QStringLiteral("true") : QStringLiteral("false"), expected);
        // The name belongs to the wrapper object that the script received, not to the widget.
        QCOMPARE(v.toQObject()->objectName(), QStringLiteral("PathComboBox"));
        // Strict equality shows one constructor under two names, so instanceof agrees for both.
        QCOMPARE(f.eval(QStringLiteral("VyPathComboBox === VjPathComboBox")).toBool(), true);
    }

    // Each row runs a script on the fixture's tree, then compares the
    // selection path, type, container name and signals, and the list.
    void selection_data()
    {
        QTest::addColumn<QString>("construct");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("listed");
        // The list is flat and in tree order, each container directly before its children.
        const QString all = QStringLiteral("Poses,Standing,Sitting,Materials,Metal");
        QTest::newRow("nothing selected") << "" << "" << "||none|" << all;
        QTest::newRow("by indices") << "" << "p.setSelection([0, 1])" << "0.1|Pose|Sitting|changed(Poses/Sitting)"
                                    << all;
        QTest::newRow("by names") << "" << "p.setSelection(['Materials', 'Metal'])"
                                  << "1.0|Material|Metal|changed(Materials/Metal)" << all;
        // Index 1 and the name Materials lead to the same container, so the second call is no
        // change.
        QTest::newRow("same selection twice signals once") << "" << "p.setSelection([1]); p.setSelection(['Materials'])"
                                                           << "1|Material|Materials|changed(Materials)" << all;
        // The log is emptied after the first selection, so any signal from the six bad paths would
        // show. They are an index past the end, a negative, a fraction, an unknown name, a null,
        // and the empty path, which means the root and is not on offer here.
        QTest::newRow("paths that lead nowhere change nothing")
            << "" << "p.setSelection([0]); log = []; p.setSelection([0, 7]); p.setSelection([-1]);"
                     "p.setSelection([0.5]); p.setSelection(['Nope']); p.setSelection([null]); p.setSelection([])"
            << "0|Pose|Poses|" << all;
        QTest::newRow("clear signals once")
            << "" << "p.setSelection([0, 0]); p.clearSelection(); p.clearSelection()"
            << "||none|changed(Poses/Standing) changed()" << all;
        QTest::newRow("types filter the list and drop a hidden selection")
            << "" << "p.setSelection([0, 0]); p.setTypes(['Material'])" << "||none|changed(Poses/Standing) changed()"
            << "Materials,Metal";
        // Materials stays child 1 of the root under the filter, so [1, 0] still leads to Metal,
        // which is then refused for its type.
        QTest::newRow("a container of another type cannot be selected")
            << "" << "p.setTypes(['Pose']); p.setSelection([1, 0])" << "||none|" << "Poses,Standing,Sitting";
        QTest::newRow("empty type list offers everything")
            << "" << "p.setTypes(['Pose']); p.setTypes([]); p.setSelection([1, 0])"
            << "1.0|Material|Metal|changed(Materials/Metal)" << all;
        // Paths keep counting from the root whatever the top level is. Making Poses the top level
        // drops Materials, hence the bare changed(), and Sitting is still [0, 1], not [1].
        QTest::newRow("top level offers what is below it")
            << "" << "p.setSelection([1]); p.setTopLevelType([0]); p.setSelection([0, 1])"
            << "0.1|Pose|Sitting|changed(Materials) changed() changed(Poses/Sitting)" << "Standing,Sitting";
        QTest::newRow("top level itself is not offered without the bool")
            << "" << "p.setTopLevelType([0]); p.setSelection([0])" << "||none|" << "Standing,Sitting";
        QTest::newRow("with the bool the top level is offered first")
            << "new VjPathComboBox(w, true)" << "p.setTopLevelType(['Poses']); p.setSelection([0])"
            << "0|Pose|Poses|changed(Poses)" << "Poses,Standing,Sitting";
        // The root's path is empty, so path and signal look the same as for no selection. The
        // container name, Root against none, is what tells them apart.
        QTest::newRow("the root is offered with the bool")
            << "new VjPathComboBox(w, true)" << "p.setSelection([])" << "||Root|changed()" << "Root," + all;
        QTest::newRow("a top-level path that leads nowhere changes nothing")
            << "" << "p.setTopLevelType([9]); p.setTopLevelType(['x', 0])" << "||none|" << all;
        QTest::newRow("a selected container leaving the tree")
            << "" << "p.setSelection([0, 1]); poses.removeContainer(sitting)"
            << "||none|changed(Poses/Sitting) changed()" << "Poses,Standing,Materials,Metal";
        // The new container is the root's third child, so its path is [2] although it stands at
        // row 5 of the list.
        QTest::newRow("containers added later are offered")
            << "" << "root.addContainer('Lights', 'Light'); p.setSelection([2])" << "2|Light|Lights|changed(Lights)"
            << all + ",Lights";
    }

    void selection()
    {
        QFETCH(QString, construct);
        QFETCH(QString, script);
        QFETCH(QString, state);
        QFETCH(QString, listed);
        // An empty column stands for the default, and passing it on as it is would leave the
        // set-up script without an expression.
        Fixture f(construct.isEmpty() ? QStringLiteral("new VjPathComboBox(w)") : construct);
        f.eval(script);
        // This check has to precede state(), whose own eval() would clear the error.
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.state(), state);
        QCOMPARE(f.listed(), listed);
    }

    // The list is rebuilt when it pops up, after viewAboutToShow, and the
    // user's pick selects; the empty text shows while nothing is selected.
    void popupAndPick()
    {
        Fixture f;
        // The second handler changes the tree during viewAboutToShow, so the list can include
        // Lights only if it takes in what a handler did. The fixture's own handler still logs
        // "about".
        f.eval(QStringLiteral("p.setEmptyText('(none)');"
                              "p.viewAboutToShow.connect(function() { root.addContainer('Lights', 'Light'); });"));
        VyPathComboBox* c = f.combo();
        QCOMPARE(c->placeholderText(), QStringLiteral("(none)"));
        // Qt paints the placeholder text while the current index is -1.
        QCOMPARE(c->currentIndex(), -1);
        f.top.show();
        c->showPopup();
        QCOMPARE(f.listed(), QStringLiteral("Poses,Standing,Sitting,Materials,Metal,Lights"));
        // Rows count through the flat list: Poses 0, Standing 1, Sitting 2, Materials 3, Metal 4,
        // Lights 5. The path expected below is 2, its place under the root.
        c->view()->setCurrentIndex(c->model()->index(5, 0));
        // Return on the view commits its current row as a user's choice, which setCurrentIndex()
        // on the view alone does not.
        QTest::keyClick(c->view(), Qt::Key_Return);
        QCOMPARE(f.state(), QStringLiteral("2|Light|Lights|about changed(Lights)"));
        QCOMPARE(c->currentText(), QStringLiteral("Lights"));
    }

    // Once the host widget is gone every member does nothing and answers
    // the type's default; the tree goes with it.
    void deletedWidget()
    {
        Fixture f;
        // Taken before the deletion, since the guarded pointer has to watch a live object to turn
        // null with it.
        QPointer<QObject> root = f.eval(QStringLiteral("root")).toQObject();
        delete f.combo();
        QVERIFY(!root);
        // join() writes null and empty values as nothing, so the four answers null, 0, empty and
        // null give ",0,,". If one of the setters threw, str() would return the error text
        // instead.
        QCOMPARE(f.str(QStringLiteral("p.setSelection([0]); p.setTypes(['x']); p.setTopLevelType([0]);"
                                      "[p.getRoot(), p.getSelectionPath().length, p.currentType(),"
                                      " p.currentTypeContainer()].join()")),
                 QStringLiteral(",0,,"));
        // The count makes sure the sweep really reached the wrapper's slots and properties, as a
        // sweep that found none would pass unnoticed.
        QVERIFY(vySweepObject(f.eval(QStringLiteral("p")).toQObject()) > 9);
    }
};

QTEST_MAIN(TestPathComboBox)
#include "tst_pathcombobox.moc"
