/*
 * A frame that stores a label and a modified flag; here applying, resetting and restoring do
 * nothing, applyValid() accepts, and the flag changes only through setModified().
 */
#include "vyoptionsframe.h"

VyOptionsFrame::VyOptionsFrame(const QString& label, QWidget* parent, const QString& name)
    : QFrame(parent), m_label(label)
{
    setObjectName(name);
}

VyOptionsFrame::~VyOptionsFrame() = default;

QString VyOptionsFrame::getLabel() const { return m_label; }
bool VyOptionsFrame::isModified() const { return m_modified; }
void VyOptionsFrame::setModified(bool modified) { m_modified = modified; }
void VyOptionsFrame::applyChanges() {}
void VyOptionsFrame::resetOptions() {}
bool VyOptionsFrame::applyValid() { return true; }
void VyOptionsFrame::restoreOptions(VyRenderOptions*) {}
