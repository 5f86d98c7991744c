#ifndef VJMESSAGEBOX_H
#define VJMESSAGEBOX_H

#include "vyfactory.h"

#include <QObject>
#include <QString>

// Script service for the standard message boxes. Every slot returns the
// number of the clicked button (0 to 2).
//
// When the host shows no prompts, the box is written to the host log instead;
// it is still shown when the script offered a real choice (a second or third
// button), since no answer could be made up for it. Scripts cannot construct
// this class; the host makes instances through its factory.
class VJMessageBox : public QObject
{
    Q_OBJECT
public:
    VJMessageBox();

public slots:
    int information(const QString& text, const QString& title, const QString& button0,
                    const QString& button1 = QString(), const QString& button2 = QString());
    int question(const QString& text, const QString& title, const QString& button0, const QString& button1,
                 const QString& button2 = QString());
    int warning(const QString& text, const QString& title, const QString& button0, const QString& button1,
                const QString& button2 = QString());
    int critical(const QString& text, const QString& title, const QString& button0,
                 const QString& button1 = QString(), const QString& button2 = QString());
};

#endif
