#ifndef VYOPTIONSFRAME_H
#define VYOPTIONSFRAME_H

#include "vycore_global.h"
#include <QFrame>

class VyRenderOptions;

// Base of the host's option pages (the customize dialog's pages among them).
// A page has a label (the tab text), an object name, and a modified flag that
// is false when the page is built; pages set it when they hold edits, and
// only they clear it.
//
// Virtual operations it adds, in this order: applyChanges (write the page's
// edits), resetOptions (show the host's current values again), applyValid
// (may the page be applied; the base says true), restoreOptions (read render
// options; the base ignores them). The first two do nothing in the base.
class VYCORE_EXPORT VyOptionsFrame : public QFrame
{
    Q_OBJECT
public:
    VyOptionsFrame(const QString& label, QWidget* parent = nullptr, const QString& name = QString());
    ~VyOptionsFrame() override;

    QString getLabel() const;
    bool isModified() const;
    void setModified(bool modified = true);

public slots:
    virtual void applyChanges();
    virtual void resetOptions();

public:
    virtual bool applyValid();
    virtual void restoreOptions(VyRenderOptions* options);

private:
    QString m_label;
    bool m_modified = false;
};

#endif
