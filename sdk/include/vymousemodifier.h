#ifndef VYMOUSEMODIFIER_H
#define VYMOUSEMODIFIER_H

#include "vycore_global.h"
#include <QString>

class VyViewTool;

// One mouse modifier of a view tool: the keyboard modifiers that go with one
// of the tool's button actions (type 0) or wheel actions (any other type).
// The value is a VyViewportMgr::ViewMouseModifier (Qt keyboard modifier bits).
class VYCORE_EXPORT VyMouseModifier
{
public:
    enum ModifierType { ButtonModifier = 0, WheelModifier = 1 };

    VyMouseModifier(int type, const QString& label, int modifierKey);

    int getType() const { return m_type; }
    QString getLabel() const { return m_label; }
    int getModifierKey() const { return m_key; }
    void setModifier(int modifierKey);

private:
    friend class VyViewTool;
    int m_type;
    QString m_label;
    int m_key;
    VyViewTool* m_tool = nullptr;
};

#endif
