#ifndef VJDIALOG_H
#define VJDIALOG_H

#include "vjwidget.h"

class QDialog;
class VyButton;

// Script wrapper of a dialog that scripts build themselves, parented to the
// host's dialog parent. Unlike other widget wrappers it owns its dialog: the
// dialog is deleted (later) with the wrapper.
//
// It adds the Qt3-era extension area, which Qt 5's QDialog no longer has: a
// widget shown to the right of the dialog (orientation 1, the default) or
// below it, the dialog growing to a fixed size around both and going back to
// its earlier size and limits when the extension is hidden.
//
// The extension's wrapper may belong to the script, so the dialog holds it
// through a guard and holds the extension widget separately: when the script
// has collected the wrapper, the extension keeps working and extension()
// answers a new wrapper of the same widget.
class VyDialog : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool sizeGripEnabled READ isSizeGripEnabled WRITE setSizeGripEnabled)
public:
    VyDialog();
    ~VyDialog() override;

    QString caption() const;
    void setCaption(const QString& caption);
    int orientation() const;
    void setOrientation(int orientation);
    bool isSizeGripEnabled() const;
    void setSizeGripEnabled(bool on);

public slots:
    bool exec();
    bool close();
    void setAcceptButton(VyButton* btn);
    void setRejectButton(VyButton* btn);
    void setExtension(VyWidget* extension);
    VyWidget* extension();
    void showExtension() { showExtension(true); }
    void hideExtension() { showExtension(false); }
    void showExtension(bool onOff);

protected:
    // For subclasses that make their own kind of dialog; takes ownership.
    explicit VyDialog(QDialog* dialog);

    QDialog* dialog() const;
    // Whether w is the dialog or one of the widgets above it: such a widget
    // cannot be placed inside the dialog without making a cycle.
    bool isDialogOrAncestor(const QWidget* w) const;

private:
    void init();
    bool extensionShown() const;

    class Private;
    Private* d;
};

// VyDialog wrappers go to scripts with script ownership.
class VyDialogFactory : public VyTClassFactory<VyDialog>
{
public:
    explicit VyDialogFactory(const VyGuid& classID)
        : VyTClassFactory<VyDialog>(classID, QScriptEngine::ScriptOwnership) {}
};

#endif
