#include "workflow/StepBarClickArea.h"

#include <QPainter>
#include <QStyleOption>

StepBarClickArea::StepBarClickArea(QWidget* parent) : QWidget(parent) {}

void StepBarClickArea::mouseReleaseEvent(QMouseEvent*)
{
    emit sgClicked();
}

// Draws the style sheet's background, which a plain QWidget subclass skips.
void StepBarClickArea::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
