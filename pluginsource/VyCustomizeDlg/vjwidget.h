#ifndef VJWIDGET_H
#define VJWIDGET_H

#include "vybounds.h"
#include "vyfactory.h"
#include "vyscriptwrappedobject.h"

#include <QColor>
#include <QFont>
#include <QObjectList>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class VyLayout;
class VyWidgetWhatsThis;

// Script wrapper of a QWidget and base of every widget wrapper. It wraps an
// existing widget, or makes a new plain child widget of a parent wrapper's
// widget. Every member checks that the widget still exists; once it is gone
// they do nothing and return the type's default.
class VyWidget : public VyScriptWrappedObject
{
    Q_OBJECT
    Q_PROPERTY(int colorCount READ colorCount)
    Q_PROPERTY(int depth READ depth)
    Q_PROPERTY(int heightMM READ heightMM)
    Q_PROPERTY(int widthMM READ widthMM)
    Q_PROPERTY(int logicalDpiX READ logicalDpiX)
    Q_PROPERTY(int logicalDpiY READ logicalDpiY)
    Q_PROPERTY(int physicalDpiX READ physicalDpiX)
    Q_PROPERTY(int physicalDpiY READ physicalDpiY)
    Q_PROPERTY(int x READ x WRITE setX)
    Q_PROPERTY(int y READ y WRITE setY)
    Q_PROPERTY(int globalX READ globalX)
    Q_PROPERTY(int globalY READ globalY)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int minHeight READ minHeight WRITE setMinHeight)
    Q_PROPERTY(int minWidth READ minWidth WRITE setMinWidth)
    Q_PROPERTY(int maxHeight READ maxHeight WRITE setMaxHeight)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth)
    Q_PROPERTY(QPalette palette READ palette WRITE setPalette)
    Q_PROPERTY(QColor paletteForegroundColor READ paletteForegroundColor WRITE setPaletteForegroundColor)
    Q_PROPERTY(QColor paletteBackgroundColor READ paletteBackgroundColor WRITE setPaletteBackgroundColor)
    Q_PROPERTY(QPixmap paletteBackgroundPixmap READ paletteBackgroundPixmap WRITE setPaletteBackgroundPixmap)
    Q_PROPERTY(QFont font READ font WRITE setFont)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QString statusTip READ statusTip WRITE setStatusTip)
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip)
    Q_PROPERTY(QString whatsThis READ whatsThis WRITE setWhatsThis)

