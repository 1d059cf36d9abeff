/*
 * Maps asset kinds, workflow types and colour spaces to workspace folders, finds files and ICC
 * profiles in them, and copies outside files in. Most path getters end in folderPath, which builds
 * the path and creates the folder if it is missing, so even asking for a path can change the disk.
 * The profile searches walk folders recursively, let the engine classify each file, and collect
 * results in a map owned by the caller. Some filters also depend on the current workflow type held
 * by WorkflowModel, so the same call can give other results in another workflow. Apart from that,
 * the one state kept here is the version store.
 */
#include "assets/WorkspaceUtilities.h"

#include "assets/FileUtilities.h"
#include "assets/WorkspaceFileKinds.h"
#include "base/Exception.h"
#include "colour/ReferenceProfiles.h"
#include "engine/Profile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

// This is the text shown to the user, while the pattern below does the matching. Both list the
// same nine characters, so a change to one needs the same change in the other.
const QString WorkspaceUtilities::illegalFileNameCharacters = QStringLiteral("<>:|\"/\\?*");
const QString WorkspaceUtilities::illegalFileNamePattern = QStringLiteral("<|>|:|\\||\"|/|\\\\|\\?|\\*");

namespace {
// The position in the list is the colour space number: 0 gives the RGB level and 5 the CMYK+4
// level. Any other number, such as -1, gives an empty level, which puts the folder directly under
// the workspace root. Each level brings its own trailing slash.
QString colorSpaceLevel(int colorSpace)
{
    static const QStringList levels{QStringLiteral("ColorSpaceRGB/"),    QStringLiteral("ColorSpaceCMYK/"),
                                    QStringLiteral("ColorSpaceCMYK+1/"), QStringLiteral("ColorSpaceCMYK+2/"),
                                    QStringLiteral("ColorSpaceCMYK+3/"), QStringLiteral("ColorSpaceCMYK+4/")};
    return colorSpace >= 0 && colorSpace < levels.size() ? levels.at(colorSpace) : QString();
}

// Returns the path whether or not the folder could be made; the result of the creation is not
// passed on.
QString createdFolder(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        FileUtilities::instance()->ensureFolderExists(path);
    }
    return path;
}

// The easy and pro types share one folder. An empty name means that the type has no printer
// workflow folder, which printerWorkflowsPath logs.
QString printerWorkflowFolderName(eWorkflowType type)
{
    switch (type) {
    case eWorkflowType::PrinterProfileEasy:
    case eWorkflowType::PrinterProfilePro:
        return QStringLiteral("PrinterProfileWorkflows");
    case eWorkflowType::PrinterProfileOptimization:
        return QStringLiteral("PrinterProfileOptimizationWorkflows");
    case eWorkflowType::PrinterProfileOBC:
        return QStringLiteral("PrinterProfileOBCWorkflows");
    case eWorkflowType::PrinterProfileLinearization:
        return QStringLiteral("PrinterProfileLinearizationWorkflows");
    case eWorkflowType::PrinterQA:
        return QStringLiteral("PrinterQAWorkflows");
    default:
        return QString();
    }
}

// Any result other than Yes counts as a no.
bool askYesNo(const QString& text)
{
    return NativeMessageBox(NativeMessageBox::Question, QCoreApplication::applicationName(), text,
                            QMessageBox::Yes | QMessageBox::No, NativeMessageBox::parentFor(nullptr))
               .exec() == QMessageBox::Yes;
}

// What one scan carries through its recursion. The kinds and the map are references to the
// caller's objects and must outlive the scan; visited belongs to the scan, so a new scan may enter
// the same folders again.
struct ProfileScan
{
    const QList<int>& kinds;
    QMap<QString, QFileInfo>& map;
    bool onlyOwn;
    bool recursive;
    QSet<QString> visited;
};

