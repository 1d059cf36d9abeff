/*
 * Configures a Qwt plot for spectra and adds, colours and removes the curves on it. setPlotType
 * comes first, because the type it stores decides through isStepped() how setYAxisMaximum and
 * addCurve behave, and because it removes the curves already held. The gradient flag is read only
 * there, so it has to be set before that call. Curves from addCurve are kept in m_curves, which
 * clearCurves empties; the UV curve and its marker are held apart and survive a change of type.
 */
#include "profilepages/SpectralCurvePlot.h"

#include "profilepages/SpectralCurve.h"

#include <qwt_color_map.h>
#include <qwt_curve_fitter.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <QFont>
#include <QMetaType>

#include <algorithm>

namespace {

// The x value of each sample: index i stands for 380 + 10 * i nm, so index 35 is 730 nm. onMoved
// relies on the same spacing when it turns a wavelength back into an index.
const double kWavelengths[SpectralCurvePlot::kSampleCount] = {
    380, 390, 400, 410, 420, 430, 440, 450, 460, 470, 480, 490, 500, 510, 520, 530, 540, 550,
    560, 570, 580, 590, 600, 610, 620, 630, 640, 650, 660, 670, 680, 690, 700, 710, 720, 730};

const Qt::GlobalColor kCurveColors[16] = {Qt::white,       Qt::red,        Qt::green,    Qt::blue,
                                          Qt::cyan,        Qt::magenta,    Qt::yellow,   Qt::lightGray,
                                          Qt::darkRed,     Qt::darkGreen,  Qt::darkBlue, Qt::darkCyan,
                                          Qt::darkMagenta, Qt::darkYellow, Qt::darkGray, Qt::gray};

// Makes a new map on each call, because the scale widget takes ownership of the map it is given
// and deletes the previous one.
QwtLinearColorMap* blackToWhite()
{
    return new QwtLinearColorMap(Qt::black, Qt::white, QwtColorMap::RGB);
}

// Each curve needs a fitter of its own, since a QwtPlotCurve owns its fitter and deletes it.
QwtSplineCurveFitter* splineFitter()
{
    auto* fitter = new QwtSplineCurveFitter;
    fitter->setFitMode(QwtSplineCurveFitter::Auto);
    fitter->setSplineSize(250);
    return fitter;
}

} // namespace

SpectralCurvePlot::SpectralCurvePlot(QWidget* parent) : QwtPlot(parent)
{
    // Lets a QwtPlotItem pointer travel as an argument of a queued connection, as onShowCurve
    // would need.
    qRegisterMetaType<QwtPlotItem*>("QwtPlotItem *");
}

SpectralCurvePlot::~SpectralCurvePlot()
{
    // Only the curves in m_curves are deleted here. Items still attached, such as the grid and the
    // UV pair, go with the plot itself through Qwt's auto-delete.
    clearCurves();
}

