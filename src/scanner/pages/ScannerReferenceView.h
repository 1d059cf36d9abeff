#pragma once

#include "scanner/crop/TargetView.h"
#include "workflow/WorkflowTypes.h"

#include <QPoint>

class ImageViewerScene;

namespace Ui {
class ScannerReferenceForm;
}

// The scanner workflow's "Select Reference" step: the reference file of the
// loaded target, what it says about itself, and the scan centred on a focus
// frame beside its lower crop marks. The Referix targets bring their own
// reference, so the page offers no file choice for them.
class ScannerReferenceView : public TargetView
{
    Q_OBJECT

public:
    explicit ScannerReferenceView(QWidget* parent = nullptr);
    ~ScannerReferenceView() override;

    void resetZoom();
    // Loads the file as the reference of the loaded target; false, with a
    // warning, when it is refused.
    bool loadReferenceFile(const QString& path);
    // Where the focus frame goes for the loaded target: the kind's offset
    // from one of its lower crop points; (0, 0) for kinds without a frame.
    static QPoint focusOrigin(int kind, const QList<QPoint>& cropPoints);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool isGreen);
    void sgGlowNext(bool glow);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnSelectReference_clicked();
    QPoint getFocusRectangleOrigin() const;
    void onUpdateView();
    void onResetZoom();
    void onResizeImage();

private:
    Ui::ScannerReferenceForm* m_form;
    ImageViewerScene* m_scene;
};
