/*
 * Checks the helpers that place, find, copy and name workspace files, along with version, title
 * and profile lookups, on real folders under a temporary home. initTestCase() redirects the home
 * and notes the workspace root, from which most expected paths are built. The folder tree is kept
 * from test to test, so a test about creating folders either compares counts before and after or
 * relies on a folder that no earlier test has made. Questions to the user go to a recording
 * answerer, which shows both what was decided and whether anything was asked.
 */
#include "assets/FileUtilities.h"
#include "assets/ProfilesDirectory.h"
#include "assets/StringsFactory.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "logging/Logger.h"
#include "os/DisplayList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "AssetsTestHome.h"

#include <functional>

using WU = WorkspaceUtilities;

namespace {
// Maps a readable key to a call. The data rows carry just the key, so the getter runs inside the
// test and not while the rows are built; that matters because calling one creates its folder. The
// table is built once, on first use.
const QMap<QString, std::function<QString()>>& getters()
{
    static const QMap<QString, std::function<QString()>> table{
        {"patchSets RGB", [] { return WU::patchSetsPath(ColorSpaceRGB); }},
        {"patchSets CMYK+2", [] { return WU::patchSetsPath(ColorSpaceCMYKPlus2); }},
        {"optimizationPatchSets CMYK+4", [] { return WU::optimizationPatchSetsPath(ColorSpaceCMYKPlus4); }},
        {"controlPatches CMYK", [] { return WU::controlPatchesPath(ColorSpaceCMYK); }},
        {"testCharts CMYK+1", [] { return WU::testChartsPath(ColorSpaceCMYKPlus1); }},
        {"wedgeLayouts CMYK+3", [] { return WU::wedgeLayoutsPath(ColorSpaceCMYKPlus3); }},
        {"measurements none", [] { return WU::measurementsPath(ColorSpaceNone); }},
        {"measurements 6", [] { return WU::measurementsPath(6); }},
        {"measurements 99", [] { return WU::measurementsPath(99); }},
        {"linearizationResults CMYK", [] { return WU::linearizationResultsPath(ColorSpaceCMYK); }},
        {"measureReferenceMeasurements RGB", [] { return WU::measureReferenceMeasurementsPath(0); }},
        {"printerQAWorkflows CMYK", [] { return WU::printerQAWorkflowsPath(ColorSpaceCMYK); }},
        {"bwProfiles", [] { return WU::bwProfilesPath(); }},
        {"displayWorkflows", [] { return WU::displayWorkflowsPath(); }},
        {"deviceLinkProfilingWorkflows", [] { return WU::deviceLinkProfilingWorkflowsPath(); }},
        {"projectorMeasurements", [] { return WU::projectorMeasurementsPath(); }},
        {"uniformity 3", [] { return WU::uniformityMeasurementFileName(3); }},
        {"uniformity 5", [] { return WU::uniformityMeasurementFileName(5); }},
        {"printer workflows 5 CMYK",
         [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterProfileEasy, 1); }},
        {"printer workflows 6 CMYK",
         [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterProfilePro, 1); }},
        {"printer workflows 7 RGB",
         [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterProfileOptimization, 0); }},
        {"printer workflows 8 CMYK+1",
         [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterProfileOBC, 2); }},
        {"printer workflows 9 CMYK",
         [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterProfileLinearization, 1); }},
        {"printer workflows 13 CMYK", [] { return WU::printerWorkflowsPath(eWorkflowType::PrinterQA, 1); }},
    };
    return table;
}

// Reads the log back from disk, at the path the logger itself reports. A log that can't be opened
// gives an empty string, so a search for a message counts 0 and the test fails.
QString readMainLog()
{
    QFile log(loggerForFile(Customization::mainLogFileName())->filePath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// A missing file and an empty one both give an empty array, so the tests compare against content
// that isn't empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the folders at all depths below the root, without the root itself and without files.
// Comparing two counts shows whether a call made a folder anywhere in the tree, not just where it
// was expected.
int folderCount(const QString& root)
{
    int count = 0;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // next() is what moves the iterator on; without it the loop would not end.
        it.next();
        ++count;
    }
    return count;
}
} // namespace

