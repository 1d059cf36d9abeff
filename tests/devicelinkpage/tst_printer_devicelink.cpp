/*
 * Tests device links from the settings record to the finished profile: its maps and settings file,
 * the defaults a target brings, the profile lists, the engine build and the pages on top. Helpers
 * copy reference profiles and embed CxF data in them, since a source needs measured pairs. Direct
 * builds mostly run through runLinkBuild, which starts the creation thread, waits and reads its
 * finished signal, while the page tests let the event loop carry the result. The builder instance,
 * logs, hot folders and current workflow are shared by the whole process, so a test that changes
 * them can affect later ones.
 */
#include "TemporaryHome.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "devicelinkpage/LinkProfileChoiceView.h"
#include "devicelinkpage/LinkProfileModel.h"
#include "devicelinkpage/LinkProfileSettingsView.h"
#include "devicelinkpage/LinkProfileView.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "profiling/creation/CreateProfileThread.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "profiling/devicelink/LinkProfileSettingsModel.h"
#include "profiling/devicelink/LinkProfileWrapper.h"
#include "profiling/devicelink/LinkSettingsFile.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <cmath>
#include <vector>

namespace {

// Joins the folder at compile time, so TINTORRA_BIN_DIR has to be defined as a string literal. The
// name is appended unchecked; a wrong one shows up when the caller copies or opens the file.
QString referenceProfile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Passes the UTF-16 data without a length; QString::utf16 ends it with a zero. The callers here
// release each string they get.
KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

// The pairs whose inks all lie on 0, 25, 50, 75 or 100 %: a chart-sized
// share of the forward table's 9-step grid.
void keepQuarterSteps(KcColorRef* targets, KcColorRef* measured, int n, std::vector<KcColorRef>& keptTargets,
                      std::vector<KcColorRef>& keptMeasured)
{
    // A 9-step grid has steps of 12.5 %, of which 5 of 9 per ink are kept. For four inks that
    // leaves 625 of 6561 pairs.
    for (int i = 0; i < n; ++i) {
        double ink[4] = {};
        int status = 0;
        KcColorGetCoordinates(targets[i], ink, &status);
        bool quarter = true;
        // The small offset catches values just below a step: 24.9999999 becomes 25.0000009 and
        // leaves a remainder near 0, where it would otherwise leave almost 25. An ink of 12.5
        // leaves 12.500001 and drops the pair. One ink off the steps is enough to drop it.
        for (double v : ink)
            quarter = quarter && std::fmod(v + 1e-6, 25.0) < 1e-3;
        if (quarter) {
            // The references are copied, not the colours, so the kept lists are valid only until
            // the caller releases the full arrays. Pushing to both lists together keeps a target
            // and its measurement at the same index.
            keptTargets.push_back(targets[i]);
            keptMeasured.push_back(measured[i]);
        }
    }
}

// The profile at path saved with the CxF text as its embedded data.
bool embedCxf(const QString& to, KcUniStringRef cxf)
{
    KcUniStringRef path = text(to);
    int status = 0;
    // The same status goes through opening, setting and saving and is judged once at the end, so
    // the releases below run after a failure as well.
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(path, &status);
    KcEditableICCProfileSetCxfData(editable, cxf, &status);
    KcEditableICCProfileSaveToPath(editable, path, &status);
    KcEditableICCProfileRelease(editable);
    KcUniStringRelease(path);
    return status == 0;
}

// A copy of a profile carrying, as the suite's printer profiles do, CxF data
// of device colours and their measurements (here pairs of its own forward
// table), but no printer parameters.
bool withEmbeddedPairs(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite, so a copy left by an earlier data row would make it fail.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    KcUniStringRef path = text(to);
    KcColorRef* targets = nullptr;
    KcColorRef* measured = nullptr;
    int n = 0;
    int status = 0;
    // Returns two arrays of n colours that belong together by index; both are released at the end
    // of this function.
    KcProfileGetColorDataFromAtoB(path, &targets, &measured, &n, &status);
    KcStreamHandle document = KcCxf3OpenStream(&status);
    KcUniStringRef deviceGroup = text("Target");
    KcUniStringRef measuredGroup = text("Measurement");
    KcUniStringRef id = text("M1");
    std::vector<KcColorRef> keptTargets;
    std::vector<KcColorRef> keptMeasured;
    keepQuarterSteps(targets, measured, n, keptTargets, keptMeasured);
    const int kept = int(keptTargets.size());
    // The call returns a string that is of no use here, so it is released at once.
    KcUniStringRelease(KcCxf3AddColors(document, deviceGroup, keptTargets.data(), kept, nullptr, &status));
    // The condition is added under its id before the measured colours name that id.
    KcCxf3AddMeasurementCondition(document, id, &status);
    // Takes the same count as the device colours, because pairs are matched by position.
    KcCxf3AddMeasuredColors(document, measuredGroup, id, keptMeasured.data(), kept, nullptr, &status);
    const char* utf8 = nullptr;
    int length = 0;
    // Writing is tried only when every step so far left the status at 0. Otherwise the text stays
    // empty and nothing is embedded.
    bool ok = status == 0 && KcCxf3WriteStream(document, &utf8, &length, &status);
    // Copies the bytes into a QString while the document is still open, so nothing reads the
    // buffer after the stream is closed.
    const QString cxf = ok ? QString::fromUtf8(utf8, length) : QString();
    KcCxf3CloseStream(document, &status);
    KcUniStringRef cxfText = text(cxf);
    ok = ok && embedCxf(to, cxfText);
    // Runs whether or not the steps above worked, so a failed helper does not leave strings
    // behind.
    for (KcUniStringRef s : {path, deviceGroup, measuredGroup, id, cxfText})
        KcUniStringRelease(s);
    // Comes after the document is written, because the kept lists refer to colours of these
    // arrays.
    KcReleaseChart(targets, n);
    KcReleaseChart(measured, n);
    return ok;
}

// A copy of the reference display profile carrying, as the suite's display profiles do, display
// parameters in its CxF data.
bool withDisplayParameters(const QString& to, const char* base = "sRGB-Profile.icc")
{
    // Clears the place for the copy, as in withEmbeddedPairs; the data rows of one test use the
    // same file name.
    QFile::remove(to);
    if (!QFile::copy(referenceProfile(base), to))
        return false;
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetGamma(params, 2.2, &status);
    // The parameters are turned into text only when they were made without error, and embedding is
    // skipped when the status says otherwise.
    KcUniStringRef cxf = status == 0 ? KcMarshalProfileParamsToCxf3(params, nullptr, &status) : nullptr;
    KcProfileDisplayParamsRelease(params);
    const bool embedded = status == 0 && embedCxf(to, cxf);
    KcUniStringRelease(cxf);
    return embedded;
}

// Lives outside any function because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList engineRefusals;

// Keeps warnings and worse from the "quarzel" category. Other messages are dropped while the
// handler is installed, so it should be in place only around the call under test.
void collectRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "quarzel") == 0 && type != QtDebugMsg && type != QtInfoMsg)
        engineRefusals << message;
}

// The defaults describe a build whose finished signal did not arrive exactly once: no success and
// status -1. A build that did report overwrites both.
struct Outcome
{
    bool result = false;
    int status = -1;
};

