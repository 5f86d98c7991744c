#ifndef VJFILEDIALOG_H
#define VJFILEDIALOG_H

#include "vjwidget.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Script service for the host's file, directory and media dialogs, and for
// Qt's multi-file open dialog.
//
// `parent` is a widget wrapper whose widget parents the dialog; without one
// (or when its widget is gone) the host's main window does. Without a main
// window the host dialogs cannot be shown and every such slot returns an
// empty string. A cancelled dialog gives an empty string or list.
//
// doFileDialog takes a Qt-style filter text, "Name (*.a *.b);;Other (*.c)",
// and turns it into the host's file filter; an open dialog also gets an
// "All Files" entry. Scripts cannot construct this class; the host makes
// instances through its factory.
class VJFileDialog : public QObject
{
    Q_OBJECT
public:
    VJFileDialog();

public slots:
    QString doFileDialog(bool open, const QString& title = QString(), const QString& startWith = QString(),
                         const QString& filter = QString(), int selectedFilter = 0, VyWidget* parent = nullptr);
    // desc is accepted for older scripts and not shown.
    QString doDirectoryDialog(const QString& title = QString(), const QString& desc = QString(),
                              VyWidget* parent = nullptr);
    QString doDirectoryDialog(const QString& title, const QString& desc, const QString& startWith,
                              VyWidget* parent = nullptr);
    QStringList getOpenFileNames(const QString& dir = QString(), const QString& filter = QString(),
                                 const QString& title = QString(), VyWidget* parent = nullptr);
    QString doAudioClipOpenDialog(const QString& startWith = QString(), VyWidget* parent = nullptr);
    QString doImageDialog(bool open, const QString& startWith = QString(), VyWidget* parent = nullptr);
    QString doVideoClipSaveDialog(const QString& startWith = QString(), VyWidget* parent = nullptr);
};

#endif
