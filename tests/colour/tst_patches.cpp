/*
 * Exercises the patch model end to end: colour values inside measurements, measurements and
 * targets inside patches, and lists of patches worked on through PatchVec and exchanged with the
 * engine as colour arrays. Test functions build their own lists and hand them to a PatchVec, which
 * changes the caller's list, so results are read back from the list itself. Two themes recur:
 * values must point back to the patch that holds them after copies and transfers, and failures are
 * observed as a false return plus a log message. The log capture is the one piece of state the
 * tests share; initTestCase sets it up first, and tests clear it before they count messages.
 */
#include "ColourTestSupport.h"
#include "support/DeviceReading.h"

#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "deviceobjects/Measurement.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace KcCT;

namespace {

// Returns a patch with one Lab target and a location whose sample id is left at its default of -1.
// It is returned by value and copied into lists, so callers depend on the deep copying that
// deepCopiesPointBackToTheCopy checks.
Patch labPatch(int index, const QVector<double>& lab, int page, int row, int column, const QString& name)
{
    Patch patch;
    patch.setIndex(index);
    patch.addTargetColor(LabColorValue(lab, 1, 0));
    patch.location().setPage(page);
    patch.location().setRow(row);
    patch.location().setColumn(column);
    patch.location().setSampleName(name);
    return patch;
}

// Returns a heap object holding a single XYZ value, with no owner yet. The caller has to pass it
// to something that takes it over, such as addMeasuredColor or setMeasurements, or keep it in a
// smart pointer when the call is expected to refuse it.
MeasuredColorValue* measurement(int condition, const QVector<double>& xyz)
{
    auto* m = new MeasuredColorValue(condition, nullptr);
    m->addColorValue(new XYZColorValue(xyz));
    return m;
}

// Every value a patch holds points back to it.
bool ownsItsValues(const Patch& patch)
{
    // A patch without targets and measurements passes, so tests that rely on this check make sure
    // that values are present first.
    for (const ColorValue* target : patch.targets()) {
        if (target->owner() != &patch)
            return false;
    }
    for (const MeasuredColorValue* m : patch.measurements()) {
        if (m->owner() != &patch)
            return false;
        // Values nested in a measurement must name the patch itself as owner, not the measurement
        // that contains them.
        for (const ColorValue* value : m->colorValues()) {
            if (value->owner() != &patch)
                return false;
        }
    }
    return true;
}

// Joins the five fields into one text, such as 0/1/2/-1/B2, so a single comparison covers the
// whole location and a failure prints both sides. The name is inserted last, so a percent marker
// inside it cannot be filled by a later arg call.
QString locationText(const PatchLocation& l)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(l.page())
        .arg(l.row())
        .arg(l.column())
        .arg(l.sampleId())
        .arg(l.sampleName());
}

} // namespace

// A main window with the slot the patch viewer reaches by name.
class ViewerWindow : public QWidget
{
    Q_OBJECT

public:
    // Indexes in the order they arrived, repeats included, so both the number of calls and their
    // arguments can be compared.
    QList<int> shown;

public slots:
    // Because the call goes by name through the meta-object, renaming this slot or changing its
    // parameter would still compile but the call would no longer arrive.
    void onShowPatchViewerDialog(int index) { shown.append(index); }
};

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// rest. A slot ending in _data supplies the rows for the function of the same name, which then
// runs once per row.
class TestPatches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void colourListsKeepOneValuePerSpace();
    void measurementFigures();
    void measurementLabPrefersXyzToSpectrum();
    void measurementSumPairsByPosition();
    void measurementScreenAndViewingColours();

    void patchTargetsAndMeasurements();
    void deepCopiesPointBackToTheCopy();
    void locationTravelsWithEngineColours_data();
    void locationTravelsWithEngineColours();
    void locationTextsThatAreNotNumbers();
    void patchViewerIsReachedByName();

    void targetsFromScreenColoursAndProfiles();
    void patchListsRoundTripThroughEngineArrays();
    void engineArrayEdges();
    void combinedMeasurements();

    void instrumentReadings();
    void readingsByCondition();

    void accumulateAndAverage();
    void accumulateRefusals_data();
    void accumulateRefusals();
    void whitePatchSearch();
    void noWhitePatchesAsksTheAnswerer();
    void listChecks();

private:
    // Not owned. It is null until initTestCase points it at a static object, so it can be used in
    // test functions but not in a constructor.
    LogCapture* m_log = nullptr;
};

void TestPatches::initTestCase()
{
    isolateUserFolders();
    ColorToolsLogger::instance();
    // TINTORRA_BIN_DIR has to expand to a quoted string literal, because it is joined to the
    // folder name by literal concatenation at compile time.
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Static so that the capture outlives this function; an automatic variable would leave m_log
    // dangling for the tests that follow.
    static LogCapture capture;
    m_log = &capture;
}

void TestPatches::colourListsKeepOneValuePerSpace()
{
    Color list;
    list.setColorValue(new SpectralColorValue(QVector<double>(36, 0.5), 1));
    list.setColorValue(new XYZColorValue(1, 2, 3));
    list.setColorValue(new LabColorValue(50, 0, 0));
    // The second XYZ value takes the place of the first instead of being appended: the list stays
    // at three entries and index 1 now reads 4, 5, 6.
    list.setColorValue(new XYZColorValue(4, 5, 6));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1)->coordinates(), (QVector<double>{4, 5, 6}));
    list.setColorValue(new RgbColorValue(1, 2, 3));
    QCOMPARE(list.size(), 4);
    QVERIFY(!list.setColorValue(nullptr));

    ColorValue* found = nullptr;
    // A failed lookup must leave the output pointer null as well as return false.
    QVERIFY(!list.colorValue(kKcColorSpaceLCh, found) && found == nullptr);
    QVERIFY(list.defaultLab(found) && found->colorSpace() == kKcColorSpaceLab);

    const Color copy(list);
    QCOMPARE(copy.size(), 4);
    // Different pointers with equal coordinates show that copying a list clones its values rather
    // than sharing them.
    QVERIFY(copy.at(2) != list.at(2));
    QCOMPARE(copy.at(2)->coordinates(), list.at(2)->coordinates());

    m_log->clear();
    // An empty list falls back to white. The call is made twice to show that the message is logged
    // on each call and not suppressed as a repeat.
    QCOMPARE(Color().displayRGB(kKcColorSpaceLab, 0), QColor(255, 255, 255));
    QCOMPARE(Color().displayRGB(kKcColorSpaceLab, 0), QColor(255, 255, 255));
    QCOMPARE(m_log->count(QStringLiteral("Color::displayRGB(): No color values.")), 2);
}

