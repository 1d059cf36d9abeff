// The suite's CxF files and the CxF data of printer profiles.
#include "colour/ColourTestSupport.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfIO.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "quarzel/EngineText.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "support/OutOfRoom.h"
#include "support/ProfileWithCxf.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/Patch.h"
#include "colour/PatchVec.h"
#include "logging/ColorToolsLogger.h"
#include "logging/ILogMessageObserver.h"
#include "logging/LogStream.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <memory>

namespace {

using enginetest::nameValueMap;

// Counts log entries that contain the text as a substring. Callers compare the result with 1, so a
// message that is missing and one that is logged twice both fail.
int countLines(const LogCapture& log, const QString& text)
{
    return log.lines().filter(text).size();
}

// No length is passed on, so the string ends at the null terminator that utf16() guarantees. The
// caller owns the returned reference and releases it with KcUniStringRelease().
KcUniStringRef str(const QString& text)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

// The channel count is taken from the list, so its length has to suit the space: four values for 9
// (CMYK), 36 for 12 (spectral), three for 1 (Lab), six for 14 (CMYK+2). The caller releases the
// colour, mostly through release().
KcColorRef color(int space, std::vector<double> values)
{
    int status = 0;
    return KcColorCreate(values.data(), int(values.size()), space, 0, &status);
}

// A flat spectrum: all 36 bands hold the same level, so a single number tells patches apart.
std::vector<double> spectrum(double level)
{
    return std::vector<double>(36, level);
}

void release(const std::vector<KcColorRef>& colors)
{
    for (KcColorRef c : colors) {
        KcColorRelease(c);
    }
}

// Reads the whole main log from disk at each call. A file that cannot be opened gives empty text,
// so a contains() check on it fails rather than passing unnoticed.
QString mainLogText()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// CxF text of a printer build: two targets with M2 measurements, printer
// parameters with custom attributes and a two-patch grey chart.
QString obcBuildText(const QString& application, const QString& version, bool withGrays = true)
{
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    // These strings come back as typed values in obcDataFromProfile(): "Satin 240" as the title,
    // "Matte" as the gloss level enum and "1" as the N8 index.
    KcNameValueMapRef attributes = nameValueMap(
        {{"TitleString", "Satin 240"}, {"GlossLevel", "Matte"}, {"N8Index", "1"}, {"N5Index", "0"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);
    // The grey lists are built even when withGrays is false, so the release loop at the end can
    // treat all five lists alike.
    std::vector<KcColorRef> grayTargets{color(9, {0, 0, 0, 30}), color(9, {0, 0, 0, 70})};
    std::vector<KcColorRef> grayM0{color(12, spectrum(0.62)), color(12, spectrum(0.22))};
    std::vector<KcColorRef> grayM2{color(12, spectrum(0.6)), color(12, spectrum(0.2))};
    if (withGrays) {
        KcProfileOBCParamsRef obc = KcProfileOBCParamsCreate(&status);
        // The M2 list goes in before the M0 list. The count of 2 covers all three arrays, so they
        // must stay equally long and in the same patch order.
        KcProfileOBCParamsSetGrayPatches(obc, grayTargets.data(), grayM2.data(), grayM0.data(), 2, &status);
        KcProfilePrinterParamsSetOBCParams(params, obc, &status);
        KcProfileOBCParamsRelease(obc);
    }
    // Bare paper and full ink in all four channels, paired by position with the M2 spectra: 0.9
    // belongs to the paper and 0.02 to the solid.
    std::vector<KcColorRef> targets{color(9, {0, 0, 0, 0}), color(9, {100, 100, 100, 100})};
    std::vector<KcColorRef> m2{color(12, spectrum(0.9)), color(12, spectrum(0.02))};

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // With an empty application name the document gets no application stamp at all. Tests that do
    // not care about the file version use this form.
    if (!application.isEmpty()) {
        KcUniStringRef app = str(application);
        KcUniStringRef number = str(version);
        KcCxf3SetAppVersion(doc, app, number, &status);
        KcUniStringRelease(app);
        KcUniStringRelease(number);
    }
    // Both arrays must hold two entries, since one count serves targets and measurements. The
    // printer parameters travel in the same call and bring the attributes and the grey chart into
    // the document.
    KcCxf3AddData(doc, 2, m2.data(), targets.data(), params, nullptr, &status);
    const char* text = nullptr;
    int length = 0;
    KcCxf3WriteStream(doc, &text, &length, &status);
    // fromUtf8() makes a deep copy, so the result no longer depends on the stream that is closed
    // next.
    const QString result = QString::fromUtf8(text, length);
    KcCxf3CloseStream(doc, &status);
    KcProfilePrinterParamsRelease(params);
    for (const auto* list : {&grayTargets, &grayM0, &grayM2, &targets, &m2}) {
        release(*list);
    }
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and calls a
// slot once for each row of its _data() partner. The tests share home_ and the plain.icc in it, so
// a test must not overwrite that profile.
class TestCxf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conditionObjectTypeNames_data();
    void conditionObjectTypeNames();
    void measurementFileFromProfile_data();
    void measurementFileFromProfile();
    void measurementFileFromProfileWithoutCxf();
    void documentBase();
    void writeOutOfRoomKeepsTheOldFile_data();
    void writeOutOfRoomKeepsTheOldFile();
    void documentQueries();
    void displayParametersFromDocument();
    void measuredColorHandles();
    void channelCounts_data();
    void channelCounts();
    void obcDataFromProfile();
    void obcDataNeedsCxf();
    void processParamsFollowFileVersion();
    void profileWithoutCxfIsRefused();
    void wrapperFiles();
    void fileVersions();
    void extraColorNames_data();
    void extraColorNames();
    void calibrationStandards_data();
    void calibrationStandards();
    void measurementsFromProfile();

private:
    // Writes a profile called name into home_ with cxf embedded and returns its path. Tests check
    // the result for being empty to detect a failure. Reusing a name, as the rows of
    // measurementFileFromProfile() do, targets the same path again.
    QString profileWithCxf(const QString& name, const QString& cxf);
    QString path(const QString& name) const { return home_.filePath(name); }

    // Removed with its contents when the test object is destroyed, so the tests need not delete
    // their own files.
    QTemporaryDir home_;
};

// The environment is redirected before any test touches the settings or the log, so that these
// land in the temporary directory and not in the user's home. A failed check here makes Qt Test
// skip all the other tests.
void TestCxf::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    // A plain sRGB profile from Little CMS without CxF data. It serves as the negative case in
    // many of the tests below.
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(path("plain.icc")).constData()));
    cmsCloseProfile(srgb);
}

