#pragma once

#include <QStackedWidget>

// A stack of panels that asks for the room of the panel it shows, not of its largest one: the
// measuring panel's instructions, connection help and chart share one place beside the controls,
// and only the one in front has to fit the window.
class CurrentPageStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CurrentPageStack(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The layouts around ask the stack's own layout for a height at a width, and that answers for
    // the largest panel; the stack answers with its size hints alone.
    bool hasHeightForWidth() const override;

protected:
    // A panel that changed its content changes what the stack asks for.
    bool event(QEvent* event) override;
};
