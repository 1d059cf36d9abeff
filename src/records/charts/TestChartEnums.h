#pragma once

#include <cstdint>

#include <QMap>
#include <QString>
#include <QStringList>

// Chart presets 0 to 24: fixed, variable, extra-ink and linearization sets.
enum eTestChartType : int32_t
{
    ChartTypeNone = -1,
    ChartRgb50 = 0,
    ChartCmyk50 = 4,
    ChartRgbVariable = 13,
    ChartCmykVariable = 14,
    ChartCmykPlus1 = 15,
    ChartLinearRgb = 19,
    ChartLinearCmykPlus4 = 24
};

// The chart colour spaces, presets, spot-correction counts and image formats
// as small integers, with their names and their codes in the colour engine.
class TestChartEnums
{
public:
    static constexpr int UnknownEngineColorSpace = 29;

    // Untranslated names -1 to 5 ("Please select...", "RGB", "CMYK", "CMYK + 1" ...).
    static const QMap<int, QString>& colorSpaceNames();
    // Translated printer names of the colour spaces 0 to 5, built on first use.
    static QMap<int, QString> printerColorSpaceNames();
    static int channelCount(int colorSpace);
    static int toEngineColorSpace(int colorSpace);
    static int fromEngineColorSpace(int engineColorSpace);

    static const QMap<int, QString>& testChartTypeNames();
    static int toEngineChartType(int chartType);
    static int fromEngineChartType(int engineChartType);

    static const QMap<int, QString>& colorCorrectionCountNames();
    static int toEngineCorrectionCount(int count);
    static int fromEngineCorrectionCount(int engineCount);

    static const QMap<int, QString>& imageFormatSuffixes();
    static QMap<int, QString> chartImageFormatFilterNames();
    static int toEngineImageFormat(int format);
    static int fromEngineImageFormat(int engineFormat);
    // The save filters a chart of that colour space is offered; the simple
    // edition saves RGB and CMYK charts as TIFF only, and a chart with extra
    // inks is offered every format, each of which carries all its inks.
    static QStringList chartImageFormatFilters(int colorSpace, bool simpleEdition);
};
