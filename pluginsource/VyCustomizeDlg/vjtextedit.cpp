#include "vjtextedit.h"

#include "vyresource.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

namespace {

// Set on the editor by the wrapper's content writes and by a browser's page
// loads: whether the text property reads back as HTML (the last content was
// rich text, or a page the browser loaded, which it always renders as rich
// text) or as plain text. An editor that neither wrote reads as plain text.
const char* const kRichTextFlag = "_vy_richText";

void setRichText(QTextEdit* e, bool rich) { e->setProperty(kRichTextFlag, rich); }

// The editors scripts make. Their documents' pictures, style sheets and
// pages come through the host's resource loader: Qt's own opens whatever a
// script's HTML or source names (a pipe blocks for ever, /dev/zero is read
// until memory runs out) and decodes pictures of any size. The class names
// stay Qt's.
class ResourceTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;
    QVariant loadResource(int type, const QUrl& name) override { return VyResource::documentResource(type, name); }
};

class ResourceTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override
    {
        return VyResource::documentResource(type, name, searchPaths());
    }
};

// Qt breaks a word too wide for its line one character at a time and looks
// for the word's end again for every line, so laying out a word of n
// characters takes time in n squared: a word of 100,000 characters in a
// narrow editor held the host for half a minute. While the document holds a
// word longer than kLongWord characters, the mode that may break inside words
// is laid out as WordWrap instead: that word stays whole on one line (the
// view scrolls sideways to it) and all other text wraps as before. The mode
// set is kept and read back. One per editor, a child of it, so that every
// wrapper of the editor shares it.
class LongWordWrap : public QObject
{
public:
    static constexpr int kLongWord = 4096;

    static LongWordWrap* of(QTextEdit* e)
    {
        for (QObject* child : e->children())
            if (auto* w = dynamic_cast<LongWordWrap*>(child))
                return w;
        return new LongWordWrap(e);
    }

    QTextOption::WrapMode mode()
    {
        adoptOutsideChange();
        return m_wanted;
    }

    void setMode(QTextOption::WrapMode mode)
    {
        adoptOutsideChange();
        m_wanted = mode;
        apply();
    }

private:
    explicit LongWordWrap(QTextEdit* e) : QObject(e), m_edit(e), m_wanted(e->wordWrapMode())
    {
        m_applied = m_wanted;
        m_long = holdsLongWord(e->document()->begin(), QTextBlock());
        apply();
        // Connected to the document before the editor's layout hears of the
        // change, so a long word is never laid out the slow way.
        connect(e->document(), &QTextDocument::contentsChange, this, &LongWordWrap::changed);
    }

    // Only the blocks a change touched can have gained a long word; one can
    // have gone only where text was removed, and then all are looked at.
    void changed(int from, int removed, int added)
    {
        QTextDocument* doc = m_edit->document();
        if (m_long && removed > 0)
            m_long = holdsLongWord(doc->begin(), QTextBlock());
        else if (!m_long)
            m_long = holdsLongWord(doc->findBlock(from), doc->findBlock(from + added).next());
        apply();
    }

    static bool holdsLongWord(QTextBlock block, const QTextBlock& end)
    {
        for (; block.isValid() && block != end; block = block.next()) {
            if (block.length() <= kLongWord)
                continue;
            int run = 0;
            for (const QChar c : block.text()) {
                run = c.isSpace() ? 0 : run + 1;
                if (run > kLongWord)
                    return true;
            }
        }
        return false;
    }

    // A mode Qt code set on the editor directly is the one wanted now.
    void adoptOutsideChange()
    {
        if (m_edit->wordWrapMode() != m_applied)
            m_wanted = m_applied = m_edit->wordWrapMode();
    }

    void apply()
    {
        const QTextOption::WrapMode effective =
            m_long && m_wanted == QTextOption::WrapAtWordBoundaryOrAnywhere ? QTextOption::WordWrap : m_wanted;
        if (effective == m_applied)
            return;
        m_applied = effective;
        m_edit->setWordWrapMode(effective);
    }

