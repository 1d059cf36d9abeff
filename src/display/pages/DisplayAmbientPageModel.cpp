/*
 * Passes the illuminance of a reading on to the display profile options, which it uses but does
 * not free.
 */
#include "display/pages/DisplayAmbientPageModel.h"

#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/MeasuredColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"

DisplayAmbientPageModel::DisplayAmbientPageModel(DisplayProfileOptionsInfo* options) : m_options(options) {}

bool DisplayAmbientPageModel::processMeasurement(KcCT::MeasuredColorValue* value)
{
    double lux = 0.0;
    if (!value->lux(lux)) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("Data measurement data not contain any LUX data"));
        return false;
    }
    m_options->setAmbient(lux);
    return true;
}

// Asks the options at each call, so a display chosen after construction is followed.
int DisplayAmbientPageModel::displayIndex() const
{
    return m_options->displayIndex();
}
