/*
 * Takes one ambient-light reading and moves to the next page when it holds an illuminance.
 * startPage resets the panel and the flags; Next or a key sets m_measuring and calls measure();
 * the reading comes back through deviceControllerDidReceiveMeasurement, which fills in the lux
 * figure and gives the value to the model. The model's answer decides between leaving the page and
 * showing the error with the buttons enabled again. m_measuring ties these steps together: a
 * reading that arrives while it is false is dropped.
 */
#include "display/pages/DisplayAmbientPageView.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"

#include "display/pages/DisplayAmbientPageModel.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "deviceobjects/Measurement.h"
#include "devices/DeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kEmissive = 5;
constexpr int kSpectral = 12;

} // namespace

// The base class gets a null painter because this page shows no colour patches, only a picture and
// the panel. The stretches around the picture keep it centred at whatever size the window takes.
DisplayAmbientPageView::DisplayAmbientPageView(DisplayAmbientPageModel* model, std::string controllerName,
                                               QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model),
      m_panel(new MonitorCalibrationIndicatorWindow(this)), m_message(new QLabel), m_error(new QLabel),
      m_picture(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_picture);
    row->addStretch();
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
    m_error->setObjectName(QStringLiteral("ambientErrorLabel"));
    m_panel->addMessageAndError(m_message, m_error);
    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgNextPageClicked, this,
            &DisplayAmbientPageView::onNextPageClicked);
    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked, this,
            &DisplayAmbientPageView::onPreviousPageClicked);
}

void DisplayAmbientPageView::startPage()
{
    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
    m_displayIndex = m_model->displayIndex();
    placeOnMeasuredScreen();
    m_panel->setTitle(tr("Profile My Display"));
    m_panel->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
    m_panel->setTask(
        DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(tr("Ambient Measurement Page")));
    m_message->setText(instructionText());
    m_error->hide();
    m_measuring = false;
    // Comes after the error label is hidden, so that an error shown by a subclass's
    // checkDeviceMode is not wiped out again on the way in.
    queryDeviceMode();
    m_picture->show();
    presentWithPanel(m_panel, m_displayIndex);
    m_model->pageShown();
    takeKeyboard();
}

// Clears m_measuring first, so a reading still under way when the page goes is ignored on arrival.
// The keyboard taken in startPage is given back here, which makes this the counterpart every way
// out of the page has to call.
void DisplayAmbientPageView::hidePage()
{
    loggerForFile(Customization::displayLogFileName())->info(QStringLiteral("hidePage"));
    m_measuring = false;
    releaseKeyboard();
    hide();
    m_panel->close();
    m_picture->hide();
}

// Applies the mode the instrument is already in, since a change notice arrives only for later
// changes. Without a controller of this name nothing is checked.
void DisplayAmbientPageView::queryDeviceMode()
{
    if (CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(controllerName())) {
        checkDeviceMode(controller, controller->mode());
    }
}

// Does nothing by default; a subclass overrides it to react to the instrument's mode, both at page
// start and on each mode change.
void DisplayAmbientPageView::checkDeviceMode(CorvaneDevice::DeviceController*, const std::string&) {}

void DisplayAmbientPageView::keyPressEvent(QKeyEvent*)
{
    onNextPageClicked();
}

void DisplayAmbientPageView::onNextPageClicked()
{
    m_panel->setPreviousEnabled(false);
    m_panel->setNextEnabled(false);
    m_picture->hide();
    m_error->hide();
    // Set before measure(), because the reading is accepted only while this flag is true.
    m_measuring = true;
    measure();
}

void DisplayAmbientPageView::onPreviousPageClicked()
{
    emit sgChangePage(PreviousPage);
    hidePage();
}

// A "LUX" representation is the instrument's own figure; otherwise the spectrum tells it.
void DisplayAmbientPageView::takeIlluminance(const CorvaneDevice::Measurement& measurement,
                                             KcCT::MeasuredColorValue& value)
{
    const std::vector<std::string> names = measurement.availableColorspaceRepresentations();
    if (std::find(names.begin(), names.end(), "LUX") != names.end()) {
        const std::vector<double> lux = measurement.representationForColorspace("LUX").values();
        // A "LUX" entry without numbers does not end the search; the spectrum is tried next.
        if (!lux.empty()) {
            value.setLux(lux.front());
            return;
        }
    }
    KcCT::ColorValue* found = nullptr;
    // When there is no spectrum either, the value stays as it came, and the model's own lux() test
    // decides whether the reading counts.
    if (value.getColorValue(kSpectral, found)) {
        if (auto* spectrum = dynamic_cast<KcCT::SpectralColorValue*>(found)) {
            value.setLux(spectrum->lux());
        }
    }
}

void DisplayAmbientPageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // The controller is tested for null before its mode is asked for. A reading in a mode other
    // than spot ambient light is dropped without a message, and the page goes on waiting.
    if (!controller || list.empty() || !m_measuring ||
        controller->mode() != KcStringGetCString(kKcDeviceModeSpotAmbientLight)) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    // Two failures lead to the same error below: the reading cannot be converted, or it converts
    // but the model finds no illuminance in it.
    if (processMeasurements(list.front(), value)) {
        takeIlluminance(list.front(), value);
        // The model keeps the illuminance, or logs that the reading had none.
        if (m_model->processMeasurement(&value)) {
            emit sgChangePage(NextPage);
            hidePage();
            return;
        }
    }
    // The options keep their earlier illuminance; the user measures again or goes back.
    m_measuring = false;
    m_error->setText(tr("The reading gave no illuminance. Aim the instrument at the room light and measure "
                        "again."));
    m_error->show();
    // Undoes the disabling in onNextPageClicked; without this the user could neither repeat the
    // measurement nor go back with the buttons.
    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
}

void DisplayAmbientPageView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                            int state)
{
    followInstrumentState(controller, state);
}

void DisplayAmbientPageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                           const std::string& mode)
{
    // Uses the mode that came with the notice instead of asking the controller again.
    checkDeviceMode(controller, mode);
}
