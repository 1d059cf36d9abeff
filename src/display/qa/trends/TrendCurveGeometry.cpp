/*
 * Turns a map of time texts to values into the numbers a trend plot draws with, keeping no state.
 * dailyPoints() folds the entries into one point per day; its y values set the top of the value
 * axis and its labels set the date axis. The same top has to go to thresholdFraction(), whose
 * result places the colour stops of the style sheet, or the bands and the scale disagree.
 */
#include "display/qa/trends/TrendCurveGeometry.h"

#include <QPair>

#include <algorithm>
#include <cmath>

namespace TrendCurveGeometry {

namespace {

constexpr int kLargeSymbolLimit = 20;
constexpr int kDaysPerTick = 20;

QStringList fields(const QString& key)
{
    return key.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

QString position(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QDate dateFromKey(const QString& key)
{
    const QStringList parts = fields(key);
    // A bare "yyyy MM dd" has exactly 10 characters and is refused too; a time part must follow.
    if (key.size() <= 10 || parts.size() < 3)
        return QDate(0, 0, 0);
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

Points dailyPoints(const QMap<QString, double>& trend)
{
    Points points;
    if (trend.isEmpty() || fields(trend.firstKey()).size() <= 2)
        return points;
    const QDate base = dateFromKey(trend.firstKey());
    QDate day;
    for (auto it = trend.cbegin(); it != trend.cend(); ++it) {
        const QDate date = dateFromKey(it.key());
        // QMap runs in key order, which is time order for zero-padded texts, so the last entry of
        // a day wins: 2.1 at 09:00 and 1.8 at 15:00 leave one point of 1.8 with the 09:00 label.
        // The empty test makes the first entry append even when its date is as invalid as the
        // initial day.
        if (points.labels.isEmpty() || date != day) {
            day = date;
            points.labels.append(it.key());
            points.x.append(double(date.toJulianDay() - base.toJulianDay()));
            points.y.append(it.value());
        } else {
            points.y.last() = it.value();
        }
    }
    return points;
}

double valueMaximum(const QVector<double>& values)
{
    const double largest = values.isEmpty() ? 1.0 : *std::max_element(values.begin(), values.end());
    return std::ceil(std::max(largest, 1.0) + 1.0);
}

double thresholdFraction(double threshold, double valueMaximum)
{
    // A threshold of 2 under a top of 5 gives 1 - 2/5 = 0.6. The clamp keeps the stops 0.01 to
    // either side within 0 and 1.
    return std::clamp(1.0 - threshold / std::max(valueMaximum, 1.0), 0.01, 0.99);
}

QString canvasStyleSheet(double fraction)
{
    return QStringLiteral("background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 rgba(255, 0, 0, 50), stop:%1 rgba(255, 0, 0, 50), "
                          "stop:%2 rgba(255, 255, 0, 200), stop:%3 rgba(0, 255, 0, 50), "
                          "stop:1 rgba(0, 255, 0, 50));")
        .arg(position(fraction - 0.01), position(fraction), position(fraction + 0.01));
}

DateAxis dateAxis(const QStringList& labels, const QDate& today)
{
    DateAxis axis;
    axis.base = labels.isEmpty() ? today : dateFromKey(labels.first());
    const int span = labels.isEmpty() ? 1
                                      : std::max<int>(1, int(dateFromKey(labels.last()).toJulianDay() -
                                                             dateFromKey(labels.first()).toJulianDay()));
    // A span of 45 days gives a step of 45 / 20 = 2 and an axis from -2 to 47, one step of margin
    // at each end.
    axis.step = std::max(1, span / kDaysPerTick);
    axis.minimum = -axis.step;
    axis.maximum = span + axis.step;
    return axis;
}

int valueAxisStep(double valueMaximum)
{
    if (valueMaximum > 100)
        return 10;
    if (valueMaximum > 50)
        return 5;
    if (valueMaximum > 20)
        return 2;
    return 1;
}

QPair<int, int> symbolSizes(int pointCount)
{
    return pointCount > kLargeSymbolLimit ? qMakePair(5, 2) : qMakePair(10, 5);
}

} // namespace TrendCurveGeometry
