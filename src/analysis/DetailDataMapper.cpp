/*
 * Provides the default behaviour of a column group of the detail table. A cell request goes from
 * the column index through the patch's measurement for the current condition to its colour in the
 * mapper's colour space, and a gap at any step gives kMissingValue. The row and statistic
 * functions are neutral defaults for subclasses to override. The illuminant and observer are only
 * stored here and play no part in value.
 */
#include "analysis/DetailDataMapper.h"

#include "analysis/AnalysisLog.h"
#include "colour/ColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QAbstractItemModel>

using namespace KcCT;

DetailDataMapper::DetailDataMapper(bool visible, int columnCount)
    : m_visible(visible), m_columnCount(columnCount)
{
}

DetailDataMapper::DetailDataMapper(bool visible, int columnCount, const QStringList& labels)
    : m_visible(visible), m_columnCount(columnCount)
{
    setLabels(labels);
}

DetailDataMapper::DetailDataMapper(bool visible, int columnCount, QAbstractItemModel* model)
    : m_visible(visible), m_columnCount(columnCount), m_model(model)
{
}

MeasuredColorValue* DetailDataMapper::measurement(const Patch& patch) const
{
    MeasuredColorValue* measured = nullptr;
    // The pointer is passed on only when measuredColor reports success, so callers need to test
    // for null alone.
    return patch.measuredColor(int(m_condition), measured) ? measured : nullptr;
}

double DetailDataMapper::value(int coordinate, const Patch& patch)
{
    if (coordinate < 0 || coordinate >= m_columnCount)
        return kMissingValue;
    const MeasuredColorValue* measured = measurement(patch);
    ColorValue* colour = nullptr;
    if (!measured || !measured->getColorValue(m_colorSpace, colour))
        return kMissingValue;
    const QVector<double>& values = colour->coordinates();
    return coordinate < values.size() ? values.at(coordinate) : kMissingValue;
}

double DetailDataMapper::result(int, QAbstractItemModel*)
{
    // Plain 0, not kMissingValue, so isMissing does not filter it out.
    return 0.0;
}

double DetailDataMapper::statistic(QAbstractItemModel*, int, void*)
{
    return 0.0;
}

bool DetailDataMapper::preparePatch(const Patch&)
{
    return false;
}

bool DetailDataMapper::setIlluminant(int illuminant)
{
    m_illuminant = illuminant;
    return true;
}

bool DetailDataMapper::setObserver(int observer)
{
    m_observer = observer;
    return true;
}

bool DetailDataMapper::getPatchInfo(int row, int column, Patch& out) const
{
    const QString prefix =
        QStringLiteral("DetailDataMapper::getPatchInfo(row=%1, col=%2): ").arg(row).arg(column);
    if (!m_model) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("no model."));
        return false;
    }
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid()) {
        analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("index is invalid."));
        return false;
    }
    // On the failing paths above, out keeps what the caller put in it.
    out = m_model->data(index, Qt::UserRole).value<Patch>();
    return true;
}

QString DetailDataMapper::label(int i) const
{
    return i >= 0 && i < m_labels.size() ? m_labels.at(i) : QString();
}

void DetailDataMapper::setLabels(const QStringList& labels)
{
    // A list of the wrong length is refused whole and the earlier labels stay; label returns an
    // empty string if none were set.
    if (labels.size() != m_columnCount) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Must provide %1 labels to this data mapper.").arg(m_columnCount));
        return;
    }
    m_labels = labels;
}
