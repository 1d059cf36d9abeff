#pragma once

#include "colour/Patch.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include <QObject>
#include <QString>

class DisplayProfileOptionsInfo;

// The QA measurement step's model: after a run it hands a copy of the QA record with the
// measured patches to the data analysis page, or tells that page to clear what it shows.
class DisplayQAMeasurementModel : public QObject
{
    Q_OBJECT

public:
    DisplayQAMeasurementModel(DisplayQAReferenceInfo* record, DisplayProfileOptionsInfo* options);

    int displayIndex() const { return m_record->displayIndex; }
    const KcCT::PatchList_t& referencePatches() const { return m_record->referencePatches; }
    const KcCT::PatchList_t& measuredPatches() const { return m_record->measuredPatches; }
    QString activeProfilePath() const { return m_record->activeProfilePath; }
    bool canQA() const { return m_record->canQA; }
    QString settingsName() const;
    bool fastMode() const { return DisplayQAReferenceInfo::fastMode(); }
    void setFastMode(bool on) { DisplayQAReferenceInfo::setFastMode(on); }
    // Start is offered for a fit profile that exists and a reference of at least one patch.
    bool canStart() const;

public slots:
    void onMeasurementsDone(bool success);
    void onReferenceFileSelected(const QString& referenceFile);

signals:
    void sgDisplayQAMeasurements(const DisplayQAReferenceInfo& record);
    void sgClearDisplayQAMeasurements();

private:
    DisplayQAReferenceInfo* m_record;
    DisplayProfileOptionsInfo* m_options;
};
