#include "vyactivitylayout.h"

VyActivityLayout::VyActivityLayout(const QString& label, const QString& description)
    : m_label(label), m_description(description)
{
}

VyActivityLayout::~VyActivityLayout() = default;

QString VyActivityLayout::label() const { return m_label; }

void VyActivityLayout::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit changed();
}

QString VyActivityLayout::description() const { return m_description; }

void VyActivityLayout::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit changed();
}

bool VyActivityLayout::isToolBarEnabled(const QString& toolBarName) const { return m_toolBars.value(toolBarName, false); }

void VyActivityLayout::setToolbarEnabled(const QString& toolBarName, bool enabled)
{
    // Off is the same as no state, so only shown toolbars are kept: a layout
    // whose toolbars were switched off one by one equals one that never had
    // them, in its files and its dump.
    if (isToolBarEnabled(toolBarName) == enabled)
        return;
    if (enabled)
        m_toolBars.insert(toolBarName, true);
    else
        m_toolBars.remove(toolBarName);
    emit changed();
}

QMap<QString, bool> VyActivityLayout::toolBarStates() const { return m_toolBars; }

void VyActivityLayout::clearToolBarStates()
{
    if (m_toolBars.isEmpty())
        return;
    m_toolBars.clear();
    emit changed();
}

void VyActivityLayout::memorizePaneVisible(const QString& paneName, bool visible) { m_memorizedPanes.insert(paneName, visible); }
QMap<QString, bool> VyActivityLayout::memorizedPanes() const { return m_memorizedPanes; }
void VyActivityLayout::clearMemorizedState() { m_memorizedPanes.clear(); }
