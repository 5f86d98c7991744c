// The combo edit as scripts see it: its construction rule and second name,
// the text field members, the items list with validation, the plain and
// record-described validators, the forwarded signals, the items menu, and
// calls on a combo edit whose widget is gone.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vycomboedit.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QWidget>

namespace {

// rec({...}) builds a settings record (bools, texts, bounds as floats, other
// numbers as integers); desc(r) lists it as "key=value" in key order.
const char* const helpers =
    "function rec(o) { var s = new VySettings();"
    "  for (var k in o) { var v = o[k];"
    "    if (typeof v == 'boolean') s.setBoolValue(k, v);"
    "    else if (typeof v == 'string') s.setStringValue(k, v);"
    "    else if (k == 'bottom' || k == 'top') s.setFloatValue(k, v);"
    "    else s.setIntValue(k, v); }"
    "  return s; }"
    "function desc(s) { if (!s) return 'null'; var out = [];"
    "  for (var i = 0; i < s.getNumValues(); ++i) { var k = s.getKey(i);"
    "    out.push(k + '=' + s.getStringValue(k)); }"
    "  return out.join(' '); }";

} // namespace

class TestComboEdit : public QObject
{
    Q_OBJECT

    // `w` wraps a child of the top widget, `e` a combo edit in it; `log`
    // collects every forwarded signal as name(args).
    struct Fixture : VyParentFixture
    {
        // `e` is built with a parent only, so it has the drop-down button that the menu test
        // clicks. `arguments` is not a real array, so it is copied with `slice` before it can be
        // joined; a signal without arguments is logged with empty brackets, as in
        // `returnPressed()`.
        Fixture()
        {
            eval(QString::fromLatin1(helpers)
                 + QStringLiteral("var w = new VyWidget(q), e = new VjComboEdit(w), log = [];"
                                  "['itemChanged', 'textChanged', 'textEdited', 'cursorPositionChanged',"
                                  " 'returnPressed', 'editingFinished', 'selectionChanged'].forEach(function(s) {"
                                  "  e[s].connect(function() {"
                                  "    log.push(s + '(' + Array.prototype.slice.call(arguments).join() + ')'); }); });"));
        }
        // The cast gives null when the expression does not yield a combo edit. The construction
        // test checks for that; other callers use the result directly and need a live widget.
        VyComboEdit* combo(const QString& name = QStringLiteral("e"))
        {
            return qobject_cast<VyComboEdit*>(eval(name + QStringLiteral(".getWidget()")).toQObject());
        }
        // Gives the name of the validator's exact class, or `none` when nothing is installed, so a
        // row can expect either in the same column.
        QString validatorClass()
        {
            const QValidator* v = combo()->getValidator();
            return v ? QString::fromLatin1(v->metaObject()->className()) : QStringLiteral("none");
        }
        // Reads and empties the log in one script, so each comparison sees only the signals since
        // the previous call.
        QString takeLog() { return str(QStringLiteral("var l = log.join(' '); log = []; l")); }
    };

private slots:
    // Runs before the tests; the test object owns the application object.
    void initTestCase() { new VyApp(this); }

