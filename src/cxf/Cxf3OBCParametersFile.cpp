/*
 * Moves a chart, its gray patches and the OBC settings between CxF files and the program's models,
 * in two forms. The base class lets CxfWrapper convert the whole text at once, while the 1_1 class
 * builds and reads the document piece by piece through the inherited measurement code. Both loads
 * gather everything in local objects and hand it to the chart and the settings only when all of it
 * was read. The functions at the end choose the class by file version, also for CxF text embedded
 * in a profile.
 */
#include "cxf/Cxf3OBCParametersFile.h"

#include "cxf/CxfFactory.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"

#include "KcColor.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"

#include <QFileInfo>

namespace {

constexpr int kObcWorkflow = 8;
constexpr int kChartAttributeVersion = 8;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Only the return value counts; the pointer is there because measuredColor needs somewhere to put
// its result.
bool hasCondition(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    return patch.measuredColor(condition, measured);
}

} // namespace

Cxf3OBCParametersFile::Cxf3OBCParametersFile(LogStream* log) : Cxf3MeasurementFile1_1(log) {}

bool Cxf3OBCParametersFile::load(TestChartInfo& chart, OBCInfo& obc, int workflowType)
{
    if (!read()) {
        return false;
    }
    const QString text = fileText();
    if (text.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3OBCParametersFile::loadFromProfile(): No CxF measurement data."));
        return false;
    }
    KcCT::PatchList_t patches;
    KcCT::PatchList_t grays;
    QMap<QString, QString> attributes;
    // Taken from the chart before applyToOBCModel resets it. The variable also goes through the
    // deserializer, and what it holds afterwards becomes the chart's calibration.
    int standard = chart.measurementCalibration();
    if (!CxfWrapper::instance()->deSerializeOBCDataFromCxf(text, patches, grays, attributes, standard, false,
                                                           kObcWorkflow)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("deSerializeOBCDataFromCxf() failed."));
        return false;
    }
    attributes_ = attributes;
    // The first change to chart and obc; every failure above returns with both untouched.
    applyToOBCModel(chart, obc, patches, grays, standard, workflowType);
    return true;
}

void Cxf3OBCParametersFile::applyToOBCModel(TestChartInfo& chart, OBCInfo& obc,
                                            const KcCT::PatchList_t& patches, const KcCT::PatchList_t& grays,
                                            int standard, int workflowType)
{
    // The reset has to come first, since it would otherwise discard the patches, title and
    // attributes set below.
    chart.reset();
    chart.setCorePatches(patches);
    chart.setTitle(name());
    chart.readAttributes(attributes_, workflowType, kChartAttributeVersion);
    chart.setMeasurementCalibration(standard, workflowType);
    grayPatches_ = grays;
    obc.clear();
    obc.setGrayPatches(grays);
    obc.fromAttributeMap(attributes_);
    // Uses the device the chart holds after readAttributes, so it cannot move above that call.
    // Devices 1 and 3 give type 1, any other gives 0: device 3 yields 1, device 2 yields 0. Coming
    // after fromAttributeMap, it has the last word on the type.
    obc.setGrayChartType(chart.measurementDevice() == 1 || chart.measurementDevice() == 3 ? 1 : 0);
}

bool Cxf3OBCParametersFile::saveOBCMeasurements(TestChartInfo& chart, const OBCInfo& obc)
{
    // The brightener text goes through the document, so the file is
    // written whole or not at all.
    const QString text =
        CxfWrapper::instance()->serializeOBCDataToCxf(chart, obc.getGrayPatches(), obc.toAttributeMap());
    // An empty text means the serialization failed; the document is then not replaced.
    return !text.isEmpty() && readString(text);
}

bool Cxf3OBCParametersFile::saveOBCFile(TestChartInfo& chart, const OBCInfo& obc)
{
    return saveOBCMeasurements(chart, obc) && write();
}

bool Cxf3OBCParametersFile::loadGrayTargets(KcCT::PatchList_t& grays)
{
    KcUniStringRef name = CxfText::toEngine(CxfNames::kGrayTarget);
    int status = 0;
    int count = 0;
    KcColorRef* colors = KcCxf3GetColors(document(), name, &count, &status);
    // Released before the status is tested, so that both the failing and the successful path free
    // the name.
    KcUniStringRelease(name);
    if (status != 0) {
        return false;
    }
    // The result is kept in a variable because the colour array must still be released before
    // returning, whether or not the targets were added.
    const bool added = KcCT::PatchVec(grays).kcAddTargets(colors, count);
    KcReleaseChart(colors, count);
    return added;
}

Cxf3OBCParametersFile1_1::Cxf3OBCParametersFile1_1(LogStream* log) : Cxf3OBCParametersFile(log) {}

