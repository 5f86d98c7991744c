#ifndef VYBASE_H
#define VYBASE_H

#include "vycore_global.h"
#include <QObject>

// Base of the host's named objects (view tools among them). An object's name
// is its QObject object name, which also serves as its key in interface files.
class VYCORE_EXPORT VyBase : public QObject
{
    Q_OBJECT
public:
    explicit VyBase(const QString& name = QString(), QObject* parent = nullptr);
    ~VyBase() override;

    QString getName() const;
    void setName(const QString& name);
};

#endif