QFileInfoList profileEntries(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.icc"), QStringLiteral("*.icm")});
    // AllDirs lists folders whatever their name. With Dirs the two name filters would apply to
    // folders too, and the recursion would miss nearly all subfolders.
    dir.setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    // Entries come in the order of the file system, so callers must not rely on which of two
    // profiles is seen first.
    dir.setSorting(QDir::Unsorted);
    return dir.entryInfoList();
}

// Decides whether a profile passes when only the product's own are wanted. Device links are let
// through whoever made them, black-and-white profiles are refused, and during an OBC workflow the
// profile must also be an OBC printer profile.
bool acceptsOwnProfile(const QString& path, int requestedKind)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    if (!engine->isCreatedByProduct(path) && requestedKind != WorkspaceUtilities::DeviceLinkKind) {
        return false;
    }
    if (engine->isBWProfile(path)) {
        return false;
    }
    return WorkflowModel::workflowType() != eWorkflowType::PrinterProfileOBC ||
           engine->isOBCPrinterProfile(path);
}

void scanProfiles(const QString& folder, ProfileScan& scan)
{
    // The canonical path resolves links, so one folder reached by two routes is scanned once. It
    // is empty for a folder that does not exist, which ends the scan quietly.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // A link back to a parent folder would otherwise send the scan round forever.
    if (canonical.isEmpty() || scan.visited.contains(canonical)) {
        return;
    }
    scan.visited.insert(canonical);
    for (const QFileInfo& entry : profileEntries(canonical)) {
        if (entry.isDir()) {
            if (scan.recursive) {
                scanProfiles(entry.canonicalFilePath(), scan);
            }
            continue;
        }
        const QString path = QDir::toNativeSeparators(entry.canonicalFilePath());
        const int fileKinds = QuarzelSDKWrapper::instance()->getProfileClassAndColorSpace(path);
        for (int requested : scan.kinds) {
            // Kinds are bit masks, and one shared bit is enough. For a file of kind 2, a request
            // for 1 gives 1 & 2 = 0 and is skipped, while a request for 2 matches.
            if ((requested & fileKinds) == 0) {
                continue;
            }
            if (!scan.onlyOwn || acceptsOwnProfile(path, requested)) {
                // The key is the lower-case name up to the last point, so "Press.v2.icc" is stored
                // under "press.v2". "Press.icc" and "PRESS.icm" share a key and the one found
                // later replaces the other. For a link, the key comes from the link's name and the
                // value from the file it points to.
                scan.map.insert(entry.completeBaseName().toLower(), QFileInfo(entry.canonicalFilePath()));
                // One accepted kind settles the file. If the own-profile check refuses it, the
                // remaining requested kinds are still tried.
                break;
            }
        }
    }
}

// Compares whole values, not bits, so a kind with several bits set gives -1 and is left out. Kinds
// 1 and 2, the display kinds of keptByMode, share index 0 with RGB printers. The printer indexes
// follow the order of colorSpaceLevel.
int colorSpaceIndexOfKind(int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case WorkspaceUtilities::RgbPrinterKind:
        return 0;
    case WorkspaceUtilities::CmykPrinterKind:
        return 1;
    case WorkspaceUtilities::FiveColorPrinterKind:
        return 2;
    case WorkspaceUtilities::SixColorPrinterKind:
        return 3;
    case WorkspaceUtilities::SevenColorPrinterKind:
        return 4;
    case WorkspaceUtilities::EightColorPrinterKind:
        return 5;
    default:
        return -1;
    }
}

// Mode 0 keeps kind 1 alone, mode 1 keeps everything but the display kinds, and other modes keep
// all. Kind 2, for example, is dropped in modes 0 and 1 and kept in mode 2.
bool keptByMode(int kind, int mode)
{
    const bool display = kind == 1 || kind == 2;
    if (mode == 0) {
        return kind == 1;
    }
    return mode != 1 || !display;
}

