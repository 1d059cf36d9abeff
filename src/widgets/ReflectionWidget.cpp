#include "widgets/ReflectionWidget.h"

#include "ui_ReflectionWidget.h"

#include <QEvent>

ReflectionWidget::ReflectionWidget(QWidget* parent) : QWidget(parent), m_form(new Ui::ReflectionWidget)
{
    m_form->setupUi(this);
}

ReflectionWidget::~ReflectionWidget()
{
    delete m_form;
}

// No page hands the strip a source widget to mirror, so there is nothing to draw.
void ReflectionWidget::paintEvent(QPaintEvent*) {}

void ReflectionWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
