#include "shell/pages/PageRegistry.h"

#include "clientprinter/StraleCalTestChartModel.h"
#include "clientprinter/StraleCalTestChartView.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/qa/views/PrinterQAPageSet.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "shell/pages/UnavailablePage.h"
#include "workflow/ModelFactory.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// A Tavik chart page, made by the program's Tavik page set; without the set or its models the step
// says that its page is not available.
PageRegistry::Maker tavikPage(bool secondChart, const char* title)
{
    return [secondChart, title](QWidget* parent, ModelFactory*) -> QWidget* {
        TavikChartPageSet* set = TavikChartPageSet::instance();
        QWidget* page = set ? set->makePage(secondChart, parent) : nullptr;
        return page ? page : new UnavailablePage(QCoreApplication::translate("MainFrame", title), parent);
    };
}

// The client-printer calibration chart page, over the Tavik patch-set model and a calibration chart
// model of its own on the shared chart definition.
PageRegistry::Maker calibrationChartPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        TavikChartPageSet* set = TavikChartPageSet::instance();
        if (!set || !set->patchSetModel() || !set->chartModel() || !models)
            return new UnavailablePage(QCoreApplication::translate("MainFrame", "Printer"), parent);
        auto* model = new StraleCalTestChartModel(qobject_cast<TestChartWrapper*>(models->chartWrapper()),
                                                  qobject_cast<CxfWrapper*>(models->cxfWrapper()),
                                                  set->chartModel()->info());
        auto* page = new StraleCalTestChartView(set->patchSetModel(), model, parent);
        model->setParent(page);
        return page;
    };
}

// A print QA page, made by its page set; without the set's models the step says that its page is not
// available.
PageRegistry::Maker printerQAPage(QWidget* (*make)(QWidget*, ModelFactory*), const char* title)
{
    return [make, title](QWidget* parent, ModelFactory* models) -> QWidget* {
        QWidget* page = make(parent, models);
        return page ? page : new UnavailablePage(QCoreApplication::translate("MainFrame", title), parent);
    };
}

} // namespace

// The chart pages of the printer steps. Of the client printer's pages the calibration chart page is
// built; the profiling kinds' steps leave the centre empty.
QList<PageRegistry::ChartEntry> PageRegistry::chartCatalogue()
{
    using C = ChartPage;
    return {
        {C::TavikFirstChart, QT_TRANSLATE_NOOP("MainFrame", "Printer"), tavikPage(false, "Printer")},
        {C::TavikSecondChart, QT_TRANSLATE_NOOP("MainFrame", "Print Second Chart"),
         tavikPage(true, "Print Second Chart")},
        {C::ClientCalibrationChart, QT_TRANSLATE_NOOP("MainFrame", "Printer"), calibrationChartPage()},
        {C::PrinterQAWedge, QT_TRANSLATE_NOOP("MainFrame", "Control Wedge"),
         printerQAPage(&PrinterQAPageSet::makeWedgePage, "Control Wedge")},
        {C::PrinterQAWedgeChart, QT_TRANSLATE_NOOP("MainFrame", "Wedge Layout"),
         printerQAPage(&PrinterQAPageSet::makeWedgeChartPage, "Wedge Layout")},
    };
}
