/*
 * Sets up the form and turns a mouse release into sgClicked(), accepting the event so that it goes
 * no further up to the parent.
 */
#include "widgets/ClickableWidget.h"

#include "ui_ClickableWidget.h"

#include <QMouseEvent>

ClickableWidget::ClickableWidget(QWidget* parent) : QWidget(parent), m_form(new Ui::ClickableWidget)
{
    m_form->setupUi(this);
}

ClickableWidget::~ClickableWidget()
{
    delete m_form;
}

void ClickableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit sgClicked();
}
