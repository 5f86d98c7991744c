#ifndef VYSETTINGS_H
#define VYSETTINGS_H

#include "vycore_global.h"
#include <QObject>
#include <QString>
#include <QHash>
#include <QVariant>
#include <QVector>

class QScriptEngine;

// A settings record: typed values (string, integer, float, bool) stored by
// key. Scripts and the host exchange such records, for example to describe a
// line edit's validator, so every member is invokable from scripts.
//
// Choices:
// - Keys keep the order in which they were first set; getKey(index) walks
//   that order. Setting an existing key replaces its value and its type.
// - A getter converts a value of another type where the conversion is
//   exact enough to be meant: a float that is a whole number reads as an
//   integer (5.0 -> 5; 5.5 is not an integer and gives the default), numbers
//   read as text ("5"), text reads as a number when it parses as one, and
//   "true"/"false"/"1"/"0" read as bools. Anything else gives the default.
// - hasKey answers 1 or 0.
class VYCORE_EXPORT VySettings : public QObject
{
    Q_OBJECT
public:
    enum ValueType { NoValue = 0, StringValue = 1, IntValue = 2, FloatValue = 3, BoolValue = 4 };
    Q_ENUM(ValueType)

    Q_INVOKABLE VySettings();
    // A copy of other's keys and values (an empty record for null).
    Q_INVOKABLE explicit VySettings(const VySettings* other);
    ~VySettings() override;

    Q_INVOKABLE int hasKey(const QString& key) const;
    // The type a key was stored with (ValueType), NoValue when missing.
    Q_INVOKABLE int getValueType(const QString& key) const;

    Q_INVOKABLE QString getStringValue(const QString& key, const QString& defaultValue = QString()) const;
    Q_INVOKABLE int getIntValue(const QString& key, int defaultValue = 0) const;
    Q_INVOKABLE double getFloatValue(const QString& key, float defaultValue = 0.0f) const;
    Q_INVOKABLE bool getBoolValue(const QString& key, bool defaultValue = false) const;

    Q_INVOKABLE void setStringValue(const QString& key, const QString& value);
    Q_INVOKABLE void setIntValue(const QString& key, int value);
    Q_INVOKABLE void setFloatValue(const QString& key, double value);
    Q_INVOKABLE void setBoolValue(const QString& key, bool value);
    Q_INVOKABLE void removeKey(const QString& key);

    Q_INVOKABLE void clear();
    Q_INVOKABLE int getNumValues() const;
    // The key at index in key order; an empty string outside the range.
    Q_INVOKABLE QString getKey(int index) const;
    // Copies this record's value under key, with its type, into target.
    // Nothing happens when the key is missing or target is null.
    Q_INVOKABLE void copySetting(const QString& key, VySettings* target) const;
    // Makes this record an exact copy of other (empty for null). Copying a
    // record onto itself changes nothing.
    Q_INVOKABLE void replaceWithSettings(const VySettings* other);

private:
    struct Entry
    {
        QString key;
        QVariant value;
    };
    int indexOf(const QString& key) const;
    QVariant value(const QString& key) const;
    void set(const QString& key, const QVariant& value);
    // Index of every key from `from` on made right again.
    void reindexFrom(int from);

    // The entries in the order their keys were first set, and each key's
    // place among them: records of tens of thousands of keys are looked up
    // key by key.
    QVector<Entry> m_entries;
    QHash<QString, int> m_index;
};

// Installs the VySettings class on an engine: `new VySettings()` makes an
// empty record and `new VySettings(other)` a copy, both owned by the script;
// the class value carries the ValueType enumeration.
VYCORE_EXPORT void vyInstallSettingsClass(QScriptEngine* engine);

#endif
