/*
 * Holds one content widget in a layout without margins inside the form's mainWidget, and watches
 * that area through an event filter to announce its resizes.
 */
#include "widgets/ReflectionContainerWidget.h"

#include "ui_ReflectionContainerWidget.h"

#include <QEvent>
#include <QHBoxLayout>

ReflectionContainerWidget::ReflectionContainerWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::ReflectionContainerWidget)
{
    m_form->setupUi(this);
    auto* layout = new QHBoxLayout(m_form->mainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form->mainWidget->installEventFilter(this);
}

ReflectionContainerWidget::~ReflectionContainerWidget()
{
    // Frees only the struct of pointers; the widgets it names are children of this one and are
    // destroyed with it.
    delete m_form;
}

void ReflectionContainerWidget::setWidget(QWidget* widget)
{
    m_content = widget;
    QLayout* layout = m_form->mainWidget->layout();
    // takeAt() hands over the layout item, which must be deleted here; that does not delete the
    // widget it wraps.
    if (QLayoutItem* previous = layout->takeAt(0))
        delete previous;
    layout->addWidget(widget);
}

QSize ReflectionContainerWidget::contentSize() const
{
    return m_form->mainWidget->size();
}

bool ReflectionContainerWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The area already has its new size when the event arrives, so a slot may call contentSize()
    // at once.
    if (watched == m_form->mainWidget && event->type() == QEvent::Resize)
        emit sgContentResized();
    return QWidget::eventFilter(watched, event);
}

void ReflectionContainerWidget::updateReflection()
{
    // repaint() paints before it returns, where update() would only queue the work.
    m_form->reflectionWidget->repaint();
}
