/*
 * Turns the workspace folders into lists of file names and keeps the profile index that finds a
 * profile's folder again. A listing usually pairs a folder from WorkspaceUtilities with an
 * extension and ends in filesIn, which reads the disk on every call, so no list is cached.
 * Overloads that need the current colour space ask WorkflowModel for it at the time of the call.
 * The profile index is replaced from outside, and lookups see only the last one stored. Rebuild
 * requests leave as signals, so the model needs no pointer to a pane.
 */
#include "assets/AssetsModel.h"

#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include <QDir>

using WU = WorkspaceUtilities;

// The wrapper is kept as a plain pointer. It is not made the QObject parent, so this object
// neither deletes it nor is deleted by it.
AssetsModel::AssetsModel(QObject* cxfWrapper) : m_cxfWrapper(cxfWrapper) {}

AssetsModel::~AssetsModel() = default;

void AssetsModel::registerMaker()
{
    // The lambda captures nothing and takes the CxF wrapper from the factory that calls it, so
    // registering does not need a factory to exist yet.
    ModelFactory::registerModel(ModelFactory::PageModel::Assets,
                                [](ModelFactory& factory) { return new AssetsModel(factory.cxfWrapper()); });
}

int AssetsModel::currentColorSpace()
{
    return WorkflowModel::colorSpace();
}

