/*
 * Computes the hue difference of a row from an inner CIE 1976 mapper, which supplies the data
 * analysis model, the L*a*b* pair and the total difference. A request checks the row, then the
 * cache, then loads the pair through getLabs, and only then removes the lightness and chroma
 * parts. Results are cached per row with their conditions key, so a changed key forces a new
 * calculation.
 */
#include "analysis/DeltaHDataMapper.h"

#include "analysis/AnalysisLog.h"
#include "analysis/MeasurementColours.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <cmath>

DeltaHDataMapper::DeltaHDataMapper(bool visible, QAbstractItemModel* model)
    : DetailDataMapper(visible, 1, model),
      m_deltaE(std::make_unique<DeltaE76DataMapper>(false, QStringLiteral("DeltaE76"), model))
{
    setLabels({QStringLiteral("DeltaH")});
    setResultMapper(true);
}

DeltaHDataMapper::~DeltaHDataMapper() = default;

void DeltaHDataMapper::setSize(int n)
{
    m_results.resize(qMax(0, n));
    m_deltaE->setSize(n);
}

void DeltaHDataMapper::clearResults()
{
    for (ResultCacheEntry& entry : m_results)
        entry.computed = false;
    m_deltaE->clearResults();
}

void DeltaHDataMapper::setDataAnalysisModel(DataAnalysisModel* model)
{
    // The model goes to the inner mapper alone and the getter reads it back there, so the two
    // cannot disagree.
    m_deltaE->setDataAnalysisModel(model);
}

DataAnalysisModel* DeltaHDataMapper::dataAnalysisModel() const
{
    return m_deltaE->dataAnalysisModel();
}

double DeltaHDataMapper::result(int row, QAbstractItemModel* model)
{
    const QString prefix = QStringLiteral("DeltaHDataMapper::result(row=%1): ").arg(row);
    // Only an empty cache is sized here; after a change in the number of rows, setSize must be
    // called.
    if (m_results.isEmpty())
        setSize(model ? model->rowCount() : 0);
    if (row < 0 || row >= m_results.size() || !dataAnalysisModel()) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("getLabs failed."));
        return kMissingValue;
    }
    ResultCacheEntry& entry = m_results[row];
    const quint64 key = m_deltaE->conditionsKey();
    if (entry.computed && entry.conditions == key)
        return entry.value;
    // A failure here is not cached, so the next request tries again; a pair without valid L*a*b*
    // is cached as missing.
    if (!m_deltaE->getLabs(row, model)) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("getLabs failed."));
        return kMissingValue;
    }
    double hue = kMissingValue;
    if (m_deltaE->labsValid()) {
        const QVector<double> lchA = MeasurementColours::lchOfLab(m_deltaE->labA());
        const QVector<double> lchB = MeasurementColours::lchOfLab(m_deltaE->labB());
        const double dE = m_deltaE->result(row, model);
        const double dL = lchB.at(0) - lchA.at(0);
        const double dC = lchB.at(1) - lchA.at(1);
        // For L*a*b* (50, 3, 0) and (52, 0, 4), dE² is 29, dL 2 and dC 1, so total is 24 and the
        // result about 4.9.
        const double total = dE * dE - dL * dL - dC * dC;
        // With no hue difference, rounding leaves a remainder of a few units in the last place of dE²,
        // of either sign: that is a hue difference of 0, not a fault.
        const double rounding = 1e-12 * std::max(1.0, dE * dE);
        // This test must come first: squaring the missing marker gives a large positive total that
        // would pass for a real difference.
        if (DetailDataMapper::isMissing(dE)) {
            hue = kMissingValue;
        } else if (total >= 0.0) {
            hue = std::sqrt(total);
        } else if (total > -rounding) {
            hue = 0.0;
        } else {
            analysisLog()->error(TINTORRA_LOG_LOCATION,
                                 QStringLiteral("DeltaH calculation not valid: row = %1, DeltaE(76)=%2, "
                                                "DeltaL=%3, DeltaC=%4, total=%5.")
                                     .arg(row)
                                     .arg(dE)
                                     .arg(dL)
                                     .arg(dC)
                                     .arg(total));
            hue = 0.0;
        }
    }
    entry = {true, hue, key};
    return hue;
}
