/*
 * Keeps a growing list of spot colours in a TestChartInfo instead of the base class's own list.
 * Both loaders convert their input with the target profile into a local list and, on success, pass
 * it to appendLoaded(), which adds it and signals the change. The overrides keep chart definition
 * and base class in step, so changes to the patches have to go through them.
 */
#include "display/patchsets/SpotColorPatchSetModel.h"

#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

#include <QFileInfo>

namespace {

void logError(const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(TINTORRA_LOG_LOCATION, message);
}

} // namespace

SpotColorPatchSetModel::SpotColorPatchSetModel(CxfWrapper* cxf)
    : m_chartInfo(std::make_unique<TestChartInfo>()), m_cxf(cxf)
{
    m_chartInfo->reset();
}

// Only the chart definition is freed; the CxfWrapper is not owned and must outlive this model.
SpotColorPatchSetModel::~SpotColorPatchSetModel() = default;

void SpotColorPatchSetModel::setTargetColorProfilePath(const QString& path)
{
    BasePatchSetModel::setTargetColorProfilePath(path);
    m_chartInfo->setOptimizeProfile(path);
}

KcCT::PatchList_t& SpotColorPatchSetModel::patches()
{
    return m_chartInfo->spotPatches();
}

void SpotColorPatchSetModel::setPatches(const KcCT::PatchList_t& list, const QString& name)
{
    // patches() reads the chart definition, so it is filled before the base class runs and
    // anything asking for the list from there sees the new one.
    m_chartInfo->setSourceSpotColors(list);
    BasePatchSetModel::setPatches(list, name);
}

void SpotColorPatchSetModel::clearPatches(bool notify)
{
    m_chartInfo->removeSpotPatches();
    BasePatchSetModel::clearPatches(notify);
}

void SpotColorPatchSetModel::appendLoaded(const KcCT::PatchList_t& patches, const QString& name)
{
    m_chartInfo->appendSourceSpotColors(patches);
    // The latest name wins while the patches add up: loading A.cxf and then B.cxf leaves the
    // colours of both under "B".
    m_groupName = name;
    emit sgPatchesChanged();
}

bool SpotColorPatchSetModel::loadSpotColors(QVector<KcColorRef>& colors)
{
    KcCT::PatchList_t patches;
    if (!m_cxf->colorsToDeviceFromKcColorRef(colors, m_targetProfilePath, patches)) {
        m_groupName.clear();
        logError(QStringLiteral("Error loading spot patches"));
        return false;
    }
    // This class has no Q_OBJECT, so the text is looked up in the base class's translation
    // context.
    appendLoaded(patches, BasePatchSetModel::tr("Spot Colors"));
    return true;
}

bool SpotColorPatchSetModel::loadSpotFile(const QString& path)
{
    KcCT::PatchList_t patches;
    if (!m_cxf->readMeasurementsFromCxfFile(m_targetProfilePath, path, patches)) {
        m_groupName.clear();
        logError(QStringLiteral("Error loading patch file : %1").arg(path));
        return false;
    }
    // Only the last suffix is cut: "inks.v2.cxf" becomes "inks.v2".
    appendLoaded(patches, QFileInfo(path).completeBaseName());
    return true;
}
