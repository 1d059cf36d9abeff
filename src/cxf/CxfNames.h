/*
 * Gives the CxF3 labels one shared spelling, so that code writing a group or key and code looking
 * it up compare equal strings. Plain names are used as they stand, while those holding %1, %2 and
 * so on are templates to be filled with QString::arg. The plain values end up in stored documents,
 * so a changed spelling no longer matches data saved under the old one.
 */
#pragma once

#include <QString>

// The names under which the suite keeps its data in CxF3 documents: object
// types (the engine's colour groups), attribute keys and name patterns.
namespace CxfNames {

// CxfWrapper declares its own copies of this name and of Measurement, VISMeasurement and
// UVMeasurement, so a change here has to be repeated there.
inline const QString kTarget = QStringLiteral("Target");
inline const QString kTargetNotYetDefined = QStringLiteral("TargetNotYetDefined");
inline const QString kMeasurement = QStringLiteral("Measurement");
inline const QString kMeasurementSpec = QStringLiteral("Measurement_spec");
inline const QString kMeasurementNotYetDefined = QStringLiteral("MeasurementNotYetDefined");
inline const QString kCorePatch = QStringLiteral("CorePatch");
inline const QString kSecondaryPatch = QStringLiteral("SecondaryPatch");
inline const QString kSpotPatch = QStringLiteral("SpotPatch");
inline const QString kImagePatch = QStringLiteral("ImagePatch");
inline const QString kReferenceMeasurement = QStringLiteral("ReferenceMeasurement");
inline const QString kReferenceTarget = QStringLiteral("ReferenceTarget");
inline const QString kControlWedgeMeasurement = QStringLiteral("ControlWedgeMeasurement");
inline const QString kControlWedgeTarget = QStringLiteral("ControlWedgeTarget");
inline const QString kFlareMeasurement = QStringLiteral("FlareMeasurement");
inline const QString kImageExtractedMeasurement = QStringLiteral("ImageExtractedMeasurement");
inline const QString kImageExtractedTarget = QStringLiteral("ImageExtractedTarget");
inline const QString kOptMeasurement = QStringLiteral("OptMeasurement");
inline const QString kOptTarget = QStringLiteral("OptTarget");
inline const QString kSpotColorMeasurement = QStringLiteral("SpotColorMeasurement");
inline const QString kSpotColorTarget = QStringLiteral("SpotColorTarget");
inline const QString kLab = QStringLiteral("Lab");
inline const QString kSpectral = QStringLiteral("Spectral");
inline const QString kGray = QStringLiteral("Gray");
inline const QString kGraySpec = QStringLiteral("Gray_spec");
inline const QString kGrayTarget = QStringLiteral("GrayTarget");
inline const QString kUniformityGrayPattern = QStringLiteral("%1_Gray%2");
inline const QString kUniformityMeasurement = QStringLiteral("UniformityMeasurement");
inline const QString kLuminanceMeasurementMode = QStringLiteral("Luminance_Measurement_Mode");
inline const QString kWhitepointMeasurementMode = QStringLiteral("Whitepoint_Measurement_Mode");
inline const QString kLux = QStringLiteral("Lux");
// The stored key differs from the constant's name; search documents for the value.
inline const QString kAmbientLuminance = QStringLiteral("VekA_Luminance");
inline const QString kVisMeasurement = QStringLiteral("VISMeasurement");
inline const QString kUvMeasurement = QStringLiteral("UVMeasurement");
inline const QString kConditionPattern = QStringLiteral("M%1_%2");
// QString::arg replaces the lowest-numbered marker present, so a single call fills %2 although
// there is no %1: with A the result is Custom_A.
inline const QString kCustomPattern = QStringLiteral("Custom_%2");
inline const QString kAmbientPattern = QStringLiteral("Ambient_%2");
// Filled with Measurement or Gray, this yields the same text as kMeasurementSpec or kGraySpec, so
// the three must stay in step.
inline const QString kSpectralPattern = QStringLiteral("%1_spec");
// The last two markers touch: a, b, c, d, e give auni_b_c_de.
inline const QString kUniformityFilePattern = QStringLiteral("%1uni_%2_%3_%4%5");
inline const QString kProfileImportFile = QStringLiteral("tmp.cxf");

} // namespace CxfNames