// The slots run in the order declared and share one workspace, so moving a test can break another
// that expects a folder or a log message not to be there yet.
class TestWorkspaceUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderGettersMakeTheirFolder_data();
    void folderGettersMakeTheirFolder();
    void spotColoursAreMadeAtStartUpOnly();
    void unknownPrinterWorkflowTypeLogsAndCreatesNothing();
    void scannerReferenceFolders_data();
    void scannerReferenceFolders();
    void findAssetFolderFindsTheLevelOfTheFile_data();
    void findAssetFolderFindsTheLevelOfTheFile();
    void levelProbesCreateTheFoldersOnTheWay();
    void savedPrinterWorkflowOfAFile();
    void copyRefusesWithoutAsking_data();
    void copyRefusesWithoutAsking();
    void copyAsksAndCopies();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void fileNameCleaning();
    void dropGivesTheLocalPath();
    void writableProbeLeavesUserFilesAlone();
    void applicationVersion_data();
    void applicationVersion();
    void profileKindFor_data();
    void profileKindFor();
    void fileKindsCompareEndingsIgnoringCase_data();
    void fileKindsCompareEndingsIgnoringCase();
    void stringsFactoryHoldsTheTitles();
    void extraInkProfilesAreCopiedOnce();
    void displayWithoutProfileGetsTheDefault();

private:
    QTemporaryDir m_home;
    // Ends in a slash, which initTestCase() checks, so relative paths are appended to it directly.
    QString m_root;
};

void TestWorkspaceUtilities::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Must come before workspaceRootPath() is asked for, since the expected paths are built on its
    // answer.
    useTestHome(m_home.path());
    m_root = FileUtilities::instance()->workspaceRootPath();
    // The standard profiles' paths are fixed when they are first asked for.
    KcCT::ReferenceProfiles::setFolder(m_home.path() + "/program/Profiles");
    // Guards the real workspace. If the root lay elsewhere, the tests would create and overwrite
    // files there; a failure in initTestCase() keeps Qt Test from running them.
    QVERIFY(m_root.startsWith(m_home.path()));
    QVERIFY(m_root.endsWith('/'));
}

// Colour space levels run from 0 for RGB and 1 for CMYK up to 5 for CMYK+4, and each has its own
// folder name in the path.
void TestWorkspaceUtilities::folderGettersMakeTheirFolder_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("relative");
    QTest::newRow("patch sets at RGB") << "patchSets RGB"
                                       << "ColorSpaceRGB/PatchSets/";
    QTest::newRow("patch sets at CMYK+2") << "patchSets CMYK+2"
                                          << "ColorSpaceCMYK+2/PatchSets/";
    QTest::newRow("optimization patch sets at CMYK+4") << "optimizationPatchSets CMYK+4"
                                                       << "ColorSpaceCMYK+4/OptimizationPatchSets/";
    QTest::newRow("control patches") << "controlPatches CMYK"
                                     << "ColorSpaceCMYK/ControlPatches/";
    QTest::newRow("test charts") << "testCharts CMYK+1"
                                 << "ColorSpaceCMYK+1/TestCharts/";
    QTest::newRow("wedge layouts") << "wedgeLayouts CMYK+3"
                                   << "ColorSpaceCMYK+3/WedgeLayouts/";
    // -1, 6 and 99 lie outside the levels 0 to 5. The folder then sits directly in the workspace
    // root, and no error is raised.
    QTest::newRow("no level for -1") << "measurements none"
                                     << "Measurements/";
    QTest::newRow("no level for 6") << "measurements 6"
                                    << "Measurements/";
    QTest::newRow("no level for 99") << "measurements 99"
                                     << "Measurements/";
    QTest::newRow("linearization results") << "linearizationResults CMYK"
                                           << "ColorSpaceCMYK/LinearizationResults/";
    QTest::newRow("measure reference measurements") << "measureReferenceMeasurements RGB"
                                                    << "ColorSpaceRGB/MeasureReferenceMeasurements/";
    QTest::newRow("printer QA workflows") << "printerQAWorkflows CMYK"
                                          << "ColorSpaceCMYK/PrinterQAWorkflows/";
    QTest::newRow("B/W profiles without level") << "bwProfiles"
                                                << "BWProfiles/";
    QTest::newRow("display workflows") << "displayWorkflows"
                                       << "DisplayWorkflows/";
    QTest::newRow("device-link workflows") << "deviceLinkProfilingWorkflows"
                                           << "DeviceLinkProfilingWorkflows/";
    QTest::newRow("projector measurements") << "projectorMeasurements"
                                            << "ProjectorMeasurements/";
    // The size is used twice in the folder name, so 3 gives "3_3". Despite the getter's name the
    // result is a folder and ends in a slash.
    QTest::newRow("uniformity 3 by 3") << "uniformity 3"
                                       << "DisplayUniformityMeasurements/3_3/";
    QTest::newRow("uniformity 5 by 5") << "uniformity 5"
                                       << "DisplayUniformityMeasurements/5_5/";
    QTest::newRow("basic printer workflows") << "printer workflows 5 CMYK"
                                             << "ColorSpaceCMYK/PrinterProfileWorkflows/";
    // Types 5 and 6 are different workflows that must keep sharing one folder; splitting them
    // would separate files that both look for.
    QTest::newRow("professional printer workflows share the folder")
        << "printer workflows 6 CMYK"
        << "ColorSpaceCMYK/PrinterProfileWorkflows/";
    QTest::newRow("optimization workflows") << "printer workflows 7 RGB"
                                            << "ColorSpaceRGB/PrinterProfileOptimizationWorkflows/";
    QTest::newRow("OBC workflows") << "printer workflows 8 CMYK+1"
                                   << "ColorSpaceCMYK+1/PrinterProfileOBCWorkflows/";
    QTest::newRow("linearization workflows") << "printer workflows 9 CMYK"
                                             << "ColorSpaceCMYK/PrinterProfileLinearizationWorkflows/";
    // The lookup by type has to give the same folder as printerQAWorkflowsPath() does in the row
    // further up.
    QTest::newRow("printer QA workflows by type") << "printer workflows 13 CMYK"
                                                  << "ColorSpaceCMYK/PrinterQAWorkflows/";
}

