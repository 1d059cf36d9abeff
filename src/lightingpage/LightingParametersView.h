/*
 * Declares a QWidget that takes its input through slots and event handlers and tells the outside
 * about it through signals. The constructor is given the model, the private helpers switch pages,
 * connect the illuminant panel and add curves, and the members hold the state they share: the
 * panel and its connection flag, the dropped spectra and a curve maximum. The generated form is
 * only forward-declared, which keeps its header out of the files that include this one.
 */
#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QWidget>

#include <memory>

class LightingParametersModel;
class OculanIlluminant;
class QStandardItemModel;
class SpectralCurvePlot;

namespace Ui {
class LightingParametersForm;
}

// The lighting step: on the left how the viewing light is given (a CIE
// standard illuminant, a daylight temperature, a saved ambient measurement or
// the last measured spectrum), on the right the light's spectrum. Loads and
// saves lighting files, takes a dropped profile's light and plots dropped
// text spectra for comparison.
class LightingParametersView : public QWidget
{
    Q_OBJECT

public:
    LightingParametersView(LightingParametersModel* model, QWidget* parent = nullptr, int plotType = 2);
    // Must be defined where Ui::LightingParametersForm is a complete type, because destroying
    // m_form deletes the form; a defaulted body here in the header would not compile.
    ~LightingParametersView() override;

    const SpectralCurvePlot* plot() const { return m_plot; }
    OculanIlluminant* illuminantPanel();

signals:
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgUpdateWhitePointValues();
    void sgMeasurementInProgress(bool shouldLock);

public slots:
    void onLightingParametersDropped(const QString& fileName);
    void onIccProfileDropped(const QString& fullFilePath);
    void onLoadInLightingParametersPage(const QString& filePath);
    // Names of the form on_object_signal are what QMetaObject::connectSlotsByName matches at run
    // time, so renaming such a slot or its widget still compiles but loses a connection made that
    // way.
    void on_cbCieIlluminants_activated(int index);
    void on_colorTempTss_dataChanged(float data);
    void on_removeMeasurementButton_clicked();
    void onIlluminantSaveAsFilename(const QString& illuminantFileName);
    void onSetLightingParametersTitleString(const QString& titleString);
    void onUpdateView();
    void onSaveButtonPressed(eWorkflowStep step);
    void onImportButtonPressed(eWorkflowStep step);

private slots:
    void on_cbAmbientMeasurements_activated(const QString& text);
    void on_cbIlluminantType_activated(int index);
    void onSavedMeasurements(const QString& fileName, bool isWhite);
    // The two onDone overloads differ in their parameters, so a pointer-based connect has to
    // choose one with qOverload.
    void onDone(KcCT::MeasuredColorValue measurement, bool isWhite);
    void onDone(bool isWhite);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    virtual void updateCurveAreaWidth();

private:
    void initControls(int plotType);
    void showLoadResult(bool ok, const QString& path);
    void addSpectrumCurve(const QVector<double>& values, const QString& title);
    void redrawDroppedSpectra();
    void showLeftPage(QWidget* page);
    void showSourcePage(int source);
    void selectSourceRow(int row);
    void connectPanel();
    void disconnectPanel();
    void startAmbientMeasurement();
    void stopAmbientMeasurement();
    void endAmbientMeasurement();

    std::unique_ptr<Ui::LightingParametersForm> m_form;
    // This pointer and the two below have no default value, so the constructor has to set them
    // before anything reads them.
    LightingParametersModel* m_model;
    SpectralCurvePlot* m_plot;
    QStandardItemModel* m_typeItemModel;
    OculanIlluminant* m_panel = nullptr;
    bool m_panelConnected = false;
    QList<KcCT::SpectralColorValue> m_droppedSpectra;
    double m_curveMaximum = 0;
    QString m_titleString;
};
