#include "display/precal/PreCalContrastModel.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <algorithm>

namespace {

constexpr int kEmissive = 5;
constexpr int kXyz = 0;
constexpr int kLab = 1;
constexpr double kGrey = 242.0;

KcCT::Patch patchOf(double level)
{
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::RgbColorValue(level, level, level));
    return patch;
}

// The coordinate of a colour space in a patch's emissive measurement.
bool coordinateOf(const KcCT::Patch& patch, int colorSpace, int coordinate, double& out)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(kEmissive, measurement) || !measurement->getColorValue(colorSpace, value)) {
        return false;
    }
    const QVector<double>& values = value->coordinates();
    if (coordinate >= values.size()) {
        return false;
    }
    out = values.at(coordinate);
    return true;
}

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

QString missingText()
{
    return QStringLiteral("Unable to find White or Gray measurement from patches");
}

} // namespace

void PreCalContrastModel::reset()
{
    m_maxWhite = 0.0;
    m_grayAtMaxWhite = 0.0;
}

QList<KcCT::Patch> PreCalContrastModel::getPatches()
{
    return {patchOf(255.0), patchOf(kGrey)};
}

QList<KcCT::Patch> PreCalContrastModel::getClipTestPatches()
{
    return getPatches() + getPatches() + getPatches();
}

bool PreCalContrastModel::getWhiteAndGrayLuminance(const KcCT::Patch& white, const KcCT::Patch& gray,
                                                   double& whiteLuminance, double& grayLuminance)
{
    if (coordinateOf(white, kXyz, 1, whiteLuminance) && coordinateOf(gray, kXyz, 1, grayLuminance)) {
        return true;
    }
    return coordinateOf(white, kLab, 0, whiteLuminance) && coordinateOf(gray, kLab, 0, grayLuminance);
}

double PreCalContrastModel::contrastIndicator(double maxWhite, double grayAtMaxWhite, double gray)
{
    // 1 when the grey is as bright as the brightest white (clipped), 0 once it lies 2 cd/m2 below;
    // a grey that fell well below the one measured with that white means too little contrast.
    const double value = std::max(0.0, 1.0 - (maxWhite - gray) * 0.5);
    const double penalty = std::max(0.0, grayAtMaxWhite - gray - 0.5);
    return std::clamp(value - 0.1 * penalty, -1.0, 1.0);
}

bool PreCalContrastModel::calcContrastIndicator(double& indicator, const QList<KcCT::Patch>& patches)
{
    double white = 0.0;
    double gray = 0.0;
    if (patches.size() < 2 || !getWhiteAndGrayLuminance(patches.at(0), patches.at(1), white, gray)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, missingText());
        return false;
    }
    if (white - m_maxWhite > 0.1) {
        // No control brightens the white and dims the grey at once: a grey below the reference, read
        // with a brighter white, was read after the control had been turned since that white.
        m_maxWhite = white;
        m_grayAtMaxWhite = std::max(m_grayAtMaxWhite, gray);
        return false;
    }
    indicator = contrastIndicator(m_maxWhite, m_grayAtMaxWhite, gray);
    return true;
}

bool PreCalContrastModel::checkContrastClip(const QList<KcCT::Patch>& patches)
{
    double white = 0.0;
    double gray = 0.0;
    if (patches.size() < 6 || !getWhiteAndGrayLuminance(patches.at(4), patches.at(5), white, gray)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, missingText());
        return false;
    }
    displayLog()->info(QStringLiteral("Contrast Clip Test: White: %1, Gray: %2, Ratio: %3")
                           .arg(white)
                           .arg(gray)
                           .arg(white != 0.0 ? gray / white : 0.0));
    return clipTestPasses(white, gray);
}