void TestPatches::measurementFigures()
{
    MeasuredColorValue plain;
    QCOMPARE(plain.measurementCondition(), -1);
    double value = 0;
    m_log->clear();
    // A figure that was not set is reported through the return value and the log, not as a zero
    // that could pass for a reading.
    QVERIFY(!plain.lux(value));
    QCOMPARE(m_log->count(QStringLiteral("MeasuredColorValue::lux(): Value not defined.")), 1);

    MeasuredColorValue m1(kIlluminationM1, nullptr);
    m1.setColorTemperature(5000);
    // A colour temperature belongs to ambient and emissive readings, so on M1 it does not stick.
    // Setting and reading together produce one message, which quotes the condition number 1.
    QVERIFY(!m1.colorTemperature(value));
    QCOMPARE(m_log->count(QStringLiteral("must be ambient or emissive. Found 1.")), 1);
    MeasuredColorValue ambient(kIlluminationAmbient, nullptr);
    ambient.setColorTemperature(5000);
    ambient.setLux(250);
    QVERIFY(ambient.colorTemperature(value) && value == 5000);
    QVERIFY(ambient.lux(value) && value == 250);
    // The custom condition has a number but no name of its own, so it reads Unknown.
    QCOMPARE(MeasuredColorValue(kIlluminationCustom, nullptr).conditionName(), QStringLiteral("Unknown"));
    QCOMPARE(MeasuredColorValue(kIlluminationEmissive, nullptr).conditionName(), QStringLiteral("Emissive"));
}

void TestPatches::measurementLabPrefersXyzToSpectrum()
{
    // Filled with recognisable numbers so that it shows whether labValue wrote to it.
    LabColorValue out(1, 2, 3);
    MeasuredColorValue labOnly(kIlluminationM0, nullptr);
    labOnly.addColorValue(new LabColorValue(60, 5, 5));
    // False does not mean that nothing was written: a stored Lab is copied to the output, yet the
    // call returns true only in the later cases here, where Lab is computed from a spectrum or
    // XYZ. Callers need to tell these outcomes apart.
    QVERIFY(!labOnly.labValue(out));
    QCOMPARE(out.coordinates(), (QVector<double>{60, 5, 5}));

    LabColorValue untouched(1, 2, 3);
    MeasuredColorValue otherLight(kIlluminationM0, nullptr);
    otherLight.addColorValue(new LabColorValue(60, 5, 5, 2, 0));
    // This Lab was stored for illuminant 2 and is not copied into an output that was built without
    // naming one, so the old coordinates 1, 2, 3 survive.
    QVERIFY(!otherLight.labValue(untouched));
    QCOMPARE(untouched.coordinates(), (QVector<double>{1, 2, 3}));

    MeasuredColorValue withSpectrum(kIlluminationM0, nullptr);
    withSpectrum.addColorValue(new LabColorValue(60, 5, 5));
    withSpectrum.addColorValue(new SpectralColorValue(QVector<double>(36, 1.0), 1));
    // A flat reflectance of 1.0 is a perfect white, so L* is 100. Getting that instead of 60, 5, 5
    // shows that the spectrum wins over the stored Lab.
    QVERIFY(withSpectrum.labValue(out));
    QVERIFY(closeTo(out.coordinates(), {100, 0, 0}, 0.01));

    // L* 50 is Y = 0.184186 of the CIE D50 white.
    withSpectrum.addColorValue(new XYZColorValue(17.7596, 18.4186, 15.1993));
    // The result moves from 100 to 50 although the spectrum is still there, so XYZ ranks first
    // even when added last. The cube root of 0.184186 is about 0.569, and 116 times that minus 16
    // gives 50.
    QVERIFY(withSpectrum.labValue(out));
    QVERIFY2(closeTo(out.coordinates(), {50, 0, 0}, 0.02), qPrintable(describe(out.coordinates())));
}

void TestPatches::measurementSumPairsByPosition()
{
    MeasuredColorValue a(kIlluminationM0, nullptr), b(kIlluminationM0, nullptr);
    a.addColorValue(new SpectralColorValue(QVector<double>(36, 0.2), 1));
    a.addColorValue(new LabColorValue(50, 1, 1));
    b.addColorValue(new LabColorValue(40, 1, 1));
    b.addColorValue(new SpectralColorValue(QVector<double>(36, 0.4), 1));
    m_log->clear();
    // Values are paired by index, not by colour space. Here both positions pair a spectrum with a
    // Lab, so the mismatch is logged, the Lab in a stays as it was, and the sum still returns
    // true.
    QVERIFY(a.sum(b));
    QCOMPARE(m_log->count(QStringLiteral("colorspace mismatch (12, 1).")), 1);
    QCOMPARE(a.colorValues().at(1)->coordinates(), (QVector<double>{50, 1, 1}));

    MeasuredColorValue c(kIlluminationM0, nullptr);
    c.addColorValue(new LabColorValue(10, 2, 4));
    c.addColorValue(new SpectralColorValue(QVector<double>(36, 0.4), 1));
    QVERIFY(b.sum(c));
    QVERIFY(b /= 2);
    // With matching order the sums are 50, 3 and 5, and halving gives 25, 1.5 and 2.5.
    QCOMPARE(b.colorValues().at(0)->coordinates(), (QVector<double>{25, 1.5, 2.5}));
    // Two values against none is refused, because there is nothing to pair by position. Two empty
    // measurements have equal counts and are accepted.
    QVERIFY(!a.sum(MeasuredColorValue()));
    QVERIFY(MeasuredColorValue().sum(MeasuredColorValue()));
}

