#include "vjdialog.h"
#include "vjbutton.h"

#include "vyapp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLayout>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <memory>

class VyDialog::Private
{
public:
    // The extension's wrapper (possibly the script's) and its widget, each
    // guarded: either may go while the other stays.
    QPointer<VyWidget> extension;
    QPointer<QWidget> extensionWidget;
    QSize savedSize{-1, -1};
    QSize savedMinimum{-1, -1};
    QSize savedMaximum{-1, -1};
    // 1 puts the extension to the right, anything else below; horizontal
    // is where Qt's dialogs started.
    int orientation = Qt::Horizontal;
};

namespace {
QWidget* dialogParent() { return vyApp ? vyApp->getDialogParent() : nullptr; }

// A dialog laid under a widget is hidden with that widget or any widget
// above it, but Qt ends a dialog's loop only when the dialog itself is
// hidden: the host would wait on a loop that nothing shows or can close.
// Such a hide rejects the dialog, once the hide has run its course. The
// filter lives only as long as the loop, so a late rejection cannot reach a
// dialog whose exec() has returned.
class HiddenWithParentFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            QPointer<QDialog> dlg = qobject_cast<QDialog*>(watched);
            QTimer::singleShot(0, this, [dlg] {
                if (dlg && !dlg->isVisible())
                    dlg->reject();
            });
        }
        return false;
    }
};
} // namespace

VyDialog::VyDialog() : VyWidget(new QDialog(dialogParent())), d(new Private)
{
    init();
}

VyDialog::VyDialog(QDialog* dialog) : VyWidget(dialog), d(new Private)
{
    init();
}

void VyDialog::init()
{
    setObjectName(QStringLiteral("ScriptDialog"));
}

// The dialog goes with its wrapper, on the next pass of the event loop; the
// extension's wrapper is left alone.
VyDialog::~VyDialog()
{
    if (QDialog* dlg = dialog())
        dlg->deleteLater();
    delete d;
}

QDialog* VyDialog::dialog() const { return qobject_cast<QDialog*>(widget()); }

bool VyDialog::isDialogOrAncestor(const QWidget* w) const
{
    for (const QWidget* p = dialog(); p; p = p->parentWidget()) {
        if (p == w)
            return true;
    }
    return false;
}

QString VyDialog::caption() const { VY_GUARD_OR(dialogWidget, dialog(), QString()); return dialogWidget->windowTitle(); }
void VyDialog::setCaption(const QString& caption) { VY_GUARD_OR(dialogWidget, dialog(), ); dialogWidget->setWindowTitle(caption); }
int VyDialog::orientation() const { return d->orientation; }
void VyDialog::setOrientation(int orientation) { d->orientation = orientation; }
bool VyDialog::isSizeGripEnabled() const { VY_GUARD_OR(dialogWidget, dialog(), false); return dialogWidget->isSizeGripEnabled(); }
void VyDialog::setSizeGripEnabled(bool on) { VY_GUARD_OR(dialogWidget, dialog(), ); dialogWidget->setSizeGripEnabled(on); }

// The modal loop may run scripts that destroy this wrapper or the dialog:
// nothing of either is touched once it returns.
bool VyDialog::exec()
{
    QPointer<QDialog> dlg = dialog();
    if (!dlg)
        return false;
    // A dialog reparented under a widget shows only where that widget and
    // all above it show: under a hidden one its loop would block the host
    // with nothing to close. Refused.
    if (!dlg->isWindow() && !dlg->parentWidget()->isVisible())
        return false;
    // A window of no size is never mapped: its modal loop would block the
    // host with nothing on screen to close. It gets its size hint first.
    if (dlg->size().isEmpty()) {
        const QSize s = dlg->sizeHint().expandedTo(QSize(1, 1));
        dlg->setMaximumSize(dlg->maximumSize().expandedTo(s));
        dlg->resize(s.expandedTo(dlg->minimumSize()));
    }
    if (!fitsAsWindow(dlg))
        return false;
    watchWindowSize(dlg);
    std::unique_ptr<HiddenWithParentFilter> endsWithParent;
    if (!dlg->isWindow()) {
        endsWithParent.reset(new HiddenWithParentFilter);
        dlg->installEventFilter(endsWithParent.get());
    }
    return dlg->exec() == QDialog::Accepted;
}

