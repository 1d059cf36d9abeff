/*
 * Converts each cell value to double first; text that is no number becomes 0.
 */
#include "analysis/MeasurementDetailDelegate.h"

#include <QLocale>

QString MeasurementDetailDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    return locale.toString(value.toDouble(), 'g', 3);
}
