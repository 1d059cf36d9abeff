/*
 * Drives the engine through its C calls and checks the outcome both there and in the C++ objects
 * behind the handles, reached with tryResolve and objectOf. Tables feed probes or plain values to
 * the tests, which build their own handles, make the call and compare status, contents, reference
 * counts and the warnings caught by a RefusalLog. Handles returned by the engine belong to the
 * test, which releases them at its end. Released colours are handed out again on the same thread,
 * so the reuse tests depend on their exact order of creating and releasing.
 */
#include "RefusalLog.h"

#include "Quarzel.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/ProgressControl.h"
#include "core/UniString.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using quarzel::core::tryResolve;

// Declared by hand because the function comes from a C source without a header; C linkage keeps
// the name as the C compiler emits it.
extern "C" int quarzelHeadersFromC(void);

namespace {

// Objects a probe works on; a refused call must leave them as they were.
struct Fixture
{
    // Null until a test fills them. refusesBadHandles sets colour, map and key,
    // refusesNullPointers only colour and map, so a probe in the second table must not rely on the
    // key.
    KcColorRef colour = nullptr;
    KcNameValueMapRef map = nullptr;
    KcUniStringRef key = nullptr;
    KcProgressControlRef progress = nullptr;
};

// Calls one entry point with `bad` in the handle position under test and
// answers the status it wrote.
using Probe = std::function<int(const Fixture&, void* bad)>;

// The caller owns the string and has to release it.
KcUniStringRef str(const char* utf8)
{
    return KcUniStringCreateFromUtf8(utf8);
}

// QString::fromUtf16 reads up to the terminating zero and makes its own copy, so the engine's copy
// can be freed before returning.
QString text(KcUniStringRef s)
{
    KcUniChar* copy = KcUniStringCopyCStringData(s);
    const QString result = QString::fromUtf16(copy);
    KcUniCStringRelease(copy);
    return result;
}

// The count comes from the colour itself because the read call has no length parameter. The vector
// is independent of the handle and stays usable after the colour is released.
std::vector<double> coordinatesOf(KcColorRef c)
{
    int status = -1;
    std::vector<double> values(std::size_t(KcColorGetNumberOfCoordinates(c, &status)));
    KcColorGetCoordinates(c, values.data(), &status);
    return values;
}

// Starting count at -1 means that a call which leaves it alone yields an empty list, not a walk
// through a null array. The array and its strings belong to the caller and go back together with
// the count.
QStringList namesOf(KcNameValueMapRef map)
{
    int status = -1;
    int count = -1;
    KcUniStringRef* names = KcNameValueMapGetNames(map, &count, &status);
    QStringList result;
    for (int i = 0; i < count; ++i) {
        result << text(names[i]);
    }
    KcReleaseStringArray(names, count);
    return result;
}

// A failed lookup comes back as its status in angle brackets, so a test can expect a missing key
// with the same QCOMPARE it uses for a value. In that case v is null, which the release accepts.
QString valueOf(KcNameValueMapRef map, const char* key)
{
    int status = -1;
    KcUniStringRef k = str(key);
    KcUniStringRef v = KcNameValueMapGetValue(map, k, &status);
    const QString result = status == PR_SUCCESS ? text(v) : QStringLiteral("<%1>").arg(status);
    KcUniStringRelease(v);
    KcUniStringRelease(k);
    return result;
}

// Releases its own key and value right after adding them, so the map has to keep what it needs.
// The check comes last so that both releases run even when it fails; a failing QCOMPARE leaves
// only this helper, not the calling test.
void addValue(KcNameValueMapRef map, const char* key, const char* value)
{
    int status = -1;
    KcUniStringRef k = str(key);
    KcUniStringRef v = str(value);
    KcNameValueMapAddValue(map, k, v, &status);
    KcUniStringRelease(k);
    KcUniStringRelease(v);
    QCOMPARE(status, int(PR_SUCCESS));
}

// Reads the count without taking a reference, so the number is what the test and the engine hold
// between them.
int referencesOf(void* handle)
{
    return quarzel::core::objectOf(handle)->referenceCount();
}

} // namespace

// Needed for a std::function to be stored in a QTest data column.
Q_DECLARE_METATYPE(Probe)

class TestQuarzelCore : public QObject
{
    Q_OBJECT

private slots:
    void refusesBadHandles_data();
    void refusesBadHandles();
    void refusesNullPointers_data();
    void refusesNullPointers();
    void acceptsNullStatusAndNullReleases();
    void headersAreValidC();

    void checksCoordinateCount_data();
    void checksCoordinateCount();
    void coordinateCountOfSpace_data();
    void coordinateCountOfSpace();
    void spectralRange_data();
    void spectralRange();
    void copiesColourDeeply();
    void userMapsByName();
    void reusedColoursStartAsNew();
    void heldColoursLieLineByLine();
    void coloursMadeInTheCallsStartAsNew_data();
    void coloursMadeInTheCallsStartAsNew();
    void sourceAndResultFoundAgain_data();
    void sourceAndResultFoundAgain();
    void releaseChartFreesEveryColour();
    void resolvesHandleArrays_data();
    void resolvesHandleArrays();

    void mapsKeepInsertionOrder();
    void lookupMissesAreNoFaults_data();
    void lookupMissesAreNoFaults();
    void mapAppendLetsSourceWin();

    void stringRoundTrips_data();
    void stringRoundTrips();
    void replacesIllFormedText_data();
    void replacesIllFormedText();

    void progressIsMonotoneAcrossThreads();
    void progressStopReachesWorker();
};

