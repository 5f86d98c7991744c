/*
 * Gives a view tool its list of mouse modifiers and lets the modifiers report key changes through
 * the tool that holds them. Adding a modifier hands it to the tool, which deletes it in its
 * destructor; from then on a changed key makes the tool emit modifiersChanged. The validate
 * functions scan the same list to tell whether a key is still free.
 */
#include "vyviewtool.h"
#include "vyactionmenu.h"
#include "vymousemodifier.h"

VyMouseModifier::VyMouseModifier(int type, const QString& label, int modifierKey)
    : m_type(type), m_label(label), m_key(modifierKey)
{
}

void VyMouseModifier::setModifier(int modifierKey)
{
    if (m_key == modifierKey)
        return;
    m_key = modifierKey;
    if (m_tool)
        emit m_tool->modifiersChanged();
}

VyViewTool::VyViewTool(const QString& name, bool hasOptionsMenu, QObject* parent)
    : VyBase(name, parent), m_optionsMenu(hasOptionsMenu ? new VyActionMenu(0, this) : nullptr)
{
}

VyViewTool::~VyViewTool() { qDeleteAll(m_modifiers); }

void VyViewTool::addMouseModifier(VyMouseModifier* modifier)
{
    // Null and a modifier already listed are ignored; a second entry would be deleted twice by
    // qDeleteAll.
    if (!modifier || m_modifiers.contains(modifier))
        return;
    modifier->m_tool = this;
    m_modifiers.append(modifier);
    emit modifiersChanged();
}

int VyViewTool::getNumMouseModifiers() const { return m_modifiers.size(); }
VyMouseModifier* VyViewTool::getMouseModifier(int index) const { return m_modifiers.value(index, nullptr); }

bool VyViewTool::validate(int type, int modifier) const
{
    // Every type but ButtonModifier counts as wheel, so a key held by a button modifier stays free
    // for the wheel.
    const bool wheel = type != VyMouseModifier::ButtonModifier;
    for (const VyMouseModifier* m : m_modifiers) {
        if ((m->getType() != VyMouseModifier::ButtonModifier) == wheel && m->getModifierKey() == modifier)
            return false;
    }
    return true;
}

bool VyViewTool::validateMouseBtnModifier(int modifier) const { return validate(VyMouseModifier::ButtonModifier, modifier); }
bool VyViewTool::validateMouseWheelModifier(int modifier) const { return validate(VyMouseModifier::WheelModifier, modifier); }
VyActionMenu* VyViewTool::getOptionsMenu() const { return m_optionsMenu; }
void VyViewTool::emitRebuildMenu() { emit rebuildMenu(); }
