#include "vjbasicdialog.h"
#include "vjbutton.h"
#include "vjlayout.h"

#include "vyapp.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPushButton>

VjBasicDialogWidget::VjBasicDialogWidget()
    : VyBasicDialog(vyApp ? vyApp->getDialogParent() : nullptr, QStringLiteral("ScriptBasicDialog"))
{
}

VjBasicDialogWidget::~VjBasicDialogWidget() = default;

// ---------------------------------------------------------------------------

VjBasicDialog::VjBasicDialog() : VyDialog(new VjBasicDialogWidget)
{
    connect(frame(), &VyBasicDialog::applyClicked, this, &VjBasicDialog::applyClicked);
}

VyBasicDialog* VjBasicDialog::frame() const { return qobject_cast<VyBasicDialog*>(dialog()); }

// The widget of a child argument, unless placing it in the dialog would
// make a cycle (the dialog itself, or a widget above it).
QWidget* VjBasicDialog::acceptableWidget(VyWidget* child) const
{
    QWidget* w = widgetOf(child);
    return w && !isDialogOrAncestor(w) ? w : nullptr;
}

// A layout made elsewhere is taken out of the layout that holds it, so the
// frame can adopt it. Refused: a widget's own top-level layout (the widget
// would keep a layout it no longer has) and a layout that holds the frame's
// content area (it would end up inside itself), and one that holds the
// dialog or a widget above it.
QLayout* VjBasicDialog::detachedLayout(VyLayout* wrapper) const
{
    VY_GUARD_OR(basicDialog, frame(), nullptr);
    QLayout* layout = VyLayout::layoutOf(wrapper);
    if (!layout || !basicDialog->contentLayout() || (layout->parent() && layout->parent()->isWidgetType()))
        return nullptr;
    for (QObject* p = basicDialog->contentLayout(); p; p = p->parent()) {
        if (p == layout)
            return nullptr;
    }
    if (!VyLayout::mayHoldLayout(basicDialog->contentLayout(), layout))
        return nullptr;
    QWidget* pw = layout->parentWidget();
    if (pw && pw->layout())
        pw->layout()->removeItem(layout);
    // A layout nested deeper, or still the QObject child of the layout it
    // was removed from, would be refused by the frame as already placed.
    if (auto* holder = qobject_cast<QLayout*>(layout->parent())) {
        holder->removeItem(layout);
        layout->setParent(nullptr);
    }
    return layout;
}

// Qt's box layouts append for a negative index but write past their item
// list for one beyond the end: such an index appends too.
int VjBasicDialog::contentIndex(int index) const
{
    VY_GUARD_OR(basicDialog, frame(), -1);
    QLayout* content = basicDialog->contentLayout();
    return !content || index > content->count() ? -1 : index;
}

void VjBasicDialog::addLayout(VyLayout* layout, int stretch)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (QLayout* l = detachedLayout(layout))
        basicDialog->addLayout(l, VyLayout::boundedStretch(stretch));
}

void VjBasicDialog::addWidget(VyWidget* child, int stretch, int alignment)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (QWidget* w = acceptableWidget(child))
        basicDialog->addWidget(w, VyLayout::boundedStretch(stretch), Qt::Alignment(alignment));
}

void VjBasicDialog::addStretch(int stretch) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->addStretch(VyLayout::boundedStretch(stretch)); }
void VjBasicDialog::addSpacing(int spacing) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->addSpacing(VyLayout::boundedAmount(spacing)); }

void VjBasicDialog::addButton(VyButton* btn, int index)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (auto* b = qobject_cast<QAbstractButton*>(acceptableWidget(btn)))
        basicDialog->addButton(b, index);
}

void VjBasicDialog::insertWidget(int index, VyWidget* child, int stretch, int alignment)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (QWidget* w = acceptableWidget(child))
        basicDialog->insertWidget(contentIndex(index), w, VyLayout::boundedStretch(stretch), Qt::Alignment(alignment));
}

void VjBasicDialog::insertLayout(int index, VyLayout* layout, int stretch)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (QLayout* l = detachedLayout(layout))
        basicDialog->insertLayout(contentIndex(index), l, VyLayout::boundedStretch(stretch));
}

void VjBasicDialog::setAcceptButtonText(const QString& text) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setAcceptButtonText(text); }
void VjBasicDialog::setApplyButtonText(const QString& text) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setApplyButtonText(text); }
void VjBasicDialog::setCancelButtonText(const QString& text) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setCancelButtonText(text); }
void VjBasicDialog::showAcceptButton(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->showAcceptButton(onOff); }
void VjBasicDialog::showApplyButton(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->showApplyButton(onOff); }
void VjBasicDialog::showCancelButton(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->showCancelButton(onOff); }
void VjBasicDialog::showHelpButton(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->showHelpButton(onOff); }
void VjBasicDialog::setAcceptButtonEnabled(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setAcceptButtonEnabled(onOff); }
void VjBasicDialog::setApplyButtonEnabled(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setApplyButtonEnabled(onOff); }
void VjBasicDialog::setCancelButtonEnabled(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setCancelButtonEnabled(onOff); }
void VjBasicDialog::setHelpButtonEnabled(bool onOff) { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setHelpButtonEnabled(onOff); }

void VjBasicDialog::setDefaultButton(VyButton* btn)
{
    VY_GUARD_OR(basicDialog, frame(), );
    if (auto* b = qobject_cast<QPushButton*>(VyButton::buttonOf(btn)))
        basicDialog->setDefaultButton(b);
}

void VjBasicDialog::setAcceptButtonAsDefault() { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setAcceptButtonAsDefault(); }
void VjBasicDialog::setApplyButtonAsDefault() { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setApplyButtonAsDefault(); }
void VjBasicDialog::setCancelButtonAsDefault() { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setCancelButtonAsDefault(); }
void VjBasicDialog::setHelpButtonAsDefault() { VY_GUARD_OR(basicDialog, frame(), ); basicDialog->setHelpButtonAsDefault(); }
