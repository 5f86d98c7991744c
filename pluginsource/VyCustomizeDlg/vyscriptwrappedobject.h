#ifndef VYSCRIPTWRAPPEDOBJECT_H
#define VYSCRIPTWRAPPEDOBJECT_H

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

#include <initializer_list>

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

    // A signal of the wrapped object that the wrapper emits again as one of
    // its own: `own` names the wrapper's signal, `connect` joins the two.
    struct Forward
    {
        QMetaMethod (*own)();
        QMetaObject::Connection (*connect)(QObject* source, QObject* wrapper);
    };
    using Forwards = std::initializer_list<Forward>;

protected:
    void setWrappedObject(QObject* wrapped) { m_wrapped = wrapped; }

    // The wrapper's forwarded signals. They are connected to the wrapped
    // object when something first connects to one of them, not before:
    // getters make a wrapper per call, and wrappers nobody listens to then
    // leave nothing on the wrapped object. `forwards` must outlive the
    // wrapper (a static table of the class).
    void setForwards(const Forwards& forwards) { m_forwards = &forwards; }
    void connectNotify(const QMetaMethod& signal) override;

private:
    QPointer<QObject> m_wrapped;
    const Forwards* m_forwards = nullptr;
    bool m_forwarded = false;
};

// The guard every wrapper member starts with: names the object the member
// works on, and answers `fallback` (the member's default) when it is gone,
// so that no order of script calls reaches a destroyed object.
#define VY_GUARD_OR(name, expression, fallback) \
    auto* const name = (expression); \
    if (!name) \
        return fallback

namespace VyForwardDetail {
template <class> struct ClassOf;
template <class C, class R, class... A> struct ClassOf<R (C::*)(A...)> { using type = C; };
} // namespace VyForwardDetail

// One table entry: the wrapped object's signal `Source` forwarded to the
// wrapper's signal `Own`.
template <auto Source, auto Own>
VyScriptWrappedObject::Forward vyForward()
{
    using S = typename VyForwardDetail::ClassOf<decltype(Source)>::type;
    using W = typename VyForwardDetail::ClassOf<decltype(Own)>::type;
    return {[] { return QMetaMethod::fromSignal(Own); },
            [](QObject* source, QObject* wrapper) {
                S* s = qobject_cast<S*>(source);
                W* w = qobject_cast<W*>(wrapper);
                return s && w ? QObject::connect(s, Source, w, Own) : QMetaObject::Connection();
            }};
}

#endif
