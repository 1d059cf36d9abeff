#pragma once

#include <QWidget>

namespace Ui {
class ClickableWidget;
}

// Empty area of the step bar that reports every mouse release on it, whichever button.
class ClickableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ClickableWidget(QWidget* parent = nullptr);
    ~ClickableWidget() override;

signals:
    void sgClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ui::ClickableWidget* m_form = nullptr;
};
