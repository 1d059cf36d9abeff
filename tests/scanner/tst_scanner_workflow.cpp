/*
 * Drives the scanner profile workflow through Qt Test, from a scanned patch list and a reference
 * file to a finished ICC profile and the warnings about it. The tests share the current workflow
 * object, which is switched in before each row, so a test sets its target image and patches first,
 * then loads a reference, then builds. Loading pairs reference Lab values with scanned colours and
 * can shrink the patch list; building yields a status and colour-error figures that the later
 * checks read back. Profiles are also opened with Little CMS and measured independently of the
 * workflow's own figures. Reference, scan and profile files go into one temporary directory, and
 * message boxes are recorded so that no test waits for a user.
 */
#include "CorvaneSim.h"
#include "DrawnTarget.h"
#include "ScanReference.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "profiling/creation/CreateProfileThread.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/TargetKinds.h"
#include "services/PalvixSettings.h"
#include "support/TemporaryHome.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <lcms2.h>
#include <zlib.h>

#include <memory>

using namespace KcCT;
using namespace scanreference;

namespace {

// The same number selects the workflow in init() and is handed to CreateProfileThread, so both
// must keep referring to one workflow.
constexpr int kScannerWorkflow = 16;

// The scanned list of the model's target, with or without the ramp.
PatchList_t scannedPatches(const std::vector<scanmodel::Patch>& patches)
{
    // Only the device colours are taken from the model. The Lab values are left out on purpose:
    // they have to arrive through a loaded reference, or hasReferenceMeasurements() would prove
    // nothing.
    QList<QColor> colours;
    for (const auto& p : patches)
        colours.append(drawn::rgbColor(p.rgb));
    PatchList_t list;
    // The temporary PatchVec works on list itself, so the patches it creates are in list when it
    // is returned.
    PatchVec(list).setTargetsFromColors(colours, 2);
    return list;
}

// Drops the last three of 22 columns in the first eight rows, 8 * 3 = 24 patches, which turns 288
// into 264. Index 19 (row 0, column 19) goes, index 195 (row 8, column 19) stays, and everything
// from index 264 on is kept whatever its column.
std::vector<scanmodel::Patch> without264Block(const std::vector<scanmodel::Patch>& all)
{
    std::vector<scanmodel::Patch> kept;
    for (int i = 0; i < int(all.size()); ++i)
        if (i >= 264 || !(i / 22 < 8 && i % 22 >= 19))
            kept.push_back(all[std::size_t(i)]);
    return kept;
}

// Reads the whole log again on each call, so a test can take the line count before an action and
// look at what was added after it. The prefix up to and including "]  " is cut, which leaves the
// level and the text, as in "INFO  (0)...".
QStringList scannerLogLines()
{
    QFile file(scannerLog()->filePath());
    file.open(QIODevice::ReadOnly);
    QStringList lines;
    // The search must include both spaces after the bracket, because the + 3 skips exactly those
    // three characters. A line without the marker gives -1 + 3 = 2 and so loses its first two
    // characters.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(line.mid(line.indexOf(QLatin1String("]  ")) + 3).trimmed());
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and finds the rows for a test by
// the _data suffix, so a test and its data slot must be renamed together. Helpers belong outside
// the slots section, or they would be run as tests.
class TestScannerWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsReferences_data();
    void loadsReferences();
    void sizeMismatchIsRefused();
    void clearedCropKeepsTheReference();
    void placesVjxReferenceByRowAndColumn();
    void buildsOnTheWorkerThread_data();
    void buildsOnTheWorkerThread();
    void simulatedScanBuildsAnAccurateProfile();
    void logsTheBuildRecord();
    void checkScanThresholds_data();
    void checkScanThresholds();
    void figuresBeforeABuild();
    void versionFromSettings_data();
    void versionFromSettings();

private:
    QString write(const QString& name, const QByteArray& text);
    ScannerProfileWorkflow* startWith(int type, const PatchList_t& patches);

    TemporaryHome m_home;
    // Lives as long as the test object, so files from earlier tests and rows are still there. Give
    // a new test its own file names unless overwriting is intended.
    QTemporaryDir m_dir;
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_answerer;
};

// Replaces a file of the same name and returns its full path. The QFile closes as it goes out of
// scope, so the bytes are on disk before the caller hands the path to a loader.
QString TestScannerWorkflow::write(const QString& name, const QByteArray& text)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Gives the current workflow a target image that has a type but no file, which is enough for tests
// that bring their own patches instead of extracting them. The type matters because a reference is
// checked against it. The returned pointer is borrowed and must not be deleted.
ScannerProfileWorkflow* TestScannerWorkflow::startWith(int type, const PatchList_t& patches)
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    wf->setTargetImage(TargetImage::create(QString(), type));
    wf->setPatches(patches);
    return wf;
}