void TestQuarzelCore::refusesBadHandles_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<bool>("wrongKindIsColour");

    // The flag tells the test which valid handle to pass as the wrong kind. By default that is a
    // string; rows whose tested position takes a string set it to true and get a colour, since a
    // string would be accepted there.
    auto row = [](const char* name, Probe probe, bool wrongKindIsColour = false) {
        QTest::newRow(name) << probe << wrongKindIsColour;
    };
    // The casts go through void*, so the compiler cannot object to a string passed as a colour;
    // the engine has to notice it at run time.
    auto asColour = [](void* h) { return static_cast<KcColorRef>(h); };
    auto asMap = [](void* h) { return static_cast<KcNameValueMapRef>(h); };
    auto asString = [](void* h) { return static_cast<KcUniStringRef>(h); };

    row("copy", [=](const Fixture&, void* bad) {
        int st = -1;
        KcColorRef c = KcColorCopy(asColour(bad), &st);
        // The status starts at -1, so a call that writes none is noticed. -2 stands for an answer
        // a refused call must not give, here a colour, and makes the comparison in the test fail.
        return c ? -2 : st;
    });
    row("colour space", [=](const Fixture&, void* bad) {
        int st = -1;
        return KcColorGetColorSpace(asColour(bad), &st) == kKcColorSpaceUnknown ? st : -2;
    });
    row("coordinate count", [=](const Fixture&, void* bad) {
        int st = -1;
        return KcColorGetNumberOfCoordinates(asColour(bad), &st) == 0 ? st : -2;
    });
    row("get coordinates", [=](const Fixture&, void* bad) {
        int st = -1;
        // The sevens are sentinels: a refused read has to leave the caller's buffer alone.
        double out[3] = {7, 7, 7};
        KcColorGetCoordinates(asColour(bad), out, &st);
        return out[0] == 7 ? st : -2;
    });
    row("set coordinates", [=](const Fixture&, void* bad) {
        int st = -1;
        const double in[3] = {1, 2, 3};
        KcColorSetCoordinates(asColour(bad), in, &st);
        return st;
    });
    row("get spectral range", [=](const Fixture&, void* bad) {
        int st = -1;
        double a = 0, b = 0, c = 0;
        KcColorGetSpectralParams(asColour(bad), &a, &b, &c, &st);
        return st;
    });
    row("set spectral range", [=](const Fixture&, void* bad) {
        int st = -1;
        KcColorSetSpectralParams(asColour(bad), 400, 10, &st);
        return st;
    });
    row("white point", [=](const Fixture&, void* bad) {
        int st = -1;
        const double white[3] = {95, 100, 108};
        KcColorSetWhitePoint(asColour(bad), white, &st);
        return st;
    });
    row("emissive", [=](const Fixture&, void* bad) {
        int st = -1;
        KcColorSetEmmisive(asColour(bad), 1, &st);
        return st;
    });
    // Colour and name are tested in separate rows. The other argument comes from the fixture and
    // is valid, so the refusal can be due only to the handle under test.
    row("get user map: colour", [=](const Fixture& f, void* bad) {
        int st = -1;
        return KcColorGetUserMap(asColour(bad), f.key, &st) ? -2 : st;
    });
    row(
        "get user map: name",
        [=](const Fixture& f, void* bad) {
            int st = -1;
            return KcColorGetUserMap(f.colour, asString(bad), &st) ? -2 : st;
        },
        true);
    row("add user map: colour", [=](const Fixture& f, void* bad) {
        int st = -1;
        KcColorAddUserMap(asColour(bad), f.key, f.map, &st);
        return st;
    });
    row(
        "add user map: name",
        [=](const Fixture& f, void* bad) {
            int st = -1;
            KcColorAddUserMap(f.colour, asString(bad), f.map, &st);
            return st;
        },
        true);
    row("add user map: map", [=](const Fixture& f, void* bad) {
        int st = -1;
        KcColorAddUserMap(f.colour, f.key, asMap(bad), &st);
        return st;
    });
    row("map add: map", [=](const Fixture& f, void* bad) {
        int st = -1;
        // The key doubles as the value, so both strings are valid and only the map is wrong.
        KcNameValueMapAddValue(asMap(bad), f.key, f.key, &st);
        return st;
    });
    row(
        "map add: value",
        [=](const Fixture& f, void* bad) {
            int st = -1;
            KcNameValueMapAddValue(f.map, f.key, asString(bad), &st);
            return st;
        },
        true);
    row("map names", [=](const Fixture&, void* bad) {
        int st = -1;
        // The count starts at 5 to show that a refused call sets it to 0 and does not merely leave
        // it, so a caller's loop over the names ends at once.
        int n = 5;
        KcUniStringRef* names = KcNameValueMapGetNames(asMap(bad), &n, &st);
        return names || n != 0 ? -2 : st;
    });
    row(
        "map value: key",
        [=](const Fixture& f, void* bad) {
            int st = -1;
            return KcNameValueMapGetValue(f.map, asString(bad), &st) ? -2 : st;
        },
        true);
    row("map append: source", [=](const Fixture& f, void* bad) {
        int st = -1;
        // The target is the fixture's real map, which the test afterwards expects to hold nothing
        // but Row.
        KcNameValueMapAppend(f.map, asMap(bad), &st);
        return st;
    });
    row("progress value", [=](const Fixture&, void* bad) {
        int st = -1;
        KcProgressControlGetCurrentValue(static_cast<KcProgressControlRef>(bad), &st);
        return st;
    });
    row("progress stop", [=](const Fixture&, void* bad) {
        int st = -1;
        KcProgressControlStopProcess(static_cast<KcProgressControlRef>(bad), &st);
        return st;
    });
}

void TestQuarzelCore::refusesBadHandles()
{
    QFETCH(Probe, probe);
    QFETCH(bool, wrongKindIsColour);

    int st = -1;
    const double lab[3] = {50, 10, -20};
    Fixture f;
    f.colour = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st);
    f.map = KcNameValueMapCreate(&st);
    f.key = str("Location");
    addValue(f.map, "Row", "3");
    // Attaching the map gives the probes a colour with real content, so damage done by a refused
    // call can be seen afterwards.
    KcColorAddUserMap(f.colour, f.key, f.map, &st);
    QCOMPARE(st, int(PR_SUCCESS));

    KcUniStringRef wrongString = str("not a colour");
    void* wrongKind = wrongKindIsColour ? static_cast<void*>(f.colour) : static_cast<void*>(wrongString);
    // Each probe runs twice, once with null and once with a live handle of another kind. Both must
    // give the same status.
    for (void* bad : {static_cast<void*>(nullptr), wrongKind}) {
        // A new log for each turn, so exactly one warning is demanded of each bad handle and not
        // two of the pair.
        RefusalLog log;
        QCOMPARE(probe(f, bad), int(PR_INVALID_HANDLE));
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(std::strlen(KcGetLastErrorText()) > 0);
    }

    // From here on the test proves that the refusals had no effect: the values, the names and the
    // attached map are as they were set.
    QCOMPARE(coordinatesOf(f.colour), std::vector<double>(lab, lab + 3));
    QCOMPARE(namesOf(f.map), QStringList{"Row"});
    // A count of 1 shows that no refused call kept a reference. The map also stands at 1 although
    // it was added to the colour, because the colour holds a copy.
    QCOMPARE(referencesOf(f.colour), 1);
    QCOMPARE(referencesOf(f.map), 1);
    KcNameValueMapRef attached = KcColorGetUserMap(f.colour, f.key, &st);
    QCOMPARE(namesOf(attached), QStringList{"Row"});
    KcNameValueMapRelease(attached);

    KcUniStringRelease(wrongString);
    KcUniStringRelease(f.key);
    KcNameValueMapRelease(f.map);
    KcColorRelease(f.colour);
}

