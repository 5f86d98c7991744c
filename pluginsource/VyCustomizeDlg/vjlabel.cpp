/*
 * Exposes a VyElidedLabel to scripts as plain ints, strings and wrappers. Simple properties go
 * straight to the Qt label, while the styling setters first compare with the current value and
 * emit their signal after the write. Primitive and text style travel as names: changeNamed
 * translates them through VyStyle's two-way tables and tells the setter whether to emit. Each
 * method copes with label() being null, with a default answer or no action.
 */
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
    // The current value is turned into a name and compared as text, so writing back what the
    // getter returned changes nothing and sends no signal.
    if (!l || toName(int((l->*get)())) == name)
        return false;
    // -1 is the lookup's answer for an unknown name, so it must be caught before the cast would
    // turn it into a style value.
    const int value = toValue(name);
    if (value == -1)
        return false;
    // Host values sit in QStyle's custom ranges: keep the bits.
    (l->*set)(V(uint(value)));
    // True means the value was written; both callers emit on it alone.
    return true;
}

} // namespace

VyLabel::VyLabel(VyWidget* parent) : VyWidget(new VyElidedLabel(widgetOf(parent)))
{
    setObjectName(QStringLiteral("Label"));
    // Goes through the wrapper's own setter. A signal sent from here reaches nobody, since nothing
    // can be connected to the wrapper yet.
    setElideMode(Qt::ElideNone);
}

VyElidedLabel* VyLabel::label() const { return qobject_cast<VyElidedLabel*>(widget()); }

// From here to setWordWrap the setters pass their value on without a comparison, a range test or a
// wrapper signal.
int VyLabel::alignment() const { VY_GUARD_OR(elidedLabel, label(), 0); return int(elidedLabel->alignment()); }
void VyLabel::setAlignment(int alignment) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setAlignment(Qt::Alignment(alignment)); }
bool VyLabel::hasSelectedText() const { VY_GUARD_OR(elidedLabel, label(), false); return elidedLabel->hasSelectedText(); }
int VyLabel::indent() const { VY_GUARD_OR(elidedLabel, label(), 0); return elidedLabel->indent(); }
void VyLabel::setIndent(int indent) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setIndent(indent); }
bool VyLabel::openExternalLinks() const { VY_GUARD_OR(elidedLabel, label(), false); return elidedLabel->openExternalLinks(); }
void VyLabel::setOpenExternalLinks(bool open) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setOpenExternalLinks(open); }
// ReturnByValue picks the overload that returns a pixmap instead of a pointer; a label without one
// gives a null QPixmap.
QPixmap VyLabel::pixmap() const { VY_GUARD_OR(elidedLabel, label(), QPixmap()); return elidedLabel->pixmap(Qt::ReturnByValue); }
void VyLabel::setPixmap(const QPixmap& pixmap) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setPixmap(pixmap); }
bool VyLabel::hasScaledContents() const { VY_GUARD_OR(elidedLabel, label(), false); return elidedLabel->hasScaledContents(); }
void VyLabel::setScaledContents(bool scaled) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setScaledContents(scaled); }
QString VyLabel::selectedText() const { VY_GUARD_OR(elidedLabel, label(), QString()); return elidedLabel->selectedText(); }
QString VyLabel::text() const { VY_GUARD_OR(elidedLabel, label(), QString()); return elidedLabel->text(); }
void VyLabel::setText(const QString& text) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setText(text); }
bool VyLabel::wordWrap() const { VY_GUARD_OR(elidedLabel, label(), false); return elidedLabel->wordWrap(); }
void VyLabel::setWordWrap(bool on) { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setWordWrap(on); }

int VyLabel::textFormat() const { VY_GUARD_OR(elidedLabel, label(), PlainText); return int(elidedLabel->textFormat()); }

void VyLabel::setTextFormat(int format)
{
    VY_GUARD_OR(elidedLabel, label(), );
    // Any format Qt knows, Markdown included; other numbers name none.
    if (format < Qt::PlainText || format > Qt::MarkdownText || format == int(elidedLabel->textFormat()))
        return;
    // The cast is reached just for 0 to 3. So 3, Markdown, is accepted although the class's own
    // enumeration stops at AutoText, and 4 is ignored without a signal.
    elidedLabel->setTextFormat(Qt::TextFormat(format));
    emit textFormatChanged(format);
}

int VyLabel::textInteractionFlags() const { VY_GUARD_OR(elidedLabel, label(), 0); return int(elidedLabel->textInteractionFlags()); }

void VyLabel::setTextInteractionFlags(int flags)
{
    VY_GUARD_OR(elidedLabel, label(), );
    // Qt takes any combination of bits and reads it back as given.
    if (flags == int(elidedLabel->textInteractionFlags()))
        return;
    // Written before the signal goes out, so a slot that reads the property back sees the new
    // flags.
    elidedLabel->setTextInteractionFlags(Qt::TextInteractionFlags(flags));
    emit textInteractionFlagsChanged(flags);
}

QString VyLabel::primitive() const
{
    VY_GUARD_OR(elidedLabel, label(), QString());
    return VyStyle::primitiveElementToName(elidedLabel->getPrimitive());
}

void VyLabel::setPrimitive(const QString& name)
{
    // No guard is needed here: changeNamed tests the label itself and returns false for null,
    // which also holds back the signal.
    if (changeNamed(label(), &VyStyledLabel::getPrimitive, &VyStyledLabel::setCustomPrimitive,
                    &VyStyle::primitiveElementToName, &VyStyle::nameToPrimitiveElement, name))
        emit primitiveChanged(name);
}

QString VyLabel::textStyle() const
{
    VY_GUARD_OR(elidedLabel, label(), QString());
    return VyStyle::textStyleToName(elidedLabel->getTextStyle());
}

void VyLabel::setTextStyle(const QString& name)
{
    if (changeNamed(label(), &VyStyledLabel::getTextStyle, &VyStyledLabel::setCustomTextStyle,
                    &VyStyle::textStyleToName, &VyStyle::nameToTextStyle, name))
        emit textStyleChanged(name);
}

int VyLabel::elideMode() const { VY_GUARD_OR(elidedLabel, label(), ElideNone); return int(elidedLabel->getElideMode()); }

void VyLabel::setElideMode(int mode)
{
    VY_GUARD_OR(elidedLabel, label(), );
    // The range is tested while the mode is still an int, so a stray number from a script never
    // becomes a Qt::TextElideMode.
    if (mode < ElideLeft || mode > ElideNone || mode == int(elidedLabel->getElideMode()))
        return;
    elidedLabel->setElideMode(Qt::TextElideMode(mode));
    emit elideModeChanged(mode);
}

void VyLabel::clear() { VY_GUARD_OR(elidedLabel, label(), ); elidedLabel->setText(QString()); }

VyWidget* VyLabel::buddy() const
{
    VY_GUARD_OR(elidedLabel, label(), nullptr);
    // Answers what setBuddy was last given through this wrapper; a buddy set directly on the Qt
    // label does not show up here.
    return m_buddyWrapper.data();
}

void VyLabel::setBuddy(VyWidget* buddy)
{
    VY_GUARD_OR(elidedLabel, label(), );
    // QLabel remembers just the buddy widget, from which the script's wrapper could not be
    // recovered, so the wrapper is kept beside it. Both are set together to keep them in step.
    m_buddyWrapper = buddy;
    elidedLabel->setBuddy(widgetOf(buddy));
}
