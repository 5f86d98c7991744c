/*
 * Puts a host settings editor under the parent wrapper's widget and passes both script calls on to
 * it, looking the editor up afresh each time.
 */
#include "vjsettingswidget.h"

#include "vysettings.h"
#include "vysettingseditorwidget.h"

namespace {

// A null w also casts to null, so callers need only test the result.
VySettingsEditorWidget* editor(QWidget* w)
{
    return qobject_cast<VySettingsEditorWidget*>(w);
}

} // namespace

VySettingsWidget::VySettingsWidget(VyWidget* parent)
    : VyWidget(new VySettingsEditorWidget(nullptr, widgetOf(parent), QString()))
{
    setObjectName(QStringLiteral("SettingsWidget"));
}

void VySettingsWidget::buildFromSettings(const VySettings* settings)
{
    if (VySettingsEditorWidget* e = editor(widget()))
        e->buildFromSettings(settings);
}

void VySettingsWidget::applyToSettings(VySettings* settings)
{
    if (VySettingsEditorWidget* e = editor(widget()))
        e->applyToSettings(settings);
}
