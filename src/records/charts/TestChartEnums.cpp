/*
 * Turns the application's small integers for colour spaces, chart presets, correction counts and
 * image formats into names and engine codes, and back. The presets come from one table that serves
 * the name list and both directions of conversion; the colour spaces use a pair of switches that
 * must stay mirror images. A value without a counterpart gives a marker or a fallback code, not an
 * error, so callers have to test the result. The name maps are local statics, built on first use.
 */
#include "records/charts/TestChartEnums.h"

#include <QCoreApplication>

namespace {

// For these values the application and the engine use the same numbers, so conversion is just a
// range check; -1 marks a value outside it, such as 4 in a range of 0 to 3.
int identityInRange(int value, int first, int last)
{
    return value >= first && value <= last ? value : -1;
}

} // namespace

const QMap<int, QString>& TestChartEnums::colorSpaceNames()
{
    // Files store these names as they stand; the main window's list shows them translated.
    static const QMap<int, QString> names = {
        {-1, QStringLiteral(QT_TRANSLATE_NOOP("MainFrame", "Please select..."))},
        {0, QStringLiteral("RGB")},
        {1, QStringLiteral("CMYK")},
        {2, QStringLiteral("CMYK + 1")},
        {3, QStringLiteral("CMYK + 2")},
        {4, QStringLiteral("CMYK + 3")},
        {5, QStringLiteral("CMYK + 4")},
    };
    return names;
}

QMap<int, QString> TestChartEnums::printerColorSpaceNames()
{
    // The keys also decide which colour spaces TestChartInfo::checkImportColorSpace accepts, so an
    // added entry widens what may be imported.
    static const QMap<int, QString> names = {
        {0, QCoreApplication::translate("QObject", "RGB Printer")},
        {1, QCoreApplication::translate("QObject", "CMYK Printer")},
        {2, QCoreApplication::translate("QObject", "CMYK+1 Printer")},
        {3, QCoreApplication::translate("QObject", "CMYK+2 Printer")},
        {4, QCoreApplication::translate("QObject", "CMYK+3 Printer")},
        {5, QCoreApplication::translate("QObject", "CMYK+4 Printer")},
    };
    return names;
}

int TestChartEnums::channelCount(int colorSpace)
{
    if (colorSpace == 0)
        return 3;
    // Spaces 1 to 5 are CMYK with none to four extra inks: 1 gives 4 channels and 5 gives 8. Other
    // values give 0.
    return colorSpace >= 1 && colorSpace <= 5 ? colorSpace + 3 : 0;
}

int TestChartEnums::toEngineColorSpace(int colorSpace)
{
    switch (colorSpace) {
    case 0:
        return 5;
    case 1:
        return 9;
    case 2:
    case 3:
    case 4:
    case 5:
        // Spaces 2 to 5 become engine codes 13 to 16; fromEngineColorSpace subtracts the same 11.
        return colorSpace + 11;
    default:
        return UnknownEngineColorSpace;
    }
}

int TestChartEnums::fromEngineColorSpace(int engineColorSpace)
{
    switch (engineColorSpace) {
    case 5:
        return 0;
    case 9:
        return 1;
    case 13:
    case 14:
    case 15:
    case 16:
        return engineColorSpace - 11;
    default:
        return -1;
    }
}

namespace {

// One preset: its number in the application, its stored name and its engine code. Engine code 19
// stands in six rows, so it cannot be turned back into a single preset.
struct ChartTypeRow
{
    int type;
    const char* name;
    int engineCode;
};

// Capital P in "Patches" for the two 50-patch sets only: the texts are stored in files.
const ChartTypeRow kChartTypes[] = {
    {0, "RGB 50 Patches", 1},
    {1, "RGB 343 patches", 2},
    {2, "RGB 729 patches", 3},
    {3, "RGB 1728 patches", 4},
    {4, "CMYK 50 Patches", 0},
    {5, "CMYK 328 patches", 5},
    {6, "CMYK 530 patches", 6},
    {7, "CMYK 917 patches", 7},
    {8, "CMYK 1379 patches", 8},
    {9, "CMYK 2989 patches", 9},
    {10, "ECI", 10},
    {11, "IT8.7 3", 11},
    {12, "IT8.7 4", 12},
    {13, "RGB Variable", 18},
    {14, "CMYK Variable", 17},
    {15, "CMYK + 1", 13},
    {16, "CMYK + 2", 14},
    {17, "CMYK + 3", 15},
    {18, "CMYK + 4", 16},
    {19, "Linear RGB", 19},
    {20, "Linear CMYK", 19},
    {21, "Linear CMYK + 1", 19},
    {22, "Linear CMYK + 2", 19},
    {23, "Linear CMYK + 3", 19},
    {24, "Linear CMYK + 4", 19},
};

constexpr int kLinearizationEngineCode = 19;

} // namespace

