#pragma once

#include "colour/MeasuredColorValue.h"
#include "workflow/WorkflowTypes.h"

#include <QList>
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

    // The current object when it is a T (or derives from it), else null; the
    // subclasses' own accessors (measurePrintChartWorkflow and the like) are
    // these with their class.
    template <class T> static T* currentAs() { return qobject_cast<T*>(s_current); }
    // As currentAs, and writes "<className> error." to the main log when the
    // current object is of another class.
    template <class T> static T* currentAsLogged(const char* className)
    {
        T* workflow = currentAs<T>();
        if (!workflow)
            logWrongClass(className);
        return workflow;
    }

    virtual bool saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes);
    virtual bool saveCustomAttributes(QMap<QString, QString>& attributes);
    virtual bool loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes);
    virtual bool loadCustomAttributes(QMap<QString, QString>& attributes);
    // The printer measurement page model of the main window; may be null.
    virtual QObject* measurementModel() const;
    // The profile page model of the recorded kind: display kinds 1 to 4,
    // printer kinds 5, 6 and 8; null for the others.
    virtual QObject* iccProfileModel() const;
    virtual void setUseLegacyTestChart(bool legacy);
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
    QString textA() const { return m_textA; }
    QString textB() const { return m_textB; }
    QString getMismatchMessage() const { return m_mismatchMessage; }
    void clearMismatchMessage() { m_mismatchMessage.clear(); }
    QString remedy() const { return m_remedy; }

    // Records the condition of data set 0 (A) or 1 (B); the first recorded
    // condition of a data set holds until it is removed. A mismatch with the
    // partner sets the mismatch text and lets the user resolve it.
    virtual void setMeasurementCondition(int dataSet, KcCT::eIlluminationMode condition);
    KcCT::eIlluminationMode getMeasurementCondition(int dataSet) const;
    void removeMeasurementCondition(int dataSet);
    void setAvailableConditions(int dataSet, const QList<KcCT::eIlluminationMode>& conditions);
    bool conditionChangedByUser() const { return m_conditionChangedByUser; }
    // Flag 0 switches the mismatch dialog on and off; pages switch it off
    // around a condition change the user asked for.
    void setMeasurementConditionFlag(int flag, bool value);
    bool isMismatchDialogBlocked() const { return m_mismatchDialogBlocked; }

    static QString shortConditionName(KcCT::eIlluminationMode condition);
    static QString longConditionName(KcCT::eIlluminationMode condition);

    void showInformation(const QString& text);
    void showWarning(const QString& text);
    void showCritical(const QString& text);
    bool askQuestion(const QString& text);

    static QString colorSpaceName(TestChartColorSpace colorSpace);

signals:
    void sgUpdateIllumination(KcCT::eIlluminationMode selected);

public slots:
    void onUnblockMconditionDialog();

private:
    static void logWrongClass(const char* className);
    void buildMismatchText();
    void resolveMismatch();

    static WorkFlow* s_current;
    static eWorkflowType s_currentType;

    QMap<int, QList<KcCT::eIlluminationMode>> m_availableConditions;
    QMap<int, KcCT::eIlluminationMode> m_measurementConditions;
    QString m_problemDescription;
    QString m_remedy;
    QString m_mismatchMessage;
    QString m_labelA;
    QString m_textA;
    QString m_labelB;
    QString m_textB;
    bool m_conditionChangedByUser = false;
    bool m_mismatchDialogEnabled = true;
    bool m_mismatchDialogBlocked = false;
    bool m_showPrinterInfo = true;
};
