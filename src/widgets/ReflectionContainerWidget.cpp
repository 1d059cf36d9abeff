#include "widgets/ReflectionContainerWidget.h"

#include "ui_ReflectionContainerWidget.h"

#include <QHBoxLayout>

ReflectionContainerWidget::ReflectionContainerWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::ReflectionContainerWidget)
{
    m_form->setupUi(this);
    auto* layout = new QHBoxLayout(m_form->mainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
}

ReflectionContainerWidget::~ReflectionContainerWidget()
{
    delete m_form;
}

void ReflectionContainerWidget::setWidget(QWidget* widget)
{
    m_content = widget;
    QLayout* layout = m_form->mainWidget->layout();
    if (QLayoutItem* previous = layout->takeAt(0))
        delete previous;
    layout->addWidget(widget);
}

QSize ReflectionContainerWidget::contentSize() const
{
    return m_form->mainWidget->size();
}

void ReflectionContainerWidget::updateReflection()
{
    m_form->reflectionWidget->repaint();
}
