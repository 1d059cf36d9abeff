// The display options record through the engine's display-profile
// parameters and an option file's CxF3 text, and back; and the engine
// display-profile object fed from the measurement store.
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayColorSpace.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/TemporaryHome.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "services/WorkflowSettings.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Setup = std::function<void(DisplayProfileOptionsInfo&)>;
using Check = std::function<void(const DisplayProfileOptionsInfo&)>;

// The record written as an option file would be and read back into a
// fresh record.
bool throughOptionFile(DisplayProfileOptionsInfo& source, int workflowType, DisplayProfileOptionsInfo& target)
{
    // createDisplayParams hands back null for options it cannot express, which ends the trip here.
    // The params are released as soon as the text exists, because everything after this works from
    // the text alone.
    KcProfileParamsRef params = source.createDisplayParams(workflowType);
    if (!params) {
        return false;
    }
    int status = -1;
    KcUniStringRef error = nullptr;
    KcUniStringRef text = KcMarshalProfileParamsToCxf3(params, &error, &status);
    KcProfileDisplayParamsRelease(params);
    if (!text || status != 0) {
        return false;
    }
    // The document stream has to be open before the text can be read. The outcome is worked out
    // first, while the params still exist; then they are released, and the stream they were read
    // through is closed last.
    KcStreamHandle document = KcCxf3OpenStream(&status);
    KcProfileParamsRef read = KcUnmarshalProfileParamsFromCxf3(document, text, &error, &status);
    KcUniStringRelease(text);
    // Passing takes all three: params came back, the engine reported 0, and the record accepted
    // what it was given.
    const bool done = read && status == 0 && target.readFromProfileParams(read, 0);
    KcProfileDisplayParamsRelease(read);
    KcCxf3CloseStream(document, &status);
    return done;
}

} // namespace

// QtTest keeps column values by metatype, so addColumn and QFETCH need both function types
// declared. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Check)

class TestDisplayParams : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots; if it fails, QtTest runs none of them.
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void optionFileRoundTrip_data();
    void optionFileRoundTrip();
    void engineMappings();
    void failedReadBackKeepsRecord();
    void contrastRatioReadBack_data();
    void contrastRatioReadBack();
    void badMeasuredWhiteFailsBuild();
    void measurementsReachTheObject();
    void colourSpaces_data();
    void colourSpaces();

private:
    // A member rather than a local, so it is in place before initTestCase and lasts until the
    // final test is done.
    TemporaryHome m_home;
};

