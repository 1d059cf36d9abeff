#pragma once

#include "core/NameValueMap.h"
#include "core/ProgressControl.h"
#include "params/PrinterParams.h"
#include "printer/MeasuredChart.h"

#include <QString>

#include <vector>

namespace quarzel::printer {

// Builds and writes a printer output profile: the forward model fitted to
// the chart gives A2B0-2, its inversion B2A0-2 (colorimetric clipping,
// perceptual with black-point scaling, saturation with chroma raised by the
// saturation setting) and the gamut tag; with the media white, description,
// copyright, the parameters' custom attributes merged with meta, and the
// CxF text when the parameters enable it. The work runs on every core;
// progress (may be null) rises from 0 to 100 and a stop ends the build with
// core::Error 53 before anything is written. weights (empty or one per
// chart patch) weight the patches in the fit.
void buildPrinterProfile(const MeasuredChart& chart, const params::PrinterParams& params,
                         const core::NameValueMap* meta, const QString& cxfText, const QString& path,
                         core::ProgressControl* progress, const std::vector<double>& weights = {});

// Grid points per device axis of the A2B tables, and per PCS axis of the
// B2A tables, for the parameters' size enumerations.
int forwardGridPoints(int channels, int sizeEnum);
int inverseGridPoints(int sizeEnum);

} // namespace quarzel::printer
