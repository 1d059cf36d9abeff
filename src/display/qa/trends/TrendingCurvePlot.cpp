/*
 * Draws a day-by-day trend curve and lets the user pick a point and ask for its day to be removed.
 * setupPlot() has to run before setData(), because it creates the curve and the marker that
 * setData() uses unchecked. setData() stores the points and ends in setThreshold(), which rebuilds
 * the background and both axes and replots. Pointer events go through pickPoint(), which sets the
 * selection, marker and tooltip text that onRemoveDate() relies on. Removal is only signalled: the
 * curve changes when new data is set.
 */
#include "display/qa/trends/TrendingCurvePlot.h"

#include "display/qa/trends/DateScaleDraw.h"
#include "display/qa/trends/TrendCurveGeometry.h"

#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

namespace G = TrendCurveGeometry;

namespace {

constexpr double kPickDistance = 25.0;
constexpr int kRedrawMarkerMs = 800;
const QString kDeltaE = QStringLiteral("\u2206E");

QwtSymbol* dot(const QColor& colour, int size)
{
    return new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour), QSize(size, size));
}

} // namespace

TrendingCurvePlot::TrendingCurvePlot(QWidget* parent) : QwtPlot(parent)
{
    setEnabled(true);
    setObjectName(QStringLiteral("_trendingCurvePlot"));
    setMouseTracking(true);
}

void TrendingCurvePlot::setupPlot()
{
    // Replotting stays off while the items are attached, so the half-built plot is not redrawn for
    // each of them. Attached items belong to the plot, which deletes them with itself.
    setAutoReplot(false);
    auto* grid = new QwtPlotGrid;
    grid->enableXMin(false);
    grid->setMajorPen(QPen(Qt::black, 0, Qt::DotLine));
    grid->attach(this);

    m_marker = new QwtPlotMarker;
    m_marker->setSymbol(dot(Qt::black, 5));
    m_marker->attach(this);
    m_marker->hide();

    m_curve = new QwtPlotCurve(QStringLiteral("CurveDeltaE"));
    m_curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    m_curve->setPen(QPen(Qt::white, 1));
    m_curve->setYAxis(QwtPlot::yLeft);
    m_curve->setStyle(QwtPlotCurve::Lines);
    m_curve->setSymbol(dot(Qt::white, 10));
    m_curve->attach(this);

    // The action is a child of the plot and not of a menu, so it outlives each context menu and is
    // connected just once.
    m_removeDate = new QAction(tr("Remove Date"), this);
    connect(m_removeDate, &QAction::triggered, this, &TrendingCurvePlot::onRemoveDate);
    canvas()->setMouseTracking(true);
    canvas()->setCursor(Qt::ArrowCursor);
    setAutoReplot(true);
}

void TrendingCurvePlot::setSymbols(int curveSize, int markerSize)
{
    // Curve and marker own their symbols and delete the old one when given another, so each call
    // needs fresh objects.
    m_curve->setSymbol(dot(Qt::white, curveSize));
    m_marker->setSymbol(dot(Qt::black, markerSize));
}

void TrendingCurvePlot::setData(const QMap<QString, double>& trend)
{
    // The old index means nothing for the new points, so mark and selection go before the arrays
    // are replaced.
    m_marker->hide();
    m_selected = -1;
    const G::Points points = G::dailyPoints(trend);
    m_labels = points.labels;
    m_x = points.x;
    m_y = points.y;
    m_curve->setSamples(m_x, m_y);
    // Without points the previous value maximum and symbol sizes stay, while the date axis falls
    // back to today.
    if (!m_x.isEmpty()) {
        m_valueMaximum = G::valueMaximum(m_y);
        const QPair<int, int> sizes = G::symbolSizes(m_x.size());
        setSymbols(sizes.first, sizes.second);
    }
    setThreshold(m_threshold);
    update();
}

