// Display parameters, the display-profile object's patch sequence and its
// provisional calibration, measured on a simulated display, and the
// uniformity targets.
#include "../core/RefusalLog.h"
#include "KcColor.h"
#include "KcDisplayMatching.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcMap.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "core/Handle.h"
#include "display/DisplayProfileObject.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/Conversions.h"
#include "quarzel/EngineText.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

using Vec3 = std::array<double, 3>;

namespace {

using enginetest::textOf;

// An sRGB-primaried display (IEC 61966-2-1 matrix) of 100 cd/m² white with a
// pure power-law response of its own gamma and a neutral black of 0.2 cd/m².
struct SimulatedDisplay
{
    double gamma = 2.2;
    double whiteY = 100.0;
    double blackY = 0.2;

    // Takes drives of 0 to 255 and returns XYZ in cd/m². With the defaults a grey of 128 gives
    // (128 / 255)^2.2, about 0.22, so Y is about 21.95 + 0.2 = 22.15. Full drive gives 100.2.
    Vec3 measure(const Vec3& rgb) const
    {
        Vec3 linear;
        for (int c = 0; c < 3; ++c) {
            linear[c] = std::pow(rgb[c] / 255.0, gamma);
        }
        const double m[3][3] = {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
        Vec3 xyz;
        for (int row = 0; row < 3; ++row) {
            // The black factors equal the row sums of the matrix. Black and white therefore share
            // one chromaticity, and subtracting the black from a measurement leaves the pure light
            // of the channels.
            xyz[row] = whiteY * (m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2]) +
                       blackY * (row == 0   ? 0.9505
                                 : row == 1 ? 1.0
                                            : 1.089);
        }
        return xyz;
    }
};

// The caller owns the result and must release it. Exactly three coordinates are passed, so a
// spectrum has to be created directly with KcColorCreate.
KcColorRef colour(const Vec3& v, int space)
{
    int status = -1;
    KcColorRef c = KcColorCreate(v.data(), 3, space, nullptr, &status);
    return c;
}

// The buffer holds three values, so this is for colours of three coordinates. measuredColourIs
// asks for the number first because it also reads spectra.
Vec3 coordinatesOf(KcColorRef c)
{
    Vec3 v{};
    int status = -1;
    KcColorGetCoordinates(c, v.data(), &status);
    return v;
}

// Copies the values and leaves the array alone, so batches can be compared after later queries.
// With a count of 0 or less the loop never touches the pointer, which is what makes a null array
// at the end of a sequence harmless.
std::vector<Vec3> read(KcColorRef* array, int count)
{
    std::vector<Vec3> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(coordinatesOf(array[i]));
    }
    return values;
}

// Measures drive values on the display and hands them to the object.
int measureInto(KcDisplayProfileObjectRef object, const std::vector<Vec3>& drives,
                const SimulatedDisplay& display)
{
    std::vector<KcColorRef> rgb;
    std::vector<KcColorRef> xyz;
    // Both vectors grow together, so drive i and measurement i stay a pair, which is how the call
    // below receives them.
    for (const Vec3& d : drives) {
        rgb.push_back(colour(d, kKcColorSpaceRGB));
        xyz.push_back(colour(display.measure(d), kKcColorSpaceXYZ));
    }
    const int status = KcDiplayProfileObjectSetPatches(object, rgb.data(), xyz.data(), int(drives.size()));
    // The colours can go right after the call. Tests read the measurements later through the
    // object, so it must not depend on these handles.
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        KcColorRelease(rgb[i]);
        KcColorRelease(xyz[i]);
    }
    return status;
}

std::vector<Vec3> nextBatch(KcDisplayProfileObjectRef object, int* status)
{
    // Starts at -1 so that a call that leaves the count unwritten yields an empty batch, which the
    // size checks of the tests then catch.
    int count = -1;
    KcColorRef* batch = KcDisplayProfileObjectGetNextTarget(object, &count, status);
    return read(batch, count);
}

// Owns one parameters handle for the length of a test, also when a failed check returns early.
// Declared before an Object, it is destroyed after it, as C++ destroys locals in reverse order.
struct Params
{
    KcProfileParamsRef p = nullptr;
    Params()
    {
        int status = -1;
        p = KcProfileDisplayParamsCreate(&status);
    }
    ~Params() { KcProfileDisplayParamsRelease(p); }
};

// Owns a display-profile object built from the parameters as they are at this moment. Settings
// made on the caller's handle afterwards reach it only through
// KcDisplayProfileObjectModifyParameters.
struct Object
{
    KcDisplayProfileObjectRef o = nullptr;
    explicit Object(KcProfileParamsRef params)
    {
        int status = -1;
        o = KcDisplayProfileObjectRefCreate(params, &status);
    }
    ~Object() { KcDisplayProfileObjectRefRelease(o); }
};

// No length is passed, so the text must end with a zero unit. The caller releases the result.
KcUniStringRef text(const char16_t* s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s));
}

// One setter with the getters that must give its value back.
struct RoundTrip
{
    // Also serves as the name of the data row, so it should be unique within its table.
    const char* name;
    std::function<void(KcProfileParamsRef, int*)> set;
    // Reports through QCOMPARE and returns nothing. It must rely on the handle alone, because
    // parameterRoundTrip runs it a second time on the object's own copy.
    std::function<void(KcProfileParamsRef)> check;
};

const std::vector<RoundTrip>& roundTrips();

} // namespace

Q_DECLARE_METATYPE(Vec3)

class TestQuarzelDisplayObject : public QObject
{
    Q_OBJECT

private slots:
    void parameterDefaults();
    void parameterRoundTrip_data();
    void parameterRoundTrip();
    void customAttributesStayShared();
    void parameterRefusals_data();
    void parameterRefusals();

    void initialSet_data();
    void initialSet();
    void sequence_data();
    void sequence();
    void calibration_data();
    void calibration();
    void previews();
    void targetsForColours();
    void repeatedDrivesAreAveraged();
    void badBatchIsRefusedWhole();
    void spectralMeasurement();
    void modifiedTargetsKeepMeasurements();
    void concurrentUse();

    void uniformityTargets();
};

