#pragma once

#include "printer/printing/TestChartPrint.h"

// Prints charts for the client printer: RGB charts as any chart, CMYK charts
// with the page-device prolog of CStralePrintCMYKImage ahead of each page. It
// adds no state and no virtual function, as pages delete it through its base.
class StraleTestChartPrint : public TestChartPrint
{
public:
    StraleTestChartPrint();
};