// Runs once, ahead of the first init(), because the maker has to be registered before anything
// switches to the scanner workflow.
void TestScannerWorkflow::initTestCase()
{
    ScannerProfileWorkflow::registerMaker();
}

// Runs before every test and every data row. figuresBeforeABuild() depends on this switch leaving
// a workflow with no build result, although earlier tests have built profiles.
void TestScannerWorkflow::init()
{
    // One answerer at a time: each puts back the one it found when it goes.
    m_answerer.reset();
    m_answerer = std::make_unique<os::RecordingMessageBoxAnswerer>();
    WorkFlow::switchTo(eWorkflowType(kScannerWorkflow));
    QVERIFY(ScannerProfileWorkflow::current());
}

void TestScannerWorkflow::loadsReferences_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("short264");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("patchesAfter");
    QTest::addColumn<QString>("error");
    QTest::newRow("IT8 text") << 2 << kMakersReflective << false << "txt" << true << 288 << QString();
    // The shorter reference is accepted and the scan gives way: its 288 patches become 264.
    QTest::newRow("264 entries for a 288 scan")
        << 2 << kMakersReflective << true << "txt" << true << 264 << QString();
    QTest::newRow("gzip .mrf") << 2 << kMakersReflective << false << "mrf" << true << 288 << QString();
    QTest::newRow("upper-case MRF is text") << 2 << kMakersReflective << false << "MRF" << false << 288
                                            << "Error reading from reference file: \n\n%1";
    // The reference declares type 4 and the scan is type 10. The load is refused and the scan
    // keeps its 288 patches, even though the reference holds just 264 entries.
    QTest::newRow("Kodak reference for a LaserSoft scan")
        << 10 << kKodakReflective << true << "txt" << false << 288
        << "Target type of the reference must agree with the target type that is loaded.\n\n"
           "Reference target type: 4\n   Loaded target type: 10";
    QTest::newRow("missing file") << 2 << QByteArray() << false << "txt" << false << 288
                                  << "Error finding reference file: \n\n%1";
    QTest::newRow("empty .mrf") << 2 << QByteArray() << false << "mrf" << false << 288
                                << "Failed to decompress the reference file: %1";
}