void TestQuarzelDisplayObject::parameterDefaults()
{
    Params params;
    QVERIFY(params.p);
    // Starts at -1, which is not the success value 0, so the later comparison also shows that a
    // status was written at all.
    int st = -1;
    QCOMPARE(KcProfileDisplayParamsGetProfileVersion(params.p, &st), 4);
    QCOMPARE(KcProfileDisplayParamsGetChromaticAdaptation(params.p, &st), 2);
    QCOMPARE(KcProfileDisplayParamsGetProfileType(params.p, &st), 1);
    QCOMPARE(KcProfileDisplayParamsGetDisplayType(params.p, &st), 1);
    // Type 5 is the one that setting a daylight temperature selects, so this default and the 6504
    // K below belong together. The refusal rows repeat several of these defaults and have to
    // change with them.
    QCOMPARE(KcProfileDisplayParamsGetWhitePointType(params.p, &st), 5);
    QCOMPARE(KcProfileDisplayParamsGetWhitePointDaylightTemp(params.p, &st), 6504);
    QCOMPARE(KcProfileDisplayParamsGetGammaType(params.p, &st), 0);
    QCOMPARE(KcProfileDisplayParamsGetGamma(params.p, &st), 2.2);
    QCOMPARE(KcProfileDisplayParamsGetLuminanceType(params.p, &st), 0);
    QCOMPARE(KcProfileDisplayParamsGetTargetLuminosity(params.p, &st), 120.0);
    QCOMPARE(KcProfileDisplayParamsGetContrastRatio(params.p, &st), 0.0);
    QCOMPARE(KcProfileDisplayParamsGetAmbient(params.p, &st), 0.0);
    QCOMPARE(KcProfileDisplayParamsGetUseCIECAM02(params.p, &st), false);
    QCOMPARE(KcProfileDisplayParamsGetNumIterativeGridPoints(params.p, &st), 5);
    QCOMPARE(KcProfileDisplayParamsGetNumInitialPatchSet(params.p, &st), 19);
    QCOMPARE(KcProfileDisplayParamsGetHasInternalLUTs(params.p, &st), false);
    QCOMPARE(st, 0);
    // Maps that were never set come back as null with a success status. Null here means absent,
    // not failed.
    QVERIFY(!KcProfileDisplayParamsGetCustomAttributes(params.p, &st));
    QVERIFY(!KcProfileDisplayParamsGetDictTagMap(params.p, &st));
    QCOMPARE(st, 0);
}

