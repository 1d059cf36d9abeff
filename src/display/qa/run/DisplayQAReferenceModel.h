#pragma once

#include "colour/Patch.h"
#include "records/display/measurement/DisplayInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QString>

class DisplayProfileOptionsInfo;
class DisplayQAReferenceInfo;

// The QA reference page's model: it takes over the chosen display with its active profile, decides
// whether that profile can serve a QA (it carries the luminance and adaptation tags the run converts
// with, and was made by this product), and keeps the reference patches in the QA record.
class DisplayQAReferenceModel : public QObject
{
    Q_OBJECT

public:
    DisplayQAReferenceModel(DisplayQAReferenceInfo* record, DisplayProfileOptionsInfo* displayOptions);

    // True when the display, its profile or its identity changed.
    bool selectDisplay(const DisplayInfo& display);
    bool checkActiveProfile(QString& message);
    void setReferencePatches(const QString& name, const KcCT::PatchList_t& patches);
    KcCT::PatchList_t& referencePatches();
    // Writes the reference as a CxF measurement file; a reference without measurements writes nothing.
    bool saveReference(const QString& path);
    void enterWorkflow();
    QString activeProfilePath() const;
    QString activeProfileFileName() const;
    QString patchSetName() const { return m_patchSetName; }
    void setPatchSetType(int type) { m_patchSetType = type; }
    int patchSetType() const { return m_patchSetType; }
    void setStandardName(const QString& name) { m_standardName = name; }
    QString standardName() const { return m_standardName; }
    const DisplayQAReferenceInfo& record() const { return *m_record; }
    void setSettingsName(const QString& name);

signals:
    void sgUpdateView(bool canQA);
    void sgWorkflowChanged(eWorkflowType workflow);
    void sgReferencePatchesUpdated();

private:
    DisplayQAReferenceInfo* m_record;
    DisplayProfileOptionsInfo* m_displayOptions;
    QString m_patchSetName;
    int m_patchSetType = 0;
    QString m_standardName;
};