void TrendingCurvePlot::setThreshold(double threshold)
{
    m_threshold = threshold;
    m_valueMaximum = std::max(m_valueMaximum, 1.0);
    canvas()->setStyleSheet(G::canvasStyleSheet(G::thresholdFraction(m_threshold, m_valueMaximum)));
    // The gradient is measured over the canvas height and the threshold over the scale from 0 to
    // m_valueMaximum. Aligning the canvas to the scale ends makes the two agree, so the yellow
    // line lies at the threshold.
    plotLayout()->setAlignCanvasToScales(true);

    setAxisTitle(QwtPlot::xBottom, tr("Date"));
    const G::DateAxis axis = G::dateAxis(m_labels, QDate::currentDate());
    // The x values are day offsets, so the scale needs the base date to turn them back into dates.
    // The plot takes the new scale draw over and deletes the former one.
    setAxisScaleDraw(QwtPlot::xBottom, new DateScaleDraw(axis.base));
    setAxisScale(QwtPlot::xBottom, axis.minimum, axis.maximum, axis.step);
    setAxisMaxMajor(QwtPlot::xBottom, 1);
    setAxisMaxMinor(QwtPlot::xBottom, 0);
    setAxisLabelRotation(QwtPlot::xBottom, -50.0);
    setAxisLabelAlignment(QwtPlot::xBottom, Qt::AlignLeft | Qt::AlignBottom);

    enableAxis(QwtPlot::yLeft);
    setAxisTitle(QwtPlot::yLeft, kDeltaE);
    setAxisScale(QwtPlot::yLeft, 0, m_valueMaximum, G::valueAxisStep(m_valueMaximum));
    replot();
}

bool TrendingCurvePlot::pickPoint(const QPoint& position)
{
    // The position is kept even when nothing is near it, because onRedrawMarker() picks there
    // again later.
    m_lastCanvasPosition = position;
    double distance = 0;
    const int index = m_curve ? m_curve->closestPoint(position, &distance) : -1;
    if (index < 0 || index >= m_x.size() || distance >= kPickDistance)
        return false;
    m_selected = index;
    const QPoint point(int(transform(QwtPlot::xBottom, m_x[index])),
                       int(transform(QwtPlot::yLeft, m_y[index])));
    m_popupPosition = mapToGlobal(point);
    // The date stands before the first " : ", and onRemoveDate() cuts it out there for its
    // question; a change of this format has to be made in both places.
    m_toolTip = QStringLiteral("%1 : %2 %3")
                    .arg(G::dateFromKey(m_labels[index]).toString(Qt::TextDate), kDeltaE)
                    .arg(m_y[index], 0, 'f', 2);
    m_marker->setValue(m_x[index], m_y[index]);
    m_marker->show();
    replot();
    return true;
}

QPoint TrendingCurvePlot::canvasPosition(const QPoint& globalPosition) const
{
    return canvas()->mapFromGlobal(globalPosition);
}

void TrendingCurvePlot::mouseMoveEvent(QMouseEvent* event)
{
    // Moving away from a point hides only the tooltip. The marker and m_selected stay, so the day
    // marked last can still be removed with the Delete key.
    if (pickPoint(canvasPosition(event->globalPos())))
        QToolTip::showText(m_popupPosition, m_toolTip, this);
    else
        QToolTip::hideText();
    QwtPlot::mouseMoveEvent(event);
}

void TrendingCurvePlot::leaveEvent(QEvent* event)
{
    QToolTip::hideText();
    QwtPlot::leaveEvent(event);
}

void TrendingCurvePlot::contextMenuEvent(QContextMenuEvent* event)
{
    if (!pickPoint(canvasPosition(event->globalPos())))
        return;
    auto* menu = new QMenu(this);
    // The menu is made for one use and deletes itself on closing; popup() returns at once, so it
    // cannot live on the stack.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_removeDate);
    menu->popup(m_popupPosition);
}

void TrendingCurvePlot::keyPressEvent(QKeyEvent* event)
{
    // Both keys are consumed here even when no point is marked; onRemoveDate() then returns
    // without asking.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        onRemoveDate();
        return;
    }
    QwtPlot::keyPressEvent(event);
}

void TrendingCurvePlot::showEvent(QShowEvent* event)
{
    // The widget may be shown before setupPlot() has made the marker.
    if (m_marker)
        m_marker->hide();
    m_selected = -1;
    QwtPlot::showEvent(event);
}

void TrendingCurvePlot::onRemoveDate()
{
    if (!m_marker || !m_marker->isVisible() || m_selected < 0 || m_selected >= m_labels.size())
        return;
    // The first 10 characters of the label are the day, so "2024 03 01 - 09:00:00" is signalled as
    // "2024 03 01".
    m_pendingDate = m_labels[m_selected].left(10);
    const int answer = NativeMessageBox::showNativeQuestion(
        NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
        tr("Do you want to remove %1?").arg(m_toolTip.section(QStringLiteral(" : "), 0, 0)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_marker->hide();
    m_selected = -1;
    emit sgRemoveDate(m_pendingDate);
    // After the delay the last pointer position is picked again, which marks whatever point lies
    // there by then. With this as context object, the timer does nothing if the plot has been
    // destroyed meanwhile.
    QTimer::singleShot(kRedrawMarkerMs, this, &TrendingCurvePlot::onRedrawMarker);
}

void TrendingCurvePlot::onRedrawMarker()
{
    pickPoint(m_lastCanvasPosition);
}
