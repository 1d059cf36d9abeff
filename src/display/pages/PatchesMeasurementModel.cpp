/*
 * Steps through a patch list, one reading per patch. showCurrentPatch announces a colour, the
 * caller measures, and processMeasurement files the value at the current index and returns true
 * while another patch is due. The run ends with a signal carrying the filled list, or with an
 * error after a stop request. Single mode bypasses the list and reports each usable reading by
 * itself.
 */
#include "display/pages/PatchesMeasurementModel.h"

#include "colour/RgbColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QThread>

namespace {

constexpr int kRgbSpace = 5;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

PatchesMeasurementModel::PatchesMeasurementModel() = default;

int PatchesMeasurementModel::currentIndex() const
{
    return m_currentIndex;
}

// Only sets a flag; processMeasurement acts on it once the next reading has been filed.
void PatchesMeasurementModel::stop()
{
    m_stopRequested = true;
}

void PatchesMeasurementModel::reset()
{
    m_currentIndex = 0;
    m_stopRequested = false;
    m_singleMode = false;
    m_patchShown = false;
}

void PatchesMeasurementModel::setPatches(const KcCT::PatchList_t& patches)
{
    // Puts the index at 0, from the -1 of a new model, and leaves single mode, so the next reading
    // belongs to the first patch.
    reset();
    m_patches.clear();
    for (const KcCT::Patch& patch : patches)
        m_patches.append(patch);
}

KcCT::RgbColorValue* PatchesMeasurementModel::currentRgb() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_patches.size())
        return nullptr;
    KcCT::ColorValue* first = nullptr;
    if (!m_patches[m_currentIndex].firstTargetColor(first) || first->colorSpace() != kRgbSpace)
        return nullptr;
    return dynamic_cast<KcCT::RgbColorValue*>(first);
}

QColor PatchesMeasurementModel::currentColor() const
{
    KcCT::RgbColorValue* rgb = currentRgb();
    // Black stands in when the index is out of range or the patch's first target is not RGB.
    // showCurrentPatch falls back to white instead.
    return rgb ? rgb->toQColor() : QColor(Qt::black);
}

void PatchesMeasurementModel::showCurrentPatch(bool unused, bool enable)
{
    Q_UNUSED(unused)
    m_displayEnabled = enable;
    if (!enable)
        return;
    KcCT::ColorValue* rgb = nullptr;
    const bool found = m_currentIndex >= 0 && m_currentIndex < m_patches.size() &&
                       m_patches[m_currentIndex].targetColor(kRgbSpace, rgb);
    emit sgDisplayColor(found ? static_cast<KcCT::RgbColorValue*>(rgb)->toQColor() : QColor(Qt::white));
    // Lets the pending paint events run, so the colour can reach the screen before the patch
    // counts as shown.
    Utilities::processEvents();
    m_patchShown = true;
}

// The instrument needs a moment after the previous command before it takes the next reading.
void PatchesMeasurementModel::startSingleMeasurement(bool unused)
{
    QThread::msleep(1000);
    m_currentIndex = 0;
    m_stopRequested = false;
    m_singleMode = true;
    // Passing false records the display as disabled and announces no colour.
    showCurrentPatch(unused, false);
}

bool PatchesMeasurementModel::processMeasurement(const KcCT::MeasuredColorValue& value)
{
    KcCT::ColorValue* emissive = nullptr;
    // A reading without an emissive value leaves the index and the list as they were.
    if (!value.findColorValue(KcCT::ColorValue::emissiveColorSpaces(), emissive)) {
        displayLog()->info(QStringLiteral("XYZ or Spectral data not available."));
        return false;
    }
    if (m_singleMode) {
        m_singleMeasurement = value;
        emit sgSingleMeasurementsSuccessful(m_singleMeasurement);
        return false;
    }
    if (m_currentIndex < 0 || m_currentIndex >= m_patches.size())
        return false;
    m_patches[m_currentIndex].addMeasuredColor(new KcCT::MeasuredColorValue(value));
    // Tested before the stop flag, so a stop during the last patch still ends in success. With
    // three patches, indexes 0 and 1 return true, and at index 2 the sum 2 + 1 equals 3 and the
    // list is reported.
    if (m_currentIndex + 1 == m_patches.size()) {
        // Reset comes before the signal, so a directly connected slot finds the model ready for a
        // new run; the patches themselves are kept.
        reset();
        emit sgMeasurementsSuccessful(m_patches);
        return false;
    }
    if (m_stopRequested) {
        reset();
        emit sgMeasurementError();
        return false;
    }
    ++m_currentIndex;
    return true;
}
