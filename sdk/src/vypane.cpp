/*
 * A pane's name is kept as its Qt object name and its label doubles as window title.
 * getOptionsMenu() is null unless a menu was requested at construction, which tool panes never do.
 */
#include "vypane.h"
#include "vyactionmenu.h"

VyPane::VyPane(const QString& name, const QString& label, bool hasOptionsMenu, QWidget* parent)
    : QWidget(parent), m_label(label), m_optionsMenu(hasOptionsMenu ? new VyActionMenu(0, this) : nullptr)
{
    setObjectName(name);
    setWindowTitle(label);
}

VyPane::~VyPane() = default;

QString VyPane::getName() const { return objectName(); }
QString VyPane::getLabel() const { return m_label; }
VyActionMenu* VyPane::getOptionsMenu() const { return m_optionsMenu; }

VyToolPane::VyToolPane(const QString& name, const QString& label, QWidget* parent)
    : VyPane(name, label, false, parent)
{
}

VyToolPane::~VyToolPane() = default;
