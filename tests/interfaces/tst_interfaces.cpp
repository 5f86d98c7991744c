// The script interface of each class as its meta-object publishes it:
// properties (type, writable), signals, public slots with their results and
// short forms, and enumerations with their values. Every listed member must
// be there, every type in it must be a registered meta-type (else a script
// cannot call or receive it), and the class may publish no public slot,
// signal, property or enumeration of its own beyond the list.
//
// One row per class. Lines of a row:
//   p NAME TYPE r|rw        property
//   s SIGNATURE             signal (normalized)
//   f SIGNATURE [RESULT]    public slot; a parameter written "T=" may be left
//                           out from there on (each short form is expected)
//   e NAME KEY=VALUE,...    enumeration

#include "vyscripttest.h"

#include "vyclassfactory.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>

namespace {

// Looks the class up by name among the factories of the plugin the fixture loaded and returns the
// meta-object its factory reports, so no object of the class has to be created. The first factory
// with that name wins. An unknown name gives a null pointer, which publishedInterface() turns into
// a test failure before it uses the result.
const QMetaObject* classMeta(const QString& className)
{
    for (VyClassFactory* f : VyScriptFixture::plugin().factories())
        if (QString::fromLatin1(f->className()) == className)
            return f->metaObject();
    return nullptr;
}

// A pointer to const converts as the plain pointer does.
bool knownType(QByteArray name)
{
    // Only a name with both the prefix and the final star is shortened: "const QWidget*" loses its
    // first 6 characters and is looked up as "QWidget*". Other names go to the lookup as they
    // stand.
    if (name.startsWith("const ") && name.endsWith('*'))
        name = name.mid(6);
    // An empty name and "void" mean that nothing is returned, so they pass without a lookup. For
    // the rest QMetaType::type() goes by the registered name, so a typedef must be registered
    // under the very spelling that the meta-object holds.
    return name.isEmpty() || name == "void" || QMetaType::type(name.constData()) != QMetaType::UnknownType;
}

// "f(int,QString=,int=) R" -> f(int,QString,int), f(int,QString), f(int).
QStringList expandShortForms(const QString& signature)
{
    // The parts are cut by position: for "f(int,QString=,int=)" the parenthesis is at 1 and the
    // size is 20, so the inner text is the 17 characters from 2 on, without the closing
    // parenthesis. The caller must therefore pass a signature that ends in ")", with the result
    // already taken off.
    const int open = signature.indexOf(QLatin1Char('('));
    const QString name = signature.left(open);
    const QString inner = signature.mid(open + 1, signature.size() - open - 2);
    // Splitting an empty string would give one empty entry, so "clear()" gets an empty list
    // instead and ends up with the single form "clear()". The split is at each comma, which means
    // a parameter type in a row cannot itself contain one.
    const QStringList params = inner.isEmpty() ? QStringList() : inner.split(QLatin1Char(','));
    QStringList forms;
    QStringList plain;
    for (const QString& p : params)
        plain << QString(p).remove(QLatin1Char('='));
    // The full form comes first, with the "=" marks removed since they are notation of the rows
    // and no part of a C++ signature.
    forms << name + QLatin1Char('(') + plain.join(QLatin1Char(',')) + QLatin1Char(')');
    // Here n is the number of parameters kept. Walking back from the last one, the loop stops at
    // the first parameter without "=", as C++ lets only trailing arguments be left out. For
    // insertItem(QWidget*,int=,int=) n is 2, giving (QWidget*,int), then 1, giving (QWidget*), and
    // at 0 the loop ends. With clear(int=) it reaches 0 and adds clear().
    for (int n = params.size() - 1; n >= 0 && params.at(n).endsWith(QLatin1Char('=')); --n)
        forms << name + QLatin1Char('(') + plain.mid(0, n).join(QLatin1Char(',')) + QLatin1Char(')');
    return forms;
}

} // namespace

// Data-driven Qt test: initTestCase() prepares the meta-types once, publishedInterface_data()
// fills the table, and publishedInterface() then runs once for each row of it. The rows hold the
// expectations as text, so an interface change normally needs an edit of a row and not of the
// checking code.
class TestInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the data and test functions, which matters because the type checks
    // look into the global meta-type registry. The fixture is static so that it outlives this
    // function and stays in place while the rows are checked.
    void initTestCase()
    {
        // Meta-types of the script signatures are registered with the engine,
        // or (the menu types) by the first object of their class.
        static VyParentFixture fixture;
        // A script error evaluates to something other than a QObject and fails here. Qt Test then
        // skips the rows, rather than reporting each menu signature as having unregistered types.
        QVERIFY(fixture.eval(QStringLiteral("new VyPopupMenu(w)")).isQObject());
    }

    // Qt Test pairs this function with publishedInterface() by the _data suffix and calls it first
    // to build the table.
    void publishedInterface_data()
    {
        // The column names and types must agree with the QFETCH lines in publishedInterface(). The
        // string literals streamed into the rows are converted to QString by Qt Test.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("members");

        // toggleState and toggleType are declared as int although the enumerations are published
        // beside them. The type name is compared literally, so a property declared with the
        // enumeration type itself would fail this row. The same holds for the other int properties
        // below that have an enumeration in their row.
        QTest::newRow("VyButton") << "VyButton" << R"(
p autoExclusive bool rw
p autoRepeat bool rw
p checkable bool rw
p checked bool rw
p down bool rw
p autoRepeatDelay int rw
p autoRepeatInterval int rw
p icon QIcon rw
p iconSize QSize rw
p shortcut QKeySequence rw
p text QString rw
p pixmap QPixmap rw
p toggleButton bool r
p exclusiveToggle bool r
p on bool r
p toggleState int r
p toggleType int r
e VJToggleState Off=0,NoChange=1,On=2
e VJToggleType SingleShot=0,Toggle=1,Tristate=2
s pressed()
s released()
s clicked()
s toggled(bool)
s stateChanged(int)
f toggle()
)";
        // setToggleButton and setCheckable are listed because they are public slots. The setters
        // of the other properties have no line here, so turning one of them, say that of flat,
        // into a public slot of this class would be reported as unlisted until the row names it.
        QTest::newRow("VyPushButton") << "VyPushButton" << R"(
