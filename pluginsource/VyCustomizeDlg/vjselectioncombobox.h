#ifndef VJSELECTIONCOMBOBOX_H
#define VJSELECTIONCOMBOBOX_H

#include "vjwidget.h"
#include "vyscene.h"

#include <QObjectList>

class VyPropertySelectionDropDown;

// Script wrappers of the host's scene selection drop-downs. Each member is
// one call on the host drop-down; node and property lists pass as script
// arrays, of which only the elements of the right class are handed on, in
// order. Once the drop-down is gone, members do nothing and return defaults.
class VyNodeSelectionComboBox : public VyWidget
{
    Q_OBJECT
public:
    // A drop-down over nodes of nodeType; allowNone adds an entry that
    // clears the selection.
    explicit VyNodeSelectionComboBox(VyWidget* parent, const QString& nodeType = QStringLiteral("VyNode"),
                                     bool allowNone = false);

public slots:
    void showPopup();
    void hidePopup();
    QObjectList getNodes() const;
    void setNodes(const QObjectList& nodes);
    void setNode(VyNode* node);
    VyNode* getSelectedNode() const;
    void setSelectedNode(VyNode* node);
    void clearNodeSelection();

signals:
    void nodeSelectionChanged();
};

class VyPropertySelectionComboBox : public VyWidget
{
    Q_OBJECT
public:
    explicit VyPropertySelectionComboBox(VyWidget* parent);

public slots:
    void setEditMode(bool onOff);
    void setShowHidden(bool onOff);
    void showPopup();
    void hidePopup();
    QObjectList getNodes() const;
    void setNodes(const QObjectList& nodes);
    void setNode(VyNode* node);
    void setPopUpMinWidth(int width);
    void setPopUpHeight(int height);
    void setNumericOnly(bool onOff);
    void setTransformOnly(bool onOff);
    void setMorphOnly(bool onOff);
    void setPublicOnly(bool onOff);
    void setPrivateOnly(bool onOff);
    VyProperty* getSelectedProperty() const;
    void setSelectedProperty(VyProperty* prop);
    void clearPropertySelection();
    QObjectList getExcludeList() const;
    void setExcludeList(const QObjectList& properties);

signals:
    void propertySelectionChanged();

protected:
    // Wraps a drop-down made by a subclass, forwarding its selection signal.
    VyPropertySelectionComboBox(VyPropertySelectionDropDown* dropDown, const QString& name);
};

class VyMorphSelectionComboBox : public VyPropertySelectionComboBox
{
    Q_OBJECT
public:
    explicit VyMorphSelectionComboBox(VyWidget* parent);

public slots:
    VyMorph* getSelectedMorph() const;
    void setSelectedMorph(VyMorph* morph);
};

// Factory of VyNodeSelectionComboBox: a VyWidget parent, then optionally the
// node type (as text) and the allow-none flag (as a bool).
class VyNodeSelectionComboBoxFactory : public VyTScriptWidgetFactory<VyNodeSelectionComboBox>
{
public:
    using VyTScriptWidgetFactory<VyNodeSelectionComboBox>::VyTScriptWidgetFactory;
    QObject* createInstanceFromArgs(const QVariantList& args) const override;
};

#endif
