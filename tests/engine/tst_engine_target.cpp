// The display target source over the engine's display-profile object: the
// batches it appends, its log lines and the uniformity greys.
#include "engine/QuarzelTarget.h"

#include "KcColor.h"
#include "KcDisplayMatching.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "colour/ColorValue.h"
#include "colour/RgbColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Yields the ERROR lines in file order, so last() is the newest. A log that cannot be opened
// counts as zero errors. The file is shared by the tests, which is why they compare counts before
// and after a call or look only at the last line.
QStringList displayLogErrors()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll())
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
        .filter(QStringLiteral("ERROR"));
}

// Gives an empty vector when the patch carries no RGB target, so callers that index the result
// need a patch that has one.
QVector<double> rgbTarget(const KcCT::Patch& patch)
{
    KcCT::ColorValue* value = nullptr;
    if (!patch.targetColor(kKcColorSpaceRGB, value) || !value) {
        return {};
    }
    return value->coordinates();
}

QVector<double> coordinatesOf(KcColorRef colour)
{
    // Sized up front because the engine writes the coordinates straight into this storage; the
    // colour must therefore have no more than three.
    QVector<double> values(3);
    int status = -1;
    KcColorGetCoordinates(colour, values.data(), &status);
    return values;
}

// Measures drive values on a display of sRGB primaries and gamma 2.2.
int measure(KcDisplayProfileObjectRef object, const KcCT::PatchList_t& patches)
{
    std::vector<KcColorRef> rgb;
    std::vector<KcColorRef> xyz;
    for (const KcCT::Patch& patch : patches) {
        const QVector<double> d = rgbTarget(patch);
        double linear[3];
        for (int c = 0; c < 3; ++c) {
            // Drive values run from 0 to 255 and are scaled to 0..1 before the gamma is applied.
            linear[c] = std::pow(d[c] / 255.0, 2.2);
        }
        // Full white (255, 255, 255) gives linear values of 1 and Y = 21.26 + 71.52 + 7.22 + 0.1 =
        // 100.1. Black gives 0.1 on each axis, so no measurement is ever zero.
        const double values[3] = {41.24 * linear[0] + 35.76 * linear[1] + 18.05 * linear[2] + 0.1,
                                  21.26 * linear[0] + 71.52 * linear[1] + 7.22 * linear[2] + 0.1,
                                  1.93 * linear[0] + 11.92 * linear[1] + 95.05 * linear[2] + 0.1};
        int status = -1;
        rgb.push_back(KcColorCreate(d.constData(), 3, kKcColorSpaceRGB, nullptr, &status));
        xyz.push_back(KcColorCreate(values, 3, kKcColorSpaceXYZ, nullptr, &status));
    }
    // The two arrays are paired by index. The status is kept so that the colours created above can
    // be released before returning.
    const int status = KcDiplayProfileObjectSetPatches(object, rgb.data(), xyz.data(), int(rgb.size()));
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        KcColorRelease(rgb[i]);
        KcColorRelease(xyz[i]);
    }
    return status;
}

} // namespace

class TestEngineTarget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutObject();
    void batches();
    void engineFailure();
    void uniformity();

private:
    QTemporaryDir home;
    KcProfileParamsRef params = nullptr;
    KcDisplayProfileObjectRef object = nullptr;
};

void TestEngineTarget::initTestCase()
{
    // The environment is redirected before the first test function runs, so paths resolved from it
    // later fall inside the temporary directory.
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
}

// Runs before each test function, so patches measured in one test do not carry over into the next.
void TestEngineTarget::init()
{
    int status = -1;
    params = KcProfileDisplayParamsCreate(&status);
    // This is the size of the first batch that batches() expects.
    KcProfileDisplayParamsSetNumInitialPatchSet(params, 11, &status);
    KcProfileDisplayParamsSetProfileType(params, 0, &status);
    // Four points per channel make 4 * 4 * 4 = 64, the number added to 11 in the second batch of
    // batches().
    KcProfileDisplayParamsSetNumIterativeGridPoints(params, 4, &status);
    object = KcDisplayProfileObjectRefCreate(params, &status);
    QVERIFY(object);
}