void TestQuarzelCore::refusesNullPointers_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<int>("expected");

    QTest::newRow("create: coordinates") << Probe([](const Fixture&, void*) {
        int st = -1;
        return KcColorCreate(nullptr, 3, kKcColorSpaceLab, nullptr, &st) ? -2 : st;
    }) << int(PR_INVALID_PTR);
    QTest::newRow("get coordinates") << Probe([](const Fixture& f, void*) {
        int st = -1;
        KcColorGetCoordinates(f.colour, nullptr, &st);
        return st;
    }) << int(PR_INVALID_PTR);
    QTest::newRow("set coordinates") << Probe([](const Fixture& f, void*) {
        int st = -1;
        KcColorSetCoordinates(f.colour, nullptr, &st);
        return st;
    }) << int(PR_INVALID_PTR);
    // Only the end pointer is null. The colour is a spectrum of 36 values starting at 380 nm, so a
    // start still at 0 proves that the pointers are checked before anything is written.
    QTest::newRow("spectral range end") << Probe([](const Fixture& f, void*) {
        int st = -1;
        double start = 0, interval = 0;
        KcColorGetSpectralParams(f.colour, &start, nullptr, &interval, &st);
        return start == 0 ? st : -2;
    }) << int(PR_INVALID_PTR);
    QTest::newRow("white point") << Probe([](const Fixture& f, void*) {
        int st = -1;
        KcColorSetWhitePoint(f.colour, nullptr, &st);
        return st;
    }) << int(PR_INVALID_PTR);
    QTest::newRow("map names: count") << Probe([](const Fixture& f, void*) {
        int st = -1;
        return KcNameValueMapGetNames(f.map, nullptr, &st) ? -2 : st;
    }) << int(PR_INVALID_PTR);
    // The string makers have no status parameter, so these three probes turn a null result into
    // the expected status themselves. That the refusal was also reported is shown by the warning
    // the test counts.
    QTest::newRow("string: utf16") << Probe([](const Fixture&, void*) {
        return KcUniStringCreate(nullptr) ? -2 : int(PR_INVALID_PTR);
    }) << int(PR_INVALID_PTR);
    QTest::newRow("string: wide") << Probe([](const Fixture&, void*) {
        return KcUniStringCreateFromWide(nullptr) ? -2 : int(PR_INVALID_PTR);
    }) << int(PR_INVALID_PTR);
    QTest::newRow("string: mbcs") << Probe([](const Fixture&, void*) {
        return KcUniStringCreateFromMBCS(nullptr) ? -2 : int(PR_INVALID_PTR);
    }) << int(PR_INVALID_PTR);
    // Not a pointer, but a refusal of the same form: a maximum of 0 is rejected as a bad
    // parameter.
    QTest::newRow("progress maximum") << Probe([](const Fixture&, void*) {
        int st = -1;
        return KcProgressControlObjectCreate(0, &st) ? -2 : st;
    }) << int(PR_BAD_PARAMETER);
}

void TestQuarzelCore::refusesNullPointers()
{
    QFETCH(Probe, probe);
    QFETCH(int, expected);

    int st = -1;
    const double spectrum[36] = {};
    Fixture f;
    // The colour has to be a spectrum: asked for its range, a Lab colour is refused with
    // PR_SPECTRAL_PARAMS_MISMATCH, which would hide the null pointer under test.
    f.colour = KcColorCreate(spectrum, 36, kKcColorSpaceSpectral, nullptr, &st);
    f.map = KcNameValueMapCreate(&st);
    {
        // The inner block ends the log before the clean-up, so its count covers the probe alone.
        RefusalLog log;
        QCOMPARE(probe(f, nullptr), expected);
        QCOMPARE(log.lines().size(), 1);
    }
    QCOMPARE(coordinatesOf(f.colour), std::vector<double>(spectrum, spectrum + 36));
    KcNameValueMapRelease(f.map);
    KcColorRelease(f.colour);
}

// A caller may pass null instead of a status pointer, both where the call succeeds and where it is
// refused.
void TestQuarzelCore::acceptsNullStatusAndNullReleases()
{
    const double rgb[3] = {255, 128, 0};
    KcColorRef c = KcColorCreate(rgb, 3, kKcColorSpaceRGB, nullptr, nullptr);
    QVERIFY(c);
    QCOMPARE(KcColorGetNumberOfCoordinates(c, nullptr), 3);
    QVERIFY(!KcColorCopy(nullptr, nullptr));
    QCOMPARE(QString::fromWCharArray(KcUniStringToWide(nullptr)), QString());
    QVERIFY(!KcUniStringCopyCStringData(nullptr));

    // The log starts only now, after the refused calls above, because the releases of null below
    // must pass without any warning.
    RefusalLog log;
    KcColorRelease(nullptr);
    KcUniStringRelease(nullptr);
    KcNameValueMapRelease(nullptr);
    KcProgressControlObjectRelease(nullptr);
    KcUniCStringRelease(nullptr);
    KcReleaseChart(nullptr, 0);
    KcReleaseStringArray(nullptr, 0);
    QVERIFY(log.lines().isEmpty());
    KcColorRelease(c);
}

void TestQuarzelCore::headersAreValidC()
{
    // The C function returns the status of its KcColorCreate call, or PR_FAILURE when the string
    // or the coordinate count went wrong, so one comparison covers all three.
    QCOMPARE(quarzelHeadersFromC(), int(PR_SUCCESS));
}

// Spaces are given as plain numbers so that ids without a space, such as 29 and -1, fit into the
// same column. The ids from 13 to 16 take four values plus one to four more: 13 wants 5 and 16
// wants 8. A spectrum accepts several lengths, including 72 for a pair of 36, but not a single
// value.
void TestQuarzelCore::checksCoordinateCount_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    QTest::newRow("XYZ 3") << 0 << 3 << int(PR_SUCCESS);
    QTest::newRow("XYZ 4") << 0 << 4 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("Lab 2") << 1 << 2 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("Yxy 3") << 4 << 3 << int(PR_SUCCESS);
    QTest::newRow("RGB 4") << 5 << 4 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("CMYK 4") << 9 << 4 << int(PR_SUCCESS);
    QTest::newRow("CMYK 3") << 9 << 3 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("spectral 36") << 12 << 36 << int(PR_SUCCESS);
    QTest::newRow("spectral 31") << 12 << 31 << int(PR_SUCCESS);
    QTest::newRow("OBC pair 72") << 12 << 72 << int(PR_SUCCESS);
    QTest::newRow("spectral 1") << 12 << 1 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("CMYK+1 5") << 13 << 5 << int(PR_SUCCESS);
    QTest::newRow("CMYK+4 8") << 16 << 8 << int(PR_SUCCESS);
    QTest::newRow("CMYK+4 7") << 16 << 7 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("LCh 3") << 17 << 3 << int(PR_SUCCESS);
    QTest::newRow("xy 2") << 18 << 2 << int(PR_SUCCESS);
    QTest::newRow("u'v' 3") << 19 << 3 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("status T 3") << 26 << 3 << int(PR_SUCCESS);
    QTest::newRow("negative count") << 1 << -3 << int(PR_NUM_COORDS_MISMATCH);
    QTest::newRow("grey") << 6 << 3 << int(PR_COLORSPACE_NOTSUPPORTED);
    QTest::newRow("id 11") << 11 << 3 << int(PR_COLORSPACE_NOTSUPPORTED);
    QTest::newRow("unknown 29") << 29 << 3 << int(PR_COLORSPACE_NOTSUPPORTED);
    QTest::newRow("negative id") << -1 << 3 << int(PR_COLORSPACE_NOTSUPPORTED);
}

