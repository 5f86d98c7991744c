#ifndef VYCUSTOMIZETRANSFER_H
#define VYCUSTOMIZETRANSFER_H

#include <QStringList>

class QWidget;
class VyMainWindow;

// Export and Import of the customize dialog: one interface file of a kind
// the user picks, written from or read into the host's managers. The
// content is the host's; this helper names the kinds, starts the host file
// dialog in the kind's folder, and tells the user when the host could not
// write or read the file (a read that fails has changed nothing).
class VyCustomizeTransfer
{
public:
    // The kinds by index, as the kind chooser offers them.
    enum Kind { Layout = 0, Actions = 1, Menus = 2, ToolBars = 3 };
    enum Direction { Export, Import };

    // The chooser's texts for the direction, in Kind order.
    static QStringList kindTexts(Direction direction);

    // Asks the host file dialog for the file, starting in the kind's folder;
    // false when the user declined.
    static bool askFile(VyMainWindow* window, Direction direction, Kind kind, QString& file);

    // Writes (Export) or reads (Import) the file through the main window's
    // managers. False, with the reason shown to the user over parent, when
    // the host could not; a failed Import leaves the host as it was.
    static bool run(VyMainWindow* window, Direction direction, Kind kind, const QString& file, QWidget* parent);

private:
    VyCustomizeTransfer() = delete;
};

#endif