void TestScannerWorkflow::loadsReferences()
{
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    QFETCH(bool, short264);
    QFETCH(QString, suffix);
    QFETCH(bool, loads);
    QFETCH(int, patchesAfter);
    QFETCH(QString, error);
    const auto target = scanmodel::it8Target();
    ScannerProfileWorkflow* wf = startWith(type, scannedPatches(target));
    // An empty header stands for a reference with no content at all, so the patch list is not even
    // formatted.
    const QByteArray text =
        header.isEmpty() ? QByteArray() : it8Reference(header, short264 ? without264Block(target) : target);
    QString path = m_dir.filePath(QStringLiteral("reference.") + suffix);
    // The comparison ignores case, so the "MRF" row also gets gzip data. The loader treats the
    // upper-case suffix as plain text, and that mismatch is what makes the row fail. With empty
    // text, gzwrite stores nothing and the file unpacks to zero bytes.
    if (suffix.compare(QLatin1String("mrf"), Qt::CaseInsensitive) == 0) {
        gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
        gzwrite(file, text.constData(), unsigned(text.size()));
        gzclose(file);
    } else if (!text.isEmpty()) {
        path = write(QStringLiteral("reference.") + suffix, text);
    } else {
        // Nothing is written here, so the path leads to no file.
        path = m_dir.filePath(QStringLiteral("missing.txt"));
    }
    QString message;
    QCOMPARE(wf->referenceModel()->loadReferenceFile(path, message), loads);
    // Rows whose text has no %1 still pass through arg(): the string comes back unchanged, with a
    // Qt warning in the output. For a successful row error is empty, so this also checks that no
    // message was set.
    QCOMPARE(message, error.arg(path));
    QCOMPARE(wf->referenceModel()->isReferenceLoaded(), loads);
    QCOMPARE(wf->patches().size(), patchesAfter);
    QCOMPARE(wf->isDataComplete(), loads);
    if (loads) {
        QCOMPARE(wf->referenceModel()->referenceFilePath(), path);
        QCOMPARE(wf->referenceModel()->referenceDate(), QStringLiteral("2026:12"));
        QCOMPARE(wf->referenceModel()->targetType(), type);
    }
}

// A count other than the accepted 264 for 288 is refused through a message box, so the wording is
// checked in the recorded requests and not in message. The refusal must leave no trace: still 288
// patches and no reference values on them.
void TestScannerWorkflow::sizeMismatchIsRefused()
{
    const auto target = scanmodel::it8Target();
    ScannerProfileWorkflow* wf = startWith(2, scannedPatches(target));
    const std::vector<scanmodel::Patch> few(target.begin(), target.begin() + 24);
    QString message;
    QVERIFY(!wf->referenceModel()->loadReferenceFile(
        write(QStringLiteral("few.txt"), it8Reference(kMakersReflective, few)), message));
    QCOMPARE(m_answerer->requests().size(), 1);
    QCOMPARE(
        m_answerer->requests().first().text,
        QStringLiteral(
            "Reference file specifies 24 colors.\nTarget scan specifies 288 colors.\n\nSizes must agree."));
    QVERIFY(!wf->referenceModel()->isReferenceLoaded());
    QCOMPARE(wf->patches().size(), 288);
    QVERIFY(!wf->hasReferenceMeasurements());
}

void TestScannerWorkflow::clearedCropKeepsTheReference()
{
    const auto target = scanmodel::it8Target();
    ScannerProfileWorkflow* wf = startWith(2, scannedPatches(target));
    QString message;
    QVERIFY(wf->referenceModel()->loadReferenceFile(
        write(QStringLiteral("cleared.txt"), it8Reference(kMakersReflective, target)), message));
    // Removes the scanned colours but not the patches that carry them. The list stays at 288 with
    // its reference values, so a new crop can be extracted without loading the reference again.
    wf->clearTargetColors();
    QCOMPARE(wf->patches().size(), 288);
    QVERIFY(!wf->hasScanColors());
    QVERIFY(wf->hasReferenceMeasurements());
    ColorValue* rgb = nullptr;
    QVERIFY(!wf->patches().first().firstTargetColor(rgb));
}

