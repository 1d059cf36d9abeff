/*
 * Maps a workflow kind to an import dialog, a save folder and save filters, and a file name to the
 * way it is imported. The functions keep no state: the result follows from the arguments, and the
 * colour space goes unchanged to WorkspaceUtilities, which gives the folders. The chart-measuring
 * workflows are told apart by measuresCharts alone, so the dialog, the route and the save rules
 * agree on who uses .cmxf files.
 */
#include "printer/measurepages/MeasurementFileRules.h"

#include "assets/FileUtilities.h"
#include "assets/WorkspaceUtilities.h"

#include <QCoreApplication>

namespace MeasurementFileRules {

namespace {

using T = eWorkflowType;

// The measuring page's import dialog shows these texts, in the page's translation context.
struct PageTexts
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementViewBase)
};

} // namespace

bool measuresCharts(eWorkflowType type)
{
    return type == T::MeasureChart || type == T::SpotColorEditor;
}

ImportDialog importDialog(eWorkflowType type, int colorSpace)
{
    ImportDialog dialog;
    // The reference chart workflow is the one kind without a dialog. Its folder and filter are
    // still filled, by the last branch below.
    dialog.shown = type != T::MeasureReferenceChart;
    dialog.title = PageTexts::tr("Select measurement");
    if (type == T::PrinterProfileOptimization) {
        dialog.folder = WorkspaceUtilities::optimizationMeasurementsPath(colorSpace);
        // The ending stays out of the translated text; the result reads "Measurement Files
        // (*.mxf)".
        dialog.filter = PageTexts::tr("Measurement Files (*%1)").arg(QStringLiteral(".mxf"));
    } else if (type == T::PrinterProfileOBC) {
        dialog.folder = WorkspaceUtilities::measurementsPath(colorSpace);
        dialog.filter = PageTexts::tr("Measurement Files (*%1);;Reference Measurement Files (*%2)")
                            .arg(QStringLiteral(".mxf"), QStringLiteral(".rmxf"));
    } else if (type == T::PrinterProfileLinearization) {
        dialog.folder = WorkspaceUtilities::linearizationMeasurementsPath(colorSpace);
        dialog.title = PageTexts::tr("Select linearization measurement");
        dialog.filter = PageTexts::tr("Linearization Files (*%1);; CGATS Files (*%2)")
                            .arg(QStringLiteral(".mxf"), QStringLiteral(".txt"));
    } else if (type == T::PrinterQA) {
        dialog.folder = WorkspaceUtilities::qaMeasurementsPath(colorSpace);
        dialog.title = PageTexts::tr("Select QA measurement");
        dialog.filter = PageTexts::tr("Measurement Files (*%1)").arg(QStringLiteral(".mxf"));
    } else if (measuresCharts(type)) {
        dialog.folder = WorkspaceUtilities::measureChartMeasurementsPath(colorSpace);
        dialog.title = PageTexts::tr("Select measurement-only");
        dialog.filter = PageTexts::tr("Measurement-only Files (*%1)").arg(QStringLiteral(".cmxf"));
    } else {
        dialog.folder = WorkspaceUtilities::measurementsPath(colorSpace);
        // Qt's file dialogs split the text at ";;", so this gives four kinds to choose from.
        dialog.filter =
            PageTexts::tr(
                "Measurement files (*%1);;Reference Measurement Files (*%2);;CGATS files (*%3);;CxF files "
                "(*%4)")
                .arg(QStringLiteral(".mxf"), QStringLiteral(".rmxf"), QStringLiteral(".txt"),
                     QStringLiteral(".cxf"));
    }
    return dialog;
}

Route route(const QString& fileName, eWorkflowType type)
{
    // Case does not matter: "A.MXF" counts as ".mxf". The dot is part of the ending, so "a.rmxf"
    // does not match ".mxf" and needs its own test.
    auto ends = [&fileName](const char* ending) {
        return fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    };
    if (ends(".mxf") || ends(".rmxf") || ends(".cxf"))
        return Route::Measurement;
    if (ends(".txt"))
        return Route::Cgats;
    // In the other workflows a .cmxf file falls through to None.
    if (ends(".cmxf") && measuresCharts(type))
        return Route::MeasurementOnly;
    return Route::None;
}

QString saveFolder(eWorkflowType type, int colorSpace)
{
    switch (type) {
    case T::PrinterProfileLinearization:
        return WorkspaceUtilities::linearizationMeasurementsPath(colorSpace);
    case T::PrinterProfileOptimization:
        return WorkspaceUtilities::optimizationMeasurementsPath(colorSpace);
    case T::PrinterQA:
        return WorkspaceUtilities::qaMeasurementsPath(colorSpace);
    // Reference charts are saved in a folder of their own, while importDialog names the general
    // measurements folder for this kind.
    case T::MeasureReferenceChart:
        return WorkspaceUtilities::measureReferenceMeasurementsPath(colorSpace);
    default:
        return measuresCharts(type) ? WorkspaceUtilities::measureChartMeasurementsPath(colorSpace)
                                    : WorkspaceUtilities::measurementsPath(colorSpace);
    }
}

QStringList saveFilters(eWorkflowType type)
{
    // The order of the list is the order of the choices: .cmxf, .cxf, .txt for the chart-measuring
    // workflows, and .mxf, .rmxf, .cxf, .txt for a profile workflow.
    QStringList filters;
    if (measuresCharts(type)) {
        filters << PageTexts::tr("Measurement-only Files (*%1)").arg(QStringLiteral(".cmxf"));
    } else if (type == T::MeasureReferenceChart) {
        filters << PageTexts::tr("Reference Measurement Files (*%1)").arg(QStringLiteral(".rmxf"));
    } else {
        filters << PageTexts::tr("Measurement Files (*%1)").arg(QStringLiteral(".mxf"))
                << PageTexts::tr("Reference Measurement Files (*%1)").arg(QStringLiteral(".rmxf"));
    }
    filters << PageTexts::tr("CxF Files (*%1)").arg(QStringLiteral(".cxf"))
            << PageTexts::tr("Tab Delimited Text files (TDT) (*.txt)");
    return filters;
}

// An empty title becomes the translated "My measurement". A "/" that replaceIllegalCharacters
// leaves in place would separate folders in a path, so it is replaced here: "Matte 1/2" then
// becomes "Matte 1-2".
QString proposedName(const QString& title)
{
    const QString name = title.isEmpty() ? PageTexts::tr("My measurement") : title;
    return FileUtilities::instance()->replaceIllegalCharacters(name).replace(QLatin1Char('/'),
                                                                             QLatin1Char('-'));
}

} // namespace MeasurementFileRules
