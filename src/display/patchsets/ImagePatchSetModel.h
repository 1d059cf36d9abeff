#pragma once

#include "display/patchsets/BasePatchSetModel.h"

// The colours taken from a picture: the colour engine picks representative colours of a small copy
// of the image, each becomes a patch with its Lab value and the device colour of the display.
class ImagePatchSetModel : public BasePatchSetModel
{
    Q_OBJECT

public:
    ImagePatchSetModel();

    // Fills the group from the image; a failure keeps the group's earlier name and patches.
    void extractPatchesFromImage(const QString& path, int count);
    void updateTargetColors() override;
    virtual void restorePatches(const KcCT::PatchList_t& list);
    void setImageFilePath(const QString& path);
    QString imageFilePath() const { return m_imagePath; }

signals:
    void sgPatchesExtractedFromImage(bool success, QString imageFilePath);

private:
    bool extractImageColors(const QString& thumbnail, int count, KcCT::PatchList_t& patches) const;

    QString m_imagePath;
    int m_colorCount = 0;
};
