/*
 * Every file question becomes a request record and is settled in one place, answer(). The public
 * dialog methods fill in the kind, title, start path and filter, then hand over. answer() takes a
 * queued answer if there is one and otherwise runs a Qt dialog, provided dialogs are switched on.
 * Each request is then logged for dialogRequests(), whatever its outcome. Queued answers must be
 * in place before the dialog call they are meant for, and are used in the order they were queued.
 * The manager pointers are only held here; the destructor does not delete them.
 */
#include "vymainwindow.h"
#include "vyfilefilter.h"

#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QQueue>

namespace {

// A prepared reply that stands in for one dialog. A negative selectedFilter keeps the filter
// answer() had already chosen.
struct Answer
{
    bool accepted;
    QString path;
    int selectedFilter;
};

// Image formats with the common ones first, so a save dialog's default
// suffix is "png".
QStringList imageExtensions(const QList<QByteArray>& formats)
{
    // The preferred names are seeded whether supported or not, and the loop adds the others once
    // each in lower case.
    QStringList result{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")};
    for (const QByteArray& f : formats) {
        const QString ext = QString::fromLatin1(f).toLower();
        if (!result.contains(ext))
            result.append(ext);
    }
    // This pass drops seeded names the platform lacks but keeps the order: formats bmp, jpg, png
    // first give png, jpg, jpeg, bmp, and end as png, jpg, bmp.
    QStringList supported;
    for (const QString& ext : result) {
        if (formats.contains(ext.toLatin1()))
            supported.append(ext);
    }
    return supported;
}

// The named group comes first and "All Files", if wanted, second. Extensions are added straight
// after the newFilter() call they belong to, so the order of calls matters.
VyFileFilter namedFilter(const QString& name, const QStringList& extensions, bool withAllFiles)
{
    VyFileFilter filter;
    filter.newFilter(name);
    for (const QString& ext : extensions)
        filter.addExtension(ext);
    if (withAllFiles) {
        filter.newFilter(QObject::tr("All Files"));
        filter.addExtension(QStringLiteral("*"));
    }
    return filter;
}

} // namespace

class VyMainWindow::Private
{
public:
    VyActionMgr* actionMgr = nullptr;
    VyPaneMgr* paneMgr = nullptr;
    VyViewportMgr* viewportMgr = nullptr;
    // First in, first out; one entry is used up per dialog call, even when it is a refusal.
    QQueue<Answer> answers;
    bool showDialogs = true;
    // Grows with every dialog call until clearDialogRequests().
    QList<VyDialogRequest> requests;
};

VyMainWindow::VyMainWindow(QWidget* parent) : QMainWindow(parent), d(new Private) {}
VyMainWindow::~VyMainWindow() { delete d; }
VyActionMgr* VyMainWindow::getActionMgr() const { return d->actionMgr; }
VyPaneMgr* VyMainWindow::getPaneMgr() const { return d->paneMgr; }
VyViewportMgr* VyMainWindow::getViewportMgr() const { return d->viewportMgr; }
void VyMainWindow::setActionMgr(VyActionMgr* mgr) { d->actionMgr = mgr; }
void VyMainWindow::setPaneMgr(VyPaneMgr* mgr) { d->paneMgr = mgr; }
void VyMainWindow::setViewportMgr(VyViewportMgr* mgr) { d->viewportMgr = mgr; }

// result works both ways: its old value is the start path when startWith is empty, and it receives
// the chosen path on acceptance.
bool VyMainWindow::doFileDialog(bool open, const QString& title, const QString& startWith,
                                const VyFileFilter& filter, QString& result, int* selectedFilter, QWidget* parent)
{
    VyDialogRequest request;
    request.kind = VyDialogRequest::File;
    request.open = open;
    request.title = title;
    request.startWith = startWith;
    request.parent = parent;
    return answer(request, &filter, result, selectedFilter);
}

// With no filter passed, answer() keeps the filter index at -1 and shows no name filters.
bool VyMainWindow::doDirectoryDialog(const QString& title, QString& dir, QWidget* parent)
{
    VyDialogRequest request;
    request.kind = VyDialogRequest::Directory;
    request.title = title;
    request.parent = parent;
    return answer(request, nullptr, dir, nullptr);
}

bool VyMainWindow::doImageDialog(bool open, QString& result, QWidget* parent, const QString& startWith)
{
    VyDialogRequest request;
    request.kind = VyDialogRequest::Image;
    request.open = open;
    request.title = open ? tr("Open Image") : tr("Save Image");
    request.startWith = startWith;
    request.parent = parent;
    // This local is passed by pointer, so it has to live until answer() returns.
    const VyFileFilter filter = imageFilter(open);
    return answer(request, &filter, result, nullptr);
}

bool VyMainWindow::doAudioClipOpenDialog(QString& result, QWidget* parent, const QString& startWith)
{
    VyDialogRequest request;
    request.kind = VyDialogRequest::AudioClipOpen;
    request.title = tr("Open Audio Clip");
    request.startWith = startWith;
    request.parent = parent;
    const VyFileFilter filter = audioClipFilter();
    return answer(request, &filter, result, nullptr);
}

bool VyMainWindow::doVideoClipSaveDialog(QString& result, QWidget* parent, const QString& startWith)
{
    VyDialogRequest request;
    request.kind = VyDialogRequest::VideoClipSave;
    // Makes answer() set up a saving dialog, where a name that doesn't exist yet may be entered
    // and a default suffix can apply.
    request.open = false;
    request.title = tr("Save Video Clip");
    request.startWith = startWith;
    request.parent = parent;
    const VyFileFilter filter = videoClipFilter();
    return answer(request, &filter, result, nullptr);
}

// Reading and writing support differ in Qt, so each direction asks its own class. "All Files" is
// offered for opening only; a save stays with formats that can be written.
VyFileFilter VyMainWindow::imageFilter(bool open)
{
    const QStringList exts = imageExtensions(open ? QImageReader::supportedImageFormats()
                                                  : QImageWriter::supportedImageFormats());
    return namedFilter(tr("Image Files"), exts, open);
}

VyFileFilter VyMainWindow::audioClipFilter()
{
    return namedFilter(tr("Audio Clips"),
                       {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("flac"),
                        QStringLiteral("m4a"), QStringLiteral("aac")},
                       true);
}

VyFileFilter VyMainWindow::videoClipFilter()
{
    return namedFilter(tr("Video Clips"),
                       {QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("mkv")},
                       false);
}

// Answers one request: from the queue, by refusal when dialogs are off, or
// from a real dialog; then records it.
bool VyMainWindow::answer(VyDialogRequest request, const VyFileFilter* filter, QString& result, int* selectedFilter)
{
    if (request.startWith.isEmpty())
        request.startWith = result;
    // -1 means no filter, which is how directory requests end up.
    int chosenFilter = -1;
    if (filter) {
        request.filters = filter->toQtFilters();
        request.defaultFilter = filter->getDefaultFilter();
        chosenFilter = request.defaultFilter;
        // The caller's index counts only if it fits the list: with two filters, 1 is used, while
        // -1 or 2 falls back to the default.
        if (selectedFilter && *selectedFilter >= 0 && *selectedFilter < request.filters.size())
            chosenFilter = *selectedFilter;
    }

    // The queue is checked before showDialogs, so a prepared answer is used even when dialogs are
    // on, and no window opens.
    if (!d->answers.isEmpty()) {
        const Answer a = d->answers.dequeue();
        request.accepted = a.accepted;
        if (a.accepted) {
            request.result = a.path;
            if (a.selectedFilter >= 0)
                chosenFilter = a.selectedFilter;
        }
    } else if (d->showDialogs) {
        QWidget* owner = request.parent ? request.parent.data() : this;
        QFileDialog dialog(owner, request.title, request.startWith);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (request.kind == VyDialogRequest::Directory) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
            dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
            dialog.setNameFilters(request.filters);
            // Must follow setNameFilters(), because the selection is looked up among the filters
            // already set.
            if (chosenFilter >= 0 && chosenFilter < request.filters.size())
                dialog.selectNameFilter(request.filters.at(chosenFilter));
            // Completes a name typed without an ending: with png first in the filter, "shot"
            // becomes "shot.png". "*" is a wildcard and can't serve as a suffix.
            if (!request.open && filter && chosenFilter >= 0) {
                const QStringList exts = filter->getExtensions(chosenFilter);
                if (!exts.isEmpty() && exts.first() != QLatin1String("*"))
                    dialog.setDefaultSuffix(exts.first());
            }
        }
        // Lets a reader of the log tell a real dialog from a queued answer or a refusal.
        request.shown = true;
        request.accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (request.accepted) {
            request.result = dialog.selectedFiles().first();
            // The user may have switched filters in the dialog, so the index is looked up again;
            // it is -1 when nothing matches.
            chosenFilter = request.filters.indexOf(dialog.selectedNameFilter());
        }
    }

    // On refusal the caller's path and filter index stay untouched, so an earlier choice survives
    // a cancel.
    if (request.accepted) {
        result = request.result;
        if (selectedFilter)
            *selectedFilter = chosenFilter;
    }
    // Logged last so that the record holds the outcome as well as the question.
    d->requests.append(request);
    return request.accepted;
}

void VyMainWindow::queueDialogAnswer(bool accepted, const QString& path, int selectedFilter)
{
    d->answers.enqueue({accepted, path, selectedFilter});
}

int VyMainWindow::pendingDialogAnswers() const { return d->answers.size(); }
// Matters only while no answer is queued.
void VyMainWindow::setShowDialogs(bool show) { d->showDialogs = show; }
bool VyMainWindow::showDialogs() const { return d->showDialogs; }
// The list is returned by value, so a caller's copy survives a later clear.
QList<VyDialogRequest> VyMainWindow::dialogRequests() const { return d->requests; }
void VyMainWindow::clearDialogRequests() { d->requests.clear(); }
