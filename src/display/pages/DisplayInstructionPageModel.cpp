/*
 * Tests whether the instrument sits on the screen by comparing a black and a white patch, and
 * passes the display's control settings between the options and the stored device record.
 * preparePatches has to run first; the caller then shows currentPatchColor and gives each reading
 * to addMeasurement, which steps m_index through the patches. After the second reading
 * checkDeviceOnScreen compares the two luminances and reports by sgDeviceOnScreen. The options and
 * the reference record are used through plain pointers and not freed here.
 */
#include "display/pages/DisplayInstructionPageModel.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "devices/DeviceProfileRecordManager.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

namespace {

constexpr int kEmissive = 5;
constexpr int kXyz = 0;
// The white must stand this many cd/m² above the black for the instrument to count as on the screen.
constexpr double kOnScreenDelta = 10.0;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

// Finds the patch's emissive XYZ reading and returns both its Y and the object itself. False means
// one of the steps failed, and then y is left unset; true guarantees that xyz is not null.
bool patchY(const KcCT::Patch& patch, double& y, KcCT::XYZColorValue*& xyz)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(kEmissive, measured) || !measured->getColorValue(kXyz, value)) {
        return false;
    }
    xyz = dynamic_cast<KcCT::XYZColorValue*>(value);
    if (!xyz) {
        return false;
    }
    y = xyz->Y();
    return true;
}

} // namespace

DisplayInstructionPageModel::DisplayInstructionPageModel(DisplayProfileOptionsInfo* options,
                                                         DisplayQAReferenceInfo* qaReference)
    : m_options(options), m_qaReference(qaReference)
{
}

void DisplayInstructionPageModel::preparePatches()
{
    m_patches.clear();
    // The order matters: checkDeviceOnScreen takes patch 0 as black and patch 1 as white.
    for (int level : {0, 255}) {
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::RgbColorValue(level, level, level));
        m_patches.append(patch);
    }
    m_index = 0;
}

QColor DisplayInstructionPageModel::currentPatchColor() const
{
    KcCT::ColorValue* first = nullptr;
    // Black is the answer when no patches are prepared, when the index is past the last one, or
    // when the target is not an RGB colour.
    if (m_index < m_patches.size() && m_patches[m_index].firstTargetColor(first)) {
        if (auto* rgb = dynamic_cast<KcCT::RgbColorValue*>(first)) {
            return rgb->toQColor();
        }
    }
    return Qt::black;
}

bool DisplayInstructionPageModel::addMeasurement(const KcCT::MeasuredColorValue& value)
{
    if (m_patches.isEmpty()) {
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    // A reading without a usable colour leaves m_index where it is, so the same patch can be
    // measured again. The false returned here looks the same as that of a finished test; only a
    // finished test sends sgDeviceOnScreen.
    if (!value.findColorValue(KcCT::ColorValue::emissiveColorSpaces(), found)) {
        displayLog()->info(QStringLiteral("Data measurement data not contain any XYZ or spectral data"));
        return false;
    }
    auto* copy = new KcCT::MeasuredColorValue(value);
    copy->setMeasurementCondition(kEmissive);
    // A copy the patch does not accept still belongs to this method and is freed here. The index
    // moves on even so, and the check then works with what the patch holds.
    if (!m_patches[m_index].addMeasuredColor(copy)) {
        delete copy;
    }
    ++m_index;
    // With two patches, the black reading raises the index to 1 and returns true for another; the
    // white one raises it to 2, which runs the check and returns false.
    if (m_index < m_patches.size()) {
        return true;
    }
    checkDeviceOnScreen();
    // Reset only after the check has sent its signal. A slot called directly by that signal still
    // sees index 2, for which currentPatchColor gives black.
    m_index = 0;
    return false;
}

void DisplayInstructionPageModel::checkDeviceOnScreen()
{
    double black = 0.0;
    double white = 0.0;
    KcCT::XYZColorValue* blackXyz = nullptr;
    KcCT::XYZColorValue* whiteXyz = nullptr;
    // The size is tested before the patches are indexed. Past this block both XYZ pointers are
    // known to be set, which the use of whiteXyz below depends on.
    if (m_patches.size() < 2 || !patchY(m_patches[0], black, blackXyz) ||
        !patchY(m_patches[1], white, whiteXyz)) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("DisplayInstructionPageModel::checkDeviceOnScreen(): Failed to get "
                           "emissive XYZ measurement to calculate device on the screen"));
        emit sgDeviceOnScreen(false);
        return;
    }
    const double delta = white - black;
    displayLog()->info(QStringLiteral("Puck on screen test: Black Y = %1, White Y = %2, Delta = %3")
                           .arg(black)
                           .arg(white)
                           .arg(delta));
    // A black of 0.3 and a white of 120.3 differ by 120, so the instrument counts as on the
    // screen; a difference of exactly 10 does not.
    const bool onScreen = delta > kOnScreenDelta;
    if (onScreen && m_storeNativeLuminance) {
        // The conversion cuts off the fraction, so a white of 119.9 is stored as 119.
        m_options->setNativeLuminance(int(white));
    }
    // The screen's white is what the later pages show emissive colours against, so it is kept even
    // when the check fails or the luminance is not to be stored.
    KcCT::XYZColorValue::setDisplayWhite(*whiteXyz, KcCT::ColorValue::currentScreen());
    // Sent last, so that a listener already finds the luminance and the display white updated.
    emit sgDeviceOnScreen(onScreen);
}