QString TestCxf::profileWithCxf(const QString& name, const QString& cxf)
{
    return profilewithcxf::make(path(name), cxf);
}

// Conditions 0 to 4 have a name. The rows -1 and 5 lie just outside that range and expect an empty
// name, which the test also reads as a return value of false.
void TestCxf::conditionObjectTypeNames_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("current");
    QTest::newRow("M0") << 0 << "M0_Gray";
    QTest::newRow("M1") << 1 << "M1_Gray";
    QTest::newRow("M2") << 2 << "M2_Gray";
    QTest::newRow("custom") << 3 << "Custom_Gray";
    QTest::newRow("ambient") << 4 << "Ambient_Gray";
    QTest::newRow("below") << -1 << "";
    QTest::newRow("above") << 5 << "";
}

void TestCxf::conditionObjectTypeNames()
{
    QFETCH(int, condition);
    QFETCH(QString, current);
    Cxf3MeasurementFile1_1 file(nullptr);
    // A marker that shows whether the output was written. For condition 2 it becomes "M2_Gray";
    // for condition 5 it must still read "kept" at the end.
    QString name = QStringLiteral("kept");
    QCOMPARE(file.conditionObjectTypeName(condition, QStringLiteral("Gray"), name), !current.isEmpty());
    QCOMPARE(file.conditionObjectTypeName(condition, QStringLiteral("Gray")), current);
    // Version 1.0 files name no condition groups and leave the output alone.
    Cxf3MeasurementFile old(nullptr);
    QVERIFY(!old.conditionObjectTypeName(condition, QStringLiteral("Gray"), name));
    QCOMPARE(name, current.isEmpty() ? QStringLiteral("kept") : current);
}

void TestCxf::measurementFileFromProfile_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("current");
    QTest::newRow("other application") << "Prism Studio"
                                       << "1.0" << 2 << false;
    QTest::newRow("this program") << Customization::instance()->applicationName() << "1.1.0" << 3 << true;
    QTest::newRow("sibling") << "Palvix"
                             << "1.1.0" << 3 << true;
}

void TestCxf::measurementFileFromProfile()
{
    QFETCH(QString, application);
    QFETCH(QString, version);
    QFETCH(int, expected);
    QFETCH(bool, current);
    const QString cxf = obcBuildText(application, version);
    const QString profile = profileWithCxf(QStringLiteral("measured.icc"), cxf);
    QVERIFY(!profile.isEmpty());
    // Starts at a value no row expects, so the comparison below passes only if the call really
    // stored a version.
    int found = -1;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(profile, found));
    QVERIFY(file);
    QCOMPARE(found, expected);
    // The function returns a base class pointer, so the cast is what reveals which of the two
    // classes was created.
    QCOMPARE(dynamic_cast<Cxf3MeasurementFile1_1*>(file.get()) != nullptr, current);
    QCOMPARE(file->name(), QStringLiteral("measured"));
    QCOMPARE(file->fileText(), cxf);
    // The document came out of a profile, so it has no path of its own. read() must therefore
    // succeed on the text the object already holds.
    QVERIFY(file->filePath().isEmpty());
    QVERIFY(file->read());
    QCOMPARE(CxfVersions::getCxfTextVersion(cxf), expected);
}