// Runs a link build on the creation thread; cancel stops it as soon as its
// progress shows.
Outcome runLinkBuild(LinkProfileInfo& info, const QString& output, bool cancel)
{
    CreateProfileThread thread{int(eWorkflowType::DeviceLinkProfile), int(eWorkflowStep::DeviceLinkProfile)};
    // The spy is attached before the start so that a very quick failure is not missed. QSignalSpy
    // connects directly, so it records the worker's signal without an event loop here.
    QSignalSpy finished(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    thread.startLinkProfile(&info, output);
    if (cancel) {
        QElapsedTimer timer;
        timer.start();
        // Progress stays below 0 until the builder is at work, so the cancel waits for it to reach
        // 0 or more. A thread that ends early or 60 seconds without progress also end the wait,
        // which keeps a broken build from hanging the test.
        while (LinkProfileWrapper::instance()->currentProgress() < 0 && !thread.isFinished() &&
               timer.elapsed() < 60000)
            QThread::usleep(200);
        LinkProfileWrapper::instance()->cancelLinkProfile();
    }
    thread.wait(120000);
    // Also covers a wait that timed out: without the signal the default Outcome is returned.
    if (finished.count() != 1)
        return {};
    // The signal carries the success flag first and the status second.
    return {finished.at(0).at(0).toBool(), finished.at(0).at(1).toInt()};
}

} // namespace

// Qt Test runs the slots in the order they are declared, with initTestCase ahead of the rest.
// builderBeforeAnyBuild therefore has to stay above the tests that start a build.
class TestPrinterDeviceLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultSettingsMap();
    void settingsMapRoundTripKeepsEveryKey();
    void settingsMapReadRules_data();
    void settingsMapReadRules();
    void profilesMapRoundTrip();
    void settingsFileKeepsEveryKey();
    void settingsFileRefusesOtherFiles_data();
    void settingsFileRefusesOtherFiles();
    void targetColorSpace_data();
    void targetColorSpace();
    void defaultsFollowTheTarget_data();
    void defaultsFollowTheTarget();
    void preferencesPage_data();
    void preferencesPage();
    void linkName_data();
    void linkName();
    void profileLists();
    void builderBeforeAnyBuild();
    void sourceWithoutEmbeddedDataFails();
    void linkFromEmbeddedSourceAndForwardTableTarget();
    void linkIsWrittenInTheChosenVersion_data();
    void linkIsWrittenInTheChosenVersion();
    void displaySourceGivesNoBlackGeneration_data();
    void displaySourceGivesNoBlackGeneration();
    void stoppedBuildIsACancel();
    void targetWithoutPairsFails();
    void choicePageSetsTheProfiles();
    void destinationListFollowsTheDevice_data();
    void destinationListFollowsTheDevice();
    void droppedProfileIsTakenOrRefused_data();
    void droppedProfileIsTakenOrRefused();
    void loadButtonChoosesTheProfile();
    void linkPageRefusesBadNames_data();
    void linkPageRefusesBadNames();
    void linkPageBuildsAndShowsTheLink();
    void failedBuildSaysWhyInItsDialog();

private:
    // One folder serves all tests and its files stay until the end, so tests that write profiles
    // use names of their own.
    QTemporaryDir dir_;
};

void TestPrinterDeviceLink::defaultSettingsMap()
{
    QMap<QString, QString> map;
    LinkProfileInfo().settingsToMap(map);
    // Counts the settings keys alone; the profiles map adds 7 more, and the settings file test
    // expects the sum of 48.
    QCOMPARE(map.size(), 41);
    // Smoothing is written with six decimals while the other numbers are whole, which the
    // round-trip tests have to copy when they make values.
    QCOMPARE(map.value("SourceSmoothing"), QStringLiteral("100.000000"));
    QCOMPARE(map.value("DestinationSmoothing"), QStringLiteral("100.000000"));
    QCOMPARE(map.value("TotalInkCoverage"), QStringLiteral("400"));
    QCOMPARE(map.value("IntelligentBlack"), QStringLiteral("1"));
    QCOMPARE(map.value("MaximumBlack"), QStringLiteral("0"));
    QCOMPARE(map.value("SolidInkMappingBlack"), QStringLiteral("1"));
}

void TestPrinterDeviceLink::settingsMapRoundTripKeepsEveryKey()
{
    // Every value changed from its default, so a key that is written but
    // not read back (or the reverse) shows.
    QMap<QString, QString> changed;
    LinkProfileInfo().settingsToMap(changed);
    // Starts at 2 and grows with every key, so no number made here can be 0 or 1 and pass for a
    // flag. Each number is also unique, so two swapped keys would show.
    int n = 2;
    for (auto it = changed.begin(); it != changed.end(); ++it, ++n) {
        // Smoothing is handled first because its text form matters: a plain "7" would come back as
        // "7.000000" and fail the comparison. The quarter also shows a value cut to a whole
        // number.
        if (it.key().endsWith("Smoothing"))
            *it = QString::number(n + 0.25, 'f', 6);
        else if (it.value() == "0" || it.value() == "1")
            *it = it.value() == "0" ? "1" : "0";
        else
            *it = QString::number(n);
    }
    LinkProfileInfo info;
    QVERIFY(info.settingsFromMap(changed));
    QMap<QString, QString> back;
    info.settingsToMap(back);
    // Comparing whole maps catches a missing key, an extra key and a changed value alike.
    QCOMPARE(back, changed);
}

void TestPrinterDeviceLink::settingsMapReadRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");
    // A flag counts as set for a number other than 0 and is written back as 1, so "2" does not
    // survive as text.
    QTest::newRow("flag 2 is set") << "PreserveBlack"
                                   << "2"
                                   << "1";
    // The unreadable text replaces the default of 100 by 0; it does not leave the old value in
    // place.
    QTest::newRow("not a number reads 0") << "MaxBlack"
                                          << "many"
                                          << "0";
    // "maxblack" is not taken for "MaxBlack", so the value to look at is the unchanged default of
    // 100.
    QTest::newRow("keys compare case-sensitively") << "maxblack"
                                                   << "7"
                                                   << "100";
}

void TestPrinterDeviceLink::settingsMapReadRules()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    LinkProfileInfo info;
    // The map has a single key, so this also shows that a partial map is accepted and leaves the
    // remaining settings in place.
    info.settingsFromMap({{key, value}});
    QMap<QString, QString> map;
    info.settingsToMap(map);
    // An unknown key is not written back; for that row the setting it resembles is checked
    // instead.
    const QString stored = map.contains(key) ? key : QStringLiteral("MaxBlack");
    QCOMPARE(map.value(stored), readBack);
    // The unknown key must not have added an entry of its own.
    QCOMPARE(map.size(), 41);
}