void TestQuarzelCore::checksCoordinateCount()
{
    QFETCH(int, space);
    QFETCH(int, count);
    QFETCH(int, expected);

    // 72 is the largest count in the table, so no row makes the engine read beyond the vector.
    std::vector<double> values(72, 0.5);
    int st = -1;
    KcColorRef c = KcColorCreate(values.data(), count, space, nullptr, &st);
    QCOMPARE(st, expected);
    // A colour comes back exactly when the status is success, never together with an error.
    QCOMPARE(c != nullptr, expected == PR_SUCCESS);
    if (c) {
        QCOMPARE(KcColorGetColorSpace(c, &st), space);
        QCOMPARE(KcColorGetNumberOfCoordinates(c, &st), count);
    }
    KcColorRelease(c);
    // Without coordinates a count that does not fit is refused first, a fitting one for the pointer.
    QVERIFY(!KcColorCreate(nullptr, count, space, nullptr, &st));
    QCOMPARE(st, expected == PR_SUCCESS ? int(PR_INVALID_PTR) : expected);
}

void TestQuarzelCore::coordinateCountOfSpace_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("count");

    QTest::newRow("Lab") << 1 << true << 3;
    QTest::newRow("CMYK") << 9 << true << 4;
    QTest::newRow("spectral") << 12 << true << 36;
    QTest::newRow("CMYK+3") << 15 << true << 7;
    QTest::newRow("u'v'") << 19 << true << 2;
    QTest::newRow("visual density") << 21 << true << 3;
    // The expected -7 is the value the test puts into the variable beforehand: for an unknown
    // space the call returns false and leaves it untouched.
    QTest::newRow("unknown") << 29 << false << -7;
}

void TestQuarzelCore::coordinateCountOfSpace()
{
    QFETCH(int, space);
    QFETCH(bool, known);
    QFETCH(int, count);

    int n = -7;
    // For a spectrum this answers 36, although KcColorCreate accepts other lengths too, as
    // checksCoordinateCount shows.
    QCOMPARE(KcColorSpaceCoordinateCount(space, &n), known);
    QCOMPARE(n, count);
}

// A negative setStart means that no range is set and the default for the count is read. The end
// follows from start + (count − 1) × interval: 380 + 35 × 10 = 730, 400 + 30 × 10 = 700 and 380 +
// 80 × 5 = 780. A refused interval of 0 leaves the earlier range standing.
void TestQuarzelCore::spectralRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("setStart");
    QTest::addColumn<double>("setInterval");
    QTest::addColumn<int>("setStatus");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("interval");

    QTest::newRow("36 by default") << 36 << -1.0 << 0.0 << 0 << 380.0 << 730.0 << 10.0;
    QTest::newRow("31 by default") << 31 << -1.0 << 0.0 << 0 << 400.0 << 700.0 << 10.0;
    QTest::newRow("set 5 nm") << 81 << 380.0 << 5.0 << 0 << 380.0 << 780.0 << 5.0;
    QTest::newRow("zero interval kept out")
        << 36 << 380.0 << 0.0 << int(PR_SPECTRAL_PARAMS_MISMATCH) << 380.0 << 730.0 << 10.0;
}

void TestQuarzelCore::spectralRange()
{
    QFETCH(int, count);
    QFETCH(double, setStart);
    QFETCH(double, setInterval);
    QFETCH(int, setStatus);

    std::vector<double> values(std::size_t(count), 0.5);
    int st = -1;
    KcColorRef c = KcColorCreate(values.data(), count, kKcColorSpaceSpectral, nullptr, &st);
    // Rows that read the default skip the call, so their setStatus is not compared.
    if (setStart >= 0) {
        KcColorSetSpectralParams(c, setStart, setInterval, &st);
        QCOMPARE(st, setStatus);
    }
    double start = 0, end = 0, interval = 0;
    KcColorGetSpectralParams(c, &start, &end, &interval, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    // QTEST compares the value with the column of that name in the current row, which saves
    // fetching it first.
    QTEST(start, "start");
    QTEST(end, "end");
    QTEST(interval, "interval");
    KcColorRelease(c);

    // A colour that is not a spectrum has no range to report and is refused by status.
    const double lab[3] = {50, 0, 0};
    KcColorRef notSpectral = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st);
    KcColorGetSpectralParams(notSpectral, &start, &end, &interval, &st);
    QCOMPARE(st, int(PR_SPECTRAL_PARAMS_MISMATCH));
    KcColorRelease(notSpectral);
}

