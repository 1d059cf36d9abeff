/*
 * Drives the chart shared by the printer workflows: it sets chart type, ink limit and counts for
 * the current workflow and colour space, then has the wrapper generate and lay out the patches.
 * Entering a workflow either rebuilds the default chart or keeps the present one, and then records
 * its rows as the baseline for hasUnsavedChanges. Option setters store their value in the chart
 * before calling generatePatches, which reads it back from there. The chart pointer must not be
 * null, while a null wrapper makes generation and layout answer 0.
 */
#include "printer/patchsets/PatchSetModel.h"

#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchScramble.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <QTemporaryDir>

namespace {

struct ColorSpaceSetup
{
    int inkLimit;
    int chartType;
    int linearChartType;
};

// Colour space 2 gives ink limit 500, chart type 15 and linearization type 21. The types run from
// 13 to 18 and from 19 to 24, so the two kinds do not overlap. A colour space outside 0 to 5 gives
// limit 0 and type -1.
ColorSpaceSetup setupOf(int colorSpace)
{
    if (colorSpace < 0 || colorSpace > 5)
        return {0, -1, -1};
    return {300 + 100 * colorSpace, 13 + colorSpace, 19 + colorSpace};
}

bool isLinearization()
{
    return WorkflowModel::workflowType() == eWorkflowType::PrinterProfileLinearization;
}

} // namespace

PatchSetModel::PatchSetModel(TestChartWrapper* chartWrapper, CxfWrapper* cxfWrapper, TestChartInfo* chartInfo)
    : m_chartWrapper(chartWrapper), m_cxfWrapper(cxfWrapper), m_chartInfo(chartInfo)
{
}

PatchSetModel::~PatchSetModel() = default;

void PatchSetModel::updateForWorkflowType(bool reinitialize)
{
    // Stored first, because a reset in the optimization workflow carries the colour space over
    // from the chart.
    m_chartInfo->setColorSpace(WorkflowModel::colorSpace());
    if (reinitialize) {
        resetToDefaults();
        // Follows resetToDefaults, which in the optimization workflow resets the whole chart.
        m_chartInfo->loadExtraInkColors();
    } else if (m_chartInfo->coreCount() == 0) {
        // A chart with nothing to keep still takes the chart type and ink limit of the workflow, so
        // that the first patches the user asks for can be generated.
        setupForColorSpace();
    }
    // What the workflow starts with is not the user's work.
    keepRows();
    emit sgWorkFlowTypeChanged();
}

void PatchSetModel::enterWorkflow(bool initialize)
{
    // An empty chart is given the defaults even if the caller did not ask for them.
    updateForWorkflowType(initialize || m_chartInfo->coreCount() == 0);
}

void PatchSetModel::keepRows()
{
    m_keptRows = patchTargets(m_chartInfo->allPatches());
}

void PatchSetModel::releaseChart()
{
    m_chartInfo->clearPatches();
    // The emptied chart becomes the new baseline, so releasing it does not leave unsaved changes
    // behind.
    keepRows();
}

bool PatchSetModel::hasUnsavedChanges() const
{
    return patchTargets(m_chartInfo->allPatches()) != m_keptRows;
}

void PatchSetModel::setupAndInitialize(int count)
{
    setupForColorSpace();
    initializePatchSet(count);
}

void PatchSetModel::resetToDefaults()
{
    setupForColorSpace();
    const eWorkflowType type = WorkflowModel::workflowType();
    const int count = type == eWorkflowType::PrinterProfileOptimization    ? 0
                      : type == eWorkflowType::PrinterProfileLinearization ? 28
                                                                           : 2033;
    // Stored before the call below, whose easy-workflow branch generates from this member and not
    // from its argument.
    m_requestedPatchCount = count;
    initializePatchSet(count);
}

// These figures stand apart from the ones in resetToDefaults: the easy workflow in colour space 0
// gives 400 here and starts from 2033 there. Changing one set does not change the other.
int PatchSetModel::defaultPatchCount()
{
    const int colorSpace = WorkflowModel::colorSpace();
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileEasy:
    case eWorkflowType::PrinterProfilePro:
        return colorSpace == 4 ? 600 : colorSpace == 5 ? 1000 : 400;
    case eWorkflowType::PrinterProfileOptimization:
        return 0;
    case eWorkflowType::PrinterProfileOBC:
        return colorSpace >= 1 && colorSpace <= 5 ? 1400 : 729;
    case eWorkflowType::PrinterProfileLinearization:
        return 28;
    default:
        return 400;
    }
}

