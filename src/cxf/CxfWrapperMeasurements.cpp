/*
 * Reads patch targets and measurements from CxF3, either from a text into patches that already
 * exist or from an open document into new patches. Both readers work on a separate list through a
 * KcCT::PatchVec and hand it over after the checks have passed, so a refused reading leaves the
 * caller's patches alone. The text reader opens and closes its own stream, while the document
 * reader uses the caller's handle and leaves it open. Targets come before measurements, because
 * the number of measurements is compared with the number of patches. Failures are answered with
 * false.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcCxf3Marshal.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

const QString kDocumentSignature =
    QStringLiteral("CxfWrapper::deSerializeMeasurementsFromCxf(KcStreamHandle h, PatchList_t& patchList, "
                   "QMap<QString, QString>& "
                   "customAttributes, eDeviceCalibrationStandard& fromCalStd, bool isAnchorCalibration)");
const QString kTextSignature = QStringLiteral(
    "CxfWrapper::deSerializeMeasurementsFromCxf(QString cxfStr, QMap<QString, QString>& customAttributes)");

// The colours of a group, released with the object.
class GroupColors
{
public:
    // The engine string serves this one lookup and is released here. The status is kept rather
    // than raised, so ok() has to be asked before the colours are used.
    GroupColors(KcStreamHandle document, const QString& group)
    {
        KcUniStringRef name = CxfText::toEngine(group);
        colors_ = KcCxf3GetColors(document, name, &count_, &status_);
        KcUniStringRelease(name);
    }
    // Runs on every exit of the reader that holds the group, early returns included, and also for
    // a group whose lookup failed.
    ~GroupColors() { KcReleaseChart(colors_, count_); }
    // A copy would release the same array a second time.
    GroupColors(const GroupColors&) = delete;
    GroupColors& operator=(const GroupColors&) = delete;

    bool ok() const { return status_ == 0; }
    int status() const { return status_; }
    int count() const { return count_; }
    // The array still belongs to this object, so the pointer must not be used once the object is
    // gone.
    KcColorRef* colors() const { return colors_; }

private:
    KcColorRef* colors_ = nullptr;
    int count_ = 0;
    int status_ = 0;
};

} // namespace

// Sets targets and M2 measurements on patches the caller already has, matched by number: a list of
// 24 patches needs 24 colours in the text. The attributes are replaced as soon as the engine has
// read the text, even when the colours then do not fit and the answer is false.
bool CxfWrapper::deSerializeMeasurementsFromCxf(const QString& text, KcCT::PatchList_t& patches,
                                                QMap<QString, QString>& attributes)
{
    mainLog()->info(QStringLiteral("Starting ") + kTextSignature);
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling patch data: KcCxf3OpenStream() Error code: %1").arg(status));
        // The map was created before the stream, so this early exit has to release it.
        KcNameValueMapRelease(map);
        return false;
    }
    KcUniStringRef source = CxfText::toEngine(text);
    KcColorRef* m2 = nullptr;
    KcColorRef* targets = nullptr;
    int count = 0;
    KcUniStringRef error = nullptr;
    KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(document, source, &m2, &targets, &count, nullptr,
                                                           map, &error, &status);
    bool read = false;
    if (m2 && targets && status == 0) {
        // Set on a copy: the list changes only when targets and measurements
        // both fit it.
        KcCT::PatchList_t work = patches;
        // The vector writes through to work, which is why work can be counted and assigned
        // afterwards.
        KcCT::PatchVec vec(work);
        read = vec.kcSetTargets(targets, count);
        if (!read) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("CxfWrapper::deSerializeMeasurementsFromCxf(): kcSetTargets() failed."));
        } else if (!(read = count == work.size() && vec.kcSetMeasurements(2, m2, count))) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("CxfWrapper::deSerializeMeasurementsFromCxf(): kcSetMeasurements() failed."));
        }
        if (read) {
            patches = work;
        }
        attributes = CxfMaps::fromEngine(map);
    } else {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling patch data from cxf.\n  Error code: %1\n  CxF error: %2")
                .arg(status)
                .arg(CxfText::fromEngine(error)));
    }
    // Both arrays share one count, and they are released whether or not the patches took them.
    KcReleaseChart(m2, count);
    KcReleaseChart(targets, count);
    CxfText::release({source, error});
    KcNameValueMapRelease(map);
    closeCxfStream(document);
    mainLog()->info(QStringLiteral("Finished ") + kTextSignature);
    return read;
}

bool CxfWrapper::deSerializeMeasurementsFromCxf(KcStreamHandle document, KcCT::PatchList_t& patches,
                                                QMap<QString, QString>& attributes, int& standard,
                                                bool anchor, int requestedStandard, int workflowType)
{
    mainLog()->info(QStringLiteral("Starting ") + kDocumentSignature);
    const auto fail = [](const QString& text) {
        mainLog()->error(TINTORRA_LOG_LOCATION, text);
        return false;
    };
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (status != 0) {
        return fail(QStringLiteral("Error %1 creating NameValueMap.").arg(status));
    }
    KcCxf3GetCustomAttributes(document, map, &status);
    const QMap<QString, QString> read = CxfMaps::fromEngine(map);
    // Released before the status is looked at, so the error return below needs no release of its
    // own.
    KcNameValueMapRelease(map);
    if (status != 0) {
        return fail(QStringLiteral("Error %1 getting custom attributes.").arg(status));
    }
    // Built apart and handed over at the end, so a refused document leaves
    // the caller's list as it was.
    KcCT::PatchList_t work;
    KcCT::PatchVec vec(work);
    GroupColors targets(document, kTargetGroup);
    if (!targets.ok()) {
        return fail(QStringLiteral("Error %1 reading Target colors from CxF3 file.").arg(targets.status()));
    }
    if (!vec.kcAddTargets(targets.colors(), targets.count())) {
        return fail(QStringLiteral("Error adding Target colors to patch list."));
    }
    // Workflow types 7 and 13 ask for a conversion: type 7 with a requested standard of 2 starts
    // with target 2, while type 5 starts with -1 whatever was requested.
    int target = workflowType == 7 || workflowType == 13 ? requestedStandard : -1;
    // The check gets this local value, so the caller's standard stays as it was when the document
    // is refused.
    int fileStandard = standard;
    // The UV group decides the layout. Without it the plain measurement group fills condition 2
    // alone; with it the UV colours fill condition 0 and the visible group, which is then
    // required, fills condition 2.
    GroupColors uv(document, kUvMeasurementGroup);
    if (!uv.ok()) {
        GroupColors measured(document, kMeasurementGroup);
        if (!measured.ok()) {
            return fail(QStringLiteral("Error %1 reading Measurements from CxF3 file. Neither UV data nor "
                                       "Measurements available.")
                            .arg(measured.status()));
        }
        if (!checkCalibrationStandard(document, kMeasurementGroup, target, fileStandard, anchor,
                                      workflowType)) {
            return false;
        }
        if (measured.count() != work.size() ||
            !vec.kcSetMeasurements(2, measured.colors(), measured.count())) {
            return fail(QStringLiteral(
                "CxfWrapper::deSerializeMeasurementsFromCxf(): error setting M2 measurements."));
        }
    } else {
        GroupColors visible(document, kVisMeasurementGroup);
        if (!visible.ok()) {
            return fail(QStringLiteral("Error %1 reading Visible (non-UV) measurements from CxF3 file.")
                            .arg(visible.status()));
        }
        // The UV count is compared with the patches further down, so this test covers the visible
        // count too. With 24 targets, 24 UV colours and 20 visible ones, the reading stops here.
        if (uv.count() != visible.count()) {
            return fail(
                QStringLiteral("UV-include measurement count %1 differs from UV-exclude measurement count %2")
                    .arg(uv.count())
                    .arg(visible.count()));
        }
        if (!checkCalibrationStandard(document, kUvMeasurementGroup, target, fileStandard, anchor,
                                      workflowType)) {
            return false;
        }
        if (uv.count() != work.size() || !vec.kcSetMeasurements(0, uv.colors(), uv.count())) {
            return fail(QStringLiteral(
                "CxfWrapper::deSerializeMeasurementsFromCxf(): error setting M0 measurements."));
        }
        if (!vec.kcSetMeasurements(2, visible.colors(), visible.count())) {
            return fail(QStringLiteral(
                "CxfWrapper::deSerializeMeasurementsFromCxf(): error setting M2 measurements."));
        }
    }
    // Declared first, so that the conversion starts from the standard the file was measured in.
    vec.declareSpectralCalibration(fileStandard);
    vec.convertCalibration(target);
    // The caller's values change from here on, after the last refusal. New patches go behind those
    // already in the list, while the attributes are replaced.
    patches.append(work);
    attributes = read;
    standard = target;
    mainLog()->info(QStringLiteral("Finished ") + kDocumentSignature);
    return true;
}
