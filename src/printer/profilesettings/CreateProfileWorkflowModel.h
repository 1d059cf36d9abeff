#pragma once

#include "cxf/IAnalysisConditionSelection.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QString>

class LightingInfo;
class OBCInfo;
class PrinterQAInfo;
class ProfileSettingsInfo;
class TestChartInfo;

// Keeps a whole printer profiling set-up in one workflow file (".pwxf"): the
// chart with its measurements, the brightener data, the profile settings,
// the viewing light and the workflow's attributes; and reads such a file
// back, or a print-QA workflow file of the same extension, whose wedge and reference the data
// analysis then reads in the conditions they were measured in.
class CreateProfileWorkflowModel : public QObject, public IAnalysisConditionSelection
{
    Q_OBJECT

public:
    CreateProfileWorkflowModel(TestChartInfo* testChartInfo, OBCInfo* obcInfo,
                               ProfileSettingsInfo* profileSettings, LightingInfo* lightingInfo,
                               QObject* parent = nullptr);

    // The attributes gain "ProfileFilename", the profile the settings name.
    bool saveProfileWorkflow(const QString& filePath, QMap<QString, QString> attributes);
    bool loadProfileWorkflow(const QString& filePath, PrinterQAInfo& qa, QMap<QString, QString>& attributes);
    // A print-QA workflow: the QA record's wedge and reference with the workflow's attributes.
    bool saveQAWorkflow(const QString& filePath, PrinterQAInfo& qa, const QMap<QString, QString>& attributes);
    TestChartColorSpace chartColorSpace() const;
    void selectAnalysisCondition(int dataSet, KcCT::eIlluminationMode condition) override;

signals:
    void sgUpdateIndependentTitleString(const QString& titleString);
    void sgUpdateView();
    void sgAnalysisConditionSelected(int dataSet, KcCT::eIlluminationMode condition);

private:
    bool loadQAWorkflow(const QString& filePath, PrinterQAInfo& qa, QMap<QString, QString>& attributes);

    TestChartInfo* m_testChartInfo;
    OBCInfo* m_obcInfo;
    ProfileSettingsInfo* m_profileSettings;
    LightingInfo* m_lightingInfo;
};