void PatchSetModel::setupForColorSpace()
{
    const ColorSpaceSetup setup = setupOf(WorkflowModel::colorSpace());
    m_chartInfo->setColorCorrectionPatchCount(0);
    m_chartInfo->setTestChartType(isLinearization() ? setup.linearChartType : setup.chartType);
    m_chartInfo->setInkLimit(setup.inkLimit);
}

void PatchSetModel::initializePatchSet(int count)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    // This is just the starting value; setScrambleEnabled can change it later.
    const bool scramble =
        type == eWorkflowType::PrinterProfileEasy || type == eWorkflowType::PrinterProfileLinearization;
    if (type == eWorkflowType::PrinterProfileOptimization) {
        resetChartKeepingColorSpace();
        setOptimizeProfile(QString());
    }
    // Set after the optimization reset above, so that the reset cannot undo it.
    m_chartInfo->setScramblePatches(scramble);
    m_chartInfo->clearPatches();
    // This branch generates whatever the count, whereas setPatchCount first checks it against a
    // threshold.
    if (!m_easyModeStart && type == eWorkflowType::PrinterProfileEasy) {
        generatePatches();
        emit sgUpdateColorPatchesView();
    } else {
        setPatchCount(count);
    }
}

void PatchSetModel::setPatchCount(int count)
{
    const bool linear = isLinearization();
    // In linearization the count means steps and is kept in the chart; elsewhere it is the number
    // of patches to ask for.
    if (linear)
        m_chartInfo->setNumLinearSteps(count);
    else
        m_requestedPatchCount = count;
    // Below the threshold nothing is generated and the chart keeps the patches it has.
    if (count >= (linear ? kLinearizationThreshold : kGenerateThreshold))
        generatePatches();
    emitPatchesViewUnlessEasyStart();
}

int PatchSetModel::generateForWorkflow()
{
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileOptimization: {
        const QString profile = m_chartInfo->optimizeProfile();
        KcCT::PatchList_t patches;
        if (!profile.isEmpty() && m_requestedPatchCount >= kGenerateThreshold &&
            QuarzelSDKWrapper::instance()->generateOptimizationPatchesFromProfile(
                EngineString(profile), m_requestedPatchCount, patches))
            m_chartInfo->setPatches(patches, PatchCollection::Core);
        // The answer is 1 whether or not patches were made, so an optimization chart that has no
        // profile yet is laid out without an error in the log.
        return 1;
    }
    case eWorkflowType::PrinterProfileLinearization:
        return m_chartWrapper
                   ? m_chartWrapper->getLinearizationPatchSet(m_chartInfo->numLinearSteps(), *m_chartInfo)
                   : 0;
    default:
        // The generator fills the chart through the reference; the returned number serves to tell
        // success, above 0, from failure.
        return m_chartWrapper ? m_chartWrapper->generatePatchSet(m_chartInfo->testChartType(),
                                                                 m_chartInfo->darkLightRatio(),
                                                                 m_requestedPatchCount, *m_chartInfo)
                              : 0;
    }
}

int PatchSetModel::generatePatches()
{
    // A failure is logged and the steps below still run on what the chart holds.
    if (generateForWorkflow() <= 0)
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to generate patches"));
    // Must come before the layout, so that the pages follow the scrambled order.
    if (m_chartInfo->scramblePatches())
        scramblePatches();
    // Titled before the layout, which prints the title on the chart's pages.
    if (WorkflowModel::workflowType() != eWorkflowType::PrinterProfileOptimization)
        setChartTitle(m_chartInfo->currentPatches().size());
    // The result is that of the layout, not of the generation.
    return layoutChart();
}

void PatchSetModel::scramblePatches()
{
    // Works on a copy of the core group and writes it back; image and spot patches keep their
    // order.
    KcCT::PatchList_t core = m_chartInfo->corePatches();
    PatchScramble::scramble(core);
    m_chartInfo->setPatches(core, PatchCollection::Core);
}

int PatchSetModel::layoutChart()
{
    return m_chartWrapper ? m_chartWrapper->layoutChart(*m_chartInfo) : 0;
}

void PatchSetModel::emitPatchesViewUnlessEasyStart()
{
    if (!m_easyModeStart)
        emit sgUpdateColorPatchesView();
}

int PatchSetModel::darkLightRatio() const
{
    return m_chartInfo->darkLightRatio();
}

void PatchSetModel::setDarkLightRatio(int ratio)
{
    m_chartInfo->setDarkLightRatio(ratio);
    // Called directly, so the thresholds in setPatchCount do not apply here.
    generatePatches();
    emitPatchesViewUnlessEasyStart();
}

int PatchSetModel::inkLimit() const
{
    return m_chartInfo->inkLimit();
}

void PatchSetModel::setInkLimit(int percent)
{
    // The limit reaches the generator inside the chart, not as an argument of its own.
    m_chartInfo->setInkLimit(percent);
    generatePatches();
    emitPatchesViewUnlessEasyStart();
}

