/*
 * Turns the analysis on the page into files: HTML or PDF reports, an entry in a display's trend
 * file, and an XML report. The report actions ask for a path first and give up quietly on cancel;
 * after a successful write they remember the folder under a settings key of their own, where the
 * next dialog starts. The chooser that stands in for the native save dialog is shared by all
 * views. Both HTML/PDF reports run through one routine, which reads the detail table, the current
 * standard and the overall verdict.
 */
#include "analysis/DataAnalysisView.h"

#include "analysis/AnalysisLog.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/IndexMaskProxyModel.h"
#include "analysis/MeasurementDetailModel.h"
#include "analysis/QADataReportWriter.h"
#include "analysis/QAReportFile.h"
#include "cgats/IDEAllianceOptionsDialog.h"
#include "cgats/IDEAllianceOptionsInfo.h"
#include "display/qa/trends/DisplayQATrendingFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "ui_DataAnalysisForm.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkFlow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// The page's report actions: the data analysis and verification reports, as HTML or PDF, the
// display QA result added to the display's trend, and the quality-report XML of a print QA run.

namespace {

DataAnalysisView::SaveChooser& saveChooser()
{
    // The function-local static is built on first use and starts out empty, which selects the
    // native Qt dialog.
    static DataAnalysisView::SaveChooser chooser;
    return chooser;
}

// The path the user picks for a file named name in the folder last used under key (the home folder
// at first); empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& key, const QString& caption, const QString& name,
                    const QString& filters, QString* filter)
{
    QString folder = PalvixSettings::instance()->value(key).toString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    // With nothing stored and a home folder of /home/user, the name NewQAReport is proposed as
    // /home/user/NewQAReport on a system whose separator is a slash.
    const QString proposed = folder + QDir::separator() + name;
    const QString chosen = saveChooser()
                               ? saveChooser()(parent, caption, proposed, filters, filter)
                               : QFileDialog::getSaveFileName(parent, caption, proposed, filters, filter);
    // The suffix follows the filter the user picked; if the dialog reported none, the whole filter
    // list is handed over instead.
    return FileChoice::withSuffix(chosen, filter && !filter->isEmpty() ? *filter : filters);
}

} // namespace

// Hands back the chooser that was installed before, so a caller can restore it afterwards.
// Installing an empty one brings the native dialog back.
DataAnalysisView::SaveChooser DataAnalysisView::setSaveChooser(SaveChooser chooser)
{
    SaveChooser previous = saveChooser();
    saveChooser() = std::move(chooser);
    return previous;
}

// ---- Reports -----------------------------------------------------------------------------------

void DataAnalysisView::on_btnSaveReport_clicked()
{
    // Any report kind other than 0 or 1 makes the button do nothing.
    if (m_reportKind == 0)
        onSaveAsDataAnalysisButtonPressed();
    else if (m_reportKind == 1)
        onSaveAsQAReportButtonPressed();
}

void DataAnalysisView::onSaveAsDataAnalysisButtonPressed()
{
    saveReport(false);
}

void DataAnalysisView::onSaveAsQAReportButtonPressed()
{
    saveReport(true);
}

// Writes either report from the detail table: pick the path, prepare the writer's settings, mask
// the rows if the wedge calls for it, save, then remember the folder. The flag selects the
// settings key, the texts and how much the writer is told; without a table it logs an error before
// any dialog opens.
void DataAnalysisView::saveReport(bool qa)
{
    MeasurementDetailModel* table = m_form->_measurementDetailControl->detailModel();
    if (!table) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             qa ? QStringLiteral("DataAnalysisView::onSaveAsQAReportButtonPressed(): "
                                                 "getSourceModel() failed.")
                                : QStringLiteral("DataAnalysisView::onSaveAsDataAnalysisButtonPressed(): "
                                                 "getSourceModel() failed."));
        return;
    }
    const QString key = qa ? QStringLiteral("QAReportPath") : QStringLiteral("DataComparePath");
    const QString title = !qa           ? tr("Data Analysis")
                          : m_printerQA ? tr("Verification Print")
                                        : tr("Verification Display");
    const QString caption = qa ? tr("Save QA report as") : tr("Save data analysis report as");
    QString filter;
    const QString path = askSavePath(this, key, caption, qa ? tr("NewQAReport") : tr("NewDataAnalysisReport"),
                                     tr("HTML (*.html);;PDF (*.pdf)"), &filter);
    if (path.isEmpty())
        return;
    // The format is decided by the filter chosen in the dialog, not by the suffix of the path.
    const bool pdf = QAReportFile::isPdfFilter(filter);
    DetailDataMapper* deltaE = table->getDeltaE(m_deltaEType);
    const int deviceKind = table->deviceColorMode();
    // The lambda captures locals by reference, so it must be run before this method returns and
    // must not be stored.
    const QAReportFile::SetUp setUp = [&](QADataReportWriter& writer) {
        writer.setTitle(title);
        writer.setAnalysisModel(m_model);
        writer.setDeltaEMapper(deltaE);
        if (!qa) {
            // A device kind of 0 is replaced by 2 here, while the verification report below passes
            // 0 on unchanged. The early return keeps criteria and verdict out of the plain data
            // analysis report.
            writer.setColorMode(QADataReportWriter::colorModeForDeviceKind(deviceKind == 0 ? 2 : deviceKind));
            writer.setQAReport(false);
            return;
        }
        writer.setCriteria(m_statistics.currentStandard());
        writer.setResultText(m_overallPass ? tr("Passed.") : tr("Failed."));
        writer.setPassed(m_overallPass);
        writer.setPrintReport(m_printerQA);
        writer.setQAReport(true);
        writer.setPdfOutput(pdf ? 1 : 0);
        // In the display QA workflow the colour mode is fixed at 3, whatever device kind the table
        // reports.
        writer.setColorMode(WorkFlow::currentType() == eWorkflowType::DisplayQA
                                ? 3
                                : QADataReportWriter::colorModeForDeviceKind(deviceKind));
    };
    // The mask depends on wedge and standard alone, so it applies to both report kinds. This
    // pointer owns the proxy and has to live until the save is done, since the save gets a raw
    // pointer. A null mask means the full table is written.
    std::unique_ptr<IndexMaskProxyModel> masked = japanColorMask(table);
    QString error;
    if (!QAReportFile::save(path, pdf, masked ? static_cast<QAbstractItemModel*>(masked.get()) : table, setUp,
                            error)) {
        // A report that could not be written is an error of the action, told like the writer's own.
        WorkFlow::getInstance()->showCritical(error);
        return;
    }
    // Reached after a successful save, so a cancelled or failed one leaves the remembered folder
    // as it was. The file name is dropped: /home/user/qa/report.pdf stores /home/user/qa.
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setValue(key, QFileInfo(path).absolutePath());
    settings->sync();
}

