#pragma once

#include "display/patchsets/DropPatchSetView.h"

#include <QRect>

#include <memory>

class ImagePatchSetModel;

namespace Ui {
class ImagePatchSetForm;
}

// The image group: a picture dropped or loaded gives the group its colours; the page shows the picture
// above the grid of its colours, or a drop hint while there are none.
class ImagePatchSetView : public DropPatchSetView
{
    Q_OBJECT

public:
    static constexpr int kImageColors = 20;

    ImagePatchSetView(ImagePatchSetModel* model, QWidget* parent = nullptr);
    ~ImagePatchSetView() override;

    // Asks the group for the colours of a picture of a supported kind; any other file is refused
    // with a message and changes nothing.
    void loadImage(const QString& path);
    QRect imageRect() const { return m_imageRect; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void resizeView();

private slots:
    void on__loadImgBtn_clicked();
    void on__imgDropAreaWidget_filesDropped(QStringList& flist);
    void on__imgDropAreaWidget_colorsDropped(KcColorVec_t& clist);
    void onPatchesExtractedFromImage(bool success, const QString& imageFilePath);

private:
    void showImage(const QString& path);

    std::unique_ptr<Ui::ImagePatchSetForm> m_form;
    ImagePatchSetModel* m_model;
    QGraphicsScene* m_imageScene;
    QRect m_imageRect;
    QString m_lastImageFolder;
};
