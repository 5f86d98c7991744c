#ifndef VJUILOADER_H
#define VJUILOADER_H

#include "vjwidget.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QUiLoader;
class VyLayout;

// Builds user interfaces for scripts from Designer .ui files, and single
// widgets and layouts by class name, through a QUiLoader that it owns. Every
// widget comes back wrapped in a VyUiWidget, every layout in a new VyLayout.
//
// A .ui file is outside input. The loader starts with no designer plug-in
// paths, so a form can only build Qt's own widgets: a designer plug-in is a
// library whose code would run on load, and some (the QML and web views)
// would then run code the form names. A script that wants such widgets adds
// the plug-in path itself. The loader never changes the process's current
// folder; a form's relative resource paths resolve against the loader's
// working directory only.
class VyUiLoader : public QObject
{
    Q_OBJECT
public:
    VyUiLoader();
    ~VyUiLoader() override;

public slots:
    // The form in filename, built under parentWidget's widget (parentless
    // when parentWidget is null); null when the file is missing or holds no
    // form, or when parentWidget's widget is gone. A form the checks refuse
    // (see VyUiFormCheck) gives null with a warning naming the file.
    VyWidget* load(const QString& filename, VyWidget* parentWidget);
    VyWidget* load(const QString& filename) { return load(filename, nullptr); }

    virtual VyLayout* createLayout(const QString& className, QObject* parent, const QString& name);
    VyLayout* createLayout(const QString& className, QObject* parent) { return createLayout(className, parent, QString()); }
    // Without a parent there is nothing to build on: warns and gives null.
    VyLayout* createLayout(const QString& className) { return createLayout(className, nullptr, QString()); }

    virtual VyWidget* createWidget(const QString& className, VyWidget* parent, const QString& name);
    VyWidget* createWidget(const QString& className, VyWidget* parent) { return createWidget(className, parent, QString()); }

    void addPluginPath(const QString& path);
    void clearPluginPaths();
    QStringList pluginPaths() const;
    QStringList availableWidgets() const;
    QStringList availableLayouts() const;
    void setWorkingDirectory(const QString& dir);
    // Always absolute, also after a relative folder was set.
    QString workingDirectory() const;

private:
    QUiLoader* m_loader;
};

// Wrapper of a widget that the loader built. A widget that still has no
// parent when the wrapper goes is deleted with it (on the next pass of the
// event loop); a widget that has been given a parent belongs to that parent.
// Scripts see it as a VyWidget.
class VyUiWidget : public VyWidget
{
    Q_OBJECT
public:
    explicit VyUiWidget(QWidget* widget);
    ~VyUiWidget() override;
};

// VyUiLoader objects go to scripts with script ownership; the constructor
// ignores its arguments.
class VyUiLoaderFactory : public VyTClassFactory<VyUiLoader>
{
public:
    explicit VyUiLoaderFactory(const VyGuid& classID)
        : VyTClassFactory<VyUiLoader>(classID, QScriptEngine::ScriptOwnership) {}
};

#endif