void TestCxf::measurementFileFromProfileWithoutCxf()
{
    LogCapture log;
    // The odd start value separates two kinds of failure: a profile without CxF data leaves it at
    // 7, while data with an unrecognised stamp sets it to 0.
    int version = 7;
    QVERIFY(!openMeasurementFileFromProfile(path("plain.icc"), version));
    QCOMPARE(version, 7);
    QCOMPARE(countLines(log, QStringLiteral("KcCxf3ProfileOpenStream() failed, error = 94.")), 1);

    // Data whose stamp is of neither version gives no file, but tells it.
    const QString stale = profileWithCxf(QStringLiteral("stale.icc"),
                                         obcBuildText(Customization::instance()->applicationName(), "1.0.0"));
    QVERIFY(!openMeasurementFileFromProfile(stale, version));
    QCOMPARE(version, 0);
}

void TestCxf::documentBase()
{
    LogCapture log;
    KcCT::ColorToolsLogger::instance();
    LogStream* stream = KcCT::ColorToolsLogger::stream(0);
    CxfIO io(stream);
    QVERIFY(io.document());
    // A new object has a document but no file path, so there is nothing to read yet.
    QVERIFY(!io.read());

    QVERIFY(!io.readFile(path("missing.cxf")));
    QCOMPARE(countLines(log, QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path("missing.cxf"))), 1);

    const QString good = obcBuildText(QString(), QString());
    QVERIFY(io.readString(good));
    // Text that fails to parse must not replace the text held so far: fileText() still returns the
    // good document afterwards.
    QVERIFY(!io.readString(QStringLiteral("<cc:CxF")));
    QCOMPARE(countLines(log, QStringLiteral("CxF3 parse failed. Error: 44")), 1);
    QCOMPARE(io.fileText(), good);

    QFile broken(path("broken.cxf"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<cc:CxF>");
    broken.close();
    QVERIFY(!io.readFile(path("broken.cxf")));
    QCOMPARE(
        countLines(log, QStringLiteral("CxF3 parse failed.\nfile: %1\nerror: 44").arg(path("broken.cxf"))),
        1);
    // Unlike readString(), a failed readFile() does keep the text it loaded, so fileText() now
    // shows the broken content.
    QCOMPARE(io.fileText(), QStringLiteral("<cc:CxF>"));

    // A written file reads back into a second object with the same content.
    QVERIFY(io.readString(good));
    QVERIFY(io.write(path("written.cxf")));
    CxfIO again(stream);
    // Setting the path does not load anything by itself; read() then takes the file from that
    // path.
    again.setFilePath(path("written.cxf"));
    // The space after "<cc:Object" keeps longer element names with the same beginning out of the
    // count.
    QVERIFY(again.read());
    // Two targets, two measurements and the grey chart's three groups of two.
    QCOMPARE(again.writeToString().count(QStringLiteral("<cc:Object ")), 10);
}

// The rows come from the shared helper, which also supplies the kind column fetched by the test.
void TestCxf::writeOutOfRoomKeepsTheOldFile_data()
{
    support::OutOfRoom::addRows();
}

// A rewrite that does not fit leaves the earlier document whole and says why.
void TestCxf::writeOutOfRoomKeepsTheOldFile()
{
    QFETCH(int, kind);
    KcCT::ColorToolsLogger::instance();
    LogCapture log;
    CxfIO io(KcCT::ColorToolsLogger::stream(0));
    QVERIFY(io.readString(obcBuildText(QString(), QString())));
    const QByteArray old = "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>";
    // The helper is told the size of both documents, the short old one and the longer new one, so
    // the limit can be set against them.
    support::OutOfRoom room(support::OutOfRoom::Kind(kind), old.size(), io.writeToString().toUtf8().size());
    // Not every machine can produce every kind of shortage. Such a row is skipped with the
    // helper's explanation instead of failing.
    if (!room.unavailable().isEmpty()) {
        QSKIP(qPrintable(room.unavailable()));
    }
    const QString target = room.filePath("kept.cxf");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    earlier.close();
    room.impose();
    // The result is stored and checked only after lift(). QVERIFY returns from the function on
    // failure, so checking at once would leave the limit in force while the test unwinds.
    const bool written = io.write(target);
    room.lift();
    QVERIFY(!written);
    // Reads the target back byte for byte, so a truncated, empty or half replaced file is caught
    // as well as a missing one.
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), old);
    QCOMPARE(
        countLines(log,
                   QStringLiteral("CxF3 file write failed.\nfile: %1\nerror: %2").arg(target, room.reason())),
        1);
}

