/*
 * Runs one instrument panel at a time for three measuring targets. start drops the old panel,
 * builds one for the target's delegate, puts the panel and its status control into the page's
 * layouts and attaches the device; discard takes all this back and is also run by the destructor.
 * What the user keeps comes back through the delegates' signals, while saving, cancelling and the
 * device state come from the panel itself. A null m_panel means that nothing is shown.
 */
#include "display/optionspages/DisplayOptionsMeasuring.h"

#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/DisplayMeasurementWidgetFactory.h"

#include "devices/DeviceStatusControlBase.h"
#include "services/DeviceSettings.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QLayout>
#include <QWidget>

DisplayOptionsMeasuring::DisplayOptionsMeasuring(QWidget* panelHost, QWidget* whiteStatusHost,
                                                 QWidget* luminanceStatusHost)
    : m_panelHost(panelHost), m_whiteStatusHost(whiteStatusHost), m_luminanceStatusHost(luminanceStatusHost)
{
    m_blackLuminance.saveAllowed = false;
    m_blackLuminance.patchColor = QStringLiteral("rgb(0, 0, 0)");
    m_blackLuminance.buttonText = tr("Black Patch...");
    m_blackLuminance.instructionText =
        tr("Click the Black Patch button and drag the black patch window to the target display. Mount the "
           "device in the center of the black patch window and click the Measure button.");
    m_white.instructionText =
        tr("Click the White Patch button and drag the white patch window to the target display. Mount the "
           "device in the center of the white patch window and click the Measure button.");
    connect(&m_white, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &DisplayOptionsMeasuring::sgWhiteKept);
    connect(&m_whiteLuminance, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &DisplayOptionsMeasuring::sgWhiteLuminanceKept);
    connect(&m_blackLuminance, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &DisplayOptionsMeasuring::sgBlackLuminanceKept);
}

DisplayOptionsMeasuring::~DisplayOptionsMeasuring()
{
    discard();
}

DisplayPatchMeasureDelegate* DisplayOptionsMeasuring::delegate(Target target)
{
    switch (target) {
    case White:
        return &m_white;
    case WhiteLuminance:
        return &m_whiteLuminance;
    default:
        return &m_blackLuminance;
    }
}

// The answer follows m_measuresWhite, so the old status control must be removed before start
// changes the flag; afterwards it would be looked for in the wrong layout.
QWidget* DisplayOptionsMeasuring::statusHost() const
{
    return m_measuresWhite ? m_whiteStatusHost : m_luminanceStatusHost;
}

bool DisplayOptionsMeasuring::start(Target target, int measureMode)
{
    // The old panel goes even when no new one can be made, so after a false return nothing is
    // shown.
    discard();
    DisplayPatchMeasureDelegate* chosen = delegate(target);
    m_panel =
        createDisplayMeasurementWidget(chosen, DeviceSettings::instance()->displayDeviceType(), measureMode);
    if (!m_panel) {
        return false;
    }
    m_measuresWhite = chosen->isWhiteMeasurement();
    connect(m_panel, &DeviceDisplayMeasurementBase::sgSavedMeasurements, this,
            &DisplayOptionsMeasuring::sgSaved);
    // The panel's own argument is dropped; the page gets the flag taken from the delegate at the
    // start.
    connect(m_panel, &DeviceDisplayMeasurementBase::sgCancelled, this,
            [this](bool) { emit sgCancelled(m_measuresWhite); });
    connect(m_panel, &DeviceDisplayMeasurementBase::sgDeviceOnline, this,
            &DisplayOptionsMeasuring::sgDeviceOnline);
    // Beside the page's fixed column the right-hand panel can be narrower and lower than the panel's
    // picture areas ask for; their pictures scale to the room there is.
    for (ReflectionContainerWidget* area : m_panel->findChildren<ReflectionContainerWidget*>()) {
        area->setMinimumSize(0, 0);
    }
    // Both hosts need a layout by now. Adding to it also makes the host the parent of the added
    // widget.
    m_panelHost->layout()->addWidget(m_panel);
    statusHost()->layout()->addWidget(m_panel->statusControl());
    m_panel->statusControl()->show();
    m_panel->preparePanel();
    attach();
    m_panel->show();
    return true;
}

void DisplayOptionsMeasuring::discard()
{
    if (!m_panel) {
        return;
    }
    CorvaneDevice::DeviceStatusControlBase* status = m_panel->statusControl();
    // Disconnecting comes first, so that nothing the panel emits while it lets the device go
    // reaches the page.
    m_panel->disconnect(this);
    m_panel->detachDevice();
    m_panelHost->layout()->removeWidget(m_panel);
    statusHost()->layout()->removeWidget(status);
    // The panel may be the sender of the signal that ends its measurement.
    m_panel->hide();
    status->hide();
    m_panel->deleteLater();
    status->deleteLater();
    // Cleared at once although both widgets live on until the event loop deletes them: a second
    // discard then does nothing, and start can build the next panel.
    m_panel = nullptr;
}

void DisplayOptionsMeasuring::detach()
{
    if (m_panel) {
        m_panel->detachDevice();
    }
}

void DisplayOptionsMeasuring::attach()
{
    if (!m_panel) {
        return;
    }
    m_panel->attachDevice();
}
