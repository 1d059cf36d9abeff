/*
 * Runs the contrast clip test: readings arrive one at a time through addMeasurement, are stored in
 * the patch m_index points at, and move the index on. After the last patch finishTest has the
 * shared contrast model judge the whole list, writes the verdict to the options and signals the
 * end. The page conditions of the later contrast pages read that verdict.
 */
#include "display/precal/DisplayContrastClipTestModel.h"

#include "colour/MeasuredColorValue.h"
#include "display/precal/PreCalContrastModel.h"
#include "display/precal/PreCalPatches.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

DisplayContrastClipTestModel::DisplayContrastClipTestModel(DisplayProfileOptionsInfo* options,
                                                           PreCalContrastModel* contrast)
    : PreCalPageModel(options), m_contrast(contrast), m_patches(contrast->getClipTestPatches())
{
}

bool DisplayContrastClipTestModel::showsPage() const
{
    return (options()->usePreCalibration() || options()->useDdcCalibration()) && options()->contrastControl();
}

QColor DisplayContrastClipTestModel::currentPatchColor() const
{
    return PreCalPatches::targetColor(m_patches.at(m_index));
}

PreCalPageModel::Reading DisplayContrastClipTestModel::addMeasurement(const KcCT::MeasuredColorValue& value)
{
    displayLog()->info(QStringLiteral("Measurement received for clip test patch # %1").arg(m_index));
    // An unusable reading leaves m_index alone, so currentPatchColor still names the same patch
    // for another try.
    if (!PreCalPatches::hasColorSpace(value, {0, 1})) {
        displayLog()->info(QStringLiteral("Neither XYZ nor Lab data is available."));
        return Reading::Unusable;
    }
    PreCalPatches::store(m_patches[m_index], value);
    // With six patches, readings at 0 to 4 advance and the one at 5 finishes. The index stays on
    // the last patch, so at() remains in range.
    if (m_index + 1 < m_patches.size()) {
        ++m_index;
        return Reading::Continue;
    }
    finishTest();
    return Reading::Finished;
}

void DisplayContrastClipTestModel::finishTest()
{
    m_result = m_contrast->checkContrastClip(m_patches);
    options()->setContrastClipTestResult(m_result);
    // Emitted last, because directly connected slots run before addMeasurement returns and may
    // already read the result.
    emit sgClipTestComplete();
}
