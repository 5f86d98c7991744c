#ifndef VJBUTTON_H
#define VJBUTTON_H

#include "vjwidget.h"

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QSize>

class QAbstractButton;
class VyStyledButton;

// Script wrapper of any QAbstractButton and base of the push button, check
// box and radio button wrappers. It forwards the button's signals and
// publishes the button properties, with the Qt3-era names that scripts still
// read (on, toggleState, toggleType, exclusiveToggle) fixed at the values
// they have always had. Scripts cannot construct it; button groups and
// dialogs take it as an argument.
class VyButton : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(bool autoExclusive READ autoExclusive WRITE setAutoExclusive)
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool down READ isDown WRITE setDown)
    Q_PROPERTY(int autoRepeatDelay READ autoRepeatDelay WRITE setAutoRepeatDelay)
    Q_PROPERTY(int autoRepeatInterval READ autoRepeatInterval WRITE setAutoRepeatInterval)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(QKeySequence shortcut READ shortcut WRITE setShortcut)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(bool toggleButton READ isCheckable)
    Q_PROPERTY(bool exclusiveToggle READ exclusiveToggle)
    Q_PROPERTY(bool on READ isOn)
    Q_PROPERTY(int toggleState READ toggleState)
    Q_PROPERTY(int toggleType READ toggleType)

public:
    enum VJToggleState { Off = 0, NoChange = 1, On = 2 };
    Q_ENUM(VJToggleState)
    enum VJToggleType { SingleShot = 0, Toggle = 1, Tristate = 2 };
    Q_ENUM(VJToggleType)

    explicit VyButton(QAbstractButton* button);
    ~VyButton() override;

    // The button behind a wrapper argument, or null.
    static QAbstractButton* buttonOf(const VyButton* wrapper);

    bool autoExclusive() const;
    void setAutoExclusive(bool on);
    bool autoRepeat() const;
    void setAutoRepeat(bool on);
    bool isCheckable() const;
    void setCheckable(bool on);
    bool isChecked() const;
    void setChecked(bool on);
    bool isDown() const;
    void setDown(bool on);
    int autoRepeatDelay() const;
    void setAutoRepeatDelay(int ms);
    int autoRepeatInterval() const;
    void setAutoRepeatInterval(int ms);
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    QKeySequence shortcut() const;
    void setShortcut(const QKeySequence& key);
    QString text() const;
    void setText(const QString& text);
    // Writes the pixmap as the icon at its own size; reads give a null
    // pixmap, as they always have.
    QPixmap pixmap() const { return QPixmap(); }
    void setPixmap(const QPixmap& pixmap);
    bool exclusiveToggle() const { return false; }
    bool isOn() const { return false; }
    int toggleState() const { return NoChange; }
    int toggleType() const { return SingleShot; }

public slots:
    void toggle();

signals:
    void pressed();
    void released();
    void clicked();
    void toggled(bool on);
    // Only check boxes emit it.
    void stateChanged(int state);

protected:
    QAbstractButton* button() const;
};

// Script wrapper of the host's styled push button. Its styling (button
// style, primitives, metrics and text style, the last four addressed by
// name through VyStyle) is published with a change signal per value, sent
// only when the value really changes.
class VyPushButton : public VyButton
{
    Q_OBJECT
    Q_PROPERTY(bool autoDefault READ autoDefault WRITE setAutoDefault)
    Q_PROPERTY(bool default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
    // An int, not the enumeration: a script may write any number, and only
    // the numbers of ButtonStyle are taken.
    Q_PROPERTY(int buttonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(int buttonTextFormat READ buttonTextFormat WRITE setButtonTextFormat)
    Q_PROPERTY(QString primitive READ primitive WRITE setPrimitive)
    Q_PROPERTY(QString downArrowPrimitive READ downArrowPrimitive WRITE setDownArrowPrimitive)
    Q_PROPERTY(QString textStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(int elideMode READ elideMode WRITE setElideMode)
    Q_PROPERTY(bool displayDownArrow READ displayDownArrow WRITE setDisplayDownArrow)
    Q_PROPERTY(QString iconMetric READ iconMetric WRITE setIconMetric)
    Q_PROPERTY(QString downArrowMetric READ downArrowMetric WRITE setDownArrowMetric)
    Q_PROPERTY(bool sizedFromIcon READ sizedFromIcon WRITE setSizedFromIcon)
    Q_PROPERTY(bool collapseEmptySpace READ collapseEmptySpace WRITE setCollapseEmptySpace)
    Q_PROPERTY(QString minimumWidthText READ minimumWidthText WRITE setMinimumWidthText)

public:
    enum ButtonStyle { BCommand = 0, BTool = 1, BDefault = 2, BBasic = 3, BNoFrame = 4, BCustom = 5 };
    Q_ENUM(ButtonStyle)

    explicit VyPushButton(VyWidget* parent);

    bool autoDefault() const;
    void setAutoDefault(bool on);
    bool isDefault() const;
    void setDefault(bool on);
    bool isFlat() const;
    void setFlat(bool on);
    int buttonStyle() const;
    void setButtonStyle(int style);
    int buttonTextFormat() const;
    void setButtonTextFormat(int align);
    QString primitive() const;
    void setPrimitive(const QString& name);
    QString downArrowPrimitive() const;
    void setDownArrowPrimitive(const QString& name);
    QString textStyle() const;
    void setTextStyle(const QString& name);
    int elideMode() const;
    void setElideMode(int mode);
    bool displayDownArrow() const;
    void setDisplayDownArrow(bool displayArrow);
    QString iconMetric() const;
    void setIconMetric(const QString& name);
    QString downArrowMetric() const;
    void setDownArrowMetric(const QString& name);
    bool sizedFromIcon() const;
    void setSizedFromIcon(bool onOff);
    bool collapseEmptySpace() const;
    void setCollapseEmptySpace(bool onOff);
    QString minimumWidthText() const;
    void setMinimumWidthText(const QString& text);

public slots:
    void setToggleButton(bool yesNo) { VyButton::setCheckable(yesNo); }
    void setCheckable(bool yesNo) { VyButton::setCheckable(yesNo); }

signals:
    void buttonStyleChanged(int style);
    void buttonTextFormatChanged(int align);
    void primitiveChanged(const QString& name);
    void downArrowPrimitiveChanged(const QString& name);
    void textStyleChanged(const QString& name);
    void elideModeChanged(int mode);
    void displayDownArrowChanged(bool displayArrow);
    void iconMetricChanged(const QString& name);
    void downArrowMetricChanged(const QString& name);
    void sizedFromIconChanged(bool onOff);
    void collapseEmptySpaceChanged(bool onOff);

private:
    VyStyledButton* styledButton() const;
};

class VyCheckBox : public VyButton
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool tristate READ isTristate WRITE setTristate)
public:
    explicit VyCheckBox(VyWidget* parent);

    bool isTristate() const;
    void setTristate(bool on);
};

class VyRadioButton : public VyButton
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
public:
    explicit VyRadioButton(VyWidget* parent);
};

// Scripts cannot construct a VyButton: both create operations give nothing.
class VyButtonFactory : public VyTCustomClassFactory<VyButton>
{
public:
    explicit VyButtonFactory(const VyGuid& classID)
        : VyTCustomClassFactory<VyButton>(classID, QScriptEngine::QtOwnership) {}
    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList&) const override { return nullptr; }
};

#endif
