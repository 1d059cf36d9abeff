/*
 * Loads and saves printer profiling workflows and builds printer profiles from charts whose M2
 * spectra were corrected for brighteners. The version 1.0 class passes one CxF text between the
 * document and CxfWrapper, while the 1.1 class fills the document and its profile parameters step
 * by step. In the 1.1 class saveProfile and saveWorkflow share saveWorkflowData: the first then
 * hands the document to createProfileWithDocument, the second writes it to the file path. The
 * build engine must be set beforehand, since without one these methods return false.
 */
#include "cxf/Cxf3OBCProfileFile.h"

#include "cxf/Cxf3ProfileFile.h"
#include "cxf/CxfFactory.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfWrapper.h"
#include "cxf/ProfileBuildEngine.h"

#include "KcMap.h"
#include "KcPrinterParams.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "workflow/WorkflowModel.h"

#include <memory>

namespace {

constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;
// Used both by m2Spectrum and by kcMeasurements in saveProfile, so the spectra overwritten in the
// chart and those the profile is built from are of one kind.
constexpr int kSpectral = 12;
constexpr int kCmykChart = 1;

// The overload is picked by pointer type, so one deleter serves both engine handles. A unique_ptr
// skips its deleter on null, so a failed create needs no cleanup.
struct Releaser
{
    void operator()(_KcNameValueMap* map) const { KcNameValueMapRelease(map); }
    void operator()(_KcProfileParams* params) const { KcProfilePrinterParamsRelease(params); }
};
template <class T> using Owned = std::unique_ptr<T, Releaser>;

// Points at the patch's own value, not at a copy: takeCorrectedSpectra writes through it to change
// the chart. Null when the patch has no M2 measurement or that holds no value of this kind.
KcCT::ColorValue* m2Spectrum(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(kConditionM2, measured) || !measured->getColorValue(kSpectral, value)) {
        return nullptr;
    }
    return value;
}

} // namespace

Cxf3OBCProfileFile::Cxf3OBCProfileFile(LogStream* log) : Cxf3OBCParametersFile1_1(log) {}

// The status is left untouched, so a caller has to go by the return value.
bool Cxf3OBCProfileFile::saveProfile(TestChartInfo&, const ProfileSettingsInfo&,
                                     const KcCT::ViewingIlluminant&, const OBCInfo&, KcProgressControlRef,
                                     int*)
{
    logError(TINTORRA_LOG_LOCATION,
             QStringLiteral("Cxf3OBCProfileFile::saveProfile(%1): creating v1.0 profiles is not supported.")
                 .arg(filePath()));
    return false;
}

bool Cxf3OBCProfileFile::loadWorkflow(TestChartInfo& chart, OBCInfo& obc, ProfileSettingsInfo& settings,
                                      KcCT::ViewingIlluminant& lighting, QMap<QString, QString>& attributes,
                                      PrinterQAInfo& qa)
{
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to read the profile parameters."));
        return false;
    }
    workflowFlag_ = true;
    if (!read()) {
        return false;
    }
    const QString text = fileText();
    if (text.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3OBCParametersFile::loadWorkflow(): No CxF data."));
        return false;
    }
    CxfWrapper* wrapper = CxfWrapper::instance();
    // The text may hold a printer workflow or a print-QA one, and the printer form is tried first.
    // A print-QA file therefore logs one error here and can still load successfully below.
    if (wrapper->deserializePrinterWorkflowFromCxf(*engine(), text, chart, obc, settings, lighting,
                                                   int(WorkflowModel::workflowType()), attributes)) {
        chart.setTitle(name());
        return true;
    }
    logError(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("Cxf3OBCParametersFile::loadWorkflow(): deserializePrinterWorkflowFromCxf() failed."));
    if (wrapper->deSerializePrinterQAWorkflowFromCxf(text, qa, attributes)) {
        chart.setColorSpace(kCmykChart);
        return true;
    }
    logError(TINTORRA_LOG_LOCATION, QStringLiteral("Cxf3OBCParametersFile::loadWorkflow(): "
                                                   "deSerializePrinterQAWorkflowFromCxf() failed."));
    return false;
}

