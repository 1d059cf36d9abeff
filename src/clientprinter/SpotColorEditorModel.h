#pragma once

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QObject>

#include <memory>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The spot colour editor's model: the last measured spot colour and its
// L*a*b* (D50, 2 degrees), which the page converts, varies and replaces, and
// the white point and luminance of the process-wide display options that the
// page's plot shows. The options are shared and not owned; the measurement
// record is the model's own.
class SpotColorEditorModel : public QObject
{
    Q_OBJECT
public:
    SpotColorEditorModel(DisplayProfileOptionsInfo* options,
                         std::unique_ptr<DisplayMeasurementInfo> measurements);
    ~SpotColorEditorModel() override;

    // Registers the model with the printer page-model factory.
    static void registerMaker();

    Q_INVOKABLE void initiateWorkflow(bool initiate);
    void resetDisplayMeasurementInfo();

    // False when the measurement holds no spectrum or it cannot be converted; the copy is kept either way.
    bool setSpotMeasurement(const KcCT::MeasuredColorValue& measurement);
    const KcCT::MeasuredColorValue& spotMeasurement() const { return m_spotMeasurement; }
    const KcCT::LabColorValue& spotLab() const { return m_spotLab; }
    void setSpotLab(const KcCT::LabColorValue& lab) { m_spotLab = lab; }

    // A measured white; nothing on this page fills it.
    const KcCT::MeasuredColorValue& whiteMeasurement() const { return m_whiteMeasurement; }
    int whitePointSelection() const;
    int whitePointCIEIlluminant() const;
    int colorTemp() const;
    // (Y, x, y) of the white point; empty for the native white.
    QList<double> whiteXy() const;
    QList<double> whiteUv() const;
    int whiteMeasureMode() const;
    // Selection 3 with that illuminant.
    void setWhitePointCIEIlluminant(int illuminant);
    // Selection 1 with (1.0, x, y).
    void setWhiteXy(double x, double y);
    int luminanceSelection() const;
    // cd/m2, truncated.
    int luminanceCd() const;
    double luminanceLux() const;
    // Selection 5 (from a measurement) also takes the measured white's Y and the spot's lux, when a
    // white was measured; without one the luminance stays and the display log says why.
    void setLuminanceSelection(int selection);
    void setLuminanceMeasureMode(int mode);

signals:
    void sgWorkflowChanged(eWorkflowType workflow);
    void sgUpdateView();

private:
    DisplayProfileOptionsInfo* m_options;
    std::unique_ptr<DisplayMeasurementInfo> m_measurements;
    KcCT::MeasuredColorValue m_whiteMeasurement;
    KcCT::MeasuredColorValue m_spotMeasurement;
    KcCT::LabColorValue m_spotLab;
};
