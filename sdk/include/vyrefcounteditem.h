#ifndef VYREFCOUNTEDITEM_H
#define VYREFCOUNTEDITEM_H

#include "vycore_global.h"

// An object with an intrusive reference count. It starts at 0: whoever keeps
// the object calls ref(), and the unref() that brings the count back to 0
// deletes it. An object nobody ever refs is the creator's to delete.
class VYCORE_EXPORT VyRefCountedItem
{
public:
    VyRefCountedItem();
    virtual ~VyRefCountedItem();

    void ref();
    // Deletes the object when the count reaches 0. An unref without a
    // matching ref is ignored (with a warning) rather than deleting twice.
    void unref();
    int refCount() const { return m_refs; }

private:
    Q_DISABLE_COPY(VyRefCountedItem)
    int m_refs = 0;
};

// The host's shared pointer over a VyRefCountedItem subclass: it holds one
// reference while it points at an object; a null one holds none.
template <class T>
class VyTSharedPointer
{
public:
    VyTSharedPointer() = default;
    VyTSharedPointer(T* item) : m_item(item) { if (m_item) m_item->ref(); }
    VyTSharedPointer(const VyTSharedPointer& other) : VyTSharedPointer(other.m_item) {}
    VyTSharedPointer(VyTSharedPointer&& other) noexcept : m_item(other.m_item) { other.m_item = nullptr; }
    ~VyTSharedPointer() { if (m_item) m_item->unref(); }

    VyTSharedPointer& operator=(const VyTSharedPointer& other) { reset(other.m_item); return *this; }
    VyTSharedPointer& operator=(VyTSharedPointer&& other) noexcept
    {
        if (this != &other) {
            T* old = m_item;
            m_item = other.m_item;
            other.m_item = nullptr;
            if (old)
                old->unref();
        }
        return *this;
    }
    VyTSharedPointer& operator=(T* item) { reset(item); return *this; }

    // Refs the new object before releasing the old one, so resetting to the
    // object already held never deletes it.
    void reset(T* item = nullptr)
    {
        if (item == m_item)
            return;
        if (item)
            item->ref();
        T* old = m_item;
        m_item = item;
        if (old)
            old->unref();
    }

    T* data() const { return m_item; }
    T* operator->() const { return m_item; }
    T& operator*() const { return *m_item; }
    explicit operator bool() const { return m_item != nullptr; }
    bool isNull() const { return m_item == nullptr; }
    bool operator==(const VyTSharedPointer& o) const { return m_item == o.m_item; }
    bool operator!=(const VyTSharedPointer& o) const { return m_item != o.m_item; }

private:
    T* m_item = nullptr;
};

#endif
