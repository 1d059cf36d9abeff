#pragma once

#include "KcDisplayProfileObject.h"
#include "KcTypes.h"
#include "colour/Patch.h"

#include <QString>
#include <QVector>

namespace KcCT {
class MeasuredColorValue;
}
class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The engine's display-profile object, seen through the suite's patch lists
// and measurement records. Every failure is written to the display log;
// the functions keep no state.
namespace DisplayProfileWrapper {

KcDisplayProfileObjectRef createDisplayProfileObject(KcProfileParamsRef params);
bool modifyParameters(KcDisplayProfileObjectRef object, KcProfileParamsRef params);
// Appends one patch per preview target to the list.
bool targetPreview(KcDisplayProfileObjectRef object, bool iterative, KcCT::PatchList_t& out);
// The patches of the verification pass the object lays out once the initial set is measured: its grey
// ramp and, for a table profile, the grid; known before the initial set is measured.
int verificationPatchCount(KcDisplayProfileObjectRef object);
// New patches with the drive values that show the patches' spectral or
// L*a*b* targets; empty on failure.
KcCT::PatchList_t targetForColors(KcDisplayProfileObjectRef object, const KcCT::PatchList_t& patches);
bool setPatches(KcDisplayProfileObjectRef object, const KcCT::PatchList_t& patches);
bool addFlareMeasurements(KcDisplayProfileObjectRef object, const QVector<KcCT::MeasuredColorValue*>& flare,
                          double ambient);
bool buildProfile(KcDisplayProfileObjectRef object);
bool saveProfile(KcDisplayProfileObjectRef object, const QString& cxfData, const QString& profilePath);
void releaseDisplayProfileObject(KcDisplayProfileObjectRef object);
// Hands every complete measurement kind of the store, in ascending order,
// and then the flare readings to a fresh object of the options.
bool setMeasurements(DisplayProfileOptionsInfo& options, DisplayMeasurementInfo& store, int workflowType);

} // namespace DisplayProfileWrapper