void TestEngineTarget::cleanup()
{
    KcDisplayProfileObjectRefRelease(object);
    KcProfileDisplayParamsRelease(params);
}

void TestEngineTarget::withoutObject()
{
    QuarzelTarget target;
    KcCT::PatchList_t patches;
    // The list starts with one entry to show that a failed call leaves existing contents alone.
    patches.append(KcCT::Patch());
    const int errors = displayLogErrors().size();
    QVERIFY(!target.nextTargets(patches));
    QCOMPARE(patches.size(), 1);
    const QStringList logged = displayLogErrors();
    QCOMPARE(logged.size(), errors + 1);
    QVERIFY(
        logged.last().endsWith(QStringLiteral("Must setProfileObject(KcDisplayProfileObjectRef) first.")));
    QVERIFY(logged.last().contains(QStringLiteral("QuarzelTarget.cpp")));
}

void TestEngineTarget::batches()
{
    QuarzelTarget target;
    target.setProfileObject(object);
    KcCT::PatchList_t first;
    first.append(KcCT::Patch());
    QVERIFY(target.nextTargets(first));
    // Appended after what the list held, in the engine's order.
    QCOMPARE(first.size(), 1 + 11);
    int count = -1;
    int status = -1;
    KcColorRef* preview = KcDisplayProfileObjectGetTargetPreview(object, &count, false, &status);
    QCOMPARE(count, 11);
    // Index 0 holds the placeholder, so the engine's patch i sits at i + 1.
    for (int i = 0; i < count; ++i) {
        QCOMPARE(rgbTarget(first[i + 1]), coordinatesOf(preview[i]));
    }
    // The placeholder was given no RGB target, and measure() reads three components from each
    // patch.
    first.removeFirst();
    QCOMPARE(measure(object, first), 0);

    KcCT::PatchList_t second;
    QVERIFY(target.nextTargets(second));
    QCOMPARE(second.size(), 11 + 64);
    QCOMPARE(measure(object, second), 0);

    // Everything is measured: no further batch, and no error line for it.
    const int errors = displayLogErrors().size();
    KcCT::PatchList_t none;
    // False is also the result of a failure; the unchanged error count below is what tells
    // completion apart from it.
    QVERIFY(!target.nextTargets(none));
    QVERIFY(none.isEmpty());
    QCOMPARE(displayLogErrors().size(), errors);
}

void TestEngineTarget::engineFailure()
{
    // A handle of another kind: the engine refuses it with status 21.
    int status = -1;
    const double rgb[3] = {1, 2, 3};
    KcColorRef notAnObject = KcColorCreate(rgb, 3, kKcColorSpaceRGB, nullptr, &status);
    QuarzelTarget target;
    target.setProfileObject(reinterpret_cast<KcDisplayProfileObjectRef>(notAnObject));
    KcCT::PatchList_t patches;
    QVERIFY(!target.nextTargets(patches));
    QVERIFY(patches.isEmpty());
    QVERIFY(displayLogErrors().last().endsWith(
        QStringLiteral("KcDisplayProfileObjectGetNextTarget failed. Error Code: 21.")));
    KcColorRelease(notAnObject);
}

void TestEngineTarget::uniformity()
{
    QuarzelTarget target;
    KcCT::PatchList_t patches;
    patches.append(KcCT::Patch());
    QVERIFY(target.uniformityTargets(patches));

    int count = 0;
    int status = -1;
    KcColorRef* greys = KcDisplayUniformityGetPrimaryTarget(15, 5, &count, &status);
    // The list held one patch beforehand, yet its size equals the engine's count: unlike
    // nextTargets(), this call replaces the contents.
    QCOMPARE(patches.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(patches[i].targets().size(), 1);
        QCOMPARE(rgbTarget(patches[i]), coordinatesOf(greys[i]));
    }
    // The last grey is 102 / 255 = 0.4 of full drive.
    QCOMPARE(rgbTarget(patches.last()), QVector<double>({102, 102, 102}));
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestEngineTarget)
#include "tst_engine_target.moc"