    QTextEdit* m_edit;
    QTextOption::WrapMode m_wanted;
    QTextOption::WrapMode m_applied;
    bool m_long = false;
};

} // namespace

VyTextEdit::VyTextEdit(VyWidget* parent) : VyWidget(new ResourceTextEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("TextEdit"));
    connectTextEditSignals();
}

// Wraps an editor that exists already. VyTextBrowser comes through here too, passing its new
// QTextBrowser as a QTextEdit, so the editor signals are connected for both classes.
VyTextEdit::VyTextEdit(QTextEdit* edit) : VyWidget(edit)
{
    setObjectName(QStringLiteral("TextEdit"));
    connectTextEditSignals();
}

// The widget is looked up and cast on each call, not cached. qobject_cast gives null for a null
// widget or one that is no QTextEdit, and the macro above turns that into the fallback.
QTextEdit* VyTextEdit::edit() const { return qobject_cast<QTextEdit*>(widget()); }

void VyTextEdit::connectTextEditSignals()
{
    QTextEdit* e = edit();
    if (!e)
        return;
    connect(e, &QTextEdit::textChanged, this, &VyTextEdit::textChanged);
    connect(e, &QTextEdit::undoAvailable, this, &VyTextEdit::undoAvailable);
    connect(e, &QTextEdit::redoAvailable, this, &VyTextEdit::redoAvailable);
    connect(e, &QTextEdit::copyAvailable, this, &VyTextEdit::copyAvailable);
    connect(e, &QTextEdit::selectionChanged, this, &VyTextEdit::selectionChanged);
    connect(e, &QTextEdit::cursorPositionChanged, this, &VyTextEdit::cursorPositionChanged);
    LongWordWrap::of(e);
}

int VyTextEdit::blockCount() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->document()->blockCount(); }
int VyTextEdit::lineCount() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->document()->lineCount(); }
int VyTextEdit::characterCount() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->document()->characterCount(); }
QColor VyTextEdit::textColor() const { VY_GUARD_OR(textEdit, edit(), QColor()); return textEdit->textColor(); }
void VyTextEdit::setTextColor(const QColor& color) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setTextColor(color); }
QColor VyTextEdit::textBackgroundColor() const { VY_GUARD_OR(textEdit, edit(), QColor()); return textEdit->textBackgroundColor(); }
void VyTextEdit::setTextBackgroundColor(const QColor& color) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setTextBackgroundColor(color); }
bool VyTextEdit::isModified() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->document()->isModified(); }
void VyTextEdit::setModified(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->document()->setModified(on); }
bool VyTextEdit::isReadOnly() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->isReadOnly(); }
void VyTextEdit::setReadOnly(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setReadOnly(on); }
bool VyTextEdit::isRedoAvailable() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->document()->isRedoAvailable(); }
bool VyTextEdit::isUndoAvailable() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->document()->isUndoAvailable(); }
bool VyTextEdit::isUndoRedoEnabled() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->document()->isUndoRedoEnabled(); }
void VyTextEdit::setUndoRedoEnabled(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->document()->setUndoRedoEnabled(on); }

// The older text accessor: the document as HTML after rich content was
// written, as plain text otherwise.
QString VyTextEdit::text() const
{
    VY_GUARD_OR(textEdit, edit(), QString());
    return textEdit->property(kRichTextFlag).toBool() ? textEdit->toHtml() : textEdit->toPlainText();
}

// Rich or plain text, detected from the content.
void VyTextEdit::setText(const QString& text)
{
    VY_GUARD_OR(textEdit, edit(), );
    const bool rich = Qt::mightBeRichText(text);
    textEdit->setText(text);
    setRichText(textEdit, rich);
}

QString VyTextEdit::html() const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->toHtml(); }
void VyTextEdit::setHtml(const QString& text) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setHtml(text); setRichText(textEdit, true); }
QString VyTextEdit::plainText() const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->toPlainText(); }
void VyTextEdit::setPlainText(const QString& text) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setPlainText(text); setRichText(textEdit, false); }
QString VyTextEdit::documentTitle() const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->documentTitle(); }