p autoDefault bool rw
p default bool rw
p flat bool rw
p buttonStyle int rw
p buttonTextFormat int rw
p primitive QString rw
p downArrowPrimitive QString rw
p textStyle QString rw
p elideMode int rw
p displayDownArrow bool rw
p iconMetric QString rw
p downArrowMetric QString rw
p sizedFromIcon bool rw
p collapseEmptySpace bool rw
p minimumWidthText QString rw
e ButtonStyle BCommand=0,BTool=1,BDefault=2,BBasic=3,BNoFrame=4,BCustom=5
s buttonStyleChanged(int)
s buttonTextFormatChanged(int)
s primitiveChanged(QString)
s downArrowPrimitiveChanged(QString)
s textStyleChanged(QString)
s elideModeChanged(int)
s displayDownArrowChanged(bool)
s iconMetricChanged(QString)
s downArrowMetricChanged(QString)
s sizedFromIconChanged(bool)
s collapseEmptySpaceChanged(bool)
f setToggleButton(bool)
f setCheckable(bool)
)";
        QTest::newRow("VyCheckBox") << "VyCheckBox" << R"(
p checked bool rw
p tristate bool rw
)";
        QTest::newRow("VyRadioButton") << "VyRadioButton" << R"(
p checked bool rw
)";
        // clicked(bool) and clicked() need a line each. Signal lines are not expanded, so the "="
        // notation cannot be used for a signal whose argument may be left out.
        QTest::newRow("VyGroupBox") << "VyGroupBox" << R"(
p alignment int rw
p checkable bool rw
p checked bool rw
p flat bool rw
p title QString rw
p columns int rw
p orientation int rw
p insideMargin int rw
p insideSpacing int rw
s clicked(bool)
s clicked()
s toggled(bool)
f addSpace(int)
)";
        QTest::newRow("VyHGroupBox") << "VyHGroupBox" << "";
        QTest::newRow("VyVGroupBox") << "VyVGroupBox" << "";
        // A result applies to each short form of its line: insert(VyButton*,int) and
        // insert(VyButton*) must both return int. For addButton both forms must return nothing.
        QTest::newRow("VyButtonGroup") << "VyButtonGroup" << R"(
p exclusive bool rw
p radioButtonExclusive bool rw
p selected int rw
p count int r
s pressed(int)
s released(int)
s clicked(int)
f addButton(VyButton*,int=)
f insert(VyButton*,int=) int
f button(int) VyButton*
f buttons() QObjectList
f checkedButton() VyButton*
f id(VyButton*) int
f removeButton(VyButton*)
f remove(VyButton*)
)";
        QTest::newRow("VyHButtonGroup") << "VyHButtonGroup" << "";
        QTest::newRow("VyVButtonGroup") << "VyVButtonGroup" << "";
        // The lookup starts in the class itself and only then goes to its bases, so an exec() with
        // a bool result declared here is found ahead of an inherited one with another result. The
        // two showExtension lines check the same as showExtension(bool=) would, since the
        // meta-object lists an overload and a left-out argument alike.
        QTest::newRow("VyDialog") << "VyDialog" << R"(
p caption QString rw
p orientation int rw
p sizeGripEnabled bool rw
f exec() bool
f close() bool
f setAcceptButton(VyButton*)
f setRejectButton(VyButton*)
f setExtension(VyWidget*)
f extension() VyWidget*
f showExtension()
f hideExtension()
f showExtension(bool)
)";
        // addWidget(VyWidget*,int=,int=) stands for three slots, with three, two and one
        // parameters, and addStretch(int=) for two. Giving a parameter a default value, or taking
        // one away, changes this set and so needs the "=" marks changed too.
        QTest::newRow("VjBasicDialog") << "VjBasicDialog" << R"(
s applyClicked()
f addLayout(VyLayout*,int=)
f addWidget(VyWidget*,int=,int=)
f addStretch(int=)
f addSpacing(int)
f addButton(VyButton*,int=)
f insertWidget(int,VyWidget*,int=,int=)
f insertLayout(int,VyLayout*,int=)
f setAcceptButtonText(QString)
f setApplyButtonText(QString)
f setCancelButtonText(QString)
f showAcceptButton(bool)
f showApplyButton(bool)
f showCancelButton(bool)
f showHelpButton(bool)
f enableApplyButton(bool)
f enableCancelButton(bool)
f enableHelpButton(bool)
f setAcceptButtonEnabled(bool)
f setApplyButtonEnabled(bool)
f setCancelButtonEnabled(bool)
f setHelpButtonEnabled(bool)
f setDefaultButton(VyButton*)
f setAcceptButtonAsDefault()
f setApplyButtonAsDefault()
f setCancelButtonAsDefault()
f setHelpButtonAsDefault()
)";
        // Only one overload of a name can own the call without arguments. For availableGeometry
        // and screenGeometry it is the int form, for screenNumber the widget form, which is why
        // the "=" sits on different lines. In "const QWidget*=" the mark follows the star and is
        // removed before the lookup.
        QTest::newRow("VyDesktopWidget") << "VyDesktopWidget" << R"(
p primaryScreen int r
p screenCount int r
p virtualDesktop bool r
s resized(int)
s screenCountChanged(int)
s workAreaResized(int)
f availableGeometry(int=) QRect
f availableGeometry(const QWidget*) QRect
f availableGeometry(QPoint) QRect
f screenGeometry(int=) QRect
f screenGeometry(const QWidget*) QRect
f screenGeometry(QPoint) QRect
f screenNumber(const QWidget*=) int
f screenNumber(QPoint) int
f screen(int=) QVariantMap
)";
        // The flags of textInteractionFlags travel as a plain int, in the property as well as in
        // its change signal, so neither needs a registered flags type.
        QTest::newRow("VyLabel") << "VyLabel" << R"(
p alignment int rw
p hasSelectedText bool r
p indent int rw
p openExternalLinks bool rw
p pixmap QPixmap rw
p scaledContents bool rw
p selectedText QString r
p text QString rw
p textFormat int rw
p textInteractionFlags int rw
p wordWrap bool rw
p primitive QString rw
p textStyle QString rw
p elideMode int rw
e TextFormat PlainText=0,RichText=1,AutoText=2
s textFormatChanged(int)
s textInteractionFlagsChanged(int)
s primitiveChanged(QString)
s textStyleChanged(QString)
s elideModeChanged(int)
f clear()
f buddy() VyWidget*
f setBuddy(VyWidget*)
)";
        // hasSelectedText and selectedText appear both as a property and as a slot. The two kinds
        // are recorded in separate sets, so a line of one kind does not cover the other. The
        // cursor moves with (bool=,int=) stand for three slots each, down to the call without
        // arguments.
        QTest::newRow("VyLineEdit") << "VyLineEdit" << R"(
