/*
 * Shows the calibration picture in its form and, at each resize, chooses it again and scales it
 * from the full source to the frame's new size.
 */
#include "printer/measurepages/oculan/OculanCalibration.h"

#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/ScaledPicture.h"
#include "printer/measurepages/oculan/OculanPictures.h"
#include "ui_OculanCalibrationWidget.h"

OculanCalibration::OculanCalibration(QWidget* parent)
    : DeviceBaseCalibration(parent), m_form(new Ui::OculanCalibrationWidget)
{
    initMeasurePagesResources();
    m_form->setupUi(this);
    m_form->OculanCalReflWidget->setWidget(m_imageLabel);
}

OculanCalibration::~OculanCalibration()
{
    delete m_form;
}

void OculanCalibration::updateImage()
{
    // The first path is the second generation's picture, the second the plain one; choose picks
    // between them at each call.
    m_sourceImage =
        OculanPictures::choose(QStringLiteral(":/deviceimages/OculanGen2/Oculan_Calibrating_sm.png"),
                               QStringLiteral(":/deviceimages/Oculan_Calibrating_sm.png"));
    m_scaledImage = ScaledPicture::show(m_sourceImage, m_form->OculanCalReflWidget, m_imageLabel);
}

void OculanCalibration::resizeEvent(QResizeEvent* event)
{
    // The base handles the resize first, then the picture is fitted to the result.
    DeviceBaseCalibration::resizeEvent(event);
    updateImage();
}
