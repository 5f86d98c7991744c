#ifndef VJSETTINGSWIDGET_H
#define VJSETTINGSWIDGET_H

#include "vjwidget.h"

class VySettings;

// Script wrapper of the host's settings editor: it builds its fields from a
// settings record and writes the edited values into one. Once the editor is
// gone, both slots do nothing.
class VySettingsWidget : public VyWidget
{
    Q_OBJECT
public:
    explicit VySettingsWidget(VyWidget* parent);

public slots:
    void buildFromSettings(const VySettings* settings);
    void applyToSettings(VySettings* settings);
};

#endif