p acceptableInput bool r
p alignment int rw
p cursorPosition int rw
p echoMode int rw
p frame bool rw
p hasSelectedText bool r
p inputMask QString rw
p maxLength int rw
p modified bool rw
p placeholderText QString rw
p readOnly bool rw
p redoAvailable bool r
p selectedText QString r
p text QString rw
p undoAvailable bool r
e EchoMode Normal=0,NoEcho=1,Password=2,PasswordEchoOnEdit=3
s lostFocus()
s cursorPositionChanged(int,int)
s editingFinished()
s returnPressed()
s selectionChanged()
s textChanged(QString)
s textEdited(QString)
f hasAcceptableInput() bool
f hasSelectedText() bool
f selectedText() QString
f backspace()
f clearModified()
f cursorBackward(bool=,int=)
f cursorForward(bool=,int=)
f cursorWordBackward(bool=,int=)
f cursorWordForward(bool=,int=)
f del()
f deselect()
f end(bool=)
f home(bool=)
f selectionStart() int
f setSelection(int,int)
f clear()
f copy()
f cut()
f paste()
f redo()
f selectAll()
f undo()
f setDoubleValidator(double,double,int,bool=)
f setIntValidator(int,int)
f setRegExValidator(QString,bool=)
f setValidator(VySettings*)
f getValidatorSettings() VySettings*
)";
        // The pairs of signals that differ only in int or QString are distinct entries of the
        // meta-object. Since the whole signature is compared, losing one overload is reported even
        // while the other remains. insertItem has three forms in all: two from the line with the
        // index and one that takes just the text.
        QTest::newRow("VyComboBox") << "VyComboBox" << R"(
p count int r
p currentItem int rw
p currentText QString rw
p maxVisibleItems int rw
p minimumContentsLength int rw
p insertPolicy int rw
p sizeAdjustPolicy int rw
e InsertPolicy NoInsert=0,InsertAtTop=1,InsertAtCurrent=2,InsertAtBottom=3,InsertAfterCurrent=4,InsertBeforeCurrent=5,InsertAlphabetically=6
e SizeAdjustPolicy AdjustToContents=0,AdjustToContentsOnFirstShow=1,AdjustToMinimumContentsLength=2,AdjustToMinimumContentsLengthWithIcon=3
s activated(int)
s activated(QString)
s currentIndexChanged(int)
s currentIndexChanged(QString)
s highlighted(int)
s highlighted(QString)
s textChanged(QString)
f addItem(QString,QString=)
f addItems(QStringList)
f findData(QString) int
f findText(QString) int
f insertItem(int,QString,QString=)
f insertItems(int,QStringList)
f insertSeparator(int)
f removeItem(int)
f setItemText(int,QString)
f clear()
f itemData(int) QString
f itemText(int) QString
f text(int) QString
f setItemData(int,QString)
f insertItem(QString)
)";
        // Items travel as VyListViewItem*, so that pointer type must be registered or nearly the
        // whole row fails, signals included. getItems() returns the generic QObjectList instead,
        // which needs its own registration under that name.
        QTest::newRow("VyListView") << "VyListView" << R"(
p columns int r
p childCount int r
p treeStepSize int rw
p itemMargin int rw
p sortColumn int rw
p rootIsDecorated bool rw
p showSortIndicator bool rw
p showToolTips bool rw
p allColumnsShowFocus bool rw
p sortOrder int rw
p selectionMode int rw
p resizeMode int rw
p defaultRenameAction int rw
e VJSelectionMode Single=0,Multi=1,Extended=2,NoSelection=3
e VJResizeMode NoColumn=0,AllColumns=1,LastColumn=2
e VJRenameAction Accept=0,Reject=1
e VJWidthMode Manual=0,Maximum=1
e VJItemsMode Selected=0,Unselected=1,Checked=2,NotChecked=3,All=4
s selectionChanged()
s selectionChanged(VyListViewItem*)
s currentChanged(VyListViewItem*)
s clicked(VyListViewItem*)
s clicked(VyListViewItem*,QPoint,int)
s pressed(VyListViewItem*)
s pressed(VyListViewItem*,QPoint,int)
s doubleClicked(VyListViewItem*,QPoint,int)
s returnPressed(VyListViewItem*)
s spacePressed(VyListViewItem*)
s rightButtonClicked(VyListViewItem*,QPoint,int)
s rightButtonPressed(VyListViewItem*,QPoint,int)
s mouseButtonPressed(int,VyListViewItem*,QPoint,int)
s mouseButtonClicked(int,VyListViewItem*,QPoint,int)
s contextMenuRequested(VyListViewItem*,QPoint,int)
s expanded(VyListViewItem*)
s collapsed(VyListViewItem*)
s itemRenamed(VyListViewItem*,int,QString)
s itemRenamed(VyListViewItem*,int)
f addColumn(QString) int
f removeColumn(int)
f setColumnText(int,QString)
f columnText(int) QString
f setColumnAlignment(int,int)
f columnAlignment(int) int
f setColumnWidth(int,int)
f columnWidth(int) int
f hideColumn(int)
f clearSelection()
f sort()
f isRenaming() bool
f clear()
f setSorting(int,bool=)
f setColumnWidthMode(int,int)
f columnWidthMode(int) int
f ensureItemVisible(VyListViewItem*)
f setSelectionAnchor(VyListViewItem*)
f currentItem() VyListViewItem*
f setCurrentItem(VyListViewItem*)
f selectedItem() VyListViewItem*
f isSelected(VyListViewItem*) bool
f setSelected(VyListViewItem*,bool)
f setOpen(VyListViewItem*,bool)
f isOpen(VyListViewItem*) bool
f firstChild() VyListViewItem*
f lastItem() VyListViewItem*
f findItem(QString,int,int=) VyListViewItem*
f getItems(int) QObjectList
f deleteItem(VyListViewItem*)
f header() VyHeader*
)";
        // The two-parameter slots such as setClickEnabled(bool,int) exist beside the properties of
        // similar name. A one-parameter setter published as a slot of this class would be a
        // different signature and would be reported as unlisted.
        QTest::newRow("VyHeader") << "VyHeader" << R"(
p movingEnabled bool rw
p stretchEnabled bool rw
p clickEnabled bool rw
p resizeEnabled bool rw
s clicked(int)
s pressed(int)
s released(int)
s sizeChange(int,int,int)
s indexChange(int,int,int)
s sectionHandleDoubleClicked(int)
f setClickEnabled(bool,int)
f setResizeEnabled(bool,int)
f setStretchEnabled(bool,int)
f isClickEnabled(int) bool
f isResizeEnabled(int) bool
f isStretchEnabled(int) bool
)";
        // Data items pass as QVariant, a type Qt itself knows, so getDataItem() and addDataItem()
        // need no registration for what is stored in them. The navigation slots all depend on the
        // registered VyListViewItem*.
        QTest::newRow("VyListViewItem") << "VyListViewItem" << R"(
