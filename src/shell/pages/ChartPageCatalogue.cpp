#include "shell/pages/PageRegistry.h"

#include "printer/tavikpages/TavikChartPageSet.h"
#include "shell/pages/UnavailablePage.h"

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

} // namespace

// The chart pages of the printer steps. The client printer's pages are not part of this product: their
// steps leave the centre empty.
QList<PageRegistry::ChartEntry> PageRegistry::chartCatalogue()
{
    using C = ChartPage;
    return {
        {C::TavikFirstChart, QT_TRANSLATE_NOOP("MainFrame", "Printer"), tavikPage(false, "Printer")},
        {C::TavikSecondChart, QT_TRANSLATE_NOOP("MainFrame", "Print Second Chart"),
         tavikPage(true, "Print Second Chart")},
    };
}
