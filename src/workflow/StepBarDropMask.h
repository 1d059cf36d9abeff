#pragma once

#include <QRegion>
#include <QWidget>

// Dims the step bar while an asset is dragged, with holes over the step
// buttons that take it; a drop on the dimmed part is handed on.
class StepBarDropMask : public QWidget
{
    Q_OBJECT
public:
    explicit StepBarDropMask(QWidget* parent = nullptr);

    void showOver(const QRect& rect, const QRegion& region);
    void fadeOut();
    int opacity() const { return m_opacity; }

signals:
    void sgDropFile(QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_opacity = 0;
};