p dragEnabled bool rw
p dropEnabled bool rw
p expandable bool rw
p open bool rw
p selectable bool rw
p selected bool rw
p visible bool rw
p enabled bool rw
p multiLinesEnabled bool rw
p id int r
p height int rw
f text(int) QString
f setText(int,QString)
f setPixmap(int,QPixmap)
f key(int,bool) QString
f sortChildItems(int,bool)
f sort()
f depth() int
f childCount() int
f startRename(int)
f setRenameEnabled(int,bool)
f renameEnabled(int) bool
f firstChild() VyListViewItem*
f nextSibling() VyListViewItem*
f parent() VyListViewItem*
f itemAbove() VyListViewItem*
f itemBelow() VyListViewItem*
f insertItem(VyListViewItem*)
f removeItem(VyListViewItem*)
f moveItem(VyListViewItem*)
f compare(VyListViewItem*,int,bool) int
f deleteItem(VyListViewItem*)
f listView() VyListView*
f addDataItem(QString,QVariant)
f getNumDataItems() int
f getDataItem(QString) QVariant
)";
        // VJToggleState has the same three values here as in the VyButton row. The two lines are
        // checked separately, so a change of the numbers in one class shows up even when the other
        // keeps them.
        QTest::newRow("VyCheckListItem") << "VyCheckListItem" << R"(
p on bool rw
p type int r
p tristate bool rw
p state int rw
e VJType RadioButton=0,CheckBox=1,RadioButtonController=2,CheckBoxController=3
e VJToggleState Off=0,NoChange=1,On=2
)";
        // FitToWidth and FitToHeight share the value 1. That passes because each key is looked up
        // by name, and the key count compared is 4, the number of names, not the 3 different
        // values. Several signals also come in an int and a QString form, each with its own line.
        QTest::newRow("VyListBox") << "VyListBox" << R"(
p count int r
p currentItem int rw
p currentText QString rw
p numColumns int r
p numItemsVisible int r
p numRows int r
p topItem int rw
p selected int rw
p selectedItem int rw
p selectionMode int rw
p variableHeight bool rw
p variableWidth bool rw
p columnMode int rw
p rowMode int rw
e SelectionMode Single=0,Multi=1,Extended=2,NoSelection=3
e LayoutMode FixedNumber=0,FitToWidth=1,FitToHeight=1,Variable=2
s highlighted(int)
s selected(int)
s itemSelected(int)
s highlighted(QString)
s textHighlighted(QString)
s selected(QString)
s textSelected(QString)
s selectionChanged()
s onViewport()
s selectionChanged(int)
s currentChanged(int)
s clicked(int)
s clicked(int,QPoint)
s pressed(int)
s pressed(int,QPoint)
s doubleClicked(int)
s returnPressed(int)
s rightButtonClicked(int,QPoint)
s rightButtonPressed(int,QPoint)
s mouseButtonPressed(int,int,QPoint)
s mouseButtonClicked(int,int,QPoint)
s contextMenuRequested(int,QPoint)
s onItem(int)
f clear()
f insertItem(QString)
f removeItem(int)
f text(int) QString
f isSelected(int) bool
f setSelected(int,bool)
f ensureCurrentVisible()
f clearSelection()
f selectAll(bool)
f invertSelection()
f sort(bool=)
)";
        // The four insertItem lines expand to twelve different signatures, three for each kind of
        // first arguments. exec(QPoint,int) and popup(QPoint,int) carry no "=", so a form with the
        // point alone would be reported as unlisted. QMenu* and QScriptValue in these lines are
        // among the types that must be registered before the rows run.
        QTest::newRow("VyPopupMenu") << "VyPopupMenu" << R"(
p checkable bool rw
p tearOff bool rw
s activated(int)
s highlighted(int)
s aboutToShow()
s aboutToHide()
f exec() int
f exec(QPoint,int) int
f popup(QPoint,int)
f numItems() int
f setActiveItem(int)
f idAt(int) int
f idAt(QPoint) int
f insertTearOffHandle(int=,int=) int
f insertItem(QWidget*,int=,int=) int
f insertItem(QScriptValue,int=,int=) int
f insertItem(QScriptValue,QMenu*,int=,int=) int
f insertItem(QPixmap,QString,int=,int=) int
f insertTextItem(QString,int=,int=) int
f insertPixmapItem(QPixmap,int=,int=) int
f insertSubmenuItem(QPixmap,QString,QMenu*,int=,int=) int
f insertTextSubmenuItem(QString,QMenu*,int=,int=) int
f insertPixmapSubmenuItem(QPixmap,QMenu*,int=,int=) int
f insertSeparator(int=) int
f removeItem(int)
f removeItemAt(int)
f clear()
f text(int) QString
f setText(int,QString)
f pixmap(int) QPixmap
f setPixmap(int,QPixmap)
f changeItem(int,QScriptValue)
f whatsThis(int) QString
f setWhatsThis(int,QString)
f isItemEnabled(int) bool
f setItemEnabled(int,bool)
f isItemCheckable(int) bool
f setItemCheckable(int,bool)
f isItemChecked(int) bool
f setItemChecked(int,bool)
f isItemVisible(int) bool
f setItemVisible(int,bool)
f itemParameter(int) int
f setItemParameter(int,int) bool
f connectItem(int,QScriptValue,QScriptValue) bool
f disconnectItem(int,QScriptValue,QScriptValue) bool
f updateItem(int)
)";
        // createWidget() must be given its parent argument, so only the last parameter can go and
        // there are two forms. createLayout() can drop both the parent and the name, which gives
        // three.
        QTest::newRow("VyUiLoader") << "VyUiLoader" << R"(
f load(QString,VyWidget*=) VyWidget*
f createWidget(QString,VyWidget*,QString=) VyWidget*
f createLayout(QString,QObject*=,QString=) VyLayout*
f addPluginPath(QString)
f clearPluginPaths()
f pluginPaths() QStringList
f availableWidgets() QStringList
f availableLayouts() QStringList
f setWorkingDirectory(QString)
f workingDirectory() QString
)";
        // Lines shared by the int and the float slider; an edit here changes what is expected of
        // both. The text begins and ends with a line break, so appending a class's own lines never
        // joins two of them, and the empty lines this leaves are skipped when the row is read.
        const QString sliderCommon = QStringLiteral(R"(
p restorable bool rw
p indeterminate bool rw
p displayAsPercent bool rw
p text QString r
p textEditable bool rw
p clamped bool rw
p textVisible bool rw
p label QString rw
p labelVisible bool rw
p isEditing bool r
p fullLengthEdit bool rw
s editStart()
s editEnd()
s editCancelled()
)");
        QTest::newRow("VjIntSlider") << "VjIntSlider" << sliderCommon + R"(
