// The library's face to the host: the plug-in definition, the class
// factories in registration order, and the two exported functions.

#include "vyinitorder.h"
#include "vyfactory.h"

#include "vjassetview.h"
#include "vjbasicdialog.h"
#include "vjbutton.h"
#include "vjbuttongroup.h"
#include "vjclipboard.h"
#include "vjcolordialog.h"
#include "vjcolorwgt.h"
#include "vjcombobox.h"
#include "vjcomboedit.h"
#include "vjdatetimeedit.h"
#include "vjdesktopwidget.h"
#include "vjdial.h"
#include "vjdialog.h"
#include "vjdynamicdivider.h"
#include "vjfiledialog.h"
#include "vjgroupbox.h"
#include "vjheader.h"
#include "vjlabel.h"
#include "vjlayout.h"
#include "vjlcdnumber.h"
#include "vjlineedit.h"
#include "vjlistbox.h"
#include "vjlistview.h"
#include "vjlistviewitem.h"
#include "vjmessagebox.h"
#include "vjpathcombobox.h"
#include "vjpopupmenu.h"
#include "vjprocess.h"
#include "vjscrollarea.h"
#include "vjscrollview.h"
#include "vjselectioncombobox.h"
#include "vjsettingswidget.h"
#include "vjslider.h"
#include "vjsplitter.h"
#include "vjtabwidget.h"
#include "vjtextedit.h"
#include "vjuiloader.h"
#include "vjvideoplayer.h"
#include "vjwidget.h"
#include "vycustomizeaction.h"

#include "vyplugin.h"
#include "vyversion.h"

