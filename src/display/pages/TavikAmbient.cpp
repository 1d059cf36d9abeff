/*
 * Adapts the dial panel to room light by asking for another mode and dial position, and offers
 * Measure from three separately reported conditions. Each report stores one flag and calls
 * updateReadiness, which derives the page, the texts and the button from all three. The online and
 * calibrated flags follow their signals only once preparePanel has connected them. Readings and
 * mode changes pass through the base class before the ambient step is added.
 */
#include "display/pages/TavikAmbient.h"

#include "CorvaneDevice.h"
#include "devices/TavikDeviceController.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include "ui_OculanDisplayMeasurementBaseForm.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kAmbientDialPosition = 3;

} // namespace

TavikAmbient::TavikAmbient(std::string deviceName, QWidget* parent)
    : TavikDisplayMeasurement(false, false, std::move(deviceName), parent), m_picture(form().instructionLbl),
      m_instruction(form().ambientMeasureInstructionsLabel), m_noAmbient(form().noAmbientWidget)
{
    // The dial's picture goes into the page's own picture label, not into a reflection.
    form().widget_3->hide();
    measurementStack()->setCurrentWidget(form().ambientMeasurePage);
}

std::string TavikAmbient::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotAmbientLight);
}

int TavikAmbient::requiredDialPosition() const
{
    return kAmbientDialPosition;
}

void TavikAmbient::preparePanel()
{
    TavikDisplayMeasurement::preparePanel();
    // The base class brings the diagram forward for a reading, so a panel prepared again has to
    // return to its instruction page.
    measurementStack()->setCurrentWidget(form().ambientMeasurePage);
    m_instruction->clear();
    m_noAmbient->hide();
    saveButton()->hide();
    measureButton()->show();
    keepButton()->show();
    setCancelButtonVisible(true);
    m_picture->setVisible(Customization::instance()->isTintorraEdition());
    // Unique connections let preparePanel run repeatedly; otherwise each further run would make
    // the slots answer one more time per signal.
    connect(this, &TavikAmbient::sgDeviceCalibrationChanged, this,
            &TavikAmbient::deviceReadyforAmbientMeasurement, Qt::UniqueConnection);
    connect(this, &TavikAmbient::sgDeviceOnline, this, &TavikAmbient::onDeviceOnline, Qt::UniqueConnection);
    connect(measureButton(), &QPushButton::clicked, this, &TavikAmbient::on_measureButton_clicked,
            Qt::UniqueConnection);
}

void TavikAmbient::refreshImages()
{
    if (!Customization::instance()->isTintorraEdition()) {
        return;
    }
    const QPixmap picture(QStringLiteral(":/deviceimages/AmbientMeasure.png"));
    // isVisible is also false while the panel itself is hidden; the picture is then fitted to its
    // own label.
    const QSize size = m_instruction->isVisible() ? m_instruction->size() : m_picture->size();
    m_picture->setPixmap(
        picture.isNull() ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TavikAmbient::deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                                         const std::vector<CorvaneDevice::Measurement>& list)
{
    TavikDisplayMeasurement::deviceControllerDidReceiveMeasurement(controller, list);
    // The base call returns nothing, so the check for a dial instrument is repeated before the
    // ambient rule is applied.
    if (dynamic_cast<CorvaneDevice::TavikDeviceController*>(controller)) {
        applyAmbientRule();
    }
}

void TavikAmbient::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                 const std::string& mode)
{
    TavikDisplayMeasurement::deviceControllerDidChangeMode(controller, mode);
    if (dynamic_cast<CorvaneDevice::TavikDeviceController*>(controller)) {
        // During the base call, updateDialState may already have triggered updateReadiness with
        // the old mode flag. The flag is therefore followed by a second update, which settles the
        // panel on the new mode.
        m_ambientMode = mode == requiredMode();
        updateReadiness();
    }
}

void TavikAmbient::on_measureButton_clicked()
{
    m_picture->hide();
}

void TavikAmbient::deviceReadyforAmbientMeasurement(bool calibrated)
{
    // updateDialState reports true only when the dial also stands at the required position, so
    // this flag covers the position too.
    m_calibrated = calibrated;
    updateReadiness();
}

void TavikAmbient::onDeviceOnline(bool online)
{
    m_online = online;
    updateReadiness();
}

void TavikAmbient::updateReadiness()
{
    const bool ready = isReadyToMeasure();
    if (ready) {
        // This only moves forward to the measurement page; the way back to calibration is taken by
        // the base class.
        deviceStack()->setCurrentWidget(measurementPage());
    }
    refreshImages();
    m_instruction->setText(tr("Click the Measure button when you are ready"));
    m_instruction->setVisible(ready);
    // The mode is left out on purpose of this test: online and calibrated but in another mode,
    // neither this widget nor the instruction shows, and Measure stays disabled.
    m_noAmbient->setVisible(!(m_online && m_calibrated));
    measureButton()->setEnabled(ready);
    if (ready) {
        Utilities::highlightWidget(measureButton());
    }
}
