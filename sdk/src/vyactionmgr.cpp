#include "vyactionmgr.h"
#include "vyaction.h"
#include "vyactionmenu.h"
#include "vyactivitylayout.h"
#include "vyinterfacefile.h"
#include "vypanemgr.h"
#include "vytoolbar.h"
#include "vyviewportmgr.h"

#include <QHash>
#include <QPointer>

class VyActionMgr::Private
{
public:
    QList<VyAction*> actions;
    QHash<QString, VyAction*> byClass;
    QList<VyCustomAction*> customs;
    // Name to index of the first custom action with that name, so that a
    // load making thousands of custom actions does not search the list for
    // each one. Appends keep it; anything that renames or removes one marks
    // it stale and the next lookup rebuilds it.
    QHash<QString, int> customIndex;
    bool customIndexStale = false;
    VyActionMenu* mainMenu = nullptr;
    QList<VyPersistentMenu*> persistent;
    QPointer<VyPaneMgr> paneMgr;
    QPointer<VyViewportMgr> viewportMgr;
    // Entries are not taken out when a plugin's action is deleted. They turn null, so readers test
    // each one.
    QList<QPointer<VyAction>> pluginActions;
    // Maps a group name to a slash-separated menu path, the fallback for actions that have no
    // default path of their own.
    QHash<QString, QString> groupMenus;
    QByteArray defaultXml;

    void indexCustoms()
    {
        if (!customIndexStale)
            return;
        customIndex.clear();
        for (int i = customs.size() - 1; i >= 0; --i)
            customIndex.insert(customs.at(i)->getName(), i);
        customIndexStale = false;
    }
};

namespace {

// The manager holds only shortcuts its interface files can hold: one it
// cannot write would cost the whole saved file at the next start.
bool takesShortcut(const QKeySequence& shortcut, const QString& owner)
{
    if (VyAction::isStorableShortcut(shortcut))
        return true;
    qWarning("VyActionMgr: the shortcut of \"%s\" is left as it was: a key of it has no portable name",
             qUtf8Printable(owner));
    return false;
}

} // namespace

VyActionMgr::VyActionMgr(QObject* parent) : QObject(parent), d(new Private)
{
    d->mainMenu = new VyActionMenu(VyActionMenu::Normal, this);
    d->mainMenu->setObjectName(QStringLiteral("MainMenu"));
    connect(d->mainMenu, &VyActionMenu::changed, this, &VyActionMgr::menusChanged);
}

// The destroyed handlers use d, but QObject's destructor drops this object's connections before it
// deletes the children, so they do not run on the freed d.
VyActionMgr::~VyActionMgr()
{
    // Actions, custom actions and menus are Qt children.
    delete d;
}

void VyActionMgr::setPaneMgr(VyPaneMgr* paneMgr) { d->paneMgr = paneMgr; }
VyPaneMgr* VyActionMgr::getPaneMgr() const { return d->paneMgr; }
void VyActionMgr::setViewportMgr(VyViewportMgr* viewportMgr) { d->viewportMgr = viewportMgr; }
VyViewportMgr* VyActionMgr::getViewportMgr() const { return d->viewportMgr; }

bool VyActionMgr::addAction(VyAction* action)
{
    if (!action)
        return false;
    // The class name is the key, so one instance per class is accepted. A subclass without
    // Q_OBJECT reports its base's name and would count as a duplicate. Custom actions share one
    // class and live in their own list, so they are refused here.
    const QString className = QString::fromLatin1(action->metaObject()->className());
    if (d->byClass.contains(className) || qobject_cast<VyCustomAction*>(action)) {
        qWarning("VyActionMgr::addAction: an action of class \"%s\" is already there", qUtf8Printable(className));
        return false;
    }
    // Ownership passes only at this point. After a false return the action keeps the parent it
    // had.
    action->setParent(this);
    d->actions.append(action);
    d->byClass.insert(className, action);
    // A script may delete an action it can reach (deleteLater is a slot);
    // the lists must not keep it then.
    connect(action, &QObject::destroyed, this, [this, action] {
        d->actions.removeAll(action);
        // The hash is searched by value because the subclass part is already gone when destroyed
        // is emitted, and metaObject() would no longer give the key. The pointer is only compared,
        // not followed.
        for (auto it = d->byClass.begin(); it != d->byClass.end();) {
            if (it.value() == action)
                it = d->byClass.erase(it);
            else
                ++it;
        }
        emit actionsChanged();
    });
    // init runs once the action is parented and listed, so it can already be found through the
    // manager, and before listeners hear of it.
    action->init();
    emit actionsChanged();
    return true;
}

