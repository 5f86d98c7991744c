/*
 * Keeps a group box's buttons in a map of integer ids and turns their signals into signals that
 * carry the id. A button enters the map by an explicit insert, by the event that announces a new
 * child, or by adoption, which the public lookups run before they read the map. The press, release
 * and click slots look up the sending button's id and emit it, and the script wrapper repeats
 * those signals and unwraps its button arguments before passing calls on. Destroyed buttons are
 * dropped before an automatic id is chosen, because that id is computed from the map's size.
 */
#include "vjbuttongroup.h"

#include "vjbutton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QVector>

namespace {

// Shared by every group in the process; never reset.
int nextAutomaticId = -2;

// Guards hold plain QObjects: a button announces its destruction from
// QWidget's destructor, when it is no longer a QAbstractButton but its guard
// is not yet cleared, and a typed guard would cast it.
using Guard = QPointer<QObject>;

// Only buttons are filed; the map gives them back as such.
QAbstractButton* asButton(const Guard& guard) { return static_cast<QAbstractButton*>(guard.data()); }

// Removes the first entry that holds object; false when there is none.
// Compares plain pointers, so it also works on an object being destroyed.
template <class Container>
bool removeFirst(Container& entries, const QObject* object)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->data() == object) {
            // Returns right after the erase, which invalidates the iterator. Later entries of the
            // same object stay.
            entries.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace

struct VyButtonGroupBC::Private
{
    QButtonGroup* group = nullptr;
    bool radioButtonExclusive = true;
    // No key is ever -1: insertButtonWithId() turns -1 into 0 or more, and takes anything lower
    // from the counter that starts at -2. So -1 can mean "not filed" throughout the box.
    QMap<int, Guard> ids;
    // Buttons taken out of the map: children among them are not adopted
    // again until they are inserted again.
    QVector<Guard> taken;
};

VyButtonGroupBC::VyButtonGroupBC(QWidget* parent) : VyGroupBoxBC(parent), d(new Private)
{
    init();
    setObjectName(QStringLiteral("ButtonGroupBC"));
}

VyButtonGroupBC::VyButtonGroupBC(QWidget* parent, int orientation) : VyGroupBoxBC(parent, orientation), d(new Private)
{
    init();
}

void VyButtonGroupBC::init()
{
    // Without a parent it stays out of children(), whose size adoptChildButtons() compares with
    // the number of ids. A new QButtonGroup is exclusive, so that is switched off here.
    d->group = new QButtonGroup;
    d->group->setExclusive(false);
}

VyButtonGroupBC::~VyButtonGroupBC()
{
    // The group has no parent to delete it. Deleting it leaves its buttons alone, as a
    // QButtonGroup does not own them.
    delete d->group;
    delete d;
    d = nullptr;
}

// Entries of destroyed buttons go.
void VyButtonGroupBC::dropDestroyed()
{
    for (auto it = d->ids.begin(); it != d->ids.end();) {
        if (it.value())
            ++it;
        else
            it = d->ids.erase(it);
    }
    // A default Guard is null and equals every cleared one, so only destroyed buttons leave the
    // list.
    d->taken.removeAll(Guard());
}

// The first id, in id order, filed for button; -1 when none.
int VyButtonGroupBC::filedId(const QObject* button) const
{
    // A null button must not reach the loop, where it would match an entry whose guard has been
    // cleared.
    if (button)
        for (auto it = d->ids.cbegin(); it != d->ids.cend(); ++it)
            if (it.value() == button)
                return it.key();
    return -1;
}

int VyButtonGroupBC::insertButtonWithId(QAbstractButton* button, int id)
{
    if (!button)
        return -1;
    // Must come before the size is read below: with ids 0 and 1 filed and the second button
    // destroyed, the next automatic id is 1 and not 2.
    dropDestroyed();
    if (d->group->exclusive() || !qobject_cast<QRadioButton*>(button))
        d->group->addButton(button);
    removeFirst(d->taken, button);
    if (id < -1) {
        // The number passed in is not kept: the first such call in the process gives -2 and the
        // next gives -3, whichever box asks.
        id = nextAutomaticId--;
    } else if (id == -1) {
        // The number of ids, or the next free id above it: an automatic id
        // never replaces a button already filed.
        id = d->ids.size();
        // With ids 0, 1 and 3 the size 3 is already used, so the result is 4; with ids 0 and 5 it
        // is 2.
        while (d->ids.contains(id))
            ++id;
    }
    // An explicit id that is in use is overwritten, and the button it held loses that entry.
    d->ids.insert(id, button);
    connect(button, SIGNAL(pressed()), this, SLOT(buttonPressed()), Qt::UniqueConnection);
    connect(button, SIGNAL(released()), this, SLOT(buttonReleased()), Qt::UniqueConnection);
    connect(button, SIGNAL(clicked()), this, SLOT(buttonClicked()), Qt::UniqueConnection);
    connect(button, SIGNAL(destroyed()), this, SLOT(buttonDestroyed()), Qt::UniqueConnection);
    return id;
}

void VyButtonGroupBC::takeButton(QAbstractButton* button)
{
    // A button that is not filed is left as it is and is not noted as taken, so a caller that
    // wants a child kept out must have it adopted first.
    if (!button || !removeFirst(d->ids, button))
        return;
    d->taken.append(button);
    // This cuts destroyed() as well. If the button dies later, its guard in the taken list clears
    // by itself and dropDestroyed() removes it.
    disconnect(button, nullptr, this, nullptr);
    d->group->removeButton(button);
}

void VyButtonGroupBC::adoptChildButtons()
{
    // Runs before the early return, so callers that walk the map afterwards meet no cleared
    // guards.
    dropDestroyed();
    const QObjectList kids = children();
    if (kids.size() == d->ids.size())
        return;
    QSet<const QObject*> filed;
    for (const Guard& b : qAsConst(d->ids))
        filed.insert(b.data());
    // Taken buttons count as filed here, which is what keeps adoption from bringing them back.
    for (const Guard& b : qAsConst(d->taken))
        filed.insert(b.data());
    for (QObject* child : kids) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (button && !filed.contains(button))
            insertButtonWithId(button, -1);
    }
}

