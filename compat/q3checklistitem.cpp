/*
 * Implements check boxes, radio buttons and group controllers as list view items. A click arrives
 * in setData(), goes to activate() to pick the next state, and then through setState() or setOn(),
 * which apply the rules of the item's type. assign() is the shared last step that records the
 * state and shows it, without touching other items. Changes to a check box controller flow down to
 * its children, while changes to a child flow up through updateControllers(). Each item also keeps
 * a stored state, from which a controller can bring back an earlier mixture.
 */
#include "q3listview.h"

// The base is built with a null parent and the item is inserted only after init(), so the parent
// receives an item whose type, text and state are already set.
Q3CheckListItem::Q3CheckListItem(Q3CheckListItem *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::Q3CheckListItem(Q3ListViewItem *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::Q3CheckListItem(Q3ListView *parent, const QString &text, Type type)
    : Q3ListViewItem(static_cast<Q3ListViewItem *>(nullptr))
{
    init(text, type);
    if (parent)
        parent->insertItem(this);
}

Q3CheckListItem::~Q3CheckListItem()
{
    // The controller is found through parent(), so it must be fetched before leaveTree(). The
    // recount comes after leaving so that this item no longer counts: with children On and Off,
    // deleting the Off one turns the controller On.
    Q3CheckListItem *ctl = controller();
    leaveTree();
    if (ctl)
        ctl->updateControllers();
}

void Q3CheckListItem::init(const QString &text, Type type)
{
    m_type = type;
    m_tristate = (type == CheckBoxController);
    setText(0, text);
    if (type != RadioButtonController) {
        setFlags(flags() | Qt::ItemIsUserCheckable);
        assign(Off);
    }
}

int Q3CheckListItem::rtti() const
{
    return 1;
}

Q3CheckListItem::Type Q3CheckListItem::type() const
{
    return m_type;
}

bool Q3CheckListItem::isOn() const
{
    return m_state == On;
}

bool Q3CheckListItem::isTristate() const
{
    return m_tristate;
}

void Q3CheckListItem::setTristate(bool tristate)
{
    if (!isCheckable())
        return;
    m_tristate = tristate;
    setFlags(tristate ? flags() | Qt::ItemIsUserTristate : flags() & ~Qt::ItemIsUserTristate);
    // A plain check box may not stay in NoChange without tristate, so it becomes On. A controller
    // keeps it, because there it reflects mixed children.
    if (!tristate && m_state == NoChange && m_type == CheckBox)
        setState(On);
}

Q3CheckListItem::ToggleState Q3CheckListItem::state() const
{
    return m_state;
}

Q3CheckListItem *Q3CheckListItem::checkItem(Q3ListViewItem *item)
{
    // The static_cast rests on rtti() alone, so an item class not derived from this one must not
    // return 1.
    return item && item->rtti() == 1 ? static_cast<Q3CheckListItem *>(item) : nullptr;
}

Q3CheckListItem *Q3CheckListItem::controller() const
{
    Q3CheckListItem *p = checkItem(parent());
    return p && p->m_type == CheckBoxController ? p : nullptr;
}

// Stores the state and shows it in the indicator; no rules.
void Q3CheckListItem::assign(ToggleState state)
{
    m_state = state;
    if (m_type == RadioButtonController)
        return;
    // Indexed by ToggleState, so the order must match the enum's values.
    static const Qt::CheckState shown[] = { Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked };
    // The qualified call bypasses this class's setData(), which would treat the write as a click
    // and lead back here through activate().
    QTreeWidgetItem::setData(0, Qt::CheckStateRole, shown[state]);
}

void Q3CheckListItem::setOn(bool on)
{
    switch (m_type) {
    case RadioButtonController:
        return;
    case RadioButton:
        if (on) {
            Q3ListView *lv = listView();
            Q3ListViewItem *first = parent() ? parent()->firstChild() : lv ? lv->firstChild() : nullptr;
            for (Q3ListViewItem *s = first; s; s = s->nextSibling()) {
                Q3CheckListItem *c = checkItem(s);
                // Siblings are cleared with assign(), since setOn() or setState() would apply the
                // radio rules again for each one.
                if (c && c != this && c->m_type == RadioButton && c->m_state != Off)
                    c->assign(Off);
            }
        }
        assign(on ? On : Off);
        return;
    default:
        setState(on ? On : Off);
    }
}

void Q3CheckListItem::setState(ToggleState state)
{
    if (state == m_state || m_type == RadioButtonController)
        return;
    if (m_type == RadioButton) {
        if (state != NoChange)
            setOn(state == On);
        return;
    }
    if (state == NoChange && !m_tristate)
        return;
    if (m_type == CheckBoxController) {
        if (state == NoChange) {
            restoreDescendants();
        } else {
            // The children's states are saved only when leaving NoChange, before setDescendants()
            // overwrites them. A later step from On to Off therefore keeps the saved mixture.
            if (m_state == NoChange) {
                for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
                    if (Q3CheckListItem *k = checkItem(c))
                        k->m_stored = k->m_state;
                }
            }
            setDescendants(state);
        }
    }
    assign(state);
    if (Q3CheckListItem *ctl = controller())
        ctl->updateControllers();
}

void Q3CheckListItem::setDescendants(ToggleState state)
{
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable())
            continue;
        k->setDescendants(state);
        k->assign(state);
    }
}

