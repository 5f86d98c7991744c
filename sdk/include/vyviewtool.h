#ifndef VYVIEWTOOL_H
#define VYVIEWTOOL_H

#include "vybase.h"
#include <QList>

class VyActionMenu;
class VyMouseModifier;

// A viewport tool (select, move, rotate, ...). Its name (VyBase::getName) is
// its key in interface files and its tab text in the customize dialog. It has
// mouse modifiers for its button and wheel actions and, optionally, an
// options menu. The tool owns both; a load changes only their contents.
class VYCORE_EXPORT VyViewTool : public VyBase
{
    Q_OBJECT
public:
    VyViewTool(const QString& name, bool hasOptionsMenu = true, QObject* parent = nullptr);
    ~VyViewTool() override;

    // Takes ownership.
    void addMouseModifier(VyMouseModifier* modifier);
    int getNumMouseModifiers() const;
    VyMouseModifier* getMouseModifier(int index) const;

    // False when a button-type (or wheel-type) modifier of this tool already
    // has the value, that is, when the value would make two of the tool's
    // actions answer to the same modifiers.
    bool validateMouseBtnModifier(int modifier) const;
    bool validateMouseWheelModifier(int modifier) const;

    VyActionMenu* getOptionsMenu() const;
    // Tells the tool's menu views to rebuild from the options menu.
    void emitRebuildMenu();

signals:
    void rebuildMenu();
    void modifiersChanged();

private:
    friend class VyMouseModifier;
    bool validate(int type, int modifier) const;
    QList<VyMouseModifier*> m_modifiers;
    VyActionMenu* m_optionsMenu;
};

#endif
