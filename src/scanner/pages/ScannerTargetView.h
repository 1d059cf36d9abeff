#pragma once

#include "scanner/crop/TargetView.h"
#include "workflow/WorkflowTypes.h"

class ImageViewerScene;

namespace Ui {
class ScannerTargetForm;
}

// The scanner workflow's "Crop Target" step: the loaded scan with its four
// crop marks, which the user finds again automatically, erases or places by
// hand. The step turns green when the patches could be extracted from the
// marked image.
class ScannerTargetView : public TargetView
{
    Q_OBJECT

public:
    explicit ScannerTargetView(QWidget* parent = nullptr);
    ~ScannerTargetView() override;

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_manualCropButton_clicked();
    void on_autoCropButton_clicked();
    void on_eraseButton_clicked();
    void onCropPointAdded();
    void onAutoCropComplete();

private:
    void showCropMarks();

    Ui::ScannerTargetForm* m_form;
    ImageViewerScene* m_scene;
};
