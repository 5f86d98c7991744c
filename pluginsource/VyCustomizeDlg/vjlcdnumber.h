#ifndef VJLCDNUMBER_H
#define VJLCDNUMBER_H

#include "vjwidget.h"

#include <QVariant>

class QLCDNumber;

// Script wrapper of a new QLCDNumber under the parent wrapper's widget. Mode
// and segment style are int properties with fixed value sets (numbers
// outside them are ignored); the old generic display slot still works but
// warns which typed slot to use.
class VyLCDNumber : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE displayFloat)
    Q_PROPERTY(int intValue READ intValue WRITE displayInt)
    Q_PROPERTY(int numDigits READ numDigits WRITE setNumDigits)
    Q_PROPERTY(bool smallDecimalPoint READ smallDecimalPoint WRITE setSmallDecimalPoint)
    Q_PROPERTY(int mode READ mode WRITE setMode)
    Q_PROPERTY(int segmentStyle READ segmentStyle WRITE setSegmentStyle)
public:
    enum Mode { Hex = 0, Dec = 1, Oct = 2, Bin = 3, HEX = Hex, DEC = Dec, OCT = Oct, BIN = Bin };
    Q_ENUM(Mode)
    enum SegmentStyle { Outline = 0, Filled = 1, Flat = 2 };
    Q_ENUM(SegmentStyle)

    explicit VyLCDNumber(VyWidget* parent);

    double value() const;
    int intValue() const;
    int numDigits() const;
    void setNumDigits(int digits);
    bool smallDecimalPoint() const;
    void setSmallDecimalPoint(bool small);
    int mode() const;
    void setMode(int mode);
    int segmentStyle() const;
    void setSegmentStyle(int style);

public slots:
    void display(const QVariant& number);
    void displayString(const QString& number);
    void displayFloat(double number);
    void displayInt(int number);

signals:
    void overflow();

private:
    QLCDNumber* lcd() const;
};

#endif
