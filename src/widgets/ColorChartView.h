#pragma once

#include <QGraphicsView>

// View of a patch chart. It draws no background of its own and leaves fitting the chart to the page that
// fills it; holding Shift switches it to rubber-band selection.
class ColorChartView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ColorChartView(QWidget* parent = nullptr);

signals:
    void sgRedraw();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
