/*
 * Wraps Qt's date and time edits for scripts, with one base class doing the shared work. The base
 * constructor accepts a ready-made edit, so the date and time wrappers pass in their own QDateEdit
 * or QTimeEdit and get the common accessors and signals. They add a valueChanged with their own
 * type and a separator property. The separator is not stored anywhere: it is read out of the
 * display format by a regular expression, and writing it rebuilds that format.
 */
#include "vjdatetimeedit.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QRegExp>
#include <QTimeEdit>

#define VY_EDIT_OR(fallback) \
    QDateTimeEdit* const e = edit(); \
    if (!e) \
        return fallback

namespace {

// Three fields with one separator character between them, matched without
// regard to case ("MM" is made of the letters m).
const VyDateTimeEdit::SeparatorPatterns& datePatterns()
{
    // The back reference makes both separators equal, and the word boundaries keep letters, digits
    // and underscores from being one. "dd.MM.yyyy" gives ".", while "dd.MM-yyyy" and "yyyyMMdd" do
    // not match. The order of the fields is not checked.
    static const VyDateTimeEdit::SeparatorPatterns p{
        R"(^\b(?:y|m|d)+\b(.)\b(?:y|m|d)+\b\1\b(?:y|m|d)+\b$)",
        R"(^\b((?:y|m|d)+)\b(.)\b((?:y|m|d)+)\b\2\b((?:y|m|d)+)\b$)"};
    return p;
}

// The same for times, which may end in a blank and the am/pm code.
const VyDateTimeEdit::SeparatorPatterns& timePatterns()
{
    // Three fields are required, so "hh:mm" does not match. The optional ending is group 2 when
    // reading, where it is ignored, and group 5 when writing.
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
    // A null edit leaves a wrapper without signals, whose getters return their fallbacks.
    if (!edit)
        return;
    connect(edit, &QDateTimeEdit::dateChanged, this, &VyDateTimeEdit::dateChanged);
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, &VyDateTimeEdit::dateTimeChanged);
    connect(edit, &QDateTimeEdit::timeChanged, this, &VyDateTimeEdit::timeChanged);
    connect(edit, &QDateTimeEdit::dateTimeChanged, this,
            qOverload<const QDateTime&>(&VyDateTimeEdit::valueChanged));
}

QDateTimeEdit* VyDateTimeEdit::edit() const { return qobject_cast<QDateTimeEdit*>(widget()); }

QDate VyDateTimeEdit::date() const { VY_EDIT_OR(QDate()); return e->date(); }
// Qt ignores an invalid date, so the edit keeps the one it has.
void VyDateTimeEdit::setDate(const QDate& date) { VY_EDIT_OR(); e->setDate(date); }
QTime VyDateTimeEdit::time() const { VY_EDIT_OR(QTime()); return e->time(); }
void VyDateTimeEdit::setTime(const QTime& time) { VY_EDIT_OR(); e->setTime(time); }
QDateTime VyDateTimeEdit::dateTime() const { VY_EDIT_OR(QDateTime()); return e->dateTime(); }
void VyDateTimeEdit::setDateTime(const QDateTime& dateTime) { VY_EDIT_OR(); e->setDateTime(dateTime); }
QDate VyDateTimeEdit::dateMin() const { VY_EDIT_OR(QDate()); return e->minimumDate(); }
// Qt keeps the range valid: a minimum later than the current maximum moves the maximum up to it.
void VyDateTimeEdit::setDateMin(const QDate& date) { VY_EDIT_OR(); e->setMinimumDate(date); }
QDate VyDateTimeEdit::dateMax() const { VY_EDIT_OR(QDate()); return e->maximumDate(); }
void VyDateTimeEdit::setDateMax(const QDate& date) { VY_EDIT_OR(); e->setMaximumDate(date); }
QTime VyDateTimeEdit::timeMin() const { VY_EDIT_OR(QTime()); return e->minimumTime(); }
void VyDateTimeEdit::setTimeMin(const QTime& time) { VY_EDIT_OR(); e->setMinimumTime(time); }
QTime VyDateTimeEdit::timeMax() const { VY_EDIT_OR(QTime()); return e->maximumTime(); }
void VyDateTimeEdit::setTimeMax(const QTime& time) { VY_EDIT_OR(); e->setMaximumTime(time); }
bool VyDateTimeEdit::calendarPopup() const { VY_EDIT_OR(false); return e->calendarPopup(); }
void VyDateTimeEdit::setCalendarPopup(bool on) { VY_EDIT_OR(); e->setCalendarPopup(on); }
QString VyDateTimeEdit::displayFormat() const { VY_EDIT_OR(QString()); return e->displayFormat(); }
void VyDateTimeEdit::setDisplayFormat(const QString& format) { VY_EDIT_OR(); e->setDisplayFormat(format); }

QString VyDateTimeEdit::formatSeparator(const SeparatorPatterns& patterns) const
{
    VY_EDIT_OR(QString());
    // Built anew on each call because a QRegExp object stores the captures of its last match.
    QRegExp rx(QString::fromLatin1(patterns.read), Qt::CaseInsensitive);
    if (rx.indexIn(e->displayFormat()) == -1)
        return QString();
    return rx.cap(1);
}

// All four parts go in at once: a separator that itself holds "%3" or the
// like is kept as written, not taken for a place marker.
void VyDateTimeEdit::setFormatSeparator(const SeparatorPatterns& patterns, const QString& separator)
{
    VY_EDIT_OR();
    QRegExp rx(QString::fromLatin1(patterns.write), Qt::CaseInsensitive);
    // captureCount() counts the groups in the pattern, not those that matched: 4 for dates, 5 for
    // times. Fewer than 4 could not fill the new format.
    if (rx.indexIn(e->displayFormat()) == -1 || rx.captureCount() < 4)
        return;
    // With "/" the format "dd.MM.yyyy" becomes "dd/MM/yyyy". The captures keep the case of the
    // original, which matters because Qt reads MM as month and mm as minutes.
    QString format = QStringLiteral("%1%2%3%2%4").arg(rx.cap(1), separator, rx.cap(3), rx.cap(4));
    // For times this puts " ap" back; when the format had none, the capture is empty and adds
    // nothing.
    if (rx.captureCount() > 4)
        format += rx.cap(5);
    e->setDisplayFormat(format);
}

// ---------------------------------------------------------------------------

VyDateEdit::VyDateEdit(VyWidget* parent) : VyDateTimeEdit(new QDateEdit(widgetOf(parent)))
{
    // Replaces the name that the base constructor has just set, so it must stay in the constructor
    // body.
    setObjectName(QStringLiteral("DateEdit"));
    // The base connection stays in place too, so scripts can receive valueChanged with a QDateTime
    // as well as with a QDate.
    connect(edit(), &QDateTimeEdit::dateChanged, this, qOverload<const QDate&>(&VyDateEdit::valueChanged));
}

QString VyDateEdit::separator() const { return formatSeparator(datePatterns()); }
void VyDateEdit::setSeparator(const QString& separator) { setFormatSeparator(datePatterns(), separator); }

VyTimeEdit::VyTimeEdit(VyWidget* parent) : VyDateTimeEdit(new QTimeEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("TimeEdit"));
    connect(edit(), &QDateTimeEdit::timeChanged, this, qOverload<const QTime&>(&VyTimeEdit::valueChanged));
}

QString VyTimeEdit::separator() const { return formatSeparator(timePatterns()); }
void VyTimeEdit::setSeparator(const QString& separator) { setFormatSeparator(timePatterns(), separator); }
