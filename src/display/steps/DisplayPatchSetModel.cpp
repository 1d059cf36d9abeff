/*
 * Backs the patch set step by working on two records it shares with other models: the options and
 * the measurements. Patch lists are stored by kind, 0 and 1, and come from a generated preview,
 * from a caller or from a loaded file. Signals tell the page when a load begins, when the title
 * changes and when the workflow changes.
 */
#include "display/steps/DisplayPatchSetModel.h"

#include "display/pages/DisplayMeasurementCxf.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "assets/ProfilesDirectory.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>

DisplayPatchSetModel::DisplayPatchSetModel(DisplayProfileOptionsInfo* options,
                                           DisplayMeasurementInfo* measurements)
    : QObject(nullptr), m_options(options), m_measurements(measurements)
{
}

// The names are translated once, on the first call, so the translator has to be installed before
// then.
const QMap<int, QString>& DisplayPatchSetModel::patchSetSizeNames()
{
    static const QMap<int, QString> names{
        {0, QObject::tr("Small")}, {1, QObject::tr("Medium")}, {2, QObject::tr("Large")}};
    return names;
}

KcCT::PatchList_t& DisplayPatchSetModel::kindPatches(int kind)
{
    return m_measurements->getDisplayMeasurements(kind);
}

void DisplayPatchSetModel::setKindPatches(int kind, const KcCT::PatchList_t& patches)
{
    m_measurements->addDisplayMeasurement(kind, patches);
    m_options->setMeasurementName(tr("Default Measurement"));
}

int DisplayPatchSetModel::patchSetSize() const
{
    return m_options->patchSetSize();
}

// The size is stored first because the previews are built from the profile object these same
// options supply. An unchanged size still rebuilds both lists, which regenerateDefaultPatches()
// relies on.
void DisplayPatchSetModel::setPatchSetSize(int size)
{
    m_options->setPatchSetSize(size);
    const int type = int(WorkflowModel::workflowType());
    // A failed preview keeps the kind's earlier list.
    for (int kind : {0, 1}) {
        // A fresh list for each kind keeps patches of kind 0 out of kind 1.
        KcCT::PatchList_t preview;
        if (DisplayProfileWrapper::targetPreview(m_options->displayProfileObject(type), kind == 1, preview)) {
            m_measurements->addDisplayMeasurement(kind, preview);
        }
    }
}

void DisplayPatchSetModel::regenerateDefaultPatches()
{
    // With the lists deleted first, a kind whose preview fails has no earlier list to fall back
    // on.
    m_measurements->deleteAllMeasurements();
    setPatchSetSize(patchSetSize());
}

bool DisplayPatchSetModel::defaultPatchesMeasured() const
{
    // Only kind 0 is asked about; the state of kind 1 does not affect the answer.
    return m_measurements->hasCompleteMeasurements(0);
}

QString DisplayPatchSetModel::currentDisplayProfilePath() const
{
    const QString path = ProfilesDirectory::getInstance()->displayProfilePath(m_options->displayIndex());
    if (!path.isEmpty()) {
        return path;
    }
    return ProfilesDirectory::applicationProfilesFolder() + QDir::separator() +
           QStringLiteral("sRGB-Profile.icc");
}

QString DisplayPatchSetModel::imageFilePath() const
{
    return m_options->extractedImageFilePath();
}

void DisplayPatchSetModel::setImageFilePath(const QString& path)
{
    m_options->setExtractedImageFilePath(path);
}

void DisplayPatchSetModel::onWorkflowTypeChanged(bool initData)
{
    // Set before the signal, so directly connected slots already see the flag.
    WorkflowSettings::instance()->setNeedToClearCalibration(true);
    emit sgWorkflowChanged(WorkflowModel::workflowType(), initData);
}

bool DisplayPatchSetModel::savePatchSet(const QString& path)
{
    return saveDisplayMeasurements(*m_options, *m_measurements, path, false);
}

bool DisplayPatchSetModel::loadPatchSet(const QString& path)
{
    // Emitted before the outcome is known, so a failed load also announces an update, but leaves
    // the title as it was.
    emit sgAnimateUpdate(eWorkflowStep::MonitorPatchSet);
    if (!loadDisplayMeasurements(path, *m_options, *m_measurements, int(eWorkflowStep::MonitorPatchSet))) {
        return false;
    }
    onLoaded(path);
    return true;
}

bool DisplayPatchSetModel::loadPatchSetFromProfile(const QString& path)
{
    emit sgAnimateUpdate(eWorkflowStep::MonitorPatchSet);
    if (!loadDisplayMeasurementsFromProfile(path, *m_options, *m_measurements,
                                            int(eWorkflowStep::MonitorPatchSet))) {
        return false;
    }
    onLoaded(path);
    return true;
}

void DisplayPatchSetModel::onLoaded(const QString& path)
{
    // Only the last suffix is dropped: "/a/Wide.v2.cxf" gives "Wide.v2". The title is stored
    // before the signal goes out.
    m_title = QFileInfo(path).completeBaseName();
    emit sgSetPageTitle(m_title);
}
