#ifndef VYTSTACK_H
#define VYTSTACK_H

#include "vymemory.h"

#include <QtGlobal>
#include <cstring>

// A stack that never moves its elements: they live in blocks of a fixed size
// (the first power of two of at least 32 elements), taken from the host
// allocator (vyMalloc) and kept until the stack is destroyed. A table of block
// pointers grows by 16 slots at a time; growing copies only those pointers.
// Meant for small, trivially copyable elements such as pointers.
//
// Failures:
// - Construction never throws (see the constructor).
// - A block or table allocation that fails throws the plain character
//   pointer "Out of memory in VyTStack::addBlocks". The stack is left as it
//   was before the call: a push that throws has pushed nothing, and blocks
//   allocated before the failing one in the same call are given back.
// - current() and pop() on an empty stack warn ("Empty stack in
//   VyTStack::current()" / "...::pop()") and yield a slot holding a
//   value-initialised element (null for pointers), reset on every such
//   call, so a caller that checks for null never works on a stale value.
//
// Not thread-safe: one owner, one thread.
template <class T>
class VyTStack
{
public:
    // A first block that cannot be had is not fatal: the stack starts
    // without blocks and takes one at its first push (which throws then if
    // memory is still short). Stacks are often statics built at load, where
    // nothing could catch the throw.
    VyTStack() : m_blockSize(initialBlockSize())
    {
        try {
            addBlocks(1);
        } catch (const char* message) {
            qWarning("%s(%d): %s", __FILE__, __LINE__, message);
        }
    }
    ~VyTStack()
    {
        if (!m_blocks)
            return;
        for (int i = 0; i < m_numBlocks; ++i)
            vyFree(m_blocks[i]);
        vyFree(m_blocks);
    }

    // Adds n blocks (n >= 1); true on success. Throws on a failed allocation.
    bool addBlocks(int n)
    {
        if (n < 1)
            return true;
        if (m_numBlocks + n >= m_capacity)
            growTable(n);
        for (int i = 0; i < n; ++i) {
            void* block = vyMalloc(sizeof(T) * size_t(m_blockSize));
            if (!block) {
                // Give back what this call took, so nothing leaks and the
                // stack stays as it was.
                for (int j = 0; j < i; ++j) {
                    vyFree(m_blocks[m_numBlocks + j]);
                    m_blocks[m_numBlocks + j] = nullptr;
                }
                throw "Out of memory in VyTStack::addBlocks";
            }
            std::memset(block, 0, sizeof(T) * size_t(m_blockSize));
            m_blocks[m_numBlocks + i] = static_cast<T*>(block);
        }
        m_numBlocks += n;
        return true;
    }

    void push(T value)
    {
        int block = m_currentBlock;
        int top = m_top + 1;
        if (top == m_blockSize) {
            ++block;
            top = 0;
        }
        // Allocate before changing anything, so a throw leaves the stack whole.
        if (block >= m_numBlocks)
            addBlocks(1);
        m_currentBlock = block;
        m_top = top;
        m_blocks[block][top] = value;
    }

    T& current()
    {
        if (m_top < 0)
            return emptySlot("Empty stack in VyTStack::current()", __LINE__);
        return m_blocks[m_currentBlock][m_top];
    }

    // Takes the top element off; the reference is to its (now free) slot.
    T& pop()
    {
        if (m_top < 0)
            return emptySlot("Empty stack in VyTStack::pop()", __LINE__);
        T& slot = m_blocks[m_currentBlock][m_top];
        --m_top;
        if (m_top < 0 && m_currentBlock > 0) {
            m_top = m_blockSize - 1;
            --m_currentBlock;
        }
        return slot;
    }

    bool isEmpty() const { return m_top < 0; }
    // Number of elements on the stack.
    int count() const { return m_top < 0 ? 0 : m_currentBlock * m_blockSize + m_top + 1; }
    // Drops elements from the top until count() is at most n (no warnings).
    void unwindTo(int n)
    {
        while (count() > qMax(n, 0))
            pop();
    }

    // The layout, for diagnostics and tests.
    int numBlocks() const { return m_numBlocks; }
    int tableCapacity() const { return m_capacity; }
    int blockSize() const { return m_blockSize; }
    int currentBlock() const { return m_currentBlock; }
    int top() const { return m_top; }

private:
    Q_DISABLE_COPY(VyTStack)

    static int initialBlockSize()
    {
        int size = 1;
        while (size < 32)
            size *= 2;
        return size;
    }

    void growTable(int n)
    {
        const int capacity = m_capacity + (n <= 16 ? 16 : n);
        T** table = static_cast<T**>(vyMalloc(sizeof(T*) * size_t(capacity)));
        if (!table)
            throw "Out of memory in VyTStack::addBlocks";
        std::memset(table, 0, sizeof(T*) * size_t(capacity));
        if (m_blocks) {
            std::memcpy(table, m_blocks, sizeof(T*) * size_t(m_numBlocks));
            vyFree(m_blocks);
        }
        m_blocks = table;
        m_capacity = capacity;
    }

    T& emptySlot(const char* message, int line)
    {
        qWarning("%s(%d): %s", __FILE__, line, message);
        m_empty = T();
        return m_empty;
    }

    int m_numBlocks = 0;
    int m_capacity = 0;
    int m_blockSize;
    int m_currentBlock = 0;
    int m_top = -1;
    T** m_blocks = nullptr;
    T m_empty = T();
};

#endif
