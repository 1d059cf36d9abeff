/*
 * Reads measured charts through the CxF wrapper, recovers patches from profiles, and picks the
 * class that fits a file's version. The open functions return an object that holds a path or an
 * embedded text; its document is parsed when a loader calls read(). load() and readAnchored()
 * deserialize into locals, copy them to targets_, attributes_ and calibrationStandard_ on success,
 * and the chart is filled from those members. Printer parameters are held separately, owned by the
 * object, and reach the document through setProfileParams().
 */
#include "cxf/Cxf3MeasurementFile.h"

#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfFactory.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

namespace {

// The version stamp of a profile's CxF data; false, after logging, when the
// engine cannot tell it.
bool profileVersion(KcStreamHandle stream, int& version)
{
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef number = nullptr;
    int status = 0;
    const bool found = KcCxf3ProfileGetVersionInfo(stream, &creator, &application, &number, &status);
    if (found) {
        version = CxfVersions::cxfVersionFromAppInfo(
            CxfText::fromEngine(creator), CxfText::fromEngine(application), CxfText::fromEngine(number));
    } else {
        CxfFactory::colorLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("KcCxf3ProfileGetVersionInfo() failed, error = %1.").arg(status));
    }
    // Released on both paths; the version is worked out from these strings, so this has to stay
    // after the conversion.
    CxfText::release({creator, application, number});
    return found;
}

// Maps a version code to its class: 2 gives the class of this file, 3 the one derived from it,
// anything else null. The caller owns the object and still has to give it a name and a path or
// text.
Cxf3MeasurementFile* measurementFileOfVersion(int version)
{
    if (version == 2) {
        return new Cxf3MeasurementFile(CxfFactory::colorLog());
    }
    if (version == 3) {
        return new Cxf3MeasurementFile1_1(CxfFactory::colorLog());
    }
    return nullptr;
}

} // namespace

Cxf3MeasurementFile::Cxf3MeasurementFile(LogStream* log) : Cxf3PatchSetFile1_1(log) {}

Cxf3MeasurementFile::~Cxf3MeasurementFile()
{
    holdProfileParams(nullptr);
}

// Takes over params and releases the handle held before, so the object owns at most one. Null just
// empties the slot, which is how the destructor uses it. The handle already held must not be
// passed again, as it would be released and then kept.
void Cxf3MeasurementFile::holdProfileParams(KcProfileParamsRef params)
{
    if (profileParams_) {
        KcProfilePrinterParamsRelease(profileParams_);
    }
    profileParams_ = params;
}

// Answers true even while the standard is still -1, so a caller has to test the value and not the
// result.
bool Cxf3MeasurementFile::calibrationStandard(int& standard) const
{
    standard = calibrationStandard_;
    return true;
}

bool Cxf3MeasurementFile::measurementCondition(int& condition)
{
    condition = 2;
    return true;
}

bool Cxf3MeasurementFile::load(TestChartInfo& chart, int workflowType)
{
    if (!read()) {
        return false;
    }
    KcCT::PatchList_t patches;
    QMap<QString, QString> attributes;
    int standard = calibrationStandard_;
    if (!CxfWrapper::instance()->deSerializeMeasurementsFromCxf(document(), patches, attributes, standard,
                                                                false, -1, 0)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("deSerializeMeasurementsFromCxf() failed."));
        return false;
    }
    targets_ = patches;
    attributes_ = attributes;
    calibrationStandard_ = standard;
    // The attributes go in first, so the calibration and condition set below have the last word.
    chart.readAttributes(attributes_, workflowType, 8);
    chart.setMeasurementCalibration(calibrationStandard_, workflowType);
    chart.setSelectedMeasurementCondition(2);
    chart.setPatches(targets_, PatchCollection::Core);
    chart.setTitle(name());
    return true;
}

// Common first half of loadReference() and loadAnchor(). It starts from -1, not from
// calibrationStandard_, so a standard left by an earlier load has no part in the result, and the
// three members change together once the wrapper has succeeded.
bool Cxf3MeasurementFile::readAnchored()
{
    if (!read()) {
        return false;
    }
    KcCT::PatchList_t patches;
    QMap<QString, QString> attributes;
    int standard = -1;
    if (!CxfWrapper::instance()->deSerializeMeasurementsFromCxf(document(), patches, attributes, standard,
                                                                true, -1, 0)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Failed to deSerialize and update from file: %1").arg(filePath()));
        return false;
    }
    targets_ = patches;
    attributes_ = attributes;
    calibrationStandard_ = standard;
    return true;
}

