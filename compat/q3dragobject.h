#ifndef Q3DRAGOBJECT_H
#define Q3DRAGOBJECT_H

#include <QMimeData>
#include <QPointer>

class QWidget;

// Qt3-style drag objects on QMimeData and QDrag.
//
// A drag object IS the MIME data of its drag: a drop target reads it through
// QDropEvent::mimeData() (hasFormat(), data()), where Qt3 code read the event
// as a QMimeSource (provides(), encodedData()).
//
// Ownership follows Qt3: the drag object is a child of its drag source until
// drag() runs it; drag() hands it to a QDrag, which deletes it when the drag
// is over. Do not touch a drag object after drag() returned. Without a drag
// source (or once the source is gone) drag() runs nothing, deletes the
// object and returns false.
class Q3DragObject : public QMimeData
{
    Q_OBJECT
public:
    explicit Q3DragObject(QWidget *dragSource = nullptr, const char *name = nullptr);
    ~Q3DragObject() override;

    QWidget *source() const;

    // Runs the drag (copy or move) in Qt's nested drag loop. True when the
    // target moved the data, that is when the caller should delete its copy.
    bool drag();

private:
    QPointer<QWidget> m_source;
};

// A drag object with one MIME format and its encoded bytes.
class Q3StoredDrag : public Q3DragObject
{
    Q_OBJECT
public:
    explicit Q3StoredDrag(const char *mimeType, QWidget *dragSource = nullptr, const char *name = nullptr);
    ~Q3StoredDrag() override;

    virtual void setEncodedData(const QByteArray &data);
    QByteArray encodedData(const char *format) const;
    const char *format(int i = 0) const;

private:
    QByteArray m_format;
};

#endif
