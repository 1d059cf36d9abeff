/*
 * Turns chart data into CxF text and back. Writing takes a chart's patches and attributes to
 * engine arrays and a map, adds them to a stream in one of three ways (M0 with M2 measurements, M2
 * alone, or targets only) and marshals the stream to a string. Reading runs through
 * unmarshalPatchData, which fills a stream, colours and attributes that its two callers use and
 * then release. Helpers signal failure with false or an exception; the serializing and
 * deserializing entry points catch and log it, then return an empty string or false.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/Cxf3PatchSetFile.h"
#include "cxf/CxfCallResources.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcCxf3Marshal.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Whether the patch's measurement of the condition holds a spectral or Lab
// value.
bool hasReflectiveMeasurement(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    return patch.measuredColor(condition, measured) && measured &&
           measured->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value);
}

// The engine colours of the patches' measurements of a condition; false
// after logging the failure when a patch has none.
bool conditionHandles(const KcCT::PatchList_t& patches, int condition, QVector<KcColorRef>& out,
                      const QString& failure)
{
    // Collected in a separate list first, so out changes only on success. One missing measurement
    // fails the whole list, as the engine calls take arrays that line up patch by patch.
    QList<KcColorRef> handles;
    if (!CxfWrapper::measuredColorHandles(patches, condition, handles)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, failure);
        return false;
    }
    out = QVector<KcColorRef>(handles.begin(), handles.end());
    return true;
}

} // namespace

bool CxfWrapper::writeMeasurementsToCxf(KcStreamHandle stream, KcCT::PatchList_t& patches,
                                        KcNameValueMapRef map, KcProfileParamsRef params)
{
    QVector<KcColorRef> targets;
    if (!KcCT::PatchVec(patches).kcTargets(targets)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CxfWrapper::writeMeasurementsToCxf(): Error extracting targets."));
        return false;
    }
    QVector<KcColorRef> measured;
    if (!conditionHandles(
            patches, 2, measured,
            QStringLiteral("CxfWrapper::writeMeasurementsToCxf(): Error extracting M2 measurements."))) {
        return false;
    }
    KcUniStringRef error = nullptr;
    int status = 0;
    // One count covers both arrays, so each needs an entry per patch in the same order. The
    // measured array comes before the targets here, the reverse of KcCxf3AddUvInclUvExclData.
    KcCxf3AddMeasurementDataWithCustomAttributes(stream, patches.size(), measured.data(), targets.data(),
                                                 params, map, &error, &status);
    // The message is copied and released before status is tested, so the early return cannot leak
    // it.
    const QString text = CxfText::fromEngine(error);
    KcUniStringRelease(error);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, text);
        return false;
    }
    return true;
}

// error receives only the text of the engine call; when targets or measurements cannot be
// extracted it keeps its old content, and the reason is just in the log.
bool CxfWrapper::writeUVinclUVexclMeasurementsToCxf(KcStreamHandle stream, KcCT::PatchList_t& patches,
                                                    KcNameValueMapRef map, KcProfileParamsRef params,
                                                    QString& error)
{
    QVector<KcColorRef> targets;
    if (!KcCT::PatchVec(patches).kcTargets(targets)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("CxfWrapper::writeUVinclUVexclMeasurementsToCxf(): Error extracting targets."));
        return false;
    }
    QVector<KcColorRef> uv;
    QVector<KcColorRef> vis;
    // Condition 0 fills the UV-included array and condition 2 the UV-excluded one. The || stops at
    // the first failure, and a patch lacking either measurement rejects the whole pair.
    if (!conditionHandles(
            patches, 0, uv,
            QStringLiteral("CxfWrapper::writeUVinclUVexclMeasurementsToCxf(): Error extracting M0 "
                           "measurements.")) ||
        !conditionHandles(
            patches, 2, vis,
            QStringLiteral("CxfWrapper::writeUVinclUVexclMeasurementsToCxf(): Error extracting M2 "
                           "measurements."))) {
        return false;
    }
    KcUniStringRef message = nullptr;
    int status = 0;
    const bool added = KcCxf3AddUvInclUvExclData(stream, patches.size(), targets.data(), uv.data(),
                                                 vis.data(), params, map, &message, &status);
    error = CxfText::fromEngine(message);
    KcUniStringRelease(message);
    // The return value decides success here, while status only goes into the log text.
    if (!added) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error adding UVIncl/UVExcl data to stream.\n    error: %1\n     code: %2")
                .arg(error)
                .arg(status));
        return false;
    }
    return true;
}

// Returns the CxF text, or an empty string after logging a failure. Only kind 3 can write
// measurements; other kinds write the targets alone.
QString CxfWrapper::serializeTestChartInfoToCxf(TestChartInfo& chart, int kind)
{
    mainLog()->info(QStringLiteral("Starting CxfWrapper::serializeTestChartInfoToCxf(TestChartInfo& info)"));
    try {
        CxfCallResources call;
        call.params = createChartPrinterParams(chart);
        KcCT::PatchList_t patches = chart.cachedPatches();
        if (patches.isEmpty()) {
            throw Exception(QStringLiteral("%1 -> no target patches available").arg(TINTORRA_LOG_LOCATION));
        }
        int status = 0;
        call.document = KcCxf3OpenStream(&status);
        if (status != 0) {
            throw Exception(QStringLiteral("%1 -> Failed to open stream.").arg(TINTORRA_LOG_LOCATION));
        }
        QVector<KcColorRef> targets;
        // These targets, in the chart's own colour space, are used only by KcCxf3AddData; the
        // measurement writers extract theirs again without a space argument. A failed conversion
        // still ends the call, whichever way would have been taken.
        if (!KcCT::PatchVec(patches).kcTargets(TestChartEnums::toEngineColorSpace(chart.colorSpace()),
                                               targets)) {
            throw Exception(
                QStringLiteral("CxfWrapper::serializeTestChartInfoToCxf(): Error converting Patch Info "
                               "targets to KcColor Array"));
        }
        call.map = CxfMaps::toEngine(chart.attributes());
        if (!call.map) {
            throw Exception(QStringLiteral("%1 -> Error creating custom attributes for cxf. Error code: %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(1));
        }
        // KcCxf3AddData takes no map, so in the targets-only case the attributes travel inside
        // params and have to be set before the data is added.
        if (call.params) {
            KcProfilePrinterParamsSetCustomAttributes(call.params, call.map, &status);
            if (status != 0) {
                throw Exception(
                    QStringLiteral("%1 -> Error setting custom attributes into paramsRef. Error code: %2")
                        .arg(TINTORRA_LOG_LOCATION)
                        .arg(status));
            }
        }
        // The first patch alone picks the way. With kind 3, a reflective M0 value selects the
        // pair, which then needs M0 and M2 for every patch and does not fall back; without M0, an
        // M2 value selects the single set; with neither, only the targets are written.
        const KcCT::Patch& first = patches.first();
        if (kind == 3 && hasReflectiveMeasurement(first, 0)) {
            QString error;
            if (!writeUVinclUVexclMeasurementsToCxf(call.document, patches, call.map, call.params, error)) {
                throw Exception(error);
            }
            if (!setCalibrationStandard(call.document, kUvMeasurementGroup, chart.measurementCalibration())) {
                throw Exception(
                    QStringLiteral("Error in setCalibrationStandard(%1).").arg(kUvMeasurementGroup));
            }
        } else if (kind == 3 && hasReflectiveMeasurement(first, 2)) {
            if (!writeMeasurementsToCxf(call.document, patches, call.map, call.params)) {
                throw Exception(QStringLiteral("Error in writeMeasurementsToCxf()."));
            }
            if (!setCalibrationStandard(call.document, kMeasurementGroup, chart.measurementCalibration())) {
                throw Exception(QStringLiteral("Error in setCalibrationStandard(Measurements)."));
            }
        } else if (!KcCxf3AddData(call.document, patches.size(), nullptr, targets.data(), call.params,
                                  &call.error, &status)) {
            throw Exception(QStringLiteral("Error in KcCxf3AddData(). Error code: %1").arg(status));
        }
        const char* text = nullptr;
        int length = 0;
        // A true return with a non-zero status still counts as failure. On success fromUtf8 copies
        // length bytes into the QString before call is destroyed.
        if (!KcCxf3WriteStream(call.document, &text, &length, &status) || status != 0) {
            throw Exception(QStringLiteral("%1 -> Error marshaling data to CxF. Error code: %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status));
        }
        return QString::fromUtf8(text, length);
    } catch (const Exception& e) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unknown error in function serializeTestChartInfoToCxf()"));
    }
    return {};
}

// Parses text into a new stream and throws on failure; it has no false result. document, targets
// and count are the caller's variables, filled as the work proceeds, so the caller must release
// them even after a throw.
bool CxfWrapper::unmarshalPatchData(KcStreamHandle& document, const QString& text, KcColorRef*& targets,
                                    int& count, QMap<QString, QString>& attributes)
{
    int status = 0;
    document = KcCxf3OpenStream(&status);
    if (status != 0) {
        throw Exception(QStringLiteral("%1 -> Error opening stream.").arg(TINTORRA_LOG_LOCATION));
    }
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (status != 0) {
        throw Exception(QStringLiteral("%1 -> Error creating customAttributes.").arg(TINTORRA_LOG_LOCATION));
    }
    KcUniStringRef source = CxfText::toEngine(text);
    KcUniStringRef error = nullptr;
    KcPatchDataWithCustomAttributesUnmarshalFromCxf3(document, source, &targets, &count, nullptr, map, &error,
                                                     &status);
    const QString reason = CxfText::fromEngine(error);
    CxfText::release({source, error});
    // The map's content is copied out before its release, and both come before the check, so the
    // throw leaves only the caller's handles open.
    attributes = CxfMaps::fromEngine(map);
    KcNameValueMapRelease(map);
    // A document that parses but holds no colours counts as an error too, though attributes is
    // already filled by then.
    if (status != 0 || !targets || count == 0) {
        throw Exception(QStringLiteral("%1 -> Error unmarshalling Patch Set info from Cxf. Error: %2")
                            .arg(TINTORRA_LOG_LOCATION, reason));
    }
    return true;
}

bool CxfWrapper::deSerializeTestChartInfoFromCxf(const QString& text, TestChartInfo& chart, int workflowType,
                                                 int attributeVersion)
{
    KcStreamHandle document = nullptr;
    KcColorRef* targets = nullptr;
    int count = 0;
    bool read = false;
    try {
        QMap<QString, QString> attributes;
        unmarshalPatchData(document, text, targets, count, attributes);
        chart.readAttributes(attributes, workflowType, attributeVersion);
        KcCT::PatchList_t patches;
        if (!KcCT::PatchVec(patches).kcAddTargets(targets, count)) {
            throw Exception(
                QStringLiteral("%1 -> Error setting targets to patches").arg(TINTORRA_LOG_LOCATION));
        }
        chart.setPatches(patches, PatchCollection::All);
        // The standard was recorded on the group the measurements were
        // written to: the UV-included set of a pair, else the M2 set.
        for (const QString& group : {kUvMeasurementGroup, kMeasurementGroup}) {
            KcUniStringRef name = CxfText::toEngine(group);
            int status = 0;
            KcUniStringRef standard = KcCxf3GetCalibrationStandard(document, name, &status);
            const QString found = CxfText::fromEngine(standard);
            CxfText::release({standard, name});
            // The first group that answers with status 0 wins and ends the loop. If neither does,
            // the chart's calibration is not set here, and the read still succeeds.
            if (status == 0) {
                chart.setMeasurementCalibration(calibrationStandardFromName(found), workflowType);
                break;
            }
        }
        read = true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString());
    }
    // Runs after success and failure alike, since the handlers swallow the exception. document
    // must stay open until the standard has been looked up, and targets until the patches are
    // built.
    KcReleaseChart(targets, count);
    closeCxfStream(document);
    return read;
}

// Unmarshals the whole document to fetch one attribute. An empty result may mean a missing key, an
// empty value or a failed read, and a document without colours counts as failed.
QString CxfWrapper::deSerializePatchSetInfoFromCxf(const QString& text, const QString& key)
{
    KcStreamHandle document = nullptr;
    KcColorRef* targets = nullptr;
    int count = 0;
    QString value;
    try {
        QMap<QString, QString> attributes;
        unmarshalPatchData(document, text, targets, count, attributes);
        value = attributes.value(key);
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString());
    }
    KcReleaseChart(targets, count);
    closeCxfStream(document);
    return value;
}
