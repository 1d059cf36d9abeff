#pragma once

#include "icc/LcmsHandles.h"

namespace quarzel::icc {

class ReferencePrinter;

// A version 4 output profile of the reference printer with every intent's
// tables and the gamut tag: A2B1/B2A1 media-relative colorimetric, A2B0/B2A0
// and A2B2/B2A2 perceptual with the printer's black on the perceptual
// reference medium's, so colour management maps them as it maps any v4
// perceptual table. deviceGrid and labGrid are the points per table axis.
// Null when lcms2 refuses a part.
ProfilePtr referencePrinterProfile(const ReferencePrinter& printer, int deviceGrid, int labGrid,
                                   const char* description);

} // namespace quarzel::icc
