/*
 * Reads the white of a second display in spot emission, with a patch window as the target. The
 * window is created on first use, kept for later openings and deleted with the panel. Opening it
 * enables the measure button, and finishing the dialog disables the button again.
 */
#include "display/pages/OculanSecondDisplay.h"

#include "CorvaneDevice.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

OculanSecondDisplay::OculanSecondDisplay(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("secondDisplay"), parent)
{
}

OculanSecondDisplay::~OculanSecondDisplay()
{
    // Null when the user never opened the patch.
    if (m_whitePatch) {
        m_whitePatch->hide();
        delete m_whitePatch;
    }
}

std::string OculanSecondDisplay::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

OculanDisplayMeasurementBase::Pictures OculanSecondDisplay::pictures(bool secondGeneration) const
{
    const QString measure = measureText()->text();
    if (secondGeneration) {
        return {
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_Calibrating_sm.png"),
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_MonitorCal_white_sm.png"),
            tr("Open the protective slider for the white reference tile on the calibration plate and place "
               "the Oculan 2 over it. Then push the measurement button on the device or the calibrate "
               "button below."),
            measure};
    }
    return {
        QStringLiteral(":/deviceimages/DevicePage_sm.png"),
        QStringLiteral(":/deviceimages/OculanMonitorCal_white_sm.png"),
        tr("Please position your device on the white calibration plate and push the measurement button on "
           "the device or the calibrate button below."),
        measure};
}

void OculanSecondDisplay::showMeasurementPage()
{
    OculanDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    // Here the value under key 12 decides: when it is held the panel opens on shoeSolePage,
    // otherwise on the instructions.
    measurementStack()->setCurrentWidget(measurement().getColorValue(12, found) ? shoeSolePage()
                                                                                : instructionMeasurePage());
}

void OculanSecondDisplay::onWhitePatch()
{
    // Created once and reused, so the finished signal is connected a single time however often the
    // patch is opened.
    if (!m_whitePatch) {
        m_whitePatch = createPatchWindow();
        connect(m_whitePatch, &QDialog::finished, this, &OculanSecondDisplay::onWhitePatchFinished);
    }
    m_whitePatch->show();
    // Measuring makes sense only with the white patch open, so the button is enabled here and not
    // before.
    measureButton()->setEnabled(true);
}

void OculanSecondDisplay::onWhitePatchFinished(int)
{
    measureButton()->setEnabled(false);
}

void OculanSecondDisplay::hideEvent(QHideEvent* event)
{
    // The patch is a window of its own, so it is taken down along with the panel. It is hidden and
    // not deleted, which lets onWhitePatch show the same window again.
    if (m_whitePatch && m_whitePatch->isVisible()) {
        m_whitePatch->hide();
    }
    OculanDisplayMeasurementBase::hideEvent(event);
}
