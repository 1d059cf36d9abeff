// CxF data inside printer profiles: the brightener data an optimisation
// starts from, and the colour-group names of the profile's measurements.
#include "engine/QuarzelSDKWrapper.h"

#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelUtilities.h"

#include "KcCxf3Marshal.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"

#include <memory>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The colour-group name of each role: condition and base name, or -1 for a
// group named by the base name alone.
struct GroupRole
{
    // The name under which the engine is handed the group; it is passed on unchanged as the map
    // key.
    const char* key;
    // Passed to conditionObjectTypeName() when it is 0 or more; a negative value skips that call.
    int condition;
    const char* baseName;
};

// Several roles may share one group: the M0 and UV roles both resolve condition 0 with
// "Measurement", and the M2 and Vis roles both resolve condition 2. Each key appears once, since
// it is the key in the name map.
constexpr GroupRole kGroupRoles[] = {
    {"M0MeasurementsObjectType", 0, "Measurement"},
    {"M1MeasurementsObjectType", 1, "Measurement"},
    {"M2MeasurementsObjectType", 2, "Measurement"},
    {"UVMeasurementsObjectType", 0, "Measurement"},
    {"VisMeasurementsObjectType", 2, "Measurement"},
    {"M0MeasurementsSpecObjectType", 0, "Measurement_spec"},
    {"M1MeasurementsSpecObjectType", 1, "Measurement_spec"},
    {"M2MeasurementsSpecObjectType", 2, "Measurement_spec"},
    {"OBCGrayValuesObjectType", -1, "GrayTarget"},
    {"GrayUVIncludeObjectType", 0, "Gray"},
    {"OBCGrayUVExcludeObjectType", 2, "Gray"},
    {"GrayUVIncludeSpecObjectType", 0, "Gray_spec"},
    {"OBCGrayUVExcludeSpecObjectType", 2, "Gray_spec"},
};

// The engine objects of one brightener read, released on every path.
struct OBCReadState
{
    KcStreamHandle stream = nullptr;
    KcUniStringRef buffer = nullptr;
    KcUniStringRef error = nullptr;
    KcCxf3ProcessFileParamsRef processParams = nullptr;
    KcProfileParamsRef params = nullptr;
    KcColorRef* m2 = nullptr;
    KcColorRef* targets = nullptr;
    // One length for both m2 and targets, filled by the same unmarshal call, so the destructor can
    // release either array with it.
    int count = 0;

    // Runs when getOBCDataFromProfile() returns, after a throw as well. The stream is closed last,
    // after the objects read through it are released. The status is local because a destructor has
    // nobody to report to.
    ~OBCReadState()
    {
        int status = 0;
        KcReleaseChart(m2, count);
        KcReleaseChart(targets, count);
        KcProfilePrinterParamsRelease(params);
        KcCxf3ProcessFileParamsRelease(processParams);
        KcUniStringRelease(error);
        KcUniStringRelease(buffer);
        KcCxf3CloseStream(stream, &status);
    }
};

// The grey patches of the brightener parameters as a patch list; false when
// the list refuses any of the three colour sets.
bool grayPatchesOf(KcProfileOBCParamsRef obc, KcCT::PatchList_t& patches)
{
    KcColorRef* targets = nullptr;
    KcColorRef* m0 = nullptr;
    KcColorRef* m2 = nullptr;
    int count = 0;
    int status = 0;
    KcProfileOBCParamsGetGrayPatches(obc, &targets, &m0, &m2, &count, &status);
    // An empty set counts as a failure and throws, even with status 0. The false result is kept
    // for a list that refuses the colours.
    if (status != 0 || count == 0) {
        throw Exception(QStringLiteral("Failed to get the grays; Error Code: %1").arg(status));
    }
    KcCT::PatchVec list(patches);
    return list.kcAddTargets(targets, count) && list.kcSetMeasurements(0, m0, count) &&
           list.kcSetMeasurements(2, m2, count);
}