p value int rw
p defaultValue int rw
p sensitivity int rw
p min int rw
p max int rw
s valueChanged(int)
)";
        // The properties are double but the signal carries a float. Both spellings are compared
        // exactly, and float and double are different meta-types, so making the two agree in the
        // class needs an edit here.
        QTest::newRow("VjFloatSlider") << "VjFloatSlider" << sliderCommon + R"(
p value double rw
p defaultValue double rw
p sensitivity double rw
p min double rw
p max double rw
s valueChanged(float)
)";
        // Does not use sliderCommon because this slider publishes a smaller set: there is no
        // editCancelled() signal, for example, and no indeterminate property. With the shared text
        // those would be reported as missing.
        QTest::newRow("VjEnumSlider") << "VjEnumSlider" << R"(
p value int rw
p defaultValue int rw
p restorable bool rw
p text QString r
p labelVisible bool rw
p label QString rw
p count int r
s valueChanged(int)
s editStart()
s editEnd()
f clear()
f addItem(QString) int
f removeItem(int)
f renameItem(int,QString)
f moveItem(int,int)
f getItem(int) QString
)";
        // VyFloatColor is used by value in two properties and in a signal. It must be a registered
        // meta-type, or the property check on userType() and the parameter check of the signal
        // both report it.
        QTest::newRow("VjColorWgt") << "VjColorWgt" << R"(
p value QColor rw
p floatColorValue VyFloatColor rw
p defaultValue QColor rw
p defaultFloatColorValue VyFloatColor rw
p restorable bool rw
p indeterminate bool rw
p displayAsInt bool rw
p floatMin float rw
p floatMax float rw
p floatClamped bool rw
p isEditing bool r
s colorChanged(QColor)
s floatColorChanged(VyFloatColor)
s editStart()
s editEnd()
)";
        // Lines shared by the two asset views. The menu signal passes its items as QVariantList,
        // which Qt knows already, while VyMenu* has to be registered.
        const QString assetCommon = QStringLiteral(R"(
p selectionMode int rw
e SelectionMode NoSelection=0,SingleSelection=1,MultiSelection=2,ExtendedSelection=3,ContiguousSelection=4
s itemsPerPageChanged()
s mouseLeave()
s scrolling()
s emptyClick()
s contextMenuAboutToShow(VyMenu*,QVariantList)
f clearSelection()
f reset()
f scrollToBottom()
f scrollToTop()
f selectAll()
f getNumPages() int
f setPage(int)
f getPage() int
f setViewListMode()
f setViewIconMode()
)");
        // The setter takes a plain VyAbstractAssetContainer* while the getter and the signals use
        // VyAbstractAssetContainerPtr. These are two type names to the registry, and each must be
        // registered.
        QTest::newRow("VyAssetContainerListView") << "VyAssetContainerListView" << assetCommon + R"(
s containerActivated(VyAbstractAssetContainerPtr)
s containerClicked(VyAbstractAssetContainerPtr)
s containerDoubleClicked(VyAbstractAssetContainerPtr)
s containerEntered(VyAbstractAssetContainerPtr)
s containerPressed(VyAbstractAssetContainerPtr)
f setRootContainer(VyAbstractAssetContainer*)
f getRootContainer() VyAbstractAssetContainerPtr
f updateContainers()
f selectContainers(QStringList) bool
f getSelectedContainers() QVariantList
)";
        // As with the containers, selected assets are returned as a QVariantList, so no list type
        // of VyAssetPtr is required. VyAssetPtr itself still is, for the signals.
        QTest::newRow("VyAssetListView") << "VyAssetListView" << assetCommon + R"(
s assetHoverChanged(VyAssetPtr)
s assetActivated(VyAssetPtr)
s assetClicked(VyAssetPtr)
s assetDoubleClicked(VyAssetPtr)
s assetEntered(VyAssetPtr)
s assetPressed(VyAssetPtr)
f setContainer(VyAbstractAssetContainer*)
f getContainer() VyAbstractAssetContainerPtr
f updateAssets()
f showExtensions(bool)
f isExtensionsShown() bool
f selectAssets(QStringList) bool
f getSelectedAssets() QVariantList
)";
        // Phonon's enumerations reach scripts as numbers; moc spells qint64,
        // qint32 and qreal as qlonglong, int and double.
        QTest::newRow("VyVideoPlayer") << "VyVideoPlayer" << R"(
e ErrorType NoError=0,NormalError=1,FatalError=2
e State LoadingState=0,StoppedState=1,PlayingState=2,BufferingState=3,PausedState=4,ErrorState=5
e AspectRatio AspectRatioAuto=0,AspectRatioWidget=1,AspectRatio4_3=2,AspectRatio16_9=3
e ScaleMode FitInView=0,ScaleAndCrop=1
s finished()
s aboutToFinish()
s bufferStatus(int)
s hasVideoChanged(bool)
s metaDataChanged()
s prefinishMarkReached(int)
s seekableChanged(bool)
s stateChanged(int,int)
s tick(qlonglong)
s totalTimeChanged(qlonglong)
s mutedChanged(bool)
s volumeChanged(double)
f load(QString)
f play(QString)
f play()
f pause()
f stop()
f seek(qlonglong)
f setVolume(float)
f currentTime() qlonglong
f totalTime() qlonglong
f volume() float
f isPlaying() bool
f isPaused() bool
f errorString() QString
f errorType() int
f hasVideo() bool
f isSeekable() bool
f metaData(QString) QStringList
f prefinishMark() int
f setPrefinishMark(int)
f remainingTime() qlonglong
f state() int
f tickInterval() int
f setTickInterval(int)
f transitionTime() int
f setTransitionTime(int)
f aspectRatio() int
f setAspectRatio(int)
f brightness() double
f contrast() double
f hue() double
f saturation() double
f setBrightness(double)
f setContrast(double)
f setHue(double)
f setSaturation(double)
f scaleMode() int
f setScaleMode(int)
f enterFullScreen()
f exitFullScreen()
f setFullScreen(bool)
f isMuted() bool
f setMuted(bool)
)";
        // question() and warning() need at least four strings, while information() and critical()
        // accept three. The difference is part of the check: a three-string warning() in the class
        // would be reported as unlisted.
        QTest::newRow("VJMessageBox") << "VJMessageBox" << R"(