void TestCxf::documentQueries()
{
    LogCapture log;
    CxfIO io(KcCT::ColorToolsLogger::stream(0));
    QVERIFY(io.readString(obcBuildText(QString(), QString())));
    QStringList types;
    // 1 is Lab and 12 is spectral, so this finds the measured groups. The query for 9 below finds
    // the CMYK groups, which are the targets.
    QVERIFY(io.getObjectTypesForColorSpaces({1, 12}, types));
    QCOMPARE(types, (QStringList{"Measurement", "M0_Gray", "M2_Gray"}));
    types.clear();
    QVERIFY(io.getObjectTypesForColorSpaces({9}, types));
    QCOMPARE(types, (QStringList{"Target", "GrayTarget"}));
    // The document has no RGB colours yet. An empty result counts as a failure and is logged.
    QVERIFY(!io.getObjectTypesForColorSpaces({5}, types));
    QCOMPARE(countLines(log, QStringLiteral("CxF3: No colors found.\n")), 1);

    KcColorRef* colors = nullptr;
    int count = 0;
    QVERIFY(io.getColorObjects(QStringLiteral("Target"), 9, colors, count));
    QCOMPARE(count, 2);
    KcReleaseChart(colors, count);
    // With the last argument true, a missing group counts as success. The log count after both
    // calls is 1, which shows that only the second call, without that argument, reports error 112.
    QVERIFY(io.getColorObjects(QStringLiteral("Absent"), 9, colors, count, true));
    QVERIFY(!io.getColorObjects(QStringLiteral("Absent"), 9, colors, count));
    QCOMPARE(
        countLines(log, QStringLiteral("Error reading colors.\n    ObjectType: Absent\n         Error: 112")),
        1);
    // The group exists but holds CMYK colours, so asking for Lab fails at a later step than a
    // missing group does and gives a different message.
    QVERIFY(!io.getColorObjects(QStringLiteral("Target"), 1, colors, count));
    QCOMPARE(
        countLines(
            log, QStringLiteral("Error getting color space '1'.\n    ObjectType: Target\n         Error: 0")),
        1);
    KcReleaseChart(colors, count);

    // Additions land in the document and show in the queries.
    std::vector<KcColorRef> white{color(5, {255, 255, 255})};
    QVERIFY(io.addColors(white.data(), 1, QStringLiteral("TargetNotYetDefined"), nullptr));
    KcNameValueMapRef attributes = nameValueMap({{"Version", "8"}});
    QVERIFY(io.addCustomAttributes(attributes));
    QStringList all;
    QVERIFY(io.getObjectTypes(all));
    // A group that is added later is listed after the existing ones.
    QCOMPARE(all.last(), QStringLiteral("TargetNotYetDefined"));
    int status = 0;
    // The caller creates the map and getCustomAttributes() fills it. The lookup status of 0 shows
    // that the "Version" key made the trip through the document.
    KcNameValueMapRef read = KcNameValueMapCreate(&status);
    QVERIFY(io.getCustomAttributes(read));
    KcUniStringRef key = str(QStringLiteral("Version"));
    KcUniStringRef value = KcNameValueMapGetValue(read, key, &status);
    QCOMPARE(status, 0);
    for (KcUniStringRef s : {key, value}) {
        KcUniStringRelease(s);
    }
    KcNameValueMapRelease(read);
    KcNameValueMapRelease(attributes);
    release(white);
}

