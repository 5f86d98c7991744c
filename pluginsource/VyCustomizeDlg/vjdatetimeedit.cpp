/*
 * Wraps Qt's date-time, date and time edits for scripts. The base class forwards properties to the
 * wrapped QDateTimeEdit, which it looks up through edit() on each call, and relays its change
 * signals; the two subclasses supply a more specific Qt widget, a typed valueChanged and a working
 * separator. No separator is stored: reading one matches the current display format against a
 * pattern, and writing one takes that format apart, rebuilds it and sets it on the widget.
 */
#include "vjdatetimeedit.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QRegExp>
#include <QTimeEdit>

namespace {

// Three fields with one separator character between them, matched without
// regard to case ("MM" is made of the letters m).
const VyDateTimeEdit::SeparatorPatterns& datePatterns()
{
    // The \b on both sides of the separator lets only a non-word character match, and \1 demands
    // the same one again: "yyyy-MM-dd" yields "-", while "dd/MM-yyyy" and "yyyyMMdd" match
    // nothing. In the second pattern the first field is a group too, so the separator becomes
    // group 2, hence \2.
    static const VyDateTimeEdit::SeparatorPatterns p{
        R"(^\b(?:y|m|d)+\b(.)\b(?:y|m|d)+\b\1\b(?:y|m|d)+\b$)",
        R"(^\b((?:y|m|d)+)\b(.)\b((?:y|m|d)+)\b\2\b((?:y|m|d)+)\b$)"};
    return p;
}

// The same for times, which may end in a blank and the am/pm code.
const VyDateTimeEdit::SeparatorPatterns& timePatterns()
{
    // Three fields are required here as well, so "hh:mm" does not match.
    static const VyDateTimeEdit::SeparatorPatterns p{
        R"(^\b(?:h|m|s)+\b(.)\b(?:h|m|s)+\b\1\b(?:h|m|s)+\b( ap)?$)",
        R"(^\b((?:h|m|s)+)\b(.)\b((?:h|m|s)+)\b\2\b((?:h|m|s)+)\b( ap)?$)"};
    return p;
}

} // namespace

VyDateTimeEdit::VyDateTimeEdit(VyWidget* parent) : VyDateTimeEdit(new QDateTimeEdit(widgetOf(parent))) {}

VyDateTimeEdit::VyDateTimeEdit(QDateTimeEdit* edit) : VyWidget(edit)
{
    setObjectName(QStringLiteral("DateTimeEdit"));
    // Without an edit there are no signals to relay, and the accessors return their fallback
    // values.
    if (!edit)
        return;
    connect(edit, &QDateTimeEdit::dateChanged, this, &VyDateTimeEdit::dateChanged);
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, &VyDateTimeEdit::dateTimeChanged);
    connect(edit, &QDateTimeEdit::timeChanged, this, &VyDateTimeEdit::timeChanged);
    // The same Qt signal feeds a second one here, so one change emits both dateTimeChanged and
    // valueChanged.
    connect(edit, &QDateTimeEdit::dateTimeChanged, this,
            qOverload<const QDateTime&>(&VyDateTimeEdit::valueChanged));
}

// Null when there is no widget or it is of another class; callers therefore go through
// VY_GUARD_OR, whose last argument is the value to return then (empty in void methods).
QDateTimeEdit* VyDateTimeEdit::edit() const { return qobject_cast<QDateTimeEdit*>(widget()); }

