#ifndef VYPANE_H
#define VYPANE_H

#include "vycore_global.h"
#include <QWidget>

class VyActionMenu;

// A host pane: a widget the main window docks, with a label and, optionally,
// an options menu (the menu behind the pane's options button). The pane's
// object name is its key in interface files. The options menu object lives as
// long as the pane; loads and the customize dialog only change its entries.
class VYCORE_EXPORT VyPane : public QWidget
{
    Q_OBJECT
public:
    VyPane(const QString& name, const QString& label, bool hasOptionsMenu = true, QWidget* parent = nullptr);
    ~VyPane() override;

    QString getName() const;
    QString getLabel() const;
    // Null for a pane without options menu.
    VyActionMenu* getOptionsMenu() const;

private:
    QString m_label;
    VyActionMenu* m_optionsMenu;
};

// A pane that hosts the viewport's view tools. The menus page lists, under a
// tool pane, the options menu of every view tool; the pane's own options menu
// shows the active tool's.
class VYCORE_EXPORT VyToolPane : public VyPane
{
    Q_OBJECT
public:
    VyToolPane(const QString& name, const QString& label, QWidget* parent = nullptr);
    ~VyToolPane() override;
};

#endif
