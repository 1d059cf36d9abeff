/*
 * Saves display profile options as CXF text and loads them back from such a file or from a
 * profile. Saving turns the options into text before touching the disk; both loads check that the
 * path exists, announce the start through a callback, and hand the parsed parameters to readBack.
 * Failures found here go to the display log and give false, while the parser gets the caller's
 * refusal string.
 */
#include "display/optionspages/DisplayOptionFiles.h"

#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include "KcCxf3Marshal.h"
#include "os/CheckedFileWriter.h"

#include <QFileInfo>

namespace DisplayOptionFiles {

namespace {

// Takes over the caller's reference to params and releases it whether or not the read succeeds, so
// it must not be used afterwards. Null means that parsing gave nothing, and there is nothing to
// release.
bool readBack(DisplayProfileOptionsInfo& options, KcProfileParamsRef params, int step)
{
    if (!params) {
        return false;
    }
    const bool read = options.readFromProfileParams(params, step);
    KcProfileParamsRelease(params);
    return read;
}

// The failure's own line, then the system's reason (a full disk, a refused folder) as an entry of
// its own, so that the line reads the same whatever the reason.
void logSaveFailure(const QString& line, const QString& reason)
{
    displayLog()->error(TINTORRA_LOG_LOCATION, line);
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Reason the file was not saved: %1").arg(reason));
}

} // namespace

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// emptyLine is the caller's log text for an empty result, with %1 where the path goes.
bool save(DisplayProfileOptionsInfo& options, const QString& path, const QString& emptyLine)
{
    const int type = int(WorkflowModel::workflowType());
    const QString text = CxfWrapper::instance()->serializeDisplayProfileOptionsToCxf(
        options, [&options, type] { return options.createDisplayParams(type); });
    // Returning before the writer exists leaves a file already at this path as it was.
    if (text.isEmpty()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, emptyLine.arg(path));
        return false;
    }
    os::CheckedFileWriter writer(path);
    if (!writer.open()) {
        logSaveFailure(QStringLiteral("Could not save file, error opening file. filename: %1").arg(path),
                       writer.errorString());
        return false;
    }
    // A failed write skips the commit, and only a successful commit counts as saved.
    if (!writer.write(text.toUtf8()) || !writer.commit()) {
        logSaveFailure(QStringLiteral("Could not save file, error writing file. filename: %1").arg(path),
                       writer.errorString());
        return false;
    }
    return true;
}

bool load(DisplayProfileOptionsInfo& options, const QString& path, int step,
          const std::function<void()>& started, QString* refusal)
{
    if (!QFileInfo::exists(path)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Profile Configuration file not found - %1").arg(path));
        return false;
    }
    QString text;
    if (!CxfWrapper::instance()->readCxfFile(path, text)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to read profile configuration file - %1").arg(path));
        return false;
    }
    // Runs once the text has been read but before it is parsed, so a missing or unreadable file
    // never triggers it, yet load can still return false afterwards. The callback must not be
    // empty, as calling an empty std::function throws.
    started();
    return readBack(options, CxfWrapper::instance()->deSerializeDisplayProfileParamsFromCxf(text, refusal),
                    step);
}

bool loadFromProfile(DisplayProfileOptionsInfo& options, const QString& path, int step,
                     const std::function<void()>& started, QString* refusal)
{
    if (!QFileInfo::exists(path)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Profile not found - %1").arg(path));
        return false;
    }
    // Reading and parsing a profile are one call, so here the callback runs after the existence
    // check alone, even if the profile then proves unreadable.
    started();
    return readBack(options,
                    CxfWrapper::instance()->deSerializeDisplayProfileParamsFromProfile(path, refusal), step);
}

} // namespace DisplayOptionFiles
