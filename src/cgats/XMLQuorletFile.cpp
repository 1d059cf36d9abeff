#include "cgats/XMLQuorletFile.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/PatchCollection.h"
#include "workflow/WorkflowModel.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

using namespace KcCT;

namespace {

struct SpaceOfText
{
    const char* text;
    int colorSpace;
    int engineSpace;
};

const SpaceOfText kSpaces[] = {{"rgb", 0, kKcColorSpaceRGB},          {"cmyk", 1, kKcColorSpaceCMYK},
                               {"5color", 2, kKcColorSpaceCMYKPlus1}, {"6color", 3, kKcColorSpaceCMYKPlus2},
                               {"7color", 4, kKcColorSpaceCMYKPlus3}, {"8color", 5, kKcColorSpaceCMYKPlus4}};

// An attribute as a number; fallback when it is missing or not a number.
double number(const QDomElement& element, const char* name, double fallback, bool* ok = nullptr)
{
    bool converted = false;
    const double value = element.attribute(QLatin1String(name)).toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? value : fallback;
}

} // namespace

// The raw file values the strip-reader geometry is made of; -1 where an element is missing.
struct XMLQuorletFile::Geometry
{
    double pageWidth = -1.0;
    double patchWidth = -1.0;
    double patchHeight = -1.0;
    double leftMargin = -1.0;
    double spacing = -1.0;
    double thickness = -1.0;
};

XMLQuorletFile::XMLQuorletFile(const TestChartInfo& chart, Logger* logger) : m_chart(chart), m_logger(logger)
{
}

XMLQuorletFile::~XMLQuorletFile() = default;

void XMLQuorletFile::logError(const QString& location, const QString& message) const
{
    if (m_logger)
        m_logger->error(location, message);
}

bool XMLQuorletFile::stripReaderLayout(ScandorTestChartInfo& layout) const
{
    if (!m_hasLayout)
        return false;
    layout = m_layout;
    return true;
}

bool XMLQuorletFile::load(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("XML file does not exist"));
        return false;
    }
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, true)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("XML file content error"));
        return false;
    }
    m_hasLayout = false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("root"))
        return false;
    if (!parseHeader(root)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error calling parseHeader()"));
        return false;
    }
    if (!setUpPatchesInMeasureOrder(false) && !setUpPatchesInMeasureOrder(true)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error calling setUpPatchesInMeasureOrder()"));
        return false;
    }
    return true;
}

bool XMLQuorletFile::parseHeader(const QDomElement& root)
{
    TestChartInfo chart;
    const QString space = root.attribute(QStringLiteral("colorSpace"));
    int colorSpace = -1;
    for (const SpaceOfText& entry : kSpaces) {
        if (space.contains(QLatin1String(entry.text), Qt::CaseInsensitive)) {
            colorSpace = entry.colorSpace;
            break;
        }
    }
    if (colorSpace < 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported color space"));
        return false;
    }
    chart.setTestChartType(colorSpace + 13);
    chart.setColorSpace(colorSpace);
    // The workspace folders of the chart's files follow the workflow's colour space.
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), TestChartColorSpace(colorSpace));
    chart.setTitle(root.attribute(QStringLiteral("targetName"), QStringLiteral("QuorletChart")));
    Geometry geometry;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("pages"))
            return parsePages(child, chart, geometry);
        parseChild(child, chart, geometry);
    }
    return false;
}

