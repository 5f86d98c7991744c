/*
 * Counts references to a heap item by hand; the unref that takes the count to zero deletes the
 * item.
 */
#include "vyrefcounteditem.h"

#include <QtGlobal>

VyRefCountedItem::VyRefCountedItem() = default;
VyRefCountedItem::~VyRefCountedItem() = default;

void VyRefCountedItem::ref()
{
    ++m_refs;
}

void VyRefCountedItem::unref()
{
    if (m_refs <= 0) {
        qWarning("VyRefCountedItem::unref: unref without a reference");
        return;
    }
    if (--m_refs == 0)
        delete this;
}
