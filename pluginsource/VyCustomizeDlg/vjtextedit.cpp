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
const char* const richTextFlag = "_vy_richText";

void setRichText(QTextEdit* e, bool rich) { e->setProperty(richTextFlag, rich); }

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
// word longer than LongWord characters, the mode that may break inside words
// is laid out as WordWrap instead: that word stays whole on one line (the
// view scrolls sideways to it) and all other text wraps as before. The mode
// set is kept and read back. One per editor, a child of it, so that every
// wrapper of the editor shares it.
class LongWordWrap : public QObject
{
public:
    static constexpr int LongWord = 4096;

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
            if (block.length() <= LongWord)
                continue;
            int run = 0;
            for (const QChar c : block.text()) {
                run = c.isSpace() ? 0 : run + 1;
                if (run > LongWord)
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

// Members return `fallback` when the editor is gone.
#define VY_EDIT_OR(fallback) \
    QTextEdit* const e = edit(); \
    if (!e) \
        return fallback

VyTextEdit::VyTextEdit(VyWidget* parent) : VyWidget(new ResourceTextEdit(widgetOf(parent)))
{
    setObjectName(QStringLiteral("TextEdit"));
    connectTextEditSignals();
}

VyTextEdit::VyTextEdit(QTextEdit* edit) : VyWidget(edit)
{
    setObjectName(QStringLiteral("TextEdit"));
    connectTextEditSignals();
}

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

int VyTextEdit::blockCount() const { VY_EDIT_OR(0); return e->document()->blockCount(); }
int VyTextEdit::lineCount() const { VY_EDIT_OR(0); return e->document()->lineCount(); }
int VyTextEdit::characterCount() const { VY_EDIT_OR(0); return e->document()->characterCount(); }
QColor VyTextEdit::textColor() const { VY_EDIT_OR(QColor()); return e->textColor(); }
void VyTextEdit::setTextColor(const QColor& color) { VY_EDIT_OR(); e->setTextColor(color); }
QColor VyTextEdit::textBackgroundColor() const { VY_EDIT_OR(QColor()); return e->textBackgroundColor(); }
void VyTextEdit::setTextBackgroundColor(const QColor& color) { VY_EDIT_OR(); e->setTextBackgroundColor(color); }
bool VyTextEdit::isModified() const { VY_EDIT_OR(false); return e->document()->isModified(); }
void VyTextEdit::setModified(bool on) { VY_EDIT_OR(); e->document()->setModified(on); }
bool VyTextEdit::isReadOnly() const { VY_EDIT_OR(false); return e->isReadOnly(); }
void VyTextEdit::setReadOnly(bool on) { VY_EDIT_OR(); e->setReadOnly(on); }
bool VyTextEdit::isRedoAvailable() const { VY_EDIT_OR(false); return e->document()->isRedoAvailable(); }
bool VyTextEdit::isUndoAvailable() const { VY_EDIT_OR(false); return e->document()->isUndoAvailable(); }
bool VyTextEdit::isUndoRedoEnabled() const { VY_EDIT_OR(false); return e->document()->isUndoRedoEnabled(); }
void VyTextEdit::setUndoRedoEnabled(bool on) { VY_EDIT_OR(); e->document()->setUndoRedoEnabled(on); }

// The older text accessor: the document as HTML after rich content was
// written, as plain text otherwise.
QString VyTextEdit::text() const
{
    VY_EDIT_OR(QString());
    return e->property(richTextFlag).toBool() ? e->toHtml() : e->toPlainText();
}

// Rich or plain text, detected from the content.
void VyTextEdit::setText(const QString& text)
{
    VY_EDIT_OR();
    const bool rich = Qt::mightBeRichText(text);
    e->setText(text);
    setRichText(e, rich);
}

QString VyTextEdit::html() const { VY_EDIT_OR(QString()); return e->toHtml(); }
void VyTextEdit::setHtml(const QString& text) { VY_EDIT_OR(); e->setHtml(text); setRichText(e, true); }
QString VyTextEdit::plainText() const { VY_EDIT_OR(QString()); return e->toPlainText(); }
void VyTextEdit::setPlainText(const QString& text) { VY_EDIT_OR(); e->setPlainText(text); setRichText(e, false); }
QString VyTextEdit::documentTitle() const { VY_EDIT_OR(QString()); return e->documentTitle(); }

void VyTextEdit::setDocumentTitle(const QString& title)
{
    VY_EDIT_OR();
    e->document()->setMetaInformation(QTextDocument::DocumentTitle, title);
}

QFont VyTextEdit::currentFont() const { VY_EDIT_OR(QFont()); return e->currentFont(); }
void VyTextEdit::setCurrentFont(const QFont& font) { VY_EDIT_OR(); e->setCurrentFont(font); }
QString VyTextEdit::family() const { VY_EDIT_OR(QString()); return e->fontFamily(); }
void VyTextEdit::setFamily(const QString& family) { VY_EDIT_OR(); e->setFontFamily(family); }
bool VyTextEdit::italic() const { VY_EDIT_OR(false); return e->fontItalic(); }
void VyTextEdit::setItalic(bool on) { VY_EDIT_OR(); e->setFontItalic(on); }
bool VyTextEdit::underline() const { VY_EDIT_OR(false); return e->fontUnderline(); }
void VyTextEdit::setUnderline(bool on) { VY_EDIT_OR(); e->setFontUnderline(on); }
int VyTextEdit::weight() const { VY_EDIT_OR(0); return e->fontWeight(); }
// QFont weights run from 0 to 99; other numbers are ignored.
void VyTextEdit::setWeight(int weight)
{
    VY_EDIT_OR();
    if (weight >= 0 && weight <= 99)
        e->setFontWeight(weight);
}

bool VyTextEdit::bold() const { VY_EDIT_OR(false); return e->fontWeight() >= QFont::Bold; }
void VyTextEdit::setBold(bool on) { VY_EDIT_OR(); e->setFontWeight(on ? QFont::Bold : QFont::Normal); }
int VyTextEdit::pointSize() const { VY_EDIT_OR(0); return int(e->fontPointSize()); }

// A size of 0 or less makes no font: ignored.
void VyTextEdit::setPointSize(int size)
{
    VY_EDIT_OR();
    if (size > 0)
        e->setFontPointSize(size);
}

int VyTextEdit::autoFormatting() const { VY_EDIT_OR(0); return int(e->autoFormatting()); }
void VyTextEdit::setAutoFormatting(int flags) { VY_EDIT_OR(); e->setAutoFormatting(QTextEdit::AutoFormatting(flags)); }
bool VyTextEdit::tabChangesFocus() const { VY_EDIT_OR(false); return e->tabChangesFocus(); }
void VyTextEdit::setTabChangesFocus(bool on) { VY_EDIT_OR(); e->setTabChangesFocus(on); }
int VyTextEdit::lineWrapMode() const { VY_EDIT_OR(0); return e->lineWrapMode(); }

void VyTextEdit::setLineWrapMode(int mode)
{
    VY_EDIT_OR();
    if (mode >= NoLineWrap && mode <= FixedColumnWidth)
        e->setLineWrapMode(QTextEdit::LineWrapMode(mode));
}

int VyTextEdit::wordWrapMode() const { VY_EDIT_OR(0); return LongWordWrap::of(e)->mode(); }

void VyTextEdit::setWordWrapMode(int mode)
{
    VY_EDIT_OR();
    if (mode >= NoWrap && mode <= WrapAtWordBoundaryOrAnywhere)
        LongWordWrap::of(e)->setMode(QTextOption::WrapMode(mode));
}

int VyTextEdit::lineWrapColumnOrWidth() const { VY_EDIT_OR(0); return e->lineWrapColumnOrWidth(); }
void VyTextEdit::setLineWrapColumnOrWidth(int w) { VY_EDIT_OR(); e->setLineWrapColumnOrWidth(w); }
bool VyTextEdit::overwriteMode() const { VY_EDIT_OR(false); return e->overwriteMode(); }
void VyTextEdit::setOverwriteMode(bool on) { VY_EDIT_OR(); e->setOverwriteMode(on); }
// Qt 5 keeps the tab stop as a distance; scripts read and write whole pixels.
int VyTextEdit::tabStopWidth() const { VY_EDIT_OR(0); return qRound(e->tabStopDistance()); }
void VyTextEdit::setTabStopWidth(int width) { VY_EDIT_OR(); e->setTabStopDistance(width); }
bool VyTextEdit::acceptRichText() const { VY_EDIT_OR(false); return e->acceptRichText(); }
void VyTextEdit::setAcceptRichText(bool on) { VY_EDIT_OR(); e->setAcceptRichText(on); }
int VyTextEdit::cursorWidth() const { VY_EDIT_OR(0); return e->cursorWidth(); }
void VyTextEdit::setCursorWidth(int width) { VY_EDIT_OR(); e->setCursorWidth(width); }
int VyTextEdit::textInteractionFlags() const { VY_EDIT_OR(0); return int(e->textInteractionFlags()); }

void VyTextEdit::setTextInteractionFlags(int flags)
{
    VY_EDIT_OR();
    e->setTextInteractionFlags(Qt::TextInteractionFlags(flags));
}

// ---------------------------------------------------------------------------

bool VyTextEdit::find(const QString& expression, bool caseSensitive, bool wholeWord, bool backward)
{
    VY_EDIT_OR(false);
    QTextDocument::FindFlags flags;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (backward)
        flags |= QTextDocument::FindBackward;
    return e->find(expression, flags);
}

bool VyTextEdit::find(const QString& expression, bool caseSensitive, bool wholeWord)
{
    return find(expression, caseSensitive, wholeWord, false);
}

bool VyTextEdit::find(const QString& expression, bool caseSensitive) { return find(expression, caseSensitive, false, false); }
bool VyTextEdit::find(const QString& expression) { return find(expression, false, false, false); }

void VyTextEdit::ensureCursorVisible() { VY_EDIT_OR(); e->ensureCursorVisible(); }
QString VyTextEdit::anchorAt(const QPoint& pos) const { VY_EDIT_OR(QString()); return e->anchorAt(pos); }
void VyTextEdit::cut() { VY_EDIT_OR(); e->cut(); }
void VyTextEdit::copy() { VY_EDIT_OR(); e->copy(); }
void VyTextEdit::paste() { VY_EDIT_OR(); e->paste(); }
void VyTextEdit::undo() { VY_EDIT_OR(); e->undo(); }
void VyTextEdit::redo() { VY_EDIT_OR(); e->redo(); }
void VyTextEdit::clear() { VY_EDIT_OR(); e->clear(); }
void VyTextEdit::selectAll() { VY_EDIT_OR(); e->selectAll(); }

// `steps` single moves; with mark the anchor stays, which extends the
// selection. The moves end where the cursor cannot go further, so a huge
// count does not spin.
void VyTextEdit::move(QTextCursor::MoveOperation operation, bool mark, int steps)
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    const QTextCursor::MoveMode mode = mark ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    for (int i = 0; i < steps; ++i)
        if (!cursor.movePosition(operation, mode))
            break;
    e->setTextCursor(cursor);
}

// Moves the cursor line by line until the distance covered reaches the
// viewport's height, then steps back one line and scrolls the view by a
// page. On the first or last line the cursor stops and nothing scrolls.
void VyTextEdit::scrollByPage(QTextCursor::MoveOperation operation, bool mark)
{
    VY_EDIT_OR();
    const QTextCursor::MoveMode mode = mark ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    QTextCursor cursor = e->textCursor();
    qreal previousTop = e->cursorRect(cursor).top();
    qreal covered = 0;
    for (;;) {
        const qreal top = e->cursorRect(cursor).top();
        covered += qAbs(top - previousTop);
        previousTop = top;
        if (!cursor.movePosition(operation, mode))
            break;
        if (e->viewport()->height() > covered)
            continue;
        const bool upward = operation == QTextCursor::Up;
        cursor.movePosition(upward ? QTextCursor::Down : QTextCursor::Up, mode);
        e->verticalScrollBar()->triggerAction(upward ? QAbstractSlider::SliderPageStepSub
                                                     : QAbstractSlider::SliderPageStepAdd);
        break;
    }
    e->setTextCursor(cursor);
}

void VyTextEdit::backspace()
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    cursor.deletePreviousChar();
    e->setTextCursor(cursor);
}

