#ifndef VJFLAGWIDGETFACTORY_H
#define VJFLAGWIDGETFACTORY_H

#include "vyfactory.h"

// The factory of a widget wrapper built from a parent wrapper and a bool for
// its host widget: `new T(parent)` takes DefaultFlag, `new T(parent, flag)`
// the second argument by QVariant's bool conversion (false for a value that
// does not convert). Other argument lists, or a first argument that is not a
// VyWidget, make no object.
template <class T, bool DefaultFlag>
class VjFlagWidgetFactory : public VyTScriptWidgetFactory<T>
{
public:
    using VyTScriptWidgetFactory<T>::VyTScriptWidgetFactory;

    QObject* createInstanceFromArgs(const QVariantList& args) const override
    {
        if (args.isEmpty() || args.size() > 2)
            return nullptr;
        VyWidget* parent = vyParentArg(args.at(0));
        if (!parent)
            return nullptr;
        return new T(parent, args.size() == 2 ? args.at(1).toBool() : DefaultFlag);
    }
};

#endif
