/*
 * Implements a push button whose panel, font, icon size and optional down arrow are chosen through
 * properties and drawn by the current QStyle. The setters store a value in the private object and
 * end in changed(), which asks for a new layout and a repaint. sizeHint and paintEvent then read
 * the same properties through metric, iconExtent and textFont, so a change to spacing in one of
 * them has to be matched in the other.
 */
#include "vystyledbutton.h"
#include "vystyle.h"

#include <QPainter>
#include <QStyleOptionButton>

// Holds the button's settings. The initial values describe a command button with centred text, no
// arrow and no eliding.
class VyStyledButton::Private
{
public:
    ButtonStyle buttonStyle = BCommand;
    int textFormat = Qt::AlignCenter;
    QStyle::PrimitiveElement primitive = QStyle::PE_PanelButtonCommand;
    // This default is a host value cast to QStyle's enum; VyStyle::drawPrimitive turns it into the
    // standard down arrow.
    QStyle::PrimitiveElement downArrowPrimitive = QStyle::PrimitiveElement(VyStyleInterface::PE_DownArrow);
    VyStyleInterface::TextStyle textStyle = VyStyleInterface::TS_Button;
    QStyle::PixelMetric iconMetric = QStyle::PM_ButtonIconSize;
    // Also a host value. A style that answers 0 for it leaves the arrow with an empty rectangle.
    QStyle::PixelMetric downArrowMetric = QStyle::PixelMetric(VyStyleInterface::PM_DownArrowSize);
    Qt::TextElideMode elideMode = Qt::ElideNone;
    bool displayDownArrow = false;
    bool sizedFromIcon = false;
    bool collapseEmptySpace = false;
    QString minimumWidthText;
};

VyStyledButton::VyStyledButton(QWidget* parent) : QPushButton(parent), d(new Private) {}
VyStyledButton::VyStyledButton(const QString& text, QWidget* parent) : QPushButton(text, parent), d(new Private) {}
VyStyledButton::~VyStyledButton() { delete d; }

// Every setter ends here: the size may change and the button is redrawn.
void VyStyledButton::changed()
{
    updateGeometry();
    update();
}

VyStyledButton::ButtonStyle VyStyledButton::getButtonStyle() const { return d->buttonStyle; }
void VyStyledButton::setButtonStyle(ButtonStyle style) { d->buttonStyle = style; changed(); }
int VyStyledButton::getButtonTextFormat() const { return d->textFormat; }
void VyStyledButton::setButtonTextFormat(int alignment) { d->textFormat = alignment; changed(); }
QStyle::PrimitiveElement VyStyledButton::getPrimitive() const { return d->primitive; }
// The element is painted only while the button style is BCustom, and setting it does not switch
// the style.
void VyStyledButton::setCustomPrimitive(QStyle::PrimitiveElement element) { d->primitive = element; changed(); }
QStyle::PrimitiveElement VyStyledButton::getDownArrowPrimitive() const { return d->downArrowPrimitive; }
void VyStyledButton::setCustomDownArrowPrimitive(QStyle::PrimitiveElement element) { d->downArrowPrimitive = element; changed(); }
VyStyleInterface::TextStyle VyStyledButton::getTextStyle() const { return d->textStyle; }
void VyStyledButton::setCustomTextStyle(VyStyleInterface::TextStyle style) { d->textStyle = style; changed(); }
QStyle::PixelMetric VyStyledButton::getIconMetric() const { return d->iconMetric; }
void VyStyledButton::setIconMetric(QStyle::PixelMetric metric) { d->iconMetric = metric; changed(); }
QStyle::PixelMetric VyStyledButton::getDownArrowMetric() const { return d->downArrowMetric; }
void VyStyledButton::setDownArrowMetric(QStyle::PixelMetric metric) { d->downArrowMetric = metric; changed(); }
Qt::TextElideMode VyStyledButton::getElideMode() const { return d->elideMode; }
void VyStyledButton::setElideMode(Qt::TextElideMode mode) { d->elideMode = mode; changed(); }
bool VyStyledButton::getDisplayDownArrow() const { return d->displayDownArrow; }
void VyStyledButton::setDisplayDownArrow(bool display) { d->displayDownArrow = display; changed(); }
bool VyStyledButton::getSizedFromIcon() const { return d->sizedFromIcon; }
// Has no effect on the size while the button has no icon; sizeHint then measures the text as
// usual.
void VyStyledButton::setSizedFromIcon(bool onOff) { d->sizedFromIcon = onOff; changed(); }
bool VyStyledButton::getCollapseEmptySpace() const { return d->collapseEmptySpace; }
void VyStyledButton::setCollapseEmptySpace(bool onOff) { d->collapseEmptySpace = onOff; changed(); }
QString VyStyledButton::getMinimumWidthText() const { return d->minimumWidthText; }
// This text is never drawn. Its width in the current text font is the least text width that
// sizeHint and an eliding minimumSizeHint reserve.
void VyStyledButton::setMinimumWidthText(const QString& text) { d->minimumWidthText = text; changed(); }

// A metric the style does not know reads 0 (QCommonStyle's answer), never
// negative, so a bad value cannot shrink the button.
int VyStyledButton::metric(int pixelMetric) const
{
    return qMax(0, style()->pixelMetric(QStyle::PixelMetric(pixelMetric), nullptr, this));
}

QSize VyStyledButton::iconExtent() const
{
    // A null icon takes no room, which also drops the gap between icon and text in sizeHint.
    if (icon().isNull())
        return QSize(0, 0);
    const int side = metric(d->iconMetric);
    // A metric of 0 means the style gives no size, so the button's own iconSize() is used. A
    // metric of 16 gives a 16 by 16 square.
    return side > 0 ? QSize(side, side) : iconSize();
}

