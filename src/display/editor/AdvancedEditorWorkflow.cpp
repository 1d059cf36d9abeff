/*
 * Turns the page's signals into commands for the current display's controller, which is looked up
 * anew for each request. Each exchange with the monitor runs inside runLoggedRequest, where a
 * missing controller or a failed step ends it by an exception. Between requests m_gains keeps the
 * twelve values of the last preset read or full write, and the page is answered from there.
 */
#include "display/editor/AdvancedEditorWorkflow.h"

#include "base/Exception.h"
#include "display/controller/BaseDisplayController.h"
#include "display/controller/MonitorRequest.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kAxes = 6;
constexpr int kCommandPauseMs = 500;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Throws instead of returning null, so it is to be called inside runLoggedRequest, as is done
// throughout here.
BaseDisplayController* controller()
{
    BaseDisplayController* found = Customization::instance()->currentDisplayController();
    if (!found) {
        throw Exception(QStringLiteral("No display controller."));
    }
    return found;
}

// Input, timers and other slots are served during the wait, so a caller must expect them to have
// run when it returns.
void waitOnEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

AdvancedEditorWorkflow::AdvancedEditorWorkflow(eWorkflowType type) : WorkFlow(type), m_pause(waitOnEventLoop)
{
}

AdvancedEditorWorkflow::~AdvancedEditorWorkflow() = default;

// The pointer stays valid until the next onSelectDisplay replaces the object or the workflow is
// destroyed.
bool AdvancedEditorWorkflow::selectedDisplay(DisplayInfo*& display) const
{
    display = m_selectedDisplay.get();
    return display != nullptr;
}

bool AdvancedEditorWorkflow::checkFirmwareVersion()
{
    return runLoggedRequest([] {
        int major = 0;
        int minor = 0;
        requireStep(controller()->firmwareVersion(major, minor),
                    "firmwareVersion failed. This display may not support the firmwareVersion command.");
        const QString version = QStringLiteral("Display firmware version = %1.%2. ").arg(major).arg(minor);
        // Major and minor are compared as numbers: 0.9 and 1.1 are refused, while 1.2, 1.10 and
        // 2.0 pass.
        if (major < 1 || (major == 1 && minor < 2)) {
            throw Exception(
                version +
                QStringLiteral("Version 1.2 or greater is required to support the Hue and Saturation "
                               "commands."));
        }
        displayLog()->info(version);
    });
}

void AdvancedEditorWorkflow::onSelectPreset(int preset)
{
    runLoggedRequest([&] {
        BaseDisplayController* display = controller();
        // The send below takes no preset argument, so the choice has to be in the options before
        // it.
        DisplayProfileOptionsInfo::setCalibrationPreset(preset);
        requireStep(display->sendCalibrationPreset(), "sendCurrentPreset() failed.");
        // Read into a local list, so m_gains changes only after the read has succeeded.
        std::vector<unsigned char> gains;
        requireStep(display->getHueSaturation(gains), "getHueSaturation() failed.");
        m_gains = gains;
    });
}

// Sends one value and leaves m_gains as it is; onSetSaturation does the same.
void AdvancedEditorWorkflow::onSetHue(int color, float gain)
{
    runLoggedRequest([&] { requireStep(controller()->setHue(color, gain), "setHue() failed."); });
}

void AdvancedEditorWorkflow::onSetSaturation(int color, float gain)
{
    runLoggedRequest(
        [&] { requireStep(controller()->setSaturation(color, gain), "setSaturation() failed."); });
}

void AdvancedEditorWorkflow::onSelectFile(QString path)
{
    runLoggedRequest([&] {
        BaseDisplayController* display = controller();
        const QFileInfo file(path);
        // The folder is set first because the load gets a bare name. baseName stops at the first
        // dot: room.v2.dat is loaded as room.
        display->setCalibrationPath(file.canonicalPath());
        display->loadCalibration(file.baseName());
        QString profile;
        requireStep(display->calibrationProfileName(profile), "No associated profile.");
    });
}

void AdvancedEditorWorkflow::onSelectDisplay(DisplayInfo display)
{
    // The editor's own copy; the shared options below carry the same display to code outside this
    // workflow.
    m_selectedDisplay = std::make_unique<DisplayInfo>(display);
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    options->setDisplayName(display.displayName);
    options->setDisplayIndex(display.displayId);
    options->setIsAppleDisplay(display.appleDisplay);
    options->setSerialNumber(display.serialNumber);
    options->setManufacturerId(display.manufacturerId);
}

// Does not ask the monitor; the list is empty until a preset has been read or a full set written.
void AdvancedEditorWorkflow::onGetHueSaturation(std::vector<unsigned char>& gains)
{
    gains = m_gains;
}

void AdvancedEditorWorkflow::onSetHueSaturation(std::vector<unsigned char>& gains)
{
    m_gains = gains;
    // The loop below reads up to index 11, so a shorter list must not reach it.
    if (gains.size() < std::size_t(2 * kAxes)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Twelve hue and saturation values are needed."));
        return;
    }
    runLoggedRequest([&] {
        BaseDisplayController* display = controller();
        // Axis 2 sends gains[2] as hue and gains[8] as saturation, each followed by a pause. A
        // failed step ends the loop, and the axes before it keep their new values on the monitor.
        for (int axis = 0; axis < kAxes; ++axis) {
            requireStep(display->setHue(axis, float(gains[std::size_t(axis)])), "onSetHue() failed.");
            m_pause(kCommandPauseMs);
            requireStep(display->setSaturation(axis, float(gains[std::size_t(axis + kAxes)])),
                        "onSetSaturation() failed.");
            m_pause(kCommandPauseMs);
        }
    });
}

void AdvancedEditorWorkflow::onGetFeatureSupport(bool& supported)
{
    supported = checkFirmwareVersion();
}

void AdvancedEditorWorkflow::onEditingDone()
{
    // Reached from the page's button and again when the page is hidden, so it can run twice for
    // one edit.
    runLoggedRequest([] { controller()->enableOsdControls(); });
}