void TestPrinterDeviceLink::profilesMapRoundTrip()
{
    LinkProfileInfo info;
    info.workflowStep = int(eWorkflowStep::DeviceLinkProfile);
    info.linkProfileName = "Press to proofer";
    info.sourceProfile = "/profiles/press.icc";
    info.destinationProfileName = "Proofer";
    info.sourceColorSpace = 9;
    info.destinationColorSpace = 5;
    QMap<QString, QString> map;
    info.profilesToMap(map);
    QCOMPARE(map.size(), 7);
    // The workflow type is not set on the record above; the map supplies it itself.
    QCOMPARE(map.value("WorkflowType"), QStringLiteral("DeviceLinkProfile"));

    LinkProfileInfo back;
    back.profilesFromMap(map);
    QCOMPARE(back.workflowStep, info.workflowStep);
    QCOMPARE(back.linkProfileName, info.linkProfileName);
    QCOMPARE(back.sourceProfile, info.sourceProfile);
    QCOMPARE(back.destinationProfileName, info.destinationProfileName);
    QCOMPARE(back.sourceColorSpace, 9);
    QCOMPARE(back.destinationColorSpace, 5);

    // The step is held in the map by name. A name that matches no step gives 0 and does not keep
    // the step read before.
    map.insert("WorkflowStep", "NoSuchStep");
    back.profilesFromMap(map);
    QCOMPARE(back.workflowStep, 0);
}

void TestPrinterDeviceLink::settingsFileKeepsEveryKey()
{
    LinkProfileInfo info;
    QMap<QString, QString> changed;
    info.settingsToMap(changed);
    // Different start number and fraction from the map test above, but the same rule: numbers stay
    // clear of 0 and 1, and smoothing keeps its six decimals.
    int n = 3;
    for (auto it = changed.begin(); it != changed.end(); ++it, ++n) {
        if (it.key().endsWith("Smoothing"))
            *it = QString::number(n + 0.5, 'f', 6);
        else if (it.value() == "0" || it.value() == "1")
            *it = it.value() == "0" ? "1" : "0";
        else
            *it = QString::number(n);
    }
    QVERIFY(info.settingsFromMap(changed));
    info.workflowStep = int(eWorkflowStep::DeviceLinkProfileSettings);
    // The ampersand and angle brackets have to be escaped in the XML and restored on reading.
    info.linkProfileName = "Press & proofer <1>";
    info.sourceProfile = dir_.filePath("press.icc");
    info.destinationProfileName = "Proofer";
    info.sourceColorSpace = 9;
    info.destinationColorSpace = 5;
    const QString path = dir_.filePath("link.lsxf");
    QString error;
    QVERIFY2(LinkSettingsFile::save(info, path, &error), qPrintable(error));

    LinkProfileInfo back;
    QVERIFY2(LinkSettingsFile::load(path, back, &error), qPrintable(error));
    QMap<QString, QString> expected, read;
    // Both halves go into one map. The total of 48 is 41 settings plus 7 profile entries, so the
    // two share no key.
    info.settingsToMap(expected);
    info.profilesToMap(expected);
    back.settingsToMap(read);
    back.profilesToMap(read);
    QCOMPARE(read, expected);
    QCOMPARE(read.size(), 48);
}

void TestPrinterDeviceLink::settingsFileRefusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    // Two rows have empty content: this one leaves the file missing, while the last is recognised
    // by its tag and makes its own file.
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("not CxF") << QByteArray("LinkProfileName=Other\n");
    QTest::newRow("CxF of another kind") << QByteArray();
}

void TestPrinterDeviceLink::settingsFileRefusesOtherFiles()
{
    QFETCH(QByteArray, content);
    // The tag becomes the file name, so each row has its own path and the "no file" row finds
    // nothing left by another.
    const QString path = dir_.filePath(QStringLiteral("%1.lsxf").arg(QTest::currentDataTag()));
    if (QByteArray(QTest::currentDataTag()) == "CxF of another kind") {
        // A real CxF3 document whose attributes are not a link's.
        LinkProfileInfo other;
        other.linkProfileName = "Other";
        // Starting from a properly saved file makes sure that the kind of workflow, and not broken
        // XML, is the reason for the refusal.
        QVERIFY(LinkSettingsFile::save(other, path, nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // Replaces every occurrence, so no trace of the link's workflow name remains in the
        // document.
        text.replace("DeviceLinkProfile", "PrinterProfilePro");
        // Truncating removes the old content before the changed text is written.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LinkProfileInfo info;
    // A marker for the refused load: the record has to come out as it went in.
    info.linkProfileName = "Kept";
    QString error;
    QVERIFY(!LinkSettingsFile::load(path, info, &error));
    QVERIFY(error.contains(path));
    QCOMPARE(info.linkProfileName, QStringLiteral("Kept"));
}

void TestPrinterDeviceLink::targetColorSpace_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("colorSpace");
    // A file that cannot be read yields 29, which differs from the answers for the CMYK and RGB
    // profiles below.
    QTest::newRow("missing file") << QStringLiteral("/no/such/profile.icc") << 29;
    QTest::newRow("CMYK printer") << referenceProfile("CMYK-Profile.icc") << 9;
    QTest::newRow("RGB") << referenceProfile("sRGB-Profile.icc") << 5;
}

void TestPrinterDeviceLink::targetColorSpace()
{
    QFETCH(QString, target);
    QFETCH(int, colorSpace);
    LinkProfileInfo info;
    info.targetProfile = target;
    QCOMPARE(info.targetColorSpace(), colorSpace);
}

void TestPrinterDeviceLink::defaultsFollowTheTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isRgb");
    QTest::newRow("RGB target") << referenceProfile("sRGB-Profile.icc") << true;
    QTest::newRow("CMYK target") << referenceProfile("CMYK-Profile.icc") << false;
    // Without a target the defaults are those of a CMYK target.
    QTest::newRow("no target") << QString() << false;
}

void TestPrinterDeviceLink::defaultsFollowTheTarget()
{
    QFETCH(QString, target);
    QFETCH(bool, isRgb);
    LinkProfileInfo info;
    // Set beforehand so that the test sees the defaults clear the colour flags and not just leave
    // them off.
    info.preserveCyan = true;
    LinkProfileSettingsModel model(&info);
    QSignalSpy published(&model, &LinkProfileSettingsModel::sgSetPreferences);
    model.setTargetProfile(target);
    // One target change publishes once; a second signal would make a listening page refresh twice.
    QCOMPARE(published.count(), 1);
    QCOMPARE(published.at(0).at(0).toBool(), isRgb);
    // An RGB target turns on paper colour alone. Any other target turns on black point
    // compensation and black instead, so the three flags follow from one bool.
    QCOMPARE(info.preservePaperColor, isRgb);
    QCOMPARE(info.blackPointCompensation, !isRgb);
    QCOMPARE(info.preserveBlack, !isRgb);
    QVERIFY(!info.preserveCyan && !info.preserveMagenta && !info.preserveYellow);
    QVERIFY(model.isDefaultSettings());

    // Paper colour with black point compensation is no default for a CMYK
    // target; an RGB target looks at paper colour alone.
    LinkProfileInfo changed = info;
    changed.preservePaperColor = true;
    // Changed for both targets, yet the RGB row must still count as default, which shows that this
    // flag is not looked at there.
    changed.preserveMagenta = true;
    model.setPreferences(changed);
    // For RGB, paper colour was on already, so the record still matches. For CMYK it is now on
    // together with black point compensation, which is no default.
    QCOMPARE(model.isDefaultSettings(), isRgb);
}

void TestPrinterDeviceLink::preferencesPage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isRgb");
    QTest::newRow("RGB target") << referenceProfile("sRGB-Profile.icc") << true;
    QTest::newRow("CMYK target") << referenceProfile("CMYK-Profile.icc") << false;
}