void TestWorkspaceUtilities::folderGettersMakeTheirFolder()
{
    QFETCH(QString, getter);
    QFETCH(QString, relative);
    // The key must match the table exactly: an unknown one gives an empty std::function, and
    // calling that throws.
    const QString path = getters().value(getter)();
    QCOMPARE(path, m_root + relative);
    QVERIFY(QFileInfo(path).isDir());
    // Counted after the first call, which may create folders. The second call has to return the
    // same path and add nothing.
    const int folders = folderCount(m_root);
    QCOMPARE(getters().value(getter)(), path);
    QCOMPARE(folderCount(m_root), folders);
}

void TestWorkspaceUtilities::spotColoursAreMadeAtStartUpOnly()
{
    const QString folder = m_home.path() + "/data/Orgname/Appname/SpotColors/";
    // Unlike the getters above, this one only names its folder. The folder must still be missing
    // after the call and appears when ensureSpotColorsFolder() runs, so no earlier test may create
    // it.
    QCOMPARE(WU::spotColorsPath(), folder);
    QVERIFY(!QFileInfo::exists(folder));
    WU::ensureSpotColorsFolder();
    QVERIFY(QFileInfo(folder).isDir());
    // This folder lies beside the application's own data folder, one level up, and not inside it.
    QCOMPARE(WU::ambientMeasurementsPath(), m_home.path() + "/data/Orgname/AmbientMeasurements/Oculan/");
    QVERIFY(QFileInfo(WU::vistrelAmbientMeasurementsPath()).isDir());
}

void TestWorkspaceUtilities::unknownPrinterWorkflowTypeLogsAndCreatesNothing()
{
    const int folders = folderCount(m_root);
    // DisplayQA is no printer workflow. The answer is an empty string, which a caller must check
    // before appending a file name, or the name would become a relative path.
    QCOMPARE(WU::printerWorkflowsPath(eWorkflowType::DisplayQA, ColorSpaceCMYK), QString());
    QCOMPARE(folderCount(m_root), folders);
    // 10 is the numeric value of DisplayQA. The count must be exactly 1, so the message may be
    // logged just once and no other test may cause it beforehand.
    QCOMPARE(readMainLog().count("Undefined printer workflow type 10 used."), 1);
}