// Walks folders as scanProfiles does, but files profiles under their colour space index. The
// multimap keeps profiles of the same name side by side, where scanProfiles lets the later one
// win.
void scanByColorSpace(const QString& folder, QMultiMap<int, QFileInfo>& map, int mode, bool recursive,
                      QSet<QString>& visited)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical)) {
        return;
    }
    visited.insert(canonical);
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    for (const QFileInfo& entry : profileEntries(canonical)) {
        if (entry.isDir()) {
            if (recursive) {
                scanByColorSpace(entry.canonicalFilePath(), map, mode, recursive, visited);
            }
            continue;
        }
        const QString path = QDir::toNativeSeparators(entry.canonicalFilePath());
        const int kind = engine->getProfileClassAndColorSpace(path);
        const int index = colorSpaceIndexOfKind(kind);
        // The cheap tests on the number come first, so the engine is not asked about the creator
        // of a file that is dropped anyway.
        if (index < 0 || !keptByMode(kind, mode) || !engine->isCreatedByProduct(path)) {
            continue;
        }
        if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC &&
            !engine->isOBCPrinterProfile(path)) {
            continue;
        }
        map.insert(index, QFileInfo(entry.canonicalFilePath()));
    }
}
} // namespace

QString WorkspaceUtilities::workspacePath()
{
    return FileUtilities::instance()->workspaceRootPath();
}

// The root is joined without a separator, so it has to end in one. Colour space 1 with
// "TestCharts" gives the root plus "ColorSpaceCMYK/TestCharts/", and -1 with "Calibrations" gives
// the root plus "Calibrations/". The trailing slash lets callers append a file name directly.
QString WorkspaceUtilities::folderPath(int colorSpace, const QString& name)
{
    return createdFolder(workspacePath() + colorSpaceLevel(colorSpace) + name + QLatin1Char('/'));
}

// Lies under the organization's data folder, not under the workspace root, and has no colour space
// level. The name may hold several levels, as the ambient measurement folders do.
QString WorkspaceUtilities::sharedFolderPath(const QString& name)
{
    return createdFolder(FileUtilities::instance()->organizationDataPath() + name + QLatin1Char('/'));
}

// clang-format off
QString WorkspaceUtilities::patchSetsPath(int cs) { return folderPath(cs, QStringLiteral("PatchSets")); }
QString WorkspaceUtilities::optimizationPatchSetsPath(int cs) { return folderPath(cs, QStringLiteral("OptimizationPatchSets")); }
QString WorkspaceUtilities::controlPatchesPath(int cs) { return folderPath(cs, QStringLiteral("ControlPatches")); }
QString WorkspaceUtilities::linearizationPatchSetsPath(int cs) { return folderPath(cs, QStringLiteral("LinearizationPatchSets")); }
QString WorkspaceUtilities::testChartsPath(int cs) { return folderPath(cs, QStringLiteral("TestCharts")); }
QString WorkspaceUtilities::optimizationTestChartsPath(int cs) { return folderPath(cs, QStringLiteral("OptimizationTestCharts")); }
QString WorkspaceUtilities::linearizationTestChartsPath(int cs) { return folderPath(cs, QStringLiteral("LinearizationTestCharts")); }
QString WorkspaceUtilities::wedgeLayoutsPath(int cs) { return folderPath(cs, QStringLiteral("WedgeLayouts")); }
QString WorkspaceUtilities::measurementsPath(int cs) { return folderPath(cs, QStringLiteral("Measurements")); }
QString WorkspaceUtilities::qaMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("QAMeasurements")); }
QString WorkspaceUtilities::optimizationMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("OptimizationMeasurements")); }
QString WorkspaceUtilities::measureChartWorkflowsPath(int cs) { return folderPath(cs, QStringLiteral("MeasureChartWorkflows")); }
QString WorkspaceUtilities::measureChartMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("MeasureChartMeasurements")); }
QString WorkspaceUtilities::measureReferenceWorkflowsPath(int cs) { return folderPath(cs, QStringLiteral("MeasureReferenceWorkflows")); }
QString WorkspaceUtilities::measureReferenceMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("MeasureReferenceMeasurements")); }
QString WorkspaceUtilities::referenceMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("ReferenceMeasurements")); }
QString WorkspaceUtilities::linearizationMeasurementsPath(int cs) { return folderPath(cs, QStringLiteral("LinearizationMeasurements")); }
QString WorkspaceUtilities::linearizationResultsPath(int cs) { return folderPath(cs, QStringLiteral("LinearizationResults")); }
QString WorkspaceUtilities::obcParametersPath(int cs) { return folderPath(cs, QStringLiteral("OBCParameters")); }
QString WorkspaceUtilities::profileSettingsPath(int cs) { return folderPath(cs, QStringLiteral("ProfileSettings")); }
QString WorkspaceUtilities::qaReportsPath(int cs) { return folderPath(cs, QStringLiteral("QAReports")); }
QString WorkspaceUtilities::printerQAWorkflowsPath(int cs) { return folderPath(cs, QStringLiteral("PrinterQAWorkflows")); }