bool PatchSetModel::isScrambleEnabled() const
{
    return m_chartInfo->scramblePatches();
}

void PatchSetModel::setScrambleEnabled(bool on)
{
    m_chartInfo->setScramblePatches(on);
    // Switching scrambling off also needs a new generation, because the order before scrambling is
    // not kept.
    generatePatches();
    emitPatchesViewUnlessEasyStart();
}

int PatchSetModel::spotCorrectionPatchCount() const
{
    return m_chartInfo->colorCorrectionPatchCount();
}

void PatchSetModel::setSpotCorrectionPatchCount(int count)
{
    m_chartInfo->setColorCorrectionPatchCount(count);
    // The patches stay as they are, so a new layout is enough.
    layoutChart();
    emit sgUpdateSpotColorView();
}

int PatchSetModel::numLinearSteps() const
{
    return m_chartInfo->numLinearSteps();
}

void PatchSetModel::setNumLinearSteps(int steps)
{
    // Stores the number without generating; setPatchCount does both in a linearization workflow.
    m_chartInfo->setNumLinearSteps(steps);
}

int PatchSetModel::testChartType() const
{
    return m_chartInfo->testChartType();
}

int PatchSetModel::corePatchCount() const
{
    return isLinearization() ? m_chartInfo->numLinearSteps() : m_chartInfo->coreCount();
}

int PatchSetModel::imagePatchCount() const
{
    return m_chartInfo->imageCount();
}

int PatchSetModel::spotPatchCount() const
{
    return m_chartInfo->spotCount();
}

int PatchSetModel::patchCount() const
{
    // Worked out from the steps and not counted from the list: 28 steps give 8 * 28 - 7 = 217.
    return isLinearization() ? 8 * m_chartInfo->numLinearSteps() - 7 : m_chartInfo->patchCount();
}

// Returns a reference into the chart, so changes made through it alter the chart itself, without a
// new layout or a signal.
KcCT::PatchList_t& PatchSetModel::patches(const QString& group)
{
    return group == PatchCollection::All ? m_chartInfo->allPatches() : m_chartInfo->patchGroup(group);
}

int PatchSetModel::numberOfPages() const
{
    return m_chartWrapper ? m_chartWrapper->numberOfPages() : 0;
}

bool PatchSetModel::hasMeasurements() const
{
    return m_chartInfo->hasMeasurements();
}

bool PatchSetModel::lockWriteProtection() const
{
    return m_chartInfo->lockWriteProtection();
}

bool PatchSetModel::writeProtected() const
{
    return m_chartInfo->writeProtected();
}

void PatchSetModel::setWriteProtected(bool value)
{
    // Sent before the value is stored, so a directly connected slot must use the argument;
    // writeProtected() still gives the old value.
    emit sgUpdateWriteProtection(m_chartInfo->lockWriteProtection(), value);
    m_chartInfo->setWriteProtected(value);
}

void PatchSetModel::clearCorePatches()
{
    // While m_initializePatches is false the patches stay. Layout and view signal are left to the
    // caller, unlike in the two methods below.
    if (m_initializePatches)
        m_chartInfo->clearCorePatches();
}

void PatchSetModel::removeImageColors()
{
    if (m_initializePatches) {
        m_chartInfo->clearImagePatches();
        // The path goes together with the patches, so the chart does not name an image whose
        // colours it no longer holds.
        m_chartInfo->setImagePath(QString());
        layoutChart();
    }
    emit sgUpdateView();
}

void PatchSetModel::removeSpotColors()
{
    if (m_initializePatches)
        m_chartInfo->removeSpotPatches();
    // Layout and signal follow even when the flag kept the spot patches.
    layoutChart();
    emit sgUpdateView();
}

void PatchSetModel::resetChartKeepingColorSpace()
{
    // Both values are read before the reset and put back after it. Any other setting is left as
    // reset makes it.
    const int colorSpace = m_chartInfo->colorSpace();
    const int chartType = m_chartInfo->testChartType();
    m_chartInfo->reset();
    m_chartInfo->setColorSpace(colorSpace);
    m_chartInfo->setTestChartType(chartType);
}

void PatchSetModel::setChartTitle(int count)
{
    m_chartInfo->setTitle(tr("Chart %1 Patches").arg(count));
}

void PatchSetModel::onTestChartInfoUpdated()
{
    refreshExtraInkDisplayColors(false);
    emit sgUpdateView();
    // Takes over the size of the updated chart: with 500 core patches, a later change of ink limit
    // asks the generator for 500 again.
    m_requestedPatchCount = m_chartInfo->coreCount();
}
