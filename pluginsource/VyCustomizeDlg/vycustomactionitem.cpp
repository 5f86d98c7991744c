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
    // The group has no settings of its own; its children are applied before control passes on with
    // applyNext().
    applyChildren();
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUIActionBaseItem

VyUIActionBaseItem::VyUIActionBaseItem(Q3ListView* parent) : VyUICustomItem(parent) {}
VyUIActionBaseItem::VyUIActionBaseItem(Q3ListViewItem* parent) : VyUICustomItem(parent) {}
VyUIActionBaseItem::~VyUIActionBaseItem()
{
    if (m_accelIndex)
        m_accelIndex->noteAccel(this, m_accel, QKeySequence());
}

void VyUIActionBaseItem::leaveAccelIndex()
{
    m_accelIndex = nullptr;
}

QKeySequence VyUIActionBaseItem::accel() const
{
    return m_accel;
}

void VyUIActionBaseItem::setAccel(const QKeySequence& accel)
{
    if (!m_accelIndex)
        m_accelIndex = dynamic_cast<VyAccelIndex*>(listView());
    if (m_accelIndex && m_accel != accel)
        m_accelIndex->noteAccel(this, m_accel, accel);
    m_accel = accel;
    setText(1, accel.toString(QKeySequence::NativeText));
}

QString VyUIActionBaseItem::iconFile() const
{
    return m_iconFile;
}

void VyUIActionBaseItem::setIconFile(const QString& iconFile)
{
    m_iconFile = iconFile;
    setPixmap(0, iconFile.isEmpty() ? QPixmap() : VyResource::pixmap(VyAction::resolveIconFile(iconFile)));
}

void VyUIActionBaseItem::keepIconFile(const QString& iconFile)
{
    m_iconFile = iconFile;
}

bool VyUIActionBaseItem::showTextWithIcon() const
{
    return m_showTextWithIcon;
}

void VyUIActionBaseItem::setShowTextWithIcon(bool show)
{
    m_showTextWithIcon = show;
}

// ---------------------------------------------------------------------------
// VyUIActionItem

VyUIActionItem::VyUIActionItem(VyAction* action, Q3ListView* parent)
    : VyUIActionBaseItem(parent), m_action(action)
{
    fillFromAction();
}

VyUIActionItem::VyUIActionItem(VyAction* action, Q3ListViewItem* parent)
    : VyUIActionBaseItem(parent), m_action(action)
{
    fillFromAction();
}

void VyUIActionItem::fillFromAction()
{
    setDragEnabled(true);
    VyAction* action = m_action;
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
    return m_action;
}

void VyUIActionItem::apply()
{
    if (VyAction* action = m_action) {
        if (VyActionMgr* mgr = vyCustomizeActionMgr())
            mgr->setAccel(QString::fromLatin1(action->metaObject()->className()), accel());
        action->setIcon(iconFile());
        action->setShowTextWithIcon(showTextWithIcon());
    }
    applyNext();
}

// ---------------------------------------------------------------------------
// VyUICustomActionItem

VyUICustomActionItem::VyUICustomActionItem(const QString& name, Q3ListViewItem* parent)
    : VyUIActionBaseItem(parent), m_name(name)
{
    setDragEnabled(true);
    bindToHost();
}

void VyUICustomActionItem::bindToHost()
{
    VyActionMgr* mgr = vyCustomizeActionMgr();
    if (!mgr)
        return;
    int index = mgr->findCustomAction(m_name);
    if (index < 0) {
        index = mgr->getCustomAction(m_name);
        m_name = mgr->getCustomActionName(index);
        // Used as it stands, like the "Custom" group.
        const QString text = QStringLiteral("New Custom Action");
        setActionText(text);
        setDescription(text);
        mgr->setCustomActionText(index, m_text);
        mgr->setCustomActionDescription(index, m_description);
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
    m_script = script;
    m_isScriptFile = isFile;
}

int VyUICustomActionItem::rtti() const
{
    return RTTI;
}

QString VyUICustomActionItem::name() const
{
    return m_name;
}

QString VyUICustomActionItem::actionText() const
{
    return m_text;
}

QString VyUICustomActionItem::description() const
{
    return m_description;
}

QString VyUICustomActionItem::script() const
{
    return m_script;
}

bool VyUICustomActionItem::isScriptFile() const
{
    return m_isScriptFile;
}

void VyUICustomActionItem::setActionText(const QString& text)
{
    m_text = text;
    setText(0, text);
    if (VyActionMgr* mgr = vyCustomizeActionMgr())
        mgr->setCustomActionText(mgr->getCustomAction(m_name), text);
}

void VyUICustomActionItem::setDescription(const QString& description)
{
    m_description = description;
    if (VyActionMgr* mgr = vyCustomizeActionMgr())
        mgr->setCustomActionDescription(mgr->getCustomAction(m_name), description);
}

void VyUICustomActionItem::setScript(const QString& script)
{
    m_script = script;
}

void VyUICustomActionItem::setScriptFile(bool isFile)
{
    m_isScriptFile = isFile;
}

void VyUICustomActionItem::apply()
{
    if (VyActionMgr* mgr = vyCustomizeActionMgr()) {
        const int index = mgr->getCustomAction(m_name);
        mgr->setCustomActionText(index, actionText());
        mgr->setCustomActionDescription(index, description());
        mgr->setCustomActionScript(index, script(), isScriptFile());
        mgr->setCustomActionAccel(index, accel());
        mgr->setCustomActionIcon(index, iconFile());
        mgr->setCustomActionShowTextWithIcon(index, showTextWithIcon());
    }
    applyNext();
}
