/*
 * Guides the user through reading paper white in a viewing booth, in spot emission. The base class
 * runs the instrument, while this class supplies the mode, the pictures and texts for each
 * instrument generation, and the page to open. The held measurement decides whether that page
 * shows a result or the instructions.
 */
#include "display/pages/OculanPaperInBooth.h"

#include "CorvaneDevice.h"

#include <QLabel>
#include <QStackedWidget>

OculanPaperInBooth::OculanPaperInBooth(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("paperInBooth"), parent)
{
}

std::string OculanPaperInBooth::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

OculanDisplayMeasurementBase::Pictures OculanPaperInBooth::pictures(bool secondGeneration) const
{
    // The measuring text is read back from its label and returned as it stands, so only the
    // pictures and the calibration text depend on the generation.
    const QString measure = measureText()->text();
    if (secondGeneration) {
        return {
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_Calibrating_sm.png"),
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_WhitePaper_sm.png"),
            tr("Open the protective slider for the white reference tile on the calibration plate and place "
               "the Oculan 2 over it. Then push the measurement button on the device or the calibrate "
               "button below."),
            measure};
    }
    return {
        QStringLiteral(":/deviceimages/ProjectorDevicePage_sm.png"),
        QStringLiteral(":/deviceimages/OclWhitePaper_sm.png"),
        tr("Please attach your Oculan to the beamer holder and point it to a piece of paper in your viewing "
           "booth. Close the dark calibration shutter and push measure button on device or the calibrate "
           "button below. After calibration put the shutter back in measurement position."),
        measure};
}

void OculanPaperInBooth::showMeasurementPage()
{
    OculanDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    // Set after the base call so that this choice of page stands. A held value under key 0 opens
    // shoeSolePage, and without one the user gets the measuring instructions. The pointer only
    // receives the lookup's result and is not used further.
    measurementStack()->setCurrentWidget(measurement().getColorValue(0, found) ? shoeSolePage()
                                                                               : instructionMeasurePage());
}
