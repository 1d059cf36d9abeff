/*
 * Passes workflow file and print-QA requests on to the profile workflow model, the QA record and
 * the chart given to the constructor, and keeps nothing but those three pointers. Saving and
 * loading run through the workflow model, while wedge patches travel from the QA record into the
 * chart's core patches. The pointers are used without a null test, so all three objects must exist
 * and outlive this one.
 */
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"

#include "printer/profilesettings/CreateProfileWorkflowModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"

PrinterWorkflowFilesModel::PrinterWorkflowFilesModel(CreateProfileWorkflowModel* files, PrinterQAInfo* qa,
                                                     TestChartInfo* chart)
    : m_files(files), m_qa(qa), m_chart(chart)
{
}

QObject* PrinterWorkflowFilesModel::filesModel() const
{
    return m_files;
}

bool PrinterWorkflowFilesModel::saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes)
{
    return m_files->saveProfileWorkflow(filePath, attributes);
}

bool PrinterWorkflowFilesModel::savePrintQAWorkflow(const QString& filePath,
                                                    const WorkflowAttributes& attributes)
{
    return m_files->saveQAWorkflow(filePath, *m_qa, attributes);
}

bool PrinterWorkflowFilesModel::loadWorkflow(const QString& filePath, WorkflowAttributes& attributes)
{
    // The QA record goes along on every load, though saveWorkflow() leaves it out.
    return m_files->loadProfileWorkflow(filePath, *m_qa, attributes);
}

TestChartColorSpace PrinterWorkflowFilesModel::chartColorSpace() const
{
    return m_files->chartColorSpace();
}

int PrinterWorkflowFilesModel::chartPageCount() const
{
    return m_chart->pageCount();
}

void PrinterWorkflowFilesModel::applyControlWedge(int rows, int columns)
{
    // The wedge's patches go in just as the QA record holds them, with no matching against the
    // reference, and the chart becomes CMYK whatever it was before.
    m_chart->setColorSpace(ColorSpaceCMYK);
    m_chart->setNumberPatchRows(rows);
    m_chart->setNumberPatchColumns(columns);
    m_chart->setCorePatches(m_qa->controlWedgePatches());
}

bool PrinterWorkflowFilesModel::matchReferenceToWedge()
{
    // The match is tried on a local list, and the chart gets that list only on success. After a
    // false return the chart still has its earlier patches. Colour space, rows and columns are not
    // set here, unlike in applyControlWedge().
    KcCT::PatchList_t wedge = m_qa->controlWedgePatches();
    const int type = m_qa->controlWedgeType();
    if (!ControlWedgeCatalogue::matchReferenceToControlWedge(
            wedge, m_qa->referencePatches(), ControlWedgeCatalogue::controlWedgeTableEntry(type, 0)))
        return false;
    m_chart->setCorePatches(wedge);
    return true;
}

int PrinterWorkflowFilesModel::controlWedge() const
{
    return m_qa->controlWedgeType();
}

void PrinterWorkflowFilesModel::setControlWedge(int wedge)
{
    m_qa->setControlWedgeType(wedge);
}

QString PrinterWorkflowFilesModel::controlWedgeName(int wedge) const
{
    return ControlWedgeTables::storedName(wedge);
}

int PrinterWorkflowFilesModel::controlWedgeForName(const QString& name) const
{
    return ControlWedgeTables::typeFromName(name);
}

QString PrinterWorkflowFilesModel::referenceFilePath() const
{
    return m_qa->referenceFileName();
}

void PrinterWorkflowFilesModel::setReferenceFilePath(const QString& path)
{
    m_qa->setReferenceFileName(path);
}
