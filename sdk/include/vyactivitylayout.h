#ifndef VYACTIVITYLAYOUT_H
#define VYACTIVITYLAYOUT_H

#include "vycore_global.h"
#include "vyrefcounteditem.h"
#include <QMap>
#include <QObject>
#include <QString>

// An activity layout: a named workspace that says which toolbars show while
// it is the current activity. It is reference counted (VyRefCountedItem):
// the pane manager holds one reference for each layout in its list, the
// customize dialog one per row; the last unref() deletes it.
//
// Toolbar states: a toolbar is shown when its state is on; a toolbar the
// layout has no state for is off, and switching one off drops its state, so
// toolBarStates() holds the shown toolbars only.
//
// The memorized state is what the user changed on screen while the activity
// was current (panes shown or hidden); clearMemorizedState() forgets it, so
// the layout starts from its own states the next time it becomes current.
class VYCORE_EXPORT VyActivityLayout : public QObject, public VyRefCountedItem
{
    Q_OBJECT
public:
    // label: the name shown on the activity bar; description: its tool tip.
    VyActivityLayout(const QString& label, const QString& description);
    ~VyActivityLayout() override;

    QString label() const;
    void setLabel(const QString& label);
    QString description() const;
    void setDescription(const QString& description);

    bool isToolBarEnabled(const QString& toolBarName) const;
    void setToolbarEnabled(const QString& toolBarName, bool enabled);
    // The toolbars the layout shows, by name (every value is true).
    QMap<QString, bool> toolBarStates() const;
    void clearToolBarStates();

    void memorizePaneVisible(const QString& paneName, bool visible);
    QMap<QString, bool> memorizedPanes() const;
    void clearMemorizedState();

signals:
    void changed();

private:
    QString m_label;
    QString m_description;
    QMap<QString, bool> m_toolBars;
    QMap<QString, bool> m_memorizedPanes;
};

#endif
