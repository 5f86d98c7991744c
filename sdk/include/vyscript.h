#ifndef VYSCRIPT_H
#define VYSCRIPT_H

#include "vycore_global.h"
#include <QString>
#include <QStringList>

class VyFileFilter;

// The text of a host script, kept as lines, and its file form. Script files
// have the suffix "vja".
//
// Choices: file mode 0 (PlainText) is the only mode; it writes the lines in
// order, each ended by '\n', as UTF-8, atomically (a failed write leaves the
// old file). The language name is accepted for callers that name one, but a
// plain-text file carries no header, so it is not written.
class VYCORE_EXPORT VyScript
{
public:
    enum FileMode { PlainText = 0 };

    explicit VyScript(const QString& text = QString());

    // The lines joined with '\n'.
    QString getText() const;
    void setText(const QString& text);
    // Appends line, preceded by indent tab characters (a negative indent is 0).
    void addLine(const QString& line, int indent = 0);
    int getNumLines() const;
    QString getLine(int index) const;

    // False when the mode is unknown or the file cannot be written.
    bool saveToFile(const QString& path, int mode = PlainText, const QString& language = QString()) const;

    static QString getScriptFileExtension();   // "vja"
    // Adds the extensions of script files a user may open to the filter begun last.
    static void addScriptOpenExtensionsToFilter(VyFileFilter& filter);

private:
    QStringList m_lines;
};

#endif