bool VyActionMgr::addPluginAction(VyAction* action)
{
    // A refused action is deleted unless this manager is its parent, so adding a registered action
    // twice leaves it alive. Callers must not count on the pointer after a false return.
    if (!addAction(action)) {
        if (action && action->parent() != this)
            delete action;
        return false;
    }
    d->pluginActions.append(action);
    placeAction(action);
    return true;
}

int VyActionMgr::getNumActions() const { return d->actions.size(); }
VyAction* VyActionMgr::getAction(int index) const { return d->actions.value(index, nullptr); }
VyAction* VyActionMgr::findAction(const QString& className) const { return d->byClass.value(className, nullptr); }

bool VyActionMgr::setAccel(const QString& className, const QKeySequence& accel)
{
    VyAction* action = findAction(className);
    if (!action || !takesShortcut(accel, className))
        return false;
    action->setShortcut(accel);
    return true;
}

void VyActionMgr::setGroupMenuPath(const QString& group, const QString& menuPath) { d->groupMenus.insert(group, menuPath); }
QString VyActionMgr::getGroupMenuPath(const QString& group) const { return d->groupMenus.value(group); }

// --- custom actions ---------------------------------------------------------

VyCustomAction* VyActionMgr::custom(int index) const { return d->customs.value(index, nullptr); }

int VyActionMgr::getNumCustomActions() const { return d->customs.size(); }
VyAction* VyActionMgr::getCustomAction(int index) const { return custom(index); }
VyAction* VyActionMgr::getCustomAction(int index) { return custom(index); }

int VyActionMgr::getCustomAction(const QString& name)
{
    // setCustomActionName refuses an empty name; making one here would give
    // a custom action that no rename, menu entry or file can name again.
    if (name.isEmpty()) {
        qWarning("VyActionMgr::getCustomAction: a custom action needs a name");
        return -1;
    }
    const int found = findCustomAction(name);
    if (found >= 0)
        return found;
    auto* action = new VyCustomAction(name, this);
    connect(action, &VyCustomAction::runScript, this, [this, action](const QString& script, bool isFile) {
        emit customActionRun(action->getName(), script, isFile);
    });
    connect(action, &QAction::changed, this, &VyActionMgr::customActionsChanged);
    connect(action, &QObject::destroyed, this, [this, action] {
        if (d->customs.removeAll(action)) {
            d->customIndexStale = true;
            emit customActionsChanged();
        }
    });
    connect(action, &QObject::objectNameChanged, this, [this] { d->customIndexStale = true; });
    d->customs.append(action);
    d->customIndex.insert(name, d->customs.size() - 1);
    emit customActionsChanged();
    return d->customs.size() - 1;
}

int VyActionMgr::findCustomAction(const QString& name) const
{
    d->indexCustoms();
    return d->customIndex.value(name, -1);
}

QString VyActionMgr::getCustomActionName(int index) const { return custom(index) ? custom(index)->getName() : QString(); }
QString VyActionMgr::getCustomActionText(int index) const { return custom(index) ? custom(index)->text() : QString(); }

QString VyActionMgr::getCustomActionDescription(int index) const
{
    return custom(index) ? custom(index)->getDescription() : QString();
}

QString VyActionMgr::getCustomActionShortcut(int index) const
{
    // PortableText does not depend on the locale or platform, so the same shortcut reads the same
    // everywhere, as in "Ctrl+S".
    return custom(index) ? custom(index)->shortcut().toString(QKeySequence::PortableText) : QString();
}

QString VyActionMgr::getCustomActionIcon(int index) const { return custom(index) ? custom(index)->getIconFile() : QString(); }

bool VyActionMgr::getCustomActionShowTextWithIcon(int index) const
{
    return custom(index) && custom(index)->getShowTextWithIcon();
}

bool VyActionMgr::getCustomActionScript(int index, QString& script, bool& isFile) const
{
    // On an index out of range, script and isFile are left as the caller set them.
    VyCustomAction* action = custom(index);
    if (!action)
        return false;
    script = action->getScript();
    isFile = action->isScriptFile();
    return true;
}