// The page shows the target's defaults; paper colour and black point compensation exclude each other;
// unticking "Use defaults" changes nothing, and a change away from the defaults unticks it.
void TestPrinterDeviceLink::preferencesPage()
{
    QFETCH(QString, target);
    QFETCH(bool, isRgb);
    LinkProfileInfo info;
    LinkProfileSettingsModel model(&info);
    LinkProfileSettingsView page(&model);
    page.show();
    // Set after the page is shown, so the boxes must follow the model's signal and not only read
    // the record when they are built.
    model.setTargetProfile(target);
    // The boxes are found by object name, so renaming one in the page breaks this test.
    auto box = [&](const char* name) { return page.findChild<QCheckBox*>(QLatin1String(name)); };
    QCOMPARE(box("chkPaperColor")->isChecked(), isRgb);
    QCOMPARE(box("chkBPC")->isChecked(), !isRgb);
    QCOMPARE(box("chkBlack")->isChecked(), !isRgb);
    // The detailed settings can be edited only for a target that is not RGB.
    QCOMPARE(page.findChild<QWidget*>(QStringLiteral("settingsWidget"))->isEnabled(), !isRgb);
    QVERIFY(box("chkDefaults")->isChecked());

    // Goes through a real click, which sends the signals a user's click would send; the record
    // must keep its values.
    box("chkDefaults")->click();
    QVERIFY(!box("chkDefaults")->isChecked());
    QCOMPARE(info.preservePaperColor, isRgb);
    QCOMPARE(info.blackPointCompensation, !isRgb);

    // Turns paper colour the other way from its default. For a CMYK target it goes on and has to
    // switch black point compensation off; for RGB it goes off and compensation stays off. Both
    // rows therefore end with compensation off.
    box("chkPaperColor")->setChecked(!isRgb);
    QCOMPARE(info.preservePaperColor, !isRgb);
    QVERIFY(!info.blackPointCompensation);
    QVERIFY(!box("chkBPC")->isChecked());
    QVERIFY(!box("chkDefaults")->isChecked());
    // Ticking the box again brings back the target's defaults and undoes the change above.
    box("chkDefaults")->click();
    QCOMPARE(info.preservePaperColor, isRgb);
    QCOMPARE(info.blackPointCompensation, !isRgb);
    QCOMPARE(box("chkBPC")->isChecked(), !isRgb);
}

void TestPrinterDeviceLink::linkName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("two profiles") << "/p/My Press Profile.icc"
                                  << "/p/Proofer.icm"
                                  << "My Press Profile_Proofer" << true;
    // The source name has 34 letters; 29 remain, the 26 capitals and "abc". The empty target is
    // replaced by the word "Target".
    QTest::newRow("long source cut to 29") << "/p/ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh.icc"
                                           << ""
                                           << "ABCDEFGHIJKLMNOPQRSTUVWXYZabc_Target" << true;
    // Characters that are not allowed are removed, not replaced, so the two parts keep a single
    // underscore between them.
    QTest::newRow("characters cleaned") << "/p/Press*Profile?.icc"
                                        << "/p/Proof.icc"
                                        << "PressProfile_Proof" << true;
    // The name is composed all the same; only the return value reports that source and target are
    // one profile.
    QTest::newRow("a profile to itself") << "/p/Same.icc"
                                         << "/p/Same.icc"
                                         << "Same_Same" << false;
    // Two empty paths are equal too, but they do not count as linking a profile to itself.
    QTest::newRow("neither") << ""
                             << ""
                             << "Source_Target" << true;
}

void TestPrinterDeviceLink::linkName()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    LinkProfileInfo info;
    info.sourceProfile = source;
    info.targetProfile = target;
    LinkProfileSettingsModel model(&info);
    QCOMPARE(model.composeProfileName(), accepted);
    QCOMPARE(info.profileName, name);
}

void TestPrinterDeviceLink::profileLists()
{
    // The temporary home is made before any path is asked for, so the profile folder below belongs
    // to this test.
    TemporaryHome home;
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    QVERIFY(QDir().mkpath(system + "/inner"));
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), system + "/Press.icc"));
    // Placed one level down, so the lists have to search subfolders as well.
    QVERIFY(QFile::copy(referenceProfile("sRGB-Profile.icc"), system + "/inner/Screen.icc"));
    const QString hot = home.filePath("hot");
    QVERIFY(QDir().mkpath(hot));
    QVERIFY(withEmbeddedPairs(referenceProfile("cmykPreview.icc"), hot + "/Proof.icc"));
    // A printer profile without embedded pairs: good as a destination, not as a source.
    QVERIFY(QFile::copy(referenceProfile("CMYK-Profile.icc"), hot + "/Bare.icc"));
    // A hot folder inside the colour-profile folder adds nothing twice.
    WorkflowSettings::instance()->setHotFolders({hot, system + "/inner"});

    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    LinkProfileInfo info;
    LinkProfileSettingsModel model(&info);
    // Only profiles holding measured pairs can be a source: the display profile and the bare printer
    // profile are left out and counted.
    int unfit = -1;
    const QMap<QString, QFileInfo> sources = model.sourceProfileCandidates(&unfit);
    // The keys are the names in lower case, and the map keeps them sorted whatever order the
    // folders are searched in.
    QCOMPARE(sources.keys(), (QStringList{"press", "proof"}));
    // Screen and Bare make two. Screen lies in a folder that is reached twice and must be counted
    // once, and the program's reference profile is not counted here.
    QCOMPARE(unfit, 2);
    QCOMPARE(sources.value("press").absoluteFilePath(), QFileInfo(system + "/Press.icc").absoluteFilePath());
    QCOMPARE(model.profilesOfKind(false, 8).keys(), (QStringList{"bare", "press", "proof"}));
    QVERIFY(model.profilesOfKind(true, 8).isEmpty());
    // Any printer profile can be the destination, the program's reference CMYK profile among them.
    const QMap<QString, QFileInfo> destinations = model.destinationProfileCandidates();
    // The five names are the four files plus the reference CMYK profile. Screen, an RGB profile,
    // may serve as a destination when no device narrows the list.
    QCOMPARE(destinations.keys().join(","), QStringLiteral("bare,cmyk-profile,press,proof,screen"));
    QCOMPARE(destinations.value("cmyk-profile").absoluteFilePath(),
             QFileInfo(KcCT::ReferenceProfiles::cmykProfilePath()).absoluteFilePath());
    // Both settings outlive this test, so they are put back to empty for the ones that follow.
    WorkflowSettings::instance()->setHotFolders({});
    KcCT::ReferenceProfiles::setFolder(QString());
}

// A log opens once a process, in the home of its first message: opened before any test points HOME at
// a temporary folder, the logs outlive every such folder and the tests can read them.
void TestPrinterDeviceLink::initTestCase()
{
    QVERIFY(loggerForFile(Customization::mainLogFileName()));
    QVERIFY(loggerForFile(Customization::linkLogFileName()));
}

void TestPrinterDeviceLink::builderBeforeAnyBuild()
{
    // A progress of -1 means that no build is running; runLinkBuild and the build tests rely on
    // this value.
    QCOMPARE(LinkProfileWrapper::instance()->currentProgress(), -1);
    // Cancelling with nothing to stop is reported as success.
    QVERIFY(LinkProfileWrapper::instance()->cancelLinkProfile());
}

