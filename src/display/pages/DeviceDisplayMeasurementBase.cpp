#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/DisplayPageResources.h"
#include "display/pages/DisplayPatchMeasureDelegate.h"

#include "CorvaneDevice.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/SpectralColorValue.h"
#include "colour/YxyColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "devices/DeviceController.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/TavikDeviceController.h"
#include "profilepages/ChromaticityWidget.h"
#include "profilepages/ProfilePageResources.h"
#include "services/Customization.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/ProductImages.h"
#include "widgets/StackPage.h"

#include "ui_OculanDisplayMeasurementBaseForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

namespace {

const std::string& colorTavikName()
{
    static const std::string name = KcStringGetCString(kKcDeviceIdentifierColorTavik);
    return name;
}

} // namespace

DeviceDisplayMeasurementBase::DeviceDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                                           CorvaneDevice::DeviceStatusControlBase* status,
                                                           std::string deviceName, QWidget* parent)
    : QWidget(parent), m_inWorkflowType3(inWorkflowType3), m_isWhite(isWhite),
      m_deviceName(std::move(deviceName)), m_status(status), m_form(new Ui::OculanDisplayMeasurementBaseForm)
{
    // The form's pictures come from the bundles of the pages, the profile pages and the product.
    initDisplayPageResources();
    initProfilePageResources();
    ProductImages::registerResources();
    m_form->setupUi(this);
    m_form->tavikCalReflWidget->setWidget(m_form->tavikCalibrationWidget);
    for (QStackedWidget* stack :
         {m_form->deviceStackedWidget, m_form->calibrationStackedWidget, m_form->measurementStackedWidget})
        StackPage::claimRoomForShownPageOnly(stack);
    // Until the instrument's controller has spoken, the panel asks for an instrument.
    m_form->deviceStackedWidget->setCurrentWidget(m_form->connectionPage);
    m_form->errMeasureWidget->hide();
    // The ambient page's extra picture and its warning are for the panels that need them to show.
    m_form->instructionLbl->hide();
    m_form->noAmbientWidget->hide();
}

DeviceDisplayMeasurementBase::~DeviceDisplayMeasurementBase()
{
    DeviceDisplayMeasurementBase::disconnectDevice();
    delete m_form;
}

QStackedWidget* DeviceDisplayMeasurementBase::deviceStack() const
{
    return m_form->deviceStackedWidget;
}

QWidget* DeviceDisplayMeasurementBase::connectionPage() const
{
    return m_form->connectionPage;
}

QWidget* DeviceDisplayMeasurementBase::calibrationPage() const
{
    return m_form->calibrationPage;
}

QWidget* DeviceDisplayMeasurementBase::measurementPage() const
{
    return m_form->measurementPage;
}

QWidget* DeviceDisplayMeasurementBase::errorPage() const
{
    return m_form->errorPage;
}

QPushButton* DeviceDisplayMeasurementBase::whitePatchButton() const
{
    return m_form->whitePatchButton;
}

QStackedWidget* DeviceDisplayMeasurementBase::calibrationStack() const
{
    return m_form->calibrationStackedWidget;
}

