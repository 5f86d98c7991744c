#ifndef VJHEADER_H
#define VJHEADER_H

#include "vjwidget.h"

class Q3Header;

// Script wrapper of a Qt3-style header: the row of column buttons over a
// list view. The list view hands out a new wrapper of its header on every
// call; the header stays with the list view.
class VyHeader : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(bool movingEnabled READ isMovingEnabled WRITE setMovingEnabled)
    Q_PROPERTY(bool stretchEnabled READ isStretchEnabled WRITE setStretchEnabled)
    Q_PROPERTY(bool clickEnabled READ isClickEnabled WRITE setClickEnabled)
    Q_PROPERTY(bool resizeEnabled READ isResizeEnabled WRITE setResizeEnabled)

public:
    // A new header under the parent's widget.
    explicit VyHeader(VyWidget* parent);
    // Wraps header; for a null header, a parentless header of the wrapper's
    // own, which goes with the wrapper.
    explicit VyHeader(Q3Header* header);
    ~VyHeader() override;

    bool isMovingEnabled() const;
    void setMovingEnabled(bool on);
    // The whole header's switches (section -1: all sections).
    bool isStretchEnabled() const;
    void setStretchEnabled(bool on);
    bool isClickEnabled() const { return isClickEnabled(-1); }
    void setClickEnabled(bool on) { setClickEnabled(on, -1); }
    bool isResizeEnabled() const { return isResizeEnabled(-1); }
    void setResizeEnabled(bool on) { setResizeEnabled(on, -1); }

public slots:
    void setClickEnabled(bool yesNo, int section);
    void setResizeEnabled(bool yesNo, int section);
    void setStretchEnabled(bool yesNo, int section);
    bool isClickEnabled(int section) const;
    bool isResizeEnabled(int section) const;
    bool isStretchEnabled(int section) const;

signals:
    void clicked(int section);
    void pressed(int section);
    void released(int section);
    void sizeChange(int section, int oldSize, int newSize);
    void indexChange(int section, int fromIndex, int toIndex);
    void sectionHandleDoubleClicked(int section);

private:
    Q3Header* header() const;
    void init(Q3Header* header);

    bool m_ownsHeader = false;
};

#endif