void TestPrinterDeviceLink::sourceWithoutEmbeddedDataFails()
{
    // The reference profiles carry no CxF data: a source needs measured
    // pairs, so its forward table is no substitute.
    LinkProfileInfo info;
    info.sourceProfile = referenceProfile("CMYK-Profile.icc");
    info.targetProfile = referenceProfile("cmykPreview.icc");
    const QString output = dir_.filePath("link.icc");
    // Runs the thread directly instead of through runLinkBuild, because lastError is needed
    // afterwards and the helper's thread is gone when it returns.
    CreateProfileThread thread{int(eWorkflowType::DeviceLinkProfile), int(eWorkflowStep::DeviceLinkProfile)};
    QSignalSpy finished(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    thread.startLinkProfile(&info, output);
    QVERIFY(thread.wait(60000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!QFile::exists(output));
    // The user is told why, not only the log.
    QCOMPARE(thread.lastError(),
             QStringLiteral("The source profile CMYK-Profile.icc holds no measured colours "
                            "(L*a*b* or spectral) to build a link from."));
}

void TestPrinterDeviceLink::linkFromEmbeddedSourceAndForwardTableTarget()
{
    // The source has pairs but no printer parameters: the link is built
    // without a copied black generation; the target has no CxF data and is
    // read through its forward table.
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("press.icc");
    // The source is a copy in the test folder, since the reference profile itself must stay
    // without embedded data for the other tests.
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), info.sourceProfile));
    info.targetProfile = referenceProfile("cmykPreview.icc");
    // Black preservation is asked for although the source has no parameters to copy a black
    // generation from; the build must succeed regardless.
    info.preserveBlack = true;
    const QString output = dir_.filePath("press-to-preview.icc");
    const Outcome outcome = runLinkBuild(info, output, false);
    QVERIFY(outcome.result);
    QCOMPARE(outcome.status, 0);
    // The builder must be idle again, otherwise the next build's wait for progress would end too
    // early.
    QCOMPARE(LinkProfileWrapper::instance()->currentProgress(), -1);

    // The result is read back with Little CMS, independently of the engine that wrote it.
    cmsHPROFILE link = cmsOpenProfileFromFile(output.toLocal8Bit().constData(), "r");
    QVERIFY(link);
    QCOMPARE(cmsGetDeviceClass(link), cmsSigLinkClass);
    QCOMPARE(cmsGetColorSpace(link), cmsSigCmykData);
    // In a device link this header field holds the output side's colour space, so it is CMYK here
    // and not Lab.
    QCOMPARE(cmsGetPCS(link), cmsSigCmykData);
    // Its metadata names the two profiles it joins.
    QMap<QString, QString> meta;
    auto* dict = static_cast<cmsHANDLE>(cmsReadTag(link, cmsSigMetaTag));
    QVERIFY(dict);
    // Walks the dictionary's linked list to the end. The entries belong to the open profile, so
    // their names and values are copied and not freed.
    for (const cmsDICTentry* entry = cmsDictGetEntryList(dict); entry; entry = cmsDictNextEntry(entry))
        meta.insert(QString::fromWCharArray(entry->Name), QString::fromWCharArray(entry->Value));
    // The names are the file names without folder and extension.
    QCOMPARE(meta.value(QStringLiteral("SourceProfile")), QStringLiteral("press"));
    QCOMPARE(meta.value(QStringLiteral("TargetProfile")), QStringLiteral("cmykPreview"));
    // Its profile sequence describes them as their own descriptions do.
    const auto* ids = static_cast<const cmsSEQ*>(cmsReadTag(link, cmsSigProfileSequenceIdTag));
    QVERIFY(cmsReadTag(link, cmsSigProfileSequenceDescTag));
    QVERIFY(ids);
    // One entry for each joined profile, the source first, so index 1 below is the target.
    QCOMPARE(ids->n, 2u);
    char description[128] = "";
    cmsMLUgetASCII(ids->seq[1].Description, "en", "US", description, sizeof description);
    QCOMPARE(QString::fromLatin1(description), QStringLiteral("Tintorra CMYK preview printer"));
    // Tags read from the profile are valid only while it is open, so this comes after the last
    // look at them.
    cmsCloseProfile(link);
}

void TestPrinterDeviceLink::linkIsWrittenInTheChosenVersion_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<unsigned>("major");
    // The save page's entries: 0 "Version 2", 1 "Version 4 (default)".
    QTest::newRow("Version 2") << 0 << 2u;
    QTest::newRow("Version 4") << 1 << 4u;
}

// The version chosen on the link's save page is the one in the written link's header.
void TestPrinterDeviceLink::linkIsWrittenInTheChosenVersion()
{
    QFETCH(int, choice);
    QFETCH(unsigned, major);
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("versioned-press.icc");
    // Made anew for each row; the helper deletes the earlier copy first.
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), info.sourceProfile));
    info.targetProfile = referenceProfile("cmykPreview.icc");
    info.profileVersion = choice;
    // The choice is part of the name, so the second row cannot pass by reading the first row's
    // link.
    const QString output = dir_.filePath(QStringLiteral("versioned-%1.icc").arg(choice));
    const Outcome outcome = runLinkBuild(info, output, false);
    QVERIFY(outcome.result);
    cmsHPROFILE link = cmsOpenProfileFromFile(output.toLocal8Bit().constData(), "r");
    QVERIFY(link);
    // The major version sits in the top byte: 0x04400000 shifted right by 24 bits gives 4, and
    // 0x02400000 gives 2.
    const unsigned written = cmsGetEncodedICCversion(link) >> 24;
    // Closed before the comparison, because a failing QCOMPARE returns at once and would leave the
    // profile open.
    cmsCloseProfile(link);
    QCOMPARE(written, major);
}

// A display profile's parameters have no black generation; the link's parameters are made without
// asking the engine for one, which it would refuse.
void TestPrinterDeviceLink::displaySourceGivesNoBlackGeneration_data()
{
    // The base names the reference profile that receives the display parameters, so both rows
    // embed the same data in different kinds of profile.
    QTest::addColumn<QString>("base");
    QTest::newRow("display profile") << "sRGB-Profile.icc";
    // A printer profile whose CxF data holds display parameters: none of the printer calls is made
    // on them, and they are released as what they are.
    QTest::newRow("printer profile holding display parameters") << "CMYK-Profile.icc";
}

void TestPrinterDeviceLink::displaySourceGivesNoBlackGeneration()
{
    QFETCH(QString, base);
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("screen.icc");
    QVERIFY(withDisplayParameters(info.sourceProfile, qPrintable(base)));
    info.targetProfile = referenceProfile("CMYK-Profile.icc");
    // The list is global and still holds what an earlier row collected.
    engineRefusals.clear();
    // The handler surrounds the one call under test and is put back before the first check, since
    // a failing check returns from the function.
    const QtMessageHandler previous = qInstallMessageHandler(collectRefusals);
    KcLinkProfileParamsRef params = info.createEngineParams();
    qInstallMessageHandler(previous);
    QVERIFY(params);
    // The parameters belong to the caller. The release comes before the last check, so refusals do
    // not cost the release.
    KcLinkProfileParamsRelease(params);
    QVERIFY2(engineRefusals.isEmpty(), qPrintable(engineRefusals.join('\n')));
}