namespace {

// T is deduced from both arguments and must agree exactly: a getter returning double needs 350.0,
// as 350 would not compile.
template <class T>
std::function<void(KcProfileParamsRef)> expect(T (*getter)(KcProfileParamsRef, int*), T value)
{
    // A failed QCOMPARE returns from this lambda only. The test is marked as failed, but its
    // caller carries on with the next statement.
    return [getter, value](KcProfileParamsRef p) {
        int st = -1;
        QCOMPARE(getter(p, &st), value);
        QCOMPARE(st, 0);
    };
}

std::function<void(KcProfileParamsRef)> all(std::vector<std::function<void(KcProfileParamsRef)>> checks)
{
    // The vector is captured by value because the list written in the table row is gone by the
    // time the check runs. Later checks still run after an earlier one has failed.
    return [checks](KcProfileParamsRef p) {
        for (const auto& check : checks) {
            check(p);
        }
    };
}

// Builds the check for both measured settings, which differ in their getter and in the extra
// luminance value. Only the first coordinate is compared: 0.25 for the flat spectrum, 80.0 for the
// Yxy white.
std::function<void(KcProfileParamsRef)> measuredColourIs(bool luminance, const QString& name, int space,
                                                         double first)
{
    return [=](KcProfileParamsRef p) {
        KcUniStringRef n = nullptr;
        KcColorRef c = nullptr;
        double lum = -1.0;
        int st = -1;
        if (luminance) {
            KcProfileDisplayParamsGetMeasuredLuminance(p, &n, &c, &lum, &st);
            // Must match the 95.5 that setMeasured passes in.
            QCOMPARE(lum, 95.5);
        } else {
            KcProfileDisplayParamsGetMeasuredWhitePoint(p, &n, &c, &st);
        }
        QCOMPARE(st, 0);
        QVERIFY(n && c);
        QCOMPARE(textOf(n), name);
        QCOMPARE(KcColorGetColorSpace(c, &st), space);
        // The size comes from the colour itself, as the rows use both 36 spectral samples and 3
        // Yxy values.
        std::vector<double> values(std::size_t(KcColorGetNumberOfCoordinates(c, &st)));
        KcColorGetCoordinates(c, values.data(), &st);
        QCOMPARE(values.front(), first);
        // The name and colour from these getters are released here, unlike the maps from the map
        // getters, which the tests leave alone.
        KcUniStringRelease(n);
        KcColorRelease(c);
    };
}

// Serves the accepting rows and the refusing ones. The setter writes st last, so a row sees the
// setter's verdict and not that of creating the colour. The two names are repeated in the
// round-trip rows.
void setMeasured(KcProfileParamsRef p, int* st, bool luminance, std::vector<double> values, int space)
{
    KcColorRef c = KcColorCreate(values.data(), int(values.size()), space, nullptr, st);
    KcUniStringRef name = text(luminance ? u"Booth" : u"Paper");
    if (luminance) {
        KcProfileDisplayParamsSetMeasuredLuminance(p, name, c, 95.5, st);
    } else {
        KcProfileDisplayParamsSetMeasuredWhitePoint(p, name, c, st);
    }
    // Both are released before the check runs, so the parameters must keep their own hold on the
    // name and the colour.
    KcUniStringRelease(name);
    KcColorRelease(c);
}

const std::vector<RoundTrip>& roundTrips()
{
    using P = KcProfileParamsRef;
    // Built once on the first call, so an index stays valid between the data slot and the test.
    // Several rows also check the type a setter selects. White: 0 illuminant, 1 native, 4 Yu'v', 5
    // daylight, 6 measured. Tone: 0 gamma, 1 custom, 2 sRGB, 3 native. A contrast ratio of -1 and
    // a grid of 0 are accepted values.
    static const std::vector<RoundTrip> trips = {
        {"contrast ratio", [](P p, int* st) { KcProfileDisplayParamsSetContrastRatio(p, 350.0, st); },
         expect(&KcProfileDisplayParamsGetContrastRatio, 350.0)},
        {"unknown contrast ratio", [](P p, int* st) { KcProfileDisplayParamsSetContrastRatio(p, -1.0, st); },
         expect(&KcProfileDisplayParamsGetContrastRatio, -1.0)},
        {"black luminance", [](P p, int* st) { KcProfileDisplayParamsSetBlackLuminance(p, 0.35, st); },
         expect(&KcProfileDisplayParamsGetBlackLuminance, 0.35)},
        {"ambient", [](P p, int* st) { KcProfileDisplayParamsSetAmbient(p, 64.0, st); },
         expect(&KcProfileDisplayParamsGetAmbient, 64.0)},
        {"target luminance", [](P p, int* st) { KcProfileDisplayParamsSetTargetLuminosity(p, 160.0, st); },
         expect(&KcProfileDisplayParamsGetTargetLuminosity, 160.0)},
        {"gamma", [](P p, int* st) { KcProfileDisplayParamsSetGamma(p, 1.8, st); },
         all({expect(&KcProfileDisplayParamsGetGamma, 1.8), expect(&KcProfileDisplayParamsGetGammaType, 0)})},
        {"grid 7", [](P p, int* st) { KcProfileDisplayParamsSetNumIterativeGridPoints(p, 7, st); },
         expect(&KcProfileDisplayParamsGetNumIterativeGridPoints, 7)},
        {"grid unset", [](P p, int* st) { KcProfileDisplayParamsSetNumIterativeGridPoints(p, 0, st); },
         expect(&KcProfileDisplayParamsGetNumIterativeGridPoints, 0)},
        {"initial 27", [](P p, int* st) { KcProfileDisplayParamsSetNumInitialPatchSet(p, 27, st); },
         expect(&KcProfileDisplayParamsGetNumInitialPatchSet, 27)},
        {"version 2", [](P p, int* st) { KcProfileDisplayParamsSetProfileVersion(p, 2, st); },
         expect(&KcProfileDisplayParamsGetProfileVersion, 2)},
        {"CAT02", [](P p, int* st) { KcProfileDisplayParamsSetChromaticAdaptation(p, 5, st); },
         expect(&KcProfileDisplayParamsGetChromaticAdaptation, 5)},
        {"table type", [](P p, int* st) { KcProfileDisplayParamsSetProfileType(p, 0, st); },
         expect(&KcProfileDisplayParamsGetProfileType, 0)},
        {"projector", [](P p, int* st) { KcProfileDisplayParamsSetDisplayType(p, 0, st); },
         expect(&KcProfileDisplayParamsGetDisplayType, 0)},
        {"luminance type", [](P p, int* st) { KcProfileDisplayParamsSetLuminanceType(p, 4, st); },
         expect(&KcProfileDisplayParamsGetLuminanceType, 4)},
        {"daylight white", [](P p, int* st) { KcProfileDisplayParamsSetWhitePointDaylightTemp(p, 5000, st); },
         all({expect(&KcProfileDisplayParamsGetWhitePointDaylightTemp, 5000),
              expect(&KcProfileDisplayParamsGetWhitePointType, 5)})},
        {"CIE illuminant", [](P p, int* st) { KcProfileDisplayParamsSetWhitePointCIEIlluminant(p, 1, st); },
         all({expect(&KcProfileDisplayParamsGetWhitePointCIEIlluminant, 1),
              expect(&KcProfileDisplayParamsGetWhitePointType, 0)})},
        {"native white", [](P p, int* st) { KcProfileDisplayParamsSetNativeWhitePoint(p, st); },
         expect(&KcProfileDisplayParamsGetWhitePointType, 1)},
        {"sRGB tone", [](P p, int* st) { KcProfileDisplayParamsSetSRGBGamma(p, st); },
         expect(&KcProfileDisplayParamsGetGammaType, 2)},
        {"native tone", [](P p, int* st) { KcProfileDisplayParamsSetNativeGamma(p, st); },
         expect(&KcProfileDisplayParamsGetGammaType, 3)},
        {"hit target luminance",
         [](P p, int* st) { KcProfileDisplayParamsSetHitTargetLuminosity(p, true, st); },
         expect(&KcProfileDisplayParamsGetHitTargetLuminosity, true)},
        {"CIECAM02", [](P p, int* st) { KcProfileDisplayParamsSetUseCIECAM02(p, true, st); },
         expect(&KcProfileDisplayParamsGetUseCIECAM02, true)},
        {"internal tables", [](P p, int* st) { KcProfileDisplayParamsSetHasInternalLUTs(p, true, st); },
         expect(&KcProfileDisplayParamsGetHasInternalLUTs, true)},
        {"linear video tables",
         [](P p, int* st) { KcProfileDisplayParamsSetApplyLinearVideoLuts(p, true, st); },
         expect(&KcProfileDisplayParamsGetApplyLinearVideoLuts, true)},
        {"custom tone",
         [](P p, int* st) { KcProfileDisplayParamsSetCustomGamma(p, 2.4, 0.95, 0.05, 0.08, 0.04, st); },
         [](P p) {
             double g = 0, a = 0, b = 0, c = 0, d = 0;
             int st = -1;
             KcProfileDisplayParamsGetCustomGamma(p, &g, &a, &b, &c, &d, &st);
             QCOMPARE(st, 0);
             // Comparing the five values as one vector also catches two of them being swapped,
             // since they all differ.
             QCOMPARE(std::vector<double>({g, a, b, c, d}),
                      std::vector<double>({2.4, 0.95, 0.05, 0.08, 0.04}));
             QCOMPARE(KcProfileDisplayParamsGetGammaType(p, &st), 1);
         }},
        {"white Yxy from a measurement mode",
         [](P p, int* st) { KcProfileDisplayParamsSetWhiteYxy(p, 110.0, 0.3457, 0.3585, 7, st); },
         [](P p) {
             double Y = 0, x = 0, y = 0;
             int st = -1;
             KcProfileDisplayParamsGetWhiteYxy(p, &Y, &x, &y, &st);
             QCOMPARE(st, 0);
             QCOMPARE(std::vector<double>({Y, x, y}), std::vector<double>({110.0, 0.3457, 0.3585}));
             // The type is the caller's 7, passed to the setter and given back unchanged. Type 4
             // is refused there, as a row of refusals() shows; the Yu'v' setter selects that one
             // itself.
             QCOMPARE(KcProfileDisplayParamsGetWhitePointType(p, &st), 7);
         }},
        {"white Yu'v'",
         [](P p, int* st) { KcProfileDisplayParamsSetWhiteYupvp(p, 90.0, 0.2092, 0.4881, st); },
         [](P p) {
             double Y = 0, u = 0, v = 0;
             int st = -1;
             KcProfileDisplayParamsGetWhiteYupvp(p, &Y, &u, &v, &st);
             QCOMPARE(st, 0);
             QCOMPARE(std::vector<double>({Y, u, v}), std::vector<double>({90.0, 0.2092, 0.4881}));
             QCOMPARE(KcProfileDisplayParamsGetWhitePointType(p, &st), 4);
         }},
        {"measured luminance",
         [](P p, int* st) { setMeasured(p, st, true, std::vector<double>(36, 0.25), kKcColorSpaceSpectral); },
         all({measuredColourIs(true, QStringLiteral("Booth"), kKcColorSpaceSpectral, 0.25),
              expect(&KcProfileDisplayParamsGetLuminanceType, 3)})},
        {"measured white",
         [](P p, int* st) {
             // Luminance 80 with chromaticity 0.34, 0.35. The check looks for the 80.0 as the
             // first coordinate.
             setMeasured(p, st, false, {80.0, 0.34, 0.35}, kKcColorSpaceYxy);
         },
         all({measuredColourIs(false, QStringLiteral("Paper"), kKcColorSpaceYxy, 80.0),
              expect(&KcProfileDisplayParamsGetWhitePointType, 6)})},
        {"dictionary",
         [](P p, int* st) {
             KcNameValueMapRef map = KcNameValueMapCreate(st);
             KcUniStringRef key = text(u"ProjectorProfile");
             KcUniStringRef value = text(u"True");
             KcNameValueMapAddValue(map, key, value, st);
             KcProfileDisplayParamsSetDictTagMap(p, map, st);
             // The parameters keep a copy: a later change of the caller's map
             // is not theirs.
             KcUniStringRef other = text(u"False");
             // Passing no status leaves st at the result of KcProfileDisplayParamsSetDictTagMap,
             // the call this row is about. Were the map shared, the check would find this second
             // value for the same key.
             KcNameValueMapAddValue(map, key, other, nullptr);
             KcUniStringRelease(other);
             KcUniStringRelease(key);
             KcUniStringRelease(value);
             KcNameValueMapRelease(map);
         },
         [](P p) {
             // The value found is released below together with the key made here. The map itself
             // is not, so it is used as belonging to the parameters.
             int st = -1;
             KcNameValueMapRef map = KcProfileDisplayParamsGetDictTagMap(p, &st);
             QVERIFY(map);
             KcUniStringRef key = text(u"ProjectorProfile");
             KcUniStringRef value = KcNameValueMapGetValue(map, key, &st);
             QCOMPARE(textOf(value), QStringLiteral("True"));
             KcUniStringRelease(value);
             KcUniStringRelease(key);
         }},
    };
    return trips;
}

} // namespace