// Fills the original with everything a colour can be given here, copies it, then changes and
// releases the original. Whatever the copy still shared with it would now show up as altered or
// gone.
void TestQuarzelCore::copiesColourDeeply()
{
    int st = -1;
    const double xyz[3] = {41.2, 21.3, 1.9};
    const double white[3] = {95.0, 100.0, 108.9};
    KcColorRef original = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &st);
    KcColorSetEmmisive(original, 1, &st);
    KcColorSetWhitePoint(original, white, &st);
    KcNameValueMapRef location = KcNameValueMapCreate(&st);
    addValue(location, "Row", "2");
    KcUniStringRef name = str("Location");
    KcColorAddUserMap(original, name, location, &st);

    KcColorRef copy = KcColorCopy(original, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    const double changed[3] = {1, 2, 3};
    KcColorSetCoordinates(original, changed, &st);
    KcColorRelease(original);

    QCOMPARE(coordinatesOf(copy), std::vector<double>(xyz, xyz + 3));
    // Flag and white point are read from the object behind the handle, which also shows that they
    // were carried over and not just accepted.
    const auto* inside = tryResolve<quarzel::core::Color>(copy);
    QVERIFY(inside->isEmissive());
    QVERIFY(inside->whitePoint());
    QCOMPARE((*inside->whitePoint())[2], 108.9);
    KcNameValueMapRef copiedMap = KcColorGetUserMap(copy, name, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    // Shows only that the copy does not hand out the caller's own map; the value below shows that
    // the content came along.
    QVERIFY(copiedMap != location);
    QCOMPARE(valueOf(copiedMap, "Row"), QString("2"));

    KcNameValueMapRelease(copiedMap);
    KcNameValueMapRelease(location);
    KcUniStringRelease(name);
    KcColorRelease(copy);
}

// The small calls reuse this thread's released colours: a released one
// answers as released, and one handed out again carries nothing of before.
void TestQuarzelCore::reusedColoursStartAsNew()
{
    using quarzel::core::Color;
    int st = -1;
    const double lab[3] = {50, 10, -10};
    // detach gives up the Ref's ownership without releasing, so the raw pointer now carries the
    // single reference that KcColorRelease drops below.
    Color* used = Color::create(kKcColorSpaceLab, lab, 3).detach();
    used->setEmissive(true);
    used->setWhitePoint({95.0, 100.0, 108.0});
    KcNameValueMapRef map = KcNameValueMapCreate(&st);
    addValue(map, "Row", "1");
    KcUniStringRef name = str("Location");
    // The cast to Object comes first because a handle is the address of that base, and
    // reinterpret_cast does not adjust a pointer by itself.
    auto* handle = reinterpret_cast<KcColorRef>(static_cast<quarzel::core::Object*>(used));
    KcColorAddUserMap(handle, name, map, &st);
    KcColorRelease(handle);
    {
        RefusalLog refusals;
        // The old handle has to be asked before the next colour is made: creating one may hand out
        // the same colour again and make this handle valid.
        KcColorGetColorSpace(handle, &st);
        QCOMPARE(st, int(PR_INVALID_HANDLE));
    }

    const std::vector<double> spectrum(36, 0.5);
    // Space and count both differ from the released Lab colour, so a leftover space, length or
    // range would be noticed, as would its flag, white point and map.
    quarzel::core::Ref<Color> fresh = Color::create(kKcColorSpaceSpectral, spectrum.data(), 36);
    QCOMPARE(fresh->space(), int(kKcColorSpaceSpectral));
    QCOMPARE(std::vector<double>(fresh->coordinates()), spectrum);
    QCOMPARE(fresh->spectralStart(), 380.0);
    QCOMPARE(fresh->spectralInterval(), 10.0);
    QVERIFY(!fresh->isEmissive());
    QVERIFY(!fresh->whitePoint());
    QVERIFY(!fresh->userMap(u"Location"));
    QCOMPARE(fresh->referenceCount(), 1);
    KcNameValueMapRelease(map);
    KcUniStringRelease(name);
}

// A caller holding many colours reads each one's handle check, space and
// coordinates from one cache line, and colours made one after another lie
// one line after another, so walking a large list costs what a small one
// does per colour.
void TestQuarzelCore::heldColoursLieLineByLine()
{
    // The line size is fixed at 64 bytes, which is also the distance expected between neighbouring
    // colours.
    constexpr std::uintptr_t kLine = 64;
    constexpr int kHeld = 100000;
    int st = -1;
    std::vector<KcColorRef> held;
    held.reserve(kHeld);
    for (int i = 0; i < kHeld; ++i) {
        const double xyz[3] = {double(i % 97), 50.0, 25.0};
        held.push_back(KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &st));
    }
    int inOwnLine = 0;
    int following = 0;
    for (int i = 0; i < kHeld; ++i) {
        const auto* colour = tryResolve<quarzel::core::Color>(held[std::size_t(i)]);
        QVERIFY(colour);
        const auto at = reinterpret_cast<std::uintptr_t>(colour);
        const auto values = reinterpret_cast<std::uintptr_t>(colour->coordinates().data());
        // The object has to start on a line boundary and its three doubles, 24 bytes, must end
        // within the same 64 bytes, so the values can begin at offset 40 at the latest.
        if (at % kLine == 0 && values >= at && values + 3 * sizeof(double) <= at + kLine)
            ++inOwnLine;
        // Compares the object's address with the previous handle plus one line. This works because
        // handle and object address agree.
        if (i > 0 && at == reinterpret_cast<std::uintptr_t>(held[std::size_t(i - 1)]) + kLine)
            ++following;
    }
    QCOMPARE(inOwnLine, kHeld);
    // Colours released by earlier cases may be handed out first.
    QVERIFY2(following > kHeld * 9 / 10, qPrintable(QString::number(following)));
    for (KcColorRef c : held)
        KcColorRelease(c);
}

void TestQuarzelCore::coloursMadeInTheCallsStartAsNew_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("decorated");
    QTest::newRow("Lab, plain") << int(kKcColorSpaceLab) << 3 << false;
    QTest::newRow("XYZ, emissive, its white and a map") << int(kKcColorSpaceXYZ) << 3 << true;
    QTest::newRow("RGB, emissive, its white and a map") << int(kKcColorSpaceRGB) << 3 << true;
    QTest::newRow("CMYK") << int(kKcColorSpaceCMYK) << 4 << false;
    QTest::newRow("a spectrum, emissive, its white and a map") << int(kKcColorSpaceSpectral) << 36 << true;
}