// Each row is a pair of functions: setup fills the record that is written, check looks at the
// record that was read. A new option needs only a row here, as the trip itself is shared by all
// rows.
void TestDisplayParams::optionFileRoundTrip_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Check>("check");
    using O = DisplayProfileOptionsInfo;
    // Keeps the order of the two columns in one place; newRow takes the values in the order in
    // which addColumn declared them.
    auto row = [](const char* name, Setup setup, Check check) { QTest::newRow(name) << setup << check; };

    row(
        "white daylight",
        [](O& o) {
            o.setWhitePointType(0);
            o.setColorTemperature(5800);
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 0);
            QCOMPARE(o.colorTemperature(), 5800);
        });
    // The setter takes luminance first, then x and y, and whiteYxy lists them in the same order.
    row(
        "white xy",
        [](O& o) {
            o.setWhitePointType(1);
            o.setWhitePointYxy(1.0, 0.3101, 0.3162);
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 1);
            QCOMPARE(o.whiteYxy(), QList<double>({1.0, 0.3101, 0.3162}));
        });
    row(
        "white u'v'",
        [](O& o) {
            o.setWhitePointType(2);
            o.setWhiteUv(0.2009, 0.4610);
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 2);
            QCOMPARE(o.whiteUv(), QList<double>({0.2009, 0.4610}));
        });
    row(
        "white CIE illuminant",
        [](O& o) {
            o.setWhitePointType(3);
            o.setIlluminantIndex(0);
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 3);
            QCOMPARE(o.illuminantIndex(), 0);
        });
    row(
        "white native", [](O& o) { o.setWhitePointType(4); },
        [](const O& o) { QCOMPARE(o.whitePointType(), 4); });
    // The list has 36 values, a length the build accepts, while badMeasuredWhiteFailsBuild shows
    // 10 being refused. The check compares the name and the number of values, not the values
    // themselves.
    row(
        "white stored measurement",
        [](O& o) {
            o.setWhitePointType(5);
            o.setMeasuredWhiteName("Booth");
            o.setMeasuredWhiteValues(QVector<double>(36, 0.5).toList());
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 5);
            QCOMPARE(o.measuredWhiteName(), QString("Booth"));
            QCOMPARE(o.measuredWhiteValues().size(), 36);
        });
    // Only the type and the measurement mode are compared; the xy pair is set so that the record
    // is filled in, but it is not checked on return.
    row(
        "white from a second display",
        [](O& o) {
            o.setWhitePointType(6);
            o.setWhitePointYxy(1.0, 0.32, 0.33);
            o.setWhiteMeasurementMode(1);
        },
        [](const O& o) {
            QCOMPARE(o.whitePointType(), 6);
            QCOMPARE(o.whiteMeasurementMode(), 1);
        });
    // The lambdas run long after this loop has ended, when QtTest reaches the row, so type has to
    // be captured by value.
    for (int type : {0, 1}) {
        row(
            type ? "luminance custom" : "luminance standard",
            [type](O& o) {
                o.setLuminanceSourceType(type);
                o.setLuminance(95.0);
            },
            [type](const O& o) {
                QCOMPARE(o.luminanceSourceType(), type);
                QCOMPARE(o.luminance(), 95.0);
            });
    }
    // The luminance is the first of the three measured values, 140.0, and is also set on its own.
    // The check covers the stored name and values.
    row(
        "luminance stored measurement",
        [](O& o) {
            o.setLuminanceSourceType(2);
            o.setMeasuredLuminanceName("Wall");
            o.setMeasuredLuminanceValues({140.0, 0.31, 0.32});
            o.setLuminance(140.0);
        },
        [](const O& o) {
            QCOMPARE(o.luminanceSourceType(), 2);
            QCOMPARE(o.measuredLuminanceName(), QString("Wall"));
            QCOMPARE(o.measuredLuminanceValues(), QList<double>({140.0, 0.31, 0.32}));
        });
    row(
        "luminance native", [](O& o) { o.setLuminanceSourceType(3); },
        [](const O& o) { QCOMPARE(o.luminanceSourceType(), 3); });
    row(
        "luminance with ambient",
        [](O& o) {
            o.setLuminanceSourceType(4);
            o.setLuminance(80.0);
            o.setAmbient(300.0);
        },
        [](const O& o) {
            QCOMPARE(o.luminanceSourceType(), 4);
            QCOMPARE(o.ambient(), 300.0);
        });
    row(
        "luminance from paper in booth",
        [](O& o) {
            o.setLuminanceSourceType(5);
            o.setLuminance(110.0);
            o.setLuminanceMeasurementMode(2);
        },
        [](const O& o) {
            QCOMPARE(o.luminanceSourceType(), 5);
            QCOMPARE(o.luminanceMeasurementMode(), 2);
        });
    // Gives five rows: 0, 1, 2, 4 and 5. Type 3 takes its ratio from a printer profile and has a
    // row of its own below.
    for (int type = 0; type <= 5; ++type) {
        if (type == 3) {
            continue;
        }
        // The string behind qPrintable lives until this call returns, which is long enough because
        // newRow keeps its own copy of the tag.
        row(
            qPrintable(QString("contrast type %1").arg(type)),
            [type](O& o) {
                // Both black luminances are set for every type, but each is checked only for the
                // type that uses it: 0.4 for type 4 and 0.25 for type 5. The ratio of 350 has to
                // survive for all of them.
                o.setContrastRatioType(type);
                o.setContrastRatio(350);
                o.setCustomBlackLuminance(0.4);
                o.setMeasuredBlackLuminance(0.25);
            },
            [type](const O& o) {
                QCOMPARE(o.contrastRatioType(), type);
                QCOMPARE(o.contrastRatio(), 350);
                if (type == 4) {
                    QCOMPARE(o.customBlackLuminance(), 0.4);
                }
                if (type == 5) {
                    QCOMPARE(o.measuredBlackLuminance(), 0.25);
                }
            });
    }
    // A printer profile that cannot be found does not fail the trip: the params are still built
    // and read, and the record comes back with type 1 instead of 3.
    row(
        "contrast from a missing printer profile",
        [](O& o) {
            o.setContrastRatioType(3);
            o.setProfileForContrastRatio("/nonexistent/printer.icc");
        },
        [](const O& o) { QCOMPARE(o.contrastRatioType(), 1); });
    row(
        "gamma value",
        [](O& o) {
            o.setGammaType(0);
            o.setGamma(1.8);
        },
        [](const O& o) {
            QCOMPARE(o.gammaType(), 0);
            QCOMPARE(o.gamma(), 1.8);
        });
    row(
        "gamma custom curve",
        [](O& o) {
            o.setGammaType(1);
            o.setGamma(2.4);
        },
        [](const O& o) {
            QCOMPARE(o.gammaType(), 1);
            QCOMPARE(o.gamma(), 2.4);
        });
    row(
        "gamma sRGB", [](O& o) { o.setGammaType(2); }, [](const O& o) { QCOMPARE(o.gammaType(), 2); });
    // The primaries are compared as pairs with ==, without the tolerance QCOMPARE gives single
    // doubles, so 0.68 and 0.32 must come through the text unchanged.
    row(
        "custom primaries",
        [](O& o) {
            o.setColorSpace(7);
            o.setRedPrimary(0.68, 0.32);
            o.setGreenPrimary(0.265, 0.69);
            o.setBluePrimary(0.15, 0.06);
        },
        [](const O& o) {
            QCOMPARE(o.colorSpaceType(), 7);
            QCOMPARE(o.redPrimary(), qMakePair(0.68, 0.32));
            QCOMPARE(o.greenPrimary(), qMakePair(0.265, 0.69));
        });
    // Several unrelated settings share one row, so they also have to survive together. Of the two
    // measured results one component each is compared: Y of the white and Z of the black.
    row(
        "profile settings and patch set",
        [](O& o) {
            o.setProfileVersion(0);
            o.setChromaticAdaptation(1);
            o.setProfileType(0);
            o.setStandardChartType(2);
            o.setUseVeltrim(true);
            o.setUseCIECAM02(true);
            o.setMeasuredWhiteResult(KcCT::XYZColorValue(95.0, 100.0, 108.0));
            o.setMeasuredBlackResult(KcCT::XYZColorValue(0.2, 0.21, 0.23));
        },
        [](const O& o) {
            QCOMPARE(o.profileVersion(), 0);
            QCOMPARE(o.chromaticAdaptation(), 1);
            QCOMPARE(o.profileType(), 0);
            QCOMPARE(o.standardChartType(), 2);
            QVERIFY(o.useVeltrim());
            QVERIFY(o.useCIECAM02());
            QCOMPARE(o.measuredWhiteResult().Y(), 100.0);
            QCOMPARE(o.measuredBlackResult().Z(), 0.23);
        });
}

