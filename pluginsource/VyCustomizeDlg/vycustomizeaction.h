#ifndef VYCUSTOMIZEACTION_H
#define VYCUSTOMIZEACTION_H

#include "vyaction.h"
#include "vyfactory.h"

// The host action "&Customize...", which opens the customize dialog. Running
// it only posts a private event to the action; the dialog is built and run
// modally when the event loop delivers that event, and is gone when the
// handler returns. The host places the action by its group and shortcut.
class VyCustomizeAction : public VyAction
{
    Q_OBJECT
public:
    VyCustomizeAction();
    ~VyCustomizeAction() override;

    QString getGroupName() const override;
    QKeySequence getDefaultShortcut() const override;
    void runAction() override;

    // The Qt event type of the private event (one per process, registered at
    // load).
    static int customizeEventType();

protected:
    bool event(QEvent* e) override;
};

// Customize actions go to scripts with Qt ownership: their owner (the host's
// action manager) keeps them.
class VyCustomizeActionFactory : public VyTClassFactory<VyCustomizeAction>
{
public:
    explicit VyCustomizeActionFactory(const VyGuid& classID)
        : VyTClassFactory<VyCustomizeAction>(classID, QScriptEngine::QtOwnership) {}
};

#endif