    // The replaced create rule: a parent wrapper and an optional bool, which
    // shows the host's drop-down button (true when left out).
    void construction_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const QString error = QStringLiteral("Error: Invalid argument(s) when constructing VjComboEdit");
        QTest::newRow("parent only: true") << "new VjComboEdit(w)" << "button";
        QTest::newRow("second name, false") << "new VyComboEdit(w, false)" << "no button";
        QTest::newRow("called without new") << "VjComboEdit(w, true)" << "button";
        QTest::newRow("number converts") << "new VjComboEdit(w, 0)" << "no button";
        // The script language itself would treat an object as true, so this row pins down a rule
        // of the constructor's own.
        QTest::newRow("object does not convert: false") << "new VjComboEdit(w, {})" << "no button";
        // An argument passed as undefined still counts as given, so the default of true does not
        // apply.
        QTest::newRow("undefined: false") << "new VjComboEdit(w, undefined)" << "no button";
        QTest::newRow("no argument") << "new VjComboEdit()" << error;
        QTest::newRow("three arguments") << "new VjComboEdit(w, true, 1)" << error;
        QTest::newRow("parent a number") << "new VjComboEdit(1)" << error;
        QTest::newRow("parent a layout") << "new VjComboEdit(new VyHBoxLayout(w))" << error;
        QTest::newRow("parent null") << "new VjComboEdit(null, true)" << error;
    }

    void construction()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        // The result is stored in `c` so that `combo()` can find it by name, and the closing `c`
        // hands the wrapper back to C++.
        const QScriptValue v = f.eval(QStringLiteral("var c = ") + script + QStringLiteral("; c"));
        // Rows that expect an error end here. If a valid row raises one, its text differs from
        // `button` or `no button` and the comparison fails; if an error row raises none, the
        // comparison further down fails instead.
        if (!f.lastError.isEmpty()) {
            QCOMPARE(f.lastError, expected);
            return;
        }
        VyComboEdit* c = f.combo(QStringLiteral("c"));
        QVERIFY(c);
        QCOMPARE(c->dropDownButton() ? QStringLiteral("button") : QStringLiteral("no button"), expected);
        // `QCOMPARE` needs both sides to have the same type, hence the cast to `QObject*`.
        QCOMPARE(static_cast<QObject*>(c->parentWidget()), f.eval(QStringLiteral("w.getWidget()")).toQObject());
        QCOMPARE(v.toQObject()->objectName(), QStringLiteral("ComboEdit"));
        // The tag belongs to the wrapper only; the widget's own object name stays empty.
        QCOMPARE(c->objectName(), QString());
        // Both names stand for the same constructor, not for two that behave alike.
        QCOMPARE(f.str(QStringLiteral("VyComboEdit === VjComboEdit")), QStringLiteral("true"));
    }

    // Text field members and the item list, as scripts read them back.
    void members_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults")
            << "[e.text, e.alignment == (VyWidget.AlignLeft | VyWidget.AlignVCenter), e.cursorPosition, e.maxLength,"
               " e.modified, e.readOnly, e.undoAvailable, e.redoAvailable, e.acceptableInput, e.hasSelectedText,"
               " e.submenuDelimiter, e.menuSelectionIncludesPath, e.holdModifierAppend, '[' + e.appendDelimiter + ']',"
               " e.usePathPopUp, e.items().length].join()"
            << ",true,0,32767,false,false,false,false,true,false,/,true,false,[ ],false,0";
        QTest::newRow("properties write through")
            << "e.text = 'abc'; e.placeholderText = 'p'; e.maxLength = 2; e.readOnly = true; e.inputMask = '';"
               "e.submenuDelimiter = '|'; e.appendDelimiter = ';'; e.usePathPopUp = true;"
               "e.menuSelectionIncludesPath = false; e.holdModifierAppend = true; e.alignment = VyWidget.AlignRight;"
               "[e.text, e.placeholderText, e.readOnly, e.submenuDelimiter, e.appendDelimiter, e.usePathPopUp,"
               " e.menuSelectionIncludesPath, e.holdModifierAppend, e.alignment & VyWidget.AlignRight].join()"
            << "ab,p,true,|,;,true,false,true,2";
        QTest::newRow("cursor and selection")
            << "e.text = 'hello world'; e.home(); e.cursorForward(true, 5);"
               "var a = [e.selectedText, e.selectionStart(), e.cursorPosition];"
               "e.end(); e.cursorWordBackward(true); a.push(e['selectedText()']()); e.deselect();"
               "e.cursorBackward(); e.cursorBackward(true); a.push(e.selectedText, e['hasSelectedText()']()); a.join()"
            << "hello,0,5,world,o,true";
        QTest::newRow("huge steps end at the text's end")
            << "e.text = 'abc'; e.home(); e.cursorForward(false, 2147483647); var p = e.cursorPosition;"
               "e.cursorBackward(false, -2147483647); [p, e.cursorPosition].join()"
            << "3,3";
        QTest::newRow("selections reaching past the text stop at its ends")
            << "e.text = 'abc'; e.setSelection(1, 2147483647); var a = [e.selectedText, e.cursorPosition];"
               "e.setSelection(2, -2147483648); a.push(e.selectedText, e.cursorPosition); a.join()"
            << "bc,3,ab,0";
        QTest::newRow("editing, undo and redo")
            << "e.text = 'abcd'; e.end(); e.backspace(); e.home(); e.del(); var a = [e.text, e.undoAvailable];"
               "e.undo(); a.push(e.text, e.redoAvailable); e.redo(); a.push(e.text);"
               "e.setSelection(0, 1); e.cut(); e.end(); e.paste(); a.push(e.text); e.selectAll(); e.copy();"
               "e.clearText(); e.paste(); e.modified = false; a.push(e.text, e.modified); a.join()"
            << "bc,true,abc,true,bc,cb,cb,false";
        QTest::newRow("items: default forms validate, duplicates and empties are dropped")
            << "e.addItem('b'); e.addItem('a', false); e.addItem('b'); e.addItem('');"
               "e.insertItem(0, 'z'); e.insertItem(99, 'y'); e.insertItem(-3, 'x');"
               "e.addItems(['m', 'a', 'n']); e.insertItems(1, ['p', 'q'], false); e.items().join()"
            << "z,p,q,b,a,y,x,m,n";
        QTest::newRow("find, remove and clear items")
            << "e.addItems(['a', 'b', 'c']); var a = [e.findItem('b'), e.findItem('B'), e.findItem('')];"
               "e.removeItem('b'); e.removeItem('nope'); a.push(e.items().join('')); e.clear();"
               "a.push(e.items().length, e.text); a.join()"
            << "1,-1,-1,ac,0,";
        QTest::newRow("validate against the installed validator")
            << "e.setIntValidator(0, 50); e.addItems(['7', '700', 'x', '-1']); e.addItem('99');"
               "e.addItem('99', false); e.insertItem(0, '8'); e.insertItems(0, ['123', '5']); e.items().join()"
            << "5,8,7,99";
    }

    void members()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.str(script), expected);
    }

    // Plain validators install Qt's validators; setValidator and
    // getValidatorSettings use records. Each row: setup, the installed
    // class, then what the validator makes of three inputs (a=acceptable,
    // i=intermediate, x=invalid), then the kept record's description.
    void validators_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("validatorClass");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("description");
        const QStringList numbers{QStringLiteral("5"), QStringLiteral("1e300"), QStringLiteral("-2147483648")};
        QTest::newRow("double with equal bounds: Qt's defaults")
            << "e.setDoubleValidator(5, 5, -1)" << "QDoubleValidator" << numbers << "aaa" << "null";
        QTest::newRow("double with a range, standard notation")
            << "e.setDoubleValidator(0, 10, 1)" << "QDoubleValidator" << numbers << "aix" << "null";
        QTest::newRow("int with equal bounds: Qt's range")
            << "e.setIntValidator(0, 0)" << "QIntValidator" << numbers << "axa" << "null";
        QTest::newRow("regexp with only a pattern: case-sensitive")
            << "e.setRegExValidator('ab+')" << "QRegExpValidator"
            << QStringList{"abb", "ABB", "a"} << "axi" << "null";
        QTest::newRow("regexp, case-insensitive")
            << "e.setRegExValidator('ab+', false)" << "QRegExpValidator"
            << QStringList{"abb", "ABB", "a"} << "aai" << "null";
        QTest::newRow("record: int")
            << "e.setValidator(rec({validator: 'int', bottom: 1, top: 9}))" << "QIntValidator" << numbers << "axx"
            << "validator=int bottom=1 top=9";
        QTest::newRow("record merges with a plain validator of the same kind")
            << "e.setIntValidator(1, 9); e.setValidator(rec({validator: 'int', top: 99}))" << "QIntValidator"
            << QStringList{"50", "0", "100"} << "aix" << "validator=int bottom=1 top=99";
        QTest::newRow("record describes a later plain validator")
            << "e.setValidator(rec({validator: 'int'})); e.setRegExValidator('x', false)"
            << "QRegExpValidator" << QStringList{"X", "", "y"} << "aix"
            << "validator=regexp expression=x caseSensitive=false";
        QTest::newRow("record: nodename")
            << "e.setValidator(rec({validator: 'NodeName', noDots: true}))" << "VyNodeNameValidator"
            << QStringList{"abc", "a.b", "a b"} << "axx"
            << "validator=nodename noSpaces=true noMultiSpaces=false multiSpaceIsIntermediate=false"
               " noSpaceSlash=false noDotSlash=false multiSlashIsIntermediate=false illegalCharactersExpression="
               " noDots=true noLeadingDot=false noMultiDots=false noSlashes=true emptyIsIntermediate=true";
        QTest::newRow("unknown kind removes the validator, the copy is kept")
            << "e.setIntValidator(1, 2); e.setValidator(rec({validator: 'bogus'}))" << "none" << QStringList{}
            << "" << "validator=bogus";
        QTest::newRow("null record removes the validator")
            << "e.setValidator(rec({validator: 'float'})); e.setValidator(null)" << "none" << QStringList{} << ""
            << "";
    }

    void validators()
    {
        QFETCH(QString, setup);
        QFETCH(QString, validatorClass);
        QFETCH(QStringList, inputs);
        QFETCH(QString, states);
        QFETCH(QString, description);
        Fixture f;
        f.eval(setup);
        // Stops at a script error in the setup, which would otherwise show up as a wrong
        // validator.
        QVERIFY2(f.lastError.isEmpty(), qPrintable(f.lastError));
        QCOMPARE(f.validatorClass(), validatorClass);
        QString got;
        // A copy is taken because `validate` takes its text by reference and may change it.
        for (QString input : inputs) {
            int pos = 0;
            const QValidator::State s = f.combo()->getValidator()->validate(input, pos);
            got += s == QValidator::Acceptable ? 'a' : s == QValidator::Intermediate ? 'i' : 'x';
        }
        QCOMPARE(got, states);
        QCOMPARE(f.str(QStringLiteral("desc(e.getValidatorSettings())")), description);
    }

    // The kept record is the wrapper's child, the same object on each call;
    // the script's own record is never changed; replaced validators that
    // the wrapper made are deleted.
    void keptRecordAndValidatorLife()
    {
        Fixture f;
        // The second record has only `bottom`, so the kept one becomes 1 to 5. The script's `r`
        // still has just `top=5`, because the merge works on a separate record.
        QCOMPARE(f.str(QStringLiteral("var r = rec({validator: 'float', top: 5}); e.setValidator(r);"
                                      "e.setValidator(rec({validator: 'float', bottom: 1})); desc(r)")),
                 QStringLiteral("validator=float top=5"));
        QCOMPARE(f.str(QStringLiteral("var k = e.getValidatorSettings(); [k === r, k == e.getValidatorSettings(),"
                                      " k.getFloatValue('bottom'), k.getFloatValue('top')].join()")),
                 QStringLiteral("false,true,1,5"));
        QCOMPARE(f.eval(QStringLiteral("k")).toQObject()->parent(), f.eval(QStringLiteral("e")).toQObject());
        // `QPointer` turns null when its object is deleted, so the old validator can be checked
        // without touching freed memory.
        QPointer<const QValidator> first = f.combo()->getValidator();
        f.eval(QStringLiteral("e.setIntValidator(1, 2)"));
        // An object released with `deleteLater` goes only when its event is handled, and no event
        // loop runs here, so those events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QPointer<const QValidator> second = f.combo()->getValidator();
        // `second` is fetched before this, since `combo()` has no widget to give afterwards. The
        // validator must go with the widget as well, not only when it is replaced.
        delete f.combo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
    }

    // The host's signals reach the script with their arguments.
    void signalsAreForwarded()
    {
        Fixture f;
        f.top.show();
        // Keys go to the inner line edit, the widget that handles typing.
        QLineEdit* edit = f.combo()->lineEdit();
        f.eval(QStringLiteral("e.text = 'ab'"));
        QCOMPARE(f.takeLog(), QStringLiteral("textChanged(ab) cursorPositionChanged(-1,2)"));
        // Typing emits `textEdited` before `textChanged`; setting the text from a script, as
        // above, gives no `textEdited`.
        QTest::keyClick(edit, Qt::Key_C);
        QCOMPARE(f.takeLog(), QStringLiteral("textEdited(abc) textChanged(abc) cursorPositionChanged(2,3)"));
        f.eval(QStringLiteral("e.selectAll()"));
        QCOMPARE(f.takeLog(), QStringLiteral("selectionChanged()"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.takeLog(), QStringLiteral("returnPressed() editingFinished()"));
    }

    // Picking from the items menu: the pick (whole item or its last path
    // segment) replaces the text or, with a modifier held and
    // holdModifierAppend on, is appended; itemChanged carries the pick.
    void itemsMenu_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("menuPath");
        QTest::addColumn<QString>("expected");
        // With the path pop-up off, `a/b` is one entry and the delimiter has no effect.
        QTest::newRow("flat list")
            << "e.addItems(['a/b', 'c'])" << QStringList{"a/b"} << "a/b|itemChanged(a/b)";
        // `a/b` and `a/c` share the submenu `a`, and the pick gives the whole path.
        QTest::newRow("path pop-up, whole path")
            << "e.usePathPopUp = true; e.addItems(['a/b', 'a/c', 'd'])" << QStringList{"a", "c"}
            << "a/c|itemChanged(a/c)";
        // The delimiter may be longer than one character: `x::y::z` becomes three levels and only
        // `z` is reported.
        QTest::newRow("path pop-up, last segment")
            << "e.usePathPopUp = true; e.menuSelectionIncludesPath = false; e.submenuDelimiter = '::';"
               "e.addItems(['x::y::z'])"
            << QStringList{"x", "y", "z"} << "z|itemChanged(z)";
    }

    void itemsMenu()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, menuPath);
        QFETCH(QString, expected);
        Fixture f;
        // The log is emptied after the text is set, so it covers the pick alone. The old text `a`
        // has to be replaced by the pick.
        f.eval(setup + QStringLiteral("; e.text = 'a'; log = []"));
        f.top.show();
        QStringList seen;
        // Walks the open menus down the path and triggers the last entry.
        std::function<void(int)> step = [&](int level) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions()) {
                if (a->text() != menuPath.at(level))
                    continue;
                seen << a->text();
                if (level + 1 < menuPath.size()) {
                    a->menu()->popup(QPoint(0, 0));
                    // The next level waits for the event loop, so the submenu is the active popup
                    // by then. `level` is captured by value because this call has ended when the
                    // timer fires.
                    QTimer::singleShot(0, [&, level] { step(level + 1); });
                } else {
                    a->trigger();
                    // Triggering an action from code does not close the menus, so they are closed
                    // from the innermost outwards until none is left.
                    for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget())
                        w->close();
                }
                return;
            }
        };
        // The walk is scheduled before the click, because it has to run while `click()` is still
        // inside the menu: `seen` is compared straight afterwards, with no further wait.
        QTimer::singleShot(0, [&] { step(0); });
        f.combo()->dropDownButton()->click();
        QCOMPARE(seen, menuPath);
        QCOMPARE(f.str(QStringLiteral("e.text + '|' + log.filter(function(s) { return s.indexOf('item') == 0; })")),
                 expected);
    }

    // A pick made with Shift or Control held appends only when
    // holdModifierAppend is on, after the delimiter when there is text.
    void appendOnModifier_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // The old `a`, the delimiter and the pick `b` give `a, b`; the signal still carries only
        // `b`.
        QTest::newRow("shift appends") << "e.holdModifierAppend = true; e.appendDelimiter = ', '"
                                       << int(Qt::ShiftModifier) << "a, b";
        QTest::newRow("control appends") << "e.holdModifierAppend = true" << int(Qt::ControlModifier) << "a b";
        QTest::newRow("no modifier replaces") << "e.holdModifierAppend = true" << 0 << "b";
        // `holdModifierAppend` is off by default, so a held Shift has no effect.
        QTest::newRow("off: replaces") << "" << int(Qt::ShiftModifier) << "b";
        QTest::newRow("empty text takes no delimiter")
            << "e.holdModifierAppend = true; e.text = ''" << int(Qt::ShiftModifier) << "b";
    }

    void appendOnModifier()
    {
        QFETCH(QString, setup);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        Fixture f;
        // The text is set before the row's setup, so a row can override it, as the one with empty
        // text does.
        f.eval(QStringLiteral("e.text = 'a';") + setup + QStringLiteral("; log = []"));
        // The pick is made directly with the modifiers as an argument, so the test needs neither
        // an open menu nor keys held down.
        f.combo()->chooseItem(QStringLiteral("b"), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.str(QStringLiteral("e.text + '|' + log.filter(function(s) { return s.indexOf('item') == 0; })")),
                 expected + QStringLiteral("|itemChanged(b)"));
    }

    // Once the host widget is gone every member does nothing and answers
    // the type's default.
    void deletedWidget()
    {
        Fixture f;
        // A validator record is installed first, so that the empty answer below comes from the
        // lost widget and not from a record that never existed.
        f.eval(QStringLiteral("e.text = 'x'; e.setValidator(rec({validator: 'int'}));"));
        delete f.combo();
        // A missing record joins as nothing, which explains the two commas after the second -1.
        // The calls before it add no item and leave the text empty.
        QCOMPARE(f.str(QStringLiteral("e.addItem('a'); e.setIntValidator(1, 2); e.setValidator(rec({validator: 'int'}));"
                                      "e.text = 'y'; [e.text, e.items().length, e.findItem('a'), e.selectionStart(),"
                                      " e.getValidatorSettings(), e.acceptableInput, e.usePathPopUp].join()")),
                 QStringLiteral(",0,-1,-1,,false,false"));
        // The wrapper outlives its combo edit, so it can still be handed over here.
        QVERIFY(vySweepObject(f.eval(QStringLiteral("e")).toQObject()) > 60);
    }
};

QTEST_MAIN(TestComboEdit)
#include "tst_comboedit.moc"
