#pragma once

#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The model of the display patch set step: which patches a display or
// projector profile is measured with, kept in the measurement record one list
// per kind (the engine's first and second preview, spot colours, image colours).
class DisplayPatchSetModel : public QObject
{
    Q_OBJECT

public:
    DisplayPatchSetModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurements);

    static const QMap<int, QString>& patchSetSizeNames();
    KcCT::PatchList_t& kindPatches(int kind);
    void setKindPatches(int kind, const KcCT::PatchList_t& patches);
    int patchSetSize() const;
    void setPatchSetSize(int size);
    void regenerateDefaultPatches();
    bool defaultPatchesMeasured() const;
    QString currentDisplayProfilePath() const;
    QString imageFilePath() const;
    void setImageFilePath(const QString& path);
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    void onWorkflowTypeChanged(bool initData);
    // The main window's entry into a display workflow.
    Q_INVOKABLE void onEnterWorkflow(bool initData) { onWorkflowTypeChanged(initData); }
    bool savePatchSet(const QString& path);
    bool loadPatchSet(const QString& path);
    bool loadPatchSetFromProfile(const QString& path);

signals:
    void sgWorkflowChanged(eWorkflowType workflow, bool initData);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgSetPageTitle(QString pageTitle);

private:
    void onLoaded(const QString& path);

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurements;
    QString m_title;
};
