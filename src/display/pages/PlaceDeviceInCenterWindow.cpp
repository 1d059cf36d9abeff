#include "display/pages/PlaceDeviceInCenterWindow.h"
#include "display/pages/DisplayPageResources.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

PlaceDeviceInCenterWindow::PlaceDeviceInCenterWindow(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(new QLabel)
{
    initDisplayPageResources();
    auto* row = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
    column->addStretch();
    column->addWidget(m_picture);
    column->addStretch();
    setAutoFillBackground(true);
}

PlaceDeviceInCenterWindow::~PlaceDeviceInCenterWindow() = default;

void PlaceDeviceInCenterWindow::showAt(const QPoint& centre, bool projector)
{
    showAt(centre, projector ? QStringLiteral(":/deviceimages/ProjectorScreen_sm.png")
                             : QStringLiteral(":/deviceimages/OculanMonitorCal_place_sm.png"));
}

void PlaceDeviceInCenterWindow::showAt(const QPoint& centre, const QString& imagePath)
{
    const QPixmap picture(imagePath);
    m_picture->setPixmap(picture);
    m_picture->resize(picture.size());
    const QPoint topLeft(centre.x() - m_picture->width() / 2, centre.y() - m_picture->height() / 2);
    m_picture->move(topLeft);
    move(topLeft);
}

void PlaceDeviceInCenterWindow::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    adjustSize();
}
