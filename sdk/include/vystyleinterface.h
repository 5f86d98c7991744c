#ifndef VYSTYLEINTERFACE_H
#define VYSTYLEINTERFACE_H

#include "vycore_global.h"
#include <QFont>
#include <QObject>
#include <QStyle>

class QWidget;

// What the host style offers beyond QStyle: named text styles and the host's
// own primitive elements and pixel metrics. Widgets that draw host text
// (styled buttons and labels) ask the style for a text style's font, so the
// look of "button text" or "heading text" is decided in one place.
//
// Choices:
// - The host's own values sit in QStyle's custom ranges, so they are asked
//   for with QStyle's ordinary pixelMetric and drawPrimitive. Their numbers
//   are part of the plug-in interface and never change.
// - Text style 1 (TS_Button) is the text of push buttons.
class VYCORE_EXPORT VyStyleInterface
{
    Q_GADGET
public:
    enum TextStyle {
        TS_Default = 0,     // the widget's own font
        TS_Button = 1,      // push button text
        TS_Label = 2,       // label text
        TS_Heading = 3,     // bold, two points larger
        TS_Small = 4,       // two points smaller
        TS_Bold = 5         // bold
    };
    Q_ENUM(TextStyle)

    enum CustomPixelMetric {
        PM_LayoutSpacing = QStyle::PM_CustomBase,            // margin and spacing of host layouts
        PM_ControlHeight = QStyle::PM_CustomBase + 1,        // fixed height of one-line controls
        PM_BrowseButtonWidth = QStyle::PM_CustomBase + 2,    // width of a "..." browse button
        PM_DownArrowSize = QStyle::PM_CustomBase + 4         // size of a button's down arrow
    };
    Q_ENUM(CustomPixelMetric)

    enum CustomPrimitiveElement {
        PE_DownArrow = QStyle::PE_CustomBase + 8             // a button's menu arrow
    };
    Q_ENUM(CustomPrimitiveElement)

    virtual ~VyStyleInterface();

    // The font that text of the given style uses, derived from base (the
    // widget's font). An unknown style gives base unchanged.
    virtual QFont textStyleFont(TextStyle style, const QFont& base) const = 0;
};

#endif
