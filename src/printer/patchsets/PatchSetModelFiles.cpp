// The patch-set files of the patch-set model: the suite's own CxF3 document,
// raw CxF3 imports, CGATS files and the chart data a profile carries.
#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "cgats/CGATSWrapper.h"
#include "colour/PatchVec.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include <memory>

namespace {

using PatchSetFiles::kCgatsBadFormat;
using PatchSetFiles::kCgatsCarriageReturns;
using PatchSetFiles::kCgatsLoaded;
using PatchSetFiles::kCgatsReadError;
// Moves patch sets between files and the shared chart definition. Saving picks a writer from the
// dialog filter, while loading picks a reader from the file suffix. CxF text from a document or a
// profile passes through one common reader, whereas raw CxF and CGATS files have their own.
// Loading a file ends by taking over the patch count, keeping the rows and setting the write
// protection, so the single readers leave these last steps to loadPatchSetFile().
constexpr int kSecondChartMeasurementStep = 41;
// The suite's own patch-set documents carry every attribute set.
constexpr int kChartAttributeVersion = 8;

// The group a raw import fills: in the two-chart workflows the chart of the
// current step, else the generated patches.
QString importGroup()
{
    // Both conditions must hold for the secondary group: step 41 in a two-chart workflow gives
    // Secondary, while the same step in another workflow gives Core.
    const eWorkflowType type = WorkflowModel::workflowType();
    const eWorkflowStep step = WorkflowModel::workflowStep();
    const bool twoChart =
        type == eWorkflowType::TavikPrinterProfile || type == eWorkflowType::TavikBWPrinterProfile;
    return twoChart && (int(step) == kSecondChartMeasurementStep || step == eWorkflowStep::SecondChartPrint)
               ? PatchCollection::Secondary
               : PatchCollection::Core;
}

} // namespace

// The filter decides the format, not the extension of the path. The CxF patterns are tested first,
// so a filter that holds "*.cxf" never reaches the CGATS branch.
bool PatchSetModel::savePatchSet(const QString& path, const QString& filter)
{
    if (path.isEmpty()) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Empty patch set path"));
        return false;
    }
    // Set before the writers run, as they take the chart with its title. completeBaseName() drops
    // only the last suffix: "Gloss.v2.pxf" gives "Gloss.v2".
    m_chartInfo->setTitle(QFileInfo(path).completeBaseName());
    if (filter.contains(QLatin1String("*.pxf"), Qt::CaseInsensitive) ||
        filter.contains(QLatin1String("*.cxf"), Qt::CaseInsensitive)) {
        if (!PatchSetFiles::writeCxf(*m_chartInfo, *m_cxfWrapper, path))
            return false;
    } else if (filter.contains(QLatin1String("CGATS"), Qt::CaseInsensitive)) {
        // The row and column numbers belong to the layout engine, so they are copied into the
        // chart before the CGATS writer reads it. Without an engine both are 0.
        m_chartInfo->setNumberPatchRows(m_chartWrapper ? m_chartWrapper->numberPatchRows() : 0);
        m_chartInfo->setNumberPatchColumns(m_chartWrapper ? m_chartWrapper->numberPatchColumns() : 0);
        CGATSWrapper writer;
        // The writer's answer is the caller's: a failed write must not read as saved.
        if (!writer.saveWithFilter(path, *m_chartInfo, filter))
            return false;
    } else {
        // Nothing is written for a filter of no patch-set format, so the save is not reported done.
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Unknown patch set filter: %1").arg(filter));
        return false;
    }
    patchSetLog()->info(QStringLiteral("Saved Patch Set: ") + path);
    // Reached only after a successful write, so a failed save leaves the chart counted as unsaved.
    keepRows();
    return true;
}

