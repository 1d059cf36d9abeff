#include "shell/pages/PageRegistry.h"

#include <QtGlobal>

// The chart pages of the printer steps; the Tavik chart pages come with the chart pages' subsystem. The
// client printer's pages are not part of this product: their steps leave the centre empty.
QList<PageRegistry::ChartEntry> PageRegistry::chartCatalogue()
{
    using C = ChartPage;
    return {
        {C::TavikFirstChart, QT_TRANSLATE_NOOP("MainFrame", "Printer"), nullptr},
        {C::TavikSecondChart, QT_TRANSLATE_NOOP("MainFrame", "Print Second Chart"), nullptr},
    };
}
