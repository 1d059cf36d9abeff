#pragma once

#include "printer/printing/TestChartPrint.h"

// Prints charts for the client printer: RGB charts as any chart, CMYK charts
// with the page-device prolog of CStralePrintCMYKImage ahead of each page.
class StraleTestChartPrint : public TestChartPrint
{
public:
    StraleTestChartPrint();
    virtual ~StraleTestChartPrint() = default;
};
