// The scene selection combo boxes, the divider and the settings widget as
// scripts use them, over the host's in-memory scene.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vydynamicdividerwgt.h"
#include "vyscene.h"
#include "vyselectiondropdown.h"
#include "vysettings.h"
#include "vysettingseditorwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QWidget>

namespace {

// The entries of the open pop-up menu, sections included, joined by '|'.
QScriptValue popupEntries(QScriptContext*, QScriptEngine* engine)
{
    // The active pop-up belongs to the whole application, so this finds the menu a script opened
    // with showPopup() without being told which combo box owns it. With no pop-up open the cast
    // gives null and the joined list is an empty string; the node pop-up row relies on that when
    // it expects "" after hidePopup(). Section titles are actions too, so they appear between the
    // entries.
    QStringList texts;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* a : menu->actions())
            texts << a->text();
    return engine->toScriptValue(texts.join(QLatin1Char('|')));
}

// What a construction made, for the create-rule table.
QString describe(QObject* wrapper, const QString& error)
{
    // An error message stands in for the whole description, so one QCOMPARE in createRules()
    // covers both constructions that succeed and ones that throw.
    if (!error.isEmpty())
        return error;
    if (!wrapper)
        return QStringLiteral("null");
    // The host widget is fetched by calling getWidget by name through the meta-object, so no
    // wrapper class has to be included here. If the call fails, host stays null and the
    // description ends in "-" at the last return.
    QWidget* host = nullptr;
    QMetaObject::invokeMethod(wrapper, "getWidget", Q_RETURN_ARG(QWidget*, host));
    const QString name = QString::fromLatin1(wrapper->metaObject()->className()) + ':' + wrapper->objectName();
    // The node combo box adds its type and its allow-none flag, the flag printed as 0 or 1: a box
    // built with (w, 'VyCamera', true) ends in ":VyCamera,1".
    if (auto* n = qobject_cast<VyNodeSelectionDropDown*>(host))
        return name + QStringLiteral(":%1,%2").arg(n->getNodeType()).arg(n->getAllowNone());
    // The divider adds the object names of its two sides, with "-" for an empty one. The fixture
    // names the children "one" and "two", so (w, w1, w2) ends in ":one,two" and (w) in ":-,-".
    if (auto* dd = qobject_cast<VyDynamicDividerWgt*>(host))
        return name + QStringLiteral(":%1,%2").arg(dd->getFirstWidget() ? dd->getFirstWidget()->objectName() : "-",
                                                    dd->getSecondWidget() ? dd->getSecondWidget()->objectName() : "-");
    return name + ':' + QString::fromLatin1(host ? host->metaObject()->className() : "-");
}

} // namespace

// Qt Test runs the private slots in order and calls createRules, scripts and dividerExtremes once
// per row of the _data function with the same name. Each such call, and each of the other tests,
// builds its own Fixture, so script variables and widgets never carry over between rows. The scene
// is a singleton shared by them all, which is why Fixture empties it at both ends.
class TestSceneSelection : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;

    // A shown top-level widget with a wrapper w, two child wrappers w1 and
    // w2 named "one" and "two", and a scene of two nodes: Box (a VyNode
    // with six properties) and Cam (a VyCamera with one).
    struct Fixture : VyScriptFixture
    {
        // The engine sees this widget through newQObject(), whose default ownership leaves
        // deletion to C++, so it can be a plain member. Members go before base classes, so top and
        // its children are destroyed while the base fixture still exists.
        QWidget top;
        Fixture()
        {
            // Nodes left in the shared scene would show up in the pop-up lists and node counts
            // that the tests compare exactly, so the scene starts empty before Box and Cam are
            // added.
            VyScene::instance()->clear();
            top.resize(400, 300);
            // A child widget counts as visible just when its ancestors are shown. The isVisible()
            // checks in dividerLayout() therefore need top, and then w, to be shown first.
            top.show();
            engine->globalObject().setProperty(QStringLiteral("q"), engine->newQObject(&top));
            engine->globalObject().setProperty(QStringLiteral("popupEntries"), engine->newFunction(popupEntries));
            // The order in which properties are added is the order the expected pop-up lists use:
            // X, Label, Hidden, Secret, Locked, Smile. Apart from the morph, each property of Box
            // differs by one flag, so a filter row shows the effect of that flag alone. Adding a
            // property here changes the expected text of many filter rows.
            eval(QStringLiteral(
                "var w = new VyWidget(q); w.show(); var w1 = new VyWidget(w); w1.getWidget().objectName = 'one';"
                "var w2 = new VyWidget(w); w2.getWidget().objectName = 'two';"
                "var a = Scene.addNode('Box'); var b = Scene.addNode('Cam', 'VyCamera');"
                "var x = a.addProperty('X'); x.transform = true;"
                "var label = a.addProperty('Label'); label.numeric = false;"
                "var hid = a.addProperty('Hidden'); hid.hidden = true;"
                "var secret = a.addProperty('Secret'); secret.isPrivate = true;"
                "var locked = a.addProperty('Locked'); locked.locked = true;"
                "var smile = a.addMorph('Smile'); var fov = b.addProperty('Fov');"
                "function names(list) { return list.map(function(o) { return o.name; }).join('/'); }"));
            // The tests build on these script variables, so a failed set-up stops the program with
            // the script error instead of letting later rows fail for unrelated reasons.
            if (!lastError.isEmpty())
                qFatal("fixture: %s", qPrintable(lastError));
        }
        // The destructor body runs before top and the base fixture are destroyed, so the scene is
        // emptied while the combo boxes and the engine still exist.
        ~Fixture() { VyScene::instance()->clear(); }
        QString str(const QString& code)
        {
            // A script error is returned in place of the value, so a failing QCOMPARE prints the
            // error text. The message is read after eval(), which sets it.
            const QScriptValue v = eval(code);
            return lastError.isEmpty() ? v.toString() : lastError;
        }
    };