bool Cxf3OBCProfileFile::saveWorkflow(TestChartInfo& chart, const OBCInfo& obc,
                                      const ProfileSettingsInfo& settings,
                                      const KcCT::ViewingIlluminant& lighting,
                                      const QMap<QString, QString>& attributes)
{
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to fill the profile parameters."));
        return false;
    }
    // An empty text counts as failure and stops the chain below before readString, so the document
    // and the file stay as they were.
    const QString text = CxfWrapper::instance()->serializePrinterWorkflowToCxf(
        *engine(), chart, obc, settings, lighting, attributes);
    // The text goes through the document, which writes it whole or not at
    // all.
    return !text.isEmpty() && readString(text) && write();
}

Cxf3OBCProfileFile1_1::Cxf3OBCProfileFile1_1(LogStream* log) : Cxf3OBCProfileFile(log) {}

// Fills the document and the parameters but writes no file; that is left to saveProfile and
// saveWorkflow. After a failure the document may be partly filled, so both callers stop there.
bool Cxf3OBCProfileFile1_1::saveWorkflowData(TestChartInfo& chart, const OBCInfo& obc,
                                             const ProfileSettingsInfo& settings,
                                             const QMap<QString, QString>& attributes,
                                             const KcCT::ViewingIlluminant& lighting)
{
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to fill the profile parameters."));
        return false;
    }
    if (!saveOBCMeasurements(chart, obc)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving Measurements"));
        return false;
    }
    if (!addCustomAttributes(settings.toAttributeMap())) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error adding profile settings attributes"));
        return false;
    }
    if (!addCustomAttributes(attributes)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving custom workflow attributes"));
        return false;
    }
    // The light goes in before the settings because a failed fillPrinterParams releases the
    // parameters. The null test here also covers that later call.
    if (!profileParams() || !engine()->setViewIlluminant(profileParams(), lighting)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving Lighting params"));
        return false;
    }
    if (!engine()->fillPrinterParams(profileParams(), settings)) {
        // A failed fill has released the parameters already.
        forgetProfileParams();
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving profile settings params"));
        return false;
    }
    // setProfileParams reports failure by exception; it is turned into false here like the other
    // steps.
    try {
        setProfileParams();
    } catch (const Exception& e) {
        logError(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool Cxf3OBCProfileFile1_1::takeCorrectedSpectra(KcCT::PatchList_t& patches,
                                                 const KcCT::PatchList_t& corrected)
{
    // Both lists are checked before the chart changes, so a failed lookup
    // leaves the chart as it was.
    QVector<KcCT::ColorValue*> from;
    QVector<KcCT::ColorValue*> to;
    // Patches pair up by index. With 3 patches and 2 corrected ones, i = 2 has no source, so the
    // call fails with nothing changed; surplus corrected patches are ignored.
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::ColorValue* source = i < corrected.size() ? m2Spectrum(corrected.at(i)) : nullptr;
        KcCT::ColorValue* target = m2Spectrum(patches[i]);
        if (!source || !target) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3OBCProfileFile1_1::saveProfile(): M2 lookup failed."));
            return false;
        }
        from.append(source);
        to.append(target);
    }
    for (int i = 0; i < to.size(); ++i) {
        to[i]->setCoordinates(from.at(i)->coordinates());
    }
    return true;
}

bool Cxf3OBCProfileFile1_1::saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                                        const KcCT::ViewingIlluminant& lighting, const OBCInfo& obc,
                                        KcProgressControlRef progress, int* status)
{
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to build the profile with."));
        return false;
    }
    KcCT::PatchList_t& patches = chart.currentPatches();
    int mapStatus = 0;
    // Carries the mark set by setOBCPrinter into the profile. One status serves both calls, so the
    // test below catches a failed create as well as a failed mark.
    Owned<_KcNameValueMap> meta(KcNameValueMapCreate(&mapStatus));
    if (meta && mapStatus == 0) {
        engine()->setOBCPrinter(meta.get(), &mapStatus);
    }
    if (!meta || mapStatus != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3OBCParametersFile1_1::saveProfile(): KcNameValueMapCreate() failed."));
        return false;
    }
    // Kept in a local so that the pointer and the size passed to the engine come from the same
    // living vector.
    const QVector<int> indices = obc.getGrayPatchIndices();
    KcCT::PatchList_t corrected;
    if (!engine()->getOBCCorrectedMeasurements(patches, obc.getGrayPatches(), indices.constData(),
                                               indices.size(), corrected)) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Cxf3OBCParametersFile1_1::saveProfile(): getOBCCorrectedMeasurements() failed."));
        return false;
    }
    // Must precede saveWorkflowData, which stores this chart: the document then holds the
    // corrected spectra too.
    if (!takeCorrectedSpectra(patches, corrected)) {
        return false;
    }
    // Targets and measurements are both drawn from the corrected list, so they describe the same
    // patches.
    QVector<KcColorRef> targets;
    QVector<KcColorRef> measured;
    KcCT::PatchVec correctedVec(corrected);
    if (!correctedVec.kcTargets(TestChartEnums::toEngineColorSpace(chart.colorSpace()), targets) ||
        !correctedVec.kcMeasurements(kConditionM2, kSpectral, measured)) {
        return false;
    }
    // Fills the document and the parameters that createProfileWithDocument takes below. The empty
    // map stands for the workflow attributes, which a profile build does not have.
    if (!saveWorkflowData(chart, obc, settings, {}, lighting)) {
        return false;
    }
    return createProfileWithDocument(document(), targets, measured, filePath(), profileParams(), meta.get(),
                                     progress, status, logStream());
}