void Q3CheckListItem::restoreDescendants()
{
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable())
            continue;
        // A negative stored value means nothing was saved, and such a child comes back as On.
        const ToggleState s = k->m_stored >= 0 ? ToggleState(k->m_stored) : On;
        if (k->m_type == CheckBoxController && s == NoChange)
            k->restoreDescendants();
        else if (k->m_type == CheckBoxController)
            k->setDescendants(s);
        k->assign(s);
    }
}

bool Q3CheckListItem::storedMix() const
{
    int seen = -1;
    for (Q3ListViewItem *c = firstChild(); c; c = c->nextSibling()) {
        Q3CheckListItem *k = checkItem(c);
        if (!k || !k->isCheckable() || k->m_stored < 0)
            continue;
        // One stored NoChange is already a mixture; otherwise two different values are needed.
        // Stored On and Off give true, On and On give false.
        if (k->m_stored == NoChange || (seen >= 0 && seen != k->m_stored))
            return true;
        seen = k->m_stored;
    }
    return false;
}

// Recomputes this controller's state from its checkable children, then the
// controllers above it.
void Q3CheckListItem::updateControllers()
{
    for (Q3CheckListItem *ctl = this; ctl; ctl = ctl->controller()) {
        int on = 0, off = 0, total = 0;
        for (Q3ListViewItem *c = ctl->firstChild(); c; c = c->nextSibling()) {
            Q3CheckListItem *k = checkItem(c);
            if (!k || !k->isCheckable())
                continue;
            ++total;
            on += k->m_state == On;
            off += k->m_state == Off;
        }
        // With two children On and one Off, neither count equals total 3, so the result is
        // NoChange, even if the controller is not tristate. Using assign() keeps the result from
        // being pushed back down to the children. Without checkable children the state stays as it
        // was.
        if (total)
            ctl->assign(on == total ? On : off == total ? Off : NoChange);
    }
}

void Q3CheckListItem::activate()
{
    switch (m_type) {
    case RadioButton:
        setOn(true);
        break;
    case CheckBox:
        setState(m_state == Off ? (m_tristate ? NoChange : On) : m_state == NoChange ? On : Off);
        break;
    case CheckBoxController:
        // For a tristate controller over children On and Off, clicks run from NoChange to On, then
        // Off, then back to NoChange with the children again On and Off. Without a stored mixture
        // it only alternates between On and Off.
        if (m_state == On)
            setState(Off);
        else if (m_state == Off && m_tristate && storedMix())
            setState(NoChange);
        else
            setState(On);
        break;
    case RadioButtonController:
        break;
    }
}

void Q3CheckListItem::setData(int column, int role, const QVariant &value)
{
    // The written value is ignored: any check state write to column 0 counts as one click, and
    // activate() chooses the new state.
    if (role == Qt::CheckStateRole && column == 0) {
        activate();
        return;
    }
    Q3ListViewItem::setData(column, role, value);
}