void VyTextEdit::del()
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    cursor.deleteChar();
    e->setTextCursor(cursor);
}

void VyTextEdit::insertBlock()
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    cursor.insertBlock();
    e->setTextCursor(cursor);
}

// Select back to the previous word start; deleting then removes the selection.
void VyTextEdit::backspaceWord()
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    cursor.deletePreviousChar();
    e->setTextCursor(cursor);
}

void VyTextEdit::deleteWord()
{
    VY_EDIT_OR();
    QTextCursor cursor = e->textCursor();
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    cursor.deleteChar();
    e->setTextCursor(cursor);
}

void VyTextEdit::insertPlainText(const QString& text) { VY_EDIT_OR(); e->insertPlainText(text); }
void VyTextEdit::insertHtml(const QString& text) { VY_EDIT_OR(); e->insertHtml(text); }
void VyTextEdit::append(const QString& text) { VY_EDIT_OR(); e->append(text); }
void VyTextEdit::scrollToAnchor(const QString& name) { VY_EDIT_OR(); e->scrollToAnchor(name); }
void VyTextEdit::zoomIn(int range) { VY_EDIT_OR(); e->zoomIn(range); }
void VyTextEdit::zoomOut(int range) { VY_EDIT_OR(); e->zoomOut(range); }

QString VyTextEdit::text(int blockIdx) const
{
    VY_EDIT_OR(QString());
    const QTextBlock block = e->document()->findBlockByNumber(blockIdx);
    return block.isValid() ? block.text() : QString();
}

