/*
 * Declares what scripts see of a text editor and of a browser built on it: properties for state,
 * slots for actions and signals for changes. Many slots come as a family of overloads in which the
 * shorter ones fill in defaults and call the longest. The cursor slots all end in one of two
 * private helpers, move() for counted steps and scrollByPage() for pages. VyTextBrowser reuses all
 * of this by handing its QTextBrowser to the base class and reaches it again through the protected
 * edit().
 */
#ifndef VJTEXTEDIT_H
#define VJTEXTEDIT_H

#include "vjwidget.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QStringList>
#include <QTextCursor>
#include <QUrl>

// Forward declarations are enough because only pointers to these classes appear here; the source
// file includes the full headers.
class QTextBrowser;
class QTextEdit;

// Script wrapper of a QTextEdit. Besides the editor's own members it keeps
// the vocabulary older scripts use: paragraphs and lines, paragraph texts by
// number, the selection as paragraph and column, cursor moves by characters,
// words, lines and pages with an optional selection mark, word deletion and
// font flags such as bold. Every cursor operation works on a copy of the
// editor's cursor and sets it back, so the editor sees one cursor change.
class VyTextEdit : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int paragraphs READ blockCount)
    Q_PROPERTY(int lines READ lineCount)
    Q_PROPERTY(int length READ characterCount)
    Q_PROPERTY(QColor color READ textColor WRITE setTextColor)
    Q_PROPERTY(bool linkUnderline READ linkUnderline)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    // These two hide the signals of the same names: scripts connect to
    // e["redoAvailable(bool)"] and e["undoAvailable(bool)"].
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
    // Hides the slot selectedText(), which gives the same text: scripts
    // read the property or call e["selectedText()"]().
    Q_PROPERTY(QString selectedText READ selectedText)
    // Hides the slot text(int): scripts call it as e["text(int)"](n).
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int blockCount READ blockCount)
    Q_PROPERTY(int lineCount READ lineCount)
    Q_PROPERTY(int characterCount READ characterCount)
    Q_PROPERTY(QFont font READ currentFont WRITE setCurrentFont)
    Q_PROPERTY(QString family READ family WRITE setFamily)
    Q_PROPERTY(bool italic READ italic WRITE setItalic)
    Q_PROPERTY(bool bold READ bold WRITE setBold)
    Q_PROPERTY(int weight READ weight WRITE setWeight)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor textBackgroundColor READ textBackgroundColor WRITE setTextBackgroundColor)
    Q_PROPERTY(int pointSize READ pointSize WRITE setPointSize)
    Q_PROPERTY(int autoFormatting READ autoFormatting WRITE setAutoFormatting)
    Q_PROPERTY(bool tabChangesFocus READ tabChangesFocus WRITE setTabChangesFocus)
    Q_PROPERTY(QString documentTitle READ documentTitle WRITE setDocumentTitle)
    Q_PROPERTY(bool undoRedoEnabled READ isUndoRedoEnabled WRITE setUndoRedoEnabled)
    // Ints, not the enumerations: a script may write any number, and only
    // the numbers of the enumeration are taken.
    Q_PROPERTY(int lineWrapMode READ lineWrapMode WRITE setLineWrapMode)
    Q_PROPERTY(int wordWrapMode READ wordWrapMode WRITE setWordWrapMode)
    Q_PROPERTY(int lineWrapColumnOrWidth READ lineWrapColumnOrWidth WRITE setLineWrapColumnOrWidth)
    Q_PROPERTY(QString html READ html WRITE setHtml)
    Q_PROPERTY(QString plainText READ plainText WRITE setPlainText)
    Q_PROPERTY(bool overwriteMode READ overwriteMode WRITE setOverwriteMode)
    Q_PROPERTY(int tabStopWidth READ tabStopWidth WRITE setTabStopWidth)
    Q_PROPERTY(bool acceptRichText READ acceptRichText WRITE setAcceptRichText)
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)
    Q_PROPERTY(int textInteractionFlags READ textInteractionFlags WRITE setTextInteractionFlags)

