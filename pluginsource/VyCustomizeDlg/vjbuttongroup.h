#ifndef VJBUTTONGROUP_H
#define VJBUTTONGROUP_H

#include "vjgroupbox.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class VyButton;

// A column-layout group box that numbers its buttons with integer ids and
// reports presses, releases and clicks by id, as Qt3 button groups did.
//
// Qt 5 choices:
// - The ids live in the box's own map (ascending id order), not in Qt 5's
//   QButtonGroup ids. A parentless QButtonGroup, non-exclusive at first,
//   only provides the exclusive checking. A radio button filed while the
//   group is not exclusive stays out of it and relies on auto-exclusivity
//   among its siblings.
// - Buttons are learnt by insert, by the box's child-inserted event (see
//   VyGroupBoxBC) for buttons made as its children, and by
//   adoptChildButtons(), which every lookup runs first.
// - A new id below -1 comes from one process-wide counter that starts at -2
//   and counts down; -1 asks for the number of ids filed, or the next free
//   id above it, so an automatic id never replaces a filed button.
// - A button taken out (removed, or moved by insert) is not adopted again as
//   a child until it is inserted again.
// - The map guards its buttons: a destroyed button is dropped even when its
//   destroyed() signal never reaches the box. Each button is connected to
//   the box once, however often it is filed or replaced, so one click gives
//   one id signal.
class VyButtonGroupBC : public VyGroupBoxBC
{
    Q_OBJECT
public:
    explicit VyButtonGroupBC(QWidget* parent = nullptr);
    VyButtonGroupBC(QWidget* parent, int orientation);
    ~VyButtonGroupBC() override;

    // Files button under id (see the class comment) and returns the id used;
    // -1 and nothing else for a null button.
    int insertButtonWithId(QAbstractButton* button, int id);
    // Drops the button's entry, its connections to the box and its place in
    // the QButtonGroup; adoption then leaves it out until it is inserted.
    void takeButton(QAbstractButton* button);
    // Files every button child that has no id yet and was not taken out,
    // under the next free id.
    void adoptChildButtons();
    QAbstractButton* buttonForId(int id);
    // The one checkable, checked button, or null when none or several are.
    QAbstractButton* singleCheckedButton();
    QList<QAbstractButton*> buttonsInIdOrder();
    int idForButton(QAbstractButton* button);
    // The number of ids after adopting the children.
    int count();

    bool isExclusive() const;
    void setExclusive(bool on);
    bool isRadioButtonExclusive() const;
    void setRadioButtonExclusive(bool on);
    // The lowest id of singleCheckedButton(), or -1.
    int selectedId();
    void setSelectedId(int id);

signals:
    void pressed(int id);
    void released(int id);
    void clicked(int id);

protected:
    bool event(QEvent* event) override;

protected slots:
    void buttonPressed();
    void buttonReleased();
    void buttonClicked();

private slots:
    void buttonDestroyed();

private:
    void init();
    void dropDestroyed();
    int filedId(const QObject* button) const;
    int senderId();

    struct Private;
    Private* d;
};

// Script wrapper of a VyButtonGroupBC. Button arguments are VyButton
// wrappers; a null one, or one whose button is gone, is ignored (reads give
// -1 or null).
class VyButtonGroup : public VyGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool exclusive READ isExclusive WRITE setExclusive)
    Q_PROPERTY(bool radioButtonExclusive READ isRadioButtonExclusive WRITE setRadioButtonExclusive)
    Q_PROPERTY(int selected READ selected WRITE setSelected)
    Q_PROPERTY(int count READ count)

public:
    explicit VyButtonGroup(VyWidget* parent);

    bool isExclusive() const;
    void setExclusive(bool on);
    bool isRadioButtonExclusive() const;
    void setRadioButtonExclusive(bool on);
    int selected() const;
    void setSelected(int id);
    int count() const;

public slots:
    void addButton(VyButton* button);
    void addButton(VyButton* button, int id);
    int insert(VyButton* button, int id);
    int insert(VyButton* button);
    VyButton* button(int id) const;
    QObjectList buttons() const;
    VyButton* checkedButton() const;
    int id(VyButton* button) const;
    void removeButton(VyButton* button);
    void remove(VyButton* button);

signals:
    void pressed(int id);
    void released(int id);
    void clicked(int id);

protected:
    explicit VyButtonGroup(VyButtonGroupBC* group);
    VyButtonGroupBC* group() const;
};

class VyHButtonGroup : public VyButtonGroup
{
    Q_OBJECT
public:
    explicit VyHButtonGroup(VyWidget* parent);
};

class VyVButtonGroup : public VyButtonGroup
{
    Q_OBJECT
public:
    explicit VyVButtonGroup(VyWidget* parent);
};

#endif
