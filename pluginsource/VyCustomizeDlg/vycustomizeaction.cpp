#include "vycustomizeaction.h"

#include "vyblockstack.h"
#include "vycustomizedlg.h"
#include "vyinitorder.h"

#include "vyapp.h"
#include "vymainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

// Registered once at load, before the plug-in definition and its factories.
struct CustomizeEventType
{
    const int value = QEvent::registerEventType(-1);
};

const CustomizeEventType kEventType VY_INIT(VY_INIT_CUSTOMIZE);

} // namespace

VyCustomizeAction::VyCustomizeAction()
    : VyAction(tr("&Customize..."), tr("Customize Activities, Menus, Toolbars and Shortcuts"))
{
    setObjectName(QStringLiteral("CustomizeAction"));
}

VyCustomizeAction::~VyCustomizeAction() = default;

int VyCustomizeAction::customizeEventType()
{
    return kEventType.value;
}

QString VyCustomizeAction::getGroupName() const
{
    return tr("Workspace");
}

QKeySequence VyCustomizeAction::getDefaultShortcut() const
{
    return QKeySequence(Qt::Key_F3);
}

void VyCustomizeAction::runAction()
{
    // The dialog opens from the event loop, not from inside whatever ran the
    // action (a menu, a shortcut, a script).
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(customizeEventType())));
}

bool VyCustomizeAction::event(QEvent* e)
{
    if (e->type() != customizeEventType())
        return QAction::event(e);
    // The dialog is a child of the main window, which may go while the modal
    // loop runs (and take the dialog with it): hold it by a guard, not on the
    // stack, so it is deleted once.
    QPointer<VyCustomizeDlg> dialog = new VyCustomizeDlg(vyCustomizeMainWindow());
    dialog->exec();
    delete dialog.data();
    return true;
}