void XMLQuorletFile::parseChild(const QDomElement& child, TestChartInfo& chart, Geometry& geometry)
{
    const QString tag = child.tagName();
    if (tag == QLatin1String("LunaroReference")) {
        // Checked before it becomes a whole number: a limit beyond every chart's, or none at all, is
        // left out.
        const double limit = number(child, "InkLimit", 0.0);
        if (limit >= 0.0 && limit <= 300 + 100 * chart.colorSpace())
            chart.setInkLimit(int(limit));
    } else if (tag == QLatin1String("basePageDescription")) {
        bool ok = false;
        const double top = number(child, "topMargin", 0.0, &ok);
        if (ok)
            chart.setPrintMarginTopInUnit(top);
        const double left = number(child, "leftMargin", 0.0, &ok);
        if (ok)
            chart.setPrintMarginLeftInUnit(left);
        const double bottom = number(child, "bottomMargin", 0.0, &ok);
        if (ok)
            chart.setPrintMarginBottomInUnit(bottom);
        const double right = number(child, "rightMargin", 0.0, &ok);
        if (ok)
            chart.setPrintMarginRightInUnit(right);
        chart.setPaperOrientation(child.attribute(QStringLiteral("Orientation"))
                                          .contains(QLatin1String("Portrait"), Qt::CaseInsensitive)
                                      ? 0
                                      : 1);
        geometry.pageWidth = number(child, "Width", 0.0);
    } else if (tag == QLatin1String("patchSpec")) {
        geometry.patchHeight = number(child, "patchHeight", 0.0);
        geometry.patchWidth = number(child, "patchWidth", 0.0);
        if (geometry.patchHeight >= 6.0)
            chart.setPatchSizeHeightValue(geometry.patchHeight);
        if (geometry.patchWidth >= 6.0)
            chart.setPatchSizeWidthValue(geometry.patchWidth);
        const QString instrument = child.attribute(QStringLiteral("intendedInstrument"));
        auto stripReader = [&chart](int id) {
            chart.setMeasurementDevice(id);
            chart.setTightMarginsEnabled(true);
            chart.setBarCodeEnabled(false);
        };
        if (instrument.contains(QLatin1String("Scandor"), Qt::CaseInsensitive))
            stripReader(5);
        else if (instrument == QLatin1String("Pexal"))
            chart.setMeasurementDevice(0);
        else if (instrument.contains(QLatin1String("Pexal IO"), Qt::CaseInsensitive))
            chart.setMeasurementDevice(2);
        else
            chart.setMeasurementDevice(0);
        const QDomElement target = child.firstChildElement();
        if (target.tagName() != QLatin1String("TargetConfiguration"))
            return;
        if (target.attribute(QStringLiteral("DisplayName"))
                .endsWith(QLatin1String("XL"), Qt::CaseInsensitive))
            stripReader(6);
        const QDomElement design = target.firstChildElement();
        if (design.tagName() != QLatin1String("DesignSettings"))
            return;
        geometry.leftMargin = number(design, "LeftMargin", 0.0);
        const QDomElement bar = design.firstChildElement();
        if (bar.tagName() != QLatin1String("AlignmentBar"))
            return;
        geometry.spacing = number(bar, "Spacing", 0.0);
        geometry.thickness = number(bar, "Thickness", 0.0);
    }
}

bool XMLQuorletFile::parsePages(const QDomElement& pages, TestChartInfo& chart, const Geometry& g)
{
    PatchList_t patches;
    QList<int> rowsPerPage;
    for (QDomElement page = pages.firstChildElement(QStringLiteral("targetPage")); !page.isNull();
         page = page.nextSiblingElement(QStringLiteral("targetPage"))) {
        int rows = 0;
        if (!parseChartPage(page, chart, patches, rows)) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error parsing Quorlet XML page"));
            return false;
        }
        rowsPerPage.append(rows);
    }
    chart.setRowsPerPage(rowsPerPage);
    chart.setPatches(patches, PatchCollection::Core);
    if (!rowsPerPage.isEmpty())
        chart.setNumberPatchRows(rowsPerPage.first());
    chart.setNumberPatchPages(rowsPerPage.size());
    if (g.patchWidth >= 6.0 && g.patchHeight >= 6.0 && g.pageWidth >= 0.0 && g.leftMargin >= 0.0 &&
        g.spacing >= 0.0 && g.thickness >= 0.0) {
        const int r = chart.numberPatchRows();
        const int c = chart.numberPatchColumns();
        m_hasLayout = true;
        m_layout.NumberOfRows = r;
        m_layout.NumberOfColumns = c;
        m_layout.ChartSizeX = float(2 * g.leftMargin + c * g.patchWidth);
        m_layout.BarSizeX = float(c * g.patchWidth);
        m_layout.BarSizeY = float(g.thickness);
        m_layout.DistancePaperEdgeToBar = 34.0f;
        m_layout.DistanceBarToFirstLine = float(g.thickness / 2 + g.spacing + g.patchHeight / 2);
        m_layout.MarkerDistance = float(c * g.patchWidth + g.leftMargin);
        m_layout.PatchSizeX = float(g.patchWidth);
        m_layout.PatchSizeY = float(g.patchHeight);
        m_layout.MarkerPatchDistance = float(g.patchWidth / 2 + g.leftMargin / 2);
    }
    m_chart = chart;
    return true;
}