// A colour made by KcColorCreate or a conversion takes the thread's last released colour, whatever
// that one was and held (here the one before it holds as many values, so neither fits better); the
// caller sees a new colour.
void TestQuarzelCore::coloursMadeInTheCallsStartAsNew()
{
    QFETCH(int, space);
    QFETCH(int, count);
    QFETCH(bool, decorated);
    int st = -1;
    const std::vector<double> before(std::size_t(count), 0.25);
    // Two equal colours are made so that the order of release decides which one is taken next:
    // other goes back first and released last.
    KcColorRef other = KcColorCreate(before.data(), count, space, nullptr, &st);
    KcColorRef released = KcColorCreate(before.data(), count, space, nullptr, &st);
    KcColorRelease(other);
    QCOMPARE(st, int(PR_SUCCESS));
    KcUniStringRef name = str("Location");
    if (decorated) {
        const double white[3] = {95.0, 100.0, 108.0};
        KcColorSetWhitePoint(released, white, &st);
        KcColorSetEmmisive(released, 1, &st);
        KcNameValueMapRef map = KcNameValueMapCreate(&st);
        addValue(map, "Row", "1");
        KcColorAddUserMap(released, name, map, &st);
        // The colour has its own copy, so giving up the caller's map here does not empty it before
        // the release.
        KcNameValueMapRelease(map);
    }
    KcColorRelease(released);

    const double xyz[3] = {20.0, 30.0, 40.0};
    KcColorRef made = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    // The same handle proves that the released colour was really reused. Without this the checks
    // below could pass on a fresh colour and say nothing about leftovers.
    QCOMPARE(made, released);
    const auto* colour = tryResolve<quarzel::core::Color>(made);
    QVERIFY(colour);
    QCOMPARE(colour->space(), int(kKcColorSpaceXYZ));
    QCOMPARE(std::vector<double>(colour->coordinates()), (std::vector<double>{20.0, 30.0, 40.0}));
    QVERIFY(!colour->isEmissive());
    QVERIFY(!colour->whitePoint());
    QCOMPARE(colour->referenceCount(), 1);
    // Here PR_ID_NOT_FOUND means that the earlier user's map is gone and was not passed on to the
    // new owner.
    QVERIFY(!KcColorGetUserMap(made, name, &st));
    QCOMPARE(st, int(PR_ID_NOT_FOUND));

    // Made again from the reused colour, a conversion answers as from any other.
    KcColorRelease(made);
    const double red[3] = {41.24, 21.26, 1.93};
    KcColorRef source = KcColorCreate(red, 3, kKcColorSpaceXYZ, nullptr, &st);
    KcColorRef lab = KcConvertColor(source, kKcColorSpaceLab, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    double out[3] = {};
    KcColorGetCoordinates(lab, out, &st);
    QCOMPARE(KcColorGetColorSpace(lab, &st), int(kKcColorSpaceLab));
    QCOMPARE(KcColorGetNumberOfCoordinates(lab, &st), 3);
    // L* = 116 (Y / Yn)^(1/3) - 16 with Yn = 100.
    QVERIFY(std::abs(out[0] - 53.2329) < 0.0001);
    KcColorRelease(lab);
    KcColorRelease(source);
    KcUniStringRelease(name);
}

void TestQuarzelCore::sourceAndResultFoundAgain_data()
{
    QTest::addColumn<bool>("resultFirst");
    QTest::newRow("result released first") << true;
    QTest::newRow("source released first") << false;
}

// A C caller sends a colour through a transform and releases the source and the CMYK result, in
// either order: the next call's source and result are those two colours again, as they were, so
// no call makes or frees the result's four values.
void TestQuarzelCore::sourceAndResultFoundAgain()
{
    QFETCH(bool, resultFirst);
    using quarzel::core::Color;
    const double rgb[3] = {10.0, 20.0, 30.0};
    const double cmyk[4] = {1.0, 2.0, 3.0, 4.0};
    Color* source = nullptr;
    Color* result = nullptr;
    // The first round only records the two addresses; the second and third have to get the same
    // ones back.
    for (int call = 0; call < 3; ++call) {
        Color* madeSource = Color::create(kKcColorSpaceRGB, rgb, 3).detach();
        Color* madeResult = Color::create(kKcColorSpaceCMYK, cmyk, 4).detach();
        // Values are checked in each round because a reused colour must hold the new coordinates
        // whatever its buffer contained.
        QCOMPARE(std::vector<double>(madeResult->coordinates()), std::vector<double>(cmyk, cmyk + 4));
        QCOMPARE(std::vector<double>(madeSource->coordinates()), std::vector<double>(rgb, rgb + 3));
        // Source and result must each return to their own role, not just to either of the two
        // colours. Space and number of values differ between them, three against four.
        if (call > 0) {
            QCOMPARE(madeSource, source);
            QCOMPARE(madeResult, result);
        }
        // The addresses are kept after both colours are released, but only to be compared; nothing
        // is read through them before they are handed out again.
        source = madeSource;
        result = madeResult;
        (resultFirst ? result : source)->release();
        (resultFirst ? source : result)->release();
    }
}

void TestQuarzelCore::userMapsByName()
{
    int st = -1;
    const double lab[3] = {50, 0, 0};
    KcColorRef c = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st);
    KcUniStringRef name = str("Location");

    {
        // A colour without the map is an ordinary answer: status only, no warning.
        RefusalLog refusals;
        QVERIFY(!KcColorGetUserMap(c, name, &st));
        QCOMPARE(st, int(PR_ID_NOT_FOUND));
        QVERIFY(refusals.lines().isEmpty());
    }

    KcNameValueMapRef first = KcNameValueMapCreate(&st);
    addValue(first, "Row", "1");
    addValue(first, "Column", "4");
    KcColorAddUserMap(c, name, first, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    // The colour holds a copy: later changes to the caller's map stay outside.
    addValue(first, "Row", "9");

    KcNameValueMapRef found = KcColorGetUserMap(c, name, &st);
    QCOMPARE(valueOf(found, "Row"), QString("1"));
    // One reference belongs to the colour and one to the caller, which is why the map survives the
    // release of the colour and then drops to 1.
    QCOMPARE(referencesOf(found), 2);
    // The reference handed out outlives the colour.
    KcColorRelease(c);
    QCOMPARE(referencesOf(found), 1);
    QCOMPARE(namesOf(found), (QStringList{"Row", "Column"}));
    KcNameValueMapRelease(found);

    c = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st);
    KcColorAddUserMap(c, name, first, &st);
    KcNameValueMapRef replacement = KcNameValueMapCreate(&st);
    addValue(replacement, "Page", "2");
    // Adding a map under a name already in use replaces the whole map and does not merge: Row and
    // Column are gone and only Page is left.
    KcColorAddUserMap(c, name, replacement, &st);
    found = KcColorGetUserMap(c, name, &st);
    QCOMPARE(namesOf(found), QStringList{"Page"});

    KcNameValueMapRelease(found);
    KcNameValueMapRelease(replacement);
    KcNameValueMapRelease(first);
    KcUniStringRelease(name);
    KcColorRelease(c);
}

void TestQuarzelCore::releaseChartFreesEveryColour()
{
    // An engine-made array: malloc'ed, every element one new reference. Run
    // under the sanitizer, a leak or double free here fails the test.
    int st = -1;
    const double cmyk[4] = {10, 20, 30, 40};
    // The array comes from malloc because KcReleaseChart frees the array itself as well as the
    // colours in it.
    auto* array = static_cast<KcColorRef*>(std::malloc(3 * sizeof(KcColorRef)));
    for (int i = 0; i < 3; ++i) {
        array[i] = KcColorCreate(cmyk, 4, kKcColorSpaceCMYK, nullptr, &st);
    }
    // An independent copy of the middle colour: its values must still be readable after the array
    // and the original are gone.
    KcColorRef kept = KcColorCopy(array[1], &st);
    KcReleaseChart(array, 3);
    QCOMPARE(coordinatesOf(kept), std::vector<double>(cmyk, cmyk + 4));
    KcColorRelease(kept);
}

// strangerAt is the index at which a string replaces a colour, with -1 for none. A null array is
// accepted when the count is 0 but refused when the count says there is something to read.
void TestQuarzelCore::resolvesHandleArrays_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nullArray");
    QTest::addColumn<int>("strangerAt");
    QTest::addColumn<int>("expected");

    QTest::newRow("all colours") << 3 << false << -1 << int(PR_SUCCESS);
    QTest::newRow("empty and null") << 0 << true << -1 << int(PR_SUCCESS);
    QTest::newRow("null array") << 2 << true << -1 << int(PR_INVALID_PTR);
    QTest::newRow("negative count") << -1 << false << -1 << int(PR_BAD_PARAMETER);
    QTest::newRow("string inside") << 3 << false << 1 << int(PR_INVALID_HANDLE);
}

