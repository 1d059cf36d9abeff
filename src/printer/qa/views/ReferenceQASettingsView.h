#pragma once

#include "colour/MeasuredColorValue.h"
#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

class AssetsModel;
class Cxf3MeasurementFile;
class ColorChart;
class ColorChartView;
class ReferenceQASettingsModel;

namespace Ui {
class ReferenceQASettingsForm;
}

// The reference step of print QA: the user picks the reference measurement (a measured print of
// the reference printing condition) from the workspace's reference folder, imports or drops one,
// and sees its printer and paper, its measurement conditions, the test method of the chosen wedge
// and its patches, faint where the wedge has no patch of that colour. A reference that lacks a
// wedge colour is refused.
class ReferenceQASettingsView : public QWidget
{
    Q_OBJECT

public:
    ReferenceQASettingsView(ReferenceQASettingsModel* model, AssetsModel* assets, QWidget* parent = nullptr);
    ~ReferenceQASettingsView() override;

    QString currentFileName() const { return m_currentFileName; }
    ColorChart* scene() const { return m_scene; }

signals:
    void sgEnableWorkflowButton(int button, bool enable);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgUpdateMetaInfo(const QString& info);
    void sgReferenceFileSelected(const QString& fileName);
    void sgRebuildAssetView(eWorkflowType type);
    void sgAnimateUpdate(eWorkflowStep step);

public slots:
    void on__referenceMeasurementComboBox_currentIndexChanged(const QString& fileName);
    void on_illumWidget_sgActiveIllumination(KcCT::eIlluminationMode mode);
    void onMeasurementDropped(const QString& fullFilePath);
    void onImportButtonPressed(eWorkflowStep step);
    void onReferenceChartNameChanged(const QString& fileName);
    void onResetReferenceChart();

private slots:
    void on__referenceDataButton_clicked(bool checked);
    void on__analysisCriteriaBtn_clicked(bool checked);
    void on_btnMeasurementConditions_clicked(bool checked);
    void onInitializeReferenceFile();
    void onUpdateView();

protected:
    virtual void connectModelSignals();
    virtual void disconnectModelSignals();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refills the reference list; only a refill the user caused warns about an empty folder.
    void updateReferenceList(bool warnWhenEmpty);
    bool loadReference(const QString& path);
    void showErrorAndReset(const QString& message);
    // The measurement file at path, or null when it is none the page can read.
    static std::unique_ptr<Cxf3MeasurementFile> readMeasurements(const QString& path);
    // Whether a chosen file can be imported as the reference; a refused one is answered with its reason.
    bool acceptsImport(const QString& path);
    void selectListEntry(const QString& fileName);
    void drawMeasurementFilePatches();
    void fitView();

    std::unique_ptr<Ui::ReferenceQASettingsForm> m_form;
    ReferenceQASettingsModel* m_model;
    AssetsModel* m_assets;
    ColorChart* m_scene;
    ColorChartView* m_view;
    QString m_currentFileName;
    bool m_refilling = false;
    bool m_connected = false;
    QMetaObject::Connection m_updateConnection;
    QMetaObject::Connection m_initializeConnection;
};