bool Cxf3OBCParametersFile1_1::load(TestChartInfo& chart, OBCInfo& obc, int workflowType)
{
    // The inherited load works on a copy, so the later checks for conditions and gray patches can
    // still fail without changing the caller's chart.
    TestChartInfo work;
    work = chart;
    if (!Cxf3MeasurementFile1_1::load(work, workflowType)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Cxf3MeasurementFile1_1::load() failed."));
        return false;
    }
    const KcCT::PatchList_t& patches = work.allPatches();
    // Condition 0 is M0 and condition 2 is M2. Only the first patch is looked at, and the empty
    // test guards first().
    if (patches.isEmpty() || !hasCondition(patches.first(), 0) || !hasCondition(patches.first(), 2)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral(
                     "Cxf3OBCParametersFile1_1::load(): Both M0 and M2 measurements are required for OBC."));
        return false;
    }
    KcCT::PatchList_t grays;
    // The targets must be in the list before the measurements are read, because
    // readConditionMeasurements puts its values onto these patches.
    if (!loadGrayTargets(grays)) {
        return false;
    }
    QString spectral;
    // Both conditions are read before either result is tested. The spectral name is required by
    // the call but not used afterwards.
    const bool m0 = readConditionMeasurements(0, CxfNames::kGray, grays, spectral);
    const bool m2 = readConditionMeasurements(2, CxfNames::kGray, grays, spectral);
    if (!m0 || !m2) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3OBCParametersFile1_1::load(): Both M0 and M2 gray "
                                "measurements are required for OBC."));
        return false;
    }
    // Everything was read: chart and settings take it over.
    grayPatches() = grays;
    chart = work;
    obc.clear();
    obc.setGrayPatches(grays);
    obc.fromAttributeMap(attributes_);
    obc.setGrayChartType(chart.measurementDevice() == 1 || chart.measurementDevice() == 3 ? 1 : 0);
    return true;
}

bool Cxf3OBCParametersFile1_1::saveOBCMeasurements(TestChartInfo& chart, const OBCInfo& obc)
{
    try {
        // Fills the document with the chart and its measurements under an empty attribute map; the
        // settings' attributes follow further down. Nothing reaches the disk here.
        if (!saveMeasurements(chart, {})) {
            return false;
        }
        KcCT::PatchList_t grays = obc.getGrayPatches();
        // Having no gray patches is not an error: the document then holds just what
        // saveMeasurements put there.
        if (grays.isEmpty()) {
            return true;
        }
        // The gray targets are stored in the chart's colour space under the name that
        // loadGrayTargets looks up, so both sides must keep using kGrayTarget.
        if (!addPatchColors(CxfNames::kGrayTarget, TestChartEnums::toEngineColorSpace(chart.colorSpace()),
                            grays)) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Cxf3OBCParametersFile1_1::saveOBCMeasurements(): Error saving targets"));
            return false;
        }
        if (!addCustomAttributes(obc.toAttributeMap())) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Cxf3OBCParametersFile1_1::saveOBCMeasurements(): "
                                            "Error saving custom attributes."));
            return false;
        }
        // Starts at -1, which no condition uses, so a logged -1 means the failure was not tied to
        // one condition.
        int failed = -1;
        if (!saveGroupMeasurements(grays, CxfNames::kGray, chart, failed)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Cxf3OBCParametersFile1_1::saveOBCMeasurements(): "
                                            "Error saving measurements (condition=%1).")
                                 .arg(failed));
            return false;
        }
        return true;
    } catch (const Exception& e) {
        // An Exception is reported with its own text; anything else gets the general message
        // below. Both then fall through to the final return, so no exception raised in the block
        // reaches the caller.
        logMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Cxf3OBCParametersFile1_1::saveOBCMeasurements(): Unexpected exception."));
    }
    return false;
}

Cxf3OBCParametersFile* createOBCParametersFile(const QString& name, int version)
{
    return CxfFactory::create<Cxf3OBCParametersFile, Cxf3OBCParametersFile, Cxf3OBCParametersFile1_1>(
        name, version);
}

Cxf3OBCParametersFile* openOBCParametersFile(const QString& path, int& version)
{
    return CxfFactory::open<Cxf3OBCParametersFile, Cxf3OBCParametersFile, Cxf3OBCParametersFile1_1>(path,
                                                                                                    version);
}

Cxf3OBCParametersFile* openOBCParametersFileFromProfile(const QString& profilePath, int& version)
{
    const QString text = CxfWrapper::instance()->getCxfDataFromProfile(profilePath);
    // A profile without CxF data gives null, and version keeps the value the caller passed in.
    if (text.isEmpty()) {
        return nullptr;
    }
    version = CxfVersions::getCxfTextVersion(text);
    // Created with an empty name because the data has no CxF file of its own. The result can be
    // null, hence the test before it is filled.
    Cxf3OBCParametersFile* file = createOBCParametersFile(QString(), version);
    if (file) {
        // Named after the profile without its directory and last suffix: "/p/press.v2.icc" becomes
        // "press.v2". The base class load uses this name as the chart's title.
        file->setName(QFileInfo(profilePath).completeBaseName());
        file->setFileText(text);
    }
    return file;
}