bool Cxf3OBCProfileFile1_1::saveWorkflow(TestChartInfo& chart, const OBCInfo& obc,
                                         const ProfileSettingsInfo& settings,
                                         const KcCT::ViewingIlluminant& lighting,
                                         const QMap<QString, QString>& attributes)
{
    // Raised before the document is filled. saveProfile runs the same saveWorkflowData without
    // touching this flag.
    workflowFlag_ = true;
    return saveWorkflowData(chart, obc, settings, attributes, lighting) && write();
}

bool Cxf3OBCProfileFile1_1::loadWorkflow(TestChartInfo& chart, OBCInfo& obc, ProfileSettingsInfo& settings,
                                         KcCT::ViewingIlluminant& lighting,
                                         QMap<QString, QString>& attributes, PrinterQAInfo&)
{
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to read the profile parameters."));
        return false;
    }
    workflowFlag_ = true;
    // Loading goes into a copy, so a failure in a later step leaves the caller's patches alone.
    TestChartInfo work;
    work = chart;
    if (!Cxf3MeasurementFile1_1::load(work, int(WorkflowModel::workflowType()))) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Cxf3MeasurementFile1_1::load() failed."));
        return false;
    }
    // A workflow without brightener data has no grey chart: that is no
    // failure.
    KcCT::PatchList_t grays;
    loadGrayTargets(grays);
    if (!loadAttributesIntoWorkflow()) {
        return false;
    }
    QString spectral;
    // M0 and M2 are read into the same grey patches that loadGrayTargets found, so one list
    // carries both conditions.
    readConditionMeasurements(kConditionM0, CxfNames::kGray, grays, spectral);
    readConditionMeasurements(kConditionM2, CxfNames::kGray, grays, spectral);
    QMap<QString, QString> read;
    if (!getCustomAttributes(read)) {
        return false;
    }
    int status = 0;
    Owned<_KcProfileParams> params(KcProfilePrinterParamsCreate(&status));
    if (!params || status != 0) {
        return false;
    }
    // Copies the document's parameters into the owned handle, from which the light and the
    // settings are read next.
    KcCxf3GetDisplayProfileParams(document(), params.get(), &status);
    if (status != 0) {
        return false;
    }
    KcCT::ViewingIlluminant readLighting = lighting;
    if (!engine()->readViewIlluminant(params.get(), readLighting) ||
        !engine()->readPrinterParams(params.get(), settings, true)) {
        return false;
    }
    // Profile settings and brightener settings share one attribute map in the file, so the same
    // map feeds this record and, below, the OBC record.
    settings.fromAttributeMap(read, true);
    // Everything was read: the records take it over.
    chart = work;
    // Without grey patches the caller's brightener settings stay as they were, even though
    // attributes were read.
    if (!grays.isEmpty()) {
        obc.setGrayPatches(grays);
        obc.fromAttributeMap(read);
    }
    lighting = readLighting;
    attributes = read;
    return true;
}

Cxf3OBCProfileFile* createOBCProfileFile(const QString& name, int version)
{
    return CxfFactory::create<Cxf3OBCProfileFile, Cxf3OBCProfileFile, Cxf3OBCProfileFile1_1>(name, version);
}

// The class is chosen by the file's version, which is also returned through the reference.
Cxf3OBCProfileFile* openOBCProfileFile(const QString& path, int& version)
{
    return CxfFactory::open<Cxf3OBCProfileFile, Cxf3OBCProfileFile, Cxf3OBCProfileFile1_1>(path, version);
}
