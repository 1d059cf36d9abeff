// Verifies a 1617-patch control-wedge measurement against its reference on the QA report page (detail
// table, statistics of the wedge's standard, pass or fail) and writes its HTML and PDF reports; prints
// the median time of five runs of each, and the processor time beside it, which a busy machine does not
// stretch. A folder named on the command line keeps the last reports.
#include "../analysis/BenchData.h"

#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/QADataReportWriter.h"
#include "analysis/QAReportFile.h"
#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace KcCT;
using bench::dataSet;
using bench::kPatches;
using bench::kRuns;
using bench::median;

namespace {

constexpr int kIt874Wedge = 4;

// std::clock counts the processor time of the whole process, threads included, so the result can
// exceed the wall time. On POSIX, where CLOCKS_PER_SEC is 1000000, 250000 ticks become 250 ms.
double processorMs(std::clock_t since)
{
    return double(std::clock() - since) * 1000.0 / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget; declared first, it is also destroyed
    // after the page.
    QApplication application(argc, argv);
    // The swatches convert through the reference profiles, where the build puts them.
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkFlow::switchTo(eWorkflowType::PrinterQA);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    // The model takes the addresses of chart and qa, and the page that of the model, so this order
    // of declaration keeps each alive until its user is gone.
    TestChartInfo chart;
    PrinterQAInfo qa;
    qa.setControlWedgeType(kIt874Wedge);
    qa.setControlWedgePatches(dataSet(0.02));
    TestChartInfo reference;
    reference.setCorePatches(dataSet(0.0));
    // Called before the clock starts, so whatever this call has to do is not charged to the first
    // verification.
    reference.currentPatches();
    DataAnalysisModel model(&chart, &qa, nullptr);
    model.setSelectedMeasurementCondition(kDataSetA, kIlluminationM2);
    model.setSelectedMeasurementCondition(kDataSetB, kIlluminationM2);
    DataAnalysisView page(&model);
    page.setCriteriaWidget(new CriteriaPassFailWidget);
    page.setShowTolerances(true);
    page.setReportKind(1);
    // Wall and processor times are kept apart, and each series gets its own median, so the two
    // figures printed side by side may come from different runs.
    std::vector<double> verifications;
    std::vector<double> html;
    std::vector<double> pdf;
    std::vector<double> verificationCpu;
    std::vector<double> htmlCpu;
    std::vector<double> pdfCpu;
    QTemporaryDir scratch;
    // The scratch folder is deleted on exit. In a named folder each run overwrites the same two
    // file names, which leaves the last run's reports.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path());
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        std::clock_t cpu = std::clock();
        page.onQAReferenceFileSelected(reference);
        verifications.push_back(clock.nsecsElapsed() / 1e6);
        verificationCpu.push_back(processorMs(cpu));
        // Guards against timing a verification that did nothing: the page must report itself
        // analysed, with one detail row per patch. The check comes after both times are taken, so
        // it adds nothing to them.
        if (!page.isAnalysed() || page.detailTable()->rowCount() != kPatches) {
            std::fprintf(stderr, "the verification did not run\n");
            return 1;
        }
        bool asPdf = false;
        // The lambda captures asPdf by reference, so one definition serves both formats and sees
        // the value set just before each save. It also reads the page's current standard, which is
        // why the reports come after the verification.
        const auto setUp = [&](QADataReportWriter& writer) {
            writer.setTitle(QStringLiteral("Verification Print"));
            writer.setAnalysisModel(&model);
            writer.setCriteria(page.statistics().currentStandard());
            writer.setQAReport(true);
            writer.setColorMode(2);
            writer.setPdfOutput(asPdf ? 1 : 0);
        };
        for (bool pdfRun : {false, true}) {
            asPdf = pdfRun;
            QString error;
            // Wall and processor clocks are both restarted for each format, so the HTML time does
            // not run into the PDF time.
            clock.restart();
            cpu = std::clock();
            if (!QAReportFile::save(
                    folder.filePath(asPdf ? QStringLiteral("report.pdf") : QStringLiteral("report.html")),
                    asPdf, page.detailTable(), setUp, error)) {
                std::fprintf(stderr, "report failed: %s\n", qPrintable(error));
                return 1;
            }
            (asPdf ? pdf : html).push_back(clock.nsecsElapsed() / 1e6);
            (asPdf ? pdfCpu : htmlCpu).push_back(processorMs(cpu));
        }
    }
    // The pass or fail shown is the page's state after the last run, while the times are medians
    // over all runs. A failed verdict does not change the exit code.
    std::printf(
        "verification of %d patches (detail table, statistics, pass %s): %.1f ms (processor %.1f ms)\n",
        kPatches, page.overallPass() ? "yes" : "no", median(verifications), median(verificationCpu));
    std::printf("HTML report: %.1f ms (processor %.1f ms)\nPDF report: %.1f ms (processor %.1f ms)\n",
                median(html), median(htmlCpu), median(pdf), median(pdfCpu));
    return 0;
}
