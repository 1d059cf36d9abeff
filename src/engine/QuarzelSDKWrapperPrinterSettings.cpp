// The wrapper's way back from printer-profile parameters to the settings
// record and the viewing light, and the preset black curves.
#include "engine/EngineBlackCurvePresets.h"
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"

#include "KcBlackGeneration.h"
#include "KcIlluminant.h"
#include "KcPrinterParams.h"
#include "base/Exception.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/TestChartEnums.h"
#include "records/profiles/BlackGenerationConversions.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Throws the program's exception naming the engine call when it failed.
void check(int status, const char* call)
{
    // Zero is the one status that counts as success. The exception unwinds to the catch blocks of
    // the calling method, which log it and turn it into a false result, so a failed engine call
    // needs no clean-up at the place where it is checked.
    if (status != 0)
        throw Exception(
            QStringLiteral("%1 -> Error calling %2()").arg(TINTORRA_LOG_LOCATION, QLatin1String(call)));
}

// Holds what was read for one extra ink until the settings record has been reset and can take it.
// The starting values of the amounts do not reach the settings, because an ink with present still
// false is skipped there. The two lists are filled in pairs and so have equal length.
struct ExtraInk
{
    bool present = false;
    double neutralAmount = 50.0;
    double hueLikeness = 50.0;
    bool preserveGamut = false;
    QList<double> fractions;
    QList<double> positions;
};

// Shifts the engine's 1 to 4 down to 0 to 3 and answers -1 for anything else: 3 gives 2, while 0
// and 5 both give -1.
int settingsTableSize(int engine)
{
    return engine >= 1 && engine <= 4 ? engine - 1 : -1;
}

// This is a reordering, not a shift: engine values 2, 5, 3, 4 become 0, 1, 2, 3 in that order. Any
// other value, 1 included, gives -1.
int settingsAdaptation(int engine)
{
    switch (engine) {
    case 2:
        return 0;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 1;
    default:
        return -1;
    }
}

// Owns the engine copies so that an exception from check() still releases them. The destructor
// passes all three members on, including those still null because the profile lacks that part. It
// must stay a single local object: a copied Handles would release the same references a second
// time.
struct Handles
{
    KcInkLimitRef limit = nullptr;
    KcBlackGenerationRef black = nullptr;
    KcInkGenerationRef ink = nullptr;
    ~Handles()
    {
        KcInkLimitRelease(limit);
        KcBlackGenerationRelease(black);
        KcInkGenerationRelease(ink);
    }
};

} // namespace

