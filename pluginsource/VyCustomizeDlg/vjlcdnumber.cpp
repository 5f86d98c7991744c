/*
 * Wraps a QLCDNumber so that scripts can read and set it through plain int, double and string
 * values. The constructor creates the LCD and hands it to the base class; from then on lcd()
 * fetches it anew for each call, and a guard returns a fallback when there is none. Mode and
 * segment style are translated through switches on reading and through tables on writing, and the
 * two directions must agree. The generic display() only picks one of the typed display slots,
 * which do the actual work.
 */
#include "vjlcdnumber.h"

#include "vywarn.h"

#include <QLCDNumber>

VyLCDNumber::VyLCDNumber(VyWidget* parent) : VyWidget(new QLCDNumber(widgetOf(parent)))
{
    setObjectName(QStringLiteral("LCDNumber"));
    connect(lcd(), &QLCDNumber::overflow, this, &VyLCDNumber::overflow);
}

// Gives null when the base holds no widget or one of another class, which is why callers go
// through VY_GUARD_OR before using the result.
QLCDNumber* VyLCDNumber::lcd() const { return qobject_cast<QLCDNumber*>(widget()); }

double VyLCDNumber::value() const { VY_GUARD_OR(lcdNumber, lcd(), 0.0); return lcdNumber->value(); }
int VyLCDNumber::intValue() const { VY_GUARD_OR(lcdNumber, lcd(), 0); return lcdNumber->intValue(); }
int VyLCDNumber::numDigits() const { VY_GUARD_OR(lcdNumber, lcd(), 0); return lcdNumber->digitCount(); }
void VyLCDNumber::setNumDigits(int digits) { VY_GUARD_OR(lcdNumber, lcd(), ); lcdNumber->setDigitCount(digits); }
bool VyLCDNumber::smallDecimalPoint() const { VY_GUARD_OR(lcdNumber, lcd(), false); return lcdNumber->smallDecimalPoint(); }
void VyLCDNumber::setSmallDecimalPoint(bool small) { VY_GUARD_OR(lcdNumber, lcd(), ); lcdNumber->setSmallDecimalPoint(small); }

// The script numbers are the Qt values; anything else reads as the
// documented default.
int VyLCDNumber::mode() const
{
    VY_GUARD_OR(lcdNumber, lcd(), 0);
    switch (lcdNumber->mode()) {
    case QLCDNumber::Hex: return Hex;
    case QLCDNumber::Dec: return Dec;
    case QLCDNumber::Oct: return Oct;
    case QLCDNumber::Bin: return Bin;
    }
    return Dec;
}

void VyLCDNumber::setMode(int mode)
{
    VY_GUARD_OR(lcdNumber, lcd(), );
    // The position in the table is the script number, so the order must match the Mode enumeration
    // in the header: setMode(2) picks Oct, while -1 and 4 change nothing.
    static const QLCDNumber::Mode modes[] = {QLCDNumber::Hex, QLCDNumber::Dec, QLCDNumber::Oct, QLCDNumber::Bin};
    if (mode >= 0 && mode < int(sizeof modes / sizeof *modes))
        lcdNumber->setMode(modes[mode]);
}

int VyLCDNumber::segmentStyle() const
{
    VY_GUARD_OR(lcdNumber, lcd(), 0);
    switch (lcdNumber->segmentStyle()) {
    case QLCDNumber::Outline: return Outline;
    case QLCDNumber::Filled: return Filled;
    case QLCDNumber::Flat: return Flat;
    }
    return Outline;
}

void VyLCDNumber::setSegmentStyle(int style)
{
    VY_GUARD_OR(lcdNumber, lcd(), );
    // Ordered like the SegmentStyle enumeration: 1 picks Filled, and 3 is past the end and leaves
    // the style as it was.
    static const QLCDNumber::SegmentStyle styles[] = {QLCDNumber::Outline, QLCDNumber::Filled, QLCDNumber::Flat};
    if (style >= 0 && style < int(sizeof styles / sizeof *styles))
        lcdNumber->setSegmentStyle(styles[style]);
}

void VyLCDNumber::displayString(const QString& number) { VY_GUARD_OR(lcdNumber, lcd(), ); lcdNumber->display(number); }
void VyLCDNumber::displayFloat(double number) { VY_GUARD_OR(lcdNumber, lcd(), ); lcdNumber->display(number); }
void VyLCDNumber::displayInt(int number) { VY_GUARD_OR(lcdNumber, lcd(), ); lcdNumber->display(number); }

// Chooses the typed slot by the value's type and says which one to use.
void VyLCDNumber::display(const QVariant& number)
{
    VY_GUARD_OR(lcdNumber, lcd(), );
    // The pointer is only tested, not used: without an LCD the slot ends here and gives no
    // warning. The typed slots fetch the LCD again themselves.
    Q_UNUSED(lcdNumber);
    // The stored type decides, not the content: the string "42" goes to displayString(), the int
    // 42 to displayInt(), and 42.0 falls through to the conversion below.
    switch (number.userType()) {
    case QMetaType::Int:
        VY_WARN(QStringLiteral("VyLCDNumber::display() is deprecated - use displayInt() instead."));
        displayInt(number.toInt());
        return;
    case QMetaType::UInt:
        VY_WARN(QStringLiteral("VyLCDNumber::display() is deprecated - use displayInt() instead."));
        displayInt(int(number.toUInt()));
        return;
    case QMetaType::QString:
        VY_WARN(QStringLiteral("VyLCDNumber::display() is deprecated - use displayString() instead."));
        displayString(number.toString());
        return;
    default:
        break;
    }
    VY_WARN(QStringLiteral("VyLCDNumber::display() is deprecated - use displayFloat() instead."));
    bool ok = false;
    // The warning above is given even if this conversion fails; a value that is no number, such as
    // a list, then leaves the display unchanged.
    const double value = number.toDouble(&ok);
    if (ok)
        displayFloat(value);
}