void TestPrinterDeviceLink::stoppedBuildIsACancel()
{
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("press-stopped.icc");
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), info.sourceProfile));
    info.targetProfile = referenceProfile("cmykPreview.icc");
    const QString output = dir_.filePath("stopped.icc");
    // With the last argument true, the helper cancels once the builder shows progress, so the
    // build is stopped midway and not before it began.
    const Outcome outcome = runLinkBuild(info, output, true);
    QVERIFY(!outcome.result);
    // A stopped build reports this status. It differs from the -1 of an Outcome without a signal,
    // so the thread must have finished in order.
    QCOMPARE(outcome.status, int(PR_NOT_TIFF_FILE));
    QVERIFY(!QFile::exists(output));
    QCOMPARE(LinkProfileWrapper::instance()->currentProgress(), -1);
}

// A target with neither embedded pairs nor a readable forward table: the forward-table failure goes to
// the main log, the build's failure to the device-link log, and no link is written.
void TestPrinterDeviceLink::targetWithoutPairsFails()
{
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("press-no-target.icc");
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), info.sourceProfile));
    // A CMYK device link: a CMYK profile without measurement pairs and without a forward table to Lab.
    info.targetProfile = dir_.filePath("cmyk-link.icc");
    cmsToneCurve* identity = cmsBuildGamma(nullptr, 1.0);
    // One curve stands in all four channels, so it is freed once below and not per channel.
    cmsToneCurve* curves[4] = {identity, identity, identity, identity};
    cmsHPROFILE link = cmsCreateLinearizationDeviceLink(cmsSigCmykData, curves);
    QVERIFY(cmsSaveProfileToFile(link, QFile::encodeName(info.targetProfile).constData()));
    cmsCloseProfile(link);
    cmsFreeToneCurve(identity);
    const QString output = dir_.filePath("no-target.icc");
    const Outcome outcome = runLinkBuild(info, output, false);
    QVERIFY(!outcome.result);
    QVERIFY(!QFile::exists(output));
    // Reads the whole log, which also holds messages of earlier tests. The checks below stay
    // specific because each message contains this test's own target path. A log that cannot be
    // opened reads as empty and fails them.
    const auto logText = [](const QString& name) {
        QFile file(loggerForFile(name)->filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QVERIFY(
        logText(Customization::mainLogFileName())
            .contains(
                QStringLiteral("Failed to read data from A2B tag for profile %1.").arg(info.targetProfile)));
    QVERIFY(
        logText(Customization::linkLogFileName())
            .contains(
                QStringLiteral("Failed to load data from the target profile %1.").arg(info.targetProfile)));
}

// The choice page lists the profiles, sets the record's two paths and the link's default name, marks its
// step once both are chosen, and refuses a profile linked to itself.
void TestPrinterDeviceLink::choicePageSetsTheProfiles()
{
    TemporaryHome home;
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    QVERIFY(QDir().mkpath(system));
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), system + "/Press.icc"));
    QVERIFY(QFile::copy(referenceProfile("cmykPreview.icc"), system + "/Proof.icc"));
    LinkProfileInfo info;
    LinkProfileSettingsModel model(&info);
    LinkProfileChoiceView page(&model, LinkProfileChoiceView::Choice::Both, eWorkflowStep::SelectProfiles);
    QSignalSpy steps(&page, &LinkProfileChoiceView::sgWorkflowStepSetGreen);
    page.show();
    auto* source = page.findChild<QComboBox*>(QStringLiteral("cbSourceProfile"));
    auto* destination = page.findChild<QComboBox*>(QStringLiteral("cbDestinationProfile"));
    QVERIFY(source && destination);
    const int press = source->findText(QStringLiteral("Press"));
    const int proof = destination->findText(QStringLiteral("Proof"));
    // Entry 0 is "None" and findText gives -1 for a missing name, so only an index above 0 is a
    // real profile.
    QVERIFY(press > 0 && proof > 0);
    // The profile without measured pairs serves as a destination only, and the page says why the source
    // list leaves it out.
    QCOMPARE(source->findText(QStringLiteral("Proof")), -1);
    auto* note = page.findChild<QLabel*>(QStringLiteral("lblSourceNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("measured colours")), qPrintable(note->text()));
    // With "None" chosen Next does not lead on, and says why.
    QCOMPARE(source->currentText(), QStringLiteral("None"));
    QVERIFY2(page.forwardRefusal().contains(QStringLiteral("source profile")),
             qPrintable(page.forwardRefusal()));
    page.onSourceChosen(press);
    // The step signal is sent for an incomplete choice too, with false, so the step loses its mark
    // when a choice is taken back.
    QVERIFY(!steps.last().at(1).toBool());
    QVERIFY2(page.forwardRefusal().contains(QStringLiteral("destination profile")),
             qPrintable(page.forwardRefusal()));
    page.onDestinationChosen(proof);
    QCOMPARE(page.forwardRefusal(), QString());
    QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), eWorkflowStep::SelectProfiles);
    QVERIFY(steps.last().at(1).toBool());
    QCOMPARE(QFileInfo(info.sourceProfile).fileName(), QStringLiteral("Press.icc"));
    QCOMPARE(QFileInfo(info.targetProfile).fileName(), QStringLiteral("Proof.icc"));
    // The default name joins the two base names, as composeProfileName does in linkName.
    QCOMPARE(info.profileName, QStringLiteral("Press_Proof"));
    // Choosing a target applied its defaults: a CMYK target keeps black.
    QVERIFY(info.preserveBlack && info.blackPointCompensation);

    // Press is already the source. With both lists on one page it can still be picked as the
    // destination, so the page has to refuse the pair.
    page.onDestinationChosen(destination->findText(QStringLiteral("Press")));
    QVERIFY(!steps.last().at(1).toBool());
    QVERIFY(page.findChild<QLabel*>(QStringLiteral("lblChoiceProblem"))->isVisible());
    QCOMPARE(page.forwardRefusal(), QStringLiteral("The source and the destination are the same profile."));

    // The next device-link workflow starts from "None" on both lists.
    model.startNewLink();
    // Hiding and showing makes the page take up the record's emptied paths again.
    page.hide();
    page.show();
    QVERIFY(info.sourceProfile.isEmpty() && info.targetProfile.isEmpty());
    QCOMPARE(source->currentText(), QStringLiteral("None"));
    QCOMPARE(destination->currentText(), QStringLiteral("None"));
}

namespace {

// Accepts every file dialog with a planned path and counts the dialogs.
class ProfileDialogAnswer : public ModalAnswerer
{
public:
    // Installs itself for as long as the object lives, so a local variable covers one test.
    explicit ProfileDialogAnswer(const QString& path) : m_path(path) { install(this); }
    ~ProfileDialogAnswer() override { install(nullptr); }
    // Answers in place of the dialog's own loop: the function passed in is not called, so nothing
    // waits for a user. Dialogs of another kind are counted as well, but rejected.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        ++dialogs;
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            return QDialog::Rejected;
        // Selects the path in the dialog, since the calling code asks the dialog for its file
        // after it is accepted.
        files->selectFile(m_path);
        return QDialog::Accepted;
    }
    int dialogs = 0;

private:
    QString m_path;
};