// The getters that pass -1 have no colour space level, so their folders lie directly under the
// workspace root.
QString WorkspaceUtilities::displayQAReferenceMeasurementsPath() { return folderPath(-1, QStringLiteral("DisplayQAReferenceMeasurements")); }
QString WorkspaceUtilities::lightingParametersPath() { return folderPath(-1, QStringLiteral("LightingParameters")); }
QString WorkspaceUtilities::deviceLinkProfileSettingsPath() { return folderPath(-1, QStringLiteral("DeviceLinkProfileSettings")); }
QString WorkspaceUtilities::deviceLinkProfilingWorkflowsPath() { return folderPath(-1, QStringLiteral("DeviceLinkProfilingWorkflows")); }
QString WorkspaceUtilities::projectorWorkflowsPath() { return folderPath(-1, QStringLiteral("ProjectorWorkflows")); }
// The 6 lies past the last colour space level, so this folder also ends up directly under the
// root.
QString WorkspaceUtilities::bwProfilesPath() { return folderPath(6, QStringLiteral("BWProfiles")); }
QString WorkspaceUtilities::displayQAWorkflowsPath() { return folderPath(-1, QStringLiteral("DisplayQAWorkflows")); }
QString WorkspaceUtilities::displayProfileOptionsPath() { return folderPath(-1, QStringLiteral("DisplayProfileOptions")); }
QString WorkspaceUtilities::displayProfileSettingsPath() { return folderPath(-1, QStringLiteral("DisplayProfileSettings")); }
QString WorkspaceUtilities::displayPatchSetsPath() { return folderPath(-1, QStringLiteral("DisplayPatchSets")); }
QString WorkspaceUtilities::displayMeasurementsPath() { return folderPath(-1, QStringLiteral("DisplayMeasurements")); }
QString WorkspaceUtilities::displayUniformityMeasurementsPath() { return folderPath(-1, QStringLiteral("DisplayUniformityMeasurements")); }
QString WorkspaceUtilities::displayQATrendingPath() { return folderPath(-1, QStringLiteral("DisplayQATrending")); }
QString WorkspaceUtilities::displayWorkflowsPath() { return folderPath(-1, QStringLiteral("DisplayWorkflows")); }
QString WorkspaceUtilities::calibrationsPath() { return folderPath(-1, QStringLiteral("Calibrations")); }
QString WorkspaceUtilities::projectorProfileOptionsPath() { return folderPath(-1, QStringLiteral("ProjectorProfileOptions")); }
QString WorkspaceUtilities::projectorProfileSettingsPath() { return folderPath(-1, QStringLiteral("ProjectorProfileSettings")); }
QString WorkspaceUtilities::projectorMeasurementsPath() { return folderPath(-1, QStringLiteral("ProjectorMeasurements")); }
QString WorkspaceUtilities::dataAnalysisWorkflowsPath() { return folderPath(-1, QStringLiteral("DataAnalysisWorkflows")); }
// clang-format on

