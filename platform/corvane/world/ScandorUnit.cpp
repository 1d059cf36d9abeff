// The strip reader: a sheet fed in, its layout told or read from its barcode in a prescan, then
// read two rows at a time, once per illumination pass, and ejected.
#include "CorvaneSim.h"
#include "UnitVocabulary.h"

namespace CorvaneSim {

using namespace vocabulary;

namespace {

const QString inDevice = QStringLiteral("IsChartInDevice");
const QString chartType = QStringLiteral("ChartType");
const QString rowsKey = QStringLiteral("ChartNumberOfRows");
const QString columnsKey = QStringLiteral("ChartNumberOfColumns");

constexpr int prescanMilliseconds = 1500;
constexpr int pairMilliseconds = 1500;

// The order matters: prescan pairs these keys by index with the values of the sheet's layout. The
// same list decides in attributeWritable which layout attributes a host may set, so a key added
// here also becomes writable and needs its value in prescan.
QStringList layoutKeys()
{
    return {QStringLiteral("ChartWidth"),
            QStringLiteral("ChartPatchWidth"),
            QStringLiteral("ChartPatchHeight"),
            QStringLiteral("ChartLargeBarWidth"),
            QStringLiteral("ChartLargeBarHeight"),
            QStringLiteral("ChartMarkerDistance"),
            QStringLiteral("ChartDistanceToBarcode"),
            QStringLiteral("ChartDistanceToFirstField"),
            QStringLiteral("ChartDistanceToFirstLineY"),
            QStringLiteral("ChartDistanceToLargeBar")};
}

} // namespace

// The unit starts empty, with row and column counts of 0, so a Measure is refused until a prescan
// or SetAttributes has given a row count. IlluminationMode "1" means a single M2 pass until the
// host sets it to "0".
ScandorUnit::ScandorUnit(World& world, const QString& model, const QString& serialNumber)
    : Unit(world, model, serialNumber)
{
    setAttributeValue(inDevice, QStringLiteral("NO"));
    setAttributeValue(chartType, QStringLiteral("BarcodeChartInfo"));
    setAttributeValue(QStringLiteral("IlluminationMode"), QStringLiteral("1"));
    setAttributeValue(QStringLiteral("BarCodeText"), QString());
    setAttributeValue(QStringLiteral("PhysicalFilter"), QStringLiteral("None"));
    setAttributeValue(rowsKey, QStringLiteral("0"));
    setAttributeValue(columnsKey, QStringLiteral("0"));
    for (const QString& key : layoutKeys())
        setAttributeValue(key, QStringLiteral("0"));
    setModesSilently({QStringLiteral("ScanningReflectance"), QStringLiteral("ScanningReflectanceDual")},
                     QStringLiteral("ScanningReflectance"), true);
    setModel(false, false);
}

void ScandorUnit::setModel(bool xl, bool m1)
{
    setAttributeValue(QStringLiteral("IsXl"), xl ? QStringLiteral("YES") : QStringLiteral("NO"));
    QStringList illuminations{QStringLiteral("M0"), QStringLiteral("M2")};
    // M1 goes between M0 and M2, the same order in which passes() runs them.
    if (m1)
        illuminations.insert(1, QStringLiteral("M1"));
    setAttribute(QStringLiteral("AvailableIlluminations"), illuminations);
}

// The page counts from 0, as PrintedSheet indexes it. The barcode and layout are only stored here;
// they reach the attributes when a prescan reads them, so until then the attributes still describe
// the previous chart.
void ScandorUnit::insertSheet(const PrintedSheet& sheet, int page, const QString& barcodeText,
                              const Layout& layout)
{
    m_sheet = sheet;
    m_page = page;
    m_barcode = barcodeText;
    m_layout = layout;
    setAttribute(inDevice, QStringLiteral("YES"));
}

void ScandorUnit::removeSheet()
{
    // The row and column attributes stay as they were. A scan already under way goes on without
    // the sheet and reads bare paper, see scanPair.
    m_sheet.reset();
    setAttribute(inDevice, QStringLiteral("NO"));
}

// The host may set what describes the chart and the illumination. What the unit itself finds out,
// such as IsChartInDevice or BarCodeText, is refused.
bool ScandorUnit::attributeWritable(const QString& key) const
{
    return key == chartType || key == QLatin1String("IlluminationMode") || key == rowsKey ||
           key == columnsKey || layoutKeys().contains(key);
}

void ScandorUnit::handle(const Command& command)
{
    if (command.name == QLatin1String("SetAttributes")) {
        if (!command.hasArgument(QStringLiteral("keys")) || !command.hasArgument(QStringLiteral("values"))) {
            after(0, [this, command] { respond(command, codeMissingArgument); });
            return;
        }
        // Keys and values are paired by position, "ChartNumberOfRows,ChartNumberOfColumns" with
        // "10,20". A value cannot hold a comma itself: it would split in two, and the unequal
        // counts fail the whole command.
        QStringList keys = command.argument(QStringLiteral("keys")).split(QLatin1Char(','));
        QStringList values = command.argument(QStringLiteral("values")).split(QLatin1Char(','));
        after(50, [this, command, keys, values] {
            // Every key is checked before the first is written, so one refused key leaves all
            // attributes unchanged.
            bool writable = keys.size() == values.size();
            for (const QString& key : keys)
                writable = writable && attributeWritable(key);
            if (!writable) {
                respond(command, codeBadArgument);
                return;
            }
            for (int i = 0; i < keys.size(); ++i)
                setAttributeValue(keys[i], values[i]);
            // One notice covers the whole batch and goes out ahead of the response.
            publish(kKcDeviceChangeAttributes);
            respond(command, 0);
        });
    } else if (command.name == QLatin1String("Prescan")) {
        prescan(command);
    } else if (command.name == QLatin1String("Measure")) {
        scan(command);
    } else if (command.name == QLatin1String("CancelMeasure")) {
        after(0, [this, command] { respond(command, 0); });
    } else {
        Unit::handle(command);
    }
}

void ScandorUnit::prescan(const Command& command)
{
    // The sheet is looked at when the delay has run out, not when the command arrives, so a sheet
    // removed in between answers codeMarksNotFound.
    after(prescanMilliseconds, [this, command] {
        if (!m_sheet) {
            respond(command, codeMarksNotFound);
            return;
        }
        int rows = m_sheet->rows(m_page);
        // With a Native chart the host has told the layout, and the prescan only compares the row
        // count: 10 rows told for a page of 12 answer codePrescan. No attribute is changed, and
        // the column count is not compared.
        if (attribute(chartType).toString() == QLatin1String("Native")) {
            respond(command, attribute(rowsKey).toString().toInt() == rows ? 0 : codePrescan);
            return;
        }
        if (m_barcode.isEmpty()) {
            respond(command, codeMarksNotFound);
            return;
        }
        const Layout& l = m_layout;
        // Same order as layoutKeys(), since the loop below pairs the two by index.
        QVector<double> values{l.width,
                               l.patchWidth,
                               l.patchHeight,
                               l.largeBarWidth,
                               l.largeBarHeight,
                               l.markerDistance,
                               l.distanceToBarcode,
                               l.distanceToFirstField,
                               l.distanceToFirstLineY,
                               l.distanceToLargeBar};
        QStringList keys = layoutKeys();
        for (int i = 0; i < keys.size(); ++i)
            setAttributeValue(keys[i], QString::number(values[i]));
        setAttributeValue(rowsKey, QString::number(rows));
        // The first row stands for all. If it has 20 patches and the next one 18, the scan still
        // reads 20 in both and takes the last two of the shorter row as bare paper.
        setAttributeValue(columnsKey, QString::number(m_sheet->columns(m_page, 0)));
        setAttributeValue(QStringLiteral("BarCodeText"), m_barcode);
        publish(kKcDeviceChangeAttributes);
        respond(command, 0);
    });
}

// The conditions of a scan, one run over the sheet for each. Any IlluminationMode but "0" gives M2
// alone; "0" gives M0, M1 where the model offers it, then M2.
QStringList ScandorUnit::passes() const
{
    if (attribute(QStringLiteral("IlluminationMode")).toString() != QLatin1String("0"))
        return {QStringLiteral("M2")};
    QStringList available = attribute(QStringLiteral("AvailableIlluminations")).toStringList();
    QStringList list{QStringLiteral("M0")};
    if (available.contains(QStringLiteral("M1")))
        list << QStringLiteral("M1");
    return list << QStringLiteral("M2");
}

bool ScandorUnit::interruptRunning(const Command& command)
{
    return holdCancel(command);
}

void ScandorUnit::scan(const Command& command)
{
    // The row count comes from the attributes, not from the sheet, so a sheet whose layout was
    // neither prescanned nor told is refused like a missing one.
    if (!m_sheet || attribute(rowsKey).toString().toInt() <= 0) {
        after(0, [this, command] { respond(command, codeMarksNotFound); });
        return;
    }
    // The prefix lets both ScanningReflectance and ScanningReflectanceDual through.
    if (!mode().startsWith(QLatin1String("ScanningReflectance"))) {
        after(0, [this, command] { respond(command, codeWrongMode); });
        return;
    }
    scanPair(command, 0, 0);
}

// One step of a chain: each call waits, reads up to two rows under one condition, posts them and
// schedules the next step. Five rows under M0 and M2 start at rows 0, 2 and 4 in each pass, the
// third step reading row 4 alone: six steps, nine seconds.
void ScandorUnit::scanPair(const Command& command, int pass, int firstRow)
{
    after(pairMilliseconds, [=] {
        QStringList conditions = passes();
        int rows = attribute(rowsKey).toString().toInt();
        int columns = attribute(columnsKey).toString().toInt();
        QVector<Reading> readings;
        for (int row = firstRow; row < std::min(rows, firstRow + 2); ++row) {
            for (int column = 0; column < columns; ++column) {
                const PrintedSheet::Patch* patch = m_sheet ? m_sheet->patch(m_page, row, column) : nullptr;
                QMap<QString, QString> where{{QStringLiteral("Row"), QString::number(row)},
                                             {QStringLiteral("Column"), QString::number(column)}};
                // Where the sheet has no patch, the reading is flat paper of 0.88 at the 36
                // wavelengths from 380 to 730 nm. Being flat, it shows no brightener glow, so it
                // comes out alike under each condition but for noise.
                readings.append(ReflectiveReading::make(world(), patch ? *patch : QVector<double>(36, 0.88),
                                                        {conditions[pass]}, where));
            }
        }
        bool lastPair = firstRow + 2 >= rows;
        bool done = lastPair && pass + 1 >= conditions.size();
        KcMeasurementSetRef set = createMeasurementSet(readings);
        // True carries the chain on: to the next pair, or after the last pair back to row 0 under
        // the next condition. False ends it, and the sheet comes out only if this was the last
        // pair of the last pass; a scan that stops earlier keeps its sheet.
        if (postPart(command, set, done)) {
            scanPair(command, lastPair ? pass + 1 : pass, lastPair ? 0 : firstRow + 2);
        } else if (done) {
            // The sheet is read through and comes out.
            m_sheet.reset();
            setAttribute(inDevice, QStringLiteral("NO"));
        }
        // The set made above is released here once for all branches, after postPart has used it,
        // so no branch may return early.
        KcRelease(set);
    });
}

} // namespace CorvaneSim