bool Cxf3MeasurementFile::loadReference(TestChartInfo& reference, TestChartInfo* measured)
{
    if (!readAnchored()) {
        return false;
    }
    // fileName() keeps the suffix, unlike the name load() uses as title: for a file scan.v2.cxf
    // this gives scan.v2.cxf, while openMeasurementFile() names the object scan.v2.
    reference.setTitle(QFileInfo(filePath()).fileName());
    reference.readAttributes(attributes_, int(WorkflowModel::workflowType()), 8);
    reference.setPatches(targets_, PatchCollection::Core);
    reference.setTargetCalibration(calibrationStandard_);
    if (measured) {
        measured->setTargetCalibration(calibrationStandard_);
    }
    return true;
}

bool Cxf3MeasurementFile::loadAnchor(TestChartInfo& chart)
{
    if (!readAnchored()) {
        return false;
    }
    const int workflowType = int(WorkflowModel::workflowType());
    chart.setMeasurementCalibration(calibrationStandard_, workflowType);
    chart.setTargetCalibration(calibrationStandard_);
    // The attributes are read like those of the later version, so that the anchor carries the
    // chart settings of the profile it came from.
    chart.readAttributes(attributes_, workflowType, 8);
    // Set after the attributes are read, so condition 2 stands whatever condition they carry.
    chart.setSelectedMeasurementCondition(2);
    return true;
}

bool Cxf3MeasurementFile::loadPatches(KcCT::PatchList_t& patches, QMap<QString, QString>& attributes)
{
    if (!read()) {
        return false;
    }
    // Hands the wrapper the document as text and lets it fill the caller's containers directly;
    // this method does not set targets_, attributes_ or calibrationStandard_, so patches() does
    // not show the result.
    if (!CxfWrapper::instance()->deSerializeMeasurementsFromCxf(writeToString(), patches, attributes)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Failed to deSerialize and update from file: %1").arg(filePath()));
        return false;
    }
    return true;
}

bool Cxf3MeasurementFile::loadFromProfileCxfData(const QString& profilePath, KcCT::PatchList_t& patches,
                                                 int colorSpace, int condition)
{
    const QString text = CxfWrapper::instance()->getCxfDataFromProfile(profilePath);
    CxfFile importer;
    if (text.isEmpty() || !importer.openText(text)) {
        return false;
    }
    QStringList targets;
    QStringList measured;
    // The order of the tests matters: first() needs a list with an entry and is reached only after
    // both searches have succeeded. Only the first name in each list is used.
    if (!importer.findLabOrSpectralObjectTypes({5, 9, 13, 14, 15, 16}, targets) ||
        !importer.findLabOrSpectralObjectTypes({1, 12}, measured) || targets.first().isEmpty() ||
        measured.first().isEmpty()) {
        return false;
    }
    // Read apart: the list changes only when targets and measurements fit.
    KcCT::PatchList_t read;
    // Targets have to come first: they create the patches onto which getMeasuredColors() puts its
    // values.
    if (!importer.getTargetColors(targets.first(), colorSpace, read) ||
        !importer.getMeasuredColors(measured.first(), read, condition)) {
        return false;
    }
    patches = read;
    return true;
}

// Unlike loadFromProfileCxfData(), which replaces the list, this one appends to it, so a caller
// that wants just the profile's patches passes an empty list. The engine call returns two parallel
// arrays, targets and measurements, with one shared count.
bool Cxf3MeasurementFile::loadFromProfileA2B(const QString& profilePath, KcCT::PatchList_t& patches,
                                             int condition)
{
    Logger* log = loggerForFile(Customization::mainLogFileName());
    KcUniStringRef path = CxfText::toEngine(profilePath);
    KcColorRef* targets = nullptr;
    KcColorRef* measured = nullptr;
    int count = 0;
    int status = 0;
    KcProfileGetColorDataFromAtoB(path, &targets, &measured, &count, &status);
    KcUniStringRelease(path);
    bool read = false;
    KcCT::PatchList_t work;
    KcCT::PatchVec vec(work);
    if (status != 0 || !targets || !measured || count == 0) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Failed to read data from A2B tag for profile %1. Error code: %2")
                       .arg(profilePath)
                       .arg(status));
    } else if (!vec.kcAddTargets(targets, count)) {
        log->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to add targets"));
    } else if (!vec.kcSetMeasurements(condition, measured, count)) {
        log->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to add measurements"));
    } else {
        // Reached only when targets and measurements were both accepted, so the caller's list
        // never gets half a set.
        patches.append(work);
        read = true;
    }
    // Runs on success and failure alike, which is why the branches above set a flag instead of
    // returning.
    KcReleaseChart(targets, count);
    KcReleaseChart(measured, count);
    return read;
}