bool VyDialog::close() { VY_GUARD_OR(dialogWidget, dialog(), false); return dialogWidget->close(); }

// Connecting the same button twice would accept twice (and apply twice in
// a host dialog): one connection per button.
void VyDialog::setAcceptButton(VyButton* btn)
{
    VY_GUARD_OR(dialogWidget, dialog(), );
    if (QAbstractButton* b = VyButton::buttonOf(btn))
        connect(b, &QAbstractButton::clicked, dialogWidget, &QDialog::accept, Qt::UniqueConnection);
}

void VyDialog::setRejectButton(VyButton* btn)
{
    VY_GUARD_OR(dialogWidget, dialog(), );
    if (QAbstractButton* b = VyButton::buttonOf(btn))
        connect(b, &QAbstractButton::clicked, dialogWidget, &QDialog::reject, Qt::UniqueConnection);
}

bool VyDialog::extensionShown() const
{
    // Shown means not hidden by us, also while the dialog itself is not on
    // screen: the widget's visible state would stay false then, and showing
    // twice would grow the dialog twice.
    return d->extensionWidget && !d->extensionWidget->isHidden();
}

void VyDialog::setExtension(VyWidget* extension)
{
    VY_GUARD_OR(dialogWidget, dialog(), );
    QWidget* w = widgetOf(extension);
    // A wrapper whose widget is gone, or a widget that holds the dialog,
    // cannot become the extension.
    if (extension && (!w || isDialogOrAncestor(w)))
        return;
    // A shown extension is collapsed first, so the dialog gets its size and
    // limits back before the widget is hidden or replaced.
    if (extensionShown())
        showExtension(false);
    if (d->extension && d->extension != extension)
        delete d->extension.data();   // its widget stays, a hidden child of the dialog
    d->extension = extension;
    d->extensionWidget = w;
    if (!w)
        return;
    if (w->parentWidget() != dialogWidget)
        w->setParent(dialogWidget);
    w->hide();
}

VyWidget* VyDialog::extension()
{
    if (!d->extension && d->extensionWidget)
        d->extension = new VyWidget(d->extensionWidget.data());
    return d->extension;
}

void VyDialog::showExtension(bool onOff)
{
    VY_GUARD_OR(dialogWidget, dialog(), );
    QWidget* ext = d->extensionWidget;
    if (!ext || onOff == extensionShown())
        return;
    if (!onOff) {
        ext->hide();
        // Sizes are saved by the first show here; an extension the script
        // showed by itself has none to go back to.
        if (d->savedSize.isValid()) {
            dialogWidget->setMinimumSize(d->savedMinimum.expandedTo(QSize(1, 1)));
            dialogWidget->setMaximumSize(d->savedMaximum);
            dialogWidget->resize(d->savedSize);
        }
        if (dialogWidget->layout())
            dialogWidget->layout()->setEnabled(true);
        return;
    }
    // A dialog that was never shown nor sized still has its placeholder
    // size: it gets the size its first show would give it, so the area
    // beside the extension fits the content.
    if (!dialogWidget->isVisible() && !dialogWidget->testAttribute(Qt::WA_Resized))
        dialogWidget->adjustSize();
    d->savedSize = dialogWidget->geometry().size();
    d->savedMinimum = dialogWidget->minimumSize();
    d->savedMaximum = dialogWidget->maximumSize();
    if (dialogWidget->layout())
        dialogWidget->layout()->setEnabled(false);
    const QSize s = ext->sizeHint().expandedTo(ext->minimumSize()).boundedTo(ext->maximumSize());
    const int width = dialogWidget->width();
    const int height = dialogWidget->height();
    if (d->orientation == Qt::Horizontal) {
        const int h = qMax(height, s.height());
        ext->setGeometry(width, 0, s.width(), h);
        dialogWidget->setFixedSize(width + s.width(), h);
    } else {
        const int w = qMax(width, s.width());
        ext->setGeometry(0, height, w, s.height());
        dialogWidget->setFixedSize(w, height + s.height());
    }
    ext->show();
}
