#ifndef VYAPPSETTINGS_H
#define VYAPPSETTINGS_H

#include "vycore_global.h"
#include <QString>

// The host's application settings: keys in an optional group of one INI
// file, vyApp->getSettingsFilePath() (settings.ini under the application-data
// folder). Without a vyApp the file lies in the user's standard data folder.
//
// Choices: every write is flushed to the file at once, so a crash loses
// nothing and a settings object made later (in this process or the next)
// reads the value. A group is an INI section; no group is the general section.
class VYCORE_EXPORT VyAppSettings
{
public:
    VyAppSettings();
    explicit VyAppSettings(const QString& group);
    ~VyAppSettings();

    QString getGroup() const;

    // The stored text, or defaultValue when the key is not there; *ok (when
    // given) tells which.
    QString getStringValue(const QString& key, const QString& defaultValue = QString(), bool* ok = nullptr) const;
    void setStringValue(const QString& key, const QString& value);
    bool hasKey(const QString& key) const;
    void removeKey(const QString& key);

    QString fileName() const;

private:
    Q_DISABLE_COPY(VyAppSettings)
    class Private;
    Private* d;
};

#endif
