#include "vycustomactiondlg.h"

#include "vyblockstack.h"
#include "vycustomactionitem.h"
#include "vypagehelpers.h"

#include "vyapp.h"
#include "vyappsettings.h"
#include "vyfilefilter.h"
#include "vyfileio.h"
#include "vymainwindow.h"
#include "vyscript.h"
#include "vystyleinterface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const char* const kDialogName = "CustomActionDlg";
const char* const kSettingsGroup = "VyCustomActionDlg";
const char* const kLastDirectoryKey = "LastScriptDirectory";

template <class W>
W* named(W* widget, const char* suffix)
{
    widget->setObjectName(QLatin1String(kDialogName) + QLatin1String(suffix));
    return widget;
}

} // namespace

// The widgets belong to their Qt parents and the row to its list, so deleting this struct frees
// none of them.
class VyCustomActionDlg::Private
{
public:
    VyUICustomActionItem* item = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* menuTextEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QLineEdit* fileEdit = nullptr;
    QTextEdit* scriptEdit = nullptr;
    QGroupBox* fileBox = nullptr;
    QGroupBox* scriptBox = nullptr;
    QCheckBox* showWithIconBox = nullptr;
    QGridLayout* grid = nullptr;
};

VyCustomActionDlg::VyCustomActionDlg(QWidget* parent, VyUICustomActionItem* item)
    : VyBasicDialog(parent, QLatin1String(kDialogName)), d(new Private)
{
    d->item = item;
    const int spacing = vyHostStyleMetric(VyStyleInterface::PM_LayoutSpacing, this);
    const int controlHeight = vyHostStyleMetric(VyStyleInterface::PM_ControlHeight, this);
    const int browseWidth = vyHostStyleMetric(VyStyleInterface::PM_BrowseButtonWidth, this);
    setWindowTitle(tr("Edit Custom Action"));

    buildFields(spacing);
    buildScriptBoxes(spacing, controlHeight, browseWidth);
    fillFromItem();
    connect(d->fileBox, &QGroupBox::toggled, this, &VyCustomActionDlg::fileToggled);
    connect(d->scriptBox, &QGroupBox::toggled, this, &VyCustomActionDlg::scriptToggled);

    addLayout(d->grid, 0);
    resize(QSize(450, 0).expandedTo(minimumSizeHint()));
}

VyCustomActionDlg::~VyCustomActionDlg()
{
    delete d;
}

// The identifier, menu text, show-with-icon and description rows.
void VyCustomActionDlg::buildFields(int spacing)
{
    // The grid has no parent until the constructor hands it over with addLayout(), which is why
    // each widget is given its parent explicitly.
    d->grid = new QGridLayout;
    d->grid->setContentsMargins(0, 0, 0, 0);
    d->grid->setSpacing(spacing);
    d->grid->setColumnStretch(1, 1);

    d->grid->addWidget(named(new QLabel(tr("Identifier :"), this), "IdentifierLbl"), 0, 0, Qt::AlignRight);
    d->nameEdit = named(new QLineEdit(this), "CustomActionNameLEdit");
    d->nameEdit->setReadOnly(true);
    d->grid->addWidget(d->nameEdit, 0, 1, 1, 3);

    d->grid->addWidget(named(new QLabel(tr("Menu Text :"), this), "MenuTextLbl"), 1, 0, Qt::AlignRight);
    d->menuTextEdit = named(new QLineEdit(this), "MenuTextLEdit");
    d->grid->addWidget(d->menuTextEdit, 1, 1);
    d->showWithIconBox = named(new QCheckBox(tr("Show With Icon"), this), "ShowWithIconCbx");
    d->grid->addWidget(d->showWithIconBox, 1, 2);

    d->grid->addWidget(named(new QLabel(tr("Description :"), this), "DescriptionLbl"), 2, 0, Qt::AlignRight);
    d->descriptionEdit = named(new QLineEdit(this), "DescriptionLEdit");
    d->grid->addWidget(d->descriptionEdit, 2, 1, 1, 2);
}