bool XMLQuorletFile::parseChartPage(const QDomElement& page, TestChartInfo& chart, PatchList_t& patches,
                                    int& rows)
{
    bool ok = false;
    const int total = page.attribute(QStringLiteral("totalPatches")).toInt(&ok);
    if (!ok || total < 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error converting -totalPatches- in parseChartPage()"));
        return false;
    }
    const bool rowPriority =
        page.attribute(QStringLiteral("Priority")).contains(QLatin1String("Row"), Qt::CaseInsensitive);
    const int fileRows = page.attribute(QStringLiteral("Rows")).toInt(&ok);
    if (!ok || fileRows < 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error converting -Rows- in parseChartPage()"));
        return false;
    }
    const int fileColumns = page.attribute(QStringLiteral("Columns")).toInt(&ok);
    if (!ok || fileColumns < 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error converting -Columns- in parseChartPage()"));
        return false;
    }
    rows = rowPriority ? fileRows : fileColumns;
    const int columns = rowPriority ? fileColumns : fileRows;
    chart.setNumberPatchColumns(columns);
    const int empty = rows * columns - total;
    m_emptyPlaces = empty;
    const int index = page.attribute(QStringLiteral("index")).toInt(&ok);
    if (!ok) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error converting -index- in parseChartPage()"));
        return false;
    }
    const int channels = chart.colorSpace() + 3;
    int rowCounter = rowPriority ? 0 : 1;
    int columnCounter = rowPriority ? 1 : 0;
    int rowCount = rows;
    int found = 0;
    const QDomNodeList nodes = page.childNodes();
    for (int k = 0; k < total && k < nodes.size(); ++k) {
        const QDomElement spec = nodes.at(k).toElement();
        if (spec.isNull() || spec.tagName() != QLatin1String("patchSpec"))
            continue;
        Patch patch;
        patch.setIndex(found);
        const int id = spec.attribute(QStringLiteral("Patch_ID")).toInt(&ok);
        patch.location().setSampleId(ok && id >= 0 ? id : found + 1);
        patch.location().setPage(index);
        if (rowPriority) {
            if (rowCounter == rowCount) {
                if (columnCounter == columns - empty)
                    --rowCount;
                rowCounter = 1;
                ++columnCounter;
            } else {
                ++rowCounter;
            }
            patch.location().setRow(rowCounter - 1);
            patch.location().setColumn(columnCounter - 1);
        } else {
            if (columnCounter == columns) {
                columnCounter = 1;
                ++rowCounter;
            } else {
                ++columnCounter;
            }
            patch.location().setRow(rowCounter - 1);
            patch.location().setColumn(columns - columnCounter);
        }
        QVector<double> values;
        for (const QString& part : spec.attribute(QStringLiteral("deviceValues")).split(QLatin1Char(' '))) {
            const double value = part.toDouble(&ok);
            if (!ok)
                return false;
            values.append(value);
        }
        if (values.size() != channels || channels < 3 || channels > 8) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported color space in parseChartPage()"));
            return false;
        }
        ColorValue* target = ColorValue::create(kSpaces[chart.colorSpace()].engineSpace);
        if (!target || !target->setCoordinates(values)) {
            delete target;
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported color space in parseChartPage()"));
            return false;
        }
        patch.addTargetColor(target);
        patches.append(patch);
        ++found;
    }
    if (found < total) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unequal patch count in parseChartPage()"));
        return false;
    }
    return true;
}

bool XMLQuorletFile::setUpPatchesInMeasureOrder(bool lastRowOffset)
{
    const int device = m_chart.measurementDevice();
    if (device >= 5 && device <= 8)
        return true;
    const PatchList_t patches = m_chart.currentPatches();
    const int columns = m_chart.numberPatchColumns();
    const int pages = m_chart.numberPatchPages();
    int totalRows = 0;
    for (int rows : m_chart.rowsPerPage())
        totalRows += rows;
    PatchList_t ordered;
    int rowChanges = 0;
    for (int p = 1; p <= pages; ++p) {
        int row = 0;
        int column = 0;
        for (int scan = 0; scan < patches.size(); ++scan) {
            for (const Patch& patch : patches) {
                if (patch.location().page() != p)
                    continue;
                if (patch.location().row() == row && patch.location().column() == column) {
                    ordered.append(patch);
                    ++column;
                    break;
                }
                if (column >= columns) {
                    ++row;
                    ++rowChanges;
                    column = lastRowOffset && rowChanges == totalRows - 1 ? m_emptyPlaces : 0;
                }
            }
        }
    }
    if (ordered.size() != patches.size())
        return false;
    m_chart.setPatches(ordered, PatchCollection::Core);
    return true;
}
