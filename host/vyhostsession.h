#ifndef VYHOSTSESSION_H
#define VYHOSTSESSION_H

#include <QObject>
#include <QString>

class QTimer;

// The run-time controls of a vyhost run: a screenshot of the visible
// top-level windows about a second after the first one is shown (also while
// a modal dialog waits), and an end of the run after a given time, which
// rejects open dialogs, closes popups and windows and leaves every event
// loop; dialogs opened after that are rejected too.
class VyHostSession : public QObject
{
    Q_OBJECT
public:
    explicit VyHostSession(QObject* parent = nullptr);

    void setScreenshotPath(const QString& path);
    void setQuitAfter(int milliseconds);

    bool isQuitting() const { return m_quitting; }
    // Takes a pending screenshot now, if any window is visible.
    void finish();

    // Saves one PNG of all visible top-level windows; false when none is
    // visible or the file cannot be written.
    static bool saveScreenshot(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeScreenshot();
    void quitNow();
    void rejectOpenWindows();

    QString m_screenshotPath;
    bool m_screenshotPending = false;
    bool m_quitting = false;
    QTimer* m_rejectTimer = nullptr;
};

#endif
