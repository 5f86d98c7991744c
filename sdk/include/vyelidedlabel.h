#ifndef VYELIDEDLABEL_H
#define VYELIDEDLABEL_H

#include "vystyledlabel.h"

// A host label that shortens a text too long for it with "...", on the
// side its elide mode says. It starts with Qt::ElideRight.
//
// Choices:
// - Only one-line plain text is elided: rich text, word-wrapped labels and
//   pixmaps draw as a plain QLabel does. ElideNone draws as QLabel too.
// - While eliding, the label can shrink to the width of the ellipsis; the
//   full text shows as its tool tip when it is cut and no tool tip is set.
class VYCORE_EXPORT VyElidedLabel : public VyStyledLabel
{
    Q_OBJECT
public:
    explicit VyElidedLabel(QWidget* parent = nullptr);
    ~VyElidedLabel() override;

    Qt::TextElideMode getElideMode() const;
    void setElideMode(Qt::TextElideMode mode);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool elides() const;
    Qt::TextElideMode m_mode = Qt::ElideRight;
};

#endif
