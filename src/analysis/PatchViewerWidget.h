#pragma once

#include "colour/Patch.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class LightingParametersModel;
class QLabel;
class TestChartInfo;
namespace Ui {
class PatchViewerWidgetForm;
}

// Everything known about one patch of the current chart: its identity and place, its target colour
// with the channel values, and per measurement condition M0, M1, M2 the swatch, the reflectance
// curve, L*a*b* or LCh, XYZ or xyY with its point on the chromaticity diagram, and the densities of
// a chosen standard, optionally minus the paper.
class PatchViewerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Section
    {
        kTarget,
        kSampleVisualization,
        kReflectance,
        kCieLab,
        kCieXyz,
        kDensity,
        kM0,
        kM1,
        kM2,
        kSectionCount
    };

    // The first argument is not used; the lighting model offers the CIE illuminants to convert spectra
    // with, the chart definition names the paper and the extra inks.
    PatchViewerWidget(QWidget* mainWindow, const LightingParametersModel& lighting, TestChartInfo* chart,
                      int plotType);
    ~PatchViewerWidget() override;

    void showPatch(const KcCT::Patch& patch);
    int sectionState(Section section) const { return m_states[section]; }
    const QList<int>& availableConditions() const { return m_conditions; }
    int illuminant() const { return m_illuminant; }
    int observer() const { return m_observer; }
    double curveMaximum() const { return m_curveMaximum; }

public slots:
    void on__targetButton_clicked(bool checked);
    void on__sampleVisualizationButton_clicked(bool checked);
    void on__reflectanceButton_clicked(bool checked);
    void on__cieLabButton_clicked(bool checked);
    void on__cieXYZButton_clicked(bool checked);
    void on__densityButton_clicked(bool checked);
    void on__cbLabLch_activated(int index);
    void on__cbXYZxyY_activated(int index);
    void on__cbCieIlluminants_activated(int index);
    void on__cbCieObservers_activated(int index);
    void on__cbDensityStandards_activated(const QString& densitySelected);
    void on__checkBoxMinusPaper_stateChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ConditionLabels;

    void updateSectionFlags();
    void applySectionVisibility();
    void showTargetColor();
    void showMeasuredValues();
    void showCondition(int condition, bool& spectrumUsed);
    void showLab(const ConditionLabels& labels, KcCT::ColorValue& lab);
    void showDensities(int condition, const ConditionLabels& labels, const KcCT::ColorValue& spectrum);
    void showXyz(const ConditionLabels& labels, KcCT::ColorValue& xyz);
    void drawSpectralCurves();
    void showChromaticity(int condition);
    void fillDensityStandards();
    void setSpectralPlotType(int plotType);
    void blankValueLabels();
    void redraw();
    ConditionLabels labelsOf(int condition) const;
    void setSection(Section section, bool open);

    std::unique_ptr<Ui::PatchViewerWidgetForm> m_form;
    TestChartInfo* m_chart;
    KcCT::Patch m_patch;
    KcCT::Patch m_paper;
    QList<int> m_conditions;
    int m_illuminant = 1;
    int m_observer = 0;
    int m_densityKey = 0;
    double m_curveMaximum = 1.0;
    std::array<int, kSectionCount> m_states;
    std::array<int, kSectionCount> m_applied;
};
