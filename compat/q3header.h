#ifndef Q3HEADER_H
#define Q3HEADER_H

#include <QHeaderView>

class Q3HeaderPrivate;
class Q3ListView;

// Qt3-style header on QHeaderView (horizontal).
//
// Qt3 kept click, resize and stretch switches per section and for the header
// as a whole; QHeaderView has one clickable switch and per-section resize
// modes. This class keeps the Qt3 switches and derives each section's Qt 5
// resize mode from them:
//  - stretched (whole header or that section, or the list view's AllColumns /
//    LastColumn mode): QHeaderView::Stretch;
//  - a list-view column in Maximum width mode: ResizeToContents;
//  - resizing off: Fixed; otherwise Interactive.
// Section -1 means "all sections": setting it sets the whole-header value and
// drops the per-section ones; reading it reads the whole-header value.
//
// Signals keep their Qt3 names and order: pressed(section) on a press,
// released(section) then clicked(section) on the release, only for
// click-enabled sections and not on a resize handle. sizeChange() and
// indexChange() relay QHeaderView's sectionResized() and sectionMoved();
// sectionHandleDoubleClicked(int) is QHeaderView's own signal. clicked and
// pressed overload QAbstractItemView's signals of the same name: connect
// them with SIGNAL() or qOverload<int>.
class Q3Header : public QHeaderView
{
    Q_OBJECT
public:
    explicit Q3Header(QWidget *parent = nullptr, const char *name = nullptr);
    ~Q3Header() override;

    bool isMovingEnabled() const;
    void setMovingEnabled(bool enable);

    bool isClickEnabled(int section = -1) const;
    void setClickEnabled(bool enable, int section = -1);
    bool isResizeEnabled(int section = -1) const;
    void setResizeEnabled(bool enable, int section = -1);
    bool isStretchEnabled() const;
    bool isStretchEnabled(int section) const;
    void setStretchEnabled(bool enable);
    void setStretchEnabled(bool enable, int section);

Q_SIGNALS:
    void clicked(int section);
    void pressed(int section);
    void released(int section);
    void sizeChange(int section, int oldSize, int newSize);
    void indexChange(int section, int fromIndex, int toIndex);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    friend class Q3ListView;
    // Column hints from the owning list view: columns that size to their
    // content, and the list view's stretch mode (0 none, 1 all, 2 last).
    void setListViewHints(const QVector<bool> &autoWidth, int stretchMode);
    void applySectionModes();
    void setClickableFor(int section);

    Q3HeaderPrivate *d;
};

#endif