bool PatchSetModel::loadPatchSetFile(const QString& path)
{
    {
        // The probe has its own scope, so the file is closed again before a reader opens it. An
        // unreadable file ends here, before any signal is sent or the write protection is touched.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
            return false;
        }
    }
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    bool result = false;
    bool protect = false;
    // Lower case lets "Chart.TXT" match as well. Every suffix other than txt and cxf is read as
    // the suite's own document.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt")) {
        const int status = loadCgatsPatchSet(path);
        if (status == kCgatsCarriageReturns) {
            const QString copy = upgradeCgatsLineEndings(path, thumbnailFolder());
            // The converted copy goes through this method from the start. Returning here keeps the
            // closing steps to the inner call, whose status is the one that counts.
            return !copy.isEmpty() && QFileInfo::exists(copy) && loadPatchSetFile(copy);
        }
        // A load the user declined is no failure: the page shows no error for it.
        result = status >= 0;
        protect = status == kCgatsLoaded;
    } else if (suffix == QLatin1String("cxf")) {
        result = importCxfPatches(path);
        protect = result;
    } else {
        result = loadPxf(path);
        // The suite's own document says itself whether it is protected, unlike the two other
        // formats, where a completed load always protects the chart.
        protect = result && m_chartInfo->writeProtected();
    }
    if (result) {
        // The requested count follows the loaded chart, since setOptimizeProfile() generates
        // patches anew only when this count is above 0.
        m_requestedPatchCount = m_chartInfo->coreCount();
        keepRows();
        emit sgGenerateTestChartPixmap();
    }
    // Also runs after a failed load, with protect still false.
    setWriteProtected(protect);
    return result;
}

// The CGATS reader's status, -1 when the file is refused.
int PatchSetModel::loadCgatsPatchSet(const QString& path)
{
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("CGATs patch file %1 not compatible with OBC workflow.")
                                 .arg(QFileInfo(path).fileName()));
        return -1;
    }
    const int status = PatchSetFiles::readCgats(path, *m_chartInfo);
    if (status == PatchSetFiles::kCgatsNoReader) {
        showPatchSetCritical(tr("Error opening CGATS file: \n\n%1.").arg(path));
        return -1;
    }
    if (status == kCgatsLoaded) {
        m_chartInfo->setTitle(QFileInfo(path).completeBaseName());
        m_requestedPatchCount = m_chartInfo->coreCount();
        // The lock is set only outside profile optimization. loadPatchSetFile() sets the plain
        // write protection afterwards in any workflow.
        if (WorkflowModel::workflowType() != eWorkflowType::PrinterProfileOptimization) {
            m_chartInfo->setWriteProtected(true);
            m_chartInfo->setLockWriteProtection(true);
        }
        KcCT::PatchVec(m_chartInfo->currentPatches()).clearMeasurements();
        emit sgUpdateView();
    } else if (status == kCgatsReadError || status == kCgatsBadFormat) {
        showPatchSetCritical(tr("Error reading CGATS file: \n\n%1.").arg(path));
        return -1;
    }
    // Other codes pass through unchanged, because the caller must tell a loaded file from one that
    // needs its line endings converted.
    return status;
}

bool PatchSetModel::loadPxf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();
    if (!loadPatchSetFromCxf(text, QFileInfo(path).completeBaseName()))
        return false;
    // Sent once the chart is filled, as both flags come from its new counts: 3 spot colours and no
    // image colours give true and false.
    emit sgUpdateColorGroupsView(m_chartInfo->spotCount() >= 1, m_chartInfo->imageCount() >= 1);
    return true;
}

bool PatchSetModel::loadPatchSetFromProfile(const QString& path)
{
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    const QString text = m_cxfWrapper->getCxfDataFromProfile(path);
    if (text.isEmpty())
        return false;
    // The title keeps the extension here, so "Paper.icc" stays "Paper.icc".
    return loadPatchSetFromCxf(text, QFileInfo(path).fileName());
}

bool PatchSetModel::loadPatchSetFromCxf(const QString& text, const QString& title)
{
    if (!m_cxfWrapper->deSerializeTestChartInfoFromCxf(text, *m_chartInfo, int(WorkflowModel::workflowType()),
                                                       kChartAttributeVersion))
        return false;
    refreshExtraInkDisplayColors(false);
    // Set after the document is read, so the title given by the caller stands.
    m_chartInfo->setTitle(title);
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOptimization) {
        emit sgUpdateColorGroupsView(m_chartInfo->spotCount() > 0, m_chartInfo->imageCount() > 0);
        // The targets stay as the document gave them, hence false. The answer is not used: the
        // patch set counts as loaded even when its anchor profile cannot be read.
        if (optimizeProfileExists())
            loadAnchorProfile(m_chartInfo->optimizeProfile(), false);
    }
    emit sgUpdateView();
    return true;
}

bool PatchSetModel::importCxfPatches(const QString& path)
{
    // The import fills a local list, so a refused file leaves the patches of the chart as they
    // were.
    KcCT::PatchList_t patches;
    if (!PatchSetFiles::importCxf(path, *m_cxfWrapper, WorkflowModel::colorSpace(), patches,
                                  [this] { emit sgAnimateUpdate(eWorkflowStep::PatchSet); }))
        return false;
    m_chartInfo->setPatches(patches, importGroup());
    emit sgUpdateView();
    return true;
}
