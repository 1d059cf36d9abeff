// Seconds to build and save a display profile from the largest patch set:
// the 27-patch initial set, the verification ramp and the 7 x 7 x 7 grid,
// read off a display with the sRGB primaries, gamma 2.2 and 160 cd/m².
#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcUniString.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Vec3 = std::array<double, 3>;

// Simulates the instrument. Each channel goes through a 2.2 power curve and the matrix, whose
// middle row sums to 1, so drive 255, 255, 255 gives Y = 160 + 0.16 = 160.16 and drive 0, 0, 0
// leaves Y = 0.16. Drives must lie in 0 to 255, as a negative one would make pow return NaN.
Vec3 measure(const Vec3& rgb)
{
    static const double m[3][3] = {
        {0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
    Vec3 xyz{};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            xyz[row] += 160.0 * m[row][c] * std::pow(rgb[c] / 255.0, 2.2);
        }
        // A constant black level in the colour of the white, a thousandth of its light, so that no
        // reading is zero.
        xyz[row] += 0.16 * (m[row][0] + m[row][1] + m[row][2]);
    }
    return xyz;
}

KcColorRef colour(const Vec3& v, int space)
{
    int status = 0;
    return KcColorCreate(v.data(), 3, space, nullptr, &status);
}

// Plays the measuring session through to its end, and the caller must release the object returned.
KcDisplayProfileObjectRef measuredObject(int profileType)
{
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetProfileType(params, profileType, &status);
    KcProfileDisplayParamsSetNumInitialPatchSet(params, 27, &status);
    KcProfileDisplayParamsSetNumIterativeGridPoints(params, 7, &status);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    int count = 0;
    // The object chooses each batch and sets count; a null batch ends the session. Later batches
    // are asked for only after the readings of the one before are handed in.
    while (KcColorRef* batch = KcDisplayProfileObjectGetNextTarget(object, &count, &status)) {
        std::vector<KcColorRef> drives;
        std::vector<KcColorRef> readings;
        for (int i = 0; i < count; ++i) {
            Vec3 drive{};
            KcColorGetCoordinates(batch[i], drive.data(), &status);
            drives.push_back(colour(drive, kKcColorSpaceRGB));
            readings.push_back(colour(measure(drive), kKcColorSpaceXYZ));
        }
        // Drive i and reading i must describe the same patch, so both lists are filled in one
        // pass.
        KcDiplayProfileObjectSetPatches(object, drives.data(), readings.data(), count);
        for (int i = 0; i < count; ++i) {
            KcColorRelease(drives[std::size_t(i)]);
            KcColorRelease(readings[std::size_t(i)]);
        }
    }
    return object;
}

// No length is passed, so the end is marked by the terminating null that utf16() provides.
KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

void buildAndSave(benchmark::State& state)
{
    // Measuring stays outside the timed loop, and every iteration rebuilds from this one object.
    KcDisplayProfileObjectRef object = measuredObject(int(state.range(0)));
    // Deletes the saved profile with its folder on leaving the function.
    QTemporaryDir folder;
    KcUniStringRef path = text(folder.filePath("display.icc"));
    KcUniStringRef cxf = text(QStringLiteral("<cc:CxF/>"));
    for (auto _ : state) {
        const int built = KcDiplayProfileObjectBuildProfile(object);
        const int saved = KcDisplayProfileObjectSaveProfile(object, cxf, path);
        if (built != 0 || saved != 0) {
            state.SkipWithError("the display profile was not built and saved");
            // Leaves the loop but still reaches the releases below.
            break;
        }
    }
    KcUniStringRelease(path);
    KcUniStringRelease(cxf);
    KcDisplayProfileObjectRefRelease(object);
}

} // namespace

// 1 matrix, 0 table.
BENCHMARK(buildAndSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
