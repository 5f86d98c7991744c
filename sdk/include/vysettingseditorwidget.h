#ifndef VYSETTINGSEDITORWIDGET_H
#define VYSETTINGSEDITORWIDGET_H

#include "vycore_global.h"

#include <QWidget>

class VySettings;

// An editor for a settings record: one labelled field per key, in the
// record's key order.
//
// Choices:
// - The field follows the value's type: a line edit for text, a spin box
//   over the whole integer range for integers, a check box for bools, and
//   for floats a line edit whose text is read as a number, first showing
//   the shortest text that reads back as the same double.
// - The editor keeps no pointer to the record it was built from: it copies
//   the keys, types and values, so that record may go at any time.
// - applyToSettings writes every field into the target under its key with
//   its type, and leaves the target's other keys alone. A float field
//   whose text is not a number, or a field the user left unchanged, writes
//   the value it was built with, so nothing is lost to rounding.
// - A null record builds an empty editor; applying to null does nothing.
class VYCORE_EXPORT VySettingsEditorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VySettingsEditorWidget(const VySettings* settings = nullptr, QWidget* parent = nullptr,
                                    const QString& name = QString());
    ~VySettingsEditorWidget() override;

    void buildFromSettings(const VySettings* settings);
    void applyToSettings(VySettings* settings) const;

    int getNumFields() const;
    // The editing widget of key's field, or null.
    QWidget* getFieldEditor(const QString& key) const;

private:
    class Private;
    Private* d;
};

#endif