void TestQuarzelCore::resolvesHandleArrays()
{
    QFETCH(int, count);
    QFETCH(bool, nullArray);
    QFETCH(int, strangerAt);
    QFETCH(int, expected);

    int st = -1;
    const double xyz[3] = {96.4, 100, 82.5};
    KcColorRef colours[3];
    for (KcColorRef& c : colours) {
        c = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &st);
    }
    KcUniStringRef stranger = str("stranger");
    // Handles of different kinds go into one array of void*, so nothing but the check inside
    // resolveArray can find the string.
    void* array[3] = {colours[0], colours[1], colours[2]};
    if (strangerAt >= 0) {
        array[strangerAt] = stranger;
    }

    int status = PR_SUCCESS;
    std::size_t resolved = 0;
    // This inner function reports by throwing an Error, not by writing a status, so the test turns
    // the exception back into the status that the table expects.
    try {
        const auto objects = quarzel::core::resolveArray<quarzel::core::Color>(
            nullArray ? static_cast<void**>(nullptr) : array, count, "colours");
        resolved = objects.size();
        // Index 2 exists whenever the result is not empty, since the only successful row with
        // elements has three.
        QVERIFY(objects.empty() || objects[2]->coordinates()[1] == 100);
    } catch (const quarzel::core::Error& e) {
        status = e.status();
    }
    QCOMPARE(status, expected);
    // A failed call never reaches the assignment, so resolved keeps its 0; there is no partial
    // result for the colours ahead of the stranger.
    QCOMPARE(resolved, expected == PR_SUCCESS ? std::size_t(count) : 0u);

    KcUniStringRelease(stranger);
    for (KcColorRef c : colours) {
        KcColorRelease(c);
    }
}

void TestQuarzelCore::mapsKeepInsertionOrder()
{
    int st = -1;
    KcNameValueMapRef map = KcNameValueMapCreate(&st);
    QCOMPARE(namesOf(map), QStringList());
    addValue(map, "SampleName", "A1");
    addValue(map, "Row", "1");
    addValue(map, "Column", "2");
    // Adding Row a second time changes its value but keeps its place as the second name.
    addValue(map, "Row", "5");
    // Names differ by case, so this becomes an entry of its own at the end.
    addValue(map, "row", "lower");
    QCOMPARE(namesOf(map), (QStringList{"SampleName", "Row", "Column", "row"}));
    QCOMPARE(valueOf(map, "Row"), QString("5"));
    QCOMPARE(valueOf(map, "Page"), QString("<%1>").arg(int(PR_ID_NOT_FOUND)));
    addValue(map, "Empty", "");
    // A key with an empty value is present: the lookup succeeds with empty text, whereas a missing
    // key gives the status text of the line for Page.
    QCOMPARE(valueOf(map, "Empty"), QString(""));
    KcNameValueMapRelease(map);
}

// The probe number selects one of the three branches in the test.
void TestQuarzelCore::lookupMissesAreNoFaults_data()
{
    QTest::addColumn<int>("probe");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("warned");
    // Asking for what a map or document does not hold is answered with its status and noted at
    // information level; a value the engine must refuse stays a warning.
    QTest::newRow("key missing from a map") << 0 << int(PR_ID_NOT_FOUND) << false;
    QTest::newRow("colour group missing from a CxF3 document")
        << 1 << int(PR_COLORGROUP_ID_NOT_FOUND) << false;
    QTest::newRow("ink limit beyond the inks") << 2 << int(PR_OUT_OF_RANGE) << true;
}

void TestQuarzelCore::lookupMissesAreNoFaults()
{
    QFETCH(int, probe);
    QFETCH(int, status);
    QFETCH(bool, warned);
    RefusalLog log;
    int st = -1;
    if (probe == 0) {
        KcNameValueMapRef map = KcNameValueMapCreate(&st);
        KcUniStringRef key = str("Lux");
        QVERIFY(!KcNameValueMapGetValue(map, key, &st));
        KcUniStringRelease(key);
        KcNameValueMapRelease(map);
    } else if (probe == 1) {
        KcStreamHandle document = KcCxf3OpenStream(&st);
        KcUniStringRef group = str("SpotColors");
        int count = 0;
        QVERIFY(!KcCxf3GetColors(document, group, &count, &st));
        KcUniStringRelease(group);
        // Closing writes to a status of its own so that it cannot overwrite the one from
        // KcCxf3GetColors, which is compared below.
        int closed = -1;
        KcCxf3CloseStream(document, &closed);
    } else {
        QVERIFY(!KcInkLimitCreate(kKcColorSpaceRGB, 400, &st));
    }
    QCOMPARE(st, status);
    // An explanation is expected for a plain miss too, even though it leaves no warning in the
    // log.
    QVERIFY(std::strlen(KcGetLastErrorText()) > 0);
    QCOMPARE(log.lines().size(), warned ? 1 : 0);
}

