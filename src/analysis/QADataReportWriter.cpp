/*
 * Writes a colour comparison as one HTML page into a text stream, for the screen or for PDF: a
 * block of general facts, an optional pass/fail summary and a table with one row per patch.
 * write() drives the rest, and the methods taking a bool emit the opening or the closing half of
 * an element, so their calls have to stay paired and in order. Patches come from the model's user
 * role, data set A in column 0 and B in column 1, with the colour difference in column 2. The
 * colour mode and the flag for absent device values are settled before any output, because
 * headings and cells both depend on them. Text goes straight to the stream, so an exception from a
 * patch row leaves the earlier part of the page written.
 */
#include "analysis/QADataReportWriter.h"

#include "analysis/DataAnalysisModel.h"
#include "analysis/DetailDataMapper.h"
#include "analysis/PatchMetaType.h"
#include "analysis/QAReportSources.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/UVPrimeColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/qa/StandardCriteria.h"
#include "records/qa/Tolerance.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>

using namespace KcCT;

namespace {

// Keys handed to targetColor() and getColorValue(). The XYZ and spectral keys serve just to ask
// whether such a measurement exists; the XYZ numbers printed are converted from L*a*b*.
constexpr int kXyzSpace = 0;
constexpr int kLabSpace = 1;
constexpr int kRgbSpace = 5;
constexpr int kCmykSpace = 9;
constexpr int kSpectralSpace = 12;
// Row order of the summary, by tolerance id. It is deliberately not ascending: 4 precedes 3, and
// 13 stands between 8 and 9. An id missing from this list never appears in the report, even if the
// criteria define it.
const QList<int> kSummaryOrder{1, 2, 4, 3, 5, 6, 7, 8, 13, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19};

// Common to both outputs. One of the two header rule sets is appended after it, so a plain "th"
// rule there overrides the white background and black border colours set here for equal selectors.
const char* const kBaseRules =
    "body { font-family: \"Arial\", sans-serif; background-color: white; color: black; }\n"
    "h1 { font-size: x-large; text-align: center; color: black; }\n"
    "table, th, td { border: 1px solid black; border-collapse: collapse; margin-left: auto; "
    "margin-right: auto;\n"
    "background-color: white; text-align: center; vertical-align: middle; padding: 2px; }\n"
    "th.left { border-left-color: black; }\n"
    "tr.nolines td { border-style: none; border-color: white; };\n"
    "th.right { border-right-color: black; }\n"
    "th.wide { width: 1cm; }\n"
    "th.upper { border-bottom-color: white; }\n"
    "th.sum { background-color: black; text-align: left; }\n"
    "table.measure { font-size: 6pt; }\n"
    "td { }\n"
    "td.wr { border-right-color: rgb(220, 220, 220); }\n"
    "td.left { text-align: left; }\n"
    "tr.bk0 td { background-color: white; color: black; font-size: 8pt; }\n"
    "tr.bk1 td { background-color: rgb(220, 220, 220); color: black; font-size: 8pt; }\n"
    "p.center { text-align: center; color: black; }\n";

// White text on grey needs the dark background of this same set; th.top changes the background to
// black and inherits the white text from the "th" rule.
const char* const kScreenHeaderRules =
    "th { background-color: rgb(100, 100, 100); border-right-color: white; border-left-color: white;\n"
    "font-size: 8pt; font-weight: bold; color: white; }\n"
    "th.title { background-color: white; color: black; border-style: none; }\n"
    "th.top { background-color: black; text-align: left; }\n";

// Sets no background, so headings keep the white one from the base rules with dark text.
const char* const kPdfHeaderRules = "th { font-size: 8pt; font-weight: bold; }\n"
                                    "th.title { border: 1px solid black; color: black; }\n"
                                    "th.top { text-align: left; }\n";

// Opened twice by writeTitleTable(): once for the title line, once for the general results.
const char* const kTitleTableTag = "<table style='border-style: none; padding: 8px;' width='95%'>";
// The fixed part must stay free of "." because the filled cell goes through localizeDecimalPoint()
// as a whole.
const char* const kThreeValues = "<td class=\"left\">&ensp;%1&emsp;&emsp;%2&emsp;&emsp;%3</td>";
const char* const kFourValues = "<td class=\"left\">&ensp;%1&emsp;&emsp;%2&emsp;&emsp;%3&emsp;&emsp;%4</td>";

// A value at that many decimals, right-aligned in six characters (which HTML collapses).
QString formatNumber(double value, int decimals)
{
    // QString::asprintf() writes "." in every locale, which is what localizeDecimalPoint()
    // searches for. 3.14159 at 2 decimals becomes "  3.14"; a longer number is not cut, the six is
    // a minimum width.
    return QString::asprintf("%6.*f", decimals, value);
}

// The numbers of a fragment take the locale's decimal point; the fragment holds no other ".".
QString localizeDecimalPoint(QString fragment)
{
    // Must run after the numbers are filled in. Where the default locale uses a comma, "12.50"
    // turns into "12,50".
    return fragment.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Cuts towards zero instead of rounding: 49.99 gives 49 and -0.5 gives 0.
QString truncateToInt(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

// Drops the directories and escapes the rest, so the result can go to writeGeneralRow() as it is;
// escaping it again would show the entities as text.
QString fileNamePart(const QString& path)
{
    return QFileInfo(path).fileName().toHtmlEscaped();
}

// Asked by both dataColumns() and writeDataRow(); the XYZ and u'v' headings and their cells depend
// on the same answer and have to change together.
bool isDisplayWorkflow()
{
    const eWorkflowType type = WorkflowModel::workflowType();
    return type == eWorkflowType::DisplayQA || type == eWorkflowType::ProjectorQA;
}

// An index outside the model or data of another type yields a default-constructed Patch, not an
// error; the failure then shows up when a colour is requested from it.
Patch patchAt(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data(Qt::UserRole).value<Patch>();
}

// Null if the measurement has no L*a*b* entry or the entry is not of that class. Callers must test
// the result before using it; writeDataRow() turns null into an exception.
LabColorValue* labOf(MeasuredColorValue* measurement)
{
    ColorValue* value = nullptr;
    LabColorValue* lab = nullptr;
    if (!measurement->getColorValue(kLabSpace, value) || !value->asLab(lab))
        return nullptr;
    return lab;
}

// Being noreturn, it lets the code after each check in writeDataRow() use the pointers without an
// else branch. The bracketed digit in some messages tells the data set: [0] for A, [1] for B.
[[noreturn]] void fail(const char* what)
{
    throw Exception(QStringLiteral("QADataReportWriter::addDataTableRecords(): %1").arg(QLatin1String(what)));
}

QString labCell(const LabColorValue& lab)
{
    return localizeDecimalPoint(
        QString::fromLatin1(kThreeValues)
            .arg(formatNumber(lab.L(), 2), formatNumber(lab.a(), 2), formatNumber(lab.b(), 2)));
}

} // namespace

// Without a meta-object of its own the class translates in QObject's context; the calls name it so
// that the translation files them there too.
QADataReportWriter::QADataReportWriter(QTextStream* stream) : m_stream(stream), m_title(QObject::tr("Title"))
{
    // Has to agree with the charset named in the page head, since characters such as the degree
    // sign are written directly and not as entities.
    m_stream->setCodec("UTF-8");
}

QADataReportWriter::~QADataReportWriter() = default;

// Kind 1 gives mode 2 (CMYK) and kind 2 gives mode 1 (RGB), so the two numbers cross over. Any
// other kind gives 0, without device columns. Mode 3, both CMYK and RGB, never results from here.
int QADataReportWriter::colorModeForDeviceKind(int kind)
{
    if (kind == 1)
        return 2;
    if (kind == 2)
        return 1;
    return 0;
}

// The model is stored, not copied, and is read again for each row, so it must stay alive and
// unchanged until this returns.
void QADataReportWriter::write(QAbstractItemModel* model)
{
    m_model = model;
    // Needs m_model, and must precede the output: the call may also narrow m_colorMode, on which
    // the headings, their spans and the device cells depend.
    m_noDeviceValues = !hasDeviceTargets();
    writeHtml(true);
    writeBody(true);
    writeTitleTable(true);
    writeGeneralResults();
    writeTitleTable(false);
    // Without criteria the whole summary is left out, its heading included; writeSummaryRows()
    // relies on this test and dereferences m_criteria unchecked.
    if (m_criteria) {
        writeSummaryTable(true);
        writeSummaryRows();
        writeSummaryTable(false);
    }
    writeDataTable(true);
    addDataTableRecords();
    writeDataTable(false);
    writeBody(false);
    writeHtml(false);
}

// The header rules come last on purpose: among selectors of equal weight CSS lets the later one
// win.
QString QADataReportWriter::styleSheet() const
{
    return QStringLiteral("<style type=\"text/css\">\n") + QLatin1String(kBaseRules) +
           QLatin1String(m_pdf == 0 ? kScreenHeaderRules : kPdfHeaderRules) + QStringLiteral("</style>\n");
}

void QADataReportWriter::writeHtml(bool open)
{
    QTextStream& out = *m_stream;
    if (!open) {
        out << "</html>\n";
        return;
    }
    out << "<html>\n<head>\n"
        << "<meta http-equiv='Content-Type' content='text/html; charset=UTF-8' />\n"
        << QStringLiteral("<title>%1 %2</title>\n")
               .arg(Customization::instance()->applicationName().toHtmlEscaped(), m_title.toHtmlEscaped())
        << styleSheet() << "</head>\n";
}

void QADataReportWriter::writeBody(bool open)
{
    *m_stream << (open ? "<body>\n" : "</body>\n");
}

// The opening call writes two tables. The title table is closed at once, while the second stays
// open after its heading row for writeGeneralResults() to fill; the closing call ends that one.
void QADataReportWriter::writeTitleTable(bool open)
{
    QTextStream& out = *m_stream;
    if (!open) {
        out << "</table>\n<br>\n";
        return;
    }
    out << "<br>\n<br>\n"
        << kTitleTableTag << "<tr>"
        << QStringLiteral("<th class='title' style='font-size: 18pt; font-weight: bold; text-align: left;'>"
                          "%1</th>")
               .arg(Customization::instance()->applicationName().toHtmlEscaped())
        << QStringLiteral("<th class='title' style='font-size: 18pt; font-weight: bold; text-align: right;'>"
                          "%1</th>")
               .arg(m_title.toHtmlEscaped())
        << "</tr></table>\n"
        << kTitleTableTag
        << QStringLiteral("<tr><th class='top' colspan='3'>&ensp;%1</th></tr>\n")
               .arg(QObject::tr("General Results").toHtmlEscaped());
}

// The label is escaped here but the value is inserted as given, so each caller must pass it
// already escaped.
void QADataReportWriter::writeGeneralRow(const QString& label, const QString& value)
{
    *m_stream << QStringLiteral("<tr class='nolines'><td class='left' style='width: 33%; font-size: 9pt;'>"
                                "&ensp;%1</td><td class='left' style='width: 66%; font-size: 9pt;' "
                                "colspan='2'>&ensp;%2</td></tr>\n")
                     .arg(label.toHtmlEscaped(), value);
}

// Adds rows to the table left open by writeTitleTable(true). The first row carries the verdict and
// the date; the rest depends on the kind of report: print QA, display QA or a comparison of two
// data sets.
void QADataReportWriter::writeGeneralResults()
{
    const QString unknown = QObject::tr("[Unknown]");
    const QString date = QDateTime::currentDateTime().toString(QObject::tr("M/dd/yyyy --- hh:mm AP"));
    // A plain comparison has no verdict: the heading and result cells stay empty and just the date
    // shows. The multi-argument arg() used below fills all places in one pass, so a "%1" inside
    // the result text is not replaced.
    const bool summary = m_qaReport;
    *m_stream << QStringLiteral(
                     "<tr class='nolines'><td class='width: 33%; left' style='font-size: 9pt; font-weight: "
                     "bold; border-style: none; border-color: white;'>&ensp;%1</td><td class='width: 33%; "
                     "left' style='font-size: 9pt; font-weight: bold; color: %2; border-style: none; "
                     "border-color: white;'>&ensp;%3</td><td style='width: 33%; text-align: right; "
                     "font-size: 8pt; font-weight: bold; border-style: none; border-color: white;'>%4</td>"
                     "</tr>\n")
                     .arg(summary ? QObject::tr("Report summary").toHtmlEscaped() : QString(),
                          m_passed ? QStringLiteral("green") : QStringLiteral("red"),
                          summary ? m_resultText.toHtmlEscaped() : QString(), date.toHtmlEscaped());
    // The sources are optional callbacks; an unset one is tested before the call and makes its row
    // read "[Unknown]".
    const QAReportSources& sources = QAReportSources::instance();
    if (m_qaReport && m_print) {
        writeGeneralRow(QObject::tr("Patch set"),
                        sources.controlWedgeName ? fileNamePart(sources.controlWedgeName()) : unknown);
        writeGeneralRow(QObject::tr("Reference"),
                        sources.referenceFileName ? fileNamePart(sources.referenceFileName()) : unknown);
    } else if (m_qaReport) {
        DisplayReportFacts display;
        // Either an unset callback or one returning false ends the block here, with a log entry
        // and no further rows. The report itself goes on, as write() still closes the table and
        // adds the patches.
        if (!sources.displayReference || !sources.displayReference(display)) {
            loggerForFile(Customization::mainLogFileName())
                ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Display QA Report: No QA Reference Model."));
            return;
        }
        // Manufacturer and serial number are skipped when empty, while the model row is written in
        // any case.
        if (!display.manufacturer.isEmpty())
            writeGeneralRow(QObject::tr("Manufacturer"), display.manufacturer.toHtmlEscaped());
        writeGeneralRow(QObject::tr("Model"), display.model.toHtmlEscaped());
        if (!display.serialNumber.isEmpty())
            writeGeneralRow(QObject::tr("Serial Number"), display.serialNumber.toHtmlEscaped());
        writeGeneralRow(QObject::tr("Profile"), fileNamePart(display.profile));
        writeGeneralRow(QObject::tr("Target"), display.target.toHtmlEscaped());
        writeGeneralRow(QObject::tr("Reference"), display.reference.toHtmlEscaped());
    } else {
        // Two different gaps are kept apart: with no callback the data set names read "[Unknown]",
        // but with a callback that returns null they are blank. Observer angle and illuminant read
        // "[Unknown]" in both cases.
        const bool page = static_cast<bool>(sources.compareModel);
        const DataAnalysisModel* compare = page ? sources.compareModel() : nullptr;
        const auto name = [&](bool a) {
            if (!page)
                return unknown;
            return compare ? fileNamePart(a ? compare->getDataSetAName() : compare->getDataSetBName())
                           : QString();
        };
        writeGeneralRow(QObject::tr("Data set") + QStringLiteral(" 1"), name(true));
        writeGeneralRow(QObject::tr("Data set") + QStringLiteral(" 2"), name(false));
        writeGeneralRow(QObject::tr("Observer angle"),
                        compare ? QString::number(compare->getObserverAngle()) + QStringLiteral("°")
                                : unknown);
        writeGeneralRow(QObject::tr("Illuminant"),
                        compare ? compare->illuminantName().toHtmlEscaped() : unknown);
    }
}

void QADataReportWriter::writeSummaryTable(bool open)
{
    QTextStream& out = *m_stream;
    if (!open) {
        out << "</table><br>\n";
        return;
    }
    const QString wide = QStringLiteral("<th class='sum' style='width: 15%;'>&ensp;%1</th>");
    out << "<br>\n<br>\n<table border='1' cellpadding='4' width='95%'>\n"
        << "<tr>" << QStringLiteral("<th class='sum'>&ensp;%1</th>").arg(QObject::tr("Test").toHtmlEscaped())
        << wide.arg(QObject::tr("Tolerance").toHtmlEscaped())
        << wide.arg(QObject::tr("Measured").toHtmlEscaped())
        << wide.arg(QObject::tr("Status").toHtmlEscaped()) << "</tr>\n";
}

void QADataReportWriter::writeSummaryRows()
{
    // Counts rows written, not ids visited, so the shading alternates across gaps. With tolerances
    // 1 and 4 but not 2, id 1 gets n = 0 (white) and id 4 gets n = 1 (grey).
    int n = 0;
    for (int id : kSummaryOrder) {
        if (const Tolerance* tolerance = m_criteria->getTolerance(id))
            writeSummaryRow(*tolerance, n++);
    }
}

void QADataReportWriter::writeSummaryRow(const Tolerance& tolerance, int n)
{
    // A limit of exactly 0 means that nothing is demanded: the row shows a dash for tolerance and
    // status and keeps the measured value for information.
    const double limit = tolerance.getTolerance();
    // The "g" format drops trailing zeros, so a limit of 2.5 prints as "2.5" while the measured
    // value beside it has two fixed decimals.
    const QString limitText = limit == 0.0 ? QStringLiteral("&ndash;") : QString::number(limit, 'g', 6);
    *m_stream << localizeDecimalPoint(
        QStringLiteral("<tr class='%1'><td class='left'>&ensp;%2</td><td class='left'>&ensp;%3</td>"
                       "<td class='left'>&ensp;%4</td>")
            .arg(n % 2 == 0 ? QStringLiteral("bk0") : QStringLiteral("bk1"),
                 tolerance.getLabel().toHtmlEscaped(), limitText, formatNumber(tolerance.getValue(), 2)));
    QString colour = QStringLiteral("black");
    QString status = QStringLiteral("&ndash;");
    // isPassed() counts just where a limit exists; otherwise the black dash set above stays.
    if (limit != 0.0) {
        colour = tolerance.isPassed() ? QStringLiteral("green") : QStringLiteral("red");
        status = tolerance.isPassed() ? QObject::tr("Pass") : QObject::tr("Fail");
    }
    *m_stream << QStringLiteral("<td class='left' style='font-weight: bold; color: %1;'>&ensp;%2</td></tr>\n")
                     .arg(colour, status);
}

QString QADataReportWriter::deltaELabel() const
{
    return m_deltaE ? m_deltaE->label(0) : QString();
}

// The order must match the cells that writeDataRow() puts after the swatch: index, device values,
// two L*a*b*, then XYZ and u'v' for displays, and the colour difference. The swatch has no entry
// here; writeDataTable() adds an empty heading for it.
QStringList QADataReportWriter::dataColumns() const
{
    if (m_colorMode == 0)
        return {};
    const bool display = isDisplayWorkflow();
    const QString lab = QStringLiteral("L* a* b*");
    QStringList columns{QObject::tr("Index")};
    // Without device values a print report lists none; a display report then drops only the RGB
    // column that has no values.
    if (display || !m_noDeviceValues) {
        // Modes 2 and 3 show CMYK; modes 1 and 3 show RGB. In mode 3 CMYK comes first, as in
        // deviceCells().
        if (m_colorMode >= 2)
            columns << QObject::tr("C M Y K");
        if (m_colorMode != 2 && !(display && m_colorMode == 1 && m_noDeviceValues))
            columns << QObject::tr("R G B");
    }
    columns << lab << lab;
    if (display)
        columns << tr("XYZ (white Y = 100)") << QStringLiteral("u'v'");
    return columns << deltaELabel();
}

void QADataReportWriter::writeDataTable(bool open)
{
    QTextStream& out = *m_stream;
    if (!open) {
        out << "</table>\n";
        return;
    }
    // Columns below the second group heading: the device values plus one L*a*b*. Mode 3 has two
    // device columns, hence 3. A display report in RGB mode thus has 2 + 2 + 4 = 8 columns, the
    // last four being L*a*b*, XYZ, u'v' and the colour difference.
    const int span = m_colorMode == 3 ? 3 : 2;
    // The style sheet already frames every cell; the PDF leaves out the table's own border, which the
    // printed layout would add to every cell a second time and which costs a third of the PDF's time.
    out << "<br>\n<br>\n<table class=\"measure\" border=\"" << (m_pdf == 0 ? 1 : 0)
        << "\" cellpadding=\"4\" width=\"95%\">\n"
        << QStringLiteral(
               "<tr><th class=\"upper\" colspan=\"2\">%1</th><th class=\"upper\" colspan=\"%2\">%3</th>"
               "<th class=\"upper\" colspan=\"4\">%4</th></tr>\n")
               .arg(QObject::tr("Patch").toHtmlEscaped())
               .arg(span)
               .arg(m_noDeviceValues ? QObject::tr("Measured").toHtmlEscaped()
                                     : QObject::tr("Target").toHtmlEscaped(),
                    m_noDeviceValues ? deltaELabel().toHtmlEscaped()
                                     : QObject::tr("Measured").toHtmlEscaped());
    const QStringList columns = dataColumns();
    // Mode 0 has no column headings, so the group row stands alone. The table remains open for the
    // rows either way.
    if (columns.isEmpty())
        return;
    out << "<tr><th></th>";
    for (const QString& column : columns)
        out << "<th>" << column.toHtmlEscaped() << "</th>";
    out << "</tr>\n";
}

void QADataReportWriter::addDataTableRecords()
{
    // Each data set can have its own measurement condition, read once so that every row uses the
    // same pair. Without an analysis model both fall back to M0.
    const int conditionA =
        m_analysis ? m_analysis->getSelectedMeasurementCondition(kDataSetA) : kIlluminationM0;
    const int conditionB =
        m_analysis ? m_analysis->getSelectedMeasurementCondition(kDataSetB) : kIlluminationM0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        writeDataRow(row, conditionA, conditionB);
}

// Returns zero, one or two complete cells, depending on the mode and on which values the patch
// has; a missing value yields an empty string and not an exception.
QString QADataReportWriter::deviceCells(const Patch& patch) const
{
    ColorValue* cmyk = nullptr;
    ColorValue* rgb = nullptr;
    const bool hasCmyk = patch.targetColor(kCmykSpace, cmyk);
    const bool hasRgb = patch.targetColor(kRgbSpace, rgb);
    // This and the RGB lambda dereference pointers that are null when the lookup failed, so they
    // may run only behind the hasCmyk and hasRgb tests below.
    const auto cmykCell = [&] {
        // QVector::value() returns 0 for an index past the end, so a colour with too few
        // coordinates prints zeros instead of failing.
        const QVector<double>& c = cmyk->coordinates();
        return QString::fromLatin1(kFourValues)
            .arg(truncateToInt(c.value(0)), truncateToInt(c.value(1)), truncateToInt(c.value(2)),
                 truncateToInt(c.value(3)));
    };
    const auto rgbCell = [&] {
        const QVector<double>& c = rgb->coordinates();
        return localizeDecimalPoint(
            QString::fromLatin1(kThreeValues)
                .arg(formatNumber(c.value(0), 2), formatNumber(c.value(1), 2), formatNumber(c.value(2), 2)));
    };
    if (m_colorMode == 2 && hasCmyk)
        return cmykCell();
    if (m_colorMode == 1 && hasRgb)
        return rgbCell();
    if (m_colorMode == 3 && hasCmyk && hasRgb)
        return cmykCell() + rgbCell();
    return QString();
}

// On screen the swatch is a framed square inside its cell; in the PDF the cell itself is the swatch,
// since a table nested in each row makes laying out a large wedge a fifth slower.
QString QADataReportWriter::swatchCell(const QColor& colour) const
{
    const QString framed = QStringLiteral(
        "<td class=\"wr\"><table><tr><td style=\"width: 1cm; background-color: rgb(%1, %2, %3); "
        "padding: 1px; font-size: 6pt; border-color: white;\">&emsp;</td></tr></table></td>");
    const QString filled = QStringLiteral(
        "<td class=\"wr\" style=\"width: 1cm; background-color: rgb(%1, %2, %3);\">&emsp;</td>");
    // The channels are whole numbers, so the cell needs no decimal point conversion; running one
    // would have nothing to change.
    return (m_pdf == 0 ? framed : filled).arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Works in two stages: first everything that can throw is fetched and checked, then the row is
// written. A failing patch therefore leaves no half row behind, though the rows before it are
// already in the stream.
void QADataReportWriter::writeDataRow(int row, int conditionA, int conditionB)
{
    const Patch a = patchAt(m_model, row, 0);
    const Patch b = patchAt(m_model, row, 1);
    MeasuredColorValue* measurementA = nullptr;
    MeasuredColorValue* measurementB = nullptr;
    if (!a.measuredColor(conditionA, measurementA))
        fail("measuredColor() failed [0].");
    LabColorValue* labA = labOf(measurementA);
    if (!labA)
        fail("colorValue(Lab) failed [0].");
    if (!b.measuredColor(conditionB, measurementB))
        fail("measuredColor() failed [1].");
    LabColorValue* labB = labOf(measurementB);
    if (!labB)
        fail("colorValue(Lab) failed [1].");
    // The difference is taken from the model as shown there, not recalculated from the two L*a*b*
    // values. Data that cannot be read as a number counts as 0.
    const double deltaE = m_model->index(row, 2).data(Qt::DisplayRole).toDouble();

    // The XYZ shown is relative, the white at Y = 100 as in the L*a*b* beside it (the engine's XYZ of
    // an L*a*b* is on that scale already), whether the instrument gave XYZ or a spectrum: an emissive
    // spectrum alone gives the absolute luminance in cd/m², on no scale the column could state.
    XYZColorValue xyz;
    ColorValue* value = nullptr;
    // Reports other than print require that A really holds an XYZ or spectral measurement. The
    // fetched value is not used further; it only proves that one exists. The print flag skips that
    // test, but the conversion below must succeed there too, although print may not show the XYZ.
    const bool measured = m_print || measurementA->getColorValue(kXyzSpace, value) ||
                          measurementA->getColorValue(kSpectralSpace, value);
    const bool haveXyz = measured && labA->convertTo(xyz);
    if (!haveXyz)
        fail("No measured data available");

    QTextStream& out = *m_stream;
    out << "<tr>" << swatchCell(labA->displayRGB(-1)) << QStringLiteral("<td>%1</td>").arg(row + 1)
        << deviceCells(a);
    // Print lists A before B, other reports B before A. There A is the measured side, so its
    // L*a*b* ends up next to the XYZ derived from it. The swatch shows A in both cases.
    out << (m_print ? labCell(*labA) + labCell(*labB) : labCell(*labB) + labCell(*labA));
    if (isDisplayWorkflow()) {
        const QVector<double>& c = xyz.coordinates();
        out << localizeDecimalPoint(
            QString::fromLatin1(kThreeValues)
                .arg(formatNumber(c.value(0), 3), formatNumber(c.value(1), 3), formatNumber(c.value(2), 3)));
        // A failed conversion puts an error text in this one cell and keeps the row, unlike the
        // failures above. For a white of X 96.42, Y 100, Z 82.49 the cell reads 0.209 and 0.488.
        UVPrimeColorValue uv;
        out << (xyz.convertTo(uv)
                    ? localizeDecimalPoint(QStringLiteral("<td class=\"left\">&ensp;%1&emsp;&emsp;%2</td>")
                                               .arg(formatNumber(uv.u(), 3), formatNumber(uv.v(), 3)))
                    : QStringLiteral("<td class=\"left\">&ensp;%1&emsp;&emsp;</td>")
                          .arg(QObject::tr("-error-")));
    }
    out << localizeDecimalPoint(QStringLiteral("<td>%1</td>").arg(formatNumber(deltaE, 2))) << "</tr>\n";
}

// Judges the whole chart by data set A of the first row. Besides answering, it narrows mode 3 when
// just one kind of device value is present, so it is not a plain query.
bool QADataReportWriter::hasDeviceTargets()
{
    const Patch first = m_model->rowCount() > 0 ? patchAt(m_model, 0, 0) : Patch();
    ColorValue* value = nullptr;
    const bool cmyk = first.targetColor(kCmykSpace, value);
    const bool rgb = first.targetColor(kRgbSpace, value);
    switch (m_colorMode) {
    // Mode 0 shows no device columns, so nothing can be missing and the headings keep their normal
    // "Target" and "Measured".
    case 0:
        return true;
    case 1:
        return rgb;
    case 2:
        return cmyk;
    default:
        // With CMYK but no RGB, mode 3 becomes 2, and the empty RGB column and the wider span
        // disappear. With both or neither the mode stays 3, and the return value tells these two
        // cases apart.
        if (cmyk != rgb)
            m_colorMode = cmyk ? 2 : 1;
        return cmyk || rgb;
    }
}
