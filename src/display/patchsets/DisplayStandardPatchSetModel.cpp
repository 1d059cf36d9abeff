/*
 * Builds a display group either from the built-in reference chart or from a print standard paired
 * with a reference measurement file. Types 4 and 5 are finished by loadStandardPatchSet alone. For
 * the other supported types it fills only the standard's patches, and loadReferenceMeasurements
 * must follow to match measured colours to them and fill the group. Both routes take Lab colours
 * through the display profile, so its path has to be set first.
 */
#include "display/patchsets/DisplayStandardPatchSetModel.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/Cxf3PatchSetFile.h"
#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include "KcTypes.h"

#include <QFileInfo>

#include <memory>

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// A patch-set or measurement file of the version it carries; null, and logged, when it does not open.
template <class File> std::unique_ptr<File> openFile(File* (*open)(const QString&, int&), const QString& path)
{
    int version = 0;
    std::unique_ptr<File> file;
    try {
        // The unique_ptr takes over the raw pointer at once and stays null when the call throws,
        // so an exception and a null result both reach the single log entry below.
        file.reset(open(path, version));
    } catch (const Exception&) {
        file.reset();
    }
    if (!file) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error opening stream from file: %1").arg(path));
    }
    return file;
}

// The control wedge type whose CMYK table the program carries for a print standard; -1 for none.
int knownWedgeType(int standard)
{
    // Standards 0, 1 and 2 map to wedge types 0, 8 and 4. Standard 3 gets -1, so without its chart
    // file it has no substitute and loading fails when the file is opened.
    switch (standard) {
    case 0:
        return 0;
    case 1:
        return 8;
    case 2:
        return 4;
    default:
        return -1;
    }
}

// Passes the result through unchanged and logs a failure, so a caller can use it directly inside a
// condition.
bool loaded(bool read, const QString& path)
{
    if (!read) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to deserialize and update from file: %1").arg(path));
    }
    return read;
}

} // namespace

// The resource is compiled into a static library; it registers on first use. Q_INIT_RESOURCE must
// be used outside any namespace.
static void initReferenceChartResource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(referix24);
        return true;
    }();
    Q_UNUSED(done)
}

DisplayStandardPatchSetModel::DisplayStandardPatchSetModel() = default;

QString DisplayStandardPatchSetModel::builtInChartPath()
{
    // Registering here means that whoever has obtained the path can also open the resource.
    initReferenceChartResource();
    return QStringLiteral(":/text/referix24_spectral.cxf");
}

void DisplayStandardPatchSetModel::resetStandard()
{
    // 4 stands for the built-in chart in loadStandardPatchSet, but nothing is loaded here: the
    // group stays empty, and no patch change is signalled.
    m_standardType = 4;
    m_standardPatches.clear();
    m_referenceCondition = KcCT::kIlluminationUnknown;
    clearPatches(false);
}

bool DisplayStandardPatchSetModel::loadStandardPatchSet(int type, bool& needsReference)
{
    m_standardType = type;
    // Cleared before any loading, so a failure cannot leave the condition of an earlier reference
    // behind.
    m_referenceCondition = KcCT::kIlluminationUnknown;
    if (type == 4 || type == 5) {
        needsReference = false;
        return loadBuiltInReferenceChart();
    }
    // Set before the path is checked, so the flag is true even when an unsupported type makes the
    // call return false.
    needsReference = true;
    const QString path = standardFilePath(type);
    if (path.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported standardPatchSetType"));
        return false;
    }
    // Without a chart file of its own in the workspace, a standard the program knows is matched
    // against its built-in wedge colours.
    if (!QFileInfo::exists(path) && knownWedgeType(type) >= 0) {
        m_standardPatches = ControlWedgeCatalogue::wedgePatches(knownWedgeType(type));
        return !m_standardPatches.isEmpty();
    }
    TestChartInfo chart;
    const std::unique_ptr<Cxf3PatchSetFile> file = openFile(openPatchSetFile, path);
    if (!file || !loaded(file->load(chart), path)) {
        return false;
    }
    // Only the standard's own list is filled; the displayed group and its change signal wait for
    // the reference.
    m_standardPatches = chart.currentPatches();
    return true;
}

QString DisplayStandardPatchSetModel::standardFilePath(int type)
{
    using WU = WorkspaceUtilities;
    switch (type) {
    case 0:
        return WU::wedgeLayoutsPath(1) +
               QStringLiteral("IDEAlliance ISO 12647-7 Digital Control Strip 2009 Oculan.txf");
    case 1:
        return WU::wedgeLayoutsPath(1) + QStringLiteral("Ugra-FOGRA Mediawedge CMYK v3 AED Oculan.txf");
    case 2:
        return WU::testChartsPath(1) + QStringLiteral("IT8.7-4 CMYK visual 1P NqScandor.txf");
    case 3:
        return WU::testChartsPath(1) + QStringLiteral("IT8.7-3 CMYK visual 1P Tablix Scan TSY5.txf");
    default:
        return QString();
    }
}