void VyTextEdit::setDocumentTitle(const QString& title)
{
    VY_GUARD_OR(textEdit, edit(), );
    textEdit->document()->setMetaInformation(QTextDocument::DocumentTitle, title);
}

QFont VyTextEdit::currentFont() const { VY_GUARD_OR(textEdit, edit(), QFont()); return textEdit->currentFont(); }
void VyTextEdit::setCurrentFont(const QFont& font) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setCurrentFont(font); }
QString VyTextEdit::family() const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->fontFamily(); }
void VyTextEdit::setFamily(const QString& family) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setFontFamily(family); }
bool VyTextEdit::italic() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->fontItalic(); }
void VyTextEdit::setItalic(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setFontItalic(on); }
bool VyTextEdit::underline() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->fontUnderline(); }
void VyTextEdit::setUnderline(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setFontUnderline(on); }
int VyTextEdit::weight() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->fontWeight(); }
// QFont weights run from 0 to 99; other numbers are ignored.
void VyTextEdit::setWeight(int weight)
{
    VY_GUARD_OR(textEdit, edit(), );
    if (weight >= 0 && weight <= 99)
        textEdit->setFontWeight(weight);
}

bool VyTextEdit::bold() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->fontWeight() >= QFont::Bold; }
void VyTextEdit::setBold(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setFontWeight(on ? QFont::Bold : QFont::Normal); }
int VyTextEdit::pointSize() const { VY_GUARD_OR(textEdit, edit(), 0); return int(textEdit->fontPointSize()); }

// A size of 0 or less makes no font: ignored.
void VyTextEdit::setPointSize(int size)
{
    VY_GUARD_OR(textEdit, edit(), );
    if (size > 0)
        textEdit->setFontPointSize(size);
}

int VyTextEdit::autoFormatting() const { VY_GUARD_OR(textEdit, edit(), 0); return int(textEdit->autoFormatting()); }
void VyTextEdit::setAutoFormatting(int flags) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setAutoFormatting(QTextEdit::AutoFormatting(flags)); }
bool VyTextEdit::tabChangesFocus() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->tabChangesFocus(); }
void VyTextEdit::setTabChangesFocus(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setTabChangesFocus(on); }
int VyTextEdit::lineWrapMode() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->lineWrapMode(); }

void VyTextEdit::setLineWrapMode(int mode)
{
    VY_GUARD_OR(textEdit, edit(), );
    if (mode >= NoLineWrap && mode <= FixedColumnWidth)
        textEdit->setLineWrapMode(QTextEdit::LineWrapMode(mode));
}

int VyTextEdit::wordWrapMode() const { VY_GUARD_OR(textEdit, edit(), 0); return LongWordWrap::of(textEdit)->mode(); }

void VyTextEdit::setWordWrapMode(int mode)
{
    VY_GUARD_OR(textEdit, edit(), );
    if (mode >= NoWrap && mode <= WrapAtWordBoundaryOrAnywhere)
        LongWordWrap::of(textEdit)->setMode(QTextOption::WrapMode(mode));
}

int VyTextEdit::lineWrapColumnOrWidth() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->lineWrapColumnOrWidth(); }
void VyTextEdit::setLineWrapColumnOrWidth(int w) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setLineWrapColumnOrWidth(w); }
bool VyTextEdit::overwriteMode() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->overwriteMode(); }
void VyTextEdit::setOverwriteMode(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setOverwriteMode(on); }
// Qt 5 keeps the tab stop as a distance; scripts read and write whole pixels.
int VyTextEdit::tabStopWidth() const { VY_GUARD_OR(textEdit, edit(), 0); return qRound(textEdit->tabStopDistance()); }
void VyTextEdit::setTabStopWidth(int width) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setTabStopDistance(width); }
bool VyTextEdit::acceptRichText() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->acceptRichText(); }
void VyTextEdit::setAcceptRichText(bool on) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setAcceptRichText(on); }
int VyTextEdit::cursorWidth() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->cursorWidth(); }
void VyTextEdit::setCursorWidth(int width) { VY_GUARD_OR(textEdit, edit(), ); textEdit->setCursorWidth(width); }
int VyTextEdit::textInteractionFlags() const { VY_GUARD_OR(textEdit, edit(), 0); return int(textEdit->textInteractionFlags()); }