QString WorkspaceUtilities::printerWorkflowsPath(eWorkflowType type, int colorSpace)
{
    const QString name = printerWorkflowFolderName(type);
    if (name.isEmpty()) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Undefined printer workflow type %1 used.").arg(toInt(type)));
        // An empty result must be checked before a file name is appended, since the bare name
        // would then be looked up in the current directory.
        return QString();
    }
    return folderPath(colorSpace, name);
}

QString WorkspaceUtilities::ambientMeasurementsPath()
{
    return sharedFolderPath(QStringLiteral("AmbientMeasurements/Oculan"));
}

QString WorkspaceUtilities::vistrelAmbientMeasurementsPath()
{
    return sharedFolderPath(QStringLiteral("AmbientMeasurements/Vistrel"));
}

// Builds a folder path with a trailing slash and creates that folder. A grid size of 5 gives
// "DisplayUniformityMeasurements/5_5/" under the workspace root.
QString WorkspaceUtilities::uniformityMeasurementFileName(int gridSize)
{
    return folderPath(-1, QStringLiteral("%1%2%3_%4")
                              .arg(QStringLiteral("DisplayUniformityMeasurements"), QStringLiteral("/"))
                              .arg(gridSize)
                              .arg(gridSize));
}

// Unlike the folderPath getters this does not create the folder; ensureSpotColorsFolder does.
QString WorkspaceUtilities::spotColorsPath()
{
    return FileUtilities::instance()->organizationDataPath() + QCoreApplication::applicationName() +
           QStringLiteral("/SpotColors/");
}

void WorkspaceUtilities::ensureSpotColorsFolder()
{
    createdFolder(spotColorsPath());
}

namespace {
struct ScannerTarget
{
    const char* folder;
    const char* filter;
};

// The row number is the target type that callers pass in, so rows must keep their order and new
// ones belong at the end. The parts of a filter are separated by ";;".
const ScannerTarget kScannerTargets[] = {
    {"Referix 24", "*.txt"},
    {"Referix SG", "*.txt"},
    {"Lunaro_Reflective", "*LUNR*.txt;;*LUNR*.mrf;;*.txt"},
    {"Lunaro_Transmissive", "*LUNT*.txt"},
    {"Kodak_Reflective", "*.Q60"},
    {"Kodak_4x5_Transmissive", "*E1*.Q60"},
    {"Kodak_35mm_Transmissive", "*E3*.Q60"},
    {"Harrowick_Reflective", "*.IT8;;*.txt"},
    {"Harrowick_4x5_Transmissive", "*.IT8;;*.txt"},
    {"Harrowick_35mm_Transmissive", "*.IT8;;*.txt"},
    {"LaserSoft_Reflective", "*.txt"},
    {"LaserSoft_4x5_Transmissive", "*.txt"},
    {"LaserSoft_35mm_Transmissive", "*.txt"},
    {"Brellow_VJX_Reflective", "*.*;;*.txt"},
    {"Brellow_4x5_Transmissive", "*.*;;*.txt"},
    {"Brellow_35mm_Transmissive", "*.*;;*.txt"},
};
// Taken from the table, so the range checks below follow when a row is added.
constexpr int kScannerTargetCount = int(sizeof(kScannerTargets) / sizeof(kScannerTargets[0]));
} // namespace

// A type outside the table gives the parent folder, with its trailing slash. A known type gives
// its subfolder without one. The parent is created here, the subfolder is not.
QString WorkspaceUtilities::scannerReferenceFolders(int targetType)
{
    const QString folder = folderPath(-1, QStringLiteral("ScannerReferenceFiles"));
    if (targetType < 0 || targetType >= kScannerTargetCount) {
        return folder;
    }
    // The two Referix folders follow the folder's own separator; the others
    // have always been stored one separator further down.
    const QString separator = targetType <= 1 ? QString() : QStringLiteral("/");
    return folder + separator + QLatin1String(kScannerTargets[targetType].folder);
}