public:
    // The numbers must stay equal to those of QTextOption::WrapMode and without gaps:
    // setWordWrapMode() checks only the first and last name, then casts.
    enum WrapMode { NoWrap = 0, WordWrap = 1, ManualWrap = 2, WrapAnywhere = 3, WrapAtWordBoundaryOrAnywhere = 4 };
    Q_ENUM(WrapMode)
    enum LineWrapMode { NoLineWrap = 0, WidgetWidth = 1, FixedPixelWidth = 2, FixedColumnWidth = 3 };
    // LineWrapMode is bound to QTextEdit::LineWrapMode in the same way, through setLineWrapMode().
    Q_ENUM(LineWrapMode)
    enum AutoFormattingFlag { AutoNone = 0, AutoBulletList = 1, AutoAll = -1 };
    // AutoAll is -1 because that sets all bits of the flags. setAutoFormatting() casts its int
    // without a range check, so combinations of flags pass as well.
    Q_ENUM(AutoFormattingFlag)

    explicit VyTextEdit(VyWidget* parent);
    // Takes an existing editor, and also serves as the base constructor for VyTextBrowser.
    explicit VyTextEdit(QTextEdit* edit);

    // Published under two names, blockCount and the older paragraphs; lines and length are
    // likewise second names for lineCount and characterCount.
    int blockCount() const;
    // Counts lines as laid out, so a wrapped paragraph can count more than once and the number can
    // change with the editor's width.
    int lineCount() const;
    int characterCount() const;
    QColor textColor() const;
    void setTextColor(const QColor& color);
    QColor textBackgroundColor() const;
    void setTextBackgroundColor(const QColor& color);
    // A constant: the property has no setter and reads as false whatever the editor shows.
    bool linkUnderline() const { return false; }
    bool isModified() const;
    void setModified(bool on);
    bool isReadOnly() const;
    void setReadOnly(bool on);
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;
    bool isUndoRedoEnabled() const;
    void setUndoRedoEnabled(bool on);
    // Not the same as text(int) below: this returns the whole document, as HTML or plain text
    // depending on the last content setter, while the slot returns one paragraph without
    // formatting.
    QString text() const;
    void setText(const QString& text);
    QString html() const;
    void setHtml(const QString& text);
    QString plainText() const;
    void setPlainText(const QString& text);
    QString documentTitle() const;
    void setDocumentTitle(const QString& title);
    QFont currentFont() const;
    void setCurrentFont(const QFont& font);
    QString family() const;
    void setFamily(const QString& family);
    bool italic() const;
    void setItalic(bool on);
    bool underline() const;
    void setUnderline(bool on);
    // Shares its state with bold: both read and write the font weight, so setting one changes what
    // the other reads.
    int weight() const;
    void setWeight(int weight);
    bool bold() const;
    void setBold(bool on);
    int pointSize() const;
    void setPointSize(int size);
    int autoFormatting() const;
    void setAutoFormatting(int flags);
    bool tabChangesFocus() const;
    void setTabChangesFocus(bool on);
    int lineWrapMode() const;
    void setLineWrapMode(int mode);
    int wordWrapMode() const;
    void setWordWrapMode(int mode);
    int lineWrapColumnOrWidth() const;
    void setLineWrapColumnOrWidth(int w);
    bool overwriteMode() const;
    void setOverwriteMode(bool on);
    int tabStopWidth() const;
    // In pixels, not in characters.
    void setTabStopWidth(int width);
    bool acceptRichText() const;
    void setAcceptRichText(bool on);
    int cursorWidth() const;
    void setCursorWidth(int width);
    // Tied to readOnly, since Qt derives that state from the editable flag in this set.
    int textInteractionFlags() const;
    void setTextInteractionFlags(int flags);