private slots:
    // Qt Test calls initTestCase() once before the first test, so a single VyApp serves the
    // fixtures of the whole run.
    void initTestCase() { m_app = new VyApp(this); }

    void createRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // These prefixes follow the format of describe(): class name, object name, then the
        // details of the host. The divider's prefix carries the Vj name for both constructors, and
        // so do its error messages, as the rows built with VyDynamicDividerWgt show.
        const QString error = QStringLiteral("Error: Invalid argument(s) when constructing ");
        const QString node = QStringLiteral("VyNodeSelectionComboBox:NodeSelectionComboBox:");
        const QString divider = QStringLiteral("VjDynamicDividerWgt:DynamicDividerWgt:");

        QTest::newRow("node: parent only") << "new VyNodeSelectionComboBox(w)" << node + "VyNode,0";
        QTest::newRow("node: called without new") << "VyNodeSelectionComboBox(w)" << node + "VyNode,0";
        QTest::newRow("node: type") << "new VyNodeSelectionComboBox(w, 'VyCamera')" << node + "VyCamera,0";
        // The type argument is converted to text and not checked against known classes: 5 becomes
        // "5", and 'T' in a later row is kept as it is. The third argument is converted in the
        // same way, so 1 reads as true.
        QTest::newRow("node: type as text") << "new VyNodeSelectionComboBox(w, 5)" << node + "5,0";
        QTest::newRow("node: bool") << "new VyNodeSelectionComboBox(w, 'VyCamera', true)" << node + "VyCamera,1";
        QTest::newRow("node: bool by conversion") << "new VyNodeSelectionComboBox(w, 'T', 1)" << node + "T,1";
        QTest::newRow("node: no argument") << "new VyNodeSelectionComboBox()" << error + "VyNodeSelectionComboBox";
        QTest::newRow("node: four arguments")
            << "new VyNodeSelectionComboBox(w, 'VyNode', true, 1)" << error + "VyNodeSelectionComboBox";
        // The parent has to be a widget wrapper. A layout wrapper and a scene object are both
        // refused, although each is a valid script object.
        QTest::newRow("node: layout parent")
            << "new VyNodeSelectionComboBox(new VyVBoxLayout(w))" << error + "VyNodeSelectionComboBox";
        QTest::newRow("node: scene object parent") << "new VyNodeSelectionComboBox(a)" << error + "VyNodeSelectionComboBox";

        QTest::newRow("divider: parent only") << "new VjDynamicDividerWgt(w)" << divider + "-,-";
        QTest::newRow("divider: two widgets") << "new VjDynamicDividerWgt(w, w1, w2)" << divider + "one,two";
        QTest::newRow("divider: second name") << "new VyDynamicDividerWgt(w, w2, w1)" << divider + "two,one";
        // The divider takes either the parent alone or the parent with both sides. One side by
        // itself is refused, as are a number or a layout in place of a side.
        QTest::newRow("divider: two arguments") << "new VjDynamicDividerWgt(w, w1)" << error + "VjDynamicDividerWgt";
        QTest::newRow("divider: third not a wrapper") << "new VjDynamicDividerWgt(w, w1, 3)" << error + "VjDynamicDividerWgt";
        QTest::newRow("divider: second a layout")
            << "new VjDynamicDividerWgt(w, new VyVBoxLayout(w1), w2)" << error + "VjDynamicDividerWgt";
        QTest::newRow("divider: four arguments") << "new VjDynamicDividerWgt(w, w1, w2, w)" << error + "VjDynamicDividerWgt";
        QTest::newRow("divider: no argument") << "new VyDynamicDividerWgt()" << error + "VjDynamicDividerWgt";
        QTest::newRow("divider: parent not a wrapper") << "new VjDynamicDividerWgt(1, w1, w2)" << error + "VjDynamicDividerWgt";
        // The parent itself cannot be one of its divider's sides.
        QTest::newRow("divider: its own parent refused") << "new VjDynamicDividerWgt(w1, w1, w2)" << divider + "-,two";

        // The hosts of these three have no branch of their own in describe(), so the last field is
        // the host's class name. It shows that the script name and the host class differ.
        QTest::newRow("property") << "new VyPropertySelectionComboBox(w)"
                                  << "VyPropertySelectionComboBox:PropertySelectionComboBox:VyPropertySelectionDropDown";
        QTest::newRow("morph") << "new VyMorphSelectionComboBox(w)"
                               << "VyMorphSelectionComboBox:MorphSelectionComboBox:VyMorphSelectionDropDown";
        QTest::newRow("settings") << "new VySettingsWidget(w)" << "VySettingsWidget:SettingsWidget:VySettingsEditorWidget";
        QTest::newRow("property: two arguments")
            << "new VyPropertySelectionComboBox(w, w)" << error + "VyPropertySelectionComboBox";
        QTest::newRow("morph: none") << "new VyMorphSelectionComboBox()" << error + "VyMorphSelectionComboBox";
        QTest::newRow("settings: a number") << "new VySettingsWidget(2)" << error + "VySettingsWidget";
    }

    void createRules()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        // A construction that throws gives no QObject, so describe() gets null together with the
        // error text and returns the text. The fixture is built for each row, which gives w, w1
        // and w2 a fresh state even after a divider has taken the children over.
        const QScriptValue v = f.eval(script);
        QCOMPARE(describe(v.toQObject(), f.lastError), expected);
    }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        // The divider's two names are one and the same constructor, while the host classes stay
        // out of the script's globals. typeof is used because it yields "undefined" for an
        // undeclared name, where reading the name directly would throw.
        QTest::newRow("second names")
            << "[VyDynamicDividerWgt === VjDynamicDividerWgt, typeof VyPropertySelectionDropDown,"
               " typeof VyMorphSelectionDropDown, typeof VyNodeSelectionDropDown, typeof VySettingsEditorWidget].join()"
            << "true,undefined,undefined,undefined,undefined";

        // Node combo box.
        QTest::newRow("setNodes keeps nodes in order, drops the rest")
            << "var c = new VyNodeSelectionComboBox(w); c.setNodes([b, x, a, null, w1]); names(c.getNodes())" << "Cam/Box";
        // setNode() replaces the whole list with one node, and null leaves the list empty rather
        // than holding a null entry.
        QTest::newRow("setNode") << "var c = new VyNodeSelectionComboBox(w); c.setNode(b); var n = names(c.getNodes());"
                                    "c.setNode(null); [n, c.getNodes().length].join()"
                                 << "Cam,0";
        // Selecting Box twice signals once, and clearing twice signals once, hence the count of 2.
        QTest::newRow("node selection signals once per change")
            << "var c = new VyNodeSelectionComboBox(w); var n = 0; c.nodeSelectionChanged.connect(function() { n++; });"
               "c.setSelectedNode(a); c.setSelectedNode(a); var s = c.getSelectedNode().name; c.clearNodeSelection();"
               "c.clearNodeSelection(); [s, n, String(c.getSelectedNode())].join()"
            << "Box,2,null";
        // Box is not a VyCamera, so selecting it is ignored and the selection stays null. The
        // match works the other way too: a box of type VyNode offers Cam as well, as the pop-up
        // row further down shows.
        QTest::newRow("node of another type is not selected")
            << "var c = new VyNodeSelectionComboBox(w, 'VyCamera'); c.setSelectedNode(a); var s = String(c.getSelectedNode());"
               "c.setSelectedNode(b); [s, c.getSelectedNode().name].join()"
            << "null,Cam";
        // The count of 2 is one signal for selecting Box and one for the list change that drops
        // it. A script hears of the loss without clearing the selection itself.
        QTest::newRow("node list that drops the selection clears it")
            << "var c = new VyNodeSelectionComboBox(w); var n = 0; c.nodeSelectionChanged.connect(function() { n++; });"
               "c.setSelectedNode(a); c.setNodes([b]); [String(c.getSelectedNode()), n].join()"
            << "null,2";
        // The first removal takes away the selected Cam and gives the second signal; removing Box
        // afterwards changes no selection and adds none. The button falls back to "None" even
        // though this box does not offer a none entry.
        QTest::newRow("deleting the selected node clears the selection")
            << "var c = new VyNodeSelectionComboBox(w); var n = 0; c.nodeSelectionChanged.connect(function() { n++; });"
               "c.setSelectedNode(b); var t = c.getWidget().text; Scene.removeNode(b); Scene.removeNode(a);"
               "[t, String(c.getSelectedNode()), n, c.getWidget().text].join()"
            << "Cam,null,2,None";
        // The selection is a property here, and it goes when its owner goes: one signal for
        // selecting Smile, one for clearing the scene.
        QTest::newRow("deleting the selected property's node clears the selection")
            << "var c = new VyMorphSelectionComboBox(w); var n = 0; c.propertySelectionChanged.connect(function() { n++; });"
               "c.setNodes([b, a]); c.setSelectedMorph(smile); Scene.clear(); [String(c.getSelectedMorph()), n].join()"
            << "null,2";
        QTest::newRow("node pop-up: scene, type, none entry")
            << "var c = new VyNodeSelectionComboBox(w); c.showPopup(); var all = popupEntries(); c.hidePopup();"
               "var c2 = new VyNodeSelectionComboBox(w, 'VyCamera', true); c2.showPopup(); var cams = popupEntries();"
               "c2.hidePopup(); [all, cams, JSON.stringify(popupEntries())].join()"
            << "Box|Cam,None|Cam,\"\"";

        // Property combo box: the pop-up shows what each filter leaves.
        const char* props = "var c = new VyPropertySelectionComboBox(w); c.setNode(a);";
        // The entries are read while the pop-up is open and kept in e, then the pop-up is hidden
        // so that it is not still active for the next test. The closing "e" makes the saved text
        // the value of the script.
        const char* show = " c.showPopup(); var e = popupEntries(); c.hidePopup(); e";
        // Hidden is left out unless setShowHidden(true) is called, whatever other filter is on.
        // Numeric only drops Label, edit mode drops Locked, and public only drops Secret. The
        // exclude list ignores entries that are not properties, such as the node a and the number
        // 4. With two nodes each gets a section title, and the title stays when the filter leaves
        // its node nothing to offer: Fov is not a transform, yet "Cam" is listed.
        const struct { const char* name; const char* setup; const char* entries; } filters[] = {
            {"no filter", "", "X|Label|Secret|Locked|Smile"},
            {"show hidden", "c.setShowHidden(true);", "X|Label|Hidden|Secret|Locked|Smile"},
            {"numeric only", "c.setNumericOnly(true);", "X|Secret|Locked|Smile"},
            {"transform only", "c.setTransformOnly(true);", "X"},
            {"morph only", "c.setMorphOnly(true);", "Smile"},
            {"public only", "c.setPublicOnly(true);", "X|Label|Locked|Smile"},
            {"private only", "c.setPrivateOnly(true);", "Secret"},
            {"edit mode", "c.setEditMode(true);", "X|Label|Secret|Smile"},
            {"filter off again", "c.setMorphOnly(true); c.setMorphOnly(false);", "X|Label|Secret|Locked|Smile"},
            {"exclude list", "c.setExcludeList([x, a, smile, 4]);", "Label|Secret|Locked"},
            {"two nodes in sections", "c.setNodes([a, b]); c.setTransformOnly(true);", "Box|X|Cam"},
            {"no nodes", "c.setNodes([]);", ""},
        };
        // props and show are plain character pointers, so the first is turned into a QString to
        // make the additions join text.
        for (const auto& row : filters)
            QTest::newRow(row.name) << QString::fromLatin1(props) + row.setup + show << QString::fromLatin1(row.entries);
        // The node b is dropped from the list and the two properties keep the order in which they
        // were given.
        QTest::newRow("exclude list round trip")
            << QString::fromLatin1(props) + "c.setExcludeList([smile, b, x]); names(c.getExcludeList())" << "Smile/X";
        // Hidden is refused while hidden properties are not shown, so h is null. X is then
        // selected (first signal). Secret is refused under public only, and the refusal leaves X
        // in place instead of clearing it. X also passes the transform and numeric filters, but
        // morph only rejects it, which clears the selection (second signal).
        QTest::newRow("property selection and its signal")
            << QString::fromLatin1(props) + "var n = 0; c.propertySelectionChanged.connect(function() { n++; });"
               "c.setSelectedProperty(hid); var h = String(c.getSelectedProperty()); c.setSelectedProperty(x);"
               "var s = c.getSelectedProperty().name; c.setPublicOnly(true); c.setSelectedProperty(secret);"
               "var t = c.getSelectedProperty().name; c.setTransformOnly(true); c.setNumericOnly(true);"
               "c.setMorphOnly(true); [h, s, t, String(c.getSelectedProperty()), n].join()"
            << "null,X,X,null,2";
        // Fov belongs to Cam, and just Box is in the box's list, so a property of a node that
        // exists in the scene can still be refused.
        QTest::newRow("property of an unlisted node")
            << QString::fromLatin1(props) + "c.setSelectedProperty(fov); String(c.getSelectedProperty())" << "null";
        QTest::newRow("clear property selection")
            << QString::fromLatin1(props) + "c.setSelectedProperty(smile); c.clearPropertySelection(); String(c.getSelectedProperty())"
            << "null";

        // Morph combo box.
        QTest::newRow("morph forwards the selection signal")
            << "var m = new VyMorphSelectionComboBox(w); m.setNode(a); var n = 0;"
               "m.propertySelectionChanged.connect(function() { n++; }); m.setSelectedMorph(smile);"
               "[n, m.getSelectedMorph().name, m.getSelectedProperty().name].join()"
            << "1,Smile,Smile";
        // Each filter is switched on and off again, and setMorphOnly(false) is called once more at
        // the end. X is refused even so and the pop-up holds Smile alone, so the limit to morphs
        // does not depend on that switch.
        QTest::newRow("morph accepts every filter, offers only morphs")
            << "var m = new VyMorphSelectionComboBox(w); m.setNodes([a]);"
               "['setEditMode', 'setShowHidden', 'setNumericOnly', 'setTransformOnly', 'setMorphOnly', 'setPublicOnly',"
               " 'setPrivateOnly'].forEach(function(f) { m[f](true); m[f](false); });"
               "m.setMorphOnly(false); m.setSelectedProperty(x); var p = String(m.getSelectedProperty());"
               "m.showPopup(); var e = popupEntries(); m.hidePopup(); [p, e].join()"
            << "null,Smile";
        QTest::newRow("morph of a property slot") << "var m = new VyMorphSelectionComboBox(w); m.setNode(a);"
                                                     "m.setSelectedProperty(smile); m.getSelectedMorph().name"
                                                  << "Smile";

        // Divider: the enumerations and the mapping of any number.
        const char* dv = "var d = new VjDynamicDividerWgt(w, w1, w2);";
        // The values can be read from both constructor names and from an instance, so scripts may
        // write either VjDynamicDividerWgt.WTNone or d.WTNone.
        QTest::newRow("enumerations on class and object")
            << QString::fromLatin1(dv) + "[VjDynamicDividerWgt.DOVertical, VjDynamicDividerWgt.BSThin, d.WTNone,"
                                         " d.RTStretchBoth, VyDynamicDividerWgt.WTRightOrBottom].join()"
            << "1,2,3,2,1";
        // The preferred widget value 2 goes with the percentage form: the extent is 0 and unused,
        // and the 50 percent decides the split.
        QTest::newRow("defaults")
            << QString::fromLatin1(dv) + "[d.dividerType, d.resizeType, d.dividerOrientation, d.toggleDirection, d.toggleEnabled,"
                                         " d.moveDisabled, d.minimized, d.preferredWidget, d.preferredWidgetExtent,"
                                         " d.preferredDividerPercent].join()"
            << "0,2,0,0,true,false,false,2,0,50";
        // A number outside the range is not refused but mapped to the highest value, negative ones
        // included: dividerType turns both 7 and -1 into 2. The orientation has two values, so
        // anything but 0 reads back as 1.
        const struct { const char* name; const char* property; const char* writes; const char* reads; } mapped[] = {
            {"dividerType", "dividerType", "[0, 1, 2, 7, -1]", "0,1,2,2,2"},
            {"resizeType", "resizeType", "[0, 1, 2, 3, -4]", "0,1,2,2,2"},
            {"toggleDirection", "toggleDirection", "[0, 1, 2, 3, 9, -1]", "0,1,2,3,3,3"},
            {"dividerOrientation", "dividerOrientation", "[0, 1, 5, -1, 0]", "0,1,1,1,0"},
        };
        // Each number is written and read back before the next one, so a wrong mapping shows at
        // its own position in the joined result.
        for (const auto& row : mapped)
            QTest::newRow(row.name) << QString::fromLatin1(dv) + QStringLiteral(
                                           "%1.map(function(v) { d.%2 = v; return d.%2; }).join()")
                                           .arg(QLatin1String(row.writes), QLatin1String(row.property))
                                    << QString::fromLatin1(row.reads);
        // The method applies the same mapping as the two properties: orientation 3 becomes 1 and
        // type 9 becomes 2.
        QTest::newRow("setDividerBar maps both")
            << QString::fromLatin1(dv) + "d.setDividerBar(3, 9); var r = [d.dividerOrientation, d.dividerType];"
                                         "d.setDividerBar(d.DOHorizontal, d.BSSemi); r.concat([d.dividerOrientation, d.dividerType]).join()"
            << "1,2,0,1";
        // An extent belongs to one side, so a call that names both, none or an unknown side such
        // as 7 is ignored as a whole. The first pair read back is still the default 2,0; naming
        // the right side then gives 1,100.
        QTest::newRow("preferred extent: both and none change nothing")
            << QString::fromLatin1(dv) + "d.setPreferredWidgetExtent(d.WTBoth, 100); d.setPreferredWidgetExtent(d.WTNone, 100);"
                                         "d.setPreferredWidgetExtent(7, 100); var r = [d.preferredWidget, d.preferredWidgetExtent];"
                                         "d.setPreferredWidgetExtent(d.WTRightOrBottom, 100);"
                                         "r.concat([d.preferredWidget, d.preferredWidgetExtent]).join()"
            << "2,0,1,100";
        // The call with extent 40 first moves the divider to the extent form with preferred widget
        // 0. Writing a percentage switches it back to 2 and cuts 150 down to 100.
        QTest::newRow("percent clamps, picks the percentage form")
            << QString::fromLatin1(dv) + "d.setPreferredWidgetExtent(0, 40); d.preferredDividerPercent = 150;"
                                         "[d.preferredDividerPercent, d.preferredWidget].join()"
            << "100,2";
        // Zero is a valid spacing, while -3 is ignored and the earlier 0 stays.
        QTest::newRow("margin and spacing")
            << QString::fromLatin1(dv) + "d.margin = 4; d.spacing = 0; d.spacing = -3; [d.margin, d.spacing].join()" << "4,0";

        // Settings widget.
        QTest::newRow("settings round trip")
            << "var s = new VySettingsWidget(w); var r = new VySettings(); r.setIntValue('n', 5);"
               "r.setStringValue('t', 'hi'); r.setFloatValue('f', 0.1); r.setBoolValue('b', true); s.buildFromSettings(r);"
               "var o = new VySettings(); o.setIntValue('keep', 1); s.applyToSettings(o);"
               "[o.getNumValues(), o.getIntValue('n'), o.getStringValue('t'), o.getFloatValue('f'), o.getBoolValue('b'),"
               " o.getValueType('f'), o.getIntValue('keep')].join()"
            << "5,5,hi,0.1,true,3,1";
        // Null is accepted in both directions. Building from it leaves no fields, so the later
        // apply adds nothing to the new record.
        QTest::newRow("settings: null records")
            << "var s = new VySettingsWidget(w); s.buildFromSettings(null); s.applyToSettings(null);"
               "var o = new VySettings(); s.applyToSettings(o); o.getNumValues()"
            << "0";

        // Bad input reaches no host call.
        QTest::newRow("scene objects of the wrong class")
            << "var c = new VyNodeSelectionComboBox(w); var p = new VyPropertySelectionComboBox(w);"
               "c.setNodes([x, smile, w1, 'Box', 3]); p.setExcludeList([a, w1, null]);"
               "[c.getNodes().length, p.getExcludeList().length].join()"
            << "0,0";
        // With both sides empty the toggle still changes state, so minimized reads true, and the
        // oversized move and the swap must go through without a side to act on.
        QTest::newRow("divider sides of no wrapper")
            << QString::fromLatin1(dv) + "d.setFirstWidget(null); d.setSecondWidget(null); d.toggleWidget(); d.moveDivider(1e9);"
                                         "d.swapFirstAndSecondWidgets(); d.minimized"
            << "true";
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(script), expected);
    }

    // The user picks from the pop-up: the selection and its signal reach the
    // script, and the button shows the pick.
    void popupPicks()
    {
        Fixture f;
        f.eval(QStringLiteral("var c = new VyNodeSelectionComboBox(w, 'VyNode', true); var n = 0;"
                              "c.nodeSelectionChanged.connect(function() { n++; }); c.showPopup();"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // With allow-none set, entry 0 is "None", 1 is Box and 2 is Cam, in scene order. trigger()
        // runs the action without closing the menu, so the same menu is used again for "None"
        // below.
        menu->actions().at(2)->trigger();
        QCOMPARE(f.str(QStringLiteral("[c.getSelectedNode().name, n].join()")), QStringLiteral("Cam,1"));
        auto* button = qobject_cast<QPushButton*>(f.eval(QStringLiteral("c.getWidget()")).toQObject());
        QCOMPARE(button->text(), QStringLiteral("Cam"));
        menu->actions().at(0)->trigger();   // "None"
        QCOMPARE(f.str(QStringLiteral("[String(c.getSelectedNode()), n].join()")), QStringLiteral("null,2"));

        // A node deleted while the pop-up is open is not picked.
        f.eval(QStringLiteral("c.showPopup();"));
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The action is taken before Box is removed, so triggering it afterwards acts on an entry
        // whose node is gone. The signal count stays at 2 and Cam is the one node left in the
        // scene.
        QAction* box = menu->actions().at(1);
        f.eval(QStringLiteral("Scene.removeNode(a)"));
        box->trigger();
        QCOMPARE(f.str(QStringLiteral("[String(c.getSelectedNode()), n, Scene.getNumNodes()].join()")),
                 QStringLiteral("null,2,1"));
        f.eval(QStringLiteral("c.hidePopup();"));
        // The next block looks up the active pop-up again, so it first has to be certain that the
        // node box's menu is closed.
        QVERIFY(!QApplication::activePopupWidget());

        // The pop-up's size limits.
        f.eval(QStringLiteral("var p = new VyPropertySelectionComboBox(w); p.setNode(b); p.setPopUpMinWidth(333);"
                              "p.setPopUpHeight(50); p.showPopup();"));
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->minimumWidth(), 333);
        QCOMPARE(menu->maximumHeight(), 50);
        // A single node gets no section title, so Fov is the one entry.
        QCOMPARE(menu->actions().size(), 1);
        f.eval(QStringLiteral("p.hidePopup();"));
    }

    // The two widgets share the room, the bar moves in the form the resize
    // type keeps, and collapsing hides one side.
    void dividerLayout()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjDynamicDividerWgt(w, w1, w2); d.show(); d.width = 210; d.height = 100;"));
        auto* divider = qobject_cast<VyDynamicDividerWgt*>(f.eval(QStringLiteral("d.getWidget()")).toQObject());
        QVERIFY(divider);
        QWidget* one = divider->getFirstWidget();
        QWidget* two = divider->getSecondWidget();
        // The divider becomes the parent of both sides, which were children of w until then. The
        // geometries below are therefore in the divider's coordinates.
        QCOMPARE(one->parentWidget(), divider);
        // 210 less the bar (8) and two spacings (2): 198 shared half and half.
        QCOMPARE(one->geometry(), QRect(0, 0, 99, 100));
        // The second side starts at 99 + 2 + 8 + 2 = 111: the first side, a spacing, the bar and
        // another spacing.
        QCOMPARE(two->geometry(), QRect(111, 0, 99, 100));
        QCOMPARE(f.str(QStringLiteral("d.actualDividerPercent")), QStringLiteral("50"));

        // The first widget keeps its extent through a resize.
        f.eval(QStringLiteral("d.resizeType = d.RTStretchSecond; d.moveDivider(20); d.width = 310;"));
        // The move takes the first side from 99 to 119. At width 310 the room is 298, so the extra
        // 100 goes to the second side, which gets 179.
        QCOMPARE(one->width(), 119);
        QCOMPARE(f.str(QStringLiteral("[d.preferredWidget, d.preferredWidgetExtent].join()")), QStringLiteral("0,119"));
        // The second widget keeps its extent.
        f.eval(QStringLiteral("d.resizeType = d.RTStretchFirst; d.moveDivider(-19); d.width = 210;"));
        // The first side shrinks from 119 to 100, which leaves the second 298 - 100 = 198. Back at
        // width 210 the room is exactly 198, so the second side keeps its extent and the first is
        // left with 0.
        QCOMPARE(two->width(), 198);
        QCOMPARE(f.str(QStringLiteral("[d.preferredWidget, d.preferredWidgetExtent].join()")), QStringLiteral("1,198"));
        // A widget's minimum size holds while there is room.
        f.eval(QStringLiteral("d.setPreferredWidgetExtent(d.WTLeftOrTop, 0);"));
        QCOMPARE(one->width(), 0);
        one->setMinimumWidth(30);
        // The margin is already 0, as the first side starts at x 0, so this write alone alters no
        // size. The width checked next comes from the new minimum of 30, which wins over the
        // preferred extent of 0.
        f.eval(QStringLiteral("d.margin = 0;"));
        QCOMPARE(one->width(), 30);

        // Collapse the first widget, then with toggling off only setToggleState acts.
        f.eval(QStringLiteral("d.toggleWidget();"));
        QVERIFY(!one->isVisible());
        // The bar and both spacings keep their 12 pixels while a side is collapsed, so the other
        // side gets 210 - 12 = 198 and not the full width.
        QCOMPARE(two->width(), 198);
        QCOMPARE(f.str(QStringLiteral("[d.minimized, d.actualDividerPercent].join()")), QStringLiteral("true,0"));
        f.eval(QStringLiteral("d.toggleEnabled = false; d.toggleWidget(); var m = d.minimized; d.setToggleState(false);"));
        QCOMPARE(f.str(QStringLiteral("[m, d.minimized].join()")), QStringLiteral("true,false"));
        QVERIFY(one->isVisible());
        // A toggle direction of none names no side to collapse, so toggleWidget() leaves the
        // divider open although toggling is enabled again.
        f.eval(QStringLiteral("d.toggleEnabled = true; d.toggleDirection = d.WTNone; d.toggleWidget();"));
        QCOMPARE(f.str(QStringLiteral("d.minimized")), QStringLiteral("false"));

        // Swapping keeps each widget's extent; a side can move over or empty.
        const int oneWidth = one->width();
        f.eval(QStringLiteral("d.swapFirstAndSecondWidgets();"));
        QCOMPARE(divider->getFirstWidget(), two);
        QCOMPARE(one->width(), oneWidth);
        // The extent belongs to the widget and not to the side: after the swap the widget has the
        // same width and ends at the divider's right edge.
        QCOMPARE(one->x(), 210 - oneWidth);
        // w1 is the second side at this point. Making it the first moves it over and leaves the
        // second side empty, and the widget it displaces is hidden rather than left lying over the
        // divider.
        f.eval(QStringLiteral("d.setFirstWidget(w1);"));
        QCOMPARE(divider->getFirstWidget(), one);
        QVERIFY(!divider->getSecondWidget());
        QVERIFY(!two->isVisible());
        // Neither call takes effect: w is the divider's own parent and d is the divider itself,
        // and making either one a side would put a widget inside its own descendant.
        f.eval(QStringLiteral("d.setSecondWidget(w); d.setFirstWidget(d);"));
        QCOMPARE(divider->getFirstWidget(), one);
        QVERIFY(!divider->getSecondWidget());

        // A vertical divider stacks them; a deleted side leaves an empty one.
        f.eval(QStringLiteral("d.setSecondWidget(w2); d.dividerOrientation = d.DOVertical; d.height = 108;"
                              "d.preferredDividerPercent = 25;"));
        // The room along the height is 108 - 8 - 4 = 96, and 25 percent of it is 24. Across the
        // divider each side gets the full 210.
        QCOMPARE(one->geometry(), QRect(0, 0, 210, 24));
        QCOMPARE(two->y(), 24 + 2 + 8 + 2);
        delete two;
        // The divider has to notice the deleted side, since the swap brings the empty one to the
        // front. The swap turns 25 percent into 75, which is 72 of the 96 pixels; the move by -24
        // gives 48, and that is the 50 percent checked below.
        f.eval(QStringLiteral("d.resizeType = d.RTStretchBoth; d.swapFirstAndSecondWidgets(); d.moveDivider(-24);"));
        QVERIFY(!divider->getFirstWidget());
        QCOMPARE(f.str(QStringLiteral("d.preferredDividerPercent")), QStringLiteral("50"));
    }

    // Margin and spacing read back as set up to INT_MAX. The sizes the
    // divider asks for stay within Qt's largest widget size, and where they
    // leave no room its sides get none; it still draws.
    void dividerExtremes_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        // The values are picked so that arithmetic in int would overflow: twice INT_MAX does, and
        // so does twice 2^30, which is 2^31. Each row makes the wanted width far larger than a
        // widget may be.
        QTest::newRow("spacing INT_MAX") << 0 << INT_MAX;
        QTest::newRow("margin INT_MAX") << INT_MAX << 2;
        QTest::newRow("both INT_MAX") << INT_MAX << INT_MAX;
        QTest::newRow("spacing 2^30") << 0 << (1 << 30);
        QTest::newRow("margin 2^30") << (1 << 30) << 0;
    }

    void dividerExtremes()
    {
        QFETCH(int, margin);
        QFETCH(int, spacing);
        Fixture f;
        f.eval(QStringLiteral("var d = new VjDynamicDividerWgt(w, w1, w2); d.show(); d.width = 210; d.height = 100;"
                              "d.margin = %1; d.spacing = %2;").arg(margin).arg(spacing));
        // The limits apply to the sizes derived from margin and spacing, not to the stored values,
        // which come back unchanged.
        QCOMPARE(f.str(QStringLiteral("[d.margin, d.spacing].join()")), QStringLiteral("%1,%2").arg(margin).arg(spacing));
        auto* divider = qobject_cast<VyDynamicDividerWgt*>(f.eval(QStringLiteral("d.getWidget()")).toQObject());
        QVERIFY(divider);
        const QSize hint = divider->sizeHint();
        const QSize least = divider->minimumSizeHint();
        QCOMPARE(hint.width(), QWIDGETSIZE_MAX);
        QCOMPARE(least.width(), QWIDGETSIZE_MAX);
        // The product is formed in 64 bits because 2 * INT_MAX does not fit an int, then cut to
        // the largest widget size. Across the bar just the two margins count, so the minimum
        // height is 0 for the rows with margin 0.
        const int across = int(qMin<qint64>(QWIDGETSIZE_MAX, 2 * qint64(margin)));
        QCOMPARE(least.height(), across);
        QVERIFY(hint.height() >= across && hint.height() <= QWIDGETSIZE_MAX);
        // The bar is checked along with the sides, since its position also depends on margin and
        // spacing. An overflow would show as a negative size or position.
        for (QWidget* side : {divider->getFirstWidget(), divider->getSecondWidget(), divider->getDividerBar()}) {
            QVERIFY(side->width() >= 0 && side->height() >= 0);
            QVERIFY(side->x() >= 0 && side->x() <= QWIDGETSIZE_MAX);
        }
        QCOMPARE(divider->getFirstWidget()->width(), 0);
        QCOMPARE(divider->getSecondWidget()->width(), 0);
        // grab() renders the divider and its children, so the paint code runs with these extreme
        // values as well.
        QCOMPARE(divider->grab().size(), QSize(210, 100));
        // Both sides have width 0 here, so there is no ratio to measure, and the value read is the
        // default 50.
        QCOMPARE(f.str(QStringLiteral("d.actualDividerPercent")), QStringLiteral("50"));
    }

    // The user drags the bar (unless moves are disabled) and double-clicks
    // it to collapse a side.
    void dividerBarByMouse()
    {
        Fixture f;
        f.eval(QStringLiteral("var d = new VjDynamicDividerWgt(w, w1, w2); d.show(); d.width = 210; d.height = 100;"));
        auto* divider = qobject_cast<VyDynamicDividerWgt*>(f.eval(QStringLiteral("d.getWidget()")).toQObject());
        QVERIFY(divider);
        QWidget* bar = divider->getDividerBar();
        // The points are in the bar's own coordinates, (4, 50) being the middle of a bar 8 wide
        // and 100 high. sendEvent() delivers at once, so the events can live on the stack. The
        // move carries no button of its own but has the left one held, as in a real drag. The bar
        // has already moved when the release maps its point to the screen, so that position lies
        // further on; the expected width counts the move event alone.
        auto drag = [bar](int dx) {
            const QPoint from(4, 50);
            QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            const QPoint to = from + QPoint(dx, 0);
            QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(bar, &release);
        };
        drag(30);
        // The first side starts at 99, half of the 198 pixels of room, and 30 more make 129.
        QCOMPARE(divider->getFirstWidget()->width(), 129);
        f.eval(QStringLiteral("d.moveDisabled = true;"));
        drag(-50);
        QCOMPARE(divider->getFirstWidget()->width(), 129);
        // Moves are still disabled here, so this also shows that the double click collapses a side
        // regardless of that setting.
        QTest::mouseDClick(bar, Qt::LeftButton);
        QCOMPARE(f.str(QStringLiteral("d.minimized")), QStringLiteral("true"));
    }

    // The editor's fields follow the record's types; edits are written back,
    // untouched floats keep every digit, and the source record may go.
    void settingsEditing()
    {
        Fixture f;
        // The record is emptied and released right after the fields are built, so an editor that
        // read from it later would find nothing. The keys are added in a fixed order, which the
        // getKey() checks rely on.
        f.eval(QStringLiteral("var s = new VySettingsWidget(w); var r = new VySettings(); r.setStringValue('name', 'a');"
                              "r.setIntValue('count', 3); r.setFloatValue('ratio', 0.1 + 0.2); r.setFloatValue('scale', 2.5);"
                              "r.setBoolValue('on', false); s.buildFromSettings(r); r.clear(); r = null;"));
        f.collect();
        auto* editor = qobject_cast<VySettingsEditorWidget*>(f.eval(QStringLiteral("s.getWidget()")).toQObject());
        QVERIFY(editor);
        QCOMPARE(editor->getNumFields(), 5);
        // The editor type follows the value type: text and floats use a line edit, integers a spin
        // box and booleans a check box. A wrong type makes the cast null, and the combined check
        // below stops the test before a null pointer is used.
        auto* name = qobject_cast<QLineEdit*>(editor->getFieldEditor(QStringLiteral("name")));
        auto* count = qobject_cast<QSpinBox*>(editor->getFieldEditor(QStringLiteral("count")));
        auto* ratio = qobject_cast<QLineEdit*>(editor->getFieldEditor(QStringLiteral("ratio")));
        auto* scale = qobject_cast<QLineEdit*>(editor->getFieldEditor(QStringLiteral("scale")));
        auto* on = qobject_cast<QCheckBox*>(editor->getFieldEditor(QStringLiteral("on")));
        QVERIFY(name && count && ratio && scale && on);
        // The sum 0.1 + 0.2 needs 17 digits to read back as the same double. A field showing 0.3
        // would write back a different number, and the === comparison below would fail.
        QCOMPARE(ratio->text(), QStringLiteral("0.30000000000000004"));
        name->setText(QStringLiteral("b"));
        // A spin box starts with a range of 0 to 99 and would turn -7 into 0, so the editor has to
        // widen the range for this value to come back.
        count->setValue(-7);
        on->setChecked(true);
        // Text that is not a number does not reach the record: applying writes the 2.5 the field
        // was built with.
        scale->setText(QStringLiteral("not a number"));
        QCOMPARE(f.str(QStringLiteral("var o = new VySettings(); s.applyToSettings(o);"
                                      "[o.getStringValue('name'), o.getIntValue('count'), o.getFloatValue('ratio') === 0.1 + 0.2,"
                                      " o.getFloatValue('scale'), o.getBoolValue('on'), o.getKey(0), o.getKey(4)].join()")),
                 QStringLiteral("b,-7,true,2.5,true,name,on"));
        scale->setText(QStringLiteral("1e3"));
        // The same record is written a second time, so applying overwrites the key's earlier 2.5.
        // Exponent notation is accepted: 1e3 gives 1000.
        QCOMPARE(f.str(QStringLiteral("s.applyToSettings(o); o.getFloatValue('scale')")), QStringLiteral("1000"));
        // Rebuilding replaces the fields.
        f.eval(QStringLiteral("var t = new VySettings(); t.setIntValue('only', 1); s.buildFromSettings(t);"));
        // The pointers taken above belong to the fields of the first record, so they should not be
        // used past the rebuild. Looking up a key of the old record now gives null.
        QCOMPARE(editor->getNumFields(), 1);
        QVERIFY(!editor->getFieldEditor(QStringLiteral("name")));
    }
};

// The macro supplies main(), with the application object that widgets need before any is created.
// The moc file is included below it because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestSceneSelection)
#include "tst_sceneselection.moc"
