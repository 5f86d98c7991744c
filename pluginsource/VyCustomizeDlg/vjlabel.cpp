#include "vjlabel.h"

#include "vyelidedlabel.h"
#include "vystyle.h"

namespace {

// A write by name: nothing when the label already reads that name or when
// the host style knows no such name; otherwise the value is set and the
// caller sends its change signal.
template <class V>
bool changeNamed(VyElidedLabel* l, V (VyStyledLabel::*get)() const, void (VyStyledLabel::*set)(V),
                 QString (*toName)(int), int (*toValue)(const QString&), const QString& name)
{
    if (!l || toName(int((l->*get)())) == name)
        return false;
    const int value = toValue(name);
    if (value == -1)
        return false;
    // Host values sit in QStyle's custom ranges: keep the bits.
    (l->*set)(V(uint(value)));
    return true;
}

} // namespace

#define VY_LABEL_OR(fallback) \
    VyElidedLabel* const l = label(); \
    if (!l) \
        return fallback

VyLabel::VyLabel(VyWidget* parent) : VyWidget(new VyElidedLabel(widgetOf(parent)))
{
    setObjectName(QStringLiteral("Label"));
    setElideMode(Qt::ElideNone);
}

VyElidedLabel* VyLabel::label() const { return qobject_cast<VyElidedLabel*>(widget()); }

int VyLabel::alignment() const { VY_LABEL_OR(0); return int(l->alignment()); }
void VyLabel::setAlignment(int alignment) { VY_LABEL_OR(); l->setAlignment(Qt::Alignment(alignment)); }
bool VyLabel::hasSelectedText() const { VY_LABEL_OR(false); return l->hasSelectedText(); }
int VyLabel::indent() const { VY_LABEL_OR(0); return l->indent(); }
void VyLabel::setIndent(int indent) { VY_LABEL_OR(); l->setIndent(indent); }
bool VyLabel::openExternalLinks() const { VY_LABEL_OR(false); return l->openExternalLinks(); }
void VyLabel::setOpenExternalLinks(bool open) { VY_LABEL_OR(); l->setOpenExternalLinks(open); }
QPixmap VyLabel::pixmap() const { VY_LABEL_OR(QPixmap()); return l->pixmap(Qt::ReturnByValue); }
void VyLabel::setPixmap(const QPixmap& pixmap) { VY_LABEL_OR(); l->setPixmap(pixmap); }
bool VyLabel::hasScaledContents() const { VY_LABEL_OR(false); return l->hasScaledContents(); }
void VyLabel::setScaledContents(bool scaled) { VY_LABEL_OR(); l->setScaledContents(scaled); }
QString VyLabel::selectedText() const { VY_LABEL_OR(QString()); return l->selectedText(); }
QString VyLabel::text() const { VY_LABEL_OR(QString()); return l->text(); }
void VyLabel::setText(const QString& text) { VY_LABEL_OR(); l->setText(text); }
bool VyLabel::wordWrap() const { VY_LABEL_OR(false); return l->wordWrap(); }
void VyLabel::setWordWrap(bool on) { VY_LABEL_OR(); l->setWordWrap(on); }

int VyLabel::textFormat() const { VY_LABEL_OR(PlainText); return int(l->textFormat()); }

void VyLabel::setTextFormat(int format)
{
    VY_LABEL_OR();
    // Any format Qt knows, Markdown included; other numbers name none.
    if (format < Qt::PlainText || format > Qt::MarkdownText || format == int(l->textFormat()))
        return;
    l->setTextFormat(Qt::TextFormat(format));
    emit textFormatChanged(format);
}

int VyLabel::textInteractionFlags() const { VY_LABEL_OR(0); return int(l->textInteractionFlags()); }

void VyLabel::setTextInteractionFlags(int flags)
{
    VY_LABEL_OR();
    // Qt takes any combination of bits and reads it back as given.
    if (flags == int(l->textInteractionFlags()))
        return;
    l->setTextInteractionFlags(Qt::TextInteractionFlags(flags));
    emit textInteractionFlagsChanged(flags);
}

QString VyLabel::primitive() const
{
    VY_LABEL_OR(QString());
    return VyStyle::primitiveElementToName(l->getPrimitive());
}

void VyLabel::setPrimitive(const QString& name)
{
    if (changeNamed(label(), &VyStyledLabel::getPrimitive, &VyStyledLabel::setCustomPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit primitiveChanged(name);
}

QString VyLabel::textStyle() const
{
    VY_LABEL_OR(QString());
    return VyStyle::textStyleToName(l->getTextStyle());
}

void VyLabel::setTextStyle(const QString& name)
{
    if (changeNamed(label(), &VyStyledLabel::getTextStyle, &VyStyledLabel::setCustomTextStyle,
                    &VyStyle::textStyleToName, &VyStyle::nameToTextStyle, name))
        emit textStyleChanged(name);
}

int VyLabel::elideMode() const { VY_LABEL_OR(ElideNone); return int(l->getElideMode()); }

void VyLabel::setElideMode(int mode)
{
    VY_LABEL_OR();
    if (mode < ElideLeft || mode > ElideNone || mode == int(l->getElideMode()))
        return;
    l->setElideMode(Qt::TextElideMode(mode));
    emit elideModeChanged(mode);
}

void VyLabel::clear() { VY_LABEL_OR(); l->setText(QString()); }

VyWidget* VyLabel::buddy() const
{
    VY_LABEL_OR(nullptr);
    return m_buddyWrapper.data();
}

void VyLabel::setBuddy(VyWidget* buddy)
{
    VY_LABEL_OR();
    m_buddyWrapper = buddy;
    l->setBuddy(widgetOf(buddy));
}