void TestPatches::measurementScreenAndViewingColours()
{
    RgbColorValue rgb;
    MeasuredColorValue spectral(kIlluminationM0, nullptr);
    spectral.addColorValue(new SpectralColorValue(QVector<double>(36, 1.0), 1));
    // With a spectrum of flat 1.0 the screen colour must come out close to full white. The
    // tolerance of 1.5 channel steps leaves room for rounding in the conversion.
    QVERIFY(spectral.convertTo(rgb));
    QVERIFY2(closeTo(rgb.coordinates(), {255, 255, 255}, 1.5), qPrintable(describe(rgb.coordinates())));

    MeasuredColorValue labOnly(kIlluminationM0, nullptr);
    labOnly.addColorValue(new LabColorValue(100, 0, 0));
    // Without a spectrum the stored Lab is used, and it has to land on the same white.
    QVERIFY(labOnly.convertTo(rgb));
    QVERIFY(closeTo(rgb.coordinates(), {255, 255, 255}, 1.5));

    m_log->clear();
    QVERIFY(!MeasuredColorValue().convertTo(rgb));
    QCOMPARE(m_log->count(
                 QStringLiteral(" MeasuredColorValue::convertTo(sRGB): No spectral or lab values found.")),
             1);

    // Under a viewing light the XYZ value comes first, then the spectrum, then a stored Lab.
    LabColorValue out;
    const ViewingIlluminant d65(3);
    MeasuredColorValue viewed(kIlluminationM0, nullptr);
    viewed.addColorValue(new LabColorValue(40, 1, 1, 2, 0));
    QVERIFY(viewed.labUnder(out, d65, 0));
    // With nothing to recompute from, the stored Lab is passed through as it is. It keeps its own
    // illuminant 2 and is not converted to the requested light, so callers should look at the
    // illuminant of the result.
    QCOMPARE(out.coordinates(), (QVector<double>{40, 1, 1}));
    QCOMPARE(out.illuminant(), 2);
    viewed.addColorValue(new SpectralColorValue(QVector<double>(36, 0.5), 1));
    QVERIFY(viewed.labUnder(out, d65, 0));
    // Once a spectrum is present it replaces the stored Lab as the source. A flat 0.5 is neutral
    // with Y at half of white, and 116 times the cube root of 0.5 minus 16 is 76.069.
    QVERIFY(closeTo(out.coordinates(), {76.069, 0, 0}, 0.05));
    QVERIFY(!MeasuredColorValue().labUnder(out, d65, 0));
}

void TestPatches::patchTargetsAndMeasurements()
{
    Patch patch;
    QCOMPARE(patch.index(), -1);
    QCOMPARE(patch.location().column(), -1);
    patch.addTargetColor(LabColorValue(50, 0, 0));
    patch.addTargetColor(XYZColorValue(1, 1, 1));
    const XYZColorValue xyz(2, 2, 2);
    // setTargetColor replaces the target of the same colour space, so the count stays at two.
    // addTargetColor below appends without looking for one, so the same XYZ value makes three.
    QVERIFY(patch.setTargetColor(xyz));
    QCOMPARE(patch.targets().size(), 2);
    QCOMPARE(patch.targets().at(1)->coordinates(), xyz.coordinates());
    QVERIFY(patch.addTargetColor(xyz));
    QCOMPARE(patch.targets().size(), 3);
    QVERIFY(!patch.addTargetColor(nullptr));
    QCOMPARE(patch.deviceDependentTargetCount(), 0);

    QVERIFY(patch.addMeasuredColor(measurement(kIlluminationM0, {1, 1, 1})));
    QVERIFY(patch.addMeasuredColor(measurement(kIlluminationM1, {2, 2, 2})));
    // A patch keeps one measurement per condition: the second M1 replaces the first, the count
    // stays at two, and M1 now reads 3, 3, 3.
    QVERIFY(patch.addMeasuredColor(measurement(kIlluminationM1, {3, 3, 3})));
    QCOMPARE(patch.measurements().size(), 2);
    MeasuredColorValue* m1 = nullptr;
    QVERIFY(patch.measuredColor(kIlluminationM1, m1));
    QCOMPARE(m1->colorValues().first()->coordinates(), (QVector<double>{3, 3, 3}));

    // There is no M2 measurement yet, so this call also has to create one. The null value on the
    // next line is refused and leaves the list of conditions as it was.
    QVERIFY(patch.setMeasuredColorValue(kIlluminationM2, new LabColorValue(10, 0, 0)));
    QVERIFY(!patch.addMeasurement(kIlluminationM2, nullptr));
    QCOMPARE(patch.measurementConditions(), (QList<int>{0, 1, 2}));
    QVERIFY(ownsItsValues(patch));

    Patch m0m2;
    m0m2.addMeasuredColor(measurement(kIlluminationM0, {1, 1, 1}));
    m0m2.addMeasuredColor(measurement(kIlluminationM2, {1, 1, 1}));
    QCOMPARE(m0m2.measurementConditionsText(), QStringLiteral("M0/M2"));
}

void TestPatches::deepCopiesPointBackToTheCopy()
{
    PatchList_t list;
    Patch original = labPatch(7, {50, 10, 10}, 0, 1, 2, QStringLiteral("B2"));
    original.addMeasuredColor(measurement(kIlluminationM0, {10, 10, 10}));
    original.addMeasuredColor(measurement(kIlluminationM2, {11, 11, 11}));
    list.append(original);
    // Copies a patch that already sits in the list, so the second entry is a copy of a copy. The
    // checks below cover this route along with copy construction and assignment.
    list.append(list.first());
    Patch assigned;
    assigned = list.at(1);

    for (const Patch* patch :
         std::initializer_list<const Patch*>{&original, &list.at(0), &list.at(1), &assigned})
        QVERIFY(ownsItsValues(*patch));
    // The copy must have its own target object; otherwise destroying either patch would affect the
    // other.
    QVERIFY(assigned.targets().first() != original.targets().first());
    QCOMPARE(assigned.index(), 7);
    QCOMPARE(locationText(assigned.location()), QStringLiteral("0/1/2/-1/B2"));

    // A measurement copied on its own carries no owner until it is placed.
    const MeasuredColor copied(original.measurements());
    QVERIFY(copied.first()->owner() == nullptr);
    Patch other;
    // Placing the values in a patch is the step that gives them an owner.
    other.setMeasuredColors(copied);
    QVERIFY(ownsItsValues(other));

    // The engine colour of a copied target carries the copy's location.
    list[1].location().setRow(9);
    // The engine colour takes its location from the owning patch. The row was 1 when the patch was
    // copied and became 9 only in this copy, so a target still tied to its source would report 1.
    KcColorRef colour = list[1].targets().first()->kcUpdate();
    QCOMPARE(PatchLocation(colour).row(), 9);

    // Dropping the original leaves the copies whole.
    list.removeFirst();
    QVERIFY(ownsItsValues(list.first()));
}