f information(QString,QString,QString,QString=,QString=) int
f question(QString,QString,QString,QString,QString=) int
f warning(QString,QString,QString,QString,QString=) int
f critical(QString,QString,QString,QString=,QString=) int
)";
        // doFileDialog() expands to six forms, from all six parameters down to the bool alone. The
        // first doDirectoryDialog line gives four forms with at most two strings, and the second
        // gives two with exactly three strings, so the lines do not overlap.
        QTest::newRow("VJFileDialog") << "VJFileDialog" << R"(
f doFileDialog(bool,QString=,QString=,QString=,int=,VyWidget*=) QString
f doDirectoryDialog(QString=,QString=,VyWidget*=) QString
f doDirectoryDialog(QString,QString,QString,VyWidget*=) QString
f getOpenFileNames(QString=,QString=,QString=,VyWidget*=) QStringList
f doAudioClipOpenDialog(QString=,VyWidget*=) QString
f doImageDialog(bool,QString=,VyWidget*=) QString
f doVideoClipSaveDialog(QString=,VyWidget*=) QString
)";
        QTest::newRow("VJColorDialog") << "VJColorDialog" << R"(
f getColor(QColor=) QColor
f customCount() int
f customColor(int) QColor
f setCustomColor(int,QColor)
f setStandardColor(int,QColor)
)";
        // Mode arguments are plain numbers; the signal keeps the enumeration.
        QTest::newRow("VyClipboard") << "VyClipboard" << R"(
e Mode Clipboard=0,FindBuffer=2,LastMode=2
s changed(VyClipboard::Mode)
s findBufferChanged()
s dataChanged()
f clear(int=)
f supportsFindBuffer() bool
f text(int=) QString
f text(QString,int=) QString
f setText(QString,int=)
f image() QImage
f pixmap() QPixmap
f setImage(QImage)
f setPixmap(QPixmap)
)";
        // The keys are single bits, and the property is an int, so it can hold a sum such as
        // Stdout plus Stderr, 2 + 4 = 6, which no single key stands for.
        QTest::newRow("VyProcess") << "VyProcess" << R"(
p communication int rw
p arguments QStringList rw
p workingDirectory QString rw
p running bool r
p normalExit bool r
p exitStatus int r
e Communication Stdin=1,Stdout=2,Stderr=4,DupStderr=8
s readyReadStdout()
s readyReadStderr()
s processExited()
s wroteToStdin()
s launchFinished()
f start(QStringList=) bool
f launch(QString,QStringList=) bool
f readStdout() QString
f readStderr() QString
f canReadLineStdout() bool
f canReadLineStderr() bool
f readLineStdout() QString
f readLineStderr() QString
f writeToStdin(QString)
f closeStdin()
f tryTerminate()
f kill()
)";
        // The last two parameters of ensureVisible() can be left out but the two coordinates
        // cannot, so the shortest form is ensureVisible(int,int).
        QTest::newRow("VyScrollArea") << "VyScrollArea" << R"(
p maximumViewportSize QSize r
p alignment int rw
p widgetResizable bool rw
f ensureVisible(int,int,int=,int=)
f ensureWidgetVisible(VyWidget*,int=,int=)
f setWidget(VyWidget*)
f hideFrame()
f setHorizontalScrollbarDisplay(bool)
f setVerticalScrollbarDisplay(bool)
)";
        QTest::newRow("VyScrollView") << "VyScrollView" << "";
        QTest::newRow("VyDateTimeEdit") << "VyDateTimeEdit" << R"(
p date QDate rw
p time QTime rw
p dateTime QDateTime rw
p dateMin QDate rw
p dateMax QDate rw
p timeMin QTime rw
p timeMax QTime rw
p calendarPopup bool rw
p displayFormat QString rw
p dateSeparator QString rw
p timeSeparator QString rw
s dateChanged(QDate)
s dateTimeChanged(QDateTime)
s timeChanged(QTime)
s valueChanged(QDateTime)
)";
        // valueChanged carries a QDate here, a QDateTime in VyDateTimeEdit and a QTime in
        // VyTimeEdit. As the lookup uses the full signature, a signal of the same name with
        // another of these types does not satisfy the row.
        QTest::newRow("VyDateEdit") << "VyDateEdit" << R"(
p min QDate rw
p max QDate rw
p separator QString rw
s valueChanged(QDate)
)";
        QTest::newRow("VyTimeEdit") << "VyTimeEdit" << R"(
p min QTime rw
p max QTime rw
p separator QString rw
s valueChanged(QTime)
)";
        QTest::newRow("VyDial") << "VyDial" << R"(
p value int rw
p min int rw
p max int rw
p notchesVisible bool rw
p tracking bool rw
p wrapping bool rw
p lineStep int rw
p pageStep int rw
p notchSize int r
p notchTarget double rw
s valueChanged(int)
s dialPressed()
s dialMoved(int)
s dialReleased()
)";
        // Each of the four modes has two spellings, so the enumeration must have eight keys for
        // values 0 to 3. Keys are case-sensitive, and Hex and HEX are looked up separately;
        // dropping one spelling fails both its lookup and the count.
        QTest::newRow("VyLCDNumber") << "VyLCDNumber" << R"(
p value double rw
p intValue int rw
p numDigits int rw
p smallDecimalPoint bool rw
p mode int rw
p segmentStyle int rw
e Mode Hex=0,Dec=1,Oct=2,Bin=3,HEX=0,DEC=1,OCT=2,BIN=3
e SegmentStyle Outline=0,Filled=1,Flat=2
s overflow()
f display(QVariant)
f displayString(QString)
f displayFloat(double)
f displayInt(int)
)";
        QTest::newRow("VySplitter") << "VySplitter" << R"(
p orientation int rw
p handleWidth int rw
p childrenCollapsible bool rw
p opaqueResize bool rw
f addWidget(VyWidget*)
f insertWidget(int,VyWidget*)
f indexOf(VyWidget*) int
f setCollapsible(int,bool)
f isCollapsible(int) bool
f setStretchFactor(int,int)
f count() int
f saveState() QByteArray
f restoreState(QByteArray) bool
f widget(int) VyWidget*
)";
        // Many operations exist by index and by page widget, and overloads of one name may differ
        // in their result: insertTab with the index first returns int, the form with the widget
        // first returns nothing. The result is therefore compared per line and not per name.
        QTest::newRow("VyTabWidget") << "VyTabWidget" << R"(