QAbstractButton* VyButtonGroupBC::buttonForId(int id)
{
    adoptChildButtons();
    // An unknown id yields a default Guard and so a null button.
    return asButton(d->ids.value(id));
}

QAbstractButton* VyButtonGroupBC::singleCheckedButton()
{
    adoptChildButtons();
    QAbstractButton* found = nullptr;
    for (const Guard& guard : qAsConst(d->ids)) {
        QAbstractButton* b = asButton(guard);
        if (!b || !b->isCheckable() || !b->isChecked())
            continue;
        // A second checked entry makes the answer ambiguous, so the search ends with null.
        if (found)
            return nullptr;
        found = b;
    }
    return found;
}

QList<QAbstractButton*> VyButtonGroupBC::buttonsInIdOrder()
{
    adoptChildButtons();
    QList<QAbstractButton*> list;
    for (const Guard& b : qAsConst(d->ids))
        list.append(asButton(b));
    return list;
}

int VyButtonGroupBC::idForButton(QAbstractButton* button)
{
    adoptChildButtons();
    return filedId(button);
}

int VyButtonGroupBC::count()
{
    adoptChildButtons();
    return d->ids.size();
}

bool VyButtonGroupBC::isExclusive() const { return d->group->exclusive(); }
void VyButtonGroupBC::setExclusive(bool on) { d->group->setExclusive(on); }
bool VyButtonGroupBC::isRadioButtonExclusive() const { return d->radioButtonExclusive; }
void VyButtonGroupBC::setRadioButtonExclusive(bool on) { d->radioButtonExclusive = on; }

int VyButtonGroupBC::selectedId()
{
    QAbstractButton* b = singleCheckedButton();
    return b ? filedId(b) : -1;
}

void VyButtonGroupBC::setSelectedId(int id)
{
    // An unknown id changes nothing. Other buttons are unchecked only by exclusivity: with check
    // boxes 0 and 1 in a non-exclusive box and 0 checked, selecting 1 leaves both checked, and
    // selectedId() then gives -1.
    if (QAbstractButton* b = buttonForId(id))
        b->setChecked(true);
}

// A button made as a child of the group gets its exclusivity and an id.
bool VyButtonGroupBC::event(QEvent* event)
{
    if (auto* button = qobject_cast<QAbstractButton*>(insertedChild(event))) {
        button->setAutoExclusive(false);
        if (d->group->exclusive() || qobject_cast<QRadioButton*>(button))
            button->setAutoExclusive(true);
        dropDestroyed();
        if (filedId(button) == -1) {
            // The lookup normally adopts the new child, which is then filed again under the same
            // id. A button taken out earlier is skipped by adoption and gives -1, so the insert
            // files it under a free id and ends its taken state.
            const int id = idForButton(button);
            takeButton(button);
            insertButtonWithId(button, id);
        }
    }
    return VyGroupBoxBC::event(event);
}

int VyButtonGroupBC::senderId()
{
    // sender() is valid only while a slot runs for a signal, so this may be called only from the
    // button slots.
    auto* button = qobject_cast<QAbstractButton*>(sender());
    adoptChildButtons();
    return filedId(button);
}

void VyButtonGroupBC::buttonPressed()
{
    const int id = senderId();
    if (id != -1)
        emit pressed(id);
}

void VyButtonGroupBC::buttonReleased()
{
    const int id = senderId();
    if (id != -1)
        emit released(id);
}

void VyButtonGroupBC::buttonClicked()
{
    const int id = senderId();
    if (id != -1)
        emit clicked(id);
}

void VyButtonGroupBC::buttonDestroyed()
{
    QObject* gone = sender();
    // Handles the entry whose guard still points at the dying object; the call after it removes
    // entries whose guards are already cleared.
    removeFirst(d->ids, gone);
    dropDestroyed();
}

