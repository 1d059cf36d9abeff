#include "devices/DeviceBaseCalibration.h"

#include "services/Utilities.h"

DeviceBaseCalibration::DeviceBaseCalibration(QWidget* parent)
    : QWidget(parent), m_imageLabel(new QLabel(this))
{
    m_imageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void DeviceBaseCalibration::refresh()
{
    updateImage();
    Utilities::processEvents();
}
