/*
 * Fills the QA record that a run works from: display, active profile, the verdict on that profile
 * and the reference patches. selectDisplay stores the display and its profile path first and then
 * has checkActiveProfile judge the stored path, so that order matters. A new display, a new
 * reference and a fresh workflow entry all clear the measured patches, so readings do not outlive
 * what they were measured against. Signals go out after the record is updated, so listeners can
 * read it at once.
 */
#include "display/qa/run/DisplayQAReferenceModel.h"

#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "assets/ProfilesDirectory.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QMap>

#include <memory>

DisplayQAReferenceModel::DisplayQAReferenceModel(DisplayQAReferenceInfo* record,
                                                 DisplayProfileOptionsInfo* displayOptions)
    : m_record(record), m_displayOptions(displayOptions)
{
}

bool DisplayQAReferenceModel::selectDisplay(const DisplayInfo& display)
{
    // The record is overwritten in place below, so its old values are copied first to tell
    // afterwards whether the choice changed.
    const DisplayQAReferenceInfo snapshot(*m_record);
    m_record->displayName = display.displayName;
    m_record->displayIndex = display.displayId;
    m_record->activeProfilePath = ProfilesDirectory::getInstance()->displayProfilePath(display.displayId);
    QMap<int, DisplayInfo> byIndex;
    for (const DisplayInfo& listed : QuarzelSDKWrapper::instance()->getDisplayList())
        byIndex.insert(listed.displayId, listed);
    // A display the engine does not list yields a default DisplayInfo, so the ids below are reset
    // to its values instead of staying those of the display chosen before.
    const DisplayInfo fresh = byIndex.value(display.displayId);
    m_record->displayHardwareId = fresh.hardwareId;
    m_record->displayManufacturerId = fresh.manufacturerId;
    m_record->displaySerialNumber = fresh.serialNumber;
    // The same name, index, profile path and hardware id count as the same choice: measured
    // patches and canQA stay, and no signal goes out. Manufacturer id and serial number are not
    // compared, though the record already holds their fresh values.
    if (snapshot.displayName == m_record->displayName && snapshot.displayIndex == m_record->displayIndex &&
        snapshot.activeProfilePath == m_record->activeProfilePath &&
        snapshot.displayHardwareId == m_record->displayHardwareId) {
        return false;
    }
    m_record->measuredPatches.clear();
    QString message;
    const bool canQA = checkActiveProfile(message);
    if (!canQA) {
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr),
                                             Customization::instance()->applicationName(), message,
                                             QMessageBox::Ok);
        // Takes back one override cursor; Qt ignores the call when none is set.
        QApplication::restoreOverrideCursor();
    }
    emit sgUpdateView(canQA);
    return true;
}

bool DisplayQAReferenceModel::checkActiveProfile(QString& message)
{
    const QString path = m_record->activeProfilePath;
    if (path.isEmpty()) {
        message =
            tr("No active profile was found for the display selected. Please profile your display and try "
               "again.");
        // The verdict is stored on this early exit too, or the canQA of the display chosen before
        // would stay in the record.
        m_record->canQA = false;
        return false;
    }
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    const bool luminance = engine->hasLuminanceTag(path);
    const bool adaptation = engine->hasChromaticAdaptationTag(path);
    const bool ours = engine->isCreatedByProduct(path);
    // One missing condition is enough to refuse the profile. A DisplayQAMeasurementModel working
    // on the same record reads this flag in canStart.
    m_record->canQA = luminance && adaptation && ours;
    // The box names the profile as the page does: a display without one of its own is judged on a
    // stand-in the program wrote into its temporary folder, whose path means nothing to the user.
    message = m_record->canQA
                  ? QString()
                  : tr("The active profile (%1) does not meet the criteria for Display QA. Please "
                       "create a new profile in order to QA your display.")
                        .arg(activeProfileFileName());
    return m_record->canQA;
}

void DisplayQAReferenceModel::setReferencePatches(const QString& name, const KcCT::PatchList_t& patches)
{
    m_patchSetName = name;
    m_record->referencePatches = patches;
    m_record->referenceName = name;
    // Cleared before the signal, so that a listener does not pair old readings with the new
    // reference.
    m_record->measuredPatches.clear();
    emit sgReferencePatchesUpdated();
}

KcCT::PatchList_t& DisplayQAReferenceModel::referencePatches()
{
    // This is the record's own list: a change made through the reference neither clears the
    // measured patches nor emits sgReferencePatchesUpdated, as setReferencePatches does.
    return m_record->referencePatches;
}

// The writer replaces the file only once the whole document is written, so a failure leaves an
// earlier reference file as it was.
bool DisplayQAReferenceModel::saveReference(const QString& path)
{
    TestChartInfo chart;
    chart.setColorSpace(0);
    chart.setCorePatches(m_record->referencePatches);
    // Checked before a writer is created, so a refused reference does not touch the path.
    if (!chart.hasMeasurements()) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("No measurement patches available: %1").arg(path));
        return false;
    }
    std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(path, true, 3));
    // The factory returns the base type, while saveAndWrite is called on the 1.1 class. Any other
    // type, or null, makes the cast null and the save returns false.
    auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
    return writer && writer->saveAndWrite(chart, {});
}

// A QA entered anew has measured nothing yet: the readings of the QA before are not this one's.
void DisplayQAReferenceModel::enterWorkflow()
{
    m_record->measuredPatches.clear();
    // Set before the signal, so that a directly connected slot already finds the flag raised.
    WorkflowSettings::instance()->setNeedToClearCalibration(true);
    emit sgWorkflowChanged(WorkflowModel::workflowType());
}

QString DisplayQAReferenceModel::activeProfilePath() const
{
    return m_record->activeProfilePath;
}

QString DisplayQAReferenceModel::activeProfileFileName() const
{
    return m_record->activeProfilePath.isEmpty() ? QString()
                                                 : QFileInfo(m_record->activeProfilePath).fileName();
}

void DisplayQAReferenceModel::setSettingsName(const QString& name)
{
    // Without options the name is dropped silently.
    if (m_displayOptions)
        m_displayOptions->setSettingsName(name);
}
