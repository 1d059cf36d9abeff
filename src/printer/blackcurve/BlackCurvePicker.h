#pragma once

#include <QObject>

class BlackCurvePlot;
class QPoint;
class QwtPlotMarker;

// Turns presses and moves on the curve plot's canvas into picks and drags
// of the control points and into requests for new points, by the rules of
// BlackCurveRules; the changes are announced, the page decides what to keep.
class BlackCurvePicker : public QObject
{
    Q_OBJECT

public:
    explicit BlackCurvePicker(BlackCurvePlot* plot);

    int selectedPoint() const { return m_selectedPoint; }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgPointChanged(int index, int l, int k);
    void sgAddPoint(int l, int k);
    void sgSwitch2CustomMode();

public slots:
    void onSelectKLPoint(int index);

protected:
    bool event(QEvent* event) override;

private:
    void pickPoint(const QPoint& position);
    void dragPoint(const QPoint& position);
    // Outlines the selected inner point; the point curve's own markers stay.
    void highlightSelection(bool on);

    BlackCurvePlot* m_plot;
    // Owned by the plot once attached.
    QwtPlotMarker* m_highlight;
    int m_selectedPoint = -1;
};