void VyTextEdit::setTextInteractionFlags(int flags)
{
    VY_GUARD_OR(textEdit, edit(), );
    textEdit->setTextInteractionFlags(Qt::TextInteractionFlags(flags));
}

// ---------------------------------------------------------------------------

bool VyTextEdit::find(const QString& expression, bool caseSensitive, bool wholeWord, bool backward)
{
    VY_GUARD_OR(textEdit, edit(), false);
    QTextDocument::FindFlags flags;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (backward)
        flags |= QTextDocument::FindBackward;
    return textEdit->find(expression, flags);
}

bool VyTextEdit::find(const QString& expression, bool caseSensitive, bool wholeWord)
{
    return find(expression, caseSensitive, wholeWord, false);
}

bool VyTextEdit::find(const QString& expression, bool caseSensitive) { return find(expression, caseSensitive, false, false); }
bool VyTextEdit::find(const QString& expression) { return find(expression, false, false, false); }

void VyTextEdit::ensureCursorVisible() { VY_GUARD_OR(textEdit, edit(), ); textEdit->ensureCursorVisible(); }
QString VyTextEdit::anchorAt(const QPoint& pos) const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->anchorAt(pos); }
void VyTextEdit::cut() { VY_GUARD_OR(textEdit, edit(), ); textEdit->cut(); }
void VyTextEdit::copy() { VY_GUARD_OR(textEdit, edit(), ); textEdit->copy(); }
void VyTextEdit::paste() { VY_GUARD_OR(textEdit, edit(), ); textEdit->paste(); }
void VyTextEdit::undo() { VY_GUARD_OR(textEdit, edit(), ); textEdit->undo(); }
void VyTextEdit::redo() { VY_GUARD_OR(textEdit, edit(), ); textEdit->redo(); }
void VyTextEdit::clear() { VY_GUARD_OR(textEdit, edit(), ); textEdit->clear(); }
void VyTextEdit::selectAll() { VY_GUARD_OR(textEdit, edit(), ); textEdit->selectAll(); }

// `steps` single moves; with mark the anchor stays, which extends the
// selection. The moves end where the cursor cannot go further, so a huge
// count does not spin.
void VyTextEdit::move(QTextCursor::MoveOperation operation, bool mark, int steps)
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    const QTextCursor::MoveMode mode = mark ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    for (int i = 0; i < steps; ++i)
        if (!cursor.movePosition(operation, mode))
            break;
    textEdit->setTextCursor(cursor);
}

// Moves the cursor line by line until the distance covered reaches the
// viewport's height, then steps back one line and scrolls the view by a
// page. On the first or last line the cursor stops and nothing scrolls.
void VyTextEdit::scrollByPage(QTextCursor::MoveOperation operation, bool mark)
{
    VY_GUARD_OR(textEdit, edit(), );
    const QTextCursor::MoveMode mode = mark ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    QTextCursor cursor = textEdit->textCursor();
    qreal previousTop = textEdit->cursorRect(cursor).top();
    qreal covered = 0;
    for (;;) {
        const qreal top = textEdit->cursorRect(cursor).top();
        covered += qAbs(top - previousTop);
        previousTop = top;
        if (!cursor.movePosition(operation, mode))
            break;
        if (textEdit->viewport()->height() > covered)
            continue;
        const bool upward = operation == QTextCursor::Up;
        cursor.movePosition(upward ? QTextCursor::Down : QTextCursor::Up, mode);
        textEdit->verticalScrollBar()->triggerAction(upward ? QAbstractSlider::SliderPageStepSub
                                                     : QAbstractSlider::SliderPageStepAdd);
        break;
    }
    textEdit->setTextCursor(cursor);
}

