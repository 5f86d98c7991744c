/*
 * Implements a label that paints a style primitive behind its contents and takes its font from a
 * host text style. The font is worked out in applyTextStyle, which runs at construction, when the
 * text style is set, and when the widget's style or parent changes. Painting draws the primitive
 * first and then leaves text and frame to QLabel.
 */
#include "vystyledlabel.h"
#include "vystyle.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOption>

class VyStyledLabel::Private
{
public:
    QStyle::PrimitiveElement primitive = QStyle::PE_Widget;
    VyStyleInterface::TextStyle textStyle = VyStyleInterface::TS_Label;
    bool applying = false;
};

VyStyledLabel::VyStyledLabel(QWidget* parent) : QLabel(parent), d(new Private)
{
    applyTextStyle();
}

VyStyledLabel::~VyStyledLabel() { delete d; }

QStyle::PrimitiveElement VyStyledLabel::getPrimitive() const { return d->primitive; }

void VyStyledLabel::setCustomPrimitive(QStyle::PrimitiveElement element)
{
    // The primitive does not affect the font or the size, so a repaint is enough.
    d->primitive = element;
    update();
}

VyStyleInterface::TextStyle VyStyledLabel::getTextStyle() const { return d->textStyle; }

void VyStyledLabel::setCustomTextStyle(VyStyleInterface::TextStyle style)
{
    d->textStyle = style;
    applyTextStyle();
}

// The font comes from the parent's (not our own, which we set here), so a
// change of text style never compounds on the previous one.
void VyStyledLabel::applyTextStyle()
{
    // Setting the font can send change events back into this object, so a nested call returns at
    // once.
    if (d->applying)
        return;
    d->applying = true;
    const QFont base = parentWidget() ? parentWidget()->font() : QApplication::font();
    // This replaces any font a caller set on the label directly.
    setFont(VyStyle::fontForTextStyle(style(), d->textStyle, base));
    d->applying = false;
}

void VyStyledLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        applyTextStyle();
    QLabel::changeEvent(event);
}

void VyStyledLabel::drawPrimitive()
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(d->primitive, &option, &painter, this);
}

void VyStyledLabel::paintEvent(QPaintEvent* event)
{
    // The helper's painter must be finished before QLabel opens its own, because a widget allows
    // one active painter at a time. Its local scope ensures that.
    drawPrimitive();
    QLabel::paintEvent(event);
}