void TestWorkspaceUtilities::scannerReferenceFolders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Referix 24 follows the folder") << 0 << "ScannerReferenceFiles/Referix 24"
                                                   << "*.txt";
    QTest::newRow("Referix SG") << 1 << "ScannerReferenceFiles/Referix SG"
                                << "*.txt";
    // From this target on, the expected path has a double slash. The paths are compared as plain
    // strings, so it is part of the expected result although the file system treats it as one.
    QTest::newRow("Lunaro reflective one level further") << 2 << "ScannerReferenceFiles//Lunaro_Reflective"
                                                         << "*LUNR*.txt;;*LUNR*.mrf;;*.txt";
    QTest::newRow("Q60 reflective") << 4 << "ScannerReferenceFiles//Kodak_Reflective"
                                    << "*.Q60";
    QTest::newRow("last target") << 15 << "ScannerReferenceFiles//Brellow_35mm_Transmissive"
                                 << "*.*;;*.txt";
    // Targets run from 0 to 15. Outside that range the general folder comes back with a trailing
    // slash and the filter is empty.
    QTest::newRow("unknown target gives the folder") << 16 << "ScannerReferenceFiles/"
                                                     << "";
    QTest::newRow("negative target") << -1 << "ScannerReferenceFiles/"
                                     << "";
}

void TestWorkspaceUtilities::scannerReferenceFolders()
{
    QFETCH(int, type);
    QFETCH(QString, relative);
    QFETCH(QString, filter);
    QCOMPARE(WU::scannerReferenceFolders(type), m_root + relative);
    QCOMPARE(WU::scannerReferenceFilters(type), filter);
    // The parent folder has to exist after each lookup. The folder of the target itself isn't
    // checked.
    QVERIFY(QFileInfo(m_root + "ScannerReferenceFiles").isDir());
}

// As the rows show, kind 6 stands for patch sets, 7 for test charts and 8 for measurements. The
// workflow type then decides between the plain folders and the optimization ones.
void TestWorkspaceUtilities::findAssetFolderFindsTheLevelOfTheFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("placedIn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("measurement at CMYK") << 6 << 8 << "ColorSpaceCMYK/Measurements/"
                                         << "ColorSpaceCMYK/Measurements/";
    QTest::newRow("patch set at CMYK+3") << 6 << 6 << "ColorSpaceCMYK+3/PatchSets/"
                                         << "ColorSpaceCMYK+3/PatchSets/";
    // A file found nowhere still gives a path, that of the last level tried. The result alone is
    // therefore no proof that the file exists.
    QTest::newRow("nowhere gives level 5") << 6 << 7 << ""
                                           << "ColorSpaceCMYK+4/TestCharts/";
    QTest::newRow("optimization test chart") << 7 << 7 << "ColorSpaceRGB/OptimizationTestCharts/"
                                             << "ColorSpaceRGB/OptimizationTestCharts/";
    // The file does exist, but in the plain folder. An optimization workflow doesn't look there,
    // so the answer is the last optimization level, the same as for a missing file.
    QTest::newRow("optimization ignores the plain folder") << 7 << 6 << "ColorSpaceRGB/PatchSets/"
                                                           << "ColorSpaceCMYK+4/OptimizationPatchSets/";
    // Kind 6 would mean patch sets for other workflows; type 15 searches the measurements whatever
    // the kind.
    QTest::newRow("data analysis always looks in measurements") << 15 << 6 << "ColorSpaceCMYK+1/Measurements/"
                                                                << "ColorSpaceCMYK+1/Measurements/";
    QTest::newRow("other kinds name no folder") << 6 << 13 << ""
                                                << "";
}

void TestWorkspaceUtilities::findAssetFolderFindsTheLevelOfTheFile()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(QString, placedIn);
    QFETCH(QString, expected);
    // Builds the name from the row's tag, for example "find-measurement_at_CMYK.dat". With its own
    // name, a row can't find a file that an earlier row left in the shared workspace.
    const QString name = QStringLiteral("find-%1.dat").arg(QTest::currentDataTag()).replace(' ', '_');
    if (!placedIn.isEmpty()) {
        QVERIFY(writeTestFile(m_root + placedIn + name, "x"));
    }
    const QString found = WU::findAssetFolder(name, toWorkflowType(type), kind);
    // An empty expectation must stay empty; adding the root to it would demand the workspace
    // folder itself.
    QCOMPARE(found, expected.isEmpty() ? QString() : m_root + expected);
}