bool VyActionMgr::setCustomActionName(int index, const QString& name)
{
    VyCustomAction* action = custom(index);
    if (!action || name.isEmpty())
        return false;
    // Names identify custom actions, so one held by another index is refused. Giving an action its
    // present name passes, since the index found is its own, and still emits the signal.
    const int other = findCustomAction(name);
    if (other >= 0 && other != index)
        return false;
    action->setName(name);
    emit customActionsChanged();
    return true;
}

void VyActionMgr::setCustomActionText(int index, const QString& text)
{
    if (VyCustomAction* action = custom(index))
        action->setText(text);
}

void VyActionMgr::setCustomActionDescription(int index, const QString& description)
{
    if (VyCustomAction* action = custom(index)) {
        action->setDescription(description);
        emit customActionsChanged();
    }
}

bool VyActionMgr::setCustomActionAccel(int index, const QKeySequence& accel)
{
    VyCustomAction* action = custom(index);
    if (!action || !takesShortcut(accel, action->getName()))
        return false;
    action->setShortcut(accel);
    return true;
}

void VyActionMgr::setCustomActionIcon(int index, const QString& iconFile)
{
    if (VyCustomAction* action = custom(index))
        action->setIcon(iconFile);
}

void VyActionMgr::setCustomActionShowTextWithIcon(int index, bool show)
{
    if (VyCustomAction* action = custom(index))
        action->setShowTextWithIcon(show);
}

void VyActionMgr::setCustomActionScript(int index, const QString& script, bool isFile)
{
    if (VyCustomAction* action = custom(index)) {
        action->setScript(script, isFile);
        emit customActionsChanged();
    }
}

void VyActionMgr::removeCustomAction(int index)
{
    if (index < 0 || index >= d->customs.size())
        return;
    delete d->customs.takeAt(index);
    d->customIndexStale = true;
    emit customActionsChanged();
}

void VyActionMgr::removeAllCustomActions()
{
    if (d->customs.isEmpty())
        return;
    const QList<VyCustomAction*> customs = d->customs;
    d->customs.clear();
    d->customIndex.clear();
    qDeleteAll(customs);
    emit customActionsChanged();
}

// --- menus -----------------------------------------------------------------

VyActionMenu* VyActionMgr::getMenu() const { return d->mainMenu; }

void VyActionMgr::addPersistentMenu(VyPersistentMenu* menu)
{
    // Null and repeated menus are ignored. Without the check a second add would list the menu
    // twice and connect its signals twice.
    if (!menu || d->persistent.contains(menu))
        return;
    menu->setParent(this);
    d->persistent.append(menu);
    connect(menu, &QObject::destroyed, this, [this, menu] {
        d->persistent.removeAll(menu);
        emit menusChanged();
    });
    connect(menu->getActionMenu(), &VyActionMenu::changed, this, &VyActionMgr::menusChanged);
    emit menusChanged();
}

int VyActionMgr::getNumPersistentMenus() const { return d->persistent.size(); }
VyPersistentMenu* VyActionMgr::getPersistentMenu(int index) const { return d->persistent.value(index, nullptr); }

// Names are not checked for duplicates when menus are added; the one added first is returned.
VyPersistentMenu* VyActionMgr::findPersistentMenu(const QString& name) const
{
    for (VyPersistentMenu* menu : d->persistent) {
        if (menu->getName() == name)
            return menu;
    }
    return nullptr;
}

// --- files -----------------------------------------------------------------

bool VyActionMgr::saveActionsFile(const QString& path)
{
    // The pane manager is held weakly, so this passes null if none was set or it has since been
    // deleted. The other file calls do the same.
    return VyInterfaceFile::save(path, VyInterfaceFile::Actions, this, d->paneMgr);
}

bool VyActionMgr::saveMenusFile(const QString& path)
{
    return VyInterfaceFile::save(path, VyInterfaceFile::Menus, this, d->paneMgr);
}

bool VyActionMgr::saveToolBarsFile(const QString& path)
{
    return VyInterfaceFile::save(path, VyInterfaceFile::ToolBars, this, d->paneMgr);
}

bool VyActionMgr::saveCustomActionsFile(const QString& path)
{
    return VyInterfaceFile::save(path, VyInterfaceFile::CustomActions, this, d->paneMgr);
}

