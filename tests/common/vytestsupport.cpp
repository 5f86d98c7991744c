/*
 * Implements the shared file helpers and assembles a host, setting any data root before the main
 * window is constructed.
 */
#include "vytestsupport.h"

#include "vyapp.h"
#include "vymainwindow.h"

#include <QFile>
#include <QtTest>

namespace vytest {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // On failure QVERIFY2 returns from this helper only, so the write is skipped but the calling
    // test runs on.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

Host startHost(QObject* parent, const QString& dataRoot, bool showDialogs)
{
    Host host;
    host.app = new VyApp(parent);
    if (!dataRoot.isEmpty())
        host.app->setDataRoot(dataRoot);
    host.window = new VyMainWindow;
    host.app->setInterface(host.window);
    if (!showDialogs)
        host.window->setShowDialogs(false);
    return host;
}

} // namespace vytest