bool DisplayStandardPatchSetModel::loadReferenceMeasurements(const QString& fileName)
{
    const QString path = WorkspaceUtilities::referenceMeasurementsPath(1) + fileName + QStringLiteral(".mxf");
    m_referenceCondition = KcCT::kIlluminationUnknown;
    TestChartInfo chart;
    const std::unique_ptr<Cxf3MeasurementFile> file = openFile(openMeasurementFile, path);
    if (!file || !loaded(file->load(chart, int(WorkflowModel::workflowType())), path)) {
        return false;
    }
    m_referenceCondition = KcCT::eIlluminationMode(chart.selectedMeasurementCondition());
    // The && lets retargetStandard run only after a successful match, which puts the reference's
    // measurements into m_standardPatches.
    const bool matched =
        ControlWedgeCatalogue::matchReferenceToControlWedge(m_standardPatches, chart.currentPatches(), {}) &&
        retargetStandard(fileName);
    // Sent whether or not the match succeeded; after a failure the group still holds its former
    // patches and name.
    emit sgPatchesChanged();
    return matched;
}

// The standard's patches, now holding the reference's measurements, shown through the display's
// profile; the group changes only when every patch converts.
bool DisplayStandardPatchSetModel::retargetStandard(const QString& name)
{
    KcCT::PatchList_t group;
    for (const KcCT::Patch& standard : m_standardPatches) {
        // Working on a copy keeps the device target, which depends on the profile, out of
        // m_standardPatches.
        KcCT::Patch patch = standard;
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* value = nullptr;
        KcCT::ColorValue* device = nullptr;
        // 0u is a position in the patch's measurement list, not a condition like the int argument
        // used for the built-in chart. That first measurement must already hold a Lab value, since
        // no spectrum is converted here.
        if (!patch.measuredColor(0u, measured) || !measured ||
            !measured->getColorValue(kKcColorSpaceLab, value) || !value) {
            return false;
        }
        auto* lab = dynamic_cast<KcCT::LabColorValue*>(value);
        if (!lab || !lab->convertToDevice(m_targetProfilePath, device) || !device) {
            return false;
        }
        patch.setTargetColor(*device);
        delete device;
        group.append(patch);
    }
    m_groupName = name;
    m_patchList = group;
    return true;
}

bool DisplayStandardPatchSetModel::failBuiltIn(const QString& message)
{
    displayLog()->error(TINTORRA_LOG_LOCATION, message);
    // Emptied so that a chart converted only in part is not left in the group; the fixed false
    // lets a caller log and leave in one statement.
    m_patchList.clear();
    return false;
}

bool DisplayStandardPatchSetModel::loadBuiltInReferenceChart()
{
    const QString resource = builtInChartPath();
    // Without an existing profile file no device target can be computed, so the chart is not even
    // opened.
    if (m_targetProfilePath.isEmpty() || !QFileInfo::exists(m_targetProfilePath)) {
        return failBuiltIn(
            QStringLiteral("No display profile active for DisplayName: %1").arg(m_targetProfilePath));
    }
    m_patchList.clear();
    CxfWrapper* cxf = CxfWrapper::instance();
    KcStreamHandle stream = cxf->openCxfStream(resource);
    if (!stream) {
        return failBuiltIn(QStringLiteral("Could not open the reference chart %1").arg(resource));
    }
    QVector<KcColorRef> colors;
    const bool read = cxf->readMeasurementColors(stream, colors);
    // PatchVec writes into m_patchList, which the size check below relies on: the list starts
    // empty, so equal sizes mean that no colour was lost on the way.
    KcCT::PatchVec patches(m_patchList);
    const bool added =
        read && patches.kcAddMeasurements(KcCT::kIlluminationEmissive, colors.constData(), colors.size()) &&
        m_patchList.size() == colors.size();
    // The handles are released and the stream is closed before either result is tested, so the
    // failure exits below have neither left to clean up.
    for (KcColorRef color : colors) {
        KcColorRelease(color);
    }
    cxf->closeCxfStream(stream);
    if (!read) {
        return failBuiltIn(
            QStringLiteral("Could not read the colours of the reference chart %1").arg(resource));
    }
    if (!added) {
        return failBuiltIn(QStringLiteral("kcAddMeasurements() failed or size mismatch: %1").arg(resource));
    }
    for (KcCT::Patch& patch : m_patchList) {
        KcCT::MeasuredColorValue* measured = nullptr;
        if (!patch.measuredColor(int(KcCT::kIlluminationEmissive), measured) || !measured) {
            displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("MeasuredColor(Emissive) failed."));
            return false;
        }
        KcCT::ColorValue* spectral = nullptr;
        if (!measured->getColorValue(kKcColorSpaceSpectral, spectral) || !spectral) {
            return failBuiltIn(
                QStringLiteral("Error converting spectral to lab; Spectral not available: %1").arg(resource));
        }
        auto* lab = new KcCT::LabColorValue();
        if (!static_cast<KcCT::SpectralColorValue*>(spectral)->convertTo(*lab, 1, 0)) {
            // Until it is handed to addColorValue, lab belongs to this loop and must be deleted on
            // failure.
            delete lab;
            return failBuiltIn(QStringLiteral("Error converting spectral to lab: %1").arg(resource));
        }
        measured->addColorValue(lab);
        KcCT::ColorValue* device = nullptr;
        if (!lab->convertToDevice(m_targetProfilePath, device) || !device) {
            return failBuiltIn(
                QStringLiteral("Could not convert the reference chart %1 through the profile %2")
                    .arg(resource, m_targetProfilePath));
        }
        patch.addTargetColor(device);
    }
    m_groupName = QStringLiteral("Referix\u00AE 24 Patch");
    // The chart's spectra are filed as emissive readings.
    m_referenceCondition = KcCT::kIlluminationEmissive;
    // Announced only after every patch has its Lab value and device target, so listeners do not
    // draw a partial chart.
    emit sgPatchesChanged();
    return true;
}
