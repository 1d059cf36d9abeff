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
#include "services/Customization.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QWidget* page(const QString& name, QStackedWidget* stack)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    // The panel sits inside the page's own margins.
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(widget);
    return widget;
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* widget = new QPushButton(text);
    widget->setObjectName(name);
    return widget;
}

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
      m_deviceName(std::move(deviceName)), m_status(status), m_deviceStack(new QStackedWidget),
      m_cancelConnection(button(QStringLiteral("cancelDeviceConnectionButton"), tr("Cancel"))),
      m_calibrate(button(QStringLiteral("calibrateButton"), tr("Calibrate"))),
      m_cancelCalibration(button(QStringLiteral("cancelCalibrationButton"), tr("Cancel"))),
      m_measure(button(QStringLiteral("measureButton"), tr("Measure"))),
      m_keep(button(QStringLiteral("keepMeasurementButton"), tr("Keep Measurement"))),
      m_save(button(QStringLiteral("saveButton"), tr("Save As..."))),
      m_cancelMeasurement(button(QStringLiteral("cancelMeasurementButton"), tr("Cancel"))),
      m_errorMeasure(new QWidget), m_chromaticity(new ChromaticityWidget)
{
    initDisplayPageResources();
    m_deviceStack->setObjectName(QStringLiteral("deviceStackedWidget"));
    // Only the shown page claims room, so the panel is as small as what it shows.
    connect(m_deviceStack, &QStackedWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < m_deviceStack->count(); ++i) {
            const QSizePolicy::Policy policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            m_deviceStack->widget(i)->setSizePolicy(policy, policy);
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_8"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_deviceStack);

    m_connectionPage = page(QStringLiteral("connectionPage"), m_deviceStack);
    auto* connectText = new QLabel(tr("Please connect a measurement device to your computer."));
    connectText->setObjectName(QStringLiteral("label_2"));
    connectText->setWordWrap(true);
    m_connectionPage->layout()->addWidget(connectText);
    m_connectionPage->layout()->addWidget(m_cancelConnection);

    m_calibrationPage = page(QStringLiteral("calibrationPage"), m_deviceStack);
    m_calibrationStack = new QStackedWidget;
    m_calibrationStack->setObjectName(QStringLiteral("calibrationStackedWidget"));
    for (const char* name :
         {"ambientPage", "tavikCalibrationPage", "secondDisplayPage", "paperInBoothPage"}) {
        page(QLatin1String(name), m_calibrationStack);
    }
    m_calibrationStack->setCurrentWidget(calibrationStackPage(QStringLiteral("paperInBoothPage")));
    m_calibrationPage->layout()->addWidget(m_calibrationStack);
    auto* calibrationRow = new QHBoxLayout;
    calibrationRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    calibrationRow->addWidget(m_calibrate);
    calibrationRow->addWidget(m_cancelCalibration);
    static_cast<QVBoxLayout*>(m_calibrationPage->layout())->addLayout(calibrationRow);

    m_measurementPage = page(QStringLiteral("measurementPage"), m_deviceStack);
    m_chromaticity->setObjectName(QStringLiteral("chromaticityWidget"));
    m_chromaticity->setMinimumSize(200, 200);
    m_measurementPage->layout()->addWidget(m_chromaticity);
    m_measurementPage->layout()->addWidget(m_measure);
    m_errorMeasure->setObjectName(QStringLiteral("errMeasureWidget"));
    auto* errorLayout = new QHBoxLayout(m_errorMeasure);
    auto* errorText = new QLabel(
        tr("Invalid measurement. Please ensure that the device is positioned correctly and measure again."));
    errorText->setObjectName(QStringLiteral("errMeasureLabel"));
    errorText->setWordWrap(true);
    errorLayout->addWidget(errorText);
    m_measurementPage->layout()->addWidget(m_errorMeasure);
    auto* keepRow = new QHBoxLayout;
    keepRow->setObjectName(QStringLiteral("horizontalLayout"));
    keepRow->addWidget(m_save);
    keepRow->addWidget(m_keep);
    keepRow->addWidget(m_cancelMeasurement);
    static_cast<QVBoxLayout*>(m_measurementPage->layout())->addLayout(keepRow);
    m_errorMeasure->hide();
}

DeviceDisplayMeasurementBase::~DeviceDisplayMeasurementBase()
{
    DeviceDisplayMeasurementBase::disconnectDevice();
}

QWidget* DeviceDisplayMeasurementBase::calibrationStackPage(const QString& name) const
{
    return m_calibrationStack->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void DeviceDisplayMeasurementBase::preparePanel()
{
    m_save->setEnabled(m_measurementValid);
    m_keep->setEnabled(m_measurementValid);
    m_save->setVisible(!m_inWorkflowType3 && (!m_delegate || m_delegate->isSaveAllowed()));
    m_deviceStack->show();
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
    DeviceController* own = DeviceController::controllerForName(m_deviceName);
    if (own) {
        own->addListener(this);
        reportCurrentState(own);
    }
    if (!own && !sibling) {
        deviceOffline();
    }
    wireButtons(true);
    m_connected = true;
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

void DeviceDisplayMeasurementBase::wireButtons(bool on)
{
    using Base = DeviceDisplayMeasurementBase;
    if (!on) {
        for (QPushButton* widget :
             {m_measure, m_keep, m_save, m_cancelMeasurement, m_cancelCalibration, m_cancelConnection}) {
            widget->disconnect(this);
        }
        return;
    }
    connect(m_measure, &QPushButton::clicked, this, &Base::onTakeMeasurement);
    connect(m_keep, &QPushButton::clicked, this, &Base::onKeepMeasurementClicked);
    connect(m_save, &QPushButton::clicked, this, &Base::onSave);
    for (QPushButton* widget : {m_cancelMeasurement, m_cancelCalibration, m_cancelConnection}) {
        connect(widget, &QPushButton::clicked, this, &Base::onCancel);
    }
}

void DeviceDisplayMeasurementBase::setCancelButtonVisible(bool visible)
{
    m_cancelConnection->setVisible(visible);
}

bool DeviceDisplayMeasurementBase::isCancelButtonVisible() const
{
    return !m_cancelConnection->isHidden();
}

void DeviceDisplayMeasurementBase::deviceOnline(CorvaneDevice::DeviceController* controller)
{
    m_status->deviceConnected(controller);
    emit sgDeviceOnline(true);
}

void DeviceDisplayMeasurementBase::deviceOffline()
{
    m_status->showNoDevice();
    m_deviceStack->setCurrentWidget(m_connectionPage);
    emit sgDeviceCalibrationChanged(false);
    emit sgDeviceOnline(false);
    QApplication::restoreOverrideCursor();
}

void DeviceDisplayMeasurementBase::setMeasurementValid(bool valid)
{
    m_measurementValid = valid;
    m_errorMeasure->setVisible(!valid);
    m_save->setEnabled(valid);
    m_keep->setEnabled(valid);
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

void DeviceDisplayMeasurementBase::setMeasureDelegate(DisplayPatchMeasureDelegate* delegate)
{
    m_delegate = delegate;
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
        NativeMessageBox::showNativeWarning(QApplication::activeWindow(), caption, message, QMessageBox::Ok,
                                            QMessageBox::Ok);
        return false;
    }
    path = measurementFolder() + name + QStringLiteral(".cxf");
    return !QFileInfo::exists(path) ||
           NativeMessageBox::showNativeQuestion(
               QApplication::activeWindow(), caption,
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
            QApplication::activeWindow(), Customization::instance()->applicationName(),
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
