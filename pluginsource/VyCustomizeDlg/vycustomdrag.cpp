#include "vycustomdrag.h"

#include "vycustomactivityitem.h"
#include "vycustomitem.h"
#include "vywarn.h"

#include <QMimeData>

#include <cstring>

namespace {

const char ActivityFormat[] = "Lumora/activityitem-ptr";
const char ActionFormat[] = "Lumora/encodedAction-className";

QByteArray encodeAddress(const void* item)
{
    const quint64 address = quint64(quintptr(item));
    QByteArray bytes(int(sizeof address), '\0');
    std::memcpy(bytes.data(), &address, sizeof address);
    return bytes;
}

// Reads the address back without touching the row it names. A byte that
// the data does not have counts as 0.
Q3ListViewItem* decodeAddress(const QMimeData* source, const char* format, const char* decoder)
{
    if (!source || !source->hasFormat(QString::fromLatin1(format))) {
        VY_WARN(QStringLiteral("MIME source passed to %1::decodeMenuItemPtr() does not provide %2.")
                    .arg(QString::fromLatin1(decoder), QString::fromLatin1(format)));
        return nullptr;
    }
    const QByteArray bytes = source->data(QString::fromLatin1(format));
    quint64 address = 0;
    std::memcpy(&address, bytes.constData(), qMin(size_t(bytes.size()), sizeof address));
    return reinterpret_cast<Q3ListViewItem*>(quintptr(address));
}

// The action payload is UTF-8, so any name arrives as it was. Bytes that
// are not UTF-8 are read as the 8-bit text earlier drags wrote.
QString decodeActionText(const QByteArray& bytes)
{
    // Bytes that are not UTF-8 decode to replacement characters, which do
    // not encode back to the same bytes.
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : QString::fromLatin1(bytes);
}

} // namespace

// ---------------------------------------------------------------------------

VyUIActivityItemDrag::VyUIActivityItemDrag(VyUIActivityItem* item, QWidget* dragSource)
    : Q3StoredDrag(ActivityFormat, dragSource)
{
    if (!item)
        VY_WARN(QStringLiteral("NULL menu item pointer passed to VyUIActivityItemDrag::VyUIActivityItemDrag()"));
    // Stored as the Q3ListViewItem the decoder gives back.
    setEncodedData(encodeAddress(static_cast<Q3ListViewItem*>(item)));
}

Q3ListViewItem* VyUIActivityItemDrag::decodeMenuItemPtr(const QMimeData* source)
{
    return decodeAddress(source, ActivityFormat, "VyUIActivityItemDrag");
}

const char* VyUIActivityItemDrag::mimeType()
{
    return ActivityFormat;
}

VyUIMenuItemDrag::VyUIMenuItemDrag(VyUIDraggableItem* item, QWidget* dragSource)
    : Q3StoredDrag(VyUICustomItem::menuItemMimeType(), dragSource)
{
    if (!item)
        VY_WARN(QStringLiteral("NULL menu item pointer passed to VyUIMenuItemDrag::VyUIMenuItemDrag()"));
    setEncodedData(encodeAddress(static_cast<Q3ListViewItem*>(item)));
}

Q3ListViewItem* VyUIMenuItemDrag::decodeMenuItemPtr(const QMimeData* source)
{
    return decodeAddress(source, VyUICustomItem::menuItemMimeType(), "VyUIMenuItemDrag");
}

const char* VyUIMenuItemDrag::mimeType()
{
    return VyUICustomItem::menuItemMimeType();
}

VyUIActionItemDrag::VyUIActionItemDrag(const QString& name, QWidget* dragSource, bool isCustom)
    : Q3StoredDrag(ActionFormat, dragSource)
{
    if (name.isNull())
        VY_WARN(QStringLiteral("NULL string passed to VyUIActionItemDrag::VyUIActionItemDrag()"));
    setEncodedData((QString::number(isCustom ? 1 : 0) + name).toUtf8());
}

QString VyUIActionItemDrag::decodeMenuItemPtr(const QMimeData* source)
{
    if (!source || !source->hasFormat(QString::fromLatin1(ActionFormat))) {
        VY_WARN(QStringLiteral("MIME source passed to VyUIActionItemDrag::decodeMenuItemPtr() does not provide %1.")
                    .arg(QString::fromLatin1(ActionFormat)));
        return QString();
    }
    return decodeActionText(source->data(QString::fromLatin1(ActionFormat)));
}

const char* VyUIActionItemDrag::mimeType()
{
    return ActionFormat;
}
