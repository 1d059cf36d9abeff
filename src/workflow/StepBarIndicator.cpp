/*
 * Shows the easy-mode picture as a label, accepts drags over it and passes a drop on untouched
 * through sgDropFile, without looking at its data.
 */
#include "workflow/StepBarIndicator.h"

#include <QDragEnterEvent>

StepBarIndicator::StepBarIndicator(const QString& imageFolder, QWidget* parent) : QLabel(parent)
{
    setObjectName("widgetTop");
    setAcceptDrops(true);
    setPixmap(QPixmap(imageFolder + "EZ-Mode-Guide-90-104x104.png"));
}

void StepBarIndicator::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void StepBarIndicator::dropEvent(QDropEvent* event)
{
    emit sgDropFile(event);
}