void Cxf3MeasurementFile::setProfileParams()
{
    int status = 0;
    KcCxf3AddProfileParams(document(), profileParams_, &status);
    if (status != 0) {
        throw Exception(
            QStringLiteral("Cxf3MeasurementFile::setProfileParams(): KcCxf3AddProfileParams() failed. "
                           "Error = %1.")
                .arg(status));
    }
}

bool Cxf3MeasurementFile::conditionObjectTypeName(int, const QString&, QString&) const
{
    return false;
}

// The inner call is virtual, so an object of a derived class answers with that class's names; the
// version 1.0 class gives an empty text for each condition.
QString Cxf3MeasurementFile::conditionObjectTypeName(int condition, const QString& baseName) const
{
    QString name;
    return conditionObjectTypeName(condition, baseName, name) ? name : QString();
}

bool Cxf3MeasurementFile::saveWorkflow(TestChartInfo&, QMap<QString, QString>&)
{
    logMessage(QStringLiteral("[NYI]: Cxf3MeasurementFile::saveWorkflow()."));
    return false;
}

bool Cxf3MeasurementFile::loadWorkflow(TestChartInfo&, int, QMap<QString, QString>&)
{
    logMessage(QStringLiteral("[NYI]: Cxf3MeasurementFile::loadWorkflow()."));
    return false;
}

// Serializes the chart that is passed in; the object's own document is neither read nor changed,
// and only its path is used. The path becomes the last measurements after the write has worked, so
// a failed save leaves the earlier entry in place.
bool Cxf3MeasurementFile::saveAsCxf(TestChartInfo& chart)
{
    Logger* log = loggerForFile(Customization::mainLogFileName());
    const QString path = filePath();
    if (!chart.hasMeasurements()) {
        log->error(TINTORRA_LOG_LOCATION, QStringLiteral("No measurement patches available: %1").arg(path));
        return false;
    }
    const QByteArray bytes = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3).toUtf8();
    QString reason;
    if (!os::CheckedFileWriter::writeFile(path, bytes, &reason)) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Could not save file, error opening file: %1 (%2)").arg(path, reason));
        return false;
    }
    WorkflowSettings::instance()->setLastMeasurements(int(WorkflowModel::workflowType()), path);
    return true;
}

Cxf3MeasurementFile* openMeasurementFileFromProfile(const QString& profilePath, int& version)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcStreamHandle stream = KcCxf3ProfileOpenStream(path, &status);
    KcUniStringRelease(path);
    if (status != 0 || !stream) {
        CxfFactory::colorLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("KcCxf3ProfileOpenStream() failed, error = %1.").arg(status));
        return nullptr;
    }
    // Kept apart from the output, so the caller's version changes only when the version could be
    // read.
    int found = 0;
    Cxf3MeasurementFile* file = nullptr;
    if (profileVersion(stream, found)) {
        version = found;
        file = measurementFileOfVersion(found);
    }
    if (file) {
        file->setName(QFileInfo(profilePath).completeBaseName());
        KcUniStringRef text = nullptr;
        if (KcCxf3ProfileGetCxfData(stream, &text, &status)) {
            file->setFileText(CxfText::fromEngine(text));
        }
        KcUniStringRelease(text);
    }
    // Closed on every path, the version failure included.
    KcCxf3CloseStream(stream, &status);
    return file;
}

Cxf3MeasurementFile* openMeasurementFile(const QString& path, int& version)
{
    // Set even when the result is null, so the caller can tell which version was not supported.
    version = CxfVersions::getCxfFileVersion(path);
    Cxf3MeasurementFile* file = measurementFileOfVersion(version);
    if (file) {
        file->setName(QFileInfo(path).completeBaseName());
        file->setFilePath(path);
    }
    return file;
}

Cxf3MeasurementFile* createMeasurementFile(const QString& path, bool withWorkflow, int version)
{
    Cxf3MeasurementFile* file = nullptr;
    if (version == 2) {
        if (!withWorkflow) {
            throw Exception(QStringLiteral("%1: v1.0 does not support this measurement file format.")
                                .arg(TINTORRA_LOG_LOCATION));
        }
        file = new Cxf3MeasurementFile(CxfFactory::colorLog());
    } else if (version == 3) {
        if (!withWorkflow) {
            return createMeasurementOnlyFile(path, version);
        }
        file = new Cxf3MeasurementFile1_1(CxfFactory::colorLog());
    }
    if (file) {
        file->setFilePath(path);
    }
    return file;
}
