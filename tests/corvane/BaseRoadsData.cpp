// The base product's data comparison and device-link roads, walked through the main window as its user
// walks them (see BaseRoads.h): the comparison starts from two measurements of a control wedge the road
// prints and reads itself on the print QA pages, the link from a printer profile it makes.
#include "BaseQualityRoads.h"
#include "BaseRoads.h"
#include "PrintedChartSheets.h"
#include "RoadFileDialogs.h"
#include "RoadSteps.h"
#include "analysis/DataAnalysisView.h"
#include "colour/ReferenceProfiles.h"
#include "engine/Profile.h"
#include "os/CheckedFileWriter.h"
#include "shell/MainFrame.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <lcms2.h>

#include <cstdio>

using namespace road;

namespace {

// The advanced selector's button of that name, from the landing page.
bool openAdvanced(MainFrame& window, const char* name, const QString& what)
{
    window.onHomeButtonClicked();
    return clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) && clickNamed(window, name, what);
}

// ---- datacompare ------------------------------------------------------------------------------

// Where the program asks which calibration standard readings were taken in, the user, who does not
// know, keeps what it proposes.
class DeclarationAnswerer : public QObject
{
public:
    DeclarationAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* buttons = dialog && dialog->inherits("ImportDeclareAndConvertDialog")
                                ? dialog->findChild<QDialogButtonBox*>()
                                : nullptr;
            if (!buttons || !buttons->button(QDialogButtonBox::Ok))
                return;
            auto* standard = dialog->findChild<QComboBox*>();
            std::printf("datacompare road: declared as %s\n",
                        qPrintable(standard ? standard->currentText() : QString()));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        m_timer.start(300);
    }

private:
    QTimer m_timer;
};

// The step's Load, the file typed into the program's dialog, and the step marked done once the page
// took it.
bool loadDataSet(MainFrame& window, FileNameTyper& typer, const QString& path, eWorkflowStep step)
{
    typer.plan(path);
    if (!clickNamed(window, "_importButton", QStringLiteral("Load")))
        return false;
    if (!waitFor([&window, step] { return stepDone(window, step); }, stepTimeoutMs))
        return fail(QStringLiteral("%1 was not taken as %2 (%3)")
                        .arg(QFileInfo(path).fileName(), WorkflowModel::stepName(step), pageSeen(window)));
    std::printf("datacompare road: %s loaded as %s\n", qPrintable(QFileInfo(path).fileName()),
                qPrintable(WorkflowModel::stepName(step)));
    return true;
}

// The column of the detail table whose header names that quantity.
int columnNamed(const QAbstractItemModel& table, const QString& header)
{
    for (int column = 0; column < table.columnCount(); ++column)
        if (table.headerData(column, Qt::Horizontal).toString().contains(header))
            return column;
    return -1;
}

// Every row of the table holds a delta E, and the page's average and maximum show figures.
bool showsDeltaE(DataAnalysisView& report)
{
    const QAbstractItemModel* table = report.detailTable();
    const int column = table ? columnNamed(*table, QStringLiteral("DeltaE")) : -1;
    if (!table || table->rowCount() == 0 || column < 0)
        return fail(QStringLiteral("the comparison shows no delta E column (%1 rows)")
                        .arg(table ? table->rowCount() : 0));
    for (int row = 0; row < table->rowCount(); ++row) {
        bool number = false;
        const double value = table->index(row, column).data().toString().toDouble(&number);
        if (!number || value < 0)
            return fail(QStringLiteral("patch %1 has no delta E: '%2'")
                            .arg(row + 1)
                            .arg(table->index(row, column).data().toString()));
    }
    auto* average = report.findChild<QLabel*>(QStringLiteral("_deltaEValLbl"));
    auto* maximum = report.findChild<QLabel*>(QStringLiteral("_avgDeltaEMaxValLbl"));
    // Each figure is shown with the count of patches it is taken over: "0.02   (54)".
    const auto figure = [](QLabel* label, bool* shown) {
        *shown = false;
        if (label)
            label->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble(shown);
    };
    bool averageShown = false;
    bool maximumShown = false;
    figure(average, &averageShown);
    figure(maximum, &maximumShown);
    if (!averageShown || !maximumShown)
        return fail(QStringLiteral("the comparison shows no average and maximum delta E ('%1', '%2')")
                        .arg(average ? average->text() : QString(), maximum ? maximum->text() : QString()));
    std::printf("datacompare road: %d patches compared in %s, average delta E %s, maximum %s\n",
                table->rowCount(), qPrintable(table->headerData(column, Qt::Horizontal).toString()),
                qPrintable(average->text()), qPrintable(maximum->text()));
    return true;
}

