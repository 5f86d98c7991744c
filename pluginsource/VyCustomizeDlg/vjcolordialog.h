#ifndef VJCOLORDIALOG_H
#define VJCOLORDIALOG_H

#include "vyfactory.h"

#include <QColor>
#include <QObject>

// Script service for Qt's color dialog and its custom-color table. Custom
// and standard colors are stored opaque. Scripts cannot construct this
// class; the host makes instances through its factory.
class VJColorDialog : public QObject
{
    Q_OBJECT
public:
    VJColorDialog();

public slots:
    // The chosen color; an invalid color when the dialog is cancelled.
    QColor getColor(const QColor& initial = QColor(Qt::white));
    int customCount();
    QColor customColor(int i);
    void setCustomColor(int i, const QColor& c);
    void setStandardColor(int i, const QColor& c);
};

#endif