void TestPatches::locationTravelsWithEngineColours_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("sampleId");
    QTest::addColumn<QString>("name");
    // Tells whether the location is expected to reach the engine colour; the test picks its
    // comparison by it.
    QTest::addColumn<bool>("written");
    QTest::newRow("set location") << 0 << 3 << 5 << -1 << QStringLiteral("A5") << true;
    // The name goes through engine strings and back, so a character outside ASCII shows up any
    // loss in encoding.
    QTest::newRow("sample id and non-ASCII name") << 2 << 0 << 0 << 17 << QStringLiteral("Grün 7") << true;
    // One unset coordinate is enough to keep the whole location from being written, even though
    // page, column, sample id and name are set.
    QTest::newRow("row unset") << 1 << -1 << 4 << 3 << QStringLiteral("X") << false;
}

void TestPatches::locationTravelsWithEngineColours()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, sampleId);
    QFETCH(QString, name);
    QFETCH(bool, written);
    Patch patch;
    patch.addTargetColor(LabColorValue(50, 0, 0));
    patch.location().setPage(page);
    patch.location().setRow(row);
    patch.location().setColumn(column);
    patch.location().setSampleId(sampleId);
    patch.location().setSampleName(name);
    KcColorRef colour = patch.targets().first()->kcUpdate();
    QVERIFY(colour);

    PatchLocation read;
    // A marker value. When the colour carries no location, read still returns true and leaves the
    // fields alone, so 42 has to survive; when there is one, the real row overwrites it.
    read.setRow(42);
    QVERIFY(read.read(colour));
    if (written)
        QCOMPARE(locationText(read), locationText(patch.location()));
    else
        QCOMPARE(read.row(), 42);
}

void TestPatches::locationTextsThatAreNotNumbers()
{
    // Creates an engine string that the caller has to release, which the code below does for keys,
    // values and the map name.
    const auto text = [](const char* t) { return KcUniStringCreateFromMBCS(t); };
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    // Builds the location map by hand, since setters that take integers could not produce text
    // such as x7. Sample id and sample name are left out on purpose.
    const QList<QPair<const char*, const char*>> entries = {{"Row", "x7"}, {"Column", "4"}, {"Page", ""}};
    for (const auto& entry : entries) {
        KcUniStringRef key = text(entry.first), value = text(entry.second);
        KcNameValueMapAddValue(map, key, value, &status);
        KcUniStringRelease(key);
        KcUniStringRelease(value);
    }
    const EngineColour colour({50, 0, 0}, kKcColorSpaceLab);
    KcUniStringRef name = text("Location");
    KcColorAddUserMap(colour.get(), name, map, &status);
    KcUniStringRelease(name);
    KcNameValueMapRelease(map);
    QCOMPARE(status, 0);

    const PatchLocation location(colour.get());
    // Text that is present but not a number reads as 0, whereas the sample id, which has no entry
    // in the map, keeps its unset value of -1.
    QCOMPARE(location.row(), 0);
    QCOMPARE(location.column(), 4);
    QCOMPARE(location.page(), -1);
    QCOMPARE(location.sampleId(), -1);
    QVERIFY(location.sampleName().isEmpty());
}

void TestPatches::patchViewerIsReachedByName()
{
    ViewerWindow window;
    window.show();
    // showPatchViewer is given no window, so the test makes this one active and waits for that
    // before calling.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Patch patch;
    // The index is still -1, so this call must not reach the window. The two calls after
    // setIndex(4) both do, which gives 4, 4.
    patch.showPatchViewer();
    patch.setIndex(4);
    patch.showPatchViewer();
    patch.showPatchViewer();
    QCOMPARE(window.shown, (QList<int>{4, 4}));
}

void TestPatches::targetsFromScreenColoursAndProfiles()
{
    PatchList_t list;
    PatchVec vec(list);
    // Starts from an empty list, so the call also creates the patches. They are numbered by
    // position, and the targets keep the screen channel values unscaled.
    QVERIFY(vec.setTargetsFromColors({QColor(255, 0, 0), QColor(10, 20, 30)}, 2));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).targets().first()->coordinates(), (QVector<double>{10, 20, 30}));
    QCOMPARE(list.at(1).index(), 1);
    m_log->clear();
    QVERIFY(!vec.setTargetsFromColors({QColor(255, 0, 0)}, 7));
    QCOMPARE(m_log->count(QStringLiteral("addTargetColor() failed.")), 1);

    // Spectral targets get a device target through a printer profile.
    PatchList_t chart;
    for (double reflectance : {0.9, 0.2}) {
        Patch patch;
        patch.addTargetColor(SpectralColorValue(QVector<double>(36, reflectance), 1));
        chart << patch;
    }
    PatchVec chartVec(chart);
    // Adds a CMYK target to each patch beside its spectral one, working on chart through the
    // reference that chartVec holds.
    QVERIFY(chartVec.setDeviceTargetsFromProfile(ReferenceProfiles::cmykProfilePath()));
    ColorValue* light = nullptr;
    ColorValue* dark = nullptr;
    QVERIFY(chart.at(0).targetColor(kKcColorSpaceCMYK, light) &&
            chart.at(1).targetColor(kKcColorSpaceCMYK, dark));
    double lightInk = 0, darkInk = 0;
    for (int i = 0; i < 4; ++i) {
        lightInk += light->coordinates().at(i);
        darkInk += dark->coordinates().at(i);
    }
    // Compares total ink only, because the exact amounts depend on the profile. Reflectance 0.2
    // needs more ink than 0.9.
    QVERIFY(lightInk < darkInk);
    QVERIFY(ownsItsValues(chart.at(1)));
    chart << labPatch(2, {50, 0, 0}, 0, 0, 0, QString());
    // The patch added just before has a Lab target and no spectrum, and one such patch makes the
    // whole call fail. chartVec sees it although it was appended after chartVec was built.
    QVERIFY(!chartVec.setDeviceTargetsFromProfile(ReferenceProfiles::cmykProfilePath()));

    PatchList_t two;
    PatchVec twoVec(two);
    twoVec.createPatches(2);
    m_log->clear();
    // A refused measurement stays the caller's.
    const std::unique_ptr<MeasuredColorValue> refused(measurement(kIlluminationM0, {1, 1, 1}));
    // One measurement for two patches is rejected on length. Nothing is taken over in that case,
    // which is why the pointer can stay in a unique_ptr.
    QVERIFY(!twoVec.setMeasurements({refused.get()}));
    QCOMPARE(m_log->count(QStringLiteral("patch length mismatch (1, 2).")), 1);
    // With matching lengths the patches take the measurements over and become their owners, so the
    // raw pointers need no further care here.
    QVERIFY(twoVec.setMeasurements(
        {measurement(kIlluminationM0, {1, 1, 1}), measurement(kIlluminationM0, {2, 2, 2})}));
    QVERIFY(ownsItsValues(two.at(1)));
}

