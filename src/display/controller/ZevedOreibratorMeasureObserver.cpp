#include "display/controller/ZevedOreibratorMeasureObserver.h"

#include "colour/RgbColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

void ZevedOreibratorMeasureObserver::display()
{
    CVAL::RgbColorValue target;
    this->target(target);
    displayLog()->info(
        QStringLiteral("Target: R: %1 G: %2 B: %3").arg(target.R()).arg(target.G()).arg(target.B()));
    KcCT::RgbColorValue shown(target.R(), target.G(), target.B());
    emit sgDisplayColor(shown);
}

void ZevedOreibratorMeasureObserver::measure()
{
    emit sgMeasure();
}

void ZevedOreibratorMeasureObserver::complete(int statusCode)
{
    // Written as an error line also on success, so that every run's end is found among the failures.
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Calibration complete: code = %1").arg(statusCode));
    emit sgCalibrationComplete(statusCode);
}
