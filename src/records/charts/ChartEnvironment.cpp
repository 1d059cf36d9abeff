/*
 * Provides default answers about the program around the charts and keeps the environment in use
 * for the whole process. current() returns the one given to setCurrent(), or a built-in one when
 * none is installed. The installed pointer is shared without locking.
 */
#include "records/charts/ChartEnvironment.h"

#include "colour/PatchVec.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

ChartEnvironment* gInstalled = nullptr;

} // namespace

ChartEnvironment::~ChartEnvironment()
{
    // Only the installed environment clears the pointer, so destroying another one does not
    // uninstall it.
    if (gInstalled == this)
        gInstalled = nullptr;
}

int ChartEnvironment::workflowType() const
{
    return -1;
}

int ChartEnvironment::workflowStep() const
{
    return -1;
}

bool ChartEnvironment::isSimpleEdition() const
{
    return true;
}

bool ChartEnvironment::isClientPrinterEdition() const
{
    return Customization::instance()->isClientPrinterEdition();
}

int ChartEnvironment::defaultMeasurementDevice() const
{
    return Customization::instance()->defaultChartMeasurementDevice();
}

bool ChartEnvironment::createSpotClusters(const QString&, int, const KcCT::PatchList_t&, KcCT::PatchList_t&)
{
    return false;
}

bool ChartEnvironment::convertTargetsWithProfile(KcCT::PatchList_t& patches, const QString& profilePath)
{
    return KcCT::PatchVec(patches).setDeviceTargetsFromProfile(profilePath);
}

void ChartEnvironment::showImportProblem(const QString& text)
{
    loggerForFile(Customization::mainLogFileName())->info(text);
}

ChartEnvironment* ChartEnvironment::current()
{
    static ChartEnvironment builtIn;
    return gInstalled ? gInstalled : &builtIn;
}

void ChartEnvironment::setCurrent(ChartEnvironment* environment)
{
    // Ownership stays with the caller, and null brings the built-in environment back.
    gInstalled = environment;
}
