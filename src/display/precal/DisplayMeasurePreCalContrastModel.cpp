/*
 * Alternates between two patches for as long as the page measures, and turns each completed pair
 * into a contrast indicator. It never reports the run as finished, so the page is left by other
 * means.
 */
#include "display/precal/DisplayMeasurePreCalContrastModel.h"

#include "colour/MeasuredColorValue.h"
#include "display/precal/DisplayMaxContrastPageModel.h"
#include "display/precal/PreCalContrastModel.h"
#include "display/precal/PreCalPatches.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

DisplayMeasurePreCalContrastModel::DisplayMeasurePreCalContrastModel(DisplayProfileOptionsInfo* options,
                                                                     PreCalContrastModel* contrast)
    : PreCalPageModel(options), m_contrast(contrast), m_patches(PreCalContrastModel::getPatches())
{
}

bool DisplayMeasurePreCalContrastModel::showsPage() const
{
    return DisplayMaxContrastPageModel::contrastPagesWanted(*options());
}

// Starting at the first patch gives both a new reading before an indicator is calculated, so a
// pair never mixes in a reading from an earlier showing.
void DisplayMeasurePreCalContrastModel::onPageShown()
{
    m_contrast->reset();
    m_index = 0;
}

QColor DisplayMeasurePreCalContrastModel::currentPatchColor() const
{
    return PreCalPatches::targetColor(m_patches.at(m_index));
}

PreCalPageModel::Reading
DisplayMeasurePreCalContrastModel::addMeasurement(const KcCT::MeasuredColorValue& value)
{
    // The index is kept on an unusable reading, so the same patch is shown again and the pair
    // stays in order.
    if (!PreCalPatches::hasColorSpace(value, {0, 1})) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("Neither XYZ nor Lab data is available."));
        return Reading::Unusable;
    }
    PreCalPatches::store(m_patches[m_index], value);
    if (m_index == 0) {
        m_index = 1;
        return Reading::Continue;
    }
    // The index goes back before the calculation, so the next pair starts properly even when no
    // indicator can be worked out and no signal is sent.
    m_index = 0;
    double indicator = 0.0;
    if (m_contrast->calcContrastIndicator(indicator, m_patches)) {
        emit sgUpdateContrastIndicator(indicator);
    }
    return Reading::Continue;
}
