#include "q3listview.h"

#include <QVector>

namespace {

// Every live iterator; items tell them when they leave their tree. GUI thread only.
QVector<Q3ListViewItemIterator *> &liveIterators()
{
    static QVector<Q3ListViewItemIterator *> iterators;
    return iterators;
}

} // namespace

Q3ListViewItemIterator::Q3ListViewItemIterator()
{
    attach();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(Q3ListViewItem *item, int flags)
    : m_current(item), m_flags(flags)
{
    attach();
    skipToMatch();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(Q3ListView *view, int flags)
    : m_current(view ? view->firstChild() : nullptr), m_flags(flags)
{
    attach();
    skipToMatch();
}

Q3ListViewItemIterator::Q3ListViewItemIterator(const Q3ListViewItemIterator &other)
    : m_current(other.m_current), m_flags(other.m_flags)
{
    attach();
}

Q3ListViewItemIterator &Q3ListViewItemIterator::operator=(const Q3ListViewItemIterator &other)
{
    m_current = other.m_current;
    m_flags = other.m_flags;
    return *this;
}

Q3ListViewItemIterator::~Q3ListViewItemIterator()
{
    liveIterators().removeOne(this);
}

void Q3ListViewItemIterator::attach()
{
    liveIterators().append(this);
}

Q3ListViewItemIterator &Q3ListViewItemIterator::operator++()
{
    if (m_current) {
        m_current = nextPreOrder(m_current);
        skipToMatch();
    }
    return *this;
}

const Q3ListViewItemIterator Q3ListViewItemIterator::operator++(int)
{
    Q3ListViewItemIterator old(*this);
    ++(*this);
    return old;
}

Q3ListViewItem *Q3ListViewItemIterator::nextPreOrder(Q3ListViewItem *item)
{
    if (Q3ListViewItem *c = item->firstChild())
        return c;
    return nextAfterSubtree(item);
}

Q3ListViewItem *Q3ListViewItemIterator::nextAfterSubtree(Q3ListViewItem *item)
{
    for (; item; item = item->parent()) {
        if (Q3ListViewItem *s = item->nextSibling())
            return s;
    }
    return nullptr;
}

void Q3ListViewItemIterator::itemLeaving(Q3ListViewItem *item)
{
    for (Q3ListViewItemIterator *it : liveIterators()) {
        if (it->m_current && (it->m_current == item || it->m_current->isDescendantOf(item))) {
            it->m_current = nextAfterSubtree(item);
            it->skipToMatch();
        }
    }
}

bool Q3ListViewItemIterator::matches(Q3ListViewItem *item) const
{
    const int f = m_flags;
    if (!f)
        return true;
    auto pair = [f](int yes, int no, bool value) {
        return !((f & yes) && !value) && !((f & no) && value);
    };
    if (!pair(Visible, Invisible, item->isVisible()) || !pair(Selected, Unselected, item->isSelected())
            || !pair(Selectable, NotSelectable, item->isSelectable())
            || !pair(DragEnabled, DragDisabled, item->dragEnabled())
            || !pair(DropEnabled, DropDisabled, item->dropEnabled())
            || !pair(Expandable, NotExpandable, item->isExpandable()))
        return false;
    if (f & (Checked | NotChecked)) {
        Q3CheckListItem *c = item->rtti() == 1 ? static_cast<Q3CheckListItem *>(item) : nullptr;
        if (!c || ((f & Checked) && !c->isOn()) || ((f & NotChecked) && c->isOn()))
            return false;
    }
    return true;
}

void Q3ListViewItemIterator::skipToMatch()
{
    while (m_current && !matches(m_current))
        m_current = nextPreOrder(m_current);
}