void TestCxf::displayParametersFromDocument()
{
    int status = 0;
    KcProfileParamsRef written = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetAmbient(written, 80, &status);
    CxfIO io(KcCT::ColorToolsLogger::stream(0));
    // The ambient value is written straight into the document of the CxfIO object, while the "Lux"
    // attribute goes through its method. getDisplayParameters() has to bring back both.
    KcCxf3AddProfileParams(io.document(), written, &status);
    KcNameValueMapRef attributes = nameValueMap({{"Lux", "80"}});
    QVERIFY(io.addCustomAttributes(attributes));
    KcNameValueMapRelease(attributes);
    KcProfileDisplayParamsRelease(written);

    KcProfileParamsRef read = KcProfileDisplayParamsCreate(&status);
    QVERIFY(io.getDisplayParameters(read));
    QCOMPARE(KcProfileDisplayParamsGetAmbient(read, &status), 80.0);
    // The printer parameter getter is used on display parameters here; the lookup below succeeds
    // on the map it returns.
    KcNameValueMapRef custom = KcProfilePrinterParamsGetCustomAttributes(read, &status);
    KcUniStringRef key = str(QStringLiteral("Lux"));
    KcUniStringRef value = KcNameValueMapGetValue(custom, key, &status);
    QCOMPARE(status, 0);
    KcUniStringRelease(value);
    KcUniStringRelease(key);
    KcProfileDisplayParamsRelease(read);

    // Capturing starts only now, so the count covers just the read from the empty document. Its
    // error 94 is the same code as for a profile without CxF data.
    LogCapture log;
    CxfIO empty(KcCT::ColorToolsLogger::stream(0));
    KcProfileParamsRef none = KcProfileDisplayParamsCreate(&status);
    QVERIFY(!empty.getDisplayParameters(none));
    QCOMPARE(countLines(log, QStringLiteral("Error reading parameters.\n    Error: 94")), 1);
    KcProfileDisplayParamsRelease(none);
}

