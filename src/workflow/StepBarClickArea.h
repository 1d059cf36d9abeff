#pragma once

#include <QWidget>

// A translucent area of the step bar that moves to the neighbouring step when
// clicked (easy mode).
class StepBarClickArea : public QWidget
{
    Q_OBJECT
public:
    explicit StepBarClickArea(QWidget* parent = nullptr);

signals:
    void sgClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