QWidget* DeviceDisplayMeasurementBase::calibrationStackPage(const QString& name) const
{
    return m_form->calibrationStackedWidget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QStackedWidget* DeviceDisplayMeasurementBase::measurementStack() const
{
    return m_form->measurementStackedWidget;
}

QWidget* DeviceDisplayMeasurementBase::shoeSolePage() const
{
    return m_form->shoeSolePage;
}

QWidget* DeviceDisplayMeasurementBase::measurementStackPage(const QString& name) const
{
    return m_form->measurementStackedWidget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QPushButton* DeviceDisplayMeasurementBase::calibrateButton() const
{
    return m_form->calibrateButton;
}

QPushButton* DeviceDisplayMeasurementBase::cancelCalibrationButton() const
{
    return m_form->cancelCalibrationButton;
}

QPushButton* DeviceDisplayMeasurementBase::measureButton() const
{
    return m_form->measureButton;
}

QPushButton* DeviceDisplayMeasurementBase::keepButton() const
{
    return m_form->keepMeasurementButton;
}

QPushButton* DeviceDisplayMeasurementBase::saveButton() const
{
    return m_form->saveButton;
}

QWidget* DeviceDisplayMeasurementBase::errorMeasureWidget() const
{
    return m_form->errMeasureWidget;
}

ChromaticityWidget* DeviceDisplayMeasurementBase::chromaticity() const
{
    return m_form->chromaticityWidget;
}

void DeviceDisplayMeasurementBase::preparePanel()
{
    saveButton()->setEnabled(m_measurementValid);
    keepButton()->setEnabled(m_measurementValid);
    saveButton()->setVisible(!m_inWorkflowType3 && (!m_delegate || m_delegate->isSaveAllowed()));
    deviceStack()->show();
    m_measurement.clear();
}

void DeviceDisplayMeasurementBase::connectDevice()
{
    if (m_connected) {
        return;
    }
    using CorvaneDevice::DeviceController;
    DeviceController* sibling = nullptr;
    if (m_deviceName == KcStringGetCString(kKcDeviceIdentifierTintorra)) {
        sibling = DeviceController::controllerForName(colorTavikName());
        if (sibling) {
            sibling->addListener(this);
        }
    }
    // Joining, each controller announces its state to the panel; a dial controller that never said
    // it was online does not say it is offline, so the ColorTavik's online state stands.
    DeviceController* own = DeviceController::controllerForName(m_deviceName);
    if (own) {
        own->addListener(this);
        reportCurrentState(own);
    }
    // An instrument unplugged while the panel was away (a measuring run took it) is gone: the panel
    // shows no instrument rather than the state it had.
    const bool attached = (own && own->isOnline()) || (sibling && sibling->isOnline());
    if (!attached) {
        deviceOffline();
    }
    wireButtons(true);
    m_connected = true;
    m_releasedForFocus = false;
}

// A listener that joins an instrument already plugged, calibrated and turned hears only that it is
// online; the controller's state and mode, which the panel waits for, are passed on as if they had
// just changed.
void DeviceDisplayMeasurementBase::reportCurrentState(CorvaneDevice::DeviceController* controller)
{
    if (!controller->isOnline()) {
        return;
    }
    deviceControllerDidChangeState(controller, controller->state());
    deviceControllerDidChangeMode(controller, controller->mode());
}

void DeviceDisplayMeasurementBase::disconnectDevice()
{
    m_releasedForFocus = false;
    if (!m_connected) {
        return;
    }
    using CorvaneDevice::DeviceController;
    if (m_deviceName == KcStringGetCString(kKcDeviceIdentifierTintorra)) {
        if (DeviceController* sibling = DeviceController::controllerForName(colorTavikName())) {
            sibling->removeListener(this);
        }
    }
    if (DeviceController* own = DeviceController::controllerForName(m_deviceName)) {
        own->removeListener(this);
    }
    wireButtons(false);
    m_connected = false;
}

QList<QPushButton*> DeviceDisplayMeasurementBase::cancelButtons() const
{
    return {m_form->cancelMeasurementButton, m_form->cancelCalibrationButton,
            m_form->cancelSingleAmbientButton, m_form->cancelDeviceConnectionButton};
}

// Only the panel's own connections go: a family's handlers on the same buttons stay.
void DeviceDisplayMeasurementBase::wireButtons(bool on)
{
    using Base = DeviceDisplayMeasurementBase;
    const auto wire = [this, on](QPushButton* button, void (Base::*slot)()) {
        if (on) {
            connect(button, &QPushButton::clicked, this, slot);
        } else {
            disconnect(button, &QPushButton::clicked, this, slot);
        }
    };
    wire(m_form->measureButton, &Base::onTakeMeasurement);
    wire(m_form->saveButton, &Base::onSave);
    wire(m_form->keepMeasurementButton, &Base::onKeepMeasurementClicked);
    for (QPushButton* button : cancelButtons()) {
        wire(button, &Base::onCancel);
    }
    wire(whitePatchButton(), &Base::onWhitePatch);
}

void DeviceDisplayMeasurementBase::setCancelButtonVisible(bool visible)
{
    m_form->cancelDeviceConnectionButton->setVisible(visible);
}

bool DeviceDisplayMeasurementBase::isCancelButtonVisible() const
{
    return !m_form->cancelDeviceConnectionButton->isHidden();
}

void DeviceDisplayMeasurementBase::deviceOnline(CorvaneDevice::DeviceController* controller)
{
    m_status->deviceConnected(controller);
    emit sgDeviceOnline(true);
}

void DeviceDisplayMeasurementBase::deviceOffline()
{
    m_status->showNoDevice();
    deviceStack()->setCurrentWidget(connectionPage());
    emit sgDeviceCalibrationChanged(false);
    emit sgDeviceOnline(false);
    QApplication::restoreOverrideCursor();
}

void DeviceDisplayMeasurementBase::setMeasurementValid(bool valid)
{
    m_measurementValid = valid;
    errorMeasureWidget()->setVisible(!valid);
    saveButton()->setEnabled(valid);
    keepButton()->setEnabled(valid);
}

void DeviceDisplayMeasurementBase::onTakeMeasurement()
{
    using CorvaneDevice::DeviceController;
    DeviceController* own = DeviceController::controllerForName(m_deviceName);
    if (!dynamic_cast<CorvaneDevice::TavikDeviceController*>(own)) {
        if (own) {
            own->measure();
        }
        return;
    }
    if (own->isOnline()) {
        own->measure();
        return;
    }
    if (m_deviceName == KcStringGetCString(kKcDeviceIdentifierTintorra)) {
        DeviceController* sibling = DeviceController::controllerForName(colorTavikName());
        if (dynamic_cast<CorvaneDevice::TavikDeviceController*>(sibling) && sibling->isOnline()) {
            sibling->measure();
        }
    }
}

// A display much darker than 80 cd/m2 looks dull even in a dark room.
double DeviceDisplayMeasurementBase::recommendedLuminance(double illuminance)
{
    return std::max(0.13 * illuminance + 40.0, 80.0);
}

// The delegate names the patch it wants measured, a black one for instance.
void DeviceDisplayMeasurementBase::setMeasureDelegate(DisplayPatchMeasureDelegate* delegate)
{
    m_delegate = delegate;
    if (!delegate) {
        return;
    }
    if (!delegate->buttonText.isEmpty()) {
        whitePatchButton()->setText(delegate->buttonText);
    }
    if (!delegate->instructionText.isEmpty()) {
        m_form->secondDisplayMeasureInstructionsLabel->setText(delegate->instructionText);
    }
}

bool DeviceDisplayMeasurementBase::acceptsReading(KcCT::ColorValue* yxy) const
{
    return m_delegate && m_delegate->acceptsMeasurement(yxy);
}

void DeviceDisplayMeasurementBase::onKeepMeasurementClicked()
{
    emit sgGlowNext(true);
    if (m_delegate) {
        emit m_delegate->sgKeepMeasurement(m_measurement);
    } else {
        emit sgMeasurementKept(m_measurement, m_isWhite);
    }
    disconnectDevice();
}

// The name is checked like every workspace file name, and an existing file is replaced only when
// the user says so.
bool DeviceDisplayMeasurementBase::askSavePath(QString& path)
{
    const QString caption = Customization::instance()->applicationName();
    QInputDialog dialog(this);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(tr("Save Measurement As:"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(QString());
    if (ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); }) !=
        QDialog::Accepted) {
        return false;
    }
    const QString name = dialog.textValue();
    if (name.isEmpty()) {
        return false;
    }
    QString message;
    if (!WorkspaceUtilities::checkFileName(name, message)) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), caption, message,
                                            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    path = measurementFolder() + name + QStringLiteral(".cxf");
    return !QFileInfo::exists(path) ||
           NativeMessageBox::showNativeQuestion(
               NativeMessageBox::parentFor(this), caption,
               tr("%1 already exists.\nDo you want to replace it?").arg(path),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void DeviceDisplayMeasurementBase::onSave()
{
    QString path;
    if (!askSavePath(path)) {
        return;
    }
    m_savedFileName = path;
    if (!saveAmbientMeasurementToCxfFile(m_measurement, path)) {
        m_savedFileName.clear();
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
            tr("Error saving %1").arg(path), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    emit sgSavedMeasurements(m_savedFileName, m_isWhite);
    disconnectDevice();
}

void DeviceDisplayMeasurementBase::onCancel()
{
    emit sgCancelled(false);
    disconnectDevice();
}

void DeviceDisplayMeasurementBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_focusHooked) {
        connect(qApp, &QApplication::focusChanged, this, &DeviceDisplayMeasurementBase::onFocusChanged);
        m_focusHooked = true;
    }
    refreshImages();
}

// The pictures are scaled to the room the panel has.
void DeviceDisplayMeasurementBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshImages();
}