bool VyTextEdit::hasSelectedText() const { VY_EDIT_OR(false); return e->textCursor().hasSelection(); }
QString VyTextEdit::selectedText() const { VY_EDIT_OR(QString()); return e->textCursor().selectedText(); }
int VyTextEdit::selectionStart() const { VY_EDIT_OR(0); return e->textCursor().selectionStart(); }
int VyTextEdit::selectionEnd() const { VY_EDIT_OR(0); return e->textCursor().selectionEnd(); }

int VyTextEdit::paragraphOf(int position) const
{
    VY_EDIT_OR(0);
    return e->document()->findBlock(position).blockNumber();
}

int VyTextEdit::columnOf(int position) const
{
    VY_EDIT_OR(0);
    return position - e->document()->findBlock(position).position();
}

int VyTextEdit::selectionParaStart() const { return paragraphOf(selectionStart()); }
int VyTextEdit::selectionIndexStart() const { return columnOf(selectionStart()); }
int VyTextEdit::selectionParaEnd() const { return paragraphOf(selectionEnd()); }
int VyTextEdit::selectionIndexEnd() const { return columnOf(selectionEnd()); }

// ---------------------------------------------------------------------------

#define VY_BROWSER_OR(fallback) \
    QTextBrowser* const b = browser(); \
    if (!b) \
        return fallback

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

