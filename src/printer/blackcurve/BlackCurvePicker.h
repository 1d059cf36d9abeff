#pragma once

#include "printer/blackcurve/BlackCurveRules.h"

#include <QObject>

class BlackCurvePlot;
class QMouseEvent;
class QPoint;
class QwtPlotMarker;

// Turns presses and moves on the curve plot's canvas into picks and drags
// of the control points and into requests for new points and for taking
// points out, by the rules of BlackCurveRules: a left press on a point takes
// hold of it and a drag with the button held moves it, a left press (or
// double click) away from every point asks for a new one there, which the
// drag then moves on; a right press on a point asks to take it out. The
// changes are announced, the page decides what to keep and answers with the
// points the plot then holds.
class BlackCurvePicker : public QObject
{
    Q_OBJECT

public:
    explicit BlackCurvePicker(BlackCurvePlot* plot);

    int selectedPoint() const { return m_selectedPoint; }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // One step of a drag: the points it pushed, then the dragged one.
    void sgPointsChanged(const QList<BlackCurveRules::PointChange>& changes);
    void sgAddPoint(int l, int k);
    void sgSwitch2CustomMode();
    void sgRemovePoint(int index);

public slots:
    void onSelectKLPoint(int index);

protected:
    bool event(QEvent* event) override;

private:
    // Answers whether the press was taken.
    bool press(const QMouseEvent& event);
    void pickPoint(const QPoint& position);
    void removePointAt(const QPoint& position);
    void dragPoint(const QPoint& position);
    int closestPoint(const QPoint& position, double* distance) const;
    // Outlines the selected inner point; the point curve's own markers stay.
    void highlightSelection(bool on);

    BlackCurvePlot* m_plot;
    // Owned by the plot once attached.
    QwtPlotMarker* m_highlight;
    int m_selectedPoint = -1;
    // A left button went down on the canvas and is still held.
    bool m_dragging = false;
};
