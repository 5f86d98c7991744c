#ifndef VYCUSTOMACTIONITEM_H
#define VYCUSTOMACTIONITEM_H

#include "vycustomitem.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>

class VyAction;
class VyUIActionBaseItem;

// A view that keeps its action rows by shortcut; the rows tell it when their
// shortcut goes from one sequence to another (empty: none, or the row goes).
class VyAccelIndex
{
public:
    virtual void noteAccel(VyUIActionBaseItem* row, const QKeySequence& from, const QKeySequence& to) = 0;

protected:
    ~VyAccelIndex() = default;
};

// Rows of the actions page: groups, host actions and custom actions. Their
// shortcut, icon and show-text-with-icon edits stay in the rows until Apply;
// the text and description of a custom action reach the host at once.

// A group of actions ("File", ..., "Custom"); Apply applies its actions.
class VyUIActionGroupItem : public VyUICustomItem
{
public:
    VyUIActionGroupItem(Q3ListView* parent, const QString& text);
    void apply() override;
};

// What both action rows keep: the shortcut (shown in column 1), the icon
// file (its pixmap shown in column 0) and the show-text-with-icon flag.
class VyUIActionBaseItem : public VyUICustomItem
{
public:
    explicit VyUIActionBaseItem(Q3ListView* parent);
    explicit VyUIActionBaseItem(Q3ListViewItem* parent);
    ~VyUIActionBaseItem() override;

    QKeySequence accel() const;
    void setAccel(const QKeySequence& accel);
    QString iconFile() const;
    // Relative names are found as the host finds action icons
    // (VyAction::resolveIconFile); a name that does not load shows no pixmap.
    void setIconFile(const QString& iconFile);
    bool showTextWithIcon() const;
    void setShowTextWithIcon(bool show);

protected:
    // Keeps the icon file's name without loading it, for a row that shows
    // another picture of the same icon.
    void keepIconFile(const QString& iconFile);

private:
    friend class VyActionsUIView;
    void leaveAccelIndex();
    VyAccelIndex* m_accelIndex = nullptr;   // the view that keeps this row by its shortcut
    QKeySequence m_accel;
    QString m_iconFile;
    bool m_showTextWithIcon = false;
};

// A host action.
class VyUIActionItem : public VyUIActionBaseItem
{
public:
    enum { RTTI = Action };
    VyUIActionItem(VyAction* action, Q3ListView* parent);
    VyUIActionItem(VyAction* action, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;
    // Null once the host action is gone.
    VyAction* action() const;

private:
    void fillFromAction();
    QPointer<VyAction> m_action;
};

// A custom action, by its name in the host's action manager. Building a row
// for a name the host does not know creates that custom action in the host
// (named and titled "New Custom Action").
class VyUICustomActionItem : public VyUIActionBaseItem
{
public:
    enum { RTTI = CustomAction };
    VyUICustomActionItem(const QString& name, Q3ListViewItem* parent);
    int rtti() const override;
    void apply() override;

    QString name() const;
    QString actionText() const;
    QString description() const;
    QString script() const;
    bool isScriptFile() const;

    // Shown in column 0 and written to the host at once.
    void setActionText(const QString& text);
    // Written to the host at once.
    void setDescription(const QString& description);
    // Kept until Apply.
    void setScript(const QString& script);
    void setScriptFile(bool isFile);

private:
    void bindToHost();
    QString m_name;
    QString m_text;
    QString m_description;
    QString m_script;
    bool m_isScriptFile = false;
};

#endif
