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
    auto it = m_toolBars.find(toolBarName);
    if (it != m_toolBars.end() && it.value() == enabled)
        return;
    m_toolBars.insert(toolBarName, enabled);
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
