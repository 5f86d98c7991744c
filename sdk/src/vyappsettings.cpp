/*
 * Reads and writes string settings in an INI file, optionally inside a group. Each object fixes
 * its file when it is built, so a later path change in VyApp does not reach objects that already
 * exist. Writes and removals are synced at once.
 */
#include "vyappsettings.h"
#include "vyapp.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString settingsFile()
{
    // The fallback below builds the same path as VyApp's own default.
    if (vyApp)
        return vyApp->getSettingsFilePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + VyApp::getAppName() + QStringLiteral("/settings.ini");
}

} // namespace

class VyAppSettings::Private
{
public:
    explicit Private(const QString& g) : group(g), settings(settingsFile(), QSettings::IniFormat)
    {
        // The group stays open for the object's life, so key "size" in group "view" is stored as
        // view/size.
        if (!group.isEmpty())
            settings.beginGroup(group);
    }
    QString group;
    mutable QSettings settings;
};

VyAppSettings::VyAppSettings() : d(new Private(QString())) {}
VyAppSettings::VyAppSettings(const QString& group) : d(new Private(group)) {}
VyAppSettings::~VyAppSettings() { delete d; }

QString VyAppSettings::getGroup() const { return d->group; }

QString VyAppSettings::getStringValue(const QString& key, const QString& defaultValue, bool* ok) const
{
    // ok tells a missing key from a stored value that equals the default.
    const bool found = !key.isEmpty() && d->settings.contains(key);
    if (ok)
        *ok = found;
    return found ? d->settings.value(key).toString() : defaultValue;
}

void VyAppSettings::setStringValue(const QString& key, const QString& value)
{
    if (key.isEmpty())
        return;
    d->settings.setValue(key, value);
    d->settings.sync();
}

bool VyAppSettings::hasKey(const QString& key) const { return !key.isEmpty() && d->settings.contains(key); }

void VyAppSettings::removeKey(const QString& key)
{
    // QSettings::remove with an empty key would erase the whole current group.
    if (key.isEmpty())
        return;
    d->settings.remove(key);
    d->settings.sync();
}

QString VyAppSettings::fileName() const { return d->settings.fileName(); }