void DeviceDisplayMeasurementBase::hideEvent(QHideEvent* event)
{
    if (m_focusHooked) {
        disconnect(qApp, &QApplication::focusChanged, this, &DeviceDisplayMeasurementBase::onFocusChanged);
        m_focusHooked = false;
    }
    QWidget::hideEvent(event);
}

// The instrument is the user's while another program has the focus; the panel takes it back, and
// asks it to tell its state again, when the focus returns to the panel's window. The focus arriving
// in another window of the application, such as a full-screen measuring window that steers the
// instrument itself, leaves the instrument to that window; the focus leaving such a window, as it
// closes at the end of a run that has just given the instrument back, takes nothing from the panel.
void DeviceDisplayMeasurementBase::onFocusChanged(QWidget* oldWidget, QWidget* newWidget)
{
    if (!oldWidget && newWidget && m_releasedForFocus && newWidget->window() == window()) {
        connectDevice();
        resetDeviceState();
    } else if (oldWidget && !newWidget && m_connected && oldWidget->window() == window()) {
        disconnectDevice();
        m_releasedForFocus = true;
    }
}

namespace {

constexpr int kYxySpace = 4;
constexpr int kSpectralSpace = 12;

} // namespace

void DeviceDisplayMeasurementBase::applyAmbientRule()
{
    KcCT::MeasuredColorValue& value = heldMeasurement();
    KcCT::ColorValue* found = nullptr;
    auto* spectrum =
        value.getColorValue(kSpectralSpace, found) ? dynamic_cast<KcCT::SpectralColorValue*>(found) : nullptr;
    if (!spectrum) {
        return;
    }
    value.setLux(spectrum->lux());
    double illuminance = 0.0;
    if (!value.lux(illuminance)) {
        return;
    }
    const double luminance = recommendedLuminance(illuminance);
    if (!value.getColorValue(kYxySpace, found) || !dynamic_cast<KcCT::YxyColorValue*>(found)) {
        return;
    }
    const QVector<double> c = found->coordinates();
    value.setColorValue(new KcCT::YxyColorValue(luminance, c.value(1), c.value(2)));
    chromaticity()->setLuminance(illuminance, luminance);
    chromaticity()->setWhitePoint(c.value(1), c.value(2), Qt::black);
}
