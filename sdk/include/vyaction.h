#ifndef VYACTION_H
#define VYACTION_H

#include "vycore_global.h"
#include <QAction>
#include <QKeySequence>

class QMetaObject;

// A host action. The host identifies an action by the class name of its
// meta-object (metaObject()->className()), so every host action is a class of
// its own; menus, toolbars and interface files refer to it by that name.
//
// Besides QAction's state it has an icon file and a show-text-with-icon flag:
// - getIconFile()/setIcon(file): an empty file name means the action's own
//   default icon. A file name is taken as it stands when absolute or a Qt
//   resource (":/..."), else relative to the resources folder's "images"
//   subfolder (vyApp->getResourcesPath() + "/images/"). A file that does not
//   load leaves the action without an icon but keeps the name.
// - getShowTextWithIcon(): toolbars show the action's text beside its icon.
// The constructor's second text is the action's description: it becomes the
// status tip and the tool tip's second line, and updateInlineHelp() puts it
// into the what's-this help.
//
// Virtual operations the action adds, in this order (plug-ins override them):
//   getGroupName, getDefaultMenuPath, getDefaultToolBar, getDefaultShortcut,
//   init, styleChange, updateInlineHelp, runAction, toggleAction.
// Triggering the action runs runAction(); toggling a checkable action runs
// toggleAction(checked) as well.
class VYCORE_EXPORT VyAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QString iconFile READ getIconFile WRITE setIcon)
    Q_PROPERTY(bool showTextWithIcon READ getShowTextWithIcon WRITE setShowTextWithIcon)
    Q_PROPERTY(QString description READ getDescription)
public:
    VyAction(const QString& text, const QString& description = QString(), QObject* parent = nullptr);
    ~VyAction() override;

    // The group the customize dialog lists the action under ("File", ...).
    virtual QString getGroupName() const;
    // Where the host places the action by default: a main-menu path of
    // submenu labels separated by "/" ("&File/&Export"), created when
    // missing. Empty: the menu of the action's group, if the host has one.
    virtual QString getDefaultMenuPath() const;
    // The name of the toolbar the action goes on by default (empty: none).
    virtual QString getDefaultToolBar() const;
    virtual QKeySequence getDefaultShortcut() const;
    // Runs once when the host adds the action (VyActionMgr::addAction).
    virtual void init();
    // The host style changed: reloads the icon.
    virtual void styleChange();
    // Puts the description into the what's-this help and the tool tip.
    virtual void updateInlineHelp();
    // The action's work. The host's emits actionRun().
    virtual void runAction();
    // A checkable action changed state. The host's does nothing.
    virtual void toggleAction(bool checked);

    QString getIconFile() const;
    void setIcon(const QString& iconFile);
    using QAction::setIcon;
    bool getShowTextWithIcon() const;
    void setShowTextWithIcon(bool show);
    QString getDescription() const;
    void setDescription(const QString& description);

    // The icon shown while the icon file is empty.
    QIcon getDefaultIcon() const;
    void setDefaultIcon(const QIcon& icon);

    // Resolves an icon file name as setIcon does (empty for an empty name).
    static QString resolveIconFile(const QString& iconFile);

    // The one rule for which shortcuts the host holds and its interface files
    // store: every key has a portable name, so the sequence's portable text
    // reads back as this very sequence. Keys without one (modifier-only keys,
    // dead keys, AltGr, Super, Hyper, Multi_key, Key_unknown, ...) would be
    // written as text the reader refuses, and a refused shortcut costs the
    // whole file. The manager's setters, the grabber, the writer and the
    // reader all ask here.
    static bool isStorableShortcut(const QKeySequence& shortcut);
    // The reader's side: the text names a sequence the rule takes.
    static bool isStorableShortcutText(const QString& text);

signals:
    void actionRun();

private:
    void applyIcon();
    class Private;
    Private* d;
};

// What the table-driven host actions (and synthetic test actions) are made
// from.
struct VYCORE_EXPORT VyActionInfo
{
    QByteArray className;     // the action's meta-object class name
    QString text;             // QAction text, with its "&" mnemonic
    QString description;
    QString group;
    QString menuPath;
    QString toolBar;
    QKeySequence shortcut;    // the default shortcut
    int standardIcon = -1;    // a QStyle::StandardPixmap for the default icon, or -1
    bool checkable = false;
};

// A host action whose class name is given at run time. Its meta-object is a
// class of that name derived from VyAction's (made once per name and kept for
// the process), so metaObject()->className() gives the name while
// qobject_cast<VyAction*>, inherits("VyAction") and every VyAction and
// QAction property, signal and slot work as for a compiled subclass.
class VYCORE_EXPORT VyNamedAction : public VyAction
{
public:
    explicit VyNamedAction(const VyActionInfo& info, QObject* parent = nullptr);
    ~VyNamedAction() override;

    const QMetaObject* metaObject() const override;
    // So QObject::inherits knows the run-time class name too.
    void* qt_metacast(const char* className) override;

    QString getGroupName() const override;
    QString getDefaultMenuPath() const override;
    QString getDefaultToolBar() const override;
    QKeySequence getDefaultShortcut() const override;

    // The meta-object of a class named className derived from base; the same
    // pointer for the same (base, name) pair.
    static const QMetaObject* derivedMetaObject(const QMetaObject* base, const QByteArray& className);

private:
    VyActionInfo m_info;
    const QMetaObject* m_meta;
};

// A custom action: a user action that runs a script, given as text or as a
// file. Custom actions are identified by their name in VyActionMgr; their
// class name is "VyCustomAction". runAction() emits runScript.
class VYCORE_EXPORT VyCustomAction : public VyAction
{
    Q_OBJECT
public:
    explicit VyCustomAction(const QString& name, QObject* parent = nullptr);
    ~VyCustomAction() override;

    QString getGroupName() const override; // "Custom"
    void runAction() override;

    QString getName() const;
    void setName(const QString& name);
    QString getScript() const;
    bool isScriptFile() const;
    void setScript(const QString& script, bool isFile);
signals:
    void runScript(const QString& script, bool isFile);

private:
    QString m_script;
    bool m_isFile = false;
};

#endif
