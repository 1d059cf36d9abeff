#pragma once

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "colour/SpectralColorValue.h"
#include "records/charts/TestChartInfo.h"
#include "support/CNumericLocale.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

#include <lcms2.h>

namespace CgatsTest {

inline bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A smooth reflectance that differs per patch, so round trips can tell patches apart; four
// decimals, as the files hold them.
inline QVector<double> spectrum(int patch)
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i)
        values.append(std::round(10000.0 * (0.05 + 0.9 * (0.5 + 0.5 * std::sin(0.15 * i + 0.7 * patch)))) /
                      10000.0);
    return values;
}

// A CMYK chart of count patches on rows x columns, measured as a spectrum and/or L*a*b* under condition.
inline void fillChart(TestChartInfo& chart, int count, int columns, int condition, bool withSpectrum,
                      bool withLab)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.addTargetColor(
            KcCT::CmykColorValue(QVector<double>{double(i % 5) * 25.0, 10.0, 20.5, i == 0 ? 0.0 : 5.0}));
        auto* measurement = new KcCT::MeasuredColorValue(condition, nullptr);
        if (withSpectrum)
            measurement->addColorValue(new KcCT::SpectralColorValue(spectrum(i), 1));
        if (withLab)
            measurement->addColorValue(new KcCT::LabColorValue(50.0 + i, -20.25 + i, 30.5, 1, 0));
        patch.addMeasuredColor(measurement);
        patch.location().setPage(1);
        patch.location().setRow(i / columns);
        patch.location().setColumn(i % columns);
        patch.location().setSampleId(i + 1);
        patches.append(patch);
    }
    chart.setColorSpace(1);
    chart.setTestChartType(14);
    chart.setNumberPatchColumns(columns);
    chart.setNumberPatchRows((count + columns - 1) / columns);
    chart.setNumberPatchPages(1);
    chart.setMeasurementDeviceSerialNumber(4711);
    chart.setCorePatches(patches);
}

// The data rows of a CGATS file: what must survive a second write unchanged.
inline QByteArray dataBlock(const QByteArray& file)
{
    const int start = file.indexOf("\nBEGIN_DATA\n");
    return start < 0 ? QByteArray() : file.mid(start);
}

// lcms2's own CGATS parser: the number of sets it reads, -1 when it refuses the file.
inline int lcmsSetCount(const QString& path)
{
    const support::CNumericLocale numbers;
    cmsHANDLE it8 = cmsIT8LoadFromFile(nullptr, path.toLocal8Bit().constData());
    if (!it8)
        return -1;
    const int sets = int(cmsIT8GetPropertyDbl(it8, "NUMBER_OF_SETS"));
    cmsIT8Free(it8);
    return sets;
}

// lcms2's own CGATS parser: the value of a field in a row (from 0), NaN
// when it refuses the file or finds no such field.
inline double lcmsValue(const QString& path, int row, const char* field)
{
    const support::CNumericLocale numbers;
    cmsHANDLE it8 = cmsIT8LoadFromFile(nullptr, path.toLocal8Bit().constData());
    if (!it8)
        return std::nan("");
    const int column = cmsIT8FindDataFormat(it8, field);
    const double value = column < 0 ? std::nan("") : cmsIT8GetDataRowColDbl(it8, row, column);
    cmsIT8Free(it8);
    return value;
}

} // namespace CgatsTest