void TestPatches::patchListsRoundTripThroughEngineArrays()
{
    PatchList_t source;
    source << labPatch(0, {95, 0, -2}, 0, 1, 1, QStringLiteral("A1"))
           << labPatch(1, {50, 60, 40}, 0, 1, 2, QStringLiteral("A2"))
           << labPatch(2, {20, -5, -30}, 1, 3, 7, QStringLiteral("C7"));
    for (Patch& patch : source)
        patch.addMeasurement(kIlluminationM1, new XYZColorValue(patch.index() + 1.0, 2, 3));
    PatchVec vec(source);
    QVector<KcColorRef> targets, measured;
    QVERIFY(vec.kcTargets(targets));
    // Only values of the requested condition and colour space are exported, one engine colour per
    // patch.
    QVERIFY(vec.kcMeasurements(kIlluminationM1, kKcColorSpaceXYZ, measured));
    QCOMPARE(targets.size(), 3);

    PatchList_t copy;
    PatchVec copyVec(copy);
    // Adding targets creates the patches, so it has to come before kcSetMeasurements, which fills
    // existing patches by position.
    QVERIFY(copyVec.kcAddTargets(targets.constData(), targets.size()));
    QVERIFY(copyVec.kcSetMeasurements(kIlluminationM1, measured.constData(), measured.size()));
    QCOMPARE(copy.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(copy.at(i).index(), i);
        // No location is passed separately; it travels inside the engine colours of the targets.
        QCOMPARE(locationText(copy.at(i).location()), locationText(source.at(i).location()));
        QCOMPARE(copy.at(i).targets().first()->coordinates(), source.at(i).targets().first()->coordinates());
        MeasuredColorValue* m = nullptr;
        QVERIFY(copy.at(i).measuredColor(kIlluminationM1, m));
        // X was set to the patch index plus one, so 1, 2, 3 in order proves that measurements were
        // matched to the right patches.
        QCOMPARE(m->colorValues().first()->coordinates(), (QVector<double>{i + 1.0, 2, 3}));
        QVERIFY(ownsItsValues(copy.at(i)));
    }
    QVERIFY(copyVec.hasEqualTargets(source, kKcColorSpaceLab, 1e-9));

    QVector<KcColorRef> combined;
    QVERIFY(vec.kcCombineMeasurements(false, combined));
    QCOMPARE(combined.size(), 3);
}

void TestPatches::engineArrayEdges()
{
    const EngineColour lab({50, 0, 0}, kKcColorSpaceLab);
    const KcColorRef three[] = {lab.get(), lab.get(), lab.get()};

    PatchList_t four;
    PatchVec vec(four);
    vec.createPatches(4);
    m_log->clear();
    // The sizes are compared before anything is changed, so the four patches still have no targets
    // after the refusal.
    QVERIFY(!vec.kcSetTargets(three, 3));
    QCOMPARE(m_log->count(QStringLiteral("Size mismatch (patches=4, targets=3).")), 1);
    QVERIFY(four.first().targets().isEmpty());

    PatchList_t list;
    PatchVec threeVec(list);
    threeVec.createPatches(3);
    QVERIFY(threeVec.kcSetTargets(three, 3));
    // Setting targets a second time appends to those already there, so each patch ends up with two
    // Lab targets instead of one replaced target.
    QVERIFY(threeVec.kcSetTargets(three, 3));
    QCOMPARE(list.at(2).targets().size(), 2);
    // Unlike targets, too few measurements are applied as far as they go: patches 0 and 1 get
    // theirs, patch 2 stays empty, and the call returns false. A false return therefore does not
    // mean that the list is unchanged.
    QVERIFY(!threeVec.kcSetMeasurements(kIlluminationM0, three, 2));
    MeasuredColorValue* m = nullptr;
    QVERIFY(list.at(1).measuredColor(kIlluminationM0, m));
    QVERIFY(!list.at(2).measuredColor(kIlluminationM0, m));

    PatchList_t five;
    PatchVec fiveVec(five);
    fiveVec.createPatches(5);
    QVERIFY(fiveVec.kcAddTargets(three, 2));
    QCOMPARE(five.size(), 7);
    // Added patches are numbered from 0 within the array, not from the end of the list. Positions
    // 5 and 6 get indexes 0 and 1, so an index is neither unique nor a position after adding.
    QCOMPARE(five.at(5).index(), 0);
    QCOMPARE(five.at(6).index(), 1);

    const EngineColour luv({50, 0, 0}, kKcColorSpaceLuv);
    const KcColorRef unsupported[] = {luv.get()};
    m_log->clear();
    QVERIFY(!fiveVec.kcAddMeasurements(kIlluminationM0, unsupported, 1));
    QCOMPARE(m_log->count(QStringLiteral("addMeasuredColor() failed.")), 1);

    PatchList_t empty;
    PatchVec emptyVec(empty);
    QVector<KcColorRef> none;
    QVERIFY(emptyVec.kcTargets(none) && none.isEmpty());
    // An empty list reports row 0, the same as a list whose highest row is 0, so callers have to
    // check for emptiness separately.
    QCOMPARE(emptyVec.maxRow(), 0);
    QCOMPARE(emptyVec.targetColorSpace(), int(kKcColorSpaceUnknown));
}

