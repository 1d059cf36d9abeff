#pragma once

#include "workflow/WorkflowTypes.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Where every kind of workspace file lives. Each folder getter creates its
// folder when it is missing, so asking for a folder is enough to make it; a
// folder that cannot be made is left to the later file operation to report.
// Printer-side folders exist once per chart colour space (0 RGB, 1 CMYK,
// 2 to 5 CMYK with one to four extra inks); any other value means the folder
// lies directly in the workspace root. Paths end with '/'.
class WorkspaceUtilities : public QObject
{
    Q_OBJECT
public:
    // The text shown to the user and the pattern matching any one of them.
    static const QString illegalFileNameCharacters;
    static const QString illegalFileNamePattern;

    // Profile kind flags of the engine wrapper's profile classification.
    enum ProfileKind
    {
        DisplayProfileKind = 1,
        RgbPrinterKind = 4,
        CmykPrinterKind = 8,
        FiveColorPrinterKind = 16,
        SixColorPrinterKind = 32,
        SevenColorPrinterKind = 64,
        EightColorPrinterKind = 128,
        DeviceLinkKind = 256
    };

    static QString workspacePath();
    static QString folderPath(int colorSpace, const QString& name);
    static QString sharedFolderPath(const QString& name);

    static QString patchSetsPath(int colorSpace);
    static QString optimizationPatchSetsPath(int colorSpace);
    static QString controlPatchesPath(int colorSpace);
    static QString linearizationPatchSetsPath(int colorSpace);
    static QString testChartsPath(int colorSpace);
    static QString optimizationTestChartsPath(int colorSpace);
    static QString linearizationTestChartsPath(int colorSpace);
    static QString wedgeLayoutsPath(int colorSpace);
    static QString measurementsPath(int colorSpace);
    static QString qaMeasurementsPath(int colorSpace);
    static QString optimizationMeasurementsPath(int colorSpace);
    static QString measureChartWorkflowsPath(int colorSpace);
    static QString measureChartMeasurementsPath(int colorSpace);
    static QString measureReferenceWorkflowsPath(int colorSpace);
    static QString measureReferenceMeasurementsPath(int colorSpace);
    static QString referenceMeasurementsPath(int colorSpace);
    static QString linearizationMeasurementsPath(int colorSpace);
    static QString linearizationResultsPath(int colorSpace);
    static QString obcParametersPath(int colorSpace);
    static QString profileSettingsPath(int colorSpace);
    static QString qaReportsPath(int colorSpace);
    static QString printerQAWorkflowsPath(int colorSpace);

    static QString displayQAReferenceMeasurementsPath();
    static QString lightingParametersPath();
    static QString deviceLinkProfileSettingsPath();
    static QString deviceLinkProfilingWorkflowsPath();
    static QString projectorWorkflowsPath();
    static QString bwProfilesPath();
    static QString displayQAWorkflowsPath();
    static QString displayProfileOptionsPath();
    static QString displayProfileSettingsPath();
    static QString displayPatchSetsPath();
    static QString displayMeasurementsPath();
    static QString displayUniformityMeasurementsPath();
    static QString displayQATrendingPath();
    static QString displayWorkflowsPath();
    static QString calibrationsPath();
    static QString projectorProfileOptionsPath();
    static QString projectorProfileSettingsPath();
    static QString projectorMeasurementsPath();
    static QString dataAnalysisWorkflowsPath();

    // Saved printer workflows of the types 5 to 9 and 13; any other type logs
    // an error and gives an empty path without creating anything.
    static QString printerWorkflowsPath(eWorkflowType type, int colorSpace);
    // Shared by all products of the organisation.
    static QString ambientMeasurementsPath();
    static QString vistrelAmbientMeasurementsPath();
    static QString colorimeterAmbientMeasurementsPath() { return vistrelAmbientMeasurementsPath(); }
    // The folder of the n by n uniformity grid.
    static QString uniformityMeasurementFileName(int gridSize);
    static QString spotColorsPath();
    static void ensureSpotColorsFolder();

    // Scanner target types 0 to 15; the sub-folder is not created.
    static QString scannerReferenceFolders(int targetType);
    static QString scannerReferenceFilters(int targetType);

    // The user's colour-profile folder; throws Exception when it cannot be named.
    static QString systemProfilesFolder(bool = true);

    // Copies an outside file into an asset folder after asking the user; true
    // when a file of that name is now there because the user chose so.
    static bool copyFileToAssets(const QString& targetFolder, const QString& filePath);
    // True when the name holds none of the illegal characters; the message
    // is filled either way.
    static bool checkFileName(const QString& name, QString& message);
    static QString removeIllegalCharacters(const QString& name);

    // The folder of the first colour-space level (0 to 5) that holds a file of
    // that name for the step (6 patch sets, 7 test charts, 8 measurements),
    // else the last level tried; empty for other steps.
    static QString colorSpaceFolderOfFile(const QString& fileName, eWorkflowType type, eWorkflowStep step);
    // The same, with the kind given as the step number 6, 7 or 8.
    static QString findAssetFolder(const QString& fileName, eWorkflowType type, int kind);
    static QString printerWorkflowFolderOfFile(const QString& fileName);

    // Lists the ICC profiles of a folder by profile kind into the map (lower-
    // case base name to file); returns the number of entries in the map.
    static int iccProfileFiles(const QString& folder, const QList<int>& kinds, QMap<QString, QFileInfo>& map,
                               bool onlyOwn, bool recursive);
    // The profiles of those kinds in the colour-profile folder and its
    // sub-folders, then in each stored hot folder (without sub-folders) that
    // is not the none text and does not lie in the colour-profile folder; a
    // later file with the same lower-case base name replaces the earlier.
    static QMap<QString, QFileInfo> collectProfiles(const QList<int>& kinds, bool onlyOwnInSystemFolder,
                                                    const QString& none);
    // Adds the program's own CMYK printer profile under its lower-case base name, unless a profile of
    // that name is there already: it serves wherever no printer of the user's has been profiled yet.
    static void addReferenceCmykProfile(QMap<QString, QFileInfo>& profiles);
    // The kind may combine several flags; a file sharing any of them is taken.
    static int iccProfileFilesOfKind(const QString& folder, int kind, QMap<QString, QFileInfo>& map,
                                     bool onlyOwn, bool recursive);
    // Files the program's own profiles under their colour-space index; mode 0
    // keeps display profiles only, mode 1 drops them, any other keeps all.
    static int iccProfileFilesByColorSpace(const QString& folder, QMultiMap<int, QFileInfo>& map, int mode,
                                           bool recursive);
    static int profileKindFor(eWorkflowType type, int colorSpace);
    static int profileKindsFor(eWorkflowType type, int colorSpace)
    {
        return profileKindFor(type, colorSpace);
    }

    // Where the program's version numbers go (major, minor, build, revision);
    // the shell registers its version record at start-up.
    using VersionStore = std::function<void(int, int, int, int)>;
    static void setApplicationVersionStore(VersionStore store);
    // Reads the version the program was built with ("major.minor.build.
    // revision", missing parts 0) and stores it; false, storing nothing,
    // when the program carries no version.
    static bool readApplicationVersion();

    static QString applicationFolder();
    static QString previewImagesFolder();
    static QStringList previewImageFiles();

private:
    WorkspaceUtilities() = delete;
};