void TestDisplayParams::optionFileRoundTrip()
{
    QFETCH(Setup, setup);
    QFETCH(Check, check);
    // The target starts as a default record and never touches the source, so a non-default value
    // that check finds in it can only have come through the text.
    DisplayProfileOptionsInfo source;
    setup(source);
    DisplayProfileOptionsInfo target;
    QVERIFY(throughOptionFile(source, 1, target));
    // A failing QCOMPARE inside check returns from the lambda only, not from this test. That is
    // why the call stands last, with nothing after it that would still run.
    check(target);
}

// What the engine is told for the record's choices, and the dictionary.
void TestDisplayParams::engineMappings()
{
    // The record and the engine number their choices differently, so the numbers here must not be
    // carried across: white point 2 becomes 4 and adaptation 3 becomes 4, while a ratio of -1
    // stays -1.0. Workflow type 2 gives display type 0 and the dictionary entry checked below.
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(2);
    options.setContrastRatioType(0);
    options.setContrastRatio(-1);
    options.setChromaticAdaptation(3);
    KcProfileParamsRef params = options.createDisplayParams(2);
    QVERIFY(params);
    int status = -1;
    QCOMPARE(KcProfileDisplayParamsGetWhitePointType(params, &status), 4);
    QCOMPARE(KcProfileDisplayParamsGetDisplayType(params, &status), 0);
    QCOMPARE(KcProfileDisplayParamsGetContrastRatio(params, &status), -1.0);
    QCOMPARE(KcProfileDisplayParamsGetChromaticAdaptation(params, &status), 4);
    KcNameValueMapRef dictionary = KcProfileDisplayParamsGetDictTagMap(params, &status);
    KcUniStringRef key = KcUniStringCreateFromUtf8("ProjectorProfile");
    KcUniStringRef value = KcNameValueMapGetValue(dictionary, key, &status);
    QCOMPARE(QString::fromWCharArray(KcUniStringToWide(value)), QString("True"));
    KcUniStringRelease(value);
    KcUniStringRelease(key);
    KcProfileDisplayParamsRelease(params);
}