std::unique_ptr<IndexMaskProxyModel> DataAnalysisView::japanColorMask(QAbstractItemModel* table) const
{
    const PrinterQAInfo* qa = m_model->printerQAInfo();
    // Without print QA information the wedge becomes -1, which matches neither 13 nor 14 and so
    // gives no mask.
    const int wedge = qa ? qa->controlWedgeType() : -1;
    StandardCriteria* current = m_statistics.currentStandard();
    // Wedge and standard must belong together: wedge 13 with the standard for wedge 14 selected
    // gets no mask. The standards are compared by address, so the current one has to be the very
    // object the statistics hold.
    if ((wedge != 13 && wedge != 14) ||
        current != m_statistics.standard(wedge == 13 ? QualityStatistics::kJapanColor1617Wedge13
                                                     : QualityStatistics::kJapanColor1617Wedge14))
        return nullptr;
    auto mask =
        std::make_unique<IndexMaskProxyModel>(ControlWedgeCatalogue::controlWedgeTableEntry(wedge, 0));
    // The proxy does not take ownership of the table, so the table must outlive the returned mask.
    mask->setSourceModel(table);
    return mask;
}

// ---- Trend -------------------------------------------------------------------------------------

void DataAnalysisView::on_btnAddToTrending_clicked()
{
    // The display name was kept when the analysis ran, and the value added is the overall mean
    // delta E of the current statistics. The returned flag decides which of the two messages
    // appears.
    if (!DisplayQATrendingFile::addMeasurement(m_trendDisplay, m_statistics.overallMeanDeltaE())) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), tr("Error"),
                                            tr("Unable to add measurement to the trend file."),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
        tr("This measurement was successfully added to the trend file."), QMessageBox::Ok, QMessageBox::Ok);
}

// ---- Quality-report XML ------------------------------------------------------------------------

void DataAnalysisView::on_btnIDEAlliance_clicked()
{
    // The table serves here as a sign that there is something to report; the export itself is
    // written by the analysis model.
    if (!m_form->_measurementDetailControl->detailModel()) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("DataAnalysisView::on_btnIDEAlliance_clicked(): getSourceModel() failed."));
        return;
    }
    IDEAllianceOptionsInfo options;
    {
        // The inner block destroys the options dialog before the save dialog opens, so the
        // accepted options are copied out first. Cancelling leaves without writing anything.
        IDEAllianceOptionsDialog dialog(options, NativeMessageBox::parentFor(this));
        if (dialog.exec() != QDialog::Accepted)
            return;
        options = dialog.options();
    }
    const QString key = QStringLiteral("IDEAllianceXMLPath");
    QString filter;
    const QString path = askSavePath(nullptr, key, tr("Export IDEAlliance Report as"),
                                     tr("NewIDEALLianceReport.xml"), QStringLiteral("*.xml"), &filter);
    // The order of the tests matters: an empty path ends the action before the model is asked to
    // write. A failed write also returns here, so the folder is stored after a success alone.
    if (path.isEmpty() || !m_model->writeIDEAllianceReport(path, options))
        return;
    PalvixSettings::instance()->setValue(key, QFileInfo(path).absolutePath());
}