// Works in two phases. Everything is first read from the engine into locals, where a failed check
// throws, and only then is the record reset and filled. A profile that cannot be read therefore
// leaves the caller's settings as they were. Keep new engine reads above the setDefaults call to
// preserve this.
bool QuarzelSDKWrapper::populatePrinterProfileSettingsWithProfileParams(KcProfileParamsRef params,
                                                                        ProfileSettingsInfo& settings,
                                                                        bool resetWhitePoint)
{
    try {
        Handles h;
        int st = 0;
        // Stays -1 when the profile has no ink limit, and is then written to the settings as that
        // value.
        double inkLimit = -1.0;
        if (KcProfilePrinterParamsHasInkLimit(params, &st)) {
            h.limit = KcProfilePrinterParamsInkLimitCopy(params, &st);
            check(st, "KcProfilePrinterParamsInkLimitCopy");
            inkLimit = KcInkLimitGetInkValue(h.limit, &st);
            check(st, "KcInkLimitGetInkValue");
        }
        bool hasBlack = false;
        bool maximumBlack = false, intelligentBlack = false;
        // The -1 is only a placeholder; the curve type is passed on solely when black generation
        // was found, and by then it has been overwritten.
        int blackWidth = 0, curveType = -1;
        BlackCoordinates curve;
        st = 0;
        if (KcProfilePrinterParamsHasBlackGeneration(params, &st)) {
            hasBlack = true;
            h.black = KcProfilePrinterParamsBlackGenerationCopy(params, &st);
            check(st, "KcProfilePrinterParamsBlackGenerationCopy");
            const int type = KcBlackGenerationGetBlackType(h.black, &st);
            check(st, "KcBlackGenerationGetBlackType");
            // The black type is checked but not stored. A type that converts to a negative number
            // rejects the whole profile, while the settings are still untouched.
            if (fromEngineBlackType(type) < 0)
                throw Exception(QStringLiteral("%1 -> Unhandled black type").arg(TINTORRA_LOG_LOCATION));
            maximumBlack = KcBlackGenerationGetUseMaximumBlack(h.black, &st);
            check(st, "KcBlackGenerationGetUseMaximumBlack");
            intelligentBlack = KcBlackGenerationGetIsIntelligentBlackEnabled(h.black, &st);
            check(st, "KcBlackGenerationGetIsIntelligentBlackEnabled");
            blackWidth = int(KcBlackGenerationGetBlackWidth(h.black, &st));
            check(st, "KcBlackGenerationGetBlackWidth");
            curveType = KcBlackGenerationGetCurveType(h.black, &st);
            check(st, "KcBlackGenerationGetCurveType");
            // From here on the variable holds the settings' numbering instead of the engine's.
            curveType = fromEngineBlackCurveType(curveType);
            const int n = KcBlackGenerationGetCurveNumberOfPoints(h.black, &st);
            check(st, "KcBlackGenerationGetCurveNumberOfPoints");
            // The lower bound of 0 matters because a negative count cast to size_t would ask for
            // an enormous vector. With a count of 0 or less both vectors are empty, the copying
            // loop does not run and the curve stays empty.
            std::vector<double> K(static_cast<std::size_t>(std::max(n, 0)), 0.0);
            std::vector<double> L(static_cast<std::size_t>(std::max(n, 0)), 0.0);
            KcBlackGenerationGetCurvePoints(h.black, K.data(), L.data(), n, &st);
            check(st, "KcBlackGenerationGetCurvePoints");
            for (int i = 0; i < n; ++i)
                curve.append({K[std::size_t(i)], L[std::size_t(i)]});
        }
        std::array<ExtraInk, 4> inks;
        for (int i = 1; i <= 4; ++i) {
            // The answer to the question below is not followed by a check, so a code left behind
            // by one ink is cleared before the next one is asked about.
            st = 0;
            if (!KcProfilePrinterParamsHasExtraColorInkGeneration(params, i, &st))
                continue;
            // Ink numbers run from 1 to 4 while the array starts at 0, so ink 4 is kept in slot 3.
            // The writing loop further down uses the same offset.
            ExtraInk& ink = inks[std::size_t(i - 1)];
            ink.present = true;
            h.ink = KcProfilePrinterParamsExtraColorInkGenerationCopy(params, i, &st);
            check(st, "KcProfilePrinterParamsExtraColorInkGenerationCopy");
            ink.neutralAmount = KcInkGenerationGetNeutralAmount(h.ink, &st);
            check(st, "KcInkGenerationGetNeutralAmount");
            ink.hueLikeness = KcInkGenerationGetHueLikeness(h.ink, &st);
            check(st, "KcInkGenerationGetHueLikeness");
            ink.preserveGamut = KcInkGenerationGetPreserveGamut(h.ink, &st);
            check(st, "KcInkGenerationGetPreserveGamut");
            const int n = KcInkGenerationGetCurveNumberOfPoints(h.ink, &st);
            check(st, "KcInkGenerationGetCurveNumberOfPoints");
            std::vector<double> f(static_cast<std::size_t>(std::max(n, 0)), 0.0);
            std::vector<double> p(static_cast<std::size_t>(std::max(n, 0)), 0.0);
            KcInkGenerationGetCurvePoints(h.ink, f.data(), p.data(), n, &st);
            check(st, "KcInkGenerationGetCurvePoints");
            for (int k = 0; k < n; ++k) {
                ink.fractions.append(f[std::size_t(k)]);
                ink.positions.append(p[std::size_t(k)]);
            }
            // One handle slot serves all four inks. Releasing it here keeps the next copy from
            // overwriting a live reference, and setting it to null keeps the destructor from
            // releasing this ink again.
            KcInkGenerationRelease(std::exchange(h.ink, nullptr));
        }
        // Clears whatever the last extra ink question may have left, so that the checks below
        // judge their own calls.
        st = 0;
        const double saturation = KcProfilePrinterParamsGetSaturation(params, &st);
        check(st, "KcProfilePrinterParamsGetSaturation");
        const double smoothness = KcProfilePrinterParamsGetSmoothness(params, &st);
        check(st, "KcProfilePrinterParamsGetSmoothness");
        const double contrast = KcProfilePrinterParamsGetContrast(params, &st);
        check(st, "KcProfilePrinterParamsGetContrast");
        const double neutralize = KcProfilePrinterParamsGetNeutralizeGray(params, &st);
        check(st, "KcProfilePrinterParamsGetNeutralizeGray");
        const int bitDepth = KcProfilePrinterParamsGetTableBitDepth(params, &st);
        check(st, "KcProfilePrinterParamsGetTableBitDepth");
        const int aToB = KcProfilePrinterParamsGetTableSizeAToBEnum(params, &st);
        check(st, "KcProfilePrinterParamsGetTableSizeAToBEnum");
        const int bToA = KcProfilePrinterParamsGetTableSizeBToAEnum(params, &st);
        check(st, "KcProfilePrinterParamsGetTableSizeBToAEnum");
        const int adaptation = KcProfilePrinterParamsGetChromaticAdaptation(params, &st);
        check(st, "KcProfilePrinterParamsGetChromaticAdaptation");
        const int geometry = KcProfilePrinterParamsGetGeometry(params, &st);
        check(st, "KcProfilePrinterParamsGetGeometry");
        const int version = KcProfilePrinterParamsGetProfileVersion(params, &st);
        check(st, "KcProfilePrinterParamsGetProfileVersion");
        const int colorSpace = KcProfilePrinterParamsGetColorSpace(params, &st);
        check(st, "KcProfilePrinterParamsGetColorSpace");
        st = 0;
        KcNameValueMapRef map = KcProfilePrinterParamsGetCustomAttributes(params, &st);
        // Custom attributes are optional: a null map becomes an empty one and does not fail the
        // read.
        const QMap<QString, QString> attributes =
            map ? QuarzelUtilities::nameValueMapToQMap(map) : QMap<QString, QString>();

        // Must come before the setters, since it would wipe their values. It also gives parts
        // absent from the profile, such as a missing extra ink, their defaults instead of
        // leftovers from an earlier profile.
        settings.setDefaults(resetWhitePoint);
        settings.setColorSpace(TestChartEnums::fromEngineColorSpace(colorSpace));
        settings.setInkLimit(inkLimit);
        if (hasBlack) {
            settings.setBlackCurveType(curveType);
            // The start is taken from the second point, so at least two are needed; a shorter
            // curve leaves start and maximum at their defaults. Both casts drop the fraction. With
            // K/L points 0/100, 0/35.7 and 92.6/10, the black start becomes 35 and the maximum
            // black 92.
            if (curve.size() >= 2) {
                settings.setBlackStart(int(curve.at(1).L));
                settings.setMaxBlack(double(int(curve.last().K)));
            }
            settings.setBlackWidth(blackWidth);
            settings.setBlackCoordinates(curve);
            settings.setUseMaximumBlack(maximumBlack);
            settings.setUseIntelligentBlack(intelligentBlack);
        } else {
            // Without black generation the curve is emptied explicitly, and the other black
            // settings keep what setDefaults gave them.
            settings.setBlackCoordinates({});
        }
        for (int i = 1; i <= 4; ++i) {
            const ExtraInk& ink = inks[std::size_t(i - 1)];
            if (ink.present) {
                settings.setExtraInkNeutralAmount(i, ink.neutralAmount);
                settings.setExtraInkHueLikeness(i, ink.hueLikeness);
                settings.setExtraInkPreserveGamut(i, ink.preserveGamut);
                // The settings keep a curve type, not the points, so the type is worked out from
                // the points that were read. The points themselves are dropped when this method
                // returns.
                settings.setExtraInkCurveType(
                    i, inkCurveTypeFromPoints(ink.fractions, ink.positions, ink.fractions.size()));
            }
        }
        settings.setSaturation(saturation);
        settings.setSmoothness(smoothness);
        settings.setContrast(contrast);
        settings.setNeutralizeGray(neutralize);
        settings.setBitDepth(bitDepth);
        settings.setAtoBTableSize(settingsTableSize(aToB));
        settings.setBtoATableSize(settingsTableSize(bToA));
        settings.setChromaticAdaptation(settingsAdaptation(adaptation));
        settings.setProfileVersion(version);
        settings.setGeometry(geometry);
        // Runs after the setters, so whatever it writes to the record wins over the values set
        // above. It gets the same white point flag as setDefaults, and the two should stay in
        // step.
        settings.fromAttributeMap(attributes, resetWhitePoint);
        return true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        // Reached by exceptions of other types, for example a failed allocation. These are logged
        // as errors, whereas a refused profile is logged only as information; the caller sees
        // false for both.
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Unknown error in populatePrinterProfileSettingsWithProfileParams()"));
    }
    return false;
}

