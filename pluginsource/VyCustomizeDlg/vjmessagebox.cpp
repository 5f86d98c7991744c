#include "vjmessagebox.h"

#include "vyapp.h"

#include <QMessageBox>

namespace {

// One row per kind of box: its log text and the QMessageBox function that shows it.
using ShowBox = int (*)(QWidget*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, int, int);
struct BoxKind
{
    const char* logKind;
    ShowBox show;
};

const BoxKind kInformationBox{"MessageBox::Information", &QMessageBox::information};
const BoxKind kQuestionBox{"MessageBox::Question", &QMessageBox::question};
const BoxKind kWarningBox{"MessageBox::Warning", &QMessageBox::warning};
const BoxKind kCriticalBox{"MessageBox::Critical", &QMessageBox::critical};

// Default button 0, no escape button. Nothing of the service is used after
// the modal loop, which may run scripts.
int runBox(const BoxKind& kind, const QString& text, const QString& title, const QString& button0,
           const QString& button1, const QString& button2)
{
    if (vyApp && !vyApp->showPrompts()) {
        // Logging comes before the choice test, so a box that is still shown is logged too. With
        // only "OK" the call logs and returns 0; with "Yes" and "No" it logs, then shows the box
        // and returns the real answer.
        vyApp->logMessageBox(QString::fromLatin1(kind.logKind), title, text, {button0, button1, button2}, true);
        if (button1.isEmpty() && button2.isEmpty())
            return 0;
    }
    // Without the host service the box is still shown, with no parent window.
    QWidget* parent = vyApp ? vyApp->getDialogParent() : nullptr;
    return kind.show(parent, title, text, button0, button1, button2, 0, -1);
}

} // namespace

VJMessageBox::VJMessageBox() : QObject(nullptr)
{
    setObjectName(QStringLiteral("MessageBox"));
}

int VJMessageBox::information(const QString& text, const QString& title, const QString& button0,
                              const QString& button1, const QString& button2)
{
    return runBox(kInformationBox, text, title, button0, button1, button2);
}

int VJMessageBox::question(const QString& text, const QString& title, const QString& button0,
                           const QString& button1, const QString& button2)
{
    return runBox(kQuestionBox, text, title, button0, button1, button2);
}

int VJMessageBox::warning(const QString& text, const QString& title, const QString& button0,
                          const QString& button1, const QString& button2)
{
    return runBox(kWarningBox, text, title, button0, button1, button2);
}

int VJMessageBox::critical(const QString& text, const QString& title, const QString& button0,
                           const QString& button1, const QString& button2)
{
    return runBox(kCriticalBox, text, title, button0, button1, button2);
}
