/*
 * Turns a reading of the room's light into a recommended display luminance. The base class decides
 * whether a reading is accepted and holds it; this class then reads its illuminance, works out the
 * luminance and writes that back into the held value as Y. The chromaticity widget is updated from
 * the same numbers. Whether a Yxy value is held also decides which page the panel opens on.
 */
#include "display/pages/LumettoAmbient.h"

#include "CorvaneDevice.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Customization.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kYxy = 4;
// The diffuser passes three quarters of the room's light to the sensor.
constexpr double kDiffuserFactor = 0.75;

} // namespace

LumettoAmbient::LumettoAmbient(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : LumettoDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("ambient"),
                                    QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMode_sm.png"),
                                    parent)
{
    measureText()->setText(taskInstruction());
}

std::string LumettoAmbient::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotAmbientLight);
}

QString LumettoAmbient::taskInstruction() const
{
    return tr(
        "Place your instrument on your work surface next to the your display. Click the Measure button when "
        "you are ready");
}

void LumettoAmbient::showMeasurementPage()
{
    LumettoDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    // A panel that already holds a Yxy value opens on shoeSolePage; otherwise the user gets the
    // instructions first.
    measurementStack()->setCurrentWidget(measurement().getColorValue(kYxy, found) ? shoeSolePage()
                                                                                  : instructionMeasurePage());
    measureText()->show();
    measureButton()->setEnabled(true);
}

void LumettoAmbient::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // The held value is touched only after the base class has accepted the reading.
    if (!takeReading(controller, list)) {
        return;
    }
    KcCT::MeasuredColorValue& value = heldMeasurement();
    double illuminance = 0.0;
    if (!value.lux(illuminance)) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral(
                        "Measurement did not contain LUX colorspace representation. Current device mode %1")
                        .arg(QString::fromStdString(controller->mode())));
        // Without an illuminance there is nothing to derive, so the chromaticity widget keeps what
        // it showed before.
        return;
    }
    // Only the recommendation uses the scaled figure: for 400 lux it is worked out from 300, while
    // the widget below is given 400.
    const double luminance = recommendedLuminance(illuminance * kDiffuserFactor);
    KcCT::ColorValue* found = nullptr;
    if (value.getColorValue(kYxy, found)) {
        // The coordinates are copied before setColorValue installs the new value, so nothing is
        // read through found afterwards. A missing x or y comes out of value() as 0.
        const QVector<double> c = found->coordinates();
        value.setColorValue(new KcCT::YxyColorValue(luminance, c.value(1), c.value(2)));
        chromaticity()->setLuminance(illuminance, luminance);
        chromaticity()->setWhitePoint(c.value(1), c.value(2), Qt::black);
    }
}