// A new type starts a clean plot: earlier curves are removed, and the one
// grid is set up again rather than another laid over it.
void SpectralCurvePlot::setPlotType(int type, bool showLeftAxis)
{
    m_plotType = type;
    clearCurves();
    // Holds back redrawing while canvas, grid and axes change; the last line of the method turns
    // it on again, whatever it was before.
    setAutoReplot(false);
    setCanvasBackground(QBrush(Qt::black));
    canvas()->setCursor(Qt::ArrowCursor);
    if (m_gradientBackground) {
        canvas()->setStyleSheet(QStringLiteral(
            "background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), "
            "stop:0.3 rgba(0, 0, 255, 255), stop:0.4 rgba(0, 255, 0, 255), stop:0.6 rgba(255, 255, 0, 255), "
            "stop:0.75 rgba(255, 0, 0, 255), stop:1 rgba(0, 0, 0, 255));"));
    }
    if (!m_grid) {
        m_grid = new QwtPlotGrid;
        m_grid->attach(this);
    }
    m_grid->enableXMin(true);
    m_grid->setMajorPen(QColor(Qt::darkGray), 0, Qt::DotLine);
    m_grid->setMinorPen(QColor(Qt::lightGray), 0, Qt::DotLine);
    enableAxis(QwtPlot::yLeft, showLeftAxis);
    if (showLeftAxis) {
        setAxisLabelRotation(QwtPlot::yLeft, -90.0);
    }
    // Reflectance starts at 0 to 1.2 with a tick every 0.2. A stepped plot gets no range here and
    // depends on setYAxisMaximum for its left axis.
    if (!isStepped()) {
        setAxisScale(QwtPlot::yLeft, 0.0, 1.2, 0.2);
    }
    setAxisScale(QwtPlot::xBottom, 380.0, 730.0, 100.0);
    // The plot owns its scale engines and deletes the replaced one, so repeated calls do not pile
    // them up.
    setAxisScaleEngine(QwtPlot::xBottom, new QwtLinearScaleEngine(10));
    // The bar beside the left axis runs from black at 0 to white at 1.2, the same range as the
    // scale; setYAxisMaximum renews the map when that range changes.
    if (!isStepped() && m_gradientBackground) {
        axisWidget(QwtPlot::yLeft)->setColorBarEnabled(true);
        axisWidget(QwtPlot::yLeft)->setColorMap(QwtInterval(0.0, 1.2), blackToWhite());
    }
    setContextMenuPolicy(Qt::NoContextMenu);
    setAutoReplot(true);
}

// The thresholds rise, so the last one exceeded wins: a maximum of 30 passes 2, 5, 10 and 25 and
// gets step 5. The comparison is strict, so exactly 2 still gets 0.2.
double SpectralCurvePlot::yStep(double maximum)
{
    double step = 0.2;
    const std::pair<double, double> thresholds[] = {{2, 0.5}, {5, 1}, {10, 2}, {25, 5}, {50, 10}, {100, 20}};
    for (const auto& [above, s] : thresholds) {
        if (maximum > above) {
            step = s;
        }
    }
    return step;
}

void SpectralCurvePlot::setYAxisMaximum(double maximum)
{
    const double step = yStep(maximum);
    setAxisScale(QwtPlot::yLeft, 0.0, maximum, step);
    // Curves are attached to the right axis while the labels are on the left, so for smooth plots
    // both axes take the same range to keep curve and labels in agreement.
    if (!isStepped()) {
        setAxisScale(QwtPlot::yRight, 0.0, maximum, step);
        axisWidget(QwtPlot::yLeft)->setColorMap(QwtInterval(0.0, maximum), blackToWhite());
    }
}

// A title containing M0, M1 or M2 has a fixed colour, tested in that order. Other titles cycle
// through the 16 entries: count 0 gives white and count 17 gives entry 1, red.
QColor SpectralCurvePlot::curveColor(const QString& title, int count)
{
    if (title.contains(QLatin1String("M0"))) {
        return Qt::red;
    }
    if (title.contains(QLatin1String("M1"))) {
        return Qt::magenta;
    }
    if (title.contains(QLatin1String("M2"))) {
        return Qt::green;
    }
    return kCurveColors[count % 16];
}

void SpectralCurvePlot::addCurve(const double values[kSampleCount], const QString& title)
{
    // The caller's replot setting is remembered and put back, so the curve is drawn once, by the
    // explicit replot at the end.
    const bool replotting = autoReplot();
    setAutoReplot(false);
    auto* curve = new SpectralCurve(title);
    // The size is read before the append below, so the first curve gets count 0.
    const QColor colour = curveColor(title, m_curves.size());
    curve->setPen(colour, 2.0, Qt::SolidLine);
    curve->setYAxis(QwtPlot::yRight);
    if (isStepped()) {
        curve->setStyle(QwtPlotCurve::Steps);
    } else {
        curve->setCurveAttribute(QwtPlotCurve::Fitted, true);
        curve->setCurveFitter(splineFitter());
        curve->setSymbol(
            new QwtSymbol(QwtSymbol::NoSymbol, QBrush(colour), QPen(Qt::transparent), QSize(5, 5)));
    }
    curve->attach(this);
    // setSamples copies both arrays, so the caller's values may go away after the call.
    curve->setSamples(kWavelengths, values, kSampleCount);
    onShowCurve(curve, true);
    m_curves.append(curve);
    setAutoReplot(replotting);
    replot();
}

