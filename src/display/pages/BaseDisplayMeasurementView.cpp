/*
 * Hosts one measuring panel, chosen by the default display instrument's kind, inside two widgets
 * that a derived page supplies. The hosts must be set, and have layouts, before a panel is built,
 * because setHostWidgets builds it at once and a later change of the default instrument builds it
 * anew. Building a panel does not attach the instrument: attachDevicePanel and detachDevicePanel
 * do that, guarded by a flag that a rebuild leaves untouched. The reset and mode functions go to
 * the device controllers directly, not through the panel.
 */
#include "display/pages/BaseDisplayMeasurementView.h"

#include <QGridLayout>

#include "display/pages/LumettoDisplayMeasurement.h"
#include "display/pages/OculanDisplayMeasurement.h"
#include "display/pages/TavikDisplayMeasurement.h"
#include "display/pages/TintorraDisplayMeasurement.h"

#include "CorvaneDevice.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"
#include "devices/OculanGen2DeviceController.h"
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
    // The result is null when no controller has this name or when it is of another type, so
    // callers test it before use.
    return dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(identifier)));
}

// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;

} // namespace

BaseDisplayMeasurementView::BaseDisplayMeasurementView() : QWidget(nullptr)
{
    connect(DeviceSettings::instance(), &DeviceSettings::sgDefaultDisplayDeviceChanged, this,
            &BaseDisplayMeasurementView::onDefaultDisplayDeviceChanged);
}

BaseDisplayMeasurementView::~BaseDisplayMeasurementView()
{
    // The settings are cut off first, so that a change of instrument cannot start a rebuild during
    // teardown.
    disconnect(DeviceSettings::instance(), nullptr, this, nullptr);
    if (m_panel) {
        // The status control is reached through the panel, so its pointer is read before the panel
        // is deleted. It is deleted last because the panel's destructor still has to leave its
        // controllers.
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
    // Kept because every rebuilt panel must be given the same choice again.
    m_cancelButtonVisible = cancelButtonVisible;
    createMeasurementPanel();
}

void BaseDisplayMeasurementView::placeColumns(QWidget* left, QWidget* right)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
}

void BaseDisplayMeasurementView::createMeasurementPanel()
{
    if (m_panel) {
        CorvaneDevice::DeviceStatusControlBase* status = m_panel->statusControl();
        m_statusHost->layout()->removeWidget(status);
        m_panelHost->layout()->removeWidget(m_panel);
        delete m_panel;
        delete status;
        // Cleared here because an unsupported kind creates no replacement, and the pointer would
        // otherwise refer to the deleted panel.
        m_panel = nullptr;
    }
    const int kind = DeviceSettings::instance()->displayDeviceType();
    switch (kind) {
    case DeviceSettings::OculanKind:
    case kSecondOculanKind:
        m_panel = new OculanDisplayMeasurement;
        break;
    case DeviceSettings::ColorTavikKind:
        m_panel = new TavikDisplayMeasurement;
        break;
    case DeviceSettings::TintorraKind:
        m_panel = new TintorraDisplayMeasurement;
        break;
    case DeviceSettings::VistrelKind:
        m_panel = new LumettoDisplayMeasurement;
        break;
    default:
        // The panels of the other instrument families arrive with their own measuring pages.
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unsupported default display device: %1").arg(kind));
        // Sent without a panel too, so a receiver must expect measurementPanel() to return null.
        emit sgPanelReplaced();
        return;
    }
    // A derived page may have no options widget. For an unsupported kind this point is not
    // reached, and the options keep their earlier visibility.
    if (QWidget* options = optionsWidget()) {
        options->setVisible(kind != DeviceSettings::VistrelKind);
    }
    m_panel->setCancelButtonVisible(m_cancelButtonVisible);
    m_statusHost->layout()->addWidget(m_panel->statusControl());
    m_panelHost->layout()->addWidget(m_panel);
    m_panel->preparePanel();
    emit sgPanelReplaced();
}

void BaseDisplayMeasurementView::attachDevicePanel()
{
    if (m_panelAttached || !m_panel)
        return;
    // The signals are connected before the instrument is attached, because attaching can report at
    // once, for instance that no instrument is online, and the page would miss it.
    connectPanelSignals(m_panel);
    connectPanelModeSignal();
    m_panel->attachDevice();
    m_panelAttached = true;
}

void BaseDisplayMeasurementView::detachDevicePanel()
{
    if (!m_panelAttached || !m_panel)
        return;
    // Drops whatever connectPanelSignals connected from the panel to this page. The mode signal
    // still has its own call, since a derived page may override how it is connected.
    m_panel->disconnect(this);
    disconnectPanelModeSignal();
    m_panel->detachDevice();
    m_panelAttached = false;
}

void BaseDisplayMeasurementView::reattachDevicePanel()
{
    // After a rebuild the flag still describes the deleted panel. Left true, it would make
    // attachDevicePanel return early and the new panel would never get its instrument.
    m_panelAttached = false;
    if (isVisible())
        attachDevicePanel();
}

void BaseDisplayMeasurementView::onDefaultDisplayDeviceChanged()
{
    createMeasurementPanel();
}

void BaseDisplayMeasurementView::connectPanelModeSignal()
{
    if (m_panel) {
        // The unique connection keeps a repeated call from delivering each mode change twice.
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
    if (kind == DeviceSettings::OculanKind) {
        if (auto* oculan = OculanDisplayMeasurementBase::oculanController()) {
            oculan->resetState();
        }
        return;
    }
    if (kind == DeviceSettings::VistrelKind) {
        if (auto* lumetto = LumettoDisplayMeasurementBase::lumettoController()) {
            lumetto->resetState();
        }
        return;
    }
    if (kind == DeviceSettings::ColorTavikKind) {
        dial = dialController(kKcDeviceIdentifierColorTavik);
    } else if (kind == DeviceSettings::TintorraKind) {
        dial = dialController(kKcDeviceIdentifierTintorra);
        CorvaneDevice::TavikDeviceController* older = dialController(kKcDeviceIdentifierColorTavik);
        // The ColorTavik controller is reset instead only when the Tintorra one exists, has not
        // reported being online, and the other is online now.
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

// Only the second-generation spectrophotometer has an adaptive measuring switch, and only its
// emissive readings use it.
void BaseDisplayMeasurementView::checkDeviceMode(const std::string& mode, bool adaptive)
{
    if (DeviceSettings::instance()->displayDeviceType() != DeviceSettings::OculanKind ||
        mode != KcStringGetCString(kKcDeviceModeSpotEmission)) {
        return;
    }
    auto* oculan = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
        OculanDisplayMeasurementBase::oculanController());
    // The unit measures adaptively exactly when it is not in its accelerated mode.
    if (oculan && oculan->isSecondGeneration() && !oculan->isAcceleratedMode() != adaptive) {
        oculan->setAcceleratedMode(!adaptive);
    }
}

// Does nothing by default; the connection made above reaches a derived page's override.
void BaseDisplayMeasurementView::onDeviceModeChanged(QString) {}
