#ifndef VJLABEL_H
#define VJLABEL_H

#include "vjwidget.h"

#include <QPixmap>
#include <QPointer>

class VyElidedLabel;

// Script wrapper of the host's elided label. The label starts without
// eliding. Its styling (text format, interaction flags, primitive and text
// style by name, elide mode) signals each change, and only a real change.
// It keeps the wrapper of its buddy and hands that same wrapper back; the
// buddy wrapper is watched, not owned, so once a script lets it go the
// label answers null.
class VyLabel : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(int indent READ indent WRITE setIndent)
    Q_PROPERTY(bool openExternalLinks READ openExternalLinks WRITE setOpenExternalLinks)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(bool scaledContents READ hasScaledContents WRITE setScaledContents)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(QString text READ text WRITE setText)
    // Ints, not enumerations: a script may write any number; the text
    // format takes the values of Qt::TextFormat, the flags any bits.
    Q_PROPERTY(int textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(int textInteractionFlags READ textInteractionFlags WRITE setTextInteractionFlags)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString primitive READ primitive WRITE setPrimitive)
    Q_PROPERTY(QString textStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(int elideMode READ elideMode WRITE setElideMode)

public:
    enum TextFormat { PlainText = Qt::PlainText, RichText = Qt::RichText, AutoText = Qt::AutoText };
    Q_ENUM(TextFormat)

    explicit VyLabel(VyWidget* parent);

    int alignment() const;
    void setAlignment(int alignment);
    bool hasSelectedText() const;
    int indent() const;
    void setIndent(int indent);
    bool openExternalLinks() const;
    void setOpenExternalLinks(bool open);
    QPixmap pixmap() const;
    void setPixmap(const QPixmap& pixmap);
    bool hasScaledContents() const;
    void setScaledContents(bool scaled);
    QString selectedText() const;
    QString text() const;
    void setText(const QString& text);
    int textFormat() const;
    void setTextFormat(int format);
    int textInteractionFlags() const;
    void setTextInteractionFlags(int flags);
    bool wordWrap() const;
    void setWordWrap(bool on);
    QString primitive() const;
    void setPrimitive(const QString& name);
    QString textStyle() const;
    void setTextStyle(const QString& name);
    int elideMode() const;
    void setElideMode(int mode);

public slots:
    void clear();
    VyWidget* buddy() const;
    void setBuddy(VyWidget* buddy);

signals:
    void textFormatChanged(int format);
    void textInteractionFlagsChanged(int flags);
    void primitiveChanged(const QString& name);
    void textStyleChanged(const QString& name);
    void elideModeChanged(int mode);

private:
    VyElidedLabel* label() const;

    QPointer<VyWidget> m_buddyWrapper;
};

#endif