void TestQuarzelCore::mapAppendLetsSourceWin()
{
    int st = -1;
    KcNameValueMapRef to = KcNameValueMapCreate(&st);
    KcNameValueMapRef from = KcNameValueMapCreate(&st);
    addValue(to, "CreatorApp", "Tintorra");
    addValue(to, "IsBWProfile", "False");
    addValue(from, "IsBWProfile", "True");
    addValue(from, "GlossLevel", "60");
    // A key held by both maps takes the source's value but keeps its place in the target, and new
    // keys go to the end: IsBWProfile becomes True in second position and GlossLevel follows as
    // third.
    KcNameValueMapAppend(to, from, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    QCOMPARE(namesOf(to), (QStringList{"CreatorApp", "IsBWProfile", "GlossLevel"}));
    QCOMPARE(valueOf(to, "IsBWProfile"), QString("True"));
    QCOMPARE(namesOf(from), (QStringList{"IsBWProfile", "GlossLevel"}));
    // Source and target may be the same map. Each of its keys is already there, so it must stay at
    // three names.
    KcNameValueMapAppend(to, to, &st);
    QCOMPARE(namesOf(to).size(), 3);
    KcNameValueMapRelease(from);
    KcNameValueMapRelease(to);
}

void TestQuarzelCore::stringRoundTrips_data()
{
    QTest::addColumn<QString>("textIn");

    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QString("Location");
    QTest::newRow("latin") << QString::fromUtf8("Größe Écran");
    QTest::newRow("cjk") << QString::fromUtf8("色彩管理");
    // Characters beyond the BMP take two units in UTF-16, four bytes in UTF-8 and one or two wide
    // characters depending on the platform, so a conversion that goes unit by unit fails here.
    QTest::newRow("non-BMP") << QString::fromUtf8("G-clef \U0001D11E and \U0001F3A8.");
}

void TestQuarzelCore::stringRoundTrips()
{
    QFETCH(QString, textIn);

    const std::wstring wide = textIn.toStdWString();
    const QByteArray utf8 = textIn.toUtf8();
    // The same text goes in by four routes and has to come out alike. The multibyte maker receives
    // UTF-8 bytes and is expected to read them as such.
    const KcUniStringRef made[] = {
        KcUniStringCreate(reinterpret_cast<const KcUniChar*>(textIn.utf16())),
        KcUniStringCreateFromWide(wide.c_str()),
        KcUniStringCreateFromMBCS(utf8.constData()),
        KcUniStringCreateFromUtf8(utf8.constData()),
    };
    for (KcUniStringRef s : made) {
        QVERIFY(s);
        QCOMPARE(text(s), textIn);
        QCOMPARE(QString::fromWCharArray(KcUniStringToWide(s)), textIn);
        // Compared against Qt's own wide string because the size of wchar_t depends on the
        // platform, and surrogate pairs with it.
        QCOMPARE(std::wstring(KcUniStringToWide(s)), wide);
        const auto* inside = tryResolve<quarzel::core::UniString>(s);
        QCOMPARE(QByteArray::fromStdString(inside->utf8()), utf8);
        QCOMPARE(inside->toQString(), textIn);
        KcUniStringRelease(s);
    }
    // The engine's modules make strings from Qt and UTF-8 text as well.
    QCOMPARE(quarzel::core::UniString::fromQString(textIn)->toQString(), textIn);
    QCOMPARE(quarzel::core::UniString::fromUtf8(utf8.toStdString())->toQString(), textIn);
}

void TestQuarzelCore::replacesIllFormedText_data()
{
    QTest::addColumn<QByteArray>("utf16Units");
    QTest::addColumn<QByteArray>("utf8Bytes");
    QTest::addColumn<QString>("expected");

    const QString fffd(QChar(0xFFFD));
    // Packs the raw units into a byte array, so ill-formed text reaches the test unchanged and
    // without passing through a converter.
    auto units = [](std::initializer_list<char16_t> list) {
        return QByteArray(reinterpret_cast<const char*>(list.begin()), int(list.size() * sizeof(char16_t)));
    };
    // 0xD834 opens a surrogate pair but no low half follows. It becomes a single U+FFFD, and the
    // letters on both sides survive.
    QTest::newRow("lone high surrogate") << units({u'a', 0xD834, u'b'}) << QByteArray() << "a" + fffd + "b";
    QTest::newRow("lone low surrogate") << units({0xDD1E}) << QByteArray() << fffd;
    // The hex escape ends at y, which is not a hex digit, so the text consists of three bytes: x,
    // 0x80 and y.
    QTest::newRow("stray utf-8 continuation") << QByteArray() << QByteArray("x\x80y") << "x" + fffd + "y";
}

void TestQuarzelCore::replacesIllFormedText()
{
    QFETCH(QByteArray, utf16Units);
    QFETCH(QByteArray, utf8Bytes);
    QFETCH(QString, expected);

    KcUniStringRef s = nullptr;
    // Each row fills one of the two byte columns, and the one that is not empty decides which
    // maker is called.
    if (!utf16Units.isEmpty()) {
        // Two bytes make one unit, so the length is halved: six bytes for three units. The
        // u16string adds the terminating zero, which KcUniStringCreate needs because it gets no
        // length.
        std::u16string raw(reinterpret_cast<const char16_t*>(utf16Units.constData()),
                           std::size_t(utf16Units.size()) / 2);
        s = KcUniStringCreate(raw.c_str());
    } else {
        s = KcUniStringCreateFromUtf8(utf8Bytes.constData());
    }
    QCOMPARE(text(s), expected);
    QCOMPARE(QString::fromWCharArray(KcUniStringToWide(s)), expected);
    KcUniStringRelease(s);
}

void TestQuarzelCore::progressIsMonotoneAcrossThreads()
{
    int st = -1;
    KcProgressControlRef control = KcProgressControlObjectCreate(100, &st);
    auto* job = tryResolve<quarzel::core::ProgressControl>(control);
    // The worker holds its own reference and drops it first, as a build does.
    job->retain();

    std::atomic<bool> done{false};
    // The reports climb to 2000 / 20 = 100, but each seventh step reports only half as much: step
    // 1994 gives 99 and step 1995, divisible by 7, gives 49. The visible value has to stay at 99.
    std::thread worker([job, &done] {
        for (int step = 0; step <= 2000; ++step) {
            // Stages report out of order now and then; the value must not drop.
            job->advanceTo(step % 7 == 0 ? step / 40 : step / 20);
        }
        // Far beyond the maximum of 100, so the final value shows that the control caps what is
        // reported.
        job->advanceTo(1000);
        done = true;
        job->release();
    });

    int last = 0;
    bool monotone = true;
    while (!done) {
        const int now = KcProgressControlGetCurrentValue(control, &st);
        // The result is collected in a flag, not checked in the loop: a failing QVERIFY would
        // return while the thread is still joinable, and destroying such a std::thread ends the
        // program.
        monotone = monotone && now >= last && now <= 100 && st == PR_SUCCESS;
        last = now;
    }
    // done is set before the worker drops its reference, so only after the join is the count
    // certain to be 1.
    worker.join();
    QVERIFY(monotone);
    QCOMPARE(KcProgressControlGetCurrentValue(control, &st), 100);
    QCOMPARE(referencesOf(control), 1);
    KcProgressControlObjectRelease(control);
}

void TestQuarzelCore::progressStopReachesWorker()
{
    int st = -1;
    KcProgressControlRef control = KcProgressControlObjectCreate(100, &st);
    auto* job = tryResolve<quarzel::core::ProgressControl>(control);
    // Gives the worker a reference of its own, which it drops after its loop has ended.
    job->retain();

    std::atomic<int> endStatus{-1};
    std::thread worker([job, &endStatus] {
        try {
            // The loop has no end of its own; only the exception from throwIfStopped leads out.
            // The step wraps from 99 to 0, which does not lower the value the control shows.
            for (int step = 0;; step = (step + 1) % 100) {
                job->advanceTo(step);
                job->throwIfStopped();
                std::this_thread::yield();
            }
        } catch (const quarzel::core::Error& e) {
            // An exception leaving a thread's function would end the program, so it is caught here
            // and its status passed to the test through the atomic.
            endStatus = e.status();
        }
        job->release();
    });
    // Waits until the worker has visibly made progress, so that the stop reaches a running job and
    // not one that has yet to start.
    while (KcProgressControlGetCurrentValue(control, &st) < 10) {
        std::this_thread::yield();
    }
    KcProgressControlStopProcess(control, &st);
    QCOMPARE(st, int(PR_SUCCESS));
    worker.join();
    // This is the status throwIfStopped raises for a stopped job, whatever its name suggests.
    QCOMPARE(endStatus.load(), int(PR_NOT_TIFF_FILE));
    KcProgressControlObjectRelease(control);
}

// The tests need an event loop object but no GUI. The moc include has to follow the class because
// it is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestQuarzelCore)
#include "tst_quarzel_core.moc"