void TestWorkspaceUtilities::levelProbesCreateTheFoldersOnTheWay()
{
    QVERIFY(writeTestFile(m_root + "ColorSpaceCMYK/OptimizationMeasurements/probe.mxf", "x"));
    // The precondition of this test: no earlier one may have asked for this folder, or the check
    // after the search would prove nothing.
    QVERIFY(!QFileInfo::exists(m_root + "ColorSpaceRGB/OptimizationMeasurements"));
    QCOMPARE(WU::colorSpaceFolderOfFile("probe.mxf", eWorkflowType::PrinterProfileOptimization,
                                        eWorkflowStep::Measurement),
             m_root + "ColorSpaceCMYK/OptimizationMeasurements/");
    // The search goes up from RGB and creates each folder it looks into. It finds the file at CMYK
    // and stops, so the folder at CMYK+1 is never made.
    QVERIFY(QFileInfo(m_root + "ColorSpaceRGB/OptimizationMeasurements").isDir());
    QVERIFY(!QFileInfo::exists(m_root + "ColorSpaceCMYK+1/OptimizationMeasurements"));
}

void TestWorkspaceUtilities::savedPrinterWorkflowOfAFile()
{
    // Here a file that isn't found gives an empty string, whereas findAssetFolder() falls back to
    // the last level.
    QCOMPARE(WU::printerWorkflowFolderOfFile("nowhere.pwxf"), QString());
    const QString obc = WU::printerWorkflowsPath(eWorkflowType::PrinterProfileOBC, ColorSpaceRGB);
    QVERIFY(writeTestFile(obc + "saved.pwxf", "x"));
    QCOMPARE(WU::printerWorkflowFolderOfFile("saved.pwxf"), obc);
    // -1 asks for the folder without a colour space level. The search has to reach that one as
    // well as those of the levels.
    const QString linearization = WU::printerWorkflowsPath(eWorkflowType::PrinterProfileLinearization, -1);
    QVERIFY(writeTestFile(linearization + "flat.pwxf", "x"));
    QCOMPARE(WU::printerWorkflowFolderOfFile("flat.pwxf"), linearization);
}

void TestWorkspaceUtilities::copyRefusesWithoutAsking_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    // The rows are built after initTestCase() has run, so both root paths are already set here.
    const QString outside = m_home.path() + "/outside/";
    const QString workspaceFile = m_root + "ColorSpaceRGB/PatchSets/inside.pxf";
    QTest::newRow("empty target") << "" << outside + "chart.pxf";
    // The capitals show that the ending is compared without regard to case.
    QTest::newRow("text file in capitals") << m_root + "Measurements/" << outside + "notes.TXT";
    QTest::newRow("installed profile")
        << m_root + "Measurements/" << WU::systemProfilesFolder() + "installed.icc";
    // Such a file is already an asset, so copying it to another workspace folder is refused as
    // well.
    QTest::newRow("file already in the workspace") << m_root + "Measurements/" << workspaceFile;
}

void TestWorkspaceUtilities::copyRefusesWithoutAsking()
{
    QFETCH(QString, target);
    QFETCH(QString, source);
    // The source really exists in each row, so the refusal can't be put down to a missing file.
    QVERIFY(writeTestFile(source, "data"));
    os::RecordingMessageBoxAnswerer answerer;
    // Yes is planned on purpose: if the call did ask, the copy would go ahead and the checks below
    // would notice.
    answerer.planAnswer(QMessageBox::Yes);
    QVERIFY(!WU::copyFileToAssets(target, source));
    QVERIFY(answerer.requests().isEmpty());
}