void TestQuarzelDisplayObject::parameterRoundTrip_data()
{
    QTest::addColumn<int>("trip");
    for (std::size_t i = 0; i < roundTrips().size(); ++i) {
        // Only the index goes into the row. The functions stay in the static table, and no
        // metatype is needed for them.
        QTest::newRow(roundTrips()[i].name) << int(i);
    }
}

void TestQuarzelDisplayObject::parameterRoundTrip()
{
    QFETCH(int, trip);
    Params params;
    int st = -1;
    // Each row starts from fresh parameters, so what the check finds comes from this setter or
    // from the defaults.
    roundTrips()[std::size_t(trip)].set(params.p, &st);
    QCOMPARE(st, 0);
    roundTrips()[std::size_t(trip)].check(params.p);
    // An object's copy of the parameters answers the same.
    Object object(params.p);
    QVERIFY(object.o);
    // Goes from the public handle to the C++ object behind it, which is how the test reaches the
    // copy of the parameters.
    auto* held = quarzel::core::tryResolve<quarzel::display::DisplayProfileObject>(object.o);
    QVERIFY(held);
    // The copy is wrapped as a handle again so that the same public getters can read it. What
    // parameters() returns lives at least until the end of this statement, so the pointer holds
    // for the whole check.
    roundTrips()[std::size_t(trip)].check(
        quarzel::core::toHandle<KcProfileParamsRef>(held->parameters().get()));
}

void TestQuarzelDisplayObject::customAttributesStayShared()
{
    Params params;
    int st = -1;
    KcNameValueMapRef map = KcNameValueMapCreate(&st);
    KcProfileDisplayParamsSetCustomAttributes(params.p, map, &st);
    QCOMPARE(st, 0);
    KcUniStringRef key = text(u"Veltrim");
    KcUniStringRef value = text(u"True");
    // The entry is added after the map was handed over. The parameters can find it only if they
    // refer to this map, the opposite of the dictionary, which is copied.
    KcNameValueMapAddValue(map, key, value, &st);
    // The caller gives up its handle before the lookup, so the parameters must keep the map alive
    // on their own.
    KcNameValueMapRelease(map);

    KcNameValueMapRef held = KcProfileDisplayParamsGetCustomAttributes(params.p, &st);
    QCOMPARE(st, 0);
    KcUniStringRef found = KcNameValueMapGetValue(held, key, &st);
    QCOMPARE(textOf(found), QStringLiteral("True"));
    KcUniStringRelease(found);
    KcUniStringRelease(key);
    KcUniStringRelease(value);
}

namespace {

// Setters that must be refused with a status, the getters still answering
// the defaults afterwards.
struct Refusal
{
    // Reuses the pair with another meaning: set is the call to be refused, and check expects the
    // default and not the value passed in.
    RoundTrip trip;
    int status;
};

const std::vector<Refusal>& refusals()
{
    using P = KcProfileParamsRef;
    // Expected values follow parameterDefaults. The status depends on the kind of mistake: a
    // number outside the range gives PR_OUT_OF_RANGE, a NaN gives PR_BAD_PARAMETER. NaN needs its
    // own test because comparing it with either limit is false.
    static const std::vector<Refusal> rows = {
        {{"grid of 6", [](P p, int* st) { KcProfileDisplayParamsSetNumIterativeGridPoints(p, 6, st); },
          expect(&KcProfileDisplayParamsGetNumIterativeGridPoints, 5)},
         PR_OUT_OF_RANGE},
        {{"set of 20", [](P p, int* st) { KcProfileDisplayParamsSetNumInitialPatchSet(p, 20, st); },
          expect(&KcProfileDisplayParamsGetNumInitialPatchSet, 19)},
         PR_OUT_OF_RANGE},
        {{"version 3", [](P p, int* st) { KcProfileDisplayParamsSetProfileVersion(p, 3, st); },
          expect(&KcProfileDisplayParamsGetProfileVersion, 4)},
         PR_OUT_OF_RANGE},
        {{"adaptation -1", [](P p, int* st) { KcProfileDisplayParamsSetChromaticAdaptation(p, -1, st); },
          expect(&KcProfileDisplayParamsGetChromaticAdaptation, 2)},
         PR_OUT_OF_RANGE},
        {{"gamma 0", [](P p, int* st) { KcProfileDisplayParamsSetGamma(p, 0.0, st); },
          expect(&KcProfileDisplayParamsGetGamma, 2.2)},
         PR_INVALID_GAMMA},
        {{"negative black", [](P p, int* st) { KcProfileDisplayParamsSetBlackLuminance(p, -0.1, st); },
          expect(&KcProfileDisplayParamsGetBlackLuminance, 0.0)},
         PR_OUT_OF_RANGE},
        {{"NaN ambient", [](P p, int* st) { KcProfileDisplayParamsSetAmbient(p, std::nan(""), st); },
          expect(&KcProfileDisplayParamsGetAmbient, 0.0)},
         PR_BAD_PARAMETER},
        {{"daylight 500 K", [](P p, int* st) { KcProfileDisplayParamsSetWhitePointDaylightTemp(p, 500, st); },
          expect(&KcProfileDisplayParamsGetWhitePointDaylightTemp, 6504)},
         PR_OUT_OF_RANGE},
        {{"Yxy white of type 4",
          [](P p, int* st) { KcProfileDisplayParamsSetWhiteYxy(p, 100, 0.31, 0.33, 4, st); },
          expect(&KcProfileDisplayParamsGetWhitePointType, 5)},
         PR_BAD_PARAMETER},
        {{"measured white in Lab",
          [](P p, int* st) {
              // Lab is a valid space for a colour, and the refusal comes from the setter. The type
              // must stay at 5 and not move to the 6 of a measured white.
              setMeasured(p, st, false, {50.0, 0.0, 0.0}, kKcColorSpaceLab);
          },
          expect(&KcProfileDisplayParamsGetWhitePointType, 5)},
         PR_COLORSPACE_NOTSUPPORTED},
        {{"measured luminance of 10 samples",
          [](P p, int* st) { setMeasured(p, st, true, std::vector<double>(10, 0.1), kKcColorSpaceSpectral); },
          expect(&KcProfileDisplayParamsGetLuminanceType, 0)},
         PR_WRONG_NUM_SPECTRALS},
        {{"colour handle as parameters",
          [](P, int* st) {
              KcColorRef c = colour({1.0, 2.0, 3.0}, kKcColorSpaceRGB);
              // The handle is live but belongs to a colour. The library must check the kind of a
              // handle and not just that it exists, before it reads the memory behind it as
              // parameters.
              KcProfileDisplayParamsSetGamma(reinterpret_cast<P>(c), 2.4, st);
              KcColorRelease(c);
          },
          expect(&KcProfileDisplayParamsGetGamma, 2.2)},
         PR_INVALID_HANDLE},
    };
    return rows;
}

} // namespace

