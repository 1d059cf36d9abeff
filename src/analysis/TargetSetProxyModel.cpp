/*
 * Filters rows by looking up their target colour in a set of text keys. Wanted colours and row
 * colours pass through the same makeTargetKey(), so they match when they agree after truncation to
 * hundredths. Adding a colour does not run the filter again by itself.
 */
#include "analysis/TargetSetProxyModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PatchMetaType.h"
#include "colour/ColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

TargetSetProxyModel::TargetSetProxyModel(int colorSpace)
    : m_colorSpace(colorSpace), m_coordinateCount(KcCT::ColorValue::colorSpaceCoordinateCount(colorSpace))
{
}

bool TargetSetProxyModel::addColorValue(double c0, double c1, double c2, double c3)
{
    // The count was looked up once in the constructor. The check is on this overload alone;
    // addTargetCoordinates() takes a list of any length.
    if (m_coordinateCount != 4) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "TargetSetProxyModel::addColorValue(): Colorspace %1 does not use four coordinates.")
                .arg(m_colorSpace));
        return false;
    }
    return addTargetCoordinates({c0, c1, c2, c3});
}

bool TargetSetProxyModel::addTargetCoordinates(const QVector<double>& coordinates)
{
    m_targetKeys.insert(makeTargetKey(coordinates), true);
    return true;
}

QString TargetSetProxyModel::makeTargetKey(const QVector<double>& coordinates)
{
    // Coordinates 0 and 12.349 give "0 1234 ", the same key as 0 and 12.341. The space after each
    // number keeps 1, 23 apart from 12, 3.
    QString key;
    for (double c : coordinates)
        key += QString::number(qint64(c * 100.0)) + QLatin1Char(' ');
    return key;
}

bool TargetSetProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const KcCT::Patch patch = sourceModel()
                                  ->data(sourceModel()->index(sourceRow, 0, sourceParent), Qt::UserRole)
                                  .value<KcCT::Patch>();
    KcCT::ColorValue* target = nullptr;
    // A row without a target colour in this space is logged and left out.
    if (!patch.targetColor(m_colorSpace, target)) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("TargetSetProxyModel::filterAcceptsRow(): Error getting target color "
                           "(sourceRow=%1, colorspace=%2).")
                .arg(sourceRow)
                .arg(m_colorSpace));
        return false;
    }
    return m_targetKeys.contains(makeTargetKey(target->coordinates()));
}
