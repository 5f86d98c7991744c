#ifndef XDOTOOLKEYS_H
#define XDOTOOLKEYS_H

// Keys typed as the X server sends them (xdotool, through the XTEST
// extension): to the window holding the focus, or to the client that
// grabbed the keyboard. Suites that use it run under Xvfb.

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// Why real key events cannot be typed here; empty when they can.
inline QString xdotoolMissing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs a real X server (xcb platform)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("needs xdotool");
    return QString();
}

// Types keys given in xdotool's names ("ctrl+alt+j", "Escape"), one after
// the other; returns when the server has them.
inline void typeXKeys(const QStringList& keys)
{
    QProcess::execute(QStringLiteral("timeout"), QStringList{QStringLiteral("10"), QStringLiteral("xdotool"),
                                                             QStringLiteral("key"), QStringLiteral("--delay"),
                                                             QStringLiteral("40")} + keys);
}

#endif
