#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <qwt_plot.h>

class QAction;
class QwtPlotCurve;
class QwtPlotMarker;

// The trend of one display: one point per day joined by a line over a date axis, on a canvas
// banded red above the threshold and green below. Hovering marks the nearest point; its day can be
// removed from the context menu or with Delete, after a question.
class TrendingCurvePlot : public QwtPlot
{
    Q_OBJECT

public:
    explicit TrendingCurvePlot(QWidget* parent = nullptr);

    void setupPlot();
    void setData(const QMap<QString, double>& trend);
    void setThreshold(double threshold);

    int pointCount() const { return m_x.size(); }
    int selectedIndex() const { return m_selected; }
    double valueMaximum() const { return m_valueMaximum; }
    QString toolTipText() const { return m_toolTip; }
    QwtPlotCurve* curve() const { return m_curve; }
    // Marks the point within 25 pixels of the canvas position; false leaves the mark as it was.
    bool pickPoint(const QPoint& canvasPosition);

signals:
    void sgRemoveDate(const QString& dateKey);

public slots:
    void onRemoveDate();
    void onRedrawMarker();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setSymbols(int curveSize, int markerSize);
    QPoint canvasPosition(const QPoint& globalPosition) const;

    QAction* m_removeDate = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    QwtPlotMarker* m_marker = nullptr;
    QPoint m_popupPosition;
    QPoint m_lastCanvasPosition;
    QString m_toolTip;
    QString m_pendingDate;
    QStringList m_labels;
    double m_valueMaximum = 1.0;
    double m_threshold = 1.0;
    QVector<double> m_x;
    QVector<double> m_y;
    int m_selected = -1;
};
