/*
 * Keeps click, resize and stretch switches per section and turns them into the state QHeaderView
 * understands. Resize and stretch changes, list view hints and a new section count all lead to
 * applySectionModes(), which works out each section's mode afresh. Click switches are applied
 * later, around each mouse press and release, because the base class knows only one clickable
 * flag. The base class's signals are relayed under the Qt3 names, except released(), which the
 * release handler emits itself.
 */
#include "q3header.h"

#include <QHash>
#include <QMouseEvent>

class Q3HeaderPrivate
{
public:
    // One Qt3 switch: a whole-header value and per-section overrides.
    struct Switch {
        bool all = true;
        QHash<int, bool> sections;
        // A section without an override follows the whole-header value. After set(false, 2)
        // section 2 is off; a later set(true, -1) drops that override and section 2 reads true
        // again.
        bool value(int section) const { return section < 0 ? all : sections.value(section, all); }
        void set(bool on, int section)
        {
            if (section < 0) {
                all = on;
                sections.clear();
            } else {
                sections.insert(section, on);
            }
        }
    };
    Switch click;
    Switch resize;
    Switch stretch;
    QVector<bool> autoWidth;
    int stretchMode = 0;
    int pressedSection = -1;   // the press that reached pressed()
    int pressSection = -1;     // the section under the last press
    bool applying = false;
};

Q3Header::Q3Header(QWidget *parent, const char *name)
    : QHeaderView(Qt::Horizontal, parent), d(new Q3HeaderPrivate)
{
    // Stretching starts off, while the click and resize switches start on.
    d->stretch.all = false;
    if (name)
        setObjectName(QString::fromLatin1(name));
    setSectionsClickable(true);
    setSectionsMovable(true);
    setStretchLastSection(false);
    // Remembers that the base class really reported this press; mouseReleaseEvent() emits
    // released() only then.
    connect(this, &QHeaderView::sectionPressed, this, [this](int s) {
        d->pressedSection = s;
        emit pressed(s);
    });
    connect(this, &QHeaderView::sectionClicked, this, [this](int s) { emit clicked(s); });
    connect(this, &QHeaderView::sectionResized, this, &Q3Header::sizeChange);
    connect(this, &QHeaderView::sectionMoved, this, &Q3Header::indexChange);
    // Sections added later arrive with the base class's default mode, so the modes are derived
    // again.
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { applySectionModes(); });
}

Q3Header::~Q3Header()
{
    delete d;
}

bool Q3Header::isMovingEnabled() const
{
    return sectionsMovable();
}

void Q3Header::setMovingEnabled(bool enable)
{
    setSectionsMovable(enable);
}

bool Q3Header::isClickEnabled(int section) const
{
    return d->click.value(section);
}

void Q3Header::setClickEnabled(bool enable, int section)
{
    d->click.set(enable, section);
    // Only the whole-header value is passed on here; a per-section override takes effect in
    // setClickableFor() when the mouse is pressed.
    setSectionsClickable(d->click.all);
}

bool Q3Header::isResizeEnabled(int section) const
{
    return d->resize.value(section);
}

void Q3Header::setResizeEnabled(bool enable, int section)
{
    d->resize.set(enable, section);
    applySectionModes();
}

bool Q3Header::isStretchEnabled() const
{
    return d->stretch.all;
}

bool Q3Header::isStretchEnabled(int section) const
{
    return d->stretch.value(section);
}

void Q3Header::setStretchEnabled(bool enable)
{
    setStretchEnabled(enable, -1);
}

void Q3Header::setStretchEnabled(bool enable, int section)
{
    d->stretch.set(enable, section);
    applySectionModes();
}

void Q3Header::setListViewHints(const QVector<bool> &autoWidth, int stretchMode)
{
    d->autoWidth = autoWidth;
    d->stretchMode = stretchMode;
    applySectionModes();
}

void Q3Header::applySectionModes()
{
    // Changing a mode can resize sections and so run receivers of sizeChange(). A call coming back
    // from there returns at once instead of starting a nested pass.
    if (d->applying)
        return;
    d->applying = true;
    const int n = count();
    for (int s = 0; s < n; ++s) {
        const bool stretched = d->stretch.value(s) || d->stretchMode == 1
                || (d->stretchMode == 2 && s == n - 1);
        // Stretching beats content width, which beats a fixed size. With hints {true, false},
        // resizing off and no stretching, section 0 becomes ResizeToContents and section 1 Fixed.
        // Sections beyond the end of the hints count as not automatic.
        ResizeMode mode = Interactive;
        if (stretched)
            mode = Stretch;
        else if (s < d->autoWidth.size() && d->autoWidth.at(s))
            mode = ResizeToContents;
        else if (!d->resize.value(s))
            mode = Fixed;
        if (sectionResizeMode(s) != mode)
            setSectionResizeMode(s, mode);
    }
    d->applying = false;
}

// QHeaderView has one clickable switch; set it to the switch of the section
// under the pointer for the duration of one press or release.
void Q3Header::setClickableFor(int section)
{
    setSectionsClickable(section >= 0 ? d->click.value(section) : d->click.all);
}

void Q3Header::mousePressEvent(QMouseEvent *e)
{
    // Cleared first, so a press the base class does not report, such as one on a resize handle,
    // leaves no section for released().
    d->pressedSection = -1;
    d->pressSection = logicalIndexAt(e->pos());
    setClickableFor(d->pressSection);
    QHeaderView::mousePressEvent(e);
}

void Q3Header::mouseReleaseEvent(QMouseEvent *e)
{
    // Taken and reset before the signal, so each press yields at most one released(). The signal
    // goes out ahead of the base handler, which is what leads to clicked().
    const int pressedSection = d->pressedSection;
    d->pressedSection = -1;
    if (pressedSection >= 0)
        emit released(pressedSection);
    // Uses the section that was pressed, not the one under the pointer now.
    setClickableFor(d->pressSection);
    QHeaderView::mouseReleaseEvent(e);
    setSectionsClickable(d->click.all);
}
