// Script classes as scripts see them through the host's road: construction,
// errors, null results, second registrations, ownership and enumerations.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyclassfactory.h"
#include "vycloudlineedit.h"

#include <QPointer>
#include <QScriptValueIterator>
#include <QWidget>

class TestScriptRegistration : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // A fixture with a parent widget "q" and a host line edit "cloud" as globals.
    struct Fixture : VyParentFixture
    {
        VyCloudLineEdit* cloud = new VyCloudLineEdit(&top);
        Fixture() { engine->globalObject().setProperty(QStringLiteral("cloud"), engine->newQObject(cloud)); }
    };

private slots:
    void initTestCase() { m_app = new VyApp(this); }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const QString ctorError = QStringLiteral("Error: Invalid argument(s) when constructing ");

        QTest::newRow("wrap existing widget") << "new VyWidget(q).name" << "q";
        QTest::newRow("call without new") << "var w = VyWidget(q); w.name + ',' + (w instanceof Object)" << "q,true";
        QTest::newRow("child of a wrapper")
            << "var p = new VyWidget(q); var c = new VyWidget(p); c.name = 'kid';"
               "[p.name, c.name, p.findChildOfWidget('kid') != null].join()"
            << "q,kid,true";
        QTest::newRow("no argument") << "new VyWidget()" << ctorError + "VyWidget";
        QTest::newRow("number argument") << "new VyWidget(1)" << ctorError + "VyWidget";
        QTest::newRow("two arguments") << "new VyWidget(q, q)" << ctorError + "VyWidget";
        QTest::newRow("layout argument") << "new VyWidget(new VyHBoxLayout(new VyWidget(q)))" << ctorError + "VyWidget";
        QTest::newRow("host cloud line edit refused") << "new VyWidget(cloud)" << ctorError + "VyWidget";
        QTest::newRow("without new, error too") << "VyWidget()" << ctorError + "VyWidget";

        // A refused plain or layout construction is no error: null from a
        // call, an empty object from `new` (which cannot yield null).
        QTest::newRow("VyLayout cannot be made") << "String(VyLayout())" << "null";
        QTest::newRow("VyLayout with new") << "var l = new VyLayout(); typeof l.getLayout" << "undefined";
        QTest::newRow("VyLayout with a widget") << "String(VyLayout(new VyWidget(q)))" << "null";
        QTest::newRow("layout without argument") << "String(VyBoxLayout())" << "null";
        QTest::newRow("layout with new, no argument") << "typeof new VyBoxLayout().getLayout" << "undefined";
        QTest::newRow("layout with a number") << "String(VyGridLayout(3))" << "null";
        QTest::newRow("layout with two arguments") << "var w = new VyWidget(q); String(VyHBoxLayout(w, w))" << "null";

        QTest::newRow("enum on class") << "[VyWidget.Horizontal, VyWidget.AlignCenter, VyWidget.Descending].join()" << "1,132,1";
        QTest::newRow("enum on instance") << "var w = new VyWidget(q); [w.Vertical, w.ElideMiddle, w.TextWordWrap].join()" << "2,2,4096";
        QTest::newRow("subclass enums on layout")
            << "var l = new VyBoxLayout(new VyWidget(q)); [l.direction, l.TopToBottom, VyBoxLayout.BottomToTop].join()" << "0,2,3";
        QTest::newRow("converted value carries class")
            << "var w = new VyWidget(q); new VyVBoxLayout(w); var l = w.getLayout(); [typeof l.addWidget, l.spacing >= -1].join()"
            << "function,true";
        QTest::newRow("enums on a converted value")
            << "var d = new VyDialog(); d.setExtension(new VyWidget(d)); var e = d.extension();"
               "[e.Horizontal, e.AlignRight, typeof e.getWidget].join()"
            << "1,2,function";
        // A window of many screens' size would need a backing store of
        // gigabytes: it is neither shown nor run.
        QTest::newRow("huge window not shown")
            << "var d = new VyDialog(); new VyVBoxLayout(d).addSpacing(1000000); var r = d.exec(); d.show();"
               "[r, d.getWidget().visible].join()"
            << "false,false";
        // Wrappers of every kind reach the engine's own prototype of plain
        // QObjects, past their class's enumerations.
        const QString plainChain = QStringLiteral(
            "var plain = Object.getPrototypeOf(q);"
            "function plainBelow(o) { var p = Object.getPrototypeOf(o);"
            "  return p === plain || (p !== null && Object.getPrototypeOf(p) === plain); }");
        QTest::newRow("prototype chain, constructed widget")
            << plainChain + "var w = new VyWidget(q); [plainBelow(w), plainBelow(new VyCheckBox(w))].join()" << "true,true";
        QTest::newRow("prototype chain, converted and getter values")
            << plainChain + "var w = new VyWidget(q); new VyVBoxLayout(w); var g = new VyButtonGroup(w);"
               "var k = new VyCheckBox(g); k.checked = true;"
               "[plainBelow(w.getLayout()), plainBelow(g.checkedButton()), plainBelow(new VyClipboard())].join()"
            << "true,true,true";
        QTest::newRow("wrong-class argument arrives as null")
            << "var w = new VyWidget(q); var l = new VyVBoxLayout(w); l.addWidget(l); l.addWidget(null); l.addWidget(7); 'ok'"
            << "ok";
        QTest::newRow("null parent argument to reparent")
            << "var w = new VyWidget(new VyWidget(q)); w.reparent(new VyHBoxLayout(w), {x: 1, y: 2}); w.x" << "0";
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(script), expected);
    }

    void services_have_no_global()
    {
        Fixture f;
        for (const char* name : {"VJMessageBox", "VJFileDialog", "VJColorDialog"})
            QVERIFY2(!f.engine->globalObject().property(QString::fromLatin1(name)).isValid(), name);
    }

    // Registering again, on the same or another engine, keeps one working
    // global per class and the same pointer type.
    void registration_repeats()
    {
        Fixture f;
        const int typeId = QMetaType::type("VyWidget*");
        QVERIFY(typeId != QMetaType::UnknownType);
        const QStringList before = globalNames(f.engine.get());
        VyScriptFixture::plugin().registerClasses(f.engine.get());
        QCOMPARE(globalNames(f.engine.get()), before);
        QCOMPARE(f.eval(QStringLiteral("new VyWidget(q).name")).toString(), QStringLiteral("q"));

        Fixture second;
        QCOMPARE(second.eval(QStringLiteral("new VyWidget(q).name")).toString(), QStringLiteral("q"));
        QCOMPARE(QMetaType::type("VyWidget*"), typeId);
    }

    // A widget class without a second name adds exactly one global.
    void one_global_without_alias()
    {
        QScriptEngine engine;
        const QStringList before = globalNames(&engine);
        for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
            if (qstrcmp(factory->className(), "VyWidget") == 0)
                factory->registerClass(&engine);
        QStringList added = globalNames(&engine);
        for (const QString& n : before)
            added.removeOne(n);
        QCOMPARE(added, QStringList{QStringLiteral("VyWidget")});
    }

    // Constructed widget and layout wrappers belong to the script; a layout
    // wrapper handed out by a getter stays with Qt.
    void ownership()
    {
        Fixture f;
        QPointer<QObject> made = f.eval(QStringLiteral("var w = new VyWidget(q); w")).toQObject();
        QPointer<QObject> layout = f.eval(QStringLiteral("var l = new VyVBoxLayout(w); l")).toQObject();
        QPointer<QObject> got = f.eval(QStringLiteral("var g = w.getLayout(); g")).toQObject();
        QVERIFY(made && layout && got);
        QVERIFY(got != layout);
        f.eval(QStringLiteral("w = null; l = null; g = null;"));
        f.collect();
        QVERIFY(!made);
        QVERIFY(!layout);
        QVERIFY(got);
        QVERIFY(f.top.layout());      // the wrappers never own what they wrap
        delete got.data();
    }

    // Every class kind a script can make: the object a script drops and the
    // engine collects goes when the script owns it and lives when Qt does;
    // the widget a wrapper stands for never goes with the wrapper.
    void droppedObjectsFollowTheirOwnership_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("goes"); // what goes with the collected script object
        QTest::newRow("widget") << "new VyWidget(w)" << "wrapper";
        QTest::newRow("widget kind with an alias") << "new VyColorWgt(w)" << "wrapper";
        QTest::newRow("widget kind with its own factory") << "new VyComboEdit(w)" << "wrapper";
        QTest::newRow("asset view") << "new VyAssetListView(w)" << "wrapper";
        QTest::newRow("node selection combo box") << "new VyNodeSelectionComboBox(w)" << "wrapper";
        QTest::newRow("dynamic divider") << "new VyDynamicDividerWgt(w)" << "wrapper";
        QTest::newRow("layout") << "new VyVBoxLayout(w)" << "wrapper";
        // A dialog a script makes is its own: it goes with the script object.
        QTest::newRow("basic dialog") << "new VyBasicDialog()" << "wrapper and widget";
        QTest::newRow("dialog") << "new VyDialog()" << "wrapper and widget";
        QTest::newRow("desktop") << "new VyDesktopWidget()" << "wrapper";
        QTest::newRow("clipboard") << "new VyClipboard()" << "wrapper";
        QTest::newRow("process") << "new VyProcess('/bin/true')" << "wrapper";
        QTest::newRow("ui loader") << "new VyUiLoader()" << "wrapper";
        QTest::newRow("list view item") << "new VyListViewItem(new VyListView(w))" << "wrapper";
        QTest::newRow("check list item") << "new VyCheckListItem(new VyListView(w))" << "wrapper";
        QTest::newRow("customize action") << "new VyCustomizeAction()" << "";
    }
    void droppedObjectsFollowTheirOwnership()
    {
        QFETCH(QString, code);
        QFETCH(QString, goes);
        Fixture f;
        f.eval(QStringLiteral("var w = new VyWidget(q);"));
        QPointer<QObject> made = f.eval(QStringLiteral("var made = %1; made").arg(code)).toQObject();
        QVERIFY2(made, qPrintable(f.lastError));
        QWidget* widget = nullptr;
        if (made->metaObject()->indexOfMethod("getWidget()") >= 0)
            QMetaObject::invokeMethod(made, "getWidget", Q_RETURN_ARG(QWidget*, widget));
        const QPointer<QWidget> wrapped(widget);
        f.eval(QStringLiteral("made = null;"));
        f.collect();
        QCOMPARE(made.isNull(), goes.startsWith(QLatin1String("wrapper")));
        if (widget)
            QCOMPARE(wrapped.isNull(), goes.endsWith(QLatin1String("widget")));
        delete made.data();   // the widgets stay with q (the desktop with the application)
    }

private:
    static QStringList globalNames(QScriptEngine* engine)
    {
        QStringList names;
        QScriptValueIterator it(engine->globalObject());
        while (it.hasNext()) {
            it.next();
            names << it.name();
        }
        names.sort();
        return names;
    }
};

QTEST_MAIN(TestScriptRegistration)
#include "tst_scriptregistration.moc"
