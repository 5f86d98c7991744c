#include "vycustomdrag.h"

#include "vycustomactivityitem.h"
#include "vycustomitem.h"
#include "vywarn.h"

#include <QMimeData>

#include <cstring>

namespace {

const char kActivityFormat[] = "Lumora/activityitem-ptr";
const char kActionFormat[] = "Lumora/encodedAction-className";

QByteArray encodeAddress(const void* item)
{
    // Widened to 64 bits, so the data is eight bytes long whatever the pointer size. An address
    // means something only inside this process.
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
    // The limit works both ways: of twelve bytes only the first eight are read, and with three
    // bytes the other five stay 0.
    std::memcpy(&address, bytes.constData(), qMin(size_t(bytes.size()), sizeof address));
    // The result is a bare address. A row deleted during the drag leaves a stale one, so the
    // receiver must compare it with its living rows before using it.
    return reinterpret_cast<Q3ListViewItem*>(quintptr(address));
}

// The action payload is UTF-8, extended to the lone surrogates a name may
// hold (each as the three bytes of its code unit, as UTF-8 would write any
// other code point of that range): every name arrives exactly as it was, and
// a name without lone surrogates is plain UTF-8.
QByteArray encodeActionText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 3);
    for (int i = 0; i < text.size(); ++i) {
        uint c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(ushort(c), text.at(++i).unicode());
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The reverse of encodeActionText; false for bytes it never writes.
bool decodeEncodedText(const QByteArray& bytes, QString* text)
{
    static const uint minimum[] = {0, 0x80, 0x800, 0x10000};
    text->clear();
    for (int i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes.at(i));
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= bytes.size())
            return false;
        uint c = extra ? lead & (0x3F >> extra) : lead;
        for (int k = 1; k <= extra; ++k) {
            const uchar next = uchar(bytes.at(i + k));
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < minimum[extra] || c > 0x10FFFF)
            return false;
        if (c >= 0x10000) {
            text->append(QChar(QChar::highSurrogate(c)));
            text->append(QChar(QChar::lowSurrogate(c)));
        } else {
            text->append(QChar(ushort(c)));
        }
        i += extra + 1;
    }
    return true;
}

// Bytes that encodeActionText does not write are read as the 8-bit text
// earlier drags wrote.
QString decodeActionText(const QByteArray& bytes)
{
    QString text;
    return decodeEncodedText(bytes, &text) ? text : QString::fromLatin1(bytes);
}

} // namespace

// ---------------------------------------------------------------------------

VyUIActivityItemDrag::VyUIActivityItemDrag(VyUIActivityItem* item, QWidget* dragSource)
    : Q3StoredDrag(kActivityFormat, dragSource)
{
    if (!item)
        VY_WARN(QStringLiteral("NULL menu item pointer passed to VyUIActivityItemDrag::VyUIActivityItemDrag()"));
    // Stored as the Q3ListViewItem the decoder gives back.
    setEncodedData(encodeAddress(static_cast<Q3ListViewItem*>(item)));
}

Q3ListViewItem* VyUIActivityItemDrag::decodeMenuItemPtr(const QMimeData* source)
{
    return decodeAddress(source, kActivityFormat, "VyUIActivityItemDrag");
}

const char* VyUIActivityItemDrag::mimeType()
{
    return kActivityFormat;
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
    : Q3StoredDrag(kActionFormat, dragSource)
{
    if (name.isNull())
        VY_WARN(QStringLiteral("NULL string passed to VyUIActionItemDrag::VyUIActionItemDrag()"));
    setEncodedData(encodeActionText(QString::number(isCustom ? 1 : 0) + name));
}

QString VyUIActionItemDrag::decodeMenuItemPtr(const QMimeData* source)
{
    if (!source || !source->hasFormat(QString::fromLatin1(kActionFormat))) {
        VY_WARN(QStringLiteral("MIME source passed to VyUIActionItemDrag::decodeMenuItemPtr() does not provide %1.")
                    .arg(QString::fromLatin1(kActionFormat)));
        return QString();
    }
    return decodeActionText(source->data(QString::fromLatin1(kActionFormat)));
}

const char* VyUIActionItemDrag::mimeType()
{
    return kActionFormat;
}
