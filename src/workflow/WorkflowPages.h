#pragma once

class QObject;
class WorkFlow;

// The page objects of the main window that the current workflow works with:
// the printer measurement page and its model, and the display and printer
// profile page models. The main window installs its implementation once it
// has built them.
class WorkflowPages
{
public:
    virtual ~WorkflowPages() = default;
    virtual QObject* printerMeasurementModel() const = 0;
    virtual QObject* profileModel(bool display) const = 0;
    // Marks the measurement model's chart definition as a legacy chart (or not).
    virtual void setUseLegacyTestChart(QObject* measurementModel, bool legacy) = 0;
    // Hands the printer measurement page the workflow's measurement model and
    // connects the page to the workflow; undone by disconnectMeasurementPage.
    virtual void connectMeasurementPage(WorkFlow* workflow, QObject* measurementModel) = 0;
    virtual void disconnectMeasurementPage(WorkFlow* workflow) = 0;
};