void TestPatches::combinedMeasurements()
{
    QVector<double> values;
    // One combined colour holds two spectra of 36 bands back to back. Different constants in the
    // halves show which half ends up under which condition.
    for (int i = 0; i < 72; ++i)
        values << (i < 36 ? 0.2 : 0.6);
    const EngineColour combined(values, kKcColorSpaceSpectral);
    const EngineColour short36(QVector<double>(36, 0.5), kKcColorSpaceSpectral);
    PatchList_t list;
    PatchVec vec(list);

    const KcColorRef wrong[] = {short36.get()};
    m_log->clear();
    // 36 values make up only one spectrum. The length is rejected before a patch is created, so
    // the list stays empty.
    QVERIFY(!vec.kcAddCombinedMeasurements(wrong, 1));
    QCOMPARE(m_log->count(QStringLiteral("Unsupported coordinate count (36); error 0.")), 1);
    QVERIFY(list.isEmpty());

    const KcColorRef colours[] = {combined.get(), combined.get()};
    QVERIFY(vec.kcAddCombinedMeasurements(colours, 2));
    QCOMPARE(list.size(), 2);
    MeasuredColorValue* m2 = nullptr;
    MeasuredColorValue* m0 = nullptr;
    QVERIFY(list.at(1).measuredColor(kIlluminationM2, m2) && list.at(1).measuredColor(kIlluminationM0, m0));
    // The first half is stored as M2 and the second as M0; swapping them would silently exchange
    // the two conditions.
    QCOMPARE(m2->colorValues().first()->coordinates(), QVector<double>(36, 0.2));
    QCOMPARE(m0->colorValues().first()->coordinates(), QVector<double>(36, 0.6));

    // A later colour of another length is refused rather than read past its end.
    const KcColorRef mixed[] = {combined.get(), short36.get()};
    PatchList_t other;
    QVERIFY(!PatchVec(other).kcAddCombinedMeasurements(mixed, 2));
}

void TestPatches::instrumentReadings()
{
    // 31 bands cover 400 to 700 in steps of 10, both ends included. The readings are in percent,
    // so 50.0 is expected back as 0.5.
    QVector<double> spectrum(31, 50.0);
    Reading emissive("Emissive");
    emissive.add("XYZ", {10, 20, 30})
        .add("Spectral", spectrum, nullptr, "400", "700")
        .add("yxY", {0.31, 0.32, 80});
    emissive.add("LUX", {250});
    MeasuredColorValue m(kIlluminationEmissive, nullptr);
    QVERIFY(m.setFromMeasurement(emissive.measurement()));
    double lux = 0;
    // The LUX entry becomes a figure of the measurement, not a colour value, which is why four
    // entries leave three colour values below.
    QVERIFY(m.lux(lux) && lux == 250);
    ColorValue* value = nullptr;
    QVERIFY(m.getColorValue(kKcColorSpaceYxy, value));
    // The device delivers 0.31, 0.32, 80 and the value stores them in reverse, with the luminance
    // first.
    QCOMPARE(value->coordinates(), (QVector<double>{80, 0.32, 0.31}));
    QVERIFY(m.getColorValue(kKcColorSpaceSpectral, value));
    auto* spectral = static_cast<SpectralColorValue*>(value);
    QCOMPARE(spectral->range().count, 31.0);
    QCOMPARE(spectral->coordinates().first(), 0.5);
    QCOMPARE(m.colorValues().size(), 3);

    Reading mixedCase("Emissive");
    mixedCase.add("Lux", {250});
    m_log->clear();
    // Entry names are matched with regard to case: Lux is not taken as the LUX figure, is then
    // tried as a colour space, and fails.
    QVERIFY(!m.setFromMeasurement(mixedCase.measurement()));
    QCOMPARE(m_log->count(QStringLiteral("Unable to create color value from colorspace [29]")), 1);

    // Objects without handle are refused by the device layer, not here.
    CorvaneDevice::MeasurementRep released = emissive.measurement().representationAtIndex(0);
    released.deallocate();
    QVERIFY_EXCEPTION_THROWN(m.setFromRepresentation(released), CorvaneDevice::DeviceException);
    // The reading has four entries, so index 9 is past the end and throws instead of returning an
    // empty object.
    QVERIFY_EXCEPTION_THROWN(emissive.measurement().representationAtIndex(9), CorvaneDevice::DeviceException);
}

void TestPatches::readingsByCondition()
{
    Reading reflective("Reflective");
    // Three conditions are offered but M9 is not a known one. It is left out without failing the
    // call, so two measurements remain.
    reflective.add("Lab", {50, 1, 2}, "M0").add("Lab", {51, 1, 2}, "M2").add("Lab", {52, 1, 2}, "M9");
    reflective.add("XYZ", {1, 2, 3}, "M2");
    MeasuredColor list;
    QVERIFY(list.setMeasuredColorValues(reflective.measurement()));
    QCOMPARE(list.size(), 2);
    MeasuredColorValue* m2 = nullptr;
    QVERIFY(list.measuredColorValue(kIlluminationM2, m2));
    // Entries of the same condition are gathered into one measurement in the order they were read,
    // here Lab and then XYZ, although they were added in separate statements.
    QCOMPARE(m2->colorValues().size(), 2);
    QCOMPARE(m2->colorValues().first()->coordinates(), (QVector<double>{51, 1, 2}));
    // The list does not belong to a patch yet, so its measurements have no owner.
    QVERIFY(m2->owner() == nullptr);

    Reading emissive("Emissive");
    // These entries name no condition, so the mode of the reading decides and both land in one
    // emissive measurement.
    emissive.add("XYZ", {10, 20, 30}).add("Spectral", QVector<double>(36, 0.1), nullptr, "380", "730");
    MeasuredColor display;
    QVERIFY(display.setMeasuredColorValues(emissive.measurement()));
    QCOMPARE(display.size(), 1);
    QCOMPARE(display.first()->measurementCondition(), int(kIlluminationEmissive));
    QCOMPARE(display.first()->colorValues().size(), 2);

    Reading unlisted("Scanning");
    unlisted.add("XYZ", {1, 1, 1}).add("Lab", {1, 1, 1});
    MeasuredColor none;
    m_log->clear();
    // An unlisted mode is still reported as success, with an empty list and one message per
    // skipped entry. Callers have to check the list, not just the return value.
    QVERIFY(none.setMeasuredColorValues(unlisted.measurement()));
    QVERIFY(none.isEmpty());
    QCOMPARE(m_log->count(QStringLiteral("for illumination mode [Scanning]")), 2);
}

