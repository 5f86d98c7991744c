/*
 * Shortens text that does not fit with an ellipsis; elides() is the one test shared by size hint,
 * painting and tool tip, so these agree, and where it says no the base class does the work.
 */
#include "vyelidedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

VyElidedLabel::VyElidedLabel(QWidget* parent) : VyStyledLabel(parent) {}
VyElidedLabel::~VyElidedLabel() = default;

Qt::TextElideMode VyElidedLabel::getElideMode() const { return m_mode; }

void VyElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    updateGeometry();
    update();
}

bool VyElidedLabel::elides() const
{
    // Cutting works on one line of plain text, so wrapped text, pixmaps, rich text and line breaks
    // are ruled out.
    if (m_mode == Qt::ElideNone || wordWrap() || !pixmap(Qt::ReturnByValue).isNull())
        return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    return !text().contains(QLatin1Char('\n'));
}

QSize VyElidedLabel::minimumSizeHint() const
{
    QSize hint = VyStyledLabel::minimumSizeHint();
    if (elides()) {
        const QMargins m = contentsMargins();
        // Room for the dots is enough, which lets a layout make the label narrower than its text.
        hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + m.left() + m.right()
                      + 2 * margin());
    }
    return hint;
}

void VyElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!elides()) {
        VyStyledLabel::paintEvent(event);
        return;
    }
    drawPrimitive();
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), m_mode, area.width());
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

// A cut text shows in full as the tool tip, unless the label has its own.
bool VyElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elides()) {
        // The same area as in paintEvent(), so the tip appears when the drawn text is cut.
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        if (fontMetrics().horizontalAdvance(text()) > area.width()) {
            // Lent to the base class for this one event, then cleared so that the isEmpty() test
            // above passes next time.
            setToolTip(text());
            const bool handled = VyStyledLabel::event(event);
            setToolTip(QString());
            return handled;
        }
    }
    return VyStyledLabel::event(event);
}
