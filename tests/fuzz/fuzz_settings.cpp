// The preference files the program reads at start: the service and workflow
// settings of the workspace and the CGATS export options, each read whole
// through every getter.
#include "FuzzInput.h"

#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSWrapper.h"
#include "os/KnownFolders.h"
#include "services/Customization.h"
#include "services/Settings.h"
#include "services/WorkflowSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// An open that fails is passed over without a word, and the readers then meet whatever the path
// held before. Truncating matters because the paths are the same for each input: a short input
// after a long one would otherwise keep the tail of the old bytes.
void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

void readServiceSettings()
{
    // Built anew for each input, after the file is written, so no value is carried over from the
    // input before.
    const Settings settings;
    settings.rootIPAddress();
    settings.adminUdpPort();
    settings.serviceUdpPort();
    settings.adminTcpPort();
    settings.trayTcpPort();
    settings.controlPanelExePath();
    settings.popupProfilingReminder();
    settings.publishDisplayStatus();
}

void readWorkflowSettings()
{
    const WorkflowSettings& s = *WorkflowSettings::instance();
    s.lastTestChart(6);
    s.lastMeasurements(6);
    s.lastUsedProfileConfiguration();
    s.hotFolders();
    s.printerNames();
    s.paperNames();
    s.substrateNames();
    s.calibrationPreset();
    s.lastLuminanceValue();
    s.lastRGBPrimary();
    s.projectorWhitePointLightness();
    s.projectorAlignmentMaxDeltaE();
    s.useEasyMode();
    s.appSettingsNode();
    s.measurementTolerance();
    s.measurementRGBTolerance();
    s.measurementFilesFilter();
    // The instance is shared by the whole process. Dropping it makes the next input start with a
    // new one instead of values read from earlier bytes.
    WorkflowSettings::deleteInstance();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    QCoreApplication::setOrganizationName(QStringLiteral("TintorraFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("Settings"));
    // Every settings file of the run lives in its own folder.
    qputenv("XDG_DATA_HOME", fuzzFolder().toUtf8());
    qputenv("XDG_CONFIG_HOME", fuzzFolder().toUtf8());
    // QSettings takes this path only for objects made afterwards, so it has to be set before the
    // first input builds one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fuzzFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString workspace = os::KnownFolders::workspaceRoot();
    os::KnownFolders::ensureFolderExists(workspace);
    writeFile(workspace + QStringLiteral("KcNqG2Service.ini"), data, size);
    writeFile(workspace + QStringLiteral("KcNqG2WorkflowSettings.ini"), data, size);
    readServiceSettings();
    readWorkflowSettings();
    // Serves to ask Qt for the path of the options file. Nothing is set through it, so it does not
    // write over the bytes put there below.
    const QSettings options(QSettings::IniFormat, QSettings::UserScope,
                            Customization::instance()->applicationName(), QStringLiteral("CGATS_OPTIONS"));
    os::KnownFolders::ensureFolderExists(QFileInfo(options.fileName()).path());
    writeFile(options.fileName(), data, size);
    CGATSOptionsInfo cgats;
    CGATSWrapper::loadOptions(cgats);
    return 0;
}