const QMap<int, QString>& TestChartEnums::testChartTypeNames()
{
    static const QMap<int, QString> names = [] {
        QMap<int, QString> map;
        for (const ChartTypeRow& row : kChartTypes)
            map.insert(row.type, QString::fromLatin1(row.name));
        return map;
    }();
    return names;
}

int TestChartEnums::toEngineChartType(int chartType)
{
    for (const ChartTypeRow& row : kChartTypes) {
        if (row.type == chartType)
            return row.engineCode;
    }
    // A type without a row, -1 included, is sent as the linearization code too.
    return kLinearizationEngineCode;
}

int TestChartEnums::fromEngineChartType(int engineChartType)
{
    // Code 19 is refused here because the search below would answer Linear RGB for all six presets
    // that share it.
    if (engineChartType < 0 || engineChartType > 18)
        return -1;
    for (const ChartTypeRow& row : kChartTypes) {
        if (row.engineCode == engineChartType)
            return row.type;
    }
    return -1;
}

const QMap<int, QString>& TestChartEnums::colorCorrectionCountNames()
{
    static const QMap<int, QString> names = {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("5 Patches")},
        {2, QStringLiteral("17 Patches")},
        {3, QStringLiteral("25 Patches")},
    };
    return names;
}

int TestChartEnums::toEngineCorrectionCount(int count)
{
    return identityInRange(count, 0, 3);
}

int TestChartEnums::fromEngineCorrectionCount(int engineCount)
{
    return identityInRange(engineCount, 0, 3);
}

const QMap<int, QString>& TestChartEnums::imageFormatSuffixes()
{
    static const QMap<int, QString> suffixes = {
        {0, QStringLiteral("tif")}, {1, QStringLiteral("pdf")}, {2, QStringLiteral("eps")}};
    return suffixes;
}

QMap<int, QString> TestChartEnums::chartImageFormatFilterNames()
{
    static const QMap<int, QString> names = {
        {0, QCoreApplication::translate("QObject", "TIFF Files (*.tif)")},
        {1, QCoreApplication::translate("QObject", "Adobe PDF Files (*.pdf)")},
        {2, QCoreApplication::translate("QObject", "EPS Files (*.eps)")},
    };
    return names;
}

int TestChartEnums::toEngineImageFormat(int format)
{
    return identityInRange(format, 0, 2);
}

int TestChartEnums::fromEngineImageFormat(int engineFormat)
{
    return identityInRange(engineFormat, 0, 2);
}

QStringList TestChartEnums::chartImageFormatFilters(int colorSpace, bool simpleEdition)
{
    // The lists below run TIFF, EPS, PDF, so a position in them is not a format number: PDF is
    // format 1 but comes third.
    const QMap<int, QString> filters = chartImageFormatFilterNames();
    // Every format carries every ink of a chart with extra inks (separated TIFF with the inks'
    // names, PDF and EPS in DeviceN), and a press can print such a chart only from its files.
    if (colorSpace >= 2 && colorSpace <= 5)
        return {filters.value(0), filters.value(2), filters.value(1)};
    // Without a known colour space, -1 for example, EPS alone is offered.
    if (colorSpace < 0 || colorSpace > 5)
        return {filters.value(2)};
    QStringList list{filters.value(0)};
    if (!simpleEdition)
        list << filters.value(2) << filters.value(1);
    return list;
}
