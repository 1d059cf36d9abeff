/*
 * Lays a form with a label over a push button; the title goes to that label, not to the button's
 * own text().
 */
#include "workflow/DemoWorkflowButton.h"

#include "ui_DemoWorkflowButton.h"

DemoWorkflowButton::DemoWorkflowButton(QWidget* parent)
    : QPushButton(parent), m_form(new Ui::DemoWorkflowButton)
{
    m_form->setupUi(this);
}

DemoWorkflowButton::~DemoWorkflowButton()
{
    delete m_form;
}

void DemoWorkflowButton::setTitle(const QString& title)
{
    m_form->label->setText(title);
}