void TestScannerWorkflow::placesVjxReferenceByRowAndColumn()
{
    // A VJX scan: 22 rows of 29 model colours with a grey column in the
    // middle; the reference names the cells that carry a patch by row letter
    // and column number.
    std::vector<scanmodel::Patch> scan;
    for (int i = 0; i < 22 * 29; ++i) {
        // The integer division comes first, so the grey depends on the row alone: 250 in row 0,
        // 239 in row 1, down to 250 - 21 * 11 = 19 in row 21.
        const double grey = 250.0 - i / 29 * 11.0;
        // Column 14 is the middle of 29. The other cells take model colours counted in rows of 22,
        // and the % 12 makes them repeat after 12 * 22 = 264 cells, since the sheet has 638.
        const auto rgb =
            i % 29 == 14 ? std::array<double, 3>{grey, grey, grey} : scanmodel::fieldRgb(i / 22 % 12, i % 22);
        scan.push_back({rgb, scanmodel::labOf(rgb)});
    }
    // The 540 is written before the entries are counted, so the comparison after the loop has to
    // confirm that header and data agree.
    QByteArray text =
        "VJX\nMEDIA_TYPE REFLECTION\nDAY 7\nMONTH 5\nYEAR 2026\nPATCHES_ACTIVE 540\n"
        "NUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nSAMPLE_ID LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    int entries = 0;
    for (int i = 0; i < 22 * 29; ++i) {
        const int row = i / 29;
        const int column = i % 29;
        // Cells without a patch get no entry, 638 - 540 = 98 of them. From the first gap on, an
        // entry's place in the file differs from its cell index, so pairing by order alone would
        // go wrong.
        if (!BrellowVJXReflectiveImage::hasPatch(row, column))
            continue;
        ++entries;
        // Rows become letters and columns count from 1: cell 29 is row 1, column 0 and is written
        // as B1.
        text += QStringLiteral("%1%2 %3 %4 %5\n")
                    .arg(QChar('A' + row))
                    .arg(column + 1)
                    .arg(scan[std::size_t(i)].lab[0], 0, 'f', 4)
                    .arg(scan[std::size_t(i)].lab[1], 0, 'f', 4)
                    .arg(scan[std::size_t(i)].lab[2], 0, 'f', 4)
                    .toLatin1();
    }
    text += "END_DATA\n";
    QCOMPARE(entries, 540);
    ScannerProfileWorkflow* wf = startWith(13, scannedPatches(scan));
    QString message;
    QVERIFY2(wf->referenceModel()->loadReferenceFile(write(QStringLiteral("vjx.txt"), text), message),
             qPrintable(message));
    // The scan shrinks from 638 cells to the 540 that the reference names, so a patch must now be
    // looked up by its location and not by its old index.
    QCOMPARE(wf->patches().size(), 540);
    QVERIFY(wf->isDataComplete());
    // The entry in row B, column 1 sits on scanned patch 29.
    const Patch& secondRow = *std::find_if(wf->patches().begin(), wf->patches().end(), [](const Patch& p) {
        return p.location().row() == 1 && p.location().column() == 0;
    });
    ColorValue* rgb = nullptr;
    QVERIFY(secondRow.firstTargetColor(rgb));
    QCOMPARE(rgb->coordinates().value(0), scan[29].rgb[0]);
    // Starts at -1 so that the 0 checked below must have been written by the build.
    int status = -1;
    QVERIFY(wf->createScannerProfile(m_dir.filePath(QStringLiteral("vjx.icc")), &status));
    QCOMPARE(status, 0);
    double mean = 0;
    QVERIFY(wf->averageDeltaEAll(&mean));
    QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
}

void TestScannerWorkflow::buildsOnTheWorkerThread_data()
{
    QTest::addColumn<int>("versionFlag");
    QTest::addColumn<int>("version");
    QTest::newRow("version 4") << 1 << 4;
    QTest::newRow("version 2") << 0 << 2;
}

