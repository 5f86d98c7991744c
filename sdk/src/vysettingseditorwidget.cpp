/*
 * Builds a form from a settings record, one row per key with an editor chosen by the value's type,
 * and writes the edited values back on request. A row is kept as a Field that remembers key, type
 * and built value, so applying does not need the source record and can go to a different one.
 * Nothing is written while the user types; applyToSettings does it, and keys of the target without
 * a field stay as they are.
 */
#include "vysettingseditorwidget.h"

#include "vysettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVector>

#include <limits>

namespace {

struct Field
{
    QString key;
    int type = VySettings::NoValue;
    QVariant built;     // the value the field was built with
    QString builtText;  // float fields: the text first shown
    QWidget* editor = nullptr;
};

// Gives the shortest text that reads back as the same double, so 0.1 shows as 0.1 without trailing
// digits.
QString floatText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Also fills in builtText for floats, so it must run before the field is copied into the list. The
// editor class made for a type must match the cast in writeField.
QWidget* makeEditor(Field& field, QWidget* parent)
{
    switch (field.type) {
    case VySettings::IntValue: {
        auto* spin = new QSpinBox(parent);
        // A QSpinBox runs from 0 to 99 by default and would turn a stored 500 into 99.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        spin->setValue(field.built.toInt());
        return spin;
    }
    case VySettings::BoolValue: {
        auto* check = new QCheckBox(parent);
        check->setChecked(field.built.toBool());
        return check;
    }
    case VySettings::FloatValue:
        field.builtText = floatText(field.built.toDouble());
        return new QLineEdit(field.builtText, parent);
    default:
        return new QLineEdit(field.built.toString(), parent);
    }
}

void writeField(const Field& field, VySettings* target)
{
    switch (field.type) {
    case VySettings::IntValue:
        target->setIntValue(field.key, static_cast<QSpinBox*>(field.editor)->value());
        break;
    case VySettings::BoolValue:
        target->setBoolValue(field.key, static_cast<QCheckBox*>(field.editor)->isChecked());
        break;
    case VySettings::FloatValue: {
        const QString text = static_cast<QLineEdit*>(field.editor)->text().trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Untouched or unreadable text writes back the built value: a field built with 2.5 gives
        // 2.5 for "abc" and 3 for "3".
        target->setFloatValue(field.key, ok && text != field.builtText ? v : field.built.toDouble());
        break;
    }
    default:
        target->setStringValue(field.key, static_cast<QLineEdit*>(field.editor)->text());
        break;
    }
}

} // namespace

class VySettingsEditorWidget::Private
{
public:
    QVBoxLayout* layout = nullptr;
    QWidget* body = nullptr;
    QVector<Field> fields;
};

VySettingsEditorWidget::VySettingsEditorWidget(const VySettings* settings, QWidget* parent, const QString& name)
    : QWidget(parent), d(new Private)
{
    setObjectName(name);
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    buildFromSettings(settings);
}

VySettingsEditorWidget::~VySettingsEditorWidget()
{
    // Frees only the bookkeeping; the widgets belong to their Qt parents.
    delete d;
}

void VySettingsEditorWidget::buildFromSettings(const VySettings* settings)
{
    // A fresh body each time: the old fields go with the old one.
    delete d->body;
    // The fields point at editors that died with the old body, so they must go now. Pointers from
    // an earlier getFieldEditor call are stale too.
    d->fields.clear();
    d->body = new QWidget(this);
    auto* form = new QFormLayout(d->body);
    d->layout->addWidget(d->body);
    const int count = settings ? settings->getNumValues() : 0;
    for (int i = 0; i < count; ++i) {
        Field field;
        field.key = settings->getKey(i);
        field.type = settings->getValueType(field.key);
        switch (field.type) {
        case VySettings::IntValue: field.built = settings->getIntValue(field.key); break;
        case VySettings::BoolValue: field.built = settings->getBoolValue(field.key); break;
        case VySettings::FloatValue: field.built = settings->getFloatValue(field.key); break;
        default: field.built = settings->getStringValue(field.key); break;
        }
        field.editor = makeEditor(field, d->body);
        field.editor->setObjectName(field.key);
        form->addRow(field.key, field.editor);
        d->fields.append(field);
    }
}

void VySettingsEditorWidget::applyToSettings(VySettings* settings) const
{
    if (!settings)
        return;
    for (const Field& field : d->fields)
        writeField(field, settings);
}

int VySettingsEditorWidget::getNumFields() const { return d->fields.size(); }

QWidget* VySettingsEditorWidget::getFieldEditor(const QString& key) const
{
    for (const Field& field : d->fields)
        if (field.key == key)
            return field.editor;
    return nullptr;
}
