#pragma once

#include <QLabel>

class QDropEvent;

// Picture label of the step bar that accepts any drop and hands the drop event to its receiver.
class WidgetTopLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WidgetTopLabel(QWidget* parent = nullptr);

signals:
    void sgDropFile(QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
