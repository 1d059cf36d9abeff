/*
 * Saves and loads the workflow files of the profile and print-QA steps, using the shared records
 * it is given. A load tries the file as a profile workflow first and as a print-QA workflow
 * second, and tells the page of the new title and contents only after one of them succeeded. In
 * the load and print-QA paths an Exception is logged and becomes a false result, so callers there
 * test the return value.
 */
#include "printer/profilesettings/CreateProfileWorkflowModel.h"

#include "base/Exception.h"
#include "cxf/Cxf3ControlWedgeMeasurementFile.h"
#include "cxf/Cxf3OBCProfileFile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"

#include <QFileInfo>

#include <memory>

namespace {

// The workflow files this program writes.
constexpr int kWorkflowFileVersion = 3;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

// Keeps plain pointers to the records and deletes none of them. They are used later without a null
// test, so all four have to be valid and outlive this model.
CreateProfileWorkflowModel::CreateProfileWorkflowModel(TestChartInfo* testChartInfo, OBCInfo* obcInfo,
                                                       ProfileSettingsInfo* profileSettings,
                                                       LightingInfo* lightingInfo, QObject* parent)
    : QObject(parent), m_testChartInfo(testChartInfo), m_obcInfo(obcInfo), m_profileSettings(profileSettings),
      m_lightingInfo(lightingInfo)
{
}

TestChartColorSpace CreateProfileWorkflowModel::chartColorSpace() const
{
    return TestChartColorSpace(m_testChartInfo->colorSpace());
}

// Keeps nothing itself; the choice goes on as a signal for whoever is connected.
void CreateProfileWorkflowModel::selectAnalysisCondition(int dataSet, KcCT::eIlluminationMode condition)
{
    emit sgAnalysisConditionSelected(dataSet, condition);
}

// The attributes come by value, so the profile file name added here does not show up in the
// caller's map. An entry already stored under that key is replaced.
bool CreateProfileWorkflowModel::saveProfileWorkflow(const QString& filePath,
                                                     QMap<QString, QString> attributes)
{
    attributes.insert(QStringLiteral("ProfileFilename"), m_profileSettings->getProfileFilename());
    std::unique_ptr<Cxf3OBCProfileFile> file(createOBCProfileFile(filePath, kWorkflowFileVersion));
    if (!file)
        return false;
    file->setBuildEngine(QuarzelSDKWrapper::instance()->profileBuildEngine());
    return file->saveWorkflow(*m_testChartInfo, *m_obcInfo, *m_profileSettings, *m_lightingInfo, attributes);
}

bool CreateProfileWorkflowModel::loadProfileWorkflow(const QString& filePath, PrinterQAInfo& qa,
                                                     QMap<QString, QString>& attributes)
{
    // Stays false when the file does not open, when its load fails and when an Exception is
    // thrown, so all three lead to the print-QA attempt below.
    bool loaded = false;
    try {
        int version = 0;
        std::unique_ptr<Cxf3OBCProfileFile> file(openOBCProfileFile(filePath, version));
        if (file) {
            file->setBuildEngine(QuarzelSDKWrapper::instance()->profileBuildEngine());
            loaded = file->loadWorkflow(*m_testChartInfo, *m_obcInfo, *m_profileSettings, *m_lightingInfo,
                                        attributes, qa);
        }
    } catch (const Exception& error) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
    }
    if (!loaded)
        loaded = loadQAWorkflow(filePath, qa, attributes);
    if (loaded) {
        // The title is the file name without its last suffix: "Job.v2.cxf" gives "Job.v2". It is
        // sent before the general update.
        emit sgUpdateIndependentTitleString(QFileInfo(filePath).completeBaseName());
        emit sgUpdateView();
    }
    return loaded;
}

// Writes the measurements with the page's chart and an empty reference chart. A file object that
// could not be made gives false, as does an Exception.
bool CreateProfileWorkflowModel::saveQAWorkflow(const QString& filePath, PrinterQAInfo& qa,
                                                const QMap<QString, QString>& attributes)
{
    try {
        std::unique_ptr<Cxf3ControlWedgeMeasurementFile> file(
            createControlWedgeMeasurementFile(filePath, kWorkflowFileVersion));
        // Reading a print-QA workflow keeps no reference chart attributes, so none are written.
        TestChartInfo referenceChart;
        return file && file->saveWorkflow(qa, attributes, referenceChart, *m_testChartInfo);
    } catch (const Exception& error) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
        return false;
    }
}

// A print-QA workflow carries its reference chart's attributes only; the page's chart stays as it is.
bool CreateProfileWorkflowModel::loadQAWorkflow(const QString& filePath, PrinterQAInfo& qa,
                                                QMap<QString, QString>& attributes)
{
    try {
        int version = 0;
        std::unique_ptr<Cxf3ControlWedgeMeasurementFile> file(
            openControlWedgeMeasurementFile(filePath, version));
        if (!file)
            return false;
        // Handed over before the load so that the file can reach this model while reading. The
        // file object ends with this function, so it does not keep the pointer beyond the call.
        file->setAnalysisConditions(this);
        // A local chart takes the reference attributes and is dropped on return; the caller
        // receives the QA record and the attributes.
        TestChartInfo referenceChart;
        return file->loadWorkflow(qa, attributes, referenceChart);
    } catch (const Exception& error) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
        return false;
    }
}
