/*
 * Writes and reads whole workflows as CxF3: a printer profile workflow, profile settings,
 * lighting, brightener (OBC) measurements and printer QA charts. Writers turn patch lists into
 * arrays of engine colours that point into the patches, so the lists have to live until the engine
 * call is over. Readers take arrays from the engine, register them with a CxfCallResources object,
 * build separate patch lists and update the caller's records after the reading has succeeded. The
 * helpers raise an Exception on bad data, and the methods that use the raising helpers log it and
 * return an empty text or false. The QA methods work with status checks instead.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CalibrationQuestion.h"
#include "cxf/Cxf3PatchSetFile.h"
#include "cxf/CxfCallResources.h"
#include "cxf/CxfText.h"
#include "cxf/ProfileBuildEngine.h"

#include "KcCxf3Marshal.h"
#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"

namespace {

// These numbers name the measurement condition both when colours are collected from patches and
// when they are set on them, so the two directions have to agree.
constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;
constexpr int kRgbEngineColorSpace = 5;
constexpr int kChartAttributeVersion = 8;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Raises the text, its "%1" filled with the source location where it has one.
[[noreturn]] void fail(const QString& text)
{
    // A marker decides whether the location is filled in: "%1 -> Error unmarshalling m0 data."
    // gets it in front, while a text without a percent sign is raised as it stands. One value is
    // filled in, so a text that also needs a status has to be raised directly.
    throw Exception(text.contains(QLatin1Char('%')) ? text.arg(TINTORRA_LOG_LOCATION) : text);
}

QVector<KcColorRef> toVector(const QList<KcColorRef>& handles)
{
    // The engine calls take a plain pointer to consecutive handles, which constData() of a vector
    // gives them.
    return QVector<KcColorRef>(handles.begin(), handles.end());
}

// The engine colours of the patches' measurements of a condition; false when
// a patch has none.
bool conditionArray(const KcCT::PatchList_t& patches, int condition, QVector<KcColorRef>& out)
{
    // Collected in a list of its own, so out stays as it was on failure. The QA writer relies on
    // this: its vector remains empty and its size shows that the measurements are missing.
    QList<KcColorRef> handles;
    if (!CxfWrapper::measuredColorHandles(patches, condition, handles)) {
        return false;
    }
    out = toVector(handles);
    return true;
}

// The document serialised as text; raises with the message when it cannot be.
QString writeDocument(KcStreamHandle document, const QString& failure)
{
    // The failure text needs two markers, the first for the location and the second for the
    // status.
    const char* text = nullptr;
    int length = 0;
    int status = 0;
    if (!KcCxf3WriteStream(document, &text, &length, &status) || status != 0) {
        throw Exception(failure.arg(TINTORRA_LOG_LOCATION).arg(status));
    }
    // The length comes from the engine, so the text need not end with a zero. The result is a copy
    // and stays valid after the document is closed.
    return QString::fromUtf8(text, length);
}

// A new document; raises the failure, completed by the status, when the
// engine gives none.
KcStreamHandle openDocument(const QString& failure)
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status != 0 || !document) {
        // A caller may have filled in the location already. In "%1 -> code: %2" the first arg()
        // replaces %1, and this one then replaces %2, the lowest marker left. A text without a
        // marker is raised unchanged.
        throw Exception(failure.contains(QLatin1Char('%')) ? failure.arg(status) : failure);
    }
    return document;
}

// New patches holding the targets and, where given, the M0 and M2
// measurements; each array must hold as many colours as there are targets.
struct PatchArrays
{
    // The order of the members matters, because obcPatches() sets targets and targetCount by
    // position. A null array means that the data was not given, and its count is then not used.
    KcColorRef* targets = nullptr;
    int targetCount = 0;
    KcColorRef* m0 = nullptr;
    int m0Count = 0;
    KcColorRef* m2 = nullptr;
    int m2Count = 0;
};

void buildPatches(const PatchArrays& arrays, KcCT::PatchList_t& patches, const QString& noTargets)
{
    // Targets are added first because they create the patches that the measurements are set on.
    // The list should come in empty, as the additions go behind whatever it already holds.
    KcCT::PatchVec vec(patches);
    // The count is tested as well as the pointer, so a count of 0, or a -1 the engine has not
    // overwritten, ends with the caller's own message.
    if (!arrays.targets || arrays.targetCount <= 0 || !vec.kcAddTargets(arrays.targets, arrays.targetCount)) {
        fail(noTargets);
    }
    if (arrays.m0 && !vec.kcSetMeasurements(kConditionM0, arrays.m0, arrays.m0Count)) {
        fail(QStringLiteral("%1 -> Error unmarshalling m0 data."));
    }
    if (arrays.m2 && !vec.kcSetMeasurements(kConditionM2, arrays.m2, arrays.m2Count)) {
        fail(QStringLiteral("%1 -> Error unmarshalling m2 data."));
    }
}

// The grey and measured UV patches the printer parameters' brightener data
// carry; false when the parameters carry none.
bool obcPatches(KcProfileParamsRef params, KcColorRef* inks, int count, KcCT::PatchList_t& patches,
                KcCT::PatchList_t& grays, QMap<QString, QString>& obcAttributes)
{
    int status = 0;
    KcProfileOBCParamsRef obc = KcProfilePrinterParamsGetOBCParams(params, &status);
    // False here means a workflow without brightener data, which the caller then reads as plain
    // patches. Once the data is there, anything incomplete in it raises instead, so damaged data
    // is not mistaken for a plain workflow.
    if (!obc || status != 0) {
        return false;
    }
    // The brightener settings travel with the brightener data, not among the
    // workflow's attributes.
    if (KcNameValueMapRef map = KcProfileOBCParamsCopyOBCCustomAttributes(obc, &status)) {
        obcAttributes = CxfMaps::fromEngine(map);
        KcNameValueMapRelease(map);
    }
    // The ink targets come from the caller's arrays, and the measurements are fetched from the
    // brightener data just below.
    PatchArrays measured{inks, count};
    int uvCount = -1;
    KcProfileOBCParamsGetMeasuredUVSpectrals(obc, &measured.m0, &measured.m2, &uvCount, &status);
    if (status != 0) {
        throw Exception(
            QStringLiteral("%1 -> Error unmarshaling patch data: KcProfileOBCParamsGetMeasuredUVSpectrals() "
                           "Error code: %2")
                .arg(TINTORRA_LOG_LOCATION)
                .arg(status));
    }
    // The spectra are read by their own count, so a short array fails the
    // read instead of being read past its end.
    measured.m0Count = measured.m2Count = uvCount;
    PatchArrays gray;
    gray.targetCount = -1;
    KcProfileOBCParamsGetGrayPatches(obc, &gray.targets, &gray.m0, &gray.m2, &gray.targetCount, &status);
    if (status != 0) {
        throw Exception(
            QStringLiteral(
                "%1 -> Error unmarshaling patch data: KcProfileOBCParamsGetGrayPatches() Error code: %2")
                .arg(TINTORRA_LOG_LOCATION)
                .arg(status));
    }
    // buildPatches() would skip a null array as not given, so the demand for both conditions has
    // to be made here.
    if (!measured.m0 || !measured.m2) {
        fail(QStringLiteral("%1 -> Error unmarshalling m0 data."));
    }
    buildPatches(measured, patches,
                 QStringLiteral("%1 -> Error unmarshaling patch data. Could  not find ink patches"));
    // Grey patches are optional. With a count of 0 or less the list stays empty, and the caller
    // then keeps the grey patches it has.
    if (gray.targetCount > 0) {
        // The engine gives one count for the three grey arrays, so with 10 grey targets both
        // measurement arrays are read as 10 colours.
        gray.m0Count = gray.m2Count = gray.targetCount;
        if (!gray.m0 || !gray.m2) {
            fail(QStringLiteral("%1 -> Error unmarshalling m0 data."));
        }
        buildPatches(gray, grays,
                     QStringLiteral("%1 -> Error unmarshaling patch data. Could not find grey ink patches"));
    }
    return true;
}

// The patches' spectra declared in the file's standard, then converted to
// the target; a failure of either is noted and the patches stay as read.
void convertCalibration(KcCT::PatchList_t& patches, int fileStandard, int target)
{
    KcCT::PatchVec vec(patches);
    // The conversion is not tried when the declaration fails, as it would then start from a
    // standard that was not accepted.
    if (!vec.declareSpectralCalibration(fileStandard) || !vec.convertCalibration(target)) {
        mainLog()->info(QStringLiteral("Note: did not convert measurement calibration."));
    }
}

// Targets, with the M2 measurements when the text holds them.
void plainPatches(KcColorRef* inks, KcColorRef* m2, int count, KcCT::PatchList_t& patches)
{
    // Inks are required even when measurements are present, because the targets create the
    // patches.
    if (!inks) {
        fail(QStringLiteral(
            "%1 -> Error unmarshaling patch data. Could  not find measurements or ink patches"));
    }
    KcCT::PatchVec vec(patches);
    if (!vec.kcAddTargets(inks, count)) {
        fail(QStringLiteral("%1 -> Error unmarshaling patch data. Could  not find ink patches"));
    }
    // One count covers both arrays. Without M2 the result is a chart that has targets but has not
    // been measured.
    if (m2 && !vec.kcSetMeasurements(kConditionM2, m2, count)) {
        fail(QStringLiteral("%1 -> Error unmarshaling patch data. Could  not find measurement patches"));
    }
}

} // namespace

// Builds the profile parameters, the target array and, for a measured chart, the M2 array, and
// writes them as one document. An unmeasured chart is valid and is written without measurements or
// a calibration standard. An empty result stands for any failure.
QString CxfWrapper::serializePrinterWorkflowToCxf(ProfileBuildEngine& engine, TestChartInfo& chart,
                                                  const OBCInfo& obc, const ProfileSettingsInfo& settings,
                                                  const KcCT::ViewingIlluminant& lighting,
                                                  const QMap<QString, QString>& attributes)
{
    try {
        // Parameters, document and error text are placed in this object as they are obtained, and
        // none of the exits below releases them itself.
        CxfCallResources call;
        call.params = engine.createPrinterProfileParams(settings, lighting, chart, obc, attributes);
        if (!call.params) {
            fail(QStringLiteral("%1 -> Error marshaling patch data: createPrinterProfileParams()"));
        }
        // A reference to the chart's own list, because the handles collected from it are used in
        // the engine call further down.
        KcCT::PatchList_t& patches = chart.currentPatches();
        QVector<KcColorRef> targets;
        if (patches.isEmpty() || !KcCT::PatchVec(patches).kcTargets(targets)) {
            fail(QStringLiteral(
                "%1 -> Error converting ink Patch Info to KcColor Array [convertInkToKcColorArray()] "));
        }
        const bool measured = chart.hasMeasurements();
        QVector<KcColorRef> m2;
        if (measured && !conditionArray(patches, kConditionM2, m2)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("CxfWrapper::serializePrinterWorkflowToCxf(): Error extracting "
                                            "M2 measurements."));
            return {};
        }
        int status = 0;
        call.document = KcCxf3OpenStream(&status);
        if (status != 0) {
            return {};
        }
        // A null pointer tells the engine that there are no measurements. With measurements, the
        // count of patches applies to both arrays, and conditionArray() has refused the list if a
        // patch lacked its M2 value.
        if (!KcCxf3AddData(call.document, patches.size(), measured ? m2.constData() : nullptr,
                           targets.constData(), call.params, &call.error, &status)) {
            throw Exception(QStringLiteral("%1 -> Error in KcCxf3AddData():\n       Error code: %2\n    "
                                           "Error message: %3")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status)
                                .arg(CxfText::fromEngine(call.error)));
        }
        // The standard belongs to the measurement group, so it is set after the data has been
        // added and just for a measured chart.
        if (measured &&
            !setCalibrationStandard(call.document, kMeasurementGroup, chart.measurementCalibration())) {
            throw Exception(QStringLiteral("Error setting calibration in CxF stream."));
        }
        const char* text = nullptr;
        int length = 0;
        if (!KcCxf3WriteStream(call.document, &text, &length, &status) || status != 0) {
            return {};
        }
        return QString::fromUtf8(text, length);
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error serializing printer profile"));
    }
    return {};
}

// Reads in two stages. First everything is taken from the document into local values, where each
// problem raises; then the chart, the brightener record, the settings and the lighting are
// updated. A document refused in the first stage leaves them as they were.
bool CxfWrapper::deserializePrinterWorkflowFromCxf(ProfileBuildEngine& engine, const QString& text,
                                                   TestChartInfo& chart, OBCInfo& obc,
                                                   ProfileSettingsInfo& settings,
                                                   KcCT::ViewingIlluminant& lighting, int workflowType,
                                                   QMap<QString, QString>& attributes)
{
    try {
        CxfCallResources call;
        call.text = CxfText::toEngine(text);
        call.document = openDocument(
            QStringLiteral("%1 -> Error unmarshaling patch data: KcCxf3OpenStream() Error code: %2")
                .arg(TINTORRA_LOG_LOCATION));
        KcColorRef* m2 = nullptr;
        KcColorRef* inks = nullptr;
        int count = 0;
        int status = 0;
        KcDataUnmarshalFromCxf3(call.document, call.text, &m2, &inks, &count, &call.params, &call.error,
                                nullptr, &status);
        // Registered before the status is checked, so the arrays are also covered when the next
        // lines raise.
        call.ownArray(m2, count);
        call.ownArray(inks, count);
        if (status != 0 || !call.params) {
            throw Exception(QStringLiteral("%1 -> Error unmarshaling patch data: KcDataUnmarshalFromCxf3() "
                                           "Error code: %2 and error message [%3]")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status)
                                .arg(CxfText::fromEngine(call.error)));
        }
        // Stays 0 for a workflow without measurements, since there is no measurement group to read
        // a standard from.
        int standard = 0;
        if (m2 && !readCalibrationStandard(call.document, kMeasurementGroup, standard)) {
            throw Exception(QStringLiteral("Error reading calibration from CxF stream."));
        }
        KcCT::PatchList_t patches;
        KcCT::PatchList_t grays;
        QMap<QString, QString> obcAttributes;
        // With brightener data, both conditions come from that data, and the M2 array of the
        // document merely decides whether a standard is read. Without it, the plain inks and the
        // M2 array make up the patches.
        if (!obcPatches(call.params, inks, count, patches, grays, obcAttributes)) {
            plainPatches(inks, m2, count, patches);
        }
        status = 0;
        KcNameValueMapRef map = KcProfilePrinterParamsGetCustomAttributes(call.params, &status);
        // A missing map is an error here, unlike in an ambient reading, because the chart and the
        // brightener record are restored from it.
        if (status != 0 || !map) {
            throw Exception(QStringLiteral("%1 -> Error unmarshaling patch data: "
                                           "KcProfilePrinterParamsGetCustomAttributes() Error code: %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status));
        }
        const QMap<QString, QString> read = CxfMaps::fromEngine(map);
        // Everything was read: the records take it over.
        chart.setMeasurementCalibration(standard, workflowType);
        chart.setCorePatches(patches);
        // An empty list means that the document had no grey patches, and the record's own must not
        // be overwritten with nothing.
        if (!grays.isEmpty()) {
            obc.setGrayPatches(grays);
        }
        attributes = read;
        chart.readAttributes(read, workflowType, kChartAttributeVersion);
        obc.fromAttributeMap(read);
        // Applied after the general attributes, so for a setting found in both maps the one stored
        // with the brightener data is applied last.
        obc.fromAttributeMap(obcAttributes);
        engine.readPrinterParams(call.params, settings, true);
        engine.readViewIlluminant(call.params, lighting);
        return true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error unmarshaling patch data"));
    }
    return false;
}

// Writes the printer parameters alone, without patches or measurements. When the engine cannot
// create them, the result is empty.
QString CxfWrapper::serializeProfileSettingsToCxf(ProfileBuildEngine& engine,
                                                  const ProfileSettingsInfo& settings)
{
    CxfCallResources call;
    call.params = engine.createPrinterParams(settings);
    return call.params ? marshalProfileParamsToCxf(call.params) : QString();
}

QString CxfWrapper::serializeLightingToCxf(ProfileBuildEngine& engine,
                                           const KcCT::ViewingIlluminant& lighting)
{
    CxfCallResources call;
    int status = 0;
    // Lighting has no parameters of its own kind in CxF3 here, so it travels inside otherwise new
    // printer parameters. That is also why its reader asks for the printer kind.
    call.params = KcProfilePrinterParamsCreate(&status);
    if (!call.params || status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error calling KcProfilePrinterParamsCreate()"));
        return {};
    }
    if (!engine.setViewIlluminant(call.params, lighting)) {
        return {};
    }
    // The lighting supplies no colour space, so a fixed one is set before the parameters are
    // written.
    KcProfilePrinterParamsSetColorSpace(call.params, kRgbEngineColorSpace, &status);
    return marshalProfileParamsToCxf(call.params);
}

// A text with display settings gives false and fills refusal; an unreadable text gives false and
// leaves refusal alone. The engine is called just for parameters of the printer kind, and
// resetWhitePoint is passed on to it unchanged.
bool CxfWrapper::deSerializeProfileSettingsFromCxf(ProfileBuildEngine& engine, const QString& text,
                                                   ProfileSettingsInfo& settings, bool resetWhitePoint,
                                                   QString* refusal)
{
    CxfCallResources call;
    call.params = unmarshalProfileParamsOfKind(text, KC_PROFILE_PARAMS_PRINTER, refusal);
    return call.params && engine.readPrinterParams(call.params, settings, resetWhitePoint);
}

bool CxfWrapper::deSerializeLightingFromCxf(ProfileBuildEngine& engine, const QString& text,
                                            KcCT::ViewingIlluminant& lighting, QString* refusal)
{
    CxfCallResources call;
    call.params = unmarshalProfileParamsOfKind(text, KC_PROFILE_PARAMS_PRINTER, refusal);
    // Null parameters end the expression before the engine is asked, so the lighting stays as it
    // was.
    return call.params && engine.readViewIlluminant(call.params, lighting);
}

// Needs targets, M0 and M2 for the chart patches and for the grey patches alike; one missing value
// in either list refuses the whole document. An empty text means failure, and the log tells which
// array was missing.
QString CxfWrapper::serializeOBCDataToCxf(TestChartInfo& chart, const KcCT::PatchList_t& grays,
                                          const QMap<QString, QString>& attributes)
{
    mainLog()->info(
        QStringLiteral("Starting CxfWrapper::serializeOBCDataToCxf(const PatchList_t measuredPatches, "
                       "const PatchList_t grayPatches, QMap<QString, QString> attributes)"));
    // Local lists that live until the method ends. The six arrays below hold handles into their
    // colours, so these lists must not be changed or released before the engine call.
    KcCT::PatchList_t patches = chart.cachedPatches();
    KcCT::PatchList_t grayList = grays;
    QVector<KcColorRef> inks, m0, m2, grayInks, grayM0, grayM2;
    // Returns an empty text so that each check can log its reason and leave in one statement.
    const auto refuse = [](const char* text) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(text));
        return QString();
    };
    if (patches.isEmpty()) {
        return refuse("No measured colors.");
    }
    if (!KcCT::PatchVec(patches).kcTargets(inks)) {
        return refuse("Error converting Ink Patch Info to KcColor Array");
    }
    // A patch without this condition fails the call, so on success the array is as long as the
    // patch list. The engine gets a single count per chart and depends on that.
    if (!conditionArray(patches, kConditionM0, m0)) {
        return refuse("Error converting M0 Patch Info to KcColor Array");
    }
    if (!conditionArray(patches, kConditionM2, m2)) {
        return refuse("Error converting M2 Patch Info to KcColor Array");
    }
    if (grayList.isEmpty()) {
        return refuse("No OBC gray colors.");
    }
    if (!KcCT::PatchVec(grayList).kcTargets(grayInks)) {
        return refuse("Error converting Gray Ink Patch Info to KcColor Array");
    }
    if (!conditionArray(grayList, kConditionM0, grayM0)) {
        return refuse("Error converting Gray M0 Patch Info to KcColor Array");
    }
    if (!conditionArray(grayList, kConditionM2, grayM2)) {
        return refuse("Error converting Gray M2 Patch Info to KcColor Array");
    }
    QString result;
    try {
        CxfCallResources call;
        call.params = createChartPrinterParams(chart);
        call.map = CxfMaps::toEngine(attributes);
        if (!call.map) {
            throw Exception(
                QStringLiteral("Error creating custom attributes for CxF. Error code: %1").arg(1));
        }
        call.document = openDocument(QStringLiteral("CxF3 stream open failed."));
        int status = 0;
        // Two counts describe six arrays: with 100 chart patches and 10 grey ones, the first three
        // arrays hold 100 handles each and the last three hold 10 each.
        if (!KcCxf3AddOBCData(call.document, patches.size(), inks.constData(), m0.constData(), m2.constData(),
                              grayList.size(), grayInks.constData(), grayM0.constData(), grayM2.constData(),
                              call.params, call.map, &call.error, &status)) {
            throw Exception(
                QStringLiteral("Error marshaling OBC data to CxF.\n    Error code: %1\n     CxF error: %2")
                    .arg(status)
                    .arg(CxfText::fromEngine(call.error)));
        }
        // Stored with the UV group, which is where the reader of this kind of document looks for
        // it.
        if (!setCalibrationStandard(call.document, kUvMeasurementGroup, chart.measurementCalibration())) {
            throw Exception(QStringLiteral("Error setting calibration in CxF stream."));
        }
        result =
            writeDocument(call.document, QStringLiteral("%1 -> Error writing data to CxF. Error code: %2"));
    } catch (const Exception& e) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
    }
    mainLog()->info(
        QStringLiteral("Finished CxfWrapper::serializeOBCDataToCxf(const PatchList_t measuredPatches, "
                       "const PatchList_t grayPatches, QMap<QString, QString> attributes)"));
    return result;
}

// Adds the patches behind those in the caller's lists but replaces the attributes. Errors are
// logged and give false, with one exception: a cancelled calibration question is raised on to the
// caller, who has to be ready for it.
bool CxfWrapper::deSerializeOBCDataFromCxf(const QString& text, KcCT::PatchList_t& measured,
                                           KcCT::PatchList_t& grays, QMap<QString, QString>& attributes,
                                           int& standard, bool anchor, int workflowType)
{
    mainLog()->info(
        QStringLiteral("Starting CxfWrapper::deSerializeOBCDataFromCxf(QString cxfStr, PatchList_t& "
                       "measuredPatches, PatchList_t& grayPatches, QMap<QString, QString>& "
                       "customAttributes, eDeviceCalibrationStandard& devCalStd)"));
    try {
        CxfCallResources call;
        call.text = CxfText::toEngine(text);
        int status = 0;
        call.map = KcNameValueMapCreate(&status);
        call.document =
            openDocument(QStringLiteral("Error unmarshaling patch data: KcCxf3OpenStream() Error code: %1"));
        PatchArrays chartArrays;
        PatchArrays grayArrays;
        mainLog()->info(QStringLiteral("Calling KcOBCDataUnMarshalFromCxF3()"));
        KcOBCDataUnMarshalFromCxf3(call.document, call.text, &chartArrays.targetCount, &chartArrays.targets,
                                   &chartArrays.m0, &chartArrays.m2, &grayArrays.targetCount,
                                   &grayArrays.targets, &grayArrays.m0, &grayArrays.m2, call.map, &call.error,
                                   &status);
        mainLog()->info(QStringLiteral("Done Calling KcOBCDataUnMarshalFromCxF3()"));
        // Covers both charts before the checks below can raise. The engine reports one count per
        // chart, which becomes the count of its M0 and M2 arrays as well.
        for (PatchArrays* arrays : {&chartArrays, &grayArrays}) {
            call.ownArray(arrays->targets, arrays->targetCount);
            call.ownArray(arrays->m0, arrays->targetCount);
            call.ownArray(arrays->m2, arrays->targetCount);
            arrays->m0Count = arrays->m2Count = arrays->targetCount;
        }
        // All six arrays are required, the same rule the writer keeps. buildPatches() alone would
        // accept missing measurements.
        if (status != 0 || !chartArrays.targets || !chartArrays.m0 || !chartArrays.m2 ||
            !grayArrays.targets || !grayArrays.m0 || !grayArrays.m2) {
            const QString reason = CxfText::fromEngine(call.error);
            throw Exception(
                QStringLiteral("Error unmarshaling patch data from cxf.\n  Error code: %1\n  CxF error: %2")
                    .arg(status)
                    .arg(reason.isEmpty() ? QStringLiteral("Unknown") : reason));
        }
        // No conversion is requested at the start, and the file's standard begins with the
        // caller's value. The check works on these local values, so the caller's standard is
        // unchanged if it fails.
        int target = -1;
        int fileStandard = standard;
        if (!checkCalibrationStandard(call.document, kUvMeasurementGroup, target, fileStandard, anchor,
                                      workflowType)) {
            throw Exception(
                QStringLiteral("Error getting calibration standard from group '%1' OBC measurement file. ")
                    .arg(kUvMeasurementGroup));
        }
        KcCT::PatchList_t chartPatches;
        mainLog()->info(QStringLiteral("Converting Measured patches from Quarzel Types to Palvix Types"));
        buildPatches(chartArrays, chartPatches,
                     QStringLiteral("CxfWrapper::deSerializeOBCDataFromCxf(): set ink values failed."));
        // Done on the local list before it is handed over, so patches the caller already had are
        // not converted a second time.
        convertCalibration(chartPatches, fileStandard, target);
        mainLog()->info(
            QStringLiteral("Done Converting Measured patches from Quarzel Types to Palvix Types"));
        KcCT::PatchList_t grayPatches;
        mainLog()->info(QStringLiteral("Converting Gray patches from Quarzel Types to Palvix Types"));
        buildPatches(grayArrays, grayPatches,
                     QStringLiteral("CxfWrapper::deSerializeOBCDataFromCxf(): set gray targets failed."));
        mainLog()->info(QStringLiteral("Done Converting Gray patches from Quarzel Types to Palvix Types"));
        // The grey patches use the same pair of standards as the chart patches, which keeps the
        // two lists comparable.
        convertCalibration(grayPatches, fileStandard, target);
        // Everything was read: the caller's lists and map take it over.
        measured += chartPatches;
        grays += grayPatches;
        attributes = CxfMaps::fromEngine(call.map);
        // The patches now hold the target standard, unless none was asked.
        standard = target == -1 ? fileStandard : target;
        mainLog()->info(
            QStringLiteral("Finished CxfWrapper::deSerializeOBCDataFromCxf(QString cxfStr, "
                           "PatchList_t& measuredPatches, PatchList_t& grayPatches, QMap<QString, "
                           "QString>& customAttributes)"));
        // Reached after both lists have been built, so the caller does not receive chart patches
        // without their grey patches.
        return true;
    } catch (const CalibrationCanceled& e) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
        // Raised again so that a cancel by the user is not reported as an unreadable file. This
        // handler has to stand before the general one, which would otherwise be able to take it.
        throw;
    } catch (const Exception& e) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unexpected error in deSerializeOBCDataFromCxf."));
    }
    return false;
}

// Writes the control wedge and the reference chart together with the attributes. Either chart may
// be missing or incomplete and is then written with a count of 0, so a text can be returned
// although errors were logged. An empty text means that the attributes or the engine call failed.
QString CxfWrapper::serializePrinterQAWorkflowToCxf(const PrinterQAInfo& qa,
                                                    const QMap<QString, QString>& attributes)
{
    mainLog()->info(
        QStringLiteral("Starting CxfWrapper::serializePrinterQAWorkflowToCxf( const PrinterQAInfo& "
                       "printerQAInfo, const QMap<QString, QString>& attributes )"));
    // Each chart is written as far as its arrays could be built. The lists
    // are held here: the arrays point into their colours.
    const auto arrays = [](KcCT::PatchList_t& patches, QVector<KcColorRef>& targets, QVector<KcColorRef>& m2,
                           const char* noMeasurements, const char* noTargets, const char* none) {
        // An empty chart is logged and gives 0 without any arrays being built.
        if (patches.isEmpty()) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(none));
            return 0;
        }
        if (!conditionArray(patches, kConditionM2, m2)) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(noMeasurements));
        }
        if (!KcCT::PatchVec(patches).kcTargets(targets)) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(noTargets));
        }
        // The number of patches is returned even if an array could not be built; the comparison
        // with the array sizes follows in counted().
        return patches.size();
    };
    // Copies, since the record is const and the vectors are taken from lists that can be changed.
    // They stay in scope until the engine call is over.
    KcCT::PatchList_t wedgePatches = qa.controlWedgePatches();
    KcCT::PatchList_t referencePatches = qa.referencePatches();
    QVector<KcColorRef> wedgeTargets, wedgeM2, referenceTargets, referenceM2;
    const int wedges =
        arrays(wedgePatches, wedgeTargets, wedgeM2, "Error getting control wedge measurements.",
               "Error getting control wedge targets.", "No control wedge patches available");
    const int references =
        arrays(referencePatches, referenceTargets, referenceM2, "Error getting reference measurements.",
               "Error getting reference targets.", "No reference chart patches.");
    // A chart whose arrays failed is written without them rather than with
    // a count the arrays do not hold.
    const auto counted = [](int count, const QVector<KcColorRef>& targets, const QVector<KcColorRef>& m2) {
        // With 24 patches of which one has no M2 value, the M2 vector stays empty; 0 is not 24, so
        // the chart is written with a count of 0.
        return targets.size() == count && m2.size() == count ? count : 0;
    };
    const int wedgeCount = counted(wedges, wedgeTargets, wedgeM2);
    const int referenceCount = counted(references, referenceTargets, referenceM2);
    QString result;
    CxfCallResources call;
    call.map = CxfMaps::toEngine(attributes);
    if (!call.map) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error creating custom attributes for cxf. Error code: %1").arg(1));
    } else {
        int status = 0;
        // Here the text slot receives the engine's output, whereas the readers use it for their
        // input. A count of 0 goes together with null pointers, so the engine gets no array
        // without a valid length.
        call.text = KcPrinterQAWorkflowMarshalToCxf3(
            wedgeCount, wedgeCount ? wedgeTargets.constData() : nullptr,
            wedgeCount ? wedgeM2.constData() : nullptr, referenceCount,
            referenceCount ? referenceTargets.constData() : nullptr,
            referenceCount ? referenceM2.constData() : nullptr, call.map, &call.error, &status);
        if (!call.text || status != 0) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Error marshaling patch data to cxf.\n  Error code: %1\n  CxF error: %2")
                    .arg(status)
                    .arg(CxfText::fromEngine(call.error)));
        } else {
            result = CxfText::fromEngine(call.text);
        }
    }
    mainLog()->info(
        QStringLiteral("Finished CxfWrapper::serializePrinterQAWorkflowToCxf( const PrinterQAInfo& "
                       "printerQAInfo, const QMap<QString, QString>& attributes )"));
    return result;
}

// Needs a control wedge in the text, while the reference chart may be absent. True means that the
// document was read; it does not promise that both lists were replaced.
bool CxfWrapper::deSerializePrinterQAWorkflowFromCxf(const QString& text, PrinterQAInfo& qa,
                                                     QMap<QString, QString>& attributes)
{
    mainLog()->info(
        QStringLiteral("Starting CxfWrapper::deSerializePrinterQAWorkflowFromCxf(QString cxfStr, "
                       "PrinterQAInfo& printerQAInfo, QMap<QString, QString>& customAttributes)"));
    CxfCallResources call;
    int status = 0;
    call.map = KcNameValueMapCreate(&status);
    mainLog()->info(QStringLiteral("Calling KcPrinterQAWorkflowUnMarshalFromCxf3()"));
    call.document = KcCxf3OpenStream(&status);
    // The map is judged by its handle, because the status was passed on to the opening of the
    // stream after the map was created.
    if (status != 0 || !call.map) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling patch data: KcCxf3OpenStream() Error code: %1").arg(status));
        return false;
    }
    call.text = CxfText::toEngine(text);
    PatchArrays wedge;
    PatchArrays reference;
    KcPrinterQAWorkflowUnMarshalFromCxf3(call.document, call.text, &wedge.targetCount, &wedge.targets,
                                         &wedge.m2, &reference.targetCount, &reference.targets, &reference.m2,
                                         call.map, &call.error, &status);
    mainLog()->info(QStringLiteral("Done Calling KcPrinterQAWorkflowUnMarshalFromCxf3()"));
    // Registered before the error return below. M0 stays null in both structures, as the QA
    // documents are read with M2 measurements alone.
    for (PatchArrays* arrays : {&wedge, &reference}) {
        call.ownArray(arrays->targets, arrays->targetCount);
        call.ownArray(arrays->m2, arrays->targetCount);
        arrays->m2Count = arrays->targetCount;
    }
    if (status != 0 || !wedge.targets) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling patch data from cxf.\n  Error code: %1\n  CxF error: %2")
                .arg(status)
                .arg(CxfText::fromEngine(call.error)));
        return false;
    }
    // Each list is replaced only when its targets and measurements were both
    // read; a chart that cannot be read leaves the record's list as it was.
    const auto read = [](const PatchArrays& arrays, KcCT::PatchList_t& patches) {
        if (!arrays.targets || !arrays.m2) {
            return false;
        }
        KcCT::PatchVec vec(patches);
        return vec.kcAddTargets(arrays.targets, arrays.targetCount) &&
               vec.kcSetMeasurements(kConditionM2, arrays.m2, arrays.m2Count);
    };
    KcCT::PatchList_t wedgePatches;
    if (read(wedge, wedgePatches)) {
        qa.setControlWedgePatches(wedgePatches);
    }
    KcCT::PatchList_t referencePatches;
    // A missing reference chart is normal and leaves the record's reference patches in place.
    if (reference.targets && read(reference, referencePatches)) {
        qa.setReferencePatches(referencePatches);
    }
    // The attributes replace the caller's map and are then applied to the record, after the
    // patches. This also happens when a chart was left as it was.
    attributes = CxfMaps::fromEngine(call.map);
    qa.fromAttributeMap(attributes);
    mainLog()->info(
        QStringLiteral("Finished CxfWrapper::deSerializePrinterQAWorkflowFromCxf(QString cxfStr, "
                       "PrinterQAInfo& printerQAInfo, QMap<QString, QString>& customAttributes)"));
    return true;
}
