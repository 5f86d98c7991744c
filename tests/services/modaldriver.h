#ifndef MODALDRIVER_H
#define MODALDRIVER_H

// Acts on every modal dialog that opens while it exists, once per dialog,
// and counts them. A dialog the action leaves open is rejected after a
// while, so a failing test cannot hang.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QDialog*)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    int shown = 0;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        ++shown;
        QTimer::singleShot(10000, dialog, [dialog] { dialog->reject(); });
        m_action(dialog);
    }

    std::function<void(QDialog*)> m_action;
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

#endif
