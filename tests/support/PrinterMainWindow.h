#pragma once

#include "assets/StringsFactory.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrinterList.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/ProgramChartEnvironment.h"
#include "workflow/ModelFactory.h"

#include <QString>
#include <QVector>

#include <memory>

// The printer half of the program assembled as the program assembles it, around a shown main window,
// for the tests that walk the printer roads through the window.
struct PrinterMainWindow
{
    ProgramChartEnvironment environment;
    std::unique_ptr<TestChartWrapper> wrapper;
    std::unique_ptr<ModelFactory> factory;
    std::unique_ptr<TavikChartPageSet> tavikPages;
    std::unique_ptr<MainFrame> window;
    TestChartInfo* chart = nullptr;

    void open()
    {
        PrinterProfilePageSet::registerModels();
        MeasurementModel::registerMaker();
        TavikChartPageSet::registerModels();
        ChartEnvironment::setCurrent(&environment);
        wrapper = std::make_unique<TestChartWrapper>();
        factory = std::make_unique<ModelFactory>(wrapper.get(), CxfWrapper::instance());
        tavikPages = std::make_unique<TavikChartPageSet>(factory.get());
        chart = qobject_cast<TestChartInfo*>(factory->record(ModelFactory::Record::ChartDefinition));
        window = std::make_unique<MainFrame>(factory.get());
        window->resize(1400, 900);
        window->show();
    }

    void close()
    {
        window.reset();
        tavikPages.reset();
        // The factory hands its measurement model out and does not own it.
        delete factory->measurementModel();
        factory.reset();
        ChartEnvironment::setCurrent(nullptr);
    }
};

// One CMYK PostScript queue the charts print to.
inline QVector<os::PrinterList::Printer> cmykPostScriptQueue(const QString& name)
{
    os::PrinterList::Printer printer;
    printer.printerName = name;
    printer.driverName = QStringLiteral("Proof PS");
    printer.isCMYK = true;
    printer.isPostScript = true;
    return {printer};
}

// Profiles go to that hot folder only: neither to the system nor to the user's profile folder.
inline void useOnlyHotFolder(const QString& folder)
{
    WorkflowSettings* prefs = WorkflowSettings::instance();
    prefs->setSaveToSystemFolder(false);
    prefs->setSaveToUserFolder(false);
    prefs->setHotFolders({StringsFactory::instance()->none, folder});
    prefs->setLastHotFolderSelected(folder);
}