namespace {

// Holds the VyPlugin by value, so the pointer returned by both accessors at the end of the file
// points into this static. It stays valid until the library's statics are destroyed, and a caller
// must not delete it.
struct Definition
{
    // Built empty, then filled in, before the first factory exists.
    VyPlugin plugin{QStringLiteral("Tailorex"), QString(), QString(), 0, 0, 0, 0};
    // The member initializer has already run here, so the setters work on a complete object. The
    // plug-in's name goes in through that initializer alone; author, version and description are
    // set in this body.
    Definition()
    {
        plugin.setAuthor(QStringLiteral("Korvel"));
        plugin.setVersion(1, 15, 0, 15);
        plugin.setDescription(QStringLiteral("The Tailorex utility provides a dialog for customizing actions, "
                                             "activities, menus and toolbars within Lumora."));
    }
};

// Statics are destroyed in the reverse of the order they were built in, so the definition, built
// before the factories, is still there while they are torn down.
Definition definition VY_INIT(VY_INIT_DEFINITION);

// One line per script class, in registration order. Members are built in
// declaration order and destroyed in reverse, which gives the load and
// unload order of the factories. For each class: its pointer meta-type
// (the classes marked AT_LOAD), its identifier, then its factory.
#define VY_CLASS(Class, Factory, guid) \
    const VyGuid id_##Class = VyGuid::fromCString(guid); \
    const Factory factory_##Class{id_##Class};
// The order of the three members matters: the meta-type is built before the class's factory, and
// the identifier must precede the factory that is initialized from it. VyLayout, for example,
// gives metaType_VyLayout, id_VyLayout and factory_VyLayout. Class is pasted into these names, so
// it must be a plain identifier, and guid must be a string literal for QStringLiteral. A Factory
// type with a comma between template arguments would be split into two macro arguments.
#define VY_CLASS_AT_LOAD(Class, Factory, guid) \
    const VyMetaTypeAtLoad<Class> metaType_##Class; \
    const VyGuid id_##Class = VyGuid::fromString(QStringLiteral(guid)); \
    const Factory factory_##Class{id_##Class};
// Differs from VY_CLASS only in handing the factory a second name. The member names still come
// from Class: VjColorWgt with the alias "VyColorWgt" gives id_VjColorWgt and factory_VjColorWgt.
// The two button groups pair a Vy class with a VJ alias; the other lines pair a Vj class with a Vy
// alias.
#define VY_CLASS_ALIAS(Class, Factory, guid, alias) \
    const VyGuid id_##Class = VyGuid::fromCString(guid); \
    const Factory factory_##Class{id_##Class, alias};

// Moving a line here changes when its factory is built and destroyed, so the order of lines is
// behaviour and not layout. Listing a class twice fails to compile because the member names clash,
// but a GUID used twice compiles without complaint, so a new line needs a fresh one.
struct Factories
{
    // Construction runs through metaType_VyCustomizeAction, id_VyCustomizeAction and
    // factory_VyCustomizeAction, then metaType_VyLayout, and so on down to factory_VJColorDialog;
    // destruction starts with factory_VJColorDialog and works back up. Meta-types are therefore
    // not gathered at the start: that of VyDialog is built only after the factories on the lines
    // above it.
    VY_CLASS_AT_LOAD(VyCustomizeAction, VyCustomizeActionFactory, "646BE142-AA06-4290-82EB-CD37711D1F65")
    VY_CLASS_AT_LOAD(VyLayout, VyLayoutFactory, "4324A580-7121-492C-B3EC-AA6D2FAB5D65")
    VY_CLASS(VyBoxLayout, VyTScriptLayoutFactory<VyBoxLayout>, "B4A24A7C-886D-4E36-803F-995A20A26454")
    VY_CLASS(VyGridLayout, VyTScriptLayoutFactory<VyGridLayout>, "8C2A5F2D-E9F4-4dbd-82A2-4200EFD68A6C")
    VY_CLASS(VyHBoxLayout, VyTScriptLayoutFactory<VyHBoxLayout>, "52F460DA-D798-40ee-957A-52C5F8B95F35")
    VY_CLASS(VyVBoxLayout, VyTScriptLayoutFactory<VyVBoxLayout>, "9022FDD5-8BD0-433c-977D-5D4D1FD427F7")
    VY_CLASS_AT_LOAD(VyButton, VyButtonFactory, "35D8B7DD-800F-48D7-BF76-F5D33FBC0A8A")
    VY_CLASS(VyButtonGroup, VyTScriptWidgetFactory<VyButtonGroup>, "4270E2D3-23B1-4004-9D4B-A0C10D6A7754")
    VY_CLASS(VyCheckBox, VyTScriptWidgetFactory<VyCheckBox>, "D75F62FB-7631-426c-A537-2F43B593FD9F")
    VY_CLASS(VyComboBox, VyTScriptWidgetFactory<VyComboBox>, "2E2DAA34-C218-40d9-B35E-CC30C9B5563C")
    VY_CLASS(VyDateEdit, VyTScriptWidgetFactory<VyDateEdit>, "20C271B9-DF38-43d2-A544-B58E9C0C42D2")
    VY_CLASS(VyDateTimeEdit, VyTScriptWidgetFactory<VyDateTimeEdit>, "36008324-24AF-45d4-A482-A3EB0B562A00")
    VY_CLASS(VyDial, VyTScriptWidgetFactory<VyDial>, "4211D5D4-2CC4-4f43-A629-AB68752CC661")
    VY_CLASS(VyGroupBox, VyTScriptWidgetFactory<VyGroupBox>, "787A05BD-8A14-4752-8CE8-C13A4B921613")
    VY_CLASS(VyHGroupBox, VyTScriptWidgetFactory<VyHGroupBox>, "06960C38-AEC9-4fb8-995D-02F9879E9A4A")
    VY_CLASS(VyHeader, VyTScriptWidgetFactory<VyHeader>, "0919A3E8-85F8-44a9-A5C2-1AB774F94065")
    VY_CLASS(VyLCDNumber, VyTScriptWidgetFactory<VyLCDNumber>, "69AF0919-1BC0-4c45-8167-1D59FCBB98DE")
    VY_CLASS(VyLabel, VyTScriptWidgetFactory<VyLabel>, "9CAA09F1-3652-45a7-9E21-65482D888FB8")
    VY_CLASS(VyLineEdit, VyTScriptWidgetFactory<VyLineEdit>, "8F006F5A-2508-4387-9E6B-8DB8BD1C5E0B")
    VY_CLASS(VyListBox, VyTScriptWidgetFactory<VyListBox>, "8EB3BCDD-2CCA-4499-B7CE-2B8B9871F856")
    VY_CLASS(VyListView, VyTScriptWidgetFactory<VyListView>, "8A0C0718-52DF-4daf-8801-8937693EE693")
    VY_CLASS(VyPopupMenu, VyTScriptWidgetFactory<VyPopupMenu>, "7DA12DE5-7646-422e-A4CB-531A5C217B59")
    VY_CLASS(VyPushButton, VyTScriptWidgetFactory<VyPushButton>, "49E8C4BF-A86D-4e33-B143-2ACC717BFB69")
    VY_CLASS(VyRadioButton, VyTScriptWidgetFactory<VyRadioButton>, "7436E8F2-D89D-4fe5-A65D-F7533DB70123")
    VY_CLASS(VyScrollArea, VyTScriptWidgetFactory<VyScrollArea>, "8DBBFD88-274B-49CF-B035-DB76CAFB94F1")
    VY_CLASS(VyScrollView, VyTScriptWidgetFactory<VyScrollView>, "659E98D0-9142-4e2c-B979-F6C58E7C4762")
    VY_CLASS(VySplitter, VyTScriptWidgetFactory<VySplitter>, "A05F6A86-67B4-43ab-BC37-376AE6D0C8D9")
    VY_CLASS(VyTabWidget, VyTScriptWidgetFactory<VyTabWidget>, "4D3BF763-12AD-4e82-BFC4-288984957B23")
    VY_CLASS(VyTextBrowser, VyTScriptWidgetFactory<VyTextBrowser>, "994CEBFC-C619-4a50-A872-9C164E8FA4A7")
    VY_CLASS(VyTextEdit, VyTScriptWidgetFactory<VyTextEdit>, "B2EB292B-386B-46d2-9C8A-A263097763A2")
    VY_CLASS(VyTimeEdit, VyTScriptWidgetFactory<VyTimeEdit>, "63CFC33C-CB00-42d7-9ED2-E8ABC68BFD02")
    VY_CLASS(VyVGroupBox, VyTScriptWidgetFactory<VyVGroupBox>, "BCE4B996-FC42-456d-A8A0-B2FCCA3543DD")
    VY_CLASS(VyVideoPlayer, VyTScriptWidgetFactory<VyVideoPlayer>, "C26F95B3-0089-4A92-B6CE-56CA03A2D47E")
    VY_CLASS(VyWidget, VyWidgetFactory, "E5CCC58F-7432-467b-AB0F-E9D4B9F86FE5")
    VY_CLASS_AT_LOAD(VyCheckListItem, VyCheckListItemFactory, "6D3418A7-93F8-4261-85D5-F3E22CDD1FA2")
    VY_CLASS_AT_LOAD(VyListViewItem, VyListViewItemFactory, "D46E14FF-2ADC-4140-9BF7-516D8077FADB")
    VY_CLASS(VyNodeSelectionComboBox, VyNodeSelectionComboBoxFactory, "2FA4A6E3-49CB-4980-B5BB-4DDDF8558978")
    VY_CLASS(VyPropertySelectionComboBox, VyTScriptWidgetFactory<VyPropertySelectionComboBox>, "DB562581-ADD5-4169-811E-2CE44CE214F8")
    VY_CLASS(VyMorphSelectionComboBox, VyTScriptWidgetFactory<VyMorphSelectionComboBox>, "C753F292-EDA1-4921-B205-43ED7FBDCA62")
    VY_CLASS(VySettingsWidget, VyTScriptWidgetFactory<VySettingsWidget>, "4761BF1E-4CCD-4192-AE4D-56B943CFEB67")
    VY_CLASS(VyAssetContainerListView, VyAssetViewFactory<VyAssetContainerListView>, "A18CA2FA-8C0B-4693-87A0-EBEBC4ED8905")
    VY_CLASS(VyAssetListView, VyAssetViewFactory<VyAssetListView>, "2C0E8FE3-246E-48F4-AE05-53EEF813A9B8")
    VY_CLASS_ALIAS(VyHButtonGroup, VyTScriptWidgetFactory<VyHButtonGroup>, "F48F1221-9208-4bae-8F4A-753B6AC85C9A", "VJHButtonGroup")
    VY_CLASS_ALIAS(VyVButtonGroup, VyTScriptWidgetFactory<VyVButtonGroup>, "295A11E0-C3B4-4a5b-A86F-CFC72BE3A863", "VJVButtonGroup")
    VY_CLASS_ALIAS(VjColorWgt, VyTScriptWidgetFactory<VjColorWgt>, "506E0D15-4E51-4fd1-8F26-E39FEF83564C", "VyColorWgt")
    VY_CLASS_ALIAS(VjEnumSlider, VyTScriptWidgetFactory<VjEnumSlider>, "E0A091AF-75CF-49e6-85D1-B7AC1DFE5F0F", "VyEnumSlider")
    VY_CLASS_ALIAS(VjFloatSlider, VyTScriptWidgetFactory<VjFloatSlider>, "ECF28BC1-D712-4899-9CE2-5607BD27EDF3", "VyFloatSlider")
    VY_CLASS_ALIAS(VjIntSlider, VyTScriptWidgetFactory<VjIntSlider>, "E8E605D6-3E56-49f5-9E39-54F0107B0FEF", "VyIntSlider")
    VY_CLASS_ALIAS(VjDynamicDividerWgt, VjDynamicDividerWgtFactory, "F93D42DF-15EE-45EF-A03B-B6D4E3071A18", "VyDynamicDividerWgt")
    VY_CLASS_ALIAS(VjComboEdit, VjComboEditFactory, "ADD81B61-0ADC-446F-AA3F-CDFC006F1305", "VyComboEdit")
    VY_CLASS_ALIAS(VjPathComboBox, VjPathComboBoxFactory, "33B07B7F-BA74-4BD0-B34E-F4E094CBD120", "VyPathComboBox")
    VY_CLASS_ALIAS(VjBasicDialog, VyTAliasFactory<VjBasicDialog>, "2F6B391E-D19A-4f2f-BBF0-768E194C31BA", "VyBasicDialog")
    VY_CLASS_AT_LOAD(VyDesktopWidget, VyDesktopWidgetFactory, "C7DD89D4-DE87-47EA-8F44-0814189DE3BE")
    VY_CLASS_AT_LOAD(VyDialog, VyDialogFactory, "87431BD3-F966-4715-AC64-82858537A482")
    VY_CLASS_AT_LOAD(VyUiLoader, VyUiLoaderFactory, "83206CF9-7853-4a48-AC4C-B668BF4420CF")
    VY_CLASS_AT_LOAD(VyClipboard, VyClipboardFactory, "34BEC6A4-97B3-4B26-A082-716A71BC207E")
    VY_CLASS_AT_LOAD(VyProcess, VyProcessFactory, "A6C6EE92-0ECB-464d-9349-6306549B5A25")
    VY_CLASS(VJMessageBox, VyNoScriptCreationScriptPluginFactory<VJMessageBox>, "078447D4-61D9-4772-9E43-C1C919785A71")
    VY_CLASS(VJFileDialog, VyNoScriptCreationScriptPluginFactory<VJFileDialog>, "C5EF63C9-F352-46B0-B258-C4C0EAAACEBB")
    VY_CLASS(VJColorDialog, VyNoScriptCreationScriptPluginFactory<VJColorDialog>, "31CC2E61-3E8C-4396-833F-562C6831533F")
};

// Nothing refers to this object by name, and its internal linkage keeps other sources from doing
// so. It exists for the effect of building and destroying its members, so it must stay even though
// it looks unreferenced.
Factories factories VY_INIT(VY_INIT_FACTORIES);

// The library entry function: returns success for every notification and
// does nothing else. Linux has no entry point, so it runs from the
// library's constructor (after every static above) and destructor.
enum LibraryReason { ProcessDetach = 0, ProcessAttach = 1, ThreadAttach = 2, ThreadDetach = 3 };

// Both callers below drop the result, so returning false here would not stop the library from
// loading.
bool libraryEntry(LibraryReason reason)
{
    Q_UNUSED(reason);
    return true;
}

// The attribute makes the loader call this while it loads the library, with no call from the host.
// Work added here would run before the load returns.
__attribute__((constructor)) void libraryLoaded() { libraryEntry(ProcessAttach); }
// Runs when the library is unloaded or the process exits normally. It touches neither static, so
// its turn relative to their destructors does not matter.
__attribute__((destructor)) void libraryUnloaded() { libraryEntry(ProcessDetach); }

} // namespace

// Has external C++ linkage so that the library's other sources can reach the definition, which is
// itself local to this file. The result is never null, but code running during static
// initialization may use the object only once definition has been built.
VyPlugin* vyPluginDefinition()
{
    return &definition.plugin;
}

// C linkage keeps the symbol name unmangled, so it can be looked up by this exact name, and the
// export macro keeps it visible. Linkage settles only the name: VyVersion is still returned by
// value as a C++ class, so caller and library must agree on its layout.
extern "C" Q_DECL_EXPORT VyVersion getSDKVersion()
{
    // Built from constants without reading the definition. These numbers are separate from the
    // plug-in's own 1, 15, 0, 15 set above, so changing one set leaves the other as it is.
    return VyVersion(4, 22, 0, 7);
}

// Returns the same address on each call, and the same one as vyPluginDefinition(). The object
// lives inside the library, so the pointer must not be used after the library is unloaded.
extern "C" Q_DECL_EXPORT VyPlugin* getPluginDefinition()
{
    return &definition.plugin;
}