void TestQuarzelDisplayObject::parameterRefusals_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < refusals().size(); ++i) {
        QTest::newRow(refusals()[i].trip.name) << int(i);
    }
}

void TestQuarzelDisplayObject::parameterRefusals()
{
    QFETCH(int, row);
    const Refusal& refusal = refusals()[std::size_t(row)];
    Params params;
    // Created after the parameters, so that what it collects comes from the setter call that
    // follows.
    RefusalLog log;
    int st = -1;
    refusal.trip.set(params.p, &st);
    QCOMPARE(st, refusal.status);
    // A refusal has to be logged exactly once. A setter that logs and then calls another function
    // that logs as well would fail here.
    QCOMPARE(log.lines().size(), 1);
    refusal.trip.check(params.p);
}

void TestQuarzelDisplayObject::initialSet_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("greys");
    // The sizes are eight corner colours plus the inner greys: 8 + 3 = 11, 8 + 11 = 19 and 8 + 19
    // = 27.
    QTest::newRow("small") << 11 << 3;
    QTest::newRow("medium") << 19 << 11;
    QTest::newRow("large") << 27 << 19;
}

void TestQuarzelDisplayObject::initialSet()
{
    QFETCH(int, size);
    QFETCH(int, greys);
    Params params;
    int st = -1;
    KcProfileDisplayParamsSetNumInitialPatchSet(params.p, size, &st);
    Object object(params.p);
    const std::vector<Vec3> batch = nextBatch(object.o, &st);
    QCOMPARE(st, 0);
    QCOMPARE(int(batch.size()), size);
    // Compares doubles exactly, which works because the corner values 0 and 255 are whole numbers.
    // Rounding errors in the library's set would show up here.
    auto has = [&batch](const Vec3& v) { return std::find(batch.begin(), batch.end(), v) != batch.end(); };
    for (const Vec3& full : std::vector<Vec3>{{255, 255, 255},
                                              {0, 0, 0},
                                              {255, 0, 0},
                                              {0, 255, 0},
                                              {0, 0, 255},
                                              {0, 255, 255},
                                              {255, 0, 255},
                                              {255, 255, 0}}) {
        QVERIFY2(has(full), qPrintable(QStringLiteral("%1 %2 %3").arg(full[0]).arg(full[1]).arg(full[2])));
    }
    std::vector<double> ramp;
    for (const Vec3& v : batch) {
        // Black and white are left out because they were already found among the corners. Counting
        // them would give two more than the greys column.
        if (v[0] == v[1] && v[1] == v[2] && v[0] > 0 && v[0] < 255) {
            ramp.push_back(v[0]);
        }
    }
    QCOMPARE(int(ramp.size()), greys);
    QVERIFY(std::is_sorted(ramp.begin(), ramp.end()));
    // Sorted and without equal neighbours together means strictly rising, so no grey is measured
    // twice.
    QVERIFY(std::adjacent_find(ramp.begin(), ramp.end()) == ramp.end());
    // Nothing measured yet: asking again gives the same set.
    QCOMPARE(nextBatch(object.o, &st), batch);
}

void TestQuarzelDisplayObject::sequence_data()
{
    QTest::addColumn<int>("profileType");
    QTest::addColumn<int>("gridPoints");
    QTest::addColumn<int>("expected");
    // The ramp has 11 steps, and a table adds the cube of the grid points: 4 gives 64, 5 gives
    // 125, 7 gives 343. For a matrix profile the grid setting adds nothing.
    QTest::newRow("matrix") << 1 << 5 << 11;
    QTest::newRow("table of 4") << 0 << 4 << 11 + 64;
    QTest::newRow("table of 5") << 0 << 5 << 11 + 125;
    QTest::newRow("table of 7") << 0 << 7 << 11 + 343;
}

void TestQuarzelDisplayObject::sequence()
{
    QFETCH(int, profileType);
    QFETCH(int, gridPoints);
    QFETCH(int, expected);
    Params params;
    int st = -1;
    KcProfileDisplayParamsSetProfileType(params.p, profileType, &st);
    KcProfileDisplayParamsSetNumIterativeGridPoints(params.p, gridPoints, &st);
    Object object(params.p);
    const SimulatedDisplay display;

    // The inner call fetches the initial set, and measuring it moves the object on. The next batch
    // depends on it, because it is made from the provisional calibration.
    QCOMPARE(measureInto(object.o, nextBatch(object.o, &st), display), 0);
    const std::vector<Vec3> verification = nextBatch(object.o, &st);
    QCOMPARE(st, 0);
    QCOMPARE(int(verification.size()), expected);
    // The ramp comes first, from black to white, then the grid.
    QCOMPARE(verification.front(), Vec3({0, 0, 0}));
    for (int k = 1; k < 11; ++k) {
        for (int c = 0; c < 3; ++c) {
            // Each channel must rise on its own. A flat or falling step in one channel would be
            // hidden if only the luminance were compared.
            QVERIFY(verification[std::size_t(k)][c] > verification[std::size_t(k - 1)][c]);
        }
    }
    if (profileType == 0) {
        QCOMPARE(verification[11], Vec3({0, 0, 0}));
        // The last grid point equals the last ramp step, the calibrated white, and not necessarily
        // 255, 255, 255. So the grid passes through the same calibration as the ramp.
        QCOMPARE(verification.back(), verification[10]);
    }

    QCOMPARE(measureInto(object.o, verification, display), 0);
    int count = -1;
    KcColorRef* done = KcDisplayProfileObjectGetNextTarget(object.o, &count, &st);
    // With the whole batch measured, the end is null and 0 with a success status, which a
    // measuring loop can use as its stop condition.
    QVERIFY(!done);
    QCOMPARE(count, 0);
    QCOMPARE(st, 0);
}

