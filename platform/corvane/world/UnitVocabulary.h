// The mode names and response codes the simulated units share.
#pragma once

#include <QString>

namespace CorvaneSim::vocabulary {

// Being inline, each name is one object shared by the sources that include this header. A dual
// name is the plain name with Dual added, so a prefix test would match both; compare whole
// strings.
inline const QString spotReflectance = QStringLiteral("SingleReflectance");
inline const QString spotDual = QStringLiteral("SingleReflectanceDual");
inline const QString spotEmission = QStringLiteral("SingleEmission");
inline const QString ambientMode = QStringLiteral("SingleAmbientLight");
inline const QString scanning = QStringLiteral("ScanningReflectance");
inline const QString scanningDual = QStringLiteral("ScanningReflectanceDual");
inline const QString autoCalibrates = QStringLiteral("AutoCalibratesOnButtonPress");

// The codes are all different, so a number stands for one cause. They are not consecutive: a new
// code must avoid those taken, as 64 and 66 are while 65 is free in this list.
constexpr int codeCalibrationFailed = 5;
constexpr int codeBadArgument = 9;
constexpr int codeNotCalibrated = 11;
constexpr int codeWrongMode = 16;
constexpr int codePrescan = 20;
constexpr int codeMissingArgument = 22;
constexpr int codeStripRead = 25;
constexpr int codeTileObstructed = 27;
constexpr int codeNotOnTile = 31;
constexpr int codeIllegalPosition = 37;
constexpr int codeMarksNotFound = 43;
constexpr int codeButtonCalibrationOff = 47;
constexpr int codeReleasedEarly = 63;
constexpr int codeExtraColumn = 64;
constexpr int codeTooFast = 66;

constexpr int readingMilliseconds = 300;
constexpr int calibrationMilliseconds = 2000;

} // namespace CorvaneSim::vocabulary