public slots:
    // The only overload that does the search. The shorter ones pass false for what they leave out,
    // so find("a") looks forward, ignores case and also matches inside words.
    bool find(const QString& expression, bool caseSensitive, bool wholeWord, bool backward);
    bool find(const QString& expression, bool caseSensitive, bool wholeWord);
    bool find(const QString& expression, bool caseSensitive);
    bool find(const QString& expression);
    void ensureCursorVisible();
    QString anchorAt(const QPoint& pos) const;
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void clear();
    void selectAll();

    // The pattern for the moves below: mark true extends the selection from its anchor, mark false
    // drops it, and steps counts single moves. With fewer arguments the defaults are no mark and
    // one step.
    void cursorBackward(bool mark, int steps) { move(QTextCursor::Left, mark, steps); }
    void cursorBackward(bool mark) { cursorBackward(mark, 1); }
    void cursorBackward() { cursorBackward(false, 1); }
    void cursorForward(bool mark, int steps) { move(QTextCursor::Right, mark, steps); }
    void cursorForward(bool mark) { cursorForward(mark, 1); }
    void cursorForward() { cursorForward(false, 1); }
    // Counts words, so cursorWordBackward(true, 2) selects back over two word starts.
    void cursorWordBackward(bool mark, int steps) { move(QTextCursor::WordLeft, mark, steps); }
    void cursorWordBackward(bool mark) { cursorWordBackward(mark, 1); }
    void cursorWordBackward() { cursorWordBackward(false, 1); }
    void cursorWordForward(bool mark, int steps) { move(QTextCursor::WordRight, mark, steps); }
    void cursorWordForward(bool mark) { cursorWordForward(mark, 1); }
    void cursorWordForward() { cursorWordForward(false, 1); }
    // Goes by displayed lines, so in a wrapped paragraph one step may stay inside the same
    // paragraph.
    void up(bool mark, int steps) { move(QTextCursor::Up, mark, steps); }
    void up(bool mark) { up(mark, 1); }
    void up() { up(false, 1); }
    void down(bool mark, int steps) { move(QTextCursor::Down, mark, steps); }
    void down(bool mark) { down(mark, 1); }
    void down() { down(false, 1); }
    // Line start and line end also refer to the displayed line, and take no step count because
    // repeating them would go nowhere.
    void lineStart(bool mark) { move(QTextCursor::StartOfLine, mark, 1); }
    void lineStart() { lineStart(false); }
    void lineEnd(bool mark) { move(QTextCursor::EndOfLine, mark, 1); }
    void lineEnd() { lineEnd(false); }
    // Start of the whole document, as end() is its end; lineStart() and lineEnd() are the ones for
    // a single line.
    void home(bool mark) { move(QTextCursor::Start, mark, 1); }
    void home() { home(false); }
    void end(bool mark) { move(QTextCursor::End, mark, 1); }
    void end() { end(false); }
    // Pages depend on the viewport's height, so these slots go through scrollByPage() and not
    // through move() with a fixed number of lines.
    void pageUp(bool mark) { scrollByPage(QTextCursor::Up, mark); }
    void pageUp() { pageUp(false); }
    void pageDown(bool mark) { scrollByPage(QTextCursor::Down, mark); }
    void pageDown() { pageDown(false); }

    void backspace();
    void del();
    void insertBlock();
    void backspaceWord();
    void deleteWord();
    void insertPlainText(const QString& text);
    void insertHtml(const QString& text);
    void append(const QString& text);
    void scrollToAnchor(const QString& name);
    void zoomIn(int range);
    // The range is a number of points added to the base font size, so the short form grows the
    // text by one point and zoomOut() takes one away.
    void zoomIn() { zoomIn(1); }
    void zoomOut(int range);
    void zoomOut() { zoomOut(1); }

    // Paragraph numbers start at 0, as in selectionParaStart() and selectionParaEnd(), whose
    // results can be passed in here.
    QString text(int blockIdx) const;
    bool hasSelectedText() const;
    QString selectedText() const;
    // An absolute character position in the document. The four members below give the same two
    // ends as paragraph and column.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionParaStart() const;
    int selectionIndexStart() const;
    int selectionParaEnd() const;
    int selectionIndexEnd() const;