// True does not prove that a light was read: parameters without a viewing illuminant also give
// true, and the caller's object is then unchanged. It is unchanged on failure too, because it is
// assigned only once the result is complete.
bool QuarzelSDKWrapper::readViewIlluminantFromProfile(KcProfileParamsRef params,
                                                      KcCT::ViewingIlluminant& illuminant)
{
    int st = 0;
    if (!KcProfilePrinterParamsHasViewIlluminant(params, &st))
        return true;
    // Declared outside the try block so that the releases at the end can reach them after success
    // and after either handler. Those not yet obtained are still null at that point.
    KcViewingEnvironmentRef environment = nullptr;
    KcIlluminantRef light = nullptr;
    KcColorRef curve = nullptr;
    bool ok = false;
    try {
        environment = KcProfilePrinterParamsViewIlluminantCopy(params, &st);
        check(st, "KcProfilePrinterParamsViewIlluminantCopy");
        light = KcViewingEnvironmentCreateIlluminantCopy(environment, &st);
        // A null light with status 0 would slip past the check, so the status is forced to 1. A
        // real error code is kept. The type of -1 and the null curve below are treated the same
        // way.
        if (!light)
            st = st != 0 ? st : 1;
        check(st, "KcViewingEnvironmentCreateIlluminantCopy");
        const int type = KcIlluminantGetType(light, &st);
        if (type == -1)
            st = st != 0 ? st : 1;
        check(st, "KcIlluminantGetType");
        KcCT::ViewingIlluminant result;
        // Type 0 brings its own spectral curve, and the light is built from that and given the
        // stored name. Type 5 is built from a temperature, types 6 and 8 are refused, and the
        // remaining types are passed on by their number.
        if (type == 0) {
            curve = KcIlluminantGetIlluminantCurve(light, &st);
            if (!curve)
                st = st != 0 ? st : 1;
            check(st, "KcIlluminantGetIlluminantCurve");
            KcCT::SpectralColorValue spectrum;
            spectrum.setKcColor(curve);
            result = KcCT::ViewingIlluminant(spectrum);
            // No check follows, so an error status from reading the name does not reject the
            // light. The string is released only after its text has been taken.
            KcUniStringRef name = KcIlluminantGetName(light, &st);
            result.setName(EngineString(name).text());
            KcUniStringRelease(name);
        } else if (type == 5) {
            const double kelvin = KcIlluminantGetCCT(light, &st);
            check(st, "KcIlluminantGetCCT");
            result = KcCT::ViewingIlluminant(kelvin);
        } else if (type == 6 || type == 8) {
            throw Exception(QStringLiteral("%1 -> Unsupported illuminant type - %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(type));
        } else {
            result = KcCT::ViewingIlluminant(type);
        }
        illuminant = result;
        ok = true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Unknown error in populatePrinterProfileSettingsWithProfileParams()"));
    }
    // The curve is released here as well, although it came from a Get call and not from a Copy
    // call. The order is the reverse of that in which the three were obtained.
    KcColorRelease(curve);
    KcIlluminantRelease(light);
    KcViewingEnvironmentRelease(environment);
    return ok;
}

// The arguments are handed on in a different order, and the start loses its fraction: 35.8 is
// looked up as 35.
BlackCoordinates QuarzelSDKWrapper::blackCurvePresetPoints(int maximumBlack, double blackStart, int preset)
{
    return EngineBlackCurvePresets().presetPoints(preset, int(blackStart), maximumBlack);
}

// Passes the engine's return value straight through. It is not run through check(), so nothing is
// thrown or logged here and the caller has to look at the result.
int QuarzelSDKWrapper::getBlackCurveInterpolation(const double* K, const double* L, int count,
                                                  double* positions, double* results, int length)
{
    return KcBlackGenerationGetCurveInterpolation(K, L, count, positions, results, length);
}
