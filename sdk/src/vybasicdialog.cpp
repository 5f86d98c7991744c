#include "vybasicdialog.h"
#include "vystyle.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>

class VyBasicDialog::Private
{
public:
    // Guarded: callers reach the parts through the accessors and the
    // dialog's children, and may delete any of them.
    QPointer<QVBoxLayout> content;
    QPointer<QHBoxLayout> buttons;
    QPointer<QPushButton> accept;
    QPointer<QPushButton> apply;
    QPointer<QPushButton> cancel;
    QPointer<QPushButton> help;

    // Items of the row before its stretch: help and the callers' buttons.
    int leftCount() const
    {
        // The first spacer marks the boundary, so the count grows as buttons are inserted before
        // it: 1 at first for help alone, 2 after one addButton().
        for (int i = 0; i < buttons->count(); ++i) {
            if (buttons->itemAt(i)->spacerItem())
                return i;
        }
        return buttons->count();
    }
};

VyBasicDialog::VyBasicDialog(QWidget* parent, const QString& name) : QDialog(parent), d(new Private)
{
    setObjectName(name);
    const int m = style()->pixelMetric(QStyle::PixelMetric(VyStyleInterface::PM_LayoutSpacing), nullptr, this);
    // A style that has no value for this custom metric may return 0 or less; the fixed spacing
    // then takes over.
    const int spacing = m > 0 ? m : VyStyle::LayoutSpacing;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(spacing, spacing, spacing, spacing);
    main->setSpacing(spacing);
    d->content = new QVBoxLayout;
    d->content->setContentsMargins(0, 0, 0, 0);
    d->content->setSpacing(spacing);
    main->addLayout(d->content, 1);
    d->buttons = new QHBoxLayout;
    d->buttons->setContentsMargins(0, 0, 0, 0);
    d->buttons->setSpacing(spacing);
    main->addLayout(d->buttons, 0);

    const auto makeButton = [this](const QString& text, const char* objectName) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(objectName));
        // Push buttons in a QDialog are auto-default unless told otherwise, so a focused one would
        // take Enter from the chosen default button.
        button->setAutoDefault(false);
        return button;
    };
    d->help = makeButton(tr("Help"), "HelpBtn");
    d->accept = makeButton(tr("Accept"), "AcceptBtn");
    d->apply = makeButton(tr("Apply"), "ApplyBtn");
    d->cancel = makeButton(tr("Cancel"), "CancelBtn");
    d->buttons->addWidget(d->help);
    d->buttons->addStretch(1);
    d->buttons->addWidget(d->accept);
    d->buttons->addWidget(d->apply);
    d->buttons->addWidget(d->cancel);
    // Explicitly hidden children stay hidden when the dialog is shown, so help and apply appear
    // only after a show call.
    d->help->hide();
    d->apply->hide();
    d->accept->setDefault(true);

    connect(d->accept, &QPushButton::clicked, this, &VyBasicDialog::accept);
    connect(d->apply, &QPushButton::clicked, this, &VyBasicDialog::applyPressed);
    connect(d->cancel, &QPushButton::clicked, this, &VyBasicDialog::reject);
    connect(d->help, &QPushButton::clicked, this, &VyBasicDialog::helpClicked);
}

VyBasicDialog::~VyBasicDialog() { delete d; }

void VyBasicDialog::addLayout(QLayout* layout, int stretch)
{
    if (layout && d->content)
        d->content->addLayout(layout, stretch);
}

void VyBasicDialog::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (widget && d->content)
        d->content->addWidget(widget, stretch, alignment);
}

void VyBasicDialog::addStretch(int stretch) { if (d->content) d->content->addStretch(stretch); }
void VyBasicDialog::addSpacing(int spacing) { if (d->content) d->content->addSpacing(spacing); }

void VyBasicDialog::addButton(QAbstractButton* button, int index)
{
    if (!button || !d->buttons)
        return;
    const int left = d->leftCount();
    d->buttons->insertWidget(index < 0 || index > left ? left : index, button);
}

void VyBasicDialog::insertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (widget && d->content)
        d->content->insertWidget(index, widget, stretch, alignment);
}

void VyBasicDialog::insertLayout(int index, QLayout* layout, int stretch)
{
    if (layout && d->content)
        d->content->insertLayout(index, layout, stretch);
}

void VyBasicDialog::setAcceptButtonText(const QString& text) { if (d->accept) d->accept->setText(text); }
void VyBasicDialog::setApplyButtonText(const QString& text) { if (d->apply) d->apply->setText(text); }
void VyBasicDialog::setCancelButtonText(const QString& text) { if (d->cancel) d->cancel->setText(text); }
void VyBasicDialog::setHelpButtonText(const QString& text) { if (d->help) d->help->setText(text); }
void VyBasicDialog::showAcceptButton(bool onOff) { if (d->accept) d->accept->setVisible(onOff); }
void VyBasicDialog::showApplyButton(bool onOff) { if (d->apply) d->apply->setVisible(onOff); }
void VyBasicDialog::showCancelButton(bool onOff) { if (d->cancel) d->cancel->setVisible(onOff); }
void VyBasicDialog::showHelpButton(bool onOff) { if (d->help) d->help->setVisible(onOff); }
void VyBasicDialog::setAcceptButtonEnabled(bool onOff) { if (d->accept) d->accept->setEnabled(onOff); }
void VyBasicDialog::setApplyButtonEnabled(bool onOff) { if (d->apply) d->apply->setEnabled(onOff); }
void VyBasicDialog::setCancelButtonEnabled(bool onOff) { if (d->cancel) d->cancel->setEnabled(onOff); }
void VyBasicDialog::setHelpButtonEnabled(bool onOff) { if (d->help) d->help->setEnabled(onOff); }

// Null leaves the dialog without a default button. The search is recursive, so buttons inside
// added widgets lose their default flag too.
void VyBasicDialog::setDefaultButton(QPushButton* button)
{
    // QPushButton::setDefault keeps one default per dialog only among
    // buttons that are shown; clear the others so exactly one stays.
    for (QPushButton* other : findChildren<QPushButton*>()) {
        if (other != button && other->isDefault())
            other->setDefault(false);
    }
    if (button)
        button->setDefault(true);
}

void VyBasicDialog::setAcceptButtonAsDefault() { setDefaultButton(d->accept); }
void VyBasicDialog::setApplyButtonAsDefault() { setDefaultButton(d->apply); }
void VyBasicDialog::setCancelButtonAsDefault() { setDefaultButton(d->cancel); }
void VyBasicDialog::setHelpButtonAsDefault() { setDefaultButton(d->help); }

QBoxLayout* VyBasicDialog::contentLayout() const { return d->content; }
QBoxLayout* VyBasicDialog::buttonLayout() const { return d->buttons; }
QPushButton* VyBasicDialog::acceptButton() const { return d->accept; }
QPushButton* VyBasicDialog::applyButton() const { return d->apply; }
QPushButton* VyBasicDialog::cancelButton() const { return d->cancel; }
QPushButton* VyBasicDialog::helpButton() const { return d->help; }

// Runs apply() while the dialog is still open, then closes it. It does not emit applyClicked, so a
// listener interested in both cases must also watch accepted.
void VyBasicDialog::accept()
{
    apply();
    QDialog::accept();
}

// Empty here; accept() and applyPressed() share it as their hook.
void VyBasicDialog::apply() {}

void VyBasicDialog::applyPressed()
{
    apply();
    emit applyClicked();
}
