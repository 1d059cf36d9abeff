#pragma once

#include "display/patchsets/DropPatchSetView.h"

class ImagePatchSetModel;

// The image group: a dropped picture gives the group its colours.
class ImagePatchSetView : public DropPatchSetView
{
    Q_OBJECT

public:
    static constexpr int kImageColors = 20;

    ImagePatchSetView(ImagePatchSetModel* model, QWidget* parent = nullptr);

    static bool isImageFile(const QString& path);
    void loadImage(const QString& path);

protected slots:
    void onFilesDropped(QStringList& files) override;

private:
    ImagePatchSetModel* m_model;
};