void TestDisplayParams::failedReadBackKeepsRecord()
{
    DisplayProfileOptionsInfo options;
    // Two settings away from what fresh params would bring, to show that a refused read is all or
    // nothing: the record may take over values only once the whole of the params has been
    // understood.
    options.setColorSpace(3);
    options.setGamma(2.6);
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcNameValueMapRef attributes = KcNameValueMapCreate(&status);
    KcUniStringRef key = KcUniStringCreateFromUtf8("RGBPrimaries");
    // Only two fields, too few for a set of primaries, so the read has to be refused. Had it taken
    // over the leading 7 first, the colour space would no longer be 3.
    KcUniStringRef value = KcUniStringCreateFromUtf8("7|0.64");
    KcNameValueMapAddValue(attributes, key, value, &status);
    KcProfileDisplayParamsSetCustomAttributes(params, attributes, &status);
    QVERIFY(!options.readFromProfileParams(params, 16));
    QCOMPARE(options.colorSpaceType(), 3);
    QCOMPARE(options.gamma(), 2.6);
    QVERIFY(!options.readFromProfileParams(nullptr, 16));
    // The strings and the map are released only after the reads, so the test does not depend on
    // whether the params copy them.
    KcUniStringRelease(key);
    KcUniStringRelease(value);
    KcNameValueMapRelease(attributes);
    KcProfileDisplayParamsRelease(params);
}

void TestDisplayParams::contrastRatioReadBack_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("read");
    QTest::newRow("native") << -1.0 << true;
    QTest::newRow("one million to one") << 1.0e6 << true;
    // The record keeps a whole number: these once went into int unchecked.
    QTest::newRow("1e300") << 1.0e300 << false;
    // The same size below zero, so a check of the upper limit alone would not be enough.
    QTest::newRow("-1e300") << -1.0e300 << false;
    // Just past the largest 32-bit int, 2147483647, and so the closest case to the limit among the
    // refused ones.
    QTest::newRow("3e9") << 3.0e9 << false;
}

// A ratio the record cannot hold as a whole number leaves the record as it was.
void TestDisplayParams::contrastRatioReadBack()
{
    QFETCH(double, ratio);
    QFETCH(bool, read);
    DisplayProfileOptionsInfo options;
    KcProfileParamsRef params = options.createDisplayParams(1);
    QVERIFY(params);
    // Starts at a value that is not success, so the comparison with 0 below also notices a call
    // that never wrote its status.
    int status = -1;
    KcProfileDisplayParamsSetContrastRatio(params, ratio, &status);
    QCOMPARE(status, 0);
    // Set after the params were built, so the record and the params now disagree. Afterwards 500
    // means the record was left alone, and 1000000 means the ratio was read.
    options.setContrastRatio(500);
    QCOMPARE(options.readFromProfileParams(params, 16), read);
    // The conversion to int is evaluated only for rows that are read; for 1e300 it would be
    // undefined behaviour.
    QCOMPARE(options.contrastRatio(), read ? int(ratio) : 500);
    KcProfileDisplayParamsRelease(params);
}

void TestDisplayParams::badMeasuredWhiteFailsBuild()
{
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(5);
    options.setMeasuredWhiteName("Odd");
    // Ten values instead of the 36 of the round trip. The build has to answer null, which also
    // leaves nothing to release.
    options.setMeasuredWhiteValues(QVector<double>(10, 0.5).toList());
    QVERIFY(!options.createDisplayParams(1));
}