void TestPatches::accumulateAndAverage()
{
    PatchList_t sum, second;
    for (int i = 0; i < 3; ++i) {
        Patch a = labPatch(i, {50, 0, 0}, 0, 0, i, QString());
        // Copied before either patch is measured, so both share the target and location and differ
        // in their measurements alone.
        Patch b = a;
        a.addMeasuredColor(measurement(kIlluminationM0, {10.0 * i, 10, 10}));
        b.addMeasuredColor(measurement(kIlluminationM0, {20.0 * i, 30, 50}));
        sum << a;
        second << b;
    }
    PatchList_t empty;
    QString error;
    // Accumulating into an empty list takes over the other list, so a running sum can start from
    // nothing.
    QVERIFY(PatchVec(empty).accumulateMeasurements(second, error));
    QCOMPARE(empty.size(), 3);
    // An empty second list is accepted without an error text and without changing the sum.
    QVERIFY(PatchVec(sum).accumulateMeasurements(PatchList_t(), error) && error.isEmpty());

    PatchVec vec(sum);
    QVERIFY(vec.accumulateMeasurements(second, error));
    QVERIFY(vec.divideMeasurements(1));
    m_log->clear();
    // Zero is refused before the data is touched; the division by 2 afterwards still gives the
    // right average.
    QVERIFY(!vec.divideMeasurements(0));
    QCOMPARE(m_log->count(QStringLiteral("Attempted to divide by zero (ignored; data not changed).")), 1);
    QVERIFY(vec.divideMeasurements(2));
    MeasuredColorValue* m = nullptr;
    QVERIFY(sum.at(2).measuredColor(kIlluminationM0, m));
    // For the patch at index 2 the measurements are 20, 10, 10 and 40, 30, 50. They add up to 60,
    // 40, 60, and dividing by 2 gives 30, 20, 30.
    QCOMPARE(m->colorValues().first()->coordinates(), (QVector<double>{30, 20, 30}));
}

void TestPatches::accumulateRefusals_data()
{
    QTest::addColumn<int>("mineCount");
    QTest::addColumn<int>("theirCount");
    QTest::addColumn<QList<int>>("mineConditions");
    QTest::addColumn<QList<int>>("theirConditions");
    QTest::addColumn<QString>("error");
    // In these texts the expected side describes the list that is accumulated into and the found
    // side the one passed in.
    QTest::newRow("patch counts") << 12 << 10 << QList<int>{0} << QList<int>{0}
                                  << QStringLiteral(
                                         "All files must have the same number of patches.\n\nExpected: "
                                         "12\nFound: 10");
    QTest::newRow("condition counts") << 2 << 2 << QList<int>{0, 1} << QList<int>{0}
                                      << QStringLiteral("All files must contain the same set of measurement "
                                                        "conditions.\n\nExpected: M0/M1\nFound: M0");
    // The number of conditions agrees here, so this row fails only if the conditions themselves
    // are compared.
    QTest::newRow("other conditions") << 2 << 2 << QList<int>{0, 1} << QList<int>{0, 2}
                                      << QStringLiteral("All files must contain the same set of measurement "
                                                        "conditions.\n\nExpected: M0/M1\nFound: M0/M2");
}

void TestPatches::accumulateRefusals()
{
    QFETCH(int, mineCount);
    QFETCH(int, theirCount);
    QFETCH(QList<int>, mineConditions);
    QFETCH(QList<int>, theirConditions);
    QFETCH(QString, error);
    // Builds patches without targets, so that nothing but the patch count and the conditions can
    // cause the refusal.
    const auto makeList = [](int count, const QList<int>& conditions) {
        PatchList_t list;
        for (int i = 0; i < count; ++i) {
            Patch patch;
            for (int condition : conditions)
                patch.addMeasuredColor(measurement(condition, {1, 1, 1}));
            list << patch;
        }
        return list;
    };
    PatchList_t mine = makeList(mineCount, mineConditions);
    QString text;
    QVERIFY(!PatchVec(mine).accumulateMeasurements(makeList(theirCount, theirConditions), text));
    QCOMPARE(text, error);
}

void TestPatches::whitePatchSearch()
{
    PatchList_t list;
    for (const QVector<double>& rgb : {QVector<double>{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}) {
        Patch patch;
        // The patch is appended at the end of the loop body, so list.size() is its future
        // position: indexes run 0, 1, 2 and the first M0 coordinates 90, 91, 92.
        patch.setIndex(list.size());
        patch.addTargetColor(RgbColorValue(rgb));
        patch.addMeasuredColor(measurement(kIlluminationM0, {90.0 + list.size(), 100, 80}));
        patch.addMeasuredColor(measurement(kIlluminationM2, {80.0 + list.size(), 90, 70}));
        list << patch;
    }
    PatchVec vec(list);
    Patch white;
    // Patches 0 and 2 have white targets, and each condition is averaged separately: 90 and 92
    // give 91 for M0, 80 and 82 give 81 for M2.
    QVERIFY(vec.averageWhiteMeasurement(white, kKcColorSpaceRGB));
    MeasuredColorValue* m0 = nullptr;
    MeasuredColorValue* m2 = nullptr;
    QVERIFY(white.measuredColor(kIlluminationM0, m0) && white.measuredColor(kIlluminationM2, m2));
    QCOMPARE(m0->colorValues().first()->coordinates(), (QVector<double>{91, 100, 80}));
    QCOMPARE(m2->colorValues().first()->coordinates(), (QVector<double>{81, 90, 70}));
    QVERIFY(ownsItsValues(white));

    Patch found;
    // The first match is copied out, which is why the index is 0 and not 2. The copy owns its
    // values, and a null pointer is accepted when just the answer is wanted.
    QVERIFY(vec.hasTargetWhitePatch(&found));
    QCOMPARE(found.index(), 0);
    QVERIFY(ownsItsValues(found));
    QVERIFY(vec.hasTargetWhitePatch(nullptr));
    m_log->clear();
    QVERIFY(!vec.averageWhiteMeasurement(white, kKcColorSpaceCMYK));
    QCOMPARE(m_log->count(QStringLiteral("Target from colorspace 9 not found.")), 1);
}

void TestPatches::noWhitePatchesAsksTheAnswerer()
{
    // Has to exist before the search runs, so that the message box request is recorded here.
    os::RecordingMessageBoxAnswerer answerer;
    PatchList_t list;
    Patch grey;
    grey.addTargetColor(RgbColorValue(128, 128, 128));
    list << grey;
    Patch white;
    // Grey is in the requested colour space but is not white, so this is the no-match case and not
    // the missing-target case of whitePatchSearch.
    QVERIFY(!PatchVec(list).averageWhiteMeasurement(white, kKcColorSpaceRGB));
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, QStringLiteral("No white patches found."));
    QCOMPARE(answerer.requests().first().icon, QMessageBox::Critical);
    // No override cursor may be left behind on the failure path, or the application would keep
    // showing it.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!PatchVec(list).hasTargetWhitePatch(nullptr));
}

