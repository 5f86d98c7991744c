#ifndef VJDATETIMEEDIT_H
#define VJDATETIMEEDIT_H

#include "vjwidget.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

class QDateTimeEdit;

// Script wrapper of a QDateTimeEdit, and base of the date and time edit
// wrappers, which have all its members too. Its own dateSeparator and
// timeSeparator are fixed stubs (null on read, writes ignored); the date and
// time edits have a working `separator` that rewrites their display format.
class VyDateTimeEdit : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime)
    Q_PROPERTY(QDate dateMin READ dateMin WRITE setDateMin)
    Q_PROPERTY(QDate dateMax READ dateMax WRITE setDateMax)
    Q_PROPERTY(QTime timeMin READ timeMin WRITE setTimeMin)
    Q_PROPERTY(QTime timeMax READ timeMax WRITE setTimeMax)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(QString dateSeparator READ dateSeparator WRITE setDateSeparator)
    Q_PROPERTY(QString timeSeparator READ timeSeparator WRITE setTimeSeparator)
public:
    explicit VyDateTimeEdit(VyWidget* parent);
    explicit VyDateTimeEdit(QDateTimeEdit* edit);

    // The two expressions that find a display format's separator: `read`
    // captures it first; `write` captures field, separator, field, field
    // and, optionally, a fifth group that is kept at the end.
    struct SeparatorPatterns
    {
        const char* read;
        const char* write;
    };

    QDate date() const;
    void setDate(const QDate& date);
    QTime time() const;
    void setTime(const QTime& time);
    QDateTime dateTime() const;
    void setDateTime(const QDateTime& dateTime);
    QDate dateMin() const;
    void setDateMin(const QDate& date);
    QDate dateMax() const;
    void setDateMax(const QDate& date);
    QTime timeMin() const;
    void setTimeMin(const QTime& time);
    QTime timeMax() const;
    void setTimeMax(const QTime& time);
    bool calendarPopup() const;
    void setCalendarPopup(bool on);
    QString displayFormat() const;
    void setDisplayFormat(const QString& format);
    QString dateSeparator() const { return QString(); }
    void setDateSeparator(const QString&) {}
    QString timeSeparator() const { return QString(); }
    void setTimeSeparator(const QString&) {}

signals:
    void dateChanged(const QDate& date);
    void dateTimeChanged(const QDateTime& datetime);
    void timeChanged(const QTime& time);
    void valueChanged(const QDateTime& datetime);

protected:
    QDateTimeEdit* edit() const;

    // The separator, or null when the display format has another shape.
    QString formatSeparator(const SeparatorPatterns& patterns) const;
    // Rewrites the display format with the new separator; a format of
    // another shape is left as it is.
    void setFormatSeparator(const SeparatorPatterns& patterns, const QString& separator);
};

// Script wrapper of a new QDateEdit under the parent wrapper's widget.
class VyDateEdit : public VyDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate min READ dateMin WRITE setDateMin)
    Q_PROPERTY(QDate max READ dateMax WRITE setDateMax)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator)
public:
    explicit VyDateEdit(VyWidget* parent);

    QString separator() const;
    void setSeparator(const QString& separator);

signals:
    void valueChanged(const QDate& date);
};

// Script wrapper of a new QTimeEdit under the parent wrapper's widget. Its
// separator also takes formats that end in " ap" (the am/pm marker).
class VyTimeEdit : public VyDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime min READ timeMin WRITE setTimeMin)
    Q_PROPERTY(QTime max READ timeMax WRITE setTimeMax)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator)
public:
    explicit VyTimeEdit(VyWidget* parent);

    QString separator() const;
    void setSeparator(const QString& separator);

signals:
    void valueChanged(const QTime& time);
};

#endif