void TestWorkspaceUtilities::copyAsksAndCopies()
{
    // A path that holds the product folders in another letter case is not
    // the workspace, so it is offered for copying.
    const QString source = m_home.path() + "/orgname/appname/elsewhere.pxf";
    QVERIFY(writeTestFile(source, "patches"));
    const QString target = WU::patchSetsPath(ColorSpaceCMYK);
    {
        // The block ends the first answerer before the second is made, so each has its own plan
        // and its own count of requests.
        os::RecordingMessageBoxAnswerer answerer;
        answerer.planAnswer(QMessageBox::No);
        QVERIFY(!WU::copyFileToAssets(target, source));
        QCOMPARE(answerer.requests().size(), 1);
        QCOMPARE(answerer.requests().first().text,
                 QString("Would you like to copy this file to the Appname Assets?"));
        // Declining must leave the target folder as it was, and the call returns false.
        QVERIFY(!QFileInfo::exists(target + "elsewhere.pxf"));
    }
    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::Yes);
    QVERIFY(WU::copyFileToAssets(target, source));
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(readFile(target + "elsewhere.pxf"), QByteArray("patches"));
}

void TestWorkspaceUtilities::overwriteQuestion_data()
{
    QTest::addColumn<int>("overwriteAnswer");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("No keeps the existing file") << int(QMessageBox::No) << QByteArray("old");
    QTest::newRow("Yes puts the copy in its place") << int(QMessageBox::Yes) << QByteArray("new");
}

void TestWorkspaceUtilities::overwriteQuestion()
{
    QFETCH(int, overwriteAnswer);
    QFETCH(QByteArray, content);
    // The number of the answer is part of the name, so the two rows work on different files in the
    // shared folder.
    const QString name = QStringLiteral("over-%1.txf").arg(overwriteAnswer);
    const QString source = m_home.path() + "/outside/" + name;
    const QString target = WU::testChartsPath(ColorSpaceRGB);
    QVERIFY(writeTestFile(source, "new"));
    QVERIFY(writeTestFile(target + name, "old"));
    os::RecordingMessageBoxAnswerer answerer;
    // Answers are used in the order planned: the first agrees to copy, the second settles whether
    // the existing file is replaced.
    answerer.planAnswer(QMessageBox::Yes);
    answerer.planAnswer(QMessageBox::StandardButton(overwriteAnswer));
    // True in both rows. Declining to overwrite keeps the old content but still counts as success,
    // so the return value doesn't tell whether the file was replaced.
    QVERIFY(WU::copyFileToAssets(target, source));
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().at(1).text, QString("Would you like to overwrite the existing file?"));
    QCOMPARE(readFile(target + name), content);
}

void TestWorkspaceUtilities::fileNameCleaning()
{
    QString message;
    QVERIFY(!WU::checkFileName("what?.pxf", message));
    QVERIFY(message.endsWith("<>:|\"/\\?*"));
    message.clear();
    QVERIFY(WU::checkFileName("My Chart.pxf", message));
    // The message is filled in for an accepted name too, so a caller has to go by the return value
    // and not by whether there is text.
    QVERIFY(message.endsWith("<>:|\"/\\?*"));
    for (const char* bad : {"a<b", "a>b", "a:b", "a|b", "a\"b", "a/b", "a\\b", "a*b"}) {
        QVERIFY2(!WU::checkFileName(bad, message), bad);
    }
    // Replacing leaves the backslash in place, while removing drops it along with the others. From
    // the same start, one gives "a_b_c\d_e" and the other runs the letters together.
    QCOMPARE(FileUtilities::instance()->replaceIllegalCharacters("a:b*c\\d|e"), QString("a_b_c\\d_e"));
    QCOMPARE(FileUtilities::instance()->removeIllegalCharacters("a:b*c\\d|e?f"), QString("abcdef"));
    QCOMPARE(WU::removeIllegalCharacters("x<y>z"), QString("xyz"));
}

void TestWorkspaceUtilities::dropGivesTheLocalPath()
{
    QMimeData data;
    // Data without any URL gives an empty path.
    QCOMPARE(FileUtilities::instance()->localPathFromMimeData(&data), QString());
    // '#', '%20' and '?' have a meaning of their own in a URL. The name must come back unchanged,
    // which fails if the URL's text is used in place of its local file path.
    const QString path = m_home.path() + "/odd #1 %20?.pxf";
    // Two files are dropped at once; the first one is the answer.
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile("/second.pxf")});
    QCOMPARE(FileUtilities::instance()->localPathFromMimeData(&data), path);
}

