#include "vjcolordialog.h"

#include <QColorDialog>

VJColorDialog::VJColorDialog() : QObject(nullptr)
{
    setObjectName(QStringLiteral("ColorDialog"));
}

QColor VJColorDialog::getColor(const QColor& initial)
{
    return QColorDialog::getColor(initial, nullptr, tr("Select Color"));
}

int VJColorDialog::customCount() { return QColorDialog::customCount(); }

// Qt answers white for an index outside the table and ignores such a write.
QColor VJColorDialog::customColor(int i) { return QColorDialog::customColor(i); }
void VJColorDialog::setCustomColor(int i, const QColor& c) { QColorDialog::setCustomColor(i, c.rgb()); }
void VJColorDialog::setStandardColor(int i, const QColor& c) { QColorDialog::setStandardColor(i, c.rgb()); }