signals:
    // Emitted for each change of the document, including those a script makes itself, so a handler
    // that writes text has to guard against calling itself again.
    void textChanged();
    void undoAvailable(bool yesNo);
    void redoAvailable(bool yesNo);
    // True when a selection appears and false when it goes away, which suits switching cut and
    // copy commands on and off.
    void copyAvailable(bool yesNo);
    void selectionChanged();
    void cursorPositionChanged();

protected:
    // Protected so that VyTextBrowser can narrow the pointer to its own type. Null when the editor
    // is gone, so check before use.
    QTextEdit* edit() const;

private:
    void connectTextEditSignals();
    void move(QTextCursor::MoveOperation operation, bool mark, int steps);
    void scrollByPage(QTextCursor::MoveOperation operation, bool mark);
    // Together with columnOf() this splits a document position into the paragraph and column pair
    // that the selection members return.
    int paragraphOf(int position) const;
    int columnOf(int position) const;
};

// Script wrapper of a QTextBrowser: the text edit's members plus the
// browser's navigation and history. URL signals reach scripts as strings.
class VyTextBrowser : public VyTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(QStringList searchPaths READ searchPaths WRITE setSearchPaths)
    Q_PROPERTY(bool isBackwardAvailable READ isBackwardAvailable)
    Q_PROPERTY(bool isForwardAvailable READ isForwardAvailable)
    Q_PROPERTY(int backwardCount READ backwardCount)
    Q_PROPERTY(int forwardCount READ forwardCount)
    Q_PROPERTY(bool openExternalLinks READ openExternalLinks WRITE setOpenExternalLinks)
    Q_PROPERTY(bool openLinks READ openLinks WRITE setOpenLinks)

public:
    // There is no constructor for an existing QTextBrowser; the wrapper makes its own under the
    // parent's widget.
    explicit VyTextBrowser(VyWidget* parent);

    QString source() const;
    // The string is parsed as a URL, and source() turns the browser's URL back into a string, so
    // the text read may differ in form from the text written.
    void setSource(const QString& source);
    QStringList searchPaths() const;
    void setSearchPaths(const QStringList& paths);
    bool isBackwardAvailable() const;
    bool isForwardAvailable() const;
    int backwardCount() const;
    int forwardCount() const;
    bool openExternalLinks() const;
    void setOpenExternalLinks(bool on);
    bool openLinks() const;
    void setOpenLinks(bool on);

public slots:
    void clearHistory();
    // Gives an empty string for an index that inForwardHistory() refuses, and so does
    // historyUrl().
    QString historyTitle(int index) const;
    QString historyUrl(int index) const;
    // Does nothing when there is no earlier document; isBackwardAvailable() tells beforehand.
    void backward();
    void forward();
    // The browser's home page; hides the text edit's cursor move of the
    // same signature, which stays reachable as home(false).
    void home();
    void reload();

signals:
    void backwardAvailable(bool yesNo);
    void forwardAvailable(bool yesNo);
    void sourceChanged(const QString& source);
    void highlighted(const QString& link);
    // Carries the complete link only. It is sent just before anchorClicked for the same click, so
    // a script should connect to one of the two unless it wants both.
    void linkClicked(const QString& link);
    void anchorClicked(const QString& name, const QString& link);
    void historyChanged();

private slots:
    // These slots exist because the browser's signals carry a QUrl and the wrapper's carry
    // strings, which rules out a direct signal-to-signal connection.
    void handleSourceChanged(const QUrl& link);
    void handleHighlighted(const QUrl& link);
    void handleAnchorClicked(const QUrl& link);

private:
    QTextBrowser* browser() const;
    // Shared range check of the two history lookups. It asks forwardCount() each time, since the
    // range shifts with every navigation.
    bool inForwardHistory(int index) const;
};

#endif