QString WorkspaceUtilities::scannerReferenceFilters(int targetType)
{
    if (targetType < 0 || targetType >= kScannerTargetCount) {
        return QString();
    }
    return QLatin1String(kScannerTargets[targetType].filter);
}

QString WorkspaceUtilities::systemProfilesFolder(bool)
{
    return Profile::systemColorDirectory();
}

// Offers to copy a file into an asset folder. False means that nothing was copied: the file did
// not qualify, the user declined, or the copy failed. Text files and an empty target folder are
// turned away before any question is asked.
bool WorkspaceUtilities::copyFileToAssets(const QString& targetFolder, const QString& filePath)
{
    if (targetFolder.isEmpty() || filePath.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        return false;
    }
    const QString source = QDir::toNativeSeparators(filePath);
    // A profile counts as already in place when its path contains the system profile folder. For
    // other files the mark is the organization and application name, one after the other, anywhere
    // in the path.
    if (isIccProfileFileName(source)) {
        if (source.contains(QDir::toNativeSeparators(systemProfilesFolder()))) {
            return false;
        }
    } else {
        const QString workspaceMark = QDir::toNativeSeparators(QCoreApplication::organizationName() + "/" +
                                                               QCoreApplication::applicationName() + "/");
        if (source.contains(workspaceMark)) {
            return false;
        }
    }
    if (!askYesNo(tr("Would you like to copy this file to the %1 Assets?")
                      .arg(QCoreApplication::applicationName()))) {
        return false;
    }
    const QString target = QDir(targetFolder).filePath(QFileInfo(source).fileName());
    if (!QFileInfo::exists(target)) {
        return os::CheckedFileWriter::copyFile(source, target);
    }
    if (!askYesNo(tr("Would you like to overwrite the existing file?"))) {
        // Keeping the existing file counts as success, because a file of that name is in the
        // target folder.
        return true;
    }
    return os::CheckedFileWriter::copyFile(source, target);
}

// The message is filled in even when the name is fine, so callers must go by the return value.
// "a:b" gives false; an empty name contains no illegal character and gives true.
bool WorkspaceUtilities::checkFileName(const QString& name, QString& message)
{
    message = tr("Filename contains one or more of the following illegal characters: %1")
                  .arg(illegalFileNameCharacters);
    return !name.contains(QRegularExpression(illegalFileNamePattern));
}

QString WorkspaceUtilities::removeIllegalCharacters(const QString& name)
{
    return FileUtilities::instance()->removeIllegalCharacters(name);
}

namespace {
QString stepFolder(eWorkflowType type, eWorkflowStep step, int colorSpace)
{
    // Data analysis uses the measurements folder whatever the step.
    if (type == eWorkflowType::DataAnalysis) {
        return WorkspaceUtilities::measurementsPath(colorSpace);
    }
    const bool optimization = type == eWorkflowType::PrinterProfileOptimization;
    switch (step) {
    case eWorkflowStep::PatchSet:
        return optimization ? WorkspaceUtilities::optimizationPatchSetsPath(colorSpace)
                            : WorkspaceUtilities::patchSetsPath(colorSpace);
    case eWorkflowStep::TestChart:
        return optimization ? WorkspaceUtilities::optimizationTestChartsPath(colorSpace)
                            : WorkspaceUtilities::testChartsPath(colorSpace);
    case eWorkflowStep::Measurement:
        return optimization ? WorkspaceUtilities::optimizationMeasurementsPath(colorSpace)
                            : WorkspaceUtilities::measurementsPath(colorSpace);
    default:
        // Empty tells colorSpaceFolderOfFile that the step has no folder here, which ends its
        // search at once.
        return QString();
    }
}
} // namespace