// The colour-profile folder of a link workflow: a CMYK printer profile with its measured pairs, a CMYK
// one without, and an RGB display profile.
bool makeLinkProfiles()
{
    const QString system = WorkspaceUtilities::systemProfilesFolder();
    // Stops at the first failure. The plain copies need a folder without these files, because
    // QFile::copy does not overwrite, so each test calls this in a new temporary home.
    return QDir().mkpath(system) &&
           withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), system + "/Press.icc") &&
           QFile::copy(referenceProfile("cmykPreview.icc"), system + "/Proof.icc") &&
           QFile::copy(referenceProfile("sRGB-Profile.icc"), system + "/Screen.icc");
}

// Gives the absolute path, the form in which the tests compare it with the paths in the record.
QString systemProfile(const QString& name)
{
    return QFileInfo(WorkspaceUtilities::systemProfilesFolder() + QLatin1Char('/') + name).absoluteFilePath();
}

} // namespace

// The destination list offers the profiles of the device selection's colour space, never the source.
void TestPrinterDeviceLink::destinationListFollowsTheDevice_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("offered");
    // The source is the RGB profile here, so all CMYK profiles remain on offer, the program's
    // reference profile included.
    QTest::newRow("cmyk device") << 1 << "Screen.icc"
                                 << "cmyk-profile,press,proof";
    QTest::newRow("rgb device") << 0 << ""
                                << "screen";
    // Without a device the colour space does not matter; the list leaves out only the source,
    // Press.
    QTest::newRow("no device, press the source") << -1 << "Press.icc"
                                                 << "cmyk-profile,proof,screen";
}

void TestPrinterDeviceLink::destinationListFollowsTheDevice()
{
    QFETCH(int, device);
    QFETCH(QString, source);
    QFETCH(QString, offered);
    TemporaryHome home;
    QVERIFY(makeLinkProfiles());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // The page below is not given the device, so the workflow has to be set before the page is
    // made.
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, TestChartColorSpace(device));
    LinkProfileInfo info;
    info.sourceProfile = source.isEmpty() ? QString() : systemProfile(source);
    LinkProfileSettingsModel model(&info);
    QCOMPARE(model.destinationProfileCandidates(device).keys().join(","), offered);
    LinkProfileChoiceView page(&model, LinkProfileChoiceView::Choice::Destination,
                               eWorkflowStep::SelectDestinationProfile);
    page.show();
    auto* destination = page.findChild<QComboBox*>(QStringLiteral("cbDestinationProfile"));
    QVERIFY(destination);
    QStringList shown;
    // Starts at 1 to skip "None". The shown names are put in lower case because the model's keys
    // are.
    for (int i = 1; i < destination->count(); ++i)
        shown << destination->itemText(i).toLower();
    QCOMPARE(shown.join(","), offered);
    // The workflow and the reference folder are process-wide and go back to their neutral values.
    WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceNone);
    KcCT::ReferenceProfiles::setFolder(QString());
}

// A profile dropped on a profile step is chosen there when it may serve; otherwise the user is told why
// and the choice stays as it was.
void TestPrinterDeviceLink::droppedProfileIsTakenOrRefused_data()
{
    QTest::addColumn<bool>("onSource");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("taken");
    QTest::newRow("cmyk destination, cmyk device") << false << "Proof.icc" << 1 << true;
    QTest::newRow("rgb destination, cmyk device") << false << "Screen.icc" << 1 << false;
    // The device is left open, so the colour space cannot be the reason for this refusal.
    QTest::newRow("the source as destination") << false << "Press.icc" << -1 << false;
    // A file outside the listed folders may still be chosen; the check on the combo box then
    // requires an entry holding its path.
    QTest::newRow("destination from elsewhere") << false << "elsewhere/Other.icc" << 1 << true;
    QTest::newRow("source with measured pairs") << true << "Press.icc" << -1 << true;
    QTest::newRow("source without them") << true << "Proof.icc" << -1 << false;
}

void TestPrinterDeviceLink::droppedProfileIsTakenOrRefused()
{
    QFETCH(bool, onSource);
    QFETCH(QString, file);
    QFETCH(int, device);
    QFETCH(bool, taken);
    TemporaryHome home;
    QVERIFY(makeLinkProfiles());
    QVERIFY(QDir().mkpath(home.filePath("elsewhere")));
    QVERIFY(QFile::copy(referenceProfile("cmykPreview.icc"), home.filePath("elsewhere/Other.icc")));
    const QString path = file.startsWith("elsewhere") ? QFileInfo(home.filePath(file)).absoluteFilePath()
                                                      : systemProfile(file);
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, TestChartColorSpace(device));
    LinkProfileInfo info;
    // Destination rows start with Press as the source, which the clash row needs. Source rows
    // start empty, so a refused drop has to leave the path empty.
    info.sourceProfile = onSource ? QString() : systemProfile("Press.icc");
    LinkProfileSettingsModel model(&info);
    const auto choice =
        onSource ? LinkProfileChoiceView::Choice::Source : LinkProfileChoiceView::Choice::Destination;
    const auto step = onSource ? eWorkflowStep::SelectSourceProfile : eWorkflowStep::SelectDestinationProfile;
    LinkProfileChoiceView page(&model, choice, step);
    QSignalSpy steps(&page, &LinkProfileChoiceView::sgWorkflowStepSetGreen);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The box lies over the page's window also when another window was the one touched last.
    QWidget panel;
    panel.show();
    QApplication::setActiveWindow(&panel);
    // Activation is handled by the window system and may arrive later, so the check is repeated
    // until it holds.
    QTRY_COMPARE(QApplication::activeWindow(), &panel);
    // In place before the drop, so that a refusal is recorded and answered and does not wait for a
    // user.
    os::RecordingMessageBoxAnswerer answers;
    if (onSource)
        page.onSourceProfileDropped(path);
    else
        page.onDestinationProfileDropped(path);
    const QString chosen = onSource ? info.sourceProfile : info.targetProfile;
    // For a refused profile the path was empty before and must be empty still.
    QCOMPARE(chosen, taken ? path : QString());
    auto* box = page.findChild<QComboBox*>(onSource ? QStringLiteral("cbSourceProfile")
                                                    : QStringLiteral("cbDestinationProfile"));
    QVERIFY(box);
    QCOMPARE(box->currentData().toString(), taken ? path : QString());
    // One box for a refusal and none for an accepted profile.
    QCOMPARE(answers.requests().size(), taken ? 0 : 1);
    if (taken) {
        QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), step);
        QVERIFY(steps.last().at(1).toBool());
    } else {
        QVERIFY2(answers.requests().first().text.contains(QFileInfo(path).fileName()),
                 qPrintable(answers.requests().first().text));
        // The parent must be the page although the panel is the active window.
        QCOMPARE(answers.requests().first().parent, &page);
    }
    WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceNone);
}

// The window's Load button on a profile step opens a file dialog for that step's profile only.
void TestPrinterDeviceLink::loadButtonChoosesTheProfile()
{
    TemporaryHome home;
    QVERIFY(makeLinkProfiles());
    LinkProfileInfo info;
    LinkProfileSettingsModel model(&info);
    LinkProfileChoiceView page(&model, LinkProfileChoiceView::Choice::Source,
                               eWorkflowStep::SelectSourceProfile);
    page.show();
    ProfileDialogAnswer dialogs(systemProfile("Press.icc"));
    // The request belongs to another step, so this page must not open a dialog.
    page.onImportButtonPressed(eWorkflowStep::SelectDestinationProfile);
    QCOMPARE(dialogs.dialogs, 0);
    page.onImportButtonPressed(eWorkflowStep::SelectSourceProfile);
    // The counter now shows that its own step opened exactly one dialog.
    QCOMPARE(dialogs.dialogs, 1);
    QCOMPARE(info.sourceProfile, systemProfile("Press.icc"));
    QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("cbSourceProfile"))->currentText(),
             QStringLiteral("Press"));
}

