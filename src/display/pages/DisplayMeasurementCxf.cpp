/*
 * Turns the display options and the measurement store into a CxF document and back. Both writing
 * functions hand the file object parameters freshly made from the options. Both loading functions
 * first read the document into the file object and then share loadRead, which moves the data into
 * the caller's records. The parameters are built anew for each call and released when it returns.
 */
#include "display/pages/DisplayMeasurementCxf.h"

#include "cxf/Cxf3DisplayMeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "logging/ColorToolsLogger.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "workflow/WorkflowModel.h"

#include "KcDisplayParams.h"

#include <QFileInfo>

#include <memory>

namespace {

using ParamsHolder = std::unique_ptr<_KcProfileParams, void (*)(KcProfileParamsRef)>;

// Each caller owns its parameters through the holder, which releases them on every return path. A
// null result is possible, is not released, and has to be tested before use.
ParamsHolder freshParams(DisplayProfileOptionsInfo& options, int workflowType)
{
    return ParamsHolder(options.createDisplayParams(workflowType),
                        [](KcProfileParamsRef p) { KcProfileDisplayParamsRelease(p); });
}

LogStream* displayChannel()
{
    return KcCT::ColorToolsLogger::stream(1);
}

// The document read into scratch records first, so a document that does not read whole, or whose
// parameters do not fit the options, leaves both records as they were.
bool loadRead(Cxf3DisplayMeasurementFile& file, DisplayProfileOptionsInfo& options,
              DisplayMeasurementInfo& measurements, int step, QMap<QString, QString>* read = nullptr)
{
    ParamsHolder params = freshParams(options, int(WorkflowModel::workflowType()));
    if (!params) {
        return false;
    }
    DisplayMeasurementInfo scratch;
    QMap<QString, QString> attributes;
    // The order matters: the document fills only scratch data, then the options take the
    // parameters, and the store is touched last. A refusal by either call returns before the old
    // readings are deleted.
    if (!file.loadDisplayData(scratch, params.get(), step, attributes) ||
        !options.readFromProfileParams(params.get(), step)) {
        return false;
    }
    // Cleared before the copy, so the new readings replace the old ones instead of joining them.
    // Kinds 0 to 3 are copied one by one, the flare readings separately.
    measurements.deleteAllMeasurements();
    for (int kind = 0; kind < 4; ++kind) {
        measurements.addDisplayMeasurement(kind, scratch.getDisplayMeasurements(kind));
    }
    measurements.setFlareMeasurements(scratch.flareMeasurements());
    // Reached only on success, so the caller's map keeps its former content after a failed load.
    if (read) {
        *read = attributes;
    }
    return true;
}

} // namespace

bool displayMeasurementCxf(const DisplayMeasurementInfo& measurements, DisplayProfileOptionsInfo& options,
                           int workflowType, QString& text)
{
    // Cleared first, so the caller finds empty text and not an older document when the parameters
    // cannot be built.
    text.clear();
    ParamsHolder params = freshParams(options, workflowType);
    if (!params) {
        return false;
    }
    Cxf3DisplayMeasurementFile file(displayChannel());
    return file.saveToString(measurements, params.get(), text, true);
}

bool saveDisplayMeasurements(DisplayProfileOptionsInfo& options, const DisplayMeasurementInfo& measurements,
                             const QString& path, bool includeMeasurements,
                             const QMap<QString, QString>& attributes)
{
    ParamsHolder params = freshParams(options, int(WorkflowModel::workflowType()));
    if (!params) {
        displayChannel()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to build KcProfileParamsRef from DisplayProfileOptionsInfo"));
        return false;
    }
    Cxf3DisplayMeasurementFile file(displayChannel());
    return file.saveWithAttributes(measurements, params.get(), attributes, path, includeMeasurements);
}

bool loadDisplayMeasurements(const QString& path, DisplayProfileOptionsInfo& options,
                             DisplayMeasurementInfo& measurements, int step,
                             QMap<QString, QString>* attributes)
{
    Cxf3DisplayMeasurementFile file(displayChannel());
    return file.readFile(path) && loadRead(file, options, measurements, step, attributes);
}

bool loadDisplayMeasurementsFromProfile(const QString& profilePath, DisplayProfileOptionsInfo& options,
                                        DisplayMeasurementInfo& measurements, int step)
{
    if (!QFileInfo::exists(profilePath)) {
        displayChannel()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Profile not found - %1").arg(profilePath));
        return false;
    }
    const QString text = CxfWrapper::instance()->getCxfDataFromProfile(profilePath);
    Cxf3DisplayMeasurementFile file(displayChannel());
    // Stops at the first step that fails: empty text is not parsed, and the records are reached
    // only after the text has been read.
    return !text.isEmpty() && file.readString(text) && loadRead(file, options, measurements, step);
}