// Engine failures are thrown, while refused grey patches give false. Each object goes into the
// caller's state as soon as it exists, so a throw at any step leaves nothing for this function to
// release.
bool readOBCData(QuarzelSDKWrapper& wrapper, const QString& profilePath, OBCInfo& obcInfo,
                 OBCReadState& state)
{
    int status = 0;
    EngineString path(profilePath);
    state.buffer = KcProfileGetCxfDataBuffer(path.uniString(), &status);
    if (status != 0 || !state.buffer) {
        throw Exception(QStringLiteral("Failed to extract cxf data from the profile - %1").arg(profilePath));
    }
    state.stream = KcCxf3OpenStream(&status);
    if (status != 0) {
        throw Exception(
            QStringLiteral("Error unmarshaling profile cxf data: KcCxf3OpenStream() Error code: %1")
                .arg(status));
    }
    // May be null, for instance for a CxF version of 2 or lower; the unmarshal call then runs
    // without colour-group names.
    state.processParams = wrapper.createCxfProcessParams(profilePath);
    state.error = KcUniStringCreateFromWide(L"");
    KcDataUnmarshalFromCxf3(state.stream, state.buffer, &state.m2, &state.targets, &state.count,
                            &state.params, &state.error, state.processParams, &status);
    if (status != 0) {
        throw Exception(
            QStringLiteral("Error unmarshaling patch data: KcDataUnmarshalFromCxf3() Error code: %1 "
                           "and error message [%2]")
                .arg(status)
                .arg(fromEngineString(state.error)));
    }
    // The OBC parameters are reached through state.params and are not released separately, so they
    // are used only while the state is alive.
    KcProfileOBCParamsRef obc = KcProfilePrinterParamsGetOBCParams(state.params, &status);
    if (status != 0 || !obc) {
        throw Exception(
            QStringLiteral("Failed to get OBC Params Reference (must not be an OBC profile; Error Code: %1")
                .arg(status));
    }
    KcCT::PatchList_t grays;
    if (!grayPatchesOf(obc, grays)) {
        return false;
    }
    // Set before the attributes are read. If that later step throws, obcInfo already holds the new
    // grey patches, so a caller must not rely on its content after a false result.
    obcInfo.setGrayPatches(grays);
    KcNameValueMapRef attributes = KcProfilePrinterParamsGetCustomAttributes(state.params, &status);
    if (status != 0 || !attributes) {
        throw Exception(QStringLiteral("Failed to get the obc attributes; Error Code: %1").arg(status));
    }
    obcInfo.fromAttributeMap(QuarzelUtilities::nameValueMapToQMap(attributes));
    return true;
}

} // namespace

bool QuarzelSDKWrapper::getOBCDataFromProfile(const QString& profilePath, OBCInfo& obcInfo)
{
    // Declared outside the try block, so the engine objects are still held while a handler logs
    // and are released on return.
    OBCReadState state;
    try {
        return readOBCData(*this, profilePath, obcInfo, state);
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error optimizePrinterProfile"));
    }
    return false;
}

// The caller owns the result and must release it; readOBCData() does so through its state. Null
// means that there are no names to apply: no measurement file, version 2 or lower, or an engine
// failure. Version 3 is the first that gets names.
KcCxf3ProcessFileParamsRef QuarzelSDKWrapper::createCxfProcessParams(const QString& profilePath)
{
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(profilePath, version));
    if (!file || version <= 2) {
        return nullptr;
    }
    int status = 0;
    KcCxf3ProcessFileParamsRef params = KcCxf3ProcessFileParamsCreate(&status);
    KcNameValueMapRef names = KcNameValueMapCreate(&status);
    for (const GroupRole& role : kGroupRoles) {
        const QString base = QString::fromLatin1(role.baseName);
        // A condition of -1 uses the base name as it is, so the role of "GrayTarget" gets exactly
        // that group. With condition 2 and "Gray", the file supplies the name that belongs to the
        // pair.
        const QString group = role.condition < 0 ? base : file->conditionObjectTypeName(role.condition, base);
        addColorGroupName(names, role.key, group, &status);
    }
    KcCxf3ProcessFileParamsSetColorGroupNames(params, names, &status);
    KcNameValueMapRelease(names);
    // The parameters are given up on any error, so the caller receives either a set with its names
    // or null, not one half filled.
    if (status != 0) {
        KcCxf3ProcessFileParamsRelease(params);
        return nullptr;
    }
    return params;
}