void TestWorkspaceUtilities::writableProbeLeavesUserFilesAlone()
{
    const QString folder = m_home.path() + "/probe/";
    QVERIFY(writeTestFile(folder + "fhgufy.txt", "keep me"));
    QVERIFY(FileUtilities::instance()->isFolderWritable(folder));
    // Testing for write access may create something, but nothing may remain: the listing and the
    // content must be just as before.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"fhgufy.txt"});
    QCOMPARE(readFile(folder + "fhgufy.txt"), QByteArray("keep me"));
    // A folder that doesn't exist counts as not writable.
    QVERIFY(!FileUtilities::instance()->isFolderWritable(m_home.path() + "/no/such/folder"));
}

void TestWorkspaceUtilities::applicationVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("four parts") << "3.1.204.7" << true << QList<int>{3, 1, 204, 7};
    QTest::newRow("missing parts are 0") << "2.5" << true << QList<int>{2, 5, 0, 0};
    // With an empty version the function returns false and doesn't call the store, so the list
    // stays empty instead of becoming four zeros.
    QTest::newRow("no version stores nothing") << "" << false << QList<int>{};
}

void TestWorkspaceUtilities::applicationVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, read);
    QFETCH(QList<int>, numbers);
    QList<int> stored;
    // Catches the four numbers that would otherwise go to the application's own store.
    WU::setApplicationVersionStore([&stored](int a, int b, int c, int d) { stored = {a, b, c, d}; });
    QCoreApplication::setApplicationVersion(version);
    QCOMPARE(WU::readApplicationVersion(), read);
    QCOMPARE(stored, numbers);
    // The store refers to the local list, so it has to be taken out before the list goes out of
    // scope.
    WU::setApplicationVersionStore(nullptr);
}

// Each kind is a single bit. The printer rows follow 4 shifted left by the colour space: 0 gives
// 4, 2 gives 16 and 5 gives 128. Displays and projectors share 1, and 0 means that no profile kind
// applies.
void TestWorkspaceUtilities::profileKindFor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("kind");
    QTest::newRow("display") << 1 << 1 << 1;
    QTest::newRow("projector QA") << 12 << -1 << 1;
    QTest::newRow("uniformity has none") << 11 << 1 << 0;
    QTest::newRow("optimization CMYK+1") << 7 << 2 << 16;
    QTest::newRow("professional RGB") << 6 << 0 << 4;
    QTest::newRow("printer QA CMYK+4") << 13 << 5 << 128;
    // A printer workflow needs a valid colour space; -1 gives 0 and not some default kind.
    QTest::newRow("printer without colour space") << 6 << -1 << 0;
    // The colour space 3 passed here has no effect, unlike in the printer rows.
    QTest::newRow("device link ignores the colour space") << 20 << 3 << 256;
    QTest::newRow("no workflow") << 0 << 1 << 0;
}

void TestWorkspaceUtilities::profileKindFor()
{
    QFETCH(int, type);
    QFETCH(int, colorSpace);
    QFETCH(int, kind);
    QCOMPARE(WU::profileKindFor(toWorkflowType(type), colorSpace), kind);
}

void TestWorkspaceUtilities::fileKindsCompareEndingsIgnoringCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("matches");
    QTest::newRow("patch set in capitals") << "Chart.PXF" << patchSetExtension() << true;
    QTest::newRow("backup is no patch set") << "chart.pxf.bak" << patchSetExtension() << false;
    // "cmxf" and "rmxf" end in the letters "mxf", just as "tppwxf" ends in "pwxf". The comparison
    // therefore has to include the dot, or these files would be taken for the wrong kind.
    QTest::newRow("chart measurement is no measurement") << "x.cmxf" << measurementExtension() << false;
    QTest::newRow("reference measurement is no measurement") << "x.rmxf" << measurementExtension() << false;
    QTest::newRow("chart measurement") << "x.CMXF" << chartMeasurementExtension() << true;
    QTest::newRow("printer workflow") << "w.pwxf" << printerWorkflowExtension() << true;
    QTest::newRow("session is no printer workflow") << "w.tppwxf" << printerWorkflowExtension() << false;
    QTest::newRow("display patch set") << "d.Dptf" << displayPatchSetExtension() << true;
}

void TestWorkspaceUtilities::fileKindsCompareEndingsIgnoringCase()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(bool, matches);
    QCOMPARE(hasExtension(name, extension), matches);
}

