#ifndef VYSCRIPTWRAPPEDOBJECT_H
#define VYSCRIPTWRAPPEDOBJECT_H

#include <QObject>
#include <QPointer>

// Base of every script object that stands for another Qt object. The wrapper
// is a parentless QObject whose meta-object is what scripts see; it guards
// the wrapped object and never owns it.
//
// Its `objectName` and `name` properties address the wrapped object's name,
// not the wrapper's own QObject name, which holds a class tag.
class VyScriptWrappedObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ wrappedName WRITE setWrappedName)
    Q_PROPERTY(QString name READ wrappedName WRITE setWrappedName)
public:
    VyScriptWrappedObject();
    explicit VyScriptWrappedObject(QObject* wrapped);
    ~VyScriptWrappedObject() override;

    QObject* wrappedObject() const { return m_wrapped.data(); }

    QString wrappedName() const;
    void setWrappedName(const QString& name);

protected:
    void setWrappedObject(QObject* wrapped) { m_wrapped = wrapped; }

private:
    QPointer<QObject> m_wrapped;
};

#endif
