#pragma once

#include "analysis/DataAnalysisModel.h"
#include "analysis/MeasurementDetailControl.h"
#include "analysis/MeasurementDetailModel.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"

#include <QStandardItemModel>

#include <cmath>

#include <memory>

namespace fixtures {

inline KcCT::Patch cmykPatch(const QVector<double>& cmyk)
{
    KcCT::Patch patch;
    patch.setTargetColor(KcCT::CmykColorValue(cmyk));
    return patch;
}

inline KcCT::Patch labPatch(const QVector<double>& cmyk, double L, double a, double b,
                            int condition = KcCT::kIlluminationM2)
{
    KcCT::Patch patch = cmykPatch(cmyk);
    patch.addMeasurement(condition, new KcCT::LabColorValue(L, a, b, 1, 0));
    return patch;
}

inline KcCT::Patch spectralPatch(const QVector<double>& cmyk, const QVector<double>& reflectance,
                                 int condition = KcCT::kIlluminationM2)
{
    KcCT::Patch patch = cmykPatch(cmyk);
    patch.addMeasurement(condition, new KcCT::SpectralColorValue(reflectance, 1));
    return patch;
}

// Patch i of a one-row chart: CMYK (or RGB) target, page 1, the given row, column i; no measurement.
inline KcCT::Patch chartPatch(int i, bool rgb, int row = 0)
{
    KcCT::Patch patch;
    patch.setIndex(i);
    if (rgb)
        patch.setTargetColor(KcCT::RgbColorValue(QVector<double>{10.0 * i, 20, 30}));
    else
        patch.setTargetColor(KcCT::CmykColorValue(QVector<double>{10.0 * i, 20, 30, 5}));
    patch.location().setPage(1);
    patch.location().setRow(row);
    patch.location().setColumn(i);
    return patch;
}

// A reddish reflectance of 36 values, 380-730 nm, scaled.
inline QVector<double> redSpectrum(double scale = 1.0)
{
    QVector<double> r;
    for (int i = 0; i < 36; ++i)
        r.append(scale * (0.05 + 0.8 / (1.0 + std::exp(-(380.0 + 10 * i - 590.0) / 15.0))));
    return r;
}

// The detail table of two data sets with its data-analysis model, as the data analysis page holds it.
struct DetailTable
{
    DataAnalysisModel analysis{nullptr, nullptr, nullptr};
    MeasurementDetailControl control;

    bool build(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b)
    {
        analysis.getDataSetA() = a;
        analysis.getDataSetB() = b;
        return control.setMeasurements({a, b});
    }
    MeasurementDetailModel* model() const { return control.detailModel(); }
    double cell(int row, int column) const { return model()->index(row, column).data().toDouble(); }
};

// A one-column model of numbers in column 2, as the statistics read a detail table.
inline std::unique_ptr<QStandardItemModel> deltaEColumn(const QVector<double>& values)
{
    auto model = std::make_unique<QStandardItemModel>(values.size(), 4);
    for (int i = 0; i < values.size(); ++i)
        model->setData(model->index(i, 2), values.at(i));
    return model;
}

} // namespace fixtures
