/*
 * Collects the readings of a flare run as heap copies and passes them on together.
 * processMeasurement checks each reading for colour values, then either stores it and reports
 * progress or, with five already held, lets handOver close the run. The return value and m_error
 * are read together: true asks for another reading, false with an error text means failure, and
 * false without one means the run is complete.
 */
#include "display/pages/DisplayFlarePageModel.h"

#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

namespace {

constexpr int kXyz = 0;
constexpr int kSpectral = 12;

} // namespace

DisplayFlarePageModel::DisplayFlarePageModel(DisplayProfileOptionsInfo* options,
                                             DisplayMeasurementInfo* measurementInfo)
    : m_options(options), m_measurementInfo(measurementInfo)
{
}

DisplayFlarePageModel::~DisplayFlarePageModel()
{
    qDeleteAll(m_flareMeasurements);
}

int DisplayFlarePageModel::displayIndex() const
{
    return m_options->displayIndex();
}

void DisplayFlarePageModel::reset()
{
    // qDeleteAll frees the objects but leaves their pointers in the vector, so clear() has to
    // follow or the destructor would free them twice.
    qDeleteAll(m_flareMeasurements);
    m_flareMeasurements.clear();
    m_count = 0;
    m_error.clear();
}

bool DisplayFlarePageModel::processMeasurement(KcCT::MeasuredColorValue* value)
{
    // Cleared on each call, so failed() speaks of the latest reading only.
    m_error.clear();
    KcCT::ColorValue* found = nullptr;
    if (value->getColorValue(kSpectral, found)) {
        if (auto* spectrum = dynamic_cast<KcCT::SpectralColorValue*>(found)) {
            m_options->setAmbient(spectrum->lux());
        }
    }
    if (!value->getColorValue(kSpectral, found) && !value->getColorValue(kXyz, found)) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("Data measurement data not contain any XYZ or spectral data"));
        m_error = tr("The instrument gave no colour values. Aim it at the centre of the screen and measure "
                     "again.");
        return false;
    }
    // The progress index is the count before this reading is added: the five stored readings
    // report 0, 1, 2, 3 and 4 of 5. The next call finds the count at 5 and goes on to handOver.
    if (m_count < kReadings) {
        emit sgMeasureInProgress(m_count, kReadings);
        m_flareMeasurements.append(new KcCT::MeasuredColorValue(*value));
        ++m_count;
        return true;
    }
    const bool success = handOver();
    emit sgFlareMeasurementCompleted(success);
    return false;
}

// The record keeps copies of its own, so the run's readings are freed either way and a failed
// run starts again from its first reading.
bool DisplayFlarePageModel::handOver()
{
    const int type = int(WorkflowModel::workflowType());
    const bool success = DisplayProfileWrapper::addFlareMeasurements(
        m_options->displayProfileObject(type), m_flareMeasurements, m_options->ambient());
    if (success) {
        m_measurementInfo->setFlareMeasurements(m_flareMeasurements);
    }
    // Has to come after both uses of the readings, since it frees them, and before the error text
    // is set, since it clears that too.
    reset();
    if (!success) {
        m_error = tr("The flare readings could not be used. Measure the flare again.");
    }
    return success;
}
