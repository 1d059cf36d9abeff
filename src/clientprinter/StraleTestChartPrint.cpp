/*
 * Gives the base chart printer a newly made CStralePrintCMYKImage, handing over its ownership.
 */
#include "clientprinter/StraleTestChartPrint.h"

#include "clientprinter/CStralePrintCMYKImage.h"

StraleTestChartPrint::StraleTestChartPrint()
{
    setCmykImage(std::make_unique<CStralePrintCMYKImage>());
}
