#include "q3dragobject.h"

#include <QDrag>
#include <QWidget>

Q3DragObject::Q3DragObject(QWidget *dragSource, const char *name)
    : m_source(dragSource)
{
    setParent(dragSource);
    if (name)
        setObjectName(QString::fromLatin1(name));
}

Q3DragObject::~Q3DragObject() = default;

QWidget *Q3DragObject::source() const
{
    return m_source;
}

bool Q3DragObject::drag()
{
    QWidget *src = m_source;
    if (!src) {
        deleteLater();
        return false;
    }
    // From here the QDrag owns this object. The source may go away inside the
    // nested drag loop, taking the QDrag (its child) and this object along;
    // nothing below touches either unless it is still there.
    setParent(nullptr);
    QPointer<QDrag> qdrag = new QDrag(src);
    qdrag->setMimeData(this);
    const Qt::DropAction action = qdrag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (qdrag)
        qdrag->deleteLater();
    return action == Qt::MoveAction;
}

Q3StoredDrag::Q3StoredDrag(const char *mimeType, QWidget *dragSource, const char *name)
    : Q3DragObject(dragSource, name), m_format(mimeType ? mimeType : "")
{
}

Q3StoredDrag::~Q3StoredDrag() = default;

void Q3StoredDrag::setEncodedData(const QByteArray &data)
{
    if (!m_format.isEmpty())
        setData(QString::fromLatin1(m_format), data);
}

QByteArray Q3StoredDrag::encodedData(const char *format) const
{
    if (!format || m_format != format)
        return QByteArray();
    return data(QString::fromLatin1(m_format));
}

const char *Q3StoredDrag::format(int i) const
{
    return i == 0 && !m_format.isEmpty() ? m_format.constData() : nullptr;
}