// A complete kind of the store reaches a fresh object, which then asks
// for the verification batch; a batch without measurements reaches nothing.
void TestDisplayParams::measurementsReachTheObject()
{
    DisplayProfileOptionsInfo options;
    DisplayMeasurementInfo store;
    KcCT::PatchList_t preview;
    QVERIFY(DisplayProfileWrapper::targetPreview(options.displayProfileObject(1), false, preview));
    QCOMPARE(preview.size(), 11);
    // The preview carries targets but no readings yet, so it has to be refused; the same list is
    // accepted further down once it has been measured.
    QVERIFY(!DisplayProfileWrapper::setPatches(options.displayProfileObject(1), preview));
    // Taken by reference, so that the readings end up in preview itself, which is then handed to
    // the store.
    for (KcCT::Patch& patch : preview) {
        KcCT::ColorValue* rgb = nullptr;
        QVERIFY(patch.targetColor(5, rgb));
        double drive[3] = {0.0, 0.0, 0.0};
        int status = -1;
        KcColorGetCoordinates(rgb->kcUpdate(), drive, &status);
        // A plain additive display: a black level of 0.1 in each component plus 120 times the
        // matrix of the linearised drive values. Full drive gives Y = 0.1 + 120 × (0.2126 + 0.7152
        // + 0.0722) = 120.1, and zero drive gives 0.1.
        double xyz[3] = {0.1, 0.1, 0.1};
        static const double m[3][3] = {
            {0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
        for (int row = 0; row < 3; ++row) {
            for (int c = 0; c < 3; ++c) {
                xyz[row] += 120.0 * m[row][c] * std::pow(drive[c] / 255.0, 2.2);
            }
        }
        QVERIFY(patch.addMeasurement(5, new KcCT::XYZColorValue(xyz[0], xyz[1], xyz[2])));
    }
    store.addDisplayMeasurement(0, preview);
    QVERIFY(store.hasCompleteMeasurements(0));
    QVERIFY(DisplayProfileWrapper::setMeasurements(options, store, 1));
    int count = -1;
    int status = -1;
    // The object is asked for again rather than kept from before, so the count comes from the one
    // the options hold after setMeasurements.
    KcDisplayProfileObjectGetNextTarget(options.displayProfileObject(1), &count, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 11);
}

void TestDisplayParams::colourSpaces_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("illuminant");
    QTest::addColumn<QPointF>("white");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("native");
    // Absent defaults are written as -1 for the illuminant and the gamma and as a null point for
    // the white; the test derives the expected return values from these.
    const QPointF d65(0.3127, 0.329);
    const QPointF none;
    const double srgb = -1.0;
    // The gammas are floats widened to double. 2.2f becomes about 2.20000005, which is further
    // from 2.2 than QCOMPARE tolerates, so a plain 2.2 would not match.
    QTest::newRow("Adobe RGB") << 0 << 2 << d65 << double(2.2f) << false << false;
    QTest::newRow("sRGB") << 1 << 2 << d65 << srgb << false << false;
    QTest::newRow("Rec. 601") << 2 << 2 << d65 << double(2.2f) << false << false;
    QTest::newRow("DCI-P3 emulation") << 4 << -1 << QPointF(0.314, 0.351) << double(2.6f) << false << false;
    QTest::newRow("native") << 6 << -1 << none << double(2.2f) << false << true;
    QTest::newRow("custom xy") << 7 << -1 << none << double(2.2f) << true << false;
    QTest::newRow("NTSC") << 9 << -1 << QPointF(0.310, 0.316) << double(2.2f) << false << false;
    QTest::newRow("PAL/SECAM") << 10 << 2 << d65 << double(2.8f) << false << false;
    // A number past the known spaces still yields an object: it keeps the number as its type, has
    // gamma 2.2 and offers no white point.
    QTest::newRow("beyond the table") << 12 << -1 << none << double(2.2f) << false << false;
}

void TestDisplayParams::colourSpaces()
{
    QFETCH(int, number);
    QFETCH(int, illuminant);
    QFETCH(QPointF, white);
    QFETCH(double, gamma);
    QFETCH(bool, custom);
    QFETCH(bool, native);
    // The factory's result is owned here, unlike the space the options return below, which is only
    // looked at.
    std::unique_ptr<DisplayColorSpace> space(DisplayColorSpace::factory(number));
    QVERIFY(space);
    QCOMPARE(space->type(), number);
    // Starts at the value that stands for none. A space without a default must return false and
    // also leave the argument alone, so one comparison with the column serves both cases; white
    // and gamma work the same way.
    int foundIlluminant = -1;
    QCOMPARE(space->defaultIlluminant(foundIlluminant), illuminant != -1);
    QCOMPARE(foundIlluminant, illuminant);
    QPointF foundWhite;
    QCOMPARE(space->defaultWhiteXy(foundWhite), !white.isNull());
    QCOMPARE(foundWhite, white);
    double foundGamma = -1.0;
    QCOMPARE(space->defaultGamma(foundGamma), gamma > 0.0);
    QCOMPARE(foundGamma, gamma);
    QCOMPARE(space->isSrgb(), number == 1);
    QCOMPARE(space->hasCustomPrimaries(), custom);
    QCOMPARE(space->isNativeWhite(), native);
    // Expected to be the same for every space, whatever its default gamma is.
    QCOMPARE(space->customGamma(), double(2.8f));

    DisplayProfileOptionsInfo options;
    options.setColorSpace(number);
    QVERIFY(options.displayColorSpace());
    QCOMPARE(options.displayColorSpace()->type(), number);
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestDisplayParams)
#include "tst_display_params.moc"