void SpectralCurvePlot::clearCurves()
{
    // Deleting a plot item also detaches it from the plot. The list is cleared next so that no
    // dangling pointers stay in it.
    qDeleteAll(m_curves);
    m_curves.clear();
}

void SpectralCurvePlot::setUvOverlay(bool on)
{
    // Curve and marker are created and deleted as a pair, so asking for the state already present
    // changes nothing.
    if ((on && m_uvCurve && m_uvMarker) || (!on && !m_uvCurve && !m_uvMarker)) {
        return;
    }
    if (!on) {
        delete m_uvMarker;
        delete m_uvCurve;
        m_uvMarker = nullptr;
        m_uvCurve = nullptr;
        return;
    }
    m_uvMarker = new QwtPlotMarker(QString());
    m_uvMarker->setLineStyle(QwtPlotMarker::HLine);
    m_uvMarker->setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_uvMarker->setLinePen(QColor(Qt::magenta), 0, Qt::DashDotLine);
    m_uvMarker->setSymbol(
        new QwtSymbol(QwtSymbol::Diamond, QBrush(Qt::magenta), QPen(Qt::magenta), QSize(10, 10)));
    m_uvMarker->attach(this);
    m_uvCurve = new SpectralCurve(QStringLiteral("UV ON"));
    m_uvCurve->setPen(QColor(Qt::magenta));
    m_uvCurve->setYAxis(QwtPlot::yRight);
    m_uvCurve->setCurveAttribute(QwtPlotCurve::Fitted, true);
    m_uvCurve->setCurveFitter(splineFitter());
    m_uvCurve->setSymbol(
        new QwtSymbol(QwtSymbol::Diamond, QBrush(Qt::magenta), QPen(Qt::transparent), QSize(5, 5)));
    m_uvCurve->attach(this);
    onShowCurve(m_uvCurve, true);
}

void SpectralCurvePlot::onShowCurve(QwtPlotItem* item, bool on)
{
    item->setVisible(on);
    // Without a legend no redraw is requested here, beyond what setVisible itself triggers.
    if (legend()) {
        replot();
    }
}

// The pointer readout under the tracker; inert while no tracker and values
// are set, which nothing in the suite does.
void SpectralCurvePlot::onMoved(QPoint pos)
{
    if (!m_tracker || !m_readoutValues) {
        return;
    }
    const int w = int(invTransform(QwtPlot::xBottom, pos.x()));
    // Ten nanometres share one sample, rounded down: 455 gives 7, the 450 nm value. Wavelengths
    // below 380 are held at index 0 and those above 730 at index 35.
    const int index = std::min(35, int(std::max(0, w - 380) * 0.1));
    const auto label = [w](double value, const QColor& colour) {
        QwtText text(QString::asprintf("%d[nm]: %.3f", w, value));
        QFont font(QStringLiteral("Helvetica"), 10, QFont::Bold);
        text.setFont(font);
        text.setColor(colour);
        return text;
    };
    m_readoutMarker->setValue(w, m_readoutValues[index]);
    m_readoutMarker->setLabel(label(m_readoutValues[index], Qt::white));
    if (m_uvMarker && m_uvValues) {
        m_uvMarker->setValue(w, m_uvValues[index]);
        m_uvMarker->setLabel(label(m_uvValues[index], Qt::magenta));
    }
}