void VyTextEdit::backspace()
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    cursor.deletePreviousChar();
    textEdit->setTextCursor(cursor);
}

void VyTextEdit::del()
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    cursor.deleteChar();
    textEdit->setTextCursor(cursor);
}

void VyTextEdit::insertBlock()
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    cursor.insertBlock();
    textEdit->setTextCursor(cursor);
}

// Select back to the previous word start; deleting then removes the selection.
void VyTextEdit::backspaceWord()
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    cursor.deletePreviousChar();
    textEdit->setTextCursor(cursor);
}

void VyTextEdit::deleteWord()
{
    VY_GUARD_OR(textEdit, edit(), );
    QTextCursor cursor = textEdit->textCursor();
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    cursor.deleteChar();
    textEdit->setTextCursor(cursor);
}

void VyTextEdit::insertPlainText(const QString& text) { VY_GUARD_OR(textEdit, edit(), ); textEdit->insertPlainText(text); }
void VyTextEdit::insertHtml(const QString& text) { VY_GUARD_OR(textEdit, edit(), ); textEdit->insertHtml(text); }
void VyTextEdit::append(const QString& text) { VY_GUARD_OR(textEdit, edit(), ); textEdit->append(text); }
void VyTextEdit::scrollToAnchor(const QString& name) { VY_GUARD_OR(textEdit, edit(), ); textEdit->scrollToAnchor(name); }
void VyTextEdit::zoomIn(int range) { VY_GUARD_OR(textEdit, edit(), ); textEdit->zoomIn(range); }
void VyTextEdit::zoomOut(int range) { VY_GUARD_OR(textEdit, edit(), ); textEdit->zoomOut(range); }

QString VyTextEdit::text(int blockIdx) const
{
    VY_GUARD_OR(textEdit, edit(), QString());
    const QTextBlock block = textEdit->document()->findBlockByNumber(blockIdx);
    return block.isValid() ? block.text() : QString();
}

bool VyTextEdit::hasSelectedText() const { VY_GUARD_OR(textEdit, edit(), false); return textEdit->textCursor().hasSelection(); }
QString VyTextEdit::selectedText() const { VY_GUARD_OR(textEdit, edit(), QString()); return textEdit->textCursor().selectedText(); }
int VyTextEdit::selectionStart() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->textCursor().selectionStart(); }
int VyTextEdit::selectionEnd() const { VY_GUARD_OR(textEdit, edit(), 0); return textEdit->textCursor().selectionEnd(); }

int VyTextEdit::paragraphOf(int position) const
{
    VY_GUARD_OR(textEdit, edit(), 0);
    return textEdit->document()->findBlock(position).blockNumber();
}

int VyTextEdit::columnOf(int position) const
{
    VY_GUARD_OR(textEdit, edit(), 0);
    return position - textEdit->document()->findBlock(position).position();
}

int VyTextEdit::selectionParaStart() const { return paragraphOf(selectionStart()); }
int VyTextEdit::selectionIndexStart() const { return columnOf(selectionStart()); }
int VyTextEdit::selectionParaEnd() const { return paragraphOf(selectionEnd()); }
int VyTextEdit::selectionIndexEnd() const { return columnOf(selectionEnd()); }

// ---------------------------------------------------------------------------

VyTextBrowser::VyTextBrowser(VyWidget* parent) : VyTextEdit(new ResourceTextBrowser(widgetOf(parent)))
{
    setObjectName(QStringLiteral("TextBrowser"));
    QTextBrowser* b = browser();
    connect(b, &QTextBrowser::backwardAvailable, this, &VyTextBrowser::backwardAvailable);
    connect(b, &QTextBrowser::forwardAvailable, this, &VyTextBrowser::forwardAvailable);
    connect(b, &QTextBrowser::sourceChanged, this, &VyTextBrowser::handleSourceChanged);
    connect(b, QOverload<const QUrl&>::of(&QTextBrowser::highlighted), this, &VyTextBrowser::handleHighlighted);
    connect(b, &QTextBrowser::anchorClicked, this, &VyTextBrowser::handleAnchorClicked);
    // Scripts that keep a history list refresh it from this.
    connect(b, &QTextBrowser::historyChanged, this, &VyTextBrowser::historyChanged);
    // Every page load (source, history moves, reload) replaces the document
    // with a rich one; the browser keeps this whatever becomes of the wrapper.
    connect(b, &QTextBrowser::sourceChanged, b, [b] { setRichText(b, true); });
}

