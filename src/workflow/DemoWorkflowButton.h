#pragma once

#include <QPushButton>

namespace Ui {
class DemoWorkflowButton;
}

// A button of the workflow selector: a push button whose face is a one-line
// title, always 21 pixels high.
class DemoWorkflowButton : public QPushButton
{
public:
    explicit DemoWorkflowButton(QWidget* parent = nullptr);
    ~DemoWorkflowButton() override;

    void setTitle(const QString& title);

private:
    Ui::DemoWorkflowButton* m_form;
};