QFont VyStyledButton::textFont() const { return VyStyle::fontForTextStyle(style(), d->textStyle, font()); }

QSize VyStyledButton::sizeHint() const
{
    const int margin = metric(QStyle::PM_ButtonMargin);
    // The arrow needs its own width plus half a margin to keep it off the contents: size 8 with
    // margin 6 reserves 11 pixels.
    const int arrow = d->displayDownArrow ? metric(d->downArrowMetric) + margin / 2 : 0;
    const QSize iconSz = iconExtent();
    // An icon-sized button ignores its text and skips sizeFromContents, so the style adds no
    // padding. With a 16 pixel icon, margin 6 and no arrow the hint is 22 by 22; an 8 pixel arrow
    // makes it 33 by 22.
    if (d->sizedFromIcon && !icon().isNull())
        return QSize(iconSz.width() + margin + arrow, iconSz.height() + margin);

    const QFontMetrics fm(textFont());
    const bool noText = text().isEmpty();
    // Without text, four X characters stand in so that an empty button keeps a usual width and
    // height. Collapsing sets both to 0 and leaves the size to the icon, the arrow and the minimum
    // width text.
    const int textWidth = noText && d->collapseEmptySpace ? 0 : fm.horizontalAdvance(noText ? QStringLiteral("XXXX") : text());
    const int textHeight = noText && d->collapseEmptySpace ? 0 : fm.height();
    // The gap is counted only when icon and text both take up width; paintEvent uses the same 4
    // when it moves the text area past the icon.
    const int gap = iconSz.width() > 0 && textWidth > 0 ? 4 : 0;
    int width = qMax(textWidth, fm.horizontalAdvance(d->minimumWidthText)) + iconSz.width() + gap + arrow;
    int height = qMax(iconSz.height(), textHeight);

    QStyleOptionButton option;
    option.initFrom(this);
    option.features = d->buttonStyle == BDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    // Width and height cover the bare contents here, and the style adds its own frame and padding
    // for a push button.
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, height), this);
}

QSize VyStyledButton::minimumSizeHint() const
{
    QSize hint = sizeHint();
    // Text that can be elided lets a layout squeeze the button below its hint, down to two margins
    // or the minimum width text, whichever is wider. An icon-sized button keeps its full hint
    // because its width does not come from the text.
    if (d->elideMode != Qt::ElideNone && !d->sizedFromIcon)
        hint.setWidth(qMax(metric(QStyle::PM_ButtonMargin) * 2,
                           QFontMetrics(textFont()).horizontalAdvance(d->minimumWidthText)));
    return hint;
}

void VyStyledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // A flat button shows its panel only while pressed, whatever its style.
    const bool panel = !isFlat() || isDown() || isChecked();
    // The panel goes first so that arrow, icon and text are painted on top of it.
    switch (panel ? d->buttonStyle : BNoFrame) {
    case BCommand: style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this); break;
    case BDefault:
        // The flag is added because the button style, and not QPushButton's own default state,
        // asks for the default look.
        option.features |= QStyleOptionButton::DefaultButton;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        break;
    case BTool: style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this); break;
    case BBasic: style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this); break;
    case BNoFrame: break;
    case BCustom: style()->drawPrimitive(d->primitive, &option, &painter, this); break;
    }

    // Half the margin is taken from each side, which adds up to the full margin that the
    // icon-sized hint allows for.
    const int margin = metric(QStyle::PM_ButtonMargin) / 2;
    QRect area = rect().adjusted(margin, margin, -margin, -margin);
    // The shift happens before anything is placed in the area, so arrow, icon and text move
    // together when the button is pressed or checked.
    if (isDown() || isChecked())
        area.translate(metric(QStyle::PM_ButtonShiftHorizontal), metric(QStyle::PM_ButtonShiftVertical));

    if (d->displayDownArrow) {
        const int side = metric(d->downArrowMetric);
        // Copying into a plain QStyleOption keeps the state and palette but drops the
        // button-specific fields.
        QStyleOption arrow = option;
        // QRect::right() is the last pixel inside the rectangle, hence the +1. With a right edge
        // of 96 and a side of 8 the arrow covers 89 to 96, and the area left for the contents then
        // ends at 87.
        arrow.rect = QRect(area.right() - side + 1, area.center().y() - side / 2, side, side);
        style()->drawPrimitive(d->downArrowPrimitive, &arrow, &painter, this);
        area.setRight(arrow.rect.left() - 2);
    }

    const QSize iconSz = iconExtent();
    if (!icon().isNull() && !iconSz.isEmpty()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pix = icon().pixmap(iconSz, mode, isChecked() ? QIcon::On : QIcon::Off);
        QRect iconRect(QPoint(0, 0), iconSz);
        iconRect.moveCenter(area.center());
        // An icon alone is centred in the area. With text it moves to the left edge and the text
        // area starts after it: from left 3, a 16 pixel icon ends at 18 and the text begins at 22.
        if (!text().isEmpty()) {
            iconRect.moveLeft(area.left());
            area.setLeft(iconRect.right() + 4);
        }
        // Drawing into a rectangle scales the pixmap to iconSz if the icon delivers another size.
        painter.drawPixmap(iconRect, pix);
    }

    if (!text().isEmpty()) {
        painter.setFont(textFont());
        // The font must be set on the painter first, since its metrics decide where the text is
        // cut. The mnemonic flag keeps the ampersand marker out of the measured width.
        const QString shown = painter.fontMetrics().elidedText(text(), d->elideMode, area.width(), Qt::TextShowMnemonic);
        style()->drawItemText(&painter, area, d->textFormat | Qt::TextShowMnemonic, option.palette, isEnabled(),
                              shown, QPalette::ButtonText);
    }
}
