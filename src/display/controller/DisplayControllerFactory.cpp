#include "display/controller/DisplayControllerFactory.h"

#include "devices/DeviceController.h"
#include "display/controller/WinDisplayController.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/DisplayList.h"
#include "services/Customization.h"

DisplayControllerFactory::DisplayControllerFactory(DisplayProfileOptionsInfo* options) : m_options(options) {}

QList<DisplayEntry> DisplayControllerFactory::displays() const
{
    QList<DisplayEntry> entries;
    for (const os::DisplayRecord& display : os::DisplayList::displays()) {
        entries.append({display.name, display.id});
    }
    return entries;
}

int DisplayControllerFactory::currentDisplayPosition() const
{
    const QList<DisplayEntry> entries = displays();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).index == m_options->displayIndex()) {
            return i;
        }
    }
    return -1;
}

int DisplayControllerFactory::chosenDisplayIndex() const
{
    return m_options->displayIndex();
}

QString DisplayControllerFactory::displayOptionsText() const
{
    return m_options->currentName();
}

BaseDisplayController* DisplayControllerFactory::createController(ControllerKind kind, const DisplayEntry&,
                                                                  const QByteArray& instrumentIdentifier)
{
    if (kind != ControllerKind::MonitorControl) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("No library display controller in this product."));
        return nullptr;
    }
    return new WinDisplayController(m_options, instrumentIdentifier.toStdString());
}

void DisplayControllerFactory::destroyController(BaseDisplayController* controller)
{
    delete controller;
}

bool DisplayControllerFactory::openCurrentDisplay(BaseDisplayController* controller, int& code)
{
    return controller && controller->connectDisplay(code);
}

void DisplayControllerFactory::closeCurrentDisplay(BaseDisplayController* controller)
{
    if (controller) {
        controller->closeDisplay();
    }
}

bool DisplayControllerFactory::isInstrumentPresent(const QByteArray& instrumentIdentifier)
{
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(instrumentIdentifier.toStdString());
    return controller && controller->isOnline();
}