QDate VyDateTimeEdit::date() const { VY_GUARD_OR(dateTimeEdit, edit(), QDate()); return dateTimeEdit->date(); }
void VyDateTimeEdit::setDate(const QDate& date) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setDate(date); }
QTime VyDateTimeEdit::time() const { VY_GUARD_OR(dateTimeEdit, edit(), QTime()); return dateTimeEdit->time(); }
void VyDateTimeEdit::setTime(const QTime& time) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setTime(time); }
QDateTime VyDateTimeEdit::dateTime() const { VY_GUARD_OR(dateTimeEdit, edit(), QDateTime()); return dateTimeEdit->dateTime(); }
void VyDateTimeEdit::setDateTime(const QDateTime& dateTime) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setDateTime(dateTime); }
QDate VyDateTimeEdit::dateMin() const { VY_GUARD_OR(dateTimeEdit, edit(), QDate()); return dateTimeEdit->minimumDate(); }
void VyDateTimeEdit::setDateMin(const QDate& date) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setMinimumDate(date); }
QDate VyDateTimeEdit::dateMax() const { VY_GUARD_OR(dateTimeEdit, edit(), QDate()); return dateTimeEdit->maximumDate(); }
void VyDateTimeEdit::setDateMax(const QDate& date) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setMaximumDate(date); }
QTime VyDateTimeEdit::timeMin() const { VY_GUARD_OR(dateTimeEdit, edit(), QTime()); return dateTimeEdit->minimumTime(); }
// Qt joins this time to the minimum date into one lower bound, so in an edit that spans several
// days it limits only the first of them.
void VyDateTimeEdit::setTimeMin(const QTime& time) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setMinimumTime(time); }
QTime VyDateTimeEdit::timeMax() const { VY_GUARD_OR(dateTimeEdit, edit(), QTime()); return dateTimeEdit->maximumTime(); }
void VyDateTimeEdit::setTimeMax(const QTime& time) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setMaximumTime(time); }
bool VyDateTimeEdit::calendarPopup() const { VY_GUARD_OR(dateTimeEdit, edit(), false); return dateTimeEdit->calendarPopup(); }
void VyDateTimeEdit::setCalendarPopup(bool on) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setCalendarPopup(on); }
QString VyDateTimeEdit::displayFormat() const { VY_GUARD_OR(dateTimeEdit, edit(), QString()); return dateTimeEdit->displayFormat(); }
void VyDateTimeEdit::setDisplayFormat(const QString& format) { VY_GUARD_OR(dateTimeEdit, edit(), ); dateTimeEdit->setDisplayFormat(format); }

QString VyDateTimeEdit::formatSeparator(const SeparatorPatterns& patterns) const
{
    VY_GUARD_OR(dateTimeEdit, edit(), QString());
    QRegExp rx(QString::fromLatin1(patterns.read), Qt::CaseInsensitive);
    if (rx.indexIn(dateTimeEdit->displayFormat()) == -1)
        return QString();
    return rx.cap(1);
}

// All four parts go in at once: a separator that itself holds "%3" or the
// like is kept as written, not taken for a place marker.
void VyDateTimeEdit::setFormatSeparator(const SeparatorPatterns& patterns, const QString& separator)
{
    VY_GUARD_OR(dateTimeEdit, edit(), );
    QRegExp rx(QString::fromLatin1(patterns.write), Qt::CaseInsensitive);
    // The rebuild reads groups 1, 3 and 4, so the pattern must have at least four; group 2, the
    // old separator, is dropped.
    if (rx.indexIn(dateTimeEdit->displayFormat()) == -1 || rx.captureCount() < 4)
        return;
    // With "/" as separator, "yyyy-MM-dd" becomes "yyyy/MM/dd". Only a single non-word character
    // keeps the format recognisable: after ", " it is "yyyy, MM, dd", so reads return null and
    // further writes change nothing.
    QString format = QStringLiteral("%1%2%3%2%4").arg(rx.cap(1), separator, rx.cap(3), rx.cap(4));
    // captureCount() counts the groups in the pattern, not those that took part: 4 for dates, 5
    // for times. Group 5 is empty for "hh:mm:ss" and puts " ap" back for "hh:mm:ss ap".
    if (rx.captureCount() > 4)
        format += rx.cap(5);
    dateTimeEdit->setDisplayFormat(format);
}

// ---------------------------------------------------------------------------

VyDateEdit::VyDateEdit(VyWidget* parent) : VyDateTimeEdit(new QDateEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("DateEdit"));
    // The base class's connections stay in force, so a new date emits valueChanged with a
    // QDateTime as well as this one with a QDate.
    connect(edit(), &QDateTimeEdit::dateChanged, this, qOverload<const QDate&>(&VyDateEdit::valueChanged));
}

QString VyDateEdit::separator() const { return formatSeparator(datePatterns()); }
void VyDateEdit::setSeparator(const QString& separator) { setFormatSeparator(datePatterns(), separator); }

VyTimeEdit::VyTimeEdit(VyWidget* parent) : VyDateTimeEdit(new QTimeEdit(widgetOf(parent)))
{
    // Replaces the name that the base constructor has just set.
    setObjectName(QStringLiteral("TimeEdit"));
    connect(edit(), &QDateTimeEdit::timeChanged, this, qOverload<const QTime&>(&VyTimeEdit::valueChanged));
}

QString VyTimeEdit::separator() const { return formatSeparator(timePatterns()); }
void VyTimeEdit::setSeparator(const QString& separator) { setFormatSeparator(timePatterns(), separator); }