public:
    enum Orientation { Horizontal = Qt::Horizontal, Vertical = Qt::Vertical };
    Q_ENUM(Orientation)

    enum SortOrder {
        AscendingOrder = Qt::AscendingOrder,
        DescendingOrder = Qt::DescendingOrder,
        Ascending = Qt::AscendingOrder,
        Descending = Qt::DescendingOrder
    };
    Q_ENUM(SortOrder)

    enum AlignmentFlag {
        AlignLeft = Qt::AlignLeft,
        AlignLeading = Qt::AlignLeading,
        AlignRight = Qt::AlignRight,
        AlignTrailing = Qt::AlignTrailing,
        AlignHCenter = Qt::AlignHCenter,
        AlignJustify = Qt::AlignJustify,
        AlignAbsolute = Qt::AlignAbsolute,
        AlignHorizontal_Mask = Qt::AlignHorizontal_Mask,
        AlignTop = Qt::AlignTop,
        AlignBottom = Qt::AlignBottom,
        AlignVCenter = Qt::AlignVCenter,
        AlignVertical_Mask = Qt::AlignVertical_Mask,
        AlignCenter = Qt::AlignCenter,
        AlignAuto = Qt::AlignLeft
    };
    Q_DECLARE_FLAGS(AlignmentFlags, AlignmentFlag)
    Q_FLAG(AlignmentFlags)

    enum TextFlag {
        TextSingleLine = Qt::TextSingleLine,
        TextDontClip = Qt::TextDontClip,
        TextExpandTabs = Qt::TextExpandTabs,
        TextShowMnemonic = Qt::TextShowMnemonic,
        TextWordWrap = Qt::TextWordWrap,
        TextWrapAnywhere = Qt::TextWrapAnywhere,
        TextDontPrint = Qt::TextDontPrint,
        TextIncludeTrailingSpaces = Qt::TextIncludeTrailingSpaces,
        TextHideMnemonic = Qt::TextHideMnemonic,
        TextJustificationForced = Qt::TextJustificationForced,
        TextForceLeftToRight = Qt::TextForceLeftToRight,
        TextForceRightToLeft = Qt::TextForceRightToLeft,
        TextLongestVariant = Qt::TextLongestVariant,
        TextBypassShaping = Qt::TextBypassShaping
    };
    Q_DECLARE_FLAGS(TextFlags, TextFlag)
    Q_FLAG(TextFlags)

    enum TextInteractionFlag {
        NoTextInteraction = Qt::NoTextInteraction,
        TextSelectableByMouse = Qt::TextSelectableByMouse,
        TextSelectableByKeyboard = Qt::TextSelectableByKeyboard,
        LinksAccessibleByMouse = Qt::LinksAccessibleByMouse,
        LinksAccessibleByKeyboard = Qt::LinksAccessibleByKeyboard,
        TextEditable = Qt::TextEditable,
        TextEditorInteraction = Qt::TextEditorInteraction,
        TextBrowserInteraction = Qt::TextBrowserInteraction
    };
    Q_DECLARE_FLAGS(TextInteractionFlags, TextInteractionFlag)
    Q_FLAG(TextInteractionFlags)

    enum TextElideMode {
        ElideLeft = Qt::ElideLeft,
        ElideRight = Qt::ElideRight,
        ElideMiddle = Qt::ElideMiddle,
        ElideNone = Qt::ElideNone
    };
    Q_ENUM(TextElideMode)

    explicit VyWidget(QWidget* widget);
    explicit VyWidget(VyWidget* parent);
    ~VyWidget() override;

    // Whether a window of w's size can be shown: at most kMaxWindowSide on a
    // side and kMaxWindowArea pixels.
    static constexpr qint64 kMaxWindowSide = VyBounds::kMaxWindowSide;
    static constexpr qint64 kMaxWindowArea = VyBounds::kMaxWindowArea;
    static bool fitsAsWindow(const QWidget* w);
    // A widget size of at most a window's bounds; the height gives way first.
    static QSize boundedSize(qint64 width, qint64 height);
    // Hides window whenever it grows past those bounds while shown.
    static void watchWindowSize(QWidget* window);

    // The widget behind a wrapper argument, or null for a null wrapper or a
    // destroyed widget.
    // The desktop widget belongs to the application: as an argument (a
    // parent, a widget to lay out or adopt) it counts as none, so no wrapper
    // moves it under a widget that would delete it.
    static QWidget* widgetOf(const VyWidget* wrapper)
    {
        QWidget* const w = wrapper ? wrapper->m_widget.data() : nullptr;
        return w && w->windowType() != Qt::Desktop ? w : nullptr;
    }

    int colorCount() const;
    int depth() const;
    int heightMM() const;
    int widthMM() const;
    int logicalDpiX() const;
    int logicalDpiY() const;
    int physicalDpiX() const;
    int physicalDpiY() const;
    int x() const;
    void setX(int x);
    int y() const;
    void setY(int y);
    int globalX() const;
    int globalY() const;
    int height() const;
    void setHeight(int h);
    int width() const;
    void setWidth(int w);
    int minHeight() const;
    void setMinHeight(int h);
    int minWidth() const;
    void setMinWidth(int w);
    int maxHeight() const;
    void setMaxHeight(int h);
    int maxWidth() const;
    void setMaxWidth(int w);
    QPalette palette() const;
    void setPalette(const QPalette& palette);
    QColor paletteForegroundColor() const;
    void setPaletteForegroundColor(const QColor& color);
    QColor paletteBackgroundColor() const;
    void setPaletteBackgroundColor(const QColor& color);
    QPixmap paletteBackgroundPixmap() const;
    void setPaletteBackgroundPixmap(const QPixmap& pixmap);
    QFont font() const;
    void setFont(const QFont& font);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    QString statusTip() const;
    void setStatusTip(const QString& tip);
    QString toolTip() const;
    void setToolTip(const QString& tip);
    QString whatsThis() const;
    void setWhatsThis(const QString& text);

