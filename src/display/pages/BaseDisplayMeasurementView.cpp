#include "display/pages/BaseDisplayMeasurementView.h"

#include "display/pages/TavikDisplayMeasurement.h"
#include "display/pages/TintorraDisplayMeasurement.h"

#include "CorvaneDevice.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/TavikDeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"

#include <QLayout>

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

CorvaneDevice::TavikDeviceController* dialController(KcStringRef identifier)
{
    return dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(identifier)));
}

} // namespace

BaseDisplayMeasurementView::BaseDisplayMeasurementView() : QWidget(nullptr)
{
    connect(DeviceSettings::instance(), &DeviceSettings::sgDefaultDisplayDeviceChanged, this,
            &BaseDisplayMeasurementView::onDefaultDisplayDeviceChanged);
}

BaseDisplayMeasurementView::~BaseDisplayMeasurementView()
{
    disconnect(DeviceSettings::instance(), nullptr, this, nullptr);
    if (m_panel) {
        CorvaneDevice::DeviceStatusControlBase* status = m_panel->statusControl();
        delete m_panel;
        delete status;
    }
}

void BaseDisplayMeasurementView::setHostWidgets(QWidget* statusHost, QWidget* panelHost,
                                                bool cancelButtonVisible)
{
    m_statusHost = statusHost;
    m_panelHost = panelHost;
    m_cancelButtonVisible = cancelButtonVisible;
    createMeasurementPanel();
}

void BaseDisplayMeasurementView::createMeasurementPanel()
{
    if (m_panel) {
        CorvaneDevice::DeviceStatusControlBase* status = m_panel->statusControl();
        m_statusHost->layout()->removeWidget(status);
        m_panelHost->layout()->removeWidget(m_panel);
        delete m_panel;
        delete status;
        m_panel = nullptr;
    }
    const int kind = DeviceSettings::instance()->displayDeviceType();
    switch (kind) {
    case DeviceSettings::ColorTavikKind:
        m_panel = new TavikDisplayMeasurement;
        break;
    case DeviceSettings::TintorraKind:
        m_panel = new TintorraDisplayMeasurement;
        break;
    default:
        // The panels of the other instrument families arrive with their own measuring pages.
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unsupported default display device: %1").arg(kind));
        emit sgPanelReplaced();
        return;
    }
    if (QWidget* options = optionsWidget()) {
        options->setVisible(kind != DeviceSettings::VistrelKind);
    }
    m_panel->setCancelButtonVisible(m_cancelButtonVisible);
    m_statusHost->layout()->addWidget(m_panel->statusControl());
    m_panelHost->layout()->addWidget(m_panel);
    m_panel->preparePanel();
    emit sgPanelReplaced();
}

void BaseDisplayMeasurementView::onDefaultDisplayDeviceChanged()
{
    createMeasurementPanel();
}

void BaseDisplayMeasurementView::connectPanelModeSignal()
{
    if (m_panel) {
        connect(m_panel, &DeviceDisplayMeasurementBase::sgDeviceModeChanged, this,
                &BaseDisplayMeasurementView::onDeviceModeChanged, Qt::UniqueConnection);
    }
}

void BaseDisplayMeasurementView::disconnectPanelModeSignal()
{
    if (m_panel) {
        disconnect(m_panel, &DeviceDisplayMeasurementBase::sgDeviceModeChanged, this,
                   &BaseDisplayMeasurementView::onDeviceModeChanged);
    }
}

void BaseDisplayMeasurementView::updateDeviceWidget()
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    CorvaneDevice::TavikDeviceController* dial = nullptr;
    if (kind == DeviceSettings::ColorTavikKind) {
        dial = dialController(kKcDeviceIdentifierColorTavik);
    } else if (kind == DeviceSettings::TintorraKind) {
        dial = dialController(kKcDeviceIdentifierTintorra);
        CorvaneDevice::TavikDeviceController* older = dialController(kKcDeviceIdentifierColorTavik);
        if (dial && !dial->onlineReported() && older && older->isOnline()) {
            dial = older;
        }
    } else {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unsupported default display device: %1").arg(kind));
    }
    if (dial) {
        dial->resetState();
    }
}

// Only the second-generation spectrophotometer has an adaptive measuring switch; its controller
// keeps that switch itself, so the dial instruments' pages have nothing to bring in line.
void BaseDisplayMeasurementView::checkDeviceMode(const std::string&, bool) {}

void BaseDisplayMeasurementView::onDeviceModeChanged(QString) {}