bool VyActionMgr::loadInterfaceFile(const QString& path, bool notifyUser)
{
    const bool ok = VyInterfaceFile::load(path, this, d->paneMgr);
    if (!ok && notifyUser)
        VyInterfaceFile::notifyUser();
    return ok;
}

void VyActionMgr::setDefaultInterface(const QByteArray& layoutXml) { d->defaultXml = layoutXml; }
QByteArray VyActionMgr::getDefaultInterface() const { return d->defaultXml; }

// The order matters. Shortcuts, icons and text display are reset first, the default layout is
// applied over them, and plugin actions are placed last, so placeAction checks them against the
// menus and toolbars that the layout has left.
void VyActionMgr::buildDefaultInterface()
{
    for (VyAction* action : qAsConst(d->actions)) {
        action->setShortcut(action->getDefaultShortcut());
        action->setIcon(QString());
        action->setShowTextWithIcon(false);
    }
    if (!d->defaultXml.isEmpty())
        VyInterfaceFile::loadDefault(d->defaultXml, this, d->paneMgr);
    for (const QPointer<VyAction>& action : qAsConst(d->pluginActions)) {
        if (action)
            placeAction(action);
    }
}

namespace {

// Looks at this menu's direct entries only. The same action in a submenu or another menu does not
// count, so it can still be placed here.
bool menuHoldsAction(const VyActionMenu* menu, const QString& className)
{
    for (int i = 0; i < menu->getNumItems(); ++i) {
        const VyActionMenuItem* item = menu->getItem(i);
        if (item->type() == VyActionMenuItem::Action && item->getAction() == className)
            return true;
    }
    return false;
}

bool toolBarHoldsAction(const VyToolBar* bar, const QString& className)
{
    for (int i = 0; i < bar->getNumItems(); ++i) {
        const VyToolBarItem* item = bar->getItem(i);
        if (item->type() == VyToolBarItem::Action && item->getAction() == className)
            return true;
    }
    return false;
}

} // namespace

void VyActionMgr::placeAction(VyAction* action)
{
    if (!action)
        return;
    const QString className = QString::fromLatin1(action->metaObject()->className());

    const QKeySequence shortcut = action->getDefaultShortcut();
    if (!shortcut.isEmpty() && takesShortcut(shortcut, className)) {
        bool taken = false;
        for (VyAction* other : qAsConst(d->actions))
            taken = taken || (other != action && other->shortcut() == shortcut);
        for (VyCustomAction* other : qAsConst(d->customs))
            taken = taken || other->shortcut() == shortcut;
        if (!taken)
            action->setShortcut(shortcut);
        else
            qWarning("VyActionMgr: the default shortcut %s of \"%s\" is taken",
                     qUtf8Printable(shortcut.toString(QKeySequence::PortableText)), qUtf8Printable(className));
    }

    QString path = action->getDefaultMenuPath();
    if (path.isEmpty())
        path = getGroupMenuPath(action->getGroupName());
    if (!path.isEmpty()) {
        VyActionMenu* menu = d->mainMenu;
        for (const QString& label : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            VyActionMenu* sub = menu->findSubMenu(label);
            if (!sub) {
                VyActionMenuItem* item = menu->insertMenu(label, new VyActionMenu(VyActionMenu::Normal), -1);
                // A path deeper than menus nest places the action in no
                // menu; the warning named it.
                if (!item) {
                    menu = nullptr;
                    break;
                }
                item->setDefault(true);
                sub = item->getSubMenu();
            }
            menu = sub;
        }
        if (menu && !menuHoldsAction(menu, className)) {
            VyActionMenuItem* item = menu->insertAction(className, -1);
            item->setDefault(true);
        }
    }

    const QString barName = action->getDefaultToolBar();
    if (!barName.isEmpty() && d->paneMgr) {
        VyToolBar* bar = d->paneMgr->findToolBar(barName);
        if (!bar) {
            bar = d->paneMgr->createToolBar(barName);
            for (int i = 0; i < d->paneMgr->getNumActivityLayouts(); ++i)
                d->paneMgr->getActivityLayout(i)->setToolbarEnabled(barName, true);
        }
        if (!toolBarHoldsAction(bar, className))
            bar->insertAction(className, -1);
    }
}