bool walkDataCompareRoad(MainFrame& window)
{
    const QString home = QDir(qEnvironmentVariable("HOME")).path();
    const QString first = home + QStringLiteral("/approved.mxf");
    const QString second = home + QStringLiteral("/production.mxf");
    if (!measureTwoPrints(window, first, second))
        return false;
    if (!openAdvanced(window, "btnDataAnalysis", QStringLiteral("Data Analysis")))
        return false;
    FileNameTyper typer;
    DeclarationAnswerer declarations;
    if (!loadDataSet(window, typer, first, eWorkflowStep::DataSetA) || !next(window) ||
        !loadDataSet(window, typer, second, eWorkflowStep::DataSetB) || !next(window))
        return false;
    DataAnalysisView* report = nullptr;
    if (!waitFor(
            [&window, &report] {
                QWidget* page = window.currentPage();
                report = qobject_cast<DataAnalysisView*>(page);
                if (!report && page)
                    report = page->findChild<DataAnalysisView*>();
                return report && report->isVisible();
            },
            stepTimeoutMs))
        return fail(QStringLiteral("Next did not lead to the comparison (%1)").arg(pageSeen(window)));
    // The page compares a pair it has just accepted at once; Analyze is offered only when it has not.
    if (!report->isAnalysed() &&
        !click(button(report, QStringLiteral("_AnalyzeButton")), QStringLiteral("Analyze")))
        return false;
    if (!waitFor([report] { return report->isAnalysed(); }, stepTimeoutMs))
        return fail(QStringLiteral("the two data sets were not compared"));
    picture(QStringLiteral("base-data-compare.png"), &window);
    return showsDeltaE(*report);
}

// ---- devicelink -------------------------------------------------------------------------------

// A display profile among the colour profiles of the system: it holds no measured printer colours, so
// it cannot be a link's source.
QString installDisplayProfile()
{
    const QString source = KcCT::ReferenceProfiles::srgbProfilePath();
    const QString installed = Profile::systemColorDirectory() + QFileInfo(source).fileName();
    if (!QFileInfo::exists(installed) && !os::CheckedFileWriter::copyFile(source, installed)) {
        fail(QStringLiteral("the display profile %1 could not be installed").arg(source));
        return QString();
    }
    return installed;
}

// The entry of the list that is the profile of that file: the list names each profile once, by the copy
// it found first (the user's colour folder or the hot folder a profile was also copied to).
int entryOf(const QComboBox& profiles, const QString& path)
{
    for (int item = 1; item < profiles.count(); ++item)
        if (QFileInfo(profiles.itemData(item).toString()).fileName() == QFileInfo(path).fileName())
            return item;
    return -1;
}

// The source list leaves the display profile out and says beside it why.
bool displayProfileRefused(MainFrame& window, const QString& display)
{
    auto* sources = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbSourceProfile"));
    auto* note = window.currentPage()->findChild<QLabel*>(QStringLiteral("lblSourceNote"));
    if (!sources || entryOf(*sources, display) > 0)
        return fail(QStringLiteral("the source list offers the display profile %1").arg(display));
    if (!note || !note->isVisible() || !note->text().contains(QStringLiteral("measured colours")))
        return fail(QStringLiteral("the source page does not say why a profile is not listed"));
    std::printf("devicelink road: %s\n", qPrintable(note->text()));
    settledPicture(QStringLiteral("base-device-link-source.png"), &window);
    return true;
}

// With "None" still chosen as the source, Next does not lead on: the page stays and says why.
bool emptySourceHeldBack(MainFrame& window)
{
    auto* sources = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbSourceProfile"));
    if (!sources || !waitFor([sources] { return sources->isVisible(); }, stepTimeoutMs) ||
        sources->currentIndex() != 0)
        return fail(QStringLiteral("the source page does not start with \"None\" (%1)")
                        .arg(sources ? sources->currentText() : QStringLiteral("no list")));
    const int before = boxesAsked.size();
    if (!next(window))
        return false;
    if (!waitFor([before] { return boxesAsked.size() > before; }, stepTimeoutMs) ||
        !boxesAsked.last().contains(QStringLiteral("source profile")))
        return fail(
            QStringLiteral("Next with \"None\" as the source said nothing (%1)").arg(pageSeen(window)));
    if (window.currentPageStep() != eWorkflowStep::SelectSourceProfile)
        return fail(QStringLiteral("Next went on with \"None\" as the source (%1)").arg(pageSeen(window)));
    std::printf("devicelink road: Next with \"None\" as the source: %s\n", qPrintable(boxesAsked.last()));
    return true;
}