void TestPatches::listChecks()
{
    PatchList_t a, b;
    a << labPatch(0, {50, 0, 0}, 0, 0, 0, QString()) << labPatch(1, {60, 0, 0}, 0, 0, 1, QString());
    b << labPatch(0, {50.05, 0, 0}, 0, 0, 0, QString()) << labPatch(1, {60, 0, 0}, 0, 0, 1, QString());
    PatchVec vec(a);
    // The first targets differ by 0.05 in L*, which lies within a tolerance of 0.1 but not within
    // 0.01.
    QVERIFY(vec.hasEqualTargets(b, kKcColorSpaceLab, 0.1));
    QVERIFY(!vec.hasEqualTargets(b, kKcColorSpaceLab, 0.01));
    PatchList_t shorter = b.mid(0, 1);
    // Lists of different length are unequal even though the shared part matches within the
    // tolerance.
    QVERIFY(!vec.hasEqualTargets(shorter, kKcColorSpaceLab, 0.1));

    // The match is not exact: 60.05 finds the target at 60. With 2 as the second argument, which
    // equals the list size, the result is -1.
    QCOMPARE(vec.findTarget(LabColorValue(60.05, 0, 0), 0), 1);
    QCOMPARE(vec.findTarget(LabColorValue(60.05, 0, 0), 2), -1);
    QCOMPARE(vec.targetColorSpace(), int(kKcColorSpaceLab));
    QVERIFY(vec.hasTargetsInColorSpace(kKcColorSpaceLab));
    QVERIFY(!vec.hasTargetsInColorSpace(kKcColorSpaceXYZ));

    // Measures just one of the two patches, so that checks satisfied by one patch can be told
    // apart from those that need both.
    a[0].addMeasuredColor(measurement(kIlluminationM0, {1, 1, 1}));
    QList<int> conditions;
    // Lists a condition found on one patch, while hasMeasurementCondition on the next line demands
    // it of both.
    QVERIFY(vec.measurementConditions(conditions) && conditions == QList<int>{0});
    QVERIFY(!vec.hasMeasurementCondition(kIlluminationM0));
    QVERIFY(vec.hasMeasurementInColorSpaces({kKcColorSpaceXYZ}));
    // The one measurement present is XYZ, so it is the patch without a measurement that makes this
    // true.
    QVERIFY(vec.hasMeasurementNotInColorSpaces({kKcColorSpaceXYZ}));
    a[1].addMeasuredColor(measurement(kIlluminationM0, {1, 1, 1}));
    QVERIFY(vec.hasMeasurementConditions({kIlluminationM0}));
    // The given spaces are a permitted set: Lab is allowed but does not have to occur. With Lab
    // alone in the set the XYZ measurements fail the check.
    QVERIFY(vec.allMeasurementsInColorSpaces({kKcColorSpaceLab, kKcColorSpaceXYZ}));
    QVERIFY(!vec.allMeasurementsOfConditionInColorSpaces(kIlluminationM0, {kKcColorSpaceLab}));

    PatchList_t empty;
    // An empty list counts as having no targets in the space, not as trivially meeting the
    // condition.
    QVERIFY(!PatchVec(empty).hasTargetsInColorSpace(kKcColorSpaceLab));
    QVERIFY(!PatchVec(empty).measurementConditions(conditions));

    // Spectra declared under another standard keep their values; NIST leaves them alone.
    a[0].addMeasurement(kIlluminationM1, new SpectralColorValue(QVector<double>(36, 0.5), 1));
    QVERIFY(vec.convertCalibration(4));
    // Declaring changes the label and leaves the numbers as they are, whereas convertCalibration
    // is meant for changing between standards.
    QVERIFY(vec.declareSpectralCalibration(3));
    MeasuredColorValue* m1 = nullptr;
    QVERIFY(a[0].measuredColor(kIlluminationM1, m1));
    auto* spectrum = static_cast<SpectralColorValue*>(m1->colorValues().first());
    QCOMPARE(spectrum->calibrationStandard(), 3);
    QCOMPARE(spectrum->coordinates(), QVector<double>(36, 0.5));
    QVERIFY(vec.convertCalibration(1));
    // The pointer taken earlier is still used here, so the conversion has to update the spectrum
    // in place and not replace the object.
    QCOMPARE(spectrum->calibrationStandard(), 1);
    ColorValue* lab = nullptr;
    // M1 was given a spectrum and nothing else, so this Lab was added by the calibration calls. It
    // must point to the patch like other values.
    QVERIFY(m1->getColorValue(kKcColorSpaceLab, lab));
    QCOMPARE(lab->owner(), &a[0]);

    PatchList_t decremented;
    decremented << labPatch(0, {50, 0, 0}, 0, 3, 4, QString());
    PatchVec dv(decremented);
    // Lowers both coordinates by one, from row 3 and column 4 to 2 and 3.
    dv.decrementRowsAndColumns();
    QCOMPARE(dv.maxRow(), 2);
    QCOMPARE(dv.maxColumn(), 3);
}

// The window and cursor tests need a QApplication, which this macro creates when Qt Widgets is in
// use. The moc output is included afterwards because the Q_OBJECT classes are defined in this
// source file and must be visible to it.
QTEST_MAIN(TestPatches)
#include "tst_patches.moc"
