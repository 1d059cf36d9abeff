#pragma once

#include "scanner/crop/TargetView.h"
#include "workflow/WorkflowTypes.h"

class HeadsUpHelpWidget;
class ImageViewerScene;
class ScannerProfileWorkflow;
class TargetImage;

namespace Ui {
class ScannerLoadTargetForm;
}

// The scanner workflow's first step: the kind of target, the scan (a TIFF
// dropped or opened), its rotation and its four crop marks, found
// automatically or placed by hand. The step turns green when four valid crop
// marks stand on the image.
class ScannerLoadTargetView : public TargetView
{
    Q_OBJECT

public:
    explicit ScannerLoadTargetView(QWidget* parent = nullptr);
    ~ScannerLoadTargetView() override;

    // Back to the drop page with an empty scene and all four scanner steps
    // not green.
    void resetPage();
    void loadScannedImage(const QString& path);
    int targetType() const { return m_targetType; }
    // Whether a scan asks for advice: x and y must agree and x lie within a
    // tenth of the recommended resolution, both bounds included.
    static bool needsResolutionAdvice(double x, double y, int recommended);
    bool isManualCropOn() const { return m_manualCrop; }

public slots:
    // The finished workflow's scan, its pixels and its picture in the scene, let go of on the landing
    // page: a scanner workflow entered again starts without a scan.
    void releaseScan();

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool isGreen);
    void sgGlowNext(bool glow);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void showHint();
    QRect hintArea() const;

private slots:
    void on_cbTargetType_activated(int index);
    void on_btnRotateClockwise_clicked();
    void on_btnRotateAntiClockwise_clicked();
    void on_btnAutoCrop_clicked();
    void on_btnManualCrop_clicked();
    void on_btnEraseCrop_clicked();
    void onCropPointAdded();
    void onEraseCropPoints();
    void onResizeImage();
    void promptAndLoadImage();

private:
    void setUpHint();
    void showDropArea(bool shown);
    void dimCoveredGlow();
    void fillTargetTypes();
    void selectTargetType(int typeId);
    void showTargetPicture(int typeId);
    bool checkCompression();
    void applyAutoCropResult();
    void showAutoCropMessage(bool failed);
    void adviseResolution();
    void rotateImage(double degrees);
    void putImageInScene(TargetImage* image);
    // The scan of the chosen kind under a wait cursor, or null with the reason.
    TargetImage* readScan(const QString& path, QString& error) const;
    void resetZoom();
    void releaseCrossCursor();
    void bringReferenceModelToType();
    TargetImage* targetImage() const;
    static ScannerProfileWorkflow* workflow();

    Ui::ScannerLoadTargetForm* m_form;
    ImageViewerScene* m_scene;
    HeadsUpHelpWidget* m_hint = nullptr;
    bool m_hintPending = false;
    int m_targetType = 0;
    bool m_manualCrop = false;
    bool m_crossCursorHeld = false;
};