void TestCxf::measuredColorHandles()
{
    std::vector<KcColorRef> targets{color(9, {0, 0, 0, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> m2{color(1, {95, 0, 1}), color(1, {12, 0, 0})};
    KcCT::PatchList_t patches;
    // The PatchVec works on the list it is given, so what is added through it is found in patches
    // afterwards.
    KcCT::PatchVec list(patches);
    QVERIFY(list.kcAddTargets(targets.data(), 2));
    // The first argument is the measurement condition, 2 for M2, and the last is the number of
    // colours. Measurements are matched to the targets by position.
    QVERIFY(list.kcSetMeasurements(2, m2.data(), 2));
    QList<KcColorRef> handles;
    QVERIFY(CxfWrapper::measuredColorHandles(patches, 2, handles));
    QCOMPARE(handles.size(), 2);
    double lab[3] = {};
    int status = 0;
    KcColorGetCoordinates(handles[1], lab, &status);
    // The second handle has L 12, so the handles follow the order of the patches.
    QCOMPARE(lab[0], 12.0);
    handles.clear();
    // The patches carry M2 values only. Asking for M0 must fail and leave the list empty rather
    // than hand out null handles.
    QVERIFY(!CxfWrapper::measuredColorHandles(patches, 0, handles));
    QVERIFY(handles.isEmpty());
    release(targets);
    release(m2);
}

// Ink and RGB spaces give their channel count, and each extra ink adds one: 13 gives 4 + 1 = 5 and
// 16 gives 4 + 4 = 8. Lab and spectral are no device spaces and give -1.
void TestCxf::channelCounts_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("channels");
    QTest::newRow("RGB") << 5 << 3;
    QTest::newRow("CMYK") << 9 << 4;
    QTest::newRow("CMYK+1") << 13 << 5;
    QTest::newRow("CMYK+4") << 16 << 8;
    QTest::newRow("Lab") << 1 << -1;
    QTest::newRow("spectral") << 12 << -1;
}

void TestCxf::channelCounts()
{
    QFETCH(int, space);
    QTEST(CxfHelpers::channelCountOfColorSpace(space), "channels");
}

void TestCxf::obcDataFromProfile()
{
    // The data must be found whether the profile was stamped by this program or by another
    // application.
    for (const QString& application :
         {Customization::instance()->applicationName(), QStringLiteral("Prism")}) {
        const QString profile =
            profileWithCxf(QStringLiteral("obc.icc"), obcBuildText(application, QStringLiteral("1.1.0")));
        OBCInfo info;
        QVERIFY(QuarzelSDKWrapper::instance()->getOBCDataFromProfile(profile, info));
        const KcCT::PatchList_t grays = info.getGrayPatches();
        QCOMPARE(grays.size(), 2);
        KcCT::MeasuredColorValue* m0 = nullptr;
        KcCT::MeasuredColorValue* m2 = nullptr;
        // Index 1 is the second grey patch. It must hold M0 and M2 as two separate values, because
        // the difference between them is the point of the brightener chart.
        QVERIFY(grays[1].measuredColor(0, m0));
        QVERIFY(grays[1].measuredColor(2, m2));
        QVERIFY(m0 != m2);
        QCOMPARE(info.title(), QStringLiteral("Satin 240"));
        QCOMPARE(info.glossLevel(), int(OBCInfo::Matte));
        QCOMPARE(info.n8Index(), 1);
    }
}

// Covers two stages of failure, each with its own message: no CxF data in the profile at all, and
// CxF data without the grey chart. Neither may leave grey patches in info.
void TestCxf::obcDataNeedsCxf()
{
    OBCInfo info;
    QVERIFY(!QuarzelSDKWrapper::instance()->getOBCDataFromProfile(path("plain.icc"), info));
    QVERIFY(mainLogText().contains(
        QStringLiteral("Failed to extract cxf data from the profile - %1").arg(path("plain.icc"))));
    QVERIFY(!info.hasGrayPatches());

    // Build data without a grey chart is no brightener profile.
    const QString plainBuild = profileWithCxf(
        QStringLiteral("nogray.icc"),
        obcBuildText(Customization::instance()->applicationName(), QStringLiteral("1.1.0"), false));
    QVERIFY(!QuarzelSDKWrapper::instance()->getOBCDataFromProfile(plainBuild, info));
    QVERIFY(mainLogText().contains(QStringLiteral("Failed to get OBC Params Reference")));
}

void TestCxf::processParamsFollowFileVersion()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const QString old = profileWithCxf(QStringLiteral("old.icc"),
                                       obcBuildText(QStringLiteral("Prism"), QStringLiteral("1.0")));
    // A null result means that no special reading parameters apply. Both a version 1.0 file and a
    // profile without CxF data end here.
    QVERIFY(!wrapper->createCxfProcessParams(old));
    QVERIFY(!wrapper->createCxfProcessParams(path("plain.icc")));

    // A version 1.1 file keeps its UV-excluded measurements in "M2_Measurement".
    int status = 0;
    // The document is put together by hand because obcBuildText() stores its measurements in a
    // group named "Measurement", not "M2_Measurement".
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcUniStringRef app = str(Customization::instance()->applicationName());
    KcUniStringRef number = str(QStringLiteral("1.1.0"));
    KcCxf3SetAppVersion(doc, app, number, &status);
    std::vector<KcColorRef> targets{color(9, {0, 0, 0, 0})};
    std::vector<KcColorRef> m2{color(1, {96, 0.5, -2})};
    KcUniStringRef groups[] = {str(QStringLiteral("Target")), str(QStringLiteral("M2_Measurement"))};
    // KcCxf3AddColors() returns a string reference that the caller owns. It is not needed here and
    // is released at once.
    KcUniStringRelease(KcCxf3AddColors(doc, groups[0], targets.data(), 1, nullptr, &status));
    KcUniStringRelease(KcCxf3AddColors(doc, groups[1], m2.data(), 1, nullptr, &status));
    const char* text = nullptr;
    KcCxf3WriteStream(doc, &text, nullptr, &status);
    const QString cxf = QString::fromUtf8(text);
    KcCxf3CloseStream(doc, &status);

    KcCxf3ProcessFileParamsRef params = wrapper->createCxfProcessParams(profileWithCxf("current.icc", cxf));
    QVERIFY(params);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcUniStringRef source = str(cxf);
    KcColorRef* measured = nullptr;
    int count = 0;
    // The parameters point the reader at the version 1.1 group. One colour with L 96 shows that
    // the measurement was found there and not mixed up with the target.
    KcDataUnmarshalFromCxf3(reader, source, &measured, nullptr, &count, nullptr, nullptr, params, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 1);
    double lab[3] = {};
    KcColorGetCoordinates(measured[0], lab, &status);
    QCOMPARE(lab[0], 96.0);
    KcReleaseChart(measured, count);
    KcCxf3ProcessFileParamsRelease(params);
    KcCxf3CloseStream(reader, &status);
    for (KcUniStringRef s : {app, number, groups[0], groups[1], source}) {
        KcUniStringRelease(s);
    }
    release(targets);
    release(m2);
}

void TestCxf::profileWithoutCxfIsRefused()
{
    // Records message boxes so that the test can inspect them without a user. It has to exist
    // before the first call that may show one.
    os::RecordingMessageBoxAnswerer answerer;
    const QString profile = profileWithCxf(QStringLiteral("has.icc"), obcBuildText(QString(), QString()));
    QVERIFY(CxfWrapper::instance()->checkProfileHasCxfData(profile));
    // No box may appear for a profile that has CxF data. The plain profile then raises the count
    // from 0 to exactly 1.
    QVERIFY(answerer.requests().isEmpty());
    QVERIFY(!CxfWrapper::instance()->checkProfileHasCxfData(path("plain.icc")));
    QCOMPARE(answerer.requests().size(), 1);
    const os::MessageBoxRequest box = answerer.requests().first();
    QCOMPARE(box.text,
             QStringLiteral("This profile lacks CxF data\nand cannot be modified or optimized further."));
    QCOMPARE(box.caption, Customization::instance()->applicationName());
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(CxfWrapper::instance(), CxfWrapper::instance());
}

void TestCxf::wrapperFiles()
{
    CxfWrapper* wrapper = CxfWrapper::instance();
    QVERIFY(wrapper->getCxfDataFromProfile(path("plain.icc")).isEmpty());
    const QString cxf = obcBuildText(QString(), QString());
    QCOMPARE(wrapper->getCxfDataFromProfile(profileWithCxf(QStringLiteral("wrapped.icc"), cxf)), cxf);

    // A marker: a failed read must leave the caller's text as it was.
    QString text = QStringLiteral("unchanged");
    QVERIFY(!wrapper->readCxfFile(path("nowhere.cxf"), text));
    QCOMPARE(text, QStringLiteral("unchanged"));
    QVERIFY(mainLogText().contains(QStringLiteral("Unable to load file: %1").arg(path("nowhere.cxf"))));
    QVERIFY(!wrapper->openCxfStream(path("nowhere.cxf")));
    QVERIFY(mainLogText().contains(QStringLiteral("CxF3 file not found: %1").arg(path("nowhere.cxf"))));

    QFile file(path("wrapped.cxf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cxf.toUtf8());
    file.close();
    QVERIFY(wrapper->readCxfFile(path("wrapped.cxf"), text));
    QCOMPARE(text, cxf);
    KcStreamHandle stream = wrapper->openCxfStream(path("wrapped.cxf"));
    QVERIFY(stream);
    int count = 0;
    int status = 0;
    KcUniStringRef* names = KcCxf3GetQuarzelColorGroupNames(stream, &count, &status);
    // The groups are Target, Measurement, GrayTarget, M0_Gray and M2_Gray. The array is released
    // with the same count it was returned with.
    QCOMPARE(count, 5);
    KcReleaseStringArray(names, count);
    wrapper->closeCxfStream(stream);
    QVERIFY(!wrapper->openCxfStreamFromText(QStringLiteral("<cc:CxF")));
    QVERIFY(mainLogText().contains(QStringLiteral("Error 44 while parsing Cxf3 stream")));
}

void TestCxf::fileVersions()
{
    os::RecordingMessageBoxAnswerer answerer;
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    // A file this program stamps is version 1.1.
    Cxf3MeasurementFile1_1 file(nullptr);
    // The version is taken from the stamp, so the file must be stamped before it is written;
    // without one it would be refused like bare.cxf below.
    file.addCurrentVersionInfo();
    QVERIFY(file.write(path("stamped.cxf")));
    QCOMPARE(CxfVersions::getCxfFileVersion(path("stamped.cxf")), 3);
    QVERIFY(answerer.requests().isEmpty());

    QFile bare(path("bare.cxf"));
    QVERIFY(bare.open(QIODevice::WriteOnly));
    bare.write("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>");
    bare.close();
    // An absent file and a well-formed file without version information are both refused, but with
    // different messages.
    const QList<QPair<QString, QString>> refused{
        {path("absent.cxf"), QStringLiteral("Could not open file: \n\n%1").arg(path("absent.cxf"))},
        {path("bare.cxf"),
         QStringLiteral("Error reading CxF version information: \n\n%1").arg(path("bare.cxf"))}};
    for (const auto& [file, message] : refused) {
        // A refusal both throws and shows a critical box. last() picks the box of the current
        // round, as the recorder keeps the earlier ones.
        QVERIFY_EXCEPTION_THROWN(CxfVersions::getCxfFileVersion(file), Exception);
        QCOMPARE(answerer.requests().last().text, message);
        QCOMPARE(answerer.requests().last().icon, QMessageBox::Critical);
    }
    // Text that cannot be parsed gives 0 without an exception, unlike the file variant above.
    QCOMPARE(CxfVersions::getCxfTextVersion(QStringLiteral("<cc:CxF")), 0);
}

// The chart uses its own numbering of colour spaces: 1 is CMYK and 3 is CMYK+2 here, whereas
// KcColor uses 9 and 14. Do not exchange the two.
void TestCxf::extraColorNames_data()
{
    QTest::addColumn<int>("chartSpace");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("CMYK keeps the parameters") << 1 << true << QStringList{"Spot1", "Spot2"};
    QTest::newRow("CMYK+2") << 3 << true << QStringList{"Orange", "Green"};
    QTest::newRow("unsupported") << 6 << false << QStringList{"Spot1", "Spot2"};
}

void TestCxf::extraColorNames()
{
    QFETCH(int, chartSpace);
    QFETCH(QStringList, written);
    TestChartInfo chart;
    chart.setColorSpace(chartSpace);
    // The chart gets both inks in every row, so the CMYK row shows that they are ignored when the
    // colour space has no extra channels, and that this still counts as accepted.
    chart.plusNColorInfo()->setColor(1, PlusNColor(1, QStringLiteral("Orange"), 60, 50, 70));
    chart.plusNColorInfo()->setColor(2, PlusNColor(2, QStringLiteral("Green"), 50, -60, 20));
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    QTEST(CxfWrapper::instance()->setExtraColorNames(params, chart), "accepted");

    // The names show where the parameters name a group's extra inks.
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // Space 14 has six channels, four for CMYK and two for the extra inks. The document therefore
    // has to name two extra inks, either those of the chart or the default Spot1 and Spot2.
    std::vector<KcColorRef> patch{color(14, {0, 0, 0, 0, 100, 0})};
    KcUniStringRef group = str(QStringLiteral("Target"));
    KcUniStringRelease(KcCxf3AddColors(doc, group, patch.data(), 1, params, &status));
    const char* text = nullptr;
    KcCxf3WriteStream(doc, &text, nullptr, &status);
    for (const QString& name : written) {
        // The "<" after the name closes the match, so only the full name counts and not one that
        // merely begins the same way.
        QVERIFY2(QString::fromUtf8(text).contains(QStringLiteral("<cc:Name>%1<").arg(name)),
                 qPrintable(name));
    }
    KcCxf3CloseStream(doc, &status);
    KcUniStringRelease(group);
    KcProfilePrinterParamsRelease(params);
    release(patch);
}

// The values 0 and 6 lie outside the named standards 1 to 5. Setting them still succeeds, but an
// empty name is recorded.
void TestCxf::calibrationStandards_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("unknown") << 0 << "";
    QTest::newRow("KcGA") << 1 << "KcGA";
    QTest::newRow("OSDI") << 2 << "OSDI";
    QTest::newRow("KcDI") << 3 << "KcDI";
    QTest::newRow("NIST") << 4 << "NIST";
    QTest::newRow("Reference") << 5 << "Reference";
    QTest::newRow("outside") << 6 << "";
}

void TestCxf::calibrationStandards()
{
    QFETCH(int, standard);
    KcStreamHandle doc = CxfWrapper::instance()->openCxfStreamFromText(obcBuildText(QString(), QString()));
    QVERIFY(doc);
    QVERIFY(CxfWrapper::instance()->setCalibrationStandard(doc, QStringLiteral("Measurement"), standard));
    KcUniStringRef group = str(QStringLiteral("Measurement"));
    int status = 0;
    KcUniStringRef name = KcCxf3GetCalibrationStandard(doc, group, &status);
    KcUniChar* data = KcUniStringCopyCStringData(name);
    // fromUtf16() is given no length and reads up to the terminator. It copies the text, so the C
    // string can be released right after.
    QTEST(QString::fromUtf16(data), "recorded");
    KcUniCStringRelease(data);
    KcUniStringRelease(name);
    KcUniStringRelease(group);
    // The group has to exist in the document; a missing one fails for every standard, valid or
    // not.
    QVERIFY(!CxfWrapper::instance()->setCalibrationStandard(doc, QStringLiteral("Absent"), standard));
    CxfWrapper::instance()->closeCxfStream(doc);
}

void TestCxf::measurementsFromProfile()
{
    // A profile carrying another tool's chart as its CxF data: parsed where
    // it lies, without a temporary file of a fixed name.
    QFile chart(QStringLiteral(TINTORRA_FIXTURES "/cxf/foreign-chart.cxf"));
    QVERIFY(chart.open(QIODevice::ReadOnly));
    const QString profile = profileWithCxf(QStringLiteral("chart.icc"), QString::fromUtf8(chart.readAll()));
    QVERIFY(!profile.isEmpty());
    Cxf3MeasurementFile file(nullptr);
    KcCT::PatchList_t patches;
    // 9 asks for CMYK targets. The chart in the fixture has three patches, and the last one must
    // carry an M0 value.
    QVERIFY(file.loadFromProfileCxfData(profile, patches, 9, -1));
    QCOMPARE(patches.size(), 3);
    KcCT::MeasuredColorValue* m0 = nullptr;
    QVERIFY(patches[2].measuredColor(0, m0));
    QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("tmp.cxf"))));
    KcCT::PatchList_t none;
    // A failed load must add nothing to the caller's list, which is checked after both failing
    // calls.
    QVERIFY(!file.loadFromProfileCxfData(path("plain.icc"), none, 9, -1));
    QVERIFY(none.isEmpty());
    // A profile whose forward table cannot be sampled is refused and named.
    QVERIFY(!file.loadFromProfileA2B(path("missing.icc"), none, 2));
    QVERIFY(mainLogText().contains(QLatin1String("Failed to read data from A2B tag for profile")));
    QVERIFY(none.isEmpty());
}

// The include below is needed because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestCxf)
#include "tst_cxf.moc"
