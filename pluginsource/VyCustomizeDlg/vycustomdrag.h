#ifndef VYCUSTOMDRAG_H
#define VYCUSTOMDRAG_H

#include "q3dragobject.h"

#include <QString>

class Q3ListViewItem;
class VyUIActivityItem;
class VyUIDraggableItem;

// Drag objects of the customize lists. They travel only inside this
// process: two carry the address of the dragged row, one an action.
//
// Row payload: exactly 8 bytes, the row's address as a 64-bit value in the
// machine's byte order. An address read back from a drop is only a number:
// it may name a row that has been deleted since, or one of another view.
// The decoders therefore never touch what it points to; the drop targets
// look it up among their own rows before using it.
//
// Action payload: UTF-8 text, "0" + action class name for a host action,
// "1" + name for a custom action; no terminator, no length. A payload that
// is not UTF-8 is read as 8-bit text, the form earlier drags wrote.

class VyUIActivityItemDrag : public Q3StoredDrag
{
public:
    VyUIActivityItemDrag(VyUIActivityItem* item, QWidget* dragSource);

    // The address the payload names (unchecked, see above); null when the
    // format is missing.
    static Q3ListViewItem* decodeMenuItemPtr(const QMimeData* source);
    static const char* mimeType();
};

class VyUIMenuItemDrag : public Q3StoredDrag
{
public:
    VyUIMenuItemDrag(VyUIDraggableItem* item, QWidget* dragSource);

    static Q3ListViewItem* decodeMenuItemPtr(const QMimeData* source);
    static const char* mimeType();
};

class VyUIActionItemDrag : public Q3StoredDrag
{
public:
    VyUIActionItemDrag(const QString& name, QWidget* dragSource, bool isCustom);

    // The payload as text ("0Name" / "1Name"); a null string when the
    // format is missing.
    static QString decodeMenuItemPtr(const QMimeData* source);
    static const char* mimeType();
};

#endif