// Follows the full path with a worker thread: extract, load the reference, choose the version,
// build in the background. The crop points must be set before extraction, and the reference needs
// extracted patches to pair with.
void TestScannerWorkflow::buildsOnTheWorkerThread()
{
    QFETCH(int, versionFlag);
    QFETCH(int, version);
    // The drawn target, extracted, paired with its reference and built.
    const drawn::It8Page page;
    const QString scan = m_dir.filePath(QStringLiteral("scan.tif"));
    QVERIFY(drawn::drawIt8(page).save(scan));
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    wf->setTargetImage(TargetImage::create(scan, 2));
    QVERIFY(wf->targetImage()->setCropPoints(page.cropPoints()));
    QVERIFY(wf->targetImage()->extractPatches());
    const auto target = scanmodel::it8Target();
    QString message;
    QVERIFY(wf->referenceModel()->loadReferenceFile(
        write(QStringLiteral("it8.txt"), it8Reference(kMakersReflective, target)), message));
    wf->setProfileVersionFlag(versionFlag);

    const QString profile = m_dir.filePath(QStringLiteral("scanner.icc"));
    CreateProfileThread thread(kScannerWorkflow, 61);
    // The spy is connected before the thread starts, so a quick finish cannot be missed.
    QSignalSpy finished(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    thread.startScannerProfile(profile);
    // The scan may change while the thread builds from its snapshot.
    wf->setPatches({});
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(finished.first().at(1).toInt(), 0);
    // The signal can arrive while the thread is still winding down. Waiting keeps the local thread
    // object from being destroyed while it runs, and processEvents() then delivers what is still
    // queued for this thread before the workflow's figures are read.
    thread.wait();
    QCoreApplication::processEvents();

    cmsHPROFILE read = cmsOpenProfileFromFile(profile.toLocal8Bit().constData(), "r");
    QVERIFY(read);
    // The version is a decimal number such as 2.1, and the cast keeps the major part for the
    // comparison.
    QCOMPARE(int(cmsGetProfileVersion(read)), version);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(read, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double sum = 0;
    for (const auto& p : target) {
        // TYPE_RGB_DBL expects 0 to 1 while the model counts to 255, so 250 goes in as about 0.98.
        const double rgb[3] = {p.rgb[0] / 255, p.rgb[1] / 255, p.rgb[2] / 255};
        cmsCIELab out{};
        cmsDoTransform(t, rgb, &out, 1);
        const cmsCIELab ref{p.lab[0], p.lab[1], p.lab[2]};
        // cmsDeltaE is the plain distance in Lab, and sum over the patch count gives the mean
        // error. The workflow's own averageDeltaEAll() has to stay under the same limit of 1.0
        // below.
        sum += cmsDeltaE(&out, &ref);
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(read);
    QVERIFY2(sum / target.size() < 1.0, qPrintable(QString::number(sum / target.size())));
    double figure = 0;
    QVERIFY(wf->averageDeltaEAll(&figure));
    QVERIFY(figure < 1.0);
    double inGamut = 0;
    QVERIFY(wf->averageDeltaEInGamut(&inGamut));
    QString unchanged = QStringLiteral("unchanged");
    // A good scan gives false and must leave the caller's text alone, hence the marker string.
    QVERIFY(!wf->checkScan(unchanged));
    QCOMPARE(unchanged, QStringLiteral("unchanged"));
}

// The simulated world's scan of its target, found, extracted, paired with the reference saved
// beside it and built: the profile takes the scanner's own colours to the reference.
void TestScannerWorkflow::simulatedScanBuildsAnAccurateProfile()
{
    const CorvaneSim::ScannedTarget target;
    const CorvaneSim::ScannerModel scanner;
    const QString scan = m_dir.filePath(QStringLiteral("simulated.tif"));
    const QString reference = CorvaneSim::ScannedTarget::referencePathFor(scan);
    QString error;
    QVERIFY2(target.save(scan, reference, scanner, error), qPrintable(error));
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    // A failed load shows up as a null target image, and error then explains it in the check that
    // follows.
    wf->setTargetImage(TargetImage::load(scan, 2, error));
    QVERIFY2(wf->targetImage(), qPrintable(error));
    // Here the crop is found in the picture itself, unlike in the worker thread test, which
    // supplies the corner points.
    QVERIFY(wf->targetImage()->autoCrop());
    QVERIFY(wf->targetImage()->extractPatches());
    QVERIFY2(wf->referenceModel()->loadReferenceFile(reference, error), qPrintable(error));
    QCOMPARE(int(wf->patches().size()), 288);
    const QString profile = m_dir.filePath(QStringLiteral("simulated.icc"));
    int status = 0;
    QVERIFY(wf->createScannerProfile(profile, &status));
    QCOMPARE(status, 0);

    cmsHPROFILE read = cmsOpenProfileFromFile(profile.toLocal8Bit().constData(), "r");
    QVERIFY(read);
    QCOMPARE(cmsGetDeviceClass(read), cmsSigInputClass);
    QCOMPARE(cmsGetColorSpace(read), cmsSigRgbData);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(read, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double sum = 0;
    for (const CorvaneSim::Xyz& colour : target.colours()) {
        // encode() gives the scanner's response to the colour, and it goes into the transform
        // unscaled because it is already in the 0 to 1 range of TYPE_RGB_DBL.
        const std::array<double, 3> rgb = scanner.encode(colour);
        cmsCIELab out{};
        cmsDoTransform(t, rgb.data(), &out, 1);
        const cmsCIEXYZ xyz{colour.x, colour.y, colour.z};
        cmsCIELab expected{};
        // The expected Lab is computed against D50, the white point of the ICC connection space,
        // so that both sides of the difference share one white.
        cmsXYZ2Lab(cmsD50_XYZ(), &expected, &xyz);
        sum += cmsDeltaE(&out, &expected);
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(read);
    const double mean = sum / target.colours().size();
    QVERIFY2(mean < 1.5, qPrintable(QString::number(mean)));
    double figure = 0;
    QVERIFY(wf->averageDeltaEAll(&figure));
    QVERIFY2(figure < 1.5, qPrintable(QString::number(figure)));
}

// Two patches make the build fail with status 27, yet the patch table must be in the log before
// the failure line. That lets a failed build be traced from the log alone.
void TestScannerWorkflow::logsTheBuildRecord()
{
    PatchList_t patches =
        scannedPatches({{{250, 250, 250}, {96.5, 0.125, -0.25}}, {{10, 20, 30}, {3.25, 1, 2}}});
    for (int i = 0; i < 2; ++i) {
        // scannedPatches() passes on RGB only, so the Lab values listed above are added again by
        // hand. Row i and column 2 * i put the second patch at 1 and 2, which would expose swapped
        // columns in the log.
        patches[i].addMeasurement(-1, new LabColorValue(i ? 3.25 : 96.5, i ? 1.0 : 0.125, i ? 2.0 : -0.25));
        patches[i].location().setRow(i);
        patches[i].location().setColumn(2 * i);
    }
    ScannerProfileWorkflow* wf = startWith(2, patches);
    // Earlier tests write to the same log, so their lines are counted first and skipped
    // afterwards.
    const int before = scannerLogLines().size();
    int status = -1;
    QVERIFY(!wf->createScannerProfile(m_dir.filePath(QStringLiteral("two.icc")), &status));
    QCOMPARE(status, 27);
    const QStringList lines = scannerLogLines().mid(before);
    QCOMPARE(lines.mid(0, 3),
             (QStringList{QStringLiteral("INFO  ID\tR\tG\tB\t\tL\ta\tb\t\tRow\tColumn"),
                          QStringLiteral("INFO  (0)\t250\t250\t250\t\t96.5\t0.125\t-0.25\t\t0\t0"),
                          QStringLiteral("INFO  (1)\t10\t20\t30\t\t3.25\t1\t2\t\t1\t2")}));
    QVERIFY(lines.last().endsWith(QStringLiteral("Failed to create profile. Error = 27")));
}

// Each row sets one figure, by its index, just past its limit. The 10.0 row shows that the limit
// itself is still accepted and that 10.01 is the first value here to warn.
void TestScannerWorkflow::checkScanThresholds_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("start");
    QTest::newRow("highlight 10.0 is silent") << 0 << 10.0 << 0 << false << QString();
    QTest::newRow("highlight 10.01") << 0 << 10.01 << 0 << true
                                     << "%1 has detected a problem in your scan's highlight";
    QTest::newRow("shadow 17.01") << 1 << 17.01 << 0 << true
                                  << "%1 has detected a problem in your scan's shadow";
    QTest::newRow("ramp bumps 6.01") << 2 << 6.01 << 0 << true
                                     << "%1 has detected a problem in your scan. Please check";
    QTest::newRow("initial 6.01") << 3 << 6.01 << 0 << true
                                  << "%1 has detected a problem with your scan's color";
    QTest::newRow("largest initial 45.01")
        << 4 << 45.01 << 0 << true << "%1 has detected a color accuracy problem";
    // The odd one out: status 79 sets a message and shows one box, but checkScan() still returns
    // false. Callers cannot take false to mean that nothing was reported.
    QTest::newRow("overexposed") << 5 << 1.0 << 79 << false
                                 << "%1 has detected that the scanned target might be";
}

void TestScannerWorkflow::checkScanThresholds()
{
    QFETCH(int, figure);
    QFETCH(double, value);
    QFETCH(int, status);
    QFETCH(bool, found);
    QFETCH(QString, start);
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    ScannerBuildResult result;
    result.built = true;
    result.succeeded = true;
    result.status = status;
    result.figures[figure] = value;
    // Hands the workflow a ready-made result in place of a real build, so each figure can be set
    // exactly.
    wf->takeBuildResult(result);
    QString message = QStringLiteral("before");
    QCOMPARE(wf->checkScan(message), found);
    // An empty start marks the silent row, where the text must be untouched. It has to return here
    // because startsWith() accepts an empty prefix and would pass on any message.
    if (start.isEmpty()) {
        QCOMPARE(message, QStringLiteral("before"));
        return;
    }
    QVERIFY2(message.startsWith(start.arg(QCoreApplication::applicationName())), qPrintable(message));
    QCOMPARE(m_answerer->requests().size(), status == 79 ? 1 : 0);
}

// Asking for a figure with no profile returns false and logs the reason, while checkScan() stays
// silent and leaves the text as it was.
void TestScannerWorkflow::figuresBeforeABuild()
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    double value = 0;
    QVERIFY(!wf->averageDeltaEAll(&value));
    QVERIFY(!wf->percentInGamut(&value));
    QVERIFY(scannerLogLines().last().endsWith(QStringLiteral("No scanner profile.")));
    QString message = QStringLiteral("kept");
    QVERIFY(!wf->checkScan(message));
    QCOMPARE(message, QStringLiteral("kept"));
}

// Flag 0 means version 2 and flag 1 means version 4. Stored numbers and older texts are both
// understood, and anything unrecognised or absent falls back to version 4.
void TestScannerWorkflow::versionFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("versionFlag");
    QTest::newRow("version 2 as its number") << QVariant(0) << 0;
    QTest::newRow("version 4 as its number") << QVariant(1) << 1;
    QTest::newRow("version 2 as an earlier release's text") << QVariant(QStringLiteral("Version 2")) << 0;
    QTest::newRow("version 4 as an earlier release's text")
        << QVariant(QStringLiteral("Version 4 (default)")) << 1;
    // A translated text that happens to hold a 2 is no version 2.
    QTest::newRow("other text") << QVariant(QStringLiteral("Versión 4 (2)")) << 1;
    QTest::newRow("nothing stored") << QVariant() << 1;
}

void TestScannerWorkflow::versionFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, versionFlag);
    // An invalid QVariant means no setting. The key is removed because an earlier row has left a
    // value in it.
    if (stored.isValid())
        PalvixSettings::instance()->setValue(QStringLiteral("Scanner Icc Version"), stored);
    else
        PalvixSettings::instance()->remove(QStringLiteral("Scanner Icc Version"));
    // init() switched before the setting was written, so the switch is repeated to enter the
    // workflow with the stored value in place.
    WorkFlow::switchTo(eWorkflowType(kScannerWorkflow));
    QCOMPARE(ScannerProfileWorkflow::current()->profileVersionFlag(), versionFlag);
}

// The class carries Q_OBJECT inside a .cpp file, so the generated moc code has to be included
// here, after the class definition, for the slots to be found and the program to link.
QTEST_MAIN(TestScannerWorkflow)
#include "tst_scanner_workflow.moc"