// ---------------------------------------------------------------------------

VyButtonGroup::VyButtonGroup(VyWidget* parent) : VyButtonGroup(new VyButtonGroupBC(widgetOf(parent)))
{
}

// The other constructors end up here, so the signals are connected in one place for all group
// kinds.
VyButtonGroup::VyButtonGroup(VyButtonGroupBC* group) : VyGroupBox(group)
{
    setObjectName(QStringLiteral("ButtonGroup"));
    if (!group)
        return;
    connect(group, &VyButtonGroupBC::pressed, this, &VyButtonGroup::pressed);
    connect(group, &VyButtonGroupBC::released, this, &VyButtonGroup::released);
    connect(group, &VyButtonGroupBC::clicked, this, &VyButtonGroup::clicked);
}

VyButtonGroupBC* VyButtonGroup::group() const { return qobject_cast<VyButtonGroupBC*>(widget()); }

bool VyButtonGroup::isExclusive() const { VY_GUARD_OR(buttonGroup, group(), false); return buttonGroup->isExclusive(); }
void VyButtonGroup::setExclusive(bool on) { VY_GUARD_OR(buttonGroup, group(), ); buttonGroup->setExclusive(on); }
bool VyButtonGroup::isRadioButtonExclusive() const { VY_GUARD_OR(buttonGroup, group(), false); return buttonGroup->isRadioButtonExclusive(); }
void VyButtonGroup::setRadioButtonExclusive(bool on) { VY_GUARD_OR(buttonGroup, group(), ); buttonGroup->setRadioButtonExclusive(on); }
int VyButtonGroup::selected() const { VY_GUARD_OR(buttonGroup, group(), -1); return buttonGroup->selectedId(); }
void VyButtonGroup::setSelected(int id) { VY_GUARD_OR(buttonGroup, group(), ); buttonGroup->setSelectedId(id); }
int VyButtonGroup::count() const { VY_GUARD_OR(buttonGroup, group(), 0); return buttonGroup->count(); }

void VyButtonGroup::addButton(VyButton* button) { insert(button, -1); }
void VyButtonGroup::addButton(VyButton* button, int id) { insert(button, id); }
int VyButtonGroup::insert(VyButton* button) { return insert(button, -1); }

int VyButtonGroup::insert(VyButton* button, int id)
{
    VY_GUARD_OR(buttonGroup, group(), -1);
    QAbstractButton* b = VyButton::buttonOf(button);
    if (!b)
        return -1;
    // Taking the button out first means a move leaves no old id behind. It also frees that id
    // before a new one is chosen: with ids 0, 1 and 2, inserting button 0 again with -1 leaves two
    // ids, finds 2 in use and gives 3.
    buttonGroup->takeButton(b);
    return buttonGroup->insertButtonWithId(b, id);
}

VyButton* VyButtonGroup::button(int id) const
{
    VY_GUARD_OR(buttonGroup, group(), nullptr);
    QAbstractButton* b = buttonGroup->buttonForId(id);
    // Each call makes a new wrapper, so two reads of one id give different objects for the same
    // button; compare ids, not wrappers.
    return b ? new VyButton(b) : nullptr;
}

QObjectList VyButtonGroup::buttons() const
{
    VY_GUARD_OR(buttonGroup, group(), QObjectList());
    QObjectList list;
    for (QAbstractButton* b : buttonGroup->buttonsInIdOrder())
        list.append(new VyButton(b));
    return list;
}

VyButton* VyButtonGroup::checkedButton() const
{
    VY_GUARD_OR(buttonGroup, group(), nullptr);
    QAbstractButton* b = buttonGroup->singleCheckedButton();
    return b ? new VyButton(b) : nullptr;
}

int VyButtonGroup::id(VyButton* button) const
{
    VY_GUARD_OR(buttonGroup, group(), -1);
    QAbstractButton* b = VyButton::buttonOf(button);
    return b ? buttonGroup->idForButton(b) : -1;
}

void VyButtonGroup::removeButton(VyButton* button)
{
    VY_GUARD_OR(buttonGroup, group(), );
    // takeButton() ignores a button without an id. Adopting first files a child not seen so far,
    // so that it can be marked as taken and is not adopted by the next lookup.
    buttonGroup->adoptChildButtons();
    buttonGroup->takeButton(VyButton::buttonOf(button));
}

void VyButtonGroup::remove(VyButton* button) { removeButton(button); }

VyHButtonGroup::VyHButtonGroup(VyWidget* parent)
    : VyButtonGroup(new VyButtonGroupBC(widgetOf(parent), Qt::Horizontal))
{
    // Replaces the name that the base constructor has just set.
    setObjectName(QStringLiteral("HButtonGroup"));
}

VyVButtonGroup::VyVButtonGroup(VyWidget* parent)
    : VyButtonGroup(new VyButtonGroupBC(widgetOf(parent), Qt::Vertical))
{
    setObjectName(QStringLiteral("VButtonGroup"));
}
