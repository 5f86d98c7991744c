#ifndef VYMAINWINDOW_H
#define VYMAINWINDOW_H

#include "vycore_global.h"
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class VyActionMgr;
class VyFileFilter;
class VyPaneMgr;
class VyViewportMgr;

// One file-dialog request the main window answered (see the test surface below).
struct VYCORE_EXPORT VyDialogRequest
{
    enum Kind { File, Directory, Image, AudioClipOpen, VideoClipSave };
    Kind kind = File;
    bool open = true;            // false for the save dialogs
    QString title;
    QString startWith;           // the folder or file the dialog starts at
    QStringList filters;         // Qt filter texts, "Name (*.ext ...)"
    int defaultFilter = 0;
    QPointer<QWidget> parent;
    bool shown = false;          // a real dialog was shown
    bool accepted = false;
    QString result;              // the chosen path when accepted
};

// The host's main window. It holds the interface managers (set by whoever
// builds the interface; the window does not create them) and offers the
// host's file dialogs.
//
// The dialogs return true when the user chose, with the path in the out
// argument; on cancel the out argument is left as it was. They are Qt's file
// dialogs, parented to the given widget or else to this window:
// - doFileDialog: open or save with the given filter; *selectedFilter (when
//   given) picks the preselected filter if it is in range, else the filter's
//   default, and receives the index of the filter used. A save dialog adds
//   the chosen filter's first extension when the user typed none.
// - doDirectoryDialog: an existing folder; dir carries the start in and the
//   choice out.
// - doImageDialog: the image formats Qt reads (open) or writes (save).
// - doAudioClipOpenDialog, doVideoClipSaveDialog: audio and video clip types.
// A start of "" begins in the result's current value, if any.
//
// Test surface: every request is recorded (dialogRequests). A queued answer
// answers the next request without showing anything; with showDialogs()
// false a request without a queued answer is rejected without showing.
class VYCORE_EXPORT VyMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VyMainWindow(QWidget* parent = nullptr);
    ~VyMainWindow() override;

    VyActionMgr* getActionMgr() const;
    VyPaneMgr* getPaneMgr() const;
    VyViewportMgr* getViewportMgr() const;
    void setActionMgr(VyActionMgr* mgr);
    void setPaneMgr(VyPaneMgr* mgr);
    void setViewportMgr(VyViewportMgr* mgr);

    bool doFileDialog(bool open, const QString& title, const QString& startWith, const VyFileFilter& filter,
                      QString& result, int* selectedFilter = nullptr, QWidget* parent = nullptr);
    bool doDirectoryDialog(const QString& title, QString& dir, QWidget* parent = nullptr);
    bool doImageDialog(bool open, QString& result, QWidget* parent = nullptr, const QString& startWith = QString());
    bool doAudioClipOpenDialog(QString& result, QWidget* parent = nullptr, const QString& startWith = QString());
    bool doVideoClipSaveDialog(QString& result, QWidget* parent = nullptr, const QString& startWith = QString());

    // The filters of the media dialogs.
    static VyFileFilter imageFilter(bool open);
    static VyFileFilter audioClipFilter();
    static VyFileFilter videoClipFilter();

    // Test surface.
    void queueDialogAnswer(bool accepted, const QString& path = QString(), int selectedFilter = -1);
    int pendingDialogAnswers() const;
    void setShowDialogs(bool show);
    bool showDialogs() const;
    QList<VyDialogRequest> dialogRequests() const;
    void clearDialogRequests();

private:
    bool answer(VyDialogRequest request, const VyFileFilter* filter, QString& result, int* selectedFilter);
    class Private;
    Private* d;
};

#endif
