/*
 * Uses the QObject object name as the name, so both stay identical.
 */
#include "vybase.h"

VyBase::VyBase(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

VyBase::~VyBase() = default;

QString VyBase::getName() const { return objectName(); }
void VyBase::setName(const QString& name) { setObjectName(name); }