public slots:
    QWidget* getWidget() const { return m_widget.data(); }
    VyLayout* getLayout() const;
    void show();
    void hide();
    void setFixedSize(int width, int height);
    void setFixedWidth(int width);
    void setFixedHeight(int height);
    void setGeometry(int x, int y, int w, int h);
    QObjectList getChildrenOfWidget(const QString& name) const;
    QObjectList getChildrenOfWidget() const;
    QObject* findChildOfWidget(const QString& name) const;
    void reparent(VyWidget* parent, const QPoint& pnt, bool showIt);
    void reparent(VyWidget* parent, const QPoint& pnt);
    QPoint mapFrom(VyWidget* parent, const QPoint& pos) const;
    QPoint mapTo(VyWidget* parent, const QPoint& pos) const;
    QPoint mapFromGlobal(const QPoint& pos) const;
    QPoint mapToGlobal(const QPoint& pos) const;
    QPoint mapFromParent(const QPoint& pos) const;
    QPoint mapToParent(const QPoint& pos) const;
    QPixmap grab(const QRect& rectangle) const;
    QPixmap grab(int x, int y, int width, int height) const;
    QPixmap grab(int x, int y, int width) const;
    QPixmap grab(int x, int y) const;
    QPixmap grab(int x) const;
    QPixmap grab() const;

protected:
    QWidget* widget() const { return m_widget.data(); }
    // A script reaches every descendant of a widget through the members
    // that list them, and may delete each (deleteLater). Those that a Qt or
    // host widget made for itself and cannot live without are its parts:
    // their deletion is refused with a warning. Widgets and layouts that a
    // script made, and the named objects of forms, remain the script's to
    // delete. Returns objects.
    static const QObjectList& guardParts(const QObjectList& objects);

private:
    void init(QWidget* widget);

    QPointer<QWidget> m_widget;
    VyWidgetWhatsThis* whatsThisFilter(bool make) const;

    mutable QPointer<VyWidgetWhatsThis> m_whatsThis;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VyWidget::AlignmentFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(VyWidget::TextFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(VyWidget::TextInteractionFlags)

// Event filter that gives a widget what's-this help: it answers help
// queries from its text, shows the text, and opens links clicked in it
// through the host. A child of the watched widget, which deletes it. Every
// wrapper of one widget shares its filter, so the text shown is the one set
// last through any of them. It is made when the widget first needs it: help
// text set, or a help event (until then a stand-in answers as a filter with
// empty text would).
class VyWidgetWhatsThis : public QObject
{
    Q_OBJECT
public:
    explicit VyWidgetWhatsThis(QWidget* widget);

    // The widget's filter, made on first use, or null while it has none.
    static VyWidgetWhatsThis* of(QWidget* widget);
    static VyWidgetWhatsThis* existing(QWidget* widget);
    // What a new wrapper of widget does: puts the widget's filter at the head
    // of its event filters again, or while it has none, a stand-in that makes
    // it on the first help event. Returns the filter, null while there is none.
    static VyWidgetWhatsThis* attach(QWidget* widget);

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    virtual QString textAt(const QPoint& position) const;
    virtual bool linkClicked(const QString& href);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
};

// Factory of the VyWidget class: one argument, a VyWidget (a new child
// widget) or any QWidget except the host's VyCloudLineEdit (wrapped as is).
class VyWidgetFactory : public VyTScriptWidgetFactory<VyWidget>
{
public:
    using VyTScriptWidgetFactory<VyWidget>::VyTScriptWidgetFactory;
    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

#endif
