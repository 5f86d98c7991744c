#ifndef VYSTYLEDBUTTON_H
#define VYSTYLEDBUTTON_H

#include "vycore_global.h"
#include "vystyleinterface.h"
#include <QPushButton>

// The host's push button, drawn from named parts of the host style: a panel
// chosen by its button style, its text in a host text style with an
// alignment and an elide mode, an icon sized by a pixel metric, and an
// optional down arrow (a host primitive sized by a pixel metric).
//
// Choices:
// - The button style picks the panel: BCommand and BDefault the command
//   panel (BDefault also draws as the default button), BTool the tool-button
//   panel, BBasic the bevel, BNoFrame none, BCustom the custom primitive.
//   The custom primitive is kept whatever the style, so setting it never
//   changes the button style. A flat button (QPushButton's flat) draws its
//   panel only while pressed.
// - A metric or primitive value is stored as given; the style answers for it
//   when the button is drawn.
// - sizedFromIcon: the size hint is the icon's square plus the panel's
//   margins, ignoring the text. collapseEmptySpace: a button without text
//   keeps no room for text (otherwise it keeps room for a short word).
// - minimumWidthText: the button is at least as wide as this text would make
//   it (in its text style's font).
class VYCORE_EXPORT VyStyledButton : public QPushButton
{
    Q_OBJECT
public:
    enum ButtonStyle { BCommand = 0, BTool = 1, BDefault = 2, BBasic = 3, BNoFrame = 4, BCustom = 5 };
    Q_ENUM(ButtonStyle)

    explicit VyStyledButton(QWidget* parent = nullptr);
    VyStyledButton(const QString& text, QWidget* parent = nullptr);
    ~VyStyledButton() override;

    ButtonStyle getButtonStyle() const;
    void setButtonStyle(ButtonStyle style);
    // Alignment flags of the text (Qt::Alignment as int).
    int getButtonTextFormat() const;
    void setButtonTextFormat(int alignment);

    QStyle::PrimitiveElement getPrimitive() const;
    void setCustomPrimitive(QStyle::PrimitiveElement element);
    QStyle::PrimitiveElement getDownArrowPrimitive() const;
    void setCustomDownArrowPrimitive(QStyle::PrimitiveElement element);
    VyStyleInterface::TextStyle getTextStyle() const;
    void setCustomTextStyle(VyStyleInterface::TextStyle style);
    QStyle::PixelMetric getIconMetric() const;
    void setIconMetric(QStyle::PixelMetric metric);
    QStyle::PixelMetric getDownArrowMetric() const;
    void setDownArrowMetric(QStyle::PixelMetric metric);

    Qt::TextElideMode getElideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    bool getDisplayDownArrow() const;
    void setDisplayDownArrow(bool display);
    bool getSizedFromIcon() const;
    void setSizedFromIcon(bool onOff);
    bool getCollapseEmptySpace() const;
    void setCollapseEmptySpace(bool onOff);
    QString getMinimumWidthText() const;
    void setMinimumWidthText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int metric(int pixelMetric) const;
    QSize iconExtent() const;
    QFont textFont() const;
    void changed();
    class Private;
    Private* d;
};

#endif
