#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The arithmetic of the trend plot, apart from the widget: one point per calendar day, the axes,
// the threshold bands of the canvas and the symbol sizes.
namespace TrendCurveGeometry {

// One point per day: x in days since the first day, y the day's latest value, and the time text
// of the day's first entry as its label.
struct Points
{
    QVector<double> x;
    QVector<double> y;
    QStringList labels;
};

struct DateAxis
{
    QDate base;
    double minimum = 0;
    double maximum = 0;
    int step = 1;
};

// The day of a "yyyy MM dd - hh:mm:ss" time text; invalid for anything shorter.
QDate dateFromKey(const QString& key);
// No points when the first key does not have the time text's blank-separated fields.
Points dailyPoints(const QMap<QString, double>& trend);
// The top of the value axis: above the largest value by at least one, never below 2.
double valueMaximum(const QVector<double>& values);
// The threshold's distance from the top of the canvas as a fraction of its height.
double thresholdFraction(double threshold, double valueMaximum);
// Red above the threshold, a yellow line at it, green below.
QString canvasStyleSheet(double fraction);
DateAxis dateAxis(const QStringList& labels, const QDate& today);
int valueAxisStep(double valueMaximum);
// Curve symbol and marker symbol edge in pixels.
QPair<int, int> symbolSizes(int pointCount);

} // namespace TrendCurveGeometry
