#pragma once

#include <QPoint>
#include <QWidget>

// Container of a page section that can be collapsed to zero height and expanded back to the largest size it
// has had.
class KcShrinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KcShrinkWidget(QWidget* parent = nullptr);

    void expand();
    void collapse();

public slots:
    void onHide();
    void onShow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPoint m_lastPosition;
    int m_largestWidth = 0;
    int m_largestHeight = 0;
};
