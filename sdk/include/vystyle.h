#ifndef VYSTYLE_H
#define VYSTYLE_H

#include "vystyleinterface.h"
#include <QProxyStyle>

// The host style: the platform style (through QProxyStyle) with the host's
// custom pixel metrics, primitive elements and text styles (see
// VyStyleInterface). VyApp installs one as the application style, so
// QWidget::style() answers the custom metrics everywhere.
//
// The static conversions give scripts names in place of numbers. Names are
// QStyle's own enumerator names with Qt 5's values ("PE_PanelButtonCommand",
// "PM_ButtonIconSize"), the host's custom names first ("PM_LayoutSpacing",
// "PE_DownArrow"), and the text style names of VyStyleInterface
// ("TS_Button"). A name the host does not know gives -1; a value without a
// name gives an empty string.
class VYCORE_EXPORT VyStyle : public QProxyStyle, public VyStyleInterface
{
    Q_OBJECT
public:
    // Values of the host's custom pixel metrics.
    enum { LayoutSpacing = 6, ControlHeight = 22, BrowseButtonWidth = 26, DownArrowSize = 9 };

    explicit VyStyle(QStyle* base = nullptr);
    ~VyStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QFont textStyleFont(TextStyle style, const QFont& base) const override;

    static QString primitiveElementToName(int element);
    static int nameToPrimitiveElement(const QString& name);
    static QString pixelMetricToName(int metric);
    static int nameToPixelMetric(const QString& name);
    static QString textStyleToName(int style);
    static int nameToTextStyle(const QString& name);

    // The font of a text style from whatever style the widget has: the host
    // style's answer, or base when the style is not a host style.
    static QFont fontForTextStyle(const QStyle* style, int textStyle, const QFont& base);
};

#endif