// Tries the colour spaces from RGB to CMYK+4 and returns the first folder that holds the file. A
// name found nowhere gives the CMYK+4 folder, the last one tried, so a non-empty result does not
// prove that the file exists. Each folder tried is created on the way if it was missing.
QString WorkspaceUtilities::colorSpaceFolderOfFile(const QString& fileName, eWorkflowType type,
                                                   eWorkflowStep step)
{
    QString folder;
    for (int colorSpace = ColorSpaceRGB; colorSpace <= ColorSpaceCMYKPlus4; ++colorSpace) {
        folder = stepFolder(type, step, colorSpace);
        if (folder.isEmpty()) {
            return folder;
        }
        if (QFileInfo::exists(folder + fileName)) {
            return folder;
        }
    }
    return folder;
}

QString WorkspaceUtilities::findAssetFolder(const QString& fileName, eWorkflowType type, int kind)
{
    return colorSpaceFolderOfFile(fileName, type, toWorkflowStep(kind));
}

// The type is the outer loop, so when several types hold a file of the same name, the type listed
// first wins. Unlike colorSpaceFolderOfFile, this returns an empty string when nothing is found.
QString WorkspaceUtilities::printerWorkflowFolderOfFile(const QString& fileName)
{
    for (eWorkflowType type :
         {eWorkflowType::PrinterProfilePro, eWorkflowType::PrinterProfileOptimization,
          eWorkflowType::PrinterProfileOBC, eWorkflowType::PrinterProfileLinearization}) {
        for (int colorSpace : {int(ColorSpaceRGB), int(ColorSpaceNone)}) {
            const QString folder = printerWorkflowsPath(type, colorSpace);
            if (QFileInfo::exists(folder + fileName)) {
                return folder;
            }
        }
    }
    return QString();
}

QMap<QString, QFileInfo> WorkspaceUtilities::collectProfiles(const QList<int>& kinds,
                                                             bool onlyOwnInSystemFolder, const QString& none)
{
    QMap<QString, QFileInfo> index;
    if (kinds.isEmpty()) {
        return index;
    }
    QString systemFolder;
    // The hot folders below are compared with the system folder, so if it cannot be found the
    // error is logged and the index stays empty.
    try {
        systemFolder = systemProfilesFolder();
    } catch (const Exception& error) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
        return index;
    }
    // The system folder is scanned first and with its subfolders. A profile from a hot folder with
    // the same base name replaces the one found here.
    iccProfileFiles(systemFolder, kinds, index, onlyOwnInSystemFolder, true);
    for (const QString& hotFolder : WorkflowSettings::instance()->hotFolders()) {
        const QString folder = QDir::toNativeSeparators(hotFolder);
        // Skips the caller's text for "no folder" and any folder at or below the system folder,
        // which the recursive scan has already covered.
        if (folder.isEmpty() || folder == none ||
            folder.contains(QDir::toNativeSeparators(systemFolder), Qt::CaseInsensitive)) {
            continue;
        }
        // Hot folders are searched without subfolders, and profiles of any maker are accepted
        // there.
        iccProfileFiles(folder, kinds, index, false, false);
    }
    return index;
}

void WorkspaceUtilities::addReferenceCmykProfile(QMap<QString, QFileInfo>& profiles)
{
    const QFileInfo reference(KcCT::ReferenceProfiles::cmykProfilePath());
    // Must be built like the key in scanProfiles. Otherwise a profile of the same name that was
    // already found would not be recognised and the list would hold both.
    const QString key = reference.completeBaseName().toLower();
    if (reference.exists() && !profiles.contains(key))
        profiles.insert(key, reference);
}

