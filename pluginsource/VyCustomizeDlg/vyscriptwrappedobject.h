#ifndef VYSCRIPTWRAPPEDOBJECT_H
#define VYSCRIPTWRAPPEDOBJECT_H

#include <QObject>
#include <QPointer>
#include <QVarLengthArray>
#include <QVector>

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
    // its own: `join` connects the source's signal to the object's forwarder
    // once, and also names the entry.
    struct Forward
    {
        QMetaObject::Connection (*join)(QObject* source, class VyForwarder* forwarder);
    };
    using Forwards = std::initializer_list<Forward>;

protected:
    void setWrappedObject(QObject* wrapped) { m_wrapped = wrapped; }

    // Makes the wrapper emit its forwarded signals (a static table of the
    // class, which must outlive the wrapper) from now on. Every wrapper of one
    // object shares one forwarder, connected to the object when its first
    // wrapper is made: handlers run in the order the wrappers were made, and
    // before those of anything that connected to the object later (a button
    // group joins a button only after the button's wrapper exists). Getters
    // make a wrapper per call, and each costs the object no connection.
    void connectForwards(const Forwards& forwards);
    void connectNotify(const QMetaMethod& signal) override;

private:
    QPointer<QObject> m_wrapped;
    QPointer<VyForwarder> m_forwarder;
    const Forwards* m_forwards = nullptr;
    quint64 m_place = 0;
    bool m_listening = false;
};

// The one receiver of an object's forwarded signals: it emits them again on
// each wrapper whose table holds the entry, in the order the wrappers came.
class VyForwarder : public QObject
{
public:
    using Join = QMetaObject::Connection (*)(QObject*, VyForwarder*);

    // The object's forwarder, made (and deleted with the object) on demand.
    static VyForwarder* of(QObject* source);
    // Connects the table's entries to the source (those not yet connected)
    // and gives the wrapper its place in the order: a number that grows.
    quint64 join(const VyScriptWrappedObject::Forwards* table);
    // A wrapper that something connected to takes part from now on; the
    // others cost a forwarded signal nothing.
    void listen(QObject* wrapper, const VyScriptWrappedObject::Forwards* table, quint64 place);
    void remove(QObject* wrapper);
    // The listening wrappers that forward the entry `join`, oldest first.
    QVarLengthArray<QPointer<QObject>, 4> targets(Join join) const;

private:
    explicit VyForwarder(QObject* source);
    struct Target
    {
        QPointer<QObject> wrapper;
        const VyScriptWrappedObject::Forwards* table;
        quint64 place;
    };
    QObject* m_source;
    QVector<Target> m_listeners;   // by place
    QVector<Join> m_joined;
    quint64 m_places = 0;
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

template <auto Source, auto Own, class = decltype(Own)> struct Entry;
template <auto Source, auto Own, class W, class... A> struct Entry<Source, Own, void (W::*)(A...)>
{
    static QMetaObject::Connection join(QObject* source, VyForwarder* forwarder)
    {
        using S = typename ClassOf<decltype(Source)>::type;
        S* s = qobject_cast<S*>(source);
        if (!s)
            return {};
        return QObject::connect(s, Source, forwarder, [forwarder](A... args) {
            // Only wrappers of W register a table holding this entry.
            for (const QPointer<QObject>& w : forwarder->targets(&join)) {
                if (w)
                    emit(static_cast<W*>(w.data())->*Own)(args...);
            }
        });
    }
};
} // namespace VyForwardDetail

// One table entry: the wrapped object's signal `Source` forwarded to the
// wrapper's signal `Own`.
template <auto Source, auto Own>
VyScriptWrappedObject::Forward vyForward()
{
    return {&VyForwardDetail::Entry<Source, Own>::join};
}

#endif