void TestWorkspaceUtilities::stringsFactoryHoldsTheTitles()
{
    StringsFactory* strings = StringsFactory::instance();
    // The instance exists before its texts do; they stay empty until initStrings() has run, so
    // reading a title earlier gives an empty string and no error.
    QVERIFY(strings->controlWedge.isEmpty());
    strings->initStrings();
    QCOMPARE(strings->controlWedge, QString("Control Wedge"));
    QCOMPARE(strings->wedgeLayout, QString("Wedge Layout"));
    QCOMPARE(strings->blank, QString(" "));
    QCOMPARE(strings->measurementGeometry, QString("45 : 0"));
    QCOMPARE(strings->cmykRgbPrinter, QString("CMYK PrinterRGB Printer"));
    // The hint holds a placeholder that the caller fills with the file name through arg().
    QCOMPARE(strings->dataFileHint.arg("a.pxf"),
             QString("Drag the file a.pxf to the desired workflow button below or double click on it to load "
                     "the data "));
    QVERIFY(strings->workflowFileHint.endsWith("workflow "));
    QCOMPARE(strings->none, QString("None"));
    QVERIFY(isIccProfileFileName("Profile.ICM"));
    QVERIFY(isIccProfileFileName("profile.icc"));
    // The ending has to match as a whole; "icc2" merely begins like a profile's ending.
    QVERIFY(!isIccProfileFileName("profile.icc2"));
    // From here on the pointer taken above must not be used.
    StringsFactory::deleteInstance();
}

void TestWorkspaceUtilities::extraInkProfilesAreCopiedOnce()
{
    const QString shipped = m_home.path() + "/program/Profiles/";
    // Written to the folder that initTestCase() gave to ReferenceProfiles, from which the copy
    // below is taken.
    QVERIFY(writeTestFile(shipped + "CMYK_2-Profile.icc", "shipped"));
    ProfilesDirectory* profiles = ProfilesDirectory::getInstance();
    QCOMPARE(profiles->labProfilePath(), shipped + "Lab-Profile.icm");
    // Asking for the Lab profile gives the path in the program folder and copies nothing, so the
    // workspace has no profile folder yet.
    QVERIFY(!QFileInfo::exists(m_root + "Profiles"));
    const QString copy = profiles->cmyk2ProfilePath();
    QCOMPARE(copy, m_root + "Profiles/CMYK_2-Profile.icc");
    QCOMPARE(readFile(copy), QByteArray("shipped"));
    // Changes the copy so that a second copying would show. An existing file must be kept, since
    // the user may have edited it.
    QVERIFY(writeTestFile(copy, "changed by the user"));
    QCOMPARE(profiles->cmyk2ProfilePath(), copy);
    QCOMPARE(readFile(copy), QByteArray("changed by the user"));
    // A profile missing from the program folder still gives its workspace path.
    QCOMPARE(profiles->cmyk3ProfilePath(), m_root + "Profiles/CMYK_3-Profile.icc");
    // A returned path therefore doesn't promise a file; a caller has to check for it before
    // opening.
    QVERIFY(!QFileInfo::exists(m_root + "Profiles/CMYK_3-Profile.icc"));
}

// The engine answers an attached display without a profile of its own with
// the sRGB profile and a status that counts as success; a display that is not
// attached has no profile at all.
void TestWorkspaceUtilities::displayWithoutProfileGetsTheDefault()
{
    os::DisplayRecord attached;
    attached.id = 0;
    attached.name = QStringLiteral("DP-1");
    // Replaces the real displays with a single one of id 0, so the result doesn't depend on the
    // machine the test runs on.
    os::DisplayList::setSimulatedDisplays({attached});
    const QString path = ProfilesDirectory::getInstance()->displayProfilePath(0);
    QVERIFY(path.endsWith("sRGB-Profile.icc"));
    QVERIFY(QFileInfo::exists(path));
    // No simulated display has this id, so the answer is empty and the default profile isn't
    // offered.
    QVERIFY(ProfilesDirectory::getInstance()->displayProfilePath(4711).isEmpty());
    // The simulated list isn't tied to this test's scope, so it is cleared by hand.
    os::DisplayList::clearSimulatedDisplays();
}

QTEST_MAIN(TestWorkspaceUtilities)
#include "tst_workspaceutilities.moc"
