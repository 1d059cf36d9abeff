#pragma once

#include "display/patchsets/DropPatchSetView.h"

class SpotColorPatchSetModel;

// The spot-colour group: colours dropped from the colour manager and CxF3 files add to the group.
class SpotColorPatchSetView : public DropPatchSetView
{
    Q_OBJECT

public:
    SpotColorPatchSetView(SpotColorPatchSetModel* model, QWidget* parent = nullptr);

protected slots:
    void onFilesDropped(QStringList& files) override;
    void onColorsDropped(QVector<KcColorRef>& colors) override;

private:
    SpotColorPatchSetModel* m_model;
};