void TestQuarzelDisplayObject::calibration_data()
{
    QTest::addColumn<double>("displayGamma");
    QTest::addColumn<int>("tone");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<int>("illuminant");
    QTest::addColumn<double>("luminance");
    // tone: gamma type; illuminant: -1 the default daylight of 6504 K;
    // luminance: the target white in cd/m², 0 the default 120, which the
    // display of 100 cd/m² does not reach.
    QTest::newRow("2.2 display, gamma 2.2, 6504 K") << 2.2 << 0 << 2.2 << -1 << 0.0;
    QTest::newRow("2.2 display, gamma 1.8") << 2.2 << 0 << 1.8 << -1 << 0.0;
    QTest::newRow("2.4 display, gamma 2.2, D50") << 2.4 << 0 << 2.2 << 0 << 0.0;
    QTest::newRow("1.9 display, sRGB tone, D75") << 1.9 << 2 << 0.0 << 3 << 0.0;
    // The one row whose target lies below the display's 100 cd/m², so it leads to the luminance
    // check at the end of calibration().
    QTest::newRow("2.2 display dimmed to 60 cd/m2") << 2.2 << 0 << 2.2 << -1 << 60.0;
}

void TestQuarzelDisplayObject::calibration()
{
    QFETCH(double, displayGamma);
    QFETCH(int, tone);
    QFETCH(double, gamma);
    QFETCH(int, illuminant);
    QFETCH(double, luminance);
    Params params;
    int st = -1;
    // Zero leaves the default of 120 in place, which is above what this display can show.
    if (luminance > 0.0) {
        KcProfileDisplayParamsSetTargetLuminosity(params.p, luminance, &st);
    }
    if (tone == 2) {
        KcProfileDisplayParamsSetSRGBGamma(params.p, &st);
    } else {
        KcProfileDisplayParamsSetGamma(params.p, gamma, &st);
    }
    if (illuminant >= 0) {
        KcProfileDisplayParamsSetWhitePointCIEIlluminant(params.p, illuminant, &st);
    }
    Object object(params.p);
    SimulatedDisplay display;
    display.gamma = displayGamma;
    // The parameters are already fixed at this point, since the object took its copy when it was
    // created above.
    QCOMPARE(measureInto(object.o, nextBatch(object.o, &st), display), 0);
    const std::vector<Vec3> ramp = nextBatch(object.o, &st);
    QCOMPARE(int(ramp.size()), 11);

    // The calibrated ramp measured on the display follows the target tone
    // curve between its black and white...
    const Vec3 black = display.measure(ramp.front());
    const Vec3 white = display.measure(ramp.back());
    for (int k = 1; k < 10; ++k) {
        const double t = k / 10.0;
        // For example level 0.5 with gamma 1.8 asks for 0.5^1.8, about 0.287 of the range. On the
        // display of gamma 2.2 each channel then needs about 0.287^(1 / 2.2) = 0.567 of its drive
        // at white.
        const double target =
            tone == 2 ? (t <= 0.04045 ? t / 12.92 : std::pow((t + 0.055) / 1.055, 2.4)) : std::pow(t, gamma);
        // The display adds its black to every patch. Without subtracting it the dark levels would
        // read too high against a curve that starts at zero.
        const double measured = (display.measure(ramp[std::size_t(k)])[1] - black[1]) / (white[1] - black[1]);
        QVERIFY2(std::abs(measured - target) < 0.01,
                 qPrintable(QStringLiteral("level %1: %2 for %3").arg(t).arg(measured).arg(target)));
    }
    // ...and its white has the target chromaticity (CIE daylight xy of the
    // D-series: D50 0.3457, 0.3585; D65 at 6504 K 0.3127, 0.3291; D75
    // 0.2990, 0.3150).
    const double x[] = {0.3457, 0.0, 0.0, 0.2990};
    const double y[] = {0.3585, 0.0, 0.0, 0.3150};
    const double wantX = illuminant < 0 ? 0.3127 : x[illuminant];
    const double wantY = illuminant < 0 ? 0.3291 : y[illuminant];
    // The black is taken off first because it has the display's own chromaticity and would pull
    // the result away from a D50 or D75 target.
    const double sum = white[0] - black[0] + white[1] - black[1] + white[2] - black[2];
    QVERIFY(std::abs((white[0] - black[0]) / sum - wantX) < 0.002);
    QVERIFY(std::abs((white[1] - black[1]) / sum - wantY) < 0.002);
    if (luminance > 0.0) {
        // The measured white still contains the black of 0.2, which the margin of 1 cd/m² covers.
        QVERIFY2(std::abs(white[1] - luminance) < 1.0, qPrintable(QString::number(white[1])));
    } else {
        // Full output within the display: one channel is at 255.
        QCOMPARE(std::max({ramp.back()[0], ramp.back()[1], ramp.back()[2]}), 255.0);
    }
}

void TestQuarzelDisplayObject::previews()
{
    Params params;
    int st = -1;
    Object matrix(params.p);
    int count = -1;
    // The flag selects the set: false gives the initial patches, true the grid of the profile.
    KcColorRef* initial = KcDisplayProfileObjectGetTargetPreview(matrix.o, &count, false, &st);
    QCOMPARE(st, 0);
    QCOMPARE(count, 19);
    QCOMPARE(coordinatesOf(initial[0]), Vec3({255, 255, 255}));
    // Reset so that the 0 expected below has to be written by the call and is not left over from
    // before.
    count = -1;
    // A matrix profile has no grid, so there is nothing to preview. That counts as an empty
    // answer, not as an error.
    QVERIFY(!KcDisplayProfileObjectGetTargetPreview(matrix.o, &count, true, &st));
    QCOMPARE(count, 0);
    QCOMPARE(st, 0);
    // The first preview stays readable while another query is answered.
    QCOMPARE(coordinatesOf(initial[18]), Vec3({255, 255, 0}));

    KcProfileDisplayParamsSetProfileType(params.p, 0, &st);
    KcProfileDisplayParamsSetNumIterativeGridPoints(params.p, 4, &st);
    // A new object is needed because the first one took its copy before the type and the grid were
    // changed.
    Object table(params.p);
    KcColorRef* grid = KcDisplayProfileObjectGetTargetPreview(table.o, &count, true, &st);
    QCOMPARE(st, 0);
    QCOMPARE(count, 64);
    // Blue varies fastest. With four points per axis the step is 255 / 3 = 85, so entry 1 is one
    // step of blue and entry 63 is white.
    QCOMPARE(coordinatesOf(grid[1]), Vec3({0, 0, 85}));
    QCOMPARE(coordinatesOf(grid[63]), Vec3({255, 255, 255}));
}

