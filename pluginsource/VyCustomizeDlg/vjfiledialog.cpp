/*
 * Opens file, directory and media dialogs for scripts and hands the choice back as plain strings.
 * The host dialogs run through the main window, which is fetched anew on each call, while the
 * multi-file dialog goes straight to Qt. Both filter users cut the text with filterParts():
 * doFileDialog() builds a host filter from the parts, and getOpenFileNames() joins them again for
 * Qt. Nothing is remembered between calls.
 */
#include "vjfiledialog.h"

#include "vyblockstack.h"

#include "vyapp.h"
#include "vyfilefilter.h"
#include "vymainwindow.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

// The result can still be null when there is no main window either; getOpenFileNames() then opens
// its dialog without a parent.
QWidget* dialogParent(VyWidget* parent)
{
    if (QWidget* w = VyWidget::widgetOf(parent))
        return w;
    return vyCustomizeMainWindow();
}

// ';' separates filters; a doubled one (Qt's ";;") does too.
QStringList filterParts(const QString& filter)
{
    // Skipping empty parts makes "A (*.a);;B (*.b)" two parts, not three, and an empty text gives
    // none.
    return filter.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// "Images (*.png *.jpg)" becomes the filter "Images" with the extensions png
// and jpg. The name ends at a blank followed by '(' (or '?' or '=');
// a part without a pattern list gives a named filter without extensions.
void addFilterPart(VyFileFilter& hostFilter, const QString& part)
{
    static const QRegularExpression nameEnd(QStringLiteral("\\s[?=\\(]"));
    static const QRegularExpression parens(QStringLiteral("(?:\\(|\\))"));
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // The separator swallows the blank and the opening bracket: "Images (*.png *.jpg)" gives
    // "Images" and "*.png *.jpg)". The closing bracket is still there and is removed below.
    const QStringList pieces = part.split(nameEnd, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return;
    hostFilter.newFilter(pieces.at(0));
    if (pieces.size() < 2)
        return;
    QString patterns = pieces.at(1);
    patterns.remove(parens);
    // The loop variable is a copy because remove() changes the string in place. "*.png" becomes
    // "png", while a lone "*" holds no "*." and stays as it is.
    for (QString token : patterns.split(blank, Qt::SkipEmptyParts))
        hostFilter.addExtension(token.remove(QStringLiteral("*.")));
}

VyFileFilter hostFilter(const QString& filter, bool open, int selectedFilter)
{
    VyFileFilter result;
    for (const QString& part : filterParts(filter))
        addFilterPart(result, part);
    // Added after the script's own filters, so that their indexes, counted from 0, still match
    // selectedFilter.
    if (open) {
        result.newFilter(QStringLiteral("All Files"));
        result.addExtension(QStringLiteral("*"));
    }
    // An index at or past the count is ignored. A save dialog with an empty filter text has no
    // filters, so the default 0 is not applied.
    if (selectedFilter < result.getNumFilters())
        result.setDefaultFilter(selectedFilter);
    return result;
}

QString directoryDialog(const QString& title, const QString& startWith, VyWidget* parent)
{
    VyMainWindow* window = vyCustomizeMainWindow();
    if (!window)
        return QString();
    // Goes in as the start directory and comes back as the choice; on cancel it is dropped, so
    // startWith is not mistaken for an answer.
    QString dir = startWith;
    return window->doDirectoryDialog(title, dir, dialogParent(parent)) ? dir : QString();
}

} // namespace

VJFileDialog::VJFileDialog() : QObject(nullptr)
{
    setObjectName(QStringLiteral("FileDialog"));
}

QString VJFileDialog::doFileDialog(bool open, const QString& title, const QString& startWith,
                                   const QString& filter, int selectedFilter, VyWidget* parent)
{
    VyMainWindow* window = vyCustomizeMainWindow();
    if (!window)
        return QString();
    QString result;
    const bool chosen = window->doFileDialog(open, title, startWith, hostFilter(filter, open, selectedFilter),
                                             result, nullptr, dialogParent(parent));
    return chosen ? result : QString();
}

QString VJFileDialog::doDirectoryDialog(const QString& title, const QString& desc, VyWidget* parent)
{
    Q_UNUSED(desc);
    return directoryDialog(title, QString(), parent);
}

QString VJFileDialog::doDirectoryDialog(const QString& title, const QString& desc, const QString& startWith,
                                        VyWidget* parent)
{
    Q_UNUSED(desc);
    return directoryDialog(title, startWith, parent);
}

// Qt's own dialog, not the host's: the host has no multi-file choice.
QStringList VJFileDialog::getOpenFileNames(const QString& dir, const QString& filter, const QString& title,
                                           VyWidget* parent)
{
    // Qt expects ";;" between filters, so "A (*.a);B (*.b)" is passed as "A (*.a);;B (*.b)".
    return QFileDialog::getOpenFileNames(dialogParent(parent), title, dir,
                                         filterParts(filter).join(QStringLiteral(";;")));
}

// The media dialogs give the host's result string whatever their own
// answer: it is left empty on cancel.
QString VJFileDialog::doAudioClipOpenDialog(const QString& startWith, VyWidget* parent)
{
    QString result;
    if (VyMainWindow* window = vyCustomizeMainWindow())
        window->doAudioClipOpenDialog(result, dialogParent(parent), startWith);
    return result;
}

QString VJFileDialog::doImageDialog(bool open, const QString& startWith, VyWidget* parent)
{
    // Starts empty, so a missing main window and a cancelled dialog look the same to the script.
    QString result;
    if (VyMainWindow* window = vyCustomizeMainWindow())
        window->doImageDialog(open, result, dialogParent(parent), startWith);
    return result;
}

QString VJFileDialog::doVideoClipSaveDialog(const QString& startWith, VyWidget* parent)
{
    QString result;
    if (VyMainWindow* window = vyCustomizeMainWindow())
        window->doVideoClipSaveDialog(result, dialogParent(parent), startWith);
    return result;
}
