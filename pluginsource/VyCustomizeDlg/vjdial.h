/*
 * Declares the script-facing dial, whose properties read and write through to a QDial and whose
 * signals repeat that dial's own. The wrapper keeps no copy of the values.
 */
#ifndef VJDIAL_H
#define VJDIAL_H

#include "vjwidget.h"

class QDial;

// Script wrapper of a new QDial under the parent wrapper's widget. Step
// sizes that are not positive are ignored.
class VyDial : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(bool notchesVisible READ notchesVisible WRITE setNotchesVisible)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int notchSize READ notchSize)
    Q_PROPERTY(double notchTarget READ notchTarget WRITE setNotchTarget)
public:
    explicit VyDial(VyWidget* parent);

    int value() const;
    void setValue(int value);
    int min() const;
    // Qt raises max along with a larger min and moves the value into range: with max 10,
    // setMin(20) makes all three 20.
    void setMin(int min);
    int max() const;
    void setMax(int max);
    bool notchesVisible() const;
    void setNotchesVisible(bool visible);
    bool tracking() const;
    void setTracking(bool on);
    bool wrapping() const;
    void setWrapping(bool on);
    int lineStep() const;
    void setLineStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    // Read-only, since Qt computes it from the line step and notchTarget.
    int notchSize() const;
    double notchTarget() const;
    void setNotchTarget(double target);

signals:
    void valueChanged(int value);
    void dialPressed();
    // Also emitted while dragging with tracking off, when valueChanged waits for the release.
    void dialMoved(int value);
    void dialReleased();

private:
    QDial* dial() const;
};

#endif
