#include "vycustomactionitem.h"

#include "vyblockstack.h"

#include "vyaction.h"
#include "vyactionmgr.h"
#include "vyresource.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

// ---------------------------------------------------------------------------
// VyUIActionGroupItem

VyUIActionGroupItem::VyUIActionGroupItem(Q3ListView* parent, const QString& text) : VyUICustomItem(parent)
{
    setText(0, text);
}

void VyUIActionGroupItem::apply()
{
    applyChildren();
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUIActionBaseItem

struct VyUIActionBaseItem::Private
{
    VyAccelIndex* accelIndex = nullptr;   // the view that keeps this row by its shortcut
    QKeySequence accel;
    QString iconFile;
    bool showTextWithIcon = false;
};

VyUIActionBaseItem::VyUIActionBaseItem(Q3ListView* parent) : VyUICustomItem(parent), d(new Private) {}
VyUIActionBaseItem::VyUIActionBaseItem(Q3ListViewItem* parent) : VyUICustomItem(parent), d(new Private) {}
VyUIActionBaseItem::~VyUIActionBaseItem()
{
    if (d->accelIndex)
        d->accelIndex->noteAccel(this, d->accel, QKeySequence());
}

void VyUIActionBaseItem::leaveAccelIndex()
{
    d->accelIndex = nullptr;
}

QKeySequence VyUIActionBaseItem::accel() const
{
    return d->accel;
}

void VyUIActionBaseItem::setAccel(const QKeySequence& accel)
{
    if (!d->accelIndex)
        d->accelIndex = dynamic_cast<VyAccelIndex*>(listView());
    if (d->accelIndex && d->accel != accel)
        d->accelIndex->noteAccel(this, d->accel, accel);
    d->accel = accel;
    setText(1, accel.toString(QKeySequence::NativeText));
}

QString VyUIActionBaseItem::iconFile() const
{
    return d->iconFile;
}

void VyUIActionBaseItem::setIconFile(const QString& iconFile)
{
    d->iconFile = iconFile;
    setPixmap(0, iconFile.isEmpty() ? QPixmap() : VyResource::pixmap(VyAction::resolveIconFile(iconFile)));
}

void VyUIActionBaseItem::keepIconFile(const QString& iconFile)
{
    d->iconFile = iconFile;
}

bool VyUIActionBaseItem::showTextWithIcon() const
{
    return d->showTextWithIcon;
}

void VyUIActionBaseItem::setShowTextWithIcon(bool show)
{
    d->showTextWithIcon = show;
}

// ---------------------------------------------------------------------------
// VyUIActionItem

struct VyUIActionItem::Private
{
    QPointer<VyAction> action;
};

VyUIActionItem::VyUIActionItem(VyAction* action, Q3ListView* parent)
    : VyUIActionBaseItem(parent), d(new Private{action})
{
    fillFromAction();
}

VyUIActionItem::VyUIActionItem(VyAction* action, Q3ListViewItem* parent)
    : VyUIActionBaseItem(parent), d(new Private{action})
{
    fillFromAction();
}

VyUIActionItem::~VyUIActionItem() = default;

void VyUIActionItem::fillFromAction()
{
    setDragEnabled(true);
    VyAction* action = d->action;
    if (!action)
        return;
    setText(0, action->text());
    setAccel(action->shortcut());
    keepIconFile(action->getIconFile());
    // The action's own icon, which also covers its default icon.
    setPixmap(0, Q3::iconPixmap(action->icon(), Q3::Automatic, QIcon::Normal, QIcon::Off));
    setShowTextWithIcon(action->getShowTextWithIcon());
}

int VyUIActionItem::rtti() const
{
    return RTTI;
}

VyAction* VyUIActionItem::action() const
{
    return d->action;
}

void VyUIActionItem::apply()
{
    if (VyAction* action = d->action) {
        if (VyActionMgr* mgr = vyCustomizeActionMgr())
            mgr->setAccel(QString::fromLatin1(action->metaObject()->className()), accel());
        action->setIcon(iconFile());
        action->setShowTextWithIcon(showTextWithIcon());
    }
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUICustomActionItem

struct VyUICustomActionItem::Private
{
    QString name;
    QString text;
    QString description;
    QString script;
    bool isScriptFile = false;
};

VyUICustomActionItem::VyUICustomActionItem(const QString& name, Q3ListViewItem* parent)
    : VyUIActionBaseItem(parent), d(new Private)
{
    d->name = name;
    setDragEnabled(true);
    bindToHost();
}

VyUICustomActionItem::~VyUICustomActionItem() = default;

void VyUICustomActionItem::bindToHost()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    if (!mgr)
        return;
    int index = mgr->findCustomAction(d->name);
    if (index < 0) {
        index = mgr->getCustomAction(d->name);
        d->name = mgr->getCustomActionName(index);
        // Used as it stands, like the "Custom" group.
        const QString text = QStringLiteral("New Custom Action");
        setActionText(text);
        setDescription(text);
        mgr->setCustomActionText(index, d->text);
        mgr->setCustomActionDescription(index, d->description);
        setShowTextWithIcon(false);
    } else {
        setActionText(mgr->getCustomActionText(index));
        setDescription(mgr->getCustomActionDescription(index));
        if (VyAction* action = mgr->getCustomAction(index))
            setShowTextWithIcon(action->getShowTextWithIcon());
    }
    // The host gives the shortcut as portable text.
    setAccel(QKeySequence::fromString(mgr->getCustomActionShortcut(index), QKeySequence::PortableText));
    setIconFile(mgr->getCustomActionIcon(index));
    QString script;
    bool isFile = true;
    mgr->getCustomActionScript(index, script, isFile);
    d->script = script;
    d->isScriptFile = isFile;
}

int VyUICustomActionItem::rtti() const
{
    return RTTI;
}

QString VyUICustomActionItem::name() const
{
    return d->name;
}

QString VyUICustomActionItem::actionText() const
{
    return d->text;
}

QString VyUICustomActionItem::description() const
{
    return d->description;
}

QString VyUICustomActionItem::script() const
{
    return d->script;
}

bool VyUICustomActionItem::isScriptFile() const
{
    return d->isScriptFile;
}

void VyUICustomActionItem::setActionText(const QString& text)
{
    d->text = text;
    setText(0, text);
    if (VyActionMgr* mgr = vyCustomizeActionMgr())
        mgr->setCustomActionText(mgr->getCustomAction(d->name), text);
}

void VyUICustomActionItem::setDescription(const QString& description)
{
    d->description = description;
    if (VyActionMgr* mgr = vyCustomizeActionMgr())
        mgr->setCustomActionDescription(mgr->getCustomAction(d->name), description);
}

void VyUICustomActionItem::setScript(const QString& script)
{
    d->script = script;
}

void VyUICustomActionItem::setScriptFile(bool isFile)
{
    d->isScriptFile = isFile;
}

void VyUICustomActionItem::apply()
{
    if (VyActionMgr* mgr = vyCustomizeActionMgr()) {
        const int index = mgr->getCustomAction(d->name);
        mgr->setCustomActionText(index, actionText());
        mgr->setCustomActionDescription(index, description());
        mgr->setCustomActionScript(index, script(), isScriptFile());
        mgr->setCustomActionAccel(index, accel());
        mgr->setCustomActionIcon(index, iconFile());
        mgr->setCustomActionShowTextWithIcon(index, showTextWithIcon());
    }
    applyNext();
}
