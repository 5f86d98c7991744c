#ifndef VJLAYOUT_H
#define VJLAYOUT_H

#include "vybounds.h"
#include "vyfactory.h"
#include "vyscriptwrappedobject.h"

#include <QBoxLayout>

class QGridLayout;
class QLayout;
class VyWidget;

// Script wrapper of a QLayout and base of the box and grid layout wrappers.
// A wrapper is a view: it never deletes its layout, which belongs to the
// widget or layout it was made in. Members check that the layout still
// exists and do nothing once it is gone.
class VyLayout : public VyScriptWrappedObject
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin)
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin)
    Q_PROPERTY(int bottomMargin READ bottomMargin WRITE setBottomMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(bool autoAdd READ autoAdd WRITE setAutoAdd)
public:
    explicit VyLayout(QLayout* layout);
    ~VyLayout() override;

    // The layout behind a wrapper argument, or null.
    static QLayout* layoutOf(const VyLayout* wrapper) { return wrapper ? wrapper->layout() : nullptr; }

    // Whether widget w, or every widget that layout child holds, may join
    // layout: a widget placed there becomes a child of the layout's widget,
    // so that widget itself or one above it would become its own ancestor
    // (Qt then walks the parent chain forever). A refusal is warned about.
    static bool mayHoldWidget(const QLayout* layout, const QWidget* w);
    static bool mayHoldLayout(const QLayout* layout, const QLayout* child);

    // A spacing, strut or handle width bounded by the
    // largest window side: Qt sums them in int without a test, and a sum
    // that overflows keeps its geometry pass running for minutes. Tens of
    // thousands of such extremes in one layout still fit.
    static constexpr int kMaxAmount = int(VyBounds::kMaxWindowSide);
    static int boundedAmount(int v) { return qBound(-kMaxAmount, v, kMaxAmount); }
    // A stretch factor is a share and no share is below none: Qt divides the
    // space by the sum of the factors, so factors of both signs that nearly
    // cancel hand one item many times the space, and the sums of sizes that
    // follow overflow and never settle (the box's geometry pass then loops).
    static int boundedStretch(int v) { return qBound(0, v, kMaxAmount); }

    int margin() const;
    void setMargin(int margin);
    int leftMargin() const;
    void setLeftMargin(int margin);
    int topMargin() const;
    void setTopMargin(int margin);
    int rightMargin() const;
    void setRightMargin(int margin);
    int bottomMargin() const;
    void setBottomMargin(int margin);
    int spacing() const;
    void setSpacing(int spacing);
    bool autoAdd() const;
    void setAutoAdd(bool on);

public slots:
    QLayout* getLayout() const { return layout(); }
    void addWidget(VyWidget* item);

protected:
    QLayout* layout() const;
    // Nests child into parent the way Qt3's layout constructors did: the
    // child becomes a QObject child of parent and one of its items.
    static void nestLayout(QLayout* parent, QLayout* child);

private:
    void changeMargins(int left, int top, int right, int bottom);
};

class VyBoxLayout : public VyLayout
{
    Q_OBJECT
    // An int, so that a script's out-of-range number never becomes a
    // Direction value; the Direction enumeration names the valid ones.
    Q_PROPERTY(int direction READ direction WRITE setDirection)
public:
    enum Direction {
        LeftToRight = QBoxLayout::LeftToRight,
        RightToLeft = QBoxLayout::RightToLeft,
        TopToBottom = QBoxLayout::TopToBottom,
        BottomToTop = QBoxLayout::BottomToTop
    };
    Q_ENUM(Direction)

    VyBoxLayout(VyLayout* parent, Direction direction = LeftToRight);
    VyBoxLayout(VyWidget* parent, Direction direction = LeftToRight);

    int direction() const;
    void setDirection(int direction);

public slots:
    void addSpacing(int size);
    void addStretch(int stretch);
    void addStretch() { addStretch(0); }
    void addStrut(int size);
    void addWidget(VyWidget* item, int stretch);
    void addWidget(VyWidget* item) { addWidget(item, 0); }
    void addLayout(VyLayout* item, int stretch);
    void addLayout(VyLayout* item) { addLayout(item, 0); }

protected:
    explicit VyBoxLayout(QBoxLayout* layout);
    QBoxLayout* boxLayout() const;
};

class VyHBoxLayout : public VyBoxLayout
{
    Q_OBJECT
public:
    explicit VyHBoxLayout(VyLayout* parent);
    explicit VyHBoxLayout(VyWidget* parent);
};

class VyVBoxLayout : public VyBoxLayout
{
    Q_OBJECT
public:
    explicit VyVBoxLayout(VyLayout* parent);
    explicit VyVBoxLayout(VyWidget* parent);
};

class VyGridLayout : public VyLayout
{
    Q_OBJECT
public:
    explicit VyGridLayout(VyLayout* parent);
    explicit VyGridLayout(VyWidget* parent);

    // QGridLayout grows to the highest row or column it is given and
    // overflows on indices near INT_MAX; cells beyond this bound are refused
    // (from scripts and in forms). A negative span reaches to the last row
    // or column, as in QGridLayout.
    static constexpr qint64 kMaxGridCells = 1 << 16;
    static bool cellInGrid(qint64 first, qint64 span = 1)
    {
        return first >= 0 && first < kMaxGridCells && span > -kMaxGridCells && span <= kMaxGridCells - first;
    }

public slots:
    void setRowStretch(int row, int stretch);
    int rowStretch(int row) const;
    void setColStretch(int col, int stretch);
    int colStretch(int col) const;
    void setRowSpacing(int row, int minSize);
    int rowSpacing(int row) const;
    void setColSpacing(int col, int minSize);
    int colSpacing(int col) const;
    int rowCount() const;
    int colCount() const;
    void addWidget(VyWidget* item, int row, int col, int rowSpan, int colSpan);
    void addWidget(VyWidget* item, int row, int col, int rowSpan) { addWidget(item, row, col, rowSpan, 1); }
    void addWidget(VyWidget* item, int row, int col) { addWidget(item, row, col, 1, 1); }
    void addLayout(VyLayout* item, int row, int col, int rowSpan, int colSpan);
    void addLayout(VyLayout* item, int row, int col, int rowSpan) { addLayout(item, row, col, rowSpan, 1); }
    void addLayout(VyLayout* item, int row, int col) { addLayout(item, row, col, 1, 1); }
    void addMultiCellWidget(VyWidget* item, int fromRow, int toRow, int fromCol, int toCol);
    void addMultiCellLayout(VyLayout* item, int fromRow, int toRow, int fromCol, int toCol);

private:
    QGridLayout* gridLayout() const;
};

// Scripts cannot construct a VyLayout: both create operations give nothing.
class VyLayoutFactory : public VyTCustomClassFactory<VyLayout>
{
public:
    explicit VyLayoutFactory(const VyGuid& classID) : VyTCustomClassFactory<VyLayout>(classID, QScriptEngine::QtOwnership) {}
    QObject* createDefaultInstance() const override { return nullptr; }
    QObject* createInstanceFromArgs(const QVariantList&) const override { return nullptr; }
};

#endif