// The profile of that path chosen in the page's list of that name.
bool chooseProfile(MainFrame& window, const char* list, const QString& path)
{
    QComboBox* profiles = nullptr;
    const auto offered = [&window, &profiles, list, &path] {
        profiles =
            window.currentPage() ? window.currentPage()->findChild<QComboBox*>(QLatin1String(list)) : nullptr;
        return profiles && profiles->isVisible() && entryOf(*profiles, path) > 0;
    };
    if (!waitFor(offered, stepTimeoutMs)) {
        QStringList items;
        for (int item = 0; profiles && item < profiles->count(); ++item)
            items << profiles->itemText(item);
        return fail(
            QStringLiteral("%1 is not offered in %2 (%3; %4)")
                .arg(QFileInfo(path).fileName(), QLatin1String(list), items.join(", "), pageSeen(window)));
    }
    const int index = entryOf(*profiles, path);
    profiles->setCurrentIndex(index);
    emit profiles->activated(index);
    std::printf("devicelink road: %s chosen in %s\n", qPrintable(profiles->currentText()), list);
    return true;
}

// Create builds the link; the page shows the three profiles' names, and lcms2 reads the saved file as a
// link from the RGB printer's colours to the CMYK printer's.
bool buildTheLink(MainFrame& window)
{
    // The link's page comes after the preferences, which the user leaves as they are.
    if (!nextUntil(window, eWorkflowStep::DeviceLinkProfile, 3))
        return false;
    const QString link = createProfileIntoColourFolder(window);
    if (link.isEmpty())
        return false;
    // The build ends with the link's names shown.
    auto* result = window.currentPage()->findChild<QLabel*>(QStringLiteral("lblDeviceLinkProfile"));
    if (!waitFor(
            [&window, result] {
                return stepDone(window, eWorkflowStep::DeviceLinkProfile) && result && result->isVisible();
            },
            stepTimeoutMs))
        return fail(QStringLiteral("the page does not show the link it built (%1)").arg(pageSeen(window)));
    for (const char* label : {"lblSourceProfile", "lblDestinationProfile", "lblDeviceLinkProfile"})
        if (auto* shown = window.currentPage()->findChild<QLabel*>(QLatin1String(label)))
            std::printf("devicelink road: %s\n", qPrintable(shown->text()));
    picture(QStringLiteral("base-device-link.png"), &window);
    return profileIs(link, cmsSigLinkClass, cmsSigRgbData, {cmsSigCmykData});
}

bool walkDeviceLinkRoad(MainFrame& window)
{
    // The destination is the program's own CMYK profile, which the list offers as it is.
    const QString destination = KcCT::ReferenceProfiles::cmykProfilePath();
    const QString display = installDisplayProfile();
    const QString source = display.isEmpty()
                               ? QString()
                               : profileThePrinter(window, PrintedChartSheets::rgbQueueName(), cmsSigRgbData);
    if (source.isEmpty())
        return false;
    window.onHomeButtonClicked();
    if (!clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) ||
        !choose(shownList(window, "cbColorSpace"), QStringLiteral("CMYK"), QStringLiteral("device")) ||
        !clickNamed(window, "btnLinkProfiling", QStringLiteral("Device Link Profiling")))
        return false;
    if (!emptySourceHeldBack(window))
        return false;
    if (!chooseProfile(window, "cbSourceProfile", source) || !displayProfileRefused(window, display) ||
        !waitFor([&window] { return stepDone(window, eWorkflowStep::SelectSourceProfile); }, stepTimeoutMs) ||
        !next(window))
        return fail(QStringLiteral("the source profile was not taken (%1)").arg(pageSeen(window)));
    if (!chooseProfile(window, "cbDestinationProfile", destination) ||
        !waitFor([&window] { return stepDone(window, eWorkflowStep::SelectDestinationProfile); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the destination profile was not taken (%1)").arg(pageSeen(window)));
    return buildTheLink(window);
}

} // namespace

bool isDataRoad(const QString& road)
{
    return road == QLatin1String("datacompare") || road == QLatin1String("devicelink");
}

bool walkDataRoad(MainFrame& window, const QString& road)
{
    return road == QLatin1String("datacompare") ? walkDataCompareRoad(window) : walkDeviceLinkRoad(window);
}
