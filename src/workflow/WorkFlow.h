#pragma once

#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QString>

class WorkflowChart;

// The one current workflow object. Pages reach it for the labels of the two
// data sets a workflow compares, the chart checks, the workflow's own part of
// a workflow file and the message helpers. Subclasses add what their kind needs.
class WorkFlow : public QObject
{
    Q_OBJECT
public:
    explicit WorkFlow(eWorkflowType type);
    ~WorkFlow() override;

    // The current object; throws Exception when there is none (during
    // a switch, or when the factory made none).
    static WorkFlow* getInstance();
    static bool hasInstance();
    // Deletes the current object and makes a new one for the kind current.
    static WorkFlow* switchTo(eWorkflowType type);
    // The kind recorded by the most recent constructor.
    static eWorkflowType currentType();

    virtual bool saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes);
    virtual bool saveCustomAttributes(QMap<QString, QString>& attributes);
    virtual bool loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes);
    virtual bool loadCustomAttributes(QMap<QString, QString>& attributes);
    virtual bool hasImportButton(eWorkflowStep step) const;
    virtual QString defineChartPageName() const;
    virtual bool checkChart(WorkflowChart& chart);
    virtual bool checkChartColorSpace(const WorkflowChart& chart);
    virtual bool checkPatchSize(const WorkflowChart& chart);
    virtual void enter();
    virtual void connectPages();
    virtual void disconnectPages();

    void setShowPrinterInfo(bool show) { m_showPrinterInfo = show; }
    bool showPrinterInfo() const { return m_showPrinterInfo; }

    // Makes sure a loaded chart fits the workflow's colour space; asks when the
    // chart has none. Throws Exception "Command canceled." otherwise.
    bool requireWorkflowColorSpace(WorkflowChart& chart);
    bool confirmChartColorSpace(TestChartColorSpace colorSpace);

    QString getLabelA() const { return m_labelA + ":"; }
    QString getLabelB() const { return m_labelB + ":"; }

    void showInformation(const QString& text);
    void showWarning(const QString& text);
    void showCritical(const QString& text);
    bool askQuestion(const QString& text);

    static QString colorSpaceName(TestChartColorSpace colorSpace);

private:
    static WorkFlow* s_current;
    static eWorkflowType s_currentType;

    QString m_labelA;
    QString m_labelB;
    bool m_showPrinterInfo = true;
};
