/*
 * Shows a frameless picture on top of the screen to mark where the instrument goes. showAt loads
 * the picture and moves the window, and the size is fitted when the window is shown.
 */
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
    // Stretches on all four sides keep the picture in the middle of the frame.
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
    // move() sets the top left corner, so half the picture is taken off: for a centre of (500,
    // 400) and a 200 by 100 picture the corner goes to (400, 350).
    move(centre - QPoint(picture.width() / 2, picture.height() / 2));
}

void PlaceDeviceInCenterWindow::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The picture may have changed since the last showing, so the window is fitted to its content
    // each time.
    adjustSize();
}