void TestQuarzelDisplayObject::targetsForColours()
{
    Params params;
    int st = -1;
    Object object(params.p);
    KcColorRef lab = colour({100.0, 0.0, 0.0}, kKcColorSpaceLab);
    // The conversion needs measurements, so it is refused until some have been handed over, even
    // though the colour itself is valid.
    QVERIFY(!KcDisplayProfileObjectGetTargetForColors(object.o, &lab, 1, &st));
    QCOMPARE(st, int(PR_OBJECT_NOT_INITIALIZED));
    KcColorRelease(lab);

    const SimulatedDisplay display;
    QCOMPARE(measureInto(object.o, nextBatch(object.o, &st), display), 0);
    // The Lab of drive values as the display profile's connection space
    // sees them: relative to the display white, adapted to D50 by Bradford.
    using namespace quarzel::maths;
    const Vec3 white = display.measure({255, 255, 255});
    // Both whites are brought to Y = 1 before the matrix is made: the measured one by its own Y,
    // the D50 white by 0.01 because it is given on a scale of 100.
    const Mat3 toD50 = adaptationMatrix(AdaptationMethod::Bradford, scaled(white, 1.0 / white[1]),
                                        scaled(kIccD50White, 0.01));
    const std::vector<Vec3> drives = {
        {255, 255, 255}, {0, 0, 0}, {200, 100, 50}, {30, 180, 240}, {128, 128, 128}};
    std::vector<KcColorRef> labs;
    for (const Vec3& d : drives) {
        // Dividing by the white's Y makes the values relative, and the result is scaled back by
        // 100 to match kIccD50White. Full drive thus becomes the D50 white itself, Lab 100, 0, 0
        // but for rounding.
        const Vec3 adapted = toD50 * scaled(display.measure(d), 1.0 / white[1]);
        labs.push_back(colour(xyzToLab(scaled(adapted, 100.0), kIccD50White), kKcColorSpaceLab));
    }
    KcColorRef* targets =
        KcDisplayProfileObjectGetTargetForColors(object.o, labs.data(), int(labs.size()), &st);
    QCOMPARE(st, 0);
    const std::vector<Vec3> found = read(targets, int(drives.size()));
    for (std::size_t i = 0; i < drives.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            // Two drive steps out of 255 are allowed, because the library works back from the
            // patches of the initial set and most of these drives are not among them.
            QVERIFY2(std::abs(found[i][c] - drives[i][c]) <= 2.0,
                     qPrintable(QStringLiteral("patch %1 channel %2: %3").arg(i).arg(c).arg(found[i][c])));
        }
    }
    // White is held to the exact value. A drive of 254 would pass the tolerance above but make the
    // display's white slightly darker.
    QCOMPARE(found[0], Vec3({255, 255, 255}));
    for (KcColorRef c : labs) {
        KcColorRelease(c);
    }

    KcColorRef rgb = colour({10, 20, 30}, kKcColorSpaceRGB);
    // The measurements are present this time, so the refusal is due to the colour space alone.
    QVERIFY(!KcDisplayProfileObjectGetTargetForColors(object.o, &rgb, 1, &st));
    QCOMPARE(st, int(PR_COLORSPACE_NOTSUPPORTED));
    KcColorRelease(rgb);
}

void TestQuarzelDisplayObject::repeatedDrivesAreAveraged()
{
    Params params;
    int st = -1;
    Object object(params.p);
    KcColorRef rgb[2] = {colour({255, 255, 255}, kKcColorSpaceRGB),
                         colour({255, 255, 255}, kKcColorSpaceRGB)};
    KcColorRef xyz[2] = {colour({95.0, 100.0, 108.0}, kKcColorSpaceXYZ),
                         colour({96.0, 110.0, 110.0}, kKcColorSpaceXYZ)};
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb, xyz, 1), 0);
    // The second pair goes in a call of its own, so the average must reach across batches and not
    // just within one.
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb + 1, xyz + 1, 1), 0);
    const auto measured =
        quarzel::core::tryResolve<quarzel::display::DisplayProfileObject>(object.o)->measurements();
    // One entry remains for the shared drive, with a count of 2. Y becomes (100 + 110) / 2 = 105
    // and X becomes (95 + 96) / 2 = 95.5.
    QCOMPARE(int(measured.size()), 1);
    QCOMPARE(measured[0].count, 2);
    QCOMPARE(measured[0].xyz[1], 105.0);
    QCOMPARE(measured[0].xyz[0], 95.5);
    for (int i = 0; i < 2; ++i) {
        KcColorRelease(rgb[i]);
        KcColorRelease(xyz[i]);
    }
    Q_UNUSED(st);
}

void TestQuarzelDisplayObject::badBatchIsRefusedWhole()
{
    Params params;
    int st = -1;
    Object object(params.p);
    // The first two drives are valid and only the third exceeds 255. An object that stored patches
    // while checking them would keep two of them.
    KcColorRef rgb[3] = {colour({255, 255, 255}, kKcColorSpaceRGB), colour({0, 0, 0}, kKcColorSpaceRGB),
                         colour({300, 0, 0}, kKcColorSpaceRGB)};
    KcColorRef xyz[3] = {colour({95, 100, 108}, kKcColorSpaceXYZ), colour({0.2, 0.2, 0.2}, kKcColorSpaceXYZ),
                         colour({40, 20, 2}, kKcColorSpaceXYZ)};
    KcColorRef lab = colour({50, 0, 0}, kKcColorSpaceLab);
    RefusalLog log;
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb, xyz, 3), int(PR_OUT_OF_RANGE));
    // The first measurement is valid XYZ and the second is Lab, so the space has to be checked for
    // each entry and not just for the first. The array borrows xyz[0], which is still released
    // once below.
    KcColorRef mixed[2] = {xyz[0], lab};
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb, mixed, 2), int(PR_COLORSPACE_NOTSUPPORTED));
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb, nullptr, 2), int(PR_INVALID_PTR));
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, rgb, xyz, 0), int(PR_BAD_PARAMETER));
    // The object itself is missing in this call, and the other arguments are valid.
    QCOMPARE(KcDiplayProfileObjectSetPatches(nullptr, rgb, xyz, 2), int(PR_INVALID_HANDLE));
    // Five refused calls, one line each.
    QCOMPARE(log.lines().size(), 5);
    // Nothing was kept: the object still asks for its initial set.
    QVERIFY(
        quarzel::core::tryResolve<quarzel::display::DisplayProfileObject>(object.o)->measurements().empty());
    // Had a single patch been kept, the empty check above would fail. The default size of 19 shows
    // that the sequence has not moved on either.
    QCOMPARE(int(nextBatch(object.o, &st).size()), 19);
    for (int i = 0; i < 3; ++i) {
        KcColorRelease(rgb[i]);
        KcColorRelease(xyz[i]);
    }
    KcColorRelease(lab);
}