// Adds to the map without clearing it and returns its total size. A map of 3 entries that gains 2
// new names gives 5; a replaced entry does not raise the count.
int WorkspaceUtilities::iccProfileFiles(const QString& folder, const QList<int>& kinds,
                                        QMap<QString, QFileInfo>& map, bool onlyOwn, bool recursive)
{
    ProfileScan scan{kinds, map, onlyOwn, recursive, {}};
    scanProfiles(folder, scan);
    return map.size();
}

int WorkspaceUtilities::iccProfileFilesOfKind(const QString& folder, int kind, QMap<QString, QFileInfo>& map,
                                              bool onlyOwn, bool recursive)
{
    return iccProfileFiles(folder, QList<int>{kind}, map, onlyOwn, recursive);
}

int WorkspaceUtilities::iccProfileFilesByColorSpace(const QString& folder, QMultiMap<int, QFileInfo>& map,
                                                    int mode, bool recursive)
{
    QSet<QString> visited;
    scanByColorSpace(folder, map, mode, recursive, visited);
    // As in iccProfileFiles, this counts what the map held before the call too.
    return map.size();
}

// Gives the profile kind to search for, or 0 when there is none. A 0 shares no bit with any file,
// so scanProfiles finds nothing for it.
int WorkspaceUtilities::profileKindFor(eWorkflowType type, int colorSpace)
{
    // Same order as colorSpaceLevel and colorSpaceIndexOfKind. Colour space 3 gives
    // SixColorPrinterKind, which colorSpaceIndexOfKind turns back into 3.
    static const int printerKinds[] = {RgbPrinterKind,      CmykPrinterKind,       FiveColorPrinterKind,
                                       SixColorPrinterKind, SevenColorPrinterKind, EightColorPrinterKind};
    // The cases are the numbers of eWorkflowType, so renumbering that enum would change the result
    // here without a compile error.
    switch (toInt(type)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 10:
    case 12:
        return DisplayProfileKind;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 13:
    case 14:
    case 15:
    case 27:
    case 28:
        return colorSpace >= 0 && colorSpace <= 5 ? printerKinds[colorSpace] : 0;
    case 20:
        return DeviceLinkKind;
    default:
        return 0;
    }
}

namespace {
WorkspaceUtilities::VersionStore& versionStore()
{
    // Created on first use, so it is ready even when a static initializer elsewhere sets the
    // store. Returning a reference lets the setter replace it.
    static WorkspaceUtilities::VersionStore store;
    return store;
}
} // namespace

// Has to be called before readApplicationVersion, which hands the numbers over once and does not
// keep them for a store set later.
void WorkspaceUtilities::setApplicationVersionStore(VersionStore store)
{
    versionStore() = std::move(store);
}

// Splits the version into four numbers. Missing or non-numeric parts become 0 and parts after the
// fourth are ignored: "2.5.1-beta" gives 2, 5, 0, 0. False means that the application has no
// version; without a store the result is still true.
bool WorkspaceUtilities::readApplicationVersion()
{
    const QString version = QCoreApplication::applicationVersion().trimmed();
    if (version.isEmpty()) {
        return false;
    }
    int numbers[4] = {0, 0, 0, 0};
    const QStringList parts = version.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int number = parts.at(i).toInt(&ok);
        numbers[i] = ok ? number : 0;
    }
    if (versionStore()) {
        versionStore()(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    return true;
}

QString WorkspaceUtilities::applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString WorkspaceUtilities::previewImagesFolder()
{
    return QDir::toNativeSeparators(QDir(applicationFolder()).absolutePath()) +
           QStringLiteral("/preview-images");
}

// Returns bare file names in file system order, to be joined with previewImagesFolder. A missing
// folder gives an empty list, just as an empty one does.
QStringList WorkspaceUtilities::previewImageFiles()
{
    QDir folder(previewImagesFolder());
    if (!folder.exists()) {
        return {};
    }
    return folder.entryList(QDir::Files, QDir::Unsorted);
}
