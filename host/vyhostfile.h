#ifndef VYHOSTFILE_H
#define VYHOSTFILE_H

#include <QObject>
#include <QString>

class QScriptEngine;

// The host's file objects for scripts, as the loader scripts of custom
// toolbar widgets use them: `new VyFile(path)` and `new VyFileInfo(path)`.
// They only look at the path (and, for exists(), the file system); nothing
// is opened or written.
class VyHostFile : public QObject
{
    Q_OBJECT
public:
    explicit VyHostFile(const QString& path) : m_path(path) {}

public slots:
    // The folder part ("." for a bare name).
    QString path() const;
    // The name without its last suffix: "my.form" for "my.form.vja", so a
    // loader finds the form of its own name beside it.
    QString baseName() const;

private:
    QString m_path;
};

class VyHostFileInfo : public QObject
{
    Q_OBJECT
public:
    explicit VyHostFileInfo(const QString& path) : m_path(path) {}

public slots:
    bool exists() const;

private:
    QString m_path;
};

// Installs VyFile and VyFileInfo as constructors (script-owned objects).
void vyInstallHostFileClasses(QScriptEngine* engine);

#endif