// The two checkable boxes: a script file chosen with "...", or script text.
void VyCustomActionDlg::buildScriptBoxes(int spacing, int controlHeight, int browseWidth)
{
    d->fileBox = named(new QGroupBox(tr("Korvel Script File :"), this), "FileGB");
    d->fileBox->setCheckable(true);
    auto* fileLayout = new QHBoxLayout(d->fileBox);
    fileLayout->setContentsMargins(spacing, spacing, spacing, spacing);
    fileLayout->setSpacing(spacing);
    fileLayout->addWidget(named(new QLabel(tr("File :"), d->fileBox), "FileLbl"));
    d->fileEdit = named(new QLineEdit(d->fileBox), "FileLEdit");
    d->fileEdit->setReadOnly(true);
    fileLayout->addWidget(d->fileEdit);
    auto* browseButton = named(new QPushButton(QStringLiteral("..."), d->fileBox), "FileBrowseBtn");
    browseButton->setFixedSize(browseWidth, controlHeight);
    connect(browseButton, &QPushButton::clicked, this, &VyCustomActionDlg::browse);
    fileLayout->addWidget(browseButton);
    d->grid->addWidget(d->fileBox, 3, 0, 1, 3);

    d->scriptBox = named(new QGroupBox(tr("Korvel Script :"), this), "ScriptGB");
    d->scriptBox->setCheckable(true);
    auto* scriptLayout = new QVBoxLayout(d->scriptBox);
    scriptLayout->setContentsMargins(spacing, spacing, spacing, spacing);
    scriptLayout->setSpacing(spacing);
    scriptLayout->addWidget(named(new QLabel(tr("Script :"), d->scriptBox), "ScriptLbl"));
    d->scriptEdit = named(new QTextEdit(d->scriptBox), "ScriptTEdit");
    // A tab is as wide as four average characters of the font the editor has now; a later font
    // change does not adjust it.
    d->scriptEdit->setTabStopDistance(4 * d->scriptEdit->fontMetrics().averageCharWidth());
    // Pasted text loses its formatting, which matches apply(), where only plain text is read.
    d->scriptEdit->setAcceptRichText(false);
    d->scriptEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->scriptEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without wrapping, each line on screen is one line of the script, and long ones scroll
    // sideways.
    d->scriptEdit->setLineWrapMode(QTextEdit::NoWrap);
    d->scriptEdit->setFrameStyle(0);
    scriptLayout->addWidget(d->scriptEdit);
    d->grid->addWidget(d->scriptBox, 4, 0, 1, 3);
}

void VyCustomActionDlg::fillFromItem()
{
    VyUICustomActionItem* item = d->item;
    // No row counts as script text, so exactly one box is checked in that case too.
    const bool isFile = item && item->isScriptFile();
    d->fileBox->setChecked(isFile);
    d->scriptBox->setChecked(!isFile);
    if (!item)
        return;
    d->nameEdit->setText(item->name());
    d->menuTextEdit->setText(item->actionText());
    d->showWithIconBox->setChecked(item->showTextWithIcon());
    d->descriptionEdit->setText(item->description());
    // Plain text both ways, so a script that starts with "<" stays as it is.
    if (isFile)
        d->fileEdit->setText(item->script());
    else
        d->scriptEdit->setPlainText(item->script());
}

void VyCustomActionDlg::apply()
{
    VyUICustomActionItem* item = d->item;
    if (!item)
        return;
    item->setActionText(d->menuTextEdit->text());
    item->setDescription(d->descriptionEdit->text());
    const bool isFile = d->fileBox->isChecked();
    item->setScriptFile(isFile);
    // Only the content of the checked box survives. If a row held script text and the file box is
    // now checked, the row's script becomes the file path and the text is dropped.
    item->setScript(isFile ? d->fileEdit->text() : d->scriptEdit->toPlainText());
    item->setShowTextWithIcon(d->showWithIconBox->isChecked());
}

// Exactly one box stays checked: checking one unchecks the other, and a
// checked box cannot be unchecked directly.
void VyCustomActionDlg::fileToggled(bool onOff)
{
    // On true the file box was just checked, so the script box is unchecked. On false the user
    // tried to uncheck the file box, so that same box is checked again.
    QGroupBox* box = onOff ? d->scriptBox : d->fileBox;
    // Without the blocker, unchecking the script box would call scriptToggled(false), which would
    // check it again and leave both boxes checked.
    const QSignalBlocker blocker(box);
    box->setChecked(!onOff);
}

void VyCustomActionDlg::scriptToggled(bool onOff)
{
    // Mirrors fileToggled(): true unchecks the file box, false puts the check mark back on the
    // script box.
    QGroupBox* box = onOff ? d->fileBox : d->scriptBox;
    const QSignalBlocker blocker(box);
    box->setChecked(!onOff);
}

void VyCustomActionDlg::browse()
{
    VyMainWindow* mainWindow = vyCustomizeMainWindow();
    if (!mainWindow)
        return;
    VyFileFilter filter;
    filter.newFilter(QStringLiteral("Korvel Script Files"));
    VyScript::addScriptOpenExtensionsToFilter(filter);
    VyAppSettings settings{QLatin1String(kSettingsGroup)};
    const QString start = settings.getStringValue(QLatin1String(kLastDirectoryKey), vyApp->getScriptsPath());

    QString path;
    if (!mainWindow->doFileDialog(true, tr("Select a Korvel Script file"), start, filter, path, nullptr, nullptr))
        return;
    d->fileEdit->setText(path);
    settings.setStringValue(QLatin1String(kLastDirectoryKey), VyFileIO::getFilePath(path));
}
