/*
 * Works out one colour difference per table row and remembers it together with the viewing
 * conditions it was made for. A call to result() sizes the cache if allowed, checks the row,
 * compares the stored key with conditionsKey(), and only on a mismatch has getLabs() fill the two
 * member vectors that the subclass's difference() then reads. A change of condition, illuminant or
 * observer therefore needs no explicit reset, while changed patches do need clearResults().
 */
#include "analysis/AbstractDeltaEDataMapper.h"

#include "analysis/AnalysisLog.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/LabDataMapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QAbstractItemModel>

using namespace KcCT;

namespace {

// Packs one converter's settings into separate bit fields, so illuminant and observer must each
// fit in 8 bits. Adding one keeps a condition of -1 from turning into a huge unsigned number.
// Condition 0, illuminant 2 and observer 10 give 65536 + 512 + 10 = 66058.
quint64 converterKey(const LabDataMapper& converter)
{
    return quint64(converter.measurementCondition() + 1) << 16 | quint64(converter.illuminant()) << 8 |
           quint64(converter.observer());
}

} // namespace

AbstractDeltaEDataMapper::AbstractDeltaEDataMapper(bool visible, const QString& label,
                                                   QAbstractItemModel* model)
    : DetailDataMapper(visible, 1, model)
{
    setLabels({label});
    setResultMapper(true);
}

void AbstractDeltaEDataMapper::setSize(int n)
{
    m_results.resize(qMax(0, n));
}

// Keeps the number of rows and only marks them stale, so no new setSize() is needed.
void AbstractDeltaEDataMapper::clearResults()
{
    for (ResultCacheEntry& entry : m_results)
        entry.computed = false;
}

// Set A takes the upper 32 bits and set B the lower, so swapping the settings of the two sets
// changes the key. The model is used unchecked; result() tests it first.
quint64 AbstractDeltaEDataMapper::conditionsKey() const
{
    DataAnalysisModel* analysis = dataAnalysisModel();
    return converterKey(analysis->getLabConverter(kDataSetA)) << 32 |
           converterKey(analysis->getLabConverter(kDataSetB));
}

double AbstractDeltaEDataMapper::result(int row, QAbstractItemModel* model)
{
    const QString prefix = logPrefix().arg(row);
    if (m_results.isEmpty()) {
        if (!sizesItself()) {
            analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("need to setSize()."));
            return kMissingValue;
        }
        // Without a model the size stays zero, and the range check below rejects the row.
        setSize(model ? model->rowCount() : 0);
    }
    if (row < 0 || row >= m_results.size() || !dataAnalysisModel()) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("getLabs failed."));
        return kMissingValue;
    }
    ResultCacheEntry& entry = m_results[row];
    const quint64 key = conditionsKey();
    if (entry.computed && entry.conditions == key)
        return entry.value;
    // Nothing is stored on this path, so the next request for the row tries again.
    if (!getLabs(row, model)) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("getLabs failed."));
        return kMissingValue;
    }
    double value = kMissingValue;
    if (m_labsValid) {
        ++m_computations;
        // A failed difference is still counted and is cached below as missing, so the error is not
        // logged on each repaint.
        if (!difference(m_labA, m_labB, value)) {
            analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("deltaE failed."));
            value = kMissingValue;
        }
    }
    entry = {true, value, key};
    return value;
}

bool AbstractDeltaEDataMapper::getLabs(int row, QAbstractItemModel* model)
{
    if (!model)
        return false;
    const QModelIndex indexA = model->index(row, 0);
    const QModelIndex indexB = model->index(row, 1);
    if (!indexA.isValid() || !indexB.isValid()) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("AbstractDeltaEDataMapper::getLabs(row=%1): index is invalid.").arg(row));
        return false;
    }
    DataAnalysisModel* analysis = dataAnalysisModel();
    if (!analysis) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "AbstractDeltaEDataMapper::getLabs(): DataAnalysisModel is not set; Labs not retrieved."));
        return false;
    }
    const Patch patchA = model->data(indexA, Qt::UserRole).value<Patch>();
    const Patch patchB = model->data(indexB, Qt::UserRole).value<Patch>();
    // Both sides are read before the results are combined, so a failure on A does not skip B. A
    // failing side may keep the numbers of an earlier row, which is why the vectors count only
    // while m_labsValid is true.
    const bool validA = getLabData(patchA, analysis->getLabConverter(kDataSetA), m_labA);
    const bool validB = getLabData(patchB, analysis->getLabConverter(kDataSetB), m_labB);
    m_labsValid = validA && validB;
    return true;
}

bool AbstractDeltaEDataMapper::getLabData(const Patch& patch, const LabDataMapper& converter,
                                          QVector<double>& lab)
{
    MeasuredColorValue* measured = nullptr;
    // A patch not measured under this condition is an ordinary case and is not logged; only a
    // failed conversion is.
    if (!patch.measuredColor(int(converter.measurementCondition()), measured))
        return false;
    if (converter.labOf(patch, lab))
        return true;
    analysisLog()->error(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("AbstractDeltaEDataMapper::getLabData(): spectral-to-lab conversion failed."));
    return false;
}