p count int r
p currentPage int rw
p currentIndex int rw
p documentMode bool rw
p movable bool rw
p tabPosition int rw
p tabsClosable bool rw
p usesScrollButtons bool rw
e TabPosition North=0,South=1,West=2,East=3
s currentChanged(int)
s tabCloseRequested(int)
s currentChanged(VyWidget*)
f addTab(VyWidget*,QString) int
f clear()
f cornerWidget() VyWidget*
f currentWidget() VyWidget*
f indexOf(VyWidget*) int
f insertTab(int,VyWidget*,QString) int
f isTabEnabled(int) bool
f removeTab(int)
f setCornerWidget(VyWidget*)
f setTabEnabled(int,bool)
f setTabText(int,QString)
f setTabToolTip(int,QString)
f setTabWhatsThis(int,QString)
f tabText(int) QString
f tabToolTip(int) QString
f tabWhatsThis(int) QString
f widget(int) VyWidget*
f setCurrentWidget(VyWidget*)
f changeTab(VyWidget*,QString)
f currentPageWidget() VyWidget*
f insertTab(VyWidget*,QString,int=)
f isTabEnabled(VyWidget*) bool
f label(int) QString
f page(int) VyWidget*
f removeTabToolTip(VyWidget*)
f setTabEnabled(VyWidget*,bool)
f setTabLabel(VyWidget*,QString)
f setTabToolTip(VyWidget*,QString)
f tabLabel(VyWidget*) QString
f tabToolTip(VyWidget*) QString
f removePage(VyWidget*)
f setCurrentPage(int)
f showPage(VyWidget*)
)";
        // undoAvailable and redoAvailable are both properties and signals, and text is both a
        // property and a slot with an index; each needs its own line. AutoAll is -1, a value that
        // a failed key lookup also returns, so the check below cannot go by the number alone.
        QTest::newRow("VyTextEdit") << "VyTextEdit" << R"(
p paragraphs int r
p lines int r
p length int r
p color QColor rw
p linkUnderline bool r
p modified bool rw
p readOnly bool rw
p redoAvailable bool r
p undoAvailable bool r
p selectedText QString r
p text QString rw
p blockCount int r
p lineCount int r
p characterCount int r
p font QFont rw
p family QString rw
p italic bool rw
p bold bool rw
p weight int rw
p underline bool rw
p textColor QColor rw
p textBackgroundColor QColor rw
p pointSize int rw
p autoFormatting int rw
p tabChangesFocus bool rw
p documentTitle QString rw
p undoRedoEnabled bool rw
p lineWrapMode int rw
p wordWrapMode int rw
p lineWrapColumnOrWidth int rw
p html QString rw
p plainText QString rw
p overwriteMode bool rw
p tabStopWidth int rw
p acceptRichText bool rw
p cursorWidth int rw
p textInteractionFlags int rw
e WrapMode NoWrap=0,WordWrap=1,ManualWrap=2,WrapAnywhere=3,WrapAtWordBoundaryOrAnywhere=4
e LineWrapMode NoLineWrap=0,WidgetWidth=1,FixedPixelWidth=2,FixedColumnWidth=3
e AutoFormattingFlag AutoNone=0,AutoBulletList=1,AutoAll=-1
s textChanged()
s undoAvailable(bool)
s redoAvailable(bool)
s copyAvailable(bool)
s selectionChanged()
s cursorPositionChanged()
f find(QString,bool=,bool=,bool=) bool
f ensureCursorVisible()
f anchorAt(QPoint) QString
f cut()
f copy()
f paste()
f undo()
f redo()
f clear()
f selectAll()
f cursorBackward(bool=,int=)
f cursorForward(bool=,int=)
f cursorWordBackward(bool=,int=)
f cursorWordForward(bool=,int=)
f up(bool=,int=)
f down(bool=,int=)
f lineStart(bool=)
f lineEnd(bool=)
f home(bool=)
f end(bool=)
f pageUp(bool=)
f pageDown(bool=)
f backspace()
f del()
f insertBlock()
f backspaceWord()
f deleteWord()
f insertPlainText(QString)
f insertHtml(QString)
f append(QString)
f scrollToAnchor(QString)
f zoomIn(int=)
f zoomOut(int=)
f text(int) QString
f hasSelectedText() bool
f selectedText() QString
f selectionStart() int
f selectionEnd() int
f selectionParaStart() int
f selectionIndexStart() int
f selectionParaEnd() int
f selectionIndexEnd() int
)";
        // Addresses are passed as QString throughout. QTextBrowser's own signals use QUrl, and
        // those signatures do not match these lines, so the class has to publish the string forms
        // itself or through a base.
        QTest::newRow("VyTextBrowser") << "VyTextBrowser" << R"(
