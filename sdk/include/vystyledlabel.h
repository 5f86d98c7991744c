#ifndef VYSTYLEDLABEL_H
#define VYSTYLEDLABEL_H

#include "vycore_global.h"
#include "vystyleinterface.h"
#include <QLabel>

// The host's label: a QLabel drawn over a host-style primitive (its panel)
// with its text in a host text style.
//
// Choices:
// - The primitive starts as PE_Widget, which styles draw as nothing for a
//   plain label; any primitive is drawn behind the text over the whole
//   label.
// - The text style starts as TS_Label. The label's font is the text style's
//   font made from its parent's font (the application font without a
//   parent), so the style decides how host labels read.
class VYCORE_EXPORT VyStyledLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VyStyledLabel(QWidget* parent = nullptr);
    ~VyStyledLabel() override;

    QStyle::PrimitiveElement getPrimitive() const;
    void setCustomPrimitive(QStyle::PrimitiveElement element);
    VyStyleInterface::TextStyle getTextStyle() const;
    void setCustomTextStyle(VyStyleInterface::TextStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Draws the primitive; subclasses that draw their own text call it first.
    void drawPrimitive();

private:
    void applyTextStyle();
    class Private;
    Private* d;
};

#endif
