#ifndef VYBASICDIALOG_H
#define VYBASICDIALOG_H

#include "vycore_global.h"
#include <QDialog>

class QAbstractButton;
class QBoxLayout;
class QLayout;
class QPushButton;

// The host's standard dialog frame: a content area (a vertical box layout
// that callers fill) above a button row with the help button at the left and
// the accept, apply and cancel buttons at the right.
//
// - Accept runs the virtual apply() and then closes the dialog as accepted;
//   subclasses put their write-back in apply() and get it on Accept and
//   Apply alike. Apply runs apply(), emits applyClicked() and stays open.
//   Cancel rejects. Help emits helpClicked().
// - At first the accept and cancel buttons are shown and the accept button
//   is the default; apply and help are hidden.
// - addButton(button, index) puts a caller's button into the left part of
//   the button row: index 0 is before the help button, 1 just after it, and
//   so on; an index past the left part (or negative) puts it last there. The
//   dialog takes the button as its child.
// - Margins and spacing are the host style's PM_LayoutSpacing.
// - Its layouts and buttons are children that others may delete: once one
//   is gone the members that use it do nothing and its accessor gives null.
class VYCORE_EXPORT VyBasicDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VyBasicDialog(QWidget* parent = nullptr, const QString& name = QString());
    ~VyBasicDialog() override;

    virtual void addLayout(QLayout* layout, int stretch = 0);
    virtual void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    virtual void addStretch(int stretch = 0);
    virtual void addSpacing(int spacing);
    virtual void addButton(QAbstractButton* button, int index = 1);
    void insertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void insertLayout(int index, QLayout* layout, int stretch = 0);

    void setAcceptButtonText(const QString& text);
    void setApplyButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    void setHelpButtonText(const QString& text);
    void showAcceptButton(bool onOff);
    void showApplyButton(bool onOff);
    void showCancelButton(bool onOff);
    void showHelpButton(bool onOff);
    void setAcceptButtonEnabled(bool onOff);
    void setApplyButtonEnabled(bool onOff);
    void setCancelButtonEnabled(bool onOff);
    void setHelpButtonEnabled(bool onOff);
    // Makes button the one default button of the dialog; null clears it.
    void setDefaultButton(QPushButton* button);
    void setAcceptButtonAsDefault();
    void setApplyButtonAsDefault();
    void setCancelButtonAsDefault();
    void setHelpButtonAsDefault();

    QBoxLayout* contentLayout() const;
    QBoxLayout* buttonLayout() const;
    QPushButton* acceptButton() const;
    QPushButton* applyButton() const;
    QPushButton* cancelButton() const;
    QPushButton* helpButton() const;

public slots:
    void accept() override;

signals:
    void applyClicked();
    void helpClicked();

protected slots:
    // The dialog's write-back, run by Accept and by Apply. Does nothing here.
    virtual void apply();

private slots:
    void applyPressed();

private:
    class Private;
    Private* d;
};

#endif