void TestPrinterDeviceLink::linkPageRefusesBadNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("61 characters") << QString(61, QLatin1Char('a')) << true;
    QTest::newRow("a slash") << QStringLiteral("press/proof") << true;
    QTest::newRow("an accented letter") << QStringLiteral("pr\u00e9press") << true;
    // The extension is accepted although a dot stands in it, and the name is later kept as typed.
    QTest::newRow("allowed with .icc") << QStringLiteral("Press_Proof-1.icc") << false;
}

// A name outside the rule stops the build before anything starts, with the rule's message.
void TestPrinterDeviceLink::linkPageRefusesBadNames()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    TemporaryHome home;
    // Records the boxes. The record has no profiles, so the allowed name does not lead to a build
    // either; another message may appear for it.
    os::RecordingMessageBoxAnswerer boxes;
    TestChartInfo chart;
    LinkProfileInfo info;
    LinkProfileModel model(&chart, &info);
    LinkProfileView page(&model);
    page.show();
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"));
    QVERIFY(field);
    field->setText(name);
    // Called by name through the meta-object system, so a renamed slot is noticed only when the
    // test runs.
    QMetaObject::invokeMethod(&page, "on_createProfileButton_clicked");
    // Looks for the rule's own wording, because a box alone does not show that the name was the
    // problem.
    const bool ruleMessage = !boxes.requests().isEmpty() && boxes.requests().first().text.startsWith(
                                                                QStringLiteral("The profile name can only"));
    QCOMPARE(ruleMessage, refused);
    // Holds for the allowed name too, since there are no profiles to link.
    QVERIFY(!model.isCreatingProfile());
    // Leaving the name field applies the same rule: a refused name is not taken as the link's name.
    model.setProfileName(QStringLiteral("Before"));
    // The boxes counted so far are left aside; the entry at this index is the first one that
    // leaving the field adds.
    const int asked = boxes.requests().size();
    emit field->editingFinished();
    const bool fieldMessage =
        boxes.requests().size() > asked &&
        boxes.requests().at(asked).text.startsWith(QStringLiteral("The profile name can only"));
    QCOMPARE(fieldMessage, refused);
    // A refused name leaves "Before" in the model; an accepted one is taken unchanged, with its
    // ".icc".
    QCOMPARE(model.profileName(), refused ? QStringLiteral("Before") : name);
}

// With both profiles chosen and a hot folder, the page builds the link on the worker, polls the builder,
// shows the three names and copies the link to the hot folder.
void TestPrinterDeviceLink::linkPageBuildsAndShowsTheLink()
{
    TemporaryHome home;
    os::RecordingMessageBoxAnswerer boxes;
    QVERIFY(WorkFlow::switchTo(eWorkflowType::DeviceLinkProfile));
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, TestChartColorSpace(-1));
    // A folder apart from the temporary home, so the copied link cannot be mistaken for the saved
    // one.
    QTemporaryDir hot;
    TestChartInfo chart;
    LinkProfileInfo info;
    info.sourceProfile = dir_.filePath("page-press.icc");
    QVERIFY(withEmbeddedPairs(referenceProfile("CMYK-Profile.icc"), info.sourceProfile));
    info.targetProfile = referenceProfile("cmykPreview.icc");
    LinkProfileModel model(&chart, &info);
    model.addHotFolder(hot.path());
    // Confirms that both profiles are in place, so a failure after the click comes from the build.
    QVERIFY(model.isDataComplete());
    LinkProfileView page(&model);
    page.show();
    page.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"))
        ->setText(QStringLiteral("PressToPreview"));
    // Attached after the setup and before the click, so the first entry belongs to the build.
    QSignalSpy steps(&page, &LinkProfileView::sgWorkflowStepSetGreen);
    QMetaObject::invokeMethod(&page, "on_createProfileButton_clicked");
    // The flag is set as soon as the click returns, which lets the wait below start with a build
    // that is under way.
    QVERIFY(model.isCreatingProfile());
    // Waits with the event loop running, so the page's polling timer and the worker's finished
    // signal are handled meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isCreatingProfile(), 120000);
    // On failure the captions of the recorded boxes are printed, which tell why the page did not
    // mark its step.
    QVERIFY2(!steps.isEmpty() && steps.first().at(1).toBool(), qPrintable(boxes.captions().join(", ")));
    QCOMPARE(steps.first().at(0).value<eWorkflowStep>(), eWorkflowStep::IccProfile);
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("profileViewStackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("linkResultsPage"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblSourceProfile"))->text(),
             QStringLiteral("Source Profile: page-press"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblDestinationProfile"))->text(),
             QStringLiteral("Destination Profile: cmykPreview"));
    // The suite names its profiles ".icm".
    QVERIFY(QFileInfo::exists(hot.filePath(QStringLiteral("PressToPreview.icm"))));
    // Polling has to stop with the build, or the page would go on asking an idle builder for
    // progress.
    QVERIFY(!page.isProgressTimerRunning());

    // Create stays on the page, greyed with its reason, and the next link, once its profiles are
    // chosen, is created with it.
    auto* create = page.findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create->isVisible());
    QVERIFY(!create->isEnabled());
    QCOMPARE(create->toolTip(), QStringLiteral("The profile is saved."));
    // Reports that the profiles for another link are chosen, which makes the button usable again.
    page.onReadyToMakeProfile(true);
    QVERIFY(create->isVisible());
    QVERIFY(create->isEnabled());
}

// A build that fails says why in its dialog, not only in the log.
void TestPrinterDeviceLink::failedBuildSaysWhyInItsDialog()
{
    TemporaryHome home;
    os::RecordingMessageBoxAnswerer boxes;
    QVERIFY(WorkFlow::switchTo(eWorkflowType::DeviceLinkProfile));
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, TestChartColorSpace(-1));
    TestChartInfo chart;
    LinkProfileInfo info;
    // The reference profiles hold no measured pairs, which a source needs.
    info.sourceProfile = referenceProfile("CMYK-Profile.icc");
    info.targetProfile = referenceProfile("cmykPreview.icc");
    LinkProfileModel model(&chart, &info);
    LinkProfileView page(&model);
    page.show();
    page.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"))->setText(QStringLiteral("NoPairs"));
    QMetaObject::invokeMethod(&page, "on_createProfileButton_clicked");
    // The build fails on the worker thread, so the event loop has to run until the page has
    // received the result.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isCreatingProfile(), 120000);
    // All texts are gathered because the failure message need not be the only box or the first
    // one.
    QStringList texts;
    for (const os::MessageBoxRequest& request : boxes.requests())
        texts << request.text;
    QVERIFY2(
        texts.contains(QStringLiteral("Error creating profile:\n\nThe source profile CMYK-Profile.icc holds "
                                      "no measured colours (L*a*b* or spectral) to build a link from.")),
        qPrintable(texts.join('|')));
}

QTEST_MAIN(TestPrinterDeviceLink)
#include "tst_printer_devicelink.moc"
