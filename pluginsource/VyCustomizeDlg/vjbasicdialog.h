#ifndef VJBASICDIALOG_H
#define VJBASICDIALOG_H

#include "vjdialog.h"
#include "vybasicdialog.h"

class VyButton;
class VyLayout;

// The host's dialog frame as scripts get it: parented to the host's dialog
// parent and named "ScriptBasicDialog".
class VjBasicDialogWidget : public VyBasicDialog
{
    Q_OBJECT
public:
    VjBasicDialogWidget();
    ~VjBasicDialogWidget() override;
};

// Script wrapper of the host's dialog frame: the accept, apply, cancel and
// help buttons of the frame and a content area that scripts fill. Widget,
// layout and button arguments that are null, gone, of the wrong kind or
// that would hold the dialog itself are ignored.
class VjBasicDialog : public VyDialog
{
    Q_OBJECT
public:
    VjBasicDialog();

public slots:
    void addLayout(VyLayout* layout, int stretch);
    void addLayout(VyLayout* layout) { addLayout(layout, 0); }
    void addWidget(VyWidget* child, int stretch, int alignment);
    void addWidget(VyWidget* child, int stretch) { addWidget(child, stretch, 0); }
    void addWidget(VyWidget* child) { addWidget(child, 0, 0); }
    void addStretch(int stretch);
    void addStretch() { addStretch(0); }
    void addSpacing(int spacing);
    void addButton(VyButton* btn, int index);
    void addButton(VyButton* btn) { addButton(btn, 1); }
    void insertWidget(int index, VyWidget* child, int stretch, int alignment);
    void insertWidget(int index, VyWidget* child, int stretch) { insertWidget(index, child, stretch, 0); }
    void insertWidget(int index, VyWidget* child) { insertWidget(index, child, 0, 0); }
    void insertLayout(int index, VyLayout* layout, int stretch);
    void insertLayout(int index, VyLayout* layout) { insertLayout(index, layout, 0); }

    void setAcceptButtonText(const QString& text);
    void setApplyButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    void showAcceptButton(bool onOff);
    void showApplyButton(bool onOff);
    void showCancelButton(bool onOff);
    void showHelpButton(bool onOff);
    // These show or hide the button, as scripts have always relied on; the
    // setXxxButtonEnabled slots enable it.
    void enableApplyButton(bool onOff) { showApplyButton(onOff); }
    void enableCancelButton(bool onOff) { showCancelButton(onOff); }
    void enableHelpButton(bool onOff) { showHelpButton(onOff); }
    void setAcceptButtonEnabled(bool onOff);
    void setApplyButtonEnabled(bool onOff);
    void setCancelButtonEnabled(bool onOff);
    void setHelpButtonEnabled(bool onOff);
    void setDefaultButton(VyButton* btn);
    void setAcceptButtonAsDefault();
    void setApplyButtonAsDefault();
    void setCancelButtonAsDefault();
    void setHelpButtonAsDefault();

signals:
    void applyClicked();

private:
    VyBasicDialog* frame() const;
    QWidget* acceptableWidget(VyWidget* child) const;
    QLayout* detachedLayout(VyLayout* layout) const;
    int contentIndex(int index) const;
};

#endif