p source QString rw
p searchPaths QStringList rw
p isBackwardAvailable bool r
p isForwardAvailable bool r
p backwardCount int r
p forwardCount int r
p openExternalLinks bool rw
p openLinks bool rw
s backwardAvailable(bool)
s forwardAvailable(bool)
s sourceChanged(QString)
s highlighted(QString)
s linkClicked(QString)
s anchorClicked(QString,QString)
s historyChanged()
f clearHistory()
f historyTitle(int) QString
f historyUrl(int) QString
f backward()
f forward()
f home()
f reload()
)";
    }

    // Works in two passes: first from the list to the meta-object, to find missing or different
    // members, then from the meta-object back to the list, to find members nobody listed.
    // Differences are collected and reported together, so one run shows them all for the class.
    void publishedInterface()
    {
        QFETCH(QString, className);
        QFETCH(QString, members);
        const QMetaObject* mo = classMeta(className);
        // QVERIFY2 leaves the function on failure, which keeps the null pointer from being used
        // below.
        QVERIFY2(mo, qPrintable(className + QStringLiteral(" is not registered")));

        QStringList problems;
        // One set per kind, because a name may occur in several, such as undoAvailable as property
        // and signal. Methods are stored by normalized signature, the other kinds by bare name.
        QSet<QString> slotsSeen, signalsSeen, propertiesSeen, enumsSeen;
        // Skipping empty parts drops the line break that opens each raw string. A row without
        // lines does not enter the loop, but the second pass still runs for it. The words are read
        // by position, so a property line needs all four of them and an enumeration line three.
        for (const QString& line : members.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString kind = t.at(0);
            if (kind == QLatin1String("p")) {
                // Recorded before the lookup and the checks, so a property with a wrong type is
                // reported for that alone and not again as unlisted.
                propertiesSeen << t.at(1);
                // The lookup includes the base classes, so a row may also list an inherited
                // member. A result of -1 ends this line, since the checks after it need a valid
                // index.
                const int i = mo->indexOfProperty(t.at(1).toLatin1().constData());
                if (i < 0) { problems << QStringLiteral("missing property ") + t.at(1); continue; }
                const QMetaProperty p = mo->property(i);
                // Compared as plain text without normalizing, so the row must spell the type just
                // as the meta-object does.
                if (QString::fromLatin1(p.typeName()) != t.at(2))
                    problems << QStringLiteral("property %1 is %2").arg(t.at(1), QString::fromLatin1(p.typeName()));
                if (p.isWritable() != (t.at(3) == QLatin1String("rw")))
                    problems << QStringLiteral("property %1 writable: %2").arg(t.at(1)).arg(p.isWritable());
                // A type can have the right name and still be unknown to the registry; a script
                // could then not read the property.
                if (p.userType() == QMetaType::UnknownType)
                    problems << QStringLiteral("property %1 type unregistered").arg(t.at(1));
            } else if (kind == QLatin1String("e")) {
                enumsSeen << t.at(1);
                const int i = mo->indexOfEnumerator(t.at(1).toLatin1().constData());
                if (i < 0) { problems << QStringLiteral("missing enumeration ") + t.at(1); continue; }
                const QMetaEnum e = mo->enumerator(i);
                const QStringList keys = t.at(2).split(QLatin1Char(','));
                // The loop after this only looks up the listed keys, so a key added to the class
                // is noticed by the count alone. Aliases with equal values count separately.
                if (e.keyCount() != keys.size())
                    problems << QStringLiteral("enumeration %1 has %2 keys").arg(t.at(1)).arg(e.keyCount());
                for (const QString& kv : keys) {
                    const QStringList pair = kv.split(QLatin1Char('='));
                    bool ok = false;
                    // keyToValue() returns -1 for an unknown key, which is also the real value of
                    // AutoAll. The ok flag tells the two apart, and the message shows -999 when
                    // the key was not found.
                    const int v = e.keyToValue(pair.at(0).toLatin1().constData(), &ok);
                    if (!ok || v != pair.at(1).toInt())
                        problems << QStringLiteral("enumeration %1: %2 is %3").arg(t.at(1), pair.at(0)).arg(ok ? v : -999);
                }
            } else {
                // Any other kind letter than "p", "e" or "s" is handled as a slot.
                const bool isSignal = kind == QLatin1String("s");
                // The signature runs to its closing parenthesis (a parameter
                // type may hold a space: "const QWidget*"); the result follows.
                const int close = line.lastIndexOf(QLatin1Char(')'));
                // The kind letter is at position 0, so this takes the characters from 1 up to and
                // including the parenthesis. In "f id(VyButton*) int" it is at 14, which gives "
                // id(VyButton*)" before trimming and leaves " int" for the result.
                const QString signature = line.mid(line.indexOf(kind) + 1, close - line.indexOf(kind)).trimmed();
                const QString resultName = line.mid(close + 1).trimmed();
                const QStringList forms = isSignal ? QStringList{signature} : expandShortForms(signature);
                // No result in the line means void. The converted text is a temporary that lives
                // until the end of this statement, so its pointer may be used inside the call but
                // must not be stored for later.
                const QByteArray result = QMetaObject::normalizedType(resultName.isEmpty() ? "void" : resultName.toLatin1().constData());
                for (const QString& form : forms) {
                    // Qt stores signatures in normalized form, without extra spaces and with
                    // "const T&" reduced to "T". Both the lookup and the comparison in the second
                    // pass need exactly that spelling.
                    const QByteArray sig = QMetaObject::normalizedSignature(form.toLatin1().constData());
                    (isSignal ? signalsSeen : slotsSeen) << QString::fromLatin1(sig);
                    const int i = mo->indexOfMethod(sig.constData());
                    if (i < 0) { problems << QStringLiteral("missing ") + form; continue; }
                    const QMetaMethod m = mo->method(i);
                    const QMetaMethod::MethodType want = isSignal ? QMetaMethod::Signal : QMetaMethod::Slot;
                    // A method that is merely invokable is found by the lookup too, but has
                    // another method type and is reported here, as is a protected or private slot.
                    // Access is not examined for signals.
                    if (m.methodType() != want || (!isSignal && m.access() != QMetaMethod::Public))
                        problems << form + QStringLiteral(" is not a public ") + (isSignal ? "signal" : "slot");
                    // Signals are left out because their lines give no result.
                    if (!isSignal && QByteArray(m.typeName()) != result)
                        problems << form + QStringLiteral(" returns ") + QString::fromLatin1(m.typeName());
                    if (!knownType(m.typeName()))
                        problems << form + QStringLiteral(": result type unregistered");
                    // Each parameter is checked, for signals as well, since an unregistered type
                    // such as an enumeration in a signal could not be handed to a script. The same
                    // type may be reported several times, once for each short form that contains
                    // it.
                    for (const QByteArray& type : m.parameterTypes())
                        if (!knownType(type))
                            problems << form + QStringLiteral(": unregistered ") + QString::fromLatin1(type);
                }
            }
        }
        // Nothing of the class's own beyond the list (a misspelled duplicate
        // would show here).
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            // Starting at methodOffset() leaves out inherited methods, so QObject's own slots and
            // signals need no listing. A default argument produces a separate entry for each
            // shorter call, which is why the short forms were recorded as well.
            const QMetaMethod m = mo->method(i);
            const QString sig = QString::fromLatin1(m.methodSignature());
            if (m.methodType() == QMetaMethod::Signal && !signalsSeen.contains(sig))
                problems << QStringLiteral("unlisted signal ") + sig;
            // Private and protected slots and plain invokable methods are passed over; they may
            // exist without a line in the row.
            if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Public && !slotsSeen.contains(sig))
                problems << QStringLiteral("unlisted slot ") + sig;
        }
        // Only the name is compared here, as type and access were checked in the first pass. The
        // offset again limits this to properties the class declares itself.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
            if (!propertiesSeen.contains(QString::fromLatin1(mo->property(i).name())))
                problems << QStringLiteral("unlisted property ") + QString::fromLatin1(mo->property(i).name());
        for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount(); ++i)
            if (!enumsSeen.contains(QString::fromLatin1(mo->enumerator(i).name())))
                problems << QStringLiteral("unlisted enumeration ") + QString::fromLatin1(mo->enumerator(i).name());
        // Joined into one message, because a failing QVERIFY2 ends the function and a separate
        // check per problem would show just the first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

// With Qt Widgets in the build this creates a QApplication before the tests run, which the menu
// created in initTestCase() needs. The moc output is included below because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestInterfaces)
#include "tst_interfaces.moc"
