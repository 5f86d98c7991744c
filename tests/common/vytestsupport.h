#ifndef VYTESTSUPPORT_H
#define VYTESTSUPPORT_H

// Helpers the suites share (library vytestsupport, linked by every suite):
// answering the modal widgets a test's action opens, reading and writing the
// files a test sets up, and the host a page or dialog runs in.

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

class QObject;
class VyApp;
class VyMainWindow;

namespace vytest {

// Acts on the next modal widget of type W as soon as it shows. The poll
// lives on context, so a test that ends first takes it along.
template <class W>
void whenModal(QObject* context, const std::function<void(W*)>& act)
{
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        if (W* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

// Runs action on the modal dialog once its loop runs; a dialog left open
// is rejected after a while so a failing test cannot hang.
template <class F>
void inModalLoop(F action)
{
    QTimer::singleShot(20, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(3000, dialog, [dialog] { dialog->reject(); });
        action(dialog);
    });
}

// The file's bytes, or none when it cannot be read.
QByteArray readFile(const QString& path);

// Replaces the file's contents with bytes; a file that cannot be opened
// fails the running test.
void writeFile(const QString& path, const QByteArray& bytes);

// The host a page or dialog runs in: the application object (a child of
// parent; none: the caller deletes it) and a new main window as its
// interface. A data root is set when given; a window with its dialogs off
// answers them from its queue instead of showing them.
struct Host
{
    VyApp* app = nullptr;
    VyMainWindow* window = nullptr;
};
Host startHost(QObject* parent, const QString& dataRoot = QString(), bool showDialogs = true);

} // namespace vytest

#endif