// Reads one folder without descending into subfolders. A folder that does not exist gives an empty
// list, just as an empty one does, so callers cannot tell the two apart.
QStringList AssetsModel::filesIn(const QString& folder, const QString& extension)
{
    // An empty folder path would list the process's working folder.
    if (folder.isEmpty()) {
        return {};
    }
    QDir dir(folder);
    if (!extension.isEmpty()) {
        // Only the star is added, so the extension has to bring its own dot: ".abc" becomes
        // "*.abc". QDir compares name filters without regard to case unless told otherwise, so
        // "X.ABC" is listed too.
        dir.setNameFilters({QStringLiteral("*") + extension});
    }
    return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// clang-format off
QStringList AssetsModel::patchSetFiles() const { return patchSetFiles(currentColorSpace()); }
QStringList AssetsModel::patchSetFiles(int cs) const { return filesIn(WU::patchSetsPath(cs), patchSetExtension()); }
// The colour space is read anew on each call, so the same call can list another folder after the
// workflow changes.
QStringList AssetsModel::optimizationPatchSetFiles() const { return optimizationPatchSetFiles(currentColorSpace()); }
QStringList AssetsModel::optimizationPatchSetFiles(int cs) const { return filesIn(WU::optimizationPatchSetsPath(cs), patchSetExtension()); }
// Control patches share the extension of patch sets, and wedge layouts that of test charts. The
// name alone therefore does not tell the folder, and the tree picks it by workflow type.
QStringList AssetsModel::controlPatchFiles() const { return filesIn(WU::controlPatchesPath(currentColorSpace()), patchSetExtension()); }
QStringList AssetsModel::linearizationPatchSetFiles() const { return filesIn(WU::linearizationPatchSetsPath(currentColorSpace()), patchSetExtension()); }
QStringList AssetsModel::testChartFiles() const { return testChartFiles(currentColorSpace()); }
QStringList AssetsModel::testChartFiles(int cs) const { return filesIn(WU::testChartsPath(cs), testChartExtension()); }
QStringList AssetsModel::optimizationTestChartFiles() const { return optimizationTestChartFiles(currentColorSpace()); }
QStringList AssetsModel::optimizationTestChartFiles(int cs) const { return filesIn(WU::optimizationTestChartsPath(cs), testChartExtension()); }
QStringList AssetsModel::linearizationTestChartFiles() const { return filesIn(WU::linearizationTestChartsPath(currentColorSpace()), testChartExtension()); }
QStringList AssetsModel::wedgeLayoutFiles() const { return filesIn(WU::wedgeLayoutsPath(currentColorSpace()), testChartExtension()); }
QStringList AssetsModel::measurementFiles() const { return measurementFiles(currentColorSpace()); }
QStringList AssetsModel::measurementFiles(int cs) const { return filesIn(WU::measurementsPath(cs), measurementExtension()); }
QStringList AssetsModel::qaMeasurementFiles(int cs) const { return filesIn(WU::qaMeasurementsPath(cs), measurementExtension()); }
QStringList AssetsModel::optimizationMeasurementFiles() const { return optimizationMeasurementFiles(currentColorSpace()); }
QStringList AssetsModel::optimizationMeasurementFiles(int cs) const { return filesIn(WU::optimizationMeasurementsPath(cs), measurementExtension()); }
// Fixed to the CMYK folder whatever the current colour space is.
// BaseAssetTreeView::measurementFolder resolves reference names to the same folder, so the two
// must change together.
QStringList AssetsModel::referenceMeasurementFiles() const { return filesIn(WU::referenceMeasurementsPath(ColorSpaceCMYK), measurementExtension()); }
QStringList AssetsModel::displayQAReferenceFiles() const { return filesIn(WU::displayQAReferenceMeasurementsPath(), measurementExtension()); }
// Also fixed to CMYK, in step with the linearization case of BaseAssetTreeView::measurementFolder.
QStringList AssetsModel::linearizationMeasurementFiles() const { return filesIn(WU::linearizationMeasurementsPath(ColorSpaceCMYK), measurementExtension()); }
QStringList AssetsModel::linearizationResultFiles() const { return filesIn(WU::linearizationResultsPath(ColorSpaceCMYK), linearizationResultsExtension()); }
QStringList AssetsModel::obcParameterFiles() const { return filesIn(WU::obcParametersPath(currentColorSpace()), obcExtension()); }
QStringList AssetsModel::lightingParameterFiles() const { return filesIn(WU::lightingParametersPath(), lightingExtension()); }
QStringList AssetsModel::profileSettingsFiles() const { return filesIn(WU::profileSettingsPath(currentColorSpace()), profileSettingsExtension()); }
QStringList AssetsModel::deviceLinkSettingsFiles() const { return filesIn(WU::deviceLinkProfileSettingsPath(), deviceLinkSettingsExtension()); }
QStringList AssetsModel::deviceLinkWorkflowFiles() const { return filesIn(WU::deviceLinkProfilingWorkflowsPath(), deviceLinkWorkflowExtension()); }
QStringList AssetsModel::printerWorkflowFiles(eWorkflowType type, int cs) const { return filesIn(WU::printerWorkflowsPath(type, cs), printerWorkflowExtension()); }
QStringList AssetsModel::printerQAWorkflowFiles() const { return filesIn(WU::printerQAWorkflowsPath(ColorSpaceCMYK), printerWorkflowExtension()); }
// The empty extension sets no name filter, so reports of every file type are listed.
QStringList AssetsModel::qaReportFiles() const { return filesIn(WU::qaReportsPath(currentColorSpace()), QString()); }
QStringList AssetsModel::measureChartMeasurementFiles(int cs) const { return filesIn(WU::measureChartMeasurementsPath(cs), chartMeasurementExtension()); }
QStringList AssetsModel::measureChartWorkflowFiles(int cs) const { return filesIn(WU::measureChartWorkflowsPath(cs), chartWorkflowExtension()); }
QStringList AssetsModel::measureReferenceMeasurementFiles(int cs) const { return filesIn(WU::measureReferenceMeasurementsPath(cs), referenceMeasurementExtension()); }
QStringList AssetsModel::measureReferenceWorkflowFiles(int cs) const { return filesIn(WU::measureReferenceWorkflowsPath(cs), referenceWorkflowExtension()); }
QStringList AssetsModel::displayProfileOptionsFiles() { return filesIn(WU::displayProfileOptionsPath(), displayOptionsExtension()); }
QStringList AssetsModel::displayProfileSettingsFiles() const { return filesIn(WU::displayProfileSettingsPath(), displaySettingsExtension()); }
QStringList AssetsModel::displayPatchSetFiles() const { return filesIn(WU::displayPatchSetsPath(), displayPatchSetExtension()); }
QStringList AssetsModel::displayMeasurementFiles() const { return filesIn(WU::displayMeasurementsPath(), displayMeasurementExtension()); }
QStringList AssetsModel::displayWorkflowFiles() const { return filesIn(WU::displayWorkflowsPath(), displayWorkflowExtension()); }
QStringList AssetsModel::displayQAWorkflowFiles() const { return filesIn(WU::displayQAWorkflowsPath(), QString()); }
QStringList AssetsModel::uniformityMeasurementFiles() { return filesIn(WU::displayUniformityMeasurementsPath(), uniformityMeasurementExtension()); }
QStringList AssetsModel::uniformityMeasurementFiles(int gridSize) { return filesIn(WU::uniformityMeasurementFileName(gridSize), uniformityMeasurementExtension()); }
// For a folder chosen by the caller instead of one from the workspace. An empty path gives an
// empty list.
QStringList AssetsModel::uniformityFilesIn(const QString& folder) { return filesIn(folder, uniformityMeasurementExtension()); }
QStringList AssetsModel::projectorProfileOptionsFiles() const { return filesIn(WU::projectorProfileOptionsPath(), projectorOptionsExtension()); }
QStringList AssetsModel::projectorProfileSettingsFiles() const { return filesIn(WU::projectorProfileSettingsPath(), projectorSettingsExtension()); }
QStringList AssetsModel::projectorMeasurementFiles() const { return filesIn(WU::projectorMeasurementsPath(), projectorMeasurementExtension()); }
QStringList AssetsModel::projectorWorkflowFiles() const { return filesIn(WU::projectorWorkflowsPath(), projectorWorkflowExtension()); }
// clang-format on

QStringList AssetsModel::allPrinterWorkflowFiles(eWorkflowType type) const
{
    // Joins the lists of one type over the colour spaces. Each part is sorted by itself but the
    // whole is not, and a file name present in two colour spaces appears twice without a hint of
    // its folder.
    QStringList files;
    // Counts through the constants as integers, so they must stay consecutive. A colour space
    // added after ColorSpaceCMYKPlus4 is left out until this bound moves.
    for (int colorSpace = ColorSpaceCMYK; colorSpace <= ColorSpaceCMYKPlus4; ++colorSpace) {
        files += printerWorkflowFiles(type, colorSpace);
    }
    return files;
}

void AssetsModel::setProfileIndex(const QMap<QString, QFileInfo>& index)
{
    // QMap is implicitly shared, so the assignment is cheap, and later changes to the caller's map
    // do not show here.
    m_profileIndex = index;
}

QString AssetsModel::profileFolderOf(const QString& fileName) const
{
    // Compares the file names of the values, not the keys, so the keys may take any form. QMap
    // iterates in key order, so of two profiles with the same file name the one with the lower key
    // wins.
    for (const QFileInfo& file : m_profileIndex) {
        if (file.fileName() == fileName) {
            // QFileInfo::path() has no slash at the end except for a root. With it added,
            // "/a/b/x.icc" gives "/a/b/" and callers can append the name directly.
            return file.path() + QLatin1Char('/');
        }
    }
    return QString();
}

void AssetsModel::rebuildAssetView()
{
    // The type is read as the signal goes out, so a change of workflow has to reach WorkflowModel
    // before this call.
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

void AssetsModel::rebuildWorkflowSelector()
{
    emit sgRebuildWorkflowSelector(true);
}
