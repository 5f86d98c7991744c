#ifndef VJUILOADERCHECK_H
#define VJUILOADERCHECK_H

#include <QByteArray>
#include <QDir>
#include <QString>

// Reads a Designer form for the .ui loader and checks it before QUiLoader
// sees it. QUiLoader trusts its file: it reads a named pipe until a writer
// comes, parses and builds nested elements by recursion (50,000 levels
// overflow the stack), follows custom widgets' `extends` without end when
// they form a cycle, grows a grid to any row or column it names (row
// 2147483647 asked for 11 GB), and decodes every picture and style-sheet
// image the form names whatever its size. A form with any of these is
// refused whole, with the reason; a file that is not XML or not a form is
// left to QUiLoader, which builds nothing from it.
class VyUiFormCheck
{
public:
    // Elements nested in a form, and classes in one custom widget's
    // `extends` chain.
    static constexpr int kMaxDepth = 256;

    // The form at path, ready for QUiLoader, or false with the reason in
    // *why. Picture paths resolve against workingDirectory, as QUiLoader
    // resolves them; rich text and style sheets against the process's folder,
    // as Qt's widgets do.
    static bool read(const QString& path, const QDir& workingDirectory, QByteArray& form, QString* why);

private:
    VyUiFormCheck() = delete;
};

#endif