// Builds on edit(), so it is null whenever the editor is gone, and the browser members then return
// their fallbacks.
QTextBrowser* VyTextBrowser::browser() const { return qobject_cast<QTextBrowser*>(edit()); }

QString VyTextBrowser::source() const { VY_GUARD_OR(textBrowser, browser(), QString()); return textBrowser->source().toString(); }
void VyTextBrowser::setSource(const QString& source) { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->setSource(QUrl(source)); }
QStringList VyTextBrowser::searchPaths() const { VY_GUARD_OR(textBrowser, browser(), QStringList()); return textBrowser->searchPaths(); }
void VyTextBrowser::setSearchPaths(const QStringList& paths) { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->setSearchPaths(paths); }
bool VyTextBrowser::isBackwardAvailable() const { VY_GUARD_OR(textBrowser, browser(), false); return textBrowser->isBackwardAvailable(); }
bool VyTextBrowser::isForwardAvailable() const { VY_GUARD_OR(textBrowser, browser(), false); return textBrowser->isForwardAvailable(); }
int VyTextBrowser::backwardCount() const { VY_GUARD_OR(textBrowser, browser(), 0); return textBrowser->backwardHistoryCount(); }
int VyTextBrowser::forwardCount() const { VY_GUARD_OR(textBrowser, browser(), 0); return textBrowser->forwardHistoryCount(); }
bool VyTextBrowser::openExternalLinks() const { VY_GUARD_OR(textBrowser, browser(), false); return textBrowser->openExternalLinks(); }
void VyTextBrowser::setOpenExternalLinks(bool on) { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->setOpenExternalLinks(on); }
bool VyTextBrowser::openLinks() const { VY_GUARD_OR(textBrowser, browser(), false); return textBrowser->openLinks(); }
void VyTextBrowser::setOpenLinks(bool on) { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->setOpenLinks(on); }

void VyTextBrowser::clearHistory() { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->clearHistory(); }

// History lookups accept 0 up to the forward count only; the index then
// goes to the browser as it is.
bool VyTextBrowser::inForwardHistory(int index) const { return index >= 0 && index < forwardCount(); }

QString VyTextBrowser::historyTitle(int index) const
{
    VY_GUARD_OR(textBrowser, browser(), QString());
    return inForwardHistory(index) ? textBrowser->historyTitle(index) : QString();
}

QString VyTextBrowser::historyUrl(int index) const
{
    VY_GUARD_OR(textBrowser, browser(), QString());
    return inForwardHistory(index) ? textBrowser->historyUrl(index).toString() : QString();
}

void VyTextBrowser::backward() { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->backward(); }
void VyTextBrowser::forward() { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->forward(); }
void VyTextBrowser::home() { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->home(); }
void VyTextBrowser::reload() { VY_GUARD_OR(textBrowser, browser(), ); textBrowser->reload(); }

void VyTextBrowser::handleSourceChanged(const QUrl& link) { emit sourceChanged(link.toString()); }
void VyTextBrowser::handleHighlighted(const QUrl& link) { emit highlighted(link.toString()); }

void VyTextBrowser::handleAnchorClicked(const QUrl& link)
{
    // One click sends two signals, linkClicked first. For "guide.html#setup" they are
    // linkClicked("guide.html#setup") and anchorClicked("setup", "guide.html#setup"); a link
    // without a fragment gives an empty name.
    const QString text = link.toString();
    emit linkClicked(text);
    emit anchorClicked(link.fragment(), text);
}
