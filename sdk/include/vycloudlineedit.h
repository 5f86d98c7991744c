#ifndef VYCLOUDLINEEDIT_H
#define VYCLOUDLINEEDIT_H

#include "vycore_global.h"
#include <QLineEdit>

// A host line edit for search terms: a clear button, a "Search" placeholder,
// and searchRequested(text) when the user presses Return. Plug-ins may not
// wrap it as a plain widget; it exists as its own class so they can tell it
// apart.
class VYCORE_EXPORT VyCloudLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VyCloudLineEdit(QWidget* parent = nullptr);
    ~VyCloudLineEdit() override;

signals:
    void searchRequested(const QString& text);
};

#endif
