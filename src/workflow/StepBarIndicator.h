#pragma once

#include <QLabel>

// The easy-mode marker over the current step; files dropped on it go to the
// step buttons underneath.
class StepBarIndicator : public QLabel
{
    Q_OBJECT
public:
    StepBarIndicator(const QString& imageFolder, QWidget* parent = nullptr);

signals:
    void sgDropFile(QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
