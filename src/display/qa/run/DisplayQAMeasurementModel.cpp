/*
 * Gates the start of a QA run on the shared record and, when the run ends, passes that record on
 * or asks for a clear.
 */
#include "display/qa/run/DisplayQAMeasurementModel.h"

#include "records/display/options/DisplayProfileOptionsInfo.h"

#include <QFileInfo>

DisplayQAMeasurementModel::DisplayQAMeasurementModel(DisplayQAReferenceInfo* record,
                                                     DisplayProfileOptionsInfo* options)
    : m_record(record), m_options(options)
{
}

QString DisplayQAMeasurementModel::settingsName() const
{
    return m_options ? m_options->settingsName() : QString();
}

bool DisplayQAMeasurementModel::canStart() const
{
    // The record must be non-null; the options alone may be null. The file check runs at each
    // call, so a profile deleted after its selection blocks the start.
    return m_record->canQA && !m_record->referencePatches.isEmpty() &&
           QFileInfo(m_record->activeProfilePath).isFile();
}

void DisplayQAMeasurementModel::onMeasurementsDone(bool success)
{
    if (success)
        emit sgDisplayQAMeasurements(DisplayQAReferenceInfo(*m_record));
    else
        emit sgClearDisplayQAMeasurements();
}

void DisplayQAMeasurementModel::onReferenceFileSelected(const QString& referenceFile)
{
    m_record->referenceName = referenceFile;
}
