/*
 * Keeps the measured spot colour and its Lab value for the editor page and passes white point and
 * luminance settings through to display options that are shared with other users of the singleton.
 * A new measurement is copied, its spectrum converted to Lab, and the view told to refresh once
 * that has worked. The white point and luminance accessors store nothing here: they read and write
 * the options object, so a change made elsewhere shows up in the next read. Luminance taken from a
 * measurement is the exception, as it combines the options with the measurements held here.
 */
#include "clientprinter/SpotColorEditorModel.h"

#include "colour/SpectralColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include <QDebug>

namespace {

// The first two select the kind of value asked of getColorValue; the next two are type numbers
// stored in the options, so they must agree with what the options' other users expect.
constexpr int kSpectral = 12;
constexpr int kYxy = 4;
constexpr int kWhitePointCieIlluminant = 3;
constexpr int kLuminanceFromMeasurement = 5;
constexpr int kD50 = 1;
constexpr int kTwoDegrees = 0;

} // namespace

// The options pointer is used without a null check throughout, so it must be valid and outlive the
// model.
SpotColorEditorModel::SpotColorEditorModel(DisplayProfileOptionsInfo* options,
                                           std::unique_ptr<DisplayMeasurementInfo> measurements)
    : m_options(options), m_measurements(std::move(measurements))
{
    setObjectName(QStringLiteral("SpotColorEditorModel"));
}

// Defined here because the header only forward-declares DisplayMeasurementInfo, and unique_ptr
// needs the complete type to delete it.
SpotColorEditorModel::~SpotColorEditorModel() = default;

void SpotColorEditorModel::registerMaker()
{
    // Each call of the maker builds a new model with its own measurement record, while all of
    // these models share the one options instance.
    ModelFactory::registerModel(ModelFactory::PageModel::SpotColorEditor, [](ModelFactory&) -> QObject* {
        return new SpotColorEditorModel(DisplayProfileOptionsInfo::getInstance(),
                                        std::make_unique<DisplayMeasurementInfo>());
    });
}

void SpotColorEditorModel::initiateWorkflow(bool initiate)
{
    if (initiate) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("SpotColorEditorModel::initiateWorkflow(%1) ========").arg(int(initiate)));
        m_options->setDefaults(toInt(WorkflowModel::workflowType()));
        m_options->setMeasurementTitle(tr("Default Measurement"));
        m_measurements->clearAllMeasurements();
        // Emitted after the options and measurements are reset, so receivers that read them see
        // the new state.
        emit sgWorkflowChanged(WorkflowModel::workflowType());
    }
    // Runs for both values of initiate; with false this flag is the sole effect.
    WorkflowSettings::instance()->setNeedToClearCalibration(true);
}

void SpotColorEditorModel::resetDisplayMeasurementInfo()
{
    loggerForFile(Customization::displayLogFileName())
        ->info(QStringLiteral("SpotColorEditorModel::resetDisplayMeasurementInfo() =============="));
    // The spot measurement and its Lab value stay as they are, and no signal is emitted.
    m_measurements->clearAllMeasurements();
    m_options->releaseDisplayProfileObject();
}

bool SpotColorEditorModel::setSpotMeasurement(const KcCT::MeasuredColorValue& measurement)
{
    // Stored before the conversion is tried, so after a false return spotLab() still holds the
    // value from before this call and no view update is sent.
    m_spotMeasurement = measurement;
    KcCT::ColorValue* value = nullptr;
    if (!m_spotMeasurement.getColorValue(kSpectral, value) || !value)
        return false;
    auto* spectrum = dynamic_cast<KcCT::SpectralColorValue*>(value);
    if (!spectrum) {
        qDebug() << "can't convert value";
        return false;
    }
    KcCT::LabColorValue lab;
    if (!spectrum->convertTo(lab, kD50, kTwoDegrees)) {
        qDebug() << "no Lab value";
        return false;
    }
    m_spotLab = lab;
    emit sgUpdateView();
    return true;
}

int SpotColorEditorModel::whitePointSelection() const
{
    return m_options->whitePointType();
}

QList<double> SpotColorEditorModel::whiteXy() const
{
    return m_options->whitePointValues();
}

void SpotColorEditorModel::setWhiteXy(double x, double y)
{
    m_options->setWhitePointType(1);
    m_options->setWhitePointYxy(1.0, x, y);
}

int SpotColorEditorModel::luminanceSelection() const
{
    return m_options->luminanceSourceType();
}

int SpotColorEditorModel::luminanceCd() const
{
    // A luminance of 119.9 reads as 119, so writing this value back would lose the fraction.
    return int(m_options->luminance());
}

int SpotColorEditorModel::whitePointCIEIlluminant() const
{
    return m_options->illuminantIndex();
}

int SpotColorEditorModel::colorTemp() const
{
    return m_options->colorTemperature();
}

QList<double> SpotColorEditorModel::whiteUv() const
{
    return m_options->whiteUv();
}

int SpotColorEditorModel::whiteMeasureMode() const
{
    return m_options->whiteMeasurementMode();
}

void SpotColorEditorModel::setWhitePointCIEIlluminant(int illuminant)
{
    m_options->setWhitePointType(kWhitePointCieIlluminant);
    m_options->setIlluminantIndex(illuminant);
}

double SpotColorEditorModel::luminanceLux() const
{
    return m_options->luminanceLux();
}

void SpotColorEditorModel::setLuminanceSelection(int selection)
{
    // The selection is stored before the check below, so it stays at 5 even when no measured white
    // is found.
    m_options->setLuminanceSourceType(selection);
    if (selection != kLuminanceFromMeasurement)
        return;
    KcCT::ColorValue* value = nullptr;
    KcCT::YxyColorValue* white = nullptr;
    if (!m_whiteMeasurement.getColorValue(kYxy, value) || !value || !value->asYxy(white)) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Selected From Measurement but no measurement available."));
        return;
    }
    m_options->setLuminance(white->Y());
    double lux = -1.0;
    // A failed lux() may have touched its argument, so -1 is set again to mark the value as
    // unavailable.
    if (!m_spotMeasurement.lux(lux))
        lux = -1.0;
    m_options->setLuminanceLux(lux);
}

void SpotColorEditorModel::setLuminanceMeasureMode(int mode)
{
    m_options->setLuminanceMeasurementMode(mode);
}
