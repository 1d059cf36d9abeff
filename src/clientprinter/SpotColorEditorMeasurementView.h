#pragma once

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "display/pages/WhiteLuminanceMeasureDelegate.h"
#include "printer/chartpages/PrinterInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QWidget>

#include <memory>

class DeviceDisplayMeasurementBase;
class SpotColorUpload;
class SpotColorEditorModel;

namespace Ui {
class SpotColorEditorMeasurementForm;
}

// The spot colour editor's page: the user picks a CMYK printer profile or a
// device link, measures a printed spot colour, reads its C, M, Y and K through
// the profile and picks one of nine variations around it as the new colour.
class SpotColorEditorMeasurementView : public QWidget
{
    Q_OBJECT
public:
    explicit SpotColorEditorMeasurementView(SpotColorEditorModel* model, QWidget* parent = nullptr);
    ~SpotColorEditorMeasurementView() override;

    // 0 while a measurement is awaited, 1 once one was kept.
    int measuredState() const { return m_measuredState; }
    QString sourceProfilePath() const { return m_sourceProfilePath; }
    const QList<KcCT::LabColorValue>& flower() const { return m_flower; }
    // The instrument panel now embedded, or null.
    DeviceDisplayMeasurementBase* panel() const { return m_panel; }
    // Defines the colour under its name on the chosen client printer ("Save to Printer").
    void on_btnSendColor_clicked();
    // Whether a colour measured or picked, or a name typed, has not reached the printer since.
    Q_INVOKABLE bool hasUnsavedChanges() const { return m_unsavedWork; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgMeasurementInProgress(bool inProgress);

public slots:
    void onWorkflowChanged(eWorkflowType workflow);
    void onUpdateView();
    void onSpotMeasurement(KcCT::MeasuredColorValue& pmd);
    void onSpotClicked(int index);
    void onCancelled(bool isWhite);
    void onDrawXyPlot();
    void onSetWhitePointTemp(int colorTemp);
    void onSetWhitePointXy(QList<double> whiteXy);
    void onSetWhitePointuv(QList<double> whiteYxy);
    void onSetWhitePointCIEIlluminant(int whitepointCIE);

private slots:
    void on_instrumentButton_clicked(bool checked);
    void on_spotColorAdjustment_clicked(bool checked);
    void on_cbSourceProfiles_activated(int index);
    void on_btnRemeasureSpot_clicked();
    void on_cbPrinter_activated(const QString& printerName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initializePrinterComboBox();
    void resetDisplayMeasurementInfo();
    void updateSpotColorData();
    void updateSpotFlower();
    // The a* shift that puts the flower's neighbours 3 to 4 CIEDE2000 away.
    double spotFlowerStep() const;
    void fillSourceProfiles();
    void collectSourceProfiles(int kind);
    void on_cbLumMeasureModes_activated(const QString& modeSelected);
    void onUploadFinished(bool uploaded, bool declined);
    void applyWhitePoint();
    void beginMeasurement();
    void startSpotMeasurement();
    void dropPanel();
    void connectPanelCancel();
    void disconnectPanelCancel();

    std::unique_ptr<Ui::SpotColorEditorMeasurementForm> m_form;
    SpotColorEditorModel* m_model;
    QMap<QString, QFileInfo> m_profileFiles;
    DeviceDisplayMeasurementBase* m_panel = nullptr;
    int m_luminanceSnapshot = 0;
    bool m_cancelConnected = false;
    WhiteLuminanceMeasureDelegate m_spotDelegate;
    SpotColorUpload* m_upload;
    int m_measuredState = 0;
    bool m_unsavedWork = false;
    // Set while the page handles its own show event; a measurement asked then starts after the show.
    bool m_inShow = false;
    bool m_startPending = false;
    int m_sourceProfileIndex = 0;
    QString m_sourceProfilePath;
    QList<KcCT::LabColorValue> m_flower;
    QString m_printerAddress;
    QMap<QString, PrinterInfo> m_clientPrinters;
};
