#pragma once

#include <qwt_plot.h>

#include <QList>
#include <QPoint>
#include <QString>

class QwtPlotGrid;
class QwtPlotItem;
class QwtPlotMarker;
class QwtPlotPicker;
class SpectralCurve;

// Spectra of 36 values, 380 nm to 730 nm in steps of 10 nm, as coloured
// curves: stepped for emission spectra (plot types 1 and 2), smooth splines
// for reflectance spectra (any other type), on a black or spectrum-coloured
// canvas, with an optional "UV ON" line.
class SpectralCurvePlot : public QwtPlot
{
    Q_OBJECT

public:
    static constexpr int kSampleCount = 36;

    explicit SpectralCurvePlot(QWidget* parent = nullptr);
    ~SpectralCurvePlot() override;

    void setGradientBackground(bool on) { m_gradientBackground = on; }
    void setPlotType(int type, bool showLeftAxis);
    void setYAxisMaximum(double maximum);
    void addCurve(const double values[kSampleCount], const QString& title);
    void clearCurves();
    void setUvOverlay(bool on);

    const QList<SpectralCurve*>& curves() const { return m_curves; }
    const QwtPlotGrid* grid() const { return m_grid; }
    const SpectralCurve* uvCurve() const { return m_uvCurve; }
    bool isStepped() const { return m_plotType == 1 || m_plotType == 2; }

    // The y step setYAxisMaximum chooses for a maximum.
    static double yStep(double maximum);
    // The pen colour of a new curve of that title after count curves.
    static QColor curveColor(const QString& title, int count);

public slots:
    void onShowCurve(QwtPlotItem* item, bool on);
    void onMoved(QPoint pos);
    // The plot offers no print or PDF output.
    void onPrintPlot() {}
    void onSavePlotAsPDF() {}

private:
    QList<SpectralCurve*> m_curves;
    SpectralCurve* m_uvCurve = nullptr;
    QwtPlotMarker* m_readoutMarker = nullptr;
    QwtPlotMarker* m_uvMarker = nullptr;
    QwtPlotPicker* m_tracker = nullptr;
    const double* m_readoutValues = nullptr;
    const double* m_uvValues = nullptr;
    QwtPlotGrid* m_grid = nullptr;
    int m_plotType = 0;
    bool m_gradientBackground = false;
};
