/*
 * Stores typed values under string keys in the order they were first set, and lets scripts create
 * such records. The entries lie in a vector that gives the order, while a hash maps each key to
 * its position for quick lookup; a change to one must be matched in the other. Setters go through
 * set() and typed getters through value(), converting where the stored type differs and falling
 * back to the caller's default where no conversion fits. Copying a record copies both containers,
 * so the two can then change independently.
 */
#include "vysettings.h"

#include <QMetaType>
#include <QScriptContext>
#include <QScriptEngine>

#include <cmath>
#include <limits>

namespace {

// Pointers to records appear in script-visible signatures of the host and
// the plug-in; QtScript can only call such members with the type known.
void registerSettingsPointer()
{
    qRegisterMetaType<VySettings*>("VySettings*");
    qRegisterMetaType<const VySettings*>("const VySettings*");
}
Q_CONSTRUCTOR_FUNCTION(registerSettingsPointer)

bool isNumber(const QVariant& v)
{
    return v.userType() == QMetaType::Int || v.userType() == QMetaType::Double;
}

} // namespace

VySettings::VySettings() = default;

VySettings::VySettings(const VySettings* other)
{
    // A null source gives an empty record, which constructSettings() relies on when a script
    // passes no usable argument.
    if (other) {
        m_entries = other->m_entries;
        m_index = other->m_index;
    }
}

VySettings::~VySettings() = default;

int VySettings::indexOf(const QString& key) const
{
    return m_index.value(key, -1);
}

// Writes the positions again for the entries at from and after it. Entries before it have not
// moved, so their positions still hold.
void VySettings::reindexFrom(int from)
{
    for (int i = from; i < m_entries.size(); ++i)
        m_index.insert(m_entries.at(i).key, i);
}

QVariant VySettings::value(const QString& key) const
{
    const int i = indexOf(key);
    // An invalid QVariant stands for a missing key. Its type matches no case in the typed getters,
    // which is how they come to return their defaults.
    return i < 0 ? QVariant() : m_entries.at(i).value;
}

void VySettings::set(const QString& key, const QVariant& value)
{
    const int i = indexOf(key);
    if (i < 0) {
        // The size is taken before the append, so it is the position the new entry is about to
        // get. An existing key keeps its place and only its value, and perhaps its type, changes.
        m_index.insert(key, m_entries.size());
        m_entries.append(Entry{key, value});
    } else
        m_entries[i].value = value;
}

int VySettings::hasKey(const QString& key) const { return indexOf(key) < 0 ? 0 : 1; }

int VySettings::getValueType(const QString& key) const
{
    switch (value(key).userType()) {
    case QMetaType::QString: return StringValue;
    case QMetaType::Int: return IntValue;
    case QMetaType::Double: return FloatValue;
    case QMetaType::Bool: return BoolValue;
    // Reached for a missing key, and also for a stored value of another type, for which hasKey()
    // still answers 1.
    default: return NoValue;
    }
}

QString VySettings::getStringValue(const QString& key, const QString& defaultValue) const
{
    const QVariant v = value(key);
    if (v.userType() == QMetaType::QString)
        return v.toString();
    if (v.userType() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (isNumber(v))
        return v.toString();
    return defaultValue;
}

int VySettings::getIntValue(const QString& key, int defaultValue) const
{
    const QVariant v = value(key);
    switch (v.userType()) {
    case QMetaType::Int: return v.toInt();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::Double: {
        // Only whole numbers inside int's range: a bound written as a float
        // reads back as the same integer.
        const double d = v.toDouble();
        // 3.0 gives 3, while 3.5, 3e9 and NaN give the default. The range test must come before
        // the cast, as converting a double outside int's range is undefined behaviour.
        if (std::floor(d) == d && d >= double(std::numeric_limits<int>::min())
            && d <= double(std::numeric_limits<int>::max()))
            return int(d);
        return defaultValue;
    }
    case QMetaType::QString: {
        bool ok = false;
        // Text must be a whole number once trimmed: " 12 " gives 12, but "1.5" gives the default.
        const int i = v.toString().trimmed().toInt(&ok);
        return ok ? i : defaultValue;
    }
    default: return defaultValue;
    }
}

double VySettings::getFloatValue(const QString& key, float defaultValue) const
{
    const QVariant v = value(key);
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::Bool: return v.toBool() ? 1.0 : 0.0;
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : double(defaultValue);
    }
    default: return double(defaultValue);
    }
}

bool VySettings::getBoolValue(const QString& key, bool defaultValue) const
{
    const QVariant v = value(key);
    switch (v.userType()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    // A number other than zero is true, so 0.5 counts as true although getIntValue() would refuse
    // it.
    case QMetaType::Double: return v.toDouble() != 0.0;
    case QMetaType::QString: {
        // Case and outer blanks do not matter. Only these four spellings count: "TRUE " is true,
        // while "yes" or "2" gives the default.
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("1"))
            return true;
        if (s == QLatin1String("false") || s == QLatin1String("0"))
            return false;
        return defaultValue;
    }
    default: return defaultValue;
    }
}

void VySettings::setStringValue(const QString& key, const QString& value) { set(key, value); }
void VySettings::setIntValue(const QString& key, int value) { set(key, value); }
void VySettings::setFloatValue(const QString& key, double value) { set(key, value); }
void VySettings::setBoolValue(const QString& key, bool value) { set(key, value); }

void VySettings::removeKey(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    m_entries.remove(i);
    m_index.remove(key);
    // The entries behind the removed one have moved down by one. With a, b, c at 0, 1, 2, removing
    // b puts c at 1, and the hash must say so before the next lookup.
    reindexFrom(i);
}

void VySettings::clear()
{
    m_entries.clear();
    m_index.clear();
}
int VySettings::getNumValues() const { return m_entries.size(); }

QString VySettings::getKey(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).key : QString();
}

void VySettings::copySetting(const QString& key, VySettings* target) const
{
    const int i = indexOf(key);
    // A missing key leaves the target as it is; a value it already holds under that key is not
    // removed.
    if (i < 0 || !target || target == this)
        return;
    target->set(key, m_entries.at(i).value);
}

void VySettings::replaceWithSettings(const VySettings* other)
{
    if (other == this)
        return;
    // A null source empties this record.
    m_entries = other ? other->m_entries : QVector<Entry>();
    m_index = other ? other->m_index : QHash<QString, int>();
}

// ---------------------------------------------------------------------------

namespace {

QScriptValue constructSettings(QScriptContext* context, QScriptEngine* engine)
{
    // An argument that is no VySettings object comes out of the cast as null, so the script gets
    // an empty record instead of an error.
    const auto* other = context->argumentCount() > 0
                            ? qobject_cast<const VySettings*>(context->argument(0).toQObject())
                            : nullptr;
    // ScriptOwnership lets the engine delete the record once scripts no longer refer to it.
    return engine->newQObject(new VySettings(other), QScriptEngine::ScriptOwnership);
}

} // namespace

void vyInstallSettingsClass(QScriptEngine* engine)
{
    if (!engine)
        return;
    QScriptValue ctor = engine->newFunction(constructSettings, 0);
    QScriptValue classValue = engine->newQMetaObject(&VySettings::staticMetaObject, ctor);
    engine->globalObject().setProperty(QStringLiteral("VySettings"), classValue);
}