void TestQuarzelDisplayObject::spectralMeasurement()
{
    // A flat spectral radiance of 0.01 W/(sr m² nm) over 380-730 nm gives
    // 683 x 0.01 x 10 x the sum of y-bar, about 730 cd/m².
    Params params;
    Object object(params.p);
    // From 380 to 730 nm in steps of 10 nm there are (730 - 380) / 10 + 1 = 36 samples. This is
    // also the length that the measured luminance accepts, while 10 samples are refused.
    std::vector<double> flat(36, 0.01);
    int st = -1;
    KcColorRef spectrum = KcColorCreate(flat.data(), 36, kKcColorSpaceSpectral, nullptr, &st);
    KcColorRef rgb = colour({255, 255, 255}, kKcColorSpaceRGB);
    QCOMPARE(KcDiplayProfileObjectSetPatches(object.o, &rgb, &spectrum, 1), 0);
    const auto measured =
        quarzel::core::tryResolve<quarzel::display::DisplayProfileObject>(object.o)->measurements();
    QCOMPARE(int(measured.size()), 1);
    // The object stores XYZ whatever space the measurement came in. The value is absolute in
    // cd/m², so a missing factor for the 10 nm step would be off by ten times.
    QVERIFY(std::abs(measured[0].xyz[1] - 730.0) < 5.0);
    KcColorRelease(spectrum);
    KcColorRelease(rgb);
}

void TestQuarzelDisplayObject::modifiedTargetsKeepMeasurements()
{
    Params params;
    int st = -1;
    Object object(params.p);
    QCOMPARE(measureInto(object.o, nextBatch(object.o, &st), SimulatedDisplay()), 0);
    KcProfileDisplayParamsSetProfileType(params.p, 0, &st);
    // The object holds a copy: changing the caller's parameters alone does
    // nothing until they are handed over.
    QCOMPARE(int(nextBatch(object.o, &st).size()), 11);
    QCOMPARE(KcDisplayProfileObjectModifyParameters(object.o, params.p), 0);
    // The count goes straight to ramp plus grid. If the change had dropped the measurements, the
    // object would ask for its initial set of 19 again.
    QCOMPARE(int(nextBatch(object.o, &st).size()), 11 + 125);
    QCOMPARE(KcDisplayProfileObjectModifyParameters(object.o, nullptr), int(PR_INVALID_HANDLE));
}

void TestQuarzelDisplayObject::concurrentUse()
{
    // A worker hands over batches while another thread keeps asking for
    // targets; the object's lock keeps both consistent.
    Params params;
    int st = -1;
    KcProfileDisplayParamsSetProfileType(params.p, 0, &st);
    Object object(params.p);
    const SimulatedDisplay display;
    // Measured before the worker starts. This also records white once, which counts in the total
    // at the end.
    QCOMPARE(measureInto(object.o, nextBatch(object.o, &st), display), 0);
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            // Each pass adds a grey from 0 to 49 and white again, so the worker both adds new
            // entries and updates an existing one while the other thread reads.
            measureInto(object.o, {{double(i), double(i), double(i)}, {255, 255, 255}}, display);
        }
    });
    // Failures are counted here and compared after the join. A QCOMPARE inside the loop could
    // return while the worker is still joinable, and destroying such a std::thread ends the
    // program.
    int failures = 0;
    for (int i = 0; i < 50; ++i) {
        int count = -1;
        // A local status per call, so nothing in this loop is shared with the worker except the
        // object.
        int status = -1;
        KcDisplayProfileObjectGetTargetPreview(object.o, &count, true, &status);
        failures += (status != 0 || count != 125) ? 1 : 0;
    }
    // From here on this thread is the sole user, so the measurements can be read as a final state.
    worker.join();
    QCOMPARE(failures, 0);
    const auto measured =
        quarzel::core::tryResolve<quarzel::display::DisplayProfileObject>(object.o)->measurements();
    const auto white = std::find_if(measured.begin(), measured.end(), [](const auto& m) {
        return m.rgb == Vec3({255, 255, 255});
    });
    QVERIFY(white != measured.end());
    // Once from the initial set and 50 times from the worker. A lost update would give a smaller
    // number.
    QCOMPARE(white->count, 51);
}

void TestQuarzelDisplayObject::uniformityTargets()
{
    int count = -1;
    int st = -1;
    KcColorRef* greys = KcDisplayUniformityGetPrimaryTarget(15, 5, &count, &st);
    QCOMPARE(st, 0);
    QCOMPARE(count, 5);
    // Each step is 15 percent of 255, or 38.25: 255, 216.75, 178.5, 140.25, 102. Rounded to whole
    // drives, with the half going up, that gives the list.
    const std::vector<Vec3> expected = {
        {255, 255, 255}, {217, 217, 217}, {179, 179, 179}, {140, 140, 140}, {102, 102, 102}};
    QCOMPARE(read(greys, count), expected);

    // With one patch the step of 10 has nothing to act on, and white alone is left.
    KcColorRef* single = KcDisplayUniformityGetPrimaryTarget(10, 1, &count, &st);
    QCOMPARE(count, 1);
    QCOMPARE(coordinatesOf(single[0]), Vec3({255, 255, 255}));

    RefusalLog log;
    // The eighth patch would lie 7 * 15 = 105 percent below white, which is less than black, so
    // the request is refused as a whole and not cut short.
    QVERIFY(!KcDisplayUniformityGetPrimaryTarget(15, 8, &count, &st));
    QCOMPARE(st, int(PR_BAD_PARAMETER));
    // The count still held 1 from the call before, so the refusal has to reset it.
    QCOMPARE(count, 0);
    QVERIFY(!KcDisplayUniformityGetPrimaryTarget(15, 5, nullptr, &st));
    QCOMPARE(st, int(PR_INVALID_PTR));
    QCOMPARE(log.lines().size(), 2);
}

QTEST_GUILESS_MAIN(TestQuarzelDisplayObject)
#include "tst_quarzel_displayobject.moc"