QTextBrowser* VyTextBrowser::browser() const { return qobject_cast<QTextBrowser*>(edit()); }

QString VyTextBrowser::source() const { VY_BROWSER_OR(QString()); return b->source().toString(); }
void VyTextBrowser::setSource(const QString& source) { VY_BROWSER_OR(); b->setSource(QUrl(source)); }
QStringList VyTextBrowser::searchPaths() const { VY_BROWSER_OR(QStringList()); return b->searchPaths(); }
void VyTextBrowser::setSearchPaths(const QStringList& paths) { VY_BROWSER_OR(); b->setSearchPaths(paths); }
bool VyTextBrowser::isBackwardAvailable() const { VY_BROWSER_OR(false); return b->isBackwardAvailable(); }
bool VyTextBrowser::isForwardAvailable() const { VY_BROWSER_OR(false); return b->isForwardAvailable(); }
int VyTextBrowser::backwardCount() const { VY_BROWSER_OR(0); return b->backwardHistoryCount(); }
int VyTextBrowser::forwardCount() const { VY_BROWSER_OR(0); return b->forwardHistoryCount(); }
bool VyTextBrowser::openExternalLinks() const { VY_BROWSER_OR(false); return b->openExternalLinks(); }
void VyTextBrowser::setOpenExternalLinks(bool on) { VY_BROWSER_OR(); b->setOpenExternalLinks(on); }
bool VyTextBrowser::openLinks() const { VY_BROWSER_OR(false); return b->openLinks(); }
void VyTextBrowser::setOpenLinks(bool on) { VY_BROWSER_OR(); b->setOpenLinks(on); }

void VyTextBrowser::clearHistory() { VY_BROWSER_OR(); b->clearHistory(); }

// History lookups accept 0 up to the forward count only; the index then
// goes to the browser as it is.
bool VyTextBrowser::inForwardHistory(int index) const { return index >= 0 && index < forwardCount(); }

QString VyTextBrowser::historyTitle(int index) const
{
    VY_BROWSER_OR(QString());
    return inForwardHistory(index) ? b->historyTitle(index) : QString();
}

QString VyTextBrowser::historyUrl(int index) const
{
    VY_BROWSER_OR(QString());
    return inForwardHistory(index) ? b->historyUrl(index).toString() : QString();
}

void VyTextBrowser::backward() { VY_BROWSER_OR(); b->backward(); }
void VyTextBrowser::forward() { VY_BROWSER_OR(); b->forward(); }
void VyTextBrowser::home() { VY_BROWSER_OR(); b->home(); }
void VyTextBrowser::reload() { VY_BROWSER_OR(); b->reload(); }

void VyTextBrowser::handleSourceChanged(const QUrl& link) { emit sourceChanged(link.toString()); }
void VyTextBrowser::handleHighlighted(const QUrl& link) { emit highlighted(link.toString()); }

void VyTextBrowser::handleAnchorClicked(const QUrl& link)
{
    const QString text = link.toString();
    emit linkClicked(text);
    emit anchorClicked(link.fragment(), text);
}
