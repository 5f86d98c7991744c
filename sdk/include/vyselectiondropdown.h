#ifndef VYSELECTIONDROPDOWN_H
#define VYSELECTIONDROPDOWN_H

#include "vycore_global.h"
#include "vyscene.h"
#include "vystyledbutton.h"

#include <QList>
#include <QPointer>

class QMenu;

// Buttons that pick one scene object from a pop-up list: a node, a property
// of some nodes, or a morph. The button shows the picked object's name (or
// "None"); clicking it opens the pop-up, and picking an entry selects it.
//
// Choices common to the three:
// - Each keeps a list of nodes (setNodes/setNode). Nulls and repeats are
//   dropped, the order is kept, and a node deleted later drops out.
// - Only an object the pop-up offers can be selected: setting another one is
//   ignored, null clears. When a change of the nodes or of a filter stops
//   offering the selected object, the selection is cleared. Every change of
//   the selection, by the user or a call, emits the selection signal once;
//   so does the deletion of the selected object, which clears it.
// - The pop-up is a menu filled when it opens; hidePopup closes it.
class VYCORE_EXPORT VySceneSelectionDropDown : public VyStyledButton
{
    Q_OBJECT
public:
    ~VySceneSelectionDropDown() override;

    VyNodeList getNodes() const;
    void setNodes(const VyNodeList& nodes);
    // A list of just that node; empty for null.
    void setNode(VyNode* node);

    void setPopUpMinWidth(int width);
    int getPopUpMinWidth() const;
    // Tallest the pop-up grows (0: as tall as its entries).
    void setPopUpHeight(int height);
    int getPopUpHeight() const;

    // The open pop-up, or null.
    QMenu* getPopup() const;

public slots:
    void showPopup();
    void hidePopup();

protected:
    explicit VySceneSelectionDropDown(QWidget* parent);

    // Adds the offered entries to the pop-up.
    virtual void fillPopup(QMenu* menu) = 0;
    // Clears the selection when it is no longer offered.
    virtual void revalidateSelection() = 0;
    // Shows the selected object's name on the button, and watches it: its
    // deletion calls selectionGone().
    void showSelection(QObject* selected);
    virtual void selectionGone() = 0;

private:
    QMetaObject::Connection m_watch;
    QList<QPointer<VyNode>> m_nodes;
    QPointer<QMenu> m_popup;
    int m_popUpMinWidth = 0;
    int m_popUpHeight = 0;
};

// Picks a node of one type. Without a node list it offers the scene's nodes;
// with one, the listed nodes. Either way only nodes of its type.
// allowNone adds a "None" entry that clears the selection.
class VYCORE_EXPORT VyNodeSelectionDropDown : public VySceneSelectionDropDown
{
    Q_OBJECT
public:
    explicit VyNodeSelectionDropDown(const QString& nodeType = QStringLiteral("VyNode"), bool allowNone = false,
                                     QWidget* parent = nullptr);

    QString getNodeType() const { return m_nodeType; }
    bool getAllowNone() const { return m_allowNone; }

    VyNodeList getOfferedNodes() const;
    VyNode* getSelectedNode() const { return m_selected.data(); }
    void setSelectedNode(VyNode* node);
    void clearSelection();

signals:
    void nodeSelectionChanged();

protected:
    void fillPopup(QMenu* menu) override;
    void revalidateSelection() override;
    void selectionGone() override;

private:
    QString m_nodeType;
    bool m_allowNone;
    QPointer<VyNode> m_selected;
};

// Picks a property of the listed nodes, through filters that all must pass:
// numeric, transform, morph, public (not private) and private only; hidden
// properties only with showHidden; in edit mode no locked property; never
// one on the exclude list. With several nodes the pop-up has a section per
// node.
class VYCORE_EXPORT VyPropertySelectionDropDown : public VySceneSelectionDropDown
{
    Q_OBJECT
public:
    explicit VyPropertySelectionDropDown(QWidget* parent = nullptr);

    void setEditMode(bool onOff);
    bool getEditMode() const { return m_editMode; }
    void setShowHidden(bool onOff);
    bool getShowHidden() const { return m_showHidden; }
    void setNumericOnly(bool onOff);
    bool getNumericOnly() const { return m_numericOnly; }
    void setTransformOnly(bool onOff);
    bool getTransformOnly() const { return m_transformOnly; }
    void setMorphOnly(bool onOff);
    bool getMorphOnly() const { return m_morphOnly; }
    void setPublicOnly(bool onOff);
    bool getPublicOnly() const { return m_publicOnly; }
    void setPrivateOnly(bool onOff);
    bool getPrivateOnly() const { return m_privateOnly; }

    VyPropertyList getExcludeList() const;
    void setExcludeList(const VyPropertyList& properties);

    VyPropertyList getOfferedProperties() const;
    VyProperty* getSelectedProperty() const { return m_selected.data(); }
    void setSelectedProperty(VyProperty* property);
    void clearPropertySelection();

signals:
    void propertySelectionChanged();

protected:
    virtual bool offers(const VyProperty* property) const;
    void fillPopup(QMenu* menu) override;
    void revalidateSelection() override;
    void selectionGone() override;

private:
    void setFilter(bool& filter, bool onOff);

    bool m_editMode = false;
    bool m_showHidden = false;
    bool m_numericOnly = false;
    bool m_transformOnly = false;
    bool m_morphOnly = false;
    bool m_publicOnly = false;
    bool m_privateOnly = false;
    QList<QPointer<VyProperty>> m_excluded;
    QPointer<VyProperty> m_selected;
};

// A property drop-down that offers morphs only, whatever its morph filter.
class VYCORE_EXPORT VyMorphSelectionDropDown : public VyPropertySelectionDropDown
{
    Q_OBJECT
public:
    explicit VyMorphSelectionDropDown(QWidget* parent = nullptr);

    VyMorph* getSelectedMorph() const;
    void setSelectedMorph(VyMorph* morph);

protected:
    bool offers(const VyProperty* property) const override;
};

#endif
