#pragma once

#include "display/patchsets/GenericPatchSetView.h"

class CustomPatchSetModel;

// The custom reference group as a grid, filled from a measurement file the user picks or drops.
class CustomPatchSetView : public GenericPatchSetView
{
public:
    explicit CustomPatchSetView(CustomPatchSetModel* model, QWidget* parent = nullptr);

    // Only a readable ".mxf" file reaches the group; anything else is refused with a message.
    bool loadMeasurementFile(const QString& path);

private:
    CustomPatchSetModel* m_customModel;
};