int DisplayInstructionPageModel::displayIndex() const
{
    const int type = workflowType();
    // For workflow types 10 and 12 the display comes from the reference record; without such a
    // record the options decide, as for the other types.
    if ((type == 10 || type == 12) && m_qaReference) {
        return m_qaReference->displayIndex;
    }
    return m_options->displayIndex();
}

void DisplayInstructionPageModel::restoreDisplayProfile()
{
    const int type = workflowType();
    // Applies to workflow types 1 to 4 only; for the others the installed profile is left alone. A
    // failed installation is logged and not reported to the caller.
    if (type < 1 || type > 4) {
        return;
    }
    QString error;
    if (!DisplayProfileUtil::installDisplayProfile(m_options->previousProfilePath(),
                                                   m_options->displayIndex(), error)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, error);
    }
}

bool DisplayInstructionPageModel::brightnessControl() const
{
    return m_options->brightnessControl();
}

bool DisplayInstructionPageModel::contrastControl() const
{
    return m_options->contrastControl();
}

bool DisplayInstructionPageModel::rgbControl() const
{
    return m_options->rgbGainControl();
}

void DisplayInstructionPageModel::setBrightnessControl(bool on)
{
    // On an Apple display the setting stays on, even when the caller asks for off.
    m_options->setBrightnessControl(on || m_options->isAppleDisplay());
}

void DisplayInstructionPageModel::setContrastControl(bool on)
{
    m_options->setContrastControl(on);
}

void DisplayInstructionPageModel::setRGBControl(bool on)
{
    m_options->setRgbGainControl(on);
}

void DisplayInstructionPageModel::loadDisplayControls()
{
    // The record is looked up by display name, the same key saveDisplayControls writes under, and
    // its three values replace those in the options.
    const DeviceProfileRecord record =
        DeviceProfileRecordManager::instance()->record(0, m_options->displayName());
    m_options->setRgbGainControl(record.rgbGains);
    m_options->setContrastControl(record.contrast);
    m_options->setBrightnessControl(record.brightness);
}

void DisplayInstructionPageModel::saveDisplayControls()
{
    DeviceProfileRecordManager* records = DeviceProfileRecordManager::instance();
    const QString& name = m_options->displayName();
    // Each setting is written by its own call under its own key, so a control added later needs a
    // line here and one in loadDisplayControls.
    records->setDisplayValue(QStringLiteral("RGBGains"), m_options->rgbGainControl(), name);
    records->setDisplayValue(QStringLiteral("Contrast"), m_options->contrastControl(), name);
    records->setDisplayValue(QStringLiteral("Brightness"), m_options->brightnessControl(), name);
}
