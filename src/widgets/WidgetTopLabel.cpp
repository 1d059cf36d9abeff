/*
 * Shows a fixed picture and passes each drop on as a signal, whatever kind of data is dragged.
 */
#include "widgets/WidgetTopLabel.h"

#include "services/Customization.h"

#include <QDragEnterEvent>
#include <QDropEvent>

WidgetTopLabel::WidgetTopLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
    setObjectName(QStringLiteral("widgetTop"));
    setPixmap(
        QPixmap(Customization::instance()->imageFolder() + QStringLiteral("EZ-Mode-Guide-90-104x104.png")));
}

void WidgetTopLabel::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void WidgetTopLabel::dropEvent(QDropEvent* event)
{
    // The receiver gets Qt's own event, valid only while this handler runs, so it must read the
    // data at once.
    emit sgDropFile(event);
}
